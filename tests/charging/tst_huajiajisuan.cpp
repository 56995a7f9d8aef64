#include "HuaJiaJiSuan.h"
#include "JinE.h"
#include "RivaZedIre.h"

#include <QTest>

#include <limits>

namespace {

// "quantity x list price x executed price" -> one line.
TShouFeiDanMingXiJiLu line(int id, int sl, double k1, double k2)
{
    TShouFeiDanMingXiJiLu l;
    l.MINGXIJILUSN = id;
    l.SL = sl;
    l.DJ_K1 = k1;
    l.DJ_K2 = k2;
    return l;
}

// An order's item: summed doses and summed doses x price, as read.
TShouFeiDanMingXiJiLu orderItem(int id, double quantity, double amount)
{
    TShouFeiDanMingXiJiLu l;
    l.MINGXIJILUSN = id;
    l.SheZhiDingDanHeJi(quantity, amount, amount);
    return l;
}

QString cents(std::initializer_list<qint64> values)
{
    QStringList out;
    for (qint64 v : values)
        out << jine::wenBen(v);
    return out.join(QLatin1Char('|'));
}

} // namespace

Q_DECLARE_METATYPE(QList<TShouFeiDanMingXiJiLu>)
Q_DECLARE_METATYPE(HuaJiaZiDuan)

// The charging desk's save arithmetic without the window: totals exact to
// the cent, the checks of the typed split in their order with their texts,
// the split of the list total, and the slip's head and lines.
class TestHuaJiaJiSuan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void totals_data();
    void totals();
    void lineShares_data();
    void lineShares();
    void orderItemPricing_data();
    void orderItemPricing();
    void checks_data();
    void checks();
    void slipHead_data();
    void slipHead();
    void slipLinesKeepTheStoredScale();
};

void TestHuaJiaJiSuan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestHuaJiaJiSuan::totals_data()
{
    QTest::addColumn<QList<TShouFeiDanMingXiJiLu>>("lines");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("total");

    using L = QList<TShouFeiDanMingXiJiLu>;
    QTest::newRow("nothing") << L{} << "0.00" << "0.00";
    // Half away from zero on the exact decimal, not on the double below it.
    QTest::newRow("1 x 1.005") << L{line(1, 1, 1.005, 1.005)} << "1.01" << "1.01";
    QTest::newRow("7 x 0.145") << L{line(1, 7, 0.145, 0.145)} << "1.02" << "1.02";
    QTest::newRow("3 x 0.335") << L{line(1, 3, 0.335, 0.335)} << "1.01" << "1.01";
    // Rounded once for the slip, not line by line.
    QTest::newRow("two lines of 0.004") << L{line(1, 1, 0.004, 0.004), line(2, 1, 0.004, 0.004)} << "0.01"
                                        << "0.01";
    QTest::newRow("exactly the half") << L{line(1, 1, 0.005, 0.005)} << "0.01" << "0.01";
    QTest::newRow("just below the half") << L{line(1, 1, 0.004, 0.004)} << "0.00" << "0.00";
    QTest::newRow("list and executed apart") << L{line(1, 2, 12.5, 10.0), line(2, 1, 3.333, 3.333)} << "28.33"
                                             << "23.33";
    QTest::newRow("largest total") << L{line(1, 1, 9999999.99, 9999999.99)} << "9999999.99" << "9999999.99";
    QTest::newRow("large total from many") << L{line(1, 3, 3333333.33, 3333333.33)} << "9999999.99"
                                           << "9999999.99";
    QTest::newRow("large quantity") << L{line(1, 999999, 9.999, 9.999)} << "9998990.00" << "9998990.00";
    // Order items at their weighted prices, 0.0045 each, added up before rounding.
    QTest::newRow("two order items of 0.0045") << L{orderItem(1, 2.0, 0.009), orderItem(2, 2.0, 0.009)} << "0.02"
                                               << "0.02";
    QTest::newRow("order item beside a typed line") << L{orderItem(1, 1.0, 0.0045), line(2, 1, 0.001, 0.001)}
                                                    << "0.01" << "0.01";
}

