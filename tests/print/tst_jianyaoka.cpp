#include "PrintTest.h"

#include "ReportDesigner.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFrame_PRN_JianYaoKa.h"

#include <QTreeWidget>

#include <memory>

using namespace printtest;

// The herbal decoction card: its sample template read back from the PDF,
// with the herbal days and bags of the extra value or of the order.
class TestJianYaoKa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsDaysAndBags_data();
    void printsDaysAndBags();
    void missingOrderPrintsNothing();
    void patientWithoutBirthDateHasNoAge();
    void designOffersTheCard();

private:
    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestJianYaoKa::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 1;
    m_login.XiTongCanShu.JIGOUDIANHUA = QStringLiteral("0571-88880000");
    m_login.XiTongCanShu.JIGOUDIZHI = QStringLiteral("示范市健康路18号");
    m_login.XiTongCanShu.DaYinYuLan = true;
    m_login.XiTongCanShu.DaYinJiXuanZe = true;
}

void TestJianYaoKa::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    printers({QStringLiteral("测试打印机")});
    fixture();
    importTemplate(sample(QStringLiteral("zhongyaojianyaoka.lrxml")), RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa);
    // Order 6101 has herbs for 7 days (and a drug for 3); 6102 has none.
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, LINCHUANGZHENDUAN) "
                       "VALUES (6101, 1001, 2, '2024-03-05 09:30:00', '脾胃虚弱')"));
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN) "
                       "VALUES (6102, 1001, 99, '2024-03-06 09:30:00')"));
    run(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MC, FENLEI, YONGLIANG, PINDU, TIANSHU) "
                       "VALUES (6101, 1, '当归', '草药', 10, 1, 7)"));
    run(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MC, FENLEI, YONGLIANG, PINDU, TIANSHU) "
                       "VALUES (6101, 2, '阿莫西林片', '单药', 1, 3, 3)"));
}

void TestJianYaoKa::cleanup()
{
    printers({});
    m_env.reset();
}

void TestJianYaoKa::printsDaysAndBags_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QVariant>("extra");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("bags");
    TFrame_PRN_JianYaoKa::ZhuCeFuJiaShuJu();
    _TFrame_PRN_JianYaoKa_FuJiaShuJu fromPanel;
    fromPanel.JianYaoDaiShu = 14;
    _TFrame_PRN_JianYaoKa_FuJiaShuJu given;
    given.ZhongYaoTianShu = 5;
    given.JianYaoDaiShu = 10;
    QTest::newRow("panel passes no days: the herbs' days")
        << 6101 << QVariant::fromValue(fromPanel) << "中药天数:7天" << "煎药袋数:14袋";
    QTest::newRow("days given") << 6101 << QVariant::fromValue(given) << "中药天数:5天" << "煎药袋数:10袋";
    QTest::newRow("no extra value") << 6101 << QVariant() << "中药天数:7天" << "煎药袋数:0袋";
    QTest::newRow("value of another type") << 6101 << QVariant(QStringLiteral("3")) << "中药天数:7天" << "煎药袋数:0袋";
    QTest::newRow("no herbs, doctor gone") << 6102 << QVariant() << "中药天数:0天" << "煎药袋数:0袋";
}

void TestJianYaoKa::printsDaysAndBags()
{
    QFETCH(int, order);
    QFETCH(QVariant, extra);
    QFETCH(QString, days);
    QFETCH(QString, bags);
    const QString pdf = m_env->filePath(QStringLiteral("card.pdf"));
    PreviewToPdf preview(pdf);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, &m_login));
    QCOMPARE(QLatin1String(frame->metaObject()->className()), QLatin1String("TFrame_PRN_JianYaoKa"));
    QVERIFY(frame->DaYin(order, extra));
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& expected : {days, bags, QStringLiteral("姓名:张三"), QStringLiteral("处方号:%1").arg(order),
                                    QStringLiteral("示范市健康路18号0571-88880000")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    if (order == 6101)
        QVERIFY2(text.contains(QStringLiteral("诊断:脾胃虚弱")) && text.contains(QStringLiteral("医生:赵医生"))
                     && text.contains(QStringLiteral("科室:内科")),
                 qPrintable(text));
    else
        QVERIFY2(text.contains(QStringLiteral("医生:科室:")), qPrintable(text));
}

void TestJianYaoKa::missingOrderPrintsNothing()
{
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN) VALUES (6103, 999, 2)"));
    for (int order : {4242, 6103}) {
        shelltest::XiaoXi boxes;
        shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, &m_login));
        QVERIFY(!frame->DaYin(order, QVariant()));
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(choice.count(), 0);
    }
}

// No birth date prints no age, not the age of someone born today.
void TestJianYaoKa::patientWithoutBirthDateHasNoAge()
{
    run(QStringLiteral("UPDATE G_JCXXB SET CSRQ = NULL WHERE AAC001 = 1001"));
    const QString pdf = m_env->filePath(QStringLiteral("card.pdf"));
    PreviewToPdf preview(pdf);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, &m_login));
    QVERIFY(frame->DaYin(6101, QVariant()));
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    QVERIFY2(text.contains(QStringLiteral("姓名:张三")) && !text.contains(QStringLiteral("0岁")), qPrintable(text));
}

void TestJianYaoKa::designOffersTheCard()
{
    QStringList models;
    QStringList fields;
    shelltest::JianShi<TDaYinMuBanXuanZe> cancel([](TDaYinMuBanXuanZe* d) { d->reject(); });
    shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* model = tree->topLevelItem(i);
            models << QStringLiteral("%1:%2").arg(model->text(0)).arg(model->childCount());
            for (int c = 0; c < model->childCount(); ++c)
                fields << model->child(c)->text(0);
        }
        d->done(QDialog::Rejected);
    });
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, &m_login));
    frame->SheJiMuBan();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(models, QStringList{QStringLiteral("f_a:25")});
    QVERIFY(fields.contains(QStringLiteral("中药天数")) && fields.contains(QStringLiteral("煎药袋数")));
}

QTEST_MAIN(TestJianYaoKa)
#include "tst_jianyaoka.moc"
