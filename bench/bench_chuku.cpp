// Prints the median time of saving a 20-line goods-out document from named
// batches through the data module (TFireBirdDataModule::ZhiDingPiCiChuKu:
// the batches read once, per line the item's total and the batch lowered by
// conditional updates, a line number drawn and the line written, then the
// head; one transaction), next to the floor: the same statements run
// directly, each prepared once for the document and run again with new bound
// values, in one transaction. Goal: within 1.3 times the floor.
//
// bench_chuku [runs] [--small]
#include "BenchFill.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_chuku {

namespace {

constexpr int kLines = 20;
constexpr int kModuleItem = 71001; // batches 81001.., the floor's items and batches 100 on
constexpr int kStock = 100000;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

TChuKuMingXiBiao request(int firstItem)
{
    TChuKuMingXiBiao lines;
    for (int i = 0; i < kLines; ++i) {
        TChuKuMingXi l;
        l.MLSN = firstItem + i;
        l.MC = QStringLiteral("品目%1").arg(i);
        l.GG = QStringLiteral("10g");
        l.DW = QStringLiteral("盒");
        l.SL = 1;
        l.SJ = 12;
        l.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
        l.YBLB = QStringLiteral("甲");
        lines.insert(firstItem + 10000 + i, l);
    }
    return lines;
}

// The floor: the module's statements, each prepared once inside the
// document's transaction (Qt's Firebird driver ties a statement to it).
bool saveDirectly(TFireBirdDataModule* dm, const TChuKuMingXiBiao& lines, int user)
{
    QSqlDatabase db = dm->LianJie();
    // Both numbers are drawn before the transaction, as the module does.
    const qint64 batchNo = dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01"));
    const qint64 document = dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01"));
    if (!db.transaction())
        return false;
    QSqlQuery read(db), total(db), batch(db), number(db), line(db), head(db);
    read.setForwardOnly(true);
    number.setForwardOnly(true);
    QStringList marks;
    for (int i = 0; i < lines.size(); ++i)
        marks << QStringLiteral("?");
    bool ok = read.prepare(QStringLiteral("SELECT MINGXIJILUSN, MLSN, SHENGYUSHULIANG, JJ, CHANPINPIHAO, YOUXIAORIQI, "
                                          "CASE WHEN YOUXIAORIQI < CURRENT_DATE THEN 1 ELSE 0 END FROM G_KC_R2 WHERE "
                                          "(SHENGYUSHULIANG > 0) AND MINGXIJILUSN IN (-1, %1)")
                                           .arg(marks.join(QLatin1Char(','))))
              && total.prepare(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - ? WHERE MLSN = ? AND KCSL >= ?"))
              && batch.prepare(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG - ? "
                                              "WHERE MINGXIJILUSN = ? AND MLSN = ? AND "
                                              "SHENGYUSHULIANG = ? AND SHENGYUSHULIANG >= ? AND (CAST(? AS BOOLEAN) OR "
                                              "YOUXIAORIQI IS NULL OR YOUXIAORIQI >= CURRENT_DATE)"))
              && number.prepare(QStringLiteral("SELECT NEXT VALUE FOR \"SEQ_KB02\" FROM RDB$DATABASE"))
              && line.prepare(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, "
                                             "MLSN, MC, GG, DW, SL, SJ, JJ, RUKU_MINGXIJILUSN, YPSFJY, YBLB) VALUES (?, ?, "
                                             "FUN_GENUUID_D(), FUN_NOW(), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
              && head.prepare(TFireBirdDataModule::ChuKuDanTouSQL);
    QHash<int, QPair<int, double>> remaining;
    if (ok) {
        int i = 0;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            read.bindValue(i++, it.key());
        ok = read.exec();
        while (ok && read.next())
            remaining.insert(read.value(0).toInt(), {read.value(2).toInt(), read.value(3).toDouble()});
    }
    for (auto it = lines.cbegin(); ok && it != lines.cend(); ++it) {
        const TChuKuMingXi& l = it.value();
        total.bindValue(0, l.SL);
        total.bindValue(1, l.MLSN);
        total.bindValue(2, l.SL);
        ok = total.exec() && total.numRowsAffected() == 1;
        const QVariantList values{l.SL, it.key(), l.MLSN, remaining.value(it.key()).first, l.SL, false};
        for (int i = 0; ok && i < values.size(); ++i)
            batch.bindValue(i, values.at(i));
        ok = ok && batch.exec() && batch.numRowsAffected() == 1;
        ok = ok && number.exec() && number.next();
        const qint64 lineSN = ok ? number.value(0).toLongLong() : 0;
        number.finish();
        const QVariantList row{document, lineSN, l.MLSN, l.MC, l.GG, l.DW, l.SL, l.SJ, remaining.value(it.key()).second,
                               it.key(), l.YPSFJY, l.YBLB};
        for (int i = 0; ok && i < row.size(); ++i)
            line.bindValue(i, row.at(i));
        ok = ok && line.exec();
    }
    if (ok) {
        head.bindValue(QStringLiteral(":CHUKUPICIHAO"), batchNo);
        head.bindValue(QStringLiteral(":CHUKUDANJUHAO"), document);
        head.bindValue(QStringLiteral(":CAOZUOYUANSN"), user);
        head.bindValue(QStringLiteral(":CHUKUDANLEIXING"), RivaZedIre::ChuKuLeiXing_DiaoBoChuKu);
        head.bindValue(QStringLiteral(":BINGRENSN"), -1);
        head.bindValue(QStringLiteral(":XM"), QStringLiteral("基准"));
        head.bindValue(QStringLiteral(":XB"), QVariant(QMetaType::fromType<QString>()));
        head.bindValue(QStringLiteral(":SHIFOUPEISONG"), true);
        head.bindValue(QStringLiteral(":PEISONGYUANSN"), user);
        head.bindValue(QStringLiteral(":PEISONGSHIJIAN"), QDateTime::currentDateTime());
        head.bindValue(QStringLiteral(":SHOUFEIDANJUHAO"), -1);
        ok = head.exec() && head.numRowsAffected() == 1;
    }
    if (ok)
        return db.commit();
    out() << "direct save failed: " << read.lastError().text() << "|" << total.lastError().text() << "|"
          << batch.lastError().text() << "|" << number.lastError().text() << "|" << line.lastError().text() << "|"
          << head.lastError().text() << Qt::endl;
    db.rollback();
    return false;
}

// What a side's saves left: its batches' and items' stock and its
// goods-out lines, one text to compare.
QString leftBy(int firstItem)
{
    return clinictest::rowsText(QStringLiteral("SELECT (SELECT SUM(SHENGYUSHULIANG) FROM G_KC_R2 WHERE MLSN BETWEEN %1 "
                                               "AND %2), (SELECT SUM(KCSL) FROM G_3MMX WHERE MLSN BETWEEN %1 AND %2), "
                                               "(SELECT COUNT(*) FROM G_KC_C2 WHERE MLSN BETWEEN %1 AND %2) "
                                               "FROM RDB$DATABASE")
                                    .arg(firstItem)
                                    .arg(firstItem + kLines - 1));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    const int runs = bench::runsArgument(app.arguments(), 40);
    const bool small = bench::smallMode(app.arguments());

    clinictest::ModuleDatabase db;
    if (!db.isConnected()) {
        out() << "cannot connect: " << db.connectError() << Qt::endl;
        return 1;
    }
    if (!bench::reconnectWithForcedWrites(db.path(), out()))
        return 1;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    for (const int first : {kModuleItem, kModuleItem + 100}) {
        for (int i = 0; i < kLines; ++i) {
            if (!clinictest::addItem(first + i, RivaZedIre::KuCunLeiBie_XiYao, QStringLiteral("品目%1").arg(i),
                                     QStringLiteral("盒"), 12, 8)
                || !clinictest::addBatch(91001, first + 10000 + i, first + i, kStock)) {
                out() << "cannot add items" << Qt::endl;
                return 1;
            }
        }
    }
    TDengLuHuiHua login;
    login.USERSN = 1;
    QList<double> module, floor;
    const int warmUp = small ? 0 : 3;
    for (int run = 0; run < runs + warmUp; ++run) {
        TChuKuMingXiBiao lines = request(kModuleItem);
        const TChuKuMingXiBiao direct = request(kModuleItem + 100);
        QElapsedTimer t;
        t.start();
        if (!dm->ZhiDingPiCiChuKu(true, login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, -1, QStringLiteral("基准"),
                                  QVariant(), login.USERSN, QDateTime::currentDateTime(), true)) {
            out() << "module save failed: " << TFireBirdDataModule::ShangCiShiBaiYuanYin() << Qt::endl;
            return 1;
        }
        const double m = t.nsecsElapsed() / 1e6;
        t.restart();
        if (!saveDirectly(dm, direct, login.USERSN))
            return 1;
        const double d = t.nsecsElapsed() / 1e6;
        if (run >= warmUp) {
            module << m;
            floor << d;
        }
    }
    // Both sides took the same from the same stock.
    if (leftBy(kModuleItem) != leftBy(kModuleItem + 100) || leftBy(kModuleItem) == QStringLiteral("(error)")) {
        out() << "the module and the floor left different stock: " << leftBy(kModuleItem) << " / "
              << leftBy(kModuleItem + 100) << Qt::endl;
        return 1;
    }
    std::sort(module.begin(), module.end());
    std::sort(floor.begin(), floor.end());
    const double m = module.at(module.size() / 2);
    const double f = floor.at(floor.size() / 2);
    out() << "goods-out, " << kLines << " lines from named batches (" << runs << " runs): module " << m
          << " ms, floor " << f << " ms, ratio " << (f > 0 ? m / f : 0) << Qt::endl;
    return 0;
}

} // namespace bench_chuku

BENCH_MAIN(bench_chuku)
