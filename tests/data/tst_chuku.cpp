#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "ChuKuJiaoZheng.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TChuKuZhuiSuMa.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QDateTime>
#include <QMap>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace clinictest;

// Goods-out from named and from automatically chosen batches, the stock
// check, goods-out revocation and the supplementary stock-out of a charge
// slip, against a real database; the invariants are checked after each case.
class TestChuKu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namedBatchesOneDocument();
    void namedBatchesByCategory();
    void namedBatchLineVerdicts_data();
    void namedBatchLineVerdicts();
    void namedBatchesWithoutStockLine();
    void expiredBatchGoesOnlyAsWriteOffOrReturn_data();
    void expiredBatchGoesOnlyAsWriteOffOrReturn();
    void namedBatchStatementFailures_data();
    void namedBatchStatementFailures();
    void stockNeverBelowZero_data();
    void stockNeverBelowZero();
    void failedNumberDrawWritesNothing();

    void automaticAllocation_data();
    void automaticAllocation();
    void automaticMergesLinesAndSplitsByCategory();
    void automaticRefusals_data();
    void automaticRefusals();
    void stockCheck();

    void revokeDocument();
    void revokeReleasesTraceCodes();
    void revokeRefusals();
    void revokeFailsWhenCodesCannotBeReleased();
    void rowsCarryGuidAndStamp();
    void revokeByHandRules_data();
    void revokeByHandRules();

    void supplementaryStockOut_data();
    void supplementaryStockOut();
    void supplementaryShortage();
    void slipsDocumentShowsWhatItCharged_data();
    void slipsDocumentShowsWhatItCharged();
    void slipsDocumentLinesShareAsTheSlip_data();
    void slipsDocumentLinesShareAsTheSlip();

private:
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static qint64 sequence() { return scalar(QStringLiteral("SELECT GEN_ID(SEQ_KB01, 0) FROM RDB$DATABASE")).toLongLong(); }
    static QStringList snapshot()
    {
        const ReadTogether together;
        return stockRows() + rowsOf(QStringLiteral("SELECT * FROM G_KC_C1 ORDER BY CHUKUDANJUHAO"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_C2 ORDER BY MINGXIJILUSN"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_C1T2 ORDER BY CHUKUDANJUHAO"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_C2T2 ORDER BY MINGXIJILUSN"))
               + rowsOf(QStringLiteral("SELECT * FROM G_AE23_A1 ORDER BY SHOUFEIDANJUHAO"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY MINGXIJILUSN"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_C3 ORDER BY MINGXIJILUSN"));
    }
    static TChuKuMingXi line(int mlsn, const QString& category, int quantity, double price = 12.5)
    {
        TChuKuMingXi m;
        m.MLSN = mlsn;
        m.MC = QStringLiteral("品%1").arg(mlsn);
        m.GG = QStringLiteral("10ml");
        m.DW = QStringLiteral("盒");
        m.SL = quantity;
        m.SJ = price;
        m.LB_3MDLB = category;
        m.YBLB = QStringLiteral("乙");
        return m;
    }
    bool issueNamed(TChuKuMingXiBiao& lines, bool oneDocument = true)
    {
        return dm()->ZhiDingPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, -1,
                                      QStringLiteral("城东药房"), QVariant(), 7, QDateTime(QDate(2024, 5, 6), QTime(9, 0)),
                                      oneDocument);
    }
    bool issueAuto(TChuKuMingXiBiao& lines, bool expiryOrder = true, bool oneDocument = true, bool checkOnly = false)
    {
        return dm()->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou, checkOnly,
                                     expiryOrder, 501, QStringLiteral("张三"), QStringLiteral("男"), 7,
                                     QDateTime(QDate(2024, 5, 6), QTime(9, 0)), oneDocument);
    }
    static void insertSlip(int slip, const QString& handling);

    std::unique_ptr<ModuleDatabase> m_db;
    TDengLuHuiHua m_login;
    const QString xiYao = RivaZedIre::KuCunLeiBie_XiYao;
    const QString weiCai = RivaZedIre::KuCunLeiBie_WeiCai;
    const QString caoYao = RivaZedIre::KuCunLeiBie_CaoYao;
};

void TestChuKu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
}

void TestChuKu::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addPatient(501));
    QVERIFY(addItem(20001, xiYao) && addItem(20002, weiCai) && addItem(20003, caoYao)
            && addItem(20009, QStringLiteral("诊疗"), QStringLiteral("换药"), QStringLiteral("次")));
}

void TestChuKu::cleanup()
{
    const QStringList broken = afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestChuKu::insertSlip(int slip, const QString& handling)
{
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIDANPICIHAO, SHOUFEIYUANSN, "
                                "SHOUFEISHIJIAN, BINGRENSN, XM, XB, XJ_A1K1, XJ_A1K2, XJ_A1K3, XJ_A1K4, XJ_A2K1, XJ_A2K2, "
                                "XJ_A2K3, XJ_A2K3_INIT, XJ_A2K4, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI) VALUES (%1, %1, 3, "
                                "'2024-05-06 08:30:00', 501, '张三', '男', 0, 0, 0, 0, 0, 0, 0, 0, 0, '%2', '机动收费')")
                     .arg(slip)
                     .arg(handling)));
}

// ---- named batches ----

