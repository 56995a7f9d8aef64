#include "FitCheck.h"
#include "WarningLog.h"

#include "GLO_ChuangKou.h"
#include "Glo_ChangLiang.h"
#include "Glo_FanYi.h"
#include "Glo_ZhuChuangKou.h"
#include "TBiaoGeLie.h"
#include "RivaZedIre.h"

#include <QAbstractAnimation>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QIntValidator>
#include <QAbstractItemView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

namespace clinictest {

namespace {

// The screens, each less a 40-pixel panel and a 30-pixel title bar: a common
// clinic screen first, then a larger one.
const QSize Screens[] = {QSize(1366, 768), QSize(1600, 1000)};
QSize roomOf(const QSize& screen)
{
    return QSize(screen.width(), screen.height() - 40 - 30);
}
const QSize Room = roomOf(Screens[0]);
// The widest amount a figure box must show whole.
const int WidestWholeDigits = 7; // 9 999 999
const int MoneyDecimals = 2;
const QString FontFamily = QStringLiteral("Tahoma");
const int FontSizes[] = {14, 16};
const int LargestFont = 16;
// A window manager's frame as the windows take it when they place
// themselves: 4-pixel borders and a 30-pixel title bar. What must show of it
// on the screen is its title bar (the rooms above take no more).
const int FrameSides = 4 + 4;
const int FrameTopBottom = 30 + 4;
const int TitleBar = 30;
// The least room between a control and the window's edge.
const int EdgeMargin = 2;

// Saves a widget's picture as PNG at zlib's fastest level: the default level
// took a fifth of a window test's time, for files about a third smaller.
void saveScreenshot(QWidget* widget, const QString& path)
{
    // The window under check has its updates off, which would leave the
    // picture blank.
    QWidget* window = widget->window();
    const bool updates = window->updatesEnabled();
    window->setUpdatesEnabled(true);
    widget->grab().save(path, "PNG", 80);
    window->setUpdatesEnabled(updates);
}
// A solid glyph: its inside is exactly the text colour.
const QString Solid = QStringLiteral("\u25A0\u25A0\u25A0\u25A0");

// Protected members read through a derived class's member pointer.
struct TabBarAccess : QTabBar
{
    static QSize hint(const QTabBar* bar, int i) { return (bar->*(&TabBarAccess::tabSizeHint))(i); }
};
struct PushButtonAccess : QPushButton
{
    static void option(const QPushButton* b, QStyleOptionButton* o) { (b->*(&PushButtonAccess::initStyleOption))(o); }
};
struct ComboBoxAccess : QComboBox
{
    static void option(const QComboBox* c, QStyleOptionComboBox* o) { (c->*(&ComboBoxAccess::initStyleOption))(o); }
};
struct LineEditAccess : QLineEdit
{
    static void option(const QLineEdit* e, QStyleOptionFrame* o) { (e->*(&LineEditAccess::initStyleOption))(o); }
};
struct SpinBoxAccess : QSpinBox
{
    static QString text(const QSpinBox* b, int v) { return (b->*(&SpinBoxAccess::textFromValue))(v); }
};
struct DelegateAccess : QStyledItemDelegate
{
    static void option(const QStyledItemDelegate* d, QStyleOptionViewItem* o, const QModelIndex& i)
    {
        (d->*(&DelegateAccess::initStyleOption))(o, i);
    }
};
struct ItemViewAccess : QAbstractItemView
{
    static void option(const QAbstractItemView* v, QStyleOptionViewItem* o) { (v->*(&ItemViewAccess::initViewItemOption))(o); }
};

QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The height of a line of Chinese and Latin text, as a label lays it out.
int lineHeight(const QFont& font)
{
    QTextLayout layout(QStringLiteral("国Ag"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return int(std::ceil(line.height()));
}

// The height a line needs so that its glyphs show whole when centred.
int inkHeight(const QFont& font)
{
    const int ink = QFontMetrics(font).tightBoundingRect(QStringLiteral("国Ag")).height();
    return qMin(lineHeight(font), ink + 2);
}

// The empty leading of a line, which a widget may cut without cutting glyphs.
int leading(const QFont& font)
{
    return lineHeight(font) - inkHeight(font);
}

int textWidth(const QFont& font, const QString& text)
{
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = qMax(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

// The width a line edit lays a text out in (as its own painting measures it).
int naturalWidth(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return int(std::ceil(line.naturalTextWidth()));
}

// The widest figure of `whole` integer digits and `decimals` decimals in a font:
// its widest digit throughout.
QString widestFigure(const QFont& font, int whole, int decimals)
{
    QChar widest = QLatin1Char('0');
    const QFontMetricsF metrics(font);
    for (char c = '1'; c <= '9'; ++c) {
        if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(c);
    }
    QString text(qMax(1, whole), widest);
    if (decimals > 0)
        text += QLatin1Char('.') + QString(decimals, widest);
    return text;
}

int wholeDigits(double top)
{
    if (!(top < 1e7) || !std::isfinite(top))
        return WidestWholeDigits;
    return qMax(1, int(QString::number(std::floor(qAbs(top)), 'f', 0).size()));
}

// A figure as lists and boxes show numbers: digits with an optional sign,
// group separators, decimals and per cent.
bool isFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9,]*(\\.[0-9]+)?%?$|^[-+]?\\.[0-9]+$"));
    return figure.match(text.trimmed()).hasMatch();
}

int decimalsOf(const QString& figure)
{
    const qsizetype dot = figure.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    int n = 0;
    for (qsizetype i = dot + 1; i < figure.size() && figure.at(i).isDigit(); ++i)
        ++n;
    return n;
}

QString nameOf(const QWidget* w)
{
    QStringList parts;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(p->objectName());
        if (parts.size() == 2)
            break;
    }
    if (parts.isEmpty() || w->objectName().isEmpty())
        parts.append(QString::fromLatin1(w->metaObject()->className()));
    return parts.join(QLatin1Char('/'));
}

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

bool isLeaf(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

void settle();

// The widest figure that each money or price column of a window's lists
// showed over the cases of its check. A column measured with short figures
// only (12.50) passes however narrow it is: an amount column (two decimals)
// must have shown one of seven whole digits, a price column (three decimals)
// one of five (99999.999). An amount column whose range stops lower (a
// deposit at its 99999.99) is named with its reason and must show five.
class FigureColumns
{
public:
    static constexpr int AmountDigits = 7;
    static constexpr int PriceDigits = 5;

    void see(const QAbstractItemView* view, int column, const QString& title, const QString& text)
    {
        const QString figure = text.trimmed();
        const int decimals = decimalsOf(figure);
        if ((decimals != 2 && decimals != 3) || figure.endsWith(QLatin1Char('%')))
            return;
        int whole = 0;
        for (const QChar c : figure.left(figure.indexOf(QLatin1Char('.')))) {
            if (c.isDigit())
                ++whole;
        }
        const QString list = nameOf(view);
        Column& seen = m_columns[QStringLiteral("%1/%2").arg(list).arg(column)];
        if (seen.list.isEmpty()) {
            seen.list = list;
            seen.name = view->objectName();
            seen.title = title;
            seen.amount = decimals == 2;
        }
        if (whole > seen.whole) {
            seen.whole = whole;
            seen.widest = figure;
        }
    }

    // Columns that showed no figure as wide as they can hold (`narrower`:
    // amount columns of a smaller range, "list/title" with the reason), and
    // exemptions that no longer hold.
    QStringList faults(const QString& window, const QHash<QString, QString>& narrower) const
    {
        QStringList faults;
        QSet<QString> seen;
        for (const Column& c : m_columns) {
            const QString key = QStringLiteral("%1/%2").arg(c.name, c.title);
            const bool exempt = c.amount && narrower.contains(key);
            if (exempt) {
                seen.insert(key);
                if (c.whole >= AmountDigits)
                    faults << QStringLiteral("%1: column %2 holds shorter amounts (\"%3\"), but it showed \"%4\": "
                                             "the reason no longer holds")
                                  .arg(window, key, narrower.value(key), c.widest);
            }
            const int wide = c.amount && !exempt ? AmountDigits : PriceDigits;
            if (c.whole < wide)
                faults << QStringLiteral("%1: %2: column \"%3\" was measured with short figures only (the widest "
                                         "\"%4\", fewer than %5 whole digits): a cut column passes; the case needs a "
                                         "row with the widest figure the column can hold")
                              .arg(window, c.list, c.title, c.widest)
                              .arg(wide);
        }
        for (auto it = narrower.cbegin(); it != narrower.cend(); ++it) {
            if (!seen.contains(it.key()))
                faults << QStringLiteral("%1: column %2 holds shorter amounts (\"%3\"), but no such amount column "
                                         "was measured")
                              .arg(window, it.key(), it.value());
        }
        return faults;
    }

private:
    struct Column
    {
        QString list;  // as faults name it
        QString name;  // the list's object name
        QString title; // as first seen (Simplified)
        QString widest;
        int whole = 0;
        bool amount = false; // two decimals; else a price
    };
    QHash<QString, Column> m_columns;
};

// The items of a drop-down list the check looks at.
const int MaxComboItems = 500;

// What the drop-down lists of one window showed when opened, in one case
// (script, font, skin and screen): a list opened again where nothing that
// lays it out has changed (its combo box's place on the screen and size, its
// items, fonts and widths) gives the same finding.
class ComboLists
{
public:
    // Everything the open list's layout follows.
    static QString key(const QComboBox* combo)
    {
        const QAbstractItemView* view = combo->view();
        const QWidget* popup = view->window();
        QStringList parts{
            QString::fromLatin1(combo->metaObject()->className()),
            QString::number(quintptr(combo->screen())),
            QStringLiteral("%1,%2").arg(combo->mapToGlobal(QPoint(0, 0)).x()).arg(combo->mapToGlobal(QPoint(0, 0)).y()),
            sizeText(combo->size()),
            combo->font().toString(),
            view->font().toString(),
            combo->styleSheet(),
            view->styleSheet(),
            QString::number(quintptr(view->style())),
            QString::number(quintptr(view->itemDelegate())),
            // The list's window takes its least width from its layout once
            // shown: only a least width set beyond that counts.
            QStringLiteral("%1 %2 %3 %4").arg(view->minimumWidth()).arg(view->maximumWidth())
                .arg(qMax(0, popup->minimumWidth() - (popup->layout() ? popup->layout()->totalMinimumSize().width() : 0)))
                .arg(popup->maximumWidth()),
            QStringLiteral("%1 %2 %3 %4 %5").arg(combo->count()).arg(combo->currentIndex())
                .arg(combo->maxVisibleItems()).arg(combo->modelColumn()).arg(combo->isEditable()),
            QString::number(int(combo->sizeAdjustPolicy())),
            QString::number(combo->iconSize().width()),
        };
        for (int i = 0; i < qMin(combo->count(), MaxComboItems); ++i) {
            const QModelIndex index = combo->model()->index(i, combo->modelColumn(), combo->rootModelIndex());
            parts << combo->itemText(i) << QString::number(combo->itemIcon(i).cacheKey())
                  << index.data(Qt::FontRole).toString() << index.data(Qt::SizeHintRole).toString()
                  << QString::number(int(combo->model()->flags(index)));
        }
        return parts.join(QChar(0x1F));
    }

    // The finding kept for this list in this state (empty: whole), if any.
    std::optional<QString> find(const QComboBox* combo, const QString& key) const
    {
        const auto it = m_found.constFind(combo);
        if (it == m_found.cend() || it->first != key)
            return std::nullopt;
        return it->second;
    }
    void keep(const QComboBox* combo, const QString& key, const QString& fault) { m_found.insert(combo, {key, fault}); }
    // A new window (or case): nothing seen yet.
    void clear() { m_found.clear(); }

private:
    QHash<const QComboBox*, QPair<QString, QString>> m_found;
};

// What one window check collects: fault key -> message.
class Collector
{
public:
    explicit Collector(FigureColumns* figures = nullptr, ComboLists* combos = nullptr)
        : m_figures(figures)
        , m_combos(combos)
    {
    }

    void add(const QWidget* w, const QString& what) { m_faults.insert(nameOf(w) + QLatin1String(": ") + what, true); }
    void addWindow(const QString& what) { m_faults.insert(QStringLiteral("window: ") + what, true); }
    QStringList faults() const { return m_faults.keys(); }

    void checkWindow(QWidget* window)
    {
        walk(window);
        // A panel looked at on its own has its window around it in the program.
        if (!qobject_cast<GLO_ChuangKou_KongJian*>(window))
            checkEdges(window);
    }

    // Lists whose columns run past their view while the window, which widens
    // to show them (a working window or a dialog), could be wider on the screen.
    void checkRoomForColumns(QWidget* window, const QSize& room)
    {
        if (!qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(window) && !qobject_cast<GLO_ChuangKou_DuiHuaKuang*>(window))
            return;
        if (window->width() + FrameSides >= room.width())
            return;
        const QList<QAbstractItemView*> views = window->findChildren<QAbstractItemView*>();
        for (QAbstractItemView* view : views) {
            QHeaderView* header = nullptr;
            if (auto* table = qobject_cast<QTableView*>(view))
                header = table->horizontalHeader();
            else if (auto* tree = qobject_cast<QTreeView*>(view))
                header = tree->header();
            if (!header || !view->isVisible() || header->isHidden() || !widensWithWindow(view, window))
                continue;
            const int shortBy = header->length() - view->viewport()->width();
            if (shortBy <= 0)
                continue;
            // Tried: does the list widen with a wider window?
            const QSize before = window->size();
            const int width = view->viewport()->width();
            window->resize(qMin(room.width() - FrameSides, before.width() + shortBy), before.height());
            const bool widens = view->viewport()->width() > width;
            window->resize(before);
            if (widens)
                add(view, QStringLiteral("columns run %1 px past the list while the window (%2 px) could be wider on the "
                                         "screen (%3 px)")
                              .arg(shortBy)
                              .arg(before.width())
                              .arg(room.width()));
        }
        settle();
    }

private:
    void walk(QWidget* parent)
    {
        // A panel slid shut (no width or height) shows nothing of its contents.
        if (!parent->isWindow() && (parent->width() <= 0 || parent->height() <= 0))
            return;
        checkSelf(parent);
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)) {
            if (auto* edit = parent->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); edit && edit->isVisible()) {
                checkLineEdit(edit, parent);
                if (auto* spin = qobject_cast<QAbstractSpinBox*>(parent))
                    checkSpinBoxFigure(spin, edit);
            }
            return;
        }
        if (auto* scroll = qobject_cast<QScrollArea*>(parent)) {
            if (QWidget* content = scroll->widget(); content && content->isVisible()) {
                const QRect room = scroll->viewport()->rect();
                const QRect r = content->geometry();
                const bool cutH = scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                                  (r.left() < 0 || r.right() > room.right());
                const bool cutV = scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                                  (r.top() < 0 || r.bottom() > room.bottom());
                if (cutH || cutV)
                    add(content, QStringLiteral("lies outside the scroll area, which cannot scroll there"));
                // A form may scroll up and down; one that scrolls sideways shows
                // its captions and fields cut at the side, also in a window as
                // wide as its screen (a panel beside a list opened): there it
                // lays itself out narrower. A strip that scrolls only sideways
                // (its vertical scroll bar off: the catalogue's buttons) is made to.
                if (!cutH && r.width() > room.width() && scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    checkSideways(scroll, content);
                walk(content);
            }
            return;
        }
        if (qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QTabBar*>(parent) ||
            qobject_cast<QMenuBar*>(parent) || qobject_cast<QToolBar*>(parent) || qobject_cast<QLabel*>(parent) ||
            qobject_cast<QAbstractButton*>(parent) || qobject_cast<QLineEdit*>(parent))
            return;

        const QList<QWidget*> children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QList<QWidget*> leaves;
        for (QWidget* child : children) {
            if (child->isWindow() || !child->isVisible())
                continue;
            if (!parent->rect().contains(child->geometry()))
                add(child, QStringLiteral("lies outside its parent (%1 at %2,%3 in %4)")
                               .arg(sizeText(child->size()))
                               .arg(child->x())
                               .arg(child->y())
                               .arg(sizeText(parent->size())));
            if (isLeaf(child) && child->width() > 0 && child->height() > 0)
                leaves.append(child);
            walk(child);
        }
        for (int i = 0; i < leaves.size(); ++i) {
            for (int j = i + 1; j < leaves.size(); ++j) {
                if (leaves[i]->geometry().intersects(leaves[j]->geometry()))
                    add(leaves[i], QStringLiteral("lies on %1").arg(nameOf(leaves[j])));
            }
        }
    }

    void checkSideways(QScrollArea* scroll, QWidget* content)
    {
        const QRect room = scroll->viewport()->rect();
        const QList<QWidget*> widgets = content->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (!w->isVisible() || !isLeaf(w) || (w->parentWidget() && w->parentWidget() != content &&
                                                  isLeaf(w->parentWidget())))
                continue;
            const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            if (r.left() < room.left() || r.right() > room.right())
                add(w, QStringLiteral("is cut at the side of its scroll area: its form scrolls sideways"));
        }
    }

