#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>

class QMenu;
class TJinCouMoXing;
class TDengLuHuiHua;
class TYiZhuDaYinJiShouFei;

namespace Ui {
class TMenZhenJiuZhen_YiZhu;
}

// The order panel: the patient's orders, their actions and the
// embedded print-and-charge panel.
class TMenZhenJiuZhen_YiZhu : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_YiZhu(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_YiZhu() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);
    void GouZaoGuanLiCaiDan(QMenu* menu);
    // Shows the print-and-charge panel on the current order, or hides it.
    void XianShiDaYinJiShouFei(const bool& xianShi);
    TYiZhuDaYinJiShouFei* DaYinJiShouFeiMianBan() const;

public slots:
    void Cao_YiZhuBianGeng(const int& patientNumber, const int& orderNumber);

private slots:
    void YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_pushButton_YiZhu_KaiYiZhu_clicked();
    void on_action_YiZhu_XinKaiYiZhu_triggered();
    void on_action_YiZhu_XiuGaiYiZhu_triggered();
    void on_pushButton_YiZhu_GuanLiYiZhu_clicked();
    void on_tableView_YiZhuLieBiao_customContextMenuRequested(const QPoint& pos);
    void on_action_YiZhu_KeLongYiZhu_YuanJia_triggered();
    void on_action_YiZhu_KeLongYiZhu_XianJia_triggered();
    void on_action_YiZhu_ChaKanYiZhu_triggered();
    void on_action_YiZhu_ShuaXinLieBiao_triggered();
    void on_action_YiZhu_TuiSongDaiBan_triggered();
    void on_action_YiZhu_ShanChuYiZhu_triggered();
    void on_action_YiZhu_SouCangYanFang_triggered();
    void on_action_YiZhu_SouCangZhengDanYiZhu_triggered();
    void on_action_YiZhu_DaYinJiShouFei_triggered();
    void on_tableView_YiZhuLieBiao_doubleClicked(const QModelIndex& index);
    void on_action_AI_ZhongYaoPeiWuJinJi_triggered();
    void on_action_AI_YongYaoZhuYiShiXiang_triggered();
    void on_action_AI_BuLiangFanYing_triggered();

private:
    // Asks the assistant about the current order's prescription (parts: which of it).
    void xunWenAI(const QString& prompt, int parts);
    bool youBingRen() const;
    // Login record and open patient, else the no-patient error.
    bool jianChaBingRen();
    // The charged flag read from the database now.
    bool yiShouFei(const int& yiZhuSN) const;
    void keLong(const bool& yuanJia);
    // Selects the order's row (fetching all rows); the list takes the focus when found.
    void dingWeiYiZhu(const int& yiZhuSN);
    // Opens the order writer on an order (-1: a new one).
    void daKaiShuXie(const int& yiZhuSN, const bool& zhiDu);

    Ui::TMenZhenJiuZhen_YiZhu* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
    QString m_SQL_LieBiao;
    QString m_SQL_MingXi;
    TJinCouMoXing* m_MoXing_LieBiao;
    TJinCouMoXing* m_MoXing_MingXi;
    bool m_HangBianHuaYiLianJie = false;
    // Floats over the whole window (see XianShiDaYinJiShouFei); deleted with this panel.
    QPointer<TYiZhuDaYinJiShouFei> m_DaYinJiShouFei;
};
