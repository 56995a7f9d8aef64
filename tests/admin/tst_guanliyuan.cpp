#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

using namespace clinictest;

// The clinic always keeps an operator who can administer operators: the data
// module's operator, grant and rules writes refuse to take the last one away,
// also when two administrators act at once.
class TestGuanLiYuan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lastAdministratorIsKept_data();
    void lastAdministratorIsKept();
    void permissionControlNeedsAnAdministrator();
    void twoAdministratorsBarringEachOtherAtOnce();

private:
    static QString scalar(const QString& sql) { return rowsOf(sql).value(0); }
    // An operator allowed to log in, with grant rows and right 10020 as given.
    static int addOperator(const QString& name, bool administers);
    static bool bar(TFireBirdDataModule* m, int userSN);
    static int administrators();

    std::unique_ptr<ModuleDatabase> m_db;
    QTemporaryDir m_settingsDir;
};

void TestGuanLiYuan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_settingsDir.filePath(QStringLiteral("settings.db3"))));
}

void TestGuanLiYuan::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
}

void TestGuanLiYuan::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    m_db.reset();
}

int TestGuanLiYuan::addOperator(const QString& name, bool administers)
{
    const int userSN = dm()->ZengJiaCaoZuoYuan(name, QStringLiteral("女"), QString(), 1, QString(), QString(), false,
                                               false, false, true, false, false, false, false, false, QByteArray(),
                                               QString(), QString(), QString(), -1, QString(), QByteArray());
    dm()->ZhiXingPROCE04();
    if (userSN > 0 && !dm()->ShouQuan(userSN, {10020}, {administers}))
        return -1;
    return userSN;
}

bool TestGuanLiYuan::bar(TFireBirdDataModule* m, int userSN)
{
    const QVariant none;
    return m->XiuGaiCaoZuoYuan(userSN, none, none, none, none, none, none, none, none, none, false, none, none, none,
                               none, none, none, none, none, none, none, none, none);
}

int TestGuanLiYuan::administrators()
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1 A WHERE NOT COALESCE(A.ISLOCKED, FALSE) AND A.ISOPERATORROLE AND "
                                 "EXISTS (SELECT 1 FROM G_AC03_A2 G WHERE G.USERSN = A.USERSN AND G.QUANXIANSN = "
                                 "10020 AND G.SHIFOUSHOUQUAN)"))
        .toInt();
}

void TestGuanLiYuan::lastAdministratorIsKept_data()
{
    QTest::addColumn<QString>("change"); // close, bar, withdraw
    QTest::addColumn<bool>("control");   // the permission-control switch
    QTest::addColumn<bool>("secondAdministrator");
    QTest::addColumn<bool>("refused");

    for (const bool control : {true, false}) {
        const char* state = control ? "control on" : "control off";
        for (const char* change : {"close", "bar", "withdraw"}) {
            QTest::addRow("%s, %s, the last one", change, state) << change << control << false << true;
            QTest::addRow("%s, %s, another one left", change, state) << change << control << true << false;
        }
    }
}

