// The catalogue search panel at 20 000 items: the first keystroke (the copy
// read from the clinic database, then filtered) and the filter per later
// keystroke, next to the same statement run directly on the panel's SQLite
// copy (the floor). Goals: first keystroke within 100 ms, later ones within
// 1.5 times the floor. bench_zhinengjiansuo [runs] [--small] (4 000 items)
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TFireBirdDataModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <functional>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_zhinengjiansuo {

namespace {

// 20 000 items; 4 000 in the small mode.
int jsItems = 20000;

using bench::medianMicros;

bool fill(QSqlDatabase conn)
{
    static const char* const names[] = {"阿莫西林", "布洛芬", "头孢克肟", "维生素C", "葡萄糖", "板蓝根", "甘草",
                                        "纱布", "注射器", "换药", "血常规", "心电图"};
    static const char* const codes[] = {"AMXL", "BLF", "TBKW", "WSSC", "PTT", "BLG", "GC", "SB", "ZSQ", "HY", "XCG", "XDT"};
    static const char* const kinds[] = {"西药", "西药", "西药", "成药", "西药", "成药", "草药",
                                        "卫材", "卫材", "诊疗", "检验", "检查"};
    conn.transaction();
    QSqlQuery q(conn);
    q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, GG, DW, DJ_JJ, DJ_SJ, KCSL, ISLOCKED,"
                             " YPSFCFY, YPSFJY, R_LASTMODIFYTIME) VALUES (?, ?, ?, ?, '10mg*24', '盒', 8, 12.5, ?,"
                             " FALSE, FALSE, FALSE, CURRENT_TIMESTAMP)"));
    for (int i = 0; i < jsItems; ++i) {
        const int k = i % 12;
        q.bindValue(0, 100000 + i);
        q.bindValue(1, QString::fromUtf8(kinds[k]));
        q.bindValue(2, QString::fromUtf8(names[k]) + QString::number(i));
        q.bindValue(3, QLatin1String(codes[k]) + QString::number(i));
        q.bindValue(4, i % 3);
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
    const int runs = bench::runsArgument(app.arguments(), 50);
    if (bench::smallMode(app.arguments()))
        jsItems = 4000;

    clinictest::ModuleDatabase db;
    if (!db.isConnected() || !fill(TFireBirdDataModule::ShiLi()->LianJie())) {
        out << "cannot prepare the database: " << db.connectError() << Qt::endl;
        return 1;
    }

    // What the main window does after login: the program's copy is read from
    // the server once; each panel then fills its own from it.
    QElapsedTimer login;
    login.start();
    if (!T3MLZhiNengJianSuoMianBan::YuJiaZai()) {
        out << "cannot read the catalogue" << Qt::endl;
        return 1;
    }
    out << "program's copy of " << jsItems << " items read from the server after login: "
        << login.nsecsElapsed() / 1e6 << " ms\n";

    QList<double> first;
    for (int i = 0; i < std::max(3, runs / 10); ++i) {
        T3MLZhiNengJianSuoMianBan panel(nullptr, true);
        QElapsedTimer t;
        t.start();
        panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("A")));
        panel.PinMuLieBiao()->model()->rowCount();
        first << t.nsecsElapsed() / 1e6;
    }
    std::sort(first.begin(), first.end());
    out << "first keystroke of a new panel (its copy of " << jsItems << " items filled, then filtered): median "
        << first.at(first.size() / 2) << " ms (goal 100 ms); server reads " << T3MLZhiNengJianSuoMianBan::FuWuQiDuQuCiShu()
        << "\n";

    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    panel.SheZhiShaiXuanLan(true, false);
    panel.JianSuo(QString());
    // Shown while the operator types, as its hosts show it.
    panel.show();
    const QStringList typed{QStringLiteral("A"), QStringLiteral("AM"), QStringLiteral("AMX"), QStringLiteral("AMXL1"),
                            QStringLiteral("阿"), QStringLiteral("阿莫"), QStringLiteral("头孢克肟19"),
                            QStringLiteral("69012345")};
    double worst = 0;
    for (const QString& text : typed) {
        const T3MLJianSuoTiaoJian condition = T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text);
        int rows = 0;
        const double panelUs = medianMicros(runs, [&] {
            panel.JianSuo(condition);
            rows = panel.PinMuLieBiao()->model()->rowCount();
        });
        const QString sql = panel.ZuiHouChaXun();
        const QVariantList values = panel.ZuiHouCanShu();
        const double floorUs = medianMicros(runs, [&] {
            QSqlQuery q(panel.HuanCunShuJuKu());
            q.prepare(sql);
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values.at(i));
            q.exec();
            for (int r = 0; r < rows && q.next(); ++r)
                q.value(0);
        });
        // The panel lists the statement's rows: all of them, or its first
        // ones with more to read as the list scrolls.
        QSqlQuery all(panel.HuanCunShuJuKu());
        all.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            all.bindValue(i, values.at(i));
        int total = 0;
        if (all.exec())
            while (all.next())
                ++total;
        const QAbstractItemModel* model = panel.PinMuLieBiao()->model();
        if (rows != total && !(rows < total && model->canFetchMore(QModelIndex()))) {
            out << "\"" << text << "\": the panel lists " << rows << " items of its statement's " << total << Qt::endl;
            return 1;
        }
        const double ratio = floorUs > 0 ? panelUs / floorUs : 0;
        worst = std::max(worst, ratio);
        out << qSetFieldWidth(14) << Qt::left << text << qSetFieldWidth(0) << " rows shown " << rows << ", panel "
            << panelUs << " us, floor " << floorUs << " us, ratio " << ratio << "\n";
    }
    out << "worst ratio " << worst << " (goal 1.5)" << Qt::endl;
    return 0;
}

} // namespace bench_zhinengjiansuo

BENCH_MAIN(bench_zhinengjiansuo)
