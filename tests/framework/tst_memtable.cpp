#include "TMemTable.h"

#include <QTest>
#include <QUuid>

namespace {
const QString createSql = QStringLiteral(
    "CREATE TABLE MEM_TB (MLSN INTEGER, MC VARCHAR(100), SL DECIMAL(12,4), DJ DECIMAL(12,4), "
    "C5 INTEGER, C6 INTEGER, C7 INTEGER, C8 INTEGER, C9 INTEGER, C10 INTEGER)");
const QString table = QStringLiteral("MEM_TB");
}

// The in-memory editing table of a window.
class TestMemTable : public QObject
{
    Q_OBJECT

private slots:
    void createInsertRead();
    void rowsOfEightValues();
    void twoTablesSideBySide();
    void badCreateTextLeavesTableClosed();
    void failingStatementsGiveEmptyResults();
    void destructorRemovesConnection();
};

void TestMemTable::createInsertRead()
{
    TMemTable mem(createSql, table);
    QVERIFY(!mem.ChaXun);
    QVERIFY(mem.DaKai());
    QVERIFY(mem.ChaXun);
    QCOMPARE(mem.JiLuShu(), 0);

    QCOMPARE(mem.ZhiXing(QStringLiteral("INSERT INTO MEM_TB (MLSN, MC, SL, DJ) VALUES (1, 'A', 2, 3.5)")), 1);
    // The window's own prepared statement with bound values.
    mem.ChaXun->prepare(QStringLiteral("INSERT INTO MEM_TB (MLSN, MC, SL, DJ) VALUES (:MLSN, :MC, :SL, :DJ)"));
    mem.ChaXun->bindValue(QStringLiteral(":MLSN"), 2);
    mem.ChaXun->bindValue(QStringLiteral(":MC"), QStringLiteral("阿莫西林胶囊 'x'"));
    mem.ChaXun->bindValue(QStringLiteral(":SL"), 1.0);
    mem.ChaXun->bindValue(QStringLiteral(":DJ"), 12.25);
    QVERIFY(mem.ChaXun->exec());
    mem.ChaXun->finish();

    QCOMPARE(mem.JiLuShu(), 2);
    QCOMPARE(mem.ShouZhi(QStringLiteral("SELECT SUM(SL * DJ) FROM MEM_TB")).toDouble(), 19.25);
    const QSqlRecord row = mem.ShouHang(QStringLiteral("SELECT MLSN, MC FROM MEM_TB WHERE MLSN = 2"));
    QCOMPARE(row.count(), 2);
    QCOMPARE(row.value(QStringLiteral("MC")).toString(), QStringLiteral("阿莫西林胶囊 'x'"));
    QVERIFY(mem.ShouHang(QStringLiteral("SELECT * FROM MEM_TB WHERE MLSN = 9")).isEmpty());
    QVERIFY(!mem.ShouZhi(QStringLiteral("SELECT MC FROM MEM_TB WHERE MLSN = 9")).isValid());

    QCOMPARE(mem.ZhiXing(QStringLiteral("UPDATE MEM_TB SET SL = SL + 1")), 2);

    // Opened once: a second call keeps the lines.
    QVERIFY(mem.DaKai());
    QCOMPARE(mem.JiLuShu(), 2);

    // List models attach to the table's own database.
    QSqlQuery viaHandle(mem.ShuJuKu());
    QVERIFY(viaHandle.exec(QStringLiteral("SELECT COUNT(*) FROM MEM_TB")) && viaHandle.next());
    QCOMPARE(viaHandle.value(0).toInt(), 2);
    viaHandle.finish();

    QVERIFY(mem.QingKong());
    QCOMPARE(mem.JiLuShu(), 0);
}

