#pragma once

#include <QList>
#include <QString>

// One item whose trace codes the collection dialog gathers. ZhuiSuMa is the
// list text of Glo_Base64BianMaLieBiao: each code's UTF-8 in Base64, joined
// with "|".
struct TZhuiSuMaPinMu
{
    QString WeiYiJiLuHao; // the caller's handle on the item; "-1" for a line not saved yet
    int MLSN = -1;
    QString MC;
    QString GG;
    int SL = 0; // the item takes at most this many codes
    QString DW;
    QString ChanPinPiHao;
    QString SCDWDZ;
    QString JX;
    QString ZhuiSuMa;
};

// The name the goods-in windows know the record by.
using TZhuiSuMaCaiJiXiangMu = TZhuiSuMaPinMu;
