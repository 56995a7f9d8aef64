#include "TMenZhenSuiFangZhiXing.h"
#include "ui_TMenZhenSuiFangZhiXing.h"

#include "GeRenGongYong.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TMenZhenSuiFangZhiXing_DengJi.h"
#include "TShuJuDaoChu.h"

#include <QHeaderView>
#include <QPointer>

TMenZhenSuiFangZhiXing* Glo_MenZhenSuiFangZhiXing_ShiLi = nullptr;

TMenZhenSuiFangZhiXing::TMenZhenSuiFangZhiXing(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TMenZhenSuiFangZhiXing)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("随访执行登记"));
    ui->tabWidget->setTabText(1, tr("已执行随访查询"));
    for (QTableView* view : {ui->tableView_YuYueLieBiao, ui->tableView_SuiFangDengJiLieBiao}) {
        view->verticalHeader()->hide();
        view->horizontalHeader()->setHighlightSections(false);
    }

    // The server's date once: a window open past midnight keeps its day.
    m_FuWuQiRiQi = TFireBirdDataModule::ShiLi()->HuoQuFuWuQiShiJian().date();

    m_YuYueChaXun = QStringLiteral(
        "SELECT A.SUIFANGJILUHAO, B.AAC001, B.AAC002, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, A.YUYUERIQI,"
        " A.SUIFANGFANGSHI_K1, A.SIUFANGYUANYIN, A.YUYUEBEIZHU, C.USERNAME AS NIDINGZHEXINGMING, A.BINGRENSN"
        " FROM G_SF_A1 A LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
        " LEFT JOIN G_AE01_A1 C ON A.USERSN_K1 = C.USERSN"
        " WHERE A.YUYUERIQI >= :SQLDt1 AND A.YUYUERIQI <= :SQLDt2 %1 ORDER BY A.SUIFANGJILUHAO DESC");
    m_ZhiXingChaXun = QStringLiteral(
        "SELECT A.SUIFANGJILUHAO, B.AAC001, B.AAC002, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, A.SUIFANGRIQI,"
        " A.SUIFANGCHULIJIEGUO, A.SUIFANGFANGSHI_K2, D.USERNAME AS SUIFANGYISHENGXINGMING,"
        " E.USERNAME AS SUIFANGDENGJIZHEXINGMING, A.YUYUERIQI, A.SUIFANGFANGSHI_K1, A.SIUFANGYUANYIN,"
        " A.YUYUEBEIZHU, C.USERNAME AS NIDINGZHEXINGMING, A.BINGRENSN, A.SUIFANGZHESN"
        " FROM G_SF_A2 A LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
        " LEFT JOIN G_AE01_A1 C ON A.USERSN_K1 = C.USERSN"
        " LEFT JOIN G_AE01_A1 E ON A.USERSN_K2 = E.USERSN"
        " LEFT JOIN G_AE01_A1 D ON A.SUIFANGZHESN = D.USERSN"
        " WHERE A.SUIFANGRIQI >= :SQLDt1 AND A.SUIFANGRIQI <= :SQLDt2 ORDER BY A.SUIFANGRIQI, B.AAC003");
    m_YuYueMoXing = new TJinCouMoXing(this);
    m_ZhiXingMoXing = new TJinCouMoXing(this);

    for (QDateEdit* edit : {ui->dateEdit_Dt1, ui->dateEdit_Dt2}) {
        edit->setDateRange(QDate(1990, 1, 1), QDate(2100, 12, 31));
        edit->setDate(QDate::currentDate());
    }
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
}

TMenZhenSuiFangZhiXing::~TMenZhenSuiFangZhiXing()
{
    if (Glo_MenZhenSuiFangZhiXing_ShiLi == this)
        Glo_MenZhenSuiFangZhiXing_ShiLi = nullptr;
    delete ui;
}

void TMenZhenSuiFangZhiXing::on_pushButton_TuiChu_clicked()
{
    close();
}

void TMenZhenSuiFangZhiXing::tiQu(const QString& text)
{
    const int n = ui->spinBox_YuYueZuiJinTianShu->value();
    QVariantMap values{{QStringLiteral(":SQLDt1"), m_FuWuQiRiQi.addDays(-n)},
                       {QStringLiteral(":SQLDt2"), m_FuWuQiRiQi.addDays(n)}};
    QString condition = GeRen_SuiFangJianSuo(text, values);
    if (!condition.isEmpty())
        condition = QStringLiteral(" AND ") + condition;
    GeRen_ZhuangZai(m_YuYueMoXing, m_YuYueChaXun.arg(condition), values);
    SheZhiYuYueLieBiaoLie();
}

void TMenZhenSuiFangZhiXing::on_pushButton_TiQuYuYueBiao_clicked()
{
    tiQu(QString());
    if (m_YuYueMoXing->rowCount() > 0) {
        ui->tableView_YuYueLieBiao->selectRow(0);
        ui->tableView_YuYueLieBiao->setFocus();
    }
}

void TMenZhenSuiFangZhiXing::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    tiQu(text);
}

void TMenZhenSuiFangZhiXing::SheZhiYuYueLieBiaoLie()
{
    ui->tableView_YuYueLieBiao->reset();
    ui->tableView_YuYueLieBiao->setModel(m_YuYueMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_YuYueLieBiao, GeRen_SuiFangJiHuaLie());
    ui->tableView_YuYueLieBiao->resizeColumnsToContents();
}

