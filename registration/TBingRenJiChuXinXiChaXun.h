#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TBingRenJiChuXinXiChaXun;
}

// Lists the unsealed person archives with all their base information,
// narrowed to a part of the name, and exports the list.
class TBingRenJiChuXinXiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TBingRenJiChuXinXiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TBingRenJiChuXinXiChaXun() override;

    // The statement for a search text as typed, with the values it binds.
    static QString ChaXunYuJu(const QString& souSuo, QVariantMap* bangDing);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();

private:
    void SheZhiLie();

    Ui::TBingRenJiChuXinXiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJinCouMoXing* m_MoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TBingRenJiChuXinXiChaXun* Glo_BingRenJiChuXinXiChaXun_ShiLi;
