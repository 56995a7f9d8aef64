#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TChangDiWenShiDuJainCe.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShangXuanZe.h"
#include "TXiaoDuMieJunDengJi.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QInputDialog>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <functional>

using namespace shelltest;

namespace {

QString djbRows(const QString& sql)
{
    return clinictest::rowsOf(sql).join(QLatin1Char('\n'));
}

bool djbExec(const QString& sql)
{
    return clinictest::exec(sql);
}

// The visible rows of a table, the given columns joined by "|".
QStringList djbShown(QTableView* view, const QList<int>& columns)
{
    QStringList rows;
    QAbstractItemModel* model = view->model();
    for (int r = 0; model && r < model->rowCount(); ++r) {
        QStringList values;
        for (int c : columns)
            values << model->index(r, c).data().toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// The damaged-supplies and sterilisation registers and the storeroom climate
// log: entries collected and stored, refusals that say why, queries,
// revocations (also one another desk did first), and closing with typing.
class TestDengJiBu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void damagedSuppliesCollectSaveFindRevoke();
    void peopleDefaultToTheOperatorLoggedIn_data();
    void peopleDefaultToTheOperatorLoggedIn();
    void damagedSuppliesEntryRefusals_data();
    void damagedSuppliesEntryRefusals();
    void listSaveThatFailsSaysWhyAndKeepsTheList_data();
    void listSaveThatFailsSaysWhyAndKeepsTheList();
    void sterilisationCollectSaveFindRevoke();
    void closingWithListedEntriesAsks_data();
    void closingWithListedEntriesAsks();
    void climateReadings_data();
    void climateReadings();
    void climateFailedEntryKeepsWhatWasTyped();
    void climateFilterAndRevocation();
    void climateClosingWithTypingAsks();
    void windowsFitTheScreen();

private:
    template <class T>
    T* w(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) const { w<QPushButton>(name)->click(); }
    template <class Window>
    Window* open()
    {
        auto* window = new Window(Glo_DangQianHuiHua, nullptr);
        m_window = window;
        window->show();
        QApplication::setActiveWindow(window);
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        return window;
    }
    void type(const QString& text);
    // Fills and stores one climate check; the messages shown.
    QStringList climate(const QStringList& readings, QMessageBox::StandardButton answer = QMessageBox::Yes);

    HuanJing* m_env = nullptr;
    QPointer<GLO_ChuangKou_DuoKaiChuangKou> m_window;
};

void TestDengJiBu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    for (const char* sql :
         {"INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED) VALUES (2, '内科', '临床', FALSE)",
          "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (2, '赵医生', 2, FALSE, TRUE)",
          "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (3, '钱护士', 2, FALSE, TRUE)",
          "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (4, '孙停用', 2, TRUE, TRUE)",
          "INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (5, '李收费', 2, FALSE, FALSE)",
          "INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, ISLOCKED, SHIFOUXITONGGUANLI)"
          " VALUES (601, '仁和医药', FALSE, FALSE)"})
        QVERIFY2(djbExec(QString::fromUtf8(sql)), sql);
    QVERIFY(clinictest::addItem(801, QStringLiteral("卫材"), QStringLiteral("一次性注射器"), QStringLiteral("支")));
    QVERIFY(clinictest::addItem(802, QStringLiteral("卫材"), QStringLiteral("输液器"), QStringLiteral("套")));
}

void TestDengJiBu::cleanupTestCase()
{
    delete m_env;
    m_env = nullptr;
}

void TestDengJiBu::init()
{
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 601;
        (*holder)[1] = QStringLiteral("仁和医药");
        return 1;
    });
}

