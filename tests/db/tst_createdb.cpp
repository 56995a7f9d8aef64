#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Drives the creation tool as a separate process, as the build and the
// first start of the program do.
class TestCreateDb : public QObject
{
    Q_OBJECT

private slots:
    void createsCompleteDatabaseWithForcedWrites();
    void refusesToOverwrite();
    void reportsFailingStatement();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result runTool(const QStringList& args);
};

TestCreateDb::Result TestCreateDb::runTool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(CLINIC_CREATEDB), args);
    Result r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The scripts run with forced writes off and few commits; the file handed
// over must have forced writes on and hold every row of every script.
void TestCreateDb::createsCompleteDatabaseWithForcedWrites()
{
    QTemporaryDir dir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/createdb-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("ZEL_QOVN_DATA.FDB"));
    const Result r = runTool({path});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    static const QRegularExpression summary(
        QStringLiteral("(\\d+) pinyin rows, (\\d+) print templates"));
    const auto m = summary.match(r.out);
    QVERIFY2(m.hasMatch(), qPrintable(r.out));

    // Seed rows per table, one per INSERT statement of the seed script.
    QFile seed(QStringLiteral(CLINIC_SCHEMA_DIR "/90_seed.sql"));
    QVERIFY(seed.open(QIODevice::ReadOnly));
    QMap<QString, int> seeded;
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT INTO (\\w+)"),
                                           QRegularExpression::MultilineOption);
    for (auto it = insert.globalMatch(QString::fromUtf8(seed.readAll())); it.hasNext();)
        ++seeded[it.next().captured(1)];
    QVERIFY(seeded.value(QStringLiteral("G_AC03_A1")) > 0);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("created"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        auto scalar = [&db](const QString& sql) {
            QSqlQuery q(db);
            if (!q.exec(sql) || !q.next())
                return QStringLiteral("ERROR %1: %2").arg(sql, q.lastError().text());
            return q.value(0).toString();
        };
        QCOMPARE(scalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), QStringLiteral("1"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AC04_A4")), m.captured(1));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AC02")), m.captured(2));
        QVERIFY(m.captured(2).toInt() > 0);
        // A registration fee to register with at once, as the desk offers them.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE NOT ISLOCKED AND LB_3MDLB = '挂号' "
                                       "AND DJ_SJ > 0")),
                 QStringLiteral("1"));
        // At least the script's rows (procedures of the seed add more).
        for (auto it = seeded.cbegin(); it != seeded.cend(); ++it) {
            const QString rows = scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(it.key()));
            QVERIFY2(rows.toInt() >= it.value(), qPrintable(it.key() + QLatin1Char(' ') + rows));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("created"));
}

void TestCreateDb::refusesToOverwrite()
{
    QTemporaryDir dir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/createdb-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("ZEL_QOVN_DATA.FDB"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("patient records");
    }
    const Result r = runTool({path});
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QStringLiteral("already exists")), qPrintable(r.err));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("patient records"));
}

void TestCreateDb::reportsFailingStatement()
{
    QTemporaryDir dir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/createdb-XXXXXX"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sql"))));
    const QDir source(QStringLiteral(CLINIC_SCHEMA_DIR));
    for (const QString& name : source.entryList({QStringLiteral("*.sql")}, QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), dir.filePath(QStringLiteral("sql/") + name)));
    {
        QFile broken(dir.filePath(QStringLiteral("sql/95_broken.sql")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("-- a wrong column\n"
                     "INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (900, '药房');\n"
                     "INSERT INTO G_AE02_A1 (DEPTSN, NO_SUCH_COLUMN)\n  VALUES (901, 'x');\n");
    }
    const QString path = dir.filePath(QStringLiteral("broken.fdb"));
    const Result r = runTool({QStringLiteral("--scripts"), dir.filePath(QStringLiteral("sql")), path});
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QStringLiteral("95_broken.sql, line 3")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("NO_SUCH_COLUMN")), qPrintable(r.err));
    QVERIFY2(!QFile::exists(path), "a half-made database was left behind");
}

QTEST_GUILESS_MAIN(TestCreateDb)
#include "tst_createdb.moc"
