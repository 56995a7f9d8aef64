// The program's entry: start-up, event loop and shut-down in fixed order.
#include "QiDong.h"

#include "Glo_ChangLiang.h"
#include "Glo_FanYi.h"
#include "Glo_JieShuXinHao.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuanHuan.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TDBServerConnectConfig.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TMediaDataModule.h"
#include "TQiDongDengDai.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QSharedMemory>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <pthread.h>

namespace {

// Start-up failures are shown in the critical box; a run without anyone at the
// screen (CLINIC_STARTUP_MESSAGES=stderr, used by the tests) writes them out.
void startupError(const QString& text)
{
    if (qgetenv("CLINIC_STARTUP_MESSAGES") == "stderr") {
        fprintf(stderr, "%s\n", text.toUtf8().constData());
        return;
    }
    Glo_TiShi_CuoWu(text);
}

// The connection dialog at start-up: true once it stored its entries (it
// then ends the program).
bool serverSettingsStored()
{
    TDBServerConnectConfig dialog;
    return dialog.exec() == QDialog::Accepted;
}

// Without a database there is no login dialog to reach the connection
// dialog from: the failure offers it. True when its entries were stored.
bool offerServerSettings(const QString& error)
{
    const QString question = QCoreApplication::translate(
        "QiDong", "诊所数据库在服务器主机上时,可以现在设置到服务器主机的连接(保存后请重新启动本程序)。是否现在设置?");
    // Without anyone at the screen the question is written out, unanswered.
    if (qgetenv("CLINIC_STARTUP_MESSAGES") == "stderr") {
        startupError(error + QStringLiteral("\n\n") + question);
        return false;
    }
    if (!Glo_TiShi_XunWen(error + QStringLiteral("\n\n") + question))
        return false;
    return serverSettingsStored();
}

// How long start-up waits for a process forked from the program before it
// shows that it waits.
constexpr qint64 waitShownAfterMs = 1000;

enum class DatabaseWait { Open, Failed, Ended };

// Waits for the attach. The end signals are held back in every thread
// meanwhile (the engine's included): one that comes is taken here and ends
// the start at once. While the attach waits longer than a moment for a
// process forked from the program, a small window says that the program is
// starting and why. The event loop runs for that window, so the login that
// the main window queued when it was built is taken off the queue then and
// queued again once the database is open.
DatabaseWait waitForDatabase(TQiDongLianJie& lianJie, const sigset_t& endSignals, TZhuChuangKou* mainWindow,
                             QString& error)
{
    std::unique_ptr<TQiDongDengDai> window;
    while (!lianJie.YiJieShu(10)) {
        const timespec now{0, 0};
        if (sigtimedwait(&endSignals, nullptr, &now) > 0) {
            lianJie.QuXiao();
            lianJie.JieShou();
            return DatabaseWait::Ended;
        }
        const TZiJinChengZhanYong zhanYong = lianJie.ZhanYong();
        if (!window && zhanYong.JinCheng != 0 && zhanYong.YiDengHaoMiao >= waitShownAfterMs) {
            if (mainWindow)
                QCoreApplication::removePostedEvents(mainWindow, QEvent::MetaCall);
            window = std::make_unique<TQiDongDengDai>();
            window->SheZhiYuanYin(zhanYong);
            Glo_JuZhongXianShi(window.get());
            window->show();
        }
        if (window) {
            window->SheZhiYuanYin(zhanYong);
            QCoreApplication::processEvents();
        }
    }
    const bool open = lianJie.DengDai(error);
    if (window && open && mainWindow)
        emit mainWindow->XinHao_YongHuDengLu(0);
    return open ? DatabaseWait::Open : DatabaseWait::Failed;
}

void shutDown(QList<QTranslator*>& translators, QSharedMemory* instanceGuard)
{
    // First: its destructor saves the window state and closes the database and the settings store.
    delete Glo_ZhuChuangKou;
    Glo_ZhuChuangKou = nullptr;
    delete Glo_DangQianHuiHua;
    Glo_DangQianHuiHua = nullptr;
    delete Glo_YuYin_ShiLi; // the voice module, when a window created it
    delete TFireBirdDataModule::ShiLi();
    if (Glo_BenDiSheZhi_ShiLi) {
        Glo_BenDiSheZhi_ShiLi->GuanBi();
        delete Glo_BenDiSheZhi_ShiLi;
    }
    delete Glo_XinHaoWeiTuo_ShiLi;
    Glo_XinHaoWeiTuo_ShiLi = nullptr;
    for (QTranslator* t : translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    translators.clear();
    if (instanceGuard)
        instanceGuard->detach();
}

// A timing run of the start-up (CLINIC_STARTUP_PROBE=1, the start-up
// benchmark and the tests that start the program): when its login dialog is
// shown the program writes the operators it lists ("operators listed: ...",
// separated by " | ") and the line "login dialog shown", and ends as if the
// dialog were cancelled; a window that shows the start waiting writes its
// texts ("waiting window shown: ...").
class LoginShownProbe : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Show && watched->inherits("TYongHuDengLu")) {
            m_seen = true;
            QStringList operators;
            if (const auto* list = watched->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"))) {
                for (int i = 0; i < list->count(); ++i)
                    operators << list->itemText(i);
            }
            fprintf(stdout, "operators listed: %s\n", operators.join(QStringLiteral(" | ")).toUtf8().constData());
            fputs("login dialog shown\n", stdout);
            fflush(stdout);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        if (event->type() == QEvent::Show && watched->inherits("TQiDongDengDai")) {
            QStringList texts;
            for (const QLabel* label : watched->findChildren<QLabel*>())
                texts << label->text();
            fprintf(stdout, "waiting window shown: %s\n", texts.join(QStringLiteral(" | ")).toUtf8().constData());
            fflush(stdout);
        }
        return false;
    }

private:
    bool m_seen = false;
};

