#include "PrintTest.h"

#include "ReportDesigner.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFrame_PRN_YiZhu.h"

#include <QImage>
#include <QProcess>
#include <QTreeWidget>

#include <memory>

using namespace printtest;

// The prescription: its text builder and column layouts over real order
// lines, and the frame's sums and subtotals read back from the PDF.
class TestChuFangDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bodyText_data();
    void bodyText();
    void printsSumsOfEveryLine();
    void maskOnlyChangesTheBody();
    void subtotalLabelsAreWhole();
    void missingOrderPrintsNothing();
    void designOffersBothModels();

private:
    enum GuiZe {
        BieMing = 1,
        DanYaoWeiZhi = 2,
        XinPaiBan = 4,
        JieWei = 8,
        KuoHao = 16,
        CaoYaoWeiZhi = 32,
    };
    void guiZe(int flags);
    // The PDF's text as a layout, "" when nothing was written.
    QString printed(int order, const QVariant& mask, bool* ok);

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
};

namespace {

// One order line of order 6001; unset columns take the usual defaults.
QVariantMap hang(const QString& fenLei, int mlsn, const QString& mc, const QVariantMap& more = {})
{
    QVariantMap line{{"FENLEI", fenLei}, {"MLSN", mlsn}, {"MC", mc}, {"GG", ""}, {"DW", ""},
                     {"YONGLIANG", 1}, {"PINDU", 1}, {"TIANSHU", 1}, {"DANJIA_K2", 0.0}, {"FENZUDADANHAO", 0},
                     {"ZUNEIPAIXUHAO", 0}, {"SHIFOUZIBEI", false}, {"YPSFJY", false}, {"YONGFA", ""}};
    for (auto it = more.begin(); it != more.end(); ++it)
        line.insert(it.key(), it.value());
    return line;
}

void xieHang(const QVariantMap& line)
{
    QStringList columns{QStringLiteral("YIZHUJILUSN"), QStringLiteral("MINGXIJILUSN")};
    QStringList values{QStringLiteral("6001"), QStringLiteral("NEXT VALUE FOR SEQ_KB02")};
    QVariantMap bound;
    for (auto it = line.begin(); it != line.end(); ++it) {
        columns << it.key();
        values << QLatin1Char(':') + it.key();
        bound.insert(QLatin1Char(':') + it.key(), it.value());
    }
    run(QStringLiteral("INSERT INTO G_YIZHU_A2 (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))),
        bound);
}

const QVariantMap amoxicillin{{"GG", "0.25g*24片"}, {"DW", "片"}, {"YONGLIANG", 2}, {"PINDU", 3}, {"TIANSHU", 2},
                              {"DANJIA_K2", 0.5}, {"YONGFA", "口服"}};

} // namespace

void TestChuFangDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 1;
    m_login.XiTongCanShu.JIGOUDIANHUA = QStringLiteral("0571-88880000");
    m_login.XiTongCanShu.JIGOUDIZHI = QStringLiteral("示范市健康路18号");
}

void TestChuFangDan::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    m_login.XiTongCanShu.DaYinYuLan = true;
    m_login.XiTongCanShu.DaYinJiXuanZe = true;
    m_login.XiTongCanShu.CAOYAOCHUFANG_HANGSHULIANG = 4;
    m_login.XiTongCanShu.CAOYAOCHUFANG_DUIQIHANZISHU = 4;
    guiZe(0);
    printers({QStringLiteral("测试打印机")});
    fixture();
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, BAIFANGWEIZHI) VALUES (505, '当归', '草药', 'B柜')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB) VALUES (506, '川芎', '草药')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB) VALUES (507, '葡萄糖注射液', '西药')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB) VALUES (508, 'B超', '检查')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB) VALUES (509, '针灸', '诊疗')"));
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, YONGYAOYIZHU, "
                       "LINCHUANGZHENDUAN, YONGYAOLEIXING) VALUES (6001, 1001, 2, '2024-03-05 09:30:00', '多饮水', "
                       "'急性上呼吸道感染', '普通处方')"));
}

