#include "DanJuHao.h"
#include "DengJiCunPan.h"
#include "GuaHaoJiSuan.h"
#include "RivaZedIre.h"

#include <QTest>

#include <functional>
#include <limits>

namespace {

const QString kBirthRefusal = QStringLiteral("出生日期无效,请输入8位日期,如20060317");

// A form that passes: a new person with a slip for doctor 31.
DengJiBiaoDan form()
{
    DengJiBiaoDan f;
    f.xingMing = QStringLiteral(" 张三 ");
    f.youXingBie = true;
    f.xingBie = RivaZedIre::XingBie_Nan;
    f.xingBieXianShi = QStringLiteral("男");
    f.chuShengRiQi = QStringLiteral("20060317");
    f.huiYuanDuQu = RivaZedIre::XuanZe_FeiHuiYuan;
    f.huiYuanXuanZe = RivaZedIre::XuanZe_FeiHuiYuan;
    f.tongBuGuaHao = true;
    f.yuYueRiQi = QDate(2026, 12, 15);
    f.yiSheng = 31;
    f.keShi = -1;
    f.guaHaoXiangMu = 803;
    f.guaHaoFei = 12.5;
    f.youXianJi = QStringLiteral("B");
    f.shiDuan = QStringLiteral("上午");
    return f;
}

using Change = std::function<void(DengJiBiaoDan&)>;

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(DengJiZiDuan)
Q_DECLARE_METATYPE(TDengJiBaoCunJiLu::HuiYuan)

// The registration desk's save without the window: the checks in their
// order with their texts, the record handed to the data module (trimming,
// weight and height, membership), and the slip's amount due and numbers.
class TestDengJiCunPan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void checks_data();
    void checks();
    void recordFromTheForm();
    void weightAndHeight_data();
    void weightAndHeight();
    void membership_data();
    void membership();
    void amountDue_data();
    void amountDue();
    void numbers_data();
    void numbers();
};

void TestDengJiCunPan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestDengJiCunPan::checks_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<DengJiZiDuan>("field");

    const DengJiZiDuan none = DengJiZiDuan::Wu;
    QTest::newRow("passes") << Change([](DengJiBiaoDan&) {}) << "" << none;
    QTest::newRow("new person without a name") << Change([](DengJiBiaoDan& f) { f.xingMing = QStringLiteral("  "); })
                                               << RivaZedIre::T407_ZhiShaoXuYaoShuRu << DengJiZiDuan::XingMing;
    QTest::newRow("loaded person without a name") << Change([](DengJiBiaoDan& f) {
        f.bingRen = 501;
        f.xingMing.clear();
    }) << RivaZedIre::T410_ZhiShaoXuYaoShuRu << DengJiZiDuan::XingMing;
    QTest::newRow("no sex chosen") << Change([](DengJiBiaoDan& f) { f.youXingBie = false; })
                                   << RivaZedIre::T407_ZhiShaoXuYaoShuRu << DengJiZiDuan::XingBie;
    QTest::newRow("sex without a word") << Change([](DengJiBiaoDan& f) {
        f.bingRen = 501;
        f.xingBie.clear();
    }) << RivaZedIre::T410_ZhiShaoXuYaoShuRu << DengJiZiDuan::XingBie;
    QTest::newRow("name before sex") << Change([](DengJiBiaoDan& f) {
        f.xingMing.clear();
        f.youXingBie = false;
    }) << RivaZedIre::T407_ZhiShaoXuYaoShuRu << DengJiZiDuan::XingMing;
    QTest::newRow("no birth date") << Change([](DengJiBiaoDan& f) { f.chuShengRiQi.clear(); }) << kBirthRefusal
                                   << DengJiZiDuan::ChuShengRiQi;
    QTest::newRow("impossible birth date") << Change([](DengJiBiaoDan& f) { f.chuShengRiQi = QStringLiteral("20060230"); })
                                           << kBirthRefusal << DengJiZiDuan::ChuShengRiQi;
    QTest::newRow("slip without a fee item") << Change([](DengJiBiaoDan& f) { f.guaHaoXiangMu = 0; })
                                             << RivaZedIre::T413_NiXuanZeTongBuGua << DengJiZiDuan::GuaHaoLeiXing;
    // The fee item is asked for first, also when no doctor is chosen either.
    QTest::newRow("fee item before doctor") << Change([](DengJiBiaoDan& f) {
        f.guaHaoXiangMu = -1;
        f.yiSheng = -1;
    }) << RivaZedIre::T413_NiXuanZeTongBuGua << DengJiZiDuan::GuaHaoLeiXing;
    QTest::newRow("slip without doctor or department") << Change([](DengJiBiaoDan& f) { f.yiSheng = 0; })
                                                       << RivaZedIre::T414_NiXuanZeTongBuGua
                                                       << DengJiZiDuan::YiShengKeShi;
    QTest::newRow("slip for a department") << Change([](DengJiBiaoDan& f) {
        f.yiSheng = -1;
        f.keShi = 7;
    }) << "" << none;
    QTest::newRow("no slip: its fields are not checked") << Change([](DengJiBiaoDan& f) {
        f.tongBuGuaHao = false;
        f.guaHaoXiangMu = 0;
        f.yiSheng = 0;
    }) << "" << none;
}

