#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include "TIniCfgDataModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A workstation pointed at the clinic's database server as the README's
// "Several workstations" tells it: the built program and scripts/start.sh
// (what scripts/run.sh runs once it has built) as processes in a folder of
// their own, on a desktop of the test's own (tests/support/desktop-run.sh:
// Xvfb and a window manager), the dialogs answered through the X server with
// xdotool as an operator's keyboard would. The server is a private one on
// 127.0.0.1 whose operator is renamed, so its list tells its database apart
// from a demo database made on the workstation.
class TestFuWuQiSheZhi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setUpFromTheStartQuestion();
    void setUpWithTheServerSettingsOption_data();
    void setUpWithTheServerSettingsOption();
    void startScriptMakesTheDemoDatabaseOnAFreshWorkstation();

private:
    struct Ended
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // The program started by hand in the workstation's folder.
    QProcess* startProgram(const QStringList& arguments = {});
    // scripts/start.sh on the workstation; with the start-up probe the
    // program ends once its login dialog is shown.
    QProcess* startScript(const QStringList& arguments, bool probe);
    Ended runStartScript() { return waitForEnd(startScript({}, true)); }
    Ended waitForEnd(QProcess* p);
    struct Window
    {
        QString id;
        QString title;
    };
    // The program's next shown window (one not among `known`) once it is
    // there; none when the program ended first or nothing came.
    Window nextWindow(QProcess* p, const QStringList& known = {});
    // After "存盘退出": the program's end, or the box it showed instead.
    Ended endAfterSave(QProcess* p, const Window& dialog);
    // Types the test server's entries into the connection dialog and presses
    // "存盘退出": the program ends with 0 and the entries are stored; started
    // again by the script, it lists the server's operator.
    void saveThenStartOnTheServer(QProcess* p, const Window& dialog);
    QString databaseHere() const { return m_dir->filePath(QStringLiteral("ZEL_QOVN_DATA.FDB")); }

    std::unique_ptr<clinictest::FirebirdServer> m_server;
    std::unique_ptr<clinictest::TestDatabase> m_database;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_key;
    QList<QProcess*> m_running;
};

namespace {

// Window titles of a workstation that has not chosen its script (Traditional).
const QString QuestionTitle = QStringLiteral("提示");
const QString DialogTitle = QStringLiteral("配置到服務器主機的連接");
const QString ServerOperator = QStringLiteral("服务器上的管理员");

// xdotool on the test's desktop: its output, trimmed; a failure fails the calling test.
QString xdo(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        qWarning("xdotool %s did not finish", qPrintable(arguments.join(QLatin1Char(' '))));
        return {};
    }
    if (p.exitCode() != 0)
        qWarning("xdotool %s: %s", qPrintable(arguments.join(QLatin1Char(' '))), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void typeText(const QString& text)
{
    // Whatever the field holds goes: the typed text replaces it.
    xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void pressKey(const QString& key)
{
    xdo({QStringLiteral("key"), key});
}

} // namespace

void TestFuWuQiSheZhi::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on a desktop of its own (tests/support/desktop-run.sh)");
    m_server = std::make_unique<clinictest::FirebirdServer>();
    QVERIFY2(m_server->isValid(), qPrintable(m_server->error()));
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    m_database = std::make_unique<clinictest::TestDatabase>();
    QVERIFY(m_database->isValid());
    {
        QSqlDatabase db = m_server->connect(QStringLiteral("server-setup"), m_database->path());
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("UPDATE G_AE01_A1 SET USERNAME = '%1' WHERE USERSN = 1").arg(ServerOperator)),
                 qPrintable(q.lastError().text()));
        QCOMPARE(q.numRowsAffected(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("server-setup"));
}

void TestFuWuQiSheZhi::init()
{
    m_key = QStringLiteral("setup-%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate());
    m_dir = std::make_unique<QTemporaryDir>(clinictest::TestDatabase::scratchDir() + QStringLiteral("/fuwuqi-XXXXXX"));
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(CLINIC_PROGRAM), m_dir->filePath(QStringLiteral("clinic"))));
    QVERIFY(QFile::copy(QStringLiteral(CLINIC_CREATEDB), m_dir->filePath(QStringLiteral("clinic-createdb"))));
    QVERIFY(QFile::link(QStringLiteral(CLINIC_QT_PLUGIN_DIR), m_dir->filePath(QStringLiteral("plugins4qt"))));
}

