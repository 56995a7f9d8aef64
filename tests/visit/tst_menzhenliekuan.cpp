// Sizing a panel's list to its contents: the rows on screen when it is shown,
// a list on another tab when that tab is shown.
#include "MenZhenLieKuan.h"

#include <QStandardItemModel>
#include <QTabWidget>
#include <QtTest>

class TestMenZhenLieKuan : public QObject
{
    Q_OBJECT

private slots:
    void listOnAnotherTabIsSizedWhenShown();
};

void TestMenZhenLieKuan::listOnAnotherTabIsSizedWhenShown()
{
    const QString wide = QStringLiteral("头痛三天，伴发热咳嗽，夜间加重，已自服退热药两次");
    QTabWidget tabs;
    tabs.resize(600, 300);
    auto* first = new QTableView;
    auto* second = new QTableView;
    tabs.addTab(first, QStringLiteral("1"));
    tabs.addTab(second, QStringLiteral("2"));
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    QStandardItemModel model(3, 2);
    for (int row = 0; row < 3; ++row) {
        model.setItem(row, 0, new QStandardItem(QString::number(row)));
        model.setItem(row, 1, new QStandardItem(row == 1 ? wide : QStringLiteral("短")));
    }
    QStandardItemModel other(3, 2);
    for (int row = 0; row < 3; ++row) {
        other.setItem(row, 0, new QStandardItem(QString::number(row)));
        other.setItem(row, 1, new QStandardItem(wide));
    }
    first->setModel(&model);
    second->setModel(&other);
    const int textWidth = first->fontMetrics().horizontalAdvance(wide);

    // The list on screen is sized at once; the hidden one waits.
    MenZhenLieKuanShiPei(first);
    MenZhenLieKuanShiPei(second);
    QVERIFY(first->columnWidth(1) >= textWidth);
    QVERIFY(second->columnWidth(1) < textWidth);

    tabs.setCurrentIndex(1);
    QVERIFY(second->columnWidth(1) >= textWidth);

    // Sized once: a width the operator sets afterwards stays.
    second->setColumnWidth(1, 50);
    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);
    QCOMPARE(second->columnWidth(1), 50);

    // A double-click on the edge still measures the whole list.
    QCOMPARE(first->horizontalHeader()->resizeContentsPrecision(), 1000);
}

QTEST_MAIN(TestMenZhenLieKuan)
#include "tst_menzhenliekuan.moc"
