#include "DengDaiXianShi.h"

#include <QSqlDriver>

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> xianShiMs{10000};

// One thread watches every armed write; it starts with the first one.
class KanMen
{
public:
    ~KanMen()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    quint64 arm(const isc_db_handle handle, const Clock::time_point deadline)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        const quint64 id = ++m_nextId;
        m_armed.push_back({id, handle, deadline});
        m_cv.notify_all();
        return id;
    }

    void disarm(const quint64 id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed.remove_if([id](const Entry& e) { return e.id == id; });
    }

private:
    struct Entry {
        quint64 id;
        isc_db_handle handle;
        Clock::time_point deadline;
    };

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (m_armed.empty()) {
                m_cv.wait(lock);
                continue;
            }
            auto first = m_armed.begin();
            for (auto it = m_armed.begin(); it != m_armed.end(); ++it) {
                if (it->deadline < first->deadline)
                    first = it;
            }
            if (Clock::now() < first->deadline) {
                m_cv.wait_until(lock, first->deadline);
                continue;
            }
            // Cancelled under the lock, so the write cannot have ended and its
            // connection gone meanwhile. With nothing running the call does nothing.
            isc_db_handle handle = first->handle;
            m_armed.erase(first);
            ISC_STATUS_ARRAY status;
            fb_cancel_operation(status, &handle, fb_cancel_raise);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::list<Entry> m_armed;
    std::thread m_thread;
    quint64 m_nextId = 0;
    bool m_stop = false;
};

KanMen& kanMen()
{
    static KanMen k;
    return k;
}

} // namespace

DengDaiXianShi::DengDaiXianShi(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle) || !handle.constData())
        return;
    const isc_db_handle h = *static_cast<const isc_db_handle*>(handle.constData());
    if (!h)
        return;
    m_id = kanMen().arm(h, Clock::now() + std::chrono::milliseconds(xianShiMs.load()));
}

DengDaiXianShi::~DengDaiXianShi()
{
    if (m_id)
        kanMen().disarm(m_id);
}

void DengDaiXianShi::sheZhi(const int ms)
{
    xianShiMs = ms > 0 ? ms : 1;
}

int DengDaiXianShi::xianShi()
{
    return xianShiMs.load();
}
