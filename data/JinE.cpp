#include "JinE.h"

#include "Glo_ZhuanHuan.h"

namespace jine {

qint64 fen(const double& amount)
{
    return qRound64(Glo_SiSheWuRu(amount, 2) * 100.0);
}

double yuan(const qint64 cents)
{
    return static_cast<double>(cents) / 100.0;
}

QString wenBen(const qint64 cents)
{
    const qint64 a = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

} // namespace jine
