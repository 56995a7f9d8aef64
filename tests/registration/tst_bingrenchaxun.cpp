#include "RegistrationTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenJiChuXinXiChaXun.h"
#include "TDengLuHuiHua.h"
#include "Glo_ZhuanHuan.h"
#include "TFireBirdDataModule.h"
#include "TJiaTingDangAnChaXun.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>
#include <QTest>

using registrationtest::Answers;

// The two patient queries: the base-information list of unsealed archives
// searched by name, and the family members searched by name or family
// number. Every search text is bound, so hostile texts find what they say.
class TestBingRenChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void baseInformationSearch_data();
    void baseInformationSearch();
    void baseInformationColumns();
    void familySearch_data();
    void familySearch();
    void familyColumnsAndOrder();
    void exportsReadBack();
    void fitsEveryScreen();

private:
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    static void addPatient(int sn, const QString& name, bool sealed = false)
    {
        QSqlQuery q(dm()->LianJie());
        q.prepare(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDH, CREATEDATE, ISLOCKED) "
                                 "VALUES (:SN, :ID, :NAME, '女', '1990-05-06 00:00:00', :PHONE, '2024-01-02 08:00:00', "
                                 ":SEALED)"));
        q.bindValue(":SN", sn);
        q.bindValue(":ID", QStringLiteral("11010119900506%1").arg(sn, 4, 10, QLatin1Char('0')));
        q.bindValue(":NAME", name);
        q.bindValue(":PHONE", QStringLiteral("1380000%1").arg(sn, 4, 10, QLatin1Char('0')));
        q.bindValue(":SEALED", sealed);
        QVERIFY2(q.exec(), qPrintable(name));
    }
    static void addFamily(int sn, const QString& number, const QList<int>& members)
    {
        QSqlQuery q(dm()->LianJie());
        q.prepare(QStringLiteral("INSERT INTO G_JT_A1 (JIATINGSN, JIATINGBIANHAO) VALUES (:SN, :NUMBER)"));
        q.bindValue(":SN", sn);
        q.bindValue(":NUMBER", number);
        QVERIFY2(q.exec(), qPrintable(number));
        for (int member : members)
            run(QStringLiteral("INSERT INTO G_JT_A2 (JIATINGSN, BINGRENSN) VALUES (%1, %2)").arg(sn).arg(member));
    }
    // What a search could change.
    static QStringList tables()
    {
        return clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JT_A1"), QStringLiteral("G_JT_A2")});
    }
    // Runs the window's query with the text and gives the listed values of one column.
    static QStringList search(QWidget* w, const QString& text, int column)
    {
        w->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun"))->setText(text);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        QStringList values;
        QAbstractItemModel* model = w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model();
        for (int r = 0; model && r < model->rowCount(); ++r)
            values << model->index(r, column).data().toString();
        return values;
    }
    static QStringList captions(QTableView* view)
    {
        QStringList out;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            out << view->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    static QString shown(QTableView* view, int row, int column)
    {
        const QVariant value = view->model()->index(row, column).data();
        if (auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(column)))
            return d->GeShiHuaWenBen(value);
        return value.toString();
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<QWidget> m_window;
    TDengLuHuiHua m_login;
    QTemporaryDir m_dir;
};

namespace {

// A name of the column's full length, and a text longer than any name.
const QString FullName = QString(50, QChar(0x6797));
const QString TooLong = QString(51, QChar(0x6797));

} // namespace

void TestBingRenChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    QVERIFY(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(".config")));
    QVERIFY(QDir(m_dir.path()).mkpath("Desktop"));
}

