#include "QueriesTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TYiCheXiaoChuKuDanJuChaXun.h"
#include "TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"
#include "TYiCheXiaoShouFeiDanJuChaXun.h"
#include "TYiCheXiaoYiZhuDanChaXun.h"
#include "TYiZhuDanChaXunTongJi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

using namespace queriestest;

namespace {

// Every operator, locked ones and those without the doctor role included, by
// department name (a missing department first), then name.
const QStringList YiCheXiaoTest_SuoYou{"(全部)|-1",        "无科室医生 (6)  []|6", "停用医生 (4)  [内科]|4",
                                       "孙医生 (3)  [内科]|3", "收费员 (5)  [内科]|5", "管理员 (1)  [门诊部]|1"};

const QDate YiCheXiaoTest_D5(2024, 3, 5);

} // namespace

// The revoked-slip, revoked-order, revoked goods-out and deleted visit-log
// queries over one fixture of archived rows, and the main window's actions of
// the query windows of this folder.
class TestYiCheXiaoChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void revokedSlipsByRevocationDay_data();
    void revokedSlipsByRevocationDay();
    void revokedSlipColumnsAndExport();
    void revokedOrdersNewestFirst();
    void revokedGoodsOutByRevocationDay();
    void deletedVisitLogsByDeletionDay();
    void fitsEveryScreen();
    // Last: closing its main window ends the session and the connection.
    void menuActionsOpenOneWindowUnderTheirRight();

private:
    template <class W>
    W* open()
    {
        auto* w = new W(Glo_DangQianHuiHua);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        m_window = w;
        return w;
    }
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void range(const char* from, const char* to, const QDate& d1, const QDate& d2)
    {
        child<QDateEdit>(from)->setDate(d1);
        child<QDateEdit>(to)->setDate(d2);
    }
    static void choose(QComboBox* box, int operatorSN)
    {
        box->setCurrentIndex(operatorSN < 0 ? 0 : box->findData(operatorSN, Qt::UserRole));
    }

    ChaXunHuanJing* m_env = nullptr;
    QPointer<QWidget> m_window;
};

void TestYiCheXiaoChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new ChaXunHuanJing;
    QVERIFY(m_env->ok());
    // The save dialog starts on the desktop and keeps its history in the settings: both in the scratch folder.
    qputenv("HOME", QFile::encodeName(m_env->filePath(QString())));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_env->filePath(QStringLiteral(".config"))));
    QVERIFY(QDir(m_env->filePath(QString())).mkpath(QStringLiteral("Desktop")));
    QVERIFY(caoZuoYuan());
    QVERIFY(clinictest::addPatient(2001, QStringLiteral("张三")));
    QVERIFY(clinictest::addItem(7001, QStringLiteral("西药"), QStringLiteral("阿莫西林")));
    QVERIFY(execAll({
        // Slips: (number, charged, revoked, revoker, cashier, patient).
        QStringLiteral("INSERT INTO G_AE23_A1T2 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "SHOUFEIYUANSN, BINGRENSN, XM, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, "
                       "CHEXIAOBEIZHUXINXI) VALUES (8001, '2024-03-01 09:00', '2024-03-05 00:00:00.000', 5, 4, 2001, "
                       "'张三', 0, 0, 2345678.90, 2345678.90, 2345678.80, 0, '收错了')"),
        QStringLiteral("INSERT INTO G_AE23_A1T2 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "SHOUFEIYUANSN, BINGRENSN, XM) VALUES (8002, '2024-03-05 08:00', '2024-03-06 10:00', 1, 5, "
                       "2002, '李四')"),
        QStringLiteral("INSERT INTO G_AE23_A1T2 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "SHOUFEIYUANSN, BINGRENSN, XM) VALUES (8003, '2024-03-05 08:00', '2024-03-05 23:59:59.999', 6, "
                       "1, 2002, '李四')"),
        // Orders: (number, ordered, revoked, revoker, patient).
        QStringLiteral("INSERT INTO G_YIZHU_A1T2 (YIZHUJILUSN, YIZHUSHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "BINGRENSN, YIZHUZHESN) VALUES (4001, '2024-02-01 08:00', '2024-03-05 10:00', 5, 2001, 3)"),
        QStringLiteral("INSERT INTO G_YIZHU_A1T2 (YIZHUJILUSN, YIZHUSHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "BINGRENSN, YIZHUZHESN) VALUES (4002, '2024-03-05 08:00', '2024-03-05 11:00', 1, 999, 3)"),
        QStringLiteral("INSERT INTO G_YIZHU_A1T2 (YIZHUJILUSN, YIZHUSHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "BINGRENSN, YIZHUZHESN) VALUES (4003, '2024-03-05 08:00', '2024-03-04 23:59:59.999', 1, 2001, 3)"),
        // Goods-out: 6001 issued earlier and revoked on the 5th, 6002 issued on the 5th and revoked later.
        QStringLiteral("INSERT INTO G_KC_C1T2 (CHUKUDANJUHAO, HUAJIASHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "CAOZUOYUANSN, CHUKUDANLEIXING, XM) VALUES (6001, '2024-03-01 08:00', '2024-03-05 12:00', 4, 1, "
                       "'前台划价销售', '张三')"),
        QStringLiteral("INSERT INTO G_KC_C1T2 (CHUKUDANJUHAO, HUAJIASHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "CAOZUOYUANSN, CHUKUDANLEIXING, XM) VALUES (6002, '2024-03-05 08:00', '2024-03-07 12:00', 5, 1, "
                       "'前台划价销售', '李四')"),
        QStringLiteral("INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) "
                       "VALUES (6001, 61, 7001, '阿莫西林', 3, 12.346, 8)"),
        QStringLiteral("INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) "
                       "VALUES (6001, 62, 7999, '已删品目', 1, 2, 1)"),
        QStringLiteral("INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) "
                       "VALUES (6002, 63, 7001, '阿莫西林', 1, 12.5, 8)"),
        // Visit logs deleted: by a locked doctor on the 5th, by 管理员 on the 6th.
        QStringLiteral("INSERT INTO G_MR_A1T2 (MENZHENJILUSN, MENZHENSHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "BINGRENSN, SHUXIEZHESN, SHIFOUZHONGYI, ZHUSHU) VALUES (5001, '2024-01-01 08:00', "
                       "'2024-03-05 18:00', 4, 2001, 3, TRUE, '头痛')"),
        QStringLiteral("INSERT INTO G_MR_A1T2 (MENZHENJILUSN, MENZHENSHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                       "BINGRENSN, SHUXIEZHESN) VALUES (5002, '2024-03-05 08:00', '2024-03-06 09:00', 1, 2001, 3)"),
    }));
}

void TestYiCheXiaoChaXun::cleanupTestCase()
{
    delete m_env;
}

void TestYiCheXiaoChaXun::cleanup()
{
    delete m_window;
}

void TestYiCheXiaoChaXun::revokedSlipsByRevocationDay_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("patient");
    QTest::addColumn<int>("cashier");
    QTest::addColumn<int>("revoker");
    QTest::addColumn<QList<int>>("slips");
    const QDate d5 = YiCheXiaoTest_D5;
    QTest::newRow("revoked that day, whenever charged") << d5 << d5 << -1 << -1 << -1 << QList<int>{8001, 8003};
    QTest::newRow("charged that day but revoked later") << d5.addDays(1) << d5.addDays(1) << -1 << -1 << -1
                                                        << QList<int>{8002};
    QTest::newRow("start after end") << d5.addDays(1) << d5 << -1 << -1 << -1 << QList<int>{};
    QTest::newRow("revoker without the doctor role") << d5 << d5.addDays(1) << -1 << -1 << 5 << QList<int>{8001};
    QTest::newRow("revoker without a department") << d5 << d5 << -1 << -1 << 6 << QList<int>{8003};
    QTest::newRow("locked cashier") << d5 << d5 << -1 << 4 << -1 << QList<int>{8001};
    QTest::newRow("payer") << d5 << d5.addDays(1) << 2002 << -1 << -1 << QList<int>{8002, 8003};
    QTest::newRow("payer and cashier") << d5 << d5.addDays(1) << 2002 << 5 << -1 << QList<int>{8002};
}

