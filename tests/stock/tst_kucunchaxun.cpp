#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "T3MLXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace rukuceshi;
using namespace kucunceshi;

// The current-stock query over fixed batches: weighted prices, sums as
// money, filters, the purchase-price right and hostile names. One database
// for the class: the window only reads.
class TestKuCunChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensEmpty();
    void totalsWeighByQuantity();
    void batchesWithStockOnly();
    void itemOrCategory();
    void filters_data();
    void filters();
    void purchasePricesNeedTheirRight();
    void hostileNames_data();
    void hostileNames();
    void fitsEveryScreen();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QTableView* totals() const { return child<QTableView>("tableView_ZongLiangJieGuo"); }
    QTableView* batches() const { return child<QTableView>("tableView_MingXiJieGuo"); }
    void setFilters(const char* tab, int item, int category, int supplier)
    {
        const QByteArray p(tab);
        child<QComboBox>(("comboBox_" + p + "_ZhiDingPinMuLeiXing").constData())->setCurrentIndex(category);
        rukuchaxun::SheZhiGuoLv(child<QLineEdit>(("lineEdit_" + p + "_ZhiDingPinMu").constData()), item,
                                QStringLiteral("x"));
        rukuchaxun::SheZhiGuoLv(child<QLineEdit>(("lineEdit_" + p + "_ZhiDingGongHuoShang").constData()), supplier,
                                QStringLiteral("y"));
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TKuCunChaXun> m_window;
    TDengLuHuiHua m_login;
};

namespace {

const QStringList kHostile{QStringLiteral("O'Neil"), QStringLiteral("100%"), QStringLiteral("a_b"),
                           QStringLiteral("'; DELETE FROM G_KC_R2; --"), QString(100, QChar(0x957F))};

} // namespace

void TestKuCunChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addSupplier(71001, QStringLiteral("华东医药")) && addSupplier(71002, QStringLiteral("O'Brien")));
    QVERIFY(addStockItem(33001, QStringLiteral("阿莫西林胶囊")));
    QVERIFY(addStockItem(33002, QStringLiteral("板蓝根颗粒"), QStringLiteral("成药")));
    QVERIFY(addStockItem(33003, QStringLiteral("纱布"), QStringLiteral("卫材")));
    QVERIFY(addStockItem(33004, QStringLiteral("贵重药"), QStringLiteral("草药")));
    RuKuDan a{9201, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 71001, 1, {}};
    a.lines = {{9301, 33001, 10, 0, 2.0}, {9302, 33001, 30, 0, 4.0}, {9303, 33002, 5, 5, 1.0},
               {9305, 33004, 1, 0, 1000000.0}};
    RuKuDan b{9202, QDateTime(QDate(2024, 3, 2), QTime(9, 0)), {}, QStringLiteral("调拨入库"), 71002, 1,
              {{9304, 33003, 4, 0, 1.5}}};
    QVERIFY(addGoodsIn(a) && addGoodsIn(b));
    // Sale prices 3 and 5: weighted 4.5, not the plain 4.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = 3 WHERE MINGXIJILUSN = 9301")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = 5 WHERE MINGXIJILUSN = 9302")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = 123456.78 WHERE MINGXIJILUSN = 9305")));
    // Items and suppliers with hostile names, one batch each.
    for (int i = 0; i < kHostile.size(); ++i) {
        QVERIFY(addStockItem(33101 + i, kHostile.at(i)));
        QVERIFY(addSupplier(71101 + i, kHostile.at(i)));
        QVERIFY(addGoodsIn({9211 + i, QDateTime(QDate(2024, 3, 3), QTime(9, 0)), {}, QStringLiteral("普通进货入库"),
                            71101 + i, 1, {{9311 + i, 33101 + i, 1 + i, 0, 1.0}}}));
    }
}

void TestKuCunChaXun::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestKuCunChaXun::init()
{
    grantAll(m_login);
    m_window = new TKuCunChaXun(&m_login, nullptr);
    m_window->show();
}

void TestKuCunChaXun::cleanup()
{
    delete m_window;
}

