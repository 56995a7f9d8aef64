#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TPanDianMingXi.h"
#include "TRuKuMingXi.h"
#include "TShouFeiDanJiLu.h"
#include "TTiaoJiaMingXi.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>

using namespace clinictest;

namespace {

// A second workstation on the same database: its own connection on its own
// thread, running one transaction of raw statements. It holds the
// transaction open until this workstation's statement containing
// `waitingFor` is seen waiting for it (or, with an empty text, until
// release()), then runs the statements `then`, and commits or rolls back.
class OtherDesk
{
public:
    OtherDesk(const QString& path, const QStringList& statements, const QString& waitingFor, bool commit = true,
              const QStringList& then = {})
        : m_path(path), m_statements(statements), m_waitingFor(waitingFor), m_commit(commit), m_then(then)
    {
        m_thread = std::thread([this] { run(); });
        m_holding.acquire();
    }
    ~OtherDesk() { finish(); }

    void release() { m_released = true; }
    // Joins the desk; its error text, empty when all went as planned.
    QString finish()
    {
        m_released = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_error;
    }
    bool sawWaiting() const { return m_sawWaiting; }

private:
    void run()
    {
        const QString name = QStringLiteral("desk-2-%1").arg(quintptr(this));
        const QString watchName = name + QStringLiteral("-watch");
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, name);
            QSqlDatabase watch = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, watchName);
            for (QSqlDatabase* d : {&c, &watch}) {
                d->setDatabaseName(m_path);
                d->setUserName(QStringLiteral("sysdba"));
                d->setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
                if (!d->open())
                    m_error += d->lastError().text();
            }
            QString ownIds;
            if (m_error.isEmpty() && c.transaction()) {
                QSqlQuery q(c);
                if (q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) && q.next())
                    ownIds = q.value(0).toString();
                for (const QString& sql : std::as_const(m_statements)) {
                    if (!q.exec(sql)) {
                        m_error += sql + QStringLiteral(": ") + q.lastError().text();
                        break;
                    }
                }
                q.clear();
            } else {
                m_error += QStringLiteral("no transaction");
            }
            m_holding.release();
            QElapsedTimer waited;
            waited.start();
            while (m_error.isEmpty() && waited.elapsed() < 20000) {
                if (m_waitingFor.isEmpty()) {
                    if (m_released)
                        break;
                } else {
                    QSqlQuery q(watch);
                    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                              "MON$ATTACHMENT_ID NOT IN (CURRENT_CONNECTION, %1) AND MON$SQL_TEXT "
                                              "CONTAINING '%2'")
                                   .arg(ownIds, m_waitingFor))
                        && q.next() && q.value(0).toInt() > 0) {
                        m_sawWaiting = true;
                        break;
                    }
                }
                QThread::msleep(10);
            }
            if (m_error.isEmpty() && !m_then.isEmpty()) {
                QSqlQuery q(c);
                for (const QString& sql : std::as_const(m_then)) {
                    if (!q.exec(sql)) {
                        m_error += sql + QStringLiteral(": ") + q.lastError().text();
                        break;
                    }
                }
            }
            if (m_commit ? !c.commit() : !c.rollback())
                m_error += c.lastError().text();
            c.close();
            watch.close();
        }
        QSqlDatabase::removeDatabase(name);
        QSqlDatabase::removeDatabase(watchName);
    }

    QString m_path;
    QStringList m_statements;
    QString m_waitingFor;
    bool m_commit;
    QStringList m_then;
    std::thread m_thread;
    QSemaphore m_holding;
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_sawWaiting{false};
    QString m_error;
};

} // namespace

// Two workstations racing on the same account, order, batch and member row:
// the one that loses fails cleanly with the data-changed text and leaves
// nothing half-written, never overwriting the winner; a workstation that
// holds rows too long makes the other fail after the wait limit instead of
// hanging it. The invariants are checked after every case.
class TestBingFa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deductionVsDeduction();
    void deductionGuardsTheBalanceItself();
    void chargeVsCharge();
    void chargeLosesPrepaidToAnotherDesk();
    void issueVsIssueAutomatic();
    void issueVsIssueNamedBatch();
    void chargeVsIssueOfTheSameItem_data();
    void chargeVsIssueOfTheSameItem();
    void dispenseVsCharge_data();
    void dispenseVsCharge();
    void chargeVsRevoke();
    void revokeVsRevokeOfOneSlip();
    void slipVsSlipOfOneMember();
    void supplementaryIssueVsDispensing();
    void revokeVsDispensing_data();
    void revokeVsDispensing();
    void traceCodeLeavesOnceAsAWholePackage_data();
    void traceCodeLeavesOnceAsAWholePackage();
    void recollectionVsRecollection();
    void correctionVsIssueOfTheSameItem();
    void recollectionVsDispensing();
    void recollectionVsRevocation();
    void priceChangeVsIssueOfTwoItems();
    void stockClearingVsIssueOfTwoItems();
    void codeWriteVsCodeIssueOfTwoItems_data();
    void codeWriteVsCodeIssueOfTwoItems();
    void stockTakingVsIssue_data();
    void stockTakingVsIssue();
    void stockTakingRevocationVsRevocation_data();
    void stockTakingRevocationVsRevocation();
    void specialPriceSweepVsRegistration();
    void familyJoinVsStaleLeave_data();
    void familyJoinVsStaleLeave();
    void heldRowsEndInTheWaitLimit();
    void testPointChangedWhileAnotherDeskWrites();
    void faultInTheChargeTransaction();

