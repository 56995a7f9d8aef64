#pragma once

// A floor on the Firebird client itself: the statement a direct program
// runs, prepared once on the data module's attachment in a read-only
// read-committed transaction (which sees every commit and holds nothing
// back), each run binding its values, executing, fetching every row and
// closing the cursor. No driver turns a value into anything: each value is
// bound in the parameter's own type, so the engine converts nothing, and a
// row's values are read from the client's buffers as they stand.
//
// It shares no code with the program's reads (the data module's buffered
// reads measure against it): only the Firebird client's own calls.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <ibase.h>

namespace bench {

// A statement with named placeholders (:NAME, as the windows bind them) with
// ? in their place, and the values in the order they appear. Quoted texts
// and names are matched whole and kept.
inline QString positional(const QString& sql, const QVariantMap& named, QVariantList* values)
{
    static const QRegularExpression parts(QStringLiteral(R"('[^']*'|"[^"]*"|:([A-Za-z_][A-Za-z0-9_]*))"));
    values->clear();
    QString out;
    qsizetype done = 0;
    for (auto it = parts.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) == 0)
            continue;
        out += QStringView(sql).mid(done, m.capturedStart() - done);
        out += QLatin1Char('?');
        values->append(named.value(m.captured()));
        done = m.capturedEnd();
    }
    out += QStringView(sql).mid(done);
    return out;
}

namespace floor_detail {

// An XSQLDA of n columns in storage of its own.
class Descriptor
{
public:
    explicit Descriptor(short n) : m_bytes(XSQLDA_LENGTH(n), 0)
    {
        get()->version = SQLDA_VERSION1;
        get()->sqln = n;
    }
    XSQLDA* get() { return reinterpret_cast<XSQLDA*>(m_bytes.data()); }
    const XSQLDA* get() const { return reinterpret_cast<const XSQLDA*>(m_bytes.data()); }

private:
    std::vector<char> m_bytes;
};

inline qint64 power10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

template <class T>
T load(const XSQLVAR& v)
{
    T value;
    std::memcpy(&value, v.sqldata, sizeof value);
    return value;
}

template <class T>
void store(char* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

// A day and time as the engine keeps them: days since 17 November 1858, and
// ten-thousandths of a second since midnight.
inline ISC_TIMESTAMP stamp(const QDateTime& t)
{
    static const QDate epoch(1858, 11, 17);
    return {ISC_DATE(epoch.daysTo(t.date())), ISC_TIME(t.time().msecsSinceStartOfDay()) * 10};
}

} // namespace floor_detail

// One fetched row: each column's value as the client holds it.
class FloorRow
{
public:
    explicit FloorRow(const XSQLDA* out) : m_out(out) {}
    bool isNull(int c) const
    {
        const XSQLVAR& v = m_out->sqlvar[c];
        return (v.sqltype & 1) != 0 && *v.sqlind == -1;
    }
    // A whole number or a decimal as its stored integer (12.34 at scale 2:
    // 1234); 0 when empty.
    qint64 integer(int c) const
    {
        using floor_detail::load;
        const XSQLVAR& v = m_out->sqlvar[c];
        if (isNull(c))
            return 0;
        const int type = v.sqltype & ~1;
        if (type == SQL_SHORT)
            return load<short>(v);
        if (type == SQL_LONG)
            return load<ISC_LONG>(v);
        if (type == SQL_INT64)
            return load<ISC_INT64>(v);
        if (type == SQL_BOOLEAN)
            return load<FB_BOOLEAN>(v) != 0;
        if (type == SQL_DOUBLE || type == SQL_FLOAT)
            return std::llround(floating(v));
        return 0;
    }
    // A number in units of 10^-decimals (cents: 2), rounded once, half away
    // from zero; a floating one by its value; 0 when empty.
    qint64 units(int c, int decimals = 0) const
    {
        const XSQLVAR& v = m_out->sqlvar[c];
        const int type = v.sqltype & ~1;
        if (isNull(c))
            return 0;
        if (type == SQL_DOUBLE || type == SQL_FLOAT)
            return std::llround(floating(v) * double(floor_detail::power10(decimals)));
        const int shift = decimals + v.sqlscale; // sqlscale: 0 or below
        const qint64 stored = integer(c);
        if (shift >= 0)
            return stored * floor_detail::power10(shift);
        const qint64 p = floor_detail::power10(-shift);
        const qint64 half = (stored < 0 ? -p : p) / 2;
        return (stored + half) / p;
    }
    // A text column as text (empty when empty).
    QString text(int c) const
    {
        const XSQLVAR& v = m_out->sqlvar[c];
        if (isNull(c))
            return QString();
        if ((v.sqltype & ~1) == SQL_VARYING)
            return QString::fromUtf8(v.sqldata + sizeof(short), floor_detail::load<short>(v));
        if ((v.sqltype & ~1) == SQL_TEXT)
            return QString::fromUtf8(v.sqldata, v.sqllen);
        return QString::number(integer(c));
    }

private:
    static double floating(const XSQLVAR& v)
    {
        return (v.sqltype & ~1) == SQL_FLOAT ? double(floor_detail::load<float>(v)) : floor_detail::load<double>(v);
    }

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
               && !isc_dsql_allocate_statement(m_status, &m_db, &m_stmt)
               && !isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, m_sql.constData(), SQL_DIALECT_V6, m_out.get())
               && described(m_out, isc_dsql_describe) && described(m_in, isc_dsql_describe_bind);
        if (!m_ok) {
            keepError();
            return;
        }
        // Each column and each parameter gets a place of its own, once.
        for (short c = 0; c < m_out.get()->sqld; ++c)
            place(m_out.get()->sqlvar[c]);
        for (short p = 0; p < m_in.get()->sqld; ++p)
            place(m_in.get()->sqlvar[p]);
    }
    ~FloorStatement()
    {
        if (m_stmt)
            isc_dsql_free_statement(m_status, &m_stmt, DSQL_drop);
        if (m_tr)
            isc_commit_transaction(m_status, &m_tr);
    }
    FloorStatement(const FloorStatement&) = delete;
    FloorStatement& operator=(const FloorStatement&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString sql() const { return QString::fromUtf8(m_sql); }

    // Binds `values` to the statement's ? in order, each in its parameter's
    // type (an invalid or null one as empty), executes it and fetches every
    // row (at most `most`, every row below 0), each seen by `each`. The rows
    // read, -1 when the statement fails.
    qint64 run(const QVariantList& values, const std::function<void(const FloorRow&)>& each = {}, qint64 most = -1)
    {
        XSQLDA* in = m_in.get();
        if (!m_ok || values.size() != in->sqld) {
            m_error = QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(m_ok ? in->sqld : -1);
            return -1;
        }
        // This run's texts; the vector never moves them while it binds.
        m_texts.clear();
        m_texts.reserve(size_t(in->sqld));
        for (short p = 0; p < in->sqld; ++p)
            bind(in->sqlvar[p], values.at(p));
        if (isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, in->sqld ? in : nullptr)) {
            keepError();
            return -1;
        }
        qint64 rows = 0;
        const FloorRow row(m_out.get());
        ISC_STATUS fetched = 0;
        while ((most < 0 || rows < most)
               && (fetched = isc_dsql_fetch(m_status, &m_stmt, SQLDA_VERSION1, m_out.get())) == 0) {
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
    using Describe = ISC_STATUS (*)(ISC_STATUS*, isc_stmt_handle*, unsigned short, XSQLDA*);

    // Describes into d, made larger first where the statement has more
    // columns (or parameters) than it holds.
    bool described(floor_detail::Descriptor& d, Describe describe)
    {
        if (describe(m_status, &m_stmt, SQLDA_VERSION1, d.get()))
            return false;
        if (d.get()->sqld <= d.get()->sqln)
            return true;
        d = floor_detail::Descriptor(d.get()->sqld);
        return !describe(m_status, &m_stmt, SQLDA_VERSION1, d.get());
    }

    void place(XSQLVAR& v)
    {
        auto& bytes = m_places.emplace_back(std::make_unique<char[]>(size_t(v.sqllen) + sizeof(short) + 8));
        v.sqldata = bytes.get();
        m_flags.push_back(std::make_unique<short>(0));
        v.sqlind = m_flags.back().get();
    }

    // One value in the parameter's own type.
    void bind(XSQLVAR& p, const QVariant& value)
    {
        using floor_detail::store;
        p.sqltype |= 1;
        *p.sqlind = value.isValid() && !value.isNull() ? 0 : -1;
        if (*p.sqlind)
            return;
        switch (p.sqltype & ~1) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            // A decimal parameter holds its value times 10^-sqlscale.
            const qint64 unit = floor_detail::power10(-p.sqlscale);
            bool whole = value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
            qint64 n = whole ? value.toLongLong(&whole) * unit : 0;
            if (!whole)
                n = std::llround(value.toDouble() * double(unit));
            if ((p.sqltype & ~1) == SQL_SHORT)
                store(p.sqldata, short(n));
            else if ((p.sqltype & ~1) == SQL_LONG)
                store(p.sqldata, ISC_LONG(n));
            else
                store(p.sqldata, ISC_INT64(n));
            return;
        }
        case SQL_DOUBLE:
            store(p.sqldata, value.toDouble());
            return;
        case SQL_FLOAT:
            store(p.sqldata, float(value.toDouble()));
            return;
        case SQL_BOOLEAN:
            store(p.sqldata, FB_BOOLEAN(value.toBool() ? FB_TRUE : FB_FALSE));
            return;
        case SQL_TYPE_DATE: {
            const ISC_TIMESTAMP s = floor_detail::stamp(QDateTime(value.toDate(), QTime(0, 0)));
            store(p.sqldata, s.timestamp_date);
            return;
        }
        case SQL_TYPE_TIME: {
            const ISC_TIMESTAMP s = floor_detail::stamp(QDateTime(QDate(2000, 1, 1), value.toTime()));
            store(p.sqldata, s.timestamp_time);
            return;
        }
        case SQL_TIMESTAMP: {
            const QDateTime t = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                                                                   : value.toDateTime();
            store(p.sqldata, floor_detail::stamp(t));
            return;
        }
        default: {
            // A text as it comes (also for a parameter only tested for
            // being empty, or a blob): the engine takes it as it is.
            QByteArray& text = m_texts.emplace_back(value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                                          : value.toString().toUtf8());
            p.sqltype = SQL_TEXT | 1;
            p.sqllen = short(text.size());
            p.sqldata = text.data();
            return;
        }
        }
    }

    void keepError()
    {
        // The client's first message is enough for a bench's line.
        char text[512] = {};
        const ISC_STATUS* status = m_status;
        fb_interpret(text, sizeof text, &status);
        m_error = QString::fromUtf8(text) + QStringLiteral(" (SQLCODE %1)").arg(isc_sqlcode(m_status));
    }

    QByteArray m_sql;
    ISC_STATUS_ARRAY m_status = {};
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    isc_stmt_handle m_stmt = 0;
    floor_detail::Descriptor m_out{1};
    floor_detail::Descriptor m_in{1};
    std::vector<std::unique_ptr<char[]>> m_places;
    std::vector<std::unique_ptr<short>> m_flags;
    std::vector<QByteArray> m_texts;
    QString m_error;
    bool m_ok = false;
};

} // namespace bench
