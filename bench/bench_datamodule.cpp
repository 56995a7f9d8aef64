// Prints the median cost of common data-module calls next to the same
// statements run directly (the floor), on a database with forced writes on,
// as a clinic's is. Goal of the typed single value: within 1.2 times the same
// SELECT prepared once in a read-only read-committed transaction.
// bench_datamodule [runs] [--small]
#include "BenchFill.h"
#include "BenchFloor.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <functional>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_datamodule {

using bench::medianMicros;

namespace {

// The honest floor of a typed single read (BenchFloor.h): the SELECT
// prepared once on the same attachment in a read-only read-committed
// transaction (which sees every commit and holds nothing back), each run
// executing it, fetching the first row's first column and closing the
// cursor, through the Firebird client directly. Its value is a whole number;
// one optional whole-number parameter.
class ZhiDuDiXian
{
public:
    ZhiDuDiXian(const QSqlDatabase& db, const char* sql, bool withParameter)
        : m_floor(db, QString::fromLatin1(sql)), m_withParameter(withParameter)
    {
    }
    bool ok() const { return m_floor.ok(); }
    qint64 operator()(int parameter = 0)
    {
        qint64 value = -1;
        m_floor.run(m_withParameter ? QVariantList{parameter} : QVariantList(),
                    [&](const bench::FloorRow& r) { value = r.integer(0); }, 1);
        return value;
    }

private:
    bench::FloorStatement m_floor;
    bool m_withParameter;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    QTextStream out(stdout);
    const int runs = bench::runsArgument(app.arguments(), 2000);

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

    // A typed single value outside a write: the module's read next to the
    // same SELECT prepared once in a read-only read-committed transaction and
    // run directly (which still sees what the module commits); alongside, the
    // one-off read a direct program runs through Qt's driver (a read-write
    // snapshot transaction started and committed per read), which the module
    // did before, and the stored procedure it used before that.
    const char* const scalarText = "SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > 10500";
    const QString scalar = QString::fromLatin1(scalarText);
    bool same = true;
    ZhiDuDiXian scalarDirect(conn, scalarText, false);
    if (!scalarDirect.ok()) {
        out << "the floor cannot be prepared" << Qt::endl;
        return 1;
    }
    qint64 moduleValue = 0, floorValue = 0;
    const auto [scalarModule, scalarFloor] = bench::alternatingMedians(
        runs, [&] { moduleValue = dm->ChaXunDanZhi(scalar, QStringLiteral("INTEGER")).toLongLong(); },
        [&] { floorValue = scalarDirect(); });
    same = same && moduleValue == floorValue;
    const auto [scalarProcedure, scalarOneOff] = bench::alternatingMedians(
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
            QSqlQuery q(conn);
            q.setForwardOnly(true);
            q.prepare(scalar);
            q.exec();
            q.next();
            q.value(0);
        });
    report("typed single value", scalarModule, scalarFloor);
    out << "  a one-off read through Qt's driver (as the module did): " << scalarOneOff << " us, "
        << scalarOneOff / scalarFloor << " times the floor; through PROCE02: " << scalarProcedure << " us\n";

    // The same with a bound value, as the call sites pass theirs.
    const QString bound = QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > :QUANXIANSN");
    ZhiDuDiXian boundDirect(conn, "SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > ?", true);
    int threshold = 10500;
    const auto [boundModule, boundFloor] = bench::alternatingMedians(
        runs,
        [&] {
            moduleValue = dm->ChaXunDanZhi(bound, {{QStringLiteral(":QUANXIANSN"), threshold}}, QStringLiteral("INTEGER"))
                              .toLongLong();
        },
        [&] { floorValue = boundDirect(threshold); });
    same = same && moduleValue == floorValue;
    report("typed single value, bound", boundModule, boundFloor);
    if (!same) {
        out << "the module and the floor read different values" << Qt::endl;
        return 1;
    }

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

} // namespace bench_datamodule

BENCH_MAIN(bench_datamodule)
