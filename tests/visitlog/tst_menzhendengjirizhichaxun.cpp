#include "VisitLogTest.h"
#include "print/PrintTest.h"
#include "registration/RegistrationTest.h"
#include "support/FitCheck.h"

#include "Glo_QuanXian.h"
#include "ReportDesigner.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenDengJiRiZhiChaXun.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace visitlogtest;

namespace {

// The fixture's logs of March 2024 (log number, writer, visit time, patient,
// visit kind, signer, parked, TCM). 106 is parked; 104 and 108 lie just
// outside the 5th and 6th; 107 has neither a patient archive nor an
// operator row.
const char* const RiZhiChaXunTest_RiZhi[] = {
    "(101, 1, '2024-03-05 00:00:00.000', 1001, '普通门诊', 2, FALSE, FALSE)",
    "(102, 2, '2024-03-05 23:59:59.999', 1002, '发热门诊', 0, FALSE, TRUE)",
    "(103, 2, '2024-03-06 10:00:00', 1001, '普通门诊', NULL, FALSE, TRUE)",
    "(104, 1, '2024-03-04 23:59:59.999', 1003, '普通门诊', 1, FALSE, FALSE)",
    "(105, 1, '2024-03-05 12:00:00', 1004, '专科门诊', -1, FALSE, NULL)",
    "(106, 2, '2024-03-05 09:00:00', 1001, '普通门诊', 2, TRUE, FALSE)",
    "(107, 99, '2024-03-06 08:00:00', 999, '慢病门诊', 99, NULL, TRUE)",
    "(108, 2, '2024-03-07 00:00:00.000', 1002, '发热门诊', NULL, FALSE, FALSE)",
};
const QList<int> RiZhiChaXunTest_ZhongYi{102, 103, 107};

// A register that prints what the listed columns lack: vital signs, custom
// codes, treatment effect and syndrome analysis, one line per log.
const char* const RiZhiChaXunTest_TiZhengMuBan = R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="2" name="体征登记表" category="门诊日志登记表">
  <page width="297" height="210" margin-left="10" margin-top="10" margin-right="10" margin-bottom="10" font-size="8">
    <band kind="data" model="f_b" height="6">
      <text x="0" y="0" width="12" height="6">#[f_b.门诊登记号]#</text>
      <text x="12" y="0" width="25" height="6">SBP[f_b.收缩压]/</text>
      <text x="37" y="0" width="25" height="6">DBP[f_b.舒张压]/</text>
      <text x="62" y="0" width="30" height="6">BS[f_b.血糖]/</text>
      <text x="92" y="0" width="25" height="6">WT[f_b.体重]/</text>
      <text x="117" y="0" width="25" height="6">T[f_b.体温]/</text>
      <text x="142" y="0" width="30" height="6">BM[f_b.自定码1]+[f_b.自定码2]/</text>
      <text x="172" y="0" width="30" height="6">XG[f_b.治疗效果]/</text>
      <text x="202" y="0" width="70" height="6">BZ[f_b.辩证分析]/</text>
    </band>
  </page>
</report>
)";

// The squeezed text of one column of the A4 landscape register, read by
// pdftotext from that column's strip of every page (x and width in mm).
QString riZhiChaXunTest_LanWenBen(const QString& pdf, double xMm, double widthMm)
{
    const auto pt = [](double mm) { return QString::number(qRound(mm * 72.0 / 25.4)); };
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-x"),
                                          pt(xMm), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                                          pt(widthMm), QStringLiteral("-H"), pt(210), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return reporttest::squeezed(QString::fromUtf8(p.readAllStandardOutput()));
}

} // namespace

// The visit-log query: filters, counts, export, the two prints, the template
// designer and the main window's action, over a small fixture of logs.
class TestMenZhenDengJiRiZhiChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filtersListTheRightLogs_data();
    void filtersListTheRightLogs();
    void startsEmptyWithItsChoices();
    void columnsAndShownValues();
    void patientFilterTakesHostileNames_data();
    void patientFilterTakesHostileNames();
    void failedQueryIsNoEmptyResult();
    void exportReadsBack();
    void printsTheCurrentLog();
    void registerPrintsEveryListedLogWithGrownRows();
    void registerPrintsVitalSignsNotZero();
    void printNeedsARowDesignerDoesNot();
    void menuActionOpensOneWindowUnderItsRight();
    void fitsEveryScreen();

