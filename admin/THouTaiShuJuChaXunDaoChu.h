#pragma once

#include "GLO_ChuangKou.h"

class TDengLuHuiHua;
class TZhiDuChaXunMoXing;

namespace Ui {
class THouTaiShuJuChaXunDaoChu;
}

// Runs a query handed over by support staff and exports its result. The
// query runs read-only on an attachment of its own (TZhiDuChaXun), so the
// text cannot change the clinic's data whatever it holds.
class THouTaiShuJuChaXunDaoChu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    THouTaiShuJuChaXunDaoChu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~THouTaiShuJuChaXunDaoChu() override;

    // The statement as it runs: the six writing keywords cut out wherever
    // they stand, in any case, and trimmed.
    static QString QuChuXieRuGuanJianZi(const QString& text);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ClearSQL_clicked();
    void on_pushButton_PasteSQL_clicked();
    void on_pushButton_RunSQL_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();

private:
    Ui::THouTaiShuJuChaXunDaoChu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TZhiDuChaXunMoXing* m_MoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern THouTaiShuJuChaXunDaoChu* Glo_HouTaiShuJuChaXunDaoChu_ShiLi;
