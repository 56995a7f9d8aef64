#pragma once

// The generated databases of the benchmarks: made once into the scratch
// folder and reused, each run working on a copy of its own.

#include "support/TestDatabase.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QUuid>

#include <functional>

#include <ibase.h>

namespace bench {

// Switches forced writes (a disk flush at every commit) of a database file
// that nobody has open; false when the file cannot be attached.
inline bool setForcedWrites(const QString& path, bool on)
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

// A file name in the scratch folder that no other run uses.
inline QString ownScratchPath(const QString& kind)
{
    return clinictest::TestDatabase::scratchDir()
           + QStringLiteral("/%1-%2.fdb").arg(kind, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// The generated database at path, made by make when missing (or asked anew)
// under a name of this run's own and renamed when complete, so a run beside
// it never copies half a database or writes into this one. False when it
// cannot be made; seconds: how long making it took (0 when it was there).
inline bool generatedOnce(const QString& path, bool regenerate, const std::function<bool(const QString&)>& make,
                          double& seconds)
{
    seconds = 0;
    if (regenerate)
        QFile::remove(path);
    if (QFile::exists(path))
        return true;
    QElapsedTimer t;
    t.start();
    const QString own = ownScratchPath(QStringLiteral("making"));
    if (!make(own)) {
        QFile::remove(own);
        return false;
    }
    // Another run that finished first keeps its file.
    if (!QFile::rename(own, path))
        QFile::remove(own);
    seconds = t.elapsed() / 1000.0;
    return QFile::exists(path);
}

// A fresh copy of a generated database under a name of this run's own, with
// forced writes on as a clinic's database has them; empty when it cannot be made.
inline QString workCopy(const QString& generated, const QString& kind)
{
    const QString path = ownScratchPath(kind);
    if (!QFile::copy(generated, path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (!setForcedWrites(path, true)) {
        QFile::remove(path);
        return {};
    }
    return path;
}

// A database of this run's own made from the pristine clinic and fill, with
// forced writes on; empty when it cannot be made.
inline QString madeWorkCopy(const QString& kind, const std::function<bool(const QString&)>& fill)
{
    const QString path = ownScratchPath(kind);
    if (QFile::copy(clinictest::TestDatabase::pristinePath(), path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (bench::setForcedWrites(path, false) && fill(path) && bench::setForcedWrites(path, true))
            return path;
    }
    QFile::remove(path);
    return {};
}

} // namespace bench
