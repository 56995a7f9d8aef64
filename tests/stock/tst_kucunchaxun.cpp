#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "registration/RegistrationTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/TestDatabase.h"

#include "JinE.h"
#include "KuCunChaXunShuJu.h"
#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "T3MLXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QSet>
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
    void sumsRoundEachItemOnce_data();
    void sumsRoundEachItemOnce();
    void longListReadInPages();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QTableView* totals() const { return child<QTableView>("tableView_ZongLiangJieGuo"); }
    QTableView* batches() const { return child<QTableView>("tableView_MingXiJieGuo"); }
    // A list longer than a page: 300 batches of one item at a sale price of
    // 0.005 and a purchase price of 0.001 (1.50 and 0.30 by item, 3.00 and 0
    // by batch), supplier 71004.
    bool addLongList();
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

constexpr int kLong = 300;

// The line above the batch list worked out from its rows, as the window did
// before it read them a page at a time: each item's quantity x price over its
// batches, exact, rounded to cents once, and those added up.
QString lineFromRows(QTableView* view)
{
    QAbstractItemModel* model = view->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QHash<QString, QPair<qint64, qint64>> items;
    for (int r = 0; r < model->rowCount(); ++r) {
        const qint64 q = model->index(r, 9).data(Qt::EditRole).toLongLong();
        QPair<qint64, qint64>& value = items[model->index(r, 5).data().toString()];
        value.first += q * jine::suoFang(model->index(r, 12).data(Qt::EditRole).toDouble(), 3);
        value.second += q * jine::suoFang(model->index(r, 11).data(Qt::EditRole).toDouble(), 3);
    }
    qint64 sale = 0, cost = 0;
    for (const QPair<qint64, qint64>& value : std::as_const(items)) {
        sale += jine::haoFen(value.first);
        cost += jine::haoFen(value.second);
    }
    return QStringLiteral("库存共 %1 个批次，合计售价余额 %2元 进价余额%3元")
        .arg(model->rowCount())
        .arg(jine::wenBen(sale), jine::wenBen(cost));
}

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
    // Values that round otherwise per batch, per item and as one sum: sale
    // 0.004 + 0.004 (item 0.008: 0.01), 0.005 and 0.005 make 0.03 by item,
    // 0.02 by batch and 0.02 at once; purchase 0.003 + 0.003, 0.004, 0.004
    // make 0.01 by item, 0 by batch.
    QVERIFY(addSupplier(71003, QStringLiteral("零头供货")));
    for (int item : {33005, 33006, 33007})
        QVERIFY(addStockItem(item, QStringLiteral("零头%1").arg(item)));
    QVERIFY(addGoodsIn({9221, QDateTime(QDate(2024, 3, 4), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 71003, 1,
                        {{9321, 33005, 1, 0, 0.003}, {9322, 33005, 1, 0, 0.003}, {9323, 33006, 1, 0, 0.004},
                         {9324, 33007, 1, 0, 0.004}}}));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = IIF(MLSN = 33005, 0.004, 0.005) WHERE "
                                            "MINGXIJILUSN BETWEEN 9321 AND 9324")));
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