void TestFuWuQiSheZhi::cleanup()
{
    for (QProcess* p : std::as_const(m_running)) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    m_running.clear();
    m_dir.reset();
}

QProcess* TestFuWuQiSheZhi::startProgram(const QStringList& arguments)
{
    auto* p = new QProcess;
    m_running << p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("CLINIC_STARTUP_MESSAGES"));
    env.remove(QStringLiteral("CLINIC_STARTUP_PROBE"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_dir->path());
    p->start(m_dir->filePath(QStringLiteral("clinic")), QStringList{QStringLiteral("--instance-key=") + m_key} + arguments);
    return p;
}

TestFuWuQiSheZhi::Ended TestFuWuQiSheZhi::waitForEnd(QProcess* p)
{
    Ended ended;
    // Already ended counts: waitForFinished says false then.
    if (p->state() != QProcess::NotRunning && !p->waitForFinished(120000)) {
        ended.err = QStringLiteral("still running after two minutes");
        return ended;
    }
    ended.exitCode = p->exitStatus() == QProcess::NormalExit ? qint8(p->exitCode()) : -1000;
    ended.out = QString::fromUtf8(p->readAllStandardOutput());
    ended.err = QString::fromUtf8(p->readAllStandardError());
    return ended;
}

QProcess* TestFuWuQiSheZhi::startScript(const QStringList& arguments, bool probe)
{
    auto* p = new QProcess;
    m_running << p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CLINIC_BIN"), m_dir->path());
    if (probe) {
        env.insert(QStringLiteral("CLINIC_STARTUP_PROBE"), QStringLiteral("1"));
        env.insert(QStringLiteral("CLINIC_STARTUP_MESSAGES"), QStringLiteral("stderr"));
    } else {
        env.remove(QStringLiteral("CLINIC_STARTUP_PROBE"));
        env.remove(QStringLiteral("CLINIC_STARTUP_MESSAGES"));
    }
    p->setProcessEnvironment(env);
    p->start(QStringLiteral("bash"), QStringList{QStringLiteral(CLINIC_SOURCE_DIR "/scripts/start.sh"),
                                                 QStringLiteral("--instance-key=") + m_key}
                                         + arguments);
    return p;
}

TestFuWuQiSheZhi::Window TestFuWuQiSheZhi::nextWindow(QProcess* p, const QStringList& known)
{
    if (!p->waitForStarted(60000))
        return {};
    QElapsedTimer waited;
    waited.start();
    while (p->state() == QProcess::Running && waited.elapsed() < 120000) {
        const QString ids = xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(p->processId())});
        for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!known.contains(id))
                return {id, xdo({QStringLiteral("getwindowname"), id})};
        }
        QTest::qWait(100);
    }
    return {};
}

TestFuWuQiSheZhi::Ended TestFuWuQiSheZhi::endAfterSave(QProcess* p, const Window& dialog)
{
    const Window box = nextWindow(p, {dialog.id});
    if (!box.id.isEmpty()) {
        Ended shown;
        shown.err = QStringLiteral("\"%1\" came up instead of the end").arg(box.title);
        return shown;
    }
    return waitForEnd(p);
}

