#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <thread>

// The registration desk's save: person, membership, photo and slip written
// together, and the queue numbers of desks registering at once.
class TestDengJiBaoCun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPersonWithSlip();
    void returningPatientGetsTheNextNumber();
    void birthDateIsRequired_data();
    void birthDateIsRequired();
    void failingStepUndoesTheWholeSave_data();
    void failingStepUndoesTheWholeSave();
    void vanishedPatientIsNotCreatedAnew();
    void membershipChangesAreReported();
    void sealingIsReported();
    void busyDeskDoesNotHoldUpAnother();
    void twoDesksAtOnceGetDistinctNumbers();

private:
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }
    static int count(const QString& sql) { return value(sql).toInt(); }
    TDengJiBaoCunJiLu person(const QString& name) const;
    TDengJiBaoCunJiLu withSlip(TDengJiBaoCunJiLu save) const;
    int queueNumber(int slipSN) const
    {
        return count(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = %1").arg(slipSN));
    }
    QStringList archive() const
    {
        return clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A1"),
                                     QStringLiteral("G_JCXXB_A3"), QStringLiteral("G_GUAHAO_A1")});
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
    QDate m_today;
};

void TestDengJiBaoCun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
}

void TestDengJiBaoCun::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_today = dm()->HuoQuFuWuQiShiJian().date();
    // The fee item the slips name.
    QVERIFY(clinictest::addItem(77, RivaZedIre::XiangMuLeiBie_GuaHao, QStringLiteral("普通号"), QStringLiteral("次"),
                                5.0));
}

void TestDengJiBaoCun::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

TDengJiBaoCunJiLu TestDengJiBaoCun::person(const QString& name) const
{
    TDengJiBaoCunJiLu save;
    save.BingRen.AAC001 = -1;
    save.BingRen.AAC003 = name;
    save.BingRen.XB = QStringLiteral("女");
    save.BingRen.CSRQ = QDateTime(QDate(2006, 3, 17), QTime(9, 30));
    save.BingRen.AAC002 = QStringLiteral("110101200603170023");
    save.BingRen.LXDH = QStringLiteral("13800000000");
    return save;
}

TDengJiBaoCunJiLu TestDengJiBaoCun::withSlip(TDengJiBaoCunJiLu save) const
{
    save.GuaHao = true;
    save.GuaHaoDan.SHOUFEIBIAOZHI = true;
    save.GuaHaoDan.YUYUESHIJIAN = m_today;
    save.GuaHaoDan.YUYUEYISHENGSN = 2;
    save.GuaHaoDan.YUYUEKESHISN = -1;
    save.GuaHaoDan.YUYUEBEIZHU = QStringLiteral(" 初诊 ");
    save.GuaHaoDan.SHOUFEIXIANGMU_3MLSN = 77;
    save.GuaHaoDan.JIUZHENYOUXIANJIBIE = QStringLiteral("B");
    save.GuaHaoDan.JIUZHENSHIJIANDUAN = QStringLiteral("上午");
    save.GuaHaoDan.YINGSHOUJINE = 5.0;
    return save;
}

void TestDengJiBaoCun::newPersonWithSlip()
{
    TDengJiBaoCunJiLu save = withSlip(person(QStringLiteral("王'小%_丽")));
    save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
    save.HuiYuanLeiXingHao = QStringLiteral("2");
    save.TouXiangYiGai = true;
    save.TouXiang = QByteArray("\x89PNG-photo", 10);

    int slipSN = 0;
    const int patientSN = dm()->BaoCunDengJi(m_login, save, &slipSN);
    QVERIFY2(patientSN > 0, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(slipSN >= 1000);

    const QSqlRecord p =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN));
    QCOMPARE(p.value("AAC003").toString(), QStringLiteral("王'小%_丽"));
    QCOMPARE(p.value("CSRQ").toDateTime(), QDateTime(QDate(2006, 3, 17), QTime(9, 30)));
    QCOMPARE(p.value("CREATEUSERSN").toInt(), 1);
    QCOMPARE(dm()->DuQuBingRenTouXiang(m_login, patientSN), save.TouXiang);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI, DENGJIRENSN FROM "
                                               "G_JCXXB_A3 WHERE AAC001 = %1")
                                    .arg(patientSN)),
             QStringList{QStringLiteral("2|true|1")});
    const QSqlRecord s =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A1 WHERE DANJUHAO = %1").arg(slipSN));
    QCOMPARE(s.value("BINGRENSN").toInt(), patientSN);
    QCOMPARE(s.value("YUYUEYISHENGSN").toInt(), 2);
    QCOMPARE(s.value("YUYUEBEIZHU").toString(), QStringLiteral("初诊"));
    QCOMPARE(s.value("JIUZHENSHUNXUHAO").toInt(), 1);
    QCOMPARE(s.value("DAYINCISHU").toInt(), 0);

    // Without a slip the slip number comes back as -1.
    QVERIFY(dm()->BaoCunDengJi(m_login, person(QStringLiteral("李四")), &slipSN) > 0);
    QCOMPARE(slipSN, -1);
}