void TestDengJiCunPan::checks()
{
    QFETCH(Change, change);
    QFETCH(QString, refusal);
    QFETCH(DengJiZiDuan, field);
    DengJiBiaoDan f = form();
    change(f);
    const DengJiJieGuo r = DengJiZhengLi(f, QTime(9, 30));
    QCOMPARE(r.juJue, refusal);
    QCOMPARE(r.ziDuan, field);
    QCOMPARE(r.xunWen.isEmpty(), !refusal.isEmpty());
}

void TestDengJiCunPan::recordFromTheForm()
{
    // A new person: trimmed texts, the birth date at the given time of day, the slip.
    DengJiBiaoDan f = form();
    f.shenFenZheng = QStringLiteral(" 110101200603170011 ");
    f.tongXunDiZhi = QStringLiteral(" 北京 ");
    f.minZu = QStringLiteral(" 汉族");
    f.aboXueXing = QStringLiteral(" A ");
    f.yuYueBeiZhu = QStringLiteral(" 复诊 ");
    f.shiFouFuKuan = true;
    DengJiJieGuo r = DengJiZhengLi(f, QTime(9, 30, 5));
    QVERIFY(r.juJue.isEmpty());
    QCOMPARE(r.xunWen, RivaZedIre::T409_QueRenYaoChuangJianXin.arg(QStringLiteral("张三"), QStringLiteral("男")));
    QCOMPARE(r.chongFuTiShi, RivaZedIre::T408_ShenFenZhengHaoCunZai.arg(QStringLiteral("110101200603170011")));
    const TBingRenDangAn& p = r.baoCun.BingRen;
    QCOMPARE(p.AAC001.toInt(), -1);
    QVERIFY(!p.R_LASTMODIFYTIME.isValid());
    QCOMPARE(p.AAC002.toString(), QStringLiteral("110101200603170011"));
    QCOMPARE(p.AAC003.toString(), QStringLiteral("张三"));
    QCOMPARE(p.XB.toString(), RivaZedIre::XingBie_Nan);
    QCOMPARE(p.CSRQ.toDateTime(), QDateTime(QDate(2006, 3, 17), QTime(9, 30, 5)));
    QCOMPARE(p.LXDZ_TXDZ.toString(), QStringLiteral("北京"));
    QCOMPARE(p.MINZU.toString(), QStringLiteral(" 汉族")); // as the list shows it
    QCOMPARE(p.ABOXUEXING.toString(), QStringLiteral("A"));
    // Empty fields are written as empty texts.
    QVERIFY(p.LXDH.isValid());
    QCOMPARE(p.LXDH.toString(), QString());
    // Not on this form: left out of the write.
    QVERIFY(!p.PastIllness.isValid());
    QCOMPARE(r.baoCun.HuiYuanCaoZuo, TDengJiBaoCunJiLu::HuiYuan::BuBian);
    QVERIFY(!r.baoCun.TouXiangYiGai);
    QVERIFY(r.baoCun.GuaHao);
    const TGuaHaoDanJiLu& slip = r.baoCun.GuaHaoDan;
    QVERIFY(slip.SHOUFEIBIAOZHI);
    QCOMPARE(slip.YUYUESHIJIAN, QDate(2026, 12, 15));
    QCOMPARE(slip.YUYUEYISHENGSN, 31);
    QCOMPARE(slip.YUYUEKESHISN, -1);
    QCOMPARE(slip.YUYUEBEIZHU, QStringLiteral("复诊"));
    QCOMPARE(slip.SHOUFEIXIANGMU_3MLSN, 803);
    QCOMPARE(slip.JIUZHENYOUXIANJIBIE, QStringLiteral("B"));
    QCOMPARE(slip.JIUZHENSHIJIANDUAN, QStringLiteral("上午"));
    QCOMPARE(slip.YINGSHOUJINE, 12.5);

    // A loaded person keeps its number and read stamp; a new photo goes with it
    // (empty bytes remove the photo); no slip without the box.
    f.bingRen = 501;
    f.duQuShiJian = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    f.touXiangYiGai = true;
    f.tongBuGuaHao = false;
    r = DengJiZhengLi(f, QTime(9, 30));
    QCOMPARE(r.xunWen, RivaZedIre::T412_QueRenYaoXiuGaiCun.arg(QStringLiteral("张三"), QStringLiteral("男")));
    QCOMPARE(r.chongFuTiShi, RivaZedIre::T411_ShenFenZhengHaoCunZai.arg(QStringLiteral("110101200603170011")));
    QCOMPARE(r.baoCun.BingRen.AAC001.toInt(), 501);
    QCOMPARE(r.baoCun.BingRen.R_LASTMODIFYTIME, f.duQuShiJian);
    QVERIFY(r.baoCun.TouXiangYiGai);
    QVERIFY(r.baoCun.TouXiang.isEmpty());
    QVERIFY(!r.baoCun.GuaHao);
}

