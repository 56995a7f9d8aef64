#pragma once

#include <QList>
#include <QSqlQueryModel>
#include <QVariant>

// A list's rows, read at once through a forward-only query and kept at their
// own size. QSqlQueryModel keeps the driver's cache, where each text or
// binary field holds the driver's 16 KB read buffer: a list of 200 visit
// logs took 27 MB. Reads like QSqlQueryModel (record(row), headers,
// lastError()); the query it is given must be forward-only.
class TJinCouMoXing : public QSqlQueryModel
{
    Q_OBJECT

public:
    using QSqlQueryModel::QSqlQueryModel;

    // Runs the statement on the connection and reads every row.
    void setQuery(const QString& sql, const QSqlDatabase& db = QSqlDatabase());
    // Reads every row of an executed forward-only query (bound values and all).
    void setQuery(QSqlQuery&& query);
    void clear() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

private:
    QList<QVariant> m_Zhi;   // row after row
    int m_LieShu = 0;
};
