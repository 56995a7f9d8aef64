#include "TMenZhenJiuZhen_MenZhenRiZhi.h"
#include "ui_TMenZhenJiuZhen_MenZhenRiZhi.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "MenZhenLieKuan.h"
#include "RiZhiXuanZeGongYong.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TShuRu.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>

#include <memory>

namespace {

const QString rzShiJianGeShi = QStringLiteral("yyyy-MM-dd HH:mm");

// Rights of the visit-log actions.
constexpr int rzQuanXian_ShuXie = 10870;
constexpr int rzQuanXian_ShenQian = 10871;
constexpr int rzQuanXian_CheXiaoShenQian = 10872;
constexpr int rzQuanXian_ShanChuBenRen = 10880;
constexpr int rzQuanXian_ShanChuTaRen = 10890;

QList<TBiaoGeLieShuXing> rzLieBiao()
{
    QList<TBiaoGeLieShuXing> columns{
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("待办"), 1),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("类"), 1, TMenZhenJiuZhen_MenZhenRiZhi::tr("中|西")),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("就诊时间"), 2, rzShiJianGeShi),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("门诊医师")),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("门诊诊断")),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("门诊日志ID")),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("审签者")),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("审签时间"), 2, rzShiJianGeShi),
        Glo_BiaoGeLie(TMenZhenJiuZhen_MenZhenRiZhi::tr("疾病ICD编码")),
    };
    for (const char* name : {"SHUXIEZHESN", "BINGRENSN", "MENZHENLEIXING", "CHUZHENFUZHEN", "FABINGSHIJIAN",
                             "ZHILIAOXIAOGUO", "ZHUSHU", "BINGSHI", "TIGEJIANCHA", "FUZHUJIANCHA", "MENZHENCHULI",
                             "TIWEN", "XUEYA1", "XUEYA2", "XUETANG", "TIZHONG", "MENZHENYIZHU", "SHUXIESHIJIAN",
                             "SHENQIANZHESN", "BIANZHENGFENXI"})
        columns << Glo_BiaoGeLie(QLatin1String(name), 0, QString(), true);
    return columns;
}

} // namespace

TMenZhenJiuZhen_MenZhenRiZhi::TMenZhenJiuZhen_MenZhenRiZhi(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_MenZhenRiZhi)
{
    ui->setupUi(this);

    m_SQL = QStringLiteral(
        "SELECT A.SHIFOUDAIBAN, A.SHIFOUZHONGYI, A.MENZHENSHIJIAN, B.USERNAME AS SHUXIEZHE, A.MENZHENZHENDUAN,"
        " A.MENZHENJILUSN, C.USERNAME AS SHENQIANZHE, A.SHENQIANSHIJIAN, A.ICDBIANMA, A.SHUXIEZHESN, A.BINGRENSN,"
        " A.MENZHENLEIXING, A.CHUZHENFUZHEN, A.FABINGSHIJIAN, A.ZHILIAOXIAOGUO, A.ZHUSHU, A.BINGSHI, A.TIGEJIANCHA,"
        " A.FUZHUJIANCHA, A.MENZHENCHULI, A.TIWEN, A.XUEYA1, A.XUEYA2, A.XUETANG, A.TIZHONG, A.MENZHENYIZHU,"
        " A.SHUXIESHIJIAN, A.SHENQIANZHESN, A.BIANZHENGFENXI FROM G_MR_A1 A"
        " LEFT JOIN G_AE01_A1 B ON A.SHUXIEZHESN = B.USERSN"
        " LEFT JOIN G_AE01_A1 C ON A.SHENQIANZHESN = C.USERSN");
    m_MoXing = new TJinCouMoXing(this);

    connect(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_MenZhenRiZhi_CunPan, this,
            &TMenZhenJiuZhen_MenZhenRiZhi::Cao_MenZhenRiZhi_CunPan, Qt::QueuedConnection);
}

TMenZhenJiuZhen_MenZhenRiZhi::~TMenZhenJiuZhen_MenZhenRiZhi()
{
    delete ui;
}

