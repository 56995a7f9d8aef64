#include "WarningLog.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace clinictest {

namespace {

// The logs alive, the handler they replaced; a recursive mutex, as a
// handler further down may warn again.
QRecursiveMutex g_mutex;
QList<QStringList*> g_logs;
QtMessageHandler g_before = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler before = nullptr;
    {
        const QMutexLocker lock(&g_mutex);
        if (type == QtWarningMsg) {
            for (QStringList* log : std::as_const(g_logs))
                log->append(message);
        }
        before = g_before;
    }
    if (before)
        before(type, context, message);
}

} // namespace

WarningLog::WarningLog()
{
    const QMutexLocker lock(&g_mutex);
    if (g_logs.isEmpty())
        g_before = qInstallMessageHandler(&keepWarning);
    g_logs.append(&m_warnings);
}

WarningLog::~WarningLog()
{
    const QMutexLocker lock(&g_mutex);
    g_logs.removeOne(&m_warnings);
    if (g_logs.isEmpty())
        qInstallMessageHandler(g_before);
}

QStringList WarningLog::warnings() const
{
    const QMutexLocker lock(&g_mutex);
    return m_warnings;
}

} // namespace clinictest
