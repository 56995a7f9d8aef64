#include "TMenZhenDengJiRiZhiChaXun.h"
#include "ui_TMenZhenDengJiRiZhiChaXun.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QApplication>
#include <QMenu>
#include <QSqlRecord>

#include <memory>

TMenZhenDengJiRiZhiChaXun* Glo_MenZhenDengJiRiZhiChaXun_ShiLi = nullptr;

namespace {

constexpr int RiZhiChaXun_YongHuJueSe = Qt::UserRole;     // USERSN of a doctor item
constexpr int RiZhiChaXun_KeShiJueSe = Qt::UserRole + 1;  // DEPTSN of a doctor item

// The listed columns, then (hidden) what the register prints besides them.
// A temperature never entered is stored below 0 and listed as nothing.
const char* const RiZhiChaXun_JiChuYuJu =
    "SELECT A.SHIFOUZHONGYI, A.MENZHENSHIJIAN,A.CHUZHENFUZHEN,A.MENZHENLEIXING,"
    "             A.BINGRENSN,B.AAC003,B.AAC002,B.XB,B.CSRQ,B.PROFESSIONAL,B.LXDZ_TXDZ,"
    "             A.FABINGSHIJIAN,CASE WHEN A.TIWEN > 0 THEN A.TIWEN END AS TIWEN,A.ZHUSHU,A.BINGSHI,A.TIGEJIANCHA,A.FUZHUJIANCHA,A.MENZHENZHENDUAN,"
    "A.MENZHENCHULI,A.MENZHENYIZHU,"
    "             C.USERNAME AS SHUXIEZHE,A.ICDBIANMA ,D.USERNAME AS SHENQIANZHE,"
    "             B.WORKPLACE,B.LXDH,A.MENZHENJILUSN,A.SHUXIEZHESN,"
    "             B.BM1,B.BM2,A.ZHILIAOXIAOGUO,A.BIANZHENGFENXI,A.XUEYA1,A.XUEYA2,A.XUETANG,A.TIZHONG"
    "           FROM"
    "             G_MR_A1 A"
    "             LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
    "             LEFT JOIN G_AE01_A1 C ON A.SHUXIEZHESN = C.USERSN"
    "             LEFT JOIN G_AE01_A1 D ON A.SHENQIANZHESN=D.USERSN"
    "           WHERE (A.SHIFOUDAIBAN IS NOT TRUE) AND A.MENZHENSHIJIAN >= :SQLDt1 AND A.MENZHENSHIJIAN <= :SQLDt2 ";

const char* const RiZhiChaXun_YiShengYuJu =
    "SELECT A.USERSN,  A.USERNAME, A.DEPTSN, A.USERSEX ,B.DeptName,A.USERNAME|| ' ('  || CAST(A.USERSN AS VARCHAR(10))"
    " || ')  [' || B.DEPTNAME ||']' AS MC_A0"
    "             from G_AE01_A1 A LEFT JOIN G_AE02_A1 B"
    "             ON A.DEPTSN=B.DEPTSN"
    "             WHERE A.ISDOCTORROLE AND (NOT A.ISLOCKED )"
    "             ORDER BY B.DEPTNAME ASC, A.USERNAME ASC ";

} // namespace

TMenZhenDengJiRiZhiChaXun::TMenZhenDengJiRiZhiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TMenZhenDengJiRiZhiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    const QDate today = QDate::currentDate();
    ui->dateEdit_Dt1->setDate(today);
    ui->dateEdit_Dt2->setDate(today);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);

    XuanDingBingRen(false, -1, QString());

    ui->comboBox_ShiFouShenQian->addItems({tr("(全部)"), tr("是"), tr("否")});
    ui->comboBox_ShiFouShenQian->setCurrentIndex(0);

    // The visit kinds are stored words: each item keeps its word as data.
    QComboBox* leiXing = ui->comboBox_MenZhenLeiXing;
    leiXing->addItem(tr("(全部)"));
    for (const QString& kind : {RivaZedIre::MenZhenLeiXing_PuTongMenZhen, RivaZedIre::MenZhenLeiXing_FaReMenZhen,
                                RivaZedIre::MenZhenLeiXing_FuXieMenZhen, RivaZedIre::MenZhenLeiXing_ManBingMenZhen,
                                RivaZedIre::MenZhenLeiXing_ZhuanKeMenZhen})
        leiXing->addItem(RivaZedIre::XianShi(kind), kind);
    leiXing->setCurrentIndex(0);

    QComboBox* box = ui->comboBox_MenZhenYiSheng;
    box->blockSignals(true);
    box->addItem(tr("(全部)"));
    box->setItemData(0, -1, RiZhiChaXun_YongHuJueSe);
    box->setItemData(0, -1, RiZhiChaXun_KeShiJueSe);
    for (const TJiLu8Lie& row :
         TFireBirdDataModule::ShiLi()->ChaXunDuoHangJiLu(QString::fromUtf8(RiZhiChaXun_YiShengYuJu))) {
        box->addItem(row[5].toString());
        box->setItemData(box->count() - 1, row[0], RiZhiChaXun_YongHuJueSe);
        box->setItemData(box->count() - 1, row[2], RiZhiChaXun_KeShiJueSe);
    }
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, 100);
    box->blockSignals(false);

    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_MenZhenBingRen, ui->pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun);

    m_JiChuYuJu = QString::fromUtf8(RiZhiChaXun_JiChuYuJu);
    m_MoXing = new TJinCouMoXing(this);
}

