#pragma once

#include "GLO_ChuangKou.h"
#include "QianTaiLieBiao.h"

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class THuiYuanXinXiGuanHu;
}

// The memberships of unsealed patients: a search, opening a stopped
// membership, stopping an active one (its points carried over) and changing
// the member type. Memberships are created by the registration and visit
// windows, never here.
class THuiYuanXinXiGuanHu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    THuiYuanXinXiGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~THuiYuanXinXiGuanHu() override;

    void ChuShiHuaLieBiao();

private slots:
    void on_pushButton_KaiQi_clicked();
    void on_pushButton_TingZhi_clicked();
    void on_pushButton_XiuGai_clicked();
    void on_lineEdit_ZhiNengJianSuo_textEdited(const QString& text);
    void on_pushButton_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    // After a write: says how it went, runs the last statement again and
    // selects the patient's row.
    void JieGuo(bool ok, int aac001, const QString& shiBaiWenBen);

    Ui::THuiYuanXinXiGuanHu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuSQL;
    QString m_PaiXuSQL;
    TQianTaiChaXun m_ChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern THuiYuanXinXiGuanHu* Glo_HuiYuanXinXiGuanHu_ShiLi;
