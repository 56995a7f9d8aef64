#pragma once

// Generated stock databases of the benchmarks: the pristine database filled
// by a few statements, made once and worked on as a copy.

#include "BenchDatabase.h"

#include "TFireBirdDataModule.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

namespace bench {

// Runs the statements in one transaction on a connection of its own to the
// file; false, with the engine's text written to log, on the first failure.
inline bool fillWith(const QString& path, const QStringList& statements, QTextStream& log)
{
    const QString name = QStringLiteral("bench-fill");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("sysdba"));
        db.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        ok = db.open() && db.transaction();
        for (const QString& sql : statements) {
            if (!ok)
                break;
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok)
                log << q.lastError().text() << Qt::endl;
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A work copy of the generated database `file` (in the scratch folder), made
// first from the pristine database and the statements when missing or asked
// anew; empty when it cannot be made. Says how long generating took.
inline QString filledWorkCopy(const QString& file, bool regenerate, const QStringList& statements,
                              const QString& what, QTextStream& log)
{
    const QString generated = clinictest::TestDatabase::scratchDir() + QLatin1Char('/') + file + QStringLiteral(".fdb");
    double seconds = 0;
    const bool made = generatedOnce(generated, regenerate, [&](const QString& path) {
        if (!QFile::copy(clinictest::TestDatabase::pristinePath(), path))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return clinictest::setForcedWrites(path, false) && fillWith(path, statements, log);
    }, seconds);
    if (!made)
        return {};
    if (seconds > 0)
        log << "generated " << what << " in " << seconds << " s" << Qt::endl;
    return workCopy(generated, file + QStringLiteral("-work"));
}

// Connects the data module to the work copy at path (empty: it could not be
// made), runs `work`, disconnects and removes the copy; the program's exit code.
inline int onWorkCopy(const QString& path, QTextStream& log, const std::function<void()>& work)
{
    if (path.isEmpty()) {
        log << "cannot prepare the database" << Qt::endl;
        return 1;
    }
    QString error;
    const bool connected = dm()->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                                TFireBirdDataModule::MoRenLianJieXuanXiang, &error);
    if (connected) {
        work();
        dm()->GuanBiShuJuKu();
    } else {
        log << "cannot connect: " << error << Qt::endl;
    }
    QFile::remove(path);
    return connected ? 0 : 1;
}

} // namespace bench