private:
    TMenZhenDengJiRiZhiChaXun* window();
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void setRange(const QDate& from, const QDate& to)
    {
        child<QDateEdit>("dateEdit_Dt1")->setDate(from);
        child<QDateEdit>("dateEdit_Dt2")->setDate(to);
    }
    void runQuery() { child<QPushButton>("pushButton_ChaXun_ZhiXing")->click(); }
    QSqlQueryModel* model() const
    {
        return qobject_cast<QSqlQueryModel*>(child<QTableView>("tableView_ChaXunJieGuo")->model());
    }
    // The listed log numbers, sorted (the statement has no order).
    QList<int> shownLogs() const
    {
        QList<int> sns;
        QSqlQueryModel* m = model();
        for (int r = 0; m && r < m->rowCount(); ++r)
            sns << m->record(r).value(QStringLiteral("MENZHENJILUSN")).toInt();
        std::sort(sns.begin(), sns.end());
        return sns;
    }
    static QString countText(const QList<int>& logs)
    {
        int tcm = 0;
        for (int sn : logs)
            tcm += RiZhiChaXunTest_ZhongYi.contains(sn);
        return QStringLiteral("共计 %1 人次(其中中医%2人次,西医%3人次)").arg(logs.size()).arg(tcm).arg(logs.size() - tcm);
    }
    // Runs the print menu's entry of that text.
    void printMenu(const QString& entry)
    {
        CaiDanXuanZe menu(entry);
        child<QPushButton>("pushButton_DanYin")->click();
        QTRY_VERIFY(!menu.entries.isEmpty());
        QCOMPARE(menu.entries, (QStringList{QStringLiteral("打印当前单个门诊日志"), QStringLiteral("-"),
                                            QStringLiteral("打印门诊登记表"), QStringLiteral("-"),
                                            QStringLiteral("设计门诊登记表打印格式模板")}));
    }
    static QStringList dataTables()
    {
        return clinictest::tablesOf({QStringLiteral("G_MR_A1"), QStringLiteral("G_JCXXB"), QStringLiteral("G_AE01_A1"),
                                     QStringLiteral("G_AC02")});
    }

    RiZhiHuanJing* m_env = nullptr;
    QPointer<TMenZhenDengJiRiZhiChaXun> m_window;
};

void TestMenZhenDengJiRiZhiChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TBingRenXuanZe::AnZhuangXuanZeQi();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
}

void TestMenZhenDengJiRiZhiChaXun::init()
{
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
    // The save dialog starts on the desktop and keeps its history in the settings: both in the scratch folder.
    qputenv("HOME", QFile::encodeName(m_env->filePath(QString())));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_env->filePath(QStringLiteral(".config"))));
    QVERIFY(QDir(m_env->filePath(QString())).mkpath(QStringLiteral("Desktop")));
    const char* people[] = {
        "(1002, 'O''Brien 李四', '女', '1990-02-03', 'BM-2A', 'BM-2B', FALSE)",
        "(1003, '100%_王五', '男', '1970-01-01', NULL, NULL, FALSE)",
        "(1004, 'DROP TABLE G_MR_A1; 赵六', '男', '2000-12-31', NULL, NULL, FALSE)",
        "(1005, '钱七', '女', '1985-06-07', NULL, NULL, FALSE)",
    };
    for (const char* p : people)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, BM1, BM2, ISLOCKED) "
                                                "VALUES %1").arg(QString::fromUtf8(p))));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED) VALUES (2, '内科', FALSE)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                            "VALUES (3, '孙医生', 2, FALSE, TRUE)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                            "VALUES (4, '停用医生', 2, TRUE, TRUE)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                            "VALUES (5, '收费员', 2, FALSE, FALSE)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                            "VALUES (6, '无科室医生', 77, FALSE, TRUE)")));
    for (const char* log : RiZhiChaXunTest_RiZhi)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, "
                                                "BINGRENSN, MENZHENLEIXING, SHENQIANZHESN, SHIFOUDAIBAN, SHIFOUZHONGYI) "
                                                "VALUES %1")
                                     .arg(QString::fromUtf8(log))));
    QVERIFY(clinictest::exec(QStringLiteral(
        "UPDATE G_MR_A1 SET CHUZHENFUZHEN = '初诊', FABINGSHIJIAN = '2024-03-01', TIWEN = 36.8, ZHUSHU = '主诉' || "
        "MENZHENJILUSN, BINGSHI = '病史' || MENZHENJILUSN, TIGEJIANCHA = '体检' || MENZHENJILUSN, FUZHUJIANCHA = "
        "'辅检' || MENZHENJILUSN, MENZHENZHENDUAN = '诊断' || MENZHENJILUSN, MENZHENCHULI = '处理' || MENZHENJILUSN, "
        "MENZHENYIZHU = '医嘱' || MENZHENJILUSN, ICDBIANMA = 'J06.9', ZHILIAOXIAOGUO = '好转', BIANZHENGFENXI = "
        "CASE WHEN SHIFOUZHONGYI THEN '风热犯肺' || MENZHENJILUSN END, XUEYA1 = 120, XUEYA2 = 80, XUETANG = 5.6, "
        "TIZHONG = 60.5")));
    // Log 103: not measured (-1) and never recorded (null).
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_MR_A1 SET XUEYA1 = -1, XUEYA2 = NULL, XUETANG = -1, TIZHONG = "
                                            "NULL, TIWEN = -1 WHERE MENZHENJILUSN = 103")));
}