void TestDengJiCunPan::weightAndHeight_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("storedWeight");
    QTest::addColumn<double>("storedHeight");

    QTest::newRow("zero") << 0.0 << 0.0 << -1.0 << -1.0;
    QTest::newRow("lowest kept") << 1.0 << 20.0 << 1.0 << 20.0;
    QTest::newRow("just below") << 0.9 << 19.0 << -1.0 << -1.0;
    QTest::newRow("highest kept") << 200.0 << 250.0 << 200.0 << 250.0;
    QTest::newRow("just above") << 200.5 << 251.0 << -1.0 << -1.0;
    QTest::newRow("ordinary") << 65.5 << 172.0 << 65.5 << 172.0;
}

void TestDengJiCunPan::weightAndHeight()
{
    QFETCH(double, weight);
    QFETCH(double, height);
    QFETCH(double, storedWeight);
    QFETCH(double, storedHeight);
    DengJiBiaoDan f = form();
    f.tiZhong = weight;
    f.shenGao = height;
    const TBingRenDangAn p = DengJiZhengLi(f, QTime(9, 30)).baoCun.BingRen;
    QCOMPARE(p.TIZHONG.toDouble(), storedWeight);
    QCOMPARE(p.SHENGAO.toDouble(), storedHeight);
}

void TestDengJiCunPan::membership_data()
{
    QTest::addColumn<int>("patient");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<TDengJiBaoCunJiLu::HuiYuan>("operation");
    QTest::addColumn<QVariant>("readType"); // the type the change or stop is conditional on

    const QString none = RivaZedIre::XuanZe_FeiHuiYuan;
    using H = TDengJiBaoCunJiLu::HuiYuan;
    QTest::newRow("as loaded") << 501 << "2" << "2" << H::BuBian << QVariant();
    QTest::newRow("non-member as loaded") << 501 << none << none << H::BuBian << QVariant();
    QTest::newRow("stop") << 501 << "2" << none << H::TingZhi << QVariant(QStringLiteral("2"));
    QTest::newRow("start") << 501 << none << "3" << H::KaiQi << QVariant(none);
    QTest::newRow("change") << 501 << "2" << "3" << H::GengHuan << QVariant(QStringLiteral("2"));
    QTest::newRow("new person starts") << -1 << none << "3" << H::KaiQi << QVariant();
}

