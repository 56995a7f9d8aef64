#include "support/FirebirdServer.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/TestDatabase.h"

#include "DengDaiXianShi.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShang.h"
#include "THuanChongHang.h"
#include "TJinCouHangYuan.h"

#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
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
    void whatWindowsHoldOutlivesTheReconnect();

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
    QVERIFY2(clinictest::connectToServer(*m_server, m_db->path(), &error),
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

    // A read from the client's buffers says so in words; then a read with a
    // neutral result, and one that throws.
    QVERIFY(!dm()->HuanChongDuQu(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1"), QVariantList(),
                                 [](const THuanChongHang&) {}));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::LianJieDuanKaiDuQuWenBen());
    QVERIFY(!dm()->ShiFouYiLianJie());
    QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1"), QStringLiteral("INTEGER")).isValid());
    QVERIFY(!dm()->ShiFouYiLianJie());
    QVERIFY(dm()->LianJieYiDuanKai());
    QString thrown;
    try {
        dm()->DuQu(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1"));
    } catch (const TShuJuCuoWu& error) {
        thrown = error.WenBen();
    }
    QCOMPARE(thrown, TFireBirdDataModule::LianJieDuanKaiDuQuWenBen());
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

// Lists and statements made before the server went (as open windows keep
// them) stay on a live driver when the program connects again: they fail,
// never crash, and reading anew works. A transaction open at the cut is not
// carried into the new attachment. The same holds when the module is then
// connected to another database; only the module's end removes the
// connection.
void TestLianJieDuanKai::whatWindowsHoldOutlivesTheReconnect()
{
    const QString sql = QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1 ORDER BY DEPTSN");
    QSqlQueryModel list;
    list.setQuery(sql, dm()->LianJie());
    QVERIFY(!list.lastError().isValid());
    while (list.canFetchMore())
        list.fetchMore();
    const int rows = list.rowCount();
    QVERIFY(rows > 0);
    // A statement kept to run again, in the module's read transaction, and a
    // cursor left open in a transaction of its own.
    QSqlQuery kept(dm()->LianJie());
    kept.setForwardOnly(true);
    bool inReadTransaction = false;
    QVERIFY(dm()->ZhunBeiDuQu(kept, sql, &inReadTransaction) && inReadTransaction);
    QVERIFY(kept.exec() && kept.next());
    QSqlQuery open(dm()->LianJie());
    open.setForwardOnly(true);
    QVERIFY(open.exec(sql) && open.next());
    // A list read from the buffers in parts, rows left; a buffered read whose
    // statement is kept prepared in the read transaction.
    const QString relations = QStringLiteral("SELECT RDB$RELATION_ID FROM RDB$RELATIONS ORDER BY 1");
    std::unique_ptr<TJinCouHangYuan> inParts = dm()->HuanChongYouBiao(relations, {});
    QVERIFY(inParts);
    QList<QVariant> partRows;
    QCOMPARE(inParts->QuHang(2, partRows), qsizetype(2));
    QVERIFY(inParts->HaiYou());
    qint64 relationCount = 0;
    const auto countRelations = [&] {
        relationCount = 0;
        return dm()->HuanChongDuQu(relations, QVariantList(), [&](const THuanChongHang&) { ++relationCount; });
    };
    QVERIFY(countRelations() && relationCount > 2);
    QVERIFY(dm()->KaiShiShiWu());

    cut(Kill);
    QVERIFY(dm()->ChaXunDuoHangJiLu(sql).isEmpty());
    QVERIFY(dm()->LianJieYiDuanKai());
    QVERIFY(dm()->ChongXinLianJie());
    // Still on the connection's driver, which was not deleted under them.
    QVERIFY(kept.driver() && kept.driver() == dm()->LianJie().driver());

    // What was held fails (an error, not a crash) and can be let go.
    QVERIFY(!kept.exec());
    QVERIFY(kept.lastError().isValid());
    QVERIFY(!open.next());
    open.clear();
    QCOMPARE(inParts->QuHang(-1, partRows), qsizetype(0));
    QVERIFY(inParts->CuoWu().isValid());
    QVERIFY(!inParts->HaiYou());
    inParts.reset();
    const qint64 relationsBefore = relationCount;
    QVERIFY(countRelations());
    QCOMPARE(relationCount, relationsBefore);
    list.clear();
    QCOMPARE(list.rowCount(), 0);
    // Read anew, on the new attachment.
    list.setQuery(sql, dm()->LianJie());
    QVERIFY2(!list.lastError().isValid(), qPrintable(list.lastError().text()));
    while (list.canFetchMore())
        list.fetchMore();
    QCOMPARE(list.rowCount(), rows);
    QSqlQuery again(dm()->LianJie());
    QVERIFY(dm()->ZhunBeiDuQu(again, sql) && again.exec() && again.next());
    // The transaction begun before the cut went with its attachment: a write
    // begins, with the wait limit, and commits.
    QVERIFY(dm()->ShiFouYiLianJie());
    QVERIFY(saveSupplier(903));
    QCOMPARE(suppliers(903), 1);
    QVERIFY(dm()->KaiShiShiWu());
    QVERIFY(DengDaiXianShi::youXianShi(dm()->LianJie()));
    QVERIFY(dm()->TiJiaoShiWu());

    // Another database on the same connection object.
    TestDatabase other;
    QString error;
    QVERIFY2(dm()->LianJieShuJuKu(false, other.path(), QString(), 0, QStringLiteral("sysdba"), QString(),
                                  TFireBirdDataModule::MoRenLianJieXuanXiang, &error),
             qPrintable(error));
    QVERIFY(kept.driver() && kept.driver() == dm()->LianJie().driver());
    QCOMPARE(dm()->LianJie().hostName(), QString());
    QCOMPARE(suppliers(903), 0);
    list.clear();
    QVERIFY(!kept.exec());
    dm()->GuanBiShuJuKu();

    // A module's end removes its connection.
    const QString name = QStringLiteral("lianjieduankai-own");
    auto* own = new TFireBirdDataModule(name, nullptr);
    QVERIFY(own->LianJieShuJuKu(false, other.path(), QString(), 0, QStringLiteral("sysdba"), QString(),
                                TFireBirdDataModule::MoRenLianJieXuanXiang));
    QVERIFY(QSqlDatabase::contains(name));
    delete own;
    QVERIFY(!QSqlDatabase::contains(name));
}

QTEST_MAIN(TestLianJieDuanKai)
#include "tst_lianjieduankai.moc"
