#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QDateTime>
#include <QTest>

#include <functional>
#include <memory>

using namespace clinictest;

// Two workstations writing one patient's money at once: revoking a charge
// slip, repaying or writing off its arrears, correcting it, deducting from
// the prepaid account, voiding a deduction or a payment, and the member
// points each slip write recounts. Every pair that can meet on the account,
// the slip or the membership is raced at the data module's test points: both
// desks are done within a second, each either went through or was refused
// with a reason for the operator, the account holds what its entries say,
// every repayment and write-off that went through is on the slip or in its
// archive, and the invariants hold after every case.
class TestBingFaQian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pairOfMoneyWrites_data();
    void pairOfMoneyWrites();

private:
    using Op = std::function<bool(TFireBirdDataModule*)>;
    struct Race {
        bool mine = false;
        bool theirs = false;
        QString mineWhy;
        QString theirsWhy;
        RaceTimes times;
    };

    // The first desk runs `mine`; the first time it reaches `at`, the other
    // desk starts `theirs`, and the first goes on once the other waits in a
    // statement on `waitsOn` (or is done). The lock limit is 3 s here, so a
    // circle of waits would show as a desk done late.
    Race race(TFireBirdDataModule::CeShiDian at, const QString& waitsOn, const Op& mine, const Op& theirs);
    // The write called `name`, with what its window would have read for it
    // now (the arrears, the record numbers).
    Op op(const QString& name) const;
    static int count(const QString& sql) { return scalar(sql).toInt(); }

    std::unique_ptr<ModuleDatabase> m_db;
    std::unique_ptr<Desk> m_desk;
    TDengLuHuiHua m_login;
    // This case's patient, its two slips, its manual deduction and payment.
    int m_patient = 7000;
    int m_slip = -1;
    int m_slipB = -1;
    int m_deduction = -1;
    int m_payment = -1;
};

namespace {

const QString bfqRevokedElsewhere = QStringLiteral("这张收费单已在其他工作站撤销,请重新查询");

} // namespace

void TestBingFaQian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    // A corrected charge time may lie in the past year.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 100000;
}

void TestBingFaQian::init()
{
    // One database for the cases, each with a patient of its own; a case
    // that failed leaves the next a fresh one.
    if (!m_db) {
        m_db = std::make_unique<ModuleDatabase>();
        QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
        QVERIFY(addItem(20001, RivaZedIre::KuCunLeiBie_XiYao)
                && addItem(20003, QStringLiteral("诊疗"), QStringLiteral("静脉输液"), QStringLiteral("次"))
                && addBatch(9001, 9101, 20001, 100000));
        m_desk = std::make_unique<Desk>(m_db->path());
        QVERIFY(m_desk->isConnected());
    }
    ++m_patient;
}

void TestBingFaQian::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    const QStringList broken = afterCase();
    if (!broken.isEmpty() || QTest::currentTestFailed()) {
        m_desk.reset();
        m_db.reset();
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestBingFaQian::cleanupTestCase()
{
    m_desk.reset();
    m_db.reset();
}

TestBingFaQian::Race TestBingFaQian::race(TFireBirdDataModule::CeShiDian at, const QString& waitsOn, const Op& mine,
                                          const Op& theirs)
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(3000);
    Race r;
    const RaceTimes t = clinictest::race(
        *m_desk, at, waitsOn,
        [&] {
            r.mine = mine(dm());
            r.mineWhy = TFireBirdDataModule::CaoZuoYuanYuanYin();
        },
        [&](TFireBirdDataModule* d) {
            r.theirs = theirs(d);
            r.theirsWhy = TFireBirdDataModule::CaoZuoYuanYuanYin();
        });
    r.times = t;
    return r;
}

