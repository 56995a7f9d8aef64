#pragma once

#include "TFrame_PRN.h"

// The stock-taking sheet ("库存盘点表"): one document of G_KC_P1 with its
// counted batch lines of G_KC_P2, each with its gain or loss in quantity and
// in value at purchase and at sale price.
class TFrame_PRN_PanDianDan : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_PanDianDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and of the first columns of "f_b"; the lines
    // statement's further columns keep their own names.
    static const QStringList TouLieMing;
    static const QStringList MingXiLieMing;
};
