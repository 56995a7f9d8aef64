#include "ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ServerModuleDatabase.h"

#include "Glo_QuanXian.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuGuanHu.h"
#include "TIniCfgDataModule.h"
#include "TYongHuDengLu.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shelltest;

// The login dialog on its own: the operator list, the checks before a login
// and the hidden maintenance entry.
class TestYongHuDengLu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsOnlyOperatorsWhoMayLogIn();
    void permissionWarningFollowsTheRules_data();
    void permissionWarningFollowsTheRules();
    void passwordCheck_data();
    void passwordCheck();
    void operatorLockedAfterListingIsRefused();
    void returnInThePasswordFieldTriesOnce();
    void versionMismatchShowsBothVersions_data();
    void versionMismatchShowsBothVersions();
    void noOperatorChosen();
    void unreadListIsSaidAndReadAgainOnceConnected();
    void unreadRulesLetNobodyIn();
    void maintenanceEntry_data();
    void maintenanceEntry();
    void wrongConsoleCodesAreLimited();
    void windowsFitTheScreen();
    void refusalCoversNoField();
    void leavingAsksFirst_data();
    void leavingAsksFirst();
    // Last: a yes ends the program's event loops for the rest of the run.
    void leavingOnYesEndsTheProgram();

private:
    static void sql(const QString& text) { dm()->ZhiXingSQL(text); }
    static void setPassword(int userSN, const QString& password);
    static void addOperator(int userSN, const QString& name, bool locked, bool mayLogIn, int deptSN = 1);
    TYongHuDengLu* open();

    HuanJing* m_env = nullptr;
    TYongHuDengLu* m_dialog = nullptr;
};

void TestYongHuDengLu::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestYongHuDengLu::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestYongHuDengLu::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    qiPaoWenBen();
    delete m_env;
}

void TestYongHuDengLu::setPassword(int userSN, const QString& password)
{
    dm()->ZhiXingBangDing(QStringLiteral("UPDATE G_AE01_A1 SET USERPASSWORD = :P WHERE USERSN = :U"),
                          {{QStringLiteral(":P"), clinictest::storedPassword(password)}, {QStringLiteral(":U"), userSN}}, 1,
                          QStringLiteral("password"));
}

void TestYongHuDengLu::addOperator(int userSN, const QString& name, bool locked, bool mayLogIn, int deptSN)
{
    dm()->ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, USERPASSWORD, DEPTSN, ISLOCKED, "
                                         "ISOPERATORROLE) VALUES (:U, :N, '', :D, :L, :R)"),
                          {{QStringLiteral(":U"), userSN},
                           {QStringLiteral(":N"), name},
                           {QStringLiteral(":D"), deptSN},
                           {QStringLiteral(":L"), locked},
                           {QStringLiteral(":R"), mayLogIn}},
                          1, QStringLiteral("operator"));
}

TYongHuDengLu* TestYongHuDengLu::open()
{
    m_dialog = new TYongHuDengLu;
    m_dialog->show();
    return m_dialog;
}

