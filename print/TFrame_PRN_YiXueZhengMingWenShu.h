#pragma once

#include "TFrame_PRN.h"

// A saved medical certificate ("医学证明文书"): the clinic, the patient, the
// certificate's texts, its writer and the writer's signature in one header
// row. The extra value is not read.
class TFrame_PRN_YiXueZhengMingWenShu : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_YiXueZhengMingWenShu(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    static const QStringList LieMing;
};
