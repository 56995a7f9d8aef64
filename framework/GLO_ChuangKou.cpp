#include "GLO_ChuangKou.h"

#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

namespace {

// A masked input (the 8-digit dates, mask "99999999") takes characters only
// from its cursor on, overwriting what is there. A click past what is typed
// would leave the cursor where no digit can go: the cursor goes no further
// than the first blank. A full input (a date the field kept from the line
// before) has no room after a click at its end and would mix old and new
// digits after one in its middle: a click selects it whole, so what is typed
// replaces it.
class YanMaGuangBiao : public QObject
{
public:
    explicit YanMaGuangBiao(QLineEdit* edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press has placed the cursor by then; a drag or double-click selects.
        if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && !m_edit->hasSelectedText()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QString mask = m_edit->inputMask();
            if (!mask.isEmpty()) {
                // "mask;c" names the blank character; a blank space goes unnamed.
                const bool named = mask.size() >= 2 && mask.at(mask.size() - 2) == QLatin1Char(';');
                const QChar blank = named ? mask.at(mask.size() - 1) : QLatin1Char(' ');
                const int first = int(m_edit->displayText().indexOf(blank));
                if (first < 0)
                    m_edit->selectAll();
                else if (m_edit->cursorPosition() > first)
                    m_edit->setCursorPosition(first);
            }
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

// A date or time editor always holds a whole value, and a digit typed at a
// cursor inside one of its parts is dropped without a sign. A click selects
// the part it lands in (year, month, day, hour, minute), so what is typed
// replaces that part and goes on to the next: a whole date typed after a
// click in the year replaces the whole date.
class RiQiBuFen : public QObject
{
public:
    explicit RiQiBuFen(QDateTimeEdit* editor)
        : QObject(editor)
        , m_editor(editor)
        , m_edit(editor->findChild<QLineEdit*>())
    {
        if (m_edit)
            m_edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && !m_edit->hasSelectedText()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_editor->isReadOnly()
            && m_editor->currentSection() != QDateTimeEdit::NoSection)
            m_editor->setSelectedSection(m_editor->currentSection());
        return false;
    }

private:
    QDateTimeEdit* m_editor;
    QLineEdit* m_edit;
};

// The date inputs of the window (masked inputs and date and time editors),
// once each.
void riQiShuRuKuang(QWidget* window)
{
    static const char* const YiAnZhuang = "_clinic_riqishurukuang";
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->inputMask().isEmpty() && !edit->property(YiAnZhuang).toBool()) {
            edit->setProperty(YiAnZhuang, true);
            new YanMaGuangBiao(edit);
        }
    }
    for (QDateTimeEdit* editor : window->findChildren<QDateTimeEdit*>()) {
        if (!editor->property(YiAnZhuang).toBool()) {
            editor->setProperty(YiAnZhuang, true);
            new RiQiBuFen(editor);
        }
    }
}

// A dialog's inputs as they are when it shows.
class DuiHuaKuangXianShi : public QObject
{
public:
    explicit DuiHuaKuangXianShi(QWidget* dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            riQiShuRuKuang(static_cast<QWidget*>(watched));
        return false;
    }
};

// The main window a working window belongs to: its parent's, else the
// program's main window.
QMainWindow* suoShuZhuChuangKou(const QWidget* window)
{
    if (const QWidget* p = window->parentWidget()) {
        if (auto* main = qobject_cast<QMainWindow*>(p->window()))
            return main;
    }
    return Glo_ZhuChuangKou;
}

// The top of the room a window has on its screen: a working window lies below
// its main window's menu and tool bars (the top of the main window's working
// area) when the main window is shown on the same screen, so that the menus
// stay in reach; any other window from the screen's top.
int gongZuoQuDing(const QWidget* window, const QRect& room)
{
    if (!qobject_cast<const GLO_ChuangKou_DuoKaiChuangKou*>(window))
        return room.top();
    const QMainWindow* main = suoShuZhuChuangKou(window);
    if (!main || main == window || !main->isVisible() || main->isMinimized() || main->screen() != window->screen()
        || !main->centralWidget())
        return room.top();
    const int top = main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    return qBound(room.top(), top, room.bottom());
}

