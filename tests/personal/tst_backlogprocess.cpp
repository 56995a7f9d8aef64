#include "PersonalTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TBacklogProcess.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TMenZhenSuiFangZhiXing.h"
#include "TWoDeGongZuoBiJi.h"
#include "TXueXiYuanDi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TYiZhuShuXie.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

using namespace personaltest;

namespace {

QTableView* lieBiao(QWidget* w)
{
    return w->findChild<QTableView*>(QStringLiteral("tableView_Backlog"));
}

// A to-do of operator `receiver` for the document; its number.
int daiBan(int linked, const QString& kind, int receiver = 1)
{
    if (!dm()->ChuangJianDaiBan(true, linked, receiver, receiver, kind, QStringLiteral("姓名:张三"), QString()))
        return -1;
    return clinictest::scalar(QStringLiteral("SELECT MAX(DANJUHAO) FROM G_DAIBAN_A1")).toInt();
}

bool riZhi(int logSN, int patient, bool signed_ = false)
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN,"
                                           " ZHUSHU, SHIFOUDAIBAN, SHENQIANZHESN, R_LASTMODIFYTIME) VALUES (%1, %2, 1,"
                                           " '2024-03-05 09:30:00', '咳嗽', TRUE, %3, '2024-03-05 09:30:00')")
                                .arg(logSN)
                                .arg(patient)
                                .arg(signed_ ? QStringLiteral("1") : QStringLiteral("NULL")));
}

template <class T>
QList<T*> xieChuangKou()
{
    QList<T*> list;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (T* t = qobject_cast<T*>(w); t && t->isVisible())
            list << t;
    }
    return list;
}

} // namespace

class TestBacklogProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsOwnPendingToDosByKind();
    void processingReopensTheDocument_data();
    void processingReopensTheDocument();
    void processingRefusals_data();
    void processingRefusals();
    void deletionKeepsTheDocumentAndSaysSo();
    void menuActionsOpenOneWindowEach();
    void fitsEveryScreen();

private:
    GeRenHuanJing* m_env = nullptr;
};

void TestBacklogProcess::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestBacklogProcess::init()
{
    m_env = new GeRenHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(bingRen(1001, QStringLiteral("张三"), QStringLiteral("ZS")));
    QVERIFY(bingRen(1002, QStringLiteral("李四"), QStringLiteral("LS"), true));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE)"
                                            " VALUES (2, '赵医生', 1, FALSE, TRUE)")));
}

void TestBacklogProcess::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestBacklogProcess::listsOwnPendingToDosByKind()
{
    const int western = daiBan(7001, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi);
    const int chinese = daiBan(7002, RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi);
    const int order = daiBan(8001, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu);
    daiBan(7003, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi, 2); // another operator's
    TBacklogProcess window(Glo_DangQianHuiHua, nullptr);
    window.show();
    // Nothing until asked.
    QVERIFY(!lieBiao(&window)->model() || lieBiao(&window)->model()->rowCount() == 0);
    auto* kind = window.findChild<QComboBox*>(QStringLiteral("comboBox_DaiBanLeiXing"));
    QCOMPARE(kind->count(), 4);
    QCOMPARE(kind->currentText(), RivaZedIre::XuanZe_QuanBu);

    const QList<QPair<int, QStringList>> cases{
        {0, {QString::number(order), QString::number(chinese), QString::number(western)}},
        {1, {QString::number(western)}},
        {2, {QString::number(chinese)}},
        {3, {QString::number(order)}}};
    for (const auto& [index, expected] : cases) {
        kind->setCurrentIndex(index);
        anNiu(&window, "pushButton_ChaXun");
        QCOMPARE(lieZhi(lieBiao(&window), QStringLiteral("DANJUHAO")), expected);
        QCOMPARE(lieBiao(&window)->currentIndex().row(), 0);
    }
    // The summary and the sender are shown; the link columns are hidden.
    QCOMPARE(lieZhi(lieBiao(&window), QStringLiteral("FASONGZHE")), QStringList{QStringLiteral("管理员")});
    QVERIFY(lieBiao(&window)->isColumnHidden(7) && lieBiao(&window)->isColumnHidden(9));
    QVERIFY(!lieBiao(&window)->isColumnHidden(5));
}

void TestBacklogProcess::processingReopensTheDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("Western visit log") << RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi;
    QTest::newRow("Chinese-medicine visit log") << RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi;
    QTest::newRow("order") << RivaZedIre::DaiBanLeiXing_MenZhenYiZhu;
}