void TestDengJiBu::cleanup()
{
    if (m_window) {
        m_window->SheZhiYouXiuGai(false);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi({});
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    qiPaoWenBen();
    for (const char* table : {"G_YLYP_HSDJ", "G_XDMJDJ", "G_KC_KFJC"})
        QVERIFY(djbExec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
}

void TestDengJiBu::type(const QString& text)
{
    auto* box = w<QLineEdit>("lineEdit_JianSuo");
    box->setFocus();
    // The first edit only creates the panel.
    if (!static_cast<TYiLiaoYongPinHuiSunDengJi*>(m_window.data())->JianSuoMianBan())
        emit box->textEdited(text);
    box->setText(text);
    emit box->textEdited(text);
}

void TestDengJiBu::damagedSuppliesCollectSaveFindRevoke()
{
    auto* window = open<TYiLiaoYongPinHuiSunDengJi>();
    QCOMPARE(w<QTabWidget>("tabWidget_ZhuMianBan")->currentIndex(), 1);
    // Unlocked doctor-role operators only, none preselected beyond the first.
    auto* operators = w<QComboBox>("comboBox_CaoZuoZhe");
    QStringList listed;
    for (int i = 0; i < operators->count(); ++i)
        listed << operators->itemText(i);
    QVERIFY2(listed.indexOf(QStringLiteral("赵医生 (2)  [内科]")) + 1 == listed.indexOf(QStringLiteral("钱护士 (3)  [内科]"))
                 && !listed.join(QString()).contains(QStringLiteral("孙停用"))
                 && !listed.join(QString()).contains(QStringLiteral("李收费")),
             qPrintable(listed.join(QLatin1Char('\n'))));
    // Operator 赵医生, supervisor 钱护士.
    operators->setCurrentIndex(listed.indexOf(QStringLiteral("赵医生 (2)  [内科]")));
    QCOMPARE(w<QLineEdit>("lineEdit_GongHuoShang")->text(), QStringLiteral("(无)"));
    QCOMPARE(w<QLineEdit>("lineEdit_HuiSunRiQi")->text(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));

    type(QStringLiteral("注射"));
    QVERIFY(window->JianSuoMianBan()->isVisible());
    QCOMPARE(w<QLineEdit>("lineEdit_MC")->text(), QStringLiteral("一次性注射器"));
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    QVERIFY(!window->JianSuoMianBan()->isVisible());
    QCOMPARE(QApplication::focusWidget(), w<QSpinBox>("spinBox_HuiSunShuLiang"));
    w<QSpinBox>("spinBox_HuiSunShuLiang")->setValue(3);
    w<QLineEdit>("lineEdit_ChanPinPiHao")->setText(QStringLiteral(" B1' -- "));
    w<QLineEdit>("lineEdit_YouXiaoRiQi")->setText(QStringLiteral("20270131"));
    w<QLineEdit>("lineEdit_HuiSunRiQi")->setText(QStringLiteral("20240305"));
    w<QComboBox>("comboBox_HuiSunFangShi")->setEditText(QStringLiteral(" 手工剪毁 "));
    w<QComboBox>("comboBox_JianDuZhe")->setCurrentIndex(listed.indexOf(QStringLiteral("钱护士 (3)  [内科]")));
    click("pushButton_XuanGongHuoShang");
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(), QString());
    // Ready for the next entry; the day, methods, people and supplier stay.
    QCOMPARE(w<QSpinBox>("spinBox_HuiSunShuLiang")->value(), 1);
    QVERIFY(w<QLineEdit>("lineEdit_YouXiaoRiQi")->text().isEmpty());
    QVERIFY(w<QLineEdit>("lineEdit_ChanPinPiHao")->text().isEmpty());
    QCOMPARE(w<QLineEdit>("lineEdit_HuiSunRiQi")->text(), QStringLiteral("20240305"));
    // The same item cannot be listed twice.
    w<QLineEdit>("lineEdit_YouXiaoRiQi")->setText(QStringLiteral("20270131"));
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(),
             QStringLiteral("你选择的毁损品目 < 一次性注射器 > 本批已经有了,不能重复录入.如需要修改,可以剔除重新录入"));
    auto* list = w<QTableView>("tableView_LuRuLieBiao");
    QCOMPARE(djbShown(list, {0, 1, 2, 4, 7, 8, 10}),
             QStringList{QStringLiteral("2024-03-05|801|一次性注射器|3|2027-01-31|B1' --|手工剪毁")});

    {
        XiaoXi yes;
        click("pushButton_CunPan");
        QCOMPARE(yes.texts, (QStringList{QStringLiteral("确认存盘吗?\n本单共  1 条品目"), QStringLiteral("操作成功!")}));
    }
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(djbRows(QStringLiteral("SELECT HUISUNRIQI, YOUXIAORIQI, CAOZUOYUANSN, JIANDUYUANSN, MLSN, MC, DW,"
                                    " HUISUNSHULIANG, CHANPINPIHAO, GONGHUOSHANGSN, XIAODUFANGSHI, HUISUNFANGSHI"
                                    " FROM G_YLYP_HSDJ")),
             QStringLiteral("2024-03-05|2027-01-31|2|3|801|一次性注射器|支|3|B1' --|601||手工剪毁"));

    // Found by date and item; another item's entries are not.
    w<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 1));
    w<QDateEdit>("dateEdit_Dt2")->setDate(QDate(2024, 3, 5));
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 802;
        (*holder)[1] = QStringLiteral("输液器");
        return 1;
    });
    click("pushButton_ChaXun_XuanZePinMu");
    click("pushButton_ChaXun_ZhiXing");
    auto* result = w<QTableView>("tableView_ChaXunJieGuo");
    QCOMPARE(result->model()->rowCount(), 0);
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    click("pushButton_ChaXun_XuanZePinMu");
    QCOMPARE(w<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu")->text(), QStringLiteral("(全部)"));
    click("pushButton_ChaXun_ZhiXing");
    QCOMPARE(djbShown(result, {1, 12, 13, 14}), QStringList{QStringLiteral("801|仁和医药|赵医生|钱护士")});

    // Another desk revoked it first: the revocation says so and why.
    const QString number = djbRows(QStringLiteral("SELECT MINGXIJILUHAO FROM G_YLYP_HSDJ"));
    QVERIFY(dm()->CheXiaoYiLiaoYongPinHuiSun(*Glo_DangQianHuiHua, number.toInt()));
    {
        XiaoXi yes;
        click("pushButton_DanGeCheXiao");
        QCOMPARE(yes.texts.size(), 2);
        QCOMPARE(yes.texts[0], QStringLiteral("确认要撤销该毁损登记吗?\n\n目录ID：801\n\n名称:一次性注射器\n数量: 3\n毁损日期: 2024-03-05"));
        QVERIFY2(yes.texts[1].startsWith(QStringLiteral("操作失败!\n\n这条登记已不存在")), qPrintable(yes.texts[1]));
    }
    QCOMPARE(result->model()->rowCount(), 1);
}

