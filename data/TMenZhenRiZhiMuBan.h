#pragma once

#include <QString>

// A visit-log template (one row of G_GERENDINGZHI_A3).
struct TMenZhenRiZhiMuBan
{
    int LIUSHUISN = -1;
    int USERSN = -1;
    bool GONGXIANG = false;
    bool SHIFOUZHONGYI = false;
    QString ZHUSHU;
    QString BINGSHI;
    QString TIGEJIANCHA;
    QString FUZHUJIANCHA;
    QString BIANZHENGFENXI;
    QString MENZHENZHENDUAN;
    QString MENZHENCHULI;
    QString MENZHENYIZHU;
    QString MINGCHENG;
    QString DALEI;
    QString ZHONGLEI;
    QString XIAOLEI;
};
