#include "TMenZhenJiuZhen_FuJianZiLiao.h"

TMenZhenJiuZhen_FuJianZiLiao::TMenZhenJiuZhen_FuJianZiLiao(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_FuJianZiLiao::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_FuJianZiLiao::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
}
