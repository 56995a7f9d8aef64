#include "ShellTest.h"
#include "support/FirebirdServer.h"
#include "support/Fixtures.h"
#include "support/ServerModuleDatabase.h"
#include "support/FitCheck.h"

#include "Glo_ChangLiang.h"
#include "Glo_QuanXian.h"
#include "Glo_ZhuanHuan.h"
#include "TFireBirdDataModule.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAn.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "THouTaiShuJuChaXunDaoChu.h"
#include "TKeShiGuanHu.h"
#include "TKeShiXuanZeDlg.h"
#include "TShuJuBeiFenYuHuiFu.h"
#include "TXiTongGuiZeCanShu.h"
#include "TKaiYuanRuanJianBanQuan.h"
#include "TLianXiZuoZhe.h"
#include "TYongHuDengLu.h"
#include "TXiuGaiWoDeMiMa.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"
#include "TZhuChuangKou.h"
#include "TZhuChuangKou_SuoLueTuBiao.h"
#include "TZhuChuangKou_YiKaiChuangKouCaiDanXiang.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QWidgetAction>
#include <QWindow>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

using namespace shelltest;

// The main window from start-up to closing, driven as an operator would.
class TestZhuChuangKou : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpOpensTheLoginAndFillsTheWindow();
    void rightRefusalNamesTheRight();
    void reLoginIsRefusedWhileAWorkingWindowIsOpen();
    void thumbnailsFollowTheWindows();
    void workingWindowsStayAboveTheMainWindow();
    void openedWindowMenuFollowsTheWindows();
    void restoreAndMinimiseAll();
    void languageActionsWriteKey39_data();
    void languageActionsWriteKey39();
    void destroyingSavesTheToolbarLayout();
    void closingAsksFirst_data();
    void closingAsksFirst();
    void ownPassword_data();
    void ownPassword();
    void storedAppearance_data();
    void storedAppearance();
    void skinAndFontMenus();
    void choiceNotStoredIsSaid_data();
    void choiceNotStoredIsSaid();
    void recentPatients();
    void toolbarAndMissingShortcut();
    void contactDialogOpensTheCredits();
    void administrationActions();
    void priceActions_data();
    void priceActions();
    void lostConnectionIsOfferedAgain();
    void chargeConnectsAgainAfterNo();
    void readAfterAStoredDepositClaimsNothingUnsaved();
    void saveOfUnknownOutcomeIsFoundOutAtTheReconnect();
    void windowsFitTheScreen();

private:
    TZhuChuangKou* openMainWindow();
    // Answers the login dialog that the main window brings up.
    void logIn(const QString& entry = QStringLiteral("(1)管理员"), const QString& password = QString());
    QStringList statusTexts() const;
    QList<TZhuChuangKou_SuoLueTuBiao*> tiles() const;
    QAction* action(const char* name) const { return m_window->findChild<QAction*>(QLatin1String(name)); }
    // Closes the department window the reconnect opened and the main window,
    // and the connection, while the case's own server is still there.
    void closeBeforeTheServer();

    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
};

void TestZhuChuangKou::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestZhuChuangKou::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestZhuChuangKou::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    qApp->setStyleSheet(QString());
    delete m_env;
}

TZhuChuangKou* TestZhuChuangKou::openMainWindow()
{
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    return m_window;
}

