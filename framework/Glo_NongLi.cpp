#include "Glo_NongLi.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One entry per lunar year from 1900, then 0 for 2101. Bits 15..4: months 1..12,
// set for 30 days; bits 3..0: the month the leap month follows, 15 when there
// is none and the previous year's leap month has 30 days.
// Computed from the ephemeris below (new moons after Meeus ch. 49) by the rules
// of the Chinese calendar, in Beijing time (local mean time before 1929), and
// checked against the published calendar. ICU's Chinese calendar differs in a
// few years where its coarser moon puts a new moon on the wrong side of
// midnight (2012, 2018, 2027 and others); tst_nongli lists every such month.
const ushort kNianXinXi[202] = {
    /* 1900 */ 0x4bd8, 0x4ae0, 0xa570, 0x54d5, 0xd260, 0xd950, 0x6554, 0x56af, 0x9ad0, 0x55d2,
    /* 1910 */ 0x4ae0, 0xa5b6, 0xa4d0, 0xd250, 0xd255, 0xb54f, 0xd6a0, 0xada2, 0x95b0, 0x4977,
    /* 1920 */ 0x497f, 0xa4b0, 0xb4b5, 0x6a50, 0x6d40, 0xab54, 0x2b6f, 0x9570, 0x52f2, 0x4970,
    /* 1930 */ 0x6566, 0xd4a0, 0xea50, 0x6a95, 0x5adf, 0x2b60, 0x86e3, 0x92ef, 0xc8d7, 0xc95f,
    /* 1940 */ 0xd4a0, 0xd8a6, 0xb55f, 0x56a0, 0xa5b4, 0x25df, 0x92d0, 0xd2b2, 0xa950, 0xb557,
    /* 1950 */ 0x6ca0, 0xb550, 0x5355, 0x4daf, 0xa5b0, 0x4573, 0x52bf, 0xa9a8, 0xe950, 0x6aa0,
    /* 1960 */ 0xaea6, 0xab50, 0x4b60, 0xaae4, 0xa570, 0x5260, 0xf263, 0xd950, 0x5b57, 0x56a0,
    /* 1970 */ 0x96d0, 0x4dd5, 0x4ad0, 0xa4d0, 0xd4d4, 0xd250, 0xd558, 0xb540, 0xb6a0, 0x95a6,
    /* 1980 */ 0x95bf, 0x49b0, 0xa974, 0xa4b0, 0xb27a, 0x6a50, 0x6d40, 0xaf46, 0xab60, 0x9570,
    /* 1990 */ 0x4af5, 0x4970, 0x64b0, 0x74a3, 0xea50, 0x6b58, 0x5ac0, 0xab60, 0x96d5, 0x92e0,
    /* 2000 */ 0xc960, 0xd954, 0xd4a0, 0xda50, 0x7552, 0x56a0, 0xabb7, 0x25d0, 0x92d0, 0xcab5,
    /* 2010 */ 0xa950, 0xb4a0, 0xbaa4, 0xad50, 0x55d9, 0x4ba0, 0xa5b0, 0x5176, 0x52bf, 0xa930,
    /* 2020 */ 0x7954, 0x6aa0, 0xad50, 0x5b52, 0x4b60, 0xa6e6, 0xa4e0, 0xd260, 0xea65, 0xd530,
    /* 2030 */ 0x5aa0, 0x76a3, 0x96d0, 0x4afb, 0x4ad0, 0xa4d0, 0xd0b6, 0xd25f, 0xd520, 0xdd45,
    /* 2040 */ 0xb5a0, 0x56d0, 0x55b2, 0x49b0, 0xa577, 0xa4b0, 0xaa50, 0xb255, 0x6d2f, 0xada0,
    /* 2050 */ 0x4b63, 0x937f, 0x49f8, 0x4970, 0x64b0, 0x68a6, 0xea5f, 0x6b20, 0xa6c4, 0xaaef,
    /* 2060 */ 0x92e0, 0xd2e3, 0xc960, 0xd557, 0xd4a0, 0xda50, 0x5d55, 0x56a0, 0xa6d0, 0x55d4,
    /* 2070 */ 0x52d0, 0xa9b8, 0xa950, 0xb4a0, 0xb6a6, 0xad50, 0x55a0, 0xaba4, 0xa5b0, 0x52b0,
    /* 2080 */ 0xb273, 0x6930, 0x7337, 0x6aa0, 0xad50, 0x4b55, 0x4b6f, 0xa570, 0x54e4, 0xd160,
    /* 2090 */ 0xe968, 0xd520, 0xdaa0, 0x6aa6, 0x56df, 0x4ae0, 0xa9d4, 0xa2d0, 0xd150, 0xf252,
    /* 2100 */ 0xd520, 0x0000,
};

