#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "JinE.h"
#include "RivaZedIre.h"
#include "support/Invariants.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShouFeiDanJiLu.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace clinictest;

// Prepaid deductions, arrears repayment, the order claim, charge slips and
// their revocation against a real database. Money is read back as whole
// cents; the stock and money invariants are checked after every case.
class TestShouFei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deduction_data();
    void deduction();
    void deductionRowAndReversal();
    void reversalRefusals();
    void paidDeductionsAreNotVoidedAlone();
    void moneyRoundsOnTheDecimalValue_data();
    void moneyRoundsOnTheDecimalValue();
    void joinedDeductionFailurePassesOn();

    void repayment_data();
    void repayment();
    void repaymentFromPrepaidIsOneTransaction();
    void repaymentAndWriteOffSayWhy();
    void threeDecimalArrearsCanBeSettled();

    void slipWritesHeadAndLines();
    void slipRefusesBadLinksAndAmounts_data();
    void slipRefusesBadLinksAndAmounts();
    void invariantsHoldThePrepaidPart();
    void invariantsHoldTheSlipTotal_data();
    void invariantsHoldTheSlipTotal();
    void memberPoints();
    void specialPrice();
    void listTotalSplit_data();
    void listTotalSplit();

    void claimRefusesChangedOrder_data();
    void claimRefusesChangedOrder();

    void chargeAmounts_data();
    void chargeAmounts();
    void chargeAndRevokeRoundTrip();
    void revokeSlipWithRepaymentsAndWriteOff();
    void revokeKeepsTheDayLimit();
    void revokeSlipWithoutLines();
    void revokeFailureLeavesEverything();
    void revokeStopsOnAFailedRead();

private:
    static qint64 cents(const QString& sql) { return scalar(QStringLiteral("SELECT CAST((%1) * 100 AS BIGINT) FROM "
                                                                        "RDB$DATABASE").arg(sql)).toLongLong(); }
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static qint64 balance(int patient)
    {
        return cents(QStringLiteral("SELECT XJ_K1 - XJ_K2 FROM G_AE22_A1 WHERE BINGRENSN = %1").arg(patient));
    }
    static qint64 outstanding(int slip)
    {
        return cents(QStringLiteral("SELECT XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                         .arg(slip));
    }
    // Everything the operations of this file may write.
    static QStringList snapshot();
    // Quantities and balances: what a revocation must give back exactly.
    static QStringList state();
    // A slip written straight into the table.
    static void insertSlip(int slip, int patient, const QString& payable, const QString& paid);
    static TShouFeiDanJiLu head(int slip, int patient, double payable, double paid);
    static TShouFeiDanMingXiJiLu line(int slip, int lineSN, int mlsn, int quantity, double price);
    // A slip of 3 x 12.50 of item 20001, paid from an account of 100.00.
    int chargeStockFromAccount();

    std::unique_ptr<ModuleDatabase> m_db;
    TDengLuHuiHua m_login;
};

void TestShouFei::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    // Slips written straight into the table are dated 2024; the day limit
    // has a case of its own.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 100000;
}

void TestShouFei::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addPatient(501) && addPatient(502, QStringLiteral("李四")));
    QVERIFY(addItem(20001, RivaZedIre::KuCunLeiBie_XiYao) && addItem(20002, RivaZedIre::KuCunLeiBie_WeiCai)
            && addItem(20003, QStringLiteral("诊疗"), QStringLiteral("静脉输液"), QStringLiteral("次")));
}

void TestShouFei::cleanup()
{
    const QStringList broken = afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QStringList TestShouFei::snapshot()
{
    const ReadTogether together;
    return rowsOf(QStringLiteral("SELECT * FROM G_AE22_A1 ORDER BY BINGRENSN"))
           + rowsOf(QStringLiteral("SELECT * FROM G_AE22_A3 ORDER BY MINGXIJILUHAO"))
           + rowsOf(QStringLiteral("SELECT * FROM G_AE23_A1 ORDER BY SHOUFEIDANJUHAO"))
           + rowsOf(QStringLiteral("SELECT * FROM G_AE23_A2 ORDER BY SHOUFEIDANJUHAO, MINGXIJILUSN"))
           + rowsOf(QStringLiteral("SELECT * FROM G_AE23_A1T2 ORDER BY SHOUFEIDANJUHAO"))
           + rowsOf(QStringLiteral("SELECT * FROM G_AE23_GR_HK ORDER BY MINGXIJILUSN"))
           + rowsOf(QStringLiteral("SELECT * FROM G_AE23_GR_HX ORDER BY SHOUFEIDANJUHAO"))
           + rowsOf(QStringLiteral("SELECT YIZHUJILUSN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT * FROM G_KC_C1 ORDER BY CHUKUDANJUHAO"))
           + rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT AAC001, DANGQIANJIFEN FROM G_JCXXB_A3 ORDER BY 1"));
}

QStringList TestShouFei::state()
{
    const ReadTogether together;
    return rowsOf(QStringLiteral("SELECT BINGRENSN, XJ_K1, XJ_K2 FROM G_AE22_A1 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT MINGXIJILUHAO, JINE_K2, ZUOFEIBIAOZHI FROM G_AE22_A3 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO FROM G_AE23_A1 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT YIZHUJILUSN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT AAC001, DANGQIANJIFEN FROM G_JCXXB_A3 ORDER BY 1"));
}

void TestShouFei::insertSlip(int slip, int patient, const QString& payable, const QString& paid)
{
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIDANPICIHAO, SHOUFEIYUANSN, "
                                "SHOUFEISHIJIAN, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A1K3, "
                                "XJ_A1K4, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K3_INIT, XJ_A2K4, YAOPINCAILIAOCHUKU, "
                                "SHOUFEIFANGSHI) VALUES (%1, %1, 3, '2024-05-06 08:30:00', %2, '张三', '男', "
                                "'无第三方支付', '现金', 0, 0, 0, 0, %3, %3, %4, %4, 0, '仅收费不出库', '机动收费')")
                     .arg(slip)
                     .arg(patient)
                     .arg(payable, paid)));
}

TShouFeiDanJiLu TestShouFei::head(int slip, int patient, double payable, double paid)
{
    TShouFeiDanJiLu h;
    h.SHOUFEIDANJUHAO = slip;
    h.SHOUFEIDANPICIHAO = slip - 1;
    h.SHOUFEIYUANSN = 7;
    h.BINGRENSN = patient;
    h.XM = QStringLiteral("张三");
    h.XB = QStringLiteral("男");
    h.FUKUAN_A1 = QStringLiteral("无第三方支付");
    h.FUKUAN_A2 = QStringLiteral("现金");
    h.XJ_A2K1 = payable;
    h.XJ_A2K2 = payable;
    h.XJ_A2K3 = paid;
    h.YISHENGSN = 4;
    h.KESHISN = 1;
    h.YAOPINCAILIAOCHUKU = RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu;
    h.SHOUFEIFANGSHI = RivaZedIre::ShouFeiFangShi_JiDongShouFei;
    h.MENZHENZHENDUAN = QStringLiteral("上呼吸道感染");
    h.ICDBIANMA = QStringLiteral("J06.9");
    return h;
}

TShouFeiDanMingXiJiLu TestShouFei::line(int slip, int lineSN, int mlsn, int quantity, double price)
{
    TShouFeiDanMingXiJiLu l;
    l.SHOUFEIDANJUHAO = slip;
    l.MINGXIJILUSN = lineSN;
    l.MLSN = mlsn;
    l.MC = QStringLiteral("阿莫西林");
    l.GG = QStringLiteral("0.25g*24");
    l.DW = QStringLiteral("盒");
    l.SL = quantity;
    l.DJ_K1 = price;
    l.DJ_K2 = price;
    l.YPSFJY = true;
    l.YBLB = QStringLiteral("甲");
    return l;
}

