#include "Glo_ShenFenZheng.h"

#include "JinE.h"
#include "RivaZedIre.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace {

// ISO 7064 MOD 11-2 over the first 17 digits (GB 11643-1999).
QChar jiaoYanMa(const QString& seventeen)
{
    static const int kQuanZhong[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char kMa[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (seventeen.at(i).unicode() - '0') * kQuanZhong[i];
    return QLatin1Char(kMa[sum % 11]);
}

// Only the ASCII digits: QChar::isDigit() would also pass full-width and other scripts' digits.
bool shiShuZi(const QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

const QString& shuZiCi(const int d)
{
    static const QString kCi[10] = {
        QStringLiteral("零"), QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"), QStringLiteral("肆"),
        QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"), QStringLiteral("捌"), QStringLiteral("玖"),
    };
    return kCi[d];
}

// The whole-yuan digits in words, by groups of four places: 万, 亿, then 万亿.
QString zhengShuCi(const QString& digits)
{
    static const QString kWei[4] = {QString(), QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟")};
    static const QString kJie[4] = {QString(), QStringLiteral("万"), QStringLiteral("亿"), QStringLiteral("万")};
    const int n = static_cast<int>(digits.size());
    auto jieFeiLing = [&](const int jie) {
        for (int p = jie * 4; p < jie * 4 + 4 && p < n; ++p) {
            if (digits.at(n - 1 - p) != QLatin1Char('0'))
                return true;
        }
        return false;
    };
    QString out;
    bool lingDaiXie = false;
    for (int i = 0; i < n; ++i) {
        const int p = n - 1 - i;
        const int d = digits.at(i).unicode() - '0';
        if (d != 0) {
            if (lingDaiXie)
                out += shuZiCi(0);
            out += shuZiCi(d) + kWei[p % 4];
            lingDaiXie = false;
        } else {
            lingDaiXie = true;
        }
        if (p % 4 == 0 && p > 0) {
            const int jie = p / 4;
            if (jieFeiLing(jie))
                out += kJie[jie];
            else if (jie == 2 && jieFeiLing(3))
                out += kJie[2]; // 壹万亿: the 亿 still follows when its own group is empty
        }
    }
    return out;
}

} // namespace

QString Glo_JiaoYanShenFenZhengHao(const QString& number)
{
    const QString h = number.toUpper().trimmed();
    const int n = static_cast<int>(h.size());
    if (n != 15 && n != 18)
        return RivaZedIre::T033_ShenFenZhengHaoBuShi;
    for (int i = 0; i < n - 1; ++i) {
        if (!shiShuZi(h.at(i)))
            return RivaZedIre::T034_ShenFenZhengHaoBaoHan;
    }
    const QChar last = h.at(n - 1);
    if (!shiShuZi(last) && !(n == 18 && last == QLatin1Char('X')))
        return RivaZedIre::T034_ShenFenZhengHaoBaoHan;
    if (n == 18 && jiaoYanMa(h.left(17)) != last)
        return RivaZedIre::T035_ShenFenZhengHaoBuFu;
    const QDate birth = n == 15 ? QDate(1900 + h.mid(6, 2).toInt(), h.mid(8, 2).toInt(), h.mid(10, 2).toInt())
                                : QDate(h.mid(6, 4).toInt(), h.mid(10, 2).toInt(), h.mid(12, 2).toInt());
    if (!birth.isValid())
        return RivaZedIre::T036_ShenFenZhengHaoChuSheng;
    return QStringLiteral("OK");
}

QString Glo_ShenFenZhengShengWei(const QString& number)
{
    const QString h = number.trimmed();
    if (h.size() != 15)
        return QString();
    const QString seventeen = h.left(6) + QStringLiteral("19") + h.mid(6);
    for (const QChar c : seventeen) {
        if (!shiShuZi(c))
            return QString();
    }
    return seventeen + jiaoYanMa(seventeen);
}

namespace {

// The words of a non-negative amount written with two decimals.
QString jinEDaXie(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString zhengShu = text.left(dot);
    const QString xiaoShu = text.mid(dot + 1);
    // NUMERIC(18,2) holds 16 whole digits; past them there are no unit words.
    if (zhengShu.size() > 16)
        return QString();

    const QString yuan = QStringLiteral("圆");
    const QString zheng = QStringLiteral("整");
    const bool wuZhengShu = zhengShu == QLatin1String("0");
    // Decided on the printed digits, so a remainder such as 0.001 reads 零圆整 like 0.
    if (wuZhengShu && xiaoShu == QLatin1String("00"))
        return shuZiCi(0) + yuan + zheng;

    QString out;
    if (!wuZhengShu)
        out = zhengShuCi(zhengShu) + yuan;
    if (xiaoShu == QLatin1String("00"))
        return out + zheng;
    const int jiao = xiaoShu.at(0).unicode() - '0';
    const int fen = xiaoShu.at(1).unicode() - '0';
    if (jiao != 0)
        out += shuZiCi(jiao) + QStringLiteral("角");
    else if (!wuZhengShu)
        out += shuZiCi(0);
    if (fen != 0)
        out += shuZiCi(fen) + QStringLiteral("分");
    return out;
}

} // namespace

QString Glo_JinEDaXie(double amount)
{
    if (!std::isfinite(amount))
        return QString();
    return Glo_JinEDaXieFen(jine::fen(amount));
}

QString Glo_JinEDaXieFen(const qint64 cents)
{
    // The most negative value has no positive twin; it is far beyond the words anyway.
    if (cents == std::numeric_limits<qint64>::min())
        return QString();
    const qint64 a = cents < 0 ? -cents : cents;
    const QString words = jinEDaXie(QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0')));
    // A refund or a loss reads as one: the words say the amount is negative.
    return cents < 0 && !words.isEmpty() ? QStringLiteral("负") + words : words;
}

QString Glo_ShenFenZhengChuShengRiQi(const QString& number)
{
    if (Glo_JiaoYanShenFenZhengHao(number) != QLatin1String("OK"))
        return QString();
    return number.size() == 18 ? number.mid(6, 8) : QStringLiteral("19") + number.mid(6, 6);
}
