#pragma once

#include "TShouFeiDanJiLu.h"

#include <QList>
#include <QString>

#include <optional>

// The charging desk's save, apart from its widgets: the slip's totals, the
// checks of the typed split with their refusals, the split in whole cents
// and the slip's head and lines.

// An amount field's value: the trimmed text as a number, 0 when empty, -1
// when it is not a (finite) number.
double HuaJiaJinEShuZhi(const QString& text);

// The list total L and the executed total T in whole cents.
struct HuaJiaHeJi
{
    qint64 lieBiaoFen = 0;
    qint64 zhiXingFen = 0;
};

// The totals of the slip's lines (SL, DJ_K1, DJ_K2 and an order line's
// weighted prices are read): what each line charges
// (TShouFeiDanMingXiJiLu::NaJinE_K1, NaJinE_K2), added up exactly and
// rounded once.
HuaJiaHeJi HuaJiaJiSuanHeJi(const QList<TShouFeiDanMingXiJiLu>& hang);

// What each line shows and prints, in cents, for the lines in line order
// (MINGXIJILUSN): its share of the slip's total, quantity x executed price
// added up in that order and rounded at each line, with what the slip
// charges beyond that on its largest line (jine::hangFen with the total), as
// the receipt prints the stored slip. So the lines add up to what the slip
// charges.
QList<qint64> HuaJiaHangFen(const QList<TShouFeiDanMingXiJiLu>& hang);

// The desk's lines (read from its working table, three decimals) with the
// weighted prices of the order lines they were loaded from (matched by
// MINGXIJILUSN): a line that still holds its order's price charges it.
void HuaJiaDingDanJia(QList<TShouFeiDanMingXiJiLu>& hang, const QList<TShouFeiDanMingXiJiLu>& yiZhu);

// What the save reads from the desk before its question.
struct HuaJiaCunPanShuRu
{
    bool yiCunPan = false;   // the slip on screen is saved already
    int hangShu = 0;         // lines of the slip
    bool youYiSheng = false; // the doctor list has a current item
    HuaJiaHeJi heJi;
    bool wuDiSanFang = false; // the third party kind is "无第三方支付"
    // The amount fields' texts: total, third party payable, personal payable
    // and personal paid.
    QString zongJinE;
    QString sanFangYingFu;
    QString geRenYingFu;
    QString geRenShiFu;
};

// The field whose bubble shows a refusal; Wu: an error box.
enum class HuaJiaZiDuan { Wu, SanFangYingFu, GeRenYingFu, GeRenShiFu };

struct HuaJiaCunPanJieGuo
{
    bool keCunPan = false;
    // Why not; empty (with keCunPan false) stops without a message.
    QString juJue;
    HuaJiaZiDuan ziDuan = HuaJiaZiDuan::Wu;
    // The three fields as the checks leave them: the third party kind forces
    // its parts, an empty field that was read shows "0.0".
    QString sanFangWenBen;
    QString geRenYingFuWenBen;
    QString geRenShiFuWenBen;
    // Whole cents: list total L, total T, third party payable G, personal
    // payable K, personal paid P, and the list total split between the two
    // payers in the proportion of their parts (a total of 0 puts all of it on
    // the personal side). The two list parts always add up to L.
    qint64 lieBiaoFen = 0;
    qint64 zongFen = 0;
    qint64 sanFangFen = 0;
    qint64 geRenYingFuFen = 0;
    qint64 geRenShiFuFen = 0;
    qint64 sanFangLieBiaoFen = 0;
    qint64 geRenLieBiaoFen = 0;

    // What the patient owes after paying: K - P.
    qint64 qianFeiFen() const { return geRenYingFuFen - geRenShiFuFen; }
};

// The save's checks in their order, and the amounts when they pass.
HuaJiaCunPanJieGuo HuaJiaCunPanJianCha(const HuaJiaCunPanShuRu& shuRu);

// The form as the slip's head takes it.
struct HuaJiaBiaoDan
{
    int bingRen = -1; // the patient on the name field, -1 for none
    QString xingMing;
    QString xingBie;
    QString sanFangLeiXing; // stored words
    QString fuKuanFangShi;
    QString chuKu;
    QString zhenDuan;
    QString icd;
    // The doctor list's current doctor and department (an ad-hoc slip's).
    int yiSheng = -1;
    int keShi = -1;
};

// The slip's first line: its order (0 or less: an ad-hoc slip), doctor and
// department.
struct HuaJiaShouHang
{
    int yiZhu = 0;
    int yiSheng = -1;
    int keShi = -1;
};

// The slip's head from the two numbers drawn (batch first, slip second), the
// cashier, the form, the first line and the checked amounts; none when a
// number drawn is not a usable slip number.
std::optional<TShouFeiDanJiLu> HuaJiaShouFeiDanTou(qint64 piCiHao, qint64 danJuHao, int shouFeiYuan,
                                                   const HuaJiaBiaoDan& biaoDan, const HuaJiaShouHang& shouHang,
                                                   const HuaJiaCunPanJieGuo& jinE);

// The slip's lines from the desk's lines: numbered with the slip, unit
// prices at their stored scale of three decimals.
QList<TShouFeiDanMingXiJiLu> HuaJiaShouFeiDanMingXi(QList<TShouFeiDanMingXiJiLu> hang, int danJuHao);