int TestShouFei::chargeStockFromAccount()
{
    if (!openAccount(501, QStringLiteral("100.00")) || !addBatch(9001, 9101, 20001, 10))
        return -1;
    Charge c;
    c.patient = 501;
    c.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    c.lines = {{20001, RivaZedIre::KuCunLeiBie_XiYao, 3, 12.5, 12.5}};
    return charge(m_login, c);
}

// ---- prepaid deductions ----

void TestShouFei::deduction_data()
{
    QTest::addColumn<QString>("account"); // deposit, "locked", or empty for none
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("overdraft");
    QTest::addColumn<int>("result");      // 1: a deduction number, else the refusal
    QTest::addColumn<qint64>("balanceAfter");

    QTest::newRow("part of the balance") << "100.00" << 30.0 << false << 1 << qint64(7000);
    QTest::newRow("exactly the balance") << "100.00" << 100.0 << false << 1 << qint64(0);
    QTest::newRow("a cent more") << "100.00" << 100.01 << false << 0 << qint64(10000);
    QTest::newRow("a cent more with overdraft") << "100.00" << 100.01 << true << 1 << qint64(-1);
    QTest::newRow("three decimals round to the cent") << "100.00" << 99.995 << false << 1 << qint64(0);
    QTest::newRow("below a cent") << "100.00" << 0.004 << false << -1 << qint64(10000);
    QTest::newRow("zero") << "100.00" << 0.0 << false << -1 << qint64(10000);
    QTest::newRow("negative") << "100.00" << -5.0 << true << -1 << qint64(10000);
    QTest::newRow("locked account") << "locked" << 5.0 << true << -1 << qint64(5000);
    QTest::newRow("no account") << "" << 5.0 << true << -1 << qint64(0);
}

void TestShouFei::deduction()
{
    QFETCH(QString, account);
    QFETCH(double, amount);
    QFETCH(bool, overdraft);
    QFETCH(int, result);
    QFETCH(qint64, balanceAfter);
    if (account == QLatin1String("locked")) {
        QVERIFY(openAccount(501, QStringLiteral("50.00")));
        QVERIFY(exec(QStringLiteral("UPDATE G_AE22_A1 SET ISLOCKED = TRUE WHERE BINGRENSN = 501")));
    } else if (!account.isEmpty()) {
        QVERIFY(openAccount(501, account));
    }
    const QStringList before = snapshot();

    const int sn = dm()->YuFuFeiKouKuan(true, 501, 7, amount, RivaZedIre::KouFeiFangShi_ShouGongKouKuan,
                                        QStringLiteral("手工"), overdraft);
    if (result == 1) {
        QVERIFY2(sn >= 100000, qPrintable(QString::number(sn)));
    } else {
        QCOMPARE(sn, result);
        QCOMPARE(snapshot(), before);
    }
    QCOMPARE(balance(501), balanceAfter);
}

void TestShouFei::deductionRowAndReversal()
{
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    const int a = dm()->YuFuFeiKouKuan(true, 501, 7, 30.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan,
                                       QStringLiteral("代购"), false);
    const int b = dm()->YuFuFeiKouKuan(true, 501, 8, 20.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    QVERIFY(a > 0 && b > a);
    QCOMPARE(rowsOf(QStringLiteral("SELECT BINGRENSN, USERSN, JINE_K2, KOUFEIBEIZHU, ZUOFEIBIAOZHI, KOUFEIFANGSHI, "
                                   "ZUOFEIZHESN, ZUOFEISHIJIAN, GUANLIANDANJUHAO, KOUFEISHIJIAN IS NOT NULL FROM "
                                   "G_AE22_A3 WHERE MINGXIJILUHAO = %1")
                        .arg(a)),
             QStringList{QStringLiteral("501|7|30|代购|false|手工扣款|-1|NULL|-1|true")});
    QCOMPARE(balance(501), 5000);

    // Voided, only by the operator who entered it: the row stays with its
    // voider; the money is back.
    TDengLuHuiHua voider;
    voider.USERSN = 9;
    QVERIFY(!dm()->ZuoFeiYuFuFeiKouKuan(true, voider, a, false));
    voider.USERSN = 7;
    QVERIFY(dm()->ZuoFeiYuFuFeiKouKuan(true, voider, a, false));
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZUOFEIBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN IS NOT NULL FROM G_AE22_A3 "
                                   "WHERE MINGXIJILUHAO = %1")
                        .arg(a)),
             QStringList{QStringLiteral("true|7|true")});
    QCOMPARE(balance(501), 8000);
    // Deleted: the row goes; the money is back.
    QVERIFY(dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, b, true));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A3 WHERE MINGXIJILUHAO = %1").arg(b)), 0);
    QCOMPARE(balance(501), 10000);
}

void TestShouFei::reversalRefusals()
{
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    const int a = dm()->YuFuFeiKouKuan(true, 501, 7, 30.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false);
    QVERIFY(dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, a, false));
    const QStringList before = snapshot();

    // A void deduction is not voided again (its voider and time stay).
    TDengLuHuiHua other;
    other.USERSN = 11;
    QVERIFY(!dm()->ZuoFeiYuFuFeiKouKuan(true, other, a, false));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这笔预付费扣款已经作废,不能再次作废"));
    // One that another desk deleted meanwhile: changed meanwhile.
    QVERIFY(!dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, 987654, false));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QVERIFY(!dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, 987654, true));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(snapshot(), before);
    QCOMPARE(balance(501), 10000);
}

void TestShouFei::joinedDeductionFailurePassesOn()
{
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    QSqlDatabase db = dm()->LianJie();
    QVERIFY(db.transaction());
    QString text;
    try {
        dm()->ZuoFeiYuFuFeiKouKuan(false, m_login, 987654, true);
    } catch (const TShuJuCuoWu& error) {
        text = error.WenBen();
    }
    QCOMPARE(text, TFireBirdDataModule::BingFaChongTuWenBen());
    // The caller's transaction is still open and its own.
    QVERIFY(dm()->YuFuFeiKouKuan(false, 501, 7, 10.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false) > 0);
    QVERIFY(db.rollback());
    QCOMPARE(balance(501), 10000);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A3")), 0);
}

void TestShouFei::paidDeductionsAreNotVoidedAlone()
{
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    Charge c;
    c.patient = 501;
    c.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    c.lines = {{20003, QStringLiteral("诊疗"), 2, 30.0, 30.0}};
    c.paid = 40.0;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, slip, 20.0, 15.0, RivaZedIre::FuKuanA2_YuFuFeiDiKou));
    const int manual = dm()->YuFuFeiKouKuan(true, 501, 7, 5.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(),
                                            false);
    QCOMPARE(balance(501), 10000 - 4000 - 1500 - 500);
    const QStringList before = snapshot();

    // The money that paid the slip and its repayment comes back only with
    // the slip's revocation; a deduction made by hand is voided as ever.
    const QString refusal = QStringLiteral("这笔预付费扣款已用于收费单或欠费回款,只能随收费单撤销退回");
    for (const QString& kind : {RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou,
                                RivaZedIre::KouFeiFangShi_QianFeiHuiKuanDiKou}) {
        const int deduction = scalar(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A3 WHERE KOUFEIFANGSHI = '%1'")
                                         .arg(kind))
                                  .toInt();
        QVERIFY(!dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, deduction, false));
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), refusal);
    }
    QCOMPARE(snapshot(), before);
    QVERIFY(dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, manual, false));
    QCOMPARE(balance(501), 10000 - 4000 - 1500);
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true));
    QCOMPARE(balance(501), 10000);
}

