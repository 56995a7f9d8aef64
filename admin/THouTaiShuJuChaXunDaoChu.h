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

    // What went wrong, in the interface language, from the database's own
    // error text (a general sentence when the text is not recognised).
    static QString CuoWuShuoMing(const QString& engineText);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ClearSQL_clicked();
    void on_pushButton_PasteSQL_clicked();
    void on_pushButton_RunSQL_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();

private:
    // A failed run: the reason in the result label and a message box with the
    // database's full text as its details.
    void XianShiCuoWu(const QString& engineText);

    Ui::THouTaiShuJuChaXunDaoChu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TZhiDuChaXunMoXing* m_MoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern THouTaiShuJuChaXunDaoChu* Glo_HouTaiShuJuChaXunDaoChu_ShiLi;
