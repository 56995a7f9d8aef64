#include "support/FirebirdServer.h"
#include "support/FitCheck.h"
#include "support/TestDatabase.h"

#include "Glo_MeiTiKu.h"
#include "QiDong.h"
#include "TDengLuHuiHua.h"
#include "TIniCfgDataModule.h"
#include "TMediaDataModule.h"
#include "TQiDongDengDai.h"
#include "TShuJuKeShiHua.h"
#include "TShuJuKuTingJi.h"

#include <QRandomGenerator>
#include <QApplication>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

// Starts the real program in a folder of its own, as an operator would.
class TestQiDong : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void missingDatabaseEndsWithMinusOne();
    void unreadableDatabaseSaysWhatToDo();
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void refusalEndsOnSignal();
    void startsAgainAfterACrash();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void databaseLeftShutComesBackOnline_data();
    void databaseLeftShutComesBackOnline();
    void connectsToTheRecordedServer_data();
    void connectsToTheRecordedServer();
    void voiceCameraAndChartsLoadOnFirstUse();
    void lockedDatabaseAtStart_data();
    void lockedDatabaseAtStart();
    void waitForItsOwnProcessEndsOnSignal_data();
    void waitForItsOwnProcessEndsOnSignal();
    void waitingWindowFitsEveryScreen();
    void everyStartEndsAtItsLoginDialog();

private:
    // The demo database beside the program (this case's, or at `path`).
    void placeDatabase();
    bool placeDatabase(const QString& path);
    void setScript(int value);
    // messagesOnScreen: start-up messages in boxes (as at a workstation), not on stderr;
    // key: an instance key of its own (this run's by default); folder: where
    // the program is started (this case's by default).
    QProcess* start(bool messagesOnScreen = false, const QProcessEnvironment& extra = {}, const QString& key = {},
                    const QString& folder = {});
    // The program placed in a folder: a link to the built one, the Qt plug-ins beside it.
    static bool placeProgram(const QString& folder);
    // Another running instance (its own folder, database and key), shared by
    // the cases that meet one: started by the first that needs it, started
    // again when it is no longer up, ended with the test.
    QProcess* runningInstance();
    static int exitCodeOf(QProcess& p) { return qint8(p.exitCode()); }
    // The database beside the program in a folder (this case's by default).
    QString databasePath(const QString& folder = {}) const
    {
        return (folder.isEmpty() ? m_dir->path() : folder) + QStringLiteral("/ZEL_QOVN_DATA.FDB");
    }
    // The program's settings store beside it, opened for one look.
    QVariant setting(quint32 key, bool binary = false);
    // The guard segment of this run's instance key.
    QString guardKey() const { return QStringLiteral("quelmorant_qt_dovrak-") + m_key; }
    // Whether the program has its database file open.
    bool hasDatabaseOpen(const QProcess* p, const QString& folder = {}) const;
    // Waits until the program is up: its database open and its start-up done,
    // or until it ended. The guard is never touched meanwhile: a look at it
    // while the program takes it could make the program refuse itself.
    bool waitUntilRunning(QProcess* p, const QString& folder = {});
    void clearStaleGuard();
    // Whether the process's main thread takes SIGTERM: the start-up holds the
    // end signals back from before the engine attaches until it is done.
    static bool takesTerm(qint64 pid);
    // The libraries mapped into a process, by file name.
    static QStringList libraries(qint64 pid);
    // The process that the preloaded library forked to hold the lock, by the
    // line it wrote ("lock holder N forked"); ended with the test case.
    QString lockHolder(const QString& err);
    // The start-up with a process it forked holding the database for holdMs.
    QProcessEnvironment heldByItsOwnProcess(int holdMs) const;

    QTemporaryDir* m_dir = nullptr;
    QString m_key;
    QList<QProcess*> m_running;
    std::unique_ptr<QTemporaryDir> m_sharedDir;
    QString m_sharedKey;
    QProcess* m_shared = nullptr;
    QList<qint64> m_holders;
};

