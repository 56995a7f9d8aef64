#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_QuanXian.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QTest>

// Operators, rights grants, departments, member types and membership.
class TestRenYuan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void operatorInsertStoresEveryValue();
    void operatorUpdateWritesOnlyGivenValues();
    void operatorPassword_data();
    void operatorPassword();
    void operatorFailuresWriteNothing();
    void closedConnectionDrawsNoNumber();

    void grantsEveryListedRight();
    void grantWithAMissingRowChangesNothing_data();
    void grantWithAMissingRowChangesNothing();

    void departments();

    void memberTypeUpdates();
    void memberTypeNameStaysUnique();

    void membershipStartStopRestart();
    void membershipChangeTypeAndNote();
    void memberType_data();
    void memberType();
    void memberPoints_data();
    void memberPoints();
    void memberPointsJoinTheCallersTransaction();

private:
    enum { Name, Sex, Password, Dept, Tel, IdNo, Locked, Nurse, Doctor, General, Pharmacy, Charging, Exam, Lab,
           Logistics, Picture, Post, Title, Room, Fee, Prefix, Signature, ValueCount };

    static QVariant scalar(const QString& sql) { return clinictest::scalar(sql); }
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    static QVariantList values(const QMap<int, QVariant>& given)
    {
        QVariantList v(ValueCount);
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            v[it.key()] = it.value();
        return v;
    }
    static int insertOperator(const QVariantList& v)
    {
        return dm()->ZengJiaCaoZuoYuan(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                                       v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21]);
    }
    static bool updateOperator(int sn, const QVariantList& v, bool clearPassword = false)
    {
        return dm()->XiuGaiCaoZuoYuan(sn, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                                      v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21],
                                      clearPassword);
    }
    static QString storedPassword(int sn)
    {
        return scalar(QStringLiteral("SELECT USERPASSWORD FROM G_AE01_A1 WHERE USERSN = %1").arg(sn)).toString();
    }
    static void addSlip(int slip, int patient, const QString& chargedAt, double otherPart, double personalPart)
    {
        run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, BINGRENSN, SHOUFEISHIJIAN, XJ_A1K2, XJ_A2K2) "
                           "VALUES (%1, %2, %3, %4, %5)")
                .arg(slip)
                .arg(patient)
                .arg(chargedAt)
                .arg(otherPart, 0, 'f', 2)
                .arg(personalPart, 0, 'f', 2));
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestRenYuan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestRenYuan::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
}

void TestRenYuan::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

void TestRenYuan::operatorInsertStoresEveryValue()
{
    const QByteArray photo("\x89PNG\0\x01\x02", 7);
    QVariantList v = values({{Name, QStringLiteral("王医生")}, {Sex, QStringLiteral("男")},
                             {Password, QStringLiteral("s3cret")}, {Dept, 1}, {Tel, QStringLiteral("139")},
                             {IdNo, QStringLiteral("330")}, {Locked, false}, {Doctor, true}, {Nurse, false},
                             {Picture, photo}, {Post, QStringLiteral("主任")}, {Room, QStringLiteral("2号")},
                             {Fee, 77}, {Prefix, QString()}, {Signature, QByteArray()}});
    const qint64 before = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE01_A1_USERSN"));
    const int sn = insertOperator(v);
    QCOMPARE(sn, int(before + 1));

    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT USERNAME, USERSEX, DEPTSN, ISDOCTORROLE, ISNURSEROLE, USERPICTURE, "
                                  "GUAHAOFEISN, GUAHAODANQIANZHUI, QIANMINGTUPIAN, ZHICHENG, ISJIANYANROLE, R_GUID, "
                                  "R_LASTMODIFYTIME FROM G_AE01_A1 WHERE USERSN = %1")
                       .arg(sn)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("王医生"));
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toBool(), true);
    QCOMPARE(q.value(4).toBool(), false);
    QCOMPARE(q.value(5).toByteArray(), photo);
    QCOMPARE(q.value(6).toInt(), 77);
    QVERIFY(q.value(7).isNull()); // empty prefix
    QVERIFY(q.value(8).isNull()); // empty signature
    QVERIFY(q.value(9).isNull()); // not given
    QVERIFY(q.value(10).isNull());
    QCOMPARE(q.value(11).toString().size(), 36);
    QVERIFY(q.value(12).toDateTime().isValid());
    q.finish();

    // The password is kept only as its salted hash.
    const QString stored = storedPassword(sn);
    QVERIFY(!stored.contains(QStringLiteral("s3cret")));
    QVERIFY(Glo_HunXiaoYanZheng(QStringLiteral("s3cret"), stored));
}