void TestChuKu::namedBatchesOneDocument()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10, QDate(2030, 1, 1), 8.25) && addBatch(9001, 9102, 20001, 6)
            && addBatch(9002, 9103, 20002, 4, QDate(2030, 1, 1), 1.5));
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 3)}, {9102, line(20001, xiYao, 6)}, {9103, line(20002, weiCai, 4)}};
    const qint64 drawnBefore = sequence();
    QVERIFY(issueNamed(lines));

    // Two numbers: the stock-out batch and the one document.
    QCOMPARE(sequence(), drawnBefore + 2);
    const int document = int(drawnBefore + 2);
    QCOMPARE(lines.size(), 3);
    QSet<int> batches;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const TChuKuMingXi& m = it.value();
        QVERIFY(it.key() >= 100000); // the new goods-out line numbers
        QVERIFY(m.ChuKuChengGong);
        QCOMPARE(m.RE_CHUKUSHIBAIYUANYIN, QStringLiteral("OK"));
        QCOMPARE(m.CHUKUDANJUHAO, document);
        QCOMPARE(m.CHUKUPICIHAO, document - 1);
        QCOMPARE(m.JJ, m.RUKU_MINGXIJILUSN == 9101 ? 8.25 : m.RUKU_MINGXIJILUSN == 9103 ? 1.5 : 8.0);
        batches << m.RUKU_MINGXIJILUSN;
        QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, MLSN, MC, GG, DW, SL, SJ, JJ, RUKU_MINGXIJILUSN, YPSFJY, "
                                       "YBLB FROM G_KC_C2 WHERE MINGXIJILUSN = %1")
                            .arg(it.key())),
                 QStringList{QStringLiteral("%1|%2|品%2|10ml|盒|%3|12.5|%4|%5|false|乙")
                                 .arg(document)
                                 .arg(m.MLSN)
                                 .arg(m.SL)
                                 .arg(m.JJ)
                                 .arg(m.RUKU_MINGXIJILUSN)});
    }
    QCOMPARE(batches, (QSet<int>{9101, 9102, 9103}));
    QCOMPARE(stockRows(), (QStringList{QStringLiteral("9101|7"), QStringLiteral("9102|0"), QStringLiteral("9103|0"),
                                   QStringLiteral("20001|7"), QStringLiteral("20002|0"), QStringLiteral("20003|0"),
                                   QStringLiteral("20009|0")}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, CHUKUPICIHAO, CAOZUOYUANSN, CHUKUDANLEIXING, SHIFOUPEISONG, "
                                   "PEISONGYUANSN, PEISONGSHIJIAN, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, "
                                   "HUAJIASHIJIAN IS NOT NULL FROM G_KC_C1")),
             QStringList{QStringLiteral("%1|%2|7|调拨出库|true|7|2024-05-06T09:00:00.000|-1|-1|城东药房|NULL|true")
                             .arg(document)
                             .arg(document - 1)});
}

void TestChuKu::namedBatchesByCategory()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9002, 9103, 20002, 4));
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 1)}, {9103, line(20002, weiCai, 1)}};
    const qint64 first = sequence() + 1;
    QVERIFY(issueNamed(lines, false));
    // Five numbers: the batch, then 西药, 草药, 成药, 卫材; headers only for used ones.
    QCOMPARE(sequence(), first + 4);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, CHUKUPICIHAO FROM G_KC_C1 ORDER BY 1")),
             (QStringList{QStringLiteral("%1|%2").arg(first + 1).arg(first),
                          QStringLiteral("%1|%2").arg(first + 4).arg(first)}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, CHUKUDANJUHAO FROM G_KC_C2 ORDER BY 1")),
             (QStringList{QStringLiteral("20001|%1").arg(first + 1), QStringLiteral("20002|%1").arg(first + 4)}));
}

void TestChuKu::namedBatchLineVerdicts_data()
{
    QTest::addColumn<int>("batch");
    QTest::addColumn<int>("mlsn");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("reason");
    QTest::newRow("more than the batch holds") << 9102 << 20001 << "西药" << 5 << "库存少 2 < 盒 >";
    QTest::newRow("batch used up") << 9103 << 20001 << "西药" << 5 << "库存少 5 < 盒 >";
    QTest::newRow("no such batch") << 9999 << 20001 << "西药" << 2 << "库存少 2 < 盒 >";
    QTest::newRow("batch of another item") << 9104 << 20001 << "西药" << 1 << "这个批次不是该品目的批次";
    QTest::newRow("quantity zero") << 9102 << 20001 << "西药" << 0 << "出库数量必须大于0";
    QTest::newRow("quantity negative") << 9102 << 20001 << "西药" << -2 << "出库数量必须大于0";
    QTest::newRow("not a stock category") << 9102 << 20009 << "诊疗" << 1 << "不是库存类别的品目,不能出库";
}

void TestChuKu::namedBatchLineVerdicts()
{
    QFETCH(int, batch);
    QFETCH(int, mlsn);
    QFETCH(QString, category);
    QFETCH(int, quantity);
    QFETCH(QString, reason);
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9001, 9102, 20001, 3) && addBatch(9001, 9103, 20001, 4)
            && addBatch(9002, 9104, 20002, 4));
    // Batch 9103 was used up by an earlier issue.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, SHOUFEIDANJUHAO) VALUES (8001, -1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, SL, RUKU_MINGXIJILUSN) "
                                "VALUES (8001, 8101, 20001, 4, 9103)")));
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 0 WHERE MINGXIJILUSN = 9103")));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - 4 WHERE MLSN = 20001")));
    const QStringList before = snapshot();

    TChuKuMingXi bad = line(mlsn, category, quantity);
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 2)}, {batch, bad}};
    QVERIFY(!issueNamed(lines));
    QCOMPARE(snapshot(), before);
    // Every line comes back under its batch with its own verdict.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.value(9101).ChuKuChengGong);
    QCOMPARE(lines.value(9101).RE_CHUKUSHIBAIYUANYIN, QStringLiteral("OK"));
    QCOMPARE(lines.value(9101).RUKU_MINGXIJILUSN, 9101);
    QVERIFY(!lines.value(batch).ChuKuChengGong);
    QCOMPARE(lines.value(batch).RE_CHUKUSHIBAIYUANYIN, reason);
    QCOMPARE(lines.value(batch).CHUKUDANJUHAO, -1);
}

void TestChuKu::namedBatchesWithoutStockLine()
{
    TChuKuMingXiBiao lines{{1, line(20009, QStringLiteral("诊疗"), 1)}};
    const TChuKuMingXiBiao request = lines;
    const qint64 drawn = sequence();
    QVERIFY(!issueNamed(lines));
    TChuKuMingXiBiao empty;
    QVERIFY(!issueNamed(empty));
    QCOMPARE(lines.size(), request.size());
    QCOMPARE(lines.value(1).RE_CHUKUSHIBAIYUANYIN, QString());
    QCOMPARE(sequence(), drawn);
}

void TestChuKu::expiredBatchGoesOnlyAsWriteOffOrReturn_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("expiredGoes");
    QTest::newRow("transfer to a department") << RivaZedIre::ChuKuLeiXing_DiaoBoChuKu << false;
    QTest::newRow("sale at the desk") << RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou << false;
    QTest::newRow("dispensing an order by scanned codes") << RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu << false;
    QTest::newRow("write-off") << RivaZedIre::ChuKuLeiXing_ShiWuBaoSun << true;
    QTest::newRow("return to the supplier") << RivaZedIre::ChuKuLeiXing_GongHuoShangTuiHuo << true;
}

