#include "TShouFeiDanJuChaXun.h"
#include "ui_TShouFeiDanJuChaXun.h"

#include "ChaXunGongJu.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "ShouFeiCheXiao.h"
#include "SqlWenBen.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TBuMingBaoCun.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TKeShiXuanZeDlg.h"
#include "TShuJuDaoChu.h"
#include "TShuJuKeShiHua.h"
#include "TShuRu.h"

#include <QMainWindow>
#include <QHash>
#include <QMenu>
#include <QSqlRecord>

#include <functional>
#include <memory>

using namespace shoufeidan;

TShouFeiDanJuChaXun* Glo_ShouFeiDanJuChaXun_ShiLi = nullptr;

namespace {

const QString sfdShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
const QString sfdJinE = QStringLiteral("%.2f");
const QString sfdDanJia = QStringLiteral("%.3f");

// The other payer's methods in the order they are offered.
QStringList sfdSanFang()
{
    return {RivaZedIre::FuKuanA1_WuDiSanFangZhiFu,           RivaZedIre::FuKuanA1_ChengZhenZhiGongJiBenYiLiaoBaoXian,
            RivaZedIre::FuKuanA1_ChengXiangJuMinJiBenYiLiaoBaoXian, RivaZedIre::FuKuanA1_YiLiaoJiuZhu,
            RivaZedIre::FuKuanA1_ShangYeBaoXian,             RivaZedIre::FuKuanA1_QiTaDiSanFangZhiFu};
}

// The period of a tab, bound as :SQLDt1 and :SQLDt2.
QVariantMap sfdQiJian(const QDateEdit* from, const QDateEdit* to)
{
    return {{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(from->date())}, {QStringLiteral(":SQLDt2"), Glo_RiJieShu(to->date())}};
}

// Appends " AND column = :name" with its value when the value is set.
void sfdTiaoJian(QString& sql, QVariantMap& values, const QString& column, const QString& name, const QVariant& value)
{
    sql += QStringLiteral(" AND %1 = %2 ").arg(column, name);
    values.insert(name, value);
}

// The basic-drug condition of a "(全部)"/"是"/"否" box.
QString sfdJiYao(const QComboBox* box)
{
    const QString word = XuanZhongCiHui(box);
    if (word == RivaZedIre::XuanZe_Shi)
        return QStringLiteral(" AND B.YPSFJY ");
    if (word == RivaZedIre::XuanZe_Fou)
        return QStringLiteral(" AND ( NOT B.YPSFJY ) ");
    return QStringLiteral(" ");
}

// The cashier and doctor conditions of a tab, bound.
void sfdCaoZuoYuan(QString& sql, QVariantMap& values, const QComboBox* cashier, const QComboBox* doctor)
{
    if (XuanZhongCaoZuoYuan(cashier) > 0)
        sfdTiaoJian(sql, values, QStringLiteral("A.SHOUFEIYUANSN"), QStringLiteral(":SQLSHOUFEIYUANSN"),
                    XuanZhongCaoZuoYuan(cashier));
    if (XuanZhongCaoZuoYuan(doctor) > 0)
        sfdTiaoJian(sql, values, QStringLiteral("A.YISHENGSN"), QStringLiteral(":SQLYISHENGSN"),
                    XuanZhongCaoZuoYuan(doctor));
}

// The lines of every slip a tab reads whose head differs from its lines'
// rounded sums (%3: the tab's conditions on the slip, and that one), each
// counted (XUAN) when it meets the tab's conditions on the line (%1) under the
// key the tab sums by (%2).
const char* const sfdJiaoZhengHang =
    "SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN, B.SL, B.DJ_K1, B.DJ_K2, COALESCE(A.XJ_A1K2, 0) + "
    "COALESCE(A.XJ_A2K2, 0) AS ZJE, COALESCE(A.XJ_A1K1, 0) + COALESCE(A.XJ_A2K1, 0) AS ZJE_K1, CASE WHEN %1 THEN 1 "
    "ELSE 0 END AS XUAN, %2 AS JIAN FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = "
    "B.SHOUFEIDANJUHAO LEFT JOIN G_3MMX C ON B.MLSN = C.MLSN LEFT JOIN G_3MLB D ON C.LBSN = D.LBSN WHERE "
    "A.SHOUFEISHIJIAN >= :SQLDt1 AND A.SHOUFEISHIJIAN <= :SQLDt2 %3";

// The statement's shares (sql::chargeLineShare) add up to each slip's lines'
// rounded sum; a slip charged otherwise gives the difference to its largest
// line, as the receipt prints it. Mends the rows of such slips' lines in the
// model's amount column (and, for lines, the discount column: the list
// share's change less the amount's), row by row by the row's key, so the rows
// add up to what was charged. Slips charged as their lines add up change
// nothing and are read once, in the check. The list is emptied when the
// lines cannot be read: false.
bool sfdJiaoZheng(TFenTanMoXing* model, const QString& slipConditions, const QString& lineConditions,
                  const QString& key, const QVariantMap& values, const std::function<QString(int)>& rowKey,
                  const QString& amountColumn, const QString& discountColumn = QString())
{
    if (model->columnCount() == 0)
        return true;
    const int amount = model->record().indexOf(amountColumn);
    const int discount = discountColumn.isEmpty() ? -1 : model->record().indexOf(discountColumn);
    // What the statement read, not the mends of the list before.
    model->TiHuan(amount, {});
    if (discount >= 0)
        model->TiHuan(discount, {});
    QHash<QString, ShouFeiHangFen> change;
    const QString sql = QString::fromLatin1(sfdJiaoZhengHang)
                            .arg(lineConditions, key,
                                 slipConditions + QStringLiteral(" AND ") + QLatin1String(ShouFeiDanYouChaE));
    if (!ShouFeiDanJiaoZheng(sql, values, &change)) {
        model->clear();
        return false;
    }
    if (change.isEmpty())
        return true;
    while (model->canFetchMore())
        model->fetchMore();
    const int amountScale = Glo_LieXiaoShuWei(model, amount);
    const int discountScale = discount >= 0 ? Glo_LieXiaoShuWei(model, discount) : 0;
    QList<QVariant> amounts, discounts;
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto it = change.constFind(rowKey(row));
        const QVariant shown = model->index(row, amount).data();
        amounts << (it == change.cend() || shown.isNull()
                        ? shown
                        : QVariant(jine::yuan(jine::fen(shown, amountScale) + it->fen)));
        if (discount < 0)
            continue;
        // A line without a list price has no discount.
        const QVariant off = model->index(row, discount).data();
        discounts << (it == change.cend() || off.isNull()
                          ? off
                          : QVariant(jine::yuan(jine::fen(off, discountScale) + it->lieBiaoFen - it->fen)));
    }
    model->TiHuan(amount, amounts);
    if (discount >= 0)
        model->TiHuan(discount, discounts);
    return true;
}

