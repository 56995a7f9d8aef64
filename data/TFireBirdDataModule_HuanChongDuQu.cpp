// Reads of many rows taken straight from the Firebird client's buffers.
#include "TFireBirdDataModule.h"

#include "DengDaiXianShi.h"
#include "FireBirdZhuangTai.h"
#include "HuanChongGongJu.h"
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
#include <map>
#include <memory>
#include <vector>

namespace {

const XSQLDA* hcMiaoShu(const void* m)
{
    return static_cast<const XSQLDA*>(m);
}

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

    // Prepares the statement in the transaction given; false with error()
    // telling why.
    bool zhunBei(const QSqlDatabase& db, quint64 shiWu, const QString& sql)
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
        m_out = huanchong::XinMiaoShu(1);
        m_in = huanchong::XinMiaoShu(1);
        if (isc_dsql_allocate_statement(m_status, &m_db, &m_stmt)
            || isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, text.constData(), SQL_DIALECT_V6, m_out)
            || !huanchong::MiaoShuQuan(m_status, &m_stmt, &m_out, isc_dsql_describe)
            || isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, m_in)
            || !huanchong::MiaoShuQuan(m_status, &m_stmt, &m_in, isc_dsql_describe_bind))
            return shiBai("Could not prepare statement");
        huanchong::FenPei(m_out, m_buffer, m_nulls);
        m_columns.assign(size_t(m_out->sqld), {});
        return true;
    }

    // Runs the prepared statement with values bound to its ? in order; false
    // with error() telling why.
    bool zhiXing(const QVariantList& values)
    {
        if (m_in->sqld != values.size()) {
            m_error = QSqlError(QCoreApplication::translate("QIBaseResult", "Parameter mismatch"),
                                QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(m_in->sqld),
                                QSqlError::StatementError);
            return false;
        }
        huanchong::CanShu canShu(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            canShu.bind(m_in->sqlvar[i], values.at(i), size_t(i));
        if (isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, m_in->sqld ? m_in : nullptr))
            return shiBai("Unable to execute query");
        m_kai = true;
        return true;
    }

    // The next row into the buffers: 1; none left: 0 (the cursor closed,
    // the statement kept to run again); a failed fetch: -1, error() telling
    // why.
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
        ISC_STATUS_ARRAY s;
        isc_dsql_free_statement(s, &m_stmt, DSQL_close);
        m_kai = false;
        return failed ? -1 : 0;
    }
    // Prepared in that transaction.
    bool zai(quint64 shiWu) const { return m_stmt && !m_ziJiShiWu && quint64(m_tr) == shiWu; }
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
    // The failure as Qt's driver words it, so the module tells a lost
    // connection and the engine's words apart alike: false.
    bool shiBai(const char* what)
    {
        const QString text = Glo_FireBirdZhuangTaiWenBen(m_status, QStringLiteral(" - "));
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
    return huanchong::KongZhi(hcMiaoShu(m_MiaoShu)->sqlvar[lie]);
}

qint64 THuanChongHang::ZhengShu(int lie) const
{
    return huanchong::ZhengShu(hcMiaoShu(m_MiaoShu)->sqlvar[lie]);
}

qint64 THuanChongHang::DanWei(int lie, int xiaoShu) const
{
    return huanchong::DanWei(hcMiaoShu(m_MiaoShu)->sqlvar[lie], xiaoShu);
}

QString THuanChongHang::WenBen(int lie) const
{
    return huanchong::WenBen(hcMiaoShu(m_MiaoShu)->sqlvar[lie]);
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
    const QString text = huanchong::WeiZhiYuJu(sql, values, &weiZhi);
    if (!kuaiZhao)
        return HuanChongDuQu(text, weiZhi, meiHang);
    quint64 shiWu = kuaiZhao->ShiWu();
    if (!shiWu)
        shiWu = DengDaiXianShi::shiWu(LianJie());
    return huanChongDuQu(shiWu, text, weiZhi, meiHang);
}

// The statements of reads from the buffers prepared in the connection's read
// transaction, by text, run again with new values.
struct TFireBirdDataModule::HuanChongYuBei
{
    std::map<QString, std::unique_ptr<HcYuJu>> yuJu;
    static void shanChu(HuanChongYuBei* yuBei) { delete yuBei; }
};

bool TFireBirdDataModule::huanChongDuQu(quint64 shiWu, const QString& sql, const QVariantList& values,
                                        const std::function<void(const THuanChongHang&)>& meiHang)
{
    // In the read transaction a statement is prepared once; in any other
    // it is the call's own.
    const bool duShiWu = shiWu != 0 && shiWu == m_duShiWu;
    HcYuJu* yuJu = nullptr;
    if (duShiWu && m_hcYuBei) {
        const auto at = m_hcYuBei->yuJu.find(sql);
        if (at != m_hcYuBei->yuJu.end() && at->second->zai(shiWu))
            yuJu = at->second.get();
    }
    std::unique_ptr<HcYuJu> own;
    if (!yuJu) {
        own = std::make_unique<HcYuJu>();
        if (!own->zhunBei(LianJie(), shiWu, sql))
            return huanChongShiBai(own->error(), sql);
        yuJu = own.get();
    }
    const auto shiBai = [&] {
        const QSqlError error = yuJu->error();
        if (!own && m_hcYuBei)
            m_hcYuBei->yuJu.erase(sql);
        return huanChongShiBai(error, sql);
    };
    if (!yuJu->zhiXing(values))
        return shiBai();
    const THuanChongHang row(yuJu->out());
    int fetched = 0;
    while ((fetched = yuJu->qu()) == 1)
        meiHang(row);
    // Rows read up to a failed fetch are not all there is.
    if (fetched != 0)
        return shiBai();
    if (own && duShiWu) {
        if (!m_hcYuBei)
            m_hcYuBei = {new HuanChongYuBei, &HuanChongYuBei::shanChu};
        // Texts built with values in them would grow it without end.
        if (m_hcYuBei->yuJu.size() >= 64)
            m_hcYuBei->yuJu.clear();
        m_hcYuBei->yuJu.emplace(sql, std::move(own));
    }
    return true;
}

std::unique_ptr<TJinCouHangYuan> TFireBirdDataModule::HuanChongYouBiao(const QString& sql, const QVariantMap& values)
{
    QVariantList weiZhi;
    const QString text = huanchong::WeiZhiYuJu(sql, values, &weiZhi);
    auto yuJu = std::make_unique<HcYuJu>();
    if (!yuJu->zhunBei(LianJie(), huanChongShiWu(), text) || !yuJu->zhiXing(weiZhi)) {
        huanChongShiBai(yuJu->error(), sql);
        return nullptr;
    }
    return std::make_unique<HcYouBiao>(std::move(yuJu));
}
