#include "TGeRenYuFuFeiGuanLi.h"
#include "JinE.h"
#include "ui_TGeRenYuFuFeiGuanLi.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TBuMingBaoCun.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>

TGeRenYuFuFeiGuanLi* Glo_GeRenYuFuFeiGuanLi_ShiLi = nullptr;

namespace {

// Runs the statement with its values bound into the model; a failing
// statement leaves the model empty, says nothing and goes to the log.
bool yfZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantMap& values = {})
{
    return TDuQu::DuRuMoXing(model, sql, values);
}

void yfSheZhiBiaoGe(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns)
{
    view->reset();
    view->setModel(model);
    Glo_SheZhiBiaoGeLie(view, columns);
    view->resizeColumnsToContents();
}

QList<TBiaoGeLieShuXing> yfMingXiLie(const QString& time, const QString& amount, const QString& method,
                                     const QString& note)
{
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    return {Glo_BiaoGeLie(QCoreApplication::translate("TGeRenYuFuFeiGuanLi", "作废"), 1),
            Glo_BiaoGeLie(QCoreApplication::translate("TGeRenYuFuFeiGuanLi", "操作员")),
            Glo_BiaoGeLie(time, 2, shiJian),
            Glo_BiaoGeLie(amount, 3, QStringLiteral("%0.2f")),
            Glo_BiaoGeLie(method),
            Glo_BiaoGeLie(note),
            Glo_BiaoGeLie(QCoreApplication::translate("TGeRenYuFuFeiGuanLi", "作废者")),
            Glo_BiaoGeLie(QCoreApplication::translate("TGeRenYuFuFeiGuanLi", "作废时间"), 2, shiJian),
            Glo_BiaoGeLie(QStringLiteral("MINGXIJILUHAO"), 0, QString(), true),
            Glo_BiaoGeLie(QStringLiteral("BINGRENSN"), 0, QString(), true),
            Glo_BiaoGeLie(QStringLiteral("USERSN"), 0, QString(), true)};
}

} // namespace