void TestShouFei::moneyRoundsOnTheDecimalValue_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("cents");
    // The doubles of 1.005 and 2.675 lie just below them; 0.1 + 0.2 just above 0.3.
    QTest::newRow("1.005") << 1.005 << qint64(101);
    QTest::newRow("2.675") << 2.675 << qint64(268);
    QTest::newRow("-1.005") << -1.005 << qint64(-101);
    QTest::newRow("1.0049") << 1.0049 << qint64(100);
    QTest::newRow("99.995") << 99.995 << qint64(10000);
    QTest::newRow("0.1 + 0.2") << (0.1 + 0.2) << qint64(30);
    QTest::newRow("0.004") << 0.004 << qint64(0);
    QTest::newRow("-0.005") << -0.005 << qint64(-1);
    QTest::newRow("a price times a quantity") << (3 * 0.335) << qint64(101);
    QTest::newRow("large") << 123456789012.345 << qint64(12345678901235);
}

void TestShouFei::moneyRoundsOnTheDecimalValue()
{
    QFETCH(double, amount);
    QFETCH(qint64, cents);
    QCOMPARE(jine::fen(amount), cents);
    // Stored as rounded: a deduction of the amount takes exactly those cents.
    if (cents > 0 && cents < 10000) {
        QVERIFY(openAccount(501, QStringLiteral("100.00")));
        QVERIFY(dm()->YuFuFeiKouKuan(true, 501, 7, amount, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(),
                                     false)
                > 0);
        QCOMPARE(balance(501), 10000 - cents);
    }
}

// ---- arrears repayment ----

void TestShouFei::repayment_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("deposit"); // prepaid account, empty for none
    QTest::addColumn<double>("asRead");   // outstanding as the window read it
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("outstandingAfter"); // -1: refused, nothing written

    const QString cash = QStringLiteral("现金");
    const QString prepaid = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    QTest::newRow("all of it") << cash << "" << 40.0 << 40.0 << qint64(0);
    QTest::newRow("up to the cent") << cash << "" << 40.0 << 39.99 << qint64(1);
    QTest::newRow("a cent more") << cash << "" << 40.0 << 40.01 << qint64(-1);
    QTest::newRow("zero") << cash << "" << 40.0 << 0.0 << qint64(-1);
    QTest::newRow("negative") << cash << "" << 40.0 << -1.0 << qint64(-1);
    QTest::newRow("stale outstanding") << cash << "" << 45.0 << 10.0 << qint64(-1);
    QTest::newRow("computed double of the same cents") << cash << "" << (100.0 - 60.0) << (100.0 - 60.01)
                                                        << qint64(1);
    QTest::newRow("from the prepaid account") << prepaid << "50.00" << 40.0 << 40.0 << qint64(0);
    QTest::newRow("prepaid balance short") << prepaid << "39.99" << 40.0 << 40.0 << qint64(-1);
    QTest::newRow("no prepaid account") << prepaid << "" << 40.0 << 40.0 << qint64(-1);
}

void TestShouFei::repayment()
{
    QFETCH(QString, method);
    QFETCH(QString, deposit);
    QFETCH(double, asRead);
    QFETCH(double, amount);
    QFETCH(qint64, outstandingAfter);
    if (!deposit.isEmpty())
        QVERIFY(openAccount(501, deposit));
    insertSlip(3001, 501, QStringLiteral("100.00"), QStringLiteral("60.00"));
    const QStringList before = snapshot();
    const qint64 balanceBefore = balance(501);

    const bool ok = dm()->QianFeiHuiKuan(m_login, 501, 3001, asRead, amount, method);
    QCOMPARE(ok, outstandingAfter >= 0);
    if (!ok) {
        QCOMPARE(snapshot(), before);
        return;
    }
    QCOMPARE(outstanding(3001), outstandingAfter);
    const qint64 repaid = 4000 - outstandingAfter;
    QSqlQuery h(dm()->LianJie());
    QVERIFY(h.exec(QStringLiteral("SELECT MINGXIJILUSN, CAST(A2K3 * 100 AS BIGINT), CAOZUOYUANSN, FUKUAN_A2, "
                                  "HUIKUANSHIJIAN FROM G_AE23_GR_HK WHERE SHOUFEIDANJUHAO = 3001"))
             && h.next());
    const int repaymentSN = h.value(0).toInt();
    QCOMPARE(h.value(1).toLongLong(), repaid);
    QCOMPARE(h.value(2).toInt(), 7);
    QCOMPARE(h.value(3).toString(), method);
    QVERIFY(!h.value(4).isNull());
    h.finish();
    if (method == RivaZedIre::FuKuanA2_YuFuFeiDiKou) {
        QCOMPARE(balance(501), balanceBefore - repaid);
        QCOMPARE(rowsOf(QStringLiteral("SELECT KOUFEIFANGSHI, GUANLIANDANJUHAO, CAST(JINE_K2 * 100 AS BIGINT) FROM "
                                       "G_AE22_A3")),
                 QStringList{QStringLiteral("欠费回款抵扣|%1|%2").arg(repaymentSN).arg(repaid)});
    }
}

void TestShouFei::repaymentFromPrepaidIsOneTransaction()
{
    QVERIFY(openAccount(501, QStringLiteral("50.00")));
    insertSlip(3001, 501, QStringLiteral("100.00"), QStringLiteral("60.00"));
    // The repayment row cannot be written: the deduction made before it in
    // the same call must not survive.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_AE23_GR_HK ADD CONSTRAINT CK_TEST_HK CHECK (A2K3 < 30)")));
    const QStringList before = snapshot();
    QVERIFY(!dm()->QianFeiHuiKuan(m_login, 501, 3001, 40.0, 40.0, RivaZedIre::FuKuanA2_YuFuFeiDiKou));
    QCOMPARE(snapshot(), before);
    QCOMPARE(balance(501), 5000);
    // A slip of another patient is not repaid from this account.
    insertSlip(3002, 502, QStringLiteral("10.00"), QStringLiteral("0.00"));
    const QStringList withSecondSlip = snapshot();
    QVERIFY(!dm()->QianFeiHuiKuan(m_login, 501, 3002, 10.0, 10.0, RivaZedIre::FuKuanA2_YuFuFeiDiKou));
    QCOMPARE(snapshot(), withSecondSlip);
    QCOMPARE(balance(501), 5000);
}

void TestShouFei::repaymentAndWriteOffSayWhy()
{
    QVERIFY(openAccount(501, QStringLiteral("5.00")));
    insertSlip(3001, 501, QStringLiteral("100.00"), QStringLiteral("60.00"));
    QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, 3001, 40.0, 10.0, QStringLiteral("现金")));
    const QStringList before = snapshot();
    // Another desk's repayment changed the arrears since 40.00 was read.
    QVERIFY(!dm()->QianFeiHuiKuan(m_login, 501, 3001, 40.0, 20.0, QStringLiteral("现金")));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QVERIFY(!dm()->HeXiaoQianFei(m_login, 3001, 40.0));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    // The prepaid account holds too little.
    QVERIFY(!dm()->QianFeiHuiKuan(m_login, 501, 3001, 30.0, 20.0, RivaZedIre::FuKuanA2_YuFuFeiDiKou));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), RivaZedIre::T359_NiXuanZeBingRenYu);
    QCOMPARE(snapshot(), before);
}

