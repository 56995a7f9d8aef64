#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "Glo_ZhuanHuan.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace shelltest;

// The trace-code collection dialog: scanning, its refusals, removing codes,
// and what reaches the caller's list on confirming or leaving.
class TestZhuiSuMaCaiJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scansNewestFirstAndConfirmsInOrder();
    void scanRefusals_data();
    void scanRefusals();
    void removingAndLeaving();
    void emptyListDoesNothing();
    void fitsEveryScreen();

private:
    static TZhuiSuMaPinMu item(const QString& id, int quantity, const QStringList& codes = {})
    {
        TZhuiSuMaPinMu x;
        x.WeiYiJiLuHao = id;
        x.MLSN = id.toInt() + 1000;
        x.MC = QStringLiteral("阿莫西林%1").arg(id);
        x.GG = QStringLiteral("0.25g*24");
        x.SL = quantity;
        x.DW = QStringLiteral("盒");
        x.ChanPinPiHao = QStringLiteral("L%1").arg(id);
        x.ZhuiSuMa = Glo_Base64BianMaLieBiao(codes);
        return x;
    }
    static QStringList codesOf(const QString& packed)
    {
        QStringList list;
        Glo_Base64JieMaLieBiao(packed, list);
        return list;
    }
    // Types into the scan box and presses Return; the messages shown.
    static QStringList scan(TYaoPinZhuiSuMaCaiJiDlg& d, const QString& text)
    {
        XiaoXi answer;
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
        return answer.texts;
    }
    static QStringList shown(TYaoPinZhuiSuMaCaiJiDlg& d)
    {
        QStringList list;
        auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZhuiSuMaLieBiao"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            list << tree->topLevelItem(i)->text(0);
        return list;
    }
};

void TestZhuiSuMaCaiJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestZhuiSuMaCaiJi::scansNewestFirstAndConfirmsInOrder()
{
    QList<TZhuiSuMaPinMu> items{item(QStringLiteral("11"), 3), item(QStringLiteral("12"), 5, {QStringLiteral("OLD")})};
    TYaoPinZhuiSuMaCaiJiDlg d(nullptr, true, &items, QStringLiteral("12"), nullptr);
    d.show();
    // The preselected item is shown with the codes it came with.
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_MC"))->text(), QStringLiteral("阿莫西林12"));
    QCOMPARE(shown(d), QStringList{QStringLiteral("OLD")});
    QCOMPARE(scan(d, QStringLiteral("  8123 4567 ")), QStringList());
    QCOMPARE(scan(d, QStringLiteral("码'二%_")), QStringList());
    QCOMPARE(shown(d), (QStringList{QStringLiteral("码'二%_"), QStringLiteral("8123 4567"), QStringLiteral("OLD")}));
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SL"))->text(), QStringLiteral("3"));
    QVERIFY(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"))->text().isEmpty());
    d.findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].WeiYiJiLuHao, QStringLiteral("11"));
    QCOMPARE(items[0].MLSN, 1011);
    QCOMPARE(items[0].ZhuiSuMa, QString());
    QCOMPARE(items[1].WeiYiJiLuHao, QStringLiteral("12"));
    QCOMPARE(items[1].SL, 5);
    QCOMPARE(codesOf(items[1].ZhuiSuMa),
             (QStringList{QStringLiteral("码'二%_"), QStringLiteral("8123 4567"), QStringLiteral("OLD")}));
}

void TestZhuiSuMaCaiJi::scanRefusals_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("after");
    const QStringList none;
    QTest::newRow("duplicate") << 5 << QStringList{QStringLiteral("A1")} << QStringLiteral(" A1")
                               << QStringList{QStringLiteral("当前品目 阿莫西林11 已有追溯码 A1 ,一物一码不允许重复")}
                               << QStringList{QStringLiteral("A1")};
    QTest::newRow("case differs") << 5 << QStringList{QStringLiteral("a1")} << QStringLiteral("A1") << none
                                  << QStringList{QStringLiteral("A1"), QStringLiteral("a1")};
    QTest::newRow("full") << 1 << QStringList{QStringLiteral("A1")} << QStringLiteral("B2")
                          << QStringList{QStringLiteral(
                                 "当前品目 阿莫西林11 收费数量 1 (盒),已有追溯码 1 个,追溯码个数不能超过计费数量!")}
                          << QStringList{QStringLiteral("A1")};
    QTest::newRow("quantity 0") << 0 << none << QStringLiteral("B2")
                                << QStringList{QStringLiteral(
                                       "当前品目 阿莫西林11 收费数量 0 (盒),已有追溯码 0 个,追溯码个数不能超过计费数量!")}
                                << none;
    QTest::newRow("blanks only") << 5 << none << QStringLiteral("   ") << none << none;
}