TGeRenYuFuFeiGuanLi::TGeRenYuFuFeiGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TGeRenYuFuFeiGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget_MingXi->setTabText(0, tr("预付费缴纳"));
    ui->tabWidget_MingXi->setTabText(1, tr("预付费扣款"));
    // The account list's buttons need a little more than its least width at the larger fonts.
    ui->splitter->setSizes({330, 650});

    QComboBox* methods = ui->comboBox_JiaoNa_GeRenZhiFuFangShi;
    methods->blockSignals(true);
    // Stored words, shown in the interface's script; each item's data is the word.
    for (const QString& word : {RivaZedIre::FuKuanA2_XianJin, RivaZedIre::FuKuanA2_YinXingKa, RivaZedIre::FuKuanA2_ZhiFuBao,
                                RivaZedIre::FuKuanA2_WeiXin, RivaZedIre::FuKuanA2_QiTaYiDongZhiFu, RivaZedIre::FuKuanA2_QiTa})
        methods->addItem(RivaZedIre::XianShi(word), word);
    methods->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(methods, 100);
    methods->blockSignals(false);
    QComboBox* kinds = ui->comboBox_KouKuan_KouKuanFangShi;
    kinds->blockSignals(true);
    kinds->addItem(RivaZedIre::XianShi(RivaZedIre::KouFeiFangShi_ShouGongKouKuan), RivaZedIre::KouFeiFangShi_ShouGongKouKuan);
    Glo_KuoKuanXiaLaLieBiao(kinds, 100);
    kinds->blockSignals(false);

    m_ZhangHuSQL = QStringLiteral(
        "SELECT A.ISLOCKED, A.BINGRENSN, B.AAC003, (A.XJ_K1 - A.XJ_K2) AS YUE, A.XJ_K1, A.XJ_K2, B.CSRQ, "
        "B.LXDZ_TXDZ, C.USERNAME, A.CHUANGJIANSHIJIAN, A.USERSN, B.AAC001, B.AAC002, B.XB, B.LXDH FROM G_AE22_A1 A "
        "LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 LEFT JOIN G_AE01_A1 C ON A.USERSN = C.USERSN");
    m_JiaoNaSQL = QStringLiteral(
        "SELECT A.ZUOFEIBIAOZHI, B.USERNAME AS CAOZUOZHE, A.JIAOFEISHIJIAN, A.JINE_K1, A.JIAOFEIFANGSHI, "
        "A.JIAOFEIBEIZHU, C.USERNAME AS ZUOFEIZHE, A.ZUOFEISHIJIAN, A.MINGXIJILUHAO, A.BINGRENSN, A.USERSN "
        "FROM G_AE22_A2 A LEFT JOIN G_AE01_A1 B ON A.USERSN = B.USERSN LEFT JOIN G_AE01_A1 C ON "
        "A.ZUOFEIZHESN = C.USERSN WHERE A.BINGRENSN = :BINGRENSN ORDER BY A.JIAOFEISHIJIAN DESC");
    m_KouKuanSQL = QStringLiteral(
        "SELECT A.ZUOFEIBIAOZHI, B.USERNAME AS CAOZUOZHE, A.KOUFEISHIJIAN, A.JINE_K2, A.KOUFEIFANGSHI, "
        "A.KOUFEIBEIZHU, C.USERNAME AS ZUOFEIZHE, A.ZUOFEISHIJIAN, A.MINGXIJILUHAO, A.BINGRENSN, A.USERSN "
        "FROM G_AE22_A3 A LEFT JOIN G_AE01_A1 B ON A.USERSN = B.USERSN LEFT JOIN G_AE01_A1 C ON "
        "A.ZUOFEIZHESN = C.USERSN WHERE A.BINGRENSN = :BINGRENSN ORDER BY A.KOUFEISHIJIAN DESC");
    m_ZhangHuMoXing = new TJinCouMoXing(this);
    m_JiaoNaMoXing = new TJinCouMoXing(this);
    m_KouKuanMoXing = new TJinCouMoXing(this);
    m_ZhangHuWeiDuQu = !yfZhuangZai(m_ZhangHuMoXing, m_ZhangHuSQL);

    // A deposit or deduction whose commit lost its answer: shown once found
    // stored, typed again once found not stored.
    m_JiaoNaBuMing = new TBuMingBaoCun(this);
    m_KouKuanBuMing = new TBuMingBaoCun(this);
    connect(m_JiaoNaBuMing, &TBuMingBaoCun::YiBaoCun, this, [this] { YiBaoCun(true); });
    connect(m_KouKuanBuMing, &TBuMingBaoCun::YiBaoCun, this, [this] { YiBaoCun(false); });
    connect(m_JiaoNaBuMing, &TBuMingBaoCun::WeiBaoCun, this, [this] { ChongXinZhuangZai(m_JiaoNaBuMingBingRen); });
    connect(m_KouKuanBuMing, &TBuMingBaoCun::WeiBaoCun, this, [this] { ChongXinZhuangZai(m_KouKuanBuMingBingRen); });

    connect(this, &TGeRenYuFuFeiGuanLi::XinHao_ShuaXinKaiHuLieBiao, this,
            &TGeRenYuFuFeiGuanLi::Cao_ShuaXinKaiHuLieBiao, Qt::QueuedConnection);
    emit XinHao_ShuaXinKaiHuLieBiao();

    JianShiShuRu({ui->doubleSpinBox_JiaoNa_JinE, ui->lineEdit_JiaoNa_BZXX}, [this] { m_JiaoNaXiuGai = true; });
    JianShiShuRu({ui->doubleSpinBox_KouKuan_JinE, ui->lineEdit_KouKuan_BZXX}, [this] { m_KouKuanXiuGai = true; });
    SheZhiYouXiuGai(false);
}

bool TGeRenYuFuFeiGuanLi::BaoCunXiuGai()
{
    int patient = 0;
    QString name;
    bool locked = false;
    if (!LieBiaoKeYong())
        return false;
    if (!DangQianZhangHu(&patient, &name, &locked)) {
        Glo_TiShi_CuoWu(tr("没有选中预付费账户:请先在列表中选中要交纳或扣款的账户。"), this);
        return false;
    }
    if (m_JiaoNaXiuGai)
        on_pushButton_JiaoNa_QueRen_clicked();
    if (!m_JiaoNaXiuGai && m_KouKuanXiuGai)
        on_pushButton_KouKuan_QueRen_clicked();
    SheZhiYouXiuGai(m_JiaoNaXiuGai || m_KouKuanXiuGai);
    return !YouWeiBaoCunXiuGai();
}

