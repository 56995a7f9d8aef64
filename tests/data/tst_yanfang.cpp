#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// Recipes, common order items and favourite prescriptions against a real
// database.
class TestYanFang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void recipeCreateAndChange();
    void recipeChangeBindsItsTexts();
    void recipeLinesOnePerItem();
    void recipeLineFailuresChangeNothing();
    void recipeDelete();

    void commonOrderItemHasOneLine();
    void commonOrderItemDeleteNeedsExactlyOneLine_data();
    void commonOrderItemDeleteNeedsExactlyOneLine();
    void failedCreationsLeaveNothing();

    void favouriteCopiesTheOrder();
    void favouriteChangeAndDelete();
    void favouriteCopyFailureLeavesNoHead();

    void anotherOperatorsRowsAreRefused_data();
    void anotherOperatorsRowsAreRefused();

private:
    static void exec(const QString& sql) { dm()->ZhiXingSQL(sql); }
    // The rows of a query as one text, NULL spelled out.
    static QString rows(const QString& sql) { return clinictest::rowsText(sql); }
    static int count(const QString& sql) { return rows(sql).toInt(); }
    // Every row the operations of this file may write.
    static QString snapshot();
    static QString head(int n)
    {
        return rows(QStringLiteral("SELECT USERSN, GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, YONGFA,"
                                   " SHIFOUZHONGYAO, JSM, YIZHUFENLEI, BZXX, SHIYONGZHENDUAN, ZHUYISHIXIANG"
                                   " FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1")
                        .arg(n));
    }
    static void ageHead(int n)
    {
        exec(QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 SET R_LASTMODIFYTIME = '2000-01-01 00:00:00' WHERE LIUSHUISN"
                            " = %1")
                 .arg(n));
    }
    static bool headAged(int n)
    {
        return rows(QStringLiteral("SELECT EXTRACT(YEAR FROM R_LASTMODIFYTIME) FROM G_GERENDINGZHI_A2_B1 WHERE"
                                   " LIUSHUISN = %1")
                        .arg(n))
               == QLatin1String("2000");
    }
    static void insertItems();
    static void insertOrderLine(int order, int line, int item, const QString& name, int group, int sort,
                                const QString& price);

    TDengLuHuiHua m_login;
    TDengLuHuiHua m_other;
};

void TestYanFang::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    m_other.USERSN = 8;
}

QString TestYanFang::snapshot()
{
    return rows(QStringLiteral("SELECT * FROM G_GERENDINGZHI_A2_B1 ORDER BY LIUSHUISN")) + QStringLiteral("\n--\n")
           + rows(QStringLiteral("SELECT * FROM G_GERENDINGZHI_A2_B2 ORDER BY MINGXIJILUSN")) + QStringLiteral("\n--\n")
           + rows(QStringLiteral("SELECT * FROM G_GERENDINGZHI_A4_B1 ORDER BY YIZHUJILUSN")) + QStringLiteral("\n--\n")
           + rows(QStringLiteral("SELECT * FROM G_GERENDINGZHI_A4_B2 ORDER BY MINGXIJILUSN"));
}

void TestYanFang::insertItems()
{
    exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, GG, DW, ISLOCKED) VALUES (11, '黄芪', '统', 'g', FALSE)"));
    exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, GG, DW, ISLOCKED) VALUES (12, '当归', '片', 'g', FALSE)"));
    exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, GG, DW, ISLOCKED) VALUES (13, '附子', '制', 'g', TRUE)"));
}

void TestYanFang::insertOrderLine(int order, int line, int item, const QString& name, int group, int sort,
                                  const QString& price)
{
    exec(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU,"
                        " TIANSHU, LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI,"
                        " SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, DANJIA_K1, DANJIA_K2, PEIYAO_KELI_XUHAO)"
                        " VALUES (%1, %2, %3, '%4', 'gg', 'dw', '单药', 2.5, 3, 4, '1片', '口服', %5, %6, TRUE, NULL,"
                        " FALSE, 9, TRUE, '甲', %7, %7, 5)")
             .arg(order)
             .arg(line)
             .arg(item)
             .arg(name)
             .arg(group)
             .arg(sort)
             .arg(price));
}

