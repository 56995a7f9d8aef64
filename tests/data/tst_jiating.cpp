#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QTest>

// Families (creation and membership) and health measurements.
class TestJiaTing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createFamily_data();
    void createFamily();
    void familyCodeTakenIsRefused_data();
    void familyCodeTakenIsRefused();

    void addingMovesThePatient();
    void addingTwiceKeepsOneMember();
    void addingToAMissingFamilyChangesNothing();
    void removingTheLastMemberDeletesTheFamily();
    void removingFailuresChangeNothing_data();
    void removingFailuresChangeNothing();
    void removingFromAFamilyLeftMeanwhileIsRefused();

    void measurementRoundTrip();
    void measurementFailures();

private:
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }
    int newPatient();
    static int familyOf(int patientSN)
    {
        return value(QStringLiteral("SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN)).toInt();
    }
    static QList<int> members(int familySN);
    static bool familyExists(int familySN)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM G_JT_A1 WHERE JIATINGSN = %1").arg(familySN)).toInt() == 1;
    }
    static void ageStamp(int familySN)
    {
        dm()->ZhiXingSQL(
            QStringLiteral("UPDATE G_JT_A1 SET R_LASTMODIFYTIME = '2001-01-01' WHERE JIATINGSN = %1").arg(familySN));
    }
    static bool stamped(int familySN)
    {
        return value(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_JT_A1 WHERE JIATINGSN = %1").arg(familySN))
                   .toDateTime()
                   .date()
                   .year()
               > 2001;
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestJiaTing::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
}

void TestJiaTing::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
}

void TestJiaTing::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

int TestJiaTing::newPatient()
{
    TBingRenDangAn record;
    record.AAC003 = QStringLiteral("家人");
    record.XB = RivaZedIre::XingBie_Nan;
    return dm()->ZengJiaBingRen(record, m_login);
}

QList<int> TestJiaTing::members(int familySN)
{
    QList<int> out;
    const auto rows = dm()->ChaXunDuoHangJiLu(
        QStringLiteral("SELECT BINGRENSN FROM G_JT_A2 WHERE JIATINGSN = %1 ORDER BY BINGRENSN").arg(familySN));
    for (const TJiLu8Lie& row : rows)
        out << row[0].toInt();
    return out;
}

void TestJiaTing::createFamily_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << QStringLiteral("JT-001") << QStringLiteral("JT-001");
    QTest::newRow("trimmed") << QStringLiteral("  JT-002 ") << QStringLiteral("JT-002");
    QTest::newRow("quote and percent") << QStringLiteral("O'Brien%_") << QStringLiteral("O'Brien%_");
    QTest::newRow("empty") << QString() << QString();
}

void TestJiaTing::createFamily()
{
    QFETCH(QString, code);
    QFETCH(QString, stored);
    const int familySN = dm()->ChuangJianJiaTingDangAn(code);
    QVERIFY(familySN > 0);
    const QSqlRecord r =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_JT_A1 WHERE JIATINGSN = %1").arg(familySN));
    QCOMPARE(r.value("JIATINGBIANHAO").toString(), stored);
    QCOMPARE(r.value("R_GUID").toString().size(), 36);
    QVERIFY(r.value("R_LASTMODIFYTIME").toDateTime().isValid());
    // An empty code is never taken.
    if (stored.isEmpty())
        QVERIFY(dm()->ChuangJianJiaTingDangAn(code) > familySN);
}

void TestJiaTing::familyCodeTakenIsRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("same code") << QStringLiteral("JT-9") << QStringLiteral("JT-9");
    QTest::newRow("same after trimming") << QStringLiteral(" JT-9") << QStringLiteral("JT-9 ");
    QTest::newRow("with a quote") << QStringLiteral("李'家") << QStringLiteral("李'家");
}

void TestJiaTing::familyCodeTakenIsRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(dm()->ChuangJianJiaTingDangAn(first) > 0);
    QCOMPARE(dm()->ChuangJianJiaTingDangAn(second), -1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JT_A1")).toInt(), 1);
}

void TestJiaTing::addingMovesThePatient()
{
    const int family7 = dm()->ChuangJianJiaTingDangAn(QStringLiteral("七"));
    const int family9 = dm()->ChuangJianJiaTingDangAn(QStringLiteral("九"));
    const int patient = newPatient();
    QCOMPARE(familyOf(patient), -1);
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family7, patient));
    QCOMPARE(familyOf(patient), family7);
    QCOMPARE(members(family7), QList<int>{patient});

    ageStamp(family9);
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family9, patient));
    QCOMPARE(familyOf(patient), family9);
    QCOMPARE(members(family9), QList<int>{patient});
    QVERIFY(members(family7).isEmpty());
    QVERIFY(stamped(family9));
    // The family left behind stays, without members.
    QVERIFY(familyExists(family7));
}

void TestJiaTing::addingTwiceKeepsOneMember()
{
    const int family = dm()->ChuangJianJiaTingDangAn(QStringLiteral("F"));
    const int patient = newPatient();
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family, patient));
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family, patient));
    QCOMPARE(members(family), QList<int>{patient});
}

