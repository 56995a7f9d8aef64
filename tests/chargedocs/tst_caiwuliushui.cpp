#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TCaiWuShouZhiLiuShuiDengZhang_LuRu.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShouRuZhiChuHuiZong.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace shelltest;
using clinictest::exec;
using clinictest::rowsOf;

// The finance ledger (booking through the dialog, the bound item filter,
// validity, voiding once, totals to the cent) and the income and expense
// summary with its gross profit.
class TestCaiWuLiuShui : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensEmptyAndVoidingSaysWhy();
    void bookingThroughTheDialog();
    void itemFilterIsBound_data();
    void itemFilterIsBound();
    void validityAndVoidingOnce();
    void summaryWithGrossProfit();
    // Measured with their rows, before the main window's end closes the database.
    void fitsEveryScreen();
    void menuActionsCheckRights();

private:
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    // Income entries listed over February 2023, by name.
    QStringList incomeListed();
    static QString journal() { return clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE30 ORDER BY 1")); }

    // The rows of the filter case only read: they share the database the
    // first of them made, each with a window of its own and starting from
    // the journal that one left.
    static bool sharesItsDatabase() { return QByteArray(QTest::currentTestFunction()) == "itemFilterIsBound"; }
    void openWindow();

    std::unique_ptr<HuanJing> m_env;
    QByteArray m_sharedFor;
    QString m_sharedJournal;
    TDengLuHuiHua m_login;
    TCaiWuShouZhiLiuShuiDengZhang* m_window = nullptr;
};

void TestCaiWuLiuShui::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
    m_login.USERSN = 1;
    m_login.USERNAME = QStringLiteral("管理员");
}

// Every case gets a database of its own: a case that opens the main window
// ends with the connection closed, as the program's end closes it.
void TestCaiWuLiuShui::init()
{
    if (m_env && m_sharedFor == QTest::currentTestFunction()) {
        QCOMPARE(journal(), m_sharedJournal);
        openWindow();
        return;
    }
    m_env.reset();
    m_sharedFor.clear();
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    // Income of February 2023; the void one was voided by 管理员.
    const QString entry = QStringLiteral("INSERT INTO G_AE30 (MINGXIJILUSN, CAOZUOYUANSN, DENGZHANGSHIJIAN, CAIWUSHIJIAN, "
                                         "JINE, MINGCHENG, BZXX, YOUXIAOBIAOZHI, ZUOFEIZHESN) VALUES (%1)");
    for (const QString& row :
         {QStringLiteral("801, 1, '2023-02-01 09:00:00', '2023-02-01 09:00:00', 123456.78, '房租', '', TRUE, NULL"),
          QStringLiteral("802, 1, '2023-02-02 09:00:00', '2023-02-02 23:59:59', 1000000, '房屋维修', '', TRUE, NULL"),
          QStringLiteral("803, 1, '2023-02-03 09:00:00', '2023-02-03 00:00:00', 10, 'O''Brien费', '', TRUE, NULL"),
          QStringLiteral("804, 1, '2023-02-04 09:00:00', '2023-02-04 12:00:00', 20, '100%_返还', '', TRUE, NULL"),
          QStringLiteral("805, 1, '2023-02-05 09:00:00', '2023-02-05 12:00:00', 7, '100元返还', '', TRUE, NULL"),
          QStringLiteral("806, 1, '2023-02-06 09:00:00', '2023-02-06 12:00:00', 5, '房租', '', FALSE, 1")})
        QVERIFY(exec(entry.arg(row)));
    openWindow();
}

void TestCaiWuLiuShui::openWindow()
{
    m_window = new TCaiWuShouZhiLiuShuiDengZhang(&m_login);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
}

void TestCaiWuLiuShui::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    if (m_env && sharesItsDatabase() && !QTest::currentTestFailed()) {
        if (m_sharedFor != QTest::currentTestFunction()) {
            m_sharedFor = QTest::currentTestFunction();
            m_sharedJournal = journal();
        }
        return;
    }
    cleanupTestCase();
}

void TestCaiWuLiuShui::cleanupTestCase()
{
    m_env.reset();
    m_sharedFor.clear();
}

