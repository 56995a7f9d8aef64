#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TYiZhuMingXiJiLu.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// Orders: save, revocation, granule numbering, clone, the to-do mark, the
// request summary and the herb copy into a recipe.
class TestYiZhu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesNewOrderWithItsLines();
    void resaveReplacesHeadAndEveryLine();
    void resaveWithNoLinesKeepsAnEmptyOrder();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();

    void granuleNumbering();
    void noChargeableHerbsClearsTheSummary_data();
    void noChargeableHerbsClearsTheSummary();

    void clone_data();
    void clone();
    void cloneOfMissingOrderWritesNothing();

    void markPushed_data();
    void markPushed();
    void requestSummary();

    void revokeArchivesHeadLinesAndToDo();
    void revokeOfOrderWithoutLines();
    void refusedRevocationWritesNothing_data();
    void refusedRevocationWritesNothing();
    void revocationHeldByAnotherDeskSaysSo();

    void herbCopyReplacesTheRecipesHerbs();
    void herbCopyWithoutHerbsOrRecipe_data();
    void herbCopyWithoutHerbsOrRecipe();

private:
    using Lines = QList<TYiZhuMingXiJiLu>;
    static void exec(const QString& sql) { dm()->ZhiXingSQL(sql); }
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }
    static QStringList dump(const QString& sql) { return clinictest::rowsOf(sql); }
    static QStringList state();
    static QStringList lineRows(const QString& table, int orderSN);
    static TYiZhuMingXiJiLu line(int sn, int mlsn, const QString& fenLei, int group, int position, int dose = 1,
                                 int perDay = 1, int days = 1, double price = 1.0);
    bool save(int orderSN, int patientSN, const Lines& lines, const QString& advice = QStringLiteral("饭后服"));

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
    QString m_caoYao;
    QString m_xiYao = QStringLiteral("西药");
};

Q_DECLARE_METATYPE(QList<TYiZhuMingXiJiLu>)

void TestYiZhu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 3;
    m_caoYao = RivaZedIre::YiZhuFenLei_CaoYao;
}

void TestYiZhu::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
    for (int patient : {501, 502})
        exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB) VALUES (%1, '病人%1', '男')").arg(patient));
    // Items: number, price, locked, essential-drug flag, insurance class.
    exec(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, ISLOCKED, YPSFJY, YBLB) VALUES (11, '阿莫西林', 4.0, FALSE, TRUE, '甲')"));
    exec(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, ISLOCKED, YPSFJY, YBLB) VALUES (12, '黄芪', 0.35, FALSE, FALSE, '乙')"));
    exec(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, ISLOCKED, YPSFJY, YBLB) VALUES (13, '当归', 1.5, FALSE, FALSE, '乙')"));
    exec(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, ISLOCKED, YPSFJY, YBLB) VALUES (14, '甘草', 0.9, FALSE, FALSE, '丙')"));
    exec(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, ISLOCKED, YPSFJY, YBLB) VALUES (15, '布洛芬', 5.0, FALSE, TRUE, '甲')"));
}

void TestYiZhu::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

QStringList TestYiZhu::state()
{
    return clinictest::tablesOf({
        "G_YIZHU_A1", "G_YIZHU_A2", "G_YIZHU_A1T2", "G_YIZHU_A2T2", "G_DAIBAN_A1", "G_DAIBAN_A2", "G_JCXXB",
        "G_GERENDINGZHI_A2_B1", "G_GERENDINGZHI_A2_B2"}, QStringLiteral("1, 2"));
}

QStringList TestYiZhu::lineRows(const QString& table, int orderSN)
{
    return dump(
        QStringLiteral("SELECT YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
                       " LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI,"
                       " SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, DANJIA_K1, DANJIA_K2, PEIYAO_KELI_XUHAO"
                       " FROM %1 WHERE YIZHUJILUSN = %2 ORDER BY MINGXIJILUSN")
            .arg(table)
            .arg(orderSN));
}