private:
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static QStringList state()
    {
        const ReadTogether together;
        return rowsOf(QStringLiteral("SELECT BINGRENSN, XJ_K1, XJ_K2 FROM G_AE22_A1 ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT MINGXIJILUHAO, JINE_K2 FROM G_AE22_A3 ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO, YAOPINCAILIAOCHUKU FROM G_AE23_A1 ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT YIZHUJILUSN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1"))
               + rowsOf(QStringLiteral("SELECT AAC001, DANGQIANJIFEN FROM G_JCXXB_A3 ORDER BY 1"));
    }
    // The other desk's statements of a prepaid deduction of `amount`.
    static QStringList otherDeduction(int sn, int patient, const QString& amount)
    {
        return {QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, "
                               "ZUOFEIBIAOZHI, KOUFEIFANGSHI, ZUOFEIZHESN, GUANLIANDANJUHAO) VALUES (%1, %2, 8, "
                               "CURRENT_TIMESTAMP, %3, FALSE, '手工扣款', -1, -1)")
                    .arg(sn)
                    .arg(patient)
                    .arg(amount),
                QStringLiteral("UPDATE G_AE22_A1 SET XJ_K2 = XJ_K2 + %1 WHERE BINGRENSN = %2").arg(amount).arg(patient)};
    }
    // The other desk's goods-out of `quantity` from a batch, with its document.
    static QStringList otherIssue(int document, int batch, int mlsn, int quantity)
    {
        return {QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG - %1 WHERE MINGXIJILUSN = %2")
                    .arg(quantity)
                    .arg(batch),
                QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, SHOUFEIDANJUHAO, CHUKUPICIHAO) VALUES (%1, -1, %1)")
                    .arg(document),
                QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, SL, RUKU_MINGXIJILUSN) VALUES "
                               "(%1, %1, %2, %3, %4)")
                    .arg(document)
                    .arg(mlsn)
                    .arg(quantity)
                    .arg(batch),
                QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - %1 WHERE MLSN = %2").arg(quantity).arg(mlsn)};
    }
    // A cash charge of the item with stock-out, no order.
    static Charge cashCharge(int quantity)
    {
        Charge c;
        c.patient = 501;
        c.method = QStringLiteral("现金");
        c.lines = {{20001, RivaZedIre::KuCunLeiBie_XiYao, quantity, 12.5, 12.5}};
        return c;
    }
    static Charge orderCharge()
    {
        Charge c;
        c.patient = 501;
        c.order = 6001;
        c.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
        c.lines = {{20001, RivaZedIre::KuCunLeiBie_XiYao, 6, 12.5, 12.5}};
        return c;
    }

    // When the moments of one race were: this desk went on after the other
    // desk started, and each desk finished (ms since the race began).
    struct Race {
        bool mine = false;
        bool theirs = false;
        qint64 resumed = -1;
        qint64 mineDone = -1;
        qint64 theirsDone = -1;
    };
    // The races' wait limit, the program's own: a desk caught in a circle
    // (each holding what the other waits for) waits it out, a poll at most
    // after the other desk went on. A desk that waits for nobody, or for one
    // that goes on, is done in its own work's time, which a loaded machine
    // stretches to seconds: half the limit parts the two.
    static constexpr int RaceLimitMs = 10000;
    static constexpr int InTimeMs = RaceLimitMs / 2;
    // This desk runs `mine`. The first time it reaches `at`, the other desk
    // starts `theirs`, and this desk goes on once the other one waits in a
    // statement on `waitsOn` rows (or is done). Rows taken in one order by
    // both, neither waits for the other in a circle: both are done well
    // before either could have waited out the limit.
    Race race(TFireBirdDataModule::CeShiDian at, const QString& waitsOn,
              const std::function<bool(TFireBirdDataModule*)>& mine,
              const std::function<bool(TFireBirdDataModule*)>& theirs)
    {
        TFireBirdDataModule::SheZhiDengDaiXianShi(RaceLimitMs);
        Race r;
        Desk desk2(m_db->path());
        if (!desk2.isConnected())
            return r;
        const RaceTimes t = clinictest::race(
            desk2, at, waitsOn, [&] { r.mine = mine(dm()); },
            [&](TFireBirdDataModule* d) { r.theirs = theirs(d); });
        r.resumed = t.resumed;
        r.mineDone = t.firstDone;
        r.theirsDone = t.otherDone;
        return r;
    }
    static void inTime(const Race& r)
    {
        QVERIFY2(r.resumed >= 0, "the other desk was never started");
        QVERIFY2(r.mineDone - r.resumed < InTimeMs && r.theirsDone - r.resumed < InTimeMs,
                 qPrintable(QStringLiteral("this desk %1 ms, the other %2 ms after it went on: one of them waited "
                                           "for the other in a circle (the wait limit is %3 ms)")
                                .arg(r.mineDone - r.resumed)
                                .arg(r.theirsDone - r.resumed)
                                .arg(RaceLimitMs)));
    }
    TChuKuMingXiBiao issueOf(int quantity) const
    {
        TChuKuMingXi m;
        m.MLSN = 20001;
        m.SL = quantity;
        m.DW = QStringLiteral("盒");
        m.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
        return {{1, m}};
    }
    bool issue(TFireBirdDataModule* d, int quantity)
    {
        TChuKuMingXiBiao lines = issueOf(quantity);
        return d->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, false, true, QVariant(),
                                  QVariant(), QVariant(), QVariant(), QVariant(), true);
    }
    // One from each batch (of its item), in one stock-out from named batches,
    // which takes the items one at a time: holding the first, it has not yet
    // taken the next.
    bool issueFromBatches(TFireBirdDataModule* d, const QMap<int, int>& itemOfBatch)
    {
        TChuKuMingXiBiao lines;
        for (auto it = itemOfBatch.cbegin(); it != itemOfBatch.cend(); ++it) {
            TChuKuMingXi m = issueOf(1).value(1);
            m.MLSN = it.value();
            lines.insert(it.key(), m);
        }
        return d->ZhiDingPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(), QVariant(),
                                   QVariant(), QVariant(), QVariant(), true);
    }

    std::unique_ptr<ModuleDatabase> m_db;
    TDengLuHuiHua m_login;
};

void TestBingFa::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    // Slips are revoked on the day they were charged; the fixture's goods-in
    // documents are of 2024.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
    m_login.XiTongCanShu.TS_CHEXIAOPANDIAN = 1;
}

void TestBingFa::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addPatient(501) && openAccount(501, QStringLiteral("100.00")));
    QVERIFY(addItem(20001, RivaZedIre::KuCunLeiBie_XiYao));
    QVERIFY(addBatch(9001, 9101, 20001, 5, QDate(2090, 1, 1)) && addBatch(9001, 9102, 20001, 10, QDate(2091, 1, 1)));
    QVERIFY(addOrder(6001, 501, {{1, 20001, QStringLiteral("1"), 2, 3, QStringLiteral("12.5"), QStringLiteral("12.5")}}));
}

void TestBingFa::cleanup()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    const QStringList broken = afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestBingFa::deductionVsDeduction()
{
    // Another desk deducts 70.00 and is still busy; this desk then deducts
    // 50.00 of the 100.00: it waits at the account and finds it short.
    OtherDesk desk2(m_db->path(), otherDeduction(1, 501, QStringLiteral("70.00")), QStringLiteral("G_AE22_A1"));
    const int sn = dm()->YuFuFeiKouKuan(true, 501, 7, 50.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QCOMPARE(sn, 0);
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), RivaZedIre::T359_NiXuanZeBingRenYu);
    QCOMPARE(balanceCents(501), 3000);
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A3")), QStringList{QStringLiteral("1")});
    // Read again, the balance refuses it outright; 30.00 still goes.
    QCOMPARE(dm()->YuFuFeiKouKuan(true, 501, 7, 50.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false), 0);
    QVERIFY(dm()->YuFuFeiKouKuan(true, 501, 7, 30.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false) > 0);
    QCOMPARE(balanceCents(501), 0);
}

void TestBingFa::deductionGuardsTheBalanceItself()
{
    // Another desk's deduction committed after this desk read the balance
    // but before its transaction began: the stored total still shows the old
    // balance, only the rows tell. (Here the total lags on purpose.)
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, JINE_K2, ZUOFEIBIAOZHI, "
                                "KOUFEIFANGSHI, GUANLIANDANJUHAO) VALUES (1, 501, 70.00, FALSE, '手工扣款', -1)")));
    QCOMPARE(dm()->YuFuFeiKouKuan(true, 501, 7, 50.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A3")), 1);
    // With overdraft allowed the deduction goes and the total catches up.
    QVERIFY(dm()->YuFuFeiKouKuan(true, 501, 7, 50.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), true) > 0);
    QCOMPARE(balanceCents(501), -2000);
}