// A row's value of a column as text.
QString sfdZhi(const TJinCouMoXing* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

} // namespace

TShouFeiDanJuChaXun::TShouFeiDanJuChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TShouFeiDanJuChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("收费单据查询"));
    ui->tabWidget->setTabText(1, tr("收费项目明细查询"));
    ui->tabWidget->setTabText(2, tr("收费项目汇总统计"));
    ui->tabWidget->setTabText(3, tr("收费大类别汇总"));
    ui->tabWidget->setTabText(4, tr("收费小类别汇总"));
    ChuShiHuaKongJian();
    // Found stored: the list read again without the revoked slip (or with
    // the slip issued), and said with its number.
    m_BuMing = new TBuMingBaoCun(this);
    connect(m_BuMing, &TBuMingBaoCun::YiBaoCun, this, [this] {
        on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
        if (m_BuMing->ZiJiChaMing())
            Glo_TiShi_XinXi(ShouFei_YiBaoCunWenBen(m_ChiYouCheXiao ? ShouFei_XieRu::CheXiao : ShouFei_XieRu::BuChuKu,
                                               m_ChiYouDanHao),
                        this);
    });

    const QString slipJoins = QStringLiteral(
        " FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO ");
    const QString period = QStringLiteral(" WHERE A.SHOUFEISHIJIAN >= :SQLDt1 AND A.SHOUFEISHIJIAN <= :SQLDt2 ");
    JiChuSQL_ShouFeiDanChaXun = QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, "
        "(A.XJ_A1K1-A.XJ_A1K2+A.XJ_A2K1-A.XJ_A2K2) AS YHJE, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE, A.FUKUAN_A1, A.XJ_A1K2, "
        "A.FUKUAN_A2, A.XJ_A2K2, A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS GeRenQianFeiJinE, A.SHOUFEIFANGSHI, "
        "A.YAOPINCAILIAOCHUKU, B.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME, C.USERNAME AS SHOUFEIYUANMINGCHENG, "
        "A.MENZHENZHENDUAN, A.ICDBIANMA FROM G_AE23_A1 A LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN "
        "LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN=C.USERSN LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN")
        + period;
    // A line's amount is its share of its slip's total in line order, its
    // discount its share of the list total less that (sql::chargeLineShare);
    // items and categories add up their lines' shares. A slip charged other
    // than its lines' rounded sum is mended beside the statement (sfdJiaoZheng).
    const QString share = sql::chargeLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K2 * %1.SL"));
    const QString discount = sql::chargeLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K1 * %1.SL"),
                                                  QStringLiteral("%1.DJ_K2 * %1.SL"));
    JiChuSQL_MingXiXiangMuChaXun =
        QStringLiteral("SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, F.LB_3MDLB, B.MLSN, B.MC, "
                       "B.GG, B.DW, B.SL, B.DJ_K2, ")
        + share + QStringLiteral(" AS XJJE, ") + discount
        + QStringLiteral(" AS YHJE, A.SHOUFEIFANGSHI, A.FUKUAN_A2, C.USERNAME AS YISHENGMINGCHENG, E.DEPTNAME, "
                         "D.USERNAME AS SHOUFEIYUANMINGCHENG, A.YAOPINCAILIAOCHUKU, A.FUKUAN_A1, B.MINGXIJILUSN")
        + slipJoins
        + QStringLiteral("LEFT JOIN G_AE01_A1 C ON A.YISHENGSN=C.USERSN LEFT JOIN G_AE01_A1 D ON "
                         "A.SHOUFEIYUANSN=D.USERSN LEFT JOIN G_AE02_A1 E ON A.KESHISN=E.DEPTSN LEFT JOIN G_3MMX F "
                         "ON B.MLSN = F.MLSN")
        + period;
    JiChuSQL_XiangMuHuiZongTongJi =
        QStringLiteral("SELECT MAX(C.LB_3MDLB) AS LB_3MDLB, B.MLSN, MAX(B.MC) AS MC, MAX(B.GG) AS GG, MAX(B.DW) AS DW, "
                       "COUNT(*) AS KDCS, AVG(B.DJ_K2) AS PJSJ, SUM(B.SL) AS SL, SUM(")
        + share + QStringLiteral(") AS HJJE")
        + slipJoins + QStringLiteral("LEFT JOIN G_3MMX C ON B.MLSN = C.MLSN") + period
        + QStringLiteral(" %1 %2 %3 %4 GROUP BY B.MLSN");
    // The major categories add up their lines' shares beside one read of the
    // period's slips and lines (ShouFeiDanFenEHeJi): the receipt's shares, its
    // correction included, with no statement per line. The lines are read by
    // item and the items' categories apart: a catalogue look-up per line cost
    // the read most of its time. These are the slips' conditions: the period
    // and, as %1, the tab's filters.
    JiChuSQL_DaLeiBie = period.mid(period.indexOf(QLatin1String("A."))) + QStringLiteral(" %1 ");
    JiChuSQL_XiaoLeiBie = QStringLiteral("SELECT MAX(D.LBMC) AS LBMC, SUM(") + share
                          + QStringLiteral(") AS HJJE, D.LBSN") + slipJoins
                          + QStringLiteral("INNER JOIN G_3MMX C ON B.MLSN = C.MLSN LEFT JOIN G_3MLB D ON C.LBSN = "
                                           "D.LBSN")
                          + period + QStringLiteral(" %1 %2 GROUP BY D.LBSN");
    MoXing_ShouFeiDanChaXun = new TJinCouMoXing(this);
    MoXing_MingXiXiangMuChaXun = new TFenTanMoXing(this);
    MoXing_XiangMuHuiZongTongJi = new TFenTanMoXing(this);
    MoXing_DaLeiBie = new TFenTanMoXing(this);
    MoXing_XiaoLeiBie = new TFenTanMoXing(this);
}

