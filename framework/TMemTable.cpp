#include "TMemTable.h"

#include "TJinCouMoXing.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

TMemTable::TMemTable(const QString& createSql, const QString& tableName, QObject* parent)
    : GLO_Object(parent)
    , m_createSql(createSql)
    , m_tableName(tableName)
    , m_driverName(QStringLiteral("QSQLITE"))
    , m_databaseName(QStringLiteral(":memory:"))
{
}

TMemTable::~TMemTable()
{
    if (ChaXun) {
        ChaXun->finish();
        delete ChaXun;
        ChaXun = nullptr;
    }
    if (m_query) {
        m_query->finish();
        m_query.reset();
    }
    // Also after a failed create text: the connection is ours alone.
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TMemTable::DaKai()
{
    if (m_open)
        return true;
    // A second call after a failure starts over on a new connection.
    if (!m_connectionName.isEmpty()) {
        delete ChaXun;
        ChaXun = nullptr;
        m_query.reset();
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_connectionName = QUuid::createUuid().toString();
    QSqlDatabase db = QSqlDatabase::addDatabase(m_driverName, m_connectionName);
    db.setDatabaseName(m_databaseName);
    // Lets the table attach a shared in-memory database by its URI name.
    if (m_driverName == QLatin1String("QSQLITE"))
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open())
        return false;

    m_query = std::make_unique<QSqlQuery>(db);
    const bool created = zhiXingZiJi(m_createSql);
    ChaXun = new QSqlQuery(db);
    m_open = created;
    return m_open;
}

bool TMemTable::zhiXingZiJi(const QString& sql)
{
    const bool ok = m_query->prepare(sql) && m_query->exec();
    m_query->finish();
    return ok;
}

bool TMemTable::QingKong()
{
    if (!m_open)
        return false;
    const QString table = m_query->driver()->escapeIdentifier(m_tableName, QSqlDriver::TableName);
    return zhiXingZiJi(QStringLiteral("DELETE FROM ") + table);
}

int TMemTable::ZhiXing(const QString& sql)
{
    if (!m_open)
        return -1;
    int rows = -1;
    if (m_query->prepare(sql) && m_query->exec())
        rows = m_query->numRowsAffected();
    m_query->finish();
    return rows;
}

QSqlRecord TMemTable::ShouHang(const QString& sql)
{
    if (!m_query)
        return {};
    QSqlRecord record;
    if (m_query->prepare(sql) && m_query->exec() && m_query->next())
        record = m_query->record();
    m_query->finish();
    return record;
}

QVariant TMemTable::ShouZhi(const QString& sql)
{
    if (!m_query)
        return {};
    QVariant value;
    if (m_query->prepare(sql) && m_query->exec() && m_query->next())
        value = m_query->value(0);
    m_query->finish();
    return value;
}

int TMemTable::JiLuShu()
{
    if (!m_query)
        return -1;
    const QString table = m_query->driver()->escapeIdentifier(m_tableName, QSqlDriver::TableName);
    const QVariant count = ShouZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM ") + table);
    return count.isValid() ? static_cast<int>(count.toUInt()) : -1;
}

QSqlDatabase TMemTable::ShuJuKu() const
{
    if (m_connectionName.isEmpty())
        return {};
    return QSqlDatabase::database(m_connectionName, true);
}

bool TMemTable::DuRuMoXing(TJinCouMoXing* model, const QString& sql, int firstRows)
{
    QSqlQuery q(ShuJuKu());
    q.setForwardOnly(true);
    q.exec(sql);
    model->tianChong(q, firstRows, {});
    if (!model->lastError().isValid())
        return true;
    model->clear();
    return false;
}

QList<TJiLu8Lie> TMemTable::QuanBuHang(const QString& sql)
{
    QList<TJiLu8Lie> rows;
    if (!m_query)
        return rows;
    if (m_query->prepare(sql) && m_query->exec()) {
        const int columns = m_query->record().count();
        while (m_query->next())
            rows.append(TJiLu8Lie::CongChaXun(*m_query, columns));
    }
    m_query->finish();
    return rows;
}
