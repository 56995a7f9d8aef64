#include "DengDaiXianShi.h"

#include "DengDaiQiXian.h"
#include "FireBirdZhuangTai.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>

#include <ibase.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

std::atomic<int> xianShiMs{10000};

// Where the driver's private data keeps its transaction handle, counted from
// the start of that data: unknown yet, or not found.
constexpr int weiZhiWeiZhi = -1;
constexpr int weiZhaoDao = -2;
std::mutex weiZhiSuo;
int weiZhi = weiZhiWeiZhi;

// The private data of a QObject (here: the driver's), through the protected
// member pointer of QObject.
struct SiYouShuJu : QObject {
    static char* of(QObject* o)
    {
        const auto p = &SiYouShuJu::d_ptr;
        return reinterpret_cast<char*>((o->*p).get());
    }
};

FB_API_HANDLE duHandle(const char* at)
{
    FB_API_HANDLE h;
    std::memcpy(&h, at, sizeof h);
    return h;
}

isc_db_handle lianJieHandle(const QSqlDriver* driver)
{
    const QVariant handle = driver->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)) || !handle.constData())
        return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

// Finds the place of the driver's transaction handle: right after the
// attachment handle, empty now, filled by the driver's begin, emptied by its
// rollback. Needs a driver without an open transaction.
int zhaoWeiZhi(QSqlDriver* driver, const isc_db_handle attachment)
{
#if defined(__GLIBC__)
    char* d = SiYouShuJu::of(driver);
    const size_t size = d ? malloc_usable_size(d) : 0;
    const size_t step = sizeof(FB_API_HANDLE);
    std::vector<size_t> candidates;
    for (size_t o = sizeof(void*); o + 2 * step <= size; o += step) {
        if (duHandle(d + o) == attachment && duHandle(d + o + step) == 0)
            candidates.push_back(o + step);
    }
    // A transaction open now hides the place: look again another time.
    if (!driver->beginTransaction())
        return weiZhiWeiZhi;
    std::vector<size_t> filled;
    for (const size_t o : candidates) {
        if (duHandle(d + o) != 0)
            filled.push_back(o);
    }
    driver->rollbackTransaction();
    std::vector<size_t> found;
    for (const size_t o : filled) {
        if (duHandle(d + o) == 0)
            found.push_back(o);
    }
    return found.size() == 1 ? int(found.front()) : weiZhaoDao;
#else
    Q_UNUSED(driver);
    Q_UNUSED(attachment);
    return weiZhaoDao;
#endif
}

// The place for this driver, found on first use.
int weiZhiFor(QSqlDriver* driver, const isc_db_handle attachment)
{
    const std::lock_guard<std::mutex> lock(weiZhiSuo);
    if (weiZhi == weiZhiWeiZhi) {
        weiZhi = zhaoWeiZhi(driver, attachment);
        if (weiZhi == weiZhaoDao)
            qWarning("Firebird transactions cannot be given their parameters: writes wait without a limit "
                     "for rows that other workstations hold");
    }
    return weiZhi;
}

} // namespace

void DengDaiXianShi::sheZhi(const int ms)
{
    xianShiMs = ms > 0 ? ms : 1;
}

int DengDaiXianShi::xianShi()
{
    return xianShiMs.load();
}

bool DengDaiXianShi::kaiShi(const QSqlDatabase& db, QString* error)
{
    QSqlDriver* driver = db.driver();
    const isc_db_handle attachment = db.isOpen() && driver ? lianJieHandle(driver) : 0;
    const int at = attachment ? weiZhiFor(driver, attachment) : weiZhaoDao;
    if (at < 0) {
        QSqlDatabase d = db;
        if (d.transaction())
            return true;
        if (error)
            *error = d.lastError().text();
        return false;
    }
    char* d = SiYouShuJu::of(driver);
    if (duHandle(d + at - sizeof(FB_API_HANDLE)) != attachment || duHandle(d + at) != 0) {
        if (error)
            *error = QStringLiteral("Could not start transaction: a transaction is open already");
        return false;
    }
    // Whole seconds, beyond what the write's timed statements may wait.
    const qint64 seconds = DengDaiQiXian::yinQingXianShiMiao(xianShiMs.load());
    const ISC_LONG timeout = ISC_LONG(qBound(qint64(1), seconds, qint64(0x7fffffff)));
    char tpb[] = {isc_tpb_version3, isc_tpb_write,     isc_tpb_read_committed, isc_tpb_rec_version,
                  isc_tpb_wait,     isc_tpb_lock_timeout, char(sizeof timeout),   0, 0, 0, 0};
    // Firebird reads the number least significant byte first.
    for (size_t i = 0; i < sizeof timeout; ++i)
        tpb[7 + i] = char((timeout >> (8 * i)) & 0xff);
    ISC_STATUS_ARRAY status;
    isc_db_handle h = attachment;
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &h, short(sizeof tpb), tpb)) {
        if (error)
            *error = Glo_FireBirdZhuangTaiWenBen(status, QStringLiteral(" - "));
        return false;
    }
    std::memcpy(d + at, &transaction, sizeof transaction);
    return true;
}

