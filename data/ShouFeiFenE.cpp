#include "ShouFeiFenE.h"

#include "JinE.h"

namespace shoufeifene {

QList<qint64> JiaoZheng(const QList<qint64>& thousandths, qint64 totalCents)
{
    QList<qint64> change = jine::hangFen(thousandths, totalCents);
    const QList<qint64> plain = jine::hangFen(thousandths);
    for (qsizetype i = 0; i < change.size(); ++i)
        change[i] -= plain.at(i);
    return change;
}

} // namespace shoufeifene