void TestDengJiBu::peopleDefaultToTheOperatorLoggedIn_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("shown");
    // 管理员 is listed after the 内科 doctors; 李收费 is no doctor and not listed.
    const QList<QPair<int, QString>> users{{1, QStringLiteral("管理员 (1)  [门诊部]")},
                                           {5, QStringLiteral("李收费 (5)  [内科]")}};
    for (const auto& [user, shown] : users) {
        for (const auto& [window, name] : QList<QPair<int, const char*>>{
                 {0, "damaged supplies"}, {1, "sterilisation"}, {2, "storeroom climate"}})
            QTest::addRow("%s, operator %d", name, user) << window << user << shown;
    }
}

void TestDengJiBu::peopleDefaultToTheOperatorLoggedIn()
{
    QFETCH(int, window);
    QFETCH(int, user);
    QFETCH(QString, shown);
    Glo_DangQianHuiHua->USERSN = user;
    auto restore = qScopeGuard([] { Glo_DangQianHuiHua->USERSN = 1; });
    QStringList combos;
    if (window == 0) {
        open<TYiLiaoYongPinHuiSunDengJi>();
        combos = QStringList{QStringLiteral("comboBox_CaoZuoZhe"), QStringLiteral("comboBox_JianDuZhe")};
    } else if (window == 1) {
        open<TXiaoDuMieJunDengJi>();
        combos = QStringList{QStringLiteral("comboBox_YiShengXinXi")};
    } else {
        open<TChangDiWenShiDuJainCe>();
        combos = QStringList{QStringLiteral("comboBox_JianCeRen")};
    }
    for (const QString& name : std::as_const(combos)) {
        auto* combo = m_window->findChild<QComboBox*>(name);
        QCOMPARE(combo->currentData().toInt(), user);
        QCOMPARE(combo->currentText(), shown);
        // The doctors stay to choose from.
        QVERIFY(combo->findData(2) >= 0 && combo->findData(3) >= 0);
    }
}

void TestDengJiBu::damagedSuppliesEntryRefusals_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("bubble");
    QTest::addColumn<QString>("focus");
    const QString date = QStringLiteral("日期输入错误,请输入形如 :20210318格式");
    QTest::newRow("nothing searched") << "" << "20270101" << "20240305" << "请先检索一个毁损品目,再录数量等信息后登记" << "";
    QTest::newRow("no expiry") << "输液" << "" << "20240305" << date << "lineEdit_YouXiaoRiQi";
    QTest::newRow("30th of February") << "输液" << "20270230" << "20240305" << date << "lineEdit_YouXiaoRiQi";
    QTest::newRow("damage before 1900") << "输液" << "20270101" << "18991231" << date << "lineEdit_HuiSunRiQi";
}

void TestDengJiBu::damagedSuppliesEntryRefusals()
{
    QFETCH(QString, search);
    QFETCH(QString, expiry);
    QFETCH(QString, day);
    QFETCH(QString, bubble);
    QFETCH(QString, focus);
    open<TYiLiaoYongPinHuiSunDengJi>();
    type(QStringLiteral("输液"));
    if (search.isEmpty()) {
        // Emptying the box hides the panel and leaves no current item.
        type(QString());
    }
    w<QLineEdit>("lineEdit_YouXiaoRiQi")->setText(expiry);
    w<QLineEdit>("lineEdit_HuiSunRiQi")->setText(day);
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(), bubble);
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget(), w<QWidget>(focus.toLatin1().constData()));
    QCOMPARE(w<QTableView>("tableView_LuRuLieBiao")->model() ? w<QTableView>("tableView_LuRuLieBiao")->model()->rowCount() : 0,
             0);
}

