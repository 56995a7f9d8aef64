#include "shell/ShellTest.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/ServerModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TIniCfgDataModule.h"
#include "TYiZhuDaYinJiShouFei.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace clinictest;
using shelltest::ShuRuZhiDaAn;
using shelltest::XiaoXi;

// The cashier's windows over a network that loses a save's commit on the
// way (a proxy between the workstation and its database server cuts the
// connection there): the deposit of the prepaid accounts window and the
// order panel's charge with its stock say what the server holds, never
// "nothing saved" of a saved write, and nothing is stored twice.
class TestTiJiaoDuanKai : public QObject
{
    Q_OBJECT

public:
    enum Window { Deposit, Charge };
    Q_ENUM(Window)
    enum How { AnswerLost, BeforeCommit, ServerAway };
    Q_ENUM(How)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveWhoseCommitIsCut_data();
    void saveWhoseCommitIsCut();

private:
    // Saves in the window as the cashier does; the boxes it showed.
    QStringList save(Window window);
    // What the server holds: the prepaid account, or the slips, the order's
    // claim and the stock.
    static QStringList held(Window window);

    std::unique_ptr<ScratchWorkstation> m_desk;
    std::unique_ptr<ServerModuleDatabase> m_db;
    CommitProxy* m_proxy = nullptr;
};

void TestTiJiaoDuanKai::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestTiJiaoDuanKai::init()
{
    m_desk = std::make_unique<ScratchWorkstation>(QStringLiteral("tijiaoduankai"));
    QVERIFY(m_desk->isValid());
    m_db = std::make_unique<ServerModuleDatabase>(ServerModuleDatabase::ThroughProxy);
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_proxy = &m_db->proxy();
    QVERIFY(addChargeOrder7001());
    QVERIFY(openAccount(501, QStringLiteral("50.00")));
    // The first write of a connection removes old marks in a commit of its
    // own, before the save under test.
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestTiJiaoDuanKai::cleanup()
{
    QStringList failures;
    if (m_db && m_db->isConnected()) {
        m_proxy->setReachable(true);
        if (dm()->ShiFouYiLianJie() || dm()->ChongXinLianJie())
            failures = afterCase();
    }
    dm()->QuZouTiJiaoChaMing();
    m_proxy = nullptr;
    m_db.reset();
    m_desk.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QStringList TestTiJiaoDuanKai::save(Window window)
{
    XiaoXi boxes;
    if (window == Deposit) {
        TGeRenYuFuFeiGuanLi accounts(Glo_DangQianHuiHua);
        accounts.show();
        auto* list = accounts.findChild<QTableView*>(QStringLiteral("tableView_RenYuanKaiHuLieBiao"));
        if (!QTest::qWaitFor([list] { return list->model() != nullptr; }, 60000)
            || Glo_DingWeiHang(list, QStringLiteral("BINGRENSN"), 501, true) < 0)
            return {QStringLiteral("account 501 not listed")};
        accounts.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_JiaoNa_JinE"))->setValue(20.0);
        accounts.findChild<QPushButton*>(QStringLiteral("pushButton_JiaoNa_QueRen"))->click();
        return boxes.texts;
    }
    QWidget host;
    auto* panel = new TYiZhuDaYinJiShouFei(&host);
    panel->SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), 7001);
    host.show();
    // Cash, all of it paid; the stock goes out with the charge.
    ShuRuZhiDaAn answers({0, 40.0});
    panel->findChild<QPushButton*>(QStringLiteral("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"))->click();
    return boxes.texts;
}

QStringList TestTiJiaoDuanKai::held(Window window)
{
    if (window == Deposit)
        return rowsOf(QStringLiteral("SELECT XJ_K1 - XJ_K2, (SELECT COUNT(*) FROM G_AE22_A2 WHERE BINGRENSN = 501) "
                                     "FROM G_AE22_A1 WHERE BINGRENSN = 501"));
    QStringList rows = rowsOf(QStringLiteral("SELECT COUNT(*), MIN(SHOUFEIDANJUHAO) FROM G_AE23_A1"));
    rows << rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 7001"));
    rows << rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1"));
    rows << stockRows();
    return rows;
}

