#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "registration/RegistrationTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"
#include "support/TestDatabase.h"

#include "Glo_FanYi.h"
#include "Glo_ZhuanHuan.h"
#include "KuCunChaXunShuJu.h"
#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "TChuKuMingXi.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"
#include "TRuKuMingXi.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTranslator>

using namespace rukuceshi;
using namespace kucunceshi;
using shelltest::XiaoXi;

// The movements of one item and the movement summary over fixed documents
// of 2024, then both against the stock after real goods-in, stock-outs and
// a revocation. One database for the class.
class TestRuKuChuKuYunDong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void summaryFigures();
    void summaryPeriods_data();
    void summaryPeriods();
    void oneItemMovements();
    void oneItemMovementsAskForTheItem();
    void purchasePricesNeedTheirRight();
    void doubleClickNeedsItsRight();
    void figuresAgreeWithTheStock();
    void summaryReadsOneSnapshot();
    void fitsEveryScreen();
    void longSummaryReadInPages();

private:
    // The summary of a period, its rows by item number.
    QTableView* summary(const QDate& from, const QDate& to)
    {
        delete m_summary;
        m_summary = new TYaoCaiRuKuChuKuZongHeChaXun(&m_login, nullptr);
        m_summary->show();
        m_summary->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(from);
        m_summary->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(to);
        m_summary->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return m_summary->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    }
    // Quantities and figures of an item's summary row (columns 7 to 18).
    QString figures(QTableView* view, int mlsn)
    {
        const int r = rowWith(view, 0, mlsn);
        return r < 0 ? QString() : shownRow(view, r).section(QLatin1Char('|'), 6, 17);
    }
    TYaoCaiRuKuChuKuMingXiChaXun* movements(int mlsn, const QDate& from, const QDate& to)
    {
        delete m_movements;
        m_movements = new TYaoCaiRuKuChuKuMingXiChaXun(mlsn, QStringLiteral("x"), from, to, &m_login, nullptr);
        m_movements->show();
        return m_movements;
    }
    QString movementSummary() const
    {
        return m_movements->findChild<QLabel*>(QStringLiteral("label_HuiZongJieGuo"))->text().remove(QChar(0x2060));
    }
    QTableView* movementList() const
    {
        return m_movements->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TYaoCaiRuKuChuKuZongHeChaXun> m_summary;
    QPointer<TYaoCaiRuKuChuKuMingXiChaXun> m_movements;
    TDengLuHuiHua m_login;
};

namespace {

const QDate kMarch1(2024, 3, 1);
const QDate kMarch31(2024, 3, 31);
const QDate kApril30(2024, 4, 30);

bool setIssuePrice(int document, double price)
{
    return clinictest::exec(
        QStringLiteral("UPDATE G_KC_C2 SET SJ = %1 WHERE CHUKUDANJUHAO = %2").arg(price, 0, 'f', 3).arg(document));
}

} // namespace

void TestRuKuChuKuYunDong::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addSupplier(72001, QStringLiteral("华东医药")));
    QVERIFY(addStockItem(36001, QStringLiteral("甲药")));
    QVERIFY(addStockItem(36002, QStringLiteral("锁定药"), QStringLiteral("西药"), {}, 0, true));
    QVERIFY(addStockItem(36003, QStringLiteral("旧药"), QStringLiteral("成药")));
    QVERIFY(addStockItem(36004, QStringLiteral("用完药")));
    QVERIFY(addStockItem(36005, QStringLiteral("贵重药"), QStringLiteral("草药")));
    // Before March: 10 at 2 and 20 at 4 received, 5 issued; in March (at
    // its first and last instant) 10 at 5 received and 8 issued at 6.5.
    QVERIFY(addGoodsIn({9801, QDateTime(QDate(2024, 2, 1), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1,
                        {{9901, 36001, 10, 0, 2.0}, {9902, 36001, 20, 0, 4.0}, {9906, 36002, 5, 0, 1.0}}}));
    QVERIFY(issueFrom(9901, 5, QDateTime(QDate(2024, 2, 10), QTime(9, 0)), 9811));
    QVERIFY(addGoodsIn({9802, Glo_RiKaiShi(kMarch1), {}, QStringLiteral("调拨入库"), 72001, 1,
                        {{9903, 36001, 10, 0, 5.0}, {9907, 36002, 1, 0, 1.0}}}));
    QVERIFY(issueFrom(9902, 8, Glo_RiJieShu(kMarch31), 9812) && setIssuePrice(9812, 6.5));
    // Moved only before March: 7 left; 3 in and out again.
    QVERIFY(addGoodsIn({9803, QDateTime(QDate(2024, 1, 5), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1,
                        {{9904, 36003, 7, 0, 1.0}, {9905, 36004, 3, 3, 1.0}}}));
    // Amounts of a million and more in March.
    QVERIFY(addGoodsIn({9804, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1,
                        {{9908, 36005, 1, 0, 1000000.0}}}));
    QVERIFY(issueFrom(9908, 1, QDateTime(QDate(2024, 3, 11), QTime(9, 0)), 9813) && setIssuePrice(9813, 123456.78));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_C1 SET XM = '李四' WHERE CHUKUDANJUHAO = 9812")));
    // In April a stock-taking loss of 1 of the 7 left, issued (as the
    // stock-taking issues it) at its purchase price.
    QVERIFY(issueFrom(9904, 1, QDateTime(QDate(2024, 4, 10), QTime(9, 0)), 9814) && setIssuePrice(9814, 1.0));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_C1 SET CHUKUDANLEIXING = '实物盘亏补下账' WHERE "
                                            "CHUKUDANJUHAO = 9814")));
}

