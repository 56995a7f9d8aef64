#include "catalogue/PinMuXuanZeTest.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TWuPinJiaGeTiaoZhengChaXun.h"
#include "TWuPinShouJiaTiaoZheng.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QPointer>
#include <QTest>

using clinictest::pickThroughButton;
using clinictest::XuanZe;

using namespace shelltest;

// The sale-price change window (batch, save in one transaction, refusals)
// and the price-change query window.
class TestTiaoJia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchTextsAreBound_data();
    void searchTextsAreBound();
    void batchTakesEachItemOnce();
    void saveWritesTheDocumentAndThePrices();
    void failedSaveKeepsTheBatch_data();
    void failedSaveKeepsTheBatch();
    void closingAndPrintingBeforeSaving();
    void queryFilters();
    void windowsFitTheScreen();

private:
    template <class T>
    T* w(QWidget* window, const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    TWuPinShouJiaTiaoZheng* openEntry();
    void type(const QString& text);
    // Takes the item, sets the new price and note, and adds the line.
    void add(const QString& name, double price, const QString& note = QString());
    QStringList batch() const;
    bool save(QStringList* messages = nullptr);

    HuanJing* m_env = nullptr;
    QPointer<TWuPinShouJiaTiaoZheng> m_entry;
};


void TestTiaoJia::initTestCase()
{
    RivaZedIre::ChuShiHua();
    AnZhuangMuLuXuanZeQi();
}

void TestTiaoJia::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(clinictest::addItem(802, QStringLiteral("卫材"), QStringLiteral("75%酒精"), QStringLiteral("瓶"), 6, 3));
    QVERIFY(clinictest::addItem(803, QStringLiteral("诊疗"), QStringLiteral("O'Neil_换药"), QStringLiteral("次"), 0, 0));
    QVERIFY(clinictest::addItem(804, QStringLiteral("服务"), QStringLiteral("SELECT 护理 DROP"), QStringLiteral("次"), 5));
}

void TestTiaoJia::cleanup()
{
    if (m_entry) {
        m_entry->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_entry;
    }
    qiPaoWenBen();
    delete m_env;
    m_env = nullptr;
}

TWuPinShouJiaTiaoZheng* TestTiaoJia::openEntry()
{
    m_entry = new TWuPinShouJiaTiaoZheng(Glo_DangQianHuiHua, nullptr);
    m_entry->show();
    return m_entry;
}

void TestTiaoJia::type(const QString& text)
{
    auto* box = w<QLineEdit>(m_entry, "lineEdit_JianSuo");
    box->setFocus();
    // An edit as typing makes it (the first one only creates the panel).
    if (!m_entry->JianSuoMianBan())
        emit box->textEdited(text);
    box->setText(text);
    emit box->textEdited(text);
}

void TestTiaoJia::add(const QString& name, double price, const QString& note)
{
    type(name);
    QTest::keyClick(w<QLineEdit>(m_entry, "lineEdit_JianSuo"), Qt::Key_Return);
    w<QDoubleSpinBox>(m_entry, "doubleSpinBox_DJ2")->setValue(price);
    w<QLineEdit>(m_entry, "lineEdit_XiangMuBeiZhuXinXi")->setText(note);
    w<QPushButton>(m_entry, "pushButton_TiaoJiaDengJi")->click();
}

QStringList TestTiaoJia::batch() const
{
    QStringList rows;
    QAbstractItemModel* model = w<QTableView>(m_entry, "tableView_TiaoJiaLieBiao")->model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(model->index(r, 1).data().toInt())
                    .arg(model->index(r, 5).data().toDouble())
                    .arg(model->index(r, 6).data().toDouble())
                    .arg(model->index(r, 7).data().toString());
    return rows;
}

bool TestTiaoJia::save(QStringList* messages)
{
    XiaoXi yes;
    w<QPushButton>(m_entry, "pushButton_CunPan")->click();
    if (messages)
        *messages = yes.texts;
    return m_entry->CunPanDanJuHao() > 0;
}

