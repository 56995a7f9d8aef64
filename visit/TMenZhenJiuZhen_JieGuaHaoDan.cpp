#include "TMenZhenJiuZhen_JieGuaHaoDan.h"
#include "ui_TMenZhenJiuZhen_JieGuaHaoDan.h"

#include "Glo_MeiTiKu.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TMediaDataModule.h"

#include <QMenu>
#include <QScreen>
#include <QPair>
#include <QPropertyAnimation>

namespace {

// One branch of the slip list: waiting slips (G_GUAHAO_A1) or the
// operator's own taken ones (G_GUAHAO_A2), with the booked doctor and
// department and the slip's number prefix.
QString guaHaoDanFenZhi(const QString& table, const QString& alias, const QString& taken, const QString& where)
{
    return QStringLiteral(
               "SELECT %3, %2.DANJUHAO, %2.YUYUESHIJIAN, %2.YUYUEYISHENGSN, %2.YUYUEKESHISN, %2.BINGRENSN,"
               " %2.JIUZHENSHUNXUHAO, %2.JIUZHENYOUXIANJIBIE, %2.YUYUEBEIZHU, %2.JIUZHENSHIJIANDUAN,"
               " B.AAC003, B.XB,"
               " IIF(C.USERNAME IS NULL,'(科室所有)',C.USERNAME) AS YUYUEYISHENGXINGMING,"
               " IIF(D.DEPTNAME IS NULL AND C.USERNAME IS NULL,'(所有)',D.DEPTNAME) AS YUYUEKESHIMINGCHENG,"
               " COALESCE(IIF(%2.YUYUEKESHISN <=0,C.GUAHAODANQIANZHUI,D.GUAHAODANQIANZHUI),'') AS BH_QIANZUI"
               " FROM %1 %2"
               " LEFT JOIN G_JCXXB B ON %2.BINGRENSN = B.AAC001"
               " LEFT JOIN G_AE01_A1 C ON %2.YUYUEYISHENGSN = C.USERSN"
               " LEFT JOIN G_AE02_A1 D ON %2.YUYUEKESHISN = D.DEPTSN"
               " WHERE %4")
        .arg(table, alias, taken, where);
}

QString guaHaoDanChaXun()
{
    const QString waiting = guaHaoDanFenZhi(
        QStringLiteral("G_GUAHAO_A1"), QStringLiteral("A"),
        QStringLiteral("FALSE AS SHIFOUJIEZHEN, -1 AS JIEZHENYISHENGSN, CAST(NULL AS TIMESTAMP) AS JIEZHENSHIJIAN"),
        QStringLiteral("(A.YUYUEYISHENGSN = :SQLYUYUEYISHENGSN  OR A.YUYUEKESHISN = :SQLYUYUEKESHISN"
                       " OR (A.YUYUEKESHISN = -1 AND A.YUYUEYISHENGSN = -1) ) AND A.YUYUESHIJIAN = :SQLYUYUESHIJIAN1"));
    const QString taken = guaHaoDanFenZhi(
        QStringLiteral("G_GUAHAO_A2"), QStringLiteral("E"),
        QStringLiteral("TRUE AS SHIFOUJIEZHEN, E.JIEZHENYISHENGSN, E.JIEZHENSHIJIAN"),
        QStringLiteral("(NOT E.SHIFOUTUIHAO) AND E.JIEZHENYISHENGSN = :SQLJIEZHENYISHENGSN"
                       " AND E.YUYUESHIJIAN = :SQLYUYUESHIJIAN2 AND TRUE = :SQLXIANZHIYIZHEN"));
    // A slip without a prefix (booked for nobody, or a prefix never set) still
    // shows its priority and queue number.
    return QStringLiteral(
               "SELECT TEMPLIB.SHIFOUJIEZHEN, TEMPLIB.YUYUEKESHIMINGCHENG, TEMPLIB.YUYUEYISHENGXINGMING,"
               " COALESCE(TEMPLIB.BH_QIANZUI, '') || COALESCE(TEMPLIB.JIUZHENYOUXIANJIBIE, '')"
               " || COALESCE(CAST(TEMPLIB.JIUZHENSHUNXUHAO AS VARCHAR(11)), '') AS BH,"
               " TEMPLIB.AAC003, TEMPLIB.XB, TEMPLIB.YUYUEBEIZHU, TEMPLIB.DANJUHAO, TEMPLIB.YUYUEYISHENGSN,"
               " TEMPLIB.YUYUEKESHISN, TEMPLIB.BINGRENSN, TEMPLIB.JIEZHENYISHENGSN, TEMPLIB.JIEZHENSHIJIAN"
               " FROM (%1 UNION %2) TEMPLIB"
               " ORDER BY TEMPLIB.YUYUEYISHENGSN DESC,TEMPLIB.YUYUEKESHISN DESC,TEMPLIB.YUYUESHIJIAN ASC,"
               "TEMPLIB.JIUZHENSHIJIANDUAN ASC,TEMPLIB.JIUZHENYOUXIANJIBIE ASC,TEMPLIB.JIUZHENSHUNXUHAO")
        .arg(waiting, taken);
}

} // namespace

