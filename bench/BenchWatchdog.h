#pragma once

// A benchmark's windows run offscreen with nobody to answer them: a modal box
// that no benchmark answers would wait for ever (and the database engine
// keeps SIGTERM from ending the process meanwhile). The watchdog ends the
// run instead, with the box's text.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {

// The texts a box shows: its title, and its message or its labels.
inline QString boxText(QWidget* box)
{
    QStringList texts{box->windowTitle()};
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        texts << message->text() << message->informativeText();
    } else {
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
    }
    texts.removeAll(QString());
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(box->metaObject()->className()), texts.join(QStringLiteral(" | ")));
}

// Looks five times a second for a modal box; one still up after limitMs is
// unexpected (a box the benchmark answers goes within an event or two):
// its text goes to the error output and the process ends with code 3. The
// box's own event loop runs the watchdog's timer.
class BoxWatchdog : public QObject
{
public:
    explicit BoxWatchdog(int limitMs = 5000)
        : m_limitMs(limitMs)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(200);
    }

private:
    void look()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            m_box.clear();
            return;
        }
        if (box != m_box.data()) {
            m_box = box;
            m_since.start();
            return;
        }
        if (m_since.elapsed() < m_limitMs)
            return;
        std::fprintf(stderr, "unexpected modal box, unanswered for %d s: %s\n", int(m_since.elapsed() / 1000),
                     qPrintable(boxText(box)));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(3);
    }

    QTimer m_timer;
    QPointer<QWidget> m_box;
    QElapsedTimer m_since;
    int m_limitMs;
};

} // namespace bench
