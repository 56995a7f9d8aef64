#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class QLineEdit;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TChangDiWenShiDuJainCe;
}

// Storeroom temperature and humidity log: each confirmed check is stored at
// once; checks are listed by date and revoked state, and revoked (flagged,
// never deleted) with a reason.
class TChangDiWenShiDuJainCe : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TChangDiWenShiDuJainCe(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TChangDiWenShiDuJainCe() override;

    static constexpr int QuanXian = 12060;

protected:
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_QueRenLuRu_clicked();
    void on_pushButton_ZhiXingChaXun_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_WenShuGuanHu_clicked();

private:
    void SheZhiChaXunJieGuoLie();
    // Stores the typed check; true when it was stored.
    bool luRu();

    Ui::TChangDiWenShiDuJainCe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_ChaXunSQL;
    TJinCouMoXing* m_ChaXunMoXing = nullptr;
};

extern TChangDiWenShiDuJainCe* Glo_ChangDiWenShiDuJainCe_ShiLi;
