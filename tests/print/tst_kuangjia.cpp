#include "PrintTest.h"

#include "Glo_ChangLiang.h"
#include "Glo_FanYi.h"
#include "Glo_ZhuanHuan.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "support/FitCheck.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFrame_PRN_GuaHaoDan.h"
#include "TFrame_PRN_MenZhenRiZhi.h"
#include "TFrame_PRN_MenZhenRiZhiDengJiBiao.h"
#include "TFrame_PRN_ShouFeiDan.h"

#include <QPrintDialog>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

using namespace printtest;

// The print frames: factory, the print and design runs, and each frame's
// sample template printed over a database fixture and read back from the PDF.
class TestKuangJia : public QObject
{
    Q_OBJECT

public:
    // No print server: where the tests read the system's printers, they see
    // none on any machine.
    static void initMain() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void factoryMapsCategories_data();
    void factoryMapsCategories();

    void noPrinterOffersThePreview_data();
    void noPrinterOffersThePreview();
    void noPrinterQuestionIsInTheInterfaceLanguage();
    void missingDocumentPrintsNothing_data();
    void missingDocumentPrintsNothing();
    void cancelledChoicePrintsNothing();
    void unusableTemplateIsReported_data();
    void unusableTemplateIsReported();
    void resultSaysWhatHappened();

    void registrationSlip();
    void visitLog();
    void visitLogRegister();
    void chargeReceipt();
    void moneyFieldsWithoutFormat_data();
    void moneyFieldsWithoutFormat();
    void printoutSpeaksTheInterfaceScript_data();
    void printoutSpeaksTheInterfaceScript();
    void vitalSignText_data();
    void vitalSignText();

    void designOpensDesignerWithModels();
    void designSavesBackToTheStore_data();
    void designSavesBackToTheStore();
    void unreadableTemplateIsNotOverwritten();
    void designerFitsTheScreen();

private:
    // Prints through the preview and returns the PDF's text ("" when nothing
    // was written); ok receives DaYin's result.
    QString printed(const QString& category, int document, const QVariant& extra = QVariant(), bool* ok = nullptr,
                    int* pages = nullptr, QString* layout = nullptr);

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestKuangJia::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 1;
    m_login.XiTongCanShu.JIGOUDIANHUA = QStringLiteral("0571-88880000");
    m_login.XiTongCanShu.JIGOUDIZHI = QStringLiteral("示范市健康路18号");
}

void TestKuangJia::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    m_login.XiTongCanShu.DaYinYuLan = true;
    m_login.XiTongCanShu.DaYinJiXuanZe = true;
    printers({QStringLiteral("测试打印机")});
    fixture();
}

void TestKuangJia::cleanup()
{
    printers({});
    m_env.reset();
}

QString TestKuangJia::printed(const QString& category, int document, const QVariant& extra, bool* ok, int* pages,
                             QString* layout)
{
    const QString pdf = m_env->filePath(QStringLiteral("out.pdf"));
    QFile::remove(pdf);
    PreviewToPdf preview(pdf);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
    const bool result = frame->DaYin(document, extra);
    if (ok)
        *ok = result;
    if (layout)
        *layout = preview.written ? reporttest::pdfText(pdf, nullptr, true) : QString();
    return preview.written ? reporttest::pdfText(pdf, pages) : QString();
}

void TestKuangJia::factoryMapsCategories_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("frameClass");
    QTest::newRow("registration slip") << "挂号单" << "TFrame_PRN_GuaHaoDan";
    QTest::newRow("visit log") << "门诊登记日志" << "TFrame_PRN_MenZhenRiZhi";
    QTest::newRow("visit-log register") << "门诊日志登记表" << "TFrame_PRN_MenZhenRiZhiDengJiBiao";
    QTest::newRow("charge receipt") << "门诊收费单" << "TFrame_PRN_ShouFeiDan";
    QTest::newRow("prescription") << "处方单" << "TFrame_PRN_YiZhu";
    QTest::newRow("decoction card") << "中药煎药卡" << "TFrame_PRN_JianYaoKa";
    QTest::newRow("goods-in") << "进货入库单" << "TFrame_PRN_RuKuDan";
    QTest::newRow("goods-out") << "出库单" << "TFrame_PRN_ChuKuDan";
    QTest::newRow("stock-taking") << "库存盘点表" << "TFrame_PRN_PanDianDan";
    QTest::newRow("drug maintenance") << "药品养护登记表" << "TFrame_PRN_YaoPinYangHu";
    QTest::newRow("pictures have no frame") << "通用图片打印" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("trailing blank") << "挂号单 " << "";
}

