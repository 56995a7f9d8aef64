#include "TMenZhenJiuZhen_YiZhu.h"

TMenZhenJiuZhen_YiZhu::TMenZhenJiuZhen_YiZhu(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_YiZhu::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_YiZhu::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
}
