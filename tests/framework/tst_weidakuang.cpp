#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// A test that meets a box nobody answers, or misses a box it waits for,
// fails with words and goes on: run on a test program of its own.
class TestWeiDaKuang : public QObject
{
    Q_OBJECT

private slots:
    void unansweredAndMissingBoxesFailWithWords();
};

void TestWeiDaKuang::unansweredAndMissingBoxesFailWithWords()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CLINIC_TEST_BOX_LIMIT_MS"), QStringLiteral("1500"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(CLINIC_WEIDAKUANG_ZI), {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    // Well past the watch's limit; a child still running then waits in its box.
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the test program still waits in its box:\n")
                         + QString::fromUtf8(child.readAll())));
    }
    const QString log = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(log));
    const QStringList expected{
        QStringLiteral("FAIL!  : WeiDaKuangZi::unansweredBox() a modal box stayed unanswered"),
        QStringLiteral("无人回答的提问"),
        QStringLiteral("PASS   : WeiDaKuangZi::caseAfterTheBox()"),
        QStringLiteral("FAIL!  : WeiDaKuangZi::missingBox() Compared values are not the same"),
        QStringLiteral("Actual   (clinictest::nth(shown, -1)): \"\""),
    };
    for (const QString& e : expected)
        QVERIFY2(log.contains(e), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(e, log)));
    QCOMPARE(child.exitCode(), 2);
}

QTEST_MAIN(TestWeiDaKuang)
#include "tst_weidakuang.moc"
