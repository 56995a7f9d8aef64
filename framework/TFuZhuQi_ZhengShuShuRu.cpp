#include "TFuZhuQi_ZhengShuShuRu.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool zsShiXiaoShuDian(const QChar c)
{
    return c == QLatin1Char('.') || c == QChar(0xFF0E) || c == QChar(0x3002);
}

bool zsQuanShiShuZi(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

TFuZhuQi_ZhengShuShuRu::TFuZhuQi_ZhengShuShuRu(QWidget* field)
    : GLO_Object(field)
    , m_ziDuan(field)
    , m_bianJi(qobject_cast<QLineEdit*>(field))
{
    field->installEventFilter(this);
    // A spin box hands typing to its line edit: watched there too, for what
    // reaches it directly (an input method, a click).
    if (qobject_cast<QAbstractSpinBox*>(field)) {
        m_bianJi = field->findChild<QLineEdit*>();
        if (m_bianJi)
            m_bianJi->installEventFilter(this);
    }
}

bool TFuZhuQi_ZhengShuShuRu::eventFilter(QObject* watched, QEvent* event)
{
    // Anything the field took since the refusal (an edit, a cursor moved, a
    // selection) ends it; what the field refused as well changes nothing.
    if (m_xiaoShuDian && zhuangTai() != m_juJueShi)
        m_xiaoShuDian = false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (juJue(static_cast<QKeyEvent*>(event)->text()))
            return true;
        break;
    case QEvent::InputMethod:
        if (juJue(static_cast<QInputMethodEvent*>(event)->commitString()))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_xiaoShuDian = false;
        break;
    case QEvent::FocusOut:
        // Another pop-up (a list, a menu) takes the focus for a moment:
        // typing goes on.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            m_xiaoShuDian = false;
        break;
    default:
        break;
    }
    return GLO_Object::eventFilter(watched, event);
}

QString TFuZhuQi_ZhengShuShuRu::zhuangTai() const
{
    if (!m_bianJi)
        return QString();
    return QStringLiteral("%1|%2|%3|")
               .arg(m_bianJi->cursorPosition())
               .arg(m_bianJi->selectionStart())
               .arg(m_bianJi->selectionLength())
           + m_bianJi->text();
}

bool TFuZhuQi_ZhengShuShuRu::juJue(const QString& typed)
{
    if (typed.isEmpty())
        return false;
    bool point = false;
    for (const QChar c : typed)
        point = point || zsShiXiaoShuDian(c);
    if (!point && !(m_xiaoShuDian && zsQuanShiShuZi(typed)))
        return false;
    m_xiaoShuDian = true;
    m_juJueShi = zhuangTai();
    tiShi();
    return true;
}

void TFuZhuQi_ZhengShuShuRu::tiShi()
{
    if (!m_ziDuan || (m_qiPao && m_qiPao->isVisible()))
        return;
    m_qiPao = Glo_QiPaoTiShi(m_ziDuan, RivaZedIre::ShuRu_ZhiNengShuRuZhengShu, QiPao_XiaFang);
}

TFuZhuQi_ZhengShuShuRu* Glo_ZhengShuShuRu(QWidget* field)
{
    return field ? new TFuZhuQi_ZhengShuShuRu(field) : nullptr;
}
