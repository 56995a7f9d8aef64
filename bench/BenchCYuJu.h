#pragma once

// The floor of a window that reads through Qt's driver: the same statement
// run through the Firebird client directly, on the window's attachment (the
// connection given), prepared once in a read-only read-committed transaction of its own (which
// sees every commit and holds nothing back), each run binding its values,
// executing and fetching its rows into the statement's own buffers.

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <ibase.h>

namespace bench {

// A statement with named placeholders (:NAME, as the windows bind them) with
// ? in their place, and the values in the order they appear. For plain
// statements: no PSQL body, no colon inside a quoted text.
inline QString positional(const QString& sql, const QVariantMap& named, QVariantList* values)
{
    QString out;
    values->clear();
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c != QLatin1Char(':') || i + 1 >= sql.size()
            || !(sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            out += c;
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
            ++end;
        *values << named.value(sql.mid(i, end - i));
        out += QLatin1Char('?');
        i = end - 1;
    }
    return out;
}

class CYuJu
{
public:
    CYuJu(const QSqlDatabase& connection, const QString& sql)
    {
        const QVariant handle = connection.driver()->handle();
        m_db = *static_cast<const isc_db_handle*>(handle.constData());
        static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};
        const QByteArray text = sql.toUtf8();
        m_out = allocate(32);
        m_ok = !isc_start_transaction(m_status, &m_tr, 1, &m_db, short(sizeof tpb), tpb)
               && !isc_dsql_allocate_statement(m_status, &m_db, &m_stmt)
               && !isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, text.constData(), SQL_DIALECT_V6, m_out);
        if (m_ok && m_out->sqld > m_out->sqln) {
            const short n = m_out->sqld;
            std::free(m_out);
            m_out = allocate(n);
            m_ok = !isc_dsql_describe(m_status, &m_stmt, SQLDA_VERSION1, m_out);
        }
        m_in = allocate(32);
        m_ok = m_ok && !isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, m_in);
        if (m_ok && m_in->sqld > m_in->sqln) {
            const short n = m_in->sqld;
            std::free(m_in);
            m_in = allocate(n);
            m_ok = !isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, m_in);
        }
        if (!m_ok) {
            keepError();
            return;
        }
        m_buffers.resize(m_out->sqld);
        m_nulls.resize(m_out->sqld);
        for (int c = 0; c < m_out->sqld; ++c) {
            XSQLVAR& v = m_out->sqlvar[c];
            m_buffers[c].resize(size_t(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0) + 8);
            v.sqldata = m_buffers[c].data();
            v.sqlind = &m_nulls[c];
        }
        m_inBuffers.resize(m_in->sqld);
        m_inNulls.resize(m_in->sqld);
    }
    ~CYuJu()
    {
        if (m_stmt)
            isc_dsql_free_statement(m_status, &m_stmt, DSQL_drop);
        if (m_tr)
            isc_commit_transaction(m_status, &m_tr);
        std::free(m_out);
        std::free(m_in);
    }
    CYuJu(const CYuJu&) = delete;
    CYuJu& operator=(const CYuJu&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    int columns() const { return m_out ? m_out->sqld : 0; }

    // Binds the values in order and executes; false (error() says why) on a
    // failure.
    bool exec(const QVariantList& values = {})
    {
        if (!m_ok)
            return false;
        for (int i = 0; i < m_in->sqld && i < values.size(); ++i)
            bind(i, values.at(i));
        if (isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, m_in->sqld ? m_in : nullptr)) {
            keepError();
            return false;
        }
        m_open = true;
        return true;
    }
    // The next row into the buffers; false at the end or on a failure.
    bool next()
    {
        if (!m_open)
            return false;
        const ISC_STATUS s = isc_dsql_fetch(m_status, &m_stmt, SQLDA_VERSION1, m_out);
        if (s == 0)
            return true;
        if (s != 100)
            keepError();
        close();
        return false;
    }
    void close()
    {
        if (m_open)
            isc_dsql_free_statement(m_status, &m_stmt, DSQL_close);
        m_open = false;
    }
    // Runs and fetches up to limit rows (every row below 1), then closes;
    // the number of rows, -1 on a failure.
    int rows(const QVariantList& values = {}, int limit = -1)
    {
        if (!exec(values))
            return -1;
        int n = 0;
        while ((limit < 1 || n < limit) && next())
            ++n;
        close();
        return m_error.isEmpty() ? n : -1;
    }

    bool isNull(int c) const { return (m_out->sqlvar[c].sqltype & 1) && m_nulls[c] < 0; }
    // An exact number of the current row in units of 10^-decimals, rounded
    // half away from zero; a double counts by its value; 0 for NULL.
    qint64 units(int c, int decimals = 0) const
    {
        if (isNull(c))
            return 0;
        const XSQLVAR& v = m_out->sqlvar[c];
        qint64 raw = 0;
        switch (v.sqltype & ~1) {
        case SQL_SHORT:
            raw = *reinterpret_cast<const short*>(v.sqldata);
            break;
        case SQL_LONG:
            raw = *reinterpret_cast<const ISC_LONG*>(v.sqldata);
            break;
        case SQL_INT64:
            raw = *reinterpret_cast<const ISC_INT64*>(v.sqldata);
            break;
        case SQL_DOUBLE: {
            double d = *reinterpret_cast<const double*>(v.sqldata);
            for (int i = 0; i < decimals; ++i)
                d *= 10;
            return qint64(d < 0 ? d - 0.5 : d + 0.5);
        }
        default:
            return 0;
        }
        int shift = decimals + v.sqlscale; // sqlscale is negative
        for (; shift > 0; --shift)
            raw *= 10;
        if (shift < 0) {
            qint64 p = 1;
            for (; shift < 0; ++shift)
                p *= 10;
            raw = raw >= 0 ? (raw + p / 2) / p : -((-raw + p / 2) / p);
        }
        return raw;
    }

