// The look-back windows over 1 000 000 charge lines (100 000 slips spread
// over two years), each driven as the operator drives it and timed next to
// the same statement prepared once and its rows read directly:
// - the charge-document query of one month with its totals sentence (goal 1.2);
// - the universal query of the charge lines with three conditions and a sort
//   (goal 1.2);
// - the major-category tab's read of a year (the lines' shares of what their
//   slips charged added up by category) with its bar chart, next to one read
//   of the year's lines with the shares and sums worked out in memory (goal
//   1.2).
// Every floor reads through the Firebird client itself (BenchFloor.h):
// prepared once in a read-only read-committed transaction, every row fetched,
// its rows and sums checked equal to the window's.
//
// - the universal query's subject of charge lines opened (every line), with a
//   condition on the category, the sum of the amounts, the condition and the
//   sum together, and the sum of every line's amount, each next to the
//   cheapest reads a direct program makes for the same figures (the lines'
//   shares of what their slips charged: statements that add them up, or each
//   slip and line read once with the shares in memory), sides alternating
//   (goal 1.2), memory by the rows shown;
// - the universal query's totals of a month's lines of one category and of
//   one item's lines, next to their floors and to the correction over every
//   slip (goal 1.2).
//
// bench_shoufeichaxun [runs] [--regenerate] [--tz-unset] [--small] [--lines N] [month] [universal] [categories]
// [opening] [total] (the parts named, all when none is; --tz-unset leaves TZ
// as the program found it before it set it; --lines: a clinic of N charge
// lines, 1 000 000 when not given, its slips spread over the same two years,
// so a month holds a tenth as many lines at 100 000; --small: 20 000 lines,
// one run). The generated database is kept in the scratch folder and reused;
// every run works on a fresh copy of it.
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "BenchFloor.h"
#include "ShouFeiShengCheng.h"

#include "Glo_ZhuanHuan.h"
#include "WanNengChaXunKeMu.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShuJuKeShiHua.h"
#include "TWanNengChaXun.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTime>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_shoufeichaxun {

using benchshoufei::out;

