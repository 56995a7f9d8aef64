#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

using namespace clinictest;

namespace {

thread_local bool naDeskB = false;

// Another workstation: a data module on its own connection and thread,
// running one operation.
class DeskB
{
public:
    DeskB(const QString& path, const std::function<void(TFireBirdDataModule*)>& work)
    {
        m_thread = std::thread([this, path, work] {
            naDeskB = true;
            {
                TFireBirdDataModule dm(QStringLiteral("desk-b"), nullptr);
                QString error;
                if (dm.LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                      TFireBirdDataModule::MoRenLianJieXuanXiang, &error))
                    work(&dm);
                else
                    m_error = error;
            }
        });
    }
    ~DeskB() { finish(); }
    QString finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_error;
    }

private:
    std::thread m_thread;
    QString m_error;
};

// Whether another attachment runs a statement containing `text` that waits.
bool dengDai(const QSqlDatabase& watch, const QString& text)
{
    QSqlQuery q(watch);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$ATTACHMENT_ID <> "
                             "CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING :T"));
    q.bindValue(QStringLiteral(":T"), text);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

} // namespace

// What the schema keeps unique and how long a text may be: two desks that
// take the same family code or member-type name at once (both past the
// module's own check) leave one winner and a clear reason for the other; a
// text longer than its column, or an empty patient name, is refused with a
// reason naming the field; conflicts in the grant loop keep their message.
class TestWeiYi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoDesksTakeOneKey_data();
    void twoDesksTakeOneKey();
    void textLongerThanItsColumnIsRefused_data();
    void textLongerThanItsColumnIsRefused();
    void emptyPatientNameIsRefused_data();
    void emptyPatientNameIsRefused();
    void columnLengthsFollowTheConnection();
    void heldGrantKeepsTheConflictMessage();

private:
    static int count(const QString& sql) { return rowsOf(sql).value(0).toInt(); }

    ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestWeiYi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
}

void TestWeiYi::init()
{
    m_db = new ModuleDatabase;
    QVERIFY(m_db->isConnected());
}

void TestWeiYi::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    delete m_db;
    m_db = nullptr;
}

void TestWeiYi::twoDesksTakeOneKey_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withKey");
    QTest::newRow("family code") << "family" << true;
    QTest::newRow("member-type name") << "member type" << true;
    // Without the unique key the module's check alone lets both through:
    // the interleaving below is the real race.
    QTest::newRow("family code, key dropped") << "family" << false;
    QTest::newRow("member-type name, key dropped") << "member type" << false;
}

void TestWeiYi::twoDesksTakeOneKey()
{
    QFETCH(QString, kind);
    QFETCH(bool, withKey);
    const bool family = kind == QLatin1String("family");
    const QString statement = family ? QStringLiteral("INSERT INTO G_JT_A1") : QStringLiteral("UPDATE G_JCXXB_A3C1");
    const QString taken = family ? QStringLiteral("这个家庭编号已被其他家庭使用,请换一个编号")
                                 : QStringLiteral("这个会员类型名称已被其他会员类型使用,请换一个名称");
    const QString rows = family ? QStringLiteral("SELECT COUNT(*) FROM G_JT_A1 WHERE JIATINGBIANHAO = 'JT-1'")
                                : QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGMINGCHENG = "
                                                 "'钻石会员'");
    if (!withKey)
        dm()->ZhiXingSQL(family ? QStringLiteral("DROP INDEX UQ_G_JT_A1_JIATINGBIANHAO")
                                : QStringLiteral("ALTER TABLE G_JCXXB_A3C1 DROP CONSTRAINT UQ_G_JCXXB_A3C1_MINGCHENG"));
    auto take = [&](TFireBirdDataModule* module, const QString& type) {
        return family ? module->ChuangJianJiaTingDangAn(QStringLiteral("JT-1")) > 0
                      : module->XiuGaiHuiYuanLeiXing(type, QVariant(), QStringLiteral("钻石会员"), QVariant());
    };

    // Desk B has written and holds its commit until desk A's statement waits
    // for it (or desk A is done).
    QSemaphore written;
    std::atomic<bool> aDone{false};
    std::atomic<bool> sawWaiting{false};
    const QString path = m_db->path();
    TFireBirdDataModule::SheZhiCeShiGouZi([&](TFireBirdDataModule::CeShiDian point) {
        if (!naDeskB || point != TFireBirdDataModule::CeShiDian::TiJiaoQian)
            return;
        {
            QSqlDatabase watch = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, QStringLiteral("watch"));
            watch.setDatabaseName(path);
            watch.setUserName(QStringLiteral("sysdba"));
            watch.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
            watch.open();
            written.release();
            QElapsedTimer waited;
            waited.start();
            while (!aDone && waited.elapsed() < 15000) {
                if (dengDai(watch, statement)) {
                    sawWaiting = true;
                    break;
                }
                QThread::msleep(10);
            }
            watch.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("watch"));
    });
    bool bTook = false;
    DeskB deskB(path, [&](TFireBirdDataModule* module) { bTook = take(module, QStringLiteral("1")); });
    QVERIFY(written.tryAcquire(1, 15000));
    const bool aTook = take(dm(), QStringLiteral("2"));
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    aDone = true;
    QCOMPARE(deskB.finish(), QString());
    QVERIFY(bTook);
    if (!withKey) {
        QVERIFY(aTook);
        QCOMPARE(count(rows), 2);
        return;
    }
    QVERIFY(sawWaiting);
    QVERIFY(!aTook);
    QCOMPARE(reason, taken);
    QCOMPARE(count(rows), 1);
}