const int kShouNian = 1900;
const int kMoNian = 2100;

// Lunar 1900, month 1, day 1.
QDate qiDian()
{
    return QDate(1900, 1, 31);
}

bool zaiBiaoNei(const int year)
{
    return year >= kShouNian && year <= kMoNian;
}

int runYue(const int year)
{
    if (!zaiBiaoNei(year))
        return 0;
    const int low = kNianXinXi[year - kShouNian] & 0xF;
    return low == 15 ? 0 : low;
}

int runYueTianShu(const int year)
{
    if (runYue(year) == 0)
        return 0;
    return (kNianXinXi[year + 1 - kShouNian] & 0xF) == 15 ? 30 : 29;
}

int yueTianShu(const int year, const int month)
{
    if (!zaiBiaoNei(year) || month < 1 || month > 12)
        return 0;
    return (kNianXinXi[year - kShouNian] >> (16 - month)) & 1 ? 30 : 29;
}

int nianTianShu(const int year)
{
    if (!zaiBiaoNei(year))
        return 0;
    int days = 348 + runYueTianShu(year);
    for (int m = 1; m <= 12; ++m)
        days += yueTianShu(year, m) - 29;
    return days;
}

// Days from 1900-01-31 to the first day of each lunar year 1900 to 2101.
const std::array<qint64, 202>& nianShouRi()
{
    static const std::array<qint64, 202> days = [] {
        std::array<qint64, 202> d{};
        for (int i = 1; i < 202; ++i)
            d[i] = d[i - 1] + nianTianShu(kShouNian + i - 1);
        return d;
    }();
    return days;
}

bool gongLiZhuanNongLi(const QDate& date, TNongLiRiQi& out)
{
    if (!date.isValid() || date < qiDian() || date >= QDate(2100, 12, 31))
        return false;
    const qint64 offset = qiDian().daysTo(date);
    const std::array<qint64, 202>& shouRi = nianShouRi();
    const auto next = std::upper_bound(shouRi.begin(), shouRi.end(), offset);
    const int year = kShouNian + static_cast<int>(next - shouRi.begin()) - 1;
    qint64 n = offset - shouRi[year - kShouNian];
    const int leap = runYue(year);
    for (int m = 1; m <= 12; ++m) {
        const int days = yueTianShu(year, m);
        if (n < days) {
            out = {year, m, static_cast<int>(n) + 1, false};
            return true;
        }
        n -= days;
        if (m == leap) {
            const int leapDays = runYueTianShu(year);
            if (n < leapDays) {
                out = {year, m, static_cast<int>(n) + 1, true};
                return true;
            }
            n -= leapDays;
        }
    }
    return false;
}

// ---- Solar terms ----------------------------------------------------------
// The apparent longitude of the sun from the abbreviated VSOP87 series of
// Meeus, Astronomical Algorithms (2nd ed.), ch. 25 and appendix III, with FK5
// correction, nutation and aberration: good to about a second of arc, i.e. a
// solar term to within a minute.

struct VsopXiang {
    double a;
    double b;
    double c;
};

