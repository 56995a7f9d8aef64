#pragma once

#include <QDateTime>
#include <QString>

// One visit log as the log writer hands it to TFireBirdDataModule::BaoCunMenZhenRiZhi.
// A measurement that was not taken holds -1.
struct TMenZhenRiZhiJiLu
{
    int MENZHENJILUSN = -1;
    int SHUXIEZHESN = -1;
    QDateTime MENZHENSHIJIAN;
    int BINGRENSN = -1;
    QString MENZHENLEIXING;
    QString CHUZHENFUZHEN;
    QDateTime FABINGSHIJIAN; // invalid: stored as NULL
    QString ZHILIAOXIAOGUO;
    QString ZHUSHU;
    QString BINGSHI;
    QString TIGEJIANCHA;
    QString FUZHUJIANCHA;
    QString MENZHENZHENDUAN;
    QString MENZHENCHULI;
    double TIWEN = -1.0;
    double XUEYA1 = -1.0;
    double XUEYA2 = -1.0;
    double XUETANG = -1.0;
    double TIZHONG = -1.0;
    QDateTime SHUXIESHIJIAN;
    bool SHIFOUDAIBAN = false;
    QString MENZHENYIZHU;
    QString BIANZHENGFENXI;
    bool SHIFOUZHONGYI = false;
    QString ICDBIANMA;
};