void TestZhuChuangKou::logIn(const QString& entry, const QString& password)
{
    JianShi<TYongHuDengLu> login([&](TYongHuDengLu* dialog) {
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        list->setCurrentIndex(list->findText(entry));
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"))->setText(password);
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
}

QStringList TestZhuChuangKou::statusTexts() const
{
    QStringList texts;
    for (QLabel* label : m_window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

QList<TZhuChuangKou_SuoLueTuBiao*> TestZhuChuangKou::tiles() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* bar = m_window->findChild<QToolBar*>(QStringLiteral("toolBar_SuoLueTu"));
    return bar->findChildren<TZhuChuangKou_SuoLueTuBiao*>();
}

void TestZhuChuangKou::startUpOpensTheLoginAndFillsTheWindow()
{
    bool modal = false;
    QString firstEntry;
    JianShi<TYongHuDengLu> login([&](TYongHuDengLu* dialog) {
        modal = dialog->isModal() && QApplication::activeModalWidget() == dialog;
        firstEntry = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"))->currentText();
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    openMainWindow();
    // The login waits for the event loop.
    QVERIFY(!m_window->findChild<TYongHuDengLu*>());
    QCOMPARE(m_window->windowTitle(), Glo_RuanJianMingCheng + QStringLiteral(" 0.983"));
    QCOMPARE(statusTexts(), QStringList({Glo_RuanJianMingCheng, QStringLiteral("操作员姓名"), QStringLiteral("操作员编号"),
                                         QStringLiteral("操作员科室"), QStringLiteral("数据库时间:")}));

    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    QVERIFY(modal);
    // The demo database's first login: the administrator, no password.
    QCOMPARE(firstEntry, QStringLiteral("(1)管理员"));

    QCOMPARE(m_window->windowTitle(), Glo_RuanJianMingCheng);
    const QStringList texts = statusTexts();
    QCOMPARE(texts.mid(0, 4), QStringList({Glo_RuanJianMingCheng, QStringLiteral("操作员姓名:管理员"),
                                           QStringLiteral("操作员编号:1"), QStringLiteral("操作员科室:门诊部")}));
    const QString today = dm()->HuoQuFuWuQiShiJian().date().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY2(clinictest::nth(texts, 4).startsWith(QStringLiteral("数据库时间:") + today + QLatin1Char(' ')), qPrintable(clinictest::nth(texts, 4)));
    QVERIFY2(clinictest::nth(texts, 4).contains(QStringLiteral(")年")), qPrintable(clinictest::nth(texts, 4)));
    QVERIFY(m_window->centralWidget()->styleSheet().contains(QStringLiteral(":/images/bkimage.jpg")));
    // The medical-insurance menu never shows.
    QAction* insurance = m_window->findChild<QMenu*>(QStringLiteral("menu_YiBaoJieKou"))->menuAction();
    QVERIFY(!m_window->menuBar()->actions().contains(insurance));
    QVERIFY(!insurance->isVisible());
}

void TestZhuChuangKou::rightRefusalNamesTheRight()
{
    QVERIFY(dm()->ShouQuan(1, {10081}, {false}));
    openMainWindow();
    logIn();

    XiaoXi messages;
    action("action_HouTaiShuJuChaXunDaoChu")->trigger();
    QCOMPARE(messages.texts, QStringList{QStringLiteral(
                                 "你没有执行 < 后台执行数据库SQL命令查询并导出 > 的授权,请联系管理员获取该操作权限")});
    QVERIFY(!Glo_HouTaiShuJuChaXunDaoChu_ShiLi);

    // Granted (the rights are read at login): one window, raised again on the next use.
    QVERIFY(dm()->ShouQuan(1, {10081}, {true}));
    action("action_ChongXinDengLuRuanJian")->trigger();
    logIn();
    action("action_HouTaiShuJuChaXunDaoChu")->trigger();
    THouTaiShuJuChaXunDaoChu* first = Glo_HouTaiShuJuChaXunDaoChu_ShiLi;
    QVERIFY(first && first->isVisible());
    first->showMinimized();
    action("action_HouTaiShuJuChaXunDaoChu")->trigger();
    QCOMPARE(Glo_HouTaiShuJuChaXunDaoChu_ShiLi, first);
    QVERIFY(!first->isMinimized());
    QCOMPARE(messages.texts.size(), 1);
    first->close();
    QTRY_VERIFY(!Glo_HouTaiShuJuChaXunDaoChu_ShiLi);
}

void TestZhuChuangKou::reLoginIsRefusedWhileAWorkingWindowIsOpen()
{
    dm()->ZhiXingSQL(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, USERPASSWORD, DEPTSN, ISLOCKED, "
                                    "ISOPERATORROLE, ZHENDUANSHI) VALUES (2, '护士乙', '', 1, FALSE, TRUE, '2号诊室')"));
    openMainWindow();
    logIn();
    QVERIFY(Glo_YouQuanXian(Glo_DangQianHuiHua, 10081));

    auto* window = new ShiYanChuangKou(QStringLiteral("库存"), m_window);
    window->show();
    window->showMinimized();
    {
        // A login that should not come: taken (not cancelled, which would end the program).
        int dialogs = 0;
        JianShi<TYongHuDengLu> watch([&dialogs](TYongHuDengLu* d) {
            ++dialogs;
            d->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        XiaoXi messages;
        action("action_ChongXinDengLuRuanJian")->trigger();
        QTest::qWait(50);
        QCOMPARE(messages.texts, QStringList{RivaZedIre::T051_QingXianGuanBiSuoYou});
        QCOMPARE(dialogs, 0);
    }
    QCOMPARE(statusTexts().at(1), QStringLiteral("操作员姓名:管理员"));

    window->close();
    QTRY_VERIFY(m_window->YiKaiChuangKou().isEmpty());
    action("action_ChongXinDengLuRuanJian")->trigger();
    logIn(QStringLiteral("(2)护士乙"));
    QCOMPARE(statusTexts().mid(1, 3), QStringList({QStringLiteral("操作员姓名:护士乙"), QStringLiteral("操作员编号:2"),
                                                   QStringLiteral("操作员科室:门诊部[2号诊室]")}));
    // The same record, refilled: the administrator's rights are gone.
    QCOMPARE(Glo_DangQianHuiHua->USERSN, 2);
    QVERIFY(!Glo_YouQuanXian(Glo_DangQianHuiHua, 10081));
}

void TestZhuChuangKou::thumbnailsFollowTheWindows()
{
    openMainWindow();
    logIn();
    auto* bar = m_window->findChild<QToolBar*>(QStringLiteral("toolBar_SuoLueTu"));
    QVERIFY(!bar->isHidden());

    auto* wide = new ShiYanChuangKou(QStringLiteral("甲"), m_window, QSize(800, 600));
    auto* tall = new ShiYanChuangKou(QStringLiteral("乙"), m_window, QSize(300, 900));
    auto* third = new ShiYanChuangKou(QStringLiteral("丙"), m_window);
    for (QWidget* w : {static_cast<QWidget*>(wide), static_cast<QWidget*>(tall), static_cast<QWidget*>(third)})
        w->show();
    QTRY_COMPARE(tiles().size(), 3);
    // A window that reports its opening a second time keeps one tile.
    Glo_TongZhiZhuChuangKou(m_window, tall, TUserEvent_ZhuChuangKou_SuoLueTu::DaKai);
    QTest::qWait(20);
    QCOMPARE(tiles().size(), 3);
    QStringList captions;
    for (TZhuChuangKou_SuoLueTuBiao* tile : tiles()) {
        captions << tile->findChild<QLabel*>(QStringLiteral("label_Caption"))->text();
        // Stretched to the frame, whatever the window's proportions.
        QCOMPARE(tile->findChild<QLabel*>(QStringLiteral("label_SnapShot"))->pixmap().size(), QSize(192, 90));
    }
    QCOMPARE(captions, QStringList({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));

    // A title change rebuilds the tiles with the new title.
    tall->setWindowTitle(QStringLiteral("乙二"));
    QTRY_COMPARE(tiles().at(1)->findChild<QLabel*>(QStringLiteral("label_Caption"))->text(), QStringLiteral("乙二"));

    // The tile's close mark closes the window, and its tile goes.
    QTest::mouseClick(tiles().at(1)->findChild<QLabel*>(QStringLiteral("label_Close")), Qt::LeftButton);
    QTRY_COMPARE(tiles().size(), 2);
    QCOMPARE(tiles().at(1)->ChuangKou(), third);

    // A click on the snapshot brings its window back.
    wide->showMinimized();
    QTest::mouseClick(tiles().at(0)->findChild<QLabel*>(QStringLiteral("label_SnapShot")), Qt::RightButton);
    QVERIFY(wide->isMinimized());
    QTest::mouseClick(tiles().at(0)->findChild<QLabel*>(QStringLiteral("label_SnapShot")), Qt::LeftButton);
    QVERIFY(!wide->isMinimized());

    // Opened while the bar is hidden: never a tile.
    m_window->findChild<QMenu*>(QStringLiteral("menu_WoDeShiXiang_GongJuLan"))->actions().at(1)->trigger();
    QVERIFY(bar->isHidden());
    auto* hidden = new ShiYanChuangKou(QStringLiteral("丁"), m_window);
    hidden->show();
    QTest::qWait(30);
    bar->toggleViewAction()->trigger();
    QVERIFY(!bar->isHidden());
    wide->close();
    QTRY_COMPARE(tiles().size(), 1);
    QCOMPARE(tiles().first()->ChuangKou(), third);
}

void TestZhuChuangKou::workingWindowsStayAboveTheMainWindow()
{
    openMainWindow();
    logIn();
    // A window the menu opens gets its tile without doing anything itself.
    action("action_KeShiGuanHu")->trigger();
    TKeShiGuanHu* departments = Glo_KeShiGuanHu_ShiLi;
    QVERIFY(departments && departments->isVisible());
    QTRY_COMPARE(tiles().size(), 1);
    QCOMPARE(tiles().first()->ChuangKou(), departments);
    QCOMPARE(tiles().first()->findChild<QLabel*>(QStringLiteral("label_Caption"))->text(),
             departments->windowTitle());

    // The window manager keeps it above the main window ...
    QVERIFY(departments->windowHandle());
    QCOMPARE(departments->windowHandle()->transientParent(), m_window->windowHandle());

    // ... and activating the main window raises it again; a minimised one stays down.
    auto* minimised = new ShiYanChuangKou(QStringLiteral("甲"), m_window);
    minimised->show();
    minimised->showMinimized();
    QTRY_COMPARE(tiles().size(), 2);
    int raised = 0;
    int raisedMinimised = 0;
    struct ZOrder : QObject
    {
        int* count;
        ZOrder(int* c, QObject* parent) : QObject(parent), count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::ZOrderChange)
                ++*count;
            return false;
        }
    };
    departments->installEventFilter(new ZOrder(&raised, departments));
    minimised->installEventFilter(new ZOrder(&raisedMinimised, minimised));
    QApplication::setActiveWindow(departments);
    QApplication::setActiveWindow(m_window);
    QTRY_VERIFY(raised > 0);
    QCOMPARE(raisedMinimised, 0);

    departments->close();
    QTRY_COMPARE(tiles().size(), 1);
    QCOMPARE(tiles().first()->ChuangKou(), minimised);
}

void TestZhuChuangKou::openedWindowMenuFollowsTheWindows()
{
    openMainWindow();
    logIn();
    auto* menu = m_window->findChild<QMenu*>(QStringLiteral("menu_YiKaiChuangKou"));
    auto entries = [menu] {
        QStringList out;
        emit menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                out << QStringLiteral("-");
            else if (auto* wa = qobject_cast<QWidgetAction*>(a))
                out << wa->defaultWidget()->findChild<QLabel*>(QStringLiteral("label_WndCaption"))->text();
            else
                out << a->text();
        }
        return out;
    };
    const QStringList fixed{QStringLiteral("恢复显示所有子窗口"), QStringLiteral("最小化所有子窗口")};
    QCOMPARE(entries(), fixed);

    auto* a = new ShiYanChuangKou(QStringLiteral("挂号"), m_window);
    auto* b = new ShiYanChuangKou(QStringLiteral("收费"), m_window);
    auto* c = new ShiYanChuangKou(QStringLiteral("库存"), m_window);
    a->show();
    b->show();
    c->show();
    QCOMPARE(entries(), fixed + QStringList({QStringLiteral("-"), QStringLiteral(" 1 : 挂号"), QStringLiteral("-"),
                                             QStringLiteral(" 2 : 收费"), QStringLiteral("-"),
                                             QStringLiteral(" 3 : 库存")}));

    // The entry's X closes its window; the next opening renumbers.
    auto* second = qobject_cast<QWidgetAction*>(menu->actions().at(5))->defaultWidget();
    second->findChild<QPushButton*>(QStringLiteral("pushButton_CloseWnd"))->click();
    QTRY_COMPARE(m_window->YiKaiChuangKou().size(), 2);
    QCOMPARE(entries(), fixed + QStringList({QStringLiteral("-"), QStringLiteral(" 1 : 挂号"), QStringLiteral("-"),
                                             QStringLiteral(" 2 : 库存")}));

    // Any button on the caption brings the window forward.
    c->showMinimized();
    auto* third = qobject_cast<QWidgetAction*>(menu->actions().at(5))->defaultWidget();
    QTest::mousePress(third->findChild<QLabel*>(QStringLiteral("label_WndCaption")), Qt::RightButton);
    QVERIFY(!c->isMinimized());
}

void TestZhuChuangKou::restoreAndMinimiseAll()
{
    openMainWindow();
    logIn();
    auto* normal = new ShiYanChuangKou(QStringLiteral("甲"), m_window);
    auto* big = new ShiYanChuangKou(QStringLiteral("乙"), m_window);
    normal->show();
    big->showMaximized();

    action("action_YiKaiChuangKou_ZuiXiaoHuaSuoYou")->trigger();
    QVERIFY(normal->isMinimized());
    QVERIFY(big->isMinimized());

    big->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    action("action_YiKaiChuangKou_HuiFuSuoYou")->trigger();
    QVERIFY(!normal->isMinimized());
    QVERIFY(normal->isVisible());
    // A maximised window is left as it is.
    QVERIFY(big->windowState() & Qt::WindowMaximized);
}

void TestZhuChuangKou::languageActionsWriteKey39_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("stored");
    QTest::newRow("simplified") << QStringLiteral("action_WoDeShiXiang_JianTiZhongWen") << 0 << 1;
    QTest::newRow("traditional") << QStringLiteral("action_WoDeShiXiang_FanTiZhongWen") << 1 << 0;
}

void TestZhuChuangKou::languageActionsWriteKey39()
{
    QFETCH(QString, name);
    QFETCH(int, before);
    QFETCH(int, stored);
    TIniCfgDataModule::ShiLi()->XieZhengShu(39, before);
    openMainWindow();
    logIn();
    // The script of this start is ticked, as the font and skin menus tick theirs.
    QAction* simplified = m_window->findChild<QAction*>(QStringLiteral("action_WoDeShiXiang_JianTiZhongWen"));
    QAction* traditional = m_window->findChild<QAction*>(QStringLiteral("action_WoDeShiXiang_FanTiZhongWen"));
    QVERIFY(simplified->isCheckable() && traditional->isCheckable());
    QCOMPARE(simplified->isChecked(), before == 1);
    QCOMPARE(traditional->isChecked(), before != 1);
    XiaoXi messages;
    m_window->findChild<QAction*>(name)->trigger();
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuZhengShu(39).toInt(), stored);
    QVERIFY(messages.texts.isEmpty());
    // The tick follows the choice, one entry at a time.
    QCOMPARE(simplified->isChecked(), stored == 1);
    QCOMPARE(traditional->isChecked(), stored != 1);
    // Chosen again, the entry stays ticked.
    m_window->findChild<QAction*>(name)->trigger();
    QCOMPARE(m_window->findChild<QAction*>(name)->isChecked(), true);
}

void TestZhuChuangKou::destroyingSavesTheToolbarLayout()
{
    openMainWindow();
    logIn();
    m_window->findChild<QToolBar*>(QStringLiteral("toolBar_SuoLueTu"))->toggleViewAction()->trigger();
    delete m_window;
    m_window = nullptr;
    // The window closes the settings store and the database as it goes.
    QVERIFY(!dm()->ShiFouYiLianJie());
    QVERIFY(TIniCfgDataModule::ShiLi()->DuErJinZhi(35).isNull());

    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_env->settingsPath()));
    QVERIFY(!TIniCfgDataModule::ShiLi()->DuErJinZhi(35).toByteArray().isEmpty());
    // Built again (and gone before its login comes up): the bar stays hidden.
    m_window = new TZhuChuangKou;
    QVERIFY(m_window->findChild<QToolBar*>(QStringLiteral("toolBar_SuoLueTu"))->isHidden());
    QVERIFY(!m_window->findChild<QToolBar*>(QStringLiteral("toolBar"))->isHidden());
    delete m_window;
    m_window = nullptr;
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_env->settingsPath()));
}

