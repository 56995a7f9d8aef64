#pragma once

#include "GLO_ChuangKou.h"

#include <QPointer>
#include <QTableView>

class QMenu;
class QPushButton;
class TDengLuHuiHua;

namespace Ui {
class TShuJuDaoChu;
}

// Pop-up under a window's export button: the view's shown columns with a tick
// each, in export order, and the operator's named layouts of that table.
class TShuJuDaoChu : public GLO_ChuangKou_TanChuang
{
    Q_OBJECT

public:
    TShuJuDaoChu(const TDengLuHuiHua* dengLuHuiHua, QTableView* biaoGe, QWidget* rongQi, QWidget* parent = nullptr);
    ~TShuJuDaoChu() override;

    // Lists every column the view shows, ticked, in model order.
    void TianChongLanMu();

private slots:
    void on_pushButton_ChongZhi_clicked();
    void on_pushButton_DaoChu_clicked();
    void on_pushButton_ShangYi_clicked();
    void on_pushButton_XiaYi_clicked();
    void on_pushButton_CunGeShi_clicked();
    void on_pushButton_ShanGeShi_clicked();
    void on_pushButton_TaoGeShi_clicked();
    void Cao_ShanChuDaoChuGeShi(bool);
    void Cao_TaoYongDaoChuGeShi(bool);

private:
    bool shuJuQiQuan() const;
    void yiDong(int step);
    void geShiCaiDan(bool taoYong);

    Ui::TShuJuDaoChu* ui;
    const TDengLuHuiHua* m_DengLuHuiHua;
    QPointer<QTableView> m_BiaoGe;
    QPointer<QWidget> m_RongQi;
    QMenu* m_CaiDan;
};

// The export button's action: opens the pop-up under the button (which must
// sit in a parent widget) and returns it; null when nothing was opened.
TShuJuDaoChu* Glo_DaoChuDianZiBiao(const TDengLuHuiHua* dengLuHuiHua, QPushButton* button, QTableView* biaoGe,
                                   QWidget* rongQi);
