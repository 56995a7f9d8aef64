#include "print/PrintTest.h"
#include "registration/RegistrationTest.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_QuanXian.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TWuPinChuKuHuiZong.h"
#include "TWuPinChuKuMingXiChaXun.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>

using namespace shelltest;

// The goods-out ledger with its revocation and the goods-out summary, on
// documents written by the stock-out itself: bound filters, the revocation's
// rules and exact return of the stock, reprint through the "出库单" frame,
// the sums per item. The stock invariants hold after each case.
class TestChuKuMingXiChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ledgerFilters_data();
    void ledgerFilters();
    void revokesTheWholeDocument();
    void revokeRefusals_data();
    void revokeRefusals();
    void revokedElsewhereSaysWhy();
    void reprintsTheWholeDocument();
    void summarySumsPerItem_data();
    void summarySumsPerItem();
    void stockTakingLossPricesNeedTheRight();
    void slipsLinesReadTheReceiptsCents();
    void fitTheScreen();

private:
    // A document of `type` from batches 9101 (801), 9102 (802), 9103 (803):
    // quantities per batch, sale prices per line.
    int issue(const QString& type, const QList<QPair<int, QPair<int, double>>>& batches);
    template <class T>
    T* w(QWidget* window, const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    void openLedger();
    void runLedger();
    // Rows as "document|item".
    QStringList ledgerRows() const;
    QStringList revoke(QMessageBox::StandardButton answer = QMessageBox::Yes);

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TWuPinChuKuMingXiChaXun> m_ledger;
    QPointer<TWuPinChuKuHuiZong> m_summary;
    TDengLuHuiHua m_login;
    int m_transfer = -1; // 801 x2 at 1.5, 802 x3 at 2, 803 x5 at 0.25
    int m_sale = -1;     // 801 x1 at 3
};

void TestChuKuMingXiChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 7;
    // Printing previews (no printer here).
    m_login.XiTongCanShu.DaYinYuLan = true;
}

void TestChuKuMingXiChaXun::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    m_login.XiTongCanShu.TS_CHEXIAOCHUKUDAN = 3;
    using clinictest::addBatch;
    using clinictest::addItem;
    QVERIFY(addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊")) && addItem(802, QStringLiteral("卫材"), QStringLiteral("纱布"))
            && addItem(803, QStringLiteral("成药"), QStringLiteral("板蓝根颗粒")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET YPSFJY = CASE MLSN WHEN 801 THEN TRUE WHEN 802 THEN FALSE "
                                            "ELSE NULL END")));
    QVERIFY(addBatch(9001, 9101, 801, 10, QDate(2030, 1, 1), 1) && addBatch(9001, 9102, 802, 10, QDate(2030, 1, 1), 1)
            && addBatch(9001, 9103, 803, 10, QDate(2030, 1, 1), 0.1));
    m_transfer = issue(RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, {{9101, {2, 1.5}}, {9102, {3, 2}}, {9103, {5, 0.25}}});
    m_sale = issue(RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou, {{9101, {1, 3}}});
    QVERIFY(m_transfer > 0 && m_sale > 0);
}

