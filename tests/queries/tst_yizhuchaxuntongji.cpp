#include "QueriesTest.h"
#include "support/FitCheck.h"

#include "TShuJuKeShiHua.h"
#include "TYiZhuDanChaXunTongJi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace queriestest;

namespace {

const QDate YiZhuTongJiTest_D5(2024, 3, 5);
const QString YiZhuTongJiTest_WeiBa = QStringLiteral("（收费处可以恢复原价或另行优惠收费,实际收费价以收费单为准）");

} // namespace

// The order statistics: orders with their amounts, their lines and the totals
// per catalogue item with the chart, over one fixture of orders of 5 March 2024.
class TestYiZhuDanChaXunTongJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensEmptyWithItsChoices();
    void ordersWithTheirAmounts_data();
    void ordersWithTheirAmounts();
    void linesAndTheirSummary_data();
    void linesAndTheirSummary();
    void itemSummaryAndChart();
    void chartRefusesTooManyItems();
    void fitsEveryScreen();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void range(const QString& tab, const QDate& d1, const QDate& d2)
    {
        child<QDateEdit>(qPrintable(QStringLiteral("dateEdit_Dt1_") + tab))->setDate(d1);
        child<QDateEdit>(qPrintable(QStringLiteral("dateEdit_Dt2_") + tab))->setDate(d2);
    }
    static void choose(QComboBox* box, int operatorSN)
    {
        box->setCurrentIndex(operatorSN < 0 ? 0 : box->findData(operatorSN, Qt::UserRole));
    }

    ChaXunHuanJing* m_env = nullptr;
    QPointer<TYiZhuDanChaXunTongJi> m_window;
};

void TestYiZhuDanChaXunTongJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new ChaXunHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(caoZuoYuan());
    QVERIFY(clinictest::addPatient(2001, QStringLiteral("张三")));
    QVERIFY(clinictest::addItem(7001, QStringLiteral("西药"), QStringLiteral("阿莫西林")));
    QVERIFY(clinictest::addItem(7002, QStringLiteral("草药"), QStringLiteral("甘草")));
    QVERIFY(clinictest::addItem(7003, QStringLiteral("西药"), QStringLiteral("阿莫西林")));
    // Orders: 101 charged, 102 by a locked doctor, 103 all self-supplied, 104 parked, 105 the day before.
    const char* orders[] = {"(101, 2001, 3, '2024-03-05 09:00', TRUE, FALSE)",
                            "(102, 2001, 4, '2024-03-05 10:00', FALSE, FALSE)",
                            "(103, 2001, 3, '2024-03-05 11:00', FALSE, FALSE)",
                            "(104, 2001, 3, '2024-03-05 12:00', FALSE, TRUE)",
                            "(105, 2001, 3, '2024-03-04 23:59:59.999', FALSE, FALSE)"};
    for (const char* o : orders)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, "
                                                "YIZHUSHIJIAN, SHOUFEIBIAOZHI, SHIFOUDAIBAN) VALUES %1")
                                     .arg(QString::fromUtf8(o))));
    // Lines: (order, line, item, name, dose, list price, executed price, self-supplied, essential).
    const char* lines[] = {"(101, 11, 7001, '阿莫西林', 1, 2345678.9, 2345678.8, FALSE, TRUE)",
                           "(101, 12, 7002, '甘草', 1.5, 2, 2, FALSE, FALSE)",
                           "(102, 21, 7002, '甘草', 2.4, 1, 1, FALSE, NULL)",
                           "(102, 22, 7003, '阿莫西林', 1, 10, 8, FALSE, FALSE)",
                           "(103, 31, 7001, '阿莫西林', 1, 5, 5, TRUE, FALSE)",
                           "(104, 41, 7001, '阿莫西林', 1, 100, 100, FALSE, TRUE)",
                           "(105, 51, 7001, '阿莫西林', 1, 100, 100, FALSE, TRUE)"};
    for (const char* l : lines)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, YONGLIANG, "
                                                "DANJIA_K1, DANJIA_K2, SHIFOUZIBEI, YPSFJY) VALUES %1")
                                     .arg(QString::fromUtf8(l))));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET PINDU = 1, TIANSHU = 1")));
}

void TestYiZhuDanChaXunTongJi::cleanupTestCase()
{
    delete m_env;
}

void TestYiZhuDanChaXunTongJi::init()
{
    m_window = new TYiZhuDanChaXunTongJi(Glo_DangQianHuiHua);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
}