// Removes a guard segment that a killed instance left behind.
void TestQiDong::clearStaleGuard()
{
    QSharedMemory stale(guardKey());
    if (stale.attach())
        stale.detach();
}

void TestQiDong::init()
{
    // Runs of this test side by side never meet: each has its own instance key.
    m_key = QStringLiteral("test-%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
    clearStaleGuard();
    m_dir = new QTemporaryDir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/qidong-XXXXXX"));
    QVERIFY(placeProgram(m_dir->path()));
}

bool TestQiDong::placeProgram(const QString& folder)
{
    // A hard link: the program finds its files beside the path it was
    // started by, and nothing is copied (or flushed) per case.
    const std::string program = QFile::encodeName(folder + QStringLiteral("/clinic")).toStdString();
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(QStringLiteral(CLINIC_PROGRAM)).toStdString(), program, error);
    QString why;
    if (error && !clinictest::copyWithoutFlush(QStringLiteral(CLINIC_PROGRAM), folder + QStringLiteral("/clinic"), &why)) {
        qWarning("cannot place the program in %s: %s", qPrintable(folder), qPrintable(why));
        return false;
    }
    return QFile::link(QStringLiteral(CLINIC_QT_PLUGIN_DIR), folder + QStringLiteral("/plugins4qt"));
}

QProcess* TestQiDong::runningInstance()
{
    if (m_shared && m_shared->state() == QProcess::Running && hasDatabaseOpen(m_shared, m_sharedDir->path()))
        return m_shared;
    if (m_shared) {
        m_shared->kill();
        m_shared->waitForFinished();
        delete m_shared;
        m_shared = nullptr;
    }
    if (!m_sharedDir) {
        m_sharedDir = std::make_unique<QTemporaryDir>(clinictest::TestDatabase::scratchDir() + QStringLiteral("/qidong-XXXXXX"));
        m_sharedKey = QStringLiteral("shared-%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
        if (!placeProgram(m_sharedDir->path()) || !placeDatabase(databasePath(m_sharedDir->path())))
            return nullptr;
    }
    // A guard a killed instance left behind.
    QSharedMemory stale(QStringLiteral("quelmorant_qt_dovrak-") + m_sharedKey);
    if (stale.attach())
        stale.detach();
    m_shared = start(false, {}, m_sharedKey, m_sharedDir->path());
    m_running.removeOne(m_shared);
    if (!waitUntilRunning(m_shared, m_sharedDir->path()))
        return nullptr;
    return m_shared;
}

void TestQiDong::cleanupTestCase()
{
    if (m_shared) {
        m_shared->kill();
        m_shared->waitForFinished();
        delete m_shared;
        m_shared = nullptr;
    }
    if (m_sharedDir) {
        QSharedMemory stale(QStringLiteral("quelmorant_qt_dovrak-") + m_sharedKey);
        if (stale.attach())
            stale.detach();
    }
    m_sharedDir.reset();
}

void TestQiDong::cleanup()
{
    for (QProcess* p : std::as_const(m_running)) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    m_running.clear();
    // A holder outlives the start that forked it (a start that gave up or was ended).
    for (const qint64 holder : std::as_const(m_holders)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(holder));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "clinic")
            ::kill(pid_t(holder), SIGKILL);
    }
    m_holders.clear();
    clearStaleGuard();
    delete m_dir;
}

QString TestQiDong::lockHolder(const QString& err)
{
    const QRegularExpressionMatch forked = QRegularExpression(QStringLiteral("lock holder (\\d+) forked")).match(err);
    if (!forked.hasMatch())
        return {};
    m_holders << forked.captured(1).toLongLong();
    return forked.captured(1);
}

QProcessEnvironment TestQiDong::heldByItsOwnProcess(int holdMs) const
{
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("CLINIC_STARTUP_PROBE"), QStringLiteral("1"));
    extra.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CLINIC_LOCK_HOLDER_PRELOAD));
    extra.insert(QStringLiteral("CLINIC_TEST_LOCK_HOLD_MS"), QString::number(holdMs));
    return extra;
}

void TestQiDong::placeDatabase()
{
    QVERIFY(placeDatabase(databasePath()));
}

