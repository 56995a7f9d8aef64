#include "PrintTest.h"
#include "support/FitCheck.h"

#include "Glo_ChangLiang.h"
#include "RivaZedIre.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TIniCfgDataModule.h"
#include "TJiDaFaPiaoTaoDaGeShiXuanZe.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

using namespace printtest;

namespace {

// A paint device that keeps every text drawn on it with its baseline point,
// pen colour and font.
class RecordingDevice : public QPaintDevice
{
public:
    struct Text
    {
        QPoint at;
        QString text;
        QColor color;
        QFont font;
    };

    explicit RecordingDevice(int dpi)
        : m_dpi(dpi)
    {
    }
    ~RecordingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Text>& texts() const { return m_engine.texts; }
    // Every point the text was drawn at, in drawing order.
    QList<QPoint> at(const QString& text) const
    {
        QList<QPoint> points;
        for (const Text& t : m_engine.texts)
            if (t.text == text)
                points << t.at;
        return points;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 10000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 10000 * 254 / (m_dpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                pen = state.pen();
            if (state.state() & DirtyFont)
                font = state.font();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // One drawText() reaches the engine as one item per font it needed;
        // an item that goes on where the last ended belongs to the same text.
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            if (!texts.isEmpty() && qAbs(p.y() - lastEnd.y()) < 0.5 && qAbs(p.x() - lastEnd.x()) < 0.5)
                texts.last().text += item.text();
            else
                texts.append({p.toPoint(), item.text(), pen.color(), font});
            lastEnd = p + QPointF(item.width(), 0);
        }
        Type type() const override { return QPaintEngine::User; }

        QList<Text> texts;
        QPen pen;
        QFont font;
        QPointF lastEnd;
    };

    int m_dpi;
    mutable Engine m_engine;
};

// The frame with the resolution its overprint draws at.
class ShouFeiDan : public TFrame_PRN_ShouFeiDan
{
public:
    using TFrame_PRN_ShouFeiDan::TFrame_PRN_ShouFeiDan;
    void setDpi(int dpi) { m_TaoDaFenBianLv = dpi; }
    int savedDpi() const { return m_BaoCunFenBianLv; }
};

} // namespace

// Overprinting charge slips on invoice forms, and the workstation's overprint
// layout dialog.
class TestTaoDa : public QObject
{
    Q_OBJECT

public:
    // No print server: the tests see no printer on any machine.
    static void initMain() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placesTextsOnTheForm_data();
    void placesTextsOnTheForm();
    void itemLinesFollowTheLineHeight();
    void preparedPrinterTakesTheSettings_data();
    void preparedPrinterTakesTheSettings();
    void printerDialogCancelledDrawsNothing();
    void overprintRefusesWithoutAForm_data();
    void overprintRefusesWithoutAForm();
    void overprintWithoutPrinterDrawsNothing();
    void slipNotReadPrintsNothing();

    void layoutDialogStartsFromTheStoredValues();
    void layoutDialogSavesEveryKey();
    void layoutDialogNotStoredStaysOpen();
    void layoutDialogFormSetsThePaper();
    void windowsFitTheScreen();

private:
    TTaoDaFaPiaoCanShu params(int shiftX = 0, int shiftY = 0, double scaleX = 100, double scaleY = 100) const
    {
        TTaoDaFaPiaoCanShu p;
        p.PianYiX = shiftX;
        p.PianYiY = shiftY;
        p.BiLiX = scaleX;
        p.BiLiY = scaleY;
        p.HangGao = 5;
        p.ZiTiGaoDu = 4;
        return p;
    }
    // Draws one document with a layout onto a recording device.
    void draw(RecordingDevice& device, const QString& layout, int document, const TTaoDaFaPiaoCanShu& p, int dpi);
    static TIniCfgDataModule* settings() { return TIniCfgDataModule::ShiLi(); }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestTaoDa::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestTaoDa::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    m_login.XiTongCanShu.DaYinJiXuanZe = false;
    fixture();
    // Slip 9003 holds a registration fee only.
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEISHIJIAN, BINGRENSN, XM, XJ_A1K2, XJ_A2K2) "
                       "VALUES (9003, '2024-03-07 09:00:00', 1001, '张三', 0, 12)"));
    run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K2) "
                       "VALUES (9003, 1, 504, '普通挂号费', '', '次', 1, 12)"));
}

