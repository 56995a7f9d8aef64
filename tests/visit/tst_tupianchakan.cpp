#include "PanelAnswers.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TTuPianChaKan.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>
#include <QTest>

using namespace paneltest;
using shelltest::JianShi;

// The picture viewer: one given picture, a patient's attachments browsed
// oldest first, the picture operations and the wheel zoom (which keeps what
// was done to the picture); and the registration desk's photo view.
class TestTuPianChaKan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void singlePictureIsShownAsGiven();
    void operationsAccumulate_data();
    void operationsAccumulate();
    void greyThenInverted();
    void zoomKeepsWhatWasDone_data();
    void zoomKeepsWhatWasDone();
    void withoutPictureNothingHappens();
    void browsingStepsOldestFirst();
    void browsingPatientWithoutAttachments();
    void registrationPhotoOpensTheViewer();
    void fitsEveryScreen();

private:
    TTuPianChaKan* single(const QByteArray& bytes, const QString& caption = QStringLiteral("说明"));
    QImage shown() const { return label()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    QLabel* label() const { return m_viewer->findChild<QLabel*>(QStringLiteral("label_TuPian")); }
    QString caption() const { return m_viewer->findChild<QLabel*>(QStringLiteral("label_MiaoShu"))->text(); }
    void press(const char* button) { m_viewer->findChild<QPushButton*>(QLatin1String(button))->click(); }
    // One wheel step over the picture; whether the viewer took the event.
    bool wheel(int delta)
    {
        QWheelEvent event(QPointF(5, 5), label()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(label(), &event);
        return event.isAccepted();
    }
    static int attach(int patient, const QByteArray& bytes, const QString& summary, const QString& importedAt);

    shelltest::HuanJing* m_env = nullptr;
    QPointer<TTuPianChaKan> m_viewer;
};

void TestTuPianChaKan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestTuPianChaKan::init()
{
    m_env = new shelltest::HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
}

void TestTuPianChaKan::cleanup()
{
    delete m_viewer;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TTuPianChaKan*>(w))
            delete w;
    delete m_env;
}

TTuPianChaKan* TestTuPianChaKan::single(const QByteArray& bytes, const QString& text)
{
    m_viewer = new TTuPianChaKan(Glo_DangQianHuiHua, bytes, text, -1, nullptr);
    m_viewer->show();
    return m_viewer;
}

int TestTuPianChaKan::attach(int patient, const QByteArray& bytes, const QString& summary, const QString& importedAt)
{
    const int sn = dm()->ZengJiaFuJian(*Glo_DangQianHuiHua, patient, bytes, RivaZedIre::GuanLianLeiXing_WeiGuanLian,
                                       QStringLiteral("f"), summary);
    if (sn > 0)
        clinictest::exec(QStringLiteral("UPDATE G_FJ_A1 SET DAORUSHIJIAN = '%1' WHERE LIUSHUISN = %2").arg(importedAt).arg(sn));
    return sn;
}

void TestTuPianChaKan::singlePictureIsShownAsGiven()
{
    single(encoded(quadrants(120, 80)), QStringLiteral("120 x 80 (0.01 MB)"));
    QCOMPARE(m_viewer->windowTitle(), QStringLiteral("图片查看"));
    QCOMPARE(caption(), QStringLiteral("120 x 80 (0.01 MB)"));
    QCOMPARE(shown(), quadrants(120, 80));
    for (const char* name : {"pushButton_ShangYiZhang", "pushButton_XiaYiZhang"}) {
        auto* b = m_viewer->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(!b->isVisible() && !b->isEnabled());
    }
    // 退出 closes and deletes the window.
    press("pushButton_TuiChu");
    QTRY_VERIFY(m_viewer.isNull());
}