namespace {

// The charge lines, and the seconds between two generated slips: 100 000
// slips over two years; in the small mode 2 000 slips over two years.
int sfLines = 1000000;
int sfSlipSpacing = 630;
// Raised whenever the making below changes, so that an older file is made again.
constexpr int kMaking = 6;
// A small run (--small): its figures are not judged.
bool sfSmall = false;

// The charge clinic with its slips and orders spread from 2024-01-01 over
// two years, 8:00 of the first day onwards. The last of each slip's ten lines
// is a herb of 3 g at 0.125 (0.375): amounts in thousandths, whose shares of
// the slip's total read the lines before them. One slip in ten charged a
// cent more than its lines' rounded sum, as a slip stored when an item at
// several prices was charged as the sum of its order lines: the receipt
// gives the cent to its largest line.
bool spread(const QString& path)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, QStringLiteral("bench-spread"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("sysdba"));
        db.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        ok = db.open() && db.transaction();
        for (const QString& sql :
             {QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = DATEADD((SHOUFEIDANJUHAO - 5000000) * %1 SECOND TO "
                             "TIMESTAMP '2024-01-01 08:00:00') WHERE SHOUFEIDANJUHAO >= 5000000")
                  .arg(sfSlipSpacing),
              QStringLiteral("UPDATE G_YIZHU_A1 SET YIZHUSHIJIAN = DATEADD((YIZHUJILUSN - 6000000) * %1 SECOND TO "
                             "TIMESTAMP '2024-01-01 08:00:00') WHERE YIZHUJILUSN >= 6000000")
                  .arg(sfSlipSpacing),
              // The herb line replaces a line of 1 x 12.5: each slip is 12.125 less.
              QStringLiteral("UPDATE G_AE23_A2 SET SL = 3, DJ_K1 = 0.125, DJ_K2 = 0.125 WHERE MINGXIJILUSN = 9 AND "
                             "SHOUFEIDANJUHAO >= 5000000"),
              QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = ROUND(XJ_A2K1 - 12.125, 2), XJ_A2K2 = ROUND(XJ_A2K2 - "
                             "12.125, 2), XJ_A2K3 = ROUND(XJ_A2K3 - 12.125, 2), XJ_A2K3_INIT = ROUND(XJ_A2K3_INIT - "
                             "12.125, 2) WHERE SHOUFEIDANJUHAO >= 5000000"),
              QStringLiteral("UPDATE G_AE22_A3 SET JINE_K2 = ROUND(JINE_K2 - 12.125, 2) WHERE GUANLIANDANJUHAO >= "
                             "5000000"),
              QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = XJ_A2K1 + 0.01, XJ_A2K2 = XJ_A2K2 + 0.01, XJ_A2K3 = "
                             "XJ_A2K3 + 0.01, XJ_A2K3_INIT = XJ_A2K3_INIT + 0.01 WHERE SHOUFEIDANJUHAO >= 5000000 AND "
                             "MOD(SHOUFEIDANJUHAO, 10) = 3"),
              QStringLiteral("UPDATE G_AE22_A1 A SET A.XJ_K2 = (SELECT COALESCE(SUM(B.JINE_K2), 0) FROM G_AE22_A3 B "
                             "WHERE B.BINGRENSN = A.BINGRENSN AND NOT B.ZUOFEIBIAOZHI)"),
              QStringLiteral("UPDATE G_JCXXB_A3 M SET M.DANGQIANJIFEN = (SELECT COALESCE(CAST(SUM(A.XJ_A1K2 + "
                             "A.XJ_A2K2) AS INTEGER), 0) FROM G_AE23_A1 A WHERE A.BINGRENSN = M.AAC001 AND "
                             "A.SHOUFEISHIJIAN >= M.DANGQIANJIFENKAISHISHIJIAN)")}) {
            ok = ok && benchshoufei::run(db, sql);
        }
        ok = ok && db.commit();
        // The old versions go now, not in the first timed read: each table
        // read to its end (a statement only executed reads nothing).
        for (const char* table : {"G_AE23_A1", "G_AE23_A2", "G_AE22_A3", "G_AE22_A1", "G_JCXXB_A3", "G_YIZHU_A1"}) {
            QSqlQuery q(db);
            ok = ok && q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) && q.next();
        }
        ok = ok
             // The indexes' statistics as a restored database has them: left
             // as they were when the tables were empty, the lines are read in
             // full for any period.
             && benchshoufei::run(db, QStringLiteral(
                                          "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT "
                                          "TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                                          "('G_AE23_A1', 'G_AE23_A2', 'G_YIZHU_A1', 'G_YIZHU_A2', 'G_3MMX', "
                                          "'G_JCXXB', 'G_AE01_A1', 'G_AE02_A1') INTO :N DO EXECUTE STATEMENT "
                                          "'SET STATISTICS INDEX ' || :N; END"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-spread"));
    return ok;
}

// A statement a direct program runs, on the Firebird client itself (see
// BenchFloor.h): prepared once in a read-only read-committed transaction,
// each run binding the values to its ?, executing and fetching every row.
class Floor
{
public:
    explicit Floor(const QString& sql) : m_direct(TFireBirdDataModule::ShiLi()->LianJie(), sql)
    {
        if (!m_direct.ok())
            out() << "floor: " << m_direct.error() << "\n" << sql << Qt::endl;
    }
    bool ok() const { return m_direct.ok(); }
    QString sql() const { return m_direct.sql(); }
    // rowCall sees each row; returns the rows read.
    qint64 run(const QVariantList& values, const std::function<void(const bench::FloorRow&)>& rowCall = {},
               qint64 most = -1)
    {
        const qint64 rows = m_direct.run(values, rowCall, most);
        if (rows < 0)
            out() << "floor: " << m_direct.error() << Qt::endl;
        return rows;
    }

private:
    bench::FloorStatement m_direct;
};

template <class T>
T* child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        out() << "no " << name << Qt::endl;
    return w;
}

void report(const char* what, int rows, double windowUs, double floorUs, double goal)
{
    const double ratio = floorUs > 0 ? windowUs / floorUs : 0;
    out() << what << ": rows " << rows << ", window " << windowUs / 1000 << " ms, floor " << floorUs / 1000
          << " ms, ratio " << ratio << " (goal " << goal << ")" << (ratio <= goal ? "" : bench::overGoal(sfSmall)) << Qt::endl;
}

// The medians of two calls run runs times each, the one or the other first
// in turn, so both see the same load and the same cache; in microseconds.
std::pair<double, double> sidesAlternating(int runs, const std::function<void()>& a, const std::function<void()>& b)
{
    QList<double> ta, tb;
    for (int i = 0; i < runs; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool first = (side == 0) == (i % 2 == 0);
            QElapsedTimer t;
            t.start();
            (first ? a : b)();
            (first ? ta : tb) << t.nsecsElapsed() / 1000.0;
        }
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return {ta.at(ta.size() / 2), tb.at(tb.size() / 2)};
}

// The slips of June 2024 with their totals sentence.
bool slipsOfAMonth(TDengLuHuiHua& login, int runs)
{
    TShouFeiDanJuChaXun window(&login);
    window.show();
    auto* from = child<QDateEdit>(&window, "dateEdit_Dt1_ShouFeiDanChaXun");
    auto* to = child<QDateEdit>(&window, "dateEdit_Dt2_ShouFeiDanChaXun");
    auto* search = child<QPushButton>(&window, "pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    auto* table = child<QTableView>(&window, "tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    auto* sentence = child<QLabel>(&window, "label_HuiZong_ShouFeiDanJuChaXun");
    if (!from || !to || !search || !table || !sentence)
        return false;
    const QDate first(2024, 6, 1), last(2024, 6, 30);
    from->setDate(first);
    to->setDate(last);

    // The window's statement with no filter chosen.
    Floor floor(QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, "
        "(A.XJ_A1K1-A.XJ_A1K2+A.XJ_A2K1-A.XJ_A2K2) AS YHJE, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE, A.FUKUAN_A1, A.XJ_A1K2, "
        "A.FUKUAN_A2, A.XJ_A2K2, A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS GeRenQianFeiJinE, A.SHOUFEIFANGSHI, "
        "A.YAOPINCAILIAOCHUKU, B.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME, C.USERNAME AS SHOUFEIYUANMINGCHENG, "
        "A.MENZHENZHENDUAN, A.ICDBIANMA FROM G_AE23_A1 A LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN "
        "LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN=C.USERSN LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN"
        " WHERE A.SHOUFEISHIJIAN >= ? AND A.SHOUFEISHIJIAN <= ? "));
    if (!floor.ok())
        return false;
    const QVariantList period{Glo_RiKaiShi(first), Glo_RiJieShu(last)};
    qint64 floorRows = 0;
    QString floorSentence;
    const auto [windowUs, floorUs] = sidesAlternating(
        runs, [&] { search->click(); },
        [&] {
            qint64 cents[5] = {0, 0, 0, 0, 0};
            floorRows = floor.run(period, [&](const bench::FloorRow& r) {
                const int columns[5] = {5, 6, 8, 10, 11};
                for (int i = 0; i < 5; ++i)
                    cents[i] += r.units(columns[i], 2);
            });
            floorSentence = RivaZedIre::T377_ZongJiZhangShouFeiDan.arg(floorRows).arg(
                jine::wenBen(cents[0]), jine::wenBen(cents[1]), jine::wenBen(cents[2]), jine::wenBen(cents[3]),
                jine::wenBen(cents[4]));
        });
    const int rows = table->model() ? table->model()->rowCount() : -1;
    // As the operator reads it: the word joiners that keep its words whole draw nothing.
    const QString shown = sentence->text().remove(QChar(0x2060));
    if (rows != floorRows || shown != floorSentence) {
        out() << "the window and the floor differ: " << rows << " / " << floorRows << "\n"
              << shown << "\n" << floorSentence << Qt::endl;
        return false;
    }
    out() << "  " << shown << "\n";
    report("charge slips of a month with totals", rows, windowUs, floorUs, 1.2);

    // The same direct read with its statement prepared and its transaction
    // started per query, for the record.
    const QString sql = floor.sql();
    qint64 freshRows = 0;
    const auto [windowAgainUs, freshUs] = sidesAlternating(
        runs, [&] { search->click(); },
        [&] {
            Floor fresh(sql);
            freshRows = fresh.run(period);
        });
    if (freshRows != rows)
        return false;
    report("  the same, next to a direct read prepared per query", rows, windowAgainUs, freshUs, 1.2);
    return true;
}

// The process's resident memory in MB.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// A line's amount (its executed price) and its discount (list less executed
// price) as their shares in cents of what the slip charged, as the receipt
// prints them: the slip's lines added up exactly in line order, each line the
// rounded running sum less the rounded sum before it; a slip charged other
// than its lines' rounded sum gives the difference to its line of the largest
// share, the first of them. A line of whole cents is its own share; a line
// with thousandths reads the lines before it through the slip's key; every
// line adds up its slip's lines once to find whether the slip differs (the
// data core's expression: the statement a direct program needs is the same).
const char* const kCharged = "COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0)";
QString shareOf(const QString& alias)
{
    return sql::chargedLineShare(alias, QStringLiteral("%1.DJ_K2 * %1.SL"), QLatin1String(kCharged));
}
QString shareColumns()
{
    return shareOf(QStringLiteral("B")) + QStringLiteral(" AS XJJE, ")
           + sql::chargedLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K1 * %1.SL"),
                                   QStringLiteral("COALESCE(A.XJ_A1K1, 0) + COALESCE(A.XJ_A2K1, 0)"),
                                   QStringLiteral("%1.DJ_K2 * %1.SL"), QLatin1String(kCharged))
           + QStringLiteral(" AS YHJE");
}
// The line's plain share (its slip's lines' rounded sum shared out), for a
// sum that adds the receipt's correction apart.
const char* const kShare =
    "CASE WHEN B.DJ_K2 * B.SL = ROUND(B.DJ_K2 * B.SL, 2) AND B.DJ_K2 * B.SL >= 0 THEN B.DJ_K2 * B.SL ELSE "
    "(SELECT ROUND(COALESCE(SUM(X.DJ_K2 * X.SL), 0) + B.DJ_K2 * B.SL, 2) - ROUND(COALESCE(SUM(X.DJ_K2 * X.SL), 0), 2) "
    "FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO AND X.MINGXIJILUSN < B.MINGXIJILUSN) END";

// The subject's 21 columns over `from`.
QString lineRows(const QString& from)
{
    return QStringLiteral("SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.BINGRENSN, A.XM, A.XB, A.FUKUAN_A1, "
                          "A.FUKUAN_A2, A.SHOUFEIFANGSHI, A.YAOPINCAILIAOCHUKU, F.LB_3MDLB, B.MLSN, B.MC, B.GG, B.DW, "
                          "B.SL, B.DJ_K2, ")
           + shareColumns()
           + QStringLiteral(", C.USERNAME AS YISHENGMINGCHENG, D.USERNAME AS SHOUFEIYUANMINGCHENG, E.DEPTNAME ") + from
           + QStringLiteral(" LEFT JOIN G_AE01_A1 C ON A.YISHENGSN = C.USERSN LEFT JOIN G_AE01_A1 D ON "
                            "A.SHOUFEIYUANSN = D.USERSN LEFT JOIN G_AE02_A1 E ON A.KESHISN = E.DEPTSN");
}

