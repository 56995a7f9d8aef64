#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"

#include "T3MLXuanZe.h"
#include "TBingRenXuanZe.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TKeShiXuanZeDlg.h"
#include "TShouFeiDanJiuCuoJIeGuoChaXunFrm.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShuJuKeShiHua.h"
#include "TShuRu.h"
#include "ReportPreview.h"

#include <QAction>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTabWidget>

#include <memory>

using namespace shelltest;
using clinictest::exec;
using clinictest::rowsOf;
using clinictest::scalar;

namespace {

// Answers Glo_ShuRu's prompts in turn: a text, a list position (int) or, in
// the date-time dialog, a date-time; an invalid value cancels.
class CdShuRu : public QObject
{
public:
    explicit CdShuRu(QVariantList values)
        : m_values(std::move(values))
        , m_text([this](QInputDialog* d) {
            prompts << d->labelText();
            const QVariant v = next();
            if (!v.isValid())
                return d->reject();
            if (!d->comboBoxItems().isEmpty() && v.typeId() == QMetaType::Int)
                d->setTextValue(d->comboBoxItems().value(v.toInt()));
            else
                d->setTextValue(v.toString());
            d->accept();
        })
        , m_time([this](TGloInputDlg* d) {
            const QVariant v = next();
            if (!v.isValid())
                return d->reject();
            d->findChild<QDateTimeEdit*>()->setDateTime(v.toDateTime());
            d->accept();
        })
    {
    }
    QStringList prompts;

private:
    QVariant next() { return m_values.isEmpty() ? QVariant() : m_values.takeFirst(); }
    QVariantList m_values;
    JianShi<QInputDialog> m_text;
    JianShi<TGloInputDlg> m_time;
};

// Writes the PDF of the next print preview and closes it.
class CdPdf : public JianShi<report::PreviewDialog>
{
public:
    explicit CdPdf(const QString& path)
        : JianShi<report::PreviewDialog>([this, path](report::PreviewDialog* d) {
            written = d->exportPdf(path);
            d->reject();
        })
    {
    }
    bool written = false;
};

const QString cdMarch1 = QStringLiteral("2024-03-01");

} // namespace

// The charge-document window: slips by every filter with totals to the
// cent, the line and category tabs and their charts, the slip menu's
// reprint, revocation, supplementary stock-out and corrections, the
// correction log, and the menu actions.
class TestShouFeiDanJuChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void slipsByFilters_data();
    void slipsByFilters();
    void totalsInCents();
    void longListSizedByTheRowsOnScreen();
    void operatorListsHoldEveryoneWhoServed();
    void linesItemsAndCategories();
    void linesAreTheirSlipsShares();
    void chartsOfTheSummaries();
    void revocationGivesBackStockAndPrepaid();
    void revocationRefusals();
    void supplementaryStockOutSaysWhy();
    void corrections_data();
    void corrections();
    void correctionRefusals();
    void prepaidSlipTakesAnotherPersonalMethod();
    void correctionRefusedMeanwhileSaysWhy();
    void correctionLog();
    void reprintReadsBack();
    void fitsEveryScreen();

private:
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    void setPeriod(const char* tab, const QDate& from, const QDate& to);
    // Lists the charge slips of the period and makes the slip's row current.
    void listAndSelect(int slip, const QDate& from, const QDate& to);
    QSet<int> listed();
    // Triggers a slip action, answering prompts and questions.
    QStringList act(const char* action, const QVariantList& inputs = {},
                    QMessageBox::StandardButton answer = QMessageBox::Yes);
    int chargeToday(bool issue, const QString& method = QStringLiteral("现金"), int order = -1);
    static int indexOf(QComboBox* box, int userSN) { return box->findData(userSN, Qt::UserRole); }

    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
    TShouFeiDanJuChaXun* m_window = nullptr;
};

void TestShouFeiDanJuChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    m_login.USERSN = 1;
    m_login.USERNAME = QStringLiteral("管理员");
    QVERIFY(clinictest::addChargeItems());
    QVERIFY(clinictest::openAccount(501, QStringLiteral("100.00")));
    QVERIFY(clinictest::addPatient(1001, QStringLiteral("张三")));
    QVERIFY(clinictest::addPatient(1002, QStringLiteral("李四")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED) VALUES (2, '内科', FALSE)")));
    // 2 a doctor, 3 a cashier without the doctor role, 4 a doctor who left.
    for (const QString& row : {QStringLiteral("2, '赵医生', 2, FALSE, TRUE"), QStringLiteral("3, '钱收费', 2, FALSE, FALSE"),
                               QStringLiteral("4, '孙离职', 2, TRUE, TRUE")})
        QVERIFY(exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (%1)")
                         .arg(row)));
    // March 2024: 9101 123456.78 paid in cash by 张三, charged by 钱收费 for
    // 孙离职; 9102 1000000 on insurance plus 10.00 of 20.00 personal (5.00
    // owed) by 李四, not issued; 9103 and 9104 around the end of the month.
    const QString head = QStringLiteral(
        "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, XJ_A1K1, XJ_A1K2, "
        "XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, XJ_A2K3_INIT, YISHENGSN, KESHISN, FUKUAN_A1, FUKUAN_A2, YAOPINCAILIAOCHUKU, "
        "SHOUFEIFANGSHI) VALUES (%1)");
    for (const QString& row :
         {QStringLiteral("9101, 3, '2024-03-05 10:00:00', 1001, '张三', '男', 0, 0, 123456.78, 123456.78, 123456.78, 0, "
                         "123456.78, 4, 2, '无第三方支付', '现金', '同步出库', '机动收费'"),
          QStringLiteral("9102, 2, '2024-03-06 09:00:00', 1002, '李四', '女', 1000000, 1000000, 20, 10, 5, 0, 5, 2, 2, "
                         "'城镇职工基本医疗保险', '微信', '仅收费不出库', '机动收费'"),
          QStringLiteral("9103, 2, '2024-03-31 23:59:59.5', 1001, '张三', '男', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, "
                         "'无第三方支付', '现金', '同步出库', '机动收费'"),
          QStringLiteral("9104, 2, '2024-04-01 00:00:00', 1001, '张三', '男', 0, 0, 0, 0, 0, 0, 0, 2, 2, '无第三方支付', "
                         "'现金', '同步出库', '机动收费'"),
          // May: 9105 two lines of 0.375 charged 0.75; 9106 charged 4.00 for
          // an order item at two prices whose slip line, 3 x 1.335, is 4.005.
          QStringLiteral("9105, 2, '2024-05-06 09:00:00', 1001, '张三', '男', 0, 0, 0.75, 0.75, 0.75, 0, 0.75, 2, 2, "
                         "'无第三方支付', '现金', '同步出库', '机动收费'"),
          QStringLiteral("9106, 2, '2024-05-07 09:00:00', 1001, '张三', '男', 0, 0, 4, 4, 4, 0, 4, 2, 2, "
                         "'无第三方支付', '现金', '同步出库', '医嘱收费'")})
        QVERIFY(exec(head.arg(row)));
    // Lines that add up to the slips: the drug once at 123456.78 and nine
    // times at 20.00, the treatment, and an item since deleted from the
    // catalogue.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (71, '抗生素')")));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET LBSN = 71, YPSFJY = TRUE WHERE MLSN = 801")));
    const QString line = QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                        "DJ_K2, YPSFJY) VALUES (%1)");
    for (const QString& row : {QStringLiteral("9101, 1, 801, '阿莫西林胶囊', 'g', '盒', 1, 123456.78, 123456.78, TRUE"),
                               QStringLiteral("9102, 1, 801, '阿莫西林胶囊', 'g', '盒', 9, 20, 20, TRUE"),
                               QStringLiteral("9102, 2, 803, '诊查费', '', '次', 1, 999834, 999824, FALSE"),
                               QStringLiteral("9102, 3, 999, '旧膏药', '', '贴', 2, 3, 3, FALSE"),
                               QStringLiteral("9105, 1, 801, '阿莫西林胶囊', 'g', '盒', 3, 0.125, 0.125, TRUE"),
                               QStringLiteral("9105, 2, 803, '诊查费', '', '次', 3, 0.125, 0.125, FALSE"),
                               QStringLiteral("9106, 1, 801, '阿莫西林胶囊', 'g', '盒', 1, 0.005, 0.005, TRUE"),
                               QStringLiteral("9106, 2, 801, '阿莫西林胶囊', 'g', '盒', 3, 1.335, 1.335, TRUE")})
        QVERIFY(exec(line.arg(row)));
    // 9106 charged its order lines' sum, as slips once were.
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET BZXX = '%1' WHERE SHOUFEIDANJUHAO = 9106")
                     .arg(QLatin1String(clinictest::kOlderRuleSlipNote))));
}

void TestShouFeiDanJuChaXun::cleanupTestCase()
{
    m_env.reset();
}

void TestShouFeiDanJuChaXun::init()
{
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 3;
    m_login.QingKongQuanXian();
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 1002;
        holder[1] = QStringLiteral("李四");
        return 1;
    });
    m_window = new TShouFeiDanJuChaXun(&m_login);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
}

void TestShouFeiDanJuChaXun::cleanup()
{
    delete m_window;
    m_window = nullptr;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi({});
    TKeShiXuanZeDlg::SheZhiKeShiXuanZeQi({});
    const QStringList failures = clinictest::afterCase();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestShouFeiDanJuChaXun::setPeriod(const char* tab, const QDate& from, const QDate& to)
{
    m_window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_%1").arg(QLatin1String(tab)))->setDate(from);
    m_window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2_%1").arg(QLatin1String(tab)))->setDate(to);
}

void TestShouFeiDanJuChaXun::listAndSelect(int slip, const QDate& from, const QDate& to)
{
    setPeriod("ShouFeiDanChaXun", from, to);
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QStringLiteral("SHOUFEIDANJUHAO"),
                            slip, true)
            >= 0);
}

QSet<int> TestShouFeiDanJuChaXun::listed()
{
    QSet<int> slips;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun")->model());
    for (int row = 0; model && row < model->rowCount(); ++row)
        slips << model->record(row).value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    return slips;
}

QStringList TestShouFeiDanJuChaXun::act(const char* action, const QVariantList& inputs,
                                        QMessageBox::StandardButton answer)
{
    CdShuRu answers(inputs);
    XiaoXi boxes(answer);
    find<QAction>(action)->trigger();
    return boxes.texts;
}

int TestShouFeiDanJuChaXun::chargeToday(bool issue, const QString& method, int order)
{
    clinictest::Charge c;
    c.patient = 501;
    c.order = order;
    c.method = method;
    c.issue = issue;
    c.lines = {{801, QStringLiteral("西药"), 3, 12.5, 12.5, QStringLiteral("阿莫西林胶囊")},
               {803, QStringLiteral("诊疗"), 1, 8, 8, QStringLiteral("诊查费")}};
    QString error;
    const int slip = clinictest::charge(m_login, c, &error);
    if (slip < 1)
        qWarning("charge: %s", qPrintable(error));
    return slip;
}

