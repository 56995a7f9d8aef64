// Prints the median time from process start to the login dialog on screen
// (offscreen), next to a minimal Qt program that opens the same database and
// shows one dialog (the floor).
//
// The program's own start-up steps run in a copy of this binary placed in a
// folder with the clinic database beside it, as the program runs; each child
// writes one line when its dialog is shown and then ends its event loop.
#include "support/TestDatabase.h"

#include "Glo_FanYi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "QiDong.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSharedMemory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

const char* const ShownLine = "shown";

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

// The program's start-up up to its event loop, as app/main.cpp runs it.
int runProgram(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    ShowWatcher watcher([](QObject* o) { return qobject_cast<TYongHuDengLu*>(o) != nullptr; });
    app.installEventFilter(&watcher);

    Glo_SheZhiChaJianLuJing();
    Glo_DaKaiBenDiSheZhi();
    QList<QTranslator*> translators =
        Glo_ZhuangZaiFanYi(TIniCfgDataModule::ShiLi()->DuZhengShu(39).toInt() == 1);
    RivaZedIre::ChuShiHua();
    QSharedMemory guard(QStringLiteral("bench_qidong_%1").arg(QCoreApplication::applicationPid()));
    guard.create(1, QSharedMemory::ReadWrite);
    Glo_XinHaoWeiTuo::ShiLi();
    Glo_DangQianHuiHua = new TDengLuHuiHua;
    Glo_MoRenZiTi = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 14));

    QString error;
    int code = 1;
    if (Glo_MoRenLianJieShuJuKu(error)) {
        Glo_ZhuChuangKou = new TZhuChuangKou;
        Glo_ZhuChuangKou->showMaximized();
        code = app.exec();
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    delete Glo_ZhuChuangKou;
    Glo_ZhuChuangKou = nullptr;
    delete Glo_DangQianHuiHua;
    Glo_DangQianHuiHua = nullptr;
    delete TFireBirdDataModule::ShiLi();
    qDeleteAll(translators);
    return code;
}

// The floor: Qt, the same database opened the same way, one dialog.
int runFloor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ShowWatcher watcher([](QObject* o) { return o->objectName() == QLatin1String("floorDialog"); });
    app.installEventFilter(&watcher);
    int code = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("floor"));
        const QDir folder(QCoreApplication::applicationDirPath());
        db.setDatabaseName(folder.absoluteFilePath(QStringLiteral("ZEL_QOVN_DATA.FDB")));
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

// Milliseconds from starting the child to its line; negative on failure.
double timeChild(const QString& program, const QString& mode)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    child.start(program, {mode});
    double ms = -1;
    QByteArray out;
    while (child.waitForReadyRead(60000)) {
        out += child.readAllStandardOutput();
        if (out.contains(ShownLine)) {
            ms = t.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (!child.waitForFinished(60000))
        child.kill();
    if (ms < 0)
        std::fprintf(stderr, "%s: %s\n", qPrintable(mode), child.readAllStandardError().constData());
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
    if (mode == "--program")
        return runProgram(argc, argv);
    if (mode == "--floor")
        return runFloor(argc, argv);

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = mode.isEmpty() ? 9 : mode.toInt();

    QTemporaryDir dir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/bench-qidong-XXXXXX"));
    const QString program = dir.filePath(QStringLiteral("bench_qidong"));
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program)
        || !QFile::copy(clinictest::TestDatabase::pristinePath(), dir.filePath(QStringLiteral("ZEL_QOVN_DATA.FDB")))
        || !QFile::link(QStringLiteral(CLINIC_QT_PLUGIN_DIR), dir.filePath(QStringLiteral("plugins4qt")))) {
        out << "cannot prepare " << dir.path() << Qt::endl;
        return 1;
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(dir.filePath(QStringLiteral("ZEL_QOVN_DATA.FDB")), QFile::ReadOwner | QFile::WriteOwner);

    // One unmeasured run each: the settings file is made, the files are in the cache.
    if (timeChild(program, QStringLiteral("--program")) < 0 || timeChild(program, QStringLiteral("--floor")) < 0)
        return 1;
    QList<double> programTimes, floorTimes;
    for (int i = 0; i < runs; ++i) {
        programTimes << timeChild(program, QStringLiteral("--program"));
        floorTimes << timeChild(program, QStringLiteral("--floor"));
    }
    if (programTimes.contains(-1) || floorTimes.contains(-1))
        return 1;

    const Figures p = figures(programTimes);
    const Figures f = figures(floorTimes);
    out << "process start to dialog shown, offscreen, " << runs << " runs (median, min-max)\n";
    out << "  login dialog of the program   " << p.median << " ms  (" << p.min << "-" << p.max << ")\n";
    out << "  floor: Qt + database + dialog " << f.median << " ms  (" << f.min << "-" << f.max << ")\n";
    out << "  program above floor           " << p.median - f.median << " ms, ratio " << p.median / f.median
        << Qt::endl;
    return 0;
}