void TestBingFa::chargeVsCharge()
{
    // The other desk charges the same order (claim, slip, link) and is still
    // committing when this desk charges it with stock-out and prepayment.
    const QStringList desk2Charge{
        QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = -1 WHERE (NOT SHIFOUDAIBAN) "
                       "AND (NOT SHOUFEIBIAOZHI) AND YIZHUJILUSN = 6001"),
        QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, BINGRENSN, XJ_A1K2, XJ_A1K3, XJ_A1K4, "
                       "XJ_A2K2, XJ_A2K3, XJ_A2K3_INIT, XJ_A2K4, YAOPINCAILIAOCHUKU) VALUES (2999, CURRENT_TIMESTAMP, "
                       "501, 0, 0, 0, 0, 0, 0, 0, '仅收费不出库')"),
        QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIDANJUHAO = 2999 WHERE YIZHUJILUSN = 6001")};
    const QStringList before = state();
    OtherDesk desk2(m_db->path(), desk2Charge, QStringLiteral("UPDATE G_YIZHU_A1"));
    QString error;
    const int slip = charge(m_login, orderCharge(), &error);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QCOMPARE(slip, -1);
    QCOMPARE(error, TFireBirdDataModule::BingFaChongTuWenBen());
    // Only the other desk's charge exists: no deduction, no stock-out here.
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO FROM G_AE23_A1")), QStringList{QStringLiteral("2999")});
    QCOMPARE(balanceCents(501), 10000);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C2")), 0);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
    QVERIFY(state() != before);
    // Now the order reads charged: refused at the claim.
    QCOMPARE(charge(m_login, orderCharge(), &error), -1);
    QCOMPARE(error, RivaZedIre::T356_ZheGeYiZhuYiBei);
}

void TestBingFa::chargeLosesPrepaidToAnotherDesk()
{
    // The other desk spends 60.00 of the account meanwhile; this charge of
    // 75.00 from the account must not go through on the old balance.
    OtherDesk desk2(m_db->path(), otherDeduction(1, 501, QStringLiteral("60.00")), QStringLiteral("G_AE22_A1"));
    QString error;
    const int slip = charge(m_login, orderCharge(), &error);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QCOMPARE(slip, -1);
    QCOMPARE(error, RivaZedIre::T359_NiXuanZeBingRenYu);
    QCOMPARE(balanceCents(501), 4000);
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI FROM G_YIZHU_A1")), QStringList{QStringLiteral("false")});
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
    // Paid in cash it goes.
    Charge cash = orderCharge();
    cash.method = QStringLiteral("现金");
    QVERIFY2(charge(m_login, cash, &error) > 0, qPrintable(error));
}

void TestBingFa::issueVsIssueAutomatic()
{
    // The other desk issues 2 from batch 9101 (earliest expiry) and is still
    // committing; this desk's automatic issue of 8 of the same item waits
    // for it at the item, then issues from what it left, never overwriting it.
    OtherDesk desk2(m_db->path(), otherIssue(8001, 9101, 20001, 2), QStringLiteral("G_3MMX"));
    TChuKuMingXi m;
    m.MLSN = 20001;
    m.SL = 8;
    m.DW = QStringLiteral("盒");
    m.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
    TChuKuMingXiBiao lines{{1, m}};
    const bool ok = dm()->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, false, true,
                                          QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), true);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY2(ok, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{QStringLiteral("9101|0"), QStringLiteral("9102|5")}));
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 5);
}

void TestBingFa::issueVsIssueNamedBatch()
{
    OtherDesk desk2(m_db->path(), otherIssue(8001, 9101, 20001, 4), QStringLiteral("UPDATE G_"));
    TChuKuMingXi m;
    m.MLSN = 20001;
    m.SL = 3;
    m.DW = QStringLiteral("盒");
    m.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
    TChuKuMingXi n = m;
    n.SL = 1;
    TChuKuMingXiBiao lines{{9101, m}, {9102, n}};
    const bool ok = dm()->ZhiDingPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(),
                                           QVariant(), QVariant(), QVariant(), QVariant(), true);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY(!ok);
    // Each line says the data changed (the batch, or the item's total).
    QCOMPARE(lines.value(9101).RE_CHUKUSHIBAIYUANYIN, TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(lines.value(9102).RE_CHUKUSHIBAIYUANYIN, TFireBirdDataModule::BingFaChongTuWenBen());
    // Only the other desk's issue happened.
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{QStringLiteral("9101|1"), QStringLiteral("9102|10")}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_C2")), QStringList{QStringLiteral("8001")});
}

void TestBingFa::chargeVsIssueOfTheSameItem_data()
{
    QTest::addColumn<int>("theirs");
    QTest::addColumn<QString>("refusal"); // of the other desk's issue; empty: issued
    // 12 + 2 of the 15: both go, the second from what the first left.
    QTest::newRow("the item covers both") << 2 << QString();
    QTest::newRow("the item is short for the second") << 4 << QStringLiteral("库存少 1 < 盒 >");
}

void TestBingFa::chargeVsIssueOfTheSameItem()
{
    // This desk charges 12 of the item with stock-out (5 of 9101, 7 of 9102)
    // and has read the item's batches when the other desk issues some of the
    // item by item. Read before the item is held, the charge would find 9101
    // changed and be refused as short though the item covers it.
    QFETCH(int, theirs);
    QFETCH(QString, refusal);
    const Charge c = cashCharge(12);
    QString error;
    TChuKuMingXiBiao lines = issueOf(theirs);
    const Race r = race(TFireBirdDataModule::CeShiDian::PiCiYiDu, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return charge(m_login, c, &error, d) > 0; },
                        [&](TFireBirdDataModule* d) {
                            return d->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu,
                                                      false, true, QVariant(), QVariant(), QVariant(), QVariant(),
                                                      QVariant(), true);
                        });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(error));
    QCOMPARE(r.theirs, refusal.isEmpty());
    if (!r.theirs)
        QCOMPARE(lines.value(20001).RE_CHUKUSHIBAIYUANYIN, refusal);
    const int left = 3 - (r.theirs ? theirs : 0);
    QCOMPARE(stockRows(), (QStringList{QStringLiteral("9101|0"), QStringLiteral("9102|%1").arg(left),
                                       QStringLiteral("20001|%1").arg(left)}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), r.theirs ? 2 : 1);
}

void TestBingFa::dispenseVsCharge_data()
{
    QTest::addColumn<int>("theirs");
    QTest::addColumn<bool>("charged");
    QTest::newRow("the item covers both") << 2 << true;
    QTest::newRow("the item is short for the second") << 10 << false;
}