    // A control lying on the window's edge has its frame cut by the window's
    // own border: controls keep a margin inside the window.
    void checkEdges(QWidget* window)
    {
        const QRect inside = window->rect().adjusted(EdgeMargin, EdgeMargin, -EdgeMargin, -EdgeMargin);
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (w->window() != window || !w->isVisible() || !isLeaf(w) || qobject_cast<QLabel*>(w) ||
                w->width() <= 0 || w->height() <= 0 || inScrolledArea(w, window))
                continue;
            // Inner parts of a control (a spin box's edit, a view's scroll bars) go with it.
            if (w->parentWidget() && w->parentWidget() != window && isLeaf(w->parentWidget()))
                continue;
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            if (!inside.contains(r))
                add(w, QStringLiteral("lies on the window's edge: no margin for its frame"));
        }
    }

    // Inside a scroll area's content or a panel slid shut: not on the window's edge.
    static bool inScrolledArea(const QWidget* w, const QWidget* window)
    {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (p->width() <= 0 || p->height() <= 0)
                return true;
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
        }
        return false;
    }

    static bool inLayout(const QLayout* layout, const QWidget* widget)
    {
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == widget || inLayout(item->layout(), widget))
                return true;
        }
        return false;
    }

    // The view widens with its window: every widget up to the window lies in
    // its parent's layout (or splitter, or is a tab widget's pages) and may grow.
    static bool widensWithWindow(const QWidget* view, const QWidget* window)
    {
        if (view->window() != window)
            return false;
        for (const QWidget* w = view; w != window; w = w->parentWidget()) {
            const QWidget* p = w->parentWidget();
            if (!p || w->maximumWidth() <= w->width() || !(w->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag))
                return false;
            // A tab widget sizes its page stack with itself, without a layout.
            const bool tabPages = qobject_cast<const QTabWidget*>(p) && qobject_cast<const QStackedWidget*>(w);
            if (!inLayout(p->layout(), w) && !qobject_cast<const QSplitter*>(p) && !tabPages)
                return false;
        }
        return true;
    }

    void checkSelf(QWidget* w)
    {
        if (!w->isWindow() && w->layout() && !qobject_cast<QGroupBox*>(w)) {
            const QSize need = w->layout()->totalMinimumSize();
            if (w->width() < need.width() || w->height() < need.height())
                add(w, QStringLiteral("is squeezed: its layout needs %1, has %2").arg(sizeText(need), sizeText(w->size())));
        }
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label);
        else if (auto* button = qobject_cast<QPushButton*>(w))
            checkPushButton(button);
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            checkBySizeHint(w, static_cast<QAbstractButton*>(w)->text());
        else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (!qobject_cast<QToolBar*>(tool->parentWidget()) && tool->toolButtonStyle() != Qt::ToolButtonIconOnly &&
                !tool->text().isEmpty())
                checkBySizeHint(w, tool->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // Its contents are checked one by one; here only its title.
            const int need = textWidth(group->font(), withoutMnemonics(group->title())) + 16;
            if (!group->title().isEmpty() && group->width() < need)
                add(w, QStringLiteral("group title \"%1\" needs %2 px, has %3").arg(group->title()).arg(need).arg(group->width()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w))
            checkTabBar(tabs);
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            checkComboBox(combo);
            checkComboItems(combo);
        }
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            if (spin->width() < spin->minimumSizeHint().width())
                add(w, QStringLiteral("shows its value cut: needs %1 px wide, has %2")
                           .arg(spin->minimumSizeHint().width())
                           .arg(spin->width()));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            checkLineEdit(edit, edit);
            checkFigureBox(edit);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            for (QHeaderView* header : view->findChildren<QHeaderView*>()) {
                if (header->isVisible() && header->orientation() == Qt::Horizontal)
                    checkHeader(header);
            }
            checkCells(view);
        }
    }

    void checkLabel(QLabel* label)
    {
        if (!label->pixmap().isNull() || label->movie() || label->text().trimmed().isEmpty())
            return;
        const int room = label->height() + leading(label->font());
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > room)
                add(label, QStringLiteral("text \"%1\" needs %2 px high, has %3")
                               .arg(shortText(label->text()))
                               .arg(need)
                               .arg(label->height()));
            checkWrappedWords(label);
            return;
        }
        const QSize need = label->sizeHint();
        if (need.width() > label->width())
            add(label, QStringLiteral("text \"%1\" needs %2 px wide, has %3")
                           .arg(shortText(label->text()))
                           .arg(need.width())
                           .arg(label->width()));
        if (need.height() > room)
            add(label, QStringLiteral("text \"%1\" needs %2 px high, has %3")
                           .arg(shortText(label->text()))
                           .arg(need.height())
                           .arg(label->height()));
    }

    // A word-wrapped label keeps each line within its room, and a part of its
    // text that shows a figure ("小计12.00元", "进销差价 -2.00元": the words
    // between two punctuation marks) or is a formula whose signs are set
    // apart by spaces ("收费收入 + 预付费收入") breaks only at a space: never inside its words,
    // between a figure and its word or unit, or inside the figure.
    void checkWrappedWords(QLabel* label)
    {
        int room = 0;
        const QList<QList<WrappedLine>> blocks = wrappedLines(label, &room);
        for (const QList<WrappedLine>& lines : blocks) {
            QString text;
            QList<qsizetype> starts;
            for (const WrappedLine& line : lines) {
                const int width = int(std::ceil(line.width));
                if (width > room + 1) {
                    add(label, QStringLiteral("line \"%1\" needs %2 px wide, has %3")
                                   .arg(shortText(visibleText(line.text)))
                                   .arg(width)
                                   .arg(room));
                    return;
                }
                starts << text.size();
                text += line.text;
            }
            for (qsizetype i = 1; i < starts.size(); ++i) {
                const qsizetype at = starts.at(i);
                if (at <= 0 || at >= text.size() || !cutsAWord(text, at))
                    continue;
                add(label, QStringLiteral("breaks \"%1|%2\" between two lines: a word or a figure cut")
                               .arg(visibleText(text.mid(qMax<qsizetype>(0, at - 8), qMin<qsizetype>(at, 8))).right(4),
                                    visibleText(text.mid(at, 8)).left(4)));
                return;
            }
        }
    }

    // A line break before text[at] falls inside a stretch of the text between
    // two punctuation marks, that stretch shows a figure or is a formula, and
    // the break is not at a space.
    static bool cutsAWord(const QString& text, qsizetype at)
    {
        auto visibleBefore = [&text](qsizetype i) {
            while (i > 0 && isJoiner(text.at(i - 1)))
                --i;
            return i;
        };
        auto visibleFrom = [&text](qsizetype i) {
            while (i < text.size() && isJoiner(text.at(i)))
                ++i;
            return i;
        };
        const qsizetype before = visibleBefore(at);
        const qsizetype after = visibleFrom(at);
        if (before <= 0 || after >= text.size() || text.at(before - 1).isSpace() || text.at(after).isSpace() ||
            endsAPart(text, before - 1, after))
            return false;
        qsizetype start = before - 1;
        while (start > 0 && !endsAPart(text, visibleBefore(start) - 1, start))
            start = visibleBefore(start) - 1;
        qsizetype end = after;
        while (end + 1 < text.size() && !endsAPart(text, end, visibleFrom(end + 1)))
            end = visibleFrom(end + 1);
        const QString part = visibleText(text.mid(start, end - start + 1));
        return std::any_of(part.cbegin(), part.cend(), [](QChar c) { return c.isDigit(); }) || isFormula(part);
    }

    // A formula joined at run time ("收费收入 + 预付费收入 - 售出药材成本"):
    // its terms stand between signs set apart by spaces, and those spaces are
    // where its words end. Prose is set without them; a word it sets apart
    // ("大类别为 挂号 的项目", "安装 PDF 阅读器") leaves the prose around it free.
    static bool isFormula(const QString& part)
    {
        static const QString signs = QStringLiteral("+-=×÷＋－＝");
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (!signs.contains(part.at(i)))
                continue;
            const bool spaceBefore = i > 0 && part.at(i - 1).isSpace();
            const bool spaceAfter = i + 1 < part.size() && part.at(i + 1).isSpace();
            if (spaceBefore || spaceAfter)
                return true;
        }
        return false;
    }

    // Between text[left] and text[right] one part of the text ends and the
    // next starts: after a punctuation mark or a file path's separator, before
    // an opening bracket, after a note's number ("3.").
    static bool endsAPart(const QString& text, qsizetype left, qsizetype right)
    {
        if (left < 0 || right >= text.size())
            return true;
        const QChar a = text.at(left);
        const QChar b = text.at(right);
        return QStringLiteral(",;:!?)]}>%、，。；：！？）】》」』…/\\").contains(a) ||
               QStringLiteral("([{<（【《「『").contains(b) ||
               (a == QLatin1Char('.') && left > 0 && text.at(left - 1).isDigit() && !b.isDigit());
    }

    static bool isJoiner(QChar c)
    {
        return c == QChar(0x2060) || c == QChar(0x200B) || c == QChar(0x00AD) || c == QChar(0xFEFF);
    }

    // The text without the marks that draw nothing (word joiners, zero-width
    // spaces, soft hyphens).
    static QString visibleText(QString text)
    {
        text.remove(QChar(0x2060)).remove(QChar(0x200B)).remove(QChar(0x00AD)).remove(QChar(0xFEFF));
        return text;
    }

    struct WrappedLine
    {
        QString text;
        qreal width = 0; // of its text, trailing spaces left out
    };

    // The lines of a word-wrapped label's text, paragraph by paragraph, as
    // the label lays them out in its room (`room`: their width).
    static QList<QList<WrappedLine>> wrappedLines(const QLabel* label, int* room)
    {
        const int margin = label->margin();
        QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth())
            indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0) {
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (align & Qt::AlignLeft)
                rect.setLeft(rect.left() + indent);
            if (align & Qt::AlignRight)
                rect.setRight(rect.right() - indent);
        }
        *room = rect.width();
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        QList<QList<WrappedLine>> blocks;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setDefaultTextOption(option);
            document.setHtml(label->text());
            document.setTextWidth(rect.width());
            document.size(); // laid out when first measured
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                QList<WrappedLine> lines;
                const QTextLayout* layout = block.layout();
                for (int i = 0; layout && i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    lines << WrappedLine{block.text().mid(line.textStart(), line.textLength()), line.naturalTextWidth()};
                }
                blocks << lines;
            }
            return blocks;
        }
        // A plain text's line breaks start paragraphs of their own.
        const QStringList paragraphs = label->text().split(QLatin1Char('\n'));
        for (const QString& paragraph : paragraphs) {
            QTextLayout layout(paragraph, label->font());
            layout.setTextOption(option);
            layout.beginLayout();
            QList<WrappedLine> lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(rect.width());
                lines << WrappedLine{paragraph.mid(line.textStart(), line.textLength()), line.naturalTextWidth()};
            }
            layout.endLayout();
            blocks << lines;
        }
        return blocks;
    }

    void checkPushButton(QPushButton* button)
    {
        const QString text = withoutMnemonics(button->text());
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        PushButtonAccess::option(button, &option);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int need = textWidth(button->font(), text);
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        if (need > contents.width())
            add(button, QStringLiteral("text \"%1\" needs %2 px wide, has %3").arg(text).arg(need).arg(contents.width()));
        if (inkHeight(button->font()) > contents.height())
            add(button, QStringLiteral("text \"%1\" needs %2 px high, has %3")
                            .arg(text)
                            .arg(inkHeight(button->font()))
                            .arg(contents.height()));
    }

    void checkBySizeHint(QWidget* w, const QString& text)
    {
        const QSize need = w->sizeHint();
        if (need.width() > w->width() || need.height() - leading(w->font()) > w->height())
            add(w, QStringLiteral("text \"%1\" needs %2, has %3")
                       .arg(withoutMnemonics(text), sizeText(need), sizeText(w->size())));
    }

    void checkTabBar(QTabBar* bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect r = bar->tabRect(i);
            if (!bar->rect().contains(r))
                add(bar, QStringLiteral("tab \"%1\" is out of view").arg(bar->tabText(i)));
            else if (r.width() < TabBarAccess::hint(bar, i).width())
                add(bar, QStringLiteral("tab title \"%1\" is cut: needs %2 px, has %3")
                             .arg(bar->tabText(i))
                             .arg(TabBarAccess::hint(bar, i).width())
                             .arg(r.width()));
        }
    }

    void checkComboBox(QComboBox* combo)
    {
        if (combo->isEditable())
            return; // its line edit is checked
        QStyleOptionComboBox option;
        ComboBoxAccess::option(combo, &option);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int need = textWidth(combo->font(), combo->currentText());
        if (need > field.width())
            add(combo, QStringLiteral("shows \"%1\" cut: needs %2 px, has %3").arg(combo->currentText()).arg(need).arg(field.width()));
        if (inkHeight(combo->font()) > field.height())
            add(combo, QStringLiteral("text needs %1 px high, has %2").arg(inkHeight(combo->font())).arg(field.height()));
    }

    // The room a line edit lays its text out in: its contents less its text
    // margins, the buttons inside it (the clear button too when it is only
    // waiting for a text) and the edit's own 2-pixel margins.
    static int lineEditRoom(QLineEdit* edit, bool withClearButton, QRect* contents = nullptr)
    {
        QStyleOptionFrame option;
        LineEditAccess::option(edit, &option);
        const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
        if (contents)
            *contents = r;
        int room = r.width() - 2 * 2;
        // Buttons in the edit (its clear button, added actions) each take an
        // icon's width and a quarter more.
        const int icon = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
        for (QWidget* side : edit->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool clear = qobject_cast<QToolButton*>(side) && edit->isClearButtonEnabled();
            if (!side->isWindow() && (side->isVisibleTo(edit) || (withClearButton && clear)))
                room -= icon + 6 + icon / 4;
        }
        return room;
    }

    // `owner` names the fault: the spin box or combo box of an inner edit.
    void checkLineEdit(QLineEdit* edit, QWidget* owner)
    {
        QRect contents;
        const int room = lineEditRoom(edit, false, &contents);
        if (inkHeight(edit->font()) > contents.height())
            add(edit, QStringLiteral("text needs %1 px high, has %2").arg(inkHeight(edit->font())).arg(contents.height()));
        // Wider than its room, the edit scrolls to its cursor and cuts the text's start.
        const QString text = edit->displayText();
        if (text.isEmpty()) {
            // An empty edit shows its placeholder, elided where it has no room:
            // a search box that says what to type keeps room to say it.
            const QString placeholder = edit->placeholderText();
            const int need = QFontMetrics(edit->font()).horizontalAdvance(placeholder);
            if (!placeholder.isEmpty() && need > room)
                add(owner, QStringLiteral("shows its placeholder \"%1\" cut: needs %2 px, has %3")
                               .arg(placeholder)
                               .arg(need)
                               .arg(room));
            return;
        }
        const int need = naturalWidth(edit->font(), text) + 1;
        if (need > room)
            add(owner, QStringLiteral("shows \"%1\" cut: needs %2 px, has %3").arg(text).arg(need).arg(room));
    }

    // A box for an amount, a quantity or a price shows its widest value whole.
    void checkFigureBox(QLineEdit* edit)
    {
        int whole = -1;
        int decimals = 0;
        const QValidator* validator = edit->validator();
        if (auto* d = qobject_cast<const QDoubleValidator*>(validator)) {
            whole = wholeDigits(d->top());
            decimals = d->decimals() < 0 || d->decimals() > 4 ? MoneyDecimals : d->decimals();
        } else if (auto* i = qobject_cast<const QIntValidator*>(validator)) {
            whole = wholeDigits(i->top());
        } else if (auto* r = qobject_cast<const QRegularExpressionValidator*>(validator)) {
            int pos = 0;
            QString money = QStringLiteral("9999999.99");
            QString count = QStringLiteral("9999999");
            if (r->validate(money, pos) == QValidator::Acceptable) {
                whole = WidestWholeDigits;
                decimals = MoneyDecimals;
            } else if (r->validate(count, pos) == QValidator::Acceptable) {
                whole = WidestWholeDigits;
            }
        }
        if (whole < 0 && isFigure(edit->text()) && decimalsOf(edit->text()) > 0) {
            whole = WidestWholeDigits;
            decimals = qMax(MoneyDecimals, decimalsOf(edit->text()));
        }
        if (whole < 0)
            return;
        const QString widest = widestFigure(edit->font(), whole, decimals);
        const int need = naturalWidth(edit->font(), widest) + 1;
        const int room = lineEditRoom(edit, true);
        if (need > room)
            add(edit, QStringLiteral("cannot show the figure \"%1\" whole: needs %2 px, has %3").arg(widest).arg(need).arg(room));
    }

    // A spin box shows the widest value of its range (money at most 9 999 999.99).
    void checkSpinBoxFigure(QAbstractSpinBox* box, QLineEdit* edit)
    {
        QStringList values;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) {
            const double limit = 9999999.99;
            values << d->prefix() + d->textFromValue(qMin(d->maximum(), limit)) + d->suffix()
                   << d->prefix() + d->textFromValue(qMax(d->minimum(), -limit)) + d->suffix();
        } else if (auto* i = qobject_cast<QSpinBox*>(box)) {
            const int limit = 9999999;
            values << i->prefix() + SpinBoxAccess::text(i, qMin(i->maximum(), limit)) + i->suffix()
                   << i->prefix() + SpinBoxAccess::text(i, qMax(i->minimum(), -limit)) + i->suffix();
        } else {
            return; // dates and times: their shown text is checked
        }
        const int room = lineEditRoom(edit, false);
        for (const QString& value : std::as_const(values)) {
            const int need = naturalWidth(edit->font(), value) + 1;
            if (need > room) {
                add(box, QStringLiteral("cannot show \"%1\" whole: needs %2 px, has %3").arg(value).arg(need).arg(room));
                return;
            }
        }
    }

    // The width a cell's text needs with its delegate's margins, or -1 for
    // a cell that shows no text.
    static int cellNeed(QAbstractItemView* view, const QModelIndex& index, const QRect& cell, QString* text, bool* figure)
    {
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
        QStyleOptionViewItem option;
        ItemViewAccess::option(view, &option);
        option.rect = cell;
        if (auto* column = qobject_cast<TBiaoGeLieDaiLi*>(delegate); column && column->XianShiLeiXing() != TBiaoGeLieDaiLi::PuTong) {
            *text = column->GeShiHuaWenBen(index.data(Qt::DisplayRole));
            *figure = column->XianShiLeiXing() == TBiaoGeLieDaiLi::ShuZi || isFigure(*text);
            return text->isEmpty() ? -1 : column->sizeHint(option, index).width();
        }
        auto* styled = qobject_cast<QStyledItemDelegate*>(delegate);
        if (!styled)
            return -1;
        QStyleOptionViewItem shown = option;
        DelegateAccess::option(styled, &shown, index);
        if (!(shown.features & QStyleOptionViewItem::HasDisplay) || shown.text.isEmpty() ||
            (shown.features & QStyleOptionViewItem::WrapText))
            return -1;
        *text = shown.text;
        *figure = isFigure(shown.text);
        return styled->sizeHint(option, index).width();
    }

    // The rows of ink a cell's delegate draws when it paints the cell into
    // `room` (in the cell's coordinates, the cell at `cell`): first and last,
    // or -1, -1 without ink.
    static QPair<int, int> inkRows(QAbstractItemView* view, const QModelIndex& index, const QRect& cell, const QRect& room)
    {
        QImage image(room.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QStyleOptionViewItem option;
            ItemViewAccess::option(view, &option);
            option.rect = cell;
            option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
            QPainter painter(&image);
            painter.translate(-room.topLeft());
            view->itemDelegateForIndex(index)->paint(&painter, option, index);
        }
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) > 64) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
            }
        }
        return {first < 0 ? -1 : first + room.top(), last < 0 ? -1 : last + room.top()};
    }

    // A cell's text drawn whole: its delegate draws it neither past the cell
    // (where the next row covers it) nor cut by its own bounds (a text placed
    // at the top of a row too low for its line) by more than a pixel row. The
    // text drawn in a cell as high again above and below shows its whole
    // glyphs. Empty when whole.
    static QString drawnCut(QAbstractItemView* view, const QModelIndex& index, const QRect& cell)
    {
        const QRect room = cell.adjusted(0, -cell.height(), 0, cell.height());
        const auto [top, bottom] = inkRows(view, index, cell, room);
        if (top < 0)
            return QString();
        if (top < cell.top() || bottom > cell.bottom())
            return QStringLiteral("its text runs past the %1 px high cell (%2 to %3)")
                .arg(cell.height())
                .arg(top - cell.top())
                .arg(bottom - cell.top());
        const auto [wholeTop, wholeBottom] = inkRows(view, index, room, room);
        const int shown = bottom - top + 1;
        const int whole = wholeBottom - wholeTop + 1;
        // A row lower than the font's line by a pixel cuts an underscore's
        // last row in the style's own cells too: two rows and more are text.
        if (shown >= whole - 1)
            return QString();
        return QStringLiteral("%1 of its %2 px high glyphs show in the %3 px high cell")
            .arg(shown)
            .arg(whole)
            .arg(cell.height());
    }

    // Every cell of the rows on screen shows its whole text, in every column
    // (one scrolled out of view sideways too): a figure always, a name unless
    // even a column as wide as the view could not show it.
    void checkCells(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        if (!model || view->textElideMode() == Qt::ElideNone)
            return;
        auto* table = qobject_cast<QTableView*>(view);
        auto* tree = qobject_cast<QTreeView*>(view);
        QHeaderView* header = table ? table->horizontalHeader() : tree ? tree->header() : nullptr;
        const QRect room = view->viewport()->rect();
        const QModelIndex root = view->rootIndex();
        const int rows = qMin(model->rowCount(root), 1000);
        const int columns = model->columnCount(root);
        QList<int> reported;
        QList<int> drawnUpright;
        for (int row = 0; row < rows; ++row) {
            if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, root)))
                continue;
            bool below = false;
            for (int column = 0; column < columns; ++column) {
                if (reported.contains(column) || (header && header->isSectionHidden(column)))
                    continue;
                const QModelIndex index = model->index(row, column, root);
                QRect cell = view->visualRect(index);
                if (cell.isEmpty())
                    continue;
                if (cell.top() > room.bottom()) {
                    below = true;
                    break;
                }
                // A column scrolled out of view sideways shows as it is once
                // scrolled to: rows above or below the view are left out.
                if (cell.bottom() < room.top())
                    continue;
                QString text;
                bool figure = false;
                const int need = cellNeed(view, index, cell, &text, &figure);
                const QString title = header ? model->headerData(column, Qt::Horizontal).toString() : QString::number(column);
                if (m_figures && figure && need >= 0)
                    m_figures->see(view, column, title, text);
                // The rows of a column are drawn alike: one cell each tells.
                if (need >= 0 && !drawnUpright.contains(column)) {
                    drawnUpright << column;
                    if (const QString cut = drawnCut(view, index, cell); !cut.isEmpty())
                        add(view, QStringLiteral("column \"%1\" shows \"%2\" cut: %3").arg(title, shortText(text), cut));
                }
                if (need <= cell.width() || (!figure && need > room.width()))
                    continue;
                add(view, QStringLiteral("column \"%1\" shows \"%2\" %3: needs %4 px, has %5")
                              .arg(title, shortText(text), figure ? QStringLiteral("cut") : QStringLiteral("elided"))
                              .arg(need)
                              .arg(cell.width()));
                reported << column;
            }
            if (below)
                break;
        }
    }

    // Every item of a drop-down list shows whole when the list is open. A
    // list opened before in the same state of the same window (the combo box
    // where it was, as wide, with the same items, fonts and widths) lays out
    // the same: its finding is taken again instead of opening it once more.
    void checkComboItems(QComboBox* combo)
    {
        if (combo->count() == 0 || !combo->isEnabled())
            return;
        const QString key = m_combos ? ComboLists::key(combo) : QString();
        if (m_combos) {
            if (const auto seen = m_combos->find(combo, key)) {
                if (!seen->isEmpty())
                    add(combo, *seen);
                return;
            }
        }
        const QString fault = comboItemFault(combo);
        if (!fault.isEmpty())
            add(combo, fault);
        if (m_combos)
            m_combos->keep(combo, key, fault);
    }

    // The first item cut in the open list, empty when all show whole.
    static QString comboItemFault(QComboBox* combo)
    {
        QString fault;
        // The list is laid out as shown, but neither put on the screen nor
        // painted: painting it was most of a window's check.
        QWidget* popup = combo->view()->window();
        const bool offScreen = popup->testAttribute(Qt::WA_DontShowOnScreen);
        const bool updates = popup->updatesEnabled();
        popup->setAttribute(Qt::WA_DontShowOnScreen);
        popup->setUpdatesEnabled(false);
        combo->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* view = combo->view();
        if (view && view->isVisible()) {
            QStyleOptionViewItem option;
            ItemViewAccess::option(view, &option);
            for (int i = 0; i < qMin(combo->count(), MaxComboItems); ++i) {
                const QModelIndex index = view->model()->index(i, combo->modelColumn(), view->rootIndex());
                const QRect item = view->visualRect(index);
                const QString text = combo->itemText(i);
                if (text.isEmpty() || item.isEmpty())
                    continue;
                // A menu-like list item takes its text's width as given and adds its margins.
                option.rect = QRect(0, 0, textWidth(view->font(), text), item.height());
                const int need = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
                if (need > item.width()) {
                    if (qEnvironmentVariableIsSet("CLINIC_FIT_POPUP_SHOTS"))
                        saveScreenshot(view->window(), QStringLiteral("%1/popup_%2.png").arg(screenshotDir(), combo->objectName()));
                    fault = QStringLiteral("list item \"%1\" is cut: needs %2 px, has %3").arg(text).arg(need).arg(item.width());
                    break;
                }
            }
        }
        combo->hidePopup();
        QCoreApplication::processEvents();
        popup->setUpdatesEnabled(updates);
        popup->setAttribute(Qt::WA_DontShowOnScreen, offScreen);
        return fault;
    }

    void checkHeader(QHeaderView* header)
    {
        const int room = header->viewport()->width();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const int x = header->sectionViewportPosition(i);
            const int size = header->sectionSize(i);
            if (x + size <= 0 || x >= room)
                continue;
            const QString text = header->model() ? header->model()->headerData(i, Qt::Horizontal).toString() : QString();
            if (text.isEmpty())
                continue;
            const int need = header->sectionSizeHint(i);
            if (size < need)
                add(header->parentWidget(), QStringLiteral("column title \"%1\" is cut: needs %2 px, has %3").arg(text).arg(need).arg(size));
        }
    }

    static QString shortText(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        text = text.simplified();
        return text.size() > 24 ? text.left(24) + QStringLiteral("…") : text;
    }

    QMap<QString, bool> m_faults;
    FigureColumns* m_figures;
    ComboLists* m_combos;
};

