#pragma once

#include "JinE.h"
#include "RivaZedIre.h"

#include <QString>

// The head of a charge slip as the charging windows hand it to
// TFireBirdDataModule::ShengChengShouFeiDan. Amounts are yuan; they are stored
// rounded to the cent.
struct TShouFeiDanJiLu
{
    int SHOUFEIDANJUHAO = -1;
    int SHOUFEIDANPICIHAO = -1;
    int SHOUFEIYUANSN = -1;
    int BINGRENSN = -1;
    QString XM;
    QString XB;
    QString FUKUAN_A1; // other payer's kind
    QString FUKUAN_A2; // personal payment method
    double XJ_A1K1 = 0.0; // other payer: list, payable, paid
    double XJ_A1K2 = 0.0;
    double XJ_A1K3 = 0.0;
    double XJ_A2K1 = 0.0; // personal: list, payable, paid
    double XJ_A2K2 = 0.0;
    double XJ_A2K3 = 0.0;
    int YISHENGSN = -1;
    int KESHISN = -1;
    QString YAOPINCAILIAOCHUKU; // 同步出库 or 仅收费不出库
    QString SHOUFEIFANGSHI;     // 医嘱收费 or 机动收费
    QString BZXX;
    QString MENZHENZHENDUAN;
    QString ICDBIANMA;
};

// One line of a charge slip; it carries the slip number itself.
struct TShouFeiDanMingXiJiLu
{
    int SHOUFEIDANJUHAO = -1;
    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    int SL = 0;
    double DJ_K1 = 0.0; // list unit price
    double DJ_K2 = 0.0; // executed unit price
    bool YPSFJY = false;
    QString YBLB;

    // A line priced from an order: the order's quantity-weighted list and
    // executed prices, sum of quantity x price over the summed quantity, as
    // the database divides them (truncated at the ninth decimal), in
    // 10^-9 yuan; -1 for a line of no order.
    qint64 DingDanJia_K1 = -1;
    qint64 DingDanJia_K2 = -1;
    // Its summed doses in thousandths of a unit; -1 for a line of no order.
    qint64 DingDanShuLiang = -1;

    // The line's list and executed amounts in thousandths: quantity x the
    // line's price, as the slip stores it.
    qint64 HaoJinE_K1() const { return SL * jine::hao(DJ_K1); }
    qint64 HaoJinE_K2() const { return SL * jine::hao(DJ_K2); }
    // What the line charges, in 10^-9 yuan: quantity x the order's weighted
    // price while the line keeps that price (its three decimals are the
    // weighted price's), else quantity x the line's price. A slip's total is
    // its lines' charges added up and rounded once (NaFen); 128 bits hold
    // the largest amounts a slip stores.
    using NaYuan = __int128;
    NaYuan NaJinE_K1() const { return naJinE(DJ_K1, DingDanJia_K1); }
    NaYuan NaJinE_K2() const { return naJinE(DJ_K2, DingDanJia_K2); }
    // 10^-9 yuan to whole cents, half away from zero.
    static qint64 NaFen(const NaYuan na)
    {
        constexpr NaYuan fen = 10000000;
        const NaYuan a = na < 0 ? -na : na;
        const NaYuan q = a / fen + ((a % fen) * 2 >= fen ? 1 : 0);
        return static_cast<qint64>(na < 0 ? -q : q);
    }

    // From an order's lines of one item, as the database adds them up: the
    // quantity (dose x times a day x days, three decimals) and quantity x
    // list and executed price (six decimals). The line issues whole units,
    // the quantity rounded half away from zero (2.5 is 3, 2.4 is 2), and
    // keeps the quantity-weighted prices rounded half away from zero to three
    // decimals (1.58333 is 1.583); it charges the whole units at the weighted
    // prices themselves (DingDanJia_K1, DingDanJia_K2).
    void SheZhiDingDanHeJi(const double& shuLiang, const double& heJi_K1, const double& heJi_K2)
    {
        const qint64 qian = jine::suoFang(shuLiang, 3); // thousandths of a unit
        SL = static_cast<int>(jine::fenTan(qian, 1, 1000));
        const qint64 k1 = jine::suoFang(heJi_K1, 6), k2 = jine::suoFang(heJi_K2, 6); // millionths of a yuan
        // Millionths of a yuan over thousandths of a unit: thousandths a unit.
        DJ_K1 = qian == 0 ? 0.0 : static_cast<double>(jine::fenTan(k1, 1, qian)) / 1000.0;
        DJ_K2 = qian == 0 ? 0.0 : static_cast<double>(jine::fenTan(k2, 1, qian)) / 1000.0;
        DingDanJia_K1 = qian == 0 ? -1 : jiuWei(k1, qian);
        DingDanJia_K2 = qian == 0 ? -1 : jiuWei(k2, qian);
        DingDanShuLiang = qian;
    }
    // Why an order's item cannot be charged: its doses add up to less than
    // half a unit, so it would issue and charge none (MC and DW are read).
    // Empty when it can.
    QString BuZuYiGeDanWei() const
    {
        if (DingDanShuLiang < 0 || SL >= 1)
            return QString();
        QString doses = jine::wenBen(DingDanShuLiang, 3);
        while (doses.endsWith(QLatin1Char('0')))
            doses.chop(1);
        if (doses.endsWith(QLatin1Char('.')))
            doses.chop(1);
        return RivaZedIre::ShouFei_YongLiangBuZuYiGe.arg(MC.trimmed(), doses, DW.trimmed());
    }

private:
    // Millionths of a yuan over thousandths of a unit, in 10^-9 yuan a unit,
    // truncated as the database divides.
    static qint64 jiuWei(const qint64 millionths, const qint64 thousandths)
    {
        return static_cast<qint64>(static_cast<__int128>(millionths) * 1000000 / thousandths);
    }
    NaYuan naJinE(const double& price, const qint64 orderPrice) const
    {
        const qint64 hao = jine::hao(price);
        if (orderPrice >= 0 && jine::fenTan(orderPrice, 1, 1000000) == hao)
            return static_cast<NaYuan>(SL) * orderPrice;
        return static_cast<NaYuan>(SL) * hao * 1000000;
    }
};
