#include "Glo_ShenFenZheng.h"
#include "JinE.h"
#include "RivaZedIre.h"

#include <QTest>

#include <cmath>
#include <limits>

class tst_ShenFenZheng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RivaZedIre::ChuShiHua(); }

    void jiaoYan_data();
    void jiaoYan();
    void shengWei_data();
    void shengWei();
    void jinEDaXie_data();
    void jinEDaXie();
};

void tst_ShenFenZheng::jiaoYan_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("result");

    const QString ok = QStringLiteral("OK");
    const QString length = QStringLiteral("身份证号不是15或者18位");
    const QString character = QStringLiteral("身份证号包含无效字符");
    const QString check = QStringLiteral("身份证号不符合逻辑校验规则");
    const QString birth = QStringLiteral("身份证号出生日期错误");

    QTest::newRow("check digit X") << QStringLiteral("11010519491231002X") << ok;
    QTest::newRow("blanks and lower x") << QStringLiteral("  11010519491231002x ") << ok;
    QTest::newRow("born 2008 leap day") << QStringLiteral("110105200802290011") << ok;
    QTest::newRow("born 2000") << QStringLiteral("440304200001011239") << ok;
    QTest::newRow("15 digits") << QStringLiteral("110105491231002") << ok;
    QTest::newRow("17 characters") << QStringLiteral("11010519491231002") << length;
    QTest::newRow("16 characters") << QStringLiteral("1101051949123100") << length;
    QTest::newRow("empty") << QString() << length;
    QTest::newRow("letter inside") << QStringLiteral("1101051949A231002X") << character;
    QTest::newRow("X not last") << QStringLiteral("X10105194912310020") << character;
    QTest::newRow("15 ending in X") << QStringLiteral("11010549123100X") << character;
    QTest::newRow("full-width digit") << QStringLiteral("11010519491231002１") << character;
    QTest::newRow("inner blank") << QStringLiteral("110105 9491231002X") << character;
    QTest::newRow("wrong check digit") << QStringLiteral("110105194912310021") << check;
    QTest::newRow("check before birth date") << QStringLiteral("110105199002301232") << check;
    QTest::newRow("18 with no such day") << QStringLiteral("110105199002301231") << birth;
    QTest::newRow("2001 has no 29 February") << QStringLiteral("110105200102290010") << birth;
    QTest::newRow("15 with 30 February") << QStringLiteral("110105900230123") << birth;
    QTest::newRow("15 with month 13") << QStringLiteral("110105901301123") << birth;
}

void tst_ShenFenZheng::jiaoYan()
{
    QFETCH(QString, number);
    QFETCH(QString, result);
    QCOMPARE(Glo_JiaoYanShenFenZhengHao(number), result);
}

void tst_ShenFenZheng::shengWei_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("upgraded");

    QTest::newRow("check digit X") << QStringLiteral("110105491231002") << QStringLiteral("11010519491231002X");
    QTest::newRow("trimmed") << QStringLiteral(" 110105900230123 ") << QStringLiteral("110105199002301231");
    QTest::newRow("14 digits") << QStringLiteral("11010549123100") << QString();
    QTest::newRow("18 digits") << QStringLiteral("11010519491231002X") << QString();
    QTest::newRow("letter") << QStringLiteral("11010549123100X") << QString();
    QTest::newRow("full-width digit") << QStringLiteral("11010549123100２") << QString();
}

void tst_ShenFenZheng::shengWei()
{
    QFETCH(QString, number);
    QFETCH(QString, upgraded);
    const QString result = Glo_ShenFenZhengShengWei(number);
    QCOMPARE(result, upgraded);
    // An upgraded number passes the check character rule.
    if (!result.isEmpty())
        QVERIFY(Glo_JiaoYanShenFenZhengHao(result) != QStringLiteral("身份证号不符合逻辑校验规则"));
}

