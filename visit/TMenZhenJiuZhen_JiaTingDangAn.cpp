#include "TMenZhenJiuZhen_JiaTingDangAn.h"

TMenZhenJiuZhen_JiaTingDangAn::TMenZhenJiuZhen_JiaTingDangAn(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_JiaTingDangAn::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_JiaTingDangAn::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
}
