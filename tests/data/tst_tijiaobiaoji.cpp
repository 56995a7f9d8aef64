#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/ServerModuleDatabase.h"

#include "DengDaiQiXian.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TRuKuMingXi.h"
#include "XianShiDaKai.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace clinictest;

// A write whose commit the connection loses on the way, over a proxy that
// cuts the connection at the commit: the module finds out whether the write
// was stored and says which, never "not saved" unseen, and nothing is stored
// twice.
class TestTiJiaoBiaoJi : public QObject
{
    Q_OBJECT

public:
    enum Write { Deposit, GoodsIn };
    Q_ENUM(Write)
    // How the connection goes at the commit; ServerAway: the commit reaches
    // the server, its answer does not come back, and the server stays out of
    // reach (a power cut) until the test brings it back. HeldPastTheWatch:
    // held on the server, and the look-up's wait ended by the engine's own
    // lock timeout before the wait watch (a workstation too loaded to cancel
    // in time). ServerSilent: the answer lost, and the server's computer
    // gone while the workstation connects again (the connection taken, never
    // answered) until the test brings it back.
    // The connect limit while the server is silent.
    static constexpr int SilentLimitMs = 1000;
    enum How { AnswerLost, BeforeCommit, HeldOnTheServer, HeldPastTheWatch, ServerAway, ServerSilent };
    Q_ENUM(How)
    enum Outcome { Saved, NotSaved, Unknown };
    Q_ENUM(Outcome)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commitCut_data();
    void commitCut();
    void heldSaveIsFoundOutByItsMark_data();
    void heldSaveIsFoundOutByItsMark();
    void databaseWithoutMarksSaysUnknown_data();
    void databaseWithoutMarksSaysUnknown();
    void refusedMarkDoesNotStopTheWrite();
    void refusedMarkCostsOnlyItsOwnWrite();
    void marksDoNotPileUp();

private:
    bool write(Write what);
    // A statement of the write itself, sent before its commit: the proxy cuts
    // the commit after it, whatever the module sends in between.
    static QByteArray ownStatement(Write what);
    // What the server holds of the write: the account (balance in cents and
    // payments), or the goods-in document and the item's stock.
    QStringList held(Write what);
    // Write transactions of other connections open on the server.
    int writesOpenOnTheServer();
    // Connected again, the outcomes found out since the cut, in words.
    void foundOut(QString* words);

    std::unique_ptr<ServerModuleDatabase> m_db;
    CommitProxy* m_proxy = nullptr;
    TDengLuHuiHua m_login;
};

void TestTiJiaoBiaoJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestTiJiaoBiaoJi::init()
{
    m_db = std::make_unique<ServerModuleDatabase>(ServerModuleDatabase::ThroughProxy);
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_proxy = &m_db->proxy();
    QVERIFY(addPatient(501));
    QVERIFY(openAccount(501, QStringLiteral("50.00")));
    QVERIFY(addItem(20001, QStringLiteral("西药")));
    // The first write of a connection makes its row of marks in a commit of
    // its own, before the write under test.
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestTiJiaoBiaoJi::cleanup()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    TFireBirdDataModule::SheZhiLianJieXianShi(15000);
    DengDaiQiXian::sheZhiCeShiChiDaoMs(0);
    QStringList failures;
    if (m_db && m_db->isConnected()) {
        m_proxy->setSilent(false);
        m_proxy->setReachable(true);
        m_proxy->release();
        if (dm()->ShiFouYiLianJie() || dm()->ChongXinLianJie())
            failures = afterCase();
    }
    dm()->QuZouTiJiaoChaMing();
    // Notices of this case do not reach the next.
    QCoreApplication::processEvents();
    m_proxy = nullptr;
    m_db.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

bool TestTiJiaoBiaoJi::write(Write what)
{
    if (what == Deposit)
        return dm()->YuFuFeiJiaoNa(501, 1, 20.0, QStringLiteral("现金"), QString());
    TRuKuMingXi line;
    line.MINGXIJILUSN = 9201;
    line.MLSN = 20001;
    line.MC = QStringLiteral("阿莫西林");
    line.GG = QStringLiteral("0.25g*24");
    line.DW = QStringLiteral("盒");
    line.RUKUSHULIANG = line.SHENGYUSHULIANG = 30;
    line.DJ_JJ_before = line.JJ = 8.0;
    line.DJ_SJ_before = line.SJ = 12.5;
    line.CHANPINPIHAO = QStringLiteral("L240101");
    line.YOUXIAORIQI = QDate(2099, 1, 1);
    return dm()->BaoCunRuKuDan(true, m_login, 9100, 510100001, RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu,
                               QDateTime(QDate(2024, 5, 6), QTime(9, 30)), {&line}, {});
}

QByteArray TestTiJiaoBiaoJi::ownStatement(Write what)
{
    return what == Deposit ? QByteArrayLiteral("INSERT INTO G_AE22_A2") : QByteArrayLiteral("G_KC_R1(");
}

QStringList TestTiJiaoBiaoJi::held(Write what)
{
    // Read on a connection of its own, straight on the server.
    QStringList rows;
    {
        QSqlDatabase direct = m_db->server().connect(QStringLiteral("tijiaobiaoji-direct"), m_db->path());
        const QString sql = what == Deposit
                                ? QStringLiteral("SELECT XJ_K1 - XJ_K2, (SELECT COUNT(*) FROM G_AE22_A2 WHERE "
                                                 "BINGRENSN = 501) FROM G_AE22_A1 WHERE BINGRENSN = 501")
                                : QStringLiteral("SELECT (SELECT COUNT(*) FROM G_KC_R1 WHERE RUKUDANJUHAO = 9100), "
                                                 "(SELECT COUNT(*) FROM G_KC_R2 WHERE MLSN = 20001), KCSL FROM G_3MMX "
                                                 "WHERE MLSN = 20001");
        QSqlQuery q(direct);
        if (!q.exec(sql))
            rows << QStringLiteral("ERROR ") + q.lastError().text();
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString()
                        + (what == GoodsIn ? QLatin1Char('|') + q.value(2).toString() : QString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tijiaobiaoji-direct"));
    return rows;
}

int TestTiJiaoBiaoJi::writesOpenOnTheServer()
{
    int open = -1;
    {
        QSqlDatabase direct = m_db->server().connect(QStringLiteral("tijiaobiaoji-monitor"), m_db->path());
        QSqlQuery q(direct);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$STATE = 1 AND MON$READ_ONLY = 0 "
                                  "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
            && q.next())
            open = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tijiaobiaoji-monitor"));
    return open;
}

void TestTiJiaoBiaoJi::foundOut(QString* words)
{
    m_proxy->setSilent(false);
    m_proxy->setReachable(true);
    m_proxy->release();
    // The server ends the lost attachment's transaction once it sees the
    // connection closed (at once here, where the proxy closes its side); the
    // rest is room for a loaded machine.
    QTRY_VERIFY2_WITH_TIMEOUT(writesOpenOnTheServer() == 0, "the server still holds the lost write open", 10000);
    // Then a reconnect, or else the next write, finds it out.
    if (dm()->ShiFouYiLianJie())
        QVERIFY(dm()->XieRu(true, [] {}));
    else
        QVERIFY(dm()->ChongXinLianJie());
    *words = dm()->QuZouTiJiaoChaMing();
}

void TestTiJiaoBiaoJi::commitCut_data()
{
    QTest::addColumn<Write>("what");
    QTest::addColumn<How>("how");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("later");

    const QStringList deposited{QStringLiteral("70|2")};
    const QStringList notDeposited{QStringLiteral("50|1")};
    const QStringList received{QStringLiteral("1|1|30")};
    const QStringList notReceived{QStringLiteral("0|0|0")};
    QTest::newRow("deposit, answer lost") << Deposit << AnswerLost << Saved << deposited << QString();
    QTest::newRow("deposit, cut before the commit") << Deposit << BeforeCommit << NotSaved << notDeposited << QString();
    QTest::newRow("deposit, its transaction still open on the server")
        << Deposit << HeldOnTheServer << Unknown << notDeposited
        << QStringLiteral("连接断开时结果不明的预付费缴费 20.00 元(病人编号 501)没有保存,可以重新录入。");
    QTest::newRow("deposit, still open on the server, the engine's timeout first")
        << Deposit << HeldPastTheWatch << Unknown << notDeposited
        << QStringLiteral("连接断开时结果不明的预付费缴费 20.00 元(病人编号 501)没有保存,可以重新录入。");
    QTest::newRow("deposit, server away after the commit")
        << Deposit << ServerAway << Unknown << deposited
        << QStringLiteral("连接断开时结果不明的预付费缴费 20.00 元(病人编号 501)已经保存,不要重新录入。");
    QTest::newRow("deposit, server silent at the reconnect")
        << Deposit << ServerSilent << Unknown << deposited
        << QStringLiteral("连接断开时结果不明的预付费缴费 20.00 元(病人编号 501)已经保存,不要重新录入。");
    QTest::newRow("goods-in, answer lost") << GoodsIn << AnswerLost << Saved << received << QString();
    QTest::newRow("goods-in, cut before the commit") << GoodsIn << BeforeCommit << NotSaved << notReceived << QString();
    QTest::newRow("goods-in, server away after the commit")
        << GoodsIn << ServerAway << Unknown << received
        << QStringLiteral("连接断开时结果不明的入库单 9100已经保存,不要重新录入。");
}

void TestTiJiaoBiaoJi::commitCut()
{
    QFETCH(Write, what);
    QFETCH(How, how);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, stored);
    QFETCH(QString, later);

    // The check waits this long for a transaction still open on the server.
    TFireBirdDataModule::SheZhiDengDaiXianShi(1500);
    const CommitProxy::Cut cut = how == BeforeCommit ? CommitProxy::Cut::BeforeCommit
                                 : how == HeldOnTheServer || how == HeldPastTheWatch ? CommitProxy::Cut::HeldBeforeCommit
                                                                                     : CommitProxy::Cut::AnswerLost;
    if (how == ServerAway)
        m_proxy->setReachable(false);
    // The watch comes well after the engine's lock timeout (3 s here).
    if (how == HeldPastTheWatch)
        DengDaiQiXian::sheZhiCeShiChiDaoMs(30000);
    // The connect limit as short as the program takes it: the case is about
    // what a silent server makes of a reconnect, which waits it out twice.
    if (how == ServerSilent) {
        m_proxy->setSilent(true);
        TFireBirdDataModule::SheZhiLianJieXianShi(SilentLimitMs);
    }
    m_proxy->cutAtNextCommit(cut, ownStatement(what));
    QSignalSpy lost(dm(), &TFireBirdDataModule::LianJieDuanKai);
    // The write is done within its own waits (at most the connect limit
    // here, where the look-up cannot begin). Should it wait on, the silent
    // connections are ended after those and room for a loaded machine, so
    // that the case goes on to say so.
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    bool waitedOn = false;
    std::thread guard;
    if (how == ServerSilent) {
        guard = std::thread([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!returned.wait_for(lock, std::chrono::seconds(15), [&] { return done; })) {
                waitedOn = true;
                m_proxy->setSilent(false);
            }
        });
    }
    const bool ok = write(what);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    returned.notify_all();
    if (guard.joinable())
        guard.join();
    QVERIFY2(!waitedOn, "the reconnect inside the commit still waited for the silent server after 15 s");
    QVERIFY(m_proxy->cutDone());
    QVERIFY2(ok == (outcome == Saved), qPrintable(ok ? QStringLiteral("said to be saved")
                                                     : TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QTRY_COMPARE(lost.size(), 1);

    const QString lookUp = what == Deposit ? QStringLiteral("该人员预付费账户的缴费记录")
                                           : QStringLiteral("进货入库明细查询中的入库单 9100");
    switch (outcome) {
    case Saved:
        QVERIFY(dm()->ShiFouYiLianJie());
        QVERIFY(TFireBirdDataModule::ShangCiCuoWu().KongBai());
        break;
    case NotSaved:
        QVERIFY(dm()->ShiFouYiLianJie());
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::TiJiaoWeiBaoCunWenBen());
        QVERIFY(!TFireBirdDataModule::ShangCiJieGuoBuMing());
        break;
    case Unknown:
        QCOMPARE(dm()->ShiFouYiLianJie(), how != ServerAway && how != ServerSilent);
        if (how == ServerSilent) {
            // Connecting again while the server stays silent ends at the limit
            // (the connect left waiting first, then its own) and says why.
            QString why;
            QElapsedTimer waited;
            waited.start();
            QVERIFY(!dm()->ChongXinLianJie(&why));
            QCOMPARE(why, XianShiDaKai::chaoShiWenBen(SilentLimitMs));
            QVERIFY2(waited.elapsed() < SilentLimitMs + 5000, qPrintable(QString::number(waited.elapsed())));
            // The server heard again connects within the usual limit.
            TFireBirdDataModule::SheZhiLianJieXianShi(15000);
        }
        QVERIFY(TFireBirdDataModule::ShangCiJieGuoBuMing());
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::TiJiaoBuMingWenBen(lookUp));
        QVERIFY(TFireBirdDataModule::ShangCiShiBaiYuanYin().contains(lookUp));
        // The words the program gives when the connection went say so too.
        QVERIFY(dm()->DuanKaiTiShiWenBen() != TFireBirdDataModule::LianJieDuanKaiWenBen());
        break;
    }
    if (!later.isEmpty()) {
        QString words;
        foundOut(&words);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(words, later);
    }
    QCOMPARE(dm()->DuanKaiTiShiWenBen(), TFireBirdDataModule::LianJieDuanKaiWenBen());
    QCOMPARE(held(what), stored);
    // Nothing left to look up: further writes find nothing more to say.
    QVERIFY(dm()->XieRu(true, [] {}));
    QCOMPARE(dm()->QuZouTiJiaoChaMing(), QString());
    QCOMPARE(held(what), stored);
}

// A window holds a save of unknown outcome by its mark: after the server was
// killed right after the commit and came back, the window's own look tells it
// (and nobody else), or a reconnect finds it out and tells the window by the
// mark.
void TestTiJiaoBiaoJi::heldSaveIsFoundOutByItsMark_data()
{
    QTest::addColumn<bool>("windowAsks");
    QTest::newRow("the window asks at its next save") << true;
    QTest::newRow("a reconnect finds it out") << false;
}

void TestTiJiaoBiaoJi::heldSaveIsFoundOutByItsMark()
{
    QFETCH(bool, windowAsks);
    // What earlier cases found out is told from the event loop: out of the way first.
    QCoreApplication::processEvents();
    QSignalSpy told(dm(), &TFireBirdDataModule::TiJiaoJieGuoYiZhi);
    m_proxy->cutAtNextCommit(CommitProxy::Cut::AnswerLostServerAway, ownStatement(Deposit));
    QVERIFY(!write(Deposit));
    QVERIFY(m_proxy->cutDone());
    QVERIFY(TFireBirdDataModule::ShangCiJieGuoBuMing());
    const qint64 mark = TFireBirdDataModule::ShangCiCuoWu().BiaoJi();
    QVERIFY(mark != 0);
    // The server away: still not known, however often asked.
    QCOMPARE(dm()->ChaMingTiJiao(mark), TFireBirdDataModule::TiJiaoJieGuo::BuMing);
    QCOMPARE(dm()->ChaMingTiJiao(0), TFireBirdDataModule::TiJiaoJieGuo::BuMing);
    QString why;
    QVERIFY2(m_db->killServerAfterCommit(&why), qPrintable(why));
    m_proxy->setReachable(true);
    if (windowAsks) {
        QCOMPARE(dm()->ChaMingTiJiao(mark), TFireBirdDataModule::TiJiaoJieGuo::YiBaoCun);
        QVERIFY(dm()->ShiFouYiLianJie());
        QCOMPARE(dm()->QuZouTiJiaoChaMing(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 0);
    } else {
        QVERIFY(dm()->ChongXinLianJie());
        QCOMPARE(dm()->QuZouTiJiaoChaMing(),
                 QStringLiteral("连接断开时结果不明的预付费缴费 20.00 元(病人编号 501)已经保存,不要重新录入。"));
        // Queued for the event loop as the reconnect found it out.
        QVERIFY(told.wait(5000));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).value<qint64>(), mark);
        QCOMPARE(told.at(0).at(1).toBool(), true);
    }
    // Known from now on, without a further look.
    QCOMPARE(dm()->ChaMingTiJiao(mark), TFireBirdDataModule::TiJiaoJieGuo::YiBaoCun);
    QCOMPARE(held(Deposit), QStringList{QStringLiteral("70|2")});
}