TYiZhuMingXiJiLu TestYiZhu::line(int sn, int mlsn, const QString& fenLei, int group, int position, int dose, int perDay,
                                 int days, double price)
{
    TYiZhuMingXiJiLu l;
    l.MINGXIJILUSN = sn;
    l.MLSN = mlsn;
    l.MC = QStringLiteral("品目%1").arg(mlsn);
    l.GG = QStringLiteral("10g");
    l.DW = QStringLiteral("克");
    l.FENLEI = fenLei;
    l.YONGLIANG = dose;
    l.PINDU = perDay;
    l.TIANSHU = days;
    l.LINCHUANGYONGLIANG = QStringLiteral("%1克").arg(dose);
    l.YONGFA = QStringLiteral("口服");
    l.FENZUDADANHAO = group;
    l.ZUNEIPAIXUHAO = position;
    l.CAOYAOPAOZHI = QStringLiteral("后下");
    l.ZHENGDANLEIXINGSN = 4;
    l.YBLB = QStringLiteral("自");
    l.DANJIA_K1 = price + 0.5;
    l.DANJIA_K2 = price;
    return l;
}

bool TestYiZhu::save(int orderSN, int patientSN, const Lines& lines, const QString& advice)
{
    QList<TYiZhuMingXiJiLu*> pointers;
    Lines copies = lines;
    for (TYiZhuMingXiJiLu& l : copies)
        pointers << &l;
    return dm()->BaoCunYiZhu(m_login, orderSN, m_login.USERSN, patientSN, QDateTime(QDate(2024, 3, 5), QTime(9, 30)),
                             advice, QStringLiteral("上感"), QStringLiteral("J06.9"), QStringLiteral("西药处方"), true,
                             pointers);
}

