#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QTest>

// Dispensing a slip charged without stock-out: the allocation of its lines to
// batches, and the save that issues them, records the codes and marks the
// slip in one transaction. The stock invariants hold after every case.
class TestFaYao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void allocation_data();
    void allocation();
    void linesOfOneItemShareTheBatches();

    void dispensesTheScannedBatchesOnce();
    void failuresRollBackEverything_data();
    void failuresRollBackEverything();
    void scannedPackOfAnExpiredBatchIsRefused();
    void slipWithoutStockLinesIsRefusedInWords();
    void codeOfAnEmptiedBatchLeavesFromAnother_data();
    void codeOfAnEmptiedBatchLeavesFromAnother();
    void openedPackageLeavesUnitByUnit();

private:
    using Hang = TFireBirdDataModule::TFaYaoHang;
    // A slip of patient 501 charged without stock-out with these lines
    // (item, quantity); its charge line ids in order.
    int slip(const QList<QPair<int, int>>& lines, QList<int>* lineIds = nullptr);
    static QStringList stock()
    {
        const clinictest::ReadTogether together;
        return clinictest::tablesOf({QStringLiteral("G_KC_C1"), QStringLiteral("G_KC_C2"), QStringLiteral("G_KC_C3"),
                                     QStringLiteral("G_KC_R3")})
               + clinictest::stockRows();
    }
    static QString handling(int slipSN)
    {
        return clinictest::scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                                      .arg(slipSN))
            .toString();
    }

    // An unused code collected at goods-in for the batch (code row `row`).
    static bool addCode(int row, int batch, const QString& code)
    {
        return clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                               "SHIFOUSHIYONG, SHIFOUCHAILING) SELECT %1, MINGXIJILUSN, MLSN, '%3', "
                                               "FALSE, FALSE FROM G_KC_R2 WHERE MINGXIJILUSN = %2")
                                    .arg(row)
                                    .arg(batch)
                                    .arg(code));
    }
    // One more unused code in the batch than its packs account for is
    // caught by the invariants (and taken out again).
    static void extraCodeIsCaught(int batch);

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestFaYao::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestFaYao::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(clinictest::addChargeItems());
}

void TestFaYao::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    m_db = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

int TestFaYao::slip(const QList<QPair<int, int>>& lines, QList<int>* lineIds)
{
    clinictest::Charge c;
    c.patient = 501;
    c.issue = false;
    for (const auto& [mlsn, quantity] : lines) {
        const QString category = clinictest::scalar(QStringLiteral("SELECT LB_3MDLB FROM G_3MMX WHERE MLSN = %1")
                                                        .arg(mlsn))
                                     .toString();
        c.lines.append({mlsn, category, quantity, 12.5, 12.5});
    }
    QString error;
    const int sn = clinictest::charge(m_login, c, &error);
    if (sn < 1)
        qWarning() << error;
    if (lineIds) {
        for (const QString& id : clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_AE23_A2 WHERE "
                                                                   "SHOUFEIDANJUHAO = %1 ORDER BY 1")
                                                        .arg(sn)))
            lineIds->append(id.toInt());
    }
    return sn;
}

// ---- allocation ----

void TestFaYao::allocation_data()
{
    // batches "id:remaining" in the order given; known codes "code:batch";
    // entries "batch:quantity:code"; per batch "batch:quantity".
    QTest::addColumn<QStringList>("batches");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("perBatch");

    QTest::newRow("a code collected at goods-in leaves from its own batch")
        << QStringList{"1:5", "2:5"} << QStringList{"A:2"} << 1 << QStringList{"A"} << true << QString()
        << QStringList{"2:1:A"} << QStringList{"2:1"};
    QTest::newRow("other codes and the unscanned rest take the batches in order")
        << QStringList{"1:4", "2:20"} << QStringList{} << 10 << QStringList{"X"} << true << QString()
        << QStringList{"1:1:X", "1:3:", "2:6:"} << QStringList{"1:4", "2:6"};
    QTest::newRow("a code whose batch has nothing left takes the first batch with stock")
        << QStringList{"1:2"} << QStringList{"A:9"} << 1 << QStringList{"A"} << true << QString()
        << QStringList{"1:1:A"} << QStringList{"1:1"};
    QTest::newRow("short stock names the missing quantity")
        << QStringList{"1:4", "2:3"} << QStringList{} << 10 << QStringList{} << false
        << QStringLiteral("库存少 3 < 盒 >") << QStringList{} << QStringList{};
    QTest::newRow("more codes than the quantity") << QStringList{"1:4"} << QStringList{} << 1
                                                   << QStringList{"A", "B"} << false << QString() << QStringList{}
                                                   << QStringList{};
    QTest::newRow("quantity 0 without codes takes nothing")
        << QStringList{"1:4"} << QStringList{} << 0 << QStringList{} << true << QString() << QStringList{}
        << QStringList{};
}

