#pragma once

#include "TLinChuangDanDaYin.h"

namespace Ui {
class TJianChaJianYanShenQingDanDaYin;
}

class TJianChaJianYanShenQingDanDaYin : public TLinChuangDanDaYin
{
    Q_OBJECT

public:
    TJianChaJianYanShenQingDanDaYin(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
          const bool& xianShiLieBiao, QWidget* parent = nullptr);
    ~TJianChaJianYanShenQingDanDaYin() override;

private slots:
    void on_pushButton_BingShiKuaiXuan_clicked();

private:
    Ui::TJianChaJianYanShenQingDanDaYin* ui;
};
