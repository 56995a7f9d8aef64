#pragma once

#include <QString>

// One trace code that left the stock, as recorded in G_KC_C3: with a goods-out
// line (SHIFOUCHUKUDAN true) or with a charge line; unused numbers are -1.
struct TChuKuZhuiSuMa
{
    bool SHIFOUCHUKUDAN = false;
    int CHUKU_MINGXIJILUSN = -1;
    int CHUKU_DANJUHAO = -1;
    int SHOUFEI_MINGXIJILUSN = -1;
    int SHOUFEI_DANJUHAO = -1;
    int MLSN = -1;
    QString ZHUISUMA;
    // Only part of the package left.
    bool SHIFOUCHAILING = false;
};