private:
    static XSQLDA* allocate(int n)
    {
        auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
        d->version = SQLDA_VERSION1;
        d->sqln = short(n);
        return d;
    }
    void keepError()
    {
        char text[512];
        const ISC_STATUS* s = m_status;
        m_error.clear();
        while (fb_interpret(text, sizeof text, &s))
            m_error += QString::fromUtf8(text) + QLatin1Char(' ');
    }
    // Value i in the shape the statement asks for.
    void bind(int i, const QVariant& value)
    {
        XSQLVAR& v = m_in->sqlvar[i];
        QByteArray& b = m_inBuffers[i];
        const int type = v.sqltype & ~1;
        v.sqltype = short(type | 1);
        v.sqlind = &m_inNulls[i];
        m_inNulls[i] = value.isNull() ? -1 : 0;
        if (value.isNull())
            return;
        switch (type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 n = value.toLongLong();
            for (int s = v.sqlscale; s < 0; ++s)
                n *= 10;
            b = QByteArray(reinterpret_cast<const char*>(&n), sizeof n);
            v.sqltype = SQL_INT64 | 1;
            v.sqllen = sizeof n;
            break;
        }
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE: {
            const QDateTime t = value.toDateTime();
            ISC_TIMESTAMP ts;
            ts.timestamp_date = ISC_DATE(t.date().toJulianDay() - 2400001);
            ts.timestamp_time = ISC_TIME(t.time().msecsSinceStartOfDay()) * 10;
            b = QByteArray(reinterpret_cast<const char*>(&ts), sizeof ts);
            v.sqltype = SQL_TIMESTAMP | 1;
            v.sqllen = sizeof ts;
            break;
        }
        case SQL_BOOLEAN: {
            const FB_BOOLEAN f = value.toBool() ? 1 : 0;
            b = QByteArray(reinterpret_cast<const char*>(&f), sizeof f);
            v.sqllen = sizeof f;
            break;
        }
        case SQL_DOUBLE: {
            const double d = value.toDouble();
            b = QByteArray(reinterpret_cast<const char*>(&d), sizeof d);
            v.sqllen = sizeof d;
            break;
        }
        default: // texts
            b = value.toString().toUtf8();
            v.sqltype = SQL_TEXT | 1;
            v.sqllen = short(b.size());
            break;
        }
        v.sqldata = b.data();
    }

    ISC_STATUS_ARRAY m_status = {};
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    isc_stmt_handle m_stmt = 0;
    XSQLDA* m_out = nullptr;
    XSQLDA* m_in = nullptr;
    std::vector<std::vector<char>> m_buffers;
    std::vector<short> m_nulls;
    std::vector<QByteArray> m_inBuffers;
    std::vector<short> m_inNulls;
    QString m_error;
    bool m_ok = false;
    bool m_open = false;
};

// A window, its floor and the same statements through Qt's driver, run one
// after the other runs times over, so all see the same load; their medians
// in microseconds.
inline std::array<double, 3> threeSides(int runs, const std::array<std::function<void()>, 3>& sides)
{
    std::array<QList<double>, 3> times;
    for (int i = 0; i < runs; ++i)
        for (size_t s = 0; s < 3; ++s) {
            QElapsedTimer t;
            t.start();
            sides[s]();
            times[s] << t.nsecsElapsed() / 1000.0;
        }
    std::array<double, 3> medians{};
    for (size_t s = 0; s < 3; ++s) {
        std::sort(times[s].begin(), times[s].end());
        medians[s] = times[s].at(times[s].size() / 2);
    }
    return medians;
}

} // namespace bench
