#pragma once

#include <QDate>
#include <QString>

// One damaged-supplies record (G_YLYP_HSDJ).
struct TYiLiaoYongPinHuiSunJiLu
{
    int MINGXIJILUHAO = -1;
    QDate HUISUNRIQI;
    QDate YOUXIAORIQI;
    int CAOZUOYUANSN = -1;
    int JIANDUYUANSN = -1;
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    int HUISUNSHULIANG = 0;
    QString SCDWDZ;
    QString CHANPINPIHAO;
    int GONGHUOSHANGSN = -1;
    QString XIAODUFANGSHI;
    QString HUISUNFANGSHI;
    QString ZHONGMOCHULI;
    QString BEIZHUXINXI;
};