void TestTaoDa::cleanup()
{
    m_env.reset();
}

void TestTaoDa::draw(RecordingDevice& device, const QString& layout, int document, const TTaoDaFaPiaoCanShu& given,
                     int dpi)
{
    TTaoDaFaPiaoCanShu p = given;
    // The amounts as the overprint run collects them.
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(TFrame_PRN_ShouFeiDan::TaoDaTouSql(document)) && q.next());
    p.ZongJinE = q.value(QStringLiteral("ZJE")).toDouble();
    QVERIFY(q.exec(TFrame_PRN_ShouFeiDan::TaoDaLeiBieSql(document)));
    while (q.next()) {
        const int i = TTaoDaFaPiaoCanShu::LeiBie().indexOf(q.value(0).toString());
        if (i >= 0)
            p.XiaoJi[i] = q.value(1).toDouble();
    }
    ShouFeiDan frame(&m_login);
    frame.setDpi(dpi);
    TTaoDaDanJu danJu;
    QVERIFY(frame.DuQuTaoDa(document, &danJu));
    QPainter painter(&device);
    using Layout = bool (TFrame_PRN_ShouFeiDan::*)(QPainter*, const int&, const TTaoDaDanJu&,
                                                   const TTaoDaFaPiaoCanShu&);
    const QMap<QString, Layout> layouts{
        {QStringLiteral("AnHui"), &TFrame_PRN_ShouFeiDan::TaoDa_AnHuiHuangShan},
        {QStringLiteral("GuiZhou"), &TFrame_PRN_ShouFeiDan::TaoDa_GuiZhou},
        {QStringLiteral("HeBei"), &TFrame_PRN_ShouFeiDan::TaoDa_HeBei},
        {QStringLiteral("LiaoNing"), &TFrame_PRN_ShouFeiDan::TaoDa_LiaoNing},
        {QStringLiteral("JiangSu"), &TFrame_PRN_ShouFeiDan::TaoDa_JiangSu},
        {QStringLiteral("HuNan"), &TFrame_PRN_ShouFeiDan::TaoDa_HuNan},
    };
    QVERIFY((frame.*layouts.value(layout))(&painter, document, danJu, p));
    QVERIFY(!painter.isActive());
}