void TestChuKuMingXiChaXun::cleanup()
{
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    delete m_ledger;
    delete m_summary;
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    m_db = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

int TestChuKuMingXiChaXun::issue(const QString& type, const QList<QPair<int, QPair<int, double>>>& batches)
{
    TChuKuMingXiBiao lines;
    for (const auto& b : batches) {
        const int mlsn = 801 + (b.first - 9101);
        TChuKuMingXi line;
        line.MLSN = mlsn;
        line.MC = clinictest::scalar(QStringLiteral("SELECT MC FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toString();
        line.DW = QStringLiteral("盒");
        line.SL = b.second.first;
        line.SJ = b.second.second;
        line.LB_3MDLB = clinictest::scalar(QStringLiteral("SELECT LB_3MDLB FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toString();
        line.YPSFJY = mlsn == 801;
        lines.insert(b.first, line);
    }
    if (!dm()->ZhiDingPiCiChuKu(true, m_login, lines, type, -1, QStringLiteral("城东诊所"), QVariant(), 7, QVariant(), true))
        return -1;
    return lines.cbegin()->CHUKUDANJUHAO;
}

void TestChuKuMingXiChaXun::openLedger()
{
    m_ledger = new TWuPinChuKuMingXiChaXun(&m_login, nullptr);
    m_ledger->show();
}

void TestChuKuMingXiChaXun::runLedger()
{
    w<QPushButton>(m_ledger, "pushButton_ChaXun_ZhiXing")->click();
}

QStringList TestChuKuMingXiChaXun::ledgerRows() const
{
    QStringList rows;
    QAbstractItemModel* model = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo")->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        rows << QStringLiteral("%1|%2").arg(model->index(r, 0).data().toInt()).arg(model->index(r, 8).data().toInt());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList TestChuKuMingXiChaXun::revoke(QMessageBox::StandardButton answer)
{
    XiaoXi boxes(answer);
    w<QAction>(m_ledger, "action_DanJuGuanHu_CheXiaoDangQianChuKuDan")->trigger();
    return boxes.texts;
}

void TestChuKuMingXiChaXun::ledgerFilters_data()
{
    QTest::addColumn<int>("item");     // chosen with the picker; 0 none
    QTest::addColumn<int>("category"); // box indices
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("basic");
    QTest::addColumn<QStringList>("expected"); // "T|801": the transfer, "S|801": the sale
    QTest::newRow("all") << 0 << 0 << 0 << 0 << QStringList{"T|801", "T|802", "T|803", "S|801"};
    QTest::newRow("sales at the desk") << 0 << 0 << 1 << 0 << QStringList{"S|801"};
    QTest::newRow("transfers") << 0 << 0 << 5 << 0 << QStringList{"T|801", "T|802", "T|803"};
    QTest::newRow("write-offs") << 0 << 0 << 4 << 0 << QStringList{};
    QTest::newRow("materials") << 0 << 4 << 0 << 0 << QStringList{"T|802"};
    QTest::newRow("basic drugs") << 0 << 0 << 0 << 1 << QStringList{"T|801", "S|801"};
    QTest::newRow("not basic") << 0 << 0 << 0 << 2 << QStringList{"T|802", "T|803"};
    QTest::newRow("one item") << 803 << 0 << 0 << 0 << QStringList{"T|803"};
}

void TestChuKuMingXiChaXun::ledgerFilters()
{
    QFETCH(int, item);
    QFETCH(int, category);
    QFETCH(int, type);
    QFETCH(int, basic);
    QFETCH(QStringList, expected);
    openLedger();
    // Nothing runs at opening.
    QCOMPARE(w<QTableView>(m_ledger, "tableView_ChaXunJieGuo")->model(), nullptr);
    QCOMPARE(w<QLineEdit>(m_ledger, "lineEdit_ChaXun_ZhiDingPinMu")->text(), QStringLiteral("(全部)"));
    w<QComboBox>(m_ledger, "comboBox_ZhiDingPinMuLeiXing")->setCurrentIndex(category);
    w<QComboBox>(m_ledger, "comboBox_ZhiDingChuKuLeiXing")->setCurrentIndex(type);
    w<QComboBox>(m_ledger, "comboBox_ShiFouJiYao")->setCurrentIndex(basic);
    if (item > 0) {
        T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([item](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
            (*holder)[0] = item;
            (*holder)[1] = QStringLiteral("品%1").arg(item);
            return 1;
        });
        w<QPushButton>(m_ledger, "pushButton_ChaXun_XuanZePinMu")->click();
    }
    const QStringList before = clinictest::stockRows();
    runLedger();
    QStringList want;
    for (const QString& e : std::as_const(expected))
        want << QStringLiteral("%1|%2").arg(e.startsWith(QLatin1Char('T')) ? m_transfer : m_sale).arg(e.mid(2));
    std::sort(want.begin(), want.end());
    QCOMPARE(ledgerRows(), want);
    QCOMPARE(clinictest::stockRows(), before);
    // An end before the start lists nothing.
    w<QDateEdit>(m_ledger, "dateEdit_Dt2")->setDate(QDate::currentDate().addDays(-1));
    runLedger();
    QCOMPARE(ledgerRows(), QStringList());
}

void TestChuKuMingXiChaXun::revokesTheWholeDocument()
{
    const QStringList issued = clinictest::stockRows();
    openLedger();
    runLedger();
    auto* table = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo");
    QAbstractItemModel* model = table->model();
    // Any line of the document revokes all of it.
    const int row = model->match(model->index(0, 8), Qt::DisplayRole, 803).value(0).row();
    table->selectRow(row);
    QCOMPARE(revoke(QMessageBox::No).size(), 1);
    QCOMPARE(clinictest::stockRows(), issued);
    const QStringList boxes = revoke();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0], RivaZedIre::T337_QueRenYaoCheXiaoGai.arg(m_transfer)
                           .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("调拨出库"))
                           .arg(3)
                           .arg(QStringLiteral("10.25")));
    QCOMPARE(boxes[1], RivaZedIre::T338_ChuKuDanCheXiaoCheng);
    // The stock is back in the batches it came from; the ledger shows the rest.
    QCOMPARE(clinictest::stockRows(),
             (QStringList{QStringLiteral("9101|9"), QStringLiteral("9102|10"), QStringLiteral("9103|10"),
                          QStringLiteral("801|9"), QStringLiteral("802|10"), QStringLiteral("803|10")}));
    QCOMPARE(ledgerRows(), QStringList{QStringLiteral("%1|801").arg(m_sale)});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, CHEXIAOZHESN, COALESCE(CHEXIAOBEIZHUXINXI, '-') "
                                               "FROM G_KC_C1T2")),
             QStringList{QStringLiteral("%1|7|").arg(m_transfer)});
}