void TestYiZhu::savesNewOrderWithItsLines()
{
    TYiZhuMingXiJiLu a = line(9001, 11, m_xiYao, 1, 1, 2, 3, 5, 2.8);
    a.SHIFOUZIBEI = true;
    a.SHIFOUZHENGDAN = true;
    a.YPSFJY = true;
    QVERIFY(save(1000, 501, {a, line(9002, 15, m_xiYao, 2, 1)}));

    const QSqlRecord h = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 1000"));
    QCOMPARE(h.value("BINGRENSN").toInt(), 501);
    QCOMPARE(h.value("YIZHUZHESN").toInt(), 1);
    QCOMPARE(h.value("KESHISN").toInt(), 3);
    QCOMPARE(h.value("YIZHUSHIJIAN").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    QCOMPARE(h.value("YONGYAOYIZHU").toString(), QStringLiteral("饭后服"));
    QCOMPARE(h.value("LINCHUANGZHENDUAN").toString(), QStringLiteral("上感"));
    QCOMPARE(h.value("ICDBIANMA").toString(), QStringLiteral("J06.9"));
    QCOMPARE(h.value("YONGYAOLEIXING").toString(), QStringLiteral("西药处方"));
    QCOMPARE(h.value("SHOUFEIBIAOZHI").toBool(), false);
    QCOMPARE(h.value("SHOUFEIDANJUHAO").toInt(), -1);
    QCOMPARE(h.value("SHIFOUDAIBAN").toBool(), true);
    QVERIFY(h.value("JC_SHENQINGDAN_BINGSHIZHAIYAO").isNull());
    QCOMPARE(h.value("R_GUID").toString().size(), 36);

    const QStringList rows = lineRows(QStringLiteral("G_YIZHU_A2"), 1000);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(
        rows.first(),
        QStringLiteral("1000|9001|11|品目11|10g|克|西药|2|3|5|2克|口服|1|1|true|后下|true|4|true|自|3.3|2.8|NULL"));
    QVERIFY(
        value(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 501")).toDateTime().isValid());
    QVERIFY(value(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 502")).isNull());
}

void TestYiZhu::resaveReplacesHeadAndEveryLine()
{
    QVERIFY(save(1000, 501,
                 {line(9001, 11, m_xiYao, 1, 1), line(9002, 15, m_xiYao, 1, 2), line(9003, 12, m_caoYao, 2, 1)}));
    const QString guid = value(QStringLiteral("SELECT R_GUID FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 1000")).toString();

    // Another operator's save is refused with the writer's name and changes nothing.
    m_login.USERSN = 2;
    m_login.DEPTSN = 4;
    QVERIFY(!save(1000, 501, {line(9010, 13, m_caoYao, 1, 1, 6)}, QStringLiteral("温服")));
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().startsWith(RivaZedIre::T146_GaiYiZhuShiTaRen.section(u'\n', 0, 0)));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2")).toInt(), 3);
    m_login.USERSN = 1;
    m_login.DEPTSN = 4;
    QVERIFY(save(1000, 501, {line(9010, 13, m_caoYao, 1, 1, 6)}, QStringLiteral("温服")));
    m_login.DEPTSN = 3;

    QCOMPARE(dump(QStringLiteral("SELECT MINGXIJILUSN, MLSN, YONGLIANG FROM G_YIZHU_A2 ORDER BY 1")),
             QStringList{QStringLiteral("9010|13|6")});
    const QSqlRecord h = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 1000"));
    QCOMPARE(h.value("YONGYAOYIZHU").toString(), QStringLiteral("温服"));
    QCOMPARE(h.value("YIZHUZHESN").toInt(), 1);
    QCOMPARE(h.value("KESHISN").toInt(), 4);
    QCOMPARE(h.value("R_GUID").toString(), guid);
    // The summary follows the new lines.
    QCOMPARE(h.value("PEIYAO_KELI_XIANGMUSHULIANG").toInt(), 1);
}

void TestYiZhu::resaveWithNoLinesKeepsAnEmptyOrder()
{
    QVERIFY(save(1000, 501, {line(9001, 11, m_xiYao, 1, 1)}));
    exec(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = NULL"));
    QVERIFY(save(1000, 501, {}));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2")).toInt(), 0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 1000")).toInt(), 1);
    QVERIFY(
        value(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 501")).toDateTime().isValid());
}

void TestYiZhu::refusedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("orderSN");
    QTest::addColumn<int>("patientSN");
    QTest::addColumn<Lines>("lines");

    const Lines one{line(9020, 13, m_caoYao, 1, 1)};
    QTest::newRow("charged order") << QStringLiteral(
        "UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 77")
                                   << 1000 << 501 << one;
    QTest::newRow("revoked number, head still there")
        << QStringLiteral("INSERT INTO G_YIZHU_A1T2 (YIZHUJILUSN, BINGRENSN) VALUES (1000, 501)") << 1000 << 501 << one;
    QTest::newRow("existing order of another patient") << QString() << 1000 << 502 << one;
    QTest::newRow("new order of a missing patient") << QString() << 1001 << 599 << one;
    QTest::newRow("two lines with one number")
        << QString() << 1001 << 501 << Lines{line(9020, 13, m_caoYao, 1, 1), line(9020, 12, m_caoYao, 1, 2)};
    QTest::newRow("line number of another order") << QString() << 1001 << 501 << Lines{line(9001, 13, m_caoYao, 1, 1)};
}

void TestYiZhu::refusedSaveWritesNothing()
{
    QFETCH(QString, setup);
    QFETCH(int, orderSN);
    QFETCH(int, patientSN);
    QFETCH(Lines, lines);

    QVERIFY(save(1000, 501, {line(9001, 11, m_xiYao, 1, 1), line(9002, 12, m_caoYao, 2, 1)}));
    if (!setup.isEmpty())
        exec(setup);
    const QStringList before = state();
    QVERIFY(!save(orderSN, patientSN, lines));
    QCOMPARE(state(), before);
}

void TestYiZhu::granuleNumbering()
{
    TYiZhuMingXiJiLu a = line(9001, 12, m_caoYao, 1, 5, 10, 1, 7, 0.3);
    TYiZhuMingXiJiLu b = line(9002, 13, m_caoYao, 1, 2, 6, 2, 7, 1.2);
    TYiZhuMingXiJiLu c = line(9003, 14, m_caoYao, 1, 9, 3, 1, 5, 0.8);
    c.YONGFA = QStringLiteral("  冲服 ");
    TYiZhuMingXiJiLu own = line(9004, 12, m_caoYao, 1, 1, 4, 1, 7, 9.0);
    own.SHIFOUZIBEI = true;
    QVERIFY(save(1000, 501, {a, b, c, own, line(9005, 11, m_xiYao, 2, 3)}));

    const QString positions = QStringLiteral("SELECT MINGXIJILUSN, PEIYAO_KELI_XUHAO FROM G_YIZHU_A2 ORDER BY 1");
    QCOMPARE(dump(positions), (QStringList{"9001|2", "9002|1", "9003|3", "9004|NULL", "9005|NULL"}));
    const QString summary = QStringLiteral("SELECT PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU, PEIYAO_KELI_DAISHU,"
                                           " PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG FROM G_YIZHU_A1");
    // 10*1*0.3 + 6*2*1.2 + 3*1*0.8
    QCOMPARE(dump(summary), QStringList{QStringLiteral("冲服|5|1|19.8|3")});

    // A dose of 1.5 counts as 2 in the dose price and stays 1.5 on the line.
    exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YONGLIANG = 1.5 WHERE MINGXIJILUSN = 9001"));
    dm()->ShengChengKeLiPeiYao(m_login, 1000);
    QCOMPARE(dump(summary), QStringList{QStringLiteral("冲服|5|1|17.4|3")});
    QCOMPARE(value(QStringLiteral("SELECT YONGLIANG FROM G_YIZHU_A2 WHERE MINGXIJILUSN = 9001")).toDouble(), 1.5);
}

void TestYiZhu::noChargeableHerbsClearsTheSummary_data()
{
    QTest::addColumn<Lines>("lines");
    TYiZhuMingXiJiLu own = line(9011, 12, m_caoYao, 1, 1);
    own.SHIFOUZIBEI = true;
    QTest::newRow("no herbal line") << Lines{line(9010, 11, m_xiYao, 1, 1)};
    QTest::newRow("only a self-supplied herb") << Lines{line(9010, 11, m_xiYao, 1, 1), own};
}

void TestYiZhu::noChargeableHerbsClearsTheSummary()
{
    QFETCH(Lines, lines);
    QVERIFY(save(1000, 501, {line(9001, 12, m_caoYao, 1, 1, 5, 1, 3, 1.0)}));
    QCOMPARE(value(QStringLiteral("SELECT PEIYAO_KELI_XIANGMUSHULIANG FROM G_YIZHU_A1")).toInt(), 1);
    QVERIFY(save(1000, 501, lines));
    QCOMPARE(dump(QStringLiteral("SELECT PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU, PEIYAO_KELI_DAISHU,"
                                 " PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG FROM G_YIZHU_A1")),
             QStringList{QStringLiteral("NULL|NULL|NULL|NULL|NULL")});
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2 WHERE PEIYAO_KELI_XUHAO IS NOT NULL")).toInt(), 0);
}

void TestYiZhu::clone_data()
{
    QTest::addColumn<bool>("keepPrices");
    QTest::newRow("at the source's prices") << true;
    QTest::newRow("at today's prices") << false;
}

void TestYiZhu::clone()
{
    QFETCH(bool, keepPrices);
    // Group 1 holds items 15 then 11; herbs 13 and 12; item 14 gets locked.
    QVERIFY(save(1000, 501,
                 {line(9001, 11, m_xiYao, 1, 8, 1, 1, 1, 2.8), line(9002, 15, m_xiYao, 1, 3, 1, 1, 1, 4.4),
                  line(9003, 12, m_caoYao, 2, 7, 10, 1, 7, 0.3), line(9004, 14, m_caoYao, 2, 4, 3, 1, 7, 0.8),
                  line(9005, 13, m_caoYao, 2, 5, 6, 1, 7, 1.2)}));
    exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 14"));
    exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 77, SHIFOUDAIBAN = TRUE,"
                        " YIZHUZHESN = 9, JC_SHENQINGDAN_BINGSHIZHAIYAO = '既往体健'"));
    exec(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = NULL"));
    // Copied from the source unchanged (the next save recomputes the summary).
    const QString copiedHead
        = QStringLiteral("SELECT BINGRENSN, YONGYAOYIZHU, LINCHUANGZHENDUAN, YONGYAOLEIXING, ICDBIANMA,"
                         " JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN, PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU,"
                         " PEIYAO_KELI_DAISHU, PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG FROM G_YIZHU_A1"
                         " WHERE YIZHUJILUSN = %1");
    const QStringList sourceHead = dump(copiedHead.arg(1000));

    QVERIFY(dm()->KeLongYiZhu(m_login, 1000, 2000, 501, keepPrices));

    QCOMPARE(dump(copiedHead.arg(2000)), sourceHead);
    const QSqlRecord h = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 2000"));
    QCOMPARE(h.value("BINGRENSN").toInt(), 501);
    QCOMPARE(h.value("YIZHUZHESN").toInt(), 1);
    QCOMPARE(h.value("SHOUFEIBIAOZHI").toBool(), false);
    QCOMPARE(h.value("SHIFOUDAIBAN").toBool(), false);
    QCOMPARE(h.value("SHOUFEIDANJUHAO").toInt(), -1);
    QCOMPARE(h.value("PEIYAO_KELI_XIANGMUSHULIANG").toInt(), 3);
    QVERIFY(h.value("YIZHUSHIJIAN").toDateTime().date() != QDate(2024, 3, 5));
    QVERIFY(
        value(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 501")).toDateTime().isValid());

    // Locked item 14 left out; group order kept; marks from the catalogue;
    // granule positions as in the source (gap where item 14 was).
    const QStringList copied = dump(QStringLiteral("SELECT MLSN, FENZUDADANHAO, YPSFJY, YBLB, DANJIA_K1, DANJIA_K2,"
                                                   " PEIYAO_KELI_XUHAO, CAOYAOPAOZHI, ZHENGDANLEIXINGSN FROM G_YIZHU_A2"
                                                   " WHERE YIZHUJILUSN = 2000 ORDER BY FENZUDADANHAO, ZUNEIPAIXUHAO"));
    const QStringList expected = keepPrices
        ? QStringList{"15|1|true|甲|4.9|4.4|NULL|后下|4", "11|1|true|甲|3.3|2.8|NULL|后下|4",
                      "13|2|false|乙|1.7|1.2|2|后下|4", "12|2|false|乙|0.8|0.3|3|后下|4"}
        : QStringList{"15|1|true|甲|5|5|NULL|后下|4", "11|1|true|甲|4|4|NULL|后下|4", "13|2|false|乙|1.5|1.5|2|后下|4",
                      "12|2|false|乙|0.35|0.35|3|后下|4"};
    QCOMPARE(copied, expected);
    // The source is untouched.
    QCOMPARE(lineRows(QStringLiteral("G_YIZHU_A2"), 1000).size(), 5);
}

void TestYiZhu::cloneOfMissingOrderWritesNothing()
{
    QVERIFY(save(1000, 501, {line(9001, 11, m_xiYao, 1, 1)}));
    const QStringList before = state();
    QVERIFY(!dm()->KeLongYiZhu(m_login, 1999, 2000, 501, true));
    QVERIFY(!dm()->KeLongYiZhu(m_login, 1000, 2000, 599, true)); // missing patient
    QCOMPARE(state(), before);
}

void TestYiZhu::markPushed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("orderSN");
    QTest::addColumn<bool>("marked");
    QTest::newRow("own open order") << QString() << 1000 << true;
    QTest::newRow("already pushed") << QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE") << 1000 << false;
    QTest::newRow("another operator's") << QStringLiteral("UPDATE G_YIZHU_A1 SET YIZHUZHESN = 2") << 1000 << false;
    QTest::newRow("charged") << QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE") << 1000 << false;
    QTest::newRow("missing") << QString() << 1001 << false;
}

void TestYiZhu::markPushed()
{
    QFETCH(QString, setup);
    QFETCH(int, orderSN);
    QFETCH(bool, marked);
    QVERIFY(save(1000, 501, {}));
    exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = FALSE"));
    if (!setup.isEmpty())
        exec(setup);
    const QStringList before = state();
    QCOMPARE(dm()->BiaoJiYiZhuDaiBan(m_login, orderSN), marked);
    if (marked)
        QCOMPARE(value(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_YIZHU_A1")).toBool(), true);
    else
        QCOMPARE(state(), before);
}

void TestYiZhu::requestSummary()
{
    QVERIFY(save(1000, 501, {}));
    exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE"));
    const QString text = QStringLiteral("既往高血压 O'Neil");
    QVERIFY(dm()->BaoCunShenQingDanBingShiZhaiYao(m_login, 1000, text));
    QCOMPARE(value(QStringLiteral("SELECT JC_SHENQINGDAN_BINGSHIZHAIYAO FROM G_YIZHU_A1")).toString(), text);
    QVERIFY(!dm()->BaoCunShenQingDanBingShiZhaiYao(m_login, 1001, text));
}

void TestYiZhu::revokeArchivesHeadLinesAndToDo()
{
    QVERIFY(save(1000, 501, {line(9001, 11, m_xiYao, 1, 1), line(9002, 12, m_caoYao, 2, 1, 10, 1, 7, 0.3)}));
    QVERIFY(save(1001, 502, {line(9003, 13, m_caoYao, 1, 1)}));
    const QString kind = RivaZedIre::DaiBanLeiXing_MenZhenYiZhu;
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, kind, QStringLiteral("请复核"), QString()));
    QVERIFY(dm()->ChuangJianDaiBan(true, 1001, 1, 2, kind, QStringLiteral("另一张"), QString()));
    const QStringList savedLines = lineRows(QStringLiteral("G_YIZHU_A2"), 1000);
    const QString headColumns = QStringLiteral(
        "BINGRENSN, R_GUID, YIZHUZHESN, YIZHUSHIJIAN, YONGYAOYIZHU, LINCHUANGZHENDUAN, YIZHUJILUSN, YONGYAOLEIXING,"
        " SHOUFEIBIAOZHI, SHIFOUDAIBAN, SHOUFEIDANJUHAO, ICDBIANMA, JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN,"
        " PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU, PEIYAO_KELI_DAISHU, PEIYAO_KELI_DANJIJIAGE,"
        " PEIYAO_KELI_XIANGMUSHULIANG");
    const QStringList savedHead
        = dump(QStringLiteral("SELECT %1 FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 1000").arg(headColumns));

    m_login.USERSN = 7;
    QVERIFY(dm()->ShanChuYiZhu(m_login, 1000, QStringLiteral("开错了")));
    m_login.USERSN = 1;

    QCOMPARE(dump(QStringLiteral("SELECT %1 FROM G_YIZHU_A1T2").arg(headColumns)), savedHead);
    QCOMPARE(lineRows(QStringLiteral("G_YIZHU_A2T2"), 1000), savedLines);
    const QSqlRecord t2 = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_YIZHU_A1T2"));
    QCOMPARE(t2.value("CHEXIAOZHESN").toInt(), 7);
    QCOMPARE(t2.value("CHEXIAOBEIZHUXINXI").toString(), QStringLiteral("开错了"));
    QVERIFY(t2.value("CHEXIAOSHIJIAN").toDateTime().isValid());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 1000")).toInt(), 0);
    QCOMPARE(lineRows(QStringLiteral("G_YIZHU_A2"), 1000), QStringList());

    // Its to-do is deleted, the other order's stays open.
    QCOMPARE(dump(QStringLiteral("SELECT GUANLIANDANJUHAO, SHIFOUSHANCHU, SHANCHUZHESN FROM G_DAIBAN_A2")),
             QStringList{QStringLiteral("1000|true|7")});
    QCOMPARE(dump(QStringLiteral("SELECT GUANLIANDANJUHAO FROM G_DAIBAN_A1")), QStringList{QStringLiteral("1001")});

    // Revoked for good.
    const QStringList before = state();
    QVERIFY(!save(1000, 501, {}));
    QCOMPARE(state(), before);
}

void TestYiZhu::revokeOfOrderWithoutLines()
{
    QVERIFY(save(1000, 501, {}));
    QVERIFY(dm()->ShanChuYiZhu(m_login, 1000, QString()));
    QCOMPARE(dump(QStringLiteral("SELECT CHEXIAOBEIZHUXINXI IS NULL FROM G_YIZHU_A1T2")), QStringList{"false"});
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1")).toInt(), 0);
}

void TestYiZhu::refusedRevocationWritesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("orderSN");
    QTest::newRow("charged") << QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 77")
                             << 1000;
    QTest::newRow("missing") << QString() << 1001;
    // The to-do cannot move: its number is already among the closed ones.
    QTest::newRow("to-do deletion fails")
        << QStringLiteral("INSERT INTO G_DAIBAN_A2 (DANJUHAO) SELECT DANJUHAO FROM G_DAIBAN_A1") << 1000;
}

void TestYiZhu::refusedRevocationWritesNothing()
{
    QFETCH(QString, setup);
    QFETCH(int, orderSN);
    QVERIFY(save(1000, 501, {line(9001, 11, m_xiYao, 1, 1)}));
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));
    if (!setup.isEmpty())
        exec(setup);
    const QStringList before = state();
    QVERIFY(!dm()->ShanChuYiZhu(m_login, orderSN, QStringLiteral("撤销")));
    QCOMPARE(state(), before);
}