void TestTaoDa::placesTextsOnTheForm_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("shiftX");
    QTest::addColumn<int>("shiftY");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<QPoint>("pixel");

    // The name on the Hebei form is based at (30, 25) mm; 30 mm at 600 dpi is
    // trunc(30 / 25.4 * 600) = 708 pixels.
    QTest::newRow("as based") << "HeBei" << 9001 << "张三" << 600 << 0 << 0 << 100.0 << 100.0 << QPoint(708, 590);
    QTest::newRow("shifted left") << "HeBei" << 9001 << "张三" << 600 << -5 << 0 << 100.0 << 100.0 << QPoint(590, 590);
    QTest::newRow("shift scaled too") << "HeBei" << 9001 << "张三" << 600 << -5 << 0 << 50.0 << 100.0
                                      << QPoint(283, 590); // trunc(25 * 0.5) = 12 mm
    QTest::newRow("down and stretched") << "HeBei" << 9001 << "张三" << 600 << 0 << 3 << 100.0 << 200.0
                                        << QPoint(708, 1322); // 56 mm
    QTest::newRow("300 dpi") << "HeBei" << 9001 << "张三" << 300 << 0 << 0 << 100.0 << 100.0 << QPoint(354, 295);
    QTest::newRow("total in capitals") << "HeBei" << 9001 << "叁拾陆圆伍角" << 600 << 0 << 0 << 100.0 << 100.0
                                       << QPoint(944, 2125);
    QTest::newRow("document number") << "GuiZhou" << 9001 << "9001" << 600 << 0 << 0 << 100.0 << 100.0
                                     << QPoint(590, 472);
    QTest::newRow("spaced date") << "LiaoNing" << 9001 << "2024  03  05" << 600 << 0 << 0 << 100.0 << 100.0
                                 << QPoint(3307, 2669);
    QTest::newRow("institution") << "JiangSu" << 9001 << "示范诊所" << 600 << 0 << 0 << 100.0 << 100.0
                                 << QPoint(1062, 2716);
    QTest::newRow("Jiangsu stub patient number") << "JiangSu" << 9001 << "1001" << 600 << 0 << 0 << 100.0 << 100.0
                                                 << QPoint(5078, 377);
    QTest::newRow("Anhui item with spaced brackets") << "AnHui" << 9001 << "阿莫西林片 [0.25g*24片]" << 600 << 0 << 0
                                                     << 100.0 << 100.0 << QPoint(2362, 566);
    QTest::newRow("Anhui quantity with unit") << "AnHui" << 9001 << "2(盒)" << 600 << 0 << 0 << 100.0 << 100.0
                                              << QPoint(3307, 566);
    QTest::newRow("Anhui drug box") << "AnHui" << 9001 << "25.00" << 600 << 0 << 0 << 100.0 << 100.0
                                    << QPoint(826, 921);
    QTest::newRow("Anhui rest box holds a fee") << "AnHui" << 9003 << "12.00" << 600 << 0 << 0 << 100.0 << 100.0
                                                << QPoint(1653, 1370);
    QTest::newRow("Hunan category row") << "HuNan" << 9002 << "诊疗" << 600 << 0 << 0 << 100.0 << 100.0
                                        << QPoint(590, 897);
    QTest::newRow("Hunan draws no sex") << "HuNan" << 9001 << "男" << 600 << 0 << 0 << 100.0 << 100.0
                                        << QPoint(-1, -1);
}

void TestTaoDa::placesTextsOnTheForm()
{
    QFETCH(QString, layout);
    QFETCH(int, document);
    QFETCH(QString, text);
    QFETCH(int, dpi);
    QFETCH(int, shiftX);
    QFETCH(int, shiftY);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    QFETCH(QPoint, pixel);
    RecordingDevice device(dpi);
    draw(device, layout, document, params(shiftX, shiftY, scaleX, scaleY), dpi);
    if (pixel == QPoint(-1, -1))
        QVERIFY(device.at(text).isEmpty());
    else
        QVERIFY2(device.at(text).contains(pixel), qPrintable(QStringLiteral("%1 at %2,%3").arg(text).arg(pixel.x()).arg(pixel.y())));
}

void TestTaoDa::itemLinesFollowTheLineHeight()
{
    // Twenty lines on the Hebei form: the twentieth lands at 30 + 19 x 5 = 125 mm.
    run(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 20) DO BEGIN "
                       "INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, SL, DJ_K2) VALUES "
                       "(9002, 100 + :i, 503, 'L' || :i, 'g', 1, 1); i = i + 1; END END"));
    run(QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = 9002 AND MINGXIJILUSN = 1"));
    // The slip charged what its lines add up to.
    run(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K2 = 20 WHERE SHOUFEIDANJUHAO = 9002"));
    RecordingDevice device(600);
    draw(device, QStringLiteral("HeBei"), 9002, params(), 600);
    QCOMPARE(device.at(QStringLiteral("L1[g]")), QList<QPoint>{QPoint(590, 708)});
    QCOMPARE(device.at(QStringLiteral("L20[g]")), QList<QPoint>{QPoint(590, 2952)}); // trunc(125 / 25.4 * 600)
    // Every line's amount is drawn.
    QCOMPARE(std::count_if(device.texts().begin(), device.texts().end(),
                           [](const RecordingDevice::Text& t) { return t.text == QLatin1String("1.00"); }),
             20);
}

void TestTaoDa::preparedPrinterTakesTheSettings_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QColor>("pen");
    QTest::newRow("never chosen prints black") << 0 << QColor(Qt::black);
    QTest::newRow("chosen red") << int(0xFFFF0000u) << QColor(Qt::red);
    QTest::newRow("chosen blue") << int(0xFF0000FFu) << QColor(Qt::blue);
}

