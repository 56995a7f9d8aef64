#include "TZhiDuChaXun.h"

#include "FireBirdZhuangTai.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <ibase.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int PiLiang = 256; // rows per fetch, as the toolkit's query model
constexpr ISC_SHORT TextCharsetOctets = 1;

QString wenBen(const char* source)
{
    return QCoreApplication::translate("TZhiDuChaXun", source);
}

// The DPB item for one text value.
void dpbWenBen(QByteArray& dpb, char item, const QByteArray& value)
{
    dpb.append(item);
    dpb.append(char(qMin(value.size(), 255)));
    dpb.append(value.left(255));
}

// Texts that could reach a sequence: the two sequence expressions, and
// EXECUTE, behind which a block or a procedure can build one dynamically.
bool chuDongXuLie(const QString& sql)
{
    QString text = sql;
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/|--[^\\n]*"),
                                             QRegularExpression::DotMatchesEverythingOption);
    text.replace(comments, QStringLiteral(" "));
    static const QRegularExpression words(
        QStringLiteral("\\bGEN_ID\\b|\\bNEXT\\s+VALUE\\s+FOR\\b|\\bEXECUTE\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch();
}

QDate riQi(ISC_DATE days)
{
    // Firebird counts days from 1858-11-17.
    return QDate(1858, 11, 17).addDays(days);
}

QTime shiJian(ISC_TIME tenThousandths)
{
    return QTime(0, 0).addMSecs(int(tenThousandths / 10));
}

double suoFang(qint64 value, short scale)
{
    double result = double(value);
    for (short i = scale; i < 0; ++i)
        result /= 10.0;
    for (short i = 0; i < scale; ++i)
        result *= 10.0;
    return result;
}

class XSqlDa
{
public:
    explicit XSqlDa(int columns) { resize(columns); }
    ~XSqlDa() { std::free(m_da); }
    XSqlDa(const XSqlDa&) = delete;
    XSqlDa& operator=(const XSqlDa&) = delete;

    void resize(int columns)
    {
        std::free(m_da);
        const int n = qMax(columns, 1);
        m_da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
        m_da->version = SQLDA_VERSION1;
        m_da->sqln = short(n);
        m_buffers.clear();
    }
    XSQLDA* get() const { return m_da; }

    // Buffers for every described column, with a null indicator each.
    void allocate()
    {
        m_buffers.clear();
        m_indicators.assign(size_t(m_da->sqld), 0);
        for (int i = 0; i < m_da->sqld; ++i) {
            XSQLVAR& var = m_da->sqlvar[i];
            int length = var.sqllen;
            if ((var.sqltype & ~1) == SQL_VARYING)
                length += int(sizeof(short));
            m_buffers.emplace_back(new char[size_t(qMax(length, 1)) + 1]);
            var.sqldata = m_buffers.back().get();
            var.sqlind = &m_indicators[size_t(i)];
        }
    }

private:
    XSQLDA* m_da = nullptr;
    std::vector<std::unique_ptr<char[]>> m_buffers;
    std::vector<short> m_indicators;
};

} // namespace

struct TZhiDuChaXun::Impl
{
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    XSqlDa out{20};
    QStringList names;
    QString error;
    bool open = false;  // a cursor is open
    bool atEnd = true;

    bool fail(const ISC_STATUS* status)
    {
        error = Glo_FireBirdZhuangTaiWenBen(status, QStringLiteral(" "));
        return false;
    }

    void freeStatement(isc_stmt_handle& handle)
    {
        if (handle) {
            ISC_STATUS_ARRAY ignored;
            isc_dsql_free_statement(ignored, &handle, DSQL_drop);
            handle = 0;
        }
    }

    int statementType(isc_stmt_handle handle)
    {
        const char items[] = {isc_info_sql_stmt_type};
        char buffer[16] = {};
        ISC_STATUS_ARRAY status;
        if (isc_dsql_sql_info(status, &handle, sizeof items, items, sizeof buffer, buffer))
            return 0;
        if (buffer[0] != isc_info_sql_stmt_type)
            return 0;
        const short length = short(isc_vax_integer(buffer + 1, 2));
        return int(isc_vax_integer(buffer + 3, length));
    }