void TestKuangJia::factoryMapsCategories()
{
    QFETCH(QString, category);
    QFETCH(QString, frameClass);
    QObject parent;
    TFrame_PRN* frame = TFrame_PRN::ChuangJian(category, &m_login, &parent);
    QCOMPARE(frame ? QString::fromLatin1(frame->metaObject()->className()) : QString(), frameClass);
    if (frame) {
        QCOMPARE(frame->parent(), &parent);
        QCOMPARE(frame->FenLei(), category);
        QCOMPARE(frame->YuLanBiaoTi(), Glo_RuanJianBiaoTi() + QStringLiteral("--") + category);
    }
}

void TestKuangJia::noPrinterOffersThePreview_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("printerDialog");
    QTest::addColumn<bool>("yes"); // the answer to the question, when asked
    QTest::newRow("preview on") << true << false << true;
    QTest::newRow("preview on, printer dialog on") << true << true << true;
    QTest::newRow("preview off, preview taken") << false << false << true;
    QTest::newRow("preview off, printer dialog on, preview taken") << false << true << true;
    QTest::newRow("preview off, declined") << false << false << false;
}

void TestKuangJia::noPrinterOffersThePreview()
{
    QFETCH(bool, preview);
    QFETCH(bool, printerDialog);
    QFETCH(bool, yes);
    m_login.XiTongCanShu.DaYinYuLan = preview;
    m_login.XiTongCanShu.DaYinJiXuanZe = printerDialog;
    // The system's own list, read from a print server that is not there.
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    QVERIFY(TFrame_PRN::KeYongDaYinJiLieBiao().isEmpty());
    importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    shelltest::XiaoXi boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    shelltest::JianShi<QPrintDialog> printerDialogs([](QPrintDialog* d) { d->reject(); });
    bool ok = false;
    const QString text = printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7001, QVariant(), &ok);
    // Printing without a printer says so, in the interface's language, and offers the preview.
    const QStringList asked{QStringLiteral("这台电脑没有安装打印机,不能打印。\n要打开预览吗?预览里可以输出PDF文件。")};
    QCOMPARE(boxes.texts, preview ? QStringList() : asked);
    QCOMPARE(printerDialogs.count(), 0);
    QCOMPARE(ok, yes);
    // The preview works without a printer: its PDF holds the slip.
    QCOMPARE(text.contains(QStringLiteral("张三")), yes);
}

void TestKuangJia::noPrinterQuestionIsInTheInterfaceLanguage()
{
    m_login.XiTongCanShu.DaYinYuLan = false;
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    const QList<QTranslator*> traditional = Glo_ZhuangZaiFanYi(false);
    const auto uninstall = qScopeGuard([&traditional] {
        for (QTranslator* t : traditional) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    shelltest::XiaoXi boxes(QMessageBox::No);
    QCOMPARE(printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7001), QString());
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(clinictest::nth(boxes.texts, 0), QStringLiteral("這臺電腦沒有安裝打印機,不能打印。\n要打開預覽嗎?預覽裡可以輸出PDF文件。"));
}

void TestKuangJia::missingDocumentPrintsNothing_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("document");
    QTest::newRow("slip") << "挂号单" << 4242;
    QTest::newRow("log") << "门诊登记日志" << 4242;
    QTest::newRow("receipt") << "门诊收费单" << 4242;
    QTest::newRow("register without a model") << "门诊日志登记表" << -1;
}

void TestKuangJia::missingDocumentPrintsNothing()
{
    QFETCH(QString, category);
    QFETCH(int, document);
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    bool ok = true;
    QCOMPARE(printed(category, document, QVariant(), &ok), QString());
    QVERIFY(!ok);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(choice.count(), 0);
}

void TestKuangJia::cancelledChoicePrintsNothing()
{
    // A template, but not a preferred one: the operator is asked and cancels.
    QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("备用"), RivaZedIre::DaYinFenLei_GuaHaoDan, QString(),
                                  sample(QStringLiteral("guahaodan.lrxml")), false, false)
            > 0);
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    bool ok = true;
    QCOMPARE(printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7001, QVariant(), &ok), QString());
    QVERIFY(!ok);
    QCOMPARE(choice.count(), 1);
    QVERIFY(boxes.texts.isEmpty());
}

void TestKuangJia::unusableTemplateIsReported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("not XML") << QByteArray("{\"report\": true}") << "lrxml file load error!";
    QTest::newRow("missing field")
        << QByteArray("<report><page><band kind=\"title\" height=\"5\"><text x=\"0\" y=\"0\" width=\"50\" "
                      "height=\"5\">[f_b.不存在的字段]</text></band></page></report>")
        << "f_b.不存在的字段";
}