TGeRenYuFuFeiGuanLi::~TGeRenYuFuFeiGuanLi()
{
    if (Glo_GeRenYuFuFeiGuanLi_ShiLi == this)
        Glo_GeRenYuFuFeiGuanLi_ShiLi = nullptr;
    delete ui;
}

void TGeRenYuFuFeiGuanLi::SheZhiKaiHuLie()
{
    const QString jinE = QStringLiteral("%0.2f");
    QList<TBiaoGeLieShuXing> columns{Glo_BiaoGeLie(tr("锁定"), 1),
                                     Glo_BiaoGeLie(tr("人员ID")),
                                     Glo_BiaoGeLie(tr("姓名")),
                                     Glo_BiaoGeLie(tr("账户余额"), 3, jinE),
                                     Glo_BiaoGeLie(tr("预付合计"), 3, jinE),
                                     Glo_BiaoGeLie(tr("扣款合计"), 3, jinE),
                                     Glo_BiaoGeLie(tr("年龄"), 4),
                                     Glo_BiaoGeLie(tr("通讯地址")),
                                     Glo_BiaoGeLie(tr("建账人")),
                                     Glo_BiaoGeLie(tr("建账时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm"))};
    for (const char* hidden : {"USERSN", "AAC001", "AAC002", "XB", "LXDH"})
        columns << Glo_BiaoGeLie(QLatin1String(hidden), 0, QString(), true);
    Glo_SheZhiBiaoGeLie(ui->tableView_RenYuanKaiHuLieBiao, columns);
    ui->tableView_RenYuanKaiHuLieBiao->resizeColumnsToContents();
}

void TGeRenYuFuFeiGuanLi::Cao_ShuaXinKaiHuLieBiao()
{
    QTableView* view = ui->tableView_RenYuanKaiHuLieBiao;
    view->reset();
    view->setModel(m_ZhangHuMoXing);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TGeRenYuFuFeiGuanLi::RenYuanLieBiao_currentRowChanged, Qt::UniqueConnection);
    SheZhiKaiHuLie();
}

void TGeRenYuFuFeiGuanLi::SheZhiKouKuanMingXiLie()
{
    yfSheZhiBiaoGe(ui->tableView_KouKuan, m_KouKuanMoXing,
                   yfMingXiLie(tr("扣费时间"), tr("扣费金额"), tr("扣费方式"), tr("扣费备注")));
}

void TGeRenYuFuFeiGuanLi::SheZhiJiaoNaMingXiLie()
{
    yfSheZhiBiaoGe(ui->tableView_JiaoNa, m_JiaoNaMoXing,
                   yfMingXiLie(tr("缴费时间"), tr("缴费金额"), tr("缴费方式"), tr("缴费备注")));
}

void TGeRenYuFuFeiGuanLi::RenYuanLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid() || !current.model())
        return;
    const QSqlRecord r = m_ZhangHuMoXing->record(current.row());
    m_DangQianBingRen = r.value(QStringLiteral("BINGRENSN")).toInt();
    ui->lineEdit_MingCheng->setText(r.value(QStringLiteral("AAC003")).toString());
    ui->lineEdit_XingBie->setText(r.value(QStringLiteral("XB")).toString());
    ui->lineEdit_NianLing->setText(Glo_NianLingWenBen(r.value(QStringLiteral("CSRQ")).toDateTime(), QDate::currentDate()));
    ui->lineEdit_DiZhi->setText(r.value(QStringLiteral("LXDZ_TXDZ")).toString());
    ui->lineEdit_YuE->setText(jine::wenBen(jine::fen(r.value(QStringLiteral("YUE")), -1)));
    const QVariantMap patient{{QStringLiteral(":BINGRENSN"), r.value(QStringLiteral("BINGRENSN")).toInt()}};
    yfZhuangZai(m_KouKuanMoXing, m_KouKuanSQL, patient);
    SheZhiKouKuanMingXiLie();
    if (m_KouKuanMoXing->rowCount() > 0)
        ui->tableView_KouKuan->selectRow(0);
    yfZhuangZai(m_JiaoNaMoXing, m_JiaoNaSQL, patient);
    SheZhiJiaoNaMingXiLie();
    if (m_JiaoNaMoXing->rowCount() > 0)
        ui->tableView_JiaoNa->selectRow(0);
}

