#include "Glo_NongLi.h"

#include <QTest>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

// ICU's Chinese calendar, the independent reference for the lunar year table.
class IcuNongLi
{
public:
    IcuNongLi()
    {
        UErrorCode status = U_ZERO_ERROR;
        m_cal.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone("UTC"),
                                                  icu::Locale("@calendar=chinese"), status));
        if (U_FAILURE(status))
            m_cal.reset();
    }

    bool ok() const { return m_cal != nullptr; }

    TNongLiRiQi nongLi(const QDate& date)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_cal->clear();
        m_cal->set(UCAL_JULIAN_DAY, static_cast<int32_t>(date.toJulianDay()));
        TNongLiRiQi r;
        r.year = m_cal->get(UCAL_EXTENDED_YEAR, status) - 2637;
        r.month = m_cal->get(UCAL_MONTH, status) + 1;
        r.day = m_cal->get(UCAL_DATE, status);
        r.leap = m_cal->get(UCAL_IS_LEAP_MONTH, status) != 0;
        return r;
    }

    QDate xinNian(const int year)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_cal->clear();
        m_cal->set(UCAL_EXTENDED_YEAR, year + 2637);
        m_cal->set(UCAL_MONTH, 0);
        m_cal->set(UCAL_IS_LEAP_MONTH, 0);
        m_cal->set(UCAL_DATE, 1);
        return QDate::fromJulianDay(m_cal->get(UCAL_JULIAN_DAY, status));
    }

private:
    std::unique_ptr<icu::Calendar> m_cal;
};

struct IcuYue {
    int month;
    bool leap;
    QDate first;
    int days;
};

// The months of a lunar year as ICU has them, in order.
QList<IcuYue> icuYue(IcuNongLi& icu, const int year)
{
    QList<IcuYue> months;
    const QDate end = icu.xinNian(year + 1);
    for (QDate d = icu.xinNian(year); d < end;) {
        const TNongLiRiQi first = icu.nongLi(d);
        const int days = icu.nongLi(d.addDays(29)).day == 30 ? 30 : 29;
        months.append({first.month, first.leap, d, days});
        d = d.addDays(days);
    }
    return months;
}

} // namespace

class tst_NongLi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(IcuNongLi().ok()); }

    void everyYearMatchesIcu();
    void everyDayMatchesIcu();
    void majorTermsFitTheTable();

    void nongLiRiQi_data();
    void nongLiRiQi();
    void zhuanGongLi_data();
    void zhuanGongLi();
    void youXiao_data();
    void youXiao();

    void jieQi_data();
    void jieQi();
    void ganZhi_data();
    void ganZhi();
    void names();
    void xingZuo_data();
    void xingZuo();
};

// ICU's Chinese calendar computes the moon coarsely and puts these new moons
// (and in 1917, 1922 and 1987 the solar term deciding the leap month) on the
// wrong side of midnight, Beijing time. Each range is one lunar month where the
// published calendar, which the table follows, differs from ICU.
struct IcuAbweichung {
    QDate first;
    QDate last;
    const char* ours;
};

const IcuAbweichung kIcuAbweichung[] = {
    {QDate(1917, 3, 23), QDate(1917, 5, 20), "一九一七年闰二月初一"},  // 谷雨 04-21 00:03 (local mean time)
    {QDate(1922, 6, 25), QDate(1922, 8, 22), "一九二二年闰五月初一"},  // 大暑 07-24 00:05 (local mean time)
    {QDate(1954, 2, 3), QDate(1954, 3, 4), "一九五四年正月初一"},      // new moon 23:55
    {QDate(1955, 2, 22), QDate(1955, 3, 23), "一九五五年二月初一"},    // new moon 23:54
    {QDate(1987, 7, 26), QDate(1987, 9, 22), "一九八七年闰六月初一"},  // 处暑 08-24 00:09
    {QDate(1999, 1, 17), QDate(1999, 2, 15), "一九九八年腊月初一"},    // new moon 23:46
    {QDate(2012, 8, 17), QDate(2012, 9, 15), "二零一二年七月初一"},    // new moon 23:54
    {QDate(2018, 11, 7), QDate(2018, 12, 6), "二零一八年九月三十"},    // new moon 11-08 00:02
    {QDate(2027, 2, 6), QDate(2027, 3, 7), "二零二七年正月初一"},      // new moon 23:56
    {QDate(2030, 2, 2), QDate(2030, 3, 3), "二零二九年腊月三十"},      // new moon 02-03 00:07
    {QDate(2070, 3, 12), QDate(2070, 4, 10), "二零七零年二月初一"},    // new moon 23:52
};