void TestRenYuan::operatorUpdateWritesOnlyGivenValues()
{
    const int sn = insertOperator(values({{Name, QStringLiteral("甲")}, {Sex, QStringLiteral("女")},
                                          {Prefix, QStringLiteral("A")}, {Picture, QByteArray("x")},
                                          {Password, QStringLiteral("old")}}));
    QVERIFY(sn > 0);
    run(QStringLiteral("UPDATE G_AE01_A1 SET R_LASTMODIFYTIME = '2020-01-01' WHERE USERSN = %1").arg(sn));
    const QString hash = storedPassword(sn);

    // Nothing given: only the stamp moves.
    QVERIFY(updateOperator(sn, values({})));
    QVERIFY(scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AE01_A1 WHERE USERSN = %1").arg(sn)).toDateTime() >
            QDateTime(QDate(2020, 1, 2), QTime()));

    QVERIFY(updateOperator(sn, values({{Sex, QStringLiteral("男")}, {Prefix, QString()}, {Picture, QByteArray()},
                                       {Locked, true}})));
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT USERNAME, USERSEX, GUAHAODANQIANZHUI, USERPICTURE, ISLOCKED "
                                  "FROM G_AE01_A1 WHERE USERSN = %1")
                       .arg(sn)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("甲"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("男"));
    QVERIFY(q.value(2).isNull());
    QVERIFY(q.value(3).isNull());
    QCOMPARE(q.value(4).toBool(), true);
    q.finish();
    QCOMPARE(storedPassword(sn), hash);
}

void TestRenYuan::operatorPassword_data()
{
    // How a save treats the typed password, starting from "old".
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("accepts"); // the password the stored text accepts afterwards

    QTest::newRow("new password") << QVariant(QStringLiteral("新密码1")) << false << QStringLiteral("新密码1");
    QTest::newRow("empty field keeps the old one") << QVariant(QString()) << false << QStringLiteral("old");
    QTest::newRow("not given keeps the old one") << QVariant() << false << QStringLiteral("old");
    QTest::newRow("cleared") << QVariant() << true << QString();
    QTest::newRow("clearing wins over a typed one") << QVariant(QStringLiteral("x")) << true << QString();
}

void TestRenYuan::operatorPassword()
{
    QFETCH(QVariant, typed);
    QFETCH(bool, clear);
    QFETCH(QString, accepts);

    const int sn = insertOperator(values({{Name, QStringLiteral("乙")}, {Password, QStringLiteral("old")}}));
    QVERIFY(sn > 0);
    const QString before = storedPassword(sn);
    QVERIFY(updateOperator(sn, values({{Password, typed}}), clear));
    const QString stored = storedPassword(sn);
    QVERIFY(Glo_HunXiaoYanZheng(accepts, stored));
    if (accepts.isEmpty())
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1 WHERE USERPASSWORD = '' AND USERSN = %1").arg(sn)),
                 1);
    else if (accepts == QLatin1String("old"))
        QCOMPARE(stored, before);
    else
        QVERIFY(!stored.contains(accepts));

    // A new operator without a password stores the empty text.
    const int none = insertOperator(values({{Name, QStringLiteral("丙")}}));
    QVERIFY(none > 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1 WHERE USERPASSWORD = '' AND USERSN = %1").arg(none)),
             1);
}

