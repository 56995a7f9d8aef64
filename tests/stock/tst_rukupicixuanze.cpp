#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TRuKuPiCiJiLu.h"
#include "trukumingxixuanzedlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace rukuceshi;

// The goods-in batch picker: which batches each search text and option
// lists, in which order, and what it hands back. One database for the class:
// the picker only reads.
class TestRuKuPiCiXuanZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void opensWithStockLeft();
    void searchTexts_data();
    void searchTexts();
    void optionsTakeEffectAtTheNextEdit();
    void orderAndLimit();
    void itemsOfOneNameAndStockListTheirBatchesByAge();
    void aSearchAgainSeesWhatWasCommittedMeanwhile();
    void aSearchAgainShowsItsRowsAsTheFirst();
    void takesTheCurrentRow();
    void cancelLeavesRecordAlone();
    void returnAndArrowsFromTheSearchBox();
    void fitsEveryScreen();

private:
    trukumingxixuanzedlg* open()
    {
        delete m_dialog;
        m_record = TRuKuPiCiJiLu();
        m_dialog = new trukumingxixuanzedlg(&m_login, &m_record, nullptr);
        m_dialog->show();
        return m_dialog;
    }
    QTableView* view() const { return m_dialog->findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao")); }
    QLineEdit* search() const { return m_dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")); }
    void type(const QString& text)
    {
        search()->clear();
        if (text.isEmpty()) {
            // An edit that leaves the box empty.
            QTest::keyClicks(search(), QStringLiteral("x"));
            QTest::keyClick(search(), Qt::Key_Backspace);
        } else {
            search()->setFocus();
            search()->insert(text);
            emit search()->textEdited(search()->text());
        }
    }
    QStringList batches() const { return column(view(), QStringLiteral("RUKU_MINGXIJILUSN")); }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<trukumingxixuanzedlg> m_dialog;
    TDengLuHuiHua m_login;
    TRuKuPiCiJiLu m_record;
};

void TestRuKuPiCiXuanZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addSupplier(70001, QStringLiteral("华东医药")));
    QVERIFY(addStockItem(31001, QStringLiteral("阿莫西林胶囊"), QStringLiteral("西药"), QStringLiteral("AMXLJN")));
    QVERIFY(addStockItem(31002, QStringLiteral("O'Brien 100%_片"), QStringLiteral("西药"), QStringLiteral("OBP")));
    QVERIFY(addStockItem(31003, QStringLiteral("锁定药"), QStringLiteral("西药"), QStringLiteral("SDY"), 0, true));
    QVERIFY(addStockItem(31004, QStringLiteral("阿莫西林胶囊"), QStringLiteral("西药"), QStringLiteral("AMXLJN")));
    QVERIFY(addStockItem(31005, QStringLiteral("select 片"), QStringLiteral("西药"), QStringLiteral("SP")));
    const QDateTime now = QDateTime::currentDateTime();
    RuKuDan old{9001, now.addDays(-400), {}, QStringLiteral("普通进货入库"), 70001, 1,
                {{9101, 31001, 10, 10}, {9102, 31002, 5}}};
    RuKuDan recent{9002, now.addDays(-10), {}, QStringLiteral("普通进货入库"), 70001, 1,
                   {{9103, 31001, 4}, {9104, 31003, 6}, {9105, 31004, 20}, {9106, 31005, 1, 1}}};
    RuKuDan gain{9003, now.addDays(-5), {}, QStringLiteral("实物盘盈补上账"), 70001, 1, {{9107, 31001, 3}}};
    RuKuDan older{9004, now.addDays(-200), {}, QStringLiteral("调拨入库"), 70001, 1, {{9108, 31001, 2}}};
    QVERIFY(addGoodsIn(old) && addGoodsIn(recent) && addGoodsIn(gain) && addGoodsIn(older));
}

void TestRuKuPiCiXuanZe::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestRuKuPiCiXuanZe::cleanup()
{
    delete m_dialog;
}

void TestRuKuPiCiXuanZe::opensWithStockLeft()
{
    open();
    QVERIFY(search()->text().isEmpty());
    QVERIFY(m_dialog->findChild<QRadioButton*>(QStringLiteral("radioButton_FenLei_YouYuLiang"))->isChecked());
    // Stock left only, gains of a stock-taking too (a count that could not
    // pick 9107 would gain its goods again on 9103); no locked items. 31004
    // (stock 20) before 31001 (stock 4 + 3 + 2), oldest batch first.
    QCOMPARE(batches(), (QStringList{"9102", "9105", "9108", "9103", "9107"}));
    QCOMPARE(view()->currentIndex().row(), 0);
    QCOMPARE(view()->model()->columnCount(), 20);
}

