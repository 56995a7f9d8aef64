#include "PdfText.h"

#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ReportTemplate.h"

#include <QApplication>
#include <QBuffer>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QGraphicsView>
#include <QDoubleSpinBox>
#include <QMimeData>
#include <QUndoStack>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// Runs fn on the modal dialog of type T as soon as it is up.
template <class T>
void whenModal(std::function<void(T*)> fn)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(dialog);
        }
    });
    timer->start(10);
}

QStandardItemModel* model(const QStringList& fields, const QList<QVariantList>& rows)
{
    auto* m = new QStandardItemModel;
    m->setHorizontalHeaderLabels(fields);
    for (const QVariantList& values : rows) {
        QList<QStandardItem*> items;
        for (const QVariant& v : values) {
            auto* item = new QStandardItem;
            item->setData(v, Qt::DisplayRole);
            items << item;
        }
        m->appendRow(items);
    }
    return m;
}

QByteArray page(const QString& bands, const QString& size = QStringLiteral("width=\"148\" height=\"105\""))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"2\" name=\"t\"><page %1 margin-left=\"10\" "
                          "margin-top=\"10\" margin-right=\"10\" margin-bottom=\"10\">%2</page></report>")
        .arg(size, bands)
        .toUtf8();
}

// The first page of a PDF as a grey image of 10 pixels per millimetre, read
// by poppler.
QImage pageRaster(const QString& pdf, const QString& dir)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("254"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                         dir + QStringLiteral("/page")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(dir + QStringLiteral("/page.pgm"));
}

// Presses the left button at one scene point, moves to another and releases
// there, as a mouse drag in the design view.
void dragInView(QGraphicsView* view, const QPointF& fromMm, const QPointF& toMm,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint from = view->mapFromScene(fromMm), to = view->mapFromScene(toMm);
    QMouseEvent press(QEvent::MouseButtonPress, from, view->viewport()->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(view->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, view->viewport()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(view->viewport(), &release);
    QCoreApplication::processEvents();
}

// The bands of a template as "kind model height" lines, with their items' count.
QStringList bandsOf(const QByteArray& bytes)
{
    static const char* const kinds[] = {"title", "page-header", "data-header", "data", "page-footer", "summary"};
    report::Template t;
    QString error;
    if (!report::parseTemplate(bytes, &t, &error))
        return {error};
    QStringList bands;
    for (const report::Band& b : t.pages.first().bands)
        bands << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(kinds[b.kind]), b.model).arg(b.height).arg(b.items.size());
    return bands;
}

// How far down from y a dark line runs in column x.
int darkRun(const QImage& image, int x, int y)
{
    int end = y;
    while (end < image.height() && qGray(image.pixel(x, end)) < 128)
        ++end;
    return end - y;
}

} // namespace

// The report layer: template format, value formats, pagination, PDF output,
// preview, printing and the designer.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rejectsWhatIsNoTemplate_data();
    void rejectsWhatIsNoTemplate();
    void readsTheTemplate();
    void formatsValues_data();
    void formatsValues();

    void missingFieldOrModelFailsCleanly_data();
    void missingFieldOrModelFailsCleanly();
    void longListFlowsOverPagesWithHeadings();
    void longTextSplitsBetweenLinesAndPushesWhatFollows();
    void picturesComeFromByteFields();
    void designModeShowsFieldNames();
    void textLayerGivesThePrintedCharacters();
    void cellsOfARowGrowTogether();
    void fixedColumnTextGrowsWithoutWrapping();
    void expressions_data();
    void expressions();
    void badExpressionsAreRefused_data();
    void badExpressionsAreRefused();
    void pageSubtotalsCarryOver();
    void blobTextPrintsAsText();
    void programFormsFieldsWithoutFormat();

    void previewReportsWhatHappened();
    void printDialogCancelledPrintsNothing();
    void printsOnTheGivenPrinter();

    void designerListsFieldsAndSaves();
    void designerPlacesItemsWithMouseAndKeys();
    void designerEditsBands();
    void designerMovesSeveralItemsTogether();
    void designerReadsDeclaredEncodings_data();
    void designerReadsDeclaredEncodings();
    void designerSavesInTheDeclaredEncoding();

private:
    QString file(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestReport::rejectsWhatIsNoTemplate_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray band = "<band kind=\"title\" height=\"5\"><text x=\"0\" y=\"0\" width=\"20\" height=\"5\">";
    QTest::newRow("empty") << QByteArray("  \n");
    QTest::newRow("not XML") << QByteArray("%PDF-1.4 not a template");
    QTest::newRow("unclosed XML") << page("<band kind=\"title\" height=\"5\">");
    QTest::newRow("another root") << QByteArray("<Report><page/></Report>");
    QTest::newRow("no page") << QByteArray("<report/>");
    QTest::newRow("entity expansion") << QByteArray(
        "<!DOCTYPE report [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><report>&b;</report>");
    QTest::newRow("external entity") << QByteArray(
        "<!DOCTYPE report [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><report><page>&x;</page></report>");
    QTest::newRow("script element") << page("<band kind=\"title\" height=\"5\"><script>run()</script></band>");
    QTest::newRow("image from a file") << page(
        "<band kind=\"title\" height=\"5\"><image x=\"0\" y=\"0\" width=\"5\" height=\"5\" src=\"/etc/x.png\"/></band>");
    QTest::newRow("unknown band kind") << page("<band kind=\"script\" height=\"5\"/>");
    QTest::newRow("band without height") << page("<band kind=\"title\"/>");
    QTest::newRow("data band without model") << page("<band kind=\"data\" height=\"5\"/>");
    QTest::newRow("field without model") << page(QString::fromUtf8(band + "[姓名]</text></band>"));
    QTest::newRow("unclosed bracket") << page(QString::fromUtf8(band + "[f_a.姓名</text></band>"));
    QTest::newRow("string format") << page(QString::fromUtf8(band + "[f_a.姓名|%s]</text></band>"));
    QTest::newRow("two conversions") << page(QString::fromUtf8(band + "[f_a.x|%d%d]</text></band>"));
    QTest::newRow("huge width") << page(QString::fromUtf8(band + "[f_a.x|%999999f]</text></band>"));
    QTest::newRow("item wider than the page") << page(
        "<band kind=\"title\" height=\"5\"><text x=\"100\" y=\"0\" width=\"40\" height=\"5\">x</text></band>");
    QTest::newRow("margins eat the page") << page(QString(), QStringLiteral("width=\"20\" height=\"20\""));
    QTest::newRow("header not before its band") << page("<band kind=\"data-header\" model=\"f_b\" height=\"5\"/>"
                                                        "<band kind=\"data\" model=\"f_c\" height=\"5\"/>");
    QTest::newRow("newer format") << QByteArray("<report version=\"3\"><page/></report>");
    QTest::newRow("no version number") << QByteArray("<report version=\"2a\"><page/></report>");
    QTest::newRow("two page headers") << page("<band kind=\"page-header\" height=\"5\"/>"
                                              "<band kind=\"page-header\" height=\"5\"/>");
}

