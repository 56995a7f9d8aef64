#include "ReportEngine.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Printing through a real CUPS queue: a private cupsd with cups-pdf queues,
// one as the driver ships it and one with 10 mm unprintable edges and no
// custom paper sizes. cups-pdf writes each job as a PDF in the user's ~/PDF.
class TestCups : public QObject
{
    Q_OBJECT

public:
    static QString dir() { return QDir::tempPath() + QStringLiteral("/clinic-cups-%1").arg(getpid()); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsOnTheTemplatesPaper();
    void keepsInsideThePrintersMargins();
    void refusesPaperThePrinterCannotTake();

private:
    // Prints a framed page of the given size; the PDF cups-pdf wrote.
    QString print(const QString& queue, const QString& size, bool* ok, QString* error);
    static QString run(const QString& program, const QStringList& args);

    QProcess m_cupsd;
    QStringList m_written;
};

QString TestCups::run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestCups::initTestCase()
{
    const QString d = dir();
    QDir().mkpath(d);
    for (const char* sub : {"spool", "tmp", "cache", "state", "ppd"})
        QVERIFY(QDir(d).mkpath(QLatin1String(sub)));
    QFile::setPermissions(d + QStringLiteral("/tmp"), QFile::Permissions(0x7777));
    QFile conf(d + QStringLiteral("/cupsd.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                   .arg(d)
                   .toUtf8());
    conf.close();
    QFile files(d + QStringLiteral("/cups-files.conf"));
    QVERIFY(files.open(QIODevice::WriteOnly));
    files.write(QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                               "StateDir %1/state\nErrorLog %1/error_log\nAccessLog %1/access_log\n"
                               "PageLog %1/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                    .arg(d)
                    .toUtf8());
    files.close();

    QFile ppd(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"));
    QVERIFY2(ppd.open(QIODevice::ReadOnly), "cups-pdf is missing: run scripts/setup.sh");
    QString narrow = QString::fromLatin1(ppd.readAll());
    // 10 mm (28.35 points) that the printer cannot print; named sizes only.
    narrow.replace(QStringLiteral("*HWMargins: 0 0 0 0"), QStringLiteral("*HWMargins: 28.35 28.35 28.35 28.35"));
    narrow.replace(QRegularExpression(QStringLiteral("\\*VariablePaperSize.*\\*ParamCustomPageSize HeightOffset[^\\n]*\\n"),
                                      QRegularExpression::DotMatchesEverythingOption),
                   QString());
    static const QRegularExpression area(QStringLiteral("(\\*ImageableArea [^:]+: \")0 0 ([\\d.]+) ([\\d.]+)\""));
    QString out;
    qsizetype at = 0;
    for (auto it = area.globalMatch(narrow); it.hasNext();) {
        const auto m = it.next();
        out += narrow.mid(at, m.capturedStart() - at);
        out += QStringLiteral("%1%2 %2 %3 %4\"")
                   .arg(m.captured(1))
                   .arg(28.35)
                   .arg(m.captured(2).toDouble() - 28.35)
                   .arg(m.captured(3).toDouble() - 28.35);
        at = m.capturedEnd();
    }
    out += narrow.mid(at);
    QFile narrowPpd(d + QStringLiteral("/narrow.ppd"));
    QVERIFY(narrowPpd.open(QIODevice::WriteOnly));
    narrowPpd.write(out.toLatin1());
    narrowPpd.close();

    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                   d + QStringLiteral("/cups-files.conf")});
    QVERIFY2(m_cupsd.waitForStarted(), "cupsd does not start: run scripts/setup.sh");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(d + QStringLiteral("/cups.sock")), 10000);
    const QString sock = d + QStringLiteral("/cups.sock");
    for (const auto& queue : {qMakePair(QStringLiteral("clinicpdf"), ppd.fileName()),
                              qMakePair(QStringLiteral("clinicnarrow"), narrowPpd.fileName())}) {
        const QString result = run(QStringLiteral("lpadmin"), {QStringLiteral("-h"), sock, QStringLiteral("-p"), queue.first,
                                                            QStringLiteral("-E"), QStringLiteral("-v"),
                                                            QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), queue.second});
        QVERIFY2(!result.startsWith(QStringLiteral("FAILED")), qPrintable(result));
    }
    QTRY_VERIFY_WITH_TIMEOUT(QPrinterInfo::availablePrinterNames().contains(QStringLiteral("clinicnarrow")), 10000);
}

void TestCups::cleanupTestCase()
{
    for (const QString& f : std::as_const(m_written))
        QFile::remove(f);
    m_cupsd.terminate();
    m_cupsd.waitForFinished(10000);
    QDir(dir()).removeRecursively();
}

