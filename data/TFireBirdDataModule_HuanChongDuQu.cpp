// Reads of many rows taken straight from the Firebird client's buffers.
#include "TFireBirdDataModule.h"

#include "DengDaiXianShi.h"
#include "THuanChongHang.h"
#include "TJinCouHangYuan.h"
#include "TKuaiZhaoDuQu.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QTime>

#include <ibase.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

const XSQLDA* hcMiaoShu(const void* m)
{
    return static_cast<const XSQLDA*>(m);
}

XSQLDA* hcXinMiaoShu(short n)
{
    auto* d = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
    d->version = SQLDA_VERSION1;
    d->sqln = n;
    return d;
}

size_t hcHuanChongChang(const XSQLVAR& v)
{
    return (v.sqltype & ~1) == SQL_VARYING ? size_t(v.sqllen) + sizeof(short) : size_t(v.sqllen);
}

// A statement with named placeholders (:NAME) with ? in their place, the
// values in the order the placeholders stand (a name used twice binds
// twice). Quoted texts and names are left as they are.
QString hcWeiZhiYuJu(const QString& sql, const QVariantMap& named, QVariantList* values)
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
class HcCanShu
{
public:
    explicit HcCanShu(qsizetype n)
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

// A statement run on the client: prepared in the transaction given (one of
// its own, read-only and read committed, when none is), its values bound,
// executed, each row fetched into its buffers. Let go on every way out.
class HcYuJu
{
public:
    HcYuJu() = default;
    HcYuJu(const HcYuJu&) = delete;
    HcYuJu& operator=(const HcYuJu&) = delete;
    ~HcYuJu() { guanBi(); }