void TestShouFei::threeDecimalArrearsCanBeSettled()
{
    // Amounts with three decimals: the slip stores them rounded to the cent
    // on their decimal value (2.675 is 2.68, 1.005 is 1.01 although the double
    // lies below it), and the repayment and the write-off compare the same
    // rounded amounts with what is stored, so the arrears can always be
    // settled to zero.
    QVERIFY(dm()->ShengChengShouFeiDan(true, head(3001, 501, 2.675, 0.5), {}, -1, -1, -1));
    QCOMPARE(cents(QStringLiteral("SELECT XJ_A2K2 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")), 268);
    const QString arrears = QStringLiteral("SELECT XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001");
    QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, 3001, scalar(arrears).toDouble(), 1.005, QStringLiteral("现金")));
    QCOMPARE(outstanding(3001), 117);
    QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, 3001, scalar(arrears).toDouble(), 0.175, QStringLiteral("现金")));
    QCOMPARE(outstanding(3001), 99);
    QVERIFY(dm()->HeXiaoQianFei(m_login, 3001, scalar(arrears).toDouble()));
    QCOMPARE(outstanding(3001), 0);
}

// ---- charge slips ----

void TestShouFei::slipWritesHeadAndLines()
{
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    TShouFeiDanJiLu h = head(3001, 501, 69.70, 50.0);
    h.FUKUAN_A1 = QStringLiteral("商业保险");
    h.XJ_A1K1 = 30.40;
    h.XJ_A1K2 = 30.40;
    h.XJ_A1K3 = 30.40;
    h.BZXX = QStringLiteral("备注 'x'");
    TShouFeiDanMingXiJiLu l1 = line(3001, 1, 20001, 2, 25.05);
    TShouFeiDanMingXiJiLu l2 = line(3001, 2, 20003, 1, 50.0);
    QVERIFY(dm()->ShengChengShouFeiDan(true, h, {&l1, &l2}, 0, -1, 0));

    QCOMPARE(rowsOf(QStringLiteral(
                 "SELECT SHOUFEIDANPICIHAO, SHOUFEIYUANSN, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, "
                 "CAST(XJ_A1K1 * 100 AS BIGINT), CAST(XJ_A1K2 * 100 AS BIGINT), CAST(XJ_A1K3 * 100 AS BIGINT), "
                 "CAST(XJ_A1K4 * 100 AS BIGINT), CAST(XJ_A2K1 * 100 AS BIGINT), CAST(XJ_A2K2 * 100 AS BIGINT), "
                 "CAST(XJ_A2K3 * 100 AS BIGINT), CAST(XJ_A2K3_INIT * 100 AS BIGINT), CAST(XJ_A2K4 * 100 AS BIGINT), "
                 "YISHENGSN, KESHISN, BZXX, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, MENZHENZHENDUAN, ICDBIANMA, "
                 "SHOUFEISHIJIAN IS NOT NULL, CHAR_LENGTH(R_GUID) FROM G_AE23_A1")),
             QStringList{QStringLiteral("3000|7|501|张三|男|商业保险|现金|3040|3040|3040|0|6970|6970|5000|5000|0|4|1|"
                                        "备注 'x'|仅收费不出库|机动收费|上呼吸道感染|J06.9|true|36")});
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, YPSFJY, YBLB FROM "
                                   "G_AE23_A2 ORDER BY 1")),
             (QStringList{QStringLiteral("1|20001|阿莫西林|0.25g*24|盒|2|25.05|25.05|true|甲"),
                          QStringLiteral("2|20003|阿莫西林|0.25g*24|盒|1|50|50|true|甲")}));
    // 30.40 + 69.70 payable: 100 points.
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 501")), 100);

    // A slip without lines and links; a patient who is no member.
    QVERIFY(dm()->ShengChengShouFeiDan(true, head(3002, 502, 0.0, 0.0), {}, -1, 0, -1));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3002")), 1);
}

void TestShouFei::slipRefusesBadLinksAndAmounts_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text"); // passed on when joined
    QTest::newRow("no such goods-out document") << "document" << "UPDATE G_KC_C1 ERROR";
    QTest::newRow("goods-out document of another slip") << "linked document" << "UPDATE G_KC_C1 ERROR";
    QTest::newRow("order not claimed") << "unclaimed order" << "UPDATE G_YIZHU_A1 ERROR";
    QTest::newRow("order of another patient") << "foreign order" << "UPDATE G_YIZHU_A1 ERROR";
    QTest::newRow("deduction of another patient") << "foreign deduction" << "UPDATE G_AE22_A3 ERROR";
    QTest::newRow("deduction linked already") << "linked deduction" << "UPDATE G_AE22_A3 ERROR";
    // The prepaid part is exactly the charge deduction that paid it.
    QTest::newRow("prepaid without its deduction") << "no deduction" << "UPDATE G_AE22_A3 ERROR";
    QTest::newRow("deduction of another amount") << "short deduction" << "UPDATE G_AE22_A3 ERROR";
    QTest::newRow("deduction of a cash slip") << "cash slip" << "UPDATE G_AE22_A3 ERROR";
    QTest::newRow("manual deduction") << "manual deduction" << "UPDATE G_AE22_A3 ERROR";
    QTest::newRow("line of another slip") << "line" << "INSERT G_AE23_A2 ERROR";
    QTest::newRow("paid more than payable") << "overpaid" << "INSERT G_AE23_A1 ERROR";
    QTest::newRow("negative payable") << "negative" << "INSERT G_AE23_A1 ERROR";
    QTest::newRow("slip number taken") << "duplicate" << "INSERT G_AE23_A1 ERROR";
}