// Another desk holds the order: the revocation ends in the wait limit and
// says that the data is being changed elsewhere, not that it was charged.
void TestYiZhu::revocationHeldByAnotherDeskSaysSo()
{
    QVERIFY(save(1000, 501, {line(9001, 11, m_xiYao, 1, 1)}));
    const QStringList before = state();
    QSqlDatabase other = m_db->connect(QStringLiteral("other"));
    QVERIFY(other.transaction());
    QSqlQuery hold(other);
    QVERIFY(hold.exec(QStringLiteral("UPDATE G_YIZHU_A1 SET LINCHUANGZHENDUAN = 'x' WHERE YIZHUJILUSN = 1000")));
    const int limit = TFireBirdDataModule::DengDaiXianShiHaoMiao();
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    const bool revoked = dm()->ShanChuYiZhu(m_login, 1000, QStringLiteral("撤销"));
    TFireBirdDataModule::SheZhiDengDaiXianShi(limit);
    hold.finish();
    QVERIFY(other.rollback());
    QVERIFY(!revoked);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(state(), before);
}

void TestYiZhu::herbCopyReplacesTheRecipesHerbs()
{
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, MINGCHENG, SHIFOUZHONGYAO) VALUES (700, 1, "
                        "'补气方', TRUE)"));
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, YONGLIANG, ZUNEIPAIXUHAO)"
                        " VALUES (700, 1, 12, 99, 1)"));
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, YONGLIANG, ZUNEIPAIXUHAO)"
                        " VALUES (700, 2, 11, 1, 2)"));
    TYiZhuMingXiJiLu own = line(9003, 14, m_caoYao, 1, 1, 3);
    own.SHIFOUZIBEI = true;
    QVERIFY(save(
        1000, 501,
        {line(9001, 12, m_caoYao, 1, 5, 10), line(9002, 13, m_caoYao, 1, 2, 6), own, line(9004, 11, m_xiYao, 2, 1)}));

    const QString recipe = QStringLiteral("SELECT MLSN, MC, GG, DW, YONGLIANG, CAOYAOPAOZHI FROM G_GERENDINGZHI_A2_B2"
                                          " WHERE LIUSHUISN = 700 ORDER BY ZUNEIPAIXUHAO");
    const QStringList expected{"11|NULL|NULL|NULL|1|NULL", "14|品目14|10g|克|3|后下", "13|品目13|10g|克|6|后下",
                               "12|品目12|10g|克|10|后下"};
    QCOMPARE(dm()->YanFangFuZhiChuFang(m_login, 700, 1000), 3);
    QCOMPARE(dump(recipe), expected);
    // A second copy replaces the first instead of adding to it.
    QCOMPARE(dm()->YanFangFuZhiChuFang(m_login, 700, 1000), 3);
    QCOMPARE(dump(recipe), expected);
}

