#include "DuoJiaAnLi.h"

#include "ChuKuJiaoZheng.h"
#include "JinE.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include <QTest>

namespace duojia {

void anLiBiao()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("issued");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("charged");
    QTest::addColumn<QString>("other");

    // 0.5 x 3 at 2.000 and 1 at 1.000: 2.5 boxes, 3 handed over at their
    // average 1.600, never the 4.00 of the doses.
    QTest::newRow("half doses at two prices") << QStringList{"0.5|3|2", "1|1|1"} << 3 << "1.600" << "4.80" << "4.00";
    // 0.7 x 2 at 2.000 and 1 at 1.000: 2.4 boxes, 2 handed over at 1.583
    // (1.58333 rounded), never the 3.80 of the doses.
    QTest::newRow("part doses at two prices") << QStringList{"0.7|2|2", "1|1|1"} << 2 << "1.583" << "3.17" << "3.80";
    QTest::newRow("half doses at one price") << QStringList{"0.5|3|2", "1|1|2"} << 3 << "2.000" << "6.00" << "5.00";
    QTest::newRow("part doses at one price") << QStringList{"0.7|2|2", "1|1|2"} << 2 << "2.000" << "4.00" << "4.80";
    // Whole units at 2.000 and 2 x 1.002: three at 1.335 (1.33467 rounded)
    // on the slip's line, charged 3 x 1.33467 = 4.004, never 3 x 1.335.
    QTest::newRow("whole units at two prices") << QStringList{"1|1|2", "2|1|1.002"} << 3 << "1.335" << "4.00"
                                               << "4.01";
    // Herbs by the gram: 50 at 0.125 and 50 at 0.126 are 100 x 0.1255, the
    // line reads 0.126; 60 at 0.125 and 40 at 0.126 are 100 x 0.1254.
    QTest::newRow("grams at two prices, on the half") << QStringList{"50|1|0.125", "50|1|0.126"} << 100 << "0.126"
                                                      << "12.55" << "12.60";
    QTest::newRow("grams at two prices") << QStringList{"60|1|0.125", "40|1|0.126"} << 100 << "0.125" << "12.54"
                                         << "12.50";
}

QList<clinictest::OrderLine> dingDanHang(const QStringList& order, const int firstLine)
{
    QList<clinictest::OrderLine> lines;
    for (const QString& l : order) {
        const QStringList f = l.split(QLatin1Char('|'));
        lines.append({firstLine + int(lines.size()), 801, f.at(0), f.at(1).toInt(), 1, f.at(2), f.at(2)});
    }
    return lines;
}

void jianCha(const int slip, const int issued, const QString& price, const QString& charged, const QString& other)
{
    using clinictest::rowsOf;
    const qint64 hao = qRound64(price.toDouble() * 1000);
    const qint64 fen = qRound64(charged.toDouble() * 100);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CAST((XJ_A1K2 + XJ_A2K2) * 100 AS BIGINT), CAST(XJ_A2K1 * 100 AS BIGINT), "
                                   "YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("%1|%1|同步出库").arg(fen)});
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, SL, CAST(DJ_K1 * 1000 AS BIGINT), CAST(DJ_K2 * 1000 AS BIGINT) FROM "
                                   "G_AE23_A2 WHERE SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("801|%1|%2|%2").arg(issued).arg(hao)});
    // Issued as charged, at the slip's price.
    QCOMPARE(rowsOf(QStringLiteral("SELECT B.MLSN, B.RUKU_MINGXIJILUSN, B.SL, CAST(B.SJ * 1000 AS BIGINT) FROM G_KC_C1 A "
                                   "JOIN G_KC_C2 B ON B.CHUKUDANJUHAO = A.CHUKUDANJUHAO WHERE A.SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("801|9101|%1|%2").arg(issued).arg(hao)});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")).toInt(),
             100 - issued);
    QStringList violations = clinictest::invariantViolations();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    // The goods-out document shows what the slip charged.
    QString cuoWu;
    QList<qint64> change;
    const int document = clinictest::scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1")
                                                .arg(slip))
                             .toInt();
    QVERIFY2(chukujiaozheng::DanJu(document, false, &change, &cuoWu), qPrintable(cuoWu));
    QCOMPARE(jine::haoFen(issued * hao) + change.value(0), fen);

    // A slip charged otherwise while its line and its stock-out say whole
    // units at the order's prices is caught.
    const QString amounts = QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = %1, XJ_A2K2 = %1, XJ_A2K3 = %1, XJ_A2K3_INIT "
                                           "= %1 WHERE SHOUFEIDANJUHAO = %2");
    QVERIFY(clinictest::exec(amounts.arg(other).arg(slip)));
    violations = clinictest::invariantViolations();
    QVERIFY(clinictest::exec(amounts.arg(charged).arg(slip)));
    QVERIFY2(violations.filter(QStringLiteral("slip payable parts do not add up to its lines")).size() == 1,
             qPrintable(violations.join(QLatin1Char('\n'))));
}

} // namespace duojia