    // False with error() telling why.
    bool kaiShi(const QSqlDatabase& db, quint64 shiWu, const QString& sql, const QVariantList& values)
    {
        const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
        if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)) || !handle.constData()) {
            m_error = QSqlError(QCoreApplication::translate("QIBaseResult", "Database not open"), QString(),
                                QSqlError::ConnectionError);
            return false;
        }
        m_db = *static_cast<const isc_db_handle*>(handle.constData());
        m_tr = isc_tr_handle(shiWu);
        if (!m_tr) {
            // Neither a transaction open on the connection nor its read
            // transaction: one of its own, read-only and read committed.
            static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                       isc_tpb_nowait};
            if (isc_start_transaction(m_status, &m_tr, 1, &m_db, short(sizeof tpb), tpb))
                return shiBai("Could not start transaction");
            m_ziJiShiWu = true;
        }
        const QByteArray text = sql.toUtf8();
        m_out = hcXinMiaoShu(1);
        m_in = hcXinMiaoShu(1);
        if (isc_dsql_allocate_statement(m_status, &m_db, &m_stmt)
            || isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, text.constData(), SQL_DIALECT_V6, m_out)
            || !described(&m_out, isc_dsql_describe) || isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, m_in)
            || !described(&m_in, isc_dsql_describe_bind))
            return shiBai("Could not prepare statement");
        if (m_in->sqld != values.size()) {
            m_error = QSqlError(QCoreApplication::translate("QIBaseResult", "Parameter mismatch"),
                                QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(m_in->sqld),
                                QSqlError::StatementError);
            return false;
        }
        HcCanShu canShu(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            canShu.bind(m_in->sqlvar[i], values.at(i), size_t(i));
        // One buffer for every column as the statement describes it, each
        // column's place aligned to 8.
        m_nulls.assign(size_t(m_out->sqld), 0);
        size_t size = 0;
        for (int c = 0; c < m_out->sqld; ++c)
            size += hcHuanChongChang(m_out->sqlvar[c]) + 8;
        m_buffer.assign(size, 0);
        size = 0;
        for (int c = 0; c < m_out->sqld; ++c) {
            XSQLVAR& v = m_out->sqlvar[c];
            v.sqldata = m_buffer.data() + size;
            v.sqlind = &m_nulls[size_t(c)];
            size += hcHuanChongChang(v) + 8 - hcHuanChongChang(v) % 8;
        }
        m_columns.assign(size_t(m_out->sqld), {});
        if (isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, m_in->sqld ? m_in : nullptr))
            return shiBai("Unable to execute query");
        m_kai = true;
        return true;
    }

    // The next row into the buffers: 1; none left: 0 (the statement closed);
    // a failed fetch: -1, error() telling why.
    int qu()
    {
        if (!m_kai)
            return 0;
        const ISC_STATUS fetched = isc_dsql_fetch(m_status, &m_stmt, SQLDA_VERSION1, m_out);
        if (fetched == 0)
            return 1;
        const bool failed = fetched != 100;
        if (failed)
            shiBai("Could not fetch next item");
        guanBi();
        return failed ? -1 : 0;
    }
    bool kai() const { return m_kai; }
    const XSQLDA* out() const { return m_out; }
    QSqlError error() const { return m_error; }

    // Column c of the row fetched as Qt's driver gives it (a number with
    // decimals as a double, a day and time as local ones, a BLOB as bytes);
    // empty: a null of the column's type.
    QVariant zhi(int c)
    {
        const XSQLVAR& v = m_out->sqlvar[c];
        const int type = v.sqltype & ~1;
        if ((v.sqltype & 1) && *v.sqlind)
            return QVariant(QMetaType(hcLeiXing(v)));
        const char* buf = v.sqldata;
        switch (type) {
        case SQL_VARYING:
            return wenBen(c, buf + sizeof(short), *reinterpret_cast<const short*>(buf));
        case SQL_TEXT:
            return wenBen(c, buf, v.sqllen);
        case SQL_INT64:
            return v.sqlscale < 0 ? QVariant(double(*reinterpret_cast<const qint64*>(buf)) * std::pow(10.0, v.sqlscale))
                                  : QVariant(*reinterpret_cast<const qint64*>(buf));
        case SQL_LONG:
            return v.sqlscale < 0 ? QVariant(double(*reinterpret_cast<const qint32*>(buf)) * std::pow(10.0, v.sqlscale))
                                  : QVariant(int(*reinterpret_cast<const qint32*>(buf)));
        case SQL_SHORT:
            return v.sqlscale < 0 ? QVariant(double(*reinterpret_cast<const short*>(buf)) * std::pow(10.0, v.sqlscale))
                                  : QVariant(int(*reinterpret_cast<const short*>(buf)));
        case SQL_FLOAT:
            return QVariant(double(*reinterpret_cast<const float*>(buf)));
        case SQL_DOUBLE:
            return QVariant(*reinterpret_cast<const double*>(buf));
        case SQL_BOOLEAN:
            return QVariant(bool(*reinterpret_cast<const FB_BOOLEAN*>(buf)));
        case SQL_TYPE_DATE:
            return QDate(1858, 11, 17).addDays(*reinterpret_cast<const ISC_DATE*>(buf));
        case SQL_TYPE_TIME:
            return QTime(0, 0).addMSecs(int(*reinterpret_cast<const ISC_TIME*>(buf) / 10));
        case SQL_TIMESTAMP: {
            // A local day and time costs the time zone's rules: the rows of
            // one document share theirs, made once.
            const auto& t = *reinterpret_cast<const ISC_TIMESTAMP*>(buf);
            const quint64 key = quint64(quint32(t.timestamp_date)) << 32 | quint32(t.timestamp_time);
            QHash<quint64, QVariant>& made = m_columns[size_t(c)].times;
            const auto at = made.constFind(key);
            if (at != made.cend())
                return *at;
            if (made.size() >= 65536)
                made.clear();
            return *made.insert(key, QDateTime(QDate(1858, 11, 17).addDays(t.timestamp_date),
                                               QTime(0, 0).addMSecs(int(t.timestamp_time / 10))));
        }
        case SQL_BLOB:
            return blob(*reinterpret_cast<const ISC_QUAD*>(buf));
        default:
            return QVariant();
        }
    }

    // The columns as the driver describes them, without its look-up of each
    // scaled column in the catalogue (its length and whether it takes empty
    // values; nothing here reads them).
    QSqlRecord lie() const
    {
        QSqlRecord record;
        for (int c = 0; m_out && c < m_out->sqld; ++c) {
            const XSQLVAR& v = m_out->sqlvar[c];
            QSqlField f(QString::fromLatin1(v.aliasname, v.aliasname_length).simplified(), QMetaType(hcLeiXing(v)),
                        QString::fromLatin1(v.relname, v.relname_length));
            f.setLength(v.sqllen);
            f.setPrecision(qAbs(v.sqlscale));
            f.setRequiredStatus((v.sqltype & 1) == 0 ? QSqlField::Required : QSqlField::Optional);
            f.setSqlType(v.sqltype);
            record.append(f);
        }
        return record;
    }

    void guanBi()
    {
        ISC_STATUS_ARRAY s;
        m_kai = false;
        if (m_stmt)
            isc_dsql_free_statement(s, &m_stmt, DSQL_drop);
        m_stmt = 0;
        if (m_ziJiShiWu && m_tr && isc_commit_transaction(s, &m_tr))
            isc_rollback_transaction(s, &m_tr);
        m_tr = 0;
        m_ziJiShiWu = false;
        std::free(m_out);
        std::free(m_in);
        m_out = m_in = nullptr;
    }