    // Prepares sql into handle with its output described into da.
    bool prepare(isc_stmt_handle& handle, const QByteArray& sql, XSqlDa& da)
    {
        ISC_STATUS_ARRAY status;
        if (isc_dsql_allocate_statement(status, &db, &handle))
            return fail(status);
        if (isc_dsql_prepare(status, &tr, &handle, 0, sql.constData(), SQL_DIALECT_V6, da.get()))
            return fail(status);
        if (da.get()->sqld > da.get()->sqln) {
            const int columns = da.get()->sqld;
            da.resize(columns);
            if (isc_dsql_describe(status, &handle, SQL_DIALECT_V6, da.get()))
                return fail(status);
        }
        da.allocate();
        return true;
    }

    QVariant blob(ISC_QUAD id, short subType)
    {
        ISC_STATUS_ARRAY status;
        isc_blob_handle handle = 0;
        if (isc_open_blob2(status, &db, &tr, &handle, &id, 0, nullptr))
            return QVariant();
        QByteArray bytes;
        char segment[16384];
        for (;;) {
            unsigned short length = 0;
            const ISC_STATUS result = isc_get_segment(status, &handle, &length, sizeof segment, segment);
            if (result != 0 && status[1] != isc_segment)
                break;
            bytes.append(segment, length);
        }
        isc_close_blob(status, &handle);
        if (subType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }

    QVariant value(const XSQLVAR& var)
    {
        if ((var.sqltype & 1) && *var.sqlind < 0)
            return QVariant();
        const char* data = var.sqldata;
        switch (var.sqltype & ~1) {
        case SQL_TEXT: {
            if ((var.sqlsubtype & 0xFF) == TextCharsetOctets)
                return QByteArray(data, var.sqllen);
            QString text = QString::fromUtf8(data, var.sqllen);
            // CHAR comes padded to its byte length.
            int end = int(text.size());
            while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
                --end;
            text.truncate(end);
            return text;
        }
        case SQL_VARYING: {
            short length = 0;
            std::memcpy(&length, data, sizeof length);
            const char* chars = data + sizeof length;
            if ((var.sqlsubtype & 0xFF) == TextCharsetOctets)
                return QByteArray(chars, length);
            return QString::fromUtf8(chars, length);
        }
        case SQL_SHORT: {
            ISC_SHORT v;
            std::memcpy(&v, data, sizeof v);
            return var.sqlscale ? QVariant(suoFang(v, var.sqlscale)) : QVariant(int(v));
        }
        case SQL_LONG: {
            ISC_LONG v;
            std::memcpy(&v, data, sizeof v);
            return var.sqlscale ? QVariant(suoFang(v, var.sqlscale)) : QVariant(int(v));
        }
        case SQL_INT64: {
            ISC_INT64 v;
            std::memcpy(&v, data, sizeof v);
            return var.sqlscale ? QVariant(suoFang(v, var.sqlscale)) : QVariant(qint64(v));
        }
        case SQL_FLOAT: {
            float v;
            std::memcpy(&v, data, sizeof v);
            return double(v);
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double v;
            std::memcpy(&v, data, sizeof v);
            return v;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP v;
            std::memcpy(&v, data, sizeof v);
            return QDateTime(riQi(v.timestamp_date), shiJian(v.timestamp_time));
        }
        case SQL_TYPE_DATE: {
            ISC_DATE v;
            std::memcpy(&v, data, sizeof v);
            return riQi(v);
        }
        case SQL_TYPE_TIME: {
            ISC_TIME v;
            std::memcpy(&v, data, sizeof v);
            return shiJian(v);
        }
        case SQL_BOOLEAN: {
            FB_BOOLEAN v;
            std::memcpy(&v, data, sizeof v);
            return bool(v);
        }
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, data, sizeof id);
            return blob(id, var.sqlsubtype);
        }
        default:
            return QVariant();
        }
    }
};

