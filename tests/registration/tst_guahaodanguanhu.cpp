#include "print/PrintTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "ReportDesigner.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TGuaHaoDanGuanHu.h"
#include "TShuJuDaoChu.h"

#include <QDateEdit>
#include <QInputDialog>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace printtest;
using shelltest::JianShi;
using shelltest::XiaoXi;

// Registration-slip management: the three lists, cancelling, sending back
// and reprinting a slip.
class TestGuaHaoDanGuanHu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsFillOnlyWhenAsked();
    void datesCoverWholeDays_data();
    void datesCoverWholeDays();
    void cancelSlip_data();
    void cancelSlip();
    void sendBackTakenSlip();
    void withoutCurrentRowNothingHappens();
    void reprintCountsAndPrints();
    void designAsksForTheTemplate();
    void everyTabExportsItsList();
    void fitsEveryScreen();

private:
    TGuaHaoDanGuanHu* openWindow();
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    // The named column of every row of a list, in list order.
    QStringList column(const char* view, const QString& field);
    // A slip in G_GUAHAO_A2: taken, or cancelled (at the time given).
    void addDone(int slip, bool cancelled, const QString& time);

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    // The doctor slip 7001 is booked for, who takes it.
    TDengLuHuiHua m_doctor;
    TGuaHaoDanGuanHu* m_window = nullptr;
};

void TestGuaHaoDanGuanHu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
    m_login.XiTongCanShu.DaYinYuLan = true;
    m_doctor.USERSN = 2;
    m_doctor.DEPTSN = 2;
}

void TestGuaHaoDanGuanHu::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    fixture();
}

void TestGuaHaoDanGuanHu::cleanup()
{
    delete m_window;
    m_window = nullptr;
    printers({});
    m_env.reset();
}

TGuaHaoDanGuanHu* TestGuaHaoDanGuanHu::openWindow()
{
    m_window = new TGuaHaoDanGuanHu(&m_login);
    m_window->show();
    return m_window;
}

QStringList TestGuaHaoDanGuanHu::column(const char* view, const QString& field)
{
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>(view)->model());
    QStringList values;
    if (!model)
        return values;
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->record(row).value(field).toString();
    return values;
}

void TestGuaHaoDanGuanHu::addDone(int slip, bool cancelled, const QString& time)
{
    run(QStringLiteral("INSERT INTO G_GUAHAO_A2 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, YUYUESHIJIAN, YUYUEYISHENGSN, "
                       "YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, DAYINCISHU, YINGSHOUJINE, JIUZHENYOUXIANJIBIE, "
                       "JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, SHIFOUTUIHAO, JIEZHENSHIJIAN, JIEZHENYISHENGSN, "
                       "TUIHAOSHIJIAN, TUIHAOZHESN, TUIHAOBEIZHUXINXI) VALUES (:S, 1, '2024-03-01 08:00:00', "
                       "'2024-03-01', 2, -1, '复诊', 1001, 1, 12, 'A', '全天', :S, :C, :J, :D, :T, :U, :N)"),
        {{QStringLiteral(":S"), slip},
         {QStringLiteral(":C"), cancelled},
         {QStringLiteral(":J"), cancelled ? QVariant() : QVariant(time)},
         {QStringLiteral(":D"), cancelled ? -1 : 2},
         {QStringLiteral(":T"), cancelled ? QVariant(time) : QVariant()},
         {QStringLiteral(":U"), cancelled ? 3 : -1},
         {QStringLiteral(":N"), cancelled ? QStringLiteral("不看了") : QString()}});
}