const VsopXiang kL0[] = {
    {175347046, 0, 0}, {3341656, 4.6692568, 6283.0758500}, {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849}, {3418, 2.8289, 3.5231}, {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194}, {2343, 6.1352, 3930.2097}, {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910}, {1199, 1.1096, 1577.3435}, {990, 5.233, 5884.927},
    {902, 2.045, 26.298}, {857, 3.508, 398.149}, {780, 1.179, 5223.694},
    {753, 2.533, 5507.553}, {505, 4.583, 18849.228}, {492, 4.205, 775.523},
    {357, 2.920, 0.067}, {317, 5.849, 11790.629}, {284, 1.899, 796.298},
    {271, 0.315, 10977.079}, {243, 0.345, 5486.778}, {206, 4.806, 2544.314},
    {205, 1.869, 5573.143}, {202, 2.458, 6069.777}, {156, 0.833, 213.299},
    {132, 3.411, 2942.463}, {126, 1.083, 20.775}, {115, 0.645, 0.980},
    {103, 0.636, 4694.003}, {102, 0.976, 15720.839}, {102, 4.267, 7.114},
    {99, 6.21, 2146.17}, {98, 0.68, 155.42}, {86, 5.98, 161000.69},
    {85, 1.30, 6275.96}, {85, 3.67, 71430.70}, {80, 1.81, 17260.15},
    {79, 3.04, 12036.46}, {75, 1.76, 5088.63}, {74, 3.50, 3154.69},
    {74, 4.68, 801.82}, {70, 0.83, 9437.76}, {62, 3.98, 8827.39},
    {61, 1.82, 7084.90}, {57, 2.78, 6286.60}, {56, 4.39, 14143.50},
    {56, 3.47, 6279.55}, {52, 0.19, 12139.55}, {52, 1.33, 1748.02},
    {51, 0.28, 5856.48}, {49, 0.49, 1194.45}, {41, 5.37, 8429.24},
    {41, 2.40, 19651.05}, {39, 6.17, 10447.39}, {37, 6.04, 10213.29},
    {37, 2.57, 1059.38}, {36, 1.71, 2352.87}, {36, 1.78, 6812.77},
    {33, 0.59, 17789.85}, {30, 0.44, 83996.85}, {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};
const VsopXiang kL1[] = {
    {628331966747.0, 0, 0}, {206059, 2.678235, 6283.075850}, {4303, 2.6351, 12566.1517},
    {425, 1.590, 3.523}, {119, 5.796, 26.298}, {109, 2.966, 1577.344},
    {93, 2.59, 18849.23}, {72, 1.14, 529.69}, {68, 1.87, 398.15},
    {67, 4.41, 5507.55}, {59, 2.89, 5223.69}, {56, 2.17, 155.42},
    {45, 0.40, 796.30}, {36, 0.47, 775.52}, {29, 2.65, 7.11},
    {21, 5.34, 0.98}, {19, 1.85, 5486.78}, {19, 4.97, 213.30},
    {17, 2.99, 6275.96}, {16, 0.03, 2544.31}, {16, 1.43, 2146.17},
    {15, 1.21, 10977.08}, {12, 2.83, 1748.02}, {12, 3.26, 5088.63},
    {12, 5.27, 1194.45}, {12, 2.08, 4694.00}, {11, 0.77, 553.57},
    {10, 1.30, 6286.60}, {10, 4.24, 1349.87}, {9, 2.70, 242.73},
    {9, 5.64, 951.72}, {8, 5.30, 2352.87}, {6, 2.65, 9437.76},
    {6, 4.67, 4690.48},
};
const VsopXiang kL2[] = {
    {52919, 0, 0}, {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152},
    {27, 0.05, 3.52}, {16, 5.19, 26.30}, {16, 3.68, 155.42},
    {10, 0.76, 18849.23}, {9, 2.06, 77713.77}, {7, 0.83, 775.52},
    {5, 4.66, 1577.34}, {4, 1.03, 7.11}, {4, 3.44, 5573.14},
    {3, 5.14, 796.30}, {3, 6.05, 5507.55}, {3, 1.19, 242.73},
    {3, 6.12, 529.69}, {3, 0.31, 398.15}, {3, 2.28, 553.57},
    {2, 4.38, 5223.69}, {2, 3.75, 0.98},
};
const VsopXiang kL3[] = {
    {289, 5.844, 6283.076}, {35, 0, 0}, {17, 5.49, 12566.15},
    {3, 5.20, 155.42}, {1, 4.72, 3.52}, {1, 5.30, 18849.23},
    {1, 5.97, 242.73},
};
const VsopXiang kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
const VsopXiang kL5[] = {{1, 3.14, 0}};
const VsopXiang kB0[] = {
    {280, 3.199, 84334.662}, {102, 5.422, 5507.553}, {80, 3.88, 5223.69},
    {44, 3.70, 2352.87}, {32, 4.00, 1577.34},
};
const VsopXiang kB1[] = {{9, 3.90, 5507.55}, {6, 1.73, 5223.69}};
const VsopXiang kR0[] = {
    {100013989, 0, 0}, {1670700, 3.0984635, 6283.0758500}, {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715}, {1628, 1.1739, 5753.3849}, {1576, 2.8469, 7860.4194},
};
const VsopXiang kR1[] = {{103019, 1.107490, 6283.075850}, {1721, 1.0644, 12566.1517}};

template <std::size_t N>
double vsopHe(const VsopXiang (&xiang)[N], const double tau)
{
    double sum = 0;
    for (const VsopXiang& x : xiang)
        sum += x.a * std::cos(x.b + x.c * tau);
    return sum;
}

const double kPi = 3.14159265358979323846;
const double kDu = kPi / 180.0;

double guiYiDu(double deg)
{
    deg = std::fmod(deg, 360.0);
    return deg < 0 ? deg + 360.0 : deg;
}

// Apparent geocentric longitude of the sun, in degrees, at a Julian ephemeris day.
double taiYangShiJingDu(const double jde)
{
    const double tau = (jde - 2451545.0) / 365250.0;
    const double t = tau * 10.0;
    const double l = (vsopHe(kL0, tau) + tau * (vsopHe(kL1, tau) +
                      tau * (vsopHe(kL2, tau) + tau * (vsopHe(kL3, tau) +
                      tau * (vsopHe(kL4, tau) + tau * vsopHe(kL5, tau)))))) / 1e8;
    const double r = (vsopHe(kR0, tau) + tau * vsopHe(kR1, tau)) / 1e8;
    double theta = l / kDu + 180.0;
    // FK5 frame, then nutation in longitude and aberration (arc seconds).
    const double fk5 = -0.09033;
    const double omega = (125.04452 - 1934.136261 * t) * kDu;
    const double sunMean = (280.4665 + 36000.7698 * t) * kDu;
    const double moonMean = (218.3165 + 481267.8813 * t) * kDu;
    const double nutation = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunMean) - 0.23 * std::sin(2 * moonMean) +
                            0.21 * std::sin(2 * omega);
    const double aberration = -20.4898 / r;
    theta += (fk5 + nutation + aberration) / 3600.0;
    return guiYiDu(theta);
}