// ---- recipes ----

void TestYanFang::recipeCreateAndChange()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const int n = dm()->ChuangJianYanFang(m_login, QStringLiteral("补益"), QStringLiteral("气"), QString(),
                                          QStringLiteral("补中益气汤"), QStringLiteral("BZYQT"));
    QVERIFY(n > 0);
    QCOMPARE(head(n), QStringLiteral("7|false|补益|气|NULL|补中益气汤|NULL|true|BZYQT|草药|NULL|NULL|NULL"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1 AND JIANLIRIQI IS"
                                  " NOT NULL AND R_GUID IS NOT NULL")
                       .arg(n)),
             1);
    QVERIFY(dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("二"), QString()) > n);

    // Every value invalid: only the change time moves.
    ageHead(n);
    const QVariant none;
    QVERIFY(dm()->XiuGaiYanFang(m_login, n, none, none, none, none, none, none, none, none, none, none));
    QVERIFY(!headAged(n));
    QCOMPARE(head(n), QStringLiteral("7|false|补益|气|NULL|补中益气汤|NULL|true|BZYQT|草药|NULL|NULL|NULL"));

    QVERIFY(dm()->XiuGaiYanFang(m_login, n, QStringLiteral("新名"), QString(""), QStringLiteral("中"),
                                QStringLiteral("小"), QStringLiteral("水煎服"), true, QStringLiteral("注"),
                                QStringLiteral("气虚"), QStringLiteral("忌生冷"), QStringLiteral("XM")));
    QCOMPARE(head(n), QStringLiteral("7|true||中|小|新名|水煎服|true|XM|草药|注|气虚|忌生冷"));
    // A valid false writes FALSE.
    QVERIFY(dm()->XiuGaiYanFang(m_login, n, none, none, none, none, none, false, none, none, none, none));
    QVERIFY(head(n).startsWith(QLatin1String("7|false|")));

    QVERIFY(!dm()->XiuGaiYanFang(m_login, 999999, none, none, none, none, none, none, none, none, none, none));
}

void TestYanFang::recipeChangeBindsItsTexts()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertItems();
    const int n = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("方"), QString());
    QVERIFY(n > 0);
    const QString hostile = QStringLiteral("O'Neil', BZXX = 'x' WHERE 1=1; DELETE FROM G_3MMX --");
    const QVariant none;
    QVERIFY(dm()->XiuGaiYanFang(m_login, n, hostile, none, none, none, QStringLiteral("it's"), none,
                                QStringLiteral("''"), none, none, none));
    QCOMPARE(rows(QStringLiteral("SELECT MINGCHENG, YONGFA, BZXX FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1").arg(n)),
             hostile + QStringLiteral("|it's|''"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX")), 3);
}

void TestYanFang::recipeLinesOnePerItem()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertItems();
    const int n = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("方"), QString());
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, n, 11, 10, QStringLiteral("炒")));
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, n, 12, 6, QString("")));
    const QString first = rows(
        QStringLiteral("SELECT MINGXIJILUSN, ZUNEIPAIXUHAO FROM G_GERENDINGZHI_A2_B2 WHERE MLSN = 11"));
    ageHead(n);
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, n, 11, 15, QStringLiteral("蜜炙")));
    QVERIFY(!headAged(n));
    // One line for the item, with the new dose and preparation and new numbers
    // that sort after the other item.
    QCOMPARE(rows(QStringLiteral("SELECT MLSN, MC, GG, DW, CAST(YONGLIANG AS INTEGER), CAOYAOPAOZHI FROM"
                                 " G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1 ORDER BY ZUNEIPAIXUHAO")
                      .arg(n)),
             QStringLiteral("12|当归|片|g|6|\n11|黄芪|统|g|15|蜜炙"));
    const QString again = rows(
        QStringLiteral("SELECT MINGXIJILUSN, ZUNEIPAIXUHAO FROM G_GERENDINGZHI_A2_B2 WHERE MLSN = 11"));
    QVERIFY(again != first);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1 AND"
                                  " MINGXIJILUSN = ZUNEIPAIXUHAO")
                       .arg(n)),
             0);

    // The same item in another recipe is that recipe's own line.
    const int m = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("另"), QString());
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, m, 11, 9, QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B2 WHERE MLSN = 11")), 2);

    const int line = rows(QStringLiteral("SELECT MINGXIJILUSN FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1 AND"
                                         " MLSN = 12")
                              .arg(n))
                         .toInt();
    ageHead(n);
    QVERIFY(dm()->YanFangShanYaoPin(m_login, n, line));
    QVERIFY(!headAged(n));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1").arg(n)), 1);
}

