#include "RegistrationTest.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGuaHaoJieZhenTongJiChaXun.h"
#include "TShuJuKeShiHua.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>
#include <QTest>

#include <algorithm>

using registrationtest::Answers;

namespace {

// One taken or withdrawn slip of the generated month.
struct Slip
{
    int sn;
    int patient;
    int booked;
    int taker;
    QDateTime taken;
    bool withdrawn;
    QVariant fee; // null: no fee stored
};

} // namespace

// Registration and visit statistics over a generated month: what the window
// counts and sums is checked against the slips the fixture wrote.
class TestGuaHaoJieZhenTongJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detailCountsTakenSlipsOfTheRange_data();
    void detailCountsTakenSlipsOfTheRange();
    void summaryPerTakingDoctor();
    void detailColumnsAndShownNumber();
    void doctorListAndPatientFilter();
    void chartNeedsASummaryOfAtMost200();
    void failedQueryIsNoEmptyResult();
    void amountText_data();
    void amountText();
    void exportReadsBack();
    void fitsEveryScreen();

private:
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    void addSlip(const Slip& s, const QDate& booked = QDate(), const QString& period = QStringLiteral("上午"),
                 const QString& priority = QStringLiteral("A"), int queue = 1);
    void generateMonth();
    // The slips the detail list should show, newest slip first.
    QList<Slip> expected(const QDate& from, const QDate& to, int patient, int taker) const;
    static qint64 thousandths(const QList<Slip>& slips);

    TGuaHaoJieZhenTongJiChaXun* window();
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void setRange(const char* from, const char* to, const QDate& a, const QDate& b)
    {
        child<QDateEdit>(from)->setDate(a);
        child<QDateEdit>(to)->setDate(b);
    }
    void pickDoctor(int usersn)
    {
        auto* box = child<QComboBox>("comboBox_MingXi_JieZhenYiSheng");
        box->setCurrentIndex(usersn < 0 ? 0 : box->findData(usersn, Qt::UserRole));
        QVERIFY(box->currentIndex() >= 0);
    }
    QList<int> shownSlips() const
    {
        QList<int> sns;
        QAbstractItemModel* model = child<QTableView>("tableView_MingXi")->model();
        for (int r = 0; model && r < model->rowCount(); ++r)
            sns << model->index(r, 0).data().toInt();
        return sns;
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<TGuaHaoJieZhenTongJiChaXun> m_window;
    TDengLuHuiHua m_login;
    QList<Slip> m_slips;
    QTemporaryDir m_dir;
};

void TestGuaHaoJieZhenTongJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TBingRenXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 1;
    QVERIFY(m_dir.isValid());
    // The save dialog starts on the desktop and keeps its history in the settings: both in the scratch folder.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(".config")));
    QVERIFY(QDir(m_dir.path()).mkpath("Desktop"));
}

void TestGuaHaoJieZhenTongJi::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_slips.clear();
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED) VALUES (2, '内科', FALSE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISDOCTORROLE, ISLOCKED) VALUES "
                       "(21, '王医生', 1, TRUE, FALSE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISDOCTORROLE, ISLOCKED) VALUES "
                       "(22, '李医生', 2, TRUE, FALSE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISDOCTORROLE, ISLOCKED) VALUES "
                       "(23, '停用医生', 2, TRUE, TRUE)"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISDOCTORROLE, ISLOCKED) VALUES "
                       "(24, '收费员', 2, FALSE, FALSE)"));
    QVERIFY(clinictest::addPatient(101, QStringLiteral("张三")));
    QVERIFY(clinictest::addPatient(102, QStringLiteral("李四")));
    QVERIFY(clinictest::addPatient(103, QStringLiteral("王五")));
    QVERIFY(clinictest::addItem(77, QStringLiteral("挂号"), QStringLiteral("挂号诊查费")));
}

void TestGuaHaoJieZhenTongJi::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_window;
    delete m_db;
    m_db = nullptr;
}

TGuaHaoJieZhenTongJiChaXun* TestGuaHaoJieZhenTongJi::window()
{
    m_window = new TGuaHaoJieZhenTongJiChaXun(&m_login);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    return m_window;
}

