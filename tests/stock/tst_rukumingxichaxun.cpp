#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TRuKuMingXi.h"
#include "TWuPinRuKuMingXiChaXun.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace rukuceshi;
using shelltest::XiaoXi;

// The goods-in ledger and the corrections of its document menu against a real
// database: what the list shows for each filter, and what each correction
// writes (line, stock, log) or refuses, with the invariants after every case.
class TestRuKuMingXiChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensEmptyWithDefaults();
    void filters_data();
    void filters();
    void hostileSupplierNamesFilterByNumber_data();
    void hostileSupplierNamesFilterByNumber();
    void itemAndCategoryExcludeEachOther();
    void menuNeedsCurrentRow();

    void quantityCorrection_data();
    void quantityCorrection();
    void valueCorrections_data();
    void valueCorrections();
    void receiptDateMovesWholeDocument();
    void dayLimit_data();
    void dayLimit();
    void gainLinesOnlyValueCorrections();
    void noRightChangesNothing();
    void revoke();
    void revokeIssuedBatchRefused();
    void staleRowFailsWithoutLog();
    void correctionAfterAnotherDeskIsRefused();
    void recollectCodesKeepsIssued();
    void recollectionAfterAnotherDeskIsRefused();
    void recollectionOfARevokedBatchSaysSo();

    void fitsEveryScreen();

private:
    TWuPinRuKuMingXiChaXun* open();
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QTableView* view() const { return child<QTableView>("tableView_ChaXunJieGuo"); }
    void query(const QDate& from, const QDate& to)
    {
        child<QDateEdit>("dateEdit_Dt1")->setDate(from);
        child<QDateEdit>("dateEdit_Dt2")->setDate(to);
        child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    }
    void queryToday() { query(QDate::currentDate().addDays(-3), QDate::currentDate()); }
    void selectLine(int line)
    {
        QVERIFY(Glo_DingWeiHang(view(), QStringLiteral("MINGXIJILUSN"), line, true) >= 0);
    }
    // Runs a menu entry with the value prompts answered; the message texts.
    QStringList trigger(const char* action, const QList<QVariant>& answers,
                        QMessageBox::StandardButton reply = QMessageBox::Yes)
    {
        ShuRuDaAn input(answers);
        XiaoXi boxes(reply);
        child<QAction>(action)->trigger();
        return boxes.texts;
    }
    // The rows, each ended by a line break.
    static QString rows(const QString& sql)
    {
        const QString text = clinictest::rowsText(sql);
        return text.isEmpty() ? text : text + QLatin1Char('\n');
    }
    // Today's document 9001 (lines 9101 of 10 with 6 issued, 9102 of 5) and
    // document 9002 (line 9103 of 8); registered today.
    void todaysDocuments(const QString& type = QStringLiteral("普通进货入库"));

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TWuPinRuKuMingXiChaXun> m_window;
    TDengLuHuiHua m_login;
};

void TestRuKuMingXiChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 30;
}

void TestRuKuMingXiChaXun::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 30;
    QVERIFY(addStockItem(30001, QStringLiteral("阿莫西林胶囊")));
    QVERIFY(addStockItem(30002, QStringLiteral("板蓝根颗粒"), QStringLiteral("成药")));
    QVERIFY(addStockItem(30003, QStringLiteral("诊查费"), QStringLiteral("诊疗")));
    QVERIFY(addSupplier(70001, QStringLiteral("华东医药")));
    QVERIFY(addSupplier(70002, QStringLiteral("华西医药")));
}

