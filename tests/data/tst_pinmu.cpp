#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "T3MLPinMuXinXi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TTiaoJiaMingXi.h"

#include <QSqlQuery>
#include <QTest>

// Catalogue items, small categories, barcodes, special prices and price changes.
class TestPinMu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemInsertThenUpdateKeepsStock();
    void itemSaveFailuresWriteNothing();
    void itemDeleteRefusedWhileReferenced_data();
    void itemDeleteRefusedWhileReferenced();
    void itemDeleteOfAnUnusedItem();

    void smallCategories();
    void barcodes();

    void specialPriceReplacesTheOldOne();
    void specialPriceRefusals_data();
    void specialPriceRefusals();
    void stopOneSpecialPrice();
    void sweepEndsOnlyPeriodsThatAreOver_data();
    void sweepEndsOnlyPeriodsThatAreOver();

    void priceChangeDocument();
    void priceChangeWithAMissingItemWritesNothing();
    void joinedPriceChangeFailureGoesToTheCaller();
    void emptyPriceChangeIsRefused();
    void priceChangedMeanwhileIsNotOverwritten();
    void joinedPriceChangeIsAnnouncedAfterCommit();

private:
    static QVariant scalar(const QString& sql) { return clinictest::scalar(sql); }
    static int count(const QString& sql) { return clinictest::scalar(sql).toInt(); }
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    static T3MLPinMuXinXi item(int sn)
    {
        T3MLPinMuXinXi i;
        i.MLSN = sn;
        i.LB_3MDLB = QStringLiteral("西药");
        i.LBSN = 1;
        i.MC = QStringLiteral("阿莫西林胶囊");
        i.GG = QStringLiteral("0.25g*24粒");
        i.DW = QStringLiteral("盒");
        i.DJ_JJ = 8.1234;
        i.DJ_SJ = 12.5;
        i.JSM = QStringLiteral("AMXLJN");
        i.YPSLBJ = 10;
        i.YPSFCFY = true;
        i.MRYL = 2;
        return i;
    }
    // Registers a special price valid from start to end seconds from the
    // server's now.
    bool registerSpecialPrice(int record, int itemSN, qint64 start, qint64 end, double price = 9.9)
    {
        const QDateTime now = dm()->HuoQuFuWuQiShiJian();
        return dm()->DengJiTeJia(m_login, record, itemSN, now.addSecs(start), now.addSecs(end), 12.5, price,
                                 QStringLiteral("周末"));
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestPinMu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestPinMu::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
}

void TestPinMu::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

void TestPinMu::itemInsertThenUpdateKeepsStock()
{
    T3MLPinMuXinXi i = item(5001);
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, i));
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT MC, DJ_JJ, DJ_SJ, KCSL, MC_K1, YPSFCFY, YPSFJY, R_GUID FROM G_3MMX "
                                  "WHERE MLSN = 5001")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("阿莫西林胶囊"));
    QCOMPARE(q.value(1).toDouble(), 8.123);
    QCOMPARE(q.value(2).toDouble(), 12.5);
    QCOMPARE(q.value(3).toInt(), 0);
    QVERIFY(!q.value(4).isNull()); // an empty alias is stored as ''
    QCOMPARE(q.value(5).toBool(), true);
    QCOMPARE(q.value(6).toBool(), false);
    const QString guid = q.value(7).toString();
    QVERIFY(!guid.isEmpty());
    q.finish();

    run(QStringLiteral("UPDATE G_3MMX SET KCSL = 40 WHERE MLSN = 5001"));
    i.MC = QStringLiteral("阿莫西林");
    i.DJ_SJ = 13.0;
    i.ISLOCKED = true;
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, i));
    QVERIFY(q.exec(QStringLiteral("SELECT MC, DJ_SJ, KCSL, ISLOCKED, R_GUID FROM G_3MMX WHERE MLSN = 5001")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("阿莫西林"));
    QCOMPARE(q.value(1).toDouble(), 13.0);
    QCOMPARE(q.value(2).toInt(), 40);
    QCOMPARE(q.value(3).toBool(), true);
    QCOMPARE(q.value(4).toString(), guid);
}

