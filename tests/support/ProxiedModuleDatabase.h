#pragma once

#include "support/CommitProxy.h"
#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace clinictest {

// A fresh database on the tests' own server, the data module connected to it
// through a CommitProxy, as a workstation whose commits the test cuts; the
// module's connection is closed before the proxy and the server go.
class ProxiedModuleDatabase : public TestDatabase
{
public:
    ProxiedModuleDatabase();
    ~ProxiedModuleDatabase();

    bool isConnected() const { return m_connected; }
    QString connectError() const { return m_error; }
    FirebirdServer& server() { return m_server; }
    CommitProxy& proxy() { return *m_proxy; }

private:
    FirebirdServer m_server{CommitProxy::serverConfiguration()};
    std::unique_ptr<CommitProxy> m_proxy;
    bool m_connected = false;
    QString m_error;
};

} // namespace clinictest