void TestRenYuan::operatorFailuresWriteNothing()
{
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1"));
    // USERNAME holds 20 characters: the insert fails as a whole.
    QCOMPARE(insertOperator(values({{Name, QString(21, QLatin1Char('x'))}})), -1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1")), before);

    QVERIFY(!updateOperator(4242, values({{Name, QStringLiteral("无")}})));
    QVERIFY(!updateOperator(1, values({{Sex, QStringLiteral("女")}, {Name, QString(21, QLatin1Char('x'))}})));
    QCOMPARE(scalar(QStringLiteral("SELECT USERNAME FROM G_AE01_A1 WHERE USERSN = 1")).toString(),
             QStringLiteral("管理员"));
    QCOMPARE(scalar(QStringLiteral("SELECT USERSEX FROM G_AE01_A1 WHERE USERSN = 1")).toString(), QString());
}

void TestRenYuan::closedConnectionDrawsNoNumber()
{
    const qint64 userBefore = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE01_A1_USERSN"));
    const qint64 deptBefore = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE02_A1_DEPTSN"));
    dm()->GuanBiShuJuKu();
    QCOMPARE(insertOperator(values({{Name, QStringLiteral("丁")}})), -1);
    QCOMPARE(dm()->ZengJiaKeShi(QStringLiteral("外科"), QStringLiteral("临床"), false, QString()), -1);
    QVERIFY(!updateOperator(1, values({})));
    QVERIFY(!dm()->ShouQuan(1, {10010}, {true}));
    QVERIFY(!dm()->XiuGaiKeShi(1, QVariant(), QVariant(), QVariant(), QVariant()));
    QVERIFY(!dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("1"), true, QVariant(), QVariant()));
    QVERIFY(dm()->LianJieShuJuKu(false, m_db->path(), QString(), 0, QStringLiteral("sysdba"), QString(),
                                 TFireBirdDataModule::MoRenLianJieXuanXiang));
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE01_A1_USERSN")), userBefore + 1);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE02_A1_DEPTSN")), deptBefore + 1);
}

void TestRenYuan::grantsEveryListedRight()
{
    QVERIFY(dm()->ShouQuan(1, {10010, 10020, 10030}, {false, true, false}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND NOT SHIFOUSHOUQUAN")), 2);
    QVERIFY(!scalar(QStringLiteral("SELECT SHIFOUSHOUQUAN FROM G_AC03_A2 WHERE USERSN = 1 AND QUANXIANSN = 10030"))
                 .toBool());
    QVERIFY(dm()->ShouQuan(1, {10030}, {true}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND NOT SHIFOUSHOUQUAN")), 1);
}

void TestRenYuan::grantWithAMissingRowChangesNothing_data()
{
    QTest::addColumn<QVariantList>("codes");
    QTest::addColumn<QVariantList>("flags");

    const QVariantList withdraw{false, false, false};
    QTest::newRow("missing row first") << QVariantList{99999, 10010, 10020} << withdraw;
    QTest::newRow("missing row in the middle") << QVariantList{10010, 99999, 10020} << withdraw;
    QTest::newRow("missing row last") << QVariantList{10010, 10020, 99999} << withdraw;
    QTest::newRow("lists of unequal length") << QVariantList{10010, 10020} << QVariantList{false};
    QTest::newRow("code that is no number") << QVariantList{10010, QStringLiteral("x")} << QVariantList{false, false};
}

void TestRenYuan::grantWithAMissingRowChangesNothing()
{
    QFETCH(QVariantList, codes);
    QFETCH(QVariantList, flags);
    QVERIFY(!dm()->ShouQuan(1, codes, flags));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND NOT SHIFOUSHOUQUAN")), 0);
}

void TestRenYuan::departments()
{
    const int blanks = dm()->ZengJiaKeShi(QStringLiteral("外科"), QStringLiteral("临床"), false, QStringLiteral("  "));
    QVERIFY(blanks > 1);
    QVERIFY(scalar(QStringLiteral("SELECT GUAHAODANQIANZHUI FROM G_AE02_A1 WHERE DEPTSN = %1").arg(blanks)).isNull());
    const int prefixed = dm()->ZengJiaKeShi(QStringLiteral("内科"), QStringLiteral("临床"), true, QStringLiteral(" N "));
    QCOMPARE(prefixed, blanks + 1);
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT DEPTNAME, DEPTKIND, ISLOCKED, GUAHAODANQIANZHUI, YBJK_SHIFOUSHANGCHUAN "
                                  "FROM G_AE02_A1 WHERE DEPTSN = %1")
                       .arg(prefixed)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("内科"));
    QCOMPARE(q.value(2).toBool(), true);
    QCOMPARE(q.value(3).toString(), QStringLiteral(" N ")); // stored untrimmed
    QCOMPARE(q.value(4).toBool(), false);
    q.finish();

    // Updates store blanks as given and an empty prefix as NULL.
    QVERIFY(dm()->XiuGaiKeShi(prefixed, QVariant(), QVariant(), false, QStringLiteral("  ")));
    QCOMPARE(scalar(QStringLiteral("SELECT GUAHAODANQIANZHUI FROM G_AE02_A1 WHERE DEPTSN = %1").arg(prefixed)),
             QVariant(QStringLiteral("  ")));
    QVERIFY(dm()->XiuGaiKeShi(prefixed, QStringLiteral("内一科"), QVariant(), QVariant(), QString()));
    QVERIFY(scalar(QStringLiteral("SELECT GUAHAODANQIANZHUI FROM G_AE02_A1 WHERE DEPTSN = %1").arg(prefixed)).isNull());
    QCOMPARE(scalar(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = %1").arg(prefixed)).toString(),
             QStringLiteral("内一科"));
    QCOMPARE(scalar(QStringLiteral("SELECT ISLOCKED FROM G_AE02_A1 WHERE DEPTSN = %1").arg(prefixed)).toBool(), false);

    QVERIFY(!dm()->XiuGaiKeShi(4242, QStringLiteral("无"), QVariant(), QVariant(), QVariant()));
    // DEPTNAME holds 20 characters.
    const int rows = count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1"));
    QCOMPARE(dm()->ZengJiaKeShi(QString(21, QLatin1Char('x')), QStringLiteral("临床"), false, QString()), -1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1")), rows);
}

void TestRenYuan::memberTypeUpdates()
{
    QVERIFY(dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), false, QVariant(), QVariant()));
    QVERIFY(dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), QVariant(), QVariant(), 88.5));
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT SHIYONGBIAOZHI, HUIYUANLEIXINGMINGCHENG, SHOUFEIBILI FROM G_JCXXB_A3C1 "
                                  "WHERE HUIYUANLEIXINGHAO = '2'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toBool(), false);
    QCOMPARE(q.value(1).toString(), QStringLiteral("银卡会员"));
    QCOMPARE(q.value(2).toDouble(), 88.5);
    q.finish();
    QVERIFY(!dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("9"), true, QVariant(), QVariant()));
}

