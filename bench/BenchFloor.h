#pragma once

// A floor on the Firebird client itself: the statement a direct program
// runs, prepared once on the data module's attachment in a read-only
// read-committed transaction (which sees every commit and holds nothing
// back), each run binding its values, executing, fetching every row and
// closing the cursor. No driver turns a value into anything: a row's values
// are read from the client's buffers as they stand.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstdlib>
#include <ctime>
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

// One fetched row: each column's value as the client holds it.
class FloorRow
{
public:
    explicit FloorRow(const XSQLDA* out) : m_out(out) {}
    bool isNull(int c) const
    {
        const XSQLVAR& v = m_out->sqlvar[c];
        return (v.sqltype & 1) && *v.sqlind < 0;
    }
    // A whole number or a decimal as its stored integer (12.34 at scale 2:
    // 1234); 0 when empty.
    qint64 integer(int c) const
    {
        if (isNull(c))
            return 0;
        const XSQLVAR& v = m_out->sqlvar[c];
        switch (v.sqltype & ~1) {
        case SQL_SHORT:
            return *reinterpret_cast<const short*>(v.sqldata);
        case SQL_LONG:
            return *reinterpret_cast<const ISC_LONG*>(v.sqldata);
        case SQL_INT64:
            return *reinterpret_cast<const ISC_INT64*>(v.sqldata);
        case SQL_BOOLEAN:
            return *reinterpret_cast<const FB_BOOLEAN*>(v.sqldata) ? 1 : 0;
        default:
            return 0;
        }
    }
    // A number in units of 10^-decimals (cents: 2), rounded once, half away
    // from zero; a floating one by its value; 0 when empty.
    qint64 units(int c, int decimals = 0) const
    {
        if (isNull(c))
            return 0;
        const XSQLVAR& v = m_out->sqlvar[c];
        const int type = v.sqltype & ~1;
        if (type == SQL_DOUBLE || type == SQL_FLOAT) {
            double d = type == SQL_DOUBLE ? *reinterpret_cast<const double*>(v.sqldata)
                                          : *reinterpret_cast<const float*>(v.sqldata);
            for (int i = 0; i < decimals; ++i)
                d *= 10;
            return qint64(d < 0 ? d - 0.5 : d + 0.5);
        }
        qint64 n = integer(c);
        int shift = decimals + v.sqlscale; // sqlscale is negative
        for (; shift > 0; --shift)
            n *= 10;
        if (shift < 0) {
            qint64 p = 1;
            for (; shift < 0; ++shift)
                p *= 10;
            n = n >= 0 ? (n + p / 2) / p : -((-n + p / 2) / p);
        }
        return n;
    }
    // A text column as text (empty when empty).
    QString text(int c) const
    {
        if (isNull(c))
            return QString();
        const XSQLVAR& v = m_out->sqlvar[c];
        switch (v.sqltype & ~1) {
        case SQL_VARYING:
            return QString::fromUtf8(v.sqldata + sizeof(short), *reinterpret_cast<const short*>(v.sqldata));
        case SQL_TEXT:
            return QString::fromUtf8(v.sqldata, v.sqllen);
        default:
            return QString::number(integer(c));
        }
    }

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
        m_out = sqlda(1);
        m_ok = m_ok && !isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, m_sql.constData(), SQL_DIALECT_V6, m_out);
        m_ok = m_ok && described(&m_out, isc_dsql_describe);
        m_in = sqlda(1);
        m_ok = m_ok && !isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, m_in);
        m_ok = m_ok && described(&m_in, isc_dsql_describe_bind);
        if (!m_ok)
            keepError();
        // One buffer for every column as the statement describes it, each
        // column's place aligned to 8.
        m_nulls.assign(size_t(m_ok ? m_out->sqld : 0), 0);
        size_t size = 0;
        for (int c = 0; m_ok && c < m_out->sqld; ++c)
            size += bufferSize(m_out->sqlvar[c]) + 8;
        m_buffer.assign(size, 0);
        size = 0;
        for (int c = 0; m_ok && c < m_out->sqld; ++c) {
            XSQLVAR& v = m_out->sqlvar[c];
            v.sqldata = m_buffer.data() + size;
            v.sqlind = &m_nulls[size_t(c)];
            size += bufferSize(v) + 8 - bufferSize(v) % 8;
        }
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
        const size_t n = size_t(values.size());
        m_texts.resize(n);
        m_numbers.resize(n);
        m_doubles.resize(n);
        m_times.resize(n);
        m_truths.resize(n);
        m_inNulls.assign(n, 0);
        for (size_t i = 0; i < n; ++i)
            bind(m_in->sqlvar[i], values.at(qsizetype(i)), i);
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
    static XSQLDA* sqlda(short n)
    {
        auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
        d->version = SQLDA_VERSION1;
        d->sqln = n;
        return d;
    }
    // The descriptor made as large as the statement asks and described again.
    bool described(XSQLDA** d, ISC_STATUS (*describe)(ISC_STATUS*, isc_stmt_handle*, unsigned short, XSQLDA*))
    {
        if ((*d)->sqld <= (*d)->sqln)
            return true;
        const short n = (*d)->sqld;
        std::free(*d);
        *d = sqlda(n);
        return !describe(m_status, &m_stmt, SQLDA_VERSION1, *d);
    }
    static size_t bufferSize(const XSQLVAR& v)
    {
        return (v.sqltype & ~1) == SQL_VARYING ? size_t(v.sqllen) + sizeof(short) : size_t(v.sqllen);
    }
    // Value i in its own type, in the buffers kept from run to run.
    void bind(XSQLVAR& v, const QVariant& value, size_t i)
    {
        v.sqlind = &m_inNulls[i];
        v.sqlscale = 0;
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            m_numbers[i] = value.toLongLong();
            point(v, SQL_INT64, &m_numbers[i]);
            break;
        case QMetaType::Double:
            m_doubles[i] = value.toDouble();
            point(v, SQL_DOUBLE, &m_doubles[i]);
            break;
        case QMetaType::Bool:
            m_truths[i] = value.toBool() ? FB_TRUE : FB_FALSE;
            point(v, SQL_BOOLEAN, &m_truths[i]);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QDateTime t =
                value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
            std::tm tm{};
            tm.tm_year = t.date().year() - 1900;
            tm.tm_mon = t.date().month() - 1;
            tm.tm_mday = t.date().day();
            tm.tm_hour = t.time().hour();
            tm.tm_min = t.time().minute();
            tm.tm_sec = t.time().second();
            isc_encode_timestamp(&tm, &m_times[i]);
            m_times[i].timestamp_time += ISC_TIME(t.time().msec()) * 10;
            point(v, SQL_TIMESTAMP, &m_times[i]);
            break;
        }
        default:
            v.sqltype = SQL_TEXT + 1;
            if (!value.isValid() || value.isNull()) {
                m_inNulls[i] = -1;
                v.sqllen = 0;
                v.sqldata = nullptr;
                break;
            }
            m_texts[i] = value.toString().toUtf8();
            v.sqllen = short(m_texts[i].size());
            v.sqldata = m_texts[i].data();
        }
    }
    template <class T>
    static void point(XSQLVAR& v, short type, T* data)
    {
        v.sqltype = short(type + 1);
        v.sqllen = short(sizeof(T));
        v.sqldata = reinterpret_cast<char*>(data);
    }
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
    // The bound values' buffers, kept from run to run.
    std::vector<QByteArray> m_texts;
    std::vector<ISC_INT64> m_numbers;
    std::vector<double> m_doubles;
    std::vector<ISC_TIMESTAMP> m_times;
    std::vector<FB_BOOLEAN> m_truths;
    std::vector<short> m_inNulls;
    QString m_error;
    bool m_ok = false;
};

} // namespace bench
