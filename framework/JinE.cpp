#include "JinE.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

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

QList<qint64> hangFen(const QList<qint64>& thousandths)
{
    QList<qint64> out;
    out.reserve(thousandths.size());
    qint64 running = 0;
    qint64 before = 0;
    for (const qint64 line : thousandths) {
        running += line;
        const qint64 now = haoFen(running);
        out.append(now - before);
        before = now;
    }
    return out;
}

QList<qint64> hangFen(const QList<qint64>& thousandths, const qint64 totalCents)
{
    QList<qint64> out = hangFen(thousandths);
    if (out.isEmpty())
        return out;
    qint64 sum = 0;
    qsizetype largest = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        sum += out.at(i);
        if (std::llabs(out.at(i)) > std::llabs(out.at(largest)))
            largest = i;
    }
    out[largest] += totalCents - sum;
    return out;
}

namespace {

constexpr int zuiDaWei = 9; // places kept; beyond them a figure is rounded on reading

qint64 shiCiFang(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// "[-+]digits[.digits]" exactly, rounded half away from zero to zuiDaWei places.
bool duQuWenBen(QByteArrayView text, XiaoShu* out)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return false;
    qint64 units = 0;
    int scale = 0;
    int digits = 0;
    bool fraction = false;
    bool up = false;
    bool cut = false;
    for (const char c : text) {
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        ++digits;
        if (cut)
            continue;
        if (fraction && scale == zuiDaWei) {
            up = c >= '5';
            cut = true;
            continue;
        }
        if (units > (std::numeric_limits<qint64>::max() - 9) / 10)
            return false;
        units = units * 10 + (c - '0');
        if (fraction)
            ++scale;
    }
    if (digits == 0)
        return false;
    if (up)
        ++units;
    out->units = negative ? -units : units;
    out->scale = scale;
    return true;
}

bool duQuShuangJingDu(double value, int scale, XiaoShu* out)
{
    if (!std::isfinite(value))
        return false;
    if (scale >= 1 && scale <= zuiDaWei) {
        // The driver's double is the stored integer times 10^-scale, off by an
        // ulp or so: the nearest whole number gives the integer back.
        const double scaled = value * double(shiCiFang(scale));
        if (std::fabs(scaled) < 4e15) {
            out->units = std::llround(scaled);
            out->scale = scale;
            return true;
        }
    }
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return false;
    return duQuWenBen(QByteArrayView(text, written.ptr - text), out);
}

} // namespace

bool duQu(const QVariant& value, int scale, XiaoShu* out)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return duQuShuangJingDu(value.toDouble(), scale, out);
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        out->units = value.toLongLong();
        out->scale = 0;
        return true;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        bool ok = false;
        out->units = value.toLongLong(&ok);
        out->scale = 0;
        return ok;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QByteArray text = value.toString().toLatin1();
        if (duQuWenBen(text, out))
            return true;
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        return ok && duQuShuangJingDu(d, -1, out);
    }
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        return ok && duQuShuangJingDu(d, -1, out);
    }
    }
}

qint64 quZheng(const XiaoShu& value, int decimals)
{
    if (decimals >= value.scale)
        return value.units * shiCiFang(decimals - value.scale);
    return fenTan(value.units, 1, shiCiFang(value.scale - decimals));
}

QString wenBen(qint64 units, int decimals)
{
    if (decimals <= 0)
        return QString::number(units);
    const qint64 p = shiCiFang(decimals);
    const quint64 a = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    return QStringLiteral("%1%2.%3")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(a / quint64(p))
        .arg(a % quint64(p), decimals, 10, QLatin1Char('0'));
}

QString xianShi(const QVariant& value, int decimals, int scale)
{
    XiaoShu d;
    if (!duQu(value, scale, &d))
        return QString();
    return wenBen(quZheng(d, decimals), decimals);
}

qint64 fen(const QVariant& value, int scale)
{
    XiaoShu d;
    return duQu(value, scale, &d) ? quZheng(d, 2) : 0;
}

} // namespace jine
