#include "visit/BingLiMianBanTest.h"
#include "support/Fixtures.h"
#include "support/FitCheck.h"

#include "Glo_XinHaoWeiTuo.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace printtest;
using binglitest::column;
using binglitest::grant;
using binglitest::Prompts;
using shelltest::XiaoXi;

// The order panel: list and lines, cloning, deleting, parking, recipes and
// favourites, refusals by right and the relay signals.
class TestYiZhuMianBan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndLines();
    void actionsByRight_data();
    void actionsByRight();
    void cloneCopiesLinesAtChosenPrices_data();
    void cloneCopiesLinesAtChosenPrices();
    void deleteSaysWhatStoppedIt_data();
    void deleteSaysWhatStoppedIt();
    void park_data();
    void park();
    void recipeAndFavourite();
    void withoutPatient();
    void relayOnlyForOwnPatient();
    void writerOpensChargeAndAssistantAsks();
    void fitsEveryScreen();

private:
    void openPanel(int patient = 1001);
    QTableView* list() { return m_panel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao")); }
    QTableView* lines() { return m_panel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuMingXi")); }
    void trigger(const QString& action) { m_panel->findChild<QAction*>(action)->trigger(); }
    bool select(int order) { return Glo_DingWeiHang(list(), QStringLiteral("YIZHUJILUSN"), order, true) >= 0; }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    QWidget* m_window = nullptr;
    TMenZhenJiuZhen_YiZhu* m_panel = nullptr;
};

void TestYiZhuMianBan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 2;
    m_login.DEPTSN = 2;
    m_login.USERNAME = QStringLiteral("赵医生");
}

void TestYiZhuMianBan::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    fixture();
    grant(m_login, {10900, 10920, 10930});
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED) VALUES (1002, '李四', '女', FALSE)"));
    QVERIFY(clinictest::addItem(601, QStringLiteral("西药"), QStringLiteral("阿莫西林"), QStringLiteral("盒"), 12.5));
    QVERIFY(clinictest::addItem(602, QStringLiteral("草药"), QStringLiteral("黄芪"), QStringLiteral("克"), 0.8));
    // 5001: own, a drug and a herb; 5002: another doctor's; 5003: own, charged.
    QVERIFY(clinictest::addOrder(5001, 1001, {{1, 601, "1", 3, 5, "12.5", "11.0"}}, 2));
    run(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, "
                       "TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, DANJIA_K1, DANJIA_K2) VALUES (5001, 2, 602, "
                       "'黄芪', '', '克', '草药', 15, 7, 1, 1, FALSE, 0.9, 0.85)"));
    QVERIFY(clinictest::addOrder(5002, 1001, {{3, 601, "2", 2, 3, "12.5", "12.5"}}, 3));
    QVERIFY(clinictest::addOrder(5003, 1001, {{4, 601, "1", 1, 1, "12.5", "12.5"}}, 2));
    run(QStringLiteral("UPDATE G_YIZHU_A1 SET YIZHUSHIJIAN = DATEADD(YIZHUJILUSN - 5000 DAY TO TIMESTAMP "
                       "'2024-05-01 09:00:00')"));
    run(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 9001 WHERE YIZHUJILUSN = 5003"));
}

void TestYiZhuMianBan::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    // Writers the panel opened are working windows of their own.
    // (Collected first: a writer takes its own pop-ups with it.)
    QList<QPointer<QWidget>> writers;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TYiZhuShuXie*>(w))
            writers << w;
    }
    for (const QPointer<QWidget>& w : writers)
        delete w.data();
    delete m_window;
    m_window = nullptr;
    m_panel = nullptr;
    m_env.reset();
}

void TestYiZhuMianBan::openPanel(int patient)
{
    m_panel = new TMenZhenJiuZhen_YiZhu;
    m_window = binglitest::host(m_panel);
    m_panel->SheZhiDengLuHuiHua(&m_login);
    if (patient > 0)
        m_panel->JiaZaiBingRenShuJu(binglitest::patient(patient));
    m_window->show();
}