void TestFaYao::allocation()
{
    QFETCH(QStringList, batches);
    QFETCH(QStringList, known);
    QFETCH(int, quantity);
    QFETCH(QStringList, codes);
    QFETCH(bool, ok);
    QFETCH(QString, reason);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, perBatch);

    QList<TFireBirdDataModule::TFaYaoPiCi> list;
    for (const QString& b : batches)
        list.append({b.section(QLatin1Char(':'), 0, 0).toInt(), 801, b.section(QLatin1Char(':'), 1).toInt(), 8.0,
                     false, QString()});
    QList<TFireBirdDataModule::TFaYaoMa> knownCodes;
    for (const QString& k : known)
        knownCodes.append({k.section(QLatin1Char(':'), 0, 0), k.section(QLatin1Char(':'), 1).toInt(), 801});
    TChuKuMingXi line;
    line.MLSN = 801;
    line.DW = QStringLiteral("盒");
    line.SL = quantity;
    const QList<TFireBirdDataModule::TFaYaoPiCi> before = list;
    QList<TFireBirdDataModule::TFenPeiXiang> made;
    TChuKuMingXiBiao chuKu;
    QString why = QStringLiteral("stale");
    QCOMPARE(TFireBirdDataModule::FenPeiPiCi(line, codes, list, knownCodes, made, chuKu, why), ok);
    QCOMPARE(why, reason);
    QStringList gotEntries;
    for (const auto& e : std::as_const(made))
        gotEntries << QStringLiteral("%1:%2:%3").arg(e.RUKU_MINGXIJILUSN).arg(e.SL).arg(e.ZHUISUMA);
    QCOMPARE(gotEntries, entries);
    QStringList gotBatches;
    for (auto it = chuKu.cbegin(); it != chuKu.cend(); ++it)
        gotBatches << QStringLiteral("%1:%2").arg(it.key()).arg(it->SL);
    gotBatches.sort();
    QCOMPARE(gotBatches, perBatch);
    if (!ok) {
        // A line that fails leaves the batches to the other lines.
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list[i].SHENGYUSHULIANG, before[i].SHENGYUSHULIANG);
    }
}

void TestFaYao::linesOfOneItemShareTheBatches()
{
    // Two lines of one item: the second sees what the first took, and each
    // batch is issued with the sum of both lines' quantities.
    QList<TFireBirdDataModule::TFaYaoPiCi> batches{{1, 801, 5, 8.0, false, {}}, {2, 801, 10, 9.0, false, {}}};
    TChuKuMingXi line;
    line.MLSN = 801;
    line.DW = QStringLiteral("盒");
    QList<TFireBirdDataModule::TFenPeiXiang> entries;
    TChuKuMingXiBiao chuKu;
    QString why;
    line.SL = 3;
    QVERIFY(TFireBirdDataModule::FenPeiPiCi(line, {}, batches, {}, entries, chuKu, why));
    line.SL = 4;
    QVERIFY(TFireBirdDataModule::FenPeiPiCi(line, {}, batches, {}, entries, chuKu, why));
    QCOMPARE(chuKu.value(1).SL, 5);
    QCOMPARE(chuKu.value(2).SL, 2);
    QCOMPARE(chuKu.value(2).JJ, 9.0);
    QCOMPARE(batches[0].SHENGYUSHULIANG, 0);
    QCOMPARE(batches[1].SHENGYUSHULIANG, 8);
}

// ---- the save ----