void TestYongHuDengLu::listsOnlyOperatorsWhoMayLogIn()
{
    QImage photo(20, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    QVERIFY(dm()->XieRuErJinZhiShuJu(QStringLiteral("UPDATE G_AE01_A1 SET USERPICTURE = ? WHERE USERSN = 1"), png));
    addOperator(2, QStringLiteral("医生甲"), false, true);
    addOperator(3, QStringLiteral("已停用"), true, true);
    addOperator(4, QStringLiteral("非操作员"), false, false);
    addOperator(5, QStringLiteral("无科室"), false, true, 99);

    TYongHuDengLu* dialog = open();
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
    auto* photoLabel = dialog->findChild<QLabel*>(QStringLiteral("label_ZhaoPian"));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    texts.sort();
    QCOMPARE(texts, QStringList({QStringLiteral("(1)管理员"), QStringLiteral("(2)医生甲")}));

    // The first entry is chosen at once, with its photo.
    QCOMPARE(list->currentIndex(), 0);
    const int admin = list->findText(QStringLiteral("(1)管理员"));
    list->setCurrentIndex(admin);
    QVERIFY(!photoLabel->pixmap().isNull());
    QCOMPARE(photoLabel->pixmap().size(), QSize(20, 30));
    list->setCurrentIndex(1 - admin);
    QVERIFY(photoLabel->pixmap().isNull());

    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("label_RuanJianBanBenHao"))->text(), QStringLiteral("0.983"));
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("label_WangLuoBanLianJieSheZhi"))->isHidden());
    const QString info = dialog->findChild<QLabel*>(QStringLiteral("label_SystemInfomation"))->text();
    QVERIFY2(info.contains(QStringLiteral("FireBird 3.")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("数据文件: ")), qPrintable(info));
}

void TestYongHuDengLu::permissionWarningFollowsTheRules_data()
{
    QTest::addColumn<bool>("control");
    QTest::newRow("control on") << true;
    QTest::newRow("control off") << false;
}

void TestYongHuDengLu::permissionWarningFollowsTheRules()
{
    QFETCH(bool, control);
    sql(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = %1").arg(control ? "TRUE" : "FALSE"));
    TYongHuDengLu* dialog = open();
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("label_RightsEnabled"))->isVisible(), !control);
}

void TestYongHuDengLu::passwordCheck_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no password, empty field") << QString() << QString() << true;
    QTest::newRow("no password, something typed") << QString() << QStringLiteral("x") << false;
    QTest::newRow("right password") << QStringLiteral("Ab3#") << QStringLiteral("Ab3#") << true;
    QTest::newRow("blanks around it") << QStringLiteral("Ab3#") << QStringLiteral("  Ab3# ") << true;
    QTest::newRow("letter case matters") << QStringLiteral("Ab3#") << QStringLiteral("ab3#") << false;
    QTest::newRow("empty field") << QStringLiteral("Ab3#") << QString() << false;
    QTest::newRow("eight characters") << QStringLiteral("12345678") << QStringLiteral("12345678") << true;
}

void TestYongHuDengLu::passwordCheck()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    if (!stored.isEmpty())
        setPassword(1, stored);

    XiaoXi messages;
    TYongHuDengLu* dialog = open();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"));
    field->setText(typed);
    dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    QCoreApplication::processEvents();

    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(QLatin1Char('\n'))));
    if (accepted) {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(Glo_DangQianHuiHua->USERSN, 1);
        QCOMPARE(Glo_DangQianHuiHua->USERNAME, QStringLiteral("管理员"));
        QCOMPARE(Glo_DangQianHuiHua->DEPTNAME, QStringLiteral("门诊部"));
        QVERIFY(Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI);
        QVERIFY(Glo_YouQuanXian(Glo_DangQianHuiHua, 10081));
        QCOMPARE(qiPaoWenBen(), QString());
    } else {
        QCOMPARE(qiPaoWenBen(), RivaZedIre::T068_DengLuShiBaiKeNeng);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != QDialog::Accepted);
        QCOMPARE(field->text(), typed);
        // Nothing of the operator reached the login record.
        QCOMPARE(Glo_DangQianHuiHua->USERSN, 0);
        QVERIFY(Glo_DangQianHuiHua->YongHuQuanXian->isEmpty());
    }
}

void TestYongHuDengLu::operatorLockedAfterListingIsRefused()
{
    TYongHuDengLu* dialog = open();
    sql(QStringLiteral("UPDATE G_AE01_A1 SET ISLOCKED = TRUE WHERE USERSN = 1"));
    dialog->accept();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T068_DengLuShiBaiKeNeng);
    QVERIFY(dialog->isVisible());
    QCOMPARE(Glo_DangQianHuiHua->USERSN, 0);
}

