#include "TZhiLiaoDanDaYin.h"
#include "ui_TZhiLiaoDanDaYin.h"

TZhiLiaoDanDaYin::TZhiLiaoDanDaYin(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
             const bool& xianShiLieBiao, QWidget* parent)
    : TLinChuangDanDaYin(TLinChuangDanDaYin::ZhiLiao, dengLuHuiHua, bingRen, parent)
    , ui(new Ui::TZhiLiaoDanDaYin)
{
    ui->setupUi(this);
    ChuShiHua(yiZhuJiLuSN, xianShiLieBiao);
}

TZhiLiaoDanDaYin::~TZhiLiaoDanDaYin()
{
    delete ui;
}
