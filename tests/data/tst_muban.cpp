#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QTest>

// The print-template store and the choice of a template.
class TestMuBan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void importStoresTheTemplate();
    void preferredStaysUniquePerCategory_data();
    void preferredStaysUniquePerCategory();
    void updateAndDeleteTouchOnlyTheirPartition();
    void failedImportLeavesThePreferredOne();
    void deleteBuiltIn();

    void choice_data();
    void choice();

private:
    static QVariant scalar(const QString& sql) { return clinictest::scalar(sql); }
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    // Numbers of the preferred templates of a category, ascending.
    static QList<int> preferred(const QString& category)
    {
        QList<int> numbers;
        QSqlQuery q(dm()->LianJie());
        q.prepare(QStringLiteral("SELECT LIUSHUISN FROM G_AC02 WHERE SHIFOUSHOUXUAN AND MUBANFENLEI = :C "
                                 "ORDER BY LIUSHUISN"));
        q.bindValue(QStringLiteral(":C"), category);
        q.exec();
        while (q.next())
            numbers << q.value(0).toInt();
        return numbers;
    }
    int import(const QString& name, const QString& category, bool preferredFlag, bool builtIn = false)
    {
        return dm()->DaoRuDaYinMuBan(&m_login, name, category, QString(), name.toUtf8(), preferredFlag, builtIn);
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
    const QString m_rx = QStringLiteral("处方单");
    const QString m_slip = QStringLiteral("挂号单");
};

void TestMuBan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestMuBan::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
}

void TestMuBan::cleanup()
{
    TFireBirdDataModule::SheZhiMuBanXuanZeQi({});
    delete m_db;
    m_db = nullptr;
}

void TestMuBan::importStoresTheTemplate()
{
    const QByteArray xml("<?xml version=\"1.0\"?><Report>\0</Report>", 38);
    const qint64 before = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    const int n = dm()->DaoRuDaYinMuBan(&m_login, QStringLiteral("处方A5"), m_rx, QStringLiteral("HP LaserJet"), xml,
                                        true, true);
    QCOMPARE(n, int(before + 1));
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT MUBANFENLEI, MUBANMINGCHENG, MUBANNEIRONG, SHIFOUNEIZHI, SHIFOUSHOUXUAN, "
                                  "ZHIDINGDAYINJI, ISLOCKED, KAIFABAO, R_GUID FROM G_AC02 WHERE LIUSHUISN = %1")
                       .arg(n)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), m_rx);
    QCOMPARE(q.value(1).toString(), QStringLiteral("处方A5"));
    QCOMPARE(q.value(2).toByteArray(), xml);
    QCOMPARE(q.value(3).toBool(), true);
    QCOMPARE(q.value(4).toBool(), true);
    QCOMPARE(q.value(5).toString(), QStringLiteral("HP LaserJet"));
    QCOMPARE(q.value(6).toBool(), false);
    QCOMPARE(q.value(7).toInt(), 2);
    QCOMPARE(q.value(8).toString().size(), 36);
}

void TestMuBan::preferredStaysUniquePerCategory_data()
{
    // Templates a, b (prescription) and c (slip) exist, a and c preferred.
    // A step: "ix" imports a template x (preferred when it ends in +),
    // "u<t>" updates template t with the preferred flag of its last sign.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("rxPreferred");   // preferred prescription template after the step
    QTest::addColumn<QString>("slipPreferred"); // preferred slip template after the step
    QTest::addColumn<QString>("restamped");     // of a, b, c: the rows whose stamp moved

    QTest::newRow("start") << "" << "a" << "c" << "";
    QTest::newRow("import preferred takes over") << "i+" << "x" << "c" << "a";
    QTest::newRow("import not preferred changes nothing") << "i-" << "a" << "c" << "";
    QTest::newRow("update to preferred takes over") << "ub+" << "b" << "c" << "ab";
    QTest::newRow("update not preferred changes no other row") << "ub-" << "a" << "c" << "b";
    QTest::newRow("update of the preferred one to not preferred") << "ua-" << "" << "c" << "a";
    QTest::newRow("re-saving the preferred one keeps it") << "ua+" << "a" << "c" << "a";
}