void TGeRenYuFuFeiGuanLi::on_pushButton_TuiChu_3_clicked()
{
    close();
}

void TGeRenYuFuFeiGuanLi::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    const QString t = text.trimmed();
    QString sql = m_ZhangHuSQL;
    QVariantMap values;
    if (!t.isEmpty()) {
        // Bound as values: quotes, % and _ are searched for as typed.
        const QString p = QStringLiteral("CAST(:SQLWENBEN AS VARCHAR(400)) ESCAPE '\\'");
        const QString upper = QStringLiteral("CAST(:SQLDAXIE AS VARCHAR(400)) ESCAPE '\\'");
        sql += QStringLiteral(" WHERE ( B.AAC002 LIKE %1 OR B.AAC003 LIKE %1 OR UPPER(B.JSM) LIKE %2 )").arg(p, upper);
        values.insert(QStringLiteral(":SQLWENBEN"), Glo_BaoHanMoShi(t));
        values.insert(QStringLiteral(":SQLDAXIE"), Glo_BaoHanMoShi(t.toUpper()));
    }
    if (ZhuangZaiZhangHu(sql + QStringLiteral(" ORDER BY B.AAC003"), values) && m_ZhangHuMoXing->rowCount() > 0)
        ui->tableView_RenYuanKaiHuLieBiao->selectRow(0);
}

bool TGeRenYuFuFeiGuanLi::ZhuangZaiZhangHu(const QString& sql, const QVariantMap& values)
{
    m_ZhangHuWeiDuQu = !yfZhuangZai(m_ZhangHuMoXing, sql, values);
    if (m_ZhangHuWeiDuQu) {
        // Nothing of an account the list no longer holds is shown.
        for (QLineEdit* field : {ui->lineEdit_MingCheng, ui->lineEdit_XingBie, ui->lineEdit_NianLing,
                                 ui->lineEdit_DiZhi, ui->lineEdit_YuE})
            field->clear();
        m_JiaoNaMoXing->clear();
        m_KouKuanMoXing->clear();
        return false;
    }
    // A failed read empties the model of its columns too: read again, they
    // get their captions, formats and hidden state anew.
    if (ui->tableView_RenYuanKaiHuLieBiao->model() == m_ZhangHuMoXing)
        SheZhiKaiHuLie();
    return true;
}

void TGeRenYuFuFeiGuanLi::ChongXinZhuangZai(int bingRenSN)
{
    if (ZhuangZaiZhangHu(m_ZhangHuSQL + QStringLiteral(" ORDER BY B.AAC003"))
        && Glo_DingWeiHang(ui->tableView_RenYuanKaiHuLieBiao, QStringLiteral("BINGRENSN"), bingRenSN, true) >= 0)
        ui->tableView_RenYuanKaiHuLieBiao->setFocus();
}

bool TGeRenYuFuFeiGuanLi::LieBiaoKeYong()
{
    if (!m_ZhangHuWeiDuQu)
        return true;
    // Connected again first once the server is back, as a save is; still
    // down, the read says so and the main window offers to connect.
    dm()->HuiFuLianJie();
    ChongXinZhuangZai(m_DangQianBingRen);
    if (!m_ZhangHuWeiDuQu)
        return true;
    Glo_TiShi_ShangCiShiBai(tr("读取预付费账户列表失败,现在不能办理。"), this);
    return false;
}

bool TGeRenYuFuFeiGuanLi::KeYiZaiBaoCun(TBuMingBaoCun* hold, const QString& shenMe)
{
    if (!hold->ChiYou())
        return true;
    if (hold->KeYiZaiBaoCun())
        return true;
    // Refused while not known (its words shown); found stored, said so.
    if (!hold->ChiYou())
        Glo_TiShi_XinXi(tr("连接断开时结果不明的%1已经保存,不要重新录入。").arg(shenMe), this);
    return false;
}

