#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "BingRenJianSuo.h"
#include "TBingRenXuanZe.h"
#include "TFireBirdDataModule.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

using namespace shelltest;

// The patient picker behind the data module's launcher: what it lists, what
// a search finds (the typed text always bound), and what it hands back.
class TestBingRenXuanZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void openingListHidesSealedArchives();
    void searchBindsTheTypedText_data();
    void searchBindsTheTypedText();
    void searchListsAtMost256ByName();
    void termSearchListsTheRowsOfTheLike_data();
    void termSearchListsTheRowsOfTheLike();
    void digitRunsNarrowAnIdentityNumber();
    void searchWorksWithoutTheTermTable();
    void confirmHandsBackThePatient();
    void keysMoveThroughTheListWhileTyping();
    void cancelLeavesTheCallersValues();
    void fitsEveryScreen();

private:
    static QStringList archive()
    {
        return clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A3")});
    }
    // Runs the picker through the launcher; act works inside it while it is open.
    int pick(QVariant* values, const std::function<void(TBingRenXuanZe*)>& act);
    static QTableView* list(TBingRenXuanZe* d)
    {
        return d->findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"));
    }
    static QLineEdit* box(TBingRenXuanZe* d) { return d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")); }
    // The patient numbers listed, in list order.
    static QList<int> listed(TBingRenXuanZe* d)
    {
        auto* model = qobject_cast<QSqlQueryModel*>(list(d)->model());
        while (model->canFetchMore())
            model->fetchMore();
        QList<int> ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, 1).data().toInt();
        return ids;
    }
    static void type(TBingRenXuanZe* d, const QString& text)
    {
        box(d)->clear();
        box(d)->setText(text);
        emit box(d)->textEdited(text);
    }
    // The patients a search for the text lists, in list order.
    QList<int> search(const QString& text)
    {
        QVariant values[5] = {QString(), false};
        QList<int> ids;
        pick(values, [&](TBingRenXuanZe* d) {
            type(d, text);
            ids = listed(d);
            d->reject();
        });
        return ids;
    }

    void dropEnv();
    void termSearchArchive();
    // The rows of a search case only read: they share the world the first
    // of them made, each starting from the archive that one left.
    static bool sharesItsWorld(const QByteArray& function)
    {
        return function == "searchBindsTheTypedText" || function == "termSearchListsTheRowsOfTheLike";
    }

    HuanJing* m_env = nullptr;
    QByteArray m_sharedFor;
    QStringList m_sharedArchive;
};

void TestBingRenXuanZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestBingRenXuanZe::init()
{
    TBingRenXuanZe::AnZhuangXuanZeQi();
    if (m_env && m_sharedFor == QTest::currentTestFunction()) {
        QCOMPARE(archive(), m_sharedArchive);
        return;
    }
    dropEnv();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    struct P
    {
        int id;
        const char* name;
        const char* jsm;
        const char* idNumber;
        const char* address;
        const char* visit;
    };
    const P patients[] = {
        {1001, "张三", "ZS", "110101198005010011", "和平路1号", "2024-03-05 09:00"},
        {1002, "O'Brien", "OB", "", "Main St 7", "2024-03-04 09:00"},
        {1003, "折扣100%", "ZK", "", "光明路", "2024-03-03 09:00"},
        {1004, "A_B", "AB", "", "光明路", "2024-03-02 09:00"},
        {1005, "张华", "zh", "", "东大街", "2024-03-06 09:00"},
        {1006, "李四", "LS", "", "zhongshan road", "2024-03-01 09:00"},
        {1007, "封存人", "FCR", "", "光明路", "2024-03-07 09:00"},
        {1008, "王五", "WW", "", "", "2024-02-01 09:00"},
    };
    for (const P& p : patients) {
        QVERIFY(clinictest::exec(
            QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, JSM, AAC002, LXDZ_TXDZ, ZUIJINJIUZHENSHIJIAN,"
                           " ISLOCKED, LOCKUSERSN) VALUES (%1, '%2', '男', '1980-05-01', '%3', '%4', '%5', '%6', FALSE,"
                           " -1)")
                .arg(p.id)
                .arg(QString::fromUtf8(p.name).replace(QLatin1Char('\''), QStringLiteral("''")),
                     QString::fromUtf8(p.jsm), QString::fromUtf8(p.idNumber), QString::fromUtf8(p.address),
                     QString::fromUtf8(p.visit))));
    }
    // 王五 has no birth date; 张三 is an active member, 李四 a former one.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET CSRQ = NULL WHERE AAC001 = 1008")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, "
                                            "DANGQIANJIFEN, SHANGCILEIJIJIFEN) VALUES (1001, TRUE, '1', 0, 0)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, "
                                            "DANGQIANJIFEN, SHANGCILEIJIJIFEN) VALUES (1006, FALSE, '1', 0, 0)")));
    // Sealed the way the sealing window does it.
    QVERIFY(dm()->FengCunBingRenDangAn(1007, true, *Glo_DangQianHuiHua));
}

