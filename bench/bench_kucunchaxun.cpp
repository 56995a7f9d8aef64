// The stock queries on a generated stock (bench_kucunchaxun [runs]
// [--regenerate] [--small]): the current-stock query (item totals; batch detail as
// shown, and read to its last row) over 20 000 items and 200 000 batches,
// and the movement summary of a year over 1 000 000 movement lines (200 000
// goods-in lines, 800 000 goods-out lines), each through its window's run
// button next to its floor: the same statements through the Firebird client,
// prepared once in a read-only read-committed transaction, every row the
// window reads fetched (for the summary, the figures worked out in memory);
// beside them the same statements through Qt's driver. The sides alternate.
// Every side is checked to give the same rows and figures (the lines above
// the lists as the window words them), and the summary's closing figures the
// current stock's. Goal: within 1.2 times the floor.
#include "BenchDatabase.h"
#include "BenchFill.h"
#include "BenchFloor.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/TestDatabase.h"

#include "JinE.h"
#include "KuCunChaXunShuJu.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>

#include <array>
#include <memory>
#include <vector>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_kucunchaxun {

namespace {

using bench::out;

// 20 000 items; 20 000 goods-in documents of 10 batches each over the last
// 400 days (a tenth used up); 80 000 goods-out documents of 10 lines each
// over the last 365 days. The small mode's clinic has a fiftieth of each.
bool fill(const QString& path, int items)
{
    return bench::fillWith(path, {
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, JX, JSM, DJ_JJ, DJ_SJ, KCSL, ISLOCKED, "
                       "YPSFJY, YPSFCFY, YBLB, SCDWDZ) VALUES (600000 + :I, DECODE(MOD(:I, 4), 0, '西药', 1, "
                       "'草药', 2, '成药', '卫材'), '品目' || :I, '1', '盒', '片', 'PM' || :I, 1, 2, 0, "
                       "MOD(:I, 50) = 49, FALSE, FALSE, '甲', '华北制药'); I = I + 1; END END")
            .arg(items),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                       "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (1000000 + :I, 1, DATEADD(-MOD(:I, 400) DAY TO "
                       "CURRENT_TIMESTAMP), 510100001, '普通进货入库', CURRENT_TIMESTAMP); I = I + 1; END END")
            .arg(items),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                       "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, YOUXIAORIQI) VALUES (2000000 + :I, 1000000 + "
                       "MOD(:I, %2), 600000 + MOD(:I, %2), '品目', '1', '盒', 50, IIF(MOD(:I, 10) = 0, 0, "
                       "10), 1 + MOD(:I, 7), 2 + MOD(:I, 5), 'P' || :I, DATEADD(MOD(:I, 900) DAY TO "
                       "CURRENT_DATE)); I = I + 1; END END")
            .arg(items * 10)
            .arg(items),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, "
                       "SHOUFEIDANJUHAO) VALUES (3000000 + :I, 1, DATEADD(-MOD(:I, 365) DAY TO CURRENT_TIMESTAMP), "
                       "'前台划价销售', -1); I = I + 1; END END")
            .arg(items * 4),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                       "RUKU_MINGXIJILUSN) VALUES (3000000 + MOD(:I, %2), 4000000 + :I, 600000 + MOD(:I * 7, "
                       "%3), '品目', '1', '盒', 1 + MOD(:I, 3), 2, 1, 2000000 + MOD(:I * 7, %4)); "
                       "I = I + 1; END END")
            .arg(items * 40)
            .arg(items * 4)
            .arg(items)
            .arg(items * 10),
        QStringLiteral("UPDATE G_3MMX A SET KCSL = (SELECT COALESCE(SUM(SHENGYUSHULIANG), 0) FROM "
                       "G_KC_R2 R WHERE R.MLSN = A.MLSN) WHERE MLSN >= 600000")});
}

QString workCopy(const QStringList& args)
{
    const int items = bench::smallMode(args) ? 400 : 20000;
    return bench::generatedWorkCopy(QStringLiteral("bench-kucunchaxun"), args,
                                    [items](const QString& path) { return fill(path, items); });
}

