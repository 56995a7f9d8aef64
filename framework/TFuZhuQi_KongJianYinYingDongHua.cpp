#include "TFuZhuQi_KongJianYinYingDongHua.h"

#include <QGraphicsDropShadowEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QWidget>

namespace {

QParallelAnimationGroup* pianYi(QGraphicsDropShadowEffect* effect, qreal from, qreal to, QObject* parent)
{
    auto* group = new QParallelAnimationGroup(parent);
    for (const char* property : {"yOffset", "xOffset"}) {
        auto* animation = new QPropertyAnimation(effect, property, group);
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->setDuration(500);
        animation->setEasingCurve(QEasingCurve::OutInQuad);
        group->addAnimation(animation);
    }
    return group;
}

} // namespace

TFuZhuQi_KongJianYinYingDongHua::TFuZhuQi_KongJianYinYingDongHua(QWidget* widget, const ushort& loops)
    : GLO_Object(widget)
    , m_kongJian(widget)
    , m_dongHua(new QSequentialAnimationGroup(this))
    , m_xunHuanCiShu(loops)
{
    if (!widget) {
        QTimer::singleShot(0, this, &QObject::deleteLater);
        return;
    }
    // One pulse per widget at a time.
    const auto others = widget->findChildren<TFuZhuQi_KongJianYinYingDongHua*>();
    for (TFuZhuQi_KongJianYinYingDongHua* other : others) {
        if (other != this)
            delete other;
    }

    // ~QWidget announces itself before it deletes its children (this aid) and
    // deletes the effect itself afterwards.
    connect(widget, &QObject::destroyed, this, [this] { m_kongJianXiaoHui = true; });

    m_yinYing = new QGraphicsDropShadowEffect;
    m_yinYing->setOffset(7, 7);
    m_yinYing->setBlurRadius(8);
    widget->setGraphicsEffect(m_yinYing);

    m_dongHua->addAnimation(pianYi(m_yinYing, 0, 7, m_dongHua));
    m_dongHua->addPause(200);
    m_dongHua->addAnimation(pianYi(m_yinYing, 7, 0, m_dongHua));
    m_dongHua->setLoopCount(loops);
    connect(m_dongHua, &QAbstractAnimation::finished, this, &QObject::deleteLater, Qt::QueuedConnection);
    if (loops == 0)
        QTimer::singleShot(0, this, &QObject::deleteLater);
    else
        m_dongHua->start();
}

TFuZhuQi_KongJianYinYingDongHua::~TFuZhuQi_KongJianYinYingDongHua()
{
    m_dongHua->stop();
    if (!m_yinYing || m_kongJianXiaoHui)
        return;
    m_yinYing->setEnabled(false);
    if (m_kongJian && m_kongJian->graphicsEffect() == m_yinYing)
        m_kongJian->setGraphicsEffect(nullptr); // deletes it
    else
        delete m_yinYing.data();
}

TFuZhuQi_KongJianYinYingDongHua* Glo_FuJiaYinYingDongHua(QWidget* widget, const ushort& loops)
{
    if (!widget)
        return nullptr;
    return new TFuZhuQi_KongJianYinYingDongHua(widget, loops);
}