void TestBingRenXuanZe::cleanup()
{
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    if (sharesItsWorld(QTest::currentTestFunction()) && !QTest::currentTestFailed()) {
        if (m_sharedFor != QTest::currentTestFunction()) {
            m_sharedFor = QTest::currentTestFunction();
            m_sharedArchive = archive();
        }
        return;
    }
    dropEnv();
}

void TestBingRenXuanZe::cleanupTestCase()
{
    dropEnv();
}

void TestBingRenXuanZe::dropEnv()
{
    delete m_env;
    m_env = nullptr;
    m_sharedFor.clear();
    m_sharedArchive.clear();
}

int TestBingRenXuanZe::pick(QVariant* values, const std::function<void(TBingRenXuanZe*)>& act)
{
    bool acted = false;
    JianShi<TBingRenXuanZe> watch([&](TBingRenXuanZe* d) {
        acted = true;
        act(d);
    });
    const int result = TBingRenXuanZe::XuanZeBingRen(nullptr, Glo_DangQianHuiHua, values);
    if (!acted)
        qWarning("the picker never showed");
    return result;
}

void TestBingRenXuanZe::openingListHidesSealedArchives()
{
    QVariant values[5] = {QString(), false};
    QList<int> opening;
    QList<bool> members;
    pick(values, [&](TBingRenXuanZe* d) {
        opening = listed(d);
        for (int row = 0; row < opening.size(); ++row)
            members << list(d)->model()->index(row, 0).data().toBool();
        // Searching never brings the sealed archive back either.
        type(d, QStringLiteral("封存"));
        QVERIFY(listed(d).isEmpty());
        d->reject();
    });
    // Most recent visit first; the sealed 1007 (the most recent) is left out.
    QCOMPARE(opening, QList<int>({1005, 1001, 1002, 1003, 1004, 1006, 1008}));
    QCOMPARE(members, QList<bool>({false, true, false, false, false, false, false}));

    // With the switch on, sealed archives are listed, their box ticked.
    QVariant all[5] = {QString(), true};
    pick(all, [&](TBingRenXuanZe* d) {
        QCOMPARE(listed(d).first(), 1007);
        QVERIFY(list(d)->model()->index(0, 9).data().toBool());
        d->reject();
    });
}

void TestBingRenXuanZe::searchBindsTheTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    const QList<int> everyone{1002, 1004, 1008, 1005, 1001, 1003, 1006};
    QTest::newRow("part of a name") << QStringLiteral("张") << QList<int>{1005, 1001};
    QTest::newRow("identity number") << QStringLiteral("19800501") << QList<int>{1001};
    QTest::newRow("address") << QStringLiteral("光明") << QList<int>{1004, 1003};
    QTest::newRow("pinyin code, either case") << QStringLiteral("zh") << QList<int>{1005, 1006};
    QTest::newRow("quote") << QStringLiteral("'") << QList<int>{1002};
    QTest::newRow("percent taken literally") << QStringLiteral("%") << QList<int>{1003};
    QTest::newRow("underscore taken literally") << QStringLiteral("_") << QList<int>{1004};
    QTest::newRow("always-true text") << QStringLiteral("' OR '1'='1") << QList<int>{};
    QTest::newRow("comment and drop") << QStringLiteral("x'; DROP TABLE G_JCXXB; --") << QList<int>{};
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("only a command word") << QStringLiteral(" SeLeCt ") << QList<int>{};
    QTest::newRow("doubled command word") << QStringLiteral("SELECTSELECT") << QList<int>{};
    QTest::newRow("blank") << QStringLiteral("   ") << everyone;
    QTest::newRow("backslash") << QStringLiteral("\\") << QList<int>{};
    QTest::newRow("longer than any column") << QString(5000, QChar(0x5F20)) << QList<int>{};
}

