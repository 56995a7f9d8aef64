#pragma once

#include "TJiLu8Lie.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;
class TDengLuHuiHua;

// Filters shared by the goods-in ledger, summary and correction log: the item
// and supplier fields keep the chosen id as the line edit's property
// RivaZedIre::DongTaiShuXing1 (-1 and "(全部)" for none).
namespace rukuchaxun {

// Picker of the supplier filter: 1 when chosen, holder value 0 the supplier
// number and value 1 its name. The supplier windows install theirs; without
// one the unlocked suppliers of G_GONGHUOSHANG are offered in a list.
using GongHuoShangXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, TJiLu8Lie*)>;
void SheZhiGongHuoShangXuanZeQi(const GongHuoShangXuanZeQi& picker);
int XuanZeGongHuoShang(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder);

// Shows the record in the filter field (id below 1: none).
void SheZhiGuoLv(QLineEdit* edit, int id, const QString& name);
int GuoLvZhi(const QLineEdit* edit);

// The catalogue category of an item chosen for a filter (empty: no such
// item). False when it cannot be read: the error box says so, no refusal of
// the item's category.
bool PinMuLeiBie(QWidget* parent, int mlsn, QString* category);

// Runs the item picker. Cancelled: the filter is cleared (0). An item outside
// the four stock categories is refused with the reason and the filter kept
// (-1), as it is when its category cannot be read. Chosen: the filter shows
// the item (1).
int XuanZeKuCunPinMu(QWidget* parent, TDengLuHuiHua* login, QLineEdit* edit);

// Runs the supplier picker into the filter (cancelled clears it).
void XuanZeGongHuoShangGuoLv(QWidget* parent, TDengLuHuiHua* login, QLineEdit* edit);

// The filters of the ledger and the summary, found by their names in the
// window: both dates today with the range menu, the category and goods-in type
// lists, item and supplier on "(全部)" with their buttons inside the fields.
void ChuShiHuaGuoLv(QWidget* window);
// The item picker of those windows: a chosen item sets the category back to
// "(全部)" (without its change handler running).
void XuanZePinMuGuoLv(QWidget* window, TDengLuHuiHua* login);
// A category chosen (index above 0) drops the item filter.
void LeiBieGaiBian(QWidget* window, int index);
// " AND <column> = :MLSN" with its value when the item filter holds an item.
QString PinMuTiaoJian(const QLineEdit* edit, const QString& column, QVariantMap* values);
// The conditions of the item (on `itemColumn`), goods-in type and supplier
// filters that are set, their values added to `values` (A: the goods-in head).
QString DanJuTiaoJian(QWidget* window, const QString& itemColumn, QVariantMap* values);
// The category condition on `column` when one is chosen.
QString LeiBieTiaoJian(QWidget* window, const QString& column, QVariantMap* values);

// Fills a filter box: "(全部)" then the words, each word as the item's data.
void TianChongCiHui(QComboBox* box, const QStringList& words);
QStringList KuCunLeiBie();
QStringList RuKuLeiXing();

} // namespace rukuchaxun
