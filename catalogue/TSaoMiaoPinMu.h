#pragma once

#include <QList>
#include <QString>

// One scanned item: a line of an ad-hoc charge that the charging window and
// the barcode dialog hand each other. A line's amount is SL x DJ_SJ_K2.
struct TSaoMiaoPinMu
{
    qint32 MLSN = 0;
    QString MC;
    QString GG;
    QString DW;
    qint32 SL = 0;
    double DJ_JJ = 0.0;
    double DJ_SJ_K1 = 0.0;  // list sale price
    double DJ_SJ_K2 = 0.0;  // executed sale price
    QString LB_3MDLB;
    bool YPSFJY = false;
    QString YBLB;
    QString LBMC;
    bool SHIFOUTEJIA = false;  // the executed price is a special price
};