void TestRuKuMingXiChaXun::cleanup()
{
    rukuchaxun::SheZhiGongHuoShangXuanZeQi({});
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi({});
    delete m_window;
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    m_db = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

TWuPinRuKuMingXiChaXun* TestRuKuMingXiChaXun::open()
{
    delete m_window;
    m_window = new TWuPinRuKuMingXiChaXun(&m_login, nullptr);
    m_window->show();
    return m_window;
}

void TestRuKuMingXiChaXun::todaysDocuments(const QString& type)
{
    const QDateTime now = QDateTime::currentDateTime();
    RuKuDan a{9001, now.addSecs(-60), {}, type, 70001, 1, {}};
    a.lines = {{9101, 30001, 10, 6, 8.5, QStringLiteral("A1")}, {9102, 30002, 5, 0, 3.0, QStringLiteral("B1")}};
    RuKuDan b{9002, now.addSecs(-60), {}, QStringLiteral("普通进货入库"), 70002, 1, {}};
    b.lines = {{9103, 30001, 8, 0, 9.0, QStringLiteral("C1")}};
    QVERIFY(addGoodsIn(a) && addGoodsIn(b));
}

void TestRuKuMingXiChaXun::opensEmptyWithDefaults()
{
    open();
    QCOMPARE(view()->model(), nullptr);
    QCOMPARE(child<QDateEdit>("dateEdit_Dt1")->date(), QDate::currentDate());
    QCOMPARE(child<QDateEdit>("dateEdit_Dt2")->date(), QDate::currentDate());
    QCOMPARE(child<QComboBox>("comboBox_ZhiDingPinMuLeiXing")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("comboBox_ZhiDingRuKuLeiXing")->count(), 5);
    QCOMPARE(child<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu")->text(), QStringLiteral("(全部)"));
    QCOMPARE(child<QLineEdit>("lineEdit_ChaXun_ZhiDingGongHuoShang")->property("_kwz_dynamicproperty1").toInt(), -1);
    // Reprint and design come with the goods-in frame; without a trace-code
    // dialog wired in its entry stays hidden.
    QVERIFY(child<QAction>("action_1")->isVisible());
    QVERIFY(!child<QAction>("action_10")->isVisible());
}

void TestRuKuMingXiChaXun::filters_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("supplier");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all") << -1 << 0 << 0 << -1 << QStringList{"9101", "9102", "9103", "9104"};
    QTest::newRow("item") << 30001 << 0 << 0 << -1 << QStringList{"9101", "9103"};
    QTest::newRow("category 成药") << -1 << 3 << 0 << -1 << QStringList{"9102", "9104"};
    QTest::newRow("type 调拨入库") << -1 << 0 << 2 << -1 << QStringList{"9104"};
    QTest::newRow("supplier") << -1 << 0 << 0 << 70002 << QStringList{"9103"};
    QTest::newRow("item and supplier") << 30001 << 0 << 0 << 70001 << QStringList{"9101"};
}

void TestRuKuMingXiChaXun::filters()
{
    QFETCH(int, item);
    QFETCH(int, category);
    QFETCH(int, type);
    QFETCH(int, supplier);
    QFETCH(QStringList, lines);
    RuKuDan a{9001, QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59)), {}, QStringLiteral("普通进货入库"), 70001, 1, {}};
    a.lines = {{9101, 30001, 10, 0, 8.5, QStringLiteral("A1"), QDate(2024, 1, 1), QDate(2026, 1, 1),
                QStringLiteral("旧名阿莫西林")},
               {9102, 30002, 5}};
    RuKuDan b{9002, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), {}, QStringLiteral("普通进货入库"), 70002, 1, {}};
    b.lines = {{9103, 30001, 8}};
    RuKuDan c{9003, QDateTime(QDate(2024, 2, 29), QTime(12, 0)), {}, QStringLiteral("调拨入库"), 70001, 1, {}};
    c.lines = {{9104, 30002, 2}};
    RuKuDan outside{9004, QDateTime(QDate(2024, 3, 2), QTime(0, 0)), {}, QStringLiteral("调拨入库"), 70001, 1, {}};
    outside.lines = {{9105, 30002, 2}};
    QVERIFY(addGoodsIn(a) && addGoodsIn(b) && addGoodsIn(c) && addGoodsIn(outside));

    open();
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu"), item, QStringLiteral("x"));
    child<QComboBox>("comboBox_ZhiDingPinMuLeiXing")->setCurrentIndex(category);
    if (category > 0)
        QCOMPARE(rukuchaxun::GuoLvZhi(child<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu")), -1);
    child<QComboBox>("comboBox_ZhiDingRuKuLeiXing")->setCurrentIndex(type);
    rukuchaxun::SheZhiGuoLv(child<QLineEdit>("lineEdit_ChaXun_ZhiDingGongHuoShang"), supplier, QStringLiteral("y"));
    query(QDate(2024, 2, 29), QDate(2024, 3, 1));
    QStringList shown = column(view(), QStringLiteral("MINGXIJILUSN"));
    shown.sort();
    QCOMPARE(shown, lines);
    QCOMPARE(view()->currentIndex().row(), 0);
    if (item < 0 && category == 0 && type == 0 && supplier < 0) {
        // Name from the line, category, producer and approval number from the catalogue.
        QCOMPARE(column(view(), QStringLiteral("MC")).at(shown.indexOf("9101")), QStringLiteral("旧名阿莫西林"));
        const int r = column(view(), QStringLiteral("MINGXIJILUSN")).indexOf("9101");
        QCOMPARE(column(view(), QStringLiteral("PZWH")).at(r), QStringLiteral("H1301"));
        QCOMPARE(column(view(), QStringLiteral("RUKUDANJUHAO")).at(r), QStringLiteral("9001"));
        QCOMPARE(column(view(), QStringLiteral("MINGCHENG")).at(r), QStringLiteral("华东医药"));
        // The line's stamp comes last, hidden: corrections compare it.
        QCOMPARE(view()->model()->columnCount(), 26);
        QVERIFY(view()->isColumnHidden(25));
    }
}

void TestRuKuMingXiChaXun::hostileSupplierNamesFilterByNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quote") << QStringLiteral("O'Brien' OR '1'='1");
    QTest::newRow("percent") << QStringLiteral("100%_供货");
    QTest::newRow("sql") << QStringLiteral("x'; DELETE FROM G_KC_R2; --");
    QTest::newRow("long") << QString(100, QLatin1Char('\''));
}

