#pragma once

#include "GLO_ChuangKou.h"

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TKeShiGuanHu;
}

// The clinic's departments: the list (open ones first) and a side panel to
// add one or change one, closing included. Departments are never deleted.
class TKeShiGuanHu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TKeShiGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TKeShiGuanHu() override;

    // Loads the list; false while the connection is closed.
    bool ShuaXinLieBiao();

protected:
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_ZengJia_clicked();
    void on_pushButton_XiuGai_clicked();
    void on_pushButton_FangQiBianJi_clicked();
    void on_pushButton_BaoCunXinXi_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    void DaKaiMianBan(bool open);
    int BianJiHao() const;

    Ui::TKeShiGuanHu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_LieBiaoSQL;
    // The stamp of the department row being edited, as the list read it.
    QVariant m_DuQuShiJian;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TKeShiGuanHu* Glo_KeShiGuanHu_ShiLi;
