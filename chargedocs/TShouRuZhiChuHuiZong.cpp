#include "TShouRuZhiChuHuiZong.h"
#include "ui_TShouRuZhiChuHuiZong.h"

#include "ChaXunGongJu.h"
#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"

#include <QApplication>

using namespace shoufeidan;

TShouRuZhiChuHuiZong* Glo_ShouRuZhiChuHuiZong_ShiLi = nullptr;

namespace {
const char* const szMoBan = "_kwz_dynamicproperty1";
}

TShouRuZhiChuHuiZong::TShouRuZhiChuHuiZong(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TShouRuZhiChuHuiZong)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    JinTian(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    // The formula wraps between its terms only, never inside one ("收|入").
    ui->label_MaoLiRun->setProperty(szMoBan, Glo_BuChaiCi(ui->label_MaoLiRun->text()));
    ui->label_MaoLiRun->setText(ui->label_MaoLiRun->property(szMoBan).toString().arg(jine::wenBen(0)));

    const QVariantMap prepaidNot{{QStringLiteral(":SQLFUKUAN_A2"), RivaZedIre::FuKuanA2_YuFuFeiDiKou}};
    auto add = [this](const QString& sql, const QVariantMap& values, const QString& amount, const QString& first,
                      const QString& caption, QTableView* view, QLabel* total) {
        // The ledger's item names are typed text; the other groups are stored words.
        const bool word = !sql.contains(QLatin1String("MINGCHENG"));
        m_XiangMu << XiangMu{sql, values, amount, first, word, caption, new TJinCouMoXing(this), view, total};
    };
    add(QStringLiteral("SELECT A.FUKUAN_A2, SUM(A.XJ_A2K3_INIT) AS CHUSHIJINE FROM G_AE23_A1 A WHERE "
                       "A.SHOUFEISHIJIAN >= :SQLDt1 AND A.SHOUFEISHIJIAN <= :SQLDt2 AND A.FUKUAN_A2 <> :SQLFUKUAN_A2 "
                       "GROUP BY A.FUKUAN_A2"),
        prepaidNot, QStringLiteral("CHUSHIJINE"), tr("个人付款方式"), tr("缴费金额"), ui->tableView_MenZhenShouFei,
        ui->label_MenZhenShouFei);
    add(QStringLiteral("SELECT A.JIAOFEIFANGSHI, SUM(A.JINE_K1) AS JINE FROM G_AE22_A2 A WHERE (NOT A.ZUOFEIBIAOZHI) "
                       "AND A.JIAOFEISHIJIAN >= :SQLDt1 AND A.JIAOFEISHIJIAN <= :SQLDt2 GROUP BY A.JIAOFEIFANGSHI"),
        {}, QStringLiteral("JINE"), tr("个人付款方式"), tr("预付金额"), ui->tableView_YuFuFei, ui->label_YuFuFei);
    add(QStringLiteral("SELECT M.FUKUAN_A2, SUM(M.A2K3) AS JINE FROM G_AE23_GR_HK M WHERE M.HUIKUANSHIJIAN >= "
                       ":SQLDt1 AND M.HUIKUANSHIJIAN <= :SQLDt2 AND M.FUKUAN_A2 <> :SQLFUKUAN_A2 GROUP BY M.FUKUAN_A2"),
        prepaidNot, QStringLiteral("JINE"), tr("个人付款方式"), tr("回款金额"), ui->tableView_QianFeiHuiKuan,
        ui->label_QianFeiHuiKuan);
    const QString ledger = QStringLiteral("SELECT A.MINGCHENG, SUM(A.JINE) AS JINE FROM %1 A WHERE A.YOUXIAOBIAOZHI "
                                          "AND A.CAIWUSHIJIAN >= :SQLDt1 AND A.CAIWUSHIJIAN <= :SQLDt2 GROUP BY "
                                          "A.MINGCHENG");
    add(ledger.arg(QStringLiteral("G_AE30")), {}, QStringLiteral("JINE"), tr("收入流水名称"), tr("登账金额"),
        ui->tableView_ShouRuLiuShui, ui->label_ShouRuLiuShui);
    add(ledger.arg(QStringLiteral("G_AE31")), {}, QStringLiteral("JINE"), tr("支出流水名称"), tr("登账金额"),
        ui->tableView_ZhiChuLiuShui, ui->label_ZhiChuLiuShui);
    // The cost of what was sold and of what was bought add up their documents'
    // lines' shares of each document's total, as the goods-out and goods-in
    // lists and summaries show them (docs/money.md).
    add(QStringLiteral("SELECT L.CHUKUDANLEIXING, SUM(L.CB) AS XIAOSHOUCHENGBEN FROM (SELECT A.CHUKUDANLEIXING, %1 AS "
                       "CB FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO WHERE "
                       "A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2 AND (A.CHUKUDANLEIXING = "
                       ":SQLCHUKUDANLEIXING1 OR A.CHUKUDANLEIXING = :SQLCHUKUDANLEIXING2)) AS L GROUP BY "
                       "L.CHUKUDANLEIXING")
            .arg(sql::goodsOutLineShare(QStringLiteral("B"), QStringLiteral("%1.SL * %1.JJ"))),
        {{QStringLiteral(":SQLCHUKUDANLEIXING1"), RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou},
         {QStringLiteral(":SQLCHUKUDANLEIXING2"), RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu}},
        QStringLiteral("XIAOSHOUCHENGBEN"), tr("药材出库类型"), tr("售药成本"), ui->tableView_ChuKuChengBen,
        ui->label_ChuKuChengBen);
    add(QStringLiteral("SELECT L.RUKUDANLEIXING, SUM(L.JE) AS RUKUJINE FROM (SELECT A.RUKUDANLEIXING, %1 AS JE FROM "
                       "G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE A.RUKUSHIJIAN >= "
                       ":SQLDt1 AND A.RUKUSHIJIAN <= :SQLDt2 AND A.RUKUDANLEIXING = :SQLRUKUDANLEIXING) AS L GROUP BY "
                       "L.RUKUDANLEIXING")
            .arg(sql::goodsInLineShare(QStringLiteral("B"), QStringLiteral("%1.RUKUSHULIANG * %1.JJ"))),
        {{QStringLiteral(":SQLRUKUDANLEIXING"), RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu}}, QStringLiteral("RUKUJINE"),
        tr("入库类型"), tr("进价金额"), ui->tableView_RuKuHuiZong, ui->label_RuKuHuiZong);
    for (const XiangMu& x : m_XiangMu)
        x.total->setText(jine::wenBen(0));
    // The cost of what was sold and of what was bought, and the profit
    // after the cost, are purchase figures.
    Glo_YinCangJinJiaKongJian(m_DengLuHuiHua,
                              {ui->label_Fig_106, ui->label_ChuKuChengBen, ui->tableView_ChuKuChengBen, ui->label_Fig_109,
                               ui->label_RuKuHuiZong, ui->tableView_RuKuHuiZong, ui->label_MaoLiRun});
}

