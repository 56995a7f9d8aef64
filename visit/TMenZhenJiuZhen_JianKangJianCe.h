#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

class TDengLuHuiHua;

// The health-measurement panel: measurements entered and charted.
class TMenZhenJiuZhen_JianKangJianCe : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_JianKangJianCe(QWidget* parent = nullptr);

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

private:
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
};
