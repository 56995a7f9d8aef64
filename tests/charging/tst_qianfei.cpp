#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGeRenQianFeiGuanLi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

using shelltest::JianShi;
using shelltest::XiaoXi;

// The arrears window: slips with arrears and their filters, repayments and
// write-offs to the cent, refusals by right, and the two ledgers.
class TestQianFei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsSlipsWithArrears();
    void repayment_data();
    void repayment();
    void writeOffTakesTheWholeArrears();
    void refusalsByRight();
    void withoutSelectionSaysWhy();
    void changedMeanwhileSaysWhy_data();
    void changedMeanwhileSaysWhy();
    void ledgersOfRepaymentsAndWriteOffs();
    void fitsEveryScreen();

private:
    static void run(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    void openWindow();
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    // Lists tab 1 over March 2024 and makes the slip's row current.
    void listAndSelect(int slip);
    // Slip numbers of a tab's table, in order.
    QList<int> listed(const char* view);
    static QString slip(int slip)
    {
        return clinictest::rowsOf(QStringLiteral("SELECT XJ_A2K2, XJ_A2K3, XJ_A2K4 FROM G_AE23_A1 WHERE "
                                                 "SHOUFEIDANJUHAO = %1")
                                      .arg(slip))
            .value(0);
    }
    QStringList written() const
    {
        return clinictest::tablesOf({QStringLiteral("G_AE23_A1"), QStringLiteral("G_AE23_GR_HK"),
                                     QStringLiteral("G_AE23_GR_HX"), QStringLiteral("G_AE22_A1"),
                                     QStringLiteral("G_AE22_A3")});
    }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    TGeRenQianFeiGuanLi* m_window = nullptr;
};

void TestQianFei::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.USERNAME = QStringLiteral("管理员");
}

void TestQianFei::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    m_login.QingKongQuanXian();
    // The picker hands back 李四 (1002); a test sets m_pick to 0 to cancel.
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 1002;
        holder[1] = QStringLiteral("李四");
        return 1;
    });
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED) VALUES (2, '内科', FALSE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES "
                       "(2, '赵医生', 2, FALSE, TRUE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES "
                       "(3, '钱收费', 2, FALSE, FALSE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES "
                       "(4, '孙离职', 2, TRUE, TRUE)"));
    QVERIFY(clinictest::addPatient(1001, QStringLiteral("张三")));
    QVERIFY(clinictest::addPatient(1002, QStringLiteral("李四")));
    QVERIFY(clinictest::openAccount(1001, QStringLiteral("50.00")));
    // 9101: 12345.67 owed by 张三, charged by 赵医生; 9102: 60.00 of 100.00
    // owed by 李四, charged by 钱收费; 9103 is paid.
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, "
                       "XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, FUKUAN_A2) VALUES "
                       "(9101, 2, '2024-03-05 10:00:00', 1001, '张三', '男', 0, 0, 12345.67, 12345.67, 0, 0, 2, 2, '现金')"));
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, "
                       "XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, FUKUAN_A2) VALUES "
                       "(9102, 3, '2024-03-06 09:00:00', 1002, '李四', '女', 0, 0, 100, 100, 40, 0, 2, 2, '现金')"));
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, "
                       "XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, FUKUAN_A2) VALUES "
                       "(9103, 2, '2024-03-06 11:00:00', 1001, '张三', '男', 0, 0, 50, 50, 50, 0, 2, 2, '现金')"));
}

void TestQianFei::cleanup()
{
    delete m_window;
    m_window = nullptr;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    m_env.reset();
}

void TestQianFei::openWindow()
{
    m_window = new TGeRenQianFeiGuanLi(&m_login);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    for (const char* tab : {"ShouFeiDanChaXun", "HuiKuan", "HeXiao"}) {
        m_window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_%1").arg(QLatin1String(tab)))->setDate(QDate(2024, 3, 1));
        m_window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2_%1").arg(QLatin1String(tab)))->setDate(QDate(2024, 3, 31));
    }
}

QList<int> TestQianFei::listed(const char* view)
{
    QList<int> slips;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>(view)->model());
    if (!model)
        return slips;
    for (int row = 0; row < model->rowCount(); ++row)
        slips << model->record(row).value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    return slips;
}

