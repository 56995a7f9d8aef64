#pragma once

#include "TFrame_PRN.h"

// The registration slip ("挂号单"): one open slip of G_GUAHAO_A1.
class TFrame_PRN_GuaHaoDan : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_GuaHaoDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and of "f_b" (in the slip statement's column order).
    static const QStringList TouLieMing;
    static const QStringList DanJuLieMing;

private:
    QVariantList TouZhi(const TJiGouTuPian& tuPian) const;
};
