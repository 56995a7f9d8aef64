#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/JianPanShuBiao.h"

#include "Glo_ZhuanHuan.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShangXuanZe.h"
#include "TRuKuMingXi.h"
#include "TWuPinRuKuDengJi.h"
#include "TWuPinRuKuDengJi_JiWangRuKu.h"
#include "TWuPinRuKuDengJi_XiuGai.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using namespace shelltest;

// Goods-in entry: a delivery received line by line and saved once (document,
// batches, stock, prices and trace codes in one transaction), the checks of a
// line, the line edit dialog, a failed save, the past receipts and the
// catalogue search with hostile texts. The stock invariants hold after each.
class TestJinHuoDengJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesTheDeliveryOnce();
    void lineChecks();
    void refusedKeysNeverJoinTheQuantity_data();
    void refusedKeysNeverJoinTheQuantity();
    void totalsAreExactToTheCent();
    void editingALine();
    void failedSaveSaysSoAndKeepsTheLines();
    void saveRefusalsNameTheLine_data();
    void saveRefusalsNameTheLine();
    void pastReceipts();
    void searchTextsAreBound_data();
    void searchTextsAreBound();
    void windowsFitTheScreen();

private:
    template <class T>
    T* w(const char* name) const
    {
        return m_entry->findChild<T*>(QLatin1String(name));
    }
    void open();
    void type(const QString& text);
    // Takes the first match of `search`, fills the line and collects `codes`.
    void fill(const QString& search, double cost, double sale, int quantity, const QString& made,
              const QString& expiry, const QString& batch, const QStringList& codes = {});
    // fill() and "纳入登记"; the bubble shown, if any.
    QString add(const QString& search, double cost, double sale, int quantity, const QString& batch,
                const QStringList& codes = {}, const QString& made = QStringLiteral("20240101"),
                const QString& expiry = QStringLiteral("20261231"));
    QStringList save();
    QStringList pending() const;
    static QStringList snapshot()
    {
        const clinictest::ReadTogether together;
        return clinictest::tablesOf({QStringLiteral("G_KC_R1"), QStringLiteral("G_KC_R2"), QStringLiteral("G_KC_R3"),
                                     QStringLiteral("G_KC_T1"), QStringLiteral("G_KC_T2")})
               + clinictest::rowsOf(QStringLiteral("SELECT MLSN, KCSL, DJ_JJ, DJ_SJ FROM G_3MMX ORDER BY 1"));
    }

    HuanJing* m_env = nullptr;
    QPointer<TWuPinRuKuDengJi> m_entry;
};

void TestJinHuoDengJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestJinHuoDengJi::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(clinictest::addItem(802, QStringLiteral("卫材"), QStringLiteral("75%酒精"), QStringLiteral("瓶"), 6, 3));
    QVERIFY(clinictest::addItem(803, QStringLiteral("诊疗"), QStringLiteral("O'Neil_换药"), QStringLiteral("次"), 0, 0));
    QVERIFY(clinictest::addItem(804, QStringLiteral("成药"), QStringLiteral("SELECT 丸 DROP"), QStringLiteral("瓶"), 5, 2));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, ISLOCKED, "
                                            "SHIFOUXITONGGUANLI) VALUES (601, '仁和医药', FALSE, FALSE)")));
    // The supplier picker answers with supplier 601.
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 601;
        (*holder)[1] = QStringLiteral("仁和医药");
        return 1;
    });
}

