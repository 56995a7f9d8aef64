#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QPoint>
#include <QSqlRecord>

class TJinCouMoXing;
class TDengLuHuiHua;
class TMediaDataModule;

namespace Ui {
class TMenZhenJiuZhen_JieGuaHaoDan;
}

// The registration-slip queue panel: slides open at the visit window's left edge,
// lists the waiting slips, calls numbers and takes a slip for the doctor.
class TMenZhenJiuZhen_JieGuaHaoDan : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    // Right to take, give back and call slips.
    static constexpr int QuanXian_JieZhenGuaHaoDan = 10830;
    // The width the panel opens to (at least what its header needs).
    static constexpr int ZhanKaiKuanDu = 480;

    explicit TMenZhenJiuZhen_JieGuaHaoDan(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_JieGuaHaoDan() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void ZhanKaiMianBan();
    void ShouQiMianBan();
    void ShuaXinLieBiao();

signals:
    void XinHao_DaKaiZhiDingBingAn(int bingrenSN);

private slots:
    void on_pushButton_GuanBiGuaHaoDan_clicked();
    void on_tableView_GuaHaoDan_customContextMenuRequested(const QPoint& pos);
    void on_action_GuaHao_DaKaiDangAn_triggered();
    void on_action_GuaHao_QueRenJieZhen_triggered();
    void on_action_GuaHao_TuiHao_triggered();
    void on_checkBox_GuaHao_XianShiYiZhen_clicked();
    void on_action_GuaHao_HuJiao_BenDi_TTS_triggered();
    void on_action_GuaHao_HuJiao_BenDi_triggered();

private:
    TMediaDataModule* yuYinMoKuai();
    // The current row's slip, after the right test (with its message);
    // empty when there is none or the right is refused.
    QSqlRecord DangQianGuaHaoDan(bool jianChaQuanXian);
    // Booked for another doctor: says so and gives true.
    bool YuYueGeiBieRen(const QSqlRecord& record);
    static QString PaiXuHao(const QSqlRecord& record);
    // Slides the panel's width to the given value.
    void DongHuaKuanDu(int width);

    Ui::TMenZhenJiuZhen_JieGuaHaoDan* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    const QString m_ChaXunSQL;
    TJinCouMoXing* m_MoXing = nullptr;
};
