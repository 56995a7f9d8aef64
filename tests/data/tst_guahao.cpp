#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGuaHaoDanJiLu.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <thread>

namespace {

// One slip of a scenario: its group, its period and what happened to it.
struct Slip
{
    QString priority = QStringLiteral("B");
    int department = -1;
    int dayOffset = 0;
    int doctor = -1;
    QString period = QStringLiteral("全天");
    QString state = QStringLiteral("open"); // open, withdrawn, taken
};
using Slips = QList<Slip>;

} // namespace

Q_DECLARE_METATYPE(Slip)

// Registration slips: saving with a queue number, withdrawing, returning,
// print counts and taking a slip into the visit.
class TestGuaHao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesTheSlipAsGiven();
    void queueNumbers_data();
    void queueNumbers();
    void earlierDrawnSlipSavedLaterGetsTheNextNumber();
    void twoDesksAtOnceGetDifferentNumbers();
    void slipWithoutADayIsRefused();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
    void feeIsTheItemsPriceAtTheSave();

    void withdrawMovesTheSlip();
    void returnRestoresTheSlip();
    void printIsCountedForOpenSlipsOnly();

    void takeIsAllowed_data();
    void takeIsAllowed();
    void takeCopiesTheSlip();

private:
    bool save(int slipSN, const Slip& slip, const QString& note = QStringLiteral("复诊"));
    static int count(const QString& table, int slipSN);
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
    QDate m_today;
};

void TestGuaHao::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
}

void TestGuaHao::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
    m_today = dm()->HuoQuFuWuQiShiJian().date();
    // The fee item the slips name, at the price the desk lists.
    QVERIFY(clinictest::addItem(77, RivaZedIre::XiangMuLeiBie_GuaHao, QStringLiteral("普通号"), QStringLiteral("次"),
                                12.5));
}

void TestGuaHao::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

bool TestGuaHao::save(int slipSN, const Slip& slip, const QString& note)
{
    TGuaHaoDanJiLu record;
    record.DANJUHAO = slipSN;
    record.CAOZUOYUANSN = m_login.USERSN;
    record.SHOUFEIBIAOZHI = true;
    record.YUYUESHIJIAN = m_today.addDays(slip.dayOffset);
    record.YUYUEYISHENGSN = slip.doctor;
    record.YUYUEKESHISN = slip.department;
    record.YUYUEBEIZHU = note;
    record.BINGRENSN = 10001;
    record.SHOUFEIXIANGMU_3MLSN = 77;
    record.JIUZHENYOUXIANJIBIE = slip.priority;
    record.JIUZHENSHIJIANDUAN = slip.period;
    record.YINGSHOUJINE = 12.5;
    return dm()->BaoCunGuaHaoDan(slipSN, m_login, record);
}

int TestGuaHao::count(const QString& table, int slipSN)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DANJUHAO = %2").arg(table).arg(slipSN)).toInt();
}

void TestGuaHao::savesTheSlipAsGiven()
{
    QVERIFY(save(1001, Slip{QStringLiteral("A"), 1, 2, -1, QStringLiteral("上午")}, QStringLiteral("带病历")));
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A1 WHERE DANJUHAO = 1001"));
    QCOMPARE(r.value("CAOZUOYUANSN").toInt(), 1);
    QVERIFY(r.value("CAOZUOSHIJIAN").toDateTime().isValid());
    QCOMPARE(r.value("SHOUFEIBIAOZHI").toBool(), true);
    QCOMPARE(r.value("SHOUFEIDANJUHAO").toInt(), -1);
    QCOMPARE(r.value("YUYUESHIJIAN").toDate(), m_today.addDays(2));
    QCOMPARE(r.value("YUYUEYISHENGSN").toInt(), -1);
    QCOMPARE(r.value("YUYUEKESHISN").toInt(), 1);
    QCOMPARE(r.value("YUYUEBEIZHU").toString(), QStringLiteral("带病历"));
    QCOMPARE(r.value("BINGRENSN").toInt(), 10001);
    QCOMPARE(r.value("DAYINCISHU").toInt(), 0);
    QVERIFY(r.value("ZUIHOUDAYINSHIJIAN").isNull());
    QCOMPARE(r.value("SHOUFEIXIANGMU_3MLSN").toInt(), 77);
    QCOMPARE(r.value("R_GUID").toString().size(), 36);
    QCOMPARE(r.value("JIUZHENYOUXIANJIBIE").toString(), QStringLiteral("A"));
    QCOMPARE(r.value("JIUZHENSHIJIANDUAN").toString(), QStringLiteral("上午"));
    QCOMPARE(r.value("JIUZHENSHUNXUHAO").toInt(), 1);
    QCOMPARE(r.value("YINGSHOUJINE").toDouble(), 12.5);
}