void TestRuKuMingXiChaXun::hostileSupplierNamesFilterByNumber()
{
    // The supplier read from the table is chosen by number: its name never
    // reaches the statement.
    QFETCH(QString, name);
    QVERIFY(addSupplier(70009, name));
    todaysDocuments();
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R1 SET GONGHUOSHANGSN = 70009 WHERE RUKUDANJUHAO = 9002")));
    const QString before = rows(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1"));
    open();
    {
        // The list of the supplier table without an installed picker.
        shelltest::JianShi<QInputDialog> pick([&](QInputDialog* d) {
            d->setTextValue(name);
            d->accept();
        });
        child<QPushButton>("pushButton_ChaXun_XuanZeGongHuoShang")->click();
    }
    QCOMPARE(child<QLineEdit>("lineEdit_ChaXun_ZhiDingGongHuoShang")->text(), name);
    queryToday();
    QCOMPARE(column(view(), QStringLiteral("MINGXIJILUSN")), QStringList{"9103"});
    QCOMPARE(rows(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1")), before);

    // Cancelling the picker drops the filter.
    rukuchaxun::SheZhiGongHuoShangXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie*) { return 0; });
    child<QPushButton>("pushButton_ChaXun_XuanZeGongHuoShang")->click();
    QCOMPARE(rukuchaxun::GuoLvZhi(child<QLineEdit>("lineEdit_ChaXun_ZhiDingGongHuoShang")), -1);
    QCOMPARE(child<QLineEdit>("lineEdit_ChaXun_ZhiDingGongHuoShang")->text(), QStringLiteral("(全部)"));
}

void TestRuKuMingXiChaXun::itemAndCategoryExcludeEachOther()
{
    int next = 30001;
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([&next](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = next;
        (*holder)[1] = QStringLiteral("品%1").arg(next);
        return 1;
    });
    open();
    auto* item = child<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu");
    auto* category = child<QComboBox>("comboBox_ZhiDingPinMuLeiXing");
    category->setCurrentIndex(2);
    child<QPushButton>("pushButton_ChaXun_XuanZePinMu")->click();
    QCOMPARE(rukuchaxun::GuoLvZhi(item), 30001);
    QCOMPARE(category->currentIndex(), 0);

    // An item outside the four stock categories is refused; the filter stays.
    next = 30003;
    {
        XiaoXi boxes;
        child<QPushButton>("pushButton_ChaXun_XuanZePinMu")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("只能选择  西药,草药,成药,卫材 四个类别项目进行查询!")});
    }
    QCOMPARE(rukuchaxun::GuoLvZhi(item), 30001);
    category->setCurrentIndex(0);
    QCOMPARE(rukuchaxun::GuoLvZhi(item), 30001);
    category->setCurrentIndex(1);
    QCOMPARE(rukuchaxun::GuoLvZhi(item), -1);
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
}

