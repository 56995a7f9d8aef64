#pragma once

#include "GLO_ChuangKou.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TShouFeiDanJiLu.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class TBuMingBaoCun;
class TJinCouMoXing;
class QSqlRecord;
class TDengLuHuiHua;
class TMemTable;

namespace Ui {
class THuaJiaShouFei;
}

// The charging desk: prices one slip at a time, either catalogue items for a
// chosen patient, a typed name or nobody ("机动收费"), or the chargeable lines
// of one uncharged order ("医嘱收费"), and charges it in one transaction
// (prepaid deduction, order claim, batch stock-out, slip). A saved slip stays
// on screen, frozen, and can be printed.
//
// Money is exact: unit prices are kept in thousandths, line amounts and the
// slip total in cents, so the slip written equals what the desk showed.
class THuaJiaShouFei : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    THuaJiaShouFei(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~THuaJiaShouFei() override;

    // The order picker the order mode runs: (parent, login record, holder of
    // four values) -> 1 when an order was chosen; the holder then carries
    // YIZHUJILUSN, YIZHUZHESN, BINGRENSN and YIZHUSHIJIAN. While none is
    // installed the "医嘱收费" button stays hidden.
    using TYiZhuXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiYiZhuXuanZeQi(const TYiZhuXuanZeQi& picker);

    // 0 ad-hoc, 1 order.
    int ShouFeiMoShi = 0;
    // The slip saved from this window, or held while whether its save was
    // stored is not known; below 1 while the slip is not saved.
    int ShouFeiDanJuHao = -1;

    // Recomputes the amount fields from the lines; the slip total in yuan.
    double JiSuanZongJinE();
    void XianShiHuiYuanXinXi(const int& bingRenSN);
    void TongBuMoShiAnNiu();
    // Loads an uncharged order as the slip (the order mode after its picker);
    // false when it has nothing to charge (the slip is left as it was).
    bool ZaiRuYiZhu(const int& yiZhuSN);
    // The charge-slip save (also the save button).
    void CunPan();

    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const { return m_JianSuoMianBan; }
    T3MLZhiNengJianSuoMianBan* ChuangJianJianSuoMianBan();
    void TianJiaJianSuoXiangMu();
    // The slip's lines as they stand (for tests and the scan exchange).
    TMemTable* MingXiBiao() const { return m_MingXiBiao; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Charges the pending slip; true once it is stored.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_XuanZeRenYuan_clicked();
    void on_radioButton_JiDongShouFei_clicked();
    void on_radioButton_YiZhuShouFei_clicked();
    void on_lineEdit_JinE_GeRenYingFu_textEdited(const QString& text);
    void on_pushButton_XuanZeZhenDuan_clicked();
    void on_tableView_ShouFeiMingXiLieBiao_customContextMenuRequested(const QPoint& pos);
    void on_pushButton_DaYin_clicked();
    void on_action_DaYin_GeShiMuBanDaYin_triggered();
    void on_action_DaYin_SheJiDaYinMuBan_triggered();
    void on_action_DaYin_TaoDa_triggered();
    void on_action_DaYin_SheZhiTaoDa_triggered();
    void on_pushButton_CunPan_clicked();
    void on_lineEdit_3MLJianSuo_textEdited(const QString& text);
    void on_pushButton_SaoMiao_clicked();
    void on_pushButton_JiDongShouFei_TiChuXiangMu_clicked();
    void on_action_JiDongShouFei_TiChuXiangMu_triggered();
    void on_action_JiDongShouFei_TiaoZhengShuLiang_triggered();
    void on_action_DanGeXiangMu_TiaoZhengShouFeiBiLi_triggered();
    void on_action_DanGeXiangMu_HuiFuYuanJia_triggered();
    void on_action_DanGeXiangMu_ShuRuZhiXingJia_triggered();
    void on_action_SuoYouXiangMu_TiaoZhengBiLi_triggered();
    void on_action_SuoYouXiangMu_HuiFuYuanJi_triggered();
    void on_action_SuoYouXiangMu_ShuRuYouHuiHouZongJinE_triggered();
    void on_action_ZhiXingHuiYuanJia_triggered();

private:
    // Stored: printable, never saved again.
    bool yiCunPan() const;
    // Stored, or held while its save's outcome is not known: its lines stay.
    bool dongJie() const { return ShouFeiDanJuHao > 0; }
    // Why a held slip cannot change or print.
    QString buMingJuJue() const;
    // A held slip found stored: shown as after its save.
    void buMingYiBaoCun();
    // Before the slip on screen is dropped for another: true when it is
    // stored or empty, else once the operator agreed (weiCunPan: the question
    // for a slip not saved; one held asks its own).
    bool fangQiDanJu(const QString& weiCunPan);
    void shuaXinMingXi();
    // The patient's prepaid balance beside the payment method; empty without an account.
    void xianShiYuFuFeiYuE(int bingRenSN);
    // Empties the slip and starts a new one (lines, number, amounts).
    void qingKongDanJu();
    void qingKongBingRen();
    QSqlRecord dangQianHang() const;
    int hangShu();
    // One line into MEM_TB; false when the insert failed.
    bool charuMingXi(const QVariantMap& values);
    // Sets the executed price of the lines the condition selects (special-price
    // lines never) to newPrice(list price), both in thousandths, with their
    // amounts; then reloads and recomputes.
    void gaiZhiXingJia(const QString& where, const QVariantList& values,
                       const std::function<qint64(qint64)>& newPrice);
    // Asks for a percentage for one line (name) or all (empty name) and
    // applies it; a refusal names the item.
    void tiaoZhengBiLi(const QString& name, const QString& where, const QVariantList& values);
    // The stock step of the save; the goods-out document, 0 for none, -1
    // when a line could not be issued (reasons written to the lines, the
    // refusal's headline in *juJue).
    int ShouFeiChuKu(const QString& chuKuLeiXing, QString* juJue = nullptr);

    Ui::THuaJiaShouFei* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TMemTable* m_MingXiBiao = nullptr;
    QString m_MingXiChaXun;
    TJinCouMoXing* m_MingXiMoXing = nullptr;
    QPointer<T3MLZhiNengJianSuoMianBan> m_JianSuoMianBan;
    // The order's chargeable lines as they were priced when it was loaded
    // (item, whole quantity, list and executed price): the charge claims the
    // order only while it still has exactly these.
    QList<TShouFeiDanMingXiJiLu> m_YiZhuJiJia;
    // The save whose commit lost its answer, until it is found out.
    TBuMingBaoCun* m_BuMing = nullptr;
};

// The one open desk, kept by the main window's action; cleared when it goes.
extern THuaJiaShouFei* Glo_HuaJiaShouFei_ShiLi;
