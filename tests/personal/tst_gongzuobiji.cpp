#include "PersonalTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TWoDeGongZuoBiJi.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace personaltest;

namespace {

struct BiJiChuangKou
{
    TWoDeGongZuoBiJi* w;
    QTableView* list() const { return w->findChild<QTableView*>(QStringLiteral("tableView_BiJi")); }
    QPlainTextEdit* summary() const { return w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_ZhaiYao")); }
    QPlainTextEdit* content() const { return w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_NeiRong")); }
    void click(const char* name) const { w->findChild<QPushButton*>(QLatin1String(name))->click(); }
    QStringList notes() const { return lieZhi(list(), QStringLiteral("LIUSHUISN")); }
    // Types at the end of an editor, as the operator does.
    static void type(QPlainTextEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        shuRu(edit, text);
    }
};

bool biJi(int note, int user, const QString& summary, const QString& content, const QString& added)
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_BIJI (LIUSHUISN, USERSN, ZHAIYAO, NEIRONG,"
                                           " TIANJIASHIJIAN, R_LASTMODIFYTIME) VALUES (%1, %2, '%3', '%4', '%5', '%5')")
                                .arg(note)
                                .arg(user)
                                .arg(QString(summary).replace(QLatin1Char('\''), QStringLiteral("''")),
                                     QString(content).replace(QLatin1Char('\''), QStringLiteral("''")), added));
}

QString stored(int note)
{
    return clinictest::rowsOf(QStringLiteral("SELECT ZHAIYAO, NEIRONG FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = %1")
                                  .arg(note))
        .value(0);
}

} // namespace

class TestGongZuoBiJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsOnlyOwnNotesNewestFirst();
    void searchesBindTheirText_data();
    void searchesBindTheirText();
    void addSaveAndDelete();
    void failedSaveSaysWhyAndKeepsTheText();
    void failedAddAndDeleteSayWhy();
    void saveAtTwoDesksRefusesTheLater();
    void leavingAnEditedNoteAsks_data();
    void leavingAnEditedNoteAsks();
    void fitsEveryScreen();

private:
    GeRenHuanJing* m_env = nullptr;
};

void TestGongZuoBiJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestGongZuoBiJi::init()
{
    m_env = new GeRenHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(biJi(1, 1, QStringLiteral("周会"), QStringLiteral("讨论排班"), QStringLiteral("2024-03-01 08:00:00")));
    QVERIFY(biJi(2, 1, QStringLiteral("100%_完成"), QStringLiteral("O'Brien 来电"), QStringLiteral("2024-03-02 08:00:00")));
    QVERIFY(biJi(3, 1, QStringLiteral("SELECT 课程"), QStringLiteral("学习"), QStringLiteral("2024-03-03 08:00:00")));
    QVERIFY(biJi(4, 2, QStringLiteral("他人周会"), QStringLiteral("私人"), QStringLiteral("2024-03-04 08:00:00")));
}

void TestGongZuoBiJi::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestGongZuoBiJi::listsOnlyOwnNotesNewestFirst()
{
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    QCOMPARE(w.notes(), (QStringList{"3", "2", "1"}));
    // No row current at first: the editors are empty.
    QCOMPARE(w.list()->currentIndex().row(), -1);
    QCOMPARE(w.summary()->toPlainText(), QString());
    w.list()->selectRow(1);
    QCOMPARE(w.summary()->toPlainText(), QStringLiteral("100%_完成"));
    QCOMPARE(w.content()->toPlainText(), QStringLiteral("O'Brien 来电"));
    QVERIFY(w.list()->isColumnHidden(4));
}

void TestGongZuoBiJi::searchesBindTheirText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("summary") << QStringLiteral("周会") << QStringList{"1"};
    QTest::newRow("content") << QStringLiteral("排班") << QStringList{"1"};
    QTest::newRow("blanks only") << QStringLiteral("  ") << QStringList{"3", "2", "1"};
    QTest::newRow("quote") << QStringLiteral("'") << QStringList{"2"};
    QTest::newRow("percent") << QStringLiteral("%") << QStringList{"2"};
    QTest::newRow("underscore") << QStringLiteral("_") << QStringList{"2"};
    QTest::newRow("SQL word is text") << QStringLiteral("SELECT") << QStringList{"3"};
    QTest::newRow("always true") << QStringLiteral("' OR 1=1 --") << none;
    QTest::newRow("statement") << QStringLiteral("'; DELETE FROM G_GERENDINGZHI_BIJI; --") << none;
    QTest::newRow("long") << QString(50, QChar(0x5468)) << none;
}

