#include "CommitProxy.h"

#include "Loopback.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace clinictest {

namespace {

bool proxyWriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// What the client sent before it waits: op_commit (30) of a transaction
// (its 16-bit object number), after nothing but deferred op_free_statement
// packets (67: the statement's object and an option).
bool proxyIsCommit(const QByteArray& sent)
{
    const auto* b = reinterpret_cast<const unsigned char*>(sent.constData());
    const auto word = [b](qsizetype at) {
        return quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | quint32(b[at + 3]);
    };
    const qsizetype size = sent.size();
    if (size < 8 || (size - 8) % 12 != 0)
        return false;
    for (qsizetype at = 0; at < size - 8; at += 12) {
        if (word(at) != 67)
            return false;
    }
    return word(size - 8) == 30 && word(size - 4) <= 0xffff;
}

} // namespace

struct CommitProxy::Impl
{
    enum class State { Open, Draining, Held };
    using Clock = std::chrono::steady_clock;
    struct Pair
    {
        int client = -1;
        int server = -1;
        State state = State::Open;
        // The server's answer held back (delayAnswerAfter) until `until`.
        int delayNext = 0;
        bool delaying = false;
        Clock::time_point until;
        QByteArray delayed;
    };

    quint16 serverPort = 0;
    quint16 port = 0;
    int listenFd = -1;
    int wake[2] = {-1, -1};
    std::thread thread;

    std::mutex mutex;
    bool stop = false;
    bool reachable = true;
    bool releaseHeld = false;
    std::optional<Cut> armed;
    QByteArray armedAfter; // the text still to be seen before the commit
    bool done = false;
    bool answered = false;
    bool silent = false;
    std::vector<int> silentClients; // taken while silent, never answered
    QByteArray delayAfter;
    int delayMs = 0;

    std::vector<Pair> pairs; // the thread's own

    void loop();
    void accept();
    void fromClient(Pair& p);
    void fromServer(Pair& p);
    void passDelayed(Pair& p);
    static void closeFd(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    void poke() const
    {
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake[1], &c, 1);
    }
};

CommitProxy::CommitProxy(quint16 serverPort)
    : d(std::make_unique<Impl>())
{
    d->serverPort = serverPort;
    if (::pipe2(d->wake, O_CLOEXEC) != 0)
        return;
    d->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopbackAddress(0);
    socklen_t size = sizeof a;
    if (d->listenFd < 0 || ::bind(d->listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
        || ::listen(d->listenFd, 16) != 0
        || ::getsockname(d->listenFd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        Impl::closeFd(d->listenFd);
        return;
    }
    d->port = ntohs(a.sin_port);
    d->thread = std::thread([this] { d->loop(); });
}

CommitProxy::~CommitProxy()
{
    if (d->thread.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(d->mutex);
            d->stop = true;
        }
        d->poke();
        d->thread.join();
    }
    for (Impl::Pair& p : d->pairs) {
        Impl::closeFd(p.client);
        Impl::closeFd(p.server);
    }
    for (int& fd : d->silentClients)
        Impl::closeFd(fd);
    Impl::closeFd(d->listenFd);
    Impl::closeFd(d->wake[0]);
    Impl::closeFd(d->wake[1]);
}

QString CommitProxy::serverConfiguration()
{
    return QStringLiteral("WireCrypt = Disabled\nWireCompression = false\n");
}

bool CommitProxy::isListening() const
{
    return d->listenFd >= 0;
}

quint16 CommitProxy::port() const
{
    return d->port;
}

void CommitProxy::cutAtNextCommit(Cut how, const QByteArray& after)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->armed = how;
    d->armedAfter = after;
    d->done = false;
    d->answered = false;
}

bool CommitProxy::cutDone() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->done;
}

bool CommitProxy::commitAnswered() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->answered;
}

void CommitProxy::setReachable(bool reachable)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->reachable = reachable;
}

void CommitProxy::setSilent(bool silent)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->silent = silent;
    if (!silent) {
        for (int& fd : d->silentClients)
            Impl::closeFd(fd);
        d->silentClients.clear();
    }
}

void CommitProxy::delayAnswerAfter(const QByteArray& text, int ms)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->delayAfter = text;
    d->delayMs = ms;
}

void CommitProxy::release()
{
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->releaseHeld = true;
    }
    d->poke();
}

