#include "ShellTest.h"

#include "TBingRenDangAnFengCunGuanLi.h"
#include "TYiXueZhengMingWenShuGuanLi.h"
#include "TFireBirdDataModule.h"
#include "TGuaHaoDanGuanHu.h"
#include "THuiYuanXinXiGuanHu.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace shelltest;

// The front-desk actions of the main window: each tests its right and keeps
// one window open.
class TestQianTaiCaiDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionsOpenOneWindowEach_data();
    void actionsOpenOneWindowEach();

private:
    void logIn();
    QAction* action(const QString& name) const { return m_window->findChild<QAction*>(name); }

    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
};

void TestQianTaiCaiDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestQianTaiCaiDan::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestQianTaiCaiDan::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    delete m_env;
}

void TestQianTaiCaiDan::logIn()
{
    dengLu<TYongHuDengLu>();
}

void TestQianTaiCaiDan::actionsOpenOneWindowEach_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<QString>("title");
    QTest::newRow("slips") << "menu_MenZhenGuanLi" << "action_MenZhenGuanLi_GuaHaoDanGuanHu" << 10820
                           << "挂号单管护" << "挂号单管护";
    QTest::newRow("sealing") << "menu_MenZhenGuanLi" << "action_MenZhenGuanLi_BingRenDangAnFengCunJieChuFengCun"
                             << 11000 << "封存病人档案" << "病人档案封存/解封存管理";
    QTest::newRow("certificates") << "menu_MenZhenGuanLi" << "action_MenZhenGuanLi_YiXueZhengMingWenShu" << 12030
                                  << "医学证明文书管理" << "医学证明文书管理";
    QTest::newRow("members") << "menu_CaiWuShouFei" << "action_CaiWuShouFei_HuiYuanXinXiGuanHu" << 10670
                             << "会员信息管护" << "会员信息管护";
}

void TestQianTaiCaiDan::actionsOpenOneWindowEach()
{
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(int, right);
    QFETCH(QString, rightName);
    QFETCH(QString, title);
    auto open = [&]() -> QWidget* {
        if (action.contains(QLatin1String("GuaHaoDan")))
            return Glo_GuaHaoDanGuanHu_ShiLi;
        if (action.contains(QLatin1String("FengCun")))
            return Glo_BingRenDangAnFengCunGuanLi_ShiLi;
        if (action.contains(QLatin1String("ZhengMing")))
            return Glo_YiXueZhengMingWenShuGuanLi_ShiLi;
        return Glo_HuiYuanXinXiGuanHu_ShiLi;
    };

    QVERIFY(TFireBirdDataModule::ShiLi()->ShouQuan(1, {right}, {false}));
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    logIn();
    QAction* a = this->action(action);
    QVERIFY(a && a->isVisible());
    QVERIFY(m_window->findChild<QMenu*>(menu)->actions().contains(a));
    QVERIFY(m_window->findChild<QMenu*>(menu)->menuAction()->isVisible());
    {
        XiaoXi messages;
        a->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(rightName)});
        QVERIFY(!open());
    }

    // Granted (read at login): one window, raised again by the next use.
    QVERIFY(TFireBirdDataModule::ShiLi()->ShouQuan(1, {right}, {true}));
    this->action(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    a->trigger();
    QWidget* first = open();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->windowTitle(), title);
    QCOMPARE(first->parentWidget(), m_window);
    a->trigger();
    QCOMPARE(open(), first);
    first->close();
    QTRY_VERIFY(!open());
}

QTEST_MAIN(TestQianTaiCaiDan)
#include "tst_qiantaicaidan.moc"
