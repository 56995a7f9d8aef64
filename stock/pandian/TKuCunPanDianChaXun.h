#pragma once

#include "GLO_ChuangKou.h"

#include <QPoint>
#include <QString>

class QMenu;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TKuCunPanDianChaXun;
}

// The saved stock-taking lines of a period, optionally of one item; from the
// current line its whole document prints again or the line is revoked,
// putting the stock back as it was before the count.
class TKuCunPanDianChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TKuCunPanDianChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TKuCunPanDianChaXun() override;

    // Right to revoke a counted line.
    static constexpr int QuanXian_CheXiao = 10420;

    void SheZhiJieGuoBiaoGe();
    void GouJianHangCaiDan(QMenu* menu);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_RuKuDanGuanHu_clicked();
    void on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos);
    void on_action_DaYinDanJu_triggered();
    void on_action_SheJiDaYinMuBan_triggered();
    void on_action_CheXiaoPanDianTiaoMu_triggered();

private:
    void hangCaiDan(const QPoint& globalPos);

    Ui::TKuCunPanDianChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_ChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TKuCunPanDianChaXun* Glo_KuCunPanDianChaXun_ShiLi;