void TestZhuChuangKou::closingAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestZhuChuangKou::closingAsksFirst()
{
    QFETCH(bool, yes);
    openMainWindow();
    logIn();
    QPointer<ShiYanChuangKou> working = new ShiYanChuangKou(QStringLiteral("甲"), m_window);
    working->show();
    XiaoXi messages(yes ? QMessageBox::Yes : QMessageBox::No);
    action("action_TuiChuRuanJian")->trigger();
    QCOMPARE(messages.texts, QStringList{RivaZedIre::T050_QueRenTuiChuRuanJian});
    QCOMPARE(m_window->isVisible(), !yes);
    QTRY_COMPARE(working.isNull(), yes);
}

void TestZhuChuangKou::ownPassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("saved"); // null: unchanged, and the dialog stays open
    QTest::newRow("eight characters") << QStringLiteral("old") << QStringLiteral("abcdefgh")
                                      << QStringLiteral("abcdefgh") << RivaZedIre::T344_MiMaXiuGaiChengGong
                                      << QStringLiteral("abcdefgh");
    QTest::newRow("blanks around") << QStringLiteral("old") << QStringLiteral(" abc ") << QStringLiteral("abc")
                                   << RivaZedIre::T344_MiMaXiuGaiChengGong << QStringLiteral("abc");
    // The field takes no more than 8 characters: the ninth is never typed.
    QTest::newRow("nine characters typed") << QStringLiteral("old") << QStringLiteral("abcdefghi")
                                           << QStringLiteral("abcdefgh") << RivaZedIre::T344_MiMaXiuGaiChengGong
                                           << QStringLiteral("abcdefgh");
    QTest::newRow("empty clears it") << QStringLiteral("old") << QString() << QString() << RivaZedIre::T344_MiMaXiuGaiChengGong
                                     << QStringLiteral("");
    QTest::newRow("wrong current password") << QStringLiteral("0ld") << QStringLiteral("abc") << QStringLiteral("abc")
                                            << QStringLiteral("当前登录密码不正确,密码没有修改") << QString();
    QTest::newRow("second entry differs") << QStringLiteral("old") << QStringLiteral("abcdefgh") << QStringLiteral("abcdefhg")
                                          << QStringLiteral("两次输入的新密码不一致,密码没有修改") << QString();
}

