#include "BuMingAnLi.h"

#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "support/ModuleDatabase.h"

#include "ReportPreview.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TBuMingBaoCun.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "THuaJiaShouFei.h"
#include "TShouFeiDanJuChaXun.h"
#include "TYiZhuDaYinJiShouFei.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace clinictest;
using shelltest::JianShi;
using shelltest::ShuRuZhiDaAn;
using shelltest::XiaoXi;

namespace buming {

namespace {

QPushButton* bmButton(QWidget* window, const char* name)
{
    return window ? window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

bool cheXiao(const Window window)
{
    return window == PanelRevoke || window == QueryRevoke || window == AccountRevoke;
}

// The slip number a text names ("收费单 1002"); -1 without one.
int bmSlip(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("收费单 (\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// Two lists of texts (the boxes a click showed, the rows the server holds)
// compared, each said in full when they differ.
#define BM_XIANGTONG(actual, expected)                                                                               \
    do {                                                                                                             \
        const QStringList bmShiJi = (actual);                                                                        \
        const QStringList bmYingGai = (expected);                                                                    \
        QVERIFY2(bmShiJi == bmYingGai, qPrintable(QStringLiteral("%1:\n  [%2]\nexpected:\n  [%3]")                     \
                                                      .arg(QStringLiteral(#actual), bmShiJi.join(QStringLiteral(" | ")), \
                                                           bmYingGai.join(QStringLiteral(" | ")))));                  \
    } while (false)

void anLiBiao(const QList<Window>& windows)
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("how");
    const QHash<Window, const char*> windowNames{
        {DeskOrder, "desk, order slip"},    {DeskAdHoc, "desk, ad-hoc slip"},
        {PanelCharge, "panel, charge"},     {PanelStockLater, "panel, later stock-out"},
        {PanelRevoke, "panel, revocation"}, {QueryRevoke, "slip query, revocation"},
        {AccountRevoke, "personal account, revocation"}};
    const QList<QPair<How, const char*>> hows{{AnswerLost, "answer lost"},
                                              {AfterCommitOwnClick, "killed after the commit, its next click"},
                                              {AfterCommitReconnect, "killed after the commit, a reconnect"},
                                              {AtCommitOwnClick, "killed at the commit, its next click"},
                                              {AtCommitReconnect, "killed at the commit, a reconnect"}};
    for (const Window window : windows) {
        const bool desk = window == DeskOrder || window == DeskAdHoc;
        for (const auto& [how, howName] : hows) {
            // Killed at the commit nothing is stored: what the desk once
            // stored a second time.
            if (desk || (how != AtCommitOwnClick && how != AtCommitReconnect))
                QTest::addRow("%s, %s", windowNames.value(window), howName) << int(window) << int(how);
        }
    }
}

AnLi::AnLi() = default;

AnLi::~AnLi()
{
    jieShu();
}

void AnLi::kaiShi()
{
    m_desk = std::make_unique<ScratchWorkstation>(QStringLiteral("buming"));
    QVERIFY(m_desk->isValid());
    m_db = std::make_unique<ServerModuleDatabase>(ServerModuleDatabase::ThroughProxy);
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_proxy = &m_db->proxy();
    QVERIFY(addChargeOrder7001());
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    // The receipt's template, and a printer to preview it on.
    QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/shoufeidan.lrxml"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, QString(),
                                  sample.readAll(), true, false)
            > 0);
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinJiXuanZe = true;
    // Slips of today may be revoked.
    Glo_DangQianHuiHua->XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 7001;
        holder[1] = 1;
        holder[2] = 501;
        holder[3] = QDateTime::currentDateTime();
        return 1;
    });
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 501;
        holder[1] = QStringLiteral("张三");
        holder[3] = QStringLiteral("男");
        return 1;
    });
}

QStringList AnLi::jieShu()
{
    delete m_huaJia;
    delete m_query;
    m_host.reset();
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    QStringList failures;
    if (m_db && m_db->isConnected()) {
        m_proxy->setReachable(true);
        if (dm()->ShiFouYiLianJie() || dm()->ChongXinLianJie())
            failures = afterCase();
        dm()->QuZouTiJiaoChaMing();
    }
    m_proxy = nullptr;
    m_db.reset();
    m_desk.reset();
    return failures;
}

