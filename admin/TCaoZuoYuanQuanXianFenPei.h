#pragma once

#include "GLO_ChuangKou.h"

class TDengLuHuiHua;

namespace Ui {
class TCaoZuoYuanQuanXianFenPei;
}

// Grants or withdraws the rights of one operator: one check box per grant
// row the operator has, all written back in one transaction on save.
class TCaoZuoYuanQuanXianFenPei : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TCaoZuoYuanQuanXianFenPei(TDengLuHuiHua* dengLuHuiHua, int userSN, const QString& userName,
                              QWidget* parent = nullptr);
    ~TCaoZuoYuanQuanXianFenPei() override;

public slots:
    // Writes the flags back; a failed write is reported and the dialog stays open.
    void accept() override;

private slots:
    void on_pushButton_FangQiBianJi_clicked();
    void on_pushButton_BaoCunXinXi_clicked();

private:
    Ui::TCaoZuoYuanQuanXianFenPei* ui;
    QString m_XingMing;
    int m_UserSN;
    TDengLuHuiHua* m_DengLuHuiHua;
    // The grants could not be read: the dialog never writes them.
    bool m_WeiDuQu = false;
};