void TestQianFei::listAndSelect(int slip)
{
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QStringLiteral("SHOUFEIDANJUHAO"),
                            slip, true)
            >= 0);
}

void TestQianFei::listsSlipsWithArrears()
{
    openWindow();
    QCOMPARE(find<QLabel>("label_HuiZong_ShouFeiDanJuChaXun")->text(), QStringLiteral(":"));
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    // Newest first; the paid slip is not listed; the total in the general form.
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), (QList<int>{9102, 9101}));
    QCOMPARE(find<QLabel>("label_HuiZong_ShouFeiDanJuChaXun")->text(), QStringLiteral("共 2 张单据合计欠费 12405.67 元"));
    auto* view = find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    QCOMPARE(view->currentIndex().row(), 0);
    auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(11));
    QVERIFY(delegate);
    QCOMPARE(delegate->GeShiHuaWenBen(view->model()->index(1, 11).data()), QStringLiteral("12345.67"));

    // Doctor-role operators that are not locked, after "(全部)".
    auto* cashier = find<QComboBox>("comboBox_ShouFeiYuan_ShouFeiDanChaXun");
    QCOMPARE(cashier->count(), 3);
    QCOMPARE(cashier->itemText(1), QStringLiteral("赵医生 (2)  [内科]"));
    QCOMPARE(cashier->itemText(2), QStringLiteral("管理员 (1)  [门诊部]"));
    cashier->setCurrentIndex(1);
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QList<int>{9101});
    cashier->setCurrentIndex(0);

    // The payer filter takes the picked patient; cancelling clears it.
    click("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun");
    QCOMPARE(find<QLineEdit>("lineEdit_JiaoFeiRen_ShouFeiDanChaXun")->text(), QStringLiteral("李四"));
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QList<int>{9102});
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant*) { return 0; });
    click("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun");
    QCOMPARE(find<QLineEdit>("lineEdit_JiaoFeiRen_ShouFeiDanChaXun")->text(), QStringLiteral("(全部)"));
    QCOMPARE(find<QLineEdit>("lineEdit_JiaoFeiRen_ShouFeiDanChaXun")->property("_kwz_dynamicproperty1").toInt(), -1);

    // A from date after the to date lists nothing.
    find<QDateEdit>("dateEdit_Dt1_ShouFeiDanChaXun")->setDate(QDate(2024, 3, 7));
    find<QDateEdit>("dateEdit_Dt2_ShouFeiDanChaXun")->setDate(QDate(2024, 3, 6));
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QList<int>());
    QCOMPARE(find<QLabel>("label_HuiZong_ShouFeiDanJuChaXun")->text(), QStringLiteral("共 0 张单据合计欠费 0.00 元"));
}

void TestQianFei::repayment_data()
{
    QTest::addColumn<QString>("amount"); // typed; empty: what the dialog offers
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("slipAfter"); // XJ_A2K2|XJ_A2K3|XJ_A2K4 of 9101; empty: unchanged
    QTest::addColumn<qint64>("balanceAfter");
    const QString wrong = QStringLiteral("输入回款金额错误，必须大于0，但不能高于欠费金额");
    QTest::newRow("one cent") << "0.01" << "现金" << "操作成功!" << "12345.67|0.01|0" << qint64(5000);
    QTest::newRow("the whole arrears as offered") << "" << "微信" << "操作成功!" << "12345.67|12345.67|0" << qint64(5000);
    QTest::newRow("a third decimal rounds to the cent") << "12345.665" << "现金" << "操作成功!" << "12345.67|12345.67|0"
                                                        << qint64(5000);
    QTest::newRow("one cent above") << "12345.68" << "现金" << wrong << "" << qint64(5000);
    QTest::newRow("zero") << "0" << "现金" << wrong << "" << qint64(5000);
    QTest::newRow("negative") << "-5" << "现金" << wrong << "" << qint64(5000);
    QTest::newRow("below a cent") << "0.004" << "现金" << wrong << "" << qint64(5000);
    QTest::newRow("from the prepaid account") << "30.05" << "预付费抵扣" << "操作成功!" << "12345.67|30.05|0"
                                              << qint64(1995);
    QTest::newRow("prepaid balance short") << "50.01" << "预付费抵扣"
                                           << QStringLiteral("操作失败!\n") + RivaZedIre::T359_NiXuanZeBingRenYu << ""
                                           << qint64(5000);
}

