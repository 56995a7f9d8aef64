#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

class TDengLuHuiHua;

// The family-archive panel: groups patients into a family; floats over the
// visit window below its button.
class TMenZhenJiuZhen_JiaTingDangAn : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_JiaTingDangAn(QWidget* parent = nullptr);

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

signals:
    void XinHao_DaKaiZhiDingBingAn(int bingrenSN);

private:
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
};