void tst_NongLi::everyYearMatchesIcu()
{
    IcuNongLi icu;
    QList<int> differ;
    for (int year = 1900; year <= 2100; ++year) {
        const QList<IcuYue> months = icuYue(icu, year);
        int leap = 0;
        int leapDays = 0;
        int total = 0;
        bool same = true;
        for (const IcuYue& m : months) {
            total += m.days;
            if (m.leap) {
                leap = m.month;
                leapDays = m.days;
            } else if (Glo_NongLiYueTianShu(year, m.month) != m.days) {
                same = false;
            }
        }
        same = same && Glo_NongLiRunYue(year) == leap && Glo_NongLiRunYueTianShu(year) == leapDays &&
               Glo_NongLiNianTianShu(year) == total;
        const QDate newYear = months.first().first;
        if (year >= 1901 && year <= 2099)
            same = same && Glo_NongLiZhuanGongLi(year, 1, 1, false) == newYear;
        if (!same)
            differ.append(year);
    }
    QCOMPARE(differ, QList<int>({1917, 1922, 1953, 1954, 1955, 1987, 1998, 2012, 2018, 2026, 2027, 2029, 2030, 2070}));
}

// Both directions for every day the table covers.
void tst_NongLi::everyDayMatchesIcu()
{
    IcuNongLi icu;
    struct Range {
        QDate first;
        QDate last;
        QString ours;
    };
    QList<Range> ranges;
    for (QDate d(1900, 1, 31); d < QDate(2100, 12, 31); d = d.addDays(1)) {
        const TNongLiRiQi r = icu.nongLi(d);
        const QString expected = Glo_NongLiNianMing(r.year) + Glo_NongLiYueMing(r.month, r.leap) +
                                 Glo_NongLiRiMing(r.day);
        const QString text = Glo_NongLiRiQi(d, true, true, true);
        if (text != expected) {
            if (!ranges.isEmpty() && ranges.last().last == d.addDays(-1))
                ranges.last().last = d;
            else
                ranges.append({d, d, text});
            continue;
        }
        if (r.year >= 1901 && r.year <= 2099) {
            const QDate back = Glo_NongLiZhuanGongLi(r.year, r.month, r.day, r.leap);
            if (back != d)
                QFAIL(qPrintable(QStringLiteral("%1 back as %2").arg(d.toString(Qt::ISODate),
                                                                     back.toString(Qt::ISODate))));
        }
    }
    QCOMPARE(ranges.size(), static_cast<qsizetype>(std::size(kIcuAbweichung)));
    for (int i = 0; i < ranges.size(); ++i) {
        QCOMPARE(ranges.at(i).first, kIcuAbweichung[i].first);
        QCOMPARE(ranges.at(i).last, kIcuAbweichung[i].last);
        QCOMPARE(ranges.at(i).ours, QString::fromUtf8(kIcuAbweichung[i].ours));
    }
}

// The table against our own solar terms: 冬至 always falls in the eleventh
// month, and a leap month never holds a major (odd-numbered) term.
void tst_NongLi::majorTermsFitTheTable()
{
    for (int year = 1901; year <= 2099; ++year) {
        const QString dongZhi = Glo_NongLiRiQi(Glo_JieQiRiQi(year, 23), false, true, false);
        QVERIFY2(dongZhi == QStringLiteral("十一月"), qPrintable(QString::number(year)));
        const int leap = Glo_NongLiRunYue(year);
        if (!leap)
            continue;
        const QDate first = Glo_NongLiZhuanGongLi(year, leap, 1, true);
        const QDate last = first.addDays(Glo_NongLiRunYueTianShu(year) - 1);
        for (int y = first.year(); y <= last.year(); ++y) {
            for (int term = 1; term < 24; term += 2) {
                const QDate d = Glo_JieQiRiQi(y, term);
                QVERIFY2(d < first || d > last, qPrintable(QStringLiteral("%1 leap %2").arg(year).arg(leap)));
            }
        }
    }
}