// The universal query's floor for one statement: its count on the server
// and its first rows (as many as the list reads at once), each statement
// prepared once and run with the window's values. Each row read as slip
// number, item and amount.
class UniversalFloor
{
public:
    UniversalFloor(const QString& rowsSql, const QString& countSql) : m_rows(rowsSql), m_count(countSql) {}
    bool ok() const { return m_rows.ok() && m_count.ok(); }
    qint64 run(const QVariantList& values, QStringList* first, int amount)
    {
        qint64 count = -1;
        m_count.run(values, [&](const bench::FloorRow& r) { count = r.integer(0); });
        first->clear();
        m_rows.run(
            values,
            [&](const bench::FloorRow& r) {
                first->append(QStringLiteral("%1/%2/%3")
                                  .arg(r.text(0), r.text(10), r.isNull(amount) ? QString() : jine::wenBen(r.units(amount, 2))));
            },
            WanNengChaXun_MeiYeHangShu);
        return count;
    }

private:
    Floor m_rows;
    Floor m_count;
};

// The rows the window holds, as the floor reads them.
QStringList firstRows(const TWanNengChaXun& window)
{
    const int slip = window.ZiDuanMing.indexOf(QStringLiteral("SHOUFEIDANJUHAO"));
    const int item = window.ZiDuanMing.indexOf(QStringLiteral("MLSN"));
    const int amount = window.ZiDuanMing.indexOf(QStringLiteral("XJJE"));
    const QSqlRecord record = window.MoXing->record();
    QStringList rows;
    for (int row = 0; row < window.MoXing->rowCount(); ++row)
        rows << QStringLiteral("%1/%2/%3")
                    .arg(window.MoXing->index(row, slip).data().toString(),
                         window.MoXing->index(row, item).data().toString(),
                         jine::xianShi(window.MoXing->index(row, amount).data(), 2,
                                       record.field(amount).precision()));
    return rows;
}

qint64 shownCount(const TWanNengChaXun& window)
{
    const QString text = window.findChild<QLabel*>(QStringLiteral("label_ResultCount"))->text();
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits.toLongLong();
}

bool sameRows(const TWanNengChaXun& window, qint64 floorCount, const QStringList& floorRows)
{
    const QStringList rows = firstRows(window);
    if (shownCount(window) == floorCount && rows == floorRows)
        return true;
    int at = 0;
    while (at < rows.size() && at < floorRows.size() && rows.at(at) == floorRows.at(at))
        ++at;
    out() << "the window and the floor differ: " << shownCount(window) << " / " << floorCount << " rows; row " << at
          << ": " << rows.value(at) << " / " << floorRows.value(at) << "\n" << window.ZuiHouYuJu() << Qt::endl;
    return false;
}

// Sorts lines read in any order (members slip, line and hao: the amount in
// thousandths) by slip and line, and gives each line its share of what its
// slip charged (jine::hangFen with total(the slip's first line); a slip
// without a total is left out): each(line, cents).
template <class Line, class Total, class Each>
void shareBySlip(std::vector<Line>& read, const Total& total, const Each& each)
{
    const auto before = [](const Line& a, const Line& b) { return a.slip != b.slip ? a.slip < b.slip : a.line < b.line; };
    if (!std::is_sorted(read.begin(), read.end(), before))
        std::sort(read.begin(), read.end(), before);
    QList<qint64> hao;
    for (size_t at = 0; at < read.size();) {
        size_t end = at;
        hao.clear();
        while (end < read.size() && read[end].slip == read[at].slip)
            hao << read[end++].hao;
        if (const std::optional<qint64> charged = total(read[at])) {
            const QList<qint64> share = jine::hangFen(hao, *charged);
            for (size_t i = at; i < end; ++i)
                each(read[i], share.at(qsizetype(i - at)));
        }
        at = end;
    }
}

// The cheapest read known of a total of the charge lines' amounts under
// conditions on the slip and on the item: what each slip that the slip's
// conditions keep charged and every line of those slips (slip, line,
// amount, item), each read once, and the items' categories; each line's
// share of what its slip charged worked out in memory (jine::hangFen with
// the slip's total), and the lines that the item's conditions keep counted
// and added up.
class OneRead
{
public:
    // head: a condition on the slip A, empty for every slip.
    explicit OneRead(const QString& head)
        : m_heads(QStringLiteral("SELECT A.SHOUFEIDANJUHAO, ") + QLatin1String(kCharged)
                  + QStringLiteral(" FROM G_AE23_A1 A") + (head.isEmpty() ? QString() : QStringLiteral(" WHERE ") + head))
        , m_lines(head.isEmpty()
                      ? QStringLiteral("SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN, B.SL * B.DJ_K2, B.MLSN FROM G_AE23_A2 B")
                      : QStringLiteral("SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN, B.SL * B.DJ_K2, B.MLSN FROM G_AE23_A1 A "
                                       "INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO WHERE ")
                            + head)
        , m_items(QStringLiteral("SELECT MLSN, LB_3MDLB FROM G_3MMX"))
    {
    }
    bool ok() const { return m_heads.ok() && m_lines.ok() && m_items.ok(); }
    void run(const QVariantList& headValues, const std::function<bool(int item, const QString& category)>& keeps,
             qint64* count, qint64* cents)
    {
        QHash<int, bool> kept;
        m_items.run({}, [&](const bench::FloorRow& r) { kept.insert(int(r.integer(0)), keeps(int(r.integer(0)), r.text(1))); });
        QHash<int, qint64> charged;
        m_heads.run(headValues, [&](const bench::FloorRow& r) { charged.insert(int(r.integer(0)), r.units(1, 2)); });
        struct Line
        {
            int slip;
            int line;
            qint64 hao;
            bool kept;
        };
        std::vector<Line> read;
        m_lines.run(headValues, [&](const bench::FloorRow& r) {
            const int item = int(r.integer(3));
            read.push_back({int(r.integer(0)), int(r.integer(1)), r.units(2, 3),
                            kept.contains(item) ? kept.value(item) : keeps(item, QString())});
        });
        *count = 0;
        *cents = 0;
        shareBySlip(
            read,
            [&](const Line& first) {
                const auto total = charged.constFind(first.slip);
                return total == charged.cend() ? std::optional<qint64>() : std::optional<qint64>(*total);
            },
            [&](const Line& line, qint64 share) {
                if (line.kept) {
                    ++*count;
                    *cents += share;
                }
            });
    }

private:
    Floor m_heads;
    Floor m_lines;
    Floor m_items;
};

// The medians of calls run runs times each, their order turned each run; in
// microseconds. A call may start its timer again after work not to be timed.
QList<double> sidesInTurn(int runs, const QList<std::function<void(QElapsedTimer&)>>& sides)
{
    QList<QList<double>> times(sides.size());
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < sides.size(); ++k) {
            const int side = (k + i) % int(sides.size());
            QElapsedTimer t;
            t.start();
            sides.at(side)(t);
            times[side] << t.nsecsElapsed() / 1000.0;
        }
    }
    QList<double> medians;
    for (QList<double>& t : times) {
        std::sort(t.begin(), t.end());
        medians << t.at(t.size() / 2);
    }
    return medians;
}