void TestRuKuMingXiChaXun::menuNeedsCurrentRow()
{
    open();
    queryToday();
    XiaoXi boxes;
    ShuRuDaAn input({5});
    for (const char* action : {"action_3", "action_8", "action_9"})
        child<QAction>(action)->trigger();
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(input.prompts.isEmpty());
}

void TestRuKuMingXiChaXun::quantityCorrection_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("line"); // received|remaining after
    QTest::addColumn<int>("stock");    // KCSL of the item after (4 + 8 before)
    QTest::newRow("down to the issued") << 6 << true << "6|0\n" << 8;
    QTest::newRow("below the issued") << 5 << false << "10|4\n" << 12;
    QTest::newRow("unchanged") << 10 << false << "10|4\n" << 12;
    QTest::newRow("zero") << 0 << false << "10|4\n" << 12;
    QTest::newRow("up") << 12 << true << "12|6\n" << 14;
}

void TestRuKuMingXiChaXun::quantityCorrection()
{
    QFETCH(int, quantity);
    QFETCH(bool, accepted);
    QFETCH(QString, line);
    QFETCH(int, stock);
    todaysDocuments();
    open();
    queryToday();
    selectLine(9101);
    const QStringList texts = trigger("action_8", {quantity});
    QCOMPARE(rows(QStringLiteral("SELECT RUKUSHULIANG, SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")), line);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 30001")).toInt(), stock);
    if (accepted) {
        QCOMPARE(texts, (QStringList{QStringLiteral("确认对< 阿莫西林胶囊 >入库数据纠错吗?\n\n纠错前: 10\n纠错后:%1")
                                         .arg(quantity),
                                     QStringLiteral("操作成功!")}));
        QCOMPARE(rows(QStringLiteral("SELECT CAOZUOYUANSN, MINGXIJILUSN_1, RUKUSHULIANG_1, RUKUSHULIANG_2, JJ_2 FROM "
                                     "G_KC_R2_A2")),
                 QStringLiteral("7|9101|10|%1|NULL\n").arg(quantity));
        // Queried again with the corrected line selected.
        QCOMPARE(Glo_DangQianJiLu(view()).value(QStringLiteral("MINGXIJILUSN")).toInt(), 9101);
    } else {
        QCOMPARE(texts, QStringList{QStringLiteral("输入 阿莫西林胶囊 纠错后的数据错误,价格不能小于0或等于原价，日期，"
                                                   "数量必须符合逻辑!")});
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), QStringLiteral("0\n"));
    }
}

void TestRuKuMingXiChaXun::valueCorrections_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("question"); // empty: refused
    QTest::addColumn<QString>("after");    // JJ|CHANPINPIHAO|SHENGCHANRIQI|YOUXIAORIQI of line 9102
    QTest::addColumn<QString>("logged");   // JJ_2|CHANPINPIHAO_2|SHENGCHANRIQI_2|YOUXIAORIQI_2
    const QString same = QStringLiteral("3|B1|2024-01-01|2026-12-31\n");
    QTest::newRow("price 0") << "action_3" << QVariant(0.0) << "纠错前: 3.000\n纠错后:0.000"
                             << "0|B1|2024-01-01|2026-12-31\n" << "0|NULL|NULL|NULL\n";
    QTest::newRow("price 4.25") << "action_3" << QVariant(4.25) << "纠错前: 3.000\n纠错后:4.250"
                                << "4.25|B1|2024-01-01|2026-12-31\n" << "4.25|NULL|NULL|NULL\n";
    QTest::newRow("price negative") << "action_3" << QVariant(-0.5) << "" << same << "";
    QTest::newRow("price unchanged") << "action_3" << QVariant(3.0) << "" << same << "";
    QTest::newRow("batch number with quote") << "action_7" << QVariant(QStringLiteral("B'2 --"))
                                             << "纠错前: B1\n纠错后:B'2 --"
                                             << "3|B'2 --|2024-01-01|2026-12-31\n" << "NULL|B'2 --|NULL|NULL\n";
    QTest::newRow("production date") << "action_4" << QVariant(QDate(2024, 2, 3))
                                     << "纠错前: 2024-01-01\n纠错后:2024-02-03"
                                     << "3|B1|2024-02-03|2026-12-31\n" << "NULL|NULL|2024-02-03|NULL\n";
    QTest::newRow("expiry date") << "action_5" << QVariant(QDate(2027, 5, 1)) << "纠错前: 2026-12-31\n纠错后:2027-05-01"
                                 << "3|B1|2024-01-01|2027-05-01\n" << "NULL|NULL|NULL|2027-05-01\n";
}