void TestReport::rejectsWhatIsNoTemplate()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(!report::parseTemplate(bytes, nullptr, &error));
    QVERIFY(!error.isEmpty());
    report::Engine engine;
    QVERIFY(!engine.loadFromByteArray(&bytes));
    QVERIFY(!engine.isLoaded());
    QVERIFY(!engine.printToPdf(file(QStringLiteral("x.pdf"))));
    QVERIFY(!QFile::exists(file(QStringLiteral("x.pdf"))));
}

void TestReport::readsTheTemplate()
{
    const QByteArray bytes = QStringLiteral(
                                 "<?xml version=\"1.0\"?><!-- sample --><report name=\"收费单\" category=\"门诊收费单\">"
                                 "<page width=\"210\" height=\"148\" margin-left=\"5\" font-size=\"9\" "
                                 "font-family=\"SimSun, Noto Sans CJK SC\">"
                                 "<band kind=\"data\" model=\"f_c\" height=\"6\">"
                                 "<text x=\"1\" y=\"2\" width=\"30\" height=\"6\" align=\"right\" valign=\"middle\" "
                                 "bold=\"true\" auto-height=\"true\" border=\"true\">\n  金额: [f_c.小计|%0.2f] 元 [[注] "
                                 "[#page]/[#pages]\n  </text>"
                                 "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" field=\"f_a.二维码\"/>"
                                 "</band></page></report>")
                                 .toUtf8();
    report::Template t;
    QString error;
    QVERIFY2(report::parseTemplate(bytes, &t, &error), qPrintable(error));
    QCOMPARE(t.name, QStringLiteral("收费单"));
    QCOMPARE(t.version, 1); // no version: the first
    QCOMPARE(t.category, QStringLiteral("门诊收费单"));
    QCOMPARE(t.pages.size(), 1);
    const report::Page& p = t.pages.first();
    QCOMPARE(p.size, QSizeF(210, 148));
    QCOMPARE(p.margins, QMarginsF(5, 10, 10, 10));
    const report::Item& text = p.bands.first().items.at(0);
    QCOMPARE(text.rect, QRectF(1, 2, 30, 6));
    QCOMPARE(text.fontSize, 9.0);
    QCOMPARE(text.fontFamilies, (QStringList{QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")}));
    QCOMPARE(text.align, Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(text.bold && text.autoHeight && text.wrap && text.border);
    QCOMPARE(text.segments.size(), 6);
    QCOMPARE(text.segments.at(0).text, QStringLiteral("金额: "));
    QCOMPARE(text.segments.at(1).model, QStringLiteral("f_c"));
    QCOMPARE(text.segments.at(1).field, QStringLiteral("小计"));
    QCOMPARE(text.segments.at(1).format, QStringLiteral("%0.2f"));
    QCOMPARE(text.segments.at(2).text, QStringLiteral(" 元 [注] "));
    QCOMPARE(text.segments.at(3).kind, report::Segment::PageNumber);
    QCOMPARE(text.segments.at(5).kind, report::Segment::PageCount);
    QCOMPARE(t.fieldReferences(), (QStringList{QStringLiteral("f_c.小计"), QStringLiteral("f_a.二维码")}));
}

void TestReport::formatsValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("money") << QVariant(12.5) << "%0.2f" << "12.50";
    QTest::newRow("money rounds") << QVariant(2.675001) << "%0.2f" << "2.68";
    QTest::newRow("unit price") << QVariant(3.1) << "%0.3f" << "3.100";
    QTest::newRow("with text around") << QVariant(8) << "￥%0.2f元 100%%" << "￥8.00元 100%";
    QTest::newRow("whole number") << QVariant(2.6) << "%d" << "3";
    QTest::newRow("padded") << QVariant(7) << "%05.1f" << "007.0";
    QTest::newRow("number in a text") << QVariant(QStringLiteral("12.3")) << "%0.2f" << "12.30";
    QTest::newRow("text is no number") << QVariant(QStringLiteral("免费")) << "%0.2f" << "免费";
    QTest::newRow("double without format") << QVariant(60.0) << "" << "60";
    QTest::newRow("sum without noise") << QVariant(0.1 + 0.2) << "" << "0.3";
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "yyyy年M月d日" << "2024年3月5日";
    QTest::newRow("date-time default") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15))) << ""
                                       << "2024-03-05 08:30";
    QTest::newRow("flag words") << QVariant(true) << "是|否" << "是";
    QTest::newRow("flag false") << QVariant(false) << "√|" << "";
    QTest::newRow("null") << QVariant(QMetaType::fromType<double>()) << "%0.2f" << "";
    QTest::newRow("invalid") << QVariant() << "" << "";
    QTest::newRow("picture bytes") << QVariant(QByteArray("\x89PNG")) << "" << "";
}

void TestReport::formatsValues()
{
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(report::Renderer::formatValue(value, format), text);
}

void TestReport::missingFieldOrModelFailsCleanly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("field") << "[f_a.姓名] [f_a.年龄]" << "f_a.年龄";
    QTest::newRow("model") << "[f_b.姓名]" << "f_b";
}

void TestReport::missingFieldOrModelFailsCleanly()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    const QByteArray bytes =
        page(QStringLiteral("<band kind=\"title\" height=\"6\"><text x=\"0\" y=\"0\" width=\"60\" height=\"6\">%1</text>"
                            "</band>")
                 .arg(text));
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("姓名")}, {{QStringLiteral("张三")}}),
                                   true);
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("x.pdf"));
    QVERIFY(!engine.printToPdf(pdf));
    QVERIFY2(engine.lastError().contains(named), qPrintable(engine.lastError()));
    QVERIFY(!QFile::exists(pdf));
    // The preview does not even open.
    QVERIFY(!engine.previewReport());
    QVERIFY(engine.lastError().contains(named));
}

void TestReport::longListFlowsOverPagesWithHeadings()
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 60; ++i)
        rows << QVariantList{QStringLiteral("病人%1号").arg(i), i * 1.5};
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("机构名称")}, {{QStringLiteral("示范诊所")}}),
                                   true);
    engine.dataManager()->addModel(QStringLiteral("f_b"), model({QStringLiteral("姓名"), QStringLiteral("金额")}, rows),
                                   true);
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"title\" height=\"10\"><text x=\"0\" y=\"0\" width=\"128\" height=\"8\">[f_a.机构名称] 登记表</text></band>"
        "<band kind=\"data-header\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" width=\"60\" height=\"6\" "
        "border=\"true\">姓名栏</text></band>"
        "<band kind=\"data\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" width=\"60\" height=\"6\">[f_b.姓名]</text>"
        "<text x=\"60\" y=\"0\" width=\"40\" height=\"6\" align=\"right\">[f_b.金额|%0.2f]</text></band>"
        "<band kind=\"page-footer\" height=\"6\"><text x=\"0\" y=\"0\" width=\"128\" height=\"6\">第 [#page] 页 共 "
        "[#pages] 页</text></band>"));
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("list.pdf"));
    QVERIFY2(engine.printToPdf(pdf), qPrintable(engine.lastError()));

    int pages = 0;
    const QString text = reporttest::pdfText(pdf, &pages);
    // 105 mm less margins, footer, title and heading leaves room for 11 lines
    // on the first page and 12 on the others.
    QCOMPARE(pages, 6);
    QCOMPARE(text.count(QStringLiteral("示范诊所 登记表")), 1);
    QCOMPARE(text.count(QStringLiteral("姓名栏")), pages);
    for (int i = 1; i <= 60; ++i)
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("病人%1号\\s").arg(i))), 1);
    QVERIFY(text.contains(QStringLiteral("90.00")));
    for (int p = 1; p <= pages; ++p)
        QVERIFY(reporttest::squeezed(text).contains(QStringLiteral("第%1页共6页").arg(p)));
}