void TestMenZhenDengJiRiZhiChaXun::cleanup()
{
    delete m_window;
    printtest::printers({});
    delete m_env;
    m_env = nullptr;
}

TMenZhenDengJiRiZhiChaXun* TestMenZhenDengJiRiZhiChaXun::window()
{
    m_window = new TMenZhenDengJiRiZhiChaXun(Glo_DangQianHuiHua);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    return m_window;
}

void TestMenZhenDengJiRiZhiChaXun::filtersListTheRightLogs_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("doctor");
    QTest::addColumn<int>("patient");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signature"); // combo index: 0 all, 1 yes, 2 no
    QTest::addColumn<QList<int>>("logs");
    const QDate first(2024, 3, 1);
    const QDate last(2024, 3, 31);
    const QDate d5(2024, 3, 5);
    const QDate d6(2024, 3, 6);
    QTest::newRow("month, never the parked") << first << last << -1 << -1 << "" << 0
                                             << QList<int>{101, 102, 103, 104, 105, 107, 108};
    QTest::newRow("one day, midnight to the last millisecond") << d5 << d5 << -1 << -1 << "" << 0
                                                               << QList<int>{101, 102, 105};
    QTest::newRow("two days") << d5 << d6 << -1 << -1 << "" << 0 << QList<int>{101, 102, 103, 105, 107};
    QTest::newRow("start after end") << d6 << d5 << -1 << -1 << "" << 0 << QList<int>{};
    QTest::newRow("writer") << first << last << 2 << -1 << "" << 0 << QList<int>{102, 103, 108};
    QTest::newRow("patient") << first << last << -1 << 1001 << "" << 0 << QList<int>{101, 103};
    QTest::newRow("visit kind") << first << last << -1 << -1 << "普通门诊" << 0 << QList<int>{101, 103, 104};
    QTest::newRow("signed: signer above 0") << first << last << -1 << -1 << "" << 1 << QList<int>{101, 104, 107};
    QTest::newRow("unsigned: 0, negative or null") << first << last << -1 << -1 << "" << 2
                                                   << QList<int>{102, 103, 105, 108};
    QTest::newRow("writer, kind and signed") << first << last << 1 << -1 << "普通门诊" << 1 << QList<int>{101, 104};
    QTest::newRow("patient and unsigned") << first << last << -1 << 1001 << "" << 2 << QList<int>{103};
    QTest::newRow("nothing matches") << first << last << 3 << -1 << "" << 0 << QList<int>{};
}

