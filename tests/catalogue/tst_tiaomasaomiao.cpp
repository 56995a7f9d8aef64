#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TTiaoMaSaoMiao.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

using namespace shelltest;

namespace {

QLineEdit* field(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QLatin1String(name));
}

QString current(TTiaoMaSaoMiao* d)
{
    return d->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_DangQianXiangMuMingCheng"))->toPlainText();
}

// What the scanner does: types the code and ends it with Enter.
void scan(TTiaoMaSaoMiao* d, const QString& code)
{
    QLineEdit* box = field(d, "lineEdit_JianSuo");
    box->setFocus();
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

// The lines shown: "MLSN|SL|K1|K2|special|amount".
QStringList lines(TTiaoMaSaoMiao* d)
{
    auto* view = d->findChild<QTableView*>(QStringLiteral("tableView_SaoMaJieGuo"));
    QStringList rows;
    QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        auto v = [&](int c) { return m->index(r, c).data(); };
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(v(3).toInt())
                    .arg(v(7).toInt())
                    .arg(v(11).toDouble(), 0, 'f', 2)
                    .arg(v(8).toDouble(), 0, 'f', 2)
                    .arg(v(13).toBool() ? 1 : 0)
                    .arg(v(9).toDouble(), 0, 'f', 2);
    }
    return rows;
}

QString totals(TTiaoMaSaoMiao* d)
{
    return QStringList{field(d, "lineEdit_YiSaoMiaoPinMuShuLiang")->text(), field(d, "lineEdit_ZongYongLiang")->text(),
                       field(d, "lineEdit_ZongJinE")->text()}
        .join(QLatin1Char('|'));
}

QString notFound(const QString& code)
{
    return QStringLiteral("条码 %1 不存在,需要先配置品目对应的条码才能扫描!").arg(code);
}

void tiaoMaBailOut(QDialog* dialog)
{
    QTimer::singleShot(5000, dialog, [dialog] { dialog->done(-1); });
}

TSaoMiaoPinMu line(int mlsn, int sl, double price, const QString& name)
{
    TSaoMiaoPinMu p;
    p.MLSN = mlsn;
    p.SL = sl;
    p.MC = name;
    p.LB_3MDLB = QStringLiteral("成药");
    p.DJ_SJ_K1 = 20.0;
    p.DJ_SJ_K2 = price;
    p.YBLB = QStringLiteral("乙类");
    return p;
}

} // namespace

class TestTiaoMaSaoMiao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scans_data();
    void scans();
    void sharedBarcodeAsksWhichItem();
    void amountsAsCharged_data();
    void amountsAsCharged();
    void incomingLinesMergeAndGoBack();
    void failedReadIsReported();
    void dialogsFitTheScreen();

private:
    HuanJing* m_env = nullptr;
};

void TestTiaoMaSaoMiao::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestTiaoMaSaoMiao::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    using clinictest::exec;
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (90001, '抗生素')")));
    struct Item {
        int mlsn;
        const char* name;
        double price;
        bool locked;
        const char* barcode;
        int perScan;
    };
    const Item items[] = {
        {2001, "阿莫西林", 12.5, false, "6900000000011", 10}, {2002, "感冒灵", 20.0, false, "6900000000028", 1},
        {2003, "维C", 5.0, false, "6900000000035", 2},        {2004, "维C泡腾", 8.0, false, "6900000000035", 3},
        {2005, "停用药", 9.0, true, "6900000000042", 1},      {2006, "停用片", 9.0, true, "6900000000059", 1},
        {2007, "在用片", 7.0, false, "6900000000059", 4},     {2008, "零特价药", 30.0, false, "6900000000066", 1},
        {2009, "一分半药", 1.005, false, "6900000000073", 1}, {2010, "二角八药", 0.285, false, "6900000000080", 1},
        {2011, "一角四药", 0.145, false, "6900000000097", 7},
    };
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, YBLB, YPSFJY, ISLOCKED,"
                                     " LBSN, KCSL) VALUES (?, '西药', ?, '10片', '盒', 8, ?, '甲类', TRUE, ?, 90001, 0)")));
    QSqlQuery b(TFireBirdDataModule::ShiLi()->LianJie());
    QVERIFY(b.prepare(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (?, ?, ?)")));
    for (const Item& item : items) {
        q.addBindValue(item.mlsn);
        q.addBindValue(QString::fromUtf8(item.name));
        q.addBindValue(item.price);
        q.addBindValue(item.locked);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        b.addBindValue(item.mlsn);
        b.addBindValue(QString::fromLatin1(item.barcode));
        b.addBindValue(item.perScan);
        QVERIFY2(b.exec(), qPrintable(b.lastError().text()));
    }
    // Special prices in force: 15 for 2002, 0 for 2008.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, YUANJIA, TEJIA)"
                                " VALUES (1, 2002, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), DATEADD(1 DAY TO CURRENT_TIMESTAMP), 20, 15)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, YUANJIA, TEJIA)"
                                " VALUES (2, 2008, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), DATEADD(1 DAY TO CURRENT_TIMESTAMP), 30, 0)")));
}

