#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"

#include <QCoreApplication>
#include <QKeyEvent>

TFuZhuQi_HuiCheJianXiaYiGeKongJian::TFuZhuQi_HuiCheJianXiaYiGeKongJian(const QList<QPointer<QWidget>>& controls,
                                                                       const QPointer<QAbstractButton>& button,
                                                                       QWidget* parent)
    : GLO_Object(parent)
    , m_kongJian(controls)
    , m_anNiu(button)
{
    for (const QPointer<QWidget>& control : std::as_const(m_kongJian)) {
        if (control)
            control->installEventFilter(this);
    }
    if (m_anNiu)
        m_anNiu->installEventFilter(this);
}

TFuZhuQi_HuiCheJianXiaYiGeKongJian::~TFuZhuQi_HuiCheJianXiaYiGeKongJian()
{
    for (const QPointer<QWidget>& control : std::as_const(m_kongJian)) {
        if (control)
            control->removeEventFilter(this);
    }
    if (m_anNiu)
        m_anNiu->removeEventFilter(this);
}

bool TFuZhuQi_HuiCheJianXiaYiGeKongJian::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return GLO_Object::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return GLO_Object::eventFilter(watched, event);

    if (m_anNiu && watched == m_anNiu.data()) {
        emit m_anNiu->clicked(false);
        return true;
    }
    for (const QPointer<QWidget>& control : std::as_const(m_kongJian)) {
        if (control && watched == control.data()) {
            // The toolkit's own Tab handling then picks the next widget.
            QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier,
                                                               QString(), false, 1));
            return true;
        }
    }
    return GLO_Object::eventFilter(watched, event);
}

TFuZhuQi_HuiCheJianXiaYiGeKongJian* Glo_FuJiaHuiCheTiaoZhuan(const QList<QPointer<QWidget>>& controls,
                                                             const QPointer<QAbstractButton>& button,
                                                             QWidget* parent)
{
    return new TFuZhuQi_HuiCheJianXiaYiGeKongJian(controls, button, parent);
}