void TestGuaHaoJieZhenTongJi::addSlip(const Slip& s, const QDate& booked, const QString& period,
                                      const QString& priority, int queue)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral(
        "INSERT INTO G_GUAHAO_A2 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, BINGRENSN, YUYUESHIJIAN, YUYUEYISHENGSN, "
        "YUYUEKESHISN, SHOUFEIXIANGMU_3MLSN, YINGSHOUJINE, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, "
        "JIEZHENYISHENGSN, JIEZHENSHIJIAN, SHIFOUTUIHAO, YUYUEBEIZHU) VALUES (:SN, 1, :MADE, :P, :DAY, :BOOKED, :DEPT, 77, "
        ":FEE, :PRIO, :PERIOD, :QUEUE, :TAKER, :TAKEN, :OUT, '复诊')"));
    q.bindValue(":SN", s.sn);
    q.bindValue(":MADE", s.taken.addSecs(-1800));
    q.bindValue(":P", s.patient);
    q.bindValue(":DAY", booked.isValid() ? booked : s.taken.date());
    q.bindValue(":BOOKED", s.booked);
    q.bindValue(":DEPT", s.booked == 22 ? 2 : -1);
    q.bindValue(":FEE", s.fee);
    q.bindValue(":PRIO", priority);
    q.bindValue(":PERIOD", period);
    q.bindValue(":QUEUE", queue);
    q.bindValue(":TAKER", s.taker);
    q.bindValue(":TAKEN", s.taken);
    q.bindValue(":OUT", s.withdrawn);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    m_slips << s;
}

// March 2024: a few slips a day taken by two doctors and by a number that has
// no operator, a fifth of them withdrawn, fees with tenths and none at all,
// slips booked for one doctor and taken by the other, the ends of the month
// to the millisecond, and open slips that are not counted.
void TestGuaHaoJieZhenTongJi::generateMonth()
{
    const int takers[] = {21, 22, 99};
    const QVariant fees[] = {5.0, 10.5, 0.1, QVariant()};
    int sn = 5000;
    for (int d = 1; d <= 31; ++d) {
        for (int i = 0; i <= d % 3 + 1; ++i, ++sn) {
            Slip s{sn, 101 + (d + i) % 3, (d + i) % 2 ? 21 : 22, takers[(d * 7 + i) % 3],
                   QDateTime(QDate(2024, 3, d), QTime(8, 0).addSecs(i * 97 * 60)), sn % 5 == 0, fees[(d + i) % 4]};
            addSlip(s);
        }
    }
    addSlip({4001, 101, 21, 21, QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59, 999)), false, 5.0});
    addSlip({4002, 101, 21, 21, QDateTime(QDate(2024, 4, 1), QTime(0, 0)), false, 5.0});
    addSlip({4003, 102, 22, 22, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)), false, 5.0});
    addSlip({4004, 102, 22, 22, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), false, 5.0});
    // Still waiting: never part of the reports.
    run(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOSHIJIAN, BINGRENSN, YUYUESHIJIAN, YUYUEYISHENGSN, "
                       "YINGSHOUJINE, JIUZHENSHUNXUHAO) VALUES (6001, '2024-03-10 09:00', 101, '2024-03-10', 21, 5, 1)"));
}

QList<Slip> TestGuaHaoJieZhenTongJi::expected(const QDate& from, const QDate& to, int patient, int taker) const
{
    const QDateTime start(from, QTime(0, 0));
    const QDateTime end(to, QTime(23, 59, 59, 999));
    QList<Slip> out;
    for (const Slip& s : m_slips) {
        if (!s.withdrawn && s.taken >= start && s.taken <= end && (patient < 0 || s.patient == patient)
            && (taker < 0 || s.taker == taker))
            out << s;
    }
    std::sort(out.begin(), out.end(), [](const Slip& a, const Slip& b) { return a.sn > b.sn; });
    return out;
}

qint64 TestGuaHaoJieZhenTongJi::thousandths(const QList<Slip>& slips)
{
    qint64 sum = 0;
    for (const Slip& s : slips)
        sum += s.fee.isNull() ? 0 : qRound64(s.fee.toDouble() * 1000);
    return sum;
}