QStringList TestCaiWuLiuShui::incomeListed()
{
    find<QDateEdit>("dateEdit_Dt1_ShouRu")->setDate(QDate(2023, 2, 1));
    find<QDateEdit>("dateEdit_Dt2_ShouRu")->setDate(QDate(2023, 2, 28));
    click("pushButton_ChaXun_ShouRu");
    QStringList names;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_ShouRu")->model());
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->record(row).value(QStringLiteral("MINGCHENG")).toString();
    names.sort();
    return names;
}

void TestCaiWuLiuShui::opensEmptyAndVoidingSaysWhy()
{
    QVERIFY(!find<QTableView>("tableView_ShouRu")->model());
    QCOMPARE(find<QLabel>("label_ZhiChu_ZongJi")->text(), QStringLiteral(":"));
    QCOMPARE(find<QDateEdit>("dateEdit_Dt1_ZhiChu")->date(), QDate::currentDate());
    QCOMPARE(find<QComboBox>("comboBox_ShouRu_YouXiaoBiaoZhi")->currentText(), QStringLiteral("是"));
    QCOMPARE(find<QComboBox>("comboBox_ZhiChu_ZhiChuKeMu")->count(), 21);
    XiaoXi boxes;
    click("pushButton_ShouRuZuoFei");
    QCOMPARE(qiPaoWenBen(),
             QStringLiteral("需要作废一条收入流水，请先查询到这条数据，然后选中该流水数据，再作废。一条流水数据只能作废一次"));
    QVERIFY(boxes.texts.isEmpty());
}

void TestCaiWuLiuShui::bookingThroughTheDialog()
{
    // A name of blanks keeps the dialog open and says why; then one million
    // of expenses is booked, the question showing it to the cent.
    QString bubble;
    {
    JianShi<TCaiWuShouZhiLiuShuiDengZhang_LuRu> dialog([&](TCaiWuShouZhiLiuShuiDengZhang_LuRu* d) {
        auto* item = d->findChild<QComboBox*>(QStringLiteral("comboBox_ZhiChuKeMu"));
        QVERIFY(d->findChild<QWidget*>(QStringLiteral("page_ZhiChu"))->isVisible());
        item->setEditText(QStringLiteral("   "));
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        bubble = qiPaoWenBen();
        QVERIFY(d->isVisible());
        item->setEditText(QStringLiteral(" 房租 "));
        d->findChild<QDateEdit*>(QStringLiteral("dateEdit_ZhiChuRiQi"))->setDate(QDate(2023, 3, 2));
        d->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_ZhiChuJinE"))->setValue(1000000);
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhiChuBeiZhu"))->setText(QStringLiteral(" 三月 "));
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    XiaoXi boxes;
    click("pushButton_ZhiChuDengZhang");
    QCOMPARE(bubble, QStringLiteral("必须录入支出科目名称"));
    QCOMPARE(boxes.texts,
             (QStringList{QStringLiteral("确认存盘该支出流水吗?\n\n财务时间: 2023-03-02\n支出科目名称: 房租\n支出金额: "
                                         "1000000.00\n备注信息: 三月"),
                          QStringLiteral("操作成功!")}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGCHENG, JINE, BZXX, YOUXIAOBIAOZHI, CAOZUOYUANSN, CAST(CAIWUSHIJIAN AS DATE) "
                                   "FROM G_AE31")),
             QStringList{QStringLiteral("房租|1000000|三月|true|1|2023-03-02")});
    // Not listed until the next query; answering No books nothing.
    QVERIFY(!find<QTableView>("tableView_ZhiChu")->model());
    }
    JianShi<TCaiWuShouZhiLiuShuiDengZhang_LuRu> again([](TCaiWuShouZhiLiuShuiDengZhang_LuRu* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox_ZhiChuKeMu"))->setEditText(QStringLiteral("电费"));
        d->accept();
    });
    XiaoXi no(QMessageBox::No);
    click("pushButton_ZhiChuDengZhang");
    QCOMPARE(no.texts.size(), 1);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE31")).toInt(), 1);
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE31")));
}

void TestCaiWuLiuShui::itemFilterIsBound_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("total");
    QTest::newRow("plain name, exactly") << "房租" << QStringList{"房租"}
                                         << "共查询到 1 笔收入流水登账,合计收入金额 123456.78 元";
    QTest::newRow("own wildcard") << "房%" << QStringList{"房屋维修", "房租"}
                                  << "共查询到 2 笔收入流水登账,合计收入金额 1123456.78 元";
    QTest::newRow("blanks around") << "  房租 " << QStringList{"房租"} << QString();
    QTest::newRow("quote") << "O'Brien费" << QStringList{"O'Brien费"} << QString();
    QTest::newRow("percent and underscore are the operator's wildcards") << "100%_返还"
                                                                         << QStringList{"100%_返还", "100元返还"} << QString();
    QTest::newRow("underscore is one character") << "100_返还" << QStringList{"100元返还"} << QString();
    QTest::newRow("sql words") << "房租' OR '1'='1" << QStringList{} << "共查询到 0 笔收入流水登账,合计收入金额 0.00 元";
    QTest::newRow("statement") << "x'; DELETE FROM G_AE30; --" << QStringList{} << QString();
    QTest::newRow("sub-select") << "' || (SELECT FIRST 1 PASSWORD FROM G_AE01_A1) || '" << QStringList{} << QString();
    QTest::newRow("very long") << QString(500, QLatin1Char('x')) << QStringList{} << QString();
    QTest::newRow("nothing: every valid entry") << ""
                                                << QStringList{"100%_返还", "100元返还", "O'Brien费", "房屋维修", "房租"}
                                                << "共查询到 5 笔收入流水登账,合计收入金额 1123493.78 元";
}

