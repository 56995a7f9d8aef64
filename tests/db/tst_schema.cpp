#include "support/TestDatabase.h"

#include <QTest>
#include <QUuid>

// Checks the built clinic database: its columns, routines and seed rows.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void columnsHaveTheirTypes();
    void sequencesExist();
    void nextSequenceValue();
    void typedSingleValue_data();
    void typedSingleValue();
    void typedSingleValueRefusesWhatIsNotOneSelect_data();
    void typedSingleValueRefusesWhatIsNotOneSelect();
    void serverTimeAndRowStamps();
    void grantRowsAreCompletedTwice();
    void seedRows();
    void rightCatalogue();
    void pinyinDictionary();
    void fourByteCharacterRoundTrips();
    void secondWorkstationSeesCommittedRows();

private:
    QSqlQuery exec(const QString& sql);
    QVariant single(const QString& sql);

    clinictest::TestDatabase* m_db = nullptr;
    QSqlDatabase m_conn;
};

void TestSchema::initTestCase()
{
    m_db = new clinictest::TestDatabase;
    QVERIFY(m_db->isValid());
    m_conn = m_db->connect(QStringLiteral("schema"));
    QVERIFY(m_conn.isOpen());
}

void TestSchema::cleanupTestCase()
{
    m_conn = QSqlDatabase();
    delete m_db;
}

QSqlQuery TestSchema::exec(const QString& sql)
{
    QSqlQuery q(m_conn);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

QVariant TestSchema::single(const QString& sql)
{
    QSqlQuery q = exec(sql);
    return q.next() ? q.value(0) : QVariant();
}

// The column type as the expected-columns lists spell it.
static QString typeName(int type, int subType, int scale, int precision, int charLength)
{
    switch (type) {
    case 7: return QStringLiteral("SMALLINT");
    case 8: return scale ? QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(-scale) : QStringLiteral("INTEGER");
    case 16:
        return subType ? QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(-scale) : QStringLiteral("BIGINT");
    case 12: return QStringLiteral("DATE");
    case 23: return QStringLiteral("BOOLEAN");
    case 27: return QStringLiteral("DOUBLE");
    case 35: return QStringLiteral("TIMESTAMP");
    case 37: return QStringLiteral("VARCHAR(%1)").arg(charLength);
    case 14: return QStringLiteral("CHAR(%1)").arg(charLength);
    case 261: return subType == 1 ? QStringLiteral("TEXT") : QStringLiteral("BINARY");
    default: return QStringLiteral("TYPE%1").arg(type);
    }
}

void TestSchema::columnsHaveTheirTypes()
{
    QHash<QString, QString> actual; // "TABLE COLUMN" -> type
    QSqlQuery q = exec(QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
        "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
        "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$SYSTEM_FLAG = 0"));
    while (q.next()) {
        actual.insert(q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString(),
                      typeName(q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(),
                               q.value(6).toInt()));
    }
    QVERIFY(!actual.isEmpty());

    const QDir dir(QStringLiteral(CLINIC_TESTDATA_DIR));
    const QStringList lists = dir.entryList({QStringLiteral("columns_*.txt")}, QDir::Files);
    QVERIFY(!lists.isEmpty());
    QStringList problems;
    int checked = 0;
    for (const QString& name : lists) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!f.atEnd()) {
            const QStringList parts =
                QString::fromUtf8(f.readLine()).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() < 3 || parts.first().startsWith(QLatin1Char('#')))
                continue;
            const QString key = parts.at(0) + QLatin1Char(' ') + parts.at(1);
            const QString expected = parts.at(2);
            ++checked;
            if (!actual.contains(key))
                problems << key + QStringLiteral(": missing");
            else if (actual.value(key) != expected)
                problems << key + QStringLiteral(": ") + actual.value(key) + QStringLiteral(" instead of ") + expected;
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestSchema::sequencesExist()
{
    const QStringList names{"SEQ_KB01", "SEQ_KB02", "SEQ_G_3MLBSN", "SEQ_G_3MMXSN", "SEQ_G_AE01_A1_USERSN",
                            "SEQ_G_AE02_A1_DEPTSN", "SEQ_G_AE23_DANJUHAO", "SEQ_G_GUAHAO_A1_DANJUHAO",
                            "SEQ_G_JCXXBAAC001", "SEQ_G_KC_P1_PANDIANDANJUHAO", "SEQ_G_MZRZ_SN",
                            "SEQ_G_MZYZ_SN", "SEQ_G_YIXUEZHENGMINGWENSHU_SN"};
    for (const QString& name : names) {
        QSqlQuery q(m_conn);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE TRIM(RDB$GENERATOR_NAME) = :N"));
        q.bindValue(QStringLiteral(":N"), name);
        QVERIFY(q.exec() && q.next());
        QVERIFY2(q.value(0).toInt() == 1, qPrintable(name));
    }
}