// Opening the subject of charge lines (every line), a condition on the
// category, and the sum of the amounts, each next to the cheapest statements
// a direct program would run for the same figures (the count, the first rows
// with the lines' shares, the count and sum in one pass), prepared once.
bool universalOpening(TDengLuHuiHua& login, int runs)
{
    const double before = residentMb();
    auto window = std::make_unique<TWanNengChaXun>(&login);
    window->show();
    auto* subject = child<QComboBox>(window.get(), "comboBox_ChaXunKeMu");
    auto* table = child<QTableView>(window.get(), "tableView_JieGuo");
    if (!subject || !table)
        return false;
    const int lines = subject->findText(TWanNengChaXun::tr("收费项目明细万能查询"));
    // Each run chooses no subject, then the charge lines.
    QElapsedTimer first;
    first.start();
    subject->setCurrentIndex(lines);
    const qint64 firstMs = first.elapsed();
    const double opened = residentMb();
    const int amountAt = 16;
    // The lines with their slips: the joins to names, category and
    // department add no row.
    const QString lineJoin = QStringLiteral("FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = "
                                            "B.SHOUFEIDANJUHAO");
    UniversalFloor floor(lineRows(lineJoin + QStringLiteral(" LEFT JOIN G_3MMX F ON B.MLSN = F.MLSN")),
                         QStringLiteral("SELECT COUNT(*) ") + lineJoin);
    if (!floor.ok())
        return false;
    QStringList floorFirst;
    qint64 floorCount = 0;
    const auto [openUs, openFloorUs] = sidesAlternating(
        runs,
        [&] {
            subject->setCurrentIndex(0);
            subject->setCurrentIndex(lines);
        },
        [&] { floorCount = floor.run({}, &floorFirst, amountAt); });
    if (!sameRows(*window, floorCount, floorFirst))
        return false;
    out() << "  the first opening took " << firstMs << " ms; memory " << before << " MB before, " << opened
          << " MB with the subject open" << Qt::endl;
    report("universal query, the subject of charge lines opened", int(floorCount), openUs, openFloorUs, 1.2);

    // A condition: the major category "西药", the lines of that category from
    // the catalogue through the lines' item index.
    const int category = window->ZiDuanMing.indexOf(QStringLiteral("LB_3MDLB"));
    const int amount = window->ZiDuanMing.indexOf(QStringLiteral("XJJE"));
    if (category < 0 || amount != amountAt
        || !window->SheZhiTiaoJian(category, TWanNengBiJiao::DengYu, QStringLiteral("西药")))
        return false;
    const QString categoryJoin = QStringLiteral("FROM G_3MMX F INNER JOIN G_AE23_A2 B ON B.MLSN = F.MLSN INNER JOIN "
                                                "G_AE23_A1 A ON A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO");
    const QString categoryWhere = QStringLiteral(" WHERE F.LB_3MDLB = ?");
    UniversalFloor conditioned(lineRows(categoryJoin) + categoryWhere,
                               QStringLiteral("SELECT COUNT(*) ") + categoryJoin + categoryWhere);
    if (!conditioned.ok())
        return false;
    const QVariantList values{QStringLiteral("西药")};
    const auto [conditionUs, conditionFloorUs] = sidesAlternating(
        runs, [&] { window->SheZhiTiaoJian(category, TWanNengBiJiao::DengYu, QStringLiteral("西药")); },
        [&] { floorCount = conditioned.run(values, &floorFirst, amountAt); });
    if (!sameRows(*window, floorCount, floorFirst))
        return false;
    report("  the same with a condition on the category", int(floorCount), conditionUs, conditionFloorUs, 1.2);

    // The sum of the amounts: the rows' shares, counted and added in one pass.
    table->setCurrentIndex(window->MoXing->index(0, amount));
    auto* sum = child<QAction>(window.get(), "action_CaculSum");
    auto* clear = child<QAction>(window.get(), "action_ClearAllTotal");
    auto* label = child<QLabel>(window.get(), "label_CalcResult");
    if (!sum || !clear || !label)
        return false;
    // One pass: the count and the sum of the lines' shares of what their
    // slips charged.
    Floor sumFloor(QStringLiteral("SELECT COUNT(*), CAST(SUM(") + shareOf(QStringLiteral("B"))
                   + QStringLiteral(") * 100 AS BIGINT) ") + categoryJoin + categoryWhere);
    // The same in two: the count and the plain shares in one pass, then the
    // receipt's correction read from the slips that differ (every slip's
    // lines added up once, through its key).
    Floor plainFloor(QStringLiteral("SELECT COUNT(*), CAST(SUM(") + QLatin1String(kShare)
                     + QStringLiteral(") * 100 AS BIGINT) ") + categoryJoin + categoryWhere);
    Floor correctionFloor(
        QStringLiteral("SELECT CAST(COALESCE(SUM(") + shareOf(QStringLiteral("B")) + QStringLiteral(" - ")
        + sql::chargeLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K2 * %1.SL"))
        + QStringLiteral("), 0) * 100 AS BIGINT) FROM (SELECT FIRST 2147483647 K.SHOUFEIDANJUHAO, K.XJ_A1K2, "
                         "K.XJ_A2K2 FROM G_AE23_A1 K WHERE EXISTS (SELECT 1 FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO "
                         "= K.SHOUFEIDANJUHAO HAVING ROUND(SUM(X.DJ_K2 * X.SL), 2) <> COALESCE(K.XJ_A1K2, 0) + "
                         "COALESCE(K.XJ_A2K2, 0))) A INNER JOIN G_AE23_A2 B ON B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO "
                         "INNER JOIN G_3MMX F ON F.MLSN = B.MLSN")
        + categoryWhere);
    // Each slip and each line read once, the shares in memory.
    OneRead oneRead{QString()};
    if (!sumFloor.ok() || !plainFloor.ok() || !correctionFloor.ok() || !oneRead.ok())
        return false;
    const auto ofCategory = [](int, const QString& c) { return c == QStringLiteral("西药"); };
    qint64 floorCents = 0, sumCount = 0, twoCents = 0, oneCents = 0, oneCount = 0;
    const auto runSumFloor = [&] {
        sumFloor.run(values, [&](const bench::FloorRow& r) {
            sumCount = r.integer(0);
            floorCents = r.integer(1);
        });
    };
    const auto runTwo = [&] {
        twoCents = 0;
        plainFloor.run(values, [&](const bench::FloorRow& r) { twoCents += r.integer(1); });
        correctionFloor.run(values, [&](const bench::FloorRow& r) { twoCents += r.integer(0); });
    };
    const auto runOne = [&] { oneRead.run({}, ofCategory, &oneCount, &oneCents); };
    const auto shownSum = [&](qint64 cents) {
        return label->text().endsWith(QLatin1Char(' ') + jine::wenBen(cents));
    };
    // A total is read once for the result shown: before each of the
    // window's runs the condition is set again (its count and first rows,
    // not timed).
    const QList<double> sums = sidesInTurn(
        runs, {[&](QElapsedTimer& t) {
                   window->SheZhiTiaoJian(category, TWanNengBiJiao::DengYu, QStringLiteral("西药"));
                   table->setCurrentIndex(window->MoXing->index(0, amount));
                   t.start();
                   clear->trigger();
                   sum->trigger();
               },
               [&](QElapsedTimer&) { runSumFloor(); }, [&](QElapsedTimer&) { runTwo(); },
               [&](QElapsedTimer&) { runOne(); }});
    const double sumUs = sums.at(0);
    const double sumFloorUs = std::min({sums.at(1), sums.at(2), sums.at(3)});
    if (!shownSum(floorCents) || sumCount != floorCount || twoCents != floorCents || oneCents != floorCents
        || oneCount != floorCount) {
        out() << "the sums differ: " << label->text() << " / " << jine::wenBen(floorCents) << " / "
              << jine::wenBen(twoCents) << " / " << jine::wenBen(oneCents) << ", " << sumCount << " / " << oneCount
              << " rows" << Qt::endl;
        return false;
    }
    out() << "  floors of the sum: one pass " << sums.at(1) / 1000 << " ms, the plain shares and the correction apart "
          << sums.at(2) / 1000 << " ms, each slip and line read once " << sums.at(3) / 1000 << " ms" << Qt::endl;
    report("  the sum of the amounts", int(floorCount), sumUs, sumFloorUs, 1.2);

    // The condition and the sum as the operator asks them, next to the
    // floor's first rows and the cheapest of the sums above (which gives the
    // count too).
    Floor conditionRows(lineRows(categoryJoin) + categoryWhere);
    if (!conditionRows.ok())
        return false;
    const std::function<void()> cheapest = sums.at(3) <= std::min(sums.at(1), sums.at(2))
                                               ? std::function<void()>(runOne)
                                               : sums.at(2) <= sums.at(1) ? std::function<void()>(runTwo)
                                                                          : std::function<void()>(runSumFloor);
    const auto [bothUs, bothFloorUs] = sidesAlternating(
        runs,
        [&] {
            window->SheZhiTiaoJian(category, TWanNengBiJiao::DengYu, QStringLiteral("西药"));
            table->setCurrentIndex(window->MoXing->index(0, amount));
            clear->trigger();
            sum->trigger();
        },
        [&] {
            conditionRows.run(values, {}, WanNengChaXun_MeiYeHangShu);
            cheapest();
        });
    if (!shownSum(floorCents))
        return false;
    report("  the condition and the sum", int(floorCount), bothUs, bothFloorUs, 1.2);
    // What one pass for the count under the list and the sum would cost the
    // condition: the count alone next to the count with the plain shares' sum.
    Floor countOnly(QStringLiteral("SELECT COUNT(*) ") + categoryJoin + categoryWhere);
    if (!countOnly.ok())
        return false;
    const auto [countUs, countSumUs] = sidesAlternating(
        runs, [&] { countOnly.run(values); }, [&] { plainFloor.run(values); });
    out() << "  the count alone " << countUs / 1000 << " ms, the count and the plain shares' sum in one pass "
          << countSumUs / 1000 << " ms (" << countSumUs / countUs << " times)" << Qt::endl;

    // Every line's amount added up (no condition): a slip's lines add up to
    // what it charged, so the floor adds up the slips that have lines. Before
    // each of the window's runs the subject is opened again (not timed).
    Floor slipFloor(QStringLiteral("SELECT CAST(SUM(") + QLatin1String(kCharged)
                    + QStringLiteral(") * 100 AS BIGINT) FROM G_AE23_A1 A WHERE EXISTS (SELECT 1 FROM G_AE23_A2 B WHERE "
                                     "B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO)"));
    if (!slipFloor.ok())
        return false;
    qint64 wholeCents = 0;
    const QList<double> whole = sidesInTurn(
        runs, {[&](QElapsedTimer& t) {
                   subject->setCurrentIndex(0);
                   subject->setCurrentIndex(lines);
                   table->setCurrentIndex(window->MoXing->index(0, amount));
                   t.start();
                   clear->trigger();
                   sum->trigger();
               },
               [&](QElapsedTimer&) {
                   slipFloor.run({}, [&](const bench::FloorRow& r) { wholeCents = r.integer(0); });
               }});
    if (!shownSum(wholeCents)) {
        out() << "the sums differ: " << label->text() << " / " << jine::wenBen(wholeCents) << Qt::endl;
        return false;
    }
    report("  the sum of every line's amount", sfLines, whole.at(0), whole.at(1), 1.2);
    out() << "  " << label->text() << "; memory " << residentMb() << " MB" << Qt::endl;
    window.reset();
    out() << "  memory after the window closed: " << residentMb() << " MB" << Qt::endl;
    return true;
}

