// Prints the median cost of common data-module calls next to the same
// statement run directly through QSqlQuery (the floor), on a database with
// forced writes on, as a clinic's is. Goal of the typed single value: within
// 1.2 times the bare SELECT.
#include "BenchFill.h"
#include "BenchTiming.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <functional>

using bench::medianMicros;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    QTextStream out(stdout);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    clinictest::ModuleDatabase db;
    if (!db.isConnected()) {
        out << "cannot connect: " << db.connectError() << Qt::endl;
        return 1;
    }
    if (!bench::reconnectWithForcedWrites(db.path(), out))
        return 1;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    QSqlDatabase conn = dm->LianJie();

    auto report = [&](const char* what, double module, double floor) {
        out << qSetFieldWidth(28) << Qt::left << what << qSetFieldWidth(0) << " module " << module << " us, floor "
            << floor << " us, ratio " << (floor > 0 ? module / floor : 0) << "\n";
    };

    const auto [seqModule, seqFloor] = bench::alternatingMedians(
        runs, [&] { dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")); },
        [&] {
            QSqlQuery q(conn);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT NEXT VALUE FOR SEQ_KB02 FROM RDB$DATABASE"));
            q.exec();
            q.next();
            q.value(0);
        });
    report("sequence draw", seqModule, seqFloor);

    // A typed single value: the module's read next to the bare SELECT run as
    // a direct program runs a one-off read, prepared for the call (a
    // statement kept prepared keeps, in Qt's driver, the transaction and the
    // snapshot of its first run, so it would read old data); alongside, that
    // kept statement and the stored procedure the module used before.
    const QString scalar = QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > 10500");
    const auto [scalarModule, scalarFloor] = bench::alternatingMedians(
        runs, [&] { dm->ChaXunDanZhi(scalar, QStringLiteral("INTEGER")); },
        [&] {
            QSqlQuery q(conn);
            q.setForwardOnly(true);
            q.prepare(scalar);
            q.exec();
            q.next();
            q.value(0);
        });
    QSqlQuery kept(conn);
    kept.setForwardOnly(true);
    kept.prepare(scalar);
    const auto [scalarProcedure, scalarKept] = bench::alternatingMedians(
        runs,
        [&] {
            QSqlQuery q(conn);
            q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) "));
            q.bindValue(QStringLiteral(":SQLSTR"), scalar);
            q.bindValue(QStringLiteral(":OUTFIELDTYPE"), QStringLiteral("INTEGER"));
            q.exec();
            q.next();
        },
        [&] {
            kept.exec();
            kept.next();
            kept.value(0);
            kept.finish();
        });
    kept.clear();
    report("typed single value", scalarModule, scalarFloor);
    out << "  through PROCE02, as before: " << scalarProcedure << " us, " << scalarProcedure / scalarFloor
        << " times the floor; the SELECT kept prepared (old snapshot): " << scalarKept << " us\n";

    // The same with a bound value, as the call sites pass theirs.
    const QString bound = QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > :QUANXIANSN");
    const QVariantMap boundValues{{QStringLiteral(":QUANXIANSN"), 10500}};
    const auto [boundModule, boundFloor] = bench::alternatingMedians(
        runs, [&] { dm->ChaXunDanZhi(bound, boundValues, QStringLiteral("INTEGER")); },
        [&] {
            QSqlQuery q(conn);
            q.setForwardOnly(true);
            q.prepare(bound);
            q.bindValue(QStringLiteral(":QUANXIANSN"), 10500);
            q.exec();
            q.next();
            q.value(0);
        });
    report("typed single value, bound", boundModule, boundFloor);

    int key = 1000;
    const QString insert = QStringLiteral(
        "INSERT INTO G_GERENDINGZHI_BIJI (LIUSHUISN, R_GUID, R_LASTMODIFYTIME) VALUES (:K, FUN_GENUUID_D(), FUN_NOW())");
    const double insertModule = medianMicros(runs, [&] {
        const int k = ++key;
        dm->XieRu(true, [&] { dm->ZhiXingBangDing(insert, {{QStringLiteral(":K"), k}}, 1, QStringLiteral("SQL Error!")); });
    });
    const double insertFloor = medianMicros(runs, [&] {
        conn.transaction();
        QSqlQuery q(conn);
        q.prepare(insert);
        q.bindValue(QStringLiteral(":K"), ++key);
        q.exec();
        conn.commit();
    });
    report("one-row insert, committed", insertModule, insertFloor);
    out.flush();
    return 0;
}
