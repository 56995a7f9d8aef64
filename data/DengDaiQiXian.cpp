#include "DengDaiQiXian.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

using ShiZhong = DengDaiQiXian::ShiZhong;

std::atomic<int> ceShiChiDaoMs{0};

// The watch: one thread for the process, asleep until the earliest armed
// statement's time is up; then it cancels what that statement's attachment
// is doing. Arming and disarming take the lock the cancel is given under,
// so a statement disarmed is never cancelled afterwards.
class KanShou
{
public:
    ~KanShou()
    {
        {
            const std::lock_guard<std::mutex> lock(m_suo);
            m_tingZhi = true;
        }
        m_xinHao.notify_all();
        if (m_xianCheng.joinable())
            m_xianCheng.join();
    }

    quint64 shangXian(const isc_db_handle lianJie, const ShiZhong::time_point dao)
    {
        const std::lock_guard<std::mutex> lock(m_suo);
        if (!m_xianCheng.joinable())
            m_xianCheng = std::thread([this] { xunHuan(); });
        const quint64 hao = ++m_hao;
        m_xiang.emplace(hao, Xiang{lianJie, dao, false, false});
        // The thread sleeps until its earliest time: woken only for an
        // earlier one.
        if (dao < m_xingLai)
            m_xinHao.notify_all();
        return hao;
    }

    // True when the statement was cancelled (or the cancel was given).
    bool xiaXian(const quint64 hao)
    {
        const std::lock_guard<std::mutex> lock(m_suo);
        const auto it = m_xiang.find(hao);
        if (it == m_xiang.end())
            return false;
        const bool quXiao = it->second.quXiao;
        m_xiang.erase(it);
        return quXiao;
    }

    bool daoQi(const quint64 hao)
    {
        const std::lock_guard<std::mutex> lock(m_suo);
        const auto it = m_xiang.find(hao);
        return it != m_xiang.end() && it->second.daoQi;
    }

private:
    struct Xiang {
        isc_db_handle lianJie;
        ShiZhong::time_point dao;
        bool daoQi;  // its time came
        bool quXiao; // the cancel was given
    };

    // How soon a cancel the client refused is given again, and one given
    // while the statement is still not back.
    static constexpr std::chrono::milliseconds ChongShi{5};
    static constexpr std::chrono::milliseconds ZaiGei{50};

    void xunHuan()
    {
        std::unique_lock<std::mutex> lock(m_suo);
        while (!m_tingZhi) {
            const ShiZhong::time_point now = ShiZhong::now();
            m_xingLai = ShiZhong::time_point::max();
            for (auto& [hao, x] : m_xiang) {
                if (x.dao <= now) {
                    x.daoQi = true;
                    ISC_STATUS_ARRAY status;
                    isc_db_handle h = x.lianJie;
                    // The client gives a cancel only while a call of the
                    // attachment is under way: one that finds the
                    // statement's thread between two calls (its wait not
                    // begun yet) is refused and would leave the wait to the
                    // engine's own timeout. Given again until it meets one.
                    // Over the network a cancel given is a packet to the
                    // server, which drops it when it finds the attachment
                    // between two calls there (the client still waiting for
                    // the answer to the last): it is given again while the
                    // statement is not back.
                    if (fb_cancel_operation(status, &h, fb_cancel_raise) && status[1] == isc_nothing_to_cancel) {
                        x.dao = now + ChongShi;
                    } else {
                        x.quXiao = true;
                        x.dao = now + ZaiGei;
                    }
                }
                m_xingLai = std::min(m_xingLai, x.dao);
            }
            if (m_xingLai == ShiZhong::time_point::max())
                m_xinHao.wait(lock);
            else
                m_xinHao.wait_until(lock, m_xingLai);
        }
    }

    std::mutex m_suo;
    std::condition_variable m_xinHao;
    std::thread m_xianCheng;
    bool m_tingZhi = false;
    quint64 m_hao = 0;
    std::map<quint64, Xiang> m_xiang;
    ShiZhong::time_point m_xingLai = ShiZhong::time_point::min();
};

KanShou& kanShou()
{
    static KanShou k;
    return k;
}

isc_db_handle lianJieHandle(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.isOpen() ? db.driver() : nullptr;
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)) || !handle.constData())
        return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

qint64 haoMiao(const ShiZhong::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

} // namespace

int DengDaiQiXian::yinQingXianShiMiao(const int xianShiMs)
{
    return int((qint64(xianShiMs) + KuanXianMs + 999) / 1000) + 1;
}

bool DengDaiQiXian::qiangHang(const QString& sql)
{
    const QString text = sql.trimmed();
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    const QString word = text.left(end).toUpper();
    static const QStringList writes{QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                    QStringLiteral("MERGE"), QStringLiteral("EXECUTE")};
    return writes.contains(word) || text.contains(QLatin1String("WITH LOCK"), Qt::CaseInsensitive);
}

void DengDaiQiXian::sheZhiCeShiChiDaoMs(const int ms)
{
    ceShiChiDaoMs = ms;
}

void DengDaiQiXian::kaiShi(const int xianShiMs)
{
    m_youXiao = true;
    m_xianShiMs = xianShiMs;
    m_shengYuMs = xianShiMs;
    m_youJinQian = false;
}

void DengDaiQiXian::jieShu()
{
    m_youXiao = false;
    m_youJinQian = false;
}

void DengDaiQiXian::zhanYouJinQianHang()
{
    if (!m_youXiao || m_youJinQian)
        return;
    // Rolling back and handing the row over take a moment; a tenth of the
    // limit, at most a second.
    const int yuLiang = std::min(1000, m_xianShiMs / 10);
    m_youJinQian = true;
    m_jinQianQiXian = ShiZhong::now() + std::chrono::milliseconds(m_xianShiMs - yuLiang);
}

DengDaiQiXian::DengDai::DengDai(DengDaiQiXian* qiXian, const QSqlDatabase& db)
{
    if (!qiXian || !qiXian->m_youXiao)
        return;
    const isc_db_handle lianJie = lianJieHandle(db);
    if (!lianJie)
        return;
    m_qiXian = qiXian;
    m_lianJie = quintptr(lianJie);
    m_kaiShi = ShiZhong::now();
    const ShiZhong::time_point kuanXian = m_kaiShi + std::chrono::milliseconds(KuanXianMs);
    ShiZhong::time_point dao = kuanXian + std::chrono::milliseconds(std::max<qint64>(0, qiXian->m_shengYuMs));
    if (qiXian->m_youJinQian)
        dao = std::min(dao, std::max(kuanXian, qiXian->m_jinQianQiXian));
    dao += std::chrono::milliseconds(ceShiChiDaoMs.load());
    m_hao = kanShou().shangXian(lianJie, dao);
}

bool DengDaiQiXian::DengDai::yiDaoQi() const
{
    return m_qiXian && kanShou().daoQi(m_hao);
}

DengDaiQiXian::DengDai::~DengDai()
{
    if (!m_qiXian)
        return;
    const bool quXiao = kanShou().xiaXian(m_hao);
    const qint64 dengLe = haoMiao(ShiZhong::now() - m_kaiShi) - KuanXianMs;
    if (dengLe > 0)
        m_qiXian->m_shengYuMs -= dengLe;
    if (quXiao) {
        // A cancel given as the statement ended may not have found it: it
        // must not meet the next one.
        ISC_STATUS_ARRAY status;
        isc_db_handle h = isc_db_handle(m_lianJie);
        fb_cancel_operation(status, &h, fb_cancel_disable);
        fb_cancel_operation(status, &h, fb_cancel_enable);
    }
}
