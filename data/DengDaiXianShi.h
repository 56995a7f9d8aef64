#pragma once

#include <QSqlDatabase>
#include <QString>

// The write transactions of the data module. They read committed data, so a
// guarded statement sees what other workstations committed after the write
// began, and they wait for rows that another workstation's open transaction
// holds at most the wait limit (Firebird's lock timeout, in whole seconds),
// then fail like a conflict. Only such waiting is limited: a slow write that
// waits for nobody runs to its end.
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
};
