#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"

#include <QHash>
#include <QTest>

#include <cmath>
#include <limits>

// A small stand-in for the data module's pinyin dictionary.
class TestZiDian
{
public:
    QHash<QString, QString> entries;
    QStringList asked;

    TPinYinZiDian lookup()
    {
        return [this](const QString& zi) {
            asked.append(zi);
            return entries.value(zi, zi);
        };
    }
};

class tst_ZhuanHuan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RivaZedIre::ChuShiHua(); }
    void cleanup() { Glo_SheZhiPinYinZiDian({}); }

    void pinYinJianSuoMa_data();
    void pinYinJianSuoMa();
    void pinYinAsksDictionaryPerCharacter();
    void pinYinWithoutDictionary();

    void biJiaoShuZhi_data();
    void biJiaoShuZhi();
    void siSheWuRu_data();
    void siSheWuRu();
    void singlePrecisionOverloads();

    void nianLingWenBen_data();
    void nianLingWenBen();
    void nianLingWenBenDefaultsToToday();

    void jieXiRiQi_data();
    void jieXiRiQi();
    void riKaiShiRiJieShu();
    void kuaDuTianShu_data();
    void kuaDuTianShu();

    void packedLists();
};

void tst_ZhuanHuan::pinYinJianSuoMa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");

    QTest::newRow("mixed") << QStringLiteral("张三 abc-12 X.") << QStringLiteral("ZSabc12X");
    QTest::newRow("range ends") << QStringLiteral("啊座") << QStringLiteral("AZ");
    // 缩 (0xCBF5) and 选 (0xD1A1) sit in the two gaps of the ranges.
    QTest::newRow("gap S") << QStringLiteral("收缩") << QStringLiteral("SS");
    QTest::newRow("gap X") << QStringLiteral("选择") << QStringLiteral("XZ");
    QTest::newRow("level-2 hanzi") << QStringLiteral("朱镕基") << QStringLiteral("ZRJ");
    QTest::newRow("traditional") << QStringLiteral("張") << QStringLiteral("Z");
    // GBK codes whose first byte lies in the ranges but are no GB2312 codes
    // (second byte below 0xA1): 膠 0xC47A, 華 0xC841, 藥 0xCB8E.
    QTest::newRow("traditional inside the range bytes") << QStringLiteral("阿莫西林膠囊") << QStringLiteral("AMXLJN");
    QTest::newRow("traditional name") << QStringLiteral("劉德華") << QStringLiteral("LDH");
    QTest::newRow("traditional drug") << QStringLiteral("感冒藥") << QStringLiteral("GMY");
    // Outside GBK: known to the dictionary, or dropped; never shifting its neighbours.
    QTest::newRow("outside GBK known") << QStringLiteral("王𠀀镕") << QStringLiteral("WQR");
    QTest::newRow("outside GBK unknown") << QStringLiteral("😀李a") << QStringLiteral("La");
    QTest::newRow("symbol unknown") << QStringLiteral("李，四") << QStringLiteral("L，S");
    QTest::newRow("euro single byte") << QStringLiteral("€王") << QStringLiteral("€W");
    QTest::newRow("empty") << QString() << QString();
}

void tst_ZhuanHuan::pinYinJianSuoMa()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    TestZiDian ziDian;
    ziDian.entries = {{QStringLiteral("缩"), QStringLiteral("S")},
                      {QStringLiteral("选"), QStringLiteral("X")},
                      {QStringLiteral("镕"), QStringLiteral("R")},
                      {QStringLiteral("張"), QStringLiteral("Z")},
                      {QStringLiteral("膠"), QStringLiteral("J")},
                      {QStringLiteral("劉"), QStringLiteral("L")},
                      {QStringLiteral("華"), QStringLiteral("H")},
                      {QStringLiteral("藥"), QStringLiteral("Y")},
                      {QStringLiteral("𠀀"), QStringLiteral("Q")}};
    Glo_SheZhiPinYinZiDian(ziDian.lookup());
    QCOMPARE(Glo_PinYinJianSuoMa(text), code);
}

void tst_ZhuanHuan::pinYinAsksDictionaryPerCharacter()
{
    TestZiDian ziDian;
    Glo_SheZhiPinYinZiDian(ziDian.lookup());
    Glo_PinYinJianSuoMa(QStringLiteral("张𠀀缩镕a，"));
    // Range-mapped characters and ASCII are never looked up; the others one at a time.
    QCOMPARE(ziDian.asked, QStringList({QStringLiteral("𠀀"), QStringLiteral("缩"), QStringLiteral("镕"),
                                        QStringLiteral("，")}));
}

