#pragma once

#include <QList>
#include <QStringList>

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