bool TestQiDong::placeDatabase(const QString& path)
{
    QString why;
    if (!clinictest::copyWithoutFlush(clinictest::TestDatabase::pristinePath(), path, &why)) {
        qWarning("cannot copy the database to %s: %s", qPrintable(path), qPrintable(why));
        return false;
    }
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TestQiDong::setScript(int value)
{
    TIniCfgDataModule store;
    QVERIFY(store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
    store.XieZhengShu(39, value);
    store.GuanBi();
}

QProcess* TestQiDong::start(bool messagesOnScreen, const QProcessEnvironment& extra, const QString& key,
                            const QString& folder)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(extra);
    if (messagesOnScreen)
        env.remove(QStringLiteral("CLINIC_STARTUP_MESSAGES"));
    else
        env.insert(QStringLiteral("CLINIC_STARTUP_MESSAGES"), QStringLiteral("stderr"));
    p->setProcessEnvironment(env);
    const QString where = folder.isEmpty() ? m_dir->path() : folder;
    p->setWorkingDirectory(where);
    p->start(where + QStringLiteral("/clinic"), {QStringLiteral("--instance-key=") + (key.isEmpty() ? m_key : key)});
    m_running << p;
    return p;
}

QVariant TestQiDong::setting(quint32 key, bool binary)
{
    TIniCfgDataModule store;
    if (!store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))))
        return QVariant();
    const QVariant value = binary ? store.DuErJinZhi(key) : store.DuWenBen(key);
    store.GuanBi();
    return value;
}

bool TestQiDong::hasDatabaseOpen(const QProcess* p, const QString& folder) const
{
    const QString database = QFileInfo(databasePath(folder)).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(p->processId()));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == database)
            return true;
    }
    return false;
}

bool TestQiDong::takesTerm(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("SigBlk:"))
            return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) == 0;
    }
    return false;
}

bool TestQiDong::waitUntilRunning(QProcess* p, const QString& folder)
{
    // The database is opened only after the end signals are held back, so
    // both together mean the start-up is through.
    QTest::qWaitFor([&] { return p->state() == QProcess::NotRunning || (hasDatabaseOpen(p, folder) && takesTerm(p->processId())); },
                    120000);
    return p->state() == QProcess::Running && hasDatabaseOpen(p, folder) && takesTerm(p->processId());
}

QStringList TestQiDong::libraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1))).fileName();
        if (name.contains(QLatin1String(".so")) && !names.contains(name))
            names << name;
    }
    return names;
}

void TestQiDong::missingDatabaseEndsWithMinusOne()
{
    QProcess* p = start();
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(exitCodeOf(*p), -1);
    // Says where the file is expected and how to make the demo database, in the
    // interface's script: Traditional on a workstation without a choice (key 39).
    const QString err = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("找不到診所數據庫文件")), qPrintable(err));
    QVERIFY2(err.contains(QDir::toNativeSeparators(databasePath())), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("clinic-createdb")), qPrintable(err));
    // The settings store was opened (and closed) beside the program.
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
}

void TestQiDong::unreadableDatabaseSaysWhatToDo()
{
    QFile garbage(databasePath());
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(64 * 1024, 'x'));
    garbage.close();
    // The main window, built while the engine tried, was never shown: the
    // window state saved by an earlier run stays as it was.
    {
        TIniCfgDataModule store;
        QVERIFY(store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
        store.XieErJinZhi(35, QByteArray("earlier state"));
        store.GuanBi();
    }
    QProcess* p = start();
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(exitCodeOf(*p), -1);
    const QStringList lines = QString::fromUtf8(p->readAllStandardError()).split(QLatin1Char('\n'));
    const QString message = lines.filter(QStringLiteral("無法打開診所數據庫")).value(0);
    QVERIFY2(!message.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    // The box holds no English text of the engine (that goes to the log lines).
    const int start = lines.indexOf(message);
    const QString box = lines.mid(start, 4).join(QLatin1Char('\n'));
    QVERIFY2(box.contains(QDir::toNativeSeparators(databasePath())), qPrintable(box));
    QVERIFY2(!box.contains(QStringLiteral("Connect to Firebird")) && !box.contains(QStringLiteral("not a valid")),
             qPrintable(box));
    QCOMPARE(setting(35, true).toByteArray(), QByteArray("earlier state"));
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
    // A second copy of the program, its script chosen beside it, started
    // while another instance of the same key runs.
    setScript(script);
    QProcess* first = runningInstance();
    QVERIFY(first);

    QProcess* second = start(false, {}, m_sharedKey);
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(exitCodeOf(*second), -1);
    const QString err = QString::fromUtf8(second->readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("  \n\n")), "title, two spaces and a blank line before the system's text");
    // The system's text is told in the interface language, not as Qt's English.
    const QString reason = err.mid(err.indexOf(QStringLiteral("  \n\n")) + 4).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(reason.contains(QStringLiteral("共享")), qPrintable(reason));
    QVERIFY2(!reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(reason));
    QCOMPARE(first->state(), QProcess::Running);
}

