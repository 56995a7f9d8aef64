#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTest>

#include <functional>

// Prepaid accounts, charge-slip corrections and the arrears write-off against
// a real database. Money is read back as whole cents (BIGINT), never as double.
class TestZhangHu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void prepaidMainPath();
    void prepaidRefusalsChangeNothing();
    void lockingIsRepeatable();
    void paymentAmountsAreRoundedToCents_data();
    void paymentAmountsAreRoundedToCents();
    void twoDesksOnOneAccount_data();
    void twoDesksOnOneAccount();

    void correction_data();
    void correction();
    void successiveCorrectionsLogWhatTheyFound();
    void failedCorrectionLeavesNoLog();
    void prepaidSlipTakesAnotherPersonalWord();
    void correctedTimeRecountsMemberPoints();

    void writeOffMainPath();
    void writeOffAddsToEarlierWriteOff();
    void writeOffComparesRoundedMoney_data();
    void writeOffComparesRoundedMoney();
    void writeOffLosesToAnotherDesk();
    void writeOffFailureRollsBack();

private:
    static QVariant value(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    static qint64 cents(const QString& sql) { return value(sql).toLongLong(); }
    static int count(const QString& sql) { return value(sql).toInt(); }
    static void exec(const QString& sql) { dm()->ZhiXingSQL(sql); }

    // Totals of the account against its live detail rows; its balance in cents.
    static bool accountConsistent(int patient, qint64 expectedBalance, QByteArray* why);
    // The rows of a query as one text.
    static QString rows(const QString& sql);
    // Everything this file's operations may write, as one text.
    static QString snapshot();
    static void insertSlip(int slip, const QString& payable, const QString& paid, const QString& writtenOff);

    TDengLuHuiHua m_login;
};

void TestZhangHu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
}

bool TestZhangHu::accountConsistent(int patient, qint64 expectedBalance, QByteArray* why)
{
    const QString p = QString::number(patient);
    const qint64 k1 = cents(QStringLiteral("SELECT CAST(XJ_K1 * 100 AS BIGINT) FROM G_AE22_A1 WHERE BINGRENSN = ") + p);
    const qint64 k2 = cents(QStringLiteral("SELECT CAST(XJ_K2 * 100 AS BIGINT) FROM G_AE22_A1 WHERE BINGRENSN = ") + p);
    const qint64 paid = cents(QStringLiteral("SELECT CAST(COALESCE(SUM(JINE_K1), 0) * 100 AS BIGINT) FROM G_AE22_A2 "
                                             "WHERE BINGRENSN = %1 AND NOT ZUOFEIBIAOZHI").arg(p));
    const qint64 used = cents(QStringLiteral("SELECT CAST(COALESCE(SUM(JINE_K2), 0) * 100 AS BIGINT) FROM G_AE22_A3 "
                                             "WHERE BINGRENSN = %1 AND NOT ZUOFEIBIAOZHI").arg(p));
    *why = QStringLiteral("XJ_K1 %1 (live payments %2), XJ_K2 %3 (live deductions %4), expected balance %5")
               .arg(k1).arg(paid).arg(k2).arg(used).arg(expectedBalance).toUtf8();
    return k1 == paid && k2 == used && k1 - k2 == expectedBalance;
}

QString TestZhangHu::rows(const QString& sql)
{
    QSqlQuery q(dm()->LianJie());
    if (!q.exec(sql))
        return QStringLiteral("query failed: ") + sql;
    QString out;
    const int columns = q.record().count();
    while (q.next()) {
        for (int i = 0; i < columns; ++i)
            out += q.value(i).toString() + QLatin1Char('|');
        out += QLatin1Char('\n');
    }
    return out;
}

