// The program on a real desktop: Xvfb with the openbox window manager, at the
// screen size tests/support/desktop-run.sh was given (ctest runs it at 1366x768
// and at 1600x1000). What the offscreen platform cannot show: which window the
// window manager keeps on top, and where it lets a window lie on the screen.
// Screenshots of the whole screen go to build/screenshots/desktop_<size>_*.png.

#include "ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "Glo_ChangLiang.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "TFireBirdDataModule.h"
#include "THuaJiaShouFei.h"
#include "TKuCunPanDianDengJi.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_JieGuaHaoDan.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TWuPinRuKuDengJi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace shelltest;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000))
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput());
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> ids;
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return ids;
    const QStringList parts = out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const WId id = part.trimmed().toULongLong(&ok, 16);
        if (ok)
            ids << id;
    }
    return ids;
}

// The window manager stacks `upper` above `lower`.
bool stackedAbove(QWidget* upper, QWidget* lower)
{
    const QList<WId> ids = stacking();
    const qsizetype u = ids.indexOf(upper->winId());
    const qsizetype l = ids.indexOf(lower->winId());
    return u >= 0 && l >= 0 && u > l;
}

// A real click, through the X server and so through the window manager.
void click(const QPoint& global)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                                  QString::number(global.y()), QStringLiteral("click"),
                                                  QStringLiteral("1")});
}

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// Lies in a scrolled area or a panel slid shut: reached by scrolling or not shown.
bool scrolledOrShut(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if (p->width() <= 0 || p->height() <= 0)
            return true;
        if (p->parentWidget() && qobject_cast<const QAbstractScrollArea*>(p->parentWidget()->parentWidget()) &&
            p->parentWidget() == static_cast<const QAbstractScrollArea*>(p->parentWidget()->parentWidget())->viewport())
            return true;
    }
    return false;
}

// The visible controls of `window` (and of the panels floating in it) that
// do not lie whole on the screen and inside the window.
QStringList offScreen(QWidget* window)
{
    QStringList faults;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()))
        faults << QStringLiteral("%1: the window (%2,%3 %4x%5 with its frame) is not whole on the screen %6x%7")
                      .arg(window->objectName())
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height())
                      .arg(screen.width())
                      .arg(screen.height());
    const QRect inside = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersected(screen);
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window || !w->isVisible() || !isControl(w) || scrolledOrShut(w, window))
            continue;
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!inside.contains(r))
            faults << QStringLiteral("%1/%2 (%3) at %4,%5 %6x%7 is not whole in the window on the screen (%8,%9 %10x%11)")
                          .arg(window->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(inside.x())
                          .arg(inside.y())
                          .arg(inside.width())
                          .arg(inside.height());
    }
    return faults;
}

} // namespace

class TestZhuoMian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void workingWindowStaysAboveTheMainWindow();
    void visitWindowWithItsSlipListFitsTheScreen();
    void printAndChargePanelFitsTheScreen();
    void windowsGrownWithTheirListsAndPanelsStayOnTheScreen();
    void workingWindowsOpenBelowTheMainWindowsMenus();

private:
    void openMainWindow();
    // Shows the window as the menus do and waits for the window manager.
    void showWorking(GLO_ChuangKou_DuoKaiChuangKou* window);
    void screenshot(const QString& name);

    std::unique_ptr<HuanJing> m_env;
    QPointer<TZhuChuangKou> m_main;
    QString m_size;
};

void TestZhuoMian::initTestCase()
{
    // Never the offscreen platform: the point is the window manager.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_size = qEnvironmentVariable("CLINIC_DESKTOP_SIZE");
    QVERIFY2(!m_size.isEmpty(), "run through tests/support/desktop-run.sh");
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), m_size);
    QVERIFY2(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                 .contains(QLatin1String("window id")),
             "no window manager runs on the desktop");
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestZhuoMian::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    QVERIFY(clinictest::addPatient(1001, QStringLiteral("张三")));
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(clinictest::addOrder(7001, 1001, {{1, 801, QStringLiteral("1"), 3, 2, QStringLiteral("12.5"), QStringLiteral("12.5")}}));
}

void TestZhuoMian::cleanup()
{
    delete m_main;
    Glo_ZhuChuangKou = nullptr;
    m_env.reset();
}

void TestZhuoMian::openMainWindow()
{
    m_main = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_main;
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        list->setCurrentIndex(list->findText(QStringLiteral("(1)管理员")));
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    // As start-up shows it.
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    QVERIFY(Glo_DangQianHuiHua && Glo_DangQianHuiHua->USERSN > 0);
}