TShouFeiDanJuChaXun::~TShouFeiDanJuChaXun()
{
    if (Glo_ShouFeiDanJuChaXun_ShiLi == this)
        Glo_ShouFeiDanJuChaXun_ShiLi = nullptr;
    delete ui;
}

void TShouFeiDanJuChaXun::ChuShiHuaKongJian()
{
    const QList<QPair<QDateEdit*, QDateEdit*>> pairs{
        {ui->dateEdit_Dt1_ShouFeiDanChaXun, ui->dateEdit_Dt2_ShouFeiDanChaXun},
        {ui->dateEdit_Dt1_MingXiXiangMuChaXun, ui->dateEdit_Dt2_MingXiXiangMuChaXun},
        {ui->dateEdit_Dt1_XiangMuHuiZong, ui->dateEdit_Dt2_XiangMuHuiZong},
        {ui->dateEdit_Dt1_DaLeiBie, ui->dateEdit_Dt2_DaLeiBie},
        {ui->dateEdit_Dt1_XiaoLeiBie, ui->dateEdit_Dt2_XiaoLeiBie}};
    for (const auto& pair : pairs)
        JinTian(pair.first, pair.second, this);
    const QList<QPair<QLineEdit*, QPushButton*>> pickers{
        {ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun, ui->pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun},
        {ui->lineEdit_JiaoFeiRen_MingXiXiangMuChaXun, ui->pushButton_ChaXun_XuanZeRenYuan_MingXiXiangMuChaXun},
        {ui->lineEdit_ZhiDingPinMu_MingXiXiangMuChaXun, ui->pushButton_ChaXun_XuanZePinMu_MingXiXiangMuChaXu},
        {ui->lineEdit_ZhiDingPinMu_XiangMuHuiZong, ui->pushButton_ChaXun_XuanZePinMu_XiangMuHuiZong}};
    for (const auto& picker : pickers) {
        QuanBu(picker.first);
        Glo_FuJiaShuRuKuangAnNiu(picker.first, picker.second);
        Glo_WenBenKuang(picker.first, QStringLiteral("欧阳某某某某某"));
    }
    for (QComboBox* box : {ui->comboBox_ShiFouJiYao_MingXiXiangMuChaXun, ui->comboBox_ShiFouJiYao_XiangMuHuiZong})
        TianChongCiHui(box, {RivaZedIre::XuanZe_Shi, RivaZedIre::XuanZe_Fou});
    TianChongCiHui(ui->comboBox_YaoCaiChuKu_ShouFeiDanChaXun,
                   {RivaZedIre::ChuKuFangShi_TongBuChuKu, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu});
    TianChongCiHui(ui->comboBox_SanFangZhiFuFangShi_ShouFeiDanChaXun, sfdSanFang());
    TianChongCiHui(ui->comboBox_GeRenZhiFuFangShi_ShouFeiDanChaXun, RivaZedIre::FuKuanA2_QuanBu());
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_SanFangZhiFuFangShi_ShouFeiDanChaXun, 100);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_GeRenZhiFuFangShi_ShouFeiDanChaXun, 100);

    // Whoever may have charged or ordered a slip, locked operators included.
    const QList<TJiLu8Lie> everyone = CaoZuoYuanLieBiao(false);
    const QList<TJiLu8Lie> doctors = CaoZuoYuanLieBiao(true);
    for (QComboBox* box : {ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun, ui->comboBox_ShouFeiYuan_MingXiXiangMuChaXun,
                           ui->comboBox_ShouFeiYuan_XiangMuHuiZong, ui->comboBox_ShouFeiYuan_DaLeiBie,
                           ui->comboBox_ShouFeiYuan_XiaoLeiBie})
        TianChongCaoZuoYuan(box, everyone);
    for (QComboBox* box : {ui->comboBox_KaiDanYiSheng_ShouFeiDanChaXun, ui->comboBox_KaiDanYiSheng_MingXiXiangMuChaXun,
                           ui->comboBox_KaiDanYiSheng_XiangMuHuiZong, ui->comboBox_KaiDanYiSheng_DaLeiBie,
                           ui->comboBox_KaiDanYiSheng_XiaoLeiBie})
        TianChongCaoZuoYuan(box, doctors);
}

void TShouFeiDanJuChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

// ---- pickers ----

void TShouFeiDanJuChaXun::XuanZeJiaoFeiRen(QLineEdit* edit)
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) == 1) {
        edit->setText(bingRen[1].toString());
        edit->setProperty(XuanZeShuXing, bingRen[0].toInt());
    } else {
        QuanBu(edit);
    }
}

void TShouFeiDanJuChaXun::XuanZePinMu(QLineEdit* edit)
{
    TJiLu8Lie item;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &item) != 0) {
        edit->setText(item[1].toString());
        edit->setProperty(XuanZeShuXing, item[0].toInt());
    } else {
        QuanBu(edit);
    }
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked()
{
    XuanZeJiaoFeiRen(ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_XuanZeRenYuan_MingXiXiangMuChaXun_clicked()
{
    XuanZeJiaoFeiRen(ui->lineEdit_JiaoFeiRen_MingXiXiangMuChaXun);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_XuanZePinMu_MingXiXiangMuChaXu_clicked()
{
    XuanZePinMu(ui->lineEdit_ZhiDingPinMu_MingXiXiangMuChaXun);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_XuanZePinMu_XiangMuHuiZong_clicked()
{
    XuanZePinMu(ui->lineEdit_ZhiDingPinMu_XiangMuHuiZong);
}

// ---- charge slips ----

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked()
{
    QString sql = JiChuSQL_ShouFeiDanChaXun;
    QVariantMap values = sfdQiJian(ui->dateEdit_Dt1_ShouFeiDanChaXun, ui->dateEdit_Dt2_ShouFeiDanChaXun);
    const int payer = XuanZhong(ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun);
    if (payer > 0)
        sfdTiaoJian(sql, values, QStringLiteral("A.BINGRENSN"), QStringLiteral(":SQLBINGRENSN"), payer);
    const QString handling = XuanZhongCiHui(ui->comboBox_YaoCaiChuKu_ShouFeiDanChaXun);
    if (!handling.isEmpty())
        sfdTiaoJian(sql, values, QStringLiteral("A.YAOPINCAILIAOCHUKU"), QStringLiteral(":SQLYAOPINCAILIAOCHUKU"),
                    handling);
    sfdCaoZuoYuan(sql, values, ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun, ui->comboBox_KaiDanYiSheng_ShouFeiDanChaXun);
    const QString personal = XuanZhongCiHui(ui->comboBox_GeRenZhiFuFangShi_ShouFeiDanChaXun);
    if (!personal.isEmpty())
        sfdTiaoJian(sql, values, QStringLiteral("A.FUKUAN_A2"), QStringLiteral(":SQLFUKUAN_A2"), personal);
    const QString other = XuanZhongCiHui(ui->comboBox_SanFangZhiFuFangShi_ShouFeiDanChaXun);
    if (!other.isEmpty())
        sfdTiaoJian(sql, values, QStringLiteral("A.FUKUAN_A1"), QStringLiteral(":SQLFUKUAN_A1"), other);
    const bool ok = TDuQu::DuRuMoXing(MoXing_ShouFeiDanChaXun, sql, values);
    XianShi(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun, MoXing_ShouFeiDanChaXun,
            {Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("收费时间"), 2, sfdShiJian), Glo_BiaoGeLie(tr("人员ID")),
             Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("已优惠额"), 3, sfdJinE),
             Glo_BiaoGeLie(tr("应收合计"), 3, sfdJinE), Glo_BiaoGeLie(tr("三方支付"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("三方应付额"), 3, sfdJinE), Glo_BiaoGeLie(tr("个人支付"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("个人应付额"), 3, sfdJinE), Glo_BiaoGeLie(tr("个人欠费"), 3, sfdJinE),
             Glo_BiaoGeLie(tr("收费方式"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("库存处理"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("开单医生")), Glo_BiaoGeLie(tr("开单科室")), Glo_BiaoGeLie(tr("收费员")),
             Glo_BiaoGeLie(tr("门诊诊断")), Glo_BiaoGeLie(tr("疾病ICD编码"))});
    // A failed read is no day without slips.
    if (ok) {
        XianShiHuiZong_ShouFeiDanChaXun();
    } else {
        ui->label_HuiZong_ShouFeiDanJuChaXun->setText(Glo_ChaXunShiBaiWenBen());
        Glo_TiShi_ChaXunShiBai(this);
    }
}

void TShouFeiDanJuChaXun::XianShiHuiZong_ShouFeiDanChaXun()
{
    const TJinCouMoXing* m = MoXing_ShouFeiDanChaXun;
    // Money from whole cents with two decimals, so the sentence matches the till.
    ui->label_HuiZong_ShouFeiDanJuChaXun->setText(Glo_BuChaiCi(
        RivaZedIre::T377_ZongJiZhangShouFeiDan.arg(m->rowCount())
            .arg(jine::wenBen(HeJiFen(m, QStringLiteral("YHJE"))), jine::wenBen(HeJiFen(m, QStringLiteral("ZJE"))),
                 jine::wenBen(HeJiFen(m, QStringLiteral("XJ_A1K2"))), jine::wenBen(HeJiFen(m, QStringLiteral("XJ_A2K2"))),
                 jine::wenBen(HeJiFen(m, QStringLiteral("GERENQIANFEIJINE"))))));
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun,
                         ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun, this);
}

QMenu* TShouFeiDanJuChaXun::GouZaoShouFeiDanCaiDan()
{
    auto* menu = new QMenu(this);
    const QList<QAction*> actions{ui->action_CheXiaoDangQianShouFeiDan,    ui->action_DanJuBuChongChuKu,
                                  ui->action_jiucuo_ShouFeiShiJian,        ui->action_jiucuo_ShouFeiYuan,
                                  ui->action_jiucuo_KaiDanYiSheng,         ui->action_jiucuo_KaiDanKeShi,
                                  ui->action_jiucuo_GeRenZhiFuFangShi,     ui->action_jiucuo_SanFangZhiFuFangShi,
                                  ui->action_ChongDaShouFeiDan,            ui->action_ChongXinTaoDaFaPiao};
    for (QAction* a : actions) {
        menu->addAction(a);
        if (a != actions.last())
            menu->addSeparator();
    }
    return menu;
}

void TShouFeiDanJuChaXun::on_pushButton_ShouFeiDanGuanHu_clicked()
{
    std::unique_ptr<QMenu> menu(GouZaoShouFeiDanCaiDan());
    menu->exec(Glo_TanChuWeiZhi(ui->pushButton_ShouFeiDanGuanHu));
}

void TShouFeiDanJuChaXun::on_tableView_ChaXunJieGuo_ShouFeiDanChaXun_customContextMenuRequested(const QPoint& pos)
{
    std::unique_ptr<QMenu> menu(GouZaoShouFeiDanCaiDan());
    menu->exec(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun->viewport()->mapToGlobal(pos));
}

void TShouFeiDanJuChaXun::on_action_ChongDaShouFeiDan_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan,
                           r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TShouFeiDanJuChaXun::on_action_ChongXinTaoDaFaPiao_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty())
        return;
    TFrame_PRN_ShouFeiDan frame(m_DengLuHuiHua, this);
    frame.TaoDaFaPiao(r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt());
}

// ---- revocation and supplementary stock-out ----

bool TShouFeiDanJuChaXun::keYiXieRu(const int slip)
{
    // Only the slip of the held write waits for it.
    return !m_BuMing->ChiYou() || m_ChiYouDanHao != slip || m_BuMing->KeYiZaiBaoCun();
}

void TShouFeiDanJuChaXun::on_action_CheXiaoDangQianShouFeiDan_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_CheXiao, this))
        return;
    const int slip = r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    if (!keYiXieRu(slip))
        return;
    QString note;
    // The same questions and the same revocation as the order panel's.
    if (!ShouFei_CheXiaoXunWen(*m_DengLuHuiHua, r.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime(),
                               jine::fen(r.value(QStringLiteral("ZJE")).toDouble()),
                               r.value(QStringLiteral("XM")).toString().trimmed(), &note, this))
        return;
    if (!dm()->CheXiaoShouFeiDan(true, *m_DengLuHuiHua, slip, note.trimmed(), true)) {
        // Perhaps stored: held, the list not read meanwhile.
        if (ShouFei_CheXiaoShiBai(*m_BuMing, this)) {
            m_ChiYouCheXiao = true;
            m_ChiYouDanHao = slip;
        }
        return;
    }
    on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TShouFeiDanJuChaXun::on_action_DanJuBuChongChuKu_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_ChuKu, this))
        return;
    const int slip = r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    if (!keYiXieRu(slip) || !Glo_TiShi_XunWen(RivaZedIre::T378_QueRenDuiGaiDanJu, this))
        return;
    QString shortage;
    if (!dm()->ShouFeiDanBuChongChuKu(*m_DengLuHuiHua, slip, shortage)) {
        if (m_BuMing->JieGuoBuMing()) {
            m_ChiYouCheXiao = false;
            m_ChiYouDanHao = slip;
        } else {
            Glo_TiShi_CuoWu(ShouFei_BuChongChuKuYuanYin(slip, shortage), this);
        }
        return;
    }
    on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