TestBingFaQian::Op TestBingFaQian::op(const QString& name) const
{
    const TDengLuHuiHua& login = m_login;
    const int patient = m_patient;
    const int slip = m_slip;
    const double arrears = scalar(QStringLiteral("SELECT XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) FROM G_AE23_A1 WHERE "
                                                 "SHOUFEIDANJUHAO = %1")
                                      .arg(slip))
                               .toDouble();
    if (name == QLatin1String("revoke") || name == QLatin1String("revokeB")) {
        const int which = name == QLatin1String("revoke") ? slip : m_slipB;
        return [=, &login](TFireBirdDataModule* d) {
            return d->CheXiaoShouFeiDan(true, login, which, QString(), true);
        };
    }
    if (name == QLatin1String("repayCash") || name == QLatin1String("repayPrepaid")) {
        const bool prepaid = name == QLatin1String("repayPrepaid");
        return [=, &login](TFireBirdDataModule* d) {
            return d->QianFeiHuiKuan(login, patient, slip, arrears, prepaid ? 7.5 : 5.0,
                                     prepaid ? RivaZedIre::FuKuanA2_YuFuFeiDiKou : QStringLiteral("现金"));
        };
    }
    if (name == QLatin1String("writeOff"))
        return [=, &login](TFireBirdDataModule* d) { return d->HeXiaoQianFei(login, slip, arrears); };
    if (name == QLatin1String("correctCashier"))
        return [=, &login](TFireBirdDataModule* d) {
            return d->JiuCuoShouFeiDan(login, slip, {}, 13, {}, {}, {}, {});
        };
    if (name == QLatin1String("correctTime")) {
        // Out of the member's points period.
        const QDateTime before(QDate(2023, 12, 31), QTime(10, 0));
        return [=, &login](TFireBirdDataModule* d) {
            return d->JiuCuoShouFeiDan(login, slip, before, {}, {}, {}, {}, {});
        };
    }
    if (name == QLatin1String("deduct")) {
        return [=, &login](TFireBirdDataModule* d) {
            return d->YuFuFeiKouKuan(true, patient, login.USERSN, 10.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan,
                                     QString(), false)
                   > 0;
        };
    }
    if (name == QLatin1String("voidDeduction")) {
        const int deduction = m_deduction;
        return [=, &login](TFireBirdDataModule* d) {
            return d->ZuoFeiYuFuFeiKouKuan(true, login, deduction, false);
        };
    }
    if (name == QLatin1String("voidPayment")) {
        // Entered by operator 1.
        const int payment = m_payment;
        return [=](TFireBirdDataModule* d) { return d->ZuoFeiYuFuFeiJiaoNa(patient, 1, payment); };
    }
    return {};
}