// ---- the charge-slip tab ----

void TestShouFeiDanJuChaXun::slipsByFilters_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QVariant>("choice"); // an operator number, or a stored word
    QTest::addColumn<QList<int>>("slips");
    QTest::newRow("no filter, the day's last half second in") << QString() << QVariant() << QList<int>{9101, 9102, 9103};
    QTest::newRow("cashier without the doctor role") << "comboBox_ShouFeiYuan_ShouFeiDanChaXun" << QVariant(3)
                                                     << QList<int>{9101};
    QTest::newRow("doctor who left") << "comboBox_KaiDanYiSheng_ShouFeiDanChaXun" << QVariant(4) << QList<int>{9101};
    QTest::newRow("doctor") << "comboBox_KaiDanYiSheng_ShouFeiDanChaXun" << QVariant(2) << QList<int>{9102};
    QTest::newRow("charged without stock-out") << "comboBox_YaoCaiChuKu_ShouFeiDanChaXun" << QVariant("仅收费不出库")
                                               << QList<int>{9102};
    QTest::newRow("personal method") << "comboBox_GeRenZhiFuFangShi_ShouFeiDanChaXun" << QVariant("现金")
                                     << QList<int>{9101, 9103};
    QTest::newRow("other payer") << "comboBox_SanFangZhiFuFangShi_ShouFeiDanChaXun"
                                 << QVariant("城镇职工基本医疗保险") << QList<int>{9102};
    QTest::newRow("payer picked") << "lineEdit_JiaoFeiRen_ShouFeiDanChaXun" << QVariant() << QList<int>{9102};
}

void TestShouFeiDanJuChaXun::slipsByFilters()
{
    QFETCH(QString, combo);
    QFETCH(QVariant, choice);
    QFETCH(QList<int>, slips);
    QCOMPARE(find<QLabel>("label_HuiZong_ShouFeiDanJuChaXun")->text().remove(QChar(0x2060)), QStringLiteral(":"));
    QVERIFY(!find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun")->model());
    if (combo.startsWith(QLatin1String("lineEdit"))) {
        click("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun");
        QCOMPARE(find<QLineEdit>("lineEdit_JiaoFeiRen_ShouFeiDanChaXun")->text(), QStringLiteral("李四"));
    } else if (!combo.isEmpty()) {
        auto* box = m_window->findChild<QComboBox*>(combo);
        const int i = choice.typeId() == QMetaType::Int ? indexOf(box, choice.toInt()) : box->findData(choice);
        QVERIFY(i > 0);
        box->setCurrentIndex(i);
    }
    listAndSelect(slips.first(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    QCOMPARE(listed(), QSet<int>(slips.begin(), slips.end()));

    // Cancelling the picker clears the payer; the from date after the to
    // date lists nothing and totals nothing.
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant*) { return 0; });
    click("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun");
    QCOMPARE(find<QLineEdit>("lineEdit_JiaoFeiRen_ShouFeiDanChaXun")->property("_kwz_dynamicproperty1").toInt(), -1);
    setPeriod("ShouFeiDanChaXun", QDate(2024, 3, 31), QDate(2024, 3, 1));
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    QCOMPARE(listed(), QSet<int>());
    QCOMPARE(find<QLabel>("label_HuiZong_ShouFeiDanJuChaXun")->text().remove(QChar(0x2060)),
             QStringLiteral("总计 0 张收费单,已优惠合计0.00元。优惠后应收总金额0.00元（其中三方支付0.00元，个人支付0.00元）。个人欠费0.00元"));
}

void TestShouFeiDanJuChaXun::totalsInCents()
{
    listAndSelect(9101, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // Never the general number form: 123456.78 and one million keep their cents.
    QCOMPARE(find<QLabel>("label_HuiZong_ShouFeiDanJuChaXun")->text().remove(QChar(0x2060)),
             QStringLiteral("总计 3 张收费单,已优惠合计10.00元。优惠后应收总金额1123466.78元（其中三方支付1000000.00元，"
                            "个人支付123466.78元）。个人欠费5.00元"));
    auto* view = find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    const int row = Glo_DingWeiHang(view, QStringLiteral("SHOUFEIDANJUHAO"), 9102, true);
    auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(6));
    QVERIFY(delegate);
    QCOMPARE(delegate->GeShiHuaWenBen(view->model()->index(row, 6).data()), QStringLiteral("1000010.00"));
}

void TestShouFeiDanJuChaXun::longListSizedByTheRowsOnScreen()
{
    // 400 slips of one day; from the 101st on with a long diagnosis.
    const QString longText = QStringLiteral("上呼吸道感染伴发热咳嗽咽痛及全身酸痛乏力三日").repeated(3);
    QVERIFY(exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 400) DO BEGIN INSERT INTO G_AE23_A1 "
        "(SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, "
        "XJ_A2K3, XJ_A2K4, XJ_A2K3_INIT, FUKUAN_A1, FUKUAN_A2, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, MENZHENZHENDUAN) "
        "VALUES (95000 + :I, 2, DATEADD(:I SECOND TO TIMESTAMP '2023-01-10 08:00:00'), 1001, '张三', '男', 0, 0, 0, "
        "0, 0, 0, 0, '无第三方支付', '现金', '同步出库', '机动收费', IIF(:I < 100, CAST('感冒' AS VARCHAR(1000)), "
        "CAST('%1' AS VARCHAR(1000)))); I = I + 1; END END")
                     .arg(longText)));
    listAndSelect(95000, QDate(2023, 1, 10), QDate(2023, 1, 10));
    auto* view = find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    const auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    QCOMPARE(model->rowCount(), 400);
    const int diagnosis = model->record().indexOf(QStringLiteral("MENZHENZHENDUAN"));
    view->scrollToTop();
    const int lastOnScreen = view->rowAt(view->viewport()->height() - 1);
    QVERIFY(lastOnScreen > 0);
    for (int row = 0; row <= lastOnScreen; ++row)
        QCOMPARE(model->index(row, diagnosis).data().toString(), QStringLiteral("感冒"));
    // The long texts further down do not widen the column: a month of slips
    // is not measured row by row.
    QVERIFY(view->columnWidth(diagnosis) >= view->fontMetrics().horizontalAdvance(QStringLiteral("感冒")));
    QVERIFY(view->columnWidth(diagnosis) < view->fontMetrics().horizontalAdvance(longText));
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO BETWEEN 95000 AND 95399")));
}