void TestTiaoJia::searchTextsAreBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> none;
    QTest::newRow("name") << "阿莫" << QList<int>{801};
    QTest::newRow("percent") << "%" << QList<int>{802};
    QTest::newRow("underscore and quote") << "'neil_" << QList<int>{803};
    QTest::newRow("always true") << "x' OR 'a'='a" << none;
    QTest::newRow("statement") << "'; UPDATE G_3MMX SET DJ_SJ = 0; --" << none;
    QTest::newRow("SQL words are text") << "SELECT" << QList<int>{804};
    QTest::newRow("very long") << QString(2000, QChar(0x836F)) << none;
}

void TestTiaoJia::searchTextsAreBound()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    openEntry();
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_KC_T1")});
    auto* box = w<QLineEdit>(m_entry, "lineEdit_JianSuo");
    // The first edit only makes the panel.
    QTest::keyClick(box, Qt::Key_A);
    QVERIFY(m_entry->JianSuoMianBan() && !m_entry->JianSuoMianBan()->isVisible());
    box->setText(typed);
    emit box->textEdited(typed);
    QVERIFY(m_entry->JianSuoMianBan()->isVisible());
    QAbstractItemModel* model = m_entry->JianSuoMianBan()->PinMuLieBiao()->model();
    QList<int> shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, 1).data().toInt();
    QCOMPARE(shown, expected);
    emit box->textEdited(QString());
    QVERIFY(!m_entry->JianSuoMianBan()->isVisible());
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_KC_T1")}), before);
}

