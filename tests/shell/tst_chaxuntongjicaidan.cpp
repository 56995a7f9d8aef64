#include "ShellTest.h"

#include "Glo_QuanXian.h"
#include "TBingRenJiChuXinXiChaXun.h"
#include "TFireBirdDataModule.h"
#include "TGuaHaoJieZhenTongJiChaXun.h"
#include "TJiaTingDangAnChaXun.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace shelltest;

// The query menu's patient and registration queries: each opens its one
// window under its right, and a refusal names the right.
class TestChaXunTongJiCaiDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionOpensItsOneWindow_data();
    void actionOpensItsOneWindow();

private:
    void logIn();

    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
};

void TestChaXunTongJiCaiDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestChaXunTongJiCaiDan::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestChaXunTongJiCaiDan::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    qApp->setStyleSheet(QString());
    delete m_env;
}

void TestChaXunTongJiCaiDan::logIn()
{
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
}

void TestChaXunTongJiCaiDan::actionOpensItsOneWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("base information") << "action_ChaXunTongJi_BingRenJiChuXinXiChaXun" << 11010 << "病人基础信息查询"
                                      << "病人基础信息查询" << "人员基础信息查询";
    QTest::newRow("families") << "action_ChaXunTongJi_JiaTingDangAnChaXun" << 11020 << "家庭档案查询"
                              << "家庭档案查询" << "家庭档案查询";
    QTest::newRow("registration statistics") << "action_ChaXunTongJi_GuaHaoJieZhenTongJiChaXun" << 10831
                                             << "挂号单接诊查询统计" << "挂号接诊统计查询" << "挂号接诊统计查询";
}

void TestChaXunTongJiCaiDan::actionOpensItsOneWindow()
{
    QFETCH(QString, action);
    QFETCH(int, right);
    QFETCH(QString, rightName);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    auto opened = [&]() -> GLO_ChuangKou_DuoKaiChuangKou* {
        if (right == 11010)
            return Glo_BingRenJiChuXinXiChaXun_ShiLi;
        if (right == 11020)
            return Glo_JiaTingDangAnChaXun_ShiLi;
        return Glo_GuaHaoJieZhenTongJiChaXun_ShiLi;
    };

    QVERIFY(dm()->ShouQuan(1, {right}, {false}));
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    logIn();
    QAction* a = m_window->findChild<QAction*>(action);
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QVERIFY(m_window->findChild<QMenu*>(QStringLiteral("menu_ChaXunTongJi"))->actions().contains(a));

    XiaoXi messages;
    a->trigger();
    QCOMPARE(messages.texts,
             QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(rightName)});
    QVERIFY(!opened());

    // Granted (rights are read at login): one window, raised again on the next use.
    QVERIFY(dm()->ShouQuan(1, {right}, {true}));
    m_window->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    a->trigger();
    GLO_ChuangKou_DuoKaiChuangKou* first = opened();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->windowTitle(), title);
    QCOMPARE(first->parentWidget(), m_window);
    first->showMinimized();
    a->trigger();
    QCOMPARE(opened(), first);
    QVERIFY(!first->isMinimized());
    QCOMPARE(messages.texts.size(), 1);
    first->close();
    QTRY_VERIFY(!opened());
}

QTEST_MAIN(TestChaXunTongJiCaiDan)
#include "tst_chaxuntongjicaidan.moc"