void TestRuKuMingXiChaXun::valueCorrections()
{
    QFETCH(QString, action);
    QFETCH(QVariant, value);
    QFETCH(QString, question);
    QFETCH(QString, after);
    QFETCH(QString, logged);
    todaysDocuments();
    open();
    queryToday();
    selectLine(9102);
    const QStringList texts = trigger(qPrintable(action), {value});
    QCOMPARE(rows(QStringLiteral("SELECT JJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI FROM G_KC_R2 WHERE "
                                 "MINGXIJILUSN = 9102")),
             after);
    QCOMPARE(rows(QStringLiteral("SELECT JJ_2, CHANPINPIHAO_2, SHENGCHANRIQI_2, YOUXIAORIQI_2 FROM G_KC_R2_A2")),
             logged);
    if (question.isEmpty()) {
        QCOMPARE(texts.size(), 1);
        QVERIFY(clinictest::nth(texts, 0).startsWith(QStringLiteral("输入 板蓝根颗粒 纠错后的数据错误")));
    } else {
        QCOMPARE(texts.value(0), QStringLiteral("确认对< 板蓝根颗粒 >入库数据纠错吗?\n\n") + question);
        QCOMPARE(texts.value(1), QStringLiteral("操作成功!"));
        // Before and after logged; the catalogue's prices stay.
        QCOMPARE(rows(QStringLiteral("SELECT JJ_1, CHANPINPIHAO_1, RUKUSHULIANG_2 FROM G_KC_R2_A2")),
                 QStringLiteral("3|B1|NULL\n"));
        QCOMPARE(rows(QStringLiteral("SELECT DJ_JJ FROM G_3MMX WHERE MLSN = 30002")), QStringLiteral("8\n"));
    }
}

void TestRuKuMingXiChaXun::receiptDateMovesWholeDocument()
{
    todaysDocuments();
    open();
    queryToday();
    selectLine(9102);
    const QDate moved = QDate::currentDate().addDays(-10);
    const QTime before = QTime::currentTime();
    QCOMPARE(trigger("action_6", {moved}).value(1), QStringLiteral("操作成功!"));
    QCOMPARE(rows(QStringLiteral("SELECT CAST(RUKUSHIJIAN AS DATE) FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001")),
             moved.toString(Qt::ISODate) + QLatin1Char('\n'));
    const QTime stored = clinictest::scalar(QStringLiteral("SELECT RUKUSHIJIAN FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001"))
                             .toDateTime()
                             .time();
    QVERIFY(stored >= before.addSecs(-1) && stored <= QTime::currentTime().addSecs(1));
    // Both lines of the document left the listed range; the other stays.
    QCOMPARE(column(view(), QStringLiteral("MINGXIJILUSN")), QStringList{"9103"});
    QVERIFY(view()->selectionModel()->selectedRows().isEmpty());
}

void TestRuKuMingXiChaXun::dayLimit_data()
{
    QTest::addColumn<uint>("limit");
    QTest::addColumn<int>("registeredDaysAgo");
    QTest::addColumn<bool>("clockRead"); // the server's time can be read
    QTest::addColumn<bool>("allowed");
    QTest::newRow("0 refuses today") << 0u << 0 << true << false;
    QTest::newRow("1 allows today") << 1u << 0 << true << true;
    QTest::newRow("1 refuses yesterday") << 1u << 1 << true << false;
    QTest::newRow("2 allows yesterday") << 2u << 1 << true << true;
    QTest::newRow("server time unreadable") << 30u << 0 << false << false;
}

