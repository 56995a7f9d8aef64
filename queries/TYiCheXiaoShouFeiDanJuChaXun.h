#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TYiCheXiaoShouFeiDanJuChaXun;
}

// Revoked charge slips of a range of revocation days, narrowed by payer,
// cashier and revoker; exports what it lists. Writes nothing.
class TYiCheXiaoShouFeiDanJuChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiCheXiaoShouFeiDanJuChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiCheXiaoShouFeiDanJuChaXun() override;

    // The payer filter as the patient picker leaves it.
    void XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing);
    // The statement and its bound values for the current filters.
    QString ChaXunYuJu(QVariantMap* zhi) const;

private slots:
    void on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TYiCheXiaoShouFeiDanJuChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuYuJu;
    TJinCouMoXing* m_MoXing;
};

extern TYiCheXiaoShouFeiDanJuChaXun* Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi;
