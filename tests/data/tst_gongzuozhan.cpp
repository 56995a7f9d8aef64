#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/ServerModuleDatabase.h"

#include "RivaZedIre.h"
#include "TChuKuMingXi.h"
#include "DengDaiQiXian.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace clinictest;

namespace {

using Dian = TFireBirdDataModule::CeShiDian;

// The last step of a stock-out of a slip: the slip marked as issued.
const QString slipMark = QStringLiteral("G_AE23_A1 SET YAOPINCAILIAOCHUKU");

// Runs `act` once, on this thread, when a write of this thread reaches the
// point: another workstation acts exactly there.
class AtPoint
{
public:
    AtPoint(Dian point, std::function<void()> act)
    {
        const std::thread::id self = std::this_thread::get_id();
        auto done = std::make_shared<bool>(false);
        TFireBirdDataModule::SheZhiCeShiGouZi([=](Dian reached) {
            if (reached == point && std::this_thread::get_id() == self && !*done) {
                *done = true;
                act();
            }
        });
    }
    ~AtPoint() { TFireBirdDataModule::SheZhiCeShiGouZi({}); }
};

qint64 elapsed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.elapsed();
}

// A write of another workstation stopped before its commit: started on the
// desk, it holds what it wrote until release().
class HeldBeforeCommit
{
public:
    HeldBeforeCommit(Desk& desk, const std::function<bool(TFireBirdDataModule*)>& write) : m_desk(desk)
    {
        const std::shared_ptr<Zhuang> z = m_z;
        TFireBirdDataModule::SheZhiCeShiGouZi([z](Dian reached) {
            std::unique_lock<std::mutex> lock(z->m);
            if (reached != Dian::TiJiaoQian || std::this_thread::get_id() != z->thread)
                return;
            z->holding = true;
            z->cv.notify_all();
            z->cv.wait(lock, [&] { return z->released; });
        });
        desk.start([z, write](TFireBirdDataModule* m) {
            {
                const std::lock_guard<std::mutex> lock(z->m);
                z->thread = std::this_thread::get_id();
            }
            const bool ok = write(m);
            const std::lock_guard<std::mutex> lock(z->m);
            z->ok = ok;
            z->done = true;
            z->cv.notify_all();
        });
    }
    ~HeldBeforeCommit() { release(); }

    // True once the write holds its rows (false: it failed before).
    bool holding()
    {
        std::unique_lock<std::mutex> lock(m_z->m);
        m_z->cv.wait_for(lock, std::chrono::seconds(60), [&] { return m_z->holding || m_z->done; });
        return m_z->holding;
    }
    // Lets it commit; whether it went through.
    bool release()
    {
        {
            const std::lock_guard<std::mutex> lock(m_z->m);
            m_z->released = true;
            m_z->cv.notify_all();
        }
        m_desk.finish();
        TFireBirdDataModule::SheZhiCeShiGouZi({});
        return m_z->ok;
    }

private:
    struct Zhuang {
        std::mutex m;
        std::condition_variable cv;
        std::thread::id thread;
        bool holding = false;
        bool released = false;
        bool done = false;
        bool ok = false;
    };
    Desk& m_desk;
    std::shared_ptr<Zhuang> m_z = std::make_shared<Zhuang>();
};

} // namespace

// Workstations racing through the data module's own operations, each on its
// own connection: the guards of the operations decide, not hand-written SQL.
// Where the other workstation must act between two steps of an operation, it
// runs at the operation's test point; where a test says a workstation waited,
// it was seen waiting. The invariants are checked after every case.
class TestGongZuoZhan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deductionInTheWindowBeforeTheTransaction();
    void batchChangedAfterItWasRead_data();
    void batchChangedAfterItWasRead();
    void automaticIssueWaitsForAnotherDesksIssue();
    void supplementaryStockOutDoneMeanwhile();
    void goodsOutOfALiveSlipGoesOnlyWithTheSlip();
    void chargeAndRevocationNeverWaitInACircle();
    void itemsAreLockedInOneOrder();
    void waitLimitEndsOnlyWaitingForRows();
    void waitsOfOneWriteAddUpToTheLimit();
    void depositBehindAChargeWaitingAtItemsGoesThrough();
    void stockOutOfASlipAnotherDeskHolds_data();
    void stockOutOfASlipAnotherDeskHolds();
    void threeDesksOnOneHeldSlip();
    void cancelGivenBetweenTwoCallsStillEndsTheWait();
    void cancelTheServerFindsIdleIsGivenAgain();
    void grantsRefreshWaitsNoLongerThanTheLimit();
    void searchCodesSkipARowHeldPastTheLimit();
    void stoppedIssueReturnsEveryLine();
    void eightDesks();