void TestBingRenChaXun::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    addPatient(201, QStringLiteral("张三"));
    addPatient(202, QStringLiteral("张三丰"), true);
    addPatient(203, QStringLiteral("O'Brien"));
    addPatient(204, QStringLiteral("100%纯"));
    addPatient(205, QStringLiteral("a_b"));
    addPatient(206, QStringLiteral("aXb"));
    addPatient(207, QStringLiteral("100X纯"));
    addPatient(208, QStringLiteral("反\\斜"));
    addPatient(209, FullName);
    addPatient(210, QStringLiteral("𠀀明"));
    addPatient(211, QStringLiteral("王JT-001"));
    addPatient(212, QStringLiteral("李四"));
    addPatient(213, QStringLiteral("SELECTSELECT"));
    addPatient(214, QStringLiteral("DROP王"));
    // Families: one with a sealed member and a member without an archive,
    // one whose number holds a %, and one without members.
    addFamily(2, QStringLiteral("JT-002"), {212, 203});
    addFamily(1, QStringLiteral("JT-001"), {201, 202, 299});
    addFamily(3, QStringLiteral("JT%1"), {204});
    addFamily(4, QStringLiteral("JT-004"), {});
    addFamily(5, QStringLiteral("JT-001x"), {211, 214});
}

void TestBingRenChaXun::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_window;
    delete m_db;
    m_db = nullptr;
}

void TestBingRenChaXun::baseInformationSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("patients");
    const QStringList all{"201", "203", "204", "205", "206", "207", "208", "209", "210", "211", "212", "213", "214"};
    QTest::newRow("empty") << "" << all;
    QTest::newRow("blank") << "   " << all;
    // SQL words are searched for as typed: the names holding them.
    QTest::newRow("only an SQL word") << "SELECT" << QStringList{"213"};
    QTest::newRow("doubled SQL word") << "SELECTSELECT" << QStringList{"213"};
    QTest::newRow("SQL word as typed") << "drop" << QStringList();
    QTest::newRow("SQL word in a name") << "DROP王" << QStringList{"214"};
    QTest::newRow("sealed archive left out") << "张三" << QStringList{"201"};
    QTest::newRow("anywhere in the name") << "三" << QStringList{"201"};
    QTest::newRow("quote") << "'" << QStringList{"203"};
    QTest::newRow("name with a quote") << "O'Brien" << QStringList{"203"};
    QTest::newRow("percent is a percent") << "100%" << QStringList{"204"};
    QTest::newRow("lone percent") << "%" << QStringList{"204"};
    QTest::newRow("underscore is an underscore") << "a_b" << QStringList{"205"};
    QTest::newRow("backslash") << "\\" << QStringList{"208"};
    QTest::newRow("statement after a quote") << "'; DROP TABLE G_JCXXB; --" << QStringList();
    QTest::newRow("always-true condition") << "张' OR '1'='1" << QStringList();
    QTest::newRow("words kept in the text") << "DELETE张三UPDATE" << QStringList();
    QTest::newRow("phone is no name") << "13800000201" << QStringList();
    QTest::newRow("identity number is no name") << "110101199005060201" << QStringList();
    QTest::newRow("longest name") << FullName << QStringList{"209"};
    QTest::newRow("longer than any name") << TooLong << QStringList();
    QTest::newRow("very long") << QString(5000, QLatin1Char('x')) << QStringList();
    QTest::newRow("character outside the basic plane") << "𠀀" << QStringList{"210"};
}

void TestBingRenChaXun::baseInformationSearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, patients);
    auto* w = new TBingRenJiChuXinXiChaXun(&m_login);
    m_window = w;
    const QStringList before = tables();
    Answers answers;
    QStringList found = search(w, text, 0);
    found.sort();
    QCOMPARE(found, patients);
    QCOMPARE(answers.boxes, QStringList());
    QCOMPARE(tables(), before);
    // The first row is selected and the list has the focus.
    auto* view = w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    if (!patients.isEmpty())
        QCOMPARE(view->currentIndex().row(), 0);
}