void TestMenZhenDengJiRiZhiChaXun::filtersListTheRightLogs()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, doctor);
    QFETCH(int, patient);
    QFETCH(QString, kind);
    QFETCH(int, signature);
    QFETCH(QList<int>, logs);
    const QStringList before = dataTables();
    auto* w = window();
    setRange(from, to);
    auto* doctors = child<QComboBox>("comboBox_MenZhenYiSheng");
    doctors->setCurrentIndex(doctor < 0 ? 0 : doctors->findData(doctor, Qt::UserRole));
    QVERIFY(doctors->currentIndex() >= 0);
    w->XuanDingBingRen(patient > 0, patient, QStringLiteral("某人"));
    auto* kinds = child<QComboBox>("comboBox_MenZhenLeiXing");
    kinds->setCurrentIndex(kind.isEmpty() ? 0 : kinds->findText(kind));
    QVERIFY(kinds->currentIndex() >= 0);
    child<QComboBox>("comboBox_ShiFouShenQian")->setCurrentIndex(signature);

    registrationtest::Answers answers;
    runQuery();
    QCOMPARE(shownLogs(), logs);
    QCOMPARE(child<QLabel>("label_TongJiJieGuo")->text(), countText(logs));
    QCOMPARE(answers.boxes, QStringList());
    // The first row is current and the table has the focus.
    QTableView* table = child<QTableView>("tableView_ChaXunJieGuo");
    QCOMPARE(table->currentIndex().row(), logs.isEmpty() ? -1 : 0);
    // Filters stay for the next run, which gives the same list.
    runQuery();
    QCOMPARE(shownLogs(), logs);
    QCOMPARE(dataTables(), before);
}

void TestMenZhenDengJiRiZhiChaXun::startsEmptyWithItsChoices()
{
    window();
    QVERIFY(!child<QTableView>("tableView_ChaXunJieGuo")->model());
    QCOMPARE(child<QLabel>("label_TongJiJieGuo")->text(), QStringLiteral(":"));
    QCOMPARE(child<QDateEdit>("dateEdit_Dt1")->date(), QDate::currentDate());
    QCOMPARE(child<QDateEdit>("dateEdit_Dt2")->date(), QDate::currentDate());
    QCOMPARE(child<QDateEdit>("dateEdit_Dt1")->minimumDate(), QDate(1990, 1, 1));
    QCOMPARE(child<QDateEdit>("dateEdit_Dt2")->maximumDate(), QDate(2100, 12, 31));

    auto items = [this](const char* name, bool data) {
        auto* box = child<QComboBox>(name);
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << (data ? QStringLiteral("%1|%2|%3")
                               .arg(box->itemText(i))
                               .arg(box->itemData(i, Qt::UserRole).toInt())
                               .arg(box->itemData(i, Qt::UserRole + 1).toInt())
                         : box->itemText(i));
        return out;
    };
    // Unlocked doctors by department name, then name; a doctor of a missing
    // department has an empty text and still filters by his number.
    QCOMPARE(items("comboBox_MenZhenYiSheng", true),
             (QStringList{"(全部)|-1|-1", "|6|77", "孙医生 (3)  [内科]|3|2", "管理员 (1)  [门诊部]|1|1",
                          "赵医生 (2)  [门诊部]|2|1"}));
    QCOMPARE(items("comboBox_MenZhenLeiXing", false),
             (QStringList{"(全部)", "普通门诊", "发热门诊", "腹泻门诊", "慢病门诊", "专科门诊"}));
    QCOMPARE(items("comboBox_ShiFouShenQian", false), (QStringList{"(全部)", "是", "否"}));

    // The patient field is read-only, with "选" inside it.
    auto* patient = child<QLineEdit>("lineEdit_MenZhenBingRen");
    QVERIFY(patient->isReadOnly());
    QCOMPARE(patient->text(), QStringLiteral("(全部)"));
    QCOMPARE(patient->property(RivaZedIre::DongTaiShuXing1).toInt(), -1);
    QCOMPARE(child<QPushButton>("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun")->parentWidget(), patient);
}

