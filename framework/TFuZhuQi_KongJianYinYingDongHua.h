#pragma once

#include "GLO_Object.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QSequentialAnimationGroup>

class QWidget;

// A drop shadow under a widget that pulses a number of times and then goes
// away together with the aid.
class TFuZhuQi_KongJianYinYingDongHua : public GLO_Object
{
    Q_OBJECT

public:
    TFuZhuQi_KongJianYinYingDongHua(QWidget* widget, const ushort& loops);
    ~TFuZhuQi_KongJianYinYingDongHua() override;

    QGraphicsDropShadowEffect* YinYing() const { return m_yinYing; }
    QSequentialAnimationGroup* DongHua() const { return m_dongHua; }

private:
    QPointer<QWidget> m_kongJian;
    QPointer<QGraphicsDropShadowEffect> m_yinYing;
    QSequentialAnimationGroup* m_dongHua;
    ushort m_xunHuanCiShu;
    bool m_kongJianXiaoHui = false; // the widget is being destroyed and takes its effect along
};

// The aid is a child of the widget and deletes itself when the pulse ends.
TFuZhuQi_KongJianYinYingDongHua* Glo_FuJiaYinYingDongHua(QWidget* widget, const ushort& loops);
