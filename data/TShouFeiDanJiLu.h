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
    // An item an order holds on several lines at different prices is charged
    // as the exact sum of its lines (thousandths of a yuan), which SL x DJ
    // cannot give once DJ is their average cut to three decimals.
    bool AnHangJinE = false;
    qint64 JinE_K1 = 0;
    qint64 JinE_K2 = 0;

    // The line's list and executed amounts in thousandths.
    qint64 HaoJinE_K1() const { return AnHangJinE ? JinE_K1 : SL * jine::hao(DJ_K1); }
    qint64 HaoJinE_K2() const { return AnHangJinE ? JinE_K2 : SL * jine::hao(DJ_K2); }
    // From an order's grouped lines: duoJia when they hold more than one
    // price, with the sums of quantity x price as the database adds them up.
    void SheZhiDingDanJinE(const bool duoJia, const double& heJi_K1, const double& heJi_K2)
    {
        AnHangJinE = duoJia;
        JinE_K1 = duoJia ? jine::hao(heJi_K1) : 0;
        JinE_K2 = duoJia ? jine::hao(heJi_K2) : 0;
    }
};