QString TestCups::print(const QString& queue, const QString& size, bool* ok, QString* error)
{
    // A frame drawn around the template's margins (5 mm) and a title.
    const QByteArray bytes =
        QStringLiteral("<report version=\"2\" name=\"t\"><page %1 margin-left=\"5\" margin-top=\"5\" margin-right=\"5\" "
                       "margin-bottom=\"5\"><band kind=\"title\" height=\"20\"><text x=\"0\" y=\"0\" width=\"%2\" "
                       "height=\"20\" border=\"true\" border-width=\"1\">[f_a.名称]</text></band></page></report>")
            .arg(size)
            .arg(QRegularExpression(QStringLiteral("width=\"(\\d+)\"")).match(size).captured(1).toInt() - 10)
            .toUtf8();
    report::Engine engine;
    auto* model = new QStandardItemModel(1, 1);
    model->setHorizontalHeaderLabels({QStringLiteral("名称")});
    model->setItem(0, 0, new QStandardItem(QStringLiteral("示范诊所")));
    engine.dataManager()->addModel(QStringLiteral("f_a"), model, true);
    if (!engine.loadFromByteArray(&bytes))
        return QString();
    const QString title = QStringLiteral("clinicjob%1x%2").arg(getpid()).arg(QDateTime::currentMSecsSinceEpoch());
    engine.setPreviewWindowTitle(title);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    *ok = engine.printReport(&printer);
    *error = engine.lastError();
    if (!*ok)
        return QString();
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    QString found;
    QTest::qWaitFor(
        [&] {
            const QStringList files = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
            if (!files.isEmpty())
                found = out.filePath(files.first());
            return !found.isEmpty();
        },
        60000);
    // cups-pdf writes the file, then closes it; wait until it is whole.
    if (!found.isEmpty()) {
        m_written << found;
        QTest::qWaitFor([&] { return run(QStringLiteral("pdfinfo"), {found}).contains(QStringLiteral("Pages:")); },
                        20000);
    }
    return found;
}

// The inked box of the first page in millimetres and the paper's size.
static QRectF inkBox(const QString& pdf, QSizeF* paper)
{
    const QString base = TestCups::dir() + QStringLiteral("/ink");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50.8"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QRectF();
    const QImage image(base + QStringLiteral(".pgm")); // 2 pixels per millimetre
    *paper = QSizeF(image.width() / 2.0, image.height() / 2.0);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return right < 0 ? QRectF() : QRectF(left / 2.0, top / 2.0, (right - left + 1) / 2.0, (bottom - top + 1) / 2.0);
}

void TestCups::printsOnTheTemplatesPaper()
{
    bool ok = false;
    QString error;
    const QString pdf = print(QStringLiteral("clinicpdf"), QStringLiteral("width=\"210\" height=\"148\""), &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote nothing");
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QSizeF paper;
    const QRectF ink = inkBox(pdf, &paper);
    // A5, and the frame whole at its place: the long side stays the long side.
    QVERIFY(qAbs(qMax(paper.width(), paper.height()) - 210) <= 1);
    QVERIFY(qAbs(qMin(paper.width(), paper.height()) - 148) <= 1);
    QVERIFY2(qMax(ink.width(), ink.height()) > 198, qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
}

void TestCups::keepsInsideThePrintersMargins()
{
    bool ok = false;
    QString error;
    const QString pdf = print(QStringLiteral("clinicnarrow"), QStringLiteral("width=\"210\" height=\"148\""), &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote nothing");
    QSizeF paper;
    const QRectF ink = inkBox(pdf, &paper);
    QVERIFY(!ink.isEmpty());
    // The 5 mm template margins are narrower than the printer's 10 mm: the
    // page is shrunk into what the printer can print, nothing is cut off.
    const qreal edge = qMin(qMin(ink.left(), ink.top()), qMin(paper.width() - ink.right(), paper.height() - ink.bottom()));
    QVERIFY2(edge >= 9.5, qPrintable(QString::number(edge)));
    QVERIFY2(qMax(ink.width(), ink.height()) > 185, qPrintable(QString::number(qMax(ink.width(), ink.height()))));
}

void TestCups::refusesPaperThePrinterCannotTake()
{
    bool ok = true;
    QString error;
    print(QStringLiteral("clinicnarrow"), QStringLiteral("width=\"1500\" height=\"100\""), &ok, &error);
    QVERIFY(!ok);
    QVERIFY2(error.contains(QStringLiteral("clinicnarrow")) && error.contains(QStringLiteral("1500")), qPrintable(error));
}

static const bool tstCupsRegistered = clinictest::registerTest(__FILE__, [](int argc, char** argv) {
    // libcups reads its server once, before the first printer is looked up.
    qputenv("CUPS_SERVER", (TestCups::dir() + QStringLiteral("/cups.sock")).toLocal8Bit());
    QApplication app(argc, argv);
    TestCups test;
    return QTest::qExec(&test, argc, argv);
});

#include "tst_cups.moc"