void TestBingFa::dispenseVsCharge()
{
    QFETCH(int, theirs);
    QFETCH(bool, charged);
    Charge c = orderCharge();
    c.issue = false;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // This desk dispenses the slip's 6 (5 of 9101, 1 of 9102), allocated from
    // the batches as read, when the other desk charges more of the item with
    // stock-out. Read before the item is held, the dispense would find 9101
    // changed and be refused as short though the item covers it.
    const Charge other = cashCharge(theirs);
    QString reason;
    QString theirError;
    const Race r = race(TFireBirdDataModule::CeShiDian::PiCiYiDu, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) {
                            QList<TFireBirdDataModule::TFaYaoHang> none;
                            return d->ShouFeiDanSaoMaFaYao(m_login, slip, none, reason);
                        },
                        [&](TFireBirdDataModule* d) { return charge(m_login, other, &theirError, d) > 0; });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(reason));
    QCOMPARE(r.theirs, charged);
    if (!charged)
        QVERIFY2(theirError.contains(QStringLiteral("库存少 1 < 盒 >")), qPrintable(theirError));
    const int left = 9 - (charged ? theirs : 0);
    QCOMPARE(stockRows(), (QStringList{QStringLiteral("9101|0"), QStringLiteral("9102|%1").arg(left),
                                       QStringLiteral("20001|%1").arg(left)}));
    QCOMPARE(scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1").arg(slip))
                 .toString(),
             RivaZedIre::ChuKuFangShi_TongBuChuKu);
}

void TestBingFa::chargeVsRevoke()
{
    QString error;
    const int slip = charge(m_login, orderCharge(), &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // While the slip is revoked, the other desk deducts from the same
    // account: the revocation waits at the account, then reads the
    // deductions. The money of the slip comes back once, the other desk's
    // deduction stands.
    OtherDesk desk2(m_db->path(), otherDeduction(1, 501, QStringLiteral("5.00")), QStringLiteral("G_AE22_A1"));
    const bool revoked = dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY2(revoked, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(balanceCents(501), 9500);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
             QStringList{QStringLiteral("false|-1")});
}

void TestBingFa::revokeVsRevokeOfOneSlip()
{
    Charge c = orderCharge();
    c.order = -1;
    c.issue = false;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // Another desk revokes the same slip and is still committing when this
    // desk comes to take the patient's account.
    const QString s = QString::number(slip);
    OtherDesk desk2(m_db->path(),
                    {QStringLiteral("DELETE FROM G_AE22_A3 WHERE GUANLIANDANJUHAO = ") + s,
                     QStringLiteral("UPDATE G_AE22_A1 SET XJ_K2 = XJ_K2 - 75 WHERE BINGRENSN = 501"),
                     QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = ") + s,
                     QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = ") + s},
                    QStringLiteral("G_AE22_A1"));
    const bool revoked = dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY(!revoked);
    // Told that the slip is gone, never as the engine's text.
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这张收费单已经不存在,可能已被撤销"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1T2")), 0);
    QCOMPARE(balanceCents(501), 10000);
}

void TestBingFa::slipVsSlipOfOneMember()
{
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    // The other desk writes a 40.00 slip of the member and recomputes the
    // points; this desk's slip recomputes them at the same time.
    const QStringList desk2Slip{
        QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, BINGRENSN, XJ_A1K2, XJ_A1K3, XJ_A1K4, "
                       "XJ_A2K2, XJ_A2K3, XJ_A2K3_INIT, XJ_A2K4) VALUES (2999, CURRENT_TIMESTAMP, 501, 0, 0, 0, 40, 40, "
                       "40, 0)"),
        QStringLiteral("UPDATE G_JCXXB_A3 SET DANGQIANJIFEN = 40 WHERE AAC001 = 501")};
    QVERIFY(addItem(20009, QStringLiteral("诊疗"), QStringLiteral("换药"), QStringLiteral("次")));
    OtherDesk desk2(m_db->path(), desk2Slip, QStringLiteral("UPDATE G_JCXXB_A3"));
    Charge c;
    c.patient = 501;
    c.lines = {{20009, QStringLiteral("诊疗"), 1, 25.0, 25.0}};
    QString error;
    const int slip = charge(m_login, c, &error);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QCOMPARE(slip, -1);
    QCOMPARE(error, TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3")), 40);
    // Again, now both slips count.
    QVERIFY2(charge(m_login, c, &error) > 0, qPrintable(error));
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3")), 65);
}

void TestBingFa::supplementaryIssueVsDispensing()
{
    Charge c = orderCharge();
    c.method = QStringLiteral("现金");
    c.issue = false;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // Dispensing by scanning issues the slip on the other desk and marks it
    // the guarded way; this desk's supplementary stock-out must not issue it
    // a second time.
    QStringList dispensing = otherIssue(8001, 9102, 20001, 6);
    dispensing[1] = QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, SHOUFEIDANJUHAO, CHUKUPICIHAO) VALUES (8001, %1, "
                                   "8001)")
                        .arg(slip);
    // Issued at the slip's price, as a dispense issues it.
    dispensing[2] = QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, SL, SJ, RUKU_MINGXIJILUSN) "
                                   "VALUES (8001, 8001, 20001, 6, 12.5, 9102)");
    dispensing << QStringLiteral("UPDATE G_AE23_A1 SET YAOPINCAILIAOCHUKU = '同步出库' WHERE SHOUFEIDANJUHAO = %1 AND "
                                 "YAOPINCAILIAOCHUKU = '仅收费不出库'")
                      .arg(slip);
    OtherDesk desk2(m_db->path(), dispensing, QStringLiteral("G_3MMX"));
    QString shortage;
    const bool issued = dm()->ShouFeiDanBuChongChuKu(m_login, slip, shortage);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY(!issued);
    // Told that the slip was dispensed, not that stock is short.
    QCOMPARE(shortage, QStringLiteral("收费单 %1 的药材已经出库,不能再次出库").arg(slip));
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1")), QStringList{QStringLiteral("8001")});
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 9);
}

void TestBingFa::revokeVsDispensing_data()
{
    QTest::addColumn<bool>("scanned");
    QTest::newRow("dispensed by scanning") << true;
    QTest::newRow("supplementary stock-out") << false;
}

void TestBingFa::revokeVsDispensing()
{
    // A slip charged without stock-out is revoked here; another desk issues
    // its stock after the revocation read the slip's goods-out documents and
    // before it removes the slip. The revocation holds the slip's items from
    // before that read: the issue waits, then finds the slip revoked.
    QFETCH(bool, scanned);
    Charge c = orderCharge();
    c.issue = false;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    QString reason;
    const Race r = race(TFireBirdDataModule::CeShiDian::ChuKuDanYiCheXiao, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return d->CheXiaoShouFeiDan(true, m_login, slip, QString(), true); },
                        [&](TFireBirdDataModule* d) {
                            if (scanned) {
                                QList<TFireBirdDataModule::TFaYaoHang> none;
                                return d->ShouFeiDanSaoMaFaYao(m_login, slip, none, reason);
                            }
                            return d->ShouFeiDanBuChongChuKu(m_login, slip, reason);
                        });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(!r.theirs);
    QCOMPARE(reason, scanned ? QStringLiteral("这个收费单已经撤销,不能发药出库,本次存盘失败!")
                             : QStringLiteral("收费单 %1 已经撤销,不能出库").arg(slip));
    // The slip is archived; no stock left for it, the prepayment is back.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = %1").arg(slip)), 1);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
    QCOMPARE(balanceCents(501), 10000);
}