void TestYongHuDengLu::returnInThePasswordFieldTriesOnce()
{
    setPassword(1, QStringLiteral("abc"));
    TYongHuDengLu* dialog = open();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"));
    field->setText(QStringLiteral("abd"));
    QTest::keyClick(field, Qt::Key_Return);
    int bubbles = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        bubbles += qobject_cast<GLO_ChuangKou_TanChuang*>(w) && w->isVisible() ? 1 : 0;
    QCOMPARE(bubbles, 1);
    QVERIFY(dialog->isVisible());

    qiPaoWenBen();
    field->setText(QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestYongHuDengLu::versionMismatchShowsBothVersions_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shown");
    QTest::newRow("older data") << QStringLiteral("UPDATE G_AC01 SET V2 = 982") << QStringLiteral("0.982");
    QTest::newRow("other major") << QStringLiteral("UPDATE G_AC01 SET V1 = 1") << QStringLiteral("1.983");
    QTest::newRow("no rules row") << QStringLiteral("DELETE FROM G_AC01") << QStringLiteral("0.0");
}

void TestYongHuDengLu::versionMismatchShowsBothVersions()
{
    QFETCH(QString, change);
    QFETCH(QString, shown);
    sql(change);
    XiaoXi messages;
    TYongHuDengLu* dialog = open();
    // The right (empty) password does not get past the version.
    dialog->accept();
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(clinictest::nth(messages.texts, 0), QStringLiteral("程序版本和数据库版本不一致,无法登录软件\n数据库版本: %1\n程序版本:0.983").arg(shown));
    QVERIFY(dialog->isVisible());
    QCOMPARE(Glo_DangQianHuiHua->USERSN, 0);
}

void TestYongHuDengLu::noOperatorChosen()
{
    XiaoXi messages;
    TYongHuDengLu* dialog = open();
    dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"))->setCurrentIndex(-1);
    dialog->accept();
    QCOMPARE(messages.texts, QStringList{RivaZedIre::T067_QingZaiShangMianXianXuan});
    QVERIFY(dialog->isVisible());
}

// Opened while the server is away (the main window's "重新登录软件" with the
// connection down): the failed reads are said as such, never as "permission
// control off", nobody logs in from them, and once the program is connected
// again the dialog reads anew.
void TestYongHuDengLu::unreadListIsSaidAndReadAgainOnceConnected()
{
    clinictest::ServerModuleDatabase database;
    QVERIFY2(database.isConnected(), qPrintable(database.connectError()));
    sql(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = TRUE"));
    QVERIFY(database.server().stop(true));
    TYongHuDengLu* dialog = open();
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
    auto* line = dialog->findChild<QLabel*>(QStringLiteral("label_RightsEnabled"));
    QCOMPARE(list->count(), 0);
    const QString unread = QStringLiteral("没有读取到操作员和系统设置,连接数据库后将重新读取。\n")
                           + TFireBirdDataModule::LianJieDuanKaiDuQuWenBen();
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), unread);
    {
        XiaoXi messages;
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        QCOMPARE(messages.texts, QStringList{unread});
    }
    QVERIFY(dialog->isVisible());
    QCOMPARE(Glo_DangQianHuiHua->USERSN, 0);

    QVERIFY(database.server().start());
    QVERIFY(dm()->ChongXinLianJie());
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QStringLiteral("(1)管理员"));
    QVERIFY(!line->isVisible());
    delete m_dialog;
    m_dialog = nullptr;
}

// Rules that cannot be read are never taken for permission control off: the
// login stops with why.
void TestYongHuDengLu::unreadRulesLetNobodyIn()
{
    sql(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = TRUE"));
    TYongHuDengLu* dialog = open();
    sql(QStringLiteral("ALTER TABLE G_AC01 ALTER COLUMN TS_CHEXIAOPANDIAN TO TS_CHEXIAOPANDIAN_X"));
    XiaoXi messages;
    dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("读取系统规则失败,现在不能登录。\n")
                                         + TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()});
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->result() != QDialog::Accepted);
    QCOMPARE(Glo_DangQianHuiHua->USERSN, 0);
}