bool DengDaiXianShi::youXianShi(const QSqlDatabase& db)
{
    QSqlDriver* driver = db.driver();
    const isc_db_handle attachment = db.isOpen() && driver ? lianJieHandle(driver) : 0;
    return attachment && weiZhiFor(driver, attachment) >= 0;
}

quint64 DengDaiXianShi::shiWu(const QSqlDatabase& db)
{
    QSqlDriver* driver = db.driver();
    const isc_db_handle attachment = db.isOpen() && driver ? lianJieHandle(driver) : 0;
    const int at = attachment ? weiZhiFor(driver, attachment) : weiZhaoDao;
    if (at < 0)
        return 0;
    const char* d = SiYouShuJu::of(driver);
    if (duHandle(d + at - sizeof(FB_API_HANDLE)) != attachment)
        return 0;
    return quint64(duHandle(d + at));
}

namespace {

// A read-only transaction of the given parameters on db's attachment, for
// statements prepared in it (zaiDuQuZhongZhunBei); 0 when none can be had.
quint64 duQuShiWu(const QSqlDatabase& db, const char* tpb, short tpbLength, QString* error)
{
    QSqlDriver* driver = db.driver();
    const isc_db_handle attachment = db.isOpen() && driver ? lianJieHandle(driver) : 0;
    if (!attachment || weiZhiFor(driver, attachment) < 0) {
        if (error)
            *error = QStringLiteral("no read transaction on this connection");
        return 0;
    }
    ISC_STATUS_ARRAY status;
    isc_db_handle h = attachment;
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &h, tpbLength, tpb)) {
        if (error)
            *error = Glo_FireBirdZhuangTaiWenBen(status, QStringLiteral(" - "));
        return 0;
    }
    return quint64(transaction);
}

} // namespace

quint64 DengDaiXianShi::kaiShiDuQu(const QSqlDatabase& db, QString* error)
{
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_nowait};
    return duQuShiWu(db, tpb, short(sizeof tpb), error);
}

quint64 DengDaiXianShi::kaiShiKuaiZhao(const QSqlDatabase& db, QString* error)
{
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
    return duQuShiWu(db, tpb, short(sizeof tpb), error);
}

void DengDaiXianShi::jieShuDuQu(const quint64 transaction)
{
    if (!transaction)
        return;
    ISC_STATUS_ARRAY status;
    isc_tr_handle h = isc_tr_handle(transaction);
    if (isc_commit_transaction(status, &h))
        isc_rollback_transaction(status, &h);
}

bool DengDaiXianShi::zaiDuQuZhongZhunBei(const QSqlDatabase& db, const quint64 transaction, QSqlQuery& q,
                                         const QString& sql, bool* prepared)
{
    QSqlDriver* driver = db.driver();
    const isc_db_handle attachment = db.isOpen() && driver && transaction ? lianJieHandle(driver) : 0;
    const int at = attachment ? weiZhiFor(driver, attachment) : weiZhaoDao;
    if (at < 0)
        return false;
    char* d = SiYouShuJu::of(driver);
    if (duHandle(d + at - sizeof(FB_API_HANDLE)) != attachment || duHandle(d + at) != 0)
        return false;
    const isc_tr_handle handle = isc_tr_handle(transaction);
    std::memcpy(d + at, &handle, sizeof handle);
    const bool ok = q.prepare(sql);
    const isc_tr_handle none = 0;
    std::memcpy(d + at, &none, sizeof none);
    if (prepared)
        *prepared = ok;
    return true;
}
