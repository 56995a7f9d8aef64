#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TWuPinRuKuHuiZong.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace rukuceshi;

// The goods-in summary over fixed documents: sums, price range, filters and
// the total line. One database for the class: the window only reads.
class TestRuKuHuiZong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensEmpty();
    void sumsPerItem();
    void filters_data();
    void filters();
    void reversedRangeIsEmpty();
    void fitsEveryScreen();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QTableView* view() const { return child<QTableView>("tableView_HuiZongJieGuo"); }
    void run(const QDate& from, const QDate& to)
    {
        child<QDateEdit>("dateEdit_Dt1")->setDate(from);
        child<QDateEdit>("dateEdit_Dt2")->setDate(to);
        child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    }
    QString rowOf(int mlsn) const
    {
        QAbstractItemModel* m = view()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 3).data().toInt() != mlsn)
                continue;
            QStringList values;
            for (int c = 0; c < m->columnCount(); ++c)
                values << m->index(r, c).data(Qt::EditRole).toString();
            return values.join(QLatin1Char('|'));
        }
        return QString();
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TWuPinRuKuHuiZong> m_window;
    TDengLuHuiHua m_login;
};

void TestRuKuHuiZong::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addSupplier(70001, QStringLiteral("华东医药")) && addSupplier(70002, QStringLiteral("O'Neil")));
    QVERIFY(addStockItem(32001, QStringLiteral("阿莫西林胶囊")));
    QVERIFY(addStockItem(32002, QStringLiteral("板蓝根颗粒"), QStringLiteral("成药")));
    QVERIFY(addStockItem(32003, QStringLiteral("将删除")));
    RuKuDan a{9001, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), {}, QStringLiteral("普通进货入库"), 70001, 1, {}};
    a.lines = {{9101, 32001, 10, 0, 8.0, "A", {}, {}, QStringLiteral("阿莫西林A")},
               {9102, 32002, 4, 0, 2.5}, {9103, 32003, 1, 0, 1.0}};
    RuKuDan b{9002, QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)), {}, QStringLiteral("调拨入库"), 70002, 1, {}};
    b.lines = {{9104, 32001, 5, 0, 9.5, "B", {}, {}, QStringLiteral("阿莫西林B")}};
    RuKuDan outside{9003, QDateTime(QDate(2024, 4, 1), QTime(0, 0)), {}, QStringLiteral("普通进货入库"), 70001, 1,
                    {{9105, 32001, 100, 0, 1.0}}};
    QVERIFY(addGoodsIn(a) && addGoodsIn(b) && addGoodsIn(outside));
    // An item gone from the catalogue keeps its goods-in lines.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET MLSN = 32099 WHERE MINGXIJILUSN = 9103")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - 1 WHERE MLSN = 32003")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX WHERE MLSN = 32003")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, KCSL) VALUES (32099, NULL, '无类别', 1)")));
}

void TestRuKuHuiZong::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestRuKuHuiZong::init()
{
    m_window = new TWuPinRuKuHuiZong(&m_login, nullptr);
    m_window->show();
}

void TestRuKuHuiZong::cleanup()
{
    delete m_window;
}

void TestRuKuHuiZong::opensEmpty()
{
    QCOMPARE(view()->model(), nullptr);
    QCOMPARE(child<QLabel>("label_HuiZongJieGuo")->text(), QStringLiteral(":"));
    QCOMPARE(child<QComboBox>("comboBox_ZhiDingPinMuLeiXing")->itemText(4), QStringLiteral("卫材"));
    QCOMPARE(child<QComboBox>("comboBox_ZhiDingRuKuLeiXing")->itemText(3), QStringLiteral("实物盘盈补上账"));
}

void TestRuKuHuiZong::sumsPerItem()
{
    run(QDate(2024, 3, 1), QDate(2024, 3, 31));
    QCOMPARE(view()->model()->rowCount(), 3);
    // Greatest name of the lines; 10 x 8 + 5 x 9.5; prices 9.5 to 8.
    QCOMPARE(rowOf(32001), QStringLiteral("西药|false|华北制药|32001|阿莫西林B|0.25g*24|15|盒|胶囊|127.5|9.5|8|甲"));
    QCOMPARE(rowOf(32099).section(QLatin1Char('|'), 3, 6), QStringLiteral("32099|将删除|0.25g*24|1"));
    QCOMPARE(child<QLabel>("label_HuiZongJieGuo")->text(), QStringLiteral("共 3 项 合计进价金额 138.50 元"));
    QCOMPARE(view()->currentIndex().row(), 0);
}

void TestRuKuHuiZong::filters_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("supplier");
    QTest::addColumn<QString>("total");
    QTest::newRow("item") << 32001 << 0 << 0 << -1 << "共 1 项 合计进价金额 127.50 元";
    QTest::newRow("category drops items without one") << -1 << 1 << 0 << -1 << "共 1 项 合计进价金额 127.50 元";
    QTest::newRow("type exact") << -1 << 0 << 2 << -1 << "共 1 项 合计进价金额 47.50 元";
    QTest::newRow("supplier with quote") << -1 << 0 << 0 << 70002 << "共 1 项 合计进价金额 47.50 元";
    QTest::newRow("nothing") << -1 << 4 << 0 << -1 << "共 0 项 合计进价金额 0.00 元";
}

void TestRuKuHuiZong::filters()
{
    QFETCH(int, item);
    QFETCH(int, category);
    QFETCH(int, type);
    QFETCH(int, supplier);
    QFETCH(QString, total);
    child<QComboBox>("comboBox_ZhiDingPinMuLeiXing")->setCurrentIndex(category);
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu"), item, QStringLiteral("x"));
    child<QComboBox>("comboBox_ZhiDingRuKuLeiXing")->setCurrentIndex(type);
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_ChaXun_ZhiDingGongHuoShang"), supplier, QStringLiteral("O'Neil"));
    run(QDate(2024, 3, 1), QDate(2024, 3, 31));
    QCOMPARE(child<QLabel>("label_HuiZongJieGuo")->text(), total);
}

void TestRuKuHuiZong::reversedRangeIsEmpty()
{
    // A first day after the last gives an empty result and a zero total.
    run(QDate(2024, 4, 1), QDate(2024, 3, 1));
    QCOMPARE(view()->model()->rowCount(), 0);
    QCOMPARE(child<QLabel>("label_HuiZongJieGuo")->text(), QStringLiteral("共 0 项 合计进价金额 0.00 元"));
}

void TestRuKuHuiZong::fitsEveryScreen()
{
    // And a receipt of two items of long names at the widest figures: 99999
    // at 0.099, and 99 at 99999.999 (9899999.90).
    QVERIFY(clinictest::addLongItem(32004) && clinictest::addLongItem(32005));
    RuKuDan widest{9004, QDateTime(QDate(2024, 3, 15), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 70001, 1,
                   {{9106, 32004, 99999, 0, 0.099}, {9107, 32005, 99, 0, 99999.999}}};
    QVERIFY(addGoodsIn(widest));
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2024, 3, 1));
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2024, 3, 31));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_HuiZongJieGuo"))->model()->rowCount() == 5;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TWuPinRuKuHuiZong"), [this] { return new TWuPinRuKuHuiZong(&m_login, nullptr); },
                     withRows);
}

QTEST_MAIN(TestRuKuHuiZong)
#include "tst_rukuhuizong.moc"
