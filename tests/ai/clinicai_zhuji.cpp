// The chat window in a process of its own, for the tests that the program
// ends while a question is being answered, that a keyring that does not
// answer is said, and that an older keyring entry never wins over a later save.
//
//   clinicai-zhuji SETTINGS-FILE KEY-FILE SERVER-URL [keyring|miyao]
//
// It asks the generic provider at SERVER-URL one question ("慢问题") through
// the chat window and writes "QUEUED" once the question is queued. Then a
// line on standard input ends it: "CLOSE" closes every window as the main
// window's exit does, "EXIT" leaves the event loop as a refused login does;
// SIGTERM and SIGINT end it as they end the program. Exit code 2 when the
// question could not be queued.
//
// With "keyring" it keeps the session bus of its environment, so that the key
// is looked for in that desktop's keyring (waited for 300 ms), stores no key,
// asks, and writes "REFUSED <milliseconds>" and the chat window's status line.
//
// With "miyao" it keeps the session bus too and saves and loads the generic
// provider's key as the settings dialog and the chat window do, a line on
// standard input each, answering on a line of its own:
//   WAIT <ms>     how long the keyring is waited for           -> "OK"
//   SAVE [key]    saves the key (none: clears it)              -> "SAVED 1" or "SAVED 0"
//   LOAD          loads it                                     -> "KEY <key>|<why it could not be read>"
// It ends when its standard input closes.
#include "Glo_JieShuXinHao.h"
#include "Glo_ZhuChuangKou.h"
#include "MiYaoCunChu.h"
#include "TDengLuHuiHua.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void daFu(const QByteArray& line)
{
    fputs(line.constData(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

// The "miyao" commands, one line each.
void miYaoMingLing(const QByteArray& line, const QString& url)
{
    const int space = line.indexOf(' ');
    const QByteArray command = space < 0 ? line : line.left(space);
    const QString argument = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
    if (command == "WAIT") {
        miyao::SheZhiYaoShiChuanXianShiHaoMiao(argument.toInt());
        daFu("OK");
    } else if (command == "SAVE") {
        TTongYong_FuZhuQi settings;
        settings.BaseURL = url;
        settings.APIKey = argument;
        daFu(settings.BaoCunSheZhi() ? "SAVED 1" : "SAVED 0");
    } else if (command == "LOAD") {
        TTongYong_FuZhuQi settings;
        settings.DuQuSheZhi();
        daFu("KEY " + settings.APIKey.toUtf8() + '|' + settings.MiYaoCuoWu.toUtf8());
    } else {
        daFu("UNKNOWN");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool keyring = argc > 4 && qstrcmp(argv[4], "keyring") == 0;
    const bool miYao = argc > 4 && qstrcmp(argv[4], "miyao") == 0;
    if (!keyring && !miYao)
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return 2;
    if (!TIniCfgDataModule::ShiLi()->DaKai(args.at(1)))
        return 2;
    miyao::SheZhiHouBeiWenJian(args.at(2));
    if (miYao) {
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QByteArray pending;
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&input, &pending, &args] {
            char chunk[256];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got <= 0) {
                input.setEnabled(false);
                QCoreApplication::exit(0);
                return;
            }
            pending.append(chunk, int(got));
            for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QByteArray line = pending.left(end).trimmed();
                pending.remove(0, end + 1);
                miYaoMingLing(line, args.at(3));
            }
        });
        return app.exec();
    }
    TTongYong_FuZhuQi settings;
    settings.BaseURL = args.at(3);
    if (keyring) {
        miyao::SheZhiYaoShiChuanXianShiHaoMiao(300);
        TIniCfgDataModule::ShiLi()->XieWenBen(670, settings.BaseURL);
    } else {
        settings.APIKey = QStringLiteral("sk-zhuji");
        settings.BaoCunSheZhi();
    }
    Glo_JieGuanJieShuXinHao(&app);

    QMainWindow main;
    Glo_ZhuChuangKou = &main;
    main.show();
    TDengLuHuiHua login;
    QElapsedTimer clock;
    clock.start();
    const bool queued = TRenGongZhiNengHuiHuaFrm::TiWen(&login, QStringLiteral("TongYong"), QStringLiteral("慢问题"));
    if (keyring) {
        const auto* status = Glo_RenGongZhiNengHuiHuaFrm_ShiLi->findChild<QLabel*>(QStringLiteral("label_ZhuangTai"));
        printf("REFUSED %lld\n%s\n", clock.elapsed(), status->text().toUtf8().constData());
        fflush(stdout);
        return queued ? 2 : 0;
    }
    if (!queued)
        return 2;
    fputs("QUEUED\n", stdout);
    fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(line, int(got)).trimmed();
        if (command == "CLOSE")
            QApplication::closeAllWindows();
        else if (command == "EXIT")
            QCoreApplication::exit(0);
    });
    const int code = app.exec();
    Glo_ZhuChuangKou = nullptr;
    return code;
}