private:
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static TChuKuMingXi line(int mlsn, int quantity)
    {
        TChuKuMingXi m;
        m.MLSN = mlsn;
        m.MC = QStringLiteral("品%1").arg(mlsn);
        m.DW = QStringLiteral("盒");
        m.SL = quantity;
        m.SJ = 12.5;
        m.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
        return m;
    }
    static bool issueNamed(TFireBirdDataModule* module, const TDengLuHuiHua& login, TChuKuMingXiBiao& lines,
                           bool own = true)
    {
        return module->ZhiDingPiCiChuKu(own, login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(),
                                        QStringLiteral("城东药房"), QVariant(), login.USERSN, QDateTime(), true);
    }
    static bool issueAuto(TFireBirdDataModule* module, const TDengLuHuiHua& login, TChuKuMingXiBiao& lines)
    {
        return module->ZiDongPiCiChuKu(true, login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, false, true,
                                       QVariant(), QVariant(), QVariant(), login.USERSN, QDateTime(), true);
    }
    static Charge stockCharge(int patient, const QList<int>& items)
    {
        Charge c;
        c.patient = patient;
        c.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
        for (const int item : items)
            c.lines.append({item, RivaZedIre::KuCunLeiBie_XiYao, 1, 12.5, 12.5});
        return c;
    }

    // A slip of item 20001 charged without stock-out, 7.50 of it owed.
    int owedSlip()
    {
        Charge c = stockCharge(501, {20001});
        c.method = QStringLiteral("现金");
        c.paid = 5.0;
        c.issue = false;
        QString error;
        const int slip = charge(m_login, c, &error);
        if (slip <= 0)
            qWarning("charge failed: %s", qPrintable(error));
        return slip;
    }
    // The slip's stock issued by a dispense (no codes scanned) or by the
    // later stock-out of the slip; the reason of a refusal in `reason`.
    bool issueSlip(TFireBirdDataModule* m, bool dispense, int slip, QString& reason)
    {
        if (dispense) {
            QList<TFireBirdDataModule::TFaYaoHang> none;
            return m->ShouFeiDanSaoMaFaYao(m_other, slip, none, reason);
        }
        return m->ShouFeiDanBuChongChuKu(m_other, slip, reason);
    }

    // Runs `job` at a desk of its own while `holder` holds a row it needs;
    // then the holder lets go. Whether the job ended within five times the
    // limit (well past it and its grace: a wait without a bound lasts until
    // the holder lets go, only after this), and how long it took.
    struct HeldRun {
        bool ended = false;
        qint64 ms = -1;
    };
    HeldRun pastAHeldRow(Desk& holder, int limitMs, const std::function<void(TFireBirdDataModule*)>& job)
    {
        Desk desk(m_db->path());
        HeldRun run;
        if (!desk.isConnected())
            return run;
        desk.start([&run, &job](TFireBirdDataModule* m) { run.ms = elapsed([&] { job(m); }); });
        run.ended = QTest::qWaitFor([&desk] { return !desk.busy(); }, limitMs * 5);
        holder.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
        desk.finish();
        return run;
    }

    std::unique_ptr<ModuleDatabase> m_db;
    // A case over the network: the module on a server of the test's own.
    std::unique_ptr<ServerModuleDatabase> m_server;
    TDengLuHuiHua m_login;
    TDengLuHuiHua m_other;
};

void TestGongZuoZhan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    m_other.USERSN = 8;
    // Slips are revoked on the day they were charged.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    m_other.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
}

void TestGongZuoZhan::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addPatient(501) && openAccount(501, QStringLiteral("100.00")));
    QVERIFY(addItem(20001, RivaZedIre::KuCunLeiBie_XiYao) && addItem(20002, RivaZedIre::KuCunLeiBie_XiYao)
            && addItem(20003, RivaZedIre::KuCunLeiBie_XiYao));
    QVERIFY(addBatch(9001, 9101, 20001, 5, QDate(2090, 1, 1)) && addBatch(9001, 9102, 20001, 10, QDate(2091, 1, 1))
            && addBatch(9001, 9201, 20002, 10) && addBatch(9001, 9301, 20003, 10));
}

void TestGongZuoZhan::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    const QStringList broken = afterCase();
    m_server.reset();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestGongZuoZhan::deductionInTheWindowBeforeTheTransaction()
{
    // This desk read a balance of 100.00; before its transaction begins the
    // other desk deducts 70.00. The 50.00 must not go through on the old read.
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    int otherSN = -1;
    int sn = -1;
    {
        const AtPoint window(Dian::ShiWuKaiShiQian, [&] {
            other.run([&](TFireBirdDataModule* m) {
                otherSN = m->YuFuFeiKouKuan(true, 501, 8, 70.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(),
                                            false);
            });
        });
        sn = dm()->YuFuFeiKouKuan(true, 501, 7, 50.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    }
    QVERIFY(otherSN > 0);
    QCOMPARE(sn, 0);
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), RivaZedIre::T359_NiXuanZeBingRenYu);
    QCOMPARE(balanceCents(501), 3000);
}

