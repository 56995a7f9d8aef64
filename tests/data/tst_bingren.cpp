#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QTest>

// The patient archive: loading, new patients, updates, photo, sealing and
// attachments.
class TestBingRen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordAddressesValuesByPosition();

    void newPatientWithNameAndSexOnly();
    void newPatientRoundTripsEveryValue();
    void newPatientNeedsNameAndSex_data();
    void newPatientNeedsNameAndSex();
    void failedNewPatientLeavesNothing_data();
    void failedNewPatientLeavesNothing();
    void loadingAMissingPatientGivesNothing();

    void updateWritesOnlyGivenValues();
    void updateRefusals_data();
    void updateRefusals();

    void photoIsReplaced();
    void photoOfAPatientWithoutPhotoRowIsKept();
    void photoOfAMissingPatientIsRefused();

    void sealAndUnseal();

    void attachmentLifecycle();
    void emptyAttachment();
    void missingAttachmentIsRefused();

private:
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }
    static QSqlRecord patientRow(int patientSN)
    {
        return dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN));
    }
    int newPatient(const QString& name = QStringLiteral("张三"));

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestBingRen::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
}

void TestBingRen::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
}

void TestBingRen::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

int TestBingRen::newPatient(const QString& name)
{
    TBingRenDangAn record;
    record.AAC003 = name;
    record.XB = RivaZedIre::XingBie_Nan;
    return dm()->ZengJiaBingRen(record, m_login);
}

void TestBingRen::recordAddressesValuesByPosition()
{
    TBingRenDangAn record;
    for (int i = 1; i <= TBingRenDangAn::GeShu; ++i)
        QVERIFY(!record.Zhi(i).isValid());
    record.Zhi(3) = QStringLiteral("李四");
    record.Zhi(24) = 170.5;
    QCOMPARE(record.AAC003.toString(), QStringLiteral("李四"));
    QCOMPARE(record.SHENGAO.toDouble(), 170.5);
    QCOMPARE(QString::fromLatin1(TBingRenDangAn::LieMing(7)), QStringLiteral("LXDZ_HJDZ"));
    QCOMPARE(QString::fromLatin1(TBingRenDangAn::LieMing(27)), QStringLiteral("JIANKANGWENTI"));
    record.QingKong();
    QVERIFY(!record.AAC003.isValid());
    QVERIFY(!record.SHENGAO.isValid());
}

void TestBingRen::newPatientWithNameAndSexOnly()
{
    const qint64 drawn = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_JCXXBAAC001"));
    const int patientSN = newPatient();
    QCOMPARE(patientSN, int(drawn + 1));

    const QSqlRecord r = patientRow(patientSN);
    QCOMPARE(r.value("AAC003").toString(), QStringLiteral("张三"));
    QCOMPARE(r.value("XB").toString(), RivaZedIre::XingBie_Nan);
    QCOMPARE(r.value("CREATEUSERSN").toInt(), 1);
    QCOMPARE(r.value("ISLOCKED").toBool(), false);
    QCOMPARE(r.value("LOCKUSERSN").toInt(), -1);
    QCOMPARE(r.value("JIATINGSN").toInt(), -1);
    QCOMPARE(r.value("R_GUID").toString().size(), 36);
    for (const char* stamp : {"R_LASTMODIFYTIME", "ZUIJINJIUZHENSHIJIAN", "CREATEDATE"})
        QVERIFY2(r.value(stamp).toDateTime().isValid(), stamp);
    for (const char* unset : {"AAC002", "CSRQ", "LXDZ_TXDZ", "TIZHONG", "SHENGAO", "JIANKANGWENTI"})
        QVERIFY2(r.value(unset).isNull(), unset);
    // The photo row comes with the patient, without a photo.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A1 WHERE AAC001 = %1 AND TOUXIANG IS NULL")
                       .arg(patientSN))
                 .toInt(),
             1);
}

