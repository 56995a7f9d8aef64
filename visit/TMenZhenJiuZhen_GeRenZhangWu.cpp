#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "ui_TMenZhenJiuZhen_GeRenZhangWu.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "MenZhenLieKuan.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "RivaZedIre.h"
#include "ShouFeiCheXiao.h"
#include "TBuMingBaoCun.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Rights of the account actions.
constexpr int zwQuanXian_CheXiao = 10611;
constexpr int zwQuanXian_HuiKuan = 10650;
constexpr int zwQuanXian_HeXiao = 10660;

} // namespace

TMenZhenJiuZhen_GeRenZhangWu::TMenZhenJiuZhen_GeRenZhangWu(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_GeRenZhangWu)
{
    ui->setupUi(this);
    const QDate today = QDate::currentDate();
    ui->dateEdit_Dt1->setDate(today.addDays(-365));
    ui->dateEdit_Dt2->setDate(today);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);

    m_SQL = QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.XM, A.XB,"
        " (A.XJ_A1K1-A.XJ_A1K2+A.XJ_A2K1-A.XJ_A2K2) AS YHJE, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE, A.FUKUAN_A1, A.XJ_A1K2,"
        " A.FUKUAN_A2, A.XJ_A2K2, A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS GeRenQianFeiJinE,"
        " B.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME, C.USERNAME AS SHOUFEIYUANMINGCHENG, A.SHOUFEIFANGSHI,"
        " A.YAOPINCAILIAOCHUKU, A.BINGRENSN"
        " FROM G_AE23_A1 A"
        " INNER JOIN G_JCXXB E ON A.BINGRENSN = E.AAC001"
        " LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN"
        " LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN=C.USERSN"
        " LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN"
        " WHERE A.SHOUFEISHIJIAN  >= :SQLDt1 AND A.SHOUFEISHIJIAN  <= :SQLDt2 AND %1  AND %2");
    m_MoXing = new TJinCouMoXing(this);
    // Found stored: the slips read again, the revoked one gone, and said.
    m_BuMing = new TBuMingBaoCun(this);
    connect(m_BuMing, &TBuMingBaoCun::YiBaoCun, this, [this] {
        on_pushButton_ChaXun_clicked();
        if (m_BuMing->ZiJiChaMing())
            Glo_TiShi_XinXi(ShouFei_YiBaoCunWenBen(ShouFei_XieRu::CheXiao, m_ChiYouDanHao), this);
    });
}

TMenZhenJiuZhen_GeRenZhangWu::~TMenZhenJiuZhen_GeRenZhangWu()
{
    delete ui;
}

void TMenZhenJiuZhen_GeRenZhangWu::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

bool TMenZhenJiuZhen_GeRenZhangWu::youBingRen() const
{
    return m_BingRen.AAC001.isValid();
}

void TMenZhenJiuZhen_GeRenZhangWu::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
    m_MoXing->clear();
    // The previous patient's totals go with the list.
    ui->label_ZongJi->setText(QStringLiteral(":"));
}

QString TMenZhenJiuZhen_GeRenZhangWu::JinEWenBen(const double& value)
{
    return jine::wenBen(jine::fen(value));
}

void TMenZhenJiuZhen_GeRenZhangWu::on_pushButton_ChaXun_clicked()
{
    if (!youBingRen())
        return;
    const int patient = m_BingRen.AAC001.toInt();
    QString owner = QStringLiteral(" E.AAC001 = :SQLSUOYOUZHE");
    int ownerSN = patient;
    if (ui->checkBox_BaoHanJiaTingChengYuan->isChecked()) {
        const int family = dm()->ChaXunDanZhi(QStringLiteral("SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = :AAC001"),
                                              {{QStringLiteral(":AAC001"), patient}}, QStringLiteral("INTEGER"))
                               .toInt();
        if (family > 0) {
            owner = QStringLiteral(" E.JIATINGSN = :SQLSUOYOUZHE");
            ownerSN = family;
        }
    }
    const QString arrears = ui->checkBox_ZhiXianShiQianFei->isChecked()
                                ? QStringLiteral(" (A.XJ_A2K2-A.XJ_A2K3 - A.XJ_A2K4>0) ")
                                : QStringLiteral(" TRUE ");
    const QString sql = m_SQL.arg(owner, arrears) + QStringLiteral(" ORDER BY A.SHOUFEISHIJIAN DESC ");

    int count = 0;
    int inArrears = 0;
    double discount = 0;
    double receivable = 0;
    double arrearsSum = 0;
    const bool ok = TDuQu::DuRuMoXing(m_MoXing, sql,
                                      {{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())},
                                       {QStringLiteral(":SQLSUOYOUZHE"), ownerSN}});
    if (ok) {
        // The totals are those of the very rows the list shows.
        const QSqlRecord columns = m_MoXing->record();
        const int discountColumn = columns.indexOf(QStringLiteral("YHJE"));
        const int receivableColumn = columns.indexOf(QStringLiteral("ZJE"));
        const int owedColumn = columns.indexOf(QStringLiteral("GERENQIANFEIJINE"));
        auto value = [this](int row, int column) {
            return m_MoXing->data(m_MoXing->index(row, column), Qt::EditRole).toDouble();
        };
        count = m_MoXing->rowCount();
        for (int row = 0; row < count; ++row) {
            discount += value(row, discountColumn);
            receivable += value(row, receivableColumn);
            const double owed = value(row, owedColumn);
            arrearsSum += owed;
            if (Glo_BiJiaoShuZhi(owed, 0.0) == 1)
                ++inArrears;
        }
    }
    // The panel says nothing more, but a read that failed is no "0 slips".
    ui->label_ZongJi->setText(ok ? Glo_BuChaiCi(RivaZedIre::T534_GongZhangDanJuYiYou.arg(count)
                                                    .arg(JinEWenBen(discount), JinEWenBen(receivable))
                                                    .arg(inArrears)
                                                    .arg(JinEWenBen(arrearsSum)))
                                 : Glo_ChaXunShiBaiWenBen());
    SheZhiLieBiaoLie();
}

