#include "BuMingAnLi.h"

#include "RivaZedIre.h"

#include <QTest>

#include <memory>

// The charging desk's slip, of an order and ad hoc, whose commit is cut: the
// desk holds it with its number until it is found out, never writes it a
// second time, then shows it stored (printable) or saves it again once.
class TestShouFeiBuMing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RivaZedIre::ChuShiHua(); }
    void init();
    void cleanup();

    void heldUntilFoundOut_data() { buming::anLiBiao({buming::DeskOrder, buming::DeskAdHoc}); }
    void heldUntilFoundOut();

private:
    std::unique_ptr<buming::AnLi> m_anLi;
};

void TestShouFeiBuMing::init()
{
    m_anLi = std::make_unique<buming::AnLi>();
    m_anLi->kaiShi();
}

void TestShouFeiBuMing::cleanup()
{
    const QStringList failures = m_anLi->jieShu();
    m_anLi.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestShouFeiBuMing::heldUntilFoundOut()
{
    QFETCH(int, window);
    QFETCH(int, how);
    m_anLi->run(buming::Window(window), buming::How(how));
}

QTEST_MAIN(TestShouFeiBuMing)
#include "tst_shoufeibuming.moc"