void TestGuaHao::queueNumbers_data()
{
    QTest::addColumn<Slips>("earlier");
    QTest::addColumn<Slip>("slip");
    QTest::addColumn<int>("expected");

    const Slip plain;
    auto with = [](Slip s, auto change) {
        change(s);
        return s;
    };
    const Slip withdrawn = with(plain, [](Slip& s) { s.state = QStringLiteral("withdrawn"); });
    const Slip taken = with(plain, [](Slip& s) { s.state = QStringLiteral("taken"); });
    const Slip morning = with(plain, [](Slip& s) { s.period = QStringLiteral("上午"); });
    const Slip afternoon = with(plain, [](Slip& s) { s.period = QStringLiteral("下午"); });
    const Slip priorityA = with(plain, [](Slip& s) { s.priority = QStringLiteral("A"); });
    const Slip tomorrow = with(plain, [](Slip& s) { s.dayOffset = 1; });
    const Slip department1 = with(plain, [](Slip& s) { s.department = 1; });
    const Slip department2 = with(plain, [](Slip& s) { s.department = 2; });
    const Slip doctor5 = with(plain, [](Slip& s) { s.doctor = 5; });
    const Slip doctor6 = with(plain, [](Slip& s) { s.doctor = 6; });

    QTest::newRow("first of its group") << Slips{} << plain << 1;
    QTest::newRow("second of its group") << Slips{plain} << plain << 2;
    QTest::newRow("after a withdrawn slip") << Slips{withdrawn} << plain << 2;
    QTest::newRow("after a taken slip") << Slips{taken} << plain << 2;
    QTest::newRow("afternoon follows morning") << Slips{morning} << afternoon << 2;
    QTest::newRow("another priority starts at 1") << Slips{priorityA, priorityA} << plain << 1;
    QTest::newRow("another day starts at 1") << Slips{tomorrow} << plain << 1;
    QTest::newRow("another department starts at 1") << Slips{department1} << department2 << 1;
    QTest::newRow("another doctor starts at 1") << Slips{doctor5} << doctor6 << 1;
    QTest::newRow("a doctor's third slip") << Slips{doctor5, doctor6, doctor5} << doctor5 << 3;
    QTest::newRow("none booked is a group of its own") << Slips{department1, plain, doctor5} << plain << 2;
}

void TestGuaHao::queueNumbers()
{
    QFETCH(Slips, earlier);
    QFETCH(Slip, slip);
    QFETCH(int, expected);

    int slipSN = 2000;
    for (const Slip& e : earlier) {
        QVERIFY(save(++slipSN, e));
        if (e.state == QLatin1String("withdrawn"))
            QVERIFY(dm()->TuiGuaHaoDan(slipSN, m_login, QStringLiteral("不来了")));
        else if (e.state == QLatin1String("taken"))
            QVERIFY(dm()->QueRenJieZhen(slipSN, m_login));
    }
    QVERIFY(save(2100, slip));
    QCOMPARE(value(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = 2100")).toInt(), expected);
}

void TestGuaHao::earlierDrawnSlipSavedLaterGetsTheNextNumber()
{
    // Two desks draw 3001 and 3002; the second desk saves first.
    QVERIFY(save(3002, Slip{}));
    QVERIFY(save(3001, Slip{}));
    QCOMPARE(value(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = 3002")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = 3001")).toInt(), 2);
}

void TestGuaHao::twoDesksAtOnceGetDifferentNumbers()
{
    // A second desk is in the middle of registering a slip of the same group
    // (its slip is numbered, not committed) when this desk saves: this desk
    // does not wait for it and does not repeat its number.
    const QString path = m_db->path();
    const QString day = m_today.toString(Qt::ISODate);
    QSemaphore ready;
    QSemaphore saveDone;
    QString deskError;
    std::thread desk2([&] {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("desk2"));
            d.setDatabaseName(path);
            d.setUserName(QStringLiteral("SYSDBA"));
            if (d.open() && d.transaction()) {
                QSqlQuery q(d);
                if (!q.exec(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN, "
                                           "YUYUEKESHISN, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO) "
                                           "VALUES (4001, '%1', -1, -1, 'B', '全天', -1)")
                                .arg(day))
                    || !q.exec(QStringLiteral("EXECUTE PROCEDURE PROC_GUAHAO_SHUNXUHAO('%1', -1, -1, 'B')").arg(day))
                    || !q.next())
                    deskError = q.lastError().text();
                const int number = q.value(0).toInt();
                q.clear();
                if (!q.exec(QStringLiteral("UPDATE G_GUAHAO_A1 SET JIUZHENSHUNXUHAO = %1 WHERE DANJUHAO = 4001")
                                .arg(number)))
                    deskError = q.lastError().text();
                q.clear();
            } else {
                deskError = d.lastError().text();
            }
            ready.release();
            // Held until this desk's save has returned (a save that waited
            // for it would have ended at its wait limit, failed, long before).
            saveDone.tryAcquire(1, 120000);
            if (!d.commit())
                deskError = d.lastError().text();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("desk2"));
    });

    ready.acquire();
    QElapsedTimer waited;
    waited.start();
    const bool saved = save(4002, Slip{});
    const qint64 ms = waited.elapsed();
    saveDone.release();
    desk2.join();
    QVERIFY2(deskError.isEmpty(), qPrintable(deskError));

    QVERIFY(saved);
    QCOMPARE(value(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = 4001")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = 4002")).toInt(), 2);
    // Saved while the other desk still held its slip: it never waited for it.
    QVERIFY2(ms < TFireBirdDataModule::DengDaiXianShiHaoMiao(), qPrintable(QString::number(ms)));
}

