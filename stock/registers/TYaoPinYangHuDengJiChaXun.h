#pragma once

#include "GLO_ChuangKou.h"

#include <QPoint>
#include <QString>

class QMenu;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TYaoPinYangHuDengJiChaXun;
}

// Drug maintenance query: stored maintenance lines by date and drug, their
// documents reprinted, the print template designed, single lines revoked.
class TYaoPinYangHuDengJiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYaoPinYangHuDengJiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYaoPinYangHuDengJiChaXun() override;

    static constexpr int QuanXian = 10390;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_YangHuDanGuanHu_clicked();
    void on_tableView_YangHuLieBiao_customContextMenuRequested(const QPoint& pos);
    void on_action_CheXiaoDanTiaoShuJu_triggered();
    void on_action_ChongDaDanJu_triggered();
    void on_action_SheJiDaYinMuBan_triggered();

private:
    void TianJiaYangHuDanCaiDan(QMenu* menu);
    void SheZhiChaXunJieGuoLie();

    Ui::TYaoPinYangHuDengJiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_ChaXunSQL;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TYaoPinYangHuDengJiChaXun* Glo_YaoPinYangHuDengJiChaXun_ShiLi;