void TestYiZhuMianBan::listAndLines()
{
    openPanel(0);
    QVERIFY(!list()->model());
    m_panel->JiaZaiBingRenShuJu(binglitest::patient(1001));
    QCOMPARE(column(list(), QStringLiteral("YIZHUJILUSN")), QStringList({"5003", "5002", "5001"}));
    QCOMPARE(column(list(), QStringLiteral("YAOPINCAILIAOCHUKU")), QStringList({"", "", ""}));
    QCOMPARE(list()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("开单时间"));
    for (int c : {0, 1, 2})
        QVERIFY(list()->isColumnHidden(c));
    QVERIFY(column(lines(), QStringLiteral("MC")).isEmpty());

    QVERIFY(select(5001));
    // Lines by category text, then group and position.
    QCOMPARE(column(lines(), QStringLiteral("MC")), QStringList({"阿莫西林", "黄芪"}));
    QCOMPARE(column(lines(), QStringLiteral("FENLEI")), QStringList({"单药", "草药"}));
    auto* price = qobject_cast<TBiaoGeLieDaiLi*>(lines()->itemDelegateForColumn(9));
    QVERIFY(price);
    QCOMPARE(price->GeShiHuaWenBen(0.85), QStringLiteral("0.850")); // a unit price keeps its three decimals
    for (int c : {0, 1, 2, 15, 16, 17, 18})
        QVERIFY(lines()->isColumnHidden(c));

    // A reload leaves no row current and the lines empty.
    trigger(QStringLiteral("action_YiZhu_ShuaXinLieBiao"));
    QVERIFY(!list()->currentIndex().isValid());
    QVERIFY(column(lines(), QStringLiteral("MC")).isEmpty());
    m_panel->JiaZaiBingRenShuJu(binglitest::patient(1002));
    QVERIFY(column(list(), QStringLiteral("YIZHUJILUSN")).isEmpty());
}

void TestYiZhuMianBan::actionsByRight_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<int>("refusedFor");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");

    const QString exists = QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1");
    const QString orders = QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE BINGRENSN = 1001 AND %1 > 0");
    const QString clone = QStringLiteral("action_YiZhu_KeLongYiZhu_YuanJia");
    const QString cloneNow = QStringLiteral("action_YiZhu_KeLongYiZhu_XianJia");
    const QString del = QStringLiteral("action_YiZhu_ShanChuYiZhu");

    QTest::newRow("clone refused") << clone << 5001 << QList<int>{10920, 10930} << 10900 << orders << "3";
    QTest::newRow("clone at today's prices refused") << cloneNow << 5001 << QList<int>{} << 10900 << orders << "3";
    QTest::newRow("clone") << clone << 5002 << QList<int>{10900} << 0 << orders << "4";
    QTest::newRow("clone a charged order") << cloneNow << 5003 << QList<int>{10900} << 0 << orders << "4";
    QTest::newRow("delete own needs 10920") << del << 5001 << QList<int>{10930} << 10920 << exists << "1";
    QTest::newRow("delete another's needs 10930") << del << 5002 << QList<int>{10920} << 10930 << exists << "1";
    QTest::newRow("delete own") << del << 5001 << QList<int>{10920} << 0 << exists << "0";
    QTest::newRow("delete another's") << del << 5002 << QList<int>{10930} << 0 << exists << "0";
}

void TestYiZhuMianBan::actionsByRight()
{
    QFETCH(QString, action);
    QFETCH(int, order);
    QFETCH(QList<int>, rights);
    QFETCH(int, refusedFor);
    QFETCH(QString, check);
    QFETCH(QString, expected);

    grant(m_login, rights);
    openPanel();
    QVERIFY(select(order));
    XiaoXi boxes;
    Prompts prompts({QStringLiteral("开错了")});
    trigger(action);
    if (refusedFor) {
        QCOMPARE(boxes.texts, QStringList{Glo_WuQuanXianTiShi(&m_login, refusedFor)});
        QVERIFY(clinictest::nth(boxes.texts, 0).contains(m_login.YongHuQuanXian->value(refusedFor).QUANXIANMINGCHENG));
        QCOMPARE(prompts.count(), 0);
    }
    QCOMPARE(clinictest::rowsOf(check.arg(order)), QStringList{expected});
    if (action == QLatin1String("action_YiZhu_ShanChuYiZhu") && !refusedFor) {
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT CHEXIAOBEIZHUXINXI, CHEXIAOZHESN, SHOUFEIBIAOZHI "
                                                   "FROM G_YIZHU_A1T2 WHERE YIZHUJILUSN = %1")
                                        .arg(order)),
                 QStringList{QStringLiteral("开错了|2|false")});
        QVERIFY(!column(list(), QStringLiteral("YIZHUJILUSN")).contains(QString::number(order)));
    }
}

