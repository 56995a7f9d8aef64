#include "TMenZhenSuiFangYuYue.h"
#include "ui_TMenZhenSuiFangYuYue.h"

#include "GeRenGongYong.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAn.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QDate>
#include <QHeaderView>

TMenZhenSuiFangYuYue* Glo_MenZhenSuiFangYuYue_ShiLi = nullptr;

TMenZhenSuiFangYuYue::TMenZhenSuiFangYuYue(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TMenZhenSuiFangYuYue)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tableView_YuYueLieBiao->verticalHeader()->hide();
    ui->tableView_YuYueLieBiao->horizontalHeader()->setHighlightSections(false);

    qingKongBingRen();
    ui->dateEdit_YuYueRiQi->setDateRange(QDate(1990, 1, 1), QDate(2100, 12, 31));
    ui->dateEdit_YuYueRiQi->setDate(QDate::currentDate());

    m_LieBiaoChaXun = QStringLiteral(
        "SELECT A.SUIFANGJILUHAO, B.AAC001, B.AAC002, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, A.YUYUERIQI,"
        " A.SUIFANGFANGSHI_K1, A.SIUFANGYUANYIN, A.YUYUEBEIZHU, C.USERNAME AS NIDINGZHEXINGMING, A.BINGRENSN"
        " FROM G_SF_A1 A LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
        " LEFT JOIN G_AE01_A1 C ON A.USERSN_K1 = C.USERSN %1 ORDER BY A.SUIFANGJILUHAO DESC ");
    m_MoXing = new TJinCouMoXing(this);
    shuaXin(QString());

    JianShiShuRu({ui->comboBox_YuYueSuiFangFangShi, ui->comboBox_YuYueSuiFangYuanYin, ui->dateEdit_YuYueRiQi,
                  ui->lineEdit_YuYueBeiZhuXinXi});
    SheZhiYouXiuGai(false);
}

TMenZhenSuiFangYuYue::~TMenZhenSuiFangYuYue()
{
    if (Glo_MenZhenSuiFangYuYue_ShiLi == this)
        Glo_MenZhenSuiFangYuYue_ShiLi = nullptr;
    delete ui;
}

void TMenZhenSuiFangYuYue::qingKongBingRen()
{
    ui->lineEdit_PD_XingMing->setText(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu));
    ui->lineEdit_PD_XingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    ui->lineEdit_PD_XingBie->clear();
    ui->lineEdit_PD_ChuShengRiQi->clear();
    ui->lineEdit_PD_TongXunDiZhi->clear();
    ui->lineEdit_PD_LianXiDianHua->clear();
    ui->label_NianLing->clear();
}

void TMenZhenSuiFangYuYue::shuaXin(const QString& text)
{
    QVariantMap values;
    const QString condition = GeRen_SuiFangJianSuo(text, values);
    const QString filter = condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
    GeRen_ZhuangZai(m_MoXing, m_LieBiaoChaXun.arg(filter), values);
    SheZhiLieBiaoLie();
}

void TMenZhenSuiFangYuYue::SheZhiLieBiaoLie()
{
    ui->tableView_YuYueLieBiao->reset();
    ui->tableView_YuYueLieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_YuYueLieBiao, GeRen_SuiFangJiHuaLie());
    ui->tableView_YuYueLieBiao->resizeColumnsToContents();
}

void TMenZhenSuiFangYuYue::on_pushButton_TuiChu_clicked()
{
    close();
}

void TMenZhenSuiFangYuYue::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_YuYueLieBiao, this);
}

