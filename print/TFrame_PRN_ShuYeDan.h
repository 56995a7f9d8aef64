#pragma once

#include "TFrame_PRN_YiZhuDanTou.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One infusion group as the infusion-slip window hands it over.
struct _TShuYeDanDaYin_FenZuShuJu
{
    QString NeiRong;      // the group's line texts
    int ZuShunXuHao = 0;  // its print sequence number
    QString YongFa;
    int TianShu = 0;
};

// The extra value of the infusion slip: the text of all chosen groups and
// the groups themselves, in print order.
struct _TShuYeDanDaYin_FuJiaShuJu
{
    QString NeiRong;
    QList<_TShuYeDanDaYin_FenZuShuJu> FenZuLieBiao;
};
Q_DECLARE_METATYPE(_TShuYeDanDaYin_FuJiaShuJu)

// The infusion slip ("输液单") of one order: the order's header in "f_a" and
// one "f_b" row per chosen group.
class TFrame_PRN_ShuYeDan : public TFrame_PRN_YiZhuDanTou
{
    Q_OBJECT

public:
    TFrame_PRN_ShuYeDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    static int ZhuCeFuJiaShuJu();

    static const QStringList TouLieMing;
    static const QStringList FenZuLieMing;
};
