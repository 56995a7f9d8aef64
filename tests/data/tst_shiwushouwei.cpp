#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TShiWuShouWei.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <stdexcept>

using namespace clinictest;
using JiaRu = TFireBirdDataModule::JiaRuShiBai;

namespace {
// The work of a write that fails.
struct ShiBaiXieRu
{
    std::function<void()> body;
};
} // namespace

Q_DECLARE_METATYPE(ShiBaiXieRu)

// The transaction guard and the error type of the data module, against a
// real database; a second connection plays another workstation.
class TestShiWuShouWei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ownCommitsOnlyWhenTold();
    void leftUncommittedRollsBack_data();
    void leftUncommittedRollsBack();
    void ownNeverJoinsAnOpenTransaction();
    void joinedLeavesTheCallersTransactionAlone();
    void joinedWithSavepointUndoesOnlyItsOwn();
    void moveHandsOverTheTransaction();
    void failedCommitIsReportedAndRolledBack();

    void statementFailureCarriesTheEngineError();
    void refusalIsForTheOperatorAStatementFailureIsNot();
    void failureIsShownInWords_data();
    void failureIsShownInWords();

private:
    // Names of department 1 as another workstation sees them (committed only).
    QString committedName();
    static void rename(const QString& name)
    {
        dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '%1' WHERE DEPTSN = 1").arg(name));
    }
    static QString prefix()
    {
        return dm()->DuQuZhi(QStringLiteral("SELECT COALESCE(GUAHAODANQIANZHUI, '') FROM G_AE02_A1 WHERE DEPTSN = 1"))
            .toString();
    }
    static QString ownName()
    {
        return dm()->DuQuZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1")).toString();
    }

    std::unique_ptr<ModuleDatabase> m_db;
    QSqlDatabase m_other;
    QString m_original;
};

void TestShiWuShouWei::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestShiWuShouWei::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_other = m_db->connect(QStringLiteral("other"));
    QVERIFY(m_other.isOpen());
    m_original = committedName();
    QVERIFY(!m_original.isEmpty());
}

void TestShiWuShouWei::cleanup()
{
    m_other = QSqlDatabase();
    m_db.reset();
}