void TestPinMu::itemSaveFailuresWriteNothing()
{
    // A built-in item is changed by no caller, whatever its window allows.
    T3MLPinMuXinXi builtIn = item(5004);
    builtIn.SHIFOUXITONGGUANLI = true;
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, builtIn));
    const QStringList stored = clinictest::rowsOf(QStringLiteral("SELECT * FROM G_3MMX WHERE MLSN = 5004"));
    builtIn.DJ_SJ = 99.0;
    QVERIFY(!dm()->BaoCun3MLPinMu(m_login, builtIn));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(builtIn.MC));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_3MMX WHERE MLSN = 5004")), stored);
    QVERIFY(!dm()->ShanChu3MLPinMu(m_login, 5004));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE MLSN = 5004")), 1);

    T3MLPinMuXinXi i = item(5002);
    i.MC = QString(101, QLatin1Char('x')); // longer than the column
    QVERIFY(!dm()->BaoCun3MLPinMu(m_login, i));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE MLSN = 5002")), 0);

    dm()->GuanBiShuJuKu();
    QVERIFY(!dm()->BaoCun3MLPinMu(m_login, item(5003)));
    QCOMPARE(dm()->ZengJia3MLLeiBie(m_login, QStringLiteral("抗生素"), false), -1);
}

// Every column that refers to a catalogue item, read from the schema, so that
// a table added later cannot slip past the delete guard.
void TestPinMu::itemDeleteRefusedWhileReferenced_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("system-managed") << QString() << QString();
    clinictest::TestDatabase schema;
    QSqlDatabase db = schema.connect(QStringLiteral("schema"));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND RF.RDB$RELATION_NAME <> 'G_3MMX' "
        "AND (RF.RDB$FIELD_NAME = 'MLSN' OR RF.RDB$FIELD_NAME LIKE '%3MLSN' OR RF.RDB$FIELD_NAME = 'GUAHAOFEISN') "
        "ORDER BY 1")));
    while (q.next()) {
        const QString table = q.value(0).toString();
        const QString column = q.value(1).toString();
        QTest::newRow(qPrintable(table + QLatin1Char('.') + column)) << table << column;
    }
    q.finish();
    schema.disconnect(QStringLiteral("schema"));
}

void TestPinMu::itemDeleteRefusedWhileReferenced()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5010)));
    if (table.isEmpty()) {
        run(QStringLiteral("UPDATE G_3MMX SET SHIFOUXITONGGUANLI = TRUE WHERE MLSN = 5010"));
    } else {
        // One row with the item and a made-up value in every other required column.
        QSqlQuery q(dm()->LianJie());
        QVERIFY(q.exec(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF "
                                      "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                      "WHERE RF.RDB$RELATION_NAME = '%1' AND RF.RDB$NULL_FLAG = 1 "
                                      "AND RF.RDB$IDENTITY_TYPE IS NULL")
                           .arg(table)));
        QStringList columns{column};
        QStringList values{QStringLiteral("5010")};
        while (q.next()) {
            if (q.value(0).toString() == column)
                continue;
            columns << q.value(0).toString();
            const int type = q.value(1).toInt();
            values << ((type == 14 || type == 37) ? QStringLiteral("'x'") : QStringLiteral("777"));
        }
        q.finish();
        run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
    }
    QVERIFY(!dm()->ShanChu3MLPinMu(m_login, 5010));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE MLSN = 5010")), 1);
    // The refusal names the item and why, for the operator.
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    QVERIFY2(reason.startsWith(QStringLiteral("<阿莫西林胶囊> ")), qPrintable(reason));
}

void TestPinMu::itemDeleteOfAnUnusedItem()
{
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5011)));
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5012)));
    run(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (5012, '69001', 1)"));
    QVERIFY(dm()->ShanChu3MLPinMu(m_login, 5011));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE MLSN IN (5011, 5012)")), 1);
    QVERIFY(!dm()->ShanChu3MLPinMu(m_login, 5011)); // gone already
}