void TestSchema::nextSequenceValue()
{
    auto draw = [this](const QString& name, bool& ok) {
        QSqlQuery q(m_conn);
        q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE01(:SEQNAME) "));
        q.bindValue(QStringLiteral(":SEQNAME"), name);
        ok = q.exec() && q.next() && !q.value(0).isNull();
        return ok ? q.value(0).toLongLong() : 0;
    };
    bool ok = false;
    const qint64 first = draw(QStringLiteral("SEQ_KB01"), ok);
    QVERIFY(ok);
    QVERIFY2(first > 510100009, "document numbers must not collide with the built-in supplier");
    QVERIFY(first < (qint64(1) << 31));
    QCOMPARE(draw(QStringLiteral("SEQ_KB01"), ok), first + 1);
    // An unknown or malicious name gives no value.
    draw(QStringLiteral("NO_SUCH_SEQUENCE"), ok);
    QVERIFY(!ok);
    draw(QStringLiteral("SEQ_KB01 FROM RDB$DATABASE; --"), ok);
    QVERIFY(!ok);
}

void TestSchema::typedSingleValue_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("integer") << "SELECT V2 FROM G_AC01" << "INTEGER" << "OUTINTEGER" << QVariant(983);
    QTest::newRow("decimal") << "SELECT CAST(12.345 AS NUMERIC(18,3)) FROM RDB$DATABASE" << "DECIMAL"
                             << "OUTDECIMAL" << QVariant(12.345);
    QTest::newRow("decimal from double") << "SELECT CAST(1234567.891 AS DOUBLE PRECISION) FROM RDB$DATABASE"
                                         << "DECIMAL" << "OUTDECIMAL" << QVariant(1234567.891);
    QTest::newRow("integer from boolean") << "SELECT QIYONGQUANXIANKONGZHI FROM G_AC01" << "INTEGER"
                                          << "OUTINTEGER" << QVariant(1);
    QTest::newRow("varchar") << "SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1" << "VARCHAR" << "OUTVARCHAR"
                             << QVariant(QStringLiteral("门诊部"));
    QTest::newRow("timestamp") << "SELECT CAST('2026-03-04 05:06:07' AS TIMESTAMP) FROM RDB$DATABASE"
                               << "TIMESTAMP" << "OUTTIMESTAMP"
                               << QVariant(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QTest::newRow("boolean") << "SELECT QIYONGQUANXIANKONGZHI FROM G_AC01" << "BOOLEAN" << "OUTBOOLEAN"
                             << QVariant(true);
    QTest::newRow("no row") << "SELECT V2 FROM G_AC01 WHERE V2 < 0" << "INTEGER" << "OUTINTEGER" << QVariant();
    QTest::newRow("leading blanks and lower case")
        << "  select count(*) from G_AE01_A1" << "INTEGER" << "OUTINTEGER" << QVariant(1);
}