void TestTiaoJia::batchTakesEachItemOnce()
{
    openEntry();
    // Before any search the button does nothing.
    w<QPushButton>(m_entry, "pushButton_TiaoJiaDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QString());
    type(QStringLiteral("a"));
    type(QStringLiteral("没有这个"));
    w<QPushButton>(m_entry, "pushButton_TiaoJiaDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("请先检索一个品目,再录入调整后价格"));

    // Taking an item shows its facts and starts the new price at the old one.
    type(QStringLiteral("阿莫"));
    QTest::keyClick(w<QLineEdit>(m_entry, "lineEdit_JianSuo"), Qt::Key_Return);
    QVERIFY(!m_entry->JianSuoMianBan()->isVisible());
    QCOMPARE(w<QLineEdit>(m_entry, "lineEdit_DJ1")->text(), QStringLiteral("12.500"));
    QCOMPARE(w<QDoubleSpinBox>(m_entry, "doubleSpinBox_DJ2")->value(), 12.5);
    QCOMPARE(m_entry->focusWidget(), w<QDoubleSpinBox>(m_entry, "doubleSpinBox_DJ2"));
    w<QPushButton>(m_entry, "pushButton_TiaoJiaDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("你选择的调价品目 新的价格 和 原来价格 是一致的,请确认输入"));

    add(QStringLiteral("阿莫"), 13.8, QStringLiteral(" 涨价 "));
    QCOMPARE(qiPaoWenBen(), QString());
    // Ready for the next item; the note is kept as typed.
    QCOMPARE(w<QDoubleSpinBox>(m_entry, "doubleSpinBox_DJ2")->value(), 0.0);
    QVERIFY(w<QLineEdit>(m_entry, "lineEdit_XiangMuBeiZhuXinXi")->text().isEmpty());
    QVERIFY(w<QLineEdit>(m_entry, "lineEdit_JianSuo")->hasSelectedText());
    add(QStringLiteral("阿莫"), 14);
    QCOMPARE(qiPaoWenBen(), QStringLiteral("你选择的调价品目 < 阿莫西林胶囊 > 本批已经有了,不能重复录入.如需要修改,可以剔除重新录入"));
    add(QStringLiteral("酒精"), 0); // 0 is a new price when the old one is not 0
    add(QStringLiteral("换药"), 0);
    QCOMPARE(qiPaoWenBen(), QStringLiteral("你选择的调价品目 新的价格 和 原来价格 是一致的,请确认输入"));
    QCOMPARE(batch(), (QStringList{"801|12.5|13.8| 涨价 ", "802|6|0|"}));

    // Removing asks with the line's facts; No keeps it.
    auto* list = w<QTableView>(m_entry, "tableView_TiaoJiaLieBiao");
    list->selectRow(0);
    {
        XiaoXi no(QMessageBox::No);
        w<QPushButton>(m_entry, "pushButton_TiChuPinMu")->click();
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认剔除该调价品目吗?\n\n名称: 阿莫西林胶囊\n规格: 0.25g*24\n"
                                                      "单位: 盒\n调整前价格: 12.5 元\n调整后价格: 13.8 元")});
    }
    QCOMPARE(batch().size(), 2);
    {
        XiaoXi yes;
        w<QPushButton>(m_entry, "pushButton_TiChuPinMu")->click();
    }
    QCOMPARE(batch(), QStringList{"802|6|0|"});
    // Removed, it can be added again.
    add(QStringLiteral("阿莫"), 11);
    QCOMPARE(batch(), (QStringList{"802|6|0|", "801|12.5|11|"}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2")).toInt(), 0);
}

void TestTiaoJia::saveWritesTheDocumentAndThePrices()
{
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN,"
                                            " DENGJIRENSN, YUANJIA, TEJIA) VALUES (1, 801, CURRENT_DATE,"
                                            " DATEADD(2 DAY TO CURRENT_TIMESTAMP), 1, 12.5, 9.9)")));
    openEntry();
    // An empty batch saves nothing and asks nothing.
    QStringList messages;
    QVERIFY(!save(&messages));
    QVERIFY(messages.isEmpty());
    add(QStringLiteral("酒精"), 7.25, QStringLiteral("行'备注"));
    add(QStringLiteral("阿莫"), 13.8);
    w<QLineEdit>(m_entry, "lineEdit_DanJuBeiZhuXinXi")->setText(QStringLiteral("  春季调价  "));
    {
        XiaoXi no(QMessageBox::No);
        w<QPushButton>(m_entry, "pushButton_CunPan")->click();
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认存盘吗?\n\n本单共  2 条品目调价,存盘后按新的价格执行")});
    }
    QCOMPARE(m_entry->CunPanDanJuHao(), -1);
    QVERIFY(save(&messages));
    QCOMPARE(clinictest::nth(messages, -1), QStringLiteral("操作成功!"));
    const int document = m_entry->CunPanDanJuHao();

    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT TIAOJIADANJUHAO, CAOZUOYUANSN, BEIZHUXINXI FROM G_KC_T1")),
             QStringList{QStringLiteral("%1|1|春季调价").arg(document)});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, MC, GG, DW, DJ1, DJ2, BZXX FROM G_KC_T2 ORDER BY MINGXIJILUSN")),
             (QStringList{"802|75%酒精|0.25g*24|瓶|6|7.25|行'备注", "801|阿莫西林胶囊|0.25g*24|盒|12.5|13.8|"}));
    // Only the sale prices moved; the purchase prices and the special price stay.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, DJ_SJ, DJ_JJ FROM G_3MMX WHERE MLSN IN (801, 802) ORDER BY MLSN")),
             (QStringList{"801|13.8|8", "802|7.25|3"}));
    QCOMPARE(TFireBirdDataModule::ShiLi()->HuoQuTeJia(801), 9.9);
    QVERIFY(!w<QLineEdit>(m_entry, "lineEdit_DanJuBeiZhuXinXi")->isEnabled());

    // Saved: no more lines, removals or saves; the search still works and
    // shows the new price at once.
    add(QStringLiteral("换药"), 3);
    QCOMPARE(qiPaoWenBen(), QStringLiteral("本单已经存盘,不能再录入或剔除品目。如果需要继续调价,可以重新打开调价窗口"));
    QCOMPARE(w<QLineEdit>(m_entry, "lineEdit_DJ1")->text(), QStringLiteral("0.000"));
    type(QStringLiteral("阿莫"));
    QCOMPARE(Glo_DangQianJiLu(m_entry->JianSuoMianBan()->PinMuLieBiao()).value(QStringLiteral("DJ_SJ")).toDouble(), 13.8);
    w<QTableView>(m_entry, "tableView_TiaoJiaLieBiao")->selectRow(0);
    w<QPushButton>(m_entry, "pushButton_TiChuPinMu")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("本单已经存盘,不能再录入或剔除品目。如果需要继续调价,可以重新打开调价窗口"));
    QVERIFY(save(&messages));
    QVERIFY(messages.isEmpty());
    QCOMPARE(qiPaoWenBen(), QStringLiteral("本单已经存盘,不能重复存盘,你可以打印入库单"));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")).toInt(), 1);
    // Closing a saved document asks nothing.
    XiaoXi none;
    QPointer<TWuPinShouJiaTiaoZheng> guard(m_entry);
    QVERIFY(m_entry->close());
    QTRY_VERIFY(!guard);
    QVERIFY(none.texts.isEmpty());
}