void tst_NongLi::nongLiRiQi_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("year");
    QTest::addColumn<bool>("month");
    QTest::addColumn<bool>("day");
    QTest::addColumn<QString>("text");

    QTest::newRow("first day") << QDate(1900, 1, 31) << true << true << true << QStringLiteral("一九零零年正月初一");
    QTest::newRow("before table") << QDate(1900, 1, 30) << true << true << true << QString();
    QTest::newRow("new year 2025") << QDate(2025, 1, 29) << true << true << true << QStringLiteral("二零二五年正月初一");
    QTest::newRow("eve 2025") << QDate(2025, 1, 28) << true << true << true << QStringLiteral("二零二四年腊月廿九");
    QTest::newRow("leap sixth") << QDate(2025, 7, 25) << false << true << true << QStringLiteral("闰六月初一");
    QTest::newRow("sixth 30") << QDate(2025, 7, 24) << false << true << true << QStringLiteral("六月三十");
    QTest::newRow("leap second") << QDate(2023, 3, 22) << false << true << true << QStringLiteral("闰二月初一");
    QTest::newRow("leap eleventh") << QDate(2033, 12, 22) << false << true << true << QStringLiteral("闰十一月初一");
    QTest::newRow("last covered") << QDate(2100, 12, 30) << false << true << true << QStringLiteral("十一月三十");
    QTest::newRow("after table") << QDate(2100, 12, 31) << true << true << true << QString();
    QTest::newRow("day only") << QDate(2025, 2, 12) << false << false << true << QStringLiteral("十五");
    QTest::newRow("year only") << QDate(2000, 6, 1) << true << false << false << QStringLiteral("二零零零年");
    QTest::newRow("nothing") << QDate(2025, 2, 12) << false << false << false << QString();
    QTest::newRow("invalid") << QDate() << true << true << true << QString();
}

void tst_NongLi::nongLiRiQi()
{
    QFETCH(QDate, date);
    QFETCH(bool, year);
    QFETCH(bool, month);
    QFETCH(bool, day);
    QFETCH(QString, text);
    QCOMPARE(Glo_NongLiRiQi(date, year, month, day), text);
}

void tst_NongLi::zhuanGongLi_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<QDate>("solar");

    const QDate none(1, 1, 1);
    QTest::newRow("leap sixth") << 2025 << 6 << 1 << true << QDate(2025, 7, 25);
    QTest::newRow("sixth 30") << 2025 << 6 << 30 << false << QDate(2025, 7, 24);
    QTest::newRow("leap 29") << 2025 << 6 << 29 << true << QDate(2025, 8, 22);
    QTest::newRow("leap 30 of a short leap month") << 2025 << 6 << 30 << true << none;
    QTest::newRow("no leap second in 2024") << 2024 << 2 << 1 << true << none;
    QTest::newRow("30 of a short month") << 2025 << 2 << 30 << false << none;
    QTest::newRow("month 13") << 2025 << 13 << 1 << false << none;
    QTest::newRow("day 0") << 2025 << 1 << 0 << false << none;
    QTest::newRow("year 1900") << 1900 << 5 << 1 << false << none;
    QTest::newRow("year 2100") << 2100 << 5 << 1 << false << none;
    QTest::newRow("first valid") << 1901 << 1 << 1 << false << QDate(1901, 2, 19);
}

void tst_NongLi::zhuanGongLi()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, leap);
    QFETCH(QDate, solar);
    QCOMPARE(Glo_NongLiZhuanGongLi(static_cast<ushort>(year), static_cast<ushort>(month), static_cast<ushort>(day),
                                   leap),
             solar);
}

