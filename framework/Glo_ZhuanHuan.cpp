#include "Glo_ZhuanHuan.h"

#include "RivaZedIre.h"

#include <QtCore5Compat/QTextCodec>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// First-level GB2312 hanzi are sorted by pinyin, so a code range gives the
// initial. Only for GB2312 codes (both bytes 0xA1..0xFE): GBK's own codes with
// a second byte below 0xA1 (Traditional and rarer characters) share the first
// bytes of the ranges and go to the dictionary.
struct ShouZiMuFanWei {
    ushort cong;
    ushort dao;
    char ziMu;
};

const ShouZiMuFanWei kShouZiMu[] = {
    {0xB0A1, 0xB0C4, 'A'}, {0xB0C5, 0xB2C0, 'B'}, {0xB2C1, 0xB4ED, 'C'}, {0xB4EE, 0xB6E9, 'D'},
    {0xB6EA, 0xB7A1, 'E'}, {0xB7A2, 0xB8C0, 'F'}, {0xB8C1, 0xB9FD, 'G'}, {0xB9FE, 0xBBF6, 'H'},
    {0xBBF7, 0xBFA5, 'J'}, {0xBFA6, 0xC0AB, 'K'}, {0xC0AC, 0xC2E7, 'L'}, {0xC2E8, 0xC4C2, 'M'},
    {0xC4C3, 0xC5B5, 'N'}, {0xC5B6, 0xC5BD, 'O'}, {0xC5BE, 0xC6D9, 'P'}, {0xC6DA, 0xC8BA, 'Q'},
    {0xC8BB, 0xC8F5, 'R'}, {0xC8F6, 0xCBF0, 'S'}, {0xCBFA, 0xCDD9, 'T'}, {0xCDDA, 0xCEF3, 'W'},
    {0xCEF4, 0xD188, 'X'}, {0xD1B9, 0xD4D0, 'Y'}, {0xD4D1, 0xD7F9, 'Z'},
};

TPinYinZiDian& pinYinZiDian()
{
    static TPinYinZiDian lookup;
    return lookup;
}

QString chaZiDian(const QString& zi)
{
    const TPinYinZiDian& lookup = pinYinZiDian();
    return lookup ? lookup(zi) : zi;
}

QTextCodec* gbk()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

bool xiangDeng(const double a, const double b)
{
    const double da = a + 1.0;
    const double db = b + 1.0;
    return std::fabs(da - db) * 1e12 <= std::min(std::fabs(da), std::fabs(db));
}

int biJiao(const double a, const double b)
{
    if (xiangDeng(a, b))
        return 0;
    return (a + 1.0) > (b + 1.0) ? 1 : 2;
}

// Half away from zero: (value * factor +/- 0.5) truncated. The whole-number step
// runs in double, so nothing overflows 32 bits; beyond 2^52 a double has no
// fraction left to round.
double siSheWuRu(const double value, const double factor)
{
    const double scaled = value * factor;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return value;
    return std::trunc(value >= 0 ? scaled + 0.5 : scaled - 0.5) / factor;
}

QDate zhuanRiQi(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    const QDate d = v.toDate();
    if (d.isValid())
        return d;
    const QDateTime dt = v.toDateTime();
    return dt.isValid() ? dt.date() : QDate();
}

QString shu(const int n, const QString& danWei)
{
    return QString::number(n) + danWei;
}

