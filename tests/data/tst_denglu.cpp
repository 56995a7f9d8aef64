#include "support/ModuleDatabase.h"
#include "support/Fixtures.h"

#include "Glo_ChangLiang.h"
#include "Glo_QuanXian.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"

#include <QTemporaryDir>
#include <QTest>

// Loading the operator, rights and system rules at login, and saving the rules.
class TestDengLu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsTheOperator();
    void missingOperatorLeavesTheRecord();
    void loadsRightsWithTheirNames();
    void rulesRoundTrip();
    void oneCharacterBracketsLoadAsNone();
    void failedRulesSaveReportsFailure();

private:
    QTemporaryDir m_dir{clinictest::TestDatabase::scratchDir() + QStringLiteral("/denglu-XXXXXX")};
    clinictest::ModuleDatabase* m_db = nullptr;
};

void TestDengLu::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestDengLu::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_dir.filePath(QStringLiteral("zel_dovrak.db3"))));
}

void TestDengLu::cleanup()
{
    TIniCfgDataModule::ShiLi()->GuanBi();
    QFile::remove(m_dir.filePath(QStringLiteral("zel_dovrak.db3")));
    delete m_db;
}

void TestDengLu::loadsTheOperator()
{
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE01_A1 SET USERPASSWORD = '") + clinictest::storedPassword(QStringLiteral("abc")) +
                     QStringLiteral("  ', ZHENDUANSHI = ' 3号诊室 ' WHERE USERSN = 1"));
    TDengLuHuiHua record;
    QVERIFY(dm()->DuQuDangQianCaoZuoYuan(1, &record));
    QCOMPARE(record.USERSN, 1);
    QCOMPARE(record.USERNAME, QStringLiteral("管理员"));
    QCOMPARE(record.DEPTSN, 1);
    QCOMPARE(record.DEPTNAME, QStringLiteral("门诊部"));
    QCOMPARE(record.ZHENDUANSHI, QStringLiteral("3号诊室"));
    // The record keeps the stored hash (trimmed), never the clear text.
    QVERIFY(!record.USERPASSWORD.contains(QStringLiteral("abc")));
    QVERIFY(Glo_HunXiaoYanZheng(QStringLiteral("abc"), record.USERPASSWORD));
    QVERIFY(!Glo_HunXiaoYanZheng(QStringLiteral("abd"), record.USERPASSWORD));
}

void TestDengLu::missingOperatorLeavesTheRecord()
{
    TDengLuHuiHua record;
    record.USERNAME = QStringLiteral("之前");
    QVERIFY(!dm()->DuQuDangQianCaoZuoYuan(4242, &record));
    QCOMPARE(record.USERNAME, QStringLiteral("之前"));
}

void TestDengLu::loadsRightsWithTheirNames()
{
    TDengLuHuiHua admin;
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, &admin));
    QCOMPARE(admin.YongHuQuanXian->size(), 98);
    QCOMPARE(admin.YongHuQuanXian->value(10020).QUANXIANMINGCHENG, QStringLiteral("操作员及授权管护"));
    admin.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    QVERIFY(Glo_YouQuanXian(&admin, 10610));

    // A new operator: every right withheld after the grant rows are completed.
    dm()->ZhiXingSQL(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISOPERATORROLE) "
                                    "VALUES (150, '收费员', 1, TRUE)"));
    TDengLuHuiHua nurse;
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(150, &nurse));
    QVERIFY(nurse.YongHuQuanXian->isEmpty());
    dm()->ZhiXingPROCE04();
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AC03_A2 SET SHIFOUSHOUQUAN = TRUE WHERE USERSN = 150 AND QUANXIANSN = 10610"));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(150, &nurse));
    QCOMPARE(nurse.YongHuQuanXian->size(), 98);
    nurse.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    QVERIFY(Glo_YouQuanXian(&nurse, 10610));
    QVERIFY(!Glo_YouQuanXian(&nurse, 10611));
}

void TestDengLu::rulesRoundTrip()
{
    TXiTongCanShu rules;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &rules));
    QVERIFY(rules.QIYONGQUANXIANKONGZHI);
    QCOMPARE(rules.CAOYAOCHUFANG_HANGSHULIANG, 4u);
    // Keys 30 and 31 never stored: preview and printer choice are on.
    QVERIFY(rules.DaYinYuLan);
    QVERIFY(rules.DaYinJiXuanZe);

    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AC01 SET JIGOUMINGCHENG = '别的诊所'"));
    rules.TS_CHEXIAOSHOUFEIDAN = 30;
    rules.JIGOUDIZHI = QStringLiteral("和平路 1 号");
    rules.DanWeiKuoHaoQian = QStringLiteral("[");
    rules.DanWeiKuoHaoHou = QStringLiteral("]");
    rules.DaYinYuLan = false;
    rules.DaYinJiXuanZe = false;
    rules.ZUYAOCHUFANG_XINPAIBAN = true;
    QVERIFY(dm()->DuXieXiTongCanShu(false, &rules));
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuZhengShu(30).toInt(), 1);
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuZhengShu(31).toInt(), 1);
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT JIGOUMINGCHENG FROM G_AC01"), QStringLiteral("VARCHAR")).toString(),
             Glo_JiGouMingCheng);

    TXiTongCanShu again;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &again));
    QCOMPARE(again.TS_CHEXIAOSHOUFEIDAN, 30u);
    QCOMPARE(again.JIGOUDIZHI, QStringLiteral("和平路 1 号"));
    QCOMPARE(again.DanWeiKuoHaoQian + again.DanWeiKuoHaoHou, QStringLiteral("[]"));
    QVERIFY(again.ZUYAOCHUFANG_XINPAIBAN);
    QVERIFY(!again.DaYinYuLan);
    QVERIFY(!again.DaYinJiXuanZe);
}

void TestDengLu::oneCharacterBracketsLoadAsNone()
{
    TXiTongCanShu rules;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &rules));
    rules.DanWeiKuoHaoQian = QStringLiteral("(");
    rules.DanWeiKuoHaoHou.clear();
    QVERIFY(dm()->DuXieXiTongCanShu(false, &rules));
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT DAYIN_DANWEI_KUOHAO FROM G_AC01"), QStringLiteral("VARCHAR")).toString(),
             QStringLiteral("("));
    TXiTongCanShu again;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &again));
    QVERIFY(again.DanWeiKuoHaoQian.isEmpty());
    QVERIFY(again.DanWeiKuoHaoHou.isEmpty());
}

void TestDengLu::failedRulesSaveReportsFailure()
{
    TXiTongCanShu rules;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &rules));
    const QVariant preview = TIniCfgDataModule::ShiLi()->DuZhengShu(30);
    rules.DaYinYuLan = !rules.DaYinYuLan;
    dm()->ZhiXingSQL(QStringLiteral("DELETE FROM G_AC01"));
    QVERIFY(!dm()->DuXieXiTongCanShu(false, &rules));
    // Nor are the workstation's own settings written.
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuZhengShu(30), preview);
    TXiTongCanShu empty;
    QVERIFY(!dm()->DuXieXiTongCanShu(true, &empty));
    QCOMPARE(empty.TS_CHEXIAOSHOUFEIDAN, 0u);
}

QTEST_MAIN(TestDengLu)
#include "tst_denglu.moc"