// ---- the switches of one case ----

class Scene
{
public:
    Scene()
        : m_font(QApplication::font())
        , m_styleSheet(qApp->styleSheet())
    {
    }
    ~Scene()
    {
        setScript(QString());
        QApplication::setFont(m_font);
        qApp->setStyleSheet(m_styleSheet);
    }

    // "简体", "繁体", or empty: no translation (as the tests run otherwise).
    void setScript(const QString& script)
    {
        for (QTranslator* t : std::as_const(m_translators)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        m_translators.clear();
        if (!script.isEmpty())
            m_translators = Glo_ZhuangZaiFanYi(script == QStringLiteral("简体"));
        RivaZedIre::ChuShiHua();
    }

private:
    QFont m_font;
    QString m_styleSheet;
    QList<QTranslator*> m_translators;
};

// Database reads that failed while a window was checked: its lists were
// measured without their rows, and a cut column passes unseen (an earlier
// case closed the connection, or a window read from a database never opened).
class ReadFailures
{
public:
    // One line for the faults, empty when every read went through.
    QString fault() const
    {
        static const QStringList signs{QStringLiteral("database not open"), QStringLiteral("Driver not loaded"),
                                       QStringLiteral("a database operation failed"),
                                       QStringLiteral("connection to the clinic database was lost")};
        QStringList failed;
        for (const QString& warning : m_log.warnings()) {
            if (std::any_of(signs.cbegin(), signs.cend(), [&](const QString& sign) { return warning.contains(sign); }))
                failed << warning;
        }
        if (failed.isEmpty())
            return QString();
        return QStringLiteral("window: %1 database reads failed while it was checked (first: \"%2\"): its lists were "
                              "measured without their rows; the case needs its database connected")
            .arg(failed.size())
            .arg(failed.first());
    }

private:
    clinictest::WarningLog m_log;
};

// Modal boxes the window's set-up or its check opened that nothing answered
// (a read that failed into its error box): each is closed unanswered, so the
// check goes on instead of waiting in the box's event loop, and named as a
// fault. A box the test's own watcher answers (its timer is due first) is
// the state the case asked for. The window under check is shown as it is,
// modal or not.
class ModalBoxes : public QObject
{
public:
    ModalBoxes() { qApp->installEventFilter(this); }
    ~ModalBoxes() override { qApp->removeEventFilter(this); }

