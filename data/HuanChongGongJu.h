#pragma once

// The pieces of a read straight from the Firebird client's buffers, for the
// data module's buffered reads (TFireBirdDataModule::HuanChongDuQu): named
// placeholders as ?, the values bound in buffers of their own types, the
// output columns laid out in one buffer, and a fetched value read as it
// stands. The benchmarks' floors keep code of their own (bench/BenchFloor.h),
// so that they measure these reads rather than share them.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <ibase.h>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace huanchong {

inline XSQLDA* XinMiaoShu(short n)
{
    auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    d->version = SQLDA_VERSION1;
    d->sqln = n;
    return d;
}

// The descriptor *d made as large as the statement asks and described again;
// false when that fails.
inline bool MiaoShuQuan(ISC_STATUS* status, isc_stmt_handle* stmt, XSQLDA** d,
                        ISC_STATUS (*describe)(ISC_STATUS*, isc_stmt_handle*, unsigned short, XSQLDA*))
{
    if ((*d)->sqld <= (*d)->sqln)
        return true;
    const short n = (*d)->sqld;
    std::free(*d);
    *d = XinMiaoShu(n);
    return !describe(status, stmt, SQLDA_VERSION1, *d);
}

// A statement with named placeholders (:NAME) with ? in their place, the
// values in the order the placeholders stand (a name used twice binds
// twice). Quoted texts and names are left as they are.
inline QString WeiZhiYuJu(const QString& sql, const QVariantMap& named, QVariantList* values)
{
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
            continue;
        }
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

// The bound values' buffers, each value in its own type; the engine turns
// it into the parameter's.
class CanShu
{
public:
    explicit CanShu(qsizetype n)
        : m_texts(size_t(n)), m_numbers(size_t(n)), m_doubles(size_t(n)), m_times(size_t(n)), m_truths(size_t(n)),
          m_nulls(size_t(n), 0)
    {
    }
    void bind(XSQLVAR& v, const QVariant& value, size_t i)
    {
        v.sqlind = &m_nulls[i];
        v.sqlscale = 0;
        v.sqlsubtype = 0;
        if (!value.isValid() || value.isNull()) {
            m_nulls[i] = -1;
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = 0;
            v.sqldata = nullptr;
            return;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            m_numbers[i] = value.toLongLong();
            point(v, SQL_INT64, &m_numbers[i]);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            m_doubles[i] = value.toDouble();
            point(v, SQL_DOUBLE, &m_doubles[i]);
            break;
        case QMetaType::Bool:
            m_truths[i] = value.toBool() ? FB_TRUE : FB_FALSE;
            point(v, SQL_BOOLEAN, &m_truths[i]);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            // The local day and time as they read, as the driver binds them.
            const QDateTime t = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                                                                   : value.toDateTime();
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
        case QMetaType::QByteArray:
            m_texts[i] = value.toByteArray();
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = short(m_texts[i].size());
            v.sqldata = m_texts[i].data();
            break;
        default:
            m_texts[i] = value.toString().toUtf8();
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = short(m_texts[i].size());
            v.sqldata = m_texts[i].data();
        }
    }

private:
    template <class T>
    static void point(XSQLVAR& v, short type, T* data)
    {
        v.sqltype = short(type + 1);
        v.sqllen = short(sizeof(T));
        v.sqldata = reinterpret_cast<char*>(data);
    }
    std::vector<QByteArray> m_texts;
    std::vector<ISC_INT64> m_numbers;
    std::vector<double> m_doubles;
    std::vector<ISC_TIMESTAMP> m_times;
    std::vector<FB_BOOLEAN> m_truths;
    std::vector<short> m_nulls;
};

// Gives each column of the output descriptor its place in one buffer (each
// place aligned to 8) and its empty flag in nulls.
inline void FenPei(XSQLDA* out, std::vector<char>& buffer, std::vector<short>& nulls)
{
    const auto length = [](const XSQLVAR& v) {
        return (v.sqltype & ~1) == SQL_VARYING ? size_t(v.sqllen) + sizeof(short) : size_t(v.sqllen);
    };
    nulls.assign(size_t(out->sqld), 0);
    size_t size = 0;
    for (int c = 0; c < out->sqld; ++c)
        size += length(out->sqlvar[c]) + 8;
    buffer.assign(size, 0);
    size = 0;
    for (int c = 0; c < out->sqld; ++c) {
        XSQLVAR& v = out->sqlvar[c];
        v.sqldata = buffer.data() + size;
        v.sqlind = &nulls[size_t(c)];
        size += length(v) + 8 - length(v) % 8;
    }
}

// A fetched value: empty (NULL)?
inline bool KongZhi(const XSQLVAR& v)
{
    return (v.sqltype & 1) && *v.sqlind < 0;
}

// A number in units of 10^-xiaoShu, rounded once half away from zero (a
// floating one by its value); 0 when empty.
inline qint64 DanWei(const XSQLVAR& v, int xiaoShu);

// A whole number; a decimal as its stored integer; yes/no as 1 or 0; a
// floating number rounded; 0 when empty.
inline qint64 ZhengShu(const XSQLVAR& v)
{
    if (KongZhi(v))
        return 0;
    switch (v.sqltype & ~1) {
    case SQL_SHORT:
        return *reinterpret_cast<const short*>(v.sqldata);
    case SQL_LONG:
        return *reinterpret_cast<const ISC_LONG*>(v.sqldata);
    case SQL_INT64:
        return *reinterpret_cast<const ISC_INT64*>(v.sqldata);
    case SQL_BOOLEAN:
        return *reinterpret_cast<const FB_BOOLEAN*>(v.sqldata) ? 1 : 0;
    case SQL_DOUBLE:
    case SQL_FLOAT:
        return DanWei(v, 0);
    default:
        return 0;
    }
}

inline qint64 DanWei(const XSQLVAR& v, int xiaoShu)
{
    if (KongZhi(v))
        return 0;
    const int type = v.sqltype & ~1;
    if (type == SQL_DOUBLE || type == SQL_FLOAT) {
        double d = type == SQL_DOUBLE ? *reinterpret_cast<const double*>(v.sqldata)
                                      : double(*reinterpret_cast<const float*>(v.sqldata));
        for (int i = 0; i < xiaoShu; ++i)
            d *= 10;
        return qint64(d < 0 ? d - 0.5 : d + 0.5);
    }
    qint64 n = ZhengShu(v);
    int shift = xiaoShu + v.sqlscale; // sqlscale is 0 or negative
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

// A text as the driver gives it (a fixed-length one with its padding); a
// whole number as its digits; empty when empty.
inline QString WenBen(const XSQLVAR& v)
{
    if (KongZhi(v))
        return QString();
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
        return QString::fromUtf8(v.sqldata + sizeof(short), *reinterpret_cast<const short*>(v.sqldata));
    case SQL_TEXT:
        return QString::fromUtf8(v.sqldata, v.sqllen);
    default:
        return QString::number(ZhengShu(v));
    }
}

} // namespace huanchong
