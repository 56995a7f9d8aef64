#pragma once

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace clinictest {

// 127.0.0.1 at the port (0: any free one), as the socket calls take it.
inline sockaddr_in loopbackAddress(quint16 port)
{
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

} // namespace clinictest
