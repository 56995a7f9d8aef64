#include "TJinCouMoXing.h"

#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>

void TJinCouMoXing::setQuery(const QString& sql, const QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(sql);
    setQuery(std::move(query));
}

void TJinCouMoXing::setQuery(QSqlQuery&& query)
{
    Q_ASSERT(query.isForwardOnly() || !query.isActive());
    const QSqlError error = query.lastError();
    // One reset for the columns and the rows: the base's own, which takes the
    // columns (and says a forward-only query is no use to it), goes unsignalled.
    beginResetModel();
    m_Zhi.clear();
    {
        const QSignalBlocker blocker(this);
        QSqlQueryModel::setQuery(std::move(query));
    }
    setLastError(error);
    m_LieShu = columnCount();
    if (!error.isValid()) {
        QSqlQuery cursor = this->query();
        while (cursor.next()) {
            for (int c = 0; c < m_LieShu; ++c) {
                QVariant value = cursor.value(c);
                if (value.typeId() == QMetaType::QByteArray && !value.isNull()) {
                    QByteArray bytes = value.toByteArray();
                    bytes.squeeze();
                    value = QVariant(bytes);
                }
                m_Zhi.append(std::move(value));
            }
        }
        if (cursor.lastError().isValid())
            setLastError(cursor.lastError());
    }
    endResetModel();
}

void TJinCouMoXing::clear()
{
    m_Zhi.clear();
    m_LieShu = 0;
    QSqlQueryModel::clear();
}

int TJinCouMoXing::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_LieShu < 1 ? 0 : int(m_Zhi.size() / m_LieShu);
}

QVariant TJinCouMoXing::data(const QModelIndex& item, int role) const
{
    if (!item.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const qsizetype at = qsizetype(item.row()) * m_LieShu + item.column();
    if (item.column() >= m_LieShu || at >= m_Zhi.size())
        return QVariant();
    return m_Zhi.at(at);
}

bool TJinCouMoXing::canFetchMore(const QModelIndex&) const
{
    return false;
}

void TJinCouMoXing::fetchMore(const QModelIndex&) {}