void TestYiCheXiaoChaXun::revokedSlipsByRevocationDay()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, patient);
    QFETCH(int, cashier);
    QFETCH(int, revoker);
    QFETCH(QList<int>, slips);
    auto* w = open<TYiCheXiaoShouFeiDanJuChaXun>();
    QCOMPARE(items(child<QComboBox>("comboBox_ShouFeiYuan_ShouFeiDanChaXun")), YiCheXiaoTest_SuoYou);
    QCOMPARE(items(child<QComboBox>("comboBox_CheXiaoZhe_ShouFeiDanChaXun")), YiCheXiaoTest_SuoYou);
    range("dateEdit_Dt1_ShouFeiDanChaXun", "dateEdit_Dt2_ShouFeiDanChaXun", from, to);
    w->XuanDingBingRen(patient > 0, patient, QStringLiteral("某人"));
    choose(child<QComboBox>("comboBox_ShouFeiYuan_ShouFeiDanChaXun"), cashier);
    choose(child<QComboBox>("comboBox_CheXiaoZhe_ShouFeiDanChaXun"), revoker);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
    QCOMPARE(answers.boxes, QStringList());
    auto* view = child<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    QCOMPARE(column(view, QStringLiteral("SHOUFEIDANJUHAO")), slips);
    QCOMPARE(view->currentIndex().row(), slips.isEmpty() ? -1 : 0);
}

void TestYiCheXiaoChaXun::revokedSlipColumnsAndExport()
{
    auto* w = open<TYiCheXiaoShouFeiDanJuChaXun>();
    range("dateEdit_Dt1_ShouFeiDanChaXun", "dateEdit_Dt2_ShouFeiDanChaXun", YiCheXiaoTest_D5, YiCheXiaoTest_D5);
    w->XuanDingBingRen(true, 2001, QStringLiteral("张三"));
    child<QPushButton>("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
    auto* view = child<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(captions(view),
             (QStringList{"撤销时间", "撤销者", "收费单据号", "收费时间", "人员ID", "姓名", "性别", "已优惠额", "应收合计",
                          "三方支付", "三方应付额", "个人支付", "个人应付额", "个人欠费", "收费方式", "库存处理",
                          "开单医生", "开单科室", "收费员", "门诊诊断", "疾病ICD编码", "撤销备注信息"}));
    QCOMPARE(shown(view, 0, 0), QStringLiteral("2024-03-05 00:00"));
    QCOMPARE(shown(view, 0, 1), QStringLiteral("收费员"));
    QCOMPARE(shown(view, 0, 8), QStringLiteral("2345678.90"));
    QCOMPARE(shown(view, 0, 13), QStringLiteral("0.10"));
    QCOMPARE(shown(view, 0, 18), QStringLiteral("停用医生"));
    QCOMPARE(shown(view, 0, 21), QStringLiteral("收错了"));

    // Cancelling the picker widens the payer filter again.
    auto* payer = child<QLineEdit>("lineEdit_JiaoFeiRen_ShouFeiDanChaXun");
    QCOMPARE(payer->text(), QStringLiteral("张三"));
    child<QPushButton>("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun")->click(); // no picker installed: 0
    QCOMPARE(payer->text(), QStringLiteral("(全部)"));
    QCOMPARE(payer->property(RivaZedIre::DongTaiShuXing1).toInt(), -1);
    QCOMPARE(child<QPushButton>("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun")->parentWidget(),
             static_cast<QWidget*>(payer));

    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3-xlrd is installed by scripts/setup.sh");
    registrationtest::Answers answers;
    const QString file = m_env->filePath(QStringLiteral("revoked.xls"));
    QVERIFY(registrationtest::exportTo(child<QPushButton>("pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun"), file,
                                       answers));
    QTRY_VERIFY(QFile::exists(file));
    const QJsonArray rows = registrationtest::readBack(python, file);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).toArray().at(2).toString(), QStringLiteral("收费单据号"));
    QCOMPARE(rows.at(1).toArray().at(2).toVariant().toInt(), 8001);
}

