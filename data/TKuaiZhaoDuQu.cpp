#include "TKuaiZhaoDuQu.h"

#include "DengDaiXianShi.h"

#include <QSqlQuery>

TKuaiZhaoDuQu::TKuaiZhaoDuQu(const QSqlDatabase& db)
    : m_db(db)
{
    if (DengDaiXianShi::shiWu(db) != 0)
        return; // a write is open: its statements are one transaction already
    m_shiWu = DengDaiXianShi::kaiShiKuaiZhao(db, nullptr);
    // The driver begins its own transactions as snapshots.
    if (!m_shiWu)
        m_quDongShiWu = m_db.transaction();
}

TKuaiZhaoDuQu::~TKuaiZhaoDuQu()
{
    if (m_shiWu)
        DengDaiXianShi::jieShuDuQu(m_shiWu);
    else if (m_quDongShiWu)
        m_db.commit();
}

bool TKuaiZhaoDuQu::ZhunBei(QSqlQuery& q, const QString& sql)
{
    bool prepared = false;
    if (m_shiWu && DengDaiXianShi::zaiDuQuZhongZhunBei(m_db, m_shiWu, q, sql, &prepared))
        return prepared;
    return q.prepare(sql);
}
