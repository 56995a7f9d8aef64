#include "SqlScript.h"

#include <QTest>

using clinicdb::ScriptStatement;

class TestSqlScript : public QObject
{
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
    void reportsWhereItBreaks_data();
    void reportsWhereItBreaks();
};

void TestSqlScript::splits_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("lines");

    QTest::newRow("two statements") << "CREATE TABLE A (X INT);\n\nCREATE TABLE B (Y INT);\n"
                                    << QStringList{"CREATE TABLE A (X INT)", "CREATE TABLE B (Y INT)"}
                                    << QList<int>{1, 3};
    QTest::newRow("comments skipped, line of first token")
        << "-- head; not a statement\n/* block;\n comment */\n  INSERT INTO A VALUES (1); -- tail;\n"
        << QStringList{"INSERT INTO A VALUES (1)"} << QList<int>{4};
    QTest::newRow("terminator inside quotes")
        << "INSERT INTO A VALUES ('a;b', 'it''s;');\nSELECT \"X;Y\" FROM A;"
        << QStringList{"INSERT INTO A VALUES ('a;b', 'it''s;')", "SELECT \"X;Y\" FROM A"}
        << QList<int>{1, 2};
    QTest::newRow("set term around a body")
        << "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND^\nSET TERM ; ^\nCOMMIT;\nSELECT 1 FROM RDB$DATABASE;"
        << QStringList{"CREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND", "SELECT 1 FROM RDB$DATABASE"}
        << QList<int>{2, 8};
    QTest::newRow("multi-line literal counts its lines")
        << "INSERT INTO A VALUES ('x\ny');\nSELECT 2 FROM RDB$DATABASE;"
        << QStringList{"INSERT INTO A VALUES ('x\ny')", "SELECT 2 FROM RDB$DATABASE"} << QList<int>{1, 3};
    QTest::newRow("empty") << "  \n-- nothing\n" << QStringList{} << QList<int>{};
}

void TestSqlScript::splits()
{
    QFETCH(QString, script);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, lines);

    QList<ScriptStatement> out;
    QString error;
    int errorLine = 0;
    QVERIFY2(clinicdb::splitScript(script, out, error, errorLine), qPrintable(error));
    QStringList gotTexts;
    QList<int> gotLines;
    for (const ScriptStatement& s : out) {
        gotTexts << s.text;
        gotLines << s.line;
    }
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotLines, lines);
}

void TestSqlScript::reportsWhereItBreaks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    QTest::newRow("open literal") << "SELECT 1 FROM RDB$DATABASE;\nINSERT INTO A VALUES ('x);\n" << 2
                                  << "unterminated quoted text";
    QTest::newRow("open comment") << "SELECT 1 FROM RDB$DATABASE;\n\n/* never closed" << 3
                                  << "unterminated comment";
    QTest::newRow("missing terminator") << "SELECT 1 FROM RDB$DATABASE;\n\nSELECT 2 FROM RDB$DATABASE\n" << 3
                                        << "statement without terminator \";\"";
}

void TestSqlScript::reportsWhereItBreaks()
{
    QFETCH(QString, script);
    QFETCH(int, line);
    QFETCH(QString, error);

    QList<ScriptStatement> out;
    QString gotError;
    int gotLine = 0;
    QVERIFY(!clinicdb::splitScript(script, out, gotError, gotLine));
    QCOMPARE(gotLine, line);
    QCOMPARE(gotError, error);
}

QTEST_GUILESS_MAIN(TestSqlScript)
#include "tst_sqlscript.moc"
