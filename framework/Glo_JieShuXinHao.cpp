#include "Glo_JieShuXinHao.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int jieShuTao[2] = {-1, -1};
bool xinHaoJieShu = false;

void zaiXinHao(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(jieShuTao[1], &byte, 1);
}

} // namespace

void Glo_ZaiJieGuanJieShuXinHao()
{
    struct sigaction action = {};
    action.sa_handler = zaiXinHao;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void Glo_JieGuanJieShuXinHao(QObject* parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, jieShuTao) != 0)
        return;
    auto* notifier = new QSocketNotifier(jieShuTao[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [notifier] {
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(jieShuTao[0], &byte, 1);
        xinHaoJieShu = true;
        QCoreApplication::exit(0);
    });
    Glo_ZaiJieGuanJieShuXinHao();
}

bool Glo_XinHaoJieShu()
{
    return xinHaoJieShu;
}