void TestBingFaQian::pairOfMoneyWrites_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Where the first desk lets the second start: with the account and the
    // slip's stock taken (revocations only), or with all its work done.
    QTest::addColumn<bool>("midRevocation");
    QTest::addColumn<QString>("waitsOn");
    QTest::addColumn<bool>("account");
    // Slip A's paid part taken from the account (else paid in cash).
    QTest::addColumn<bool>("prepaidSlip");
    // What became of each: done, changed (refused as changed meanwhile),
    // revoked (refused, the slip revoked at the other desk) or short (refused,
    // the prepaid balance does not cover it).
    QTest::addColumn<QString>("firstEnds");
    QTest::addColumn<QString>("secondEnds");
    // The second, refused, is asked again on what is stored now, and goes.
    QTest::addColumn<bool>("again");
    QTest::addColumn<int>("balance"); // cents, after all
    QTest::addColumn<int>("points");

    // Each case: an account of 100.00 less a manual deduction of 10.00, a
    // slip A of 60.00 with stock, paid 10.00 (arrears 50.00), and a cash slip
    // B of 20.00; both count for the member's points.
    const QString acct = QStringLiteral("G_AE22_A1"), slip = QStringLiteral("G_AE23_A1"),
                  item = QStringLiteral("G_3MMX"), member = QStringLiteral("G_JCXXB_A3");
    // A revocation that another write meets half-way: a write wholly before
    // it goes with the slip, one after it is refused, the slip being revoked.
    QTest::newRow("revocation, then a repayment from the account")
        << "revoke" << "repayPrepaid" << true << acct << true << false << "done" << "revoked" << false << 9000 << 20;
    QTest::newRow("revocation, then a cash repayment")
        << "revoke" << "repayCash" << true << slip << true << true << "done" << "done" << false << 9000 << 20;
    QTest::newRow("revocation, then a write-off")
        << "revoke" << "writeOff" << true << slip << true << true << "done" << "done" << false << 9000 << 20;
    QTest::newRow("revocation at two desks")
        << "revoke" << "revoke" << true << acct << true << true << "done" << "revoked" << false << 9000 << 20;
    QTest::newRow("revocation at two desks, no account")
        << "revoke" << "revoke" << true << item << false << false << "done" << "revoked" << false << -1 << 20;
    // A revocation done but not yet committed.
    QTest::newRow("revoked, then a cash repayment")
        << "revoke" << "repayCash" << false << slip << true << true << "done" << "revoked" << false << 9000 << 20;
    QTest::newRow("revoked, then a repayment from the account")
        << "revoke" << "repayPrepaid" << false << acct << true << true << "done" << "revoked" << false << 9000 << 20;
    QTest::newRow("revoked, then a write-off")
        << "revoke" << "writeOff" << false << slip << true << true << "done" << "revoked" << false << 9000 << 20;
    QTest::newRow("revoked, then a correction")
        << "revoke" << "correctCashier" << false << slip << true << true << "done" << "revoked" << false << 9000 << 20;
    QTest::newRow("revoked, then a deduction voided")
        << "revoke" << "voidDeduction" << false << acct << true << true << "done" << "done" << false << 10000 << 20;
    // Another write on the slip or the account first: the revocation waits
    // for it and takes it with the slip.
    QTest::newRow("repayment from the account, then a revocation")
        << "repayPrepaid" << "revoke" << false << acct << true << true << "done" << "done" << false << 9000 << 20;
    QTest::newRow("write-off, then a revocation")
        << "writeOff" << "revoke" << false << slip << true << true << "done" << "done" << false << 9000 << 20;
    QTest::newRow("correction, then a revocation")
        << "correctCashier" << "revoke" << false << slip << true << true << "done" << "done" << false << 9000 << 20;
    // Writes on the same arrears, account or membership.
    QTest::newRow("cash repayment, then a write-off")
        << "repayCash" << "writeOff" << false << slip << true << true << "done" << "changed" << false << 8000 << 80;
    QTest::newRow("write-off, then a repayment from the account")
        << "writeOff" << "repayPrepaid" << false << slip << true << true << "done" << "changed" << false << 8000 << 80;
    QTest::newRow("two repayments from the account")
        << "repayPrepaid" << "repayPrepaid" << false << acct << true << true << "done" << "changed" << false << 7250
        << 80;
    // A write that waited at the account goes on with the balance the
    // other desk left: refused only where it no longer covers it.
    QTest::newRow("payment voided, then a repayment from the account")
        << "voidPayment" << "repayPrepaid" << false << acct << true << true << "done" << "short" << false << -2000
        << 80;
    QTest::newRow("deduction voided, then a deduction")
        << "voidDeduction" << "deduct" << false << acct << true << true << "done" << "done" << false << 8000 << 80;
    QTest::newRow("charge time corrected, then the other slip revoked")
        << "correctTime" << "revokeB" << false << member << true << true << "done" << "changed" << true << 8000 << 0;
    QTest::newRow("other slip revoked, then the charge time corrected")
        << "revokeB" << "correctTime" << false << member << true << true << "done" << "changed" << true << 8000 << 0;
}

