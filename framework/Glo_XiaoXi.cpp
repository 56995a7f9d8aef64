#include "Glo_XiaoXi.h"

#include "GLO_ChuangKou.h"
#include "Glo_QuanXian.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TIniCfgDataModule.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

int xianShiXiaoXi(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                  QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, RivaZedIre::T010_TiShi, text, buttons, parent);
    return box.exec();
}

// Closes a hint bubble on the next click anywhere, on Esc, and when the
// field it points at goes away (hidden, deleted, its window moved, hidden or
// left). The click and every other key go on to what they were meant for;
// Esc only closes the bubble, as it closes any pop-up before its window.
class QiPaoGuanBiQi : public QObject
{
public:
    QiPaoGuanBiQi(QWidget* bubble, QWidget* field)
        : QObject(bubble)
        , m_qiPao(bubble)
        , m_ziDuan(field)
        , m_chuangKou(field->window())
    {
        qApp->installEventFilter(this);
        connect(field, &QObject::destroyed, bubble, &QWidget::close);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            guanBi();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_qiPao && m_qiPao->isVisible()) {
                // Taken here, never a shortcut of the window.
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    guanBi();
                return true;
            }
            break;
        case QEvent::Hide:
            if (watched == m_ziDuan || watched == m_chuangKou)
                guanBi();
            break;
        case QEvent::Move:
        case QEvent::WindowDeactivate:
            if (watched == m_chuangKou)
                guanBi();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void guanBi()
    {
        if (m_qiPao && m_qiPao->isVisible())
            m_qiPao->close();
    }

    QPointer<QWidget> m_qiPao;
    QPointer<QWidget> m_ziDuan;
    QPointer<QWidget> m_chuangKou;
};

} // namespace

bool Glo_TiShi_XunWen(const QString& text, QWidget* parent)
{
    return xianShiXiaoXi(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, parent)
        == QMessageBox::Yes;
}

void Glo_TiShi_XinXi(const QString& text, QWidget* parent)
{
    xianShiXiaoXi(QMessageBox::Information, text, QMessageBox::Ok, parent);
}

void Glo_TiShi_CuoWu(const QString& text, QWidget* parent)
{
    xianShiXiaoXi(QMessageBox::Critical, text, QMessageBox::Ok, parent);
}

void Glo_TiShi_CuoWu(const QString& text, const QString& detail, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, RivaZedIre::T010_TiShi, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.exec();
}

void Glo_TiShi_SheZhiWeiBaoCun(const QString& what, QWidget* parent)
{
    Glo_TiShi_CuoWu(what + QStringLiteral("\n\n") + TIniCfgDataModule::ShiLi()->XieRuShiBaiYuanYin(), parent);
}

int Glo_TiShi_BaoCunXunWen(const QString& text, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Question, RivaZedIre::T010_TiShi, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Glo_XiaoXi", "保存"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Glo_XiaoXi", "不保存"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Glo_XiaoXi", "取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Save || answer == QMessageBox::Discard ? answer : int(QMessageBox::Cancel);
}

QWidget* Glo_QiPaoTiShi(QWidget* widget, const QString& text, const int& side, const bool& plainText)
{
    if (!widget || !widget->parentWidget())
        return nullptr;

    // A hint window that neither grabs the mouse and the keyboard nor takes
    // the focus: typing stays in the field, and the click that closes it
    // reaches the field it was meant for.
    auto* bubble = new GLO_ChuangKou_TanChuang(nullptr);
    bubble->setAttribute(Qt::WA_DeleteOnClose);
    bubble->setAttribute(Qt::WA_ShowWithoutActivating);
    bubble->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowDoesNotAcceptFocus);
    bubble->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0.525, y1:0.548, x2:1, y2:0, "
        "stop:0 rgba(0, 0, 0, 100), stop:1 rgba(99, 255, 2, 255));"));

    auto* label = new QLabel(bubble);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 127, 240);\n font: 700 12pt \"Arial\";"));
    label->setTextFormat(plainText ? Qt::PlainText : Qt::RichText);
    label->setText(text);

    auto* layout = new QVBoxLayout(bubble);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(label);

    const int w = 200;
    const int h = 150;
    const QRect g = widget->geometry();
    QWidget* parent = widget->parentWidget();
    QPoint topLeft;
    switch (side) {
    case QiPao_ShangFang:
        topLeft = parent->mapToGlobal(QPoint(g.left(), g.top() - h));
        break;
    case QiPao_ZuoCe:
        topLeft = parent->mapToGlobal(QPoint(g.left() - w, g.top()));
        break;
    case QiPao_YouCe:
        topLeft = parent->mapToGlobal(g.topRight());
        break;
    case QiPao_XiaFang:
        topLeft = parent->mapToGlobal(g.bottomLeft());
        break;
    default:
        topLeft = QPoint(0, 0);
        break;
    }
    bubble->setGeometry(Glo_PingMuNeiWeiZhi(QRect(topLeft, QSize(w, h)), widget));
    new QiPaoGuanBiQi(bubble, widget);
    bubble->show();
    return bubble;
}

