#pragma once

#include <QString>

// One line of a sale-price change document (G_KC_T2): the item's sale price
// goes from DJ1 to DJ2.
struct TTiaoJiaMingXi
{
    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    double DJ1 = 0.0;
    double DJ2 = 0.0;
    QString BZXX;
};
