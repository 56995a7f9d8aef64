#include "QueriesTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TWanNengChaXun.h"
#include "WanNengChaXunKeMu.h"
#include "JinE.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include <utility>

using namespace queriestest;

namespace {

// Subject 2 (patients): names that break a statement built from text, and a
// patient named like the operator a sub-select would read.
const char* const WanNengTest_BingRen[] = {
    "(2001, 'O''Brien 李四', '女', '1990-02-03', FALSE)",
    "(2002, '100%_王五', '男', '1970-01-01', FALSE)",
    "(2003, '1000王五', '男', '1971-01-01', FALSE)",
    "(2004, 'DROP TABLE G_AE01_A1; 赵六', '男', '2000-12-31', FALSE)",
    "(2005, 'x'' OR ''1''=''1', '女', '1985-06-07', FALSE)",
    "(2006, '管理员', '男', '1960-01-01', FALSE)",
    "(2007, '王五\\九', '男', '1975-01-01', FALSE)",
    "(2008, '封存王五', '男', '1975-01-01', TRUE)",
};

// Subject 3 (charge slips): number, charge time, name, personal payable.
const char* const WanNengTest_ShouFeiDan[] = {
    "(9001, '2024-03-05 00:00:00.000', '甲', 12345.67)",
    "(9012, '2024-03-05 23:59:59.999', '乙', 12345.68)",
    "(9123, '2024-03-06 10:00:00', '丙', 100.00)",
    "(9024, '2024-03-04 23:59:59.999', '丁', 0.10)",
    "(9025, NULL, '戊', NULL)",
};

} // namespace

// The universal query over a fixture of patients, charge slips and catalogue
// items: subjects, conditions of every kind with the operator's values bound,
// sorts, links, totals, the context menu and the main window's action.
class TestWanNengChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everySubjectRunsWithItsCaptions();
    void hostileTextsFindOnlyTheirRows_data();
    void hostileTextsFindOnlyTheirRows();
    void valuesOfEveryKindAreBound_data();
    void valuesOfEveryKindAreBound();
    void sortsAndLinksFollowTheColumns();
    void totalsShowMoneyWithTwoDecimals();
    void longResultSizedByTheRowsOnScreen();
    void subjectsOfVisitsOrdersAndStockList_data();
    void subjectsOfVisitsOrdersAndStockList();
    void textSectionsTakeConditionsAndSorts();
    void equalsComparesLikeWithLike_data();
    void equalsComparesLikeWithLike();
    void longResultReadAsShownCountedAndTotalledOnTheServer();
    void countsReadOnlyTheJoinsTheirColumnsNeed();
    void refusedConditionSaysWhy();
    void exportHoldsEveryRow();
    // After the tests that count lines: adds its own documents.
    void rowsAreSharesOfTheirDocument_data();
    void rowsAreSharesOfTheirDocument();
    void totalsOfSlipsAreWhatTheyCharged();
    void containsThroughTheMenuAsksAndRuns();
    void freshWindowMenuAndSwitchBack();
    void menuActionOpensANewWindowEachTime();
    void fitsEveryScreen();

private:
    TWanNengChaXun* window(int subject)
    {
        m_window = new TWanNengChaXun(Glo_DangQianHuiHua);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->show();
        if (subject > 0)
            m_window->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"))->setCurrentIndex(subject);
        return m_window;
    }
    QTableView* table() const { return m_window->findChild<QTableView*>(QStringLiteral("tableView_JieGuo")); }
    QString label(const char* name) const { return m_window->findChild<QLabel*>(QLatin1String(name))->text(); }
    int col(const QString& field) const { return m_window->ZiDuanMing.indexOf(field); }
    QStringList dataTables() const
    {
        return clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_AE01_A1"),
                                     QStringLiteral("G_AE23_A1"), QStringLiteral("G_3MMX")});
    }

    ChaXunHuanJing* m_env = nullptr;
    QPointer<TWanNengChaXun> m_window;
};

void TestWanNengChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new ChaXunHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(caoZuoYuan());
    for (const char* p : WanNengTest_BingRen)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, ISLOCKED) VALUES %1")
                                     .arg(QString::fromUtf8(p))));
    for (const char* s : WanNengTest_ShouFeiDan)
        QVERIFY(clinictest::exec(
            QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, XJ_A2K2) VALUES %1")
                .arg(QString::fromUtf8(s))));
    QVERIFY(clinictest::exec(QStringLiteral(
        "UPDATE G_AE23_A1 SET XJ_A1K1 = 0, XJ_A1K2 = 0, XJ_A2K1 = XJ_A2K2, XJ_A2K3 = XJ_A2K2, XJ_A2K4 = 0, "
        "SHOUFEIYUANSN = 5, YISHENGSN = 3, KESHISN = 2 WHERE SHOUFEIDANJUHAO <> 9025")));
    // Subjects 4 to 9: lines of slip 9001, visit logs with text sections,
    // orders and their lines, a goods-in and a goods-out document.
    QVERIFY(queriestest::execAll({
        QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K1, DJ_K2) VALUES "
                       "(9001, 90011, 7001, '基药甲', 2, 1.500, 1.250)"),
        QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K1, DJ_K2) VALUES "
                       "(9001, 90012, 7999, '已删目录', 1, 12342.670, 12343.170)"),
        QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, SHENQIANZHESN, MENZHENSHIJIAN, "
                       "SHIFOUZHONGYI, TIWEN, ZHUSHU, MENZHENZHENDUAN) VALUES (5001, 2001, 3, 1, '2024-03-05 09:00', "
                       "FALSE, 38.5, '发热咳嗽三天', '上呼吸道感染')"),
        QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN, SHIFOUZHONGYI, "
                       "MENZHENZHENDUAN) VALUES (5002, 99999, 3, '2024-03-06 10:00', TRUE, '  感冒  ')"),
        QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, MENZHENSHIJIAN, SHIFOUZHONGYI) VALUES "
                       "(5003, 2003, '2024-03-07 10:00', FALSE)"),
        QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, YIZHUSHIJIAN, BINGRENSN, YIZHUZHESN, YONGYAOLEIXING, "
                       "SHOUFEIBIAOZHI, LINCHUANGZHENDUAN) VALUES (6001, '2024-03-05 09:30', 2001, 3, '西药', TRUE, "
                       "'上呼吸道感染')"),
        QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, YIZHUSHIJIAN, BINGRENSN, YIZHUZHESN, YONGYAOLEIXING, "
                       "SHOUFEIBIAOZHI) VALUES (6002, '2024-03-06 09:30', 2002, 3, '中药', FALSE)"),
        // Amounts of six decimals: 0.333 x 3 x 1 x 1.005 = 1.003995.
        QStringLiteral("INSERT INTO G_YIZHU_A2 (MINGXIJILUSN, YIZHUJILUSN, MLSN, MC, YONGLIANG, PINDU, TIANSHU, "
                       "DANJIA_K1, DANJIA_K2, SHIFOUZIBEI) VALUES (60011, 6001, 7001, '基药甲', 0.333, 3, 1, 1.010, "
                       "1.005, FALSE)"),
        QStringLiteral("INSERT INTO G_YIZHU_A2 (MINGXIJILUSN, YIZHUJILUSN, MLSN, MC, YONGLIANG, PINDU, TIANSHU, "
                       "DANJIA_K1, DANJIA_K2, SHIFOUZIBEI) VALUES (60012, 6001, 7002, '非基药乙', 1, 2, 3, 2.000, "
                       "2.000, FALSE)"),
        QStringLiteral("INSERT INTO G_YIZHU_A2 (MINGXIJILUSN, YIZHUJILUSN, MLSN, MC, YONGLIANG, PINDU, TIANSHU, "
                       "DANJIA_K1, DANJIA_K2, SHIFOUZIBEI) VALUES (60013, 6001, 7002, '非基药乙', 1, 1, 1, 9.000, "
                       "9.000, TRUE)"),
        QStringLiteral("INSERT INTO G_YIZHU_A2 (MINGXIJILUSN, YIZHUJILUSN, MLSN, MC, YONGLIANG, PINDU, TIANSHU, "
                       "DANJIA_K1, DANJIA_K2, SHIFOUZIBEI) VALUES (60021, 6002, 7001, '基药甲', 1, 1, 1, 5.000, "
                       "5.000, TRUE)"),
        QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, RUKUDANLEIXING, DENGJISHIJIAN) "
                       "VALUES (8001, 1, '2024-02-01 08:00', '普通进货入库', '2024-02-01 08:00')"),
        QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                       "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO) VALUES (80011, 8001, 7001, '基药甲', '1', '盒', 10, 4, "
                       "1.125, 2.000, 'P1')"),
        QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                       "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO) VALUES (80012, 8001, 7002, '非基药乙', '1', '盒', 5, 5, "
                       "2.004, 3.000, 'P2')"),
        QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, BINGRENSN, "
                       "XM) VALUES (8101, 1, '2024-02-03 08:00', '前台划价销售', 2001, 'O''Brien 李四')"),
        QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                       "RUKU_MINGXIJILUSN) VALUES (8101, 81011, 7001, '基药甲', '1', '盒', 6, 2.000, 1.125, 80011)"),
    }));
    QVERIFY(clinictest::addItem(7001, QStringLiteral("西药"), QStringLiteral("基药甲")));
    QVERIFY(clinictest::addItem(7002, QStringLiteral("西药"), QStringLiteral("非基药乙")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET YPSFJY = CASE WHEN MLSN = 7001 THEN TRUE ELSE FALSE END WHERE MLSN IN (7001, 7002)")));
}

void TestWanNengChaXun::cleanupTestCase()
{
    delete m_env;
}

void TestWanNengChaXun::cleanup()
{
    delete m_window;
}

void TestWanNengChaXun::everySubjectRunsWithItsCaptions()
{
    window(0);
    auto* keMu = m_window->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"));
    QStringList texts;
    for (int i = 0; i < keMu->count(); ++i)
        texts << keMu->itemText(i);
    QCOMPARE(texts, (QStringList{"(无)", "三大目录万能查询", "病人基础信息万能查询", "收费单万能查询", "收费项目明细万能查询",
                                 "门诊登记日志万能查询", "门诊处方医嘱单万能查询", "门诊处方用药明细万能查询",
                                 "药材入库明细万能查询", "药材出库明细万能查询"}));
    const QList<int> columns{25, 28, 19, 21, 25, 16, 22, 22, 20};
    registrationtest::Answers answers;
    for (int i = 1; i < keMu->count(); ++i) {
        keMu->setCurrentIndex(i);
        QCOMPARE(m_window->windowTitle(), clinictest::nth(texts, i));
        QCOMPARE(table()->model()->columnCount(), columns.at(i - 1));
        QCOMPARE(m_window->ZiDuanMing.size(), columns.at(i - 1));
        QCOMPARE(m_window->TiaoJianSQL, QStringList(columns.at(i - 1), QStringLiteral("_NONE_")));
    }
    QCOMPARE(answers.boxes, QStringList());

    // Locked patients stay out; the count says how many are listed.
    keMu->setCurrentIndex(2);
    QCOMPARE(column(table(), QStringLiteral("AAC001")), (QList<int>{2001, 2002, 2003, 2004, 2005, 2006, 2007}));
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 7 条资料"));
    QCOMPARE(captions(table()).mid(0, 5), (QStringList{"人员ID", "身份证号", "姓名", "性别", "出生日期"}));
    // Slips: the money columns read with two decimals, arrears computed.
    keMu->setCurrentIndex(3);
    const int row = column(table(), QStringLiteral("SHOUFEIDANJUHAO")).indexOf(9001) >= 0
                        ? Glo_DingWeiHang(table(), QStringLiteral("SHOUFEIDANJUHAO"), 9001, false)
                        : -1;
    QVERIFY(row >= 0);
    QCOMPARE(shown(table(), row, col(QStringLiteral("ZJE"))), QStringLiteral("12345.67"));
    QCOMPARE(shown(table(), row, col(QStringLiteral("GERENQIANFEIJINE"))), QStringLiteral("0.00"));
}

void TestWanNengChaXun::hostileTextsFindOnlyTheirRows_data()
{
    QTest::addColumn<int>("builder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("patients");
    const int contains = int(TWanNengBiJiao::BaoHan);
    const int equal = int(TWanNengBiJiao::DengYu);
    QTest::newRow("quote") << contains << "O'Brien" << QList<int>{2001};
    QTest::newRow("percent is no wildcard") << contains << "%" << QList<int>{2002};
    QTest::newRow("underscore is no wildcard") << contains << "_王" << QList<int>{2002};
    QTest::newRow("backslash") << contains << "五\\九" << QList<int>{2007};
    QTest::newRow("SQL words") << contains << "DROP TABLE G_AE01_A1;" << QList<int>{2004};
    QTest::newRow("always-true text held by a name") << contains << "' OR '1'='1" << QList<int>{2005};
    QTest::newRow("always-true text") << contains << "') OR ('1'='1" << QList<int>{};
    QTest::newRow("equal text held by a name") << equal << "x' OR '1'='1" << QList<int>{2005};
    QTest::newRow("sub-select of the operators") << contains
                                                 << "' || (SELECT FIRST 1 USERNAME FROM G_AE01_A1 WHERE USERSN = 1) || '"
                                                 << QList<int>{};
    QTest::newRow("equal sub-select") << equal << "(SELECT FIRST 1 USERNAME FROM G_AE01_A1)" << QList<int>{};
    QTest::newRow("trimmed") << equal << "  管理员 " << QList<int>{2006};
    QTest::newRow("very long text") << contains << QStringLiteral("王").repeated(3000) << QList<int>{};
    QTest::newRow("longer than any text column") << equal << QStringLiteral("王").repeated(9000) << QList<int>{};
    QTest::newRow("locked stays out") << contains << "王五" << QList<int>{2002, 2003, 2007};
}

void TestWanNengChaXun::hostileTextsFindOnlyTheirRows()
{
    QFETCH(int, builder);
    QFETCH(QString, typed);
    QFETCH(QList<int>, patients);
    const QStringList before = dataTables();
    window(2);
    registrationtest::Answers answers;
    QVERIFY(m_window->SheZhiTiaoJian(col(QStringLiteral("AAC003")), TWanNengBiJiao(builder), typed));
    QCOMPARE(answers.boxes, QStringList());
    QCOMPARE(column(table(), QStringLiteral("AAC001")), patients);
    // The typed text is a bound value, never part of the statement.
    QVERIFY(!m_window->ZuiHouYuJu().contains(typed.trimmed()));
    QCOMPARE(m_window->ZuiHouZhi().size(), 1);
    QCOMPARE(dataTables(), before);
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 %1 条资料").arg(patients.size()));
}

void TestWanNengChaXun::valuesOfEveryKindAreBound_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("builder");
    QTest::addColumn<QVariant>("value1");
    QTest::addColumn<QVariant>("value2");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("description");
    using B = TWanNengBiJiao;
    const QVariant none;
    const QDate d5(2024, 3, 5);
    QTest::newRow("decimal equal, exact") << 3 << "XJ_A2K2" << int(B::DengYu) << QVariant(12345.67) << none
                                          << "SHOUFEIDANJUHAO" << QList<int>{9001} << "个人应付额 = 12345.67";
    QTest::newRow("decimal between") << 3 << "ZJE" << int(B::JieYu) << QVariant(100.0) << QVariant(12345.675)
                                     << "SHOUFEIDANJUHAO" << QList<int>{9001, 9123}
                                     << "总金额 介于 100 至 12345.675 之间 ";
    QTest::newRow("decimal greater") << 3 << "XJ_A2K2" << int(B::DaYu) << QVariant(12345.67) << none
                                     << "SHOUFEIDANJUHAO" << QList<int>{9012} << "个人应付额 大于 12345.67";
    QTest::newRow("integer contains digits") << 3 << "SHOUFEIDANJUHAO" << int(B::BaoHan) << QVariant("12") << none
                                             << "SHOUFEIDANJUHAO" << QList<int>{9012, 9123}
                                             << "收费单号 包含 '12'";
    QTest::newRow("integer not equal") << 3 << "SHOUFEIDANJUHAO" << int(B::BuDengYu) << QVariant(9001) << none
                                       << "SHOUFEIDANJUHAO" << QList<int>{9012, 9024, 9025, 9123}
                                       << "收费单号 不等于 9001";
    QTest::newRow("day equal, midnight to the last millisecond")
        << 3 << "SHOUFEISHIJIAN" << int(B::DengYu) << QVariant(d5) << none << "SHOUFEIDANJUHAO"
        << QList<int>{9001, 9012} << "收费时间 = 2024-03-05";
    QTest::newRow("day not equal: the others with a time")
        << 3 << "SHOUFEISHIJIAN" << int(B::BuDengYu) << QVariant(d5) << none << "SHOUFEIDANJUHAO"
        << QList<int>{9024, 9123} << "收费时间 不等于 2024-03-05";
    QTest::newRow("day greater") << 3 << "SHOUFEISHIJIAN" << int(B::DaYu) << QVariant(d5) << none << "SHOUFEIDANJUHAO"
                                 << QList<int>{9123} << "收费时间 大于 2024-03-05";
    QTest::newRow("day less") << 3 << "SHOUFEISHIJIAN" << int(B::XiaoYu) << QVariant(d5) << none << "SHOUFEIDANJUHAO"
                              << QList<int>{9024} << "收费时间 小于 2024-03-05";
    QTest::newRow("days between") << 3 << "SHOUFEISHIJIAN" << int(B::JieYu) << QVariant(QDate(2024, 3, 4))
                                  << QVariant(d5) << "SHOUFEIDANJUHAO" << QList<int>{9001, 9012, 9024}
                                  << "收费时间 介于 2024-03-04 至 2024-03-05 之间 ";
    QTest::newRow("days between reversed") << 3 << "SHOUFEISHIJIAN" << int(B::JieYu) << QVariant(d5)
                                           << QVariant(QDate(2024, 3, 4)) << "SHOUFEIDANJUHAO" << QList<int>{}
                                           << "收费时间 介于 2024-03-05 至 2024-03-04 之间 ";
    QTest::newRow("text between") << 3 << "XM" << int(B::JieYu) << QVariant(" 丙") << QVariant("乙 ")
                                  << "SHOUFEIDANJUHAO" << QList<int>{9012, 9123} << "姓名 介于 丙 至 乙 之间 ";
    QTest::newRow("yes") << 1 << "YPSFJY" << int(B::DengYu) << QVariant(true) << none << "MLSN" << QList<int>{7001}
                         << "基药 = 是";
    QTest::newRow("no") << 1 << "YPSFJY" << int(B::DengYu) << QVariant(false) << none << "MLSN"
                        << QList<int>{7002} << "基药 = 否";
}

void TestWanNengChaXun::valuesOfEveryKindAreBound()
{
    QFETCH(int, subject);
    QFETCH(QString, field);
    QFETCH(int, builder);
    QFETCH(QVariant, value1);
    QFETCH(QVariant, value2);
    QFETCH(QString, key);
    QFETCH(QList<int>, rows);
    QFETCH(QString, description);
    window(subject);
    registrationtest::Answers answers;
    QVERIFY(m_window->SheZhiTiaoJian(col(field), TWanNengBiJiao(builder), value1, value2));
    QCOMPARE(answers.boxes, QStringList());
    QList<int> found = column(table(), key);
    if (subject == 1)
        found.removeIf([](int mlsn) { return mlsn != 7001 && mlsn != 7002; }); // the seeded fee item
    QCOMPARE(found, rows);
    QCOMPARE(label("label_ConditionDescription"), QStringLiteral("查询条件: [%1 ]").arg(description));
    QVERIFY(!m_window->ZuiHouYuJu().contains(QLatin1String("2024")));
    QVERIFY(!m_window->ZuiHouYuJu().contains(QLatin1String("12345")));
}

void TestWanNengChaXun::sortsAndLinksFollowTheColumns()
{
    window(3);
    QTableView* view = table();
    const int time = col(QStringLiteral("SHOUFEISHIJIAN"));
    const int name = col(QStringLiteral("XM"));
    view->setCurrentIndex(view->model()->index(0, name));
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByDESC"))->trigger();
    view->setCurrentIndex(view->model()->index(0, time));
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByASC"))->trigger();
    // The slips in the order shown.
    const auto shownOrder = [&] {
        QList<int> out;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            out << view->model()->index(r, col(QStringLiteral("SHOUFEIDANJUHAO"))).data().toInt();
        return out;
    };
    // Column order decides the keys' priority, not the order they were set
    // in; the subject's SELECT sorts by the columns' positions. An empty time
    // comes first going up, last going down.
    QVERIFY2(m_window->ZuiHouYuJu().endsWith(QStringLiteral(" ORDER BY 2 ASC, 4 DESC")),
             qPrintable(m_window->ZuiHouYuJu()));
    QCOMPARE(shownOrder(), (QList<int>{9025, 9024, 9001, 9012, 9123}));
    view->setCurrentIndex(view->model()->index(0, time));
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByDESC"))->trigger();
    QVERIFY(m_window->ZuiHouYuJu().endsWith(QStringLiteral(" ORDER BY 2 DESC, 4 DESC")));
    QCOMPARE(shownOrder(), (QList<int>{9123, 9012, 9001, 9024, 9025}));

    // Two conditions: AND, then OR at the next run; the conditions and the
    // sort inside.
    QVERIFY(m_window->SheZhiTiaoJian(name, TWanNengBiJiao::DengYu, QStringLiteral("甲")));
    QVERIFY(m_window->SheZhiTiaoJian(col(QStringLiteral("SHOUFEIDANJUHAO")), TWanNengBiJiao::DengYu, 9123));
    QCOMPARE(view->model()->rowCount(), 0);
    m_window->findChild<QAction*>(QStringLiteral("action_ConditionLink_Or"))->trigger();
    QCOMPARE(view->model()->rowCount(), 0); // the link waits for the next run
    m_window->ZhiXingTiaoJianChaXun();
    QCOMPARE(shownOrder(), (QList<int>{9123, 9001}));
    QVERIFY(m_window->ZuiHouYuJu().endsWith(QStringLiteral(" ORDER BY 2 DESC, 4 DESC")));
    view->setCurrentIndex(view->model()->index(0, time));
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByASC"))->trigger();
    QCOMPARE(shownOrder(), (QList<int>{9001, 9123}));
    QCOMPARE(label("label_ConditionDescription"),
             QStringLiteral("查询条件: [收费单号 = 9123 ] 或者 [姓名 = '甲']"));

    // A second condition on a column replaces the first.
    QVERIFY(m_window->SheZhiTiaoJian(name, TWanNengBiJiao::DengYu, QStringLiteral("乙")));
    QCOMPARE(column(view, QStringLiteral("SHOUFEIDANJUHAO")), (QList<int>{9012, 9123}));
    m_window->findChild<QAction*>(QStringLiteral("action_ClearAllQuery"))->trigger();
    QCOMPARE(label("label_ConditionDescription"), QStringLiteral("查询条件:"));
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 5 条资料"));
}

void TestWanNengChaXun::totalsShowMoneyWithTwoDecimals()
{
    window(3);
    QTableView* view = table();
    registrationtest::Answers answers;
    view->setCurrentIndex(view->model()->index(0, col(QStringLiteral("XJ_A2K2"))));
    m_window->findChild<QAction*>(QStringLiteral("action_CaculSum"))->trigger();
    m_window->findChild<QAction*>(QStringLiteral("action_CaculAvg"))->trigger();
    m_window->findChild<QAction*>(QStringLiteral("action_CaculMax"))->trigger();
    view->setCurrentIndex(view->model()->index(0, col(QStringLiteral("SHOUFEIDANJUHAO"))));
    m_window->findChild<QAction*>(QStringLiteral("action_CaculMin"))->trigger();
    // 24791.45 over five slips (the empty one counts 0): never 24791.5 or 4958.29 as %g.
    QCOMPARE(label("label_CalcResult"), QStringLiteral("统计结果: [个人应付额] 累加值 24791.45 [个人应付额] 平均值 4958.29 "
                                                       "[个人应付额] 最大值 12345.68 [收费单号] 最小值 9001"));
    // Totals stay through a new run and go with "clear".
    QVERIFY(m_window->SheZhiTiaoJian(col(QStringLiteral("XM")), TWanNengBiJiao::DengYu, QStringLiteral("甲")));
    QVERIFY(label("label_CalcResult").contains(QLatin1String("24791.45")));
    m_window->findChild<QAction*>(QStringLiteral("action_ClearAllTotal"))->trigger();
    QCOMPARE(label("label_CalcResult"), QStringLiteral("统计结果:"));
    QCOMPARE(answers.boxes, QStringList());
}

void TestWanNengChaXun::longResultSizedByTheRowsOnScreen()
{
    // 400 slips; from the 101st on with a long diagnosis.
    const QString longText = QStringLiteral("上呼吸道感染伴发热咳嗽咽痛及全身酸痛乏力三日").repeated(3);
    QVERIFY(clinictest::exec(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 400) DO BEGIN INSERT INTO G_AE23_A1 "
                       "(SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, "
                       "MENZHENZHENDUAN) VALUES (95000 + :I, '2023-01-10 08:00:00', '甲', 0, 0, 0, 0, 0, 0, "
                       "IIF(:I < 100, CAST('感冒' AS VARCHAR(1000)), CAST('%1' AS VARCHAR(1000)))); I = I + 1; END END")
            .arg(longText)));
    window(3);
    QTableView* view = table();
    const int number = col(QStringLiteral("SHOUFEIDANJUHAO"));
    const int diagnosis = col(QStringLiteral("MENZHENZHENDUAN"));
    QVERIFY(m_window->SheZhiTiaoJian(number, TWanNengBiJiao::DaYu, 94999));
    view->setCurrentIndex(view->model()->index(0, number));
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByASC"))->trigger();
    // The first rows are read; the count is the server's.
    QCOMPARE(view->model()->rowCount(), WanNengChaXun_MeiYeHangShu);
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 400 条资料"));
    view->scrollToTop();
    const int lastOnScreen = view->rowAt(view->viewport()->height() - 1);
    QVERIFY(lastOnScreen > 0);
    for (int row = 0; row <= lastOnScreen; ++row)
        QCOMPARE(view->model()->index(row, diagnosis).data().toString(), QStringLiteral("感冒"));
    // The long texts further down do not widen the column.
    QVERIFY(view->columnWidth(diagnosis) >= view->fontMetrics().horizontalAdvance(QStringLiteral("感冒")));
    QVERIFY(view->columnWidth(diagnosis) < view->fontMetrics().horizontalAdvance(longText));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO BETWEEN 95000 AND 95399")));
}