    void setChecked(const QWidget* window) { m_checked = window; }

    // One line per text, empty when no box was left open.
    QStringList faults() const
    {
        QStringList faults;
        for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
            faults << QStringLiteral("window: a box opened while it was set up or checked: \"%1\" (closed unanswered, "
                                     "%2 times): the case must not need it")
                          .arg(it.key())
                          .arg(it.value());
        return faults;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* shown = static_cast<QWidget*>(watched);
        if (!shown->isWindow() || !shown->isModal() || shown == m_checked)
            return false;
        // Looked at again from the box's own event loop, after the watchers
        // that were already waiting.
        QTimer::singleShot(LeftOpenAfterMs, shown, [this, box = QPointer<QWidget>(shown)] {
            if (!box || !box->isVisible())
                return;
            QString text;
            if (auto* message = qobject_cast<QMessageBox*>(box.data()))
                text = message->text();
            else
                text = QStringLiteral("%1 (%2)").arg(box->windowTitle(), QString::fromLatin1(box->metaObject()->className()));
            ++m_texts[text.simplified()];
            if (auto* dialog = qobject_cast<QDialog*>(box.data()))
                dialog->reject();
            else
                box->close();
        });
        return false;
    }

private:
    static constexpr int LeftOpenAfterMs = 50; // the tests' watchers look every 10 or 20 ms
    const QWidget* m_checked = nullptr;
    QMap<QString, int> m_texts;
};

QString readSkin(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}


// ---- contrast ----

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text in a region of a rendering: the most common colour
// is the background, the text the frequent colour furthest from it.
double regionContrast(const QImage& image, const QRect& region, QRgb* text, QRgb* background)
{
    QHash<QRgb, int> counts;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    QRgb bg = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            bg = it.key();
        }
    }
    const int frequent = qMax(4, r.width() * r.height() / 50);
    double best = 1.0;
    QRgb fg = bg;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= frequent && contrast(it.key(), bg) > best) {
            best = contrast(it.key(), bg);
            fg = it.key();
        }
    }
    *text = fg;
    *background = bg;
    return best;
}

