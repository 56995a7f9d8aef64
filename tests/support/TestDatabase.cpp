#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QUuid>

#include <ibase.h>

namespace clinictest {

bool setForcedWrites(const QString& path, bool on)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(6)).append("SYSDBA");
    dpb.append(char(isc_dpb_force_write)).append(char(1)).append(char(on ? 1 : 0));
    const QByteArray file = QFile::encodeName(path);
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    if (isc_attach_database(status, short(file.size()), file.constData(), &db, short(dpb.size()), dpb.constData()))
        return false;
    return !isc_detach_database(status, &db);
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
    if (!QFile::copy(pristinePath(), path)) {
        qWarning("cannot copy the pristine database %s", qPrintable(pristinePath()));
        return;
    }
    // The copy must be writable even when the pristine file is not.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    // A scratch copy needs no disk flush per commit.
    if (!setForcedWrites(path, false)) {
        qWarning("cannot attach to the copy %s", qPrintable(path));
        QFile::remove(path);
        return;
    }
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