void TestReport::longTextSplitsBetweenLinesAndPushesWhatFollows()
{
    QString log;
    for (int i = 1; i <= 80; ++i)
        log += QStringLiteral("第%1句病史记录，患者自述症状持续。").arg(i);
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("病史")}, {{log}}), true);
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"data\" model=\"f_a\" height=\"20\">"
        "<text x=\"0\" y=\"0\" width=\"128\" height=\"6\" auto-height=\"true\">病史: [f_a.病史]</text>"
        "<text x=\"0\" y=\"8\" width=\"128\" height=\"6\">签名处</text></band>"));
    QVERIFY(engine.loadFromByteArray(&bytes));

    report::Template t;
    QVERIFY(report::parseTemplate(bytes, &t, nullptr));
    report::Renderer renderer(t, *engine.dataManager());
    QVERIFY(renderer.layout(nullptr));
    QVERIFY(renderer.pageCount() >= 3);

    const QString pdf = file(QStringLiteral("log.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    int pages = 0;
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf, &pages));
    QCOMPARE(pages, renderer.pageCount());
    // Every sentence once: no line is drawn on two pages.
    for (int i = 1; i <= 80; ++i)
        QCOMPARE(text.count(QStringLiteral("第%1句病史记录").arg(i)), 1);
    // What stood below the text comes after its end, on the last page.
    QVERIFY(text.indexOf(QStringLiteral("签名处")) > text.indexOf(QStringLiteral("第80句")));
}

void TestReport::picturesComeFromByteFields()
{
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    report::DataManager data;
    data.addModel(QStringLiteral("f_a"),
                  model({QStringLiteral("二维码"), QStringLiteral("签名")}, {{png, QByteArray("not a picture")}}), true);
    report::Template t;
    QVERIFY(report::parseTemplate(page(QStringLiteral(
                                      "<band kind=\"title\" height=\"30\">"
                                      "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" field=\"f_a.二维码\"/>"
                                      "<image x=\"40\" y=\"0\" width=\"20\" height=\"20\" field=\"f_a.签名\"/></band>")),
                                  &t, nullptr));
    report::Renderer renderer(t, data);
    QVERIFY(renderer.layout(nullptr));
    const QImage image = renderer.pageImage(0, 254); // 10 pixels per millimetre
    QCOMPARE(image.pixelColor(200, 200), QColor(Qt::red));
    QCOMPARE(image.pixelColor(600, 200), QColor(Qt::white));
}

void TestReport::designModeShowsFieldNames()
{
    report::DataManager data;
    data.addModel(QStringLiteral("f_a"), model({QStringLiteral("姓名")}, {{QVariant()}}), true);
    report::Template t;
    QVERIFY(report::parseTemplate(page(QStringLiteral("<band kind=\"title\" height=\"8\"><text x=\"0\" y=\"0\" "
                                                      "width=\"60\" height=\"8\">姓名:[f_a.姓名]</text></band>")),
                                  &t, nullptr));
    report::Renderer design(t, data, true);
    QVERIFY(design.layout(nullptr));
    const QString pdf = file(QStringLiteral("design.pdf"));
    QVERIFY(report::writePdf(design, pdf, QString(), nullptr));
    QVERIFY(reporttest::pdfText(pdf).contains(QStringLiteral("姓名:[姓名]")));
}

void TestReport::textLayerGivesThePrintedCharacters()
{
    // Every ideograph of GB 2312, the characters whose glyphs are shared with
    // radicals among them, and the punctuation and Latin text of receipts.
    QByteArray gb;
    for (int row = 0xB0; row <= 0xF7; ++row) {
        for (int col = 0xA1; col <= 0xFE; ++col)
            gb.append(char(row)).append(char(col));
    }
    QString all = QTextCodec::codecForName("GB2312")->toUnicode(gb);
    // Codes without a character decode to the private use area.
    all.remove(QRegularExpression(QStringLiteral("[\\x{E000}-\\x{F8FF}\\x{FFFD}]")));
    QVERIFY(all.size() > 6700);
    all += QStringLiteral("示门金胶，。：；！？（）【】《》、“”￥ ABC xyz 0123.45 %-/()");
    QList<QVariantList> rows;
    for (int i = 0; i < all.size(); i += 100)
        rows << QVariantList{all.mid(i, 100)};
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("文字")}, rows), true);
    for (const char* bold : {"false", "true"}) {
        const QByteArray bytes = page(QStringLiteral("<band kind=\"data\" model=\"f_a\" height=\"5\"><text x=\"0\" "
                                                     "y=\"0\" width=\"128\" height=\"5\" auto-height=\"true\" "
                                                     "bold=\"%1\">[f_a.文字]</text></band>")
                                          .arg(QLatin1String(bold)));
        QVERIFY(engine.loadFromByteArray(&bytes));
        const QString pdf = file(QStringLiteral("chars.pdf"));
        QVERIFY2(engine.printToPdf(pdf), qPrintable(engine.lastError()));
        const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
        const QString expected = reporttest::squeezed(all);
        for (int i = 0; i < qMin(text.size(), expected.size()); ++i) {
            if (text.at(i) != expected.at(i))
                QFAIL(qPrintable(QStringLiteral("%1 came back as %2").arg(expected.mid(i, 5), text.mid(i, 5))));
        }
        QCOMPARE(text.size(), expected.size());
    }
}