void TestDengJiBu::listSaveThatFailsSaysWhyAndKeepsTheList_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("damaged supplies") << "G_YLYP_HSDJ";
    QTest::newRow("sterilisation") << "G_XDMJDJ";
}

void TestDengJiBu::listSaveThatFailsSaysWhyAndKeepsTheList()
{
    QFETCH(QString, table);
    if (table == QLatin1String("G_YLYP_HSDJ")) {
        open<TYiLiaoYongPinHuiSunDengJi>();
        type(QStringLiteral("输液"));
        w<QLineEdit>("lineEdit_YouXiaoRiQi")->setText(QStringLiteral("20270101"));
    } else {
        open<TXiaoDuMieJunDengJi>();
        w<QComboBox>("comboBox_XiaoDuDuiXiang")->setEditText(QStringLiteral("体温计"));
        w<QComboBox>("comboBox_XiaoDuFangShi")->setEditText(QStringLiteral("酒精擦拭"));
    }
    click("pushButton_NaRuDengJi");
    auto* list = w<QTableView>("tableView_LuRuLieBiao");
    QCOMPARE(list->model()->rowCount(), 1);
    // Another desk's row already holds the entry's number.
    const int number = list->model()->index(0, table == QLatin1String("G_XDMJDJ") ? 8 : 13).data().toInt();
    QVERIFY(number > 0);
    QVERIFY(djbExec(QStringLiteral("INSERT INTO %1 (MINGXIJILUHAO) VALUES (%2)").arg(table).arg(number)));
    {
        XiaoXi yes;
        click("pushButton_CunPan");
        QCOMPARE(yes.texts.size(), 2);
        QVERIFY2(yes.texts[1].startsWith(QStringLiteral("操作失败!\n\n")), qPrintable(yes.texts[1]));
        QVERIFY(yes.texts[1].size() > 8);
    }
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(djbRows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringLiteral("1"));
}

void TestDengJiBu::sterilisationCollectSaveFindRevoke()
{
    open<TXiaoDuMieJunDengJi>();
    QCOMPARE(w<QTabWidget>("tabWidget_ZhuMianBan")->currentIndex(), 0);
    // Object and method are required, blanks count as nothing.
    w<QComboBox>("comboBox_XiaoDuDuiXiang")->setEditText(QStringLiteral("   "));
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("必须输入消毒对象和消毒方式才能登记"));
    QCOMPARE(QApplication::focusWidget(), w<QComboBox>("comboBox_XiaoDuDuiXiang"));
    w<QComboBox>("comboBox_XiaoDuDuiXiang")->setEditText(QStringLiteral(" 治疗室 "));
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("必须输入消毒对象和消毒方式才能登记"));
    QCOMPARE(QApplication::focusWidget(), w<QComboBox>("comboBox_XiaoDuFangShi"));

    w<QComboBox>("comboBox_XiaoDuFangShi")->setEditText(QStringLiteral("紫外线照射"));
    w<QComboBox>("comboBox_XiaoDuYinZi")->setEditText(QStringLiteral("紫外线"));
    w<QLineEdit>("lineEdit_ChiXuShiJian")->setText(QStringLiteral("30分钟"));
    w<QLineEdit>("lineEdit_BeiZhuXinXi")->setText(QStringLiteral("'; DROP TABLE G_XDMJDJ; --"));
    w<QDateTimeEdit>("dateTimeEdit_XiaoDuCaoZuoShiJian")->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    w<QComboBox>("comboBox_YiShengXinXi")->setCurrentIndex(w<QComboBox>("comboBox_YiShengXinXi")->findData(3));
    click("pushButton_NaRuDengJi");
    // Object, method and duration are emptied; the rest stays.
    QVERIFY(w<QComboBox>("comboBox_XiaoDuDuiXiang")->currentText().isEmpty());
    QVERIFY(w<QComboBox>("comboBox_XiaoDuFangShi")->currentText().isEmpty());
    QVERIFY(w<QLineEdit>("lineEdit_ChiXuShiJian")->text().isEmpty());
    QCOMPARE(w<QComboBox>("comboBox_XiaoDuYinZi")->currentText(), QStringLiteral("紫外线"));
    QCOMPARE(djbShown(w<QTableView>("tableView_LuRuLieBiao"), {0, 1, 2, 3, 4}),
             QStringList{QStringLiteral("2024-03-05|08:30|30分钟|治疗室|紫外线照射")});
    {
        XiaoXi yes;
        click("pushButton_CunPan");
        QCOMPARE(yes.texts, (QStringList{QStringLiteral("确认存盘吗?\n\n本单共  1 条品目"), QStringLiteral("操作成功!")}));
    }
    QCOMPARE(djbRows(QStringLiteral("SELECT CAOZUOSHIJIAN, CAOZUOYUANSN, XIAODUFANGSHI, XIAODUDUIXIANG, XIAODUYINZI,"
                                    " BEIZHUXINXI, CHIXUSHIJIAN FROM G_XDMJDJ")),
             QStringLiteral("2024-03-05T08:30:00.000|3|紫外线照射|治疗室|紫外线|'; DROP TABLE G_XDMJDJ; --|30分钟"));

    w<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 5));
    w<QDateEdit>("dateEdit_Dt2")->setDate(QDate(2024, 3, 5));
    click("pushButton_ChaXun_ZhiXing");
    auto* result = w<QTableView>("tableView_ChaXunJieGuo");
    QCOMPARE(djbShown(result, {2, 3, 7}), QStringList{QStringLiteral("钱护士|治疗室|'; DROP TABLE G_XDMJDJ; --")});
    {
        XiaoXi yes;
        click("pushButton_DanGeCheXiao");
        QCOMPARE(yes.texts, (QStringList{QStringLiteral("确认要撤销该消毒登记吗?\n\n消毒对象：治疗室\n\n消毒方式:紫外线照射\n"
                                                        "消毒时间: 2024-03-05 08:30"),
                                         QStringLiteral("操作成功!")}));
    }
    QCOMPARE(result->model()->rowCount(), 0);
    QCOMPARE(djbRows(QStringLiteral("SELECT COUNT(*) FROM G_XDMJDJ")), QStringLiteral("0"));
}