void TestShouFeiDanJuChaXun::operatorListsHoldEveryoneWhoServed()
{
    auto texts = [](QComboBox* box) {
        QStringList t;
        for (int i = 0; i < box->count(); ++i)
            t << box->itemText(i);
        return t;
    };
    const QStringList cashiers = texts(find<QComboBox>("comboBox_ShouFeiYuan_XiaoLeiBie"));
    const QStringList doctors = texts(find<QComboBox>("comboBox_KaiDanYiSheng_DaLeiBie"));
    QCOMPARE(cashiers.first(), QStringLiteral("(全部)"));
    for (const QString& name : {QStringLiteral("钱收费 (3)  [内科]"), QStringLiteral("孙离职 (4)  [内科]"),
                                QStringLiteral("赵医生 (2)  [内科]")})
        QVERIFY2(cashiers.contains(name), qPrintable(cashiers.join(QLatin1Char(','))));
    QVERIFY(doctors.contains(QStringLiteral("孙离职 (4)  [内科]")));
    QVERIFY(!doctors.contains(QStringLiteral("钱收费 (3)  [内科]")));
    QCOMPARE(find<QComboBox>("comboBox_KaiDanYiSheng_ShouFeiDanChaXun")->itemData(0, Qt::UserRole).toInt(), -1);
}

// ---- lines, items, categories and charts ----

void TestShouFeiDanJuChaXun::linesItemsAndCategories()
{
    auto rows = [this](const char* view, const QStringList& columns) {
        QStringList out;
        auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>(view)->model());
        for (int r = 0; model && r < model->rowCount(); ++r) {
            QStringList values;
            for (const QString& c : columns)
                values << model->record(r).value(c).toString();
            out << values.join(QLatin1Char('|'));
        }
        out.sort();
        return out;
    };
    for (const char* tab : {"MingXiXiangMuChaXun", "XiangMuHuiZong", "DaLeiBie", "XiaoLeiBie"})
        setPeriod(tab, QDate(2024, 3, 1), QDate(2024, 3, 31));
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2");
    // The deleted item is listed with an empty category; FUKUAN_A1 is there, hidden.
    QCOMPARE(rows("tableView_ChaXunJieGuo_MingXiXiangMu", {"SHOUFEIDANJUHAO", "LB_3MDLB", "MC", "XJJE", "YHJE"}),
             (QStringList{"9101|西药|阿莫西林胶囊|123456.78|0", "9102||旧膏药|6|0", "9102|西药|阿莫西林胶囊|180|0",
                          "9102|诊疗|诊查费|999824|10"}));
    auto* lines = find<QTableView>("tableView_ChaXunJieGuo_MingXiXiangMu");
    QVERIFY(lines->isColumnHidden(20));

    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    // The plain average of the line prices, not weighted by quantity.
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiangMuHuiZong", {"MLSN", "KDCS", "PJSJ", "SL", "HJJE"}),
             (QStringList{"801|2|61738.39|10|123636.78", "803|1|999824|1|999824", "999|1|3|2|6"}));
    // Basic drugs only, and the item picker's filter.
    auto* jiYao = find<QComboBox>("comboBox_ShiFouJiYao_XiangMuHuiZong");
    jiYao->setCurrentIndex(jiYao->findData(QStringLiteral("否")));
    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiangMuHuiZong", {"MLSN"}), (QStringList{"803", "999"}));
    jiYao->setCurrentIndex(0);
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 803;
        (*holder)[1] = QStringLiteral("诊查费");
        return 1;
    });
    click("pushButton_ChaXun_XuanZePinMu_XiangMuHuiZong");
    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiangMuHuiZong", {"MLSN"}), QStringList{"803"});

    // The major categories count the deleted item under an empty one; the
    // minor categories leave it out.
    click("pushButton_ChaXun_ZhiXing_DaLeiBie");
    QCOMPARE(rows("tableView_ChaXunJieGuo_DaLeiBie", {"LB_3MDLB", "HJJE"}), (QStringList{"|6", "西药|123636.78", "诊疗|999824"}));
    click("pushButton_ChaXun_ZhiXing_XiaoLeiBie");
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiaoLeiBie", {"LBMC", "HJJE"}), (QStringList{"|999824", "抗生素|123636.78"}));
    auto* doctor = find<QComboBox>("comboBox_KaiDanYiSheng_XiaoLeiBie");
    doctor->setCurrentIndex(indexOf(doctor, 4));
    click("pushButton_ChaXun_ZhiXing_XiaoLeiBie");
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiaoLeiBie", {"LBMC", "HJJE"}), QStringList{"抗生素|123456.78"});
}

