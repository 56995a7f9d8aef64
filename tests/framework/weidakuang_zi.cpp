// The test program that tst_weidakuang runs: a box nobody answers, a case
// after it, and a box that never came.
#include "support/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

class WeiDaKuangZi : public QObject
{
    Q_OBJECT

private slots:
    void unansweredBox()
    {
        QMessageBox::question(nullptr, QStringLiteral("确认"), QStringLiteral("无人回答的提问"));
        QVERIFY(true);
    }
    void caseAfterTheBox() { QVERIFY(QApplication::activeModalWidget() == nullptr); }
    void missingBox()
    {
        const QStringList shown;
        QCOMPARE(clinictest::nth(shown, -1), QStringLiteral("应当弹出的提示"));
    }
};

QTEST_MAIN(WeiDaKuangZi)
#include "weidakuang_zi.moc"