void TestRenYuan::memberTypeNameStaysUnique()
{
    // Another type's name is refused, whatever else the call would change.
    QVERIFY(!dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), QVariant(), QStringLiteral("金卡会员"), QVariant()));
    QVERIFY(!dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), false, QStringLiteral("金卡会员 "), 50.0));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = '2' AND "
                                  "HUIYUANLEIXINGMINGCHENG = '银卡会员' AND SHIYONGBIAOZHI AND SHOUFEIBILI = 95")),
             1);
    // Keeping its own name, or taking a free one, is fine.
    QVERIFY(dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), QVariant(), QStringLiteral("银卡会员"), QVariant()));
    QVERIFY(dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), QVariant(), QStringLiteral("白银会员"), QVariant()));
    QVERIFY(dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("3"), QVariant(), QStringLiteral("银卡会员"), QVariant()));
}

void TestRenYuan::membershipStartStopRestart()
{
    QVERIFY(dm()->KaiQiHuiYuan(&m_login, 501, QStringLiteral("2"), QStringLiteral("首次")));
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, SHANGCILEIJIJIFEN, "
                                  "DENGJIRENSN, BEIZHUXINXI, DANGQIANJIFENKAISHISHIJIAN, DENGJISHIJIAN "
                                  "FROM G_JCXXB_A3 WHERE AAC001 = 501")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toBool(), true);
    QCOMPARE(q.value(1).toString(), QStringLiteral("2"));
    QCOMPARE(q.value(2).toInt(), 0);
    QCOMPARE(q.value(3).toInt(), 0);
    QCOMPARE(q.value(4).toInt(), 1);
    QCOMPARE(q.value(5).toString(), QStringLiteral("首次"));
    QVERIFY(q.value(6).toDateTime().isValid());
    q.finish();

    // Already active: refused, unchanged.
    QVERIFY(!dm()->KaiQiHuiYuan(&m_login, 501, QStringLiteral("3"), QString()));
    QCOMPARE(scalar(QStringLiteral("SELECT HUIYUANLEIXINGHAO FROM G_JCXXB_A3 WHERE AAC001 = 501")).toString(),
             QStringLiteral("2"));

    run(QStringLiteral("UPDATE G_JCXXB_A3 SET DANGQIANJIFEN = 120, SHANGCILEIJIJIFEN = 30, "
                       "DANGQIANJIFENKAISHISHIJIAN = '2020-01-01', DENGJISHIJIAN = '2019-05-05' WHERE AAC001 = 501"));
    QVERIFY(dm()->TingZhiHuiYuan(&m_login, 501));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3 WHERE AAC001 = 501 AND NOT HUIYUANZHUANGTAI AND "
                                  "DANGQIANJIFEN = 0 AND SHANGCILEIJIJIFEN = 150")),
             1);
    QVERIFY(!dm()->TingZhiHuiYuan(&m_login, 501));
    QVERIFY(!dm()->TingZhiHuiYuan(&m_login, 777));

    // Restart: new period and type, carried points and first registration kept.
    TDengLuHuiHua other;
    other.USERSN = 9;
    QVERIFY(dm()->KaiQiHuiYuan(&other, 501, QStringLiteral("3"), QStringLiteral("再次")));
    QVERIFY(q.exec(QStringLiteral("SELECT HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, SHANGCILEIJIJIFEN, "
                                  "DENGJIRENSN, BEIZHUXINXI, DANGQIANJIFENKAISHISHIJIAN, DENGJISHIJIAN "
                                  "FROM G_JCXXB_A3 WHERE AAC001 = 501")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toBool(), true);
    QCOMPARE(q.value(1).toString(), QStringLiteral("3"));
    QCOMPARE(q.value(2).toInt(), 0);
    QCOMPARE(q.value(3).toInt(), 150);
    QCOMPARE(q.value(4).toInt(), 1);
    QCOMPARE(q.value(5).toString(), QStringLiteral("再次"));
    QVERIFY(q.value(6).toDateTime().date().year() > 2020);
    QCOMPARE(q.value(7).toDateTime().date(), QDate(2019, 5, 5));
}