void TestDengJiBaoCun::returningPatientGetsTheNextNumber()
{
    int first = 0;
    const int patientSN = dm()->BaoCunDengJi(m_login, withSlip(person(QStringLiteral("张三"))), &first);
    QVERIFY(patientSN > 0);

    TDengJiBaoCunJiLu again = withSlip(person(QStringLiteral("张三丰")));
    again.BingRen.AAC001 = patientSN;
    again.GuaHaoDan.JIUZHENSHIJIANDUAN = QStringLiteral("下午"); // periods share the day's numbers
    int second = 0;
    QCOMPARE(dm()->BaoCunDengJi(m_login, again, &second), patientSN);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")), 1);
    QCOMPARE(value(QStringLiteral("SELECT AAC003 FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN)).toString(),
             QStringLiteral("张三丰"));
    QCOMPARE(queueNumber(first), 1);
    QCOMPARE(queueNumber(second), 2);

    // A withdrawn slip keeps its number; the next one does not reuse it.
    QVERIFY(dm()->TuiGuaHaoDan(second, m_login, QStringLiteral("退号")));
    int third = 0;
    QVERIFY(dm()->BaoCunDengJi(m_login, again, &third) > 0);
    QCOMPARE(queueNumber(third), 3);
    // Another priority is a group of its own.
    again.GuaHaoDan.JIUZHENYOUXIANJIBIE = QStringLiteral("A");
    int urgent = 0;
    QVERIFY(dm()->BaoCunDengJi(m_login, again, &urgent) > 0);
    QCOMPARE(queueNumber(urgent), 1);
}

void TestDengJiBaoCun::birthDateIsRequired_data()
{
    QTest::addColumn<QVariant>("birth");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("not given, new person") << QVariant() << false;
    QTest::newRow("null date-time") << QVariant(QDateTime()) << false;
    QTest::newRow("empty text") << QVariant(QString()) << false;
    QTest::newRow("text that is no date") << QVariant(QStringLiteral("20061399")) << false;
    QTest::newRow("not given, loaded person") << QVariant() << true;
    QTest::newRow("invalid, loaded person") << QVariant(QDateTime()) << true;
}

void TestDengJiBaoCun::birthDateIsRequired()
{
    QFETCH(QVariant, birth);
    QFETCH(bool, loaded);
    const int patientSN = dm()->BaoCunDengJi(m_login, person(QStringLiteral("赵六")));
    QVERIFY(patientSN > 0);
    const QStringList before = archive();

    TDengJiBaoCunJiLu save = withSlip(person(QStringLiteral("钱七")));
    if (loaded)
        save.BingRen.AAC001 = patientSN;
    save.BingRen.CSRQ = birth;
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), -1);
    QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("出生日期")),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(archive(), before);

    // The plain writers refuse a text that is no date as well.
    if (birth.typeId() == QMetaType::QString && !birth.toString().isEmpty()) {
        TBingRenDangAn change;
        change.AAC001 = patientSN;
        change.CSRQ = birth;
        QVERIFY(!dm()->XiuGaiBingRenJiChuXinXi(change, m_login));
        save.BingRen.AAC001 = QVariant();
        QCOMPARE(dm()->ZengJiaBingRen(save.BingRen, m_login), -1);
        QCOMPARE(archive(), before);
    }
}

void TestDengJiBaoCun::failingStepUndoesTheWholeSave_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("reasonForOperator");
    QTest::newRow("unknown member type") << QStringLiteral("member type") << true;
    QTest::newRow("stop without membership") << QStringLiteral("stop") << true;
    QTest::newRow("slip note too long") << QStringLiteral("slip note") << true;
    QTest::newRow("slip without a day") << QStringLiteral("slip day") << true;
    QTest::newRow("name too long") << QStringLiteral("name") << true;
}