void TestTiaoJia::failedSaveKeepsTheBatch_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("repair");
    QTest::addColumn<QString>("message");
    QTest::newRow("item deleted") << "DELETE FROM G_3MMX WHERE MLSN = 802"
                                  << "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, DJ_SJ) VALUES (802, '卫材', '75%酒精', 6)"
                                  << "操作失败!";
    // Another workstation changed the price after the panel read it.
    QTest::newRow("price changed meanwhile") << "UPDATE G_3MMX SET DJ_SJ = 6.5 WHERE MLSN = 802"
                                             << "UPDATE G_3MMX SET DJ_SJ = 6 WHERE MLSN = 802"
                                             << "数据已被其他工作站修改或正在修改,本次操作未保存,请重新读取后再试";
}

void TestTiaoJia::failedSaveKeepsTheBatch()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, repair);
    QFETCH(QString, message);
    openEntry();
    add(QStringLiteral("阿莫"), 13);
    add(QStringLiteral("酒精"), 7);
    QVERIFY(clinictest::exec(meanwhile));
    QStringList messages;
    QVERIFY(!save(&messages));
    QCOMPARE(clinictest::nth(messages, -1), message);
    // Nothing of the document was written; the batch waits for another try.
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")).toInt(), 0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2")).toInt(), 0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 801")).toDouble(), 12.5);
    QCOMPARE(batch().size(), 2);
    QVERIFY(w<QLineEdit>(m_entry, "lineEdit_DanJuBeiZhuXinXi")->isEnabled());
    QVERIFY(clinictest::exec(repair));
    QVERIFY(save(&messages));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, DJ_SJ FROM G_3MMX ORDER BY MLSN")).mid(0, 2),
             (QStringList{"801|13", "802|7"}));
}