QString TestShiWuShouWei::committedName()
{
    QSqlQuery q(m_other);
    if (!q.exec(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1")) || !q.next())
        return QStringLiteral("(error) ") + q.lastError().text();
    return q.value(0).toString();
}

void TestShiWuShouWei::ownCommitsOnlyWhenTold()
{
    TShiWuShouWei shiWu(*dm(), true);
    QVERIFY(shiWu.YouXiao());
    QVERIFY(shiWu.ZiJiDeShiWu());
    rename(QStringLiteral("甲"));
    QCOMPARE(committedName(), m_original);
    QVERIFY(shiWu.TiJiao());
    QCOMPARE(committedName(), QStringLiteral("甲"));
    // Ended: neither a second commit nor the end of the scope does anything.
    QVERIFY(!shiWu.YouXiao());
    QVERIFY(!shiWu.TiJiao());
}

void TestShiWuShouWei::leftUncommittedRollsBack_data()
{
    QTest::addColumn<bool>("byException");
    QTest::newRow("scope ends") << false;
    QTest::newRow("exception leaves the scope") << true;
}

void TestShiWuShouWei::leftUncommittedRollsBack()
{
    QFETCH(bool, byException);
    QString caught;
    try {
        TShiWuShouWei shiWu(*dm(), true);
        QVERIFY(shiWu);
        rename(QStringLiteral("乙"));
        if (byException)
            TFireBirdDataModule::JuJue(QStringLiteral("不保存"));
    } catch (const TShuJuCuoWu& error) {
        caught = error.WenBen();
    }
    QCOMPARE(caught, byException ? QStringLiteral("不保存") : QString());
    QCOMPARE(committedName(), m_original);
    QCOMPARE(ownName(), m_original);
    // Nothing stays open: the next write begins its own.
    TShiWuShouWei next(*dm(), true);
    QVERIFY(next);
}

void TestShiWuShouWei::ownNeverJoinsAnOpenTransaction()
{
    TShiWuShouWei first(*dm(), true);
    QVERIFY(first);
    rename(QStringLiteral("丙"));
    {
        TShiWuShouWei second(*dm(), true);
        QVERIFY(!second);
        QVERIFY(!second.CuoWu().KongBai());
        QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().WenBen(), second.CuoWu().WenBen());
        QVERIFY(!second.TiJiao());
    }
    // The failed one touched nothing of the open one.
    QCOMPARE(ownName(), QStringLiteral("丙"));
    QVERIFY(first.TiJiao());
    QCOMPARE(committedName(), QStringLiteral("丙"));
}

void TestShiWuShouWei::joinedLeavesTheCallersTransactionAlone()
{
    TShiWuShouWei caller(*dm(), true);
    QVERIFY(caller);
    {
        TShiWuShouWei joined(*dm(), false);
        QVERIFY(joined);
        QVERIFY(!joined.ZiJiDeShiWu());
        rename(QStringLiteral("丁"));
        QVERIFY(joined.TiJiao());
    }
    // A joined commit commits nothing; the caller's does.
    QCOMPARE(committedName(), m_original);
    {
        TShiWuShouWei joined(*dm(), false, JiaRu::FanHui);
        rename(QStringLiteral("戊"));
        // Left uncommitted: the caller's transaction and its work stay.
    }
    QCOMPARE(ownName(), QStringLiteral("戊"));
    QVERIFY(caller.TiJiao());
    QCOMPARE(committedName(), QStringLiteral("戊"));
}

void TestShiWuShouWei::joinedWithSavepointUndoesOnlyItsOwn()
{
    const QString prefixBefore = prefix();
    TShiWuShouWei caller(*dm(), true);
    QVERIFY(caller);
    rename(QStringLiteral("己"));
    try {
        TShiWuShouWei joined(*dm(), false, JiaRu::CheHui);
        QVERIFY(joined);
        rename(QStringLiteral("庚"));
        {
            // Nested: the inner one keeps its statement, the outer undoes both.
            TShiWuShouWei inner(*dm(), false, JiaRu::CheHui);
            QVERIFY(inner);
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET GUAHAODANQIANZHUI = 'x' WHERE DEPTSN = 1"));
            QVERIFY(inner.TiJiao());
        }
        TFireBirdDataModule::JuJue(QStringLiteral("撤回"));
    } catch (const TShuJuCuoWu&) {
    }
    QCOMPARE(ownName(), QStringLiteral("己"));
    QCOMPARE(prefix(), prefixBefore);
    {
        // Kept when told so; the caller still commits.
        TShiWuShouWei joined(*dm(), false, JiaRu::CheHui);
        rename(QStringLiteral("辛"));
        QVERIFY(joined.TiJiao());
    }
    QVERIFY(caller.TiJiao());
    QCOMPARE(committedName(), QStringLiteral("辛"));
}

void TestShiWuShouWei::moveHandsOverTheTransaction()
{
    TShiWuShouWei kept(*dm(), false);
    {
        TShiWuShouWei first(*dm(), true);
        QVERIFY(first);
        rename(QStringLiteral("壬"));
        TShiWuShouWei second(std::move(first));
        QVERIFY(!first.YouXiao());
        QVERIFY(!first.TiJiao());
        QVERIFY(second.YouXiao() && second.ZiJiDeShiWu());
        // Assigning over an active joined guard ends only that guard.
        kept = std::move(second);
        QVERIFY(!second.YouXiao());
        // first and second end here without touching the transaction.
    }
    QCOMPARE(ownName(), QStringLiteral("壬"));
    QCOMPARE(committedName(), m_original);
    QVERIFY(kept.TiJiao());
    QCOMPARE(committedName(), QStringLiteral("壬"));

    {
        TShiWuShouWei first(*dm(), true);
        rename(QStringLiteral("癸"));
        TShiWuShouWei last(std::move(first));
        // The last owner rolls back when it ends uncommitted.
    }
    QCOMPARE(committedName(), QStringLiteral("壬"));
}

// Another workstation ends this one's attachment between its statements and
// its commit: the commit fails, is reported with the lost-connection text,
// and nothing is stored. The next own transaction connects again first.
void TestShiWuShouWei::failedCommitIsReportedAndRolledBack()
{
    TShiWuShouWei shiWu(*dm(), true);
    QVERIFY(shiWu);
    rename(QStringLiteral("子"));
    const QVariant attachment = dm()->DuQuZhi(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    QVERIFY(attachment.isValid());
    QSqlQuery kill(m_other);
    QVERIFY2(kill.exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1")
                           .arg(attachment.toLongLong())),
             qPrintable(kill.lastError().text()));

    QVERIFY(!shiWu.TiJiao());
    QCOMPARE(shiWu.CuoWu().WenBen(), TFireBirdDataModule::LianJieDuanKaiWenBen());
    QVERIFY(shiWu.CuoWu().ShiGeiCaoZuoYuan());
    QVERIFY(shiWu.CuoWu().YinQingCuoWu().isValid());
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::LianJieDuanKaiWenBen());
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::LianJieDuanKaiWenBen());
    QVERIFY(dm()->LianJieYiDuanKai());
    QCOMPARE(committedName(), m_original);

    TShiWuShouWei again(*dm(), true);
    QVERIFY2(again, qPrintable(again.CuoWu().WenBen()));
    QVERIFY(!dm()->LianJieYiDuanKai());
    rename(QStringLiteral("丑"));
    QVERIFY(again.TiJiao());
    QCOMPARE(committedName(), QStringLiteral("丑"));
}