QString Glo_BaoHanMoShi(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 8);
    pattern += QLatin1Char('%');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

QString Glo_WenBenLeiXing(const QStringList& values)
{
    // Steps of powers of two, so that a few statement texts serve every length.
    constexpr int zuiDa = 8191; // the longest VARCHAR of UTF8
    int longest = 0;
    for (const QString& value : values)
        longest = std::max(longest, int(value.size()));
    // Longer than any text column: a text BLOB, never refused.
    if (longest > zuiDa)
        return QStringLiteral("BLOB SUB_TYPE TEXT CHARACTER SET UTF8");
    int n = 64;
    while (n < longest && n < zuiDa)
        n = std::min(n * 2, zuiDa);
    return QStringLiteral("VARCHAR(%1)").arg(n);
}

QString Glo_WenBenCanShu(const QString& name, const QStringList& values)
{
    return QStringLiteral("CAST(%1 AS %2)").arg(name, Glo_WenBenLeiXing(values));
}

QString Glo_MoShiCanShu(const QString& name, const QString& pattern)
{
    return Glo_WenBenCanShu(name, {pattern}) + QStringLiteral(" ESCAPE '\\'");
}

void Glo_JuZhongXianShi(QWidget* window, QWidget* target)
{
    if (!window)
        return;
    QRect area;
    if (target) {
        area = target->geometry();
    } else {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->geometry();
    }
    if (window->width() >= area.width())
        return;

    QPoint p((area.width() - window->width()) / 2, (area.height() - window->height()) / 2);
    if (target)
        p = target->mapToGlobal(p);
    window->move(p);
}

void Glo_SheZhiBiaoTi(QLabel* label, const QString& title)
{
    if (label)
        label->setText(RivaZedIre::T001_HtmlHeadBodyP.arg(title));
}

void Glo_GongZuoChuangKou(QWidget* window, QLabel* heading)
{
    window->setWindowFlag(Qt::Window, true);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    Glo_JuZhongXianShi(window, window->parentWidget());
    if (heading)
        Glo_SheZhiBiaoTi(heading, window->windowTitle());
    Glo_XiaLaLieBiaoShiPei(window);
}

QPropertyAnimation* Glo_ShuXingDongHua(QObject* target, const QByteArray& property, const QVariant& start,
                                       const QVariant& end, const int& durationMs, QObject* parent)
{
    if (!target)
        return nullptr;
    const QVariant current = target->property(property.constData());
    if (!current.isValid())
        return nullptr;

    auto* animation = new QPropertyAnimation(target, property, parent);
    animation->setStartValue(start.isValid() ? start : current);
    animation->setEndValue(end);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutInQuad);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void Glo_HuaDongMianBan(QWidget* panel, bool open, int width, QObject* parent)
{
    if (!panel)
        return;
    if (open) {
        panel->show();
        Glo_ShuXingDongHua(panel, "maximumSize", QVariant(), QSize(width, QWIDGETSIZE_MAX), 300, parent);
        return;
    }
    if (panel->isHidden() || panel->maximumWidth() == 0) {
        panel->hide();
        return;
    }
    QPropertyAnimation* animation =
        Glo_ShuXingDongHua(panel, "maximumSize", QVariant(), QSize(0, QWIDGETSIZE_MAX), 300, parent);
    if (!animation) {
        panel->hide();
        return;
    }
    // Opened again meanwhile: it stays.
    QObject::connect(animation, &QAbstractAnimation::finished, panel, [panel] {
        if (panel->maximumWidth() == 0)
            panel->hide();
    });
}

