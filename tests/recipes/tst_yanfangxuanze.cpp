#include "recipes/RecipesTest.h"
#include "support/FitCheck.h"

#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TYanFangXuanZe.h"
#include "YanFangGongYong.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace shelltest;
using namespace recipestest;

// The recipe picker and its twin, the favourite-order picker, behind their
// launchers: the operator's own rows only, searches that bind their text,
// the highlighted row's note, hint and lines, and what confirming hands back.
class TestYanFangXuanZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsOwnRowsOnly_data();
    void listsOwnRowsOnly();
    void searchBindsTheTypedText_data();
    void searchBindsTheTypedText();
    void recipePanelFollowsTheCurrentRecipe();
    void favouritePanelShowsLinesByCategory();
    void confirmAndCancel();
    void fitsEveryScreen();

private:
    // Runs the recipe (favourites false) or favourite picker through its
    // launcher; act works inside it while it is open.
    int pick(bool favourites, QVariant* values, const std::function<void(QDialog*)>& act);
    static QTableView* list(QDialog* d)
    {
        QTableView* v = d->findChild<QTableView*>(QStringLiteral("tableView_YanFangLieBiao"));
        return v ? v : d->findChild<QTableView*>(QStringLiteral("tableView_ZhengDanYiZhu"));
    }
    static QTableView* lines(QDialog* d)
    {
        QTableView* v = d->findChild<QTableView*>(QStringLiteral("tableView_YanFangMingXi"));
        return v ? v : d->findChild<QTableView*>(QStringLiteral("tableView_YiZhuMingXi"));
    }
    static QLabel* hint(QDialog* d)
    {
        QLabel* l = d->findChild<QLabel*>(QStringLiteral("label_YanFangTiShi"));
        return l ? l : d->findChild<QLabel*>(QStringLiteral("label_ZhengDanYiZhuTiShi"));
    }
    static QPlainTextEdit* note(QDialog* d) { return d->findChild<QPlainTextEdit*>(); }
    static QLineEdit* box(QDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")); }
    static QList<int> rows(QDialog* d, bool favourites)
    {
        return keys(list(d), favourites ? QStringLiteral("YIZHUJILUSN") : QStringLiteral("LIUSHUISN"));
    }

    HuanJing* m_env = nullptr;
};

void TestYanFangXuanZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestYanFangXuanZe::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    AnZhuangYanFangXuanZeQi();
    Glo_DangQianHuiHua->USERSN = WoDe;

    QVERIFY(item(11, QStringLiteral("西药"), QStringLiteral("阿莫西林"), QStringLiteral("AMXL")));
    QVERIFY(item(12, QStringLiteral("草药"), QStringLiteral("黄芪"), QStringLiteral("HQ")));
    QVERIFY(item(13, QStringLiteral("草药"), QStringLiteral("附子"), QStringLiteral("FZ"), true));
    QVERIFY(item(15, QStringLiteral("检查"), QStringLiteral("B超"), QStringLiteral("BC")));
    QVERIFY(item(16, QStringLiteral("草药"), QStringLiteral("当归"), QStringLiteral("DG"), true));

    // Recipes: four of mine, a shared one of another operator, my common order item.
    QVERIFY(preset(201, WoDe, true, QStringLiteral("补中益气汤"), QStringLiteral("BZYQT"), QStringLiteral("补益"),
                   QStringLiteral("气"), false, QStringLiteral("水煎服"), QStringLiteral("饭前")));
    QVERIFY(preset(202, WoDe, true, QStringLiteral("O'Brien方"), QStringLiteral("OBF"), QStringLiteral("外方")));
    QVERIFY(preset(203, WoDe, true, QStringLiteral("50%浓度"), QStringLiteral("ND")));
    QVERIFY(preset(204, WoDe, true, QStringLiteral("A_B方"), QStringLiteral("ABF"), QStringLiteral("甲"), {}, true));
    QVERIFY(preset(205, TaRen, true, QStringLiteral("他人方"), QStringLiteral("TRF"), QStringLiteral("补益"), {}, true));
    QVERIFY(preset(206, WoDe, false, QStringLiteral("阿莫西林"), QStringLiteral("AMXL")));
    QVERIFY(presetLine(201, 1, 13, 9, 10));
    QVERIFY(presetLine(201, 2, 12, 15, 20, QStringLiteral("先煎")));
    QVERIFY(presetLine(201, 3, 16, 6, 30));
    QVERIFY(presetLine(206, 4, 11, 1, 40));

    // Favourites: three of mine, a shared one of another operator.
    QVERIFY(clinictest::addPatient(501, QStringLiteral("张三")));
    QVERIFY(order(101, 501, QStringLiteral("2024-05-01 09:00:00")));
    QVERIFY(line(101, 1, 15, QStringLiteral("检查"), 3, 1));
    QVERIFY(line(101, 2, 12, QStringLiteral("草药"), 2, 2));
    QVERIFY(line(101, 3, 13, QStringLiteral("草药"), 2, 1));
    QVERIFY(line(101, 4, 11, QStringLiteral("单药"), 1, 1, QStringLiteral("2"), QString(), true));
    QVERIFY(favourite(301, WoDe, QStringLiteral("感冒方"), QStringLiteral("GMF"), QStringLiteral("内科"), false,
                      QStringLiteral("三天")));
    QVERIFY(favouriteLinesFrom(301, 101));
    QVERIFY(favourite(302, WoDe, QStringLiteral("O'Brien收藏"), QStringLiteral("OBSC"), QStringLiteral("外科")));
    QVERIFY(favourite(303, WoDe, QStringLiteral("折扣100%"), QStringLiteral("ZK"), QStringLiteral("儿科"), true));
    QVERIFY(favourite(304, TaRen, QStringLiteral("他人收藏"), QStringLiteral("TRSC"), QStringLiteral("内科"), true));
}

