#pragma once

#include <QDateTime>
#include <QString>

#include <limits>

// One storeroom temperature and humidity inspection (G_KC_KFJC). A reading
// not taken is NaN (stored as NULL); every other value, below zero included,
// is stored as taken.
struct TChangDiWenShiDuJiLu
{
    static constexpr double WeiCe = std::numeric_limits<double>::quiet_NaN();

    int MINGXIJILUHAO = -1;
    QDateTime JIANCESHIJIAN;
    int CAOZUOYUANSN = -1;
    QString CHANGDI;
    QString WENSHIDUBIAOBIANHAO;
    double SHANGWU_WENDU_1 = WeiCe;
    double SHANGWU_SHIDU_1 = WeiCe;
    QString SHANGWU_CHULICUOSHI;
    double SHANGWU_WENDU_2 = WeiCe;
    double SHANGWU_SHIDU_2 = WeiCe;
    double XIAWU_WENDU_1 = WeiCe;
    double XIAWU_SHIDU_1 = WeiCe;
    QString XIAWU_CHULICUOSHI;
    double XIAWU_WENDU_2 = WeiCe;
    double XIAWU_SHIDU_2 = WeiCe;
    QString BZXX;
};
