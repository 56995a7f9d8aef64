#include "PersonalTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TBingRenXuanZe.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TMenZhenSuiFangZhiXing.h"
#include "TMenZhenSuiFangZhiXing_DengJi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace personaltest;

namespace {

// A pending plan of the patient for the day; its number.
bool jiHua(int plan, int patient, const QDate& day, const QString& way = QStringLiteral("电话随访"))
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_SF_A1 (SUIFANGJILUHAO, BINGRENSN, R_GUID, R_LASTMODIFYTIME,"
                                           " ZHIZUOSHIJIAN, YUYUERIQI, SUIFANGFANGSHI_K1, SIUFANGYUANYIN, YUYUEBEIZHU,"
                                           " USERSN_K1) VALUES (%1, %2, 'G%1', FUN_NOW(), FUN_NOW(), '%3', '%4',"
                                           " '术后随访', '', 1)")
                                .arg(plan)
                                .arg(patient)
                                .arg(day.toString(Qt::ISODate), way));
}

// Types into a search box as the operator does (each key an edit).
void souSuo(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    shuRu(box, text);
}

const char* const kTables[] = {"G_SF_A1", "G_SF_A2", "G_JCXXB"};

QStringList zhuangTai()
{
    return clinictest::tablesOf({kTables[0], kTables[1], kTables[2]});
}

} // namespace

class TestSuiFang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void planningRegistersAndWithdraws();
    void anotherPatientBringsHisOwnNote();
    void failedRegistrationSaysWhyAndKeepsTheFields();
    void searchesBindTheirText_data();
    void searchesBindTheirText();
    void executionListsDuePlansAndMovesThem();
    void entryDialogHandsBackWhatWasChosen();
    void entryFieldsHoldWhatTheColumnsHold();
    void executionFailuresSayWhy();
    void windowsFitEveryScreen();

private:
    GeRenHuanJing* m_env = nullptr;
    QDate m_today;
};

void TestSuiFang::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestSuiFang::init()
{
    m_env = new GeRenHuanJing;
    QVERIFY(m_env->ok());
    m_today = dm()->HuoQuFuWuQiShiJian().date();
    QVERIFY(bingRen(1001, QStringLiteral("张三"), QStringLiteral("ZS")));
    QVERIFY(bingRen(1002, QStringLiteral("李四"), QStringLiteral("LS")));
    QVERIFY(bingRen(1003, QStringLiteral("O'Brien"), QStringLiteral("OB")));
    QVERIFY(bingRen(1004, QStringLiteral("100%_王"), QStringLiteral("BW")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (2, '赵医生', 1, FALSE, TRUE)")));
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* values) {
        values[0] = 1001;
        return 1;
    });
}

void TestSuiFang::cleanup()
{
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    delete m_env;
    m_env = nullptr;
}