// ---- corrections ----

void TShouFeiDanJuChaXun::JiuCuo(JiuCuoXiang xiang)
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_JiuCuo, this))
        return;
    const QDateTime chargedAt = r.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime();
    const uint limit = m_DengLuHuiHua->XiTongCanShu.TS_CHEXIAOSHOUFEIDAN;
    if (limit < static_cast<uint>(Glo_KuaDuTianShu(dm()->HuoQuFuWuQiShiJian(), chargedAt))) {
        Glo_TiShi_CuoWu(RivaZedIre::T379_ShouFeiDanYiJingChao.arg(limit), this);
        return;
    }
    const int slip = r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    if (xiang == JiuCuo_YiSheng || xiang == JiuCuo_KeShi) {
        // A slip charged from an order keeps the order's doctor and department.
        const QVariant orders = dm()->ChaXunDanZhi(
            QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
            {{QStringLiteral(":SHOUFEIDANJUHAO"), slip}}, QStringLiteral("INTEGER"));
        if (!orders.isValid()) {
            Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + tr("读不到这个收费单是否来自医嘱,请稍后再试"),
                            this);
            return;
        }
        if (orders.toInt() > 0) {
            Glo_TiShi_CuoWu(RivaZedIre::T384_ZheGeShouFeiDanShi, this);
            return;
        }
    }
    QVariant values[6];
    QVariant chosen;
    QVariant holder[8];
    switch (xiang) {
    case JiuCuo_ShiJian:
        if (!Glo_ShuRu(ShuRu_RiQiShiJian, chargedAt, QVariant(), RivaZedIre::T380_ShuRuJiuCuoHouDe, &chosen, this))
            return;
        values[0] = chosen.toDateTime();
        break;
    case JiuCuo_ShouFeiYuan:
    case JiuCuo_YiSheng:
        holder[0] = xiang == JiuCuo_ShouFeiYuan ? RivaZedIre::T381_XuanZeJiuCuoHouDe : RivaZedIre::T382_XuanZeJiuCuoHouDe;
        holder[1] = false;
        if (TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(this, m_DengLuHuiHua, holder) != 1)
            return;
        values[xiang == JiuCuo_ShouFeiYuan ? 1 : 2] = holder[0].toInt();
        break;
    case JiuCuo_KeShi:
        holder[0] = RivaZedIre::T383_XuanZeJiuCuoHouDe;
        holder[1] = false;
        if (TKeShiXuanZeDlg::XuanZeKeShi(this, m_DengLuHuiHua, holder) != 1)
            return;
        values[3] = holder[0].toInt();
        break;
    case JiuCuo_GeRen:
    case JiuCuo_SanFang: {
        QStringList words = sfdSanFang();
        if (xiang == JiuCuo_GeRen) {
            words = RivaZedIre::FuKuanA2_QuanBu();
            words.removeAll(RivaZedIre::FuKuanA2_YuFuFeiDiKou);
        }
        if (!Glo_ShuRu(ShuRu_LieBiao, RivaZedIre::XianShi(words), 0,
                       xiang == JiuCuo_GeRen ? RivaZedIre::T385_XuanZeJiuCuoHouDe : RivaZedIre::T386_XuanZeJiuCuoHouDe,
                       &chosen, this))
            return;
        const int index = chosen.toInt();
        if (index < 0 || index >= words.size())
            return;
        values[xiang == JiuCuo_GeRen ? 4 : 5] = words.at(index);
        break;
    }
    }
    if (dm()->JiuCuoShouFeiDan(*m_DengLuHuiHua, slip, values[0], values[1], values[2], values[3], values[4], values[5])) {
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    } else {
        Glo_TiShi_CuoWu(CaoZuoShiBai(), this);
    }
    on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
}