void TestDengJiBaoCun::failingStepUndoesTheWholeSave()
{
    QFETCH(QString, step);
    QFETCH(bool, reasonForOperator);
    const QStringList before = archive();
    const QVariant patientsDrawn = value(QStringLiteral("SELECT GEN_ID(SEQ_G_JCXXBAAC001, 0) FROM RDB$DATABASE"));

    TDengJiBaoCunJiLu save = withSlip(person(QStringLiteral("孙八")));
    save.TouXiangYiGai = true;
    save.TouXiang = QByteArray("photo");
    save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
    save.HuiYuanLeiXingHao = QStringLiteral("1");
    if (step == QLatin1String("member type"))
        save.HuiYuanLeiXingHao = QStringLiteral("普通会员"); // a name, not a number
    else if (step == QLatin1String("stop"))
        save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::TingZhi;
    else if (step == QLatin1String("slip note"))
        save.GuaHaoDan.YUYUEBEIZHU = QString(21, QLatin1Char('x'));
    else if (step == QLatin1String("slip day"))
        save.GuaHaoDan.YUYUESHIJIAN = QDate();
    else if (step == QLatin1String("name"))
        save.BingRen.AAC003 = QString(51, QChar(0x738B));

    int slipSN = 0;
    QCOMPARE(dm()->BaoCunDengJi(m_login, save, &slipSN), -1);
    QCOMPARE(slipSN, -1);
    QCOMPARE(archive(), before);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin().isEmpty(), !reasonForOperator);
    Q_UNUSED(patientsDrawn);

    // The same save without the fault goes through, with queue number 1.
    save = withSlip(person(QStringLiteral("孙八")));
    QVERIFY(dm()->BaoCunDengJi(m_login, save, &slipSN) > 0);
    QCOMPARE(queueNumber(slipSN), 1);
}

void TestDengJiBaoCun::vanishedPatientIsNotCreatedAnew()
{
    const int patientSN = dm()->BaoCunDengJi(m_login, person(QStringLiteral("周九")));
    QVERIFY(patientSN > 0);
    // Another desk removes the person while this desk still shows it.
    QCOMPARE(dm()->ZhiXingSQL(QStringLiteral("DELETE FROM G_JCXXB_A1 WHERE AAC001 = %1").arg(patientSN)), 1);
    QCOMPARE(dm()->ZhiXingSQL(QStringLiteral("DELETE FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN)), 1);

    TDengJiBaoCunJiLu save = withSlip(person(QStringLiteral("周九")));
    save.BingRen.AAC001 = patientSN;
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), -1);
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("不存在")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")), 0);
}

void TestDengJiBaoCun::membershipChangesAreReported()
{
    TDengJiBaoCunJiLu save = person(QStringLiteral("吴十"));
    save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
    save.HuiYuanLeiXingHao = QStringLiteral("1");
    const int patientSN = dm()->BaoCunDengJi(m_login, save);
    QVERIFY(patientSN > 0);
    save.BingRen.AAC001 = patientSN;
    auto state = [&] {
        return clinictest::rowsOf(
            QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI FROM G_JCXXB_A3 WHERE AAC001 = %1")
                .arg(patientSN));
    };

    // Starting an active membership again is refused with a reason.
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), -1);
    QVERIFY(!TFireBirdDataModule::CaoZuoYuanYuanYin().isEmpty());

    save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::GengHuan;
    save.HuiYuanLeiXingHao = QStringLiteral("3");
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), patientSN);
    QCOMPARE(state(), QStringList{QStringLiteral("3|true")});
    save.HuiYuanLeiXingHao = QStringLiteral("99");
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), -1);
    QCOMPARE(state(), QStringList{QStringLiteral("3|true")});

    save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::TingZhi;
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), patientSN);
    QCOMPARE(state(), QStringList{QStringLiteral("3|false")});
    QVERIFY(!dm()->TingZhiHuiYuan(&m_login, patientSN));
    QVERIFY(!TFireBirdDataModule::CaoZuoYuanYuanYin().isEmpty());
    // Changing the type of an ended membership that has no row at all.
    QVERIFY(!dm()->XiuGaiHuiYuanXinXi(&m_login, patientSN + 1000, QStringLiteral("1"), QVariant()));
    QVERIFY(!TFireBirdDataModule::CaoZuoYuanYuanYin().isEmpty());

    save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
    save.HuiYuanLeiXingHao = QStringLiteral("2");
    QCOMPARE(dm()->BaoCunDengJi(m_login, save), patientSN);
    QCOMPARE(state(), QStringList{QStringLiteral("2|true")});
}

