#include "RuKuCeShi.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_ZhuChuangKou.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace shelltest;

// The main window's actions of the goods-in and stock queries, the purchase
// plan, the registers and the goods-out windows: refused without their right
// (saying which), one window each with it.
class TestKuCunCaiDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actions_data();
    void actions();
    void recollectionTakesAsManyCodesAsTheBatchHolds();
};

void TestKuCunCaiDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestKuCunCaiDan::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("ledger") << "action_KuCunGuanLi_RuKuMingXiChaXun" << 10313 << "进货入库明细查询与纠错维护"
                            << "TWuPinRuKuMingXiChaXun";
    QTest::newRow("summary") << "action_ChaXunTongJi_RuKuHuiZongTongJi" << 10314 << "进货入库汇总统计"
                             << "TWuPinRuKuHuiZong";
    QTest::newRow("correction log") << "action_ChaXunTongJi_RuKuMingXiJiuCuoChaXun" << 10315
                                    << "进货入库明细数据纠错结果查询" << "TWuPinRuKuMingXiJiuCuoChaXunFrm";
    QTest::newRow("current stock") << "action_ChaXunTongJi_KunCunChaXun" << 10370 << "当前库存量查询"
                                   << "TKuCunChaXun";
    QTest::newRow("low stock") << "action_KuCunGuanLi_KuCunDiLiangTiXing" << 10440 << "库存低量提醒"
                               << "TKuCunDiLiangTiXing";
    QTest::newRow("expiry") << "action_KuCunGuanLi_YouXiaoQiDaoQiTiXing" << 10430 << "库存品目有效期到期提醒"
                            << "TKuCunYouXiaoQiDaoQiTiXing";
    QTest::newRow("movement summary") << "action_ChaXunTongJi_YaoCaiRuKuChuKuZongHeChaXun" << 10371
                                      << "药材入库出库及存量综合查询" << "TYaoCaiRuKuChuKuZongHeChaXun";
    QTest::newRow("one item's movements") << "action_YaoCaiRuKuChuKuMingXiChaXun" << 10373
                                          << "单个药材入库出库明细查询" << "TYaoCaiRuKuChuKuMingXiChaXun";
    QTest::newRow("dispensing") << "action_ShouFeiDanSaoMaChuKu" << 10335 << "收费单扫追溯码发药出库"
                                << "TShouFeiDanSaoMaFaYaoFrm";
    QTest::newRow("code trail") << "action_YaoPinZhuiSuMaHenJiChaXun" << 10316 << "药品追溯码和药械耗材UDI码痕迹查询"
                                << "TPinMuZhuiSuMaHenJiChaXunFrm";
    QTest::newRow("purchase plan") << "action_KuCunGuanLi_JinHuoJiHuaShengCheng" << 10450 << "品目进货计划"
                                   << "TPinMuJinHuoJiHua";
    QTest::newRow("damaged supplies") << "action_MenZhenGuanLi_YiLiaoYongPinHuiSunDengJi" << 12010 << "医疗用品毁损登记"
                                      << "TYiLiaoYongPinHuiSunDengJi";
    QTest::newRow("sterilisation") << "action_MenZhenGuanLi_XiaoDuMieJunDengJi" << 12020 << "消毒灭菌登记"
                                   << "TXiaoDuMieJunDengJi";
    QTest::newRow("storeroom climate") << "action_ChangDiWenShiDuJianCe" << 12060 << "场地温湿度监测登记"
                                       << "TChangDiWenShiDuJainCe";
    QTest::newRow("drug maintenance") << "action_KuCunGuanLi_YaoPinYangHuDengJi" << 10380 << "药品养护登记"
                                      << "TYaoPinYangHuDengJi";
    QTest::newRow("drug maintenance query") << "action_YaoPinYangHuChaXunJiGuanHu" << 10390 << "药品养护查询"
                                            << "TYaoPinYangHuDengJiChaXun";
    QTest::newRow("goods-out") << "action_KuCunGuanLi_PinMuChuKuDengJi" << 10330 << "出库登记" << "TWuPinChuKu";
    QTest::newRow("goods-out ledger") << "action_KuCunGuanLi_ChuKuMingXiZhangChaXun" << 10332 << "出库明细查询"
                                      << "TWuPinChuKuMingXiChaXun";
    QTest::newRow("goods-out summary") << "action_ChaXunTongJi_ChuKuHuiZongTongJi" << 10333 << "出库汇总统计"
                                       << "TWuPinChuKuHuiZong";
}

