#include "TMenZhenJiuZhen_JieGuaHaoDan.h"

TMenZhenJiuZhen_JieGuaHaoDan::TMenZhenJiuZhen_JieGuaHaoDan(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
{
}

void TMenZhenJiuZhen_JieGuaHaoDan::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_JieGuaHaoDan::ZhanKaiMianBan()
{
    setEnabled(true);
}