// Corners read clockwise from the top-left: red, green, yellow, blue.
void TestTuPianChaKan::operationsAccumulate_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QColor>>("corners"); // top-left, top-right, bottom-left, bottom-right

    const QColor r(200, 0, 0), g(0, 200, 0), b(0, 0, 200), y(200, 200, 0);
    const QString cw = QStringLiteral("pushButton_XuanZhuan_ShunShiZhen");
    const QString ccw = QStringLiteral("pushButton_XuanZhuan_NiShiZhen");
    QTest::newRow("clockwise") << QStringList{cw} << QSize(80, 120) << QList<QColor>{b, r, y, g};
    QTest::newRow("anticlockwise") << QStringList{ccw} << QSize(80, 120) << QList<QColor>{g, y, r, b};
    QTest::newRow("four clockwise") << QStringList{cw, cw, cw, cw} << QSize(120, 80) << QList<QColor>{r, g, b, y};
    QTest::newRow("there and back") << QStringList{cw, ccw} << QSize(120, 80) << QList<QColor>{r, g, b, y};
    const QColor inverted(55, 255, 255);
    QTest::newRow("inverted") << QStringList{QStringLiteral("pushButton_XuanZhuan_FanSe")} << QSize(120, 80)
                              << QList<QColor>{inverted, QColor(255, 55, 255), QColor(255, 255, 55), QColor(55, 55, 255)};
    QTest::newRow("restored")
        << QStringList{cw, QStringLiteral("pushButton_XuanZhuan_HuiSe"), QStringLiteral("pushButton_XuanZhuan_FanSe"),
                       QStringLiteral("pushButton_XuanZhuan_HuiFuYuanTu")}
        << QSize(120, 80) << QList<QColor>{r, g, b, y};
}

void TestTuPianChaKan::operationsAccumulate()
{
    QFETCH(QStringList, buttons);
    QFETCH(QSize, size);
    QFETCH(QList<QColor>, corners);
    single(encoded(quadrants(120, 80)));
    for (const QString& b : buttons)
        press(qPrintable(b));
    const QImage picture = shown();
    QCOMPARE(picture.size(), size);
    for (int i = 0; i < corners.size(); ++i)
        QVERIFY2(near(corner(picture, i), corners.at(i)),
                 qPrintable(QStringLiteral("corner %1 is %2").arg(i).arg(corner(picture, i).name())));
}

void TestTuPianChaKan::greyThenInverted()
{
    single(encoded(quadrants(120, 80)));
    press("pushButton_XuanZhuan_HuiSe");
    QList<int> grey;
    for (int i = 0; i < 4; ++i) {
        const QColor c = corner(shown(), i);
        QVERIFY(c.red() == c.green() && c.green() == c.blue());
        grey << c.red();
    }
    QVERIFY(grey.at(0) != grey.at(1)); // still a picture, not one flat grey
    // The inversion works on the grey picture, not on the stored colours.
    press("pushButton_XuanZhuan_FanSe");
    for (int i = 0; i < 4; ++i) {
        const QColor c = corner(shown(), i);
        QVERIFY2(qAbs(c.red() - (255 - grey.at(i))) <= 2 && c.red() == c.green() && c.green() == c.blue(),
                 qPrintable(c.name()));
    }
}

void TestTuPianChaKan::zoomKeepsWhatWasDone_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QSize>("after");

    QTest::newRow("larger") << QSize(120, 90) << false << 120 << QSize(132, 99);
    QTest::newRow("not below 100 high") << QSize(120, 90) << false << -120 << QSize(120, 90);
    QTest::newRow("smaller") << QSize(101, 101) << false << -120 << QSize(90, 90);
    // Turned a quarter, then zoomed: still turned.
    QTest::newRow("rotated, larger") << QSize(120, 80) << true << 120 << QSize(88, 132);
    QTest::newRow("rotated, smaller") << QSize(200, 120) << true << -120 << QSize(108, 180);
}