void TestDengJiBu::closingWithListedEntriesAsks_data()
{
    QTest::addColumn<bool>("sterilisation");
    QTest::addColumn<int>("answer");
    for (bool sterilisation : {false, true}) {
        for (const auto& [name, answer] : {std::pair{"cancel", int(QMessageBox::Cancel)},
                                           std::pair{"discard", int(QMessageBox::Discard)},
                                           std::pair{"save", int(QMessageBox::Save)}})
            QTest::addRow("%s, %s", sterilisation ? "sterilisation" : "damaged supplies", name) << sterilisation << answer;
    }
}

void TestDengJiBu::closingWithListedEntriesAsks()
{
    QFETCH(bool, sterilisation);
    QFETCH(int, answer);
    QString title;
    QString table;
    if (sterilisation) {
        open<TXiaoDuMieJunDengJi>();
        w<QComboBox>("comboBox_XiaoDuDuiXiang")->setEditText(QStringLiteral("体温计"));
        w<QComboBox>("comboBox_XiaoDuFangShi")->setEditText(QStringLiteral("酒精擦拭"));
        title = QStringLiteral("消毒灭菌登记");
        table = QStringLiteral("G_XDMJDJ");
    } else {
        open<TYiLiaoYongPinHuiSunDengJi>();
        type(QStringLiteral("输液"));
        w<QLineEdit>("lineEdit_YouXiaoRiQi")->setText(QStringLiteral("20270101"));
        title = QStringLiteral("医疗用品毁损登记");
        table = QStringLiteral("G_YLYP_HSDJ");
    }
    // Nothing listed: closes without a question.
    QVERIFY(!m_window->YouWeiBaoCunXiuGai());
    click("pushButton_NaRuDengJi");
    QStringList texts;
    {
        // The save question's own confirmation is answered Yes.
        JianShi<QMessageBox> answers([&](QMessageBox* box) {
            texts << box->text();
            QAbstractButton* b = box->button(QMessageBox::StandardButton(answer));
            if (!b)
                b = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
            b->click();
        });
        m_window->close();
    }
    QCOMPARE(texts.value(0), baoCunXunWen(title));
    QCOMPARE(m_window.isNull() || !m_window->isVisible(), answer != QMessageBox::Cancel);
    QCOMPARE(djbRows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)),
             answer == QMessageBox::Save ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TestDengJiBu::climate(const QStringList& readings, QMessageBox::StandardButton answer)
{
    w<QComboBox>("comboBox_JianCeChangDi")->setEditText(QStringLiteral(" 冷藏区 "));
    const char* fields[] = {"lineEdit_ShangWu_WenDu_1", "lineEdit_ShangWu_ShiDu_1", "lineEdit_ShangWu_WenDu_2",
                            "lineEdit_ShangWu_ShiDu_2", "lineEdit_XiaWu_WenDu_1",   "lineEdit_XiaWu_ShiDu_1",
                            "lineEdit_XiaWu_WenDu_2",   "lineEdit_XiaWu_ShiDu_2"};
    for (int i = 0; i < 8; ++i)
        w<QLineEdit>(fields[i])->setText(readings.value(i));
    XiaoXi boxes(answer);
    click("pushButton_QueRenLuRu");
    return boxes.texts;
}