void TestKuCunChaXun::opensEmpty()
{
    QCOMPARE(child<QTabWidget>("tabWidget_ZhuMianBan")->currentIndex(), 1);
    QCOMPARE(totals()->model(), nullptr);
    QCOMPARE(batches()->model(), nullptr);
    QCOMPARE(child<QLabel>("label_ZongLiang_TongJi")->text(), QStringLiteral(":"));
    QCOMPARE(child<QLabel>("label_MingXi_TongJi")->text(), QStringLiteral(":"));
    QCOMPARE(child<QLineEdit>("lineEdit_MingXi_ZhiDingGongHuoShang")->text(), QStringLiteral("(全部)"));
    QCOMPARE(child<QComboBox>("comboBox_ZongLiang_ZhiDingPinMuLeiXing")->itemText(4), QStringLiteral("卫材"));
}

void TestKuCunChaXun::totalsWeighByQuantity()
{
    setFilters("ZongLiang", -1, 0, 71001);
    child<QPushButton>("pushButton_ZongLiangChaXun")->click();
    // 33002 is used up: no row. Prices weighted by the remaining quantities:
    // sale (10 x 3 + 30 x 5) / 40, purchase (10 x 2 + 30 x 4) / 40.
    QCOMPARE(totals()->model()->rowCount(), 2);
    const int amoxicillin = rowWith(totals(), 2, 33001);
    QCOMPARE(shownRow(totals(), amoxicillin),
             QStringLiteral("西药|华北制药|33001|阿莫西林胶囊|0.25g*24|胶囊|40|盒|12.500|180.00|4.500|140.00|3.500"));
    // Money in two decimals, also at a million and more.
    QCOMPARE(shownRow(totals(), rowWith(totals(), 2, 33004)).section(QLatin1Char('|'), 9),
             QStringLiteral("123456.78|123456.780|1000000.00|1000000.000"));
    QCOMPARE(child<QLabel>("label_ZongLiang_TongJi")->text(),
             QStringLiteral("库存共 2 个品目，合计售价余额 123636.78元 进价余额1000140.00元"));
    QCOMPARE(totals()->currentIndex().row(), 0);
}

void TestKuCunChaXun::batchesWithStockOnly()
{
    child<QTabWidget>("tabWidget_ZhuMianBan")->setCurrentIndex(0);
    setFilters("MingXi", -1, 0, 71001);
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    QCOMPARE(batches()->model()->rowCount(), 3);
    QCOMPARE(rowWith(batches(), 18, 9303), -1);
    const QString batch = shownRow(batches(), rowWith(batches(), 18, 9302));
    QCOMPARE(batch.section(QLatin1Char('|'), 0, 2), QStringLiteral("9201|2024-03-01|普通进货入库"));
    QCOMPARE(batch.section(QLatin1Char('|'), 9, 15), QStringLiteral("30|盒|4.000|5.000|P1|2024-01-01|2026-12-31"));
    QCOMPARE(batch.section(QLatin1Char('|'), 17, 17), QStringLiteral("华东医药"));
    QCOMPARE(child<QLabel>("label_MingXi_TongJi")->text(),
             QStringLiteral("库存共 3 个批次，合计售价余额 123636.78元 进价余额1000140.00元"));
}

void TestKuCunChaXun::itemOrCategory()
{
    // A picked item sets the category back to all; a category drops the item.
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 33001;
        (*holder)[1] = QStringLiteral("阿莫西林胶囊");
        return 1;
    });
    auto* category = child<QComboBox>("comboBox_ZongLiang_ZhiDingPinMuLeiXing");
    auto* item = child<QLineEdit>("lineEdit_ZongLiang_ZhiDingPinMu");
    category->setCurrentIndex(1);
    child<QPushButton>("pushButton_ZongLiang_XuanZePinMu")->click();
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    QCOMPARE(category->currentIndex(), 0);
    QCOMPARE(item->text(), QStringLiteral("阿莫西林胶囊"));
    child<QPushButton>("pushButton_ZongLiangChaXun")->click();
    QCOMPARE(column(totals(), QStringLiteral("MLSN")), QStringList{QStringLiteral("33001")});
    category->setCurrentIndex(4);
    QCOMPARE(rukuchaxun::GuoLvZhi(item), -1);
    // The other tab keeps its own choices.
    QCOMPARE(child<QLineEdit>("lineEdit_MingXi_ZhiDingPinMu")->text(), QStringLiteral("(全部)"));
}