void TestYanFangXuanZe::cleanup()
{
    TYanFangXuanZe::SheZhiYanFangXuanZeQi({});
    TShouCangZhengDanYiZhuXuanZe::SheZhiShouCangZhengDanYiZhuXuanZeQi({});
    delete m_env;
}

int TestYanFangXuanZe::pick(bool favourites, QVariant* values, const std::function<void(QDialog*)>& act)
{
    bool acted = false;
    const auto handle = [&](QDialog* d) {
        acted = true;
        act(d);
    };
    int result = 0;
    if (favourites) {
        JianShi<TShouCangZhengDanYiZhuXuanZe> watch(handle);
        result = TShouCangZhengDanYiZhuXuanZe::XuanZeShouCangZhengDanYiZhu(nullptr, Glo_DangQianHuiHua, values);
    } else {
        JianShi<TYanFangXuanZe> watch(handle);
        result = TYanFangXuanZe::XuanZeYanFang(nullptr, Glo_DangQianHuiHua, values);
    }
    if (!acted)
        qWarning("the picker never showed");
    return result;
}

void TestYanFangXuanZe::listsOwnRowsOnly_data()
{
    QTest::addColumn<bool>("favourites");
    QTest::addColumn<QList<int>>("opening");
    QTest::addColumn<bool>("openingSorted");
    QTest::addColumn<QList<int>>("sorted");
    // Sorted by DALEI, ZHONGLEI, XIAOLEI, MINGCHENG: the empty category
    // first, then 外, 甲, 补 (儿, 内, 外 for the favourites) in code order.
    QTest::newRow("recipes") << false << QList<int>{201, 202, 203, 204} << false << QList<int>{203, 202, 204, 201};
    QTest::newRow("favourites") << true << QList<int>{303, 301, 302} << true << QList<int>{303, 301, 302};
}

void TestYanFangXuanZe::listsOwnRowsOnly()
{
    QFETCH(bool, favourites);
    QFETCH(QList<int>, opening);
    QFETCH(bool, openingSorted);
    QFETCH(QList<int>, sorted);
    QVariant values[8];
    QList<int> first, cleared;
    pick(favourites, values, [&](QDialog* d) {
        first = rows(d, favourites);
        // Clearing the box lists them all again, sorted.
        type(box(d), QStringLiteral("x"));
        type(box(d), QString());
        cleared = rows(d, favourites);
        d->reject();
    });
    if (!openingSorted)
        std::sort(first.begin(), first.end());
    QCOMPARE(first, opening);
    QCOMPARE(cleared, sorted);
}

