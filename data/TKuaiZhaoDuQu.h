#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// Several reads that must agree: every statement prepared through ZhunBei
// runs in one read-only snapshot transaction on the connection, so what other
// workstations commit between them is seen by none of them. Where no such
// transaction can be had on the connection, a transaction of the driver's own
// (a snapshot as well) is held for the scope; inside a write that is already
// open the statements run in it. The snapshot ends with the guard: its
// queries must be done with (destroyed) before.
class TKuaiZhaoDuQu
{
public:
    explicit TKuaiZhaoDuQu(const QSqlDatabase& db);
    ~TKuaiZhaoDuQu();
    TKuaiZhaoDuQu(const TKuaiZhaoDuQu&) = delete;
    TKuaiZhaoDuQu& operator=(const TKuaiZhaoDuQu&) = delete;

    // Prepares q (created on the connection) for a read in the snapshot; the
    // prepare's outcome.
    bool ZhunBei(QSqlQuery& q, const QString& sql);
    // The snapshot's transaction handle; 0 where the driver's own (or an
    // open write) stands in for it.
    quint64 ShiWu() const { return m_shiWu; }

private:
    QSqlDatabase m_db;
    quint64 m_shiWu = 0;        // the snapshot transaction
    bool m_quDongShiWu = false; // the driver's own transaction instead
};