private:
    // What a column's rows share: the text of the row before (a name, a
    // category, a unit repeat from row to row), the days and times made.
    struct LieHuanCun
    {
        QByteArray bytes;
        QVariant text;
        QHash<quint64, QVariant> times;
    };
    QVariant wenBen(int c, const char* data, int size)
    {
        LieHuanCun& column = m_columns[size_t(c)];
        if (!column.text.isValid() || column.bytes.size() != size
            || std::memcmp(column.bytes.constData(), data, size_t(size)) != 0) {
            column.bytes = QByteArray(data, size);
            column.text = QString::fromUtf8(data, size);
        }
        return column.text;
    }
    static int hcLeiXing(const XSQLVAR& v)
    {
        switch (v.sqltype & ~1) {
        case SQL_VARYING:
        case SQL_TEXT:
            return QMetaType::QString;
        case SQL_LONG:
        case SQL_SHORT:
            return v.sqlscale < 0 ? QMetaType::Double : QMetaType::Int;
        case SQL_INT64:
            return v.sqlscale < 0 ? QMetaType::Double : QMetaType::LongLong;
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return QMetaType::Double;
        case SQL_TIMESTAMP:
            return QMetaType::QDateTime;
        case SQL_TYPE_TIME:
            return QMetaType::QTime;
        case SQL_TYPE_DATE:
            return QMetaType::QDate;
        case SQL_BLOB:
            return QMetaType::QByteArray;
        case SQL_BOOLEAN:
            return QMetaType::Bool;
        default:
            return QMetaType::UnknownType;
        }
    }
    QVariant blob(ISC_QUAD id)
    {
        isc_blob_handle handle = 0;
        if (isc_open_blob2(m_status, &m_db, &m_tr, &handle, &id, 0, nullptr)) {
            shiBai("Unable to open BLOB");
            return QVariant();
        }
        QByteArray bytes;
        char chunk[16384];
        unsigned short length = 0;
        ISC_STATUS got = 0;
        while ((got = isc_get_segment(m_status, &handle, &length, sizeof chunk, chunk)) == 0 || got == isc_segment)
            bytes.append(chunk, length);
        const bool failed = got != isc_segstr_eof;
        if (failed)
            shiBai("Unable to read BLOB");
        ISC_STATUS_ARRAY s;
        isc_close_blob(s, &handle);
        return failed ? QVariant() : QVariant(bytes);
    }
    // The descriptor made as large as the statement asks and described again.
    bool described(XSQLDA** d, ISC_STATUS (*describe)(ISC_STATUS*, isc_stmt_handle*, unsigned short, XSQLDA*))
    {
        if ((*d)->sqld <= (*d)->sqln)
            return true;
        const short n = (*d)->sqld;
        std::free(*d);
        *d = hcXinMiaoShu(n);
        return !describe(m_status, &m_stmt, SQLDA_VERSION1, *d);
    }
    // The failure as Qt's driver words it, so the module tells a lost
    // connection and the engine's words apart alike: false.
    bool shiBai(const char* what)
    {
        QString text;
        char buffer[512];
        const ISC_STATUS* s = m_status;
        while (fb_interpret(buffer, sizeof buffer, &s)) {
            if (!text.isEmpty())
                text += QStringLiteral(" - ");
            text += QString::fromUtf8(buffer);
        }
        const ISC_LONG code = isc_sqlcode(m_status);
        m_error = QSqlError(QCoreApplication::translate("QIBaseResult", what), text, QSqlError::StatementError,
                            code != -1 ? QString::number(code) : QString());
        return false;
    }

    ISC_STATUS_ARRAY m_status = {};
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    bool m_ziJiShiWu = false;
    isc_stmt_handle m_stmt = 0;
    bool m_kai = false;
    XSQLDA* m_out = nullptr;
    XSQLDA* m_in = nullptr;
    std::vector<char> m_buffer;
    std::vector<short> m_nulls;
    std::vector<LieHuanCun> m_columns;
    QSqlError m_error;
};

// A list's rows read from the buffers as the list asks for them.
class HcYouBiao : public TJinCouHangYuan
{
public:
    HcYouBiao(std::unique_ptr<HcYuJu> yuJu) : m_yuJu(std::move(yuJu)), m_lie(m_yuJu->lie()) {}
    QSqlRecord Lie() const override { return m_lie; }
    qsizetype QuHang(qsizetype most, QList<QVariant>& zhi) override
    {
        qsizetype rows = 0;
        const int columns = int(m_lie.count());
        while ((most < 0 || rows < most) && m_yuJu->qu() == 1) {
            for (int c = 0; c < columns; ++c)
                zhi.append(m_yuJu->zhi(c));
            ++rows;
        }
        return rows;
    }
    bool HaiYou() const override { return m_yuJu->kai(); }
    QSqlError CuoWu() const override { return m_yuJu->error(); }

private:
    std::unique_ptr<HcYuJu> m_yuJu;
    QSqlRecord m_lie;
};

} // namespace