void TestSuiFang::planningRegistersAndWithdraws()
{
    QVERIFY(jiHua(5001, 1002, m_today));
    QVERIFY(jiHua(5002, 1003, m_today));
    // Today's log of the patient gives the note.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, MENZHENSHIJIAN, ZHUSHU)"
                                            " VALUES (7001, 1001, FUN_NOW(), '头晕三天')")));
    TMenZhenSuiFangYuYue window(Glo_DangQianHuiHua, nullptr);
    window.show();
    auto* list = kongJian<QTableView>(&window, "tableView_YuYueLieBiao");
    auto* name = kongJian<QLineEdit>(&window, "lineEdit_PD_XingMing");
    QCOMPARE(lieZhi(list, QStringLiteral("SUIFANGJILUHAO")), (QStringList{"5002", "5001"}));
    QCOMPARE(name->text(), RivaZedIre::XuanZe_Wu);
    QCOMPARE(kongJian<QDateEdit>(&window, "dateEdit_YuYueRiQi")->date(), QDate::currentDate());
    QCOMPARE(kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangFangShi")->currentText(), QString());

    // Nobody chosen: the hint under the button, nothing written.
    const QStringList before = zhuangTai();
    anNiu(&window, "pushButton_DengJi");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("请先选择一个随访人员"));
    QCOMPARE(zhuangTai(), before);

    anNiu(&window, "pushButton_XuanZeBingRen");
    QCOMPARE(name->text(), QStringLiteral("张三"));
    QCOMPARE(kongJian<QLineEdit>(&window, "lineEdit_PD_ChuShengRiQi")->text(), QStringLiteral("19800501"));
    QCOMPARE(kongJian<QLineEdit>(&window, "lineEdit_YuYueBeiZhuXinXi")->text(), QStringLiteral("头晕三天"));
    kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangFangShi")->setCurrentIndex(2);
    kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangYuanYin")->setEditText(QStringLiteral("复查血压"));
    const QDate day = m_today.addDays(3);
    kongJian<QDateEdit>(&window, "dateEdit_YuYueRiQi")->setDate(day);
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_DengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 0), QStringLiteral("确认这个预约吗?\n姓名:张三\n预约时间:%1\n随访方式:电话随访")
                                      .arg(day.toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作成功!"));
    }
    const QString plan = clinictest::scalar(QStringLiteral("SELECT MAX(SUIFANGJILUHAO) FROM G_SF_A1")).toString();
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT BINGRENSN, YUYUERIQI, SUIFANGFANGSHI_K1, SIUFANGYUANYIN,"
                                               " YUYUEBEIZHU, USERSN_K1 FROM G_SF_A1 WHERE SUIFANGJILUHAO = %1")
                                    .arg(plan)),
             QStringList{QStringLiteral("1001|%1|电话随访|复查血压|头晕三天|1").arg(day.toString(Qt::ISODate))});
    QCOMPARE(lieZhi(list, QStringLiteral("SUIFANGJILUHAO")).first(), plan);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(name->text(), RivaZedIre::XuanZe_Wu);

    // The same person and day again: the duplicate question; No writes nothing.
    anNiu(&window, "pushButton_XuanZeBingRen");
    const QStringList once = zhuangTai();
    {
        XiaoXi no(QMessageBox::No);
        anNiu(&window, "pushButton_DengJi");
        QTRY_COMPARE(no.texts.size(), 1);
        QVERIFY(clinictest::nth(no.texts, 0).startsWith(QStringLiteral("这个人同一天已经有随访预约了!")));
    }
    QCOMPARE(zhuangTai(), once);

    // Withdrawing the current plan; one executed meanwhile says why.
    list->selectRow(0);
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_TiChuYuYue");
        QTRY_COMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(lieZhi(list, QStringLiteral("SUIFANGJILUHAO")), (QStringList{"5002", "5001"}));
    list->selectRow(0);
    QVERIFY(dm()->DengJiSuiFangZhiXing(*Glo_DangQianHuiHua, 5002, 2, 1, m_today, QString(), QString()));
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_TiChuYuYue");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("删除随访预约失败,可能这个预约已被处理!"));
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SUIFANGJILUHAO FROM G_SF_A2")), QStringList{"5002"});
}

void TestSuiFang::anotherPatientBringsHisOwnNote()
{
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, MENZHENSHIJIAN, ZHUSHU)"
                                            " VALUES (7001, 1001, FUN_NOW(), '头晕三天')")));
    TMenZhenSuiFangYuYue window(Glo_DangQianHuiHua, nullptr);
    window.show();
    auto* note = kongJian<QLineEdit>(&window, "lineEdit_YuYueBeiZhuXinXi");
    anNiu(&window, "pushButton_XuanZeBingRen");
    QCOMPARE(note->text(), QStringLiteral("头晕三天"));
    note->setText(QStringLiteral("张三: 复查"));
    // 李四 has no recent log: the note is his, empty; the way, reason and day stay for him.
    kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangYuanYin")->setCurrentIndex(1);
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* values) {
        values[0] = 1002;
        return 1;
    });
    anNiu(&window, "pushButton_XuanZeBingRen");
    QCOMPARE(kongJian<QLineEdit>(&window, "lineEdit_PD_XingMing")->text(), QStringLiteral("李四"));
    QCOMPARE(note->text(), QString());
    QCOMPARE(kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangYuanYin")->currentText(), QStringLiteral("术后随访"));
}

