#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TFenTanMoXing;
class TDengLuHuiHua;

namespace Ui {
class TWuPinChuKuHuiZong;
}

// Goods-out of a period summed per item: quantity, lowest and highest sale
// price, amount and estimated profit, optionally of one item or category,
// issue type and basic drugs. Reads only.
class TWuPinChuKuHuiZong : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinChuKuHuiZong(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinChuKuHuiZong() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();

private:
    void SheZhiJieGuoBiaoGe();
    void XianShiHeJi();

    Ui::TWuPinChuKuHuiZong* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_MuBan;
    TFenTanMoXing* m_MoXing = nullptr;
};

extern TWuPinChuKuHuiZong* Glo_WuPinChuKuHuiZong_ShiLi;