void TestChuKu::expiredBatchGoesOnlyAsWriteOffOrReturn()
{
    QFETCH(QString, type);
    QFETCH(bool, expiredGoes);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    QVERIFY(addBatch(9001, 9105, 20001, 4, yesterday) && addBatch(9001, 9106, 20001, 4, QDate::currentDate()));
    const QStringList before = snapshot();
    auto issue = [&](TChuKuMingXiBiao& lines) {
        return dm()->ZhiDingPiCiChuKu(true, m_login, lines, type, 501, QStringLiteral("张三"), QVariant(), 7,
                                      QDateTime(QDate(2024, 5, 6), QTime(9, 0)), true);
    };
    // A batch that expires today still goes out.
    TChuKuMingXiBiao today{{9106, line(20001, xiYao, 1)}};
    QVERIFY(issue(today));
    TChuKuMingXiBiao lines{{9105, line(20001, xiYao, 2)}};
    QCOMPARE(issue(lines), expiredGoes);
    if (expiredGoes) {
        QCOMPARE(count(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9105")), 2);
        return;
    }
    // The refusal names the batch and its expiry date.
    QVERIFY(!lines.value(9105).ChuKuChengGong);
    QCOMPARE(lines.value(9105).RE_CHUKUSHIBAIYUANYIN,
             QStringLiteral("批次 9105 (批号 P9105) 已于 %1 过期,只能报损或退回供货商")
                 .arg(yesterday.toString(QStringLiteral("yyyy-MM-dd"))));
    QCOMPARE(count(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9105")), 4);
    QVERIFY(snapshot() != before);
}

void TestChuKu::namedBatchStatementFailures_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("reason"); // of the failing line; empty: every line "OK"
    // Told in words, never by the statement.
    const QString refused = QStringLiteral("数据库没有接受这一行的出库,本次出库没有保存,请稍后重试");
    QTest::newRow("goods-out line refused") << "ALTER TABLE G_KC_C2 ADD CONSTRAINT CK_TEST CHECK (MLSN <> 20002)"
                                            << refused;
    QTest::newRow("stock total refused") << "ALTER TABLE G_3MMX ADD CONSTRAINT CK_TEST CHECK (KCSL <> 3)" << refused;
    QTest::newRow("header refused") << "ALTER TABLE G_KC_C1 ADD CONSTRAINT CK_TEST CHECK (CHUKUDANLEIXING <> '调拨出库')"
                                    << "";
}

void TestChuKu::namedBatchStatementFailures()
{
    QFETCH(QString, constraint);
    QFETCH(QString, reason);
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9002, 9103, 20002, 4));
    QVERIFY(exec(constraint));
    const QStringList before = snapshot();
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 2)}, {9103, line(20002, weiCai, 1)}};
    QVERIFY(!issueNamed(lines));
    QCOMPARE(snapshot(), before);
    QCOMPARE(lines.size(), 2);
    const TChuKuMingXi failing = lines.value(9103);
    if (reason.isEmpty()) {
        QVERIFY(failing.ChuKuChengGong);
        QCOMPARE(failing.RE_CHUKUSHIBAIYUANYIN, QStringLiteral("OK"));
    } else {
        // The failure names its line.
        QVERIFY(!failing.ChuKuChengGong);
        QCOMPARE(failing.RE_CHUKUSHIBAIYUANYIN, reason);
    }
    QVERIFY(lines.value(9101).ChuKuChengGong);
}

// The stock-out's own guards: neither a batch nor an item's total goes below
// zero, whatever the other one says.
void TestChuKu::stockNeverBelowZero_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("itemTotal"); // KCSL written over the batches' sum
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named: total short, batch enough") << true << 2 << 5 << "库存少 3 < 盒 >";
    QTest::newRow("named: total high, batch short") << true << 100 << 7 << "库存少 1 < 盒 >";
    QTest::newRow("automatic: total short, batch enough") << false << 2 << 5 << "库存少 3 < 盒 >";
    QTest::newRow("automatic: total high, batch short") << false << 100 << 7 << "库存少 1 < 盒 >";
}

void TestChuKu::stockNeverBelowZero()
{
    QFETCH(bool, named);
    QFETCH(int, itemTotal);
    QFETCH(int, quantity);
    QFETCH(QString, reason);
    QVERIFY(addBatch(9001, 9101, 20001, 6));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = %1 WHERE MLSN = 20001").arg(itemTotal)));
    const QStringList before = snapshot();
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, quantity)}};
    QVERIFY(!(named ? issueNamed(lines) : issueAuto(lines)));
    QCOMPARE(snapshot(), before);
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines.cbegin()->ChuKuChengGong);
    QCOMPARE(lines.cbegin()->RE_CHUKUSHIBAIYUANYIN, reason);
    // The total as it belongs, for the invariants.
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 6 WHERE MLSN = 20001")));
}

void TestChuKu::failedNumberDrawWritesNothing()
{
    QVERIFY(addBatch(9001, 9101, 20001, 6));
    const QStringList before = snapshot();
    QVERIFY(exec(QStringLiteral("DROP SEQUENCE SEQ_KB01")));
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 1)}};
    QVERIFY(!issueNamed(lines));
    QCOMPARE(snapshot(), before);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C2 WHERE CHUKUDANJUHAO < 1")), 0);
}

// ---- automatic batches ----

void TestChuKu::automaticAllocation_data()
{
    QTest::addColumn<bool>("expiryOrder");
    QTest::addColumn<int>("request");
    QTest::addColumn<QStringList>("taken");  // batch|quantity, in allocation order
    QTest::addColumn<QString>("reason");     // empty when covered

    // Batches: 9101 holds 2 (2027), 9102 holds 5 (2026), 9103 holds 10 (2025),
    // 9104 holds 1 (expired), 9105 holds 3 (no expiry date).
    QTest::newRow("smallest remainder first") << false << 8 << QStringList{"9101|2", "9105|3", "9102|3"} << "";
    QTest::newRow("earliest expiry first") << true << 8 << QStringList{"9103|8"} << "";
    QTest::newRow("no expiry date comes last") << true << 19 << QStringList{"9103|10", "9102|5", "9101|2", "9105|2"}
                                               << "";
    QTest::newRow("expired batch never issued") << true << 21 << QStringList{} << "库存少 1 < 盒 >";
    QTest::newRow("expired batch never issued by remainder") << false << 21 << QStringList{} << "库存少 1 < 盒 >";
}