void TestCaiWuLiuShui::itemFilterIsBound()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    QFETCH(QString, total);
    const QString before = journal();
    find<QComboBox>("comboBox_ShouRu_ShouRuKeMu")->setEditText(filter);
    QCOMPARE(incomeListed(), names);
    if (!total.isEmpty())
        QCOMPARE(find<QLabel>("label_ShouRu_ZongJi")->text(), total);
    QCOMPARE(journal(), before);
}

void TestCaiWuLiuShui::validityAndVoidingOnce()
{
    auto* valid = find<QComboBox>("comboBox_ShouRu_YouXiaoBiaoZhi");
    valid->setCurrentIndex(valid->findData(QStringLiteral("否")));
    QCOMPARE(incomeListed(), QStringList{"房租"});
    valid->setCurrentIndex(0);
    QCOMPARE(incomeListed().size(), 6);
    QCOMPARE(find<QLabel>("label_ShouRu_ZongJi")->text(), QStringLiteral("共查询到 6 笔收入流水登账,合计收入金额 1123498.78 元"));

    // Void 805, then try again on the row as still listed.
    auto* view = find<QTableView>("tableView_ShouRu");
    QVERIFY(Glo_DingWeiHang(view, QStringLiteral("MINGXIJILUSN"), 805, true) >= 0);
    {
        XiaoXi boxes;
        click("pushButton_ShouRuZuoFei");
        QCOMPARE(boxes.texts, (QStringList{QStringLiteral("确认作废该收入流水吗?\n\n财务时间: 2023-02-05\n收入科目名称: "
                                                          "100元返还\n收入金额: 7.00\n备注信息: "),
                                           QStringLiteral("操作成功!")}));
    }
    const QString voided = rowsOf(QStringLiteral("SELECT YOUXIAOBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN FROM G_AE30 WHERE "
                                                 "MINGXIJILUSN = 805"))
                               .value(0);
    QVERIFY(voided.startsWith(QLatin1String("false|1|")));
    QVERIFY(Glo_DingWeiHang(view, QStringLiteral("MINGXIJILUSN"), 805, true) >= 0);
    {
        XiaoXi boxes;
        click("pushButton_ShouRuZuoFei");
        QCOMPARE(boxes.texts.value(1), QStringLiteral("操作失败!\n这条流水已经作废或已不存在"));
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT YOUXIAOBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN FROM G_AE30 WHERE MINGXIJILUSN = 805"))
                 .value(0),
             voided);
    QVERIFY(exec(QStringLiteral("UPDATE G_AE30 SET YOUXIAOBIAOZHI = TRUE, ZUOFEIZHESN = NULL, ZUOFEISHIJIAN = NULL WHERE "
                                "MINGXIJILUSN = 805")));
}

