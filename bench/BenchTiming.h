#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace bench {

// A benchmark's widgets run offscreen unless a platform is asked for.
inline void offscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The machine's load averages as `uptime` prints them, to stand beside a figure.
inline QString machineLoad()
{
    QProcess uptime;
    uptime.start(QStringLiteral("uptime"), {});
    uptime.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(uptime.readAllStandardOutput()).trimmed();
    const int at = text.indexOf(QStringLiteral("load average"));
    return at >= 0 ? text.mid(at) : text;
}

// The small mode (--small): a small generated clinic and one round through
// the same windows and statements, every check of a full run made; the test
// command runs every benchmark so. Its figures measure nothing.
inline bool smallMode(const QStringList& args)
{
    return args.contains(QStringLiteral("--small"));
}

// The words after a figure over its goal: a full run missed it; a small run's
// figures judge nothing (one round on a small clinic, timing not checked).
inline const char* overGoal(bool small)
{
    return small ? "  (over the goal; timing is not judged in the small mode)" : "  MISSED";
}

// The number of runs given as the first argument, or fallback; one in the
// small mode.
inline int runsArgument(const QStringList& args, int fallback)
{
    if (smallMode(args))
        return 1;
    return args.size() > 1 && args.at(1).toInt() > 0 ? args.at(1).toInt() : fallback;
}

// The median of runs calls, in microseconds.
inline double medianMicros(int runs, const std::function<void()>& call)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        call();
        times << t.nsecsElapsed() / 1000.0;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The medians of calls run one after the other, runs times over, so all see
// the same load of a busy machine; in microseconds.
template <std::size_t N>
std::array<double, N> inTurnMedians(int runs, const std::array<std::function<void()>, N>& calls)
{
    std::array<QList<double>, N> times;
    for (int i = 0; i < runs; ++i)
        for (std::size_t s = 0; s < N; ++s) {
            QElapsedTimer t;
            t.start();
            calls[s]();
            times[s] << t.nsecsElapsed() / 1000.0;
        }
    std::array<double, N> medians{};
    for (std::size_t s = 0; s < N; ++s) {
        std::sort(times[s].begin(), times[s].end());
        medians[s] = times[s].at(times[s].size() / 2);
    }
    return medians;
}

// The same for two calls.
inline std::pair<double, double> alternatingMedians(int runs, const std::function<void()>& a,
                                                    const std::function<void()>& b)
{
    const auto medians = inTurnMedians<2>(runs, {a, b});
    return {medians[0], medians[1]};
}

} // namespace bench