// Inside a scroll area of the window: it scrolls rather than holding the
// window's height.
bool gunDongNei(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QScrollArea*>(p))
            return true;
    }
    return false;
}

// The least height the window's layout lays its contents out in at its
// width: its layout's minimum, and more where a word-wrapped text needs more
// lines at the width it has than that minimum gives it (a text beside
// another counted as if below it). A layout's own minimum height for a width
// counts the preferred height of the tab pages and panels in it, far more
// than they need.
int zuiXiaoGaoDu(const QWidget* window)
{
    const QLayout* layout = window->layout();
    if (!layout)
        return window->minimumHeight();
    int least = layout->totalMinimumSize().height();
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        // A label narrower than it can be lies in a panel still sliding open.
        if (!label->wordWrap() || !label->isVisible() || label->window() != window || gunDongNei(label, window) ||
            label->width() < label->minimumSizeHint().width())
            continue;
        const int laidOut = qMax(label->minimumHeight(), label->minimumSizeHint().height());
        least += qMax(0, label->heightForWidth(label->width()) - laidOut);
    }
    return qMax(least, window->minimumHeight());
}

// The frame the window manager has put around the window (title bar and
// borders), none where it has not framed it (yet). Asked of the platform's
// window: the widget keeps a copy taken at its last move or resize, which
// stays empty when the frame came after it.
QMargins kuangJiaYiZhi(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

bool wuKuangJia(const QWidget* window)
{
    return window->windowFlags() & Qt::FramelessWindowHint;
}

// The window manager's frame around a window, and where the window's own
// area lies in it as the window is placed.
struct KuangJia
{
    QMargins bian; // title bar and borders
    QPoint keHu;   // the window's own area from the frame's top-left
};

// The frame: the window's own once framed; before that (it is not known
// before the window is shown) the frame of another framed window of the
// program, as a window manager frames its windows alike. Without either it
// is taken as a 30-pixel title bar and 4-pixel borders whose top-left is the
// window's position (where a platform puts the window's own area until it
// frames it), and the window is placed once more when it is framed.
KuangJia kuangJia(const QWidget* window)
{
    if (wuKuangJia(window))
        return {};
    const QMargins own = kuangJiaYiZhi(window);
    if (!own.isNull())
        return {own, QPoint(own.left(), own.top())};
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        // A maximised window's frame has no borders.
        if (w == window || !w->isVisible() || wuKuangJia(w) ||
            (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) ||
            (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            continue;
        const QMargins other = kuangJiaYiZhi(w);
        if (!other.isNull())
            return {other, QPoint(other.left(), other.top())};
    }
    return {QMargins(4, 30, 4, 4), QPoint()};
}

QSize kuangJiaChiCun(const QMargins& frame)
{
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// Keeps a window whole on its screen with its frame. A working window lies
// with its frame below its main window's bars, no higher than the room there
// where its layout fits in it; one whose layout needs more lies as low as the
// screen lets it, which leaves the most of the bars in view.
void quanZaiPingMuShang(QWidget* window)
{
    QScreen* s = window->screen();
    if (!s)
        return;
    const QRect room = s->availableGeometry();
    const KuangJia kuang = kuangJia(window);
    const QSize frame = kuangJiaChiCun(kuang.bian);
    // Larger than the screen: as large as the screen, where its layout lets it.
    const QSize most = (room.size() - frame).expandedTo(window->minimumSize());
    if (window->width() > most.width() || window->height() > most.height())
        window->resize(window->size().boundedTo(most));
    // As high as its word-wrapped texts need at their widths: the window's
    // own minimum counts each at one line (a panel opened with a hint grows it).
    const int least = zuiXiaoGaoDu(window);
    if (window->height() < least)
        window->resize(window->width(), qMin(least, most.height()));
    const int top = gongZuoQuDing(window, room);
    const int below = room.bottom() + 1 - top - frame.height();
    if (window->height() > below && least <= below)
        window->resize(window->width(), below);
    const QSize outer = window->size() + frame;
    // Placed by its frame; moved by its own area, which is where the window
    // is whether or not the frame is known to it yet.
    const QPoint client = window->geometry().topLeft();
    QPoint at = client - kuang.keHu;
    at.setX(qMax(room.left(), qMin(at.x(), room.right() + 1 - outer.width())));
    at.setY(qMax(room.top(), qMin(qMax(at.y(), top), room.bottom() + 1 - outer.height())));
    const QPoint shift = at + kuang.keHu - client;
    if (!shift.isNull())
        window->move(window->pos() + shift);
}

// The layout or one of the layouts it holds lays the widget out.
bool buJuHan(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || buJuHan(item->layout(), widget))
            return true;
    }
    return false;
}

// The view gets wider when its window does: each widget up to the window
// lies in its parent's layout (or splitter, or is a tab widget's pages, which
// the tab widget sizes without a layout) and may grow.
bool suiChuangKouBianKuan(const QWidget* view, const QWidget* window)
{
    if (view->window() != window)
        return false;
    for (const QWidget* w = view; w != window; w = w->parentWidget()) {
        const QWidget* p = w->parentWidget();
        if (!p || w->maximumWidth() <= w->width() || !(w->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag))
            return false;
        const bool tabPages = qobject_cast<const QTabWidget*>(p) && qobject_cast<const QStackedWidget*>(w);
        const bool laidOut = buJuHan(p->layout(), w) || qobject_cast<const QSplitter*>(p) || tabPages;
        if (!laidOut)
            return false;
    }
    return true;
}

// A window whose lists' columns run past their views widens, up to its
// screen, so that the columns show: when it shows, when a list first shows
// and whenever a list's columns grow. It never narrows by itself and leaves
// a maximised window alone. A window that grows (its lists, a panel opened)
// stays whole on its screen.
class LieBiaoKuoKuan : public QObject
{
public:
    explicit LieBiaoKuoKuan(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_kuangJiaChuangKou) {
            // Placed once more when the window manager has framed the window:
            // its frame was only estimated before, and the window manager
            // keeps the window's own area or its frame where the program put it.
            if (type == QEvent::Expose && m_daiKuangJia && m_window->isVisible() &&
                !kuangJiaYiZhi(m_window).isNull()) {
                m_daiKuangJia = false;
                m_zaiPingMu = true;
                qingQiu();
            }
            return false;
        }
        if (watched == m_window && type == QEvent::Show && !event->spontaneous()) {
            m_daiKuangJia = !wuKuangJia(m_window) && kuangJiaYiZhi(m_window).isNull();
            QWindow* handle = m_window->windowHandle();
            if (m_daiKuangJia && handle && handle != m_kuangJiaChuangKou) {
                m_kuangJiaChuangKou = handle;
                handle->installEventFilter(this);
            }
        }
        if (watched == m_window && type == QEvent::Resize) {
            // The program's own growing (a layout, the widening below; on some
            // platforms it lands later); the operator's dragging is left alone.
            if (!event->spontaneous()) {
                m_zaiPingMu = true;
                qingQiu();
            }
        } else if ((watched == m_window && (type == QEvent::Show || type == QEvent::LayoutRequest)) ||
                   (watched != m_window && type == QEvent::Show)) {
            qingQiu();
        }
        return false;
    }

private:
    // What a list showed when last looked at.
    struct LieBiao
    {
        int changDu = 0;      // its columns' length
        int kuanDu = 0;       // its own width
        bool kuoKuan = false; // the window widened since, with the list in view
    };

    void qingQiu()
    {
        if (m_daiCha)
            return;
        m_daiCha = true;
        QMetaObject::invokeMethod(this, [this] { jianCha(); }, Qt::QueuedConnection);
    }

    void guaJie(QAbstractItemView* view, QHeaderView* header)
    {
        if (m_lieBiao.contains(view))
            return;
        m_lieBiao.insert(view, LieBiao());
        view->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this] { qingQiu(); });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { qingQiu(); });
        connect(view, &QObject::destroyed, this, [this, view] { m_lieBiao.remove(view); });
    }

    void jianCha()
    {
        m_daiCha = false;
        if (!m_window->isWindow() || !m_window->isVisible() ||
            (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            return;
        // A widening asked for lands later on some platforms: looked at again
        // shortly, until it has (or the window manager chose otherwise).
        if (m_yaoQiu.isValid()) {
            // Wider than asked has landed too: the layout shares the room out in its own way.
            if (m_window->width() < m_yaoQiu.width() && ++m_dengDai < 40) {
                QTimer::singleShot(25, this, [this] { qingQiu(); });
                return;
            }
            m_yaoQiu = QSize();
        }
        m_dengDai = 0;
        // Also a window left wider or higher than its screen by a least size
        // that has shrunk since (a form that gives way to a panel opened).
        const QScreen* pingMu = m_window->screen();
        const QSize waiKuang = m_window->size() + kuangJiaChiCun(kuangJia(m_window).bian);
        const bool chaoChu = pingMu && (waiKuang.width() > pingMu->availableGeometry().width() ||
                                        waiKuang.height() > pingMu->availableGeometry().height());
        if (m_zaiPingMu || chaoChu) {
            m_zaiPingMu = false;
            quanZaiPingMuShang(m_window);
        }
        // A list whose columns grew, that something in the window squeezed,
        // or that a widening since it was last in view widened (a list on a
        // tab page not shown meanwhile keeps that), and still cuts its
        // columns. A window made narrower is the operator's: it does not
        // widen again.
        const bool windowNarrower = m_window->width() < m_chuangKuan;
        m_chuangKuan = m_window->width();
        int need = 0;
        QList<QAbstractItemView*> inView;
        const QList<QAbstractItemView*> views = m_window->findChildren<QAbstractItemView*>();
        for (QAbstractItemView* view : views) {
            QHeaderView* header = nullptr;
            if (auto* table = qobject_cast<QTableView*>(view))
                header = table->horizontalHeader();
            else if (auto* tree = qobject_cast<QTreeView*>(view))
                header = tree->header();
            if (!header)
                continue;
            guaJie(view, header);
            if (!view->isVisible() || header->isHidden())
                continue;
            LieBiao& seen = m_lieBiao[view];
            const int length = header->length();
            const int width = view->viewport()->width();
            const bool grown = length > seen.changDu || (!windowNarrower && width < seen.kuanDu) ||
                               (seen.kuoKuan && width > seen.kuanDu);
            seen = {length, width, false};
            inView.append(view);
            const int shortBy = length - width;
            if (grown && shortBy > 0 && suiChuangKouBianKuan(view, m_window))
                need = qMax(need, shortBy);
        }
        QScreen* screen = m_window->screen();
        if (need <= 0 || !screen)
            return;
        // A little more than the columns need: a layout shares the room in whole pixels.
        const KuangJia frame = kuangJia(m_window);
        const int sides = frame.bian.left() + frame.bian.right();
        const int width = qMin(m_window->width() + need + 4, screen->availableGeometry().width() - sides);
        if (width <= m_window->width())
            return;
        // Moved first where the wider window fits, then widened; the layout
        // may share the room with other parts: looked at again once laid out.
        const QRect room = screen->availableGeometry();
        const int left = m_window->geometry().left() - frame.keHu.x();
        const int right = left + width + sides;
        if (right > room.right() + 1)
            m_window->move(m_window->pos() - QPoint(qMin(right - room.right() - 1, left - room.left()), 0));
        for (QAbstractItemView* view : std::as_const(inView))
            m_lieBiao[view].kuoKuan = true;
        m_yaoQiu = QSize(width, m_window->height());
        m_window->resize(m_yaoQiu);
        qingQiu();
    }

    QWidget* m_window;
    QHash<QAbstractItemView*, LieBiao> m_lieBiao;
    int m_chuangKuan = 0;     // the window's width when last looked at
    QSize m_yaoQiu;           // the size the last widening asked for
    int m_dengDai = 0;        // looks while waiting for it
    bool m_daiCha = false;
    bool m_zaiPingMu = false;
    QPointer<QWindow> m_kuangJiaChuangKou; // the window's own, watched for its frame
    bool m_daiKuangJia = false;            // shown, not framed yet
};

} // namespace

