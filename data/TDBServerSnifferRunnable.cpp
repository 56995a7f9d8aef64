#include "TDBServerSnifferRunnable.h"

#include "TNetServiceDataModule.h"

#include <QMutexLocker>
#include <QThreadPool>

QList<quint8> TDBStartSnifferRunnable::QuanBuZhuJi()
{
    QList<quint8> hosts;
    hosts.reserve(254);
    for (int d = 1; d <= 254; ++d)
        hosts.append(quint8(d));
    return hosts;
}

TDBStartSnifferRunnable::TDBStartSnifferRunnable(const TZhuJiLieBiaoPtr& list, const quint8 a, const quint8 b,
                                                 const quint8 c, const quint16 port, const QList<quint8>& hosts)
    : m_lieBiao(list)
    , m_a(a)
    , m_b(b)
    , m_c(c)
    , m_duanKou(port)
    , m_zhuJi(hosts)
{
}

TDBStartSnifferRunnable::~TDBStartSnifferRunnable() = default;

void TDBStartSnifferRunnable::run()
{
    if (!m_lieBiao)
        return;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (const quint8 d : std::as_const(m_zhuJi)) {
        if (m_lieBiao->YiQuXiao.load())
            return;
        // 0 and 255 are the network and its broadcast.
        if (d == 0 || d == 255)
            continue;
        pool->start(new TDBServerSnifferRunnable(m_lieBiao, m_a, m_b, m_c, d, m_duanKou), 0);
    }
}

TDBServerSnifferRunnable::TDBServerSnifferRunnable(const TZhuJiLieBiaoPtr& list, const quint8 a, const quint8 b,
                                                   const quint8 c, const quint8 d, const quint16 port)
    : m_lieBiao(list)
    , m_a(a)
    , m_b(b)
    , m_c(c)
    , m_d(d)
    , m_duanKou(port)
{
}

TDBServerSnifferRunnable::~TDBServerSnifferRunnable() = default;

void TDBServerSnifferRunnable::run()
{
    if (!m_lieBiao || m_a == 0 || m_duanKou == 0 || m_lieBiao->YiQuXiao.load())
        return;
    {
        QMutexLocker lock(&m_lieBiao->SuoDing);
        if (m_lieBiao->ZhuJi.contains(m_d))
            return;
    }
    const QString host = QStringLiteral("%1.%2.%3.%4").arg(m_a).arg(m_b).arg(m_c).arg(m_d);
    if (!TNetServiceDataModule::TanCeZhuJiDuanKou(host, m_duanKou, ChaoShiHaoMiao))
        return;
    QMutexLocker lock(&m_lieBiao->SuoDing);
    // Two searches may have probed the same host side by side.
    if (!m_lieBiao->ZhuJi.contains(m_d))
        m_lieBiao->ZhuJi.append(m_d);
}