void TestKuangJia::unusableTemplateIsReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    importTemplate(bytes, RivaZedIre::DaYinFenLei_GuaHaoDan);
    shelltest::XiaoXi boxes;
    bool ok = true;
    QCOMPARE(printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7001, QVariant(), &ok), QString());
    QVERIFY(!ok);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("打印引擎出现错误,错误信息是:\n\n")), qPrintable(clinictest::nth(boxes.texts, 0)));
    QVERIFY2(clinictest::nth(boxes.texts, 0).contains(message), qPrintable(clinictest::nth(boxes.texts, 0)));
}

void TestKuangJia::resultSaysWhatHappened()
{
    importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    shelltest::XiaoXi boxes;
    // Preview closed without printing.
    {
        shelltest::JianShi<report::PreviewDialog> closer([](report::PreviewDialog* d) { d->reject(); });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_GuaHaoDan, &m_login));
        QVERIFY(!frame->DaYin(7001, QVariant()));
        QCOMPARE(closer.count(), 1);
    }
    // Printing without preview: the print dialog asks, the operator cancels.
    m_login.XiTongCanShu.DaYinYuLan = false;
    {
        shelltest::JianShi<QPrintDialog> cancel([](QPrintDialog* d) { d->reject(); });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_GuaHaoDan, &m_login));
        QVERIFY(!frame->DaYin(7001, QVariant()));
        QCOMPARE(cancel.count(), 1);
    }
    QVERIFY(boxes.texts.isEmpty());
}

void TestKuangJia::registrationSlip()
{
    importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    bool ok = false;
    QString text = reporttest::squeezed(printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7001, QVariant(), &ok));
    QVERIFY(ok);
    for (const QString& expected :
         {QStringLiteral("示范诊所"), QStringLiteral("AB12"), QStringLiteral("单据号:7001"), QStringLiteral("姓名:张三"),
          QStringLiteral("性别:男"), QStringLiteral("病人编号:1001"), QStringLiteral("医生:赵医生"),
          QStringLiteral("诊室:3号诊室"), QStringLiteral("2024-03-05上午B级"), QStringLiteral("挂号项目:普通挂号费"),
          QStringLiteral("挂号费:12.00元"), QStringLiteral("备注:空腹"), QStringLiteral("示范市健康路18号"),
          QStringLiteral("0571-88880000")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    // A slip booked for a department takes the department's prefix.
    text = reporttest::squeezed(printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7002));
    QVERIFY2(text.contains(QStringLiteral("NC3")) && text.contains(QStringLiteral("科室:内科")), qPrintable(text));
    // A department without a prefix: the number without one.
    run(QStringLiteral("UPDATE G_AE02_A1 SET GUAHAODANQIANZHUI = NULL WHERE DEPTSN = 2"));
    text = reporttest::squeezed(printed(RivaZedIre::DaYinFenLei_GuaHaoDan, 7002));
    QVERIFY2(text.contains(QStringLiteral("C3")) && !text.contains(QStringLiteral("NC3")), qPrintable(text));
}

void TestKuangJia::visitLog()
{
    importTemplate(sample(QStringLiteral("menzhenrizhi.lrxml")), RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi);
    bool ok = false;
    QString text = reporttest::squeezed(printed(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, 8001, QVariant(), &ok));
    QVERIFY(ok);
    const QString age = Glo_NianLingWenBen(QDate(1980, 5, 1));
    for (const QString& expected :
         {QStringLiteral("门诊登记号:8001"), QStringLiteral("就诊时间:2024-03-0509:00"), QStringLiteral("姓名:张三"),
          QStringLiteral("年龄:") + age, QStringLiteral("职业:教师"), QStringLiteral("主诉:咳嗽三天"),
          QStringLiteral("病史:既往体健"), QStringLiteral("诊断:急性上呼吸道感染"), QStringLiteral("辨证分析:风热犯肺"),
          QStringLiteral("血压:120mmHg/80mmHg"), QStringLiteral("体温:36.5C"), QStringLiteral("血糖:5.60mmol/L"),
          QStringLiteral("体重:60.00Kg"), QStringLiteral("赵医生") + QDate::currentDate().toString(Qt::ISODate)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));

    // Unmeasured signs print nothing; a measured 0 prints with its unit. A
    // patient without an archive has no age.
    QString lines;
    text = reporttest::squeezed(printed(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, 8002, QVariant(), nullptr, nullptr,
                                        &lines));
    QVERIFY2(text.contains(QStringLiteral("血压:/体温:0.0C血糖:体重:")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("mmHg")));
    QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("年龄: +编号: 999"))), qPrintable(lines));
}

