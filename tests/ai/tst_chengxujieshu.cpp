#include "support/LiaoTianFuWuQi.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace aitest;

// The program ends while a question is being answered: closing the main
// window, a refused login, SIGTERM and SIGINT end it within a few seconds,
// the exchange cut, where the service would answer only later.
class TestChengXuJieShu : public QObject
{
    Q_OBJECT

private slots:
    void endsWithAQuestionPending_data();
    void endsWithAQuestionPending();
};

void TestChengXuJieShu::endsWithAQuestionPending_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("signal");
    QTest::newRow("main window closed") << QByteArray("CLOSE\n") << 0;
    QTest::newRow("login refused") << QByteArray("EXIT\n") << 0;
    QTest::newRow("SIGTERM") << QByteArray() << int(SIGTERM);
    QTest::newRow("SIGINT") << QByteArray() << int(SIGINT);
}

void TestChengXuJieShu::endsWithAQuestionPending()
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
    QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning, 6000);
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

QTEST_MAIN(TestChengXuJieShu)
#include "tst_chengxujieshu.moc"
