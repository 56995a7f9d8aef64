#include "GLO_ChuangKou.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "support/JianPanShuBiao.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QScreen>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QtWidgets>

#include <functional>

namespace {

// Runs the handler on the next modal widget that appears, so a test can
// answer a modal box or dialog without blocking.
void xiaoXiWhenModal(std::function<void(QWidget*)> handler)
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

struct GotBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

// Records the next message box and answers it with the button (NoButton:
// closes it with Escape).
void answerBox(GotBox& got, QMessageBox::StandardButton answer)
{
    xiaoXiWhenModal([&got, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        got.seen = true;
        got.title = box->windowTitle();
        got.text = box->text();
        got.icon = box->icon();
        got.buttons = box->standardButtons();
        got.parent = box->parentWidget();
        if (answer == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer)->click();
    });
}

// Types the path as the operator would and accepts; the dialog's file model
// fills in a thread, so try again until the dialog takes it.
void chooseFile(QFileDialog* dialog, const QString& path)
{
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, path] {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the choice
    });
    timer->start(20);
}

QWidget* visibleBubble()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<GLO_ChuangKou_TanChuang*>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

class Receiver : public QObject
{
    Q_OBJECT
public:
    QVariantList got;
public slots:
    void Cao_XuanZe(bool)
    {
        got << qobject_cast<QAction*>(sender())->data();
    }
};

} // namespace

class TestXiaoXi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void messageBoxes_data();
    void messageBoxes();
    void messageBoxParentIsActiveWindow();

    void bubbleSides_data();
    void bubbleSides();
    void bubbleNeedsParent();
    void bubbleLeavesClicksAndKeysToTheFields_data();
    void bubbleLeavesClicksAndKeysToTheFields();

    void centre_data();
    void centre();
    void centreOnScreen();

    void animationFromCurrentValue();
    void menuFromItems();
    void menuLeftAloneWithoutItems();
    void widenComboList_data();
    void widenComboList();
    void popupPosition();
    void popupStaysOnItsScreen_data();
    void popupStaysOnItsScreen();
    void statusBarMessage();
    void buttonInLineEdit();
    void insertText_data();
    void insertText();
    void fileDialog();
};

void TestXiaoXi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestXiaoXi::messageBoxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("result");

    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("error") << "CuoWu" << int(QMessageBox::Ok) << int(QMessageBox::Critical) << int(QMessageBox::Ok) << false;
    QTest::newRow("notice") << "XinXi" << int(QMessageBox::Ok) << int(QMessageBox::Information) << int(QMessageBox::Ok) << false;
    QTest::newRow("question yes") << "XunWen" << int(QMessageBox::Yes) << int(QMessageBox::Question) << yesNo << true;
    QTest::newRow("question no") << "XunWen" << int(QMessageBox::No) << int(QMessageBox::Question) << yesNo << false;
    QTest::newRow("question escaped") << "XunWen" << int(QMessageBox::NoButton) << int(QMessageBox::Question) << yesNo << false;
}

void TestXiaoXi::messageBoxes()
{
    QFETCH(QString, kind);
    QFETCH(int, answer);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(bool, result);

    GotBox got;
    answerBox(got, QMessageBox::StandardButton(answer));
    const QString text = QStringLiteral("保存失败:\n库存不足");
    bool returned = false;
    if (kind == "CuoWu")
        Glo_TiShi_CuoWu(text);
    else if (kind == "XinXi")
        Glo_TiShi_XinXi(text);
    else
        returned = Glo_TiShi_XunWen(text);

    QVERIFY(got.seen);
    QCOMPARE(got.title, QStringLiteral("提示"));
    QCOMPARE(got.text, text);
    QCOMPARE(int(got.icon), icon);
    QCOMPARE(int(got.buttons), buttons);
    QCOMPARE(returned, result);
}

void TestXiaoXi::messageBoxParentIsActiveWindow()
{
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    GotBox got;
    answerBox(got, QMessageBox::Ok);
    Glo_TiShi_XinXi(QStringLiteral("x"));
    QCOMPARE(got.parent, &window);

    QWidget other;
    answerBox(got, QMessageBox::Ok);
    Glo_TiShi_CuoWu(QStringLiteral("x"), &other);
    QCOMPARE(got.parent, &other);
}