TShouRuZhiChuHuiZong::~TShouRuZhiChuHuiZong()
{
    if (Glo_ShouRuZhiChuHuiZong_ShiLi == this)
        Glo_ShouRuZhiChuHuiZong_ShiLi = nullptr;
    delete ui;
}

void TShouRuZhiChuHuiZong::on_pushButton_ChaXun_ZhiXing_clicked()
{
    const QVariantMap period{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                             {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<qint64> totals;
    // A figure that could not be read is no 0: it says so, and so does the
    // profit it enters.
    QList<bool> read;
    for (const XiangMu& x : m_XiangMu) {
        QVariantMap values = period;
        values.insert(x.values);
        read << TDuQu::DuRuMoXing(x.model, x.sql, values);
        totals << HeJiFen(x.model, x.amountColumn);
        x.total->setText(read.last() ? jine::wenBen(totals.last()) : Glo_ChaXunShiBaiWenBen());
    }
    // Charges, deposits and repayments less the cost of what was sold; the
    // ledger and the purchases are shown beside it.
    const qint64 profit = totals[0] + totals[1] + totals[2] - totals[5];
    const bool profitRead = read[0] && read[1] && read[2] && read[5];
    ui->label_MaoLiRun->setText(ui->label_MaoLiRun->property(szMoBan).toString().arg(
        profitRead ? jine::wenBen(profit) : Glo_ChaXunShiBaiWenBen()));
    QApplication::restoreOverrideCursor();
    for (const XiangMu& x : m_XiangMu) {
        XianShi(x.view, x.model,
                {Glo_BiaoGeLie(x.firstCaption, x.firstIsWord ? TBiaoGeLieDaiLi::CiHui : TBiaoGeLieDaiLi::PuTong),
                 Glo_BiaoGeLie(x.amountCaption, 3, QStringLiteral("%0.2f"))});
    }
    if (read.contains(false))
        Glo_TiShi_ChaXunShiBai(this);
}

void TShouRuZhiChuHuiZong::on_pushButton_TuiChu_clicked()
{
    close();
}
