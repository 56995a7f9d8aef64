#pragma once

#include "GLO_ChuangKou.h"

namespace Ui {
class TKaiYuanRuanJianBanQuan;
}

// The open-source components the program is built on, each with a short note.
class TKaiYuanRuanJianBanQuan : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    explicit TKaiYuanRuanJianBanQuan(QWidget* parent = nullptr);
    ~TKaiYuanRuanJianBanQuan() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_GuanYuQt_clicked();
    void on_pushButton_GuanYu_ZInt_clicked();
    void on_pushButton_GuanYu_LimeReport_clicked();
    void on_pushButton_GuanYu_SQLite_clicked();
    void on_pushButton_GuanYu_Firebird_clicked();
    void on_pushButton_GuanYu_zlib_clicked();
    void on_pushButton_GuanYu_zlib_2_clicked();

private:
    Ui::TKaiYuanRuanJianBanQuan* ui;
};
