#include "support/FirebirdServer.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"
#include "support/TestDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TYiZhuDaYinJiShouFei.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace clinictest;

// Several workstations on one database server: the test starts a Firebird
// server of its own on 127.0.0.1, the workstations connect to it over the
// network as a clinic's do.

namespace {

// What a charge writes, for "nothing changed".
QStringList dzState()
{
    QStringList state = tablesOf({QStringLiteral("G_AE23_A1"), QStringLiteral("G_AE23_A2"),
                                  QStringLiteral("G_YIZHU_A1"), QStringLiteral("G_KC_R2"), QStringLiteral("G_KC_C1"),
                                  QStringLiteral("G_KC_C2")});
    state << rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY MLSN"));
    state.replaceInStrings(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[.\\d]*")),
                           QStringLiteral("T"));
    return state;
}

} // namespace

class TestDuoZhanShouFei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoWorkstationsChargeOneOrder();
    void chargeCutByTheServerSaysConnectionLost_data();
    void chargeCutByTheServerSaysConnectionLost();
    void waitEndsAtTheLimitOverTheNetwork();

private:
    bool connectModule();
    // An order of a drug and a material with stock, and a treatment.
    void addOrder7001();

    std::unique_ptr<ScratchWorkstation> m_desk;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<FirebirdServer> m_server;
};

void TestDuoZhanShouFei::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestDuoZhanShouFei::init()
{
    m_desk = std::make_unique<ScratchWorkstation>(QStringLiteral("duozhan"));
    QVERIFY(m_desk->isValid());
    m_db = std::make_unique<TestDatabase>();
    QVERIFY(m_db->isValid());
    m_server = std::make_unique<FirebirdServer>();
    QVERIFY2(m_server->isValid(), qPrintable(m_server->error()));
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    QVERIFY(connectModule());
    addOrder7001();
}

void TestDuoZhanShouFei::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    QStringList failures;
    if (m_server && m_server->isRunning() && (dm()->ShiFouYiLianJie() || dm()->ChongXinLianJie()))
        failures = afterCase();
    dm()->GuanBiShuJuKu();
    m_server.reset();
    m_db.reset();
    m_desk.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

bool TestDuoZhanShouFei::connectModule()
{
    QString error;
    const bool ok = clinictest::connectToServer(*m_server, m_db->path(), &error);
    if (!ok)
        qWarning("%s", qPrintable(error));
    return ok;
}

void TestDuoZhanShouFei::addOrder7001()
{
    QVERIFY(addChargeOrder7001());
}

// Two workstations, each a process of its own, charge the same order at the
// same moment: one charges it, the other is told why not, and both end cleanly.
void TestDuoZhanShouFei::twoWorkstationsChargeOneOrder()
{
    const QStringList before = dzState();
    // The workstations work on the server alone.
    dm()->GuanBiShuJuKu();

    QList<std::shared_ptr<QProcess>> desks;
    for (int i = 0; i < 2; ++i) {
        auto desk = std::make_shared<QProcess>();
        desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        desk->start(QStringLiteral(CLINIC_SHOUFEI_QUDONG),
                    {FirebirdServer::host(), QString::number(m_server->port()), m_db->path(), FirebirdServer::user(),
                     QStringLiteral("1"), QStringLiteral("7001")});
        QVERIFY(desk->waitForStarted());
        desk->write(m_server->password().toUtf8() + '\n');
        desks << desk;
    }
    // Both have priced the order before either charges it.
    for (const auto& desk : desks) {
        QVERIFY(desk->waitForReadyRead(60000));
        QCOMPARE(desk->readLine().trimmed(), QByteArray("READY"));
    }
    for (const auto& desk : desks)
        desk->write("GO\n");
    QStringList outcomes;
    for (const auto& desk : desks) {
        QVERIFY(desk->waitForFinished(60000));
        QCOMPARE(desk->exitStatus(), QProcess::NormalExit);
        QCOMPARE(desk->exitCode(), 0);
        outcomes << QString::fromUtf8(desk->readAll()).trimmed();
    }
    outcomes.sort();
    QVERIFY2(outcomes.at(0).startsWith(QLatin1String("OK ")), qPrintable(outcomes.join(QLatin1Char('\n'))));
    // The other claim found the order charged (or held by the first, and then changed).
    const QStringList refusals{QStringLiteral("REFUSED ") + RivaZedIre::T356_ZheGeYiZhuYiBei,
                               QStringLiteral("REFUSED ") + TFireBirdDataModule::BingFaChongTuWenBen()};
    QVERIFY2(refusals.contains(outcomes.at(1)), qPrintable(outcomes.join(QLatin1Char('\n'))));

    // One slip, the order charged with it, the stock issued once.
    QVERIFY(connectModule());
    const QString slip = outcomes.at(0).mid(3);
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO FROM G_AE23_A1")), QStringList{slip});
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 7001")),
             QStringList{QStringLiteral("true|") + slip});
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{"9101|98", "9102|48"}));
    QVERIFY(dzState() != before);
    // cleanup() checks the invariants.
}