void TestZhuoMian::showWorking(GLO_ChuangKou_DuoKaiChuangKou* window)
{
    window->JiHuoXianShi();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window manager has taken it: framed, and in its stacking.
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().size() != window->size() && stacking().contains(window->winId()),
                             30000);
    clinictest::finishAnimations(window);
}

void TestZhuoMian::screenshot(const QString& name)
{
    QTest::qWait(200);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(shot.save(QStringLiteral("%1/desktop_%2_%3.png").arg(clinictest::screenshotDir(), m_size, name)));
}

void TestZhuoMian::workingWindowStaysAboveTheMainWindow()
{
    openMainWindow();
    m_main->findChild<QAction*>(QStringLiteral("action_CaiWuShouFei_HuaJiaShouFei"))->trigger();
    QPointer<THuaJiaShouFei> desk = Glo_HuaJiaShouFei_ShiLi;
    QVERIFY(desk);
    showWorking(desk);
    QVERIFY(!desk->isMaximized());
    QTRY_VERIFY(stackedAbove(desk, m_main));

    // The operator clicks the main window beside the working window: it
    // becomes active, and the working window stays in front of it.
    const QRect deskFrame = desk->frameGeometry();
    const QRect mainRect(m_main->mapToGlobal(QPoint(0, 0)), m_main->size());
    QPoint beside = mainRect.bottomRight() - QPoint(20, 60);
    if (deskFrame.contains(beside))
        beside = QPoint(mainRect.left() + 20, mainRect.bottom() - 60);
    QVERIFY2(!deskFrame.contains(beside), "the working window covers the whole main window");
    click(beside);
    QTRY_VERIFY(m_main->isActiveWindow());
    QTest::qWait(300);
    QVERIFY(stackedAbove(desk, m_main));
    const QStringList faults = offScreen(desk);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    screenshot(QStringLiteral("main_and_charging_desk"));
    desk->close();
}