void TestGongZuoZhan::batchChangedAfterItWasRead_data()
{
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("stored"); // the failure kept for the window
    // Still enough for this desk's 3: a concurrent change, not a shortage.
    QTest::newRow("still covers") << 2 << TFireBirdDataModule::BingFaChongTuWenBen() << "9101|3"
                                  << TFireBirdDataModule::BingFaChongTuWenBen();
    // Short by what the batch lacks now, never a negative figure.
    QTest::newRow("short now") << 4 << RivaZedIre::T331_KuCunShao.arg(2).arg(QStringLiteral("盒")) << "9101|1"
                               << RivaZedIre::T332_ChuKuCunPanShiBai;
}

void TestGongZuoZhan::batchChangedAfterItWasRead()
{
    // This desk reads batch 9101 holding 5 and wants 3; the other desk takes
    // some before this one writes. The batch no longer holds what was read:
    // the line fails with the reason as it stands now, the other desk's
    // issue stands alone.
    QFETCH(int, taken);
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    bool otherIssued = false;
    TChuKuMingXiBiao lines{{9101, line(20001, 3)}};
    bool issued = true;
    {
        const AtPoint read(Dian::PiCiYiDu, [&] {
            other.run([&](TFireBirdDataModule* m) {
                TChuKuMingXiBiao theirs{{9101, line(20001, taken)}};
                otherIssued = issueNamed(m, m_other, theirs);
            });
        });
        issued = issueNamed(dm(), m_login, lines);
    }
    QVERIFY(otherIssued);
    QVERIFY(!issued);
    QTEST(lines.value(9101).RE_CHUKUSHIBAIYUANYIN, "reason");
    QTEST(TFireBirdDataModule::ShangCiShiBaiYuanYin(), "stored");
    QTEST(stockRows().first(), "left");
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15 - taken);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 1);
}

void TestGongZuoZhan::automaticIssueWaitsForAnotherDesksIssue()
{
    // Batches of 20001 hold 5 and 10 (expiring in that order). This desk
    // issues 1 from the first and holds the item when the other desk asks for
    // 8 of the item: that one waits at the item, then takes what the first
    // batch has left and the rest from the next.
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    TChuKuMingXiBiao mine{{9101, line(20001, 1)}};
    TChuKuMingXiBiao theirs{{1, line(20001, 8)}};
    bool issued = false;
    bool theirsIssued = false;
    const RaceTimes t = race(
        other, Dian::PinMuYiSuoDing, QStringLiteral("G_3MMX"), [&] { issued = issueNamed(dm(), m_login, mine); },
        [&](TFireBirdDataModule* m) { theirsIssued = issueAuto(m, m_other, theirs); });
    QVERIFY(issued);
    QVERIFY(theirsIssued);
    QVERIFY2(t.otherDone - t.resumed < 1000, qPrintable(QString::number(t.otherDone - t.resumed)));
    QStringList taken;
    for (const TChuKuMingXi& l : std::as_const(theirs))
        taken << QStringLiteral("%1|%2").arg(l.RUKU_MINGXIJILUSN).arg(l.SL);
    taken.sort();
    QCOMPARE(taken, (QStringList{QStringLiteral("9101|4"), QStringLiteral("9102|4")}));
    QCOMPARE(stockRows().mid(0, 2), (QStringList{QStringLiteral("9101|0"), QStringLiteral("9102|6")}));
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 6);
}

void TestGongZuoZhan::supplementaryStockOutDoneMeanwhile()
{
    Charge c = stockCharge(501, {20001});
    c.method = QStringLiteral("现金");
    c.lines[0].quantity = 6;
    c.issue = false;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // This desk read the slip as charged without stock-out; before its
    // transaction begins the other desk issues the slip's stock. It must not
    // be issued a second time.
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    bool otherIssued = false;
    bool issued = true;
    QString shortage;
    {
        const AtPoint window(Dian::ShiWuKaiShiQian, [&] {
            other.run([&](TFireBirdDataModule* m) {
                QString text;
                otherIssued = m->ShouFeiDanBuChongChuKu(m_other, slip, text);
            });
        });
        issued = dm()->ShouFeiDanBuChongChuKu(m_login, slip, shortage);
    }
    QVERIFY(otherIssued);
    QVERIFY(!issued);
    QCOMPARE(shortage, QStringLiteral("收费单 %1 的药材已经出库,不能再次出库").arg(slip));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 1);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 9);
}

void TestGongZuoZhan::goodsOutOfALiveSlipGoesOnlyWithTheSlip()
{
    QString error;
    const int slip = charge(m_login, stockCharge(501, {20001, 20002}), &error);
    QVERIFY2(slip > 0, qPrintable(error));
    const int document = scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(slip))
                             .toInt();
    const QStringList charged = stockRows();
    // Alone it is refused, on either desk, and says why.
    QVERIFY(!dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(),
             QStringLiteral("这张出库单属于收费单 %1,只能随该收费单一起撤销").arg(slip));
    Desk other(m_db->path());
    bool otherRevoked = true;
    other.run([&](TFireBirdDataModule* m) { otherRevoked = m->CheXiaoChuKuDan(true, m_other, document, QString()); });
    QVERIFY(!otherRevoked);
    QCOMPARE(stockRows(), charged);
    // With the slip it goes.
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1T2 WHERE CHUKUDANJUHAO = %1").arg(document)), 1);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
}

