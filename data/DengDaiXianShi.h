#pragma once

#include <QSqlDatabase>

// Bounds how long the statements of one write may wait for rows that another
// workstation holds (the driver's transactions wait without a time limit).
// While armed, a watcher thread cancels the connection's running statement
// once the limit has passed; the statement then fails with "operation was
// cancelled" and the write rolls back like any failed write.
class DengDaiXianShi
{
public:
    explicit DengDaiXianShi(const QSqlDatabase& db);
    ~DengDaiXianShi();
    DengDaiXianShi(const DengDaiXianShi&) = delete;
    DengDaiXianShi& operator=(const DengDaiXianShi&) = delete;

    // The limit in milliseconds for every write of the process.
    static void sheZhi(int ms);
    static int xianShi();

private:
    quint64 m_id = 0;
};