void TestYanFang::recipeLineFailuresChangeNothing()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertItems();
    exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = FALSE WHERE MLSN = 13"));
    const int n = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("方"), QString());
    const int other = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("另"), QString());
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, n, 13, 3, QStringLiteral("先煎")));
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, other, 12, 3, QString()));
    exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 13"));
    ageHead(n);
    const QString before = snapshot();
    const int otherLine =
        rows(QStringLiteral("SELECT MINGXIJILUSN FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1").arg(other)).toInt();

    // Locked item: the earlier line of it comes back.
    QVERIFY(!dm()->YanFangJiaYaoPin(m_login, n, 13, 5, QStringLiteral("后下")));
    QCOMPARE(snapshot(), before);
    // Missing item, missing head, a preparation too long for its column.
    QVERIFY(!dm()->YanFangJiaYaoPin(m_login, n, 404, 5, QString()));
    QVERIFY(!dm()->YanFangJiaYaoPin(m_login, 999999, 11, 5, QString()));
    QVERIFY(!dm()->YanFangJiaYaoPin(m_login, n, 11, 5, QString(21, QLatin1Char('x'))));
    QCOMPARE(snapshot(), before);
    // A missing line, or a line of another recipe, leaves everything as it was.
    QVERIFY(!dm()->YanFangShanYaoPin(m_login, n, 999999));
    QVERIFY(!dm()->YanFangShanYaoPin(m_login, n, otherLine));
    QCOMPARE(snapshot(), before);
    QVERIFY(headAged(n));
}

void TestYanFang::recipeDelete()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertItems();
    const int n = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("方"), QString());
    const int empty = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("空"), QString());
    const int kept = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("留"), QString());
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, n, 11, 1, QString()));
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, n, 12, 1, QString()));
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, kept, 12, 1, QString()));
    QVERIFY(dm()->ShanChuYanFang(m_login, n));
    QVERIFY(dm()->ShanChuYanFang(m_login, empty));
    QVERIFY(!dm()->ShanChuYanFang(m_login, n));
    QCOMPARE(rows(QStringLiteral("SELECT LIUSHUISN FROM G_GERENDINGZHI_A2_B1")), QString::number(kept));
    QCOMPARE(rows(QStringLiteral("SELECT LIUSHUISN, MLSN FROM G_GERENDINGZHI_A2_B2")),
             QStringLiteral("%1|12").arg(kept));
}

// ---- common order items ----