void TestMuBan::preferredStaysUniquePerCategory()
{
    QFETCH(QString, step);
    QFETCH(QString, rxPreferred);
    QFETCH(QString, slipPreferred);
    QFETCH(QString, restamped);

    QMap<QString, int> number;
    number[QStringLiteral("a")] = import(QStringLiteral("a"), m_rx, true);
    number[QStringLiteral("b")] = import(QStringLiteral("b"), m_rx, false);
    number[QStringLiteral("c")] = import(QStringLiteral("c"), m_slip, true);
    run(QStringLiteral("UPDATE G_AC02 SET R_LASTMODIFYTIME = '2020-01-01'"));

    const bool makePreferred = step.endsWith(QLatin1Char('+'));
    if (step.startsWith(QLatin1Char('i'))) {
        number[QStringLiteral("x")] = import(QStringLiteral("x"), m_rx, makePreferred);
        QVERIFY(number.value(QStringLiteral("x")) > 0);
    } else if (step.startsWith(QLatin1Char('u'))) {
        const QString t = step.mid(1, 1);
        QVERIFY(dm()->XiuGaiDaYinMuBan(&m_login, number.value(t), t, m_rx, QString(), makePreferred, false, false));
    }

    QList<int> expectRx;
    if (!rxPreferred.isEmpty())
        expectRx << number.value(rxPreferred);
    QCOMPARE(preferred(m_rx), expectRx);
    QCOMPARE(preferred(m_slip), QList<int>{number.value(slipPreferred)});
    QString moved;
    for (const QString& t : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        if (scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AC02 WHERE LIUSHUISN = %1").arg(number.value(t)))
                .toDateTime()
                .date()
                .year() > 2020)
            moved += t;
    }
    QCOMPARE(moved, restamped);
}

void TestMuBan::updateAndDeleteTouchOnlyTheirPartition()
{
    const int a = import(QStringLiteral("a"), m_rx, false);
    run(QStringLiteral("INSERT INTO G_AC02 (LIUSHUISN, MUBANFENLEI, MUBANMINGCHENG, SHIFOUSHOUXUAN, KAIFABAO) "
                       "VALUES (77, '%1', 'vendor', TRUE, 1)")
            .arg(m_rx));

    // Making a preferred clears only rows of the shared partition.
    QVERIFY(dm()->XiuGaiDaYinMuBan(&m_login, a, QStringLiteral("a2"), m_rx, QStringLiteral("P1"), true, false, true));
    QCOMPARE(preferred(m_rx), (QList<int>{77, a}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC02 WHERE LIUSHUISN = %1 AND MUBANMINGCHENG = 'a2' AND "
                                  "ZHIDINGDAYINJI = 'P1' AND ISLOCKED AND MUBANFENLEI = '%2'")
                       .arg(a)
                       .arg(m_rx)),
             1);

    QVERIFY(!dm()->XiuGaiDaYinMuBan(&m_login, 77, QStringLiteral("x"), m_rx, QString(), false, false, false));
    QVERIFY(!dm()->XiuGaiDaYinMuBan(&m_login, 4242, QStringLiteral("x"), m_rx, QString(), true, false, false));
    QVERIFY(!dm()->ShanChuDaYinMuBan(&m_login, 77, true));
    QVERIFY(!dm()->ShanChuDaYinMuBan(&m_login, 4242, true));
    QCOMPARE(preferred(m_rx), (QList<int>{77, a}));
    QCOMPARE(scalar(QStringLiteral("SELECT MUBANMINGCHENG FROM G_AC02 WHERE LIUSHUISN = 77")).toString(),
             QStringLiteral("vendor"));
}

void TestMuBan::failedImportLeavesThePreferredOne()
{
    const int a = import(QStringLiteral("a"), m_rx, true);
    // MUBANMINGCHENG holds 255 characters.
    QCOMPARE(dm()->DaoRuDaYinMuBan(&m_login, QString(256, QLatin1Char('x')), m_rx, QString(), QByteArray("r"), true,
                                   false),
             -1);
    QCOMPARE(preferred(m_rx), QList<int>{a});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC02")), 1);
    // An update that fails after the preferred flag would move changes nothing.
    QVERIFY(!dm()->XiuGaiDaYinMuBan(&m_login, a, QString(256, QLatin1Char('x')), m_rx, QString(), false, false,
                                    false));
    QCOMPARE(preferred(m_rx), QList<int>{a});
}