void TMenZhenJiuZhen_MenZhenRiZhi::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

bool TMenZhenJiuZhen_MenZhenRiZhi::youBingRen() const
{
    return m_BingRen.AAC001.isValid();
}

void TMenZhenJiuZhen_MenZhenRiZhi::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
    m_DangQianSQL = m_SQL + QStringLiteral(" WHERE A.BINGRENSN = :BINGRENSN ORDER BY A.MENZHENSHIJIAN DESC ");
    // A failed read leaves the list empty without a word; the log keeps why.
    TDuQu::DuRuMoXing(m_MoXing, m_DangQianSQL, {{QStringLiteral(":BINGRENSN"), m_BingRen.AAC001.toInt()}});

    QTableView* view = ui->tableView_MenZhenRiZhiLieBiao;
    view->reset();
    view->setModel(m_MoXing);
    if (!m_HangBianHuaYiLianJie) {
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { XianShiRiZhiNeiRong(); });
        m_HangBianHuaYiLianJie = true;
    }
    Glo_SheZhiBiaoGeLie(view, rzLieBiao());
    MenZhenLieKuanShiPei(view);
    ui->textEdit_MenZhenRiZhi_NeiRong->clear();
}

void TMenZhenJiuZhen_MenZhenRiZhi::XianShiRiZhiNeiRong()
{
    ui->textEdit_MenZhenRiZhi_NeiRong->clear();
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (record.isEmpty())
        return;
    ui->textEdit_MenZhenRiZhi_NeiRong->setPlainText(RiZhi_NeiRongWenBen(record));
}

void TMenZhenJiuZhen_MenZhenRiZhi::GouZaoGuanLiCaiDan(QMenu* menu)
{
    menu->addAction(ui->action_MenZhenRiZhi_ShuaXinLieBiao);
    menu->addSeparator();
    menu->addAction(ui->action_MenZhenRiZhi_ShenQianRiZhi);
    menu->addAction(ui->action_MenZhenRiZhi_CheXiaoShenQianMenZhenRiZhi);
    menu->addSeparator();
    menu->addAction(ui->action_MenZhenRiZhi_TuiSongDaiBan);
    menu->addSeparator();
    menu->addAction(ui->action_MenZhenRiZhi_DaYinRiZhi);
    menu->addAction(ui->action_MenZhenRiZhi_SheJiDaYinMuBan);
    menu->addSeparator();
    menu->addAction(ui->action_MenZhenRiZhi_XiuGaiMenZhenRiZhi);
    menu->addSeparator();
    menu->addAction(ui->action_MenZhenRiZhi_ShanChuMenZhenRiZhi);
    menu->addSeparator();
    QMenu* ai = menu->addMenu(ui->action_AI_SubMenu_Title->text());
    ai->addAction(ui->action_AI_BingQingRuHe);
    ai->addSeparator();
    ai->addAction(ui->action_AI_KaoLuZhenDuan);
    ai->addSeparator();
    ai->addAction(ui->action_AI_ZhiLiaoFangAn);
    ai->menuAction()->setVisible(ui->action_AI_BingQingRuHe->isVisible() || ui->action_AI_KaoLuZhenDuan->isVisible()
                                 || ui->action_AI_ZhiLiaoFangAn->isVisible());
}

bool TMenZhenJiuZhen_MenZhenRiZhi::jianChaBingRen()
{
    if (m_DengLuHuiHua && youBingRen())
        return true;
    Glo_TiShi_CuoWu(RivaZedIre::T098_DangQianMeiYouDaKai, this);
    return false;
}

bool TMenZhenJiuZhen_MenZhenRiZhi::yiShenQian(const int& logSN) const
{
    const QVariant signer = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT COALESCE(SHENQIANZHESN,-1) FROM G_MR_A1 WHERE MENZHENJILUSN = :MENZHENJILUSN"),
        {{QStringLiteral(":MENZHENJILUSN"), logSN}}, QStringLiteral("INTEGER"));
    return signer.toInt() >= 1;
}