void TestShouFei::slipRefusesBadLinksAndAmounts()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    QVERIFY(openAccount(501, QStringLiteral("100.00")) && openAccount(502, QStringLiteral("100.00")));
    QVERIFY(addBatch(9001, 9101, 20001, 10));
    insertSlip(2999, 501, QStringLiteral("1.00"), QStringLiteral("1.00"));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, SHOUFEIDANJUHAO, CHUKUPICIHAO) VALUES "
                                "(8001, -1, 8000)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, SHOUFEIDANJUHAO, CHUKUPICIHAO) VALUES "
                                "(8002, 2999, 8000)")));
    for (const QString& v : {QStringLiteral("8001, 8101"), QStringLiteral("8002, 8102")})
        QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, SL, RUKU_MINGXIJILUSN) "
                                    "VALUES (%1, 20001, 1, 9101)")
                         .arg(v)));
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 8 WHERE MINGXIJILUSN = 9101")));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 8 WHERE MLSN = 20001")));
    QVERIFY(addOrder(6001, 501, {{1, 20001, QStringLiteral("1"), 1, 1, QStringLiteral("10"), QStringLiteral("10")}}));
    QVERIFY(addOrder(6002, 502, {{2, 20001, QStringLiteral("1"), 1, 1, QStringLiteral("10"), QStringLiteral("10")}}));
    QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE WHERE YIZHUJILUSN = 6002")));
    const QString charging = RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou;
    auto deduct = [&](int patient, double amount, const QString& kind) {
        return dm()->YuFuFeiKouKuan(true, patient, 7, amount, kind, QString(), false);
    };
    // Slip 2999 was paid 1.00 from the prepaid account.
    const int own = deduct(501, 1.0, charging);
    QVERIFY(exec(QStringLiteral("UPDATE G_AE22_A3 SET GUANLIANDANJUHAO = 2999 WHERE MINGXIJILUHAO = %1").arg(own)));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET FUKUAN_A2 = '预付费抵扣' WHERE SHOUFEIDANJUHAO = 2999")));
    // Deductions the slip below might wrongly take: of another patient, of
    // the right amount, of too little, made by hand.
    const int foreign = deduct(502, 10.0, charging);
    const int fresh = deduct(501, 10.0, charging);
    const int shortOne = deduct(501, 9.0, charging);
    const int manual = deduct(501, 10.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan);
    QVERIFY(own > 0 && foreign > 0 && fresh > 0 && shortOne > 0 && manual > 0);

    TShouFeiDanJiLu h = head(3001, 501, 10.0, 10.0);
    const QString prepaid = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    TShouFeiDanMingXiJiLu l = line(3001, 1, 20001, 1, 10.0);
    int document = -1, order = -1, deduction = -1;
    if (fault == QLatin1String("document"))
        document = 8999;
    else if (fault == QLatin1String("linked document"))
        document = 8002;
    else if (fault == QLatin1String("unclaimed order"))
        order = 6001;
    else if (fault == QLatin1String("foreign order"))
        order = 6002;
    else if (fault == QLatin1String("cash slip"))
        deduction = fresh;
    if (fault.endsWith(QLatin1String("deduction")))
        h.FUKUAN_A2 = prepaid;
    if (fault == QLatin1String("foreign deduction"))
        deduction = foreign;
    else if (fault == QLatin1String("linked deduction"))
        deduction = own;
    else if (fault == QLatin1String("short deduction"))
        deduction = shortOne;
    else if (fault == QLatin1String("manual deduction"))
        deduction = manual;
    else if (fault == QLatin1String("line"))
        l.SHOUFEIDANJUHAO = 2999;
    else if (fault == QLatin1String("overpaid"))
        h.XJ_A2K3 = 10.01;
    else if (fault == QLatin1String("negative"))
        h.XJ_A1K2 = -0.01;
    else if (fault == QLatin1String("duplicate"))
        h.SHOUFEIDANJUHAO = l.SHOUFEIDANJUHAO = 2999;
    const QStringList before = snapshot();

    QVERIFY(!dm()->ShengChengShouFeiDan(true, h, {&l}, document, order, deduction));
    QCOMPARE(snapshot(), before);

    // Joined: the text reaches the caller, whose rollback undoes the rest.
    QVERIFY(dm()->LianJie().transaction());
    QString passed;
    try {
        dm()->ShengChengShouFeiDan(false, h, {&l}, document, order, deduction);
    } catch (const TShuJuCuoWu& error) {
        passed = error.WenBen();
    }
    QVERIFY(dm()->LianJie().rollback());
    QCOMPARE(passed, text);
    QCOMPARE(snapshot(), before);
    // Leave no claim and no charge deduction without its slip behind.
    QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = FALSE WHERE YIZHUJILUSN = 6002")));
    for (const int unused : {foreign, fresh, shortOne})
        QVERIFY(dm()->ZuoFeiYuFuFeiKouKuan(true, m_login, unused, true));
}

void TestShouFei::invariantsHoldThePrepaidPart()
{
    // A slip paid from the prepaid account without its deduction, and a
    // repayment paid so with a deduction of another amount.
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    insertSlip(3001, 501, QStringLiteral("10.00"), QStringLiteral("10.00"));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET FUKUAN_A2 = '预付费抵扣' WHERE SHOUFEIDANJUHAO = 3001")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, FUKUAN_A2) VALUES "
                                "(77, 3001, 0, '预付费抵扣')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, JINE_K2, ZUOFEIBIAOZHI, "
                                "KOUFEIFANGSHI, GUANLIANDANJUHAO) VALUES (1, 501, 5, FALSE, '欠费回款抵扣', 77)")));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE22_A1 SET XJ_K2 = 5 WHERE BINGRENSN = 501")));
    const QString broken = invariantViolations().join(QLatin1Char('\n'));
    QVERIFY2(broken.contains(QStringLiteral("slip's prepaid part differs from its live charge deduction: 3001")),
             qPrintable(broken));
    QVERIFY2(broken.contains(QStringLiteral("repayment's prepaid part differs from its live deduction: 77")),
             qPrintable(broken));
    // Put right for the check after the case.
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE22_A3")) && exec(QStringLiteral("DELETE FROM G_AE23_GR_HK"))
            && exec(QStringLiteral("DELETE FROM G_AE23_A1")) && exec(QStringLiteral("UPDATE G_AE22_A1 SET XJ_K2 = 0")));
}

void TestShouFei::invariantsHoldTheSlipTotal_data()
{
    QTest::addColumn<QStringList>("lines");  // quantity|price, one slip line each, of items 20001, 20002, ...
    QTest::addColumn<QStringList>("order");  // dose|price of 20001, when the slip charged an order
    QTest::addColumn<QString>("charged");
    QTest::addColumn<bool>("olderRule"); // the fixture notes the slip as charged by an older rule
    QTest::addColumn<bool>("flagged");

    const QStringList none;
    QTest::newRow("one line, its amount") << QStringList{"1|25"} << none << "25.00" << false << false;
    QTest::newRow("one line, a cent more") << QStringList{"1|25"} << none << "25.01" << false << true;
    QTest::newRow("1000 units, their amount") << QStringList{"1000|0.05"} << none << "50.00" << false << false;
    QTest::newRow("1000 units, half a yuan more") << QStringList{"1000|0.05"} << none << "50.50" << false << true;
    QTest::newRow("lines rounded once") << QStringList{"1|0.004", "1|0.004"} << none << "0.01" << false << false;
    QTest::newRow("lines rounded one by one") << QStringList{"1|0.004", "1|0.004"} << none << "0.00" << false << true;
    // 50 at 0.125 and 50 at 0.126: the slip's line reads 100 x 0.126, the
    // order charges 100 x 0.1255.
    const QStringList twoPrices{"50|0.125", "50|0.126"};
    QTest::newRow("order item at its weighted price") << QStringList{"100|0.126"} << twoPrices << "12.55" << false
                                                      << false;
    QTest::newRow("order item at its line's price") << QStringList{"100|0.126"} << twoPrices << "12.60" << false
                                                    << true;
    QTest::newRow("order item repriced at the desk") << QStringList{"100|0.120"} << twoPrices << "12.00" << false
                                                     << false;
    QTest::newRow("order item, older rule noted") << QStringList{"100|0.126"} << twoPrices << "12.60" << true << false;
    // Beyond 64 bits at nine decimals, summed all the same.
    const QStringList largest{"4999|9999999.995"};
    QTest::newRow("order item, largest amounts") << largest << largest << "49989999975.01" << false << false;
    QTest::newRow("order item, largest amounts, a cent less") << largest << largest << "49989999975.00" << false
                                                              << true;
}

void TestShouFei::invariantsHoldTheSlipTotal()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, order);
    QFETCH(QString, charged);
    QFETCH(bool, olderRule);
    QFETCH(bool, flagged);
    insertSlip(3001, 501, charged, charged);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char('|'));
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, SL, DJ_K1, DJ_K2) "
                                    "VALUES (3001, %1, %2, %3, %4, %4)")
                         .arg(i + 1)
                         .arg(20001 + i)
                         .arg(f.at(0), f.at(1))));
    }
    if (!order.isEmpty()) {
        QList<OrderLine> orderLines;
        for (const QString& l : order) {
            const QStringList f = l.split(QLatin1Char('|'));
            orderLines.append({int(orderLines.size()) + 1, 20001, f.at(0), 1, 1, f.at(1), f.at(1)});
        }
        QVERIFY(addOrder(6001, 501, orderLines));
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 3001, "
                                    "R_LASTMODIFYTIME = FUN_NOW()")));
    }
    if (olderRule)
        QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET BZXX = '%1'").arg(QLatin1String(kOlderRuleSlipNote))));
    const QStringList broken = invariantViolations();
    QCOMPARE(broken.filter(QStringLiteral("slip payable parts do not add up to its lines: 3001|")).size(),
             flagged ? 1 : 0);
    // Put right for the check after the case.
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE23_A2")) && exec(QStringLiteral("DELETE FROM G_AE23_A1"))
            && exec(QStringLiteral("DELETE FROM G_YIZHU_A2")) && exec(QStringLiteral("DELETE FROM G_YIZHU_A1")));
}