void tst_ZhuanHuan::pinYinWithoutDictionary()
{
    // Until the data module plugs in, characters outside the ranges pass through.
    QCOMPARE(Glo_PinYinJianSuoMa(QStringLiteral("朱镕基 1")), QStringLiteral("Z镕J1"));
    QCOMPARE(Glo_PinYinJianSuoMa(QStringLiteral("𠀀王")), QStringLiteral("W"));
}

void tst_ZhuanHuan::biJiaoShuZhi_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("result");

    QTest::newRow("0.1+0.2 vs 0.3") << 0.1 + 0.2 << 0.3 << 0;
    QTest::newRow("cents differ") << 100.00 << 100.01 << 2;
    QTest::newRow("greater") << 2.0 << 1.0 << 1;
    QTest::newRow("smaller") << 1.0 << 2.0 << 2;
    QTest::newRow("near zero") << 1e-13 << 0.0 << 0;
    QTest::newRow("tiny but real") << 1e-9 << 0.0 << 1;
    QTest::newRow("large amounts keep cents") << 123456789.13 << 123456789.12 << 1;
    QTest::newRow("negative") << -5.0 << -4.99 << 2;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 2;
}

void tst_ZhuanHuan::biJiaoShuZhi()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, result);
    QCOMPARE(Glo_BiJiaoShuZhi(a, b), result);
    QCOMPARE(Glo_ShuZhiXiangDeng(a, b), result == 0);
}

void tst_ZhuanHuan::siSheWuRu_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");

    QTest::newRow("half up") << 0.125 << 2 << 0.13;
    QTest::newRow("half away from zero") << -0.125 << 2 << -0.13;
    // The product is taken in double: 2.345 x 100 and 0.015 x 100 come out at
    // .5 or above, 1.005 x 100 at 100.49999999999999.
    QTest::newRow("2.345") << 2.345 << 2 << 2.35;
    QTest::newRow("0.015") << 0.015 << 2 << 0.02;
    QTest::newRow("1.005") << 1.005 << 2 << 1.0;
    QTest::newRow("no decimals unchanged") << -2.5 << 0 << -2.5;
    QTest::newRow("negative decimals unchanged") << 1234.5678 << -1 << 1234.5678;
    // Past 2^31 hundredths: a 32-bit intermediate would overflow here.
    QTest::newRow("above 21 million") << 123456789.125 << 2 << 123456789.13;
    QTest::newRow("above 21 million negative") << -123456789.125 << 2 << -123456789.13;
    QTest::newRow("billions") << 98765432109.994 << 2 << 98765432109.99;
    QTest::newRow("beyond double fraction") << 1e17 << 2 << 1e17;
    QTest::newRow("three decimals") << 0.0625 << 3 << 0.063;
}

void tst_ZhuanHuan::siSheWuRu()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QCOMPARE(Glo_SiSheWuRu(value, decimals), rounded);
}

void tst_ZhuanHuan::singlePrecisionOverloads()
{
    QCOMPARE(Glo_SiSheWuRu(0.125f, 2), 0.13f);
    QCOMPARE(Glo_SiSheWuRu(-0.125f, 2), -0.13f);
    QCOMPARE(Glo_BiJiaoShuZhi(2.0f, 1.0f), 1);
    QCOMPARE(Glo_BiJiaoShuZhi(1.0f, 2.0f), 2);
    QVERIFY(Glo_ShuZhiXiangDeng(0.5f, 0.5f));
    QVERIFY(!Glo_ShuZhiXiangDeng(100.0f, 100.01f));
    // NaN never compares equal, also in single precision.
    QCOMPARE(Glo_BiJiaoShuZhi(std::numeric_limits<float>::quiet_NaN(), 1.0f), 2);
}