void TestChuKu::automaticAllocation()
{
    QFETCH(bool, expiryOrder);
    QFETCH(int, request);
    QFETCH(QStringList, taken);
    QFETCH(QString, reason);
    const QDate today = scalar(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
    QVERIFY(addBatch(9001, 9101, 20001, 2, today.addYears(3)) && addBatch(9001, 9102, 20001, 5, today.addYears(2))
            && addBatch(9001, 9103, 20001, 10, today.addYears(1)) && addBatch(9001, 9104, 20001, 1, today.addDays(-1))
            && addBatch(9001, 9105, 20001, 3, QDate()));
    // A batch expiring today is still issued.
    QVERIFY(addBatch(9002, 9106, 20002, 1, today));
    const QStringList before = snapshot();

    TChuKuMingXiBiao lines{{1, line(20001, xiYao, request)}, {2, line(20002, weiCai, 1)}};
    const bool ok = issueAuto(lines, expiryOrder);
    QCOMPARE(ok, reason.isEmpty());
    if (!ok) {
        QCOMPARE(snapshot(), before);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.value(20001).RE_CHUKUSHIBAIYUANYIN, reason);
        QCOMPARE(lines.value(20001).SL, request);
        QVERIFY(lines.value(20002).ChuKuChengGong);
        QCOMPARE(lines.value(20002).RE_CHUKUSHIBAIYUANYIN, QString());
        return;
    }
    QStringList got;
    QMap<int, TChuKuMingXi> byLine; // line numbers grow in allocation order
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        byLine.insert(it.key(), it.value());
    for (const TChuKuMingXi& m : byLine) {
        if (m.MLSN == 20001)
            got << QStringLiteral("%1|%2").arg(m.RUKU_MINGXIJILUSN).arg(m.SL);
    }
    QCOMPARE(got, taken);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 21 - request);
    QCOMPARE(count(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9104")), 1);
    QCOMPARE(count(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9106")), 0);
}

void TestChuKu::automaticMergesLinesAndSplitsByCategory()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9002, 9103, 20003, 5));
    TChuKuMingXi a = line(20001, xiYao, 3, 11.0);
    TChuKuMingXi b = line(20001, xiYao, 4, 11.0);
    TChuKuMingXiBiao lines{{71, a}, {72, b}, {73, line(20003, caoYao, 5)}, {74, line(20009, QStringLiteral("诊疗"), 1)}};
    const qint64 first = sequence() + 1;
    QVERIFY(issueAuto(lines, true, false));
    // One goods-out line per item and batch; the service line is gone.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, SL, CHUKUDANJUHAO, SJ FROM G_KC_C2 ORDER BY MLSN")),
             (QStringList{QStringLiteral("20001|7|%1|11").arg(first + 1),
                          QStringLiteral("20003|5|%1|12.5").arg(first + 2)}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, BINGRENSN, XM, XB, CHUKUDANLEIXING FROM G_KC_C1 ORDER BY 1")),
             (QStringList{QStringLiteral("%1|501|张三|男|前台划价销售").arg(first + 1),
                          QStringLiteral("%1|501|张三|男|前台划价销售").arg(first + 2)}));
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 3);
}

void TestChuKu::automaticRefusals_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second"); // of the same item; 0: none
    QTest::addColumn<QString>("reason");
    QTest::newRow("short by 3") << 20 << 0 << "库存少 3 < 盒 >";
    QTest::newRow("zero") << 0 << 0 << "出库数量必须大于0";
    QTest::newRow("negative line of a covered item") << 5 << -1 << "出库数量必须大于0";
}

void TestChuKu::automaticRefusals()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, reason);
    QVERIFY(addBatch(9001, 9101, 20001, 7) && addBatch(9001, 9102, 20001, 10));
    const QStringList before = snapshot();
    TChuKuMingXiBiao lines{{1, line(20001, xiYao, first)}};
    if (second)
        lines.insert(2, line(20001, xiYao, second));
    QVERIFY(!issueAuto(lines));
    QCOMPARE(snapshot(), before);
    QCOMPARE(lines.value(20001).RE_CHUKUSHIBAIYUANYIN, reason);

    TChuKuMingXiBiao services{{1, line(20009, QStringLiteral("诊疗"), 1)}};
    const qint64 drawn = sequence();
    QVERIFY(!issueAuto(services));
    QCOMPARE(services.size(), 1);
    QCOMPARE(sequence(), drawn);
}

void TestChuKu::stockCheck()
{
    QVERIFY(addBatch(9001, 9101, 20001, 7) && addBatch(9002, 9102, 20002, 2));
    const QStringList before = snapshot();
    TChuKuMingXiBiao empty;
    const qint64 drawn = sequence();
    QCOMPARE(dm()->ChaKuCunYuLiang(m_login, empty), QStringLiteral("OK"));
    QCOMPARE(sequence(), drawn);

    TChuKuMingXiBiao covered{{1, line(20001, xiYao, 7)}, {2, line(20002, weiCai, 2)}};
    QCOMPARE(dm()->ChaKuCunYuLiang(m_login, covered), QStringLiteral("OK"));
    QCOMPARE(sequence(), drawn + 5);
    TChuKuMingXiBiao shortLines{{1, line(20001, xiYao, 9)}, {2, line(20002, weiCai, 2)}};
    QCOMPARE(dm()->ChaKuCunYuLiang(m_login, shortLines), QStringLiteral("\n[西药]  品20001(10ml)  9  <盒>  库存少 2 < 盒 >"));
    TChuKuMingXiBiao services{{1, line(20009, QStringLiteral("诊疗"), 1)}};
    QCOMPARE(dm()->ChaKuCunYuLiang(m_login, services), QString());
    QCOMPARE(snapshot(), before);
}

// ---- goods-out revocation ----

void TestChuKu::revokeDocument()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9001, 9102, 20001, 3) && addBatch(9002, 9103, 20002, 4));
    const QStringList before = stockRows();
    TChuKuMingXiBiao lines{{1, line(20001, xiYao, 12)}, {2, line(20002, weiCai, 1)}};
    QVERIFY(issueAuto(lines));
    const int document = lines.cbegin()->CHUKUDANJUHAO;
    // Another issue from the same batch stays.
    TChuKuMingXiBiao other{{1, line(20001, xiYao, 1)}};
    QVERIFY(issueAuto(other));

    TDengLuHuiHua revoker;
    revoker.USERSN = 12;
    QVERIFY(dm()->CheXiaoChuKuDan(true, revoker, document, QStringLiteral("退回 'A'")));
    // Revoked again, or one that never was: refused with the reason.
    QVERIFY(!dm()->CheXiaoChuKuDan(true, revoker, document, QString()));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这张出库单已经撤销,不能再次撤销"));
    QVERIFY(!dm()->CheXiaoChuKuDan(true, revoker, 987654, QString()));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这张出库单不存在或已被删除"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1 WHERE CHUKUDANJUHAO = %1").arg(document)), 0);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, CHEXIAOZHESN, CHEXIAOBEIZHUXINXI, CHEXIAOSHIJIAN IS NOT NULL, "
                                   "CHUKUDANLEIXING, BINGRENSN FROM G_KC_C1T2")),
             QStringList{QStringLiteral("%1|12|退回 'A'|true|前台划价销售|501").arg(document)});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C2T2 WHERE CHUKUDANJUHAO = %1").arg(document)), 3);
    // Only the other issue's one box is out.
    QVERIFY(dm()->CheXiaoChuKuDan(true, revoker, other.cbegin()->CHUKUDANJUHAO, QString()));
    QCOMPARE(stockRows(), before);
}

