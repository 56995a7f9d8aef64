#pragma once

#include "TFrame_PRN_YiZhuDanTou.h"

#include <QMetaType>
#include <QString>

// The extra value of the treatment slip: the chosen groups' text and their
// total in yuan (a sum of whole cents).
struct _TZhiLiaoDanDaYin_FuJiaShuJu
{
    QString NeiRong;
    double HeJiJinE = 0.0;
};
Q_DECLARE_METATYPE(_TZhiLiaoDanDaYin_FuJiaShuJu)

// The treatment slip ("治疗单") of one order: one header row, the chosen
// treatment groups as one text and their total in figures and in words.
class TFrame_PRN_YiZhuZhiLiaoDan : public TFrame_PRN_YiZhuDanTou
{
    Q_OBJECT

public:
    TFrame_PRN_YiZhuZhiLiaoDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    static int ZhuCeFuJiaShuJu();

    static const QStringList LieMing;
};