void TestSchema::typedSingleValue()
{
    QFETCH(QString, sql);
    QFETCH(QString, type);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);

    QSqlQuery q(m_conn);
    q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) "));
    q.bindValue(QStringLiteral(":SQLSTR"), sql);
    q.bindValue(QStringLiteral(":OUTFIELDTYPE"), type);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    const QVariant got = q.value(column);
    if (!expected.isValid()) {
        QVERIFY(got.isNull());
        return;
    }
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(got.toDouble(), expected.toDouble());
    else if (expected.typeId() == QMetaType::Int)
        QCOMPARE(got.toLongLong(), expected.toLongLong());
    else if (expected.typeId() == QMetaType::Bool)
        QCOMPARE(got.toBool(), expected.toBool());
    else
        QCOMPARE(got, expected);
    // Only the asked output is filled.
    for (const char* other : {"OUTINTEGER", "OUTDECIMAL", "OUTVARCHAR", "OUTTIMESTAMP", "OUTBOOLEAN"}) {
        if (column != QLatin1String(other))
            QVERIFY2(q.value(QLatin1String(other)).isNull(), other);
    }
}

void TestSchema::typedSingleValueRefusesWhatIsNotOneSelect_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("bad select") << "SELECT NO_SUCH_COLUMN FROM G_AC01";
    QTest::newRow("update") << "UPDATE G_AC01 SET V2 = 1";
    QTest::newRow("delete") << "DELETE FROM G_AE01_A1";
}

void TestSchema::typedSingleValueRefusesWhatIsNotOneSelect()
{
    QFETCH(QString, sql);
    QSqlQuery q(m_conn);
    q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) "));
    q.bindValue(QStringLiteral(":SQLSTR"), sql);
    q.bindValue(QStringLiteral(":OUTFIELDTYPE"), QStringLiteral("INTEGER"));
    QVERIFY(!q.exec());
    q.finish();
    QCOMPARE(single(QStringLiteral("SELECT V2 FROM G_AC01")).toInt(), 983);
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1")).toInt(), 1);
}

void TestSchema::serverTimeAndRowStamps()
{
    QSqlQuery q = exec(QStringLiteral("EXECUTE PROCEDURE PROCE03 "));
    QVERIFY(q.next());
    const QDateTime server = q.value(QStringLiteral("DBDATETIME")).toDateTime();
    QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 120);

    QVERIFY(qAbs(single(QStringLiteral("SELECT FUN_NOW() FROM RDB$DATABASE")).toDateTime().secsTo(server)) < 120);
    const QString a = single(QStringLiteral("SELECT FUN_GENUUID_D() FROM RDB$DATABASE")).toString();
    const QString b = single(QStringLiteral("SELECT fun_genuuid_d() FROM RDB$DATABASE")).toString();
    QCOMPARE(a.size(), 36);
    QVERIFY(!QUuid::fromString(a).isNull());
    QVERIFY(a != b);
}

void TestSchema::grantRowsAreCompletedTwice()
{
    // A new operator gets one not-granted row per catalogued right, once.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISOPERATORROLE) "
                                "VALUES (77, '护士甲', 1, FALSE, TRUE)"))
                .isActive());
    for (int i = 0; i < 2; ++i)
        QVERIFY(exec(QStringLiteral("EXECUTE PROCEDURE PROCE04 ")).isActive());
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 77")).toInt(), 96);
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 77 AND SHIFOUSHOUQUAN")).toInt(),
             0);
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND SHIFOUSHOUQUAN")).toInt(),
             96);
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AC03_A2 WHERE USERSN = 77")).isActive());
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE01_A1 WHERE USERSN = 77")).isActive());
}