void tst_NongLi::youXiao_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<bool>("valid");

    QTest::newRow("regular") << 2025 << 6 << 30 << false << true;
    QTest::newRow("leap of the year") << 2025 << 6 << 29 << true << true;
    QTest::newRow("leap of another month") << 2025 << 5 << 1 << true << false;
    QTest::newRow("30 in a 29-day month") << 2025 << 2 << 30 << false << false;
    QTest::newRow("day 31") << 2025 << 1 << 31 << false << false;
    QTest::newRow("before 1901") << 1900 << 1 << 1 << false << false;
    QTest::newRow("after 2099") << 2100 << 1 << 1 << false << false;
    // 2017 has a 30-day leap sixth month.
    QTest::newRow("30 of a long leap month") << 2017 << 6 << 30 << true << true;
}

void tst_NongLi::youXiao()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, leap);
    QFETCH(bool, valid);
    QCOMPARE(Glo_NongLiRiQiYouXiao({year, month, day, leap}), valid);
}

void tst_NongLi::jieQi_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    // Published dates, Beijing time; the first ones fall close to midnight,
    // where a mean-year approximation gives the wrong day.
    QTest::newRow("2017 冬至 00:28") << 2017 << 23 << QDate(2017, 12, 22) << QStringLiteral("冬至");
    QTest::newRow("2021 冬至 23:59") << 2021 << 23 << QDate(2021, 12, 21) << QStringLiteral("冬至");
    QTest::newRow("2020 小暑 23:14") << 2020 << 12 << QDate(2020, 7, 6) << QStringLiteral("小暑");
    QTest::newRow("2009 立春 00:49") << 2009 << 2 << QDate(2009, 2, 4) << QStringLiteral("立春");
    QTest::newRow("2021 立春 22:58") << 2021 << 2 << QDate(2021, 2, 3) << QStringLiteral("立春");
    QTest::newRow("2024 立春") << 2024 << 2 << QDate(2024, 2, 4) << QStringLiteral("立春");
    QTest::newRow("2020 夏至") << 2020 << 11 << QDate(2020, 6, 21) << QStringLiteral("夏至");
    QTest::newRow("2022 春分 23:33") << 2022 << 5 << QDate(2022, 3, 20) << QStringLiteral("春分");
    QTest::newRow("2025 清明") << 2025 << 6 << QDate(2025, 4, 4) << QStringLiteral("清明");
    QTest::newRow("2025 小寒") << 2025 << 0 << QDate(2025, 1, 5) << QStringLiteral("小寒");
}

void tst_NongLi::jieQi()
{
    QFETCH(int, year);
    QFETCH(int, index);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(Glo_JieQiRiQi(year, index), date);
    QCOMPARE(Glo_JieQiMing(date), name);
    QCOMPARE(Glo_JieQiMing(date.addDays(1)), QString());
}

void tst_NongLi::ganZhi_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("yearAnimal");
    QTest::addColumn<QString>("monthDay");

    QTest::newRow("1900-01-01") << QDate(1900, 1, 1) << QStringLiteral("己亥(猪)年") << QStringLiteral("丙子月甲戌日");
    QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << QStringLiteral("己卯(兔)年") << QStringLiteral("丙子月戊午日");
    QTest::newRow("mid 2025") << QDate(2025, 7, 1) << QStringLiteral("乙巳(蛇)年") << QStringLiteral("壬午月辛未日");
    // The year and month change at 立春, not at the lunar new year.
    QTest::newRow("2009-02-03 before 立春") << QDate(2009, 2, 3) << QStringLiteral("戊子(鼠)年")
                                            << QStringLiteral("乙丑月己卯日");
    QTest::newRow("2009-02-04 立春") << QDate(2009, 2, 4) << QStringLiteral("己丑(牛)年")
                                     << QStringLiteral("丙寅月庚辰日");
    QTest::newRow("2021-02-03 立春") << QDate(2021, 2, 3) << QStringLiteral("辛丑(牛)年")
                                     << QStringLiteral("庚寅月壬午日");
    QTest::newRow("January after 小寒") << QDate(2025, 1, 20) << QStringLiteral("甲辰(龙)年")
                                        << QStringLiteral("丁丑月己丑日");
}

void tst_NongLi::ganZhi()
{
    QFETCH(QDate, date);
    QFETCH(QString, yearAnimal);
    QFETCH(QString, monthDay);
    QCOMPARE(Glo_GanZhiRiQi(date, true, true, false, false, true), yearAnimal);
    QCOMPARE(Glo_GanZhiRiQi(date, false, false, true, true, false), monthDay);
}