void TestYanFang::commonOrderItemHasOneLine()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertItems();
    const int line = dm()->ZengJiaChangYongYao(m_login, QStringLiteral("阿莫西林"), QStringLiteral("抗菌"),
                                               QStringLiteral("单药"), QStringLiteral("口服 tid"), QStringLiteral("AMXL"),
                                               QStringLiteral("阿莫西林胶囊"), QStringLiteral("0.25g"),
                                               QStringLiteral("粒"), 77, 2);
    QVERIFY(line > 0);
    const int h = rows(QStringLiteral("SELECT LIUSHUISN FROM G_GERENDINGZHI_A2_B2 WHERE MINGXIJILUSN = %1").arg(line))
                      .toInt();
    QVERIFY(h > 0);
    QVERIFY(h != line);
    QCOMPARE(head(h), QStringLiteral("7|false|抗菌|NULL|NULL|阿莫西林|口服 tid|false|AMXL|单药|NULL|NULL|NULL"));
    QCOMPARE(rows(QStringLiteral("SELECT MLSN, MC, GG, DW, CAST(YONGLIANG AS INTEGER), CAOYAOPAOZHI FROM"
                                 " G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1")
                      .arg(h)),
             QStringLiteral("77|阿莫西林胶囊|0.25g|粒|2|NULL"));

    // Recipe line operations leave a common order item's single line alone.
    const QString before = snapshot();
    QVERIFY(!dm()->YanFangJiaYaoPin(m_login, h, 11, 1, QString()));
    QVERIFY(!dm()->YanFangShanYaoPin(m_login, h, line));
    QCOMPARE(snapshot(), before);

    QVERIFY(dm()->ShanChuChangYongYao(m_login, h));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B2")), 0);
}

void TestYanFang::commonOrderItemDeleteNeedsExactlyOneLine_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("no line") << 0;
    QTest::newRow("two lines") << 2;
}

void TestYanFang::commonOrderItemDeleteNeedsExactlyOneLine()
{
    QFETCH(int, lines);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const int line = dm()->ZengJiaChangYongYao(m_login, QStringLiteral("名"), QString(), QStringLiteral("诊疗"),
                                               QString(), QString(), QStringLiteral("换药"), QString(), QString(), 5, 1);
    const int h = rows(QStringLiteral("SELECT LIUSHUISN FROM G_GERENDINGZHI_A2_B2 WHERE MINGXIJILUSN = %1").arg(line))
                      .toInt();
    if (lines == 0)
        exec(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1").arg(h));
    else
        exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN) VALUES (%1, 1, 6)").arg(h));
    const QString before = snapshot();
    QVERIFY(!dm()->ShanChuChangYongYao(m_login, h));
    QCOMPARE(snapshot(), before);
    QVERIFY(!dm()->ShanChuChangYongYao(m_login, 999999));
}

void TestYanFang::failedCreationsLeaveNothing()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString tooLong(101, QLatin1Char('x'));
    const QString before = snapshot();
    QCOMPARE(dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), tooLong, QString()), -1);
    // The line does not fit: its head goes too.
    QCOMPARE(dm()->ZengJiaChangYongYao(m_login, QStringLiteral("名"), QString(), QStringLiteral("单药"), QString(),
                                       QString(), tooLong, QString(), QString(), 5, 1),
             -1);
    QCOMPARE(snapshot(), before);
}

// ---- favourites ----

void TestYanFang::favouriteCopiesTheOrder()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertOrderLine(900, 1, 11, QStringLiteral("甲"), 1, 1, QStringLiteral("1.5"));
    insertOrderLine(900, 2, 12, QStringLiteral("乙"), 1, 2, QStringLiteral("2.25"));
    insertOrderLine(901, 3, 12, QStringLiteral("丙"), 1, 1, QStringLiteral("9"));
    // Prices changed since the order was written stay as they were.
    exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, DJ_SJ) VALUES (11, '甲', 99)"));

    const int f = dm()->ShouCangZhengDanYiZhu(m_login, 900, QStringLiteral("感冒方"), QStringLiteral("内科"), QString(""),
                                              QString(""), QStringLiteral("GMF"));
    QVERIFY(f > 0);
    QVERIFY(f != 900);
    QCOMPARE(rows(QStringLiteral("SELECT USERSN, GONGXIANG, MINGCHENG, JSM, DALEI, ZHONGLEI, XIAOLEI, BZXX FROM"
                                 " G_GERENDINGZHI_A4_B1 WHERE YIZHUJILUSN = %1 AND JIANLIRIQI IS NOT NULL")
                      .arg(f)),
             QStringLiteral("7|false|感冒方|GMF|内科|||NULL"));
    const QString copied = QStringLiteral(
        "MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU, LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO,"
        " SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, DANJIA_K1, DANJIA_K2");
    QCOMPARE(rows(QStringLiteral("SELECT %1 FROM G_GERENDINGZHI_A4_B2 WHERE YIZHUJILUSN = %2 ORDER BY ZUNEIPAIXUHAO")
                      .arg(copied)
                      .arg(f)),
             rows(QStringLiteral("SELECT %1 FROM G_YIZHU_A2 WHERE YIZHUJILUSN = 900 ORDER BY ZUNEIPAIXUHAO").arg(copied)));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B2 b JOIN G_YIZHU_A2 a ON a.MINGXIJILUSN ="
                                  " b.MINGXIJILUSN")),
             0);

    // Twice: a second favourite with its own copy; an order without lines: a
    // head alone.
    const int g = dm()->ShouCangZhengDanYiZhu(m_login, 900, QStringLiteral("再"), QString(), QString(), QString(),
                                              QString());
    QVERIFY(g > 0 && g != f);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B2 WHERE YIZHUJILUSN = %1").arg(g)), 2);
    const int empty = dm()->ShouCangZhengDanYiZhu(m_login, 555, QStringLiteral("空"), QString(), QString(), QString(),
                                                  QString());
    QVERIFY(empty > 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B2 WHERE YIZHUJILUSN = %1").arg(empty)), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B2")), 4);
}