void TestGongZuoZhan::chargeAndRevocationNeverWaitInACircle()
{
    // The revocation waits while the steps below run, however loaded the
    // machine; a circle would still hold the charge far beyond its 5 s, until
    // Firebird's deadlock scan (10 s) broke it.
    TFireBirdDataModule::SheZhiDengDaiXianShi(30000);
    QString error;
    const int slip = charge(m_login, stockCharge(501, {20001}), &error);
    QVERIFY2(slip > 0, qPrintable(error));
    Desk charging(m_db->path());
    Desk revoking(m_db->path());
    QVERIFY(charging.isConnected() && revoking.isConnected());
    // The charging desk has taken the patient's prepaid money and goes on to
    // the stock; meanwhile the other desk revokes the patient's earlier slip,
    // which gives back money and stock. Both lock the account before the
    // stock, so the revocation waits for the charge, never the other way round.
    int deduction = -1;
    charging.run([&](TFireBirdDataModule* m) {
        if (m->KaiShiShiWu())
            deduction = m->YuFuFeiKouKuan(false, 501, 8, 12.5, RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou, QString(),
                                          false);
    });
    QVERIFY(deduction > 0);
    bool revoked = true;
    revoking.start([&](TFireBirdDataModule* m) { revoked = m->CheXiaoShouFeiDan(true, m_other, slip, QString(), true); });
    QVERIFY(revoking.seenWaiting());
    bool charged = false;
    const qint64 ms = elapsed([&] {
        charging.run([&](TFireBirdDataModule* m) {
            TChuKuMingXiBiao issue{{1, line(20001, 1)}};
            charged = m->ZiDongPiCiChuKu(false, m_other, issue, RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou, false,
                                         true, 501, QVariant(), QVariant(), 8, QDateTime(), true)
                      && m->LianJie().rollback();
        });
    });
    revoking.finish();
    QVERIFY(charged);
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    // The charge was given up: the revocation went on and gave everything back.
    QVERIFY(revoked);
    QCOMPARE(balanceCents(501), 10000);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
}

void TestGongZuoZhan::itemsAreLockedInOneOrder()
{
    // The first desk waits while the steps below run, however loaded the
    // machine; a circle would still hold it far beyond its 5 s, until
    // Firebird's deadlock scan (10 s) broke it.
    TFireBirdDataModule::SheZhiDengDaiXianShi(30000);
    Desk holding(m_db->path());
    Desk first(m_db->path());
    Desk second(m_db->path());
    QVERIFY(holding.isConnected() && first.isConnected() && second.isConnected());
    // Another desk holds batch 9101 of item 20001 (the row alone, not the item).
    holding.run([&](TFireBirdDataModule* m) {
        if (m->KaiShiShiWu())
            m->ZhiXingSQL(QStringLiteral("UPDATE G_KC_R2 SET YOUXIAORIQI = '2095-01-01' WHERE MINGXIJILUSN = 9101"));
    });
    // The first desk takes items 20001 and 20002 and waits for the batch;
    // the second asks for the same two items the other way round. Both take
    // 20001 before 20002, so the second waits for the first and never holds
    // 20002 while the first needs it.
    TChuKuMingXiBiao a{{1, line(20001, 1)}, {2, line(20002, 1)}};
    TChuKuMingXiBiao b{{1, line(20002, 1)}, {2, line(20001, 1)}};
    bool firstIssued = false, secondIssued = true;
    first.start([&](TFireBirdDataModule* m) { firstIssued = issueAuto(m, m_login, a); });
    QVERIFY(first.seenWaiting());
    second.start([&](TFireBirdDataModule* m) { secondIssued = issueAuto(m, m_other, b); });
    QVERIFY(second.seenWaiting());
    const qint64 ms = elapsed([&] {
        holding.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
        first.finish();
    });
    second.finish();
    QVERIFY(firstIssued);
    QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    // The second issued from what the first left.
    QVERIFY(secondIssued);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 13);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20002")), 8);
}

void TestGongZuoZhan::waitLimitEndsOnlyWaitingForRows()
{
    // The watch ends the wait at the limit (and the tenth of a second a row
    // is given), not Firebird's clock of whole seconds.
    TFireBirdDataModule::SheZhiDengDaiXianShi(2000);
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    // The other desk holds the account in an open transaction.
    other.run([&](TFireBirdDataModule* m) {
        if (m->KaiShiShiWu())
            m->YuFuFeiKouKuan(false, 501, 8, 5.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    });
    int sn = 0;
    const qint64 waited = elapsed([&] {
        sn = dm()->YuFuFeiKouKuan(true, 501, 7, 10.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    });
    QCOMPARE(sn, -1);
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QVERIFY2(waited >= 2000 && waited < 5000, qPrintable(QString::number(waited)));
    other.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });

    // A write that takes longer than the limit but waits for nobody ends.
    TChuKuMingXiBiao lines{{9101, line(20001, 2)}};
    bool issued = false;
    const qint64 slow = elapsed([&] {
        const AtPoint busy(Dian::PiCiYiDu, [] { QThread::msleep(3500); });
        issued = issueNamed(dm(), m_login, lines);
    });
    QVERIFY(issued);
    QVERIFY(slow >= 3500);
    QCOMPARE(balanceCents(501), 10000);
}

