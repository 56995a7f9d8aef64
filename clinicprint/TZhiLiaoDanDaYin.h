#pragma once

#include "TLinChuangDanDaYin.h"

namespace Ui {
class TZhiLiaoDanDaYin;
}

class TZhiLiaoDanDaYin : public TLinChuangDanDaYin
{
    Q_OBJECT

public:
    TZhiLiaoDanDaYin(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
          const bool& xianShiLieBiao, QWidget* parent = nullptr);
    ~TZhiLiaoDanDaYin() override;

private:
    Ui::TZhiLiaoDanDaYin* ui;
};
