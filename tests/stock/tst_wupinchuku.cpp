#include "print/PrintTest.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "RuKuCeShi.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TWuPinChuKu.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using namespace shelltest;

// Goods-out entry: batches searched and taken in with their quantity and
// codes, the document saved once from its batches (or nothing at all, the
// failing line named), its codes recorded, printed through the "出库单"
// frame. The stock invariants hold after each case.
class TestWuPinChuKu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesFromChosenBatchesAndPrints();
    void takingLinesIn();
    void batchLeftFollowsTheSave();
    void failedSaveNamesTheLineAndKeepsItsCodes();
    void anotherDesksIssueHeadsTheRefusal_data();
    void anotherDesksIssueHeadsTheRefusal();
    void refusalNotForStockSaysWhy_data();
    void refusalNotForStockSaysWhy();
    void failedCodeStepSaysSo();
    void failedLineNumberDrawTakesNoLine();
    void searchTextsAreBound_data();
    void searchTextsAreBound();
    void fitsTheScreen();

private:
    template <class T>
    T* w(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void open();
    void type(const QString& text);
    // Searches, chooses the current batch with Enter, sets the quantity and
    // collects `codes`; then "纳入登记". The bubble shown, if any.
    QString take(const QString& search, int quantity, const QStringList& codes = {});
    // Searches, chooses the listed batch numbered `batch`, takes `quantity` in.
    QString takeBatch(const QString& search, int batch, int quantity);
    QStringList save(QMessageBox::StandardButton answer = QMessageBox::Yes);
    // Per line: item, quantity, codes, outcome.
    QStringList lines() const;
    static QStringList snapshot()
    {
        const clinictest::ReadTogether together;
        return clinictest::stockRows()
               + clinictest::tablesOf({QStringLiteral("G_KC_C1"), QStringLiteral("G_KC_C2"), QStringLiteral("G_KC_C3"),
                                       QStringLiteral("G_KC_R3")});
    }

    HuanJing* m_env = nullptr;
    QPointer<TWuPinChuKu> m_window;
};

void TestWuPinChuKu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
}

void TestWuPinChuKu::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    // Printing previews (no printer here).
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    using clinictest::addBatch;
    using clinictest::addItem;
    QVERIFY(addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(addItem(802, QStringLiteral("卫材"), QStringLiteral("75%酒精"), QStringLiteral("瓶"), 6, 3));
    QVERIFY(addItem(803, QStringLiteral("成药"), QStringLiteral("O'Neil_丸"), QStringLiteral("瓶"), 5, 2));
    QVERIFY(addItem(804, QStringLiteral("成药"), QStringLiteral("SELECT 丸 DROP"), QStringLiteral("瓶"), 5, 2));
    QVERIFY(addItem(805, QStringLiteral("西药"), QStringLiteral("锁定片"), QStringLiteral("盒"), 5, 2));
    QVERIFY(addItem(806, QStringLiteral("诊疗"), QStringLiteral("换药包"), QStringLiteral("次"), 5, 2));
    QVERIFY(addBatch(9001, 9101, 801, 10, QDate(2030, 1, 1), 8.25) && addBatch(9001, 9102, 801, 5)
            && addBatch(9001, 9103, 802, 4, QDate(2030, 1, 1), 3) && addBatch(9001, 9104, 803, 2)
            && addBatch(9001, 9105, 804, 2) && addBatch(9001, 9106, 805, 2) && addBatch(9001, 9107, 806, 2)
            && addBatch(9001, 9108, 801, 0));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 805")));
    // Codes of batch 9101 as received: A1 not yet issued, A2 issued once.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (1, 9101, 801, 'A1', FALSE, FALSE)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (2, 9101, 801, 'A2', TRUE, FALSE)")));
}

void TestWuPinChuKu::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    qiPaoWenBen();
    // A2 is marked issued with no record of its issue, as an older database
    // may hold it: a scan issues it again as an opened package.
    const QStringList broken = clinictest::afterCase(
        {QStringLiteral("goods-in trace code marked issued that nothing issued: 801|A2")});
    delete m_env;
    m_env = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestWuPinChuKu::open()
{
    m_window = new TWuPinChuKu(Glo_DangQianHuiHua, nullptr);
    m_window->show();
}

