#pragma once

#include "GLO_ChuangKou.h"

class QLabel;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TXiTongGuiZeCanShu;
}

// The clinic-wide rules (the row of G_AC01) with four settings of this
// workstation, written back by the exit button; beside them the member types,
// the four payment QR pictures and the clearing of all stock data, which act
// on the database at once.
class TXiTongGuiZeCanShu : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TXiTongGuiZeCanShu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TXiTongGuiZeCanShu() override;

    // The right behind the stock clearing.
    static constexpr int QuanXian_QingKongKuCun = 10061;

public slots:
    // Saves the rules; a failed save is reported and the dialog stays open.
    void accept() override;

private slots:
    void on_pushButton_FuWuErWeiMa_QingChu_clicked();
    void on_pushButton_FuWuErWeiMa_DaoRu_clicked();
    void on_pushButton_WeiXinErWeiMa_QingChu_clicked();
    void on_pushButton_WeiXinErWeiMa_DaoRu_clicked();
    void on_pushButton_ZhiFuBaoZhiFuEeWeiMa_QingChu_clicked();
    void on_pushButton_ZhiFuBaoZhiFuEeWeiMa_DaoRu_clicked();
    void on_pushButton_QiTaZhiFuEeWeiMa_QingChu_clicked();
    void on_pushButton_QiTaZhiFuEeWeiMa_DaoRu_clicked();
    void on_pushButton_BaoCunXinXi_clicked();
    void on_pushButton_HuiYuan_KaiGuan_clicked();
    void on_pushButton_HuiYuan_XiuGaiXianShiMingCheng_clicked();
    void on_pushButton_HuiYuan_XiuGaiBiLi_clicked();
    void on_pushButton_BaoCunBingTuiChu_clicked();
    void on_pushButton_QingKongKuCun_clicked();
    void on_pushButton_SheZhiHouTaiFangWenMa_clicked();

private:
    // Shows whether this workstation has a console code; only a holder of 10020 sets it.
    void XianShiFangWenMa();
    void TianChong();
    void ZhuangZaiHuiYuanLeiXing();
    void XianShiErWeiMa();
    void DaoRuErWeiMa(int which, QLabel* label);
    void QingChuErWeiMa(int which, QLabel* label);

    Ui::TXiTongGuiZeCanShu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    // The stored rules could not be read: the form shows the login's copy
    // and never saves it over them.
    bool m_WeiDuQu = false;
    QString m_HuiYuanLeiXingSQL;
    TJinCouMoXing* m_HuiYuanLeiXing = nullptr;
};
