#pragma once

// The fit check every window test runs: each window must be readable and
// reachable on a 1366x768 and on a 1600x1000 screen in both scripts, at the
// start-up font size (14) and the largest of the font-size menu (16), with no
// skin and with every compiled-in skin (skins on the smaller screen).
//
// Use, in the window's test (the fixture the window needs, a database and a
// login record, set up as for any other case):
//
//     void TestX::fitsEveryScreen()
//     {
//         CLINIC_FIT_CHECK("TKeShiGuanHu", [] { return new TKeShiGuanHu(Glo_DangQianHuiHua, nullptr); });
//     }
//
// The factory is called once per script, font and skin, after the translation
// of that script is installed and the string table refilled, so the window is
// built as start-up would build it, on the screen it is checked on (the tests'
// offscreen platform has both, tests/support/offscreen-screens.json); the
// window is shown, fitted into the screen as a window manager would, checked
// (every page of its tab widgets, each shown once first) and deleted. An
// optional second step puts the window into the state to check (for example a
// slide-out panel or a search panel opened) and may return false when it
// cannot (a fault); the window is measured again after it. A case with a
// fault is saved as
// build/screenshots/<window>[-<tab page>]_<script>_<font>_<skin>[_1600x1000].png;
// CLINIC_FIT_SCREENSHOTS=1 saves every font and script without a skin and
// every skin at the largest font in Simplified Chinese as well, =all every
// case. A window
// the smaller screen did not limit (not maximised, not as large as that screen
// let it grow) looks the same on both and is checked once.
//
// Faults: a visible widget outside its parent's visible area (a scroll area's
// content only where it cannot scroll), a widget squeezed below what its
// layout needs, leaf widgets lying on each other, texts wider or taller than
// the room they get (labels, buttons, check boxes, radio buttons, tab titles,
// group titles, table headers, inputs), a word-wrapped label (rich text too)
// with a line past its room or a line break inside the words or figure of a
// part that shows a figure or of a formula ("小|计12.00元", "预付费收|入 +"), a
// form in a scroll area cut at its side (it scrolls sideways, also in a window
// as wide as its screen), a window that
// needs more than the screen, a window the program placed that does not lie whole on its screen
// with its 30-pixel title bar, a working window over its main window's menu
// and tool bars where it could lie lower (a main window fills the screen
// while a window is checked: a stand-in where the test shows none), a
// database read that failed while the window was checked (its lists measured
// without their rows), a modal box its set-up opened that nothing answered
// (closed unanswered and named), a list measured without rows
// (FitOptions::emptyLists), a control lying on the window's edge (no margin
// for its frame), a list of a working window or dialog whose columns run past
// it while a wider window would widen it and the screen has the room. (A skin
// whose text has less than 4.5:1 contrast against its background on a
// standard widget kind is the skins' own test:
// contrastFaults.) Figures are never cut:
// - a box that shows an amount, a quantity or a price (a spin box, a line
//   edit with a number validator or showing a decimal figure) is wide enough
//   for its widest value in its own format, money up to 9 999 999.99;
// - a line edit shows its whole current text (a line edit scrolled to its
//   cursor loses its first characters);
// - a list or table cell on screen shows its whole text with the view's font
//   and its delegate's margins: a number never cut, a name never elided while
//   its column could be sized to show it, and no text drawn past its row or
//   cut by it;
// - every item of a drop-down list shows whole in the open list.

#include <cstdio>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace clinictest {

struct FitOptions
{
    // Puts the shown window into the state to check; false: it could not.
    std::function<bool(QWidget*)> prepare;
    // The window is shown maximised (the main window).
    bool maximised = false;
    // Further states measured in every case, each after the one before on
    // the same window (the first after `prepare` and the window's pages): a
    // name the faults carry, and the step that puts the window there (false:
    // it could not). Cheaper than a check of its own per state.
    QList<QPair<QString, std::function<bool(QWidget*)>>> states = {};
    // Lists that can hold no row in the state checked, by object name, each
    // with the reason. Any other list measured without rows is a fault (none
    // of its cells, and so none of its figures, were looked at), and so is a
    // list named here that was not measured or showed rows.
    QHash<QString, QString> emptyLists = {};
    // Every money column of a list must show a figure as wide as it can
    // hold in some case: an amount (two decimals) one of seven whole digits,
    // a price (three decimals) one of five (99999.999). Amount columns whose
    // range stops below a million (a deposit at its 99999.99), as "<list's
    // object name>/<column title in Simplified>" with the reason, must show five;
    // one named here that showed seven, or was not measured, is a fault.
    QHash<QString, QString> narrowerAmounts = {};
};

// Runs the whole matrix for one window and returns the faults found, one line
// each naming widget, window, script, font and skin; empty when it fits.
QStringList fitFaults(const QString& window, const std::function<QWidget*()>& make,
                      const FitOptions& options = {});

// The faults of one window as it is now (no matrix): for a state a test has
// built by hand under the current translation, font and skin. `screen` is the
// room a window gets on the screen (default: 1366x768 less panel and title);
// where it lies on the screen is not looked at.
QStringList fitFaultsNow(QWidget* window, const QString& label);
QStringList fitFaultsNow(QWidget* window, const QString& label, const QSize& screen);

// The screens checked, as the room a window gets on each (less a 40-pixel
// panel and a 30-pixel title bar) and as their names ("1366x768").
QList<QSize> screenRooms();
QStringList screenNames();

// The folder the screenshots go to (made when missing).
QString screenshotDir();

// Runs every animation under root to its end (slide-out panels).
void finishAnimations(QObject* root);

// Contrast faults of one style sheet (empty text: the platform's own look).
QStringList contrastFaults(const QString& styleSheet, const QString& skinName);

// The compiled-in skins, as the skin menu lists them (paths).
QStringList skinPaths();

} // namespace clinictest

#define CLINIC_FIT_CHECK(window, ...)                                                    \
    do {                                                                                 \
        const QStringList clinicFitFaults = clinictest::fitFaults(window, __VA_ARGS__);  \
        for (const QString& clinicFitFault : clinicFitFaults)                           \
            std::fprintf(stderr, "fit: %s\n", qPrintable(clinicFitFault)); /* QVERIFY2 cuts long texts */ \
        QVERIFY2(clinicFitFaults.isEmpty(), qPrintable(clinicFitFaults.join(QLatin1Char('\n')))); \
    } while (false)
