#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TFireBirdDataModule.h"
#include "TJiBingICDShouShuCaoZuoBianMaFrm.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace shelltest;

namespace {

struct Tab {
    const char* box;
    const char* view;
};
const Tab kTabs[] = {{"lineEdit_JianSuo_Icd10", "tableView_Icd10"},
                     {"lineEdit_JianSuo_ShouShuCaoZuo", "tableView_ShouShuCaoZuo"},
                     {"lineEdit_JianSuo_ZhongYiJiBing", "tableView_ZhongYiJiBing"},
                     {"lineEdit_JianSuo_ZhongYiZhengHou", "tableView_ZhongYiZhengHou"},
                     {"lineEdit_JianSuo_ZhongYiZhiFa", "tableView_ZhongYiZhiFa"}};

QTableView* view(QWidget* w, int tab)
{
    return w->findChild<QTableView*>(QLatin1String(kTabs[tab].view));
}

QLineEdit* box(QWidget* w, int tab)
{
    return w->findChild<QLineEdit*>(QLatin1String(kTabs[tab].box));
}

QStringList codes(QWidget* w, int tab)
{
    QAbstractItemModel* m = view(w, tab)->model();
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());
    QStringList list;
    for (int r = 0; r < m->rowCount(); ++r)
        list << m->index(r, 0).data().toString();
    return list;
}

// Types the text and presses Enter in the tab's box.
void search(QWidget* w, int tab, const QString& text)
{
    box(w, tab)->setText(text);
    QTest::keyClick(box(w, tab), Qt::Key_Return);
}

} // namespace

class TestBianMaBiao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searches_data();
    void searches();
    void tabsListTheirTables();
    void captionsStayAndEnterIsNeeded();
    void menuActionChecksItsRight();
    void browserFitsTheScreen();

private:
    HuanJing* m_env = nullptr;
};

void TestBianMaBiao::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestBianMaBiao::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    // 310 procedure codes beyond the sample, to see the limit of 300.
    for (int i = 0; i < 310; ++i)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AC04_A2 (MINGXIJILUSN, BIANMA, MINGCHENG, PINYIN)"
                                                " VALUES (%1, 'T%2', '试验操作%1', 'SYCZ')")
                                     .arg(5000 + i)
                                     .arg(i, 3, 10, QLatin1Char('0'))));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AC04_A1 (MINGXIJILUSN, ICD10BIANMA, MINGCHENG, PINYIN) VALUES (9001, 'X99.9', '100%_测试''病', 'CSB')")));
}

void TestBianMaBiao::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestBianMaBiao::searches_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("code, in code order") << 0 << QStringLiteral("J0") << QStringList{"J00", "J02.9", "J03.9", "J06.9"};
    QTest::newRow("code in lower case") << 0 << QStringLiteral("j0") << none;
    QTest::newRow("pinyin in lower case") << 0 << QStringLiteral("jxzq") << QStringList{"J20.9"};
    QTest::newRow("name") << 0 << QStringLiteral("高血压") << QStringList{"I10"};
    QTest::newRow("percent") << 0 << QStringLiteral("%") << QStringList{"X99.9"};
    QTest::newRow("underscore") << 0 << QStringLiteral("_") << QStringList{"X99.9"};
    QTest::newRow("quote") << 0 << QStringLiteral("'") << QStringList{"X99.9"};
    QTest::newRow("always true") << 0 << QStringLiteral("' OR 1=1 --") << none;
    QTest::newRow("statement") << 0 << QStringLiteral("'; DELETE FROM G_AC04_A1; --") << none;
    QTest::newRow("SQL word as text") << 0 << QStringLiteral("select") << none;
    QTest::newRow("long") << 0 << QString(50, QChar(0x963F)) << none;
    QTest::newRow("procedure name") << 1 << QStringLiteral("缝合") << QStringList{"86.59"};
    QTest::newRow("Chinese-medicine disease") << 2 << QStringLiteral("gm") << QStringList{"ZY-B001"};
    QTest::newRow("syndrome") << 3 << QStringLiteral("肝郁") << QStringList{"ZY-Z003"};
    QTest::newRow("treatment method") << 4 << QStringLiteral("ZY-F00") << QStringList{"ZY-F001", "ZY-F002", "ZY-F003",
                                                                                     "ZY-F004", "ZY-F005", "ZY-F006"};
}