GLO_ChuangKou_JiLei::GLO_ChuangKou_JiLei(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

GLO_ChuangKou_DuoKaiChuangKou::GLO_ChuangKou_DuoKaiChuangKou(QWidget* parent, Qt::WindowFlags flags)
    : GLO_ChuangKou_JiLei(parent, flags)
{
    m_ZhuChuangKou = zhuChuangKou();
    new LieBiaoKuoKuan(this);
    // Posted: the main window takes the window once it is fully built.
    Glo_TongZhiZhuChuangKou(m_ZhuChuangKou, this, TUserEvent_ZhuChuangKou_SuoLueTu::DaKai);
}

GLO_ChuangKou_DuoKaiChuangKou::~GLO_ChuangKou_DuoKaiChuangKou()
{
    Glo_TongZhiZhuChuangKou(m_ZhuChuangKou, this, TUserEvent_ZhuChuangKou_SuoLueTu::GuanBi);
}

QObject* GLO_ChuangKou_DuoKaiChuangKou::zhuChuangKou() const
{
    return suoShuZhuChuangKou(this);
}

void GLO_ChuangKou_DuoKaiChuangKou::JiHuoXianShi()
{
    if (isMinimized()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        show();
    } else {
        show();
        raise();
    }
}

void GLO_ChuangKou_DuoKaiChuangKou::SheZhiYouXiuGai(bool youXiuGai)
{
    m_YouXiuGai = youXiuGai;
}

void GLO_ChuangKou_DuoKaiChuangKou::JianShiXiuGai(QWidget* area)
{
    if (!area)
        return;
    auto mark = [this] { m_YouXiuGai = true; };
    // Signals that only the operator's own input sends, where there are such.
    for (auto* e : area->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, mark);
    for (auto* c : area->findChildren<QComboBox*>())
        connect(c, qOverload<int>(&QComboBox::activated), this, mark);
    for (auto* b : area->findChildren<QAbstractButton*>()) {
        if (b->isCheckable())
            connect(b, &QAbstractButton::clicked, this, mark);
    }
    for (auto* s : area->findChildren<QSpinBox*>())
        connect(s, qOverload<int>(&QSpinBox::valueChanged), this, mark);
    for (auto* s : area->findChildren<QDoubleSpinBox*>())
        connect(s, qOverload<double>(&QDoubleSpinBox::valueChanged), this, mark);
    for (auto* d : area->findChildren<QDateTimeEdit*>())
        connect(d, &QDateTimeEdit::dateTimeChanged, this, mark);
    for (auto* t : area->findChildren<QTextEdit*>()) {
        if (!t->isReadOnly())
            connect(t, &QTextEdit::textChanged, this, mark);
    }
    for (auto* t : area->findChildren<QPlainTextEdit*>()) {
        if (!t->isReadOnly())
            connect(t, &QPlainTextEdit::textChanged, this, mark);
    }
}

void GLO_ChuangKou_DuoKaiChuangKou::JianShiShuRu(const QList<QWidget*>& inputs, const std::function<void()>& alsoMark)
{
    auto mark = [this, alsoMark] {
        m_YouXiuGai = true;
        if (alsoMark)
            alsoMark();
    };
    for (QWidget* w : inputs) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            connect(e, &QLineEdit::textEdited, this, mark);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            connect(c, qOverload<int>(&QComboBox::activated), this, mark);
            if (c->lineEdit())
                connect(c->lineEdit(), &QLineEdit::textEdited, this, mark);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            connect(b, &QAbstractButton::clicked, this, mark);
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            connect(s, qOverload<int>(&QSpinBox::valueChanged), this, mark);
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            connect(d, qOverload<double>(&QDoubleSpinBox::valueChanged), this, mark);
        } else if (auto* t = qobject_cast<QDateTimeEdit*>(w)) {
            connect(t, &QDateTimeEdit::dateTimeChanged, this, mark);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            connect(t, &QTextEdit::textChanged, this, mark);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            connect(t, &QPlainTextEdit::textChanged, this, mark);
        }
    }
}