void TestCaiWuLiuShui::summaryWithGrossProfit()
{
    // 2023-02-01: a cash slip of 123456.78 and one paid from the prepaid
    // account; a deposit of 1000000 and a void one; repayments in cash and
    // from the prepaid account; goods sold at a cost of 24.50 and a transfer;
    // a purchase of 800 and a transfer in.
    const QString day = QStringLiteral("'2023-02-01 10:00:00'");
    QVERIFY(clinictest::addPatient(1001));
    QVERIFY(clinictest::openAccount(1001, QStringLiteral("0")));
    for (const QString& sql : {
             QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, FUKUAN_A2, XJ_A2K3_INIT) VALUES "
                            "(9301, %1, '张三', '现金', 123456.78)"),
             QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, FUKUAN_A2, XJ_A2K3_INIT) VALUES "
                            "(9302, %1, '张三', '预付费抵扣', 50)"),
             QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, ZUOFEIBIAOZHI, "
                            "JIAOFEIFANGSHI) VALUES (1001, 1, %1, 1000000, FALSE, '微信')"),
             QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, ZUOFEIBIAOZHI, "
                            "JIAOFEIFANGSHI) VALUES (1001, 1, %1, 300, TRUE, '微信')"),
             QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, HUIKUANSHIJIAN, FUKUAN_A2) "
                            "VALUES (9311, 9301, 10, %1, '现金')"),
             QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, HUIKUANSHIJIAN, FUKUAN_A2) "
                            "VALUES (9312, 9301, 5, %1, '预付费抵扣')"),
             QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, HUAJIASHIJIAN, CHUKUDANLEIXING) VALUES (9321, %1, "
                            "'前台划价销售')"),
             QStringLiteral("INSERT INTO G_KC_C2 (MINGXIJILUSN, CHUKUDANJUHAO, SL, JJ) VALUES (9321, 9321, 3, 8.1666)"),
             QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, HUAJIASHIJIAN, CHUKUDANLEIXING) VALUES (9322, %1, "
                            "'调拨出库')"),
             QStringLiteral("INSERT INTO G_KC_C2 (MINGXIJILUSN, CHUKUDANJUHAO, SL, JJ) VALUES (9322, 9322, 1, 99)"),
             QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, RUKUSHIJIAN, RUKUDANLEIXING) VALUES (9331, %1, "
                            "'普通进货入库')"),
             QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, RUKUSHULIANG, JJ) VALUES (9331, 9331, 100, 8)"),
             QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, RUKUSHIJIAN, RUKUDANLEIXING) VALUES (9332, %1, '调拨入库')"),
             QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, RUKUSHULIANG, JJ) VALUES (9332, 9332, 1, 5)")})
        QVERIFY2(exec(sql.arg(day)), qPrintable(sql));

    auto* summary = new TShouRuZhiChuHuiZong(&m_login);
    std::unique_ptr<TShouRuZhiChuHuiZong> owner(summary);
    summary->setAttribute(Qt::WA_DeleteOnClose, false);
    summary->show();
    // The profit's formula is held together by word joiners, which draw nothing.
    auto label = [summary](const char* name) {
        return summary->findChild<QLabel*>(QLatin1String(name))->text().remove(QChar(0x2060));
    };
    QCOMPARE(label("label_MaoLiRun"), QStringLiteral("毛利润< 0.00 >=收费收入 + 预付费收入 + 欠费回款收入 - 售出药材成本"));
    QCOMPARE(label("label_RuKuHuiZong"), QStringLiteral("0.00"));
    // Registration fees are not in it: the notes say where a cashier finds them.
    const QString notes = label("label_2");
    QVERIFY2(notes.contains(QStringLiteral("挂号费不在本汇总之内")) && notes.contains(QStringLiteral("挂号接诊统计查询")),
             qPrintable(notes));
    summary->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2023, 2, 1));
    summary->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2023, 2, 1));
    summary->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    // Never the general number form: 123456.78 keeps its cents, a million
    // shows as 1000000.00.
    QCOMPARE(label("label_MenZhenShouFei"), QStringLiteral("123456.78"));
    QCOMPARE(label("label_YuFuFei"), QStringLiteral("1000000.00"));
    QCOMPARE(label("label_QianFeiHuiKuan"), QStringLiteral("10.00"));
    QCOMPARE(label("label_ShouRuLiuShui"), QStringLiteral("123456.78"));
    QCOMPARE(label("label_ZhiChuLiuShui"), QStringLiteral("0.00"));
    QCOMPARE(label("label_ChuKuChengBen"), QStringLiteral("24.50"));
    QCOMPARE(label("label_RuKuHuiZong"), QStringLiteral("800.00"));
    QCOMPARE(label("label_MaoLiRun"),
             QStringLiteral("毛利润< 1123442.28 >=收费收入 + 预付费收入 + 欠费回款收入 - 售出药材成本"));
    auto* charges = summary->findChild<QTableView*>(QStringLiteral("tableView_MenZhenShouFei"));
    QCOMPARE(charges->model()->rowCount(), 1);
    QCOMPARE(charges->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("缴费金额"));
    // A day without anything: every total 0.
    summary->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2022, 1, 1));
    summary->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2022, 1, 1));
    summary->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    QCOMPARE(label("label_MaoLiRun"), QStringLiteral("毛利润< 0.00 >=收费收入 + 预付费收入 + 欠费回款收入 - 售出药材成本"));
    QCOMPARE(label("label_YuFuFei"), QStringLiteral("0.00"));
}

