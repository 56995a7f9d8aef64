#include "BuMingAnLi.h"

#include "RivaZedIre.h"

#include <QTest>

#include <memory>

// A slip revoked in the order panel, the slip query and the visit window's
// personal account, the revocation's commit cut: each window holds it until
// it is found out, sends the cashier to the revoked slips meanwhile, and
// then shows the slip revoked; the stock and the money come back once.
class TestCheXiaoBuMing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RivaZedIre::ChuShiHua(); }
    void init();
    void cleanup();

    void heldUntilFoundOut_data()
    {
        buming::anLiBiao({buming::PanelRevoke, buming::QueryRevoke, buming::AccountRevoke});
    }
    void heldUntilFoundOut();

private:
    std::unique_ptr<buming::AnLi> m_anLi;
};

void TestCheXiaoBuMing::init()
{
    m_anLi = std::make_unique<buming::AnLi>();
    m_anLi->kaiShi();
}

void TestCheXiaoBuMing::cleanup()
{
    const QStringList failures = m_anLi->jieShu();
    m_anLi.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestCheXiaoBuMing::heldUntilFoundOut()
{
    QFETCH(int, window);
    QFETCH(int, how);
    m_anLi->run(buming::Window(window), buming::How(how));
}

QTEST_MAIN(TestCheXiaoBuMing)
#include "tst_chexiaobuming.moc"
