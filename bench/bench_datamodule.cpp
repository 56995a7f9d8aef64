// Prints the median cost of common data-module calls next to the same
// statement run directly through QSqlQuery (the floor), on a database with
// forced writes on, as a clinic's is. Goal of the typed single value: within
// 1.2 times the bare SELECT.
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
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    // Forced writes are switched on with nobody attached.
    dm->GuanBiShuJuKu();
    QString error;
    if (!clinictest::setForcedWrites(db.path(), true)
        || !dm->LianJieShuJuKu(false, db.path(), QString(), 0, QStringLiteral("sysdba"), QString(),
                               TFireBirdDataModule::MoRenLianJieXuanXiang, &error)) {
        out << "cannot connect with forced writes on: " << error << Qt::endl;
        return 1;
    }
    QSqlDatabase conn = dm->LianJie();

    auto report = [&](const char* what, double module, double floor) {
        out << qSetFieldWidth(28) << Qt::left << what << qSetFieldWidth(0) << " module " << module << " us, floor "
            << floor << " us, ratio " << (floor > 0 ? module / floor : 0) << "\n";
    };

    const double seqModule = medianMicros(runs, [&] { dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")); });
    const double seqFloor = medianMicros(runs, [&] {
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE01(:SEQNAME) "));
        q.bindValue(QStringLiteral(":SEQNAME"), QStringLiteral("SEQ_KB02"));
        q.exec();
        q.next();
    });
    report("sequence draw", seqModule, seqFloor);

    // A typed single value: the module's read next to the bare SELECT, once
    // prepared once and run again, once prepared at every call as a direct
    // program does with a text it builds anew; and next to the stored
    // procedure that the module ran the SELECT through before.
    const QString scalar = QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > 10500");
    const double scalarModule = medianMicros(runs, [&] { dm->ChaXunDanZhi(scalar, QStringLiteral("INTEGER")); });
    QSqlQuery once(conn);
    once.setForwardOnly(true);
    once.prepare(scalar);
    const double scalarFloor = medianMicros(runs, [&] {
        once.exec();
        once.next();
        once.value(0);
        once.finish();
    });
    const double scalarEachTime = medianMicros(runs, [&] {
        QSqlQuery q(conn);
        q.setForwardOnly(true);
        q.prepare(scalar);
        q.exec();
        q.next();
        q.value(0);
    });
    const double scalarProcedure = medianMicros(runs, [&] {
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) "));
        q.bindValue(QStringLiteral(":SQLSTR"), scalar);
        q.bindValue(QStringLiteral(":OUTFIELDTYPE"), QStringLiteral("INTEGER"));
        q.exec();
        q.next();
    });
    once.clear();
    report("typed single value", scalarModule, scalarFloor);
    out << qSetFieldWidth(28) << Qt::left << "  the bare SELECT prepared at every call" << qSetFieldWidth(0) << " "
        << scalarEachTime << " us, ratio " << scalarModule / scalarEachTime << "\n";
    out << qSetFieldWidth(28) << Qt::left << "  through PROCE02, as before" << qSetFieldWidth(0) << " "
        << scalarProcedure << " us, ratio " << scalarProcedure / scalarFloor << " to the floor\n";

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