void TestYanFangXuanZe::searchBindsTheTypedText_data()
{
    QTest::addColumn<bool>("favourites");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("recipe name") << false << QStringLiteral("益气") << QList<int>{201};
    QTest::newRow("recipe category") << false << QStringLiteral("补益") << QList<int>{201};
    QTest::newRow("recipe code in lower case") << false << QStringLiteral("bzyq") << QList<int>{201};
    QTest::newRow("recipe quote") << false << QStringLiteral("'") << QList<int>{202};
    QTest::newRow("recipe percent") << false << QStringLiteral("%") << QList<int>{203};
    QTest::newRow("recipe underscore") << false << QStringLiteral("_") << QList<int>{204};
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("recipe command words") << false << QStringLiteral("Delete") << QList<int>{};
    QTest::newRow("recipe doubled command word") << false << QStringLiteral("SELECTSELECT") << QList<int>{};
    QTest::newRow("favourite category") << true << QStringLiteral("内科") << QList<int>{301};
    QTest::newRow("favourite code in lower case") << true << QStringLiteral("gm") << QList<int>{301};
    QTest::newRow("favourite quote") << true << QStringLiteral("'") << QList<int>{302};
    QTest::newRow("favourite percent") << true << QStringLiteral("%") << QList<int>{303};
    QTest::newRow("favourite command words") << true << QStringLiteral("update") << QList<int>{};
    for (const bool favourites : {false, true}) {
        for (const Hostile& h : hostileTexts()) {
            if (h.text == QLatin1String("'") || h.text == QLatin1String("%") || h.text == QLatin1String("_"))
                continue;
            QTest::addRow("%s %s", favourites ? "favourite" : "recipe", h.name) << favourites << h.text << QList<int>{};
        }
    }
}

void TestYanFangXuanZe::searchBindsTheTypedText()
{
    QFETCH(bool, favourites);
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    const QStringList before = presetTables();
    QVariant values[8];
    QList<int> ids;
    QString noteBefore, noteAfter, hintBefore, hintAfter;
    int lineRows = -1;
    pick(favourites, values, [&](QDialog* d) {
        type(box(d), favourites ? QStringLiteral("感冒") : QStringLiteral("补中"));
        noteBefore = note(d)->toPlainText();
        hintBefore = hint(d)->text();
        type(box(d), typed);
        ids = rows(d, favourites);
        noteAfter = note(d)->toPlainText();
        hintAfter = hint(d)->text();
        lineRows = lines(d)->model()->rowCount();
        d->reject();
    });
    QCOMPARE(ids, found);
    if (found.isEmpty()) {
        // Nothing found: the lines go, the note and the hint stay.
        QCOMPARE(lineRows, 0);
        QCOMPARE(noteAfter, noteBefore);
        QCOMPARE(hintAfter, hintBefore);
    }
    QCOMPARE(presetTables(), before);
}

void TestYanFangXuanZe::recipePanelFollowsTheCurrentRecipe()
{
    QVariant values[8];
    pick(false, values, [&](QDialog* d) {
        type(box(d), QString());
        QCOMPARE(rows(d, false).last(), 201);
        // Down from the search box to the last row, the recipe with herbs.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box(d), Qt::Key_Down);
        QTRY_COMPARE(list(d)->currentIndex().row(), 3);
        QCOMPARE(box(d)->text(), QString());
        QCOMPARE(note(d)->toPlainText(), QStringLiteral("饭前"));
        QCOMPARE(hint(d)->text(), QStringLiteral("本单有 2 个项目已经下架"));
        QCOMPARE(keys(lines(d), QStringLiteral("MLSN")), QList<int>({13, 12, 16}));
        QList<bool> off;
        for (int row = 0; row < 3; ++row)
            off << lines(d)->model()->index(row, 0).data().toBool();
        QCOMPARE(off, QList<bool>({true, false, true}));
        QCOMPARE(lines(d)->currentIndex().row(), 0);
        // A recipe without herbs: an empty hint and no herbs.
        QTest::keyClick(box(d), Qt::Key_Up);
        QTRY_COMPARE(list(d)->currentIndex().row(), 2);
        QCOMPARE(hint(d)->text(), QString());
        QCOMPARE(lines(d)->model()->rowCount(), 0);
        d->reject();
    });
}

void TestYanFangXuanZe::favouritePanelShowsLinesByCategory()
{
    QVariant values[8];
    pick(true, values, [&](QDialog* d) {
        QTest::keyClick(box(d), Qt::Key_Down);
        QTRY_COMPARE(list(d)->currentIndex().row(), 1);
        QCOMPARE(note(d)->toPlainText(), QStringLiteral("三天"));
        QCOMPARE(hint(d)->text(), QStringLiteral("本单有 1 个项目已经下架"));
        // Single drug, the herbs by position, then the examination.
        QCOMPARE(keys(lines(d), QStringLiteral("MLSN")), QList<int>({11, 13, 12, 15}));
        QVERIFY(lines(d)->model()->index(0, 2).data().toBool());  // self-supplied
        QVERIFY(lines(d)->model()->index(1, 0).data().toBool());  // off the catalogue
        QVERIFY(!lines(d)->model()->index(2, 0).data().toBool());
        d->reject();
    });
}