void TestXiaoXi::bubbleSides_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("topLeft");

    // Window at (300, 200); field at (50, 40), 100 x 20: pixels 50..149, 40..59.
    QTest::newRow("above") << 1 << QPoint(350, 240 - 150);
    QTest::newRow("left") << 2 << QPoint(350 - 200, 240);
    QTest::newRow("right") << 4 << QPoint(449, 240);
    QTest::newRow("below") << 8 << QPoint(350, 259);
    QTest::newRow("unknown side") << 3 << QPoint(0, 0);
}

void TestXiaoXi::bubbleSides()
{
    QFETCH(int, side);
    QFETCH(QPoint, topLeft);

    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    QLineEdit field(&window);
    field.setGeometry(50, 40, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Glo_QiPaoTiShi(&field, QStringLiteral("<b>密码错误</b>"), side, true);
    QPointer<QWidget> bubble = visibleBubble();
    QVERIFY(bubble);
    auto closeBubble = qScopeGuard([&bubble] { if (bubble) bubble->close(); });
    QCOMPARE(bubble->size(), QSize(200, 150));
    if (topLeft == QPoint(0, 0)) {
        // The offscreen platform nudges a window at the origin inside the
        // screen by its frame margins.
        QVERIFY(bubble->x() >= 0 && bubble->x() <= 2 && bubble->y() >= 0 && bubble->y() <= 2);
    } else {
        QCOMPARE(bubble->pos(), topLeft);
    }
    auto* label = bubble->findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("<b>密码错误</b>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());

    closeBubble.dismiss();
    bubble->close();
    QTRY_VERIFY(!bubble); // deleted when closed
}

void TestXiaoXi::bubbleNeedsParent()
{
    QLineEdit lonely;
    Glo_QiPaoTiShi(&lonely, QStringLiteral("x"), 8, true);
    Glo_QiPaoTiShi(nullptr, QStringLiteral("x"), 8, true);
    QVERIFY(!visibleBubble());

    QWidget window;
    QLineEdit field(&window);
    window.show();
    Glo_QiPaoTiShi(&field, QStringLiteral("<b>x</b>"), 8, false);
    QPointer<QWidget> bubble = visibleBubble();
    QVERIFY(bubble);
    QCOMPARE(bubble->findChild<QLabel*>()->textFormat(), Qt::RichText);
    bubble->close();
    QTRY_VERIFY(!bubble);
}

void TestXiaoXi::bubbleLeavesClicksAndKeysToTheFields_data()
{
    QTest::addColumn<QString>("then"); // what closes the bubble
    QTest::addColumn<QString>("focus"); // the field with the focus after it; "-": none asked
    QTest::addColumn<int>("clicks");    // of the button
    QTest::newRow("click on another field") << "click b" << "b" << 0;
    QTest::newRow("click on a button") << "click button" << "button" << 1;
    QTest::newRow("click in the field") << "click a" << "a" << 0;
    QTest::newRow("Esc, which only closes it") << "Esc" << "a" << 0;
    QTest::newRow("another window active") << "other window" << "-" << 0;
    QTest::newRow("window hidden") << "hide" << "-" << 0;
    QTest::newRow("field deleted") << "delete a" << "-" << 0;
}

void TestXiaoXi::bubbleLeavesClicksAndKeysToTheFields()
{
    QFETCH(QString, then);
    QFETCH(QString, focus);
    QFETCH(int, clicks);

    QDialog window; // Esc would close it
    window.setGeometry(300, 200, 400, 300);
    QPointer<QLineEdit> a = new QLineEdit(&window);
    a->setObjectName(QStringLiteral("a"));
    a->setGeometry(20, 20, 150, 24);
    QLineEdit b(&window);
    b.setObjectName(QStringLiteral("b"));
    b.setGeometry(20, 220, 150, 24);
    QPushButton button(QStringLiteral("OK"), &window);
    button.setObjectName(QStringLiteral("button"));
    button.setGeometry(200, 220, 80, 30);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    clinictest::shuBiaoDianJi(a);
    QTRY_VERIFY(a->hasFocus());

    QPointer<QWidget> bubble = Glo_QiPaoTiShi(a, QStringLiteral("x"), QiPao_XiaFang);
    QVERIFY(bubble && bubble->isVisible());
    auto closeBubble = qScopeGuard([&bubble] { if (bubble) bubble->close(); });
    // Typing goes on into the field, and the bubble stays.
    clinictest::jianPanShuRu(a, {QStringLiteral("x1")});
    const QString typed = a->text();
    QVERIFY(bubble && bubble->isVisible());

    QWidget other;
    if (then.startsWith(QLatin1String("click "))) {
        clinictest::shuBiaoDianJi(window.findChild<QWidget*>(then.mid(6)));
    } else if (then == QLatin1String("Esc")) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    } else if (then == QLatin1String("other window")) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (then == QLatin1String("hide")) {
        window.hide();
    } else {
        delete a;
    }
    const bool closed = QTest::qWaitFor([&bubble] { return !bubble; });
    // What was typed, the focus, the button's clicks, the bubble.
    const QWidget* has = QApplication::focusWidget();
    const QString seen = QStringLiteral("%1|%2|%3|%4")
                             .arg(typed, focus == QLatin1String("-") ? focus : has ? has->objectName() : QString())
                             .arg(clicked.count())
                             .arg(closed ? QStringLiteral("closed") : QStringLiteral("open"));
    QCOMPARE(seen, QStringLiteral("x1|%1|%2|closed").arg(focus).arg(clicks));
}

void TestXiaoXi::centre_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("expected");

    // Target window at (100, 50), 400 x 300.
    QTest::newRow("narrower and lower") << QRect(0, 0, 200, 100) << QPoint(100 + 100, 50 + 100);
    QTest::newRow("odd difference truncated") << QRect(0, 0, 201, 101) << QPoint(100 + 99, 50 + 99);
    QTest::newRow("narrower but taller") << QRect(0, 0, 200, 400) << QPoint(100 + 100, 50 - 50);
    QTest::newRow("as wide as the target") << QRect(7, 9, 400, 100) << QPoint(7, 9);
    QTest::newRow("wider") << QRect(7, 9, 500, 100) << QPoint(7, 9);
}

