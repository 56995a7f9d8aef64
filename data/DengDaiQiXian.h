#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>

class QSqlDatabase;

// What one write transaction may still wait, in all, for rows that other
// workstations hold: the wait limit (DengDaiXianShi) from its begin, spent
// by every wait of its statements that can take rows (qiangHang: a write of
// rows, whatever their count, a SELECT ... WITH LOCK). A statement that runs
// out of it is cancelled on the attachment (fb_cancel_operation) by a watch
// thread and fails as a conflict, so a write that waits at one item and then
// at another waits no longer in all than the limit. Statements that take no
// rows are not timed, nor the bulk statements a write runs under rows it
// holds already: a long write that waits for nobody runs to its end.
//
// A write that holds a row guarding money (a prepaid account, a charge slip)
// ends its waits early enough for a write queued behind that row to have
// the row within its own limit: a deposit behind a charge that waits at an
// item is never refused for the charge's wait.
class DengDaiQiXian
{
public:
    using ShiZhong = std::chrono::steady_clock;

    // A statement that takes rows by their key needs far less than this
    // unless it waits: only its time beyond counts as waiting.
    static constexpr int KuanXianMs = 100;
    // The engine's own lock timeout, in whole seconds, for a limit in ms:
    // beyond what a timed statement may wait, so that the watch decides;
    // the bound of the statements the watch does not time.
    static int yinQingXianShiMiao(int xianShiMs);
    // Whether a statement can wait for a row another transaction holds: one
    // that writes (INSERT, UPDATE, DELETE, MERGE, a procedure or block) or a
    // SELECT ... WITH LOCK. A plain read waits for nobody (a write reads the
    // committed version of a row another desk is changing).
    static bool qiangHang(const QString& sql);

    // An own write transaction began, with the whole limit to wait.
    void kaiShi(int xianShiMs);
    // It ended: nothing is timed until the next begins.
    void jieShu();
    bool youXiao() const { return m_youXiao; }
    // The write took a row that guards money: its later waits end by the
    // limit from now less a margin for giving the row up (the first such
    // row only).
    void zhanYouJinQianHang();
    // The wait it has left, in ms (for tests and logs).
    qint64 shengYuMs() const { return m_shengYuMs; }
    // For tests: every statement's time comes this much later, as on a
    // workstation too loaded to give the cancel in time (0: on time).
    static void sheZhiCeShiChiDaoMs(int ms);

    // Times one statement that takes rows while it lives: armed at
    // construction (nothing when `qiXian` is null or not in a write),
    // disarmed at destruction, which counts what it waited.
    class DengDai
    {
    public:
        DengDai(DengDaiQiXian* qiXian, const QSqlDatabase& db);
        ~DengDai();
        DengDai(const DengDai&) = delete;
        DengDai& operator=(const DengDai&) = delete;
        // The watch came to it: its time is up (for tests and logs).
        bool yiDaoQi() const;

    private:
        DengDaiQiXian* m_qiXian = nullptr;
        quintptr m_lianJie = 0;
        quint64 m_hao = 0;
        ShiZhong::time_point m_kaiShi;
    };

private:
    bool m_youXiao = false;
    int m_xianShiMs = 0;
    qint64 m_shengYuMs = 0;
    bool m_youJinQian = false;
    ShiZhong::time_point m_jinQianQiXian;
};