void TestTaoDa::preparedPrinterTakesTheSettings()
{
    QFETCH(int, stored);
    QFETCH(QColor, pen);
    settings()->XieZhengShu(410, stored);
    settings()->XieZhengShu(406, 600);
    settings()->XieXiaoShu(408, 4.4);
    settings()->XieZhengShu(409, 1);
    settings()->XieZhengShu(401, 1);
    settings()->XieZhengShu(402, 210);
    settings()->XieZhengShu(403, 125);
    const TTaoDaFaPiaoCanShu p = TFrame_PRN_ShouFeiDan::DuQuTaoDaCanShu();
    QCOMPARE(p.YanSe, pen);
    QCOMPARE(p.ZiTiGaoDu, 4);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_env->filePath(QStringLiteral("overprint.pdf")));
    const int before = printer.resolution();
    ShouFeiDan frame(&m_login);
    std::unique_ptr<QPainter> painter(frame.ZhunBeiDaYinJi(&printer, p));
    QVERIFY(painter && painter->isActive());
    QCOMPARE(frame.savedDpi(), before);
    QCOMPARE(printer.resolution(), 600);
    QCOMPARE(painter->font().pixelSize(), 94); // trunc(4 / 25.4 * 600)
    QVERIFY(painter->font().bold());
    QCOMPARE(painter->pen().color(), pen);
    QCOMPARE(printer.pageLayout().pageSize().size(QPageSize::Millimeter).toSize(), QSize(210, 125));
    QCOMPARE(printer.docName(), Glo_RuanJianMingCheng);
    painter->end();
}

void TestTaoDa::printerDialogCancelledDrawsNothing()
{
    m_login.XiTongCanShu.DaYinJiXuanZe = true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_env->filePath(QStringLiteral("never.pdf")));
    shelltest::JianShi<QPrintDialog> cancel([](QPrintDialog* d) { d->reject(); });
    ShouFeiDan frame(&m_login);
    QVERIFY(!frame.ZhunBeiDaYinJi(&printer, params()));
    QCOMPARE(cancel.count(), 1);
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

void TestTaoDa::overprintRefusesWithoutAForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("never chosen") << QString();
    QTest::newRow("no overprint") << "{9E91A9E4-1BB8-4F95-9058-2ABBAB51D7B2}";
}

void TestTaoDa::overprintRefusesWithoutAForm()
{
    QFETCH(QString, form);
    if (!form.isNull())
        settings()->XieWenBen(400, form);
    shelltest::XiaoXi boxes;
    ShouFeiDan frame(&m_login);
    QVERIFY(!frame.TaoDaFaPiao(9001));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("请先在机打发票套打设置里面选择个一个发票格式，然后才能套打发票")});
    // A slip that does not exist stops before the form is even looked at.
    QVERIFY(!frame.TaoDaFaPiao(4242));
    QCOMPARE(boxes.texts.size(), 1);
}

void TestTaoDa::overprintWithoutPrinterDrawsNothing()
{
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    settings()->XieWenBen(400, QStringLiteral("{BF383053-F76B-4659-8B88-02F81EC75252}"));
    settings()->XieZhengShu(406, 600);
    shelltest::XiaoXi boxes;
    ShouFeiDan frame(&m_login);
    QVERIFY(!frame.TaoDaFaPiao(9001));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("这台电脑没有安装打印机,不能套打发票。")});
}