void TestJinHuoDengJi::cleanup()
{
    if (m_entry) {
        m_entry->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_entry;
    }
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi({});
    qiPaoWenBen();
    const QStringList broken = clinictest::afterCase();
    delete m_env;
    m_env = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestJinHuoDengJi::open()
{
    m_entry = new TWuPinRuKuDengJi(Glo_DangQianHuiHua, nullptr);
    m_entry->show();
}

void TestJinHuoDengJi::type(const QString& text)
{
    auto* box = w<QLineEdit>("lineEdit_JianSuo");
    box->setFocus();
    // The first edit only creates the panel.
    if (!m_entry->JianSuoMianBan())
        emit box->textEdited(text);
    box->setText(text);
    emit box->textEdited(text);
}

void TestJinHuoDengJi::fill(const QString& search, double cost, double sale, int quantity, const QString& made,
                            const QString& expiry, const QString& batch, const QStringList& codes)
{
    type(search);
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    w<QDoubleSpinBox>("doubleSpinBox_DJ_JJ")->setValue(cost);
    w<QDoubleSpinBox>("doubleSpinBox_DJ_SJ")->setValue(sale);
    w<QSpinBox>("spinBox_SL")->setValue(quantity);
    w<QLineEdit>("lineEdit_SCRQ")->setText(made);
    w<QLineEdit>("lineEdit_YXRQ")->setText(expiry);
    w<QLineEdit>("lineEdit_ChanPinPiHao")->setText(batch);
    if (codes.isEmpty())
        return;
    JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([&](TYaoPinZhuiSuMaCaiJiDlg* d) {
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
        for (const QString& code : codes) {
            box->setText(code);
            QTest::keyClick(box, Qt::Key_Return);
        }
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    w<QPushButton>("pushButton_CaiJiZhuiSuMa")->click();
    QCOMPARE(collect.count(), 1);
}

QString TestJinHuoDengJi::add(const QString& search, double cost, double sale, int quantity, const QString& batch,
                              const QStringList& codes, const QString& made, const QString& expiry)
{
    fill(search, cost, sale, quantity, made, expiry, batch, codes);
    qiPaoWenBen();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    return qiPaoWenBen();
}

QStringList TestJinHuoDengJi::save()
{
    XiaoXi yes;
    w<QPushButton>("pushButton_CunPan")->click();
    return yes.texts;
}

QStringList TestJinHuoDengJi::pending() const
{
    // Item, quantity, codes, cost, sale, made, expiry, batch.
    QStringList rows;
    QAbstractItemModel* model = w<QTableView>("tableView_RuKuLieBiao")->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList values;
        for (int c : {1, 4, 6, 7, 9, 10, 11, 12})
            values << model->index(r, c).data().toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

void TestJinHuoDengJi::savesTheDeliveryOnce()
{
    open();
    QCOMPARE(add(QStringLiteral("阿莫"), 8.5, 13, 3, QStringLiteral("L1"), {QStringLiteral("A1"), QStringLiteral("A2")}),
             QString());
    // The same item again, in another batch: warned, and taken.
    QCOMPARE(add(QStringLiteral("阿莫"), 8.5, 13, 2, QStringLiteral(" L2 ")),
             QStringLiteral("入库表已经有 <阿莫西林胶囊 >,注意勿重复录入。同一品目不同批号的，才可以做两次录入。"));
    QCOMPARE(add(QStringLiteral("酒精"), 3, 6, 5, QStringLiteral("J1")), QString());
    QCOMPARE(pending().size(), 3);
    QCOMPARE(pending().constFirst(), QStringLiteral("801|3|2|8.5|13|2024-01-01|2026-12-31|L1"));
    QCOMPARE(w<QLabel>("label_ZongJi")->text().remove(QChar(0x2060)),
             QStringLiteral("本批进货登记共 3 个品目,进价合计 57.50元,售价合计 95.00元，预计利润 37.50元"));
    w<QPushButton>("pushButton_XuanGongHuoShang")->click();
    QCOMPARE(w<QLineEdit>("lineEdit_GongHuoShang")->text(), QStringLiteral("仁和医药"));

    // Another desk changes the item's sale price after the panel read it:
    // the price change starts from the stored price.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 14 WHERE MLSN = 801")));
    QCOMPARE(save(), (QStringList{QStringLiteral("确认存盘吗?\n\n本单共  3 条品目\n\n本单存盘入库类型: 普通进货入库"),
                                  QStringLiteral("操作成功!")}));
    const int document = m_entry->RuKuDanJuHao();
    QVERIFY(document > 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT GONGHUOSHANGSN, RUKUDANLEIXING, CAOZUOYUANSN FROM G_KC_R1")),
             QStringList{QStringLiteral("601|普通进货入库|1")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, "
                                               "SHENGCHANRIQI, YOUXIAORIQI FROM G_KC_R2 ORDER BY MINGXIJILUSN")),
             (QStringList{QStringLiteral("801|3|3|8.5|13|L1|2024-01-01|2026-12-31"),
                          QStringLiteral("801|2|2|8.5|13| L2 |2024-01-01|2026-12-31"),
                          QStringLiteral("802|5|5|3|6|J1|2024-01-01|2026-12-31")}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, KCSL, DJ_JJ, DJ_SJ FROM G_3MMX WHERE MLSN IN (801, 802) "
                                               "ORDER BY 1")),
             (QStringList{QStringLiteral("801|5|8.5|13"), QStringLiteral("802|5|3|6")}));
    // One price change for 801, from the price stored at the save; the second
    // line keeps the price the first set.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, DJ1, DJ2 FROM G_KC_T2")),
             QStringList{QStringLiteral("801|14|13")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT R.ZHUISUMA FROM G_KC_R3 R JOIN G_KC_R2 B ON B.MINGXIJILUSN = "
                                               "R.RUKU_MINGXIJILUSN WHERE B.CHANPINPIHAO = 'L1' ORDER BY 1")),
             (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));

    // Saved: no second save, no more lines, and closing does not ask.
    w<QPushButton>("pushButton_CunPan")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("本单已经存盘,不能重复存盘,你可以打印入库单"));
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(),
             QStringLiteral("本单已经存盘,不能再录入或修改、剔除品目。如果需要继续入库,可以重新打开登记窗口"));
    QVERIFY(w<QPushButton>("pushButton_DaYin")->isVisible());
    XiaoXi none;
    m_entry->close();
    QVERIFY(none.texts.isEmpty());
}

