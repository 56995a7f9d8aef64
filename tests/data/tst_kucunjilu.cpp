#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QSqlQuery>
#include <QTest>

// Goods-out document heads, the receipt-correction log and trace codes: the
// writes that run inside a stock operation's transaction or beside it.
class TestKuCunJiLu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void headBindsTheStockOutsValues_data();
    void headBindsTheStockOutsValues();
    void failedHeadFailsTheWholeStockOut();

    void correctionLog_data();
    void correctionLog();
    void lineWithoutHeadIsStillLogged();
    void unwritableLogFailsTheCorrection();

    void issuingMarksReceiptCodes();
    void emptyListsAreRefused();
    void deletingCodesOfLines();
    void failedTraceCodeWriteUndoesItself();
    void joinedTraceCodeWrites();

private:
    static QString rows(const QString& sql);
    static int count(const QString& sql) { return rows(sql).section(QLatin1Char('|'), 0, 0).toInt(); }
    static void exec(const QString& sql) { QVERIFY2(QSqlQuery(dm()->LianJie()).exec(sql), qPrintable(sql)); }
    static void insertStockIn();
    static void insertReceiptCodes();
    static QString codes()
    {
        return rows(QStringLiteral("SELECT MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                   "SHIFOUCHAILING, R_LASTMODIFYTIME FROM G_KC_R3 ORDER BY 1")) +
               rows(QStringLiteral("SELECT * FROM G_KC_C3 ORDER BY 1"));
    }
    static TChuKuZhuiSuMa issued(const QString& code, int item, int line = 8001)
    {
        TChuKuZhuiSuMa r;
        r.SHIFOUCHUKUDAN = true;
        r.CHUKU_MINGXIJILUSN = line;
        r.CHUKU_DANJUHAO = 510300001;
        r.MLSN = item;
        r.ZHUISUMA = code;
        return r;
    }

    TDengLuHuiHua m_login;
};

void TestKuCunJiLu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
}

QString TestKuCunJiLu::rows(const QString& sql)
{
    QSqlQuery q(dm()->LianJie());
    if (!q.exec(sql))
        return QStringLiteral("query failed: ") + sql;
    QString out;
    const int columns = q.record().count();
    while (q.next()) {
        for (int i = 0; i < columns; ++i)
            out += (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString()) + QLatin1Char('|');
        out += QLatin1Char('\n');
    }
    return out;
}

// Goods-in document 6001 with line 7001, and line 7002 whose head is gone.
void TestKuCunJiLu::insertStockIn()
{
    exec(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN) "
                        "VALUES (6001, 3, '2024-03-01 10:00:00', 510100001)"));
    exec(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                        "SHENGYUSHULIANG, JJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, YBJK_KUCUN_SHIFOUSHANGCHUAN, "
                        "YBJK_KUCUN_FIXMEDINS_BCHNO) VALUES (7001, 6001, 20001, '阿莫西林胶囊', '0.25g*24粒', '盒', 50, "
                        "50, 12.345, 'P2403', '2024-01-10', '2026-01-09', TRUE, 'YB-1')"));
    exec(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                        "SHENGYUSHULIANG, JJ) VALUES (7002, 6999, 20002, '棉签', '10支', '包', 20, 20, 1.5)"));
}

// X1 of item 20001 came in with two batches; X1 of item 20002 is another package.
void TestKuCunJiLu::insertReceiptCodes()
{
    const char* values[] = {"1, 7001, 20001, 'X1'", "2, 7003, 20001, 'X1'", "3, 7001, 20001, 'X2'",
                            "4, 7003, 20002, 'X1'", "5, 7004, 20002, 'LOCKED'"};
    for (const char* v : values)
        exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                            "SHIFOUCHAILING, R_LASTMODIFYTIME) VALUES (%1, FALSE, FALSE, '2024-01-01 00:00:00')")
                 .arg(QLatin1String(v)));
}

// ---- goods-out document heads ----