void TestYanFang::favouriteChangeAndDelete()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertOrderLine(900, 1, 11, QStringLiteral("甲"), 1, 1, QStringLiteral("1"));
    const int f = dm()->ShouCangZhengDanYiZhu(m_login, 900, QStringLiteral("方"), QStringLiteral("大"),
                                              QStringLiteral("中"), QStringLiteral("小"), QStringLiteral("F"));
    const int kept = dm()->ShouCangZhengDanYiZhu(m_login, 900, QStringLiteral("留"), QString(), QString(), QString(),
                                                 QString());
    const QString fields = QStringLiteral("SELECT MINGCHENG, DALEI, ZHONGLEI, XIAOLEI, GONGXIANG, BZXX, JSM FROM"
                                          " G_GERENDINGZHI_A4_B1 WHERE YIZHUJILUSN = %1")
                               .arg(f);
    const QString aged = QStringLiteral("SELECT EXTRACT(YEAR FROM R_LASTMODIFYTIME) FROM G_GERENDINGZHI_A4_B1 WHERE"
                                        " YIZHUJILUSN = %1")
                             .arg(f);
    exec(QStringLiteral("UPDATE G_GERENDINGZHI_A4_B1 SET R_LASTMODIFYTIME = '2000-01-01' WHERE YIZHUJILUSN = %1").arg(f));
    const QVariant none;
    QVERIFY(dm()->XiuGaiZhengDanYiZhu(m_login, f, none, none, none, none, none, none));
    QVERIFY(rows(aged) != QLatin1String("2000"));
    QCOMPARE(rows(fields), QStringLiteral("方|大|中|小|false|NULL|F"));

    const QString quoted = QStringLiteral("O'Neil's '); DELETE FROM G_GERENDINGZHI_A4_B2 --");
    QVERIFY(dm()->XiuGaiZhengDanYiZhu(m_login, f, quoted, QString(""), none, none, true, QStringLiteral("it's")));
    QCOMPARE(rows(fields), quoted + QStringLiteral("||中|小|true|it's|F"));
    QVERIFY(dm()->XiuGaiZhengDanYiZhu(m_login, f, none, none, none, none, false, none));
    QCOMPARE(rows(fields), quoted + QStringLiteral("||中|小|false|it's|F"));
    QVERIFY(!dm()->XiuGaiZhengDanYiZhu(m_login, 999999, none, none, none, none, none, none));

    QVERIFY(dm()->ShanChuZhengDanYiZhu(m_login, f));
    QVERIFY(dm()->ShanChuZhengDanYiZhu(m_login, f));
    QCOMPARE(rows(QStringLiteral("SELECT YIZHUJILUSN FROM G_GERENDINGZHI_A4_B1")), QString::number(kept));
    QCOMPARE(rows(QStringLiteral("SELECT DISTINCT YIZHUJILUSN FROM G_GERENDINGZHI_A4_B2")), QString::number(kept));
}