void TestBingRen::newPatientRoundTripsEveryValue()
{
    TBingRenDangAn record;
    record.AAC001 = -1;
    record.AAC002 = QStringLiteral("11010519491231002X");
    record.AAC003 = QStringLiteral("王𠀀'明");
    record.XB = RivaZedIre::XingBie_Nan;
    record.CSRQ = QDateTime(QDate(1949, 12, 31), QTime(8, 30));
    for (int i = 6; i <= 22; ++i)
        record.Zhi(i) = QStringLiteral("值%1").arg(i);
    record.TIZHONG = 0.0; // a given 0 is written
    record.SHENGAO = 172.5;
    record.ABOXUEXING = QStringLiteral("AB");
    record.RHXUEXING = QStringLiteral("阴性");
    record.JIANKANGWENTI = QString();

    const int patientSN = dm()->ZengJiaBingRen(record, m_login);
    QVERIFY(patientSN > 0);
    const TBingRenDangAn loaded = dm()->DuQuBingRenDangAn(patientSN);
    QCOMPARE(loaded.AAC001.toInt(), patientSN);
    for (int i = 2; i <= TBingRenDangAn::GeShu; ++i) {
        if (i == 5 || i == 23 || i == 24 || i == 27)
            continue;
        QCOMPARE(loaded.Zhi(i).toString(), record.Zhi(i).toString());
    }
    QCOMPARE(loaded.CSRQ.toDateTime(), QDateTime(QDate(1949, 12, 31), QTime(8, 30)));
    QVERIFY(!patientRow(patientSN).value("TIZHONG").isNull());
    QCOMPARE(loaded.TIZHONG.toDouble(), 0.0);
    QCOMPARE(loaded.SHENGAO.toDouble(), 172.5);
    QVERIFY(loaded.JIANKANGWENTI.isValid());

    // Weight and height that were never written load as 0.
    const TBingRenDangAn plain = dm()->DuQuBingRenDangAn(newPatient());
    QCOMPARE(plain.TIZHONG.typeId(), QMetaType::Double);
    QCOMPARE(plain.TIZHONG.toDouble(), 0.0);
    QCOMPARE(plain.SHENGAO.toDouble(), 0.0);
    // Other missing values are given, but null.
    QVERIFY(plain.AAC002.isValid());
    QVERIFY(plain.AAC002.isNull());
    QVERIFY(plain.CSRQ.isValid());
    QVERIFY(!plain.CSRQ.toDateTime().isValid());
}

void TestBingRen::newPatientNeedsNameAndSex_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("sex");
    QTest::newRow("no name") << QVariant() << QVariant(RivaZedIre::XingBie_Nan);
    QTest::newRow("no sex") << QVariant(QStringLiteral("张三")) << QVariant();
}

void TestBingRen::newPatientNeedsNameAndSex()
{
    QFETCH(QVariant, name);
    QFETCH(QVariant, sex);
    const qint64 drawn = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_JCXXBAAC001"));
    TBingRenDangAn record;
    record.AAC003 = name;
    record.XB = sex;
    QCOMPARE(dm()->ZengJiaBingRen(record, m_login), -1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")).toInt(), 0);
    // Refused before a number is drawn.
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_JCXXBAAC001")), drawn + 1);
}

void TestBingRen::failedNewPatientLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("photoRowTaken");
    QTest::newRow("name longer than its column") << QString(51, QChar(0x5F20)) << false;
    QTest::newRow("photo row fails after the archive row") << QStringLiteral("张三") << true;
}

void TestBingRen::failedNewPatientLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, photoRowTaken);
    const qint64 next = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_JCXXBAAC001")) + 1;
    if (photoRowTaken)
        dm()->ZhiXingSQL(QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001) VALUES (%1)").arg(next));

    QCOMPARE(newPatient(name), -1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")).toInt(), 0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A1")).toInt(), photoRowTaken ? 1 : 0);
}

void TestBingRen::loadingAMissingPatientGivesNothing()
{
    const TBingRenDangAn record = dm()->DuQuBingRenDangAn(424242);
    for (int i = 1; i <= TBingRenDangAn::GeShu; ++i)
        QVERIFY(!record.Zhi(i).isValid());
}

