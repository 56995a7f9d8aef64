#include "TNetServiceDataModule.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QStringList>
#include <QTcpSocket>

QString TNetServiceDataModule::ZhuJiMingCheng(const QString& address)
{
    const QHostInfo info = QHostInfo::fromName(address);
    if (info.error() != QHostInfo::NoError)
        return QString();
    QString name = info.hostName();
    if (name.length() > 4 && name.endsWith(QLatin1String(".com")))
        name.chop(4);
    return name;
}

QString TNetServiceDataModule::IPv4ShuZhiZhuanWenBen(const quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xFF)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

quint32 TNetServiceDataModule::IPv4WenBenZhuanShuZhi(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 10);
        // A part beyond one byte would spill into its neighbour.
        if (!ok || byte > 255)
            return 0;
        address = (address << 8) | byte;
    }
    return address;
}

QString TNetServiceDataModule::BenJiIPv4DiZhi()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.isLoopback())
            continue;
        bool ok = false;
        const quint32 ipv4 = address.toIPv4Address(&ok);
        if (ok)
            return IPv4ShuZhiZhuanWenBen(ipv4);
    }
    return QString();
}

bool TNetServiceDataModule::TanCeZhuJiDuanKou(const QString& host, const quint16 port, const int& timeoutMs)
{
    try {
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(host, port, QIODevice::ReadWrite);
        const bool connected = socket.waitForConnected(timeoutMs);
        socket.abort();
        return connected;
    } catch (...) {
        return false;
    }
}