void TestDengJiCunPan::membership()
{
    QFETCH(int, patient);
    QFETCH(QString, loaded);
    QFETCH(QString, chosen);
    QFETCH(TDengJiBaoCunJiLu::HuiYuan, operation);
    QFETCH(QVariant, readType);
    DengJiBiaoDan f = form();
    f.bingRen = patient;
    f.huiYuanDuQu = loaded;
    f.huiYuanXuanZe = chosen;
    const TDengJiBaoCunJiLu save = DengJiZhengLi(f, QTime(9, 30)).baoCun;
    QCOMPARE(save.HuiYuanCaoZuo, operation);
    QCOMPARE(save.HuiYuanLeiXingHao, operation == TDengJiBaoCunJiLu::HuiYuan::BuBian ? QString() : chosen);
    QCOMPARE(save.HuiYuanDuQuLeiXingHao, readType);
}

void TestDengJiCunPan::amountDue_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<double>("due");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("no fee item: as listed") << 0 << false << QVariant() << false << 12.5 << "";
    QTest::newRow("the price now, not as listed") << 803 << true << QVariant(15.0) << false << 15.0 << "";
    QTest::newRow("price to the thousandth") << 803 << true << QVariant(1.005) << false << 1.005 << "";
    QTest::newRow("price not set") << 803 << true << QVariant(QMetaType::fromType<double>()) << false << 0.0 << "";
    QTest::newRow("item gone") << 803 << false << QVariant() << false << 0.0
                               << QStringLiteral("挂号费项目已不存在,请重新选择挂号类型");
    QTest::newRow("item locked") << 803 << true << QVariant(15.0) << true << 0.0
                                 << QStringLiteral("挂号费项目<普通号>已下架,请重新选择挂号类型");
}

void TestDengJiCunPan::amountDue()
{
    QFETCH(int, item);
    QFETCH(bool, found);
    QFETCH(QVariant, price);
    QFETCH(bool, locked);
    QFETCH(double, due);
    QFETCH(QString, refusal);
    GuaHaoFeiXiangMu row;
    row.cunZai = found;
    row.danJia = price;
    row.xiaJia = locked;
    row.mingCheng = QStringLiteral(" 普通号 ");
    const GuaHaoYingShou r = GuaHaoYingShouJinE(item, 12.5, row);
    QCOMPARE(r.juJue, refusal);
    if (refusal.isEmpty())
        QCOMPARE(r.jinE, due);
}

void TestDengJiCunPan::numbers_data()
{
    QTest::addColumn<qint64>("drawn");
    QTest::addColumn<int>("kept");

    const qint64 top = std::numeric_limits<int>::max();
    QTest::newRow("first") << 1LL << 1;
    QTest::newRow("ordinary") << 4711LL << 4711;
    QTest::newRow("none") << 0LL << -1;
    QTest::newRow("failed draw") << -1LL << -1;
    QTest::newRow("largest") << top << int(top);
    // Cut to 32 bits this would be 5, a number given before.
    QTest::newRow("beyond the column") << (1LL << 32) + 5 << -1;
    QTest::newRow("just beyond") << top + 1 << -1;
}

void TestDengJiCunPan::numbers()
{
    QFETCH(qint64, drawn);
    QFETCH(int, kept);
    QCOMPARE(DanJuHao(drawn), kept);
}

QTEST_MAIN(TestDengJiCunPan)
#include "tst_dengjicunpan.moc"