void TestFaYao::dispensesTheScannedBatchesOnce()
{
    // Item 801: batch 9101 (100, expiring 2099) from the fixture, plus an
    // expired batch, and two batches expiring sooner, the later-read one first.
    QVERIFY(clinictest::addBatch(9200, 9201, 801, 10, QDate(2020, 1, 1)));
    QVERIFY(clinictest::addBatch(9200, 9202, 801, 10, QDate(2031, 1, 1)));
    QVERIFY(clinictest::addBatch(9200, 9203, 801, 10, QDate(2030, 1, 1)));
    // A code with a quote, collected at goods-in for the latest-expiring batch.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (88001, 9101, 801, 'C''1', FALSE, "
                                            "FALSE)")));
    QList<int> ids;
    const int sn = slip({{801, 3}, {803, 1}, {801, 2}, {802, 1}}, &ids);
    QVERIFY(sn > 0);
    QCOMPARE(handling(sn), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);

    QList<Hang> lines(4);
    for (int i = 0; i < 4; ++i)
        lines[i].SHOUFEI_MINGXIJILUSN = ids[i];
    lines[0].ZhuiSuMa = {QStringLiteral("C'1"), QStringLiteral("X' OR '1'='1")};
    lines[0].ChaiLing = true;
    lines[1].ZhuiSuMa = {QStringLiteral("T1")}; // a treatment: neither issued nor recorded
    QString reason;
    int document = -1;
    QVERIFY2(dm()->ShouFeiDanSaoMaFaYao(m_login, sn, lines, reason, &document), qPrintable(reason));
    QVERIFY(document > 0);

    QCOMPARE(handling(sn), RivaZedIre::ChuKuFangShi_TongBuChuKu);
    // One document of the slip's patient, linked to the slip; the slip was
    // charged 机动收费, so it is a counter sale.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO, CHUKUDANLEIXING, BINGRENSN, XM, SHIFOUPEISONG "
                                               "FROM G_KC_C1 WHERE CHUKUDANJUHAO = %1")
                                    .arg(document)),
             QStringList{QStringLiteral("%1|前台划价销售|501|张三|true").arg(sn)});
    // Both lines of 801 in full (5): the known code from its batch, the
    // other code and the unscanned units from the earliest expiry on, never
    // from the expired batch; the material from its batch.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT RUKU_MINGXIJILUSN, MLSN, SL FROM G_KC_C2 WHERE CHUKUDANJUHAO = %1 "
                                               "ORDER BY 1")
                                    .arg(document)),
             (QStringList{QStringLiteral("9101|801|1"), QStringLiteral("9102|802|1"), QStringLiteral("9203|801|4")}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT B.RUKU_MINGXIJILUSN, C.ZHUISUMA, C.SHIFOUCHUKUDAN, "
                                               "C.SHIFOUCHAILING, C.CHUKU_DANJUHAO - %1 FROM G_KC_C3 C JOIN G_KC_C2 B ON "
                                               "B.MINGXIJILUSN = C.CHUKU_MINGXIJILUSN ORDER BY 2")
                                    .arg(document)),
             (QStringList{QStringLiteral("9101|C'1|true|true|0"), QStringLiteral("9203|X' OR '1'='1|true|true|0")}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT SHIFOUSHIYONG FROM G_KC_R3 WHERE MINGXIJILUSN = 88001")).toBool(),
             true);

    // Dispensed once: a second press is told so and changes nothing.
    const QStringList after = stock();
    QVERIFY(!dm()->ShouFeiDanSaoMaFaYao(m_login, sn, lines, reason));
    QCOMPARE(reason, QStringLiteral("这个收费单的药材已经做了出库操作，不能重复发药出库,本次存盘失败!"));
    QCOMPARE(stock(), after);
}

void TestFaYao::failuresRollBackEverything_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("after");
    QTest::newRow("stock short") << QStringLiteral("short")
                                 << QStringLiteral("\n收费项目 阿莫西林 单位:盒 规格0.25g*24 库存不足!库存少 50 < 盒 >")
                                 << QStringLiteral("仅收费不出库");
    // Fails after the stock-out went through: the stock-out goes back too.
    QTest::newRow("a code that cannot be stored") << QStringLiteral("long") << QString()
                                                  << QStringLiteral("仅收费不出库");
    QTest::newRow("another desk dispensed it meanwhile")
        << QStringLiteral("claimed") << QStringLiteral("这个收费单的药材已经做了出库操作，不能重复发药出库,本次存盘失败!")
        << QStringLiteral("同步出库");
    // Emptied once the slip was read: the save finds the shortage.
    QTest::newRow("another desk emptied the batch meanwhile")
        << QStringLiteral("emptied")
        << QStringLiteral("\n收费项目 阿莫西林 单位:盒 规格0.25g*24 库存不足!库存少 5 < 盒 >")
        << QStringLiteral("仅收费不出库");
    // Its issue holds the item beyond the wait limit: no word of a shortage,
    // the item named.
    QTest::newRow("another desk holds the item")
        << QStringLiteral("changed") << TFireBirdDataModule::BingFaChongTuWenBen() + QStringLiteral("\n阿莫西林")
        << QStringLiteral("仅收费不出库");
    // Not a shortage either: the line is named with what is wrong with it.
    QTest::newRow("more codes than charged")
        << QStringLiteral("codes")
        << QStringLiteral("\n收费项目 阿莫西林 单位:盒 规格0.25g*24 追溯码个数不能超过计费数量!")
        << QStringLiteral("仅收费不出库");
}

