#include "visit/BingLiMianBanTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "TShuJuDaoChu.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace printtest;
using binglitest::column;
using binglitest::grant;
using binglitest::Prompts;
using shelltest::XiaoXi;

// The personal-account panel: the query with its totals, revocation,
// write-off and repayment by right, the reprints.
class TestGeRenZhangWuMianBan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moneyText_data();
    void moneyText();
    void query_data();
    void query();
    void patientChangeClearsListAndTotals();
    void actionsByRight_data();
    void actionsByRight();
    void revokeDayLimit_data();
    void revokeDayLimit();
    void revokedElsewhere();
    void revokeRefusedByTheDataModuleSaysWhy();
    void actionWithoutSelectionSaysWhy_data();
    void actionWithoutSelectionSaysWhy();
    void repaymentAmount_data();
    void repaymentAmount();
    void writeOffWithoutArrearsFails();
    void withoutPatient();
    void receiptPrintReadsBack();
    void overprintWithoutFormatSaysSo();
    void exportOpensThePopUp();
    void fitsEveryScreen();

private:
    void openPanel(int patient = 1001);
    // Whole range from 2024 to today, then the query.
    void queryAll();
    QTableView* list() { return m_panel->findChild<QTableView*>(QStringLiteral("tableView_ShouFeiDanChaXun")); }
    // As the operator reads it: the word joiners that keep its words whole draw nothing.
    QString totals() { return m_panel->findChild<QLabel*>(QStringLiteral("label_ZongJi"))->text().remove(QChar(0x2060)); }
    void trigger(const QString& action) { m_panel->findChild<QAction*>(action)->trigger(); }
    bool select(int slip) { return Glo_DingWeiHang(list(), QStringLiteral("SHOUFEIDANJUHAO"), slip, true) >= 0; }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    QWidget* m_window = nullptr;
    TMenZhenJiuZhen_GeRenZhangWu* m_panel = nullptr;
};

void TestGeRenZhangWuMianBan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 3;
    m_login.DEPTSN = 1;
    m_login.USERNAME = QStringLiteral("钱收费");
    m_login.XiTongCanShu.DaYinYuLan = true;
}

void TestGeRenZhangWuMianBan::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    fixture();
    grant(m_login, {10611, 10650, 10660});
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 3;
    // 9001: paid in full with 3.50 off; 9101: 40.00 owed; 9102: a relative's,
    // paid in full. 1001 and 1002 are one family.
    run(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A1K1 = 0, XJ_A2K1 = 40, XJ_A2K3 = 36.5, XJ_A2K4 = 0 "
                       "WHERE SHOUFEIDANJUHAO = 9001"));
    run(QStringLiteral("INSERT INTO G_JT_A1 (JIATINGSN, JIATINGBIANHAO) VALUES (77, 'F77')"));
    run(QStringLiteral("UPDATE G_JCXXB SET JIATINGSN = 77 WHERE AAC001 = 1001"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED, JIATINGSN) VALUES (1002, '李四', '女', FALSE, 77)"));
    const QString slip = QStringLiteral(
        "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, "
        "XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, SHOUFEIFANGSHI, YAOPINCAILIAOCHUKU) "
        "VALUES (%1, 3, DATEADD(-%2 SECOND TO CURRENT_TIMESTAMP), %3, '%4', '男', '无第三方支付', '现金', 0, 0, %5, %5, "
        "%6, 0, 2, 2, '机动收费', '同步出库')");
    run(slip.arg(9101).arg(60).arg(1001).arg(QStringLiteral("张三")).arg(100).arg(60));
    run(slip.arg(9102).arg(30).arg(1002).arg(QStringLiteral("李四")).arg(20).arg(20));
    for (int s : {9101, 9102})
        run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, DW, SL, DJ_K2, YPSFJY) "
                           "VALUES (%1, %1, 503, '诊查费', '次', 1, 20, FALSE)")
                .arg(s));
}

void TestGeRenZhangWuMianBan::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_panel = nullptr;
    printers({});
    m_env.reset();
}

void TestGeRenZhangWuMianBan::openPanel(int patient)
{
    m_panel = new TMenZhenJiuZhen_GeRenZhangWu;
    m_window = binglitest::host(m_panel);
    m_panel->SheZhiDengLuHuiHua(&m_login);
    if (patient > 0)
        m_panel->JiaZaiBingRenShuJu(binglitest::patient(patient));
    m_window->show();
}

void TestGeRenZhangWuMianBan::queryAll()
{
    m_panel->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2024, 1, 1));
    m_panel->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate::currentDate());
    m_panel->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))->click();
}

