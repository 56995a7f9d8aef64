#pragma once

#include "support/CommitProxy.h"
#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace clinictest {

// A fresh database on a server of the test's own, the data module connected
// to it as a workstation of a clinic's network is: directly, or through a
// CommitProxy whose commits the test cuts. The module's connection is closed
// before the proxy goes.
//
// The server is the test process's one server of its route, started with the
// first case and kept running for the next (starting one and its engine costs
// more than most cases); a case that stops or kills it leaves the next case to
// start it again. It is killed when the application ends.
class ServerModuleDatabase : public TestDatabase
{
public:
    enum Route { Direct, ThroughProxy };
    explicit ServerModuleDatabase(Route route = Direct);
    ~ServerModuleDatabase();

    bool isConnected() const { return m_connected; }
    QString connectError() const { return m_error; }
    FirebirdServer& server() { return m_server; }
    // Only ThroughProxy.
    CommitProxy& proxy() { return *m_proxy; }
    // After a commit cut with CommitProxy::Cut::AnswerLostServerAway: once the
    // server answered it, the server is killed as a power cut would end it,
    // and started again; the proxy keeps it out of reach until the test calls
    // proxy().setReachable(true). False with why when the commit was not
    // answered in time or the server did not come back.
    bool killServerAfterCommit(QString* why);

private:
    FirebirdServer& m_server;
    std::unique_ptr<CommitProxy> m_proxy;
    bool m_connected = false;
    QString m_error;
};

} // namespace clinictest