TZhiDuChaXun::TZhiDuChaXun()
    : d(std::make_unique<Impl>())
{
}

TZhiDuChaXun::~TZhiDuChaXun()
{
    GuanBi();
}

bool TZhiDuChaXun::DaKai(const QSqlDatabase& yuanLianJie)
{
    GuanBi();
    d->error.clear();
    if (!yuanLianJie.isValid() || yuanLianJie.databaseName().isEmpty()) {
        d->error = wenBen("数据库未连接");
        return false;
    }
    QString target = yuanLianJie.databaseName();
    if (!yuanLianJie.hostName().isEmpty()) {
        QString host = yuanLianJie.hostName();
        if (yuanLianJie.port() > 0)
            host += QLatin1Char('/') + QString::number(yuanLianJie.port());
        target = host + QLatin1Char(':') + target;
    }
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpbWenBen(dpb, isc_dpb_user_name, yuanLianJie.userName().toUtf8());
    if (!yuanLianJie.password().isEmpty())
        dpbWenBen(dpb, isc_dpb_password, yuanLianJie.password().toUtf8());
    dpbWenBen(dpb, isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));

    const QByteArray path = target.toUtf8();
    ISC_STATUS_ARRAY status;
    if (isc_attach_database(status, short(path.size()), path.constData(), &d->db, short(dpb.size()),
                            dpb.constData())) {
        d->db = 0;
        return d->fail(status);
    }
    // Read-only, and read committed: such a transaction holds back no
    // garbage collection however long the result stays open.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_nowait};
    if (isc_start_transaction(status, &d->tr, 1, &d->db, short(sizeof tpb), tpb)) {
        d->tr = 0;
        d->fail(status);
        GuanBi();
        return false;
    }
    return true;
}

bool TZhiDuChaXun::ZhiXing(const QString& sql)
{
    d->error.clear();
    if (!d->tr) {
        d->error = wenBen("数据库未连接");
        return false;
    }
    d->freeStatement(d->stmt);
    d->open = false;
    d->atEnd = true;
    d->names.clear();
    if (!d->prepare(d->stmt, sql.toUtf8(), d->out))
        return false;
    if (d->statementType(d->stmt) != isc_info_sql_stmt_select) {
        d->freeStatement(d->stmt);
        d->error = wenBen("这里只能执行查询(SELECT)语句");
        return false;
    }
    if (chuDongXuLie(sql)) {
        d->freeStatement(d->stmt);
        d->error = wenBen("查询语句中不能使用 GEN_ID、NEXT VALUE FOR 或 EXECUTE");
        return false;
    }
    ISC_STATUS_ARRAY status;
    if (isc_dsql_execute(status, &d->tr, &d->stmt, SQL_DIALECT_V6, nullptr)) {
        d->freeStatement(d->stmt);
        return d->fail(status);
    }
    const XSQLDA* da = d->out.get();
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& var = da->sqlvar[i];
        d->names << QString::fromUtf8(var.aliasname, var.aliasname_length);
    }
    d->open = true;
    d->atEnd = false;
    return true;
}

QStringList TZhiDuChaXun::LieMing() const
{
    return d->names;
}

bool TZhiDuChaXun::XiaYiHang(QVector<QVariant>& hang)
{
    if (!d->open || d->atEnd)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = isc_dsql_fetch(status, &d->stmt, SQL_DIALECT_V6, d->out.get());
    if (result != 0) {
        d->atEnd = true;
        if (result != 100)
            d->fail(status);
        return false;
    }
    const XSQLDA* da = d->out.get();
    hang.resize(da->sqld);
    for (int i = 0; i < da->sqld; ++i)
        hang[i] = d->value(da->sqlvar[i]);
    return true;
}

bool TZhiDuChaXun::JieShu() const
{
    return !d->open || d->atEnd;
}