void TestTiaoMaSaoMiao::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestTiaoMaSaoMiao::scans_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("total");
    QTest::newRow("same barcode twice") << QStringList{"6900000000011", "6900000000011"}
                                        << QStringList{"2001|20|12.50|12.50|0|250.00"} << QStringLiteral("阿莫西林")
                                        << QStringLiteral("1|20|250.00");
    QTest::newRow("special price in force") << QStringList{"6900000000028"} << QStringList{"2002|1|20.00|15.00|1|15.00"}
                                            << QStringLiteral("感冒灵") << QStringLiteral("1|1|15.00");
    QTest::newRow("special price 0") << QStringList{"6900000000066"} << QStringList{"2008|1|30.00|30.00|0|30.00"}
                                     << QStringLiteral("零特价药") << QStringLiteral("1|1|30.00");
    QTest::newRow("locked and unlocked share") << QStringList{"6900000000059"} << QStringList{"2007|4|7.00|7.00|0|28.00"}
                                               << QStringLiteral("在用片") << QStringLiteral("1|4|28.00");
    for (const QString& code : {QString(), QStringLiteral("6"), QStringLiteral("6900000009999"),
                                QStringLiteral("6900000000042"), QStringLiteral("' OR 1=1 --"),
                                QStringLiteral("6900000000011' --")})
        QTest::newRow(qPrintable(QStringLiteral("not found: %1").arg(code))) << QStringList{code} << QStringList()
                                                                              << notFound(code) << QStringLiteral("0|0|0.00");
}

void TestTiaoMaSaoMiao::scans()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, expected);
    QFETCH(QString, shown);
    QFETCH(QString, total);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A2")});
    QList<TSaoMiaoPinMu> list;
    TTiaoMaSaoMiao dialog(Glo_DangQianHuiHua, &list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(totals(&dialog), QStringLiteral("0|0|0.00"));
    for (const QString& code : codes)
        scan(&dialog, code);
    QCoreApplication::processEvents();
    // Enter never closes the dialog; the field is empty and keeps the focus.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(field(&dialog, "lineEdit_JianSuo")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), field(&dialog, "lineEdit_JianSuo"));
    QCOMPARE(lines(&dialog), expected);
    QCOMPARE(current(&dialog), shown);
    QCOMPARE(totals(&dialog), total);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A2")}), before);
}

