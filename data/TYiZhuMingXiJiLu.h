#pragma once

#include <QString>

// One order line as the order window hands it to TFireBirdDataModule::BaoCunYiZhu.
struct TYiZhuMingXiJiLu
{
    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    QString FENLEI; // herbal lines: RivaZedIre::YiZhuFenLei_CaoYao
    int YONGLIANG = 0;
    int PINDU = 0;
    int TIANSHU = 0; // herbal lines: number of doses
    QString LINCHUANGYONGLIANG;
    QString YONGFA;
    int FENZUDADANHAO = 0;
    int ZUNEIPAIXUHAO = 0;
    bool SHIFOUZIBEI = false; // brought by the patient: not charged
    QString CAOYAOPAOZHI;
    bool SHIFOUZHENGDAN = false;
    int ZHENGDANLEIXINGSN = -1;
    bool YPSFJY = false;
    QString YBLB;
    double DANJIA_K1 = 0.0;
    double DANJIA_K2 = 0.0;
    bool SHIFOUTEJIA = false; // DANJIA_K2 is a special price
};