void TestKuangJia::visitLogRegister()
{
    // More logs than a query model fetches at first.
    run(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 300) DO BEGIN "
                       "INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, ZHUSHU, "
                       "XUEYA1, SHIFOUZHONGYI) VALUES (10000 + :i, 2, '2024-03-07 08:00:00', 1001, 'ZS#' || :i || "
                       "'#', 110, FALSE); i = i + 1; END END"));
    // A complaint of several lines: its row grows, nothing is cut off.
    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, ZHUSHU, SHIFOUZHONGYI) "
                       "VALUES (20000, 2, '2024-03-08 08:00:00', 1001, :z, FALSE)"),
        {{QStringLiteral(":z"), QStringLiteral("长主诉起") + QStringLiteral("反复头晕乏力，").repeated(8) + QStringLiteral("长主诉止")}});
    importTemplate(sample(QStringLiteral("menzhenrizhidengjibiao.lrxml")), RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao);
    QSqlQueryModel caller;
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT A.MENZHENJILUSN, A.MENZHENSHIJIAN, A.ZHUSHU, A.MENZHENZHENDUAN, "
                                  "A.MENZHENCHULI, A.XUEYA1, A.SHIFOUZHONGYI, A.BINGRENSN, B.USERNAME AS SHUXIEZHE, "
                                  "C.AAC003, C.XB, C.CSRQ, C.LXDH, C.LXDZ_TXDZ FROM G_MR_A1 A LEFT JOIN G_AE01_A1 B ON "
                                  "A.SHUXIEZHESN = B.USERSN LEFT JOIN G_JCXXB C ON A.BINGRENSN = C.AAC001 "
                                  "ORDER BY A.MENZHENJILUSN")));
    caller.setQuery(std::move(q));
    QVERIFY(caller.canFetchMore());

    bool ok = false;
    int pages = 0;
    QString lines;
    const QString text = printed(RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao, -1,
                                 QVariant::fromValue(static_cast<QObject*>(&caller)), &ok, &pages, &lines);
    QVERIFY(ok);
    QCOMPARE(caller.rowCount(), 303);
    const QString flat = reporttest::squeezed(text);
    QCOMPARE(flat.count(QRegularExpression(QStringLiteral("ZS#\\d+#"))), 300);
    QVERIFY(flat.contains(QStringLiteral("ZS#300#")));
    QVERIFY(flat.contains(QStringLiteral("咳嗽三天")) && flat.contains(QStringLiteral("偏头痛")));
    QVERIFY(flat.contains(QStringLiteral("长主诉起") + QStringLiteral("反复头晕乏力，").repeated(8) + QStringLiteral("长主诉止")));
    QVERIFY(pages > 10);
    QCOMPARE(flat.count(QStringLiteral("门诊日志登记表")), pages);
    QVERIFY(flat.contains(QStringLiteral("第%1页/共%1页").arg(pages)));
    // Chinese-medicine logs carry the mark.
    QVERIFY2(lines.contains(QRegularExpression(QStringLiteral("偏头痛 +赵医生 +v\\n"))), qPrintable(lines));
    QVERIFY(lines.contains(QRegularExpression(QStringLiteral("咳嗽三天 .*赵医生 *\\n"))));
}