void TestQianFei::repayment()
{
    QFETCH(QString, amount);
    QFETCH(QString, method);
    QFETCH(QString, message);
    QFETCH(QString, slipAfter);
    QFETCH(qint64, balanceAfter);
    openWindow();
    listAndSelect(9101);
    const QStringList before = written();
    QStringList prompts;
    QString offered;
    JianShi<QInputDialog> input([&](QInputDialog* d) {
        prompts << d->labelText();
        if (d->inputMode() == QInputDialog::DoubleInput) {
            QCOMPARE(d->doubleValue(), 12345.67);
            // Money, as the field shows it: two decimals.
            if (auto* field = d->findChild<QDoubleSpinBox*>())
                offered = field->text();
            if (!amount.isEmpty())
                d->setDoubleValue(amount.toDouble());
        } else {
            d->setTextValue(method);
        }
        d->accept();
    });
    XiaoXi messages;
    click("pushButton_HuiKuan");
    QCOMPARE(messages.texts, QStringList{message});
    QCOMPARE(prompts.value(0), QStringLiteral("输入回款金额,当前欠费 12345.67 元"));
    QCOMPARE(offered, QStringLiteral("12345.67"));
    QCOMPARE(clinictest::balanceCents(1001), balanceAfter);
    if (slipAfter.isEmpty()) {
        QCOMPARE(written(), before);
        return;
    }
    QCOMPARE(slip(9101), slipAfter);
    const QStringList repayment = clinictest::rowsOf(
        QStringLiteral("SELECT MINGXIJILUSN, A2K3, CAOZUOYUANSN, FUKUAN_A2 FROM G_AE23_GR_HK WHERE SHOUFEIDANJUHAO = 9101"));
    QCOMPARE(repayment.size(), 1);
    QVERIFY2(repayment.first().endsWith(QStringLiteral("|1|") + method), qPrintable(repayment.first()));
    if (method == QStringLiteral("预付费抵扣")) {
        const QString number = repayment.first().section(QLatin1Char('|'), 0, 0);
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JINE_K2, KOUFEIFANGSHI, GUANLIANDANJUHAO FROM G_AE22_A3")),
                 QStringList{QStringLiteral("30.05|欠费回款抵扣|") + number});
    }
    // Listed again: a whole repayment takes the slip off the list.
    const bool whole = slipAfter.section(QLatin1Char('|'), 1, 1) == QStringLiteral("12345.67");
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), whole ? QList<int>{9102} : (QList<int>{9102, 9101}));
}