void TMenZhenSuiFangZhiXing::SheZhiSuiFangDengJiLieBiaoLie()
{
    ui->tableView_SuiFangDengJiLieBiao->reset();
    ui->tableView_SuiFangDengJiLieBiao->setModel(m_ZhiXingMoXing);
    const QString day = QStringLiteral("yyyy-MM-dd");
    Glo_SheZhiBiaoGeLie(ui->tableView_SuiFangDengJiLieBiao,
                        {Glo_BiaoGeLie(tr("随访ID")), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("身份证号")),
                         Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别"), TBiaoGeLieDaiLi::CiHui),
                         Glo_BiaoGeLie(tr("年龄"), TBiaoGeLieDaiLi::NianLing), Glo_BiaoGeLie(tr("通讯地址")),
                         Glo_BiaoGeLie(tr("联系电话")), Glo_BiaoGeLie(tr("随访日期"), TBiaoGeLieDaiLi::RiQiShiJian, day),
                         Glo_BiaoGeLie(tr("随访结果")), Glo_BiaoGeLie(tr("实际随访方式")), Glo_BiaoGeLie(tr("随访医生")),
                         Glo_BiaoGeLie(tr("执行登记人")), Glo_BiaoGeLie(tr("预约日期"), TBiaoGeLieDaiLi::RiQiShiJian, day),
                         Glo_BiaoGeLie(tr("预约随访方式")), Glo_BiaoGeLie(tr("预约随访原因")),
                         Glo_BiaoGeLie(tr("预约备注")), Glo_BiaoGeLie(tr("预约登记人")),
                         Glo_YinCangLie(QStringLiteral("BINGRENSN")), Glo_YinCangLie(QStringLiteral("SUIFANGZHESN"))});
    ui->tableView_SuiFangDengJiLieBiao->resizeColumnsToContents();
}

void TMenZhenSuiFangZhiXing::on_pushButton_ZhiXingDengJi_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_YuYueLieBiao);
    if (record.isEmpty()) {
        Glo_QiPaoTiShi(ui->pushButton_TiQuYuYueBiao, RivaZedIre::T473_DangQianYuYueLieBiao, QiPao_XiaFang, true);
        return;
    }
    const QString name = record.value(QStringLiteral("AAC003")).toString();
    int doctorSN = 0;
    QDate date;
    QString result;
    QString way;
    QPointer<TMenZhenSuiFangZhiXing_DengJi> dialog = new TMenZhenSuiFangZhiXing_DengJi(
        name, record.value(QStringLiteral("XB")).toString(), record.value(QStringLiteral("SIUFANGYUANYIN")).toString(),
        &doctorSN, &date, &result, &way, this);
    const int accepted = dialog->exec();
    delete dialog;
    if (accepted != QDialog::Accepted)
        return;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    const QString doctor = dm->ChaXunDanZhi(QStringLiteral("SELECT USERNAME FROM G_AE01_A1 WHERE USERSN = :USERSN"),
                                            {{QStringLiteral(":USERSN"), doctorSN}}, QStringLiteral("VARCHAR"))
                               .toString();
    if (!Glo_TiShi_XunWen(RivaZedIre::T474_QueRenZheGeYuYue.arg(name, date.toString(QStringLiteral("yyyy-MM-dd")), way,
                                                                doctor),
                          this))
        return;
    if (!dm->DengJiSuiFangZhiXing(*m_DengLuHuiHua, record.value(QStringLiteral("SUIFANGJILUHAO")).toInt(), doctorSN,
                                  m_DengLuHuiHua->USERSN, date, result, way)) {
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T047_CaoZuoShiBai), this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    on_pushButton_TiQuYuYueBiao_clicked();
}

void TMenZhenSuiFangZhiXing::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_SuiFangDengJiLieBiao,
                         this);
}

void TMenZhenSuiFangZhiXing::on_pushButton_ChaXun_ZhiXing_clicked()
{
    GeRen_ZhuangZai(m_ZhiXingMoXing, m_ZhiXingChaXun,
                    {{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                     {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}});
    SheZhiSuiFangDengJiLieBiaoLie();
    if (m_ZhiXingMoXing->rowCount() > 0) {
        ui->tableView_SuiFangDengJiLieBiao->selectRow(0);
        ui->tableView_SuiFangDengJiLieBiao->setFocus();
    }
}

void TMenZhenSuiFangZhiXing::on_pushButton_CheXiaoSuiFangDengJi_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_SuiFangDengJiLieBiao);
    if (record.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T475_QueRenCheXiaoSuiFang.arg(
                              record.value(QStringLiteral("AAC003")).toString(),
                              record.value(QStringLiteral("SUIFANGRIQI")).toDate().toString(QStringLiteral("yyyy-MM-dd")),
                              record.value(QStringLiteral("SUIFANGYISHENGXINGMING")).toString()),
                          this))
        return;
    if (!TFireBirdDataModule::ShiLi()->CheXiaoSuiFangZhiXing(*m_DengLuHuiHua,
                                                             record.value(QStringLiteral("SUIFANGJILUHAO")).toInt())) {
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T047_CaoZuoShiBai), this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    on_pushButton_ChaXun_ZhiXing_clicked();
}