void AnLi::open(Window window)
{
    switch (window) {
    case DeskOrder:
    case DeskAdHoc: {
        m_huaJia = new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr);
        m_huaJia->setAttribute(Qt::WA_DeleteOnClose, false);
        m_huaJia->show();
        if (window == DeskOrder) {
            m_huaJia->findChild<QRadioButton*>(QStringLiteral("radioButton_YiZhuShouFei"))->click();
            return;
        }
        bmButton(m_huaJia, "pushButton_XuanZeRenYuan")->click();
        // Three boxes of the drug, found by the search panel.
        auto* search = m_huaJia->findChild<QLineEdit*>(QStringLiteral("lineEdit_3MLJianSuo"));
        search->setFocus();
        emit search->textEdited(QStringLiteral("阿"));
        search->setText(QStringLiteral("阿莫西林"));
        emit search->textEdited(search->text());
        ShuRuZhiDaAn quantity({3});
        QTest::keyClick(search, Qt::Key_Return);
        m_huaJia->findChild<QComboBox*>(QStringLiteral("comboBox_JinE_GeRenFuKuanFangShi"))
            ->setCurrentText(RivaZedIre::FuKuanA2_YuFuFeiDiKou);
        return;
    }
    case PanelCharge:
    case PanelStockLater:
    case PanelRevoke:
    case QueryRevoke:
    case AccountRevoke: {
        m_host = std::make_unique<QWidget>();
        m_panel = new TYiZhuDaYinJiShouFei(m_host.get());
        m_panel->SheZhiYiZhu(Glo_DangQianHuiHua, patientRecord(501), 7001);
        m_host->show();
        if (window == PanelCharge)
            return;
        // Charged first through the panel: cash without its stock for a
        // later stock-out, else from the prepaid account with it.
        XiaoXi yes;
        ShuRuZhiDaAn answers(window == PanelStockLater ? QVariantList{0, 40.0} : QVariantList{5});
        bmButton(m_panel, window == PanelStockLater ? "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu"
                                                      : "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu")
            ->click();
        QCOMPARE(nth(yes.texts, -1), RivaZedIre::T046_CaoZuoChengGong);
        m_slip = scalar(QStringLiteral("SELECT SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 7001")).toInt();
        QVERIFY(m_slip > 0);
        if (window == AccountRevoke) {
            // The visit window's personal account of the patient, the slip chosen.
            m_account = new TMenZhenJiuZhen_GeRenZhangWu(m_host.get());
            m_account->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
            m_account->JiaZaiBingRenShuJu(patientRecord(501));
            m_panel->hide();
            m_account->show();
            bmButton(m_account, "pushButton_ChaXun")->click();
            QVERIFY(Glo_DingWeiHang(m_account->findChild<QTableView*>(QStringLiteral("tableView_ShouFeiDanChaXun")),
                                    QStringLiteral("SHOUFEIDANJUHAO"), m_slip, true)
                    >= 0);
        }
        if (window != QueryRevoke)
            return;
        m_host.reset();
        m_query = new TShouFeiDanJuChaXun(Glo_DangQianHuiHua);
        m_query->setAttribute(Qt::WA_DeleteOnClose, false);
        m_query->show();
        for (const char* edit : {"dateEdit_Dt1_ShouFeiDanChaXun", "dateEdit_Dt2_ShouFeiDanChaXun"})
            m_query->findChild<QDateEdit*>(QLatin1String(edit))->setDate(QDate::currentDate());
        bmButton(m_query, "pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
        QVERIFY(Glo_DingWeiHang(m_query->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo_ShouFeiDanChaXun")),
                                QStringLiteral("SHOUFEIDANJUHAO"), m_slip, true)
                >= 0);
        return;
    }
    }
}