void TestShouFei::memberPoints()
{
    QVERIFY(addMember(501, QDateTime(QDate(2024, 3, 1), QTime(8, 0))));
    // Slips before the period start do not count: one second before.
    insertSlip(2001, 501, QStringLiteral("500.00"), QStringLiteral("500.00"));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = '2024-03-01 07:59:59' WHERE SHOUFEIDANJUHAO = "
                                "2001")));
    insertSlip(2002, 501, QStringLiteral("20.99"), QStringLiteral("20.99"));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = '2024-03-01 08:00:00' WHERE SHOUFEIDANJUHAO = "
                                "2002")));
    QVERIFY(dm()->ShengChengShouFeiDan(true, head(3001, 501, 10.0, 10.0), {}, -1, -1, -1));
    // CAST rounds 30.99 to 31.
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 501")), 31);
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, 3001, QString(), true));
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 501")), 21);
}

void TestShouFei::specialPrice()
{
    QVERIFY(addItem(20004, RivaZedIre::KuCunLeiBie_XiYao));
    QVERIFY(addItem(20005, RivaZedIre::KuCunLeiBie_XiYao));
    const QStringList prices{
        QStringLiteral("1, 20001, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), DATEADD(1 DAY TO CURRENT_TIMESTAMP), 9.9"),
        QStringLiteral("2, 20002, DATEADD(-3 DAY TO CURRENT_TIMESTAMP), DATEADD(-1 DAY TO CURRENT_TIMESTAMP), 5"),
        QStringLiteral("3, 20004, DATEADD(1 DAY TO CURRENT_TIMESTAMP), DATEADD(3 DAY TO CURRENT_TIMESTAMP), 4.25"),
        QStringLiteral("4, 20005, DATEADD(-1 SECOND TO CURRENT_TIMESTAMP), DATEADD(1 DAY TO CURRENT_TIMESTAMP), 0.125")};
    for (const QString& v : prices)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, TEJIA) "
                                    "VALUES (%1)")
                         .arg(v)));
    QCOMPARE(dm()->HuoQuTeJia(20001), 9.9);
    QCOMPARE(dm()->HuoQuTeJia(20002), -1.0); // ended
    QCOMPARE(dm()->HuoQuTeJia(20004), -1.0); // not yet
    QCOMPARE(dm()->HuoQuTeJia(20005), 0.125);
    QCOMPARE(dm()->HuoQuTeJia(20003), -1.0); // none
    // Several items in one read, an item named twice once.
    const QHash<int, double> several{{20001, 9.9}, {20005, 0.125}};
    QCOMPARE(dm()->HuoQuTeJia(QList<int>{20005, 20002, 20004, 20001, 20003, 20005}), several);
    QCOMPARE(dm()->HuoQuTeJia(QList<int>()), (QHash<int, double>()));
    // A read that fails is no "no special price".
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_3MMX_A4B1 DROP TEJIA")));
    QVERIFY_THROWS_EXCEPTION(TShuJuCuoWu, dm()->HuoQuTeJia(20001));
    QVERIFY_THROWS_EXCEPTION(TShuJuCuoWu, dm()->HuoQuTeJia(QList<int>{20001, 20005}));
}

void TestShouFei::listTotalSplit_data()
{
    QTest::addColumn<double>("list");
    QTest::addColumn<double>("payable");
    QTest::addColumn<double>("personal");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("personalList");
    QTest::addColumn<double>("otherList");
    QTest::newRow("all personal") << 120.0 << 100.0 << 100.0 << 0.0 << 120.0 << 0.0;
    QTest::newRow("split 30/70") << 100.0 << 100.0 << 70.0 << 30.0 << 70.0 << 30.0;
    QTest::newRow("member discount") << 100.0 << 85.0 << 85.0 << 0.0 << 100.0 << 0.0;
    QTest::newRow("thirds round to cents") << 100.0 << 3.0 << 1.0 << 2.0 << 33.33 << 66.67;
    // Both halves would round up: the parts still add up to the total.
    QTest::newRow("halves of an odd cent") << 0.05 << 2.0 << 1.0 << 1.0 << 0.02 << 0.03;
    QTest::newRow("thirds of an odd total") << 100.01 << 3.0 << 2.0 << 1.0 << 66.67 << 33.34;
    QTest::newRow("every item free") << 45.5 << 0.0 << 0.0 << 0.0 << 45.5 << 0.0;
    QTest::newRow("nothing at all") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestShouFei::listTotalSplit()
{
    QFETCH(double, list);
    QFETCH(double, payable);
    QFETCH(double, personal);
    QFETCH(double, other);
    QFETCH(double, personalList);
    QFETCH(double, otherList);
    double p = -1, o = -1;
    TFireBirdDataModule::FenTanLieBiaoJinE(list, payable, personal, other, p, o);
    QCOMPARE(p, personalList);
    QCOMPARE(o, otherList);
}

// ---- the order claim ----

void TestShouFei::claimRefusesChangedOrder_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("claimed");
    QTest::newRow("unchanged") << "" << true;
    QTest::newRow("summed quantity rounds to the priced one") << "2.6 doses" << true;
    QTest::newRow("quantity changed") << "quantity" << false;
    QTest::newRow("line added") << "added" << false;
    QTest::newRow("line removed") << "removed" << false;
    QTest::newRow("list price changed") << "price" << false;
    // A discount or a special price changes only the executed price.
    QTest::newRow("executed price changed") << "executed" << false;
    QTest::newRow("discount moved to another item") << "moved" << false;
    QTest::newRow("made self-supplied") << "self" << false;
    QTest::newRow("parked as a to-do") << "parked" << false;
    QTest::newRow("charged meanwhile") << "charged" << false;
    // 6 x 12.500 + 2 x 12.002: 8 at their average 12.3755, rounded to 12.376.
    QTest::newRow("item at two prices, priced at their average") << "two prices" << true;
    QTest::newRow("item at two prices, priced at the average cut") << "two prices, cut" << false;
    // 0.2 x 2 doses of an item: none issued, none charged, refused by name.
    QTest::newRow("doses under one unit") << "under one unit" << false;
}

