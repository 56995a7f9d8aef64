#include "TGuaHaoJieZhenTongJiChaXun.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "ui_TGuaHaoJieZhenTongJiChaXun.h"

#include "DengJiChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TKeShiHuaShuJuXiang.h"
#include "TShuJuDaoChu.h"
#include "TShuJuKeShiHua.h"

#include <QDate>
#include <QMainWindow>
#include <QSqlRecord>

#include <cmath>

TGuaHaoJieZhenTongJiChaXun* Glo_GuaHaoJieZhenTongJiChaXun_ShiLi = nullptr;

namespace {

constexpr int YongHuJueSe = Qt::UserRole;       // USERSN of a doctor item
constexpr int KeShiJueSe = Qt::UserRole + 1;    // DEPTSN of a doctor item

const char* const MingXiYuJu1 = "SELECT A.DANJUHAO ,A.CAOZUOSHIJIAN,A.BINGRENSN, B.AAC003,B.XB ,A.YUYUESHIJIAN , ";
const char* const MingXiYuJu2 =
    " EXTRACT(YEAR FROM A.YUYUESHIJIAN)||'-'||EXTRACT(MONTH FROM A.YUYUESHIJIAN)||'-'||EXTRACT(DAY FROM A.YUYUESHIJIAN)"
    " || A.JIUZHENSHIJIANDUAN ||'-'|| A.JIUZHEnYOUXIANJIBIE ||'-'|| A.JIUZHENSHUNXUHAO AS BH ,";
const char* const MingXiYuJu3 =
    " E.MC, A.YINGSHOUJINE,C.USERNAME AS YUYUEYISHENGXINGMING, D.DEPTNAME AS YUYUEKESHIMINGCHENG ,"
    "             A.JIEZHENSHIJIAN,F.USERNAME AS JIEZHENYISHENGXINGMING, A.YUYUEBEIZHU,"
    "             A.YUYUEYISHENGSN, A.YUYUEKESHISN,  A.JIEZHENYISHENGSN"
    "             FROM G_GUAHAO_A2 A"
    "             LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
    "             LEFT JOIN G_AE01_A1 C  ON A.YUYUEYISHENGSN = C.USERSN"
    "             LEFT JOIN G_AE02_A1 D ON A.YUYUEKESHISN =D.DEPTSN"
    "             LEFT JOIN G_3MMX E ON A.SHOUFEIXIANGMU_3MLSN = E.MLSN"
    "             LEFT JOIN G_AE01_A1 F  ON A.JIEZHENYISHENGSN = F.USERSN"
    "             WHERE NOT A.SHIFOUTUIHAO"
    "             AND A.JIEZHENSHIJIAN >= :SQLDt1 AND A.JIEZHENSHIJIAN <= :SQLDt2 ";

const char* const HuiZongYuJu =
    "SELECT TEMPLIB.JIEZHENYISHENGSN, B.USERNAME, TEMPLIB.JIEZHENRENCI,TEMPLIB.GUAHAOFEIZONGJINE FROM"
    "             ("
    "             SELECT A.JIEZHENYISHENGSN,COUNT(*) as JIEZHENRENCI,SUM(A.YINGSHOUJINE) AS GUAHAOFEIZONGJINE"
    "             FROM G_GUAHAO_A2 A"
    "             WHERE NOT A.SHIFOUTUIHAO AND A.JIEZHENSHIJIAN >= :SQLDt1 AND A.JIEZHENSHIJIAN <= :SQLDt2"
    "             GROUP BY A.JIEZHENYISHENGSN"
    "             ) AS TEMPLIB LEFT JOIN G_AE01_A1 B ON TEMPLIB.JIEZHENYISHENGSN=B.USERSN ";

const char* const YiShengYuJu =
    "SELECT A.USERSN,  A.USERNAME, A.DEPTSN, A.USERSEX ,B.DeptName,A.USERNAME|| ' ('  || CAST(A.USERSN AS VARCHAR(10))"
    " || ')  [' || B.DEPTNAME ||']' AS MC_A0"
    "             from G_AE01_A1 A LEFT JOIN G_AE02_A1 B"
    "             ON A.DEPTSN=B.DEPTSN"
    "             WHERE A.ISDOCTORROLE AND (NOT A.ISLOCKED )"
    "             ORDER BY B.DEPTNAME ASC, A.USERNAME ASC ";

qint64 qianFen(const QVariant& value)
{
    return value.isNull() ? 0 : qint64(std::llround(value.toDouble() * 1000.0));
}

// Binds the two ends of the day range: the first day from 00:00, the last to 23:59:59.999.
QVariantMap riQiZhi(const QDate& from, const QDate& to)
{
    return {{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(from)}, {QStringLiteral(":SQLDt2"), Glo_RiJieShu(to)}};
}

} // namespace