void TestRuKuChuKuYunDong::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_db;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestRuKuChuKuYunDong::cleanup()
{
    delete m_summary;
    delete m_movements;
    grantAll(m_login);
}

void TestRuKuChuKuYunDong::summaryFigures()
{
    QTableView* view = summary(kMarch1, kMarch31);
    // Stock valued as its batches hold it: opening 5 of 2 and 20 of 4 (the 5
    // issued came from the first batch), closing 5 of 2, 12 of 4 and 10 of
    // 5; the prices are those values over the quantities.
    QCOMPARE(figures(view, 36001),
             QStringLiteral("25|3.600|90.00|10|5.000|50.00|8|6.500|52.00|27|4.000|108.00"));
    QCOMPARE(figures(view, 36005),
             QStringLiteral("0|0.000|0.00|1|1000000.000|1000000.00|1|123456.780|123456.78|0|1000000.000|0.00"));
    QCOMPARE(shownRow(view, rowWith(view, 0, 36001)).section(QLatin1Char('|'), 18, 19), QStringLiteral("华北制药|甲"));
    QCOMPARE(view->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("期初进价余额"));
    // Issues count at the price each was issued at, a stock-taking loss at
    // its purchase price: the captions call them issue prices and say so.
    QCOMPARE(view->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral("当期出库均价"));
    QCOMPARE(view->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("当期出库额"));
    for (int c : {13, 14})
        QCOMPARE(view->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("出库按出库单所记单价计:销售等为售价,实物盘亏补下账为进价"));
    // The caption in both scripts.
    const QList<QTranslator*> traditional = Glo_ZhuangZaiFanYi(false);
    QVERIFY(!traditional.isEmpty());
    const QString fanTi = summary(kMarch1, kMarch31)->model()->headerData(8, Qt::Horizontal).toString();
    for (QTranslator* t : traditional)
        QCoreApplication::removeTranslator(t);
    qDeleteAll(traditional);
    QCOMPARE(fanTi, QStringLiteral("期初進價餘額"));
    view = summary(kMarch1, kMarch31);
    // Locked, and moved to nothing before the period: not listed.
    QCOMPARE(rowWith(view, 0, 36002), -1);
    QCOMPARE(rowWith(view, 0, 36004), -1);
    // Rows by category, then name.
    QCOMPARE(column(view, QStringLiteral("LB_3MDLB")),
             (QStringList{QStringLiteral("成药"), QStringLiteral("草药"), QStringLiteral("西药")}));
}

void TestRuKuChuKuYunDong::summaryPeriods_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("mlsn");
    QTest::addColumn<QString>("figures");
    QTest::newRow("only before the period") << kMarch1 << kMarch31 << 36003
                                            << "7|1.000|7.00|0|0.000|0.00|0|0.000|0.00|7|1.000|7.00";
    QTest::newRow("first instant") << kMarch1 << kMarch1 << 36001
                                   << "25|3.600|90.00|10|5.000|50.00|0|0.000|0.00|35|4.000|140.00";
    QTest::newRow("last instant") << kMarch31 << kMarch31 << 36001
                                  << "35|4.000|140.00|0|0.000|0.00|8|6.500|52.00|27|4.000|108.00";
    QTest::newRow("start after end") << QDate(2024, 4, 1) << kMarch1 << 36001
                                     << "27|4.000|108.00|0|0.000|0.00|0|0.000|0.00|27|4.000|108.00";
    QTest::newRow("stock-taking loss at its purchase price")
        << kMarch1 << kApril30 << 36003 << "7|1.000|7.00|0|0.000|0.00|1|1.000|1.00|6|1.000|6.00";
}

