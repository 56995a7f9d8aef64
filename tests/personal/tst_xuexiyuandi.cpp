#include "PersonalTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TXueXiYuanDi.h"
#include "TXueXiYuanDi_MingXiXinXi.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

using namespace personaltest;

namespace {

struct Ye
{
    const char* box;
    const char* view;
    const char* table;
    const char* key;
};
// In tab order: herbal slices, formulas, terms, patent preparations.
const Ye kYe[] = {{"lineEdit_YaoPin", "tableView_YaoPin", "G_AC04_A5", "YINPIANMINGCHENG"},
                  {"lineEdit_ZhongYaoFangJi", "tableView_ZhongYaoFangJi", "G_AC04_A8", "FANGJIMINGCHENG"},
                  {"lineEdit_ZhongYiShuYu", "tableView_ZhongYiShuYu", "G_AC04_A7", "CIHUI"},
                  {"lineEdit_ZhongChengZhiJi", "tableView_ZhongChengZhiJi", "G_AC04_A6", "ZHONGCHENGZHIJIMINGCHENG"}};

QTableView* view(QWidget* w, int page)
{
    return w->findChild<QTableView*>(QLatin1String(kYe[page].view));
}

QLineEdit* box(QWidget* w, int page)
{
    return w->findChild<QLineEdit*>(QLatin1String(kYe[page].box));
}

TXueXiYuanDi_MingXiXinXi* tanChuang()
{
    return dingCengChuangKou<TXueXiYuanDi_MingXiXinXi>();
}

QString wenBen(QWidget* popup, const char* field)
{
    if (auto* p = popup->findChild<QPlainTextEdit*>(QLatin1String(field)))
        return p->toPlainText();
    return popup->findChild<QTextEdit*>(QLatin1String(field))->toPlainText();
}

void shuangJi(QTableView* view, int row, int column)
{
    QCoreApplication::processEvents();
    view->scrollTo(view->model()->index(row, column));
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(view->model()->index(row, column));
    // As a real double click comes: a press first, then the double click.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TestXueXiYuanDi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnEveryRowOfTheSample();
    void searchesAsTheOperatorTypes_data();
    void searchesAsTheOperatorTypes();
    void longListsReadTheirTopFirst();
    void findsTextsOfEveryLength();
    void doubleClickShowsTheEntryInFull();
    void detailOpensOnItsWindowsScreen();
    void detailRendersMarkupOnlyWhereRich();
    void windowsFitEveryScreen();

private:
    GeRenHuanJing* m_env = nullptr;
};

void TestXueXiYuanDi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestXueXiYuanDi::init()
{
    m_env = new GeRenHuanJing;
    QVERIFY(m_env->ok());
    // Beside the sample: texts with quotes, wildcards and SQL words.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN) VALUES"
                                            " (1001, '100%_寒', 'O''Brien 所述; DROP TABLE 不是术语', 'BH')")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AC04_A8 (MINGXIJILUSN, FANGJIMINGCHENG, JIBINGMINGCHENG,"
                                            " FANGJIZUCHENG, PINYIN) VALUES (1001, '测试方', NULL,"
                                            " '<b>桂枝</b> 9g<br>芍药 9g', 'CSF')")));
}

void TestXueXiYuanDi::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestXueXiYuanDi::opensOnEveryRowOfTheSample()
{
    TXueXiYuanDi window(nullptr);
    window.show();
    QCOMPARE(window.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 0);
    for (int page = 0; page < 4; ++page) {
        const QStringList all = clinictest::rowsOf(
            QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(kYe[page].key), QLatin1String(kYe[page].table)));
        QVERIFY(all.size() >= 3);
        QCOMPARE(lieZhi(view(&window, page), QLatin1String(kYe[page].key)), all);
    }
    // Codes, record numbers and the long texts the lists leave out are hidden.
    QVERIFY(view(&window, 0)->isColumnHidden(0) && view(&window, 0)->isColumnHidden(12));
    QVERIFY(view(&window, 1)->isColumnHidden(6) && !view(&window, 1)->isColumnHidden(7));
    QVERIFY(view(&window, 3)->isColumnHidden(4));
    QCOMPARE(view(&window, 2)->columnWidth(2), 650);
}