void TMenZhenSuiFangYuYue::on_pushButton_XuanZeBingRen_clicked()
{
    QVariant values[5];
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, values) != 1) {
        qingKongBingRen();
        return;
    }
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    const TBingRenDangAn bingRen = dm->DuQuBingRenDangAn(values[0].toInt());
    ui->lineEdit_PD_XingMing->setText(bingRen.AAC003.toString());
    ui->lineEdit_PD_XingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), bingRen.AAC001.toInt());
    ui->lineEdit_PD_XingBie->setText(bingRen.XB.toString());
    const QDateTime birth = bingRen.CSRQ.toDateTime();
    ui->lineEdit_PD_ChuShengRiQi->setText(birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")) : QString());
    ui->label_NianLing->setText(Glo_NianLingWenBen(bingRen.CSRQ));
    ui->lineEdit_PD_TongXunDiZhi->setText(bingRen.LXDZ_TXDZ.toString());
    ui->lineEdit_PD_LianXiDianHua->setText(bingRen.LXDH.toString());
    // The chief complaint of the patient's newest log from yesterday on.
    const QVariant complaint = dm->ChaXunDanZhi(
        QStringLiteral("SELECT A.ZHUSHU FROM G_MR_A1 A WHERE A.BINGRENSN = :BINGRENSN"
                       " AND CAST(A.MENZHENSHIJIAN AS DATE) >= CAST(FUN_NOW() AS DATE) - 1"
                       " ORDER BY A.MENZHENJILUSN DESC FETCH FIRST 1 ROWS ONLY"),
        {{QStringLiteral(":BINGRENSN"), bingRen.AAC001.toInt()}}, QStringLiteral("VARCHAR"));
    ui->lineEdit_YuYueBeiZhuXinXi->setText(complaint.isValid() ? complaint.toString().left(50) : QString());
}

void TMenZhenSuiFangYuYue::on_pushButton_DengJi_clicked()
{
    dengJi();
}

bool TMenZhenSuiFangYuYue::BaoCunXiuGai()
{
    return dengJi();
}

bool TMenZhenSuiFangYuYue::dengJi()
{
    const int patientSN = ui->lineEdit_PD_XingMing->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
    if (patientSN < 1) {
        Glo_QiPaoTiShi(ui->pushButton_XuanZeBingRen, RivaZedIre::T468_QingXianXuanZeYiGe, QiPao_XiaFang, true);
        return false;
    }
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    const QDate date = ui->dateEdit_YuYueRiQi->date();
    const QVariantMap values{{QStringLiteral(":SQLYUYUERIQI"), date}, {QStringLiteral(":BINGRENSN"), patientSN}};
    const int pending = dm->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_SF_A1 WHERE"
                                                        " YUYUERIQI = :SQLYUYUERIQI AND BINGRENSN = :BINGRENSN"),
                                         values, QStringLiteral("INTEGER"))
                            .toInt();
    const int done = dm->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_SF_A2 WHERE"
                                                     " YUYUERIQI = :SQLYUYUERIQI AND BINGRENSN = :BINGRENSN"),
                                      values, QStringLiteral("INTEGER"))
                         .toInt();
    const QString way = ui->comboBox_YuYueSuiFangFangShi->currentText();
    const QString question = (pending > 0 || done > 0) ? RivaZedIre::T470_ZheGeRenTongYiTian
                                                       : RivaZedIre::T469_QueRenZheGeYuYue;
    if (!Glo_TiShi_XunWen(question.arg(ui->lineEdit_PD_XingMing->text(), date.toString(QStringLiteral("yyyy-MM-dd")),
                                       way),
                          this))
        return false;
    const int suiFangSN = dm->DengJiSuiFangYuYue(*m_DengLuHuiHua, patientSN, m_DengLuHuiHua->USERSN, date, way,
                                                 ui->comboBox_YuYueSuiFangYuanYin->currentText(),
                                                 ui->lineEdit_YuYueBeiZhuXinXi->text());
    if (suiFangSN < 1) {
        // Nothing was written; the fields keep what was typed.
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T047_CaoZuoShiBai), this);
        return false;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    qingKongBingRen();
    SheZhiYouXiuGai(false);
    shuaXin(QString());
    if (Glo_DingWeiHang(ui->tableView_YuYueLieBiao, QStringLiteral("SUIFANGJILUHAO"), suiFangSN, true) >= 0)
        ui->tableView_YuYueLieBiao->setFocus();
    return true;
}

void TMenZhenSuiFangYuYue::on_pushButton_TiChuYuYue_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_YuYueLieBiao);
    if (record.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T471_QueRenShanChuZheGe.arg(
                              record.value(QStringLiteral("AAC003")).toString(),
                              record.value(QStringLiteral("YUYUERIQI")).toDate().toString(QStringLiteral("yyyy-MM-dd")),
                              record.value(QStringLiteral("SUIFANGFANGSHI_K1")).toString()),
                          this))
        return;
    if (!TFireBirdDataModule::ShiLi()->TiChuSuiFangYuYue(*m_DengLuHuiHua,
                                                         record.value(QStringLiteral("SUIFANGJILUHAO")).toInt())) {
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T472_ShanChuSuiFangYuYue), this);
        return;
    }
    shuaXin(QString());
}

void TMenZhenSuiFangYuYue::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    shuaXin(text);
}