void TestBingRenXuanZe::searchBindsTheTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    const QStringList before = archive();
    const QList<int> ids = search(typed);
    // By name: compared as sets, the database's collation decides the order.
    QList<int> sortedIds = ids;
    std::sort(sortedIds.begin(), sortedIds.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(sortedIds, found);
    QCOMPARE(archive(), before);
}

void TestBingRenXuanZe::searchListsAtMost256ByName()
{
    QVERIFY(clinictest::exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
        "INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED, ZUIJINJIUZHENSHIJIAN) VALUES (2000 + :I, "
        "'P' || LPAD(:I, 3, '0'), '女', 'P', FALSE, '2020-01-01'); I = I + 1; END END")));
    QVariant values[5] = {QString(), false};
    pick(values, [&](TBingRenXuanZe* d) {
        // The opening list is not limited, but only its top is read at once.
        auto* model = qobject_cast<QSqlQueryModel*>(list(d)->model());
        QCOMPARE(model->rowCount(), TBingRenXuanZe::JianSuoZuiDuoHangShu);
        QVERIFY(model->canFetchMore());
        QCOMPARE(listed(d).size(), 307);
        type(d, QStringLiteral("P"));
        const QList<int> ids = listed(d);
        QCOMPARE(ids.size(), TBingRenXuanZe::JianSuoZuiDuoHangShu);
        QCOMPARE(ids.first(), 2000);
        QCOMPARE(ids.last(), 2255);
        // Emptied again: the first 256 by name, not the opening list.
        type(d, QString());
        QCOMPARE(listed(d).size(), TBingRenXuanZe::JianSuoZuiDuoHangShu);
        QCOMPARE(listed(d).first(), 1004); // A_B
        d->reject();
    });
}

void TestBingRenXuanZe::termSearchListsTheRowsOfTheLike_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("viaTerms");
    const struct {
        const char* typed;
        bool viaTerms;
    } cases[] = {
        {"张", true},        {"张三", true},      {"ZS", true},        {"zs", true},         {"Zh", true},
        {"z", true},         {"%", true},         {"_", true},         {"\\", true},         {"'", true},
        {"O'B", true},       {"路1", true},       {"1号", true},       {"A_B", true},        {"100%", true},
        {"19800501", true},  {"0011", true},      {"𠀀", true},        {"𠀀b", true},        {"x𠀀b", true},
        {"a  b", true},      {"王六", true},      {"王五", true},      {"李四", true},       {"没有的人", true},
        {"P", true},         {"P1", true},        {"P12", true},       {"main", true},       {"MAIN ST", true},
        {"A", true},         {"1101011980", true}, {"198005010011", true}, {"5010099", true}, {"200001019", true},
        {"123456", true},    {"路123456号", true}, {"幸福路1234", true}, {"3456号", true},   {"X1980050", true},
        {"Élan", false},     {"ß", false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.typed) << QString::fromUtf8(c.typed) << c.viaTerms;
}

// Hostile texts, a renamed and a deleted archive, a name left empty, equal
// names and more than 256 hits, for the term search's rows.
void TestBingRenXuanZe::termSearchArchive()
{
    QVERIFY(clinictest::exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
        "INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED, ZUIJINJIUZHENSHIJIAN, LXDZ_TXDZ) VALUES (2000 + :I, "
        "'P' || MOD(:I, 40), '女', 'p' || :I, MOD(:I, 50) = 0, '2020-01-01', 'Main St  ' || :I || 'b'); "
        "I = I + 1; END END")));
    struct Row
    {
        int id;
        QString name, jsm, idNumber, address;
    };
    const Row rows[] = {
        {3001, QStringLiteral("𠀀b"), QStringLiteral("x"), QString(), QStringLiteral("x𠀀b路1号")},
        {3002, QStringLiteral("Élan Zs"), QStringLiteral("élan"), QStringLiteral("ß"), QStringLiteral("a  b")},
        {3003, QString(), QStringLiteral("zs"), QStringLiteral("0011"), QStringLiteral("A  ")},
        {3004, QStringLiteral("a  b  "), QString(), QString(), QStringLiteral("100%")},
        {3005, QStringLiteral("数字"), QStringLiteral("x1980050"), QString(), QStringLiteral("幸福路123456号")},
    };
    for (const Row& r : rows) {
        QSqlQuery q(dm()->LianJie());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, AAC002, LXDZ_TXDZ, ISLOCKED, "
                                         "LOCKUSERSN) VALUES (?, ?, '男', ?, ?, ?, FALSE, -1)")));
        for (const QVariant& v : {QVariant(r.id), QVariant(r.name), QVariant(r.jsm), QVariant(r.idNumber),
                                  QVariant(r.address)})
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // The terms follow every change of the archive.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET AAC003 = '王六', JSM = 'WL' WHERE AAC001 = 1008")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET AAC003 = NULL WHERE AAC001 = 2007")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET AAC002 = '110101198005010099' WHERE AAC001 = 1001")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET AAC002 = '440301200001019999' WHERE AAC001 = 1005")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A3 WHERE AAC001 = 1006")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB WHERE AAC001 = 1006")));
}