// The same statements through Qt's driver, prepared once; each call runs
// them and reads every value of every row (the driver's share of a window).
class QtYuJu
{
public:
    QtYuJu(const QString& sql, QVariantMap values)
        : m_q(dm()->LianJie())
        , m_values(std::move(values))
    {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql))
            out() << "driver: " << m_q.lastError().text() << Qt::endl;
    }
    // Up to limit rows (all below 1).
    int operator()(int limit = -1)
    {
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            m_q.bindValue(it.key(), it.value());
        int rows = 0;
        if (m_q.exec()) {
            const int columns = m_q.record().count();
            while ((limit < 1 || rows < limit) && m_q.next()) {
                for (int c = 0; c < columns; ++c)
                    m_q.value(c);
                ++rows;
            }
        }
        m_q.finish();
        return rows;
    }

private:
    QSqlQuery m_q;
    QVariantMap m_values;
};

// A window's statement through the Firebird client, its named values bound.
std::unique_ptr<bench::FloorStatement> cYuJu(const QString& sql, const QVariantMap& named, QVariantList* values)
{
    auto q = std::make_unique<bench::FloorStatement>(dm()->LianJie(), bench::positional(sql, named, values));
    if (!q->ok())
        out() << "floor: " << q->error() << Qt::endl;
    return q;
}

// The line above a current-stock list as the window words it.
QString tongJi(bool piCi, qint64 rows, qint64 sale, qint64 cost)
{
    return (piCi ? QStringLiteral("库存共 %1 个批次，合计售价余额 %2元 进价余额%3元")
                 : QStringLiteral("库存共 %1 个品目，合计售价余额 %2元 进价余额%3元"))
        .arg(rows)
        .arg(jine::wenBen(sale), jine::wenBen(cost));
}

// An item's figures in the movement summary: opening, receipts, issues and
// closing, each a quantity and an amount in thousandths of a yuan.
using ZongHeShu = std::array<qint64, 8>;

// The figures the summary window lists, from its model.
QHash<int, ZongHeShu> windowFigures(QAbstractItemModel* model)
{
    QHash<int, ZongHeShu> out;
    static const char* const columns[] = {"QICHU_SL",    "QICHU_JJ_JINE", "QIJIAN_R_SL", "QIJIAN_R_JINE",
                                          "QIJIAN_C_SL", "QIJIAN_C_JINE", "QIMO_SL",     "QIMO_JJ_JINE"};
    auto* query = qobject_cast<QSqlQueryModel*>(model);
    if (!query)
        return out;
    while (query->canFetchMore())
        query->fetchMore();
    for (int r = 0; r < query->rowCount(); ++r) {
        const QSqlRecord row = query->record(r);
        ZongHeShu f{};
        for (int i = 0; i < 8; ++i)
            f[i] = i % 2 == 0 ? row.value(QLatin1String(columns[i])).toLongLong()
                              : jine::suoFang(row.value(QLatin1String(columns[i])).toDouble(), 3);
        out.insert(row.value(QStringLiteral("MLSN")).toInt(), f);
    }
    return out;
}

// Items whose figures differ, or that only one side lists.
int differing(const QHash<int, ZongHeShu>& a, const QHash<int, ZongHeShu>& b)
{
    int n = 0;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        n += !b.contains(it.key()) || b.value(it.key()) != it.value();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        n += !a.contains(it.key());
    return n;
}

// Each item's sums of the summary's statements, as the summary works its
// figures out from them.
struct ZongHeHang
{
    std::array<qint64, 2> now{};  // quantity, value
    std::array<qint64, 4> in{};   // period quantity, value; since quantity, value
    std::array<qint64, 5> chu{};  // period quantity, sale, cost; since quantity, cost
};