void TestBacklogProcess::processingReopensTheDocument()
{
    QFETCH(QString, kind);
    const bool order = kind == RivaZedIre::DaiBanLeiXing_MenZhenYiZhu;
    if (order) {
        QVERIFY(clinictest::addOrder(8001, 1001, {}));
        QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE")));
    } else {
        QVERIFY(riZhi(7001, 1001));
    }
    const int toDo = daiBan(order ? 8001 : 7001, kind);
    TBacklogProcess window(Glo_DangQianHuiHua, nullptr);
    window.show();
    anNiu(&window, "pushButton_ChaXun");
    // No: nothing happens.
    {
        XiaoXi no(QMessageBox::No);
        anNiu(&window, "pushButton_ChuLi");
        QTRY_COMPARE(no.texts.size(), 1);
        QVERIFY(clinictest::nth(no.texts, 0).startsWith(QStringLiteral("确认处理该待办吗?")));
        QVERIFY(clinictest::nth(no.texts, 0).contains(QStringLiteral("摘要信息:姓名:张三")));
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")).toInt(), 1);
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_ChuLi");
        QTRY_COMPARE(yes.texts.size(), 1);
    }
    // Closed as handled, the document no longer parked, the list reloaded.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DANJUHAO, SHIFOUSHANCHU, BANLIZHESN, BANLISHIJIAN IS NOT NULL,"
                                               " SHANCHUZHESN, SHANCHUSHIJIAN FROM G_DAIBAN_A2")),
             QStringList{QStringLiteral("%1|false|1|true|NULL|NULL").arg(toDo)});
    QCOMPARE(clinictest::scalar(order ? QStringLiteral("SELECT SHIFOUDAIBAN FROM G_YIZHU_A1")
                                      : QStringLiteral("SELECT SHIFOUDAIBAN FROM G_MR_A1"))
                 .toBool(),
             false);
    QCOMPARE(lieBiao(&window)->model()->rowCount(), 0);
    if (order) {
        const QList<TYiZhuShuXie*> writers = xieChuangKou<TYiZhuShuXie>();
        QCOMPARE(writers.size(), 1);
        QCOMPARE(writers.first()->YiZhuJiLuSN, 8001);
        QVERIFY(!writers.first()->ZhiDu);
        QCOMPARE(writers.first()->HuiYuanLeiXing, RivaZedIre::XuanZe_FeiHuiYuan);
    } else {
        const QList<TMenZhenRiZhiShuXie*> writers = xieChuangKou<TMenZhenRiZhiShuXie>();
        QCOMPARE(writers.size(), 1);
        QCOMPARE(writers.first()->RiZhiSN(), 7001);
        const bool chinese = kind == RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi;
        auto* pages = writers.first()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_MenZhenRiZhi"));
        QCOMPARE(pages->currentWidget()->objectName(), chinese ? QStringLiteral("page_ZhongYi") : QStringLiteral("page_XiYi"));
    }
}

void TestBacklogProcess::processingRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    const QString log = RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi;
    const QString order = RivaZedIre::DaiBanLeiXing_MenZhenYiZhu;
    QTest::newRow("log signed meanwhile") << log << QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = 2")
                                          << QStringLiteral("该门诊日志已经审签,不能修改");
    QTest::newRow("order charged meanwhile") << order << QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE")
                                             << QStringLiteral("该医嘱已收费,不能更改!");
    QTest::newRow("archive sealed") << log << QStringLiteral("UPDATE G_JCXXB SET ISLOCKED = TRUE")
                                    << QStringLiteral("处理失败,可能关联的业务单据已被处理或锁定!");
    QTest::newRow("log gone") << log << QStringLiteral("DELETE FROM G_MR_A1")
                              << QStringLiteral("处理失败,可能关联的业务单据已被处理或锁定!");
    QTest::newRow("closed at another desk") << order << QStringLiteral("DELETE FROM G_DAIBAN_A1")
                                            << QStringLiteral("处理失败,可能关联的业务单据已被处理或锁定!");
}

void TestBacklogProcess::processingRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    const bool order = kind == RivaZedIre::DaiBanLeiXing_MenZhenYiZhu;
    QVERIFY(order ? clinictest::addOrder(8001, 1001, {}) : riZhi(7001, 1001));
    daiBan(order ? 8001 : 7001, kind);
    TBacklogProcess window(Glo_DangQianHuiHua, nullptr);
    window.show();
    anNiu(&window, "pushButton_ChaXun");
    QVERIFY(clinictest::exec(setup));
    const QStringList before = clinictest::tablesOf({"G_DAIBAN_A1", "G_DAIBAN_A2", "G_MR_A1", "G_YIZHU_A1"});
    XiaoXi boxes;
    anNiu(&window, "pushButton_ChuLi");
    QTRY_COMPARE(boxes.texts.size(), 2);
    QCOMPARE(clinictest::nth(boxes.texts, 1), message);
    QCOMPARE(clinictest::tablesOf({"G_DAIBAN_A1", "G_DAIBAN_A2", "G_MR_A1", "G_YIZHU_A1"}), before);
    QVERIFY(xieChuangKou<TMenZhenRiZhiShuXie>().isEmpty() && xieChuangKou<TYiZhuShuXie>().isEmpty());
}