void TestKuangJia::chargeReceipt()
{
    importTemplate(sample(QStringLiteral("shoufeidan.lrxml")), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan);
    bool ok = false;
    QString rows;
    QString text = reporttest::squeezed(
        printed(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, 9001, QVariant(), &ok, nullptr, &rows));
    QVERIFY(ok);
    // Each line of the slip as one row of the table.
    for (const QString& row : {QStringLiteral("阿莫西林片 +0.25g\\*24片 +盒 +2 +12.500 +25.00 +西药"),
                               QStringLiteral("一次性输液器 +7号 +套 +1 +3.500 +3.50 +卫材"),
                               QStringLiteral("诊查费 +次 +1 +8.000 +8.00 +诊疗")})
        QVERIFY2(rows.contains(QRegularExpression(row)), qPrintable(row + QLatin1Char('\n') + rows));
    const QString age = Glo_NianLingWenBen(QDate(1980, 5, 1));
    for (const QString& expected :
         {QStringLiteral("单据号:9001"), QStringLiteral("收费日期:2024-03-0510:20"), QStringLiteral("科室:内科"),
          QStringLiteral("医生:赵医生"), QStringLiteral("姓名:张三"), QStringLiteral("年龄:") + age,
          QStringLiteral("社保卡号:SB123456"),
          QStringLiteral("西药小计:25.00"), QStringLiteral("卫材小计:3.50"), QStringLiteral("诊疗小计:8.00"),
          QStringLiteral("合计(大写):叁拾陆圆伍角"), QStringLiteral("合计:36.50元"), QStringLiteral("个人支付:现金36.50"),
          QStringLiteral("医保甲类25.00医保乙类3.50其他0.00基药25.00非基药0.00"), QStringLiteral("收费员:钱收费"),
          QStringLiteral("打印日期:") + QDate::currentDate().toString(Qt::ISODate)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));

    // A slip whose patient has no archive prints its own name and no age.
    text = reporttest::squeezed(printed(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, 9002, QVariant(), nullptr, nullptr,
                                        &rows));
    QVERIFY2(rows.contains(QRegularExpression(QStringLiteral("姓名: 路人甲 +性别: 女 +年龄: +社保卡号:"))),
             qPrintable(rows));
    QVERIFY(text.contains(QStringLiteral("捌圆整")));
}

void TestKuangJia::moneyFieldsWithoutFormat_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("head");  // a title band's text
    QTest::addColumn<QString>("lines"); // a data band's model and text; empty: none
    QTest::addColumn<QString>("printed");
    // A clinic's own template that states no format: money reads with two
    // decimals and unit prices with three, as everywhere else.
    QTest::newRow("receipt") << RivaZedIre::DaYinFenLei_MenZhenShouFeiDan << 9001
                             << "[f_a.总金额_小写]|[f_a.个人付款金额]|[f_a.第三方付款金额]|[f_a.基药药品小计]|[f_a.总金额_小写|%0.1f]"
                             << "f_c:[f_c.数量]x[f_c.单价]=[f_c.明细项目小计]"
                             << "36.50|36.50|0.00|25.00|36.5\n2x12.500=25.00\n1x3.500=3.50\n1x8.000=8.00";
    QTest::newRow("receipt subtotals") << RivaZedIre::DaYinFenLei_MenZhenShouFeiDan << 9001 << "[f_a.医保乙类小计]"
                                       << "f_b:[f_b.大类别小计]" << "3.50\n3.50\n25.00\n8.00";
    QTest::newRow("registration slip") << RivaZedIre::DaYinFenLei_GuaHaoDan << 7001 << "[f_b.挂号费金额]|[f_b.单据号]" << ""
                                       << "12.00|7001";
}

void TestKuangJia::moneyFieldsWithoutFormat()
{
    QFETCH(QString, category);
    QFETCH(int, document);
    QFETCH(QString, head);
    QFETCH(QString, lines);
    QFETCH(QString, printed);
    QString bands = QStringLiteral("<band kind=\"title\" height=\"6\"><text x=\"0\" y=\"0\" width=\"180\" "
                                   "height=\"6\">%1</text></band>")
                        .arg(head);
    if (!lines.isEmpty())
        bands += QStringLiteral("<band kind=\"data\" model=\"%1\" height=\"6\"><text x=\"0\" y=\"0\" width=\"180\" "
                                "height=\"6\">%2</text></band>")
                     .arg(lines.section(QLatin1Char(':'), 0, 0), lines.section(QLatin1Char(':'), 1));
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"2\" name=\"无格式\">"
                                       "<page width=\"210\" height=\"297\">%1</page></report>")
                            .arg(bands);
    QVERIFY(importTemplate(xml.toUtf8(), category) > 0);
    bool ok = false;
    const QString text = this->printed(category, document, QVariant(), &ok);
    QVERIFY(ok);
    QCOMPARE(text.trimmed(), printed);
}

void TestKuangJia::printoutSpeaksTheInterfaceScript_data()
{
    QTest::addColumn<bool>("traditional");
    QTest::addColumn<QString>("itemName");  // the charge line's name as typed
    QTest::addColumn<QString>("totalWord"); // the template's word before the total
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("title");
    // A template and a catalogue name from a workstation of the other script.
    QTest::newRow("simplified") << false << QStringLiteral("阿莫西林膠囊") << QStringLiteral("總計")
                                << QStringList{QStringLiteral("总计:36.50元"), QStringLiteral("阿莫西林胶囊"),
                                               QStringLiteral("西药小计:25.00")}
                                << QStringList{QStringLiteral("總計"), QStringLiteral("膠囊")}
                                << QStringLiteral("诊所门诊管理系统--门诊收费单");
    QTest::newRow("traditional") << true << QStringLiteral("阿莫西林胶囊") << QStringLiteral("合计")
                                 << QStringList{QStringLiteral("合計:36.50元"), QStringLiteral("阿莫西林膠囊"),
                                                QStringLiteral("西藥小計:25.00"), QStringLiteral("一次性輸液器")}
                                 << QStringList{QStringLiteral("合计"), QStringLiteral("胶囊"), QStringLiteral("西药")}
                                 << QStringLiteral("診所門診管理系統--門診收費單");
}