void TestGongZuoZhan::waitsOfOneWriteAddUpToTheLimit()
{
    // Long enough that Firebird's own clock (whole seconds) never ends the
    // first wait early.
    const int limitMs = 4000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    Desk first(m_db->path()), second(m_db->path()), issuing(m_db->path());
    QVERIFY(first.isConnected() && second.isConnected() && issuing.isConnected());
    // One desk holds item 20001, another 20002; the third issues both by
    // item and waits at 20001 until its holder is done, half the limit
    // later, then at 20002.
    QVERIFY(issueHeld(first, 9101, 20001, RivaZedIre::KuCunLeiBie_XiYao));
    QVERIFY(issueHeld(second, 9201, 20002, RivaZedIre::KuCunLeiBie_XiYao));
    const QStringList before = stockRows();
    bool issued = true;
    qint64 ms = -1;
    issuing.start([&](TFireBirdDataModule* m) {
        TChuKuMingXiBiao lines{{1, line(20001, 1)}, {2, line(20002, 1)}};
        ms = elapsed([&] { issued = issueAuto(m, m_other, lines); });
    });
    QVERIFY(issuing.seenWaiting(10000, QStringLiteral("G_3MMX")));
    QThread::msleep(limitMs / 2);
    first.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
    issuing.finish();
    second.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
    // Refused as another desk's change once it had waited the limit in all
    // (a tenth of a second more per row it waited at, and the rollback).
    QVERIFY(!issued);
    QVERIFY2(ms < limitMs + 800, qPrintable(QString::number(ms)));
    QCOMPARE(stockRows(), before);
}

void TestGongZuoZhan::depositBehindAChargeWaitingAtItemsGoesThrough()
{
    const int limitMs = 3000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    Desk first(m_db->path()), second(m_db->path()), charging(m_db->path()), depositing(m_db->path());
    QVERIFY(first.isConnected() && second.isConnected() && charging.isConnected() && depositing.isConnected());
    QVERIFY(issueHeld(first, 9101, 20001, RivaZedIre::KuCunLeiBie_XiYao));
    QVERIFY(issueHeld(second, 9201, 20002, RivaZedIre::KuCunLeiBie_XiYao));
    // The charge takes patient 501's account and waits at 20001; a deposit
    // for the same patient waits behind it at the account. 20001 comes free
    // half the limit later; the charge then waits at 20002.
    QString chargeError;
    int slip = 0;
    charging.start([&](TFireBirdDataModule* m) { slip = charge(m_other, stockCharge(501, {20001, 20002}), &chargeError, m); });
    QVERIFY(charging.seenWaiting(10000, QStringLiteral("G_3MMX")));
    bool deposited = false;
    QString depositError;
    depositing.start([&](TFireBirdDataModule* m) {
        deposited = m->YuFuFeiJiaoNa(501, 8, 50.0, QStringLiteral("现金"), QString());
        depositError = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    });
    QVERIFY(depositing.seenWaiting(10000, QStringLiteral("G_AE22_A1")));
    QThread::msleep(limitMs / 2);
    first.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
    charging.finish();
    depositing.finish();
    second.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
    // The charge gave up in time for the deposit queued behind it, which
    // went through within its own limit.
    QCOMPARE(slip, -1);
    QVERIFY2(chargeError.contains(TFireBirdDataModule::BingFaChongTuWenBen()), qPrintable(chargeError));
    QVERIFY2(deposited, qPrintable(depositError));
    QCOMPARE(balanceCents(501), 15000);
}

void TestGongZuoZhan::stockOutOfASlipAnotherDeskHolds_data()
{
    QTest::addColumn<bool>("dispense");
    QTest::newRow("dispense") << true;
    QTest::newRow("later stock-out") << false;
}

void TestGongZuoZhan::stockOutOfASlipAnotherDeskHolds()
{
    // A write-off of the slip's arrears holds the slip at one desk while the
    // other issues the slip's stock, whose last step marks the slip: that
    // wait ends at the limit like any other, and the issue is refused.
    QFETCH(bool, dispense);
    const int limitMs = 3000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    const int slip = owedSlip();
    QVERIFY(slip > 0);
    Desk holding(m_db->path()), issuing(m_db->path());
    QVERIFY(holding.isConnected() && issuing.isConnected());
    HeldBeforeCommit writeOff(holding, [&](TFireBirdDataModule* m) { return m->HeXiaoQianFei(m_login, slip, 7.5); });
    QVERIFY(writeOff.holding());
    bool issued = true;
    QString reason;
    qint64 ms = -1;
    issuing.start([&](TFireBirdDataModule* m) { ms = elapsed([&] { issued = issueSlip(m, dispense, slip, reason); }); });
    QVERIFY(issuing.seenWaiting(10000, slipMark));
    issuing.finish();
    QVERIFY(writeOff.release());
    QVERIFY(!issued);
    QVERIFY2(reason.contains(TFireBirdDataModule::BingFaChongTuWenBen()), qPrintable(reason));
    QVERIFY2(ms < limitMs + 800, qPrintable(QString::number(ms)));
    // The write-off stands, no stock left for the slip; issued again, it goes.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HX WHERE SHOUFEIDANJUHAO = %1").arg(slip)), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
    QVERIFY2(issueSlip(dm(), dispense, slip, reason), qPrintable(reason));
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 14);
}