void TestWanNengChaXun::subjectsOfVisitsOrdersAndStockList_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shownText");
    // Each subject's rows, and one cell of one row as the list shows it.
    QTest::newRow("4 charge lines") << 4 << "MLSN" << QList<int>{7001, 7999} << "MLSN" << 7001 << "XJJE" << "2.50";
    QTest::newRow("5 visit logs, a missing patient") << 5 << "BINGRENSN" << QList<int>{2001, 2003, 99999}
                                                     << "BINGRENSN" << 2001 << "MENZHENZHENDUAN" << "上呼吸道感染";
    QTest::newRow("6 orders, self-supplied lines left out") << 6 << "YIZHUJILUSN" << QList<int>{6001, 6002}
                                                            << "YIZHUJILUSN" << 6001 << "JINE_K2" << "13.00";
    QTest::newRow("7 order lines, self-supplied ones too") << 7 << "MLSN" << QList<int>{7001, 7001, 7002, 7002}
                                                           << "YIZHUJILUSN" << 6002 << "JINE_K2" << "5.00";
    QTest::newRow("8 goods-in lines") << 8 << "MLSN" << QList<int>{7001, 7002} << "MLSN" << 7002 << "RKXJ"
                                      << "10.02";
    QTest::newRow("9 goods-out lines") << 9 << "MLSN" << QList<int>{7001} << "MLSN" << 7001 << "XJ" << "12.00";
}

void TestWanNengChaXun::subjectsOfVisitsOrdersAndStockList()
{
    QFETCH(int, subject);
    QFETCH(QString, key);
    QFETCH(QList<int>, rows);
    QFETCH(QString, rowKey);
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, shownText);
    registrationtest::Answers answers;
    window(subject);
    QCOMPARE(answers.boxes, QStringList());
    QCOMPARE(column(table(), key), rows);
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 %1 条资料").arg(rows.size()));
    const int at = Glo_DingWeiHang(table(), rowKey, row, false);
    QVERIFY(at >= 0);
    QCOMPARE(shown(table(), at, col(field)), shownText);
    if (subject == 4) {
        // The line of an item no longer in the catalogue has no category.
        const int deleted = Glo_DingWeiHang(table(), QStringLiteral("MLSN"), 7999, false);
        QVERIFY(table()->model()->index(deleted, col(QStringLiteral("LB_3MDLB"))).data().isNull());
    }
    if (subject == 6) {
        // An order of self-supplied lines only has no amounts.
        const int empty = Glo_DingWeiHang(table(), QStringLiteral("YIZHUJILUSN"), 6002, false);
        QVERIFY(table()->model()->index(empty, col(QStringLiteral("JINE_K2"))).data().isNull());
    }
}

