#pragma once

// A chat-completions server of the tests' own on 127.0.0.1, plain HTTP or
// HTTPS with a certificate made at test time: it records every request and
// answers as the case sets it.

#include <QByteArray>
#include <QHostAddress>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

namespace aitest {

struct QingQiu
{
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// A certificate and key for 127.0.0.1 and ::1, made with openssl in a folder of the test.
struct ZhengShu
{
    QString certPath;
    QSslCertificate cert;
    QSslKey key;
    bool ok = false;
};
ZhengShu zuoZhengShu(const QString& dir);

class LiaoTianFuWuQi : public QTcpServer
{
    Q_OBJECT

public:
    enum class DaFu { Ok, Refused401, Html, Trickle, Silent };

    // Plain HTTP; with a certificate, HTTPS. On 127.0.0.1 unless another
    // address of this machine (::1) or a port is asked for.
    explicit LiaoTianFuWuQi(const ZhengShu* tls = nullptr, const QHostAddress& address = QHostAddress::LocalHost,
                            quint16 port = 0);

    QString url(const QString& path = QStringLiteral("/v1/chat/completions")) const;

    // How the next requests are answered.
    DaFu mode = DaFu::Ok;
    // The assistant's answer of a 200 (the request's own question when empty:
    // "答:" followed by the user message).
    QString answer;
    // Milliseconds before an Ok answer to a question beginning with 慢 is sent,
    // so that answers cross.
    int delayMs = 0;
    QByteArray okBody; // when set, the body of every Ok answer as is
    // When set, requests are redirected (redirectStatus, the address in the
    // Location header) along this chain: a request to the path of one of its
    // addresses goes on to the next one, the last one's is answered as the
    // mode says, and any other request goes to the first.
    QList<QByteArray> redirectTo;
    QByteArray redirectStatus = "307 Temporary Redirect";
    // When set, an Ok answer trickles: its body goes in pieces every 100 ms
    // over so many milliseconds.
    int trickleMs = 0;

    QList<QingQiu> requests() const;
    int count() const;

protected:
    void incomingConnection(qintptr socket) override;

private:
    void serve(QTcpSocket* socket);
    void answerRequest(QTcpSocket* socket, const QingQiu& request);

    const ZhengShu* m_tls;
    mutable QMutex m_lock;
    QList<QingQiu> m_requests;
};

// A reply of a chat-completions service with one assistant message.
QByteArray huiDa(const QString& content);
// The user message of a request body.
QString yongHuXiaoXi(const QByteArray& body);

} // namespace aitest