void TestYanFang::favouriteCopyFailureLeavesNoHead()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    // A line the favourite table refuses makes the copy fail after the head.
    QVERIFY(QSqlQuery(dm()->LianJie())
                .exec(QStringLiteral("ALTER TABLE G_GERENDINGZHI_A4_B2 ADD CONSTRAINT CK_TEST_MC CHECK (MC <> 'bad')")));
    insertOrderLine(900, 1, 11, QStringLiteral("good"), 1, 1, QStringLiteral("1"));
    insertOrderLine(900, 2, 12, QStringLiteral("bad"), 1, 2, QStringLiteral("1"));
    const QString before = snapshot();
    QCOMPARE(dm()->ShouCangZhengDanYiZhu(m_login, 900, QStringLiteral("方"), QString(), QString(), QString(), QString()),
             -1);
    QCOMPARE(snapshot(), before);
}

// ---- owners ----

void TestYanFang::anotherOperatorsRowsAreRefused_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("change recipe") << 0;
    QTest::newRow("delete recipe") << 1;
    QTest::newRow("add herb") << 2;
    QTest::newRow("remove herb") << 3;
    QTest::newRow("delete common order item") << 4;
    QTest::newRow("change favourite") << 5;
    QTest::newRow("delete favourite") << 6;
}

void TestYanFang::anotherOperatorsRowsAreRefused()
{
    QFETCH(int, operation);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertItems();
    insertOrderLine(900, 1, 11, QStringLiteral("甲"), 1, 1, QStringLiteral("1"));
    // The other operator's rows, shared: sharing lets others use them, not change them.
    const int recipe = dm()->ChuangJianYanFang(m_other, QString(), QString(), QString(), QStringLiteral("方"), QString());
    QVERIFY(dm()->YanFangJiaYaoPin(m_other, recipe, 11, 1, QString()));
    const int line = dm()->ZengJiaChangYongYao(m_other, QStringLiteral("名"), QString(), QStringLiteral("单药"),
                                               QString(), QString(), QStringLiteral("药"), QString(), QString(), 11, 1);
    const int item = rows(QStringLiteral("SELECT LIUSHUISN FROM G_GERENDINGZHI_A2_B2 WHERE MINGXIJILUSN = %1").arg(line))
                         .toInt();
    const int favourite = dm()->ShouCangZhengDanYiZhu(m_other, 900, QStringLiteral("收"), QString(), QString(),
                                                      QString(), QString());
    QVERIFY(recipe > 0 && item > 0 && favourite > 0);
    exec(QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 SET GONGXIANG = TRUE"));
    exec(QStringLiteral("UPDATE G_GERENDINGZHI_A4_B1 SET GONGXIANG = TRUE"));
    const int herbLine =
        rows(QStringLiteral("SELECT MINGXIJILUSN FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1").arg(recipe)).toInt();

    const QVariant none;
    const QString before = snapshot();
    bool result = true;
    switch (operation) {
    case 0:
        result = dm()->XiuGaiYanFang(m_login, recipe, QStringLiteral("改"), none, none, none, none, none, none, none,
                                     none, none);
        break;
    case 1: result = dm()->ShanChuYanFang(m_login, recipe); break;
    case 2: result = dm()->YanFangJiaYaoPin(m_login, recipe, 12, 1, QString()); break;
    case 3: result = dm()->YanFangShanYaoPin(m_login, recipe, herbLine); break;
    case 4: result = dm()->ShanChuChangYongYao(m_login, item); break;
    case 5: result = dm()->XiuGaiZhengDanYiZhu(m_login, favourite, QStringLiteral("改"), none, none, none, none, none); break;
    case 6: result = dm()->ShanChuZhengDanYiZhu(m_login, favourite); break;
    }
    QVERIFY(!result);
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(TestYanFang)
#include "tst_yanfang.moc"