void TestYiZhuMianBan::cloneCopiesLinesAtChosenPrices_data()
{
    QTest::addColumn<bool>("ownPrices");
    QTest::addColumn<QStringList>("linesCopied"); // MC|DANJIA_K1|DANJIA_K2
    QTest::newRow("at the order's prices") << true << QStringList{"阿莫西林|12.5|11"};
    QTest::newRow("at today's sale prices") << false << QStringList{"阿莫西林|12.5|12.5"};
}

void TestYiZhuMianBan::cloneCopiesLinesAtChosenPrices()
{
    QFETCH(bool, ownPrices);
    QFETCH(QStringList, linesCopied);
    // A locked herb is left out of the copy.
    run(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 602"));
    openPanel();
    QVERIFY(select(5001));
    XiaoXi boxes;
    trigger(ownPrices ? QStringLiteral("action_YiZhu_KeLongYiZhu_YuanJia") : QStringLiteral("action_YiZhu_KeLongYiZhu_XianJia"));
    QVERIFY(boxes.texts.isEmpty());
    const int copy = clinictest::scalar(QStringLiteral("SELECT YIZHUJILUSN FROM G_YIZHU_A1 WHERE YIZHUJILUSN NOT IN "
                                                       "(5001, 5002, 5003)")).toInt();
    QVERIFY(copy > 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MC, DANJIA_K1, DANJIA_K2 FROM G_YIZHU_A2 WHERE YIZHUJILUSN = %1")
                                    .arg(copy)),
             linesCopied);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT YIZHUZHESN, SHOUFEIBIAOZHI, SHIFOUDAIBAN, SHOUFEIDANJUHAO "
                                               "FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1")
                                    .arg(copy)),
             QStringList{"2|false|false|-1"});
    // The new order is listed and current, its lines shown.
    QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("YIZHUJILUSN")).toInt(), copy);
    QCOMPARE(column(lines(), QStringLiteral("MC")), QStringList{"阿莫西林"});
}

void TestYiZhuMianBan::deleteSaysWhatStoppedIt_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("message");
    const QString charged = QStringLiteral("当前门诊医嘱已经收费，不能删除。如果需要删除，请先退费后再删除!");
    QTest::newRow("charged") << 5003 << QString() << "x" << charged;
    QTest::newRow("charged meanwhile")
        << 5001 << "UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE WHERE YIZHUJILUSN = 5001" << "x" << charged;
    // Not charged: the failure is not reported as charged.
    QTest::newRow("remark too long") << 5001 << QString() << QString(201, QLatin1Char('x'))
                                     << RivaZedIre::T047_CaoZuoShiBai
                                            + QStringLiteral("\n输入的文字超出了允许的长度,本次操作未保存");
}

void TestYiZhuMianBan::deleteSaysWhatStoppedIt()
{
    QFETCH(int, order);
    QFETCH(QString, after);
    QFETCH(QString, remark);
    QFETCH(QString, message);
    openPanel();
    QVERIFY(select(order));
    if (!after.isEmpty())
        run(after);
    XiaoXi boxes;
    Prompts prompts({remark});
    trigger(QStringLiteral("action_YiZhu_ShanChuYiZhu"));
    QCOMPARE(prompts.labels, QStringList{QStringLiteral("输入删除备注信息(可选)")});
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("确认删除该门诊医嘱吗?\n\n医嘱时间: ")));
    QCOMPARE(clinictest::nth(boxes.texts, -1), message);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1").arg(order)),
             QStringList{"1"});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1T2")), QStringList{"0"});
}

