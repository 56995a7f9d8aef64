#include "TMenZhenJiuZhen_GeRenZhangWu.h"

TMenZhenJiuZhen_GeRenZhangWu::TMenZhenJiuZhen_GeRenZhangWu(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_GeRenZhangWu::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_GeRenZhangWu::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
}
