#include "TMenZhenJiuZhen_JianKangJianCe.h"

TMenZhenJiuZhen_JianKangJianCe::TMenZhenJiuZhen_JianKangJianCe(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_JianKangJianCe::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_JianKangJianCe::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
}
