#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QSqlQuery>
#include <QTest>

// The finance ledger: income and expense entries booked and voided.
class TestCaiWu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void booking_data();
    void booking();
    void voidingIsFinal_data();
    void voidingIsFinal();
    void voidLosesToAnotherWorkstation();
    void failedBookingWritesNothing();
    void validSumsBalance();

private:
    static QVariant value(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    static int count(const QString& sql) { return value(sql).toInt(); }
    // Sum of the valid entries in whole cents.
    static qint64 validCents(const QString& table)
    {
        return value(QStringLiteral("SELECT CAST(COALESCE(SUM(JINE), 0) * 100 AS BIGINT) FROM %1 WHERE YOUXIAOBIAOZHI")
                         .arg(table))
            .toLongLong();
    }

    TDengLuHuiHua m_login;
};

namespace {
struct Ledger {
    QString table;
    int (TFireBirdDataModule::*book)(const TDengLuHuiHua&, const double&, const QDateTime&, const QString&,
                                     const QString&);
    bool (TFireBirdDataModule::*unbook)(const TDengLuHuiHua&, const int&);
};
const Ledger income{QStringLiteral("G_AE30"), &TFireBirdDataModule::ShouRuDengZhang,
                    &TFireBirdDataModule::ShouRuZuoFei};
const Ledger expense{QStringLiteral("G_AE31"), &TFireBirdDataModule::ZhiChuDengZhang,
                     &TFireBirdDataModule::ZhiChuZuoFei};

void ledgerRows()
{
    QTest::addColumn<bool>("isIncome");
    QTest::newRow("income") << true;
    QTest::newRow("expense") << false;
}
} // namespace

void TestCaiWu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
}

void TestCaiWu::booking_data()
{
    ledgerRows();
}

void TestCaiWu::booking()
{
    QFETCH(bool, isIncome);
    const Ledger& l = isIncome ? income : expense;
    const Ledger& other = isIncome ? expense : income;
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());

    const QDateTime lastMonth(QDate(2024, 4, 30), QTime(17, 45, 0));
    const int n = (dm()->*l.book)(m_login, 1280.5, lastMonth, QStringLiteral("房租"), QStringLiteral("四月"));
    QVERIFY(n >= 100000);
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT CAOZUOYUANSN, DENGZHANGSHIJIAN, CAIWUSHIJIAN, CAST(JINE * 100 AS BIGINT), "
                                  "MINGCHENG, BZXX, YOUXIAOBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN, R_GUID, "
                                  "R_LASTMODIFYTIME FROM %1 WHERE MINGXIJILUSN = %2")
                       .arg(l.table)
                       .arg(n)) &&
            q.next());
    QCOMPARE(q.value(0).toInt(), 7);
    // Booked at server time; the finance time stays as entered.
    QVERIFY(qAbs(q.value(1).toDateTime().secsTo(dm()->HuoQuFuWuQiShiJian())) < 60);
    QCOMPARE(q.value(2).toDateTime(), lastMonth);
    QCOMPARE(q.value(3).toLongLong(), 128050);
    QCOMPARE(q.value(4).toString(), QStringLiteral("房租"));
    QCOMPARE(q.value(5).toString(), QStringLiteral("四月"));
    QCOMPARE(q.value(6).toBool(), true);
    QVERIFY(q.value(7).isNull() && q.value(8).isNull());
    QCOMPARE(q.value(9).toString().size(), 36);
    QVERIFY(!q.value(10).isNull());
    q.finish();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(other.table)), 0);

    // Numbers come from one sequence shared by both ledgers.
    const int next = (dm()->*other.book)(m_login, 1.0, lastMonth, QStringLiteral("杂项"), QString());
    QVERIFY(next > n);
}

void TestCaiWu::voidingIsFinal_data()
{
    ledgerRows();
}