void TestGuaHaoJieZhenTongJi::detailCountsTakenSlipsOfTheRange_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("patient");
    QTest::addColumn<int>("taker");
    const QDate first(2024, 3, 1);
    const QDate last(2024, 3, 31);
    QTest::newRow("month") << first << last << -1 << -1;
    QTest::newRow("month, taking doctor") << first << last << -1 << 21;
    QTest::newRow("month, other taking doctor") << first << last << -1 << 22;
    QTest::newRow("month, patient") << first << last << 102 << -1;
    QTest::newRow("month, patient and doctor") << first << last << 102 << 21;
    QTest::newRow("last day to the millisecond") << last << last << -1 << -1;
    QTest::newRow("first day from midnight") << first << first << -1 << -1;
    QTest::newRow("start after end") << last << first << -1 << -1;
}

void TestGuaHaoJieZhenTongJi::detailCountsTakenSlipsOfTheRange()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, patient);
    QFETCH(int, taker);
    generateMonth();
    auto* w = window();
    setRange("dateEdit_Dt1_MingXi", "dateEdit_Dt2_MingXi", from, to);
    pickDoctor(taker);
    w->XuanDingBingRen(patient > 0, patient, QStringLiteral("李四"));
    Answers answers;
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();

    const QList<Slip> want = expected(from, to, patient, taker);
    QList<int> sns;
    for (const Slip& s : want)
        sns << s.sn;
    QCOMPARE(shownSlips(), sns);
    QCOMPARE(child<QLabel>("label_MingXiJieGuo")->text(),
             QStringLiteral("共接诊 %1 张挂号单,合计挂号费 %2元")
                 .arg(want.size())
                 .arg(TGuaHaoJieZhenTongJiChaXun::JinEWenBen(thousandths(want))));
    QCOMPARE(answers.boxes, QStringList());
    if (QTest::currentDataTag() == QLatin1String("month")) {
        // The fixture itself, counted directly in the database.
        const QSqlRecord direct = dm()->ChaXunDanTiaoJiLu(QStringLiteral(
            "SELECT COUNT(*), SUM(YINGSHOUJINE) FROM G_GUAHAO_A2 WHERE SHIFOUTUIHAO = FALSE AND JIEZHENSHIJIAN "
            "BETWEEN '2024-03-01 00:00:00' AND '2024-03-31 23:59:59.999'"));
        QCOMPARE(direct.value(0).toInt(), int(want.size()));
        QCOMPARE(qRound64(direct.value(1).toDouble() * 1000), thousandths(want));
        QVERIFY(sns.contains(4001) && sns.contains(4004) && !sns.contains(4002) && !sns.contains(4003));
    }
}

void TestGuaHaoJieZhenTongJi::summaryPerTakingDoctor()
{
    generateMonth();
    window();
    setRange("dateEdit_Dt1_HuiZong", "dateEdit_Dt2_HuiZong", QDate(2024, 3, 1), QDate(2024, 3, 31));
    child<QPushButton>("pushButton_HuiZong_ChaXun")->click();

    QMap<int, QString> shown;
    QAbstractItemModel* model = child<QTableView>("tableView_HuiZong")->model();
    QVERIFY(model);
    for (int r = 0; r < model->rowCount(); ++r)
        shown.insert(model->index(r, 0).data().toInt(),
                     QStringLiteral("%1|%2|%3")
                         .arg(model->index(r, 1).data().toString())
                         .arg(model->index(r, 2).data().toInt())
                         .arg(qRound64(model->index(r, 3).data().toDouble() * 1000)));
    QMap<int, QString> want;
    const QMap<int, QString> names{{21, QStringLiteral("王医生")}, {22, QStringLiteral("李医生")}, {99, QString()}};
    qint64 all = 0;
    int slips = 0;
    for (int taker : {21, 22, 99}) {
        const QList<Slip> own = expected(QDate(2024, 3, 1), QDate(2024, 3, 31), -1, taker);
        want.insert(taker, QStringLiteral("%1|%2|%3").arg(names[taker]).arg(own.size()).arg(thousandths(own)));
        all += thousandths(own);
        slips += own.size();
    }
    QCOMPARE(shown, want);
    QCOMPARE(child<QLabel>("label_HuiZongJieGuo")->text(),
             QStringLiteral("共3 位医生累计接诊 %1 张挂号单,合计挂号费 %2元")
                 .arg(slips)
                 .arg(TGuaHaoJieZhenTongJiChaXun::JinEWenBen(all)));
    QTableView* view = child<QTableView>("tableView_HuiZong");
    QCOMPARE(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("挂号费合计"));
    auto* money = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(3));
    QVERIFY(money);
    QCOMPARE(money->GeShiHuaWenBen(10.5), QStringLiteral("10.50"));
}

