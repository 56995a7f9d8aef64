#include "TMenZhenJiuZhen_MenZhenRiZhi.h"

TMenZhenJiuZhen_MenZhenRiZhi::TMenZhenJiuZhen_MenZhenRiZhi(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_MenZhenRiZhi::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_MenZhenRiZhi::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
}
