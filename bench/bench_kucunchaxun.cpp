// The stock queries on a generated stock (bench_kucunchaxun [runs]
// [--regenerate]): the current-stock query (item totals and batch detail)
// over 20 000 items and 200 000 batches, and the movement summary of a year
// over 1 000 000 movement lines (200 000 goods-in lines, 800 000 goods-out
// lines), each through its window's run button next to its floor: the
// statements a direct program runs for the same rows, prepared once and run
// directly, their rows read (for the summary, the figures worked out in
// memory). Both sides are checked to give the same rows and sums, and the
// summary's closing figures the current stock's. Goal: within 1.5 times.
#include "BenchDatabase.h"
#include "BenchFill.h"
#include "BenchTiming.h"
#include "support/TestDatabase.h"

#include "JinE.h"
#include "KuCunChaXunShuJu.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHash>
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

namespace {

using bench::out;

// 20 000 items; 20 000 goods-in documents of 10 batches each over the last
// 400 days (a tenth used up); 80 000 goods-out documents of 10 lines each
// over the last 365 days.
bool fill(const QString& path)
{
    return bench::fillWith(path, {
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20000) DO BEGIN "
                       "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, JX, JSM, DJ_JJ, DJ_SJ, KCSL, ISLOCKED, "
                       "YPSFJY, YPSFCFY, YBLB, SCDWDZ) VALUES (600000 + :I, DECODE(MOD(:I, 4), 0, '西药', 1, "
                       "'草药', 2, '成药', '卫材'), '品目' || :I, '1', '盒', '片', 'PM' || :I, 1, 2, 0, "
                       "MOD(:I, 50) = 49, FALSE, FALSE, '甲', '华北制药'); I = I + 1; END END"),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20000) DO BEGIN "
                       "INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                       "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (1000000 + :I, 1, DATEADD(-MOD(:I, 400) DAY TO "
                       "CURRENT_TIMESTAMP), 510100001, '普通进货入库', CURRENT_TIMESTAMP); I = I + 1; END END"),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 200000) DO BEGIN "
                       "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                       "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, YOUXIAORIQI) VALUES (2000000 + :I, 1000000 + "
                       "MOD(:I, 20000), 600000 + MOD(:I, 20000), '品目', '1', '盒', 50, IIF(MOD(:I, 10) = 0, 0, "
                       "10), 1 + MOD(:I, 7), 2 + MOD(:I, 5), 'P' || :I, DATEADD(MOD(:I, 900) DAY TO "
                       "CURRENT_DATE)); I = I + 1; END END"),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 80000) DO BEGIN "
                       "INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, "
                       "SHOUFEIDANJUHAO) VALUES (3000000 + :I, 1, DATEADD(-MOD(:I, 365) DAY TO CURRENT_TIMESTAMP), "
                       "'前台划价销售', -1); I = I + 1; END END"),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 800000) DO BEGIN "
                       "INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                       "RUKU_MINGXIJILUSN) VALUES (3000000 + MOD(:I, 80000), 4000000 + :I, 600000 + MOD(:I * 7, "
                       "20000), '品目', '1', '盒', 1 + MOD(:I, 3), 2, 1, 2000000 + MOD(:I * 7, 200000)); "
                       "I = I + 1; END END"),
        QStringLiteral("UPDATE G_3MMX A SET KCSL = (SELECT COALESCE(SUM(SHENGYUSHULIANG), 0) FROM "
                       "G_KC_R2 R WHERE R.MLSN = A.MLSN) WHERE MLSN >= 600000")});
}

QString workCopy(bool regenerate)
{
    return bench::generatedWorkCopy(QStringLiteral("bench-kucunchaxun"), regenerate, fill);
}

// A statement prepared once; each call runs it and reads every value.
class Bare
{
public:
    Bare(const QString& sql, QVariantMap values)
        : m_q(dm()->LianJie())
        , m_values(std::move(values))
    {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql))
            out() << "bare: " << m_q.lastError().text() << Qt::endl;
    }
    int operator()()
    {
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            m_q.bindValue(it.key(), it.value());
        int rows = 0;
        shuLiang = 0;
        if (m_q.exec()) {
            const int columns = m_q.record().count();
            const int quantity = m_q.record().indexOf(QStringLiteral("SHENGYUSHULIANG"));
            while (m_q.next()) {
                for (int c = 0; c < columns; ++c)
                    m_q.value(c);
                if (quantity >= 0)
                    shuLiang += m_q.value(quantity).toLongLong();
                ++rows;
            }
        }
        m_q.finish();
        return rows;
    }
    // The remaining quantities of the last run's rows, summed.
    qint64 shuLiang = 0;

    // The current stock's item totals: item -> (quantity, purchase value in
    // thousandths).
    QHash<int, std::pair<qint64, qint64>> items()
    {
        QHash<int, std::pair<qint64, qint64>> out;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            m_q.bindValue(it.key(), it.value());
        if (m_q.exec()) {
            while (m_q.next())
                out.insert(m_q.value(2).toInt(),
                           {m_q.value(6).toLongLong(), jine::suoFang(m_q.value(11).toDouble(), 3)});
        }
        m_q.finish();
        return out;
    }

private:
    QSqlQuery m_q;
    QVariantMap m_values;
};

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

