#include "ShellTest.h"
#include "support/FitCheck.h"

#include "Glo_FanYi.h"
#include "TZhuChuangKou.h"

#include <QFileInfo>
#include <QMenu>
#include <QTranslator>
#include <QCoreApplication>
#include <QTest>

using namespace shelltest;

// The compiled-in skins: all ten ship, each readable, and the skin menu
// names them in the chosen script.
class TestPiFu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySkinShips();
    void everySkinIsReadable_data();
    void everySkinIsReadable();
    void skinMenuSpeaksTheChosenScript();
};

void TestPiFu::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestPiFu::everySkinShips()
{
    QStringList names;
    for (const QString& path : clinictest::skinPaths())
        names << QFileInfo(path).baseName();
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("AMOLED"), QStringLiteral("Aqua"), QStringLiteral("Diplaytap"),
                                 QStringLiteral("HuiSe-1"), QStringLiteral("Integrid"), QStringLiteral("LanSe"),
                                 QStringLiteral("MacOS"), QStringLiteral("Remover"), QStringLiteral("Toolery"),
                                 QStringLiteral("Ubuntu")}));
}

void TestPiFu::everySkinIsReadable_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : clinictest::skinPaths())
        QTest::newRow(qPrintable(QFileInfo(path).baseName())) << path;
}

void TestPiFu::everySkinIsReadable()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll());
    // Read as Latin-1 up to the first zero byte, so it must be plain ASCII.
    for (const QChar c : sheet)
        QVERIFY2(c.unicode() > 0 && c.unicode() < 128, qPrintable(path));
    const QStringList faults = clinictest::contrastFaults(sheet, QFileInfo(path).baseName());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPiFu::skinMenuSpeaksTheChosenScript()
{
    HuanJing env;
    QVERIFY(env.ok());
    QList<QTranslator*> traditional = Glo_ZhuangZaiFanYi(false);
    QVERIFY(!traditional.isEmpty());
    RivaZedIre::ChuShiHua();
    // Deleted before the event loop runs, so its queued login never comes up.
    auto* window = new TZhuChuangKou;
    QMap<QString, QString> names;
    QString fromDisk;
    for (QAction* a : window->findChild<QMenu*>(QStringLiteral("menu_WoDeShiXiang_JieMianPiFuXuanZe"))->actions()) {
        if (a->data().toString().startsWith(QStringLiteral(":/qss/")))
            names.insert(QFileInfo(a->data().toString()).baseName(), a->text());
        else if (a->data().toString() == QStringLiteral("OPEN_QSS_FILE"))
            fromDisk = a->text();
    }
    delete window;
    for (QTranslator* t : traditional) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    RivaZedIre::ChuShiHua();

    QCOMPARE(names.size(), 10);
    QCOMPARE(names.value(QStringLiteral("LanSe")), QStringLiteral("淡藍"));
    QCOMPARE(names.value(QStringLiteral("AMOLED")), QStringLiteral("純黑"));
    QCOMPARE(fromDisk, QStringLiteral("從硬盤選擇QSS皮膚文件(需支援Qt %1)").arg(QString::fromLatin1(qVersion())));
}

QTEST_MAIN(TestPiFu)
#include "tst_pifu.moc"
