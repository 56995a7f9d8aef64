#pragma once

#include "TFrame_PRN.h"

#include <QMetaType>

// The extra value of the decoction card: herbal days and decoction bags.
struct _TFrame_PRN_JianYaoKa_FuJiaShuJu
{
    int ZhongYaoTianShu = 0;
    int JianYaoDaiShu = 0;
};
Q_DECLARE_TYPEINFO(_TFrame_PRN_JianYaoKa_FuJiaShuJu, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(_TFrame_PRN_JianYaoKa_FuJiaShuJu)

// The herbal decoction card ("中药煎药卡") of one order: patient, diagnosis,
// doctor, herbal days and decoction bags. One header row, no lines.
class TFrame_PRN_JianYaoKa : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_JianYaoKa(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    // fuJia holds a _TFrame_PRN_JianYaoKa_FuJiaShuJu; without herbal days
    // (0 or less) the card prints the days of the order's herbal lines.
    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // Registers the extra value's type under its name; returns its id.
    static int ZhuCeFuJiaShuJu();

    static const QStringList LieMing;
};