void TestYiZhuMianBan::park_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("commitFails");
    QTest::addColumn<QString>("message"); // the last box
    QTest::addColumn<QStringList>("todos");
    QTest::addColumn<QString>("marked");

    const QString question = QStringLiteral("确认将该医嘱推送待办吗?\n医嘱者: 赵医生   医嘱时间: 2024-05-02 09:00");
    QTest::newRow("own order") << 5001 << QString() << true << false << question
                               << QStringList{"门诊医嘱|5001|2|2|医嘱书写"} << "true";
    QTest::newRow("answered no") << 5001 << QString() << false << false << question << QStringList() << "false";
    QTest::newRow("another's") << 5002 << QString() << true << false
                               << "禁止将他人写的门诊医嘱推送到待办!\n医嘱者: 钱收费" << QStringList() << "false";
    QTest::newRow("charged") << 5003 << QString() << true << false << "该医嘱已收费,不能推送待办!" << QStringList()
                             << "false";
    QTest::newRow("pushed meanwhile") << 5001 << "UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE WHERE YIZHUJILUSN = 5001"
                                      << true << false << "该门诊医嘱已推送待办,请不要重复推送!" << QStringList()
                                      << "true";
    // The mark and the to-do commit together or not at all.
    QTest::newRow("commit fails") << 5001 << QString() << true << true
                                  << RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n')
                                         + TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()
                                  << QStringList() << "false";
}

void TestYiZhuMianBan::park()
{
    QFETCH(int, order);
    QFETCH(QString, after);
    QFETCH(bool, yes);
    QFETCH(bool, commitFails);
    QFETCH(QString, message);
    QFETCH(QStringList, todos);
    QFETCH(QString, marked);
    openPanel();
    QVERIFY(select(order));
    if (!after.isEmpty())
        run(after);
    if (commitFails)
        TFireBirdDataModule::SheZhiCeShiGouZi([](TFireBirdDataModule::CeShiDian d) {
            if (d == TFireBirdDataModule::CeShiDian::TiJiaoQian)
                throw QStringLiteral("commit refused");
        });
    XiaoXi boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    trigger(QStringLiteral("action_YiZhu_TuiSongDaiBan"));
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    QCOMPARE(clinictest::nth(boxes.texts, -1), message);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LEIXING, GUANLIANDANJUHAO, FASONGZHESN, JIESHOUZHESN, ZHAIYAO "
                                               "FROM G_DAIBAN_A1")),
             todos);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1").arg(order)),
             QStringList{marked});
    // A confirmed push reloads the list, whatever came of it.
    const bool confirmed = yes && clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("确认将该医嘱推送待办吗"));
    QCOMPARE(list()->currentIndex().isValid(), !confirmed);
}