void TestReport::cellsOfARowGrowTogether()
{
    report::Engine engine;
    engine.dataManager()->addModel(
        QStringLiteral("f_a"),
        model({QStringLiteral("甲"), QStringLiteral("长"), QStringLiteral("乙")},
              {{QStringLiteral("左"), QStringLiteral("很长的主诉内容，").repeated(6), QStringLiteral("右")},
               {QStringLiteral("左"), QStringLiteral("短"), QStringLiteral("右")}}),
        true);
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"data\" model=\"f_a\" height=\"6\">"
        "<text x=\"0\" y=\"0\" width=\"30\" height=\"6\" border=\"true\">[f_a.甲]</text>"
        "<text x=\"30\" y=\"0\" width=\"60\" height=\"6\" border=\"true\" auto-height=\"true\">[f_a.长]</text>"
        "<text x=\"90\" y=\"0\" width=\"30\" height=\"6\" border=\"true\" valign=\"middle\">[f_a.乙]</text></band>"));
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("rows.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    const QImage image = pageRaster(pdf, m_dir->path());
    QVERIFY(!image.isNull());
    // The left borders of the three cells and the right one of the last run
    // down both rows alike: the short cells took the long one's height.
    const int top = 100;
    const int left = darkRun(image, 100, top);
    QVERIFY2(left > 150, qPrintable(QString::number(left)));
    for (int x : {400, 1000, 1300})
        QVERIFY2(qAbs(darkRun(image, x, top) - left) <= 2, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                       .arg(x)
                                                                       .arg(darkRun(image, x, top))
                                                                       .arg(left)));
    // The second row starts where the first ends, on every cell.
    const int second = top + left - 60;
    for (int x : {150, 600, 1150})
        QVERIFY(qGray(image.pixel(x, second)) < 128 || qGray(image.pixel(x, second + 1)) < 128
                || qGray(image.pixel(x, second - 1)) < 128);
}

void TestReport::fixedColumnTextGrowsWithoutWrapping()
{
    const QString body = QStringLiteral("药名      用量  用法\n当归      10g   煎服\n") + QStringLiteral("X").repeated(60);
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("处方")}, {{body}}), true);
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"title\" height=\"5\"><text x=\"0\" y=\"0\" width=\"40\" height=\"5\" auto-height=\"true\" "
        "wrap=\"false\" font-family=\"Noto Sans Mono CJK SC\">[f_a.处方]</text></band>"
        "<band kind=\"title\" height=\"5\"><text x=\"0\" y=\"0\" width=\"40\" height=\"5\">下一带</text></band>"));
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("fixed.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    const QStringList lines = reporttest::pdfText(pdf, nullptr, true).split(QLatin1Char('\n'));
    // Three lines, the long one not broken, and what follows below them.
    QCOMPARE(reporttest::squeezed(lines.at(0)), QStringLiteral("药名用量用法"));
    QCOMPARE(reporttest::squeezed(lines.at(1)), QStringLiteral("当归10g煎服"));
    QCOMPARE(lines.at(2).trimmed(), QStringLiteral("X").repeated(60));
    QVERIFY(lines.indexOf(QRegularExpression(QStringLiteral("\\s*下一带\\s*"))) > 2);
}

void TestReport::expressions_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("text");
    auto row = [](const QString& text) {
        return QStringLiteral("<band kind=\"data\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" "
                              "height=\"6\">%1</text></band>")
            .arg(text);
    };
    QTest::newRow("line amount and row number") << row("[#row]. [f_b.名称] [=f_b.单价 * f_b.数量|%0.2f]")
                                                << "1. 甲 10.00\n2. 乙 2.50";
    QTest::newRow("document field") << row("[=f_b.单价 * f_a.折扣|%0.3f]") << "2.250\n1.125";
    QTest::newRow("precedence, brackets, minus") << row("[=-(f_b.数量 + 1) * 2 / 4 + 1|%0.1f]") << "-1.5\n-0.5";
    QTest::newRow("without format") << row("[=f_b.单价 + 0.1]") << "2.6\n1.35";
    QTest::newRow("date alone keeps its format") << row("[=f_b.日期|yyyy年M月d日]") << "2024年3月5日\n2024年3月6日";
    QTest::newRow("empty counts as zero") << row("[=f_b.备注 + f_b.数量|%d]") << "4\n2";
    QTest::newRow("sum in a summary") << row("[f_b.名称]") + QStringLiteral(
                                             "<band kind=\"summary\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" "
                                             "height=\"6\">合计 [=sum(f_b.单价 * f_b.数量)|%0.2f] 共 "
                                             "[=sum(1 + f_b.数量 * 0)|%d] 项</text></band>")
                                      << "甲\n乙\n合计 12.50 共 2 项";
}

void TestReport::expressions()
{
    QFETCH(QString, bands);
    QFETCH(QString, text);
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("折扣")}, {{0.9}}), true);
    engine.dataManager()->addModel(
        QStringLiteral("f_b"),
        model({QStringLiteral("名称"), QStringLiteral("单价"), QStringLiteral("数量"), QStringLiteral("日期"),
               QStringLiteral("备注")},
              {{QStringLiteral("甲"), 2.5, 4, QDate(2024, 3, 5), QString()},
               {QStringLiteral("乙"), 1.25, 2, QDate(2024, 3, 6), QVariant()}}),
        true);
    const QByteArray bytes = page(bands);
    QVERIFY2(engine.loadFromByteArray(&bytes), qPrintable(engine.lastError()));
    const QString pdf = file(QStringLiteral("expr.pdf"));
    QVERIFY2(engine.printToPdf(pdf), qPrintable(engine.lastError()));
    QCOMPARE(reporttest::pdfText(pdf).remove(QLatin1Char('\f')).trimmed(), text);
}

void TestReport::badExpressionsAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QString>("named");
    QTest::newRow("operand missing") << "[=f_b.单价 *]" << false << "f_b.单价 *";
    QTest::newRow("two values") << "[=f_b.单价 f_b.数量]" << false << "f_b.数量";
    QTest::newRow("unknown function") << "[=system(f_b.单价)]" << false << "system";
    QTest::newRow("text") << "[='a' + 1]" << false << "'";
    QTest::newRow("unclosed bracket") << "[=(1 + 2]" << false << ")";
    QTest::newRow("sum over two models") << "[=sum(f_b.单价 * f_a.折扣)]" << false << "sum";
    QTest::newRow("sum in a sum") << "[=sum(sum(f_b.单价))]" << false << "sum";
    QTest::newRow("too deep") << "[=" + QString(200, QLatin1Char('(')) + "1" + QString(200, QLatin1Char(')')) + "]"
                              << false << "嵌套";
    QTest::newRow("bad format") << "[=f_b.单价|%s]" << false << "%s";
    QTest::newRow("unknown field") << "[=f_b.无此字段 + 1]" << true << "f_b.无此字段";
    QTest::newRow("unknown model") << "[=sum(f_c.单价)]" << true << "f_c";
    QTest::newRow("text is no number") << "[=f_b.名称 * 2]" << true << "乙";
    QTest::newRow("division by zero") << "[=f_b.单价 / (f_b.数量 - 2)]" << true << "第 2 行";
}

void TestReport::badExpressionsAreRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    QFETCH(QString, named);
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("折扣")}, {{0.9}}), true);
    engine.dataManager()->addModel(QStringLiteral("f_b"),
                                   model({QStringLiteral("名称"), QStringLiteral("单价"), QStringLiteral("数量")},
                                         {{QStringLiteral("9"), 2.5, 4}, {QStringLiteral("乙"), 1.25, 2}}),
                                   true);
    const QByteArray bytes = page(QStringLiteral("<band kind=\"data\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" "
                                                 "width=\"120\" height=\"6\">%1</text></band>")
                                      .arg(text.toHtmlEscaped()));
    // Refused when the template is read (the designer shows it at once) or,
    // for what depends on the data, before anything is printed.
    QCOMPARE(engine.loadFromByteArray(&bytes), parses);
    if (parses) {
        const QString pdf = file(QStringLiteral("bad.pdf"));
        QVERIFY(!engine.printToPdf(pdf));
        QVERIFY(!QFile::exists(pdf));
    }
    QVERIFY2(engine.lastError().contains(named), qPrintable(engine.lastError()));
    report::Designer designer(engine.dataManager(), bytes);
    QVERIFY2(designer.previewError().contains(named), qPrintable(designer.previewError()));
}

