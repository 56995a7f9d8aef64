#include "MuLuXuanZeGongYong.h"

#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QTableView>

bool MuLu_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantList& values)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!dm || !dm->ShiFouYiLianJie()) {
        model->clear();
        return false;
    }
    QSqlQuery query(dm->LianJie());
    bool ok = query.prepare(sql);
    if (ok) {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        ok = query.exec();
    }
    if (!ok) {
        model->clear();
        return false;
    }
    model->setQuery(std::move(query));
    return true;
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