void TestYiZhu::herbCopyWithoutHerbsOrRecipe_data()
{
    QTest::addColumn<int>("recipeSN");
    QTest::addColumn<int>("orderSN");
    QTest::addColumn<int>("result");
    QTest::newRow("order without herbs") << 700 << 1001 << 0;
    QTest::newRow("missing order") << 700 << 1999 << 0;
    QTest::newRow("recipe gone") << 701 << 1000 << -1;
    QTest::newRow("another operator's recipe") << 702 << 1000 << -1;
    QTest::newRow("common order item") << 703 << 1000 << -1;
}

void TestYiZhu::herbCopyWithoutHerbsOrRecipe()
{
    QFETCH(int, recipeSN);
    QFETCH(int, orderSN);
    QFETCH(int, result);
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, MINGCHENG, SHIFOUZHONGYAO) VALUES (700, 1, "
                        "'补气方', TRUE)"));
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, YONGLIANG, ZUNEIPAIXUHAO)"
                        " VALUES (700, 1, 12, 99, 1)"));
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, MINGCHENG, SHIFOUZHONGYAO) VALUES (702, 2, "
                        "'别人的方', TRUE)"));
    exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, MINGCHENG, SHIFOUZHONGYAO) VALUES (703, 1, "
                        "'常用', FALSE)"));
    QVERIFY(save(1000, 501, {line(9001, 12, m_caoYao, 1, 1, 10)}));
    QVERIFY(save(1001, 501, {line(9002, 11, m_xiYao, 1, 1)}));
    const QStringList before = state();
    QCOMPARE(dm()->YanFangFuZhiChuFang(m_login, recipeSN, orderSN), result);
    QCOMPARE(state(), before);
    if (recipeSN >= 702)
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(),
                 QStringLiteral("只能复制到自己的中药验方,不能复制到别人的验方或常用医嘱条目"));
}

QTEST_MAIN(TestYiZhu)
#include "tst_yizhu.moc"