QString TestZhangHu::snapshot()
{
    return rows(QStringLiteral("SELECT BINGRENSN, CAST(XJ_K1 * 100 AS BIGINT), CAST(XJ_K2 * 100 AS BIGINT), ISLOCKED, "
                               "R_LASTMODIFYTIME FROM G_AE22_A1 ORDER BY 1")) +
           rows(QStringLiteral("SELECT MINGXIJILUHAO, BINGRENSN, CAST(JINE_K1 * 100 AS BIGINT), ZUOFEIBIAOZHI, "
                               "ZUOFEIZHESN, ZUOFEISHIJIAN FROM G_AE22_A2 ORDER BY 1")) +
           rows(QStringLiteral("SELECT SHOUFEIDANJUHAO, SHOUFEISHIJIAN, SHOUFEIYUANSN, YISHENGSN, KESHISN, FUKUAN_A1, "
                               "FUKUAN_A2, CAST(XJ_A2K3 * 100 AS BIGINT), CAST(XJ_A2K4 * 100 AS BIGINT), "
                               "R_LASTMODIFYTIME FROM G_AE23_A1 ORDER BY 1")) +
           rows(QStringLiteral("SELECT MINGXIJILUSN FROM G_AE23_A1_A1 ORDER BY 1")) +
           rows(QStringLiteral("SELECT SHOUFEIDANJUHAO, CAST(A2K4 * 100 AS BIGINT) FROM G_AE23_GR_HX ORDER BY 1"));
}

void TestZhangHu::insertSlip(int slip, const QString& payable, const QString& paid, const QString& writtenOff)
{
    exec(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIDANPICIHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, "
                        "R_GUID, R_LASTMODIFYTIME, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A2K2, XJ_A2K3, "
                        "XJ_A2K3_INIT, XJ_A2K4, YISHENGSN, KESHISN) VALUES (%1, %1, 3, '2024-05-06 08:30:00', 'g', "
                        "'2024-05-06 08:30:00', 501, '张三', '男', '无第三方支付', '现金', %2, %3, %3, %4, 4, 1)")
             .arg(slip)
             .arg(payable, paid, writtenOff));
}

// ---- prepaid accounts ----