void TestTuPianChaKan::zoomKeepsWhatWasDone()
{
    QFETCH(QSize, picture);
    QFETCH(bool, rotate);
    QFETCH(int, delta);
    QFETCH(QSize, after);
    single(encoded(quadrants(picture.width(), picture.height())));
    if (rotate)
        press("pushButton_XuanZhuan_ShunShiZhen");
    QVERIFY(wheel(delta)); // consumed: over a picture the wheel never scrolls
    const QImage zoomed = shown();
    QCOMPARE(zoomed.size(), after);
    const QColor r(200, 0, 0), g(0, 200, 0), b(0, 0, 200);
    QVERIFY(near(corner(zoomed, 0), rotate ? b : r));
    QVERIFY(near(corner(zoomed, 1), rotate ? r : g));

    // A further turn and step keep both; restoring gives the stored picture.
    press("pushButton_XuanZhuan_NiShiZhen");
    QVERIFY(wheel(120));
    QVERIFY(near(corner(shown(), 0), rotate ? r : g));
    press("pushButton_XuanZhuan_HuiFuYuanTu");
    QCOMPARE(shown(), quadrants(picture.width(), picture.height()));
}

void TestTuPianChaKan::withoutPictureNothingHappens()
{
    // Bytes that are no picture: nothing shown, every operation idle, the wheel left to the scroll area.
    single(QByteArray("not a picture"), QStringLiteral("坏图"));
    QCOMPARE(caption(), QStringLiteral("坏图"));
    for (const char* b : {"pushButton_XuanZhuan_ShunShiZhen", "pushButton_XuanZhuan_NiShiZhen",
                          "pushButton_XuanZhuan_HuiSe", "pushButton_XuanZhuan_FanSe", "pushButton_XuanZhuan_HuiFuYuanTu"})
        press(b);
    QVERIFY(label()->pixmap().isNull());
    wheel(120);
    QVERIFY(label()->pixmap().isNull());
}

void TestTuPianChaKan::browsingStepsOldestFirst()
{
    QVERIFY(clinictest::addPatient(3001));
    QVERIFY(clinictest::addPatient(3002, QStringLiteral("李四")));
    // Imported out of order; a summary with placeholders and quotes is shown as typed.
    const int newest = attach(3001, QByteArray("no picture"), QStringLiteral("坏"), QStringLiteral("2024-03-03 09:00:00"));
    const int oldest = attach(3001, encoded(quadrants(120, 80)), QStringLiteral("50% 'x' %1"),
                              QStringLiteral("2024-01-01 08:30:00"));
    const int middle = attach(3001, encoded(quadrants(60, 40)), QStringLiteral("复查"), QStringLiteral("2024-02-02 10:15:00"));
    QVERIFY(attach(3002, encoded(quadrants(30, 30)), QStringLiteral("别人的"), QStringLiteral("2023-01-01 00:00:00")) > 0);
    QVERIFY(newest > 0 && oldest > 0 && middle > 0);

    m_viewer = new TTuPianChaKan(Glo_DangQianHuiHua, encoded(quadrants(10, 10)), QString(), 3001, nullptr);
    m_viewer->show();
    // Shown from the event loop, after the constructor returned.
    QVERIFY(label()->pixmap().isNull());
    QTRY_COMPARE(label()->pixmap().size(), QSize(120, 80));
    const QString first = caption();
    QVERIFY2(first.startsWith(QStringLiteral("导入时间:2024-01-01 08:30 (尺寸:120 x 80,大小 ")), qPrintable(first));
    QVERIFY2(first.endsWith(QStringLiteral("摘要: 50% 'x' %1")), qPrintable(first));
    auto* prev = m_viewer->findChild<QPushButton*>(QStringLiteral("pushButton_ShangYiZhang"));
    auto* next = m_viewer->findChild<QPushButton*>(QStringLiteral("pushButton_XiaYiZhang"));
    QVERIFY(prev->isVisible() && prev->isEnabled() && next->isVisible() && next->isEnabled());

    prev->click(); // the oldest: nothing
    QTest::qWait(50);
    QCOMPARE(caption(), first);
    next->click();
    QTRY_COMPARE(label()->pixmap().size(), QSize(60, 40));
    const QString second = caption();
    QVERIFY(second.contains(QStringLiteral("2024-02-02 10:15")) && second.endsWith(QStringLiteral("复查")));
    // The newest does not decode: no picture, the caption of the former stays.
    next->click();
    QTRY_VERIFY(label()->pixmap().isNull());
    QCOMPARE(caption(), second);
    next->click(); // the newest: nothing
    QTest::qWait(50);
    QVERIFY(label()->pixmap().isNull());
    prev->click();
    QTRY_COMPARE(label()->pixmap().size(), QSize(60, 40));
}