void TestHuaJiaJiSuan::totals()
{
    QFETCH(QList<TShouFeiDanMingXiJiLu>, lines);
    QFETCH(QString, list);
    QFETCH(QString, total);
    const HuaJiaHeJi heJi = HuaJiaJiSuanHeJi(lines);
    QCOMPARE(jine::wenBen(heJi.lieBiaoFen), list);
    QCOMPARE(jine::wenBen(heJi.zhiXingFen), total);
}

void TestHuaJiaJiSuan::lineShares_data()
{
    QTest::addColumn<QList<TShouFeiDanMingXiJiLu>>("lines"); // in line order
    QTest::addColumn<QString>("shares");

    using L = QList<TShouFeiDanMingXiJiLu>;
    QTest::newRow("nothing") << L{} << "";
    // Each line is its share of the total in line order, as the receipt
    // prints it: 0.38 and 0.37 under 0.75, never 0.38 twice.
    QTest::newRow("two lines of 0.375") << L{line(1, 3, 0.125, 0.125), line(2, 3, 0.125, 0.125)}
                                        << "0.38|0.37";
    QTest::newRow("half cents and a large line")
        << L{line(1, 1, 1.005, 1.005), line(2, 1, 2.005, 2.005), line(3, 1, 12345, 12345)}
        << "1.01|2.00|12345.00";
    // An order item charged beyond its line's three-decimal price: the slip's
    // difference on its largest line, as the receipt prints it (0.126 x 100
    // reads 12.60, the item charges 12.55).
    QTest::newRow("order item at two prices") << L{line(1, 1, 1.005, 1.005), orderItem(2, 100.0, 12.55)}
                                              << "1.01|12.55";
}

void TestHuaJiaJiSuan::lineShares()
{
    QFETCH(QList<TShouFeiDanMingXiJiLu>, lines);
    QFETCH(QString, shares);
    QStringList shown;
    qint64 sum = 0;
    for (const qint64 fen : HuaJiaHangFen(lines)) {
        shown << jine::wenBen(fen);
        sum += fen;
    }
    QCOMPARE(shown.join(QLatin1Char('|')), shares);
    // They add up to what the slip charges.
    QCOMPARE(sum, HuaJiaJiSuanHeJi(lines).zhiXingFen);
}

void TestHuaJiaJiSuan::orderItemPricing_data()
{
    QTest::addColumn<double>("quantity"); // summed doses, three decimals, as read
    QTest::addColumn<double>("amount");   // summed doses x price, six decimals, as read
    QTest::addColumn<int>("sl");
    QTest::addColumn<qint64>("price"); // thousandths
    QTest::addColumn<QString>("charged");

    // Whole units, half away from zero, at one price or several, charged at
    // the weighted price itself; the line keeps it to three decimals.
    QTest::newRow("2.5 doses at two prices") << 2.5 << 4.0 << 3 << qint64(1600) << "4.80";
    QTest::newRow("2.4 doses at two prices") << 2.4 << 3.8 << 2 << qint64(1583) << "3.17";
    QTest::newRow("2.6 doses at one price") << 2.6 << 5.2 << 3 << qint64(2000) << "6.00";
    QTest::newRow("2.4 doses at one price") << 2.4 << 4.8 << 2 << qint64(2000) << "4.00";
    // The line's price rounded half away from zero on its exact value (4.004
    // / 3 is 1.33467, 2.003 / 2 is 1.0015); the charge is not 3 x 1.335.
    QTest::newRow("whole units at two prices") << 3.0 << 4.004 << 3 << qint64(1335) << "4.00";
    QTest::newRow("average on the half") << 2.0 << 2.003 << 2 << qint64(1002) << "2.00";
    // Herbs by the gram: 500 at 0.125 and 500 at 0.126; 60 at 0.125 and 40
    // at 0.126. Not 1000 x 0.126 nor 100 x 0.125.
    QTest::newRow("500 g and 500 g") << 1000.0 << 125.5 << 1000 << qint64(126) << "125.50";
    QTest::newRow("60 g and 40 g") << 100.0 << 12.54 << 100 << qint64(125) << "12.54";
    // Beyond 64 bits of 10^-9 yuan: 4999 x 9999999.995.
    QTest::newRow("largest amounts") << 4999.0 << 49989999975.005 << 4999 << qint64(9999999995) << "49989999975.01";
    // A sum of scale 6 as the driver hands it over (0.025000 read just below).
    QTest::newRow("sum read below its decimal") << 1.0 << 0.024999999999999998 << 1 << qint64(25) << "0.03";
    // Less than half a unit issues nothing: refused, not charged 0.
    QTest::newRow("0.2 x 2 doses") << 0.4 << 0.8 << 0 << qint64(2000) << "0.00";
    QTest::newRow("nothing ordered") << 0.0 << 0.0 << 0 << qint64(0) << "0.00";
}