void TestReport::pageSubtotalsCarryOver()
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 200; ++i)
        rows << QVariantList{QStringLiteral("项目%1").arg(i), i};
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_b"), model({QStringLiteral("名称"), QStringLiteral("金额")}, rows),
                                   true);
    const QByteArray bytes = page(
        QStringLiteral(
            "<band kind=\"page-header\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" height=\"6\">承前页 "
            "[=carried(f_b.金额)|%0.2f]</text></band>"
            "<band kind=\"data\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" width=\"60\" height=\"6\">[f_b.名称]"
            "</text><text x=\"60\" y=\"0\" width=\"30\" height=\"6\">[f_b.金额|%0.2f]</text></band>"
            "<band kind=\"summary\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" height=\"6\">合计 "
            "[=sum(f_b.金额)|%0.2f]</text></band>"
            "<band kind=\"page-footer\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" height=\"6\">本页小计 "
            "[=pagesum(f_b.金额)|%0.2f] 过次页 [=carried(f_b.金额) + pagesum(f_b.金额)|%0.2f]</text></band>"),
        QStringLiteral("width=\"148\" height=\"210\""));
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("subtotals.pdf"));
    QVERIFY2(engine.printToPdf(pdf), qPrintable(engine.lastError()));
    const QStringList pages = reporttest::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 7);
    static const QRegularExpression item(QStringLiteral("项目(\\d+)"));
    double carried = 0;
    int seen = 0;
    for (const QString& text : pages) {
        double sum = 0;
        for (auto it = item.globalMatch(text); it.hasNext();) {
            sum += it.next().captured(1).toInt();
            ++seen;
        }
        QVERIFY2(text.contains(QStringLiteral("承前页 %1").arg(carried, 0, 'f', 2)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("本页小计 %1 过次页 %2").arg(sum, 0, 'f', 2).arg(carried + sum, 0, 'f', 2)),
                 qPrintable(text));
        carried += sum;
    }
    QCOMPARE(seen, 200);
    QVERIFY(pages.last().contains(QStringLiteral("合计 20100.00")));
}

void TestReport::blobTextPrintsAsText()
{
    report::Engine engine;
    engine.dataManager()->addModel(
        QStringLiteral("f_a"),
        model({QStringLiteral("诊断"), QStringLiteral("图")}, {{QStringLiteral("使用诊断: 感冒").toUtf8(), QByteArray("\x89PNG\r\n\x1a\n")}}),
        true);
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"title\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" height=\"6\">[f_a.诊断]|[f_a.图]|"
        "[=f_a.诊断]</text></band>"));
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("blob.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(reporttest::pdfText(pdf).trimmed(), QStringLiteral("使用诊断: 感冒||使用诊断: 感冒"));

    // In a database of another character set, its bytes are read in that set.
    engine.dataManager()->setTextEncoding(QStringConverter::Latin1);
    QCOMPARE(engine.dataManager()->bytesAsText(QByteArray("caf\xe9")), QStringLiteral("café"));
}

void TestReport::programFormsFieldsWithoutFormat()
{
    // The program says how a field without a format of its own reads (money
    // by its rule); a format the template states holds, and fields the
    // program leaves alone read as always.
    report::Engine engine;
    auto* lines = model({QStringLiteral("金额"), QStringLiteral("数量")}, {{1234567.5, 3.0}, {0.1, 2.0}});
    engine.dataManager()->addModel(QStringLiteral("f_b"), lines, true);
    QList<int> asked;
    engine.dataManager()->setFieldForm([&](const QAbstractItemModel* m, int column, const QVariant& value) {
        asked << column;
        if (m != lines || column != 0)
            return QString();
        return QString::asprintf("%.2f", value.toDouble());
    });
    const QByteArray bytes =
        page(QStringLiteral("<band kind=\"data\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" width=\"120\" "
                            "height=\"6\">[f_b.金额]|[f_b.金额|%0.1f]|[f_b.数量]</text></band>"));
    QVERIFY(engine.loadFromByteArray(&bytes));
    const QString pdf = file(QStringLiteral("form.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(reporttest::pdfText(pdf).trimmed(), QStringLiteral("1234567.50|1234567.5|3\n0.10|0.1|2"));
    QVERIFY(asked.contains(0) && asked.contains(1));
}

void TestReport::previewReportsWhatHappened()
{
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"title\" height=\"8\"><text x=\"0\" y=\"0\" width=\"60\" height=\"8\">[f_a.姓名]</text></band>"));
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("姓名")}, {{QStringLiteral("李四")}}),
                                   true);
    QVERIFY(engine.loadFromByteArray(&bytes));
    engine.setPreviewWindowTitle(QStringLiteral("预览标题"));

    // Closed without printing: nothing happened.
    QString title;
    whenModal<report::PreviewDialog>([&](report::PreviewDialog* d) {
        title = d->windowTitle();
        d->reject();
    });
    QVERIFY(!engine.previewReport());
    QCOMPARE(title, QStringLiteral("预览标题"));
    QVERIFY(engine.lastError().isEmpty());

    // A PDF written from the preview counts.
    const QString pdf = file(QStringLiteral("preview.pdf"));
    bool hasPdfButton = false;
    whenModal<report::PreviewDialog>([&](report::PreviewDialog* d) {
        hasPdfButton = d->findChild<QAction*>(QStringLiteral("action_ShuChuPDF")) != nullptr;
        d->exportPdf(pdf);
        d->reject();
    });
    QVERIFY(engine.previewReport());
    QVERIFY(hasPdfButton);
    QVERIFY(reporttest::pdfText(pdf).contains(QStringLiteral("李四")));

    // Without the PDF button when asked so.
    engine.setPrintToPdfVisible(false);
    whenModal<report::PreviewDialog>([&](report::PreviewDialog* d) {
        hasPdfButton = d->findChild<QAction*>(QStringLiteral("action_ShuChuPDF")) != nullptr;
        d->reject();
    });
    QVERIFY(!engine.previewReport());
    QVERIFY(!hasPdfButton);
}

void TestReport::printDialogCancelledPrintsNothing()
{
    const QByteArray bytes = page(QStringLiteral("<band kind=\"title\" height=\"8\"/>"));
    report::Engine engine;
    QVERIFY(engine.loadFromByteArray(&bytes));
    int asked = 0;
    whenModal<QPrintDialog>([&](QPrintDialog* d) {
        ++asked;
        d->reject();
    });
    QVERIFY(!engine.printReport());
    QCOMPARE(asked, 1);
    QVERIFY(engine.lastError().isEmpty());
}