void TestBingRenChaXun::baseInformationColumns()
{
    run(QStringLiteral("UPDATE G_JCXXB SET CSRQ = NULL, ZUIJINJIUZHENSHIJIAN = '2024-06-07 10:11:12' WHERE AAC001 = 212"));
    auto* w = new TBingRenJiChuXinXiChaXun(&m_login);
    m_window = w;
    QCOMPARE(w->windowTitle(), QStringLiteral("人员基础信息查询"));
    QVERIFY(w->isWindow() && w->testAttribute(Qt::WA_DeleteOnClose));
    auto* view = w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    QVERIFY(!view->model() || view->model()->rowCount() == 0); // nothing runs on opening
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun"))->placeholderText(),
             QStringLiteral("输入姓名查询"));
    const QStringList expectedCaptions{"个人编号", "身份证号", "姓名",     "性别",       "年龄",       "民族",
                                       "联系电话", "通讯地址", "健康问题", "检索码",     "社保卡",     "会员卡",
                                       "其他卡",   "自定码1",  "自定码2",  "职业",       "工作单位",   "既往病史",
                                       "过敏药物", "身高",     "体重",     "ABO血型",    "RH血型",     "联系人",
                                       "联系人关系", "联系人电话", "最近就诊", "建档时间"};
    // The same captions and display kinds after every query.
    for (const QString& text : {QStringLiteral("李四"), QStringLiteral("张三")}) {
        QCOMPARE(search(w, text, 0).size(), 1);
        QCOMPARE(captions(view), expectedCaptions);
    }
    QCOMPARE(search(w, QStringLiteral("李四"), 2), QStringList{"李四"});
    QCOMPARE(shown(view, 0, 4), QString()); // no birth date, no age
    QCOMPARE(shown(view, 0, 26), QStringLiteral("2024-06-07"));
    QCOMPARE(shown(view, 0, 27), QStringLiteral("2024-01-02"));
    search(w, QStringLiteral("张三"), 0);
    QCOMPARE(shown(view, 0, 4), Glo_NianLingWenBen(QDateTime(QDate(1990, 5, 6), QTime(0, 0))));
    QVERIFY(!shown(view, 0, 4).isEmpty());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!view->verticalHeader()->isVisible());
    QVERIFY(!(view->model()->flags(view->model()->index(0, 2)) & Qt::ItemIsEditable));
}

void TestBingRenChaXun::familySearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("members");
    const QStringList all{"1:201", "2:203", "2:212", "3:204", "5:211", "5:214"};
    QTest::newRow("empty") << "" << all;
    // SQL words are searched for as typed: the names holding them.
    QTest::newRow("only an SQL word") << "drop" << QStringList();
    QTest::newRow("SQL word in a name") << "DROP" << QStringList{"5:214"};
    QTest::newRow("doubled SQL word") << "SELECTSELECT" << QStringList();
    QTest::newRow("whole family number, and the name holding it") << "JT-001" << QStringList{"1:201", "5:211"};
    QTest::newRow("part of a family number") << "T-002" << QStringList();
    QTest::newRow("name matches only that member") << "李" << QStringList{"2:212"};
    QTest::newRow("sealed member left out") << "张三丰" << QStringList();
    QTest::newRow("number with a percent") << "JT%1" << QStringList{"3:204"};
    QTest::newRow("lone percent") << "%" << QStringList{"3:204"};
    QTest::newRow("underscore is no wildcard") << "JT_001" << QStringList();
    QTest::newRow("quote") << "O'" << QStringList{"2:203"};
    QTest::newRow("always-true condition") << "' OR '1'='1" << QStringList();
    QTest::newRow("statement after a quote") << "JT-001'; DELETE FROM G_JT_A2; --" << QStringList();
    QTest::newRow("longer than any name or number") << TooLong << QStringList();
    QTest::newRow("very long") << QString(5000, QLatin1Char('%')) << QStringList();
}

void TestBingRenChaXun::familySearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, members);
    auto* w = new TJiaTingDangAnChaXun(&m_login);
    m_window = w;
    const QStringList before = tables();
    Answers answers;
    const QStringList families = search(w, text, 0);
    const QStringList people = search(w, text, 2);
    QStringList found;
    for (int i = 0; i < people.size(); ++i)
        found << families[i] + QLatin1Char(':') + people[i];
    found.sort();
    QCOMPARE(found, members);
    QCOMPARE(answers.boxes, QStringList());
    QCOMPARE(tables(), before);
}

