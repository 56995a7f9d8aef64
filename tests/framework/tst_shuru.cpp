#include "GLO_ChuangKou.h"
#include "RivaZedIre.h"
#include "support/FitCheck.h"
#include "support/JianPanShuBiao.h"
#include "TShuRu.h"

#include <QTest>
#include <QTimer>
#include <QtWidgets>

#include <functional>

namespace {

// Runs the handler on the next modal widget that appears.
void shuRuWhenModal(std::function<void(QWidget*)> handler)
{
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, handler] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*waited < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            handler(modal);
    });
    timer->start();
}

// The hint bubbles shown, closed as they are read.
QStringList shuRuQiPao()
{
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<GLO_ChuangKou_TanChuang*>(w) && w->isVisible()) {
            if (const auto* label = w->findChild<QLabel*>())
                texts << label->text();
            w->close();
        }
    }
    return texts;
}

struct Seen
{
    bool shown = false;
    QString title;
    QString label;
    QVariant preset;
    QStringList items;
};

} // namespace

class TestShuRu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void standardDialogs_data();
    void standardDialogs();
    void integerRefusesAPointInWords_data();
    void integerRefusesAPointInWords();
    void emptyListAsksNothing();
    void unknownTypeShowsNothing();

    void dateDialog_data();
    void dateDialog();
    void dateDialogCancelLeavesResult();
    void dateLimits();
    void windowsFitTheScreen();
};

void TestShuRu::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestShuRu::standardDialogs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("extra");
    QTest::addColumn<QVariant>("preset");   // what the dialog shows at first
    QTest::addColumn<QVariant>("answer");   // invalid: cancel
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QVariant>("result");

    const QStringList drugs{"阿莫西林", "布洛芬", "阿莫西林", "头孢"};
    QTest::newRow("text") << 0 << QVariant("旧值") << QVariant() << QVariant("旧值") << QVariant("新值") << true << QVariant("新值");
    QTest::newRow("text cancelled") << 0 << QVariant("旧值") << QVariant() << QVariant("旧值") << QVariant() << false << QVariant(QString());
    QTest::newRow("integer") << 4 << QVariant(20) << QVariant() << QVariant(20) << QVariant(-35) << true << QVariant(-35);
    QTest::newRow("integer cancelled keeps preset") << 4 << QVariant(20) << QVariant() << QVariant(20) << QVariant() << false << QVariant(20);
    QTest::newRow("decimal, three places") << 5 << QVariant(1.5) << QVariant() << QVariant(1.5) << QVariant(3.14159) << true << QVariant(3.142);
    QTest::newRow("list, repeated text gives first index") << 6 << QVariant(drugs) << QVariant(1) << QVariant("布洛芬") << QVariant("阿莫西林") << true << QVariant(0);
    QTest::newRow("list") << 6 << QVariant(drugs) << QVariant(0) << QVariant("阿莫西林") << QVariant("头孢") << true << QVariant(3);
    QTest::newRow("list cancelled") << 6 << QVariant(drugs) << QVariant(3) << QVariant("头孢") << QVariant() << false << QVariant(3);
    QTest::newRow("yes/no, yes") << 7 << QVariant(false) << QVariant() << QVariant("否") << QVariant("是") << true << QVariant(true);
    QTest::newRow("yes/no, no") << 7 << QVariant(true) << QVariant() << QVariant("是") << QVariant("否") << true << QVariant(false);
}

void TestShuRu::standardDialogs()
{
    QFETCH(int, type);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, extra);
    QFETCH(QVariant, preset);
    QFETCH(QVariant, answer);
    QFETCH(bool, confirmed);
    QFETCH(QVariant, result);

    Seen seen;
    shuRuWhenModal([&seen, type, answer](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.label = dialog->labelText();
        seen.items = dialog->comboBoxItems();
        if (type == 4)
            seen.preset = dialog->intValue();
        else if (type == 5)
            seen.preset = dialog->doubleValue();
        else
            seen.preset = dialog->textValue();
        if (!answer.isValid()) {
            dialog->reject();
            return;
        }
        if (type == 4)
            dialog->setIntValue(answer.toInt());
        else if (type == 5)
            dialog->setDoubleValue(answer.toDouble());
        else
            dialog->setTextValue(answer.toString());
        dialog->accept();
    });

    QVariant got(QStringLiteral("untouched"));
    QCOMPARE(Glo_ShuRu(type, initial, extra, QStringLiteral("请输入"), &got), confirmed);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("输入"));
    QCOMPARE(seen.label, QStringLiteral("请输入"));
    QCOMPARE(seen.preset, preset);
    if (type == 7)
        QCOMPARE(seen.items, QStringList({"是", "否"}));
    QCOMPARE(got, result);
}