void TestMenZhenDengJiRiZhiChaXun::columnsAndShownValues()
{
    window();
    setRange(QDate(2024, 3, 5), QDate(2024, 3, 6));
    child<QComboBox>("comboBox_MenZhenLeiXing")->setCurrentIndex(2); // 发热门诊: log 102
    runQuery();
    QCOMPARE(shownLogs(), QList<int>{102});
    QTableView* view = child<QTableView>("tableView_ChaXunJieGuo");
    QAbstractItemModel* m = view->model();
    QStringList captions;
    QStringList values;
    QList<int> hidden;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (view->isColumnHidden(c)) {
            hidden << c;
            continue;
        }
        captions << m->headerData(c, Qt::Horizontal).toString();
        QString text = m->index(0, c).data().toString();
        if (auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(c)))
            text = d->GeShiHuaWenBen(m->index(0, c).data());
        values << text;
    }
    QCOMPARE(captions, (QStringList{"类", "门诊时间", "初/复", "门诊类型", "人员ID", "姓名", "身份证号", "性别", "年龄",
                                    "职业", "通讯地址", "发病时间", "体温", "主诉", "病史", "体格检查", "辅助检查",
                                    "门诊诊断", "门诊处理", "门诊医嘱", "书写者", "诊断ICD编码", "审签者", "工作单位",
                                    "联系电话"}));
    const QStringList age = values.mid(8, 1);
    QVERIFY2(!age.first().isEmpty(), "the age is counted from the birth date");
    values[8] = QString();
    QCOMPARE(values, (QStringList{"中", "2024-03-05 23:59", "初诊", "发热门诊", "1002", "O'Brien 李四", "", "女", "",
                                  "", "", "2024-03-01", "36.8", "主诉102", "病史102", "体检102", "辅检102", "诊断102",
                                  "处理102", "医嘱102", "赵医生", "J06.9", "", "", ""}));
    // The keys and what only the register prints are there, but hidden.
    QCOMPARE(hidden, (QList<int>{25, 26, 27, 28, 29, 30, 31, 32, 33, 34}));
    QCOMPARE(model()->record().fieldName(25), QStringLiteral("MENZHENJILUSN"));
    QCOMPARE(model()->record().fieldName(34), QStringLiteral("TIZHONG"));
    QVERIFY(!(model()->flags(model()->index(0, 0)) & Qt::ItemIsEditable));

    // A temperature never entered (stored below 0) shows nothing.
    child<QComboBox>("comboBox_MenZhenLeiXing")->setCurrentIndex(0);
    setRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    runQuery();
    auto shown = [view](int log) {
        const QModelIndex cell = view->model()->index(Glo_DingWeiHang(view, QStringLiteral("MENZHENJILUSN"), log, false), 12);
        auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(12));
        return d ? d->GeShiHuaWenBen(cell.data()) : cell.data().toString();
    };
    QCOMPARE(shown(103), QString());
    QCOMPARE(shown(102), QStringLiteral("36.8"));
}

void TestMenZhenDengJiRiZhiChaXun::patientFilterTakesHostileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("patient"); // -1: nothing found, the pick is cancelled
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("logs");
    QTest::newRow("quote") << "O'Brien" << 1002 << "O'Brien 李四" << QList<int>{102, 108};
    QTest::newRow("percent and underscore taken as typed") << "%_" << 1003 << "100%_王五" << QList<int>{104};
    QTest::newRow("SQL words") << "DROP TABLE G_MR_A1; 赵" << 1004 << "DROP TABLE G_MR_A1; 赵六" << QList<int>{105};
    QTest::newRow("patient without logs") << "钱七" << 1005 << "钱七" << QList<int>{};
    QTest::newRow("very long text finds nothing") << QStringLiteral("王").repeated(3000) << -1 << "(全部)"
                                                  << QList<int>{101, 102, 103, 104, 105, 107, 108};
}

void TestMenZhenDengJiRiZhiChaXun::patientFilterTakesHostileNames()
{
    QFETCH(QString, typed);
    QFETCH(int, patient);
    QFETCH(QString, name);
    QFETCH(QList<int>, logs);
    const QStringList before = dataTables();
    auto* w = window();
    setRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // A patient chosen before: a cancelled pick widens the list again.
    w->XuanDingBingRen(true, 1001, QStringLiteral("张三"));
    int found = -1;
    shelltest::JianShi<TBingRenXuanZe> picker([&](TBingRenXuanZe* d) {
        auto* search = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        search->setText(typed);
        emit search->textEdited(search->text());
        found = d->findChild<QTableView*>()->model()->rowCount();
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        if (d->isVisible()) // no row to confirm
            d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    });
    child<QPushButton>("pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun")->click();
    QCOMPARE(picker.count(), 1);
    QCOMPARE(found, patient > 0 ? 1 : 0);
    auto* field = child<QLineEdit>("lineEdit_MenZhenBingRen");
    QCOMPARE(field->text(), name);
    QCOMPARE(field->property(RivaZedIre::DongTaiShuXing1).toInt(), patient);
    registrationtest::Answers answers;
    runQuery();
    QCOMPARE(shownLogs(), logs);
    QCOMPARE(answers.boxes, QStringList());
    QCOMPARE(dataTables(), before);
}