void TestBingRen::updateWritesOnlyGivenValues()
{
    TBingRenDangAn full;
    full.AAC003 = QStringLiteral("张三");
    full.XB = RivaZedIre::XingBie_Nan;
    full.LXDZ_TXDZ = QStringLiteral("北京路1号");
    full.LXDH = QStringLiteral("13800000000");
    full.CSRQ = QDateTime(QDate(1980, 1, 2), QTime(0, 0));
    const int patientSN = dm()->ZengJiaBingRen(full, m_login);
    QVERIFY(patientSN > 0);
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = '2001-01-01', "
                                    "R_LASTMODIFYTIME = '2001-01-01' WHERE AAC001 = %1")
                         .arg(patientSN));

    TBingRenDangAn change;
    change.AAC001 = patientSN;
    change.AAC003 = QStringLiteral("张叁");
    change.LXDZ_TXDZ = QString(); // given and empty: written
    QVERIFY(dm()->XiuGaiBingRenJiChuXinXi(change, m_login));

    const QSqlRecord r = patientRow(patientSN);
    QCOMPARE(r.value("AAC003").toString(), QStringLiteral("张叁"));
    QVERIFY(r.value("LXDZ_TXDZ").toString().isEmpty());
    QCOMPARE(r.value("LXDH").toString(), QStringLiteral("13800000000"));
    QCOMPARE(r.value("XB").toString(), RivaZedIre::XingBie_Nan);
    QCOMPARE(r.value("CSRQ").toDateTime(), QDateTime(QDate(1980, 1, 2), QTime(0, 0)));
    QVERIFY(r.value("ZUIJINJIUZHENSHIJIAN").toDateTime().date().year() > 2001);
    QVERIFY(r.value("R_LASTMODIFYTIME").toDateTime().date().year() > 2001);

    // A loaded record saved back, with its null birth date, changes nothing else.
    TBingRenDangAn loaded = dm()->DuQuBingRenDangAn(newPatient(QStringLiteral("李四")));
    loaded.LXDH = QStringLiteral("010-1");
    QVERIFY(dm()->XiuGaiBingRenJiChuXinXi(loaded, m_login));
    const QSqlRecord l = patientRow(loaded.AAC001.toInt());
    QCOMPARE(l.value("LXDH").toString(), QStringLiteral("010-1"));
    QVERIFY(l.value("CSRQ").isNull());
    QCOMPARE(l.value("AAC003").toString(), QStringLiteral("李四"));
}

void TestBingRen::updateRefusals_data()
{
    QTest::addColumn<QVariant>("patientSN");
    QTest::newRow("no patient number") << QVariant();
    QTest::newRow("no such patient") << QVariant(424242);
}

void TestBingRen::updateRefusals()
{
    QFETCH(QVariant, patientSN);
    const int existing = newPatient();
    TBingRenDangAn change;
    change.AAC001 = patientSN;
    change.AAC003 = QStringLiteral("改名");
    QVERIFY(!dm()->XiuGaiBingRenJiChuXinXi(change, m_login));
    QCOMPARE(patientRow(existing).value("AAC003").toString(), QStringLiteral("张三"));
}

void TestBingRen::photoIsReplaced()
{
    const int patientSN = newPatient();
    QVERIFY(dm()->DuQuBingRenTouXiang(m_login, patientSN).isEmpty());
    const QByteArray first("\x89PNG\0\x01\x02", 7);
    QVERIFY(dm()->BaoCunBingRenTouXiang(m_login, patientSN, first));
    QCOMPARE(dm()->DuQuBingRenTouXiang(m_login, patientSN), first);
    const QByteArray second(70000, '\x7f');
    QVERIFY(dm()->BaoCunBingRenTouXiang(m_login, patientSN, second));
    QCOMPARE(dm()->DuQuBingRenTouXiang(m_login, patientSN), second);
    // An empty photo removes it.
    QVERIFY(dm()->BaoCunBingRenTouXiang(m_login, patientSN, QByteArray()));
    QVERIFY(dm()->DuQuBingRenTouXiang(m_login, patientSN).isEmpty());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A1 WHERE AAC001 = %1").arg(patientSN)).toInt(), 1);
}

void TestBingRen::photoOfAPatientWithoutPhotoRowIsKept()
{
    const int patientSN = newPatient();
    dm()->ZhiXingSQL(QStringLiteral("DELETE FROM G_JCXXB_A1 WHERE AAC001 = %1").arg(patientSN));
    QVERIFY(dm()->DuQuBingRenTouXiang(m_login, patientSN).isEmpty());

    const QByteArray photo("JFIF\0photo", 10);
    QVERIFY(dm()->BaoCunBingRenTouXiang(m_login, patientSN, photo));
    QCOMPARE(dm()->DuQuBingRenTouXiang(m_login, patientSN), photo);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A1 WHERE AAC001 = %1").arg(patientSN)).toInt(), 1);
}