void TestDengJiBu::climateReadings_data()
{
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::newRow("cold room below zero, as typed") << QStringList{"-5", "45", "-3.5", "", "-2", "0", "", " 50 "} << ""
                                                    << "-5|45|-3.5|NULL|-2|0|NULL|50";
    QTest::newRow("decimal comma") << QStringList{"2,5", "60"} << "" << "2.5|60|NULL|NULL|NULL|NULL|NULL|NULL";
    QTest::newRow("morning temperature missing") << QStringList{"  ", "60"} << "必须录入上午监测温度值!" << "";
    QTest::newRow("morning humidity missing") << QStringList{"20", ""} << "必须录入上午监测湿度值!" << "";
    QTest::newRow("required reading not a number") << QStringList{"abc", "60"} << "上午温度必须是数字,如 -2.5 或 18" << "";
    QTest::newRow("optional reading not a number") << QStringList{"20", "60", "", "", "二十"}
                                                   << "下午温度必须是数字,如 -2.5 或 18" << "";
}

void TestDengJiBu::climateReadings()
{
    QFETCH(QStringList, readings);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    open<TChangDiWenShiDuJainCe>();
    QCOMPARE(w<QTabWidget>("tabWidget")->currentIndex(), 1);
    w<QDateEdit>("dateEdit_JianCeRiQi")->setDate(QDate(2024, 3, 5));
    w<QComboBox>("comboBox_JianCeRen")->setCurrentIndex(w<QComboBox>("comboBox_JianCeRen")->findData(3));
    w<QLineEdit>("lineEdit_WenShiDuBiaoBianHao")->setText(QStringLiteral("W-1"));
    const QStringList shown = climate(readings);
    if (!message.isEmpty()) {
        QCOMPARE(shown, QStringList{message});
        QCOMPARE(djbRows(QStringLiteral("SELECT COUNT(*) FROM G_KC_KFJC")), QStringLiteral("0"));
        // What was typed stays.
        QCOMPARE(w<QLineEdit>("lineEdit_ShangWu_WenDu_1")->text(), readings.value(0));
        QCOMPARE(w<QComboBox>("comboBox_JianCeChangDi")->currentText(), QStringLiteral(" 冷藏区 "));
        return;
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("确认录入该温湿度监测信息吗?\n监测时间:2024-03-05    监测场地:冷藏区"),
                                 QStringLiteral("操作成功!")}));
    QCOMPARE(djbRows(QStringLiteral("SELECT SHANGWU_WENDU_1, SHANGWU_SHIDU_1, SHANGWU_WENDU_2, SHANGWU_SHIDU_2,"
                                    " XIAWU_WENDU_1, XIAWU_SHIDU_1, XIAWU_WENDU_2, XIAWU_SHIDU_2 FROM G_KC_KFJC")),
             stored);
    QCOMPARE(djbRows(QStringLiteral("SELECT CAST(JIANCESHIJIAN AS DATE), CAOZUOYUANSN, CHANGDI, WENSHIDUBIAOBIANHAO"
                                    " FROM G_KC_KFJC")),
             QStringLiteral("2024-03-05|3|冷藏区|W-1"));
    // Emptied for the next check; date, inspector and hygrometer stay.
    QVERIFY(w<QLineEdit>("lineEdit_ShangWu_WenDu_1")->text().isEmpty());
    QVERIFY(w<QComboBox>("comboBox_JianCeChangDi")->currentText().isEmpty());
    QCOMPARE(w<QLineEdit>("lineEdit_WenShiDuBiaoBianHao")->text(), QStringLiteral("W-1"));
    QVERIFY(!m_window->YouWeiBaoCunXiuGai());
}

void TestDengJiBu::climateFailedEntryKeepsWhatWasTyped()
{
    open<TChangDiWenShiDuJainCe>();
    // The next record number is taken already (another desk's row).
    QVERIFY(djbExec(QStringLiteral("INSERT INTO G_KC_KFJC (MINGXIJILUHAO) SELECT GEN_ID(SEQ_KB02, 0) + 1 FROM RDB$DATABASE")));
    const QStringList shown = climate({QStringLiteral("-1"), QStringLiteral("50")});
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[1].startsWith(QStringLiteral("操作失败!\n\n")), qPrintable(shown[1]));
    QCOMPARE(w<QLineEdit>("lineEdit_ShangWu_WenDu_1")->text(), QStringLiteral("-1"));
    QCOMPARE(w<QComboBox>("comboBox_JianCeChangDi")->currentText(), QStringLiteral(" 冷藏区 "));
    QCOMPARE(djbRows(QStringLiteral("SELECT COUNT(*) FROM G_KC_KFJC")), QStringLiteral("1"));
    // A second try goes through with the next number.
    QCOMPARE(climate({QStringLiteral("-1"), QStringLiteral("50")}).value(1), QStringLiteral("操作成功!"));
}

