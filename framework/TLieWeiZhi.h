#pragma once

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Values of an executed query read by column name through positions found
// once: the Firebird driver answers QSqlQuery::value(name) through record(),
// which looks into the system tables for each decimal column at every call.
// Made after exec (the columns are known from then on) and kept no longer
// than the query; an unknown name gives an invalid value, as value(name) does.
class TLieWeiZhi
{
public:
    explicit TLieWeiZhi(const QSqlQuery& query) : m_Query(query), m_Lie(LieXinXi(query)) {}

    // The columns of an executed query as record() gives them, asked of
    // Firebird's driver once per statement text for the connection's life
    // (each of its answers a look-up in the system tables per decimal
    // column, with a commit of its own).
    static QSqlRecord LieXinXi(const QSqlQuery& query);

    int indexOf(const QString& name) const { return m_Lie.indexOf(name); }
    QVariant value(const QString& name) const
    {
        const int i = m_Lie.indexOf(name);
        if (i < 0) {
            qWarning("TLieWeiZhi::value: unknown field name '%ls'", qUtf16Printable(name));
            return QVariant();
        }
        return m_Query.value(i);
    }

    // The current row as QSqlQuery::record() gives it, without asking again.
    QSqlRecord record() const
    {
        QSqlRecord row = m_Lie;
        if (m_Query.isValid())
            for (int i = 0; i < row.count(); ++i)
                row.setValue(i, m_Query.value(i));
        return row;
    }

private:
    const QSqlQuery& m_Query;
    QSqlRecord m_Lie;
};
