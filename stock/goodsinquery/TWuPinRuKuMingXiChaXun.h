#pragma once

#include "GLO_ChuangKou.h"

#include <QSqlRecord>
#include <QString>

#include <functional>

class QMenu;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TWuPinRuKuMingXiChaXun;
}

// The goods-in ledger: the lines of the goods-in documents of a period,
// optionally of one item, category, goods-in type or supplier, exported and
// reached through the document menu, whose entries correct or revoke one line
// (right 10312, within the system rules' day limit; each change logged by the
// data module in the same transaction).
class TWuPinRuKuMingXiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinRuKuMingXiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinRuKuMingXiChaXun() override;

    // Collects the batch's codes again: given the row, the packs the batch
    // holds now (no more codes than that) and the codes not yet issued
    // (Base64 list), hands back the new list; 1 when confirmed. The
    // trace-code dialog installs it; without one the menu entry stays hidden.
    using ZhuiSuMaCaiJiQi = std::function<int(QWidget*, TDengLuHuiHua*, const QSqlRecord&, int, QString*)>;
    static void SheZhiZhuiSuMaCaiJiQi(const ZhuiSuMaCaiJiQi& collector);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_ChaXun_XuanZeGongHuoShang_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_RuKuDanGuanHu_clicked();
    void on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos);
    void on_action_1_triggered();
    void on_action_2_triggered();
    void on_action_3_triggered();
    void on_action_4_triggered();
    void on_action_5_triggered();
    void on_action_6_triggered();
    void on_action_7_triggered();
    void on_action_8_triggered();
    void on_action_9_triggered();
    void on_action_10_triggered();

private:
    enum class JiuCuoXiang { ShuLiang, PiHao, JiaGe, JinHuoRiQi, YouXiaoRiQi, ShengChanRiQi };

    void SheZhiChaXunLie();
    void GouJianGuanHuCaiDan(QMenu* menu);
    void tanChuCaiDan(const QPoint& at);
    // Right, type rule (revocation and quantity) and day limit; the row, or an
    // empty record after the refusal was shown.
    QSqlRecord tongYongMenJian(bool leiXingXianZhi);
    void jiuCuo(JiuCuoXiang xiang);
    // Shows the outcome of a write; on success queries again and selects the
    // line (when it is still listed).
    void jieGuo(bool ok, int mingXiJiLuSN);

    Ui::TWuPinRuKuMingXiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TWuPinRuKuMingXiChaXun* Glo_WuPinRuKuMingXiChaXun_ShiLi;
