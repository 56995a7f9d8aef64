#pragma once

// The warnings the program writes while a WarningLog lives, kept in order
// and passed on to the handler before it. Logs may nest and may be written
// from any thread.

#include <QStringList>

namespace clinictest {

class WarningLog
{
public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    QStringList warnings() const;

private:
    QStringList m_warnings;
};

} // namespace clinictest
