#include "TShuYeDanDaYin.h"
#include "ui_TShuYeDanDaYin.h"

TShuYeDanDaYin::TShuYeDanDaYin(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
             const bool& xianShiLieBiao, QWidget* parent)
    : TLinChuangDanDaYin(TLinChuangDanDaYin::ShuYe, dengLuHuiHua, bingRen, parent)
    , ui(new Ui::TShuYeDanDaYin)
{
    ui->setupUi(this);
    ChuShiHua(yiZhuJiLuSN, xianShiLieBiao);
}

TShuYeDanDaYin::~TShuYeDanDaYin()
{
    delete ui;
}