void TGeRenYuFuFeiGuanLi::YiBaoCun(const bool jiaoNa)
{
    if (jiaoNa) {
        ui->doubleSpinBox_JiaoNa_JinE->setValue(0);
        ui->lineEdit_JiaoNa_BZXX->clear();
        m_JiaoNaXiuGai = false;
    } else {
        ui->doubleSpinBox_KouKuan_JinE->setValue(0);
        ui->lineEdit_KouKuan_BZXX->clear();
        m_KouKuanXiuGai = false;
    }
    SheZhiYouXiuGai(m_JiaoNaXiuGai || m_KouKuanXiuGai);
    ChongXinZhuangZai(jiaoNa ? m_JiaoNaBuMingBingRen : m_KouKuanBuMingBingRen);
}

bool TGeRenYuFuFeiGuanLi::DangQianZhangHu(int* bingRenSN, QString* name, bool* locked)
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_RenYuanKaiHuLieBiao);
    if (r.isEmpty())
        return false;
    *bingRenSN = r.value(QStringLiteral("BINGRENSN")).toInt();
    *name = r.value(QStringLiteral("AAC003")).toString();
    *locked = r.value(QStringLiteral("ISLOCKED")).toBool();
    return true;
}

bool TGeRenYuFuFeiGuanLi::KeYongZhangHu(int* bingRenSN, QString* name)
{
    QString mingZi;
    bool locked = false;
    if (!LieBiaoKeYong() || !DangQianZhangHu(bingRenSN, name ? name : &mingZi, &locked))
        return false;
    if (locked) {
        Glo_TiShi_CuoWu(RivaZedIre::T388_ZheGeYuFuFeiZhang, this);
        return false;
    }
    return true;
}

void TGeRenYuFuFeiGuanLi::on_pushButton_GeRenKaiHu_clicked()
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) != 1)
        return;
    const int patient = bingRen[0].toInt();
    const QString name = bingRen[1].toString();
    const QVariant count = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT COUNT(*) AS SL FROM G_AE22_A1 WHERE BINGRENSN = :BINGRENSN"),
        {{QStringLiteral(":BINGRENSN"), patient}}, QStringLiteral("INTEGER"));
    if (!count.isValid()) {
        // Not knowing whether an account exists is no reason to open one.
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    if (count.toInt() > 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T387_YiJingYouYuFuFei.arg(name), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T389_QueRenYaoWeiYiXia.arg(name), this))
        return;
    if (dm()->GeRenKaiHu(patient, m_DengLuHuiHua->USERSN))
        ChongXinZhuangZai(patient);
    else
        JuJueHouChongDu(patient, RivaZedIre::T047_CaoZuoShiBai);
}

void TGeRenYuFuFeiGuanLi::on_pushButton_GeRenKaiHu_SuoDingJieSuo_clicked()
{
    int patient = 0;
    QString name;
    bool locked = false;
    if (!LieBiaoKeYong() || !DangQianZhangHu(&patient, &name, &locked))
        return;
    // Yes locks, No unlocks; closing the question changes nothing.
    QMessageBox box(QMessageBox::Question, RivaZedIre::T010_TiShi, RivaZedIre::T390_QueRenSheZhiYiXia.arg(name),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    if (dm()->SuoDingJieSuoGeRenZhangHu(patient, answer == QMessageBox::Yes))
        ChongXinZhuangZai(patient);
    else
        JuJueHouChongDu(patient, RivaZedIre::T047_CaoZuoShiBai);
}

void TGeRenYuFuFeiGuanLi::on_pushButton_JiaoNa_QueRen_clicked()
{
    if (!KeYiZaiBaoCun(m_JiaoNaBuMing, tr("缴费")))
        return;
    int patient = 0;
    QString name;
    if (!KeYongZhangHu(&patient, &name))
        return;
    const double amount = ui->doubleSpinBox_JiaoNa_JinE->value();
    if (Glo_BiJiaoShuZhi(amount, 0.0) == 0) {
        Glo_QiPaoTiShi(ui->doubleSpinBox_JiaoNa_JinE, RivaZedIre::T391_JiaoNaDeJinEBu, 8, true);
        ui->doubleSpinBox_JiaoNa_JinE->setFocus();
        return;
    }
    // Money paid back out of the account needs its own right.
    if (Glo_BiJiaoShuZhi(amount, 0.0) == 2 && !Glo_YouQuanXian(m_DengLuHuiHua, QuanXian_TuiFei)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, QuanXian_TuiFei), this);
        return;
    }
    const QString method = ui->comboBox_JiaoNa_GeRenZhiFuFangShi->currentData().toString();
    if (!Glo_TiShi_XunWen(RivaZedIre::T392_QueRenYaoWeiDangQian.arg(name, ui->comboBox_JiaoNa_GeRenZhiFuFangShi->currentText(), jine::wenBen(jine::fen(amount))),
                          this))
        return;
    if (dm()->YuFuFeiJiaoNa(patient, m_DengLuHuiHua->USERSN, amount, method,
                            ui->lineEdit_JiaoNa_BZXX->text().trimmed())) {
        ui->doubleSpinBox_JiaoNa_JinE->setValue(0);
        ui->lineEdit_JiaoNa_BZXX->clear();
        m_JiaoNaXiuGai = false;
        SheZhiYouXiuGai(m_KouKuanXiuGai);
        ChongXinZhuangZai(patient);
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    } else if (m_JiaoNaBuMing->JieGuoBuMing()) {
        // Kept as typed and as read until it is found out.
        m_JiaoNaBuMingBingRen = patient;
    } else {
        JuJueHouChongDu(patient, RivaZedIre::T047_CaoZuoShiBai);
    }
}

