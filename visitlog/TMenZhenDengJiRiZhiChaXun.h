#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenDengJiRiZhiChaXun;
}

// The visit logs of a date range, narrowed by writer, patient, visit kind and
// signature, with the count of Chinese-medicine and Western visits; exports
// the list, prints the current log or the whole list as a register, and opens
// the register's template designer. Parked logs are never listed. Writes
// nothing to the database.
class TMenZhenDengJiRiZhiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TMenZhenDengJiRiZhiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TMenZhenDengJiRiZhiChaXun() override;

    // The patient filter as the patient picker leaves it: a chosen patient
    // narrows the list to him; anything else widens it to all again.
    void XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing);

    // The statement and its values for the current filters (dates apart).
    QString ChaXunYuJu(QVariantMap* zhi) const;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_action_DaYin_DaYinMenZhenRiZhi_triggered();
    void on_action_DaYin_DaYinMenZhenDengJiBiao_triggered();
    void on_action_DaYin_SheJiMenZhenRiZhi_triggered();
    void on_pushButton_DanYin_clicked();

private:
    void SheZhiJieGuoBiaoGe();
    // The current row's log number; 0 (after saying why) without one.
    int DangQianRiZhi();

    Ui::TMenZhenDengJiRiZhiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuYuJu;
    TJinCouMoXing* m_MoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TMenZhenDengJiRiZhiChaXun* Glo_MenZhenDengJiRiZhiChaXun_ShiLi;
