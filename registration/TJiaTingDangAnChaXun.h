#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TJiaTingDangAnChaXun;
}

// Lists the members of the family archives, one row per unsealed member,
// narrowed to a part of a name or to one family number; exports the list.
class TJiaTingDangAnChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TJiaTingDangAnChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TJiaTingDangAnChaXun() override;

    // The statement for a search text as typed, with the values it binds.
    static QString ChaXunYuJu(const QString& souSuo, QVariantMap* bangDing);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();

private:
    void SheZhiLie();

    Ui::TJiaTingDangAnChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJinCouMoXing* m_MoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TJiaTingDangAnChaXun* Glo_JiaTingDangAnChaXun_ShiLi;
