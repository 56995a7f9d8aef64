#pragma once

#include "GLO_ChuangKou.h"

#include <QDate>
#include <QString>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TMenZhenSuiFangZhiXing;
}

// Follow-up execution: the plans due within N days of the server date are
// listed, searched and registered as carried out; executed follow-ups are
// queried by date, revoked back into plans and exported.
class TMenZhenSuiFangZhiXing : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TMenZhenSuiFangZhiXing(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TMenZhenSuiFangZhiXing() override;

    static constexpr int QuanXian = 10850;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_TiQuYuYueBiao_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_ZhiXingDengJi_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_CheXiaoSuiFangDengJi_clicked();

private:
    void SheZhiYuYueLieBiaoLie();
    void SheZhiSuiFangDengJiLieBiaoLie();
    // The due list with the search text (empty: all due plans).
    void tiQu(const QString& text);

    Ui::TMenZhenSuiFangZhiXing* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QDate m_FuWuQiRiQi;
    QString m_YuYueChaXun;
    QString m_ZhiXingChaXun;
    TJinCouMoXing* m_YuYueMoXing;
    TJinCouMoXing* m_ZhiXingMoXing;
};

// The open execution window, null while none is.
extern TMenZhenSuiFangZhiXing* Glo_MenZhenSuiFangZhiXing_ShiLi;
