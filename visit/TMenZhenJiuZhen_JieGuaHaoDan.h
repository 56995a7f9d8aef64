#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

class TDengLuHuiHua;

// The registration-slip queue panel: slides open at the visit window's left edge,
// lists the waiting slips, calls numbers and takes a slip for the doctor.
class TMenZhenJiuZhen_JieGuaHaoDan : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_JieGuaHaoDan(QWidget* parent = nullptr);

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void ZhanKaiMianBan();

signals:
    void XinHao_DaKaiZhiDingBingAn(int bingrenSN);

private:
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
};