QRect centre(const QRect& r)
{
    return r.adjusted(r.width() / 6, r.height() / 5, -r.width() / 6, -r.height() / 5);
}

// The screen of the tests' platform that stands for Screens[s]
// (tests/support/offscreen-screens.json: each less its 40-pixel panel), or
// null when the platform has no such screen.
QScreen* testScreen(int s)
{
    const QSize available(Screens[s].width(), Screens[s].height() - 40);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().size() == available)
            return screen;
    }
    return nullptr;
}

// The window is as large as the screen let it grow (with its frame), below
// `top` (where its room on the screen begins).
bool limitedByScreen(const QSize& window, const QScreen* screen, int top)
{
    if (!screen)
        return false;
    const QRect room = screen->availableGeometry();
    return window.width() + FrameSides >= room.width() ||
           window.height() + FrameTopBottom >= room.bottom() + 1 - qMax(top, room.top());
}

// The main window of a working window: its parent's, else the program's.
const QMainWindow* mainWindowOf(const QWidget* w)
{
    if (const QWidget* p = w->parentWidget()) {
        if (auto* main = qobject_cast<const QMainWindow*>(p->window()))
            return main;
    }
    return Glo_ZhuChuangKou;
}

// Where the menu and tool bars of a working window's main window end on the
// screen (the top of its working area), when the main window is shown there;
// the screen's top for any other window.
int barsBottom(const QWidget* w, const QScreen* screen)
{
    const QRect room = screen->availableGeometry();
    const QMainWindow* main = mainWindowOf(w);
    if (!qobject_cast<const GLO_ChuangKou_DuoKaiChuangKou*>(w) || !main || main == w || !main->isVisible() ||
        main->screen() != screen || !main->centralWidget())
        return room.top();
    return main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
}

