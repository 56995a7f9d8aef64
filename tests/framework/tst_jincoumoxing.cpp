// The list model that reads a statement's rows at once: the same rows and
// values as QSqlQueryModel, text blobs kept at their own size, errors told.
#include "TJinCouMoXing.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The model read as TDuQu and the in-memory tables read it, on the test's
// own connection.
class JcMoXing : public TJinCouMoXing
{
public:
    void setQuery(const QString& sql, const QSqlDatabase& db)
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(sql);
        tianChong(q, -1, {});
    }
    void setQuery(QSqlQuery&& given, int firstRows = -1)
    {
        QSqlQuery q(std::move(given));
        tianChong(q, firstRows, {});
    }
};

} // namespace

class TestJinCouMoXing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameRowsAsTheQueryModel();
    void textBlobsKeepTheirOwnSize();
    void boundQueryAndReload();
    void failedStatementIsToldAndEmpty();
    void noTransactionLeftOpen();
    void longListReadInParts();

private:
    // Transactions of the connection open beside the one asking.
    int openElsewhere()
    {
        QSqlQuery q(m_conn);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                              "AND MON$TRANSACTION_ID <> CURRENT_TRANSACTION"));
        return q.next() ? q.value(0).toInt() : -1;
    }

    clinictest::TestDatabase* m_db = nullptr;
    QSqlDatabase m_conn;
};

void TestJinCouMoXing::initTestCase()
{
    m_db = new clinictest::TestDatabase;
    QVERIFY(m_db->isValid());
    m_conn = m_db->connect(QStringLiteral("jincoumoxing"));
    QVERIFY(m_conn.isOpen());
    QSqlQuery q(m_conn);
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE JC_T (ID INTEGER, WENBEN BLOB SUB_TYPE TEXT, SHIJIAN TIMESTAMP,"
                                   " SHUZHI NUMERIC(18,2), MING VARCHAR(20), SHIFOU BOOLEAN)")),
             qPrintable(q.lastError().text()));
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO JC_T VALUES (?, ?, ?, ?, ?, ?)")));
    const QString longText(40000, QChar(0x75c5)); // longer than the driver's read buffer
    const QList<QVariantList> rows{
        {1, QStringLiteral("头痛三天"), QDateTime(QDate(2026, 12, 1), QTime(8, 30)), 12.5, QStringLiteral("张三"), true},
        {2, longText, QDateTime(QDate(2026, 12, 2), QTime(9, 0)), -0.01, QStringLiteral("O'Brien %_"), false},
        {3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i)
            q.bindValue(i, row.at(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

void TestJinCouMoXing::cleanupTestCase()
{
    m_conn = QSqlDatabase();
    delete m_db;
}

void TestJinCouMoXing::sameRowsAsTheQueryModel()
{
    const QString sql = QStringLiteral("SELECT ID, WENBEN, SHIJIAN, SHUZHI, MING, SHIFOU FROM JC_T ORDER BY ID");
    QSqlQueryModel plain;
    plain.setQuery(sql, m_conn);
    JcMoXing model;
    model.setQuery(sql, m_conn);
    QVERIFY(!model.lastError().isValid());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), plain.columnCount());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < plain.columnCount(); ++column)
            QCOMPARE(model.index(row, column).data(), plain.index(row, column).data());
    for (int column = 1; column < plain.columnCount(); ++column) {
        QVERIFY2(plain.index(2, column).data().isNull(), qPrintable(QString::number(column)));
        QVERIFY2(model.index(2, column).data().isNull(), qPrintable(QString::number(column)));
    }

    // Read through the base class, as the shared helpers and tests do.
    QSqlQueryModel* asBase = &model;
    QCOMPARE(asBase->record(1).value(QStringLiteral("MING")).toString(), QStringLiteral("O'Brien %_"));
    QCOMPARE(asBase->record().indexOf(QStringLiteral("SHUZHI")), 3);
    QVERIFY(asBase->record(2).isNull(QStringLiteral("WENBEN")));
    QVERIFY(model.setHeaderData(4, Qt::Horizontal, QStringLiteral("姓名")));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("姓名"));
    QVERIFY(!model.canFetchMore());
}

void TestJinCouMoXing::textBlobsKeepTheirOwnSize()
{
    JcMoXing model;
    model.setQuery(QStringLiteral("SELECT WENBEN FROM JC_T ORDER BY ID"), m_conn);
    const QByteArray shortText = model.index(0, 0).data().toByteArray();
    QCOMPARE(QString::fromUtf8(shortText), QStringLiteral("头痛三天"));
    QCOMPARE(shortText.capacity(), shortText.size());
    const QByteArray longText = model.index(1, 0).data().toByteArray();
    QCOMPARE(QString::fromUtf8(longText), QString(40000, QChar(0x75c5)));
    QCOMPARE(longText.capacity(), longText.size());
}

void TestJinCouMoXing::boundQueryAndReload()
{
    JcMoXing model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    auto load = [&](int from) {
        QSqlQuery q(m_conn);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT ID, MING FROM JC_T WHERE ID >= :ID ORDER BY ID"));
        q.bindValue(QStringLiteral(":ID"), from);
        q.exec();
        model.setQuery(std::move(q));
    };
    load(1);
    QCOMPARE(model.rowCount(), 3);
    load(3);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toInt(), 3);
    QVERIFY(!model.index(1, 0).data().isValid());
    QCOMPARE(resets.count(), 2); // one reset a load
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
}

