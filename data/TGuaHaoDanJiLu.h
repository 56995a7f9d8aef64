#pragma once

#include <QDate>
#include <QString>

// A new registration slip as the registration desk hands it to
// TFireBirdDataModule::BaoCunGuaHaoDan. The save takes the slip number and
// the operator from its own arguments; the desk fills these copies alike.
struct TGuaHaoDanJiLu
{
    int DANJUHAO = -1;
    int CAOZUOYUANSN = -1;
    bool SHOUFEIBIAOZHI = false;
    QDate YUYUESHIJIAN;
    int YUYUEYISHENGSN = -1; // -1: no doctor booked
    int YUYUEKESHISN = -1;   // -1: no department booked
    QString YUYUEBEIZHU;
    int BINGRENSN = -1;
    int SHOUFEIXIANGMU_3MLSN = -1;
    QString JIUZHENYOUXIANJIBIE;
    QString JIUZHENSHIJIANDUAN;
    double YINGSHOUJINE = 0.0;
};
