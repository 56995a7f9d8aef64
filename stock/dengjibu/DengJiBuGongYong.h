#pragma once

// Pieces the pharmacy and site registers share: the operator combos, the
// date-range query of a result table, the failure text and the readings of
// the storeroom climate log.

#include <QList>
#include <QString>
#include <QVariantMap>

class QComboBox;
class QTableView;
class QWidget;
class TJinCouMoXing;

// Fills the combos with the unlocked doctor-role operators, by department
// and name: "name (id)  [department]", the id as item data. None is
// preselected beyond the first item.
void dengJiTianChongCaoZuoYuan(const QList<QComboBox*>& combos);

// Runs a SELECT with bound values on the clinic connection into the model;
// a failing statement leaves it empty.
void dengJiZhiXingChaXun(TJinCouMoXing* model, const QString& sql, const QVariantMap& values);

// Selects and focuses the first row when the view has one.
void dengJiXuanZhongShouHang(QTableView* view);

// "操作失败!" with why: the data module's reason when it is meant for the
// operator, otherwise the caller's; the engine's own text in the details.
void dengJiShiBai(const QString& reason, QWidget* parent);

// A reading as typed: true with the value when the text is a number (a
// decimal comma is taken as a point), false otherwise. Blank text is no
// reading: *empty is set and the result is false.
bool dengJiDuShu(const QString& text, double* value, bool* empty);
