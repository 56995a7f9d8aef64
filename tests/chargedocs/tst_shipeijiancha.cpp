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
    void listMeasuredEmptyIsAFault_data();
    void listMeasuredEmptyIsAFault();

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
            auto* window = new QWidget;
            auto* view = new QTableView;
            view->setObjectName(QStringLiteral("tableView_LieBiao"));
            (new QVBoxLayout(window))->addWidget(view);
            if (rows >= 0) {
                auto* model = new QStandardItemModel(0, 1, window);
                model->setHorizontalHeaderLabels({QStringLiteral("名称")});
                for (int i = 0; i < rows; ++i)
                    model->appendRow(new QStandardItem(QStringLiteral("阿莫西林")));
                view->setModel(model);
            }
            return window;
        },
        options);
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    else
        QVERIFY2(faults.size() == 1 && faults.first().startsWith(QLatin1String("LieBiao: ")) &&
                     faults.first().contains(fault),
                 qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestShiPeiJianCha)
#include "tst_shipeijiancha.moc"
