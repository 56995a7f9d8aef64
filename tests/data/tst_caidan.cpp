#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TWoDeCaiDanJiLu.h"

#include <QTest>

// The operator's own menu, search-code regeneration and stock clearing.
class TestCaiDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void purgeKeepsListedActionsSeparatorsAndShortcuts();
    void saveReplacesOnlyTheOperatorsEntries();
    void failedSaveKeepsTheOldEntries();

    void searchCodes_data();
    void searchCodes();
    void searchCodesUseTheDictionary();

    void stockClearingEmptiesEveryStockTable();
    void failedStockClearingLeavesEverything();

private:
    static QVariant scalar(const QString& sql) { return clinictest::scalar(sql); }
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    static void addEntry(int key, int user, const QString& action, bool separator, bool shortcut, int partition = 2)
    {
        run(QStringLiteral("INSERT INTO G_GERENDINGZHI_A6 (MINGXIJILUSN, USERSN, EXE_ACTIONNAME, SHUNXUHAO, "
                           "SHIFOUFENGEFUHAO, SHIFOUKUAIJIEFANGSHI, KAIFABAO) VALUES (%1, %2, '%3', %1, %4, %5, %6)")
                .arg(key)
                .arg(user)
                .arg(action, separator ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                     shortcut ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                .arg(partition));
    }
    static QStringList entryKeys()
    {
        QStringList keys;
        QSqlQuery q(dm()->LianJie());
        q.exec(QStringLiteral("SELECT MINGXIJILUSN FROM G_GERENDINGZHI_A6 ORDER BY MINGXIJILUSN"));
        while (q.next())
            keys << q.value(0).toString();
        return keys;
    }
    // Stock tables with their key column; every one gets a row before clearing.
    static const QList<QPair<QString, QString>>& stockTables()
    {
        static const QList<QPair<QString, QString>> tables{
            {"G_KC_C3", "MINGXIJILUSN"},   {"G_KC_C2", "MINGXIJILUSN"},   {"G_KC_C2T2", "MINGXIJILUSN"},
            {"G_KC_C1", "CHUKUDANJUHAO"},  {"G_KC_C1T2", "CHUKUDANJUHAO"}, {"G_KC_R3", "MINGXIJILUSN"},
            {"G_KC_R2", "MINGXIJILUSN"},   {"G_KC_R2_A2", "MINGXIJILUSN"}, {"G_KC_R1", "RUKUDANJUHAO"},
            {"G_KC_T2", "MINGXIJILUSN"},   {"G_KC_T1", "TIAOJIADANJUHAO"}, {"G_KC_P1", "PANDIANDANJUHAO"},
            {"G_KC_P2", "MINGXIJILUSN"},   {"G_KC_P3", "MINGXIJILUSN"},   {"G_KCYH_A2", "MINGXIJILUHAO"},
            {"G_KCYH_A1", "YANGHUDANJUHAO"},
        };
        return tables;
    }
    static void fillStock()
    {
        for (const auto& [table, key] : stockTables())
            run(QStringLiteral("INSERT INTO %1 (%2) VALUES (1)").arg(table, key));
        run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, KCSL) VALUES (11, '阿莫西林', 12.5, 40)"));
        run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, KCSL) VALUES (12, '棉签', 1.5, 7)"));
        run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, BINGRENSN) VALUES (5, 1)"));
        run(QStringLiteral("INSERT INTO G_KC_KFJC (MINGXIJILUHAO) VALUES (1)"));
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestCaiDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestCaiDan::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
}

void TestCaiDan::cleanup()
{
    Glo_SheZhiPinYinZiDian({});
    delete m_db;
    m_db = nullptr;
}

void TestCaiDan::purgeKeepsListedActionsSeparatorsAndShortcuts()
{
    addEntry(1, 1, QStringLiteral("action_GuaHao"), false, false);
    addEntry(2, 1, QStringLiteral("action_Gone"), false, false);
    addEntry(3, 2, QStringLiteral("action_Gone"), false, false);  // any operator's entry goes
    addEntry(4, 1, QStringLiteral("action_Gone"), true, false);   // separator stays
    addEntry(5, 2, QStringLiteral("action_Gone"), false, true);   // shortcut stays
    addEntry(6, 1, QStringLiteral("action_Gone"), false, false, 1); // other partition stays
    addEntry(7, 2, QStringLiteral("action_ShouFei"), false, false);

    QVERIFY(dm()->QingLiWoDeCaiDan(&m_login, {}));
    QCOMPARE(entryKeys().size(), 7);

    // A name with a quote is data like any other.
    QVERIFY(dm()->QingLiWoDeCaiDan(&m_login, {QStringLiteral("action_GuaHao"), QStringLiteral("it's'),('x"),
                                               QStringLiteral("action_ShouFei")}));
    QCOMPARE(entryKeys(), (QStringList{"1", "4", "5", "6", "7"}));
}

void TestCaiDan::saveReplacesOnlyTheOperatorsEntries()
{
    addEntry(1, 1, QStringLiteral("action_Old"), false, false);
    addEntry(2, 2, QStringLiteral("action_Other"), false, false);
    addEntry(3, 1, QStringLiteral("action_Keep"), false, false, 1);

    QList<TWoDeCaiDanJiLu> entries;
    entries.append({10, QStringLiteral("action_A"), 1, 1, false, false});
    entries.append({11, QString(), 1, 2, true, false});
    entries.append({12, QStringLiteral("action_B"), 1, 3, false, true});
    QVERIFY(dm()->BaoCunWoDeCaiDan(&m_login, entries));
    QCOMPARE(entryKeys(), (QStringList{"2", "3", "10", "11", "12"}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A6 WHERE MINGXIJILUSN = 12 AND USERSN = 1 AND "
                                  "EXE_ACTIONNAME = 'action_B' AND SHUNXUHAO = 3 AND NOT SHIFOUFENGEFUHAO AND "
                                  "SHIFOUKUAIJIEFANGSHI AND KAIFABAO = 2 AND R_GUID IS NOT NULL")),
             1);

    QVERIFY(dm()->BaoCunWoDeCaiDan(&m_login, {}));
    QCOMPARE(entryKeys(), (QStringList{"2", "3"}));
}