void TestKuangJia::printoutSpeaksTheInterfaceScript()
{
    QFETCH(bool, traditional);
    QFETCH(QString, itemName);
    QFETCH(QString, totalWord);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, absent);
    QFETCH(QString, title);
    const QList<QTranslator*> installed = traditional ? Glo_ZhuangZaiFanYi(false) : QList<QTranslator*>();
    RivaZedIre::ChuShiHua();
    const auto uninstall = qScopeGuard([&installed] {
        qDeleteAll(installed);
        RivaZedIre::ChuShiHua();
    });
    QByteArray bytes = sample(QStringLiteral("shoufeidan.lrxml"));
    QVERIFY(bytes.contains(QByteArrayLiteral("合计: [")));
    bytes.replace(QByteArrayLiteral("合计: ["), (totalWord + QStringLiteral(": [")).toUtf8());
    importTemplate(bytes, RivaZedIre::DaYinFenLei_MenZhenShouFeiDan);
    run(QStringLiteral("UPDATE G_AE23_A2 SET MC = :MC WHERE SHOUFEIDANJUHAO = 9001 AND MINGXIJILUSN = 1"),
        {{QStringLiteral(":MC"), itemName}});

    const QString pdf = m_env->filePath(QStringLiteral("script.pdf"));
    PreviewToPdf preview(pdf);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, &m_login));
    QVERIFY(frame->DaYin(9001, QVariant()));
    QVERIFY(preview.written);
    QCOMPARE(preview.title, title);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& expected : printed)
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    for (const QString& other : absent)
        QVERIFY2(!text.contains(other), qPrintable(other + QLatin1Char('\n') + text));
    // Nothing of the other script is left: OpenCC's own conversion changes nothing.
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"),
                 {QStringLiteral("-c"), traditional ? QStringLiteral("s2tw.json") : QStringLiteral("tw2s.json")});
    QVERIFY(opencc.waitForStarted());
    opencc.write(text.toUtf8());
    opencc.closeWriteChannel();
    QVERIFY(opencc.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(opencc.readAllStandardOutput()), text);
    // The database keeps what was typed.
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT MC FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = 9001 AND "
                                               "MINGXIJILUSN = 1"),
                                QStringLiteral("VARCHAR"))
                 .toString(),
             itemName);
}

void TestKuangJia::vitalSignText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("pressure") << QVariant(120.0) << "%0.0f" << " mmHg" << "120 mmHg";
    QTest::newRow("temperature") << QVariant(36.5) << "%0.1f" << " C" << "36.5 C";
    QTest::newRow("sugar") << QVariant(5.5) << "%0.2f" << " mmol/L" << "5.50 mmol/L";
    QTest::newRow("measured zero") << QVariant(0.0) << "%0.0f" << " mmHg" << "0 mmHg";
    QTest::newRow("not measured") << QVariant(-1.0) << "%0.0f" << " mmHg" << "";
    QTest::newRow("NULL") << QVariant(QMetaType::fromType<double>()) << "%0.0f" << " mmHg" << "";
    QTest::newRow("missing column") << QVariant() << "%0.2f" << " Kg" << "";
}

void TestKuangJia::vitalSignText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(value, format.toLatin1().constData(), unit), text);
}

