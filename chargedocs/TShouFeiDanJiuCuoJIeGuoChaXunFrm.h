#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TShouFeiDanJiuCuoJIeGuoChaXunFrm;
}

// The corrections made to charge slips in a period, optionally by one
// operator, each with the values before and after.
class TShouFeiDanJiuCuoJIeGuoChaXunFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TShouFeiDanJiuCuoJIeGuoChaXunFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TShouFeiDanJiuCuoJIeGuoChaXunFrm() override;

    static constexpr int QuanXian = 10616;

private slots:
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TShouFeiDanJiuCuoJIeGuoChaXunFrm* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuSQL;
    TJinCouMoXing* m_MoXing;
};

extern TShouFeiDanJiuCuoJIeGuoChaXunFrm* Glo_ShouFeiDanJiuCuoJIeGuoChaXunFrm_ShiLi;