void TestGeRenZhangWuMianBan::moneyText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 1234.5 << "1234.50";
    QTest::newRow("large, never exponent") << 2345678.5 << "2345678.50";
    QTest::newRow("rounding leftover") << 0.1 + 0.2 << "0.30";
    QTest::newRow("no minus zero") << -0.001 << "0.00";
    QTest::newRow("negative") << -12.345 << "-12.35";
}

void TestGeRenZhangWuMianBan::moneyText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(TMenZhenJiuZhen_GeRenZhangWu::JinEWenBen(value), text);
}

void TestGeRenZhangWuMianBan::query_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("family");
    QTest::addColumn<int>("familyNumber"); // stored on patient 1001 first
    QTest::addColumn<bool>("arrearsOnly");
    QTest::addColumn<QStringList>("slips");
    QTest::addColumn<QString>("totals");

    const QDate today = QDate::currentDate();
    const QDate from(2024, 1, 1);
    QTest::newRow("own slips") << from << today << false << 77 << false << QStringList({"9101", "9001"})
                               << "共2张单据,已优惠3.50元,优惠后合计 136.50 元（含1张单欠费40.00元)";
    QTest::newRow("with the family") << from << today << true << 77 << false
                                     << QStringList({"9102", "9101", "9001"})
                                     << "共3张单据,已优惠3.50元,优惠后合计 156.50 元（含1张单欠费40.00元)";
    QTest::newRow("family asked, none stored") << from << today << true << -1 << false
                                               << QStringList({"9101", "9001"})
                                               << "共2张单据,已优惠3.50元,优惠后合计 136.50 元（含1张单欠费40.00元)";
    QTest::newRow("arrears only") << from << today << true << 77 << true << QStringList{"9101"}
                                  << "共1张单据,已优惠0.00元,优惠后合计 100.00 元（含1张单欠费40.00元)";
    QTest::newRow("one whole day") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << false << 77 << false
                                   << QStringList{"9001"}
                                   << "共1张单据,已优惠3.50元,优惠后合计 36.50 元（含0张单欠费0.00元)";
    QTest::newRow("start after end") << today << from << false << 77 << false << QStringList()
                                     << "共0张单据,已优惠0.00元,优惠后合计 0.00 元（含0张单欠费0.00元)";
}

void TestGeRenZhangWuMianBan::query()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, family);
    QFETCH(int, familyNumber);
    QFETCH(bool, arrearsOnly);
    QFETCH(QStringList, slips);
    QFETCH(QString, totals);
    run(QStringLiteral("UPDATE G_JCXXB SET JIATINGSN = %1 WHERE AAC001 = 1001").arg(familyNumber));
    openPanel();
    QCOMPARE(this->totals(), QStringLiteral(":"));
    m_panel->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(from);
    m_panel->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(to);
    m_panel->findChild<QCheckBox*>(QStringLiteral("checkBox_BaoHanJiaTingChengYuan"))->setChecked(family);
    m_panel->findChild<QCheckBox*>(QStringLiteral("checkBox_ZhiXianShiQianFei"))->setChecked(arrearsOnly);
    m_panel->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))->click();
    QCOMPARE(column(list(), QStringLiteral("SHOUFEIDANJUHAO")), slips);
    QCOMPARE(this->totals(), totals);
    QVERIFY(list()->isColumnHidden(16));
    QCOMPARE(list()->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("个人欠费"));
}

void TestGeRenZhangWuMianBan::patientChangeClearsListAndTotals()
{
    openPanel();
    queryAll();
    QCOMPARE(column(list(), QStringLiteral("SHOUFEIDANJUHAO")).size(), 2);
    QVERIFY(totals().startsWith(QStringLiteral("共2张单据")));
    m_panel->JiaZaiBingRenShuJu(binglitest::patient(1002));
    QVERIFY(column(list(), QStringLiteral("SHOUFEIDANJUHAO")).isEmpty());
    QCOMPARE(totals(), QStringLiteral(":"));
}