void TestBianMaBiao::searches()
{
    QFETCH(int, tab);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const QStringList tables{"G_AC04_A1", "G_AC04_A2", "G_AC04_A9_B1", "G_AC04_A9_B2", "G_AC04_A9_B3"};
    const QStringList before = clinictest::tablesOf(tables);
    TJiBingICDShouShuCaoZuoBianMaFrm window(Glo_DangQianHuiHua, nullptr);
    window.show();
    search(&window, tab, typed);
    QCOMPARE(codes(&window, tab), expected);
    QCOMPARE(view(&window, tab)->currentIndex().row(), expected.isEmpty() ? -1 : 0);
    QCOMPARE(clinictest::tablesOf(tables), before);
}

void TestBianMaBiao::tabsListTheirTables()
{
    TJiBingICDShouShuCaoZuoBianMaFrm window(Glo_DangQianHuiHua, nullptr);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 0);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"疾病ICD编码", "手术操作代码", "中医疾病编码", "中医证候编码", "中医治法编码"}));
    // Opening lists every row of each table.
    const int sizes[] = {43, 321, 8, 6, 6};
    for (int tab = 0; tab < 5; ++tab)
        QCOMPARE(codes(&window, tab).size(), sizes[tab]);
    // An empty search keeps the first 300 in code order.
    search(&window, 1, QString());
    const QStringList first = codes(&window, 1);
    QCOMPARE(first.size(), 300);
    QCOMPARE(first, clinictest::rowsOf(QStringLiteral("SELECT BIANMA FROM G_AC04_A2 ORDER BY BIANMA FETCH FIRST 300 ROWS ONLY")));
    search(&window, 1, QStringLiteral("SYCZ"));
    QCOMPARE(codes(&window, 1).size(), 300);
}

void TestBianMaBiao::captionsStayAndEnterIsNeeded()
{
    TJiBingICDShouShuCaoZuoBianMaFrm window(Glo_DangQianHuiHua, nullptr);
    window.show();
    QTableView* icd = view(&window, 0);
    auto captions = [icd] {
        QStringList list;
        for (int c = 0; c < icd->model()->columnCount(); ++c)
            if (!icd->isColumnHidden(c))
                list << icd->model()->headerData(c, Qt::Horizontal).toString();
        return list;
    };
    QCOMPARE(captions(), (QStringList{"Icd10编码", "疾病名称"}));
    // Typing alone searches nothing.
    QTest::keyClicks(box(&window, 0), QStringLiteral("zzz"));
    QCOMPARE(codes(&window, 0).size(), 43);
    QTest::keyClick(box(&window, 0), Qt::Key_Enter);
    QCOMPARE(codes(&window, 0), QStringList());
    search(&window, 0, QStringLiteral("I10"));
    QCOMPARE(codes(&window, 0), QStringList{"I10"});
    QCOMPARE(captions(), (QStringList{"Icd10编码", "疾病名称"}));
}

void TestBianMaBiao::menuActionChecksItsRight()
{
    auto logIn = [] {
        JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
            list->setCurrentIndex(list->findText(QStringLiteral("(1)管理员")));
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        QTRY_COMPARE(login.count(), 1);
        QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    };
    QVERIFY(TFireBirdDataModule::ShiLi()->ShouQuan(1, {10363}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    logIn();
    auto* action = main->findChild<QAction*>(QStringLiteral("action_JiBingICDShouShuCaoZuoBianMaGuanHu"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("疾病ICD编码和手术操作编码管护"));
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("menu_MenZhenGuanLi"))->actions().contains(action));
    {
        XiaoXi messages;
        action->trigger();
        QTRY_COMPARE(messages.texts, QStringList{QStringLiteral(
                                         "你没有执行 < 疾病ICD编码和手术操作编码管护 > 的授权,请联系管理员获取该操作权限")});
        QVERIFY(!Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi);
    }
    QVERIFY(TFireBirdDataModule::ShiLi()->ShouQuan(1, {10363}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    action->trigger();
    TJiBingICDShouShuCaoZuoBianMaFrm* first = Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi;
    QVERIFY(first && first->isVisible());
    search(first, 0, QStringLiteral("I10"));
    first->showMinimized();
    // A second use raises the same window with its search kept.
    action->trigger();
    QCOMPARE(Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi, first);
    QVERIFY(!first->isMinimized());
    QCOMPARE(codes(first, 0), QStringList{"I10"});
    first->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    QTRY_VERIFY(!Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi);
    delete main;
    Glo_ZhuChuangKou = nullptr;
    qApp->setStyleSheet(QString());
}

void TestBianMaBiao::browserFitsTheScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TJiBingICDShouShuCaoZuoBianMaFrm"),
                     [] { return new TJiBingICDShouShuCaoZuoBianMaFrm(Glo_DangQianHuiHua, nullptr); });
}

QTEST_MAIN(TestBianMaBiao)
#include "tst_bianmabiao.moc"