void TestQiDong::refusalEndsOnSignal()
{
    QProcess* first = runningInstance();
    QVERIFY(first);
    // The refusal in its box, waiting for the operator.
    QProcess* second = start(true, {}, m_sharedKey);
    // Until the program is executed, the forked child shows this test's own handlers.
    QVERIFY(second->waitForStarted(60000));
    const QString status = QStringLiteral("/proc/%1/status").arg(second->processId());
    auto catchesTerm = [&status] {
        QFile file(status);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(), 60000);
    QCOMPARE(::kill(pid_t(second->processId()), SIGTERM), 0);
    QVERIFY2(second->waitForFinished(60000), "a signal ends the refused start");
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestQiDong::startsAgainAfterACrash()
{
    placeDatabase();
    QProcess* first = start();
    QVERIFY(waitUntilRunning(first));
    first->kill(); // no shut-down: the guard segment stays behind
    QVERIFY(first->waitForFinished(60000));
    QProcess* again = start();
    QVERIFY(waitUntilRunning(again));
}

void TestQiDong::endsCleanlyOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestQiDong::endsCleanlyOnSignal()
{
    QFETCH(int, signal);
    placeDatabase();
    QProcess* p = start();
    // Up and working: the database file is open in the program.
    QVERIFY(waitUntilRunning(p));
    // Voice, camera, charts, the chat assistant and the network probes wait
    // until a window first uses them.
    const QStringList loaded = libraries(p->processId());
    QVERIFY(loaded.filter(QStringLiteral("libQt6Widgets")).size() == 1);
    for (const QString& later :
         {QStringLiteral("libclinicmedia"), QStringLiteral("libQt6Multimedia"), QStringLiteral("libQt6TextToSpeech"),
          QStringLiteral("libQt6Charts"), QStringLiteral("libclinicai.so"), QStringLiteral("libclinicnet"),
          QStringLiteral("libQt6Network"), QStringLiteral("libqt6keychain")})
        QVERIFY2(loaded.filter(later).isEmpty(), qPrintable(later));
    QVERIFY(!setting(35, true).isValid());
    QCOMPARE(::kill(pid_t(p->processId()), signal), 0);
    QVERIFY2(p->waitForFinished(60000), "the program ends");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    // It shut down as the closed main window does: its state was saved, the
    // guard released and the database detached, so it starts again at once.
    QVERIFY(setting(35, true).isValid());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("after-signal"));
        db.setDatabaseName(databasePath());
        db.setUserName(QStringLiteral("sysdba"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("after-signal"));
    QProcess* again = start();
    QVERIFY(waitUntilRunning(again));
}

void TestQiDong::databaseLeftShutComesBackOnline_data()
{
    QTest::addColumn<bool>("recorded"); // this workstation shut it
    QTest::newRow("shut by this workstation's backup") << true;
    QTest::newRow("shut by somebody else") << false;
}

void TestQiDong::databaseLeftShutComesBackOnline()
{
    QFETCH(bool, recorded);
    placeDatabase();
    const TShuJuKuDiZhi address{QString(), 0, databasePath(), QStringLiteral("sysdba"), QString()};
    // As a crash in the middle of a backup copy leaves it.
    if (recorded) {
        TIniCfgDataModule store;
        QVERIFY(store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
        store.XieWenBen(Glo_SheZhi_TingJiShuJuKu, QStringLiteral("\n0\n") + databasePath());
        store.GuanBi();
    }
    QString reason;
    QVERIFY2(TingJiShuJuKu(address, &reason), qPrintable(reason));

    QProcess* p = start();
    if (recorded) {
        // Brought online, the record cleared, and the program up on it.
        QVERIFY2(waitUntilRunning(p), p->readAllStandardError().constData());
        QCOMPARE(setting(Glo_SheZhi_TingJiShuJuKu).toString(), QString());
        p->terminate();
        QVERIFY(p->waitForFinished(60000));
    } else {
        // Not ours to undo: the operator is told, the database stays as it is.
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(exitCodeOf(*p), -1);
        QVERIFY(QString::fromUtf8(p->readAllStandardError()).contains(QStringLiteral("無法打開診所數據庫")));
        QVERIFY(KaiJiShuJuKu(address, &reason));
    }
}

void TestQiDong::connectsToTheRecordedServer_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::newRow("server entries recorded") << true;
    QTest::newRow("wrong password recorded") << false;
}

// A workstation without a database of its own, pointed at the clinic's
// database server by the connection dialog's entries, works on the server.
void TestQiDong::connectsToTheRecordedServer()
{
    QFETCH(bool, rightPassword);
    clinictest::FirebirdServer server;
    QVERIFY2(server.isValid(), qPrintable(server.error()));
    QVERIFY2(server.start(), qPrintable(server.error()));
    clinictest::TestDatabase database;
    QVERIFY(database.isValid());
    {
        // What the dialog's save writes (keys 200, 201, 203, 204, 205).
        TIniCfgDataModule store;
        QVERIFY(store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
        store.XieWenBen(200, clinictest::FirebirdServer::host());
        store.XieWenBen(201, QString::number(server.port()));
        store.XieWenBen(203, database.path());
        store.XieWenBen(204, clinictest::FirebirdServer::user());
        store.XieWenBen(205, rightPassword ? server.password() : server.password() + QStringLiteral("x"));
        store.GuanBi();
    }
    QProcess* p = start();
    if (!rightPassword) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(exitCodeOf(*p), -1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("無法連接到數據庫服務器上的診所數據庫")), qPrintable(err));
        QVERIFY2(err.contains(database.path()) && err.contains(QString::number(server.port())), qPrintable(err));
        QVERIFY2(!err.contains(server.password()), "the password is never shown");
        return;
    }
    // The program is attached to the database through the server.
    const QString name = QStringLiteral("qidong-server-check");
    auto programAttached = [&] {
        QSqlDatabase check = QSqlDatabase::database(name, false);
        QSqlQuery q(check);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                     "CURRENT_CONNECTION AND MON$REMOTE_PID = %1")
                          .arg(p->processId()))
               && q.next() && q.value(0).toInt() == 1;
    };
    server.connect(name, database.path());
    QTRY_VERIFY_WITH_TIMEOUT(programAttached() || p->state() == QProcess::NotRunning, 120000);
    QVERIFY2(programAttached(), p->readAllStandardError().constData());
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
    QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(p->exitCode(), 0);
}

