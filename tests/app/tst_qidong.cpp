#include "support/TestDatabase.h"

#include "TIniCfgDataModule.h"

#include <QtTest>

// Starts the real program in a folder of its own, as an operator would.
class TestQiDong : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingDatabaseEndsWithMinusOne();
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void startsAgainAfterACrash();

private:
    void placeDatabase();
    void setScript(int value);
    QProcess* start();
    static int exitCodeOf(QProcess& p) { return qint8(p.exitCode()); }

    QTemporaryDir* m_dir = nullptr;
    QString m_program;
    QList<QProcess*> m_running;
};

// Removes a guard segment that a killed instance left behind.
static void clearStaleGuard()
{
    QSharedMemory stale(QStringLiteral("quelmorant_qt_dovrak"));
    if (stale.attach())
        stale.detach();
}

void TestQiDong::init()
{
    clearStaleGuard();
    m_dir = new QTemporaryDir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/qidong-XXXXXX"));
    m_program = m_dir->filePath(QStringLiteral("clinic"));
    QVERIFY(QFile::copy(QStringLiteral(CLINIC_PROGRAM), m_program));
    QVERIFY(QFile::link(QStringLiteral(CLINIC_QT_PLUGIN_DIR), m_dir->filePath(QStringLiteral("plugins4qt"))));
}

void TestQiDong::cleanup()
{
    for (QProcess* p : std::as_const(m_running)) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    m_running.clear();
    clearStaleGuard();
    delete m_dir;
}

void TestQiDong::placeDatabase()
{
    QVERIFY(QFile::copy(clinictest::TestDatabase::pristinePath(), m_dir->filePath(QStringLiteral("ZEL_QOVN_DATA.FDB"))));
    QFile::setPermissions(m_dir->filePath(QStringLiteral("ZEL_QOVN_DATA.FDB")), QFile::ReadOwner | QFile::WriteOwner);
}

void TestQiDong::setScript(int value)
{
    TIniCfgDataModule store;
    QVERIFY(store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
    store.XieZhengShu(39, value);
    store.GuanBi();
}

QProcess* TestQiDong::start()
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CLINIC_STARTUP_MESSAGES"), QStringLiteral("stderr"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_dir->path());
    p->start(m_program, {});
    m_running << p;
    return p;
}

// Waits until the program holds the single-instance guard (it then runs its loop).
static bool waitUntilRunning(QProcess* p)
{
    for (int i = 0; i < 200; ++i) {
        QSharedMemory probe(QStringLiteral("quelmorant_qt_dovrak"));
        if (probe.attach()) {
            probe.detach();
            QTest::qWait(500); // the connection step follows the guard
            return p->state() == QProcess::Running;
        }
        if (p->state() == QProcess::NotRunning)
            return false;
        QTest::qWait(50);
    }
    return false;
}

void TestQiDong::missingDatabaseEndsWithMinusOne()
{
    QProcess* p = start();
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(exitCodeOf(*p), -1);
    const QString err = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("Connect to Firebird error.\n")), qPrintable(err));
    // The settings store was opened (and closed) beside the program.
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
}

void TestQiDong::secondInstanceIsRefused_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("traditional (key 39 = 0)") << 0 << QStringLiteral("已經運行,不能重複啟動");
    QTest::newRow("simplified (key 39 = 1)") << 1 << QStringLiteral("已经运行,不能重复启动");
}

void TestQiDong::secondInstanceIsRefused()
{
    QFETCH(int, script);
    QFETCH(QString, message);
    placeDatabase();
    setScript(script);
    QProcess* first = start();
    QVERIFY(waitUntilRunning(first));

    QProcess* second = start();
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(exitCodeOf(*second), -1);
    const QString err = QString::fromUtf8(second->readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("  \n\n")), "title, two spaces and a blank line before the system's text");
    QCOMPARE(first->state(), QProcess::Running);
}

void TestQiDong::startsAgainAfterACrash()
{
    placeDatabase();
    QProcess* first = start();
    QVERIFY(waitUntilRunning(first));
    first->kill(); // no shut-down: the guard segment stays behind
    QVERIFY(first->waitForFinished());
    QProcess* again = start();
    QVERIFY(waitUntilRunning(again));
}

QTEST_MAIN(TestQiDong)
#include "tst_qidong.moc"