void TestWuPinChuKu::type(const QString& text)
{
    auto* box = w<QLineEdit>("lineEdit_JianSuo");
    box->setFocus();
    // The first edit only builds the batch list.
    if (!m_window->PiCiLieBiao())
        emit box->textEdited(text);
    box->setText(text);
    emit box->textEdited(box->text());
}

QString TestWuPinChuKu::take(const QString& search, int quantity, const QStringList& codes)
{
    type(search);
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    w<QSpinBox>("spinBox_ChuKuLiang")->setValue(quantity);
    if (!codes.isEmpty()) {
        JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([&](TYaoPinZhuiSuMaCaiJiDlg* d) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
            for (const QString& code : codes) {
                box->setText(code);
                QTest::keyClick(box, Qt::Key_Return);
            }
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        w<QPushButton>("pushButton_CaiJiZhuiSuMa")->click();
        if (collect.count() != 1)
            return QStringLiteral("no code dialog");
        if (w<QLineEdit>("lineEdit_ZhuiSuMa")->text() != QString::number(codes.size()))
            return QStringLiteral("codes not shown");
    }
    qiPaoWenBen();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    return qiPaoWenBen();
}

QString TestWuPinChuKu::takeBatch(const QString& search, int batch, int quantity)
{
    type(search);
    QAbstractItemModel* found = m_window->PiCiLieBiao()->model();
    m_window->PiCiLieBiao()->selectRow(found->match(found->index(0, 23), Qt::DisplayRole, batch).value(0).row());
    w<QSpinBox>("spinBox_ChuKuLiang")->setValue(quantity);
    qiPaoWenBen();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    return qiPaoWenBen();
}

QStringList TestWuPinChuKu::save(QMessageBox::StandardButton answer)
{
    XiaoXi boxes(answer);
    w<QPushButton>("pushButton_CunPan")->click();
    return boxes.texts;
}

QStringList TestWuPinChuKu::lines() const
{
    QStringList rows;
    QAbstractItemModel* model = w<QTableView>("tableView_ChuKuLieBiao")->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList values;
        for (int c : {4, 8, 10, 11})
            values << model->index(r, c).data().toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

void TestWuPinChuKu::savesFromChosenBatchesAndPrints()
{
    open();
    {
        XiaoXi boxes;
        w<QAction>("action_DaYinChuKuDan")->trigger();
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T334_DangQianChuKuDanHai});
    }
    // The newest batch of the item first: 9102 before 9101 by receipt time,
    // both received together, so pick by moving down to 9101 explicitly.
    type(QStringLiteral("阿莫"));
    QAbstractItemModel* batches = m_window->PiCiLieBiao()->model();
    QCOMPARE(batches->rowCount(), 2);
    const int row9101 = batches->match(batches->index(0, 23), Qt::DisplayRole, 9101).value(0).row();
    m_window->PiCiLieBiao()->selectRow(row9101);
    QCOMPARE(w<QLineEdit>("lineEdit_ShengYuShuLiang")->text(), QStringLiteral("10"));
    QCOMPARE(w<QLineEdit>("lineEdit_ChanPinPiHao")->text(), QStringLiteral("P9101"));
    QCOMPARE(w<QLineEdit>("lineEdit_YXRQ")->text(), QStringLiteral("20300101"));
    w<QSpinBox>("spinBox_ChuKuLiang")->setValue(3);
    {
        JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([](TYaoPinZhuiSuMaCaiJiDlg* d) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
            for (const char* code : {"A1", "A2"}) {
                box->setText(QLatin1String(code));
                QTest::keyClick(box, Qt::Key_Return);
            }
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        w<QPushButton>("pushButton_CaiJiZhuiSuMa")->click();
        QCOMPARE(collect.count(), 1);
    }
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QString());
    QCOMPARE(take(QStringLiteral("酒精"), 4), QString());
    w<QComboBox>("comboBox_ChuKuLeiXing")->setCurrentIndex(1);
    w<QLineEdit>("lineEdit_KeHuMingCheng")->setText(QStringLiteral("  城东诊所 "));
    QCOMPARE(w<QLabel>("label_ZongJi")->text().remove(QChar(0x2060)),
             QStringLiteral("本批出库登记共 2 个品目,进价合计 36.75元,售价合计 61.50元，进销差价 24.75元"));

    const QStringList before = snapshot();
    QCOMPARE(save(QMessageBox::No).size(), 1);
    QCOMPARE(snapshot(), before);
    const QStringList boxes = save();
    QCOMPARE(boxes, (QStringList{RivaZedIre::T327_QueRenCunPanMaBen.arg(2).arg(QStringLiteral("实物报损")),
                                 RivaZedIre::T046_CaoZuoChengGong}));
    const int document = m_window->DangQianDanJuHao();
    QVERIFY(document > 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, CHUKUDANLEIXING, XM, CAOZUOYUANSN, BINGRENSN, "
                                               "SHIFOUPEISONG, PEISONGYUANSN FROM G_KC_C1")),
             QStringList{QStringLiteral("%1|实物报损|城东诊所|1|-1|true|1").arg(document)});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT RUKU_MINGXIJILUSN, SL, JJ, SJ FROM G_KC_C2 ORDER BY 1")),
             (QStringList{QStringLiteral("9101|3|8.25|12.5"), QStringLiteral("9103|4|3|6")}));
    QCOMPARE(clinictest::stockRows().mid(0, 3),
             (QStringList{QStringLiteral("9101|7"), QStringLiteral("9102|5"), QStringLiteral("9103|0")}));
    // The codes went out with the line of their batch: A1 now used, A2 opened.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT C.ZHUISUMA, C.CHUKU_DANJUHAO, B.RUKU_MINGXIJILUSN FROM G_KC_C3 C "
                                               "JOIN G_KC_C2 B ON B.MINGXIJILUSN = C.CHUKU_MINGXIJILUSN ORDER BY 1")),
             (QStringList{QStringLiteral("A1|%1|9101").arg(document), QStringLiteral("A2|%1|9101").arg(document)}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING FROM G_KC_R3 ORDER BY 1")),
             (QStringList{QStringLiteral("A1|true|false"), QStringLiteral("A2|true|true")}));
    QCOMPARE(lines(), (QStringList{QStringLiteral("阿莫西林胶囊|3|0|已出库"), QStringLiteral("75%酒精|4|0|已出库")}));

    // Saved: closed to change, but it prints.
    const QStringList saved = snapshot();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T329_BenDanYiJingCunPan);
    w<QTableView>("tableView_ChuKuLieBiao")->selectRow(0);
    w<QPushButton>("pushButton_TiChuPinMu")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T329_BenDanYiJingCunPan);
    QCOMPARE(save(), QStringList());
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T328_BenDanYiJingCunPan);
    QCOMPARE(snapshot(), saved);

    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("chukudan.lrxml")),
                                      RivaZedIre::DaYinFenLei_ChuKuDan)
            > 0);
    const QString pdf = m_env->filePath(QStringLiteral("goodsout.pdf"));
    printtest::PreviewToPdf preview(pdf);
    w<QAction>("action_DaYinChuKuDan")->trigger();
    QTRY_COMPARE(preview.count(), 1);
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& want : {QStringLiteral("出库单据号:%1").arg(document), QStringLiteral("出库类型:实物报损"),
                                QStringLiteral("阿莫西林胶囊"), QStringLiteral("75%酒精"), QStringLiteral("客户姓名:城东诊所")})
        QVERIFY2(text.contains(want), qPrintable(want + QLatin1Char('\n') + text));
    // Closing a saved document does not ask.
    XiaoXi none;
    QVERIFY(m_window->close());
    QCOMPARE(none.texts, QStringList());
}