void TestFaYao::failuresRollBackEverything()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QFETCH(QString, after);
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (88001, 9101, 801, 'K1', FALSE, "
                                            "FALSE)")));
    QList<int> ids;
    const int sn = slip({{801, how == QLatin1String("short") ? 150 : 5}, {802, 1}}, &ids);
    QVERIFY(sn > 0);
    QList<Hang> lines(2);
    lines[0].SHOUFEI_MINGXIJILUSN = ids[0];
    lines[0].ZhuiSuMa = {how == QLatin1String("long") ? QString(101, QLatin1Char('L')) : QStringLiteral("K1")};
    if (how == QLatin1String("codes"))
        lines[0].ZhuiSuMa = QStringList{"C1", "C2", "C3", "C4", "C5", "C6"};
    lines[1].SHOUFEI_MINGXIJILUSN = ids[1];

    std::unique_ptr<clinictest::Desk> other;
    const bool byOtherDesk = how == QLatin1String("claimed") || how == QLatin1String("emptied")
                             || how == QLatin1String("changed");
    if (byOtherDesk) {
        other = std::make_unique<clinictest::Desk>(dm()->LianJie().databaseName());
        QVERIFY(other->isConnected());
    }
    bool done = false;
    if (how == QLatin1String("changed")) {
        QVERIFY(clinictest::issueHeld(*other, 9101, 801, QStringLiteral("西药"), 2));
        TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
        done = true;
    }
    // The slip is claimed while this desk issues it; the batch is emptied
    // before this desk's save begins.
    const auto at = how == QLatin1String("emptied") ? TFireBirdDataModule::CeShiDian::ShiWuKaiShiQian
                                                    : TFireBirdDataModule::CeShiDian::PiCiYiDu;
    TFireBirdDataModule::SheZhiCeShiGouZi([&](TFireBirdDataModule::CeShiDian point) {
        if (point != at || done || !other)
            return;
        done = true;
        other->run([&](TFireBirdDataModule* desk) {
            if (how == QLatin1String("claimed")) {
                desk->ZhiXingSQL(QStringLiteral("UPDATE G_AE23_A1 SET YAOPINCAILIAOCHUKU = '同步出库' WHERE "
                                                "SHOUFEIDANJUHAO = %1")
                                     .arg(sn));
                return;
            }
            // A proper goods-out of all of batch 9101.
            TChuKuMingXiBiao all;
            TChuKuMingXi l;
            l.MLSN = 801;
            l.SL = 100;
            l.LB_3MDLB = QStringLiteral("西药");
            all.insert(9101, l);
            TDengLuHuiHua login;
            login.USERSN = 1;
            QVERIFY(desk->ZhiDingPiCiChuKu(true, login, all, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(),
                                           QVariant(), QVariant(), QVariant(), QVariant(), true));
        });
    });
    const QStringList before = stock();
    QString why;
    QVERIFY(!dm()->ShouFeiDanSaoMaFaYao(m_login, sn, lines, why));
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    if (how == QLatin1String("changed")) {
        TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
        other->run([](TFireBirdDataModule* desk) { desk->HuiGunShiWu(); });
    }
    QVERIFY2(why.startsWith(reason) && !why.isEmpty(), qPrintable(why));
    // Stock is said to be short only where it is.
    if (!reason.contains(QStringLiteral("库存少")))
        QVERIFY2(!why.contains(QStringLiteral("库存不足")) && !why.contains(QStringLiteral("库存少")), qPrintable(why));
    QCOMPARE(handling(sn), after);
    if (!byOtherDesk) {
        if (how == QLatin1String("short"))
            QCOMPARE(lines[0].KuCunFanKui, QStringLiteral("库存少 50 < 盒 >"));
        QCOMPARE(stock(), before);
    } else {
        QVERIFY(done);
        // Nothing of this desk's save is left: no document of the slip, no
        // issued codes, the goods-in code free.
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(sn))
                     .toInt(),
                 0);
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3")).toInt(), 0);
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT SHIFOUSHIYONG FROM G_KC_R3 WHERE MINGXIJILUSN = 88001"))
                     .toBool(),
                 false);
    }
    other.reset();
}