// Babies and toddlers: count whole months and days; a birth on the 29th to
// 31st has its monthly anniversary on the last day of a shorter month.
QString yingErNianLing(const QDate& birth, const QDate& ref)
{
    int years = 0;
    int months = 0;
    int days = 0;
    int markYear = birth.year();
    int markMonth = birth.month();
    for (QDate d = birth.addDays(1); d <= ref; d = d.addDays(1)) {
        const bool birthMonth = d.year() == birth.year() && d.month() == birth.month();
        const bool marked = d.year() == markYear && d.month() == markMonth;
        if (d.day() == birth.day() || (d.day() == d.daysInMonth() && !birthMonth && !marked)) {
            ++months;
            days = 0;
            markYear = d.year();
            markMonth = d.month();
        } else {
            ++days;
        }
        if (months == 12) {
            ++years;
            months = 0;
        }
    }
    if (years > 0)
        return shu(years, RivaZedIre::T029_Sui) + (months ? shu(months, RivaZedIre::T030_Yue) : QString());
    if (months == 0)
        return shu(days, RivaZedIre::T031_Tian);
    return shu(months, RivaZedIre::T030_Yue) + (days ? shu(days, RivaZedIre::T031_Tian) : QString());
}

} // namespace

void Glo_SheZhiPinYinZiDian(const TPinYinZiDian& lookup)
{
    pinYinZiDian() = lookup;
}

// Walked one character at a time, each encoded alone: a character GBK cannot
// encode, or one that takes a single high byte (the euro sign), never shifts the
// bytes of its neighbours or the character handed to the dictionary.
QString Glo_PinYinJianSuoMa(const QString& text)
{
    QString code;
    QTextCodec* const codec = gbk();
    for (int i = 0; i < text.size();) {
        const int n = (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QString zi = text.mid(i, n);
        i += n;
        const char16_t c = zi.at(0).unicode();
        if (n == 1 && c < 0x80) {
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                code += zi;
            continue;
        }
        const QByteArray b = codec ? codec->fromUnicode(zi) : QByteArray();
        if (b.size() == 2 && static_cast<uchar>(b.at(0)) >= 0x80) {
            const uchar second = static_cast<uchar>(b.at(1));
            const ushort gb = static_cast<ushort>(static_cast<uchar>(b.at(0)) * 256 + second);
            const bool gb2312 = second >= 0xA1 && second <= 0xFE;
            bool found = false;
            for (const ShouZiMuFanWei& f : kShouZiMu) {
                if (gb2312 && gb >= f.cong && gb <= f.dao) {
                    code += QLatin1Char(f.ziMu);
                    found = true;
                    break;
                }
            }
            if (!found)
                code += chaZiDian(zi);
        } else if (b.isEmpty() || b == "?") {
            // Not in GBK (rare name characters, emoji): only a dictionary entry adds to the code.
            const QString py = chaZiDian(zi);
            if (py != zi)
                code += py;
        } else {
            code += chaZiDian(zi);
        }
    }
    return code;
}

int Glo_BiJiaoShuZhi(const double& a, const double& b)
{
    return biJiao(a, b);
}

int Glo_BiJiaoShuZhi(const float& a, const float& b)
{
    return biJiao(static_cast<double>(a), static_cast<double>(b));
}

bool Glo_ShuZhiXiangDeng(const double& a, const double& b)
{
    return xiangDeng(a, b);
}

bool Glo_ShuZhiXiangDeng(const float& a, const float& b)
{
    return xiangDeng(static_cast<double>(a), static_cast<double>(b));
}

double Glo_SiSheWuRu(const double& value, const int& decimals)
{
    if (decimals <= 0)
        return value;
    return siSheWuRu(value, std::pow(10.0, decimals));
}

float Glo_SiSheWuRu(const float& value, const int& decimals)
{
    if (decimals <= 0)
        return value;
    const float factor = static_cast<float>(std::pow(10.0, decimals));
    return static_cast<float>(siSheWuRu(static_cast<double>(value), static_cast<double>(factor)));
}

QString Glo_NianLingWenBen(const QVariant& birth, const QVariant& reference)
{
    const QDate b = zhuanRiQi(birth);
    // A birth value without a date (null from the database, empty text) shows nothing.
    if (!b.isValid())
        return QString();
    const QDate r = reference.isValid() ? zhuanRiQi(reference) : QDate::currentDate();
    if (!r.isValid())
        return QString();
    if (b >= r)
        return shu(0, RivaZedIre::T029_Sui);

    const int y = r.year() - b.year();
    const int bm = b.month();
    const int rm = r.month();
    if (y >= 18) {
        if (rm < bm)
            return y == 18 ? shu(17, RivaZedIre::T029_Sui) + shu(rm - bm + 12, RivaZedIre::T030_Yue)
                           : shu(y - 1, RivaZedIre::T029_Sui);
        return shu(y, RivaZedIre::T029_Sui);
    }
    if (y >= 2) {
        if (rm == bm)
            return shu(y, RivaZedIre::T029_Sui);
        if (rm > bm)
            return shu(y, RivaZedIre::T029_Sui) + shu(rm - bm, RivaZedIre::T030_Yue);
        return shu(y - 1, RivaZedIre::T029_Sui) + shu(rm - bm + 12, RivaZedIre::T030_Yue);
    }
    if (y == 1 && rm >= bm) {
        if (rm == bm)
            return shu(1, RivaZedIre::T029_Sui);
        return shu(1, RivaZedIre::T029_Sui) + shu(rm - bm, RivaZedIre::T030_Yue);
    }
    return yingErNianLing(b, r);
}

bool Glo_JieXiRiQi(const QString& text, const QTime& time, QDateTime& out)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 8)
        return false;
    bool ok = false;
    trimmed.toLongLong(&ok);
    if (!ok)
        return false;
    // The fields come from the text as given, so a leading blank fails.
    bool okY = false;
    bool okM = false;
    bool okD = false;
    const int year = text.mid(0, 4).toInt(&okY);
    const int month = text.mid(4, 2).toInt(&okM);
    const int day = text.mid(6, 2).toInt(&okD);
    if (!okY || !okM || !okD || year < 1900 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    out = Glo_ZuHeRiQiShiJian(date, time);
    return true;
}

