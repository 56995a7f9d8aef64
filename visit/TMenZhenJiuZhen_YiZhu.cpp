#include "TMenZhenJiuZhen_YiZhu.h"
#include "ui_TMenZhenJiuZhen_YiZhu.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "MenZhenLieKuan.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN_YiZhu.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TShuRu.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"

#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>

namespace {

const QString yzShiJianGeShi = QStringLiteral("yyyy-MM-dd HH:mm");

// Rights of the order actions.
constexpr int yzQuanXian_ShuXie = 10900;
constexpr int yzQuanXian_ShanChuBenRen = 10920;
constexpr int yzQuanXian_ShanChuTaRen = 10930;

// Text columns come back as text or, for text blobs, as UTF-8 bytes.
QString yzWenBen(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

QList<TBiaoGeLieShuXing> yzLieBiaoLie()
{
    return {Glo_YinCangLie(QStringLiteral("BINGRENSN")),
            Glo_YinCangLie(QStringLiteral("YIZHUZHESN")),
            Glo_YinCangLie(QStringLiteral("YONGYAOYIZHU")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("收费"), 1),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("开单时间"), 2, yzShiJianGeShi),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("处方者")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("用药类型"), TBiaoGeLieDaiLi::CiHui),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("临床诊断")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("诊断ICD编码")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("处方ID")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("药材出库")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("待办"), 1)};
}

QList<TBiaoGeLieShuXing> yzMingXiLie()
{
    return {Glo_YinCangLie(QStringLiteral("YIZHUJILUSN")),
            Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
            Glo_YinCangLie(QStringLiteral("MLSN")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("分类"), TBiaoGeLieDaiLi::CiHui),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("自备"), 1),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("名称")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("用量")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("单位")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("规格")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("单价"), 3, QStringLiteral("%0.3f")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("频度")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("天(副)数")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("用法")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("炮制")),
            Glo_BiaoGeLie(TMenZhenJiuZhen_YiZhu::tr("临床用量")),
            Glo_YinCangLie(QStringLiteral("FENZUDADANHAO")),
            Glo_YinCangLie(QStringLiteral("ZUNEIPAIXUHAO")),
            Glo_YinCangLie(QStringLiteral("SHIFOUZHENGDAN")),
            Glo_YinCangLie(QStringLiteral("ZHENGDANLEIXINGSN"))};
}

} // namespace

TMenZhenJiuZhen_YiZhu::TMenZhenJiuZhen_YiZhu(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_YiZhu)
{
    ui->setupUi(this);
    m_DaYinJiShouFei = new TYiZhuDaYinJiShouFei(this);
    m_DaYinJiShouFei->hide();

    m_SQL_LieBiao = QStringLiteral(
        "SELECT A.BINGRENSN, A.YIZHUZHESN, A.YONGYAOYIZHU, A.SHOUFEIBIAOZHI, A.YIZHUSHIJIAN, B.USERNAME,"
        " A.YONGYAOLEIXING, A.LINCHUANGZHENDUAN, A.ICDBIANMA, A.YIZHUJILUSN, C.YAOPINCAILIAOCHUKU, A.SHIFOUDAIBAN"
        " FROM G_YIZHU_A1 A"
        " LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN=B.USERSN"
        " LEFT JOIN G_AE23_A1 C ON A.SHOUFEIDANJUHAO = C.SHOUFEIDANJUHAO");
    m_SQL_MingXi = QStringLiteral(
        "SELECT YIZHUJILUSN, MINGXIJILUSN, MLSN, FENLEI, SHIFOUZIBEI, MC, YONGLIANG, DW, GG, DANJIA_K2, PINDU,"
        " TIANSHU, YONGFA, CAOYAOPAOZHI, LINCHUANGYONGLIANG, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZHENGDAN,"
        " ZHENGDANLEIXINGSN FROM G_YIZHU_A2 WHERE YIZHUJILUSN = :YIZHUJILUSN"
        " ORDER BY FENLEI ASC,FENZUDADANHAO ASC, ZUNEIPAIXUHAO ASC");
    m_MoXing_LieBiao = new TJinCouMoXing(this);
    m_MoXing_MingXi = new TJinCouMoXing(this);

    connect(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_YiZhu_CunPan, this,
            &TMenZhenJiuZhen_YiZhu::Cao_YiZhuBianGeng, Qt::QueuedConnection);
    connect(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_YiZhu_XiuGai, this,
            &TMenZhenJiuZhen_YiZhu::Cao_YiZhuBianGeng, Qt::QueuedConnection);
}