void TestHuaJiaJiSuan::orderItemPricing()
{
    QFETCH(double, quantity);
    QFETCH(double, amount);
    QFETCH(int, sl);
    QFETCH(qint64, price);
    QFETCH(QString, charged);
    TShouFeiDanMingXiJiLu l = orderItem(1, quantity, amount);
    l.MC = QStringLiteral("阿莫西林");
    l.DW = QStringLiteral("片");
    QCOMPARE(l.SL, sl);
    QCOMPARE(jine::hao(l.DJ_K1), price);
    QCOMPARE(jine::hao(l.DJ_K2), price);
    // Charged at the weighted price, on the slip and on its one line alike.
    QCOMPARE(jine::wenBen(HuaJiaJiSuanHeJi({l}).zhiXingFen), charged);
    QCOMPARE(jine::wenBen(HuaJiaJiSuanHeJi({l}).lieBiaoFen), charged);
    QCOMPARE(jine::wenBen(HuaJiaHangFen({l}).value(0)), charged);
    // Repriced to its own three decimals it no longer charges the order's price.
    if (sl > 0 && l.NaJinE_K2() != sl * price * 1000000) {
        l.DJ_K2 = jine::hao(l.DJ_K2 + 0.001) / 1000.0;
        QCOMPARE(HuaJiaJiSuanHeJi({l}).zhiXingFen, jine::haoFen(sl * (price + 1)));
    }
    // The item is named when it comes to less than one unit.
    const QString refusal = l.BuZuYiGeDanWei();
    QCOMPARE(refusal.isEmpty(), sl >= 1);
    if (!refusal.isEmpty())
        QCOMPARE(refusal, RivaZedIre::ShouFei_YongLiangBuZuYiGe.arg(QStringLiteral("阿莫西林"),
                                                                    QString::number(quantity), QStringLiteral("片")));
}

