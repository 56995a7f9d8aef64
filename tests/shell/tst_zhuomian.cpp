// The program on a real desktop: Xvfb with the openbox window manager, at the
// screen size tests/support/desktop-run.sh was given (ctest runs it at 1366x768
// and at 1600x1000; the tool-bar windows' test also at 1366x768 with the tests'
// own late-frame-wm). What the offscreen platform cannot show: which window the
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
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <functional>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace shelltest;

namespace {

// Asked of the X server on the program's own connection: a round trip, not
// a tool started for each question.
xcb_connection_t* xServer()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(xServer(), 0, uint16_t(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(xServer(), cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of a window as 32-bit values (empty when it has none).
QList<quint32> property32(xcb_window_t window, const char* name, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(xServer(), 0, window, atom(name), type, 0, 4096);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(xServer(), cookie, nullptr), &free);
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < n; ++i)
        values << data[i];
    return values;
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(xServer())).data->root;
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QList<WId> ids;
    for (const quint32 id : property32(rootWindow(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW))
        ids << WId(id);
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

// The window's frame (title bar and borders included) where the X server
// shows it: the window's own area as the server places it, and the frame the
// window manager says it drew around it. Qt's frameGeometry() is a copy taken
// at the window's last move or resize, which may predate its frame; an empty
// rectangle while the window is not framed.
QRect frameOnScreen(const QWidget* window)
{
    const auto id = xcb_window_t(window->winId());
    // left, right, top, bottom
    const QList<quint32> frame = property32(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (frame.size() != 4 || frame[0] + frame[1] + frame[2] + frame[3] == 0)
        return QRect();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> size(
        xcb_get_geometry_reply(xServer(), xcb_get_geometry(xServer(), id), nullptr), &free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> at(
        xcb_translate_coordinates_reply(xServer(), xcb_translate_coordinates(xServer(), id, rootWindow(), 0, 0),
                                        nullptr),
        &free);
    if (!size || !at)
        return QRect();
    const int left = int(frame[0]), right = int(frame[1]), top = int(frame[2]), bottom = int(frame[3]);
    return QRect(at->dst_x - left, at->dst_y - top, size->width + left + right, size->height + top + bottom);
}

// The faults once the program has placed the window where the window manager
// framed it: it places it again at the frame's first expose, a queued step
// that a loaded machine delays. None as soon as there are none, else those
// still there after 10 s.
QStringList settledFaults(const std::function<QStringList()>& faultsNow)
{
    QStringList faults;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            faults = faultsNow();
            return faults.isEmpty();
        },
        10000));
    return faults;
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
    const QRect frame = frameOnScreen(window);
    if (!screen.contains(frame))
        faults << QStringLiteral("%1: the window (%2,%3 %4x%5 with its frame) is not whole on the screen %6x%7")
                      .arg(window->objectName())
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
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
    void toolBarWindowFramedAfterItsPlacementOpensBelowTheBars();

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
    QVERIFY2(!property32(rootWindow(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).isEmpty(),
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
    QTRY_VERIFY_WITH_TIMEOUT(!frameOnScreen(window).isEmpty() && stacking().contains(window->winId()),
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
    const QRect deskFrame = frameOnScreen(desk);
    const QRect mainRect(m_main->mapToGlobal(QPoint(0, 0)), m_main->size());
    QPoint beside = mainRect.bottomRight() - QPoint(20, 60);
    if (deskFrame.contains(beside))
        beside = QPoint(mainRect.left() + 20, mainRect.bottom() - 60);
    QVERIFY2(!deskFrame.contains(beside), "the working window covers the whole main window");
    click(beside);
    QTRY_VERIFY(m_main->isActiveWindow());
    QTest::qWait(300);
    QVERIFY(stackedAbove(desk, m_main));
    const QStringList faults = settledFaults([&] { return offScreen(desk); });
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
    QStringList faults = settledFaults([&] { return offScreen(visit); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    visit->findChild<QPushButton*>(QStringLiteral("pushButton_JieGuaHaoDan"))->click();
    clinictest::finishAnimations(visit);
    QTest::qWait(300);
    QVERIFY(visit->findChild<TMenZhenJiuZhen_JieGuaHaoDan*>()->width() > 0);
    QVERIFY(!visit->isMaximized());
    screenshot(QStringLiteral("visit_with_slip_list"));
    // Nothing pushed aside either: no control squeezed, cut or lying on another.
    faults = settledFaults([&] {
        return offScreen(visit) + clinictest::fitFaultsNow(visit, QStringLiteral("TMenZhenJiuZhen_JieGuaHaoDanDaKai"),
                                                           visit->screen()->availableGeometry().size());
    });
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
    const QStringList faults = settledFaults([&] {
        return offScreen(visit) + clinictest::fitFaultsNow(visit, QStringLiteral("TMenZhenJiuZhen_DaYinJiShouFei"),
                                                           visit->screen()->availableGeometry().size());
    });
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
    // Every working window the menus open, at its first opening and again:
    // each lies with its frame, title bar included, below the main window's
    // menu and tool bars, so that the menus and the tool bar's captions stay
    // in reach beside it. Dialogs and menus an entry opens are dismissed.
    const QRect screen = m_main->screen()->availableGeometry();
    const int bars = m_main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    const QStringList settingsOnly{QStringLiteral("action_WoDeShiXiang_FanTiZhongWen"),
                                   QStringLiteral("action_WoDeShiXiang_JianTiZhongWen"),
                                   QStringLiteral("action_YiKaiChuangKou_HuiFuSuoYou"),
                                   QStringLiteral("action_YiKaiChuangKou_ZuiXiaoHuaSuoYou")};
    QStringList faults;
    QSet<QString> seen;
    for (const QString& opening : {QStringLiteral("first"), QStringLiteral("second")}) {
        for (QAction* action : caiDanDongZuo(m_main)) {
            if (settingsOnly.contains(action->objectName()))
                continue;
            const QWidgetList before = QApplication::topLevelWidgets();
            JianShi<QDialog> dialogs([](QDialog* d) { d->reject(); });
            JianShi<QMenu> menus([](QMenu* m) { m->close(); });
            action->trigger();
            QList<QPointer<GLO_ChuangKou_DuoKaiChuangKou>> opened;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(w);
                if (window && window->isVisible() && !before.contains(w))
                    opened << window;
            }
            for (const QPointer<GLO_ChuangKou_DuoKaiChuangKou>& window : std::as_const(opened)) {
                showWorking(window);
                const QString name = window->objectName();
                seen.insert(name);
                // The frame the window manager gave it, once the window has
                // placed itself in it and grown with its lists.
                QTest::qWaitFor([&] { return frameOnScreen(window).top() >= bars && offScreen(window).isEmpty(); },
                                5000);
                const QRect frame = frameOnScreen(window);
                if (frame.top() < bars) {
                    const QLayout* layout = window->layout();
                    const int least = !layout ? window->minimumHeight()
                                      : layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(window->width())
                                                                    : layout->totalMinimumSize().height();
                    faults << QStringLiteral("%1 (%2, %3 opening) at %4,%5 %6x%7 with its frame covers the main "
                                             "window's bars (they end at %8, the screen at %9; its layout needs %10 px)")
                                  .arg(name, action->objectName(), opening)
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(bars)
                                  .arg(screen.bottom() + 1)
                                  .arg(least);
                }
                faults << offScreen(window);
                // Every window's picture only when asked (they take a third
                // of the test's time): the faults are said in words.
                if (opening == QLatin1String("first") && !qEnvironmentVariableIsEmpty("CLINIC_FIT_SCREENSHOTS"))
                    screenshot(QStringLiteral("opened_%1").arg(name));
                window->close();
                QTRY_VERIFY(!window || !window->isVisible());
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    for (const QString& fault : std::as_const(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The menus reached the working windows of the clinic's day.
    QStringList names(seen.cbegin(), seen.cend());
    names.sort();
    for (const char* name : {"TGuaHaoDengJiGuanLi", "TMenZhenJiuZhen", "TBacklogProcess", "TWuPinRuKuDengJi",
                             "THuaJiaShouFei", "T3MLGuanLi", "TGongHuoShangGuanLi", "TGeRenYuFuFeiGuanLi",
                             "TShouFeiDanSaoMaFaYaoFrm", "CaoZuoYuanHeQuanXianGuanHu"})
        QVERIFY2(seen.contains(QLatin1String(name)), qPrintable(QStringLiteral("%1 not among %2").arg(name, names.join(' '))));
}

void TestZhuoMian::toolBarWindowFramedAfterItsPlacementOpensBelowTheBars()
{
    openMainWindow();
    // Working windows from their tool-bar buttons, clicked as the operator
    // clicks them. Each places itself before the window manager has framed
    // it, and the frame may reach the program after the window's last move
    // (Qt's own copy of the frame then stays empty): with openbox one opening
    // of goods-in in a few, with the tests' late-frame-wm (ctest's
    // tst_zhuomian_late_frame) every opening of either window. Each opening
    // must end with the frame below the bars.
    const int bars = m_main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    QToolBar* bar = m_main->findChild<QToolBar*>(QStringLiteral("toolBar"));
    const struct
    {
        const char* action;
        int openings;
    } windows[] = {{"action_KuCunGuanLi_PinMuJinHuoDengJi", 16},
                   {"action_MenZhenGuanLi_GuaHaoDengJi", 3}};
    for (const auto& w : windows) {
        const QString caption = m_main->findChild<QAction*>(QLatin1String(w.action))->text();
        QWidget* button = nullptr;
        for (QAction* a : bar->actions()) {
            if (a->text() == caption)
                button = bar->widgetForAction(a);
        }
        QVERIFY2(button, w.action);
        for (int opening = 1; opening <= w.openings; ++opening) {
            QWidgetList shown;
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (t->isVisible())
                    shown << t;
            }
            click(button->mapToGlobal(button->rect().center()));
            QPointer<GLO_ChuangKou_DuoKaiChuangKou> window;
            QTRY_VERIFY([&] {
                for (QWidget* t : QApplication::topLevelWidgets()) {
                    auto* working = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(t);
                    if (working && working->isVisible() && !shown.contains(t))
                        window = working;
                }
                return window;
            }());
            // The frame the window manager gave it, early or late.
            QTRY_VERIFY_WITH_TIMEOUT(!frameOnScreen(window).isEmpty(), 30000);
            // Placed in it: a queued step at the frame's first expose, which a
            // loaded machine delays.
            static_cast<void>(QTest::qWaitFor([&] { return frameOnScreen(window).top() >= bars; }, 10000));
            const int top = frameOnScreen(window).top();
            QVERIFY2(top >= bars, qPrintable(QStringLiteral("%1, opening %2: the frame's top at %3 covers the bars, "
                                                            "which end at %4")
                                                 .arg(window->objectName())
                                                 .arg(opening)
                                                 .arg(top)
                                                 .arg(bars)));
            window->close();
            QTRY_VERIFY(!window || !window->isVisible());
        }
    }
}

QTEST_MAIN(TestZhuoMian)
#include "tst_zhuomian.moc"
