#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TGuaHaoJieZhenTongJiChaXun;
}

// Registration slips that doctors have taken: the slips of a date range
// (optionally of one patient and one taking doctor) with their count and fee
// total, and per taking doctor the slips and fees, which can be charted.
// Withdrawn and still waiting slips are never counted.
class TGuaHaoJieZhenTongJiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TGuaHaoJieZhenTongJiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TGuaHaoJieZhenTongJiChaXun() override;

    void SheZhiMingXiLie();
    void SheZhiHuiZongLie();

    // The patient filter as the patient picker leaves it: a chosen patient
    // narrows the detail list to him; anything else widens it to all again.
    void XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing);

    // A fee total in thousandths of a yuan as the labels show it: money with
    // two decimals, rounded once.
    static QString JinEWenBen(qint64 qianFen);

    // Most summary rows a chart takes.
    static constexpr int ZuiDuoTuBiaoXiang = 200;

private slots:
    void on_pushButton_MingXi_XuanZeBingRen_clicked();
    void on_pushButton_MingXi_ChaXun_clicked();
    void on_pushButton_HuiZong_ChaXun_clicked();
    void on_pushButton_ShuJuKeShiHua_clicked();
    void on_pushButton_MingXi_DaoChuDianZiBiao_clicked();
    void on_pushButton_HuiZong_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TGuaHaoJieZhenTongJiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_MingXiYuJu;
    QString m_HuiZongYuJu;
    TJinCouMoXing* m_MingXiMoXing;
    TJinCouMoXing* m_HuiZongMoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TGuaHaoJieZhenTongJiChaXun* Glo_GuaHaoJieZhenTongJiChaXun_ShiLi;