// What the overprint prints is read before the printer is asked for: a read
// that fails (here the categories' sum, beyond what it can hold) says so and
// prints nothing, not a form with fields left blank.
void TestTaoDa::slipNotReadPrintsNothing()
{
    for (int line : {2, 3})
        run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K2) VALUES "
                           "(9003, %1, 504, '普通挂号费', '', '次', 1, 5000000000000000)")
                .arg(line));
    settings()->XieWenBen(400, QStringLiteral("{819E277C-76DB-40DF-8AFE-38094E308A6C}"));
    shelltest::XiaoXi boxes;
    ShouFeiDan frame(&m_login);
    QVERIFY(!frame.TaoDaFaPiao(9003));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("读取单据失败。\n")), qPrintable(clinictest::nth(boxes.texts, 0)));
}

void TestTaoDa::layoutDialogStartsFromTheStoredValues()
{
    // Nothing stored: every box at its lowest, the no-overprint form, black.
    {
        TJiDaFaPiaoTaoDaGeShiXuanZe dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("机打发票套打格式设置"));
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_YangShiJiHe"));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, (QStringList{QStringLiteral("1无门诊发票套打格式( 100 x 90)"),
                                     QStringLiteral("安徽黄山市门诊医药费收费发票( 202 x 115)"),
                                     QStringLiteral("江苏省医疗门诊收费票据(右侧3张付联)( 240 x 125)"),
                                     QStringLiteral("河北省医疗门诊收费票据( 210 x 125)"),
                                     QStringLiteral("湖南通用机打发票(医疗门诊)( 120 x 93)"),
                                     QStringLiteral("贵州省医疗门诊收费票据( 190 x 128)"),
                                     QStringLiteral("辽宁省医疗门诊收费票据( 210 x 125)")}));
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_Paper_NoScale"))->isChecked());
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Paper_Width"))->value(), 20);
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Font_Height"))->value(), 3);
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_DPI"))->value(), 50);
        QCOMPARE(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_X_Zoom_Percent"))->value(), 33.3);
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushButton_FontColor"))->styleSheet(),
                 QStringLiteral("color: rgb(0, 0, 0);"));
    }
    // Stored values, the paper size as stored rather than the form's.
    settings()->XieWenBen(400, QStringLiteral(" {28AAD250-FF5D-401F-B6B5-0DF11F186B68} "));
    settings()->XieZhengShu(401, 1);
    settings()->XieZhengShu(402, 200);
    settings()->XieZhengShu(404, -7);
    settings()->XieXiaoShu(408, 12);
    settings()->XieXiaoShu(421, 100.0);
    settings()->XieZhengShu(410, int(0xFF102030u));
    TJiDaFaPiaoTaoDaGeShiXuanZe dialog;
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboBox_YangShiJiHe"))->currentIndex(), 2);
    QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_Paper_NoScale"))->isChecked());
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Paper_Width"))->value(), 200);
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_X_offset"))->value(), -7);
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Font_Height"))->value(), 12);
    QCOMPARE(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_X_Zoom_Percent"))->value(), 100.0);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushButton_FontColor"))->styleSheet(),
             QStringLiteral("color: rgb(16, 32, 48);"));
}

