#pragma once

#include "TFrame_PRN.h"

// The drug-maintenance register ("药品养护登记表"): one inspection document
// of G_KCYH_A1 with its item lines of G_KCYH_A2.
class TFrame_PRN_YaoPinYangHu : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_YaoPinYangHu(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and of "f_b" (in the lines statement's column order).
    static const QStringList TouLieMing;
    static const QStringList MingXiLieMing;
};