void TestRuKuPiCiXuanZe::searchTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    const QStringList all{"9102", "9105", "9108", "9103", "9107"};
    QTest::newRow("empty") << "" << all;
    QTest::newRow("blanks") << "   " << all;
    QTest::newRow("name") << "阿莫" << QStringList{"9105", "9108", "9103", "9107"};
    QTest::newRow("pinyin lower case") << "amx" << QStringList{"9105", "9108", "9103", "9107"};
    QTest::newRow("apostrophe") << "O'Brien" << QStringList{"9102"};
    QTest::newRow("lone apostrophe") << "'" << QStringList{"9102"};
    QTest::newRow("percent literal") << "100%" << QStringList{"9102"};
    QTest::newRow("underscore literal") << "%_片" << QStringList{"9102"};
    QTest::newRow("percent alone finds no other") << "0%" << QStringList{"9102"};
    QTest::newRow("sql words") << "' OR '1'='1" << QStringList{};
    QTest::newRow("statement") << "x'); DELETE FROM G_KC_R2; --" << QStringList{};
    QTest::newRow("select is a word like others") << "select" << QStringList{};
    QTest::newRow("very long") << QString(50, QLatin1Char('\'')) << QStringList{};
}

void TestRuKuPiCiXuanZe::searchTexts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    const QString before = clinictest::rowsText(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1"));
    open();
    type(text);
    QCOMPARE(batches(), listed);
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY 1")), before);
}

void TestRuKuPiCiXuanZe::optionsTakeEffectAtTheNextEdit()
{
    open();
    auto* year = m_dialog->findChild<QRadioButton*>(QStringLiteral("radioButton_FenLei_JinYiNian"));
    year->setChecked(true);
    QCOMPARE(batches(), (QStringList{"9102", "9105", "9108", "9103", "9107"}));
    type(QStringLiteral("阿莫"));
    // Within 365 days, exhausted or not; the 400-day-old batches drop out.
    QCOMPARE(batches(), (QStringList{"9105", "9108", "9103", "9107"}));
    type(QStringLiteral("select"));
    QCOMPARE(batches(), QStringList{"9106"});
    m_dialog->findChild<QRadioButton*>(QStringLiteral("radioButton_FenLei_JinSanNian"))->setChecked(true);
    type(QString());
    QCOMPARE(batches(), (QStringList{"9102", "9106", "9105", "9101", "9108", "9103", "9107"}));
}

void TestRuKuPiCiXuanZe::orderAndLimit()
{
    // 600 batches of one more item, first by name: the first 500 are listed.
    QVERIFY(addStockItem(31009, QStringLiteral("AAA批量"), QStringLiteral("西药"), QStringLiteral("APL")));
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                                  "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (9100, 1, CURRENT_TIMESTAMP, 70001, "
                                  "'普通进货入库', CURRENT_TIMESTAMP)")));
    QVERIFY(q.exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 600) DO BEGIN "
        "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ) "
        "VALUES (200000 + :I, 9100, 31009, 'AAA批量', '1', '盒', 1, 1, 1, 2); I = I + 1; END END")));
    QVERIFY(q.exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 600 WHERE MLSN = 31009")));
    open();
    const QStringList listed = batches();
    // Back to the fixture's rows for the other cases.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM G_KC_R2 WHERE RUKUDANJUHAO = 9100")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM G_KC_R1 WHERE RUKUDANJUHAO = 9100")));
    QVERIFY(q.exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 0 WHERE MLSN = 31009")));
    QCOMPARE(listed.size(), 500);
    QVERIFY(listed.first().toInt() >= 200000 && listed.last().toInt() >= 200000);
}

void TestRuKuPiCiXuanZe::itemsOfOneNameAndStockListTheirBatchesByAge()
{
    // Two items of one name and the same total stock: their batches mix,
    // oldest first, as one item's would.
    QVERIFY(addStockItem(31011, QStringLiteral("维生素C片"), QStringLiteral("西药"), QStringLiteral("WSSCP")));
    QVERIFY(addStockItem(31012, QStringLiteral("维生素C片"), QStringLiteral("西药"), QStringLiteral("WSSCP")));
    const QDateTime now = QDateTime::currentDateTime();
    RuKuDan first{9011, now.addDays(-30), {}, QStringLiteral("普通进货入库"), 70001, 1, {{9111, 31011, 2}}};
    RuKuDan second{9012, now.addDays(-20), {}, QStringLiteral("普通进货入库"), 70001, 1, {{9112, 31012, 5}}};
    RuKuDan third{9013, now.addDays(-10), {}, QStringLiteral("普通进货入库"), 70001, 1, {{9113, 31011, 3}}};
    QVERIFY(addGoodsIn(first) && addGoodsIn(second) && addGoodsIn(third));
    open();
    type(QStringLiteral("维生素"));
    const QStringList listed = batches();
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("DELETE FROM G_KC_R2 WHERE RUKUDANJUHAO IN (9011, 9012, 9013)")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM G_KC_R1 WHERE RUKUDANJUHAO IN (9011, 9012, 9013)")));
    QVERIFY(q.exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 0, ISLOCKED = TRUE WHERE MLSN IN (31011, 31012)")));
    QCOMPARE(listed, (QStringList{"9111", "9112", "9113"}));
}

void TestRuKuPiCiXuanZe::aSearchAgainSeesWhatWasCommittedMeanwhile()
{
    // The dialog runs each shape of its statement again: a batch received
    // meanwhile is listed, one used up is not.
    open();
    type(QStringLiteral("阿莫"));
    QCOMPARE(batches(), (QStringList{"9105", "9108", "9103", "9107"}));
    RuKuDan late{9014, QDateTime::currentDateTime().addDays(-1), {}, QStringLiteral("普通进货入库"), 70001, 1,
                 {{9114, 31004, 7}}};
    QVERIFY(addGoodsIn(late));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 0 WHERE MINGXIJILUSN = 9108")));
    type(QStringLiteral("阿莫"));
    const QStringList listed = batches();
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 2 WHERE MINGXIJILUSN = 9108")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_R2 WHERE RUKUDANJUHAO = 9014")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_R1 WHERE RUKUDANJUHAO = 9014")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 20 WHERE MLSN = 31004")));
    QCOMPARE(listed, (QStringList{"9105", "9114", "9103", "9107"}));
}

