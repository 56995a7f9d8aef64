#pragma once

#include "GLO_ChuangKou.h"

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TKuCunYouXiaoQiDaoQiTiXing;
}

// The batches still holding stock that expire within the next days or have
// expired, expired first; of all items or one. Reads only.
class TKuCunYouXiaoQiDaoQiTiXing : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TKuCunYouXiaoQiDaoQiTiXing(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TKuCunYouXiaoQiDaoQiTiXing() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_XianShiTiXing_clicked();
    void on_pushButton_DaoChuDianZiBiao_clicked();

private:
    void SheZhiTiXingLie();

    Ui::TKuCunYouXiaoQiDaoQiTiXing* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_MuBan;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TKuCunYouXiaoQiDaoQiTiXing* Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi;