// A main window as the program shows it, maximised below its title bar: a
// menu bar and the tool bar of captioned icons, at least 72 pixels high. Laid
// out as shown, never painted. Shown on `screen`; hidden without one.
void showStandInMain(QMainWindow* main, QScreen* screen)
{
    if (main->centralWidget() == nullptr) {
        main->menuBar()->addMenu(QStringLiteral("门诊管理"))->addAction(QStringLiteral("门诊就诊处理"));
        QToolBar* bar = main->addToolBar(QStringLiteral("主工具栏"));
        bar->setMinimumHeight(72);
        bar->setIconSize(QSize(32, 32));
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QPixmap icon(32, 32);
        icon.fill(Qt::gray);
        bar->addAction(QIcon(icon), QStringLiteral("门诊就诊处理"));
        main->setCentralWidget(new QWidget);
        main->setAttribute(Qt::WA_DontShowOnScreen);
        main->setUpdatesEnabled(false);
    }
    if (!screen) {
        main->hide();
        return;
    }
    main->setScreen(screen);
    main->setGeometry(screen->availableGeometry().adjusted(0, TitleBar, 0, 0));
    main->show();
    settle();
}

// Shows every page of the window's tab widgets once, then the first ones again.
void visitPages(QWidget* w)
{
    const QList<QTabWidget*> tabWidgets = w->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : tabWidgets) {
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i != first && tabs->isTabEnabled(i)) {
                tabs->setCurrentIndex(i);
                settle();
            }
        }
        tabs->setCurrentIndex(first);
    }
    if (!tabWidgets.isEmpty())
        settle();
}

// A window placed by the program (centred, kept whole on its screen, moved as
// it grows) lies whole on its screen with its title bar. One the program
// never placed goes where the window manager puts it.
QStringList placeFaults(QWidget* w, const QString& label, const QScreen* screen)
{
    if (!screen || !w->testAttribute(Qt::WA_Moved))
        return {};
    const Qt::WindowType type = w->windowType();
    const bool framed = !(w->windowFlags() & Qt::FramelessWindowHint) && type != Qt::Popup && type != Qt::ToolTip;
    const QRect frame(w->pos(), w->size() + (framed ? QSize(0, TitleBar) : QSize()));
    const QRect room = screen->availableGeometry();
    QStringList faults;
    if (!room.contains(frame))
        faults << QStringLiteral("%1: window: at %2,%3 on the screen, %4 with its title bar, it reaches past the screen's edge")
                      .arg(label)
                      .arg(frame.x() - room.x())
                      .arg(frame.y() - room.y())
                      .arg(sizeText(frame.size()));
    // A working window covering its main window's menus where it could lie
    // lower: below them, or against the screen's bottom edge.
    const int bars = barsBottom(w, screen);
    if (frame.top() < bars && frame.bottom() + FrameTopBottom - TitleBar < room.bottom())
        faults << QStringLiteral("%1: window: at %2 on the screen it lies over the main window's menu and tool bars, "
                                 "which end at %3")
                      .arg(label)
                      .arg(frame.y() - room.y())
                      .arg(bars - room.y());
    return faults;
}

// The pop-up windows (export pop-ups, pickers and hint bubbles the program
// placed) the window opened, shown now: menus, drop-down lists and tool tips
// are Qt's own and kept on their screen by it.
QList<QPointer<QWidget>> popupsSince(const QSet<QWidget*>& before, const QWidget* checked)
{
    QList<QPointer<QWidget>> popups;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const Qt::WindowType type = window->windowType();
        if (before.contains(window) || window == checked || !window->isVisible()
            || (type != Qt::Popup && type != Qt::ToolTip) || qobject_cast<QMenu*>(window)
            || window->inherits("QComboBoxPrivateContainer") || window->inherits("QTipLabel"))
            continue;
        popups << window;
    }
    return popups;
}

// The faults of a window as it is now; the figures its lists show go into
// `figures` where given.
QStringList faultsNow(QWidget* window, const QString& label, const QSize& screen, FigureColumns* figures,
                      ComboLists* combos = nullptr)
{
    Collector collector(figures, combos);
    if (window->width() > screen.width() || window->height() > screen.height())
        collector.addWindow(QStringLiteral("is %1, more than the screen's %2").arg(sizeText(window->size()), sizeText(screen)));
    collector.checkWindow(window);
    collector.checkRoomForColumns(window, screen);
    QStringList faults;
    const QStringList found = collector.faults();
    for (const QString& f : found)
        faults << QStringLiteral("%1: %2").arg(label, f);
    return faults;
}