void TestYiZhuMianBan::recipeAndFavourite()
{
    openPanel();
    const QString name = QStringLiteral("黄芪'方'; DROP TABLE G_YIZHU_A1; -- 100% _");
    QVERIFY(select(5002));
    {
        // No herbs: no recipe is left behind.
        XiaoXi boxes;
        Prompts prompts({name});
        trigger(QStringLiteral("action_YiZhu_SouCangYanFang"));
        QCOMPARE(prompts.labels, QStringList{QStringLiteral("输入验方名称和自动分类")});
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("你选择的医嘱处方不包含草药方剂，无法复制为验方方剂!")});
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B1")), QStringList{"0"});
    }
    QVERIFY(select(5001));
    {
        XiaoXi boxes;
        Prompts prompts({QStringLiteral("   ")});
        trigger(QStringLiteral("action_YiZhu_SouCangYanFang"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("必须输入验方的名称")});
    }
    {
        XiaoXi boxes;
        Prompts cancel;
        trigger(QStringLiteral("action_YiZhu_SouCangYanFang"));
        QVERIFY(boxes.texts.isEmpty());
    }
    {
        XiaoXi boxes;
        Prompts prompts({QStringLiteral(" ") + name});
        trigger(QStringLiteral("action_YiZhu_SouCangYanFang"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("操作成功!")});
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT A.MINGCHENG, A.USERSN, B.MC FROM G_GERENDINGZHI_A2_B1 A "
                                                   "JOIN G_GERENDINGZHI_A2_B2 B ON A.LIUSHUISN = B.LIUSHUISN")),
                 QStringList{name + QStringLiteral("|2|黄芪")});
    }
    {
        XiaoXi boxes;
        Prompts prompts({QVariant()});
        trigger(QStringLiteral("action_YiZhu_SouCangZhengDanYiZhu"));
        QVERIFY(boxes.texts.isEmpty());
    }
    {
        XiaoXi boxes;
        Prompts prompts({QStringLiteral(" ")});
        trigger(QStringLiteral("action_YiZhu_SouCangZhengDanYiZhu"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("必须输入收藏的整单医嘱名称")});
    }
    XiaoXi boxes;
    Prompts prompts({name});
    trigger(QStringLiteral("action_YiZhu_SouCangZhengDanYiZhu"));
    QCOMPARE(prompts.labels, QStringList{QStringLiteral("输入收藏的整单医嘱名称和自定分类")});
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("操作成功!")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT A.MINGCHENG, A.USERSN, COUNT(B.MLSN) FROM G_GERENDINGZHI_A4_B1 A "
                                               "JOIN G_GERENDINGZHI_A4_B2 B ON A.YIZHUJILUSN = B.YIZHUJILUSN "
                                               "GROUP BY A.MINGCHENG, A.USERSN")),
             QStringList{name + QStringLiteral("|2|2")});
    // Neither save touches the order.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1")), QStringList{"3"});
}

void TestYiZhuMianBan::withoutPatient()
{
    openPanel(0);
    XiaoXi boxes;
    for (const char* action : {"action_YiZhu_KeLongYiZhu_YuanJia", "action_YiZhu_ShanChuYiZhu"})
        trigger(QLatin1String(action));
    QCOMPARE(boxes.texts, QStringList(2, QStringLiteral("当前没有打开的病人病案,请先调取老病人档案或者新建病案再操作!")));
    for (const char* action : {"action_YiZhu_TuiSongDaiBan", "action_YiZhu_ShuaXinLieBiao", "action_YiZhu_SouCangYanFang",
                               "action_YiZhu_SouCangZhengDanYiZhu"})
        trigger(QLatin1String(action));
    QTest::qWait(50);
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(!list()->model());
}

void TestYiZhuMianBan::relayOnlyForOwnPatient()
{
    openPanel();
    QVERIFY(select(5002));
    QVERIFY(clinictest::addOrder(5010, 1002, {{10, 601, "1", 1, 1, "12.5", "12.5"}}, 2));
    QVERIFY(clinictest::addOrder(5011, 1001, {{11, 601, "1", 1, 1, "12.5", "12.5"}}, 2));
    run(QStringLiteral("UPDATE G_YIZHU_A1 SET YIZHUSHIJIAN = TIMESTAMP '2024-06-01 09:00:00' WHERE YIZHUJILUSN = 5011"));

    // Another patient's order: nothing moves.
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_CunPan(1002, 5010);
    QTest::qWait(20);
    QCOMPARE(column(list(), QStringLiteral("YIZHUJILUSN")), QStringList({"5003", "5002", "5001"}));
    QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("YIZHUJILUSN")).toInt(), 5002);

    // Its own patient without an order: reloaded, nothing selected.
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_XiuGai(1001, 0);
    QTRY_COMPARE(column(list(), QStringLiteral("YIZHUJILUSN")), QStringList({"5011", "5003", "5002", "5001"}));
    QVERIFY(!list()->currentIndex().isValid());

    // With an order: it becomes current and its lines load.
    run(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE WHERE YIZHUJILUSN = 5011"));
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_XiuGai(1001, 5011);
    QTRY_COMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("YIZHUJILUSN")).toInt(), 5011);
    QVERIFY(Glo_DangQianJiLu(list()).value(QStringLiteral("SHOUFEIBIAOZHI")).toBool());
    QCOMPARE(column(lines(), QStringLiteral("YIZHUJILUSN")), QStringList{"5011"});
    QCOMPARE(m_window->focusWidget(), list());
}