void TestChuKu::revokeReleasesTraceCodes()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10));
    TChuKuMingXiBiao a{{1, line(20001, xiYao, 1)}};
    TChuKuMingXiBiao b{{1, line(20001, xiYao, 1)}};
    QVERIFY(issueAuto(a) && issueAuto(b));
    const int docA = a.cbegin()->CHUKUDANJUHAO, docB = b.cbegin()->CHUKUDANJUHAO;
    // C1 went out with both documents (opened pack), C2 with the first only.
    for (const QString& v : {QStringLiteral("1, 'C1', TRUE, TRUE"), QStringLiteral("2, 'C2', TRUE, FALSE")})
        QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING, "
                                    "RUKU_MINGXIJILUSN, MLSN) VALUES (%1, 9101, 20001)")
                         .arg(v)));
    const QStringList issued{QStringLiteral("11, %1, 'C1'").arg(docA), QStringLiteral("12, %1, 'C1'").arg(docB),
                             QStringLiteral("13, %1, 'C2'").arg(docA)};
    for (const QString& v : issued)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, CHUKU_DANJUHAO, ZHUISUMA, SHIFOUCHUKUDAN, MLSN) "
                                    "VALUES (%1, TRUE, 20001)")
                         .arg(v)));
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, docA, QString()));
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING FROM G_KC_R3 ORDER BY 1")),
             (QStringList{QStringLiteral("C1|true|true"), QStringLiteral("C2|false|false")}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_C3")), QStringList{QStringLiteral("12")});
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, docB, QString()));
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING FROM G_KC_R3 ORDER BY 1")),
             (QStringList{QStringLiteral("C1|false|false"), QStringLiteral("C2|false|false")}));
}

void TestChuKu::revokeRefusals()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9002, 9102, 20002, 4));
    TChuKuMingXiBiao lines{{1, line(20001, xiYao, 2)}, {2, line(20002, weiCai, 1)}};
    QVERIFY(issueAuto(lines));
    const int document = lines.cbegin()->CHUKUDANJUHAO;
    QVERIFY(!dm()->CheXiaoChuKuDan(true, m_login, 4040, QString()));
    // A remark longer than its column fails the archive copy after the stock
    // went back: nothing of it may stay.
    const QStringList before = snapshot();
    QVERIFY(!dm()->CheXiaoChuKuDan(true, m_login, document, QString(201, QLatin1Char('x'))));
    QCOMPARE(snapshot(), before);
    // A batch that would hold more than it received refuses the revocation.
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET RUKUSHULIANG = 8, SHENGYUSHULIANG = 7 WHERE MINGXIJILUSN = 9101")));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 7 WHERE MLSN = 20001")));
    const QStringList corrupted = snapshot();
    QVERIFY(!dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    QCOMPARE(snapshot(), corrupted);
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET RUKUSHULIANG = 10, SHENGYUSHULIANG = 8 WHERE MINGXIJILUSN = 9101")));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 8 WHERE MLSN = 20001")));
    // Joined, a missing document is a plain false, not a thrown text.
    QVERIFY(dm()->LianJie().transaction());
    QVERIFY(!dm()->CheXiaoChuKuDan(false, m_login, 4040, QString()));
    QVERIFY(dm()->LianJie().rollback());
}

void TestChuKu::revokeFailsWhenCodesCannotBeReleased()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10));
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 2)}};
    QVERIFY(issueNamed(lines));
    const int document = lines.cbegin()->CHUKUDANJUHAO;
    TChuKuZhuiSuMa code;
    code.SHIFOUCHUKUDAN = true;
    code.CHUKU_MINGXIJILUSN = lines.cbegin().key();
    code.CHUKU_DANJUHAO = document;
    code.MLSN = 20001;
    code.ZHUISUMA = QStringLiteral("C1");
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING, "
                                "RUKU_MINGXIJILUSN, MLSN) VALUES (1, 'C1', FALSE, FALSE, 9101, 20001)")));
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(true, m_login, {code}));
    // The code's goods-in row refuses to be freed.
    QVERIFY(exec(QStringLiteral("CREATE EXCEPTION E_TEST_R3 'code row locked'")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER T_TEST_R3 FOR G_KC_R3 BEFORE UPDATE AS BEGIN IF (NOT NEW.SHIFOUSHIYONG) "
                                "THEN EXCEPTION E_TEST_R3; END")));
    const QStringList before = snapshot();
    QVERIFY(!dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    // Said in the interface language, naming the code, without a statement.
    const QString why = TFireBirdDataModule::CaoZuoYuanYuanYin();
    QVERIFY2(why.startsWith(QStringLiteral("出库单的追溯码未能释放")) && why.contains(QStringLiteral("C1"))
                 && !why.contains(QStringLiteral("G_KC")) && !why.contains(QStringLiteral("error"), Qt::CaseInsensitive),
             qPrintable(why));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), why);
    QCOMPARE(snapshot(), before);
    QVERIFY(exec(QStringLiteral("DROP TRIGGER T_TEST_R3")));
    // Issuing a code whose goods-in row refuses to be marked says so alike.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER T_TEST_R3B FOR G_KC_R3 BEFORE UPDATE AS BEGIN IF (NEW.ZHUISUMA = "
                                "'C2') THEN EXCEPTION E_TEST_R3; END")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING, "
                                "RUKU_MINGXIJILUSN, MLSN) VALUES (2, 'C2', FALSE, FALSE, 9101, 20001)")));
    TChuKuZhuiSuMa second = code;
    second.ZHUISUMA = QStringLiteral("C2");
    const QStringList issuing = snapshot();
    QVERIFY(!dm()->BaoCunChuKuZhuiSuMa(true, m_login, {second}));
    const QString told = TFireBirdDataModule::CaoZuoYuanYuanYin();
    QVERIFY2(told.contains(QStringLiteral("C2")) && !told.contains(QStringLiteral("G_KC"))
                 && !told.contains(QStringLiteral("error"), Qt::CaseInsensitive),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(snapshot(), issuing);
    QVERIFY(exec(QStringLiteral("DROP TRIGGER T_TEST_R3B")));
    QVERIFY(exec(QStringLiteral("DELETE FROM G_KC_R3 WHERE ZHUISUMA = 'C2'")));
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHIFOUSHIYONG FROM G_KC_R3")), QStringList{QStringLiteral("false")});
}