void TestShuRu::integerRefusesAPointInWords_data()
{
    QTest::addColumn<QStringList>("typed"); // keys in turn; "IM:" an input method's commit, "BS" backspace
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("said");
    // 0.5 is not 5, nor 2.5 25: the point and the digits after it are
    // refused, and said so where the point is typed.
    QTest::newRow("0.5") << QStringList{"0", ".", "5"} << 0 << true;
    QTest::newRow("2.5") << QStringList{"2", ".", "5"} << 2 << true;
    QTest::newRow("full-width point") << QStringList{"2", "。", "5"} << 2 << true;
    QTest::newRow("point from an input method") << QStringList{"3", "IM:．5"} << 3 << true;
    // Typing goes on as usual once the operator edits.
    QTest::newRow("corrected after the point") << QStringList{"1", ".", "BS", "2"} << 2 << true;
    QTest::newRow("whole number") << QStringList{"1", "2"} << 12 << false;
}

void TestShuRu::integerRefusesAPointInWords()
{
    QFETCH(QStringList, typed);
    QFETCH(int, result);
    QFETCH(bool, said);
    QStringList bubbles;
    shuRuWhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        auto* box = modal->findChild<QSpinBox*>();
        if (!dialog || !box)
            return;
        box->selectAll();
        for (const QString& t : typed) {
            clinictest::jianPanShuRu(box, {t});
            bubbles << shuRuQiPao();
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVariant got;
    QVERIFY(Glo_ShuRu(ShuRu_ZhengShu, 1, QVariant(), QStringLiteral("输入用量"), &got));
    QCOMPARE(got, QVariant(result));
    bubbles.removeDuplicates();
    QCOMPARE(bubbles, said ? QStringList{RivaZedIre::ShuRu_ZhiNengShuRuZhengShu} : QStringList());
}

void TestShuRu::emptyListAsksNothing()
{
    QVariant got(5);
    QVERIFY(!Glo_ShuRu(6, QStringList(), 0, QStringLiteral("x"), &got));
    QCOMPARE(got.toInt(), -1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestShuRu::unknownTypeShowsNothing()
{
    QVariant got(QStringLiteral("untouched"));
    QVERIFY(!Glo_ShuRu(8, 1, QVariant(), QStringLiteral("x"), &got));
    QCOMPARE(got, QVariant(QStringLiteral("untouched")));
    QVERIFY(!Glo_ShuRu(-1, 1, QVariant(), QStringLiteral("x"), nullptr));
}

void TestShuRu::dateDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QDate>("shownDate"); // null: not on this page
    QTest::addColumn<QTime>("shownTime");
    QTest::addColumn<QDate>("newDate");
    QTest::addColumn<QTime>("newTime");
    QTest::addColumn<QVariant>("result");

    const QDate d(1990, 4, 15);
    const QTime t(9, 45);
    const QDate editorDefault(2000, 1, 1);
    QTest::newRow("date") << 1 << QVariant(d) << "page_RiQi" << d << QTime() << QDate(1991, 5, 16) << QTime() << QVariant(QDate(1991, 5, 16));
    QTest::newRow("date, invalid initial") << 1 << QVariant() << "page_RiQi" << editorDefault << QTime() << QDate() << QTime() << QVariant(editorDefault);
    QTest::newRow("date, date-time initial ignored") << 1 << QVariant(QDateTime(d, t)) << "page_RiQi" << editorDefault << QTime() << QDate() << QTime() << QVariant(editorDefault);
    QTest::newRow("time") << 2 << QVariant(t) << "page_ShiJian" << QDate() << t << QDate() << QTime(23, 59) << QVariant(QTime(23, 59));
    QTest::newRow("date-time") << 3 << QVariant(QDateTime(d, t)) << "page_RiQiShiJian" << d << t << QDate(2025, 1, 2) << QTime(7, 8)
                               << QVariant(QDateTime(QDate(2025, 1, 2), QTime(7, 8), Qt::LocalTime));
}

void TestShuRu::dateDialog()
{
    QFETCH(int, type);
    QFETCH(QVariant, initial);
    QFETCH(QString, page);
    QFETCH(QDate, shownDate);
    QFETCH(QTime, shownTime);
    QFETCH(QDate, newDate);
    QFETCH(QTime, newTime);
    QFETCH(QVariant, result);

    QString title;
    QString label;
    QString currentPage;
    QDate dateShown;
    QTime timeShown;
    shuRuWhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TGloInputDlg*>(modal);
        if (!dialog)
            return;
        title = dialog->windowTitle();
        label = dialog->findChild<QLabel*>(QStringLiteral("label"))->text();
        currentPage = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_MianBan"))->currentWidget()->objectName();
        const QString dateName = type == 1 ? QStringLiteral("dateEdit_RiQi") : QStringLiteral("dateEdit_RiQiShiJian_RiQi");
        const QString timeName = type == 2 ? QStringLiteral("timeEdit_ShiJian") : QStringLiteral("timeEdit_RiQiShiJian_ShiJian");
        auto* dateEdit = dialog->findChild<QDateEdit*>(dateName);
        auto* timeEdit = dialog->findChild<QTimeEdit*>(timeName);
        if (type != 2) {
            dateShown = dateEdit->date();
            if (newDate.isValid())
                dateEdit->setDate(newDate);
        }
        if (type != 1) {
            timeShown = timeEdit->time();
            if (newTime.isValid())
                timeEdit->setTime(newTime);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing")), Qt::LeftButton);
    });

    QVariant got;
    QVERIFY(Glo_ShuRu(type, initial, QVariant(), QStringLiteral("输入农历出生日期"), &got));
    QCOMPARE(title, QStringLiteral("数据输入"));
    QCOMPARE(label, QStringLiteral("输入农历出生日期"));
    QCOMPARE(currentPage, page);
    QCOMPARE(dateShown, shownDate);
    QCOMPARE(timeShown, shownTime);
    QCOMPARE(got, result);
}

void TestShuRu::dateDialogCancelLeavesResult()
{
    for (const char* button : {"pushButton_QuXiao", "escape"}) {
        shuRuWhenModal([button](QWidget* modal) {
            auto* dateEdit = modal->findChild<QDateEdit*>(QStringLiteral("dateEdit_RiQi"));
            dateEdit->setDate(QDate(1999, 9, 9));
            if (qstrcmp(button, "escape") == 0)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
        QVariant got(QDate(2020, 2, 2));
        QVERIFY(!Glo_ShuRu(1, QDate(2020, 2, 2), QVariant(), QStringLiteral("x"), &got));
        QCOMPARE(got, QVariant(QDate(2020, 2, 2)));
    }
}

void TestShuRu::dateLimits()
{
    QVariant first;
    TGloInputDlg dialog(1, QDate(1850, 1, 1), QStringLiteral("x"), &first);
    auto* dateEdit = dialog.findChild<QDateEdit*>(QStringLiteral("dateEdit_RiQi"));
    QCOMPARE(dateEdit->date(), QDate(1900, 1, 1));
    dateEdit->setDate(QDate(2200, 6, 1));
    dialog.accept();
    QCOMPARE(first, QVariant(QDate(2100, 12, 31)));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    auto* both = dialog.findChild<QDateEdit*>(QStringLiteral("dateEdit_RiQiShiJian_RiQi"));
    QCOMPARE(both->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(both->maximumDate(), QDate(2100, 12, 31));
}

void TestShuRu::windowsFitTheScreen()
{
    // One dialog for each kind of input: date, time, date and time.
    QVariant result;
    const QVariant initial[] = {QDate(2024, 12, 28), QTime(23, 58), QDateTime(QDate(2024, 12, 28), QTime(23, 58))};
    for (int type = 1; type <= 3; ++type)
        CLINIC_FIT_CHECK(QStringLiteral("TGloInputDlg_%1").arg(type),
                         [&] { return new TGloInputDlg(type, initial[type - 1], QStringLiteral("请输入就诊日期"), &result); });
}

QTEST_MAIN(TestShuRu)
#include "tst_shuru.moc"
