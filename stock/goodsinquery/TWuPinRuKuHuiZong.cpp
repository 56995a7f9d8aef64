#include "TWuPinRuKuHuiZong.h"
#include "ui_TWuPinRuKuHuiZong.h"

#include "JinE.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "ShiBaiTiShi.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

TWuPinRuKuHuiZong* Glo_WuPinRuKuHuiZong_ShiLi = nullptr;

namespace {

// %1 the document conditions, %2 the category condition, %3 a line's amount:
// its share of its document's total, which an item's amount adds up.
const char* const kHuiZongMuBan =
    "SELECT C.LB_3MDLB, C.YPSFJY, C.SCDWDZ, TEMPLIB.MLSN, TEMPLIB.MC, TEMPLIB.GG, TEMPLIB.ZONGRUKUSHULIANG,"
    " TEMPLIB.DW, C.JX, TEMPLIB.RUKUJINE, TEMPLIB.JJ_MAX, TEMPLIB.JJ_MIN, C.YBLB FROM"
    " (SELECT L.MLSN, MAX(L.MC) AS MC, MAX(L.GG) AS GG, MAX(L.DW) AS DW, SUM(L.RUKUSHULIANG) AS ZONGRUKUSHULIANG,"
    " MAX(L.JJ) AS JJ_MAX, MIN(L.JJ) AS JJ_MIN, SUM(L.RUKUXIAOJI) AS RUKUJINE"
    " FROM (SELECT B.MLSN, B.MC, B.GG, B.DW, B.RUKUSHULIANG, B.JJ, %3 AS RUKUXIAOJI"
    " FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO"
    " WHERE %1 AND A.RUKUSHIJIAN >= :SQLDt1 AND A.RUKUSHIJIAN <= :SQLDt2) L GROUP BY L.MLSN) TEMPLIB"
    " LEFT JOIN G_3MMX C ON TEMPLIB.MLSN = C.MLSN %2";

} // namespace

TWuPinRuKuHuiZong::TWuPinRuKuHuiZong(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinRuKuHuiZong)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_MuBan(QLatin1String(kHuiZongMuBan))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    rukuchaxun::ChuShiHuaGuoLv(this);
    m_MoXing = new TJinCouMoXing(this);
}

TWuPinRuKuHuiZong::~TWuPinRuKuHuiZong()
{
    if (Glo_WuPinRuKuHuiZong_ShiLi == this)
        Glo_WuPinRuKuHuiZong_ShiLi = nullptr;
    delete ui;
}

void TWuPinRuKuHuiZong::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinRuKuHuiZong::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZePinMuGuoLv(this, m_DengLuHuiHua);
}

void TWuPinRuKuHuiZong::on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    rukuchaxun::LeiBieGaiBian(this, index);
}

void TWuPinRuKuHuiZong::on_pushButton_ChaXun_XuanZeGongHuoShang_clicked()
{
    rukuchaxun::XuanZeGongHuoShangGuoLv(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingGongHuoShang);
}

void TWuPinRuKuHuiZong::on_pushButton_ChaXun_ZhiXing_clicked()
{
    // Every filter is a bound value.
    QString conditions = QStringLiteral(" TRUE ");
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    conditions += rukuchaxun::DanJuTiaoJian(this, QStringLiteral("B.MLSN"), &values);
    QString category = rukuchaxun::LeiBieTiaoJian(this, QStringLiteral("C.LB_3MDLB"), &values);
    if (!category.isEmpty())
        category = QStringLiteral(" WHERE ") + category;
    const QString share = sql::goodsInLineShare(QStringLiteral("B"), QStringLiteral("%1.RUKUSHULIANG * %1.JJ"));
    const bool ok = TDuQu::DuRuMoXing(m_MoXing, m_MuBan.arg(conditions, category, share), values);
    SheZhiJieGuoLie();
    // A failed statement leaves the list empty and the total line says so,
    // no total of 0; the log keeps why.
    if (ok)
        XianShiHeJi();
    else
        ui->label_HuiZongJieGuo->setText(Glo_ChaXunShiBaiWenBen());
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_HuiZongJieGuo->selectRow(0);
        ui->tableView_HuiZongJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TWuPinRuKuHuiZong::SheZhiJieGuoLie()
{
    ui->tableView_HuiZongJieGuo->reset();
    ui->tableView_HuiZongJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_HuiZongJieGuo,
                        {{tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("基药"), 0, false, 1, {}},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("总入库量"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("入库金额"), 0, false, 3, QStringLiteral("%0.2f")},
                         {tr("最高进价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("最低进价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("医保"), 0, false, 0, {}}});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_HuiZongJieGuo,
                         {QStringLiteral("RUKUJINE"), QStringLiteral("JJ_MAX"), QStringLiteral("JJ_MIN")});
    ui->tableView_HuiZongJieGuo->resizeColumnsToContents();
}

void TWuPinRuKuHuiZong::XianShiHeJi()
{
    while (m_MoXing->canFetchMore())
        m_MoXing->fetchMore();
    const int rows = m_MoXing->rowCount();
    // The rows' amounts as the table shows them, added up in cents.
    const qint64 fen = Glo_LieHeJiFen(m_MoXing, m_MoXing->record().indexOf(QStringLiteral("RUKUJINE")));
    // The amounts received are at purchase price.
    if (!Glo_XianShiJinJia(m_DengLuHuiHua)) {
        ui->label_HuiZongJieGuo->setText(tr("共 %1 项").arg(rows));
        return;
    }
    ui->label_HuiZongJieGuo->setText(tr("共 %1 项 合计进价金额 %2 元").arg(rows).arg(jine::wenBen(fen)));
}

void TWuPinRuKuHuiZong::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_HuiZongJieGuo, this);
}