void TMenZhenJiuZhen_MenZhenRiZhi::chongXinChaXun()
{
    if (m_DangQianSQL.isEmpty())
        return;
    TDuQu::DuRuMoXing(m_MoXing, m_DangQianSQL, {{QStringLiteral(":BINGRENSN"), m_BingRen.AAC001.toInt()}});
}

void TMenZhenJiuZhen_MenZhenRiZhi::dingWeiRiZhi(const int& logSN)
{
    if (Glo_DingWeiHang(ui->tableView_MenZhenRiZhiLieBiao, QStringLiteral("MENZHENJILUSN"), logSN, true) >= 0)
        ui->tableView_MenZhenRiZhiLieBiao->setFocus(Qt::OtherFocusReason);
}

void TMenZhenJiuZhen_MenZhenRiZhi::daKaiShuXie(const int& logSN, const bool& zhongYi)
{
    // A working window of the main window: it outlives this panel, and its
    // saves come back through the relay.
    auto* writer = new TMenZhenRiZhiShuXie(m_DengLuHuiHua, m_BingRen, logSN, zhongYi, Glo_ZhuChuangKou);
    writer->show();
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_pushButton_MenZhenRiZhi_XieRiZhi_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_MenZhenRiZhi_ShuXieXiYiMenZhenRiZhi);
    menu.addSeparator();
    menu.addAction(ui->action_MenZhenRiZhi_ShuXieZhongYiMenZhenRiZhi);
    menu.addSeparator();
    menu.addAction(ui->action_MenZhenRiZhi_YiDangQianWeiMoBanShuXie);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_MenZhenRiZhi_XieRiZhi));
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_ShuXieXiYiMenZhenRiZhi_triggered()
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, rzQuanXian_ShuXie, this))
        return;
    daKaiShuXie(-1, false);
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_ShuXieZhongYiMenZhenRiZhi_triggered()
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, rzQuanXian_ShuXie, this))
        return;
    daKaiShuXie(-1, true);
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_pushButton_MenZhenRiZhi_GuanLi_clicked()
{
    QMenu menu(this);
    GouZaoGuanLiCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_MenZhenRiZhi_GuanLi));
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_tableView_MenZhenRiZhiLieBiao_customContextMenuRequested(const QPoint& pos)
{
    QMenu menu(this);
    GouZaoGuanLiCaiDan(&menu);
    menu.exec(ui->tableView_MenZhenRiZhiLieBiao->viewport()->mapToGlobal(pos));
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_XiuGaiMenZhenRiZhi_triggered()
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, rzQuanXian_ShuXie, this))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty())
        return;
    const int logSN = row.value(QStringLiteral("MENZHENJILUSN")).toInt();
    if (yiShenQian(logSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T246_GaiMenZhenRiZhiYi, this);
        return;
    }
    daKaiShuXie(logSN, row.value(QStringLiteral("SHIFOUZHONGYI")).toBool());
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_YiDangQianWeiMoBanShuXie_triggered()
{
    if (!jianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, rzQuanXian_ShuXie, this))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty())
        return;
    const int newSN = dm()->FuZhiMenZhenRiZhi(*m_DengLuHuiHua, row.value(QStringLiteral("MENZHENJILUSN")).toInt());
    if (newSN < 1) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    // The copy is a log of its own from now on: show it.
    JiaZaiBingRenShuJu(m_BingRen);
    dingWeiRiZhi(newSN);
    daKaiShuXie(newSN, row.value(QStringLiteral("SHIFOUZHONGYI")).toBool());
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_ShenQianRiZhi_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty() || !Glo_JianChaQuanXian(m_DengLuHuiHua, rzQuanXian_ShenQian, this))
        return;
    const int logSN = row.value(QStringLiteral("MENZHENJILUSN")).toInt();
    const QString time = row.value(QStringLiteral("MENZHENSHIJIAN")).toDateTime().toString(rzShiJianGeShi);
    const QString diagnosis = RiZhi_WenBen(row.value(QStringLiteral("MENZHENZHENDUAN")));
    if (row.value(QStringLiteral("SHIFOUDAIBAN")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T237_GaiMenZhenRiZhiZheng, this);
        return;
    }
    if (yiShenQian(logSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T238_GaiMenZhenRiZhiYi.arg(time, diagnosis), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T239_QueRenShenQianGaiMen.arg(time, diagnosis), this))
        return;
    if (!dm()->ShenQianMenZhenRiZhi(*m_DengLuHuiHua, logSN, true)) {
        // Parked at another desk since the list was read: the write says so.
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T240_MenZhenRiZhiShenQian : reason, this);
        chongXinChaXun();
        dingWeiRiZhi(logSN);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    chongXinChaXun();
    dingWeiRiZhi(logSN);
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_CheXiaoShenQianMenZhenRiZhi_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty() || !Glo_JianChaQuanXian(m_DengLuHuiHua, rzQuanXian_CheXiaoShenQian, this))
        return;
    const int logSN = row.value(QStringLiteral("MENZHENJILUSN")).toInt();
    const QString time = row.value(QStringLiteral("MENZHENSHIJIAN")).toDateTime().toString(rzShiJianGeShi);
    const QString diagnosis = RiZhi_WenBen(row.value(QStringLiteral("MENZHENZHENDUAN")));
    if (!yiShenQian(logSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T242_GaiMenZhenRiZhiHai.arg(time, diagnosis), this);
        return;
    }
    // The signing time as stored now: the list may show an older signature.
    const QDateTime signedAt
        = dm()->ChaXunDanZhi(QStringLiteral("SELECT SHENQIANSHIJIAN FROM G_MR_A1 WHERE MENZHENJILUSN = :MENZHENJILUSN"),
                             {{QStringLiteral(":MENZHENJILUSN"), logSN}}, QStringLiteral("TIMESTAMP"))
              .toDateTime();
    const uint limit = m_DengLuHuiHua->XiTongCanShu.TS_CHEXIAOMENZHENRIZHISHENQIAN;
    const int days = Glo_KuaDuTianShu(dm()->HuoQuFuWuQiShiJian(), signedAt);
    // A signature without its time counts as past any limit.
    if (!signedAt.isValid() || limit < static_cast<uint>(days)) {
        Glo_TiShi_CuoWu(RivaZedIre::T241_MenZhenRiZhiShenQian.arg(limit), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T243_QueRenCheXiaoShenQian.arg(time, diagnosis), this))
        return;
    if (!dm()->ShenQianMenZhenRiZhi(*m_DengLuHuiHua, logSN, false)) {
        Glo_TiShi_CuoWu(RivaZedIre::T245_MenZhenRiZhiCheXiao, this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T244_MenZhenRiZhiCheXiao, this);
    chongXinChaXun();
    dingWeiRiZhi(logSN);
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_TuiSongDaiBan_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty() || !m_DengLuHuiHua)
        return;
    const int logSN = row.value(QStringLiteral("MENZHENJILUSN")).toInt();
    if (yiShenQian(logSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T252_GaiMenZhenRiZhiYi, this);
        return;
    }
    if (row.value(QStringLiteral("SHUXIEZHESN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(RivaZedIre::T251_JinZhiJiangTaRenXie.arg(RiZhi_WenBen(row.value(QStringLiteral("SHUXIEZHE")))),
                        this);
        return;
    }
    const QString complaint = RiZhi_WenBen(row.value(QStringLiteral("ZHUSHU")));
    const QString time = row.value(QStringLiteral("MENZHENSHIJIAN")).toDateTime().toString(rzShiJianGeShi);
    if (!Glo_TiShi_XunWen(RivaZedIre::T250_QueRenYaoJiangBenRi.arg(RivaZedIre::T258_JiuZhenShiJian + time
                                                                    + QLatin1Char('\n') + RivaZedIre::T266_ZhuSu
                                                                    + complaint),
                          this))
        return;

    const QString kind = row.value(QStringLiteral("SHIFOUZHONGYI")).toBool()
                             ? RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi
                             : RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi;
    const QString two(2, QLatin1Char(' '));
    const QString summary = RivaZedIre::T002_XingMing + RiZhi_WenBen(m_BingRen.AAC003) + two + RivaZedIre::T003_XingBie
                            + RiZhi_WenBen(m_BingRen.XB) + two + RivaZedIre::T266_ZhuSu + complaint;
    // The mark and the to-do go together: a to-do that cannot be written
    // leaves the log unmarked.
    const int result = dm()->TuiSongMenZhenRiZhiDaiBan(*m_DengLuHuiHua, logSN, kind, summary);
    if (result == 0)
        Glo_TiShi_CuoWu(RivaZedIre::T253_GaiMenZhenRiZhiYi, this);
    else if (result < 0)
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
    chongXinChaXun();
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_ShanChuMenZhenRiZhi_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty())
        return;
    const int logSN = row.value(QStringLiteral("MENZHENJILUSN")).toInt();
    if (yiShenQian(logSN)) {
        Glo_TiShi_CuoWu(RivaZedIre::T247_GaiMenZhenRiZhiYi, this);
        return;
    }
    const bool own = m_DengLuHuiHua && row.value(QStringLiteral("SHUXIEZHESN")).toInt() == m_DengLuHuiHua->USERSN;
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, own ? rzQuanXian_ShanChuBenRen : rzQuanXian_ShanChuTaRen, this))
        return;
    QVariant note;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T249_ShuRuShanChuBeiZhu, &note, this))
        return;
    const QString time = row.value(QStringLiteral("MENZHENSHIJIAN")).toDateTime().toString(rzShiJianGeShi);
    if (!Glo_TiShi_XunWen(
            RivaZedIre::T248_QueRenShanChuGaiMen.arg(time, RiZhi_WenBen(row.value(QStringLiteral("MENZHENZHENDUAN")))),
            this))
        return;
    if (!dm()->ShanChuMenZhenRiZhi(*m_DengLuHuiHua, logSN, note.toString().trimmed())) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    JiaZaiBingRenShuJu(m_BingRen);
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_ShuaXinLieBiao_triggered()
{
    chongXinChaXun();
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, m_DengLuHuiHua, this);
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_MenZhenRiZhi_DaYinRiZhi_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi,
                           row.value(QStringLiteral("MENZHENJILUSN")).toInt(), m_DengLuHuiHua, this);
}