// A database of an earlier build, without the table of marks or with one of
// another form: a lost answer cannot be looked up, so it is said to be
// unknown, never "not saved".
void TestTiJiaoBiaoJi::databaseWithoutMarksSaysUnknown_data()
{
    QTest::addColumn<QStringList>("ddl");
    const QString drop = QStringLiteral("DROP TABLE G_TIJIAOBIAOJI");
    QTest::newRow("no table") << QStringList{drop};
    QTest::newRow("a table keyed by each write's mark")
        << QStringList{drop, QStringLiteral("CREATE TABLE G_TIJIAOBIAOJI (BIAOJI BIGINT NOT NULL, SHIJIAN TIMESTAMP "
                                            "DEFAULT CURRENT_TIMESTAMP NOT NULL, CONSTRAINT PK_G_TIJIAOBIAOJI "
                                            "PRIMARY KEY (BIAOJI))")};
}

void TestTiJiaoBiaoJi::databaseWithoutMarksSaysUnknown()
{
    QFETCH(QStringList, ddl);
    dm()->GuanBiShuJuKu();
    {
        QSqlDatabase direct = m_db->server().connect(QStringLiteral("tijiaobiaoji-ddl"), m_db->path());
        QSqlQuery q(direct);
        for (const QString& sql : std::as_const(ddl))
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tijiaobiaoji-ddl"));
    QVERIFY(dm()->ChongXinLianJie());

    m_proxy->cutAtNextCommit(CommitProxy::Cut::AnswerLost, ownStatement(Deposit));
    QVERIFY(!write(Deposit));
    QVERIFY(m_proxy->cutDone());
    QVERIFY(TFireBirdDataModule::ShangCiJieGuoBuMing());
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(),
             TFireBirdDataModule::TiJiaoBuMingWenBen(QStringLiteral("该人员预付费账户的缴费记录")));
    QVERIFY(dm()->ChongXinLianJie());
    QCOMPARE(dm()->QuZouTiJiaoChaMing(), QString());
    // Stored indeed, once the server got round to the commit it was sent.
    QTRY_COMPARE(held(Deposit), QStringList{QStringLiteral("70|2")});
    // Writes go on, without marks.
    QVERIFY(write(GoodsIn));
}

