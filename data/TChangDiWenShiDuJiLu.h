#pragma once

#include <QDateTime>
#include <QString>

// One storeroom temperature and humidity inspection (G_KC_KFJC). A negative
// reading was not taken.
struct TChangDiWenShiDuJiLu
{
    int MINGXIJILUHAO = -1;
    QDateTime JIANCESHIJIAN;
    int CAOZUOYUANSN = -1;
    QString CHANGDI;
    QString WENSHIDUBIAOBIANHAO;
    double SHANGWU_WENDU_1 = -1;
    double SHANGWU_SHIDU_1 = -1;
    QString SHANGWU_CHULICUOSHI;
    double SHANGWU_WENDU_2 = -1;
    double SHANGWU_SHIDU_2 = -1;
    double XIAWU_WENDU_1 = -1;
    double XIAWU_SHIDU_1 = -1;
    QString XIAWU_CHULICUOSHI;
    double XIAWU_WENDU_2 = -1;
    double XIAWU_SHIDU_2 = -1;
    QString BZXX;
};