// A total of the charge lines' amounts under conditions: the plain shares of
// the rows, and the receipt's correction of their slips charged otherwise.
// Timed next to the same two statements of a direct program (the heads that
// the conditions keep checked, or with no condition on the head each row's
// slip as it is read), and to one pass of the lines' corrected shares; the
// correction over every slip (as it was read before) timed beside them.
struct TotalCase
{
    const char* what;
    std::function<bool(TWanNengChaXun&)> set;   // every condition
    std::function<void(TWanNengChaXun&)> again; // the last one again (not timed)
    QString lines;                              // the lines and their conditions: " INNER JOIN ... WHERE ..."
    QVariantList lineValues;
    QString head;                               // a condition on the slip A, or none
    QVariantList headValues;
    // Whether a line of the item (its category) counts, for the floor that
    // reads each slip and line once; none: that floor is not timed (it reads
    // every line of the slips the head's conditions keep).
    std::function<bool(int, const QString&)> keeps;
};

bool totalUnderConditions(TDengLuHuiHua& login, int runs, const TotalCase& c)
{
    TWanNengChaXun window(&login);
    window.show();
    auto* subject = child<QComboBox>(&window, "comboBox_ChaXunKeMu");
    auto* table = child<QTableView>(&window, "tableView_JieGuo");
    auto* sum = child<QAction>(&window, "action_CaculSum");
    auto* clear = child<QAction>(&window, "action_ClearAllTotal");
    auto* label = child<QLabel>(&window, "label_CalcResult");
    if (!subject || !table || !sum || !clear || !label)
        return false;
    subject->setCurrentIndex(subject->findText(TWanNengChaXun::tr("收费项目明细万能查询")));
    const int amount = window.ZiDuanMing.indexOf(QStringLiteral("XJJE"));
    if (amount < 0 || !c.set(window))
        return false;
    const QString differs = QStringLiteral(
        "EXISTS (SELECT 1 FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO HAVING ROUND(SUM(X.DJ_K2 * "
        "X.SL), 2) <> COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0))");
    const QString correction = QStringLiteral("SELECT CAST(COALESCE(SUM(") + shareOf(QStringLiteral("B"))
                               + QStringLiteral(" - ")
                               + sql::chargeLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K2 * %1.SL"))
                               + QStringLiteral("), 0) * 100 AS BIGINT) ");
    const QString slips = QStringLiteral("FROM G_AE23_A1 A");
    const QString heads = QStringLiteral("FROM (SELECT FIRST 2147483647 A.* FROM G_AE23_A1 A WHERE ");
    const QString onHead = c.head.isEmpty() ? QString() : QStringLiteral(" AND ") + c.head;
    const QVariantList linesFirst = c.lineValues + c.headValues;
    Floor plain(QStringLiteral("SELECT COUNT(*), CAST(SUM(") + QLatin1String(kShare)
                + QStringLiteral(") * 100 AS BIGINT) ") + slips + c.lines + onHead);
    Floor corrected(c.head.isEmpty() ? correction + slips + c.lines + QStringLiteral(" AND ") + differs
                                     : correction + heads + c.head + QStringLiteral(" AND ") + differs
                                           + QStringLiteral(") A") + c.lines);
    const QVariantList correctedValues = c.head.isEmpty() ? c.lineValues : c.headValues + c.lineValues;
    Floor onePass(QStringLiteral("SELECT COUNT(*), CAST(SUM(") + shareOf(QStringLiteral("B"))
                  + QStringLiteral(") * 100 AS BIGINT) ") + slips + c.lines + onHead);
    Floor everySlip(correction + heads + differs + QStringLiteral(") A") + c.lines + onHead);
    if (!plain.ok() || !corrected.ok() || !onePass.ok() || !everySlip.ok())
        return false;
    OneRead oneRead(c.head);
    if (c.keeps && !oneRead.ok())
        return false;
    qint64 count = 0, twoCents = 0, oneCents = 0, everyCents = 0, readCount = 0, readCents = 0;
    const auto runTwo = [&] {
        twoCents = 0;
        plain.run(linesFirst, [&](const bench::FloorRow& r) {
            count = r.integer(0);
            twoCents += r.integer(1);
        });
        corrected.run(correctedValues, [&](const bench::FloorRow& r) { twoCents += r.integer(0); });
    };
    QList<std::function<void(QElapsedTimer&)>> sides{
        [&](QElapsedTimer& t) {
            // A total is read once for the result shown (its count and rows set again, not timed).
            c.again(window);
            table->setCurrentIndex(window.MoXing->index(0, amount));
            t.start();
            clear->trigger();
            sum->trigger();
        },
        [&](QElapsedTimer&) { runTwo(); },
        [&](QElapsedTimer&) { onePass.run(linesFirst, [&](const bench::FloorRow& r) { oneCents = r.integer(1); }); },
        [&](QElapsedTimer&) {
            plain.run(linesFirst, [&](const bench::FloorRow& r) { everyCents = r.integer(1); });
            everySlip.run(linesFirst, [&](const bench::FloorRow& r) { everyCents += r.integer(0); });
        }};
    if (c.keeps)
        sides << [&](QElapsedTimer&) { oneRead.run(c.headValues, c.keeps, &readCount, &readCents); };
    const QList<double> medians = sidesInTurn(runs, sides);
    if (!label->text().endsWith(QLatin1Char(' ') + jine::wenBen(twoCents)) || oneCents != twoCents
        || everyCents != twoCents || (c.keeps && (readCents != twoCents || readCount != count))) {
        out() << c.what << ": the sums differ: " << label->text() << " / " << jine::wenBen(twoCents) << " / "
              << jine::wenBen(oneCents) << " / " << jine::wenBen(everyCents) << " / " << jine::wenBen(readCents)
              << Qt::endl;
        return false;
    }
    out() << "  floors: the plain shares and the correction of the slips that differ " << medians.at(1) / 1000
          << " ms, one pass of the corrected shares " << medians.at(2) / 1000 << " ms";
    if (c.keeps)
        out() << ", each slip and line read once " << medians.at(4) / 1000 << " ms";
    out() << "; the plain shares and every slip checked (as before) " << medians.at(3) / 1000 << " ms" << Qt::endl;
    double floorUs = std::min(medians.at(1), medians.at(2));
    if (c.keeps)
        floorUs = std::min(floorUs, medians.at(4));
    report(c.what, int(count), medians.at(0), floorUs, 1.2);
    out() << "  " << label->text() << Qt::endl;
    return true;
}