void TestZhuChuangKou::ownPassword()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, again);
    QFETCH(QString, message);
    QFETCH(QString, saved);
    const QString oldStored = clinictest::storedPassword(QStringLiteral("old"));
    dm()->ZhiXingBangDing(QStringLiteral("UPDATE G_AE01_A1 SET USERPASSWORD = :P WHERE USERSN = 1"),
                          {{QStringLiteral(":P"), oldStored}}, 1, QStringLiteral("pw"));
    openMainWindow();
    logIn(QStringLiteral("(1)管理员"), QStringLiteral("old"));
    const QString before = Glo_DangQianHuiHua->USERPASSWORD;

    // Current password, new password, new password again, in one dialog.
    QStringList labels;
    bool allEmpty = true;
    int newLimit = 0;
    bool stayedOpen = false;
    XiaoXi messages;
    JianShi<TXiuGaiWoDeMiMa> dialog([&](TXiuGaiWoDeMiMa* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            labels << l->text();
        const QStringList fields{QStringLiteral("lineEdit_DangQianMiMa"), QStringLiteral("lineEdit_XinMiMa"),
                                 QStringLiteral("lineEdit_ZaiCiShuRu")};
        const QStringList answers{current, typed, again};
        for (int i = 0; i < fields.size(); ++i) {
            auto* field = d->findChild<QLineEdit*>(fields.at(i));
            allEmpty = allEmpty && field->text().isEmpty() && field->echoMode() == QLineEdit::Password;
            QTest::keyClicks(field, answers.at(i));
        }
        newLimit = d->findChild<QLineEdit*>(fields.at(1))->maxLength();
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        stayedOpen = d->isVisible();
        if (stayedOpen)
            d->reject();
    });
    action("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa")->trigger();
    QCOMPARE(dialog.count(), 1);
    QCOMPARE(labels.value(0), QStringLiteral("请输入< 管理员 >当前的登录密码"));
    QCOMPARE(labels.value(1), QStringLiteral("重置< 管理员 >的密码(8位以内)"));
    QVERIFY(allEmpty);
    QCOMPARE(newLimit, 8);
    QCOMPARE(clinictest::nth(messages.texts, -1), message);
    // Every refusal keeps the dialog open for another try.
    QCOMPARE(stayedOpen, saved.isNull());

    const QString stored = dm()->ChaXunDanZhi(QStringLiteral("SELECT USERPASSWORD FROM G_AE01_A1 WHERE USERSN = 1"),
                                              QStringLiteral("VARCHAR")).toString();
    if (saved.isNull()) {
        QVERIFY(Glo_HunXiaoYanZheng(QStringLiteral("old"), stored));
        QCOMPARE(Glo_DangQianHuiHua->USERPASSWORD, before);
        return;
    }
    QVERIFY(!stored.contains(saved) || saved.isEmpty());
    QVERIFY(Glo_HunXiaoYanZheng(saved, stored));
    QVERIFY(!Glo_HunXiaoYanZheng(QStringLiteral("old"), stored));
    QCOMPARE(Glo_DangQianHuiHua->USERPASSWORD, stored);
}

void TestZhuChuangKou::storedAppearance_data()
{
    QTest::addColumn<QByteArray>("skin"); // written to a file whose path goes under key 37
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("font");
    const QByteArray zero(1, '\0');
    QTest::newRow("skin up to a zero byte")
        << QByteArray("QLabel { color: red; }") + zero + QByteArray("QLabel { color: blue; }") << false << 12
        << QStringLiteral("QLabel { color: red; }") << 12;
    QTest::newRow("missing skin file") << QByteArray() << true << 8 << QString() << 14;
    QTest::newRow("no size stored") << QByteArray() << false << 0 << QString() << 14;
}