void TestZhangHu::prepaidMainPath()
{
    clinictest::ModuleDatabase db;
    QVERIFY2(db.isConnected(), qPrintable(db.connectError()));
    QByteArray why;

    QVERIFY(dm()->GeRenKaiHu(501, 7));
    QSqlQuery a(dm()->LianJie());
    QVERIFY(a.exec(QStringLiteral("SELECT CAST(XJ_K1 * 100 AS BIGINT), CAST(XJ_K2 * 100 AS BIGINT), ISLOCKED, "
                                  "USERSN, CHUANGJIANSHIJIAN, R_GUID, R_LASTMODIFYTIME FROM G_AE22_A1 "
                                  "WHERE BINGRENSN = 501")) && a.next());
    QCOMPARE(a.value(0).toLongLong(), 0);
    QCOMPARE(a.value(1).toLongLong(), 0);
    QCOMPARE(a.value(2).toBool(), false);
    QCOMPARE(a.value(3).toInt(), 7);
    QVERIFY(!a.value(4).isNull() && !a.value(6).isNull());
    QCOMPARE(a.value(5).toString().size(), 36);
    a.finish();

    // Deductions made earlier by charging: 25.00 live, 5.00 void; the account
    // already carries their total.
    exec(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, JINE_K2, ZUOFEIBIAOZHI) VALUES "
                        "(1, 501, 25.00, FALSE)"));
    exec(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, JINE_K2, ZUOFEIBIAOZHI) VALUES "
                        "(2, 501, 5.00, TRUE)"));
    exec(QStringLiteral("UPDATE G_AE22_A1 SET XJ_K2 = 25.00 WHERE BINGRENSN = 501"));
    QVERIFY2(accountConsistent(501, -2500, &why), why);

    QVERIFY(dm()->YuFuFeiJiaoNa(501, 7, 100.00, QStringLiteral("现金"), QStringLiteral("首次预交")));
    QVERIFY2(accountConsistent(501, 10000 - 2500, &why), why);
    QVERIFY(dm()->YuFuFeiJiaoNa(501, 8, -30.00, QStringLiteral("微信"), QStringLiteral("退还")));
    QVERIFY2(accountConsistent(501, 7000 - 2500, &why), why);

    const int deposit = count(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A2 WHERE BINGRENSN = 501 AND JINE_K1 > 0"));
    const int refund = count(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A2 WHERE BINGRENSN = 501 AND JINE_K1 < 0"));
    QSqlQuery p(dm()->LianJie());
    QVERIFY(p.exec(QStringLiteral("SELECT USERSN, JIAOFEIFANGSHI, JIAOFEIBEIZHU, ZUOFEIBIAOZHI, ZUOFEIZHESN, "
                                  "ZUOFEISHIJIAN, JIAOFEISHIJIAN FROM G_AE22_A2 WHERE MINGXIJILUHAO = %1")
                       .arg(refund)) && p.next());
    QCOMPARE(p.value(0).toInt(), 8);
    QCOMPARE(p.value(1).toString(), QStringLiteral("微信"));
    QCOMPARE(p.value(2).toString(), QStringLiteral("退还"));
    QCOMPARE(p.value(3).toBool(), false);
    QCOMPARE(p.value(4).toInt(), -1);
    QVERIFY(p.value(5).isNull());
    QVERIFY(!p.value(6).isNull());
    p.finish();

    // Voided only by the operator who entered it.
    QVERIFY(!dm()->ZuoFeiYuFuFeiJiaoNa(501, 9, refund));
    QVERIFY(dm()->ZuoFeiYuFuFeiJiaoNa(501, 8, refund));
    QVERIFY2(accountConsistent(501, 10000 - 2500, &why), why);
    QCOMPARE(count(QStringLiteral("SELECT ZUOFEIZHESN FROM G_AE22_A2 WHERE ZUOFEIBIAOZHI AND ZUOFEISHIJIAN IS NOT NULL "
                                  "AND MINGXIJILUHAO = %1").arg(refund)),
             8);
    // Voided once: a second void fails and keeps who voided it and when.
    const QString voided = snapshot();
    QVERIFY(!dm()->ZuoFeiYuFuFeiJiaoNa(501, 11, refund));
    QCOMPARE(snapshot(), voided);

    // The empty sum counts as 0.
    QVERIFY(dm()->ZuoFeiYuFuFeiJiaoNa(501, 7, deposit));
    QVERIFY2(accountConsistent(501, -2500, &why), why);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A1 WHERE XJ_K1 IS NULL")), 0);
}

void TestZhangHu::prepaidRefusalsChangeNothing()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QByteArray why;
    QVERIFY(dm()->GeRenKaiHu(501, 7));
    QVERIFY(dm()->GeRenKaiHu(502, 7));
    QVERIFY(dm()->YuFuFeiJiaoNa(501, 7, 50.00, QStringLiteral("现金"), QString()));
    QVERIFY(dm()->YuFuFeiJiaoNa(502, 7, 80.00, QStringLiteral("现金"), QString()));
    const int ofOther = count(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A2 WHERE BINGRENSN = 502"));
    const QString before = snapshot();

    // No account: the payment row goes back with the failed recompute.
    QVERIFY(!dm()->YuFuFeiJiaoNa(999, 7, 20.00, QStringLiteral("现金"), QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A2 WHERE BINGRENSN = 999")), 0);
    // A note longer than its column.
    QVERIFY(!dm()->YuFuFeiJiaoNa(501, 7, 20.00, QStringLiteral("现金"), QString(51, QLatin1Char('x'))));
    QVERIFY(!dm()->GeRenKaiHu(501, 8));
    QVERIFY(!dm()->ZuoFeiYuFuFeiJiaoNa(501, 7, 987654));
    // A payment of another patient's account stays live on both accounts.
    QVERIFY(!dm()->ZuoFeiYuFuFeiJiaoNa(501, 7, ofOther));
    QVERIFY(!dm()->SuoDingJieSuoGeRenZhangHu(999, true));

    QCOMPARE(snapshot(), before);
    QVERIFY2(accountConsistent(501, 5000, &why), why);
    QVERIFY2(accountConsistent(502, 8000, &why), why);
    // Nothing was left open.
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestZhangHu::lockingIsRepeatable()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->GeRenKaiHu(501, 7));
    for (const bool lock : {true, true, false, false}) {
        QVERIFY(dm()->SuoDingJieSuoGeRenZhangHu(501, lock));
        QCOMPARE(value(QStringLiteral("SELECT ISLOCKED FROM G_AE22_A1 WHERE BINGRENSN = 501")).toBool(), lock);
    }
}

void TestZhangHu::paymentAmountsAreRoundedToCents_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("whole") << 100.0 << qint64(10000);
    QTest::newRow("not exact in binary") << 0.29 << qint64(29);
    QTest::newRow("large") << 1234567.89 << qint64(123456789);
    QTest::newRow("half cent up") << 0.125 << qint64(13);
    QTest::newRow("half cent refund away from zero") << -0.125 << qint64(-13);
}

void TestZhangHu::paymentAmountsAreRoundedToCents()
{
    QFETCH(double, amount);
    QFETCH(qint64, expected);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QByteArray why;
    QVERIFY(dm()->GeRenKaiHu(501, 7));
    QVERIFY(dm()->YuFuFeiJiaoNa(501, 7, amount, QStringLiteral("现金"), QString()));
    QCOMPARE(cents(QStringLiteral("SELECT CAST(JINE_K1 * 100 AS BIGINT) FROM G_AE22_A2 WHERE BINGRENSN = 501")),
             expected);
    QVERIFY2(accountConsistent(501, expected, &why), why);
}

// ---- charge-slip corrections ----

namespace {
enum Field { Time = 1, Cashier = 2, Doctor = 4, Department = 8, Personal = 16, Other = 32 };
}

void TestZhangHu::twoDesksOnOneAccount_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondEnds"); // "done" or the reason it was refused
    QTest::addColumn<qint64>("balance");     // cents, after both
    // The account holds 100.00; deposits are 20.00, deductions 30.00 or
    // 80.00, none allowed below zero unless asked so.
    const QString short_ = RivaZedIre::T359_NiXuanZeBingRenYu;
    QTest::newRow("two deposits") << "deposit" << "deposit" << "done" << qint64(14000);
    QTest::newRow("two deductions") << "deduct" << "deduct" << "done" << qint64(4000);
    QTest::newRow("deposit, then a deduction") << "deposit" << "deduct" << "done" << qint64(9000);
    QTest::newRow("deduction, then a deposit") << "deduct" << "deposit" << "done" << qint64(9000);
    QTest::newRow("deduction, then one the rest does not cover")
        << "deductMost" << "deduct" << short_ << qint64(2000);
    QTest::newRow("payment voided, then a deduction") << "voidPayment" << "deduct" << short_ << qint64(0);
    // With overdraft, as far below zero as the operator was shown from the
    // 100.00 read, never further: refused with the balance now and how far.
    const QString moved = QStringLiteral("账户余额已经变动,本次扣款没有保存。\n账户余额: %1\n请核对后重新扣款");
    QTest::newRow("deduction, then an overdraft deeper than asked")
        << "deduct" << "overdrawAsAsked" << moved.arg(QStringLiteral("70.00,扣款后为 -40.00 (透支 40.00)"))
        << qint64(7000);
    QTest::newRow("deduction, then one asked within the balance")
        << "deduct" << "deductMostAsAsked" << moved.arg(QStringLiteral("70.00,扣款后为 -10.00 (透支 10.00)"))
        << qint64(7000);
    QTest::newRow("deposit, then an overdraft as asked") << "deposit" << "overdrawAsAsked" << "done" << qint64(1000);
}