void TestWanNengChaXun::textSectionsTakeConditionsAndSorts()
{
    registrationtest::Answers answers;
    window(5);
    const int diagnosis = col(QStringLiteral("MENZHENZHENDUAN"));
    // A text section is text, not bytes: its value, its kind, its menu.
    QCOMPARE(table()->model()->index(0, diagnosis).data().typeId(), QMetaType::QString);
    QVERIFY(m_window->SheZhiTiaoJian(diagnosis, TWanNengBiJiao::BaoHan, QStringLiteral("感染")));
    QCOMPARE(column(table(), QStringLiteral("BINGRENSN")), QList<int>{2001});
    QCOMPARE(label("label_ConditionDescription"), QStringLiteral("查询条件: [诊断 包含 '感染' ]"));
    // Equal trims the stored text as the typed one.
    QVERIFY(m_window->SheZhiTiaoJian(diagnosis, TWanNengBiJiao::DengYu, QStringLiteral("感冒")));
    QCOMPARE(column(table(), QStringLiteral("BINGRENSN")), QList<int>{99999});
    m_window->findChild<QAction*>(QStringLiteral("action_ClearAllQuery"))->trigger();
    // Sorted by the text, not by where the engine stored it.
    table()->setCurrentIndex(table()->model()->index(0, diagnosis));
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByDESC"))->trigger();
    QStringList texts;
    for (int r = 0; r < table()->model()->rowCount(); ++r)
        texts << table()->model()->index(r, diagnosis).data().toString();
    QCOMPARE(texts, (QStringList{"上呼吸道感染", "  感冒  ", QString()}));
    // The orders' clinical diagnosis too.
    m_window->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"))->setCurrentIndex(6);
    QVERIFY(m_window->SheZhiTiaoJian(col(QStringLiteral("LINCHUANGZHENDUAN")), TWanNengBiJiao::BaoHan,
                                     QStringLiteral("呼吸")));
    QCOMPARE(column(table(), QStringLiteral("YIZHUJILUSN")), QList<int>{6001});
    QCOMPARE(answers.boxes, QStringList());
}

void TestWanNengChaXun::equalsComparesLikeWithLike_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("rows");
    // An amount of six decimals equals what the list shows of it.
    QTest::newRow("six decimals as shown") << 7 << "JINE_K2" << QVariant(1.0) << "MLSN" << QList<int>{7001};
    QTest::newRow("six decimals, a third decimal is not shown") << 7 << "JINE_K2" << QVariant(1.004) << "MLSN"
                                                                << QList<int>{};
    QTest::newRow("unit price of three decimals") << 8 << "JJ" << QVariant(2.004) << "MLSN" << QList<int>{7002};
    QTest::newRow("stored text with blanks") << 5 << "MENZHENZHENDUAN" << QVariant(QStringLiteral(" 感冒"))
                                             << "BINGRENSN" << QList<int>{99999};
    QTest::newRow("typed text with blanks") << 9 << "XM" << QVariant(QStringLiteral("O'Brien 李四  ")) << "MLSN"
                                            << QList<int>{7001};
}

void TestWanNengChaXun::equalsComparesLikeWithLike()
{
    QFETCH(int, subject);
    QFETCH(QString, field);
    QFETCH(QVariant, typed);
    QFETCH(QString, key);
    QFETCH(QList<int>, rows);
    window(subject);
    QVERIFY(m_window->SheZhiTiaoJian(col(field), TWanNengBiJiao::DengYu, typed));
    QCOMPARE(column(table(), key), rows);
}

void TestWanNengChaXun::longResultReadAsShownCountedAndTotalledOnTheServer()
{
    // 300 lines of half-cent amounts (0.005, 0.015, ... 2.995) and discounts of
    // -0.005, 0 and 0.005.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, "
        "XJ_A2K4) VALUES (96000, '2023-05-01 08:00:00', '半分', 0, 0, 450.00, 450.00, 450.00, 0)")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN INSERT INTO G_AE23_A2 "
        "(SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K2, DJ_K1) VALUES (96000, 960000 + :I, 7001, '基药甲', 1, "
        "0.005 + 0.01 * :I, 0.005 + 0.01 * :I + 0.005 * (MOD(:I, 3) - 1)); I = I + 1; END END")));
    window(4);
    QTableView* view = table();
    QVERIFY(m_window->SheZhiTiaoJian(col(QStringLiteral("SHOUFEIDANJUHAO")), TWanNengBiJiao::DengYu, 96000));
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 300 条资料"));
    // The list holds its first rows; its statement stays open only in a
    // read-only read-committed transaction, which keeps no old record version.
    QCOMPARE(view->model()->rowCount(), WanNengChaXun_MeiYeHangShu);
    QSqlQuery open(dm()->LianJie());
    QVERIFY(open.exec(QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = "
                                     "CURRENT_CONNECTION AND MON$TRANSACTION_ID <> CURRENT_TRANSACTION AND NOT "
                                     "(MON$READ_ONLY = 1 AND MON$ISOLATION_MODE IN (2, 3))")));
    QVERIFY(open.next());
    QCOMPARE(open.value(0).toInt(), 0);
    open.finish();

    registrationtest::Answers answers;
    for (const char* field : {"XJJE", "YHJE"}) {
        view->setCurrentIndex(view->model()->index(0, col(QLatin1String(field))));
        for (const char* total : {"action_CaculSum", "action_CaculAvg", "action_CaculMax", "action_CaculMin"})
            m_window->findChild<QAction*>(QLatin1String(total))->trigger();
    }
    // Each line shows its share of the slip's total: the lines added up
    // exactly in their order, each the rounded running sum less the rounded
    // sum before it (0.005 + 0.015 = 0.02 shows 0.01 and 0.01, not 0.01 and
    // 0.02). The totals add up the rows as shown: 450.00, what the slip's
    // lines come to, where rounding each line alone shows rows that add up to
    // 451.50.
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    while (model->canFetchMore())
        model->fetchMore();
    QCOMPARE(model->rowCount(), 300);
    QList<qint64> executed, list;
    for (int i = 0; i < 300; ++i) {
        executed << 5 + 10 * i;
        list << 5 + 10 * i + 5 * (i % 3 - 1);
    }
    const QList<qint64> executedShare = jine::hangFen(executed);
    const QList<qint64> listShare = jine::hangFen(list);
    QStringList expected;
    for (const char* field : {"XJJE", "YHJE"}) {
        const int c = col(QLatin1String(field));
        // Rows known by their unit price, 0.005 + 0.01 i.
        QMap<qint64, QString> rows, want;
        for (int r = 0; r < model->rowCount(); ++r)
            rows.insert(jine::hao(model->index(r, col(QStringLiteral("DJ_K2"))).data().toDouble()), shown(view, r, c));
        qint64 sum = 0, best = 0, least = 0;
        for (int i = 0; i < 300; ++i) {
            const qint64 cents = field == QLatin1String("XJJE") ? executedShare.at(i) : listShare.at(i) - executedShare.at(i);
            want.insert(executed.at(i), jine::wenBen(cents));
            sum += cents;
            best = i == 0 ? cents : std::max(best, cents);
            least = i == 0 ? cents : std::min(least, cents);
        }
        QCOMPARE(rows, want);
        const QString h = model->headerData(c, Qt::Horizontal).toString();
        expected << QStringLiteral(" [%1] 累加值 %2 [%1] 平均值 %3 [%1] 最大值 %4 [%1] 最小值 %5")
                        .arg(h, jine::wenBen(sum), jine::wenBen(jine::fenTan(sum, 1, 300)), jine::wenBen(best),
                             jine::wenBen(least));
    }
    QCOMPARE(executedShare.mid(0, 6), (QList<qint64>{1, 1, 3, 3, 5, 5}));
    QCOMPARE(expected, (QStringList{QStringLiteral(" [小计金额] 累加值 450.00 [小计金额] 平均值 1.50 [小计金额] 最大值 2.99"
                                                   " [小计金额] 最小值 0.01"),
                                    QStringLiteral(" [已优惠] 累加值 0.00 [已优惠] 平均值 0.00 [已优惠] 最大值 0.01"
                                                   " [已优惠] 最小值 -0.01")}));
    QCOMPARE(label("label_CalcResult"), QStringLiteral("统计结果:") + expected.join(QString()));
    QCOMPARE(answers.boxes, QStringList());
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = 96000")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 96000")));
}