void TestYiCheXiaoChaXun::revokedOrdersNewestFirst()
{
    auto* w = open<TYiCheXiaoYiZhuDanChaXun>();
    QCOMPARE(items(child<QComboBox>("comboBox_YiZhuDanJu_CheXiaoZhe")), YiCheXiaoTest_SuoYou);
    range("dateEdit_Dt1_YiZhuDanJu", "dateEdit_Dt2_YiZhuDanJu", YiCheXiaoTest_D5, YiCheXiaoTest_D5);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_YiZhuDan_ChaXun")->click();
    auto* view = child<QTableView>("tableView_YiZhuDanJu");
    auto* m = view->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 3).data().toInt(), 4002);
    QCOMPARE(m->index(1, 3).data().toInt(), 4001);
    // A patient whose archive row is gone leaves the patient columns empty.
    QCOMPARE(shown(view, 0, 7), QString());
    QCOMPARE(shown(view, 1, 7), QStringLiteral("张三"));
    QCOMPARE(captions(view).size(), 13);
    QVERIFY(view->isColumnHidden(13) && view->isColumnHidden(14));
    QCOMPARE(view->currentIndex().row(), -1);

    choose(child<QComboBox>("comboBox_YiZhuDanJu_CheXiaoZhe"), 5);
    child<QPushButton>("pushButton_YiZhuDan_ChaXun")->click();
    QCOMPARE(column(view, QStringLiteral("YIZHUJILUSN")), QList<int>{4001});
    choose(child<QComboBox>("comboBox_YiZhuDanJu_CheXiaoZhe"), -1);
    w->XuanDingBingRen(true, 2001, QStringLiteral("张三"));
    range("dateEdit_Dt1_YiZhuDanJu", "dateEdit_Dt2_YiZhuDanJu", YiCheXiaoTest_D5.addDays(-1), YiCheXiaoTest_D5);
    child<QPushButton>("pushButton_YiZhuDan_ChaXun")->click();
    QCOMPARE(column(view, QStringLiteral("YIZHUJILUSN")), (QList<int>{4001, 4003}));
    QCOMPARE(answers.boxes, QStringList());
}

void TestYiCheXiaoChaXun::revokedGoodsOutByRevocationDay()
{
    open<TYiCheXiaoChuKuDanJuChaXun>();
    QCOMPARE(items(child<QComboBox>("comboBox_CheXiaoZhe")), YiCheXiaoTest_SuoYou);
    range("dateEdit_Dt1", "dateEdit_Dt2", YiCheXiaoTest_D5, YiCheXiaoTest_D5);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    auto* view = child<QTableView>("tableView_ChaXunJieGuo");
    // Document 6001 (issued on the 1st) with both its lines; 6002 was issued that day but revoked later.
    QCOMPARE(column(view, QStringLiteral("MINGXIJILUSN")), (QList<int>{61, 62}));
    const int row = Glo_DingWeiHang(view, QStringLiteral("MINGXIJILUSN"), 61, false);
    QCOMPARE(shown(view, row, 1), QStringLiteral("停用医生"));
    QCOMPARE(shown(view, row, 7), QStringLiteral("西药"));
    QCOMPARE(shown(view, row, 15), QStringLiteral("12.346")); // a unit price keeps its three decimals
    QCOMPARE(shown(view, row, 16), QStringLiteral("37.04"));
    const int gone = Glo_DingWeiHang(view, QStringLiteral("MINGXIJILUSN"), 62, false);
    QCOMPARE(shown(view, gone, 7), QString());
    QCOMPARE(shown(view, gone, 10), QStringLiteral("已删品目"));
    QCOMPARE(captions(view).size(), 19);

    range("dateEdit_Dt1", "dateEdit_Dt2", YiCheXiaoTest_D5, YiCheXiaoTest_D5.addDays(2));
    choose(child<QComboBox>("comboBox_CheXiaoZhe"), 5);
    child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(column(view, QStringLiteral("MINGXIJILUSN")), QList<int>{63});
    QCOMPARE(answers.boxes, QStringList());
}