void TestJinHuoDengJi::totalsAreExactToTheCent()
{
    // 5 x 0.011 is 0.055: 0.06 by the money rule, where SQLite's sum of
    // binary doubles gave 0.05; the line's subtotal shows the same.
    open();
    QCOMPARE(add(QStringLiteral("阿莫"), 0.011, 0.011, 5, QStringLiteral("H1")), QString());
    QCOMPARE(w<QLabel>("label_ZongJi")->text().remove(QChar(0x2060)),
             QStringLiteral("本批进货登记共 1 个品目,进价合计 0.06元,售价合计 0.06元，预计利润 0.00元"));
    auto* view = w<QTableView>("tableView_RuKuLieBiao");
    auto* subtotal = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(8));
    QVERIFY(subtotal);
    QCOMPARE(subtotal->GeShiHuaWenBen(view->model()->index(0, 8)), QStringLiteral("0.06"));
    QCOMPARE(add(QStringLiteral("酒精"), 1.005, 2.005, 3, QStringLiteral("J1")), QString());
    // 0.055 + 3.015 = 3.070 and 0.055 + 6.015 = 6.070, each rounded once.
    QCOMPARE(w<QLabel>("label_ZongJi")->text().remove(QChar(0x2060)),
             QStringLiteral("本批进货登记共 2 个品目,进价合计 3.07元,售价合计 6.07元，预计利润 3.00元"));
}

