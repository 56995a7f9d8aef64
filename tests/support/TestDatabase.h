#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace clinictest {

// A fresh copy of the pristine clinic database for one test case or suite
// (with forced writes off, as nothing needs it on disk after a crash),
// deleted (with its connections) when the object goes.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

    // Opens a connection to the copy under connectionName; a second name plays
    // a second workstation on the same database.
    QSqlDatabase connect(const QString& connectionName);
    void disconnect(const QString& connectionName);

    static QString pristinePath();
    // Where tests put their files (a folder of the build tree under ctest).
    static QString scratchDir();

private:
    QString m_path;
    QStringList m_connections;
};

// Copies a file and leaves the copy to the page cache: QFile::copy flushes it
// to the disk and waits, and removing a flushed file waits again. False, with
// the reason in *why, when it cannot.
bool copyWithoutFlush(const QString& from, const QString& to, QString* why = nullptr);

} // namespace clinictest