QHash<int, ZongHeShu> zongHeShu(const QList<int>& items, const QHash<int, ZongHeHang>& sums)
{
    QHash<int, ZongHeShu> figures;
    for (int mlsn : items) {
        const ZongHeHang h = sums.value(mlsn);
        const qint64 openQ = h.now[0] + h.chu[3] - h.in[2];
        const qint64 openV = h.now[1] + h.chu[4] - h.in[3];
        if (h.in[0] == 0 && h.chu[0] == 0 && openQ == 0)
            continue;
        figures.insert(mlsn, {openQ, openV, h.in[0], h.in[1], h.chu[0], h.chu[1], openQ + h.in[0] - h.chu[0],
                              openV + h.in[1] - h.chu[2]});
    }
    return figures;
}

// The floor of the summary: its four statements (unlocked items, what the
// batches hold now, the receipts and issues since the start read from their
// heads by date) through the Firebird client, prepared once, and the figures
// worked out in memory.
class ZongHeDiXian
{
public:
    ZongHeDiXian(const QDateTime& start, const QDateTime& end)
    {
        for (const auto& [sql, named] : kucunchaxun::ZongHeYuJu(start, end)) {
            m_values.emplace_back();
            m_q.push_back(cYuJu(sql, named, &m_values.back()));
        }
    }
    QHash<int, ZongHeShu> operator()()
    {
        QList<int> items;
        QHash<int, ZongHeHang> sums;
        for (size_t s = 0; s < m_q.size(); ++s) {
            m_q[s]->run(m_values[s], [&](const bench::FloorRow& r) {
                if (r.isNull(0))
                    return;
                const int mlsn = int(r.units(0));
                if (s == 0) {
                    items << mlsn;
                    return;
                }
                ZongHeHang& h = sums[mlsn];
                if (s == 1)
                    h.now = {r.units(1), r.units(2, 3)};
                else if (s == 2)
                    h.in = {r.units(1), r.units(2, 3), r.units(3), r.units(4, 3)};
                else
                    h.chu = {r.units(1), r.units(2, 3), r.units(3, 3), r.units(4), r.units(5, 3)};
            });
        }
        return zongHeShu(items, sums);
    }

private:
    std::vector<std::unique_ptr<bench::FloorStatement>> m_q;
    std::vector<QVariantList> m_values;
};

// The same through Qt's driver, prepared once.
class ZongHeQt
{
public:
    ZongHeQt(const QDateTime& start, const QDateTime& end)
    {
        for (const auto& [sql, values] : kucunchaxun::ZongHeYuJu(start, end)) {
            m_q.push_back(std::make_unique<QSqlQuery>(dm()->LianJie()));
            m_q.back()->setForwardOnly(true);
            if (!m_q.back()->prepare(sql))
                out() << "driver: " << m_q.back()->lastError().text() << Qt::endl;
            m_values.push_back(values);
        }
    }
    QHash<int, ZongHeShu> operator()()
    {
        QList<int> items;
        QHash<int, ZongHeHang> sums;
        for (size_t s = 0; s < m_q.size(); ++s) {
            QSqlQuery& q = *m_q[s];
            for (auto it = m_values[s].cbegin(); it != m_values[s].cend(); ++it)
                q.bindValue(it.key(), it.value());
            if (!q.exec())
                continue;
            while (q.next()) {
                if (q.value(0).isNull())
                    continue;
                const int mlsn = q.value(0).toInt();
                auto hao = [&q](int c) { return jine::suoFang(q.value(c).toDouble(), 3); };
                if (s == 0) {
                    items << mlsn;
                    continue;
                }
                ZongHeHang& h = sums[mlsn];
                if (s == 1)
                    h.now = {q.value(1).toLongLong(), hao(2)};
                else if (s == 2)
                    h.in = {q.value(1).toLongLong(), hao(2), q.value(3).toLongLong(), hao(4)};
                else
                    h.chu = {q.value(1).toLongLong(), hao(2), hao(3), q.value(4).toLongLong(), hao(5)};
            }
            q.finish();
        }
        return zongHeShu(items, sums);
    }

private:
    std::vector<std::unique_ptr<QSqlQuery>> m_q;
    std::vector<QVariantMap> m_values;
};