void TGeRenYuFuFeiGuanLi::on_pushButton_JiaoNa_ZuoFei_clicked()
{
    int patient = 0;
    QString name;
    if (!KeYongZhangHu(&patient, &name))
        return;
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_JiaoNa);
    if (r.isEmpty() || r.value(QStringLiteral("ZUOFEIBIAOZHI")).toBool())
        return;
    if (r.value(QStringLiteral("USERSN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(RivaZedIre::T394_GaiBiJiaoFeiShiLu.arg(r.value(QStringLiteral("CAOZUOZHE")).toString()), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T393_QueRenYaoZuoFeiGai.arg(
                              name,
                              r.value(QStringLiteral("JIAOFEISHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                              jine::wenBen(jine::fen(r.value(QStringLiteral("JINE_K1")), -1))),
                          this))
        return;
    if (dm()->ZuoFeiYuFuFeiJiaoNa(patient, m_DengLuHuiHua->USERSN, r.value(QStringLiteral("MINGXIJILUHAO")).toInt())) {
        ChongXinZhuangZai(patient);
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    } else {
        JuJueHouChongDu(patient, RivaZedIre::T047_CaoZuoShiBai);
    }
}

void TGeRenYuFuFeiGuanLi::on_pushButton_KouKuan_QueRen_clicked()
{
    if (!KeYiZaiBaoCun(m_KouKuanBuMing, tr("扣款")))
        return;
    int patient = 0;
    QString name;
    if (!KeYongZhangHu(&patient, &name))
        return;
    const double amount = ui->doubleSpinBox_KouKuan_JinE->value();
    if (Glo_BiJiaoShuZhi(amount, 0.0) != 1) {
        Glo_QiPaoTiShi(ui->doubleSpinBox_KouKuan_JinE, RivaZedIre::T396_KouFeiDeJinEBi, 8, true);
        ui->doubleSpinBox_KouKuan_JinE->setFocus();
        return;
    }
    const QString kind = ui->comboBox_KouKuan_KouKuanFangShi->currentData().toString();
    // Only an operator with the right may take the balance below zero; the
    // data module compares the amount with the balance as it stands.
    const bool overdraft = Glo_YouQuanXian(m_DengLuHuiHua, QuanXian_TouZhi);
    const qint64 cents = jine::fen(amount);
    QString question = tr("确认要从当前人员账户扣款吗?\n\n人员姓名: %1 \n\n扣款方式: %2\n\n扣款金额: %3")
                           .arg(name, ui->comboBox_KouKuan_KouKuanFangShi->currentText(), jine::wenBen(cents));
    // With that right the question says how far below zero the account
    // goes, from its balance as it stands now; the deduction goes no further
    // than it said, whatever another desk does while it is open.
    qint64 balance = 0;
    qint64 lowest = 0;
    if (overdraft && DuQuYuE(patient, &balance) && balance < cents) {
        lowest = balance - cents;
        question += QStringLiteral("\n\n") + TFireBirdDataModule::TouZhiShuoMing(balance, cents);
    }
    if (!Glo_TiShi_XunWen(question, this))
        return;
    const int deduction = dm()->YuFuFeiKouKuan(true, patient, m_DengLuHuiHua->USERSN, amount, kind,
                                               ui->lineEdit_KouKuan_BZXX->text().trimmed(), overdraft, lowest);
    if (deduction == 0 && !overdraft) {
        ChongXinZhuangZai(patient);
        Glo_TiShi_CuoWu(RivaZedIre::T397_YuFuFeiZhangHuKou + QStringLiteral("\n\n")
                            + Glo_WuQuanXianTiShi(m_DengLuHuiHua, QuanXian_TouZhi),
                        this);
        return;
    }
    if (deduction < 1) {
        if (m_KouKuanBuMing->JieGuoBuMing())
            m_KouKuanBuMingBingRen = patient;
        else
            JuJueHouChongDu(patient, RivaZedIre::T397_YuFuFeiZhangHuKou);
        return;
    }
    ui->doubleSpinBox_KouKuan_JinE->setValue(0);
    ui->lineEdit_KouKuan_BZXX->clear();
    m_KouKuanXiuGai = false;
    SheZhiYouXiuGai(m_JiaoNaXiuGai);
    ChongXinZhuangZai(patient);
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TGeRenYuFuFeiGuanLi::on_pushButton_KouKuan_ZuoFei_clicked()
{
    int patient = 0;
    QString name;
    if (!KeYongZhangHu(&patient, &name))
        return;
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_KouKuan);
    if (r.isEmpty() || r.value(QStringLiteral("ZUOFEIBIAOZHI")).toBool())
        return;
    if (r.value(QStringLiteral("KOUFEIFANGSHI")).toString() != RivaZedIre::KouFeiFangShi_ShouGongKouKuan) {
        Glo_TiShi_CuoWu(RivaZedIre::T399_ZhiNengZuoFeiShouGong, this);
        return;
    }
    if (r.value(QStringLiteral("USERSN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(RivaZedIre::T398_GaiBiKouFeiShiLu.arg(r.value(QStringLiteral("CAOZUOZHE")).toString()), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T395_QueRenYaoZuoFeiGai.arg(
                              name,
                              r.value(QStringLiteral("KOUFEISHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                              jine::wenBen(jine::fen(r.value(QStringLiteral("JINE_K2")), -1))),
                          this))
        return;
    if (dm()->ZuoFeiYuFuFeiKouKuan(true, *m_DengLuHuiHua, r.value(QStringLiteral("MINGXIJILUHAO")).toInt(), false)) {
        ChongXinZhuangZai(patient);
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    } else {
        JuJueHouChongDu(patient, RivaZedIre::T047_CaoZuoShiBai);
    }
}

void TGeRenYuFuFeiGuanLi::JuJueHouChongDu(int bingRenSN, const QString& biaoTi)
{
    // The reason first: reading the account again must not replace it.
    const QString reason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    const QString detail = TFireBirdDataModule::ShangCiShiBaiXiJie();
    // A save of unknown outcome is no failure for certain: its words alone.
    const bool buMing = TFireBirdDataModule::ShangCiJieGuoBuMing();
    // With the connection gone the list stays as it was read.
    if (dm()->ShiFouYiLianJie())
        ChongXinZhuangZai(bingRenSN);
    Glo_TiShi_CuoWu(buMing ? reason : biaoTi + QLatin1Char('\n') + reason, detail, this);
}

bool TGeRenYuFuFeiGuanLi::DuQuYuE(int bingRenSN, qint64* fen)
{
    const QSqlRecord account = dm()->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT XJ_K1 - XJ_K2 AS YUE FROM G_AE22_A1 WHERE BINGRENSN = :BINGRENSN"),
        {{QStringLiteral(":BINGRENSN"), bingRenSN}});
    if (account.isEmpty() || account.value(0).isNull())
        return false;
    *fen = jine::fen(account.value(0), account.field(0).precision());
    return true;
}
