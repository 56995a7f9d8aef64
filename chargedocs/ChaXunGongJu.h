#pragma once

// What the charge-document and finance windows share: the filter lists, the
// list shown, and money totals in whole cents.

#include "TJinCouMoXing.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;
class QWidget;
struct TBiaoGeLieShuXing;
struct TJiLu8Lie;

namespace shoufeidan {

// The property a picker field keeps its chosen number under (-1: none).
extern const char* const XuanZeShuXing;

// The operators that may stand in a cashier filter (every operator) or a
// doctor filter (every operator with the doctor role), locked ones included:
// their slips stay findable. Columns: USERSN, USERNAME, DEPTSN, USERSEX,
// department name, "name (number)  [department]".
QList<TJiLu8Lie> CaoZuoYuanLieBiao(bool doctorsOnly);
// "(全部)" (-1 in both data roles), then one entry per operator row.
void TianChongCaoZuoYuan(QComboBox* box, const QList<TJiLu8Lie>& rows);
// "(全部)" without data, then the stored words shown in the interface's
// script with the word as item data.
void TianChongCiHui(QComboBox* box, const QStringList& words);
// The chosen stored word, empty for "(全部)".
QString XuanZhongCiHui(const QComboBox* box);
// The chosen operator number, -1 for "(全部)".
int XuanZhongCaoZuoYuan(const QComboBox* box);

// A period from today to today, with the quick date-range menu.
void JinTian(QDateEdit* from, QDateEdit* to, QWidget* owner);

// A picker field back to "(全部)" and -1.
void QuanBu(QLineEdit* edit);
int XuanZhong(const QLineEdit* edit);

// Shows a list read with TDuQu: the columns, sized to the rows on screen, the
// first row current and focused when there is one.
void XianShi(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns);

// What the receipt's correction changes in a charge line's shares, in cents:
// of its slip's total (what the slip charged) and of the slip's list total.
struct ShouFeiHangFen
{
    qint64 fen = 0;
    qint64 lieBiaoFen = 0;
};

// The lines' shares in SQL (sql::chargeLineShare) add up to the rounded sum of
// a slip's lines. A slip charged otherwise (an item on several order lines at
// different prices is charged as those lines, its slip line keeping the
// average price) puts the difference on its largest line, as the receipt does
// (jine::hangFen with the slip's total). This works out that change for the
// lines a statement reads, added up by key. The statement reads every line of
// each such slip, in columns SHOUFEIDANJUHAO, MINGXIJILUSN, SL, DJ_K1, DJ_K2,
// ZJE (the slip's total), ZJE_K1 (its list total), XUAN (1: the line counts)
// and JIAN (the key it counts under); keys without a change are left out.
// False when the statement fails (kept as the data module's last failure).
bool ShouFeiDanJiaoZheng(const QString& sql, const QVariantMap& values, QHash<QString, ShouFeiHangFen>* heJi);

// Each line's share of what its slip charged, as the receipt prints it
// (jine::hangFen with the slip's total), added up by key in cents, from one
// read of every line of the slips A that `tiaoJian` keeps (a condition over
// A with its bound values): each slip's total read once, each line as its
// slip, line number, amount (quantity x price as one figure) and key
// (`jianLie`, over the line B). Keys in ascending order, an empty one first.
// False when a statement fails.
// zuSql, when given, reads the group of each key (two columns: a whole-number
// key and its group): the key is then such a key (the line's item) and the
// sums are by group, a key without one under the empty group. The lines'
// statement then needs no join per line to find the group.
bool ShouFeiDanFenEHeJi(const QString& tiaoJian, const QVariantMap& values, const QString& jianLie,
                        QList<QPair<QVariant, qint64>>* heJi, const QString& zuSql = QString());

// A statement that gives those rows, each value bound: the key as text
// (up to 50 characters) in column `jian`, the cents as an amount in `jinE`.
// For a list of figures worked out beside a statement.
QString FenEHangYuJu(const QList<QPair<QVariant, qint64>>& rows, const QString& jian, const QString& jinE,
                     QVariantMap* values);

// The condition (over the slips A) that a slip's head totals differ from its
// lines' rounded sums: the slips whose shares the receipt corrects.
extern const char* const ShouFeiDanYouChaE;

// The sum of one money column over every row, in whole cents.
qint64 HeJiFen(const TJinCouMoXing* model, const QString& column);

// "操作失败!" with the data module's reason for the operator, else with
// the given one.
QString CaoZuoShiBai(const QString& otherwise = QString());

} // namespace shoufeidan
