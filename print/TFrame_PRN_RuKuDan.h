#pragma once

#include "TFrame_PRN.h"

// The goods-in document ("进货入库单"): one document of G_KC_R1 with its
// batch lines of G_KC_R2, its supplier and its total at purchase price.
class TFrame_PRN_RuKuDan : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_RuKuDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and of "f_b" (in the lines statement's column order).
    static const QStringList TouLieMing;
    static const QStringList MingXiLieMing;
};