void TMenZhenJiuZhen_GeRenZhangWu::SheZhiLieBiaoLie()
{
    QTableView* view = ui->tableView_ShouFeiDanChaXun;
    view->reset();
    view->setModel(m_MoXing);
    const QString money = QStringLiteral("%0.2f");
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("收费单据号")),
                               Glo_BiaoGeLie(tr("收费时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                               Glo_BiaoGeLie(tr("姓名")),
                               Glo_BiaoGeLie(tr("性别")),
                               Glo_BiaoGeLie(tr("已优惠额"), 3, money),
                               Glo_BiaoGeLie(tr("应收合计"), 3, money),
                               Glo_BiaoGeLie(tr("三方支付")),
                               Glo_BiaoGeLie(tr("三方应付额"), 3, money),
                               Glo_BiaoGeLie(tr("个人支付")),
                               Glo_BiaoGeLie(tr("个人应付额"), 3, money),
                               Glo_BiaoGeLie(QStringLiteral("个人欠费"), 3, money),
                               Glo_BiaoGeLie(tr("开单医生")),
                               Glo_BiaoGeLie(tr("开单科室")),
                               Glo_BiaoGeLie(tr("收费员")),
                               Glo_BiaoGeLie(tr("收费方式")),
                               Glo_BiaoGeLie(tr("库存处理")),
                               Glo_BiaoGeLie(QStringLiteral("BINGRENSN"), 0, QString(), true)});
    MenZhenLieKuanShiPei(view);
}

void TMenZhenJiuZhen_GeRenZhangWu::goZaoCaiDan(QMenu* menu)
{
    menu->addAction(ui->action_GeRenZhangWu_DaoChuDianZiBiao);
    menu->addSeparator();
    menu->addAction(ui->action_GeRenZhangWu_CheXiaoShouFeiDan);
    menu->addSeparator();
    menu->addAction(ui->action_GeRenZhangWu_HeXiaoQianFei);
    menu->addSeparator();
    menu->addAction(ui->action_GeRenZhangWu_QianFeiHuiKuan);
    menu->addSeparator();
    menu->addAction(ui->action_GeRenZhangWu_ChongDaShouFeiDan);
    menu->addSeparator();
    menu->addAction(ui->action_GeRenZhangWu_ChongXinTaoDaFaPiao);
}

void TMenZhenJiuZhen_GeRenZhangWu::on_pushButton_DanJuGuanHu_clicked()
{
    if (!youBingRen())
        return;
    QMenu menu(this);
    goZaoCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_DanJuGuanHu));
}

void TMenZhenJiuZhen_GeRenZhangWu::on_tableView_ShouFeiDanChaXun_customContextMenuRequested(const QPoint& pos)
{
    if (!youBingRen())
        return;
    QMenu menu(this);
    goZaoCaiDan(&menu);
    menu.exec(ui->tableView_ShouFeiDanChaXun->viewport()->mapToGlobal(pos));
}

QSqlRecord TMenZhenJiuZhen_GeRenZhangWu::dangQianDanJu() const
{
    if (!youBingRen())
        return QSqlRecord();
    return Glo_DangQianJiLu(ui->tableView_ShouFeiDanChaXun);
}

void TMenZhenJiuZhen_GeRenZhangWu::on_action_GeRenZhangWu_DaoChuDianZiBiao_triggered()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DanJuGuanHu, ui->tableView_ShouFeiDanChaXun, this);
}