void TestZhuChuangKou::storedAppearance()
{
    QFETCH(QByteArray, skin);
    QFETCH(bool, missing);
    QFETCH(int, size);
    QFETCH(QString, sheet);
    QFETCH(int, font);
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    const QString path = m_env->filePath(QStringLiteral("own.qss"));
    if (!skin.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(skin);
    }
    if (!skin.isEmpty() || missing)
        store->XieWenBen(37, path);
    if (size)
        store->XieZhengShu(38, size);

    m_window = new TZhuChuangKou;
    QCOMPARE(qApp->styleSheet(), sheet);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(QApplication::font().pointSize(), font);
    // A skin that cannot be read is forgotten.
    QCOMPARE(store->DuWenBen(37).toString(), missing ? QString() : (skin.isEmpty() ? QString() : path));
    delete m_window;
    m_window = nullptr;
    QVERIFY(store->DaKai(m_env->settingsPath()));
}

void TestZhuChuangKou::skinAndFontMenus()
{
    openMainWindow();
    logIn();
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    auto item = [this](const char* menu, const QString& text) -> QAction* {
        for (QAction* a : m_window->findChild<QMenu*>(QLatin1String(menu))->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    const char* skins = "menu_WoDeShiXiang_JieMianPiFuXuanZe";
    const char* sizes = "menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe";
    QVERIFY(item(skins, QStringLiteral("从硬盘选择QSS皮肤文件(需支持Qt %1)").arg(QString::fromLatin1(qVersion()))));
    // Every skin under its Chinese name, its file kept as the item's data.
    QMap<QString, QString> names;
    for (QAction* a : m_window->findChild<QMenu*>(QLatin1String(skins))->actions())
        if (a->data().toString().startsWith(QStringLiteral(":/qss/")))
            names.insert(QFileInfo(a->data().toString()).baseName(), a->text());
    const QMap<QString, QString> expected{
        {QStringLiteral("AMOLED"), QStringLiteral("纯黑")},      {QStringLiteral("Integrid"), QStringLiteral("网格浅灰")},
        {QStringLiteral("LanSe"), QStringLiteral("淡蓝")},       {QStringLiteral("Ubuntu"), QStringLiteral("茄紫暖橙")},
        {QStringLiteral("MacOS"), QStringLiteral("银白")},       {QStringLiteral("HuiSe-1"), QStringLiteral("中灰")},
        {QStringLiteral("Aqua"), QStringLiteral("水青")},        {QStringLiteral("Toolery"), QStringLiteral("原木")},
        {QStringLiteral("Remover"), QStringLiteral("石板深灰")}, {QStringLiteral("Diplaytap"), QStringLiteral("藏青琥珀")}};
    QCOMPARE(names, expected);
    // Each menu ticks the current choice, and only it.
    auto ticked = [this](const char* menu) {
        QStringList on;
        for (QAction* a : m_window->findChild<QMenu*>(QLatin1String(menu))->actions())
            if (a->isChecked())
                on << a->text();
        return on;
    };
    QCOMPARE(ticked(sizes), QStringList{QStringLiteral("14")});
    QCOMPARE(ticked(skins), QStringList{RivaZedIre::XuanZe_Wu});

    item(sizes, QStringLiteral("11"))->trigger();
    QTRY_COMPARE(QApplication::font().pointSize(), 11);
    QCOMPARE(store->DuZhengShu(38).toInt(), 11);
    QCOMPARE(ticked(sizes), QStringList{QStringLiteral("11")});

    // A skin keeps the chosen size.
    item(skins, QStringLiteral("淡蓝"))->trigger();
    QTRY_VERIFY(qApp->styleSheet().startsWith(QStringLiteral("/* LanSe")));
    QCOMPARE(store->DuWenBen(37).toString(), QStringLiteral(":/qss/LanSe.qss"));
    QCOMPARE(QApplication::font().pointSize(), 11);
    QCOMPARE(ticked(skins), QStringList{QStringLiteral("淡蓝")});
    QCOMPARE(ticked(sizes), QStringList{QStringLiteral("11")});

    // "(无)" drops the skin and goes back to Tahoma 14, leaving key 38 alone.
    item(skins, RivaZedIre::XuanZe_Wu)->trigger();
    QTRY_VERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(QApplication::font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(QApplication::font().pointSize(), 14);
    QCOMPARE(store->DuWenBen(37).toString(), QString());
    QCOMPARE(store->DuZhengShu(38).toInt(), 11);
    QCOMPARE(ticked(skins), QStringList{RivaZedIre::XuanZe_Wu});
    QCOMPARE(ticked(sizes), QStringList{QStringLiteral("14")});

    // The font menu's "(无)" is the platform's own font.
    item(sizes, RivaZedIre::XuanZe_Wu)->trigger();
    QTRY_COMPARE(QApplication::font().family(), Glo_MoRenZiTi.family());
    QCOMPARE(QApplication::font().pointSize(), Glo_MoRenZiTi.pointSize());
    QCOMPARE(store->DuZhengShu(38).toInt(), Glo_MoRenZiTi.pointSize());
    QCOMPARE(ticked(sizes), QStringList{RivaZedIre::XuanZe_Wu});
}

void TestZhuChuangKou::choiceNotStoredIsSaid_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("said");
    QTest::newRow("script") << QStringLiteral("menu_WoDeShiXiang_JieMianYuYan") << QStringLiteral("界面使用简体中文(重启软件生效)")
                            << QStringLiteral("界面语言的选择没有保存");
    QTest::newRow("font size") << QStringLiteral("menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe") << QStringLiteral("11")
                               << QStringLiteral("选择的界面字号只在这次运行中有效,没有保存");
    QTest::newRow("skin") << QStringLiteral("menu_WoDeShiXiang_JieMianPiFuXuanZe") << QStringLiteral("淡蓝")
                          << QStringLiteral("选择的界面皮肤只在这次运行中有效,没有保存");
}

// A settings store that does not take the choice: the operator reads so and
// why, and the script's tick stays on the one stored for the next start.
void TestZhuChuangKou::choiceNotStoredIsSaid()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, said);
    openMainWindow();
    logIn();
    QAction* chosen = nullptr;
    for (QAction* a : m_window->findChild<QMenu*>(menu)->actions())
        if (a->text() == entry)
            chosen = a;
    QVERIFY(chosen);
    TIniCfgDataModule::ShiLi()->GuanBi();

    XiaoXi messages;
    chosen->trigger();
    QTRY_COMPARE(messages.texts.size(), 1);
    QVERIFY2(clinictest::nth(messages.texts, 0).startsWith(said)
                 && clinictest::nth(messages.texts, 0).contains(TIniCfgDataModule::ShiLi()->XieRuShiBaiYuanYin()),
             qPrintable(clinictest::nth(messages.texts, 0)));
    if (menu.endsWith(QLatin1String("YuYan"))) {
        QVERIFY(!chosen->isChecked());
        QVERIFY(action("action_WoDeShiXiang_FanTiZhongWen")->isChecked());
    }
}

