#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TMenZhenSuiFangYuYue;
}

// Follow-up planning: a plan (patient, date, way, reason, note) is registered,
// the pending plans are listed newest first, searched, exported and withdrawn.
class TMenZhenSuiFangYuYue : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TMenZhenSuiFangYuYue(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TMenZhenSuiFangYuYue() override;

    static constexpr int QuanXian = 10840;

protected:
    // Closing with typed plan fields: registering them is the save.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_DaoChuDianZiBiao_clicked();
    void on_pushButton_XuanZeBingRen_clicked();
    void on_pushButton_DengJi_clicked();
    void on_pushButton_TiChuYuYue_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);

private:
    void SheZhiLieBiaoLie();
    // The list with the search text (empty: every plan).
    void shuaXin(const QString& text);
    void qingKongBingRen();
    // True when a plan was registered.
    bool dengJi();

    Ui::TMenZhenSuiFangYuYue* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_LieBiaoChaXun;
    TJinCouMoXing* m_MoXing;
};

// The open planning window, null while none is.
extern TMenZhenSuiFangYuYue* Glo_MenZhenSuiFangYuYue_ShiLi;