TMenZhenJiuZhen_YiZhu::~TMenZhenJiuZhen_YiZhu()
{
    delete m_DaYinJiShouFei.data();
    delete ui;
}

TYiZhuDaYinJiShouFei* TMenZhenJiuZhen_YiZhu::DaYinJiShouFeiMianBan() const
{
    return m_DaYinJiShouFei;
}

void TMenZhenJiuZhen_YiZhu::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

bool TMenZhenJiuZhen_YiZhu::youBingRen() const
{
    return m_BingRen.AAC001.isValid();
}

void TMenZhenJiuZhen_YiZhu::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
    const QString sql = m_SQL_LieBiao + QStringLiteral(" WHERE A.BINGRENSN = :BINGRENSN ORDER BY A.YIZHUSHIJIAN DESC ");
    // A failed read leaves the list empty without a word; the log keeps why.
    TDuQu::DuRuMoXing(m_MoXing_LieBiao, sql, {{QStringLiteral(":BINGRENSN"), m_BingRen.AAC001.toInt()}});
    QTableView* view = ui->tableView_YiZhuLieBiao;
    view->reset();
    view->setModel(m_MoXing_LieBiao);
    if (!m_HangBianHuaYiLianJie) {
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TMenZhenJiuZhen_YiZhu::YiZhuLieBiao_currentRowChanged);
        m_HangBianHuaYiLianJie = true;
    }
    Glo_SheZhiBiaoGeLie(view, yzLieBiaoLie());
    MenZhenLieKuanShiPei(view);
    m_MoXing_MingXi->clear();
    XianShiDaYinJiShouFei(false);
}

void TMenZhenJiuZhen_YiZhu::YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    XianShiDaYinJiShouFei(false);
    if (!current.isValid() || !current.model())
        return;
    const int yiZhuSN = m_MoXing_LieBiao->record(current.row()).value(QStringLiteral("YIZHUJILUSN")).toInt();
    // An order whose lines could not be read is neither charged nor printed beside an empty list.
    Glo_WeiDuQuJinYong(!TDuQu::DuRuMoXing(m_MoXing_MingXi, m_SQL_MingXi, {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}),
                       {ui->action_YiZhu_DaYinJiShouFei});
    QTableView* view = ui->tableView_YiZhuMingXi;
    view->reset();
    view->setModel(m_MoXing_MingXi);
    Glo_SheZhiBiaoGeLie(view, yzMingXiLie());
    MenZhenLieKuanShiPei(view);
}

void TMenZhenJiuZhen_YiZhu::Cao_YiZhuBianGeng(const int& patientNumber, const int& orderNumber)
{
    if (!youBingRen() || patientNumber != m_BingRen.AAC001.toInt())
        return;
    JiaZaiBingRenShuJu(m_BingRen);
    if (orderNumber > 0)
        dingWeiYiZhu(orderNumber);
}

void TMenZhenJiuZhen_YiZhu::dingWeiYiZhu(const int& yiZhuSN)
{
    if (Glo_DingWeiHang(ui->tableView_YiZhuLieBiao, QStringLiteral("YIZHUJILUSN"), yiZhuSN, true) >= 0)
        ui->tableView_YiZhuLieBiao->setFocus(Qt::OtherFocusReason);
}

