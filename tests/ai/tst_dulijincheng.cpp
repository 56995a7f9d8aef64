#include "support/LiaoTianFuWuQi.h"
#include "support/TestMain.h"

#include "MiYaoCunChu.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace aitest;

namespace {

// A desktop keyring that takes every request and never answers: it owns the
// Secret Service name on a session bus of the test's own.
class BuDaFuYaoShiChuan : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

} // namespace

// The chat window in a process of its own (the program's end, the desktop's keyring).
class TestDuLiJinCheng : public QObject
{
    Q_OBJECT

private slots:
    void endsWithAQuestionPending_data();
    void endsWithAQuestionPending();
    void keyringThatDoesNotAnswerIsSaid();
};

// The program ends while a question is being answered: closing the main
// window, a refused login, SIGTERM and SIGINT end it within a few seconds,
// the exchange cut, where the service would answer only later.
void TestDuLiJinCheng::endsWithAQuestionPending_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("signal");
    QTest::newRow("main window closed") << QByteArray("CLOSE\n") << 0;
    QTest::newRow("login refused") << QByteArray("EXIT\n") << 0;
    QTest::newRow("SIGTERM") << QByteArray() << int(SIGTERM);
    QTest::newRow("SIGINT") << QByteArray() << int(SIGINT);
}

void TestDuLiJinCheng::endsWithAQuestionPending()
{
    QFETCH(QByteArray, command);
    QFETCH(int, signal);
    LiaoTianFuWuQi server;
    server.delayMs = 8000;
    QTemporaryDir dir;
    QProcess host;
    host.start(QStringLiteral(CLINICAI_ZHUJI),
               {dir.filePath(QStringLiteral("zel_dovrak.db3")), dir.filePath(QStringLiteral("ai-miyao.json")),
                server.url()});
    QTRY_VERIFY_WITH_TIMEOUT(host.canReadLine() || host.state() == QProcess::NotRunning, 20000);
    QCOMPARE(host.readLine(), QByteArray("QUEUED\n"));
    // The exchange is under way: the server holds the question.
    QTRY_COMPARE_WITH_TIMEOUT(server.count(), 1, 10000);
    QTest::qWait(300);

    QElapsedTimer clock;
    clock.start();
    if (signal)
        QCOMPARE(::kill(pid_t(host.processId()), signal), 0);
    else
        host.write(command);
    // The server keeps serving meanwhile: its answer would come at 8 s.
    QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning, 7000);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

// A keyring that does not answer holds nothing up: the question is refused
// within the time limit, and the chat window says why.
void TestDuLiJinCheng::keyringThatDoesNotAnswerIsSaid()
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("bus.conf"));
    {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // No service files: nothing is started on demand, no real keyring among them.
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                                  "<policy context=\"default\"><allow send_destination=\"*\"/><allow own=\"*\"/><allow receive_sender=\"*\"/></policy>"
                                  "</busconfig>\n")
                       .arg(dir.filePath(QStringLiteral("bus")))
                       .toUtf8());
    }
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY2(bus.waitForReadyRead(10000), qPrintable(bus.errorString()));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    BuDaFuYaoShiChuan keyring;
    {
        QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("budafu-yaoshichuan"));
        QVERIFY(connection.isConnected());
        QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.secrets")));
        QVERIFY(connection.registerVirtualObject(QStringLiteral("/"), &keyring, QDBusConnection::SubPath));
    }

    LiaoTianFuWuQi server;
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(CLINICAI_ZHUJI),
               {dir.filePath(QStringLiteral("zel_dovrak.db3")), dir.filePath(QStringLiteral("ai-miyao.json")),
                server.url(), QStringLiteral("keyring")});
    // The test's own loop runs meanwhile: the keyring takes the requests.
    QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning, 20000);
    const QStringList lines = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("REFUSED ")), qPrintable(lines.join(QLatin1Char('\n'))));
    // Waited once (300 ms), not at every read, and far from the keyring's own 25 s.
    QVERIFY2(lines.value(0).mid(8).toInt() < 3000, qPrintable(lines.value(0)));
    miyao::SheZhiYaoShiChuanXianShiHaoMiao(300);
    QCOMPARE(lines.value(1), miyao::MeiDaFuWenBen());
    miyao::SheZhiYaoShiChuanXianShiHaoMiao(5000);
    QCOMPARE(server.count(), 0);

    QDBusConnection::disconnectFromBus(QStringLiteral("budafu-yaoshichuan"));
    bus.terminate();
    QVERIFY(bus.waitForFinished(10000));
}

QTEST_MAIN(TestDuLiJinCheng)
#include "tst_dulijincheng.moc"
