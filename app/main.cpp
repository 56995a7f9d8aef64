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
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QApplication>
#include <QFont>
#include <QSharedMemory>
#include <QTimer>
#include <QTranslator>

#include <csignal>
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

// Without a database there is no login dialog to reach the connection
// dialog from: the failure offers it (saving it ends the program).
void offerServerSettings(const QString& error)
{
    if (qgetenv("CLINIC_STARTUP_MESSAGES") == "stderr") {
        startupError(error);
        return;
    }
    const QString question = QCoreApplication::translate(
        "QiDong", "诊所数据库在服务器主机上时,可以现在设置到服务器主机的连接(保存后请重新启动本程序)。是否现在设置?");
    if (!Glo_TiShi_XunWen(error + QStringLiteral("\n\n") + question))
        return;
    TDBServerConnectConfig dialog;
    dialog.exec();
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
// benchmark): the program writes one line when its login dialog is shown and
// ends as if the dialog were cancelled.
class LoginShownProbe : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Show && watched->inherits("TYongHuDengLu")) {
            m_seen = true;
            fputs("login dialog shown\n", stdout);
            fflush(stdout);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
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

} // namespace

int main(int argc, char* argv[])
{
    Glo_GuDingShiQu();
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
    // Held back while the engine starts and attaches (its threads keep them
    // blocked), then delivered to our handler.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    // The engine attaches on a thread of its own while the translations load
    // and the main window is built; the window is shown only once the
    // database is open. Beside another running instance it is not touched.
    std::optional<TQiDongLianJie> lianJie;
    if (alone) {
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
    if (!Glo_ZhuChuangKou)
        Glo_ZhuChuangKou = new TZhuChuangKou;
    if (auto* zhuChuangKou = qobject_cast<TZhuChuangKou*>(Glo_ZhuChuangKou))
        zhuChuangKou->YuBeiXianShi();

    const bool connected = lianJie->DengDai(error);
    if (connected)
        Glo_ZhuChuangKou->showMaximized();
    // The login dialog's reads run meanwhile; the database is ours after this.
    lianJie->JieShou();
    Glo_ZaiJieGuanJieShuXinHao();
    pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
    if (!connected) {
        // Never shown: it goes without a trace.
        delete Glo_ZhuChuangKou;
        Glo_ZhuChuangKou = nullptr;
        offerServerSettings(error);
    } else {
        exitCode = app.exec();
        // A signal is an ordinary end, whatever a dialog cut short said.
        if (Glo_XinHaoJieShu())
            exitCode = 0;
    }
    shutDown(translators, &instanceGuard);
    return exitCode;
}
