#include "BuMingAnLi.h"

#include <QTest>

// The charging desk's slip, of an order and ad hoc, whose commit is cut: the
// desk holds it with its number until it is found out, never writes it a
// second time, then shows it stored (printable) or saves it again once.
class TestShouFeiBuMing : public buming::BuMingCeShi
{
    Q_OBJECT

public:
    TestShouFeiBuMing()
        : BuMingCeShi({buming::DeskOrder, buming::DeskAdHoc})
    {
    }
};

QTEST_MAIN(TestShouFeiBuMing)
#include "tst_shoufeibuming.moc"
