#include "support/LiaoTianFuWuQi.h"
#include "support/TestMain.h"

#include "MiYaoCunChu.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QDir>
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

// A session bus of the test's own in dir: no service files, so nothing is
// started on demand, no real keyring among them. Its address; empty when it
// did not start.
QString ziJiDeZongXian(const QTemporaryDir& dir, QProcess& bus)
{
    const QString config = dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                              "<policy context=\"default\"><allow send_destination=\"*\"/><allow own=\"*\"/><allow receive_sender=\"*\"/></policy>"
                              "</busconfig>\n")
                   .arg(dir.filePath(QStringLiteral("bus")))
                   .toUtf8());
    file.close();
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!bus.waitForReadyRead(30000))
        return QString();
    return QString::fromUtf8(bus.readLine()).trimmed();
}

// The desktop's keyring (GNOME Keyring's Secret Service) on that bus, its
// keyrings in dir, unlocked.
void qiDongYaoShiChuan(const QTemporaryDir& dir, const QString& address, QProcess& keyring)
{
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    keyring.setProcessEnvironment(environment);
    keyring.start(QStringLiteral("gnome-keyring-daemon"),
                  {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
    keyring.write("clinic-test-keyring");
    keyring.closeWriteChannel();
}

// The host in its "miyao" mode, with this test's folder and session bus
// (none for an empty address).
bool qiDongMiYaoZhuJi(const QTemporaryDir& dir, const QString& address, QProcess& host)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (address.isEmpty())
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    else
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(CLINICAI_ZHUJI),
               {dir.filePath(QStringLiteral("zel_dovrak.db3")), dir.filePath(QStringLiteral("ai-miyao.json")),
                QStringLiteral("http://127.0.0.1:1/v1"), QStringLiteral("miyao")});
    return host.waitForStarted(30000);
}

// One command to the host and its answer.
QByteArray wen(QProcess& host, const QByteArray& line)
{
    host.write(line + '\n');
    QElapsedTimer clock;
    clock.start();
    while (!host.canReadLine() && host.state() == QProcess::Running && clock.elapsed() < 120000)
        host.waitForReadyRead(1000);
    return host.readLine().trimmed();
}

} // namespace

// The chat window in a process of its own (the program's end, the desktop's keyring).
class TestDuLiJinCheng : public QObject
{
    Q_OBJECT

private slots:
    void endsWithAQuestionPending_data();
    void endsWithAQuestionPending();
    void keyringThatDoesNotAnswerIsSaid();
    void keyringEntryNeverWinsOverALaterSave_data();
    void keyringEntryNeverWinsOverALaterSave();
};

// The program ends while a question is being answered: closing the main
// window, a refused login, SIGTERM and SIGINT end it at once, the exchange
// cut, where the service would answer only a minute later.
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
    server.delayMs = 60000;
    QTemporaryDir dir;
    QProcess host;
    host.start(QStringLiteral(CLINICAI_ZHUJI),
               {dir.filePath(QStringLiteral("zel_dovrak.db3")), dir.filePath(QStringLiteral("ai-miyao.json")),
                server.url()});
    QTRY_VERIFY_WITH_TIMEOUT(host.canReadLine() || host.state() == QProcess::NotRunning, 20000);
    QCOMPARE(host.readLine(), QByteArray("QUEUED\n"));
    // The exchange is under way: the server holds the question (the reply
    // was registered for the program's end before it was sent).
    QTRY_COMPARE_WITH_TIMEOUT(server.count(), 1, 10000);

    QElapsedTimer clock;
    clock.start();
    if (signal)
        QCOMPARE(::kill(pid_t(host.processId()), signal), 0);
    else
        host.write(command);
    // The server keeps serving meanwhile: its answer would come after a minute.
    QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning, 30000);
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

// A keyring that does not answer holds nothing up: the question is refused
// within the time limit, and the chat window says why.
void TestDuLiJinCheng::keyringThatDoesNotAnswerIsSaid()
{
    QTemporaryDir dir;
    QProcess bus;
    const QString address = ziJiDeZongXian(dir, bus);
    QVERIFY2(!address.isEmpty(), qPrintable(bus.errorString()));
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

void TestDuLiJinCheng::keyringEntryNeverWinsOverALaterSave_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("withoutBus"); // saved by a start without a session bus; else while the keyring hangs
    QTest::newRow("a new key, keyring hung") << QByteArray("sk-new") << false;
    QTest::newRow("the key cleared, keyring hung") << QByteArray() << false;
    QTest::newRow("the key cleared, no session bus") << QByteArray() << true;
}