void tst_NongLi::names()
{
    const QDate d(2025, 7, 1);
    QCOMPARE(Glo_GanZhiRiQi(d, false, true, false, false, false), QStringLiteral("蛇"));
    QCOMPARE(Glo_GanZhiRiQi(d, true, false, false, false, false), QStringLiteral("乙巳"));
    QCOMPARE(Glo_GanZhiRiQi(d, false, false, false, false, true), QStringLiteral("年"));
    QCOMPARE(Glo_GanZhiRiQi(QDate(), true, true, true, true, true), QString());
    QCOMPARE(Glo_GanZhi(0), QStringLiteral("甲子"));
    QCOMPARE(Glo_GanZhi(59), QStringLiteral("癸亥"));
    QCOMPARE(Glo_GanZhi(-1), QStringLiteral("癸亥"));
    QCOMPARE(Glo_ShengXiao(13), QStringLiteral("牛"));

    QCOMPARE(Glo_NongLiNianMing(2025), QStringLiteral("二零二五年"));
    QCOMPARE(Glo_NongLiNianMing(2000), QStringLiteral("二零零零年"));
    const QStringList months{QStringLiteral("正月"), QStringLiteral("二月"), QStringLiteral("三月"),
                             QStringLiteral("四月"), QStringLiteral("五月"), QStringLiteral("六月"),
                             QStringLiteral("七月"), QStringLiteral("八月"), QStringLiteral("九月"),
                             QStringLiteral("十月"), QStringLiteral("十一月"), QStringLiteral("腊月")};
    for (int m = 1; m <= 12; ++m) {
        QCOMPARE(Glo_NongLiYueMing(m, false), months.at(m - 1));
        QCOMPARE(Glo_NongLiYueMing(m, true), QStringLiteral("闰") + months.at(m - 1));
    }
    QCOMPARE(Glo_NongLiYueMing(13, false), QStringLiteral("月"));

    const QList<QPair<int, QString>> days{
        {1, QStringLiteral("初一")},  {10, QStringLiteral("初十")}, {11, QStringLiteral("十一")},
        {19, QStringLiteral("十九")}, {20, QStringLiteral("二十")}, {21, QStringLiteral("廿一")},
        {29, QStringLiteral("廿九")}, {30, QStringLiteral("三十")}, {0, QString()},
        {31, QString()}};
    for (const auto& day : days)
        QCOMPARE(Glo_NongLiRiMing(day.first), day.second);

    QCOMPARE(Glo_JieQiRiQi(2025, 24), QDate());
    QCOMPARE(Glo_JieQiRiQi(2025, -1), QDate());
    QCOMPARE(Glo_NongLiNianTianShu(1899), 0);
    QCOMPARE(Glo_NongLiYueTianShu(2025, 13), 0);
}

void tst_NongLi::xingZuo_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");

    QTest::newRow("01-19") << QDate(2025, 1, 19) << QStringLiteral("摩羯座");
    QTest::newRow("01-20") << QDate(2025, 1, 20) << QStringLiteral("水瓶座");
    QTest::newRow("02-18") << QDate(2025, 2, 18) << QStringLiteral("水瓶座");
    QTest::newRow("02-19") << QDate(2025, 2, 19) << QStringLiteral("双鱼座");
    QTest::newRow("06-21") << QDate(2025, 6, 21) << QStringLiteral("双子座");
    QTest::newRow("06-22") << QDate(2025, 6, 22) << QStringLiteral("巨蟹座");
    QTest::newRow("10-23") << QDate(2025, 10, 23) << QStringLiteral("天秤座");
    QTest::newRow("10-24") << QDate(2025, 10, 24) << QStringLiteral("天蝎座");
    QTest::newRow("12-21") << QDate(2025, 12, 21) << QStringLiteral("射手座");
    QTest::newRow("12-22") << QDate(2025, 12, 22) << QStringLiteral("摩羯座");
}

void tst_NongLi::xingZuo()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QCOMPARE(Glo_XingZuo(date), sign);
}

QTEST_GUILESS_MAIN(tst_NongLi)
#include "tst_nongli.moc"