void TestFaYao::scannedPackOfAnExpiredBatchIsRefused()
{
    // E1 was collected for batch 9201 of item 801, expired since 2020; the
    // item's batch 9101 is good.
    QVERIFY(clinictest::addBatch(9200, 9201, 801, 10, QDate(2020, 1, 1)));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (88001, 9201, 801, 'E1', FALSE, "
                                            "FALSE)")));
    QList<int> ids;
    const int sn = slip({{801, 2}}, &ids);
    QVERIFY(sn > 0);
    QList<Hang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN = ids[0];
    lines[0].ZhuiSuMa = {QStringLiteral("E1")};
    const QStringList before = stock();
    QString reason;
    QVERIFY(!dm()->ShouFeiDanSaoMaFaYao(m_login, sn, lines, reason));
    // Named with its batch and expiry; nothing issued from another batch.
    QVERIFY2(reason.contains(QStringLiteral("E1")) && reason.contains(QStringLiteral("P9201"))
                 && reason.contains(QStringLiteral("2020-01-01")),
             qPrintable(reason));
    QCOMPARE(stock(), before);
    QCOMPARE(handling(sn), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
}

void TestFaYao::slipWithoutStockLinesIsRefusedInWords()
{
    // Only a treatment (803): there is nothing to issue.
    QList<int> ids;
    const int sn = slip({{803, 1}}, &ids);
    QVERIFY(sn > 0);
    QList<Hang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN = ids[0];
    const QStringList before = stock();
    QString reason;
    QVERIFY(!dm()->ShouFeiDanSaoMaFaYao(m_login, sn, lines, reason));
    QCOMPARE(reason, QStringLiteral("你选择的收费单里面没有包括药材项目,不需要扫追溯码出库"));
    QCOMPARE(stock(), before);
    QCOMPARE(handling(sn), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
}

void TestFaYao::codeOfAnEmptiedBatchLeavesFromAnother_data()
{
    QTest::addColumn<bool>("otherDesk");
    QTest::newRow("batch emptied before the dispense") << false;
    // The other desk's dispense waits for the item this desk's stock-out
    // holds, then allocates from what it left.
    QTest::newRow("batch emptied by another desk as this one dispenses") << true;
}

void TestFaYao::codeOfAnEmptiedBatchLeavesFromAnother()
{
    QFETCH(bool, otherDesk);
    // Item 801: batch 9301 of one pack (code A1), batch 9302 of two (B1, B2),
    // both before the fixture's 9101 in expiry order.
    QVERIFY(clinictest::addBatch(9300, 9301, 801, 1, QDate(2031, 1, 1)));
    QVERIFY(clinictest::addBatch(9300, 9302, 801, 2, QDate(2030, 1, 1)));
    QVERIFY(addCode(88001, 9301, QStringLiteral("A1")));
    QVERIFY(addCode(88002, 9302, QStringLiteral("B1")));
    QVERIFY(addCode(88003, 9302, QStringLiteral("B2")));
    QList<int> ids;
    const int sn = slip({{801, 1}}, &ids);
    QVERIFY(sn > 0);
    // The pack of 9301 scanned at the window, as it was handed over.
    QList<Hang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN = ids[0];
    lines[0].ZhuiSuMa = {QStringLiteral("A1")};

    // A stock-out without codes takes the last pack of 9301, whose code stays
    // unused.
    TChuKuMingXiBiao all;
    TChuKuMingXi l;
    l.MLSN = 801;
    l.SL = 1;
    l.LB_3MDLB = QStringLiteral("西药");
    all.insert(9301, l);
    auto issueWithoutCodes = [&](TFireBirdDataModule* desk) {
        return desk->ZhiDingPiCiChuKu(true, m_login, all, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(), QVariant(),
                                      QVariant(), QVariant(), QVariant(), true);
    };
    bool issued = false;
    bool dispensed = false;
    QString reason;
    auto dispense = [&](TFireBirdDataModule* desk) {
        dispensed = desk->ShouFeiDanSaoMaFaYao(m_login, sn, lines, reason);
    };
    if (otherDesk) {
        clinictest::Desk other(dm()->LianJie().databaseName());
        QVERIFY(other.isConnected());
        TFireBirdDataModule::SheZhiDengDaiXianShi(3000);
        const clinictest::RaceTimes t =
            clinictest::race(other, TFireBirdDataModule::CeShiDian::PinMuYiSuoDing, QStringLiteral("G_3MMX"),
                             [&] { issued = issueWithoutCodes(dm()); }, dispense);
        QVERIFY2(t.resumed >= 0, "the other desk was never started");
        // The dispense waited for the stock-out, not for the lock limit.
        QVERIFY2(t.otherDone - t.resumed < 3000, qPrintable(QString::number(t.otherDone - t.resumed)));
    } else {
        issued = issueWithoutCodes(dm());
        dispense(dm());
    }
    QVERIFY2(issued, qPrintable(all.value(9301).RE_CHUKUSHIBAIYUANYIN + TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY2(dispensed, qPrintable(reason));

    // The code of the emptied batch leaves with a pack of the first batch
    // with stock: the trail shows A1 received with 9301 and issued from 9302,
    // whose own codes all stay unused, one more than its packs.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT B.RUKU_MINGXIJILUSN, B.SL, C.ZHUISUMA FROM G_KC_C1 A JOIN "
                                               "G_KC_C2 B ON B.CHUKUDANJUHAO = A.CHUKUDANJUHAO LEFT JOIN G_KC_C3 C ON "
                                               "C.CHUKU_MINGXIJILUSN = B.MINGXIJILUSN WHERE A.SHOUFEIDANJUHAO = %1")
                                    .arg(sn)),
             QStringList{QStringLiteral("9302|1|A1")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT R.RUKU_MINGXIJILUSN, R.ZHUISUMA, R.SHIFOUSHIYONG, "
                                               "B.SHENGYUSHULIANG FROM G_KC_R3 R JOIN G_KC_R2 B ON B.MINGXIJILUSN = "
                                               "R.RUKU_MINGXIJILUSN WHERE R.MLSN = 801 ORDER BY R.ZHUISUMA")),
             (QStringList{QStringLiteral("9301|A1|true|0"), QStringLiteral("9302|B1|false|1"),
                          QStringLiteral("9302|B2|false|1")}));
    const QStringList broken = clinictest::invariantViolations();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    extraCodeIsCaught(9302);
}