void TestRenYuan::membershipChangeTypeAndNote()
{
    QVERIFY(!dm()->XiuGaiHuiYuanXinXi(&m_login, 502, QStringLiteral("2"), QVariant()));
    QVERIFY(dm()->KaiQiHuiYuan(&m_login, 502, QStringLiteral("2"), QStringLiteral("甲")));
    QVERIFY(dm()->XiuGaiHuiYuanXinXi(&m_login, 502, QVariant(), QStringLiteral("乙")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3 WHERE AAC001 = 502 AND HUIYUANLEIXINGHAO = '2' "
                                  "AND BEIZHUXINXI = '乙'")),
             1);
    // An ended membership takes a new type and stays ended.
    QVERIFY(dm()->TingZhiHuiYuan(&m_login, 502));
    QVERIFY(dm()->XiuGaiHuiYuanXinXi(&m_login, 502, 3, QVariant()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3 WHERE AAC001 = 502 AND HUIYUANLEIXINGHAO = '3' "
                                  "AND NOT HUIYUANZHUANGTAI AND BEIZHUXINXI = '乙'")),
             1);
    // BEIZHUXINXI holds 200 characters: refused, unchanged.
    QVERIFY(!dm()->XiuGaiHuiYuanXinXi(&m_login, 502, QStringLiteral("1"), QString(201, QLatin1Char('x'))));
    QCOMPARE(scalar(QStringLiteral("SELECT HUIYUANLEIXINGHAO FROM G_JCXXB_A3 WHERE AAC001 = 502")).toString(),
             QStringLiteral("3"));
}

void TestRenYuan::memberType_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<double>("ratio");

    const QString none = RivaZedIre::XuanZe_FeiHuiYuan;
    QTest::newRow("active member, ratio 85")
        << "INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO) VALUES (601, TRUE, '7')"
        << QStringLiteral("员工卡") << QStringLiteral("7") << 85.0;
    QTest::newRow("seeded type 3") << "INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO) "
                                      "VALUES (601, TRUE, '3')"
                                   << QStringLiteral("金卡会员") << QStringLiteral("3") << 90.0;
    QTest::newRow("ended membership")
        << "INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO) VALUES (601, FALSE, '7')" << none
        << none << 100.0;
    QTest::newRow("type row removed")
        << "INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO) VALUES (601, TRUE, '8')" << none
        << none << 100.0;
    QTest::newRow("no membership") << QString() << none << none << 100.0;
}

