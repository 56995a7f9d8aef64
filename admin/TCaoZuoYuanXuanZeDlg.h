#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TCaoZuoYuanXuanZeDlg;
}

// Picks one operator. The caller's five values carry a title (value 1) and
// whether closed accounts are listed (value 2) in, and on confirmation
// USERSN, USERNAME, USERSEX, ISLOCKED and DEPTSN of the chosen one out.
class TCaoZuoYuanXuanZeDlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TCaoZuoYuanXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent = nullptr);
    ~TCaoZuoYuanXuanZeDlg() override;

    // The launcher (TXuanZeQiChaKou): 1 when an operator was confirmed, 0 otherwise.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiCaoZuoYuanXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeCaoZuoYuan(QWidget* parent, TDengLuHuiHua* login, QVariant* holder);

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_tableView_LieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TCaoZuoYuanXuanZeDlg* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_LieBiaoSQL;
};

// Installs the operator and department pickers behind their launchers
// (TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan, TKeShiXuanZeDlg::XuanZeKeShi).
void AnZhuangGuanLiXuanZeQi();