qint64 TZhiDuChaXun::JiShu(const QString& sql)
{
    if (!d->tr || chuDongXuLie(sql))
        return -1;
    const QByteArray text = QStringLiteral("SELECT COUNT(*) AS SL FROM ( %1 ) AS TEMPLIB").arg(sql).toUtf8();
    isc_stmt_handle handle = 0;
    XSqlDa da(1);
    const QString kept = d->error;
    qint64 count = -1;
    if (d->prepare(handle, text, da) && d->statementType(handle) == isc_info_sql_stmt_select
        && da.get()->sqld == 1) {
        ISC_STATUS_ARRAY status;
        if (!isc_dsql_execute(status, &d->tr, &handle, SQL_DIALECT_V6, nullptr)
            && isc_dsql_fetch(status, &handle, SQL_DIALECT_V6, da.get()) == 0) {
            bool ok = false;
            const qint64 value = d->value(da.get()->sqlvar[0]).toLongLong(&ok);
            if (ok)
                count = value;
        }
    }
    d->freeStatement(handle);
    d->error = kept;
    return count;
}

void TZhiDuChaXun::GuanBi()
{
    d->freeStatement(d->stmt);
    d->open = false;
    d->atEnd = true;
    ISC_STATUS_ARRAY status;
    if (d->tr) {
        isc_rollback_transaction(status, &d->tr);
        d->tr = 0;
    }
    if (d->db) {
        isc_detach_database(status, &d->db);
        d->db = 0;
    }
}

QString TZhiDuChaXun::CuoWu() const
{
    return d->error;
}

// ---- the model ----

TZhiDuChaXunMoXing::TZhiDuChaXunMoXing(QObject* parent)
    : QAbstractTableModel(parent)
{
}

TZhiDuChaXunMoXing::~TZhiDuChaXunMoXing() = default;

void TZhiDuChaXunMoXing::SheZhiChaXun(std::unique_ptr<TZhiDuChaXun> chaXun)
{
    beginResetModel();
    m_ChaXun = std::move(chaXun);
    m_Hang.clear();
    m_LieMing = m_ChaXun ? m_ChaXun->LieMing() : QStringList();
    endResetModel();
    quHang(PiLiang);
}

void TZhiDuChaXunMoXing::QingKong()
{
    SheZhiChaXun(nullptr);
}

int TZhiDuChaXunMoXing::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_Hang.size());
}

int TZhiDuChaXunMoXing::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_LieMing.size());
}

QVariant TZhiDuChaXunMoXing::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    if (index.row() >= m_Hang.size() || index.column() >= m_LieMing.size())
        return QVariant();
    return m_Hang.at(index.row()).value(index.column());
}

QVariant TZhiDuChaXunMoXing::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_LieMing.value(section);
    return section + 1;
}

Qt::ItemFlags TZhiDuChaXunMoXing::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool TZhiDuChaXunMoXing::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_ChaXun && !m_ChaXun->JieShu();
}

void TZhiDuChaXunMoXing::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        quHang(PiLiang);
}

void TZhiDuChaXunMoXing::quHang(int most)
{
    if (!m_ChaXun)
        return;
    QVector<QVector<QVariant>> rows;
    QVector<QVariant> row;
    while ((most < 0 || rows.size() < most) && m_ChaXun->XiaYiHang(row))
        rows.append(row);
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_Hang.size()), int(m_Hang.size() + rows.size() - 1));
    m_Hang += rows;
    endInsertRows();
}

void TZhiDuChaXunMoXing::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_LieMing.size())
        return;
    quHang(-1);
    beginResetModel();
    // Nulls first; values of one column share a type, others compare as text.
    auto less = [column](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        const QVariant& x = a.at(column);
        const QVariant& y = b.at(column);
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        const QPartialOrdering c = QVariant::compare(x, y);
        if (c == QPartialOrdering::Unordered)
            return x.toString() < y.toString();
        return c == QPartialOrdering::Less;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_Hang.begin(), m_Hang.end(), less);
    else
        std::stable_sort(m_Hang.begin(), m_Hang.end(),
                         [&less](const QVector<QVariant>& a, const QVector<QVariant>& b) { return less(b, a); });
    endResetModel();
}
