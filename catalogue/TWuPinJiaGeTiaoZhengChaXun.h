#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class QMenu;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TWuPinJiaGeTiaoZhengChaXun;
}

// The lines of the saved price-change documents for a range of change dates,
// optionally of one item or one main category; a listed document is printed
// again and the list exported. Reads only.
class TWuPinJiaGeTiaoZhengChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinJiaGeTiaoZhengChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinJiaGeTiaoZhengChaXun() override;

    // Limits the query to one item (mlsn above 0; the type list goes back to
    // "(全部)") or to all (-1): what the item picker hands back.
    void SheZhiChaXunPinMu(const int& mlsn, const QString& mc);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChuKuDanGuanHu_clicked();
    void on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos);
    void on_action_ChongXinDaYinTiaoJiaDan_triggered();
    void on_action_SheJiTiaoJiaDanDaYinMuBan_triggered();

private:
    void tianJiaCaiDan(QMenu* menu);

    Ui::TWuPinJiaGeTiaoZhengChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TWuPinJiaGeTiaoZhengChaXun* Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi;
