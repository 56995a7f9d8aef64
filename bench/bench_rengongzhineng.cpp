// The chat assistant against a chat-completions server of its own on
// 127.0.0.1, run on a thread of its own as a service would be elsewhere:
// - one question sent from the chat window while the server trickles its
//   answer over 10 seconds: the main thread's longest pause between the ticks
//   of a 5 ms timer, from the send until the window shows the answer
//   (goal: never more than 50 ms);
// - 100 questions queued from the chat window, the visit-log writer and the
//   order window for several patients, some answered late so that answers
//   cross: every answer must land on its own question; prints the time to
//   drain the queue and until the window has shown every answer.
//
// bench_rengongzhineng [trickle seconds] [--small] (one second, 12 questions)
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/LiaoTianFuWuQi.h"

#include "MiYaoCunChu.h"
#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_rengongzhineng {

using aitest::LiaoTianFuWuQi;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The server on a thread of its own, made and destroyed there.
class ServerThread
{
public:
    ServerThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_context, [this] { m_server = new LiaoTianFuWuQi; },
                                  Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(&m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // Changes the server's answers on its own thread.
    void set(const std::function<void(LiaoTianFuWuQi&)>& change)
    {
        QMetaObject::invokeMethod(&m_context, [this, change] { change(*m_server); }, Qt::BlockingQueuedConnection);
    }
    LiaoTianFuWuQi& server() { return *m_server; }

private:
    QThread m_thread;
    QObject m_context;
    LiaoTianFuWuQi* m_server = nullptr;
};

// The main thread's own processor time, in nanoseconds.
qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The largest interval between the ticks of a 5 ms timer on the main thread,
// with the processor time the thread spent inside it: a long interval with
// little of it is the thread waiting for a processor, not working.
class GapMeter : public QObject
{
public:
    GapMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            const double gapMs = (now - m_last) / 1e6;
            if (gapMs > m_worst) {
                m_worst = gapMs;
                m_worstAt = now / 1e9;
                m_worstCpu = (cpu - m_lastCpu) / 1e6;
            }
            m_worstOwn = std::max(m_worstOwn, (cpu - m_lastCpu) / 1e6);
            if (gapMs > 20)
                ++m_over20;
            m_last = now;
            m_lastCpu = cpu;
            ++m_ticks;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuNs();
        m_worst = 0;
        m_worstOwn = 0;
        m_ticks = 0;
        m_over20 = 0;
        m_timer.start(5);
    }
    void stop() { m_timer.stop(); }
    QString text() const
    {
        return QStringLiteral("longest pause %1 ms (at %2 s, %3 ms of it the thread's own work), %4 pauses over 20 ms "
                              "in %5 ticks; the most own work between two ticks %6 ms")
            .arg(m_worst, 0, 'f', 1)
            .arg(m_worstAt, 0, 'f', 2)
            .arg(m_worstCpu, 0, 'f', 1)
            .arg(m_over20)
            .arg(m_ticks)
            .arg(m_worstOwn, 0, 'f', 1);
    }
    double worst() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    double m_worst = 0;
    double m_worstAt = 0;
    double m_worstCpu = 0;
    double m_worstOwn = 0;
    int m_ticks = 0;
    int m_over20 = 0;
};


// Runs the event loop until done() holds or limitMs pass; false on time-out.
bool runUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The same meter over an idle event loop: the pauses the machine itself makes.
QString idleBaseline(int seconds)
{
    GapMeter meter;
    meter.start();
    runUntil([] { return false; }, seconds * 1000);
    meter.stop();
    return meter.text();
}

QList<TRenGongZhiNengHuiHuaJiLu> queue()
{
    QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
    return Glo_RenGongZhiNengHuiHuaDuiLie;
}

bool allAnswered()
{
    QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
    return std::all_of(Glo_RenGongZhiNengHuiHuaDuiLie.cbegin(), Glo_RenGongZhiNengHuiHuaDuiLie.cend(),
                       [](const TRenGongZhiNengHuiHuaJiLu& r) { return r.YiHuiDa; });
}

void clearQueue()
{
    QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
    Glo_RenGongZhiNengHuiHuaDuiLie.clear();
}

template <class T>
T* part(const char* name)
{
    return Glo_RenGongZhiNengHuiHuaFrm_ShiLi ? Glo_RenGongZhiNengHuiHuaFrm_ShiLi->findChild<T*>(QLatin1String(name))
                                             : nullptr;
}

