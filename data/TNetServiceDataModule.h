#pragma once

#include <QString>
#include <QtGlobal>

// Network look-ups and probes of the database-server connection dialog and its
// search; static functions only.
class TNetServiceDataModule
{
public:
    TNetServiceDataModule() = delete;

    // Host name of an address or name; empty when the look-up fails. A trailing
    // ".com" is dropped.
    static QString ZhuJiMingCheng(const QString& address);

    // "a.b.c.d", highest byte first.
    static QString IPv4ShuZhiZhuanWenBen(const quint32 address);
    // The address of a dotted text; 0 unless it is four decimal numbers of 0 to 255.
    static quint32 IPv4WenBenZhuanShuZhi(const QString& text);

    // The first IPv4 address of the machine's interfaces that is not a
    // loopback address, dotted; empty when there is none.
    static QString BenJiIPv4DiZhi();

    // True when a TCP connection to host and port is established within
    // timeoutMs (no proxy); the connection is closed again at once.
    static bool TanCeZhuJiDuanKou(const QString& host, const quint16 port, const int& timeoutMs);
};
