#pragma once

#include "TDengJiBaoCunJiLu.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// The registration desk's save, apart from its widgets: the checks with
// their refusals, the texts it shows, and the one save record it hands to
// TFireBirdDataModule::BaoCunDengJi.

// The form as the save reads it (texts untrimmed, lists by their stored
// words unless said otherwise).
struct DengJiBiaoDan
{
    int bingRen = -1;      // the patient on the name field; below 1 a new person
    QVariant duQuShiJian;  // the loaded person's stamp
    QString xingMing;
    bool youXingBie = false; // the sex list has a current item
    QString xingBie;
    QString xingBieXianShi;  // the sex as shown
    QString chuShengRiQi;
    QString shenFenZheng;
    QString tongXunDiZhi;
    QString huJiDiZhi;
    QString lianXiDianHua;
    QString ziDingMa1;
    QString ziDingMa2;
    QString jianSuoMa;
    QString sheBaoKa;
    QString huiYuanKa;
    QString minZu;        // as shown
    QString aboXueXing;   // as shown
    QString rhXueXing;    // as shown
    QString jianKangWenTi;
    double tiZhong = 0.0;
    double shenGao = 0.0;
    // The member type the list was filled with and the one chosen now.
    QString huiYuanDuQu;
    QString huiYuanXuanZe;
    bool touXiangYiGai = false;
    QByteArray touXiang;

    bool tongBuGuaHao = false;
    bool shiFouFuKuan = false;
    QDate yuYueRiQi;
    int yiSheng = 0; // the doctor-or-department item's doctor and department
    int keShi = 0;
    QString yuYueBeiZhu;
    int guaHaoXiangMu = 0; // the registration-type item and its listed price
    double guaHaoFei = 0.0;
    QString youXianJi;
    QString shiDuan;
};

// The widget whose bubble shows a refusal.
enum class DengJiZiDuan { Wu, XingMing, XingBie, ChuShengRiQi, GuaHaoLeiXing, YiShengKeShi };

struct DengJiJieGuo
{
    // Why the save cannot go on; empty when it can.
    QString juJue;
    DengJiZiDuan ziDuan = DengJiZiDuan::Wu;
    // The notice shown when another person has the identity number.
    QString chongFuTiShi;
    // The confirmation question.
    QString xunWen;
    TDengJiBaoCunJiLu baoCun;
};

// The checks in their order and, when they pass, the texts and the save
// record; shiKe is the time of day a typed birth date is taken at.
DengJiJieGuo DengJiZhengLi(const DengJiBiaoDan& biaoDan, const QTime& shiKe);