// Two desks on one patient's prepaid account: the second, started when the
// first's work is done but not committed, waits for it at the account and
// then goes on with what the first left, refused only where the balance no
// longer covers it. Neither waits at the lock limit; nothing is lost.
void TestZhangHu::twoDesksOnOneAccount()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, secondEnds);
    QFETCH(qint64, balance);
    clinictest::ModuleDatabase db;
    QVERIFY2(db.isConnected(), qPrintable(db.connectError()));
    QVERIFY(clinictest::openAccount(501, QStringLiteral("100.00")));
    const int payment = count(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A2 WHERE BINGRENSN = 501"));
    clinictest::Desk other(db.path());
    QVERIFY(other.isConnected());

    using Op = std::function<bool(TFireBirdDataModule*)>;
    const QHash<QString, Op> ops{
        {QStringLiteral("deposit"),
         [](TFireBirdDataModule* d) { return d->YuFuFeiJiaoNa(501, 7, 20.00, QStringLiteral("现金"), QString()); }},
        {QStringLiteral("deduct"),
         [](TFireBirdDataModule* d) {
             return d->YuFuFeiKouKuan(true, 501, 7, 30.00, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false)
                    > 0;
         }},
        {QStringLiteral("deductMost"),
         [](TFireBirdDataModule* d) {
             return d->YuFuFeiKouKuan(true, 501, 7, 80.00, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false)
                    > 0;
         }},
        {QStringLiteral("overdrawAsAsked"),
         [](TFireBirdDataModule* d) {
             return d->YuFuFeiKouKuan(true, 501, 7, 110.00, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), true,
                                      -1000)
                    > 0;
         }},
        {QStringLiteral("deductMostAsAsked"),
         [](TFireBirdDataModule* d) {
             return d->YuFuFeiKouKuan(true, 501, 7, 80.00, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), true, 0)
                    > 0;
         }},
        {QStringLiteral("voidPayment"),
         [payment](TFireBirdDataModule* d) { return d->ZuoFeiYuFuFeiJiaoNa(501, 1, payment); }},
    };

    TFireBirdDataModule::SheZhiDengDaiXianShi(3000);
    bool mine = false, theirs = false;
    QString theirWhy;
    const clinictest::RaceTimes t = clinictest::race(
        other, TFireBirdDataModule::CeShiDian::TiJiaoQian, QStringLiteral("G_AE22_A1"),
        [&] { mine = ops.value(first)(dm()); },
        [&](TFireBirdDataModule* d) {
            theirs = ops.value(second)(d);
            theirWhy = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        });
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    QVERIFY2(t.resumed >= 0, "the other desk was never started");
    QVERIFY2(t.firstDone - t.resumed < 1000 && t.otherDone - t.resumed < 1000,
             qPrintable(QStringLiteral("this desk %1 ms, the other %2 ms after it went on")
                            .arg(t.firstDone - t.resumed)
                            .arg(t.otherDone - t.resumed)));
    QVERIFY(mine);
    QCOMPARE(theirs ? QStringLiteral("done") : theirWhy, secondEnds);
    QByteArray why;
    QVERIFY2(accountConsistent(501, balance, &why), why);
}

