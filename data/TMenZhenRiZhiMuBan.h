#pragma once

#include <QString>
#include <QVariant>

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
    // The row's R_LASTMODIFYTIME as the window read it (not given: unguarded).
    QVariant R_LASTMODIFYTIME;
};
