#pragma once

// Pieces the pharmacy and site registers share: the operator combos, the
// date-range query of a result table, the failure text and the readings of
// the storeroom climate log.

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

#include <functional>

class QComboBox;
class QEvent;
class QLineEdit;
class QSqlQuery;
class QTableView;
class QWidget;
class T3MLZhiNengJianSuoMianBan;
class TDengLuHuiHua;
class TMemTable;

// Fills the combos with the unlocked doctor-role operators, by department
// and name: "name (id)  [department]", the id as item data. The operator
// logged in is chosen (heading the list when he is no doctor).
void dengJiTianChongCaoZuoYuan(const QList<QComboBox*>& combos, const TDengLuHuiHua* login);

// Selects and focuses the first row when the view has one.
void dengJiXuanZhongShouHang(QTableView* view);

// "操作失败!" with why: the data module's reason when it is meant for the
// operator, otherwise the caller's; the engine's own text in the details.
void dengJiShiBai(const QString& reason, QWidget* parent);

// A reading as typed: true with the value when the text is a number (a
// decimal comma is taken as a point), false otherwise. Blank text is no
// reading: *empty is set and the result is false.
bool dengJiDuShu(const QString& text, double* value, bool* empty);

// The entry lists kept in a TMemTable.
// One row into the list, every value bound; false when it was not added.
bool dengJiChaRuLieBiao(TMemTable* table, const QString& insert, const QVariantMap& values);
// Before a list is stored: its row count once the operator said yes to the
// question (%1 the count); 0 with nothing listed or on no.
int dengJiCunPanXunWen(TMemTable* table, const QString& question, QWidget* parent);
// Hands each row of the list's SELECT to eachRow; false, after saying so,
// when the list cannot be read.
bool dengJiDuLieBiao(TMemTable* table, const QString& select, const std::function<void(const QSqlQuery&)>& eachRow,
                     QWidget* parent);

// Revoking the current row of a result table after the question: "操作成功!"
// on success (unless quiet), otherwise "操作失败!" with why. True on success.
bool dengJiCheXiao(const QString& question, const std::function<bool()>& write, const QString& reason, QWidget* parent,
                   bool quiet = false);

// The catalogue search of a window that floats the panel under its box: the
// first edit creates the panel (purchase prices only with right 10372) and
// searches nothing; later edits search the typed text, bound.
void dengJiSouSuo(T3MLZhiNengJianSuoMianBan*& panel, QLineEdit* box, QWidget* host, const TDengLuHuiHua* login,
                  const QString& text, const std::function<void()>& onCurrentRow);
// The panel's current item, empty without panel or row.
QSqlRecord dengJiDangQianPinMu(const T3MLZhiNengJianSuoMianBan* panel);
// A key in the search box: browse keys move in the panel; Return or Enter
// with a current item hide the panel and run taken. True when consumed.
bool dengJiSouSuoJian(T3MLZhiNengJianSuoMianBan* panel, QEvent* event, const std::function<void()>& taken);