void TestChuKuMingXiChaXun::revokeRefusals_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<uint>("limit");
    QTest::addColumn<bool>("sale"); // the row of the desk sale, else of the transfer
    QTest::addColumn<QString>("message");
    QTest::newRow("no right") << false << 3u << false
                              << "你没有执行 < 撤销出库单 > 的授权,请联系管理员获取该操作权限";
    QTest::newRow("limit 0") << true << 0u << false << "这张出库单已经超过 0 天,不允许撤销处理";
    QTest::newRow("a charge's document") << true << 3u << true << RivaZedIre::T336_ZhiYunXuGongHuoShang;
}

void TestChuKuMingXiChaXun::revokeRefusals()
{
    QFETCH(bool, right);
    QFETCH(uint, limit);
    QFETCH(bool, sale);
    QFETCH(QString, message);
    if (!right) {
        m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
        m_login.QingKongQuanXian();
        m_login.TianJiaQuanXian({10331, QStringLiteral("撤销出库单"), false});
    }
    m_login.XiTongCanShu.TS_CHEXIAOCHUKUDAN = limit;
    openLedger();
    runLedger();
    auto* table = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo");
    QAbstractItemModel* model = table->model();
    table->selectRow(model->match(model->index(0, 0), Qt::DisplayRole, sale ? m_sale : m_transfer).value(0).row());
    const QStringList before = clinictest::stockRows();
    QCOMPARE(revoke(), QStringList{message});
    QCOMPARE(clinictest::stockRows(), before);
    QCOMPARE(ledgerRows().size(), 4);
}