// The assistant's entries of the list's menu: the current log's sections go
// to the assistant's chat window as one question.
void TMenZhenJiuZhen_MenZhenRiZhi::xunWenAI(const QString& prompt)
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (row.isEmpty())
        return;
    auto text = [&row](const char* column) { return row.value(QLatin1String(column)).toString(); };
    TRenGongZhiNengHuiHuaFrm::TiWen_MenZhenRiZhi(m_DengLuHuiHua, m_BingRen, row.value(QStringLiteral("SHIFOUZHONGYI")).toBool(),
                                                 prompt, text("ZHUSHU"), text("BINGSHI"), text("TIGEJIANCHA"),
                                                 text("FUZHUJIANCHA"), text("BIANZHENGFENXI"), text("MENZHENYIZHU"));
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_AI_BingQingRuHe_triggered()
{
    xunWenAI(tr("请问这个病情如何?"));
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_AI_KaoLuZhenDuan_triggered()
{
    xunWenAI(tr("请问这个病情考虑什么诊断?"));
}

void TMenZhenJiuZhen_MenZhenRiZhi::on_action_AI_ZhiLiaoFangAn_triggered()
{
    xunWenAI(tr("请问这个疾病主流治疗方案病怎样的?"));
}

void TMenZhenJiuZhen_MenZhenRiZhi::Cao_MenZhenRiZhi_CunPan(const int& bingrenSN, const int& menzhenjilusn)
{
    if (!youBingRen() || bingrenSN != m_BingRen.AAC001.toInt())
        return;
    JiaZaiBingRenShuJu(m_BingRen);
    if (menzhenjilusn > 0)
        dingWeiRiZhi(menzhenjilusn);
}