void TestHuaJiaJiSuan::checks_data()
{
    QTest::addColumn<int>("state"); // 0 ready, 1 saved, 2 no lines, 3 no doctor
    QTest::addColumn<qint64>("list"); // thousandths
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("none"); // "无第三方支付"
    QTest::addColumn<QString>("typed"); // third party|personal payable|paid
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<HuaJiaZiDuan>("field");
    QTest::addColumn<QString>("left"); // the three fields after the checks
    QTest::addColumn<QString>("amounts"); // L|T|G|K|P|third party list|personal list|owed

    const HuaJiaZiDuan box = HuaJiaZiDuan::Wu;
    QTest::newRow("saved already") << 1 << 33000LL << 33000LL << true << "1|2|3" << RivaZedIre::T354_ZheGeDanJuYiCun
                                   << box << "1|2|3" << QString();
    QTest::newRow("no lines: silent") << 2 << 0LL << 0LL << true << "||" << "" << box << "||"
                                      << QString();
    QTest::newRow("no doctor: silent") << 3 << 33000LL << 33000LL << true << "||" << "" << box << "||"
                                       << QString();

    QTest::newRow("no third party: typed parts replaced")
        << 0 << 33000LL << 33000LL << true << "10|5|33.00" << "" << box << "0.00|33.00|33.00"
        << cents({3300, 3300, 0, 3300, 3300, 0, 3300, 0});
    QTest::newRow("everything owed") << 0 << 33000LL << 33000LL << true << "||0" << "" << box << "0.00|33.00|0"
                                     << cents({3300, 3300, 0, 3300, 0, 0, 3300, 3300});
    QTest::newRow("empty paid reads 0") << 0 << 33000LL << 33000LL << true << "|| " << "" << box << "0.00|33.00|0.00"
                                        << cents({3300, 3300, 0, 3300, 0, 0, 3300, 3300});
    QTest::newRow("split with an insurer")
        << 0 << 33000LL << 33000LL << false << "13.20|19.80|19.80" << "" << box << "13.20|19.80|19.80"
        << cents({3300, 3300, 1320, 1980, 1980, 1320, 1980, 0});
    QTest::newRow("empty insurer part reads 0")
        << 0 << 33000LL << 33000LL << false << " |33| " << "" << box << "0.00|33|0.00"
        << cents({3300, 3300, 0, 3300, 0, 0, 3300, 3300});
    QTest::newRow("discount split in proportion")
        << 0 << 40000LL << 30000LL << false << "12|18|18" << "" << box << "12|18|18"
        << cents({4000, 3000, 1200, 1800, 1800, 1600, 2400, 0});
    // 1.01 x 1.00 / 2.00 = 0.505: half away from zero, the rest to the patient.
    QTest::newRow("list split at the half") << 0 << 1010LL << 2000LL << false << "1|1|1" << "" << box << "1|1|1"
                                            << cents({101, 200, 100, 100, 100, 51, 50, 0});
    QTest::newRow("free slip: list on the patient")
        << 0 << 12500LL << 0LL << true << "||0" << "" << box << "0.00|0.00|0"
        << cents({1250, 0, 0, 0, 0, 0, 1250, 0});
    QTest::newRow("largest total") << 0 << 9999999990LL << 9999999990LL << false
                                   << "3333333.33|6666666.66|6666666.66" << "" << box
                                   << "3333333.33|6666666.66|6666666.66"
                                   << cents({999999999, 999999999, 333333333, 666666666, 666666666, 333333333,
                                             666666666, 0});
    // Typed amounts round half away from zero too: 0.015 + 1.004 is 0.02 + 1.00.
    QTest::newRow("typed parts rounded") << 0 << 1015LL << 1015LL << false << "0.015|1.004|0.995" << ""
                                         << box << "0.015|1.004|0.995" << cents({102, 102, 2, 100, 100, 2, 100, 0});

    QTest::newRow("parts not adding up")
        << 0 << 33000LL << 33000LL << false << "10|20|20" << RivaZedIre::T363_DiSanFangYingFuJin
        << HuaJiaZiDuan::GeRenYingFu << "10|20|20" << QString();
    QTest::newRow("one cent short") << 0 << 1015LL << 1015LL << false << "0.015|1.005|0" << RivaZedIre::T363_DiSanFangYingFuJin
                                    << HuaJiaZiDuan::GeRenYingFu << "0.015|1.005|0"
                                    << QString();
    QTest::newRow("paid above payable") << 0 << 33000LL << 33000LL << true << "||33.01" << RivaZedIre::T364_GeRenShiJiZhiFu
                                        << HuaJiaZiDuan::GeRenShiFu << "0.00|33.00|33.01"
                                        << QString();
    QTest::newRow("paid not a number") << 0 << 33000LL << 33000LL << true << "||abc" << RivaZedIre::T364_GeRenShiJiZhiFu
                                       << HuaJiaZiDuan::GeRenShiFu << "0.00|33.00|abc"
                                       << QString();
    QTest::newRow("paid negative") << 0 << 33000LL << 33000LL << true << "||-0.001" << RivaZedIre::T364_GeRenShiJiZhiFu
                                   << HuaJiaZiDuan::GeRenShiFu << "0.00|33.00|-0.001"
                                   << QString();
    QTest::newRow("paid infinite") << 0 << 33000LL << 33000LL << true << "||inf" << RivaZedIre::T364_GeRenShiJiZhiFu
                                   << HuaJiaZiDuan::GeRenShiFu << "0.00|33.00|inf"
                                   << QString();
    // A refusal stops before the next field is read: it is not filled.
    QTest::newRow("third party not a number")
        << 0 << 33000LL << 33000LL << false << "abc||" << RivaZedIre::T361_DiSanFangYingZhiFu
        << HuaJiaZiDuan::SanFangYingFu << "abc||" << QString();
    QTest::newRow("negative personal part")
        << 0 << 33000LL << 33000LL << false << "34|-1|" << RivaZedIre::T362_GeRenYingZhiFuE
        << HuaJiaZiDuan::GeRenYingFu << "34|-1|" << QString();
}