bool GLO_ChuangKou_DuoKaiChuangKou::BaoCunXiuGai()
{
    return false;
}

void GLO_ChuangKou_DuoKaiChuangKou::ShuZhanGunDongQu(QScrollArea* gunDong)
{
    QWidget* content = gunDong ? gunDong->widget() : nullptr;
    QScreen* s = screen();
    if (!content || !s || !isWindow() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // What the content lays itself out in at least, at the width it has.
    QSize need = content->minimumSizeHint().expandedTo(content->minimumSize());
    if (const QLayout* layout = content->layout(); layout && layout->hasHeightForWidth())
        need.setHeight(qMax(need.height(), layout->totalMinimumHeightForWidth(gunDong->viewport()->width())));
    const QSize more = (need - gunDong->viewport()->size()).expandedTo(QSize(0, 0));
    if (more.width() == 0 && more.height() == 0)
        return;
    const QRect room = s->availableGeometry();
    const QSize frame = kuangJiaChiCun(kuangJia(this).bian);
    const QSize most(room.width() - frame.width(), room.bottom() + 1 - gongZuoQuDing(this, room) - frame.height());
    const QSize grown = (size() + more).boundedTo(most).expandedTo(size());
    if (grown == size())
        return;
    move(pos() - QPoint((grown.width() - width()) / 2, (grown.height() - height()) / 2));
    resize(grown);
    quanZaiPingMuShang(this);
}

bool GLO_ChuangKou_DuoKaiChuangKou::ChuLiWeiBaoCunXiuGai(const QString& question)
{
    if (!m_YouXiuGai)
        return true;
    switch (Glo_TiShi_BaoCunXunWen(question, this)) {
    case QMessageBox::Save:
        return BaoCunXiuGai() && !m_YouXiuGai;
    case QMessageBox::Discard:
        m_YouXiuGai = false;
        return true;
    default:
        return false;
    }
}

void GLO_ChuangKou_DuoKaiChuangKou::closeEvent(QCloseEvent* event)
{
    if (!ChuLiWeiBaoCunXiuGai(tr("“%1”里有尚未保存的修改,关闭前要保存吗?").arg(windowTitle()))) {
        event->ignore();
        return;
    }
    GLO_ChuangKou_JiLei::closeEvent(event);
}

void GLO_ChuangKou_DuoKaiChuangKou::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange)
        Glo_TongZhiZhuChuangKou(m_ZhuChuangKou, this, TUserEvent_ZhuChuangKou_SuoLueTu::BiaoTiBianGeng);
    GLO_ChuangKou_JiLei::changeEvent(event);
}

