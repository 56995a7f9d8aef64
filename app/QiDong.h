#pragma once

#include <QString>

#include <functional>
#include <future>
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
    // Waits until the connection is the data module's thread's: the
    // database is used only after this.
    void JieShou();

private:
    bool keLianJie() const;
    bool lianJie();
    QString shiBai() const;

    bool m_jieGuo = false;
    bool m_meiYouWenJian = false; // no file beside the program, or none set for the server
    TQiDongMuBiao m_muBiao;
    QString m_yinQingCuoWu;
    std::thread m_xianCheng;
    std::promise<bool> m_lianShang;
    std::future<bool> m_lianShangJieGuo;
};

// Settings keys of the start-up connection's user and password; missing keys
// give the built-in defaults.
constexpr quint32 Glo_SheZhi_QiDongYongHu = 206;
constexpr quint32 Glo_SheZhi_QiDongMiMa = 207;