void TestJinHuoDengJi::lineChecks()
{
    open();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("请先检索一个入库品目,再录入价格，数量等信息后登记入库"));
    const QString badDate = QStringLiteral("日期输入错误,请输入形如 :20210318格式");
    QCOMPARE(add(QStringLiteral("阿莫"), 8, 12, 1, QStringLiteral("L"), {}, QStringLiteral("20230230")), badDate);
    QCOMPARE(add(QStringLiteral("阿莫"), 8, 12, 1, QStringLiteral("L"), {}, QStringLiteral("2023")), badDate);
    QCOMPARE(add(QStringLiteral("阿莫"), 8, 12, 1, QStringLiteral("L"), {}, QStringLiteral("20240229"),
                 QStringLiteral("20240228")),
             QStringLiteral("<阿莫西林胶囊> 的有效日期 2024-02-28 早于生产日期 2024-02-29,请核对后再登记"));
    // Codes collected for 3; the quantity then lowered to 2.
    fill(QStringLiteral("阿莫"), 8, 12, 3, QStringLiteral("20240101"), QStringLiteral("20261231"), QStringLiteral("L"),
         {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")});
    QCOMPARE(w<QLineEdit>("lineEdit_ZhuiSuMa")->text(), QStringLiteral("3"));
    w<QSpinBox>("spinBox_SL")->setValue(2);
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("<阿莫西林胶囊> 已采集追溯码 3 个,进货量不能少于追溯码个数"));
    QVERIFY(pending().isEmpty());
    w<QSpinBox>("spinBox_SL")->setValue(3);
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(pending(), QStringList{QStringLiteral("801|3|3|8|12|2024-01-01|2026-12-31|L")});
    // Picking another item drops the codes collected for the last one.
    QCOMPARE(w<QLineEdit>("lineEdit_ZhuiSuMa")->text(), QStringLiteral("0"));

    // Removing the last line asks, and the totals go back to nothing.
    w<QTableView>("tableView_RuKuLieBiao")->selectRow(0);
    XiaoXi yes;
    w<QPushButton>("pushButton_TiChuPinMu")->click();
    QCOMPARE(yes.texts, QStringList{QStringLiteral("确认剔除该入库品目吗?\n\n名称: 阿莫西林胶囊\n规格: 0.25g*24\n单位: 盒\n进货数量: 3")});
    QVERIFY(pending().isEmpty());
    QCOMPARE(w<QLabel>("label_ZongJi")->text().remove(QChar(0x2060)),
             QStringLiteral("本批进货登记共 0 个品目,进价合计 0.00元,售价合计 0.00元，预计利润 0.00元"));
    // Saving with no lines does nothing; without a supplier it says so.
    w<QPushButton>("pushButton_CunPan")->click();
    QCOMPARE(qiPaoWenBen(), QString());
    add(QStringLiteral("酒精"), 3, 6, 1, QStringLiteral("J"));
    w<QPushButton>("pushButton_CunPan")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("必须选择一个供货商,作为本单的供货商"));
}

void TestJinHuoDengJi::refusedKeysNeverJoinTheQuantity_data()
{
    QTest::addColumn<QStringList>("keys"); // typed over the quantity, before the click on "产品批号" and "B1"
    QTest::addColumn<int>("quantity");
    // A whole number: the point is refused in words, and nothing typed after
    // it joins the number; the click meant for the batch field reaches it.
    QTest::newRow("point, digit") << QStringList{"100", ".", "5"} << 100;
    QTest::newRow("point, digits") << QStringList{"100", ".", "56"} << 100;
    QTest::newRow("point, letter, digit") << QStringList{"100", ".", "B1"} << 100;
    QTest::newRow("point from an input method") << QStringList{"100", "IM:.", "5"} << 100;
    QTest::newRow("point and digit in one commit") << QStringList{"100", "IM:．5", "7"} << 100;
    QTest::newRow("full-width point") << QStringList{"100", "。", "5"} << 100;
    // Editing after the refusal is typing anew.
    QTest::newRow("corrected after the point") << QStringList{"100", ".", "BS", "5"} << 105;
}

