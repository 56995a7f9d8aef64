#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QDateEdit>
#include <QPushButton>

#include <memory>

using namespace shelltest;

// The fit check itself: a window it could not measure as the clinic sees it
// (reads failed, a box in the way) is a fault, never a pass and never a hang.
class TestShiPeiJianCha : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closedConnectionIsAFault();

private:
    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestShiPeiJianCha::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
    m_login.USERSN = 1;
    m_login.USERNAME = QStringLiteral("管理员");
}

void TestShiPeiJianCha::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
}

void TestShiPeiJianCha::cleanup()
{
    m_env.reset();
}

// With the connection closed the ledger's query fails into its error box:
// the check closes the box, names it, and counts the failed reads.
void TestShiPeiJianCha::closedConnectionIsAFault()
{
    dm()->GuanBiShuJuKu();
    const QStringList faults = clinictest::fitFaults(
        QStringLiteral("TCaiWuShouZhiLiuShuiDengZhang"), [this] { return new TCaiWuShouZhiLiuShuiDengZhang(&m_login); },
        clinictest::FitOptions{[](QWidget* w) {
            w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_ShouRu"))->setDate(QDate(2023, 2, 1));
            w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ShouRu"))->click();
            return true;
        }});
    const QString all = faults.join(QLatin1Char('\n'));
    const auto has = [&](const QString& words) {
        return std::any_of(faults.cbegin(), faults.cend(), [&](const QString& f) {
            return f.startsWith(QLatin1String("TCaiWuShouZhiLiuShuiDengZhang: ")) && f.contains(words);
        });
    };
    QVERIFY2(has(QStringLiteral("database reads failed while it was checked")), qPrintable(all));
    QVERIFY2(has(QStringLiteral("a box opened while it was set up or checked")) &&
                 has(QStringLiteral("\"查询失败,数据库没有返回结果。")),
             qPrintable(all));
    // The box was closed each time: nothing is left open.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestShiPeiJianCha)
#include "tst_shipeijiancha.moc"