void TestChuKu::rowsCarryGuidAndStamp()
{
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9002, 9102, 20002, 4));
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 2)}, {9102, line(20002, weiCai, 1)}};
    QVERIFY(issueNamed(lines));
    const int document = lines.cbegin()->CHUKUDANJUHAO;
    const QString unstamped = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE R_GUID IS NULL OR R_LASTMODIFYTIME IS NULL");
    QCOMPARE(count(unstamped.arg(QStringLiteral("G_KC_C2"))), 0);
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C2T2")), 2);
    QCOMPARE(count(unstamped.arg(QStringLiteral("G_KC_C2T2"))), 0);
    QCOMPARE(count(unstamped.arg(QStringLiteral("G_KC_C1T2"))), 0);
}

// The revocation of a document entered by hand keeps the system's rules in
// the write itself: the day limit against the server's date, the types.
void TestChuKu::revokeByHandRules_data()
{
    QTest::addColumn<uint>("limit");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reason"); // empty: revoked
    const QString transfer = RivaZedIre::ChuKuLeiXing_DiaoBoChuKu;
    QTest::newRow("today, limit 1") << 1u << 0 << transfer << "";
    QTest::newRow("day before yesterday, limit 3") << 3u << 2 << transfer << "";
    QTest::newRow("yesterday, limit 1") << 1u << 1 << transfer << "这张出库单已经超过 1 天,不允许撤销处理";
    QTest::newRow("today, limit 0") << 0u << 0 << transfer << "这张出库单已经超过 0 天,不允许撤销处理";
    QTest::newRow("write-off") << 1u << 0 << RivaZedIre::ChuKuLeiXing_ShiWuBaoSun << "";
    QTest::newRow("return to the supplier") << 1u << 0 << RivaZedIre::ChuKuLeiXing_GongHuoShangTuiHuo << "";
    QTest::newRow("sale at the desk") << 9u << 0 << RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou
                                      << RivaZedIre::T336_ZhiYunXuGongHuoShang;
    QTest::newRow("loss of a stock-taking") << 9u << 0 << RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang
                                            << RivaZedIre::T336_ZhiYunXuGongHuoShang;
    QTest::newRow("old sale: the days first") << 1u << 3 << RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu
                                              << "这张出库单已经超过 1 天,不允许撤销处理";
}

void TestChuKu::revokeByHandRules()
{
    QFETCH(uint, limit);
    QFETCH(int, daysAgo);
    QFETCH(QString, type);
    QFETCH(QString, reason);
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9001, 9102, 20001, 3));
    const QStringList stockBefore = stockRows();
    TChuKuMingXiBiao lines{{9101, line(20001, xiYao, 4)}, {9102, line(20001, xiYao, 3)}};
    QVERIFY(dm()->ZhiDingPiCiChuKu(true, m_login, lines, type, -1, QString(), QVariant(), 7, QVariant(), true));
    const int document = lines.cbegin()->CHUKUDANJUHAO;
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_C1 SET HUAJIASHIJIAN = DATEADD(%1 DAY TO FUN_NOW()) WHERE CHUKUDANJUHAO = %2")
                     .arg(-daysAgo)
                     .arg(document)));
    TDengLuHuiHua& login = m_login;
    login.XiTongCanShu.TS_CHEXIAOCHUKUDAN = limit;
    const QStringList before = snapshot();
    const bool revoked = dm()->CheXiaoWuPinChuKuDan(true, login, document, QString());
    if (!reason.isEmpty()) {
        QVERIFY(!revoked);
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), reason);
        QCOMPARE(snapshot(), before);
        return;
    }
    QVERIFY(revoked);
    // Stock comes back exactly, to the batches it came from.
    QCOMPARE(stockRows(), stockBefore);
    // Twice: refused, and told why.
    QVERIFY(!dm()->CheXiaoWuPinChuKuDan(true, login, document, QString()));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这张出库单已经撤销,不能再次撤销"));
    QCOMPARE(stockRows(), stockBefore);
}

// ---- supplementary stock-out ----

void TestChuKu::supplementaryStockOut_data()
{
    QTest::addColumn<bool>("fromOrder");
    QTest::addColumn<bool>("services");
    QTest::newRow("ad-hoc slip") << false << false;
    QTest::newRow("slip of an order") << true << false;
    QTest::newRow("services only") << false << true;
}

void TestChuKu::supplementaryStockOut()
{
    QFETCH(bool, fromOrder);
    QFETCH(bool, services);
    QVERIFY(addBatch(9001, 9101, 20001, 10));
    insertSlip(3001, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    if (services) {
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                    "DJ_K2, YPSFJY, YBLB) VALUES (3001, 1, 20009, '换药', '', '次', 1, 10, 10, FALSE, '')")));
    } else {
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                    "DJ_K2, YPSFJY, YBLB) VALUES (3001, 1, 20001, '阿莫西林', '0.25g', '盒', 2, 12.5, "
                                    "11.5, TRUE, '甲')")));
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                    "DJ_K2, YPSFJY, YBLB) VALUES (3001, 2, 20009, '换药', '', '次', 1, 10, 10, FALSE, '')")));
    }
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = 33, XJ_A2K2 = 33, XJ_A2K3 = 33, XJ_A2K3_INIT = 33 "
                                "WHERE SHOUFEIDANJUHAO = 3001")));
    if (services)
        QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = 10, XJ_A2K2 = 10, XJ_A2K3 = 10, XJ_A2K3_INIT = 10 "
                                    "WHERE SHOUFEIDANJUHAO = 3001")));
    if (fromOrder) {
        QVERIFY(addOrder(6001, 501, {{1, 20001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"), QStringLiteral("11.5")}}));
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 3001")));
    }
    QString shortage = QStringLiteral("stale");
    QVERIFY(dm()->ShouFeiDanBuChongChuKu(m_login, 3001, shortage));
    QCOMPARE(shortage, QString());
    QCOMPARE(scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1")).toString(),
             RivaZedIre::ChuKuFangShi_TongBuChuKu);
    if (services) {
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 0);
    } else {
        QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO, CHUKUDANLEIXING, BINGRENSN, XM, PEISONGYUANSN FROM G_KC_C1")),
                 QStringList{QStringLiteral("3001|%1|501|张三|7")
                                 .arg(fromOrder ? RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu
                                                : RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou)});
        QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, SL, SJ FROM G_KC_C2")), QStringList{QStringLiteral("20001|2|11.5")});
        QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 8);
    }
    // Issued once: a second call finds the slip issued, says so and writes
    // nothing; a slip that is not there is named too.
    const QStringList before = snapshot();
    QVERIFY(!dm()->ShouFeiDanBuChongChuKu(m_login, 3001, shortage));
    QCOMPARE(shortage, QStringLiteral("收费单 3001 的药材已经出库,不能再次出库"));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), shortage);
    QCOMPARE(snapshot(), before);
    QVERIFY(!dm()->ShouFeiDanBuChongChuKu(m_login, 4040, shortage));
    QCOMPARE(shortage, QStringLiteral("收费单 4040 不存在,不能出库"));
}

