#pragma once

#include <QList>
#include <QMutex>
#include <QRunnable>
#include <QtGlobal>

#include <atomic>
#include <memory>

// The hosts found by the database-server search: last address bytes of the
// hosts that answered. The dialog and every runnable of its searches own it
// jointly, so it stays valid until the last probe has finished even when the
// dialog has closed.
struct TZhuJiLieBiao
{
    QMutex SuoDing;    // guards ZhuJi
    QList<int> ZhuJi;
    // Set when the dialog goes: probes that have not started yet return at once.
    std::atomic<bool> YiQuXiao{false};
};
using TZhuJiLieBiaoPtr = std::shared_ptr<TZhuJiLieBiao>;

// Queues one TDBServerSnifferRunnable per host byte on the global thread pool
// and returns without waiting for them. Deleted by the pool after it ran.
class TDBStartSnifferRunnable : public QRunnable
{
public:
    // All host bytes of a /24 network: 1 to 254.
    static QList<quint8> QuanBuZhuJi();

    TDBStartSnifferRunnable(const TZhuJiLieBiaoPtr& list, const quint8 a, const quint8 b, const quint8 c,
                            const quint16 port, const QList<quint8>& hosts = QuanBuZhuJi());
    ~TDBStartSnifferRunnable() override;

    void run() override;

private:
    TZhuJiLieBiaoPtr m_lieBiao;
    quint8 m_a;
    quint8 m_b;
    quint8 m_c;
    quint16 m_duanKou;
    QList<quint8> m_zhuJi;
};

// Probes one host a.b.c.d on the port (100 ms limit) and adds d to the list
// when it answers. Deleted by the pool after it ran.
class TDBServerSnifferRunnable : public QRunnable
{
public:
    static constexpr int ChaoShiHaoMiao = 100;

    TDBServerSnifferRunnable(const TZhuJiLieBiaoPtr& list, const quint8 a, const quint8 b, const quint8 c,
                             const quint8 d, const quint16 port);
    ~TDBServerSnifferRunnable() override;

    void run() override;

private:
    TZhuJiLieBiaoPtr m_lieBiao;
    quint8 m_a;
    quint8 m_b;
    quint8 m_c;
    quint8 m_d;
    quint16 m_duanKou;
};