void TestWanNengChaXun::countsReadOnlyTheJoinsTheirColumnsNeed()
{
    // For every subject and column: the rows where the column holds a value,
    // counted over the whole subject and over the statement the count and
    // the totals run, which leaves out the joins the column does not read.
    const QList<TWanNengChaXunKeMu>& all = WanNengChaXun_KeMu();
    auto count = [](const QString& sql) {
        QSqlQuery q(dm()->LianJie());
        return q.exec(sql) && q.next() ? q.value(0).toLongLong() : qint64(-1);
    };
    for (const TWanNengChaXunKeMu& subject : all) {
        const QString whole = QStringLiteral("SELECT COUNT(*) ") + subject.JiChuSQL.mid(9);
        const QString lean = WanNengChaXun_JianHuaYuJu(subject, {}, QStringLiteral("COUNT(*)"));
        const qint64 all = count(whole);
        QVERIFY2(all > 0, qPrintable(whole));
        QCOMPARE(count(lean), all);
        QSqlQuery names(dm()->LianJie());
        QVERIFY(names.exec(subject.JiChuSQL + QStringLiteral(" WHERE 1 = 0")));
        for (int c = 0; c < names.record().count(); ++c) {
            const QString name = names.record().fieldName(c).toUpper();
            const QString where = QStringLiteral(" WHERE \"%1\" IS NOT NULL").arg(name);
            const QString reduced = WanNengChaXun_JianHuaYuJu(subject, {name}, QStringLiteral("COUNT(*)"));
            const qint64 filled = count(whole + where);
            QVERIFY2(count(reduced + where) == filled, qPrintable(reduced + where));
            // A condition that keeps no empty value makes the column's left
            // join an inner one, joined first, and is applied inside over
            // the column's expression: the same rows.
            const QString inner = WanNengChaXun_JianHuaYuJu(subject, {name}, QStringLiteral("COUNT(*)"), {name}, where);
            QVERIFY2(!inner.endsWith(where), qPrintable(inner));
            QVERIFY2(count(inner) == filled, qPrintable(inner));
            const QString rows = WanNengChaXun_YuJu(subject, {name}, where);
            QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM (") + rows + QStringLiteral(")")) == filled,
                     qPrintable(rows));
        }
    }
    // Charge lines: the count leaves out the joins of the names, the
    // category and the department; a condition on the category starts from
    // the catalogue.
    const QString lines = WanNengChaXun_JianHuaYuJu(all.at(3), {QStringLiteral("XJJE")}, QStringLiteral("COUNT(*)"));
    QVERIFY(!lines.contains(QLatin1String("LEFT JOIN")));
    const QString category = WanNengChaXun_JianHuaYuJu(all.at(3), {QStringLiteral("LB_3MDLB")},
                                                        QStringLiteral("COUNT(*)"), {QStringLiteral("LB_3MDLB")});
    QVERIFY2(category.contains(QLatin1String(" INNER JOIN G_3MMX F ON B.MLSN = F.MLSN")), qPrintable(category));
    QCOMPARE(WanNengChaXun_YuJu(all.at(3), {}, QString()), all.at(3).JiChuSQL);
    // The sum of the amounts by slip reads the slips, not their lines; a
    // condition on a line's column needs the lines.
    QString slips = WanNengChaXun_DanJuHeJiYuJu(all.at(3), QStringLiteral("XJJE"), QStringLiteral("SUM(%1)"),
                                                {QStringLiteral("XM")}, QStringLiteral(" WHERE ( \"XM\" = ? ) "));
    QVERIFY2(slips.startsWith(QLatin1String("SELECT SUM(\"WN_DANJUHEJI\") FROM (SELECT "))
                 && !slips.contains(QLatin1String("JOIN G_AE23_A2")),
             qPrintable(slips));
    QCOMPARE(clinictest::scalar(slips.replace(QLatin1String("?"), QStringLiteral("'甲'"))).toString(),
             clinictest::scalar(QStringLiteral("SELECT SUM(COALESCE(XJ_A1K2, 0) + COALESCE(XJ_A2K2, 0)) FROM G_AE23_A1 A "
                                               "WHERE XM = '甲' AND EXISTS (SELECT 1 FROM G_AE23_A2 B WHERE "
                                               "B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO)"))
                 .toString());
    for (const char* line : {"LB_3MDLB", "MLSN", "YHJE"})
        QVERIFY(WanNengChaXun_DanJuHeJiYuJu(all.at(3), QStringLiteral("XJJE"), QStringLiteral("SUM(%1)"), {},
                                            QStringLiteral(" WHERE ( \"%1\" = ? ) ").arg(QLatin1String(line)))
                    .isEmpty());
}

void TestWanNengChaXun::refusedConditionSaysWhy()
{
    window(1);
    const int yes = col(QStringLiteral("YPSFJY"));
    table()->setCurrentIndex(table()->model()->index(0, yes));
    const QString before = m_window->ZuiHouYuJu();
    registrationtest::Answers answers;
    m_window->findChild<QAction*>(QStringLiteral("action_DaYu"))->trigger();
    QCOMPARE(answers.boxes, QStringList{QStringLiteral("[基药] 栏目只有“是”和“否”两种值,只能按等于或不等于查询。")});
    QCOMPARE(m_window->TiaoJianSQL.at(yes), QStringLiteral("_NONE_"));
    QCOMPARE(m_window->ZuiHouYuJu(), before);
    // A condition the database refuses: the reason, then the whole subject.
    m_window->TiaoJianSQL[yes] = QStringLiteral("\"YPSFJY\" = 'no such value'");
    m_window->TiaoJianWenBen[yes] = QStringLiteral("基药 = ?");
    m_window->ZhiXingTiaoJianChaXun();
    QCOMPARE(answers.boxes.size(), 2);
    QVERIFY(clinictest::nth(answers.boxes, 1).startsWith(QStringLiteral("建立的查询条件错误")));
    QCOMPARE(m_window->ZuiHouYuJu(), m_window->JiChuSQL);
    QCOMPARE(label("label_ConditionDescription"), QStringLiteral("查询条件:"));
}

void TestWanNengChaXun::exportHoldsEveryRow()
{
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3-xlrd is missing");
    QVERIFY(clinictest::exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN INSERT INTO G_KC_R2 "
        "(MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ) VALUES "
        "(970000 + :I, 8001, 7001, '基药甲', '1', '盒', 1, 1, 0.5, 1); I = I + 1; END END")));
    window(8);
    QCOMPARE(table()->model()->rowCount(), WanNengChaXun_MeiYeHangShu);
    registrationtest::Answers answers;
    const QString file = QDir(clinictest::TestDatabase::scratchDir()).filePath(QStringLiteral("wanneng-export.xls"));
    QFile::remove(file);
    TShuJuDaoChu* popUp = nullptr;
    m_window->findChild<QAction*>(QStringLiteral("action_ExportToExcel"))->trigger();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<TShuJuDaoChu*>(top); p && p->isVisible())
            popUp = p;
    }
    QVERIFY(popUp);
    answers.fileName = file;
    popUp->findChild<QPushButton*>(QStringLiteral("pushButton_DaoChu"))->click();
    popUp->close();
    const QJsonArray rows = registrationtest::readBack(python, file);
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_R2 WHERE MINGXIJILUSN >= 970000")));
    // The header row and every line, not only those read for the list.
    QCOMPARE(rows.size(), 1 + 302);
    QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("入库单号"));
    QFile::remove(file);
}

void TestWanNengChaXun::containsThroughTheMenuAsksAndRuns()
{
    window(2);
    QTableView* view = table();
    view->setCurrentIndex(view->model()->index(0, col(QStringLiteral("AAC003"))));
    QMenu* menu = m_window->GouJianYouJianCaiDan();
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "(off)"));
    QCOMPARE(entries, (QStringList{"按 <姓名> 栏目查询", "取消 <姓名> 栏目查询条件", "多项条件相互关联设置", "-",
                                   "按 <姓名> 栏目排序", "取消 <姓名> 栏目排序条件", "-", "清除全部查询条件",
                                   "清除全部排序条件", "清除统计结果内容", "-", "计算 <姓名> 栏目的平均值(off)",
                                   "计算 <姓名> 栏目的累加值(off)", "计算 <姓名> 栏目的最大值(off)",
                                   "计算 <姓名> 栏目的最小值(off)", "-", "导出当前结果到Excel"}));
    shelltest::WenBenDaAn typed({QStringLiteral(" 100%_ ")});
    m_window->findChild<QAction*>(QStringLiteral("action_BaoHan"))->trigger();
    QCOMPARE(typed.prompts, QStringList{QStringLiteral("查询 [姓名] 栏目包含指定值")});
    QCOMPARE(column(view, QStringLiteral("AAC001")), QList<int>{2002});
    QCOMPARE(label("label_ConditionDescription"), QStringLiteral("查询条件: [姓名 包含 ' 100%_ ' ]"));
    // A cancelled prompt changes nothing.
    shelltest::WenBenDaAn cancelled({QString()});
    view->setCurrentIndex(view->model()->index(0, col(QStringLiteral("AAC003"))));
    m_window->findChild<QAction*>(QStringLiteral("action_BaoHan"))->trigger();
    QCOMPARE(column(view, QStringLiteral("AAC001")), QList<int>{2002});
    // Contains on a date column sets nothing and says why.
    registrationtest::Answers answers;
    view->setCurrentIndex(view->model()->index(0, col(QStringLiteral("CSRQ"))));
    m_window->findChild<QAction*>(QStringLiteral("action_BaoHan"))->trigger();
    QCOMPARE(m_window->TiaoJianSQL.at(col(QStringLiteral("CSRQ"))), QStringLiteral("_NONE_"));
    QCOMPARE(answers.boxes, QStringList{QStringLiteral("[出生日期] 栏目是日期,不能按包含查询,请按等于、大于、小于或介于查询。")});
}

void TestWanNengChaXun::freshWindowMenuAndSwitchBack()
{
    window(0);
    QVERIFY(!table()->model() || table()->model()->columnCount() == 0);
    QMenu* menu = m_window->GouJianYouJianCaiDan();
    QVERIFY(!menu->actions().at(0)->isEnabled());
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("按 <(无)> 栏目查询"));
    registrationtest::Answers answers;
    m_window->findChild<QAction*>(QStringLiteral("action_OrderByASC"))->trigger();
    QCOMPARE(answers.boxes, QStringList{QStringLiteral("请先选择某栏目，再按该栏目排序!")});

    auto* keMu = m_window->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"));
    keMu->setCurrentIndex(1);
    QTableView* view = table();
    view->setCurrentIndex(view->model()->index(0, col(QStringLiteral("YPSFJY"))));
    QVERIFY(qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(col(QStringLiteral("YPSFJY")))));
    view->setCurrentIndex(view->model()->index(0, 0));
    m_window->findChild<QAction*>(QStringLiteral("action_CaculSum"))->trigger();
    keMu->setCurrentIndex(0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("万能查询"));
    QCOMPARE(view->model()->columnCount(), 0);
    QCOMPARE(label("label_CalcResult"), QStringLiteral("统计结果:"));
    QCOMPARE(label("label_ResultCount"), QStringLiteral("数据结果:满足查询条件共 0 条资料"));
    QVERIFY(m_window->JiChuSQL.isEmpty());
    // The catalogue's check boxes do not follow into the next subject.
    keMu->setCurrentIndex(2);
    QVERIFY(!qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(16)));
}