void TestFaYao::openedPackageLeavesUnitByUnit()
{
    // Batch 9302 of two packs with their codes; two units leave under B1,
    // opened: B2 stays unused for the pack still there.
    QVERIFY(clinictest::addBatch(9300, 9302, 801, 2, QDate(2030, 1, 1)));
    QVERIFY(addCode(88002, 9302, QStringLiteral("B1")));
    QVERIFY(addCode(88003, 9302, QStringLiteral("B2")));
    QList<int> ids;
    const int sn = slip({{801, 2}}, &ids);
    QVERIFY(sn > 0);
    QList<Hang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN = ids[0];
    lines[0].ZhuiSuMa = {QStringLiteral("B1"), QStringLiteral("B1")};
    lines[0].ChaiLing = true;
    QString reason;
    QVERIFY2(dm()->ShouFeiDanSaoMaFaYao(m_login, sn, lines, reason), qPrintable(reason));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT B.RUKU_MINGXIJILUSN, C.ZHUISUMA, C.SHIFOUCHAILING FROM G_KC_C3 C "
                                               "JOIN G_KC_C2 B ON B.MINGXIJILUSN = C.CHUKU_MINGXIJILUSN")),
             (QStringList{QStringLiteral("9302|B1|true"), QStringLiteral("9302|B1|true")}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9302")).toInt(),
             0);
    // The invariants hold (cleanup); a code beyond the packs is still caught.
    extraCodeIsCaught(9302);
}

void TestFaYao::extraCodeIsCaught(const int batch)
{
    QVERIFY(addCode(88099, batch, QStringLiteral("EXTRA")));
    const QStringList broken = clinictest::invariantViolations();
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_R3 WHERE MINGXIJILUSN = 88099")));
    QVERIFY2(broken.filter(QStringLiteral("goods-in batch holding more unused trace codes than packs: %1").arg(batch))
                     .size()
                 == 1,
             qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFaYao)
#include "tst_fayao.moc"