void TestReport::printsOnTheGivenPrinter()
{
    const QByteArray bytes = page(QStringLiteral(
        "<band kind=\"title\" height=\"8\"><text x=\"0\" y=\"0\" width=\"60\" height=\"8\">[f_a.姓名]</text></band>"));
    report::Engine engine;
    engine.dataManager()->addModel(QStringLiteral("f_a"), model({QStringLiteral("姓名")}, {{QStringLiteral("王五")}}),
                                   true);
    QVERIFY(engine.loadFromByteArray(&bytes));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file(QStringLiteral("printer.pdf")));
    QVERIFY(engine.printReport(&printer));
    QVERIFY(reporttest::pdfText(printer.outputFileName()).contains(QStringLiteral("王五")));
    // The printer's paper follows the template's page.
    QCOMPARE(printer.pageLayout().fullRect(QPageLayout::Millimeter).size().toSize(), QSize(148, 105));
}

void TestReport::designerListsFieldsAndSaves()
{
    report::DataManager data;
    data.addModel(QStringLiteral("f_a"), model({QStringLiteral("机构名称"), QStringLiteral("电话")}, {{}}), true);
    data.addModel(QStringLiteral("f_b"), model({QStringLiteral("姓名")}, {{}}), true);

    // A new template is laid out for the models and previews without error.
    report::Designer designer(&data, QByteArray());
    QVERIFY2(designer.previewError().isEmpty(), qPrintable(designer.previewError()));
    QCOMPARE(designer.previewPages(), 1);
    QVERIFY(designer.templateBytes().contains("[f_b.姓名]"));
    auto* tree = designer.findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("f_a"));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("电话"));

    // A double-clicked field goes in at the cursor; a broken text is reported.
    auto* edit = designer.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_MuBan"));
    edit->setPlainText(QString::fromUtf8(page(QStringLiteral("<band kind=\"title\" height=\"8\"><text x=\"0\" y=\"0\" "
                                                             "width=\"60\" height=\"8\">TEL</text></band>"))));
    edit->moveCursor(QTextCursor::Start);
    edit->find(QStringLiteral("TEL"));
    QMetaObject::invokeMethod(tree, "itemDoubleClicked", Q_ARG(QTreeWidgetItem*, tree->topLevelItem(0)->child(1)),
                              Q_ARG(int, 0));
    designer.refreshPreview();
    QVERIFY(designer.templateBytes().contains(QStringLiteral(">[f_a.电话]</text>").toUtf8()));
    QVERIFY(designer.previewError().isEmpty());
    edit->setPlainText(QStringLiteral("<report><page><band kind=\"title\" height=\"8\"><text x=\"0\" y=\"0\" "
                                      "width=\"60\" height=\"8\">[f_c.x]</text></band></page></report>"));
    designer.refreshPreview();
    QVERIFY(designer.previewError().contains(QStringLiteral("f_c")));

    // Saving writes the text byte for byte.
    edit->setPlainText(QString::fromUtf8(report::Designer::newTemplate(&data)));
    QVERIFY(designer.isModified());
    const QString saved = file(QStringLiteral("saved.lrxml"));
    QVERIFY(designer.saveToFile(saved));
    QVERIFY(!designer.isModified());
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), report::Designer::newTemplate(&data));

    // A huge page previews small; too many items are refused with a reason.
    edit->setPlainText(QString::fromUtf8(page(QStringLiteral("<band kind=\"title\" height=\"8\"/>"),
                                              QStringLiteral("width=\"2000\" height=\"2000\""))));
    designer.refreshPreview();
    QVERIFY2(designer.previewError().isEmpty(), qPrintable(designer.previewError()));
    QVERIFY(designer.previewSize().width() <= 1600 && designer.previewSize().height() <= 3 * 1600 + 24);
    edit->setPlainText(QString::fromUtf8(page(
        QStringLiteral("<band kind=\"title\" height=\"8\">%1</band>")
            .arg(QStringLiteral("<text x=\"0\" y=\"0\" width=\"5\" height=\"5\">x</text>").repeated(3001)))));
    designer.refreshPreview();
    QVERIFY2(designer.previewError().contains(QStringLiteral("3000")), qPrintable(designer.previewError()));

    // Opened on existing bytes, it starts unmodified.
    report::Designer loaded(&data, report::Designer::newTemplate(&data));
    QVERIFY(!loaded.isModified());
}

void TestReport::designerPlacesItemsWithMouseAndKeys()
{
    report::DataManager data;
    data.addModel(QStringLiteral("f_a"), model({QStringLiteral("机构名称"), QStringLiteral("电话")}, {{}}), true);
    const QByteArray start = page(QStringLiteral("<band kind=\"title\" height=\"20\"/>"));
    report::Designer designer(&data, start);
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    auto* view = designer.findChild<QGraphicsView*>(QStringLiteral("graphicsView_SheJi"));
    auto* tree = designer.findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
    const QString original = QString::fromUtf8(designer.templateBytes());

    // A field dragged from the list lands on the band at the grid point
    // under the mouse (the band starts at the page's 10 mm margins).
    const QModelIndex phone = tree->model()->index(1, 0, tree->model()->index(0, 0));
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData({phone}));
    const QPoint at = view->mapFromScene(QPointF(10 + 20.3, 10 + 5.2));
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    const report::Designer::ItemRef item{0, 0, 0};
    QCOMPARE(designer.itemRect(item), QRectF(20, 5, 30, 6));
    QVERIFY(designer.templateBytes().contains(QStringLiteral(">[f_a.电话]</text>").toUtf8()));
    QCOMPARE(designer.selectedItem().item, 0);

    // Arrow keys move it by a millimetre, with Shift they resize it.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(designer.itemRect(item), QRectF(21, 6, 31, 6));

    // The mouse drags it on the grid, and resizes it by its corner.
    auto drag = [&](const QPointF& fromMm, const QPointF& toMm) {
        const QPoint from = view->mapFromScene(fromMm), to = view->mapFromScene(toMm);
        QMouseEvent press(QEvent::MouseButtonPress, from, view->viewport()->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, view->viewport()->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &release);
        QCoreApplication::processEvents();
    };
    drag(QPointF(10 + 25, 10 + 8), QPointF(10 + 35.2, 10 + 10.9));
    QCOMPARE(designer.itemRect(item), QRectF(31, 9, 31, 6));
    drag(QPointF(10 + 31 + 30.6, 10 + 9 + 5.6), QPointF(10 + 31 + 40.2, 10 + 9 + 8.1));
    QCOMPARE(designer.itemRect(item), QRectF(31, 9, 40, 8));

    // The property panel sets what the mouse does not.
    auto* width = designer.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_KuanDu"));
    width->setValue(50);
    emit width->editingFinished();
    QCOMPARE(designer.itemRect(item).width(), 50.0);

    // Every step undoes back to the start and redoes forward again.
    const QString last = QString::fromUtf8(designer.templateBytes());
    QVERIFY(designer.undoStack()->count() >= 6);
    while (designer.undoStack()->canUndo())
        designer.undoStack()->undo();
    QCOMPARE(QString::fromUtf8(designer.templateBytes()), original);
    while (designer.undoStack()->canRedo())
        designer.undoStack()->redo();
    QCOMPARE(QString::fromUtf8(designer.templateBytes()), last);

    // Saved and opened again it is the same template.
    const QString saved = file(QStringLiteral("designed.lrxml"));
    QVERIFY(designer.saveToFile(saved));
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    report::Designer reopened(&data, f.readAll());
    QCOMPARE(reopened.templateBytes(), designer.templateBytes());
    QCOMPARE(reopened.itemRect(item), QRectF(31, 9, 50, 8));
    QVERIFY2(reopened.previewError().isEmpty(), qPrintable(reopened.previewError()));
}