void TestChuFangDan::cleanup()
{
    printers({});
    m_env.reset();
}

void TestChuFangDan::guiZe(int flags)
{
    TXiTongCanShu& r = m_login.XiTongCanShu;
    r.CHUFANGSHIYONGBIEMING = flags & BieMing;
    r.DANYAOCHUFANG_BAIFANGWEIZHI = flags & DanYaoWeiZhi;
    r.ZUYAOCHUFANG_XINPAIBAN = flags & XinPaiBan;
    r.CHUFANGJIEWEITISHIKONGBAI = flags & JieWei;
    r.CAOYAOCHUFANG_BAIFANGWEIZHI = flags & CaoYaoWeiZhi;
    r.SheZhiDanWeiKuoHao((flags & KuoHao) ? QStringLiteral("()") : QString());
}

void TestChuFangDan::bodyText_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QVariantList>("lines");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("endLine");
    QTest::addColumn<QString>("expected"); // "re:" then a pattern, else the exact text
    QTest::addColumn<double>("total");

    const QVariantMap drug = hang("单药", 501, "阿莫西林片", amoxicillin);
    QVariantMap ownDrug = drug;
    ownDrug.insert("SHIFOUZIBEI", true);
    const QVariantMap visit = hang("诊疗", 503, "诊查费", {{"DW", "次"}, {"DANJIA_K2", 8}, {"FENZUDADANHAO", 1},
                                                        {"ZUNEIPAIXUHAO", 1}, {"YONGFA", "门诊"}});
    const QVariantMap scan = hang("检查", 508, "B超", {{"DANJIA_K2", 60}, {"FENZUDADANHAO", 3}});

    QTest::newRow("single drug: course quantity, usage below")
        << QString() << QVariantList{drug} << 0 << 1 << true
        << "阿莫西林片  0.25g*24片 x 12 片\n    用法:口服" << 6.0;
    QTest::newRow("alias and unit brackets")
        << "UPDATE G_3MMX SET MC_K1 = '阿莫仙' WHERE MLSN = 501" << QVariantList{drug} << (BieMing | KuoHao) << 1
        << true << "阿莫仙  0.25g*24片 x 12 (片)\n    用法:口服" << 6.0;
    QTest::newRow("blank alias keeps the name")
        << "UPDATE G_3MMX SET MC_K1 = '   ' WHERE MLSN = 501" << QVariantList{drug} << int(BieMing) << 1 << true
        << "阿莫西林片  0.25g*24片 x 12 片\n    用法:口服" << 6.0;
    QTest::newRow("self-supplied with storage place, no amount")
        << "UPDATE G_3MMX SET BAIFANGWEIZHI = 'A柜3层' WHERE MLSN = 501" << QVariantList{ownDrug} << int(DanYaoWeiZhi)
        << 1 << true << "阿莫西林片  0.25g*24片 x 12 片[自备]<A柜3层>\n    用法:口服" << 0.0;
    QTest::newRow("treatment groups by number, single dose, clinical dosage")
        << QString()
        << QVariantList{hang("诊疗", 509, "针灸", {{"DW", "次"}, {"YONGLIANG", 2}, {"PINDU", 3}, {"TIANSHU", 2},
                                                  {"DANJIA_K2", 10}, {"FENZUDADANHAO", 2}, {"YONGFA", "理疗"}}),
                        hang("诊疗", 503, "诊查费", {{"LINCHUANGYONGLIANG", "首诊"}, {"DANJIA_K2", 8},
                                                   {"FENZUDADANHAO", 1}, {"YONGFA", "门诊"}})}
        << 0 << 4 << true
        << "===== 第 1 组, 用法: 门诊,共 1次 =====\n诊查费首诊\n\n===== 第 2 组, 用法: 理疗,共 2次 =====\n针灸  x 2次"
        << 128.0;
    QTest::newRow("all sections, one empty line between, no examinations")
        << QString() << QVariantList{drug, visit, scan} << 0 << 7 << true
        << "阿莫西林片  0.25g*24片 x 12 片\n    用法:口服\n\n===== 第 1 组, 用法: 门诊,共 1次 =====\n诊查费  x 1次"
        << 14.0;
    QTest::newRow("treatment mask leaves the drugs out")
        << QString() << QVariantList{drug, visit} << 0 << 4 << true << "===== 第 1 组, 用法: 门诊,共 1次 =====\n诊查费  x 1次"
        << 8.0;
    QTest::newRow("mask 0 with the end line") << QString() << QVariantList{drug} << int(JieWei) << 0 << true
                                             << "\n----（处方正文结尾,以下空白）----" << 0.0;
    QTest::newRow("end line only when the caller asks") << QString() << QVariantList{drug} << int(JieWei) << 7 << false
                                                       << "阿莫西林片  0.25g*24片 x 12 片\n    用法:口服" << 6.0;
    QTest::newRow("order without lines") << QString() << QVariantList{} << int(JieWei) << 7 << true << QString() << 0.0;

    const QVariantList groups{
        hang("组药", 507, "葡萄糖注射液", {{"GG", "250ml"}, {"DW", "瓶"}, {"DANJIA_K2", 5}, {"TIANSHU", 3},
                                          {"FENZUDADANHAO", 1}, {"ZUNEIPAIXUHAO", 1}, {"YONGFA", "静滴"}}),
        hang("组药", 507, "氯化钠", {{"GG", "10ml"}, {"DW", "支"}, {"YONGLIANG", 2}, {"DANJIA_K2", 1},
                                    {"TIANSHU", 3}, {"FENZUDADANHAO", 1}, {"ZUNEIPAIXUHAO", 2}}),
        hang("组药", 507, "维生素C", {{"GG", "2ml"}, {"DW", "支"}, {"FENZUDADANHAO", 1}, {"ZUNEIPAIXUHAO", 3}}),
        hang("组药", 507, "地塞米松", {{"GG", "1ml"}, {"LINCHUANGYONGLIANG", "5mg"}, {"SHIFOUZIBEI", true},
                                      {"DANJIA_K2", 3}, {"FENZUDADANHAO", 1}, {"ZUNEIPAIXUHAO", 4}}),
        hang("组药", 501, "阿莫西林片", {{"GG", "0.25g*24片"}, {"DW", "片"}, {"PINDU", 2}, {"DANJIA_K2", 0.5},
                                        {"FENZUDADANHAO", 2}, {"ZUNEIPAIXUHAO", 1}, {"YONGFA", "口服"}}),
    };
    // 15 + 6 + 0 + self-supplied + 1
    QTest::newRow("grouped drugs, classic: usage on the middle line")
        << QString() << groups << 0 << 1 << true
        << "re:^葡萄糖注射液 \\(250ml\\) x 1瓶 *\\|\\n氯化钠 \\(10ml\\) x 2支 *\\|\\n维生素C \\(2ml\\) x 1支 *\\|"
           "用法:静滴 每日1次 x 3天\\n地塞米松 \\(1ml\\) 5mg\\[自备\\] *\\|\\n\\n"
           "阿莫西林片 \\(0\\.25g\\*24片\\) x 1片 \\|用法:口服 每日2次 x 1天$"
        << 22.0;
    QTest::newRow("grouped drugs, new layout: lettered, usage indented")
        << QString() << groups << int(XinPaiBan | KuoHao) << 1 << true
        << "re:^A1-   葡萄糖注射液 \\(250ml\\) *x 1\\(瓶\\)\\nA2-   氯化钠 \\(10ml\\) *x 2\\(支\\)\\n"
           "A3-   维生素C \\(2ml\\) *x 1\\(支\\)\\nA4-   地塞米松 \\(1ml\\)\\[自备\\] *5mg\\n"
           "          用法:静滴 每日1次 x 3天\\n\\nB1-   阿莫西林片 \\(0\\.25g\\*24片\\) x 1\\(片\\)\\n"
           "          用法:口服 每日2次 x 1天$"
        << 22.0;

    QVariantList herbs;
    const QList<QPair<QString, int>> names{{"当归", 9}, {"川芎", 10}, {"白芍", 9}, {"甘草", 6}, {"熟地", 12}, {"茯苓", 9}};
    for (int i = 0; i < names.size(); ++i) {
        const bool last = i == names.size() - 1;
        QVariantMap more{{"DW", "克"}, {"YONGLIANG", names.at(i).second}, {"TIANSHU", last ? 7 : 5},
                         {"DANJIA_K2", 0.1}, {"ZUNEIPAIXUHAO", i + 1}, {"YONGFA", last ? "水煎服" : "先煎"}};
        if (i == 0)
            more.insert("CAOYAOPAOZHI", "酒炒");
        herbs << hang("草药", i == 0 ? 505 : 506, names.at(i).first, more);
    }
    QTest::newRow("herbs four to a row, doses and usage of the last line")
        << QString() << herbs << int(CaoYaoWeiZhi) << 2 << true
        << "re:^当归   9克\\{酒炒\\}<B柜> *川芎  10克 +白芍   9克 +甘草   6克\\n熟地  12克 +茯苓   9克 *\\n"
           "中药共取 7 副  水煎服$"
        << 0.1 * (9 * 5 + 10 * 5 + 9 * 5 + 6 * 5 + 12 * 5 + 9 * 7);
    QTest::newRow("herb storage place only with its rule")
        << QString() << QVariantList{herbs.first()} << 0 << 2 << true << "re:^当归   9克\\{酒炒\\} *\\n中药共取 5 副  先煎$"
        << 4.5;
}