// A mark the database refuses costs the write only its mark, not the save.
void TestTiJiaoBiaoJi::refusedMarkDoesNotStopTheWrite()
{
    QVERIFY(exec(QStringLiteral("CREATE EXCEPTION E_TIJIAOBIAOJI 'no marks here'")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER T_TIJIAOBIAOJI FOR G_TIJIAOBIAOJI BEFORE UPDATE AS BEGIN "
                                "EXCEPTION E_TIJIAOBIAOJI; END")));
    QVERIFY(dm()->ChongXinLianJie());
    const QString marked = QStringLiteral("SELECT LIANJIE, BIAOJI FROM G_TIJIAOBIAOJI WHERE BIAOJI <> 0 ORDER BY 1");
    const QStringList marks = rowsOf(marked);
    QVERIFY(write(Deposit));
    QVERIFY(write(GoodsIn));
    QCOMPARE(held(Deposit), QStringList{QStringLiteral("70|2")});
    QCOMPARE(held(GoodsIn), QStringList{QStringLiteral("1|1|30")});
    QCOMPARE(rowsOf(marked), marks);
}

// A mark refused once costs that write its mark, and no later write its own:
// the next one, cut at its commit, is looked up and found.
void TestTiJiaoBiaoJi::refusedMarkCostsOnlyItsOwnWrite()
{
    QVERIFY(exec(QStringLiteral("CREATE EXCEPTION E_TIJIAOBIAOJI 'no mark this time'")));
    QVERIFY(exec(QStringLiteral("CREATE SEQUENCE S_TIJIAOBIAOJI")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER T_TIJIAOBIAOJI FOR G_TIJIAOBIAOJI BEFORE UPDATE AS BEGIN "
                                "IF (GEN_ID(S_TIJIAOBIAOJI, 1) = 1) THEN EXCEPTION E_TIJIAOBIAOJI; END")));
    QVERIFY(dm()->ChongXinLianJie());
    QVERIFY(write(GoodsIn));
    // That was the mark refused.
    QCOMPARE(scalar(QStringLiteral("SELECT GEN_ID(S_TIJIAOBIAOJI, 0) FROM RDB$DATABASE")).toInt(), 1);
    m_proxy->cutAtNextCommit(CommitProxy::Cut::AnswerLost, ownStatement(Deposit));
    QVERIFY2(write(Deposit), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(m_proxy->cutDone());
    QCOMPARE(held(Deposit), QStringList{QStringLiteral("70|2")});
    QCOMPARE(held(GoodsIn), QStringList{QStringLiteral("1|1|30")});
}