void TestYiCheXiaoChaXun::deletedVisitLogsByDeletionDay()
{
    open<TYiCheXiaoMenZhenDengJiRiZhiChaXun>();
    QCOMPARE(items(child<QComboBox>("comboBox_ShanChuZhe")), YiCheXiaoTest_SuoYou);
    range("dateEdit_Dt1", "dateEdit_Dt2", YiCheXiaoTest_D5, YiCheXiaoTest_D5);
    registrationtest::Answers answers;
    child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    auto* view = child<QTableView>("tableView_ChaXunJieGuo");
    QCOMPARE(column(view, QStringLiteral("MENZHENJILUSN")), QList<int>{5001});
    QCOMPARE(shown(view, 0, 1), QStringLiteral("停用医生"));
    QCOMPARE(shown(view, 0, 2), QStringLiteral("中"));
    QCOMPARE(shown(view, 0, 7), QStringLiteral("张三"));
    QCOMPARE(shown(view, 0, 15), QStringLiteral("头痛"));
    QCOMPARE(shown(view, 0, 22), QStringLiteral("孙医生"));
    QCOMPARE(captions(view).size(), 27);

    range("dateEdit_Dt1", "dateEdit_Dt2", YiCheXiaoTest_D5, YiCheXiaoTest_D5.addDays(1));
    choose(child<QComboBox>("comboBox_ShanChuZhe"), 1);
    child<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    QCOMPARE(column(view, QStringLiteral("MENZHENJILUSN")), QList<int>{5002});
    QCOMPARE(answers.boxes, QStringList());
}

void TestYiCheXiaoChaXun::menuActionsOpenOneWindowUnderTheirRight()
{
    // (action, right, window title, right's name); one main window for all:
    // its end closes the connection, which the end of the case opens again.
    const QList<QStringList> actions{
        {"action_ChaXunTongJi_YiCheXiaoShouFeiDanJuChaXun", "10615", "已撤销收费单据查询", "已撤销收费单查询"},
        {"action_ChaXunTongJi_YiCheXiaoYiZhuDanChaXun", "10934", "已撤销门诊医嘱查询", "医嘱-已撤销医嘱单查询"},
        {"action_YiCheXiaoChuKuDanJuChaXun", "10334", "已撤销出库单据查询", "已撤销出库单据查询"},
        {"action_ChaXunTongJi_YiCheXiaoMenZhenRiZhiChaXun", "10892", "已删除门诊登记日志查询", "已删除门诊登记日志查询"},
        {"action_ChaXunTongJi_ChuFangYiZhuChaXun", "10932", "处方医嘱查询统计", "医嘱-单据查询统计"}};
    QVariantList rights;
    for (const QStringList& a : actions)
        rights << a.at(1).toInt();
    QVERIFY(dm()->ShouQuan(1, rights, QVariantList(rights.size(), false)));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    shelltest::dengLu<TYongHuDengLu>();
    shelltest::XiaoXi messages;
    QStringList refusals;
    for (const QStringList& a : actions) {
        QAction* action = main->findChild<QAction*>(a.at(0));
        QVERIFY2(action, qPrintable(a.at(0)));
        QVERIFY(main->findChild<QMenu*>(QStringLiteral("menu_ChaXunTongJi"))->actions().contains(action)
                || main->findChild<QMenu*>(QStringLiteral("menu"))->actions().contains(action));
        action->trigger();
        refusals << QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(a.at(3));
    }
    QCOMPARE(messages.texts, refusals);
    QVERIFY(dm()->ShouQuan(1, rights, QVariantList(rights.size(), true)));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    shelltest::dengLu<TYongHuDengLu>();
    for (const QStringList& a : actions) {
        QAction* action = main->findChild<QAction*>(a.at(0));
        action->trigger();
        QPointer<QWidget> first;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == a.at(2))
                first = w;
        }
        QVERIFY2(first, qPrintable(a.at(2)));
        QCOMPARE(first->parentWidget(), main);
        first->showMinimized();
        action->trigger();
        QVERIFY(!first->isMinimized());
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += w->isVisible() && w->windowTitle() == a.at(2);
        QCOMPARE(open, 1);
        first->close();
        QTRY_VERIFY(!first);
        // The next request builds a new window.
        action->trigger();
        bool again = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            again = again || (w->isVisible() && w->windowTitle() == a.at(2));
        QVERIFY(again);
    }
    QCOMPARE(messages.texts, refusals);
    QVERIFY(shelltest::guanBiZhuChuangKou(main, m_env->filePath(QStringLiteral("zel_dovrak.db3"))));
    qApp->setStyleSheet(QString());
}

