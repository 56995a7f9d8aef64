#pragma once

#include "TFrame_PRN_YiZhuDanTou.h"

#include <QMetaType>
#include <QString>

// The extra value of the examination and laboratory request: the requested
// groups' text and their fee in yuan (a sum of whole cents).
struct _TJianChaJianYanShenQingDanDaYin_FuJiaShuJu
{
    QString NeiRong;
    double HeJiJinE = 0.0;
};
Q_DECLARE_METATYPE(_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu)

// The examination and laboratory request ("检查检验申请单") of one order: one
// header row with the history summary stored on the order, the requested
// items as one text and their fee in figures and in words.
class TFrame_PRN_JianChaJianYanDan : public TFrame_PRN_YiZhuDanTou
{
    Q_OBJECT

public:
    TFrame_PRN_JianChaJianYanDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    static int ZhuCeFuJiaShuJu();

    static const QStringList LieMing;
};