void TestShouFei::claimRefusesChangedOrder()
{
    QFETCH(QString, change);
    QFETCH(bool, claimed);
    QVERIFY(addOrder(6001, 501,
                     {{1, 20001, QStringLiteral("1"), 2, 3, QStringLiteral("12.5"), QStringLiteral("12.5")},
                      {2, 20003, QStringLiteral("1"), 1, 1, QStringLiteral("30"), QStringLiteral("30")},
                      {3, 20002, QStringLiteral("1"), 1, 1, QStringLiteral("2"), QStringLiteral("2"), true}}));
    // What the charging window priced: self-supplied lines are not charged.
    TShouFeiDanMingXiJiLu a = line(3001, 1, 20001, 6, 12.5);
    TShouFeiDanMingXiJiLu b = line(3001, 2, 20003, 1, 30.0);
    // The doctor saves again between the pricing and the charge.
    if (change == QLatin1String("2.6 doses")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YONGLIANG = 0.434, PINDU = 2, TIANSHU = 3 WHERE "
                                    "MINGXIJILUSN = 2")));
        b.SL = 3;
    } else if (change == QLatin1String("quantity"))
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET TIANSHU = 4 WHERE MINGXIJILUSN = 1")));
    else if (change == QLatin1String("added"))
        QVERIFY(exec(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, YONGLIANG, PINDU, TIANSHU, "
                                    "SHIFOUZIBEI, DANJIA_K1, DANJIA_K2) VALUES (6001, 4, 20002, 1, 1, 1, FALSE, 2, 2)")));
    else if (change == QLatin1String("removed"))
        QVERIFY(exec(QStringLiteral("DELETE FROM G_YIZHU_A2 WHERE MINGXIJILUSN = 2")));
    else if (change == QLatin1String("price"))
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET DANJIA_K1 = 13 WHERE MINGXIJILUSN = 1")));
    else if (change == QLatin1String("executed"))
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET DANJIA_K2 = 10.625 WHERE MINGXIJILUSN = 1")));
    else if (change == QLatin1String("moved"))
        // The same total: 6 x 12.5 + 30 = 6 x 12 + 33.
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET DANJIA_K2 = IIF(MINGXIJILUSN = 1, 12, 33) WHERE "
                                    "MINGXIJILUSN IN (1, 2)")));
    else if (change == QLatin1String("self"))
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET SHIFOUZIBEI = TRUE WHERE MINGXIJILUSN = 2")));
    else if (change == QLatin1String("parked"))
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE WHERE YIZHUJILUSN = 6001")));
    else if (change == QLatin1String("charged"))
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE WHERE YIZHUJILUSN = 6001")));
    if (change.startsWith(QLatin1String("two prices"))) {
        QVERIFY(exec(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, YONGLIANG, PINDU, TIANSHU, "
                                    "SHIFOUZIBEI, DANJIA_K1, DANJIA_K2) VALUES (6001, 4, 20001, 2, 1, 1, FALSE, 12.5, "
                                    "12.002)")));
        // Priced as the windows price it: 8 at the weighted 12.3755.
        a.SheZhiDingDanHeJi(8.0, 100.0, 99.004);
        QCOMPARE(a.DJ_K2, 12.376);
        if (change != QLatin1String("two prices"))
            a.DJ_K2 = 12.375;
    }
    QString refusal = RivaZedIre::T356_ZheGeYiZhuYiBei;
    if (change == QLatin1String("under one unit")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YONGLIANG = 0.2, PINDU = 2 WHERE MINGXIJILUSN = 2")));
        b.SheZhiDingDanHeJi(0.4, 12.0, 12.0);
        const QStringList item = rowsOf(QStringLiteral("SELECT MC, DW FROM G_YIZHU_A2 WHERE MINGXIJILUSN = 2"))
                                     .value(0)
                                     .split(QLatin1Char('|'));
        refusal = RivaZedIre::ShouFei_YongLiangBuZuYiGe.arg(item.value(0), QStringLiteral("0.4"), item.value(1));
    }
    if (change == QLatin1String("charged")) {
        // Left consistent for the invariants: the slip it was charged with.
        insertSlip(2999, 501, QStringLiteral("1.00"), QStringLiteral("1.00"));
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIDANJUHAO = 2999 WHERE YIZHUJILUSN = 6001")));
    }
    const QStringList before = snapshot();

    QVERIFY(dm()->LianJie().transaction());
    QString text;
    try {
        dm()->ZhanYongYiZhu(false, 6001, {&a, &b});
    } catch (const TShuJuCuoWu& error) {
        text = error.WenBen();
    }
    if (claimed) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
        QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
                 QStringList{QStringLiteral("true|-1")});
    } else {
        QCOMPARE(text, refusal);
    }
    QVERIFY(dm()->LianJie().rollback());
    QCOMPARE(snapshot(), before);
}

// ---- revocation ----

void TestShouFei::chargeAmounts_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("listPrice");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("paid"); // below 0: all of the personal part
    // Stored, in cents: personal list, other list, personal payable, paid,
    // arrears; and the member's points.
    QTest::addColumn<QList<qint64>>("stored");
    QTest::addColumn<int>("points");

    QTest::newRow("list price") << 3 << 12.5 << 12.5 << 0.0 << -1.0 << QList<qint64>{3750, 0, 3750, 3750, 0} << 38;
    QTest::newRow("member price 85%") << 3 << 12.5 << 12.5 * 0.85 << 0.0 << -1.0
                                      << QList<qint64>{3750, 0, 3188, 3188, 0} << 32;
    QTest::newRow("three-decimal price") << 7 << 0.35 << 0.333 << 0.0 << -1.0 << QList<qint64>{245, 0, 233, 233, 0}
                                         << 2;
    QTest::newRow("other payer 30") << 2 << 50.0 << 50.0 << 30.0 << -1.0 << QList<qint64>{7000, 3000, 7000, 7000, 0}
                                    << 100;
    QTest::newRow("partly paid") << 2 << 50.0 << 50.0 << 0.0 << 59.995 << QList<qint64>{10000, 0, 10000, 6000, 4000}
                                 << 100;
    QTest::newRow("nothing paid") << 1 << 9.99 << 9.99 << 0.0 << 0.0 << QList<qint64>{999, 0, 999, 0, 999} << 10;
    QTest::newRow("every item free") << 4 << 6.0 << 0.0 << 0.0 << -1.0 << QList<qint64>{2400, 0, 0, 0, 0} << 0;
}

void TestShouFei::chargeAmounts()
{
    QFETCH(int, quantity);
    QFETCH(double, listPrice);
    QFETCH(double, price);
    QFETCH(double, other);
    QFETCH(double, paid);
    QFETCH(QList<qint64>, stored);
    QFETCH(int, points);
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    Charge c;
    c.patient = 501;
    c.lines = {{20003, QStringLiteral("诊疗"), quantity, listPrice, price}};
    c.other = other;
    c.paid = paid;
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    const QString s = QString::number(slip);
    QList<qint64> got;
    for (const char* column : {"XJ_A2K1", "XJ_A1K1", "XJ_A2K2", "XJ_A2K3"})
        got << cents(QStringLiteral("SELECT %1 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %2").arg(QLatin1String(column), s));
    got << outstanding(slip);
    QCOMPARE(got, stored);
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 501")), points);
    // Whatever is owed can be repaid to the cent.
    if (stored.at(4) > 0) {
        const double owed = scalar(QStringLiteral("SELECT XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) FROM G_AE23_A1 WHERE "
                                                 "SHOUFEIDANJUHAO = %1").arg(s)).toDouble();
        QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, slip, owed, owed, QStringLiteral("现金")));
        QCOMPARE(outstanding(slip), 0);
    }
}