TMenZhenJiuZhen_JieGuaHaoDan::TMenZhenJiuZhen_JieGuaHaoDan(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_JieGuaHaoDan)
    , m_ChaXunSQL(guaHaoDanChaXun())
{
    ui->setupUi(this);
    // The width follows the slid minimum width alone, down to nothing when folded.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    m_MoXing = new TJinCouMoXing(this);
    ui->tableView_GuaHaoDan->setModel(m_MoXing);
    // A change of day reloads twice: once for the button turned off, once for the one turned on.
    for (QRadioButton* day : {ui->radioButton_GuaHaoRiQi_HouRi, ui->radioButton_GuaHaoRiQi_MingRi,
                              ui->radioButton_GuaHaoRiQi_JinRi, ui->radioButton_GuaHaoRiQi_ZuoRi,
                              ui->radioButton_GuaHaoRiQi_QianRi})
        connect(day, &QRadioButton::toggled, this, &TMenZhenJiuZhen_JieGuaHaoDan::ShuaXinLieBiao,
                Qt::DirectConnection);
}

TMenZhenJiuZhen_JieGuaHaoDan::~TMenZhenJiuZhen_JieGuaHaoDan()
{
    delete ui;
}

void TMenZhenJiuZhen_JieGuaHaoDan::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_JieGuaHaoDan::DongHuaKuanDu(int width)
{
    // A slide still running stops where it is: the new one starts from there.
    for (auto* running : findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (running->targetObject() == this && running->propertyName() == "minimumSize")
            running->stop();
    }
    Glo_ShuXingDongHua(this, "minimumSize", QVariant(), QSize(width, minimumHeight()), 300, this);
}

void TMenZhenJiuZhen_JieGuaHaoDan::ZhanKaiMianBan()
{
    // Never narrower than the header needs at the current font, and never so
    // wide that the window, which grows by the list, would reach past the
    // screen: what the window shows besides the list keeps its room.
    const int least = layout()->minimumSize().width();
    int width = qMax(ZhanKaiKuanDu, least);
    QWidget* host = window();
    if (host != this && host->screen()) {
        const QRect room = host->screen()->availableGeometry();
        const int frame = host->frameGeometry().width() - host->width();
        const int others = host->minimumSizeHint().width() - minimumWidth();
        width = qMax(least, qMin(width, room.width() - frame - others));
        const int needed = others + width;
        if (host->width() < needed) {
            const QRect outer = host->frameGeometry();
            host->move(qMax(room.left(), qMin(outer.x(), room.right() + 1 - needed - frame)), outer.y());
            host->resize(needed, host->height());
        }
    }
    DongHuaKuanDu(width);
    setEnabled(true);
    ShuaXinLieBiao();
}

void TMenZhenJiuZhen_JieGuaHaoDan::ShouQiMianBan()
{
    DongHuaKuanDu(0);
    setEnabled(false);
}