void TestGuanLiYuan::lastAdministratorIsKept()
{
    QFETCH(QString, change);
    QFETCH(bool, control);
    QFETCH(bool, secondAdministrator);
    QFETCH(bool, refused);
    // A nurse without the right never counts, whatever the switch says.
    QVERIFY(addOperator(QStringLiteral("护士"), false) > 1);
    if (secondAdministrator)
        QVERIFY(addOperator(QStringLiteral("副管理员"), true) > 1);
    QVERIFY(QSqlQuery(dm()->LianJie())
                .exec(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = %1").arg(control ? "TRUE" : "FALSE")));
    const QStringList before = tablesOf({QStringLiteral("G_AE01_A1"), QStringLiteral("G_AC03_A2")}, QStringLiteral("1, 2"));

    const QVariant none;
    bool saved = false;
    if (change == QLatin1String("withdraw"))
        saved = dm()->ShouQuan(1, {10010, 10020}, {false, false});
    else if (change == QLatin1String("close"))
        saved = dm()->XiuGaiCaoZuoYuan(1, none, none, none, none, none, none, true, none, none, none, none, none, none,
                                       none, none, none, none, none, none, none, none, none);
    else
        saved = bar(dm(), 1);

    QCOMPARE(saved, !refused);
    if (refused) {
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::ZuiHouGuanLiYuanWenBen());
        QCOMPARE(tablesOf({QStringLiteral("G_AE01_A1"), QStringLiteral("G_AC03_A2")}, QStringLiteral("1, 2")), before);
    }
    QCOMPARE(administrators(), 1);
}

void TestGuanLiYuan::permissionControlNeedsAnAdministrator()
{
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    TXiTongCanShu rules;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &rules));
    rules.QIYONGQUANXIANKONGZHI = false;
    rules.ShouFeiMoRenChuKuFangShi = QStringLiteral("同步出库");
    QVERIFY(dm()->DuXieXiTongCanShu(false, &rules));

    // Nobody holds the right (left so by an older program): switching control on is refused,
    // and neither the database nor this workstation's settings change.
    QVERIFY(QSqlQuery(dm()->LianJie()).exec(QStringLiteral("UPDATE G_AC03_A2 SET SHIFOUSHOUQUAN = FALSE")));
    const QStringList before = tablesOf({QStringLiteral("G_AC01")});
    TXiTongCanShu changed = rules;
    changed.QIYONGQUANXIANKONGZHI = true;
    changed.JIGOUDIZHI = QStringLiteral("新地址");
    changed.ShouFeiMoRenChuKuFangShi = QStringLiteral("仅收费不出库");
    changed.DaYinYuLan = !rules.DaYinYuLan;
    QVERIFY(!dm()->DuXieXiTongCanShu(false, &changed));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::QuanXianKongZhiWuGuanLiYuanWenBen());
    QCOMPARE(tablesOf({QStringLiteral("G_AC01")}), before);
    QCOMPARE(store->DuWenBen(32).toString(), QStringLiteral("同步出库"));
    TXiTongCanShu stored;
    stored.DuQuBenDiSheZhi(*store);
    QCOMPARE(stored.DaYinYuLan, rules.DaYinYuLan);

    // Other rules still save with control off; with a holder, control goes on.
    changed.QIYONGQUANXIANKONGZHI = false;
    QVERIFY(dm()->DuXieXiTongCanShu(false, &changed));
    QCOMPARE(store->DuWenBen(32).toString(), QStringLiteral("仅收费不出库"));
    QVERIFY(dm()->ShouQuan(1, {10020}, {true}));
    changed.QIYONGQUANXIANKONGZHI = true;
    QVERIFY(dm()->DuXieXiTongCanShu(false, &changed));
    QCOMPARE(scalar(QStringLiteral("SELECT QIYONGQUANXIANKONGZHI FROM G_AC01")), QStringLiteral("true"));
}

void TestGuanLiYuan::twoAdministratorsBarringEachOtherAtOnce()
{
    const int second = addOperator(QStringLiteral("副管理员"), true);
    QVERIFY(second > 1);
    QCOMPARE(administrators(), 2);
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);

    // This desk bars the second administrator; right after its check, before
    // it commits, the other desk bars the first one through its own module.
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    bool otherSaved = true;
    QString otherReason;
    bool otherWaited = false;
    bool hooked = false;
    const std::thread::id self = std::this_thread::get_id();
    TFireBirdDataModule::SheZhiCeShiGouZi([&](TFireBirdDataModule::CeShiDian point) {
        if (point != TFireBirdDataModule::CeShiDian::GuanLiYuanYiJianCha || std::this_thread::get_id() != self ||
            hooked)
            return;
        hooked = true;
        other.start([&](TFireBirdDataModule* m) {
            otherSaved = bar(m, 1);
            otherReason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        });
        otherWaited = other.seenWaiting();
    });
    QVERIFY(bar(dm(), second));
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    other.finish();

    QVERIFY(hooked);
    QVERIFY2(otherWaited, "the other desk waits for the first one's check and write");
    QVERIFY(!otherSaved);
    QVERIFY2(otherReason == TFireBirdDataModule::ZuiHouGuanLiYuanWenBen() ||
                 otherReason == TFireBirdDataModule::BingFaChongTuWenBen(),
             qPrintable(otherReason));
    QCOMPARE(administrators(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT ISOPERATORROLE FROM G_AE01_A1 WHERE USERSN = 1")), QStringLiteral("true"));
}

QTEST_GUILESS_MAIN(TestGuanLiYuan)
#include "tst_guanliyuan.moc"