int THuanChongHang::LieShu() const
{
    return hcMiaoShu(m_MiaoShu)->sqld;
}

bool THuanChongHang::KongZhi(int lie) const
{
    const XSQLVAR& v = hcMiaoShu(m_MiaoShu)->sqlvar[lie];
    return (v.sqltype & 1) && *v.sqlind < 0;
}

qint64 THuanChongHang::ZhengShu(int lie) const
{
    if (KongZhi(lie))
        return 0;
    const XSQLVAR& v = hcMiaoShu(m_MiaoShu)->sqlvar[lie];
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
        return DanWei(lie, 0);
    default:
        return 0;
    }
}

qint64 THuanChongHang::DanWei(int lie, int xiaoShu) const
{
    if (KongZhi(lie))
        return 0;
    const XSQLVAR& v = hcMiaoShu(m_MiaoShu)->sqlvar[lie];
    const int type = v.sqltype & ~1;
    if (type == SQL_DOUBLE || type == SQL_FLOAT) {
        double d = type == SQL_DOUBLE ? *reinterpret_cast<const double*>(v.sqldata)
                                      : double(*reinterpret_cast<const float*>(v.sqldata));
        for (int i = 0; i < xiaoShu; ++i)
            d *= 10;
        return qint64(d < 0 ? d - 0.5 : d + 0.5);
    }
    qint64 n = ZhengShu(lie);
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

QString THuanChongHang::WenBen(int lie) const
{
    if (KongZhi(lie))
        return QString();
    const XSQLVAR& v = hcMiaoShu(m_MiaoShu)->sqlvar[lie];
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
        return QString::fromUtf8(v.sqldata + sizeof(short), *reinterpret_cast<const short*>(v.sqldata));
    case SQL_TEXT:
        return QString::fromUtf8(v.sqldata, v.sqllen);
    default:
        return QString::number(ZhengShu(lie));
    }
}

quint64 TFireBirdDataModule::huanChongShiWu()
{
    const QSqlDatabase db = LianJie();
    // A transaction open on the connection (a write's) sees its own changes.
    quint64 shiWu = DengDaiXianShi::shiWu(db);
    if (!shiWu && !m_duanKai) {
        if (!m_duShiWu)
            m_duShiWu = DengDaiXianShi::kaiShiDuQu(db, nullptr);
        shiWu = m_duShiWu;
    }
    return shiWu;
}

bool TFireBirdDataModule::HuanChongDuQu(const QString& sql, const QVariantList& values,
                                        const std::function<void(const THuanChongHang&)>& meiHang)
{
    return huanChongDuQu(huanChongShiWu(), sql, values, meiHang);
}

bool TFireBirdDataModule::HuanChongDuQu(const QString& sql, const QVariantMap& values,
                                        const std::function<void(const THuanChongHang&)>& meiHang,
                                        TKuaiZhaoDuQu* kuaiZhao)
{
    QVariantList weiZhi;
    const QString text = hcWeiZhiYuJu(sql, values, &weiZhi);
    if (!kuaiZhao)
        return HuanChongDuQu(text, weiZhi, meiHang);
    quint64 shiWu = kuaiZhao->ShiWu();
    if (!shiWu)
        shiWu = DengDaiXianShi::shiWu(LianJie());
    return huanChongDuQu(shiWu, text, weiZhi, meiHang);
}

bool TFireBirdDataModule::huanChongDuQu(quint64 shiWu, const QString& sql, const QVariantList& values,
                                        const std::function<void(const THuanChongHang&)>& meiHang)
{
    HcYuJu yuJu;
    if (!yuJu.kaiShi(LianJie(), shiWu, sql, values))
        return huanChongShiBai(yuJu.error(), sql);
    const THuanChongHang row(yuJu.out());
    int fetched = 0;
    while ((fetched = yuJu.qu()) == 1)
        meiHang(row);
    // Rows read up to a failed fetch are not all there is.
    return fetched == 0 || huanChongShiBai(yuJu.error(), sql);
}

std::unique_ptr<TJinCouHangYuan> TFireBirdDataModule::HuanChongYouBiao(const QString& sql, const QVariantMap& values)
{
    QVariantList weiZhi;
    const QString text = hcWeiZhiYuJu(sql, values, &weiZhi);
    auto yuJu = std::make_unique<HcYuJu>();
    if (!yuJu->kaiShi(LianJie(), huanChongShiWu(), text, weiZhi)) {
        huanChongShiBai(yuJu->error(), sql);
        return nullptr;
    }
    return std::make_unique<HcYouBiao>(std::move(yuJu));
}