void TestTaoDa::layoutDialogSavesEveryKey()
{
    // Saved at once on a fresh workstation: the lowest values, black as 0.
    {
        TJiDaFaPiaoTaoDaGeShiXuanZe dialog;
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_BaoCun"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(settings()->DuZhengShu(401).toInt(), 0);
    QCOMPARE(settings()->DuZhengShu(402).toInt(), 20);
    QCOMPARE(settings()->DuZhengShu(406).toInt(), 50);
    QCOMPARE(settings()->DuXiaoShu(408).toDouble(), 3.0);
    QCOMPARE(settings()->DuZhengShu(420).toInt(), 3);
    QCOMPARE(settings()->DuXiaoShu(422).toDouble(), 33.3);
    QCOMPARE(settings()->DuZhengShu(410).toInt(), 0);
    QCOMPARE(settings()->DuZhengShu(409).toInt(), 0);
    QCOMPARE(settings()->DuWenBen(400).toString(), QStringLiteral("{9E91A9E4-1BB8-4F95-9058-2ABBAB51D7B2}"));
    // The overprint still refuses: no form was chosen.
    shelltest::XiaoXi boxes;
    ShouFeiDan frame(&m_login);
    QVERIFY(!frame.TaoDaFaPiao(9001));
    QCOMPARE(boxes.texts.size(), 1);

    // A chosen colour, bold text and the Hunan form.
    {
        TJiDaFaPiaoTaoDaGeShiXuanZe dialog;
        dialog.show();
        shelltest::JianShi<QColorDialog> colour([](QColorDialog* d) {
            d->setCurrentColor(QColor(200, 10, 20));
            d->accept();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_FontColor"))->click();
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushButton_FontColor"))->styleSheet(),
                 QStringLiteral("color: rgb(200, 10, 20);"));
        dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_Font_Bold"))->setChecked(true);
        dialog.findChild<QComboBox*>(QStringLiteral("comboBox_YangShiJiHe"))->setCurrentIndex(4);
        dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Y_offset"))->setValue(-3);
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_BaoCun"))->click();
    }
    QCOMPARE(static_cast<quint32>(settings()->DuZhengShu(410).toInt()), QColor(200, 10, 20).rgba());
    QCOMPARE(settings()->DuZhengShu(409).toInt(), 1);
    QCOMPARE(settings()->DuZhengShu(405).toInt(), -3);
    QCOMPARE(settings()->DuWenBen(400).toString(), QStringLiteral("{819E277C-76DB-40DF-8AFE-38094E308A6C}"));
    QCOMPARE(settings()->DuZhengShu(402).toInt(), 120);
    QCOMPARE(TFrame_PRN_ShouFeiDan::DuQuTaoDaCanShu().YanSe, QColor(200, 10, 20));

    // Cancel writes nothing.
    {
        TJiDaFaPiaoTaoDaGeShiXuanZe dialog;
        dialog.show();
        dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Y_offset"))->setValue(9);
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    }
    QCOMPARE(settings()->DuZhengShu(405).toInt(), -3);
}

// A settings store that does not take the layout: the operator reads so and
// why, and the dialog stays open with what was chosen.
void TestTaoDa::layoutDialogNotStoredStaysOpen()
{
    TJiDaFaPiaoTaoDaGeShiXuanZe dialog;
    dialog.show();
    dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Y_offset"))->setValue(-3);
    settings()->GuanBi();
    shelltest::XiaoXi boxes;
    dialog.findChild<QPushButton*>(QStringLiteral("pushButton_BaoCun"))->click();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("套打格式的设置没有保存。"))
                 && clinictest::nth(boxes.texts, 0).contains(settings()->XieRuShiBaiYuanYin()),
             qPrintable(clinictest::nth(boxes.texts, 0)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spinBox_Y_offset"))->value(), -3);
}

void TestTaoDa::layoutDialogFormSetsThePaper()
{
    shelltest::JianShi<TJiDaFaPiaoTaoDaGeShiXuanZe> dialogs([](TJiDaFaPiaoTaoDaGeShiXuanZe* d) {
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("comboBox_YangShiJiHe"));
        auto* width = d->findChild<QSpinBox*>(QStringLiteral("spinBox_Paper_Width"));
        auto* height = d->findChild<QSpinBox*>(QStringLiteral("spinBox_Paper_Height"));
        combo->setCurrentIndex(2); // Jiangsu
        QCOMPARE(width->value(), 240);
        QCOMPARE(height->value(), 125);
        width->setValue(230);
        combo->setCurrentIndex(2); // no change of form: the edit stays
        QCOMPARE(width->value(), 230);
        d->accept();
    });
    TFrame_PRN_ShouFeiDan::SheZhiTaoDa(nullptr);
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(settings()->DuZhengShu(402).toInt(), 230);
    QCOMPARE(settings()->DuZhengShu(403).toInt(), 125);
}

void TestTaoDa::windowsFitTheScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TJiDaFaPiaoTaoDaGeShiXuanZe"), [] { return new TJiDaFaPiaoTaoDaGeShiXuanZe; });
}

QTEST_MAIN(TestTaoDa)
#include "tst_taoda.moc"