void TestCaiDan::failedSaveKeepsTheOldEntries()
{
    addEntry(1, 1, QStringLiteral("action_Old"), false, false);
    addEntry(2, 2, QStringLiteral("action_Other"), false, false);
    QList<TWoDeCaiDanJiLu> entries;
    entries.append({10, QStringLiteral("action_A"), 1, 1, false, false});
    entries.append({2, QStringLiteral("action_B"), 1, 2, false, false}); // number taken
    QVERIFY(!dm()->BaoCunWoDeCaiDan(&m_login, entries));
    QCOMPARE(entryKeys(), (QStringList{"1", "2"}));
    QVERIFY(!dm()->BaoCunWoDeCaiDan(nullptr, {}));
}

void TestCaiDan::searchCodes_data()
{
    QTest::addColumn<bool>("patients");
    QTest::addColumn<bool>("items");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("itemCodes");    // items 1 (empty code), 2 (old code)
    QTest::addColumn<QStringList>("patientCodes"); // patients 1 (empty code), 2 (old code)

    const QString longItem = QStringLiteral("ABCDEFGHJKLMZ");
    QTest::newRow("nothing asked") << false << false << true << QStringList{"", "OLD"} << QStringList{"", "OLD"};
    QTest::newRow("items, fill empty codes") << false << true << false << QStringList{longItem, "OLD"}
                                             << QStringList{"", "OLD"};
    QTest::newRow("items, overwrite") << false << true << true << QStringList{longItem, "YZG"}
                                      << QStringList{"", "OLD"};
    QTest::newRow("patients, fill empty codes, cut to ten")
        << true << false << false << QStringList{"", "OLD"} << QStringList{"ABCDEFGHJK", "OLD"};
    QTest::newRow("both, overwrite") << true << true << true << QStringList{longItem, "YZG"}
                                     << QStringList{"ABCDEFGHJK", "ZS1"};
}

void TestCaiDan::searchCodes()
{
    QFETCH(bool, patients);
    QFETCH(bool, items);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, itemCodes);
    QFETCH(QStringList, patientCodes);

    // Thirteen characters whose initials are A..Z without I: not cut for items.
    const QString longName = QStringLiteral(" 啊不才的饿发个和就看了吗在 ");
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, JSM) VALUES (1, '%1', '  ')").arg(longName));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, JSM) VALUES (2, '一支钢', 'OLD')"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, JSM) VALUES (1, '%1', NULL)").arg(longName));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, JSM) VALUES (2, '张三1', 'OLD')"));

    dm()->ShengChengPinYinJianSuoMa(nullptr, patients, items, overwrite);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = %1").arg(i + 1)).toString().trimmed(),
                 itemCodes.at(i));
        QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_JCXXB WHERE AAC001 = %1").arg(i + 1)).toString().trimmed(),
                 patientCodes.at(i));
    }
}

void TestCaiDan::searchCodesUseTheDictionary()
{
    // 鑫 lies outside the GBK initial ranges: only the dictionary knows it.
    QCOMPARE(dm()->HanZiZhuanPinYin(QStringLiteral("鑫")), QStringLiteral("X"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, JSM) VALUES (1, '鑫达', '')"));
    // Typed in Traditional: 膠 and 華 are GBK codes outside GB2312.
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, JSM) VALUES (2, '阿莫西林膠囊', '')"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, JSM) VALUES (1, '劉德華', NULL)"));
    TFireBirdDataModule* module = dm();
    Glo_SheZhiPinYinZiDian([module](const QString& zi) { return module->HanZiZhuanPinYin(zi); });
    dm()->ShengChengPinYinJianSuoMa(nullptr, true, true, false);
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 1")).toString(), QStringLiteral("XD"));
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 2")).toString(), QStringLiteral("AMXLJN"));
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_JCXXB WHERE AAC001 = 1")).toString(), QStringLiteral("LDH"));
}

void TestCaiDan::stockClearingEmptiesEveryStockTable()
{
    fillStock();
    QVERIFY(dm()->QingKongKuCun(&m_login));
    for (const auto& [table, key] : stockTables())
        QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) == 0, qPrintable(table));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE KCSL = 0")), 2);
    // Catalogue, prices, charge slips and the other registers stay.
    QCOMPARE(scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 11")).toDouble(), 12.5);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_KFJC")), 1);
}

void TestCaiDan::failedStockClearingLeavesEverything()
{
    fillStock();
    // The last table refuses deletes: everything before it must come back.
    run(QStringLiteral("CREATE EXCEPTION E_TEST_NODELETE 'no delete'"));
    run(QStringLiteral("CREATE TRIGGER T_TEST_NODELETE FOR G_KCYH_A1 BEFORE DELETE AS BEGIN "
                       "EXCEPTION E_TEST_NODELETE; END"));
    QVERIFY(!dm()->QingKongKuCun(&m_login));
    for (const auto& [table, key] : stockTables())
        QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) == 1, qPrintable(table));
    QCOMPARE(scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 11")).toInt(), 40);
}

QTEST_MAIN(TestCaiDan)
#include "tst_caidan.moc"
