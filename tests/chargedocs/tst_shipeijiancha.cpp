#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QDateEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace shelltest;

namespace {

// A window of one list, "tableView_LieBiao", of one column titled `title`:
// never given a model where `cells` is null, else a row for each cell.
QWidget* shipeiLieBiao(const QString& title, const std::optional<QStringList>& cells)
{
    auto* window = new QWidget;
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("tableView_LieBiao"));
    (new QVBoxLayout(window))->addWidget(view);
    if (!cells)
        return window;
    auto* model = new QStandardItemModel(0, 1, window);
    model->setHorizontalHeaderLabels({title});
    for (const QString& cell : *cells)
        model->appendRow(new QStandardItem(cell));
    view->setModel(model);
    view->setWordWrap(false); // as the program's lists: a wrapped cell is not measured
    view->resizeColumnsToContents();
    return window;
}

// The check of that window found `fault` and nothing else (empty: nothing).
bool shipeiZhiYou(const QStringList& faults, const QString& fault)
{
    if (fault.isEmpty())
        return faults.isEmpty();
    return faults.size() == 1 && faults.first().startsWith(QLatin1String("LieBiao: ")) && faults.first().contains(fault);
}

} // namespace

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
    void listMeasuredEmptyIsAFault_data();
    void listMeasuredEmptyIsAFault();
    void moneyMeasuredShortIsAFault_data();
    void moneyMeasuredShortIsAFault();

private:
    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestShiPeiJianCha::initTestCase()
{
    RivaZedIre::ChuShiHua();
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

void TestShiPeiJianCha::listMeasuredEmptyIsAFault_data()
{
    QTest::addColumn<int>("rows"); // -1: no model
    QTest::addColumn<QString>("exempt"); // a list that may be empty, with a reason
    QTest::addColumn<QString>("fault"); // empty: none
    QTest::newRow("never filled") << -1 << QString() << "tableView_LieBiao: list measured empty (never filled)";
    QTest::newRow("no row") << 0 << QString() << "tableView_LieBiao: list measured empty (it holds no row)";
    QTest::newRow("a row") << 1 << QString() << QString();
    QTest::newRow("exempt and empty") << 0 << "tableView_LieBiao" << QString();
    QTest::newRow("exempt but with rows") << 1 << "tableView_LieBiao"
                                          << "list tableView_LieBiao may be empty (\"无\"), but it showed rows";
    QTest::newRow("exempt but not there") << 1 << "tableView_QiTa"
                                          << "list tableView_QiTa may be empty (\"无\"), but no such list was measured";
}

// A list measured without rows checked none of its cells: a fault naming the
// list, unless the case says why it can hold none.
void TestShiPeiJianCha::listMeasuredEmptyIsAFault()
{
    QFETCH(int, rows);
    QFETCH(QString, exempt);
    QFETCH(QString, fault);
    clinictest::FitOptions options;
    if (!exempt.isEmpty())
        options.emptyLists.insert(exempt, QStringLiteral("无"));
    const QStringList faults = clinictest::fitFaults(
        QStringLiteral("LieBiao"),
        [rows] {
            return rows < 0 ? shipeiLieBiao(QStringLiteral("名称"), std::nullopt)
                            : shipeiLieBiao(QStringLiteral("名称"), QStringList(rows, QStringLiteral("阿莫西林")));
        },
        options);
    QVERIFY2(shipeiZhiYou(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestShiPeiJianCha::moneyMeasuredShortIsAFault_data()
{
    QTest::addColumn<QString>("figure"); // the one row's cell
    QTest::addColumn<QString>("exempt"); // an amount column named as of a smaller range
    QTest::addColumn<QString>("fault");  // empty: none
    const QString shortOnly = QStringLiteral("column \"金额\" was measured with short figures only (the widest \"%1\", "
                                             "fewer than %2 whole digits)");
    const QString column = QStringLiteral("tableView_LieBiao/金额");
    QTest::newRow("amount of seven figures") << "1234567.89" << QString() << QString();
    QTest::newRow("amount of six") << "123456.78" << QString() << shortOnly.arg("123456.78").arg(7);
    QTest::newRow("short amount") << "-12.50" << QString() << shortOnly.arg("-12.50").arg(7);
    QTest::newRow("price of five figures") << "99999.999" << QString() << QString();
    QTest::newRow("short price") << "12.500" << QString() << shortOnly.arg("12.500").arg(5);
    QTest::newRow("no money: a rate") << "12.50%" << QString() << QString();
    QTest::newRow("no money: a count") << "12" << QString() << QString();
    QTest::newRow("smaller range at its top") << "99999.99" << column << QString();
    QTest::newRow("smaller range, short") << "12.50" << column << shortOnly.arg("12.50").arg(5);
    QTest::newRow("smaller range, but wider") << "1234567.89" << column
                                              << "column tableView_LieBiao/金额 holds shorter amounts (\"one "
                                                 "deposit, at most 99999.99\"), but it showed \"1234567.89\"";
    QTest::newRow("smaller range, no such column") << "1234567.89" << "tableView_QiTa/金额"
                                                   << "column tableView_QiTa/金额 holds shorter amounts (\"one "
                                                      "deposit, at most 99999.99\"), but no such amount column was "
                                                      "measured";
}

// A money column measured only with short figures passes however narrow it
// is: a fault naming the column, unless its range is smaller and said so.
void TestShiPeiJianCha::moneyMeasuredShortIsAFault()
{
    QFETCH(QString, figure);
    QFETCH(QString, exempt);
    QFETCH(QString, fault);
    clinictest::FitOptions options;
    if (!exempt.isEmpty())
        options.narrowerAmounts.insert(exempt, QStringLiteral("one deposit, at most 99999.99"));
    const QStringList faults = clinictest::fitFaults(
        QStringLiteral("LieBiao"), [figure] { return shipeiLieBiao(QStringLiteral("金额"), QStringList{figure}); },
        options);
    QVERIFY2(shipeiZhiYou(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestShiPeiJianCha)
#include "tst_shipeijiancha.moc"
