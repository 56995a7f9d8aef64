#pragma once

#include <QString>

// One entry of an operator's own menu (a row of G_GERENDINGZHI_A6).
struct TWoDeCaiDanJiLu
{
    int MINGXIJILUSN = 0;
    QString EXE_ACTIONNAME; // object name of the main-window action
    int USERSN = 0;
    int SHUNXUHAO = 0;
    bool SHIFOUFENGEFUHAO = false;
    bool SHIFOUKUAIJIEFANGSHI = false;
};