// The amounts of the charge lines of June 2024 of the category "西药" added
// up, and those of one item (500 lines over two years) (bench part "total").
bool totalsUnderConditions(TDengLuHuiHua& login, int runs)
{
    const auto column = [](TWanNengChaXun& w, const char* name) {
        return int(w.ZiDuanMing.indexOf(QLatin1String(name)));
    };
    const auto category = [&](TWanNengChaXun& w) {
        return w.SheZhiTiaoJian(column(w, "LB_3MDLB"), TWanNengBiJiao::DengYu, QStringLiteral("西药"));
    };
    const TotalCase month{
        "universal query, a month's total of one category",
        [&](TWanNengChaXun& w) {
            return w.SheZhiTiaoJian(column(w, "SHOUFEISHIJIAN"), TWanNengBiJiao::JieYu, QDate(2024, 6, 1),
                                    QDate(2024, 6, 30))
                   && category(w);
        },
        [&](TWanNengChaXun& w) { category(w); },
        QStringLiteral(" INNER JOIN G_AE23_A2 B ON B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO INNER JOIN G_3MMX F ON "
                       "F.MLSN = B.MLSN WHERE F.LB_3MDLB = ?"),
        {QStringLiteral("西药")},
        QStringLiteral("A.SHOUFEISHIJIAN >= ? AND A.SHOUFEISHIJIAN <= ?"),
        {QDateTime(QDate(2024, 6, 1), QTime(0, 0)), QDateTime(QDate(2024, 6, 30), QTime(23, 59, 59, 999))},
        [](int, const QString& c) { return c == QStringLiteral("西药"); }};
    const qint64 first = 10000;
    const auto item = [&](TWanNengChaXun& w) { return w.SheZhiTiaoJian(column(w, "MLSN"), TWanNengBiJiao::DengYu, first); };
    const TotalCase oneItem{"universal query, one item's total",
                            item,
                            [&](TWanNengChaXun& w) { item(w); },
                            QStringLiteral(" INNER JOIN G_AE23_A2 B ON B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO WHERE "
                                           "B.MLSN = ?"),
                            {first},
                            QString(),
                            {},
                            {}};
    return totalUnderConditions(login, runs, month) && totalUnderConditions(login, runs, oneItem);
}

// The charge lines of June 2024 of one category with more than one unit,
// the largest amount first.
bool universalQuery(TDengLuHuiHua& login, int runs)
{
    TWanNengChaXun window(&login);
    window.show();
    auto* subject = child<QComboBox>(&window, "comboBox_ChaXunKeMu");
    auto* table = child<QTableView>(&window, "tableView_JieGuo");
    auto* descending = child<QAction>(&window, "action_OrderByDESC");
    if (!subject || !table || !descending)
        return false;
    subject->setCurrentIndex(subject->findText(TWanNengChaXun::tr("收费项目明细万能查询")));
    const int time = window.ZiDuanMing.indexOf(QStringLiteral("SHOUFEISHIJIAN"));
    const int category = window.ZiDuanMing.indexOf(QStringLiteral("LB_3MDLB"));
    const int quantity = window.ZiDuanMing.indexOf(QStringLiteral("SL"));
    const int amount = window.ZiDuanMing.indexOf(QStringLiteral("XJJE"));
    if (time < 0 || category < 0 || quantity < 0 || amount < 0) {
        out() << "the subject lacks a column: " << window.ZiDuanMing.join(QLatin1Char(',')) << Qt::endl;
        return false;
    }
    if (!window.SheZhiTiaoJian(time, TWanNengBiJiao::JieYu, QDate(2024, 6, 1), QDate(2024, 6, 30))
        || !window.SheZhiTiaoJian(category, TWanNengBiJiao::DengYu, QStringLiteral("西药"))
        || !window.SheZhiTiaoJian(quantity, TWanNengBiJiao::DaYu, 1)) {
        out() << "a condition was not taken" << Qt::endl;
        return false;
    }
    table->setCurrentIndex(window.MoXing->index(0, amount));
    descending->trigger();
    if (!window.ZuiHouYuJu().contains(QStringLiteral("ORDER BY"))) {
        out() << "no sort: " << window.ZuiHouYuJu() << Qt::endl;
        return false;
    }
    // The same rows as a direct program reads them, the slip and line
    // deciding between equal amounts on both sides.
    const QString join = QStringLiteral("FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = "
                                        "B.SHOUFEIDANJUHAO INNER JOIN G_3MMX F ON B.MLSN = F.MLSN WHERE "
                                        "A.SHOUFEISHIJIAN >= ? AND A.SHOUFEISHIJIAN <= ? AND F.LB_3MDLB = ? AND B.SL > ?");
    UniversalFloor floor(lineRows(join.left(join.indexOf(QLatin1String(" WHERE "))))
                             + join.mid(join.indexOf(QLatin1String(" WHERE ")))
                             + QStringLiteral(" ORDER BY XJJE DESC, A.SHOUFEIDANJUHAO, B.MLSN"),
                         QStringLiteral("SELECT COUNT(*) ") + join);
    if (!floor.ok())
        return false;
    const QVariantList values = window.ZuiHouZhi();
    QStringList floorFirst;
    qint64 floorCount = 0;
    // Each run builds the quantity condition again and runs the query.
    const auto [windowUs, floorUs] = sidesAlternating(
        runs, [&] { window.SheZhiTiaoJian(quantity, TWanNengBiJiao::DaYu, 1); },
        [&] { floorCount = floor.run(values, &floorFirst, 16); });
    // The amounts in the order both read them.
    QStringList shown = firstRows(window);
    auto amounts = [](QStringList rows) {
        for (QString& row : rows)
            row = row.section(QLatin1Char('/'), 2);
        return rows;
    };
    if (shownCount(window) != floorCount || amounts(shown) != amounts(floorFirst) || window.MoXing->lastError().isValid()) {
        out() << "the window and the floor differ: " << shownCount(window) << " / " << floorCount << Qt::endl;
        return false;
    }
    report("universal query, three conditions and a sort", int(floorCount), windowUs, floorUs, 1.2);
    return true;
}