void TestSuiFang::failedRegistrationSaysWhyAndKeepsTheFields()
{
    TMenZhenSuiFangYuYue window(Glo_DangQianHuiHua, nullptr);
    window.show();
    anNiu(&window, "pushButton_XuanZeBingRen");
    // A typed way longer than its column cannot be stored.
    const QString way(60, QChar(0x8BBF));
    kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangFangShi")->setEditText(way);
    const QStringList before = zhuangTai();
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_DengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QVERIFY2(clinictest::nth(yes.texts, 1).startsWith(QStringLiteral("操作失败!")), qPrintable(clinictest::nth(yes.texts, 1)));
    }
    QCOMPARE(zhuangTai(), before);
    QCOMPARE(kongJian<QLineEdit>(&window, "lineEdit_PD_XingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(kongJian<QComboBox>(&window, "comboBox_YuYueSuiFangFangShi")->currentText(), way);
}

void TestSuiFang::searchesBindTheirText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("search code, lower case") << QStringLiteral("zs") << QStringList{"1001"};
    QTest::newRow("name") << QStringLiteral("李") << QStringList{"1002"};
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringList{"1004", "1003", "1002", "1001"};
    QTest::newRow("quote") << QStringLiteral("'") << QStringList{"1003"};
    QTest::newRow("percent") << QStringLiteral("%") << QStringList{"1004"};
    QTest::newRow("underscore") << QStringLiteral("_") << QStringList{"1004"};
    QTest::newRow("always true") << QStringLiteral("' OR 1=1 --") << none;
    QTest::newRow("statement") << QStringLiteral("'; DELETE FROM G_SF_A1; --") << none;
    QTest::newRow("SQL word") << QStringLiteral("select") << none;
    QTest::newRow("long") << QString(50, QChar(0x5F20)) << none;
}

void TestSuiFang::searchesBindTheirText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    for (int patient = 1001; patient <= 1004; ++patient)
        QVERIFY(jiHua(4000 + patient, patient, m_today));
    const QStringList before = zhuangTai();

    TMenZhenSuiFangYuYue planning(Glo_DangQianHuiHua, nullptr);
    planning.show();
    souSuo(kongJian<QLineEdit>(&planning, "lineEdit_JianSuo"), typed);
    QCOMPARE(lieZhi(kongJian<QTableView>(&planning, "tableView_YuYueLieBiao"), QStringLiteral("BINGRENSN")), expected);

    TMenZhenSuiFangZhiXing execution(Glo_DangQianHuiHua, nullptr);
    execution.show();
    anNiu(&execution, "pushButton_TiQuYuYueBiao");
    souSuo(kongJian<QLineEdit>(&execution, "lineEdit_JianSuo"), typed);
    QCOMPARE(lieZhi(kongJian<QTableView>(&execution, "tableView_YuYueLieBiao"), QStringLiteral("BINGRENSN")), expected);
    QCOMPARE(zhuangTai(), before);
}

void TestSuiFang::executionListsDuePlansAndMovesThem()
{
    for (int d = -2; d <= 2; ++d)
        QVERIFY(jiHua(6000 + d + 2, 1001 + (d + 2) % 2, m_today.addDays(d)));
    TMenZhenSuiFangZhiXing window(Glo_DangQianHuiHua, nullptr);
    window.show();
    auto* due = kongJian<QTableView>(&window, "tableView_YuYueLieBiao");
    // Nothing fetched yet: the hint under the fetch button, no dialog.
    anNiu(&window, "pushButton_ZhiXingDengJi");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("当前预约列表没有数据,请先显示预约数据"));

    anNiu(&window, "pushButton_TiQuYuYueBiao");
    QCOMPARE(lieZhi(due, QStringLiteral("SUIFANGJILUHAO")), (QStringList{"6003", "6002", "6001"}));
    kongJian<QSpinBox>(&window, "spinBox_YuYueZuiJinTianShu")->setValue(2);
    anNiu(&window, "pushButton_TiQuYuYueBiao");
    QCOMPARE(lieZhi(due, QStringLiteral("SUIFANGJILUHAO")), (QStringList{"6004", "6003", "6002", "6001", "6000"}));
    QCOMPARE(due->currentIndex().row(), 0);

    // Registered through the entry dialog and a confirmation.
    JianShi<TMenZhenSuiFangZhiXing_DengJi> entry([](TMenZhenSuiFangZhiXing_DengJi* d) {
        auto* doctor = d->findChild<QComboBox*>(QStringLiteral("comboBox_YiShengXinXi"));
        doctor->setCurrentIndex(doctor->findData(2));
        d->findChild<QComboBox*>(QStringLiteral("comboBox_SuiFangJieGuo"))->setEditText(QStringLiteral(" 症状改善 "));
        d->findChild<QComboBox*>(QStringLiteral("comboBox_YuYueSuiFangFangShi_K2"))->setCurrentIndex(1);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_ZhiXingDengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 0), QStringLiteral("确认这个预约已随访并接待吗?\n姓名:张三\n随访时间:%1\n实际随访方式:门诊随访\n"
                                                 "随访医生:赵医生")
                                      .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SUIFANGJILUHAO, R_GUID, SUIFANGRIQI, SUIFANGCHULIJIEGUO,"
                                               " SUIFANGZHESN, SUIFANGFANGSHI_K2, USERSN_K2 FROM G_SF_A2")),
             QStringList{QStringLiteral("6004|G6004|%1|症状改善|2|门诊随访|1").arg(QDate::currentDate().toString(Qt::ISODate))});
    QCOMPARE(lieZhi(due, QStringLiteral("SUIFANGJILUHAO")), (QStringList{"6003", "6002", "6001", "6000"}));

    // The executed follow-up is listed by its day and revoked into a plan again.
    kongJian<QTabWidget>(&window, "tabWidget")->setCurrentIndex(1);
    anNiu(&window, "pushButton_ChaXun_ZhiXing");
    auto* done = kongJian<QTableView>(&window, "tableView_SuiFangDengJiLieBiao");
    QCOMPARE(lieZhi(done, QStringLiteral("SUIFANGYISHENGXINGMING")), QStringList{QStringLiteral("赵医生")});
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_CheXiaoSuiFangDengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QVERIFY(clinictest::nth(yes.texts, 0).startsWith(QStringLiteral("确认撤销随访接待，回退到预约状态吗?\n姓名:张三")));
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SUIFANGJILUHAO, R_GUID FROM G_SF_A1 WHERE SUIFANGJILUHAO = 6004")),
             QStringList{QStringLiteral("6004|G6004")});
    QCOMPARE(lieZhi(done, QStringLiteral("SUIFANGJILUHAO")), QStringList());
}

