#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

// Filters shared by the goods-out ledger and summary, found by their names in
// the window: the dates, the item field (its id parked as the property
// "_kwz_dynamicproperty1"), the category, issue type and basic-drug boxes.
namespace chukuchaxun {

// Both dates today with the range menu, the boxes filled on "(全部)", the
// item on "(全部)" with its button inside the field.
void ChuShiHuaGuoLv(QWidget* window);
// The item and issue-type conditions (on the document lines B and heads A),
// their values added to `values`.
QString DanJuTiaoJian(QWidget* window, QVariantMap* values);
// The category and basic-drug conditions on the catalogue columns of `alias`
// for the category and of `jiYaoAlias` for the basic-drug flag.
QString PinMuTiaoJian(QWidget* window, const QString& alias, const QString& jiYaoAlias, QVariantMap* values);

} // namespace chukuchaxun