void TestRuKuChuKuYunDong::summaryPeriods()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, mlsn);
    QFETCH(QString, figures);
    QCOMPARE(this->figures(summary(from, to), mlsn), figures);
}

void TestRuKuChuKuYunDong::oneItemMovements()
{
    movements(36001, kMarch1, kMarch31);
    QTableView* list = movementList();
    QCOMPARE(list->model()->rowCount(), 2);
    // Newest first; an issue negative at its sale price with the customer
    // and its batch's supplier and expiry; the insurance class as text.
    QCOMPARE(shownRow(list, 0),
             QStringLiteral("36001|西药|甲药|0.25g*24|胶囊|2024-03-31 23:59|调拨出库|-8|6.500|盒|李四|华东医药|%1|华北制药|"
                            "2026-12-31|9812|甲||")
                 .arg(shown(list, 0, 12)));
    QCOMPARE(shownRow(list, 1).section(QLatin1Char('|'), 5, 11),
             QStringLiteral("2024-03-01 00:00|调拨入库|10|5.000|盒||华东医药"));
    QCOMPARE(movementSummary(),
             QStringLiteral("期初数量 25 (盒);期间入库 10(盒),小计50.00元;期间出库8(盒),小计52.00元;期末余量27(盒)"));

    movements(36005, kMarch1, kMarch31);
    QCOMPARE(movementSummary(), QStringLiteral("期初数量 0 (盒);期间入库 1(盒),小计1000000.00元;期间出库1(盒),"
                                               "小计123456.78元;期末余量0(盒)"));
}

void TestRuKuChuKuYunDong::oneItemMovementsAskForTheItem()
{
    // Opened from the menu: no item yet, and the box asks for one rather
    // than reading "all", which the query cannot do.
    movements(-1, kMarch1, kMarch31);
    auto* item = m_movements->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun_ZhiDingPinMu"));
    QCOMPARE(item->text(), QString());
    QCOMPARE(item->placeholderText(), QStringLiteral("(请指定一个品目)"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), -1);
    m_movements->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    QCOMPARE(shelltest::qiPaoWenBen(), QStringLiteral("必须先指定一个品目才能开始查询"));
    QCOMPARE(movementSummary(), QStringLiteral(":"));
}

void TestRuKuChuKuYunDong::purchasePricesNeedTheirRight()
{
    grant(m_login, {10371, 10373});
    QTableView* view = summary(kMarch1, kApril30);
    for (int c : {7, 8, 10, 11, 16, 17})
        QVERIFY2(view->isColumnHidden(c), qPrintable(QString::number(c)));
    // Issues at a sale price show; a stock-taking loss was issued at its
    // purchase price, so neither the issue price nor the amount of an item
    // whose issues hold one is shown (nor exported).
    QCOMPARE(figures(view, 36001).section(QLatin1Char('|'), 6, 8), QStringLiteral("8|6.500|52.00"));
    QCOMPARE(figures(view, 36003).section(QLatin1Char('|'), 6, 8), QStringLiteral("1||"));
    const QAbstractItemModel* model = view->model();
    const int loss = rowWith(view, 0, 36003);
    for (int c : {13, 14})
        QVERIFY2(model->index(loss, c).data().isNull(), qPrintable(QString::number(c)));

    movements(36001, kMarch1, kMarch31);
    // The receipt's purchase price stays blank; the issue's sale price shows.
    QCOMPARE(shown(movementList(), 1, 8), QString());
    QCOMPARE(shown(movementList(), 0, 8), QStringLiteral("6.500"));
    QCOMPARE(movementSummary(),
             QStringLiteral("期初数量 25 (盒);期间入库 10(盒);期间出库8(盒),小计52.00元;期末余量27(盒)"));
    // The loss's price and the issues' amount that holds it stay blank.
    movements(36003, kMarch1, kApril30);
    QCOMPARE(shownRow(movementList(), 0).section(QLatin1Char('|'), 6, 8), QStringLiteral("实物盘亏补下账|-1|"));
    QCOMPARE(movementSummary(), QStringLiteral("期初数量 7 (盒);期间入库 0(盒);期间出库1(盒);期末余量6(盒)"));

    // With the right both show.
    grant(m_login, {10371, 10373, 10372});
    view = summary(kMarch1, kApril30);
    QCOMPARE(figures(view, 36003).section(QLatin1Char('|'), 6, 8), QStringLiteral("1|1.000|1.00"));
    movements(36003, kMarch1, kApril30);
    QCOMPARE(shown(movementList(), 0, 8), QStringLiteral("1.000"));
    QCOMPARE(movementSummary(),
             QStringLiteral("期初数量 7 (盒);期间入库 0(盒),小计0.00元;期间出库1(盒),小计1.00元;期末余量6(盒)"));
}

