#pragma once

#include "TFrame_PRN.h"

// The visit log ("门诊登记日志"): one row of G_MR_A1 with its patient, writer
// and the writer's signature, all in "f_a".
class TFrame_PRN_MenZhenRiZhi : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_MenZhenRiZhi(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Field names of "f_a".
    static const QStringList LieMing;

    // The patient and the log from "病人姓名" to "体重", as the visit log and
    // the register print them: the names, and the values of one log read by
    // column name (the writer's name from the column shuXieZhe).
    static const QStringList& RiZhiLieMing();
    static QVariantList RiZhiZhi(const std::function<QVariant(const char*)>& v, const char* shuXieZhe);

    // A vital sign with its unit ("120 mmHg"); empty when it was not
    // measured: stored below 0, or NULL.
    static QString TiZhengWenBen(const QVariant& value, const char* format, const QString& unit);
};
