#pragma once

#include "GLO_ChuangKou.h"

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TKuCunDiLiangTiXing;
}

// The unlocked stock items whose stock total is at or below their alert
// quantity, of one item or category. Reads only.
class TKuCunDiLiangTiXing : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TKuCunDiLiangTiXing(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TKuCunDiLiangTiXing() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_XianShiTiXing_clicked();
    void on_pushButton_DaoChuDianZiBiao_clicked();

private:
    void SheZhiTiXingLie();

    Ui::TKuCunDiLiangTiXing* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_MuBan;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TKuCunDiLiangTiXing* Glo_KuCunDiLiangTiXing_ShiLi;
