#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenRiZhiJiLu.h"
#include "TMenZhenRiZhiMuBan.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Visit logs: save, revocation, copy, signing, the to-do mark; templates.
class TestRiZhi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesNewLog();
    void resaveRewritesAnUnsignedLog();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();

    void signAndWithdraw();
    void copyStartsAnUnsignedRepeatVisit();
    void copyOfMissingLogWritesNothing();
    void markPushed_data();
    void markPushed();
    void markPushedWithItsToDo();

    void revokeArchivesTheLogAndItsToDo_data();
    void revokeArchivesTheLogAndItsToDo();
    void refusedRevocationWritesNothing_data();
    void refusedRevocationWritesNothing();

    void templateRoundTrip();
    void templatesOfAnotherOperatorAreRefused();

private:
    static void exec(const QString& sql) { dm()->ZhiXingSQL(sql); }
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }
    static QStringList dump(const QString& sql) { return clinictest::rowsOf(sql); }
    static QStringList state();
    static TMenZhenRiZhiJiLu log(int logSN, int patientSN);

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestRiZhi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 3;
}

void TestRiZhi::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
    for (int patient : {501, 502})
        exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB) VALUES (%1, '病人%1', '女')").arg(patient));
}

void TestRiZhi::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

QStringList TestRiZhi::state()
{
    return clinictest::tablesOf({
        "G_MR_A1", "G_MR_A1T2", "G_DAIBAN_A1", "G_DAIBAN_A2", "G_JCXXB", "G_GERENDINGZHI_A3"});
}

TMenZhenRiZhiJiLu TestRiZhi::log(int logSN, int patientSN)
{
    TMenZhenRiZhiJiLu r;
    r.MENZHENJILUSN = logSN;
    r.SHUXIEZHESN = 1;
    r.MENZHENSHIJIAN = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
    r.BINGRENSN = patientSN;
    r.MENZHENLEIXING = QStringLiteral("门诊");
    r.CHUZHENFUZHEN = QStringLiteral("初诊");
    r.ZHILIAOXIAOGUO = QStringLiteral("好转");
    r.ZHUSHU = QStringLiteral("咳嗽三天");
    r.BINGSHI = QStringLiteral("受凉后出现");
    r.TIGEJIANCHA = QStringLiteral("咽红");
    r.FUZHUJIANCHA = QStringLiteral("血常规正常");
    r.MENZHENZHENDUAN = QStringLiteral("上呼吸道感染");
    r.MENZHENCHULI = QStringLiteral("对症");
    r.TIWEN = 37.8;
    r.XUEYA1 = 120;
    r.XUEYA2 = 80;
    r.TIZHONG = -1;
    r.SHUXIESHIJIAN = QDateTime(QDate(2024, 3, 5), QTime(9, 45));
    r.SHIFOUDAIBAN = false;
    r.MENZHENYIZHU = QStringLiteral("多饮水");
    r.BIANZHENGFENXI = QStringLiteral("风寒束表");
    r.SHIFOUZHONGYI = true;
    r.ICDBIANMA = QStringLiteral("J06.9");
    return r;
}

