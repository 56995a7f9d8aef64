#include "BuMingAnLi.h"

#include <QTest>

// A slip revoked in the order panel, the slip query and the visit window's
// personal account, the revocation's commit cut: each window holds it until
// it is found out, sends the cashier to the revoked slips meanwhile, and
// then shows the slip revoked; the stock and the money come back once.
class TestCheXiaoBuMing : public buming::BuMingCeShi
{
    Q_OBJECT

public:
    TestCheXiaoBuMing()
        : BuMingCeShi({buming::PanelRevoke, buming::QueryRevoke, buming::AccountRevoke})
    {
    }
};

QTEST_MAIN(TestCheXiaoBuMing)
#include "tst_chexiaobuming.moc"