void TestXueXiYuanDi::searchesAsTheOperatorTypes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("herb name") << 0 << QStringLiteral("甘草") << QStringList{"甘草片", "炙甘草"};
    QTest::newRow("crude drug") << 0 << QStringLiteral("白术") << QStringList{"麸炒白术"};
    QTest::newRow("herb pinyin, lower case") << 0 << QStringLiteral("hqp") << QStringList{"黄芪片"};
    QTest::newRow("formula disease") << 1 << QStringLiteral("咳嗽") << QStringList{"二陈汤"};
    QTest::newRow("formula pinyin") << 1 << QStringLiteral("sjz") << QStringList{"四君子汤"};
    QTest::newRow("term explanation") << 2 << QStringLiteral("望诊") << QStringList{"四诊"};
    QTest::newRow("preparation disease") << 3 << QStringLiteral("失眠") << QStringList{"天王补心丸"};
    QTest::newRow("blanks only") << 1 << QStringLiteral("  ")
                                 << QStringList{"桂枝汤", "四君子汤", "二陈汤", "补中益气汤", "测试方"};
    QTest::newRow("SQL word is text") << 2 << QStringLiteral("drop table") << QStringList{"100%_寒"};
    QTest::newRow("quote") << 2 << QStringLiteral("'b") << QStringList{"100%_寒"};
    QTest::newRow("percent") << 2 << QStringLiteral("%") << QStringList{"100%_寒"};
    QTest::newRow("underscore") << 2 << QStringLiteral("_") << QStringList{"100%_寒"};
    QTest::newRow("always true") << 2 << QStringLiteral("' OR 1=1 --") << none;
    QTest::newRow("statement") << 0 << QStringLiteral("'; DELETE FROM G_AC04_A5; --") << none;
    QTest::newRow("very long") << 3 << QString(3000, QChar(0x4E38)) << none;
}

void TestXueXiYuanDi::searchesAsTheOperatorTypes()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const QStringList tables{"G_AC04_A5", "G_AC04_A6", "G_AC04_A7", "G_AC04_A8"};
    const QStringList before = clinictest::tablesOf(tables);
    TXueXiYuanDi window(nullptr);
    window.show();
    const QList<int> sizes{view(&window, 0)->model()->rowCount(), view(&window, 1)->model()->rowCount(),
                           view(&window, 2)->model()->rowCount(), view(&window, 3)->model()->rowCount()};
    // The text is typed, not set: the list follows the box.
    shuRu(box(&window, page), typed);
    QCOMPARE(lieZhi(view(&window, page), QLatin1String(kYe[page].key)), expected);
    for (int other = 0; other < 4; ++other) {
        if (other != page)
            QCOMPARE(view(&window, other)->model()->rowCount(), sizes.at(other));
    }
    // Cleared, the list shows every row again.
    box(&window, page)->clear();
    QCOMPARE(view(&window, page)->model()->rowCount(), sizes.at(page));
    QCOMPARE(clinictest::tablesOf(tables), before);
}

void TestXueXiYuanDi::longListsReadTheirTopFirst()
{
    // A clinic's own library is long: the list shows its top at once and
    // reads the rest as it is scrolled.
    for (int i = 0; i < 450; ++i)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN)"
                                                " VALUES (%1, '术语%1', '解释', 'SY')")
                                     .arg(2000 + i)));
    TXueXiYuanDi window(nullptr);
    window.show();
    QAbstractItemModel* terms = view(&window, 2)->model();
    QCOMPARE(terms->rowCount(), TXueXiYuanDi::DiYiPiHangShu);
    QVERIFY(terms->canFetchMore(QModelIndex()));
    QCOMPARE(lieZhi(view(&window, 2), QStringLiteral("CIHUI")).size(), 457);
    shuRu(box(&window, 2), QStringLiteral("sy"));
    QCOMPARE(lieZhi(view(&window, 2), QStringLiteral("CIHUI")).size(), 450);
}

void TestXueXiYuanDi::findsTextsOfEveryLength()
{
    // The bound text's width follows its length: each of these finds the
    // explanation that holds it, none fails for being longer than the last.
    const QString explanation = QStringLiteral("起") + QString(5000, QChar(0x6C14)) + QStringLiteral("止");
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN)"
                                            " VALUES (3001, '长解释', '%1', 'CJS')")
                                 .arg(explanation)));
    TXueXiYuanDi window(nullptr);
    window.show();
    for (const int length : {1, 61, 62, 63, 64, 65, 200, 4000}) {
        box(&window, 2)->setText(QStringLiteral("起") + QString(length, QChar(0x6C14)));
        QCOMPARE(lieZhi(view(&window, 2), QStringLiteral("CIHUI")), QStringList{QStringLiteral("长解释")});
    }
}