void TestQianFei::writeOffTakesTheWholeArrears()
{
    openWindow();
    listAndSelect(9101);
    const QStringList before = written();
    {
        XiaoXi no(QMessageBox::No);
        click("pushButton_HeXiao");
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认要核销这笔欠费吗?\n\n缴费人:张三\n单据时间:2024-03-05\n\n核销欠费金额:12345.67")});
    }
    QCOMPARE(written(), before);
    {
        XiaoXi yes;
        click("pushButton_HeXiao");
        QCOMPARE(yes.texts.value(1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(slip(9101), QStringLiteral("12345.67|0|12345.67"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHOUFEIDANJUHAO, A2K4, CAOZUOYUANSN FROM G_AE23_GR_HX")),
             QStringList{QStringLiteral("9101|12345.67|1")});
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QList<int>{9102});
}

void TestQianFei::refusalsByRight()
{
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_login.TianJiaQuanXian({10650, QStringLiteral("个人欠费回款"), false});
    m_login.TianJiaQuanXian({10660, QStringLiteral("个人欠费核销"), false});
    openWindow();
    const QStringList before = written();
    // Refused before anything else, even with nothing listed.
    for (const auto& [button, right] : {std::pair<const char*, QString>{"pushButton_HuiKuan", "个人欠费回款"},
                                        std::pair<const char*, QString>{"pushButton_HeXiao", "个人欠费核销"}}) {
        for (bool listedFirst : {false, true}) {
            if (listedFirst)
                listAndSelect(9101);
            XiaoXi messages;
            click(button);
            QCOMPARE(messages.texts,
                     QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(right)});
        }
    }
    QCOMPARE(written(), before);
    // Each right opens its own action only.
    m_login.TianJiaQuanXian({10660, QStringLiteral("个人欠费核销"), true});
    XiaoXi yes;
    click("pushButton_HeXiao");
    QCOMPARE(yes.texts.value(1), QStringLiteral("操作成功!"));
}

void TestQianFei::withoutSelectionSaysWhy()
{
    openWindow();
    const QStringList before = written();
    const QString text = QStringLiteral("没有选中收费单:请先在列表中选中要%1的收费单。");
    for (const auto& [button, doing] : {std::pair<const char*, QString>{"pushButton_HuiKuan", "欠费回款"},
                                        std::pair<const char*, QString>{"pushButton_HeXiao", "核销欠费"}}) {
        XiaoXi messages;
        click(button);
        QCOMPARE(messages.texts, QStringList{text.arg(doing)});
    }
    QCOMPARE(written(), before);
}

void TestQianFei::changedMeanwhileSaysWhy_data()
{
    QTest::addColumn<bool>("revoked");
    QTest::addColumn<QString>("why");
    QTest::newRow("a cent repaid at another desk")
        << false << "数据已被其他工作站修改或正在修改,本次操作未保存,请重新读取后再试";
    QTest::newRow("revoked at another desk") << true << "这张收费单已在其他工作站撤销,请重新查询";
}

void TestQianFei::changedMeanwhileSaysWhy()
{
    QFETCH(bool, revoked);
    QFETCH(QString, why);
    openWindow();
    listAndSelect(9101);
    // Another desk changes the slip after this list was read.
    if (revoked) {
        TDengLuHuiHua other;
        other.USERSN = 2;
        other.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 100000;
        QVERIFY(dm()->CheXiaoShouFeiDan(true, other, 9101, QString(), true));
    } else {
        run(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K3 = 0.01 WHERE SHOUFEIDANJUHAO = 9101"));
    }
    const QStringList before = written();
    {
        JianShi<QInputDialog> input([](QInputDialog* d) { d->accept(); });
        XiaoXi messages;
        click("pushButton_HuiKuan");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作失败!\n") + why});
    }
    {
        XiaoXi messages;
        click("pushButton_HeXiao");
        QCOMPARE(messages.texts.value(1), QStringLiteral("操作失败!\n") + why);
    }
    QCOMPARE(written(), before);
    // The stale row stays until the next listing.
    QCOMPARE(listed("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), (QList<int>{9102, 9101}));
}

void TestQianFei::ledgersOfRepaymentsAndWriteOffs()
{
    // Repaid 3 and 4 days after the charge (one at the last moment of the
    // range), one the next day (outside), one write-off.
    run(QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, CAOZUOYUANSN, HUIKUANSHIJIAN, "
                       "FUKUAN_A2) VALUES (1, 9101, 100.5, 2, '2024-03-08 08:00:00', '现金')"));
    run(QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, CAOZUOYUANSN, HUIKUANSHIJIAN, "
                       "FUKUAN_A2) VALUES (2, 9102, 20, 3, '2024-03-10 23:59:59.999', '微信')"));
    run(QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, CAOZUOYUANSN, HUIKUANSHIJIAN, "
                       "FUKUAN_A2) VALUES (3, 9102, 20, 3, '2024-03-11 00:00:00', '微信')"));
    run(QStringLiteral("INSERT INTO G_AE23_GR_HX (SHOUFEIDANJUHAO, A2K4, CAOZUOYUANSN, HEXIAOSHIJIAN) VALUES "
                       "(9102, 60, 2, '2024-03-09 10:00:00')"));
    openWindow();
    find<QDateEdit>("dateEdit_Dt2_HuiKuan")->setDate(QDate(2024, 3, 10));
    click("pushButton_ChaXun_ZhiXing_HuiKuan");
    QCOMPARE(listed("tableView_ChaXunJieGuo_HuiKuan"), (QList<int>{9102, 9101}));
    QCOMPARE(find<QLabel>("label_HuiZong_HuiKuan")->text(), QStringLiteral("共 2 笔 合计回款 120.50 元, 平均回款周期3 天"));
    // The operator list filters by who entered the repayment.
    auto* op = find<QComboBox>("comboBox_ShouFeiYuan_HuiKuan");
    op->setCurrentIndex(op->findData(2));
    click("pushButton_ChaXun_ZhiXing_HuiKuan");
    QCOMPARE(listed("tableView_ChaXunJieGuo_HuiKuan"), QList<int>{9101});

    click("pushButton_ChaXun_ZhiXing_HeXiao");
    QCOMPARE(listed("tableView_ChaXunJieGuo_HeXiao"), QList<int>{9102});
    QCOMPARE(find<QLabel>("label_HuiZong_HeXiao")->text(), QStringLiteral("共 1 笔 合计核销 60.00 元"));
    // The payer filter of the write-off tab selects by the slip's patient.
    click("pushButton_ChaXun_XuanZeJiaoFeiRen_HeXiao");
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 1001;
        holder[1] = QStringLiteral("张三");
        return 1;
    });
    click("pushButton_ChaXun_XuanZeJiaoFeiRen_HeXiao");
    click("pushButton_ChaXun_ZhiXing_HeXiao");
    QCOMPARE(listed("tableView_ChaXunJieGuo_HeXiao"), QList<int>());
}

