#pragma once

#include "GLO_ChuangKou.h"

#include <QPoint>
#include <QString>

class QMenu;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TYiXueZhengMingWenShuGuanLi;
}

// Medical certificates: written for one patient, saved once, printed; found
// again by writing date and patient, reprinted, exported, and revoked
// (deleted) by their writer only.
class TYiXueZhengMingWenShuGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiXueZhengMingWenShuGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiXueZhengMingWenShuGuanLi() override;

    static constexpr int QuanXian = 12030;

protected:
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_XuanZeBingRen_clicked();
    void on_pushButton_WenShuCunPan_clicked();
    void on_pushButton_WenShuDaYin_clicked();
    void on_pushButton_ChaXun_XuanZeRenYuan_ChaXun_clicked();
    void on_pushButton_ZhiXingChaXun_clicked();
    void on_pushButton_WenShuGuanHu_clicked();
    void on_tableView_ChaXunJieGuo_ChaXun_customContextMenuRequested(const QPoint& pos);
    void on_action_ChongXinDaYinWenShu_triggered();
    void on_action_SheJiDaYinMuBan_triggered();
    void on_action_CheXaioDangQianWenShu_triggered();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();

private:
    // Saves the certificate being written; true when it was saved.
    bool CunPan();
    void SheZhiChaXunLie();
    void GouJianGuanHuCaiDan(QMenu* menu);
    void DaYin(const int& wenShuSN);

    Ui::TYiXueZhengMingWenShuGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_SQL;
    TJinCouMoXing* m_MoXing;
};

extern TYiXueZhengMingWenShuGuanLi* Glo_YiXueZhengMingWenShuGuanLi_ShiLi;