void TestYiZhuDanChaXunTongJi::cleanup()
{
    delete m_window;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TShuJuKeShiHua*>(w))
            w->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestYiZhuDanChaXunTongJi::opensEmptyWithItsChoices()
{
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 0);
    for (const char* table : {"tableView_YiZhuDanJu", "tableView_YiZhuMingXi", "tableView_XiangMuHuiZong"})
        QVERIFY(!child<QTableView>(table)->model());
    for (const char* date : {"dateEdit_Dt1_YiZhuDanJu", "dateEdit_Dt2_XiangMuHuiZong"})
        QCOMPARE(child<QDateEdit>(date)->date(), QDate::currentDate());
    // Doctors, the locked one too (his orders stay findable); no cashier without the doctor role.
    const QStringList doctors{"(全部)|-1", "无科室医生 (6)  []|6", "停用医生 (4)  [内科]|4", "孙医生 (3)  [内科]|3",
                              "管理员 (1)  [门诊部]|1"};
    for (const char* box : {"comboBox_YiZhuDanJu_KaiDanYiSheng", "comboBox_MingXi_KaiDanYiSheng",
                             "comboBox_XiangMuHuiZong_KaiDanYiSheng"})
        QCOMPARE(items(child<QComboBox>(box)), doctors);
    QCOMPARE(items(child<QComboBox>("comboBox_MingXi_ShiFouJiYao")), (QStringList{"(全部)|0", "是|0", "否|0"}));
    auto* item = child<QLineEdit>("lineEdit_MingXi_ZhiDingXiangMu");
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QVERIFY(item->isReadOnly());
    // No picker is installed here: the pick comes back cancelled and clears the field.
    TYiZhuDanChaXunTongJi::XuanDing(item, true, 7001, QStringLiteral("阿莫西林"));
    child<QPushButton>("pushButton_MingXi_XuanZeXiangMu")->click();
    QCOMPARE(item->property(RivaZedIre::DongTaiShuXing1).toInt(), -1);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
    QCOMPARE(answers.boxes, QStringList{QStringLiteral("需要先生成查询数据,才能将数据可视化呈现!")});
}

void TestYiZhuDanChaXunTongJi::ordersWithTheirAmounts_data()
{
    QTest::addColumn<int>("doctor");
    QTest::addColumn<int>("charged"); // combo index
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<QString>("summary");
    QTest::newRow("all") << -1 << 0 << QList<int>{103, 102, 101}
                         << "总计 3 张医嘱单,优惠前合计2345694.30元, 优惠后合计2345692.20元, 优惠金额2.10元";
    QTest::newRow("charged") << -1 << 1 << QList<int>{101}
                             << "总计 1 张医嘱单,优惠前合计2345681.90元, 优惠后合计2345681.80元, 优惠金额0.10元";
    QTest::newRow("not charged") << -1 << 2 << QList<int>{103, 102}
                                 << "总计 2 张医嘱单,优惠前合计12.40元, 优惠后合计10.40元, 优惠金额2.00元";
    QTest::newRow("locked doctor") << 4 << 0 << QList<int>{102}
                                   << "总计 1 张医嘱单,优惠前合计12.40元, 优惠后合计10.40元, 优惠金额2.00元";
    QTest::newRow("nothing") << 6 << 0 << QList<int>{} << "总计 0 张医嘱单,优惠前合计0.00元, 优惠后合计0.00元, 优惠金额0.00元";
}

void TestYiZhuDanChaXunTongJi::ordersWithTheirAmounts()
{
    QFETCH(int, doctor);
    QFETCH(int, charged);
    QFETCH(QList<int>, orders);
    QFETCH(QString, summary);
    range(QStringLiteral("YiZhuDanJu"), YiZhuTongJiTest_D5, YiZhuTongJiTest_D5);
    TYiZhuDanChaXunTongJi::XuanDing(child<QLineEdit>("lineEdit_YiZhuDanJu_BingRen"), true, 2001, QStringLiteral("张三"));
    choose(child<QComboBox>("comboBox_YiZhuDanJu_KaiDanYiSheng"), doctor);
    child<QComboBox>("comboBox_YiZhuDanJu_ShouFeiBiaoZhi")->setCurrentIndex(charged);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_YiZhuDan_ChaXun")->click();
    QCOMPARE(answers.boxes, QStringList());
    auto* view = child<QTableView>("tableView_YiZhuDanJu");
    QList<int> shownOrders;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        shownOrders << view->model()->index(r, 1).data().toInt();
    QCOMPARE(shownOrders, orders);
    QCOMPARE(child<QLabel>("label_YiZhuDanJu_HuiZong")->text(), summary + YiZhuTongJiTest_WeiBa);
    const int row = orders.indexOf(101);
    if (row >= 0) {
        QCOMPARE(shown(view, row, 7), QStringLiteral("2345681.90"));
        QCOMPARE(shown(view, row, 2), QStringLiteral("是"));
    }
    // All self-supplied: listed with empty amounts.
    if (const int r103 = orders.indexOf(103); r103 >= 0)
        QCOMPARE(shown(view, r103, 8), QString());
}

