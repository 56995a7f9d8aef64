#pragma once

#include <QVariant>

// The goods-in batch the batch picker hands back, each value as the database
// gave it; untouched (invalid) unless a batch was taken.
struct TRuKuPiCiJiLu
{
    QVariant MLSN;
    QVariant GONGHUOSHANGSN;
    QVariant RUKU_MINGXIJILUSN;
    QVariant MC;
    QVariant GG;
    QVariant DW;
    QVariant SHENGYUSHULIANG;
    QVariant SCDWDZ;
};
