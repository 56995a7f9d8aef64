#pragma once

#include "GLO_ChuangKou.h"

#include <QList>

class QLabel;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class CaoZuoYuanHeQuanXianGuanHu;
}

// The clinic's operators (staff accounts): the list, a side panel to add or
// change one (with photo and signature picture), and the grants of the
// operator in the current row.
class TCaoZuoYuanHeQuanXianGuanHu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TCaoZuoYuanHeQuanXianGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TCaoZuoYuanHeQuanXianGuanHu() override;

    // Loads the list; false while the connection is closed.
    bool ShuaXinLieBiao();

    // The right that lets an operator maintain operators and grants.
    static constexpr int QuanXian_CaoZuoYuanGuanHu = 10020;
    // Operators who can log in and maintain operators: open accounts allowed
    // to log in that hold right 10020, whatever the permission-control
    // switch says. The clinic must always keep one.
    static QList<int> HuoYueGuanLiYuan();

protected:
    bool BaoCunXiuGai() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ZengJia_clicked();
    void on_pushButton_FangQiBianJi_clicked();
    void on_pushButton_XiuGai_clicked();
    void on_pushButton_BaoCunXinXi_clicked();
    void on_action_ZhaoPian_XuanZe_triggered();
    void on_action_ZhaoPian_QingChu_triggered();
    void on_pushButton_QuanXian_clicked();
    void on_action_XuanZeQianMingTuPian_triggered();
    void on_action_QingChuQianMingTuPian_triggered();

private:
    void DaKaiMianBan(bool open);
    void XuanZeTuPian(QLabel* label);
    void QingChuTuPian(QLabel* label);
    void XianShiTuPian(QLabel* label, const QByteArray& bytes);

    Ui::CaoZuoYuanHeQuanXianGuanHu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_LieBiaoSQL;
    // The stamp of the operator row being edited, as the list read it.
    QVariant m_DuQuShiJian;
    // The department or registration-fee list could not be read: an
    // operator opened to edit would be saved with another one.
    bool m_XiaLaWeiDuQu = false;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TCaoZuoYuanHeQuanXianGuanHu* Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi;