void TestZhuChuangKou::recentPatients()
{
    // 27 patients seen on consecutive days; the newest is sealed, one was never seen.
    for (int i = 1; i <= 27; ++i) {
        dm()->ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, LXDZ_TXDZ, ZUIJINJIUZHENSHIJIAN, ISLOCKED) "
                           "VALUES (:N, :NAME, '女', :BIRTH, :ADDRESS, :SEEN, :LOCKED)"),
            {{QStringLiteral(":N"), 1000 + i},
             {QStringLiteral(":ADDRESS"), QStringLiteral(" 健康路%1号 ").arg(i)},
             {QStringLiteral(":NAME"), QStringLiteral(" 病人%1 ").arg(i)},
             {QStringLiteral(":BIRTH"), QDate(1990, 1, 1).startOfDay()},
             {QStringLiteral(":SEEN"), i == 5 ? QVariant(QMetaType(QMetaType::QDateTime))
                                              : QVariant(QDateTime(QDate(2025, 1, 1).addDays(i), QTime(10, 15)))},
             {QStringLiteral(":LOCKED"), i == 27}},
            1, QStringLiteral("patient"));
    }
    const QList<TCaiDanXiang> items = TZhuChuangKou::JinQiBingRenXiang();
    QCOMPARE(items.size(), 25);
    QCOMPARE(items.first().ShuJu.toInt(), 1026);
    QCOMPARE(items.first().WenBen, QStringLiteral("[2025-01-27]-病人26(女,%1)-健康路26号")
                                       .arg(Glo_NianLingWenBen(QDate(1990, 1, 1).startOfDay())));
    for (const TCaiDanXiang& item : items)
        QVERIFY(item.ShuJu.toInt() != 1027);

    // The never-seen patient comes last, its date left empty.
    QCOMPARE(dm()->ZhiXingSQL(QStringLiteral("UPDATE G_JCXXB SET ISLOCKED = TRUE WHERE AAC001 > 1005")), 22);
    const QList<TCaiDanXiang> few = TZhuChuangKou::JinQiBingRenXiang();
    QStringList order;
    for (const TCaiDanXiang& item : few)
        order << item.ShuJu.toString();
    QCOMPARE(order, QStringList({"1004", "1003", "1002", "1001", "1005"}));
    QCOMPARE(few.last().WenBen,
             QStringLiteral("[]-病人5(女,%1)-健康路5号").arg(Glo_NianLingWenBen(QDate(1990, 1, 1).startOfDay())));

    // Nobody left to list: no item.
    QCOMPARE(dm()->ZhiXingSQL(QStringLiteral("UPDATE G_JCXXB SET ISLOCKED = TRUE")), 27);
    QVERIFY(TZhuChuangKou::JinQiBingRenXiang().isEmpty());
}

void TestZhuChuangKou::toolbarAndMissingShortcut()
{
    const QString missing = m_env->filePath(QStringLiteral("gone/notes.txt"));
    dm()->ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A6 (MINGXIJILUSN, USERSN, EXE_ACTIONNAME, "
                                         "SHUNXUHAO, SHIFOUFENGEFUHAO, SHIFOUKUAIJIEFANGSHI, KAIFABAO) "
                                         "VALUES (1, 1, :PATH, 1, FALSE, TRUE, 2)"),
                          {{QStringLiteral(":PATH"), missing}}, 1, QStringLiteral("shortcut"));
    openMainWindow();
    logIn();
    auto* bar = m_window->findChild<QToolBar*>(QStringLiteral("toolBar"));
    QStringList buttons;
    for (QAction* a : bar->actions())
        buttons << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Only the buttons whose functions this build has.
    QCOMPARE(buttons, QStringList({QStringLiteral("我的菜单"), QStringLiteral("-"), QStringLiteral("处理我的待办"),
                                   QStringLiteral("学习园地"), QStringLiteral("-"), QStringLiteral("挂号登记"),
                                   QStringLiteral("门诊就诊处理"), QStringLiteral("近期病人"), QStringLiteral("-"),
                                   QStringLiteral("进货登记"), QStringLiteral("-"),
                                   QStringLiteral("划价收费"), QStringLiteral("-"),
                                   QStringLiteral("退出软件")}));
    // 72 high, or as high as its captions need under a larger font.
    QCOMPARE(bar->height(), qMax(72, bar->sizeHint().height()));

    XiaoXi messages;
    JianShi<QMenu> popUp([](QMenu* menu) {
        for (QAction* a : menu->actions())
            if (a->data().toString().endsWith(QStringLiteral("notes.txt")))
                a->trigger();
        menu->close();
    });
    bar->actions().first()->trigger();
    QTRY_COMPARE(popUp.count(), 1);
    QTRY_COMPARE(messages.texts, QStringList{RivaZedIre::T056_NiSheZhiDeKuaiJie.arg(missing)});
}

void TestZhuChuangKou::contactDialogOpensTheCredits()
{
    openMainWindow();
    logIn();
    int credits = 0;
    JianShi<TKaiYuanRuanJianBanQuan> creditsWatch([&credits](TKaiYuanRuanJianBanQuan* d) {
        ++credits;
        d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    });
    bool stillOpen = false;
    JianShi<TLianXiZuoZhe> contact([&](TLianXiZuoZhe* d) {
        QTest::mousePress(d->findChild<QLabel*>(QStringLiteral("label_KaiYuanXiangMu")), Qt::LeftButton);
        stillOpen = d->isVisible();
        d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    });
    action("action_GuanYu_GuanYuBenRuanJian")->trigger();
    QCOMPARE(contact.count(), 1);
    QCOMPARE(credits, 1);
    QVERIFY(stillOpen);
    QVERIFY(!m_window->findChild<TLianXiZuoZhe*>());
}


void TestZhuChuangKou::priceActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("price change") << "action_CaiWuShouFei_WuPinJiaGeTiaoZheng" << 10630 << "品目售价调整管护"
                                  << "TWuPinShouJiaTiaoZheng";
    QTest::newRow("special prices") << "action_CaiWuShouFei_TeJiaPinMuGuanHu" << 10632 << "特价品目管护"
                                    << "TTeJiaPinMuGuanHu";
    QTest::newRow("price-change query") << "action_ChaXunTongJi_WuPinJiaGeTiaoZhengChaXun" << 10631
                                        << "售价调整查询" << "TWuPinJiaGeTiaoZhengChaXun";
}

