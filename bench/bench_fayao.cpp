// A scan in the scan-to-dispense window over 100 000 goods-in trace codes
// (bench_fayao [runs] [--regenerate] [--small]): a code typed into the scan box and
// Enter (its look-up, the jump to its item's line, the line's codes written
// and shown), next to the look-up statement prepared once and run with the
// code. Goals: every scan within 50 ms and within 1.5 times its look-up.
// Beside them, what any window's scan costs before its own work: the code and
// Enter typed into a bare line edit, and a code added to a shown list.
#include "BenchFill.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/Fixtures.h"
#include "support/TestDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <functional>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_fayao {

namespace {

using bench::out;

// Items of 10 batches each (1 000, 100 in the small mode), every batch with
// 10 codes "Z<batch>-<n>"; the batches numbered from 900000, each one's item
// its number modulo the items.
QStringList fillStatements(int items)
{
    return {QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, JSM, DJ_JJ, DJ_SJ, KCSL, "
                           "ISLOCKED, YPSFJY, YPSFCFY) VALUES (500000 + :I, '西药', '药品' || :I, '1', "
                           "'盒', 'YP' || :I, 1, 2, 0, FALSE, FALSE, FALSE); I = I + 1; END END")
                .arg(items),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                           "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (800000 + :I, 1, CURRENT_TIMESTAMP, "
                           "510100001, '普通进货入库', CURRENT_TIMESTAMP); I = I + 1; END END")
                .arg(items),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, "
                           "RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, YOUXIAORIQI) VALUES "
                           "(900000 + :I, 800000 + MOD(:I, %2), 500000 + MOD(:I, %2), 'x', '1', '盒', "
                           "10, 10, 1, 2, 'P' || :I, '2099-01-01'); I = I + 1; END END")
                .arg(items * 10)
                .arg(items),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                           "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (2000000 + :I, 900000 + :I / 10, "
                           "500000 + MOD(:I / 10, %2), 'Z' || (900000 + :I / 10) || '-' || MOD(:I, 10), "
                           "FALSE, FALSE); I = I + 1; END END")
                .arg(items * 100)
                .arg(items),
            QStringLiteral("UPDATE G_3MMX A SET KCSL = (SELECT COALESCE(SUM(SHENGYUSHULIANG), 0) FROM "
                           "G_KC_R2 R WHERE R.MLSN = A.MLSN) WHERE MLSN >= 500000")};
}

