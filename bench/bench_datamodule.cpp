// Prints the median cost of common data-module calls next to the same
// statement run directly through QSqlQuery (the floor).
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

    const QString scalar = QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN > 10500");
    const double scalarModule = medianMicros(runs, [&] { dm->ChaXunDanZhi(scalar, QStringLiteral("INTEGER")); });
    const double scalarFloor = medianMicros(runs, [&] {
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) "));
        q.bindValue(QStringLiteral(":SQLSTR"), scalar);
        q.bindValue(QStringLiteral(":OUTFIELDTYPE"), QStringLiteral("INTEGER"));
        q.exec();
        q.next();
    });
    report("typed scalar query", scalarModule, scalarFloor);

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
