#pragma once

#include "TLinChuangDanDaYin.h"

namespace Ui {
class TShuYeDanDaYin;
}

class TShuYeDanDaYin : public TLinChuangDanDaYin
{
    Q_OBJECT

public:
    TShuYeDanDaYin(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
          const bool& xianShiLieBiao, QWidget* parent = nullptr);
    ~TShuYeDanDaYin() override;

private:
    Ui::TShuYeDanDaYin* ui;
};