void report(const QString& what, qint64 rows, const std::array<double, 3>& times)
{
    out() << what << " | " << rows << " | " << QString::number(times[0] / 1000.0, 'f', 1) << " | "
          << QString::number(times[1] / 1000.0, 'f', 1) << " | " << QString::number(times[0] / times[1], 'f', 2)
          << " | " << QString::number(times[2] / 1000.0, 'f', 1) << " | " << bench::machineLoad() << Qt::endl;
}

bool measure(int runs, TDengLuHuiHua& login)
{
    out() << "query | rows | window ms | C floor ms | ratio | through Qt's driver ms | load" << Qt::endl;
    bool same = true;
    auto check = [&](bool ok, const QString& what) {
        if (!ok)
            out() << "DIFFERENT: " << what << Qt::endl;
        same = same && ok;
    };
    TKuCunChaXun window(&login);
    window.show();
    {
        // The item tab: every item's row read, the line summed from the rows.
        QVariantMap named;
        QVariantList values;
        const QString sql = kucunchaxun::PinMuZongLiangYuJu({}, &named);
        auto floor = cYuJu(sql, named, &values);
        QtYuJu driver(sql, named);
        qint64 rows = 0, sale = 0, cost = 0;
        auto run = window.findChild<QPushButton*>(QStringLiteral("pushButton_ZongLiangChaXun"));
        const auto times = bench::inTurnMedians<3>(runs, {[&] { run->click(); },
                                         [&] {
                                             sale = cost = 0;
                                             rows = floor->run(values, [&](const bench::FloorRow& r) {
                                                 sale += r.units(9, 2);
                                                 cost += r.units(11, 2);
                                             });
                                         },
                                         [&] { driver(); }});
        report(QStringLiteral("current stock, item totals"), rows, times);
        const QString shown = window.findChild<QLabel*>(QStringLiteral("label_ZongLiang_TongJi"))->text();
        check(shown == tongJi(false, rows, sale, cost), shown + QStringLiteral(" / ") + tongJi(false, rows, sale, cost));
    }
    {
        // The batch tab: the count and sums, and the list's first page.
        QVariantMap named, sumNamed;
        QVariantList values, sumValues;
        const QString sql = kucunchaxun::PiCiMingXiYuJu({}, &named);
        const QString sums = kucunchaxun::PiCiMingXiHeJiYuJu({}, &sumNamed);
        auto floor = cYuJu(sql, named, &values);
        auto floorSums = cYuJu(sums, sumNamed, &sumValues);
        QtYuJu driver(sql, named), driverSums(sums, sumNamed);
        auto* run = window.findChild<QPushButton*>(QStringLiteral("pushButton_MingXiChaXun"));
        auto* view = window.findChild<QTableView*>(QStringLiteral("tableView_MingXiJieGuo"));
        run->click(); // the view has its model from the first run on
        QAbstractItemModel* model = view->model();
        qint64 count = 0, sale = 0, cost = 0, quantity = 0;
        QList<qint64> batches;
        auto floorSide = [&](int limit) {
            count = sale = cost = quantity = 0;
            batches.clear();
            floorSums->run(
                sumValues,
                [&](const bench::FloorRow& r) {
                    count = r.units(0);
                    sale = r.units(1);
                    cost = r.units(2);
                },
                1);
            floor->run(
                values,
                [&](const bench::FloorRow& r) {
                    quantity += r.units(9);
                    batches << r.units(18);
                },
                limit < 1 ? -1 : limit);
        };
        auto listed = [&] {
            QList<qint64> shown;
            for (int r = 0; r < model->rowCount(); ++r)
                shown << model->index(r, 18).data().toLongLong();
            return shown;
        };
        const auto page = bench::inTurnMedians<3>(runs, {[&] { run->click(); }, [&] { floorSide(kucunchaxun::MeiYeHangShu); },
                                        [&] {
                                            driverSums();
                                            driver(kucunchaxun::MeiYeHangShu);
                                        }});
        report(QStringLiteral("current stock, batch detail as shown (count, sums, first page)"), count, page);
        const QString shown = window.findChild<QLabel*>(QStringLiteral("label_MingXi_TongJi"))->text();
        check(shown == tongJi(true, count, sale, cost), shown + QStringLiteral(" / ") + tongJi(true, count, sale, cost));
        check(listed() == batches, QStringLiteral("the first page"));
        const auto whole = bench::inTurnMedians<3>(runs, {[&] {
                                             run->click();
                                             while (model->canFetchMore(QModelIndex()))
                                                 model->fetchMore(QModelIndex());
                                         },
                                         [&] { floorSide(-1); },
                                         [&] {
                                             driverSums();
                                             driver();
                                         }});
        report(QStringLiteral("current stock, batch detail to its last row (scrolled, exported)"), model->rowCount(),
               whole);
        qint64 listedQuantity = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            listedQuantity += model->index(r, 9).data(Qt::EditRole).toLongLong();
        check(model->rowCount() == count && listed() == batches && listedQuantity == quantity,
              QStringLiteral("every batch: %1 and %2 rows, quantities %3 and %4")
                  .arg(model->rowCount())
                  .arg(count)
                  .arg(listedQuantity)
                  .arg(quantity));
    }
    {
        TYaoCaiRuKuChuKuZongHeChaXun summary(&login);
        summary.show();
        const QDate today = QDate::currentDate();
        summary.findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(today.addYears(-1).addDays(1));
        summary.findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(today);
        const QDateTime start(today.addYears(-1).addDays(1), QTime(0, 0));
        const QDateTime end(today, QTime(23, 59, 59, 999));
        ZongHeDiXian floor(start, end);
        ZongHeQt driver(start, end);
        auto* run = summary.findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"));
        QHash<int, ZongHeShu> direct, throughQt;
        const auto times = bench::inTurnMedians<3>(runs, {[&] { run->click(); }, [&] { direct = floor(); }, [&] { throughQt = driver(); }});
        auto* model = summary.findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model();
        const QHash<int, ZongHeShu> listed = windowFigures(model); // every row, scrolled to
        report(QStringLiteral("movement summary of a year (the list's first page shown)"), listed.size(), times);
        check(differing(listed, direct) == 0 && differing(throughQt, direct) == 0,
              QStringLiteral("summary %1 items, floor %2, %3 differ")
                  .arg(listed.size())
                  .arg(direct.size())
                  .arg(differing(listed, direct)));
        // The closing figures against the current stock's item totals.
        QVariantMap named;
        QVariantList values;
        auto totals = cYuJu(kucunchaxun::PinMuZongLiangYuJu({}, &named), named, &values);
        QHash<int, std::pair<qint64, qint64>> held;
        totals->run(values, [&](const bench::FloorRow& r) {
            held.insert(int(r.units(2)), {r.units(6), r.units(11, 3)});
        });
        int differ = 0;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            const auto h = held.value(it.key());
            differ += h.first != it.value()[6] || h.second != it.value()[7];
        }
        check(differ == 0, QStringLiteral("closing against current stock: %1 of %2 items differ").arg(differ).arg(listed.size()));
    }
    out() << (same ? "every side gave the same rows and figures" : "the sides differ") << Qt::endl;
    return same;
}

} // namespace

int main(int argc, char* argv[])
{
    Glo_GuDingShiQu(); // as the program starts
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BoxWatchdog watchdog;
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 5);
    const QString path = workCopy(args);
    bool same = true;
    const int result = bench::onWorkCopy(path, out(), [&] {
        TDengLuHuiHua login;
        login.USERSN = 1;
        same = measure(runs, login);
    });
    return result != 0 ? result : same ? 0 : 1;
}

} // namespace bench_kucunchaxun

BENCH_MAIN(bench_kucunchaxun)
