#include "support/TestDatabase.h"

#include <QtTest>

// Drives the creation tool as a separate process, as the build and the
// first start of the program do.
class TestCreateDb : public QObject
{
    Q_OBJECT

private slots:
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