// Hostile texts, a renamed and a deleted archive, a name left empty, equal
// names and more than 256 hits: the search lists exactly what its LIKE alone
// lists, in the same order.
void TestBingRenXuanZe::termSearchListsTheRowsOfTheLike()
{
    QFETCH(QString, typed);
    QFETCH(bool, viaTerms);
    if (m_sharedFor != QTest::currentTestFunction()) {
        termSearchArchive();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(!BingRenJianSuo_JianSuoCi(typed).isEmpty(), viaTerms);
    auto escaped = [](QString text) {
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
        text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        return QLatin1Char('%') + text + QLatin1Char('%');
    };
    QSqlQuery like(dm()->LianJie());
    QVERIFY(like.prepare(QStringLiteral(
        "SELECT A.AAC001 FROM G_JCXXB A WHERE (NOT A.ISLOCKED) AND (A.AAC002 LIKE ? ESCAPE '\\' OR A.AAC003 LIKE ? "
        "ESCAPE '\\' OR A.LXDZ_TXDZ LIKE ? ESCAPE '\\' OR UPPER(A.JSM) LIKE ? ESCAPE '\\') "
        "ORDER BY A.AAC003, A.AAC001 FETCH FIRST 256 ROWS ONLY")));
    like.addBindValue(escaped(typed));
    like.addBindValue(escaped(typed));
    like.addBindValue(escaped(typed));
    like.addBindValue(escaped(typed.toUpper()));
    QVERIFY2(like.exec(), qPrintable(like.lastError().text()));
    QList<int> expected;
    while (like.next())
        expected << like.value(0).toInt();
    QCOMPARE(search(typed), expected);
}

// A long run of digits is looked up by its runs of six, which the archive's
// identity-card numbers and addresses keep as terms.
void TestBingRenXuanZe::digitRunsNarrowAnIdentityNumber()
{
    const QStringList terms = BingRenJianSuo_JianSuoCi(QStringLiteral("张1101011980"));
    QVERIFY2(terms.contains(QStringLiteral("011980")) && terms.contains(QStringLiteral("张11")), qPrintable(terms.join(',')));
    QVERIFY2(!terms.contains(QStringLiteral("110")), qPrintable(terms.join(',')));
    QCOMPARE(BingRenJianSuo_JianSuoCi(QStringLiteral("198005")), QStringList{QStringLiteral("198005")});
    const QVariant sixes = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_JSC WHERE AAC001 = 1001 AND CHAR_LENGTH(JSC) = 6"),
        QStringLiteral("INTEGER"));
    // Eighteen digits hold thirteen runs of six (all distinct here).
    QCOMPARE(sixes.toInt(), 13);
}

// A database made before the term table searches the plain way.
void TestBingRenXuanZe::searchWorksWithoutTheTermTable()
{
    for (const char* ddl : {"DROP TRIGGER TR_G_JCXXB_JSC_AI", "DROP TRIGGER TR_G_JCXXB_JSC_AU",
                            "DROP TRIGGER TR_G_JCXXB_JSC_AD", "DROP PROCEDURE PROC_G_JCXXB_JSC",
                            "DROP TABLE G_JCXXB_JSC"})
        QVERIFY(clinictest::exec(QString::fromLatin1(ddl)));
    // Connected anew, as the program starts on such a database.
    const QString path = dm()->LianJie().databaseName();
    dm()->GuanBiShuJuKu();
    QVERIFY(dm()->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                 TFireBirdDataModule::MoRenLianJieXuanXiang));
    QVERIFY(BingRenJianSuo_JianSuoCi(QStringLiteral("张")).isEmpty());
    QCOMPARE(search(QStringLiteral("张")), QList<int>({1001, 1005}));
}