void TestHuaJiaJiSuan::checks()
{
    QFETCH(int, state);
    QFETCH(qint64, list);
    QFETCH(qint64, total);
    QFETCH(bool, none);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(HuaJiaZiDuan, field);
    QFETCH(QString, left);
    QFETCH(QString, amounts);

    HuaJiaCunPanShuRu in;
    in.yiCunPan = state == 1;
    in.hangShu = state == 2 ? 0 : 2;
    in.youYiSheng = state != 3;
    in.heJi = {jine::haoFen(list), jine::haoFen(total)};
    in.wuDiSanFang = none;
    in.zongJinE = jine::wenBen(jine::haoFen(total));
    const QStringList parts = typed.split(QLatin1Char('|'));
    in.sanFangYingFu = parts.value(0);
    in.geRenYingFu = parts.value(1);
    in.geRenShiFu = parts.value(2);

    const HuaJiaCunPanJieGuo r = HuaJiaCunPanJianCha(in);
    QCOMPARE(r.keCunPan, state == 0 && refusal.isEmpty());
    QCOMPARE(r.juJue, refusal);
    QCOMPARE(r.ziDuan, field);
    QCOMPARE(QStringList({r.sanFangWenBen, r.geRenYingFuWenBen, r.geRenShiFuWenBen}).join(QLatin1Char('|')), left);
    if (!r.keCunPan)
        return;
    QCOMPARE(cents({r.lieBiaoFen, r.zongFen, r.sanFangFen, r.geRenYingFuFen, r.geRenShiFuFen, r.sanFangLieBiaoFen,
                    r.geRenLieBiaoFen, r.qianFeiFen()}),
             amounts);
    QCOMPARE(r.sanFangLieBiaoFen + r.geRenLieBiaoFen, r.lieBiaoFen);
}

void TestHuaJiaJiSuan::slipHead_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<qint64>("batch");
    QTest::addColumn<qint64>("slip");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("doctor"); // YISHENGSN|KESHISN|SHOUFEIFANGSHI

    const QString order = RivaZedIre::ShouFeiFangShi_YiZhuShouFei;
    const QString adHoc = RivaZedIre::ShouFeiFangShi_JiDongShouFei;
    QTest::newRow("ad hoc: the doctor list's") << 0 << 7LL << 8LL << true << "31|41|" + adHoc;
    QTest::newRow("order: its first line's") << 9001 << 7LL << 8LL << true << "32|42|" + order;
    QTest::newRow("no batch number") << 0 << 0LL << 8LL << false << "";
    QTest::newRow("no slip number") << 0 << 7LL << -1LL << false << "";
    QTest::newRow("slip number beyond the column") << 0 << 7LL << qint64(std::numeric_limits<int>::max()) + 1 << false
                                                   << "";
    QTest::newRow("largest slip number") << 0 << 7LL << qint64(std::numeric_limits<int>::max()) << true
                                         << "31|41|" + adHoc;
}

