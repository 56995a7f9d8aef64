#pragma once

#include "GLO_ChuangKou.h"

namespace Ui {
class TLianXiZuoZhe;
}

// The contact dialog of the about action; its link text opens the credits.
class TLianXiZuoZhe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    explicit TLianXiZuoZhe(QWidget* parent = nullptr);
    ~TLianXiZuoZhe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TLianXiZuoZhe* ui;
};