void TMenZhenJiuZhen_JieGuaHaoDan::ShuaXinLieBiao()
{
    if (!m_DengLuHuiHua)
        return;
    const QDate today = dm()->HuoQuFuWuQiShiJian().date();
    QDate day = today;
    if (ui->radioButton_GuaHaoRiQi_ZuoRi->isChecked())
        day = today.addDays(-1);
    else if (ui->radioButton_GuaHaoRiQi_QianRi->isChecked())
        day = today.addDays(-2);
    else if (ui->radioButton_GuaHaoRiQi_HouRi->isChecked())
        day = today.addDays(2);
    else if (ui->radioButton_GuaHaoRiQi_MingRi->isChecked())
        day = today.addDays(1);
    ui->label_GuaHaoDanRiQi->setText(day.toString(QStringLiteral("yyyy-MM-dd")));

    // A failing query leaves the list empty, without a message.
    TDuQu::DuRuMoXing(m_MoXing, m_ChaXunSQL,
                      {{QStringLiteral(":SQLYUYUEYISHENGSN"), m_DengLuHuiHua->USERSN},
                       {QStringLiteral(":SQLYUYUEKESHISN"), m_DengLuHuiHua->DEPTSN},
                       {QStringLiteral(":SQLYUYUESHIJIAN1"), day},
                       {QStringLiteral(":SQLJIEZHENYISHENGSN"), m_DengLuHuiHua->USERSN},
                       {QStringLiteral(":SQLYUYUESHIJIAN2"), day},
                       {QStringLiteral(":SQLXIANZHIYIZHEN"), ui->checkBox_GuaHao_XianShiYiZhen->isChecked()}});
    ui->tableView_GuaHaoDan->reset();

    Glo_SheZhiBiaoGeLie(ui->tableView_GuaHaoDan,
                        {Glo_BiaoGeLie(tr("已诊"), TBiaoGeLieDaiLi::ShiFou), Glo_BiaoGeLie(tr("预约科室")),
                         Glo_BiaoGeLie(tr("预约医生")), Glo_BiaoGeLie(tr("挂号单排序号")), Glo_BiaoGeLie(tr("姓名")),
                         Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("挂号预约备注")),
                         Glo_YinCangLie(QStringLiteral("DANJUHAO")),
                         Glo_YinCangLie(QStringLiteral("YUYUEYISHENGSN")),
                         Glo_YinCangLie(QStringLiteral("YUYUEKESHISN")),
                         Glo_YinCangLie(QStringLiteral("BINGRENSN")),
                         Glo_YinCangLie(QStringLiteral("JIEZHENYISHENGSN")),
                         Glo_YinCangLie(QStringLiteral("JIEZHENSHIJIAN"))});
    ui->tableView_GuaHaoDan->resizeColumnsToContents();
}

QSqlRecord TMenZhenJiuZhen_JieGuaHaoDan::DangQianGuaHaoDan(bool jianChaQuanXian)
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_GuaHaoDan);
    if (record.isEmpty() || !m_DengLuHuiHua)
        return QSqlRecord();
    if (jianChaQuanXian && !Glo_YouQuanXian(m_DengLuHuiHua, QuanXian_JieZhenGuaHaoDan)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, QuanXian_JieZhenGuaHaoDan));
        return QSqlRecord();
    }
    return record;
}

bool TMenZhenJiuZhen_JieGuaHaoDan::YuYueGeiBieRen(const QSqlRecord& record)
{
    const int doctor = record.value(QStringLiteral("YUYUEYISHENGSN")).toInt();
    if (doctor <= 0 || doctor == m_DengLuHuiHua->USERSN)
        return false;
    Glo_TiShi_CuoWu(RivaZedIre::T101_ZheGeGuaHaoDanYu);
    return true;
}