void TestJinHuoDengJi::refusedKeysNeverJoinTheQuantity()
{
    QFETCH(QStringList, keys);
    QFETCH(int, quantity);
    open();
    QApplication::setActiveWindow(m_entry);
    QVERIFY(QTest::qWaitForWindowActive(m_entry));
    fill(QStringLiteral("阿莫"), 8, 12, 1, QStringLiteral("20240101"), QStringLiteral("20261231"), QString());
    auto* sl = w<QSpinBox>("spinBox_SL");
    auto* batch = w<QLineEdit>("lineEdit_ChanPinPiHao");
    clinictest::shuBiaoDianJi(sl);
    QTRY_VERIFY(sl->hasFocus());
    sl->selectAll();
    clinictest::jianPanShuRu(sl, keys);
    QCOMPARE(kanQiPao(), RivaZedIre::ShuRu_ZhiNengShuRuZhengShu);

    clinictest::shuBiaoDianJi(batch);
    clinictest::jianPanShuRu(batch, {QStringLiteral("B1")});
    // Quantity, batch, the field with the focus and the bubble left open.
    const QWidget* focus = QApplication::focusWidget();
    const QString seen = QStringLiteral("%1|%2|%3|%4").arg(sl->value()).arg(batch->text(),
                                                                          focus ? focus->objectName() : QString(),
                                                                          kanQiPao());
    QCOMPARE(seen, QStringLiteral("%1|B1|lineEdit_ChanPinPiHao|").arg(quantity));
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(pending(), QStringList{QStringLiteral("801|%1|0|8|12|2024-01-01|2026-12-31|B1").arg(quantity)});
}