void TestWuPinChuKu::takingLinesIn()
{
    open();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T325_QingXianJianSuoYiGe);
    // The first edit builds the list and shows nothing.
    emit w<QLineEdit>("lineEdit_JianSuo")->textEdited(QStringLiteral("阿"));
    QVERIFY(!m_window->PiCiTanChuang()->isVisible());

    QCOMPARE(take(QStringLiteral("酒精"), 5), RivaZedIre::T326_NiDeChuKuShuLiang);
    QCOMPARE(take(QStringLiteral("酒精"), 4), QString()); // all that is left
    QCOMPARE(w<QSpinBox>("spinBox_ChuKuLiang")->value(), 1);
    QCOMPARE(w<QLineEdit>("lineEdit_ZhuiSuMa")->text(), QStringLiteral("0"));
    QCOMPARE(take(QStringLiteral("酒精"), 1),
             RivaZedIre::T323_NiXuanZeDeChuKu.arg(QStringLiteral("75%酒精")));
    // Escape hides the list; an empty text too.
    type(QStringLiteral("阿莫"));
    QVERIFY(m_window->PiCiTanChuang()->isVisible());
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Escape);
    QVERIFY(!m_window->PiCiTanChuang()->isVisible());
    QCOMPARE(lines(), QStringList{QStringLiteral("75%酒精|4|0|")});

    // Removing asks with the line, and No keeps it.
    w<QTableView>("tableView_ChuKuLieBiao")->selectRow(0);
    {
        XiaoXi no(QMessageBox::No);
        w<QPushButton>("pushButton_TiChuPinMu")->click();
        QCOMPARE(no.texts, QStringList{RivaZedIre::T330_QueRenTiChuGaiChu.arg(QStringLiteral("75%酒精"), QStringLiteral("0.25g*24"),
                                                                              QStringLiteral("瓶"), QStringLiteral("4"))});
    }
    QCOMPARE(lines().size(), 1);
    // Closing with a line asks; cancelled, the window stays.
    {
        XiaoXi cancel(QMessageBox::Cancel);
        QVERIFY(!m_window->close());
        QCOMPARE(cancel.texts.size(), 1);
    }
    {
        XiaoXi yes;
        w<QPushButton>("pushButton_TiChuPinMu")->click();
    }
    QCOMPARE(lines(), QStringList());
    QCOMPARE(w<QLabel>("label_ZongJi")->text().remove(QChar(0x2060)),
             QStringLiteral("本批出库登记共 0 个品目,进价合计 0.00元,售价合计 0.00元，进销差价 0.00元"));
    // An empty document is not saved and asks nothing.
    QCOMPARE(save(), QStringList());
}