void Glo_GouZaoCaiDan(QMenu* menu, const QList<TCaiDanXiang>& items, QObject* receiver,
                      const QByteArray& slotSignature)
{
    if (!menu || !receiver || items.isEmpty())
        return;

    const QByteArray normalized = QMetaObject::normalizedSignature(slotSignature.constData());
    const int index = receiver->metaObject()->indexOfMethod(normalized.constData());
    const QMetaMethod slot = index >= 0 ? receiver->metaObject()->method(index) : QMetaMethod();
    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);

    for (const TCaiDanXiang& item : items) {
        if (item.FenGeFu) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.WenBen);
        action->setEnabled(item.KeYong);
        action->setData(item.ShuJu);
        if (item.KeYong && slot.isValid())
            QObject::connect(action, triggered, receiver, slot, Qt::QueuedConnection);
    }
}

namespace {

// Keeps a combo box's pop-up list at least `minimum` wide and never narrower
// than its widest item, as items come and go.
class XiaLaKuanDu : public QObject
{
public:
    XiaLaKuanDu(QComboBox* box, int minimum)
        : QObject(box)
        , m_box(box)
        , m_minimum(minimum)
    {
        QAbstractItemModel* model = box->model();
        auto later = [this] {
            if (m_pending)
                return;
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                fit();
            });
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        fit();
    }

    static XiaLaKuanDu* of(QComboBox* box)
    {
        for (QObject* child : box->children()) {
            if (auto* k = dynamic_cast<XiaLaKuanDu*>(child))
                return k;
        }
        return nullptr;
    }

    void setMinimum(int minimum)
    {
        m_minimum = minimum;
        fit();
    }

private:
    void fit()
    {
        QAbstractItemView* view = m_box->view();
        if (!view)
            return;
        QStyle* style = view->style();
        int need = view->sizeHintForColumn(m_box->modelColumn()) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
        if (m_box->count() > m_box->maxVisibleItems())
            need += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        view->setMinimumWidth(qMax(m_minimum, need));
    }

    QComboBox* m_box;
    int m_minimum;
    bool m_pending = false;
};

} // namespace

void Glo_KuoKuanXiaLaLieBiao(QComboBox* box, const ushort& percent)
{
    if (!box || !box->view() || percent == 0 || percent > 1000)
        return;
    const int width = box->width();
    const int wider = width + width * percent / 100;
    if (XiaLaKuanDu* k = XiaLaKuanDu::of(box))
        k->setMinimum(wider);
    else
        new XiaLaKuanDu(box, wider);
}

void Glo_XiaLaLieBiaoShiPei(QWidget* root)
{
    if (!root)
        return;
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        if (!XiaLaKuanDu::of(box))
            new XiaLaKuanDu(box, 0);
    }
}

QPoint Glo_TanChuWeiZhi(QWidget* widget)
{
    if (!widget || !widget->parent())
        return QCursor::pos();
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return QCursor::pos();
    return parent->mapToGlobal(widget->geometry().bottomLeft());
}