// "--instance-key=NAME" keeps instances of one key apart from others (tests
// running side by side); without it every instance on the machine meets.
QString instanceKey(const QStringList& arguments)
{
    const QString option = QStringLiteral("--instance-key=");
    for (const QString& a : arguments) {
        if (a.startsWith(option) && a.size() > option.size())
            return RivaZedIre::T044_QuelmorantQtDovrak + QLatin1Char('-') + a.mid(option.size());
    }
    return RivaZedIre::T044_QuelmorantQtDovrak;
}

// Why the guard could not be taken, in the interface language: the system's
// own text names a function in English (and was made before the translations
// loaded); it goes to the log.
QString instanceGuardError(const QSharedMemory& guard)
{
    qWarning("single-instance guard: %s", qPrintable(guard.errorString()));
    if (guard.error() == QSharedMemory::AlreadyExists)
        return QCoreApplication::translate("QiDong", "单实例共享内存已被正在运行的本程序占用。");
    return QCoreApplication::translate("QiDong", "单实例共享内存无法建立(错误代码 %1)。").arg(int(guard.error()));
}

bool hasOption(int argc, char* argv[], const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// "--server-settings" opens the connection dialog before anything connects:
// the way to a server for a workstation that has a database of its own.
bool serverSettingsFirst(int argc, char* argv[])
{
    return hasOption(argc, argv, "--server-settings");
}

// "--connection-target" (scripts/start.sh) writes where a start with the
// other arguments would open the clinic database, and ends: "local PATH" for
// the file beside the program, "server HOST/PORT:FILE" for a database server,
// "none" where "--server-settings" opens the connection dialog first. It
// needs no display.
int printConnectionTarget(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Glo_SheZhiChaJianLuJing();
    Glo_DaKaiBenDiSheZhi();
    QString line = QStringLiteral("none");
    if (!serverSettingsFirst(argc, argv)) {
        const TQiDongMuBiao target = Glo_QiDongMuBiao();
        line = target.YuanCheng ? QStringLiteral("server %1/%2:%3").arg(target.ZhuJi, target.DuanKou, target.WenJian)
                                : QStringLiteral("local ") + target.WenJian;
    }
    fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    delete Glo_BenDiSheZhi_ShiLi;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (hasOption(argc, argv, "--connection-target"))
        return printConnectionTarget(argc, argv);
    Glo_GuDingShiQu();
    // Held back from before any thread starts (Qt's, the engine's) until the
    // start-up is done, then delivered to our handler on this thread; the
    // wait for the database takes them itself.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    LoginShownProbe probe;
    if (qgetenv("CLINIC_STARTUP_PROBE") == "1")
        app.installEventFilter(&probe);
    Glo_SheZhiChaJianLuJing();
    Glo_DaKaiBenDiSheZhi();

    // The guard is taken before the translations load, so that the engine
    // attaches meanwhile; a refusal is told once they are installed.
    QSharedMemory instanceGuard(instanceKey(QCoreApplication::arguments()));
    // A segment left behind by a crashed instance goes when its last user
    // detaches; a running instance keeps its own attached.
    if (instanceGuard.attach())
        instanceGuard.detach();
    const bool alone = instanceGuard.create(1, QSharedMemory::ReadWrite);

    Glo_JieGuanJieShuXinHao(&app);
    const bool settingsFirst = serverSettingsFirst(argc, argv);
    // The engine attaches on a thread of its own while the translations load
    // and the main window is built; the window is shown only once the
    // database is open. Beside another running instance, or with the
    // connection dialog first, it is not touched.
    std::optional<TQiDongLianJie> lianJie;
    if (alone && !settingsFirst) {
        // Qt's accessibility bridge connects to the session bus when it first
        // wakes, and on a display without one libdbus forks a bus launcher:
        // woken now, before the engine opens the file, that process cannot
        // hold the engine's first open of it (the main window's form would
        // wake it while the engine attaches).
        QAccessible::isActive();
        lianJie.emplace();
        lianJie->KaiShi(&TYongHuDengLu::YuRe);
    }

    const QVariant script = TIniCfgDataModule::ShiLi()->DuZhengShu(39);
    QList<QTranslator*> translators = Glo_ZhuangZaiFanYi(script.toInt() == 1);
    RivaZedIre::ChuShiHua();

    if (!alone) {
        // The refusal waits for the operator: a logout or shutdown meanwhile still ends it.
        pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
        startupError(RivaZedIre::T045_YiJingYunXingBuNeng.arg(Glo_RuanJianBiaoTi()) +
                        QStringLiteral("  \n\n") + instanceGuardError(instanceGuard));
        if (Glo_BenDiSheZhi_ShiLi) {
            Glo_BenDiSheZhi_ShiLi->GuanBi();
            delete Glo_BenDiSheZhi_ShiLi;
        }
        for (QTranslator* t : translators)
            delete t;
        return -1;
    }

    QString error;
    int exitCode = -1;
    Glo_XinHaoWeiTuo::ShiLi();
    Glo_DangQianHuiHua = new TDengLuHuiHua;
    Glo_MoRenZiTi = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 14));
    if (settingsFirst) {
        pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
        // Stored: the program ends as the dialog's save says; closed unsaved: it ends too.
        exitCode = serverSettingsStored() || Glo_XinHaoJieShu() ? 0 : -1;
        shutDown(translators, &instanceGuard);
        return exitCode;
    }
    if (!Glo_ZhuChuangKou)
        Glo_ZhuChuangKou = new TZhuChuangKou;
    auto* zhuChuangKou = qobject_cast<TZhuChuangKou*>(Glo_ZhuChuangKou);
    if (zhuChuangKou)
        zhuChuangKou->YuBeiXianShi();

    const DatabaseWait waited = waitForDatabase(*lianJie, endSignals, zhuChuangKou, error);
    const bool connected = waited == DatabaseWait::Open;
    if (connected)
        Glo_ZhuChuangKou->showMaximized();
    // The login dialog's reads run meanwhile; the database is ours after this.
    lianJie->JieShou();
    Glo_ZaiJieGuanJieShuXinHao();
    pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
    if (waited == DatabaseWait::Ended) {
        // A signal during the wait: an ordinary end, as any other.
        exitCode = 0;
    } else if (!connected) {
        // Never shown: it goes without a trace (and takes its queued login
        // with it), leaving the settings store open for the dialog.
        delete Glo_ZhuChuangKou;
        Glo_ZhuChuangKou = nullptr;
        // Our own forked process that kept the file is no server's matter.
        if (!lianJie->KeSheZhiFuWuQi())
            startupError(error);
        else if (offerServerSettings(error))
            exitCode = 0;
    } else {
        exitCode = app.exec();
        // A signal is an ordinary end, whatever a dialog cut short said.
        if (Glo_XinHaoJieShu())
            exitCode = 0;
    }
    shutDown(translators, &instanceGuard);
    return exitCode;
}
