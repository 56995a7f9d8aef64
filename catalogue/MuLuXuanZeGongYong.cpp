#include "MuLuXuanZeGongYong.h"

#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

bool MuLu_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantList& values)
{
    TDuQu query(sql);
    query.YunXingAnWei(values);
    return query.DuRu(model);
}

bool MuLu_ZhuanJiaoBiaoGe(QEvent* event, QTableView* table)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QCoreApplication::postEvent(table, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return true;
    default:
        return false;
    }
}
