#include "support/ModuleDatabase.h"
#include "support/FirebirdServer.h"
#include "support/FitCheck.h"

#include "Glo_ChangLiang.h"
#include "RivaZedIre.h"
#include "TDBServerConnectConfig.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QThreadPool>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The database-server connection dialog, driven through its form: what it
// shows, what it writes to the settings and what its connection test says.
// Network traffic goes to 127.0.0.1 only.

namespace {

const QString LoopbackHost = QStringLiteral("127.0.0.1");
const QList<quint32> ServerKeys{200, 201, 203, 204, 205};

// Closes each message box that opens and keeps what the last one said.
class MessageCatcher : public QObject
{
public:
    MessageCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++count;
            icon = box->icon();
            text = box->text();
            box->done(QMessageBox::Ok);
        });
        m_timer.start(20);
    }

    int count = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;

private:
    QTimer m_timer;
};

// A loopback port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class TestLianJiePeiZhi : public QObject
{
    Q_OBJECT

public:
    enum Host { NoHost, ListeningPort, ClosedPort };
    enum File { NoFile, ClinicFile, MissingFile };
    Q_ENUM(Host)
    Q_ENUM(File)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithStoredOrDefaultEntries_data();
    void opensWithStoredOrDefaultEntries();
    void formMasksSecretsAndLimitsThePort();
    void saveStoresTrimmedEntriesAndEndsTheProgram();
    void saveNotStoredSaysSoAndKeepsTheDialog();
    void connectionTest_data();
    void connectionTest();
    void chooseDatabaseFile();
    void findHostsListsAnsweringHosts();
    void findsAndTestsADatabaseServer();
    void windowsFitTheScreen();

private:
    struct Form
    {
        QComboBox* host;
        QLineEdit* port;
        QLineEdit* user;
        QLineEdit* password;
        QLineEdit* file;
    };
    static Form form(TDBServerConnectConfig& dialog);
    static void click(TDBServerConnectConfig& dialog, const char* button);
    // Shows the dialog searching 127.0.0.1 only.
    static void searchLoopbackOnly(TDBServerConnectConfig& dialog);
    // The first click starts the search; the second lists what it found.
    static void findTwice(TDBServerConnectConfig& dialog);
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("zel_dovrak.db3")); }

    QTemporaryDir m_dir{clinictest::TestDatabase::scratchDir() + QStringLiteral("/lianjie-XXXXXX")};
    clinictest::ModuleDatabase* m_db = nullptr;
    QTcpServer m_server;
};

TestLianJiePeiZhi::Form TestLianJiePeiZhi::form(TDBServerConnectConfig& dialog)
{
    return {dialog.findChild<QComboBox*>(QStringLiteral("comboBox_ServerIP")),
            dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_ServerPort")),
            dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_DBUser")),
            dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_DBPassword")),
            dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_DBFullPathName"))};
}

void TestLianJiePeiZhi::click(TDBServerConnectConfig& dialog, const char* button)
{
    auto* widget = dialog.findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(widget, button);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TestLianJiePeiZhi::searchLoopbackOnly(TDBServerConnectConfig& dialog)
{
    TSouSuoFanWei scope;
    scope.A = 127;
    scope.ZhuJi = {1};
    dialog.SheZhiSouSuoFanWei(scope);
    dialog.show();
}

void TestLianJiePeiZhi::findTwice(TDBServerConnectConfig& dialog)
{
    click(dialog, "pushButton_ChaZhaoZhuJi");
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    click(dialog, "pushButton_ChaZhaoZhuJi");
}

void TestLianJiePeiZhi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
}

void TestLianJiePeiZhi::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(settingsPath()));
}

void TestLianJiePeiZhi::cleanup()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    TIniCfgDataModule::ShiLi()->GuanBi();
    QFile::remove(settingsPath());
    delete m_db;
    m_db = nullptr;
}

void TestLianJiePeiZhi::opensWithStoredOrDefaultEntries_data()
{
    QTest::addColumn<QStringList>("stored"); // keys 200, 201, 203, 204, 205; empty: not written
    QTest::addColumn<QStringList>("shown");  // host, port, file, user, password

    QTest::newRow("nothing stored") << QStringList()
                                    << QStringList{"", "3050", "", "SYSDBA", "970358"};
    QTest::newRow("all stored") << QStringList{"db-server", "3057", "D:/clinic/DATA.FDB", "clinic", "s3cret"}
                                << QStringList{"db-server", "3057", "D:/clinic/DATA.FDB", "clinic", "s3cret"};
    QTest::newRow("blank values") << QStringList{"", "  ", "", "", ""}
                                  << QStringList{"", "3050", "", "SYSDBA", "970358"};
}

