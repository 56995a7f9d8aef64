#pragma once

#include "GLO_ChuangKou.h"

#include <QVariant>

class TDengLuHuiHua;

namespace Ui {
class TGuaHaoDengJiGuanLi;
}

// The registration desk: enters a new person or loads a known patient,
// saves the person's base data, membership and photo, and with "同步进行挂号"
// issues an open registration slip with its queue number in the same save
// (one transaction, TFireBirdDataModule::BaoCunDengJi); prints the last slip.
class TGuaHaoDengJiGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TGuaHaoDengJiGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TGuaHaoDengJiGuanLi() override;

    // The member-type list for the patient (none when below 1).
    void TianChongHuiYuanLeiXing(const QVariant& aac001);
    // Back to a new person: every person field emptied.
    void QingKongRenYuanXinXi();
    // The slip half back to its start (period, priority and paid box kept).
    void ChongZhiGuaHaoXinXi();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing with unsaved typing asks first; saving from there runs the save.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_3_clicked();
    void on_comboBox_GuaHao_YiShengKeShi_currentIndexChanged(int index);
    void on_pushButton_LaoBingRenDiaoDang_clicked();
    void on_lineEdit_PD_ChuShengRiQi_textEdited(const QString& text);
    void on_pushButton_CunPan_clicked();
    void on_checkBox_GuaHao_TongBuGuaHao_stateChanged(int state);
    void on_lineEdit_PD_XingMing_textEdited(const QString& text);
    void on_pushButton_DaYinGuaHaoDan_clicked();
    void on_pushButton_KuaiXuan_TongXunDiZhi_clicked();
    void on_action_TouXiang_DaoRu_triggered();
    void on_action_TouXiang_PaiZhao_triggered();
    void on_action_TouXiang_QingChu_triggered();
    void on_action_TouXiang_ChaKan_triggered();
    void on_pushButton_ShenFenZengHaoJiaoYan_clicked();
    void on_lineEdit_PD_ShenFenZhengHao_textEdited(const QString& text);
    void Cao_KuaiXuan_RenYuanDiZhi(bool);

private:
    void TianChongGuDingLieBiao();
    void TianChongGuaHaoLeiXing();
    void TianChongYiShengKeShi();
    // Birth date from a valid identity number into its field; false otherwise.
    bool ChuShengRiQiCongShenFenZheng(const QString& number);
    void XianShiZhaoPian(const QByteArray& bytes);
    void SheZhiGuaHaoTiShi(bool tongBu);

    Ui::TGuaHaoDengJiGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    // The loaded person's stamp, which the save checks (invalid: a new person).
    QVariant m_BingRenDuQuShiJian;
};

// The one open desk, kept by the main window's action; cleared when the
// window goes.
extern TGuaHaoDengJiGuanLi* Glo_GuaHaoDengJiGuanLi_ShiLi;
