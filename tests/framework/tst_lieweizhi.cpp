// Reading a Firebird row by column name through positions found once: the
// same values, rows and field descriptions as QSqlQuery by name.
#include "TLieWeiZhi.h"
#include "support/TestDatabase.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

class TestLieWeiZhi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAsTheQueryByName();
    void columnsAskedOncePerStatementText();

private:
    clinictest::TestDatabase* m_db = nullptr;
    QSqlDatabase m_conn;
};

void TestLieWeiZhi::initTestCase()
{
    m_db = new clinictest::TestDatabase;
    QVERIFY(m_db->isValid());
    m_conn = m_db->connect(QStringLiteral("lieweizhi"));
    QVERIFY(m_conn.isOpen());
    QSqlQuery q(m_conn);
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE LW_T (ID INTEGER, MC VARCHAR(20), DJ DECIMAL(9,3), JE NUMERIC(18,2))")),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO LW_T VALUES (1, '阿莫西林', 12.345, 24.69)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO LW_T VALUES (2, NULL, NULL, -0.01)")));
}

void TestLieWeiZhi::cleanupTestCase()
{
    m_conn = QSqlDatabase();
    delete m_db;
}

void TestLieWeiZhi::sameAsTheQueryByName()
{
    QSqlQuery q(m_conn);
    q.setForwardOnly(true);
    QVERIFY(q.exec(QStringLiteral("SELECT ID, MC, DJ, JE, DJ * 2 AS LIANGBEI FROM LW_T ORDER BY ID")));
    const TLieWeiZhi lie(q);
    // Before the first row: the columns without values, as record() gives them.
    QCOMPARE(lie.record(), q.record());
    QVERIFY(lie.record().isNull(QStringLiteral("DJ")));
    // Names as the query takes them: any case; an unknown one is invalid.
    const QStringList names{QStringLiteral("ID"), QStringLiteral("mc"), QStringLiteral("Dj"), QStringLiteral("JE"),
                            QStringLiteral("LIANGBEI"), QStringLiteral("NOSUCH")};
    int rows = 0;
    while (q.next()) {
        ++rows;
        for (const QString& name : names) {
            QCOMPARE(lie.indexOf(name), q.record().indexOf(name));
            QCOMPARE(lie.value(name), q.value(name));
        }
        QVERIFY(!lie.value(QStringLiteral("NOSUCH")).isValid());
        // The row with its fields' descriptions (a decimal's scale included).
        const QSqlRecord row = lie.record();
        QCOMPARE(row, q.record());
        QCOMPARE(row.field(QStringLiteral("DJ")).precision(), 3);
    }
    QCOMPARE(rows, 2);
}

// The driver describes a statement's decimal columns with look-ups in the
// system tables (index reads of the attachment): a statement text run again
// on the connection is not described again; another connection asks anew.
void TestLieWeiZhi::columnsAskedOncePerStatementText()
{
    const auto indexReads = [](const QSqlDatabase& db) {
        QSqlQuery m(db);
        m.setForwardOnly(true);
        if (!m.exec(QStringLiteral("SELECT R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON "
                                   "R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
            || !m.next())
            return qint64(-1);
        return m.value(0).toLongLong();
    };
    const QString sql = QStringLiteral("SELECT ID, MC, DJ, JE * 3 AS SANBEI FROM LW_T WHERE ID = ?");
    QSqlDatabase other = m_db->connect(QStringLiteral("lieweizhi-2"));
    QVERIFY(other.isOpen());
    QList<qint64> reads;
    for (const QSqlDatabase& db : {m_conn, m_conn, m_conn, other}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        QVERIFY(q.prepare(sql));
        q.addBindValue(1);
        QVERIFY(q.exec() && q.next());
        indexReads(db);
        const qint64 before = indexReads(db);
        const TLieWeiZhi lie(q);
        reads << indexReads(db) - before;
        QCOMPARE(lie.record(), q.record());
        QCOMPARE(lie.value(QStringLiteral("DJ")), QVariant(12.345));
    }
    QVERIFY2(reads.at(0) > 0 && reads.at(1) == 0 && reads.at(2) == 0 && reads.at(3) > 0,
             qPrintable(QStringLiteral("%1, %2, %3, %4").arg(reads.at(0)).arg(reads.at(1)).arg(reads.at(2)).arg(reads.at(3))));
}

QTEST_MAIN(TestLieWeiZhi)
#include "tst_lieweizhi.moc"
