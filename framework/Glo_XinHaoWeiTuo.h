#pragma once

#include "GLO_Object.h"

#include <QEvent>
#include <QPointer>

// Relay through which windows announce changed visit logs and orders of a
// patient; receivers connect queued and check the patient themselves.
class Glo_XinHaoWeiTuo : public GLO_Object
{
    Q_OBJECT

public:
    explicit Glo_XinHaoWeiTuo(QObject* parent = nullptr);

    // The one relay, created with the application object as parent when missing.
    static Glo_XinHaoWeiTuo* ShiLi();

signals:
    void XinHao_MenZhenRiZhi_CunPan(int bingrenSN, int menzhenjilusn);
    void XinHao_YiZhu_CunPan(int bingrenSN, int yizhujilusn);
    void XinHao_YiZhu_XiuGai(int bingrenSN, int yizhujilusn);
};

// The process-wide relay; empty until created at start-up.
extern Glo_XinHaoWeiTuo* Glo_XinHaoWeiTuo_ShiLi;

// Tells the main window that a working window opened (1), changed its title (2) or closes (3).
class TUserEvent_ZhuChuangKou_SuoLueTu : public QEvent
{
public:
    enum DongZuoLeiXing { DaKai = 1, BiaoTiBianGeng = 2, GuanBi = 3 };

    TUserEvent_ZhuChuangKou_SuoLueTu(const int& action, QObject* window);

    static QEvent::Type LeiXing();

    int DongZuo() const { return m_action; }
    QObject* ChuangKou() const { return m_window.data(); }

private:
    int m_action;
    QPointer<QObject> m_window;
};

void Glo_TongZhiZhuChuangKou(QObject* receiver, QObject* window, const int& action);
