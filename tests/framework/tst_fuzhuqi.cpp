#include "Glo_NongLi.h"
#include "RivaZedIre.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_KongJianYinYingDongHua.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TFuZhuQi_XuanZeNongLiChuShengRiQi.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QSignalSpy>
#include <QtWidgets>

#include <functional>

namespace {

// Runs the handler on the next modal widget that appears.
void whenModal(std::function<void(QWidget*)> handler)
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

// Records the text of the next message box and closes it.
void closeBox(QString* text)
{
    whenModal([text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
}

int property1(QAction* action)
{
    return action->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
}

QList<QAction*> items(QMenu* menu)
{
    QList<QAction*> result;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result << action;
    }
    return result;
}

QAction* yearItem(QMenu* menu, int year)
{
    for (QAction* sub : menu->actions()) {
        if (!sub->menu())
            continue;
        for (QAction* action : sub->menu()->actions()) {
            if (property1(action) == year)
                return action;
        }
    }
    return nullptr;
}

// A birth-date field in a window, with its aid.
struct BirthField
{
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    TFuZhuQi_XuanZeNongLiChuShengRiQi* aid;
    QSignalSpy edited{edit, &QLineEdit::textEdited};

    explicit BirthField(int month = 6, int day = 15, bool emitEdited = true, int firstYear = 1920)
        : aid(Glo_FuJiaNongLiChuShengRiQi(edit, QStringLiteral("yyyyMMdd"), emitEdited, firstYear, month, day, &window))
    {
        edit->setText(QStringLiteral("old"));
    }
    void choose(const QString& text)
    {
        for (QAction* action : items(aid->CaiDan())) {
            if (action->text() == text)
                action->trigger();
        }
    }
};

} // namespace

class TestFuZhuQi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void quickRanges_data();
    void quickRanges();
    void quickRangeMenu();
    void quickRangeNeedsBothEditors();

    void zodiacNumber_data();
    void zodiacNumber();
    void birthMenu();
    void zodiacChoice_data();
    void zodiacChoice();
    void directAge_data();
    void directAge();
    void lunarBirthDate();
    void lunarDateThatDoesNotExist();

    void enterMovesOn();
    void pulse();
    void secondPulseReplacesFirst();
    void widgetGoesWhilePulsing();
};

void TestFuZhuQi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestFuZhuQi::quickRanges_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");

    const QDate sunday(2025, 6, 15);
    const QDate wed(2025, 8, 20);
    QTest::newRow("today") << 0 << wed << wed << wed;
    QTest::newRow("yesterday over a month end") << 1 << QDate(2025, 3, 1) << QDate(2025, 2, 28) << QDate(2025, 2, 28);
    QTest::newRow("day before yesterday over a year end") << 2 << QDate(2025, 1, 1) << QDate(2024, 12, 30) << QDate(2024, 12, 30);
    QTest::newRow("this week, a Sunday") << 3 << sunday << QDate(2025, 6, 9) << sunday;
    QTest::newRow("last week, a Sunday") << 4 << sunday << QDate(2025, 6, 2) << QDate(2025, 6, 8);
    QTest::newRow("this week, a Monday") << 3 << QDate(2025, 6, 9) << QDate(2025, 6, 9) << sunday;
    QTest::newRow("this month, leap February") << 5 << QDate(2024, 2, 10) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("last month in January") << 6 << QDate(2025, 1, 15) << QDate(2024, 12, 1) << QDate(2024, 12, 31);
    QTest::newRow("last month from March 31") << 6 << QDate(2025, 3, 31) << QDate(2025, 2, 1) << QDate(2025, 2, 28);
    QTest::newRow("this quarter") << 7 << wed << QDate(2025, 7, 1) << QDate(2025, 9, 30);
    QTest::newRow("this quarter, December") << 7 << QDate(2025, 12, 31) << QDate(2025, 10, 1) << QDate(2025, 12, 31);
    QTest::newRow("last quarter in February") << 8 << QDate(2025, 2, 10) << QDate(2024, 10, 1) << QDate(2024, 12, 31);
    QTest::newRow("last quarter in May") << 8 << QDate(2025, 5, 31) << QDate(2025, 1, 1) << QDate(2025, 3, 31);
    QTest::newRow("this year") << 9 << wed << QDate(2025, 1, 1) << QDate(2025, 12, 31);
    QTest::newRow("last year") << 10 << wed << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    QTest::newRow("last year, first half") << 11 << wed << QDate(2024, 1, 1) << QDate(2024, 6, 30);
    QTest::newRow("last year, second half") << 12 << wed << QDate(2024, 7, 1) << QDate(2024, 12, 31);
    QTest::newRow("unknown choice") << 13 << wed << wed << wed;
    QTest::newRow("title item") << -1 << wed << wed << wed;
}