// TT - UT in seconds (Espenak and Meeus polynomials), y the decimal year.
double deltaT(const double y)
{
    if (y < 1860) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * std::pow(t, 4) +
               std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
               0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    if (y < 2150)
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

// Julian day (UT) at which the sun reaches the term's longitude in that year.
double jieQiJulianDay(const int year, const int index)
{
    const double target = guiYiDu(285.0 + 15.0 * index);
    // 小寒 falls near January 6; the terms follow about 15.2 days apart.
    double jde = static_cast<double>(QDate(year, 1, 6).toJulianDay()) + 15.2184 * index;
    for (int i = 0; i < 20; ++i) {
        double d = target - taiYangShiJingDu(jde);
        d -= 360.0 * std::floor((d + 180.0) / 360.0);
        jde += d * 365.2422 / 360.0;
        if (std::fabs(d) < 1e-7)
            break;
    }
    return jde - deltaT(year + (index + 0.5) / 24.0) / 86400.0;
}

// The day of an instant as Chinese calendars date it: Beijing time, which
// before 1929 was the local mean time of Beijing (UTC+7:45:40).
qint64 beiJingRi(const double julianDayUt)
{
    const double k1929 = 2425612.5 - 8.0 / 24.0; // 1929-01-01 00:00 Beijing time, in UT
    const double offset = julianDayUt < k1929 ? (7 * 3600 + 45 * 60 + 40) / 86400.0 : 8.0 / 24.0;
    return static_cast<qint64>(std::floor(julianDayUt + offset + 0.5));
}

// ---- Names ----------------------------------------------------------------

// A name as a person reads it, in the chosen script.
QString ci(const char* word)
{
    return QCoreApplication::translate("Glo_NongLi", word);
}

const QString& tianGan(const int i)
{
    static const QString k[10] = {
        QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁"), QStringLiteral("戊"),
        QStringLiteral("己"), QStringLiteral("庚"), QStringLiteral("辛"), QStringLiteral("壬"), QStringLiteral("癸"),
    };
    return k[i];
}

const QString& diZhi(const int i)
{
    static const QString k[12] = {
        QStringLiteral("子"), QStringLiteral("丑"), QStringLiteral("寅"), QStringLiteral("卯"),
        QStringLiteral("辰"), QStringLiteral("巳"), QStringLiteral("午"), QStringLiteral("未"),
        QStringLiteral("申"), QStringLiteral("酉"), QStringLiteral("戌"), QStringLiteral("亥"),
    };
    return k[i];
}

QString shuXiang(const int i)
{
    static const char* const k[12] = {
        QT_TRANSLATE_NOOP("Glo_NongLi", "鼠"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "牛"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "虎"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "兔"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "龙"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "蛇"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "马"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "羊"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "猴"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "鸡"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "狗"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "猪"),
    };
    return ci(k[i]);
}

// 日 一 ... 十; index 0 is never used for zero.
const QString& shuZi(const int i)
{
    static const QString k[11] = {
        QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
        QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"),
        QStringLiteral("八"), QStringLiteral("九"), QStringLiteral("十"),
    };
    return k[i];
}

QString jieQiMingCheng(const int i)
{
    static const char* const k[24] = {
        QT_TRANSLATE_NOOP("Glo_NongLi", "小寒"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "大寒"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "立春"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "雨水"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "惊蛰"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "春分"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "清明"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "谷雨"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "立夏"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "小满"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "芒种"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "夏至"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "小暑"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "大暑"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "立秋"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "处暑"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "白露"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "秋分"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "寒露"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "霜降"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "立冬"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "小雪"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "大雪"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "冬至"),
    };
    return ci(k[i]);
}

int moZhengShu(const int n, const int m)
{
    const int r = n % m;
    return r < 0 ? r + m : r;
}

} // namespace