QStringList AnLi::click(Window window)
{
    XiaoXi boxes;
    switch (window) {
    case DeskOrder:
    case DeskAdHoc:
        bmButton(m_huaJia, "pushButton_CunPan")->click();
        break;
    case PanelCharge: {
        // Cash, all of it paid; the stock goes out with the charge.
        ShuRuZhiDaAn answers({0, 40.0});
        bmButton(m_panel, "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu")->click();
        break;
    }
    case PanelStockLater:
        bmButton(m_panel, "pushButton_YiZhu_DanJuBuChuKu")->click();
        break;
    case PanelRevoke:
    case QueryRevoke:
    case AccountRevoke: {
        ShuRuZhiDaAn note({QStringLiteral("收错了")});
        if (window == PanelRevoke)
            bmButton(m_panel, "pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei")->click();
        else if (window == QueryRevoke)
            m_query->findChild<QAction*>(QStringLiteral("action_CheXiaoDangQianShouFeiDan"))->trigger();
        else
            m_account->findChild<QAction*>(QStringLiteral("action_GeRenZhangWu_CheXiaoShouFeiDan"))->trigger();
        break;
    }
    }
    return boxes.texts;
}

QStringList AnLi::questions(Window window)
{
    const QString stock = RivaZedIre::ChuKuFangShi_TongBuChuKu;
    switch (window) {
    case DeskOrder:
    case PanelCharge:
        return {RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("3"), QStringLiteral("40.00"), QStringLiteral("40.00"),
                                                      QStringLiteral("0.00"), stock)};
    case DeskAdHoc:
        return {RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("1"), QStringLiteral("37.50"), QStringLiteral("37.50"),
                                                      QStringLiteral("0.00"), stock)};
    case PanelStockLater:
        return {RivaZedIre::T378_QueRenDuiGaiDanJu};
    case PanelRevoke:
    case QueryRevoke:
    case AccountRevoke:
        return {RivaZedIre::T376_QueRenCheXiaoGaiShou.arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                                                          QStringLiteral("40.00"), QStringLiteral("张三"))};
    }
    return {};
}

QByteArray AnLi::cutAfter(Window window)
{
    switch (window) {
    case PanelStockLater:
        return QByteArrayLiteral("UPDATE  G_AE23_A1 SET YAOPINCAILIAOCHUKU");
    case PanelRevoke:
    case QueryRevoke:
    case AccountRevoke:
        return QByteArrayLiteral("INSERT INTO G_AE23_A1T2");
    default:
        return QByteArrayLiteral("INSERT INTO G_AE23_A1 (");
    }
}

AnLi::CiYu AnLi::ciYu(Window window, int slip)
{
    switch (window) {
    case PanelStockLater:
        return {QStringLiteral("收费单 %1 的补出库").arg(slip),
                QStringLiteral("收费单查询中收费单 %1 的“库存处理”(已补出库的为“同步出库”)").arg(slip),
                QStringLiteral("连接断开时结果不明的收费单 %1 的补出库已经保存:药材已经出库,不要重新出库。").arg(slip)};
    case PanelRevoke:
    case QueryRevoke:
    case AccountRevoke:
        return {QStringLiteral("收费单 %1 的撤销").arg(slip), QStringLiteral("已撤销收费单据查询中的收费单 %1").arg(slip),
                QStringLiteral("连接断开时结果不明的收费单 %1 的撤销已经保存:这张收费单已经撤销,"
                               "可以在已撤销收费单据查询中查看。")
                    .arg(slip)};
    default:
        return {QStringLiteral("收费单 %1").arg(slip), QStringLiteral("收费单查询中的收费单 %1").arg(slip),
                QStringLiteral("连接断开时结果不明的收费单 %1 已经保存,不要重新收费;这张收费单可以打印。").arg(slip)};
    }
}

QStringList AnLi::further(Window window, int slip)
{
    switch (window) {
    case DeskOrder:
    case DeskAdHoc:
        return {RivaZedIre::T354_ZheGeDanJuYiCun};
    case PanelCharge:
        return {RivaZedIre::T155_ZheGeYiZhuYiShou};
    case PanelStockLater:
        return questions(window) + QStringList{QStringLiteral("收费单 %1 的药材已经出库,不能再次出库").arg(slip)};
    case PanelRevoke:
    case QueryRevoke:
        // The order is no longer charged, the slip no longer listed: nothing to revoke.
        return {};
    case AccountRevoke:
        return {QStringLiteral("没有选中收费单:请先在列表中选中要撤销的收费单。")};
    }
    return {};
}

