#include "support/ProxiedModuleDatabase.h"

#include "TFireBirdDataModule.h"

namespace clinictest {

ProxiedModuleDatabase::ProxiedModuleDatabase()
{
    if (!isValid() || !m_server.isValid() || !m_server.start()) {
        m_error = m_server.error();
        return;
    }
    m_proxy = std::make_unique<CommitProxy>(m_server.port());
    if (!m_proxy->isListening()) {
        m_error = QStringLiteral("the proxy does not listen");
        return;
    }
    m_connected = TFireBirdDataModule::ShiLi()->LianJieShuJuKu(
        true, path(), FirebirdServer::host(), m_proxy->port(), FirebirdServer::user(), m_server.password(),
        TFireBirdDataModule::MoRenLianJieXuanXiang, &m_error);
}

ProxiedModuleDatabase::~ProxiedModuleDatabase()
{
    TFireBirdDataModule::ShiLi()->GuanBiShuJuKu();
}

} // namespace clinictest
