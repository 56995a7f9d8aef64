#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace clinictest {

bool copyWithoutFlush(const QString& from, const QString& to, QString* why)
{
    std::error_code error;
    if (std::filesystem::copy_file(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error))
        return true;
    if (why)
        *why = QString::fromStdString(error.message());
    return false;
}

QString TestDatabase::pristinePath()
{
    return QStringLiteral(CLINIC_PRISTINE_DB);
}

QString TestDatabase::scratchDir()
{
    QString dir = qEnvironmentVariable("CLINIC_TEST_TMP");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/clinic-tests");
    QDir().mkpath(dir);
    return dir;
}

TestDatabase::TestDatabase()
{
    const QString path = scratchDir() + QStringLiteral("/db-%1.fdb")
                                            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The tests' copy of the pristine database has forced writes off already:
    // a scratch copy needs no disk flush per commit. Nor is the copy itself
    // flushed to the disk: QFile::copy waits for that and the removal of the
    // flushed file waits again, about 25 ms of idle per copy.
    const QString source = QStringLiteral(CLINIC_SCRATCH_DB);
    QString why;
    if (!copyWithoutFlush(source, path, &why)) {
        qWarning("cannot copy the pristine database %s: %s", qPrintable(source), qPrintable(why));
        return;
    }
    // The copy must be writable even when the pristine file is not.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    m_path = path;
}

TestDatabase::~TestDatabase()
{
    for (const QString& name : std::as_const(m_connections)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

QSqlDatabase TestDatabase::connect(const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setDatabaseName(m_path);
    db.setUserName(QStringLiteral("SYSDBA"));
    if (!db.open())
        qWarning("cannot open %s: %s", qPrintable(m_path), qPrintable(db.lastError().text()));
    if (!m_connections.contains(connectionName))
        m_connections << connectionName;
    return db;
}

void TestDatabase::disconnect(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    m_connections.removeAll(connectionName);
}

} // namespace clinictest
