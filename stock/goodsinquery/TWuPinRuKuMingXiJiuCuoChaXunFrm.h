#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TWuPinRuKuMingXiJiuCuoChaXunFrm;
}

// The goods-in correction log: every correction or revocation of a goods-in
// line made in a period, optionally of one item and one corrector, with the
// line's values before and after side by side. Reads only.
class TWuPinRuKuMingXiJiuCuoChaXunFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinRuKuMingXiJiuCuoChaXunFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinRuKuMingXiJiuCuoChaXunFrm() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();

private:
    void SheZhiJieGuoBiaoGe();

    Ui::TWuPinRuKuMingXiJiuCuoChaXunFrm* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_RiZhiChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TWuPinRuKuMingXiJiuCuoChaXunFrm* Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi;