void TestRuKuMingXiChaXun::dayLimit()
{
    QFETCH(uint, limit);
    QFETCH(int, registeredDaysAgo);
    QFETCH(bool, clockRead);
    QFETCH(bool, allowed);
    const QDateTime server = dm()->HuoQuFuWuQiShiJian();
    // Received today, registered earlier: the registration counts.
    RuKuDan doc{9001, server.addSecs(-5), QDateTime(server.date().addDays(-registeredDaysAgo), QTime(0, 0, 1)),
                QStringLiteral("普通进货入库"), 70001, 1, {{9101, 30001, 10}}};
    QVERIFY(addGoodsIn(doc));
    // A server time that cannot be read is never this workstation's clock.
    if (!clockRead)
        QVERIFY(clinictest::exec(QStringLiteral("ALTER PROCEDURE PROCE03 RETURNS (DBDATETIME TIMESTAMP) AS BEGIN "
                                                "DBDATETIME = CAST('no time' AS TIMESTAMP); END")));
    int asked = 0;
    TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi([&](QWidget*, TDengLuHuiHua*, const QSqlRecord&, int,
                                                      QString* codes) {
        ++asked;
        *codes = Glo_Base64BianMaLieBiao({QStringLiteral("N-1")});
        return 1;
    });
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = limit;
    open();
    queryToday();
    selectLine(9101);
    const QStringList texts = trigger("action_7", {QStringLiteral("NEW")});
    // The re-collection is under the same limit.
    const QStringList recollected = trigger("action_10", {});
    if (allowed) {
        QCOMPARE(texts.value(1), QStringLiteral("操作成功!"));
        QCOMPARE(recollected, QStringList{QStringLiteral("操作成功!")});
        QCOMPARE(rows(QStringLiteral("SELECT CHANPINPIHAO FROM G_KC_R2")), QStringLiteral("NEW\n"));
        QCOMPARE(rows(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3")), QStringLiteral("N-1\n"));
    } else {
        if (clockRead)
            QCOMPARE(texts, QStringList{QStringLiteral("这张入库单已经超过 %1 天,不允许撤销或纠错处理").arg(limit)});
        else
            QVERIFY2(texts.size() == 1
                         && clinictest::nth(texts, 0).startsWith(
                             QStringLiteral("无法读取服务器时间,不能判断这张入库单是否超过纠错期限")),
                     qPrintable(texts.join(QLatin1Char('\n'))));
        QCOMPARE(recollected, texts);
        QCOMPARE(asked, 0);
        QCOMPARE(rows(QStringLiteral("SELECT CHANPINPIHAO FROM G_KC_R2")), QStringLiteral("P1\n"));
        QCOMPARE(rows(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3")), QString());
    }
}

void TestRuKuMingXiChaXun::gainLinesOnlyValueCorrections()
{
    todaysDocuments(QStringLiteral("实物盘盈补上账"));
    open();
    queryToday();
    const QString refusal = QStringLiteral("只允许普通入库、供货商赠送入库、调拨入库可以纠正或撤销入库信息，"
                                           "如果是盘点调整入库，请撤销对应盘点数据");
    selectLine(9102);
    QCOMPARE(trigger("action_8", {7}), QStringList{refusal});
    selectLine(9102);
    QCOMPARE(trigger("action_9", {}), QStringList{refusal});
    selectLine(9102);
    QCOMPARE(trigger("action_3", {2.5}).value(1), QStringLiteral("操作成功!"));
    QCOMPARE(rows(QStringLiteral("SELECT RUKUSHULIANG, JJ FROM G_KC_R2 WHERE MINGXIJILUSN = 9102")),
             QStringLiteral("5|2.5\n"));
}

void TestRuKuMingXiChaXun::noRightChangesNothing()
{
    todaysDocuments();
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_login.QingKongQuanXian();
    m_login.TianJiaQuanXian({10312, QStringLiteral("进货入库单纠错"), false});
    open();
    queryToday();
    selectLine(9102);
    const QStringList texts = trigger("action_9", {});
    QCOMPARE(texts.size(), 1);
    QVERIFY2(clinictest::nth(texts, 0).contains(QStringLiteral("进货入库单纠错")), qPrintable(clinictest::nth(texts, 0)));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2")), QStringLiteral("3\n"));
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
}

void TestRuKuMingXiChaXun::revoke()
{
    todaysDocuments();
    open();
    queryToday();
    // One of two lines: the document stays with the other.
    selectLine(9102);
    QCOMPARE(trigger("action_9", {}, QMessageBox::No).size(), 1);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2")), QStringLiteral("3\n"));
    selectLine(9102);
    QCOMPARE(trigger("action_9", {}),
             (QStringList{QStringLiteral("确认要撤销这个入库数据吗?撤销后，对应总库存自动修正!\n\n项目名称:板蓝根颗粒\n入库数量:5"),
                          QStringLiteral("操作成功!")}));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_R2 ORDER BY 1")), QStringLiteral("9101\n9103\n"));
    QCOMPARE(rows(QStringLiteral("SELECT RUKUDANJUHAO FROM G_KC_R1 ORDER BY 1")), QStringLiteral("9001\n9002\n"));
    QCOMPARE(rows(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 30002")), QStringLiteral("0\n"));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUSN_1, RUKUSHULIANG_1, RUKUSHULIANG_2 FROM G_KC_R2_A2")),
             QStringLiteral("9102|5|0\n"));
    // The only line: the document goes with it.
    selectLine(9103);
    QCOMPARE(trigger("action_9", {}).value(1), QStringLiteral("操作成功!"));
    QCOMPARE(rows(QStringLiteral("SELECT RUKUDANJUHAO FROM G_KC_R1 ORDER BY 1")), QStringLiteral("9001\n"));
    QVERIFY(!column(view(), QStringLiteral("MINGXIJILUSN")).contains("9103"));
}

void TestRuKuMingXiChaXun::revokeIssuedBatchRefused()
{
    todaysDocuments();
    open();
    queryToday();
    selectLine(9101);
    QCOMPARE(trigger("action_9", {}),
             QStringList{QStringLiteral("这个入库数据已经被出库单使用库存了，不能删除入库数据!\n项目名称:阿莫西林胶囊\n"
                                        "入库数量:10\n剩余库存量:4")});
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), QStringLiteral("0\n"));
}

void TestRuKuMingXiChaXun::staleRowFailsWithoutLog()
{
    // Another desk issues from the batches after the list was read: the
    // revocation and the quantity correction fail whole, log row included.
    todaysDocuments();
    open();
    queryToday();
    QVERIFY(issueFrom(9102, 2, QDateTime::currentDateTime(), 700001));
    QVERIFY(issueFrom(9101, 1, QDateTime::currentDateTime(), 700002));
    const QString before = rows(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1"));
    selectLine(9102);
    QStringList texts = trigger("action_9", {});
    QVERIFY2(texts.value(1).startsWith(QStringLiteral("操作失败!\n\n")), qPrintable(texts.join('|')));
    // 6 passes the window's check (6 issued when listed), not the data
    // module's (7 issued now).
    selectLine(9101);
    texts = trigger("action_8", {6});
    QVERIFY2(texts.value(1).startsWith(QStringLiteral("操作失败!\n\n")), qPrintable(texts.join('|')));
    QCOMPARE(rows(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1")), before);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), QStringLiteral("0\n"));
}

void TestRuKuMingXiChaXun::correctionAfterAnotherDeskIsRefused()
{
    todaysDocuments();
    open();
    queryToday();
    selectLine(9102);
    // Another desk corrects the line's price after this list was read.
    {
        clinictest::Desk other(dm()->LianJie().databaseName());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            done = d->JiuCuoRuKuMingXi(true, m_login, 9001, 9102, false, {}, 3.5, {}, {}, {}, {}, QString());
        });
        QVERIFY(done);
    }
    QStringList texts = trigger("action_7", {QStringLiteral("B2")});
    QCOMPARE(texts.value(1), QStringLiteral("操作失败!\n\n") + TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(rows(QStringLiteral("SELECT JJ, CHANPINPIHAO FROM G_KC_R2 WHERE MINGXIJILUSN = 9102")),
             QStringLiteral("3.5|B1\n"));
    // The list is read again on that line: corrected from what is stored now,
    // the batch number goes through and the other desk's price stays.
    QCOMPARE(Glo_DangQianJiLu(view()).value(QStringLiteral("JJ")).toDouble(), 3.5);
    texts = trigger("action_7", {QStringLiteral("B2")});
    QCOMPARE(texts.value(1), QStringLiteral("操作成功!"));
    QCOMPARE(rows(QStringLiteral("SELECT JJ, CHANPINPIHAO FROM G_KC_R2 WHERE MINGXIJILUSN = 9102")),
             QStringLiteral("3.5|B2\n"));
}

void TestRuKuMingXiChaXun::recollectCodesKeepsIssued()
{
    todaysDocuments();
    for (const char* values : {"1, 9101, 30001, 'A-1', TRUE", "2, 9101, 30001, 'A-2', FALSE",
                               "3, 9101, 30001, 'A-3', FALSE"})
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                                "SHIFOUSHIYONG) VALUES (%1)")
                                     .arg(QString::fromUtf8(values))));
    // A-1 went out with a charge line.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, SHIFOUCHUKUDAN, MLSN, ZHUISUMA) VALUES "
                                            "(4, FALSE, 30001, 'A-1')")));
    QString offered;
    QSqlRecord offeredRow;
    int offeredHolds = -1;
    TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi(
        [&](QWidget*, TDengLuHuiHua*, const QSqlRecord& row, int holds, QString* codes) {
            offered = *codes;
            offeredRow = row;
            offeredHolds = holds;
            *codes = Glo_Base64BianMaLieBiao({QStringLiteral("A-3"), QStringLiteral("N-'1")});
            return 1;
        });
    open();
    QVERIFY(child<QAction>("action_10")->isVisible());
    queryToday();
    selectLine(9101);
    QCOMPARE(trigger("action_10", {}), QStringList{QStringLiteral("操作成功!")});
    QStringList given;
    Glo_Base64JieMaLieBiao(offered, given);
    given.sort();
    QCOMPARE(given, (QStringList{"A-2", "A-3"}));
    QCOMPARE(offeredRow.value(QStringLiteral("SHENGYUSHULIANG")).toInt(), 4);
    QCOMPARE(offeredHolds, 4);
    QCOMPARE(rows(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3 ORDER BY ZHUISUMA")),
             QStringLiteral("A-1|true\nA-3|false\nN-'1|false\n"));
}