// ---- the main window ----

void TestCaiWuLiuShui::menuActionsCheckRights()
{
    delete m_window;
    m_window = nullptr;
    struct Case {
        const char* action;
        int right;
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {"action_ChaXunTongJi_ShouFeiDanJuChaXun", 10612, "收费单查询与纠错维护", "收费单据查询与纠错维护"},
        {"action_ShouFeiDanJuJiuCuoJieGuoChaXun", 10616, "收费单纠错结果查询", "收费单纠错结果查询"},
        {"action_CaiWuShouFei_ShouZhiLiuShuiDengZhang", 10680, "财务收支流水登账管护", "财务收支流水登账管护"},
        {"action_TongJiChaXun_ShouRuZhiChuYiLan", 10690, "收入支出汇总一览", "收入支出汇总一览"}};
    auto grant = [](int right, bool yes) { return dm()->ShouQuan(1, {right}, {yes}); };
    for (const Case& c : cases)
        QVERIFY(grant(c.right, false));
    auto* main = new TZhuChuangKou;
    std::unique_ptr<TZhuChuangKou> owner(main);
    Glo_ZhuChuangKou = main;
    main->show();
    dengLu<TYongHuDengLu>();
    auto openTitled = [](const QString& title) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == title && qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(w))
                return w;
        }
        return nullptr;
    };
    for (const Case& c : cases) {
        QAction* a = main->findChild<QAction*>(QLatin1String(c.action));
        QVERIFY2(a && a->isVisible(), c.action);
        XiaoXi boxes;
        a->trigger();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限")
                                              .arg(QString::fromUtf8(c.name))});
        QVERIFY(!openTitled(QString::fromUtf8(c.title)));
    }
    for (const Case& c : cases)
        QVERIFY(grant(c.right, true));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    dengLu<TYongHuDengLu>();
    for (const Case& c : cases) {
        QAction* a = main->findChild<QAction*>(QLatin1String(c.action));
        a->trigger();
        QWidget* first = openTitled(QString::fromUtf8(c.title));
        QVERIFY2(first, c.title);
        QCOMPARE(first->parentWidget(), main);
        a->trigger();
        QCOMPARE(openTitled(QString::fromUtf8(c.title)), first);
        first->close();
        QTRY_VERIFY(!openTitled(QString::fromUtf8(c.title)));
    }
    owner.reset();
    Glo_ZhuChuangKou = nullptr;
}