// A pop-up lies whole on the screen its window is on and fits as a window does.
QStringList popupFaults(QWidget* popup, const QString& label, const QScreen* screen, const QSize& room,
                        FigureColumns* figures)
{
    const QString name = QStringLiteral("%1 pop-up %2").arg(label, nameOf(popup));
    QStringList faults = faultsNow(popup, name, room, figures);
    if (!screen)
        return faults;
    const QRect area = screen->availableGeometry();
    const QRect at = popup->frameGeometry();
    if (!area.contains(at))
        faults << QStringLiteral("%1: at %2,%3 on the screen, %4, it reaches past the screen's edge")
                      .arg(name)
                      .arg(at.x() - area.x())
                      .arg(at.y() - area.y())
                      .arg(sizeText(at.size()));
    return faults;
}

// The lists a window shows (a drop-down's list is its combo box's), with
// their rows: -1 for a list never filled (no model, or one without columns).
QList<QPair<QAbstractItemView*, int>> shownLists(QWidget* window)
{
    QList<QPair<QAbstractItemView*, int>> lists;
    const QList<QAbstractItemView*> views = window->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views) {
        if (qobject_cast<QHeaderView*>(view) || view->window() != window || !view->isVisible())
            continue;
        bool shown = true;
        for (const QWidget* p = view; p && p != window && shown; p = p->parentWidget())
            shown = p->width() > 0 && p->height() > 0; // not in a panel slid shut
        if (!shown)
            continue;
        const QAbstractItemModel* model = view->model();
        const int rows = !model || model->columnCount(view->rootIndex()) == 0 ? -1 : model->rowCount(view->rootIndex());
        lists.append({view, rows});
    }
    return lists;
}

// What the check saw of a window's lists: one measured without rows checked
// none of its cells, so a cut figure column there passed.
class EmptyLists
{
public:
    explicit EmptyLists(const QHash<QString, QString>& allowed)
        : m_allowed(allowed)
    {
    }

    // The lists shown now, in the case `caseLabel`: faults into `cases`.
    void measure(QWidget* window, const QString& label, const QString& caseLabel, QMap<QString, QStringList>* cases)
    {
        const auto lists = shownLists(window);
        for (const auto& [view, rows] : lists) {
            const QString name = view->objectName();
            if (m_allowed.contains(name)) {
                m_seen.insert(name);
                if (rows > 0)
                    m_withRows.insert(name);
                continue;
            }
            if (rows > 0)
                continue;
            const QString fault = QStringLiteral("%1: %2: list measured empty (%3): none of its cells was checked; the "
                                                 "case needs rows with the widest figures and names it can hold")
                                      .arg(label, nameOf(view),
                                           rows < 0 ? QStringLiteral("never filled") : QStringLiteral("it holds no row"));
            QStringList& where = (*cases)[fault];
            if (!where.contains(caseLabel))
                where << caseLabel;
        }
    }

    // Exemptions that no longer hold: a list named but never measured, or
    // measured with rows.
    QStringList staleFaults(const QString& label) const
    {
        QStringList faults;
        for (auto it = m_allowed.cbegin(); it != m_allowed.cend(); ++it) {
            if (!m_seen.contains(it.key()))
                faults << QStringLiteral("%1: list %2 may be empty (\"%3\"), but no such list was measured")
                              .arg(label, it.key(), it.value());
            else if (m_withRows.contains(it.key()))
                faults << QStringLiteral("%1: list %2 may be empty (\"%3\"), but it showed rows: the reason no longer holds")
                              .arg(label, it.key(), it.value());
        }
        return faults;
    }

private:
    QHash<QString, QString> m_allowed;
    QSet<QString> m_seen;
    QSet<QString> m_withRows;
};

void closePopups(QList<QPointer<QWidget>>& popups)
{
    for (const QPointer<QWidget>& popup : std::as_const(popups))
        delete popup.data();
    popups.clear();
    settle();
}

} // namespace

void finishAnimations(QObject* root)
{
    const QList<QAbstractAnimation*> animations = root->findChildren<QAbstractAnimation*>();
    for (QAbstractAnimation* animation : animations) {
        if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() >= 0)
            animation->setCurrentTime(animation->totalDuration());
    }
    settle();
}

QStringList skinPaths()
{
    const QDir folder(Glo_ZiYuanGen + Glo_ZiYuanMuLu_PiFu);
    QStringList paths;
    const QStringList files = folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        paths << folder.absoluteFilePath(file);
    return paths;
}

QStringList contrastFaults(const QString& styleSheet, const QString& skinName)
{
    const QString kept = qApp->styleSheet();
    const QFont keptFont = QApplication::font();
    // The solid glyphs must cover enough of each sample to be found.
    QApplication::setFont(QFont(FontFamily, FontSizes[0]));
    qApp->setStyleSheet(styleSheet);
    struct Sample
    {
        QString kind;
        QImage image;
        QRect region;
    };
    QList<Sample> samples;

    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(Solid);
    auto* button = new QPushButton(Solid);
    auto* edit = new QLineEdit(Solid);
    edit->setAlignment(Qt::AlignCenter);
    auto* combo = new QComboBox;
    combo->addItem(Solid);
    auto* table = new QTableWidget(2, 1);
    table->setAlternatingRowColors(true);
    table->setHorizontalHeaderLabels({Solid});
    table->setItem(0, 0, new QTableWidgetItem(Solid));
    table->setItem(1, 0, new QTableWidgetItem(Solid));
    table->horizontalHeader()->setStretchLastSection(true);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, Solid);
    tabs->addTab(new QWidget, Solid);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(button), static_cast<QWidget*>(edit),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(table), static_cast<QWidget*>(tabs)})
        layout->addWidget(w);
    dialog.resize(320, 480);
    dialog.show();
    settle();

    const QImage whole = dialog.grab().toImage();
    samples.append({QStringLiteral("window"), whole, label->geometry()});
    samples.append({QStringLiteral("button"), button->grab().toImage(), centre(button->rect())});
    samples.append({QStringLiteral("edit"), edit->grab().toImage(), centre(edit->rect())});
    {
        QStyleOptionComboBox option;
        ComboBoxAccess::option(combo, &option);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        samples.append({QStringLiteral("combo box"), combo->grab().toImage(), centre(field)});
    }
    const QImage tableImage = table->viewport()->grab().toImage();
    samples.append({QStringLiteral("table row"), tableImage, centre(table->visualItemRect(table->item(0, 0)))});
    samples.append({QStringLiteral("table alternate row"), tableImage, centre(table->visualItemRect(table->item(1, 0)))});
    table->selectRow(0);
    settle();
    samples.append({QStringLiteral("table selected row"), table->viewport()->grab().toImage(),
                    centre(table->visualItemRect(table->item(0, 0)))});
    QHeaderView* header = table->horizontalHeader();
    samples.append({QStringLiteral("table header"), header->grab().toImage(),
                    centre(QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height()))});
    const QImage tabImage = tabs->tabBar()->grab().toImage();
    samples.append({QStringLiteral("active tab"), tabImage, centre(tabs->tabBar()->tabRect(0))});
    samples.append({QStringLiteral("inactive tab"), tabImage, centre(tabs->tabBar()->tabRect(1))});

    QMenu menu;
    QAction* first = menu.addAction(Solid);
    QAction* second = menu.addAction(Solid);
    menu.popup(QPoint(0, 0));
    settle();
    menu.setActiveAction(second);
    settle();
    const QImage menuImage = menu.grab().toImage();
    samples.append({QStringLiteral("menu"), menuImage, centre(menu.actionGeometry(first))});
    samples.append({QStringLiteral("menu selected item"), menuImage, centre(menu.actionGeometry(second))});
    menu.hide();

    QMainWindow main;
    QMenu* barMenu = main.menuBar()->addMenu(Solid);
    main.resize(320, 200);
    main.show();
    settle();
    samples.append({QStringLiteral("menu bar"), main.menuBar()->grab().toImage(),
                    centre(main.menuBar()->actionGeometry(barMenu->menuAction()))});

    QStringList faults;
    for (const Sample& s : samples) {
        QRgb text = 0, background = 0;
        const double ratio = regionContrast(s.image, s.region, &text, &background);
        if (ratio < 4.5)
            faults << QStringLiteral("skin %1: %2 text %3 on %4 has contrast %5:1, below 4.5:1")
                          .arg(skinName, s.kind, QColor(text).name(), QColor(background).name())
                          .arg(ratio, 0, 'f', 2);
    }
    main.close();
    dialog.close();
    qApp->setStyleSheet(kept);
    QApplication::setFont(keptFont);
    return faults;
}