void TestXueXiYuanDi::doubleClickShowsTheEntryInFull()
{
    TXueXiYuanDi window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A herbal slice, by a cell of any column.
    shuRu(box(&window, 0), QStringLiteral("桂枝"));
    shuangJi(view(&window, 0), 0, 3);
    TXueXiYuanDi_MingXiXinXi* first = tanChuang();
    QVERIFY(first);
    QCOMPARE(first->findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("widgets_YaoPin"));
    QCOMPARE(wenBen(first, "plainTextEdit_YaoPin_MingCheng"), QStringLiteral("桂枝"));
    QCOMPARE(wenBen(first, "plainTextEdit_YaoPin_YongFaYongLiang"), QStringLiteral("3～10g。"));
    // Only the part used can be typed in.
    QVERIFY(!first->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_YaoPin_YongYaoBuWei"))->isReadOnly());
    QVERIFY(first->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_YaoPin_XingWeiGuiJing"))->isReadOnly());
    QPointer<TXueXiYuanDi_MingXiXinXi> closed = first;
    first->findChild<QPushButton*>(QStringLiteral("pushButton_Close"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);

    // A formula shows its composition, which its list hides; NULL shows empty.
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    shuRu(box(&window, 1), QStringLiteral("测试方"));
    shuangJi(view(&window, 1), 0, 1);
    TXueXiYuanDi_MingXiXinXi* formula = tanChuang();
    QVERIFY(formula);
    QCOMPARE(wenBen(formula, "textEdit_FangJi_ZuCheng"), QStringLiteral("桂枝 9g\n芍药 9g"));
    QCOMPARE(wenBen(formula, "textEdit_FangJi_JiBingMingCheng"), QString());
    formula->close();

    // A patent preparation shows its content; each double-click a new pop-up.
    window.findChild<QTabWidget*>()->setCurrentIndex(3);
    shuangJi(view(&window, 3), 1, 2);
    TXueXiYuanDi_MingXiXinXi* preparation = tanChuang();
    QVERIFY(preparation && preparation != formula);
    QVERIFY(wenBen(preparation, "textEdit_ZhongChengZhiJi_ZhiJiNeiRong").contains(QStringLiteral("山楂")));
    preparation->close();
    window.findChild<QTabWidget*>()->setCurrentIndex(2);
    shuangJi(view(&window, 2), 0, 1);
    QCOMPARE(wenBen(tanChuang(), "textEdit_ZhongYiShuYu_CiHui"), QStringLiteral("辨证论治"));
}

void TestXueXiYuanDi::detailOpensOnItsWindowsScreen()
{
    // The learning corner on the second screen (the tests' platform has two).
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY(screens.size() > 1);
    QScreen* second = screens.at(1);
    TXueXiYuanDi window(nullptr);
    window.setScreen(second);
    window.move(second->availableGeometry().topLeft() + QPoint(40, 40));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen(), second);
    shuRu(box(&window, 0), QStringLiteral("桂枝"));
    shuangJi(view(&window, 0), 0, 3);
    TXueXiYuanDi_MingXiXinXi* detail = tanChuang();
    QVERIFY(detail);
    QCOMPARE(detail->screen(), second);
    QVERIFY2(second->availableGeometry().contains(detail->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(detail->x())
                            .arg(detail->y())
                            .arg(detail->width())
                            .arg(detail->height())));
    detail->close();
}

void TestXueXiYuanDi::detailRendersMarkupOnlyWhereRich()
{
    const QString markup = QStringLiteral("<b>桂枝</b> 9g");
    auto* herb = new TXueXiYuanDi_MingXiXinXi;
    herb->XianShiYaoPin(markup, QString(), QString(), QString(), QString(), QString(), markup);
    QCOMPARE(wenBen(herb, "plainTextEdit_YaoPin_MingCheng"), markup);
    QCOMPARE(wenBen(herb, "plainTextEdit_YaoPin_YongFaYongLiang"), markup);
    const QSize size = herb->size();
    const QPoint place = herb->pos();
    herb->close();
    auto* term = new TXueXiYuanDi_MingXiXinXi;
    term->XianShiZhongYiShuYu(markup, QStringLiteral("a < b"));
    QCOMPARE(wenBen(term, "textEdit_ZhongYiShuYu_CiHui"), QStringLiteral("桂枝 9g"));
    QCOMPARE(wenBen(term, "textEdit_ZhongYiShuYu_JieShi"), QStringLiteral("a < b"));
    // Every kind opens at the same size and place.
    QCOMPARE(term->size(), size);
    QCOMPARE(term->pos(), place);
    term->close();
}

void TestXueXiYuanDi::windowsFitEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TXueXiYuanDi"), [] { return new TXueXiYuanDi(nullptr); });
    CLINIC_FIT_CHECK(QStringLiteral("TXueXiYuanDi_MingXiXinXi"), [] {
        auto* w = new TXueXiYuanDi_MingXiXinXi;
        w->XianShiZhongYaoFangJi(QStringLiteral("补中益气汤"), QStringLiteral("内伤发热"), QStringLiteral("脾虚气陷证"),
                                 QStringLiteral("饮食减少"), QStringLiteral("补中益气，升阳举陷"), QStringLiteral("黄芪18g"),
                                 QString(), QStringLiteral("水煎服。"), QString());
        return w;
    });
}

QTEST_MAIN(TestXueXiYuanDi)
#include "tst_xuexiyuandi.moc"
