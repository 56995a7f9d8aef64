#pragma once

#include <QString>
#include <QVariant>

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
    // The row's stamp as the window read it (a null value when it had none);
    // not given, an edit is not guarded.
    QVariant R_LASTMODIFYTIME;
};
