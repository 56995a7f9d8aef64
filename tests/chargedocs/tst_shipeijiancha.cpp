#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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
    void summaryWrappedInsideAWordIsAFault_data();
    void summaryWrappedInsideAWordIsAFault();
    void formScrolledSidewaysIsAFault();
    void formBesideAListAtTheScreensWidth();
    void dropDownItemCutIsAFaultInEveryState();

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

void TestShiPeiJianCha::summaryWrappedInsideAWordIsAFault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keptWhole"); // through Glo_BuChaiCi, as the windows show their summaries
    QTest::addColumn<bool>("cut");       // some width breaks a word or a figure
    const QString summary = QStringLiteral("单药1项,小计12.00元; 组药10项,小计1234.50元; 草药3项,小计88.00元; 合计14项,共1334.50元");
    QTest::newRow("plain summary") << summary << false << true;
    QTest::newRow("plain summary kept whole") << summary << true << false;
    QTest::newRow("rich-text summary")
        << QStringLiteral("<p>单药1项,<b>小计12.00元</b>; 组药10项,小计1234.50元; 草药3项,小计88.00元</p>") << false
        << true;
    // A formula joined at run time: its signs are set apart by spaces, and a
    // part without a figure ("预付费收|入") is cut as a summary's would be.
    const QString formula = QStringLiteral("毛利润< 1234567.89 >=收费收入 + 预付费收入 + 欠费回款收入 - 售出药材成本");
    QTest::newRow("formula") << formula << false << true;
    QTest::newRow("formula kept whole") << formula << true << false;
    // Prose breaks between any two characters, as Chinese is set, also around
    // a word it sets apart with spaces.
    QTest::newRow("prose without figures")
        << QStringLiteral("把字段拖到数据带上,框选或单击选中项目,再用方向键移动它们的位置和改变大小") << false << false;
    QTest::newRow("prose setting words apart")
        << QStringLiteral("只有大类别为 挂号 的项目才能在挂号时候自动识别,先在这台电脑上安装 PDF 阅读器再把列表输出成文件保存到桌面上")
        << false << false;
}

// A word-wrapped summary that breaks "小|计" or "12.00|元" across two lines
// is a fault naming the label, in rich text too; one whose words are held
// together breaks only between its parts.
void TestShiPeiJianCha::summaryWrappedInsideAWordIsAFault()
{
    QFETCH(QString, text);
    QFETCH(bool, keptWhole);
    QFETCH(bool, cut);
    QWidget window;
    auto* label = new QLabel(keptWhole ? Glo_BuChaiCi(text) : text);
    label->setObjectName(QStringLiteral("label_HuiZong"));
    label->setWordWrap(true);
    (new QVBoxLayout(&window))->addWidget(label);
    window.show();
    QStringList faults;
    for (int width = 150; width <= 450; width += 10) {
        label->setFixedWidth(width);
        window.adjustSize();
        QCoreApplication::processEvents();
        for (const QString& fault : clinictest::fitFaultsNow(&window, QStringLiteral("ZhaiYao"), QSize(1366, 700))) {
            if (fault.contains(QLatin1String("label_HuiZong")))
                faults << QStringLiteral("%1 px: %2").arg(width).arg(fault);
        }
    }
    const bool broken = std::any_of(faults.cbegin(), faults.cend(), [](const QString& f) {
        return f.contains(QLatin1String("between two lines: a word or a figure cut"));
    });
    const QString said = faults.isEmpty()
                             ? QStringLiteral("no width from 150 to 450 px was found to break a word or figure of \"%1\"").arg(text)
                             : faults.join(QLatin1Char('\n'));
    QVERIFY2(broken == cut, qPrintable(said));
    QVERIFY2(cut || faults.isEmpty(), qPrintable(said));
}