namespace {

QScreen* tanChuPingMu(const QWidget* anchor, const QPoint& at)
{
    QScreen* screen = anchor ? anchor->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(at);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect Glo_PingMuNeiWeiZhi(const QRect& wanted, const QWidget* anchor)
{
    const QScreen* screen = tanChuPingMu(anchor, wanted.topLeft());
    if (!screen)
        return wanted;
    const QRect room = screen->availableGeometry();
    QRect r(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    r.moveLeft(qBound(room.left(), r.left(), room.right() + 1 - r.width()));
    r.moveTop(qBound(room.top(), r.top(), room.bottom() + 1 - r.height()));
    return r;
}

void Glo_XianShiTanChuang(QWidget* popup, QWidget* anchor, int gap)
{
    if (!popup)
        return;
    QRect wanted(QPoint(), popup->size());
    QScreen* screen = nullptr;
    if (anchor) {
        const QRect around(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        screen = tanChuPingMu(anchor, around.center());
        wanted.moveTopLeft(around.bottomLeft() + QPoint(0, gap));
        // No room below: above the anchor, where there is more room.
        const QRect room = screen ? screen->availableGeometry() : QRect();
        if (screen && wanted.bottom() > room.bottom() && around.top() - room.top() > room.bottom() - around.bottom())
            wanted.moveBottom(around.top() - 1 - gap);
    } else {
        wanted.moveTopLeft(QCursor::pos());
    }
    if (screen)
        popup->setScreen(screen);
    popup->setGeometry(Glo_PingMuNeiWeiZhi(wanted, anchor));
    popup->show();
}

void Glo_ZhuangTaiLanXiaoXi(const QString& text, int milliseconds)
{
    if (Glo_ZhuChuangKou)
        Glo_ZhuChuangKou->statusBar()->showMessage(text, milliseconds);
}

void Glo_FuJiaShuRuKuangAnNiu(QLineEdit* edit, QWidget* widget)
{
    if (!edit || !widget)
        return;
    widget->setStyleSheet(QStringLiteral("font: 10pt \"Tahoma\";"));
    // The line edit sizes its side widgets itself; a form's larger minimum
    // would push the button past the edit's edge, cut.
    widget->setMinimumSize(0, 0);
    auto* action = new QWidgetAction(edit);
    action->setDefaultWidget(widget);
    edit->addAction(action, QLineEdit::TrailingPosition);
}

void Glo_ChaRuWenBen(QTextEdit* edit, const QString& text, const bool& select)
{
    if (!edit || text.isEmpty())
        return;
    QTextCursor cursor = edit->textCursor();
    if (cursor.hasSelection())
        cursor.clearSelection();
    const int start = cursor.position();
    cursor.insertText(text);
    if (select) {
        const int end = cursor.position();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

QString Glo_XuanZeWenJian(QWidget* parent, const bool& open, const QString& nameFilter,
                          const QString& caption)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, caption);
    if (open) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setOption(QFileDialog::ReadOnly, true);
    } else {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    }
    dialog->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives);
    dialog->setNameFilter(nameFilter);

    QString path;
    if (dialog->exec() == QDialog::Accepted && dialog) {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty())
            path = files.first();
    }
    delete dialog;
    return path;
}

namespace {

// Keeps a line edit's minimum width at what a sample text needs with the
// edit's current font and style; in a figure, every digit counts as the
// font's widest.
class KuangKuanDu : public QObject
{
public:
    KuangKuanDu(QLineEdit* edit, const QString& sample, bool figure)
        : QObject(edit)
        , m_edit(edit)
        , m_sample(sample)
        , m_figure(figure)
    {
        edit->installEventFilter(this);
        shiPei();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            shiPei();
        return false;
    }

private:
    void shiPei()
    {
        const QFontMetrics metrics(m_edit->font());
        QString text = m_sample;
        if (m_figure) {
            QChar widest = QLatin1Char('0');
            for (char c = '1'; c <= '9'; ++c) {
                if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest))
                    widest = QLatin1Char(c);
            }
            for (QChar& c : text) {
                if (c.isDigit())
                    c = widest;
            }
        }
        QStyle* style = m_edit->style();
        // As the edit measures itself: its text, the cursor, its 2-pixel
        // margins, its text margins and the buttons inside it (the clear
        // button too, which shows with a text).
        // Rounded up and a pixel more: the edit lays its text out in fractions.
        int width = int(std::ceil(QFontMetricsF(m_edit->font()).horizontalAdvance(text))) + 1 + 1 + 2 * 2 +
                    m_edit->textMargins().left() + m_edit->textMargins().right();
        const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_edit);
        for (QWidget* side : m_edit->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!side->isWindow())
                width += icon + 6 + icon / 4;
        }
        QStyleOptionFrame option;
        option.initFrom(m_edit);
        option.lineWidth = m_edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        const QSize need = style->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, metrics.height()), m_edit);
        m_edit->setMinimumWidth(need.width());
    }

    QLineEdit* m_edit;
    QString m_sample;
    bool m_figure;
};

} // namespace