// Scans each kind of code runs times, as a pharmacist scans: a new code each
// time (a code scanned again on its line is refused). False when a scan did
// not land on the line it belongs to.
bool measure(int runs, int items, TDengLuHuiHua& login)
{
    // A slip of five items, charged without stock-out, with room for every scan.
    const int step = items / 10;
    clinictest::Charge c;
    c.patient = 501;
    c.issue = false;
    for (int i = 0; i < 5; ++i)
        c.lines.append({500000 + step * i, QStringLiteral("西药"), 100000, 2.0, 2.0});
    QString error;
    if (!clinictest::addPatient(501)) {
        out() << "cannot add the patient" << Qt::endl;
        return false;
    }
    const int slip = clinictest::charge(login, c, &error);
    if (slip < 1) {
        out() << "cannot charge: " << error << Qt::endl;
        return false;
    }
    TShouFeiDanSaoMaFaYaoFrm window(&login);
    window.show();
    window.ZaiRuShouFeiDan(slip);
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("treeWidget_XiangMuLieBiao"));
    tree->setCurrentItem(tree->topLevelItem(0));
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
    auto* scanned = window.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SL"));

    QSqlQuery bare(dm()->LianJie());
    bare.setForwardOnly(true);
    if (!bare.prepare(QStringLiteral("SELECT FIRST 2 MLSN FROM G_KC_R3 WHERE ZHUISUMA = :ZHUISUMA")))
        out() << "bare: " << bare.lastError().text() << Qt::endl;
    auto lookUp = [&](const QString& code) {
        bare.bindValue(QStringLiteral(":ZHUISUMA"), code);
        int rows = 0;
        if (bare.exec())
            while (bare.next()) {
                bare.value(0);
                ++rows;
            }
        bare.finish();
        return rows;
    };

    // Scan n of each kind: a code of the slip's third item (the first scan
    // jumps to its line), one of the last batch's item (not on the slip, the
    // last codes of the index), one found nowhere, one with a quote. The
    // items' batches lie `items` apart, ten codes each.
    const int onSlip = 2 * step;
    const std::array<std::function<QString(int)>, 4> kinds{
        [&](int n) { return QStringLiteral("Z%1-%2").arg(900000 + onSlip + items * (n / 10)).arg(n % 10); },
        [&](int n) { return QStringLiteral("Z%1-%2").arg(900000 + items * 10 - 1 - items * (n / 10)).arg(9 - n % 10); },
        [](int n) { return QStringLiteral("NOT-KNOWN-%1").arg(n); },
        [](int n) { return QStringLiteral("Z9'00-%1").arg(n); }};
    out() << "code | scan ms | look-up ms | ratio" << Qt::endl;
    double worst = 0;
    double slowest = 0;
    for (const auto& kind : kinds) {
        int n = 0;
        QString code = kind(0);
        const auto [scanMicros, bareMicros] = bench::alternatingMedians(
            runs,
            [&] {
                box->setText(code);
                QTest::keyClick(box, Qt::Key_Return);
            },
            [&] {
                lookUp(code);
                code = kind(++n);
            });
        const double ratio = scanMicros / bareMicros;
        worst = std::max(worst, ratio);
        slowest = std::max(slowest, scanMicros / 1000.0);
        out() << kind(0) << " | " << QString::number(scanMicros / 1000.0, 'f', 2) << " | "
              << QString::number(bareMicros / 1000.0, 'f', 2) << " | " << QString::number(ratio, 'f', 2) << Qt::endl;
    }
    out() << "slowest scan " << QString::number(slowest, 'f', 2) << " ms (goal 50), worst ratio "
          << QString::number(worst, 'f', 2) << " (goal 1.5)" << Qt::endl;
    // Every scan on the third item's line: the first jumped there, the rest
    // stay on the current line; the line and the panel count them.
    const QTreeWidgetItem* line = tree->currentItem();
    const int item = line ? line->data(TShouFeiDanSaoMaFaYaoFrm::Lie_MLSN, Qt::DisplayRole).toInt() : -1;
    const int onLine = line ? line->data(TShouFeiDanSaoMaFaYaoFrm::Lie_YiSaoMa, Qt::DisplayRole).toInt() : -1;
    if (item != 500000 + onSlip || onLine != 4 * runs || scanned->text() != QString::number(onLine)) {
        out() << "the scans did not land: item " << item << " holds " << onLine << " codes, the panel shows "
              << scanned->text() << ", for " << 4 * runs << " scans" << Qt::endl;
        window.SheZhiYouXiuGai(false);
        return false;
    }

    // What any window's scan costs before its own work: the code and Enter
    // typed into a bare line edit that does nothing with them.
    QLineEdit bareBox;
    bareBox.show();
    const auto [keyMicros, lookUpMicros] = bench::alternatingMedians(
        runs,
        [&] {
            bareBox.setText(QStringLiteral("Z900200-3"));
            QTest::keyClick(&bareBox, Qt::Key_Return);
        },
        [&] { lookUp(QStringLiteral("Z900200-3")); });
    out() << "a bare line edit taking the code and Enter, nothing looked up: "
          << QString::number(keyMicros / 1000.0, 'f', 3) << " ms, " << QString::number(keyMicros / lookUpMicros, 'f', 2)
          << " times the look-up" << Qt::endl;

    // The least a scan shows: the code added to a shown list and its count.
    QWidget shown;
    auto* codes = new QTreeWidget(&shown);
    auto* count = new QLineEdit(&shown);
    shown.show();
    const auto [showMicros, lookUpMicros2] = bench::alternatingMedians(
        runs,
        [&] {
            codes->insertTopLevelItem(0, new QTreeWidgetItem({QStringLiteral("Z900200-3")}));
            count->setText(QString::number(codes->topLevelItemCount()));
        },
        [&] { lookUp(QStringLiteral("Z900200-3")); });
    out() << "a code added to a shown list with its count, nothing looked up: "
          << QString::number(showMicros / 1000.0, 'f', 3) << " ms, "
          << QString::number(showMicros / lookUpMicros2, 'f', 2) << " times the look-up" << Qt::endl;
    window.SheZhiYouXiuGai(false);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BoxWatchdog watchdog;
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const bool small = bench::smallMode(args);
    // A scan onto a line that holds codes already is the common one, so the
    // small mode scans each kind three times. Each kind has 100 codes.
    const int runs = std::min(small ? 3 : bench::runsArgument(args, 11), 100);
    const int items = small ? 100 : 1000;
    const QStringList statements = fillStatements(items);
    const QString path = bench::generatedWorkCopy(QStringLiteral("bench-fayao"), args,
                                                  [&](const QString& file) { return bench::fillWith(file, statements); });
    bool landed = false;
    const int result = bench::onWorkCopy(path, out(), [&] {
        TDengLuHuiHua login;
        login.USERSN = 1;
        landed = measure(runs, items, login);
    });
    return result != 0 ? result : landed ? 0 : 1;
}

} // namespace bench_fayao

BENCH_MAIN(bench_fayao)