void TestBingRenXuanZe::confirmHandsBackThePatient()
{
    // The title comes from the caller; 确定 hands back the current row.
    QVariant values[5] = {QStringLiteral("选择就诊病人"), false, 7, 7, 7};
    QString title;
    QCOMPARE(pick(values,
                  [&](TBingRenXuanZe* d) {
                      title = d->windowTitle();
                      type(d, QStringLiteral("ZS"));
                      d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                  }),
             1);
    QCOMPARE(title, QStringLiteral("选择就诊病人"));
    QCOMPARE(values[0], QVariant(1001));
    QCOMPARE(values[1].toString(), QStringLiteral("张三"));
    QCOMPARE(values[2].toDateTime(), QDateTime(QDate(1980, 5, 1), QTime(0, 0)));
    QCOMPARE(values[3].toString(), QStringLiteral("男"));
    QCOMPARE(values[4].toString(), QStringLiteral("和平路1号"));

    // A double click confirms its row; a patient without a birth date gives an invalid one.
    QVariant again[5] = {QString(), false};
    QCOMPARE(pick(again,
                  [&](TBingRenXuanZe* d) {
                      type(d, QStringLiteral("王五"));
                      QTableView* view = list(d);
                      const QRect cell = view->visualRect(view->model()->index(0, 2));
                      // As a real double click comes: a press first, then the double click.
                      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell.center());
                      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      if (d->isVisible()) {
                          d->reject();
                          QFAIL("a double click did not confirm");
                      }
                  }),
             1);
    QCOMPARE(again[0], QVariant(1008));
    QVERIFY(!again[2].toDateTime().isValid());

    // Confirming an empty list does nothing: the dialog stays open.
    QVariant none[5] = {QString(), false};
    QCOMPARE(pick(none,
                  [&](TBingRenXuanZe* d) {
                      type(d, QStringLiteral("没有这个人"));
                      d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                      QVERIFY(d->isVisible());
                      d->reject();
                  }),
             0);
}

void TestBingRenXuanZe::keysMoveThroughTheListWhileTyping()
{
    QVariant values[5] = {QString(), false};
    int second = 0;
    QCOMPARE(pick(values,
                  [&](TBingRenXuanZe* d) {
                      QTest::keyClicks(box(d), QStringLiteral("a"));
                      QCOMPARE(listed(d).size(), 3); // 1002, 1006 by address, 1004 by its code
                      second = listed(d).at(1);
                      // Down and Enter typed in the box move and confirm in the list.
                      QTest::keyClick(box(d), Qt::Key_Down);
                      QTRY_COMPARE(list(d)->currentIndex().row(), 1);
                      QCOMPARE(box(d)->text(), QStringLiteral("a"));
                      QTest::keyClick(box(d), Qt::Key_Return);
                  }),
             1);
    QVERIFY(second == 1002 || second == 1004 || second == 1006);
    QCOMPARE(values[0], QVariant(second));
}

void TestBingRenXuanZe::cancelLeavesTheCallersValues()
{
    for (const bool escape : {false, true}) {
        QVariant values[5] = {QString(), false, QStringLiteral("留"), 3, QStringLiteral("原样")};
        QCOMPARE(pick(values,
                      [&](TBingRenXuanZe* d) {
                          if (escape)
                              QTest::keyClick(d, Qt::Key_Escape);
                          else
                              d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
                      }),
                 0);
        QCOMPARE(values[2], QVariant(QStringLiteral("留")));
        QCOMPARE(values[3], QVariant(3));
        QCOMPARE(values[4], QVariant(QStringLiteral("原样")));
    }
    // Without an installed picker the launcher opens nothing.
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    QVariant values[5];
    QCOMPARE(TBingRenXuanZe::XuanZeBingRen(nullptr, Glo_DangQianHuiHua, values), 0);
}

void TestBingRenXuanZe::fitsEveryScreen()
{
    CLINIC_FIT_CHECK("TBingRenXuanZe", [] {
        static QVariant values[5] = {QString(), false};
        return new TBingRenXuanZe(Glo_DangQianHuiHua, values, nullptr);
    });
}

QTEST_MAIN(TestBingRenXuanZe)
#include "tst_bingrenxuanze.moc"