void TestChuKuMingXiChaXun::revokedElsewhereSaysWhy()
{
    openLedger();
    runLedger();
    auto* table = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo");
    QAbstractItemModel* model = table->model();
    table->selectRow(model->match(model->index(0, 0), Qt::DisplayRole, m_transfer).value(0).row());
    // Another desk revokes it after the ledger was read.
    QVERIFY(dm()->CheXiaoWuPinChuKuDan(true, m_login, m_transfer, QString()));
    const QStringList after = clinictest::stockRows();
    const QStringList boxes = revoke();
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].contains(QStringLiteral("该出库单包括 0 个出库条目,合计金额 0.00 元")), qPrintable(boxes[0]));
    QCOMPARE(boxes[1], RivaZedIre::T339_ChuKuDanCheXiaoShi + QStringLiteral("\n\n这张出库单已经撤销,不能再次撤销"));
    QCOMPARE(clinictest::stockRows(), after);
}

void TestChuKuMingXiChaXun::reprintsTheWholeDocument()
{
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("chukudan.lrxml")),
                                      RivaZedIre::DaYinFenLei_ChuKuDan)
            > 0);
    openLedger();
    runLedger();
    auto* table = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo");
    QAbstractItemModel* model = table->model();
    table->selectRow(model->match(model->index(0, 8), Qt::DisplayRole, 802).value(0).row());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("ledger.pdf"));
    printtest::PreviewToPdf preview(pdf);
    w<QAction>(m_ledger, "action_DanJuGuanHu_ChongXinDaYinChuKuDan")->trigger();
    QTRY_COMPARE(preview.count(), 1);
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& want : {QStringLiteral("出库单据号:%1").arg(m_transfer), QStringLiteral("阿莫西林胶囊"),
                                QStringLiteral("纱布"), QStringLiteral("板蓝根颗粒")})
        QVERIFY2(text.contains(want), qPrintable(want + QLatin1Char('\n') + text));
}

void TestChuKuMingXiChaXun::summarySumsPerItem_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("rows"); // item|quantity|lowest|highest|amount|profit
    QTest::addColumn<QString>("totals");
    QTest::newRow("all") << 0
                         << QStringList{"801|3|1.5|3|6|3", "802|3|2|2|6|3", "803|5|0.25|0.25|1.25|0.75"}
                         << "共 3 项 合计售价金额 13.25 元,利润6.75元";
    QTest::newRow("sales at the desk") << 1 << QStringList{"801|1|3|3|3|2"} << "共 1 项 合计售价金额 3.00 元,利润2.00元";
}

void TestChuKuMingXiChaXun::summarySumsPerItem()
{
    QFETCH(int, type);
    QFETCH(QStringList, rows);
    QFETCH(QString, totals);
    m_summary = new TWuPinChuKuHuiZong(&m_login, nullptr);
    m_summary->show();
    QCOMPARE(w<QLabel>(m_summary, "label_HuiZongJieGuo")->text(), QStringLiteral(":"));
    w<QComboBox>(m_summary, "comboBox_ZhiDingChuKuLeiXing")->setCurrentIndex(type);
    w<QPushButton>(m_summary, "pushButton_ChaXun_ZhiXing")->click();
    QAbstractItemModel* model = w<QTableView>(m_summary, "tableView_HuiZongJieGuo")->model();
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList values;
        for (int c : {3, 8, 9, 10, 11, 12})
            values << QString::number(model->index(r, c).data().toDouble());
        shown << values.join(QLatin1Char('|'));
    }
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, rows);
    QCOMPARE(w<QLabel>(m_summary, "label_HuiZongJieGuo")->text(), totals);
}