void TestXiaoXi::centre()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, expected);

    QWidget target;
    target.setGeometry(100, 50, 400, 300);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QWidget w;
    w.setGeometry(window);
    w.move(window.topLeft());

    Glo_JuZhongXianShi(&w, &target);
    QCOMPARE(w.pos(), expected);
    QCOMPARE(w.size(), window.size());
}

void TestXiaoXi::centreOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget w;
    w.resize(screen.width() / 2, 100);
    Glo_JuZhongXianShi(&w, nullptr);
    QCOMPARE(w.pos(), QPoint((screen.width() - w.width()) / 2, (screen.height() - 100) / 2));
    Glo_JuZhongXianShi(nullptr, nullptr);
}

void TestXiaoXi::animationFromCurrentValue()
{
    QWidget target;
    target.setGeometry(10, 20, 50, 50);
    QObject owner;

    Glo_ShuXingDongHua(&target, "no_such_property", QVariant(), QPoint(0, 0), 50, &owner);
    Glo_ShuXingDongHua(nullptr, "pos", QVariant(), QPoint(0, 0), 50, &owner);
    QVERIFY(!owner.findChild<QPropertyAnimation*>());

    Glo_ShuXingDongHua(&target, "pos", QVariant(), QPoint(110, 20), 50, &owner);
    QPointer<QPropertyAnimation> animation = owner.findChild<QPropertyAnimation*>();
    QVERIFY(animation);
    QCOMPARE(animation->startValue().toPoint(), QPoint(10, 20));
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutInQuad);
    QTRY_VERIFY(!animation); // deletes itself when done
    QCOMPARE(target.pos(), QPoint(110, 20));

    Glo_ShuXingDongHua(&target, "pos", QPoint(0, 0), QPoint(5, 5), 50, &owner);
    QCOMPARE(owner.findChild<QPropertyAnimation*>()->startValue().toPoint(), QPoint(0, 0));
}

