// Prints how fast the Excel-97 writer composes and writes 65535 rows of ten
// mixed columns (texts, integers, decimals, dates); bench_excel97 [runs]
// [--small] (2 000 rows).
#include "BenchMain.h"
#include "BenchTiming.h"
#include "Glo_Excel97.h"
#include "RivaZedIre.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_excel97 {

namespace {

// Values made on demand, so the figures measure the writer, not a model's storage.
class BenchModel : public QAbstractTableModel
{
public:
    explicit BenchModel(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex& = {}) const override { return m_rows; }
    int columnCount(const QModelIndex& = {}) const override { return 10; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const int r = index.row();
        switch (index.column()) {
        case 0: return r + 1;
        case 1: return QStringLiteral("病人%1").arg(r % 5000);
        case 2: return r % 2 ? QStringLiteral("男") : QStringLiteral("女");
        case 3: return QDate(2024, 1, 1).addDays(r % 366);
        case 4: return 12.5 + r * 0.01;
        case 5: return qint64(r) * 1000003;
        case 6: return QStringLiteral("阿莫西林胶囊 0.25g*24粒");
        case 7: return r % 3 == 0;
        case 8: return 123456.78;
        default: return QStringLiteral("门诊-%1").arg(r);
        }
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("栏目%1").arg(section)) : QVariant();
    }

private:
    int m_rows;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    QTextStream out(stdout);
    const int runs = bench::runsArgument(app.arguments(), 5);
    const int rows = bench::smallMode(app.arguments()) ? 2000 : 65535;

    BenchModel model(rows);
    const QList<int> columns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xls"));

    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QString error;
        if (!Glo_XieExcel97WenJian(&model, columns, path, &error)) {
            out << "write failed: " << error << Qt::endl;
            return 1;
        }
        ms << t.nsecsElapsed() / 1e6;
    }
    const double m = median(ms);
    out << rows << " rows x 10 columns: median " << m << " ms over " << runs << " runs, "
        << qRound64(rows / (m / 1000)) << " rows/s\n";
    out << "file size: " << QFileInfo(path).size() / 1024 << " KiB" << Qt::endl;
    return 0;
}

} // namespace bench_excel97

BENCH_MAIN(bench_excel97)