// Every write marks its connection's one row in place: the marks do not pile
// up however many writes there are. Rows of connections that wrote nothing
// for a week are removed, whoever left them, a slice at a time and outside any
// save: the save that made this connection's row finds them all still there.
void TestTiJiaoBiaoJi::marksDoNotPileUp()
{
    QVERIFY(exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
                                "INSERT INTO G_TIJIAOBIAOJI (LIANJIE, BIAOJI, SHIJIAN) VALUES (:I, :I, "
                                "DATEADD(-8 DAY TO CURRENT_TIMESTAMP)); I = I + 1; END END")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_TIJIAOBIAOJI (LIANJIE, BIAOJI, SHIJIAN) VALUES (-1, 1, "
                                "DATEADD(-2 DAY TO CURRENT_TIMESTAMP))")));
    const QString old = QStringLiteral("SELECT COUNT(*) FROM G_TIJIAOBIAOJI WHERE SHIJIAN < DATEADD(-7 DAY TO "
                                       "CURRENT_TIMESTAMP)");
    QVERIFY(dm()->ChongXinLianJie());
    QVERIFY(dm()->YuFuFeiJiaoNa(501, 1, 1.0, QStringLiteral("现金"), QString()));
    QCOMPARE(scalar(old).toInt(), 1000);
    for (int i = 1; i < 30; ++i)
        QVERIFY(dm()->YuFuFeiJiaoNa(501, 1, 1.0, QStringLiteral("现金"), QString()));
    QCOMPARE(balanceCents(501), qint64(8000));
    // Ten slices of moments each; the rest is room for a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(old).toInt(), 0, 10000);
    // The connections of this case (the first, and this one), and the row of two days.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_TIJIAOBIAOJI")).toInt(), 3);
}

QTEST_MAIN(TestTiJiaoBiaoJi)
#include "tst_tijiaobiaoji.moc"