void TestBingFa::traceCodeLeavesOnceAsAWholePackage_data()
{
    QTest::addColumn<bool>("firstOpened");
    QTest::addColumn<bool>("secondOpened");
    QTest::addColumn<bool>("secondIssued");
    QTest::newRow("whole, then whole") << false << false << false;
    QTest::newRow("whole, then opened") << false << true << false;
    QTest::newRow("opened, then whole") << true << false << false;
    QTest::newRow("opened package split between slips") << true << true << true;
}

void TestBingFa::traceCodeLeavesOnceAsAWholePackage()
{
    // Code Z1 was collected at goods-in for batch 9101. Two desks dispense a
    // slip each with Z1 scanned: the other desk first.
    QFETCH(bool, firstOpened);
    QFETCH(bool, secondOpened);
    QFETCH(bool, secondIssued);
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (88001, 9101, 20001, 'Z1', FALSE, FALSE)")));
    Charge c = orderCharge();
    c.order = -1;
    c.method = QStringLiteral("现金");
    c.issue = false;
    c.lines = {{20001, RivaZedIre::KuCunLeiBie_XiYao, 1, 12.5, 12.5}};
    QString error;
    const int first = charge(m_login, c, &error);
    const int second = charge(m_login, c, &error);
    QVERIFY2(first > 0 && second > 0, qPrintable(error));
    auto scanned = [](int slip, bool opened) {
        TFireBirdDataModule::TFaYaoHang line;
        line.SHOUFEI_MINGXIJILUSN
            = scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = %1").arg(slip)).toInt();
        line.ZhuiSuMa = {QStringLiteral("Z1")};
        line.ChaiLing = opened;
        return QList<TFireBirdDataModule::TFaYaoHang>{line};
    };
    {
        Desk desk2(m_db->path());
        QVERIFY(desk2.isConnected());
        QList<TFireBirdDataModule::TFaYaoHang> lines = scanned(first, firstOpened);
        bool issued = false;
        QString reason;
        desk2.run([&](TFireBirdDataModule* d) { issued = d->ShouFeiDanSaoMaFaYao(m_login, first, lines, reason); });
        QVERIFY2(issued, qPrintable(reason));
    }
    QList<TFireBirdDataModule::TFaYaoHang> lines = scanned(second, secondOpened);
    QString reason;
    QCOMPARE(dm()->ShouFeiDanSaoMaFaYao(m_login, second, lines, reason), secondIssued);
    if (!secondIssued) {
        QVERIFY2(reason.contains(QStringLiteral("Z1")), qPrintable(reason));
        QCOMPARE(scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1").arg(second))
                     .toString(),
                 RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    }
    // The goods-in row says what left: opened only when it was.
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHIFOUSHIYONG, SHIFOUCHAILING FROM G_KC_R3 WHERE MINGXIJILUSN = 88001")),
             QStringList{QStringLiteral("true|%1").arg(firstOpened ? QStringLiteral("true") : QStringLiteral("false"))});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3 WHERE ZHUISUMA = 'Z1'")), secondIssued ? 2 : 1);
}

void TestBingFa::recollectionVsRecollection()
{
    // Another desk re-collects batch 9101's codes and is still committing when
    // this desk, which read the batch without codes, saves its own.
    OtherDesk desk2(m_db->path(),
                    {QStringLiteral("UPDATE G_KC_R2 SET MINGXIJILUSN = MINGXIJILUSN WHERE MINGXIJILUSN = 9101"),
                     QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                    "SHIFOUCHAILING) VALUES (1, 9101, 20001, 'B1', FALSE, FALSE)")},
                    QStringLiteral("WITH LOCK"));
    TRuKuZhuiSuMa mine{9101, 20001, Glo_Base64BianMaLieBiao({QStringLiteral("A1")}), QString()};
    const bool saved = dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {mine});
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY(!saved);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3")), QStringList{QStringLiteral("B1")});
}

void TestBingFa::correctionVsIssueOfTheSameItem()
{
    // This desk issues 2 of the item (from batch 9101, earliest expiry) and
    // holds the item's row; the other desk corrects 9101's receipt from 5 to
    // 7 meanwhile. The correction takes the item before the batch, as the
    // stock-out does: it waits, then corrects the batch as the issue left it
    // (or is refused as changed meanwhile), never the batch as it was.
    QString theirReason;
    const Race r = race(TFireBirdDataModule::CeShiDian::PinMuYiSuoDing, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return issue(d, 2); },
                        [&](TFireBirdDataModule* d) {
                            const bool ok = d->JiuCuoRuKuMingXi(true, m_login, 9001, 9101, false, 7, {}, {}, {}, {},
                                                                {}, QString());
                            theirReason = TFireBirdDataModule::CaoZuoYuanYuanYin();
                            return ok;
                        });
    inTime(r);
    QVERIFY(r.mine);
    if (!r.theirs) {
        QCOMPARE(theirReason, TFireBirdDataModule::BingFaChongTuWenBen());
        QCOMPARE(stockRows().mid(0, 2), (QStringList{QStringLiteral("9101|3"), QStringLiteral("9102|10")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), 0);
        QVERIFY2(dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9101, false, 7, {}, {}, {}, {}, {}, QString()),
                 qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    }
    // The correction keeps what was issued.
    QCOMPARE(rowsOf(QStringLiteral("SELECT RUKUSHULIANG, SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")),
             QStringList{QStringLiteral("7|5")});
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
}

void TestBingFa::recollectionVsDispensing()
{
    Charge c = orderCharge();
    c.issue = false;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // This desk dispenses the slip (6: 5 of 9101, 1 of 9102) while the other
    // desk re-collects 9102's codes, which it read without any.
    QString theirReason;
    const Race r = race(TFireBirdDataModule::CeShiDian::PinMuYiSuoDing, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) {
                            QList<TFireBirdDataModule::TFaYaoHang> none;
                            QString reason;
                            return d->ShouFeiDanSaoMaFaYao(m_login, slip, none, reason);
                        },
                        [&](TFireBirdDataModule* d) {
                            const bool ok = d->BaoCunRuKuZhuiSuMa(
                                true, m_login, false,
                                {{9102, 20001, Glo_Base64BianMaLieBiao({QStringLiteral("R1")}), QVariant(QString())}});
                            theirReason = TFireBirdDataModule::CaoZuoYuanYuanYin();
                            return ok;
                        });
    inTime(r);
    QVERIFY(r.mine);
    QCOMPARE(stockRows().mid(0, 2), (QStringList{QStringLiteral("9101|0"), QStringLiteral("9102|9")}));
    // Refused, it is told as the other desk's change and stores nothing;
    // asked again, it goes.
    if (!r.theirs) {
        QCOMPARE(theirReason, TFireBirdDataModule::BingFaChongTuWenBen());
        QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3")), QStringList());
        QVERIFY(dm()->BaoCunRuKuZhuiSuMa(true, m_login, false,
                                         {{9102, 20001, Glo_Base64BianMaLieBiao({QStringLiteral("R1")}), QVariant(QString())}}));
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3")),
             QStringList{QStringLiteral("R1|false")});
}