void TestGeRenZhangWuMianBan::actionsByRight_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<int>("refusedFor");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");

    const QString revoke = QStringLiteral("action_GeRenZhangWu_CheXiaoShouFeiDan");
    const QString writeOff = QStringLiteral("action_GeRenZhangWu_HeXiaoQianFei");
    const QString repay = QStringLiteral("action_GeRenZhangWu_QianFeiHuiKuan");
    const QString slip = QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9101");
    const QString archived = QStringLiteral("SELECT CHEXIAOBEIZHUXINXI, CHEXIAOZHESN FROM G_AE23_A1T2");
    const QString paid = QStringLiteral("SELECT XJ_A2K3, XJ_A2K4 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9101");
    const QString note = QStringLiteral("收错'了'; DELETE FROM G_AE23_A1; --%_");

    QTest::newRow("revoke refused") << revoke << QList<int>{10650, 10660} << QVariantList{note} << 10611 << slip << "1";
    QTest::newRow("revoke") << revoke << QList<int>{10611} << QVariantList{note} << 0 << archived << note + "|3";
    QTest::newRow("write-off refused") << writeOff << QList<int>{10611, 10650} << QVariantList() << 10660 << paid
                                       << "60|0";
    QTest::newRow("write-off") << writeOff << QList<int>{10660} << QVariantList() << 0 << paid << "60|40";
    QTest::newRow("repayment refused") << repay << QList<int>{10611, 10660} << QVariantList{40.0, "现金"} << 10650
                                       << paid << "60|0";
    QTest::newRow("repayment") << repay << QList<int>{10650} << QVariantList{40.0, "微信"} << 0 << paid << "100|0";
}

void TestGeRenZhangWuMianBan::actionsByRight()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, rights);
    QFETCH(QVariantList, answers);
    QFETCH(int, refusedFor);
    QFETCH(QString, check);
    QFETCH(QString, expected);

    grant(m_login, rights);
    openPanel();
    queryAll();
    QVERIFY(select(9101));
    XiaoXi boxes;
    Prompts prompts(answers);
    trigger(action);
    if (refusedFor) {
        QCOMPARE(boxes.texts, QStringList{Glo_WuQuanXianTiShi(&m_login, refusedFor)});
        QVERIFY(clinictest::nth(boxes.texts, 0).contains(m_login.YongHuQuanXian->value(refusedFor).QUANXIANMINGCHENG));
        QCOMPARE(prompts.count(), 0);
    } else {
        QCOMPARE(clinictest::nth(boxes.texts, -1), QStringLiteral("操作成功!"));
        // Queried again before the message: the selection is gone.
        QVERIFY(!list()->currentIndex().isValid());
    }
    QCOMPARE(clinictest::rowsOf(check), QStringList{expected});
    if (action.endsWith(QLatin1String("QianFeiHuiKuan")) && !refusedFor) {
        QCOMPARE(prompts.labels.value(0), QStringLiteral("输入回款金额,当前欠费 40.00 元"));
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT A2K3, FUKUAN_A2, CAOZUOYUANSN FROM G_AE23_GR_HK")),
                 QStringList{"40|微信|3"});
        QVERIFY(totals().contains(QStringLiteral("含0张单欠费0.00元")));
    }
    if (action.endsWith(QLatin1String("HeXiaoQianFei")) && !refusedFor)
        QCOMPARE(clinictest::nth(boxes.texts, 0), QStringLiteral("确认要核销这笔欠费吗?\n\n缴费人:张三\n单据时间:%1\n\n核销欠费金额:40.00")
                                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

void TestGeRenZhangWuMianBan::revokeDayLimit_data()
{
    QTest::addColumn<uint>("limit");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("3 days covered, limit 3") << 3u << 2 << true;
    QTest::newRow("4 days covered, limit 3") << 3u << 3 << false;
    QTest::newRow("limit 0, today") << 0u << 0 << false;
    QTest::newRow("limit 1, today") << 1u << 0 << true;
}

void TestGeRenZhangWuMianBan::revokeDayLimit()
{
    QFETCH(uint, limit);
    QFETCH(int, daysAgo);
    QFETCH(bool, allowed);
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = limit;
    run(QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = DATEADD(-%1 DAY TO CURRENT_TIMESTAMP) "
                       "WHERE SHOUFEIDANJUHAO = 9101")
            .arg(daysAgo));
    openPanel();
    queryAll();
    QVERIFY(select(9101));
    XiaoXi boxes;
    Prompts prompts({QVariant()});
    trigger(QStringLiteral("action_GeRenZhangWu_CheXiaoShouFeiDan"));
    if (allowed) {
        QCOMPARE(prompts.count(), 1); // cancelled at the remark
    } else {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("收费单已经超过 %1 天,不允许撤销处理").arg(limit)});
        QCOMPARE(prompts.count(), 0);
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9101")),
             QStringList{"1"});
}