void TestZhangHu::correction_data()
{
    QTest::addColumn<int>("given");
    QTest::newRow("doctor only") << int(Doctor);
    QTest::newRow("charge time only") << int(Time);
    QTest::newRow("cashier only") << int(Cashier);
    QTest::newRow("department only") << int(Department);
    QTest::newRow("personal method only") << int(Personal);
    QTest::newRow("other payer's method only") << int(Other);
    QTest::newRow("all six") << int(Time | Cashier | Doctor | Department | Personal | Other);
    QTest::newRow("none") << 0;
}

void TestZhangHu::correction()
{
    QFETCH(int, given);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
    insertSlip(3002, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
    const QString slip2 = QStringLiteral("SELECT * FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3002");
    const QString other = rows(slip2);

    const QDateTime newTime(QDate(2024, 5, 7), QTime(9, 15, 0));
    auto pick = [given](int f, const QVariant& v) { return (given & f) ? v : QVariant(); };
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3001, pick(Time, newTime), pick(Cashier, 13), pick(Doctor, 14),
                                   pick(Department, 15), pick(Personal, QStringLiteral("银行卡")),
                                   pick(Other, QStringLiteral("商业保险"))));

    QSqlQuery s(dm()->LianJie());
    QVERIFY(s.exec(QStringLiteral("SELECT SHOUFEISHIJIAN, SHOUFEIYUANSN, YISHENGSN, KESHISN, FUKUAN_A2, FUKUAN_A1, "
                                  "R_LASTMODIFYTIME FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")) && s.next());
    const QDateTime oldTime(QDate(2024, 5, 6), QTime(8, 30, 0));
    QCOMPARE(s.value(0).toDateTime(), (given & Time) ? newTime : oldTime);
    QCOMPARE(s.value(1).toInt(), (given & Cashier) ? 13 : 3);
    QCOMPARE(s.value(2).toInt(), (given & Doctor) ? 14 : 4);
    QCOMPARE(s.value(3).toInt(), (given & Department) ? 15 : 1);
    QCOMPARE(s.value(4).toString(), (given & Personal) ? QStringLiteral("银行卡") : QStringLiteral("现金"));
    QCOMPARE(s.value(5).toString(), (given & Other) ? QStringLiteral("商业保险") : QStringLiteral("无第三方支付"));
    QVERIFY(s.value(6).toDateTime() > oldTime); // stamped even when nothing was given
    s.finish();
    QCOMPARE(rows(slip2), other);

    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1_A1")), 1);
    QSqlQuery l(dm()->LianJie());
    QVERIFY(l.exec(QStringLiteral(
                "SELECT CAOZUOYUANSN, XIUGAISHIJIAN, XIUGAIBEIZHUXINXI, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, "
                "SHOUFEISHIJIAN_1, SHOUFEIYUANSN_1, YISHENGSN_1, KESHISN_1, FUKUAN_A2_1, FUKUAN_A1_1, "
                "SHOUFEISHIJIAN_2, SHOUFEIYUANSN_2, YISHENGSN_2, KESHISN_2, FUKUAN_A2_2, FUKUAN_A1_2, R_GUID, "
                "MINGXIJILUSN FROM G_AE23_A1_A1")) && l.next());
    QCOMPARE(l.value(0).toInt(), 7);
    QVERIFY(!l.value(1).isNull());
    QVERIFY(l.value(2).isNull());
    QCOMPARE(l.value(3).toInt(), 3001);
    QCOMPARE(l.value(4).toInt(), 501);
    QCOMPARE(l.value(5).toString(), QStringLiteral("张三"));
    QCOMPARE(l.value(6).toString(), QStringLiteral("男"));
    // All six before-values, whatever was corrected.
    QCOMPARE(l.value(7).toDateTime(), oldTime);
    QCOMPARE(l.value(8).toInt(), 3);
    QCOMPARE(l.value(9).toInt(), 4);
    QCOMPARE(l.value(10).toInt(), 1);
    QCOMPARE(l.value(11).toString(), QStringLiteral("现金"));
    QCOMPARE(l.value(12).toString(), QStringLiteral("无第三方支付"));
    // After-values only for what was corrected.
    const QVariantList after{newTime, 13, 14, 15, QStringLiteral("银行卡"), QStringLiteral("商业保险")};
    const int flags[] = {Time, Cashier, Doctor, Department, Personal, Other};
    for (int i = 0; i < 6; ++i) {
        const QVariant v = l.value(13 + i);
        if (given & flags[i])
            QCOMPARE(v.toString(), after[i].toString());
        else
            QVERIFY2(v.isNull(), qPrintable(QStringLiteral("after-value %1 is %2").arg(i).arg(v.toString())));
    }
    QCOMPARE(l.value(19).toString().size(), 36);
    QVERIFY(l.value(20).toInt() >= 100000);
}