void TestGuaHaoDanGuanHu::listsFillOnlyWhenAsked()
{
    addDone(7100, false, QDateTime::currentDateTime().toString(Qt::ISODate));
    addDone(7200, true, QDateTime::currentDateTime().toString(Qt::ISODate));
    openWindow();
    QCOMPARE(find<QTabWidget>("tabWidget")->currentIndex(), 0);
    for (const char* view : {"tableView_WeiJieZhen", "tableView_YiJieZhen", "tableView_YiTuiHao"})
        QVERIFY(column(view, QStringLiteral("DANJUHAO")).isEmpty());
    QCOMPARE(find<QDateEdit>("dateEdit_Dt1_YiTuiHao")->date(), QDate::currentDate());

    click("pushButton_WeiJieZhen_ChaXun");
    // Highest slip first; the department's prefix when one is booked, else the doctor's.
    QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("DANJUHAO")), QStringList({"7002", "7001"}));
    QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("BH")), QStringList({"N下午C3", "A上午B12"}));
    // Without a prefix the number is the rest of it, never blank.
    run(QStringLiteral("UPDATE G_AE01_A1 SET GUAHAODANQIANZHUI = NULL WHERE USERSN = 2"));
    click("pushButton_WeiJieZhen_ChaXun");
    QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("BH")), QStringList({"N下午C3", "上午B12"}));
    auto* open = find<QTableView>("tableView_WeiJieZhen");
    QCOMPARE(open->currentIndex().row(), 0);
    QCOMPARE(m_window->focusWidget(), open);
    QCOMPARE(open->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("挂号单排序号"));
    QVERIFY(!open->isColumnHidden(13)); // booking note
    QVERIFY(open->isColumnHidden(14));
    QVERIFY(column("tableView_YiJieZhen", QStringLiteral("DANJUHAO")).isEmpty());

    click("pushButton_YiJieZhen_ChaXun");
    QCOMPARE(column("tableView_YiJieZhen", QStringLiteral("DANJUHAO")), QStringList{"7100"});
    QCOMPARE(column("tableView_YiJieZhen", QStringLiteral("JIEZHENYISHENGXINGMING")), QStringList{"赵医生"});
    click("pushButton_YiTuiHao_ChaXun");
    QCOMPARE(column("tableView_YiTuiHao", QStringLiteral("DANJUHAO")), QStringList{"7200"});
    QCOMPARE(column("tableView_YiTuiHao", QStringLiteral("TUIHAOZHEXINGMING")), QStringList{"钱收费"});
    auto* cancelled = find<QTableView>("tableView_YiTuiHao");
    QCOMPARE(cancelled->model()->headerData(15, Qt::Horizontal).toString(), QStringLiteral("退号备注"));
    QVERIFY(cancelled->isColumnHidden(16)); // the booking note, hidden here only
}

void TestGuaHaoDanGuanHu::datesCoverWholeDays_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("slips");
    QTest::newRow("one day, both ends") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << QStringList({"7302", "7301"});
    QTest::newRow("two days") << QDate(2024, 3, 5) << QDate(2024, 3, 6) << QStringList({"7303", "7302", "7301"});
    QTest::newRow("from after to") << QDate(2024, 3, 6) << QDate(2024, 3, 5) << QStringList();
}

void TestGuaHaoDanGuanHu::datesCoverWholeDays()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, slips);
    const QStringList times{"2024-03-05 00:00:00.000", "2024-03-05 23:59:59.999", "2024-03-06 00:00:00.000",
                            "2024-03-04 23:59:59.999"};
    for (int i = 0; i < times.size(); ++i) {
        addDone(7301 + i, false, times.at(i));
        addDone(7401 + i, true, times.at(i));
    }
    openWindow();
    find<QDateEdit>("dateEdit_Dt1_YiJieZhen")->setDate(from);
    find<QDateEdit>("dateEdit_Dt2_YiJieZhen")->setDate(to);
    click("pushButton_YiJieZhen_ChaXun");
    QCOMPARE(column("tableView_YiJieZhen", QStringLiteral("DANJUHAO")), slips);

    // The cancelled list has no order of its own.
    find<QDateEdit>("dateEdit_Dt1_YiTuiHao")->setDate(from);
    find<QDateEdit>("dateEdit_Dt2_YiTuiHao")->setDate(to);
    click("pushButton_YiTuiHao_ChaXun");
    QStringList cancelled = column("tableView_YiTuiHao", QStringLiteral("DANJUHAO"));
    cancelled.sort();
    QStringList expected;
    for (const QString& s : slips)
        expected << QString::number(s.toInt() + 100);
    expected.sort();
    QCOMPARE(cancelled, expected);
}

