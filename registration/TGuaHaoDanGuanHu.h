#pragma once

#include "GLO_ChuangKou.h"
#include "QianTaiLieBiao.h"

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TGuaHaoDanGuanHu;
}

// The registration slips in their three states: open (cancel, reprint,
// design the slip template), taken (send back to open) and cancelled, each
// tab listed by its own "执行查询".
class TGuaHaoDanGuanHu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TGuaHaoDanGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TGuaHaoDanGuanHu() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_WeiJieZhen_ChaXun_clicked();
    void on_pushButton_YiJieZhen_ChaXun_clicked();
    void on_pushButton_YiTuiHao_ChaXun_clicked();
    void on_pushButton_WeiJieZhen_TuiGuaHaoDan_clicked();
    void on_pushButton_YiJieZhen_HuiTuiJieZhen_clicked();
    void on_pushButton_WeiJieZhen_ChongDaGuaHaoDan_clicked();
    void on_pushButton_SheJiGuaHaoDan_clicked();
    void on_pushButton_WeiJieZhen_DaoChuDianZiBiao_clicked();
    void on_pushButton_YiJieZhen_DaoChuDianZiBiao_clicked();
    void on_pushButton_YiTuiHao_DaoChuDianZiBiao_clicked();

private:
    void SheZhiLie_WeiJieZhen();
    void SheZhiLie_YiJieZhen();
    void SheZhiLie_YiTuiHao();
    // The first row selected and the list focused, when there is one.
    static void XuanZhongShouHang(class QTableView* view, TJinCouMoXing* model);

    Ui::TGuaHaoDanGuanHu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_SQL_WeiJieZhen;
    QString m_SQL_YiJieZhen;
    QString m_SQL_YiTuiHao;
    TJinCouMoXing* m_MoXing_WeiJieZhen;
    TJinCouMoXing* m_MoXing_YiJieZhen;
    TJinCouMoXing* m_MoXing_YiTuiHao;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TGuaHaoDanGuanHu* Glo_GuaHaoDanGuanHu_ShiLi;