void TestSchema::seedRows()
{
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AC01")).toInt(), 1);
    QSqlQuery q = exec(QStringLiteral("SELECT V1, V2 FROM G_AC01"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(q.value(1).toInt(), 983);
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AC01_A1")).toInt(), 1);

    // The login list: unlocked operators who may log in, in a department that exists.
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1 A INNER JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN "
                                   "WHERE NOT A.ISLOCKED AND A.ISOPERATORROLE AND A.ISDOCTORROLE "
                                   "AND NOT B.ISLOCKED AND B.DEPTKIND = '临床'"))
                 .toInt(),
             1);
    QCOMPARE(single(QStringLiteral("SELECT COUNT(*) FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 510100009 "
                                   "AND SHIFOUXITONGGUANLI AND NOT ISLOCKED"))
                 .toInt(),
             1);
    QVERIFY(single(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3C1")).toInt() >= 1);
}

void TestSchema::rightCatalogue()
{
    QFile f(QStringLiteral(CLINIC_TESTDATA_DIR "/rights.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<int, QString> expected;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        expected.insert(line.section(QLatin1Char('\t'), 0, 0).toInt(), line.section(QLatin1Char('\t'), 1));
    }
    QCOMPARE(expected.size(), 96);
    QMap<int, QString> actual;
    QSqlQuery q = exec(QStringLiteral("SELECT QUANXIANSN, QUANXIANMINGCHENG, XIANSHISHUNXU FROM G_AC03_A1"));
    while (q.next()) {
        QCOMPARE(q.value(2).toInt(), q.value(0).toInt());
        actual.insert(q.value(0).toInt(), q.value(1).toString());
    }
    QCOMPARE(actual, expected);
}

void TestSchema::pinyinDictionary()
{
    auto pinyin = [this](const QString& hanzi) {
        QSqlQuery q(m_conn);
        q.prepare(QStringLiteral("SELECT PINYIN FROM G_AC04_A4 WHERE HANZI = :H ORDER BY MINGXIJILUSN"));
        q.bindValue(QStringLiteral(":H"), hanzi);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    };
    QCOMPARE(pinyin(QStringLiteral("水")), QStringLiteral("S"));
    QCOMPARE(pinyin(QStringLiteral("是")), QStringLiteral("S"));
    QCOMPARE(pinyin(QStringLiteral("爱")), QStringLiteral("A")); // tone mark on the initial
    // Characters outside the range-mapped part of GBK: level 2 and extension A.
    QCOMPARE(pinyin(QStringLiteral("亍")), QStringLiteral("C"));
    QCOMPARE(pinyin(QStringLiteral("㐀")), QStringLiteral("Q"));
    QVERIFY(single(QStringLiteral("SELECT COUNT(*) FROM G_AC04_A4")).toInt() > 20000);
}

void TestSchema::fourByteCharacterRoundTrips()
{
    const QString name = QStringLiteral("张𠀀明");
    QSqlQuery q(m_conn);
    q.prepare(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN) VALUES (88, :N, 1)"));
    q.bindValue(QStringLiteral(":N"), name);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QCOMPARE(single(QStringLiteral("SELECT USERNAME FROM G_AE01_A1 WHERE USERSN = 88")).toString(), name);
    QCOMPARE(single(QStringLiteral("SELECT CHAR_LENGTH(USERNAME) FROM G_AE01_A1 WHERE USERSN = 88")).toInt(), 3);
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE01_A1 WHERE USERSN = 88")).isActive());
}

void TestSchema::secondWorkstationSeesCommittedRows()
{
    QSqlDatabase other = m_db->connect(QStringLiteral("schema-second"));
    QVERIFY(other.isOpen());
    QVERIFY(m_conn.transaction());
    QSqlQuery w(m_conn);
    QVERIFY(w.exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '全科' WHERE DEPTSN = 1")));
    QVERIFY(m_conn.commit());

    QSqlQuery r(other);
    QVERIFY(r.exec(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1")) && r.next());
    QCOMPARE(r.value(0).toString(), QStringLiteral("全科"));
    r.finish();
    QVERIFY(exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '门诊部' WHERE DEPTSN = 1")).isActive());
    m_db->disconnect(QStringLiteral("schema-second"));
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