void TestPinMu::smallCategories()
{
    const qint64 last = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_3MLBSN"));
    const int sn = dm()->ZengJia3MLLeiBie(m_login, QStringLiteral("抗生素"), true);
    QCOMPARE(sn, int(last + 1));
    QVERIFY(dm()->XiuGai3MLLeiBie(m_login, sn, QStringLiteral("抗菌药"), false));
    QCOMPARE(scalar(QStringLiteral("SELECT LBMC FROM G_3MLB WHERE LBSN = %1").arg(sn)).toString(),
             QStringLiteral("抗菌药"));
    QCOMPARE(scalar(QStringLiteral("SELECT SHIFOUXITONGGUANLI FROM G_3MLB WHERE LBSN = %1").arg(sn)).toBool(), false);
    QVERIFY(!dm()->XiuGai3MLLeiBie(m_login, 999999, QStringLiteral("无"), false));
}

void TestPinMu::barcodes()
{
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5020)));
    // Refused input touches nothing.
    QVERIFY(!dm()->BaoCun3MLTiaoXingMa(m_login, 5020, 1, QStringLiteral("6")));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("条形码至少要有2个字符"));
    QVERIFY(!dm()->BaoCun3MLTiaoXingMa(m_login, 5020, 0, QStringLiteral("6901")));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("每次扫码表示的数量至少是1"));
    QVERIFY(!dm()->BaoCun3MLTiaoXingMa(m_login, 5020, 1, QString(101, QLatin1Char('6'))));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("「条形码」最多只能填写100个字,请缩短后再保存"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A2")), 0);

    QVERIFY(dm()->BaoCun3MLTiaoXingMa(m_login, 5020, 1, QStringLiteral("6901")));
    QVERIFY(dm()->BaoCun3MLTiaoXingMa(m_login, 5020, 10, QStringLiteral("6902")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A2 WHERE MLSN = 5020")), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT TIAOXINGMA || '/' || SHULIANG FROM G_3MMX_A2 WHERE MLSN = 5020")).toString(),
             QStringLiteral("6902/10"));

    QVERIFY(dm()->ShanChu3MLTiaoXingMa(m_login, 5020));
    QVERIFY(!dm()->ShanChu3MLTiaoXingMa(m_login, 5020));
}

void TestPinMu::specialPriceReplacesTheOldOne()
{
    TDengLuHuiHua other;
    other.USERSN = 7;
    const QDateTime now = dm()->HuoQuFuWuQiShiJian();
    QVERIFY(dm()->DengJiTeJia(m_login, 301, 5030, now.addDays(-1), now.addDays(1), 12.5, 9.9, QStringLiteral("a")));
    QVERIFY(dm()->DengJiTeJia(other, 302, 5030, now.addDays(-1), now.addDays(2), 12.5, 0.0, QString()));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, TEJIA, DENGJIRENSN FROM G_3MMX_A4B1")),
             QStringList{QStringLiteral("302|0|7")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, TEJIA, DENGJIRENSN, BIANGENGRENSN, "
                                               "BEIZHUXINXI FROM G_3MMX_A4B2")),
             QStringList{QStringLiteral("301|9.9|1|7|a")});
}

void TestPinMu::specialPriceRefusals_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<double>("price");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("end before start") << qint64(3600) << qint64(0) << 5.0 << false;
    QTest::newRow("negative price") << qint64(0) << qint64(3600) << -0.01 << false;
    QTest::newRow("start equals end") << qint64(60) << qint64(60) << 5.0 << true;
    QTest::newRow("price of nothing") << qint64(0) << qint64(3600) << 0.0 << true;
}

void TestPinMu::specialPriceRefusals()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(double, price);
    QFETCH(bool, accepted);
    QCOMPARE(registerSpecialPrice(310, 5031, start, end, price), accepted);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B1")), accepted ? 1 : 0);
}

void TestPinMu::stopOneSpecialPrice()
{
    QVERIFY(registerSpecialPrice(320, 5040, -60, 3600));
    QVERIFY(registerSpecialPrice(321, 5041, -60, 3600));
    QVERIFY(!dm()->TingZhiTeJia(m_login, 999));
    QVERIFY(dm()->TingZhiTeJia(m_login, 320));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_3MMX_A4B1")), QStringList{"321"});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, BIANGENGRENSN FROM G_3MMX_A4B2")),
             QStringList{"320|1"});
}