void TestZhangHu::successiveCorrectionsLogWhatTheyFound()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3001, {}, {}, 14, {}, {}, {}));
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3001, {}, {}, 21, {}, {}, {}));
    QCOMPARE(count(QStringLiteral("SELECT YISHENGSN FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")), 21);
    QSqlQuery l(dm()->LianJie());
    QVERIFY(l.exec(QStringLiteral("SELECT YISHENGSN_1, YISHENGSN_2 FROM G_AE23_A1_A1 ORDER BY MINGXIJILUSN")));
    QVERIFY(l.next());
    QCOMPARE(l.value(0).toInt(), 4);
    QCOMPARE(l.value(1).toInt(), 14);
    QVERIFY(l.next());
    QCOMPARE(l.value(0).toInt(), 14);
    QCOMPARE(l.value(1).toInt(), 21);
    QVERIFY(!l.next());
}

void TestZhangHu::failedCorrectionLeavesNoLog()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
    // The slip refuses this doctor: the log row written first must go too.
    QVERIFY(QSqlQuery(dm()->LianJie())
                .exec(QStringLiteral("ALTER TABLE G_AE23_A1 ADD CONSTRAINT CK_TEST_YISHENG CHECK (YISHENGSN <> 666)")));
    const QString before = snapshot();

    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 4040, {}, {}, 14, {}, {}, {})); // no such slip
    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 3001, {}, 13, 666, {}, {}, {}));
    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 3001, {}, {}, {}, {}, QString(21, QLatin1Char('x')), {}));
    // No slip becomes prepaid without a deduction behind it: refused for the
    // operator, with the reason.
    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 3001, {}, {}, {}, {}, RivaZedIre::FuKuanA2_YuFuFeiDiKou, {}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(),
             QStringLiteral("这张收费单没有用预付费账户扣款,个人支付方式不能纠错为预付费抵扣"));
    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 4040, {}, {}, {}, {}, QStringLiteral("现金"), {}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这张收费单已经不存在,可能已被撤销"));

    QCOMPARE(snapshot(), before);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1_A1")), 0);
}

