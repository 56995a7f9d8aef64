#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TYiCheXiaoYiZhuDanChaXun;
}

// Revoked orders of a range of revocation days, narrowed by patient and
// revoker, newest revocation first; exports what it lists. Writes nothing.
class TYiCheXiaoYiZhuDanChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiCheXiaoYiZhuDanChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiCheXiaoYiZhuDanChaXun() override;

    void XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing);
    QString ChaXunYuJu(QVariantMap* zhi) const;

private slots:
    void on_pushButton_YiZhuDan_ChaXun_clicked();
    void on_pushButton_YiZhuDanJu_XuanZeBingRen_clicked();
    void on_pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TYiCheXiaoYiZhuDanChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuYuJu;
    TJinCouMoXing* m_MoXing;
};

extern TYiCheXiaoYiZhuDanChaXun* Glo_YiCheXiaoYiZhuDanChaXun_ShiLi;