// A form in a scroll area narrower than itself scrolls sideways and shows its
// captions cut at the side: a fault naming them. Kept as wide as its form
// (Glo_ShangXiaGunDong), the area shows it whole.
void TestShiPeiJianCha::formScrolledSidewaysIsAFault()
{
    for (const bool keptWide : {false, true}) {
        QWidget window;
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        auto* form = new QWidget;
        auto* grid = new QGridLayout(form);
        grid->addWidget(new QLabel(QStringLiteral("检索码")), 0, 0);
        grid->addWidget(new QLineEdit, 0, 1);
        auto* caption = new QLabel(QStringLiteral("职业"));
        caption->setObjectName(QStringLiteral("label_ZhiYe"));
        grid->addWidget(caption, 0, 2);
        auto* box = new QComboBox;
        box->addItem(QStringLiteral("自由职业者"));
        grid->addWidget(box, 0, 3);
        form->setMinimumWidth(420);
        area->setWidget(form);
        (new QVBoxLayout(&window))->addWidget(area);
        if (keptWide)
            Glo_ShangXiaGunDong(area);
        window.resize(260, 200);
        window.show();
        QTRY_VERIFY(window.isVisible());
        QCoreApplication::processEvents();
        const QStringList faults = clinictest::fitFaultsNow(&window, QStringLiteral("BiaoDan"), QSize(1366, 700));
        const bool captionCut = std::any_of(faults.cbegin(), faults.cend(), [](const QString& f) {
            return f.contains(QLatin1String("label_ZhiYe: is cut at the side of its scroll area"));
        });
        QVERIFY2(captionCut == !keptWide, qPrintable(faults.join(QLatin1Char('\n'))));
        if (keptWide)
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

// Beside a list that takes the rest of a window as wide as its screen, the
// form cannot have its width: cut at the side all the same (the visit
// window's archive form beside its slip list). Given a narrower arrangement,
// it takes that and shows whole.
void TestShiPeiJianCha::formBesideAListAtTheScreensWidth()
{
    for (const bool narrower : {false, true}) {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* list = new QTableView;
        list->setMinimumWidth(1100);
        row->addWidget(list);
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        auto* form = new QWidget;
        auto* grid = new QGridLayout(form);
        auto* code = new QLabel(QStringLiteral("检索码"));
        auto* codeBox = new QLineEdit(QStringLiteral("ZHANGSANFENG"));
        auto* caption = new QLabel(QStringLiteral("职业"));
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("box_ZhiYe"));
        box->addItem(QStringLiteral("自由职业者"));
        Glo_WenBenKuang(codeBox, codeBox->text());
        grid->addWidget(code, 0, 0);
        grid->addWidget(codeBox, 0, 1);
        grid->addWidget(caption, 0, 2);
        grid->addWidget(box, 0, 3);
        area->setWidget(form);
        row->addWidget(area);
        // One caption and field a row.
        const Glo_BuJu pairs{{{code, 0, 0}, {codeBox, 0, 1}, {caption, 1, 0}, {box, 1, 1}}, 1};
        Glo_ShangXiaGunDong(area, narrower ? QList<Glo_BuJu>{pairs} : QList<Glo_BuJu>{});
        const QRect screen = window.screen()->availableGeometry();
        window.show();
        QTRY_VERIFY(window.isVisible());
        QCoreApplication::processEvents();
        // Brought back inside its screen, as a working window is placed.
        window.setGeometry(screen.adjusted(4, 30, -4, -4));
        QCoreApplication::processEvents();
        QVERIFY2(window.width() + 8 >= screen.width(), "the window is as wide as its screen");
        const QStringList faults = clinictest::fitFaultsNow(&window, QStringLiteral("BiaoDan"), screen.size());
        const bool cut = std::any_of(faults.cbegin(), faults.cend(), [](const QString& f) {
            return f.contains(QLatin1String("box_ZhiYe: is cut at the side of its scroll area"));
        });
        const QString said = QStringLiteral("%1 arrangement, form %2 px in its %3 px area; faults: %4")
                                 .arg(narrower ? QStringLiteral("narrower") : QStringLiteral("own"))
                                 .arg(form->width())
                                 .arg(area->viewport()->width())
                                 .arg(faults.isEmpty() ? QStringLiteral("none") : faults.join(QLatin1Char('\n')));
        QVERIFY2(cut == !narrower, qPrintable(said));
        if (narrower)
            QVERIFY2(faults.isEmpty(), qPrintable(said));
    }
}

// A drop-down list too narrow for an item is a fault in every state of the
// window that shows it: also where the list is opened again unchanged (its
// finding taken again), and with the item's new text once it changed; a
// list widened for it shows it whole.
void TestShiPeiJianCha::dropDownItemCutIsAFaultInEveryState()
{
    const QString longItem = QStringLiteral("一个很长很长很长的类别名称");
    const QString renamed = QStringLiteral("另一个更长更长更长的类别名称");
    auto make = [longItem] {
        auto* window = new QWidget;
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("box_LeiBie"));
        box->addItems({QStringLiteral("甲"), longItem});
        box->setFixedWidth(90);
        // The open list no wider than its box (Qt widens it for its items).
        box->view()->setMaximumWidth(90);
        (new QVBoxLayout(window))->addWidget(box);
        return window;
    };
    auto combo = [](QWidget* w) { return w->findChild<QComboBox*>(QStringLiteral("box_LeiBie")); };
    clinictest::FitOptions options;
    options.states << qMakePair(QStringLiteral("again"), std::function<bool(QWidget*)>([](QWidget*) { return true; }));
    options.states << qMakePair(QStringLiteral("renamed"), std::function<bool(QWidget*)>([combo, renamed](QWidget* w) {
                                    combo(w)->setItemText(1, renamed);
                                    return true;
                                }));
    options.states << qMakePair(QStringLiteral("wide"), std::function<bool(QWidget*)>([combo](QWidget* w) {
                                    combo(w)->setFixedWidth(600);
                                    combo(w)->view()->setMaximumWidth(600);
                                    return true;
                                }));
    const QStringList faults = clinictest::fitFaults(QStringLiteral("XiaLa"), make, options);
    const QString said = faults.join(QLatin1Char('\n'));
    const auto found = [&faults](const QString& state, const QString& item) {
        return std::any_of(faults.cbegin(), faults.cend(), [&](const QString& f) {
            return f.startsWith(state + QLatin1String(": box_LeiBie: list item \"") + item + QLatin1String("\" is cut"));
        });
    };
    QVERIFY2(found(QStringLiteral("XiaLa"), longItem), qPrintable(said));
    QVERIFY2(found(QStringLiteral("XiaLa[again]"), longItem), qPrintable(said));
    QVERIFY2(found(QStringLiteral("XiaLa[renamed]"), renamed), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("XiaLa[wide]")), qPrintable(said));
    // Opened again unchanged, the list is found cut in the same cases, by as much.
    QStringList first, again;
    for (const QString& f : faults) {
        if (f.startsWith(QLatin1String("XiaLa: ")))
            first << f.mid(7);
        else if (f.startsWith(QLatin1String("XiaLa[again]: ")))
            again << f.mid(14);
    }
    QCOMPARE(again, first);
}

QTEST_MAIN(TestShiPeiJianCha)
#include "tst_shipeijiancha.moc"
