// The stock queries on a generated stock (bench_kucunchaxun [runs]
// [--regenerate]): the current-stock query (item totals and batch detail)
// over 20 000 items and 200 000 batches, and the movement summary of a year
// over 1 000 000 movement lines (200 000 goods-in lines, 800 000 goods-out
// lines), each through its window's run button next to its statements
// prepared once and run directly, their rows read. Goal: within 1.5 times.
// Each query then checks that the window lists what its statements give: the
// same rows for the current stock, the same items and quantities for the
// summary.
#include "BenchDatabase.h"
#include "BenchFill.h"
#include "BenchTiming.h"
#include "support/TestDatabase.h"

#include "KuCunChaXunShuJu.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"

#include <QApplication>
#include <QDateEdit>
#include <QAbstractItemModel>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>
#include <QTextStream>

#include <memory>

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
    // Runs it, every value read; the rows are kept when asked.
    int operator()(QList<QVariantList>* kept = nullptr)
    {
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            m_q.bindValue(it.key(), it.value());
        int rows = 0;
        if (kept)
            kept->clear();
        if (m_q.exec()) {
            const int columns = m_q.record().count();
            while (m_q.next()) {
                QVariantList row;
                for (int c = 0; c < columns; ++c)
                    row << m_q.value(c);
                if (kept)
                    kept->append(row);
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

void report(const QString& what, int rows, const std::pair<double, double>& times)
{
    out() << what << " | " << rows << " | " << QString::number(times.first / 1000.0, 'f', 1) << " | "
          << QString::number(times.second / 1000.0, 'f', 1) << " | "
          << QString::number(times.first / times.second, 'f', 2) << Qt::endl;
}

// Every row of a list or of a statement's result, each as the text of its
// values, sorted: two equal lists hold the same rows.
QStringList rowTexts(const QAbstractItemModel* model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c)
            row << model->index(r, c).data().toString();
        out << row.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
}

QStringList rowTexts(const QList<QVariantList>& rows)
{
    QStringList out;
    for (const QVariantList& values : rows) {
        QStringList row;
        for (const QVariant& v : values)
            row << v.toString();
        out << row.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
}

// The movement summary's quantities as its statements give them: the items
// listed (those with a movement, or stock at the start), and the sums of
// the opening, received and issued quantities over them.
QList<qint64> summaryFigures(const QList<QList<QVariantList>>& statements)
{
    auto byItem = [&](int i) {
        QHash<int, qint64> out;
        for (const QVariantList& row : statements.value(i))
            out.insert(row.value(0).toInt(), row.value(1).toLongLong());
        return out;
    };
    const QHash<int, qint64> inBefore = byItem(1), inPeriod = byItem(2), outBefore = byItem(3), outPeriod = byItem(4);
    qint64 items = 0, opening = 0, received = 0, issued = 0;
    for (const QVariantList& row : statements.value(0)) {
        const int item = row.value(0).toInt();
        const qint64 rq = inBefore.value(item), rj = inPeriod.value(item), cq = outBefore.value(item),
                     cj = outPeriod.value(item);
        if (rj == 0 && cj == 0 && rq == cq)
            continue;
        ++items;
        opening += rq - cq;
        received += rj;
        issued += cj;
    }
    return {items, opening, received, issued};
}

QList<qint64> summaryFigures(const QAbstractItemModel* model)
{
    QList<qint64> out{model->rowCount(), 0, 0, 0};
    const auto* sql = qobject_cast<const QSqlQueryModel*>(model);
    const QSqlRecord record = sql ? sql->record() : QSqlRecord();
    const int columns[3] = {record.indexOf(QStringLiteral("QICHU_SL")), record.indexOf(QStringLiteral("QIJIAN_R_SL")),
                            record.indexOf(QStringLiteral("QIJIAN_C_SL"))};
    for (int r = 0; r < model->rowCount(); ++r)
        for (int i = 0; i < 3; ++i)
            out[i + 1] += model->index(r, columns[i]).data().toLongLong();
    return out;
}

bool measure(int runs, TDengLuHuiHua& login)
{
    bool same = true;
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
            const QAbstractItemModel* shown =
                window.findChild<QTableView*>(QStringLiteral("tableView_") + QLatin1String(tab))->model();
            report(QStringLiteral("current stock, %1").arg(QLatin1String(tab)), shown->rowCount(), times);
            // The window lists the rows its statement gives.
            QList<QVariantList> rows;
            bare(&rows);
            if (rowTexts(shown) != rowTexts(rows)) {
                out() << "  the window and the statement list different rows: " << shown->rowCount() << " / "
                      << rows.size() << Qt::endl;
                same = false;
            }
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
        const QStringList sql = kucunchaxun::ZongHeYuJu();
        std::vector<std::unique_ptr<Bare>> bare;
        for (const QString& s : sql) {
            QVariantMap values;
            if (s.contains(QLatin1String(":SQLDt1")))
                values = {{QStringLiteral(":SQLDt1"), start}, {QStringLiteral(":SQLDt2"), end}};
            else if (s.contains(QLatin1String(":SQLDt")))
                values = {{QStringLiteral(":SQLDt"), start}};
            bare.push_back(std::make_unique<Bare>(s, values));
        }
        auto* run = window.findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"));
        const auto times = bench::alternatingMedians(runs, [&] { run->click(); }, [&] {
            for (auto& b : bare)
                (*b)();
        });
        const QAbstractItemModel* shown = window.findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model();
        report(QStringLiteral("movement summary of a year"), shown->rowCount(), times);
        // The items listed and their quantities are those of the statements.
        QList<QList<QVariantList>> results;
        for (auto& b : bare) {
            results.append(QList<QVariantList>());
            (*b)(&results.last());
        }
        if (summaryFigures(shown) != summaryFigures(results)) {
            const QList<qint64> w = summaryFigures(shown), f = summaryFigures(results);
            out() << "  the window and the statements differ (items, opening, received, issued): " << w[0] << " "
                  << w[1] << " " << w[2] << " " << w[3] << " / " << f[0] << " " << f[1] << " " << f[2] << " " << f[3]
                  << Qt::endl;
            same = false;
        }
    }
    return same;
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
    bool same = true;
    const int result = bench::onWorkCopy(path, out(), [&] {
        TDengLuHuiHua login;
        login.USERSN = 1;
        same = measure(runs, login);
    });
    return result != 0 ? result : same ? 0 : 1;
}