void TestGuaHaoJieZhenTongJi::detailColumnsAndShownNumber()
{
    addSlip({4005, 101, 21, 22, QDateTime(QDate(2024, 3, 5), QTime(9, 0)), false, 10.5}, QDate(2024, 3, 5),
            QStringLiteral("下午"), QStringLiteral("B"), 12);
    auto* w = window();
    QVERIFY(!child<QTableView>("tableView_MingXi")->model()); // nothing runs before a button is pressed
    QCOMPARE(child<QLabel>("label_MingXiJieGuo")->text(), QStringLiteral(":"));
    QCOMPARE(w->findChild<QTabWidget*>()->currentIndex(), 0);
    setRange("dateEdit_Dt1_MingXi", "dateEdit_Dt2_MingXi", QDate(2024, 3, 5), QDate(2024, 3, 5));
    // Listed under the doctor who took it, not the one it was booked for.
    pickDoctor(21);
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    QCOMPARE(shownSlips(), QList<int>());
    pickDoctor(22);
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    QCOMPARE(shownSlips(), QList<int>{4005});

    QTableView* view = child<QTableView>("tableView_MingXi");
    QAbstractItemModel* model = view->model();
    QStringList captions;
    QStringList values;
    for (int c = 0; c < model->columnCount(); ++c) {
        captions << model->headerData(c, Qt::Horizontal).toString();
        QString text = model->index(0, c).data().toString();
        if (auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(c)))
            text = d->GeShiHuaWenBen(model->index(0, c).data());
        values << text;
    }
    QCOMPARE(captions, (QStringList{"单据ID", "办理时间", "人员ID", "姓名", "性别", "预约时间", "挂号单排序号",
                                    "挂号诊查费项目", "挂号费", "预约医生", "预约科室", "接诊时间", "接诊医生",
                                    "预约备注", "YUYUEYISHENGSN", "YUYUEKESHISN", "JIEZHENYISHENGSN"}));
    QCOMPARE(values, (QStringList{"4005", "2024-03-05 08:30", "101", "张三", "男", "2024-03-05", "2024-3-5下午-B-12",
                                  "挂号诊查费", "10.50", "王医生", "", "2024-03-05", "李医生", "复诊", "21", "-1",
                                  "22"}));
    for (int c = 0; c < 17; ++c)
        QCOMPARE(view->isColumnHidden(c), c >= 14);
}