void TestMenZhenDengJiRiZhiChaXun::failedQueryIsNoEmptyResult()
{
    window();
    dm()->GuanBiShuJuKu();
    registrationtest::Answers answers;
    runQuery();
    QCOMPARE(answers.boxes, QStringList{QStringLiteral("查询失败,数据库没有返回结果。\n")
                                        + TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()});
    QCOMPARE(child<QLabel>("label_TongJiJieGuo")->text(), QStringLiteral("查询失败"));
}

void TestMenZhenDengJiRiZhiChaXun::exportReadsBack()
{
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3 with xlrd (Debian python3-xlrd) is needed to read the files back");
    window();
    setRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
    runQuery();
    QSqlQueryModel* m = model();
    QCOMPARE(m->rowCount(), 7);

    const QString file = m_env->filePath(QStringLiteral("门诊日志.xls"));
    registrationtest::Answers answers;
    QVERIFY(registrationtest::exportTo(child<QPushButton>("pushButton_ChaXun_DaoChuDianZiBiao"), file, answers));
    QCOMPARE(answers.fileDialogs, 1);
    QCOMPARE(answers.boxes, QStringList());
    const QJsonArray rows = registrationtest::readBack(python, file);
    QCOMPARE(rows.size(), m->rowCount() + 1);
    const QJsonArray header = rows[0].toArray();
    QCOMPARE(header.size(), 25); // the hidden columns stay out
    QCOMPARE(header[0].toString(), QStringLiteral("类"));
    QCOMPARE(header[5].toString(), QStringLiteral("姓名"));
    QCOMPARE(header[13].toString(), QStringLiteral("主诉"));
    QCOMPARE(header[24].toString(), QStringLiteral("联系电话"));
    for (int r = 0; r < m->rowCount(); ++r) {
        const QSqlRecord rec = m->record(r);
        const QJsonArray row = rows[r + 1].toArray();
        QCOMPARE(row[5].toString(), rec.value(QStringLiteral("AAC003")).toString());
        QCOMPARE(row[13].toString(), rec.value(QStringLiteral("ZHUSHU")).toString());
        QCOMPARE(row[20].toString(), rec.value(QStringLiteral("SHUXIEZHE")).toString());
    }
}

void TestMenZhenDengJiRiZhiChaXun::printsTheCurrentLog()
{
    printtest::printers({QStringLiteral("测试打印机")});
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("menzhenrizhi.lrxml")),
                                      RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi)
            > 0);
    window();
    setRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
    runQuery();
    QTableView* table = child<QTableView>("tableView_ChaXunJieGuo");
    const int row = model()->match(model()->index(0, 25), Qt::DisplayRole, 102).value(0).row();
    table->selectRow(row);

    const QString pdf = m_env->filePath(QStringLiteral("log.pdf"));
    printtest::PreviewToPdf preview(pdf);
    printMenu(QStringLiteral("打印当前单个门诊日志"));
    QTRY_COMPARE(preview.count(), 1);
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const char* want : {"主诉102", "诊断102", "风热犯肺102", "O'Brien李四", "赵医生"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QString::fromUtf8(want) + '\n' + text));
    QVERIFY(!text.contains(QStringLiteral("主诉101")) && !text.contains(QStringLiteral("主诉108")));
}