void TestZhangHu::prepaidSlipTakesAnotherPersonalWord()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
    exec(QStringLiteral("UPDATE G_AE23_A1 SET FUKUAN_A2 = '预付费抵扣' WHERE SHOUFEIDANJUHAO = 3001"));
    // The word is corrected; the deduction (none here) is not touched.
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3001, {}, {}, {}, {}, QStringLiteral("微信"), {}));
    QCOMPARE(rows(QStringLiteral("SELECT FUKUAN_A2 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")),
             QStringLiteral("微信|\n"));
    QCOMPARE(rows(QStringLiteral("SELECT FUKUAN_A2_1, FUKUAN_A2_2 FROM G_AE23_A1_A1")), QStringLiteral("预付费抵扣|微信|\n"));
    // Once another word, it does not become prepaid again.
    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 3001, {}, {}, {}, {}, RivaZedIre::FuKuanA2_YuFuFeiDiKou, {}));
    QVERIFY(!TFireBirdDataModule::CaoZuoYuanYuanYin().isEmpty());
}

void TestZhangHu::correctedTimeRecountsMemberPoints()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    // Two slips of 100.00 and 50.00 charged on 6 May; the member's points
    // period begins on 7 May, so it holds no points yet.
    insertSlip(3001, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
    insertSlip(3002, QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("0"));
    exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A1K2 = 0"));
    exec(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, "
                        "DANGQIANJIFENKAISHISHIJIAN, SHANGCILEIJIJIFEN) VALUES (501, TRUE, '1', 0, "
                        "'2024-05-07 00:00:00', 0)"));
    const QString points = QStringLiteral("SELECT DANGQIANJIFEN FROM G_JCXXB_A3 WHERE AAC001 = 501");
    // Into the period, out of it again: counted as charging counts them.
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3001, QDateTime(QDate(2024, 5, 8), QTime(9, 0)), {}, {}, {}, {}, {}));
    QCOMPARE(count(points), 100);
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3002, QDateTime(QDate(2024, 5, 9), QTime(9, 0)), {}, {}, {}, {}, {}));
    QCOMPARE(count(points), 150);
    QVERIFY(dm()->JiuCuoShouFeiDan(m_login, 3001, QDateTime(QDate(2024, 5, 1), QTime(9, 0)), {}, {}, {}, {}, {}));
    QCOMPARE(count(points), 50);
    // A correction that fails changes the points no more than the slip.
    QVERIFY(!dm()->JiuCuoShouFeiDan(m_login, 3001, QDateTime(QDate(2024, 5, 10), QTime(9, 0)), {}, {}, {}, {},
                                    QString(21, QLatin1Char('x'))));
    QCOMPARE(count(points), 50);
}

// ---- arrears write-off ----

void TestZhangHu::writeOffMainPath()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100.00"), QStringLiteral("60.00"), QStringLiteral("0"));
    QVERIFY(dm()->HeXiaoQianFei(m_login, 3001, 40.00));
    QCOMPARE(cents(QStringLiteral("SELECT CAST(XJ_A2K4 * 100 AS BIGINT) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")),
             4000);
    QSqlQuery h(dm()->LianJie());
    QVERIFY(h.exec(QStringLiteral("SELECT CAST(A2K4 * 100 AS BIGINT), CAOZUOYUANSN, HEXIAOSHIJIAN, R_GUID "
                                  "FROM G_AE23_GR_HX WHERE SHOUFEIDANJUHAO = 3001")) && h.next());
    QCOMPARE(h.value(0).toLongLong(), 4000);
    QCOMPARE(h.value(1).toInt(), 7);
    QVERIFY(!h.value(2).isNull());
    QCOMPARE(h.value(3).toString().size(), 36);
    h.finish();

    const QString before = snapshot();
    QVERIFY(!dm()->HeXiaoQianFei(m_login, 3001, 40.00));
    QVERIFY(!dm()->HeXiaoQianFei(m_login, 4040, 40.00)); // no such slip
    QCOMPARE(snapshot(), before);
}

void TestZhangHu::writeOffAddsToEarlierWriteOff()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    // 10.00 was written off before; 40.00 remain outstanding.
    insertSlip(3001, QStringLiteral("100.00"), QStringLiteral("50.00"), QStringLiteral("10.00"));
    QVERIFY(dm()->HeXiaoQianFei(m_login, 3001, 40.00));
    QCOMPARE(cents(QStringLiteral("SELECT CAST(XJ_A2K4 * 100 AS BIGINT) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")),
             5000);
    QCOMPARE(cents(QStringLiteral("SELECT CAST((XJ_A2K2 - (XJ_A2K3 + XJ_A2K4)) * 100 AS BIGINT) FROM G_AE23_A1 "
                                  "WHERE SHOUFEIDANJUHAO = 3001")),
             0);
    QCOMPARE(cents(QStringLiteral("SELECT CAST(A2K4 * 100 AS BIGINT) FROM G_AE23_GR_HX WHERE SHOUFEIDANJUHAO = 3001")),
             4000);
}

