#include "Glo_XinHaoWeiTuo.h"

#include <QCoreApplication>

Glo_XinHaoWeiTuo* Glo_XinHaoWeiTuo_ShiLi = nullptr;

Glo_XinHaoWeiTuo::Glo_XinHaoWeiTuo(QObject* parent)
    : GLO_Object(parent)
{
}

Glo_XinHaoWeiTuo* Glo_XinHaoWeiTuo::ShiLi()
{
    if (!Glo_XinHaoWeiTuo_ShiLi)
        Glo_XinHaoWeiTuo_ShiLi = new Glo_XinHaoWeiTuo(QCoreApplication::instance());
    return Glo_XinHaoWeiTuo_ShiLi;
}

namespace {
// Registered before main runs, so every instance uses the same type.
const QEvent::Type suoLueTuType = static_cast<QEvent::Type>(QEvent::registerEventType(2100));
}

TUserEvent_ZhuChuangKou_SuoLueTu::TUserEvent_ZhuChuangKou_SuoLueTu(const int& action, QObject* window)
    : QEvent(suoLueTuType)
    , m_action(action)
    , m_window(window)
{
}

QEvent::Type TUserEvent_ZhuChuangKou_SuoLueTu::LeiXing()
{
    return suoLueTuType;
}

void Glo_TongZhiZhuChuangKou(QObject* receiver, QObject* window, const int& action)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new TUserEvent_ZhuChuangKou_SuoLueTu(action, window));
}
