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
    // AAC001 below 1 (or not given): a new person; otherwise that person,
    // written only while it still carries the read stamp BingRen.R_LASTMODIFYTIME
    // when that is given.
    TBingRenDangAn BingRen;

    enum class HuiYuan {
        BuBian,  // membership untouched
        KaiQi,   // start (or restart) with HuiYuanLeiXingHao
        GengHuan, // change the active membership to HuiYuanLeiXingHao
        TingZhi, // stop
    };
    HuiYuan HuiYuanCaoZuo = HuiYuan::BuBian;
    QString HuiYuanLeiXingHao; // member-type number
    // The active member type read with the person. Given, a change or stop
    // goes through only while that membership is still the active one.
    QVariant HuiYuanDuQuLeiXingHao;

    bool TouXiangYiGai = false; // write TouXiang (empty bytes remove the photo)
    QByteArray TouXiang;

    bool GuaHao = false; // issue GuaHaoDan for the person
    TGuaHaoDanJiLu GuaHaoDan; // BINGRENSN is taken from the saved person
};