void TestTiaoJia::closingAndPrintingBeforeSaving()
{
    openEntry();
    {
        XiaoXi messages;
        m_entry->findChild<QAction*>(QStringLiteral("action_DaYinTiaoJiaDan"))->trigger();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("这个调价单尚未存盘，不能打印")});
    }
    // An empty batch closes without a question.
    {
        XiaoXi none;
        QPointer<TWuPinShouJiaTiaoZheng> guard(m_entry);
        QVERIFY(m_entry->close());
        QTRY_VERIFY(!guard);
        QVERIFY(none.texts.isEmpty());
    }
    // Lines not saved: the question; cancel keeps the document, discard drops it.
    openEntry();
    add(QStringLiteral("阿莫"), 13);
    {
        XiaoXi cancel(QMessageBox::Cancel);
        QVERIFY(!m_entry->close());
        QCOMPARE(cancel.texts, QStringList{shelltest::baoCunXunWen(m_entry->windowTitle())});
    }
    QVERIFY(m_entry->isVisible());
    QCOMPARE(batch().size(), 1);
    {
        XiaoXi discard(QMessageBox::Discard);
        QPointer<TWuPinShouJiaTiaoZheng> guard(m_entry);
        QVERIFY(m_entry->close());
        QTRY_VERIFY(!guard);
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 801")).toDouble(), 12.5);

    // Save saves the document (after its own confirmation), then closes.
    openEntry();
    add(QStringLiteral("阿莫"), 13);
    {
        shelltest::JianShi<QMessageBox> boxes([](QMessageBox* box) {
            QAbstractButton* b = box->button(QMessageBox::Save) ? box->button(QMessageBox::Save)
                                                                 : box->button(QMessageBox::Yes);
            (b ? b : box->buttons().first())->click();
        });
        QPointer<TWuPinShouJiaTiaoZheng> guard(m_entry);
        QVERIFY(m_entry->close());
        QTRY_VERIFY(!guard);
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 801")).toDouble(), 13.0);
}

void TestTiaoJia::queryFilters()
{
    using clinictest::exec;
    // Document 501 yesterday (two lines, one of an item since deleted),
    // 502 today at the first and 503 at the last millisecond.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN, BEIZHUXINXI) VALUES"
                                " (501, 1, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), '昨天')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN) VALUES"
                                " (502, 1, CAST(CURRENT_DATE AS TIMESTAMP))")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN) VALUES"
                                " (503, 1, DATEADD(-1 MILLISECOND TO CAST(CURRENT_DATE + 1 AS TIMESTAMP)))")));
    const char* lines[] = {"(501, 1, 801, '阿莫西林胶囊', 12.5, 13)", "(501, 2, 899, '停用药', 1, 2)",
                           "(502, 3, 802, '75%酒精', 6, 7)", "(503, 4, 801, '阿莫西林胶囊', 13, 14)"};
    for (const char* line : lines)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, DJ1, DJ2) VALUES ")
                     + QLatin1String(line)));
    auto* window = new TWuPinJiaGeTiaoZhengChaXun(Glo_DangQianHuiHua, nullptr);
    QScopedPointer<QWidget> owner(window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    auto* result = w<QTableView>(window, "tableView_ChaXunJieGuo");
    auto* type = w<QComboBox>(window, "comboBox_ZhiDingPinMuLeiXing");
    auto* item = w<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu");
    auto* from = w<QDateEdit>(window, "dateEdit_Dt1");
    auto run = [&] {
        w<QPushButton>(window, "pushButton_ChaXun_ZhiXing")->click();
        QStringList rows;
        for (int r = 0; r < result->model()->rowCount(); ++r)
            rows << QStringLiteral("%1/%2/%3")
                        .arg(result->model()->index(r, 0).data().toInt())
                        .arg(result->model()->index(r, 4).data().toInt())
                        .arg(result->model()->index(r, 2).data().toString());
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    // Opening: today, all items and types, nothing listed until asked; the
    // document menu does nothing without a current row.
    QVERIFY(!result->model());
    QCOMPARE(from->date(), QDate::currentDate());
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QCOMPARE(type->count(), 11);
    QCOMPARE(type->currentText(), QStringLiteral("(全部)"));
    w<QPushButton>(window, "pushButton_ChuKuDanGuanHu")->click();
    QVERIFY(!window->findChild<QMenu*>());

    const QDate today = TFireBirdDataModule::ShiLi()->HuoQuFuWuQiShiJian().date();
    from->setDate(today);
    w<QDateEdit>(window, "dateEdit_Dt2")->setDate(today);
    QCOMPARE(run(), (QStringList{"502/802/卫材", "503/801/西药"}));
    QCOMPARE(result->currentIndex().row(), 0);
    QCOMPARE(window->focusWidget(), result);
    QCOMPARE(result->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("调价前"));
    from->setDate(today.addDays(-1));
    // Every line is a row; the deleted item's category is empty.
    QCOMPARE(run(), (QStringList{"501/801/西药", "501/899/", "502/802/卫材", "503/801/西药"}));

    type->setCurrentIndex(type->findData(QStringLiteral("西药")));
    QCOMPARE(run(), (QStringList{"501/801/西药", "503/801/西药"}));
    // An item chosen through 选 sets the type back; a type chosen clears the
    // item. The picker keeps its own title and lists the unlocked items of
    // every category.
    auto* choose = w<QPushButton>(window, "pushButton_ChaXun_XuanZePinMu");
    QVERIFY(choose->isVisible());
    QVERIFY(item->isAncestorOf(choose));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 804")));
    XuanZe picked;
    pickThroughButton(window, QStringLiteral("酒精"), &picked);
    QCOMPARE(picked.shown, 1);
    QCOMPARE(picked.title, QStringLiteral("三大目录选择"));
    QCOMPARE(picked.parent, static_cast<QWidget*>(window));
    QCOMPARE(picked.listed, (QList<int>{801, 802, 803}));
    QCOMPARE(item->text(), QStringLiteral("75%酒精"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), 802);
    QCOMPARE(type->currentIndex(), 0);
    QCOMPARE(run(), QStringList{"502/802/卫材"});
    type->setCurrentIndex(type->findData(QStringLiteral("卫材")));
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), -1);
    QCOMPARE(run(), QStringList{"502/802/卫材"});
    type->setCurrentIndex(type->findData(QStringLiteral("服务")));
    QCOMPARE(run(), QStringList{});
    // Cancelling the picker clears the item and keeps the type.
    XuanZe cancelled;
    pickThroughButton(window, QString(), &cancelled);
    QCOMPARE(cancelled.shown, 1);
    QCOMPARE(type->currentText(), QStringLiteral("服务"));
    QCOMPARE(run(), QStringList{});
    XuanZe again;
    pickThroughButton(window, QStringLiteral("阿莫"), &again);
    QCOMPARE(type->currentIndex(), 0);
    QCOMPARE(run(), (QStringList{"501/801/西药", "503/801/西药"}));
    XuanZe cancelledAgain;
    pickThroughButton(window, QString(), &cancelledAgain);
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), -1);
    QCOMPARE(run(), (QStringList{"501/801/西药", "501/899/", "502/802/卫材", "503/801/西药"}));
}