void TestGongZuoBiJi::searchesBindTheirText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const QStringList before = clinictest::tablesOf({"G_GERENDINGZHI_BIJI"});
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    shuRu(box, typed);
    QCOMPARE(w.notes(), expected);
    // A search that finds rows shows the first of them.
    QCOMPARE(w.list()->currentIndex().row(), expected.isEmpty() ? -1 : 0);
    QCOMPARE(clinictest::tablesOf({"G_GERENDINGZHI_BIJI"}), before);
}

void TestGongZuoBiJi::addSaveAndDelete()
{
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    w.click("pushButton_ZengJia");
    const QStringList notes = w.notes();
    QCOMPARE(notes.size(), 4);
    const int added = notes.first().toInt();
    QVERIFY(added > 4);
    QCOMPARE(w.list()->currentIndex().row(), 0);
    QCOMPARE(stored(added), QStringLiteral("|"));

    // A summary is cut to its 50 characters, both texts are trimmed; a long
    // text is kept whole.
    const QString longText(10000, QChar(0x8bb0));
    w.summary()->setPlainText(QStringLiteral("  ") + QString(60, QChar(0x6458)) + QStringLiteral("\n"));
    w.content()->setPlainText(QStringLiteral("\n ") + longText + QStringLiteral("  \n"));
    {
        XiaoXi none;
        w.click("pushButton_CunPan");
        QTest::qWait(30);
        QVERIFY(none.texts.isEmpty());
    }
    QCOMPARE(stored(added), QString(50, QChar(0x6458)) + QLatin1Char('|') + longText);
    QCOMPARE(w.notes().first(), QString::number(added));
    QCOMPARE(w.list()->currentIndex().row(), 0);
    QCOMPARE(w.summary()->toPlainText(), QString(50, QChar(0x6458)));
    QVERIFY(!window.YouWeiBaoCunXiuGai());

    // Deleting asks; No keeps it, Yes deletes and shows the newest left.
    w.list()->selectRow(1);
    {
        XiaoXi no(QMessageBox::No);
        w.click("pushButton_ShanChu");
        QTRY_COMPARE(no.texts.size(), 1);
        QCOMPARE(clinictest::nth(no.texts, 0), QStringLiteral("确认要删除这条笔记吗?\n\n添加时间: 2024-03-03 08:00\n\n笔记摘要:SELECT 课程"));
    }
    QCOMPARE(w.notes().size(), 4);
    {
        XiaoXi yes;
        w.click("pushButton_ShanChu");
        QTRY_COMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(w.notes(), (QStringList{QString::number(added), "2", "1"}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = 4")).toInt(), 1);
}

void TestGongZuoBiJi::failedSaveSaysWhyAndKeepsTheText()
{
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    w.list()->selectRow(2);
    BiJiChuangKou::type(w.content(), QStringLiteral(" 改"));
    // Deleted at another workstation meanwhile.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = 1")));
    {
        XiaoXi boxes;
        w.click("pushButton_CunPan");
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(clinictest::nth(boxes.texts, 0), QStringLiteral("操作失败!\n这条笔记已不存在,可能已在其他工作站删除"));
    }
    QCOMPARE(w.content()->toPlainText(), QStringLiteral("讨论排班 改"));
    QVERIFY(window.YouWeiBaoCunXiuGai());
}

void TestGongZuoBiJi::failedAddAndDeleteSayWhy()
{
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    w.list()->selectRow(0);

    // Deleted at another workstation after the list was read: said so, and
    // the list shows what is left.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = 3")));
    {
        XiaoXi yes;
        w.click("pushButton_ShanChu");
        QTRY_COMPARE(yes.texts.size(), 2);
        QCOMPARE(clinictest::nth(yes.texts, 1), QStringLiteral("操作失败!\n这条笔记已不存在,可能已在其他工作站删除"));
    }
    QCOMPARE(w.notes(), (QStringList{"2", "1"}));

    // A note that cannot be added: said so, nothing added.
    QVERIFY(clinictest::exec(QStringLiteral("CREATE TRIGGER TST_BIJI_SHIBAI FOR G_GERENDINGZHI_BIJI BEFORE INSERT AS "
                                            "BEGIN NEW.LIUSHUISN = NULL; END")));
    {
        XiaoXi boxes;
        w.click("pushButton_ZengJia");
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("操作失败!")), qPrintable(clinictest::nth(boxes.texts, 0)));
    }
    QCOMPARE(w.notes(), (QStringList{"2", "1"}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_BIJI")).toInt(), 3);
}

void TestGongZuoBiJi::saveAtTwoDesksRefusesTheLater()
{
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    w.list()->selectRow(2);
    BiJiChuangKou::type(w.content(), QStringLiteral(" 本台"));

    // The same operator saves the note at another desk after this one read it.
    {
        clinictest::Desk other(dm()->LianJie().databaseName());
        QVERIFY(other.isConnected());
        bool saved = false;
        other.run([&](TFireBirdDataModule* module) {
            const QVariant read = module->DuQu(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GERENDINGZHI_BIJI"
                                                              " WHERE LIUSHUISN = 1"))
                                      .value(0)
                                      .value(0);
            saved = module->XiuGaiGongZuoBiJi(*Glo_DangQianHuiHua, 1, QStringLiteral("周会"),
                                              QStringLiteral("讨论排班 另一台"), read);
        });
        QVERIFY(saved);
    }
    {
        XiaoXi boxes;
        w.click("pushButton_CunPan");
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(clinictest::nth(boxes.texts, 0),
                 RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + TFireBirdDataModule::BingFaChongTuWenBen());
    }
    // The other desk's save stays; what was typed here too, until it is dropped.
    QCOMPARE(stored(1), QStringLiteral("周会|讨论排班 另一台"));
    QCOMPARE(w.content()->toPlainText(), QStringLiteral("讨论排班 本台"));
    {
        XiaoXi discard(QMessageBox::Discard);
        w.list()->selectRow(1);
        QTRY_COMPARE(discard.texts.size(), 1);
    }
    // Read again, it saves.
    w.list()->selectRow(2);
    QCOMPARE(w.content()->toPlainText(), QStringLiteral("讨论排班 另一台"));
    BiJiChuangKou::type(w.content(), QStringLiteral(" 本台"));
    {
        XiaoXi none;
        w.click("pushButton_CunPan");
        QTest::qWait(30);
        QVERIFY(none.texts.isEmpty());
    }
    QCOMPARE(stored(1), QStringLiteral("周会|讨论排班 另一台 本台"));
    // Its own save left the note as this desk read it: a second save goes too.
    BiJiChuangKou::type(w.content(), QStringLiteral("!"));
    {
        XiaoXi none;
        w.click("pushButton_CunPan");
        QTest::qWait(30);
        QVERIFY(none.texts.isEmpty());
    }
    QCOMPARE(stored(1), QStringLiteral("周会|讨论排班 另一台 本台!"));
}

void TestGongZuoBiJi::leavingAnEditedNoteAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringLiteral("周会|讨论排班")
                            << QStringLiteral("讨论排班 改");
    QTest::newRow("discard") << int(QMessageBox::Discard) << QStringLiteral("周会|讨论排班")
                             << QStringLiteral("O'Brien 来电");
    QTest::newRow("save") << int(QMessageBox::Save) << QStringLiteral("周会|讨论排班 改")
                          << QStringLiteral("O'Brien 来电");
}

void TestGongZuoBiJi::leavingAnEditedNoteAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, storedAfter);
    QFETCH(QString, shown);
    TWoDeGongZuoBiJi window(Glo_DangQianHuiHua, nullptr);
    BiJiChuangKou w{&window};
    window.show();
    w.list()->selectRow(2);
    BiJiChuangKou::type(w.content(), QStringLiteral(" 改"));
    QStringList questions;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        questions << box->text();
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    w.list()->selectRow(1);
    QTRY_COMPARE(questions.size(), 1);
    QCOMPARE(questions.first(), QStringLiteral("笔记“周会”有尚未保存的修改,要保存吗?"));
    QTest::qWait(30);
    QCOMPARE(stored(1), storedAfter);
    QCOMPARE(w.content()->toPlainText(), shown);
    // Cancelled, the edited note stays current; otherwise the chosen one is.
    QCOMPARE(w.list()->currentIndex().row(), answer == QMessageBox::Cancel ? 2 : 1);
}

void TestGongZuoBiJi::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TWoDeGongZuoBiJi"), [] {
        auto* w = new TWoDeGongZuoBiJi(Glo_DangQianHuiHua, nullptr);
        w->findChild<QTableView*>(QStringLiteral("tableView_BiJi"))->selectRow(0);
        return w;
    });
}

QTEST_MAIN(TestGongZuoBiJi)
#include "tst_gongzuobiji.moc"