void TestWuPinChuKu::batchLeftFollowsTheSave()
{
    // The batch shown last keeps stock: the list, searched again, shows what is left.
    open();
    QCOMPARE(take(QStringLiteral("酒精"), 1), QString());
    QCOMPARE(takeBatch(QStringLiteral("阿莫"), 9101, 3), QString());
    QCOMPARE(w<QLineEdit>("lineEdit_ShengYuShuLiang")->text(), QStringLiteral("10"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(w<QLineEdit>("lineEdit_ChanPinPiHao")->text(), QStringLiteral("P9101"));
    QCOMPARE(w<QLineEdit>("lineEdit_ShengYuShuLiang")->text(), QStringLiteral("7"));
    QAbstractItemModel* found = m_window->PiCiLieBiao()->model();
    QCOMPARE(found->index(found->match(found->index(0, 23), Qt::DisplayRole, 9101).value(0).row(), 7).data().toInt(), 7);

    // A batch used up leaves the list; the field shows none left.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete m_window;
    open();
    QCOMPARE(take(QStringLiteral("酒精"), 3), QString());
    QCOMPARE(w<QLineEdit>("lineEdit_ShengYuShuLiang")->text(), QStringLiteral("3"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(w<QLineEdit>("lineEdit_MC")->text(), QStringLiteral("75%酒精"));
    QCOMPARE(w<QLineEdit>("lineEdit_ShengYuShuLiang")->text(), QStringLiteral("0"));
    QCOMPARE(m_window->PiCiLieBiao()->model()->rowCount(), 0);
}

void TestWuPinChuKu::failedSaveNamesTheLineAndKeepsItsCodes()
{
    open();
    type(QStringLiteral("阿莫"));
    QAbstractItemModel* batches = m_window->PiCiLieBiao()->model();
    m_window->PiCiLieBiao()->selectRow(batches->match(batches->index(0, 23), Qt::DisplayRole, 9101).value(0).row());
    w<QSpinBox>("spinBox_ChuKuLiang")->setValue(8);
    {
        JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([](TYaoPinZhuiSuMaCaiJiDlg* d) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
            box->setText(QStringLiteral("A1"));
            QTest::keyClick(box, Qt::Key_Return);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        w<QPushButton>("pushButton_CaiJiZhuiSuMa")->click();
    }
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(take(QStringLiteral("酒精"), 2), QString());
    // Another desk takes 5 of batch 9101 meanwhile.
    QVERIFY(rukuceshi::issueFrom(9101, 5, QDateTime::currentDateTime(), 7001));
    const QStringList before = snapshot();
    const QStringList boxes = save();
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[1].startsWith(RivaZedIre::T332_ChuKuCunPanShiBai), qPrintable(boxes[1]));
    QVERIFY2(boxes[1].contains(QStringLiteral("阿莫西林胶囊")) && boxes[1].contains(QStringLiteral("库存少 3 < 盒 >"))
                 && !boxes[1].contains(QStringLiteral("酒精")),
             qPrintable(boxes[1]));
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_window->DangQianDanJuHao(), -1);
    // The lines stay as entered, their codes included, with their verdicts.
    QCOMPARE(lines(), (QStringList{QStringLiteral("阿莫西林胶囊|8|1|库存少 3 < 盒 >"), QStringLiteral("75%酒精|2|0|库存足够")}));
    // Corrected, the document goes through.
    w<QTableView>("tableView_ChuKuLieBiao")->selectRow(0);
    {
        XiaoXi yes;
        w<QPushButton>("pushButton_TiChuPinMu")->click();
    }
    QCOMPARE(take(QStringLiteral("阿莫"), 5), QString());
    QCOMPARE(save().value(1), RivaZedIre::T046_CaoZuoChengGong);
    QVERIFY(m_window->DangQianDanJuHao() > 0);
}

void TestWuPinChuKu::anotherDesksIssueHeadsTheRefusal_data()
{
    QTest::addColumn<int>("otherTakes");
    QTest::addColumn<bool>("alcoholShort");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("amoxicillin");
    QTest::addColumn<QString>("alcohol");
    const QString changed = TFireBirdDataModule::BingFaChongTuWenBen();
    // 8 of the 10 still there: nothing is short, the stock changed.
    QTest::newRow("batch still covers the line") << 2 << false << changed << changed << QStringLiteral("库存足够");
    QTest::newRow("batch left short") << 5 << false << RivaZedIre::T332_ChuKuCunPanShiBai
                                      << QStringLiteral("库存少 3 < 盒 >") << QStringLiteral("库存足够");
    QTest::newRow("another line short") << 2 << true << RivaZedIre::T332_ChuKuCunPanShiBai << changed
                                        << QStringLiteral("库存少 1 < 瓶 >");
}

void TestWuPinChuKu::anotherDesksIssueHeadsTheRefusal()
{
    // Another desk issues from batch 9101 after this save has read it.
    QFETCH(int, otherTakes);
    QFETCH(bool, alcoholShort);
    QFETCH(QString, headline);
    QFETCH(QString, amoxicillin);
    QFETCH(QString, alcohol);
    open();
    QCOMPARE(take(QStringLiteral("酒精"), 2), QString());
    QCOMPARE(takeBatch(QStringLiteral("阿莫"), 9101, 8), QString());
    if (alcoholShort)
        QVERIFY(rukuceshi::issueFrom(9103, 3, QDateTime::currentDateTime(), 7002));

    clinictest::Desk other(dm()->LianJie().databaseName());
    QVERIFY(other.isConnected());
    bool issued = false;
    bool done = false;
    TFireBirdDataModule::SheZhiCeShiGouZi([&](TFireBirdDataModule::CeShiDian point) {
        if (point != TFireBirdDataModule::CeShiDian::PiCiYiDu || done)
            return;
        done = true;
        other.run([&](TFireBirdDataModule* desk) {
            TChuKuMingXi l;
            l.MLSN = 801;
            l.SL = otherTakes;
            l.LB_3MDLB = QStringLiteral("西药");
            TChuKuMingXiBiao lines{{9101, l}};
            TDengLuHuiHua login;
            login.USERSN = 1;
            issued = desk->ZhiDingPiCiChuKu(true, login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(),
                                            QVariant(), QVariant(), QVariant(), QVariant(), true);
        });
    });
    const QStringList boxes = save();
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    QVERIFY(issued);
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[1].startsWith(headline + QStringLiteral("\n\n")), qPrintable(boxes[1]));
    if (headline != RivaZedIre::T332_ChuKuCunPanShiBai)
        QVERIFY2(!boxes[1].contains(RivaZedIre::T332_ChuKuCunPanShiBai) && !boxes[1].contains(QStringLiteral("库存少")),
                 qPrintable(boxes[1]));
    QVERIFY2(boxes[1].contains(QStringLiteral("阿莫西林胶囊")), qPrintable(boxes[1]));
    // Nothing of this document went out; the other desk's issue stands.
    QCOMPARE(m_window->DangQianDanJuHao(), -1);
    QCOMPARE(clinictest::stockRows().mid(0, 3),
             (QStringList{QStringLiteral("9101|%1").arg(10 - otherTakes), QStringLiteral("9102|5"),
                          QStringLiteral("9103|%1").arg(alcoholShort ? 1 : 4)}));
    QCOMPARE(lines(), (QStringList{QStringLiteral("75%酒精|2|0|") + alcohol,
                                   QStringLiteral("阿莫西林胶囊|8|0|") + amoxicillin}));
    // Only changed: saved again, it goes through on the stock as it is now.
    if (headline == TFireBirdDataModule::BingFaChongTuWenBen()) {
        QCOMPARE(save().value(1), RivaZedIre::T046_CaoZuoChengGong);
        QCOMPARE(clinictest::stockRows().mid(0, 1), QStringList{QStringLiteral("9101|0")});
    }
}

void TestWuPinChuKu::refusalNotForStockSaysWhy_data()
{
    QTest::addColumn<QString>("check"); // what the database refuses
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("数据库没有接受这一行的出库,本次出库没有保存,请稍后重试");
    QTest::newRow("a goods-out line")
        << "ALTER TABLE G_KC_C2 ADD CONSTRAINT CK_TEST_REFUSED CHECK (MLSN <> 801)"
        << refused + QStringLiteral("\n\n阿莫西林胶囊(0.25g*24)  2 盒: ") + refused;
    QTest::newRow("the document's head")
        << "ALTER TABLE G_KC_C1 ADD CONSTRAINT CK_TEST_REFUSED CHECK (CHUKUPICIHAO < 0)"
        << TFireBirdDataModule::ShuJuKuWeiWanChengWenBen();
}

// A save the database refuses, with stock enough, says so once and names no
// shortage.
void TestWuPinChuKu::refusalNotForStockSaysWhy()
{
    QFETCH(QString, check);
    QFETCH(QString, message);
    QVERIFY(clinictest::exec(check));
    open();
    QCOMPARE(takeBatch(QStringLiteral("阿莫"), 9101, 2), QString());
    const QStringList before = snapshot();
    const QStringList boxes = save();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1], message);
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_window->DangQianDanJuHao(), -1);
}

