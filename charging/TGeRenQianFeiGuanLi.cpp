#include "TGeRenQianFeiGuanLi.h"
#include "ui_TGeRenQianFeiGuanLi.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QInputDialog>
#include <QSqlRecord>


TGeRenQianFeiGuanLi* Glo_GeRenQianFeiGuanLi_ShiLi = nullptr;

namespace {

const char* const qfWeiXuanZe = "_kwz_dynamicproperty1";

// Amounts of the summaries and questions, to the cent ("%0.2f").
QString qfShuZi(double value)
{
    return jine::wenBen(jine::fen(value));
}

// An amount as whole cents, rounded as the data module rounds it.
qint64 qfFen(double value)
{
    return jine::fen(value);
}

void qfTianChongCaoZuoYuan(QComboBox* box, const QList<TJiLu8Lie>& rows)
{
    box->blockSignals(true);
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItem(RivaZedIre::XuanZe_QuanBu);
    box->setItemData(0, -1, Qt::UserRole);
    box->setItemData(0, -1, Qt::UserRole + 1);
    for (const TJiLu8Lie& row : rows) {
        box->addItem(row[5].toString());
        const int i = box->count() - 1;
        box->setItemData(i, row[0].toInt(), Qt::UserRole);
        box->setItemData(i, row[2].toInt(), Qt::UserRole + 1);
    }
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, 100);
    box->setUpdatesEnabled(true);
    box->blockSignals(false);
}

void qfQuanBu(QLineEdit* edit)
{
    edit->setText(RivaZedIre::XuanZe_QuanBu);
    edit->setProperty(qfWeiXuanZe, -1);
}

void qfSheZhiBiaoGe(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns)
{
    view->reset();
    view->setModel(model);
    Glo_SheZhiBiaoGeLie(view, columns);
    view->resizeColumnsToContents();
}

// Fetches the whole result and returns the row count.
int qfQuanBuHang(TJinCouMoXing* model)
{
    while (model->canFetchMore())
        model->fetchMore();
    return model->rowCount();
}

} // namespace

TGeRenQianFeiGuanLi::TGeRenQianFeiGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TGeRenQianFeiGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("个人欠费处置"));
    ui->tabWidget->setTabText(1, tr("欠费回款明细查询"));
    ui->tabWidget->setTabText(2, tr("欠费核销明细查询"));
    ChuShiHuaChaXunTiaoJian();

    m_QianFeiSQL = QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, "
        "(A.XJ_A1K1-A.XJ_A1K2+A.XJ_A2K1-A.XJ_A2K2) AS YHJE, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE, A.FUKUAN_A1, A.XJ_A1K2, "
        "A.FUKUAN_A2, A.XJ_A2K2, A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS GeRenQianFeiJinE, A.SHOUFEIFANGSHI, "
        "A.YAOPINCAILIAOCHUKU, B.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME, C.USERNAME AS SHOUFEIYUANMINGCHENG, "
        "A.MENZHENZHENDUAN, A.ICDBIANMA FROM G_AE23_A1 A LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN "
        "LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN=C.USERSN LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN "
        "WHERE (A.XJ_A2K2-A.XJ_A2K3 - A.XJ_A2K4>0) AND A.SHOUFEISHIJIAN  >= :SQLDt1 AND A.SHOUFEISHIJIAN  <= :SQLDt2 ");
    m_HuiKuanSQL = QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE, "
        "A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS ShengYuQianFei, M.A2K3, B.USERNAME AS HUIKUANRENMINGCHENG, "
        "M.HUIKUANSHIJIAN, M.FUKUAN_A2 FROM G_AE23_GR_HK M LEFT JOIN G_AE23_A1 A ON M.SHOUFEIDANJUHAO = "
        "A.SHOUFEIDANJUHAO LEFT JOIN G_AE01_A1 B ON M.CAOZUOYUANSN=B.USERSN "
        "WHERE M.HUIKUANSHIJIAN  >= :SQLDt1 AND M.HUIKUANSHIJIAN  <= :SQLDt2 ");
    m_HeXiaoSQL = QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE, "
        "M.A2K4, M.HEXIAOSHIJIAN, B.USERNAME AS HEXIAORENMINGCHENG FROM G_AE23_GR_HX M LEFT JOIN G_AE23_A1 A ON "
        "M.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO LEFT JOIN G_AE01_A1 B ON M.CAOZUOYUANSN=B.USERSN "
        "WHERE M.HEXIAOSHIJIAN  >= :SQLDt1 AND M.HEXIAOSHIJIAN  <= :SQLDt2 ");
    m_QianFeiMoXing = new TJinCouMoXing(this);
    m_HuiKuanMoXing = new TJinCouMoXing(this);
    m_HeXiaoMoXing = new TJinCouMoXing(this);
}

