#include "RivaZedIre.h"
#include "TDBServerConnectConfig.h"
#include "TDBServerSnifferRunnable.h"
#include "TNetServiceDataModule.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

// Network probes and the database-server search. Every probe goes to
// 127.0.0.1 only, on ports this test opens or has just closed.

namespace {

const QString TanCeLoopbackHost = QStringLiteral("127.0.0.1");

// A loopback port on which nothing listens.
quint16 tanCeClosedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// A loopback listener that never accepts and whose queue is full, so a
// further connection attempt hangs until the caller's time limit.
class StalledListener
{
public:
    StalledListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_fd, 0) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        for (int i = 0; i < 8; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(TanCeLoopbackHost, m_port);
            if (!socket->waitForConnected(150)) {
                m_stalled = true;
                return;
            }
            m_fillers.push_back(std::move(socket));
        }
    }
    ~StalledListener()
    {
        m_fillers.clear();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isStalled() const { return m_stalled; }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    bool m_stalled = false;
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};

// Connections the server has received until none arrives for a moment.
int takeConnections(QTcpServer& server)
{
    int count = 0;
    while (server.hasPendingConnections() || server.waitForNewConnection(50)) {
        while (server.hasPendingConnections()) {
            delete server.nextPendingConnection();
            ++count;
        }
    }
    return count;
}

QList<int> foundHosts(const TZhuJiLieBiaoPtr& list)
{
    QMutexLocker lock(&list->SuoDing);
    return list->ZhuJi;
}

// Runs one search of 127.0.0.<hosts> on port and waits for all its probes.
bool searchLoopback(const TZhuJiLieBiaoPtr& list, quint16 port, const QList<quint8>& hosts = {1})
{
    QThreadPool::globalInstance()->start(new TDBStartSnifferRunnable(list, 127, 0, 0, port, hosts));
    return QThreadPool::globalInstance()->waitForDone(30000);
}

} // namespace

class TestWangLuoTanCe : public QObject
{
    Q_OBJECT

public:
    enum Target { Listener, ClosedPort, StalledPort, NoHost, PortZero };
    Q_ENUM(Target)

private slots:
    void initTestCase();
    void cleanup();

    void probe_data();
    void probe();
    void addressText_data();
    void addressText();
    void ownNetworkScope_data();
    void ownNetworkScope();
    void hostNames();

    void searchFindsTheLoopbackListenerOnce();
    void searchFindsNothing_data();
    void searchFindsNothing();
    void probesOutliveTheDialog();

private:
    QTcpServer m_server;
};

void TestWangLuoTanCe::initTestCase()
{
    RivaZedIre::ChuShiHua();
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
}

void TestWangLuoTanCe::cleanup()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    takeConnections(m_server);
}

void TestWangLuoTanCe::probe_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("expected");

    QTest::newRow("listening port") << Listener << true;
    QTest::newRow("closed port") << ClosedPort << false;
    QTest::newRow("port that never answers") << StalledPort << false;
    QTest::newRow("no host") << NoHost << false;
    QTest::newRow("port 0") << PortZero << false;
}

void TestWangLuoTanCe::probe()
{
    QFETCH(Target, target);
    QFETCH(bool, expected);

    StalledListener stalled;
    QString host = TanCeLoopbackHost;
    quint16 port = m_server.serverPort();
    switch (target) {
    case Listener:
        break;
    case ClosedPort:
        port = tanCeClosedPort();
        QVERIFY(port != 0);
        break;
    case StalledPort:
        QVERIFY(stalled.isStalled());
        port = stalled.port();
        break;
    case NoHost:
        host.clear();
        break;
    case PortZero:
        port = 0;
        break;
    }

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(TNetServiceDataModule::TanCeZhuJiDuanKou(host, port, 300), expected);
    // The time limit holds also when the other side never answers.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    if (target == Listener)
        QCOMPARE(takeConnections(m_server), 1);
}

void TestWangLuoTanCe::addressText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("address");

    QTest::newRow("private") << QStringLiteral("192.168.1.23") << quint32(0xC0A80117);
    QTest::newRow("lowest bytes") << QStringLiteral("10.0.0.1") << quint32(0x0A000001);
    QTest::newRow("all ones") << QStringLiteral("255.255.255.255") << quint32(0xFFFFFFFF);
    QTest::newRow("three parts") << QStringLiteral("10.0.0") << quint32(0);
    QTest::newRow("five parts") << QStringLiteral("1.2.3.4.5") << quint32(0);
    QTest::newRow("empty") << QString() << quint32(0);
    QTest::newRow("part over 255") << QStringLiteral("1.2.3.256") << quint32(0);
    QTest::newRow("not a number") << QStringLiteral("1.2.x.4") << quint32(0);
    QTest::newRow("negative") << QStringLiteral("-1.2.3.4") << quint32(0);
    QTest::newRow("host name") << QStringLiteral("server.local") << quint32(0);
}

void TestWangLuoTanCe::addressText()
{
    QFETCH(QString, text);
    QFETCH(quint32, address);

    QCOMPARE(TNetServiceDataModule::IPv4WenBenZhuanShuZhi(text), address);
    if (address != 0)
        QCOMPARE(TNetServiceDataModule::IPv4ShuZhiZhuanWenBen(address), text);
}