// This test program does not link the voice, camera and charts library: the
// first use loads it from where it was built.
void TestQiDong::voiceCameraAndChartsLoadOnFirstUse()
{
    const qint64 self = QCoreApplication::applicationPid();
    QVERIFY(libraries(self).filter(QStringLiteral("libclinicmedia")).isEmpty());
    QVERIFY(libraries(self).filter(QStringLiteral("libQt6Charts")).isEmpty());

    TDengLuHuiHua login;
    TShuJuKeShiHua::XianShiShuJuKeShiHua(&login, QStringLiteral("柱状图"), QStringLiteral("标题"),
                                         {{0, 3, QStringLiteral("一月")}, {1, 5, QStringLiteral("二月")}}, nullptr,
                                         nullptr);
    QWidget* chart = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("TShuJuKeShiHua") && w->isVisible())
            chart = w;
    }
    QVERIFY2(chart, qPrintable(Glo_MeiTiKuCuoWu()));
    QVERIFY(!libraries(self).filter(QStringLiteral("libclinicmedia")).isEmpty());
    QVERIFY(!libraries(self).filter(QStringLiteral("libQt6Charts")).isEmpty());
    delete chart;

    TMediaDataModule* voice = TMediaDataModule::ShiLi();
    QVERIFY(voice);
    QCOMPARE(Glo_YuYin_ShiLi, voice);
    QVERIFY(voice->PianDuanJiuXu());
    delete voice;
    QVERIFY(!Glo_YuYin_ShiLi);
}