void TMenZhenJiuZhen_YiZhu::GouZaoGuanLiCaiDan(QMenu* menu)
{
    menu->addAction(ui->action_YiZhu_ShuaXinLieBiao);
    menu->addAction(ui->action_YiZhu_ChaKanYiZhu);
    menu->addSeparator();
    menu->addAction(ui->action_YiZhu_DaYinJiShouFei);
    menu->addSeparator();
    menu->addAction(ui->action_YiZhu_TuiSongDaiBan);
    menu->addSeparator();
    menu->addAction(ui->action_YiZhu_XiuGaiYiZhu);
    menu->addSeparator();
    menu->addAction(ui->action_YiZhu_ShanChuYiZhu);
    menu->addSeparator();
    menu->addAction(ui->action_YiZhu_SouCangYanFang);
    menu->addSeparator();
    menu->addAction(ui->action_YiZhu_SouCangZhengDanYiZhu);
    menu->addSeparator();
    QMenu* ai = menu->addMenu(ui->action_AI_SubMenu_Title->text());
    ai->addAction(ui->action_AI_ZhongYaoPeiWuJinJi);
    ai->addSeparator();
    ai->addAction(ui->action_AI_YongYaoZhuYiShiXiang);
    ai->addSeparator();
    ai->addAction(ui->action_AI_BuLiangFanYing);
    ai->menuAction()->setVisible(ui->action_AI_ZhongYaoPeiWuJinJi->isVisible()
                                 || ui->action_AI_YongYaoZhuYiShiXiang->isVisible()
                                 || ui->action_AI_BuLiangFanYing->isVisible());
}

bool TMenZhenJiuZhen_YiZhu::jianChaBingRen()
{
    if (m_DengLuHuiHua && youBingRen())
        return true;
    Glo_TiShi_CuoWu(RivaZedIre::T098_DangQianMeiYouDaKai, this);
    return false;
}

bool TMenZhenJiuZhen_YiZhu::yiShouFei(const int& yiZhuSN) const
{
    return dm()->ChaXunDanZhi(QStringLiteral("SELECT SHOUFEIBIAOZHI FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :YIZHUJILUSN"),
                              {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, QStringLiteral("BOOLEAN"))
        .toBool();
}

void TMenZhenJiuZhen_YiZhu::daKaiShuXie(const int& yiZhuSN, const bool& zhiDu)
{
    // The writer prices for the patient's active membership, if any.
    QString mingCheng;
    QString leiXingHao;
    double biLi = 1;
    dm()->HuoQuHuiYuanLeiXing(m_BingRen.AAC001.toInt(), mingCheng, leiXingHao, biLi);
    // A working window of the main window: it outlives this panel, and its
    // saves come back through the relay.
    auto* writer = new TYiZhuShuXie(m_DengLuHuiHua, m_BingRen, yiZhuSN, zhiDu, leiXingHao, Glo_ZhuChuangKou);
    writer->show();
}

void TMenZhenJiuZhen_YiZhu::on_pushButton_YiZhu_KaiYiZhu_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_YiZhu_XinKaiYiZhu);
    menu.addSeparator();
    menu.addAction(ui->action_YiZhu_KeLongYiZhu_YuanJia);
    menu.addSeparator();
    menu.addAction(ui->action_YiZhu_KeLongYiZhu_XianJia);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_YiZhu_KaiYiZhu));
}

void TMenZhenJiuZhen_YiZhu::on_pushButton_YiZhu_GuanLiYiZhu_clicked()
{
    QMenu menu(this);
    GouZaoGuanLiCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_YiZhu_GuanLiYiZhu));
}