void TestJinCouMoXing::failedStatementIsToldAndEmpty()
{
    JcMoXing model;
    model.setQuery(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID"), m_conn);
    QCOMPARE(model.rowCount(), 3);
    model.setQuery(QStringLiteral("SELECT NO_SUCH_COLUMN FROM JC_T"), m_conn);
    QVERIFY(model.lastError().isValid());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.index(0, 0).data().isValid());
    // A window clears the model after the failure, and reads again.
    model.clear();
    QVERIFY(!model.lastError().isValid());
    model.setQuery(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID"), m_conn);
    QCOMPARE(model.rowCount(), 3);
}

void TestJinCouMoXing::noTransactionLeftOpen()
{
    // Firebird keeps old record versions while a transaction that could see
    // them is open: a list that has its rows holds none, whether its query
    // was forward-only or not.
    QCOMPARE(openElsewhere(), 0);
    {
        // What a plain query model does: its statement keeps a transaction.
        QSqlQueryModel plain;
        plain.setQuery(QStringLiteral("SELECT ID FROM JC_T"), m_conn);
        QCOMPARE(openElsewhere(), 1);
    }
    QCOMPARE(openElsewhere(), 0);
    JcMoXing model;
    model.setQuery(QStringLiteral("SELECT ID, MING FROM JC_T ORDER BY ID"), m_conn);
    QCOMPARE(openElsewhere(), 0);
    QSqlQuery cached(m_conn);
    QVERIFY(cached.exec(QStringLiteral("SELECT ID, MING FROM JC_T ORDER BY ID")));
    QVERIFY(cached.next()); // a caller that looked at the first row already
    model.setQuery(std::move(cached));
    QCOMPARE(openElsewhere(), 0);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("MING"));
    QCOMPARE(model.record(0).value(QStringLiteral("ID")).toInt(), 1);
    QCOMPARE(model.record(2).value(QStringLiteral("ID")).toInt(), 3);
    QSqlQuery forward(m_conn);
    forward.setForwardOnly(true);
    QVERIFY(forward.exec(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID")));
    QVERIFY(forward.next());
    model.setQuery(std::move(forward));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(openElsewhere(), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
}

void TestJinCouMoXing::longListReadInParts()
{
    auto query = [this](const QString& sql) {
        QSqlQuery q(m_conn);
        q.setForwardOnly(true);
        q.exec(sql);
        return q;
    };
    JcMoXing model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setQuery(query(QStringLiteral("SELECT ID, MING FROM JC_T ORDER BY ID")), 2);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.canFetchMore());
    QCOMPARE(openElsewhere(), 1); // the rest is still to be read
    model.fetchMore();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(inserted.first().at(2).toInt(), 2);
    QVERIFY(model.record(2).isNull(QStringLiteral("MING")));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("O'Brien %_"));
    QVERIFY(!model.canFetchMore());
    QCOMPARE(openElsewhere(), 0);

    // Exactly as many rows as the first part: one more look finds the end.
    model.setQuery(query(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID")), 3);
    QCOMPARE(model.rowCount(), 3);
    model.fetchMore();
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(!model.canFetchMore());
    QCOMPARE(openElsewhere(), 0);

    // Another query, or clearing, lets an unread rest go.
    model.setQuery(query(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID")), 1);
    QVERIFY(model.canFetchMore());
    model.setQuery(query(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID DESC")));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 0).data().toInt(), 3);
    QVERIFY(!model.canFetchMore());
    QCOMPARE(openElsewhere(), 0);
    model.setQuery(query(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID")), 1);
    model.clear();
    QVERIFY(!model.canFetchMore());
    QCOMPARE(openElsewhere(), 0);

    // A part that cannot be fetched (its second row fails): the rows read
    // stay, the list says it is not all, once, after taking the rows in;
    // reading it again starts afresh.
    QSignalSpy failed(&model, &TJinCouMoXing::QuHangShiBai);
    QList<int> rowsWhenSaid;
    connect(&model, &TJinCouMoXing::QuHangShiBai, this, [&] { rowsWhenSaid << model.rowCount(); });
    const QString failing = QStringLiteral(
        "SELECT N, 1 / (4 - N) FROM (SELECT ID AS N FROM JC_T UNION ALL SELECT ID + 3 FROM JC_T)");
    model.setQuery(query(failing), 2);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.BuQuan());
    model.fetchMore();
    QVERIFY(model.BuQuan());
    QVERIFY(model.lastError().isValid());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(rowsWhenSaid, QList<int>{3});
    QVERIFY(!model.canFetchMore());
    model.fetchMore();
    QCOMPARE(failed.count(), 1);
    model.setQuery(query(QStringLiteral("SELECT ID FROM JC_T ORDER BY ID")), 1);
    QVERIFY(!model.BuQuan());
    model.setQuery(query(failing), 2);
    model.fetchMore();
    QVERIFY(model.BuQuan());
    model.clear();
    QVERIFY(!model.BuQuan());
    QCOMPARE(openElsewhere(), 0);
}

QTEST_MAIN(TestJinCouMoXing)
#include "tst_jincoumoxing.moc"