QString AnLi::printed(Window window)
{
    // Three tests share this fixture and ctest runs them side by side: a file
    // of this process's own.
    const QString pdf = TestDatabase::scratchDir() +
                        QStringLiteral("/buming-receipt-%1.pdf").arg(QCoreApplication::applicationPid());
    QFile::remove(pdf);
    bool written = false;
    JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        written = d->exportPdf(pdf);
        d->reject();
    });
    XiaoXi boxes;
    if (window == DeskOrder || window == DeskAdHoc)
        m_huaJia->findChild<QAction*>(QStringLiteral("action_DaYin_GeShiMuBanDaYin"))->trigger();
    else
        bmButton(m_panel, "pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan")->click();
    // Building the report is the only wait: room for a loaded machine.
    if (!QTest::qWaitFor([&] { return preview.count() == 1 || !boxes.texts.isEmpty(); }, 60000))
        return QStringLiteral("no preview and no message within 60 s");
    if (!written)
        return boxes.texts.isEmpty() ? QStringLiteral("the preview wrote no PDF") : boxes.texts.join(QLatin1Char('\n'));
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    QFile::remove(pdf);
    return text;
}

TBuMingBaoCun* AnLi::hold(Window window) const
{
    QObject* w = window == DeskOrder || window == DeskAdHoc ? static_cast<QObject*>(m_huaJia)
                 : window == QueryRevoke                    ? static_cast<QObject*>(m_query)
                 : window == AccountRevoke                  ? static_cast<QObject*>(m_account)
                                                            : static_cast<QObject*>(m_panel);
    return w ? w->findChild<TBuMingBaoCun*>() : nullptr;
}

QStringList AnLi::held()
{
    QStringList rows = rowsOf(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM G_AE23_A1), (SELECT COUNT(*) FROM G_AE23_A1T2), (SELECT COUNT(*) FROM G_KC_C1),"
        " (SELECT COUNT(*) FROM G_YIZHU_A1 WHERE SHOUFEIBIAOZHI), (SELECT XJ_K1 - XJ_K2 FROM G_AE22_A1 WHERE"
        " BINGRENSN = 501) FROM RDB$DATABASE"));
    rows << stockRows();
    return rows;
}

QStringList AnLi::once(Window window)
{
    const QStringList issued{QStringLiteral("9101|98"), QStringLiteral("9102|48"), QStringLiteral("801|98"),
                             QStringLiteral("802|48"), QStringLiteral("803|0")};
    switch (window) {
    case DeskOrder:
    case PanelCharge:
    case PanelStockLater:
        return QStringList{QStringLiteral("1|0|1|1|100")} + issued;
    case DeskAdHoc:
        return {QStringLiteral("1|0|1|0|62.5"), QStringLiteral("9101|97"), QStringLiteral("9102|50"),
                QStringLiteral("801|97"), QStringLiteral("802|50"), QStringLiteral("803|0")};
    case PanelRevoke:
    case QueryRevoke:
    case AccountRevoke:
        // Revoked: the stock and the money back.
        return {QStringLiteral("0|1|0|0|100"), QStringLiteral("9101|100"), QStringLiteral("9102|50"),
                QStringLiteral("801|100"), QStringLiteral("802|50"), QStringLiteral("803|0")};
    }
    return {};
}