// The keyring holds a key; the operator saves another (or clears it) where
// the keyring cannot take it: it stops answering, or the program runs
// without a session bus. That goes to the fallback file. The next start in
// the desktop finds the keyring answering, its old entry still in it: the
// key read is the one saved last.
void TestDuLiJinCheng::keyringEntryNeverWinsOverALaterSave()
{
    QFETCH(QByteArray, saved);
    QFETCH(bool, withoutBus);
    QTemporaryDir dir;
    QProcess bus;
    const QString address = ziJiDeZongXian(dir, bus);
    QVERIFY2(!address.isEmpty(), qPrintable(bus.errorString()));
    const QString watchName = QStringLiteral("miyao-watch-") + QLatin1String(QTest::currentDataTag());
    QDBusConnection watch = QDBusConnection::connectToBus(address, watchName);
    QVERIFY(watch.isConnected());
    auto keyringUp = [&watch] {
        return watch.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
    };
    QProcess keyring;
    qiDongYaoShiChuan(dir, address, keyring);
    QTRY_VERIFY_WITH_TIMEOUT(keyringUp(), 60000);

    const QString keyFile = dir.filePath(QStringLiteral("ai-miyao.json"));
    auto inFile = [&keyFile](const QByteArray& text) {
        QFile file(keyFile);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    };
    QProcess host;
    QVERIFY(qiDongMiYaoZhuJi(dir, address, host));
    // Answering: the key goes to the keyring, not to the file.
    QCOMPARE(wen(host, "WAIT 30000"), QByteArray("OK"));
    QCOMPARE(wen(host, "SAVE sk-old"), QByteArray("SAVED 1"));
    QVERIFY(!inFile("sk-old"));
    QCOMPARE(wen(host, "LOAD"), QByteArray("KEY sk-old|"));

    const QByteArray save = ("SAVE " + saved).trimmed();
    QProcess again;
    if (withoutBus) {
        host.closeWriteChannel();
        QVERIFY(host.waitForFinished(30000));
        // No session bus: the keyring is not tried, the save goes to the file.
        QProcess plain;
        QVERIFY(qiDongMiYaoZhuJi(dir, QString(), plain));
        QCOMPARE(wen(plain, save), QByteArray("SAVED 1"));
        QCOMPARE(wen(plain, "LOAD"), "KEY " + saved + '|');
        plain.closeWriteChannel();
        QVERIFY(plain.waitForFinished(30000));
    } else {
        // Hung: the save goes to the file.
        QCOMPARE(::kill(pid_t(keyring.processId()), SIGSTOP), 0);
        QCOMPARE(wen(host, "WAIT 300"), QByteArray("OK"));
        QCOMPARE(wen(host, save), QByteArray("SAVED 1"));
        host.closeWriteChannel();
        QVERIFY(host.waitForFinished(30000));
        // The keyring restarted with what it held.
        keyring.kill();
        QVERIFY(keyring.waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!keyringUp(), 30000);
        qiDongYaoShiChuan(dir, address, again);
        QTRY_VERIFY_WITH_TIMEOUT(keyringUp(), 60000);
    }
    if (!saved.isEmpty())
        QVERIFY(inFile(saved));

    // The program started again in the desktop: the keyring answers with its
    // old entry, the key read is the one saved last.
    QProcess next;
    QVERIFY(qiDongMiYaoZhuJi(dir, address, next));
    QCOMPARE(wen(next, "WAIT 30000"), QByteArray("OK"));
    QCOMPARE(wen(next, "LOAD"), "KEY " + saved + '|');

    next.closeWriteChannel();
    QVERIFY(next.waitForFinished(30000));
    QProcess& running = withoutBus ? keyring : again;
    running.terminate();
    QVERIFY(running.waitForFinished(30000));
    QDBusConnection::disconnectFromBus(watchName);
    bus.terminate();
    QVERIFY(bus.waitForFinished(30000));
}

QTEST_MAIN(TestDuLiJinCheng)
#include "tst_dulijincheng.moc"