void TestReport::designerEditsBands()
{
    report::DataManager data;
    data.addModel(QStringLiteral("f_a"), model({QStringLiteral("机构名称")}, {{}}), true);
    data.addModel(QStringLiteral("f_b"), model({QStringLiteral("姓名")}, {{}}), true);
    const QByteArray start = page(QStringLiteral(
        "<band kind=\"title\" height=\"10\"><text x=\"0\" y=\"0\" width=\"40\" height=\"6\">[f_a.机构名称]</text></band>"
        "<band kind=\"data\" model=\"f_b\" height=\"6\"><text x=\"0\" y=\"0\" width=\"40\" height=\"6\">[f_b.姓名]</text></band>"));
    report::Designer designer(&data, start);
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    auto* view = designer.findChild<QGraphicsView*>(QStringLiteral("graphicsView_SheJi"));
    auto* kind = designer.findChild<QComboBox*>(QStringLiteral("comboBox_DaiLeiXing"));
    auto* modelBox = designer.findChild<QComboBox*>(QStringLiteral("comboBox_DaiShuJu"));
    auto* height = designer.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DaiGaoDu"));
    auto* add = designer.findChild<QToolButton*>(QStringLiteral("toolButton_TianJiaDai"));
    auto* remove = designer.findChild<QPushButton*>(QStringLiteral("pushButton_ShanChuDai"));
    auto addBand = [&](const QString& name) {
        for (QAction* action : add->menu()->actions())
            if (action->text() == name)
                action->trigger();
    };
    const QString original = QString::fromUtf8(designer.templateBytes());

    // A click on the title band's empty part shows it in the band panel.
    QVERIFY(!remove->isEnabled());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(10 + 100, 10 + 5)));
    QCOMPARE(designer.currentBand().band, 0);
    QCOMPARE(kind->currentText(), QStringLiteral("标题"));
    QVERIFY(!modelBox->isEnabled());
    QCOMPARE(height->value(), 10.0);

    // Height, a band added after it, its kind and its data.
    height->setValue(14);
    emit height->editingFinished();
    addBand(QStringLiteral("合计"));
    QCOMPARE(designer.currentBand().band, 1);
    QCOMPARE(bandsOf(designer.templateBytes()),
             (QStringList{"title  14 1", "summary  8 0", "data f_b 6 1"}));
    kind->setCurrentText(QStringLiteral("数据"));
    QCOMPARE(bandsOf(designer.templateBytes()).at(1), QStringLiteral("data f_b 8 0"));
    QVERIFY(modelBox->isEnabled());
    modelBox->setCurrentText(QStringLiteral("f_a"));
    addBand(QStringLiteral("数据表头"));
    QCOMPARE(bandsOf(designer.templateBytes()),
             (QStringList{"title  14 1", "data-header f_a 6 0", "data f_a 8 0", "data f_b 6 1"}));

    // What the format does not allow is refused with its reason and changes nothing.
    const int steps = designer.undoStack()->count();
    const QByteArray before = designer.templateBytes();
    QStringList refusals;
    auto refuse = [&] {
        whenModal<QMessageBox>([&](QMessageBox* box) {
            refusals << box->text();
            box->accept();
        });
    };
    refuse();
    designer.selectBand({0, 2});
    remove->click();
    refuse();
    addBand(QStringLiteral("页眉"));
    addBand(QStringLiteral("页眉"));
    QCOMPARE(refusals.size(), 2);
    QVERIFY2(clinictest::nth(refusals, 0).contains(QStringLiteral("数据表头 f_a 后面必须紧跟同一数据的数据带")), qPrintable(clinictest::nth(refusals, 0)));
    QVERIFY2(clinictest::nth(refusals, 1).contains(QStringLiteral("一个页面只能有一个页眉")), qPrintable(clinictest::nth(refusals, 1)));
    designer.undoStack()->undo();
    QCOMPARE(designer.undoStack()->count(), steps + 1);
    QCOMPARE(designer.templateBytes(), before);

    // Removing a band takes its items with it.
    designer.selectBand({0, 3});
    remove->click();
    QCOMPARE(bandsOf(designer.templateBytes()),
             (QStringList{"title  14 1", "data-header f_a 6 0", "data f_a 8 0"}));

    // Undo goes back to the start, redo forward to the end.
    const QString last = QString::fromUtf8(designer.templateBytes());
    while (designer.undoStack()->canUndo())
        designer.undoStack()->undo();
    QCOMPARE(QString::fromUtf8(designer.templateBytes()), original);
    while (designer.undoStack()->canRedo())
        designer.undoStack()->redo();
    QCOMPARE(QString::fromUtf8(designer.templateBytes()), last);
}

void TestReport::designerMovesSeveralItemsTogether()
{
    report::DataManager data;
    const QByteArray start = page(QStringLiteral(
        "<band kind=\"title\" height=\"30\">"
        "<text x=\"0\" y=\"0\" width=\"20\" height=\"6\">A</text>"
        "<text x=\"30\" y=\"0\" width=\"20\" height=\"6\">B</text>"
        "<text x=\"0\" y=\"10\" width=\"20\" height=\"6\">C</text></band>"));
    report::Designer designer(&data, start);
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    auto* view = designer.findChild<QGraphicsView*>(QStringLiteral("graphicsView_SheJi"));
    using Ref = report::Designer::ItemRef;
    const Ref a{0, 0, 0}, b{0, 0, 1}, c{0, 0, 2};
    auto at = [&](const QPointF& mm) { return view->mapFromScene(mm + QPointF(10, 10)); };

    // A click and a Ctrl+click select two items; the panel then edits none.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at({5, 3}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, at({5, 13}));
    QCOMPARE(designer.selectedItems(), (QList<Ref>{a, c}));
    QVERIFY(!designer.selectedItem().isValid());
    QVERIFY(!designer.findChild<QGroupBox*>(QStringLiteral("groupBox_ShuXing"))->isEnabled());

    // Dragged by one of them, both move on the grid in one step; the arrow keys move both.
    const int steps = designer.undoStack()->count();
    dragInView(view, QPointF(10 + 5, 10 + 3), QPointF(10 + 10.2, 10 + 6.1));
    QCOMPARE(designer.itemRect(a), QRectF(5, 3, 20, 6));
    QCOMPARE(designer.itemRect(c), QRectF(5, 13, 20, 6));
    QCOMPARE(designer.itemRect(b), QRectF(30, 0, 20, 6));
    QCOMPARE(designer.undoStack()->count(), steps + 1);
    QCOMPARE(designer.selectedItems(), (QList<Ref>{a, c}));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(designer.itemRect(a), QRectF(6, 3, 20, 6));
    QCOMPARE(designer.itemRect(c), QRectF(6, 13, 20, 6));
    designer.undoStack()->undo();
    designer.undoStack()->undo();
    QCOMPARE(designer.templateBytes(), start);

    // A rubber band over the first row selects the two items it touches;
    // deleting removes both.
    dragInView(view, QPointF(8, 8), QPointF(10 + 55, 10 + 4));
    QCOMPARE(designer.selectedItems(), (QList<Ref>{a, b}));
    designer.findChild<QPushButton*>(QStringLiteral("pushButton_ShanChu"))->click();
    QCOMPARE(bandsOf(designer.templateBytes()), QStringList{"title  30 1"});
    QVERIFY(designer.templateBytes().contains(">C</text>"));
}

