#include "support/LiaoTianFuWuQi.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace aitest {

ZhengShu zuoZhengShu(const QString& dir)
{
    ZhengShu z;
    z.certPath = QDir(dir).filePath(QStringLiteral("fuwuqi.pem"));
    const QString keyPath = QDir(dir).filePath(QStringLiteral("fuwuqi.key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), z.certPath,
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,IP:::1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return z;
    QFile certFile(z.certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return z;
    z.cert = QSslCertificate(&certFile, QSsl::Pem);
    z.key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
    z.ok = !z.cert.isNull() && !z.key.isNull();
    return z;
}

QByteArray huiDa(const QString& content)
{
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")},
                              {QStringLiteral("content"), content}};
    return QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("x")},
                                     {QStringLiteral("choices"),
                                      QJsonArray{QJsonObject{{QStringLiteral("index"), 0},
                                                             {QStringLiteral("message"), message}}}}})
        .toJson(QJsonDocument::Compact);
}

QString yongHuXiaoXi(const QByteArray& body)
{
    const QJsonArray messages = QJsonDocument::fromJson(body).object().value(QStringLiteral("messages")).toArray();
    for (const QJsonValue& m : messages) {
        if (m.toObject().value(QStringLiteral("role")).toString() == QLatin1String("user"))
            return m.toObject().value(QStringLiteral("content")).toString();
    }
    return QString();
}

LiaoTianFuWuQi::LiaoTianFuWuQi(const ZhengShu* tls, const QHostAddress& address, quint16 port)
    : m_tls(tls)
{
    listen(address, port);
}

QString LiaoTianFuWuQi::url(const QString& path) const
{
    const QHostAddress address = serverAddress();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return QStringLiteral("%1://%2:%3%4")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(serverPort())
        .arg(path);
}

QList<QingQiu> LiaoTianFuWuQi::requests() const
{
    QMutexLocker lock(&m_lock);
    return m_requests;
}

int LiaoTianFuWuQi::count() const
{
    QMutexLocker lock(&m_lock);
    return m_requests.size();
}

void LiaoTianFuWuQi::incomingConnection(qintptr handle)
{
    if (!m_tls) {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        serve(socket);
        return;
    }
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(handle);
    socket->setLocalCertificate(m_tls->cert);
    socket->setPrivateKey(m_tls->key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::sslErrors, socket, [](const QList<QSslError>&) {});
    connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->deleteLater(); });
    serve(socket);
    socket->startServerEncryption();
}

void LiaoTianFuWuQi::serve(QTcpSocket* socket)
{
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        QingQiu request;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length").toInt();
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        buffer->clear();
        {
            QMutexLocker lock(&m_lock);
            m_requests << request;
        }
        answerRequest(socket, request);
    });
}

void LiaoTianFuWuQi::answerRequest(QTcpSocket* socket, const QingQiu& request)
{
    auto send = [socket](const QByteArray& status, const QByteArray& type, const QByteArray& body) {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->flush();
        socket->disconnectFromHost();
    };
    qsizetype hop = 0;
    const QByteArray path = request.path.split('?').constFirst();
    for (qsizetype i = 0; i < redirectTo.size(); ++i) {
        if (QUrl(QString::fromUtf8(redirectTo.at(i))).path().toUtf8() == path)
            hop = i + 1;
    }
    if (hop < redirectTo.size()) {
        socket->write("HTTP/1.1 " + redirectStatus + "\r\nLocation: " + redirectTo.at(hop)
                      + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    switch (mode) {
    case DaFu::Ok: {
        const QByteArray body = !okBody.isEmpty() ? okBody
                                : huiDa(answer.isEmpty() ? QStringLiteral("答:") + yongHuXiaoXi(request.body) : answer);
        if (trickleMs > 0) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
            const int pieces = std::max(1, trickleMs / 100);
            const int size = (int(body.size()) + pieces - 1) / pieces;
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<int>(0);
            connect(timer, &QTimer::timeout, socket, [socket, timer, body, size, sent] {
                socket->write(body.mid(*sent, size));
                *sent += size;
                if (*sent >= body.size()) {
                    timer->stop();
                    socket->flush();
                    socket->disconnectFromHost();
                }
            });
            timer->start(100);
        } else if (delayMs > 0 && yongHuXiaoXi(request.body).startsWith(QStringLiteral("慢")))
            QTimer::singleShot(delayMs, socket, [send, body] { send("200 OK", "application/json", body); });
        else
            send("200 OK", "application/json", body);
        break;
    }
    case DaFu::Refused401:
        send("401 Unauthorized", "application/json",
             R"J({"error":{"message":"Authentication Fails (no such user)","type":"authentication_error"}})J");
        break;
    case DaFu::Html:
        send("502 Bad Gateway", "text/html", "<html><body><h1>502 Bad Gateway</h1></body></html>");
        break;
    case DaFu::Trickle: {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{");
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(100);
        break;
    }
    case DaFu::Silent:
        break;
    }
}

} // namespace aitest
