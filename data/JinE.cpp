#include "JinE.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace jine {

qint64 suoFang(const double& value, const int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return 0;
    // Beyond 15 significant digits a double has no decimals left to round.
    if (std::fabs(value) >= 1e15)
        return std::llround(value * std::pow(10.0, decimals));
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
    if (written.ec != std::errc())
        return std::llround(value * std::pow(10.0, decimals));
    qint64 whole = 0;
    int kept = 0;
    bool fraction = false;
    bool up = false;
    for (const char* c = text; c != written.ptr; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        if (fraction && kept == decimals) {
            up = *c >= '5';
            break;
        }
        whole = whole * 10 + (*c - '0');
        if (fraction)
            ++kept;
    }
    for (; kept < decimals; ++kept)
        whole *= 10;
    if (up)
        ++whole;
    return value < 0 ? -whole : whole;
}

qint64 fen(const double& amount)
{
    return suoFang(amount, 2);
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

qint64 hao(const double& price)
{
    return suoFang(price, 3);
}

qint64 haoFen(const qint64 thousandths)
{
    return fenTan(thousandths, 1, 10);
}

qint64 fenTan(const qint64 total, const qint64 part, const qint64 whole)
{
    const __int128 product = static_cast<__int128>(total) * part;
    const bool negative = (product < 0) != (whole < 0);
    const __int128 n = product < 0 ? -product : product;
    const __int128 d = whole < 0 ? -static_cast<__int128>(whole) : whole;
    __int128 q = n / d;
    if ((n % d) * 2 >= d)
        ++q;
    return static_cast<qint64>(negative ? -q : q);
}

} // namespace jine
