#pragma once

#include <QString>
#include <QVariant>

// A new registration slip's amount due, apart from the statements that read
// its fee item and write the slip.

// The fee item as read inside the save.
struct GuaHaoFeiXiangMu
{
    bool cunZai = false; // the item is in the catalogue
    QVariant danJia;     // its sale price DJ_SJ (NULL when not set)
    bool xiaJia = false; // locked
    QString mingCheng;
};

struct GuaHaoYingShou
{
    double jinE = 0.0;
    QString juJue; // why the slip cannot be written; empty when it can
};

// The fee is the item's price now, not the one a desk listed when it opened
// (a price change since counts); a price not set is 0. An item that is gone
// or locked refuses the slip. Without an item (0 or less) the listed amount.
GuaHaoYingShou GuaHaoYingShouJinE(int xiangMu, double lieChu, const GuaHaoFeiXiangMu& xiangMuHang);