void TestShouFeiDanJuChaXun::linesAreTheirSlipsShares()
{
    // Each line shows its share of what its slip charged, as the receipt
    // prints it: 0.38 and 0.37 under 0.75, never 0.38 twice; 4.005 charged as
    // 4.00 after a line of 0.005 reads 0.01 and 3.99. Items and categories add
    // up the shares, also where a filter picks some lines of a slip.
    auto rows = [this](const char* view, const QStringList& columns) {
        QStringList out;
        auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>(view)->model());
        auto* table = find<QTableView>(view);
        for (int r = 0; model && r < model->rowCount(); ++r) {
            QStringList values;
            for (const QString& c : columns) {
                const int column = model->record().indexOf(c);
                auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(table->itemDelegateForColumn(column));
                values << (delegate ? delegate->GeShiHuaWenBen(model->index(r, column))
                                    : model->index(r, column).data().toString());
            }
            out << values.join(QLatin1Char('|'));
        }
        out.sort();
        return out;
    };
    for (const char* tab : {"MingXiXiangMuChaXun", "XiangMuHuiZong", "DaLeiBie"})
        setPeriod(tab, QDate(2024, 5, 1), QDate(2024, 5, 31));
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2");
    QCOMPARE(rows("tableView_ChaXunJieGuo_MingXiXiangMu", {"SHOUFEIDANJUHAO", "MLSN", "XJJE", "YHJE"}),
             (QStringList{"9105|801|0.38|0.00", "9105|803|0.37|0.00", "9106|801|0.01|0.00", "9106|801|3.99|0.00"}));
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 803;
        (*holder)[1] = QStringLiteral("诊查费");
        return 1;
    });
    click("pushButton_ChaXun_XuanZePinMu_MingXiXiangMuChaXu");
    click("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2");
    QCOMPARE(rows("tableView_ChaXunJieGuo_MingXiXiangMu", {"SHOUFEIDANJUHAO", "XJJE"}), QStringList{"9105|0.37"});

    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiangMuHuiZong", {"MLSN", "SL", "HJJE"}),
             (QStringList{"801|7|4.38", "803|3|0.37"}));
    auto* jiYao = find<QComboBox>("comboBox_ShiFouJiYao_XiangMuHuiZong");
    jiYao->setCurrentIndex(jiYao->findData(QStringLiteral("否")));
    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    QCOMPARE(rows("tableView_ChaXunJieGuo_XiangMuHuiZong", {"MLSN", "HJJE"}), QStringList{"803|0.37"});
    click("pushButton_ChaXun_ZhiXing_DaLeiBie");
    QCOMPARE(rows("tableView_ChaXunJieGuo_DaLeiBie", {"LB_3MDLB", "HJJE"}), (QStringList{"西药|4.38", "诊疗|0.37"}));
}

void TestShouFeiDanJuChaXun::chartsOfTheSummaries()
{
    {
        XiaoXi boxes;
        click("pushButton_ShuJuKeShiHua_3MDLB");
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("需要先生成查询数据,才能将数据可视化呈现!")});
    }
    // 201 items charged on one slip of 2023-06-01.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, XM, XJ_A1K1, XJ_A1K2, XJ_A2K1, "
                                "XJ_A2K2, XJ_A2K3, XJ_A2K4) VALUES (9200, '2023-06-01 10:00:00', '王五', 0, 0, 0, 0, 0, 0)")));
    QVERIFY(exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 201) DO BEGIN INSERT INTO "
                                "G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, SL, DJ_K1, DJ_K2) VALUES (9200, :I, "
                                "10000 + :I, 'X' || :I, 1, 1, 1); I = I + 1; END END")));
    setPeriod("XiangMuHuiZong", QDate(2023, 6, 1), QDate(2023, 6, 1));
    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    {
        XiaoXi boxes;
        click("pushButton_ShuJuKeShiHua_MLSN");
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("数据条目太多,已超过 200 项.太大量的数据不能进行可视化呈现!")});
    }
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = 9200 AND MINGXIJILUSN = 201")));
    click("pushButton_ChaXun_ZhiXing_XiangMuHuiZong");
    click("pushButton_ShuJuKeShiHua_MLSN");
    auto* chart = dingCengChuangKou<TShuJuKeShiHua>();
    QVERIFY(chart);
    QCOMPARE(chart->windowTitle().isEmpty(), false);
    chart->close();
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = 9200")));
    QVERIFY(exec(QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9200")));
}

// ---- revocation and supplementary stock-out ----

void TestShouFeiDanJuChaXun::revocationGivesBackStockAndPrepaid()
{
    const QStringList stockBefore = clinictest::stockRows();
    const qint64 balanceBefore = clinictest::balanceCents(501);
    const int slip = chargeToday(true, QStringLiteral("预付费抵扣"));
    QVERIFY(slip > 0);
    QVERIFY(clinictest::balanceCents(501) < balanceBefore);
    listAndSelect(slip, QDate::currentDate(), QDate::currentDate());
    // Declining changes nothing.
    QCOMPARE(act("action_CheXiaoDangQianShouFeiDan", {QStringLiteral("不撤")}, QMessageBox::No).size(), 1);
    QVERIFY(listed().contains(slip));
    const QStringList texts = act("action_CheXiaoDangQianShouFeiDan", {QStringLiteral("  收错了 ")});
    QCOMPARE(texts.size(), 2);
    QVERIFY2(clinictest::nth(texts, 0).contains(QStringLiteral("总金额: 45.50\n客户名:张三")), qPrintable(clinictest::nth(texts, 0)));
    QCOMPARE(clinictest::nth(texts, -1), QStringLiteral("操作成功!"));
    QVERIFY(!listed().contains(slip));
    QCOMPARE(clinictest::stockRows(), stockBefore);
    QCOMPARE(clinictest::balanceCents(501), balanceBefore);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHEXIAOZHESN, CHEXIAOBEIZHUXINXI FROM G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("1|收错了")});
}

