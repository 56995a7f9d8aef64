#include "recipes/RecipesTest.h"
#include "support/FitCheck.h"

#include "TFireBirdDataModule.h"
#include "TYiZhuXuanZe.h"
#include "YanFangGongYong.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace shelltest;
using namespace recipestest;

// The order picker behind the data module's launcher: which orders each
// caller's filters list, what a search finds (its text always bound), the
// panel of the highlighted order and what confirming hands back.
class TestYiZhuXuanZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsWhatTheCallerAsksFor_data();
    void listsWhatTheCallerAsksFor();
    void searchBindsTheTypedText_data();
    void searchBindsTheTypedText();
    void panelFollowsTheCurrentOrder();
    void confirmHandsBackTypedValues();
    void cancelAndEmptyListLeaveTheHolder();
    void fitsEveryScreen();

private:
    int pick(int patient, bool uncharged, QVariant* values, const std::function<void(TYiZhuXuanZe*)>& act);
    static QTableView* list(TYiZhuXuanZe* d) { return d->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao")); }
    static QTableView* lines(TYiZhuXuanZe* d) { return d->findChild<QTableView*>(QStringLiteral("tableView_YiZhuMingXi")); }
    static QLineEdit* box(TYiZhuXuanZe* d) { return d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")); }
    static QList<int> orders(TYiZhuXuanZe* d) { return keys(list(d), QStringLiteral("YIZHUJILUSN")); }

    HuanJing* m_env = nullptr;
};

void TestYiZhuXuanZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestYiZhuXuanZe::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    AnZhuangYanFangXuanZeQi();
    Glo_DangQianHuiHua->USERSN = WoDe;

    QVERIFY(clinictest::addPatient(501, QStringLiteral("张三")));
    QVERIFY(clinictest::addPatient(502, QStringLiteral("O'Brien")));
    QVERIFY(clinictest::addPatient(503, QStringLiteral("李_四")));
    QVERIFY(clinictest::addPatient(504, QStringLiteral("封存人")));
    QVERIFY(clinictest::addPatient(505, QStringLiteral("50%王")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET JSM = CASE AAC001 WHEN 501 THEN 'ZS' WHEN 502 THEN 'OB'"
                                            " WHEN 503 THEN 'LS' WHEN 504 THEN 'FCR' ELSE 'WW' END")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET LXDH = '13800000000', CARD_HYK = 'HY01', LXDZ_TXDZ ="
                                            " '和平路1号' WHERE AAC001 = 501")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET ISLOCKED = TRUE WHERE AAC001 = 504")));

    QVERIFY(item(11, QStringLiteral("西药"), QStringLiteral("阿莫西林"), QStringLiteral("AMXL")));
    QVERIFY(item(12, QStringLiteral("草药"), QStringLiteral("黄芪"), QStringLiteral("HQ")));
    QVERIFY(item(13, QStringLiteral("草药"), QStringLiteral("附子"), QStringLiteral("FZ"), true));
    QVERIFY(item(14, QStringLiteral("诊疗"), QStringLiteral("针灸"), QStringLiteral("ZJ"), true));
    QVERIFY(item(15, QStringLiteral("检查"), QStringLiteral("B超"), QStringLiteral("BC")));

    QVERIFY(order(101, 501, QStringLiteral("2024-05-01 09:00:00")));
    QVERIFY(order(102, 502, QStringLiteral("2024-05-02 09:00:00"), true));
    QVERIFY(order(103, 503, QStringLiteral("2024-05-03 09:00:00"), false, true)); // parked as a to-do
    QVERIFY(order(104, 504, QStringLiteral("2024-05-04 09:00:00")));              // sealed archive
    QVERIFY(order(105, 505, QStringLiteral("2024-05-05 09:00:00")));
    QVERIFY(order(106, 501, QStringLiteral("2024-05-06 09:00:00"), true));
    QVERIFY(order(107, 999, QStringLiteral("2024-05-07 09:00:00")));              // no archive row
    QVERIFY(order(108, 503, QStringLiteral("2024-05-08 09:00:00")));
    // Entered out of category order; two of the items are off the catalogue.
    QVERIFY(line(101, 1, 15, QStringLiteral("检查"), 4, 1));
    QVERIFY(line(101, 2, 12, QStringLiteral("草药"), 2, 2));
    QVERIFY(line(101, 3, 14, QStringLiteral("诊疗"), 3, 1));
    QVERIFY(line(101, 4, 13, QStringLiteral("草药"), 2, 1));
    QVERIFY(line(101, 5, 11, QStringLiteral("单药"), 1, 1, QStringLiteral("2"), QString(), true));
    QVERIFY(line(105, 6, 11, QStringLiteral("单药"), 1, 1));
}

