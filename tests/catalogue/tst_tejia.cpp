#include "catalogue/PinMuXuanZeTest.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TTeJiaPinMuGuanHu.h"

#include <QDateEdit>
#include <QInputMethodEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using clinictest::pickThroughButton;
using clinictest::XuanZe;

using namespace shelltest;

// The special-price window: the sweep at opening, registering, stopping, the
// current list and the history page.
class TestTeJia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingSweepsOnlyWhatIsOver();
    void searchTextsAreBound_data();
    void searchTextsAreBound();
    void registerTakesTheItemAndSelectsTheNewRow();
    void registrationRefusals_data();
    void registrationRefusals();
    void aPriceInForceIsReplacedOnlyOnYes();
    void stopAsksAndMovesTheRowToTheHistory();
    void historyByRegistrationDateAndItem();
    void fitsTheScreen();

private:
    void open();
    template <class T>
    T* w(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    // Types into the search box (the first edit only creates the panel).
    void type(const QString& text);
    // Takes the panel's current row with Enter, sets the end date and the price, registers.
    void take(const QString& name);
    void registerPrice(const QString& end, double price = 9.9);
    QList<int> shownItems() const;
    QStringList specialPrices(const char* table) const;

    HuanJing* m_env = nullptr;
    QPointer<TTeJiaPinMuGuanHu> m_window;
};

namespace {

// A special price of the item from start to end days from the server's today
// (whole days), registered by operator 2 that many days ago.
void addSpecialPrice(int record, int item, int startDays, int endDays, int registeredDays = 0)
{
    QVERIFY(clinictest::exec(
        QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, DENGJIRENSN,"
                       " DENGJISHIJIAN, YUANJIA, TEJIA, BEIZHUXINXI) VALUES (%1, %2,"
                       " DATEADD(%3 DAY TO CAST(CURRENT_DATE AS TIMESTAMP)),"
                       " DATEADD(-1 MILLISECOND TO DATEADD(%4 DAY TO CAST(CURRENT_DATE AS TIMESTAMP))),"
                       " 2, DATEADD(%5 DAY TO CURRENT_TIMESTAMP), 12.5, 9.5, 'x')")
            .arg(record)
            .arg(item)
            .arg(startDays)
            .arg(endDays + 1)
            .arg(registeredDays)));
}


QString day(int offset)
{
    return TFireBirdDataModule::ShiLi()->HuoQuFuWuQiShiJian().date().addDays(offset).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

void TestTeJia::initTestCase()
{
    RivaZedIre::ChuShiHua();
    AnZhuangMuLuXuanZeQi();
}

void TestTeJia::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->USERNAME = QStringLiteral("管理员");
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED)"
                                            " VALUES (2, '钱收费', 1, FALSE)")));
    QVERIFY(clinictest::addItem(701, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5));
    QVERIFY(clinictest::addItem(702, QStringLiteral("西药"), QStringLiteral("布洛芬缓释胶囊"), QStringLiteral("盒"), 20));
    QVERIFY(clinictest::addItem(703, QStringLiteral("卫材"), QStringLiteral("75%酒精"), QStringLiteral("瓶"), 6));
    QVERIFY(clinictest::addItem(704, QStringLiteral("成药"), QStringLiteral("O'Neil_喷剂"), QStringLiteral("支"), 30));
    QVERIFY(clinictest::addItem(705, QStringLiteral("服务"), QStringLiteral("SELECT 护理 DROP"), QStringLiteral("次"), 5));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET JSM = 'AMXLJN' WHERE MLSN = 701")));
}

void TestTeJia::cleanup()
{
    delete m_window;
    qiPaoWenBen();
    delete m_env;
    m_env = nullptr;
}

void TestTeJia::open()
{
    m_window = new TTeJiaPinMuGuanHu(Glo_DangQianHuiHua, nullptr);
    m_window->show();
    // The first list comes through the queued signal.
    QTRY_VERIFY(w<QTableView>("tableView_DangQianTeJiaLieBiao")->model());
}

