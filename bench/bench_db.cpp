// Prints the median time to create the clinic database from its scripts and
// to hand a test its fresh copy (bench_db [creations] [--small]).
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "DatabaseCreator.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_db {

static double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int creations = bench::runsArgument(app.arguments(), 5);
    const int copies = bench::smallMode(app.arguments()) ? 2 : 20;

    QList<double> create;
    for (int i = 0; i < creations; ++i) {
        const QString path = bench::ownScratchPath(QStringLiteral("bench-db"));
        QElapsedTimer t;
        t.start();
        clinicdb::DatabaseCreator creator;
        if (!creator.create(path)) {
            out << creator.errorText() << Qt::endl;
            return 1;
        }
        create << t.nsecsElapsed() / 1e6;
        QFile::remove(path);
    }

    QList<double> copy;
    for (int i = 0; i < copies; ++i) {
        QElapsedTimer t;
        t.start();
        {
            clinictest::TestDatabase db;
            if (!db.isValid())
                return 1;
            db.connect(QStringLiteral("bench"));
        }
        copy << t.nsecsElapsed() / 1e6;
    }

    out << "create database from scripts: median " << median(create) << " ms over " << creations << " runs\n";
    out << "fresh test copy (copy, connect, remove): median " << median(copy) << " ms over " << copies
        << " runs\n";
    out << "pristine size: " << QFileInfo(clinictest::TestDatabase::pristinePath()).size() / 1024 << " KiB"
        << Qt::endl;
    return 0;
}

} // namespace bench_db

BENCH_MAIN(bench_db)
