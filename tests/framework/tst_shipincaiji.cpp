#include "RivaZedIre.h"
#include "support/FitCheck.h"
#include "TDengLuHuiHua.h"
#include "TShiPinCaiJi.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaDevices>
#include <QLayout>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

// The camera dialog. There is no camera here: the dialog must come up empty,
// take nothing and leave the caller's bytes alone; the picture path is driven
// by handing the dialog a captured frame.
class tst_ShiPinCaiJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutCameraNothingIsTaken();
    void capturedFrameBecomesPng();
    void windowsFitTheScreen();

private:
    static QImage testImage();
    TDengLuHuiHua m_login;
};

QImage tst_ShiPinCaiJi::testImage()
{
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 160, y * 2, (x * y) % 251));
    return image;
}

void tst_ShiPinCaiJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    QVERIFY2(QMediaDevices::videoInputs().isEmpty(), "this test expects a machine without a camera");
}

void tst_ShiPinCaiJi::withoutCameraNothingIsTaken()
{
    QByteArray picture("held before");
    TShiPinCaiJi dialog(&m_login, &picture);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("视频采集"));
    QCOMPARE(dialog.size(), QSize(611, 492));
    QVERIFY(dialog.findChild<QLabel*>("label_ZhuBiaoTi")->text().contains(QStringLiteral("视频采集")));

    QCOMPARE(dialog.findChild<QComboBox*>("comboBox_SheXiangTouLieBiao")->count(), 0);
    QCOMPARE(dialog.findChild<QComboBox*>("comboBox_SheXiangTouCanShu")->count(), 0);
    auto* setting = dialog.findChild<QComboBox*>("comboBox_ZhuaPaiSheZhi");
    QCOMPARE(setting->count(), 3);
    QCOMPARE(setting->itemText(0), QStringLiteral("图片按效果最好拍摄"));
    QCOMPARE(setting->itemText(2), QStringLiteral("图片按容量最小拍摄"));

    // The frame says there is no camera; the viewfinder stays hidden and
    // "拍一张" cannot be pressed.
    auto* frame = dialog.findChild<QFrame*>("frame");
    QWidget* viewfinder = nullptr;
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qstrcmp(child->metaObject()->className(), "QVideoWidget") == 0)
            viewfinder = child;
    }
    QVERIFY(viewfinder);
    dialog.show();
    auto* notice = frame->findChild<QLabel*>("label_MeiYouSheXiangTou");
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("没有找到摄像头。请连接摄像头后重新打开本窗口。"));
    QVERIFY(!viewfinder->isVisible());
    QVERIFY(!dialog.findChild<QPushButton*>("pushButton_PaiYiZhang")->isEnabled());
    dialog.hide();

    // A click on "拍一张" does nothing and "退出" rejects, with no message and
    // the bytes untouched. Driven step by step, not by timers inside a modal
    // loop: however slow the machine, nothing waits for a timer to fire, and
    // a box that came up would be counted and closed rather than wait.
    int boxes = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialog) {
            ++boxes;
            modal->close();
        }
    });
    poll.start(10);
    dialog.open();
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>("pushButton_PaiYiZhang")->click();
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>("pushButton_TuiChu")->click();
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(boxes, 0);
    QCOMPARE(picture, QByteArray("held before"));
}

void tst_ShiPinCaiJi::capturedFrameBecomesPng()
{
    const QImage image = testImage();
    QByteArray bytes[3];
    for (int setting = 0; setting < 3; ++setting) {
        bytes[setting] = "held before";
        TShiPinCaiJi dialog(&m_login, &bytes[setting]);
        dialog.findChild<QComboBox*>("comboBox_ZhuaPaiSheZhi")->setCurrentIndex(setting);
        dialog.show();
        QVERIFY(QMetaObject::invokeMethod(&dialog, "Cao_ZhuaQuTuPian", Q_ARG(int, 1), Q_ARG(QImage, image)));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());

        QVERIFY(bytes[setting].startsWith("\x89PNG"));
        QImage decoded;
        QVERIFY(decoded.loadFromData(bytes[setting], "PNG"));
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), image);
    }
    // Smallest file last, largest first; the same picture in each.
    QVERIFY2(bytes[2].size() < bytes[0].size(), qPrintable(QStringLiteral("%1 vs %2").arg(bytes[2].size()).arg(bytes[0].size())));
    QVERIFY(bytes[2].size() <= bytes[1].size());
}

void tst_ShiPinCaiJi::windowsFitTheScreen()
{
    // Checked as it stands at the start-up and the largest font size only: building
    // and tearing down the camera pipeline dozens of times in a row can stall it.
    const QFont kept = QApplication::font();
    for (const int size : {14, 16}) {
        QApplication::setFont(QFont(QStringLiteral("Tahoma"), size));
        QByteArray picture;
        TShiPinCaiJi dialog(&m_login, &picture);
        dialog.show();
        QCoreApplication::processEvents();
        const QStringList faults = clinictest::fitFaultsNow(&dialog, QStringLiteral("TShiPinCaiJi %1pt").arg(size));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(dialog.grab().save(QStringLiteral("%1/TShiPinCaiJi_jianti_%2_wu.png")
                                       .arg(clinictest::screenshotDir()).arg(size)));
    }
    QApplication::setFont(kept);
}

QTEST_MAIN(tst_ShiPinCaiJi)
#include "tst_shipincaiji.moc"
