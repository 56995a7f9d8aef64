#pragma once

#include "TFrame_PRN.h"

// The price-change list ("药材调价单"): one sale-price change document of
// G_KC_T1 with its lines of G_KC_T2.
class TFrame_PRN_PinMuTiaoJiaBiao : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_PinMuTiaoJiaBiao(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and of "f_b" (in the lines statement's column order).
    static const QStringList TouLieMing;
    static const QStringList MingXiLieMing;
};