QString TMenZhenJiuZhen_JieGuaHaoDan::PaiXuHao(const QSqlRecord& record)
{
    return record.value(QStringLiteral("BH")).toString();
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_pushButton_GuanBiGuaHaoDan_clicked()
{
    ShouQiMianBan();
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_tableView_GuaHaoDan_customContextMenuRequested(const QPoint& pos)
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_GuaHaoDan);
    if (record.isEmpty())
        return;
    const QString suffix = QStringLiteral(" -- ") + record.value(QStringLiteral("AAC003")).toString()
                           + QStringLiteral("  ") + PaiXuHao(record);
    const QList<QPair<QAction*, QString>> items{
        {ui->action_GuaHao_HuJiao_BenDi, RivaZedIre::T107_HuJiaoGaiHaoBenJi},
        {ui->action_GuaHao_HuJiao_BenDi_TTS, RivaZedIre::T108_HuJiaoGaiHaoBenJi},
        {ui->action_GuaHao_QueRenJieZhen, RivaZedIre::T106_QueRenJieZhenGuaHao},
        {ui->action_GuaHao_DaKaiDangAn, RivaZedIre::T109_BuJieZhenZhiDaKai},
        {ui->action_GuaHao_TuiHao, RivaZedIre::T110_JieZhenHaoCuoWuTui},
    };
    auto* menu = new QMenu(this);
    for (int i = 0; i < items.size(); ++i) {
        items.at(i).first->setText(items.at(i).second + suffix);
        menu->addAction(items.at(i).first);
        if (i < items.size() - 1)
            menu->addSeparator();
    }
    menu->exec(ui->tableView_GuaHaoDan->viewport()->mapToGlobal(pos));
    delete menu;
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_action_GuaHao_DaKaiDangAn_triggered()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_GuaHaoDan);
    if (record.isEmpty())
        return;
    ShouQiMianBan();
    emit XinHao_DaKaiZhiDingBingAn(record.value(QStringLiteral("BINGRENSN")).toInt());
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_action_GuaHao_QueRenJieZhen_triggered()
{
    const QSqlRecord record = DangQianGuaHaoDan(true);
    if (record.isEmpty())
        return;
    if (record.value(QStringLiteral("SHIFOUJIEZHEN")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T100_ZheGeGuaHaoDanYi);
        return;
    }
    if (YuYueGeiBieRen(record))
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T102_QueRenJieZhenZheGe.arg(record.value(QStringLiteral("AAC003")).toString(),
                                                                 record.value(QStringLiteral("XB")).toString(),
                                                                 PaiXuHao(record))))
        return;
    const int slipSN = record.value(QStringLiteral("DANJUHAO")).toInt();
    if (!dm()->QueRenJieZhen(slipSN, *m_DengLuHuiHua)) {
        // Say what happened: gone from the queue (taken or withdrawn at
        // another desk), or a write that failed while the slip still waits.
        const QString failure = TFireBirdDataModule::ShangCiShiBaiXiJie();
        // A refusal of the write itself (booked for another doctor) says why.
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        TDuQu q(QStringLiteral("SELECT (SELECT COUNT(*) FROM G_GUAHAO_A1 WHERE DANJUHAO = :A),"
                                 " (SELECT COUNT(*) FROM G_GUAHAO_A2 WHERE SHIFOUTUIHAO AND DANJUHAO = :B)"
                                 " FROM RDB$DATABASE"));
        const bool read = q.YunXing({{QStringLiteral(":A"), slipSN}, {QStringLiteral(":B"), slipSN}}) && q.next();
        const int waiting = read ? q.value(0).toInt() : -1;
        const int withdrawn = read ? q.value(1).toInt() : -1;
        q.finish();
        if (waiting == 0 && withdrawn == 0)
            Glo_TiShi_CuoWu(RivaZedIre::T100_ZheGeGuaHaoDanYi);
        else if (waiting == 0)
            Glo_TiShi_CuoWu(tr("这个挂号单已经退号,不能接诊!"));
        else if (!reason.isEmpty())
            Glo_TiShi_CuoWu(reason);
        else
            Glo_TiShi_CuoWu(tr("接诊挂号单失败,挂号单仍在候诊,请稍后再试。"), failure, nullptr);
        return;
    }
    ShuaXinLieBiao();
    ShouQiMianBan();
    emit XinHao_DaKaiZhiDingBingAn(record.value(QStringLiteral("BINGRENSN")).toInt());
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_action_GuaHao_TuiHao_triggered()
{
    const QSqlRecord record = DangQianGuaHaoDan(true);
    if (record.isEmpty())
        return;
    if (!record.value(QStringLiteral("SHIFOUJIEZHEN")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T103_ZheGeGuaHaoDanShang);
        return;
    }
    if (record.value(QStringLiteral("JIEZHENYISHENGSN")).toInt() != m_DengLuHuiHua->USERSN)
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T104_QueRenJiangZheGeYi.arg(record.value(QStringLiteral("AAC003")).toString(),
                                                                 record.value(QStringLiteral("XB")).toString(),
                                                                 PaiXuHao(record))))
        return;
    if (!dm()->HuiTuiBenRenJieZhen(record.value(QStringLiteral("DANJUHAO")).toInt(), *m_DengLuHuiHua)) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T105_GuaHaoDanTuiBingRen, nullptr);
        return;
    }
    ShuaXinLieBiao();
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_checkBox_GuaHao_XianShiYiZhen_clicked()
{
    ShuaXinLieBiao();
}

// The voice module; nullptr, said why, when its library cannot be loaded.
TMediaDataModule* TMenZhenJiuZhen_JieGuaHaoDan::yuYinMoKuai()
{
    TMediaDataModule* yuYin = TMediaDataModule::ShiLi();
    if (!yuYin)
        Glo_TiShi_CuoWu(Glo_MeiTiKuCuoWu(), this);
    return yuYin;
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_action_GuaHao_HuJiao_BenDi_TTS_triggered()
{
    const QSqlRecord record = DangQianGuaHaoDan(true);
    if (record.isEmpty() || YuYueGeiBieRen(record))
        return;
    if (TMediaDataModule* yuYin = yuYinMoKuai())
        yuYin->HuJiao_BenDi_TTS(RivaZedIre::T111_QingHaoJiuZhen.arg(PaiXuHao(record)));
}

void TMenZhenJiuZhen_JieGuaHaoDan::on_action_GuaHao_HuJiao_BenDi_triggered()
{
    const QSqlRecord record = DangQianGuaHaoDan(true);
    if (record.isEmpty() || YuYueGeiBieRen(record))
        return;
    if (TMediaDataModule* yuYin = yuYinMoKuai())
        yuYin->HuJiao_BenDi(PaiXuHao(record), true, true, false, false, false, false);
}
