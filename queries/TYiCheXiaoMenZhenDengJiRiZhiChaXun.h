#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TYiCheXiaoMenZhenDengJiRiZhiChaXun;
}

// Deleted visit logs of a range of deletion days, narrowed by the deleting
// operator; exports what it lists. Writes nothing.
class TYiCheXiaoMenZhenDengJiRiZhiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiCheXiaoMenZhenDengJiRiZhiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiCheXiaoMenZhenDengJiRiZhiChaXun() override;

    QString ChaXunYuJu(QVariantMap* zhi) const;

private slots:
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TYiCheXiaoMenZhenDengJiRiZhiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuYuJu;
    TJinCouMoXing* m_MoXing;
};

extern TYiCheXiaoMenZhenDengJiRiZhiChaXun* Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi;
