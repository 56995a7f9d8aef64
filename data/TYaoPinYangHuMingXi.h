#pragma once

#include <QString>

// One line of a drug-maintenance document (G_KCYH_A2) as the maintenance
// window passes it.
struct TYaoPinYangHuMingXi
{
    int MINGXIJILUHAO = -1;
    QString MC;
    QString GG;
    QString DW;
    QString CUNFANGWEIZHI;
    QString WAIGUAN;
    QString BAOZHUANG;
    QString CHUCUNQINGKUANG;
    QString YANGHUJIELUN;
    double WENDU = 0;
    double SHIDU = 0;
    int MLSN = -1;
};
