#pragma once

#include "GLO_ChuangKou.h"
#include "ShouFeiCheXiao.h"
#include "TBingRenDangAn.h"
#include "TShouFeiDanJiLu.h"

#include <QList>
#include <QString>
#include <QStringList>

class TBuMingBaoCun;
class TDengLuHuiHua;

namespace Ui {
class TYiZhuDaYinJiShouFei;
}

// The order's print-and-charge panel: the order window and the visit
// window's order panel each float one beside an order. It prints the order's
// prescription, decoction card and charge receipt, opens their template
// designers, charges the order in one click (with or without issuing its
// stock), revokes that charge and issues the stock of a charge made without it.
// Every action reads the order afresh; the panel keeps only which order it is,
// and a write of it whose commit lost its answer until that is found out. An
// order it could not read offers nothing until it is read (again once
// connected, or when it is set again).
class TYiZhuDaYinJiShouFei : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TYiZhuDaYinJiShouFei(QWidget* parent = nullptr);
    ~TYiZhuDaYinJiShouFei() override;

    // The order to show and act on (-1: none); fills the three labels, or,
    // not read, offers nothing of it.
    void SheZhiYiZhu(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN);
    int YiZhuJiLuSN() const { return m_YiZhuJiLuSN; }

    // An order's chargeable lines priced for a one-click charge: one line per
    // item (self-supplied lines left out), whole quantities, unit prices in
    // thousandths; the totals in cents, each line rounded to the cent.
    struct TJiJia
    {
        QList<TShouFeiDanMingXiJiLu> MingXi;
        QStringList LeiBie; // stock category of each line
        qint64 LieBiaoFen = 0; // L
        qint64 ZhiXingFen = 0; // T
        QString ZhenDuan;
        QString ICD;
        int YiShengSN = -1;
        int KeShiSN = -1;
    };
    // Reads the order's head and lines; throws the read's failure text.
    static TJiJia DuQuJiJia(const int& yiZhuJiLuSN);

    // The order exists, is not charged and is not parked as a to-do (the
    // charge's early check; the claim decides). Throws a failed read's text.
    bool KeYiShouFei() const;
    // The one-click charge with its checks and questions.
    void YiJianShouFei(const bool& tongBuChuKu);
    // The charge transaction of a priced order: deduction, claim (only while
    // the order still has exactly the priced lines), stock-out, slip. The slip
    // number, or -1 with the reason in `cuoWu`.
    int ShouFei(const TJiJia& jiJia, const QString& fuKuanFangShi, const qint64& shiFuFen, const bool& tongBuChuKu,
                QString* cuoWu);

    void AnFenLeiDaYinChuFang(const int& yiZhuJiLuSN, const int& fanWei);

private slots:
    void on_pushButton_YiZhu_GuanLiYiZhu_GuanBiMianBan_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_SheJiChuFang_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_SheJiJianYaoKa_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_DaYinZhiLiaoDan_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_DaYinJianChaJianYanDan_clicked();
    void on_pushButton_YiZhu_DanJuBuChuKu_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu_clicked();
    void on_pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu_clicked();
    void on_action_ChuFangDaYin_DanYao_ZuYao_CaoYao_ZhenLiao_triggered();
    void on_action_ChuFangDaYin_DanYao_ZuYao_triggered();
    void on_action_ChuFangDaYin_ZhenLiao_triggered();
    void on_action_ChuFangDaYin_CaoYao_triggered();
    void on_action_ChuFangDaYin_DanYao_ZuYao_CaoYao_triggered();

private:
    // Login record and an order: what every order action needs.
    bool youYiZhu() const;
    // Before a write of the order: a write of it held while its outcome is
    // not known is looked up first. False when this one may not go on (still
    // not known, said why; or found stored, shown).
    bool keYiXieRu();
    // The held write, when found stored: said with its slip, the owners
    // read the order again.
    void buMingYiBaoCun();
    // The write the hold just took (TBuMingBaoCun::JieGuoBuMing): which, and its slip.
    void jiZhuChiYou(ShouFei_XieRu xieRu, int danHao);
    // Before a write: connected, a lost connection made again; else the failure shown.
    bool lianJie();
    // The order is parked as a to-do: the refusal is shown.
    bool yiTuiSongDaiBan();
    // The slip the order was charged with; -1 when it is not charged.
    int shouFeiDanHao();
    // The stock step of the charge: the goods-out document, 0 when nothing is
    // a stock item, -1 with the failed lines in queHuo and the refusal's
    // headline in *juJue.
    int YiZhuShouFeiChuKu(const TJiJia& jiJia, const QList<int>& hangHao, QString& queHuo,
                          QString* juJue = nullptr);
    void daYinKuang(const QString& fenLei, const int& danHao, const QVariant& fuJia);
    void sheJi(const QString& fenLei);
    template <class TChuangKou>
    void daKaiDanJu();
    void tongZhi();

    Ui::TYiZhuDaYinJiShouFei* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRenDangAn;
    int m_YiZhuJiLuSN = -1;
    // The order could not be read: nothing of it is offered, and it is read
    // again once a connection is made (TFireBirdDataModule::YiLianJie).
    bool m_WeiDuQu = false;
    // The slip number the last charge drew.
    int m_ZuiHouDanHao = -1;
    // A write of the panel whose commit lost its answer, until found out:
    // which, of which order and slip.
    TBuMingBaoCun* m_BuMing = nullptr;
    struct ChiYou
    {
        ShouFei_XieRu XieRu = ShouFei_XieRu::ShouFei;
        int YiZhuJiLuSN = -1;
        int BingRenSN = -1;
        int DanHao = -1;
    } m_ChiYou;
};
