#include "XianShiDaKai.h"

#include <QCoreApplication>
#include <QSqlError>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct XianShiDaKai::ZhuangTai {
    std::mutex suo;
    std::condition_variable xinHao;
    bool jieShu = false;
    bool chengGong = false;
    QString cuoWu;
};

QString XianShiDaKai::chaoShiWenBen(const int xianShiMs)
{
    return QCoreApplication::translate("TFireBirdDataModule",
                                       "数据库服务器在 %1 秒内没有应答连接请求(服务器可能已关闭或网络中断),连接没有建立。")
        .arg((xianShiMs + 999) / 1000);
}

bool XianShiDaKai::zhanYong() const
{
    if (!m_zhong)
        return false;
    const std::lock_guard<std::mutex> lock(m_zhong->suo);
    return !m_zhong->jieShu;
}

namespace {

bool xsdkDengDai(std::mutex& suo, std::condition_variable& xinHao, const bool& jieShu, const int xianShiMs)
{
    std::unique_lock<std::mutex> lock(suo);
    return xinHao.wait_for(lock, std::chrono::milliseconds(xianShiMs), [&jieShu] { return jieShu; });
}

} // namespace

bool XianShiDaKai::dengDaiShangCi(const int xianShiMs)
{
    if (m_zhong && !xsdkDengDai(m_zhong->suo, m_zhong->xinHao, m_zhong->jieShu, xianShiMs))
        return false;
    m_zhong.reset();
    return true;
}

bool XianShiDaKai::daKai(const QSqlDatabase& db, const int xianShiMs, QString* error)
{
    if (!dengDaiShangCi(xianShiMs)) {
        if (error)
            *error = chaoShiWenBen(xianShiMs);
        return false;
    }
    const auto z = std::make_shared<ZhuangTai>();
    // The thread keeps its own handle of the connection: should the module
    // go first, the driver goes only once the client gave the open up.
    QSqlDatabase handle = db;
    std::thread([z, handle]() mutable {
        const bool ok = handle.open();
        const QString text = ok ? QString() : handle.lastError().text();
        handle = QSqlDatabase();
        {
            const std::lock_guard<std::mutex> lock(z->suo);
            z->chengGong = ok;
            z->cuoWu = text;
            z->jieShu = true;
        }
        z->xinHao.notify_all();
    }).detach();
    if (xsdkDengDai(z->suo, z->xinHao, z->jieShu, xianShiMs)) {
        if (!z->chengGong && error)
            *error = z->cuoWu;
        return z->chengGong;
    }
    m_zhong = z;
    qWarning("the database server did not answer the connect within %d ms", xianShiMs);
    if (error)
        *error = chaoShiWenBen(xianShiMs);
    return false;
}