TGuaHaoJieZhenTongJiChaXun::TGuaHaoJieZhenTongJiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TGuaHaoJieZhenTongJiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("挂号接诊明细查询"));
    ui->tabWidget->setTabText(1, tr("挂号接诊医生统计"));
    ui->tabWidget->setCurrentIndex(0);

    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {ui->dateEdit_Dt1_MingXi, ui->dateEdit_Dt2_MingXi, ui->dateEdit_Dt1_HuiZong,
                            ui->dateEdit_Dt2_HuiZong})
        edit->setDate(today);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1_MingXi, ui->dateEdit_Dt2_MingXi, this);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1_HuiZong, ui->dateEdit_Dt2_HuiZong, this);

    ui->lineEdit_MingXi_BingRen->setText(tr("(全部)"));
    ui->lineEdit_MingXi_BingRen->setProperty(RivaZedIre::DongTaiShuXing1, -1);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_MingXi_BingRen, ui->pushButton_MingXi_XuanZeBingRen);

    QComboBox* box = ui->comboBox_MingXi_JieZhenYiSheng;
    box->setUpdatesEnabled(false);
    box->blockSignals(true);
    box->clear();
    box->addItem(tr("(全部)"));
    box->setItemData(0, -1, YongHuJueSe);
    box->setItemData(0, -1, KeShiJueSe);
    for (const TJiLu8Lie& row : TFireBirdDataModule::ShiLi()->ChaXunDuoHangJiLu(QString::fromUtf8(YiShengYuJu))) {
        box->addItem(row[5].toString());
        box->setItemData(box->count() - 1, row[0], YongHuJueSe);
        box->setItemData(box->count() - 1, row[2], KeShiJueSe);
    }
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, 100);
    box->blockSignals(false);
    box->setUpdatesEnabled(true);

    m_MingXiYuJu = QString::fromUtf8(MingXiYuJu1) + QString::fromUtf8(MingXiYuJu2) + QString::fromUtf8(MingXiYuJu3);
    m_HuiZongYuJu = QString::fromUtf8(HuiZongYuJu);
    m_MingXiMoXing = new TJinCouMoXing(this);
    m_HuiZongMoXing = new TJinCouMoXing(this);
}

TGuaHaoJieZhenTongJiChaXun::~TGuaHaoJieZhenTongJiChaXun()
{
    if (Glo_GuaHaoJieZhenTongJiChaXun_ShiLi == this)
        Glo_GuaHaoJieZhenTongJiChaXun_ShiLi = nullptr;
    delete ui;
}

QString TGuaHaoJieZhenTongJiChaXun::JinEWenBen(qint64 qianFen)
{
    // Money with two decimals, rounded once: never the general format, which
    // loses cents (123456.78 would read 123457).
    return jine::wenBen(jine::haoFen(qianFen));
}

void TGuaHaoJieZhenTongJiChaXun::XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing)
{
    ui->lineEdit_MingXi_BingRen->setText(xuanDing ? xingMing : tr("(全部)"));
    ui->lineEdit_MingXi_BingRen->setProperty(RivaZedIre::DongTaiShuXing1, xuanDing ? bingRenSN : -1);
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_MingXi_XuanZeBingRen_clicked()
{
    QVariant bingRen[8];
    const bool xuanDing = TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) == 1;
    XuanDingBingRen(xuanDing, bingRen[0].toInt(), bingRen[1].toString());
}

void TGuaHaoJieZhenTongJiChaXun::SheZhiMingXiLie()
{
    if (!m_MingXiMoXing)
        return;
    QTableView* view = ui->tableView_MingXi;
    view->reset();
    view->setModel(m_MingXiMoXing);
    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString riQi = QStringLiteral("yyyy-MM-dd");
    Glo_SheZhiBiaoGeLie(view, {
                                  Glo_BiaoGeLie(tr("单据ID")),
                                  Glo_BiaoGeLie(tr("办理时间"), 2, riQiShiJian),
                                  Glo_BiaoGeLie(tr("人员ID")),
                                  Glo_BiaoGeLie(tr("姓名")),
                                  Glo_BiaoGeLie(tr("性别")),
                                  Glo_BiaoGeLie(tr("预约时间"), 2, riQi),
                                  Glo_BiaoGeLie(tr("挂号单排序号")),
                                  Glo_BiaoGeLie(tr("挂号诊查费项目")),
                                  Glo_BiaoGeLie(tr("挂号费"), 3, QStringLiteral("%.2f")),
                                  Glo_BiaoGeLie(tr("预约医生")),
                                  Glo_BiaoGeLie(tr("预约科室")),
                                  Glo_BiaoGeLie(tr("接诊时间"), 2, riQi),
                                  Glo_BiaoGeLie(tr("接诊医生")),
                                  Glo_BiaoGeLie(tr("预约备注")),
                                  Glo_BiaoGeLie(QStringLiteral("YUYUEYISHENGSN"), 0, QString(), true),
                                  Glo_BiaoGeLie(QStringLiteral("YUYUEKESHISN"), 0, QString(), true),
                                  Glo_BiaoGeLie(QStringLiteral("JIEZHENYISHENGSN"), 0, QString(), true),
                              });
    view->resizeColumnsToContents();
}

