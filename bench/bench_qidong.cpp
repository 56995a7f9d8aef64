// Prints the median time from process start to the login dialog on screen
// (offscreen) of the program itself (build/bin), next to a minimal Qt program
// that opens the same database and shows one dialog (the floor). Goal: within
// 1.2 times the floor. bench_qidong [runs] [--small]
//
// The program runs from a copy placed in a folder with the clinic database
// (forced writes on) beside it, as a clinic runs it; CLINIC_STARTUP_PROBE=1
// makes it write one line when its login dialog is shown and end. The floor
// runs in this binary (--floor DATABASE) and writes its line the same way.
#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "support/TestDatabase.h"

#include "TFireBirdDataModule.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// The line both write when their dialog is shown.
const char* const ShownLine = "login dialog shown";

// Reports the first Show of a widget of the watched kind and ends the loop.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(bool (*isTarget)(QObject*))
        : m_isTarget(isTarget)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Show && m_isTarget(watched)) {
            m_done = true;
            std::fputs(ShownLine, stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool (*m_isTarget)(QObject*);
    bool m_done = false;
};

// The floor: Qt, the same database opened the same way, one dialog.
int runFloor(int argc, char* argv[])
{
    if (argc < 3)
        return 1;
    QApplication app(argc, argv);
    ShowWatcher watcher([](QObject* o) { return o->objectName() == QLatin1String("floorDialog"); });
    app.installEventFilter(&watcher);
    int code = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("floor"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[2]));
        db.setUserName(QStringLiteral("sysdba"));
        db.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("SELECT V1, V2 FROM G_AC01"));
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("floorDialog"));
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(new QLabel(QStringLiteral("系统登录"), &dialog));
            dialog.show();
            code = app.exec();
            db.close();
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    return code;
}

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
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--floor")
        return runFloor(argc, argv);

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
    const QStringList floorArguments{QStringLiteral("--floor"), database};

    // One unmeasured run each: the settings file is made, the files are in the cache.
    if (timeChild(program, programArguments, true) < 0
        || timeChild(app.applicationFilePath(), floorArguments, false) < 0)
        return 1;
    QList<double> programTimes, floorTimes;
    // Alternating, so both see the same load.
    for (int i = 0; i < runs; ++i) {
        programTimes << timeChild(program, programArguments, true);
        floorTimes << timeChild(app.applicationFilePath(), floorArguments, false);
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