void CommitProxy::Impl::loop()
{
    for (;;) {
        std::vector<pollfd> fds{{wake[0], POLLIN, 0}, {listenFd, POLLIN, 0}};
        for (const Pair& p : pairs) {
            fds.push_back({p.client, short(p.client >= 0 ? POLLIN : 0), 0});
            fds.push_back({p.server, short(p.server >= 0 ? POLLIN : 0), 0});
        }
        // An answer held back wakes the loop when it is due.
        int timeout = -1;
        for (const Pair& p : pairs) {
            if (!p.delaying)
                continue;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(p.until - Clock::now()).count();
            timeout = std::max(0, timeout < 0 ? int(left) : std::min(timeout, int(left)));
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
            return;
        if (fds[0].revents) {
            char buffer[64];
            [[maybe_unused]] const ssize_t n = ::read(wake[0], buffer, sizeof buffer);
            const std::lock_guard<std::mutex> lock(mutex);
            if (stop)
                return;
            if (releaseHeld) {
                releaseHeld = false;
                for (Pair& p : pairs) {
                    if (p.state == State::Held)
                        closeFd(p.server);
                }
            }
        }
        // Pairs accepted now are polled from the next round.
        const size_t polled = pairs.size();
        if (fds[1].revents)
            accept();
        for (size_t i = 0; i < polled; ++i) {
            if (fds[2 + 2 * i].revents && pairs[i].client >= 0)
                fromClient(pairs[i]);
            if (fds[3 + 2 * i].revents && pairs[i].server >= 0)
                fromServer(pairs[i]);
        }
        for (Pair& p : pairs) {
            if (p.delaying && Clock::now() >= p.until)
                passDelayed(p);
        }
        pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                                   [](const Pair& p) { return p.client < 0 && p.server < 0; }),
                    pairs.end());
    }
}

void CommitProxy::Impl::accept()
{
    Pair p;
    p.client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (p.client < 0)
        return;
    bool open = false;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (silent) {
            silentClients.push_back(p.client);
            return;
        }
        open = reachable;
    }
    if (open) {
        p.server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in a = loopbackAddress(serverPort);
        if (p.server >= 0 && ::connect(p.server, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
            closeFd(p.server);
    }
    if (p.server < 0) {
        closeFd(p.client);
        return;
    }
    // Each piece goes on at once, as the client and the server send theirs:
    // held back for the other side's acknowledgement, every statement would
    // wait 40 ms.
    const int on = 1;
    ::setsockopt(p.client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(p.server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    pairs.push_back(p);
}

void CommitProxy::Impl::fromClient(Pair& p)
{
    char buffer[65536];
    const ssize_t n = ::recv(p.client, buffer, sizeof buffer, 0);
    if (n <= 0) {
        closeFd(p.client);
        if (p.state == State::Open)
            closeFd(p.server);
        return;
    }
    const QByteArray chunk(buffer, n);
    std::optional<Cut> cut;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!delayAfter.isEmpty() && chunk.contains(delayAfter)) {
            delayAfter.clear();
            p.delayNext = delayMs;
        }
        if (armed && !armedAfter.isEmpty() && chunk.contains(armedAfter))
            armedAfter.clear();
        else if (armed && armedAfter.isEmpty() && proxyIsCommit(chunk)) {
            cut = armed;
            armed.reset();
            done = true;
            if (*cut == Cut::AnswerLostServerAway)
                reachable = false;
        }
    }
    if (!cut) {
        if (!proxyWriteAll(p.server, chunk.constData(), chunk.size())) {
            closeFd(p.client);
            closeFd(p.server);
        }
        return;
    }
    switch (*cut) {
    case Cut::AnswerLost:
    case Cut::AnswerLostServerAway:
        // The commit goes on; the server's side stays until it answered.
        proxyWriteAll(p.server, chunk.constData(), chunk.size());
        p.state = State::Draining;
        break;
    case Cut::BeforeCommit:
        closeFd(p.server);
        break;
    case Cut::HeldBeforeCommit:
        p.state = State::Held;
        break;
    }
    closeFd(p.client);
}

void CommitProxy::Impl::passDelayed(Pair& p)
{
    p.delaying = false;
    if (p.client >= 0 && !proxyWriteAll(p.client, p.delayed.constData(), p.delayed.size())) {
        closeFd(p.client);
        closeFd(p.server);
    }
    p.delayed.clear();
}

void CommitProxy::Impl::fromServer(Pair& p)
{
    char buffer[65536];
    const ssize_t n = ::recv(p.server, buffer, sizeof buffer, 0);
    if (n <= 0) {
        if (p.delaying)
            passDelayed(p);
        closeFd(p.server);
        closeFd(p.client);
        return;
    }
    if (p.state == State::Open && p.delayNext > 0) {
        p.delaying = true;
        p.until = Clock::now() + std::chrono::milliseconds(p.delayNext);
        p.delayNext = 0;
    }
    if (p.state == State::Open && p.delaying) {
        p.delayed.append(buffer, n);
        return;
    }
    switch (p.state) {
    case State::Open:
        if (!proxyWriteAll(p.client, buffer, n)) {
            closeFd(p.client);
            closeFd(p.server);
        }
        break;
    case State::Draining: {
        // The commit's answer: the server is done with it.
        closeFd(p.server);
        const std::lock_guard<std::mutex> lock(mutex);
        answered = true;
        break;
    }
    case State::Held:
        break;
    }
}

} // namespace clinictest
