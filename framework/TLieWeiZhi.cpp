#include "TLieWeiZhi.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSqlDriver>

#include <algorithm>
#include <vector>

namespace {

// The columns of the statements run on one connection, by statement text.
struct LieXinXiHuanCun
{
    QPointer<QSqlDriver> driver;
    QHash<QString, QSqlRecord> lie;
};

} // namespace

QSqlRecord TLieWeiZhi::LieXinXi(const QSqlQuery& query)
{
    auto* driver = const_cast<QSqlDriver*>(query.driver());
    const QString text = query.lastQuery();
    // Only Firebird's driver looks columns up; an in-memory table may be
    // made anew with other columns under the same statement.
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase || !query.isActive() || !query.isSelect()
        || text.isEmpty())
        return query.record();
    static QMutex suo;
    static std::vector<LieXinXiHuanCun> huanCun;
    QMutexLocker lock(&suo);
    // A connection closed takes its statements' columns along.
    huanCun.erase(std::remove_if(huanCun.begin(), huanCun.end(), [](const LieXinXiHuanCun& c) { return c.driver.isNull(); }),
                  huanCun.end());
    auto at = std::find_if(huanCun.begin(), huanCun.end(), [&](const LieXinXiHuanCun& c) { return c.driver == driver; });
    if (at != huanCun.end()) {
        const auto known = at->lie.constFind(text);
        if (known != at->lie.cend())
            return *known;
    }
    lock.unlock();
    const QSqlRecord record = query.record();
    if (record.isEmpty())
        return record;
    lock.relock();
    at = std::find_if(huanCun.begin(), huanCun.end(), [&](const LieXinXiHuanCun& c) { return c.driver == driver; });
    if (at == huanCun.end())
        at = huanCun.insert(huanCun.end(), {QPointer<QSqlDriver>(driver), {}});
    // Texts built with values in them would grow it without end.
    if (at->lie.size() >= 1024)
        at->lie.clear();
    at->lie.insert(text, record);
    return record;
}