void TestQianFei::fitsEveryScreen()
{
    // Every tab lists rows of the widest figures and names it can hold: slips
    // of 9999999.99 (5000000.00 on insurance after a discount of 1000000.00,
    // the rest personal) for a patient of a long name, charged by a doctor of
    // a long name in a department of a long name; one owing seven figures
    // after a repayment of seven figures, the other's arrears written off.
    QVERIFY(clinictest::addLongDoctor(5, 3));
    QVERIFY(clinictest::addPatient(1003, clinictest::LongPatientName));
    const QString slip = QStringLiteral(
        "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, "
        "XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, SHOUFEIFANGSHI, YAOPINCAILIAOCHUKU, "
        "MENZHENZHENDUAN) VALUES (%1, 5, '2024-03-07 16:45:00', 1003, '%4', '男', '城镇职工基本医疗保险', "
        "'其他移动支付', 6000000, 5000000, 5000000, 4999999.99, %2, %3, 5, 3, '医嘱收费', '同步出库', "
        "'慢性阻塞性肺疾病急性加重期伴II型呼吸衰竭')");
    run(slip.arg(9104).arg(QStringLiteral("1000000.01")).arg(0).arg(clinictest::LongPatientName));
    run(slip.arg(9105).arg(0).arg(QStringLiteral("4999999.99")).arg(clinictest::LongPatientName));
    run(QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, CAOZUOYUANSN, HUIKUANSHIJIAN, "
                       "FUKUAN_A2) VALUES (4, 9104, 1000000, 5, '2024-03-09 08:00:00', '其他移动支付')"));
    run(QStringLiteral("INSERT INTO G_AE23_GR_HX (SHOUFEIDANJUHAO, A2K4, CAOZUOYUANSN, HEXIAOSHIJIAN) VALUES "
                       "(9105, 4999999.99, 5, '2024-03-09 10:00:00')"));
    clinictest::FitOptions options;
    options.prepare = [](QWidget* w) {
        for (const char* tab : {"ShouFeiDanChaXun", "HuiKuan", "HeXiao"}) {
            w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_%1").arg(QLatin1String(tab)))->setDate(QDate(2024, 3, 1));
            w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing_%1").arg(QLatin1String(tab)))->click();
        }
        return true;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TGeRenQianFeiGuanLi"), [this] { return new TGeRenQianFeiGuanLi(&m_login); }, options);
}

QTEST_MAIN(TestQianFei)
#include "tst_qianfei.moc"
