#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The write transactions of the data module. They read committed data, so a
// guarded statement sees what other workstations committed after the write
// began, and they wait for rows that another workstation's open transaction
// holds at most the wait limit in all (their statements that can take rows
// are timed against it, DengDaiQiXian; Firebird's lock timeout, in whole
// seconds beyond it, ends the bulk ones left untimed), then fail like a
// conflict. Only such waiting
// is limited: a slow write that waits for nobody runs to its end.
//
// Qt's Firebird driver starts its transactions with Firebird's defaults and
// takes no parameters for them (a SET TRANSACTION sent through it is refused),
// so the transaction is started here through the Firebird client on the
// driver's attachment and handed to the driver in the place where it keeps its
// own. That place is found once per process and checked: it follows the
// attachment handle, is empty while no transaction is open, is filled by the
// driver's own begin and emptied by its rollback. Where the check fails, the
// driver's own transaction is used without a limit, and a warning says so.
class DengDaiXianShi
{
public:
    // The limit in milliseconds for every write of the process.
    static void sheZhi(int ms);
    static int xianShi();

    // Begins a write transaction on db. False, with the reason in *error, when
    // a transaction is open already or the begin failed.
    static bool kaiShi(const QSqlDatabase& db, QString* error);
    // Whether write transactions on db's driver carry the limit.
    static bool youXianShi(const QSqlDatabase& db);
    // The handle of the transaction open on db's driver; 0 when none is open
    // or the place of the handle is not known.
    static quint64 shiWu(const QSqlDatabase& db);

    // A read-only read-committed transaction on db's attachment: each
    // statement sees what is committed when it runs, and it holds back no old
    // record versions (Firebird counts it committed from its start), so it
    // may stay open. 0, with the reason in *error, when it cannot be started
    // or handed to the driver's queries (zaiDuQuZhongZhunBei).
    static quint64 kaiShiDuQu(const QSqlDatabase& db, QString* error);
    // A read-only snapshot transaction on db's attachment: every statement
    // sees the database as committed when it began. Held only as long as a
    // few reads must agree (it holds back old record versions); ended like
    // the one above.
    static quint64 kaiShiKuaiZhao(const QSqlDatabase& db, QString* error);
    // Ends it; a transaction of a connection already gone is let go.
    static void jieShuDuQu(quint64 transaction);
    // Prepares q on db inside the read transaction: the driver takes the
    // transaction it finds in its place at the prepare and keeps it for every
    // run of q, never ending it. False, with nothing done, while a write
    // transaction is open on db; else q's prepare outcome in *prepared.
    static bool zaiDuQuZhongZhunBei(const QSqlDatabase& db, quint64 transaction, QSqlQuery& q, const QString& sql,
                                    bool* prepared);
};