void TestHuaJiaJiSuan::slipHead()
{
    QFETCH(int, order);
    QFETCH(qint64, batch);
    QFETCH(qint64, slip);
    QFETCH(bool, made);
    QFETCH(QString, doctor);

    HuaJiaBiaoDan form;
    form.bingRen = 501;
    form.xingMing = QStringLiteral("张三");
    form.xingBie = QStringLiteral("男");
    form.sanFangLeiXing = RivaZedIre::FuKuanA1_ShangYeBaoXian;
    form.fuKuanFangShi = RivaZedIre::FuKuanA2_XianJin;
    form.chuKu = RivaZedIre::ChuKuFangShi_TongBuChuKu;
    form.zhenDuan = QStringLiteral("感冒");
    form.icd = QStringLiteral("J00");
    form.yiSheng = 31;
    form.keShi = 41;
    HuaJiaCunPanJieGuo amounts;
    amounts.sanFangFen = 1200;
    amounts.geRenYingFuFen = 1800;
    amounts.geRenShiFuFen = 1000;
    amounts.sanFangLieBiaoFen = 1600;
    amounts.geRenLieBiaoFen = 2400;

    const std::optional<TShouFeiDanJiLu> head =
        HuaJiaShouFeiDanTou(batch, slip, 1, form, HuaJiaShouHang{order, 32, 42}, amounts);
    QCOMPARE(head.has_value(), made);
    if (!made)
        return;
    QCOMPARE(QStringLiteral("%1|%2|%3").arg(head->YISHENGSN).arg(head->KESHISN).arg(head->SHOUFEIFANGSHI), doctor);
    QCOMPARE(head->SHOUFEIDANPICIHAO, int(batch));
    QCOMPARE(head->SHOUFEIDANJUHAO, int(slip));
    QCOMPARE(head->SHOUFEIYUANSN, 1);
    QCOMPARE(head->BINGRENSN, 501);
    QCOMPARE(QStringList({head->XM, head->XB, head->FUKUAN_A1, head->FUKUAN_A2, head->YAOPINCAILIAOCHUKU,
                          head->MENZHENZHENDUAN, head->ICDBIANMA}),
             QStringList({form.xingMing, form.xingBie, form.sanFangLeiXing, form.fuKuanFangShi, form.chuKu,
                          form.zhenDuan, form.icd}));
    QCOMPARE(QStringList({jine::wenBen(jine::fen(head->XJ_A1K1)), jine::wenBen(jine::fen(head->XJ_A1K2)),
                          jine::wenBen(jine::fen(head->XJ_A1K3)), jine::wenBen(jine::fen(head->XJ_A2K1)),
                          jine::wenBen(jine::fen(head->XJ_A2K2)), jine::wenBen(jine::fen(head->XJ_A2K3))})
                 .join(QLatin1Char('|')),
             QStringLiteral("16.00|12.00|0.00|24.00|18.00|10.00"));
}

void TestHuaJiaJiSuan::slipLinesKeepTheStoredScale()
{
    TShouFeiDanMingXiJiLu a = line(11, 2, 1.0005, 0.9994);
    a.MC = QStringLiteral("阿莫西林");
    const QList<TShouFeiDanMingXiJiLu> lines = HuaJiaShouFeiDanMingXi({a, line(12, 1, 7.0, 6.5)}, 90);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].SHOUFEIDANJUHAO, 90);
    QCOMPARE(lines[1].SHOUFEIDANJUHAO, 90);
    QCOMPARE(lines[0].MINGXIJILUSN, 11);
    QCOMPARE(lines[0].MC, a.MC);
    QCOMPARE(jine::hao(lines[0].DJ_K1), 1001);
    QCOMPARE(jine::hao(lines[0].DJ_K2), 999);
    QCOMPARE(lines[0].DJ_K1, 1.001);
    QCOMPARE(lines[1].DJ_K2, 6.5);
}

QTEST_MAIN(TestHuaJiaJiSuan)
#include "tst_huajiajisuan.moc"