void TestDengJiBu::climateFilterAndRevocation()
{
    open<TChangDiWenShiDuJainCe>();
    QCOMPARE(climate({QStringLiteral("20"), QStringLiteral("50")}).value(1), QStringLiteral("操作成功!"));
    QCOMPARE(climate({QStringLiteral("21"), QStringLiteral("51")}).value(1), QStringLiteral("操作成功!"));
    auto* filter = w<QComboBox>("comboBox_ShiFouCeXiao");
    QCOMPARE(filter->count(), 3);
    auto* result = w<QTableView>("tableView_ChaXunJieGuo_ChaXun");
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(result->model()->rowCount(), 2);
    const QString first = result->model()->index(0, 1).data().toString();
    {
        WenBenDaAn reason({QStringLiteral(" 录错场地 ")});
        XiaoXi yes;
        click("pushButton_WenShuGuanHu");
        QCOMPARE(reason.prompts, QStringList{QStringLiteral("输入撤销备注信息(可选)")});
        QCOMPARE(yes.texts.value(1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(djbRows(QStringLiteral("SELECT SHIFOUCHEXIAO, CHEXIAOZHESN, CHEXIAO_BZXX FROM G_KC_KFJC WHERE MINGXIJILUHAO = ")
                     + first),
             QStringLiteral("true|1|录错场地"));
    // "是" lists the revoked check, "否" the other.
    filter->setCurrentIndex(1);
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(djbShown(result, {1}), QStringList{first});
    // A revoked check is not revoked again: nothing is asked.
    {
        XiaoXi boxes;
        WenBenDaAn reason({QStringLiteral("x")});
        click("pushButton_WenShuGuanHu");
        QTest::qWait(50);
        QVERIFY(boxes.texts.isEmpty() && reason.prompts.isEmpty());
    }
    filter->setCurrentIndex(2);
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(result->model()->rowCount(), 1);
    QVERIFY(result->model()->index(0, 1).data().toString() != first);
    // Another desk revoked it meanwhile: the revocation says so.
    QVERIFY(dm()->CheXiaoChangDiWenShiDu(*Glo_DangQianHuiHua, QString(), result->model()->index(0, 1).data().toInt()));
    {
        WenBenDaAn reason({QStringLiteral(" ")});
        XiaoXi yes;
        click("pushButton_WenShuGuanHu");
        QCOMPARE(yes.texts.size(), 2);
        QVERIFY2(yes.texts[1].startsWith(QStringLiteral("操作失败!\n\n这次监测已被撤销")), qPrintable(yes.texts[1]));
    }
}

void TestDengJiBu::climateClosingWithTypingAsks()
{
    open<TChangDiWenShiDuJainCe>();
    QTest::keyClicks(w<QLineEdit>("lineEdit_ShangWu_WenDu_1"), QStringLiteral("-2"));
    QVERIFY(m_window->YouWeiBaoCunXiuGai());
    {
        XiaoXi cancel(QMessageBox::Cancel);
        m_window->close();
        QCOMPARE(cancel.texts, QStringList{baoCunXunWen(QStringLiteral("场地温湿度监测"))});
    }
    QVERIFY(m_window && m_window->isVisible());
    // Save from the question runs the entry's checks: the site is missing.
    {
        XiaoXi save(QMessageBox::Save);
        m_window->close();
        QCOMPARE(save.texts.value(1), QStringLiteral("必须录入监测场地!"));
    }
    QVERIFY(m_window && m_window->isVisible());
}

void TestDengJiBu::windowsFitTheScreen()
{
    // Entries of 5 March 2024 with the widest figures and longest texts each
    // register keeps, by an operator of a long name: found by each window's
    // query, and one more collected in each entry list.
    QVERIFY(clinictest::addLongDoctor(6, 3));
    QVERIFY(clinictest::addLongItem(803, QStringLiteral("卫材")));
    for (const QString& sql :
         {QStringLiteral("INSERT INTO G_YLYP_HSDJ (MINGXIJILUHAO, HUISUNRIQI, YOUXIAORIQI, CAOZUOYUANSN, JIANDUYUANSN, MLSN, "
                         "MC, GG, DW, HUISUNSHULIANG, SCDWDZ, CHANPINPIHAO, GONGHUOSHANGSN, XIAODUFANGSHI, HUISUNFANGSHI, "
                         "ZHONGMOCHULI, BEIZHUXINXI) VALUES (9001, '2024-03-05', '2027-01-31', 6, 6, 803, '%1', '%2', '支', "
                         "100000, '%3', 'B20240305-0012', 601, '环氧乙烷灭菌', '毁形后集中焚烧', '交医疗废物处置中心', "
                         "'运输途中外包装破损受潮')")
              .arg(clinictest::LongItemName, clinictest::LongPackaging, clinictest::LongProducer),
          QStringLiteral("INSERT INTO G_XDMJDJ (MINGXIJILUHAO, CAOZUOSHIJIAN, CAOZUOYUANSN, XIAODUFANGSHI, XIAODUDUIXIANG, "
                         "XIAODUYINZI, YINZINONGDU, BEIZHUXINXI, CHIXUSHIJIAN) VALUES (9002, '2024-03-05 08:30:00', 6, "
                         "'过氧化氢低温等离子灭菌', '手术室及器械消毒供应中心', '过氧化氢', '59%', '每周一次终末消毒', "
                         "'45分钟')"),
          QStringLiteral("INSERT INTO G_KC_KFJC (MINGXIJILUHAO, DENGJISHIJIAN, JIANCESHIJIAN, CAOZUOYUANSN, CHANGDI, "
                         "WENSHIDUBIAOBIANHAO, SHANGWU_WENDU_1, SHANGWU_SHIDU_1, SHANGWU_CHULICUOSHI, SHANGWU_WENDU_2, "
                         "SHANGWU_SHIDU_2, XIAWU_WENDU_1, XIAWU_SHIDU_1, XIAWU_CHULICUOSHI, XIAWU_WENDU_2, XIAWU_SHIDU_2, "
                         "BZXX, SHIFOUCHEXIAO, CHEXIAOSHIJIAN, CHEXIAOZHESN, CHEXIAO_BZXX) VALUES (9003, "
                         "'2024-03-05 08:05:00', '2024-03-05 08:00:00', 6, '阴凉库(中药饮片及中成药)', 'WSD-2024-001', -25.5, "
                         "100, '开启除湿机并通风两小时', -18.5, 85.5, -22.5, 95.5, '关闭库门减少开启次数', -20.5, 90.5, "
                         "'冷链设备巡检', TRUE, '2024-03-05 17:30:00', 6, '录入场地有误,重新登记')")})
        QVERIFY2(djbExec(sql), qPrintable(sql));
    const auto query = [](QWidget* window, const char* button) {
        window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2024, 3, 5));
        window->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2024, 3, 5));
        window->findChild<QPushButton*>(QLatin1String(button))->click();
    };
    // One entry typed by `fill` and collected in the entry list, the stored
    // ones queried; the unsaved entry asks nothing when the window goes.
    const auto collected = [this, query](const std::function<void()>& fill) {
        return clinictest::FitOptions{[this, query, fill](QWidget* window) {
            m_window = static_cast<GLO_ChuangKou_DuoKaiChuangKou*>(window);
            fill();
            click("pushButton_NaRuDengJi");
            query(window, "pushButton_ChaXun_ZhiXing");
            m_window->SheZhiYouXiuGai(false);
            return w<QTableView>("tableView_LuRuLieBiao")->model()->rowCount() == 1;
        }};
    };
    CLINIC_FIT_CHECK("TYiLiaoYongPinHuiSunDengJi", [] { return new TYiLiaoYongPinHuiSunDengJi(Glo_DangQianHuiHua, nullptr); },
                     collected([this] {
                         type(clinictest::LongItemName);
                         QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
                         w<QSpinBox>("spinBox_HuiSunShuLiang")->setValue(100000);
                         w<QLineEdit>("lineEdit_ChanPinPiHao")->setText(QStringLiteral("B20240305-0012"));
                         w<QLineEdit>("lineEdit_YouXiaoRiQi")->setText(QStringLiteral("20270131"));
                     }));
    CLINIC_FIT_CHECK("TXiaoDuMieJunDengJi", [] { return new TXiaoDuMieJunDengJi(Glo_DangQianHuiHua, nullptr); },
                     collected([this] {
                         w<QComboBox>("comboBox_XiaoDuDuiXiang")->setEditText(QStringLiteral("手术室及器械消毒供应中心"));
                         w<QComboBox>("comboBox_XiaoDuFangShi")->setEditText(QStringLiteral("过氧化氢低温等离子灭菌"));
                         w<QLineEdit>("lineEdit_ChiXuShiJian")->setText(QStringLiteral("45分钟"));
                     }));
    CLINIC_FIT_CHECK("TChangDiWenShiDuJainCe", [] { return new TChangDiWenShiDuJainCe(Glo_DangQianHuiHua, nullptr); },
                     clinictest::FitOptions{[query](QWidget* window) {
                         query(window, "pushButton_ZhiXingChaXun");
                         return true;
                     }});
}

QTEST_MAIN(TestDengJiBu)
#include "tst_dengjibu.moc"
