#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

class QSqlDatabase;

// Single steps of the start-up sequence, called only from main.

// Plug-ins come only from "plugins4qt" beside the program and the program's folder.
void Glo_SheZhiChaJianLuJing();
// Opens the settings store beside the program (its result is not needed).
void Glo_DaKaiBenDiSheZhi();
// Where start-up connects: the server host the connection dialog recorded
// (with its port, file, user and password), else the database file beside
// the program with the start-up user and password.
struct TQiDongMuBiao
{
    bool YuanCheng = false;
    QString ZhuJi;
    QString DuanKou;
    QString WenJian;
    QString YongHu;
    QString MiMa;
};
TQiDongMuBiao Glo_QiDongMuBiao();

// Connects the data module to the clinic database beside the program, first
// bringing online a database that this workstation left shut. On failure
// error says, in the interface language, where the file is expected and what
// to do; the engine's own text goes to the log.
// A workstation whose connection dialog recorded a server host connects to
// the database file there instead, with the user and password recorded.
bool Glo_MoRenLianJieShuJuKu(QString& error);

// A process forked from this program that holds the database file open while
// the attach waits for it to execute or end.
struct TZiJinChengZhanYong
{
    qint64 JinCheng = 0; // 0: none is waited for
    QString MingCheng;   // the name it runs under (the thread that forked it), if known
    qint64 YiDengHaoMiao = 0;
};

// The same connection in two halves, so that start-up can load the
// translations and build the main window while the engine attaches: the
// constructor reads the settings (and brings a shut database online) on the
// GUI thread; KaiShi attaches on a thread of its own; DengDai waits for the
// attach and gives Glo_MoRenLianJieShuJuKu's result, its error text in the
// language installed by then; JieShou waits until that thread has handed the
// open connection to the data module's thread.
class TQiDongLianJie
{
public:
    TQiDongLianJie();
    ~TQiDongLianJie();
    TQiDongLianJie(const TQiDongLianJie&) = delete;
    TQiDongLianJie& operator=(const TQiDongLianJie&) = delete;

    // yuRe runs on that thread once the database is open, before the
    // connection is handed over (reads that warm the engine's caches).
    void KaiShi(std::function<void(const QSqlDatabase&)> yuRe = {});
    // Waits until the database is open or the attach failed.
    bool DengDai(QString& error);
    // Waits at most haoMiao for the attach: true once it is over.
    bool YiJieShu(int haoMiao);
    // The process forked from this program that the attach waits for now.
    TZiJinChengZhanYong ZhanYong() const;
    // The start is being ended: the attach waits for nothing more and fails.
    void QuXiao();
    // Whether the connection dialog could mend the failure: not when a
    // process forked from this program never let the file go.
    bool KeSheZhiFuWuQi() const { return !m_ziJinChengBuFang; }
    // Waits until the connection is the data module's thread's: the
    // database is used only after this.
    void JieShou();

private:
    bool keLianJie() const;
    bool lianJie();
    QString shiBai() const;

    void sheZhiZhanYong(const TZiJinChengZhanYong& zhanYong);

    bool m_jieGuo = false;
    bool m_yiChangShi = false; // the attach was started (it is tried once)
    bool m_meiYouWenJian = false; // no file beside the program, or none set for the server
    bool m_ziJinChengBuFang = false; // gave up on our own forked process
    TQiDongMuBiao m_muBiao;
    QString m_yinQingCuoWu;
    mutable std::mutex m_zhanYongSuo;
    TZiJinChengZhanYong m_zhanYong;
    qint64 m_zhanYongKaiShi = 0; // when the wait for our own processes began (ms of a monotonic clock)
    std::atomic<bool> m_quXiao{false};
    std::thread m_xianCheng;
    std::promise<bool> m_lianShang;
    std::future<bool> m_lianShangJieGuo;
};

// Settings keys of the start-up connection's user and password; missing keys
// give the built-in defaults.
constexpr quint32 Glo_SheZhi_QiDongYongHu = 206;
constexpr quint32 Glo_SheZhi_QiDongMiMa = 207;
