#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "TKuCunDiLiangTiXing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace rukuceshi;
using namespace kucunceshi;

// The low-stock alert over items at, below and above their alert quantity.
// One database for the class: the window only reads.
class TestKuCunDiLiang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void lists_data();
    void lists();
    void columns();
    void fitsEveryScreen();

private:
    QTableView* list() const { return m_window->findChild<QTableView*>(QStringLiteral("tableView_DiLiangLieBiao")); }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TKuCunDiLiangTiXing> m_window;
    TDengLuHuiHua m_login;
};

void TestKuCunDiLiang::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    // Stock 10 at alert 10, 3 at 10, none at alert 0, locked, 6 at 5, and a
    // service item at 0 of 10.
    QVERIFY(addStockItem(34001, QStringLiteral("正好"), QStringLiteral("西药"), {}, 10));
    QVERIFY(addStockItem(34002, QStringLiteral("低于"), QStringLiteral("成药"), {}, 10));
    QVERIFY(addStockItem(34003, QStringLiteral("不提醒"), QStringLiteral("西药"), {}, 0));
    QVERIFY(addStockItem(34004, QStringLiteral("锁定"), QStringLiteral("西药"), {}, 10, true));
    QVERIFY(addStockItem(34005, QStringLiteral("充足"), QStringLiteral("卫材"), {}, 5));
    QVERIFY(addStockItem(34006, QStringLiteral("换药"), QStringLiteral("诊疗"), {}, 10));
    RuKuDan d{9401, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 510100001, 1,
              {{9501, 34001, 10}, {9502, 34002, 3}, {9503, 34005, 6}, {9504, 34004, 1}}};
    QVERIFY(addGoodsIn(d));
}

void TestKuCunDiLiang::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestKuCunDiLiang::init()
{
    m_window = new TKuCunDiLiangTiXing(&m_login, nullptr);
    m_window->show();
}

void TestKuCunDiLiang::cleanup()
{
    delete m_window;
}

void TestKuCunDiLiang::lists_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all") << -1 << 0 << QStringList{"34001", "34002"};
    QTest::newRow("one low item") << 34002 << 0 << QStringList{"34002"};
    QTest::newRow("an item with enough") << 34005 << 0 << QStringList{};
    QTest::newRow("a locked item") << 34004 << 0 << QStringList{};
    QTest::newRow("a category") << -1 << 3 << QStringList{"34002"};
}

void TestKuCunDiLiang::lists()
{
    QFETCH(int, item);
    QFETCH(int, category);
    QFETCH(QStringList, listed);
    m_window->findChild<QComboBox*>(QStringLiteral("comboBox_ZhiDingPinMuLeiXing"))->setCurrentIndex(category);
    rukuchaxun::SheZhiGuoLv(m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun_ZhiDingPinMu")), item,
                            QStringLiteral("x"));
    m_window->findChild<QPushButton*>(QStringLiteral("pushButton_XianShiTiXing"))->click();
    QStringList found = column(list(), QStringLiteral("MLSN"));
    found.sort();
    QCOMPARE(found, listed);
    QCOMPARE(list()->currentIndex().row(), listed.isEmpty() ? -1 : 0);
}

void TestKuCunDiLiang::columns()
{
    m_window->findChild<QPushButton*>(QStringLiteral("pushButton_XianShiTiXing"))->click();
    const int r = rowWith(list(), 0, 34001);
    // The insurance class as its text; the two flags as check boxes.
    QCOMPARE(shownRow(list(), r), QStringLiteral("34001|西药|正好|胶囊|0.25g*24|盒|10|10|华北制药|H1301|甲|||-|-|-"));
    for (int c : {11, 12}) {
        const auto* d = qobject_cast<TBiaoGeLieDaiLi*>(list()->itemDelegateForColumn(c));
        QVERIFY(d && d->XianShiLeiXing() == TBiaoGeLieDaiLi::ShiFou && d->GeShi().toString().isEmpty());
    }
}

void TestKuCunDiLiang::fitsEveryScreen()
{
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_XianShiTiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_DiLiangLieBiao"))->model()->rowCount() == 2;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TKuCunDiLiangTiXing"), [this] { return new TKuCunDiLiangTiXing(&m_login, nullptr); },
                     withRows);
}

QTEST_MAIN(TestKuCunDiLiang)
#include "tst_kucundiliang.moc"