void TestJinHuoDengJi::editingALine()
{
    open();
    add(QStringLiteral("阿莫"), 8, 12, 2, QStringLiteral("L"), {QStringLiteral("C1"), QStringLiteral("C2")});
    auto* view = w<QTableView>("tableView_RuKuLieBiao");
    view->selectRow(0);
    // Lowering the quantity below the codes is refused; then a valid edit
    // with the batch number trimmed.
    QStringList bubbles;
    {
        JianShi<TWuPinRuKuDengJi_XiuGai> edit([&](TWuPinRuKuDengJi_XiuGai* d) {
            QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa"))->text(), QStringLiteral("2"));
            QVERIFY(!d->findChild<QLineEdit*>(QStringLiteral("lineEdit_MC"))->isEnabled());
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_SL"))->setValue(1);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
            bubbles << qiPaoWenBen();
            QVERIFY(d->isVisible());
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_YXRQ"))->setText(QStringLiteral("20231231"));
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
            bubbles << qiPaoWenBen();
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_SL"))->setValue(4);
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_YXRQ"))->setText(QStringLiteral("20280229"));
            d->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DJ_JJ"))->setValue(9);
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChanPinPiHao"))->setText(QStringLiteral("  L9 "));
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        emit view->doubleClicked(view->model()->index(0, 0));
        QCOMPARE(edit.count(), 1);
    }
    QCOMPARE(bubbles, (QStringList{QStringLiteral("<阿莫西林胶囊> 已采集追溯码 2 个,进货量不能少于追溯码个数"),
                                   QStringLiteral("<阿莫西林胶囊> 的有效日期 2023-12-31 早于生产日期 2024-01-01,请核对后再登记")}));
    QCOMPARE(pending(), QStringList{QStringLiteral("801|4|2|9|12|2024-01-01|2028-02-29|L9")});

    // Codes collected in the dialog and then cancelled leave the line's own.
    view->selectRow(0);
    JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([](TYaoPinZhuiSuMaCaiJiDlg* d) {
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
        box->setText(QStringLiteral("C3"));
        QTest::keyClick(box, Qt::Key_Return);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    JianShi<TWuPinRuKuDengJi_XiuGai> cancel([](TWuPinRuKuDengJi_XiuGai* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_CaiJiZhuiSuMa"))->click();
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa"))->text(), QStringLiteral("3"));
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QuXiao"))->click();
    });
    emit view->doubleClicked(view->model()->index(0, 0));
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(pending(), QStringList{QStringLiteral("801|4|2|9|12|2024-01-01|2028-02-29|L9")});
}

void TestJinHuoDengJi::failedSaveSaysSoAndKeepsTheLines()
{
    open();
    // A code longer than the stock table takes: the codes cannot be stored,
    // so nothing of the document is.
    add(QStringLiteral("阿莫"), 8, 12, 2, QStringLiteral("L"), {QStringLiteral("C1"), QString(150, QLatin1Char('9'))});
    w<QPushButton>("pushButton_XuanGongHuoShang")->click();
    const QStringList before = snapshot();
    const QStringList messages = save();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages[1].startsWith(QStringLiteral("操作失败!")), qPrintable(messages[1]));
    QVERIFY(messages[1].size() > QStringLiteral("操作失败!").size());
    QVERIFY(!messages.contains(QStringLiteral("操作成功!")));
    QCOMPARE(m_entry->RuKuDanJuHao(), -1);
    QCOMPARE(snapshot(), before);
    QCOMPARE(pending().size(), 1);
    // Still editable: the line can be taken out and the close asks.
    XiaoXi cancel(QMessageBox::Cancel);
    m_entry->close();
    QCOMPARE(cancel.texts, QStringList{baoCunXunWen(QStringLiteral("品目进货登记"))});
    QVERIFY(m_entry->isVisible());
}

void TestJinHuoDengJi::saveRefusalsNameTheLine_data()
{
    QTest::addColumn<QDate>("expiry");
    QTest::addColumn<int>("codes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("expiry before production") << QDate(2023, 12, 31) << 0
                                              << "第 2 行 <品801> 批号 B2: 有效日期 2023-12-31 早于生产日期 2024-01-01,不能入库";
    QTest::newRow("more codes than received") << QDate(2026, 1, 1) << 3
                                              << "第 2 行 <品801> 批号 B2: 已采集追溯码 3 个,多于进货量 2,不能入库";
}

void TestJinHuoDengJi::saveRefusalsNameTheLine()
{
    QFETCH(QDate, expiry);
    QFETCH(int, codes);
    QFETCH(QString, reason);
    auto line = [](int sn, int mlsn, const QString& batch, const QDate& end) {
        TRuKuMingXi r;
        r.MINGXIJILUSN = sn;
        r.MLSN = mlsn;
        r.MC = QStringLiteral("品%1").arg(mlsn);
        r.DW = QStringLiteral("盒");
        r.RUKUSHULIANG = r.SHENGYUSHULIANG = 2;
        r.JJ = 8;
        r.SJ = 12.5;
        r.CHANPINPIHAO = batch;
        r.SHENGCHANRIQI = QDate(2024, 1, 1);
        r.YOUXIAORIQI = end;
        return r;
    };
    TRuKuMingXi a = line(9201, 802, QStringLiteral("B1"), QDate(2026, 1, 1));
    TRuKuMingXi b = line(9202, 801, QStringLiteral("B2"), expiry);
    QStringList list;
    for (int i = 0; i < codes; ++i)
        list << QStringLiteral("Z%1").arg(i);
    const QStringList before = snapshot();
    QVERIFY(!dm()->BaoCunRuKuDan(true, *Glo_DangQianHuiHua, 9300, 601, QStringLiteral("普通进货入库"),
                                 QDateTime::currentDateTime(), {&a, &b},
                                 {{9202, 801, Glo_Base64BianMaLieBiao(list)}}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), reason);
    QCOMPARE(snapshot(), before);
}

void TestJinHuoDengJi::pastReceipts()
{
    QVERIFY(clinictest::addBatch(9001, 9101, 801, 4));
    open();
    type(QStringLiteral("阿莫"));
    w<QPushButton>("pushButton_JiWangRuKu")->click();
    auto* popup = m_entry->findChild<TWuPinRuKuDengJi_JiWangRuKu*>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->findChild<QLineEdit*>(QStringLiteral("lineEdit_MC"))->text(), QStringLiteral("阿莫西林胶囊"));
    QAbstractItemModel* model = popup->MoXing();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 2).data().toInt(), 4);
    QCOMPARE(model->index(0, 8).data().toInt(), 9101);
    popup->close();
}

void TestJinHuoDengJi::searchTextsAreBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> none;
    QTest::newRow("name") << "阿莫" << QList<int>{801};
    QTest::newRow("percent") << "%" << QList<int>{802};
    QTest::newRow("underscore and quote") << "'neil_" << QList<int>{803};
    QTest::newRow("always true") << "x' OR 'a'='a" << none;
    QTest::newRow("statement") << "'; UPDATE G_3MMX SET KCSL = 99; --" << none;
    QTest::newRow("SQL words are text") << "SELECT" << QList<int>{804};
    QTest::newRow("very long") << QString(2000, QChar(0x836F)) << none;
}