TGeRenQianFeiGuanLi::~TGeRenQianFeiGuanLi()
{
    if (Glo_GeRenQianFeiGuanLi_ShiLi == this)
        Glo_GeRenQianFeiGuanLi_ShiLi = nullptr;
    delete ui;
}

void TGeRenQianFeiGuanLi::ChuShiHuaChaXunTiaoJian()
{
    const QDate today = QDate::currentDate();
    const QList<QPair<QDateEdit*, QDateEdit*>> pairs{
        {ui->dateEdit_Dt1_ShouFeiDanChaXun, ui->dateEdit_Dt2_ShouFeiDanChaXun},
        {ui->dateEdit_Dt1_HuiKuan, ui->dateEdit_Dt2_HuiKuan},
        {ui->dateEdit_Dt1_HeXiao, ui->dateEdit_Dt2_HeXiao}};
    for (const auto& pair : pairs) {
        pair.first->setDate(today);
        pair.second->setDate(today);
        Glo_FuJiaRiQiFanWei(pair.first, pair.second, this);
    }
    const QList<QPair<QLineEdit*, QPushButton*>> payers{
        {ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun, ui->pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun},
        {ui->lineEdit_JiaoFeiRen_HuiKuan, ui->pushButton_ChaXun_XuanZeRenYuan_HuiKuan},
        {ui->lineEdit_JiaoFeiRen_HeXiao, ui->pushButton_ChaXun_XuanZeJiaoFeiRen_HeXiao}};
    for (const auto& payer : payers) {
        qfQuanBu(payer.first);
        Glo_FuJiaShuRuKuangAnNiu(payer.first, payer.second);
        // Room for "(全部)" or a five-character name beside the button.
        Glo_WenBenKuang(payer.first, QStringLiteral("欧阳某某某"));
    }
    const QList<TJiLu8Lie> rows = dm()->ChaXunDuoHangJiLu(QStringLiteral(
        "SELECT A.USERSN,  A.USERNAME, A.DEPTSN, A.USERSEX ,B.DeptName,A.USERNAME|| ' ('  || CAST(A.USERSN AS "
        "VARCHAR(10)) || ')  [' || B.DEPTNAME ||']' AS MC_A0 from G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON "
        "A.DEPTSN=B.DEPTSN WHERE A.ISDOCTORROLE AND (NOT A.ISLOCKED ) ORDER BY B.DEPTNAME ASC, A.USERNAME ASC "));
    for (QComboBox* box : {ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun, ui->comboBox_KaiDanYiSheng_ShouFeiDanChaXun,
                           ui->comboBox_ShouFeiYuan_HuiKuan, ui->comboBox_ShouFeiYuan_HeXiao})
        qfTianChongCaoZuoYuan(box, rows);
}

void TGeRenQianFeiGuanLi::XuanZeJiaoFeiRen(QLineEdit* edit)
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) == 1) {
        edit->setText(bingRen[1].toString());
        edit->setProperty(qfWeiXuanZe, bingRen[0].toInt());
    } else {
        qfQuanBu(edit);
    }
}