void TestYiZhuDanChaXunTongJi::linesAndTheirSummary_data()
{
    QTest::addColumn<int>("essential"); // combo index
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("summary");
    QTest::newRow("all, self-supplied listed but not counted")
        << 0 << -1 << QList<int>{11, 12, 21, 22, 31}
        << "(不含自备)总计 4 项,合计使用数量6,优惠前合计2345694.30元, 优惠后合计2345692.20元, 优惠金额2.10元";
    QTest::newRow("essential") << 1 << -1 << QList<int>{11}
                               << "(不含自备)总计 1 项,合计使用数量1,优惠前合计2345678.90元, 优惠后合计2345678.80元, 优惠金额0.10元";
    QTest::newRow("not essential: an empty flag is neither") << 2 << -1 << QList<int>{12, 22, 31}
                                                             << "(不含自备)总计 2 项,合计使用数量3,优惠前合计13.00元, "
                                                                "优惠后合计11.00元, 优惠金额2.00元";
    QTest::newRow("item") << 0 << 7002 << QList<int>{12, 21}
                          << "(不含自备)总计 2 项,合计使用数量4,优惠前合计5.40元, 优惠后合计5.40元, 优惠金额0.00元";
}

void TestYiZhuDanChaXunTongJi::linesAndTheirSummary()
{
    QFETCH(int, essential);
    QFETCH(int, item);
    QFETCH(QList<int>, lines);
    QFETCH(QString, summary);
    range(QStringLiteral("MingXiXiangMuChaXun"), YiZhuTongJiTest_D5, YiZhuTongJiTest_D5);
    child<QComboBox>("comboBox_MingXi_ShiFouJiYao")->setCurrentIndex(essential);
    TYiZhuDanChaXunTongJi::XuanDing(child<QLineEdit>("lineEdit_MingXi_ZhiDingXiangMu"), item > 0, item,
                                    QStringLiteral("某品目"));
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    auto* view = child<QTableView>("tableView_YiZhuMingXi");
    // The line numbers are not listed: tell the lines apart by order and amount.
    QList<int> shownLines;
    const QHash<QString, int> byOrderAndName{{"101甘草", 12}, {"101阿莫西林", 11}, {"102甘草", 21},
                                             {"102阿莫西林", 22}, {"103阿莫西林", 31}};
    for (int r = 0; r < view->model()->rowCount(); ++r)
        shownLines << byOrderAndName.value(view->model()->index(r, 1).data().toString()
                                           + view->model()->index(r, 8).data().toString());
    std::sort(shownLines.begin(), shownLines.end());
    QCOMPARE(shownLines, lines);
    QCOMPARE(child<QLabel>("label_YiZhuMingXi_HuiZong")->text(), summary + YiZhuTongJiTest_WeiBa);
}

void TestYiZhuDanChaXunTongJi::itemSummaryAndChart()
{
    range(QStringLiteral("XiangMuHuiZong"), YiZhuTongJiTest_D5, YiZhuTongJiTest_D5);
    child<QPushButton>("pushButton_XiangMuHuiZong_ChaXun")->click();
    auto* view = child<QTableView>("tableView_XiangMuHuiZong");
    QCOMPARE(captions(view), (QStringList{"大类别", "名称", "规格", "单位", "开单次数", "平均价格", "合计数量", "合计金额"}));
    QStringList rows;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(shown(view, r, 0), shown(view, r, 1), shown(view, r, 4),
                                                        shown(view, r, 5), QString::number(view->model()->index(r, 6).data().toDouble()),
                                                        shown(view, r, 7));
    // Two items of one name stay apart; the mean price is not weighted.
    QCOMPARE(rows.at(0), QStringLiteral("草药 甘草 2 1.500 3.9 5.40"));
    QCOMPARE(rows.mid(1).size(), 2);
    QVERIFY(rows.contains(QStringLiteral("西药 阿莫西林 1 2345678.800 1 2345678.80")));
    QVERIFY(rows.contains(QStringLiteral("西药 阿莫西林 1 8.000 1 8.00")));

    // The chart takes the summary even from another tab.
    child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
    QCOMPARE(answers.boxes, QStringList());
    TShuJuKeShiHua* chart = shelltest::dingCengChuangKou<TShuJuKeShiHua>();
    QVERIFY(chart);
    QCOMPARE(chart->findChild<QComboBox*>(QStringLiteral("comboBox_LeiXing"))->currentText(), QStringLiteral("柱状图"));
}