void TestTiaoMaSaoMiao::sharedBarcodeAsksWhichItem()
{
    QList<TSaoMiaoPinMu> list;
    TTiaoMaSaoMiao dialog(Glo_DangQianHuiHua, &list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    scan(&dialog, QStringLiteral("6900000000011"));

    // Cancelled: nothing added, the current item stays.
    QStringList listed;
    bool stayedOpen = false;
    {
        JianShi<TTiaoMaSaoMiao_ChongMaXuanZe> cancel([&](TTiaoMaSaoMiao_ChongMaXuanZe* c) {
            tiaoMaBailOut(c);
            auto* view = c->findChild<QTableView*>();
            for (int r = 0; r < view->model()->rowCount(); ++r)
                listed << view->model()->index(r, 2).data().toString();
            // OK without a current row leaves it open.
            view->setCurrentIndex(QModelIndex());
            c->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
            stayedOpen = c->isVisible();
            c->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
        });
        scan(&dialog, QStringLiteral("6900000000035"));
    }
    listed.sort();
    QCOMPARE(listed, (QStringList{"2003", "2004"}));
    QVERIFY(stayedOpen);
    QCOMPARE(lines(&dialog), QStringList{"2001|10|12.50|12.50|0|125.00"});
    QCOMPARE(current(&dialog), QStringLiteral("阿莫西林"));

    // Chosen: the chosen item with its own quantity per scan, listed once.
    for (int i = 0; i < 2; ++i) {
        JianShi<TTiaoMaSaoMiao_ChongMaXuanZe> pick([](TTiaoMaSaoMiao_ChongMaXuanZe* c) {
            tiaoMaBailOut(c);
            auto* view = c->findChild<QTableView*>();
            QCOMPARE(Glo_DingWeiHang(view, QStringLiteral("MLSN"), 2004, true) >= 0, true);
            c->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        scan(&dialog, QStringLiteral("6900000000035"));
    }
    QCOMPARE(lines(&dialog), (QStringList{"2001|10|12.50|12.50|0|125.00", "2004|6|8.00|8.00|0|48.00"}));
    QCOMPARE(current(&dialog), QStringLiteral("维C泡腾"));
    QCOMPARE(totals(&dialog), QStringLiteral("2|16|173.00"));
}

void TestTiaoMaSaoMiao::amountsAsCharged_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("line"); // the first line's amount as shown
    QTest::addColumn<QString>("total");
    // Prices whose binary doubles lie just below the half cent; the charge
    // rounds the exact amounts.
    QTest::newRow("1 x 1.005") << QStringList{"6900000000073"} << "1.01" << "1.01";
    QTest::newRow("1 x 0.285") << QStringList{"6900000000080"} << "0.29" << "0.29";
    QTest::newRow("7 x 0.145") << QStringList{"6900000000097"} << "1.02" << "1.02";
    QTest::newRow("3 x 1.005, scanned thrice") << QStringList{"6900000000073", "6900000000073", "6900000000073"}
                                                << "3.02" << "3.02";
    // 1.005 + 0.285 + 1.015 = 2.305, rounded once.
    QTest::newRow("three items") << QStringList{"6900000000073", "6900000000080", "6900000000097"} << "1.01"
                                 << "2.31";
}

void TestTiaoMaSaoMiao::amountsAsCharged()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, line);
    QFETCH(QString, total);
    QList<TSaoMiaoPinMu> list;
    TTiaoMaSaoMiao dialog(Glo_DangQianHuiHua, &list);
    dialog.show();
    for (const QString& code : codes)
        scan(&dialog, code);
    QCOMPARE(field(&dialog, "lineEdit_ZongJinE")->text(), total);
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView_SaoMaJieGuo"));
    auto* shown = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(9));
    QVERIFY(shown);
    QCOMPARE(shown->GeShiHuaWenBen(view->model()->index(0, 9).data()), line);
    XiaoXi no(QMessageBox::No);
    view->selectRow(0);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButton_TiChu"))->click();
    QCOMPARE(no.count(), 1);
    QVERIFY2(clinictest::nth(no.texts, 0).endsWith(QStringLiteral("小计: %1 元").arg(line)), qPrintable(clinictest::nth(no.texts, 0)));
}