void TestBingRenChaXun::familyColumnsAndOrder()
{
    auto* w = new TJiaTingDangAnChaXun(&m_login);
    m_window = w;
    QCOMPARE(w->windowTitle(), QStringLiteral("家庭档案查询"));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun"))->placeholderText(),
             QStringLiteral("输入姓名、家庭档案号查询"));
    auto* view = w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    // Members of one family together, families by their numbers.
    QCOMPARE(search(w, QString(), 1), (QStringList{"JT%1", "JT-001", "JT-001x", "JT-001x", "JT-002", "JT-002"}));
    QCOMPARE(captions(view), (QStringList{"家庭ID", "家庭档案号", "人员ID", "姓名", "性别", "年龄", "身份证号",
                                          "联系电话", "通讯地址", "自定码1", "自定码2", "jsm"}));
    for (int c = 0; c < 12; ++c)
        QCOMPARE(view->isColumnHidden(c), c == 11);
    QCOMPARE(shown(view, 1, 3), QStringLiteral("张三"));
    QVERIFY(!shown(view, 1, 5).isEmpty());
    QCOMPARE(view->currentIndex().row(), 0);
    // Again: the whole list replaced, the same captions.
    QCOMPARE(search(w, QStringLiteral("JT-002"), 2).size(), 2);
    QCOMPARE(captions(view).size(), 12);
    QVERIFY(view->isColumnHidden(11));
}

void TestBingRenChaXun::exportsReadBack()
{
    const QString python = registrationtest::xlrdPython();
    QVERIFY2(!python.isEmpty(), "python3 with xlrd (Debian python3-xlrd) is needed to read the files back");
    struct Case
    {
        std::function<QWidget*()> make;
        QString text;
        QStringList header;
        QStringList firstRow; // leading cells
    };
    const QList<Case> cases{
        {[this] { return new TBingRenJiChuXinXiChaXun(&m_login); }, QStringLiteral("O'Brien"),
         {"个人编号", "身份证号", "姓名"}, {"203", "110101199005060203", "O'Brien"}},
        {[this] { return new TJiaTingDangAnChaXun(&m_login); }, QStringLiteral("JT-002"),
         {"家庭ID", "家庭档案号", "人员ID", "姓名"}, {"2", "JT-002"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        QWidget* w = c.make();
        m_window = w;
        w->show();
        const int rows = search(w, c.text, 0).size();
        const QString file = m_dir.filePath(QStringLiteral("列表%1.xls").arg(++n));
        Answers answers;
        QVERIFY(registrationtest::exportTo(
            w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_DaoChuDianZiBiao")), file, answers));
        QCOMPARE(answers.boxes, QStringList());
        const QJsonArray read = registrationtest::readBack(python, file);
        QCOMPARE(read.size(), rows + 1);
        const QJsonArray header = read[0].toArray();
        for (int i = 0; i < c.header.size(); ++i)
            QCOMPARE(header[i].toString(), c.header[i]);
        QVERIFY(!header.contains(QStringLiteral("jsm"))); // hidden columns stay out
        const QJsonArray first = read[1].toArray();
        for (int i = 0; i < c.firstRow.size(); ++i)
            QCOMPARE(first[i].toVariant().toString(), c.firstRow[i]);
        delete w;
    }
}

void TestBingRenChaXun::fitsEveryScreen()
{
    clinictest::FitOptions listed;
    listed.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"))->model()->rowCount() > 0;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TBingRenJiChuXinXiChaXun"),
                     [this] { return new TBingRenJiChuXinXiChaXun(&m_login, nullptr); }, listed);
    CLINIC_FIT_CHECK(QStringLiteral("TJiaTingDangAnChaXun"),
                     [this] { return new TJiaTingDangAnChaXun(&m_login, nullptr); }, listed);
}

QTEST_MAIN(TestBingRenChaXun)
#include "tst_bingrenchaxun.moc"