void TestRenYuan::memberType()
{
    QFETCH(QString, setup);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(double, ratio);

    run(QStringLiteral("INSERT INTO G_JCXXB_A3C1 (HUIYUANLEIXINGHAO, HUIYUANLEIXINGMINGCHENG, SHIYONGBIAOZHI, "
                       "SHOUFEIBILI) VALUES ('7', '员工卡', TRUE, 85)"));
    if (!setup.isEmpty())
        run(setup);
    QString outName = QStringLiteral("?"), outNumber = QStringLiteral("?");
    double outRatio = -1;
    dm()->HuoQuHuiYuanLeiXing(601, outName, outNumber, outRatio);
    QCOMPARE(outName, name);
    QCOMPARE(outNumber, number);
    QCOMPARE(outRatio, ratio);
}

void TestRenYuan::memberPoints_data()
{
    // Slips "offset seconds from the period start : other payable : personal payable".
    QTest::addColumn<QStringList>("slips");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<int>("points");

    QTest::newRow("no slip") << QStringList{} << true << true << 0;
    QTest::newRow("one slip, fractions") << QStringList{"60:30.40:69.70"} << true << true << 100;
    QTest::newRow("slip at the start counts, one second before does not")
        << QStringList{"0:0:10.00", "-1:0:500.00"} << true << true << 10;
    QTest::newRow("several slips") << QStringList{"1:10.00:5.25", "3600:0:4.75", "86400:100.00:0"} << true << true
                                   << 120;
    QTest::newRow("another patient's slip is ignored") << QStringList{"60:0:8.00", "X:0:900.00"} << true << true << 8;
    QTest::newRow("ended membership keeps its points") << QStringList{"60:0:8.00"} << false << false << 33;
    QTest::newRow("a total past the integer range fails, nothing written")
        << QStringList{"60:0:3000000000.00"} << true << false << 33;
}

void TestRenYuan::memberPoints()
{
    QFETCH(QStringList, slips);
    QFETCH(bool, active);
    QFETCH(bool, rewritten);
    QFETCH(int, points);

    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0, 0));
    run(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, "
                       "DANGQIANJIFENKAISHISHIJIAN, SHANGCILEIJIJIFEN) VALUES (701, %1, '1', 33, '%2', 0)")
            .arg(active ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                 start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    int slipNo = 9000;
    for (const QString& slip : slips) {
        const QStringList parts = slip.split(QLatin1Char(':'));
        const bool otherPatient = parts.at(0) == QLatin1String("X");
        const QDateTime at = start.addSecs(otherPatient ? 60 : parts.at(0).toInt());
        addSlip(++slipNo, otherPatient ? 702 : 701,
                QLatin1Char('\'') + at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\''),
                parts.at(1).toDouble(), parts.at(2).toDouble());
    }
    QCOMPARE(dm()->ChongSuanHuiYuanJiFen(true, 701), rewritten);
    QCOMPARE(scalar(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 701")).toInt(), points);
    QVERIFY(!dm()->ChongSuanHuiYuanJiFen(true, 0));
}

void TestRenYuan::memberPointsJoinTheCallersTransaction()
{
    QVERIFY(dm()->KaiQiHuiYuan(&m_login, 801, QStringLiteral("1"), QString()));
    run(QStringLiteral("UPDATE G_JCXXB_A3 SET DANGQIANJIFENKAISHISHIJIAN = '2024-01-01' WHERE AAC001 = 801"));
    addSlip(9100, 801, QStringLiteral("'2024-02-01'"), 0, 42.0);

    QSqlDatabase db = dm()->LianJie();
    QVERIFY(db.transaction());
    QVERIFY(dm()->ChongSuanHuiYuanJiFen(false, 801));
    QVERIFY(!dm()->ChongSuanHuiYuanJiFen(false, 802)); // no membership: no failure, nothing written
    QCOMPARE(scalar(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 801")).toInt(), 42);
    QVERIFY(db.rollback());
    QCOMPARE(scalar(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 801")).toInt(), 0);

    // A joined failure goes on to the caller, who rolls back.
    addSlip(9101, 801, QStringLiteral("'2024-02-02'"), 0, 3000000000.0);
    QVERIFY(db.transaction());
    bool passedOn = false;
    try {
        dm()->ChongSuanHuiYuanJiFen(false, 801);
    } catch (const TShuJuCuoWu&) {
        passedOn = true;
    }
    QVERIFY(passedOn);
    QVERIFY(db.rollback());
}

QTEST_MAIN(TestRenYuan)
#include "tst_renyuan.moc"