void TestBingFa::recollectionVsRevocation()
{
    // The other desk revokes batch 9101 and is still committing when this
    // desk re-collects the batch's codes from the ledger.
    OtherDesk desk2(m_db->path(),
                    {QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - 5 WHERE MLSN = 20001"),
                     QStringLiteral("DELETE FROM G_KC_R2 WHERE MINGXIJILUSN = 9101"),
                     QStringLiteral("INSERT INTO G_KC_R2_A2 (MINGXIJILUSN, MLSN, MC, MINGXIJILUSN_1, CHANPINPIHAO_1, "
                                    "RUKUSHULIANG_2) VALUES (99001, 20001, '阿莫西林', 9101, 'P9101', 0)")},
                    QStringLiteral("G_3MMX"));
    const TRuKuZhuiSuMa codes{9101, 20001, Glo_Base64BianMaLieBiao({QStringLiteral("A1")}), QString()};
    const bool saved = dm()->ChongXinCaiJiRuKuZhuiSuMa(true, m_login, codes);
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    QVERIFY(!saved);
    // It waited for the revocation and is told which goods-in line is gone;
    // so is a save from the collection dialog.
    const QString gone = QStringLiteral("<阿莫西林> 批号 P9101 的入库记录已不存在,可能已在其他工作站撤销,追溯码没有保存");
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), gone);
    QVERIFY(!dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {codes}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), gone);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R3")), 0);
}

void TestBingFa::priceChangeVsIssueOfTwoItems()
{
    // This desk issues one each of items 20001 and 20002 from named batches
    // and holds 20001, 20002 not yet; the other desk saves a price change of
    // both, entered 20002 first. Taking the items in entry order it would hold
    // 20002 and wait for 20001 while this desk waits for 20002.
    QVERIFY(addItem(20002, RivaZedIre::KuCunLeiBie_XiYao) && addBatch(9002, 9103, 20002, 5));
    auto line = [](int mlsn) {
        TTiaoJiaMingXi l;
        l.MINGXIJILUSN = mlsn - 10000;
        l.MLSN = mlsn;
        l.MC = QStringLiteral("阿莫西林");
        l.DJ1 = 12.5;
        l.DJ2 = 13.0;
        return l;
    };
    const QList<TTiaoJiaMingXi> change{line(20002), line(20001)};
    QString theirReason;
    auto saveChange = [&](TFireBirdDataModule* d) {
        const bool ok = d->BaoCunTiaoJiaDan(true, m_login, 7700, QString(), change);
        theirReason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        return ok;
    };
    const Race r = race(TFireBirdDataModule::CeShiDian::PinMuYiSuoDing, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return issueFromBatches(d, {{9101, 20001}, {9103, 20002}}); },
                        saveChange);
    inTime(r);
    QVERIFY2(r.mine, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX WHERE MLSN IN (20001, 20002) ORDER BY 1")),
             (QStringList{QStringLiteral("20001|14"), QStringLiteral("20002|4")}));
    // Refused, nothing of the change is kept; saved again, it goes.
    if (!r.theirs) {
        QCOMPARE(theirReason, TFireBirdDataModule::BingFaChongTuWenBen());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2")), 0);
        QVERIFY(saveChange(dm()));
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, DJ_SJ FROM G_3MMX WHERE MLSN IN (20001, 20002) ORDER BY 1")),
             (QStringList{QStringLiteral("20001|13"), QStringLiteral("20002|13")}));
}

void TestBingFa::stockClearingVsIssueOfTwoItems()
{
    // Item 20003 is stored before 20002. This desk issues one of each from
    // named batches and holds 20002, 20003 not yet, when the other desk
    // clears the stock: taken in the order they are stored, the clearing
    // would hold 20003 and wait for 20002 while this desk waits for 20003.
    QVERIFY(addItem(20003, RivaZedIre::KuCunLeiBie_XiYao) && addItem(20002, RivaZedIre::KuCunLeiBie_XiYao));
    // Where a row lands depends on the space the engine's garbage collector
    // freed meanwhile: should 20002 be stored first, the two rows swap keys
    // (a row keeps its place when its key changes).
    const QString stored = QStringLiteral("SELECT MLSN FROM G_3MMX WHERE MLSN IN (20002, 20003)");
    if (rowsOf(stored).value(0) == QStringLiteral("20002")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET MLSN = 20009 WHERE MLSN = 20002"))
                && exec(QStringLiteral("UPDATE G_3MMX SET MLSN = 20002 WHERE MLSN = 20003"))
                && exec(QStringLiteral("UPDATE G_3MMX SET MLSN = 20003 WHERE MLSN = 20009")));
    }
    QCOMPARE(rowsOf(stored), (QStringList{QStringLiteral("20003"), QStringLiteral("20002")}));
    QVERIFY(addBatch(9002, 9103, 20003, 5) && addBatch(9002, 9104, 20002, 5));
    const Race r = race(TFireBirdDataModule::CeShiDian::PinMuYiSuoDing, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return issueFromBatches(d, {{9103, 20003}, {9104, 20002}}); },
                        [&](TFireBirdDataModule* d) { return d->QingKongKuCun(&m_login); });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    if (!r.theirs) {
        QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX WHERE MLSN IN (20002, 20003) ORDER BY 1")),
                 (QStringList{QStringLiteral("20002|4"), QStringLiteral("20003|4")}));
        QVERIFY(dm()->QingKongKuCun(&m_login));
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE KCSL <> 0")), 0);
}

void TestBingFa::codeWriteVsCodeIssueOfTwoItems_data()
{
    QTest::addColumn<bool>("release");
    QTest::newRow("deleting the codes of two batches") << false;
    QTest::newRow("releasing the codes of a goods-out document") << true;
}