void TestKuangJia::designOpensDesignerWithModels()
{
    const int preferred =
        importTemplate(sample(QStringLiteral("shoufeidan.lrxml")), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan);
    QVERIFY(preferred > 0);
    // Designing asks even with a preferred template; the operator takes it.
    QStringList models;
    QString error;
    QByteArray opened;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            models << QStringLiteral("%1:%2").arg(tree->topLevelItem(i)->text(0)).arg(tree->topLevelItem(i)->childCount());
        error = d->previewError();
        opened = d->templateBytes();
        d->done(QDialog::Rejected);
    });
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, &m_login));
    frame->SheJiMuBan();
    QCOMPARE(choice.count(), 1);
    QCOMPARE(models, (QStringList{QStringLiteral("f_a:36"), QStringLiteral("f_b:2"), QStringLiteral("f_c:13")}));
    QCOMPARE(opened, sample(QStringLiteral("shoufeidan.lrxml")));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Cancelling the choice opens the designer on a new report with the models.
    shelltest::JianShi<TDaYinMuBanXuanZe> cancel([](TDaYinMuBanXuanZe* d) { d->reject(); });
    models.clear();
    std::unique_ptr<TFrame_PRN> log(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, &m_login));
    log->SheJiMuBan();
    QCOMPARE(models, QStringList{QStringLiteral("f_a:38")});
    QVERIFY(opened.contains("[f_a.机构名称]"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

namespace {

QByteArray storedTemplate(int liuShuiSN)
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT MUBANNEIRONG FROM G_AC02 WHERE LIUSHUISN = :N"));
    q.bindValue(QStringLiteral(":N"), liuShuiSN);
    return q.exec() && q.next() ? q.value(0).toByteArray() : QByteArray();
}

// Takes the template of that number in the choice dialog.
std::function<void(TDaYinMuBanXuanZe*)> pick(int liuShuiSN)
{
    return [liuShuiSN](TDaYinMuBanXuanZe* d) {
        auto* table = d->findChild<QTableView*>(QStringLiteral("tableView_DaYinMuBanLieBiao"));
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            if (table->model()->index(r, 4).data().toInt() == liuShuiSN)
                table->setCurrentIndex(table->model()->index(r, 0));
        }
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    };
}

} // namespace

void TestKuangJia::designSavesBackToTheStore_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("saved") << "" << "";
    QTest::newRow("saved twice") << "twice" << "";
    QTest::newRow("saved at another desk meanwhile") << "changed" << "数据已被其他工作站修改或正在修改";
    QTest::newRow("deleted meanwhile") << "deleted" << "这个打印样式模板已被删除,不能保存";
    QTest::newRow("text does not parse") << "broken" << "模板有错误,不能保存到「样板」";
    QTest::newRow("row held by another desk") << "locked" << "数据已被其他工作站修改或正在修改";
}

void TestKuangJia::designSavesBackToTheStore()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);
    const QByteArray original = sample(QStringLiteral("guahaodan.lrxml"));
    const int chosen = importTemplate(original, RivaZedIre::DaYinFenLei_GuaHaoDan);
    const int other = importTemplate(original, RivaZedIre::DaYinFenLei_GuaHaoDan, QStringLiteral("另一个"));
    QVERIFY(chosen > 0 && other > 0);
    // Dated back, so that another desk's save gets a stamp of its own.
    QVERIFY(QSqlQuery(dm()->LianJie())
                .exec(QStringLiteral("UPDATE G_AC02 SET R_LASTMODIFYTIME = TIMESTAMP '2020-01-01 00:00:00'"
                                     " WHERE LIUSHUISN = %1")
                          .arg(chosen)));
    const QByteArray theirs = original + QByteArrayLiteral("\n");

    QSqlDatabase desk = QSqlDatabase::cloneDatabase(dm()->LianJie(), QStringLiteral("other-desk"));
    const int waitLimit = TFireBirdDataModule::DengDaiXianShiHaoMiao();
    auto restore = qScopeGuard([&] {
        if (desk.isOpen())
            desk.rollback();
        desk.close();
        desk = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other-desk"));
        TFireBirdDataModule::SheZhiDengDaiXianShi(waitLimit);
    });
    if (failure == QLatin1String("locked")) {
        // Another workstation changes the row and has not committed yet.
        QVERIFY(desk.open() && desk.transaction());
        QSqlQuery q(desk);
        QVERIFY(q.exec(QStringLiteral("UPDATE G_AC02 SET MUBANMINGCHENG = '改名' WHERE LIUSHUISN = %1").arg(chosen)));
        TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    }

    shelltest::XiaoXi boxes;
    QByteArray edited;
    bool hadStore = false, stillModified = true;
    {
        shelltest::JianShi<TDaYinMuBanXuanZe> choice(pick(chosen));
        shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
            hadStore = d->hasStore() && d->findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunMuBan"))->isVisible();
            const report::Designer::ItemRef first{0, 0, 0};
            d->setItemRect(first, d->itemRect(first).translated(7, 1));
            if (failure == QLatin1String("broken"))
                d->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_MuBan"))->setPlainText(QStringLiteral("<report><page>"));
            if (failure == QLatin1String("deleted"))
                QVERIFY(dm()->ShanChuDaYinMuBan(&m_login, chosen, true));
            if (failure == QLatin1String("changed")) {
                QVERIFY(desk.open());
                QSqlQuery q(desk);
                QVERIFY(q.prepare(QStringLiteral("UPDATE G_AC02 SET MUBANNEIRONG = :T, R_LASTMODIFYTIME = FUN_NOW()"
                                                 " WHERE LIUSHUISN = :SN")));
                q.bindValue(QStringLiteral(":T"), theirs);
                q.bindValue(QStringLiteral(":SN"), chosen);
                QVERIFY(q.exec());
            }
            edited = d->templateBytes();
            d->findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunMuBan"))->click();
            if (failure == QLatin1String("twice")) {
                // The designer's next save goes with the stamp its own save left.
                d->setItemRect(first, d->itemRect(first).translated(3, 0));
                edited = d->templateBytes();
                d->findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunMuBan"))->click();
            }
            stillModified = d->isModified();
            d->done(QDialog::Rejected);
        });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_GuaHaoDan, &m_login));
        frame->SheJiMuBan();
        QCOMPARE(designer.count(), 1);
    }
    QVERIFY(hadStore);
    QVERIFY(edited != original);
    QCOMPARE(storedTemplate(other), original);
    if (message.isEmpty()) {
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!stillModified);
        QCOMPARE(storedTemplate(chosen), edited);
        // Opened again on that template, the designer shows what was saved.
        QByteArray reopened;
        shelltest::JianShi<TDaYinMuBanXuanZe> choice(pick(chosen));
        shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
            reopened = d->templateBytes();
            d->done(QDialog::Rejected);
        });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_GuaHaoDan, &m_login));
        frame->SheJiMuBan();
        QCOMPARE(reopened, edited);
        return;
    }
    // The refusal says why; the store keeps what it had.
    QVERIFY(stillModified);
    QVERIFY2(!boxes.texts.isEmpty() && clinictest::nth(boxes.texts, 0).contains(message), qPrintable(boxes.texts.join('|')));
    if (failure == QLatin1String("deleted"))
        QVERIFY(storedTemplate(chosen).isEmpty());
    else
        QCOMPARE(storedTemplate(chosen), failure == QLatin1String("changed") ? theirs : original);
}