void TestRuKuChuKuYunDong::doubleClickNeedsItsRight()
{
    grant(m_login, {10371});
    QTableView* view = summary(kMarch1, kMarch31);
    const QModelIndex row = view->model()->index(rowWith(view, 0, 36001), 2);
    const auto opened = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TYaoCaiRuKuChuKuMingXiChaXun*>(w) != nullptr;
        return n;
    };
    {
        XiaoXi messages;
        emit view->doubleClicked(row);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(clinictest::nth(messages.texts, 0).startsWith(QStringLiteral("你没有执行 <")));
    }
    QCOMPARE(opened(), 0);

    grant(m_login, {10371, TYaoCaiRuKuChuKuZongHeChaXun::QuanXian_MingXi});
    emit view->doubleClicked(row);
    QCOMPARE(opened(), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TYaoCaiRuKuChuKuMingXiChaXun*>(w)) {
            m_movements = window;
            QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun_ZhiDingPinMu"))->text(),
                     QStringLiteral("甲药"));
            QCOMPARE(window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->date(), kMarch31);
        }
    QCOMPARE(movementSummary().section(QLatin1Char(';'), 3), QStringLiteral("期末余量27(盒)"));
}

void TestRuKuChuKuYunDong::figuresAgreeWithTheStock()
{
    // Goods-in yesterday and today, two charge stock-outs and the first
    // revoked: opening + in - out = closing = what the batches hold.
    QVERIFY(clinictest::addItem(36101, RivaZedIre::KuCunLeiBie_XiYao, QStringLiteral("对账药")));
    const QDate today = QDate::currentDate();
    const auto receive = [this](int document, const QDateTime& at, int quantity, double before, double cost) {
        TRuKuMingXi line;
        line.MINGXIJILUSN = document + 100;
        line.MLSN = 36101;
        line.MC = QStringLiteral("对账药");
        line.DW = QStringLiteral("盒");
        line.RUKUSHULIANG = quantity;
        line.SHENGYUSHULIANG = quantity;
        line.DJ_JJ_before = before;
        line.JJ = cost;
        line.DJ_SJ_before = 12.5;
        line.SJ = 12.5;
        line.YOUXIAORIQI = QDate(2099, 1, 1);
        return dm()->BaoCunRuKuDan(true, m_login, document, 510100001, RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu, at,
                                   {&line});
    };
    const auto charge = [this](int quantity) {
        TChuKuMingXi m;
        m.MLSN = 36101;
        m.MC = QStringLiteral("对账药");
        m.DW = QStringLiteral("盒");
        m.SL = quantity;
        m.SJ = 12.5;
        m.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
        TChuKuMingXiBiao lines{{1, m}};
        const bool ok = dm()->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou,
                                              false, true, QVariant(), QStringLiteral("张三"), QStringLiteral("男"),
                                              QVariant(), QVariant(), true);
        // The lines come back keyed by the batches issued from.
        return ok && !lines.isEmpty() ? lines.cbegin()->CHUKUDANJUHAO : -1;
    };
    QVERIFY2(receive(9851, QDateTime(today.addDays(-1), QTime(10, 0)), 12, 8.0, 3.0),
             qPrintable(dm()->ShangCiShiBaiYuanYin()));
    QVERIFY2(receive(9852, Glo_RiKaiShi(today).addSecs(1), 8, 3.0, 4.0), qPrintable(dm()->ShangCiShiBaiYuanYin()));
    const int first = charge(5);
    QVERIFY(first > 0 && charge(4) > 0);
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, first, QStringLiteral("退回")));

    const qint64 batches = dm()->ChaXunDanZhi(QStringLiteral("SELECT SUM(SHENGYUSHULIANG) FROM G_KC_R2 WHERE MLSN = "
                                                             "36101"),
                                              QStringLiteral("INTEGER"))
                               .toLongLong();
    QCOMPARE(batches, 16);
    // A batch issued from gets another purchase price: the closing value is
    // still what the batches hold at their prices, as the current stock says.
    const int issuedFrom = dm()->ChaXunDanZhi(QStringLiteral("SELECT FIRST 1 MINGXIJILUSN FROM G_KC_R2 WHERE MLSN = "
                                                             "36101 AND SHENGYUSHULIANG < RUKUSHULIANG"),
                                              QStringLiteral("INTEGER"))
                               .toInt();
    QVERIFY(issuedFrom > 0);
    QVERIFY2(dm()->JiuCuoRuKuMingXi(true, m_login, issuedFrom - 100, issuedFrom, false, {}, 5.25, {}, {}, {}, {}, {}),
             qPrintable(dm()->ShangCiShiBaiYuanYin()));
    const QString row = figures(summary(today, today), 36101);
    QCOMPARE(QStringList({row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 3, 3),
                          row.section(QLatin1Char('|'), 6, 6), row.section(QLatin1Char('|'), 9, 9)}),
             (QStringList{"12", "8", "4", "16"}));
    {
        TKuCunChaXun stock(&m_login, nullptr);
        stock.show();
        rukuchaxun::SheZhiGuoLv(stock.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZongLiang_ZhiDingPinMu")), 36101,
                                QStringLiteral("对账药"));
        stock.findChild<QPushButton*>(QStringLiteral("pushButton_ZongLiangChaXun"))->click();
        auto* totals = stock.findChild<QTableView*>(QStringLiteral("tableView_ZongLiangJieGuo"));
        QCOMPARE(totals->model()->rowCount(), 1);
        const QString held = shown(totals, 0, 11);
        QVERIFY(!held.isEmpty());
        QCOMPARE(row.section(QLatin1Char('|'), 11, 11), held);
    }
    movements(36101, today, today);
    QCOMPARE(movementSummary(),
             QStringLiteral("期初数量 12 (盒);期间入库 8(盒),小计32.00元;期间出库4(盒),小计50.00元;期末余量16(盒)"));
    // The listed movements add up to the change of the period.
    int net = 0;
    for (const QString& quantity : column(movementList(), QStringLiteral("SL")))
        net += quantity.toInt();
    QCOMPARE(net, 8 - 4);
    QVERIFY2(clinictest::invariantViolations().isEmpty(),
             qPrintable(clinictest::invariantViolations().join(QLatin1Char('\n'))));
}