void TestKuCunJiLu::headBindsTheStockOutsValues_data()
{
    QTest::addColumn<QVariant>("patient");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("sex");
    QTest::addColumn<QVariant>("deliveryUser");
    QTest::addColumn<QVariant>("deliveryTime");
    QTest::addColumn<QString>("expected"); // the written columns after the stamps

    const QDateTime delivered(QDate(2024, 6, 1), QTime(14, 0, 0));
    QTest::newRow("patient and delivery")
        << QVariant(501) << QVariant(QStringLiteral("张三")) << QVariant(QStringLiteral("男")) << QVariant(12)
        << QVariant(delivered)
        << QStringLiteral("510300002|7|医嘱划价出库|true|%1|12|-1|501|张三|男|510300001|\n")
               .arg(delivered.toString(Qt::ISODate));
    QTest::newRow("neither patient nor delivery")
        << QVariant() << QVariant() << QVariant() << QVariant() << QVariant()
        << QStringLiteral("510300002|7|医嘱划价出库|false|NULL|NULL|-1|NULL|NULL|NULL|510300001|\n");
}

void TestKuCunJiLu::headBindsTheStockOutsValues()
{
    QFETCH(QVariant, patient);
    QFETCH(QVariant, name);
    QFETCH(QVariant, sex);
    QFETCH(QVariant, deliveryUser);
    QFETCH(QVariant, deliveryTime);
    QFETCH(QString, expected);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());

    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    QSqlQuery q(conn);
    dm()->ChaRuChuKuDanTou(q, TFireBirdDataModule::ChuKuDanTouSQL, 510300001, 510300002, m_login,
                           RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu, patient, name, sex, deliveryUser, deliveryTime);
    QVERIFY(!q.isActive());
    QVERIFY(conn.commit());

    QString got = rows(QStringLiteral("SELECT CHUKUDANJUHAO, CAOZUOYUANSN, CHUKUDANLEIXING, SHIFOUPEISONG, "
                                      "PEISONGSHIJIAN, PEISONGYUANSN, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, CHUKUPICIHAO "
                                      "FROM G_KC_C1"));
    // Timestamps come back as date-times; compare them in ISO form.
    QSqlQuery t(conn);
    QVERIFY(t.exec(QStringLiteral("SELECT PEISONGSHIJIAN, HUAJIASHIJIAN, R_LASTMODIFYTIME, R_GUID FROM G_KC_C1")) &&
            t.next());
    if (!t.value(0).isNull())
        got.replace(t.value(0).toString(), t.value(0).toDateTime().toString(Qt::ISODate));
    QCOMPARE(got, expected);
    QVERIFY(!t.value(1).isNull() && !t.value(2).isNull());
    QCOMPARE(t.value(3).toString().size(), 36);
}

void TestKuCunJiLu::failedHeadFailsTheWholeStockOut()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase conn = dm()->LianJie();
    const QString type = RivaZedIre::ChuKuLeiXing_DiaoBoChuKu;

    // Two category documents of one batch, then a head that cannot be written:
    // the stock-out rolls back and leaves no head.
    QVERIFY(conn.transaction());
    QSqlQuery q(conn);
    QString failure;
    try {
        dm()->ChaRuChuKuDanTou(q, TFireBirdDataModule::ChuKuDanTouSQL, 510300001, 510300002, m_login, type, {}, {},
                               {}, {}, {});
        dm()->ChaRuChuKuDanTou(q, TFireBirdDataModule::ChuKuDanTouSQL, 510300001, 510300003, m_login, type, {}, {},
                               {}, {}, {});
        dm()->ChaRuChuKuDanTou(q, TFireBirdDataModule::ChuKuDanTouSQL, 510300001, 510300002, m_login, type, {}, {},
                               {}, {}, {});
    } catch (const TShuJuCuoWu& error) {
        failure = error.WenBen();
        QVERIFY(conn.rollback());
    }
    QCOMPARE(failure, QStringLiteral("insert error！"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 0);

    // The same query object serves the next stock-out.
    QVERIFY(conn.transaction());
    dm()->ChaRuChuKuDanTou(q, TFireBirdDataModule::ChuKuDanTouSQL, 510300001, 510300002, m_login, type, {}, {}, {},
                           {}, {});
    dm()->ChaRuChuKuDanTou(q, TFireBirdDataModule::ChuKuDanTouSQL, 510300001, 510300003, m_login, type, {}, {}, {},
                           {}, {});
    QVERIFY(conn.commit());
    QCOMPARE(rows(QStringLiteral("SELECT CHUKUDANJUHAO, CHUKUPICIHAO FROM G_KC_C1 ORDER BY 1")),
             QStringLiteral("510300002|510300001|\n510300003|510300001|\n"));
}

