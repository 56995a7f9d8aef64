#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

class TDengLuHuiHua;

// The attachment panel: the patient's pictures and documents.
class TMenZhenJiuZhen_FuJianZiLiao : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_FuJianZiLiao(QWidget* parent = nullptr);

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

private:
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
};