void TGuaHaoJieZhenTongJiChaXun::SheZhiHuiZongLie()
{
    if (!m_HuiZongMoXing)
        return;
    QTableView* view = ui->tableView_HuiZong;
    view->reset();
    view->setModel(m_HuiZongMoXing);
    Glo_SheZhiBiaoGeLie(view, {
                                  Glo_BiaoGeLie(tr("接诊医生ID")),
                                  Glo_BiaoGeLie(tr("医生姓名")),
                                  Glo_BiaoGeLie(tr("接诊人次")),
                                  Glo_BiaoGeLie(tr("挂号费合计"), 3, QStringLiteral("%0.2f")),
                              });
    view->resizeColumnsToContents();
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_MingXi_ChaXun_clicked()
{
    QString sql = m_MingXiYuJu;
    const int bingRen = ui->lineEdit_MingXi_BingRen->property(RivaZedIre::DongTaiShuXing1).toInt();
    if (bingRen >= 1)
        sql += QStringLiteral(" AND A.BINGRENSN = :BINGRENSN");
    QComboBox* box = ui->comboBox_MingXi_JieZhenYiSheng;
    const bool yiSheng = box->currentIndex() > 0;
    if (yiSheng)
        sql += QStringLiteral(" AND A.JIEZHENYISHENGSN = :JIEZHENYISHENGSN");
    sql += QStringLiteral(" ORDER BY A.DANJUHAO DESC  ");

    QVariantMap values = riQiZhi(ui->dateEdit_Dt1_MingXi->date(), ui->dateEdit_Dt2_MingXi->date());
    if (bingRen >= 1)
        values.insert(QStringLiteral(":BINGRENSN"), bingRen);
    if (yiSheng)
        values.insert(QStringLiteral(":JIEZHENYISHENGSN"), box->currentData(YongHuJueSe).toInt());
    if (!TDuQu::DuRuMoXing(m_MingXiMoXing, sql, values)) {
        // A failed query is no empty month: say so rather than count zero.
        SheZhiMingXiLie();
        ui->label_MingXiJieGuo->setText(Glo_ChaXunShiBaiWenBen());
        Glo_TiShi_ChaXunShiBai(this);
        return;
    }
    const int fee = m_MingXiMoXing->record().indexOf(QStringLiteral("YINGSHOUJINE"));
    const int rows = m_MingXiMoXing->rowCount();
    qint64 total = 0;
    for (int r = 0; r < rows; ++r)
        total += qianFen(m_MingXiMoXing->index(r, fee).data());
    ui->label_MingXiJieGuo->setText(tr("共接诊 %1 张挂号单,合计挂号费 %2元").arg(rows).arg(JinEWenBen(total)));
    SheZhiMingXiLie();
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_HuiZong_ChaXun_clicked()
{
    if (!TDuQu::DuRuMoXing(m_HuiZongMoXing, m_HuiZongYuJu,
                           riQiZhi(ui->dateEdit_Dt1_HuiZong->date(), ui->dateEdit_Dt2_HuiZong->date()))) {
        SheZhiHuiZongLie();
        ui->label_HuiZongJieGuo->setText(Glo_ChaXunShiBaiWenBen());
        Glo_TiShi_ChaXunShiBai(this);
        return;
    }
    const int rows = m_HuiZongMoXing->rowCount();
    qint64 slips = 0;
    qint64 total = 0;
    for (int r = 0; r < rows; ++r) {
        slips += m_HuiZongMoXing->index(r, 2).data().toLongLong();
        total += qianFen(m_HuiZongMoXing->index(r, 3).data());
    }
    ui->label_HuiZongJieGuo->setText(
        tr("共%1 位医生累计接诊 %2 张挂号单,合计挂号费 %3元").arg(rows).arg(slips).arg(JinEWenBen(total)));
    SheZhiHuiZongLie();
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_ShuJuKeShiHua_clicked()
{
    if (m_HuiZongMoXing->rowCount() == 0) {
        Glo_TiShi_CuoWu(tr("需要先生成查询数据,才能将数据可视化呈现!"), this);
        return;
    }
    while (m_HuiZongMoXing->canFetchMore())
        m_HuiZongMoXing->fetchMore();
    TKeShiHuaShuJuLieBiao items;
    for (int r = 0; r < m_HuiZongMoXing->rowCount(); ++r) {
        TKeShiHuaShuJuXiang item;
        item.HengZhou = r + 1;
        item.ShuZhi = m_HuiZongMoXing->index(r, 3).data().toDouble();
        item.BiaoQian = m_HuiZongMoXing->index(r, 1).data().toString();
        items.append(item);
    }
    if (items.size() > ZuiDuoTuBiaoXiang) {
        Glo_TiShi_CuoWu(tr("数据条目太多,已超过 %1 项.太大量的数据不能进行可视化呈现!").arg(ZuiDuoTuBiaoXiang), this);
        return;
    }
    TShuJuKeShiHua::XianShiShuJuKeShiHua(m_DengLuHuiHua, RivaZedIre::T596_BingTu, windowTitle(), items, nullptr,
                                         Glo_ZhuChuangKou);
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_MingXi_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_MingXi_DaoChuDianZiBiao, ui->tableView_MingXi, this);
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_HuiZong_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_HuiZong_DaoChuDianZiBiao, ui->tableView_HuiZong, this);
}

void TGuaHaoJieZhenTongJiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}