// ---- receipt-correction log ----

void TestKuCunJiLu::correctionLog_data()
{
    QTest::addColumn<bool>("revoke");
    QTest::addColumn<QVariantList>("given"); // quantity, price, product batch, production, expiry, receipt time
    QTest::addColumn<QString>("expected");   // the _2 columns

    const QVariantList none{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    QTest::newRow("revocation") << true << none << QStringLiteral("0|NULL|NULL|NULL|NULL|NULL|\n");
    // A revocation logs 0 whatever quantity comes with it.
    QVariantList withQuantity = none;
    withQuantity[0] = 30;
    QTest::newRow("revocation with a quantity") << true << withQuantity
                                                << QStringLiteral("0|NULL|NULL|NULL|NULL|NULL|\n");
    QVariantList expiry = none;
    expiry[4] = QDate(2026, 6, 30);
    QTest::newRow("expiry date only") << false << expiry << QStringLiteral("NULL|NULL|NULL|NULL|2026-06-30|NULL|\n");
    const QVariantList all{40, 11.5, QStringLiteral("P2404"), QDate(2024, 2, 1), QDate(2026, 1, 31),
                           QDateTime(QDate(2024, 3, 2), QTime(9, 0))};
    QTest::newRow("everything") << false << all
                                << QStringLiteral("40|11.5|P2404|2024-02-01|2026-01-31|2024-03-02T09:00:00|\n");
    QTest::newRow("nothing") << false << none << QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|\n");
}

void TestKuCunJiLu::correctionLog()
{
    QFETCH(bool, revoke);
    QFETCH(QVariantList, given);
    QFETCH(QString, expected);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertStockIn();

    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    dm()->JiLuRuKuJiuCuoRiZhi(7001, m_login, QStringLiteral("盘亏"), given[1], given[2], given[3], given[4], revoke,
                              given[0], given[5]);
    QVERIFY(conn.commit());

    QCOMPARE(rows(QStringLiteral(
                 "SELECT CAOZUOYUANSN, XIUGAIBEIZHUXINXI, MLSN, MC, GG, DW, RUKUDANJUHAO_1, CAOZUOYUANSN_1, "
                 "CAST(RUKUSHIJIAN_1 AS VARCHAR(24)), GONGHUOSHANGSN_1, MINGXIJILUSN_1, RUKUSHULIANG_1, "
                 "CAST(JJ_1 AS VARCHAR(24)), CHANPINPIHAO_1, SHENGCHANRIQI_1, YOUXIAORIQI_1, "
                 "YBJK_KUCUN_SHIFOUSHANGCHUAN, YBJK_KUCUN_FIXMEDINS_BCHNO FROM G_KC_R2_A2")),
             QStringLiteral("7|盘亏|20001|阿莫西林胶囊|0.25g*24粒|盒|6001|3|2024-03-01 10:00:00.0000|510100001|7001|50|"
                            "12.345|P2403|2024-01-10|2026-01-09|true|YB-1|\n"));
    QString after = rows(QStringLiteral("SELECT RUKUSHULIANG_2, JJ_2, CHANPINPIHAO_2, SHENGCHANRIQI_2, YOUXIAORIQI_2, "
                                        "RUKUSHIJIAN_2 FROM G_KC_R2_A2"));
    after.replace(QStringLiteral("2024-03-02T09:00:00.000"), QStringLiteral("2024-03-02T09:00:00"));
    QCOMPARE(after, expected);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2 WHERE MINGXIJILUSN >= 100000 AND "
                                  "XIUGAISHIJIAN IS NOT NULL AND R_LASTMODIFYTIME IS NOT NULL AND "
                                  "CHAR_LENGTH(R_GUID) = 36")),
             1);
}

void TestKuCunJiLu::lineWithoutHeadIsStillLogged()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertStockIn();
    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    dm()->JiLuRuKuJiuCuoRiZhi(7002, m_login, QString(), {}, {}, {}, {}, true, {}, {});
    QVERIFY(conn.commit());
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUSN_1, MC, RUKUDANJUHAO_1, CAOZUOYUANSN_1, RUKUSHIJIAN_1, "
                                 "GONGHUOSHANGSN_1, RUKUSHULIANG_2 FROM G_KC_R2_A2")),
             QStringLiteral("7002|棉签|NULL|NULL|NULL|NULL|0|\n"));
}

