#pragma once

// Helpers of the stock query tests: what a cell shows and the operator's
// purchase-price right.

#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace kucunceshi {

// The text a cell shows through its column's delegate.
inline QString shown(QTableView* view, int row, int column)
{
    const QVariant value = view->model()->index(row, column).data(Qt::EditRole);
    const auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(column));
    return d ? d->GeShiHuaWenBen(value) : value.toString();
}

// The row whose column holds the key, -1 when none does.
inline int rowWith(QTableView* view, int column, const QVariant& key)
{
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, column).data(Qt::EditRole).toString() == key.toString())
            return r;
    return -1;
}

// The shown texts of a row, "|" between them.
inline QString shownRow(QTableView* view, int row)
{
    QStringList cells;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        cells << (view->isColumnHidden(c) ? QStringLiteral("-") : shown(view, row, c));
    return cells.join(QLatin1Char('|'));
}

// Rights checked, with the given ones granted (all others refused).
inline void grant(TDengLuHuiHua& login, const QList<int>& codes)
{
    login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    login.QingKongQuanXian();
    for (int code : codes)
        login.TianJiaQuanXian({code, QStringLiteral("right %1").arg(code), true});
}

inline void grantAll(TDengLuHuiHua& login)
{
    login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    login.QingKongQuanXian();
}

} // namespace kucunceshi
