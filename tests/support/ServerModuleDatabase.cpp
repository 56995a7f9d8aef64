#include "support/ServerModuleDatabase.h"

#include "TFireBirdDataModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <map>

namespace clinictest {

namespace {

// The process's servers, one per configuration, killed when the application
// ends: nothing of their scratch databases is kept, and a polite request to
// end now and then keeps a server for seconds.
std::map<QString, std::unique_ptr<FirebirdServer>>& sharedServers()
{
    static std::map<QString, std::unique_ptr<FirebirdServer>> servers;
    return servers;
}

void endSharedServers()
{
    for (auto& [configuration, server] : sharedServers())
        server->stop(true);
    sharedServers().clear();
}

FirebirdServer& sharedServer(const QString& configuration)
{
    auto& servers = sharedServers();
    auto found = servers.find(configuration);
    if (found == servers.end()) {
        if (servers.empty())
            qAddPostRoutine(endSharedServers);
        found = servers.emplace(configuration, std::make_unique<FirebirdServer>(configuration)).first;
    }
    return *found->second;
}

} // namespace

ServerModuleDatabase::ServerModuleDatabase(const Route route)
    : m_server(sharedServer(route == ThroughProxy ? CommitProxy::serverConfiguration() : QString()))
{
    if (!isValid() || !m_server.isValid() || !m_server.start()) {
        m_error = m_server.error();
        return;
    }
    quint16 port = m_server.port();
    if (route == ThroughProxy) {
        m_proxy = std::make_unique<CommitProxy>(m_server.port());
        if (!m_proxy->isListening()) {
            m_error = QStringLiteral("the proxy does not listen");
            return;
        }
        port = m_proxy->port();
    }
    m_connected = TFireBirdDataModule::ShiLi()->LianJieShuJuKu(
        true, path(), FirebirdServer::host(), port, FirebirdServer::user(), m_server.password(),
        TFireBirdDataModule::MoRenLianJieXuanXiang, &m_error);
}

bool ServerModuleDatabase::killServerAfterCommit(QString* why)
{
    // The server answers a commit within moments; a loaded machine gets a minute.
    QDeadlineTimer deadline(60000);
    while (!m_proxy->commitAnswered()) {
        if (deadline.hasExpired()) {
            *why = QStringLiteral("the server did not answer the cut commit");
            return false;
        }
        QThread::msleep(10);
    }
    if (!m_server.stop(true) || !m_server.start()) {
        *why = QStringLiteral("the server did not come back: ") + m_server.error();
        return false;
    }
    return true;
}

ServerModuleDatabase::~ServerModuleDatabase()
{
    TFireBirdDataModule::ShiLi()->GuanBiShuJuKu();
}

} // namespace clinictest