void TestShiWuShouWei::statementFailureCarriesTheEngineError()
{
    const QString bad = QStringLiteral("UPDATE G_AE02_A1 SET NO_SUCH = 1");
    try {
        dm()->ZhiXingSQL(bad);
        QFAIL("no failure raised");
    } catch (const TShuJuCuoWu& error) {
        QCOMPARE(error.YuJu(), bad);
        QVERIFY(error.YinQingCuoWu().isValid());
        QVERIFY(error.YinQingCuoWu().text().contains(QStringLiteral("NO_SUCH")));
        QVERIFY(!error.ShiGeiCaoZuoYuan());
        QCOMPARE(QString::fromUtf8(error.what()), error.WenBen());
    }
}

void TestShiWuShouWei::refusalIsForTheOperatorAStatementFailureIsNot()
{
    QVERIFY(!dm()->XieRu(true, [] { TFireBirdDataModule::JuJue(QStringLiteral("科室已停用")); }));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), QStringLiteral("科室已停用"));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("科室已停用"));
    QVERIFY(TFireBirdDataModule::ShangCiCuoWu().ShiGeiCaoZuoYuan());

    QVERIFY(!dm()->XieRu(true, [] { dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET NO_SUCH = 1")); }));
    QVERIFY(TFireBirdDataModule::ShangCiCuoWu().WenBen().contains(QStringLiteral("NO_SUCH")));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QString());
    QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), QStringLiteral("UPDATE G_AE02_A1 SET NO_SUCH = 1"));
}