void TestChuFangDan::bodyText()
{
    QFETCH(QString, setup);
    QFETCH(QVariantList, lines);
    QFETCH(int, rules);
    QFETCH(int, mask);
    QFETCH(bool, endLine);
    QFETCH(QString, expected);
    QFETCH(double, total);
    if (!setup.isEmpty())
        run(setup);
    for (const QVariant& line : lines)
        xieHang(line.toMap());
    guiZe(rules);
    double amount = -1;
    const QString text = TFrame_PRN_YiZhu::ZhunBeiChuFangShuJu(&m_login, 6001, endLine, mask, amount);
    if (expected.startsWith(QStringLiteral("re:")))
        QVERIFY2(QRegularExpression(expected.mid(3)).match(text).hasMatch(), qPrintable(text));
    else
        QCOMPARE(text, expected);
    QVERIFY2(qAbs(amount - total) < 1e-9, qPrintable(QString::number(amount)));
}

QString TestChuFangDan::printed(int order, const QVariant& mask, bool* ok)
{
    const QString pdf = m_env->filePath(QStringLiteral("out.pdf"));
    QFile::remove(pdf);
    PreviewToPdf preview(pdf);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ChuFangDan, &m_login));
    *ok = frame->DaYin(order, mask);
    return preview.written ? reporttest::pdfText(pdf, nullptr, true) : QString();
}