void TestGuaHao::slipWithoutADayIsRefused()
{
    TGuaHaoDanJiLu record;
    record.JIUZHENYOUXIANJIBIE = QStringLiteral("B");
    record.JIUZHENSHIJIANDUAN = QStringLiteral("全天");
    QVERIFY(!dm()->BaoCunGuaHaoDan(5001, m_login, record));
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A1"), 5001), 0);
}

void TestGuaHao::failedSaveLeavesNothing_data()
{
    QTest::addColumn<int>("slipSN");
    QTest::addColumn<QString>("note");
    QTest::newRow("slip number already used") << 6001 << QStringLiteral("第二次");
    QTest::newRow("note longer than its column") << 6002 << QString(21, QLatin1Char('x'));
}

void TestGuaHao::failedSaveLeavesNothing()
{
    QFETCH(int, slipSN);
    QFETCH(QString, note);
    QVERIFY(save(6001, Slip{}, QStringLiteral("第一次")));

    QVERIFY(!save(slipSN, Slip{}, note));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT YUYUEBEIZHU FROM G_GUAHAO_A1 WHERE DANJUHAO = 6001")).toString(),
             QStringLiteral("第一次"));
    // The group's numbering goes on as if the failed save had not happened.
    QVERIFY(save(6003, Slip{}));
    QCOMPARE(value(QStringLiteral("SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 WHERE DANJUHAO = 6003")).toInt(), 2);
}

void TestGuaHao::withdrawMovesTheSlip()
{
    QVERIFY(save(7001, Slip{}));
    TDengLuHuiHua desk;
    desk.USERSN = 9;
    QVERIFY(dm()->TuiGuaHaoDan(7001, desk, QStringLiteral("病人'改日再来")));

    QCOMPARE(count(QStringLiteral("G_GUAHAO_A1"), 7001), 0);
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A2 WHERE DANJUHAO = 7001"));
    QCOMPARE(r.value("SHIFOUTUIHAO").toBool(), true);
    QCOMPARE(r.value("TUIHAOZHESN").toInt(), 9);
    QVERIFY(r.value("TUIHAOSHIJIAN").toDateTime().isValid());
    QCOMPARE(r.value("TUIHAOBEIZHUXINXI").toString(), QStringLiteral("病人'改日再来"));
    QCOMPARE(r.value("JIEZHENKESHISN").toInt(), -1);
    QVERIFY(r.value("JIEZHENYISHENGSN").isNull());
    QVERIFY(r.value("JIEZHENSHIJIAN").isNull());
    QCOMPARE(r.value("JIUZHENSHUNXUHAO").toInt(), 1);

    QVERIFY(!dm()->TuiGuaHaoDan(7001, desk, QString()));
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A2"), 7001), 1);
}

void TestGuaHao::returnRestoresTheSlip()
{
    QVERIFY(save(8001, Slip{}));
    QVERIFY(save(8002, Slip{}));
    QVERIFY(dm()->GengXinGuaHaoDanDaYin(8002, m_login));
    const QSqlRecord before =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A1 WHERE DANJUHAO = 8002"));
    QVERIFY(dm()->TuiGuaHaoDan(8002, m_login, QStringLiteral("退号")));

    QVERIFY(dm()->HuiTuiJieZhen(8002));
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A2"), 8002), 0);
    const QSqlRecord after = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A1 WHERE DANJUHAO = 8002"));
    for (const char* column : {"CAOZUOSHIJIAN", "DAYINCISHU", "ZUIHOUDAYINSHIJIAN", "JIUZHENSHUNXUHAO", "R_GUID",
                               "YUYUEBEIZHU", "YINGSHOUJINE", "YUYUESHIJIAN"})
        QCOMPARE(after.value(column), before.value(column));
    QCOMPARE(after.value("JIUZHENSHUNXUHAO").toInt(), 2);

    QVERIFY(!dm()->HuiTuiJieZhen(8002));
    QVERIFY(!dm()->HuiTuiJieZhen(8999));
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A1"), 8002), 1);
}