void TestTuPianChaKan::browsingPatientWithoutAttachments()
{
    m_viewer = new TTuPianChaKan(Glo_DangQianHuiHua, encoded(quadrants(10, 10)), QStringLiteral("无附件"), 3999, nullptr);
    m_viewer->show();
    QTest::qWait(50);
    QCOMPARE(caption(), QStringLiteral("无附件"));
    QVERIFY(label()->pixmap().isNull());
    press("pushButton_XiaYiZhang");
    press("pushButton_ShangYiZhang");
    QTest::qWait(50);
    QVERIFY(label()->pixmap().isNull());
}

void TestTuPianChaKan::registrationPhotoOpensTheViewer()
{
    QPointer<TGuaHaoDengJiGuanLi> desk = new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua);
    desk->show();
    auto* photo = desk->findChild<QLabel*>(QStringLiteral("label_ZhaoPian"));
    auto* view = desk->findChild<QAction*>(QStringLiteral("action_TouXiang_ChaKan"));

    // The photo menu offers the large view first.
    QStringList entries;
    JianShi<QMenu> menu([&](QMenu* m) {
        for (QAction* a : m->actions())
            if (!a->isSeparator())
                entries << a->objectName();
        m->close();
    });
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), photo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(photo, &click);
    QCOMPARE(entries, (QStringList{QStringLiteral("action_TouXiang_ChaKan"), QStringLiteral("action_TouXiang_DaoRu"),
                                   QStringLiteral("action_TouXiang_PaiZhao"), QStringLiteral("action_TouXiang_QingChu")}));

    // Without a photo the view opens nothing.
    view->trigger();
    QVERIFY(!shelltest::dingCengChuangKou<TTuPianChaKan>());

    const QString file = m_env->filePath(QStringLiteral("photo.png"));
    const QByteArray bytes = encoded(quadrants(90, 120));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    {
        JianShi<QFileDialog> dialog([&](QFileDialog* d) { shelltest::xuanZeWenJian(d, file); });
        desk->findChild<QAction*>(QStringLiteral("action_TouXiang_DaoRu"))->trigger();
    }
    view->trigger();
    m_viewer = shelltest::dingCengChuangKou<TTuPianChaKan>();
    QVERIFY(m_viewer);
    QCOMPARE(caption(), QStringLiteral("90 x 120 (0 MB)"));
    QCOMPARE(shown(), quadrants(90, 120));
    // It stands on its own: the desk going leaves it open.
    delete desk;
    QVERIFY(m_viewer && m_viewer->isVisible());
}

void TestTuPianChaKan::fitsEveryScreen()
{
    const QByteArray bytes = encoded(quadrants(600, 400));
    CLINIC_FIT_CHECK("TTuPianChaKan", [bytes] {
        return new TTuPianChaKan(Glo_DangQianHuiHua, bytes,
                                 RivaZedIre::T283_DaoRuShiJianChiCun.arg(QStringLiteral("2024-01-01 08:30"),
                                                                         QStringLiteral("600"), QStringLiteral("400"),
                                                                         QStringLiteral("0.23"), QStringLiteral("胸片复查")),
                                 -1, nullptr);
    });
}

QTEST_MAIN(TestTuPianChaKan)
#include "tst_tupianchakan.moc"
