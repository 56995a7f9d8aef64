#pragma once

#include "GLO_ChuangKou.h"
#include "QianTaiLieBiao.h"

#include <QVariantList>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TBingRenDangAnFengCunGuanLi;
}

// The sealed person archives: lists them with a search, seals a picked
// archive and unseals a listed one. A sealed archive leaves the pick lists;
// nothing is deleted.
class TBingRenDangAnFengCunGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TBingRenDangAnFengCunGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TBingRenDangAnFengCunGuanLi() override;

    // Seals the patient a picker handed back (number, name, birth date, sex,
    // mailing address): asks, seals, says how it went, runs the list again
    // and selects the sealed row when the search lets it show.
    void FengCunXuanDingBingRen(const QVariantList& bingRen);

signals:
    void XinHao_ChuShiHuaLieBiao();

private slots:
    void ChuShiHuaLieBiao();
    void on_pushButton_FengCun_clicked();
    void on_pushButton_JieChuFengCun_clicked();
    void on_lineEdit_ZhiNengJianSuo_textEdited(const QString& text);
    void on_pushButton_TuiChu_clicked();

private:
    // Runs the list's last statement again.
    void ChongXinZhiXing();

    Ui::TBingRenDangAnFengCunGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuSQL;
    TQianTaiChaXun m_ChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TBingRenDangAnFengCunGuanLi* Glo_BingRenDangAnFengCunGuanLi_ShiLi;
