#pragma once

#include "TFrame_PRN.h"

// The goods-out document ("出库单"): one document of G_KC_C1 with its lines
// of G_KC_C2, its total at sale price in figures and in words.
class TFrame_PRN_ChuKuDan : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_ChuKuDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and of "f_b" (in the lines statement's column order).
    static const QStringList TouLieMing;
    static const QStringList MingXiLieMing;
};
