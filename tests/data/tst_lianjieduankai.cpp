#include "support/FirebirdServer.h"
#include "support/ModuleDatabase.h"
#include "support/TestDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShang.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace clinictest;

// The data module on a database server that goes away under it: a server
// restart, a crash, a database shut down. The test runs a Firebird server of
// its own on 127.0.0.1.
class TestLianJieDuanKai : public QObject
{
    Q_OBJECT

public:
    enum Cut { Restart, Kill, ShutDown };
    Q_ENUM(Cut)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lostConnectionIsNoticedAndMended_data();
    void lostConnectionIsNoticedAndMended();
    void writeCutBeforeItsCommitLeavesNothing();

private:
    void cut(Cut how);
    bool online();
    // A write of its own transaction: saves supplier `sn`.
    static bool saveSupplier(int sn);
    static int suppliers(int sn);

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<FirebirdServer> m_server;
};

void TestLianJieDuanKai::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestLianJieDuanKai::init()
{
    m_db = std::make_unique<TestDatabase>();
    QVERIFY(m_db->isValid());
    m_server = std::make_unique<FirebirdServer>();
    QVERIFY2(m_server->isValid(), qPrintable(m_server->error()));
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    QString error;
    QVERIFY2(dm()->LianJieShuJuKu(true, m_db->path(), FirebirdServer::host(), m_server->port(), FirebirdServer::user(),
                                  m_server->password(), TFireBirdDataModule::MoRenLianJieXuanXiang, &error),
             qPrintable(error));
    QVERIFY(dm()->ShiFouYiLianJie());
}

void TestLianJieDuanKai::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    dm()->GuanBiShuJuKu();
    m_server.reset();
    m_db.reset();
}

void TestLianJieDuanKai::cut(Cut how)
{
    if (how == ShutDown) {
        QString output;
        QVERIFY2(m_server->runTool(QStringLiteral("gfix"),
                                   {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"),
                                    QStringLiteral("0"), m_server->address(m_db->path())},
                                   &output),
                 qPrintable(output));
        return;
    }
    QVERIFY(m_server->stop(how == Kill));
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
}

bool TestLianJieDuanKai::online()
{
    QString output;
    const bool ok =
        m_server->runTool(QStringLiteral("gfix"), {QStringLiteral("-online"), m_server->address(m_db->path())}, &output);
    if (!ok)
        qWarning("%s", qPrintable(output));
    return ok;
}

bool TestLianJieDuanKai::saveSupplier(int sn)
{
    TGongHuoShang supplier;
    supplier.GONGHUOSHANGSN = sn;
    supplier.MINGCHENG = QStringLiteral("康复器材公司");
    return dm()->BaoCunGongHuoShang(TDengLuHuiHua(), supplier);
}

int TestLianJieDuanKai::suppliers(int sn)
{
    return rowsOf(QStringLiteral("SELECT GONGHUOSHANGSN FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = %1").arg(sn)).size();
}

void TestLianJieDuanKai::lostConnectionIsNoticedAndMended_data()
{
    QTest::addColumn<Cut>("how");
    QTest::newRow("server restarted") << Restart;
    QTest::newRow("server crashed and started again") << Kill;
    QTest::newRow("database shut down") << ShutDown;
}

// Every operation after the cut says that the connection went (not the
// engine's words), the module stops calling itself connected and tells the
// program once; the next write connects again without a restart.
void TestLianJieDuanKai::lostConnectionIsNoticedAndMended()
{
    QFETCH(Cut, how);
    QSignalSpy lost(dm(), &TFireBirdDataModule::LianJieDuanKai);
    cut(how);

    // A read with a neutral result, then one that throws.
    QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1"), QStringLiteral("INTEGER")).isValid());
    QVERIFY(!dm()->ShiFouYiLianJie());
    QVERIFY(dm()->LianJieYiDuanKai());
    QString thrown;
    try {
        dm()->DuQu(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1"));
    } catch (const TShuJuCuoWu& error) {
        thrown = error.WenBen();
    }
    QCOMPARE(thrown, TFireBirdDataModule::LianJieDuanKaiWenBen());
    QTRY_COMPARE(lost.size(), 1);

    // An operation that checks the connection first refuses at once, saying why.
    QVERIFY(dm()->ZengJiaKeShi(QStringLiteral("康复科"), RivaZedIre::KeShiLeiXing_LinChuang, false, QString()) < 1);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::LianJieDuanKaiWenBen());

    if (how == ShutDown) {
        // While the database is down a write cannot connect again: it says why.
        QVERIFY(!saveSupplier(901));
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::LianJieDuanKaiWenBen());
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::LianJieDuanKaiWenBen());
        QVERIFY(dm()->LianJieYiDuanKai());
        QVERIFY(online());
    }
    // A write of its own transaction connects again first.
    QVERIFY(saveSupplier(901));
    QVERIFY(dm()->ShiFouYiLianJie());
    QVERIFY(!dm()->LianJieYiDuanKai());
    QCOMPARE(suppliers(901), 1);
    QVERIFY(dm()->ZengJiaKeShi(QStringLiteral("康复科"), RivaZedIre::KeShiLeiXing_LinChuang, false, QString()) > 0);
    QTest::qWait(50);
    QCOMPARE(lost.size(), 1);
}

// The server goes after a write's statements ran, before its commit: the
// write fails with the lost-connection text and nothing of it is stored.
void TestLianJieDuanKai::writeCutBeforeItsCommitLeavesNothing()
{
    TFireBirdDataModule::SheZhiCeShiGouZi([this](TFireBirdDataModule::CeShiDian point) {
        if (point == TFireBirdDataModule::CeShiDian::TiJiaoQian)
            QVERIFY(m_server->stop(true) && m_server->start());
    });
    QVERIFY(!saveSupplier(902));
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::LianJieDuanKaiWenBen());
    QVERIFY(!dm()->ShiFouYiLianJie());

    QVERIFY(dm()->ChongXinLianJie());
    QCOMPARE(suppliers(902), 0);
}

QTEST_MAIN(TestLianJieDuanKai)
#include "tst_lianjieduankai.moc"
