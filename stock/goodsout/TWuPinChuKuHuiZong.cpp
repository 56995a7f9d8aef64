#include "TWuPinChuKuHuiZong.h"
#include "ui_TWuPinChuKuHuiZong.h"

#include "ChuKuChaXunGongYong.h"
#include "ChuKuJiaoZheng.h"
#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "ShiBaiTiShi.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QHash>
#include <QSqlRecord>

TWuPinChuKuHuiZong* Glo_WuPinChuKuHuiZong_ShiLi = nullptr;

namespace {

// %1 the document conditions (before grouping), %2 the catalogue conditions;
// %3 to %5 the lowest and highest price and the amount of an item's lines
// (a stock-taking loss is priced at its purchase price), over the lines L;
// %6 a line's amount: its share of its document's total.
const char* const kChuKuHuiZongMuBan =
    "SELECT C.LB_3MDLB, C.YPSFJY, C.SCDWDZ, TEMPLIB.MLSN, TEMPLIB.MC, TEMPLIB.GG, C.JX, TEMPLIB.DW,"
    " TEMPLIB.ZONGSHULIANG, TEMPLIB.MIN_SJ, TEMPLIB.MAX_SJ, TEMPLIB.CHUKUHEJIJINE, TEMPLIB.XIAOSHOULIRUN, C.YBLB"
    " FROM (SELECT L.MLSN, MAX(L.MC) AS MC, MAX(L.GG) AS GG, MAX(L.DW) AS DW, SUM(L.SL) AS ZONGSHULIANG,"
    " %3 AS MIN_SJ, %4 AS MAX_SJ, %5 AS CHUKUHEJIJINE, SUM((L.SJ - L.JJ) * L.SL) AS XIAOSHOULIRUN"
    " FROM (SELECT B.MLSN, B.MC, B.GG, B.DW, B.SL, B.SJ, B.JJ, A.CHUKUDANLEIXING, %6 AS XJ"
    " FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO"
    " WHERE TRUE %1 AND A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2) AS L GROUP BY L.MLSN) AS TEMPLIB"
    " LEFT JOIN G_3MMX C ON TEMPLIB.MLSN = C.MLSN WHERE TRUE %2";

} // namespace

TWuPinChuKuHuiZong::TWuPinChuKuHuiZong(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinChuKuHuiZong)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_MuBan(QLatin1String(kChuKuHuiZongMuBan))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    chukuchaxun::ChuShiHuaGuoLv(this);
    m_MoXing = new TFenTanMoXing(this);
}

TWuPinChuKuHuiZong::~TWuPinChuKuHuiZong()
{
    if (Glo_WuPinChuKuHuiZong_ShiLi == this)
        Glo_WuPinChuKuHuiZong_ShiLi = nullptr;
    delete ui;
}

void TWuPinChuKuHuiZong::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinChuKuHuiZong::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZePinMuGuoLv(this, m_DengLuHuiHua);
}

void TWuPinChuKuHuiZong::on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    rukuchaxun::LeiBieGaiBian(this, index);
}

void TWuPinChuKuHuiZong::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_HuiZongJieGuo, this);
}