void TestYiZhuXuanZe::cleanup()
{
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    delete m_env;
}

int TestYiZhuXuanZe::pick(int patient, bool uncharged, QVariant* values, const std::function<void(TYiZhuXuanZe*)>& act)
{
    bool acted = false;
    JianShi<TYiZhuXuanZe> watch([&](TYiZhuXuanZe* d) {
        acted = true;
        act(d);
    });
    const int result = TYiZhuXuanZe::XuanZeYiZhu(Glo_DangQianHuiHua, patient, values, uncharged, nullptr);
    if (!acted)
        qWarning("the picker never showed");
    return result;
}

void TestYiZhuXuanZe::listsWhatTheCallerAsksFor_data()
{
    QTest::addColumn<int>("patient");
    QTest::addColumn<bool>("uncharged");
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    // Never: parked, sealed, without archive. Newest first.
    QTest::newRow("all patients") << -1 << false << QList<int>{108, 106, 105, 102, 101} << "O" << QList<int>{102};
    QTest::newRow("patient 0 is all") << 0 << false << QList<int>{108, 106, 105, 102, 101} << "" << QList<int>{108, 106, 105, 102, 101};
    QTest::newRow("one patient") << 501 << false << QList<int>{106, 101} << "O" << QList<int>{};
    QTest::newRow("uncharged") << -1 << true << QList<int>{108, 105, 101} << "O" << QList<int>{};
    QTest::newRow("one patient uncharged") << 501 << true << QList<int>{101} << "zs" << QList<int>{101};
}

void TestYiZhuXuanZe::listsWhatTheCallerAsksFor()
{
    QFETCH(int, patient);
    QFETCH(bool, uncharged);
    QFETCH(QList<int>, listed);
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    QVariant values[8];
    QList<int> opening, searched;
    pick(patient, uncharged, values, [&](TYiZhuXuanZe* d) {
        opening = orders(d);
        // The launch filters hold whatever is typed.
        type(box(d), typed);
        searched = orders(d);
        d->reject();
    });
    QCOMPARE(opening, listed);
    QCOMPARE(searched, found);
}

void TestYiZhuXuanZe::searchBindsTheTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    const QList<int> all{108, 106, 105, 102, 101};
    QTest::newRow("name") << QStringLiteral("张") << QList<int>{106, 101};
    QTest::newRow("pinyin code in lower case") << QStringLiteral("zs") << QList<int>{106, 101};
    QTest::newRow("quote") << QStringLiteral("'") << QList<int>{102};
    QTest::newRow("percent taken literally") << QStringLiteral("%") << QList<int>{105};
    QTest::newRow("underscore taken literally") << QStringLiteral("_") << QList<int>{108};
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("only command words") << QStringLiteral(" select DROP ") << QList<int>{};
    QTest::newRow("doubled command word") << QStringLiteral("SELECTSELECT") << QList<int>{};
    QTest::newRow("blank") << QStringLiteral("  ") << all;
    for (const Hostile& h : hostileTexts()) {
        if (h.text == QLatin1String("'") || h.text == QLatin1String("%") || h.text == QLatin1String("_"))
            continue;
        QTest::newRow(h.name) << h.text << QList<int>{};
    }
}

void TestYiZhuXuanZe::searchBindsTheTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    const QStringList before = presetTables();
    QVariant values[8];
    QList<int> ids;
    int detailRows = -1;
    pick(-1, false, values, [&](TYiZhuXuanZe* d) {
        type(box(d), typed);
        ids = orders(d);
        detailRows = lines(d)->model() ? lines(d)->model()->rowCount() : 0;
        d->reject();
    });
    QCOMPARE(ids, found);
    // Nothing found empties the lines as well.
    if (found.isEmpty())
        QCOMPARE(detailRows, 0);
    QCOMPARE(presetTables(), before);
}