void TestShouFeiDanJuChaXun::revocationRefusals()
{
    const QString before = clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE23_A1 ORDER BY 1"));
    // Nothing current: nothing at all.
    QCOMPARE(act("action_CheXiaoDangQianShouFeiDan"), QStringList());
    listAndSelect(9101, QDate(2024, 3, 1), QDate(2024, 3, 31));
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    QCOMPARE(act("action_CheXiaoDangQianShouFeiDan"), QStringList{QStringLiteral("收费单已经超过 1 天,不允许撤销处理")});
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_login.TianJiaQuanXian({10611, QStringLiteral("撤销收费单"), false});
    QCOMPARE(act("action_CheXiaoDangQianShouFeiDan"),
             QStringList{QStringLiteral("你没有执行 < 撤销收费单 > 的授权,请联系管理员获取该操作权限")});
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE23_A1 ORDER BY 1")), before);
}

void TestShouFeiDanJuChaXun::supplementaryStockOutSaysWhy()
{
    const int slip = chargeToday(false);
    QVERIFY(slip > 0);
    listAndSelect(slip, QDate::currentDate(), QDate::currentDate());
    QCOMPARE(act("action_DanJuBuChongChuKu"),
             (QStringList{QStringLiteral("确认对该单据进行补充出库吗?"), QStringLiteral("操作成功!")}));
    QCOMPARE(scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)).toString(),
             QStringLiteral("同步出库"));
    // Issued already: the refusal says so, never an empty box.
    Glo_DingWeiHang(find<QTableView>("tableView_ChaXunJieGuo_ShouFeiDanChaXun"), QStringLiteral("SHOUFEIDANJUHAO"), slip,
                    true);
    QCOMPARE(act("action_DanJuBuChongChuKu").value(1), QStringLiteral("收费单 %1 的药材已经出库,不能再次出库").arg(slip));
    // Revoked meanwhile at another desk: said so.
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), true));
    QCOMPARE(act("action_DanJuBuChongChuKu").value(1), QStringLiteral("收费单 %1 已经撤销,不能出库").arg(slip));
    // Too little stock: the items short.
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A2 SET SL = 1000 WHERE SHOUFEIDANJUHAO = 9102 AND MLSN = 801")));
    listAndSelect(9102, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const QString shortage = act("action_DanJuBuChongChuKu").value(1);
    QVERIFY2(shortage.contains(QStringLiteral("阿莫西林胶囊")), qPrintable(shortage));
    QCOMPARE(scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = 9102")).toString(),
             QStringLiteral("仅收费不出库"));
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A2 SET SL = 9 WHERE SHOUFEIDANJUHAO = 9102 AND MLSN = 801")));
}

// ---- corrections ----

void TestShouFeiDanJuChaXun::corrections_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("inputs");
    QTest::addColumn<QString>("picked"); // the id the operator or department picker hands back
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("after");  // the log's six "after" values
    QTest::newRow("other payer") << "action_jiucuo_SanFangZhiFuFangShi" << QVariantList{5} << QString() << "FUKUAN_A1"
                                 << "其他第三方支付|NULL|NULL|NULL|NULL|NULL";
    QTest::newRow("personal method") << "action_jiucuo_GeRenZhiFuFangShi" << QVariantList{3} << QString() << "FUKUAN_A2"
                                     << "NULL|微信|NULL|NULL|NULL|NULL";
    QTest::newRow("cashier") << "action_jiucuo_ShouFeiYuan" << QVariantList{} << "3" << "SHOUFEIYUANSN"
                             << "NULL|NULL|3|NULL|NULL|NULL";
    QTest::newRow("doctor") << "action_jiucuo_KaiDanYiSheng" << QVariantList{} << "2" << "YISHENGSN"
                            << "NULL|NULL|NULL|NULL|2|NULL";
    QTest::newRow("department") << "action_jiucuo_KaiDanKeShi" << QVariantList{} << "2" << "KESHISN"
                                << "NULL|NULL|NULL|NULL|NULL|2";
    QTest::newRow("charge time") << "action_jiucuo_ShouFeiShiJian"
                                 << QVariantList{QDateTime(QDate::currentDate(), QTime(7, 30))} << QString()
                                 << "SHOUFEISHIJIAN" << QStringLiteral("NULL|NULL|NULL|%1|NULL|NULL");
}

void TestShouFeiDanJuChaXun::corrections()
{
    QFETCH(QString, action);
    QFETCH(QVariantList, inputs);
    QFETCH(QString, picked);
    QFETCH(QString, column);
    QFETCH(QString, after);
    const int id = picked.toInt();
    TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi([id](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = id;
        return 1;
    });
    TKeShiXuanZeDlg::SheZhiKeShiXuanZeQi([id](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = id;
        return 1;
    });
    const int slip = chargeToday(true);
    QVERIFY(slip > 0);
    listAndSelect(slip, QDate::currentDate(), QDate::currentDate());
    const QString old = rowsOf(QStringLiteral("SELECT FUKUAN_A1, FUKUAN_A2, SHOUFEIYUANSN, SHOUFEISHIJIAN, YISHENGSN, "
                                              "KESHISN FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                                   .arg(slip))
                            .value(0);
    QCOMPARE(act(qPrintable(action), inputs), QStringList{QStringLiteral("操作成功!")});
    const QString log = rowsOf(QStringLiteral("SELECT FUKUAN_A1_1, FUKUAN_A2_1, SHOUFEIYUANSN_1, SHOUFEISHIJIAN_1, "
                                              "YISHENGSN_1, KESHISN_1, FUKUAN_A1_2, FUKUAN_A2_2, SHOUFEIYUANSN_2, "
                                              "SHOUFEISHIJIAN_2, YISHENGSN_2, KESHISN_2, CAOZUOYUANSN FROM G_AE23_A1_A1 "
                                              "WHERE SHOUFEIDANJUHAO = %1")
                                   .arg(slip))
                            .join(QLatin1Char('\n'));
    const QString newValue =
        rowsOf(QStringLiteral("SELECT %1 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %2").arg(column).arg(slip)).value(0);
    QCOMPARE(log, old + QLatin1Char('|') + after.arg(newValue) + QStringLiteral("|1"));
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), false));
}

