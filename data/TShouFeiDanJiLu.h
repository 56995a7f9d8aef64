#pragma once

#include "JinE.h"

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

    // The line's list and executed amounts in thousandths: quantity x price.
    qint64 HaoJinE_K1() const { return SL * jine::hao(DJ_K1); }
    qint64 HaoJinE_K2() const { return SL * jine::hao(DJ_K2); }
    // From an order's lines of one item, as the database adds them up: the
    // quantity (dose x times a day x days, three decimals) and quantity x
    // list and executed price (six decimals). The line charges whole units,
    // the quantity rounded half away from zero (2.5 is 3, 2.4 is 2), at the
    // quantity-weighted prices rounded half away from zero to three decimals
    // (1.58333 is 1.583), at one price or several: what is issued is what is
    // charged, quantity x price.
    void SheZhiDingDanHeJi(const double& shuLiang, const double& heJi_K1, const double& heJi_K2)
    {
        const qint64 qian = jine::suoFang(shuLiang, 3); // thousandths of a unit
        SL = static_cast<int>(jine::fenTan(qian, 1, 1000));
        // Millionths of a yuan over thousandths of a unit: thousandths a unit.
        DJ_K1 = qian == 0 ? 0.0 : static_cast<double>(jine::fenTan(jine::suoFang(heJi_K1, 6), 1, qian)) / 1000.0;
        DJ_K2 = qian == 0 ? 0.0 : static_cast<double>(jine::fenTan(jine::suoFang(heJi_K2, 6), 1, qian)) / 1000.0;
    }
};