QString Glo_NongLiRiQi(const QDate& date, const bool& year, const bool& month, const bool& day)
{
    TNongLiRiQi nl;
    if (!gongLiZhuanNongLi(date, nl))
        return QString();
    QString text;
    if (year)
        text += Glo_NongLiNianMing(nl.year);
    if (month)
        text += Glo_NongLiYueMing(nl.month, nl.leap);
    if (day)
        text += Glo_NongLiRiMing(nl.day);
    return text;
}

QString Glo_GanZhiRiQi(const QDate& date, const bool& year, const bool& animal, const bool& month, const bool& day,
                       const bool& yearWord)
{
    if (!date.isValid())
        return QString();
    const TGanZhiXuHao xh = Glo_GanZhiXuHao(date);
    QString text;
    if (year) {
        text += Glo_GanZhi(xh.year);
        if (animal)
            text += QLatin1Char('(') + Glo_ShengXiao(xh.year) + QLatin1Char(')');
    } else if (animal) {
        text += Glo_ShengXiao(xh.year);
    }
    if (yearWord)
        text += QStringLiteral("年");
    if (month)
        text += Glo_GanZhi(xh.month) + QStringLiteral("月");
    if (day)
        text += Glo_GanZhi(xh.day) + QStringLiteral("日");
    return text;
}

QDate Glo_NongLiZhuanGongLi(const ushort& year, const ushort& month, const ushort& day, const bool& leap)
{
    if (!Glo_NongLiRiQiYouXiao({year, month, day, leap}))
        return QDate(1, 1, 1);
    qint64 offset = day - 1;
    const int leapMonth = runYue(year);
    for (int m = 1; m < month; ++m) {
        offset += yueTianShu(year, m);
        if (m == leapMonth)
            offset += runYueTianShu(year);
    }
    if (leap)
        offset += yueTianShu(year, month);
    return qiDian().addDays(nianShouRi()[year - kShouNian] + offset);
}

bool Glo_NongLiRiQiYouXiao(const TNongLiRiQi& date)
{
    if (date.year < 1901 || date.year > 2099 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30)
        return false;
    if (date.leap) {
        if (runYue(date.year) != date.month)
            return false;
        return date.day < 30 || runYueTianShu(date.year) == 30;
    }
    return date.day < 30 || yueTianShu(date.year, date.month) == 30;
}