void TestBingFa::codeWriteVsCodeIssueOfTwoItems()
{
    // Codes A1 (batch 9101, item 20001) and B1 (batch 9103, item 20002). The
    // other desk issues B1 and then A1, as scanned, holding both items; this
    // desk deletes or releases both codes, A1's first (batches and items
    // ascending). Without taking the items first it would hold A1 and wait
    // for B1 while the other desk waits for A1.
    QFETCH(bool, release);
    QVERIFY(addItem(20002, RivaZedIre::KuCunLeiBie_XiYao) && addBatch(9002, 9103, 20002, 5));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (88001, 9101, 20001, 'A1', %1, FALSE)")
                     .arg(release ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (88002, 9103, 20002, 'B1', %1, FALSE)")
                     .arg(release ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))));
    if (release) {
        for (const auto& [sn, mlsn, code] : {std::tuple{88102, 20002, "B1"}, std::tuple{88101, 20001, "A1"}})
            QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, SHIFOUCHUKUDAN, CHUKU_MINGXIJILUSN, "
                                        "CHUKU_DANJUHAO, SHOUFEI_MINGXIJILUSN, SHOUFEI_DANJUHAO, MLSN, ZHUISUMA, "
                                        "SHIFOUCHAILING) VALUES (%1, TRUE, -1, 8001, -1, -1, %2, '%3', FALSE)")
                             .arg(sn)
                             .arg(mlsn)
                             .arg(QLatin1String(code))));
    }
    TFireBirdDataModule::SheZhiDengDaiXianShi(RaceLimitMs);
    const QString touch = QStringLiteral("UPDATE G_KC_R3 SET R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE MINGXIJILUSN = %1");
    OtherDesk desk2(m_db->path(),
                    {QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE MLSN = 20001"),
                     QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE MLSN = 20002"),
                     touch.arg(88002)},
                    QStringLiteral("G_"), true, {touch.arg(88001)});
    auto write = [&] {
        return release ? dm()->ShiFangChuKuZhuiSuMa(true, m_login, 8001)
                       : dm()->ShanChuRuKuZhuiSuMa(true, m_login, {9103, 9101});
    };
    QElapsedTimer clock;
    clock.start();
    const bool written = write();
    const qint64 ms = clock.elapsed();
    QCOMPARE(desk2.finish(), QString());
    QVERIFY(desk2.sawWaiting());
    // It waited for the other desk at the item, then went on or was
    // refused, never waiting out the limit in a circle.
    QVERIFY2(ms < InTimeMs, qPrintable(QStringLiteral("%1 ms (the wait limit is %2 ms)").arg(ms).arg(RaceLimitMs)));
    if (!written) {
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
        QVERIFY(write());
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3 ORDER BY 1")),
             (release ? QStringList{QStringLiteral("A1|false"), QStringLiteral("B1|false")} : QStringList()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3")), 0);
}

void TestBingFa::stockTakingVsIssue_data()
{
    QTest::addColumn<bool>("countFirst");
    QTest::newRow("the count holds the batch first") << true;
    QTest::newRow("the issue holds the item first") << false;
}

void TestBingFa::stockTakingVsIssue()
{
    // This desk saves a count of batch 9101 equal to its book (5) on the
    // sheet while the other desk issues 2 of the item from that batch. The
    // count claims the batch whatever its count: an issue that comes while
    // it holds the batch waits, then issues from what was counted; one that
    // holds the item first makes the count wait and post against the book
    // the issue left, named.
    QFETCH(bool, countFirst);
    QList<TPanDianMingXi> sheet;
    QVERIFY(dm()->PanDianPiCi(sheet));
    QList<TPanDianMingXi> counted;
    for (const TPanDianMingXi& line : std::as_const(sheet)) {
        if (line.RUKU_MINGXIJILUSN == 9101)
            counted << line;
    }
    QCOMPARE(counted.size(), 1);
    const int number = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO")));
    QMap<int, int> moved;
    bool countSaved = false;
    auto count5 = [&](TFireBirdDataModule* d) {
        countSaved = d->BaoCunPanDian(true, m_login, number, QString(), counted, &moved);
        return countSaved;
    };
    auto issue2 = [&](TFireBirdDataModule* d) { return issue(d, 2); };
    const Race r = countFirst ? race(TFireBirdDataModule::CeShiDian::TiJiaoQian, QStringLiteral("G_3MMX"), count5, issue2)
                              : race(TFireBirdDataModule::CeShiDian::PinMuYiSuoDing, QStringLiteral("G_3MMX"), issue2,
                                     count5);
    inTime(r);
    const bool issued = countFirst ? r.theirs : r.mine;
    QVERIFY(countSaved || issued);
    if (countFirst) {
        QVERIFY2(countSaved, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        QVERIFY(issued);
    }
    if (countSaved) {
        // The batch holds what was counted (with a gain: with its new
        // batch), less an issue after the count, against the book the save
        // posted.
        const int book = issued && !countFirst ? 3 : 5;
        QCOMPARE(rowsOf(QStringLiteral("SELECT SL_ZHANGMIAN, SL_SHIJI FROM G_KC_P2")),
                 QStringList{QStringLiteral("%1|5").arg(book)});
        QCOMPARE(count(QStringLiteral("SELECT SUM(SHENGYUSHULIANG) FROM G_KC_R2 WHERE MINGXIJILUSN = 9101 OR "
                                      "RUKUDANJUHAO IN (SELECT RUKUDANJUHAO FROM G_KC_R1 WHERE RUKUDANLEIXING = "
                                      "'实物盘盈补上账')")),
                 countFirst ? 3 : 5);
        QMap<int, int> named;
        if (book != 5)
            named.insert(counted.first().MINGXIJILUSN, book);
        QCOMPARE(moved, named);
    }
    if (!issued) {
        // Issued again after the count, it goes.
        QVERIFY(issue(dm(), 2));
    }
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), countSaved && !countFirst ? 15 : 13);
}

void TestBingFa::stockTakingRevocationVsRevocation_data()
{
    QTest::addColumn<int>("counted");
    QTest::newRow("a loss line") << 3;
    QTest::newRow("a gain line") << 7;
}

void TestBingFa::stockTakingRevocationVsRevocation()
{
    // Batch 9101 (book 5) was counted; two desks revoke the line at once.
    // This desk holds the item when the other desk comes: it waits there,
    // reads the line again and is told that it is gone, never a failed
    // statement.
    QFETCH(int, counted);
    QList<TPanDianMingXi> sheet;
    QVERIFY(dm()->PanDianPiCi(sheet));
    QList<TPanDianMingXi> lines;
    for (TPanDianMingXi line : std::as_const(sheet)) {
        if (line.RUKU_MINGXIJILUSN == 9101) {
            line.SL_SHIJI = counted;
            lines << line;
        }
    }
    const int number = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO")));
    QVERIFY2(lines.size() == 1 && dm()->BaoCunPanDian(true, m_login, number, QString(), lines),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    const int line = count(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2"));
    QString theirReason;
    const Race r = race(TFireBirdDataModule::CeShiDian::TiJiaoQian, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return d->CheXiaoPanDianMingXi(true, m_login, line); },
                        [&](TFireBirdDataModule* d) {
                            const bool ok = d->CheXiaoPanDianMingXi(true, m_login, line);
                            theirReason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
                            return ok;
                        });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(!r.theirs);
    QCOMPARE(theirReason, QStringLiteral("这条盘点记录已不存在,可能已被撤销"));
    // Revoked once: the stock as before the count.
    QCOMPARE(stockRows(), (QStringList{QStringLiteral("9101|5"), QStringLiteral("9102|10"), QStringLiteral("20001|15")}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")), 0);
}

void TestBingFa::specialPriceSweepVsRegistration()
{
    // The item's special price 77001 ended in January. This desk's sweep moves
    // it into the history while the other desk replaces it by a new one (its
    // window read 77001). The registration waits for the sweep at the item,
    // then is refused: the special price it read is gone. Never both copy it.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, DENGJIRENSN, "
                                "DENGJISHIJIAN, YUANJIA, TEJIA) VALUES (77001, 20001, '2024-01-01 00:00:00', "
                                "'2024-01-31 23:59:59', 7, '2024-01-01 00:00:00', 12.5, 9.9)")));
    const QDateTime now = dm()->HuoQuFuWuQiShiJian();
    QString theirReason;
    auto registration = [&](TFireBirdDataModule* d, const QVariant& read) {
        const bool ok = d->DengJiTeJia(m_login, 77002, 20001, now, now.addDays(7), 12.5, 8.8, QString(), read);
        theirReason = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        return ok;
    };
    const Race r = race(TFireBirdDataModule::CeShiDian::TiJiaoQian, QStringLiteral("G_3MMX"),
                        [&](TFireBirdDataModule* d) { return d->TingZhiTeJia(m_login, -1); },
                        [&](TFireBirdDataModule* d) { return registration(d, 77001); });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(!r.theirs);
    QCOMPARE(theirReason, TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, BIANGENGRENSN FROM G_3MMX_A4B2")),
             QStringList{QStringLiteral("77001|7")});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B1")), 0);
    // Read again (no special price now), it goes.
    QVERIFY2(registration(dm(), 0), qPrintable(theirReason));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, TEJIA FROM G_3MMX_A4B1")), QStringList{QStringLiteral("77002|8.8")});
}

