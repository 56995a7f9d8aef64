#pragma once

// Filling a generated benchmark database with statements, and the output of
// the benchmarks that do.

#include "BenchDatabase.h"
#include "BenchTiming.h"

#include "TFireBirdDataModule.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace bench {

inline QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Runs the statements on the database file in one transaction, on a
// connection of their own; a failure is printed and stops the rest.
inline bool fillWith(const QString& path, const QStringList& statements)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, QStringLiteral("bench-fill"));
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
                out() << q.lastError().text() << Qt::endl;
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    return ok;
}

// A work copy of the generated database <name>.fdb in the scratch folder,
// made from the pristine clinic and fill when missing (or asked anew with
// --regenerate); empty when it cannot be made. In the small mode (--small)
// the small clinic fill makes is made afresh for this run alone, so a
// changed fill is never met by an older file.
inline QString generatedWorkCopy(const QString& name, const QStringList& args,
                                 const std::function<bool(const QString&)>& fill)
{
    if (smallMode(args))
        return madeWorkCopy(name + QStringLiteral("-small"), fill);
    const QString generated = clinictest::TestDatabase::scratchDir() + QLatin1Char('/') + name + QStringLiteral(".fdb");
    double seconds = 0;
    const bool made = generatedOnce(generated, args.contains(QStringLiteral("--regenerate")), [&](const QString& path) {
        if (!QFile::copy(clinictest::TestDatabase::pristinePath(), path))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return bench::setForcedWrites(path, false) && fill(path);
    }, seconds);
    if (!made)
        return {};
    if (seconds > 0)
        out() << "generated " << name << " in " << seconds << " s" << Qt::endl;
    return workCopy(generated, name + QStringLiteral("-work"));
}

// Connects the data module to the work copy at path, runs work on it, then
// closes and removes the copy; 1 (said in log) when it cannot.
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

// Attaches the data module to path again with forced writes on, as a
// clinic's database has them (switched with nobody attached); false, the
// reason written to log, when it cannot.
inline bool reconnectWithForcedWrites(const QString& path, QTextStream& log)
{
    dm()->GuanBiShuJuKu();
    QString error;
    if (bench::setForcedWrites(path, true)
        && dm()->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                TFireBirdDataModule::MoRenLianJieXuanXiang, &error))
        return true;
    log << "cannot connect with forced writes on: " << error << Qt::endl;
    return false;
}

} // namespace bench