// Lines of every kind: a line without an insurance class, an examination and
// a self-supplied essential drug.
static void yiZhuMingXi()
{
    xieHang(hang("单药", 501, "阿莫西林片", {{"GG", "0.25g*24片"}, {"DW", "片"}, {"PINDU", 3}, {"TIANSHU", 2},
                                            {"DANJIA_K2", 2}, {"YONGFA", "口服"}, {"YBLB", "甲类"}, {"YPSFJY", true}}));
    xieHang(hang("组药", 507, "葡萄糖注射液", {{"GG", "250ml"}, {"DW", "瓶"}, {"TIANSHU", 3}, {"DANJIA_K2", 5},
                                              {"FENZUDADANHAO", 1}, {"YONGFA", "静滴"}, {"YBLB", "乙类"}}));
    xieHang(hang("草药", 505, "当归", {{"DW", "克"}, {"YONGLIANG", 10}, {"TIANSHU", 7}, {"DANJIA_K2", 0.3},
                                      {"YONGFA", "水煎服"}}));
    xieHang(hang("诊疗", 503, "诊查费", {{"DW", "次"}, {"DANJIA_K2", 8}, {"FENZUDADANHAO", 2}, {"YONGFA", "门诊"},
                                        {"YBLB", "丙类"}}));
    xieHang(hang("检查", 508, "B超", {{"DANJIA_K2", 60}, {"FENZUDADANHAO", 3}}));
    xieHang(hang("单药", 501, "自带阿莫西林", {{"DANJIA_K2", 100}, {"SHIFOUZIBEI", true}, {"YBLB", "甲类"},
                                              {"YPSFJY", true}}));
}

