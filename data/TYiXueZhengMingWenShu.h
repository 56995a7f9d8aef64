#pragma once

#include <QString>

// A medical certificate as the certificates window hands it to
// TFireBirdDataModule::BaoCunYiXueZhengMingWenShu (which draws its own number).
struct TYiXueZhengMingWenShu
{
    int WENSHUJILUHAO = -1;
    int BINGRENSN = -1;
    int SHUXIEZHESN = -1;
    QString WENSHUBIAOTI;
    QString BINGQING;
    QString ZHENDUANJICHULI;
    QString BEIZHUXINXI;
};
