#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TWuPinRuKuMingXiJiuCuoChaXunFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace rukuceshi;

// The correction log query over corrections made through the data module.
class TestRuKuJiuCuoRiZhi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void correctorList();
    void beforeAndAfterSideBySide();
    void filters_data();
    void filters();
    void fitsEveryScreen();

private:
    TWuPinRuKuMingXiJiuCuoChaXunFrm* open()
    {
        delete m_window;
        m_window = new TWuPinRuKuMingXiJiuCuoChaXunFrm(&m_login, nullptr);
        m_window->show();
        return m_window;
    }
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QTableView* view() const { return child<QTableView>("tableView_ChaXunJieGuo"); }
    void run()
    {
        child<QDateEdit>("dateEdit_Dt1")->setDate(QDate::currentDate());
        child<QDateEdit>("dateEdit_Dt2")->setDate(QDate::currentDate());
        child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    }
    QString shown(int row, const QString& field) const
    {
        auto* m = view()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == field)
                return m->index(row, c).data().isNull() ? QString() : m->index(row, c).data().toString();
        return QStringLiteral("(no column %1)").arg(field);
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TWuPinRuKuMingXiJiuCuoChaXunFrm> m_window;
    TDengLuHuiHua m_login;
    TDengLuHuiHua m_other;
};

void TestRuKuJiuCuoRiZhi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED) VALUES (2, '药房', FALSE)")));
    for (const char* values : {"21, '王药师', 2, TRUE, FALSE", "22, '李药师', 2, TRUE, FALSE", "23, '停用', 2, TRUE, TRUE",
                               "24, '收费员', 2, FALSE, FALSE"})
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISDOCTORROLE, "
                                                "ISLOCKED) VALUES (%1)")
                                     .arg(QString::fromUtf8(values))));
    m_login.USERSN = 21;
    m_other.USERSN = 22;
    // Corrections of documents of 2024.
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
    m_other.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
    QVERIFY(addSupplier(70001, QStringLiteral("华东医药")));
    QVERIFY(addStockItem(33001, QStringLiteral("阿莫西林胶囊")) && addStockItem(33002, QStringLiteral("板蓝根颗粒")));
    RuKuDan a{9001, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 70001, 22,
              {{9101, 33001, 10, 0, 8.0, QStringLiteral("A1")}, {9102, 33002, 5}}};
    QVERIFY(addGoodsIn(a));
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9101, false, {}, {}, QStringLiteral("A2"), {}, {}, {},
                                   QStringLiteral("批号录错")));
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, m_other, 9001, 9102, true, {}, {}, {}, {}, {}, {}, QString()));
}

void TestRuKuJiuCuoRiZhi::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestRuKuJiuCuoRiZhi::cleanup()
{
    delete m_window;
}

void TestRuKuJiuCuoRiZhi::correctorList()
{
    open();
    auto* box = child<QComboBox>("comboBox_CaoZuoYuan");
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    // Unlocked operators of the doctor role only, by department and name.
    QVERIFY2(names.contains(QStringLiteral("王药师 (21)  [药房]")), qPrintable(names.join('|')));
    QVERIFY(names.contains(QStringLiteral("李药师 (22)  [药房]")));
    QVERIFY(!names.join('|').contains(QStringLiteral("停用")) && !names.join('|').contains(QStringLiteral("收费员")));
    QCOMPARE(box->itemData(0).toInt(), -1);
    QCOMPARE(box->itemData(box->findData(22), Qt::UserRole + 1).toInt(), 2);
    QCOMPARE(view()->model(), nullptr);
}

void TestRuKuJiuCuoRiZhi::beforeAndAfterSideBySide()
{
    open();
    run();
    QCOMPARE(view()->model()->rowCount(), 2);
    QCOMPARE(view()->model()->columnCount(), 24);
    for (int r = 0; r < 2; ++r) {
        if (shown(r, QStringLiteral("名称")) == QStringLiteral("阿莫西林胶囊")) {
            QCOMPARE(shown(r, QStringLiteral("原产品批号")), QStringLiteral("A1"));
            QCOMPARE(shown(r, QStringLiteral("新产品批号")), QStringLiteral("A2"));
            QCOMPARE(shown(r, QStringLiteral("新入库量")), QString());
            QCOMPARE(shown(r, QStringLiteral("新进价")), QString());
            QCOMPARE(shown(r, QStringLiteral("纠错者")), QStringLiteral("王药师"));
            QCOMPARE(shown(r, QStringLiteral("原入库员")), QStringLiteral("李药师"));
            QCOMPARE(shown(r, QStringLiteral("供货商")), QStringLiteral("华东医药"));
            QCOMPARE(shown(r, QStringLiteral("纠错备注信息")), QStringLiteral("批号录错"));
        } else {
            QCOMPARE(shown(r, QStringLiteral("原入库量")), QStringLiteral("5"));
            QCOMPARE(shown(r, QStringLiteral("新入库量")), QStringLiteral("0"));
        }
    }
}

void TestRuKuJiuCuoRiZhi::filters_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("corrector");
    QTest::addColumn<int>("daysBack"); // the range ends this many days ago
    QTest::addColumn<QStringList>("items");
    QTest::newRow("all today") << -1 << -1 << 0 << QStringList{"33001", "33002"};
    QTest::newRow("item") << 33002 << -1 << 0 << QStringList{"33002"};
    QTest::newRow("corrector") << -1 << 21 << 0 << QStringList{"33001"};
    QTest::newRow("correction time, not goods-in time") << -1 << -1 << 1 << QStringList{};
}

void TestRuKuJiuCuoRiZhi::filters()
{
    QFETCH(int, item);
    QFETCH(int, corrector);
    QFETCH(int, daysBack);
    QFETCH(QStringList, items);
    open();
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu"), item, QStringLiteral("x"));
    auto* box = child<QComboBox>("comboBox_CaoZuoYuan");
    box->setCurrentIndex(corrector < 0 ? 0 : box->findData(corrector));
    child<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 1));
    child<QDateEdit>("dateEdit_Dt2")->setDate(QDate::currentDate().addDays(-daysBack));
    child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QStringList got = column(view(), QStringLiteral("MLSN"));
    got.sort();
    QCOMPARE(got, items);
}

void TestRuKuJiuCuoRiZhi::fitsEveryScreen()
{
    // Two more corrections of an item of long names from a supplier of a long
    // name: a quantity put right to 99999, a price to 99999.999.
    QVERIFY(addSupplier(70002, clinictest::LongProducer));
    QVERIFY(addStockItem(33003, clinictest::LongItemName));
    QVERIFY(addGoodsIn({9002, QDateTime(QDate(2024, 3, 2), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 70002, 22,
                        {{9103, 33003, 9999, 0, 0.088, QStringLiteral("20240302-0123456")},
                         {9104, 33003, 99, 0, 88888.888, QStringLiteral("20240302-0123457")}}}));
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, m_login, 9002, 9103, false, 99999, {}, {}, {}, {}, {},
                                   QStringLiteral("入库数量少录一位")));
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, m_login, 9002, 9104, false, {}, 99999.999, {}, {}, {}, {},
                                   QStringLiteral("进价按发票更正")));
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model()->rowCount() == 4;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TWuPinRuKuMingXiJiuCuoChaXunFrm"),
                     [this] { return new TWuPinRuKuMingXiJiuCuoChaXunFrm(&m_login, nullptr); }, withRows);
}

QTEST_MAIN(TestRuKuJiuCuoRiZhi)
#include "tst_jiucuorizhi.moc"