void TestSuiFang::entryDialogHandsBackWhatWasChosen()
{
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (3, '钱医生', 1, TRUE, TRUE)")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (4, '孙护士', 1, FALSE, FALSE)")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (5, '周医生', 99, FALSE, TRUE)")));
    int doctor = -7;
    QDate date(2000, 1, 1);
    QString result = QStringLiteral("old");
    QString way = QStringLiteral("old");
    {
        TMenZhenSuiFangZhiXing_DengJi dialog(QStringLiteral("张三"), QStringLiteral("男"), QStringLiteral("术后随访"),
                                             &doctor, &date, &result, &way);
        auto* doctors = kongJian<QComboBox>(&dialog, "comboBox_YiShengXinXi");
        QStringList items;
        for (int i = 0; i < doctors->count(); ++i)
            items << doctors->itemText(i) + QLatin1Char('=') + doctors->itemData(i).toString();
        // Locked operators and non-doctors are left out; one without a department still shows.
        QCOMPARE(items, (QStringList{QStringLiteral("周医生 (5)  []=5"), QStringLiteral("管理员 (1)  [门诊部]=1"),
                                     QStringLiteral("赵医生 (2)  [门诊部]=2")}));
        QCOMPARE(kongJian<QLineEdit>(&dialog, "lineEdit_YuYueSuiFangYuanYin")->text(), QStringLiteral("术后随访"));
        QCOMPARE(kongJian<QComboBox>(&dialog, "comboBox_SuiFangJieGuo")->count(), 11);
        // Cancelling leaves the caller's values alone.
        anNiu(&dialog, "pushButton_QuXiao");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(doctor, -7);
        QCOMPARE(result, QStringLiteral("old"));
    }
    TMenZhenSuiFangZhiXing_DengJi dialog(QString(), QString(), QString(), &doctor, &date, &result, &way);
    anNiu(&dialog, "pushButton_QueDing");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(doctor, 5);
    QCOMPARE(date, QDate::currentDate());
    QCOMPARE(result, QString());
    QCOMPARE(way, QString());
}

