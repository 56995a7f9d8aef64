#pragma once

#include "TFrame_PRN.h"

// The visit-log register ("门诊日志登记表"): one line per row of the caller's
// query model, handed over as the extra value of DaYin.
class TFrame_PRN_MenZhenRiZhiDengJiBiao : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_MenZhenRiZhiDengJiBiao(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a" and "f_b".
    static const QStringList TouLieMing;
    static const QStringList HangLieMing;
};
