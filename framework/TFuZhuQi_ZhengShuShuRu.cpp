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
{
    field->installEventFilter(this);
    // A spin box hands typing to its line edit: watched there too, for what
    // reaches it directly (an input method).
    if (qobject_cast<QAbstractSpinBox*>(field)) {
        if (auto* edit = field->findChild<QLineEdit*>())
            edit->installEventFilter(this);
    }
}

bool TFuZhuQi_ZhengShuShuRu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (juJue(key->text()))
            return true;
        switch (key->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            break;
        default:
            m_xiaoShuDian = false;
        }
        break;
    }
    case QEvent::InputMethod: {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (juJue(input->commitString()))
            return true;
        if (!input->commitString().isEmpty())
            m_xiaoShuDian = false;
        break;
    }
    case QEvent::FocusOut:
        // The bubble itself takes the focus for a moment: typing goes on.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            m_xiaoShuDian = false;
        break;
    default:
        break;
    }
    return GLO_Object::eventFilter(watched, event);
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