void TestWeiYi::textLongerThanItsColumnIsRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");
    const QString limit = QStringLiteral("「%1」最多只能填写%2个字,请缩短后再保存");
    QTest::newRow("patient name") << "new patient name" << 51 << limit.arg(QStringLiteral("姓名")).arg(50);
    QTest::newRow("patient address") << "new patient address" << 51 << limit.arg(QStringLiteral("通讯地址")).arg(50);
    QTest::newRow("changed patient phone") << "changed patient phone" << 51
                                           << limit.arg(QStringLiteral("联系电话")).arg(50);
    QTest::newRow("family code") << "family code" << 51 << limit.arg(QStringLiteral("家庭编号")).arg(50);
    QTest::newRow("member-type name") << "member-type name" << 51 << limit.arg(QStringLiteral("会员类型名称")).arg(50);
    QTest::newRow("department name") << "department name" << 21 << limit.arg(QStringLiteral("科室名称")).arg(20);
    // Characters, not UTF-16 units: 𠀀 is one character.
    QTest::newRow("patient name at the limit") << "new patient name" << 50 << QString();
    QTest::newRow("department name at the limit") << "department name" << 20 << QString();
}

void TestWeiYi::textLongerThanItsColumnIsRefused()
{
    QFETCH(QString, operation);
    QFETCH(int, length);
    QFETCH(QString, reason);
    QString text;
    for (int i = 0; i < length; ++i)
        text += i % 2 ? QStringLiteral("张") : QString::fromUcs4(U"\U00020000", 1);
    const QStringList tables{QStringLiteral("G_JCXXB"), QStringLiteral("G_JT_A1"), QStringLiteral("G_JCXXB_A3C1"),
                             QStringLiteral("G_AE02_A1")};
    TBingRenDangAn patient;
    patient.AAC003 = QStringLiteral("张三");
    patient.XB = RivaZedIre::XingBie_Nan;
    const int existing = dm()->ZengJiaBingRen(patient, m_login);
    QVERIFY(existing > 0);
    const QStringList before = tablesOf(tables);

    bool ok = false;
    if (operation == QLatin1String("new patient name")) {
        patient.AAC003 = text;
        ok = dm()->ZengJiaBingRen(patient, m_login) > 0;
    } else if (operation == QLatin1String("new patient address")) {
        patient.LXDZ_TXDZ = text;
        ok = dm()->ZengJiaBingRen(patient, m_login) > 0;
    } else if (operation == QLatin1String("changed patient phone")) {
        TBingRenDangAn change;
        change.AAC001 = existing;
        change.LXDH = text;
        ok = dm()->XiuGaiBingRenJiChuXinXi(change, m_login);
    } else if (operation == QLatin1String("family code")) {
        ok = dm()->ChuangJianJiaTingDangAn(text) > 0;
    } else if (operation == QLatin1String("member-type name")) {
        ok = dm()->XiuGaiHuiYuanLeiXing(QStringLiteral("2"), QVariant(), text, QVariant());
    } else {
        ok = dm()->ZengJiaKeShi(text, QStringLiteral("临床"), false, QString()) > 0;
    }
    if (reason.isEmpty()) {
        QVERIFY2(ok, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        return;
    }
    QVERIFY(!ok);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), reason);
    QCOMPARE(tablesOf(tables), before);
}