void TestRiZhi::savesNewLog()
{
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    QCOMPARE(
        dump(QStringLiteral(
            "SELECT MENZHENJILUSN, SHUXIEZHESN, SHUXIEZHEKESHISN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING,"
            " CHUZHENFUZHEN, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA,"
            " MENZHENZHENDUAN, MENZHENCHULI, MENZHENYIZHU, BIANZHENGFENXI, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG,"
            " SHUXIESHIJIAN, SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUDAIBAN, SHIFOUZHONGYI, ICDBIANMA FROM G_MR_A1")),
        QStringList{QStringLiteral(
            "1000|1|3|2024-03-05T09:30:00.000|501|门诊|初诊|NULL|好转|咳嗽三天|受凉后出现|咽红|血常规正常|"
            "上呼吸道感染|对症|多饮水|风寒束表|37.8|120|80|-1|-1|2024-03-05T09:45:00.000|NULL|NULL|false|true|J06.9")});
    QCOMPARE(value(QStringLiteral("SELECT R_GUID FROM G_MR_A1")).toString().size(), 36);
    QVERIFY(
        value(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 501")).toDateTime().isValid());
    QVERIFY(value(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 502")).isNull());
}

void TestRiZhi::resaveRewritesAnUnsignedLog()
{
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    const QString guid = value(QStringLiteral("SELECT R_GUID FROM G_MR_A1")).toString();
    // Withdrawn signatures (NULL or 0) do not block a save.
    exec(QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = 0"));

    TMenZhenRiZhiJiLu r = log(1000, 501);
    r.SHUXIEZHESN = 2;
    r.ZHUSHU = QStringLiteral("咳嗽五天");
    r.FABINGSHIJIAN = QDateTime(QDate(2024, 3, 1), QTime(20, 0));
    r.TIWEN = -1;
    r.SHIFOUZHONGYI = false;
    m_login.DEPTSN = 4;
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, r));
    m_login.DEPTSN = 3;

    QCOMPARE(dump(QStringLiteral("SELECT SHUXIEZHESN, SHUXIEZHEKESHISN, ZHUSHU, FABINGSHIJIAN, TIWEN, SHIFOUZHONGYI,"
                                 " R_GUID, SHENQIANZHESN FROM G_MR_A1")),
             QStringList{QStringLiteral("2|4|咳嗽五天|2024-03-01T20:00:00.000|-1|false|%1|0").arg(guid)});
}

void TestRiZhi::refusedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("logSN");
    QTest::addColumn<int>("patientSN");
    QTest::addColumn<QString>("kind");

    const QString kind = QStringLiteral("门诊");
    QTest::newRow("signed log") << QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = 5, SHENQIANSHIJIAN = FUN_NOW()")
                                << 1000 << 501 << kind;
    QTest::newRow("revoked number, log still there")
        << QStringLiteral("INSERT INTO G_MR_A1T2 (MENZHENJILUSN, BINGRENSN) VALUES (1000, 501)") << 1000 << 501 << kind;
    QTest::newRow("existing log of another patient") << QString() << 1000 << 502 << kind;
    QTest::newRow("new log of a missing patient") << QString() << 1001 << 599 << kind;
    QTest::newRow("text too long for its column") << QString() << 1001 << 501 << QString(21, QLatin1Char('x'));
}

void TestRiZhi::refusedSaveWritesNothing()
{
    QFETCH(QString, setup);
    QFETCH(int, logSN);
    QFETCH(int, patientSN);
    QFETCH(QString, kind);

    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    if (!setup.isEmpty())
        exec(setup);
    const QStringList before = state();
    TMenZhenRiZhiJiLu r = log(logSN, patientSN);
    r.ZHUSHU = QStringLiteral("改写");
    r.MENZHENLEIXING = kind;
    QVERIFY(!dm()->BaoCunMenZhenRiZhi(m_login, r));
    QCOMPARE(state(), before);
}

void TestRiZhi::signAndWithdraw()
{
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    const QString signature = QStringLiteral("SELECT SHENQIANZHESN, SHENQIANSHIJIAN FROM G_MR_A1");

    QVERIFY(dm()->ShenQianMenZhenRiZhi(m_login, 1000, true));
    const QSqlRecord first = dm()->ChaXunDanTiaoJiLu(signature);
    QCOMPARE(first.value(0).toInt(), 1);
    QVERIFY(first.value(1).toDateTime().isValid());

    // A signed log keeps its first signer.
    TDengLuHuiHua other;
    other.USERSN = 2;
    QVERIFY(!dm()->ShenQianMenZhenRiZhi(other, 1000, true));
    QCOMPARE(dm()->ChaXunDanTiaoJiLu(signature).value(0).toInt(), 1);
    QCOMPARE(dm()->ChaXunDanTiaoJiLu(signature).value(1), first.value(1));

    QVERIFY(dm()->ShenQianMenZhenRiZhi(other, 1000, false));
    QCOMPARE(dump(signature), QStringList{QStringLiteral("NULL|NULL")});
    QVERIFY(dm()->ShenQianMenZhenRiZhi(m_login, 1000, false)); // already unsigned: still true
    QVERIFY(dm()->ShenQianMenZhenRiZhi(other, 1000, true));
    QCOMPARE(dm()->ChaXunDanTiaoJiLu(signature).value(0).toInt(), 2);

    QVERIFY(!dm()->ShenQianMenZhenRiZhi(m_login, 1001, true));
    QVERIFY(!dm()->ShenQianMenZhenRiZhi(m_login, 1001, false));

    // Parked since the list was read: the write itself refuses, with the reason.
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1002, 501)));
    QVERIFY(dm()->BiaoJiMenZhenRiZhiDaiBan(m_login, 1002));
    QVERIFY(!dm()->ShenQianMenZhenRiZhi(m_login, 1002, true));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T237_GaiMenZhenRiZhiZheng);
    QCOMPARE(dump(QStringLiteral("SELECT SHENQIANZHESN FROM G_MR_A1 WHERE MENZHENJILUSN = 1002")),
             QStringList{QStringLiteral("NULL")});
}