void TestKuCunCaiDan::actions()
{
    QFETCH(QString, name);
    QFETCH(int, right);
    QFETCH(QString, rightName);
    QFETCH(QString, windowClass);
    HuanJing env;
    QVERIFY(env.ok());
    auto opened = [&] {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QLatin1String(w->metaObject()->className()) == windowClass && w->isVisible())
                found << w;
        return found;
    };
    QVERIFY(dm()->ShouQuan(1, {right}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    dengLu<TYongHuDengLu>();
    QAction* a = main->findChild<QAction*>(name);
    QVERIFY(a && a->isVisible());
    {
        XiaoXi messages;
        a->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(rightName)});
    }
    QVERIFY(opened().isEmpty());

    QVERIFY(dm()->ShouQuan(1, {right}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    dengLu<TYongHuDengLu>();
    a->trigger();
    QCOMPARE(opened().size(), 1);
    QWidget* first = opened().constFirst();
    // Opened from the menus, the ledger collects codes again through the
    // collection dialog the main window wires in.
    if (windowClass == QLatin1String("TWuPinRuKuMingXiChaXun"))
        QVERIFY(first->findChild<QAction*>(QStringLiteral("action_10"))->isVisible());
    a->trigger();
    // One item's movements open anew each time; the others raise their one window.
    if (windowClass == QLatin1String("TYaoCaiRuKuChuKuMingXiChaXun")) {
        QCOMPARE(opened().size(), 2);
        for (QWidget* w : opened())
            if (w != first)
                delete w;
    } else {
        QCOMPARE(opened(), QList<QWidget*>{first});
    }
    QPointer<QWidget> guard(first);
    first->close();
    QTRY_VERIFY(!guard);
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

void TestKuCunCaiDan::recollectionTakesAsManyCodesAsTheBatchHolds()
{
    using namespace rukuceshi;
    HuanJing env;
    QVERIFY(env.ok());
    // Received 10, 6 issued: the batch holds 4, one of them with its code.
    QVERIFY(addStockItem(30001, QStringLiteral("阿莫西林胶囊")));
    QVERIFY(addSupplier(70001, QStringLiteral("华东医药")));
    RuKuDan doc{9001, QDateTime::currentDateTime().addSecs(-60), {}, QStringLiteral("普通进货入库"), 70001, 1, {}};
    doc.lines = {{9101, 30001, 10, 6}};
    QVERIFY(addGoodsIn(doc));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG) VALUES (1, 9101, 30001, 'A-0', FALSE)")));
    QVERIFY(dm()->ShouQuan(1, {10313, 10312}, {true, true}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    dengLu<TYongHuDengLu>();
    main->findChild<QAction*>(QStringLiteral("action_KuCunGuanLi_RuKuMingXiChaXun"))->trigger();
    QPointer<TWuPinRuKuMingXiChaXun> ledger = dingCengChuangKou<TWuPinRuKuMingXiChaXun>();
    QVERIFY(ledger);
    ledger->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate::currentDate().addDays(-1));
    ledger->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    QVERIFY(Glo_DingWeiHang(ledger->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo")),
                            QStringLiteral("MINGXIJILUSN"), 9101, true)
            >= 0);

    // Another desk issues one more pack after the list was read: 3 are left.
    QVERIFY(issueFrom(9101, 1, QDateTime::currentDateTime(), 700001));

    // The dialog the main window wires in: the scanner types each code and Enter.
    QString shownQuantity;
    JianShi<TYaoPinZhuiSuMaCaiJiDlg> dialog([&](TYaoPinZhuiSuMaCaiJiDlg* d) {
        shownQuantity = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_SL"))->text();
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
        for (const char* code : {"A-1", "A-2", "A-3"}) {
            box->setText(QLatin1String(code));
            QTest::keyClick(box, Qt::Key_Return);
        }
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    XiaoXi boxes;
    ledger->findChild<QAction*>(QStringLiteral("action_10"))->trigger();
    QCOMPARE(dialog.count(), 1);
    QCOMPARE(shownQuantity, QStringLiteral("3"));
    // A fourth code is refused as it is scanned; the three the batch holds are kept.
    QCOMPARE(boxes.texts,
             (QStringList{QStringLiteral("当前品目 阿莫西林胶囊 收费数量 3 (盒),已有追溯码 3 个,追溯码个数不能超过计费数量!"),
                          QStringLiteral("操作成功!")}));
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9101 AND NOT "
                                                 "SHIFOUSHIYONG ORDER BY ZHUISUMA")),
             QStringLiteral("A-0\nA-1\nA-2"));
    delete ledger;
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

QTEST_MAIN(TestKuCunCaiDan)
#include "tst_kucuncaidan.moc"