bool TGeRenQianFeiGuanLi::ChaXun(TJinCouMoXing* model, const QString& sql, QLineEdit* payer,
                                 const QString& payerColumn, const QList<QPair<QComboBox*, QString>>& operators,
                                 const QString& orderBy, QDateEdit* from, QDateEdit* to)
{
    QString text = sql;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(from->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(to->date())}};
    const int payerSN = payer->property(qfWeiXuanZe).toInt();
    if (payerSN >= 1) {
        text += QStringLiteral(" AND %1 = :SQLJIAOFEIREN").arg(payerColumn);
        values.insert(QStringLiteral(":SQLJIAOFEIREN"), payerSN);
    }
    int n = 0;
    for (const auto& op : operators) {
        if (op.first->currentIndex() <= 0)
            continue;
        const QString name = QStringLiteral(":SQLCAOZUOYUAN%1").arg(++n);
        text += QStringLiteral(" AND %1 = %2").arg(op.second, name);
        values.insert(name, op.first->currentData(Qt::UserRole).toInt());
    }
    text += orderBy;
    return TDuQu::DuRuMoXing(model, text, values);
}

void TGeRenQianFeiGuanLi::SheZhiQianFeiDanJuLie()
{
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString jinE = QStringLiteral("%.2f");
    qfSheZhiBiaoGe(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun, m_QianFeiMoXing,
                   {Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("收费时间"), 2, shiJian), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")),
                    Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("已优惠额"), 3, jinE), Glo_BiaoGeLie(tr("应收合计"), 3, jinE),
                    Glo_BiaoGeLie(tr("三方支付")), Glo_BiaoGeLie(tr("三方应付额"), 3, jinE), Glo_BiaoGeLie(tr("个人支付")),
                    Glo_BiaoGeLie(tr("个人应付额"), 3, jinE), Glo_BiaoGeLie(tr("个人欠费"), 3, jinE), Glo_BiaoGeLie(tr("收费方式")),
                    Glo_BiaoGeLie(tr("库存处理")), Glo_BiaoGeLie(tr("开单医生")), Glo_BiaoGeLie(tr("开单科室")), Glo_BiaoGeLie(tr("收费员")),
                    Glo_BiaoGeLie(tr("门诊诊断")), Glo_BiaoGeLie(QStringLiteral("ICDBIANMA"), 0, QString(), true)});
}

void TGeRenQianFeiGuanLi::SheZhiHuiKuanMingXiLie()
{
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString jinE = QStringLiteral("%.2f");
    qfSheZhiBiaoGe(ui->tableView_ChaXunJieGuo_HuiKuan, m_HuiKuanMoXing,
                   {Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("收费时间"), 2, shiJian), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")),
                    Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("单据总金额"), 3, jinE), Glo_BiaoGeLie(tr("剩余欠费"), 3, jinE),
                    Glo_BiaoGeLie(tr("本笔回款金额"), 3, jinE), Glo_BiaoGeLie(tr("回款操作员")), Glo_BiaoGeLie(tr("回款时间"), 2, shiJian),
                    Glo_BiaoGeLie(tr("回款付款方式"))});
}

void TGeRenQianFeiGuanLi::SheZhiHeXiaoMingXiLie()
{
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString jinE = QStringLiteral("%.2f");
    qfSheZhiBiaoGe(ui->tableView_ChaXunJieGuo_HeXiao, m_HeXiaoMoXing,
                   {Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("收费时间"), 2, shiJian), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")),
                    Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("单据总金额"), 3, jinE), Glo_BiaoGeLie(tr("欠费核销金额"), 3, jinE),
                    Glo_BiaoGeLie(tr("核销时间"), 2, shiJian), Glo_BiaoGeLie(tr("核销操作员"))});
}

void TGeRenQianFeiGuanLi::chaXunShiBai(QLabel* summary)
{
    // A list that could not be read is no "0 slips, 0.00": neither the summary
    // nor the list says nothing is owed.
    summary->setText(Glo_ChaXunShiBaiWenBen());
    Glo_TiShi_ChaXunShiBai(this);
}

void TGeRenQianFeiGuanLi::HuiZongQianFeiDanJu()
{
    const int n = qfQuanBuHang(m_QianFeiMoXing);
    qint64 cents = 0;
    for (int i = 0; i < n; ++i)
        cents += qfFen(m_QianFeiMoXing->record(i).value(QStringLiteral("GERENQIANFEIJINE")).toDouble());
    ui->label_HuiZong_ShouFeiDanJuChaXun->setText(RivaZedIre::T404_GongZhangDanJuHeJi.arg(n).arg(qfShuZi(cents / 100.0)));
}