void TestRuKuChuKuYunDong::summaryReadsOneSnapshot()
{
    // 10 received yesterday; another desk issues 3 of them while the summary
    // reads, between its read of what the batches hold now and that of what
    // left since: the summary still shows one moment, not the opening
    // raised by the issue.
    QVERIFY(addStockItem(36102, QStringLiteral("快照药")));
    const QDate today = QDate::currentDate();
    QVERIFY(addGoodsIn({9861, QDateTime(today.addDays(-1), QTime(10, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1,
                        {{9961, 36102, 10, 0, 2.0}}}));
    const QString before = figures(summary(today, today), 36102);
    QCOMPARE(before, QStringLiteral("10|2.000|20.00|0|0.000|0.00|0|0.000|0.00|10|2.000|20.00"));
    int issued = 0;
    QList<int> reads;
    kucunchaxun::SheZhiZongHeCeShiGouZi([&](int statement) {
        reads << statement;
        if (statement != 1 || issued != 0)
            return;
        clinictest::Desk other(dm()->LianJie().databaseName());
        issued = -1;
        if (other.isConnected())
            other.run([&](TFireBirdDataModule* d) {
                issued = issueThroughModule(m_login, 9961, 36102, 3, QStringLiteral("西药"), d);
            });
    });
    const QString during = figures(summary(today, today), 36102);
    kucunchaxun::SheZhiZongHeCeShiGouZi({});
    QVERIFY(reads.contains(1) && reads.contains(3));
    QVERIFY(issued > 0);
    QCOMPARE(during, before);
    // The next run sees the issue, in the period.
    QCOMPARE(figures(summary(today, today), 36102).section(QLatin1Char('|'), 0, 9),
             QStringLiteral("10|2.000|20.00|0|0.000|0.00|3|0.000|0.00|7"));
}

void TestRuKuChuKuYunDong::fitsEveryScreen()
{
    // An item of long names at the widest figures: 99 held since February at
    // 88888.888 (8799999.91), 99 received in March at 99999.999 (9899999.90)
    // and 99 issued at that price.
    QVERIFY(addStockItem(36006, clinictest::LongItemName));
    QVERIFY(addGoodsIn({9805, QDateTime(QDate(2024, 2, 2), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1,
                        {{9909, 36006, 99, 0, 88888.888}}}));
    QVERIFY(addGoodsIn({9806, QDateTime(QDate(2024, 3, 12), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1,
                        {{9910, 36006, 99, 0, 99999.999}}}));
    QVERIFY(issueFrom(9910, 99, QDateTime(QDate(2024, 3, 13), QTime(9, 0)), 9815) && setIssuePrice(9815, 99999.999));
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(kMarch1);
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(kMarch31);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model()->rowCount() == 4;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TYaoCaiRuKuChuKuZongHeChaXun"),
                     [this] { return new TYaoCaiRuKuChuKuZongHeChaXun(&m_login, nullptr); }, withRows);
    CLINIC_FIT_CHECK(QStringLiteral("TYaoCaiRuKuChuKuMingXiChaXun"), [this] {
        return new TYaoCaiRuKuChuKuMingXiChaXun(36006, clinictest::LongItemName, kMarch1, kMarch31, &m_login, nullptr);
    });
}

void TestRuKuChuKuYunDong::longSummaryReadInPages()
{
    // 300 items received in May 2024, more than a page of the list.
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3-xlrd is missing");
    RuKuDan may{9870, QDateTime(QDate(2024, 5, 2), QTime(9, 0)), {}, QStringLiteral("普通进货入库"), 72001, 1, {}};
    QSet<QString> added;
    for (int i = 0; i < 300; ++i) {
        QVERIFY(addStockItem(37000 + i, QStringLiteral("多品%1").arg(i, 3, 10, QLatin1Char('0'))));
        may.lines << PiCi(97000 + i, 37000 + i, 1, 0, 1.0);
        added << QString::number(37000 + i);
    }
    QVERIFY(addGoodsIn(may));
    QTableView* view = summary(QDate(2024, 5, 1), QDate(2024, 5, 31));
    QCOMPARE(view->model()->rowCount(), kucunchaxun::MeiYeHangShu);
    // Run again while the list still reads the rows of the last run, then
    // scrolled to its end: every item once, by category, then name.
    m_summary->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    for (int i = 0; i < 10 && view->model()->canFetchMore(QModelIndex()); ++i)
        view->scrollToBottom();
    QVERIFY(!view->model()->canFetchMore(QModelIndex()));
    const QStringList items = column(view, QStringLiteral("MLSN"));
    QVERIFY(items.size() > 300);
    QCOMPARE(QSet<QString>(items.cbegin(), items.cend()).size(), items.size());
    QVERIFY(QSet<QString>(items.cbegin(), items.cend()).contains(added));
    QStringList order;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        order << view->model()->index(r, 1).data().toString() + QLatin1Char('|') + view->model()->index(r, 2).data().toString();
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(order, sorted);
    QCOMPARE(figures(view, 37299), QStringLiteral("0|0.000|0.00|1|1.000|1.00|0|0.000|0.00|1|1.000|1.00"));

    // The export of a list run afresh holds every item.
    const int total = int(items.size());
    summary(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const QString file = QDir(clinictest::TestDatabase::scratchDir()).filePath(QStringLiteral("yundong-zonghe.xls"));
    QFile::remove(file);
    registrationtest::Answers answers;
    QVERIFY(registrationtest::exportTo(m_summary->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_DaoChuDianZiBiao")),
                                       file, answers));
    const QJsonArray rows = registrationtest::readBack(python, file);
    QFile::remove(file);
    QCOMPARE(rows.size(), 1 + total);
    QSet<QString> exported;
    for (int r = 1; r < rows.size(); ++r)
        exported << QString::number(rows.at(r).toArray().at(0).toDouble());
    QVERIFY(exported.contains(added));
}

QTEST_MAIN(TestRuKuChuKuYunDong)
#include "tst_rukuchukuyundong.moc"
