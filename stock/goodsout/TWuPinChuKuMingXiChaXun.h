#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class QMenu;
class TFenTanMoXing;
class TDengLuHuiHua;

namespace Ui {
class TWuPinChuKuMingXiChaXun;
}

// The goods-out ledger: the lines of the goods-out documents of a period,
// optionally of one item, category, issue type or basic drugs, exported and
// reached through the document menu: reprint the whole document, design its
// template, or revoke it (right 10331, within the system rules' day limit,
// only the issue types entered by hand).
class TWuPinChuKuMingXiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinChuKuMingXiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinChuKuMingXiChaXun() override;

    void GouJianDanJuCaiDan(QMenu* menu);

public slots:
    void on_pushButton_ChaXun_ZhiXing_clicked();

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChuKuDanGuanHu_clicked();
    void on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos);
    void on_action_DanJuGuanHu_CheXiaoDangQianChuKuDan_triggered();
    void on_action_DanJuGuanHu_ChongXinDaYinChuKuDan_triggered();
    void on_action_DanJuGuanHu_SheJiChuKuDanDaYinMuBan_triggered();

private:
    void SheZhiJieGuoBiaoGe();
    void tanChuCaiDan(const QPoint& at);

    Ui::TWuPinChuKuMingXiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_ChaXun;
    TFenTanMoXing* m_MoXing = nullptr;
};

extern TWuPinChuKuMingXiChaXun* Glo_WuPinChuKuMingXiChaXun_ShiLi;
