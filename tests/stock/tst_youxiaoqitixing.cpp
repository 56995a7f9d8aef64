#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "T3MLXuanZe.h"
#include "TKuCunYouXiaoQiDaoQiTiXing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace rukuceshi;
using namespace kucunceshi;
using shelltest::XiaoXi;

// The expiry alert over batches expired, due within the days and later,
// dated from today. One database for the class: the window only reads.
class TestYouXiaoQiTiXing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensEmpty();
    void typedDaysPastTheLimits_data();
    void typedDaysPastTheLimits();
    void lists_data();
    void lists();
    void expiredFirst();
    void itemChoice();
    void fitsEveryScreen();

private:
    QTableView* list() const { return m_window->findChild<QTableView*>(QStringLiteral("tableView_DaoQiLieBiao")); }
    void run(int days, int item)
    {
        m_window->findChild<QSpinBox*>(QStringLiteral("spinBox_TianShu"))->setValue(days);
        rukuchaxun::SheZhiGuoLv(m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun_ZhiDingPinMu")),
                                item, QStringLiteral("x"));
        m_window->findChild<QPushButton*>(QStringLiteral("pushButton_XianShiTiXing"))->click();
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TKuCunYouXiaoQiDaoQiTiXing> m_window;
    TDengLuHuiHua m_login;
};

void TestYouXiaoQiTiXing::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addStockItem(35001, QStringLiteral("阿莫西林胶囊")));
    QVERIFY(addStockItem(35002, QStringLiteral("纱布"), QStringLiteral("卫材")));
    QVERIFY(addStockItem(35003, QStringLiteral("换药"), QStringLiteral("诊疗")));
    const QDate today = QDate::currentDate();
    // Received after the others, so that receipt order would put the
    // expired batch last.
    RuKuDan late{9602, QDateTime(today.addDays(-1), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 510100001, 1,
                 {{9701, 35001, 5, 0, 8.0, "OLD", today.addYears(-2), today.addDays(-3)}}};
    RuKuDan early{9601, QDateTime(today.addDays(-30), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 510100001, 1,
                  {{9702, 35001, 2, 0, 8.0, "D30", today.addYears(-1), today.addDays(30)},
                   {9703, 35001, 1, 0, 8.0, "D31", today.addYears(-1), today.addDays(31)},
                   {9704, 35001, 1, 1, 8.0, "USED", today.addYears(-1), today.addDays(1)},
                   {9705, 35001, 3, 0, 8.0, "NONE", today.addYears(-1), QDate()},
                   {9706, 35002, 4, 0, 8.0, "D0", today.addYears(-1), today}}};
    QVERIFY(addGoodsIn(early) && addGoodsIn(late));
}

void TestYouXiaoQiTiXing::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestYouXiaoQiTiXing::init()
{
    m_window = new TKuCunYouXiaoQiDaoQiTiXing(&m_login, nullptr);
    m_window->show();
}

void TestYouXiaoQiTiXing::cleanup()
{
    delete m_window;
}

void TestYouXiaoQiTiXing::opensEmpty()
{
    auto* days = m_window->findChild<QSpinBox*>(QStringLiteral("spinBox_TianShu"));
    QCOMPARE(days->value(), 30);
    QCOMPARE(days->minimum(), 1);
    QCOMPARE(days->maximum(), 365);
    QCOMPARE(list()->model(), nullptr);
}

void TestYouXiaoQiTiXing::typedDaysPastTheLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("days");
    QTest::newRow("500") << QStringLiteral("500") << 365;
    QTest::newRow("366") << QStringLiteral("366") << 365;
    QTest::newRow("0") << QStringLiteral("0") << 1;
    QTest::newRow("45") << QStringLiteral("45") << 45;
}

void TestYouXiaoQiTiXing::typedDaysPastTheLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, days);
    // A number past the range is taken as its end, never cut to its first digits.
    auto* box = m_window->findChild<QSpinBox*>(QStringLiteral("spinBox_TianShu"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), days);
    QCOMPARE(box->text(), QString::number(days));
}

void TestYouXiaoQiTiXing::lists_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("batches");
    // Used up and undated batches never; 30 days in, 31 out.
    QTest::newRow("30 days") << 30 << -1 << QStringList{"OLD", "D0", "D30"};
    QTest::newRow("29 days") << 29 << -1 << QStringList{"OLD", "D0"};
    QTest::newRow("a material") << 365 << 35002 << QStringList{"D0"};
    QTest::newRow("one drug") << 365 << 35001 << QStringList{"OLD", "D30", "D31"};
}

void TestYouXiaoQiTiXing::lists()
{
    QFETCH(int, days);
    QFETCH(int, item);
    QFETCH(QStringList, batches);
    run(days, item);
    QCOMPARE(column(list(), QStringLiteral("CHANPINPIHAO")), batches);
    QCOMPARE(list()->currentIndex().row(), 0);
}

void TestYouXiaoQiTiXing::expiredFirst()
{
    run(30, -1);
    const QDate today = QDate::currentDate();
    QCOMPARE(column(list(), QStringLiteral("SHENGYUTIANSHU")), (QStringList{"-3", "0", "30"}));
    QCOMPARE(shownRow(list(), 0).section(QLatin1Char('|'), 0, 11),
             QStringLiteral("%1 09:00|西药|华北制药|35001|阿莫西林胶囊|0.25g*24|5|盒|-3|%2|OLD|%3")
                 .arg(today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")),
                      today.addDays(-3).toString(QStringLiteral("yyyy-MM-dd")),
                      today.addYears(-2).toString(QStringLiteral("yyyy-MM-dd"))));
}

void TestYouXiaoQiTiXing::itemChoice()
{
    // The picker answers with these items in turn; 0: cancelled.
    QList<int> answers{35002, 35003, 35002, 0};
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([&answers](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        const int mlsn = answers.takeFirst();
        (*holder)[0] = mlsn;
        (*holder)[1] = QStringLiteral("品目%1").arg(mlsn);
        return mlsn > 0 ? 1 : 0;
    });
    auto* item = m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun_ZhiDingPinMu"));
    auto* pick = m_window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_XuanZePinMu"));
    pick->click();
    QCOMPARE(item->text(), QStringLiteral("品目35002"));
    {
        // A service item is refused, saying why, and the list is of all items again.
        XiaoXi messages;
        pick->click();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("只能选择  西药,草药,成药,卫材 四个类别项目进行查询!")});
    }
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QCOMPARE(rukuchaxun::GuoLvZhi(item), -1);
    pick->click();
    pick->click();
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
}

void TestYouXiaoQiTiXing::fitsEveryScreen()
{
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_XianShiTiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_DaoQiLieBiao"))->model()->rowCount() == 3;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TKuCunYouXiaoQiDaoQiTiXing"),
                     [this] { return new TKuCunYouXiaoQiDaoQiTiXing(&m_login, nullptr); }, withRows);
}

QTEST_MAIN(TestYouXiaoQiTiXing)
#include "tst_youxiaoqitixing.moc"