void TestJiaTing::addingToAMissingFamilyChangesNothing()
{
    const int family = dm()->ChuangJianJiaTingDangAn(QStringLiteral("F"));
    const int patient = newPatient();
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family, patient));

    QVERIFY(!dm()->GengXinJiaTingChengYuan(m_login, true, 424242, patient));
    QCOMPARE(familyOf(patient), family);
    QCOMPARE(members(family), QList<int>{patient});
    QVERIFY(members(424242).isEmpty());

    // A patient missing from the archive does not join either.
    QVERIFY(!dm()->GengXinJiaTingChengYuan(m_login, true, family, 424242));
    QCOMPARE(members(family), QList<int>{patient});
}

void TestJiaTing::removingTheLastMemberDeletesTheFamily()
{
    const int family = dm()->ChuangJianJiaTingDangAn(QStringLiteral("F"));
    const int a = newPatient();
    const int b = newPatient();
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family, a));
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family, b));

    ageStamp(family);
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, false, family, a));
    QCOMPARE(familyOf(a), -1);
    QCOMPARE(members(family), QList<int>{b});
    QVERIFY(stamped(family));

    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, false, family, b));
    QCOMPARE(familyOf(b), -1);
    QVERIFY(!familyExists(family));
}

void TestJiaTing::removingFailuresChangeNothing_data()
{
    QTest::addColumn<bool>("missingPatient");
    QTest::addColumn<bool>("missingFamily");
    QTest::newRow("patient not in the archive") << true << false;
    QTest::newRow("family does not exist") << false << true;
}

void TestJiaTing::removingFailuresChangeNothing()
{
    QFETCH(bool, missingPatient);
    QFETCH(bool, missingFamily);
    const int family = dm()->ChuangJianJiaTingDangAn(QStringLiteral("F"));
    const int patient = newPatient();
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family, patient));
    if (missingPatient) {
        // A member row whose archive row is gone.
        dm()->ZhiXingSQL(QStringLiteral("INSERT INTO G_JT_A2 (JIATINGSN, BINGRENSN) VALUES (%1, 424242)").arg(family));
    }

    QVERIFY(!dm()->GengXinJiaTingChengYuan(m_login, false, missingFamily ? 424242 : family,
                                           missingPatient ? 424242 : patient));
    QCOMPARE(familyOf(patient), family);
    QVERIFY(members(family).contains(patient));
    QCOMPARE(members(family).contains(424242), missingPatient);
    QVERIFY(familyExists(family));
}

void TestJiaTing::removingFromAFamilyLeftMeanwhileIsRefused()
{
    // A member list read while the patient was in family 7; another desk
    // has since moved it to family 9.
    const int family7 = dm()->ChuangJianJiaTingDangAn(QStringLiteral("七"));
    const int family9 = dm()->ChuangJianJiaTingDangAn(QStringLiteral("九"));
    const int patient = newPatient();
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family7, patient));
    QVERIFY(dm()->GengXinJiaTingChengYuan(m_login, true, family9, patient));

    ageStamp(family7);
    QVERIFY(!dm()->GengXinJiaTingChengYuan(m_login, false, family7, patient));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(familyOf(patient), family9);
    QCOMPARE(members(family9), QList<int>{patient});
    QVERIFY(familyExists(family7));
    QVERIFY(!stamped(family7));
}

void TestJiaTing::measurementRoundTrip()
{
    const int patient = newPatient();
    TDengLuHuiHua nurse;
    nurse.USERSN = 4;
    const QDateTime at(QDate(2024, 3, 5), QTime(9, 15));
    QVERIFY(dm()->ZengJiaJianKangJianCe(nurse, 200001, patient, RivaZedIre::JianCeXiangMu_XueYa,
                                        QStringLiteral("饭后'坐位"), 135, 85.5, at));
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_JCXXB_A2 WHERE MINGXIJILUSN = 200001"));
    QCOMPARE(r.value("BINGRENSN").toInt(), patient);
    QCOMPARE(r.value("JIANCESHIJIAN").toDateTime(), at);
    QCOMPARE(r.value("JIANCEXIANGMU").toString(), RivaZedIre::JianCeXiangMu_XueYa);
    QCOMPARE(r.value("JIEGUO1").toDouble(), 135.0);
    QCOMPARE(r.value("JIEGUO2").toDouble(), 85.5);
    QCOMPARE(r.value("JIANCEBEIZHU").toString(), QStringLiteral("饭后'坐位"));
    QCOMPARE(r.value("CAOZUOYUANSN").toInt(), 4);
    QCOMPARE(r.value("R_GUID").toString().size(), 36);

    QVERIFY(dm()->ShanChuJianKangJianCe(m_login, 200001));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A2")).toInt(), 0);
}

void TestJiaTing::measurementFailures()
{
    const int patient = newPatient();
    const QDateTime at = QDateTime::currentDateTime();
    QVERIFY(dm()->ZengJiaJianKangJianCe(m_login, 200002, patient, QStringLiteral("体温"), QString(), 36.8, 0, at));
    // The number is taken: nothing is added and the first stays as it was.
    QVERIFY(!dm()->ZengJiaJianKangJianCe(m_login, 200002, patient, QStringLiteral("体重"), QString(), 60, 0, at));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A2")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT JIEGUO1 FROM G_JCXXB_A2")).toDouble(), 36.8);

    QVERIFY(!dm()->ShanChuJianKangJianCe(m_login, 424242));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A2")).toInt(), 1);
}

QTEST_MAIN(TestJiaTing)
#include "tst_jiating.moc"
