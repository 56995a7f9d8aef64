#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TKeShiXuanZeDlg;
}

// Picks one department. The caller's four values carry a title (value 1) and
// whether closed departments are listed (value 2) in, and on confirmation
// DEPTSN, DEPTNAME, DEPTKIND and ISLOCKED of the chosen one out.
class TKeShiXuanZeDlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TKeShiXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent = nullptr);
    ~TKeShiXuanZeDlg() override;

    // The launcher (TXuanZeQiChaKou): 1 when a department was confirmed, 0 otherwise.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiKeShiXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeKeShi(QWidget* parent, TDengLuHuiHua* login, QVariant* holder);

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();
    void on_tableView_LieBiao_doubleClicked(const QModelIndex& index);

private:
    Ui::TKeShiXuanZeDlg* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_LieBiaoSQL;
};
