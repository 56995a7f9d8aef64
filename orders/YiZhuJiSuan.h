#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The order window's arithmetic, apart from its widgets.

// One line as the summary counts it: amount YONGLIANG x PINDU x TIANSHU x
// DANJIA_K2, self-supplied lines counted but not summed.
struct YiZhuHeJiHang
{
    int fenLei = 0; // 1, 3, 5, 7, 9 or 11
    int yongLiang = 0;
    int pinDu = 1;
    int tianShu = 1;
    double danJia = 0.0;
    bool ziBei = false;
};

// The summary text of label_YiZhu_JieGuo: count and subtotal per category,
// the count of all lines and the total rounded to cents. The lines come in
// the order's line order (MINGXIJILUSN): each counts with its share of the
// total in that order (jine::hangFen), so the subtotals add up to the total,
// which is what the order is charged.
QString YiZhuHuiZongWenBen(const QList<YiZhuHeJiHang>& hang);

// One line as the whole-order pricing sees it.
struct YiZhuJiaGeHang
{
    int mingXi = 0;
    double k1 = 0.0; // list unit price
    double k2 = 0.0; // executed unit price
    qint64 shuLiang = 0; // YONGLIANG x PINDU x TIANSHU
    bool teJia = false;
    bool ziBei = false;
};

// Sum of list prices (k1) or executed prices of the lines that count, in
// thousandths of a yuan at the prices' stored scale of three decimals.
qint64 YiZhuLieBiaoHeJi(const QList<YiZhuJiaGeHang>& hang, bool teJia);

// New executed prices (thousandths) of the lines without special price for a
// target total in cents: every such line gets its list price scaled by one
// ratio, rounded to the stored scale, and the rounding remainder goes to the
// lines with the smallest quantities, so that the priced total (special
// prices included, self-supplied lines left out) lands on the target to the
// cent wherever whole thousandths of the prices allow it. The caller has
// checked that the target is not below the special-price total and that the
// list total is not 0.
QHash<int, qint64> YiZhuMuBiaoJiaGe(const QList<YiZhuJiaGeHang>& hang, qint64 muBiaoFen);

// The priced total in thousandths (self-supplied lines left out), from
// executed prices in thousandths where given and else from k2.
qint64 YiZhuZhiXingHeJi(const QList<YiZhuJiaGeHang>& hang, const QHash<int, qint64>& jiaGe = {});