// Over the network too, a charge that waits at an item another workstation
// holds is stopped once it has waited the limit, not at the engine's own
// timeout a second later, and the connection goes on as before.
void TestDuoZhanShouFei::waitEndsAtTheLimitOverTheNetwork()
{
    // A short limit: the case is about where the wait ends, not how long it is.
    const int limitMs = 1000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    {
        QSqlDatabase other = m_server->connect(QStringLiteral("holding"), m_db->path());
        QVERIFY(other.isOpen() && other.transaction());
        QSqlQuery hold(other);
        QVERIFY(hold.exec(QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = R_LASTMODIFYTIME WHERE MLSN = 801")));
        Charge c;
        c.patient = 501;
        c.lines = {{801, RivaZedIre::KuCunLeiBie_XiYao, 1, 12.5, 12.5}};
        QString error;
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(charge(*Glo_DangQianHuiHua, c, &error), -1);
        const qint64 ms = waited.elapsed();
        QVERIFY2(error.contains(TFireBirdDataModule::BingFaChongTuWenBen()), qPrintable(error));
        QVERIFY2(ms > limitMs - 200 && ms < limitMs + 800, qPrintable(QString::number(ms)));
        hold.finish();
        QVERIFY(other.rollback());
        other.close();
        // The next charge on the same connection meets no cancel left over.
        QVERIFY2(charge(*Glo_DangQianHuiHua, c, &error) > 0, qPrintable(error));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holding"));
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
}

void TestDuoZhanShouFei::chargeCutByTheServerSaysConnectionLost_data()
{
    QTest::addColumn<bool>("shutDown"); // the database shut down, else the server killed and started again
    QTest::newRow("server restarted") << false;
    QTest::newRow("database shut down") << true;
}

// The connection goes while a charge is issuing its stock: the charge says
// so (not "stock short"), nothing of it is left, and the program carries on
// without a restart.
void TestDuoZhanShouFei::chargeCutByTheServerSaysConnectionLost()
{
    QFETCH(bool, shutDown);
    const QStringList before = dzState();
    TYiZhuDaYinJiShouFei panel;
    panel.SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), 7001);
    const TYiZhuDaYinJiShouFei::TJiJia priced = TYiZhuDaYinJiShouFei::DuQuJiJia(7001);
    QCOMPARE(priced.MingXi.size(), 3);

    const QString database = m_server->address(m_db->path());
    bool cut = false;
    TFireBirdDataModule::SheZhiCeShiGouZi([&](TFireBirdDataModule::CeShiDian point) {
        if (point != TFireBirdDataModule::CeShiDian::PiCiYiDu || cut)
            return;
        cut = true;
        if (shutDown)
            QVERIFY(m_server->runTool(QStringLiteral("gfix"), {QStringLiteral("-shut"), QStringLiteral("full"),
                                                               QStringLiteral("-force"), QStringLiteral("0"),
                                                               database}));
        else
            QVERIFY(m_server->stop(true) && m_server->start());
    });
    QSignalSpy lost(dm(), &TFireBirdDataModule::LianJieDuanKai);
    QString error;
    QCOMPARE(panel.ShouFei(priced, RivaZedIre::FuKuanA2_XianJin, priced.ZhiXingFen, true, &error), -1);
    QVERIFY(cut);
    QCOMPARE(error, TFireBirdDataModule::LianJieDuanKaiWenBen());
    QVERIFY(!dm()->ShiFouYiLianJie());
    QTRY_COMPARE(lost.size(), 1);
    TFireBirdDataModule::SheZhiCeShiGouZi({});

    if (shutDown) {
        // While the database is down, a new write is refused the same way.
        QCOMPARE(panel.ShouFei(priced, RivaZedIre::FuKuanA2_XianJin, priced.ZhiXingFen, true, &error), -1);
        QCOMPARE(error, TFireBirdDataModule::LianJieDuanKaiWenBen());
        QString output;
        QVERIFY2(m_server->runTool(QStringLiteral("gfix"), {QStringLiteral("-online"), database}, &output),
                 qPrintable(output));
    }
    // The next write connects again by itself and finds everything as before.
    QVERIFY(dm()->KaiShiShiWu());
    QVERIFY(dm()->ShiFouYiLianJie());
    dm()->HuiGunShiWu();
    QCOMPARE(dzState(), before);
    QVERIFY(panel.ShouFei(priced, RivaZedIre::FuKuanA2_XianJin, priced.ZhiXingFen, true, &error) > 0);
    QCOMPARE(lost.size(), 1);
}

QTEST_MAIN(TestDuoZhanShouFei)
#include "tst_duozhanshoufei.moc"
