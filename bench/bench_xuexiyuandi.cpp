// The learning corner's filter per keystroke over 20 000 Chinese-medicine
// terms: the window's own search (its statement prepared, run and the first
// rows read into its list) next to the same statement prepared once and its
// rows read directly. Goal: within 1.5 times. bench_xuexiyuandi [runs]
// [--small] (2 000 terms).
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/ModuleDatabase.h"

#include "GeRenGongYong.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TXueXiYuanDi.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>

#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_xuexiyuandi {

namespace {

bool fill(QSqlDatabase conn, int terms)
{
    static const char* const words[] = {"气虚", "血瘀", "阴虚", "阳虚", "湿热", "风寒", "肝郁", "脾虚"};
    static const char* const codes[] = {"QX", "XY", "YX", "YANGX", "SR", "FH", "GY", "PX"};
    conn.transaction();
    QSqlQuery q(conn);
    q.prepare(QStringLiteral("INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < terms; ++i) {
        const int k = i % 8;
        q.bindValue(0, 100000 + i);
        q.bindValue(1, QString::fromUtf8(words[k]) + QString::number(i));
        q.bindValue(2, QStringLiteral("释义 %1:").arg(i) + QString::fromUtf8(words[(k + 3) % 8]).repeated(20));
        q.bindValue(3, QLatin1String(codes[k]) + QString::number(i));
        if (!q.exec())
            return false;
    }
    return conn.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    QTextStream out(stdout);
    bench::BoxWatchdog watchdog;
    const int runs = bench::runsArgument(app.arguments(), 21);
    const int terms = bench::smallMode(app.arguments()) ? 2000 : 20000;

    clinictest::ModuleDatabase db;
    if (!db.isConnected() || !fill(TFireBirdDataModule::ShiLi()->LianJie(), terms)) {
        out << "cannot prepare the database: " << db.connectError() << Qt::endl;
        return 1;
    }

    TXueXiYuanDi window;
    window.show();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhongYiShuYu"));
    auto* table = window.findChild<QTableView*>(QStringLiteral("tableView_ZhongYiShuYu"));
    if (!box || !table) {
        out << "the window has no term search" << Qt::endl;
        return 1;
    }

    out << "learning corner, " << terms << " terms, median of " << runs << " runs per keystroke (us):\n";
    double worst = 0;
    for (const QString& text : {QStringLiteral("气"), QStringLiteral("气虚"), QStringLiteral("气虚1"),
                                QStringLiteral("气虚1999"), QStringLiteral("QX"), QStringLiteral("YANGX123"),
                                QStringLiteral("没有的词")}) {
        // The window's statement for this text, prepared once.
        const QString pattern = Glo_BaoHanMoShi(text.trimmed().toUpper());
        const QString sql = QStringLiteral("SELECT MINGXIJILUSN, CIHUI, JIESHI FROM G_AC04_A7  WHERE CIHUI LIKE %1 OR "
                                           "JIESHI LIKE %2 OR PINYIN LIKE %3 ")
                                .arg(Glo_MoShiCanShu(QStringLiteral(":T1"), pattern),
                                     Glo_MoShiCanShu(QStringLiteral(":T2"), pattern),
                                     Glo_MoShiCanShu(QStringLiteral(":T3"), pattern));
        QSqlQuery floor(TFireBirdDataModule::ShiLi()->LianJie());
        floor.setForwardOnly(true);
        if (!floor.prepare(sql)) {
            out << "floor: cannot prepare" << Qt::endl;
            return 1;
        }
        int rows = 0, floorRows = 0;
        const auto [windowUs, floorUs] = bench::alternatingMedians(
            runs,
            [&] {
                // Cleared quietly, so that only the typed text is searched.
                const bool blocked = box->blockSignals(true);
                box->clear();
                box->blockSignals(blocked);
                box->setText(text);
                rows = table->model()->rowCount();
            },
            [&] {
                for (const char* name : {":T1", ":T2", ":T3"})
                    floor.bindValue(QLatin1String(name), pattern);
                floor.exec();
                floorRows = 0;
                for (; floorRows < TXueXiYuanDi::DiYiPiHangShu && floor.next(); ++floorRows) {
                    for (int c = 0; c < 3; ++c)
                        floor.value(c);
                }
                floor.finish();
            });
        if (rows != floorRows) {
            out << "\"" << text << "\": the window lists " << rows << " terms, the floor reads " << floorRows << Qt::endl;
            return 1;
        }
        const double ratio = floorUs > 0 ? windowUs / floorUs : 0;
        worst = std::max(worst, ratio);
        out << qSetFieldWidth(10) << Qt::left << text << qSetFieldWidth(0) << " rows " << rows << ", window "
            << windowUs << ", floor " << floorUs << ", ratio " << ratio << "\n";
    }
    out << "worst ratio " << worst << " (goal 1.5)" << Qt::endl;
    return 0;
}

} // namespace bench_xuexiyuandi

BENCH_MAIN(bench_xuexiyuandi)