void TestZhuoMian::visitWindowWithItsSlipListFitsTheScreen()
{
    openMainWindow();
    m_main->findChild<QAction*>(QStringLiteral("action_MenZhenGuanLi_MenZhenJiuZhenChuLi"))->trigger();
    QList<TMenZhenJiuZhen*> visits = m_main->findChildren<TMenZhenJiuZhen*>();
    QCOMPARE(visits.size(), 1);
    TMenZhenJiuZhen* visit = visits.first();
    showWorking(visit);
    QTRY_VERIFY(stackedAbove(visit, m_main));
    QStringList faults = offScreen(visit);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    visit->findChild<QPushButton*>(QStringLiteral("pushButton_JieGuaHaoDan"))->click();
    clinictest::finishAnimations(visit);
    QTest::qWait(300);
    QVERIFY(visit->findChild<TMenZhenJiuZhen_JieGuaHaoDan*>()->width() > 0);
    QVERIFY(!visit->isMaximized());
    screenshot(QStringLiteral("visit_with_slip_list"));
    // Nothing pushed aside either: no control squeezed, cut or lying on another.
    faults = offScreen(visit) + clinictest::fitFaultsNow(visit, QStringLiteral("TMenZhenJiuZhen_JieGuaHaoDanDaKai"),
                                                         visit->screen()->availableGeometry().size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    visit->close();
}

void TestZhuoMian::printAndChargePanelFitsTheScreen()
{
    openMainWindow();
    auto* visit = new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, m_main);
    showWorking(visit);
    QTRY_COMPARE(visit->DangQianBingRen().AAC001.toInt(), 1001);
    auto* orders = visit->findChild<TMenZhenJiuZhen_YiZhu*>();
    QVERIFY(orders);
    QVERIFY(orders->isVisible());
    orders->findChild<QAction*>(QStringLiteral("action_YiZhu_DaYinJiShouFei"))->trigger();
    TYiZhuDaYinJiShouFei* panel = orders->DaYinJiShouFeiMianBan();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QTest::qWait(300);
    QVERIFY(!visit->isMaximized());
    screenshot(QStringLiteral("visit_with_print_and_charge_panel"));
    const QStringList faults = offScreen(visit) + clinictest::fitFaultsNow(visit, QStringLiteral("TMenZhenJiuZhen_DaYinJiShouFei"),
                                                                          visit->screen()->availableGeometry().size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    visit->close();
}

void TestZhuoMian::windowsGrownWithTheirListsAndPanelsStayOnTheScreen()
{
    openMainWindow();
    // Each window once the window manager has placed it as it grew: whole on
    // the screen, nothing cut, its lists' columns shown as far as the screen allows.
    auto fits = [](QWidget* window, const QString& name, QStringList* faults) {
        *faults = offScreen(window) + clinictest::fitFaultsNow(window, name, window->screen()->availableGeometry().size());
        return faults->isEmpty();
    };
    QStringList faults;

    // The operator window with its edit panel open.
    auto* operators = new TCaoZuoYuanHeQuanXianGuanHu(Glo_DangQianHuiHua, m_main);
    showWorking(operators);
    operators->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
    clinictest::finishAnimations(operators);
    QTRY_VERIFY2(fits(operators, QStringLiteral("TCaoZuoYuanHeQuanXianGuanHu_BianJi"), &faults),
                 qPrintable(faults.join(QLatin1Char('\n'))));
    screenshot(QStringLiteral("operators_editing"));
    // Hidden, not closed: the main window's end takes them all.
    operators->hide();

    // Stock-taking with its list of batches.
    auto* taking = new TKuCunPanDianDengJi(Glo_DangQianHuiHua, m_main);
    showWorking(taking);
    QTRY_VERIFY2(fits(taking, QStringLiteral("TKuCunPanDianDengJi"), &faults), qPrintable(faults.join(QLatin1Char('\n'))));
    screenshot(QStringLiteral("stock_taking"));
    taking->hide();

    // Goods-in with the catalogue panel open under its search box.
    auto* goodsIn = new TWuPinRuKuDengJi(Glo_DangQianHuiHua, m_main);
    showWorking(goodsIn);
    auto* box = goodsIn->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    box->setText(QStringLiteral("阿"));
    emit box->textEdited(box->text());
    box->setText(QStringLiteral("阿莫"));
    emit box->textEdited(box->text());
    QTRY_VERIFY(goodsIn->JianSuoMianBan() && goodsIn->JianSuoMianBan()->isVisible());
    QTRY_VERIFY2(fits(goodsIn, QStringLiteral("TWuPinRuKuDengJi_JianSuo"), &faults),
                 qPrintable(faults.join(QLatin1Char('\n'))));
    screenshot(QStringLiteral("goods_in_catalogue_panel"));
    goodsIn->hide();
}

void TestZhuoMian::workingWindowsOpenBelowTheMainWindowsMenus()
{
    openMainWindow();
    // Working windows opened from the menus (the tool bar's among them):
    // each lies with its frame, title bar included, below the main window's
    // menu and tool bars, or, too high for the room there, low enough on the
    // screen that the menu row shows above it: the menus stay in reach beside
    // it and the tool bar's captions whole.
    const QRect screen = m_main->screen()->availableGeometry();
    const int bars = m_main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    const int menus = m_main->menuBar()->mapToGlobal(QPoint(0, m_main->menuBar()->height())).y();
    QStringList faults;
    for (const char* name : {"action_MenZhenGuanLi_GuaHaoDengJi", "action_MenZhenGuanLi_MenZhenJiuZhenChuLi",
                             "action_WoDeShiXiang_ChuLiDaiBan", "action_KuCunGuanLi_PinMuJinHuoDengJi",
                             "action_CaiWuShouFei_HuaJiaShouFei", "action_3ML_GuanHu",
                             "action_KuCunGuanLi_GongHuoShangGuanHu", "action_CaiWuShouFei_GeRenYuFuFeiGuanHu",
                             "action_ShouFeiDanSaoMaChuKu"}) {
        const QList<GLO_ChuangKou_DuoKaiChuangKou*> before = m_main->findChildren<GLO_ChuangKou_DuoKaiChuangKou*>();
        QAction* action = m_main->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        action->trigger();
        GLO_ChuangKou_DuoKaiChuangKou* window = nullptr;
        for (GLO_ChuangKou_DuoKaiChuangKou* w : m_main->findChildren<GLO_ChuangKou_DuoKaiChuangKou*>()) {
            if (w->isWindow() && w->isVisible() && !before.contains(w))
                window = w;
        }
        QVERIFY2(window, name);
        showWorking(window);
        // The frame the window manager gave it, once the window has placed
        // itself in it and grown with its lists.
        auto clearOfTheBars = [&] {
            const QRect frame = window->frameGeometry();
            const bool tooHigh = frame.height() > screen.bottom() + 1 - bars;
            return frame.top() >= bars || (tooHigh && frame.top() >= menus);
        };
        QTest::qWaitFor([&] { return clearOfTheBars() && offScreen(window).isEmpty(); }, 5000);
        const QRect frame = window->frameGeometry();
        if (!clearOfTheBars())
            faults << QStringLiteral("%1 at %2,%3 %4x%5 with its frame covers the main window's bars (menus end at %6, "
                                     "tool bars at %7, the screen at %8)")
                          .arg(window->objectName())
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(menus)
                          .arg(bars)
                          .arg(screen.bottom());
        faults << offScreen(window);
        screenshot(QStringLiteral("opened_%1").arg(window->objectName()));
        window->close();
        QTRY_VERIFY(!window->isVisible());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestZhuoMian)
#include "tst_zhuomian.moc"