void TestGuaHaoDanGuanHu::cancelSlip_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("note");    // typed into the prompt; null: the prompt is cancelled
    QTest::addColumn<bool>("vanished");   // taken at another desk after the list ran
    QTest::addColumn<QString>("message"); // after the question
    QTest::addColumn<QString>("stored");  // the cancelled slip's note; null: not cancelled

    const QString ok = QStringLiteral("操作成功!");
    QTest::newRow("answered no") << false << QString() << false << QString() << QString();
    QTest::newRow("with a note") << true << QStringLiteral("病人'离开'; DROP TABLE G_GUAHAO_A1") << false << ok
                                 << QStringLiteral("病人'离开'; DROP TABLE G_GUAHAO_A1");
    QTest::newRow("prompt cancelled") << true << QString() << false << ok << QStringLiteral("");
    QTest::newRow("note too long") << true << QString(201, QLatin1Char('x')) << false
                                   << QStringLiteral("退挂号单失败,重新查询再操作!\n「") << QString();
    QTest::newRow("taken meanwhile") << true << QStringLiteral("x") << true
                                     << QStringLiteral("退挂号单失败,重新查询再操作!") << QString();
}

void TestGuaHaoDanGuanHu::cancelSlip()
{
    QFETCH(bool, yes);
    QFETCH(QString, note);
    QFETCH(bool, vanished);
    QFETCH(QString, message);
    QFETCH(QString, stored);

    openWindow();
    click("pushButton_WeiJieZhen_ChaXun");
    auto* list = find<QTableView>("tableView_WeiJieZhen");
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("DANJUHAO"), 7001, true) >= 0);
    if (vanished)
        QVERIFY(dm()->QueRenJieZhen(7001, m_doctor));

    int prompts = 0;
    JianShi<QInputDialog> prompt([&](QInputDialog* d) {
        ++prompts;
        QCOMPARE(d->labelText(), QStringLiteral("输入退号备注信息"));
        if (note.isNull()) {
            d->reject();
        } else {
            d->setTextValue(note);
            d->accept();
        }
    });
    XiaoXi messages(yes ? QMessageBox::Yes : QMessageBox::No);
    click("pushButton_WeiJieZhen_TuiGuaHaoDan");

    QCOMPARE(messages.texts.value(0),
             QStringLiteral("确认将该挂号单退号吗?\n姓名:张三       性别:男\n挂号单排序号:A上午B12"));
    QCOMPARE(prompts, yes ? 1 : 0);
    QCOMPARE(messages.texts.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        QVERIFY2(clinictest::nth(messages.texts, -1).startsWith(message), qPrintable(clinictest::nth(messages.texts, -1)));

    const QStringList cancelledRow = clinictest::rowsOf(QStringLiteral(
        "SELECT TUIHAOBEIZHUXINXI, TUIHAOZHESN, JIUZHENSHUNXUHAO FROM G_GUAHAO_A2 WHERE SHIFOUTUIHAO AND DANJUHAO = 7001"));
    if (stored.isNull()) {
        QVERIFY(cancelledRow.isEmpty());
        // A failure leaves the list as it was.
        QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("DANJUHAO")), QStringList({"7002", "7001"}));
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1 WHERE DANJUHAO = 7001")),
                 QStringList{vanished ? "0" : "1"});
    } else {
        QCOMPARE(cancelledRow, QStringList{stored + QStringLiteral("|1|12")});
        QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("DANJUHAO")), QStringList{"7002"});
    }
}