void TestTeJia::type(const QString& text)
{
    auto* box = w<QLineEdit>("lineEdit_JianSuo");
    box->setFocus();
    box->setText(text);
}

void TestTeJia::take(const QString& name)
{
    type(QStringLiteral("x"));
    type(name);
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
}

void TestTeJia::registerPrice(const QString& end, double price)
{
    w<QDoubleSpinBox>("doubleSpinBox_TeJia")->setValue(price);
    w<QLineEdit>("lineEdit_TeJiaJieZhiRiQi")->setText(end);
    w<QPushButton>("pushButton_TeJiaDengJi")->click();
}

QList<int> TestTeJia::shownItems() const
{
    QList<int> ids;
    if (T3MLZhiNengJianSuoMianBan* panel = m_window->JianSuoMianBan()) {
        QAbstractItemModel* model = panel->PinMuLieBiao()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            ids << model->index(r, 1).data().toInt();
    }
    return ids;
}

QStringList TestTeJia::specialPrices(const char* table) const
{
    return clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, MLSN, TEJIA, %1 FROM %2 ORDER BY 1")
                                  .arg(QLatin1String(table) == QLatin1String("G_3MMX_A4B2") ? "BIANGENGRENSN"
                                                                                          : "DENGJIRENSN",
                                       QLatin1String(table)));
}

void TestTeJia::openingSweepsOnlyWhatIsOver()
{
    addSpecialPrice(11, 701, -5, -1);  // ended yesterday
    addSpecialPrice(12, 702, 1, 3);    // starts tomorrow
    addSpecialPrice(13, 703, 0, 0);    // today only
    open();
    // Only the period that is over moved, with the opening operator as changer.
    QCOMPARE(specialPrices("G_3MMX_A4B2"), QStringList{"11|701|9.5|1"});
    QCOMPARE(specialPrices("G_3MMX_A4B1"), (QStringList{"12|702|9.5|2", "13|703|9.5|2"}));
    // The list: the one that ends first comes first, with the registrar's name.
    QAbstractItemModel* list = w<QTableView>("tableView_DangQianTeJiaLieBiao")->model();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->index(0, 0).data().toInt(), 703);
    QCOMPARE(list->index(0, 9).data().toString(), QStringLiteral("钱收费"));
    QCOMPARE(list->headerData(5, Qt::Horizontal).toString(), QStringLiteral("特价"));
    // Only the one valid now is in force.
    QCOMPARE(TFireBirdDataModule::ShiLi()->HuoQuTeJia(703), 9.5);
    QCOMPARE(TFireBirdDataModule::ShiLi()->HuoQuTeJia(702), -1.0);
    // The window opens on the history page, dates today, all items, nothing listed.
    QCOMPARE(w<QTabWidget>("tabWidget_ZhuMianBan")->currentIndex(), 1);
    QCOMPARE(w<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu")->text(), QStringLiteral("(全部)"));
    QCOMPARE(w<QDateEdit>("dateEdit_Dt1")->date(), QDate::currentDate());
    QCOMPARE(w<QTableView>("tableView_ChaXunJieGuo")->model()->rowCount(), 0);
    QCOMPARE(w<QTableView>("tableView_ChaXunJieGuo")->model()->columnCount(), 19);

    // A second opening finds nothing to end and changes nothing.
    delete m_window;
    open();
    QCOMPARE(specialPrices("G_3MMX_A4B2"), QStringList{"11|701|9.5|1"});
}

void TestTeJia::searchTextsAreBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> none;
    QTest::newRow("name") << "胶囊" << QList<int>{701, 702};
    QTest::newRow("pinyin code, lower case") << "amx" << QList<int>{701};
    QTest::newRow("percent") << "%" << QList<int>{703};
    QTest::newRow("underscore") << "_" << QList<int>{704};
    QTest::newRow("quote") << "o'neil" << QList<int>{704};
    QTest::newRow("always true") << "' OR '1'='1" << none;
    QTest::newRow("statement") << "'; DELETE FROM G_3MMX_A4B1; --" << none;
    QTest::newRow("SQL words are text") << "select" << QList<int>{705};
    QTest::newRow("blanks") << "   " << QList<int>{701, 702, 703, 704, 705};
    QTest::newRow("very long") << QString(3000, QLatin1Char('A')) << none;
}