void TestFuZhuQi::quickRanges()
{
    QFETCH(int, choice);
    QFETCH(QDate, today);
    QFETCH(QDate, start);
    QFETCH(QDate, end);

    QDate from;
    QDate to;
    TFuZhuQi_RiQiFanWeiXuanZeCaiDan::JiSuanFanWei(choice, today, from, to);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
}

void TestFuZhuQi::quickRangeMenu()
{
    QWidget window;
    auto* from = new QDateTimeEdit(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), &window);
    auto* to = new QDateTimeEdit(QDateTime(QDate(2000, 1, 1), QTime(23, 59, 59)), &window);
    auto* aid = Glo_FuJiaRiQiFanWei(from, to, &window);

    const QList<QAction*> actions = items(aid->CaiDan());
    QCOMPARE(actions.size(), 14);
    QCOMPARE(actions[0]->text(), QStringLiteral("快捷选择一个时间段"));
    QVERIFY(!actions[0]->isEnabled());
    QCOMPARE(property1(actions[0]), -1);
    QCOMPARE(actions[1]->text(), QStringLiteral("今日"));
    QCOMPARE(actions[13]->text(), QStringLiteral("上年下半年"));
    for (int i = 1; i < actions.size(); ++i)
        QCOMPARE(property1(actions[i]), i - 1);
    QCOMPARE(aid->CaiDan()->actions().size(), 1 + 13 * 2); // a separator before each range

    actions[11]->trigger(); // 上年全年
    QCOMPARE(from->date(), QDate(2000, 1, 1)); // queued
    const int year = QDate::currentDate().year();
    QTRY_COMPARE(from->date(), QDate(year - 1, 1, 1));
    QCOMPARE(to->date(), QDate(year - 1, 12, 31));
    QCOMPARE(from->time(), QTime(0, 0));
    QCOMPARE(to->time(), QTime(23, 59, 59));

    // Right click on an editor opens the menu and goes no further.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(40, 40));
    QVERIFY(QCoreApplication::sendEvent(to, &event));
    QTRY_VERIFY(aid->CaiDan()->isVisible());
    aid->CaiDan()->hide();

    delete aid;
    QCOMPARE(from->findChildren<QMenu*>().size(), 0);
}

void TestFuZhuQi::quickRangeNeedsBothEditors()
{
    QWidget window;
    auto* from = new QDateEdit(QDate(2000, 1, 1), &window);
    auto* to = new QDateEdit(QDate(2000, 1, 1), &window);
    auto* aid = Glo_FuJiaRiQiFanWei(from, to, &window);
    QAction* today = items(aid->CaiDan()).at(1);
    delete to;
    today->trigger();
    QTest::qWait(20);
    QCOMPARE(from->date(), QDate(2000, 1, 1));
}

void TestFuZhuQi::zodiacNumber_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("animal");
    QTest::newRow("1960 rat") << 1960 << 1;
    QTest::newRow("1971 pig") << 1971 << 12;
    QTest::newRow("1959 pig") << 1959 << 12;
    QTest::newRow("1920 monkey") << 1920 << 9;
    QTest::newRow("1900 rat") << 1900 << 1;
    QTest::newRow("2025 snake") << 2025 << 6;
}

void TestFuZhuQi::zodiacNumber()
{
    QFETCH(int, year);
    QFETCH(int, animal);
    QCOMPARE(TFuZhuQi_XuanZeNongLiChuShengRiQi::ShengXiaoXuHao(year), animal);
}

void TestFuZhuQi::birthMenu()
{
    BirthField field;
    QMenu* menu = field.aid->CaiDan();
    const QList<QAction*> top = items(menu);
    QCOMPARE(top.size(), 3 + 12);
    QCOMPARE(top[0]->text(), QStringLiteral("直接输入年龄"));
    QCOMPARE(top[1]->text(), QStringLiteral("输入农历出生日期转换公历日期"));
    QCOMPARE(top[2]->text(), QStringLiteral("根据生肖推测出生年月"));
    QVERIFY(!top[2]->isEnabled());
    QCOMPARE(top[3]->text(), QStringLiteral("鼠年出生"));
    QCOMPARE(top[14]->text(), QStringLiteral("猪年出生"));

    const int now = QDate::currentDate().year();
    auto years = [](QMenu* sub) {
        QList<int> list;
        for (QAction* a : sub->actions())
            list << property1(a);
        return list;
    };
    // First year 1920: the rat list runs 1912 .. 2020, the monkey list starts at 1920.
    QList<int> rat;
    for (int y = 1912; y <= 2020; y += 12)
        rat << y;
    QCOMPARE(years(top[3]->menu()), rat);
    QCOMPARE(years(top[11]->menu()).first(), 1920);
    QCOMPARE(years(top[14]->menu()).last(), 2031);

    QCOMPARE(yearItem(menu, 1990)->text(), QStringLiteral("1990年--%1岁").arg(now - 1990));
    BirthField later(6, 15, true, 1960);
    QCOMPARE(yearItem(later.aid->CaiDan(), 2068)->text(), QStringLiteral("2068年"));
    QCOMPARE(yearItem(later.aid->CaiDan(), now)->text(), QStringLiteral("%1年--0岁").arg(now));
}