void TestBingFaQian::pairOfMoneyWrites()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, midRevocation);
    QFETCH(QString, waitsOn);
    QFETCH(bool, account);
    QFETCH(bool, prepaidSlip);
    QFETCH(QString, firstEnds);
    QFETCH(QString, secondEnds);
    QFETCH(bool, again);
    QFETCH(int, balance);
    QFETCH(int, points);

    QVERIFY(addPatient(m_patient) && addMember(m_patient, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    Charge a;
    a.patient = m_patient;
    a.lines = {{20001, RivaZedIre::KuCunLeiBie_XiYao, 2, 12.5, 12.5}, {20003, QStringLiteral("诊疗"), 1, 35.0, 35.0}};
    a.paid = 10.0;
    if (account) {
        QVERIFY(openAccount(m_patient, QStringLiteral("100.00")));
        m_payment = count(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A2 WHERE BINGRENSN = %1").arg(m_patient));
        m_deduction = dm()->YuFuFeiKouKuan(true, m_patient, m_login.USERSN, 10.0,
                                           RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
        QVERIFY(m_deduction > 0);
    }
    if (prepaidSlip)
        a.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    Charge b;
    b.patient = m_patient;
    b.lines = {{20003, QStringLiteral("诊疗"), 1, 20.0, 20.0}};
    QString error;
    m_slip = charge(m_login, a, &error);
    QVERIFY2(m_slip > 0, qPrintable(error));
    m_slipB = charge(m_login, b, &error);
    QVERIFY2(m_slipB > 0, qPrintable(error));

    const Race r = race(midRevocation ? TFireBirdDataModule::CeShiDian::ChuKuDanYiCheXiao
                                      : TFireBirdDataModule::CeShiDian::TiJiaoQian,
                        waitsOn, op(first), op(second));
    const RaceTimes& t = r.times;
    QVERIFY2(t.resumed >= 0, "the other desk was never started");
    QVERIFY2(t.firstDone - t.resumed < 1000 && t.otherDone - t.resumed < 1000,
             qPrintable(QStringLiteral("this desk %1 ms, the other %2 ms after it went on")
                            .arg(t.firstDone - t.resumed)
                            .arg(t.otherDone - t.resumed)));
    auto ended = [](bool done, const QString& why) {
        if (done)
            return QStringLiteral("done");
        if (why == TFireBirdDataModule::BingFaChongTuWenBen())
            return QStringLiteral("changed");
        if (why == bfqRevokedElsewhere)
            return QStringLiteral("revoked");
        if (why == RivaZedIre::T359_NiXuanZeBingRenYu)
            return QStringLiteral("short");
        return QStringLiteral("refused: ") + (why.isEmpty() ? QStringLiteral("(no reason)") : why);
    };
    QCOMPARE(ended(r.mine, r.mineWhy), firstEnds);
    QCOMPARE(ended(r.theirs, r.theirsWhy), secondEnds);

    int repaid = 0, writtenOff = 0;
    auto tally = [&](const QString& name, bool done) {
        repaid += done && name.startsWith(QLatin1String("repay"));
        writtenOff += done && name == QLatin1String("writeOff");
    };
    tally(first, r.mine);
    tally(second, r.theirs);
    if (again) {
        const bool done = op(second)(dm());
        QVERIFY2(done, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        tally(second, done);
    }

    // Every repayment and write-off that went through is on the slip or,
    // revoked, in its archive; the account is what is left of its entries.
    const QString slip = QString::number(m_slip);
    const bool revoked = count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = ") + slip) == 0;
    const QString kept = revoked ? QStringLiteral("T2") : QString();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HK%1 WHERE SHOUFEIDANJUHAO = %2").arg(kept, slip)),
             repaid);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HX%1 WHERE SHOUFEIDANJUHAO = %2").arg(kept, slip)),
             writtenOff);
    QCOMPARE(account ? balanceCents(m_patient) : -1, qint64(balance));
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = %1").arg(m_patient)), points);
}

QTEST_MAIN(TestBingFaQian)
#include "tst_bingfaqian.moc"