// The sweep when the special-price window opens: which periods it ends.
void TestPinMu::sweepEndsOnlyPeriodsThatAreOver_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<bool>("ended");
    QTest::newRow("ended yesterday") << qint64(-2 * 86400) << qint64(-86400) << true;
    QTest::newRow("ended a minute ago") << qint64(-3600) << qint64(-60) << true;
    QTest::newRow("in force") << qint64(-3600) << qint64(3600) << false;
    QTest::newRow("not begun yet") << qint64(3600) << qint64(7200) << false;
}

void TestPinMu::sweepEndsOnlyPeriodsThatAreOver()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(bool, ended);
    QVERIFY(registerSpecialPrice(330, 5050, start, end));
    QVERIFY(registerSpecialPrice(331, 5051, -3600, 3600)); // always in force
    QCOMPARE(dm()->TingZhiTeJia(m_login, -1), ended); // nothing to end is a false
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B1 WHERE MINGXIJILUSN = 330")), ended ? 0 : 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B2 WHERE MINGXIJILUSN = 330")), ended ? 1 : 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B1 WHERE MINGXIJILUSN = 331")), 1);
}

void TestPinMu::priceChangeDocument()
{
    QList<TTiaoJiaMingXi> lines;
    for (int sn : {5060, 5061, 5062}) {
        QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(sn)));
        TTiaoJiaMingXi line;
        line.MINGXIJILUSN = sn + 100;
        line.MLSN = sn;
        line.MC = QStringLiteral("阿莫西林胶囊");
        line.DJ1 = 12.5;
        line.DJ2 = 10.0 + (sn - 5060) + 0.0004; // kept to three decimals
        lines << line;
    }
    QVERIFY(dm()->BaoCunTiaoJiaDan(true, m_login, 880, QStringLiteral("春季调价"), lines));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT TIAOJIADANJUHAO, CAOZUOYUANSN, BEIZHUXINXI FROM G_KC_T1")),
             QStringList{"880|1|春季调价"});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2 WHERE TIAOJIADANJUHAO = 880")), 3);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, DJ_SJ FROM G_3MMX ORDER BY MLSN")),
             (QStringList{"5060|10", "5061|11", "5062|12"}));
}

void TestPinMu::priceChangeWithAMissingItemWritesNothing()
{
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5070)));
    TTiaoJiaMingXi good;
    good.MINGXIJILUSN = 1;
    good.MLSN = 5070;
    good.DJ2 = 20.0;
    TTiaoJiaMingXi missing = good;
    missing.MINGXIJILUSN = 2;
    missing.MLSN = 5099;
    QVERIFY(!dm()->BaoCunTiaoJiaDan(true, m_login, 881, QString(), {good, missing}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2")), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 5070")).toDouble(), 12.5);
}

void TestPinMu::joinedPriceChangeFailureGoesToTheCaller()
{
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5080)));
    TTiaoJiaMingXi line;
    line.MINGXIJILUSN = 1;
    line.MLSN = 5080;
    line.DJ1 = 12.5;
    line.DJ2 = 20.0;
    TTiaoJiaMingXi missing = line;
    missing.MINGXIJILUSN = 2;
    missing.MLSN = 5099;

    QVERIFY(dm()->LianJie().transaction());
    QString raised;
    try {
        dm()->BaoCunTiaoJiaDan(false, m_login, 882, QString(), {line, missing});
    } catch (const TShuJuCuoWu& error) {
        raised = error.WenBen();
    }
    QCOMPARE(raised, QStringLiteral("UPDATE G_3MMX error!"));
    // The caller's transaction is still open with both lines in it.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2")), 2);
    QVERIFY(dm()->LianJie().rollback());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")), 0);

    QVERIFY(dm()->LianJie().transaction());
    QVERIFY(dm()->BaoCunTiaoJiaDan(false, m_login, 883, QString(), {line}));
    QVERIFY(dm()->LianJie().commit());
    QCOMPARE(scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 5080")).toDouble(), 20.0);
}