void TestGeRenZhangWuMianBan::revokedElsewhere()
{
    openPanel();
    queryAll();
    QVERIFY(select(9101));
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, 9101, QStringLiteral("x"), true));
    XiaoXi boxes;
    Prompts prompts({QStringLiteral("y")});
    trigger(QStringLiteral("action_GeRenZhangWu_CheXiaoShouFeiDan"));
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(clinictest::nth(boxes.texts, 0).contains(QStringLiteral("总金额: 100.00\n客户名:张三")));
    QCOMPARE(clinictest::nth(boxes.texts, -1), QStringLiteral("操作失败!\n这张收费单已在其他工作站撤销,请重新查询"));
    // The list stays as it was.
    QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("SHOUFEIDANJUHAO")).toInt(), 9101);
}

void TestGeRenZhangWuMianBan::revokeRefusedByTheDataModuleSaysWhy()
{
    // The slip passes the question's day limit, then (midnight passes, say)
    // the data module's own check refuses it: the box says why.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 3;
    openPanel();
    queryAll();
    QVERIFY(select(9101));
    QStringList texts;
    shelltest::JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        texts << box->text();
        if (texts.size() == 1)
            run(QStringLiteral("UPDATE G_AE23_A1 SET SHOUFEISHIJIAN = DATEADD(-5 DAY TO CURRENT_TIMESTAMP) "
                               "WHERE SHOUFEIDANJUHAO = 9101"));
        QAbstractButton* b = box->button(QMessageBox::Yes);
        (b ? b : box->buttons().first())->click();
    });
    Prompts prompts({QStringLiteral("y")});
    trigger(QStringLiteral("action_GeRenZhangWu_CheXiaoShouFeiDan"));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(clinictest::nth(texts, -1), QStringLiteral("操作失败!\n收费单已经超过 3 天,不允许撤销处理"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9101")),
             QStringList{"1"});
}

void TestGeRenZhangWuMianBan::actionWithoutSelectionSaysWhy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    const QString text = QStringLiteral("没有选中收费单:请先在列表中选中要%1的收费单。");
    QTest::newRow("revoke") << "action_GeRenZhangWu_CheXiaoShouFeiDan" << text.arg(QStringLiteral("撤销"));
    QTest::newRow("write-off") << "action_GeRenZhangWu_HeXiaoQianFei" << text.arg(QStringLiteral("核销欠费"));
    QTest::newRow("repayment") << "action_GeRenZhangWu_QianFeiHuiKuan" << text.arg(QStringLiteral("欠费回款"));
    QTest::newRow("reprint") << "action_GeRenZhangWu_ChongDaShouFeiDan" << text.arg(QStringLiteral("重打"));
    QTest::newRow("overprint again") << "action_GeRenZhangWu_ChongXinTaoDaFaPiao"
                                     << text.arg(QStringLiteral("重新套打发票"));
}

void TestGeRenZhangWuMianBan::actionWithoutSelectionSaysWhy()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    openPanel();
    queryAll();
    list()->selectionModel()->clear();
    list()->setCurrentIndex(QModelIndex());
    XiaoXi boxes;
    Prompts prompts({QStringLiteral("y")});
    trigger(action);
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9101")),
             QStringList{"1"});
}

void TestGeRenZhangWuMianBan::repaymentAmount_data()
{
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("paid");
    const QString wrong = QStringLiteral("输入回款金额错误，必须大于0，但不能高于欠费金额");
    QTest::newRow("exactly the arrears") << QVariantList{40.0, "现金"} << "操作成功!" << "100";
    QTest::newRow("part of them") << QVariantList{15.5, "银行卡"} << "操作成功!" << "75.5";
    QTest::newRow("one cent more") << QVariantList{40.01} << wrong << "60";
    QTest::newRow("zero") << QVariantList{0.0} << wrong << "60";
    QTest::newRow("method cancelled") << QVariantList{10.0, QVariant()} << QString() << "60";
    // The data module's reason, under the window's words.
    QTest::newRow("prepaid, no account")
        << QVariantList{10.0, "预付费抵扣"}
        << RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + RivaZedIre::T359_NiXuanZeBingRenYu << "60";
}