void tst_ZhuanHuan::nianLingWenBen_data()
{
    QTest::addColumn<QVariant>("birth");
    QTest::addColumn<QVariant>("reference");
    QTest::addColumn<QString>("text");

    const auto d = [](int y, int m, int day) { return QVariant(QDate(y, m, day)); };
    QTest::newRow("born on the day") << d(2025, 5, 20) << d(2025, 5, 20) << QStringLiteral("0岁");
    QTest::newRow("born after reference") << d(2025, 6, 1) << d(2025, 5, 20) << QStringLiteral("0岁");
    QTest::newRow("day ignored") << d(2010, 5, 20) << d(2025, 5, 10) << QStringLiteral("15岁");
    QTest::newRow("17 and months") << d(2007, 8, 1) << d(2025, 3, 1) << QStringLiteral("17岁7月");
    QTest::newRow("18 same month") << d(2007, 3, 31) << d(2025, 3, 1) << QStringLiteral("18岁");
    QTest::newRow("adult before birthday month") << d(1990, 6, 15) << d(2025, 3, 1) << QStringLiteral("34岁");
    QTest::newRow("adult after birthday month") << d(1990, 6, 15) << d(2025, 7, 1) << QStringLiteral("35岁");
    QTest::newRow("child later month") << d(2020, 3, 15) << d(2025, 5, 1) << QStringLiteral("5岁2月");
    QTest::newRow("child earlier month") << d(2020, 8, 15) << d(2025, 5, 1) << QStringLiteral("4岁9月");
    QTest::newRow("one year same month") << d(2024, 5, 20) << d(2025, 5, 1) << QStringLiteral("1岁");
    QTest::newRow("one year later month") << d(2024, 3, 15) << d(2025, 5, 1) << QStringLiteral("1岁2月");
    QTest::newRow("months and days") << d(2025, 3, 10) << d(2025, 5, 20) << QStringLiteral("2月10天");
    QTest::newRow("days") << d(2025, 5, 10) << d(2025, 5, 20) << QStringLiteral("10天");
    QTest::newRow("month end anniversary") << d(2025, 1, 31) << d(2025, 2, 28) << QStringLiteral("1月");
    QTest::newRow("leap February") << d(2024, 1, 31) << d(2024, 3, 1) << QStringLiteral("1月1天");
    QTest::newRow("day before month end") << d(2025, 1, 31) << d(2025, 2, 27) << QStringLiteral("27天");
    QTest::newRow("across new year") << d(2024, 5, 20) << d(2025, 3, 19) << QStringLiteral("9月27天");
    QTest::newRow("across new year month end") << d(2024, 12, 31) << d(2025, 2, 28) << QStringLiteral("2月");
    QTest::newRow("date-time birth") << QVariant(QDateTime(QDate(2010, 5, 20), QTime(23, 30))) << d(2025, 6, 1)
                                     << QStringLiteral("15岁1月");
    QTest::newRow("text birth") << QVariant(QStringLiteral("2010-05-20")) << d(2025, 6, 1)
                                << QStringLiteral("15岁1月");
    QTest::newRow("null birth") << QVariant(QDate()) << d(2025, 6, 1) << QString();
    QTest::newRow("empty text birth") << QVariant(QString()) << d(2025, 6, 1) << QString();
    QTest::newRow("no birth") << QVariant() << d(2025, 6, 1) << QString();
    QTest::newRow("reference not a date") << d(2010, 5, 20) << QVariant(QStringLiteral("abc")) << QString();
}

void tst_ZhuanHuan::nianLingWenBen()
{
    QFETCH(QVariant, birth);
    QFETCH(QVariant, reference);
    QFETCH(QString, text);
    QCOMPARE(Glo_NianLingWenBen(birth, reference), text);
}

void tst_ZhuanHuan::nianLingWenBenDefaultsToToday()
{
    QCOMPARE(Glo_NianLingWenBen(QDate::currentDate().addDays(-3)), QStringLiteral("3天"));
    QCOMPARE(Glo_NianLingWenBen(QDate::currentDate()), QStringLiteral("0岁"));
}

void tst_ZhuanHuan::jieXiRiQi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("valid") << QStringLiteral("20250228") << QDate(2025, 2, 28);
    QTest::newRow("trailing blank") << QStringLiteral("20250228 ") << QDate(2025, 2, 28);
    QTest::newRow("last year") << QStringLiteral("21001231") << QDate(2100, 12, 31);
    QTest::newRow("no such day") << QStringLiteral("20250230") << QDate();
    QTest::newRow("year too early") << QStringLiteral("18991231") << QDate();
    QTest::newRow("year too late") << QStringLiteral("21010101") << QDate();
    QTest::newRow("seven digits") << QStringLiteral("2025022") << QDate();
    QTest::newRow("leading blank") << QStringLiteral(" 20250228") << QDate();
    QTest::newRow("separators") << QStringLiteral("2025-2-8") << QDate();
    QTest::newRow("letter") << QStringLiteral("2025022a") << QDate();
    QTest::newRow("month 13") << QStringLiteral("20251301") << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