QDateTime Glo_ZuHeRiQiShiJian(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime Glo_RiKaiShi(const QDate& date)
{
    return QDateTime(date, QTime(0, 0, 0, 0), Qt::LocalTime);
}

QDateTime Glo_RiKaiShi(const QDateTime& dateTime)
{
    return Glo_RiKaiShi(dateTime.date());
}

QDateTime Glo_RiJieShu(const QDate& date)
{
    return QDateTime(date, QTime(23, 59, 59, 999), Qt::LocalTime);
}

QDateTime Glo_RiJieShu(const QDateTime& dateTime)
{
    return Glo_RiJieShu(dateTime.date());
}

int Glo_KuaDuTianShu(const QDateTime& a, const QDateTime& b)
{
    if (!a.date().isValid() || !b.date().isValid())
        return 0;
    return static_cast<int>(std::llabs(a.date().daysTo(b.date()))) + 1;
}

QString Glo_BuChaiCi(const QString& text)
{
    static const QString after = QStringLiteral(",;:!?)]}>%、，。；：！？）】》」』…/\\");
    static const QString before = QStringLiteral("([{<（【《「『");
    const QChar joiner(0x2060);
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i > 0) {
            const QChar p = text.at(i - 1);
            const bool breaks = p.isSpace() || c.isSpace() || after.contains(p) || before.contains(c) || p == joiner ||
                                c == joiner || c.isLowSurrogate();
            if (!breaks)
                out += joiner;
        }
        out += c;
    }
    return out;
}

QString Glo_Base64BianMaLieBiao(const QStringList& items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const QString& item : items)
        parts.append(QString::fromLatin1(item.toUtf8().toBase64()));
    return parts.join(QLatin1Char('|'));
}

int Glo_Base64JieMaLieBiao(const QString& packed, QStringList& out)
{
    out.clear();
    if (packed.isEmpty())
        return 0;
    const QStringList parts = packed.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        QByteArray bytes = QByteArray::fromBase64(part.toLatin1());
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        out.append(QString::fromUtf8(bytes));
    }
    return static_cast<int>(out.size());
}

void Glo_GuDingShiQu()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}