void TestLianJiePeiZhi::opensWithStoredOrDefaultEntries()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    for (int i = 0; i < stored.size(); ++i)
        TIniCfgDataModule::ShiLi()->XieWenBen(ServerKeys.at(i), stored.at(i));

    TDBServerConnectConfig dialog;
    const Form f = form(dialog);
    QCOMPARE(f.host->currentText(), clinictest::nth(shown, 0));
    QCOMPARE(f.port->text(), clinictest::nth(shown, 1));
    QCOMPARE(f.file->text(), clinictest::nth(shown, 2));
    QCOMPARE(f.user->text(), clinictest::nth(shown, 3));
    QCOMPARE(f.password->text(), clinictest::nth(shown, 4));
}

void TestLianJiePeiZhi::formMasksSecretsAndLimitsThePort()
{
    TDBServerConnectConfig dialog;
    dialog.show();
    const Form f = form(dialog);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("配置到服务器主机的连接"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_ZhuBiaoTi"))->text().contains(dialog.windowTitle()));
    QVERIFY(dialog.isModal());
    QVERIFY(f.host->isEditable());
    QCOMPARE(f.user->echoMode(), QLineEdit::Password);
    QCOMPARE(f.password->echoMode(), QLineEdit::Password);
    QVERIFY(!f.password->displayText().contains(QStringLiteral("970358")));

    // At most six characters; after the first one only digits.
    f.port->clear();
    f.port->setFocus();
    QTest::keyClicks(f.port, QStringLiteral("30a5012345"));
    QCOMPARE(f.port->text(), QStringLiteral("305012"));
}

void TestLianJiePeiZhi::saveStoresTrimmedEntriesAndEndsTheProgram()
{
    {
        TDBServerConnectConfig dialog;
        dialog.show();
        const Form f = form(dialog);
        f.host->setCurrentText(QStringLiteral("  192.168.1.5 "));
        f.port->clear();
        f.user->setText(QStringLiteral(" clinic "));
        f.password->setText(QStringLiteral(" pass word "));
        f.file->setText(QStringLiteral(" D:/clinic/ZEL_QOVN_DATA.FDB "));

        // Saving asks the application to end with code 0; run its event loop
        // so that request is seen (a guard ends the loop with 99 otherwise).
        QTimer::singleShot(0, &dialog, [&dialog] { click(dialog, "pushButton_TuiChu"); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
    }

    // The store was closed by the save: nothing more is read or written in this run.
    QVERIFY(!TIniCfgDataModule::ShiLi()->DuWenBen(200).isValid());

    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(settingsPath()));
    TIniCfgDataModule* settings = TIniCfgDataModule::ShiLi();
    QCOMPARE(settings->DuWenBen(200).toString(), QStringLiteral("192.168.1.5"));
    QVERIFY(settings->DuWenBen(201).isValid());
    QCOMPARE(settings->DuWenBen(201).toString(), QString());
    QCOMPARE(settings->DuWenBen(203).toString(), QStringLiteral("D:/clinic/ZEL_QOVN_DATA.FDB"));
    QCOMPARE(settings->DuWenBen(204).toString(), QStringLiteral("clinic"));
    QCOMPARE(settings->DuWenBen(205).toString(), QStringLiteral("pass word"));
    QVERIFY(!settings->DuWenBen(202).isValid());
    // The file holds the password: owner only.
    QCOMPARE(QFile::permissions(settingsPath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    // The empty port opens as the default again.
    TDBServerConnectConfig again;
    QCOMPARE(form(again).port->text(), QStringLiteral("3050"));
}

// A settings store that cannot take the entries (here closed, as the main
// window's end leaves it): the operator reads why, the dialog stays open with
// the entries, and the program is not ended.
void TestLianJiePeiZhi::saveNotStoredSaysSoAndKeepsTheDialog()
{
    TDBServerConnectConfig dialog;
    dialog.show();
    form(dialog).host->setCurrentText(QStringLiteral("192.168.1.5"));
    TIniCfgDataModule::ShiLi()->GuanBi();

    MessageCatcher catcher;
    QTimer::singleShot(0, &dialog, [&dialog] {
        click(dialog, "pushButton_TuiChu");
        QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
    });
    QCOMPARE(QApplication::exec(), 42);
    QCOMPARE(catcher.count, 1);
    QCOMPARE(catcher.icon, QMessageBox::Critical);
    QVERIFY2(catcher.text.contains(QStringLiteral("连接设置没有保存"))
                 && catcher.text.contains(TIniCfgDataModule::ShiLi()->XieRuShiBaiYuanYin())
                 && catcher.text.contains(settingsPath()),
             qPrintable(catcher.text));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(form(dialog).host->currentText(), QStringLiteral("192.168.1.5"));

    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(settingsPath()));
    for (const quint32 key : ServerKeys)
        QVERIFY(!TIniCfgDataModule::ShiLi()->DuWenBen(key).isValid());
}

void TestLianJiePeiZhi::connectionTest_data()
{
    QTest::addColumn<Host>("host");
    QTest::addColumn<File>("file");
    QTest::addColumn<bool>("clinicRow");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("expected"); // %1, %2: engine and data version; %D: driver text

    const QString noClinic = QStringLiteral(" -the database file is a firebrid format,but not for this software- ");
    const QString success = RivaZedIre::T043_ChengGongLianJieDaoFu;

    QTest::newRow("host not reachable")
        << ClosedPort << ClinicFile << true << QMessageBox::Critical << RivaZedIre::T041_DaoZhuJiWangLuoWu;
    QTest::newRow("reachable host, no file")
        << ListeningPort << NoFile << true << QMessageBox::Critical << RivaZedIre::T040_BiXuSheZhiHeXin;
    QTest::newRow("no host, no file")
        << NoHost << NoFile << true << QMessageBox::Critical << RivaZedIre::T040_BiXuSheZhiHeXin;
    QTest::newRow("file that cannot be opened")
        << NoHost << MissingFile << true << QMessageBox::Critical
        << RivaZedIre::T042_LianJieDaoZhuJiShu.arg(QStringLiteral("%D"));
    QTest::newRow("clinic database")
        << NoHost << ClinicFile << true << QMessageBox::Information
        << success.arg(QStringLiteral("%1"), QStringLiteral("0.983"), Glo_RuanJianMingCheng);
    QTest::newRow("database without the clinic row")
        << NoHost << ClinicFile << false << QMessageBox::Information
        << success.arg(QStringLiteral("%1"), noClinic, Glo_RuanJianMingCheng);
}

void TestLianJiePeiZhi::connectionTest()
{
    QFETCH(Host, host);
    QFETCH(File, file);
    QFETCH(bool, clinicRow);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, expected);

    if (!clinicRow)
        TFireBirdDataModule::ShiLi()->ZhiXingSQL(QStringLiteral("DELETE FROM G_AC01"));

    TDBServerConnectConfig dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Form f = form(dialog);
    switch (host) {
    case NoHost:
        f.host->setCurrentText(QString());
        break;
    case ListeningPort:
        f.host->setCurrentText(LoopbackHost);
        f.port->setText(QString::number(m_server.serverPort()));
        break;
    case ClosedPort:
        f.host->setCurrentText(LoopbackHost);
        f.port->setText(QString::number(closedPort()));
        break;
    }
    if (file == ClinicFile)
        f.file->setText(m_db->path());
    else if (file == MissingFile)
        f.file->setText(m_dir.filePath(QStringLiteral("no-such-folder/ZEL_QOVN_DATA.FDB")));
    else
        f.file->setText(QStringLiteral("   "));

    MessageCatcher catcher;
    click(dialog, "pushButton_CeShiLianJie");
    QCOMPARE(catcher.count, 1);
    QCOMPARE(catcher.icon, icon);

    if (expected.contains(QStringLiteral("%D"))) {
        // The driver's own error text follows the fixed words.
        const QString fixed = expected.left(expected.indexOf(QStringLiteral("%D")));
        QVERIFY2(catcher.text.startsWith(fixed) && catcher.text.size() > fixed.size(), qPrintable(catcher.text));
    } else if (expected.contains(QStringLiteral("%1"))) {
        // The engine's version, as the engine reports it.
        QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
        QVERIFY(q.exec(QStringLiteral("SELECT rdb$get_context('SYSTEM','ENGINE_VERSION') FROM RDB$DATABASE"))
                && q.next());
        const QString engine = q.value(0).toString();
        q.finish();
        QVERIFY(engine.startsWith(QLatin1Char('3')));
        QCOMPARE(catcher.text, expected.arg(engine));
    } else {
        QCOMPARE(catcher.text, expected);
    }

    if (expected == RivaZedIre::T040_BiXuSheZhiHeXin)
        QCOMPARE(dialog.focusWidget(), f.file);
    // The test connection is gone, the clinic connection untouched, nothing stored.
    QVERIFY(!QSqlDatabase::contains(TDBServerConnectConfig::CeShiLianJieMing));
    QVERIFY(TFireBirdDataModule::ShiLi()->ShiFouYiLianJie());
    for (const quint32 key : ServerKeys)
        QVERIFY(!TIniCfgDataModule::ShiLi()->DuWenBen(key).isValid());
}

void TestLianJiePeiZhi::chooseDatabaseFile()
{
    TDBServerConnectConfig dialog;
    dialog.show();
    QLineEdit* file = form(dialog).file;
    file->setText(QStringLiteral("before"));

    // Cancelled: the field keeps its text. Chosen: the field takes the path.
    for (const bool choose : {false, true}) {
        QStringList filters;
        QString unexpected;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                unexpected = box->text();
                box->done(QMessageBox::Ok);
                return;
            }
            auto* picker = qobject_cast<QFileDialog*>(modal);
            if (!picker)
                return;
            filters = picker->nameFilters();
            if (choose) {
                // Typed into the name box, as the operator would.
                auto* name = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name)
                    name->setText(m_db->path());
                static_cast<QDialog*>(picker)->accept(); // QFileDialog::accept, which checks the file
            }
            if (picker->isVisible())
                picker->reject();
        });
        timer.start(20);
        click(dialog, "pushButton_ChaZhaoZhuJi_2");
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        QCOMPARE(filters, QStringList{QStringLiteral("*.FDB *.fdb")});
        QCOMPARE(file->text(), choose ? m_db->path() : QStringLiteral("before"));
    }
}