void TestDengJiBaoCun::sealingIsReported()
{
    const int patientSN = dm()->BaoCunDengJi(m_login, person(QStringLiteral("郑一")));
    QVERIFY(patientSN > 0);
    QVERIFY(dm()->FengCunBingRenDangAn(patientSN, true, m_login));
    QVERIFY(value(QStringLiteral("SELECT ISLOCKED FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN)).toBool());

    QVERIFY(!dm()->FengCunBingRenDangAn(patientSN, true, m_login));
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("已经封存")));
    QVERIFY(dm()->FengCunBingRenDangAn(patientSN, false, m_login));
    QVERIFY(!dm()->FengCunBingRenDangAn(patientSN, false, m_login));
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("没有封存")));
    QVERIFY(!dm()->FengCunBingRenDangAn(patientSN + 1000, true, m_login));
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("不存在")));
}

void TestDengJiBaoCun::busyDeskDoesNotHoldUpAnother()
{
    // Another desk took a number of the same group and is still busy with
    // its registration; this desk's save neither waits for it nor repeats
    // its number.
    const QString path = m_db->path();
    const QDate day = m_today;
    QSemaphore ready, done;
    QString deskError;
    int deskNumber = 0;
    std::thread desk2([&] {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("desk2"));
            d.setDatabaseName(path);
            d.setUserName(QStringLiteral("SYSDBA"));
            if (d.open() && d.transaction()) {
                QSqlQuery q(d);
                q.prepare(QStringLiteral("EXECUTE PROCEDURE PROC_GUAHAO_SHUNXUHAO(?, -1, 2, 'B')"));
                q.addBindValue(day);
                if (q.exec() && q.next())
                    deskNumber = q.value(0).toInt();
                else
                    deskError = q.lastError().text();
                q.clear();
            } else {
                deskError = d.lastError().text();
            }
            ready.release();
            done.acquire();
            d.rollback();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("desk2"));
    });

    ready.acquire();
    // Had the save waited for the other desk, it would have given up at the
    // wait limit (the other desk finishes only after it) and failed.
    int slipSN = 0;
    const int patientSN = dm()->BaoCunDengJi(m_login, withSlip(person(QStringLiteral("冯二"))), &slipSN);
    const QString reason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    done.release();
    desk2.join();
    QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
    QVERIFY2(patientSN > 0, qPrintable(reason));
    QCOMPARE(deskNumber, 1);
    QCOMPARE(queueNumber(slipSN), 2);
}

void TestDengJiBaoCun::twoDesksAtOnceGetDistinctNumbers()
{
    // Two desks, each on its own connection, register into the same group at
    // the same time. Nothing here returns before the second desk is joined.
    constexpr int perDesk = 8;
    const QString path = m_db->path();
    QSemaphore connected, go;
    QList<int> slips2;
    QString desk2Error;
    std::thread desk2([&] {
        {
            TFireBirdDataModule other(QStringLiteral("registration-desk-2"), nullptr);
            const bool ok = other.LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                                 TFireBirdDataModule::MoRenLianJieXuanXiang, &desk2Error);
            connected.release();
            if (!ok)
                return;
            // Both desks start together; bounded, should the first never say go.
            go.tryAcquire(1, 60000);
            for (int i = 0; i < perDesk; ++i) {
                int slipSN = 0;
                if (other.BaoCunDengJi(m_login, withSlip(person(QStringLiteral("二号台%1").arg(i))), &slipSN) < 1) {
                    desk2Error = TFireBirdDataModule::ShangCiShiBaiYuanYin();
                    break;
                }
                slips2 << slipSN;
            }
            other.GuanBiShuJuKu();
        }
    });
    // The second desk always says so after its connect attempt.
    const bool desk2Connected = connected.tryAcquire(1, 60000);
    go.release();
    QList<int> slips1;
    QString desk1Error;
    for (int i = 0; i < perDesk; ++i) {
        int slipSN = 0;
        if (dm()->BaoCunDengJi(m_login, withSlip(person(QStringLiteral("一号台%1").arg(i))), &slipSN) < 1) {
            desk1Error = TFireBirdDataModule::ShangCiShiBaiYuanYin();
            break;
        }
        slips1 << slipSN;
    }
    desk2.join();
    QVERIFY(desk2Connected);
    QVERIFY2(desk1Error.isEmpty(), qPrintable(desk1Error));
    QVERIFY2(desk2Error.isEmpty(), qPrintable(desk2Error));
    QCOMPARE(slips1.size(), perDesk);
    QCOMPARE(slips2.size(), perDesk);

    const QStringList numbers = clinictest::rowsOf(
        QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 ORDER BY JIUZHENSHUNXUHAO"));
    QStringList expected;
    for (int n = 1; n <= 2 * perDesk; ++n)
        expected << QString::number(n);
    QCOMPARE(numbers, expected);
}

QTEST_MAIN(TestDengJiBaoCun)
#include "tst_dengjibaocun.moc"