void TestMenZhenDengJiRiZhiChaXun::registerPrintsEveryListedLogWithGrownRows()
{
    printtest::printers({QStringLiteral("测试打印机")});
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("menzhenrizhidengjibiao.lrxml")),
                                      RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao)
            > 0);
    // Long texts grow their rows (two of them, one each); the rows after them follow in full.
    const QString complaint = QStringLiteral("长主诉起") + QStringLiteral("反复咳嗽伴低热，夜间加重，").repeated(20)
                              + QStringLiteral("长主诉止");
    const QString treatment = QStringLiteral("长处理起") + QStringLiteral("口服止咳药物，多饮温水，").repeated(12)
                              + QStringLiteral("长处理止");
    printtest::run(QStringLiteral("UPDATE G_MR_A1 SET ZHUSHU = :Z WHERE MENZHENJILUSN = 102"),
                   {{QStringLiteral(":Z"), complaint}});
    printtest::run(QStringLiteral("UPDATE G_MR_A1 SET MENZHENCHULI = :C WHERE MENZHENJILUSN = 103"),
                   {{QStringLiteral(":C"), treatment}});
    window();
    setRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
    auto* doctors = child<QComboBox>("comboBox_MenZhenYiSheng");
    doctors->setCurrentIndex(doctors->findData(2, Qt::UserRole)); // 102, 103, 108
    runQuery();
    QCOMPARE(shownLogs(), (QList<int>{102, 103, 108}));
    // Only a row selected: the register still covers the whole list.
    child<QTableView>("tableView_ChaXunJieGuo")->selectRow(2);

    const QString pdf = m_env->filePath(QStringLiteral("register.pdf"));
    printtest::PreviewToPdf preview(pdf);
    printMenu(QStringLiteral("打印门诊登记表"));
    QTRY_COMPARE(preview.count(), 1);
    QVERIFY(preview.written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    // Each grown cell reads whole within its own column (complaint at 126 mm, treatment at 210 mm, past the margin).
    const QString complaints = riZhiChaXunTest_LanWenBen(pdf, 10 + 126.5, 43);
    QVERIFY2(complaints.contains(complaint) && complaints.contains(QStringLiteral("主诉103"))
                 && complaints.contains(QStringLiteral("主诉108")),
             qPrintable(complaints));
    const QString treatments = riZhiChaXunTest_LanWenBen(pdf, 10 + 210.5, 39);
    QVERIFY2(treatments.contains(treatment) && treatments.contains(QStringLiteral("处理102"))
                 && treatments.contains(QStringLiteral("处理108")),
             qPrintable(treatments));
    for (const char* want : {"主诉103", "诊断108", "处理108", "诊断102", "O'Brien李四", "张三"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QString::fromUtf8(want) + '\n' + text));
    for (const char* other : {"主诉101", "主诉104", "主诉105", "主诉106", "主诉107"})
        QVERIFY2(!text.contains(QString::fromUtf8(other)), other);
    // One mark per Chinese-medicine log of the list (102, 103).
    const QString lines = reporttest::pdfText(pdf, nullptr, true);
    QCOMPARE(lines.count(QRegularExpression(QStringLiteral("赵医生 +v\\s*\\n"))), 2);
}

void TestMenZhenDengJiRiZhiChaXun::registerPrintsVitalSignsNotZero()
{
    printtest::printers({QStringLiteral("测试打印机")});
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    QVERIFY(printtest::importTemplate(QByteArray(RiZhiChaXunTest_TiZhengMuBan),
                                      RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao)
            > 0);
    window();
    setRange(QDate(2024, 3, 5), QDate(2024, 3, 6));
    child<QComboBox>("comboBox_MenZhenYiSheng")->setCurrentIndex(
        child<QComboBox>("comboBox_MenZhenYiSheng")->findData(2, Qt::UserRole)); // 102 measured, 103 not
    runQuery();
    QCOMPARE(shownLogs(), (QList<int>{102, 103}));
    const QString pdf = m_env->filePath(QStringLiteral("vitals.pdf"));
    printtest::PreviewToPdf preview(pdf);
    printMenu(QStringLiteral("打印门诊登记表"));
    QTRY_COMPARE(preview.count(), 1);
    QVERIFY(preview.written);
    const QString lines = reporttest::pdfText(pdf, nullptr, true);
    QStringList rows;
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        const QString flat = reporttest::squeezed(line);
        if (flat.startsWith(QLatin1Char('#')))
            rows << flat;
    }
    rows.sort();
    QCOMPARE(rows, (QStringList{
                       QStringLiteral("#102#SBP120mmHg/DBP80mmHg/BS5.60mmol/L/WT60.50Kg/T36.8C/BMBM-2A+BM-2B/XG好转/"
                                      "BZ风热犯肺102/"),
                       QStringLiteral("#103#SBP/DBP/BS/WT/T/BM+/XG好转/BZ风热犯肺103/"),
                   }));
}