void TestBingRen::photoOfAMissingPatientIsRefused()
{
    QVERIFY(!dm()->BaoCunBingRenTouXiang(m_login, 424242, QByteArray("x")));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A1")).toInt(), 0);
}

void TestBingRen::sealAndUnseal()
{
    const int patientSN = newPatient();
    TDengLuHuiHua sealer;
    sealer.USERSN = 5;
    QVERIFY(dm()->FengCunBingRenDangAn(patientSN, true, sealer));
    QCOMPARE(patientRow(patientSN).value("ISLOCKED").toBool(), true);
    QCOMPARE(patientRow(patientSN).value("LOCKUSERSN").toInt(), 5);
    QVERIFY(!dm()->FengCunBingRenDangAn(patientSN, true, m_login));
    QCOMPARE(patientRow(patientSN).value("LOCKUSERSN").toInt(), 5);

    // Anyone may unseal, once.
    QVERIFY(dm()->FengCunBingRenDangAn(patientSN, false, m_login));
    QCOMPARE(patientRow(patientSN).value("ISLOCKED").toBool(), false);
    QCOMPARE(patientRow(patientSN).value("LOCKUSERSN").toInt(), -1);
    QVERIFY(!dm()->FengCunBingRenDangAn(patientSN, false, m_login));
    QVERIFY(!dm()->FengCunBingRenDangAn(424242, true, m_login));
}

void TestBingRen::attachmentLifecycle()
{
    const int patientSN = newPatient();
    const QByteArray content("\0\xff\x10 scan", 8);
    const int attachmentSN = dm()->ZengJiaFuJian(m_login, patientSN, content, QStringLiteral("未关联"),
                                                 QStringLiteral("C:/扫描/化验单.jpg"), QStringLiteral("血常规"));
    QVERIFY(attachmentSN > 0);
    const QSqlRecord r =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(attachmentSN));
    QCOMPARE(r.value("USERSN").toInt(), 1);
    QCOMPARE(r.value("BINGRENSN").toInt(), patientSN);
    QCOMPARE(r.value("GUANLIANLEIXING").toString(), QStringLiteral("未关联"));
    QCOMPARE(r.value("ZHAIYAO").toString(), QStringLiteral("血常规"));
    QCOMPARE(r.value("GUANLIANDANJUHAO").toInt(), -1);
    QCOMPARE(r.value("FUJIANNEIRONG").toByteArray(), content);
    QCOMPARE(r.value("YUANSHIWENJIANMING").toString(), QStringLiteral("C:/扫描/化验单.jpg"));
    QCOMPARE(r.value("BYTESIZE").toInt(), 8);
    QVERIFY(r.value("DAORUSHIJIAN").toDateTime().isValid());
    QCOMPARE(r.value("R_GUID").toString().size(), 36);

    QVERIFY(dm()->XiuGaiFuJianZhaiYao(m_login, attachmentSN, QStringLiteral("血常规'复查")));
    QCOMPARE(value(QStringLiteral("SELECT ZHAIYAO FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(attachmentSN)).toString(),
             QStringLiteral("血常规'复查"));

    QVERIFY(dm()->ShanChuFuJian(m_login, attachmentSN));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_FJ_A1")).toInt(), 0);
}

void TestBingRen::emptyAttachment()
{
    const int attachmentSN = dm()->ZengJiaFuJian(m_login, newPatient(), QByteArray(), QStringLiteral("未关联"),
                                                 QStringLiteral("空.txt"), QString());
    QVERIFY(attachmentSN > 0);
    QCOMPARE(value(QStringLiteral("SELECT BYTESIZE FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(attachmentSN)).toInt(), 0);
}

void TestBingRen::missingAttachmentIsRefused()
{
    QVERIFY(!dm()->ShanChuFuJian(m_login, 424242));
    QVERIFY(!dm()->XiuGaiFuJianZhaiYao(m_login, 424242, QStringLiteral("无")));
    // A file name too long for its column stores nothing.
    QCOMPARE(dm()->ZengJiaFuJian(m_login, newPatient(), QByteArray("x"), QStringLiteral("未关联"),
                                 QString(256, QLatin1Char('n')), QString()),
             -1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_FJ_A1")).toInt(), 0);
}

QTEST_MAIN(TestBingRen)
#include "tst_bingren.moc"