void TestBacklogProcess::deletionKeepsTheDocumentAndSaysSo()
{
    QVERIFY(riZhi(7001, 1001));
    const int toDo = daiBan(7001, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi);
    TBacklogProcess window(Glo_DangQianHuiHua, nullptr);
    window.show();
    // No row current: nothing is asked.
    {
        XiaoXi none;
        anNiu(&window, "pushButton_ShanChu");
        anNiu(&window, "pushButton_ChuLi");
        QTest::qWait(50);
        QVERIFY(none.texts.isEmpty());
    }
    anNiu(&window, "pushButton_ChaXun");
    const QStringList before = clinictest::tablesOf({"G_DAIBAN_A1", "G_DAIBAN_A2", "G_MR_A1"});
    {
        XiaoXi no(QMessageBox::No);
        anNiu(&window, "pushButton_ShanChu");
        QTRY_COMPARE(no.texts.size(), 1);
        // The question tells what happens: the visit log stays.
        QVERIFY(clinictest::nth(no.texts, 0).contains(QStringLiteral("单据仍然保留")));
        QVERIFY(!clinictest::nth(no.texts, 0).contains(QStringLiteral("一并删除")));
    }
    QCOMPARE(clinictest::tablesOf({"G_DAIBAN_A1", "G_DAIBAN_A2", "G_MR_A1"}), before);
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_ShanChu");
        QTRY_COMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DANJUHAO, SHIFOUSHANCHU, SHANCHUZHESN, SHANCHUSHIJIAN IS NOT NULL,"
                                               " BANLIZHESN, BANLISHIJIAN FROM G_DAIBAN_A2")),
             QStringList{QStringLiteral("%1|true|1|true|NULL|NULL").arg(toDo)});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MENZHENJILUSN, SHIFOUDAIBAN FROM G_MR_A1")),
             QStringList{QStringLiteral("7001|false")});
    QCOMPARE(lieBiao(&window)->model()->rowCount(), 0);
}

void TestBacklogProcess::menuActionsOpenOneWindowEach()
{
    struct Action
    {
        const char* name;
        const char* menu;
        QString text;
        int right;
        std::function<QWidget*()> open;
    };
    const QList<Action> actions{
        {"action_WoDeShiXiang_ChuLiDaiBan", "menu_WoDeShiXiang", QStringLiteral("处理我的待办"), 0,
         [] { return Glo_BacklogProcess_ShiLi; }},
        {"action_WoDeShiXiang_WoDeGongZuoBiJi", "menu_WoDeShiXiang", QStringLiteral("我的工作笔记"), 0,
         [] { return Glo_WoDeGongZuoBiJi_ShiLi; }},
        {"action_XueXiYuanDi", "menu_WoDeShiXiang", QStringLiteral("学习园地"), 0, [] { return Glo_XueXiYuanDi_ShiLi; }},
        {"action_MenZhenGuanLi_SuiFangYuYue", "menu_MenZhenGuanLi", QStringLiteral("门诊随访预约计划"), 10840,
         [] { return Glo_MenZhenSuiFangYuYue_ShiLi; }},
        {"action_MenZhenGuanLi_SuiFangZhiXingDengJi", "menu_MenZhenGuanLi", QStringLiteral("门诊随访执行登记"), 10850,
         [] { return Glo_MenZhenSuiFangZhiXing_ShiLi; }}};
    QVERIFY(dm()->ShouQuan(1, {10840, 10850}, {false, false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    dengLu<TYongHuDengLu>();
    for (const Action& a : actions) {
        auto* action = main->findChild<QAction*>(QLatin1String(a.name));
        QVERIFY2(action, a.name);
        QCOMPARE(action->text(), a.text);
        QVERIFY(main->findChild<QMenu*>(QLatin1String(a.menu))->actions().contains(action));
        if (a.right > 0) {
            XiaoXi refused;
            action->trigger();
            QTRY_COMPARE(refused.texts.size(), 1);
            QVERIFY2(clinictest::nth(refused.texts, 0).contains(QStringLiteral("的授权")), qPrintable(clinictest::nth(refused.texts, 0)));
            QVERIFY(!a.open());
        }
    }
    QVERIFY(dm()->ShouQuan(1, {10840, 10850}, {true, true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    dengLu<TYongHuDengLu>();
    for (const Action& a : actions) {
        auto* action = main->findChild<QAction*>(QLatin1String(a.name));
        action->trigger();
        QPointer<QWidget> first = a.open();
        QVERIFY2(first && first->isVisible(), a.name);
        first->showMinimized();
        // Used again, the same window comes to the front.
        action->trigger();
        QCOMPARE(a.open(), first.data());
        QVERIFY(!first->isMinimized());
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!first && !a.open(), a.name);
    }
    delete main;
    Glo_ZhuChuangKou = nullptr;
    qApp->setStyleSheet(QString());
}

void TestBacklogProcess::fitsEveryScreen()
{
    daiBan(7001, RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi);
    CLINIC_FIT_CHECK(QStringLiteral("TBacklogProcess"), [] {
        auto* w = new TBacklogProcess(Glo_DangQianHuiHua, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))->click();
        return w;
    });
}

QTEST_MAIN(TestBacklogProcess)
#include "tst_backlogprocess.moc"
