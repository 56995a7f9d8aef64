#pragma once

#include "GLO_Object.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>

// Enter in a list of controls moves on as Tab does; Enter on the confirming
// button clicks it.
class TFuZhuQi_HuiCheJianXiaYiGeKongJian : public GLO_Object
{
    Q_OBJECT

public:
    TFuZhuQi_HuiCheJianXiaYiGeKongJian(const QList<QPointer<QWidget>>& controls,
                                       const QPointer<QAbstractButton>& button, QWidget* parent);
    ~TFuZhuQi_HuiCheJianXiaYiGeKongJian() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_kongJian;
    QPointer<QAbstractButton> m_anNiu;
};

TFuZhuQi_HuiCheJianXiaYiGeKongJian* Glo_FuJiaHuiCheTiaoZhuan(const QList<QPointer<QWidget>>& controls,
                                                             const QPointer<QAbstractButton>& button,
                                                             QWidget* parent);
