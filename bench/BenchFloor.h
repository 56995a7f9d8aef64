#pragma once

// A floor on the Firebird client itself: the statement a direct program
// runs, prepared once on the data module's attachment in a read-only
// read-committed transaction (which sees every commit and holds nothing
// back), each run binding its values, executing, fetching every row and
// closing the cursor. No driver turns a value into anything: a row's values
// are read from the client's buffers as they stand.
#include "HuanChongGongJu.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstdlib>
#include <functional>
#include <vector>

#include <ibase.h>

namespace bench {

// A statement with named placeholders (:NAME, as the windows bind them) with
// ? in their place, and the values in the order they appear.
inline QString positional(const QString& sql, const QVariantMap& named, QVariantList* values)
{
    values->clear();
    return huanchong::WeiZhiYuJu(sql, named, values);
}

// One fetched row: each column's value as the client holds it.
class FloorRow
{
public:
    explicit FloorRow(const XSQLDA* out) : m_out(out) {}
    bool isNull(int c) const { return huanchong::KongZhi(m_out->sqlvar[c]); }
    // A whole number or a decimal as its stored integer (12.34 at scale 2:
    // 1234); 0 when empty.
    qint64 integer(int c) const { return huanchong::ZhengShu(m_out->sqlvar[c]); }
    // A number in units of 10^-decimals (cents: 2), rounded once, half away
    // from zero; a floating one by its value; 0 when empty.
    qint64 units(int c, int decimals = 0) const { return huanchong::DanWei(m_out->sqlvar[c], decimals); }
    // A text column as text (empty when empty).
    QString text(int c) const { return huanchong::WenBen(m_out->sqlvar[c]); }

private:
    const XSQLDA* m_out;
};

class FloorStatement
{
public:
    FloorStatement(const QSqlDatabase& db, const QString& sql) : m_sql(sql.toUtf8())
    {
        const QVariant handle = db.driver()->handle();
        m_db = *static_cast<const isc_db_handle*>(handle.constData());
        static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};
        m_ok = !isc_start_transaction(m_status, &m_tr, 1, &m_db, short(sizeof tpb), tpb)
               && !isc_dsql_allocate_statement(m_status, &m_db, &m_stmt);
        m_out = huanchong::XinMiaoShu(1);
        m_ok = m_ok && !isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, m_sql.constData(), SQL_DIALECT_V6, m_out);
        m_ok = m_ok && huanchong::MiaoShuQuan(m_status, &m_stmt, &m_out, isc_dsql_describe);
        m_in = huanchong::XinMiaoShu(1);
        m_ok = m_ok && !isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, m_in);
        m_ok = m_ok && huanchong::MiaoShuQuan(m_status, &m_stmt, &m_in, isc_dsql_describe_bind);
        if (!m_ok)
            keepError();
        // One buffer for every column as the statement describes it.
        if (m_ok)
            huanchong::FenPei(m_out, m_buffer, m_nulls);
    }
    ~FloorStatement()
    {
        if (m_stmt)
            isc_dsql_free_statement(m_status, &m_stmt, DSQL_drop);
        if (m_tr)
            isc_commit_transaction(m_status, &m_tr);
        std::free(m_out);
        std::free(m_in);
    }
    FloorStatement(const FloorStatement&) = delete;
    FloorStatement& operator=(const FloorStatement&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString sql() const { return QString::fromUtf8(m_sql); }

    // Binds `values` to the statement's ? in order (whole numbers, decimals,
    // texts, days and times, yes/no; an invalid one as empty; the engine
    // turns each into the parameter's type), executes it and fetches every
    // row (at most `most`, every row below 0), each seen by `each`. The rows
    // read, -1 when the statement fails.
    qint64 run(const QVariantList& values, const std::function<void(const FloorRow&)>& each = {}, qint64 most = -1)
    {
        if (!m_ok || values.size() != m_in->sqld) {
            m_error = QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(m_ok ? m_in->sqld : -1);
            return -1;
        }
        huanchong::CanShu canShu(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            canShu.bind(m_in->sqlvar[i], values.at(i), size_t(i));
        if (isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, m_in->sqld ? m_in : nullptr)) {
            keepError();
            return -1;
        }
        qint64 rows = 0;
        const FloorRow row(m_out);
        ISC_STATUS fetched = 0;
        while ((most < 0 || rows < most)
               && (fetched = isc_dsql_fetch(m_status, &m_stmt, SQLDA_VERSION1, m_out)) == 0) {
            if (each)
                each(row);
            ++rows;
        }
        if (fetched != 0 && fetched != 100) {
            keepError();
            rows = -1;
        }
        isc_dsql_free_statement(m_status, &m_stmt, DSQL_close);
        return rows;
    }

private:
    void keepError()
    {
        char text[512];
        const ISC_STATUS* status = m_status;
        m_error.clear();
        while (fb_interpret(text, sizeof text, &status) > 0)
            m_error += QString::fromLocal8Bit(text) + QLatin1Char(' ');
    }

    QByteArray m_sql;
    ISC_STATUS_ARRAY m_status = {};
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    isc_stmt_handle m_stmt = 0;
    XSQLDA* m_out = nullptr;
    XSQLDA* m_in = nullptr;
    std::vector<char> m_buffer;
    std::vector<short> m_nulls;
    QString m_error;
    bool m_ok = false;
};

} // namespace bench