void TGeRenQianFeiGuanLi::HuiZongHuiKuanMingXi()
{
    const int n = qfQuanBuHang(m_HuiKuanMoXing);
    qint64 cents = 0;
    qint64 days = 0;
    for (int i = 0; i < n; ++i) {
        const QSqlRecord r = m_HuiKuanMoXing->record(i);
        cents += qfFen(r.value(QStringLiteral("A2K3")).toDouble());
        const QDate charged = r.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime().date();
        const QDate repaid = r.value(QStringLiteral("HUIKUANSHIJIAN")).toDateTime().date();
        if (charged.isValid() && repaid.isValid())
            days += qAbs(charged.daysTo(repaid));
    }
    const qint64 average = n > 0 ? days / n : 0;
    ui->label_HuiZong_HuiKuan->setText(
        RivaZedIre::T405_GongBiHeJiHuiKuan.arg(n).arg(qfShuZi(cents / 100.0)).arg(average));
}

void TGeRenQianFeiGuanLi::HuiZongHeXiaoMingXi()
{
    const int n = qfQuanBuHang(m_HeXiaoMoXing);
    qint64 cents = 0;
    for (int i = 0; i < n; ++i)
        cents += qfFen(m_HeXiaoMoXing->record(i).value(QStringLiteral("A2K4")).toDouble());
    ui->label_HuiZong_HeXiao->setText(RivaZedIre::T406_GongBiHeJiHeXiao.arg(n).arg(qfShuZi(cents / 100.0)));
}