void GLO_ChuangKou_DuoKaiChuangKou::showEvent(QShowEvent* event)
{
    // Kept above the main window by the window manager: a click on the main
    // window never hides it.
    if (isWindow() && parentWidget()) {
        QWindow* own = windowHandle();
        QWindow* main = parentWidget()->window()->windowHandle();
        if (own && main && own->transientParent() != main)
            own->setTransientParent(main);
    }
    // Whole on the screen: centred over the main window while its layout did
    // not have its final size yet, it may reach past the screen's edge.
    if (isWindow() && !event->spontaneous() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        quanZaiPingMuShang(this);
    riQiShuRuKuang(this);
    GLO_ChuangKou_JiLei::showEvent(event);
}

GLO_ChuangKou_TanChuang::GLO_ChuangKou_TanChuang(QWidget* parent, Qt::WindowFlags flags)
    : GLO_ChuangKou_JiLei(parent, flags)
{
}

GLO_ChuangKou_KongJian::GLO_ChuangKou_KongJian(QWidget* parent, Qt::WindowFlags flags)
    : GLO_ChuangKou_JiLei(parent, flags)
{
}

GLO_ChuangKou_DuiHuaKuang::GLO_ChuangKou_DuiHuaKuang(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    new DuiHuaKuangXianShi(this);
    new LieBiaoKuoKuan(this);
}

void GLO_ChuangKou_DuiHuaKuang::accept()
{
    QDialog::accept();
}

void GLO_ChuangKou_DuiHuaKuang::reject()
{
    if (YouWeiBaoCunXiuGai()) {
        switch (Glo_TiShi_BaoCunXunWen(tr("“%1”里有尚未保存的修改,关闭前要保存吗?").arg(windowTitle()), this)) {
        case QMessageBox::Save:
            accept();
            return;
        case QMessageBox::Discard:
            break;
        default:
            return;
        }
    }
    QDialog::reject();
}

bool GLO_ChuangKou_DuiHuaKuang::YouWeiBaoCunXiuGai() const
{
    return false;
}
