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

QList<qint64> ShouJuFenE(const QList<qint64>& thousandths, const QList<bool>& you, qint64 totalCents)
{
    if (!you.contains(false))
        return jine::hangFen(thousandths, totalCents);
    QList<qint64> own;
    for (qsizetype i = 0; i < thousandths.size(); ++i) {
        if (you.at(i))
            own << thousandths.at(i);
    }
    const QList<qint64> shares = jine::hangFen(own, totalCents);
    QList<qint64> out(thousandths.size(), 0);
    for (qsizetype i = 0, k = 0; i < thousandths.size(); ++i) {
        if (you.at(i))
            out[i] = shares.at(k++);
    }
    return out;
}

} // namespace shoufeifene