void TestLianJiePeiZhi::findHostsListsAnsweringHosts()
{
    TDBServerConnectConfig dialog;
    searchLoopbackOnly(dialog);
    const Form f = form(dialog);
    f.host->setCurrentText(QStringLiteral("typed-host"));
    f.port->setText(QString::number(m_server.serverPort()));
    auto* menu = dialog.findChild<QMenu*>();
    QVERIFY(menu);
    findTwice(dialog);

    QCOMPARE(f.host->count(), 2);
    const QString name = f.host->itemText(0);
    QVERIFY(!name.isEmpty());
    QCOMPARE(f.host->itemText(1), LoopbackHost);
    QCOMPARE(f.host->currentText(), QStringLiteral("typed-host"));

    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("%1(%2)").arg(name, LoopbackHost));
    QCOMPARE(actions.at(1)->text(), LoopbackHost);
    actions.at(1)->trigger();
    QCOMPARE(f.host->currentText(), LoopbackHost);
    actions.at(0)->trigger();
    QCOMPARE(f.host->currentText(), name);

    // A third click lists the same host once; it is not probed again.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    click(dialog, "pushButton_ChaZhaoZhuJi");
    QCOMPARE(f.host->count(), 2);
    QCOMPARE(menu->actions().size(), 2);
}

