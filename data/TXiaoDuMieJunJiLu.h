#pragma once

#include <QDateTime>
#include <QString>

// One sterilisation and disinfection record (G_XDMJDJ).
struct TXiaoDuMieJunJiLu
{
    int MINGXIJILUHAO = -1;
    QDateTime CAOZUOSHIJIAN;
    int CAOZUOYUANSN = -1;
    QString XIAODUFANGSHI;
    QString XIAODUDUIXIANG;
    QString XIAODUYINZI;
    QString YINZINONGDU;
    QString BEIZHUXINXI;
    QString CHIXUSHIJIAN;
};