void TestPinMu::emptyPriceChangeIsRefused()
{
    for (const bool own : {true, false}) {
        QVERIFY(!dm()->BaoCunTiaoJiaDan(own, m_login, 884, QString(), {}));
        // No transaction was left open: an own-transaction write still runs.
        QVERIFY(dm()->ZengJia3MLLeiBie(m_login, QStringLiteral("x"), false) > 0);
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")), 0);
}

void TestPinMu::priceChangedMeanwhileIsNotOverwritten()
{
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5090)));
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5091)));
    // Another workstation set 5091 to 13 after this desk read 12.5.
    run(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 13 WHERE MLSN = 5091"));
    QList<TTiaoJiaMingXi> lines;
    for (int sn : {5090, 5091}) {
        TTiaoJiaMingXi line;
        line.MINGXIJILUSN = sn;
        line.MLSN = sn;
        line.DJ1 = 12.5;
        line.DJ2 = 15.0;
        lines << line;
    }
    QVERIFY(!dm()->BaoCunTiaoJiaDan(true, m_login, 890, QString(), lines));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, DJ_SJ FROM G_3MMX ORDER BY MLSN")),
             (QStringList{"5090|12.5", "5091|13"}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")), 0);

    // Read again, the same change goes through; an item without a price starts from 0.
    lines[1].DJ1 = 13.0;
    run(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = NULL WHERE MLSN = 5090"));
    lines[0].DJ1 = 0.0;
    QVERIFY(dm()->BaoCunTiaoJiaDan(true, m_login, 891, QString(), lines));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, DJ_SJ FROM G_3MMX ORDER BY MLSN")),
             (QStringList{"5090|15", "5091|15"}));
}

void TestPinMu::joinedPriceChangeIsAnnouncedAfterCommit()
{
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, item(5100)));
    // A listener that reads the price on another connection, as another
    // desk would: it must see the committed new price whenever it is told.
    QSqlDatabase other = m_db->connect(QStringLiteral("other"));
    QVERIFY(other.isOpen());
    QList<double> heard;
    QObject guard;
    QObject::connect(dm(), &TFireBirdDataModule::PinMuBianGeng, &guard, [&] {
        QSqlQuery q(other);
        heard << (q.exec(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 5100")) && q.next()
                      ? q.value(0).toDouble()
                      : -1.0);
    });
    TTiaoJiaMingXi line;
    line.MINGXIJILUSN = 1;
    line.MLSN = 5100;
    line.DJ1 = 12.5;
    line.DJ2 = 20.0;

    // Rolled back: never announced.
    QVERIFY(dm()->KaiShiShiWu());
    QVERIFY(dm()->BaoCunTiaoJiaDan(false, m_login, 900, QString(), {line}));
    QVERIFY(heard.isEmpty());
    dm()->HuiGunShiWu();
    QVERIFY(dm()->ZengJia3MLLeiBie(m_login, QStringLiteral("x"), false) > 0); // an own write commits
    QCOMPARE(heard, QList<double>{12.5});
    heard.clear();

    // Committed by the caller: announced after the commit, once.
    QVERIFY(dm()->KaiShiShiWu());
    QVERIFY(dm()->BaoCunTiaoJiaDan(false, m_login, 901, QString(), {line}));
    QVERIFY(heard.isEmpty());
    QVERIFY(dm()->TiJiaoShiWu());
    QCOMPARE(heard, QList<double>{20.0});

    // Inside an own write of the module (goods-in does so): after its commit.
    heard.clear();
    line.MINGXIJILUSN = 2;
    line.DJ1 = 20.0;
    line.DJ2 = 21.0;
    QVERIFY(dm()->XieRu(true, [&] {
        dm()->BaoCunTiaoJiaDan(false, m_login, 902, QString(), {line});
        QVERIFY(heard.isEmpty());
    }));
    QCOMPARE(heard, QList<double>{21.0});
    m_db->disconnect(QStringLiteral("other"));
}

QTEST_GUILESS_MAIN(TestPinMu)
#include "tst_pinmu.moc"