void TestMuBan::deleteBuiltIn()
{
    const int builtIn = import(QStringLiteral("内置"), m_rx, false, true);
    const int own = import(QStringLiteral("自制"), m_rx, false, false);
    QVERIFY(!dm()->ShanChuDaYinMuBan(&m_login, builtIn, false));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC02 WHERE LIUSHUISN = %1").arg(builtIn)), 1);
    QVERIFY(dm()->ShanChuDaYinMuBan(&m_login, own, false));
    QVERIFY(dm()->ShanChuDaYinMuBan(&m_login, builtIn, true));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC02")), 0);
    QVERIFY(!dm()->ShanChuDaYinMuBan(&m_login, own, true));
}

void TestMuBan::choice_data()
{
    // The prescription category holds one template "P" (printer "Laser");
    // its flags vary. The picker, when asked, answers with "picked".
    QTest::addColumn<bool>("preferredFlag");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("printing");
    QTest::addColumn<int>("pickerAnswer"); // -1 no picker installed, 0 cancel, 1 confirm
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("gotTemplate");
    QTest::addColumn<QString>("gotPrinter");

    QTest::newRow("printing takes the preferred one silently")
        << true << false << "Laser" << true << 1 << true << false << "P" << "Laser";
    QTest::newRow("preferred without a printer gives an empty text")
        << true << false << QString() << true << 1 << true << false << "P" << "";
    QTest::newRow("locked preferred one: the picker asks")
        << true << true << "Laser" << true << 1 << true << true << "picked" << "pickedPrinter";
    QTest::newRow("no preferred one: cancelled picker leaves the outputs")
        << false << false << "Laser" << true << 0 << false << true << "untouched" << "untouched";
    QTest::newRow("designing always asks") << true << false << "Laser" << false << 1 << true << true << "picked"
                                           << "pickedPrinter";
    QTest::newRow("no picker installed") << false << false << "Laser" << true << -1 << false << false << "untouched"
                                         << "untouched";
}

void TestMuBan::choice()
{
    QFETCH(bool, preferredFlag);
    QFETCH(bool, locked);
    QFETCH(QString, printer);
    QFETCH(bool, printing);
    QFETCH(int, pickerAnswer);
    QFETCH(bool, taken);
    QFETCH(bool, asked);
    QFETCH(QString, gotTemplate);
    QFETCH(QString, gotPrinter);

    const int n = dm()->DaoRuDaYinMuBan(&m_login, QStringLiteral("P"), m_rx, printer, QByteArray("P"), preferredFlag,
                                        false);
    QVERIFY(n > 0);
    if (printer.isNull())
        run(QStringLiteral("UPDATE G_AC02 SET ZHIDINGDAYINJI = NULL WHERE LIUSHUISN = %1").arg(n));
    if (locked)
        run(QStringLiteral("UPDATE G_AC02 SET ISLOCKED = TRUE WHERE LIUSHUISN = %1").arg(n));
    import(QStringLiteral("other category"), m_slip, true);

    bool wasAsked = false;
    if (pickerAnswer >= 0) {
        TFireBirdDataModule::SheZhiMuBanXuanZeQi(
            [&](TDengLuHuiHua* login, const QString& category, QByteArray* bytes, QVariant* outPrinter, int*) {
                wasAsked = true;
                if (login != &m_login || category != m_rx || pickerAnswer == 0)
                    return false;
                *bytes = "picked";
                *outPrinter = QStringLiteral("pickedPrinter");
                return true;
            });
    }
    QByteArray bytes("untouched");
    QVariant outPrinter(QStringLiteral("untouched"));
    QCOMPARE(dm()->XuanZeDaYinMuBan(&m_login, m_rx, &bytes, printing, &outPrinter), taken);
    QCOMPARE(wasAsked, asked);
    QCOMPARE(QString::fromUtf8(bytes), gotTemplate);
    QCOMPARE(outPrinter.typeId(), QMetaType::QString);
    QCOMPARE(outPrinter.toString(), gotPrinter);
}

QTEST_MAIN(TestMuBan)
#include "tst_muban.moc"