void TestChuKuMingXiChaXun::stockTakingLossPricesNeedTheRight()
{
    // A stock-taking loss of 1 of 802, issued at its purchase price (1.00).
    const int loss = issue(RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang, {{9102, {1, 1}}});
    QVERIFY(loss > 0);
    // A figure as a number, a blank one as nothing.
    const auto figure = [](const QModelIndex& index) {
        return index.data().isNull() ? QString() : QString::number(index.data().toDouble());
    };
    const auto summaryRows = [&figure](QAbstractItemModel* model) {
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList values;
            for (int c : {3, 8, 9, 10, 11})
                values << figure(model->index(r, c));
            shown << values.join(QLatin1Char('|'));
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    const auto ledgerPrices = [this, loss, &figure] {
        QStringList shown;
        QAbstractItemModel* model = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            shown << QStringLiteral("%1|%2|%3|%4")
                         .arg(model->index(r, 0).data().toInt() == loss ? QStringLiteral("L") : QStringLiteral("-"))
                         .arg(model->index(r, 8).data().toInt())
                         .arg(figure(model->index(r, 14)), figure(model->index(r, 15)));
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    struct Case
    {
        QList<int> rights;
        QStringList ledger; // loss?|item|price|amount
        QStringList summary; // item|quantity|lowest|highest|amount
        QString totals;
    };
    const QList<Case> cases{
        // Without the purchase-price right the loss's price and amount stay
        // blank, and so do the figures of the item it falls into; the other
        // lines and items show at their sale prices, and the total leaves the
        // blank amounts out and says so.
        {{10332, 10333},
         {"-|801|1.5|3", "-|801|3|3", "-|802|2|6", "-|803|0.25|1.25", "L|802||"},
         {"801|3|1.5|3|6", "802|4|||", "803|5|0.25|0.25|1.25"},
         "共 3 项 合计售价金额 7.25 元(1 项含实物盘亏补下账,金额不显示,未计入合计)"},
        {{10332, 10333, 10372},
         {"-|801|1.5|3", "-|801|3|3", "-|802|2|6", "-|803|0.25|1.25", "L|802|1|1"},
         {"801|3|1.5|3|6", "802|4|1|2|7", "803|5|0.25|0.25|1.25"},
         "共 3 项 合计售价金额 14.25 元,利润6.75元"},
    };
    for (const Case& c : cases) {
        m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
        m_login.QingKongQuanXian();
        for (int right : c.rights)
            m_login.TianJiaQuanXian({right, QStringLiteral("right %1").arg(right), true});
        delete m_ledger;
        openLedger();
        runLedger();
        QCOMPARE(ledgerPrices(), c.ledger);
        delete m_summary;
        m_summary = new TWuPinChuKuHuiZong(&m_login, nullptr);
        m_summary->show();
        w<QPushButton>(m_summary, "pushButton_ChaXun_ZhiXing")->click();
        QCOMPARE(summaryRows(w<QTableView>(m_summary, "tableView_HuiZongJieGuo")->model()), c.summary);
        QCOMPARE(w<QLabel>(m_summary, "label_HuiZongJieGuo")->text(), c.totals);
    }
}

void TestChuKuMingXiChaXun::slipsLinesReadTheReceiptsCents()
{
    // Charged at the desk with its stock: 3 x 1.005 of 801, a treatment of
    // 0.005, 3 x 0.255 of 803. The receipt reads 3.02, 0.00 and 0.77 under
    // 3.79; the goods-out document alone would add up 3.015 and 0.765 to
    // 3.02 and 0.76.
    QVERIFY(clinictest::addItem(805, QStringLiteral("诊疗"), QStringLiteral("换药"), QStringLiteral("次")));
    clinictest::Charge c;
    c.lines = {{801, QStringLiteral("西药"), 3, 1.005, 1.005, QStringLiteral("阿莫西林胶囊")},
               {805, QStringLiteral("诊疗"), 1, 0.005, 0.005, QStringLiteral("换药"), QStringLiteral("次")},
               {803, QStringLiteral("成药"), 3, 0.255, 0.255, QStringLiteral("板蓝根颗粒")}};
    QString error;
    const int slip = clinictest::charge(m_login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    const int document =
        clinictest::scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)).toInt();
    const QMap<QString, QString> receipt{{QStringLiteral("801"), QStringLiteral("3.02")},
                                         {QStringLiteral("803"), QStringLiteral("0.77")}};

    // The ledger's lines of the document, as the list draws them.
    openLedger();
    runLedger();
    auto* table = w<QTableView>(m_ledger, "tableView_ChaXunJieGuo");
    QAbstractItemModel* model = table->model();
    auto* amount = qobject_cast<TBiaoGeLieDaiLi*>(table->itemDelegateForColumn(15));
    QVERIFY(amount);
    QMap<QString, QString> listed;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toInt() == document)
            listed.insert(model->index(r, 8).data().toString(), amount->GeShiHuaWenBen(model->index(r, 15)));
    }
    QCOMPARE(listed, receipt);

    // Its sheet, read back by another reader, holds the same.
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3-xlrd is installed by scripts/setup.sh");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("ledger.xls"));
    registrationtest::Answers answers;
    QVERIFY(registrationtest::exportTo(w<QPushButton>(m_ledger, "pushButton_ChaXun_DaoChuDianZiBiao"), file, answers));
    const QJsonArray sheet = registrationtest::readBack(python, file);
    QCOMPARE(sheet.size(), model->rowCount() + 1);
    QMap<QString, QString> exported;
    for (int r = 1; r < sheet.size(); ++r) {
        const QJsonArray row = sheet.at(r).toArray();
        if (qint64(row.at(0).toDouble()) == document)
            exported.insert(QString::number(qint64(row.at(8).toDouble())), QString::number(row.at(15).toDouble(), 'f', 2));
    }
    QCOMPARE(exported, receipt);

    // Reprinted, its lines and its total are what the slip charged for them.
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("chukudan.lrxml")),
                                      RivaZedIre::DaYinFenLei_ChuKuDan)
            > 0);
    table->selectRow(model->match(model->index(0, 0), Qt::DisplayRole, document).value(0).row());
    const QString pdf = dir.filePath(QStringLiteral("document.pdf"));
    printtest::PreviewToPdf preview(pdf);
    w<QAction>(m_ledger, "action_DanJuGuanHu_ChongXinDaYinChuKuDan")->trigger();
    QTRY_COMPARE(preview.count(), 1);
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& want : {QStringLiteral("3.02"), QStringLiteral("0.77"), QStringLiteral("合计:3.79元")})
        QVERIFY2(text.contains(want), qPrintable(want + QLatin1Char('\n') + text));
    QVERIFY2(!text.contains(QStringLiteral("0.76")), qPrintable(text));
}