void TestRuKuMingXiChaXun::recollectionAfterAnotherDeskIsRefused()
{
    todaysDocuments();
    // While this desk's dialog is open, another desk collects B-1 for the batch.
    TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi([&](QWidget*, TDengLuHuiHua*, const QSqlRecord&, int,
                                                      QString* codes) {
        clinictest::Desk other(dm()->LianJie().databaseName());
        other.run([&](TFireBirdDataModule* d) {
            d->BaoCunRuKuZhuiSuMa(true, m_login, false,
                                  {{9102, 30002, Glo_Base64BianMaLieBiao({QStringLiteral("B-1")}), QString()}});
        });
        *codes = Glo_Base64BianMaLieBiao({QStringLiteral("A-1")});
        return 1;
    });
    open();
    queryToday();
    selectLine(9102);
    QCOMPARE(trigger("action_10", {}),
             QStringList{QStringLiteral("操作失败!\n\n") + TFireBirdDataModule::BingFaChongTuWenBen()});
    QCOMPARE(rows(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3")), QStringLiteral("B-1\n"));
}

void TestRuKuMingXiChaXun::recollectionOfARevokedBatchSaysSo()
{
    todaysDocuments();
    int asked = 0;
    TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi([&](QWidget*, TDengLuHuiHua*, const QSqlRecord&, int, QString*) {
        ++asked;
        return 1;
    });
    open();
    queryToday();
    selectLine(9102);
    // Another desk revokes the line after the list was read.
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9102, true, {}, {}, {}, {}, {}, {}, QString()));
    QCOMPARE(trigger("action_10", {}),
             QStringList{QStringLiteral("这个入库批次已经不存在(可能已在其他工作站撤销),请重新查询")});
    QCOMPARE(asked, 0);
}

void TestRuKuMingXiChaXun::fitsEveryScreen()
{
    todaysDocuments();
    // And a receipt of two items of long names at the widest figures: 99999
    // at 0.099, and 99 at 99999.999 (9899999.90).
    QVERIFY(clinictest::addLongItem(30004) && clinictest::addLongItem(30005));
    RuKuDan widest{9003, QDateTime::currentDateTime().addSecs(-60), {}, QStringLiteral("普通进货入库"), 70001, 1,
                   {{9104, 30004, 99999, 0, 0.099, QStringLiteral("B20240305-0012")},
                    {9105, 30005, 99, 0, 99999.999, QStringLiteral("B20240305-0013")}}};
    QVERIFY(addGoodsIn(widest));
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate::currentDate().addDays(-1));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model()->rowCount() == 5;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TWuPinRuKuMingXiChaXun"),
                     [this] { return new TWuPinRuKuMingXiChaXun(&m_login, nullptr); }, withRows);
}

QTEST_MAIN(TestRuKuMingXiChaXun)
#include "tst_rukumingxichaxun.moc"