void TestRiZhi::copyStartsAnUnsignedRepeatVisit()
{
    TMenZhenRiZhiJiLu source = log(1000, 501);
    source.SHUXIEZHESN = 9;
    source.FABINGSHIJIAN = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, source));
    exec(QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = 9, SHENQIANSHIJIAN = FUN_NOW(), SHIFOUDAIBAN = TRUE,"
                        " SHUXIEZHEKESHISN = 8"));
    exec(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = NULL"));

    const int copy = dm()->FuZhiMenZhenRiZhi(m_login, 1000);
    QVERIFY(copy > 1000);
    const QString sections = QStringLiteral("SELECT BINGRENSN, MENZHENLEIXING, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU,"
                                            " BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI,"
                                            " MENZHENYIZHU, BIANZHENGFENXI, SHIFOUZHONGYI FROM G_MR_A1"
                                            " WHERE MENZHENJILUSN = %1");
    QCOMPARE(dump(sections.arg(copy)), dump(sections.arg(1000)));
    QCOMPARE(dump(QStringLiteral("SELECT SHUXIEZHESN, SHUXIEZHEKESHISN, CHUZHENFUZHEN, TIWEN, XUEYA1, XUEYA2, XUETANG,"
                                 " TIZHONG, SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUDAIBAN, ICDBIANMA FROM G_MR_A1"
                                 " WHERE MENZHENJILUSN = %1")
                      .arg(copy)),
             QStringList{QStringLiteral("1|3|复诊|-1|-1|-1|-1|-1|NULL|NULL|false|NULL")});
    const QSqlRecord r
        = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_MR_A1 WHERE MENZHENJILUSN = %1").arg(copy));
    QVERIFY(r.value("MENZHENSHIJIAN").toDateTime().date() != QDate(2024, 3, 5));
    QVERIFY(r.value("SHUXIESHIJIAN").toDateTime().isValid());
    QCOMPARE(r.value("R_GUID").toString().size(), 36);
}

void TestRiZhi::copyOfMissingLogWritesNothing()
{
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    const QStringList before = state();
    QCOMPARE(dm()->FuZhiMenZhenRiZhi(m_login, 1999), -1);
    QCOMPARE(state(), before);
}

void TestRiZhi::markPushed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("logSN");
    QTest::addColumn<bool>("marked");
    QTest::newRow("own unsigned log") << QString() << 1000 << true;
    QTest::newRow("already pushed") << QStringLiteral("UPDATE G_MR_A1 SET SHIFOUDAIBAN = TRUE") << 1000 << false;
    QTest::newRow("signed") << QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = 1") << 1000 << false;
    QTest::newRow("another operator's") << QStringLiteral("UPDATE G_MR_A1 SET SHUXIEZHESN = 2") << 1000 << false;
    QTest::newRow("missing") << QString() << 1001 << false;
}