void Glo_ShuZiKuang(QLineEdit* edit, const int& zhengShuWei, const int& xiaoShuWei)
{
    if (!edit)
        return;
    QString figure(qMax(1, zhengShuWei), QLatin1Char('9'));
    if (xiaoShuWei > 0)
        figure += QLatin1Char('.') + QString(xiaoShuWei, QLatin1Char('9'));
    new KuangKuanDu(edit, figure, true);
}

void Glo_WenBenKuang(QLineEdit* edit, const QString& yangBen)
{
    if (edit)
        new KuangKuanDu(edit, yangBen, false);
}

namespace {

// Keeps a scroll area as wide as its form needs beside the vertical scroll
// bar (the form's minimum width changes with the font, the style and the
// script of its captions), as far as its window then still fits its screen:
// only where the screen has no more room does the form scroll sideways. A
// grid form with narrower arrangements takes the widest one that fits.
class ShangXiaGunDongQu : public QObject
{
public:
    ShangXiaGunDongQu(QScrollArea* area, const QList<Glo_BuJu>& zhaiBuJu)
        : QObject(area)
        , m_area(area)
        , m_window(area->window())
    {
        area->installEventFilter(this);
        QWidget* form = area->widget();
        if (form)
            form->installEventFilter(this);
        if (m_window != area)
            m_window->installEventFilter(this);
        if (auto* grid = form ? qobject_cast<QGridLayout*>(form->layout()) : nullptr; grid && !zhaiBuJu.isEmpty())
            jiZhuBuJu(grid, zhaiBuJu);
        shiPei();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The window is asked to lay itself out once every layout inside it
        // has taken its part's: its least width is known then.
        if (watched == m_window && m_window != m_area && m_window->layout() &&
            (type == QEvent::LayoutRequest || type == QEvent::Show)) {
            const int now = m_area->minimumWidth() > 0 ? m_area->minimumWidth() : m_area->minimumSizeHint().width();
            m_qiTa = m_window->layout()->totalMinimumSize().width() - now;
            shiPei();
        } else if (watched != m_window &&
                   (type == QEvent::LayoutRequest || type == QEvent::FontChange || type == QEvent::StyleChange)) {
            // Another font or style: each arrangement is measured again.
            if (type != QEvent::LayoutRequest)
                m_kuanDu.fill(-1);
            shiPei();
        }
        return false;
    }

private:
    struct GeZi
    {
        QLayoutItem* item;
        int hang = 0;
        int lie = 0;
        int hangKua = 1;
        int lieKua = 1;
        Qt::Alignment duiQi = {};
    };
    struct BuJu
    {
        QList<GeZi> geZi;
        QList<int> laShen; // each column's stretch
    };

    // The grid's own arrangement first, then the narrower ones, each with a
    // place for every item of the grid.
    void jiZhuBuJu(QGridLayout* grid, const QList<Glo_BuJu>& zhaiBuJu)
    {
        m_grid = grid;
        BuJu own;
        for (int i = 0; i < grid->count(); ++i) {
            GeZi cell{grid->itemAt(i)};
            grid->getItemPosition(i, &cell.hang, &cell.lie, &cell.hangKua, &cell.lieKua);
            cell.duiQi = cell.item->alignment();
            own.geZi << cell;
        }
        for (int c = 0; c < grid->columnCount(); ++c)
            own.laShen << grid->columnStretch(c);
        m_buJu << own;
        for (const Glo_BuJu& given : zhaiBuJu) {
            BuJu narrow;
            int below = 0;
            int columns = 1;
            for (const Glo_GeWei& wei : given.GeWei) {
                below = qMax(below, wei.Hang + wei.HangKua);
                columns = qMax(columns, wei.Lie + wei.LieKua);
            }
            for (const GeZi& cell : std::as_const(own.geZi)) {
                const auto wei = std::find_if(given.GeWei.cbegin(), given.GeWei.cend(), [&cell](const Glo_GeWei& w) {
                    return w.KongJian && w.KongJian == cell.item->widget();
                });
                narrow.geZi << (wei != given.GeWei.cend()
                                    ? GeZi{cell.item, wei->Hang, wei->Lie, wei->HangKua, wei->LieKua, wei->DuiQi}
                                    : GeZi{cell.item, below++, 0, 1, columns, cell.duiQi});
            }
            for (int c = 0; c < qMax(columns, int(own.laShen.size())); ++c)
                narrow.laShen << (c == given.LaShenLie ? 1 : 0);
            m_buJu << narrow;
        }
        m_kuanDu = QList<int>(m_buJu.size(), -1);
    }

