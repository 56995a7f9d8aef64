// Prints the median time of charging a 10-line prescription (prepaid
// deduction, order claim, automatic batch choice, slip, points) through the
// data module, next to the floor: the same statements run directly in one
// transaction. Measured on a generated clinic of 100 000 patients, 2 000
// items and 50 000 batches, with 10 000 and with 1 000 000 charge lines (and
// as many order lines of the orders they charged).
//
// bench_shoufei [runs] [--regenerate] [--small]. The generated databases are
// kept in the scratch folder and reused; every run works on a fresh copy of
// them. The small mode charges once on a clinic of 2 000 charge lines.
#include "BenchMain.h"
#include "BenchTiming.h"
#include "ShouFeiShengCheng.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_shoufei {

using namespace benchshoufei;

namespace {

bool chargeThroughModule(const TDengLuHuiHua& login, const Order& o)
{
    clinictest::Charge c;
    c.patient = o.patient;
    c.order = o.order;
    c.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    for (const int item : o.items)
        c.lines.append({item, category(item), 2, 12.5, 12.5});
    QString error;
    if (clinictest::charge(login, c, &error) > 0)
        return true;
    out() << "charge failed: " << error << Qt::endl;
    return false;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0.0 : v.at(v.size() / 2);
}

struct Figures {
    double module = 0;
    double floor = 0;
};

bool measure(const QString& path, int runs, int warmUp, const TDengLuHuiHua& login, Figures& f)
{
    if (path.isEmpty())
        return false;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    QString error;
    if (!dm->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                            TFireBirdDataModule::MoRenLianJieXuanXiang, &error)) {
        out() << "cannot connect: " << error << Qt::endl;
        return false;
    }
    const QList<Order> viaModule = makeOrders(0, runs + warmUp);
    const QList<Order> direct = makeOrders(runs + warmUp, runs + warmUp);
    bool ok = viaModule.size() == runs + warmUp && direct.size() == runs + warmUp;
    QList<double> m, d;
    // Alternating, so both see the same load and the same growth.
    for (int i = 0; ok && i < runs + warmUp; ++i) {
        QElapsedTimer t;
        t.start();
        ok = chargeThroughModule(login, viaModule.at(i));
        const double module = t.nsecsElapsed() / 1e6;
        t.restart();
        ok = ok && chargeDirectly(login, direct.at(i));
        const double floor = t.nsecsElapsed() / 1e6;
        if (i >= warmUp) {
            m << module;
            d << floor;
        }
    }
    dm->GuanBiShuJuKu();
    QFile::remove(path);
    f = {median(m), median(d)};
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 101);
    const bool regenerate = args.contains(QStringLiteral("--regenerate"));
    const bool smallRun = bench::smallMode(args);
    TDengLuHuiHua login;
    login.USERSN = 1;

    QList<QPair<int, Figures>> results;
    for (const int chargeLines : smallRun ? QList<int>{2000} : QList<int>{10000, 1000000}) {
        Figures f;
        if (!measure(clinicWorkCopy(chargeLines, regenerate, smallRun, QStringLiteral("bench-charge-work")), runs,
                     smallRun ? 0 : 5, login, f))
            return 1;
        out() << qSetFieldWidth(10) << chargeLines << qSetFieldWidth(0) << " charge lines: module " << f.module
            << " ms, floor " << f.floor << " ms, ratio " << (f.floor > 0 ? f.module / f.floor : 0) << " (goal <= 1.5)"
            << Qt::endl;
        results.append({chargeLines, f});
    }
    const double small = results.first().second.module, large = results.last().second.module;
    if (results.size() > 1)
        out() << "large / small: " << (small > 0 ? large / small : 0) << " (goal <= 1.2)" << Qt::endl;
    return 0;
}

} // namespace bench_shoufei

BENCH_MAIN(bench_shoufei)