void TestQiDong::lockedDatabaseAtStart_data()
{
    QTest::addColumn<int>("holdMs"); // how long a process the program forks holds it; 0: another program holds it
    QTest::addColumn<int>("giveUpMs"); // the start's give-up on its own process; 0: its minute
    // Seconds the forked process keeps holding the file once its image is no
    // longer the program's: an ending process lets go of its files only after
    // its image, which a loaded machine stretches (here: it executes another).
    QTest::addColumn<int>("keepS");
    QTest::newRow("held for 5 s by a process the program forked") << 5000 << 0 << 0;
    QTest::newRow("held by another running program") << 0 << 0 << 0;
    QTest::newRow("held past the give-up by a process the program forked") << 120000 << 3000 << 0;
    QTest::newRow("held by a process the program forked, its image gone first") << 2000 << 0 << 3;
}

// The engine finds the database file locked at start-up. A process that the
// program forked while the engine attached holds the engine's first open
// file, and its lock, only until it has executed or ended: the start waits
// for it, says so on screen once that takes longer than a moment, and reaches
// its login dialog. The lock of another running program stays: that start is
// refused at once, and the words name other programs and offer the server
// set-up. A process of its own that never lets go is given up on, and the
// words name it, with neither.
void TestQiDong::lockedDatabaseAtStart()
{
    QFETCH(int, holdMs);
    QFETCH(int, giveUpMs);
    QFETCH(int, keepS);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("CLINIC_STARTUP_PROBE"), QStringLiteral("1"));
    QString folder, key = m_key;
    if (holdMs > 0) {
        placeDatabase();
        extra = heldByItsOwnProcess(holdMs);
        if (keepS > 0)
            extra.insert(QStringLiteral("CLINIC_TEST_LOCK_KEEP_S"), QString::number(keepS));
    } else {
        // The same program, running as another instance, with the file open:
        // started again beside it.
        QVERIFY(runningInstance());
        folder = m_sharedDir->path();
        key = m_sharedKey;
    }
    if (giveUpMs > 0)
        extra.insert(QStringLiteral("CLINIC_TEST_CHILD_WAIT_MS"), QString::number(giveUpMs));
    QProcess* p = start(false, extra, key + QStringLiteral("-second"), folder);
    // The program's own wait (none for another program's lock, the hold or
    // the give-up for its own process) with room for a loaded machine; a
    // start that waited for a lock that stays would take its minute.
    const bool ended = p->waitForFinished(30000);
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    const QString err = QString::fromUtf8(p->readAllStandardError());
    const QString holder = lockHolder(err);
    QVERIFY2(ended, qPrintable(QStringLiteral("not ended 30 s after it started (waiting for the lock?)\n") + out + err));
    if (holdMs > 0)
        QVERIFY2(!holder.isEmpty(), qPrintable(QStringLiteral("no process held the database\n") + err));
    if (holdMs > 0 && giveUpMs == 0) {
        const QString waiting = out.section(QStringLiteral("waiting window shown: "), 1, 1).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(waiting.contains(QStringLiteral("正在等待打開診所數據庫")) && waiting.contains(QStringLiteral("進程號 ") + holder),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("login dialog shown")), qPrintable(err));
        QCOMPARE(exitCodeOf(*p), 0);
        return;
    }
    QVERIFY2(!out.contains(QStringLiteral("login dialog shown")), qPrintable(out));
    QCOMPARE(exitCodeOf(*p), -1);
    QVERIFY2(err.contains(QStringLiteral("無法打開診所數據庫")), qPrintable(err));
    const QString otherPrograms = QStringLiteral("被其他程序(例如數據庫服務器或另一個已運行的本程序)佔用");
    const QString offer = QStringLiteral("是否現在設置?");
    if (holdMs == 0) {
        QVERIFY2(!out.contains(QStringLiteral("waiting window shown")), qPrintable(out));
        QVERIFY2(err.contains(otherPrograms) && err.contains(offer), qPrintable(err));
    } else {
        QVERIFY2(err.contains(QStringLiteral("數據庫文件被本程序啟動時派生出的子進程(進程號 %1").arg(holder)), qPrintable(err));
        QVERIFY2(!err.contains(otherPrograms) && !err.contains(offer), qPrintable(err));
    }
}

