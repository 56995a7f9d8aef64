#pragma once

#include "GLO_Object.h"

#include <QDate>
#include <QPointer>

class QDateTimeEdit;
class QMenu;

// Right-click menu of quick date ranges on a from/to pair of date editors.
class TFuZhuQi_RiQiFanWeiXuanZeCaiDan : public GLO_Object
{
    Q_OBJECT

public:
    TFuZhuQi_RiQiFanWeiXuanZeCaiDan(QDateTimeEdit* from, QDateTimeEdit* to, QWidget* parent);
    ~TFuZhuQi_RiQiFanWeiXuanZeCaiDan() override;

    QMenu* CaiDan() const { return m_caiDan; }

    // Start and end of quick range 0..12 (今日 .. 上年下半年) seen on the day today;
    // any other choice gives today for both.
    static void JiSuanFanWei(int choice, const QDate& today, QDate& start, QDate& end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Cao_XuanZeFanWei();

private:
    QPointer<QDateTimeEdit> m_kaiShi;
    QPointer<QDateTimeEdit> m_jieShu;
    QMenu* m_caiDan;
};

TFuZhuQi_RiQiFanWeiXuanZeCaiDan* Glo_FuJiaRiQiFanWei(QDateTimeEdit* from, QDateTimeEdit* to, QWidget* parent);