void TWuPinChuKuHuiZong::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    const QString documents = chukuchaxun::DanJuTiaoJian(this, &values);
    const QString items = chukuchaxun::PinMuTiaoJian(this, QStringLiteral("C"), QStringLiteral("C"), &values);
    // The figures of an item with a line priced at purchase price are not
    // for an operator who may not see purchase prices.
    const QString type = QStringLiteral("L.CHUKUDANLEIXING");
    const auto figure = [this, &type, &values](const char* aggregate) {
        return Glo_ChuKuJiaHeJiLie(m_DengLuHuiHua, QLatin1String(aggregate), type, &values);
    };
    // An item's amount adds up its lines' shares of their documents' totals.
    const QString share = sql::goodsOutLineShare(QStringLiteral("B"), QStringLiteral("%1.SL * %1.SJ"));
    const QString sql = m_MuBan.arg(documents, items, figure("MIN(L.SJ)"), figure("MAX(L.SJ)"), figure("SUM(L.XJ)"),
                                    share);
    // A failed statement leaves the list empty, without a message (the log
    // keeps why); the totals line says so, no totals of 0.
    bool ok = TDuQu::DuRuMoXing(m_MoXing, sql, values);
    // Lines issued for a slip charged other than its lines' rounded sum count
    // what it charged.
    QList<chukujiaozheng::Hang> change;
    if (ok && !chukujiaozheng::DuQu(QStringLiteral("A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2")
                                        + documents,
                                    values, false, &change)) {
        // Without the change the amounts would show less than was charged.
        ok = false;
        m_MoXing->clear();
        Glo_TiShi_ShangCiShiBai(tr("读取出库单据失败。"), this);
    }
    // The sale gains what the slip charged beyond its lines; the cost does
    // not change, so the profit gains the same.
    const QHash<QString, qint64> byItem = chukujiaozheng::HeJi(change, true);
    const int item = m_MoXing->record().indexOf(QStringLiteral("MLSN"));
    m_MoXing->JiaFen(m_MoXing->record().indexOf(QStringLiteral("CHUKUHEJIJINE")), item, byItem);
    m_MoXing->JiaFen(m_MoXing->record().indexOf(QStringLiteral("XIAOSHOULIRUN")), item, byItem);
    SheZhiJieGuoBiaoGe();
    if (ok)
        XianShiHeJi();
    else
        ui->label_HuiZongJieGuo->setText(Glo_ChaXunShiBaiWenBen());
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_HuiZongJieGuo->selectRow(0);
        ui->tableView_HuiZongJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TWuPinChuKuHuiZong::SheZhiJieGuoBiaoGe()
{
    ui->tableView_HuiZongJieGuo->reset();
    ui->tableView_HuiZongJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_HuiZongJieGuo,
                        {{tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("基药"), 1),
                         Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")),
                         Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("单位")),
                         Glo_BiaoGeLie(tr("总出库量")), Glo_BiaoGeLie(tr("最低售价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("最高售价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("出库金额"), 3, QStringLiteral("%0.2f")),
                         Glo_BiaoGeLie(tr("预计利润"), 3, QStringLiteral("%0.2f")), Glo_BiaoGeLie(tr("医保"))});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_HuiZongJieGuo, {QStringLiteral("XIAOSHOULIRUN")});
    ui->tableView_HuiZongJieGuo->resizeColumnsToContents();
}

void TWuPinChuKuHuiZong::XianShiHeJi()
{
    while (m_MoXing->canFetchMore())
        m_MoXing->fetchMore();
    const int rows = m_MoXing->rowCount();
    // The rows' amounts as the table shows them, added up in cents.
    const QSqlRecord columns = m_MoXing->record();
    const qint64 amount = Glo_LieHeJiFen(m_MoXing, columns.indexOf(QStringLiteral("CHUKUHEJIJINE")));
    const qint64 profit = Glo_LieHeJiFen(m_MoXing, columns.indexOf(QStringLiteral("XIAOSHOULIRUN")));
    // The profit is sale less purchase price.
    if (!Glo_XianShiJinJia(m_DengLuHuiHua)) {
        QString text = tr("共 %1 项 合计售价金额 %2 元").arg(rows).arg(jine::wenBen(amount));
        // Items whose amount is not shown (a stock-taking loss among their
        // lines) are not in the total either, and the line says so.
        const int amountColumn = columns.indexOf(QStringLiteral("CHUKUHEJIJINE"));
        int hidden = 0;
        for (int r = 0; r < rows; ++r)
            hidden += m_MoXing->index(r, amountColumn).data().isNull() ? 1 : 0;
        if (hidden > 0)
            text += tr("(%1 项含实物盘亏补下账,金额不显示,未计入合计)").arg(hidden);
        ui->label_HuiZongJieGuo->setText(text);
        return;
    }
    ui->label_HuiZongJieGuo->setText(tr("共 %1 项 合计售价金额 %2 元,利润%3元")
                                         .arg(rows)
                                         .arg(jine::wenBen(amount), jine::wenBen(profit)));
}