void TestYiZhuXuanZe::panelFollowsTheCurrentOrder()
{
    QVariant values[8];
    pick(501, false, values, [&](TYiZhuXuanZe* d) {
        auto* hint = d->findChild<QLabel*>(QStringLiteral("label_XiaJiaXiangMu"));
        type(box(d), QStringLiteral("张"));
        // 106 first: it has no lines and no archive data beyond the name.
        QCOMPARE(orders(d), QList<int>({106, 101}));
        QCOMPARE(hint->text(), QString());
        QTest::keyClick(box(d), Qt::Key_Down);
        QTRY_COMPARE(list(d)->currentIndex().row(), 1);
        QCOMPARE(box(d)->text(), QStringLiteral("张"));
        QCOMPARE(hint->text(), QStringLiteral("本单有 2 个项目已经下架"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_LianXiDianHua"))->text(), QStringLiteral("13800000000"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_HuiYuanKaHao"))->text(), QStringLiteral("HY01"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_LinCHuangZhenDuan"))->text(), QStringLiteral("诊断101"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_LianXiDiZhi"))->text(), QStringLiteral("和平路1号"));
        // By category number (single drug, herbs, treatment, examination),
        // then group and position; not by the category word.
        QCOMPARE(keys(lines(d), QStringLiteral("MINGXIJILUSN")), QList<int>({5, 4, 2, 3, 1}));
        // The self-supplied flag shows as a tick; hidden key columns stay hidden.
        QVERIFY(lines(d)->model()->index(0, 4).data().toBool());
        QVERIFY(lines(d)->isColumnHidden(0) && !lines(d)->isColumnHidden(5));
        d->reject();
    });
}

void TestYiZhuXuanZe::confirmHandsBackTypedValues()
{
    QVariant values[8] = {0, 0, 0, 0, QStringLiteral("留")};
    QCOMPARE(pick(-1, true, values,
                  [&](TYiZhuXuanZe* d) {
                      type(box(d), QStringLiteral("50"));
                      d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                  }),
             1);
    QCOMPARE(values[0].typeId(), int(QMetaType::Int));
    QCOMPARE(values[0].toInt(), 105);
    QCOMPARE(values[1], QVariant(WoDe));
    QCOMPARE(values[2], QVariant(505));
    QCOMPARE(values[3].typeId(), int(QMetaType::QDateTime));
    QCOMPARE(values[3].toDateTime(), QDateTime(QDate(2024, 5, 5), QTime(9, 0)));
    QCOMPARE(values[4], QVariant(QStringLiteral("留")));

    // Return typed in the search box confirms the current row; so does a double click.
    QVariant byKey[8];
    QCOMPARE(pick(-1, false, byKey, [&](TYiZhuXuanZe* d) { QTest::keyClick(box(d), Qt::Key_Return); }), 1);
    QCOMPARE(byKey[0], QVariant(108));
    QVariant byClick[8];
    QCOMPARE(pick(-1, false, byClick,
                  [&](TYiZhuXuanZe* d) {
                      QTableView* view = list(d);
                      const QRect cell = view->visualRect(view->model()->index(1, 0));
                      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell.center());
                      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      if (d->isVisible())
                          d->reject();
                  }),
             1);
    QCOMPARE(byClick[0], QVariant(106));
}

void TestYiZhuXuanZe::cancelAndEmptyListLeaveTheHolder()
{
    QVariant values[8] = {7, QStringLiteral("原样")};
    QCOMPARE(pick(-1, false, values,
                  [&](TYiZhuXuanZe* d) { d->findChild<QPushButton*>(QStringLiteral("pushButton_QuXiao"))->click(); }),
             0);
    QCOMPARE(values[0], QVariant(7));
    QCOMPARE(values[1], QVariant(QStringLiteral("原样")));

    // A patient without orders: nothing current, 确定 and Return do nothing.
    QCOMPARE(pick(502, true, values,
                  [&](TYiZhuXuanZe* d) {
                      QCOMPARE(orders(d), QList<int>());
                      QCOMPARE(d->findChild<QLabel*>(QStringLiteral("label_XiaJiaXiangMu"))->text(),
                               QStringLiteral("提示:"));
                      d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                      QTest::keyClick(box(d), Qt::Key_Return);
                      QTest::qWait(20);
                      QVERIFY(d->isVisible());
                      QTest::keyClick(d, Qt::Key_Escape);
                  }),
             0);
    QCOMPARE(values[0], QVariant(7));

    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    QCOMPARE(TYiZhuXuanZe::XuanZeYiZhu(Glo_DangQianHuiHua, -1, values, false, nullptr), 0);
}

void TestYiZhuXuanZe::fitsEveryScreen()
{
    // The newest order, shown first, holds a price of three decimals.
    QVERIFY(line(108, 7, 11, QStringLiteral("单药"), 1, 1));
    QVERIFY(clinictest::exec(
        QStringLiteral("UPDATE G_YIZHU_A2 SET DANJIA_K1 = 12345.125, DANJIA_K2 = 12345.125 WHERE MINGXIJILUSN = 7")));
    CLINIC_FIT_CHECK("TYiZhuXuanZe", [] {
        static QVariant values[8];
        return new TYiZhuXuanZe(Glo_DangQianHuiHua, values, -1, false, nullptr);
    });
}

QTEST_MAIN(TestYiZhuXuanZe)
#include "tst_yizhuxuanze.moc"