void TestYiZhuMianBan::writerOpensChargeAndAssistantAsks()
{
    openPanel();
    QMenu menu;
    m_panel->GouZaoGuanLiCaiDan(&menu);
    QStringList shown;
    for (QAction* a : menu.actions()) {
        if (a->isVisible() && !a->isSeparator())
            shown << a->text();
    }
    QCOMPARE(shown, QStringList({"刷新处方医嘱列表", "查看当前医嘱内容", "打印及收费", "将当前医嘱推送待办(限未收费)",
                                 "修改当前医嘱(限未收费)", "删除当前医嘱(限未收费)", "将当前处方医嘱包含的草药收藏为我的中药验方",
                                 "将当前处方医嘱整单收藏为我医嘱", "人工智能(AI)助手"}));

    // The assistant is asked about the current order's prescription.
    binglitest::aiFuWuShang();
    QVERIFY(select(5001));
    // Without right 13020 nothing is asked and nothing opens.
    trigger(QStringLiteral("action_AI_ZhongYaoPeiWuJinJi"));
    QVERIFY(binglitest::aiWenTiQingKong().isEmpty());
    QVERIFY(!Glo_RenGongZhiNengHuiHuaFrm_ShiLi);
    grant(m_login, {10900, 10920, 10930, 13020});
    trigger(QStringLiteral("action_AI_ZhongYaoPeiWuJinJi"));
    const QStringList asked = binglitest::aiWenTiQingKong();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(clinictest::nth(asked, 0).contains(QStringLiteral("黄芪")), qPrintable(clinictest::nth(asked, 0)));
    QVERIFY(clinictest::nth(asked, 0).endsWith(QStringLiteral("\n请问这副中药配伍需要注意什么配伍禁忌?")));

    // New, modify and view each open an order writer of their own.
    const auto writers = [] {
        int found = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            found += qobject_cast<TYiZhuShuXie*>(w) && w->isVisible() ? 1 : 0;
        return found;
    };
    trigger(QStringLiteral("action_YiZhu_XinKaiYiZhu"));
    QCOMPARE(writers(), 1);
    QVERIFY(select(5001));
    trigger(QStringLiteral("action_YiZhu_ChaKanYiZhu"));
    QCOMPARE(writers(), 2);
}

void TestYiZhuMianBan::fitsEveryScreen()
{
    // Order 5001's drug of a long name at the widest price.
    run(QStringLiteral("UPDATE G_3MMX SET MC = '%1', GG = '%2' WHERE MLSN = 601")
            .arg(clinictest::LongItemName, clinictest::LongPackaging));
    run(QStringLiteral("UPDATE G_YIZHU_A2 SET MC = '%1', GG = '%2', DANJIA_K1 = 99999.999, DANJIA_K2 = 99999.999 "
                       "WHERE YIZHUJILUSN = 5001 AND MLSN = 601")
            .arg(clinictest::LongItemName, clinictest::LongPackaging));
    auto make = [this] {
        auto* panel = new TMenZhenJiuZhen_YiZhu;
        panel->SheZhiDengLuHuiHua(&m_login);
        panel->JiaZaiBingRenShuJu(binglitest::patient(1001));
        Glo_DingWeiHang(panel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao")),
                        QStringLiteral("YIZHUJILUSN"), 5001, true);
        return binglitest::host(panel);
    };
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenJiuZhen_YiZhu"), make);
    // The print-and-charge panel floats inside the order panel, whole.
    clinictest::FitOptions withPanel;
    withPanel.prepare = [](QWidget* host) {
        auto* panel = host->findChild<TMenZhenJiuZhen_YiZhu*>();
        panel->findChild<QAction*>(QStringLiteral("action_YiZhu_DaYinJiShouFei"))->trigger();
        TYiZhuDaYinJiShouFei* charging = panel->DaYinJiShouFeiMianBan();
        return charging && charging->isVisible();
    };
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenJiuZhen_YiZhu_DaYinJiShouFei"), make, withPanel);
}

QTEST_MAIN(TestYiZhuMianBan)
#include "tst_yizhumianban.moc"