void tst_ZhuanHuan::jieXiRiQi()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const QDateTime before(QDate(2000, 1, 1), QTime(8, 0));
    QDateTime out = before;
    QCOMPARE(Glo_JieXiRiQi(text, QTime(10, 30, 15), out), date.isValid());
    if (date.isValid())
        QCOMPARE(out, QDateTime(date, QTime(10, 30, 15)));
    else
        QCOMPARE(out, before);
}

void tst_ZhuanHuan::riKaiShiRiJieShu()
{
    const QDateTime noon(QDate(2025, 3, 5), QTime(13, 45, 10, 500));
    for (const QDateTime& start : {Glo_RiKaiShi(noon), Glo_RiKaiShi(noon.date())}) {
        QCOMPARE(start.date(), QDate(2025, 3, 5));
        QCOMPARE(start.time(), QTime(0, 0, 0, 0));
        QCOMPARE(start.timeSpec(), Qt::LocalTime);
    }
    for (const QDateTime& end : {Glo_RiJieShu(noon), Glo_RiJieShu(noon.date())}) {
        QCOMPARE(end.date(), QDate(2025, 3, 5));
        QCOMPARE(end.time(), QTime(23, 59, 59, 999));
        QCOMPARE(end.timeSpec(), Qt::LocalTime);
    }
    // The bounds take in the whole day and nothing of the next.
    QCOMPARE(Glo_RiKaiShi(noon).msecsTo(Glo_RiJieShu(noon)), qint64(86399999));
    QCOMPARE(Glo_ZuHeRiQiShiJian(QDate(2025, 3, 5), QTime(7, 8, 9)), QDateTime(QDate(2025, 3, 5), QTime(7, 8, 9)));
}

void tst_ZhuanHuan::kuaDuTianShu_data()
{
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<int>("days");

    const QDateTime late(QDate(2025, 1, 1), QTime(23, 59));
    const QDateTime early(QDate(2025, 1, 2), QTime(0, 1));
    QTest::newRow("minutes apart over midnight") << late << early << 2;
    QTest::newRow("reversed") << early << late << 2;
    QTest::newRow("same instant") << late << late << 1;
    QTest::newRow("across year") << QDateTime(QDate(2024, 12, 31), QTime(12, 0))
                                 << QDateTime(QDate(2025, 1, 2), QTime(1, 0)) << 3;
    QTest::newRow("invalid") << QDateTime() << late << 0;
}

void tst_ZhuanHuan::kuaDuTianShu()
{
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(int, days);
    QCOMPARE(Glo_KuaDuTianShu(a, b), days);
}

void tst_ZhuanHuan::packedLists()
{
    QStringList out{QStringLiteral("old")};

    const QString packed = Glo_Base64BianMaLieBiao({QStringLiteral("a"), QString(), QStringLiteral("b")});
    QCOMPARE(packed, QStringLiteral("YQ==||Yg=="));
    QCOMPARE(Glo_Base64JieMaLieBiao(packed, out), 3);
    QCOMPARE(out, QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));

    // Codes may hold the separator itself and any script.
    const QStringList codes{QStringLiteral("8301|0042"), QStringLiteral("追溯码 𠀀"), QStringLiteral("x")};
    QCOMPARE(Glo_Base64JieMaLieBiao(Glo_Base64BianMaLieBiao(codes), out), 3);
    QCOMPARE(out, codes);

    QCOMPARE(Glo_Base64BianMaLieBiao({QString()}), QString());
    QCOMPARE(Glo_Base64BianMaLieBiao({}), QString());
    QCOMPARE(Glo_Base64JieMaLieBiao(QString(), out), 0);
    QVERIFY(out.isEmpty());

    // Characters outside the alphabet are skipped; decoding stops at a zero byte.
    QCOMPARE(Glo_Base64JieMaLieBiao(QStringLiteral("Y Q=\n=|") + QString::fromLatin1(QByteArray("ab\0cd", 5).toBase64()),
                                    out),
             2);
    QCOMPARE(out, QStringList({QStringLiteral("a"), QStringLiteral("ab")}));
}

QTEST_GUILESS_MAIN(tst_ZhuanHuan)
#include "tst_zhuanhuan.moc"