void TestCaiWu::voidingIsFinal()
{
    QFETCH(bool, isIncome);
    const Ledger& l = isIncome ? income : expense;
    const Ledger& other = isIncome ? expense : income;
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QDateTime t(QDate(2024, 5, 1), QTime(8, 0));
    const int n = (dm()->*l.book)(m_login, 50.0, t, QStringLiteral("挂号费"), QString());
    const int elsewhere = (dm()->*other.book)(m_login, 60.0, t, QStringLiteral("挂号费"), QString());
    QVERIFY(n > 0 && elsewhere > 0);

    // A number of the other ledger is not an entry of this one.
    QVERIFY(!(dm()->*l.unbook)(m_login, elsewhere));
    QVERIFY(!(dm()->*l.unbook)(m_login, 987654));

    QVERIFY((dm()->*l.unbook)(m_login, n));
    const QString voided = QStringLiteral("SELECT ZUOFEIZHESN || '|' || ZUOFEISHIJIAN FROM %1 WHERE NOT YOUXIAOBIAOZHI "
                                          "AND MINGXIJILUSN = %2")
                               .arg(l.table)
                               .arg(n);
    const QString first = value(voided).toString();
    QVERIFY(first.startsWith(QStringLiteral("7|")));

    TDengLuHuiHua someoneElse;
    someoneElse.USERSN = 8;
    QTest::qWait(20);
    QVERIFY(!(dm()->*l.unbook)(someoneElse, n));
    QCOMPARE(value(voided).toString(), first);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YOUXIAOBIAOZHI").arg(other.table)), 1);
}

void TestCaiWu::voidLosesToAnotherWorkstation()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const int n = dm()->ZhiChuDengZhang(m_login, 300.0, QDateTime::currentDateTime(), QStringLiteral("水电"), QString());
    QSqlDatabase desk2 = db.connect(QStringLiteral("desk-2"));
    QVERIFY(desk2.transaction());
    QSqlQuery w(desk2);
    QVERIFY(w.exec(QStringLiteral("UPDATE G_AE31 SET YOUXIAOBIAOZHI = FALSE, ZUOFEIZHESN = 8, ZUOFEISHIJIAN = "
                                  "FUN_NOW() WHERE YOUXIAOBIAOZHI AND MINGXIJILUSN = %1")
                       .arg(n)));
    QCOMPARE(w.numRowsAffected(), 1);
    QVERIFY(desk2.commit());

    QVERIFY(!dm()->ZhiChuZuoFei(m_login, n));
    QCOMPARE(count(QStringLiteral("SELECT ZUOFEIZHESN FROM G_AE31 WHERE MINGXIJILUSN = %1").arg(n)), 8);
}

void TestCaiWu::failedBookingWritesNothing()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QDateTime t(QDate(2024, 5, 1), QTime(8, 0));
    QCOMPARE(dm()->ShouRuDengZhang(m_login, 10.0, t, QString(101, QLatin1Char('x')), QString()), -1);
    QCOMPARE(dm()->ZhiChuDengZhang(m_login, 10.0, t, QStringLiteral("水电"), QString(201, QLatin1Char('x'))), -1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE30")) + count(QStringLiteral("SELECT COUNT(*) FROM G_AE31")),
             0);
    // A failed booking leaves a gap in the numbering, and nothing open.
    const int n = dm()->ShouRuDengZhang(m_login, 10.0, t, QStringLiteral("诊费"), QString());
    QVERIFY(n > 0);
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestCaiWu::validSumsBalance()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QDateTime t(QDate(2024, 5, 1), QTime(8, 0));
    struct Entry {
        bool isIncome;
        double amount;
        qint64 cents; // as stored: rounded half away from zero
        bool voided;
    };
    const Entry entries[] = {
        {true, 100.10, 10010, false},  {true, 0.29, 29, false},       {true, 0.125, 13, false},
        {true, 999.99, 99999, true},   {false, 45.5, 4550, false},    {false, -0.125, -13, false},
        {false, 20.0, 2000, true},     {false, 1234567.89, 123456789, false},
    };
    qint64 in = 0, out = 0;
    for (const Entry& e : entries) {
        const Ledger& l = e.isIncome ? income : expense;
        const int n = (dm()->*l.book)(m_login, e.amount, t, QStringLiteral("合计"), QString());
        QVERIFY(n > 0);
        QCOMPARE(value(QStringLiteral("SELECT CAST(JINE * 100 AS BIGINT) FROM %1 WHERE MINGXIJILUSN = %2")
                           .arg(l.table)
                           .arg(n))
                     .toLongLong(),
                 e.cents);
        if (e.voided)
            QVERIFY((dm()->*l.unbook)(m_login, n));
        else
            (e.isIncome ? in : out) += e.cents;
        QCOMPARE(validCents(income.table), in);
        QCOMPARE(validCents(expense.table), out);
    }
    QCOMPARE(validCents(income.table) - validCents(expense.table), in - out);
}

QTEST_MAIN(TestCaiWu)
#include "tst_caiwu.moc"