TMenZhenDengJiRiZhiChaXun::~TMenZhenDengJiRiZhiChaXun()
{
    if (Glo_MenZhenDengJiRiZhiChaXun_ShiLi == this)
        Glo_MenZhenDengJiRiZhiChaXun_ShiLi = nullptr;
    delete ui;
}

void TMenZhenDengJiRiZhiChaXun::XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing)
{
    ui->lineEdit_MenZhenBingRen->setText(xuanDing ? xingMing : tr("(全部)"));
    ui->lineEdit_MenZhenBingRen->setProperty(RivaZedIre::DongTaiShuXing1, xuanDing ? bingRenSN : -1);
}

QString TMenZhenDengJiRiZhiChaXun::ChaXunYuJu(QVariantMap* zhi) const
{
    QString sql = m_JiChuYuJu;
    const int bingRen = ui->lineEdit_MenZhenBingRen->property(RivaZedIre::DongTaiShuXing1).toInt();
    if (bingRen >= 1) {
        sql += QStringLiteral(" AND A.BINGRENSN = :BINGRENSN");
        zhi->insert(QStringLiteral(":BINGRENSN"), bingRen);
    }
    if (ui->comboBox_MenZhenYiSheng->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.SHUXIEZHESN = :SHUXIEZHESN");
        zhi->insert(QStringLiteral(":SHUXIEZHESN"),
                    ui->comboBox_MenZhenYiSheng->currentData(RiZhiChaXun_YongHuJueSe).toInt());
    }
    if (ui->comboBox_MenZhenLeiXing->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.MENZHENLEIXING = :MENZHENLEIXING");
        zhi->insert(QStringLiteral(":MENZHENLEIXING"), ui->comboBox_MenZhenLeiXing->currentData().toString());
    }
    switch (ui->comboBox_ShiFouShenQian->currentIndex()) {
    case 1:
        sql += QStringLiteral("  AND A.SHENQIANZHESN >0 ");
        break;
    case 2:
        sql += QStringLiteral("  AND ( A.SHENQIANZHESN <=0 OR A.SHENQIANZHESN IS NULL ) ");
        break;
    default:
        break;
    }
    return sql;
}

void TMenZhenDengJiRiZhiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TMenZhenDengJiRiZhiChaXun::on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked()
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    const bool xuanDing = TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) == 1;
    XuanDingBingRen(xuanDing, bingRen[0].toInt(), bingRen[1].toString());
}

void TMenZhenDengJiRiZhiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(&values);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    values.insert(QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date()));
    values.insert(QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date()));
    if (!TDuQu::DuRuMoXing(m_MoXing, sql, values)) {
        // A failed statement is no empty period: say so rather than count zero.
        QApplication::restoreOverrideCursor();
        SheZhiJieGuoBiaoGe();
        ui->label_TongJiJieGuo->setText(Glo_ChaXunShiBaiWenBen());
        Glo_TiShi_ChaXunShiBai(this);
        return;
    }
    int zhongYi = 0;
    int xiYi = 0;
    for (int r = 0; r < m_MoXing->rowCount(); ++r) {
        // A null flag counts as Western.
        if (m_MoXing->index(r, 0).data().toBool())
            ++zhongYi;
        else
            ++xiYi;
    }
    QApplication::restoreOverrideCursor();
    ui->label_TongJiJieGuo->setText(
        tr("共计 %1 人次(其中中医%2人次,西医%3人次)").arg(zhongYi + xiYi).arg(zhongYi).arg(xiYi));
    SheZhiJieGuoBiaoGe();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus();
    }
}

