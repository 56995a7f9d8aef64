#include "support/ServerModuleDatabase.h"

#include "TFireBirdDataModule.h"

namespace clinictest {

ServerModuleDatabase::ServerModuleDatabase(const Route route)
    : m_server(route == ThroughProxy ? CommitProxy::serverConfiguration() : QString())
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

ServerModuleDatabase::~ServerModuleDatabase()
{
    TFireBirdDataModule::ShiLi()->GuanBiShuJuKu();
}

} // namespace clinictest