void TestShouFeiDanJuChaXun::correctionRefusals()
{
    const QString before = clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE23_A1_A1"));
    listAndSelect(9101, QDate(2024, 3, 1), QDate(2024, 3, 31));
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 0;
    QCOMPARE(act("action_jiucuo_ShouFeiYuan"), QStringList{QStringLiteral("收费单已经超过 0 天,不允许纠错处理")});
    // A slip of an order keeps the order's doctor and department; its
    // cashier can be corrected.
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 3;
    QVERIFY(clinictest::addOrder(7701, 501, {{1, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}}));
    QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 9101 WHERE YIZHUJILUSN = 7701")));
    const QString refusal = QStringLiteral("这个收费单是医嘱单收费，开单医生和开单科室必须同医嘱单一致,这里不能修改开单医生和开单科室");
    m_login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 100000;
    QCOMPARE(act("action_jiucuo_KaiDanYiSheng"), QStringList{refusal});
    QCOMPARE(act("action_jiucuo_KaiDanKeShi"), QStringList{refusal});
    // Cancelling the choice writes nothing and says nothing.
    QCOMPARE(act("action_jiucuo_GeRenZhiFuFangShi", {}), QStringList());
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_login.TianJiaQuanXian({10609, QStringLiteral("收费单纠错"), false});
    QCOMPARE(act("action_jiucuo_SanFangZhiFuFangShi", {0}),
             QStringList{QStringLiteral("你没有执行 < 收费单纠错 > 的授权,请联系管理员获取该操作权限")});
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE23_A1_A1")), before);
    QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = FALSE, SHOUFEIDANJUHAO = -1 WHERE YIZHUJILUSN = 7701")));
}

void TestShouFeiDanJuChaXun::prepaidSlipTakesAnotherPersonalMethod()
{
    const qint64 balance = clinictest::balanceCents(501);
    const int slip = chargeToday(false, RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    QVERIFY(slip > 0);
    QCOMPARE(clinictest::balanceCents(501), balance - 4550);
    listAndSelect(slip, QDate::currentDate(), QDate::currentDate());
    // The second word offered, "银行卡": the word changes, the deduction stays.
    QCOMPARE(act("action_jiucuo_GeRenZhiFuFangShi", {1}), QStringList{QStringLiteral("操作成功!")});
    QCOMPARE(scalar(QStringLiteral("SELECT FUKUAN_A2 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)).toString(),
             QStringLiteral("银行卡"));
    QCOMPARE(clinictest::balanceCents(501), balance - 4550);
    // Revoked, the slip still gives its prepaid money back.
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), false));
    QCOMPARE(clinictest::balanceCents(501), balance);
}

void TestShouFeiDanJuChaXun::correctionRefusedMeanwhileSaysWhy()
{
    TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 3;
        return 1;
    });
    const int slip = chargeToday(false);
    QVERIFY(slip > 0);
    listAndSelect(slip, QDate::currentDate(), QDate::currentDate());
    // Another desk revokes the slip after the list was read.
    QVERIFY(dm()->CheXiaoShouFeiDan(true, m_login, slip, QString(), false));
    QCOMPARE(act("action_jiucuo_ShouFeiYuan"),
             QStringList{QStringLiteral("操作失败!\n这张收费单已经不存在,可能已被撤销")});
}

void TestShouFeiDanJuChaXun::correctionLog()
{
    // A correction by the cashier without the doctor role.
    TDengLuHuiHua cashier;
    cashier.USERSN = 3;
    QVERIFY(dm()->JiuCuoShouFeiDan(cashier, 9102, {}, {}, {}, {}, {}, QStringLiteral("医疗救助")));
    auto* log = new TShouFeiDanJiuCuoJIeGuoChaXunFrm(&m_login);
    std::unique_ptr<TShouFeiDanJiuCuoJIeGuoChaXunFrm> owner(log);
    log->setAttribute(Qt::WA_DeleteOnClose, false);
    log->show();
    auto* view = log->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    QVERIFY(!view->model());
    auto* corrector = log->findChild<QComboBox*>(QStringLiteral("comboBox_CaoZuoYuan"));
    corrector->setCurrentIndex(corrector->findData(3, Qt::UserRole));
    QVERIFY(corrector->currentIndex() > 0);
    log->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 1);
    const QSqlRecord r = model->record(0);
    QCOMPARE(r.value(QStringLiteral("CAOZUOYUANMINGCHENG")).toString(), QStringLiteral("钱收费"));
    QCOMPARE(r.value(QStringLiteral("FUKUAN_A1_1")).toString(), QStringLiteral("城镇职工基本医疗保险"));
    QCOMPARE(r.value(QStringLiteral("FUKUAN_A1_2")).toString(), QStringLiteral("医疗救助"));
    QVERIFY(r.value(QStringLiteral("FUKUAN_A2_2")).isNull());
    QVERIFY(view->isColumnHidden(0));
    QCOMPARE(view->currentIndex().row(), 0);
    // Another corrector, or a period backwards, lists nothing.
    corrector->setCurrentIndex(corrector->findData(2, Qt::UserRole));
    log->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    QCOMPARE(qobject_cast<QSqlQueryModel*>(view->model())->rowCount(), 0);
    QVERIFY(exec(QStringLiteral("UPDATE G_AE23_A1 SET FUKUAN_A1 = '城镇职工基本医疗保险' WHERE SHOUFEIDANJUHAO = 9102")));
}

