#include "support/ServerModuleDatabase.h"

#include "TFireBirdDataModule.h"

#include <QDeadlineTimer>
#include <QThread>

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