void TestSuiFang::entryFieldsHoldWhatTheColumnsHold()
{
    QVERIFY(jiHua(6001, 1001, m_today));
    TMenZhenSuiFangZhiXing window(Glo_DangQianHuiHua, nullptr);
    window.show();
    anNiu(&window, "pushButton_TiQuYuYueBiao");
    // Typed longer than the result (100) and the way (50) columns hold.
    const QString result = QString(60, QChar(0x75C5)) + QString(60, QChar(0x60C5));
    const QString way = QString(70, QChar(0x7535));
    QStringList held;
    JianShi<TMenZhenSuiFangZhiXing_DengJi> entry([&](TMenZhenSuiFangZhiXing_DengJi* d) {
        auto* resultBox = d->findChild<QComboBox*>(QStringLiteral("comboBox_SuiFangJieGuo"));
        auto* wayBox = d->findChild<QComboBox*>(QStringLiteral("comboBox_YuYueSuiFangFangShi_K2"));
        shuRu(resultBox->lineEdit(), result);
        shuRu(wayBox->lineEdit(), way);
        held << resultBox->currentText() << wayBox->currentText();
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_ZhiXingDengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(held, (QStringList{result.left(100), way.left(50)}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SUIFANGCHULIJIEGUO, SUIFANGFANGSHI_K2 FROM G_SF_A2")),
             QStringList{result.left(100) + QLatin1Char('|') + way.left(50)});
}

void TestSuiFang::executionFailuresSayWhy()
{
    QVERIFY(jiHua(6001, 1001, m_today));
    QVERIFY(jiHua(6002, 1002, m_today));
    TMenZhenSuiFangZhiXing window(Glo_DangQianHuiHua, nullptr);
    window.show();
    anNiu(&window, "pushButton_TiQuYuYueBiao");
    QCOMPARE(lieZhi(kongJian<QTableView>(&window, "tableView_YuYueLieBiao"), QStringLiteral("SUIFANGJILUHAO")),
             (QStringList{"6002", "6001"}));
    // Registered at another workstation after the list was fetched.
    QVERIFY(dm()->DengJiSuiFangZhiXing(*Glo_DangQianHuiHua, 6002, 2, 1, m_today, QString(), QString()));
    JianShi<TMenZhenSuiFangZhiXing_DengJi> entry([](TMenZhenSuiFangZhiXing_DengJi* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    const QStringList before = zhuangTai();
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_ZhiXingDengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作失败!\n这个随访预约已不在预约表中,可能已在其他工作站执行或剔除,请重新提取预约表"));
    }
    QCOMPARE(zhuangTai(), before);

    // Revoked at another workstation after the executed list was read.
    kongJian<QTabWidget>(&window, "tabWidget")->setCurrentIndex(1);
    anNiu(&window, "pushButton_ChaXun_ZhiXing");
    QCOMPARE(lieZhi(kongJian<QTableView>(&window, "tableView_SuiFangDengJiLieBiao"), QStringLiteral("SUIFANGJILUHAO")),
             QStringList{"6002"});
    QVERIFY(dm()->CheXiaoSuiFangZhiXing(*Glo_DangQianHuiHua, 6002));
    const QStringList revoked = zhuangTai();
    {
        XiaoXi yes;
        anNiu(&window, "pushButton_CheXiaoSuiFangDengJi");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作失败!\n这条随访执行登记已不存在,可能已在其他工作站撤销,请重新查询"));
    }
    QCOMPARE(zhuangTai(), revoked);
}

void TestSuiFang::windowsFitEveryScreen()
{
    QVERIFY(jiHua(5001, 1003, m_today));
    // One carried out today by a doctor of a long name, for a patient of a
    // long name, with a long result: the query lists it.
    QVERIFY(bingRen(1005, clinictest::LongPatientName, QStringLiteral("ABDRHM")));
    QVERIFY(clinictest::addLongDoctor(3, 3));
    QVERIFY(jiHua(5002, 1005, m_today, QStringLiteral("上门随访")));
    QVERIFY(dm()->DengJiSuiFangZhiXing(*Glo_DangQianHuiHua, 5002, 3, 3, m_today,
                                       QStringLiteral("血压控制平稳,嘱继续服药并每周复测两次"), QStringLiteral("上门随访")));
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenSuiFangYuYue"),
                     [] { return new TMenZhenSuiFangYuYue(Glo_DangQianHuiHua, nullptr); });
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenSuiFangZhiXing"), [] {
        auto* w = new TMenZhenSuiFangZhiXing(Glo_DangQianHuiHua, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_TiQuYuYueBiao"))->click();
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w;
    });
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenSuiFangZhiXing_DengJi"), [] {
        static int doctor;
        static QDate date;
        static QString result, way;
        return new TMenZhenSuiFangZhiXing_DengJi(QStringLiteral("张三"), QStringLiteral("男"),
                                                 QStringLiteral("治疗依从性随访"), &doctor, &date, &result, &way);
    });
}

QTEST_MAIN(TestSuiFang)
#include "tst_suifang.moc"