void TestGuaHaoJieZhenTongJi::doctorListAndPatientFilter()
{
    generateMonth();
    auto* w = window();
    auto* box = child<QComboBox>("comboBox_MingXi_JieZhenYiSheng");
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << QStringLiteral("%1|%2|%3")
                     .arg(box->itemText(i))
                     .arg(box->itemData(i, Qt::UserRole).toInt())
                     .arg(box->itemData(i, Qt::UserRole + 1).toInt());
    // Unlocked doctors only, by department name and then name.
    QCOMPARE(items, (QStringList{"(全部)|-1|-1", "李医生 (22)  [内科]|22|2", "王医生 (21)  [门诊部]|21|1",
                                 "管理员 (1)  [门诊部]|1|1"}));
    QCOMPARE(box->currentIndex(), 0);

    // The patient filter starts on every patient; "选" sits inside its box.
    auto* patient = child<QLineEdit>("lineEdit_MingXi_BingRen");
    auto* choose = child<QPushButton>("pushButton_MingXi_XuanZeBingRen");
    QCOMPARE(patient->text(), QStringLiteral("(全部)"));
    QCOMPARE(patient->property(RivaZedIre::DongTaiShuXing1).toInt(), -1);
    QCOMPARE(patient->actions().size(), 1);
    QVERIFY(patient->actions().first()->isVisible());
    w->show();
    QVERIFY(choose->isVisible());
    QCOMPARE(choose->parentWidget(), patient);

    // Picks through the real picker: a name typed and confirmed, or cancelled.
    auto pick = [&](const QString& name) {
        shelltest::JianShi<TBingRenXuanZe> picker([&](TBingRenXuanZe* d) {
            if (name.isEmpty()) {
                d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
                return;
            }
            auto* search = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
            search->setText(name);
            emit search->textEdited(search->text());
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        choose->click();
        QCOMPARE(picker.count(), 1);
    };
    const QList<Slip> all = expected(QDate(2024, 3, 1), QDate(2024, 3, 31), -1, -1);
    const QList<Slip> wangWu = expected(QDate(2024, 3, 1), QDate(2024, 3, 31), 103, -1);
    QVERIFY(!wangWu.isEmpty() && wangWu.size() < all.size());
    auto shown = [](const QList<Slip>& slips) {
        QList<int> sns;
        for (const Slip& s : slips)
            sns << s.sn;
        return sns;
    };
    setRange("dateEdit_Dt1_MingXi", "dateEdit_Dt2_MingXi", QDate(2024, 3, 1), QDate(2024, 3, 31));
    pick(QStringLiteral("王五"));
    QCOMPARE(patient->text(), QStringLiteral("王五"));
    QCOMPARE(patient->property(RivaZedIre::DongTaiShuXing1).toInt(), 103);
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    QCOMPARE(shownSlips(), shown(wangWu));
    // A cancelled pick widens the report to all patients again.
    pick(QString());
    QCOMPARE(patient->text(), QStringLiteral("(全部)"));
    QCOMPARE(patient->property(RivaZedIre::DongTaiShuXing1).toInt(), -1);
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    QCOMPARE(shownSlips(), shown(all));
}

void TestGuaHaoJieZhenTongJi::chartNeedsASummaryOfAtMost200()
{
    auto charts = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += qobject_cast<TShuJuKeShiHua*>(top) && top->isVisible();
        return n;
    };
    window();
    {
        Answers answers;
        child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
        QCOMPARE(answers.boxes, QStringList{QStringLiteral("需要先生成查询数据,才能将数据可视化呈现!")});
    }
    // 200 taking doctors (numbers without operators do count) on one day.
    const QDateTime day(QDate(2024, 5, 1), QTime(10, 0));
    for (int i = 0; i < 200; ++i)
        addSlip({7000 + i, 101, 21, 1000 + i, day, false, 5.0});
    setRange("dateEdit_Dt1_HuiZong", "dateEdit_Dt2_HuiZong", day.date(), day.date());
    child<QPushButton>("pushButton_HuiZong_ChaXun")->click();
    {
        Answers answers;
        child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
        QCOMPARE(answers.boxes, QStringList());
        QCOMPARE(charts(), 1);
    }
    addSlip({7200, 101, 21, 1200, day, false, 5.0});
    child<QPushButton>("pushButton_HuiZong_ChaXun")->click();
    {
        Answers answers;
        child<QPushButton>("pushButton_ShuJuKeShiHua")->click();
        QCOMPARE(answers.boxes,
                 QStringList{QStringLiteral("数据条目太多,已超过 200 项.太大量的数据不能进行可视化呈现!")});
        QCOMPARE(charts(), 1);
    }
}

void TestGuaHaoJieZhenTongJi::failedQueryIsNoEmptyResult()
{
    window();
    dm()->GuanBiShuJuKu();
    Answers answers;
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    child<QPushButton>("pushButton_HuiZong_ChaXun")->click();
    QCOMPARE(answers.boxes.size(), 2);
    QCOMPARE(answers.boxes[0],
             QStringLiteral("查询失败,数据库没有返回结果。\n") + TFireBirdDataModule::ShuJuKuWeiWanChengWenBen());
    QCOMPARE(child<QLabel>("label_MingXiJieGuo")->text(), QStringLiteral("查询失败"));
    QCOMPARE(child<QLabel>("label_HuiZongJieGuo")->text(), QStringLiteral("查询失败"));
}

void TestGuaHaoJieZhenTongJi::amountText_data()
{
    QTest::addColumn<qint64>("thousandths");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64(0) << "0.00";
    QTest::newRow("whole") << qint64(30000) << "30.00";
    QTest::newRow("tenths") << qint64(12500) << "12.50";
    QTest::newRow("half a cent") << qint64(5) << "0.01";
    QTest::newRow("six digits") << qint64(123456000) << "123456.00";
    // The general format would round these to 123457 and 1.23457e+06.
    QTest::newRow("cents of a large total") << qint64(123456780) << "123456.78";
    QTest::newRow("millions") << qint64(1234567500) << "1234567.50";
}

void TestGuaHaoJieZhenTongJi::amountText()
{
    QFETCH(qint64, thousandths);
    QFETCH(QString, text);
    QCOMPARE(TGuaHaoJieZhenTongJiChaXun::JinEWenBen(thousandths), text);
}

void TestGuaHaoJieZhenTongJi::exportReadsBack()
{
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3 with xlrd (Debian python3-xlrd) is needed to read the files back");
    generateMonth();
    auto* w = window();
    w->show();
    setRange("dateEdit_Dt1_MingXi", "dateEdit_Dt2_MingXi", QDate(2024, 3, 31), QDate(2024, 3, 31));
    child<QPushButton>("pushButton_MingXi_ChaXun")->click();
    const QList<Slip> want = expected(QDate(2024, 3, 31), QDate(2024, 3, 31), -1, -1);

    const QString file = m_dir.filePath("明细.xls");
    Answers answers;
    QVERIFY(registrationtest::exportTo(child<QPushButton>("pushButton_MingXi_DaoChuDianZiBiao"), file, answers));
    QCOMPARE(answers.fileDialogs, 1);
    QCOMPARE(answers.boxes, QStringList());
    const QJsonArray rows = registrationtest::readBack(python, file);
    QCOMPARE(rows.size(), want.size() + 1);
    const QJsonArray header = rows[0].toArray();
    QCOMPARE(header.size(), 14); // the hidden numbers stay out
    QCOMPARE(header[0].toString(), QStringLiteral("单据ID"));
    QCOMPARE(header[13].toString(), QStringLiteral("预约备注"));
    for (int r = 0; r < want.size(); ++r)
        QCOMPARE(rows[r + 1].toArray()[0].toDouble(), double(want[r].sn));
}

void TestGuaHaoJieZhenTongJi::fitsEveryScreen()
{
    generateMonth();
    // Fees at the widest an item's price can be (a doctor's month adds up to
    // seven figures), a patient of a long name.
    run(QStringLiteral("UPDATE G_GUAHAO_A2 SET YINGSHOUJINE = 99999.999 WHERE YINGSHOUJINE IS NOT NULL"));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET AAC003 = '%1' WHERE AAC001 = 101")
                                 .arg(clinictest::LongPatientName)));
    clinictest::FitOptions withResults;
    withResults.narrowerAmounts.insert(QStringLiteral("tableView_MingXi/挂号费"),
                                       QStringLiteral("a slip's fee is its fee item's price, at most 100000.00"));
    // Both tables filled, so their headers and the result labels are checked too.
    withResults.prepare = [](QWidget* w) {
        for (auto* edit : w->findChildren<QDateEdit*>())
            edit->setDate(edit->objectName().startsWith(QLatin1String("dateEdit_Dt1")) ? QDate(2024, 3, 1)
                                                                                        : QDate(2024, 3, 31));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_MingXi_ChaXun"))->click();
        w->findChild<QPushButton*>(QStringLiteral("pushButton_HuiZong_ChaXun"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_HuiZong"))->model()->rowCount() == 3;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TGuaHaoJieZhenTongJiChaXun"),
                     [this] { return new TGuaHaoJieZhenTongJiChaXun(&m_login, nullptr); }, withResults);
}

QTEST_MAIN(TestGuaHaoJieZhenTongJi)
#include "tst_guahaojiezhentongji.moc"
