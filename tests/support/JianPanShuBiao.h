#pragma once

// Keys and clicks given as the keyboard and the mouse give them: through the
// window system, so that the application routes them (to the focused field,
// or to an open pop-up that grabs them) as it does for the operator.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace clinictest {

// Keys typed through the window system, as a keyboard gives them: each goes
// where the application sends the keyboard (the focused field, or an open
// pop-up). "BS" is a backspace, "IM:<text>" an input method's commit to the
// focused field; any other text is typed character by character. `inWindow`
// is any widget of the window typed in.
inline void jianPanShuRu(QWidget* inWindow, const QStringList& keys)
{
    QWindow* handle = inWindow->window()->windowHandle();
    for (const QString& key : keys) {
        if (key == QLatin1String("BS")) {
            QTest::keyClick(handle, Qt::Key_Backspace);
        } else if (key.startsWith(QLatin1String("IM:"))) {
            QInputMethodEvent commit;
            commit.setCommitString(key.mid(3));
            if (QObject* focus = QGuiApplication::focusObject())
                QCoreApplication::sendEvent(focus, &commit);
        } else {
            for (const QChar c : key) {
                Qt::Key code = Qt::Key_unknown;
                if (c.isDigit())
                    code = Qt::Key(Qt::Key_0 + c.digitValue());
                else if (c.unicode() < 128 && c.isLetter())
                    code = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
                else if (c == QLatin1Char('.'))
                    code = Qt::Key_Period;
                QTest::sendKeyEvent(QTest::Click, handle, code, QString(c), Qt::NoModifier);
            }
        }
    }
}

// A left click at the widget's centre through the window system, as the
// mouse gives it: an open pop-up sees it first.
inline void shuBiaoDianJi(QWidget* target)
{
    QWindow* handle = target->window()->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                      handle->mapFromGlobal(target->mapToGlobal(target->rect().center())));
}

} // namespace clinictest