void tst_ShenFenZheng::jinEDaXie_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");

    QTest::newRow("zero") << 0.0 << QStringLiteral("零圆整");
    QTest::newRow("0.05") << 0.05 << QStringLiteral("伍分");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("伍角");
    QTest::newRow("0.55") << 0.55 << QStringLiteral("伍角伍分");
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << QStringLiteral("叁角");
    QTest::newRow("1.05") << 1.05 << QStringLiteral("壹圆零伍分");
    QTest::newRow("1.5") << 1.5 << QStringLiteral("壹圆伍角");
    QTest::newRow("10") << 10.0 << QStringLiteral("壹拾圆整");
    QTest::newRow("10.10") << 10.10 << QStringLiteral("壹拾圆壹角");
    QTest::newRow("10.05") << 10.05 << QStringLiteral("壹拾圆零伍分");
    QTest::newRow("101.01") << 101.01 << QStringLiteral("壹佰零壹圆零壹分");
    QTest::newRow("10010") << 10010.0 << QStringLiteral("壹万零壹拾圆整");
    QTest::newRow("100000") << 100000.0 << QStringLiteral("壹拾万圆整");
    QTest::newRow("123456.78") << 123456.78 << QStringLiteral("壹拾贰万叁仟肆佰伍拾陆圆柒角捌分");
    QTest::newRow("1000000") << 1000000.0 << QStringLiteral("壹佰万圆整");
    QTest::newRow("2005000") << 2005000.0 << QStringLiteral("贰佰万零伍仟圆整");
    QTest::newRow("100000000") << 100000000.0 << QStringLiteral("壹亿圆整");
    QTest::newRow("100000001") << 100000001.0 << QStringLiteral("壹亿零壹圆整");
    QTest::newRow("100010000") << 100010000.0 << QStringLiteral("壹亿零壹万圆整");
    QTest::newRow("250000000.5") << 250000000.5 << QStringLiteral("贰亿伍仟万圆伍角");
    QTest::newRow("1000001000.01") << 1000001000.01 << QStringLiteral("壹拾亿零壹仟圆零壹分");
    QTest::newRow("100000000000") << 100000000000.0 << QStringLiteral("壹仟亿圆整");
    QTest::newRow("999999999999.99") << 999999999999.99
                                     << QStringLiteral("玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分");
    QTest::newRow("10^12") << 1e12 << QStringLiteral("壹万亿圆整");
    QTest::newRow("10^12+1") << 1000000000001.0 << QStringLiteral("壹万亿零壹圆整");
    QTest::newRow("12345678901234.56") << 12345678901234.56
                                       << QStringLiteral("壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万零壹仟贰佰叁拾肆圆伍角陆分");
    // A negative amount's words say it is negative.
    QTest::newRow("negative") << -25.3 << QStringLiteral("负贰拾伍圆叁角");
    QTest::newRow("-1.50") << -1.5 << QStringLiteral("负壹圆伍角");
    QTest::newRow("negative half cent") << -0.005 << QStringLiteral("负壹分");
    QTest::newRow("negative, rounds to nothing") << -0.004 << QStringLiteral("零圆整");
    // Rounded as money: half a cent up on the decimal value, not on the double.
    QTest::newRow("1.005") << 1.005 << QStringLiteral("壹圆零壹分");
    QTest::newRow("rounds to nothing") << 0.001 << QStringLiteral("零圆整");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("零圆整");
    QTest::newRow("beyond NUMERIC(18,2)") << 1e16 << QString();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QString();
}

void tst_ShenFenZheng::jinEDaXie()
{
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(Glo_JinEDaXie(amount), words);
    // The words of whole cents agree.
    if (std::isfinite(amount) && std::fabs(amount) < 1e15)
        QCOMPARE(Glo_JinEDaXieFen(jine::fen(amount)), words);
}

QTEST_GUILESS_MAIN(tst_ShenFenZheng)
#include "tst_shenfenzheng.moc"
