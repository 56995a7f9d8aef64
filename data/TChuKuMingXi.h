#pragma once

#include <QHash>
#include <QString>

// One line of a stock-out request and of its result. The caller fills the
// request and presets the result fields (true, empty, -1, -1); the stock-outs
// rewrite them with the line's verdict.
struct TChuKuMingXi
{
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    int SL = 0;
    double JJ = 0.0;  // result: the batch's cost price
    double SJ = 0.0;
    QString LB_3MDLB; // stock category: 西药, 草药, 成药 or 卫材
    bool YPSFJY = false;
    QString YBLB;
    int RUKU_MINGXIJILUSN = -1; // result: the batch issued from
    bool ChuKuChengGong = true;
    QString RE_CHUKUSHIBAIYUANYIN; // result: "OK" or the reason
    bool KuCunBuZu = false;        // result: failed for want of stock
    int CHUKUDANJUHAO = -1;
    int CHUKUPICIHAO = -1;
};

// The line map the stock-outs take by reference and rewrite.
using TChuKuMingXiBiao = QHash<int, TChuKuMingXi>;
