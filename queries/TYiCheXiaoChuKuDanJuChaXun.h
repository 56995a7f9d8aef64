#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TDengLuHuiHua;
class TFenTanMoXing;

namespace Ui {
class TYiCheXiaoChuKuDanJuChaXun;
}

// Lines of revoked goods-out documents of a range of revocation days, narrowed by
// revoker; exports what it lists. Writes nothing.
class TYiCheXiaoChuKuDanJuChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiCheXiaoChuKuDanJuChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiCheXiaoChuKuDanJuChaXun() override;

    QString ChaXunYuJu(QVariantMap* zhi) const;

private slots:
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TYiCheXiaoChuKuDanJuChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuYuJu;
    TFenTanMoXing* m_MoXing;
};

extern TYiCheXiaoChuKuDanJuChaXun* Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi;