void TestZhangHu::writeOffComparesRoundedMoney_data()
{
    QTest::addColumn<QString>("payable");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<double>("amount");
    QTest::addColumn<qint64>("writtenOff"); // cents, 0 = refused

    QTest::newRow("a cent short") << "100.00" << "60.00" << 39.99 << qint64(0);
    QTest::newRow("a cent over") << "100.00" << "60.00" << 40.01 << qint64(0);
    QTest::newRow("zero") << "100.00" << "60.00" << 0.0 << qint64(0);
    QTest::newRow("negative") << "100.00" << "60.00" << -40.0 << qint64(0);
    QTest::newRow("below a cent") << "100.00" << "100.00" << 0.004 << qint64(0);
    QTest::newRow("nothing outstanding") << "100.00" << "100.00" << 0.01 << qint64(0);
    QTest::newRow("overpaid slip") << "100.00" << "120.00" << 20.0 << qint64(0);
    QTest::newRow("computed double of the same cents") << "100.00" << "60.01" << (100.0 - 60.01) << qint64(3999);
    QTest::newRow("half cent rounds away from zero") << "0.13" << "0.00" << 0.125 << qint64(13);
    QTest::newRow("half cent is not the lower cent") << "0.12" << "0.00" << 0.125 << qint64(0);
    QTest::newRow("half cent as the product shows it") << "2.68" << "0.00" << 2.675 << qint64(268);
    QTest::newRow("large amount") << "98765432.10" << "0.00" << 98765432.10 << qint64(9876543210);
}

void TestZhangHu::writeOffComparesRoundedMoney()
{
    QFETCH(QString, payable);
    QFETCH(QString, paid);
    QFETCH(double, amount);
    QFETCH(qint64, writtenOff);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, payable, paid, QStringLiteral("0"));
    const QString before = snapshot();

    QCOMPARE(dm()->HeXiaoQianFei(m_login, 3001, amount), writtenOff > 0);
    if (writtenOff == 0) {
        QCOMPARE(snapshot(), before);
        return;
    }
    // The slip and the write-off row agree to the cent; nothing is left outstanding.
    QCOMPARE(cents(QStringLiteral("SELECT CAST(XJ_A2K4 * 100 AS BIGINT) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")),
             writtenOff);
    QCOMPARE(cents(QStringLiteral("SELECT CAST(A2K4 * 100 AS BIGINT) FROM G_AE23_GR_HX WHERE SHOUFEIDANJUHAO = 3001")),
             writtenOff);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) <> 0")), 0);
}

void TestZhangHu::writeOffLosesToAnotherDesk()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100.00"), QStringLiteral("60.00"), QStringLiteral("0"));
    // Another desk records a repayment of 10.00 after this desk read 40.00.
    QSqlDatabase other = db.connect(QStringLiteral("desk-2"));
    QVERIFY(other.transaction());
    QVERIFY(QSqlQuery(other).exec(
        QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K3 = XJ_A2K3 + 10.00 WHERE SHOUFEIDANJUHAO = 3001")));
    QVERIFY(other.commit());

    QVERIFY(!dm()->HeXiaoQianFei(m_login, 3001, 40.00));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HX")), 0);
    QVERIFY(dm()->HeXiaoQianFei(m_login, 3001, 30.00));
    QCOMPARE(cents(QStringLiteral("SELECT CAST(XJ_A2K4 * 100 AS BIGINT) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 3001")),
             3000);
}

void TestZhangHu::writeOffFailureRollsBack()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    insertSlip(3001, QStringLiteral("100.00"), QStringLiteral("60.00"), QStringLiteral("0"));
    // A stray write-off row for the slip makes the insert fail after the update.
    exec(QStringLiteral("INSERT INTO G_AE23_GR_HX (SHOUFEIDANJUHAO, A2K4) VALUES (3001, 1.00)"));
    const QString before = snapshot();
    QVERIFY(!dm()->HeXiaoQianFei(m_login, 3001, 40.00));
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(TestZhangHu)
#include "tst_zhanghu.moc"