void TestZhuChuangKou::priceActions()
{
    QFETCH(QString, name);
    QFETCH(int, right);
    QFETCH(QString, rightName);
    QFETCH(QString, windowClass);
    auto opened = [&] {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QLatin1String(w->metaObject()->className()) == windowClass && w->isVisible())
                found << w;
        return found;
    };
    QVERIFY(dm()->ShouQuan(1, {right}, {false}));
    openMainWindow();
    logIn();
    QAction* a = m_window->findChild<QAction*>(name);
    QVERIFY(a && a->isVisible());
    {
        XiaoXi messages;
        a->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(rightName)});
    }
    QVERIFY(opened().isEmpty());

    QVERIFY(dm()->ShouQuan(1, {right}, {true}));
    action("action_ChongXinDengLuRuanJian")->trigger();
    logIn();
    a->trigger();
    QCOMPARE(opened().size(), 1);
    QWidget* first = opened().constFirst();
    QCOMPARE(first->parentWidget(), m_window);
    first->showMinimized();
    a->trigger();
    QCOMPARE(opened(), QList<QWidget*>{first});
    QVERIFY(!first->isMinimized());
    QPointer<QWidget> guard(first);
    first->close();
    QTRY_VERIFY(!guard);
    // The pointer went with the window: the next use opens a new one.
    a->trigger();
    QCOMPARE(opened().size(), 1);
    opened().constFirst()->close();
}

void TestZhuChuangKou::administrationActions()
{
    openMainWindow();
    logIn();
    // Working windows: one of each, raised again by a second use.
    action("action_CaoZuoYuanJiQuanXianGuanHu")->trigger();
    TCaoZuoYuanHeQuanXianGuanHu* operators = Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi;
    QVERIFY(operators && operators->isVisible());
    action("action_CaoZuoYuanJiQuanXianGuanHu")->trigger();
    QCOMPARE(Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi, operators);
    action("action_KeShiGuanHu")->trigger();
    QVERIFY(Glo_KeShiGuanHu_ShiLi && Glo_KeShiGuanHu_ShiLi->isVisible());

    // No backup while a window of the program is open.
    int backupDialogs = 0;
    JianShi<TShuJuBeiFenYuHuiFu> backup([&backupDialogs](TShuJuBeiFenYuHuiFu* d) {
        ++backupDialogs;
        d->reject();
    });
    {
        XiaoXi messages;
        action("action_ShuJuBeiFenYuHuanYuan")->trigger();
        QCOMPARE(messages.texts, QStringList{RivaZedIre::T052_QingXianGuanBiSuoYou});
    }
    QCOMPARE(backupDialogs, 0);
    operators->close();
    Glo_KeShiGuanHu_ShiLi->close();
    QTRY_VERIFY(!Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi && !Glo_KeShiGuanHu_ShiLi);

    // The two dialogs: modal over the main window, gone when they close.
    action("action_ShuJuBeiFenYuHuanYuan")->trigger();
    QCOMPARE(backupDialogs, 1);
    QWidget* rulesParent = nullptr;
    JianShi<TXiTongGuiZeCanShu> rules([&rulesParent](TXiTongGuiZeCanShu* d) {
        rulesParent = d->parentWidget();
        d->reject();
    });
    action("action_XiTongGuiZeCanShu")->trigger();
    QCOMPARE(rulesParent, m_window);
    QVERIFY(!m_window->findChild<QDialog*>());

    // The department picker stands behind the data module's launcher.
    JianShi<TKeShiXuanZeDlg> picker([](TKeShiXuanZeDlg* d) { d->reject(); });
    QVariant holder[4];
    QCOMPARE(TKeShiXuanZeDlg::XuanZeKeShi(m_window, Glo_DangQianHuiHua, holder), 0);
    QCOMPARE(picker.count(), 1);
}

// The database server restarts under a logged-in program: the main window
// says so and offers to connect again; declined, a menu action offers it
// again and, accepted, carries on without a restart.
void TestZhuChuangKou::lostConnectionIsOfferedAgain()
{
    clinictest::ServerModuleDatabase database;
    QVERIFY2(database.isConnected(), qPrintable(database.connectError()));
    clinictest::FirebirdServer& server = database.server();
    openMainWindow();
    logIn();

    QVERIFY(server.stop(true) && server.start());
    // A read met it: the read did not complete, nothing is said of saves.
    const QString question =
        RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(TFireBirdDataModule::LianJieDuanKaiDuQuWenBen());
    {
        XiaoXi declined(QMessageBox::No);
        // Any read of the program meets the lost connection.
        QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1"), QStringLiteral("INTEGER"))
                     .isValid());
        QTRY_COMPARE(declined.texts, QStringList{question});
    }
    QVERIFY(!dm()->ShiFouYiLianJie());
    {
        XiaoXi accepted(QMessageBox::Yes);
        action("action_KeShiGuanHu")->trigger();
        QCOMPARE(accepted.texts, (QStringList{question, RivaZedIre::LianJie_YiChongLian}));
    }
    QVERIFY(dm()->ShiFouYiLianJie());
    QVERIFY(Glo_KeShiGuanHu_ShiLi && Glo_KeShiGuanHu_ShiLi->isVisible());
    closeBeforeTheServer();
}

// A save whose commit lost its answer while the server stayed away: the
// question to connect again does not call it unsaved, and connected again
// the program says what the server holds of it.
void TestZhuChuangKou::saveOfUnknownOutcomeIsFoundOutAtTheReconnect()
{
    clinictest::ServerModuleDatabase database(clinictest::ServerModuleDatabase::ThroughProxy);
    QVERIFY2(database.isConnected(), qPrintable(database.connectError()));
    clinictest::CommitProxy& proxy = database.proxy();
    QVERIFY(clinictest::addPatient(501) && clinictest::openAccount(501, QStringLiteral("50.00")));
    openMainWindow();
    logIn();
    QVERIFY(dm()->XieRu(true, [] {}));

    proxy.setReachable(false);
    proxy.cutAtNextCommit(clinictest::CommitProxy::Cut::AnswerLost, clinictest::CommitProxy::writeMark());
    const QString question = RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(dm()->DuanKaiTiShiWenBen());
    {
        XiaoXi declined(QMessageBox::No);
        QVERIFY(!dm()->YuFuFeiJiaoNa(501, 1, 20.0, QStringLiteral("现金"), QString()));
        QVERIFY(TFireBirdDataModule::ShangCiJieGuoBuMing());
        const QString pending = RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(dm()->DuanKaiTiShiWenBen());
        QVERIFY(pending != question);
        QTRY_COMPARE(declined.texts, QStringList{pending});
    }
    proxy.setReachable(true);
    {
        XiaoXi accepted(QMessageBox::Yes);
        const QString pending = RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(dm()->DuanKaiTiShiWenBen());
        action("action_KeShiGuanHu")->trigger();
        // Said once, with the reconnect (the module's notice of it came
        // round while that box was up).
        QCOMPARE(accepted.texts,
                 (QStringList{pending, RivaZedIre::LianJie_YiChongLian
                                           + QStringLiteral("\n\n连接断开时结果不明的预付费缴费 20.00 元(病人编号 501)已经保存,"
                                                            "不要重新录入。")}));
    }
    QCOMPARE(clinictest::balanceCents(501), qint64(7000));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A2 WHERE BINGRENSN = 501")).toInt(), 2);
    closeBeforeTheServer();
}

