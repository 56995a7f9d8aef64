// Prints the median time from process start to the login dialog on screen
// (offscreen) of the program itself (build/bin), next to a minimal Qt program
// that opens the same database and shows one dialog (the floor). Goal: within
// 1.2 times the floor. bench_qidong [runs] [--small]
//
// The program runs from a copy placed in a folder with the clinic database
// (forced writes on) beside it, as a clinic runs it; CLINIC_STARTUP_PROBE=1
// makes it write one line when its login dialog is shown and end. The floor
// is a program of its own (bench_qidong_floor.cpp) and writes its line the
// same way.
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_qidong {

namespace {

// The line both write when their dialog is shown.
const char* const ShownLine = "login dialog shown";

// How long a child may take to show its dialog, and then to end: in the
// small mode short enough that a child stuck (behind a box of its own, say)
// is killed here before the test's time limit ends this process alone.
int childWaitMs = 60000;

// Milliseconds from starting the child to its line; negative on failure.
double timeChild(const QString& program, const QStringList& arguments, bool probe)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (probe)
        env.insert(QStringLiteral("CLINIC_STARTUP_PROBE"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    child.start(program, arguments);
    double ms = -1;
    QByteArray out;
    while (child.waitForReadyRead(childWaitMs)) {
        out += child.readAllStandardOutput();
        if (out.contains(ShownLine)) {
            ms = t.nsecsElapsed() / 1e6;
            break;
        }
    }
    // Both end by themselves once their dialog is shown: one that does not
    // is a failed run, not a figure.
    if (!child.waitForFinished(childWaitMs)) {
        child.kill();
        child.waitForFinished();
        if (ms >= 0)
            std::fprintf(stderr, "%s: still running %d s after its dialog was shown\n", qPrintable(program),
                         childWaitMs / 1000);
        ms = -1;
    }
    if (ms < 0)
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), child.readAllStandardError().constData());
    return ms;
}

struct Figures
{
    double median = 0, min = 0, max = 0;
};

Figures figures(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.first(), times.last()};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = bench::runsArgument(app.arguments(), 21);
    if (bench::smallMode(app.arguments()))
        childWaitMs = 20000;

    // Each run in a folder of its own: the program's settings file and its
    // single-instance guard stay apart from other runs and from build/bin.
    QTemporaryDir dir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/bench-qidong-XXXXXX"));
    const QString program = dir.filePath(QStringLiteral("clinic"));
    const QString database = dir.filePath(QStringLiteral("ZEL_QOVN_DATA.FDB"));
    if (!QFile::copy(QStringLiteral(CLINIC_PROGRAM), program)
        || !QFile::copy(clinictest::TestDatabase::pristinePath(), database)
        || !QFile::link(QStringLiteral(CLINIC_QT_PLUGIN_DIR), dir.filePath(QStringLiteral("plugins4qt")))) {
        out << "cannot prepare " << dir.path() << Qt::endl;
        return 1;
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    if (!bench::setForcedWrites(database, true)) {
        out << "cannot attach " << database << Qt::endl;
        return 1;
    }
    const QStringList programArguments{QStringLiteral("--instance-key=bench-qidong-%1").arg(app.applicationPid())};
    const QStringList floorArguments{database};

    // One unmeasured run each: the settings file is made, the files are in the cache.
    if (timeChild(program, programArguments, true) < 0
        || timeChild(QStringLiteral(CLINIC_BENCH_QIDONG_FLOOR), floorArguments, false) < 0)
        return 1;
    QList<double> programTimes, floorTimes;
    // Alternating, so both see the same load.
    for (int i = 0; i < runs; ++i) {
        programTimes << timeChild(program, programArguments, true);
        floorTimes << timeChild(QStringLiteral(CLINIC_BENCH_QIDONG_FLOOR), floorArguments, false);
    }
    if (programTimes.contains(-1) || floorTimes.contains(-1))
        return 1;

    const Figures p = figures(programTimes);
    const Figures f = figures(floorTimes);
    out << "process start to dialog shown, offscreen, " << runs << " runs (median, min-max)\n";
    out << "  login dialog of the program   " << p.median << " ms  (" << p.min << "-" << p.max << ")\n";
    out << "  floor: Qt + database + dialog " << f.median << " ms  (" << f.min << "-" << f.max << ")\n";
    out << "  program above floor           " << p.median - f.median << " ms, ratio " << p.median / f.median
        << " (goal <= 1.2)" << Qt::endl;
    return 0;
}

} // namespace bench_qidong

BENCH_MAIN(bench_qidong)