void TestYanFangXuanZe::confirmAndCancel()
{
    QVariant recipe[8] = {{}, {}, {}, {}, QStringLiteral("留")};
    QCOMPARE(pick(false, recipe,
                  [&](QDialog* d) {
                      type(box(d), QStringLiteral("BZ"));
                      QTest::keyClick(box(d), Qt::Key_Enter);
                  }),
             1);
    QCOMPARE(recipe[0].toInt(), 201);
    QCOMPARE(recipe[1].toString(), QStringLiteral("补中益气汤"));
    QCOMPARE(recipe[2].toString(), QStringLiteral("水煎服"));
    QCOMPARE(recipe[3].toInt(), WoDe);
    QCOMPARE(recipe[4], QVariant(QStringLiteral("留")));

    // The favourite picker hands back the first category in value 2; a
    // favourite with an item off the catalogue is still picked.
    QVariant favourite[8];
    QCOMPARE(pick(true, favourite,
                  [&](QDialog* d) {
                      type(box(d), QStringLiteral("感冒"));
                      QTableView* view = list(d);
                      const QRect cell = view->visualRect(view->model()->index(0, 4));
                      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell.center());
                      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      if (d->isVisible())
                          d->reject();
                  }),
             1);
    QCOMPARE(favourite[0].toInt(), 301);
    QCOMPARE(favourite[1].toString(), QStringLiteral("感冒方"));
    QCOMPARE(favourite[2].toString(), QStringLiteral("内科"));
    QCOMPARE(favourite[3].toInt(), WoDe);

    // 取消 leaves the holder; an operator without rows confirms nothing.
    for (const bool favourites : {false, true}) {
        QVariant kept[8] = {5, QStringLiteral("原样")};
        QCOMPARE(pick(favourites, kept,
                      [&](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click(); }),
                 0);
        QCOMPARE(kept[0], QVariant(5));
        QCOMPARE(kept[1], QVariant(QStringLiteral("原样")));
        Glo_DangQianHuiHua->USERSN = 3;
        QCOMPARE(pick(favourites, kept,
                      [&](QDialog* d) {
                          QCOMPARE(rows(d, favourites), QList<int>());
                          QCOMPARE(hint(d)->text(), QStringLiteral("提示"));
                          d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                          QTest::keyClick(box(d), Qt::Key_Return);
                          QTest::qWait(20);
                          QVERIFY(d->isVisible());
                          d->reject();
                      }),
                 0);
        QCOMPARE(kept[0], QVariant(5));
        Glo_DangQianHuiHua->USERSN = WoDe;
    }
    TYanFangXuanZe::SheZhiYanFangXuanZeQi({});
    TShouCangZhengDanYiZhuXuanZe::SheZhiShouCangZhengDanYiZhuXuanZeQi({});
    QCOMPARE(TYanFangXuanZe::XuanZeYanFang(nullptr, Glo_DangQianHuiHua, recipe), 0);
    QCOMPARE(TShouCangZhengDanYiZhuXuanZe::XuanZeShouCangZhengDanYiZhu(nullptr, Glo_DangQianHuiHua, recipe), 0);
}

void TestYanFangXuanZe::fitsEveryScreen()
{
    CLINIC_FIT_CHECK("TYanFangXuanZe", [] {
        static QVariant values[8];
        return new TYanFangXuanZe(Glo_DangQianHuiHua, values, nullptr);
    });
    // The favourite with lines current: its lines are listed beside it.
    CLINIC_FIT_CHECK("TShouCangZhengDanYiZhuXuanZe",
                     [] {
                         static QVariant values[8];
                         return new TShouCangZhengDanYiZhuXuanZe(Glo_DangQianHuiHua, values, nullptr);
                     },
                     clinictest::FitOptions{[](QWidget* w) {
                         auto* d = static_cast<QDialog*>(w);
                         return Glo_DingWeiHang(list(d), QStringLiteral("YIZHUJILUSN"), 301, true) >= 0
                                && lines(d)->model() && lines(d)->model()->rowCount() > 0;
                     }});
}

QTEST_MAIN(TestYanFangXuanZe)
#include "tst_yanfangxuanze.moc"