void TestJinHuoDengJi::searchTextsAreBound()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    open();
    const QStringList before = snapshot();
    type(typed);
    QVERIFY(m_entry->JianSuoMianBan()->isVisible());
    QAbstractItemModel* model = m_entry->JianSuoMianBan()->PinMuLieBiao()->model();
    QList<int> shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, 1).data().toInt();
    QCOMPARE(shown, expected);
    QCOMPARE(snapshot(), before);
}

void TestJinHuoDengJi::windowsFitTheScreen()
{
    clinictest::FitOptions filled;
    // A line of an item of long names at the widest figures in the list, and
    // another being entered at its widest figures.
    QVERIFY(clinictest::addLongItem(805));
    filled.prepare = [this](QWidget* window) {
        m_entry = static_cast<TWuPinRuKuDengJi*>(window);
        if (!add(QStringLiteral("ZSYTB"), 100000.999, 100000.999, 100000, QStringLiteral("B20240305-0012")).isEmpty()
            || pending().size() != 1)
            return false;
        window->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DJ_JJ"))->setValue(100000.999);
        window->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DJ_SJ"))->setValue(100000.999);
        window->findChild<QSpinBox*>(QStringLiteral("spinBox_SL"))->setValue(100000);
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_SCRQ"))->setText(QStringLiteral("20240101"));
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_YXRQ"))->setText(QStringLiteral("20261231"));
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChanPinPiHao"))->setText(QStringLiteral("L20240101"));
        return true;
    };
    CLINIC_FIT_CHECK("TWuPinRuKuDengJi", [] { return new TWuPinRuKuDengJi(Glo_DangQianHuiHua, nullptr); }, filled);
    // The catalogue panel open under the search box lies inside the window,
    // searching the next item after the first, found at the widest prices.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_JJ = 88888.888, DJ_SJ = 99999.999, "
                                            "R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE MLSN = 801")));
    clinictest::FitOptions searched;
    searched.prepare = [this](QWidget* window) {
        m_entry = static_cast<TWuPinRuKuDengJi*>(window);
        if (!add(QStringLiteral("ZSYTB"), 100000.999, 100000.999, 100000, QStringLiteral("B20240305-0012")).isEmpty())
            return false;
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        emit box->textEdited(QStringLiteral("阿"));
        box->setText(QStringLiteral("阿"));
        emit box->textEdited(box->text());
        return static_cast<TWuPinRuKuDengJi*>(window)->JianSuoMianBan()->isVisible();
    };
    CLINIC_FIT_CHECK("TWuPinRuKuDengJi_JianSuo", [] { return new TWuPinRuKuDengJi(Glo_DangQianHuiHua, nullptr); },
                     searched);
    static TWuPinRuKuDengJi_XiuGaiShuJu line{QStringLiteral("阿莫西林胶囊"), QStringLiteral("0.25g*24粒"),
                                             QStringLiteral("盒"), 100000.999, 100000.999, 100000,
                                             QDate(2024, 1, 1), QDate(2026, 12, 31), QStringLiteral("L20240101"),
                                             QString(), 0};
    CLINIC_FIT_CHECK("TWuPinRuKuDengJi_XiuGai",
                     [] { return new TWuPinRuKuDengJi_XiuGai(Glo_DangQianHuiHua, &line, nullptr); });
    // Past goods-in of the item: 99999 at 0.088, 99 at the widest price.
    QVERIFY(clinictest::addBatch(9001, 9101, 801, 99999, QDate(2099, 1, 1), 0.088));
    QVERIFY(clinictest::addBatch(9002, 9102, 801, 99, QDate(2099, 1, 1), 88888.888));
    CLINIC_FIT_CHECK("TWuPinRuKuDengJi_JiWangRuKu", [] { return new TWuPinRuKuDengJi_JiWangRuKu(801, nullptr); });
}

QTEST_MAIN(TestJinHuoDengJi)
#include "tst_jinhuodengji.moc"