void TestGeRenZhangWuMianBan::repaymentAmount()
{
    QFETCH(QVariantList, answers);
    QFETCH(QString, message);
    QFETCH(QString, paid);
    openPanel();
    queryAll();
    QVERIFY(select(9101));
    XiaoXi boxes;
    Prompts prompts(answers);
    trigger(QStringLiteral("action_GeRenZhangWu_QianFeiHuiKuan"));
    QCOMPARE(boxes.texts.value(0), message);
    if (answers.size() > 1)
        QCOMPARE(prompts.labels.value(1), QStringLiteral("选择本笔回款的缴费方式"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT XJ_A2K3 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9101")),
             QStringList{paid});
}

void TestGeRenZhangWuMianBan::writeOffWithoutArrearsFails()
{
    openPanel();
    queryAll();
    QVERIFY(select(9001));
    XiaoXi boxes;
    trigger(QStringLiteral("action_GeRenZhangWu_HeXiaoQianFei"));
    // Refused before it asks, with its own reason (never an earlier failure's).
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("这张收费单没有欠费,不需要核销。")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_AE23_GR_HX")), QStringList{"0"});
}

void TestGeRenZhangWuMianBan::withoutPatient()
{
    openPanel(0);
    XiaoXi boxes;
    m_panel->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))->click();
    for (const char* action : {"action_GeRenZhangWu_CheXiaoShouFeiDan", "action_GeRenZhangWu_HeXiaoQianFei",
                               "action_GeRenZhangWu_QianFeiHuiKuan", "action_GeRenZhangWu_ChongDaShouFeiDan",
                               "action_GeRenZhangWu_ChongXinTaoDaFaPiao"})
        trigger(QLatin1String(action));
    QTest::qWait(50);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(totals(), QStringLiteral(":"));
}

void TestGeRenZhangWuMianBan::receiptPrintReadsBack()
{
    importTemplate(sample(QStringLiteral("shoufeidan.lrxml")), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan);
    printers({QStringLiteral("测试打印机")});
    openPanel();
    queryAll();
    QVERIFY(select(9001));
    const QString pdf = m_env->filePath(QStringLiteral("receipt.pdf"));
    {
        PreviewToPdf preview(pdf);
        trigger(QStringLiteral("action_GeRenZhangWu_ChongDaShouFeiDan"));
        QCOMPARE(preview.count(), 1);
        QVERIFY(preview.written);
    }
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& expected : {QStringLiteral("单据号:9001"), QStringLiteral("阿莫西林片")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
}

void TestGeRenZhangWuMianBan::overprintWithoutFormatSaysSo()
{
    printers({QStringLiteral("测试打印机")});
    openPanel();
    queryAll();
    QVERIFY(select(9001));
    XiaoXi boxes;
    trigger(QStringLiteral("action_GeRenZhangWu_ChongXinTaoDaFaPiao"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("请先在机打发票套打设置里面选择")), qPrintable(clinictest::nth(boxes.texts, 0)));
}

void TestGeRenZhangWuMianBan::exportOpensThePopUp()
{
    openPanel();
    queryAll();
    trigger(QStringLiteral("action_GeRenZhangWu_DaoChuDianZiBiao"));
    auto* popup = shelltest::dingCengChuangKou<TShuJuDaoChu>();
    QVERIFY(popup);
    popup->close();
}

void TestGeRenZhangWuMianBan::fitsEveryScreen()
{
    // A slip of a patient of a long name in seven figures: 9000000.00 due,
    // 3000000.00 of it by the other payer, 2000000.00 off, 5000000.00 owed.
    run(QStringLiteral("UPDATE G_JCXXB SET AAC003 = '%1' WHERE AAC001 = 1001").arg(clinictest::LongPatientName));
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, FUKUAN_A1, "
                       "FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, SHOUFEIFANGSHI, "
                       "YAOPINCAILIAOCHUKU) VALUES (9103, 3, DATEADD(-90 SECOND TO CURRENT_TIMESTAMP), 1001, '%1', '男', "
                       "'商业保险', '现金', 4000000, 3000000, 7000000, 6000000, 1000000, 0, 2, 2, '机动收费', '同步出库')")
            .arg(clinictest::LongPatientName));
    run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, DW, SL, DJ_K2, YPSFJY) "
                       "VALUES (9103, 9103, 503, '诊查费', '次', 90, 100000, FALSE)"));
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenJiuZhen_GeRenZhangWu"), [this] {
        auto* panel = new TMenZhenJiuZhen_GeRenZhangWu;
        panel->SheZhiDengLuHuiHua(&m_login);
        panel->JiaZaiBingRenShuJu(binglitest::patient(1001));
        panel->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2024, 1, 1));
        panel->findChild<QCheckBox*>(QStringLiteral("checkBox_BaoHanJiaTingChengYuan"))->setChecked(true);
        panel->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))->click();
        return binglitest::host(panel);
    });
}

QTEST_MAIN(TestGeRenZhangWuMianBan)
#include "tst_gerenzhangwumianban.moc"