void TestTeJia::searchTextsAreBound()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    addSpecialPrice(21, 702, 0, 3);
    open();
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A4B1"),
                                                     QStringLiteral("G_3MMX_A4B2")});
    w<QTabWidget>("tabWidget_ZhuMianBan")->setCurrentIndex(0);
    // The first change of the text only makes the panel.
    type(QStringLiteral("胶"));
    QVERIFY(m_window->JianSuoMianBan() && !m_window->JianSuoMianBan()->isVisible());
    type(typed);
    QVERIFY(m_window->JianSuoMianBan()->isVisible());
    QList<int> shown = shownItems();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, expected);
    // Emptying the box hides the panel; nothing in the database changed.
    type(QString());
    QVERIFY(!m_window->JianSuoMianBan()->isVisible());
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A4B1"), QStringLiteral("G_3MMX_A4B2")}),
             before);
}

void TestTeJia::registerTakesTheItemAndSelectsTheNewRow()
{
    addSpecialPrice(31, 702, 0, 5);
    open();
    w<QTabWidget>("tabWidget_ZhuMianBan")->setCurrentIndex(0);
    w<QLineEdit>("lineEdit_TeJiaKaiShiRiQi")->setText(QStringLiteral("20200101"));
    take(QStringLiteral("阿莫西林"));
    // The item's facts, its price as the starting special price, the server's date as start.
    QVERIFY(!m_window->JianSuoMianBan()->isVisible());
    QCOMPARE(w<QLineEdit>("lineEdit_MC")->text(), QStringLiteral("阿莫西林胶囊"));
    QCOMPARE(w<QLineEdit>("lineEdit_DW")->text(), QStringLiteral("盒"));
    QCOMPARE(w<QLineEdit>("lineEdit_DJ_SJ")->text(), QStringLiteral("12.500"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_TeJia")->value(), 12.5);
    QCOMPARE(w<QLineEdit>("lineEdit_TeJiaKaiShiRiQi")->text(), day(0));
    QCOMPARE(m_window->focusWidget(), w<QDoubleSpinBox>("doubleSpinBox_TeJia"));

    // Registered unchanged, ending today, with a note that looks like SQL.
    w<QLineEdit>("lineEdit_BeiZhuXinXi")->setText(QStringLiteral("  周末'); DROP TABLE G_3MMX; --  "));
    XiaoXi none;
    registerPrice(day(0), 12.5);
    QVERIFY(none.texts.isEmpty());
    QCOMPARE(qiPaoWenBen(), QString());
    const QStringList rows = clinictest::rowsOf(
        QStringLiteral("SELECT MLSN, YUANJIA, TEJIA, DENGJIRENSN, BEIZHUXINXI, CAST(KAISHISHIJIAN AS VARCHAR(30)),"
                       " CAST(JIEZHISHIJIAN AS VARCHAR(30)) FROM G_3MMX_A4B1 WHERE MLSN = 701"));
    const QDate today = QDate::fromString(day(0), QStringLiteral("yyyyMMdd"));
    QCOMPARE(rows, QStringList{QStringLiteral("701|12.5|12.5|1|周末'); DROP TABLE G_3MMX; --|%1 00:00:00.0000|%1 23:59:59.9990")
                                   .arg(today.toString(Qt::ISODate))});
    QCOMPARE(TFireBirdDataModule::ShiLi()->HuoQuTeJia(701), 12.5);
    // The new row is the list's selected row; the fields are ready for the next item.
    const QSqlRecord current = Glo_DangQianJiLu(w<QTableView>("tableView_DangQianTeJiaLieBiao"));
    QCOMPARE(current.value(QStringLiteral("MLSN")).toInt(), 701);
    QCOMPARE(w<QTableView>("tableView_DangQianTeJiaLieBiao")->model()->rowCount(), 2);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_TeJia")->value(), 0.0);
    QVERIFY(w<QLineEdit>("lineEdit_TeJiaKaiShiRiQi")->text().isEmpty());
    QVERIFY(w<QLineEdit>("lineEdit_BeiZhuXinXi")->text().isEmpty());
    QCOMPARE(w<QLineEdit>("lineEdit_MC")->text(), QStringLiteral("阿莫西林胶囊"));
    QVERIFY(w<QLineEdit>("lineEdit_JianSuo")->hasSelectedText());
    QCOMPARE(m_window->focusWidget(), w<QLineEdit>("lineEdit_JianSuo"));
}

void TestTeJia::registrationRefusals_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");
    const QString dateError = QStringLiteral("日期输入错误");
    QTest::newRow("price 0") << 0.0 << day(0) << day(1) << "doubleSpinBox_TeJia" << "价格输入错误";
    QTest::newRow("seven digits") << 5.0 << "2024010" << day(1) << "lineEdit_TeJiaKaiShiRiQi" << dateError;
    QTest::newRow("31 February") << 5.0 << "20250231" << day(1) << "lineEdit_TeJiaKaiShiRiQi" << dateError;
    QTest::newRow("no end") << 5.0 << day(0) << "" << "lineEdit_TeJiaJieZhiRiQi" << dateError;
    QTest::newRow("end before start") << 5.0 << day(3) << day(2) << "lineEdit_TeJiaJieZhiRiQi"
                                      << "输入错误,开始日期必须早于截止日期";
    QTest::newRow("ended yesterday") << 5.0 << day(-3) << day(-1) << "lineEdit_TeJiaJieZhiRiQi"
                                     << "输入错误,截止日期必须晚于当前时间,否则没有执行意义";
}

void TestTeJia::registrationRefusals()
{
    QFETCH(double, price);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, field);
    QFETCH(QString, hint);
    open();
    w<QTabWidget>("tabWidget_ZhuMianBan")->setCurrentIndex(0);
    // Before any search the button does nothing; with no row found it says so.
    w<QPushButton>("pushButton_TeJiaDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QString());
    type(QStringLiteral("x"));
    type(QStringLiteral("没有这个"));
    w<QPushButton>("pushButton_TeJiaDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("请先检索一个特价品目,再录入开始和截止时间等信息后登记"));

    take(QStringLiteral("布洛芬"));
    w<QLineEdit>("lineEdit_TeJiaKaiShiRiQi")->setText(start);
    w<QLineEdit>("lineEdit_BeiZhuXinXi")->setText(QStringLiteral("备注"));
    registerPrice(end, price);
    QCOMPARE(qiPaoWenBen(), hint);
    QCOMPARE(m_window->focusWidget(), m_window->findChild<QWidget*>(field));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B1")).toInt(), 0);
    // A refusal keeps what was typed.
    QCOMPARE(w<QLineEdit>("lineEdit_BeiZhuXinXi")->text(), QStringLiteral("备注"));
}

void TestTeJia::aPriceInForceIsReplacedOnlyOnYes()
{
    addSpecialPrice(41, 701, -1, 2);  // in force
    addSpecialPrice(42, 702, 2, 4);   // starts later: replaced without a question
    open();
    w<QTabWidget>("tabWidget_ZhuMianBan")->setCurrentIndex(0);
    {
        XiaoXi no(QMessageBox::No);
        take(QStringLiteral("阿莫西林"));
        w<QLineEdit>("lineEdit_BeiZhuXinXi")->setText(QStringLiteral("新"));
        registerPrice(day(3), 8);
        QTRY_COMPARE(no.texts.size(), 1);
        QCOMPARE(clinictest::nth(no.texts, 0), QStringLiteral("你添加的品目有一条有效的特价信息 \n\n名称: 阿莫西林胶囊\n\n"
                                                       "本次特价登记会作废上一条特价信息,确认登记吗?"));
    }
    QCOMPARE(specialPrices("G_3MMX_A4B1"), (QStringList{"41|701|9.5|2", "42|702|9.5|2"}));
    QCOMPARE(w<QLineEdit>("lineEdit_BeiZhuXinXi")->text(), QStringLiteral("新"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_TeJia")->value(), 8.0);
    {
        XiaoXi yes;
        w<QPushButton>("pushButton_TeJiaDengJi")->click();
        QCOMPARE(yes.texts.size(), 1);
    }
    {
        XiaoXi none;
        take(QStringLiteral("布洛芬"));
        registerPrice(day(5), 15);
        QVERIFY(none.texts.isEmpty());
    }
    // The replaced rows are history, changed by this operator; one row per item remains.
    QCOMPARE(specialPrices("G_3MMX_A4B2"), (QStringList{"41|701|9.5|1", "42|702|9.5|1"}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, TEJIA, DENGJIRENSN FROM G_3MMX_A4B1 ORDER BY MLSN")),
             (QStringList{"701|8|1", "702|15|1"}));
}

void TestTeJia::stopAsksAndMovesTheRowToTheHistory()
{
    addSpecialPrice(51, 701, -1, 2);
    addSpecialPrice(52, 702, 0, 9);
    open();
    auto* list = w<QTableView>("tableView_DangQianTeJiaLieBiao");
    // Without a current row nothing happens.
    {
        XiaoXi none;
        w<QPushButton>("pushButton_TingZhi")->click();
        QVERIFY(none.texts.isEmpty());
    }
    list->selectRow(0);
    const QString from = QDate::fromString(day(-1), QStringLiteral("yyyyMMdd")).toString(Qt::ISODate);
    const QString to = QDate::fromString(day(2), QStringLiteral("yyyyMMdd")).toString(Qt::ISODate);
    {
        XiaoXi no(QMessageBox::No);
        w<QPushButton>("pushButton_TingZhi")->click();
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认停止执行该特价吗？如果已经超出执行有效期,特价也不会生效。\n\n"
                                                      "名称: 阿莫西林胶囊\n\n特价: 9.500\n\n特价有效期从 %1  到 %2 ")
                                           .arg(from, to)});
    }
    QCOMPARE(specialPrices("G_3MMX_A4B1").size(), 2);
    {
        XiaoXi yes;
        list->selectRow(0);
        w<QPushButton>("pushButton_TingZhi")->click();
        QCOMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(specialPrices("G_3MMX_A4B1"), QStringList{"52|702|9.5|2"});
    QCOMPARE(specialPrices("G_3MMX_A4B2"), QStringList{"51|701|9.5|1"});
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(TFireBirdDataModule::ShiLi()->HuoQuTeJia(701), -1.0);

    // Stopped meanwhile by another workstation: the stop says it failed.
    list->selectRow(0);
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX_A4B1")));
    XiaoXi yes;
    w<QPushButton>("pushButton_TingZhi")->click();
    QCOMPARE(yes.texts.size(), 2);
    QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作失败!"));
    QCOMPARE(list->model()->rowCount(), 0);
}

void TestTeJia::historyByRegistrationDateAndItem()
{
    // Registered yesterday and the day before, moved today (swept at opening).
    addSpecialPrice(61, 701, -3, -1, -1);
    addSpecialPrice(62, 702, -3, -1, -2);
    addSpecialPrice(63, 703, -3, -2, -1);
    open();
    auto* result = w<QTableView>("tableView_ChaXunJieGuo");
    auto* from = w<QDateEdit>("dateEdit_Dt1");
    auto* to = w<QDateEdit>("dateEdit_Dt2");
    auto items = [result] {
        QList<int> ids;
        for (int r = 0; r < result->model()->rowCount(); ++r)
            ids << result->model()->index(r, 2).data().toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const QDate today = QDate::fromString(day(0), QStringLiteral("yyyyMMdd"));
    w<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(items(), QList<int>{}); // moved today, registered earlier: the registration counts
    from->setDate(today.addDays(-1));
    to->setDate(today.addDays(-1));
    w<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(items(), (QList<int>{701, 703}));
    QVERIFY(result->currentIndex().isValid());
    QCOMPARE(m_window->focusWidget(), result);
    QCOMPARE(result->model()->index(0, 12).data().toString(), QStringLiteral("管理员"));
    QCOMPARE(result->model()->index(0, 10).data().toString(), QStringLiteral("钱收费"));

    // The 选 button sits inside the item field and opens the picker with its
    // own title over the unlocked items of every category.
    auto* item = w<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu");
    auto* choose = w<QPushButton>("pushButton_ChaXun_XuanZePinMu");
    QVERIFY(choose->isVisible());
    QVERIFY(item->isAncestorOf(choose));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 705")));
    from->setDate(today.addDays(-2));
    XuanZe picked;
    pickThroughButton(m_window, QStringLiteral("布洛芬"), &picked);
    QCOMPARE(picked.shown, 1);
    QCOMPARE(picked.title, QStringLiteral("三大目录选择"));
    QCOMPARE(picked.parent, static_cast<QWidget*>(m_window.data()));
    QCOMPARE(picked.listed, (QList<int>{701, 702, 703, 704}));
    QCOMPARE(item->text(), QStringLiteral("布洛芬缓释胶囊"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), 702);
    w<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(items(), QList<int>{702});
    // Cancelling a second pick returns the query to all items.
    XuanZe cancelled;
    pickThroughButton(m_window, QString(), &cancelled);
    QCOMPARE(cancelled.shown, 1);
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), -1);
    w<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(items(), (QList<int>{701, 702, 703}));

    // A start after the end finds nothing and says nothing.
    XiaoXi none;
    from->setDate(today);
    to->setDate(today.addDays(-2));
    w<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(items(), QList<int>{});
    QVERIFY(none.texts.isEmpty());
}

void TestTeJia::fitsTheScreen()
{
    addSpecialPrice(71, 701, 0, 3);
    // An item of long names at the widest prices, its current special price
    // and one replaced today, registered and replaced by an operator of a long
    // name: both lists show them (the history once queried).
    QVERIFY(clinictest::addLongItem(706));
    QVERIFY(clinictest::addLongDoctor(3, 3));
    const QString price = QStringLiteral("INSERT INTO %1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, DENGJIRENSN, "
                                         "DENGJISHIJIAN, YUANJIA, TEJIA, BEIZHUXINXI%2) VALUES (%3, 706, CURRENT_DATE, "
                                         "DATEADD(30 DAY TO CURRENT_DATE), 3, CURRENT_TIMESTAMP, 99999.999, 88888.888, "
                                         "'院内医保谈判价格,执行至合同期满'%4)");
    QVERIFY(clinictest::exec(price.arg(QStringLiteral("G_3MMX_A4B1"), QString()).arg(72).arg(QString())));
    QVERIFY(clinictest::exec(price.arg(QStringLiteral("G_3MMX_A4B2"), QStringLiteral(", BIANGENGRENSN, BIANGENGSHIJIAN"))
                                 .arg(73)
                                 .arg(QStringLiteral(", 3, CURRENT_TIMESTAMP"))));
    CLINIC_FIT_CHECK(QStringLiteral("TTeJiaPinMuGuanHu"), [] { return new TTeJiaPinMuGuanHu(Glo_DangQianHuiHua, nullptr); },
                     clinictest::FitOptions{[](QWidget* window) {
                                                // The check walks the pages after the current one:
                                                // start on the first, not on the history page.
                                                window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))
                                                    ->click();
                                                window->findChild<QTabWidget*>(QStringLiteral("tabWidget_ZhuMianBan"))
                                                    ->setCurrentIndex(0);
                                                QCoreApplication::processEvents();
                                                return window->findChild<QTableView*>(
                                                           QStringLiteral("tableView_DangQianTeJiaLieBiao"))
                                                    ->model()
                                                    != nullptr;
                                            },
                                            false});
}

QTEST_MAIN(TestTeJia)
#include "tst_tejia.moc"
