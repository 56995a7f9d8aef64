#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QString>

class QMenu;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenJiuZhen_MenZhenRiZhi;
}

// The visit-log panel: the patient's visit logs and their actions.
class TMenZhenJiuZhen_MenZhenRiZhi : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_MenZhenRiZhi(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_MenZhenRiZhi() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);
    // Rebuilds the preview from the list's current row.
    void XianShiRiZhiNeiRong();
    void GouZaoGuanLiCaiDan(QMenu* menu);

public slots:
    void Cao_MenZhenRiZhi_CunPan(const int& bingrenSN, const int& menzhenjilusn);

private slots:
    void on_pushButton_MenZhenRiZhi_XieRiZhi_clicked();
    void on_action_MenZhenRiZhi_ShuXieXiYiMenZhenRiZhi_triggered();
    void on_action_MenZhenRiZhi_ShuXieZhongYiMenZhenRiZhi_triggered();
    void on_pushButton_MenZhenRiZhi_GuanLi_clicked();
    void on_tableView_MenZhenRiZhiLieBiao_customContextMenuRequested(const QPoint& pos);
    void on_action_MenZhenRiZhi_XiuGaiMenZhenRiZhi_triggered();
    void on_action_MenZhenRiZhi_ShanChuMenZhenRiZhi_triggered();
    void on_action_MenZhenRiZhi_YiDangQianWeiMoBanShuXie_triggered();
    void on_action_MenZhenRiZhi_ShenQianRiZhi_triggered();
    void on_action_MenZhenRiZhi_CheXiaoShenQianMenZhenRiZhi_triggered();
    void on_action_MenZhenRiZhi_ShuaXinLieBiao_triggered();
    void on_action_MenZhenRiZhi_SheJiDaYinMuBan_triggered();
    void on_action_MenZhenRiZhi_DaYinRiZhi_triggered();
    void on_action_MenZhenRiZhi_TuiSongDaiBan_triggered();
    void on_action_AI_BingQingRuHe_triggered();
    void on_action_AI_KaoLuZhenDuan_triggered();
    void on_action_AI_ZhiLiaoFangAn_triggered();

private:
    // Asks the assistant about the current visit log.
    void xunWenAI(const QString& prompt);
    bool youBingRen() const;
    // Login record and open patient, else the no-patient error.
    bool jianChaBingRen();
    // The signed state read from the database now.
    bool yiShenQian(const int& logSN) const;
    // Runs the list's last statement again.
    void chongXinChaXun();
    // Selects the log's row (fetching all rows); the list takes the focus when found.
    void dingWeiRiZhi(const int& logSN);
    // Opens the visit-log writer on a log (-1: a new one).
    void daKaiShuXie(const int& logSN, const bool& zhongYi);

    Ui::TMenZhenJiuZhen_MenZhenRiZhi* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
    QString m_SQL;
    QString m_DangQianSQL; // the last statement set on the list; empty before the first load
    TJinCouMoXing* m_MoXing;
    bool m_HangBianHuaYiLianJie = false;
};
