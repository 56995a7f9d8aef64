#pragma once

#include "TBingRenDangAn.h"
#include "TGuaHaoDanJiLu.h"

#include <QByteArray>
#include <QString>

// One save of the registration desk: the person, a membership change, the
// photo and an optional slip, written by TFireBirdDataModule::BaoCunDengJi
// as one transaction.
struct TDengJiBaoCunJiLu
{
    // AAC001 below 1 (or not given): a new person; otherwise that person.
    TBingRenDangAn BingRen;

    enum class HuiYuan {
        BuBian,  // membership untouched
        KaiQi,   // start (or restart) with HuiYuanLeiXingHao
        GengHuan, // change the active membership to HuiYuanLeiXingHao
        TingZhi, // stop
    };
    HuiYuan HuiYuanCaoZuo = HuiYuan::BuBian;
    QString HuiYuanLeiXingHao; // member-type number

    bool TouXiangYiGai = false; // write TouXiang (empty bytes remove the photo)
    QByteArray TouXiang;

    bool GuaHao = false; // issue GuaHaoDan for the person
    TGuaHaoDanJiLu GuaHaoDan; // BINGRENSN is taken from the saved person
};