int Glo_NongLiNianTianShu(const int& year)
{
    return nianTianShu(year);
}

int Glo_NongLiRunYue(const int& year)
{
    return runYue(year);
}

int Glo_NongLiRunYueTianShu(const int& year)
{
    return runYueTianShu(year);
}

int Glo_NongLiYueTianShu(const int& year, const int& month)
{
    return yueTianShu(year, month);
}

QDate Glo_JieQiRiQi(const int& year, const int& index)
{
    if (index < 0 || index > 23 || year < 1 || year > 9999)
        return QDate();
    return QDate::fromJulianDay(beiJingRi(jieQiJulianDay(year, index)));
}

QString Glo_JieQiMing(const QDate& date)
{
    if (!date.isValid())
        return QString();
    const int first = 2 * date.month() - 2;
    for (int i = first; i <= first + 1; ++i) {
        if (Glo_JieQiRiQi(date.year(), i) == date)
            return jieQiMingCheng(i);
    }
    return QString();
}

TGanZhiXuHao Glo_GanZhiXuHao(const QDate& date)
{
    TGanZhiXuHao xh;
    if (!date.isValid())
        return xh;
    const int y = date.year();
    const int m = date.month();
    // The term that opens the month: 小寒 for January, 立春 for February, ...
    const bool qianJie = date < Glo_JieQiRiQi(y, 2 * m - 2);
    xh.year = (m == 1 || (m == 2 && qianJie)) ? y - 1865 : y - 1864;
    xh.month = 12 * (y - 1900) + m + (qianJie ? 11 : 12);
    xh.day = static_cast<int>(QDate(1900, 1, 1).daysTo(date)) + 10;
    return xh;
}

QString Glo_GanZhi(const int& cycle)
{
    return tianGan(moZhengShu(cycle, 10)) + diZhi(moZhengShu(cycle, 12));
}

QString Glo_ShengXiao(const int& cycle)
{
    return shuXiang(moZhengShu(cycle, 12));
}

QString Glo_NongLiNianMing(const int& year)
{
    QString text;
    for (const QChar c : QString::number(year)) {
        if (!c.isDigit())
            continue;
        const int d = c.digitValue();
        text += d == 0 ? QStringLiteral("零") : shuZi(d);
    }
    return text + QStringLiteral("年");
}

QString Glo_NongLiYueMing(const int& month, const bool& leap)
{
    QString name;
    if (month == 1)
        name = QStringLiteral("正");
    else if (month >= 2 && month <= 10)
        name = shuZi(month);
    else if (month == 11)
        name = shuZi(10) + shuZi(1);
    else if (month == 12)
        name = ci(QT_TRANSLATE_NOOP("Glo_NongLi", "腊"));
    return (leap ? ci(QT_TRANSLATE_NOOP("Glo_NongLi", "闰")) : QString()) + name + QStringLiteral("月");
}

QString Glo_NongLiRiMing(const int& day)
{
    if (day >= 1 && day <= 10)
        return QStringLiteral("初") + shuZi(day);
    if (day >= 11 && day <= 19)
        return shuZi(10) + shuZi(day - 10);
    if (day == 20)
        return shuZi(2) + shuZi(10);
    if (day >= 21 && day <= 29)
        return QStringLiteral("廿") + shuZi(day - 20);
    if (day == 30)
        return shuZi(3) + shuZi(10);
    return QString();
}

QString Glo_XingZuo(const QDate& date)
{
    static const char* const kXingZuo[12] = {
        QT_TRANSLATE_NOOP("Glo_NongLi", "摩羯座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "水瓶座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "双鱼座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "白羊座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "金牛座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "双子座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "巨蟹座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "狮子座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "处女座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "天秤座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "天蝎座"),
        QT_TRANSLATE_NOOP("Glo_NongLi", "射手座"),
    };
    // Last day of each month that still belongs to the earlier sign.
    static const int kFenJie[12] = {19, 18, 20, 19, 20, 21, 22, 22, 22, 23, 21, 21};
    if (!date.isValid())
        return QString();
    const int m = date.month();
    return ci(date.day() <= kFenJie[m - 1] ? kXingZuo[m - 1] : kXingZuo[m % 12]);
}