void AnLi::run(const Window window, const How how)
{
    open(window);
    if (QTest::currentTestFailed())
        return;
    const QStringList before = held();
    const bool atCommit = how == AtCommitOwnClick || how == AtCommitReconnect;
    const bool ownClick = how == AfterCommitOwnClick || how == AtCommitOwnClick;
    // The server killed at the commit: the module's own look cannot reach it.
    if (atCommit)
        m_proxy->setReachable(false);
    m_proxy->cutAtNextCommit(how == AnswerLost ? CommitProxy::Cut::AnswerLost
                             : atCommit        ? CommitProxy::Cut::BeforeCommit
                                               : CommitProxy::Cut::AnswerLostServerAway,
                             cutAfter(window));
    const QStringList boxes = click(window);
    QVERIFY2(m_proxy->cutDone(), qPrintable(boxes.join(QLatin1Char('\n'))));

    if (how == AnswerLost) {
        // Found stored at once: said as any save, and stored once.
        BM_XIANGTONG(boxes, questions(window) + QStringList{RivaZedIre::T046_CaoZuoChengGong});
        BM_XIANGTONG(held(), once(window));
        const int slip = cheXiao(window)
                             ? m_slip
                             : scalar(QStringLiteral("SELECT MAX(SHOUFEIDANJUHAO) FROM G_AE23_A1")).toInt();
        BM_XIANGTONG(click(window), further(window, slip));
        BM_XIANGTONG(held(), once(window));
        return;
    }

    // Not known: the words say what to look up, and the window holds it.
    // The slip charged in open(), else the one the words name.
    const int slip = m_slip > 0 ? m_slip : bmSlip(boxes.value(boxes.size() - 1));
    BM_XIANGTONG(boxes, questions(window) + QStringList{TFireBirdDataModule::TiJiaoBuMingWenBen(ciYu(window, slip).chaKan)});
    TBuMingBaoCun* const held_ = hold(window);
    QVERIFY2(held_ && held_->ChiYou(), "the window holds no save of unknown outcome");
    if (atCommit) {
        QVERIFY(m_db->server().stop(true) && m_db->server().start());
    } else {
        QString why;
        QVERIFY2(m_db->killServerAfterCommit(&why), qPrintable(why));
    }
    // Still away: a second click is refused, and says why.
    BM_XIANGTONG(click(window), QStringList{held_->JuJueWenBen()});
    QVERIFY(held_->ChiYou());

    m_proxy->setReachable(true);
    if (atCommit) {
        // Found not stored: saved again, once.
        if (!ownClick) {
            QVERIFY(dm()->ChongXinLianJie());
            BM_XIANGTONG(QStringList{dm()->QuZouTiJiaoChaMing()},
                         QStringList{QStringLiteral("连接断开时结果不明的%1没有保存,可以重新录入。").arg(ciYu(window, slip).shenMe)});
            QTRY_VERIFY(!held_->ChiYou());
            BM_XIANGTONG(held(), before);
        }
        BM_XIANGTONG(click(window), questions(window) + QStringList{RivaZedIre::T046_CaoZuoChengGong});
    } else if (ownClick) {
        // The window's next click looks it up and shows the stored slip.
        BM_XIANGTONG(click(window), QStringList{ciYu(window, slip).yiBaoCun});
    } else {
        XiaoXi shown;
        QVERIFY(dm()->ChongXinLianJie());
        BM_XIANGTONG(QStringList{dm()->QuZouTiJiaoChaMing()},
                     QStringList{QStringLiteral("连接断开时结果不明的%1已经保存,不要重新录入。").arg(ciYu(window, slip).shenMe)});
        // The window shows the stored slip; the words are the main window's alone.
        QTRY_VERIFY2(!held_->ChiYou(), "the window still holds the save found stored");
        BM_XIANGTONG(shown.texts, QStringList());
    }
    QVERIFY(!held_->ChiYou());
    BM_XIANGTONG(held(), once(window));
    if (!atCommit && !cheXiao(window))
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(SHOUFEIDANJUHAO) FROM G_AE23_A1")).toInt(), slip);

    // The stored slip is the window's: printable, and never stored again.
    const int stored = cheXiao(window)
                           ? slip
                           : scalar(QStringLiteral("SELECT MAX(SHOUFEIDANJUHAO) FROM G_AE23_A1")).toInt();
    if (window == DeskOrder || window == DeskAdHoc)
        QCOMPARE(m_huaJia->ShouFeiDanJuHao, stored);
    if (!cheXiao(window)) {
        const QString receipt = printed(window);
        QVERIFY2(receipt.contains(QStringLiteral("单据号:%1").arg(stored)), qPrintable(receipt));
    }
    BM_XIANGTONG(click(window), further(window, stored));
    BM_XIANGTONG(held(), once(window));
}

void BuMingCeShi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void BuMingCeShi::init()
{
    m_anLi = std::make_unique<AnLi>();
    m_anLi->kaiShi();
}

void BuMingCeShi::cleanup()
{
    const QStringList failures = m_anLi->jieShu();
    m_anLi.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void BuMingCeShi::heldUntilFoundOut_data()
{
    anLiBiao(m_windows);
}

void BuMingCeShi::heldUntilFoundOut()
{
    QFETCH(int, window);
    QFETCH(int, how);
    m_anLi->run(Window(window), How(how));
}

} // namespace buming