void TestYiZhuDanChaXunTongJi::chartRefusesTooManyItems()
{
    // 201 items ordered on a day of their own.
    QStringList statements{QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, "
                                          "SHOUFEIBIAOZHI, SHIFOUDAIBAN) VALUES (900, 2001, 3, '2024-04-01 09:00', "
                                          "FALSE, FALSE)")};
    for (int i = 0; i < 201; ++i)
        statements << QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, YONGLIANG, PINDU, "
                                     "TIANSHU, DANJIA_K1, DANJIA_K2) VALUES (900, %1, %2, 'X', 1, 1, 1, 1, 1)")
                          .arg(9000 + i)
                          .arg(80000 + i);
    QVERIFY(execAll(statements));
    range(QStringLiteral("XiangMuHuiZong"), QDate(2024, 4, 1), QDate(2024, 4, 1));
    child<QPushButton>("pushButton_XiangMuHuiZong_ChaXun")->click();
    QCOMPARE(child<QTableView>("tableView_XiangMuHuiZong")->model()->rowCount(), 201);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
    QCOMPARE(answers.boxes, QStringList{QStringLiteral("数据条目太多,已超过 200 项.太大量的数据不能进行可视化呈现!")});
    QVERIFY(!shelltest::dingCengChuangKou<TShuJuKeShiHua>());
    // 200 are still charted.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_YIZHU_A2 WHERE MINGXIJILUSN = 9200")));
    child<QPushButton>("pushButton_XiangMuHuiZong_ChaXun")->click();
    child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
    QTRY_VERIFY(shelltest::dingCengChuangKou<TShuJuKeShiHua>());
    QCOMPARE(answers.boxes.size(), 1);
}

void TestYiZhuDanChaXunTongJi::fitsEveryScreen()
{
    // With the 5 March orders found, and one more of the widest figures and
    // names a line holds: a doctor of a long name in a department of a long
    // name, a patient and an item of long names, nine at 999999.999. Every
    // tab lists it.
    QVERIFY(clinictest::addPatient(2002, clinictest::LongPatientName));
    QVERIFY(clinictest::addLongItem(7004));
    QVERIFY(clinictest::addLongDoctor(7, 3));
    QVERIFY(execAll({QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, SHOUFEIBIAOZHI, "
                                    "SHIFOUDAIBAN) VALUES (106, 2002, 7, '2024-03-05 16:45', TRUE, FALSE)"),
                     QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, YONGLIANG, PINDU, TIANSHU, "
                                    "DANJIA_K1, DANJIA_K2, SHIFOUZIBEI, YPSFJY) VALUES (106, 61, 7004, '%1', 9, 1, 1, "
                                    "999999.999, 999999.999, FALSE, TRUE)")
                         .arg(clinictest::LongItemName)}));
    clinictest::FitOptions found;
    found.prepare = [](QWidget* w) {
        const QList<QPair<const char*, const char*>> tabs{
            {"YiZhuDanJu", "YiZhuDan"}, {"MingXiXiangMuChaXun", "MingXi"}, {"XiangMuHuiZong", "XiangMuHuiZong"}};
        for (const auto& [tab, button] : tabs) {
            w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_%1").arg(QLatin1String(tab)))->setDate(YiZhuTongJiTest_D5);
            w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2_%1").arg(QLatin1String(tab)))->setDate(YiZhuTongJiTest_D5);
            w->findChild<QPushButton*>(QStringLiteral("pushButton_%1_ChaXun").arg(QLatin1String(button)))->click();
        }
        return w->findChild<QTableView*>(QStringLiteral("tableView_YiZhuDanJu"))->model()->rowCount() > 0;
    };
    CLINIC_FIT_CHECK("TYiZhuDanChaXunTongJi", [] { return new TYiZhuDanChaXunTongJi(Glo_DangQianHuiHua, nullptr); },
                     found);
}

QTEST_MAIN(TestYiZhuDanChaXunTongJi)
#include "tst_yizhuchaxuntongji.moc"
