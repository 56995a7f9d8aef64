#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TWuPinRuKuHuiZong;
}

// Goods-in of a period summed per item: quantity, purchase value and the
// range of purchase prices, optionally of one item or category, goods-in type
// and supplier. Reads only.
class TWuPinRuKuHuiZong : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinRuKuHuiZong(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinRuKuHuiZong() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_ChaXun_XuanZeGongHuoShang_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();

private:
    void SheZhiJieGuoLie();
    void XianShiHeJi();

    Ui::TWuPinRuKuHuiZong* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_MuBan;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TWuPinRuKuHuiZong* Glo_WuPinRuKuHuiZong_ShiLi;