void TestWanNengChaXun::menuActionOpensANewWindowEachTime()
{
    QVERIFY(dm()->ShouQuan(1, {10082}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    shelltest::dengLu<TYongHuDengLu>();
    QAction* a = main->findChild<QAction*>(QStringLiteral("action_ChaXunTongJi_WanNengChaXun"));
    QVERIFY(a);
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("menu_ChaXunTongJi"))->actions().contains(a));
    shelltest::XiaoXi messages;
    a->trigger();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("你没有执行 < 万能查询 > 的授权,请联系管理员获取该操作权限")});
    QVERIFY(main->findChildren<TWanNengChaXun*>().isEmpty());
    QVERIFY(dm()->ShouQuan(1, {10082}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    shelltest::dengLu<TYongHuDengLu>();
    a->trigger();
    a->trigger();
    const QList<TWanNengChaXun*> open = main->findChildren<TWanNengChaXun*>();
    QCOMPARE(open.size(), 2);
    QVERIFY(open.at(0)->isVisible() && open.at(1)->isVisible());
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(shelltest::guanBiZhuChuangKou(main, m_env->filePath(QStringLiteral("zel_dovrak.db3"))));
    qApp->setStyleSheet(QString());
}

void TestWanNengChaXun::rowsAreSharesOfTheirDocument_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QStringList>("conditions"); // field, builder, value, ...
    QTest::addColumn<bool>("either");            // linked with OR
    QTest::addColumn<QString>("money");
    QTest::addColumn<QStringList>("rows");       // the money column as shown, sorted
    QTest::addColumn<QString>("sum");
    const QString eq = QString::number(int(TWanNengBiJiao::DengYu));
    const QString ge = QString::number(int(TWanNengBiJiao::DaYu));
    // Lines of 3 x 0.125 = 0.375: slips 95101 and 95102 of one line each,
    // slip 95103 of three (西药, 草药, 西药) at list price 0.130.
    QTest::newRow("two slips of one line each: what was charged")
        << 4 << QStringList{"SHOUFEIDANJUHAO", QString::number(int(TWanNengBiJiao::XiaoYu)), "95103", "MLSN", eq, "7003"}
        << false << "XJJE" << QStringList{"0.38", "0.38"} << "0.76";
    QTest::newRow("a slip's three lines") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "95103"} << false << "XJJE"
                                          << QStringList{"0.37", "0.38", "0.38"} << "1.13";
    QTest::newRow("a slip's discount by line") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "95103"} << false << "YHJE"
                                               << QStringList{"0.01", "0.01", "0.02"} << "0.04";
    QTest::newRow("some lines of a slip: their shares") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "95103", "LB_3MDLB", eq, "西药"}
                                                        << false << "XJJE" << QStringList{"0.38", "0.38"} << "0.76";
    QTest::newRow("one category over slips") << 4 << QStringList{"LB_3MDLB", eq, "草药"} << false << "XJJE"
                                             << QStringList{"0.37", "0.38", "0.38"} << "1.13";
    // With OR the line of an item no longer in the catalogue stays.
    QTest::newRow("category or slip") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "9001", "LB_3MDLB", eq, "草药"} << true
                                      << "XJJE" << QStringList{"0.37", "0.38", "0.38", "12343.17", "2.50"}
                                      << "12346.80";
    const QString gt = QString::number(int(TWanNengBiJiao::DaYu));
    QTest::newRow("slips charged otherwise: what each charged") << 4 << QStringList{"SHOUFEIDANJUHAO", gt, "97000"}
                                                                << false << "XJJE"
                                                                << QStringList{"0.30", "0.99", "12.55", "2.00", "2.01", "2.01"}
                                                                << "19.86";
    QTest::newRow("slips charged otherwise: discounts") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "97001"} << false
                                                        << "YHJE" << QStringList{"0.03", "0.06"} << "0.09";
    QTest::newRow("of equal lines the first takes the cent")
        << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "97003", "MLSN", eq, "7002"} << false << "XJJE"
        << QStringList{"2.01"} << "2.01";
    QTest::newRow("slips charged otherwise, one category")
        << 4 << QStringList{"SHOUFEIDANJUHAO", gt, "97000", "LB_3MDLB", eq, "西药"} << false << "XJJE"
        << QStringList{"0.99", "12.55", "2.00", "2.01", "2.01"} << "19.56";
    QTest::newRow("slips charged otherwise, another category") << 4 << QStringList{"LB_3MDLB", eq, "中成药"} << false
                                                                << "XJJE" << QStringList{"0.30"} << "0.30";
    QTest::newRow("slips charged otherwise, by the amount shown")
        << 4 << QStringList{"SHOUFEIDANJUHAO", gt, "97000", "XJJE", eq, "2.01"} << false << "XJJE"
        << QStringList{"2.01", "2.01"} << "4.02";
    // Slip 96005 charged 3.01 (list 3.21) for lines of 2.00 (list 2.10), one
    // without a price and 1.00 (list 1.10): the line without one shows none
    // and takes no part; the cent goes to the largest line that has one.
    QTest::newRow("a line without a price") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "96005", "MLSN", eq, "7002"}
                                            << false << "XJJE" << QStringList{"", "1.00", "2.01"} << "3.01";
    QTest::newRow("a line without a price, discounts") << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "96005"} << false
                                                       << "YHJE" << QStringList{"", "0.10", "0.10"} << "0.20";
    // 96006 charged 0.01 for a line without a price and one of 0.00.
    QTest::newRow("the difference beside a line without a price")
        << 4 << QStringList{"SHOUFEIDANJUHAO", eq, "96006", "MLSN", eq, "7002"} << false << "XJJE"
        << QStringList{"", "0.01"} << "0.01";
    // Slips of April: 96001 charged 1.01 (list 1.10) for a line of 1.00, 96002
    // as its lines add up; the slips charged otherwise above are of March.
    const QString april = QStringLiteral("2024-03-31");
    QTest::newRow("a month's slips, one category: what each charged")
        << 4 << QStringList{"SHOUFEISHIJIAN", gt, april, "LB_3MDLB", eq, "西药"} << false << "XJJE"
        << QStringList{"1.01", "2.00"} << "3.01";
    QTest::newRow("a month's discounts") << 4 << QStringList{"SHOUFEISHIJIAN", gt, april} << false << "YHJE"
                                         << QStringList{"0.00", "0.09"} << "0.09";
    // A line's condition before the operator's: their values bound in turn.
    QTest::newRow("an item charged by one operator")
        << 4 << QStringList{"MLSN", eq, "7001", "SHOUFEIYUANMINGCHENG", eq, "收费员"} << false << "XJJE"
        << QStringList{"1.01", "2.50"} << "3.51";
    // Linked with OR, slips outside the month keep their lines of the item.
    QTest::newRow("a month's slips or an item")
        << 4 << QStringList{"SHOUFEISHIJIAN", gt, april, "MLSN", eq, "7001"} << true << "XJJE"
        << QStringList{"0.38", "1.01", "12.55", "2.00", "2.00", "2.01", "2.50"} << "22.45";
    QTest::newRow("goods-out of a month") << 9 << QStringList{"HUAJIASHIJIAN", gt, april} << false << "XJ"
                                          << QStringList{"1.01", "2.00"} << "3.01";
    QTest::newRow("an order's lines, self-supplied apart") << 7 << QStringList{"YIZHUJILUSN", eq, "6003"} << false
                                                          << "JINE_K2" << QStringList{"0.37", "0.38", "0.38"} << "1.13";
    QTest::newRow("orders, each rounded once") << 6 << QStringList{"YIZHUJILUSN", ge, "6002"} << false << "JINE_K2"
                                               << QStringList{"0.38", "0.38", "0.75"} << "1.51";
    QTest::newRow("a goods-in document's lines") << 8 << QStringList{"RUKUDANJUHAO", eq, "8002"} << false << "RKXJ"
                                                 << QStringList{"0.37", "0.38"} << "0.75";
    QTest::newRow("a goods-out document's lines") << 9 << QStringList{"CHUKUDANJUHAO", eq, "8102"} << false << "XJ"
                                                  << QStringList{"0.37", "0.38"} << "0.75";
    // Goods-out documents issued for the slips charged otherwise show what
    // each slip charged: 2.31, 12.55 (on two documents) and 4.01.
    QTest::newRow("goods-out for slips charged otherwise") << 9 << QStringList{"CHUKUDANJUHAO", gt, "8200"} << false
                                                           << "XJ"
                                                           << QStringList{"0.30", "2.00", "2.01", "2.01", "2.50",
                                                                          "5.00", "5.05"}
                                                           << "18.87";
    QTest::newRow("goods-out for slips charged otherwise, one item")
        << 9 << QStringList{"CHUKUDANJUHAO", gt, "8200", "MLSN", eq, "7001"} << false << "XJ"
        << QStringList{"2.00", "2.01", "2.50", "5.00", "5.05"} << "16.56";
    // Document 8160 reads its slip's 3.02 and 0.77 (0.52 and 0.25), not the
    // 0.76 its own lines add up to.
    QTest::newRow("goods-out of a slip with a treatment between its drugs")
        << 9 << QStringList{"CHUKUDANJUHAO", eq, "8160"} << false << "XJ" << QStringList{"0.25", "0.52", "3.02"}
        << "3.79";
    QTest::newRow("goods-out for slips charged otherwise, by the amount shown")
        << 9 << QStringList{"CHUKUDANJUHAO", gt, "8200", "XJ", eq, "2.01"} << false << "XJ"
        << QStringList{"2.01", "2.01"} << "4.02";
}