namespace {

// A private X display (Xvfb picks a free one and writes its number), ended
// with the test: the program on Qt's xcb platform, as on a clinic's screen.
class XDisplay
{
public:
    XDisplay()
    {
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        QByteArray out;
        while (!out.contains('\n') && m_server.waitForReadyRead(60000))
            out += m_server.readAllStandardOutput();
        if (out.contains('\n'))
            m_name = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    }
    ~XDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
    }
    // Empty when Xvfb did not start.
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace

void TestQiDong::waitForItsOwnProcessEndsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("onXDisplay");
    QTest::newRow("SIGTERM, offscreen") << int(SIGTERM) << false;
    QTest::newRow("SIGINT, on an X display") << int(SIGINT) << true;
}

// A process the program forked holds the database for two minutes. Within a
// moment of the wait a window of the program says that it is starting and
// why (on an X display: a top-level window of the process, as an operator
// sees it); SIGTERM (a logout) or SIGINT then ends the start at once, as it
// ends the program at any other time.
void TestQiDong::waitForItsOwnProcessEndsOnSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, onXDisplay);
    std::optional<XDisplay> display;
    placeDatabase();
    QProcessEnvironment extra = heldByItsOwnProcess(120000);
    if (onXDisplay) {
        display.emplace();
        QVERIFY2(!display->name().isEmpty(), "Xvfb did not start (run scripts/setup.sh)");
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        extra.insert(QStringLiteral("DISPLAY"), display->name());
    }
    QProcess* p = start(false, extra);
    QByteArray out;
    const QByteArray shown("waiting window shown: ");
    // Shown a moment into the wait, which follows the start: far less than this.
    while (!out.contains(shown) && (p->waitForReadyRead(30000) || p->bytesAvailable() > 0))
        out += p->readAllStandardOutput();
    const QString err = QString::fromUtf8(p->readAllStandardError());
    const QString holder = lockHolder(err);
    QVERIFY2(!holder.isEmpty(), qPrintable(QStringLiteral("no process held the database\n") + err));
    const QString waiting = QString::fromUtf8(out.mid(out.indexOf(shown) + shown.size())).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(out.contains(shown) && waiting.contains(QStringLiteral("進程號 ") + holder),
             qPrintable(QString::fromUtf8(out) + err));
    if (onXDisplay) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display->name());
        auto xdotool = [&env](const QStringList& arguments) {
            QProcess x;
            x.setProcessEnvironment(env);
            x.start(QStringLiteral("xdotool"), arguments);
            x.waitForFinished(60000);
            return QString::fromUtf8(x.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        // Shown by the program, mapped by the X server a moment later.
        QStringList windows;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(windows = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(p->processId())}))
                 .isEmpty(),
            60000);
        const QStringList title = xdotool({QStringLiteral("getwindowname"), windows.first()});
        // Its one window on the screen, titled with the program's name, which its words begin with.
        QVERIFY2(windows.size() == 1 && title.size() == 1 && waiting.startsWith(title.first() + QStringLiteral("正在啟動")),
                 qPrintable(windows.join(QLatin1Char(' ')) + QStringLiteral(": ") + title.join(QLatin1Char('|'))
                            + QStringLiteral(" / ") + waiting));
    }
    QCOMPARE(::kill(pid_t(p->processId()), signal), 0);
    // Ending takes the program's shut-down, nothing of the two minutes.
    QVERIFY2(p->waitForFinished(15000), "still starting 15 s after the signal: the wait holds it back");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
}