void TestFuZhuQi::zodiacChoice_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("emitEdited");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("emitted");

    QTest::newRow("preset month and day") << 6 << 15 << false << true << "19900615" << 1;
    QTest::newRow("day 31 of a 30-day month") << 4 << 31 << false << true << "19900101" << 1;
    QTest::newRow("no signal asked for") << 6 << 15 << false << false << "19900615" << 0;
    QTest::newRow("read-only field") << 6 << 15 << true << true << "old" << 0;
}

void TestFuZhuQi::zodiacChoice()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, readOnly);
    QFETCH(bool, emitEdited);
    QFETCH(QString, text);
    QFETCH(int, emitted);

    BirthField field(month, day, emitEdited);
    field.edit->setReadOnly(readOnly);
    yearItem(field.aid->CaiDan(), 1990)->trigger();
    QTest::qWait(20);
    QCOMPARE(field.edit->text(), text);
    QCOMPARE(field.edited.size(), emitted);
    if (emitted)
        QCOMPARE(field.edited.first().first().toString(), text);
}

void TestFuZhuQi::directAge_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("emitted");

    QTest::newRow("too young") << 1 << false << "输入年龄错误!" << false << 0;
    QTest::newRow("too old") << 110 << false << "输入年龄错误!" << false << 0;
    QTest::newRow("youngest") << 2 << false << "" << true << 1;
    QTest::newRow("oldest") << 109 << false << "" << true << 1;
    QTest::newRow("read-only: signal only") << 30 << true << "" << false << 1;
    QTest::newRow("cancelled") << -1 << false << "" << false << 0;
}

void TestFuZhuQi::directAge()
{
    QFETCH(int, age);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);
    QFETCH(bool, written);
    QFETCH(int, emitted);

    BirthField field(2, 29); // not every year has February 29
    field.edit->setReadOnly(readOnly);
    QString boxText;
    int preset = 0;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        preset = dialog->intValue();
        if (age < 0) {
            dialog->reject();
            return;
        }
        dialog->setIntValue(age);
        dialog->accept();
        closeBox(&boxText);
    });
    field.choose(QStringLiteral("直接输入年龄"));
    QTRY_VERIFY(preset != 0);
    QCOMPARE(preset, 20);
    QTRY_COMPARE(boxText, error);
    QTRY_COMPARE(field.edited.size(), emitted);
    QTest::qWait(20);

    const int year = QDate::currentDate().year() - age;
    const QString birth = (QDate(year, 2, 29).isValid() ? QDate(year, 2, 29) : QDate(year, 1, 1))
                              .toString(QStringLiteral("yyyyMMdd"));
    QCOMPARE(field.edit->text(), written ? birth : QStringLiteral("old"));
    QCOMPARE(field.edited.size(), emitted);
    if (emitted)
        QCOMPARE(field.edited.first().first().toString(), birth);
}

void TestFuZhuQi::lunarBirthDate()
{
    BirthField field;
    QDate preset;
    whenModal([&](QWidget* modal) {
        auto* date = modal->findChild<QDateEdit*>(QStringLiteral("dateEdit_RiQi"));
        preset = date->date();
        date->setDate(QDate(1990, 1, 1)); // lunar new year 1990
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing")), Qt::LeftButton);
    });
    field.choose(QStringLiteral("输入农历出生日期转换公历日期"));
    QTRY_COMPARE(field.edit->text(), QStringLiteral("19900127"));
    QCOMPARE(preset, QDate::currentDate());
    QCOMPARE(field.edited.size(), 1);
}

