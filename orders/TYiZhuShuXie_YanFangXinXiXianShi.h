#pragma once

#include "GLO_ChuangKou.h"

class TDengLuHuiHua;

namespace Ui {
class TYiZhuShuXie_YanFangXinXiXianShi;
}

// Floats over the order window's line list: name, indication, usage,
// cautions and note of the herbal recipe just applied.
class TYiZhuShuXie_YanFangXinXiXianShi : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    TYiZhuShuXie_YanFangXinXiXianShi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiZhuShuXie_YanFangXinXiXianShi() override;

    void XianShiYanFang(const int& liuShuiSN);

private slots:
    void on_pushButton_Hide_clicked();

private:
    Ui::TYiZhuShuXie_YanFangXinXiXianShi* ui;
    TDengLuHuiHua* m_dengLuHuiHua;
};
