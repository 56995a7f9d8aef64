#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

class TDengLuHuiHua;

// The visit-log panel: the patient's visit logs and their actions.
class TMenZhenJiuZhen_MenZhenRiZhi : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_MenZhenRiZhi(QWidget* parent = nullptr);

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

private:
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
};