void TMenZhenJiuZhen_YiZhu::on_tableView_YiZhuLieBiao_customContextMenuRequested(const QPoint& pos)
{
    QMenu menu(this);
    GouZaoGuanLiCaiDan(&menu);
    menu.exec(ui->tableView_YiZhuLieBiao->viewport()->mapToGlobal(pos));
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_XinKaiYiZhu_triggered()
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, yzQuanXian_ShuXie, this))
        return;
    daKaiShuXie(-1, false);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_XiuGaiYiZhu_triggered()
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, yzQuanXian_ShuXie, this))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty())
        return;
    const int yiZhuSN = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
    if (yiShouFei(yiZhuSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T145_GaiYiZhuYiShouFei, this);
        return;
    }
    if (row.value(QStringLiteral("YIZHUZHESN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(RivaZedIre::T146_GaiYiZhuShiTaRen.arg(row.value(QStringLiteral("USERNAME")).toString()), this);
        return;
    }
    daKaiShuXie(yiZhuSN, false);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_ChaKanYiZhu_triggered()
{
    if (!jianChaBingRen())
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty())
        return;
    daKaiShuXie(row.value(QStringLiteral("YIZHUJILUSN")).toInt(), true);
}

void TMenZhenJiuZhen_YiZhu::keLong(const bool& yuanJia)
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, yzQuanXian_ShuXie, this))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty())
        return;
    const int newSN = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_MZYZ_SN")));
    if (newSN < 1
        || !dm()->KeLongYiZhu(*m_DengLuHuiHua, row.value(QStringLiteral("YIZHUJILUSN")).toInt(), newSN,
                              m_BingRen.AAC001.toInt(), yuanJia)) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    JiaZaiBingRenShuJu(m_BingRen);
    dingWeiYiZhu(newSN);
    daKaiShuXie(newSN, false);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_KeLongYiZhu_YuanJia_triggered()
{
    keLong(true);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_KeLongYiZhu_XianJia_triggered()
{
    keLong(false);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_ShuaXinLieBiao_triggered()
{
    if (m_DengLuHuiHua && youBingRen())
        JiaZaiBingRenShuJu(m_BingRen);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_TuiSongDaiBan_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty() || !m_DengLuHuiHua)
        return;
    const int yiZhuSN = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
    const QString writer = row.value(QStringLiteral("USERNAME")).toString();
    if (yiShouFei(yiZhuSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T147_GaiYiZhuYiShouFei, this);
        return;
    }
    if (row.value(QStringLiteral("YIZHUZHESN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(RivaZedIre::T148_JinZhiJiangTaRenXie.arg(writer), this);
        return;
    }
    const QString time = row.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime().toString(yzShiJianGeShi);
    if (!Glo_TiShi_XunWen(RivaZedIre::T150_QueRenJiangGaiYiZhu.arg(writer, time), this))
        return;
    // The mark and the to-do go together: a to-do that cannot be written
    // leaves the order unmarked.
    const int result = dm()->TuiSongYiZhuDaiBan(*m_DengLuHuiHua, yiZhuSN, RivaZedIre::T140_YiZhuShuXie);
    if (result == 0)
        Glo_TiShi_CuoWu(RivaZedIre::T149_GaiMenZhenYiZhuYi, this);
    else if (result < 0)
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
    if (youBingRen())
        JiaZaiBingRenShuJu(m_BingRen);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_ShanChuYiZhu_triggered()
{
    if (!jianChaBingRen())
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty())
        return;
    const int yiZhuSN = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
    const bool own = row.value(QStringLiteral("YIZHUZHESN")).toInt() == m_DengLuHuiHua->USERSN;
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, own ? yzQuanXian_ShanChuBenRen : yzQuanXian_ShanChuTaRen, this))
        return;
    QVariant remark;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T152_ShuRuShanChuBeiZhu, &remark))
        return;
    const QString time = row.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime().toString(yzShiJianGeShi);
    if (!Glo_TiShi_XunWen(
            RivaZedIre::T151_QueRenShanChuGaiMen.arg(time, yzWenBen(row.value(QStringLiteral("LINCHUANGZHENDUAN")))),
            this))
        return;
    if (dm()->ShanChuYiZhu(*m_DengLuHuiHua, yiZhuSN, remark.toString())) {
        JiaZaiBingRenShuJu(m_BingRen);
        return;
    }
    // Say what stopped it: charged meanwhile, or another failure (whose
    // text from the data module may still read "charged").
    const QString reason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    const QString detail = TFireBirdDataModule::ShangCiShiBaiXiJie();
    if (yiShouFei(yiZhuSN))
        Glo_TiShi_CuoWu(RivaZedIre::T153_DangQianMenZhenYiZhu, this);
    else if (reason == RivaZedIre::T153_DangQianMenZhenYiZhu)
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
    else
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason, detail, this);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_SouCangYanFang_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty() || !m_DengLuHuiHua)
        return;
    QVariant input;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T421_ShuRuYanFangMingCheng, &input, this))
        return;
    const QString name = input.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T422_BiXuShuRuYanFang, this);
        return;
    }
    const int recipeSN
        = dm()->ChuangJianYanFang(*m_DengLuHuiHua, QString(), QString(), QString(), name, Glo_PinYinJianSuoMa(name));
    if (recipeSN < 1) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    const int lines = dm()->YanFangFuZhiChuFang(*m_DengLuHuiHua, recipeSN, row.value(QStringLiteral("YIZHUJILUSN")).toInt());
    if (lines < 1) {
        const QString reason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        const QString detail = TFireBirdDataModule::ShangCiShiBaiXiJie();
        dm()->ShanChuYanFang(*m_DengLuHuiHua, recipeSN);
        // No herbs, or the copy itself failed: each says so.
        if (lines == 0)
            Glo_TiShi_CuoWu(RivaZedIre::T425_NiXuanZeDeYiZhu, this);
        else
            Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason, detail, this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_SouCangZhengDanYiZhu_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty() || !m_DengLuHuiHua)
        return;
    QVariant input;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T435_ShuRuShouCangDeZheng, &input, this))
        return;
    const QString name = input.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T438_BiXuShuRuShouCang, this);
        return;
    }
    if (dm()->ShouCangZhengDanYiZhu(*m_DengLuHuiHua, row.value(QStringLiteral("YIZHUJILUSN")).toInt(), name, QString(),
                                    QString(), QString(), Glo_PinYinJianSuoMa(name))
        <= 0) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