void TestChuFangDan::printsSumsOfEveryLine()
{
    importTemplate(sample(QStringLiteral("chufangdan.lrxml")), RivaZedIre::DaYinFenLei_ChuFangDan);
    yiZhuMingXi();
    guiZe(JieWei);
    bool ok = false;
    const QString layout = printed(6001, 7, &ok);
    QVERIFY(ok);
    const QString flat = reporttest::squeezed(layout);
    // T = 12 + 15 + 21 + 8 + 60: the herb without an insurance class and
    // the examination count; the self-supplied drug does not.
    for (const QString& expected :
         {QStringLiteral("姓名:张三"), QStringLiteral("处方号:6001"), QStringLiteral("临床诊断:急性上呼吸道感染"),
          QStringLiteral("合计:116.00元"), QStringLiteral("合计(大写):壹佰壹拾陆圆整"), QStringLiteral("药品费:56.00元"),
          QStringLiteral("基药12.00非基药36.00医保甲类12.00医保乙类15.00其他89.00"), QStringLiteral("医生:赵医生"),
          QStringLiteral("医嘱:多饮水"), QStringLiteral("自带阿莫西林"), QStringLiteral("[自备]"),
          QStringLiteral("中药共取7副水煎服"), QStringLiteral("=====第1组,用法:门诊,共1次====="),
          QStringLiteral("----（处方正文结尾,以下空白）----")})
        QVERIFY2(flat.contains(expected), qPrintable(expected + QLatin1Char('\n') + layout));
    QVERIFY2(!flat.contains(QStringLiteral("B超")), qPrintable(layout));
    // Subtotals by catalogue category in category order, the total last.
    const QRegularExpression rows(QStringLiteral("检查 +60\\.00[^\\n]*\\n(.*\\n)*?.*草药 +21\\.00[^\\n]*\\n(.*\\n)*?"
                                                 ".*西药 +27\\.00[^\\n]*\\n(.*\\n)*?.*诊疗 +8\\.00[^\\n]*\\n(.*\\n)*?"
                                                 ".*总计 +116\\.00"));
    QVERIFY2(layout.contains(rows), qPrintable(layout));
    // The body grew: the totals stand below its last line.
    QVERIFY(flat.indexOf(QStringLiteral("以下空白")) < flat.indexOf(QStringLiteral("药品费:56.00元")));
}