void TestRiZhi::markPushed()
{
    QFETCH(QString, setup);
    QFETCH(int, logSN);
    QFETCH(bool, marked);
    TMenZhenRiZhiJiLu r = log(1000, 501);
    r.SHIFOUDAIBAN = false;
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, r));
    if (!setup.isEmpty())
        exec(setup);
    const QStringList before = state();
    QCOMPARE(dm()->BiaoJiMenZhenRiZhiDaiBan(m_login, logSN), marked);
    if (marked)
        QCOMPARE(value(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_MR_A1")).toBool(), true);
    else
        QCOMPARE(state(), before);
}

void TestRiZhi::markPushedWithItsToDo()
{
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    // Marked and given its to-do of the log's kind together; a second mark finds it marked.
    const QString kind = RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi;
    QCOMPARE(dm()->TuiSongMenZhenRiZhiDaiBan(m_login, 1000, kind, QStringLiteral("姓名:病人501")), 1);
    QCOMPARE(dump(QStringLiteral("SELECT M.SHIFOUDAIBAN, D.LEIXING, D.GUANLIANDANJUHAO, D.JIESHOUZHESN, D.ZHAIYAO"
                                 " FROM G_MR_A1 M JOIN G_DAIBAN_A1 D ON D.GUANLIANDANJUHAO = M.MENZHENJILUSN")),
             QStringList{QStringLiteral("true|%1|1000|1|姓名:病人501").arg(RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi)});
    const QStringList marked = state();
    QCOMPARE(dm()->TuiSongMenZhenRiZhiDaiBan(m_login, 1000, kind, QString()), 0);
    QCOMPARE(state(), marked);

    // A summary longer than its column is stored cut to it.
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1002, 501)));
    QCOMPARE(dm()->TuiSongMenZhenRiZhiDaiBan(m_login, 1002, kind, QString(2001, QLatin1Char('x'))), 1);
    QCOMPARE(value(QStringLiteral("SELECT ZHAIYAO FROM G_DAIBAN_A1 WHERE GUANLIANDANJUHAO = 1002")).toString(),
             QString(2000, QLatin1Char('x')));

    // A to-do that cannot be written leaves the log unmarked.
    TMenZhenRiZhiJiLu r = log(1001, 501);
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, r));
    exec(QStringLiteral("CREATE TRIGGER TST_DAIBAN_SHIBAI FOR G_DAIBAN_A1 BEFORE INSERT AS BEGIN "
                        "NEW.DANJUHAO = NULL; END"));
    const QStringList before = state();
    QCOMPARE(dm()->TuiSongMenZhenRiZhiDaiBan(m_login, 1001, kind, QStringLiteral("姓名:病人501")), -1);
    QCOMPARE(state(), before);
}

void TestRiZhi::revokeArchivesTheLogAndItsToDo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("Western log") << RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi;
    QTest::newRow("Chinese-medicine log") << RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi;
}

void TestRiZhi::revokeArchivesTheLogAndItsToDo()
{
    QFETCH(QString, kind);
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1001, 502)));
    exec(
        QStringLiteral("UPDATE G_MR_A1 SET ZHENGHOUBIANMA = 'B01', ZHENGHOUMINGCHENG = '风寒', ZHIFAMINGCHENG = '解表',"
                       " ZHIFABIANMA = 'Z02', SHENQIANZHESN = -1"));
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, kind, QStringLiteral("待改"), QString()));
    QVERIFY(dm()->ChuangJianDaiBan(true, 1001, 1, 2, kind, QStringLiteral("另一份"), QString()));
    // An order to-do with the same number belongs to another document.
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));

    const QString columns = QStringLiteral(
        "MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, CHUZHENFUZHEN, FABINGSHIJIAN,"
        " ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI, TIWEN, XUEYA1,"
        " XUEYA2, XUETANG, TIZHONG, SHUXIESHIJIAN, SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUDAIBAN, R_GUID, MENZHENYIZHU,"
        " BIANZHENGFENXI, SHIFOUZHONGYI, ICDBIANMA, SHUXIEZHEKESHISN, ZHENGHOUBIANMA, ZHENGHOUMINGCHENG,"
        " ZHIFAMINGCHENG, ZHIFABIANMA");
    const QStringList saved = dump(QStringLiteral("SELECT %1 FROM G_MR_A1 WHERE MENZHENJILUSN = 1000").arg(columns));

    m_login.USERSN = 7;
    QVERIFY(dm()->ShanChuMenZhenRiZhi(m_login, 1000, QStringLiteral("写错病人")));
    m_login.USERSN = 1;

    QCOMPARE(dump(QStringLiteral("SELECT %1 FROM G_MR_A1T2").arg(columns)), saved);
    QCOMPARE(dump(QStringLiteral("SELECT CHEXIAOZHESN, CHEXIAOBEIZHUXINXI, CHEXIAOSHIJIAN IS NOT NULL FROM G_MR_A1T2")),
             QStringList{QStringLiteral("7|写错病人|true")});
    QCOMPARE(dump(QStringLiteral("SELECT MENZHENJILUSN FROM G_MR_A1")), QStringList{QStringLiteral("1001")});
    QCOMPARE(dump(QStringLiteral("SELECT GUANLIANDANJUHAO, LEIXING, SHIFOUSHANCHU, SHANCHUZHESN FROM G_DAIBAN_A2")),
             QStringList{QStringLiteral("1000|%1|true|7").arg(kind)});
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")).toInt(), 2);

    const QStringList before = state();
    QVERIFY(!dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    QCOMPARE(state(), before);
}