// A deposit is stored, then the window's next read meets the lost
// connection: the main window's question says that the read did not
// complete, never that nothing was saved.
void TestZhuChuangKou::readAfterAStoredDepositClaimsNothingUnsaved()
{
    clinictest::ServerModuleDatabase database;
    QVERIFY2(database.isConnected(), qPrintable(database.connectError()));
    QVERIFY(clinictest::addPatient(501) && clinictest::openAccount(501, QStringLiteral("50.00")));
    openMainWindow();
    logIn();
    action("action_CaiWuShouFei_GeRenYuFuFeiGuanHu")->trigger();
    QPointer<TGeRenYuFuFeiGuanLi> accounts = Glo_GeRenYuFuFeiGuanLi_ShiLi;
    QVERIFY(accounts);
    auto* list = accounts->findChild<QTableView*>(QStringLiteral("tableView_RenYuanKaiHuLieBiao"));
    QTRY_VERIFY(list->model());
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("BINGRENSN"), 501, true) >= 0);
    accounts->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_JiaoNa_JinE"))->setValue(20.0);
    {
        XiaoXi stored;
        accounts->findChild<QPushButton*>(QStringLiteral("pushButton_JiaoNa_QueRen"))->click();
        QCOMPARE(stored.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
    }
    QVERIFY(database.server().stop(true) && database.server().start());
    {
        XiaoXi declined(QMessageBox::No);
        auto* search = accounts->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        search->setText(QStringLiteral("张"));
        emit search->textEdited(search->text());
        QTRY_COMPARE(declined.texts, QStringList{RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(
                                         TFireBirdDataModule::LianJieDuanKaiDuQuWenBen())});
    }
    accounts->close();
    QTRY_VERIFY(!accounts);
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    dm()->GuanBiShuJuKu();
}

void TestZhuChuangKou::closeBeforeTheServer()
{
    QVERIFY(Glo_KeShiGuanHu_ShiLi);
    Glo_KeShiGuanHu_ShiLi->close();
    QTRY_VERIFY(!Glo_KeShiGuanHu_ShiLi);
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    dm()->GuanBiShuJuKu();
}

// Declined once, the lost connection is offered again whenever the program
// meets it, and the order's one-click charge connects again by itself once
// the server is back; nothing is done again by itself.
void TestZhuChuangKou::chargeConnectsAgainAfterNo()
{
    clinictest::ServerModuleDatabase database;
    QVERIFY2(database.isConnected(), qPrintable(database.connectError()));
    clinictest::FirebirdServer& server = database.server();
    // Order 7001 of patient 1001: one examination at 3.02.
    QVERIFY(clinictest::addItem(801, QStringLiteral("检查"), QStringLiteral("血常规"), QStringLiteral("次"), 3.02, 0)
            && clinictest::addPatient(1001)
            && clinictest::addOrder(7001, 1001, {{1, 801, QStringLiteral("1"), 1, 1, QStringLiteral("3.02"),
                                                  QStringLiteral("3.02")}}));
    openMainWindow();
    logIn();
    TBingRenDangAn patient;
    patient.AAC001 = 1001;
    patient.AAC003 = QStringLiteral("张三");
    patient.XB = QStringLiteral("男");
    QPointer<TYiZhuShuXie> order = new TYiZhuShuXie(Glo_DangQianHuiHua, patient, 7001, true, QString(), m_window);
    order->show();
    order->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_ShouFeiJiDaYin"))->click();
    auto* panel = order->findChild<TYiZhuDaYinJiShouFei*>();
    QVERIFY(panel && panel->isVisible());
    auto button = [panel](const char* name) { return panel->findChild<QPushButton*>(QLatin1String(name)); };

    QVERIFY(server.stop(true) && server.start());
    const QString question =
        RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(TFireBirdDataModule::LianJieDuanKaiDuQuWenBen());
    for (const char* when : {"found gone", "met again"}) {
        // The receipt of an order not charged prints nothing: only its read meets the connection.
        XiaoXi declined(QMessageBox::No);
        button("pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan")->click();
        QTRY_VERIFY2(!declined.texts.isEmpty(), when);
        QCOMPARE(declined.texts, QStringList{question});
        QVERIFY(dm()->LianJieYiDuanKai());
    }

    XiaoXi answers(QMessageBox::Yes);
    ShuRuZhiDaAn payment({0, 3.02});
    button("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu")->click();
    // The charge's question, then its success: no failure, no question to connect.
    QVERIFY2(answers.texts.size() == 2
                 && clinictest::nth(answers.texts, 0).startsWith(RivaZedIre::T358_CunPanHouBuYunXu.section(QLatin1Char('\n'), 0, 0))
                 && clinictest::nth(answers.texts, -1) == RivaZedIre::T046_CaoZuoChengGong,
             qPrintable(answers.texts.join(QLatin1Char('\n'))));
    QVERIFY(dm()->ShiFouYiLianJie());
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 7001 AND "
                                               "SHOUFEIBIAOZHI AND SHOUFEIDANJUHAO > 0"))
                 .toInt(),
             1);

    delete order;
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    dm()->GuanBiShuJuKu();
}

void TestZhuChuangKou::windowsFitTheScreen()
{
    // The main window applies the stored font when it is built; the check's own stays.
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    clinictest::FitOptions maximised;
    maximised.maximised = true;
    // Deleting the main window closes the database and the settings store: each case opens them again.
    const QString database = TFireBirdDataModule::ShiLi()->LianJie().databaseName();
    CLINIC_FIT_CHECK(QStringLiteral("TZhuChuangKou"),
                     [&] {
                         if (!TFireBirdDataModule::ShiLi()->ShiFouYiLianJie())
                             TFireBirdDataModule::ShiLi()->LianJieShuJuKu(false, database, QString(), 0, QStringLiteral("sysdba"),
                                                                          QString(), TFireBirdDataModule::MoRenLianJieXuanXiang);
                         TIniCfgDataModule::ShiLi()->DaKai(m_env->settingsPath());
                         const QFont font = QApplication::font();
                         auto* w = new TZhuChuangKou;
                         QApplication::setFont(font);
                         return w;
                     },
                     maximised);
    QVERIFY(login.count() > 0);
    CLINIC_FIT_CHECK(QStringLiteral("TKaiYuanRuanJianBanQuan"), [] { return new TKaiYuanRuanJianBanQuan; });
    CLINIC_FIT_CHECK(QStringLiteral("TLianXiZuoZhe"), [] { return new TLianXiZuoZhe; });
}

QTEST_MAIN(TestZhuChuangKou)
#include "tst_zhuchuangkou.moc"