// Shows the print-and-charge panel for the chosen order over the window, or
// hides it; an order whose lines could not be read offers no panel.
void TMenZhenJiuZhen_YiZhu::XianShiDaYinJiShouFei(const bool& xianShi)
{
    if (!xianShi || !ui->action_YiZhu_DaYinJiShouFei->isEnabled()) {
        m_DaYinJiShouFei->hide();
        return;
    }
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    m_DaYinJiShouFei->SheZhiYiZhu(m_DengLuHuiHua, m_BingRen,
                                  row.isEmpty() ? -1 : row.value(QStringLiteral("YIZHUJILUSN")).toInt());
    // It floats over the whole window: the order panel alone may be lower
    // than the panel and would cut off its buttons.
    QWidget* host = window();
    if (m_DaYinJiShouFei->parentWidget() != host)
        m_DaYinJiShouFei->setParent(host);
    QWidget* button = ui->pushButton_YiZhu_GuanLiYiZhu;
    QPoint at = button->mapTo(host, QPoint(button->width(), 0));
    // Kept inside the window, its buttons never below the window's edge.
    at.setX(qMax(0, qMin(at.x(), host->width() - m_DaYinJiShouFei->width())));
    at.setY(qMax(0, qMin(at.y(), host->height() - m_DaYinJiShouFei->height())));
    m_DaYinJiShouFei->move(at);
    m_DaYinJiShouFei->show();
    m_DaYinJiShouFei->raise();
}

void TMenZhenJiuZhen_YiZhu::on_action_YiZhu_DaYinJiShouFei_triggered()
{
    XianShiDaYinJiShouFei(true);
}

void TMenZhenJiuZhen_YiZhu::on_tableView_YiZhuLieBiao_doubleClicked(const QModelIndex&)
{
    XianShiDaYinJiShouFei(!m_DaYinJiShouFei->isVisible());
}
void TMenZhenJiuZhen_YiZhu::xunWenAI(const QString& prompt, int parts)
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty())
        return;
    double amount = 0;
    const QString prescription = TFrame_PRN_YiZhu::ZhunBeiChuFangShuJu(
        m_DengLuHuiHua, row.value(QStringLiteral("YIZHUJILUSN")).toInt(), false, parts, amount);
    // An empty prescription is said in the chat window.
    TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(m_DengLuHuiHua, m_BingRen, prompt,
                                          row.value(QStringLiteral("LINCHUANGZHENDUAN")).toString(), prescription);
}

void TMenZhenJiuZhen_YiZhu::on_action_AI_ZhongYaoPeiWuJinJi_triggered()
{
    xunWenAI(tr("请问这副中药配伍需要注意什么配伍禁忌?"), 2);
}

void TMenZhenJiuZhen_YiZhu::on_action_AI_YongYaoZhuYiShiXiang_triggered()
{
    xunWenAI(tr("请问这副处方用药期间病人需注意什么?"), 3);
}

void TMenZhenJiuZhen_YiZhu::on_action_AI_BuLiangFanYing_triggered()
{
    xunWenAI(tr("请问这副处方用药期间注意什么不良反应?"), 3);
}