void TestWanNengChaXun::rowsAreSharesOfTheirDocument()
{
    QFETCH(int, subject);
    QFETCH(QStringList, conditions);
    QFETCH(bool, either);
    QFETCH(QString, money);
    QFETCH(QStringList, rows);
    QFETCH(QString, sum);
    // Documents of lines of 3 x 0.125, each 0.375, the first one's key last.
    if (clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 95101")).toInt() == 0) {
        QVERIFY(clinictest::addItem(7003, QStringLiteral("草药"), QStringLiteral("甘草")));
        QVERIFY(clinictest::addItem(7004, QStringLiteral("中成药"), QStringLiteral("丸剂")));
        QVERIFY(clinictest::addItem(7005, QStringLiteral("诊疗"), QStringLiteral("换药"), QStringLiteral("次"))
                && clinictest::addItem(7006, QStringLiteral("西药"), QStringLiteral("阿莫西林"))
                && clinictest::addItem(7007, QStringLiteral("西药"), QStringLiteral("阿司匹林")));
        QStringList fixture;
        // Each slip's head: what it charged, at list price and as executed.
        const QString head = QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, XJ_A1K1, "
                                            "XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4) VALUES (%1, '2024-03-08 "
                                            "08:00:00', '甲', 0, 0, %2, %3, %3, 0)");
        fixture << head.arg(95101).arg(QStringLiteral("0.38"), QStringLiteral("0.38"))
                << head.arg(95102).arg(QStringLiteral("0.38"), QStringLiteral("0.38"))
                << head.arg(95103).arg(QStringLiteral("1.17"), QStringLiteral("1.13"));
        // Slips charged other than their lines' rounded sum (an item of order
        // lines at several prices on one line at the average price cut to
        // three decimals): the receipt gives the difference to the line of
        // the largest share, the first of them. 97001 charged 2.31 (list
        // 2.40) for 2.00 and 0.30 (list 2.00 and 0.36); 97002 12.55 for
        // 12.50; 97003 4.01 for two lines of 2.00; 97004 0.99 for 1.00.
        fixture << head.arg(97001).arg(QStringLiteral("2.40"), QStringLiteral("2.31"))
                << head.arg(97002).arg(QStringLiteral("12.55"), QStringLiteral("12.55"))
                << head.arg(97003).arg(QStringLiteral("4.01"), QStringLiteral("4.01"))
                << head.arg(97004).arg(QStringLiteral("0.99"), QStringLiteral("0.99"));
        const QString charged = QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, "
                                               "DJ_K1, DJ_K2) VALUES (%1, %2, %3, '品目', %4, %5, %6)");
        fixture << charged.arg(97001).arg(1).arg(7001).arg(1).arg(QStringLiteral("2.000"), QStringLiteral("2.000"))
                << charged.arg(97001).arg(2).arg(7004).arg(3).arg(QStringLiteral("0.120"), QStringLiteral("0.100"))
                << charged.arg(97002).arg(1).arg(7001).arg(5).arg(QStringLiteral("2.500"), QStringLiteral("2.500"))
                << charged.arg(97003).arg(1).arg(7002).arg(1).arg(QStringLiteral("2.000"), QStringLiteral("2.000"))
                << charged.arg(97003).arg(2).arg(7001).arg(1).arg(QStringLiteral("2.000"), QStringLiteral("2.000"))
                << charged.arg(97004).arg(1).arg(7002).arg(1).arg(QStringLiteral("1.000"), QStringLiteral("1.000"));
        fixture << head.arg(96001).arg(QStringLiteral("1.10"), QStringLiteral("1.01"))
                << head.arg(96002).arg(QStringLiteral("2.00"), QStringLiteral("2.00"))
                << charged.arg(96001).arg(1).arg(7001).arg(1).arg(QStringLiteral("1.000"), QStringLiteral("1.000"))
                << charged.arg(96002).arg(1).arg(7002).arg(2).arg(QStringLiteral("1.000"), QStringLiteral("1.000"))
                << QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = '2024-04-02 10:00', SHOUFEIYUANSN = 5 WHERE "
                                  "SHOUFEIDANJUHAO IN (96001, 96002)");
        fixture << head.arg(96005).arg(QStringLiteral("3.21"), QStringLiteral("3.01"))
                << charged.arg(96005).arg(1).arg(7002).arg(1).arg(QStringLiteral("2.100"), QStringLiteral("2.000"))
                << charged.arg(96005).arg(2).arg(7002).arg(1).arg(QStringLiteral("NULL"), QStringLiteral("NULL"))
                << charged.arg(96005).arg(3).arg(7002).arg(1).arg(QStringLiteral("1.100"), QStringLiteral("1.000"))
                << head.arg(96006).arg(QStringLiteral("0.01"), QStringLiteral("0.01"))
                << charged.arg(96006).arg(1).arg(7002).arg(1).arg(QStringLiteral("NULL"), QStringLiteral("NULL"))
                << charged.arg(96006).arg(2).arg(7002).arg(1).arg(QStringLiteral("0.000"), QStringLiteral("0.000"));
        const QString line = QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K1, "
                                            "DJ_K2) VALUES (%1, %2, %3, '品目', 3, %4, 0.125)");
        fixture << line.arg(95101).arg(1).arg(7003).arg(QStringLiteral("0.125"))
                << line.arg(95102).arg(1).arg(7003).arg(QStringLiteral("0.125"))
                << line.arg(95103).arg(3).arg(7002).arg(QStringLiteral("0.130"))
                << line.arg(95103).arg(1).arg(7001).arg(QStringLiteral("0.130"))
                << line.arg(95103).arg(2).arg(7003).arg(QStringLiteral("0.130"));
        // Order 6003: two own lines and a self-supplied one; 6004 and 6005 one line each.
        const QString order = QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, YIZHUSHIJIAN, BINGRENSN, YIZHUZHESN, "
                                             "SHOUFEIBIAOZHI) VALUES (%1, '2024-03-08 09:30', 2001, 3, FALSE)");
        const QString orderLine = QStringLiteral(
            "INSERT INTO G_YIZHU_A2 (MINGXIJILUSN, YIZHUJILUSN, MLSN, MC, YONGLIANG, PINDU, TIANSHU, DANJIA_K1, "
            "DANJIA_K2, SHIFOUZIBEI) VALUES (%1, %2, %3, '品目', 3, 1, 1, 0.125, 0.125, %4)");
        fixture << order.arg(6003) << order.arg(6004) << order.arg(6005)
                << orderLine.arg(60033).arg(6003).arg(7002).arg(QStringLiteral("TRUE"))
                << orderLine.arg(60032).arg(6003).arg(7003).arg(QStringLiteral("FALSE"))
                << orderLine.arg(60031).arg(6003).arg(7001).arg(QStringLiteral("FALSE"))
                << orderLine.arg(60041).arg(6004).arg(7001).arg(QStringLiteral("FALSE"))
                << orderLine.arg(60051).arg(6005).arg(7001).arg(QStringLiteral("FALSE"));
        fixture << QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, RUKUDANLEIXING, "
                                  "DENGJISHIJIAN) VALUES (8002, 1, '2024-02-02 08:00', '普通进货入库', '2024-02-02 08:00')")
                << QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, RUKUSHULIANG, "
                                  "SHENGYUSHULIANG, JJ, SJ) VALUES (80022, 8002, 7003, '甘草', 3, 3, 0.125, 0.2)")
                << QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, RUKUSHULIANG, "
                                  "SHENGYUSHULIANG, JJ, SJ) VALUES (80021, 8002, 7001, '基药甲', 3, 3, 0.125, 0.2)")
                << QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING) "
                                  "VALUES (8102, 1, '2024-02-04 08:00', '前台划价销售')")
                << QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) VALUES "
                                  "(8102, 81022, 7003, '甘草', 3, 0.125, 0.1)")
                << QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) VALUES "
                                  "(8102, 81021, 7001, '基药甲', 3, 0.125, 0.1)");
        // Goods-out documents of the slips charged otherwise. The slip's
        // difference goes to the largest line of its largest line's item, the
        // first of them: 97002's 5 units on 8201 (2) and 8202 (2 and 1) give
        // it to 8201; 97001's to its 7001, 97003's to its first line's 7002.
        const QString out = QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, "
                                           "CHUKUDANLEIXING, SHOUFEIDANJUHAO) VALUES (%1, 1, '2024-03-08 08:00', "
                                           "'前台划价销售', %2)");
        const QString outLine = QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) "
                                               "VALUES (%1, %2, %3, '品目', %4, %5, 0.1)");
        fixture << out.arg(8201).arg(97002) << out.arg(8202).arg(97002) << out.arg(8203).arg(97001)
                << out.arg(8204).arg(97003) << outLine.arg(8201).arg(82011).arg(7001).arg(2).arg(QStringLiteral("2.5"))
                << outLine.arg(8202).arg(82021).arg(7001).arg(2).arg(QStringLiteral("2.5"))
                << outLine.arg(8202).arg(82022).arg(7001).arg(1).arg(QStringLiteral("2.5"))
                << outLine.arg(8203).arg(82031).arg(7004).arg(3).arg(QStringLiteral("0.1"))
                << outLine.arg(8203).arg(82032).arg(7001).arg(1).arg(QStringLiteral("2"))
                << outLine.arg(8204).arg(82041).arg(7001).arg(1).arg(QStringLiteral("2"))
                << outLine.arg(8204).arg(82042).arg(7002).arg(1).arg(QStringLiteral("2"))
                << out.arg(8150).arg(96001) << out.arg(8151).arg(96002)
                << outLine.arg(8150).arg(81501).arg(7001).arg(1).arg(QStringLiteral("1"))
                << outLine.arg(8151).arg(81511).arg(7002).arg(2).arg(QStringLiteral("1"))
                << QStringLiteral("UPDATE G_KC_C1 SET HUAJIASHIJIAN = '2024-04-02 10:00' WHERE CHUKUDANJUHAO IN "
                                  "(8150, 8151)");
        // Slip 96007: 3 x 1.005, a treatment of 0.005, 3 x 0.255, charged
        // 3.79 (3.02, 0.00, 0.77); its goods-out document 8160 holds the two
        // drugs, the second from two batches.
        fixture << head.arg(96007).arg(QStringLiteral("3.79"), QStringLiteral("3.79"))
                << charged.arg(96007).arg(1).arg(7006).arg(3).arg(QStringLiteral("1.005"), QStringLiteral("1.005"))
                << charged.arg(96007).arg(2).arg(7005).arg(1).arg(QStringLiteral("0.005"), QStringLiteral("0.005"))
                << charged.arg(96007).arg(3).arg(7007).arg(3).arg(QStringLiteral("0.255"), QStringLiteral("0.255"))
                << out.arg(8160).arg(96007)
                << outLine.arg(8160).arg(81601).arg(7006).arg(3).arg(QStringLiteral("1.005"))
                << outLine.arg(8160).arg(81602).arg(7007).arg(2).arg(QStringLiteral("0.255"))
                << outLine.arg(8160).arg(81603).arg(7007).arg(1).arg(QStringLiteral("0.255"));
        QVERIFY(queriestest::execAll(fixture));
    }
    window(subject);
    registrationtest::Answers answers;
    m_window->findChild<QAction*>(either ? "action_ConditionLink_Or" : "action_ConditionLink_And")->setChecked(true);
    for (int i = 0; i + 2 < conditions.size(); i += 3) {
        const int c = col(conditions.at(i));
        const int type = m_window->MoXing->record().field(c).metaType().id();
        const QVariant value = type == QMetaType::QString   ? QVariant(conditions.at(i + 2))
                               : type == QMetaType::Double  ? QVariant(conditions.at(i + 2).toDouble())
                               : type == QMetaType::QDateTime || type == QMetaType::QDate
                                   ? QVariant(QDate::fromString(conditions.at(i + 2), Qt::ISODate))
                                                              : QVariant(conditions.at(i + 2).toLongLong());
        QVERIFY(m_window->SheZhiTiaoJian(c, TWanNengBiJiao(conditions.at(i + 1).toInt()), value));
    }
    // The rows as the list shows them; their total as the rows add up, the
    // same in the sheet the list exports.
    const int c = col(money);
    QStringList texts;
    for (int r = 0; r < table()->model()->rowCount(); ++r)
        texts << shown(table(), r, c);
    texts.sort();
    QCOMPARE(texts, rows);
    // The sum of the rows' shares as shown (as over few rows), of their plain
    // shares with the correction apart (as over many), and of each slip and
    // line read once with the shares in memory (as where the rows are many of
    // the lines read; and as the window chooses between those) give the same.
    const QString h = table()->model()->headerData(c, Qt::Horizontal).toString();
    for (const auto& [few, share] : {std::pair<qint64, qint64>{10000, 0}, {10000, 6}, {-1, 0}, {-1, qint64(1) << 40},
                                     {-1, 6}}) {
        m_window->YiBianHeJiHangShu = few;
        m_window->YiCiHeJiBeiShu = share;
        m_window->ZhiXingTiaoJianChaXun();
        table()->setCurrentIndex(table()->model()->index(0, c));
        m_window->findChild<QAction*>(QStringLiteral("action_ClearAllTotal"))->trigger();
        m_window->findChild<QAction*>(QStringLiteral("action_CaculSum"))->trigger();
        QVERIFY2(label("label_CalcResult") == QStringLiteral("统计结果: [%1] 累加值 %2").arg(h, sum),
                 qPrintable(QStringLiteral("%1 (%2 rows at once, one in %3)")
                                .arg(label("label_CalcResult"))
                                .arg(few)
                                .arg(share)));
    }
    QCOMPARE(answers.boxes, QStringList());
}