void TestChuKu::supplementaryShortage()
{
    QVERIFY(addBatch(9001, 9101, 20001, 1));
    insertSlip(3001, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                "DJ_K2, YPSFJY, YBLB) VALUES (3001, 1, 20001, '阿莫西林', '0.25g', '盒', 2, 12.5, 12.5, "
                                "TRUE, '甲')")));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = 25, XJ_A2K2 = 25 WHERE SHOUFEIDANJUHAO = 3001")));
    const QStringList before = snapshot();
    QString shortage;
    QVERIFY(!dm()->ShouFeiDanBuChongChuKu(m_login, 3001, shortage));
    QCOMPARE(shortage, QStringLiteral("\n[西药]  阿莫西林(0.25g)  2  <盒>  库存少 1 < 盒 >"));
    QCOMPARE(snapshot(), before);
    // A slip revoked since it was listed is said to be revoked.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 36500;
    QVERIFY2(dm()->CheXiaoShouFeiDan(true, m_login, 3001, QString(), true),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 0;
    QVERIFY(!dm()->ShouFeiDanBuChongChuKu(m_login, 3001, shortage));
    QCOMPARE(shortage, QStringLiteral("收费单 3001 已经撤销,不能出库"));
}

void TestChuKu::slipsDocumentShowsWhatItCharged_data()
{
    QTest::addColumn<QString>("service");  // the slip's service line, 1 x this
    QTest::addColumn<QString>("charged");  // the slip's total
    QTest::addColumn<QList<qint64>>("change"); // each goods-out line's, in line order
    // 50 x 0.250 charged as its order charges it, 1 x 0.270 + 49 x 0.250 =
    // 50 at 0.2504 = 12.520: the slip charged 12.82 where its lines add up
    // to 12.80. The item went out from batches of 20 and 30 at different
    // purchase prices; the larger line takes the 0.02.
    QTest::newRow("the item's larger batch line") << "0.3" << "12.82" << QList<qint64>{0, 2};
    // The service line is the slip's largest: the receipt puts it there.
    QTest::newRow("the slip's largest line a service") << "20" << "32.52" << QList<qint64>{0, 0};
    QTest::newRow("charged as its lines add up") << "0.3" << "12.8" << QList<qint64>{};
}

void TestChuKu::slipsDocumentShowsWhatItCharged()
{
    QFETCH(QString, service);
    QFETCH(QString, charged);
    QFETCH(QList<qint64>, change);
    QVERIFY(addBatch(9001, 9101, 20001, 20, QDate(2030, 1, 1), 0.2) && addBatch(9001, 9102, 20001, 30,
                                                                               QDate(2031, 1, 1), 0.21));
    insertSlip(3001, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, "
                                "YPSFJY, YBLB) VALUES (3001, 1, 20001, '阿莫西林', '0.25g', '盒', 50, 0.25, 0.25, TRUE, "
                                "'甲')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, "
                                "YPSFJY, YBLB) VALUES (3001, 2, 20009, '换药', '', '次', 1, %1, %1, FALSE, '')")
                     .arg(service)));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = %1, XJ_A2K2 = %1, XJ_A2K3 = %1, XJ_A2K3_INIT = %1 "
                                "WHERE SHOUFEIDANJUHAO = 3001")
                     .arg(charged)));
    if (!change.isEmpty()) {
        QVERIFY(addOrder(6001, 501,
                         {{1, 20001, QStringLiteral("1"), 1, 1, QStringLiteral("0.27"), QStringLiteral("0.27")},
                          {2, 20001, QStringLiteral("49"), 1, 1, QStringLiteral("0.25"), QStringLiteral("0.25")}}));
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 3001")));
        QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEIFANGSHI = '医嘱收费'")));
    }
    QString shortage;
    QVERIFY(dm()->ShouFeiDanBuChongChuKu(m_login, 3001, shortage));
    const int document = scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1")).toInt();
    QCOMPARE(rowsOf(QStringLiteral("SELECT RUKU_MINGXIJILUSN, SL FROM G_KC_C2 ORDER BY MINGXIJILUSN")),
             (QStringList{QStringLiteral("9101|20"), QStringLiteral("9102|30")}));

    QList<qint64> fen;
    QVERIFY(chukujiaozheng::DanJu(document, false, &fen));
    QCOMPARE(fen, change);
    // A list sees it on the line, by line or by item, when the line is one
    // it lists; nothing of another day's documents.
    QList<chukujiaozheng::Hang> lines;
    QVERIFY(chukujiaozheng::DuQu(QStringLiteral("A.HUAJIASHIJIAN >= :SQLDt1"),
                                 {{QStringLiteral(":SQLDt1"), QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
                                  {QStringLiteral(":UNUSED"), 1}},
                                 false, &lines));
    const qint64 sum = std::accumulate(change.cbegin(), change.cend(), qint64(0));
    QHash<QString, qint64> byItem;
    if (sum != 0)
        byItem.insert(QStringLiteral("20001"), sum);
    QCOMPARE(chukujiaozheng::HeJi(lines, true), byItem);
    QVERIFY(chukujiaozheng::DuQu(QStringLiteral("A.HUAJIASHIJIAN >= :SQLDt1"),
                                 {{QStringLiteral(":SQLDt1"), QDateTime(QDate(2100, 1, 1), QTime(0, 0))}}, false, &lines));
    QVERIFY(lines.isEmpty());
}

void TestChuKu::slipsDocumentLinesShareAsTheSlip_data()
{
    QTest::addColumn<bool>("dispensed");  // else the later stock-out of the slip
    QTest::addColumn<QString>("service"); // a treatment of 1 x this on the slip; empty: none
    QTest::addColumn<bool>("first");      // the treatment the slip's first line, else its second
    QTest::newRow("later stock-out") << false << "" << false;
    QTest::newRow("dispensed") << true << "" << false;
    // The slip's lines 3.015, 0.005, 0.765 read 3.02, 0.00, 0.77 under 3.79;
    // its goods-out lines alone would read 3.02 and 0.76.
    QTest::newRow("a treatment of 0.005 between") << false << "0.005" << false;
    QTest::newRow("dispensed, a treatment of 0.005 between") << true << "0.005" << false;
    // 3.015, 12.345, 0.765: 3.02, 12.34, 0.77 under 16.13.
    QTest::newRow("a treatment of 12.345 between") << false << "12.345" << false;
    // 0.005, 3.015, 0.765: 0.01, 3.01, 0.77 under 3.79.
    QTest::newRow("a treatment of 0.005 first") << false << "0.005" << true;
    QTest::newRow("dispensed, a treatment of 0.005 first") << true << "0.005" << true;
}