// A real database server on this machine: the search lists it, choosing it
// fills the host, and the test connects to the clinic database over the
// network (and reports a wrong password with the server's words).
void TestLianJiePeiZhi::findsAndTestsADatabaseServer()
{
    clinictest::FirebirdServer server;
    QVERIFY2(server.isValid(), qPrintable(server.error()));
    QVERIFY2(server.start(), qPrintable(server.error()));
    // A database file of its own: the embedded engine of this process holds m_db's.
    clinictest::TestDatabase database;
    QVERIFY(database.isValid());

    TDBServerConnectConfig dialog;
    searchLoopbackOnly(dialog);
    const Form f = form(dialog);
    f.host->setCurrentText(QString());
    f.port->setText(QString::number(server.port()));
    findTwice(dialog);
    auto* menu = dialog.findChild<QMenu*>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(1)->text(), LoopbackHost);
    menu->actions().at(1)->trigger();
    QCOMPARE(f.host->currentText(), LoopbackHost);

    QString engine;
    {
        QSqlDatabase check = server.connect(QStringLiteral("lianjie-check"), database.path());
        QSqlQuery q(check);
        QVERIFY(q.exec(QStringLiteral("SELECT rdb$get_context('SYSTEM','ENGINE_VERSION') FROM RDB$DATABASE")) && q.next());
        engine = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lianjie-check"));

    f.user->setText(clinictest::FirebirdServer::user());
    f.file->setText(database.path());
    for (const bool rightPassword : {true, false}) {
        f.password->setText(rightPassword ? server.password() : server.password() + QStringLiteral("x"));
        MessageCatcher catcher;
        click(dialog, "pushButton_CeShiLianJie");
        QCOMPARE(catcher.count, 1);
        if (rightPassword) {
            QCOMPARE(catcher.icon, QMessageBox::Information);
            QCOMPARE(catcher.text,
                     RivaZedIre::T043_ChengGongLianJieDaoFu.arg(engine, QStringLiteral("0.983"), Glo_RuanJianMingCheng));
        } else {
            QCOMPARE(catcher.icon, QMessageBox::Critical);
            QVERIFY2(catcher.text.startsWith(RivaZedIre::T042_LianJieDaoZhuJiShu.arg(QString()))
                         && catcher.text.contains(QStringLiteral("password")),
                     qPrintable(catcher.text));
        }
    }
    QVERIFY(!QSqlDatabase::contains(TDBServerConnectConfig::CeShiLianJieMing));
}

void TestLianJiePeiZhi::windowsFitTheScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TDBServerConnectConfig"), [] { return new TDBServerConnectConfig; });
}

QTEST_MAIN(TestLianJiePeiZhi)
#include "tst_lianjiepeizhi.moc"