void TestYongHuDengLu::maintenanceEntry_data()
{
    QTest::addColumn<QString>("storedCode"); // set through the console's own setter; "plain:" stores the text as is
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
    const int right = int(Qt::RightButton);
    const QString own = QStringLiteral("Zk9-wq'%");
    const QString notSet = QStringLiteral("本机尚未设置后台维护访问码,请由拥有“操作员及授权管护”权限的管理员在“业务规则及参数配置”中设置");
    const QString wrong = QStringLiteral("访问码错误");
    QTest::newRow("own code") << own << right << ctrlAlt << own << true << true << QString();
    QTest::newRow("shift held too") << own << right << int(ctrlAlt | Qt::ShiftModifier) << own << true << true
                                    << QString();
    QTest::newRow("no code set: shut, says why") << QString() << right << ctrlAlt << QStringLiteral("pulXE") << false
                                                 << false << notSet;
    QTest::newRow("former built-in code") << own << right << ctrlAlt << QStringLiteral("pulXE") << true << false
                                          << wrong;
    QTest::newRow("case matters") << own << right << ctrlAlt << QStringLiteral("zk9-wq'%") << true << false << wrong;
    QTest::newRow("code kept in clear text is no code") << QStringLiteral("plain:Zk9-wq") << right << ctrlAlt
                                                         << QStringLiteral("Zk9-wq") << true << false << wrong;
    QTest::newRow("cancelled prompt") << own << right << ctrlAlt << QString() << true << false << QString();
    QTest::newRow("only control") << own << right << int(Qt::ControlModifier) << own << false << false << QString();
    QTest::newRow("left button") << own << int(Qt::LeftButton) << ctrlAlt << own << false << false << QString();
}

void TestYongHuDengLu::maintenanceEntry()
{
    QFETCH(QString, storedCode);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(bool, prompted);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    THouTaiShuJuGuanHu::WangJiCuoWuFangWenMa();
    if (storedCode.startsWith(QLatin1String("plain:")))
        TIniCfgDataModule::ShiLi()->XieWenBen(Glo_SheZhi_HouTaiFangWenMa, storedCode.mid(6));
    else
        THouTaiShuJuGuanHu::SheZhiFangWenMa(storedCode);
    if (!storedCode.isEmpty() && !storedCode.startsWith(QLatin1String("plain:"))) {
        const QString stored = TIniCfgDataModule::ShiLi()->DuWenBen(Glo_SheZhi_HouTaiFangWenMa).toString();
        QVERIFY2(!stored.contains(storedCode) && stored.startsWith(QLatin1String("pbkdf2_sha256$")), qPrintable(stored));
    }

    JianShi<QInputDialog> prompt([&typed](QInputDialog* d) {
        if (typed.isEmpty()) {
            d->reject();
            return;
        }
        d->setTextValue(typed);
        d->accept();
    });
    XiaoXi messages;
    TYongHuDengLu* dialog = open();
    auto* version = dialog->findChild<QLabel*>(QStringLiteral("label_RuanJianBanBenHao"));
    QTest::mouseRelease(version, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(30);
    QCOMPARE(prompt.count(), prompted ? 1 : 0);
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    auto* console = dialog->findChild<THouTaiShuJuGuanHu*>();
    QCOMPARE(console != nullptr, opens);
    if (console)
        QVERIFY(console->isVisible());
}

void TestYongHuDengLu::wrongConsoleCodesAreLimited()
{
    THouTaiShuJuGuanHu::WangJiCuoWuFangWenMa();
    THouTaiShuJuGuanHu::SheZhiFangWenMa(QStringLiteral("Zk9-wq"));
    QString why;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!THouTaiShuJuGuanHu::HeDuiFangWenMa(QStringLiteral("guess%1").arg(i), &why));
        QCOMPARE(why, QStringLiteral("访问码错误"));
    }
    // The fourth try within the minute is refused even with the right code.
    QVERIFY(!THouTaiShuJuGuanHu::HeDuiFangWenMa(QStringLiteral("Zk9-wq"), &why));
    QCOMPARE(why, QStringLiteral("访问码错误次数过多,请一分钟后再试"));
    THouTaiShuJuGuanHu::WangJiCuoWuFangWenMa();
    QVERIFY(THouTaiShuJuGuanHu::HeDuiFangWenMa(QStringLiteral("Zk9-wq"), &why));
}