// The floor of the summary: the statements a direct program runs for the
// same figures (unlocked items, what the batches hold now, the receipts and
// issues since the start read from their heads by date), prepared once, and
// the figures worked out in memory.
class ZongHeDiXian
{
public:
    ZongHeDiXian(const QDateTime& start, const QDateTime& end)
    {
        for (const auto& [sql, values] : kucunchaxun::ZongHeYuJu(start, end)) {
            m_q.push_back(std::make_unique<QSqlQuery>(dm()->LianJie()));
            m_q.back()->setForwardOnly(true);
            if (!m_q.back()->prepare(sql))
                out() << "floor: " << m_q.back()->lastError().text() << Qt::endl;
            m_values.push_back(values);
        }
    }
    QHash<int, ZongHeShu> operator()()
    {
        // item -> now (quantity, value); since -> (in the period, since the start).
        QHash<int, std::array<qint64, 2>> now;
        QHash<int, std::array<qint64, 4>> in;  // period quantity, value; since quantity, value
        QHash<int, std::array<qint64, 5>> chu; // period quantity, sale, cost; since quantity, cost
        QList<int> items;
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
                if (s == 0)
                    items << mlsn;
                else if (s == 1)
                    now.insert(mlsn, {q.value(1).toLongLong(), hao(2)});
                else if (s == 2)
                    in.insert(mlsn, {q.value(1).toLongLong(), hao(2), q.value(3).toLongLong(), hao(4)});
                else
                    chu.insert(mlsn, {q.value(1).toLongLong(), hao(2), hao(3), q.value(4).toLongLong(), hao(5)});
            }
            q.finish();
        }
        QHash<int, ZongHeShu> figures;
        for (int mlsn : std::as_const(items)) {
            const auto n = now.value(mlsn);
            const auto i = in.value(mlsn);
            const auto o = chu.value(mlsn);
            const qint64 openQ = n[0] + o[3] - i[2];
            const qint64 openV = n[1] + o[4] - i[3];
            if (i[0] == 0 && o[0] == 0 && openQ == 0)
                continue;
            figures.insert(mlsn, {openQ, openV, i[0], i[1], o[0], o[1], openQ + i[0] - o[0], openV + i[1] - o[2]});
        }
        return figures;
    }

private:
    std::vector<std::unique_ptr<QSqlQuery>> m_q;
    std::vector<QVariantMap> m_values;
};

void report(const QString& what, int rows, const std::pair<double, double>& times)
{
    out() << what << " | " << rows << " | " << QString::number(times.first / 1000.0, 'f', 1) << " | "
          << QString::number(times.second / 1000.0, 'f', 1) << " | "
          << QString::number(times.first / times.second, 'f', 2) << Qt::endl;
}

void measure(int runs, TDengLuHuiHua& login)
{
    out() << "query | rows | window ms | statements ms | ratio" << Qt::endl;
    {
        TKuCunChaXun window(&login);
        window.show();
        for (const auto& [tab, button] : {std::pair{"ZongLiangJieGuo", "pushButton_ZongLiangChaXun"},
                                          std::pair{"MingXiJieGuo", "pushButton_MingXiChaXun"}}) {
            QVariantMap values;
            const QString sql = QLatin1String(tab) == QLatin1String("ZongLiangJieGuo")
                                    ? kucunchaxun::PinMuZongLiangYuJu({}, &values)
                                    : kucunchaxun::PiCiMingXiYuJu({}, &values);
            Bare bare(sql, values);
            auto* run = window.findChild<QPushButton*>(QLatin1String(button));
            const auto times = bench::alternatingMedians(runs, [&] { run->click(); }, [&] { bare(); });
            auto* model = window.findChild<QTableView*>(QStringLiteral("tableView_") + QLatin1String(tab))->model();
            report(QStringLiteral("current stock, %1").arg(QLatin1String(tab)), model->rowCount(), times);
            // The same rows and quantities on both sides.
            const int rows = bare();
            qint64 listed = 0;
            const int quantity = qobject_cast<QSqlQueryModel*>(model)->record().indexOf(QStringLiteral("SHENGYUSHULIANG"));
            for (int r = 0; r < model->rowCount(); ++r)
                listed += model->index(r, quantity).data(Qt::EditRole).toLongLong();
            out() << "window and statements: " << model->rowCount() << " and " << rows << " rows, quantities "
                  << listed << " and " << bare.shuLiang << Qt::endl;
        }
    }
    {
        TYaoCaiRuKuChuKuZongHeChaXun window(&login);
        window.show();
        const QDate today = QDate::currentDate();
        window.findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(today.addYears(-1).addDays(1));
        window.findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(today);
        const QDateTime start(today.addYears(-1).addDays(1), QTime(0, 0));
        const QDateTime end(today, QTime(23, 59, 59, 999));
        ZongHeDiXian floor(start, end);
        auto* run = window.findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"));
        QHash<int, ZongHeShu> direct;
        const auto times = bench::alternatingMedians(runs, [&] { run->click(); }, [&] { direct = floor(); });
        auto* model = window.findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model();
        report(QStringLiteral("movement summary of a year"), model->rowCount(), times);
        const QHash<int, ZongHeShu> listed = windowFigures(model);
        out() << "summary and floor: " << listed.size() << " and " << direct.size() << " items, "
              << differing(listed, direct) << " differ" << Qt::endl;
        // The closing figures against the current stock's item totals.
        QVariantMap values;
        Bare totals(kucunchaxun::PinMuZongLiangYuJu({}, &values), values);
        const QHash<int, std::pair<qint64, qint64>> held = totals.items();
        int differ = 0;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            const auto h = held.value(it.key());
            differ += h.first != it.value()[6] || h.second != it.value()[7];
        }
        out() << "closing against current stock: " << listed.size() << " items, " << differ << " differ" << Qt::endl;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 5);
    const QString path = workCopy(args.contains(QStringLiteral("--regenerate")));
    return bench::onWorkCopy(path, out(), [&] {
        TDengLuHuiHua login;
        login.USERSN = 1;
        measure(runs, login);
    });
}
