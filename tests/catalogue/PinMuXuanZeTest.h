#pragma once
// Drives the item picker that a window's 选 button opens.

#include "shell/ShellTest.h"

#include "T3MLXuanZe.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace clinictest {

// What the item picker showed when the 选 button opened it.
struct XuanZe {
    int shown = 0;
    QString title;
    QWidget* parent = nullptr;
    QList<int> listed;
};

// Clicks the window's 选 button and answers the real picker: types the text
// and confirms, or cancels when the text is empty.
inline void pickThroughButton(QWidget* window, const QString& typed, XuanZe* seen)
{
    shelltest::JianShi<T3MLXuanZe> picker([&](T3MLXuanZe* d) {
        // A picker left open fails the case rather than hanging it.
        QTimer::singleShot(5000, d, [d] { d->done(-1); });
        seen->title = d->windowTitle();
        seen->parent = d->parentWidget();
        QAbstractItemModel* model = d->findChild<QTableView*>()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            seen->listed << model->index(r, 0).data().toInt();
        std::sort(seen->listed.begin(), seen->listed.end());
        if (typed.isEmpty()) {
            d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
            return;
        }
        // Chinese arrives as an input method's commit, as typed.
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")), &commit);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_XuanZePinMu"))->click();
    seen->shown = picker.count();
}

} // namespace clinictest
