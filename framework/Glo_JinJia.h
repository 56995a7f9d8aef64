#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QTableView;
class QWidget;
class TDengLuHuiHua;

// Purchase prices, and the figures that give them away (purchase amounts and
// values, costs, profits), show only to operators who hold this right: in
// lists, totals, fields and printed documents alike.
constexpr int Glo_QuanXian_JinJia = 10372;

// May the operator see purchase prices? A window whose own right guards them
// as well passes it as alsoRight: then both are needed.
bool Glo_XianShiJinJia(const TDengLuHuiHua* login, int alsoRight = 0);

// For an operator who may not see purchase prices, hides the view's columns
// whose field in the view's query model is one of `fields` (any case), now
// and after every reload of that model. Call it after the columns are set up.
void Glo_YinCangJinJiaLie(const TDengLuHuiHua* login, QTableView* view, const QStringList& fields);

// For such an operator, hides the widgets (a price field, its label, a total).
void Glo_YinCangJinJiaKongJian(const TDengLuHuiHua* login, const QList<QWidget*>& widgets);

// Goods-out lines whose price is a purchase price: a stock-taking loss
// ("实物盘亏补下账") is issued at its purchase price. On such a line the price
// and every amount made of it are purchase figures.
bool Glo_ChuKuJiaShiJinJia(const QString& chuKuLeiXing);

// May the operator see the price of a goods-out line of a document of this type?
bool Glo_XianShiChuKuJia(const TDengLuHuiHua* login, const QString& chuKuLeiXing);

// The condition of a statement that a goods-out line is priced at purchase
// price (`leiXing`: the statement's document-type column); the types are
// bound in `values` under names it does not hold yet.
QString Glo_ChuKuJinJiaTiaoJian(const QString& leiXing, QVariantMap* values);

// A goods-out line's price, or an amount made of it, in a statement: for an
// operator who may not see purchase prices NULL on lines priced at purchase
// price, else `expr` as it is.
QString Glo_ChuKuJiaLie(const TDengLuHuiHua* login, const QString& expr, const QString& leiXing, QVariantMap* values);

// The same for a figure of a group of lines (a sum, a lowest price): NULL
// for the whole group when any of its lines is priced at purchase price, so
// that no figure of the group gives that price away.
QString Glo_ChuKuJiaHeJiLie(const TDengLuHuiHua* login, const QString& aggregate, const QString& leiXing,
                            QVariantMap* values);