void TestFuWuQiSheZhi::saveThenStartOnTheServer(QProcess* p, const Window& dialog)
{
    xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog.id});
    // The tab order of the form: host, "自动找主机", port, user, password,
    // file, "选择数据文件", "测试连接主机", "存盘退出".
    typeText(clinictest::FirebirdServer::host());
    pressKey(QStringLiteral("Tab"));
    pressKey(QStringLiteral("Tab"));
    typeText(QString::number(m_server->port()));
    pressKey(QStringLiteral("Tab"));
    typeText(clinictest::FirebirdServer::user());
    pressKey(QStringLiteral("Tab"));
    typeText(m_server->password());
    pressKey(QStringLiteral("Tab"));
    typeText(m_database->path());
    for (int i = 0; i < 3; ++i)
        pressKey(QStringLiteral("Tab"));
    pressKey(QStringLiteral("space"));

    const Ended saved = endAfterSave(p, dialog);
    QVERIFY2(saved.exitCode == 0, qPrintable(QStringLiteral("exit code %1: %2").arg(saved.exitCode).arg(saved.err)));
    {
        TIniCfgDataModule store;
        QVERIFY(store.DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
        QCOMPARE(store.DuWenBen(200).toString(), clinictest::FirebirdServer::host());
        QCOMPARE(store.DuWenBen(201).toString(), QString::number(m_server->port()));
        QCOMPARE(store.DuWenBen(203).toString(), m_database->path());
        QCOMPARE(store.DuWenBen(204).toString(), clinictest::FirebirdServer::user());
        QCOMPARE(store.DuWenBen(205).toString(), m_server->password());
    }

    const Ended again = runStartScript();
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    QVERIFY2(again.out.contains(QStringLiteral("operators listed: (1)") + ServerOperator + QLatin1Char('\n')),
             qPrintable(again.out + again.err));
    QVERIFY(again.out.contains(QStringLiteral("login dialog shown")));
}

// A workstation without a database of its own: "是" to the start's question,
// the dialog filled and saved; started again as the README says, it reaches
// the login dialog on the server's database and creates no database here.
void TestFuWuQiSheZhi::setUpFromTheStartQuestion()
{
    QProcess* p = startProgram();
    const Window question = nextWindow(p);
    QVERIFY2(question.title == QuestionTitle,
             qPrintable(QStringLiteral("shown: ") + question.title + QString::fromUtf8(p->readAllStandardError())));
    xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), question.id});
    pressKey(QStringLiteral("Return")); // "是", the default answer

    const Window dialog = nextWindow(p, {question.id});
    QVERIFY2(dialog.title == DialogTitle, qPrintable(QStringLiteral("shown: ") + dialog.title));
    saveThenStartOnTheServer(p, dialog);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!QFile::exists(databaseHere()), "a database was made beside the program");
}

void TestFuWuQiSheZhi::setUpWithTheServerSettingsOption_data()
{
    QTest::addColumn<bool>("ownDatabase");
    QTest::newRow("workstation with its own database") << true;
    QTest::newRow("workstation without a database") << false;
}

// "bash scripts/run.sh --server-settings": the dialog opens before anything
// connects, no database is made here, and the next start works on the server.
void TestFuWuQiSheZhi::setUpWithTheServerSettingsOption()
{
    QFETCH(bool, ownDatabase);
    if (ownDatabase)
        QVERIFY(QFile::copy(clinictest::TestDatabase::pristinePath(), databaseHere()));

    QProcess* p = startScript({QStringLiteral("--server-settings")}, false);
    const Window dialog = nextWindow(p);
    QVERIFY2(dialog.title == DialogTitle, qPrintable(QStringLiteral("shown: ") + dialog.title));
    QCOMPARE(QFile::exists(databaseHere()), ownDatabase);
    saveThenStartOnTheServer(p, dialog);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QFile::exists(databaseHere()), ownDatabase);
}

// A workstation as scripts/run.sh first meets it: the demo database is made
// beside the program, which logs into it.
void TestFuWuQiSheZhi::startScriptMakesTheDemoDatabaseOnAFreshWorkstation()
{
    const Ended started = runStartScript();
    QVERIFY2(started.exitCode == 0, qPrintable(started.out + started.err));
    QVERIFY(QFileInfo(databaseHere()).isFile());
    QVERIFY2(started.out.contains(QStringLiteral("operators listed: (1)管理员\n")), qPrintable(started.out));
}

QTEST_GUILESS_MAIN(TestFuWuQiSheZhi)
#include "tst_fuwuqishezhi.moc"