void TestWangLuoTanCe::ownNetworkScope_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("private network") << QStringLiteral("192.168.1.23") << true << QStringLiteral("192.168.1");
    QTest::newRow("host byte 254") << QStringLiteral("10.20.30.254") << true << QStringLiteral("10.20.30");
    QTest::newRow("loopback only") << QStringLiteral("127.0.0.1") << false << QString();
    QTest::newRow("no address") << QString() << false << QString();
}

void TestWangLuoTanCe::ownNetworkScope()
{
    QFETCH(QString, own);
    QFETCH(bool, valid);
    QFETCH(QString, prefix);

    const TSouSuoFanWei scope = TDBServerConnectConfig::BenJiSouSuoFanWei(own);
    QCOMPARE(scope.isValid(), valid);
    if (!valid)
        return;
    QCOMPARE(QStringLiteral("%1.%2.%3").arg(scope.A).arg(scope.B).arg(scope.C), prefix);
    QCOMPARE(scope.ZhuJi.size(), 254);
    QCOMPARE(scope.ZhuJi.first(), quint8(1));
    QCOMPARE(scope.ZhuJi.last(), quint8(254));

    // The workstation's own address, when it has one, is never a loopback address.
    const QString mine = TNetServiceDataModule::BenJiIPv4DiZhi();
    if (!mine.isEmpty()) {
        const quint32 address = TNetServiceDataModule::IPv4WenBenZhuanShuZhi(mine);
        QVERIFY2(address != 0 && (address >> 24) != 127, qPrintable(mine));
    }
}

void TestWangLuoTanCe::hostNames()
{
    // 127.0.0.1 is named by the hosts file; no name server is asked.
    QVERIFY(!TNetServiceDataModule::ZhuJiMingCheng(TanCeLoopbackHost).isEmpty());
    QVERIFY(TNetServiceDataModule::ZhuJiMingCheng(QString()).isEmpty());
}

void TestWangLuoTanCe::searchFindsTheLoopbackListenerOnce()
{
    const auto list = std::make_shared<TZhuJiLieBiao>();
    QVERIFY(searchLoopback(list, m_server.serverPort()));
    QCOMPARE(foundHosts(list), QList<int>{1});
    QCOMPARE(takeConnections(m_server), 1);

    // A host already found is not probed again, nor listed twice.
    QVERIFY(searchLoopback(list, m_server.serverPort(), {1, 1, 1}));
    QCOMPARE(foundHosts(list), QList<int>{1});
    QCOMPARE(takeConnections(m_server), 0);
}

void TestWangLuoTanCe::searchFindsNothing_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("closed port") << ClosedPort << false;
    QTest::newRow("port 0") << PortZero << false;
    QTest::newRow("dialog gone") << Listener << true;
}

void TestWangLuoTanCe::searchFindsNothing()
{
    QFETCH(Target, target);
    QFETCH(bool, cancelled);

    quint16 port = m_server.serverPort();
    if (target == ClosedPort)
        port = tanCeClosedPort();
    else if (target == PortZero)
        port = 0;

    const auto list = std::make_shared<TZhuJiLieBiao>();
    list->YiQuXiao = cancelled;
    QVERIFY(searchLoopback(list, port));
    QVERIFY(foundHosts(list).isEmpty());
    QCOMPARE(takeConnections(m_server), 0);
}

void TestWangLuoTanCe::probesOutliveTheDialog()
{
    StalledListener stalled;
    QVERIFY(stalled.isStalled());

    // More probes than pool threads, each hanging until its time limit, so
    // some are still running and some still queued when the dialog goes.
    const int probes = 3 * QThreadPool::globalInstance()->maxThreadCount();
    TSouSuoFanWei scope;
    scope.A = 127;
    scope.ZhuJi = QList<quint8>(probes, 1);

    auto* dialog = new TDBServerConnectConfig;
    dialog->SheZhiSouSuoFanWei(scope);
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_ServerPort"))->setText(QString::number(stalled.port()));
    dialog->show();
    const std::weak_ptr<TZhuJiLieBiao> list = dialog->ZhuJiLieBiao();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_ChaZhaoZhuJi")), Qt::LeftButton);
    // Go once every pool thread is inside a probe.
    QThreadPool* pool = QThreadPool::globalInstance();
    QElapsedTimer clock;
    clock.start();
    while (pool->activeThreadCount() < pool->maxThreadCount() && clock.elapsed() < 5000)
        QThread::yieldCurrentThread();
    QCOMPARE(pool->activeThreadCount(), pool->maxThreadCount());
    delete dialog;

    // The probes still hold the list; the queued ones are told to stop.
    {
        const TZhuJiLieBiaoPtr held = list.lock();
        QVERIFY(held);
        QVERIFY(held->YiQuXiao.load());
    }
    QVERIFY(pool->waitForDone(30000));
    // ... and release it after the last one.
    QVERIFY(list.expired());
}

QTEST_MAIN(TestWangLuoTanCe)
#include "tst_wangluotance.moc"