void TestQiDong::waitingWindowFitsEveryScreen()
{
    CLINIC_FIT_CHECK("TQiDongDengDai", [] {
        auto* window = new TQiDongDengDai;
        window->SheZhiYuanYin({4194304, QStringLiteral("QDBusConnection"), 59000});
        return window;
    });
}

// Started several times, several at once, and asked to quit as soon as its
// login dialog is shown (by the start-up probe, and half of the starts also
// by SIGTERM at that moment), every start shows its dialog and ends. The
// database has forced writes on, as a clinic's has, and the display is a real
// X server without a session bus, as at a workstation where nobody started
// one: Qt then forks a bus launcher on a thread, which the program has it do
// before the engine opens the file, so no start waits for it (had it forked
// while the engine attached, a few starts in a hundred would: such a lock is
// held for certain in lockedDatabaseAtStart; here it would be met by chance,
// so a few rounds do: on a busy machine each takes about 20 s).
void TestQiDong::everyStartEndsAtItsLoginDialog()
{
    XDisplay display;
    QVERIFY2(!display.name().isEmpty(), "Xvfb did not start (run scripts/setup.sh)");
    const int atOnce = 4;
    const int rounds = 3;
    const QByteArray shownLine("login dialog shown");

    // One folder per place: program, database and single-instance key of its own.
    struct Place
    {
        QString program;
        QString key;
    };
    QList<Place> places;
    for (int i = 0; i < atOnce; ++i) {
        const QString folder = m_dir->filePath(QStringLiteral("place%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        Place place{folder + QStringLiteral("/clinic"), QStringLiteral("--instance-key=%1-%2").arg(m_key).arg(i)};
        QVERIFY(placeProgram(folder));
        QVERIFY(placeDatabase(databasePath(folder)));
        places << place;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("CLINIC_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("CLINIC_STARTUP_MESSAGES"), QStringLiteral("stderr"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    QStringList faults;
    for (int round = 0; round < rounds; ++round) {
        QList<QProcess*> starts;
        for (const Place& place : std::as_const(places)) {
            auto* p = new QProcess;
            m_running << p;
            p->setProcessEnvironment(env);
            p->start(place.program, {place.key});
            starts << p;
        }
        for (int i = 0; i < starts.size(); ++i) {
            QProcess* p = starts.at(i);
            const QString which = QStringLiteral("round %1, place %2: ").arg(round).arg(i);
            QByteArray out;
            QElapsedTimer waited;
            waited.start();
            while (!out.contains(shownLine) && waited.elapsed() < 60000
                   && (p->waitForReadyRead(1000) || p->state() == QProcess::Running))
                out += p->readAllStandardOutput();
            out += p->readAllStandardOutput();
            if (!out.contains(shownLine)) {
                p->waitForFinished(30000);
                faults << which + QStringLiteral("no login dialog (exit code %1): ").arg(exitCodeOf(*p))
                              + QString::fromUtf8(p->readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 1);
                continue;
            }
            if (i % 2 == 1 && p->state() == QProcess::Running)
                ::kill(pid_t(p->processId()), SIGTERM);
            QElapsedTimer ending;
            ending.start();
            if (!p->waitForFinished(30000)) {
                faults << which + QStringLiteral("still running 30 s after being asked to quit");
                continue;
            }
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
                faults << which + QStringLiteral("ended with %1 after %2 ms").arg(exitCodeOf(*p)).arg(ending.elapsed());
            const QString err = QString::fromUtf8(p->readAllStandardError());
            if (err.contains(QStringLiteral("forked from this program")))
                faults << which + QStringLiteral("waited for a process it forked: ") + err.trimmed();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestQiDong)
#include "tst_qidong.moc"