void TestGongZuoZhan::threeDesksOnOneHeldSlip()
{
    // The write-off holds the slip; a dispense of it holds the item and waits
    // at the slip; the later stock-out of the slip waits at the item behind
    // it, then at the slip. Each wait is spent from its write's one limit.
    const int limitMs = 3000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    const int slip = owedSlip();
    QVERIFY(slip > 0);
    Desk holding(m_db->path()), dispensing(m_db->path()), issuing(m_db->path());
    QVERIFY(holding.isConnected() && dispensing.isConnected() && issuing.isConnected());
    HeldBeforeCommit writeOff(holding, [&](TFireBirdDataModule* m) { return m->HeXiaoQianFei(m_login, slip, 7.5); });
    QVERIFY(writeOff.holding());
    bool dispensed = true, issued = true;
    QString dispenseReason, issueReason;
    qint64 dispenseMs = -1, issueMs = -1;
    dispensing.start([&](TFireBirdDataModule* m) {
        dispenseMs = elapsed([&] { dispensed = issueSlip(m, true, slip, dispenseReason); });
    });
    QVERIFY(dispensing.seenWaiting(10000, slipMark));
    issuing.start([&](TFireBirdDataModule* m) {
        issueMs = elapsed([&] { issued = issueSlip(m, false, slip, issueReason); });
    });
    QVERIFY(issuing.seenWaiting(10000, QStringLiteral("G_3MMX WHERE MLSN = ? WITH LOCK")));
    dispensing.finish();
    issuing.finish();
    QVERIFY(writeOff.release());
    QVERIFY(!dispensed);
    QVERIFY(!issued);
    QVERIFY2(dispenseReason.contains(TFireBirdDataModule::BingFaChongTuWenBen()), qPrintable(dispenseReason));
    QVERIFY2(issueReason.contains(TFireBirdDataModule::BingFaChongTuWenBen()), qPrintable(issueReason));
    QVERIFY2(dispenseMs < limitMs + 800 && issueMs < limitMs + 800,
             qPrintable(QStringLiteral("dispense %1 ms, later stock-out %2 ms").arg(dispenseMs).arg(issueMs)));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HX WHERE SHOUFEIDANJUHAO = %1").arg(slip)), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
}