void closeCharts()
{
    QList<QPointer<QWidget>> charts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<TShuJuKeShiHua*>(top))
            charts << top;
    }
    for (const QPointer<QWidget>& chart : charts)
        delete chart.data();
}

// The major categories of 2024 and their bar chart. Each category's total
// adds up its lines' shares of what their slips charged (the receipt's, its
// correction included). The floor is the cheapest way found to those figures:
// one read of the year's lines with their slips' totals and items, the items'
// categories read apart, the shares and the category sums worked out in
// memory. Beside it, timed apart: the same read with each line's category
// joined (the floor before), the grouped statement with the shares in SQL and
// the check for slips charged other than their lines' rounded sum.
bool categoriesOfAYear(TDengLuHuiHua& login, int runs)
{
    TShouFeiDanJuChaXun window(&login);
    window.show();
    auto* from = child<QDateEdit>(&window, "dateEdit_Dt1_DaLeiBie");
    auto* to = child<QDateEdit>(&window, "dateEdit_Dt2_DaLeiBie");
    auto* search = child<QPushButton>(&window, "pushButton_ChaXun_ZhiXing_DaLeiBie");
    auto* chart = child<QPushButton>(&window, "pushButton_ShuJuKeShiHua_3MDLB");
    auto* table = child<QTableView>(&window, "tableView_ChaXunJieGuo_DaLeiBie");
    if (!from || !to || !search || !chart || !table)
        return false;
    const QDate first(2024, 1, 1), last(2024, 12, 31);
    from->setDate(first);
    to->setDate(last);
    const QString joins = QStringLiteral(
        " FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO LEFT JOIN G_3MMX C ON "
        "B.MLSN = C.MLSN WHERE A.SHOUFEISHIJIAN >= ? AND A.SHOUFEISHIJIAN <= ?");
    const QString lines = joins + QStringLiteral(" GROUP BY C.LB_3MDLB");
    // The lines by item with what their slip charged, the items' categories
    // read apart (2 000 rows).
    const QString lineRead = QStringLiteral("SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN, B.SL * B.DJ_K2, COALESCE(A.XJ_A1K2, "
                                            "0) + COALESCE(A.XJ_A2K2, 0), ");
    const QString byItem = joins.left(joins.indexOf(QLatin1String(" LEFT JOIN"))) + joins.mid(joins.indexOf(QLatin1String(" WHERE ")));
    Floor floor(lineRead + QStringLiteral("B.MLSN") + byItem);
    Floor itemCategories(QStringLiteral("SELECT MLSN, LB_3MDLB FROM G_3MMX"));
    // The same with each slip's total read apart, once (as the tab reads it).
    Floor slipTotals(QStringLiteral("SELECT A.SHOUFEIDANJUHAO, ") + QLatin1String(kCharged)
                     + QStringLiteral(" FROM G_AE23_A1 A") + joins.mid(joins.indexOf(QLatin1String(" WHERE "))));
    Floor linesAlone(QStringLiteral("SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN, B.SL * B.DJ_K2, B.MLSN") + byItem);
    // The same with each line's category joined (the floor before).
    Floor joined(lineRead + QStringLiteral("C.LB_3MDLB") + joins);
    Floor grouped(QStringLiteral(
                      "SELECT C.LB_3MDLB, SUM(CASE WHEN B.DJ_K2 * B.SL = ROUND(B.DJ_K2 * B.SL, 2) AND B.DJ_K2 * B.SL >= 0 "
                      "THEN B.DJ_K2 * B.SL ELSE (SELECT ROUND(COALESCE(SUM(X.DJ_K2 * X.SL), 0) + B.DJ_K2 * B.SL, 2) - "
                      "ROUND(COALESCE(SUM(X.DJ_K2 * X.SL), 0), 2) FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO = "
                      "B.SHOUFEIDANJUHAO AND X.MINGXIJILUSN < B.MINGXIJILUSN) END) AS HJJE")
                  + lines);
    // The grouped sum of the lines' own amounts, the floor before the shares.
    Floor amounts(QStringLiteral("SELECT C.LB_3MDLB, SUM(B.DJ_K2 * B.SL) AS HJJE") + lines);
    // The slips whose head differs from their lines' rounded sums.
    Floor check(QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO FROM G_AE23_A1 A WHERE A.SHOUFEISHIJIAN >= ? AND A.SHOUFEISHIJIAN <= ? "
        "AND EXISTS (SELECT 1 FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO HAVING ROUND(SUM(X.DJ_K2 "
        "* X.SL), 2) <> COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0) OR ROUND(SUM(X.DJ_K1 * X.SL), 2) <> "
        "COALESCE(A.XJ_A1K1, 0) + COALESCE(A.XJ_A2K1, 0))"));
    if (!floor.ok() || !itemCategories.ok() || !slipTotals.ok() || !linesAlone.ok() || !joined.ok() || !grouped.ok()
        || !amounts.ok() || !check.ok())
        return false;
    const QVariantList period{Glo_RiKaiShi(first), Glo_RiJieShu(last)};
    QMap<QString, qint64> floorCents, apartCents;
    // The lines as read: slip, line, thousandths, what the slip charged, category.
    struct Line
    {
        int slip;
        int line;
        qint64 hao;
        qint64 charged;
        int category;
    };
    std::vector<Line> read;
    QHash<int, int> categoryOf;
    QStringList categories;
    const auto readCategories = [&] {
        categoryOf.clear();
        categories.clear();
        itemCategories.run({}, [&](const bench::FloorRow& r) {
            const QString c = r.text(1);
            qsizetype k = categories.indexOf(c);
            if (k < 0) {
                k = categories.size();
                categories << c;
            }
            categoryOf.insert(int(r.integer(0)), int(k));
        });
    };
    // The shares by slip, added up by category (an item not in the catalogue
    // under the empty one).
    const auto shareOut = [&](QMap<QString, qint64>& cents) {
        QList<qint64> byCategory(categories.size() + 1, 0);
        QList<bool> seen(categories.size() + 1, false);
        shareBySlip(
            read, [](const Line& first) { return std::optional<qint64>(first.charged); },
            [&](const Line& line, qint64 share) {
                byCategory[line.category + 1] += share;
                seen[line.category + 1] = true;
            });
        cents.clear();
        for (int k = 0; k <= categories.size(); ++k) {
            if (seen.at(k))
                cents[k == 0 ? QString() : categories.at(k - 1)] += byCategory.at(k);
        }
    };
    const auto runFloor = [&] {
        read.clear();
        readCategories();
        floor.run(period, [&](const bench::FloorRow& r) {
            read.push_back({int(r.integer(0)), int(r.integer(1)), r.units(2, 3), r.units(3, 2),
                            categoryOf.value(int(r.integer(4)), -1)});
        });
        shareOut(floorCents);
    };
    QHash<int, qint64> charged;
    const auto runApart = [&] {
        read.clear();
        charged.clear();
        readCategories();
        slipTotals.run(period, [&](const bench::FloorRow& r) { charged.insert(int(r.integer(0)), r.units(1, 2)); });
        linesAlone.run(period, [&](const bench::FloorRow& r) {
            read.push_back({int(r.integer(0)), int(r.integer(1)), r.units(2, 3), charged.value(int(r.integer(0))),
                            categoryOf.value(int(r.integer(3)), -1)});
        });
        shareOut(apartCents);
    };
    // The charts stay open until all runs are done.
    const QList<double> medians = sidesInTurn(
        runs, {[&](QElapsedTimer&) {
                   search->click();
                   chart->click();
                   // The chart window shows and paints.
                   QCoreApplication::processEvents();
               },
               [&](QElapsedTimer&) { runFloor(); }, [&](QElapsedTimer&) { runApart(); }});
    const double windowUs = medians.at(0);
    const double floorUs = std::min(medians.at(1), medians.at(2));
    int charts = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        charts += qobject_cast<TShuJuKeShiHua*>(top) && top->isVisible() ? 1 : 0;
    closeCharts();
    // The rows and sums the window shows, next to the floor's.
    QMap<QString, qint64> shown;
    const auto* model = qobject_cast<const QSqlQueryModel*>(table->model());
    const int category = model ? model->record().indexOf(QStringLiteral("LB_3MDLB")) : -1;
    const int amount = model ? model->record().indexOf(QStringLiteral("HJJE")) : -1;
    for (int r = 0; category >= 0 && amount >= 0 && r < model->rowCount(); ++r)
        shown[model->index(r, category).data().toString()] =
            jine::fen(model->index(r, amount).data(), Glo_LieXiaoShuWei(model, amount));
    if (shown.isEmpty() || shown != floorCents || apartCents != floorCents || charts != runs) {
        out() << "the window and the floor differ: " << shown.size() << " / " << floorCents.size() << " rows, charts "
              << charts << Qt::endl;
        for (auto it = floorCents.cbegin(); it != floorCents.cend(); ++it)
            out() << "  " << it.key() << ": " << shown.value(it.key()) << " / " << it.value() << Qt::endl;
        return false;
    }
    out() << "  floors: the lines with their slip's total " << medians.at(1) / 1000
          << " ms, each slip's total read apart " << medians.at(2) / 1000 << " ms" << Qt::endl;
    report("major categories of a year with their chart", int(shown.size()), windowUs, floorUs, 1.2);
    // The tab's read alone, without the chart.
    const auto [tabUs, tabFloorUs] = sidesAlternating(runs, [&] { search->click(); }, runFloor);
    report("  the tab without the chart", int(shown.size()), tabUs, tabFloorUs, 1.2);
    qint64 differing = 0;
    const double checkUs = bench::medianMicros(runs, [&] { differing = check.run(period); });
    const double joinedUs = bench::medianMicros(runs, [&] { joined.run(period); });
    out() << "  the year's lines read with each line's category joined (the floor before): " << joinedUs / 1000
          << " ms" << Qt::endl;
    const double groupedUs = bench::medianMicros(runs, [&] { grouped.run(period); });
    const double amountsUs = bench::medianMicros(runs, [&] { amounts.run(period); });
    out() << "  the check for slips charged other than their lines (" << differing << " found): " << checkUs / 1000
          << " ms; the grouped statement with the shares in SQL: " << groupedUs / 1000
          << " ms; the grouped sum of the lines' own amounts: " << amountsUs / 1000 << " ms" << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // As the program starts (--tz-unset: as it started before).
    bool tzUnset = false;
    for (int i = 1; i < argc; ++i)
        tzUnset = tzUnset || QByteArray(argv[i]) == "--tz-unset";
    if (!tzUnset)
        Glo_GuDingShiQu();
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BoxWatchdog watchdog;
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 11);
    const bool regenerate = args.contains(QStringLiteral("--regenerate"));

    QString path;
    if (bench::smallMode(args)) {
        sfSmall = true;
        benchshoufei::smallClinic();
        sfLines = 20000;
        sfSlipSpacing = 31536;
        path = bench::madeWorkCopy(QStringLiteral("bench-chargequeries-small"), [](const QString& file) {
            return benchshoufei::fill(file, sfLines) && spread(file);
        });
    } else {
        const qsizetype at = args.indexOf(QStringLiteral("--lines"));
        if (at > 0 && args.value(at + 1).toInt() >= 1000) {
            sfLines = args.value(at + 1).toInt();
            // The slips over the same two years.
            sfSlipSpacing = int(630LL * 1000000 / sfLines);
        }
        const QString generated = clinictest::TestDatabase::scratchDir()
                                  + QStringLiteral("/bench-chargequeries-%1-%2-%3.fdb").arg(sfLines).arg(sfSlipSpacing).arg(kMaking);
        double seconds = 0;
        if (!bench::generatedOnce(generated, regenerate,
                                  [](const QString& file) { return benchshoufei::generate(file, sfLines) && spread(file); },
                                  seconds)) {
            out() << "cannot generate " << generated << Qt::endl;
            return 1;
        }
        if (seconds > 0)
            out() << "generated " << sfLines << " charge lines in " << seconds << " s" << Qt::endl;
        path = bench::workCopy(generated, QStringLiteral("bench-chargequeries-work"));
    }
    if (path.isEmpty()) {
        out() << "cannot prepare the database" << Qt::endl;
        return 1;
    }
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    QString error;
    if (!dm->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                            TFireBirdDataModule::MoRenLianJieXuanXiang, &error)) {
        out() << "cannot connect: " << error << Qt::endl;
        QFile::remove(path);
        return 1;
    }
    TDengLuHuiHua login;
    login.USERSN = 1;
    out() << sfLines << " charge lines, median of " << runs << " alternating runs; " << bench::machineLoad() << Qt::endl;
    const QStringList parts{QStringLiteral("month"), QStringLiteral("universal"), QStringLiteral("categories"),
                            QStringLiteral("opening"), QStringLiteral("total")};
    const bool all = std::none_of(parts.cbegin(), parts.cend(), [&](const QString& p) { return args.contains(p); });
    auto asked = [&](const QString& part) { return all || args.contains(part); };
    const bool ok = (!asked(parts.at(3)) || universalOpening(login, runs))
                    && (!asked(parts.at(0)) || slipsOfAMonth(login, runs))
                    && (!asked(parts.at(1)) || universalQuery(login, runs))
                    && (!asked(parts.at(2)) || categoriesOfAYear(login, runs))
                    && (!asked(parts.at(4)) || totalsUnderConditions(login, runs));
    out() << bench::machineLoad() << Qt::endl;
    dm->GuanBiShuJuKu();
    QFile::remove(path);
    return ok ? 0 : 1;
}

} // namespace bench_shoufeichaxun

BENCH_MAIN(bench_shoufeichaxun)