void TestTiJiaoDuanKai::saveWhoseCommitIsCut_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<How>("how");

    QTest::newRow("deposit, answer lost") << Deposit << AnswerLost;
    QTest::newRow("deposit, cut before the commit") << Deposit << BeforeCommit;
    QTest::newRow("deposit, server away after the commit") << Deposit << ServerAway;
    QTest::newRow("charge, answer lost") << Charge << AnswerLost;
    QTest::newRow("charge, cut before the commit") << Charge << BeforeCommit;
    QTest::newRow("charge, server away after the commit") << Charge << ServerAway;
}

void TestTiJiaoDuanKai::saveWhoseCommitIsCut()
{
    QFETCH(Window, window);
    QFETCH(How, how);
    const QStringList before = held(window);
    const QString question =
        window == Deposit
            ? RivaZedIre::T392_QueRenYaoWeiDangQian.arg(QStringLiteral("张三"), QStringLiteral("现金"), QStringLiteral("20.00"))
            : RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("3"), QStringLiteral("40.00"), QStringLiteral("40.00"),
                                                    QStringLiteral("0.00"), RivaZedIre::ChuKuFangShi_TongBuChuKu);
    if (how == ServerAway)
        m_proxy->setReachable(false);
    m_proxy->cutAtNextCommit(how == BeforeCommit ? CommitProxy::Cut::BeforeCommit : CommitProxy::Cut::AnswerLost,
                             CommitProxy::writeMark());
    const QStringList boxes = save(window);
    QVERIFY(m_proxy->cutDone());
    m_proxy->setReachable(true);
    if (how == ServerAway) {
        // Connected again: the module finds out and says so.
        QVERIFY(dm()->ChongXinLianJie());
    }
    const QString found = dm()->QuZouTiJiaoChaMing();
    const QStringList after = held(window);
    QVERIFY(after.size() == before.size());

    switch (how) {
    case AnswerLost:
        // Stored once, and said so as any save.
        QCOMPARE(boxes, (QStringList{question, RivaZedIre::T046_CaoZuoChengGong}));
        QVERIFY(after != before);
        break;
    case BeforeCommit: {
        const QString notSaved = TFireBirdDataModule::TiJiaoWeiBaoCunWenBen();
        QCOMPARE(boxes, (QStringList{question, window == Deposit
                                                   ? RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + notSaved
                                                   : RivaZedIre::T360_CunPanShiBaiFanHui.arg(notSaved)}));
        QCOMPARE(after, before);
        break;
    }
    case ServerAway: {
        // Not known then, and not called a failure: what to look up.
        const QString slip = after.value(0).section(QLatin1Char('|'), 1);
        const QString lookUp = window == Deposit ? QStringLiteral("该人员预付费账户的缴费记录")
                                                 : QStringLiteral("收费单查询中的收费单 ") + slip;
        QCOMPARE(boxes, (QStringList{question, TFireBirdDataModule::TiJiaoBuMingWenBen(lookUp)}));
        const QString what = window == Deposit ? QStringLiteral("预付费缴费 20.00 元(病人编号 501)")
                                               : QStringLiteral("收费单 ") + slip;
        QCOMPARE(found, QStringLiteral("连接断开时结果不明的%1已经保存,不要重新录入。").arg(what));
        QVERIFY(after != before);
        break;
    }
    }
    if (how != ServerAway)
        QCOMPARE(found, QString());
    if (after != before) {
        // Stored once: the account 20.00 up by one payment; one slip, the
        // order charged, one goods-out document, the stock out once.
        const QStringList once =
            window == Deposit ? QStringList{QStringLiteral("70|2")}
                              : QStringList{after.value(0), QStringLiteral("true"), QStringLiteral("1"),
                                            QStringLiteral("9101|98"), QStringLiteral("9102|48"), QStringLiteral("801|98"),
                                            QStringLiteral("802|48"), QStringLiteral("803|0")};
        QCOMPARE(after, once);
        QVERIFY(after.value(0).startsWith(window == Deposit ? QStringLiteral("70|") : QStringLiteral("1|")));
    }
}

QTEST_MAIN(TestTiJiaoDuanKai)
#include "tst_tijiaoduankai.moc"