void TestBingFa::familyJoinVsStaleLeave_data()
{
    QTest::addColumn<bool>("join");
    QTest::newRow("leave from a stale member list") << false;
    QTest::newRow("join to another family") << true;
}

void TestBingFa::familyJoinVsStaleLeave()
{
    // Patient 501 is in no family. This desk adds it to the family and holds
    // the family. The other desk, its member list read while 501 was still a
    // member, removes 501 from it: taking the patient before the family it
    // would hold 501 and wait for the family while this desk waits for 501.
    // Or the other desk adds 501 to a second family at the same time.
    QFETCH(bool, join);
    const int family = dm()->ChuangJianJiaTingDangAn(QStringLiteral("F"));
    const int second = dm()->ChuangJianJiaTingDangAn(QStringLiteral("G"));
    QVERIFY(family > 0 && second > 0);
    QString theirReason;
    const Race r = race(
        TFireBirdDataModule::CeShiDian::JiaTingYiSuoDing, join ? QStringLiteral("G_JT_A2") : QStringLiteral("G_JT_A1"),
        [&](TFireBirdDataModule* d) { return d->GengXinJiaTingChengYuan(m_login, true, family, 501); },
        [&](TFireBirdDataModule* d) {
            const bool ok = d->GengXinJiaTingChengYuan(m_login, join, join ? second : family, 501);
            theirReason = TFireBirdDataModule::CaoZuoYuanYuanYin();
            return ok;
        });
    inTime(r);
    QVERIFY2(r.mine, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(!r.theirs);
    QCOMPARE(theirReason, TFireBirdDataModule::BingFaChongTuWenBen());
    const QString member = QStringLiteral("%1|501").arg(family);
    QCOMPARE(rowsOf(QStringLiteral("SELECT JIATINGSN, AAC001 FROM G_JCXXB WHERE AAC001 = 501")), QStringList{member});
    QCOMPARE(rowsOf(QStringLiteral("SELECT JIATINGSN, BINGRENSN FROM G_JT_A2")), QStringList{member});
}

void TestBingFa::heldRowsEndInTheWaitLimit()
{
    // A wait ends at the limit (the watch times the statements that take
    // rows), else at Firebird's own timeout, whole seconds a little beyond.
    TFireBirdDataModule::SheZhiDengDaiXianShi(2000);
    QString error;
    // Another desk holds the order (never letting go while this one waits).
    {
        OtherDesk desk2(m_db->path(),
                        {QStringLiteral("UPDATE G_YIZHU_A1 SET R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE YIZHUJILUSN = "
                                        "6001")},
                        QString(), false);
        QElapsedTimer waited;
        waited.start();
        const int slip = charge(m_login, orderCharge(), &error);
        const qint64 ms = waited.elapsed();
        desk2.release();
        QCOMPARE(desk2.finish(), QString());
        QCOMPARE(slip, -1);
        QCOMPARE(error, TFireBirdDataModule::BingFaChongTuWenBen());
        QVERIFY2(ms >= 900 && ms < 5000, qPrintable(QString::number(ms)));
    }
    QCOMPARE(balanceCents(501), 10000);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 15);
    // An operation with its own transaction returns false and says why.
    {
        OtherDesk desk2(m_db->path(), otherIssue(8001, 9101, 20001, 1), QString());
        QElapsedTimer waited;
        waited.start();
        const bool revoked = dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9102, true, {}, {}, {}, {}, {}, {}, QString());
        const qint64 ms = waited.elapsed();
        desk2.release();
        QCOMPARE(desk2.finish(), QString());
        QVERIFY(!revoked);
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
        QVERIFY2(ms >= 900 && ms < 5000, qPrintable(QString::number(ms)));
    }
    // The connection works on as before.
    QVERIFY2(charge(m_login, orderCharge(), &error) > 0, qPrintable(error));
}

void TestBingFa::faultInTheChargeTransaction()
{
    // The slip's line cannot be written, after the deduction, the claim and
    // the stock-out went through inside the same transaction.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_AE23_A2 ADD CONSTRAINT CK_TEST CHECK (SL < 6)")));
    const QStringList before = state();
    QString error;
    QCOMPARE(charge(m_login, orderCharge(), &error), -1);
    QCOMPARE(error, QStringLiteral("INSERT G_AE23_A2 ERROR"));
    QCOMPARE(state(), before);
}

void TestBingFa::testPointChangedWhileAnotherDeskWrites()
{
    // A race sets its function for the test points and clears it while the
    // other desk's writes still pass theirs, as when that desk goes on after
    // this one is done. The function (its capture kept apart from it, as
    // the races' are) is changed here all the time while the other desk's
    // writes call it: a call never runs one that was freed meanwhile.
    Desk desk2(m_db->path());
    QVERIFY(desk2.isConnected());
    std::atomic<int> writes{0};
    desk2.start([&](TFireBirdDataModule* d) {
        // Nothing to stop: refused, after the point before its transaction.
        for (; writes < 200; ++writes)
            d->TingZhiTeJia(m_login, 999);
    });
    const QString captured = QStringLiteral("desk 1");
    std::atomic<int> calls{0};
    while (desk2.busy()) {
        TFireBirdDataModule::SheZhiCeShiGouZi([captured, &calls](TFireBirdDataModule::CeShiDian) {
            if (!captured.isEmpty())
                ++calls;
        });
        TFireBirdDataModule::SheZhiCeShiGouZi({});
    }
    desk2.finish();
    QCOMPARE(writes.load(), 200);
}

QTEST_MAIN(TestBingFa)
#include "tst_bingfa.moc"