void TestKuangJia::unreadableTemplateIsNotOverwritten()
{
    // The designer starts empty on a stored template it cannot read: saving
    // that back would replace the stored text, so only files are offered.
    const QByteArray broken("<report><page>");
    const int chosen = importTemplate(sample(QStringLiteral("guahaodan.lrxml")), RivaZedIre::DaYinFenLei_GuaHaoDan);
    QVERIFY(chosen > 0);
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.prepare(QStringLiteral("UPDATE G_AC02 SET MUBANNEIRONG = :T WHERE LIUSHUISN = :SN")));
    q.bindValue(QStringLiteral(":T"), broken);
    q.bindValue(QStringLiteral(":SN"), chosen);
    QVERIFY(q.exec());
    bool hadStore = true;
    {
        shelltest::JianShi<TDaYinMuBanXuanZe> choice(pick(chosen));
        shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
            hadStore = d->hasStore();
            d->done(QDialog::Rejected);
        });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_GuaHaoDan, &m_login));
        frame->SheJiMuBan();
        QCOMPARE(designer.count(), 1);
    }
    QVERIFY(!hadStore);
    QCOMPARE(storedTemplate(chosen), broken);
}

void TestKuangJia::designerFitsTheScreen()
{
    // On the receipt's sample with its frame's models, an item selected so
    // the property panel is filled.
    report::DataManager data;
    for (const auto& m : {qMakePair(QStringLiteral("f_a"), TFrame_PRN_ShouFeiDan::TouLieMing),
                          qMakePair(QStringLiteral("f_b"), TFrame_PRN_ShouFeiDan::XiaoJiLieMing),
                          qMakePair(QStringLiteral("f_c"), TFrame_PRN_ShouFeiDan::MingXiLieMing)}) {
        auto* model = new QStandardItemModel(0, m.second.size());
        model->setHorizontalHeaderLabels(m.second);
        data.addModel(m.first, model, true);
    }
    const QByteArray bytes = sample(QStringLiteral("shoufeidan.lrxml"));
    clinictest::FitOptions options;
    options.prepare = [](QWidget* w) {
        auto* designer = static_cast<report::Designer*>(w);
        designer->selectItem({0, 0, 0});
        return designer->selectedItem().isValid();
    };
    CLINIC_FIT_CHECK(QStringLiteral("report::Designer"), [&] { return new report::Designer(&data, bytes); }, options);
}

QTEST_MAIN(TestKuangJia)
#include "tst_kuangjia.moc"