    int biaoDanKuanDu() const
    {
        if (m_grid)
            return m_grid->totalMinimumSize().width();
        const QWidget* form = m_area->widget();
        return qMax(form->minimumSizeHint().width(), form->minimumWidth());
    }

    // The grid in arrangement n.
    void buJu(int n)
    {
        if (n == m_dangQian)
            return;
        m_dangQian = n;
        while (m_grid->count() > 0)
            m_grid->takeAt(0);
        const BuJu& b = m_buJu.at(n);
        for (const GeZi& cell : b.geZi)
            m_grid->addItem(cell.item, cell.hang, cell.lie, cell.hangKua, cell.lieKua, cell.duiQi);
        for (int c = 0; c < m_grid->columnCount(); ++c)
            m_grid->setColumnStretch(c, c < b.laShen.size() ? b.laShen.at(c) : 0);
    }

    // The form's width in arrangement n, measured there.
    int kuanDu(int n)
    {
        if (m_kuanDu.at(n) < 0 || n == m_dangQian) {
            const int kept = m_dangQian;
            buJu(n);
            m_kuanDu[n] = biaoDanKuanDu();
            buJu(kept);
        }
        return m_kuanDu.at(n);
    }

    void shiPei()
    {
        if (!m_area->widget())
            return;
        const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area->verticalScrollBar());
        const int bian = bar + 2 * m_area->frameWidth();
        int room = -1;
        if (const QScreen* screen = m_window->screen(); screen && m_window != m_area) {
            const int sides = m_window->frameGeometry().width() - m_window->width();
            room = screen->availableGeometry().width() - (sides > 0 ? sides : 8) - m_qiTa;
        }
        if (m_grid) {
            // The widest arrangement that fits, else the narrowest.
            int n = 0;
            while (room >= 0 && n + 1 < m_buJu.size() && kuanDu(n) + bian > room)
                ++n;
            buJu(n);
        }
        int width = biaoDanKuanDu() + bian;
        if (room >= 0 && width > room)
            width = qMax(m_area->minimumSizeHint().width(), room);
        if (m_area->minimumWidth() == width)
            return;
        m_area->setMinimumWidth(width);
        // Each widget up to the window lays itself out anew: a tab widget
        // between them keeps its old least size otherwise.
        for (QWidget* w = m_area->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            w->updateGeometry();
    }

    QScrollArea* m_area;
    QWidget* m_window;
    int m_qiTa = 0; // the window's least width less the area's part in it
    QGridLayout* m_grid = nullptr;
    QList<BuJu> m_buJu;  // the grid's own arrangement, then the narrower ones
    QList<int> m_kuanDu; // the form's width in each, -1 where not measured
    int m_dangQian = 0;  // the arrangement the grid is in
};

} // namespace

void Glo_ShangXiaGunDong(QScrollArea* area, const QList<Glo_BuJu>& zhaiBuJu)
{
    if (area)
        new ShangXiaGunDongQu(area, zhaiBuJu);
}

bool Glo_JianChaQuanXian(const TDengLuHuiHua* login, int code, QWidget* parent)
{
    if (Glo_YouQuanXian(login, code))
        return true;
    Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(login, code), parent);
    return false;
}
