#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

// Opens the connection to a database server, waiting for the server no
// longer than a limit. The Firebird client waits up to three minutes (its
// ConnectionTimeout) for a server that took the connection and then says
// nothing, as one whose computer went away while the workstation connected,
// and Qt's driver lets no limit be given to its attach. So the driver's open
// runs on a thread of its own, and the caller waits for it at most the limit.
// An open left waiting keeps the driver until the client gives it up: nothing
// else opens or closes the driver meanwhile, and the next open waits for it
// first, within its own limit.
class XianShiDaKai
{
public:
    // Waits within xianShiMs for an open left waiting to end: true when none
    // has the driver any more. Nothing may touch the driver before.
    bool dengDaiShangCi(int xianShiMs);
    // Opens db within xianShiMs (none left waiting); false with the reason
    // in *error (the driver's, or that the server did not answer in time).
    bool daKai(const QSqlDatabase& db, int xianShiMs, QString* error);
    // An open left waiting still has the driver.
    bool zhanYong() const;
    // The words of a connect the server did not answer in time.
    static QString chaoShiWenBen(int xianShiMs);

private:
    struct ZhuangTai;
    std::shared_ptr<ZhuangTai> m_zhong;
};