void TestMemTable::rowsOfEightValues()
{
    TMemTable mem(createSql, table);
    QVERIFY(mem.DaKai());
    QCOMPARE(mem.ZhiXing(QStringLiteral("INSERT INTO MEM_TB VALUES (1, 'a', 1, 1, 5, 6, 7, 8, 9, 10)")), 1);
    QCOMPARE(mem.ZhiXing(QStringLiteral("INSERT INTO MEM_TB (MLSN, MC) VALUES (2, NULL)")), 1);

    const QList<TJiLu8Lie> three = mem.QuanBuHang(QStringLiteral("SELECT MLSN, MC, C5 FROM MEM_TB ORDER BY MLSN"));
    QCOMPARE(three.size(), 2);
    QCOMPARE(three.at(0)[0].toInt(), 1);
    QCOMPARE(three.at(0)[2].toInt(), 5);
    for (int i = 3; i < TJiLu8Lie::LieShu; ++i)
        QVERIFY2(!three.at(0)[i].isValid(), qPrintable(QString::number(i)));
    // A NULL column is there, just empty.
    QVERIFY(three.at(1)[1].isValid());
    QVERIFY(three.at(1)[1].isNull());

    const QList<TJiLu8Lie> ten = mem.QuanBuHang(QStringLiteral("SELECT * FROM MEM_TB WHERE MLSN = 1"));
    QCOMPARE(ten.size(), 1);
    QCOMPARE(ten.at(0)[7].toInt(), 8);

    QVERIFY(mem.QuanBuHang(QStringLiteral("SELECT * FROM MEM_TB WHERE MLSN = 3")).isEmpty());
}

void TestMemTable::twoTablesSideBySide()
{
    QObject window;
    auto* first = new TMemTable(createSql, table, &window);
    auto* second = new TMemTable(createSql, table, &window);
    QVERIFY(first->DaKai());
    QVERIFY(second->DaKai());
    QVERIFY(first->ShuJuKu().connectionName() != second->ShuJuKu().connectionName());

    QCOMPARE(first->ZhiXing(QStringLiteral("INSERT INTO MEM_TB (MLSN) VALUES (1)")), 1);
    QCOMPARE(first->ZhiXing(QStringLiteral("INSERT INTO MEM_TB (MLSN) VALUES (2)")), 1);
    QCOMPARE(second->ZhiXing(QStringLiteral("INSERT INTO MEM_TB (MLSN) VALUES (3)")), 1);
    QCOMPARE(first->JiLuShu(), 2);
    QCOMPARE(second->JiLuShu(), 1);
    QCOMPARE(second->ShouZhi(QStringLiteral("SELECT MLSN FROM MEM_TB")).toInt(), 3);

    QVERIFY(first->QingKong());
    QCOMPARE(second->JiLuShu(), 1);
}

void TestMemTable::badCreateTextLeavesTableClosed()
{
    const QStringList before = QSqlDatabase::connectionNames();
    {
        TMemTable mem(QStringLiteral("CREATE TABLE MEM_TB (A INTEGER,"), table);
        QVERIFY(!mem.DaKai());
        QCOMPARE(mem.ZhiXing(QStringLiteral("CREATE TABLE MEM_TB (A INTEGER)")), -1);
        QVERIFY(!mem.QingKong());
        QCOMPARE(mem.JiLuShu(), -1);
        QVERIFY(!mem.ShouZhi(QStringLiteral("SELECT COUNT(*) FROM MEM_TB")).isValid());
        QVERIFY(mem.QuanBuHang(QStringLiteral("SELECT * FROM MEM_TB")).isEmpty());
    }
    // The failed table does not leave its connection behind.
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestMemTable::failingStatementsGiveEmptyResults()
{
    TMemTable mem(createSql, table);
    QVERIFY(mem.DaKai());
    QCOMPARE(mem.ZhiXing(QStringLiteral("INSERT INTO MEM_TB (MLSN) VALUES (1)")), 1);

    QCOMPARE(mem.ZhiXing(QStringLiteral("INSERT INTO NO_TABLE VALUES (1)")), -1);
    QVERIFY(mem.ShouHang(QStringLiteral("SELECT NO_COLUMN FROM MEM_TB")).isEmpty());
    QVERIFY(!mem.ShouZhi(QStringLiteral("SELEKT 1")).isValid());
    QVERIFY(mem.QuanBuHang(QStringLiteral("SELECT * FROM NO_TABLE")).isEmpty());
    // The table is still usable afterwards.
    QCOMPARE(mem.JiLuShu(), 1);
}

void TestMemTable::destructorRemovesConnection()
{
    const QStringList before = QSqlDatabase::connectionNames();
    QString name;
    {
        QObject window;
        auto* mem = new TMemTable(createSql, table, &window);
        QVERIFY(mem->DaKai());
        name = mem->ShuJuKu().connectionName();
        QVERIFY(QSqlDatabase::contains(name));
        QVERIFY(!QUuid::fromString(name).isNull());
    }
    QVERIFY(!QSqlDatabase::contains(name));
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

QTEST_GUILESS_MAIN(TestMemTable)
#include "tst_memtable.moc"