void TestWuPinChuKu::failedCodeStepSaysSo()
{
    QVERIFY(clinictest::exec(QStringLiteral("CREATE EXCEPTION E_TEST_C3 'codes refused'")));
    QVERIFY(clinictest::exec(
        QStringLiteral("CREATE TRIGGER T_TEST_C3 FOR G_KC_C3 BEFORE INSERT AS BEGIN EXCEPTION E_TEST_C3; END")));
    open();
    type(QStringLiteral("酒精"));
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    {
        JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([](TYaoPinZhuiSuMaCaiJiDlg* d) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
            box->setText(QStringLiteral("J1"));
            QTest::keyClick(box, Qt::Key_Return);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        w<QPushButton>("pushButton_CaiJiZhuiSuMa")->click();
    }
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    // The stock goes out, the codes do not: the operator is asked to record
    // them again; the first retry fails too, the second (the fault gone)
    // records them with the document.
    QStringList boxes;
    JianShi<QMessageBox> answers([&](QMessageBox* box) {
        boxes << box->text();
        if (boxes.size() == 3)
            QVERIFY(clinictest::exec(QStringLiteral("DROP TRIGGER T_TEST_C3")));
        QAbstractButton* b = box->button(QMessageBox::Yes);
        (b ? b : box->buttons().first())->click();
    });
    w<QPushButton>("pushButton_CunPan")->click();
    const int document = m_window->DangQianDanJuHao();
    QVERIFY(document > 0);
    QCOMPARE(boxes.size(), 4);
    for (int i : {1, 2})
        QVERIFY2(boxes[i].contains(QStringLiteral("出库单 %1 已经存盘").arg(document))
                     && boxes[i].contains(QStringLiteral("追溯码没有记录成功"))
                     && boxes[i].contains(QStringLiteral("现在重新记录这些追溯码吗?")),
                 qPrintable(boxes[i]));
    QCOMPARE(boxes[3], RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT C.ZHUISUMA, C.CHUKU_DANJUHAO FROM G_KC_C3 C")),
             QStringList{QStringLiteral("J1|%1").arg(document)});
}

void TestWuPinChuKu::failedLineNumberDrawTakesNoLine()
{
    open();
    type(QStringLiteral("酒精"));
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    QVERIFY(clinictest::exec(QStringLiteral("DROP SEQUENCE SEQ_KB02")));
    qiPaoWenBen();
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("没有取得明细记录号,本行未登记,请检查数据库连接后重试"));
    QCOMPARE(lines(), QStringList());
}