void TShouFeiDanJuChaXun::on_action_jiucuo_ShouFeiShiJian_triggered()
{
    JiuCuo(JiuCuo_ShiJian);
}

void TShouFeiDanJuChaXun::on_action_jiucuo_ShouFeiYuan_triggered()
{
    JiuCuo(JiuCuo_ShouFeiYuan);
}

void TShouFeiDanJuChaXun::on_action_jiucuo_KaiDanYiSheng_triggered()
{
    JiuCuo(JiuCuo_YiSheng);
}

void TShouFeiDanJuChaXun::on_action_jiucuo_KaiDanKeShi_triggered()
{
    JiuCuo(JiuCuo_KeShi);
}

void TShouFeiDanJuChaXun::on_action_jiucuo_GeRenZhiFuFangShi_triggered()
{
    JiuCuo(JiuCuo_GeRen);
}

void TShouFeiDanJuChaXun::on_action_jiucuo_SanFangZhiFuFangShi_triggered()
{
    JiuCuo(JiuCuo_SanFang);
}

// ---- lines, item and category totals ----

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2_clicked()
{
    QString slip, line;
    QVariantMap values = sfdQiJian(ui->dateEdit_Dt1_MingXiXiangMuChaXun, ui->dateEdit_Dt2_MingXiXiangMuChaXun);
    const int payer = XuanZhong(ui->lineEdit_JiaoFeiRen_MingXiXiangMuChaXun);
    if (payer > 0)
        sfdTiaoJian(slip, values, QStringLiteral("A.BINGRENSN"), QStringLiteral(":SQLBINGRENSN"), payer);
    sfdCaoZuoYuan(slip, values, ui->comboBox_ShouFeiYuan_MingXiXiangMuChaXun,
                  ui->comboBox_KaiDanYiSheng_MingXiXiangMuChaXun);
    const int item = XuanZhong(ui->lineEdit_ZhiDingPinMu_MingXiXiangMuChaXun);
    if (item > 0)
        sfdTiaoJian(line, values, QStringLiteral("B.MLSN"), QStringLiteral(":SQLMLSN"), item);
    line += sfdJiYao(ui->comboBox_ShiFouJiYao_MingXiXiangMuChaXun);
    TFenTanMoXing* model = MoXing_MingXiXiangMuChaXun;
    bool ok = TDuQu::DuRuMoXing(model, JiChuSQL_MingXiXiangMuChaXun + slip + line, values);
    const int danJu = model->record().indexOf(QStringLiteral("SHOUFEIDANJUHAO"));
    const int mingXi = model->record().indexOf(QStringLiteral("MINGXIJILUSN"));
    const auto lineKey = [&](int row) {
        return sfdZhi(model, row, danJu) + QLatin1Char('/') + sfdZhi(model, row, mingXi);
    };
    ok = ok && sfdJiaoZheng(model, slip, QStringLiteral("1 = 1 ") + line,
                            QStringLiteral("B.SHOUFEIDANJUHAO || '/' || B.MINGXIJILUSN"), values, lineKey,
                            QStringLiteral("XJJE"), QStringLiteral("YHJE"));
    XianShi(ui->tableView_ChaXunJieGuo_MingXiXiangMu, MoXing_MingXiXiangMuChaXun,
            {Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("收费时间"), 2, sfdShiJian), Glo_BiaoGeLie(tr("人员ID")),
             Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")),
             Glo_BiaoGeLie(tr("数量")), Glo_BiaoGeLie(tr("单价"), 3, sfdDanJia), Glo_BiaoGeLie(tr("小计金额"), 3, sfdJinE),
             Glo_BiaoGeLie(tr("已优惠"), 3, sfdJinE), Glo_BiaoGeLie(tr("收费方式"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("个人支付"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("开单医生")),
             Glo_BiaoGeLie(tr("开单科室")), Glo_BiaoGeLie(tr("收费员")), Glo_BiaoGeLie(tr("库存处理"), TBiaoGeLieDaiLi::CiHui),
             Glo_YinCangLie(QStringLiteral("FUKUAN_A1")), Glo_YinCangLie(QStringLiteral("MINGXIJILUSN"))});
    if (!ok)
        Glo_TiShi_ChaXunShiBai(this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_ZhiXing_XiangMuHuiZong_clicked()
{
    QString slip, line;
    QVariantMap values = sfdQiJian(ui->dateEdit_Dt1_XiangMuHuiZong, ui->dateEdit_Dt2_XiangMuHuiZong);
    sfdCaoZuoYuan(slip, values, ui->comboBox_ShouFeiYuan_XiangMuHuiZong, ui->comboBox_KaiDanYiSheng_XiangMuHuiZong);
    const int item = XuanZhong(ui->lineEdit_ZhiDingPinMu_XiangMuHuiZong);
    if (item > 0)
        sfdTiaoJian(line, values, QStringLiteral("B.MLSN"), QStringLiteral(":SQLMLSN"), item);
    line += sfdJiYao(ui->comboBox_ShiFouJiYao_XiangMuHuiZong);
    TFenTanMoXing* model = MoXing_XiangMuHuiZongTongJi;
    bool ok = TDuQu::DuRuMoXing(
        model, JiChuSQL_XiangMuHuiZongTongJi.arg(slip, line, QStringLiteral(" "), QStringLiteral(" ")), values);
    const int mlsn = model->record().indexOf(QStringLiteral("MLSN"));
    ok = ok && sfdJiaoZheng(model, slip, QStringLiteral("1 = 1 ") + line, QStringLiteral("B.MLSN"), values,
                            [&](int row) { return sfdZhi(model, row, mlsn); }, QStringLiteral("HJJE"));
    XianShi(ui->tableView_ChaXunJieGuo_XiangMuHuiZong, MoXing_XiangMuHuiZongTongJi,
            {Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")),
             Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("开单次数")),
             Glo_BiaoGeLie(tr("平均售价"), 3, sfdDanJia), Glo_BiaoGeLie(tr("合计数量")),
             Glo_BiaoGeLie(tr("合计金额"), 3, sfdJinE)});
    if (!ok)
        Glo_TiShi_ChaXunShiBai(this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_ZhiXing_DaLeiBie_clicked()
{
    QString conditions;
    QVariantMap values = sfdQiJian(ui->dateEdit_Dt1_DaLeiBie, ui->dateEdit_Dt2_DaLeiBie);
    sfdCaoZuoYuan(conditions, values, ui->comboBox_ShouFeiYuan_DaLeiBie, ui->comboBox_KaiDanYiSheng_DaLeiBie);
    TFenTanMoXing* model = MoXing_DaLeiBie;
    QList<QPair<QVariant, qint64>> sums;
    bool ok = ShouFeiDanFenEHeJi(JiChuSQL_DaLeiBie.arg(conditions), values, QStringLiteral("B.MLSN"), &sums,
                                 QStringLiteral("SELECT MLSN, LB_3MDLB FROM G_3MMX"));
    if (ok) {
        QVariantMap rows;
        const QString sql = FenEHangYuJu(sums, QStringLiteral("LB_3MDLB"), QStringLiteral("HJJE"), &rows);
        ok = TDuQu::DuRuMoXing(model, sql, rows);
    } else {
        model->clear();
    }
    XianShi(ui->tableView_ChaXunJieGuo_DaLeiBie, MoXing_DaLeiBie,
            {Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("合计金额"), 3, sfdJinE)});
    if (!ok)
        Glo_TiShi_ChaXunShiBai(this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_ZhiXing_XiaoLeiBie_clicked()
{
    QString conditions;
    QVariantMap values = sfdQiJian(ui->dateEdit_Dt1_XiaoLeiBie, ui->dateEdit_Dt2_XiaoLeiBie);
    sfdCaoZuoYuan(conditions, values, ui->comboBox_ShouFeiYuan_XiaoLeiBie, ui->comboBox_KaiDanYiSheng_XiaoLeiBie);
    TFenTanMoXing* model = MoXing_XiaoLeiBie;
    bool ok = TDuQu::DuRuMoXing(model, JiChuSQL_XiaoLeiBie.arg(conditions, QStringLiteral(" ")), values);
    // The tab counts the lines whose item is in the catalogue.
    const int leiBie = model->record().indexOf(QStringLiteral("LBSN"));
    ok = ok && sfdJiaoZheng(model, conditions, QStringLiteral("C.MLSN IS NOT NULL"), QStringLiteral("D.LBSN"),
                            values, [&](int row) { return sfdZhi(model, row, leiBie); }, QStringLiteral("HJJE"));
    XianShi(ui->tableView_ChaXunJieGuo_XiaoLeiBie, MoXing_XiaoLeiBie,
            {Glo_BiaoGeLie(tr("小类别名称")), Glo_BiaoGeLie(tr("合计金额"), 3, sfdJinE),
             Glo_YinCangLie(QStringLiteral("LBSN"))});
    if (!ok)
        Glo_TiShi_ChaXunShiBai(this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_MingXiXiangMuChaXun_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_MingXiXiangMuChaXun,
                         ui->tableView_ChaXunJieGuo_MingXiXiangMu, this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_XiangMuHuiZong_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_XiangMuHuiZong,
                         ui->tableView_ChaXunJieGuo_XiangMuHuiZong, this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_DaLeiBie_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_DaLeiBie,
                         ui->tableView_ChaXunJieGuo_DaLeiBie, this);
}

void TShouFeiDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_XiaoLeiBie_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_XiaoLeiBie,
                         ui->tableView_ChaXunJieGuo_XiaoLeiBie, this);
}

void TShouFeiDanJuChaXun::TuBiao(TJinCouMoXing* model, const QString& labelColumn)
{
    if (model->rowCount() <= 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T597_XuYaoXianShengChengCha, this);
        return;
    }
    TKeShiHuaShuJuLieBiao points;
    const int amount = model->record().indexOf(QStringLiteral("HJJE"));
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord r = model->record(row);
        TKeShiHuaShuJuXiang point;
        point.HengZhou = row + 1;
        // The amount as the table shows it.
        point.ShuZhi = jine::yuan(Glo_JinEFen(model->index(row, amount)));
        point.BiaoQian = r.value(labelColumn).toString();
        points << point;
    }
    if (points.size() > TuBiaoShangXian) {
        Glo_TiShi_CuoWu(RivaZedIre::T598_ShuJuTiaoMuTaiDuo.arg(TuBiaoShangXian), this);
        return;
    }
    TShuJuKeShiHua::XianShiShuJuKeShiHua(m_DengLuHuiHua, RivaZedIre::T595_ZhuZhuangTu, windowTitle(), points, nullptr,
                                         Glo_ZhuChuangKou);
}

void TShouFeiDanJuChaXun::on_pushButton_ShuJuKeShiHua_MLSN_clicked()
{
    TuBiao(MoXing_XiangMuHuiZongTongJi, QStringLiteral("MC"));
}

void TShouFeiDanJuChaXun::on_pushButton_ShuJuKeShiHua_3MDLB_clicked()
{
    TuBiao(MoXing_DaLeiBie, QStringLiteral("LB_3MDLB"));
}

void TShouFeiDanJuChaXun::on_pushButton_ShuJuKeShiHua_XiaoLeiBie_clicked()
{
    TuBiao(MoXing_XiaoLeiBie, QStringLiteral("LBMC"));
}