void TestGuaHaoDanGuanHu::sendBackTakenSlip()
{
    QVERIFY(dm()->QueRenJieZhen(7001, m_doctor));
    openWindow();
    click("pushButton_YiJieZhen_ChaXun");
    QCOMPARE(column("tableView_YiJieZhen", QStringLiteral("DANJUHAO")), QStringList{"7001"});
    {
        XiaoXi messages(QMessageBox::No);
        click("pushButton_YiJieZhen_HuiTuiJieZhen");
        QCOMPARE(messages.texts.size(), 1);
    }
    {
        XiaoXi messages;
        click("pushButton_YiJieZhen_HuiTuiJieZhen");
        QCOMPARE(messages.texts,
                 QStringList({QStringLiteral("确认将这个已接诊号退给病人吗?之后病人可根据挂号单重新选择就诊.\n"
                                             "姓名:张三       性别:男\n挂号单排序号:A上午B12"),
                              QStringLiteral("操作成功!")}));
    }
    // Open again with its queue data, booking and print count.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JIUZHENSHUNXUHAO, JIUZHENSHIJIANDUAN, YUYUEYISHENGSN, "
                                               "DAYINCISHU FROM G_GUAHAO_A1 WHERE DANJUHAO = 7001")),
             QStringList{"12|上午|2|1"});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A2")), QStringList{"0"});
    QVERIFY(column("tableView_YiJieZhen", QStringLiteral("DANJUHAO")).isEmpty());

    // Sent back at another desk meanwhile: the list stays, the operator is told.
    QVERIFY(dm()->QueRenJieZhen(7001, m_doctor));
    click("pushButton_YiJieZhen_ChaXun");
    QVERIFY(dm()->HuiTuiJieZhen(7001));
    XiaoXi messages;
    click("pushButton_YiJieZhen_HuiTuiJieZhen");
    QCOMPARE(messages.texts.value(1), QStringLiteral("挂号单退病人错误!"));
    QCOMPARE(column("tableView_YiJieZhen", QStringLiteral("DANJUHAO")), QStringList{"7001"});
}

void TestGuaHaoDanGuanHu::withoutCurrentRowNothingHappens()
{
    run(QStringLiteral("DELETE FROM G_GUAHAO_A1"));
    openWindow();
    printers({QStringLiteral("测试打印机")});
    XiaoXi messages;
    JianShi<QInputDialog> prompts([](QInputDialog* d) { d->reject(); });
    click("pushButton_WeiJieZhen_TuiGuaHaoDan");
    click("pushButton_YiJieZhen_HuiTuiJieZhen");
    click("pushButton_WeiJieZhen_ChongDaGuaHaoDan");
    // An empty run selects nothing and leaves the focus where it was.
    QWidget* focus = QApplication::focusWidget();
    click("pushButton_WeiJieZhen_ChaXun");
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(!find<QTableView>("tableView_WeiJieZhen")->currentIndex().isValid());
    click("pushButton_WeiJieZhen_TuiGuaHaoDan");
    QTest::qWait(50);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(prompts.count(), 0);
}