void TestWanNengChaXun::totalsOfSlipsAreWhatTheyCharged()
{
    // Every line, the lines of slips chosen by slip columns (with AND and
    // with OR), and by a line column: the sum and the average of the
    // amounts add up the rows as shown, and over whole slips that is what
    // the slips charged.
    const QString charged = clinictest::scalar(QStringLiteral(
        "SELECT SUM(COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0)) FROM G_AE23_A1 A WHERE EXISTS (SELECT 1 FROM "
        "G_AE23_A2 B WHERE B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO)")).toString();
    const QList<QStringList> cases{{},
                                   {"XM", "甲", "SHOUFEIDANJUHAO", "97002"},
                                   {"SHOUFEIDANJUHAO", "97001", "SHOUFEIDANJUHAO", "97003"},
                                   {"MLSN", "7001"}};
    for (int i = 0; i < cases.size(); ++i) {
        window(4);
        registrationtest::Answers answers;
        m_window->findChild<QAction*>(i == 2 ? "action_ConditionLink_Or" : "action_ConditionLink_And")->setChecked(true);
        const QStringList& conditions = cases.at(i);
        for (int c = 0; c + 1 < conditions.size(); c += 2) {
            const int k = col(conditions.at(c));
            const QVariant value = conditions.at(c) == QLatin1String("XM") ? QVariant(conditions.at(c + 1))
                                                                             : QVariant(conditions.at(c + 1).toInt());
            QVERIFY(m_window->SheZhiTiaoJian(k, i == 1 && c == 2 ? TWanNengBiJiao::BuDengYu : TWanNengBiJiao::DengYu,
                                             value));
        }
        auto* model = qobject_cast<QSqlQueryModel*>(table()->model());
        while (model->canFetchMore())
            model->fetchMore();
        const int amount = col(QStringLiteral("XJJE"));
        qint64 cents = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            cents += jine::fen(QVariant(shown(table(), r, amount)), -1);
        QVERIFY(model->rowCount() > 0);
        if (conditions.isEmpty())
            QCOMPARE(jine::wenBen(cents), jine::wenBen(jine::fen(QVariant(charged), -1)));
        table()->setCurrentIndex(model->index(0, amount));
        m_window->findChild<QAction*>(QStringLiteral("action_CaculSum"))->trigger();
        m_window->findChild<QAction*>(QStringLiteral("action_CaculAvg"))->trigger();
        QCOMPARE(label("label_CalcResult"), QStringLiteral("统计结果: [小计金额] 累加值 %1 [小计金额] 平均值 %2")
                                                .arg(jine::wenBen(cents),
                                                     jine::wenBen(jine::fenTan(cents, 1, model->rowCount()))));
        QCOMPARE(answers.boxes, QStringList());
        delete m_window;
    }
}

void TestWanNengChaXun::fitsEveryScreen()
{
    // The lines of slip 9001 listed, with a word in each of its word columns,
    // and the export pop-up of the list's menu open: under the exit button,
    // near the window's bottom edge.
    const QString words = QStringLiteral("UPDATE G_AE23_A1 SET FUKUAN_A1 = %1, FUKUAN_A2 = %2, SHOUFEIFANGSHI = %3, "
                                         "YAOPINCAILIAOCHUKU = %4 WHERE SHOUFEIDANJUHAO = 9001");
    const auto quoted = [](const QString& word) { return QStringLiteral("'%1'").arg(word); };
    QVERIFY(clinictest::exec(words.arg(quoted(RivaZedIre::FuKuanA1_ChengZhenZhiGongJiBenYiLiaoBaoXian),
                                       quoted(RivaZedIre::FuKuanA2_QiTaYiDongZhiFu),
                                       quoted(RivaZedIre::ShouFeiFangShi_YiZhuShouFei),
                                       quoted(RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu))));
    const auto unchanged = qScopeGuard([&words] {
        clinictest::exec(words.arg(QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL"),
                                   QStringLiteral("NULL")));
    });
    // A slip of a payer of a long name with two lines of an item of a long
    // name at the widest price: one charged in seven figures, one given
    // seven figures off (its list total 9999999.90, charged 5000000.00).
    QVERIFY(queriestest::execAll({
        QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, "
                       "XJ_A2K3, XJ_A2K4, SHOUFEIYUANSN, YISHENGSN, KESHISN) VALUES (9090, '2024-03-06 00:00:00', '%1', "
                       "0, 0, 9999999.90, 5000000.00, 5000000.00, 0, 5, 3, 2)")
            .arg(clinictest::LongPatientName),
        QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K1, DJ_K2) VALUES "
                       "(9090, 90901, 7999, '%1', 50, 99999.999, 99999.999)")
            .arg(clinictest::LongItemName),
        QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K1, DJ_K2) VALUES "
                       "(9090, 90902, 7999, '%1', 50, 99999.999, 0.001)")
            .arg(clinictest::LongItemName)}));
    const auto withoutWide = qScopeGuard([] {
        clinictest::exec(QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = 9090"));
        clinictest::exec(QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9090"));
    });
    CLINIC_FIT_CHECK("TWanNengChaXun", [] { return new TWanNengChaXun(Glo_DangQianHuiHua, nullptr); },
                     clinictest::FitOptions{[](QWidget* w) {
                         w->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"))->setCurrentIndex(4);
                         auto* list = w->findChild<QTableView*>(QStringLiteral("tableView_JieGuo"));
                         if (!list->model() || list->model()->rowCount() == 0)
                             return false;
                         // The two slips' lines only (other cases leave slips of their own).
                         auto* window = static_cast<TWanNengChaXun*>(w);
                         const int slip = int(window->ZiDuanMing.indexOf(QStringLiteral("SHOUFEIDANJUHAO")));
                         if (!window->SheZhiTiaoJian(slip, TWanNengBiJiao::JieYu, 9001, 9090) ||
                             list->model()->rowCount() != 4)
                             return false;
                         w->findChild<QAction*>(QStringLiteral("action_ExportToExcel"))->trigger();
                         return true;
                     }});
}

QTEST_MAIN(TestWanNengChaXun)
#include "tst_wannengchaxun.moc"