QString transcript()
{
    auto* view = part<QPlainTextEdit>("plainTextEdit_NeiRong");
    return view ? view->toPlainText() : QString();
}

// Types the question into the chat window and sends it; false when the
// window refused it (its status says why).
bool sendFromWindow(const QString& question)
{
    auto* input = part<QPlainTextEdit>("plainTextEdit_FaSong");
    auto* send = part<QPushButton>("pushButton_FaSong");
    if (!input || !send)
        return false;
    input->setPlainText(question);
    send->click();
    return input->toPlainText().isEmpty();
}

// With baseline, the same time is measured again with the assistant idle.
bool trickle(ServerThread& server, int seconds, bool baseline, bool small)
{
    server.set([seconds](LiaoTianFuWuQi& s) {
        s.mode = LiaoTianFuWuQi::DaFu::Ok;
        s.trickleMs = seconds * 1000;
        // An answer of some length, as a service gives.
        s.answer = QStringLiteral("建议:多饮水,注意休息。").repeated(200);
    });
    const int before = server.server().count();
    GapMeter meter;
    meter.start();
    QElapsedTimer t;
    t.start();
    if (!sendFromWindow(QStringLiteral("风寒感冒怎样调护?"))) {
        out() << "the chat window did not send: " << part<QLabel>("label_ZhuangTai")->text() << Qt::endl;
        return false;
    }
    const double sendMs = t.nsecsElapsed() / 1e6;
    const bool shown = runUntil([] { return transcript().contains(QStringLiteral("建议:多饮水")); },
                                (seconds + 30) * 1000);
    meter.stop();
    const double total = t.elapsed() / 1000.0;
    if (!shown || server.server().count() != before + 1) {
        out() << "the trickled answer was not shown within " << total << " s" << Qt::endl;
        return false;
    }
    out() << "trickle over " << seconds << " s: answer shown after " << total << " s; the send took " << sendMs
          << " ms; " << meter.text() << " (goal <= 50 ms)" << (meter.worst() <= 50 ? "" : bench::overGoal(small)) << Qt::endl;
    if (baseline)
        out() << "  the same time with the assistant idle: " << idleBaseline(int(total + 0.5)) << Qt::endl;
    return true;
}

