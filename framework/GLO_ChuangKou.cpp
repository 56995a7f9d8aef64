#include "GLO_ChuangKou.h"

#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QWindow>

namespace {

// A masked input (the 8-digit dates, mask "99999999") takes characters only
// from its cursor on: a click past what is typed would leave the cursor where
// no digit can go. The cursor goes no further than the first blank.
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
        if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && !m_edit->hasSelectedText()) {
            const QString mask = m_edit->inputMask();
            if (!mask.isEmpty()) {
                // "mask;c" names the blank character; a blank space goes unnamed.
                const bool named = mask.size() >= 2 && mask.at(mask.size() - 2) == QLatin1Char(';');
                const QChar blank = named ? mask.at(mask.size() - 1) : QLatin1Char(' ');
                const int first = int(m_edit->displayText().indexOf(blank));
                if (first >= 0 && m_edit->cursorPosition() > first)
                    m_edit->setCursorPosition(first);
            }
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

// Every masked input of the window, once each.
void yanMaShuRuKuang(QWidget* window)
{
    static const char* const YiAnZhuang = "_clinic_yanmaguangbiao";
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->inputMask().isEmpty() && !edit->property(YiAnZhuang).toBool()) {
            edit->setProperty(YiAnZhuang, true);
            new YanMaGuangBiao(edit);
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
            yanMaShuRuKuang(static_cast<QWidget*>(watched));
        return false;
    }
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
    // Posted: the main window takes the window once it is fully built.
    Glo_TongZhiZhuChuangKou(m_ZhuChuangKou, this, TUserEvent_ZhuChuangKou_SuoLueTu::DaKai);
}

GLO_ChuangKou_DuoKaiChuangKou::~GLO_ChuangKou_DuoKaiChuangKou()
{
    Glo_TongZhiZhuChuangKou(m_ZhuChuangKou, this, TUserEvent_ZhuChuangKou_SuoLueTu::GuanBi);
}

QObject* GLO_ChuangKou_DuoKaiChuangKou::zhuChuangKou() const
{
    // The main window this window belongs to; else the program's main window.
    if (QWidget* p = parentWidget()) {
        if (auto* main = qobject_cast<QMainWindow*>(p->window()))
            return main;
    }
    return Glo_ZhuChuangKou;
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
    // not have its final size yet, it may reach past the screen's edge. The
    // window manager's frame, not known before it is shown, is taken as a
    // 30-pixel title bar and 4-pixel borders.
    if (isWindow() && !event->spontaneous() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        if (QScreen* s = screen()) {
            const QRect room = s->availableGeometry();
            const QSize outer = size() + QSize(4 + 4, 30 + 4);
            QPoint at = pos();
            at.setX(qMax(room.left(), qMin(at.x(), room.right() + 1 - outer.width())));
            at.setY(qMax(room.top(), qMin(at.y(), room.bottom() + 1 - outer.height())));
            if (at != pos())
                move(at);
        }
    }
    yanMaShuRuKuang(this);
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
}

void GLO_ChuangKou_DuiHuaKuang::accept()
{
    QDialog::accept();
}

void GLO_ChuangKou_DuiHuaKuang::reject()
{
    QDialog::reject();
}