void TestCaiWuLiuShui::fitsEveryScreen()
{
    // Every list with a row of the widest figures it can hold: an expense
    // of the ledger's largest amount under a long name, a voided one, and for
    // the summary one of everything it adds up in seven-figure sums (a
    // hundred deposits at their limit).
    const QString day = QStringLiteral("'2023-02-01 10:00:00'");
    QVERIFY(clinictest::addPatient(1001));
    for (const QString& sql : {
             QStringLiteral("INSERT INTO G_AE31 (MINGXIJILUSN, CAOZUOYUANSN, DENGZHANGSHIJIAN, CAIWUSHIJIAN, JINE, MINGCHENG, "
                            "BZXX, YOUXIAOBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN) VALUES (811, 1, %1, %1, 1000000, "
                            "'门诊楼装修及医疗设备购置', '按合同分三期付款', TRUE, NULL, NULL)"),
             QStringLiteral("INSERT INTO G_AE31 (MINGXIJILUSN, CAOZUOYUANSN, DENGZHANGSHIJIAN, CAIWUSHIJIAN, JINE, MINGCHENG, "
                            "BZXX, YOUXIAOBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN) VALUES (812, 1, %1, %1, 999999.99, "
                            "'水电费', '', FALSE, 1, '2023-02-02 08:30:00')"),
             QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, FUKUAN_A2, XJ_A2K3_INIT) VALUES "
                            "(9301, %1, '张三', '其他移动支付', 9999999.99)"),
             QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, ZUOFEIBIAOZHI, "
                            "JIAOFEIFANGSHI) VALUES (1001, 1, %1, 99999.99, FALSE, '其他移动支付')"),
             QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, HUIKUANSHIJIAN, FUKUAN_A2) "
                            "VALUES (9311, 9301, 9999999.99, %1, '其他移动支付')"),
             QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, HUAJIASHIJIAN, CHUKUDANLEIXING) VALUES (9321, %1, "
                            "'前台划价销售')"),
             QStringLiteral("INSERT INTO G_KC_C2 (MINGXIJILUSN, CHUKUDANJUHAO, SL, JJ) VALUES (9321, 9321, 99999, 99.999)"),
             QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, RUKUSHIJIAN, RUKUDANLEIXING) VALUES (9331, %1, "
                            "'普通进货入库')"),
             QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, RUKUSHULIANG, JJ) VALUES (9331, 9331, 99999, "
                            "99.999)")})
        QVERIFY2(exec(sql.arg(day)), qPrintable(sql));
    for (int i = 1; i < 100; ++i)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, ZUOFEIBIAOZHI, "
                                    "JIAOFEIFANGSHI) VALUES (1001, 1, %1, 99999.99, FALSE, '其他移动支付')")
                         .arg(day)));
    CLINIC_FIT_CHECK(QStringLiteral("TCaiWuShouZhiLiuShuiDengZhang"),
                     [this] { return new TCaiWuShouZhiLiuShuiDengZhang(&m_login); }, clinictest::FitOptions{[](QWidget* w) {
                         for (const char* side : {"ShouRu", "ZhiChu"}) {
                             w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_%1").arg(QLatin1String(side)))
                                 ->setDate(QDate(2023, 2, 1));
                             w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_%1").arg(QLatin1String(side)))
                                 ->click();
                         }
                         return true;
                     }});
    CLINIC_FIT_CHECK(QStringLiteral("TCaiWuShouZhiLiuShuiDengZhang_LuRu"), [] {
        static double amount = 0;
        static QDateTime at;
        static QString name, note;
        return new TCaiWuShouZhiLiuShuiDengZhang_LuRu(false, &at, &name, &amount, &note);
    });
    CLINIC_FIT_CHECK(QStringLiteral("TShouRuZhiChuHuiZong"), [this] { return new TShouRuZhiChuHuiZong(&m_login); },
                     clinictest::FitOptions{[](QWidget* w) {
                         w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2023, 1, 1));
                         w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
                         return true;
                     }});
}

QTEST_MAIN(TestCaiWuLiuShui)
#include "tst_caiwuliushui.moc"