void TestZhuiSuMaCaiJi::scanRefusals()
{
    QFETCH(int, quantity);
    QFETCH(QStringList, held);
    QFETCH(QString, scanned);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, after);
    // The second item already holds the code: another item may hold it too.
    QList<TZhuiSuMaPinMu> items{item(QStringLiteral("11"), quantity, held),
                                item(QStringLiteral("12"), 5, {scanned.trimmed()})};
    const QList<TZhuiSuMaPinMu> before = items;
    TYaoPinZhuiSuMaCaiJiDlg d(nullptr, true, &items, QString(), nullptr);
    d.show();
    QCOMPARE(scan(d, scanned), messages);
    QCOMPARE(shown(d), after);
    // Refused and blank scans stay in the box for the operator.
    if (after == held)
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"))->text(), scanned);
    d.findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    QCOMPARE(codesOf(items[0].ZhuiSuMa), after);
    QCOMPARE(items[1].ZhuiSuMa, before[1].ZhuiSuMa);
}

void TestZhuiSuMaCaiJi::removingAndLeaving()
{
    QList<TZhuiSuMaPinMu> items{item(QStringLiteral("11"), 5, {QStringLiteral("KEEP")})};
    const QString original = items[0].ZhuiSuMa;
    TYaoPinZhuiSuMaCaiJiDlg d(nullptr, true, &items, QStringLiteral("nothing matches"), nullptr);
    d.show();
    scan(d, QStringLiteral("N1"));
    scan(d, QStringLiteral("N2"));
    auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZhuiSuMaLieBiao"));
    for (const QString& code : {QStringLiteral("N1"), QStringLiteral("N2")}) {
        XiaoXi yes;
        QTreeWidgetItem* row = tree->findItems(code, Qt::MatchExactly).value(0);
        QVERIFY(row);
        emit tree->itemDoubleClicked(row, 0);
        QCOMPARE(yes.texts, QStringList{QStringLiteral("确认删除品目 阿莫西林11 的追溯码 %1 吗?").arg(code)});
    }
    QCOMPARE(shown(d), QStringList{QStringLiteral("KEEP")});
    // Two codes came in since the dialog opened, though both went again.
    const QString question = QStringLiteral("本次有新采集 的2 个追溯码尚未存盘,退出窗口将丢失它们!\n确认退出吗?");
    {
        XiaoXi no(QMessageBox::No);
        d.reject();
        QCOMPARE(no.texts, QStringList{question});
        QVERIFY(d.isVisible());
    }
    XiaoXi yes;
    d.findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    QCOMPARE(yes.texts, QStringList{question});
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(items[0].ZhuiSuMa, original);
}

void TestZhuiSuMaCaiJi::emptyListDoesNothing()
{
    QList<TZhuiSuMaPinMu> items;
    TYaoPinZhuiSuMaCaiJiDlg d(nullptr, true, &items, QString(), nullptr);
    d.show();
    XiaoXi messages;
    QVERIFY(scan(d, QStringLiteral("X")).isEmpty());
    d.accept();
    QVERIFY(d.isVisible());
    d.reject();
    QVERIFY(!d.isVisible());
    QVERIFY(messages.texts.isEmpty());
}

void TestZhuiSuMaCaiJi::fitsEveryScreen()
{
    static QList<TZhuiSuMaPinMu> items{item(QStringLiteral("11"), 99999, {QStringLiteral("81234567890123456789")})};
    CLINIC_FIT_CHECK("TYaoPinZhuiSuMaCaiJiDlg",
                     [] { return new TYaoPinZhuiSuMaCaiJiDlg(nullptr, true, &items, QString(), nullptr); });
}

QTEST_MAIN(TestZhuiSuMaCaiJi)
#include "tst_zhuisumacaiji.moc"