void TestKuCunJiLu::unwritableLogFailsTheCorrection()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertStockIn();
    QSqlDatabase conn = dm()->LianJie();
    const QString before = rows(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1"));

    struct Case {
        int line;
        QString note;
    };
    const Case cases[] = {{7777, QStringLiteral("no such line")}, {7001, QString(201, QLatin1Char('x'))}};
    for (const Case& c : cases) {
        // The correction has begun and changed its line when the log fails.
        QVERIFY(conn.transaction());
        QString failure;
        try {
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 0 WHERE MINGXIJILUSN = 7001"));
            dm()->JiLuRuKuJiuCuoRiZhi(c.line, m_login, c.note, {}, {}, {}, {}, true, {}, {});
        } catch (const TShuJuCuoWu& error) {
            failure = error.WenBen();
            QVERIFY(conn.rollback());
        }
        QVERIFY2(!failure.isEmpty(), qPrintable(QStringLiteral("line %1 logged nothing and raised nothing").arg(c.line)));
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), 0);
    QCOMPARE(rows(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1")), before);
}

// ---- trace codes ----

void TestKuCunJiLu::issuingMarksReceiptCodes()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertReceiptCodes();
    const QString flags = QStringLiteral("SELECT MINGXIJILUSN, SHIFOUSHIYONG, SHIFOUCHAILING FROM G_KC_R3 ORDER BY 1");

    // First issue: both batches' X1 of 20001 are used; X1 of 20002 is not that package.
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(true, m_login, {issued(QStringLiteral("X1"), 20001)}));
    QCOMPARE(rows(flags), QStringLiteral("1|true|false|\n2|true|false|\n3|false|false|\n4|false|false|\n"
                                         "5|false|false|\n"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R3 WHERE SHIFOUSHIYONG AND "
                                  "R_LASTMODIFYTIME > '2024-01-01 00:00:00'")),
             2);
    // A whole package leaves once: neither whole nor opened again.
    TChuKuZhuiSuMa opened = issued(QStringLiteral("X1"), 20001);
    opened.SHIFOUCHAILING = true;
    for (const TChuKuZhuiSuMa& again : {issued(QStringLiteral("X1"), 20001), opened}) {
        QVERIFY(!dm()->BaoCunChuKuZhuiSuMa(true, m_login, {again}));
        QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("X1")),
                 qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    }
    // An opened package leaves as opened as often as it is split.
    opened.ZHUISUMA = QStringLiteral("X2");
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(true, m_login, {opened}));
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(true, m_login, {opened}));
    QCOMPARE(rows(flags), QStringLiteral("1|true|false|\n2|true|false|\n3|true|true|\n4|false|false|\n"
                                         "5|false|false|\n"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3 WHERE MLSN = 20001")), 3);

    // A charge-line code that never came in is only recorded.
    TChuKuZhuiSuMa charged;
    charged.SHOUFEI_MINGXIJILUSN = 9101;
    charged.SHOUFEI_DANJUHAO = 9100;
    charged.MLSN = 20002;
    charged.ZHUISUMA = QStringLiteral("NEVER-RECEIVED");
    charged.SHIFOUCHAILING = true;
    const QString r3 = rows(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY 1"));
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(true, m_login, {charged}));
    QCOMPARE(rows(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY 1")), r3);
    QCOMPARE(rows(QStringLiteral("SELECT SHIFOUCHUKUDAN, CHUKU_MINGXIJILUSN, CHUKU_DANJUHAO, SHOUFEI_MINGXIJILUSN, "
                                 "SHOUFEI_DANJUHAO, MLSN, ZHUISUMA, SHIFOUCHAILING FROM G_KC_C3 "
                                 "WHERE ZHUISUMA = 'NEVER-RECEIVED'")),
             QStringLiteral("false|-1|-1|9101|9100|20002|NEVER-RECEIVED|true|\n"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3 WHERE MINGXIJILUSN >= 100000 AND "
                                  "R_LASTMODIFYTIME IS NOT NULL AND CHAR_LENGTH(R_GUID) = 36")),
             4);
}

void TestKuCunJiLu::emptyListsAreRefused()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertReceiptCodes();
    const QString before = codes();
    QSqlDatabase conn = dm()->LianJie();
    // Refused before anything begins: the caller's open transaction is untouched.
    QVERIFY(conn.transaction());
    QVERIFY(!dm()->BaoCunChuKuZhuiSuMa(true, m_login, {}));
    QVERIFY(!dm()->ShanChuRuKuZhuiSuMa(true, m_login, {}));
    QVERIFY(!dm()->BaoCunChuKuZhuiSuMa(false, m_login, {}));
    QVERIFY(!dm()->ShanChuRuKuZhuiSuMa(false, m_login, {}));
    QVERIFY(conn.commit());
    QCOMPARE(codes(), before);
}

void TestKuCunJiLu::deletingCodesOfLines()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertReceiptCodes();
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(true, m_login, {issued(QStringLiteral("X2"), 20001)})); // 3 is used
    // Used or not, every code of 7001 goes; a line without codes is fine.
    QVERIFY(dm()->ShanChuRuKuZhuiSuMa(true, m_login, {7001, 7099}));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_R3 ORDER BY 1")), QStringLiteral("2|\n4|\n5|\n"));
}