void TestYongHuDengLu::windowsFitTheScreen()
{
    // The database in folders of long names, as a workstation's program
    // folder may be: the dialog's line naming it wraps at its folders.
    const QString here = dm()->LianJie().databaseName();
    QTemporaryDir deep(clinictest::TestDatabase::scratchDir() + QStringLiteral("/clinic-front-desk-2026-12-17-XXXXXX"));
    const QString folder = deep.filePath(QStringLiteral("program-folder-of-the-workstation-335-bde4/release-0.983-x86_64"));
    QVERIFY(QDir().mkpath(folder));
    const QString there = folder + QStringLiteral("/ZEL_QOVN_DATA.FDB");
    dm()->GuanBiShuJuKu();
    QVERIFY(QFile::copy(here, there));
    auto connectTo = [](const QString& path) {
        QString error;
        const bool ok = dm()->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                             TFireBirdDataModule::MoRenLianJieXuanXiang, &error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    };
    QVERIFY(connectTo(there));
    CLINIC_FIT_CHECK(QStringLiteral("TYongHuDengLu"), [] { return new TYongHuDengLu; });
    dm()->GuanBiShuJuKu();
    QVERIFY(connectTo(here));
}


void TestYongHuDengLu::refusalCoversNoField()
{
    TYongHuDengLu* dialog = open();
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"))->setText(QStringLiteral("wrong"));
    dialog->accept();
    QWidget* bubble = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<GLO_ChuangKou_TanChuang*>(w) && w->isVisible())
            bubble = w;
    }
    QVERIFY(bubble);
    // Beside the dialog: neither the operator list nor any other field is covered.
    QVERIFY2(!bubble->frameGeometry().intersects(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(bubble->x()).arg(bubble->y()).arg(bubble->width())
                            .arg(bubble->height())));
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T068_DengLuShiBaiKeNeng);
}

void TestYongHuDengLu::leavingAsksFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("exit button") << "button";
    QTest::newRow("title bar") << "close";
}

void TestYongHuDengLu::leavingAsksFirst()
{
    QFETCH(QString, how);
    // Answered no: the dialog stays, as it is.
    XiaoXi messages(QMessageBox::No);
    TYongHuDengLu* dialog = open();
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"));
    field->setText(QStringLiteral("abc"));
    if (how == QLatin1String("esc"))
        QTest::keyClick(field, Qt::Key_Escape);
    else if (how == QLatin1String("button"))
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_QuXiao"))->click();
    else
        dialog->close();
    QTRY_COMPARE(messages.texts, QStringList{RivaZedIre::T050_QueRenTuiChuRuanJian});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    QCOMPARE(field->text(), QStringLiteral("abc"));
}

void TestYongHuDengLu::leavingOnYesEndsTheProgram()
{
    XiaoXi messages(QMessageBox::Yes);
    TYongHuDengLu* dialog = open();
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa")), Qt::Key_Escape);
    QTRY_COMPARE(messages.texts, QStringList{RivaZedIre::T050_QueRenTuiChuRuanJian});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // The program was told to end: an event loop started now returns at once.
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), -1);
}

QTEST_MAIN(TestYongHuDengLu)
#include "tst_yonghudenglu.moc"
