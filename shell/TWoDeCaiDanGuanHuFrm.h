#pragma once

#include "GLO_ChuangKou.h"

#include <QList>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class TDengLuHuiHua;

namespace Ui {
class TWoDeCaiDanGuanHuFrm;
}

// The operator's own menu: a choice of the main window's actions in an order
// of the operator's own, with separators and file shortcuts, stored per
// operator in G_GERENDINGZHI_A6.
class TWoDeCaiDanGuanHuFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // Item data of both lists.
    enum ShuJuJueSe {
        JueSe_DongZuoMing = Qt::UserRole,     // EXE_ACTIONNAME
        JueSe_ShunXuHao = Qt::UserRole + 1,   // SHUNXUHAO, 0 on the left
        JueSe_KuaiJieFangShi = Qt::UserRole + 2,
    };

    TWoDeCaiDanGuanHuFrm(TDengLuHuiHua* dengLuHuiHua, const QList<QAction*>& dongZuo, QWidget* parent = nullptr);
    ~TWoDeCaiDanGuanHuFrm() override;

    // "<快捷方式>file  [ path ]" for a shortcut entry.
    static QString KuaiJieFangShiWenBen(const QString& path);

protected:
    // Writes the own menu; false (after saying so) when it fails.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_JiaRu_clicked();
    void on_pushButton_TiChu_clicked();
    void on_pushButton_FenGeFu_clicked();
    void on_pushButton_Up_clicked();
    void on_pushButton_Down_clicked();
    void on_pushButton_KuaiJieFangShi_clicked();
    void on_pushButton_BaoCun_clicked();
    void on_pushButton_QuXiao_clicked();

private:
    void JiaZai();
    void PaiXu();
    void yiDong(int step);
    void tianJiaDaoWoDeCaiDan(QTreeWidgetItem* item);

    Ui::TWoDeCaiDanGuanHuFrm* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QList<QAction*> m_DongZuo;
};

// The one open editor, kept by the main window's action; cleared when the
// editor goes.
extern TWoDeCaiDanGuanHuFrm* Glo_WoDeCaiDanGuanHuFrm_ShiLi;
