// Prints the median time of the order panel's one-click charge of a 10-line
// prescription (early check, order head and lines, prepaid deduction, claim,
// automatic batch choice, slip, points) through the panel's code, next to
// the floor: the same statements run directly. On the generated clinic of
// bench_shoufei, with 10 000 and with 1 000 000 charge lines. Goals: within
// 1.2 times the floor, and at 1 000 000 lines no more than 1.2 times the
// time at 10 000.
//
// bench_yijianshoufei [runs] [--regenerate] [--small]. Shares bench_shoufei's
// generated databases; every run works on a fresh copy of them. The small
// mode charges once on a clinic of 2 000 charge lines.
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "ShouFeiShengCheng.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TYiZhuDaYinJiShouFei.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_yijianshoufei {

using namespace benchshoufei;

namespace {

double yjsfBenchMedian(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0.0 : v.at(v.size() / 2);
}

// The panel's one click without its questions: prepaid, paid in full, with
// the stock issued. ms: the click's time, without showing the panel.
// The click's phases: the early check, the order's pricing read, the transaction.
struct YjsfBenchPhases {
    double check = 0;
    double pricing = 0;
    double transaction = 0;
};

bool yjsfBenchPanel(TYiZhuDaYinJiShouFei& panel, TDengLuHuiHua& login, const Order& o, double& ms,
                    YjsfBenchPhases& phases)
{
    TBingRenDangAn patient;
    patient.AAC001 = o.patient;
    patient.AAC003 = QStringLiteral("病人");
    patient.XB = QStringLiteral("男");
    panel.SheZhiYiZhu(&login, patient, o.order);
    QElapsedTimer t;
    t.start();
    QString error;
    bool ok = false;
    bool open = false;
    try {
        open = panel.KeYiShouFei();
    } catch (const TShuJuCuoWu& failure) {
        error = failure.WenBen();
    }
    phases.check = t.nsecsElapsed() / 1e6;
    if (!open) {
        error += QStringLiteral(" order %1 cannot be charged").arg(o.order);
    } else {
        try {
            const TYiZhuDaYinJiShouFei::TJiJia jiJia = TYiZhuDaYinJiShouFei::DuQuJiJia(o.order);
            phases.pricing = t.nsecsElapsed() / 1e6 - phases.check;
            ok = panel.ShouFei(jiJia, RivaZedIre::FuKuanA2_YuFuFeiDiKou, jiJia.ZhiXingFen, true, &error) > 0;
            phases.transaction = t.nsecsElapsed() / 1e6 - phases.check - phases.pricing;
        } catch (const TShuJuCuoWu& failure) {
            error = failure.WenBen();
        }
    }
    ms = t.nsecsElapsed() / 1e6;
    if (!ok)
        out() << "panel charge failed: " << error << Qt::endl;
    return ok;
}

// The panel's reads before its transaction, run directly, then the charge's
// statements.
bool yjsfBenchDirect(const TDengLuHuiHua& login, const Order& o, double& readsMs)
{
    QElapsedTimer t;
    t.start();
    {
        PreparedStatements s;
        const QVariantList order{o.order};
        const QList<int> columns{1, 4, 13};
        int statement = 0;
        for (const QString& sql :
             {QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A1 A WHERE (NOT A.SHOUFEIBIAOZHI) AND (NOT "
                             "SHIFOUDAIBAN) AND A.YIZHUJILUSN = ?"),
              QStringLiteral("SELECT A.LINCHUANGZHENDUAN, A.ICDBIANMA, A.YIZHUZHESN, B.DEPTSN FROM G_YIZHU_A1 A LEFT "
                             "JOIN G_AE01_A1 B ON A.YIZHUZHESN = B.USERSN WHERE A.YIZHUJILUSN = ?"),
              // The panel's pricing read: with the exact amounts and whether
              // an item's lines differ in price, which its totals need.
              QStringLiteral("SELECT A.MLSN + 0, MAX(A.MC), MAX(A.GG), MAX(A.DW), SUM(A.YONGLIANG * A.PINDU * "
                             "A.TIANSHU), SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1) / NULLIF(SUM(A.YONGLIANG "
                             "* A.PINDU * A.TIANSHU), 0), SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) / "
                             "NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0), MAX(B.LB_3MDLB), MAX(CASE WHEN "
                             "A.YPSFJY THEN 1 ELSE 0 END), MAX(A.YBLB), SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * "
                             "A.DANJIA_K1), SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2), CASE WHEN "
                             "MIN(A.DANJIA_K1) < MAX(A.DANJIA_K1) OR MIN(A.DANJIA_K2) < MAX(A.DANJIA_K2) THEN 1 ELSE 0 "
                             "END FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN WHERE (NOT A.SHIFOUZIBEI) AND "
                             "A.YIZHUJILUSN = ? GROUP BY A.MLSN + 0 ORDER BY MIN(A.FENLEI), MIN(A.ZUNEIPAIXUHAO)")}) {
            try {
                // Every value read, as the panel reads them.
                const int n = columns.at(statement++);
                s.rows(sql, order, [n](QSqlQuery& q) {
                    for (int i = 0; i < n; ++i)
                        q.value(i);
                });
            } catch (const QString& error) {
                out() << "direct reads failed: " << error << Qt::endl;
                return false;
            }
        }
    }
    // The reads' own transaction ends before the charge begins its own.
    TFireBirdDataModule::ShiLi()->LianJie().commit();
    readsMs = t.nsecsElapsed() / 1e6;
    return chargeDirectly(login, o);
}

struct YjsfBenchFigures {
    double panel = 0;
    double floor = 0;
    YjsfBenchPhases phases; // medians of the panel's phases
    double floorReads = 0;  // median of the floor's reads before its transaction
};

bool yjsfBenchMeasure(const QString& path, int runs, int warmUp, TDengLuHuiHua& login, YjsfBenchFigures& f)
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
    const QList<Order> viaPanel = makeOrders(0, runs + warmUp);
    const QList<Order> direct = makeOrders(runs + warmUp, runs + warmUp);
    bool ok = viaPanel.size() == runs + warmUp && direct.size() == runs + warmUp;
    QList<double> p, d, check, pricing, transaction, reads;
    {
        TYiZhuDaYinJiShouFei panel;
        // Alternating, so both see the same load and the same growth.
        for (int i = 0; ok && i < runs + warmUp; ++i) {
            double panelMs = 0, readsMs = 0;
            YjsfBenchPhases phases;
            ok = yjsfBenchPanel(panel, login, viaPanel.at(i), panelMs, phases);
            QElapsedTimer t;
            t.start();
            ok = ok && yjsfBenchDirect(login, direct.at(i), readsMs);
            const double floor = t.nsecsElapsed() / 1e6;
            if (i >= warmUp) {
                p << panelMs;
                d << floor;
                check << phases.check;
                pricing << phases.pricing;
                transaction << phases.transaction;
                reads << readsMs;
            }
        }
    }
    dm->GuanBiShuJuKu();
    QFile::remove(path);
    f.panel = yjsfBenchMedian(p);
    f.floor = yjsfBenchMedian(d);
    f.phases = {yjsfBenchMedian(check), yjsfBenchMedian(pricing), yjsfBenchMedian(transaction)};
    f.floorReads = yjsfBenchMedian(reads);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BoxWatchdog watchdog;
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 101);
    const bool regenerate = args.contains(QStringLiteral("--regenerate"));
    const bool smallRun = bench::smallMode(args);
    TDengLuHuiHua login;
    login.USERSN = 1;

    QList<QPair<int, YjsfBenchFigures>> results;
    for (const int chargeLines : smallRun ? QList<int>{2000} : QList<int>{10000, 1000000}) {
        YjsfBenchFigures f;
        if (!yjsfBenchMeasure(clinicWorkCopy(chargeLines, regenerate, smallRun, QStringLiteral("bench-yijianshoufei-work")),
                              runs, smallRun ? 0 : 5, login, f))
            return 1;
        out() << qSetFieldWidth(10) << chargeLines << qSetFieldWidth(0) << " charge lines: panel " << f.panel
              << " ms, floor " << f.floor << " ms, ratio " << (f.floor > 0 ? f.panel / f.floor : 0)
              << " (goal <= 1.2)" << Qt::endl;
        out() << "    panel: check " << f.phases.check << " ms, pricing " << f.phases.pricing << " ms, transaction "
              << f.phases.transaction << " ms; floor: reads " << f.floorReads << " ms, transaction "
              << f.floor - f.floorReads << " ms" << Qt::endl;
        results.append({chargeLines, f});
    }
    const double small = results.first().second.panel, large = results.last().second.panel;
    if (results.size() > 1)
        out() << "large / small: " << (small > 0 ? large / small : 0) << " (goal <= 1.2)" << Qt::endl;
    return 0;
}

} // namespace bench_yijianshoufei

BENCH_MAIN(bench_yijianshoufei)