void TestChuKuMingXiChaXun::fitTheScreen()
{
    // Today's documents and one more of the widest figures, of items of long
    // names: 99999 at 0.099, and 99 at 99999.999 (9899999.90), as both
    // windows list them once queried.
    QVERIFY(clinictest::addLongItem(804));
    QVERIFY(clinictest::addLongItem(805));
    QVERIFY(clinictest::addBatch(9001, 9104, 804, 99999, QDate(2030, 1, 1), 0.088));
    QVERIFY(clinictest::addBatch(9002, 9105, 805, 99, QDate(2030, 1, 1), 88888.888));
    QVERIFY(issue(RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou, {{9104, {99999, 0.099}}, {9105, {99, 99999.999}}}) > 0);
    const clinictest::FitOptions queried{[](QWidget* window) {
        window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return true;
    }};
    CLINIC_FIT_CHECK("TWuPinChuKuMingXiChaXun", [] { return new TWuPinChuKuMingXiChaXun(Glo_DangQianHuiHua, nullptr); },
                     queried);
    CLINIC_FIT_CHECK("TWuPinChuKuHuiZong", [] { return new TWuPinChuKuHuiZong(Glo_DangQianHuiHua, nullptr); }, queried);
}

QTEST_MAIN(TestChuKuMingXiChaXun)
#include "tst_chukumingxichaxun.moc"