void TestRiZhi::refusedRevocationWritesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("logSN");
    QTest::newRow("signed") << QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = 3") << 1000;
    QTest::newRow("missing") << QString() << 1001;
    QTest::newRow("to-do deletion fails")
        << QStringLiteral("INSERT INTO G_DAIBAN_A2 (DANJUHAO) SELECT DANJUHAO FROM G_DAIBAN_A1") << 1000;
}

void TestRiZhi::refusedRevocationWritesNothing()
{
    QFETCH(QString, setup);
    QFETCH(int, logSN);
    QVERIFY(dm()->BaoCunMenZhenRiZhi(m_login, log(1000, 501)));
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi, QString(), QString()));
    if (!setup.isEmpty())
        exec(setup);
    const QStringList before = state();
    QVERIFY(!dm()->ShanChuMenZhenRiZhi(m_login, logSN, QStringLiteral("撤销")));
    QCOMPARE(state(), before);
}

void TestRiZhi::templateRoundTrip()
{
    TMenZhenRiZhiMuBan t;
    t.LIUSHUISN = 300;
    t.USERSN = 1;
    t.SHIFOUZHONGYI = true;
    t.ZHUSHU = QStringLiteral("头痛");
    t.BIANZHENGFENXI = QStringLiteral("肝阳上亢");
    t.MINGCHENG = QStringLiteral("头痛模板");
    t.DALEI = QStringLiteral("内科");
    QVERIFY(dm()->ChuangJianMenZhenRiZhiMuBan(m_login, t));
    const QString row = QStringLiteral("SELECT USERSN, GONGXIANG, SHIFOUZHONGYI, ZHUSHU, BINGSHI, BIANZHENGFENXI,"
                                       " MINGCHENG, DALEI, ZHONGLEI, XIAOLEI FROM G_GERENDINGZHI_A3");
    QCOMPARE(dump(row), QStringList{QStringLiteral("1|false|true|头痛||肝阳上亢|头痛模板|内科||")});
    QVERIFY(!dm()->ChuangJianMenZhenRiZhiMuBan(m_login, t)); // number taken

    // The owner and the Chinese-medicine flag never change.
    t.USERSN = 5;
    t.SHIFOUZHONGYI = false;
    t.GONGXIANG = true;
    t.BINGSHI = QStringLiteral("反复发作");
    t.ZHONGLEI = QStringLiteral("神经");
    QVERIFY(dm()->XiuGaiMenZhenRiZhiMuBan(m_login, t));
    QCOMPARE(dump(row), QStringList{QStringLiteral("1|true|true|头痛|反复发作|肝阳上亢|头痛模板|内科|神经|")});

    QVERIFY(dm()->ShanChuMenZhenRiZhiMuBan(m_login, 300));
    QCOMPARE(dump(row), QStringList());
    QVERIFY(!dm()->ShanChuMenZhenRiZhiMuBan(m_login, 300));
    QVERIFY(!dm()->XiuGaiMenZhenRiZhiMuBan(m_login, t));
}

void TestRiZhi::templatesOfAnotherOperatorAreRefused()
{
    TMenZhenRiZhiMuBan t;
    t.LIUSHUISN = 300;
    t.USERSN = 2;
    t.GONGXIANG = true;
    t.MINGCHENG = QStringLiteral("共享模板");
    // Created in another operator's name: refused.
    QVERIFY(!dm()->ChuangJianMenZhenRiZhiMuBan(m_login, t));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A3")).toInt(), 0);

    TDengLuHuiHua owner;
    owner.USERSN = 2;
    QVERIFY(dm()->ChuangJianMenZhenRiZhiMuBan(owner, t));
    const QStringList before = state();
    t.MINGCHENG = QStringLiteral("被改");
    QVERIFY(!dm()->XiuGaiMenZhenRiZhiMuBan(m_login, t));
    QVERIFY(!dm()->ShanChuMenZhenRiZhiMuBan(m_login, 300));
    QCOMPARE(state(), before);
}

QTEST_MAIN(TestRiZhi)
#include "tst_rizhi.moc"