void TestGuaHao::printIsCountedForOpenSlipsOnly()
{
    QVERIFY(save(9001, Slip{}));
    QVERIFY(dm()->GengXinGuaHaoDanDaYin(9001, m_login));
    QVERIFY(dm()->GengXinGuaHaoDanDaYin(9001, m_login));
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT DAYINCISHU, ZUIHOUDAYINSHIJIAN FROM G_GUAHAO_A1 WHERE DANJUHAO = 9001"));
    QCOMPARE(r.value(0).toInt(), 2);
    QVERIFY(r.value(1).toDateTime().isValid());

    QVERIFY(dm()->QueRenJieZhen(9001, m_login));
    QVERIFY(!dm()->GengXinGuaHaoDanDaYin(9001, m_login));
    QCOMPARE(value(QStringLiteral("SELECT DAYINCISHU FROM G_GUAHAO_A2 WHERE DANJUHAO = 9001")).toInt(), 2);
}

void TestGuaHao::feeIsTheItemsPriceAtTheSave()
{
    // The desk listed the fee at 12.50 when it opened; the price changed since.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 15.5 WHERE MLSN = 77")));
    QVERIFY(save(1001, Slip{}));
    QCOMPARE(value(QStringLiteral("SELECT YINGSHOUJINE FROM G_GUAHAO_A1 WHERE DANJUHAO = 1001")).toDouble(), 15.5);

    // An item taken off the shelf or gone since: no slip, and the reason.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 77")));
    QVERIFY(!save(1002, Slip{}));
    QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("已下架")),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX WHERE MLSN = 77")));
    QVERIFY(!save(1003, Slip{}));
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("已不存在")));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 1);
}

void TestGuaHao::takeIsAllowed_data()
{
    // The operator is doctor 1 of department 1.
    QTest::addColumn<int>("doctor");
    QTest::addColumn<int>("department");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("none booked (-1)") << -1 << -1 << true;
    QTest::newRow("none booked (0)") << 0 << 0 << true;
    QTest::newRow("another department, no doctor (-1)") << -1 << 2 << true;
    QTest::newRow("the operator in another department") << 1 << 2 << true;
    // Booked for another doctor: refused whatever the department, as the
    // queue panel refuses it.
    QTest::newRow("another doctor, no department (-1)") << 5 << -1 << false;
    QTest::newRow("another doctor of the own department") << 5 << 1 << false;
    QTest::newRow("another doctor of another department") << 5 << 2 << false;
}

void TestGuaHao::takeIsAllowed()
{
    QFETCH(int, doctor);
    QFETCH(int, department);
    QFETCH(bool, allowed);
    Slip slip;
    slip.doctor = doctor;
    slip.department = department;
    QVERIFY(save(10001, slip));

    QCOMPARE(dm()->QueRenJieZhen(10001, m_login), allowed);
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A1"), 10001), allowed ? 0 : 1);
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A2"), 10001), allowed ? 1 : 0);
    if (!allowed)
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T101_ZheGeGuaHaoDanYu);
}

void TestGuaHao::takeCopiesTheSlip()
{
    QVERIFY(save(11001, Slip{}));
    QVERIFY(save(11002, Slip{}));
    QVERIFY(dm()->GengXinGuaHaoDanDaYin(11002, m_login));
    const QSqlRecord before =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A1 WHERE DANJUHAO = 11002"));
    TDengLuHuiHua doctor;
    doctor.USERSN = 7;
    doctor.DEPTSN = 3;

    QVERIFY(dm()->QueRenJieZhen(11002, doctor));
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_GUAHAO_A2 WHERE DANJUHAO = 11002"));
    for (int i = 0; i < before.count(); ++i) {
        if (before.fieldName(i) != QLatin1String("R_LASTMODIFYTIME"))
            QCOMPARE(r.value(before.fieldName(i)), before.value(i));
    }
    QCOMPARE(r.value("JIEZHENYISHENGSN").toInt(), 7);
    QCOMPARE(r.value("JIEZHENKESHISN").toInt(), 3);
    QVERIFY(r.value("JIEZHENSHIJIAN").toDateTime().isValid());
    QCOMPARE(r.value("SHIFOUTUIHAO").toBool(), false);
    QCOMPARE(r.value("TUIHAOZHESN").toInt(), -1);
    QVERIFY(r.value("TUIHAOSHIJIAN").isNull());
    QVERIFY(r.value("TUIHAOBEIZHUXINXI").isNull());
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A1"), 11002), 0);

    // Taken twice: nothing left to move.
    QVERIFY(!dm()->QueRenJieZhen(11002, doctor));
    QCOMPARE(count(QStringLiteral("G_GUAHAO_A2"), 11002), 1);
}

QTEST_MAIN(TestGuaHao)
#include "tst_guahao.moc"