void TestKuCunChaXun::filters_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("supplier");
    QTest::addColumn<QString>("summary");
    QTest::newRow("totals of one item") << "ZongLiang" << 33001 << 0 << -1
                                        << "库存共 1 个品目，合计售价余额 180.00元 进价余额140.00元";
    QTest::newRow("totals of a category") << "ZongLiang" << -1 << 4 << -1
                                          << "库存共 1 个品目，合计售价余额 50.00元 进价余额6.00元";
    QTest::newRow("supplier with a quote") << "ZongLiang" << -1 << 0 << 71002
                                           << "库存共 1 个品目，合计售价余额 50.00元 进价余额6.00元";
    QTest::newRow("supplier and category") << "ZongLiang" << -1 << 1 << 71002
                                           << "库存共 0 个品目，合计售价余额 0.00元 进价余额0.00元";
    QTest::newRow("batches of one item") << "MingXi" << 33001 << 0 << -1
                                         << "库存共 2 个批次，合计售价余额 180.00元 进价余额140.00元";
    QTest::newRow("batches of a category") << "MingXi" << -1 << 2 << 71001
                                           << "库存共 1 个批次，合计售价余额 123456.78元 进价余额1000000.00元";
}

void TestKuCunChaXun::filters()
{
    QFETCH(QString, tab);
    QFETCH(int, item);
    QFETCH(int, category);
    QFETCH(int, supplier);
    QFETCH(QString, summary);
    setFilters(tab.toLatin1().constData(), item, category, supplier);
    child<QPushButton>(tab == QLatin1String("MingXi") ? "pushButton_MingXiChaXun" : "pushButton_ZongLiangChaXun")
        ->click();
    QCOMPARE(child<QLabel>(("label_" + tab.toLatin1() + "_TongJi").constData())->text(), summary);
}

void TestKuCunChaXun::purchasePricesNeedTheirRight()
{
    grant(m_login, {10370});
    setFilters("ZongLiang", 33001, 0, -1);
    child<QPushButton>("pushButton_ZongLiangChaXun")->click();
    QVERIFY(totals()->isColumnHidden(11) && totals()->isColumnHidden(12));
    QVERIFY(!totals()->isColumnHidden(10));
    QCOMPARE(child<QLabel>("label_ZongLiang_TongJi")->text(), QStringLiteral("库存共 1 个品目，合计售价余额 180.00元"));
    setFilters("MingXi", 33001, 0, -1);
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    QVERIFY(batches()->isColumnHidden(11));
    QVERIFY(!batches()->isColumnHidden(12));
    QCOMPARE(child<QLabel>("label_MingXi_TongJi")->text(), QStringLiteral("库存共 2 个批次，合计售价余额 180.00元"));

    // Granted: shown again on the next run.
    grant(m_login, {10370, TKuCunChaXun::QuanXian_JinJia});
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    QVERIFY(!batches()->isColumnHidden(11));
}

void TestKuCunChaXun::hostileNames_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kHostile.size(); ++i)
        QTest::newRow(qPrintable(kHostile.at(i).left(12))) << i;
}

void TestKuCunChaXun::hostileNames()
{
    // Chosen items and suppliers travel as their numbers: each finds its
    // own batch and nothing else, and nothing is written.
    QFETCH(int, index);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_KC_R2"),
                                                     QStringLiteral("G_GONGHUOSHANG")});
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_MingXi_ZhiDingPinMu"), 33101 + index, kHostile.at(index));
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_MingXi_ZhiDingGongHuoShang"), 71101 + index,
                            kHostile.at(index));
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    QCOMPARE(batches()->model()->rowCount(), 1);
    QCOMPARE(shown(batches(), 0, 6), kHostile.at(index));
    QCOMPARE(shown(batches(), 0, 17), kHostile.at(index));
    QCOMPARE(shown(batches(), 0, 9), QString::number(1 + index));
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_KC_R2"),
                                   QStringLiteral("G_GONGHUOSHANG")}),
             before);
}

void TestKuCunChaXun::fitsEveryScreen()
{
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ZongLiangChaXun"))->click();
        w->findChild<QPushButton*>(QStringLiteral("pushButton_MingXiChaXun"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_MingXiJieGuo"))->model()->rowCount() > 0;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TKuCunChaXun"), [this] { return new TKuCunChaXun(&m_login, nullptr); }, withRows);
}

QTEST_MAIN(TestKuCunChaXun)
#include "tst_kucunchaxun.moc"