void TestTiaoJia::windowsFitTheScreen()
{
    // An item of long names at the widest sale price, changed to another of
    // as many figures with a long note: in the entry window's batch, and as a
    // document of today by an operator of a long name in the query's list.
    // The entry window shows the item taken in its fields: one of the longer
    // names of a catalogue (a compound's parts and strengths).
    QVERIFY(clinictest::addLongItem(805));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET MC = '脂肪乳氨基酸（17）葡萄糖（11%）注射液' WHERE MLSN = 805")));
    QVERIFY(clinictest::addLongDoctor(2, 2));
    const QString note = QStringLiteral("按省医保局集中带量采购中选价格执行");
    clinictest::FitOptions batched;
    batched.prepare = [this, note](QWidget* window) {
        m_entry = static_cast<TWuPinShouJiaTiaoZheng*>(window);
        add(QStringLiteral("ZSYTBHTNSBTN"), 88888.888, note);
        return batch().size() == 1;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TWuPinShouJiaTiaoZheng"),
                     [] { return new TWuPinShouJiaTiaoZheng(Glo_DangQianHuiHua, nullptr); }, batched);
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN, "
                                            "BEIZHUXINXI) VALUES (504, 2, CURRENT_TIMESTAMP, '%1')")
                                 .arg(note)));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, DJ1, DJ2, "
                                            "BZXX) VALUES (504, 5, 805, '%1', '%2', '支', 99999.999, 88888.888, '%3')")
                                 .arg(clinictest::LongItemName, clinictest::LongPackaging, note)));
    CLINIC_FIT_CHECK(QStringLiteral("TWuPinJiaGeTiaoZhengChaXun"), [] {
        auto* window = new TWuPinJiaGeTiaoZhengChaXun(Glo_DangQianHuiHua, nullptr);
        window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return window;
    });
}

QTEST_MAIN(TestTiaoJia)
#include "tst_tiaojia.moc"