void TestTiaoMaSaoMiao::incomingLinesMergeAndGoBack()
{
    // Two lines of one item become one: quantities added, the first line's price kept.
    const QList<TSaoMiaoPinMu> incoming{line(2002, 1, 18.0, QStringLiteral("感冒灵")), line(2001, 2, 12.5, QStringLiteral("阿莫西林")),
                                        line(2002, 2, 17.0, QStringLiteral("别名"))};
    QList<TSaoMiaoPinMu> list = incoming;
    {
        TTiaoMaSaoMiao dialog(Glo_DangQianHuiHua, &list);
        QCOMPARE(lines(&dialog), (QStringList{"2002|3|20.00|18.00|0|54.00", "2001|2|20.00|12.50|0|25.00"}));
        // Scanned again while a special price is in force: the line keeps its price.
        dialog.show();
        scan(&dialog, QStringLiteral("6900000000028"));
        QCOMPARE(lines(&dialog).first(), QStringLiteral("2002|4|20.00|18.00|0|72.00"));
        dialog.reject();
    }
    QCOMPARE(list.size(), 3);

    TTiaoMaSaoMiao dialog(Glo_DangQianHuiHua, &list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.accept();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).MLSN, 2002);
    QCOMPARE(list.at(0).SL, 3);
    QCOMPARE(list.at(0).DJ_SJ_K2, 18.0);
    QCOMPARE(list.at(0).MC, QStringLiteral("感冒灵"));
    QCOMPARE(list.at(0).YBLB, QStringLiteral("乙类"));
    QCOMPARE(list.at(1).MLSN, 2001);

    // Removing every line (after Yes) hands back an empty list; No keeps the line.
    TTiaoMaSaoMiao again(Glo_DangQianHuiHua, &list);
    again.show();
    auto* view = again.findChild<QTableView*>(QStringLiteral("tableView_SaoMaJieGuo"));
    auto* remove = again.findChild<QPushButton*>(QStringLiteral("pushButton_TiChu"));
    {
        XiaoXi no(QMessageBox::No);
        view->selectRow(0);
        remove->click();
        QCOMPARE(no.count(), 1);
        QVERIFY(clinictest::nth(no.texts, 0).startsWith(QStringLiteral("确认剔除该扫描项目吗\n名称: 感冒灵")));
        QVERIFY(clinictest::nth(no.texts, 0).endsWith(QStringLiteral("数量: 3\n小计: 54.00 元")));
    }
    QCOMPARE(lines(&again).size(), 2);
    {
        XiaoXi yes(QMessageBox::Yes);
        for (int i = 0; i < 2; ++i) {
            view->selectRow(0);
            remove->click();
        }
        // Nothing current any more: nothing happens.
        view->setCurrentIndex(QModelIndex());
        remove->click();
        QCOMPARE(yes.count(), 2);
    }
    QCOMPARE(totals(&again), QStringLiteral("0|0|0.00"));
    again.findChild<QPushButton*>(QStringLiteral("pushButton_QueRen"))->click();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QVERIFY(list.isEmpty());
}

void TestTiaoMaSaoMiao::failedReadIsReported()
{
    QList<TSaoMiaoPinMu> list;
    TTiaoMaSaoMiao dialog(Glo_DangQianHuiHua, &list);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TFireBirdDataModule::ShiLi()->GuanBiShuJuKu();
    XiaoXi boxes;
    scan(&dialog, QStringLiteral("6900000000011"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(clinictest::nth(boxes.texts, 0), QStringLiteral("读取条码 6900000000011 的品目失败。\n")
                                      + TFireBirdDataModule::ShuJuKuWeiWanChengWenBen());
    QCOMPARE(current(&dialog), QString());
    QVERIFY(lines(&dialog).isEmpty());
}

void TestTiaoMaSaoMiao::dialogsFitTheScreen()
{
    // A line of an item of a long name at the widest price, of seven figures.
    static QList<TSaoMiaoPinMu> list = [] {
        TSaoMiaoPinMu wide = line(2002, 99, 99999.999, clinictest::LongItemName);
        wide.DJ_SJ_K1 = 99999.999;
        wide.GG = clinictest::LongPackaging;
        wide.DW = QStringLiteral("支");
        return QList<TSaoMiaoPinMu>{wide, line(2003, 1, 18.0, QStringLiteral("感冒灵"))};
    }();
    CLINIC_FIT_CHECK(QStringLiteral("TTiaoMaSaoMiao"), [] { return new TTiaoMaSaoMiao(Glo_DangQianHuiHua, &list); });
    static int chosen = -1;
    CLINIC_FIT_CHECK(QStringLiteral("TTiaoMaSaoMiao_ChongMaXuanZe"),
                     [] { return new TTiaoMaSaoMiao_ChongMaXuanZe(QStringLiteral("6900000000035"), &chosen); });
}

QTEST_MAIN(TestTiaoMaSaoMiao)
#include "tst_tiaomasaomiao.moc"