void TestGongZuoZhan::cancelGivenBetweenTwoCallsStillEndsTheWait()
{
    // A statement's time may come while its desk is between two calls of the
    // Firebird client, its wait not begun (a loaded machine, a write with
    // nothing left to wait): the wait it begins then is still ended by the
    // watch, not by Firebird's own timeout whole seconds later.
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    other.run([&](TFireBirdDataModule* m) {
        if (m->KaiShiShiWu())
            m->YuFuFeiKouKuan(false, 501, 8, 5.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    });
    QVERIFY(dm()->KaiShiShiWu());
    DengDaiQiXian nothingLeft;
    nothingLeft.kaiShi(0);
    QSqlQuery q(dm()->LianJie());
    bool ran = true;
    qint64 ms = -1;
    {
        const DengDaiQiXian::DengDai waiting(&nothingLeft, dm()->LianJie());
        QTRY_VERIFY(waiting.yiDaoQi());
        ms = elapsed([&] { ran = q.exec(QStringLiteral("UPDATE G_AE22_A1 SET XJ_K1 = XJ_K1 WHERE BINGRENSN = 501")); });
    }
    const QString error = q.lastError().text();
    q.clear();
    dm()->HuiGunShiWu();
    other.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
    QVERIFY(!ran);
    QVERIFY2(error.contains(QStringLiteral("cancelled")), qPrintable(QStringLiteral("%1 ms: %2").arg(ms).arg(error)));
    QCOMPARE(balanceCents(501), 10000);
}

void TestGongZuoZhan::cancelTheServerFindsIdleIsGivenAgain()
{
    // Over the network a cancel is a packet of its own. Given while the
    // client still waits for the answer to one call (here the statement's
    // prepare, its answer slow on the way), it reaches a server that is
    // done with that call and finds nothing to cancel. The wait that the
    // next call begins must still end at the watch's time, not at the
    // engine's lock timeout (3 s for this limit).
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    m_db.reset();
    m_server = std::make_unique<ServerModuleDatabase>(ServerModuleDatabase::ThroughProxy);
    QVERIFY2(m_server->isConnected(), qPrintable(m_server->connectError()));
    QVERIFY(addPatient(501) && openAccount(501, QStringLiteral("100.00")));
    const QString name = QStringLiteral("gongzuozhan-other-desk");
    bool ran = true;
    qint64 ms = -1;
    QString error;
    {
        // Another desk holds the account.
        QSqlDatabase other = m_server->server().connect(name, m_server->path());
        QVERIFY(other.transaction());
        QSqlQuery hold(other);
        QVERIFY(hold.exec(QStringLiteral("UPDATE G_AE22_A1 SET XJ_K1 = XJ_K1 WHERE BINGRENSN = 501")));
        const QString sql = QStringLiteral("UPDATE G_AE22_A1 SET XJ_K2 = XJ_K2 WHERE BINGRENSN = 501");
        // The watch comes at 100 ms, the prepare's answer at 600 ms.
        m_server->proxy().delayAnswerAfter(sql.toUtf8(), 600);
        QVERIFY(dm()->KaiShiShiWu());
        DengDaiQiXian nothingLeft;
        nothingLeft.kaiShi(0);
        QSqlQuery q(dm()->LianJie());
        {
            const DengDaiQiXian::DengDai waiting(&nothingLeft, dm()->LianJie());
            ms = elapsed([&] { ran = q.exec(sql); });
        }
        error = q.lastError().text();
        q.clear();
        dm()->HuiGunShiWu();
        other.rollback();
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY(!ran);
    // The answer's 600 ms, and room for a loaded machine.
    QVERIFY2(error.contains(QStringLiteral("cancelled")) && ms < 2500,
             qPrintable(QStringLiteral("%1 ms: %2").arg(ms).arg(error)));
    QCOMPARE(balanceCents(501), 10000);
}

void TestGongZuoZhan::grantsRefreshWaitsNoLongerThanTheLimit()
{
    // Bringing every operator's grants up to the rights (as the operators
    // window does before it shows them) writes like any other write: a grant
    // row another desk holds is waited for no longer than the limit, and the
    // refresh fails saying why.
    const int limitMs = 2000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    // A grant of a right that is gone: the refresh removes it.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AC03_A2 (USERSN, QUANXIANSN, SHIFOUSHOUQUAN) VALUES (1, 999999, FALSE)")));
    Desk holder(m_db->path());
    QVERIFY(holder.isConnected());
    holder.run([](TFireBirdDataModule* m) {
        if (m->KaiShiShiWu())
            m->ZhiXingSQL(QStringLiteral("UPDATE G_AC03_A2 SET SHIFOUSHOUQUAN = TRUE WHERE QUANXIANSN = 999999"));
    });
    QString why;
    const HeldRun run = pastAHeldRow(holder, limitMs, [&why](TFireBirdDataModule* m) {
        m->ZhiXingPROCE04();
        why = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    });
    QVERIFY2(run.ended, "the refresh of the grants still waited for the held grant after five times the limit");
    QVERIFY2(run.ms < limitMs + 800, qPrintable(QString::number(run.ms)));
    QCOMPARE(why, TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE QUANXIANSN = 999999")), 1);
    // Released, it goes through.
    dm()->ZhiXingPROCE04();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE QUANXIANSN = 999999")), 0);
}

void TestGongZuoZhan::searchCodesSkipARowHeldPastTheLimit()
{
    // The console's regeneration of search codes meets an item another desk
    // is issuing: it waits for that row no longer than the limit, leaves it,
    // and writes the codes of the others.
    const int limitMs = 2000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET JSM = 'X'")));
    Desk holder(m_db->path());
    QVERIFY(holder.isConnected());
    QVERIFY(issueHeld(holder, 9101, 20001, RivaZedIre::KuCunLeiBie_XiYao));
    const HeldRun run = pastAHeldRow(holder, limitMs, [](TFireBirdDataModule* m) {
        m->ShengChengPinYinJianSuoMa(nullptr, false, true, true);
    });
    QVERIFY2(run.ended, "the regeneration still waited for the held item after five times the limit");
    QVERIFY2(run.ms < limitMs + 800, qPrintable(QString::number(run.ms)));
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 20001")).toString().trimmed(),
             QStringLiteral("X"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE MLSN IN (20002, 20003) AND JSM <> 'X'")), 2);
}

void TestGongZuoZhan::stoppedIssueReturnsEveryLine()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    Desk other(m_db->path());
    QVERIFY(other.isConnected());
    // The other desk is issuing item 20002 and holds it.
    other.run([&](TFireBirdDataModule* m) {
        TChuKuMingXiBiao held{{9201, line(20002, 1)}};
        if (m->KaiShiShiWu())
            issueNamed(m, m_other, held, false);
    });
    const QStringList before = stockRows();
    TChuKuMingXiBiao lines{{9301, line(20003, 1)}, {9101, line(20001, 1)}, {9201, line(20002, 1)}};
    QVERIFY(!issueNamed(dm(), m_login, lines));
    other.run([](TFireBirdDataModule* m) { m->LianJie().rollback(); });
    QCOMPARE(stockRows(), before);
    // Items go in order: 20001 went through, 20002 waited in vain, 20003
    // was never tried; the window keeps all three lines.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.value(9101).ChuKuChengGong);
    QCOMPARE(lines.value(9201).RE_CHUKUSHIBAIYUANYIN, TFireBirdDataModule::BingFaChongTuWenBen());
    QVERIFY(!lines.value(9301).ChuKuChengGong);
    QCOMPARE(lines.value(9301).RE_CHUKUSHIBAIYUANYIN, QStringLiteral("未处理:本次出库已中止"));
    QCOMPARE(lines.value(9301).SL, 1);
}

void TestGongZuoZhan::eightDesks()
{
    // Eight desks charge, issue and revoke at once over the same four items,
    // three patients and their accounts, each touching items in its own order.
    // A write may fail because another changed its rows meanwhile, but none
    // may sit out the wait limit: no two desks ever wait for each other.
    const int limitMs = 6000;
    TFireBirdDataModule::SheZhiDengDaiXianShi(limitMs);
    QVERIFY(addItem(20004, RivaZedIre::KuCunLeiBie_XiYao));
    for (int item = 20001; item <= 20004; ++item) {
        for (int b = 0; b < 3; ++b)
            QVERIFY(addBatch(9100 + item - 20000, 100000 + item * 10 + b, item, 500, QDate(2090 + b, 1, 1)));
    }
    for (int patient = 502; patient <= 504; ++patient)
        QVERIFY(addPatient(patient) && openAccount(patient, QStringLiteral("5000.00")));

    struct Outcome {
        QString what;
        bool ok;
        qint64 ms;
        QString why;
    };
    std::vector<std::unique_ptr<Desk>> desks;
    std::vector<std::vector<Outcome>> outcomes(8);
    for (int d = 0; d < 8; ++d) {
        desks.push_back(std::make_unique<Desk>(m_db->path()));
        QVERIFY(desks.back()->isConnected());
    }
    for (int d = 0; d < 8; ++d) {
        desks[d]->start([d, &outcomes](TFireBirdDataModule* m) {
            TDengLuHuiHua login;
            login.USERSN = 100 + d;
            login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
            QRandomGenerator random(quint32(d + 1));
            QList<int> slips, documents;
            auto note = [&](const QString& what, const std::function<bool()>& op) {
                QElapsedTimer t;
                t.start();
                const bool ok = op();
                outcomes[d].push_back({what, ok, t.elapsed(), ok ? QString() : TFireBirdDataModule::ShangCiShiBaiYuanYin()});
            };
            for (int round = 0; round < 6; ++round) {
                QList<int> items{20001, 20002, 20003, 20004};
                std::shuffle(items.begin(), items.end(), random);
                items = items.mid(0, 2 + random.bounded(2));
                const int patient = 502 + random.bounded(3);
                note(QStringLiteral("charge"), [&] {
                    QString error;
                    const int slip = charge(login, stockCharge(patient, items), &error, m);
                    if (slip > 0)
                        slips << slip;
                    return slip > 0;
                });
                note(QStringLiteral("issue"), [&] {
                    TChuKuMingXiBiao lines;
                    for (const int item : items)
                        lines.insert(100000 + item * 10 + random.bounded(3), line(item, 1 + random.bounded(3)));
                    const bool ok = issueNamed(m, login, lines);
                    if (ok)
                        documents << lines.cbegin()->CHUKUDANJUHAO;
                    return ok;
                });
                if (round % 2 == 1 && !slips.isEmpty())
                    note(QStringLiteral("revoke slip"),
                         [&] { return m->CheXiaoShouFeiDan(true, login, slips.takeFirst(), QString(), true); });
                if (round % 2 == 1 && !documents.isEmpty())
                    note(QStringLiteral("revoke goods-out"),
                         [&] { return m->CheXiaoChuKuDan(true, login, documents.takeFirst(), QString()); });
            }
        });
    }
    for (auto& desk : desks)
        desk->finish();
    desks.clear();

    int succeeded = 0;
    QStringList waitedOut;
    for (int d = 0; d < 8; ++d) {
        for (const Outcome& o : outcomes[d]) {
            succeeded += o.ok ? 1 : 0;
            // Sat out the limit: the wait ended it, so the write failed (a
            // write that got its rows late on a loaded machine did not).
            if (!o.ok && o.ms >= limitMs - 500)
                waitedOut << QStringLiteral("desk %1 %2: %3 ms %4").arg(d).arg(o.what).arg(o.ms).arg(o.why);
        }
    }
    QVERIFY2(waitedOut.isEmpty(), qPrintable(waitedOut.join(QLatin1Char('\n'))));
    QVERIFY2(succeeded >= 24, qPrintable(QString::number(succeeded)));
}

QTEST_MAIN(TestGongZuoZhan)
#include "tst_gongzuozhan.moc"