namespace {

// A template whose declaration names the encoding (none when empty).
QString encodedTemplate(const QString& declared, const QString& text)
{
    const QString declaration = declared.isEmpty() ? QString()
                                                   : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(declared);
    return declaration
           + QStringLiteral("<report version=\"2\" name=\"门诊收费单\"><page width=\"148\" height=\"105\">"
                            "<band kind=\"title\" height=\"10\"><text x=\"0\" y=\"0\" width=\"80\" height=\"8\">%1</text>"
                            "</band></page></report>\n")
                 .arg(text);
}

// Opens a file through the designer's 打开文件 button; the texts of the
// message boxes it showed.
QStringList openInDesigner(report::Designer* designer, const QString& path)
{
    QStringList boxes;
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        // The dialog's file model fills in a thread: try until it takes the path.
        auto* timer = new QTimer(dialog);
        QObject::connect(timer, &QTimer::timeout, dialog, [dialog, path] {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer->start(20);
    });
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->accept();
        }
    });
    boxWatch.start(10);
    designer->findChild<QPushButton*>(QStringLiteral("pushButton_DaKai"))->click();
    return boxes;
}

} // namespace

void TestReport::designerReadsDeclaredEncodings_data()
{
    QTest::addColumn<QString>("encoding"); // the file's bytes
    QTest::addColumn<QString>("declared"); // its XML declaration
    QTest::addColumn<bool>("mark");        // a byte-order mark first
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");  // empty: it opens
    const QString han = QStringLiteral("示 门 金 胶 处方");
    QTest::newRow("GB18030, with a 4-byte character")
        << "GB18030" << "GB18030" << false << han + QStringLiteral(" 𠀀") << "";
    QTest::newRow("GBK") << "GBK" << "gbk" << false << han << "";
    QTest::newRow("UTF-8 without a declaration") << "UTF-8" << "" << false << han << "";
    QTest::newRow("UTF-8 with a byte-order mark") << "UTF-8" << "UTF-8" << true << han << "";
    QTest::newRow("UTF-16 with a byte-order mark") << "UTF-16LE" << "UTF-16" << true << han << "";
    QTest::newRow("GB18030 that does not say so")
        << "GB18030" << "" << false << han << "不是有效的 UTF-8 编码";
    QTest::newRow("an encoding nobody knows") << "UTF-8" << "x-no-such-code" << false << han << "不认识模板文件声明的编码";
}

void TestReport::designerReadsDeclaredEncodings()
{
    QFETCH(QString, encoding);
    QFETCH(QString, declared);
    QFETCH(bool, mark);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QStringEncoder encoder(encoding.toLatin1().constData(),
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(encodedTemplate(declared, text));
    QVERIFY(!encoder.hasError());
    const QString path = file(QStringLiteral("encoded.lrxml"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    report::DataManager data;
    const QByteArray start = page(QStringLiteral("<band kind=\"title\" height=\"10\"/>"));
    report::Designer designer(&data, start);
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    const QStringList boxes = openInDesigner(&designer, path);
    auto* edit = designer.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_MuBan"));
    if (!refusal.isEmpty()) {
        // Refused with the reason; the template on screen stays.
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(clinictest::nth(boxes, 0).contains(refusal), qPrintable(clinictest::nth(boxes, 0)));
        QCOMPARE(designer.templateBytes(), start);
        return;
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    QVERIFY(edit->toPlainText().contains(text));
    QVERIFY2(designer.previewError().isEmpty(), qPrintable(designer.previewError()));
    // Unchanged, it saves as the same bytes (the byte-order mark aside), and
    // those bytes are what printing reads.
    if (!mark)
        QCOMPARE(designer.templateBytes(), bytes);
    for (const QByteArray& b : {bytes, designer.templateBytes()}) {
        report::Template t;
        QString error;
        QVERIFY2(report::parseTemplate(b, &t, &error), qPrintable(error));
        QCOMPARE(t.name, QStringLiteral("门诊收费单"));
        QCOMPARE(report::itemTextSource(t.pages.first().bands.first().items.first().segments), text);
    }
    // An edit in the design view writes UTF-8, which says so.
    designer.setItemRect({0, 0, 0}, QRectF(2, 0, 80, 8));
    QVERIFY(designer.templateBytes().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(QString::fromUtf8(designer.templateBytes()).contains(text));
}

void TestReport::designerSavesInTheDeclaredEncoding()
{
    // A GBK template cannot hold 𠀀: the preview names it and nothing is saved.
    report::DataManager data;
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(encodedTemplate(QStringLiteral("GBK"), QStringLiteral("门诊")));
    report::Designer designer(&data, bytes);
    auto* edit = designer.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_MuBan"));
    edit->setPlainText(edit->toPlainText().replace(QStringLiteral("门诊"), QStringLiteral("门诊𠀀")));
    designer.refreshPreview();
    QVERIFY2(designer.previewError().contains(QStringLiteral("𠀀")) && designer.previewError().contains(QStringLiteral("GBK")),
             qPrintable(designer.previewError()));
    QString box;
    whenModal<QMessageBox>([&box](QMessageBox* b) {
        box = b->text();
        b->accept();
    });
    const QString path = file(QStringLiteral("gbk.lrxml"));
    QVERIFY(!designer.saveToFile(path));
    QVERIFY2(box.contains(QStringLiteral("𠀀")), qPrintable(box));
    QVERIFY(!QFile::exists(path));

    // Declared GB18030, it holds every character.
    edit->setPlainText(edit->toPlainText().replace(QStringLiteral("\"GBK\""), QStringLiteral("\"GB18030\"")));
    QVERIFY(designer.saveToFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringDecoder gb18030("GB18030");
    const QString saved = gb18030.decode(f.readAll());
    QVERIFY(!gb18030.hasError());
    QVERIFY(saved.contains(QStringLiteral("门诊𠀀")));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