bool manyQuestions(TDengLuHuiHua& login, ServerThread& server, int count)
{
    server.set([](LiaoTianFuWuQi& s) {
        s.mode = LiaoTianFuWuQi::DaFu::Ok;
        s.trickleMs = 0;
        s.answer.clear(); // "答:" and the question
        s.delayMs = 400;  // questions beginning with 慢 are answered late
    });
    clearQueue();
    if (auto* view = part<QPlainTextEdit>("plainTextEdit_NeiRong"))
        view->clear();
    const int before = server.server().count();
    GapMeter meter;
    meter.start();
    QElapsedTimer t;
    t.start();
    int refused = 0;
    int asked = 0;
    for (int i = 0; i < count; ++i) {
        TBingRenDangAn patient;
        patient.AAC001 = 100000 + i % 7;
        patient.XB = i % 2 ? QStringLiteral("女") : QStringLiteral("男");
        patient.CSRQ = QDateTime(QDate(1950 + i % 60, 1 + i % 12, 1 + i % 28), QTime(8, 0));
        // Asked again, as the operator would, while the queue is busy.
        for (int attempt = 0;; ++attempt) {
            bool ok = false;
            switch (i % 3) {
            case 0:
                ok = sendFromWindow(QStringLiteral("%1第%2问:头痛怎么办?").arg(i % 6 == 0 ? QStringLiteral("慢") : QString()).arg(i));
                break;
            case 1:
                ok = TRenGongZhiNengHuiHuaFrm::TiWen_MenZhenRiZhi(
                    &login, patient, i % 2 == 0, QStringLiteral("请给出诊断建议(第%1问)").arg(i),
                    QStringLiteral("咳嗽%1天").arg(i), QStringLiteral("既往体健"), QStringLiteral("T 37.%1").arg(i % 10),
                    QString(), QStringLiteral("风热"), QStringLiteral("上呼吸道感染"));
                break;
            default:
                ok = TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&login, patient,
                                                          QStringLiteral("请审核处方(第%1问)").arg(i),
                                                          QStringLiteral("感冒"),
                                                          QStringLiteral("板蓝根颗粒 %1袋").arg(1 + i % 5));
            }
            if (ok)
                break;
            ++refused;
            if (attempt > 1000) {
                out() << "question " << i << " was never taken" << Qt::endl;
                return false;
            }
            QCoreApplication::processEvents();
        }
        ++asked;
        // The next question comes with the next event.
        QCoreApplication::processEvents();
    }
    const double queuedMs = t.nsecsElapsed() / 1e6;
    const bool drained = runUntil(allAnswered, 120000);
    const double drainedMs = t.nsecsElapsed() / 1e6;
    const QList<TRenGongZhiNengHuiHuaJiLu> records = queue();
    const bool allShown = runUntil(
        [&records] {
            const QString text = transcript();
            return std::all_of(records.cbegin(), records.cend(), [&text](const TRenGongZhiNengHuiHuaJiLu& r) {
                return text.contains(QStringLiteral("答:") + r.WenTi);
            });
        },
        30000);
    const double shownMs = t.nsecsElapsed() / 1e6;
    meter.stop();
    if (!drained || !allShown) {
        out() << "the queue did not drain: answered " << drained << ", shown " << allShown << Qt::endl;
        return false;
    }
    int own = 0;
    QSet<QString> questions;
    for (const TRenGongZhiNengHuiHuaJiLu& r : records) {
        questions.insert(r.WenTi);
        if (r.HuiDa == QStringLiteral("答:") + r.WenTi + QLatin1Char('\n'))
            ++own;
        else
            out() << "answer on a wrong record:\n  " << r.WenTi << "\n  " << r.HuiDa << Qt::endl;
    }
    const int requests = server.server().count() - before;
    out() << count << " questions: " << records.size() << " records (" << questions.size() << " different), " << own
          << " answered on their own record, " << requests << " requests; " << refused
          << " times asked again while the queue was busy; queued in " << queuedMs << " ms, all answered after "
          << drainedMs << " ms, all shown after " << shownMs << " ms (the window looks every 2 s); " << meter.text() << Qt::endl;
    return asked == count && records.size() == count && questions.size() == count && own == count && requests == count;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    // No desktop keyring: the fallback file of this run's own folder.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    bench::BoxWatchdog watchdog;
    const bool small = bench::smallMode(app.arguments());
    const int seconds = small ? 1 : bench::runsArgument(app.arguments(), 10);

    QTemporaryDir dir;
    if (!dir.isValid() || !TIniCfgDataModule::ShiLi()->DaKai(dir.filePath(QStringLiteral("zel_dovrak.db3")))) {
        out() << "cannot open the settings" << Qt::endl;
        return 1;
    }
    miyao::SheZhiHouBeiWenJian(dir.filePath(QStringLiteral("config/ai-miyao.json")));
    ServerThread server;
    {
        // The clinic's settings, saved as the settings dialog saves them.
        TTongYong_FuZhuQi adapter;
        adapter.DuQuSheZhi();
        adapter.BaseURL = server.server().url();
        adapter.APIKey = QStringLiteral("sk-bench");
        adapter.Model = QStringLiteral("bench-model");
        adapter.BaoCunSheZhi();
        TIniCfgDataModule::ShiLi()->XieWenBen(rengongzhineng::Jian_MoRenFuWuShang, adapter.PeiZhi().JianMing);
    }
    TDengLuHuiHua login;
    login.USERSN = 1;
    // The chat window, opened as the first question opens it.
    TRenGongZhiNengHuiHuaFrm::TiWen(&login, QString(), QString());
    if (!Glo_RenGongZhiNengHuiHuaFrm_ShiLi) {
        out() << "the chat window did not open" << Qt::endl;
        return 1;
    }
    // Shown and painted before anything is measured, as an open window is.
    runUntil([] { return false; }, 1000);
    out() << "chat assistant, server on 127.0.0.1:" << server.server().serverPort() << "; " << bench::machineLoad() << Qt::endl;
    const bool ok = trickle(server, seconds, !small, small) && manyQuestions(login, server, small ? 12 : 100);
    out() << bench::machineLoad() << Qt::endl;
    QThreadPool::globalInstance()->waitForDone(60000);
    clearQueue();
    Glo_RenGongZhiNengHuiHuaFrm_ShiLi->SheZhiYouXiuGai(false);
    delete Glo_RenGongZhiNengHuiHuaFrm_ShiLi;
    miyao::SheZhiHouBeiWenJian(QString());
    TIniCfgDataModule::ShiLi()->GuanBi();
    return ok ? 0 : 1;
}

} // namespace bench_rengongzhineng

BENCH_MAIN(bench_rengongzhineng)