void TestXiaoXi::menuFromItems()
{
    QMenu menu;
    Receiver receiver;
    TCaiDanXiang enabled{QStringLiteral("皮肤一"), 11, false, true};
    TCaiDanXiang separator{QStringLiteral("ignored"), 0, true, true};
    TCaiDanXiang disabled{QStringLiteral("皮肤二"), 12, false, false};
    Glo_GouZaoCaiDan(&menu, {enabled, separator, disabled}, &receiver, "Cao_XuanZe( bool )");

    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QStringLiteral("皮肤一"));
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->text(), QStringLiteral("皮肤二"));
    QVERIFY(!actions[2]->isEnabled());
    QCOMPARE(actions[2]->data().toInt(), 12);

    actions[0]->trigger();
    QVERIFY(receiver.got.isEmpty()); // queued: runs after the menu closed
    QTRY_COMPARE(receiver.got, QVariantList{11});

    // The disabled item was never connected.
    actions[2]->setEnabled(true);
    actions[2]->trigger();
    QTest::qWait(20);
    QCOMPARE(receiver.got, QVariantList{11});

    // A slot the receiver lacks: items are added, triggering calls nothing.
    QMenu other;
    Glo_GouZaoCaiDan(&other, {enabled}, &receiver, "Cao_BuCunZai(bool)");
    QCOMPARE(other.actions().size(), 1);
    other.actions()[0]->trigger();
    QTest::qWait(20);
    QCOMPARE(receiver.got.size(), 1);
}

void TestXiaoXi::menuLeftAloneWithoutItems()
{
    QMenu menu;
    menu.addAction(QStringLiteral("old"));
    Receiver receiver;
    Glo_GouZaoCaiDan(&menu, {}, &receiver, "Cao_XuanZe(bool)");
    Glo_GouZaoCaiDan(&menu, {TCaiDanXiang{QStringLiteral("x"), 1, false, true}}, nullptr, "Cao_XuanZe(bool)");
    Glo_GouZaoCaiDan(nullptr, {TCaiDanXiang{QStringLiteral("x"), 1, false, true}}, &receiver, "Cao_XuanZe(bool)");
    QCOMPARE(menu.actions().size(), 1);
}

void TestXiaoXi::widenComboList_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("width"); // -1: unchanged

    QTest::newRow("half again") << 50 << 301;
    QTest::newRow("double") << 100 << 402;
    QTest::newRow("largest") << 1000 << 2211;
    QTest::newRow("zero") << 0 << -1;
    QTest::newRow("too much") << 1001 << -1;
}

void TestXiaoXi::widenComboList()
{
    QFETCH(int, percent);
    QFETCH(int, width);

    QComboBox box;
    box.resize(201, 30);
    const QSize before = box.view()->maximumSize();
    Glo_KuoKuanXiaLaLieBiao(&box, ushort(percent));
    if (width < 0) {
        QCOMPARE(box.view()->maximumSize(), before);
    } else {
        QCOMPARE(box.view()->minimumWidth(), width);
        // Never narrower than its widest item, added later too: no item shows cut.
        box.addItem(QString(400, QLatin1Char('W')));
        QTRY_VERIFY(box.view()->minimumWidth() >= box.view()->sizeHintForColumn(0));
        QVERIFY(box.view()->minimumWidth() > width || width > box.view()->sizeHintForColumn(0));
    }
}

void TestXiaoXi::popupPosition()
{
    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    QPushButton button(&window);
    button.setGeometry(20, 30, 80, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(Glo_TanChuWeiZhi(&button), QPoint(320, 254));

    QPushButton lonely;
    QCursor::setPos(123, 45);
    QCOMPARE(Glo_TanChuWeiZhi(&lonely), QCursor::pos());
}

void TestXiaoXi::popupStaysOnItsScreen_data()
{
    // The tests' screens: 1366x728 at the origin, 1600x960 right of it.
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("under the anchor") << QRect(100, 100, 600, 500) << QRect(20, 30, 80, 25) << QSize(350, 400)
                                      << QRect(120, 154, 350, 400);
    QTest::newRow("no room below: above it") << QRect(100, 200, 600, 500) << QRect(20, 450, 80, 25)
                                             << QSize(350, 400) << QRect(120, 250, 350, 400);
    QTest::newRow("past the right edge") << QRect(950, 100, 400, 300) << QRect(300, 30, 80, 25) << QSize(350, 400)
                                         << QRect(1016, 154, 350, 400);
    QTest::newRow("second screen, bottom right") << QRect(2500, 600, 400, 300) << QRect(300, 250, 80, 25)
                                                 << QSize(350, 400) << QRect(2616, 450, 350, 400);
    QTest::newRow("larger than the screen") << QRect(100, 100, 600, 500) << QRect(20, 30, 80, 25)
                                            << QSize(1500, 900) << QRect(0, 0, 1366, 728);
}

void TestXiaoXi::popupStaysOnItsScreen()
{
    QFETCH(QRect, window);
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QWidget host;
    host.setGeometry(window);
    QPushButton button(&host);
    button.setGeometry(anchor);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QScreen* screen = QGuiApplication::screenAt(expected.center());
    QVERIFY(screen);
    QCOMPARE(host.screen(), screen);

    QWidget popup(nullptr, Qt::Popup);
    popup.resize(size);
    Glo_XianShiTanChuang(&popup, &button);
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.geometry(), expected);
    QCOMPARE(popup.screen(), screen);
}