void TMenZhenDengJiRiZhiChaXun::SheZhiJieGuoBiaoGe()
{
    QTableView* view = ui->tableView_ChaXunJieGuo;
    view->reset();
    view->setModel(m_MoXing);
    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    QList<TBiaoGeLieShuXing> columns{
        Glo_BiaoGeLie(tr("类"), 1, QStringLiteral("中|西")),
        Glo_BiaoGeLie(tr("门诊时间"), 2, riQiShiJian),
        Glo_BiaoGeLie(tr("初/复"), TBiaoGeLieDaiLi::CiHui),
        Glo_BiaoGeLie(tr("门诊类型"), TBiaoGeLieDaiLi::CiHui),
        Glo_BiaoGeLie(tr("人员ID")),
        Glo_BiaoGeLie(tr("姓名")),
        Glo_BiaoGeLie(tr("身份证号")),
        Glo_BiaoGeLie(tr("性别")),
        Glo_BiaoGeLie(tr("年龄"), 4),
        Glo_BiaoGeLie(tr("职业")),
        Glo_BiaoGeLie(tr("通讯地址")),
        Glo_BiaoGeLie(tr("发病时间"), 2, QStringLiteral("yyyy-MM-dd")),
        Glo_BiaoGeLie(tr("体温"), 3, QStringLiteral("%0.1f")),
        Glo_BiaoGeLie(tr("主诉")),
        Glo_BiaoGeLie(tr("病史")),
        Glo_BiaoGeLie(tr("体格检查")),
        Glo_BiaoGeLie(tr("辅助检查")),
        Glo_BiaoGeLie(tr("门诊诊断")),
        Glo_BiaoGeLie(tr("门诊处理")),
        Glo_BiaoGeLie(tr("门诊医嘱")),
        Glo_BiaoGeLie(tr("书写者")),
        Glo_BiaoGeLie(tr("诊断ICD编码")),
        Glo_BiaoGeLie(tr("审签者")),
        Glo_BiaoGeLie(tr("工作单位")),
        Glo_BiaoGeLie(tr("联系电话")),
    };
    // Keys and what only the register prints stay hidden (and out of exports).
    for (const char* hidden : {"MENZHENJILUSN", "SHUXIEZHESN", "BM1", "BM2", "ZHILIAOXIAOGUO", "BIANZHENGFENXI",
                               "XUEYA1", "XUEYA2", "XUETANG", "TIZHONG"})
        columns << Glo_BiaoGeLie(QString::fromLatin1(hidden), 0, QString(), true);
    Glo_SheZhiBiaoGeLie(view, columns);
    view->resizeColumnsToContents();
}

void TMenZhenDengJiRiZhiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

int TMenZhenDengJiRiZhiChaXun::DangQianRiZhi()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    const int sn = record.isEmpty() ? 0 : record.value(QStringLiteral("MENZHENJILUSN")).toInt();
    if (sn <= 0)
        Glo_TiShi_XinXi(tr("没有可打印的门诊日志:请先执行查询,并在结果中选中一条日志。"), this);
    return sn;
}

void TMenZhenDengJiRiZhiChaXun::on_action_DaYin_DaYinMenZhenRiZhi_triggered()
{
    const int sn = DangQianRiZhi();
    if (sn <= 0)
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, sn, m_DengLuHuiHua, this);
}

void TMenZhenDengJiRiZhiChaXun::on_action_DaYin_DaYinMenZhenDengJiBiao_triggered()
{
    if (DangQianRiZhi() <= 0)
        return;
    std::unique_ptr<TFrame_PRN> frame(
        TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao, m_DengLuHuiHua, this));
    if (frame)
        frame->DaYin(-1, QVariant::fromValue(m_MoXing));
}

void TMenZhenDengJiRiZhiChaXun::on_action_DaYin_SheJiMenZhenRiZhi_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao, m_DengLuHuiHua, this);
}

void TMenZhenDengJiRiZhiChaXun::on_pushButton_DanYin_clicked()
{
    QMenu menu;
    menu.addAction(ui->action_DaYin_DaYinMenZhenRiZhi);
    menu.addSeparator();
    menu.addAction(ui->action_DaYin_DaYinMenZhenDengJiBiao);
    menu.addSeparator();
    menu.addAction(ui->action_DaYin_SheJiMenZhenRiZhi);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_DanYin));
}