void TestYiCheXiaoChaXun::fitsEveryScreen()
{
    // Each window with the 5 March rows found: its columns show on either screen.
    // And a slip of seven figures of a patient of a long name, revoked that
    // day: 9899999.90 listed, 1099999.99 off, 5000000.00 by the other payer,
    // 2799999.91 owed; a goods-out document of 99 of an item of a long name
    // at the widest price (9899999.90), revoked that day.
    QVERIFY(execAll({QStringLiteral(
        "INSERT INTO G_AE23_A1T2 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, SHOUFEIYUANSN, "
        "BINGRENSN, XM, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, CHEXIAOBEIZHUXINXI) "
        "VALUES (8004, '2024-03-04 09:00', '2024-03-05 10:00', 5, 4, 2001, '%1', '城镇职工基本医疗保险', "
        "'其他移动支付', 5000000, 5000000, 4899999.90, 3799999.91, 1000000, 0, '收费项目录入错误')")
                         .arg(clinictest::LongPatientName),
                     QStringLiteral("INSERT INTO G_KC_C1T2 (CHUKUDANJUHAO, HUAJIASHIJIAN, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                                    "CAOZUOYUANSN, CHUKUDANLEIXING, XM) VALUES (6004, '2024-03-04 08:00', "
                                    "'2024-03-05 10:00', 5, 1, '前台划价销售', '%1')")
                         .arg(clinictest::LongPatientName),
                     QStringLiteral("INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, SJ, JJ) "
                                    "VALUES (6004, 64, 7001, '%1', 99, 99999.999, 88888.888)")
                         .arg(clinictest::LongItemName)}));
    const auto withoutWide = qScopeGuard([] {
        for (const char* table : {"G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = 8004", "G_KC_C2T2 WHERE CHUKUDANJUHAO = 6004",
                                  "G_KC_C1T2 WHERE CHUKUDANJUHAO = 6004"})
            clinictest::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    });
    clinictest::FitOptions found;
    found.prepare = [](QWidget* w) {
        const QList<QDateEdit*> dates = w->findChildren<QDateEdit*>();
        for (QDateEdit* date : dates)
            date->setDate(date->objectName().startsWith(QStringLiteral("dateEdit_Dt1")) ? QDate(2024, 3, 1)
                                                                                         : QDate(2024, 3, 7));
        const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            const QString name = button->objectName();
            if (name.contains(QStringLiteral("ZhiXing")) || name == QStringLiteral("pushButton_YiZhuDan_ChaXun"))
                button->click();
        }
        const QTableView* view = w->findChild<QTableView*>();
        return view && view->model() && view->model()->rowCount() > 0;
    };
    CLINIC_FIT_CHECK("TYiCheXiaoShouFeiDanJuChaXun",
                     [] { return new TYiCheXiaoShouFeiDanJuChaXun(Glo_DangQianHuiHua, nullptr); }, found);
    CLINIC_FIT_CHECK("TYiCheXiaoYiZhuDanChaXun", [] { return new TYiCheXiaoYiZhuDanChaXun(Glo_DangQianHuiHua, nullptr); },
                     found);
    CLINIC_FIT_CHECK("TYiCheXiaoChuKuDanJuChaXun",
                     [] { return new TYiCheXiaoChuKuDanJuChaXun(Glo_DangQianHuiHua, nullptr); }, found);
    CLINIC_FIT_CHECK("TYiCheXiaoMenZhenDengJiRiZhiChaXun",
                     [] { return new TYiCheXiaoMenZhenDengJiRiZhiChaXun(Glo_DangQianHuiHua, nullptr); }, found);
}

QTEST_MAIN(TestYiCheXiaoChaXun)
#include "tst_yichexiaochaxun.moc"