void TGeRenQianFeiGuanLi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked()
{
    const bool read =
        ChaXun(m_QianFeiMoXing, m_QianFeiSQL, ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun, QStringLiteral("A.BINGRENSN"),
               {{ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun, QStringLiteral("A.SHOUFEIYUANSN")},
                {ui->comboBox_KaiDanYiSheng_ShouFeiDanChaXun, QStringLiteral("A.YISHENGSN")}},
               QStringLiteral(" ORDER BY A.SHOUFEISHIJIAN DESC "), ui->dateEdit_Dt1_ShouFeiDanChaXun,
               ui->dateEdit_Dt2_ShouFeiDanChaXun);
    SheZhiQianFeiDanJuLie();
    if (!read) {
        chaXunShiBai(ui->label_HuiZong_ShouFeiDanJuChaXun);
        return;
    }
    HuiZongQianFeiDanJu();
    if (m_QianFeiMoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun->selectRow(0);
        ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun->setFocus();
    }
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_ZhiXing_HuiKuan_clicked()
{
    const bool read =
        ChaXun(m_HuiKuanMoXing, m_HuiKuanSQL, ui->lineEdit_JiaoFeiRen_HuiKuan, QStringLiteral("A.BINGRENSN"),
               {{ui->comboBox_ShouFeiYuan_HuiKuan, QStringLiteral("M.CAOZUOYUANSN")}},
               QStringLiteral(" ORDER BY M.HUIKUANSHIJIAN DESC , A.BINGRENSN ASC "), ui->dateEdit_Dt1_HuiKuan,
               ui->dateEdit_Dt2_HuiKuan);
    SheZhiHuiKuanMingXiLie();
    if (!read) {
        chaXunShiBai(ui->label_HuiZong_HuiKuan);
        return;
    }
    HuiZongHuiKuanMingXi();
    if (m_HuiKuanMoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo_HuiKuan->selectRow(0);
        ui->tableView_ChaXunJieGuo_HuiKuan->setFocus();
    }
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_ZhiXing_HeXiao_clicked()
{
    const bool read =
        ChaXun(m_HeXiaoMoXing, m_HeXiaoSQL, ui->lineEdit_JiaoFeiRen_HeXiao, QStringLiteral("A.BINGRENSN"),
               {{ui->comboBox_ShouFeiYuan_HeXiao, QStringLiteral("M.CAOZUOYUANSN")}},
               QStringLiteral(" ORDER BY M.HEXIAOSHIJIAN DESC ,A.BINGRENSN ASC "), ui->dateEdit_Dt1_HeXiao,
               ui->dateEdit_Dt2_HeXiao);
    SheZhiHeXiaoMingXiLie();
    if (!read) {
        chaXunShiBai(ui->label_HuiZong_HeXiao);
        return;
    }
    HuiZongHeXiaoMingXi();
    if (m_HeXiaoMoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo_HeXiao->selectRow(0);
        ui->tableView_ChaXunJieGuo_HeXiao->setFocus();
    }
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked()
{
    XuanZeJiaoFeiRen(ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun);
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_XuanZeRenYuan_HuiKuan_clicked()
{
    XuanZeJiaoFeiRen(ui->lineEdit_JiaoFeiRen_HuiKuan);
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_XuanZeJiaoFeiRen_HeXiao_clicked()
{
    XuanZeJiaoFeiRen(ui->lineEdit_JiaoFeiRen_HeXiao);
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun,
                         ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun, this);
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_DaoChuDianZiBiao_HuiKuan_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_HuiKuan,
                         ui->tableView_ChaXunJieGuo_HuiKuan, this);
}

void TGeRenQianFeiGuanLi::on_pushButton_ChaXun_DaoChuDianZiBiao_HeXiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_HeXiao, ui->tableView_ChaXunJieGuo_HeXiao,
                         this);
}

void TGeRenQianFeiGuanLi::on_pushButton_HuiKuan_clicked()
{
    if (!Glo_YouQuanXian(m_DengLuHuiHua, QuanXian_HuiKuan)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, QuanXian_HuiKuan), this);
        return;
    }
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::ZhangWu_WeiXuanZhong_HuiKuan, this);
        return;
    }
    const double owed = r.value(QStringLiteral("GERENQIANFEIJINE")).toDouble();
    const int slip = r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    // Money, so two decimals in the field (the decimal input has three).
    bool entered = false;
    const double typed = QInputDialog::getDouble(this, RivaZedIre::T009_ShuRu,
                                                 RivaZedIre::T400_ShuRuHuiKuanJinE.arg(qfShuZi(owed)), owed,
                                                 -2147483647, 2147483647, 2, &entered);
    if (!entered)
        return;
    // Money moves in whole cents: the typed amount is rounded to the cent
    // before it is compared with the arrears.
    const qint64 cents = qfFen(typed);
    const qint64 owedCents = qfFen(owed);
    if (cents <= 0 || cents > owedCents) {
        Glo_TiShi_CuoWu(RivaZedIre::T401_ShuRuHuiKuanJinE, this);
        return;
    }
    const QStringList methods = RivaZedIre::FuKuanA2_QuanBu();
    QVariant chosen;
    if (!Glo_ShuRu(ShuRu_LieBiao, RivaZedIre::XianShi(methods), 0, RivaZedIre::T402_XuanZeBenBiHuiKuan, &chosen, this))
        return;
    const int index = chosen.toInt();
    if (index < 0 || index >= methods.size())
        return;
    if (dm()->QianFeiHuiKuan(*m_DengLuHuiHua, r.value(QStringLiteral("BINGRENSN")).toInt(), slip, owedCents / 100.0,
                             cents / 100.0, methods.at(index))) {
        on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    } else {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
    }
}

void TGeRenQianFeiGuanLi::on_pushButton_HeXiao_clicked()
{
    if (!Glo_YouQuanXian(m_DengLuHuiHua, QuanXian_HeXiao)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, QuanXian_HeXiao), this);
        return;
    }
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun);
    if (r.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::ZhangWu_WeiXuanZhong_HeXiao, this);
        return;
    }
    const double owed = r.value(QStringLiteral("GERENQIANFEIJINE")).toDouble();
    if (!Glo_TiShi_XunWen(RivaZedIre::T403_QueRenYaoHeXiaoZhe.arg(
                              r.value(QStringLiteral("XM")).toString(),
                              r.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd")),
                              qfShuZi(owed)),
                          this))
        return;
    if (dm()->HeXiaoQianFei(*m_DengLuHuiHua, r.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt(), qfFen(owed) / 100.0)) {
        on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    } else {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
    }
}
