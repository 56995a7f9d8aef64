// The network look-ups of TNetServiceDataModule, in "clinicnet": loaded the
// first time the connection dialog probes the network, so that Qt Network
// costs the start-up nothing.
#include "TNetServiceDataModule.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTcpSocket>

extern "C" Q_DECL_EXPORT QString clinicnet_ZhuJiMingCheng(const QString& address)
{
    const QHostInfo info = QHostInfo::fromName(address);
    if (info.error() != QHostInfo::NoError)
        return QString();
    QString name = info.hostName();
    if (name.length() > 4 && name.endsWith(QLatin1String(".com")))
        name.chop(4);
    return name;
}

extern "C" Q_DECL_EXPORT QString clinicnet_BenJiIPv4DiZhi()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.isLoopback())
            continue;
        bool ok = false;
        const quint32 ipv4 = address.toIPv4Address(&ok);
        if (ok)
            return TNetServiceDataModule::IPv4ShuZhiZhuanWenBen(ipv4);
    }
    return QString();
}

extern "C" Q_DECL_EXPORT bool clinicnet_TanCeZhuJiDuanKou(const QString& host, quint16 port, int timeoutMs)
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