bool TestKuCunChaXun::addLongList()
{
    // Added when first needed: the tests before it compare whole tables.
    if (!clinictest::rowsText(QStringLiteral("SELECT 1 FROM G_KC_R1 WHERE RUKUDANJUHAO = 9222")).isEmpty())
        return true;
    RuKuDan doc{9222, QDateTime(QDate(2024, 3, 5), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 71004, 1, {}};
    for (int i = 0; i < kLong; ++i)
        doc.lines << PiCi(94000 + i, 33008, 1, 0, 0.001, QStringLiteral("L%1").arg(i));
    return addSupplier(71004, QStringLiteral("长单供货")) && addStockItem(33008, QStringLiteral("长单品目"))
           && addGoodsIn(doc)
           && clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = 0.005 WHERE RUKUDANJUHAO = 9222"));
}

void TestKuCunChaXun::sumsRoundEachItemOnce_data()
{
    QTest::addColumn<int>("supplier");
    QTest::addColumn<QString>("batchLine");
    QTest::addColumn<QString>("itemLine");
    QTest::newRow("fractions of a cent") << 71003 << "库存共 4 个批次，合计售价余额 0.03元 进价余额0.01元"
                                         << "库存共 3 个品目，合计售价余额 0.03元 进价余额0.01元";
    QTest::newRow("longer than a page") << 71004 << "库存共 300 个批次，合计售价余额 1.50元 进价余额0.30元"
                                        << "库存共 1 个品目，合计售价余额 1.50元 进价余额0.30元";
    // Every batch: the line the rows make, whatever they hold.
    QTest::newRow("all") << -1 << "" << "";
}

void TestKuCunChaXun::sumsRoundEachItemOnce()
{
    // The sums come from the server; each item's value is rounded once, as
    // the item tab rounds its row, and both tabs show the same sums.
    QFETCH(int, supplier);
    QFETCH(QString, batchLine);
    QFETCH(QString, itemLine);
    QVERIFY(addLongList());
    setFilters("MingXi", -1, 0, supplier);
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    const QString shown = child<QLabel>("label_MingXi_TongJi")->text();
    QCOMPARE(shown, lineFromRows(batches()));
    if (!batchLine.isEmpty()) {
        QCOMPARE(shown, batchLine);
        setFilters("ZongLiang", -1, 0, supplier);
        child<QPushButton>("pushButton_ZongLiangChaXun")->click();
        QCOMPARE(child<QLabel>("label_ZongLiang_TongJi")->text(), itemLine);
    }
}

void TestKuCunChaXun::longListReadInPages()
{
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3-xlrd is missing");
    QVERIFY(addLongList());
    child<QTabWidget>("tabWidget_ZhuMianBan")->setCurrentIndex(0);
    setFilters("MingXi", -1, 0, 71004);
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    // The first page at once, the line above it of every batch.
    QCOMPARE(batches()->model()->rowCount(), kucunchaxun::MeiYeHangShu);
    QCOMPARE(child<QLabel>("label_MingXi_TongJi")->text(),
             QStringLiteral("库存共 300 个批次，合计售价余额 1.50元 进价余额0.30元"));
    // Scrolled to the end: every batch, once, in the statement's order.
    for (int i = 0; i < 10 && batches()->model()->canFetchMore(QModelIndex()); ++i)
        batches()->scrollToBottom();
    QVERIFY(!batches()->model()->canFetchMore(QModelIndex()));
    QStringList listed = column(batches(), QStringLiteral("MINGXIJILUSN"));
    QCOMPARE(listed.size(), kLong);
    listed.removeDuplicates();
    QCOMPARE(listed.size(), kLong);

    // The export of a list run afresh holds every batch, not the first page.
    child<QPushButton>("pushButton_MingXiChaXun")->click();
    QCOMPARE(batches()->model()->rowCount(), kucunchaxun::MeiYeHangShu);
    const QString file = QDir(clinictest::TestDatabase::scratchDir()).filePath(QStringLiteral("kucun-pici.xls"));
    QFile::remove(file);
    registrationtest::Answers answers;
    QVERIFY(registrationtest::exportTo(child<QPushButton>("pushButton_MingXi_DaoChuDianZiBiao"), file, answers));
    const QJsonArray rows = registrationtest::readBack(python, file);
    QFile::remove(file);
    QCOMPARE(rows.size(), 1 + kLong);
    QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("入库单据号"));
    QSet<QString> exported;
    for (int r = 1; r < rows.size(); ++r)
        exported << rows.at(r).toArray().at(13).toString();
    QCOMPARE(exported.size(), kLong);
    QVERIFY(exported.contains(QStringLiteral("L0")) && exported.contains(QStringLiteral("L299")));
}

void TestKuCunChaXun::fitsEveryScreen()
{
    // Two items of long names from a supplier of its own: a batch of 99 at
    // the widest prices, its values in seven figures (sale 9899999.90,
    // purchase 8799999.91), and one of 99999. Both tabs list that
    // supplier's stock.
    QVERIFY(addSupplier(71005, clinictest::LongProducer));
    QVERIFY(addStockItem(33009, clinictest::LongItemName) && addStockItem(33010, clinictest::LongItemName));
    QVERIFY(addGoodsIn({9223, QDateTime(QDate(2024, 3, 6), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 71005, 1,
                        {{9399, 33009, 99, 0, 88888.888, QStringLiteral("20240306-0123456")},
                         {9398, 33010, 99999, 0, 0.088, QStringLiteral("20240306-0123457")}}}));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = IIF(MLSN = 33009, 99999.999, 0.099) "
                                            "WHERE MINGXIJILUSN IN (9398, 9399)")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = IIF(MLSN = 33009, 99999.999, 0.099), GG = '%1', "
                                            "SCDWDZ = '%2' WHERE MLSN IN (33009, 33010)")
                                 .arg(clinictest::LongPackaging, clinictest::LongProducer)));
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        for (const char* tab : {"ZongLiang", "MingXi"}) {
            rukuchaxun::SheZhiGuoLv(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_%1_ZhiDingGongHuoShang").arg(QLatin1String(tab))),
                                    71005, clinictest::LongProducer);
        }
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ZongLiangChaXun"))->click();
        w->findChild<QPushButton*>(QStringLiteral("pushButton_MingXiChaXun"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ZongLiangJieGuo"))->model()->rowCount() == 2 &&
               w->findChild<QTableView*>(QStringLiteral("tableView_MingXiJieGuo"))->model()->rowCount() == 2;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TKuCunChaXun"), [this] { return new TKuCunChaXun(&m_login, nullptr); }, withRows);
}

QTEST_MAIN(TestKuCunChaXun)
#include "tst_kucunchaxun.moc"