// ---- printing ----

void TestShouFeiDanJuChaXun::reprintReadsBack()
{
    QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/shoufeidan.lrxml"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, QString(),
                                  sample.readAll(), true, false)
            > 0);
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
    m_login.XiTongCanShu.DaYinYuLan = true;
    m_login.XiTongCanShu.DaYinJiXuanZe = true;
    const bool preview = Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinJiXuanZe = true;
    listAndSelect(9101, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const QString pdf = m_env->filePath(QStringLiteral("receipt.pdf"));
    {
        CdPdf printed(pdf);
        find<QAction>("action_ChongDaShouFeiDan")->trigger();
        QVERIFY(printed.written);
    }
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& expected : {QStringLiteral("9101"), QStringLiteral("张三"), QStringLiteral("阿莫西林胶囊")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = preview;
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
}

void TestShouFeiDanJuChaXun::fitsEveryScreen()
{
    delete m_window;
    m_window = nullptr;
    // June 2024: a slip of seven figures (9899999.90 listed, 1099999.99 off,
    // 5000000.00 on insurance of a long name, 2799999.91 owed) for a patient
    // of a long name, charged by a cashier and a doctor of long names in a
    // department of a long name; one line of an item of long names in a small
    // category of a long name, 99 at 99999.999 charged at 88888.888. Every
    // tab lists it.
    QVERIFY(clinictest::addLongItem(804));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (72, '呼吸系统用药及抗过敏药')")));
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET LBSN = 72 WHERE MLSN = 804")));
    QVERIFY(clinictest::addPatient(1003, clinictest::LongPatientName));
    QVERIFY(clinictest::addLongDoctor(5, 3));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, XJ_A1K1, XJ_A1K2, "
        "XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, XJ_A2K3_INIT, YISHENGSN, KESHISN, FUKUAN_A1, FUKUAN_A2, YAOPINCAILIAOCHUKU, "
        "SHOUFEIFANGSHI, MENZHENZHENDUAN) VALUES (9107, 5, '2024-06-03 16:45:00', 1003, '%1', '男', 5000000, 5000000, "
        "4899999.90, 3799999.91, 1000000, 0, 1000000, 5, 3, '城镇职工基本医疗保险', '其他移动支付', '仅收费不出库', '机动收费', "
        "'慢性阻塞性肺疾病急性加重期伴II型呼吸衰竭')")
                     .arg(clinictest::LongPatientName)));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, "
                                "YPSFJY) VALUES (9107, 1, 804, '%1', '%2', '支', 99, 99999.999, 88888.888, FALSE)")
                     .arg(clinictest::LongItemName, clinictest::LongPackaging)));
    CLINIC_FIT_CHECK(QStringLiteral("TShouFeiDanJuChaXun"), [this] { return new TShouFeiDanJuChaXun(&m_login); },
                     clinictest::FitOptions{[](QWidget* w) {
                         const QList<QPair<const char*, const char*>> tabs{
                             {"ShouFeiDanChaXun", "ShouFeiDanChaXun"},
                             {"MingXiXiangMuChaXun", "ShouFeiDanChaXun_2"},
                             {"XiangMuHuiZong", "XiangMuHuiZong"},
                             {"DaLeiBie", "DaLeiBie"},
                             {"XiaoLeiBie", "XiaoLeiBie"}};
                         for (const auto& [tab, button] : tabs) {
                             w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1_%1").arg(QLatin1String(tab)))
                                 ->setDate(QDate(2024, 6, 1));
                             w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2_%1").arg(QLatin1String(tab)))
                                 ->setDate(QDate(2024, 6, 30));
                             w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing_%1").arg(QLatin1String(button)))
                                 ->click();
                         }
                         // The item details' export pop-up open, listing the columns.
                         auto* pages = w->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
                         pages->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("tab_MingXiXiangMuChaXun")));
                         w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_DaoChuDianZiBiao_MingXiXiangMuChaXun"))
                             ->click();
                         pages->setCurrentIndex(0);
                         return true;
                     }});
    // Today's correction of that slip by the doctor of a long name: every
    // field before and after.
    TDengLuHuiHua corrector;
    corrector.USERSN = 5;
    QVERIFY(dm()->JiuCuoShouFeiDan(corrector, 9107, QDateTime(QDate(2024, 6, 3), QTime(17, 5)), 3, 2, 2,
                                   QStringLiteral("银行卡"), QStringLiteral("城乡居民基本医疗保险")));
    CLINIC_FIT_CHECK(QStringLiteral("TShouFeiDanJiuCuoJIeGuoChaXunFrm"),
                     [this] { return new TShouFeiDanJiuCuoJIeGuoChaXunFrm(&m_login); }, clinictest::FitOptions{[](QWidget* w) {
                         w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
                         return true;
                     }});
}

QTEST_MAIN(TestShouFeiDanJuChaXun)
#include "tst_shoufeidanjuchaxun.moc"