QString screenshotDir()
{
    const QString dir = QStringLiteral(CLINIC_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

QList<QSize> screenRooms()
{
    QList<QSize> rooms;
    for (const QSize& screen : Screens)
        rooms << roomOf(screen);
    return rooms;
}

QStringList screenNames()
{
    QStringList names;
    for (const QSize& screen : Screens)
        names << sizeText(screen);
    return names;
}

QStringList fitFaultsNow(QWidget* window, const QString& label)
{
    return fitFaultsNow(window, label, Room);
}

QStringList fitFaultsNow(QWidget* window, const QString& label, const QSize& screen)
{
    return faultsNow(window, label, screen, nullptr);
}

QStringList fitFaults(const QString& window, const std::function<QWidget*()>& make, const FitOptions& options)
{
    // Screenshots on request: writing them costs a fifth of a window's check.
    // A case with a fault is always saved.
    const QByteArray shots = qgetenv("CLINIC_FIT_SCREENSHOTS");
    const bool allShots = shots == "all";
    const bool someShots = allShots || !shots.isEmpty();
    // The platform's own look ("(无)") first. A skin's contrast is its own,
    // the same in every window: the skins' test judges it (contrastFaults).
    QList<QPair<QString, QString>> skins{{QStringLiteral("无"), QString()}};
    for (const QString& path : skinPaths())
        skins.append({QFileInfo(path).baseName(), path});

    QStringList faults;
    // One fault seen in several cases is reported once, with its cases.
    QMap<QString, QStringList> cases;
    const ReadFailures readFailures;
    ModalBoxes boxes;
    EmptyLists emptyLists(options.emptyLists);
    FigureColumns figures;
    ComboLists combos;
    Scene scene;
    // Working windows open below the menus of a main window that fills the
    // screen: a stand-in where the test has none.
    std::unique_ptr<QMainWindow> standIn;
    if (!Glo_ZhuChuangKou) {
        standIn = std::make_unique<QMainWindow>();
        Glo_ZhuChuangKou = standIn.get();
    }
    const auto noStandIn = qScopeGuard([&standIn] {
        if (standIn && Glo_ZhuChuangKou == standIn.get())
            Glo_ZhuChuangKou = nullptr;
    });
    // The skin outermost: setting a style sheet re-polishes every widget
    // alive (the test's own windows too), the dearest step of a check.
    for (const auto& [skinName, skinPath] : std::as_const(skins)) {
        qApp->setStyleSheet(skinPath.isEmpty() ? QString() : readSkin(skinPath));
        for (const QString& script : {QStringLiteral("简体"), QStringLiteral("繁体")}) {
            scene.setScript(script);
            for (const int size : FontSizes) {
                QApplication::setFont(QFont(FontFamily, size));

                const QString label = QStringLiteral("%1 %2pt %3").arg(script).arg(size).arg(skinName);
                QWidget* w = nullptr;
                QList<QPointer<QWidget>> popups;
                QSize natural;
                int naturalTop = 0;
                for (int s = 0; s < int(std::size(Screens)); ++s) {
                    const QSize room = roomOf(Screens[s]);
                    combos.clear();
                    // Skins are looked at on the smaller screen. A window the
                    // smaller screen did not limit (not maximised, not as large
                    // as the screen let it grow) looks the same on the larger one.
                    if (s > 0 && (!skinPath.isEmpty() ||
                                  (!options.maximised && !limitedByScreen(natural, testScreen(0), naturalTop) &&
                                   natural.width() <= Room.width() && natural.height() <= Room.height())))
                        continue;
                    // Built on the screen it is looked at: a window sizes itself to its screen.
                    if (!w || testScreen(s)) {
                        closePopups(popups);
                        delete w;
                        settle();
                        if (standIn)
                            showStandInMain(standIn.get(), testScreen(s));
                        const QWidgetList shownBefore = QApplication::topLevelWidgets();
                        const QSet<QWidget*> before(shownBefore.cbegin(), shownBefore.cend());
                        boxes.setChecked(nullptr);
                        w = make();
                        boxes.setChecked(w);
                        if (!w) {
                            faults << QStringLiteral("%1 [%2]: the window was not made").arg(window, label);
                            break;
                        }
                        if (QScreen* screen = testScreen(s)) {
                            // Centred over the main window, which fills this screen.
                            if (s > 0) {
                                const QRect area = screen->availableGeometry();
                                w->move(area.topLeft() + QPoint((area.width() - w->width()) / 2,
                                                                (area.height() - w->height()) / 2));
                            }
                            w->setScreen(screen);
                        }
                        // Laid out and measured as shown, but neither put on
                        // the screen nor painted (its updates off): painting
                        // was a third of a check, and every shown widget's
                        // geometry came out the same.
                        w->setAttribute(Qt::WA_DontShowOnScreen);
                        w->setUpdatesEnabled(false);
                        w->show();
                        settle();
                        if (options.prepare && !options.prepare(w))
                            faults << QStringLiteral("%1 [%2]: could not be put into the state to check").arg(window, label);
                        finishAnimations(w);
                        // Every page shown once: a list first shown sizes its columns, and its window may widen.
                        visitPages(w);
                        // A window widening for its lists' columns may take a
                        // few rounds (its layout shares the room out): it is
                        // measured once it stops growing.
                        for (int round = 0; round < 50; ++round) {
                            const QSize before = w->size();
                            settle();
                            if (w->size() == before)
                                break;
                        }
                        natural = w->size();
                        if (const QScreen* screen = testScreen(s))
                            naturalTop = barsBottom(w, screen);
                        popups = popupsSince(before, w);
                    }
                    // Every page of the window's tab widgets is looked at, as a person would.
                    const QList<QTabWidget*> tabWidgets = w->findChildren<QTabWidget*>();
                    QList<QPair<QTabWidget*, int>> pages{{nullptr, 0}};
                    QList<int> firstPages;
                    for (QTabWidget* tabs : tabWidgets) {
                        firstPages << tabs->currentIndex();
                        for (int i = 1; i < tabs->count(); ++i)
                            pages.append({tabs, i});
                    }
                    if (options.maximised)
                        w->resize(room);
                    else
                        w->resize(natural.boundedTo(room));
                    settle();
                    const QString caseLabel = s == 0 ? label : QStringLiteral("%1 %2").arg(label, sizeText(Screens[s]));
                    const bool shot = allShots || (someShots && (skinPath.isEmpty() || (size == LargestFont && script == QStringLiteral("简体"))));
                    const QString shotName = QStringLiteral("%1_%2_%3%4")
                                                 .arg(script == QStringLiteral("简体") ? QStringLiteral("jianti") : QStringLiteral("fanti"))
                                                 .arg(size)
                                                 .arg(skinPath.isEmpty() ? QStringLiteral("wu") : skinName)
                                                 .arg(s == 0 ? QString() : QLatin1Char('_') + sizeText(Screens[s]));
                    // The window as it is now, its faults named `shown`.
                    const auto measure = [&](const QString& shown) {
                        QStringList found = faultsNow(w, shown, room, &figures, &combos);
                        if (!options.maximised)
                            found << placeFaults(w, shown, testScreen(s));
                        for (const QString& f : std::as_const(found))
                            cases[f] << caseLabel;
                        emptyLists.measure(w, window, caseLabel, &cases);
                        if (shot || !found.isEmpty())
                            saveScreenshot(w, QStringLiteral("%1/%2_%3.png").arg(screenshotDir(), shown, shotName));
                    };
                    for (const auto& [tabs, index] : std::as_const(pages)) {
                        QString page = window;
                        if (tabs) {
                            if (!tabs->isVisible() || !tabs->isTabEnabled(index))
                                continue;
                            tabs->setCurrentIndex(index);
                            settle();
                            page = QStringLiteral("%1-%2").arg(window, tabs->widget(index)->objectName());
                        }
                        measure(page);
                    }
                    for (int t = 0; t < tabWidgets.size(); ++t)
                        tabWidgets[t]->setCurrentIndex(firstPages[t]);
                    for (const QPointer<QWidget>& popup : std::as_const(popups)) {
                        if (!popup || !popup->isVisible())
                            continue;
                        const QStringList found = popupFaults(popup, window, testScreen(s), room, &figures);
                        for (const QString& f : found)
                            cases[f] << caseLabel;
                        emptyLists.measure(popup, QStringLiteral("%1 pop-up %2").arg(window, nameOf(popup)), caseLabel,
                                           &cases);
                    }
                    // The further states, each on the window the one before left.
                    for (const auto& [stateName, step] : options.states) {
                        const QString state = QStringLiteral("%1[%2]").arg(window, stateName);
                        if (!step(w)) {
                            cases[QStringLiteral("%1: could not be put into that state").arg(state)] << caseLabel;
                            continue;
                        }
                        finishAnimations(w);
                        measure(state);
                    }
                }
                closePopups(popups);
                delete w;
                settle();
            }
        }
    }
    if (const QString failed = readFailures.fault(); !failed.isEmpty())
        faults << QStringLiteral("%1: %2").arg(window, failed);
    for (const QString& box : boxes.faults())
        faults << QStringLiteral("%1: %2").arg(window, box);
    faults << emptyLists.staleFaults(window);
    faults << figures.faults(window, options.narrowerAmounts);
    faults.removeDuplicates();
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        QStringList where = it.value();
        const int total = int(where.size());
        if (where.size() > 4) {
            where = where.mid(0, 4);
            where << QStringLiteral("… %1 cases").arg(total);
        }
        faults << QStringLiteral("%1 [%2]").arg(it.key(), where.join(QStringLiteral("; ")));
    }
    return faults;
}

} // namespace clinictest
