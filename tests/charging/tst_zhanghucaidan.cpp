#include "shell/ShellTest.h"

#include "TFireBirdDataModule.h"
#include "TGeRenQianFeiGuanLi.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace shelltest;

// The main window's actions of the patient accounts: each tests its rights
// and keeps one window open.
class TestZhangHuCaiDan : public QObject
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

    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
};

void TestZhangHuCaiDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestZhangHuCaiDan::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestZhangHuCaiDan::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    delete m_env;
}

void TestZhangHuCaiDan::logIn()
{
    dengLu<TYongHuDengLu>();
}

void TestZhangHuCaiDan::actionsOpenOneWindowEach_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("withheld");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QList<int>>("granted");
    QTest::addColumn<QString>("title");
    QTest::newRow("prepaid accounts") << "action_CaiWuShouFei_GeRenYuFuFeiGuanHu" << QList<int>{10640} << "个人预付费管护"
                                      << QList<int>{10640} << "个人预付费管护";
    QTest::newRow("arrears by repayment") << "action_CaiWuShouFei_GeRenQianFeiGuanHu" << QList<int>{10650, 10660}
                                          << "个人欠费回款" << QList<int>{10650} << "个人欠费管护";
    QTest::newRow("arrears by write-off") << "action_CaiWuShouFei_GeRenQianFeiGuanHu" << QList<int>{10650, 10660}
                                          << "个人欠费回款" << QList<int>{10660} << "个人欠费管护";
}

void TestZhangHuCaiDan::actionsOpenOneWindowEach()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, withheld);
    QFETCH(QString, refusal);
    QFETCH(QList<int>, granted);
    QFETCH(QString, title);
    auto open = [&]() -> QWidget* {
        if (action.contains(QLatin1String("YuFuFei")))
            return Glo_GeRenYuFuFeiGuanLi_ShiLi;
        return Glo_GeRenQianFeiGuanLi_ShiLi;
    };
    auto grant = [](const QList<int>& rights, bool yes) {
        QVariantList codes, flags;
        for (int r : rights) {
            codes << r;
            flags << yes;
        }
        return dm()->ShouQuan(1, codes, flags);
    };
    QVERIFY(grant(withheld, false));
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    logIn();
    QAction* a = m_window->findChild<QAction*>(action);
    QVERIFY(a && a->isVisible());
    QVERIFY(m_window->findChild<QMenu*>(QStringLiteral("menu_CaiWuShouFei"))->actions().contains(a));
    {
        XiaoXi messages;
        a->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(refusal)});
        QVERIFY(!open());
    }
    QVERIFY(grant(granted, true));
    m_window->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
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

QTEST_MAIN(TestZhangHuCaiDan)
#include "tst_zhanghucaidan.moc"