void TMenZhenJiuZhen_GeRenZhangWu::on_action_GeRenZhangWu_ChongDaShouFeiDan_triggered()
{
    if (!youBingRen())
        return;
    const QSqlRecord row = dangQianDanJu();
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::ZhangWu_WeiXuanZhong_ChongDa, this);
        return;
    }
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan,
                           row.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TMenZhenJiuZhen_GeRenZhangWu::on_action_GeRenZhangWu_ChongXinTaoDaFaPiao_triggered()
{
    if (!youBingRen())
        return;
    const QSqlRecord row = dangQianDanJu();
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::ZhangWu_WeiXuanZhong_TaoDa, this);
        return;
    }
    TFrame_PRN_ShouFeiDan frame(m_DengLuHuiHua, this);
    frame.TaoDaFaPiao(row.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt());
}

void TMenZhenJiuZhen_GeRenZhangWu::on_action_GeRenZhangWu_CheXiaoShouFeiDan_triggered()
{
    if (!youBingRen())
        return;
    const QSqlRecord row = dangQianDanJu();
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(tr("没有选中收费单:请先在列表中选中要撤销的收费单。"), this);
        return;
    }
    const int slip = row.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    // A revocation of the slip held while its outcome is not known is looked up first.
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, zwQuanXian_CheXiao, this)
        || (m_BuMing->ChiYou() && m_ChiYouDanHao == slip && !m_BuMing->KeYiZaiBaoCun()))
        return;
    QString remark;
    if (!ShouFei_CheXiaoXunWen(*m_DengLuHuiHua, row.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime(),
                               jine::fen(row.value(QStringLiteral("ZJE")).toDouble()),
                               row.value(QStringLiteral("XM")).toString(), &remark, this))
        return;
    if (!dm()->CheXiaoShouFeiDan(true, *m_DengLuHuiHua, slip, remark, true)) {
        if (ShouFei_CheXiaoShiBai(*m_BuMing, this))
            m_ChiYouDanHao = slip;
        return;
    }
    on_pushButton_ChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TMenZhenJiuZhen_GeRenZhangWu::on_action_GeRenZhangWu_HeXiaoQianFei_triggered()
{
    if (!youBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, zwQuanXian_HeXiao, this))
        return;
    const QSqlRecord row = dangQianDanJu();
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::ZhangWu_WeiXuanZhong_HeXiao, this);
        return;
    }
    const double arrears = row.value(QStringLiteral("GERENQIANFEIJINE")).toDouble();
    if (Glo_BiJiaoShuZhi(arrears, 0.0) != 1) {
        Glo_TiShi_CuoWu(tr("这张收费单没有欠费,不需要核销。"), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T403_QueRenYaoHeXiaoZhe.arg(
                              row.value(QStringLiteral("XM")).toString(),
                              row.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd")),
                              JinEWenBen(arrears)),
                          this))
        return;
    if (!dm()->HeXiaoQianFei(*m_DengLuHuiHua, row.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt(), arrears)) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    on_pushButton_ChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TMenZhenJiuZhen_GeRenZhangWu::on_action_GeRenZhangWu_QianFeiHuiKuan_triggered()
{
    if (!youBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, zwQuanXian_HuiKuan, this))
        return;
    const QSqlRecord row = dangQianDanJu();
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::ZhangWu_WeiXuanZhong_HuiKuan, this);
        return;
    }
    const double arrears = row.value(QStringLiteral("GERENQIANFEIJINE")).toDouble();
    QVariant amountInput;
    if (!Glo_ShuRu(ShuRu_XiaoShu, arrears, QVariant(), RivaZedIre::T400_ShuRuHuiKuanJinE.arg(JinEWenBen(arrears)),
                   &amountInput, this))
        return;
    const double amount = amountInput.toDouble();
    if (Glo_BiJiaoShuZhi(amount, arrears) == 1 || Glo_BiJiaoShuZhi(amount, 0.0) != 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T401_ShuRuHuiKuanJinE, this);
        return;
    }
    const QStringList methods = RivaZedIre::FuKuanA2_QuanBu();
    QVariant chosen;
    if (!Glo_ShuRu(ShuRu_LieBiao, RivaZedIre::XianShi(methods), 0, RivaZedIre::T402_XuanZeBenBiHuiKuan, &chosen, this))
        return;
    const QString method = methods.value(chosen.toInt());
    if (method.isEmpty())
        return;
    if (!dm()->QianFeiHuiKuan(*m_DengLuHuiHua, row.value(QStringLiteral("BINGRENSN")).toInt(),
                              row.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt(), arrears, amount, method)) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    on_pushButton_ChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}