void TestGuaHaoDanGuanHu::reprintCountsAndPrints()
{
    importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    printers({QStringLiteral("测试打印机")});
    openWindow();
    click("pushButton_WeiJieZhen_ChaXun");
    QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_WeiJieZhen"), QStringLiteral("DANJUHAO"), 7001, true) >= 0);

    const QString pdf = m_env->filePath(QStringLiteral("slip.pdf"));
    {
        PreviewToPdf preview(pdf);
        click("pushButton_WeiJieZhen_ChongDaGuaHaoDan");
        QCOMPARE(preview.count(), 1);
        QVERIFY(preview.written);
    }
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& expected : {QStringLiteral("单据号:7001"), QStringLiteral("姓名:张三"), QStringLiteral("AB12"),
                                    QStringLiteral("医生:赵医生")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DAYINCISHU, ZUIHOUDAYINSHIJIAN IS NOT NULL FROM G_GUAHAO_A1 "
                                               "WHERE DANJUHAO = 7001")),
             QStringList{"2|true"});
    // The list shows the new count after its next run only.
    QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("DAYINCISHU")), QStringList({"2", "1"}));
    click("pushButton_WeiJieZhen_ChaXun");
    QCOMPARE(column("tableView_WeiJieZhen", QStringLiteral("DAYINCISHU")), QStringList({"2", "2"}));

    // Counted also when the preview is closed without printing.
    QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_WeiJieZhen"), QStringLiteral("DANJUHAO"), 7001, true) >= 0);
    JianShi<report::PreviewDialog> closer([](report::PreviewDialog* d) { d->reject(); });
    click("pushButton_WeiJieZhen_ChongDaGuaHaoDan");
    QCOMPARE(closer.count(), 1);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DAYINCISHU FROM G_GUAHAO_A1 WHERE DANJUHAO = 7001")),
             QStringList{"3"});
}

void TestGuaHaoDanGuanHu::designAsksForTheTemplate()
{
    importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    openWindow();
    // Designing always lets the operator choose, with no row selected.
    JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    JianShi<report::Designer> designer([](report::Designer* d) { d->done(QDialog::Rejected); });
    click("pushButton_SheJiGuaHaoDan");
    QCOMPARE(choice.count(), 1);
    QCOMPARE(designer.count(), 1);
}

void TestGuaHaoDanGuanHu::everyTabExportsItsList()
{
    openWindow();
    for (const char* tab : {"WeiJieZhen", "YiJieZhen", "YiTuiHao"}) {
        const QByteArray name(tab);
        click(("pushButton_" + name + "_ChaXun").constData());
        click(("pushButton_" + name + "_DaoChuDianZiBiao").constData());
        auto* popup = shelltest::dingCengChuangKou<TShuJuDaoChu>();
        QVERIFY2(popup, tab);
        popup->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestGuaHaoDanGuanHu::fitsEveryScreen()
{
    // Slips of today taken and sent back, of a patient of a long name, at a
    // fee of the widest figures, with long notes: every tab lists one.
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
    addDone(7100, false, now);
    addDone(7200, true, now);
    run(QStringLiteral("UPDATE G_GUAHAO_A2 SET YINGSHOUJINE = 99999.999, YUYUEBEIZHU = '术后复查并调整康复治疗方案', "
                       "TUIHAOBEIZHUXINXI = CASE WHEN SHIFOUTUIHAO THEN '患者临时有事改约下周' END"));
    run(QStringLiteral("UPDATE G_GUAHAO_A1 SET YINGSHOUJINE = 99999.999"));
    run(QStringLiteral("UPDATE G_JCXXB SET AAC003 = :N WHERE AAC001 = 1001"), {{QStringLiteral(":N"), clinictest::LongPatientName}});
    clinictest::FitOptions options;
    for (const char* list : {"tableView_WeiJieZhen", "tableView_YiJieZhen", "tableView_YiTuiHao"})
        options.narrowerAmounts.insert(QStringLiteral("%1/挂号费").arg(QLatin1String(list)),
                                       QStringLiteral("a slip's fee is its fee item's price, at most 100000.00"));
    CLINIC_FIT_CHECK(QStringLiteral("TGuaHaoDanGuanHu"), [this] {
        auto* w = new TGuaHaoDanGuanHu(&m_login);
        for (const char* button : {"pushButton_WeiJieZhen_ChaXun", "pushButton_YiJieZhen_ChaXun",
                                   "pushButton_YiTuiHao_ChaXun"})
            w->findChild<QPushButton*>(QLatin1String(button))->click();
        return w;
    }, options);
}

QTEST_MAIN(TestGuaHaoDanGuanHu)
#include "tst_guahaodanguanhu.moc"
