#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TPinMuJinHuoJiHua.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace rukuceshi;

// The purchase plan over items placed around the two windows of months.
class TestJinHuoJiHua : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void defaults();
    void planRows();
    void generatingTwiceGivesTheSameRows();
    void fitsEveryScreen();

private:
    TPinMuJinHuoJiHua* open()
    {
        delete m_window;
        m_window = new TPinMuJinHuoJiHua(&m_login, nullptr);
        m_window->show();
        return m_window;
    }
    QTableView* view() const { return m_window->findChild<QTableView*>(QStringLiteral("tableView_JinHuoJiHua")); }
    void generate() { m_window->findChild<QPushButton*>(QStringLiteral("pushButton_ShengChengJiHua"))->click(); }
    QStringList shown() const
    {
        QStringList rows;
        QAbstractItemModel* m = view()->model();
        for (int r = 0; m && r < m->rowCount(); ++r) {
            QStringList values;
            for (int c : {2, 8, 9, 10, 11, 12, 13, 14})
                values << m->index(r, c).data(Qt::EditRole).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TPinMuJinHuoJiHua> m_window;
    TDengLuHuiHua m_login;
};

void TestJinHuoJiHua::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addSupplier(70001, QStringLiteral("华东医药")));
    const QDateTime now = dm()->HuoQuFuWuQiShiJian();
    QVERIFY(now.isValid());
    QVERIFY(addStockItem(34001, QStringLiteral("低量药"), QStringLiteral("西药"), QString(), 5));
    QVERIFY(addStockItem(34002, QStringLiteral("零报警"), QStringLiteral("卫材"), QString(), 0));
    QVERIFY(addStockItem(34003, QStringLiteral("久不动"), QStringLiteral("西药"), QString(), 0));
    QVERIFY(addStockItem(34004, QStringLiteral("停用药"), QStringLiteral("西药"), QString(), 5, true));
    QVERIFY(addStockItem(34005, QStringLiteral("诊查"), QStringLiteral("诊疗"), QString(), 5));
    QVERIFY(addStockItem(34006, QStringLiteral("充足"), QStringLiteral("西药"), QString(), 5));
    const QDateTime recent = now.addDays(-10);
    RuKuDan buy{9001, recent, {}, QStringLiteral("普通进货入库"), 70001, 1,
                {{9101, 34001, 6, 6, 8.0}, {9104, 34004, 1}, {9105, 34005, 1}, {9106, 34006, 10}}};
    RuKuDan gain{9002, recent, {}, QStringLiteral("实物盘盈补上账"), 70001, 1, {{9102, 34001, 2, 0, 10.0}}};
    // Eight months ago: inside the 12 activity months, outside the 6 statistics months.
    RuKuDan eightMonths{9003, now.addDays(-240), {}, QStringLiteral("普通进货入库"), 70001, 1, {{9103, 34002, 3, 3}}};
    RuKuDan old{9004, now.addDays(-400), {}, QStringLiteral("普通进货入库"), 70001, 1, {{9107, 34003, 1, 1}}};
    QVERIFY(addGoodsIn(buy) && addGoodsIn(gain) && addGoodsIn(eightMonths) && addGoodsIn(old));
}

void TestJinHuoJiHua::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestJinHuoJiHua::cleanup()
{
    delete m_window;
}

void TestJinHuoJiHua::defaults()
{
    open();
    auto* activity = m_window->findChild<QSpinBox*>(QStringLiteral("spinBox_XianShiYueShu"));
    auto* statistics = m_window->findChild<QSpinBox*>(QStringLiteral("spinBox_CanKaoYueShu"));
    QCOMPARE(activity->value(), 12);
    QCOMPARE(statistics->value(), 6);
    activity->setValue(40);
    statistics->setValue(0);
    QCOMPARE(activity->value(), 36);
    QCOMPARE(statistics->value(), 1);
    QCOMPARE(view()->model(), nullptr);
}

void TestJinHuoJiHua::planRows()
{
    open();
    generate();
    // Item | stock | sale price | highest, lowest, average cost | in | out.
    // Gains count like purchases; 34002 moved only eight months ago.
    QCOMPARE(shown(), (QStringList{QStringLiteral("34001|2|12.5|10|8|9|8|6"), QStringLiteral("34002|0|12.5|0|0|0|0|0")}));
    QCOMPARE(view()->model()->columnCount(), 16);
    QVERIFY(view()->isColumnHidden(15));
    QCOMPARE(view()->currentIndex().row(), 0);
}

void TestJinHuoJiHua::generatingTwiceGivesTheSameRows()
{
    open();
    generate();
    const QStringList first = shown();
    generate();
    QCOMPARE(shown(), first);
    // A shorter activity window leaves out the item that moved eight months ago.
    m_window->findChild<QSpinBox*>(QStringLiteral("spinBox_XianShiYueShu"))->setValue(6);
    generate();
    QCOMPARE(shown().size(), 1);
}

void TestJinHuoJiHua::fitsEveryScreen()
{
    // An item of a long name used up below its alarm, sold at the widest
    // price and bought twice at five-figure prices this month.
    QVERIFY(addStockItem(34007, clinictest::LongItemName, QStringLiteral("西药"), QString(), 99999));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 99999.999 WHERE MLSN = 34007")));
    QVERIFY(addGoodsIn({9005, dm()->HuoQuFuWuQiShiJian().addDays(-5), {}, QStringLiteral("普通进货入库"), 70001, 1,
                        {{9108, 34007, 99, 99, 88888.888}, {9109, 34007, 99, 99, 77777.777}}}));
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ShengChengJiHua"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_JinHuoJiHua"))->model()->rowCount() == 3;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TPinMuJinHuoJiHua"), [this] { return new TPinMuJinHuoJiHua(&m_login, nullptr); },
                     withRows);
}

QTEST_MAIN(TestJinHuoJiHua)
#include "tst_jinhuojihua.moc"