void TestFuZhuQi::lunarDateThatDoesNotExist()
{
    int month = 1;
    while (Glo_NongLiYueTianShu(2023, month) != 29)
        ++month;

    BirthField field;
    QString boxText;
    whenModal([&](QWidget* modal) {
        modal->findChild<QDateEdit*>(QStringLiteral("dateEdit_RiQi"))->setDate(QDate(2023, month, 30));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing")), Qt::LeftButton);
        closeBox(&boxText);
    });
    field.choose(QStringLiteral("输入农历出生日期转换公历日期"));
    QTRY_COMPARE(boxText, QStringLiteral("出生日期错误"));
    QCOMPARE(field.edit->text(), QStringLiteral("old"));
    QCOMPARE(field.edited.size(), 0);
}

void TestFuZhuQi::enterMovesOn()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPointer<QLineEdit> a = new QLineEdit(&window);
    QPointer<QLineEdit> b = new QLineEdit(&window);
    QPointer<QComboBox> c = new QComboBox(&window);
    auto* ok = new QPushButton(QStringLiteral("确定"), &window);
    auto* after = new QLineEdit(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, ok, after})
        layout->addWidget(w);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    auto* aid = Glo_FuJiaHuiCheTiaoZhuan({a.data(), b.data(), c.data()}, ok, &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), b.data());
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(QApplication::focusWidget(), c.data());
    QTest::keyClick(c, Qt::Key_Return); // last control: on to the button
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QCOMPARE(clicked.size(), 0);
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toBool(), false);

    // Other keys pass; a destroyed control is skipped.
    a->setFocus();
    QTest::keyClicks(a, QStringLiteral("ab"));
    QCOMPARE(a->text(), QStringLiteral("ab"));
    delete b;
    QTest::keyClick(a, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c.data());

    // Without the aid Enter stays where it is.
    delete aid;
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(QApplication::focusWidget(), a.data());
}

void TestFuZhuQi::pulse()
{
    QWidget window;
    auto* target = new QLabel(QStringLiteral("新病人"), &window);
    QPointer<TFuZhuQi_KongJianYinYingDongHua> aid = Glo_FuJiaYinYingDongHua(target, 1);
    QVERIFY(aid);
    QCOMPARE(aid->parent(), target);
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(target->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow, aid->YinYing());
    QCOMPARE(shadow->blurRadius(), 8.0);
    QCOMPARE(aid->DongHua()->loopCount(), 1);
    QCOMPARE(aid->DongHua()->duration(), 1200);
    QCOMPARE(aid->DongHua()->state(), QAbstractAnimation::Running);

    QTRY_VERIFY_WITH_TIMEOUT(!aid, 30000); // gone when done, and the shadow with it
    QVERIFY(!target->graphicsEffect());

    QPointer<TFuZhuQi_KongJianYinYingDongHua> none = Glo_FuJiaYinYingDongHua(target, 0);
    QVERIFY(target->graphicsEffect());
    QTRY_VERIFY(!none);
    QVERIFY(!target->graphicsEffect());
    QVERIFY(!Glo_FuJiaYinYingDongHua(nullptr, 3));
}

void TestFuZhuQi::secondPulseReplacesFirst()
{
    QWidget window;
    auto* inner = new QWidget(&window);
    QPointer<TFuZhuQi_KongJianYinYingDongHua> innerAid = Glo_FuJiaYinYingDongHua(inner, 3);
    QPointer<TFuZhuQi_KongJianYinYingDongHua> first = Glo_FuJiaYinYingDongHua(&window, 3);
    QPointer<QGraphicsEffect> firstShadow = window.graphicsEffect();
    QPointer<TFuZhuQi_KongJianYinYingDongHua> second = Glo_FuJiaYinYingDongHua(&window, 3);

    QVERIFY(!first);
    QVERIFY(!firstShadow);
    QVERIFY(!innerAid); // aids of child widgets count as well
    QVERIFY(second);
    QCOMPARE(window.graphicsEffect(), second->YinYing());
    QCOMPARE(window.findChildren<TFuZhuQi_KongJianYinYingDongHua*>().size(), 1);
}

void TestFuZhuQi::widgetGoesWhilePulsing()
{
    // The widget goes while it pulses: it takes the aid and the shadow along.
    auto* widget = new QWidget;
    QPointer<TFuZhuQi_KongJianYinYingDongHua> aid = Glo_FuJiaYinYingDongHua(widget, 5);
    QPointer<QGraphicsEffect> shadow = widget->graphicsEffect();
    delete widget;
    QVERIFY(!aid);
    QVERIFY(!shadow);
    QTest::qWait(50);
}

QTEST_MAIN(TestFuZhuQi)
#include "tst_fuzhuqi.moc"