void TestChuFangDan::maskOnlyChangesTheBody()
{
    importTemplate(sample(QStringLiteral("chufangdan.lrxml")), RivaZedIre::DaYinFenLei_ChuFangDan);
    yiZhuMingXi();
    bool ok = false;
    QString flat = reporttest::squeezed(printed(6001, 4, &ok));
    QVERIFY(ok);
    QVERIFY2(flat.contains(QStringLiteral("药品费:8.00元")) && flat.contains(QStringLiteral("合计:116.00元"))
                 && !flat.contains(QStringLiteral("阿莫西林")) && !flat.contains(QStringLiteral("当归")),
             qPrintable(flat));
    // An extra value that is no number prints no section.
    flat = reporttest::squeezed(printed(6001, QVariant(), &ok));
    QVERIFY(ok);
    QVERIFY2(flat.contains(QStringLiteral("药品费:0.00元")) && flat.contains(QStringLiteral("合计:116.00元"))
                 && !flat.contains(QStringLiteral("诊查费")),
             qPrintable(flat));
}

void TestChuFangDan::subtotalLabelsAreWhole()
{
    importTemplate(sample(QStringLiteral("chufangdan.lrxml")), RivaZedIre::DaYinFenLei_ChuFangDan);
    yiZhuMingXi();
    bool ok = false;
    QVERIFY(!printed(6001, 7, &ok).isEmpty() && ok);
    const QString pdf = m_env->filePath(QStringLiteral("out.pdf"));
    // Where poppler puts each label (points, its font's full height), and
    // the page as poppler draws it at 2 pixels a point.
    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             pdf, QStringLiteral("-")});
    QVERIFY(boxes.waitForFinished(30000) && boxes.exitCode() == 0);
    const QString words = QString::fromUtf8(boxes.readAllStandardOutput());
    const QString png = m_env->filePath(QStringLiteral("page"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"),
                                                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                                            png}),
             0);
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    for (const QString& label : {QStringLiteral("检查"), QStringLiteral("草药"), QStringLiteral("西药"),
                                 QStringLiteral("诊疗"), QStringLiteral("总计")}) {
        const QRegularExpression word(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                     "yMax=\"([\\d.]+)\">%1</word>")
                                          .arg(label));
        const QRegularExpressionMatch m = word.match(words);
        QVERIFY2(m.hasMatch(), qPrintable(label));
        const int right = qRound(m.captured(3).toDouble() * 2);
        const int top = qRound(m.captured(2).toDouble() * 2);
        const int bottom = qRound(m.captured(4).toDouble() * 2);
        // A cell border crossing the label: a dark line through the empty
        // part of the cell to the label's right.
        for (int y = top + 1; y < bottom - 1; ++y) {
            bool line = true;
            for (int x = right + 4; x < right + 40 && line; ++x)
                line = qGray(page.pixel(x, y)) < 128;
            QVERIFY2(!line, qPrintable(QStringLiteral("%1 cut at %2 (%3..%4)").arg(label).arg(y).arg(top).arg(bottom)));
        }
    }
}

void TestChuFangDan::missingOrderPrintsNothing()
{
    importTemplate(sample(QStringLiteral("chufangdan.lrxml")), RivaZedIre::DaYinFenLei_ChuFangDan);
    // An order whose patient has no archive is no document either.
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN) VALUES (6002, 999, 2)"));
    for (int order : {4242, 6002}) {
        shelltest::XiaoXi boxes;
        bool ok = true;
        QCOMPARE(printed(order, 7, &ok), QString());
        QVERIFY(!ok);
        QVERIFY(boxes.texts.isEmpty());
    }
}

void TestChuFangDan::designOffersBothModels()
{
    QStringList models;
    shelltest::JianShi<TDaYinMuBanXuanZe> cancel([](TDaYinMuBanXuanZe* d) { d->reject(); });
    shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            models << QStringLiteral("%1:%2").arg(tree->topLevelItem(i)->text(0)).arg(tree->topLevelItem(i)->childCount());
        d->done(QDialog::Rejected);
    });
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ChuFangDan, &m_login));
    frame->SheJiMuBan();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(models, (QStringList{QStringLiteral("f_a:37"), QStringLiteral("f_b:2")}));
}

QTEST_MAIN(TestChuFangDan)
#include "tst_chufangdan.moc"