void TestShiWuShouWei::failureIsShownInWords_data()
{
    QTest::addColumn<ShiBaiXieRu>("write");
    QTest::addColumn<QString>("shown");  // empty: the plain sentence
    QTest::addColumn<bool>("engineCode"); // the details give the engine's error code
    QTest::newRow("refusal") << ShiBaiXieRu{[] { TFireBirdDataModule::JuJue(QStringLiteral("科室已停用")); }}
                             << "科室已停用" << false;
    QTest::newRow("changed meanwhile") << ShiBaiXieRu{[] {
        TFireBirdDataModule::JianChaHangShu(0, 1, TFireBirdDataModule::BingFaChongTuWenBen());
    }} << TFireBirdDataModule::BingFaChongTuWenBen() << false;
    // The engine refuses the statement: its label and the statement stay
    // out of sight, the engine's error code is the details.
    QTest::newRow("statement the engine refuses") << ShiBaiXieRu{[] {
        dm()->ZhiXingBangDing(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = :N WHERE DEPTSN = 1"),
                              {{QStringLiteral(":N"), QStringLiteral("乙")}}, 1, QStringLiteral("UPDATE G_AE02_A1 ERROR"));
    }} << QString() << true;
    QTest::newRow("statement that changes no row") << ShiBaiXieRu{[] {
        dm()->ZhiXingJianCha(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = DEPTNAME WHERE DEPTSN = -1"), 1,
                             QStringLiteral("UPDATE G_AE02_A1 ERROR"));
    }} << QString() << false;
    QTest::newRow("statement the module cannot run") << ShiBaiXieRu{[] {
        dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET NO_SUCH = 1"));
    }} << QString() << true;
    QTest::newRow("fault of the program") << ShiBaiXieRu{[] { throw std::runtime_error("bad_alloc"); }}
                                          << QString() << false;
}

void TestShiWuShouWei::failureIsShownInWords()
{
    QFETCH(ShiBaiXieRu, write);
    const std::function<void()>& body = write.body;
    QFETCH(QString, shown);
    QFETCH(bool, engineCode);
    // A name the engine gives in its message, and the statement's own words.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_AE02_A1 ADD CONSTRAINT CK_TEST_NAME CHECK (DEPTNAME <> '乙')")));
    const QString plain = TFireBirdDataModule::ShuJuKuWeiWanChengWenBen();
    QVERIFY(!plain.isEmpty());
    const QStringList internal{QStringLiteral("G_AE02"), QStringLiteral("UPDATE"), QStringLiteral("ERROR"),
                               QStringLiteral("NO_SUCH"), QStringLiteral("CK_TEST"), QStringLiteral("bad_alloc")};
    auto told = [&](const QString& text, const QString& what) {
        for (const QString& word : internal)
            QVERIFY2(!text.contains(word, Qt::CaseInsensitive), qPrintable(what + QStringLiteral(": ") + text));
    };

    // A write of its own.
    QVERIFY(!dm()->XieRu(true, body));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), shown.isEmpty() ? plain : shown);
    const QString details = TFireBirdDataModule::ShangCiShiBaiXiJie();
    const QString code = TFireBirdDataModule::ShangCiCuoWu().YinQingCuoWu().nativeErrorCode();
    QVERIFY2(engineCode ? !code.isEmpty() && details.contains(code) : details.isEmpty(), qPrintable(details));
    told(TFireBirdDataModule::ShangCiShiBaiYuanYin(), QStringLiteral("shown"));
    told(details, QStringLiteral("details"));
    // The whole technical text stays with the failure.
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), shown);
    QVERIFY(!TFireBirdDataModule::ShangCiCuoWu().WenBen().isEmpty());

    // A composed write (the caller's transaction) tells it the same way.
    QVERIFY(dm()->KaiShiShiWu());
    TShuJuCuoWu caught;
    try {
        body();
    } catch (const TShuJuCuoWu& error) {
        caught = error;
    } catch (...) {
    }
    dm()->HuiGunShiWu();
    if (caught.KongBai())
        return; // not a data-module failure: the window has its own words
    const QString composed = dm()->ShiBaiYuanYin(caught);
    QCOMPARE(composed, shown.isEmpty() ? plain : shown);
    told(composed, QStringLiteral("composed"));
}

QTEST_MAIN(TestShiWuShouWei)
#include "tst_shiwushouwei.moc"
