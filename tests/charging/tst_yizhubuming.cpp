#include "BuMingAnLi.h"

#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TYiZhuDaYinJiShouFei.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <iterator>

using namespace clinictest;

// The order's print-and-charge panel: its one-click charge and its later
// stock-out, whose commit is cut, are held until found out and never stored
// twice; a panel that could not read its order offers nothing of it until it
// has read it.
class TestYiZhuBuMing : public buming::BuMingCeShi
{
    Q_OBJECT

public:
    TestYiZhuBuMing()
        : BuMingCeShi({buming::PanelCharge, buming::PanelStockLater})
    {
    }

private slots:
    void panelThatCouldNotReadOffersNoCharge();
};

namespace {

QPushButton* yzbmButton(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// The panel opened while the connection is down shows no order and offers
// nothing of it; connected again, it reads the order and offers it.
void TestYiZhuBuMing::panelThatCouldNotReadOffersNoCharge()
{
    const char* const ofTheOrder[] = {"pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu",
                                      "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu",
                                      "pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei",
                                      "pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan",
                                      "pushButton_YiZhu_DanJuBuChuKu",
                                      "pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang",
                                      "pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa",
                                      "pushButton_YiZhu_GuanLiYiZhu_DaYinZhiLiaoDan",
                                      "pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan",
                                      "pushButton_YiZhu_GuanLiYiZhu_DaYinJianChaJianYanDan"};
    auto offered = [&](TYiZhuDaYinJiShouFei* panel) {
        QStringList on;
        for (const char* name : ofTheOrder) {
            if (yzbmButton(panel, name)->isEnabled())
                on << QLatin1String(name);
        }
        return on;
    };
    auto label = [](TYiZhuDaYinJiShouFei* panel, const char* name) {
        return panel->findChild<QLabel*>(QLatin1String(name))->text();
    };
    // The connection found gone: the server restarted under a read.
    QVERIFY(anLi().db().server().stop(true) && anLi().db().server().start());
    anLi().db().proxy().setReachable(false);
    QVERIFY(!TDuQu(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).YunXing());
    QVERIFY(!dm()->ShiFouYiLianJie());

    QWidget host;
    auto* panel = new TYiZhuDaYinJiShouFei(&host);
    panel->SheZhiYiZhu(Glo_DangQianHuiHua, patientRecord(501), 7001);
    host.show();
    QCOMPARE(offered(panel), QStringList());
    QCOMPARE(label(panel, "label_YiZhuZhe"), QString());
    QCOMPARE(label(panel, "label_LinChuangZhenDuan"), QStringLiteral("没有读到这个医嘱:连接恢复后会重新读取"));

    // Connected again elsewhere: read, shown and offered.
    anLi().db().proxy().setReachable(true);
    QVERIFY(dm()->ChongXinLianJie());
    QTRY_COMPARE(label(panel, "label_YiZhuZhe"), QStringLiteral("管理员"));
    QCOMPARE(offered(panel).size(), int(std::size(ofTheOrder)));
    QVERIFY(!label(panel, "label_YiZhuShiJian").isEmpty());

    // The order chosen again while the connection is down: nothing offered
    // again, and, asked again once it is back, read at once.
    QVERIFY(anLi().db().server().stop(true) && anLi().db().server().start());
    QVERIFY(!TDuQu(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).YunXing());
    panel->SheZhiYiZhu(Glo_DangQianHuiHua, patientRecord(501), 7001);
    QCOMPARE(offered(panel), QStringList());
    QVERIFY(dm()->ChongXinLianJie());
    panel->SheZhiYiZhu(Glo_DangQianHuiHua, patientRecord(501), 7001);
    QCOMPARE(offered(panel).size(), int(std::size(ofTheOrder)));
    QCOMPARE(label(panel, "label_YiZhuZhe"), QStringLiteral("管理员"));
}

QTEST_MAIN(TestYiZhuBuMing)
#include "tst_yizhubuming.moc"