void TestChuKu::slipsDocumentLinesShareAsTheSlip()
{
    QFETCH(bool, dispensed);
    QFETCH(QString, service);
    QFETCH(bool, first);
    // The slip: 3 x 1.005 of 20002, then 3 x 0.255 of 20001, with or without
    // a treatment; its receipt reads 3.02 and 0.76 under 3.78 without one.
    // Its stock-out or dispense takes 20001 first (the lock order), from two
    // batches, and 20002 after it.
    QVERIFY(addBatch(9001, 9101, 20001, 2, QDate(2030, 1, 1)) && addBatch(9001, 9102, 20001, 5, QDate(2031, 1, 1))
            && addBatch(9002, 9103, 20002, 5));
    insertSlip(3001, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    struct Line
    {
        int mlsn;
        QString name;
        int sl;
        QString price;
    };
    QList<Line> slip{{20002, QStringLiteral("阿莫西林"), 3, QStringLiteral("1.005")},
                     {20001, QStringLiteral("阿司匹林"), 3, QStringLiteral("0.255")}};
    if (!service.isEmpty())
        slip.insert(first ? 0 : 1, {20009, QStringLiteral("换药"), 1, service});
    QList<qint64> hao;
    for (int i = 0; i < slip.size(); ++i) {
        const Line& l = slip.at(i);
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                    "DJ_K2, YPSFJY, YBLB) VALUES (3001, %1, %2, '%3', '', '盒', %4, %5, %5, FALSE, '')")
                         .arg(i + 1)
                         .arg(l.mlsn)
                         .arg(l.name)
                         .arg(l.sl)
                         .arg(l.price)));
        hao << l.sl * jine::hao(l.price.toDouble());
    }
    const qint64 total = jine::haoFen(std::accumulate(hao.cbegin(), hao.cend(), qint64(0)));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = %1, XJ_A2K2 = %1, XJ_A2K3 = %1, XJ_A2K3_INIT = %1 "
                                "WHERE SHOUFEIDANJUHAO = 3001")
                     .arg(jine::wenBen(total))));
    // What the receipt prints for each item.
    const QList<qint64> receipt = jine::hangFen(hao, total);
    QStringList expected;
    for (int i = 0; i < slip.size(); ++i) {
        if (slip.at(i).mlsn != 20009)
            expected << QStringLiteral("%1|%2").arg(slip.at(i).mlsn).arg(receipt.at(i));
    }
    std::sort(expected.begin(), expected.end());
    if (service.isEmpty())
        QCOMPARE(receipt, (QList<qint64>{302, 76}));
    else if (service == QLatin1String("0.005"))
        QCOMPARE(receipt, first ? (QList<qint64>{1, 301, 77}) : (QList<qint64>{302, 0, 77}));
    if (dispensed) {
        QList<TFireBirdDataModule::TFaYaoHang> handed;
        for (int i = 0; i < slip.size(); ++i) {
            if (slip.at(i).mlsn == 20009)
                continue;
            TFireBirdDataModule::TFaYaoHang h;
            h.SHOUFEI_MINGXIJILUSN = i + 1;
            handed << h;
        }
        QString reason;
        QVERIFY2(dm()->ShouFeiDanSaoMaFaYao(m_login, 3001, handed, reason), qPrintable(reason));
    } else {
        QString shortage;
        QVERIFY(dm()->ShouFeiDanBuChongChuKu(m_login, 3001, shortage));
    }
    // Numbered in the slip's line order, issued by batch within an item.
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, RUKU_MINGXIJILUSN, SL FROM G_KC_C2 ORDER BY MINGXIJILUSN")),
             (QStringList{QStringLiteral("20002|9103|3"), QStringLiteral("20001|9101|2"),
                          QStringLiteral("20001|9102|1")}));
    const int document = scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1")).toInt();

    // Each item's goods-out lines read the cents its slip line was charged,
    // and the document adds up to what the slip charged for its stock: as
    // the ledger, its summary, the revoked documents and the print read them
    // (each line's share of its document, and the change beside it) ...
    const auto shown = [&](bool revoked) {
        const QStringList shares =
            rowsOf(QStringLiteral("SELECT B.MLSN, CAST(%1 * 100 AS INTEGER) FROM %2 B WHERE B.CHUKUDANJUHAO = %3 ORDER "
                                  "BY B.MINGXIJILUSN")
                       .arg(sql::goodsOutLineShare(QStringLiteral("B"), QStringLiteral("%1.SL * %1.SJ"), revoked),
                            revoked ? QStringLiteral("G_KC_C2T2") : QStringLiteral("G_KC_C2"))
                       .arg(document));
        QList<qint64> change;
        if (!chukujiaozheng::DanJu(document, revoked, &change))
            return QStringList{QStringLiteral("unread")};
        QMap<int, qint64> byItem;
        for (int i = 0; i < shares.size(); ++i)
            byItem[shares.at(i).section(QLatin1Char('|'), 0, 0).toInt()] +=
                shares.at(i).section(QLatin1Char('|'), 1).toLongLong() + change.value(i);
        QStringList out;
        for (auto it = byItem.cbegin(); it != byItem.cend(); ++it)
            out << QStringLiteral("%1|%2").arg(it.key()).arg(it.value());
        return out;
    };
    QCOMPARE(shown(false), expected);
    // ... and as the universal query's statement reads them.
    QCOMPARE(rowsOf(QStringLiteral("SELECT B.MLSN, CAST(SUM(%1) * 100 AS INTEGER) FROM G_KC_C1 A JOIN G_KC_C2 B ON "
                                   "B.CHUKUDANJUHAO = A.CHUKUDANJUHAO GROUP BY B.MLSN ORDER BY 1")
                        .arg(sql::goodsOutChargedLineShare(QStringLiteral("B"), QStringLiteral("A")))),
             expected);

    // The checker holds the document to its slip item by item: a line issued
    // at another price than its slip line's is caught.
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_C2 SET SJ = 0.256 WHERE RUKU_MINGXIJILUSN = 9102")));
    const QStringList caught = invariantViolations();
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_C2 SET SJ = 0.255 WHERE RUKU_MINGXIJILUSN = 9102")));
    QCOMPARE(caught.filter(QStringLiteral("goods-out lines differ from its stock lines: 3001|20001|")).size(), 1);

    // Revoked with its slip, the document reads the same.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 36500;
    QVERIFY2(dm()->CheXiaoShouFeiDan(true, m_login, 3001, QString(), true),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 0;
    QCOMPARE(shown(true), expected);
}

QTEST_MAIN(TestChuKu)
#include "tst_chuku.moc"