void TestRuKuPiCiXuanZe::aSearchAgainShowsItsRowsAsTheFirst()
{
    // A statement run again keeps the columns its first run described
    // (names, types, scales): its rows show as they did.
    open();
    auto shown = [this] {
        QStringList rows;
        for (int r = 0; r < view()->model()->rowCount(); ++r)
            rows << kucunceshi::shownRow(view(), r);
        return rows;
    };
    auto columns = [this] { return qobject_cast<QSqlQueryModel*>(view()->model())->record(); };
    type(QStringLiteral("阿莫"));
    const QStringList first = shown();
    const QSqlRecord described = columns();
    QCOMPARE(described.field(QStringLiteral("RUKU_JJ")).precision(), 3);
    QVERIFY(first.at(0).contains(QStringLiteral("|8.000|")));
    type(QStringLiteral("amx"));
    type(QStringLiteral("阿莫"));
    QCOMPARE(shown(), first);
    QCOMPARE(columns(), described);
}

void TestRuKuPiCiXuanZe::takesTheCurrentRow()
{
    open();
    type(QStringLiteral("O'B"));
    m_dialog->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_record.MLSN.toInt(), 31002);
    QCOMPARE(m_record.RUKU_MINGXIJILUSN.toInt(), 9102);
    QCOMPARE(m_record.GONGHUOSHANGSN.toInt(), 70001);
    QCOMPARE(m_record.SHENGYUSHULIANG.toInt(), 5);
    QCOMPARE(m_record.MC.toString(), QStringLiteral("O'Brien 100%_片"));
    QCOMPARE(m_record.SCDWDZ.toString(), QStringLiteral("华北制药"));

    // A double-click takes that row.
    open();
    const QModelIndex third = view()->model()->index(2, 3);
    view()->setCurrentIndex(third);
    emit view()->doubleClicked(third);
    QCOMPARE(m_record.RUKU_MINGXIJILUSN.toInt(), 9108);

    // OK with an empty list keeps the dialog open and the record empty.
    open();
    type(QStringLiteral("没有这个"));
    m_dialog->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_record.MLSN.isValid());
}

void TestRuKuPiCiXuanZe::cancelLeavesRecordAlone()
{
    open();
    m_dialog->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    open();
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!m_record.MLSN.isValid() && !m_record.SCDWDZ.isValid());
}

void TestRuKuPiCiXuanZe::returnAndArrowsFromTheSearchBox()
{
    open();
    QApplication::setActiveWindow(m_dialog);
    search()->setFocus();
    QTest::keyClick(search(), Qt::Key_Down);
    QTest::keyClick(search(), Qt::Key_Down);
    QCoreApplication::processEvents();
    QTRY_COMPARE(view()->currentIndex().row(), 2);
    QVERIFY(search()->hasFocus());
    QTest::keyClick(search(), Qt::Key_Return);
    QTRY_COMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_record.RUKU_MINGXIJILUSN.toInt(), 9108);
}

void TestRuKuPiCiXuanZe::fitsEveryScreen()
{
    // The newest batches, of an item of long names: 99999 of them, and 99
    // bought and sold at the widest prices.
    QVERIFY(addStockItem(31006, clinictest::LongItemName, QStringLiteral("西药"), QStringLiteral("ZSYTBHTNSBTN")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET GG = '%1', SCDWDZ = '%2' WHERE MLSN = 31006")
                                 .arg(clinictest::LongPackaging, clinictest::LongProducer)));
    QVERIFY(addGoodsIn({9005, QDateTime::currentDateTime().addDays(-1), {}, QStringLiteral("普通进货入库"), 70001, 1,
                        {{9109, 31006, 99999, 0, 0.088, QStringLiteral("20240306-0123456")},
                         {9110, 31006, 99, 0, 88888.888, QStringLiteral("20240306-0123457")}}}));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SJ = IIF(MINGXIJILUSN = 9109, 0.099, 99999.999) "
                                            "WHERE MINGXIJILUSN IN (9109, 9110)")));
    CLINIC_FIT_CHECK(QStringLiteral("trukumingxixuanzedlg"),
                     [this] { return new trukumingxixuanzedlg(&m_login, &m_record, nullptr); });
}

QTEST_MAIN(TestRuKuPiCiXuanZe)
#include "tst_rukupicixuanze.moc"