void TestKuCunJiLu::failedTraceCodeWriteUndoesItself()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertReceiptCodes();
    exec(QStringLiteral("CREATE EXCEPTION E_TEST_LOCKED 'code is locked'"));
    exec(QStringLiteral("CREATE TRIGGER T_TEST_LOCKED FOR G_KC_R3 BEFORE DELETE AS BEGIN "
                        "IF (OLD.ZHUISUMA = 'LOCKED') THEN EXCEPTION E_TEST_LOCKED; END"));
    const QString before = codes();

    // The second code is longer than its column: the first one's row and marks go too.
    QVERIFY(!dm()->BaoCunChuKuZhuiSuMa(true, m_login,
                                       {issued(QStringLiteral("X1"), 20001), issued(QString(101, QLatin1Char('9')), 20001)}));
    QCOMPARE(codes(), before);
    // Line 7004 holds a code that cannot be deleted: 7001 keeps its codes.
    QVERIFY(!dm()->ShanChuRuKuZhuiSuMa(true, m_login, {7001, 7004}));
    QCOMPARE(codes(), before);
    QVERIFY(dm()->XieRu(true, [] {})); // nothing left open
}

void TestKuCunJiLu::joinedTraceCodeWrites()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertStockIn();
    insertReceiptCodes();
    exec(QStringLiteral("CREATE EXCEPTION E_TEST_LOCKED 'code is locked'"));
    exec(QStringLiteral("CREATE TRIGGER T_TEST_LOCKED FOR G_KC_R3 BEFORE DELETE AS BEGIN "
                        "IF (OLD.ZHUISUMA = 'LOCKED') THEN EXCEPTION E_TEST_LOCKED; END"));
    const QString before = codes();
    QSqlDatabase conn = dm()->LianJie();

    // Failing inside the caller's transaction: only the trace-code write is
    // undone; the caller's own work stays and commits.
    QVERIFY(conn.transaction());
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 49 WHERE MINGXIJILUSN = 7001"));
    QVERIFY(!dm()->BaoCunChuKuZhuiSuMa(false, m_login,
                                       {issued(QStringLiteral("X1"), 20001), issued(QString(101, QLatin1Char('9')), 20001)}));
    QVERIFY(!dm()->ShanChuRuKuZhuiSuMa(false, m_login, {7001, 7004}));
    QVERIFY(conn.commit());
    QCOMPARE(codes(), before);
    QCOMPARE(count(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 7001")), 49);

    // Succeeding inside it: the caller decides, here by rolling back.
    QVERIFY(conn.transaction());
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(false, m_login, {issued(QStringLiteral("X1"), 20001)}));
    QVERIFY(dm()->ShanChuRuKuZhuiSuMa(false, m_login, {7003}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3")), 1);
    QVERIFY(conn.rollback());
    QCOMPARE(codes(), before);

    // And by committing.
    QVERIFY(conn.transaction());
    QVERIFY(dm()->BaoCunChuKuZhuiSuMa(false, m_login, {issued(QStringLiteral("X2"), 20001)}));
    QVERIFY(conn.commit());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R3 WHERE SHIFOUSHIYONG")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3")), 1);
}

QTEST_MAIN(TestKuCunJiLu)
#include "tst_kucunjilu.moc"