void TestWuPinChuKu::searchTextsAreBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected"); // batches listed
    const QList<int> none;
    QTest::newRow("name") << "阿莫" << QList<int>{9101, 9102};
    QTest::newRow("percent") << "%" << QList<int>{9103};
    QTest::newRow("underscore and quote") << "'neil_" << QList<int>{9104};
    QTest::newRow("always true") << "x' OR 'a'='a" << none;
    QTest::newRow("statement") << "'; UPDATE G_KC_R2 SET SHENGYUSHULIANG = 99; --" << none;
    QTest::newRow("SQL words are text") << "select" << QList<int>{9105};
    QTest::newRow("very long") << QString(2000, QChar(0x836F)) << none;
    QTest::newRow("locked item") << "锁定" << none;
    QTest::newRow("not a stock category") << "换药" << none;
}

void TestWuPinChuKu::searchTextsAreBound()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    open();
    const QStringList before = snapshot();
    type(typed);
    QVERIFY(m_window->PiCiTanChuang()->isVisible());
    QAbstractItemModel* model = m_window->PiCiLieBiao()->model();
    QList<int> shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, 23).data().toInt();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, expected);
    QCOMPARE(snapshot(), before);
}

void TestWuPinChuKu::fitsTheScreen()
{
    // A batch whose stock and prices are wider than their columns' set widths.
    QVERIFY(clinictest::addBatch(9002, 9109, 801, 100000, QDate(2030, 1, 1), 99999.99));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 99999.99 WHERE MLSN = 801")));
    // And a batch of an item of long names, 99999 at 88888.888.
    QVERIFY(clinictest::addLongItem(809));
    QVERIFY(clinictest::addBatch(9003, 9110, 809, 99999, QDate(2030, 1, 1), 88888.888));
    clinictest::FitOptions filled;
    // All of that batch listed; the batch list open on the other batch; a
    // line being entered and a saved-looking totals line at their widest.
    filled.prepare = [this](QWidget* window) {
        m_window = static_cast<TWuPinChuKu*>(window);
        if (!take(QStringLiteral("ZSYTB"), 99999).isEmpty() || lines().size() != 1)
            return false;
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        // The first edit builds the batch list, the next one searches.
        emit box->textEdited(QStringLiteral("阿莫"));
        box->setText(QStringLiteral("阿莫"));
        emit box->textEdited(box->text());
        if (!static_cast<TWuPinChuKu*>(window)->PiCiTanChuang()->isVisible())
            return false;
        for (const char* name : {"lineEdit_MC", "lineEdit_SCDWDZ", "lineEdit_GongHuoShang"})
            window->findChild<QLineEdit*>(QLatin1String(name))->setText(QStringLiteral("阿莫西林胶囊"));
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_RKRQ"))->setText(QStringLiteral("20240101"));
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_YXRQ"))->setText(QStringLiteral("20301231"));
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ShengYuShuLiang"))->setText(QStringLiteral("100000"));
        window->findChild<QSpinBox*>(QStringLiteral("spinBox_ChuKuLiang"))->setValue(100000);
        // As the window shows its totals: in parts that keep their words whole.
        window->findChild<QLabel*>(QStringLiteral("label_ZongJi"))
            ->setText(Glo_BuChaiCi(RivaZedIre::T324_BenPiChuKuDengJi.arg(99).arg(
                QStringLiteral("2097152.00"), QStringLiteral("2097152.00"), QStringLiteral("-2097152.00"))));
        return true;
    };
    CLINIC_FIT_CHECK("TWuPinChuKu", [] { return new TWuPinChuKu(Glo_DangQianHuiHua, nullptr); }, filled);
}

QTEST_MAIN(TestWuPinChuKu)
#include "tst_wupinchuku.moc"