void TestXiaoXi::statusBarMessage()
{
    QVERIFY(!Glo_ZhuChuangKou);
    Glo_ZhuangTaiLanXiaoXi(QStringLiteral("no main window yet"), 0); // must not crash

    QMainWindow main;
    Glo_ZhuChuangKou = &main;
    Glo_ZhuangTaiLanXiaoXi(QStringLiteral("数据已保存"), 0);
    QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("数据已保存"));
    Glo_ZhuangTaiLanXiaoXi(QStringLiteral("短暂"), 30);
    QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("短暂"));
    QTRY_VERIFY(main.statusBar()->currentMessage().isEmpty());
    Glo_ZhuChuangKou = nullptr;
}

void TestXiaoXi::buttonInLineEdit()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->resize(200, 30);
    auto* button = new QToolButton;
    button->setMinimumSize(44, 24); // as the forms give it
    Glo_FuJiaShuRuKuangAnNiu(edit, button);
    Glo_FuJiaShuRuKuangAnNiu(nullptr, button);
    Glo_FuJiaShuRuKuangAnNiu(edit, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(button->styleSheet(), QStringLiteral("font: 10pt \"Tahoma\";"));
    QVERIFY(edit->isAncestorOf(button));
    QVERIFY(button->isVisible());
    QVERIFY(button->geometry().center().x() > edit->width() / 2); // trailing end
    QVERIFY2(edit->rect().contains(button->geometry()), "the button lies inside the edit, not cut by its edge");
    QCOMPARE(edit->actions().size(), 1);
}

void TestXiaoXi::insertText_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    QTest::newRow("at cursor") << 3 << 3 << false << "abcXYdef" << "";
    QTest::newRow("at cursor, selected") << 3 << 3 << true << "abcXYdef" << "XY";
    QTest::newRow("after a forward selection") << 2 << 4 << true << "abcdXYef" << "XY";
    QTest::newRow("before a backward selection") << 4 << 2 << true << "abXYcdef" << "XY";
}

void TestXiaoXi::insertText()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(bool, select);
    QFETCH(QString, text);
    QFETCH(QString, selected);

    QTextEdit edit;
    edit.setPlainText(QStringLiteral("abcdef"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);

    Glo_ChaRuWenBen(&edit, QStringLiteral("XY"), select);
    QCOMPARE(edit.toPlainText(), text);
    if (select)
        QCOMPARE(edit.textCursor().selectedText(), selected);

    Glo_ChaRuWenBen(&edit, QString(), true);
    Glo_ChaRuWenBen(nullptr, QStringLiteral("x"), true);
    QCOMPARE(edit.toPlainText(), text);
}

void TestXiaoXi::fileDialog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("导出.xls"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    xiaoXiWhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(Glo_XuanZeWenJian(nullptr, true, QStringLiteral("*.xls"), QStringLiteral("打开")), QString());

    bool readOnly = false;
    xiaoXiWhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        readOnly = dialog->testOption(QFileDialog::ReadOnly);
        chooseFile(dialog, path);
    });
    QCOMPARE(Glo_XuanZeWenJian(nullptr, true, QStringLiteral("*.xls"), QStringLiteral("打开")), path);
    QVERIFY(readOnly);

    const QString newPath = dir.filePath(QStringLiteral("新.xls"));
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    xiaoXiWhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        mode = dialog->acceptMode();
        chooseFile(dialog, newPath);
    });
    QCOMPARE(Glo_XuanZeWenJian(nullptr, false, QStringLiteral("*.xls"), QStringLiteral("保存")), newPath);
    QCOMPARE(mode, QFileDialog::AcceptSave);
}

QTEST_MAIN(TestXiaoXi)
#include "tst_xiaoxi.moc"