void TestMenZhenDengJiRiZhiChaXun::printNeedsARowDesignerDoesNot()
{
    printtest::printers({QStringLiteral("测试打印机")});
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("menzhenrizhidengjibiao.lrxml")),
                                      RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao)
            > 0);
    window();
    const QString pdf = m_env->filePath(QStringLiteral("none.pdf"));
    printtest::PreviewToPdf preview(pdf);
    const QString why = QStringLiteral("没有可打印的门诊日志:请先执行查询,并在结果中选中一条日志。");
    for (const QString& entry : {QStringLiteral("打印当前单个门诊日志"), QStringLiteral("打印门诊登记表")}) {
        // Before the first query, and after one that lists nothing.
        for (int run = 0; run < 2; ++run) {
            if (run == 1) {
                setRange(QDate(2020, 1, 1), QDate(2020, 1, 1));
                runQuery();
                QCOMPARE(model()->rowCount(), 0);
            }
            registrationtest::Answers answers;
            printMenu(entry);
            QTRY_COMPARE(answers.boxes, QStringList{why});
        }
    }
    QTest::qWait(50);
    QCOMPARE(preview.count(), 0);

    // The register's designer opens without any row: it asks for a template first.
    int asked = 0;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([&](TDaYinMuBanXuanZe* d) {
        ++asked;
        d->reject();
    });
    shelltest::JianShi<report::Designer> designer([](report::Designer* d) { d->done(QDialog::Rejected); });
    printMenu(QStringLiteral("设计门诊登记表打印格式模板"));
    QTRY_COMPARE(asked, 1);
    QTRY_COMPARE(designer.count(), 1);
}

void TestMenZhenDengJiRiZhiChaXun::menuActionOpensOneWindowUnderItsRight()
{
    using shelltest::JianShi;
    auto logIn = [] {
        JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        QTRY_COMPARE(login.count(), 1);
        QTRY_VERIFY(!shelltest::dingCengChuangKou<TYongHuDengLu>());
    };
    QVERIFY(dm()->ShouQuan(1, {10891}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    logIn();
    QAction* a = main->findChild<QAction*>(QStringLiteral("action_ChaXunTongJi_MenZhenDengJiRiZhiChaXun"));
    QVERIFY(a);
    QCOMPARE(a->text(), QStringLiteral("门诊登记日志查询"));
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("menu_ChaXunTongJi"))->actions().contains(a));

    shelltest::XiaoXi messages;
    a->trigger();
    QCOMPARE(messages.texts,
             QStringList{QStringLiteral("你没有执行 < 门诊登记日志查询 > 的授权,请联系管理员获取该操作权限")});
    QVERIFY(!Glo_MenZhenDengJiRiZhiChaXun_ShiLi);

    QVERIFY(dm()->ShouQuan(1, {10891}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    a->trigger();
    QPointer<TMenZhenDengJiRiZhiChaXun> first = Glo_MenZhenDengJiRiZhiChaXun_ShiLi;
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("门诊登记日志查询"));
    QCOMPARE(first->parentWidget(), main);
    first->showMinimized();
    a->trigger();
    QCOMPARE(Glo_MenZhenDengJiRiZhiChaXun_ShiLi, first.data());
    QVERIFY(!first->isMinimized());
    QCOMPARE(messages.texts.size(), 1);
    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(!Glo_MenZhenDengJiRiZhiChaXun_ShiLi);
    delete main;
    Glo_ZhuChuangKou = nullptr;
    qApp->setStyleSheet(QString());
}

void TestMenZhenDengJiRiZhiChaXun::fitsEveryScreen()
{
    clinictest::FitOptions withResults;
    withResults.prepare = [](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2024, 3, 1));
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2024, 3, 31));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model()->rowCount() == 7;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenDengJiRiZhiChaXun"),
                     [] { return new TMenZhenDengJiRiZhiChaXun(Glo_DangQianHuiHua, nullptr); }, withResults);
}

QTEST_MAIN(TestMenZhenDengJiRiZhiChaXun)
#include "tst_menzhendengjirizhichaxun.moc"
