#pragma once

#include <QString>

// One supplier (G_GONGHUOSHANG) as the supplier window fills it.
struct TGongHuoShang
{
    int GONGHUOSHANGSN = -1;
    bool ISLOCKED = false;
    QString MINGCHENG;
    QString DIZHI;
    QString DIANHUA;
    QString JSM;
    QString LIANXIREN;
    QString LIANXIRENDIANHUA;
    QString CHUANZHENHAOMA;
    QString DIANZIYOUJIAN;
    QString KAIHUYINHANG;
    QString KAIHUMINGCHENG;
    QString KAIHUZHANGHAO;
    QString BEIZHUXINXI;
    bool SHIFOUXITONGGUANLI = false;
};
