#include "ShellTest.h"

#include "TFireBirdDataModule.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>

using namespace shelltest;

// Firebird keeps every old record version that an open transaction might
// still see, so a window that keeps its read transaction open after its rows
// are read slows the clinic's database through the day. Every window the
// main window opens is left open and idle; then the program's own connection
// holds no transaction besides the one that looks and read-only
// read-committed ones, which Firebird counts committed from their start, so
// they keep no old version (the data module's read transaction). The program
// reads on this thread: while the test looks, no read of a window is under
// way, so whatever else is open was left open.
class TestKongXianShiWu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void idleWindowsHoldNoTransaction();

private:
    void logIn();
    // "window: statement" of each transaction open on the program's
    // connection, the looking one left out.
    static QStringList openTransactions();
    // Waits until the program's connection holds no transaction (a loaded
    // machine may still be finishing); what stays open is the window's.
    static QStringList leftOpen();

    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
};

void TestKongXianShiWu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestKongXianShiWu::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestKongXianShiWu::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    delete m_env;
}

void TestKongXianShiWu::logIn()
{
    dengLu<TYongHuDengLu>();
}

QStringList TestKongXianShiWu::openTransactions()
{
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT T.MON$TRANSACTION_ID, DATEDIFF(MILLISECOND FROM T.MON$TIMESTAMP TO CURRENT_TIMESTAMP),"
            " (SELECT LIST(S.MON$SQL_TEXT, ' / ') FROM MON$STATEMENTS S WHERE S.MON$TRANSACTION_ID ="
            " T.MON$TRANSACTION_ID) FROM MON$TRANSACTIONS T JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID ="
            " T.MON$ATTACHMENT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND T.MON$TRANSACTION_ID <>"
            " CURRENT_TRANSACTION AND NOT (T.MON$READ_ONLY = 1 AND T.MON$ISOLATION_MODE IN (2, 3))")))
        return {QStringLiteral("ERROR ") + q.lastError().text()};
    QStringList out;
    while (q.next())
        out << QStringLiteral("transaction %1, %2 ms: %3")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString().left(300));
    return out;
}

QStringList TestKongXianShiWu::leftOpen()
{
    QStringList open;
    static_cast<void>(QTest::qWaitFor(
        [&open] {
            open = openTransactions();
            return open.isEmpty();
        },
        20000));
    return open;
}

void TestKongXianShiWu::idleWindowsHoldNoTransaction()
{
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    logIn();
    // The open windows' thumbnails off (they read nothing): the main window
    // builds every tile anew for each window opened, which was nine tenths
    // of the test's time.
    m_window->findChild<QToolBar*>(QStringLiteral("toolBar_SuoLueTu"))->hide();

    // Modal windows are looked at while they are open and idle, then closed;
    // questions are answered "no", prompts cancelled.
    QStringList leaks;
    QStringList dialogs;
    JianShi<QDialog> modal([&](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().value(0))->click();
            return;
        }
        dialogs << QString::fromLatin1(d->metaObject()->className());
        // Looked at once what its opening left for later has run.
        QTimer::singleShot(0, d, [&leaks, d] {
            for (const QString& t : leftOpen())
                leaks << QString::fromLatin1(d->metaObject()->className()) + QStringLiteral(": ") + t;
            d->reject();
        });
    });

    // Every menu entry the operator can reach, except those that end the
    // session, switch the language or the look, or only arrange windows.
    const QStringList skipped{QStringLiteral("action_TuiChuRuanJian"), QStringLiteral("action_ChongXinDengLuRuanJian"),
                              QStringLiteral("action_WoDeShiXiang_JianTiZhongWen"),
                              QStringLiteral("action_WoDeShiXiang_FanTiZhongWen"),
                              QStringLiteral("action_YiKaiChuangKou_HuiFuSuoYou"),
                              QStringLiteral("action_YiKaiChuangKou_ZuiXiaoHuaSuoYou")};
    int triggered = 0;
    for (QMenu* menu : m_window->menuBar()->findChildren<QMenu*>()) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->menu() || !a->isVisible() || !a->isEnabled()
                || !a->objectName().startsWith(QLatin1String("action_")) || skipped.contains(a->objectName()))
                continue;
            a->trigger();
            ++triggered;
            QCoreApplication::processEvents();
        }
    }
    QVERIFY2(triggered > 20, qPrintable(QString::number(triggered)));

    // The scan-to-dispense window looks each scanned code up: scanning
    // leaves no transaction behind either.
    int scans = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "TShouFeiDanSaoMaFaYaoFrm") != 0)
            continue;
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
        QVERIFY(box);
        for (const QString& code : {QStringLiteral("C1"), QStringLiteral("C2")}) {
            box->setText(code);
            QTest::keyClick(box, Qt::Key_Return);
            ++scans;
        }
    }
    QCOMPARE(scans, 2);

    // Every window open, and what their opening left for later run.
    QCoreApplication::processEvents();
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->isVisible() && w != m_window ? 1 : 0;
    QVERIFY2(windows > 10, qPrintable(QString::number(windows)));
    leaks << leftOpen();
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    QVERIFY2(!dialogs.isEmpty(), "no modal window was looked at");
}

QTEST_MAIN(TestKongXianShiWu)
#include "tst_kongxianshiwu.moc"