void TestWeiYi::emptyPatientNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  \t ");
}

void TestWeiYi::emptyPatientNameIsRefused()
{
    QFETCH(QString, name);
    const QString reason = QStringLiteral("病人姓名不能为空");
    TBingRenDangAn patient;
    patient.AAC003 = name;
    patient.XB = RivaZedIre::XingBie_Nan;
    QCOMPARE(dm()->ZengJiaBingRen(patient, m_login), -1);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), reason);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")), 0);

    patient.AAC003 = QStringLiteral("张三");
    const int patientSN = dm()->ZengJiaBingRen(patient, m_login);
    QVERIFY(patientSN > 0);
    TBingRenDangAn change;
    change.AAC001 = patientSN;
    change.AAC003 = name;
    change.LXDH = QStringLiteral("123");
    QVERIFY(!dm()->XiuGaiBingRenJiChuXinXi(change, m_login));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), reason);
    QCOMPARE(rowsOf(QStringLiteral("SELECT AAC003, LXDH FROM G_JCXXB")), QStringList{QStringLiteral("张三|NULL")});
}

void TestWeiYi::columnLengthsFollowTheConnection()
{
    QCOMPARE(dm()->LieChangDu(QStringLiteral("G_JCXXB"), QStringLiteral("AAC003")), 50);
    QCOMPARE(dm()->LieChangDu(QStringLiteral("g_ae02_a1"), QStringLiteral("deptname")), 20);
    // Not text, or not there.
    QCOMPARE(dm()->LieChangDu(QStringLiteral("G_JCXXB"), QStringLiteral("AAC001")), 0);
    QCOMPARE(dm()->LieChangDu(QStringLiteral("G_JCXXB"), QStringLiteral("NO_SUCH")), 0);
    // Read again for the next database: here one whose column is wider.
    dm()->ZhiXingSQL(QStringLiteral("ALTER TABLE G_AE02_A1 ALTER COLUMN DEPTNAME TYPE VARCHAR(40)"));
    QCOMPARE(dm()->LieChangDu(QStringLiteral("G_AE02_A1"), QStringLiteral("DEPTNAME")), 20);
    const QString path = m_db->path();
    dm()->GuanBiShuJuKu();
    QCOMPARE(dm()->LieChangDu(QStringLiteral("G_AE02_A1"), QStringLiteral("DEPTNAME")), 0);
    QVERIFY(dm()->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                 TFireBirdDataModule::MoRenLianJieXuanXiang));
    QCOMPARE(dm()->LieChangDu(QStringLiteral("G_AE02_A1"), QStringLiteral("DEPTNAME")), 40);
}

void TestWeiYi::heldGrantKeepsTheConflictMessage()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    std::atomic<bool> release{false};
    QSemaphore holding;
    QString error;
    const QString path = m_db->path();
    std::thread other([&] {
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, QStringLiteral("holder"));
            c.setDatabaseName(path);
            c.setUserName(QStringLiteral("sysdba"));
            c.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
            if (!c.open() || !c.transaction())
                error = c.lastError().text();
            QSqlQuery q(c);
            if (error.isEmpty()
                && !q.exec(QStringLiteral("UPDATE G_AC03_A2 SET R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE USERSN = 1 "
                                          "AND QUANXIANSN = 10030")))
                error = q.lastError().text();
            q.clear();
            holding.release();
            while (!release)
                QThread::msleep(10);
            c.rollback();
            c.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    });
    holding.acquire();
    const bool granted = dm()->ShouQuan(1, {10010, 10030}, {true, false});
    release = true;
    other.join();
    QCOMPARE(error, QString());
    QVERIFY(!granted);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND NOT SHIFOUSHOUQUAN")), 0);
}

QTEST_MAIN(TestWeiYi)
#include "tst_weiyi.moc"