void TestShouFei::chargeAndRevokeRoundTrip()
{
    QVERIFY(openAccount(501, QStringLiteral("200.00")));
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    QVERIFY(addBatch(9001, 9101, 20001, 4, QDate(2030, 1, 1)) && addBatch(9001, 9102, 20001, 10, QDate(2029, 6, 1))
            && addBatch(9002, 9103, 20002, 3));
    QVERIFY(addOrder(6001, 501,
                     {{1, 20001, QStringLiteral("1"), 3, 4, QStringLiteral("12.5"), QStringLiteral("11.25")},
                      {2, 20002, QStringLiteral("2"), 1, 1, QStringLiteral("3.3"), QStringLiteral("3.3")},
                      {3, 20003, QStringLiteral("1"), 1, 1, QStringLiteral("30"), QStringLiteral("30")}}));
    const QStringList before = state();

    Charge c;
    c.patient = 501;
    c.order = 6001;
    c.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    c.lines = {{20001, RivaZedIre::KuCunLeiBie_XiYao, 12, 12.5, 11.25},
               {20002, RivaZedIre::KuCunLeiBie_WeiCai, 2, 3.3, 3.3},
               {20003, QStringLiteral("诊疗"), 1, 30.0, 30.0}};
    QString error;
    const int slip = charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    // 12 x 11.25 + 2 x 3.3 + 30 = 171.60, all from the prepaid account.
    QCOMPARE(balance(501), 20000 - 17160);
    QCOMPARE(count(QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 501")), 172);
    // Earliest expiry first: batch 9102 (2029) gives 10, then 9101 gives 2.
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{QStringLiteral("9101|2"), QStringLiteral("9102|0"), QStringLiteral("9103|1")}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
             QStringList{QStringLiteral("true|%1").arg(slip)});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A3 WHERE GUANLIANDANJUHAO = %1").arg(slip)), 1);
    // A second charge of the same order is refused at the claim.
    Charge again = c;
    again.method = QStringLiteral("现金");
    QCOMPARE(charge(m_login, again, &error), -1);
    QCOMPARE(error, RivaZedIre::T356_ZheGeYiZhuYiBei);

    TDengLuHuiHua revoker;
    revoker.USERSN = 12;
    revoker.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    QVERIFY(dm()->CheXiaoShouFeiDan(true, revoker, slip, QStringLiteral("  退药 \"重开\" ' "), true));
    QVERIFY(!dm()->CheXiaoShouFeiDan(true, revoker, slip, QString(), true));

    // Every quantity and balance as before the charge.
    QCOMPARE(state(), before);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHEXIAOZHESN, CHEXIAOBEIZHUXINXI, CHEXIAOSHIJIAN IS NOT NULL, "
                                   "CAST(XJ_A2K2 * 100 AS BIGINT) FROM G_AE23_A1T2")),
             QStringList{QStringLiteral("12|退药 \"重开\" '|true|17160")});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A2T2 WHERE SHOUFEIDANJUHAO = %1").arg(slip)), 3);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHEXIAOZHESN, CHEXIAOBEIZHUXINXI FROM G_KC_C1T2")),
             QStringList{QStringLiteral("12|%1").arg(RivaZedIre::T340_CheXiaoShouFeiDanJu)});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C2T2")), 3);
    // The reopened order can be charged again.
    QVERIFY2(charge(m_login, c, &error) > 0, qPrintable(error));
}

void TestShouFei::revokeSlipWithRepaymentsAndWriteOff()
{
    QVERIFY(openAccount(501, QStringLiteral("100.00")));
    Charge c;
    c.patient = 501;
    c.lines = {{20003, QStringLiteral("诊疗"), 2, 30.0, 30.0}};
    c.paid = 10.0;
    const int slip = charge(m_login, c);
    QVERIFY(slip > 0);
    QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, slip, 50.0, 20.0, RivaZedIre::FuKuanA2_YuFuFeiDiKou));
    QVERIFY(dm()->QianFeiHuiKuan(m_login, 501, slip, 30.0, 5.0, QStringLiteral("现金")));
    QVERIFY(dm()->HeXiaoQianFei(m_login, slip, 25.0));
    QCOMPARE(outstanding(slip), 0);
    QCOMPARE(balance(501), 8000);

    const QString repayments = QStringLiteral("SELECT SHOUFEIDANJUHAO, A2K3, FUKUAN_A2, CAOZUOYUANSN, "
                                              "HUIKUANSHIJIAN, R_GUID FROM %1 ORDER BY A2K3");
    const QString writeOffs = QStringLiteral("SELECT SHOUFEIDANJUHAO, A2K4, CAOZUOYUANSN, HEXIAOSHIJIAN, R_GUID FROM %1");
    const QStringList repaid = rowsOf(repayments.arg(QStringLiteral("G_AE23_GR_HK")));
    const QStringList writtenOff = rowsOf(writeOffs.arg(QStringLiteral("G_AE23_GR_HX")));
    QCOMPARE(repaid.size(), 2);
    QCOMPARE(writtenOff.size(), 1);

    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true));
    QCOMPARE(balance(501), 10000);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A3")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HK")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HX")), 0);
    // The cash once received stays findable, archived with the slip.
    QCOMPARE(rowsOf(repayments.arg(QStringLiteral("G_AE23_GR_HKT2"))), repaid);
    QCOMPARE(rowsOf(writeOffs.arg(QStringLiteral("G_AE23_GR_HXT2"))), writtenOff);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = %1").arg(slip)), 1);
}

void TestShouFei::revokeKeepsTheDayLimit()
{
    const int slip = chargeStockFromAccount();
    QVERIFY(slip > 0);
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = DATEADD(-3 DAY TO SHOUFEISHIJIAN)")));
    const QStringList before = snapshot();
    TDengLuHuiHua login;
    login.USERSN = m_login.USERSN;
    // Charged three days ago is the fourth day, counted as the revocation question counts it.
    login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 3;
    QVERIFY(!dm()->CheXiaoShouFeiDan(true, login, slip, QString(), true));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T374_ShouFeiDanYiJingChao.arg(3));
    QCOMPARE(snapshot(), before);
    login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 4;
    QVERIFY(dm()->CheXiaoShouFeiDan(true, login, slip, QString(), true));
}

void TestShouFei::revokeSlipWithoutLines()
{
    QVERIFY(dm()->ShengChengShouFeiDan(true, head(3001, 501, 0.0, 0.0), {}, -1, -1, -1));
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, 3001, QStringLiteral("空单"), false));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1T2")), 0);
    QVERIFY(dm()->ShengChengShouFeiDan(true, head(3002, 501, 0.0, 0.0), {}, -1, -1, -1));
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, 3002, QStringLiteral("空单"), true));
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO, CHEXIAOBEIZHUXINXI FROM G_AE23_A1T2")),
             QStringList{QStringLiteral("3002|空单")});
    QVERIFY(!dm()->CheXiaoShouFeiDan(true, m_login, 4040, QString(), true));
}

void TestShouFei::revokeFailureLeavesEverything()
{
    const int slip = chargeStockFromAccount();
    QVERIFY(slip > 0);
    // The head's archive copy fails after the stock, the deduction and the
    // lines were dealt with.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_AE23_A1T2 ADD CONSTRAINT CK_TEST_T2 CHECK (CHEXIAOZHESN <> 666)")));
    const QStringList before = snapshot();
    TDengLuHuiHua refused;
    refused.USERSN = 666;
    QVERIFY(!dm()->CheXiaoShouFeiDan(true, refused, slip, QString(), true));
    QCOMPARE(snapshot(), before);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1T2")), 0);
}

void TestShouFei::revokeStopsOnAFailedRead()
{
    const int slip = chargeStockFromAccount();
    QVERIFY(slip > 0);
    // The revocation cannot read which goods-out document the slip has: it
    // must not take that for "none" and keep the stock issued.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_KC_C1 ALTER COLUMN SHOUFEIDANJUHAO TO SHOUFEIDANJUHAO_X")));
    const QStringList before = state();
    QVERIFY(!dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true));
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_KC_C1 ALTER COLUMN SHOUFEIDANJUHAO_X TO SHOUFEIDANJUHAO")));
    QCOMPARE(state(), before);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1T2")), 0);
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true));
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 10);
}

QTEST_MAIN(TestShouFei)
#include "tst_shoufei.moc"
