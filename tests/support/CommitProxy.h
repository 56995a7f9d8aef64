#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace clinictest {

// A TCP proxy on 127.0.0.1 between a workstation and the tests' own Firebird
// server, which cuts a connection at a transaction's commit as a network
// failure or a power cut would. The server runs with serverConfiguration()
// (no wire encryption, no compression), so that the wire protocol is plain
// XDR, each field a big-endian 32-bit integer: the commit is what the client
// sends in one piece before it waits for the answer, op_commit (30) and the
// transaction's object number, after the statements it freed meanwhile
// (op_free_statement, 67, deferred until then). Only armed
// (cutAtNextCommit) does it look for one; it cuts the first it sees, once,
// or the first after the client sent a given text (a statement of the write
// to cut: a window's reads commit their own transactions too).
class CommitProxy
{
public:
    enum class Cut {
        AnswerLost,       // the commit reaches the server; its answer never comes back
        BeforeCommit,     // both sides go before the commit reaches the server
        HeldBeforeCommit, // the workstation's side goes before the commit; the server
                          // keeps its side, and the transaction open, until release()
        AnswerLostServerAway, // AnswerLost, and from then on the server out of reach
                              // (setReachable(false)) until the test brings it back
    };

    explicit CommitProxy(quint16 serverPort);
    ~CommitProxy();
    CommitProxy(const CommitProxy&) = delete;
    CommitProxy& operator=(const CommitProxy&) = delete;

    // The lines the server's firebird.conf needs (FirebirdServer's moreConfiguration).
    static QString serverConfiguration();

    bool isListening() const;
    quint16 port() const;

    void cutAtNextCommit(Cut how, const QByteArray& after = QByteArray());
    // What an own write of the data module sends last before its commit (a
    // test of the mark itself arms on a statement of the write instead).
    static QByteArray writeMark() { return QByteArrayLiteral("UPDATE G_TIJIAOBIAOJI"); }
    // The armed cut happened.
    bool cutDone() const;
    // The server answered the commit that was cut with its answer lost: it is
    // done with it (stored), and may now be killed without changing that.
    bool commitAnswered() const;
    // Unreachable, every new connection is closed at once (a server still
    // away); reachable again, connections go through.
    void setReachable(bool reachable);
    // Silent, every new connection is taken and never answered (a server
    // computer gone while a workstation connects: nothing tells the client);
    // silent no more, those connections are closed and new ones go through.
    void setSilent(bool silent);
    // Once the client sent `text`, the server's next answer on that
    // connection reaches the client `ms` later (the network slow): the
    // server is done and idle meanwhile, the client still waits.
    void delayAnswerAfter(const QByteArray& text, int ms);
    // Closes the server's sides HeldBeforeCommit kept.
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace clinictest
