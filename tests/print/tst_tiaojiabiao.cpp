#include "PrintTest.h"

#include "ReportDesigner.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFrame_PRN_PinMuTiaoJiaBiao.h"
#include "TWuPinJiaGeTiaoZhengChaXun.h"
#include "TWuPinShouJiaTiaoZheng.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <memory>

using namespace printtest;

// The price-change list: the frame over a fixture, its sample template read
// back from the PDF, and printing from the entry and query windows.
class TestTiaoJiaBiao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsTheDocumentInLineOrder();
    void nothingToPrint_data();
    void nothingToPrint();
    void linesNotReadPrintNothing();
    void designOffersBothModels();
    void windowsPrintTheirDocument();

private:
    // The PDF's text as a layout (one table row a line), "" when nothing was written.
    QString printed(const std::function<void()>& print);
    // The frame's printing of a document.
    bool daYin(int document);

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestTiaoJiaBiao::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    login(&m_login);
}

void TestTiaoJiaBiao::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    // The windows print with the program's login record.
    Glo_DangQianHuiHua->USERSN = m_login.USERSN;
    Glo_DangQianHuiHua->USERNAME = m_login.USERNAME;
    Glo_DangQianHuiHua->XiTongCanShu.JIGOUDIANHUA = m_login.XiTongCanShu.JIGOUDIANHUA;
    Glo_DangQianHuiHua->XiTongCanShu.JIGOUDIZHI = m_login.XiTongCanShu.JIGOUDIZHI;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinJiXuanZe = true;
    printers({QStringLiteral("测试打印机")});
    fixture();
    importTemplate(sample(QStringLiteral("pinmutiaojiabiao.lrxml")), RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan);
    // Document 7701 by 钱收费: lines saved out of name order; the name of 501
    // was changed in the catalogue since, and item 599 has left it.
    run(QStringLiteral("UPDATE G_3MMX SET GG = '0.25g*24片', DW = '盒' WHERE MLSN = 501"));
    run(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN, BEIZHUXINXI) VALUES "
                       "(7701, 3, '2024-03-05 10:20:00', '春季调价')"));
    run(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, DJ1, DJ2, BZXX) VALUES "
                       "(7701, 10, 502, '一次性输液器', '7号', '套', 3.5, 4, '厂家调价')"));
    run(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, DJ1, DJ2) VALUES "
                       "(7701, 20, 599, '停用药', '10ml', '支', 2, 2.5)"));
    run(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, DJ1, DJ2) VALUES "
                       "(7701, 30, 501, '阿莫西林(旧名)', '0.25g*24片', '盒', 12.5, 13.8)"));
}

void TestTiaoJiaBiao::cleanup()
{
    printers({});
    m_env.reset();
}

QString TestTiaoJiaBiao::printed(const std::function<void()>& print)
{
    const QString pdf = m_env->filePath(QStringLiteral("out.pdf"));
    QFile::remove(pdf);
    PreviewToPdf preview(pdf);
    print();
    return preview.written ? reporttest::pdfText(pdf, nullptr, true) : QString();
}

bool TestTiaoJiaBiao::daYin(int document)
{
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, &m_login));
    return frame->DaYin(document, QVariant());
}

void TestTiaoJiaBiao::printsTheDocumentInLineOrder()
{
    bool ok = false;
    const QString layout = printed([&] {
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, &m_login));
        QCOMPARE(QLatin1String(frame->metaObject()->className()), QLatin1String("TFrame_PRN_PinMuTiaoJiaBiao"));
        // Any extra value is ignored.
        ok = frame->DaYin(7701, QVariant(QStringLiteral("任意")));
    });
    QVERIFY(ok);
    const QString flat = reporttest::squeezed(layout);
    for (const QString& expected :
         {QStringLiteral("示范诊所"), QStringLiteral("药材调价单"), QStringLiteral("调价单据号:7701"),
          QStringLiteral("调价时间:2024-03-0510:20"), QStringLiteral("备注:春季调价"), QStringLiteral("调价操作员:钱收费"),
          QStringLiteral("示范市健康路18号电话:0571-88880000"), QStringLiteral("第1页/共1页")})
        QVERIFY2(flat.contains(expected), qPrintable(expected + QLatin1Char('\n') + layout));
    // One row per line, by line number: the recorded name, strength (规格) and
    // unit; the catalogue's present category, form and producer (empty for
    // an item that has left it).
    const QRegularExpression rows(QStringLiteral("1 +502 +卫材 +一次性输液器 +7号 +套 +3\\.500 +4\\.000 +厂家调价[^\\n]*\\n"
                                                 "(.*\\n)?\\s*2 +599 +停用药 +10ml +支 +2\\.000 +2\\.500 *\\n"
                                                 "(.*\\n)?\\s*3 +501 +西药 +阿莫西林\\(旧名\\) +0\\.25g\\*24片 +盒 +片剂 +"
                                                 "示范药厂 +12\\.500 +13\\.800"));
    QVERIFY2(layout.contains(rows), qPrintable(layout));
}

void TestTiaoJiaBiao::nothingToPrint_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("document");
    QTest::newRow("no such document") << QString() << 4242;
    QTest::newRow("head without lines") << "INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN) VALUES (7703, 1)" << 7703;
}

void TestTiaoJiaBiao::nothingToPrint()
{
    QFETCH(QString, setup);
    QFETCH(int, document);
    if (!setup.isEmpty())
        run(setup);
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    bool ok = true;
    QCOMPARE(printed([&] { ok = daYin(document); }), QString());
    QVERIFY(!ok);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(choice.count(), 0);

    // An operator row that is gone prints an empty operator.
    run(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN) VALUES (7704, 99, CURRENT_TIMESTAMP)"));
    run(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, DJ1, DJ2) VALUES (7704, 40, 503, '诊查费', 8, 9)"));
    const QString layout = printed([&] {
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, &m_login));
        ok = frame->DaYin(7704, QVariant());
    });
    QVERIFY(ok);
    QVERIFY2(reporttest::squeezed(layout).contains(QStringLiteral("调价操作员:审核:")), qPrintable(layout));
}

// Lines that cannot be read (a column renamed) print no document without
// them: the read says so and the template is not asked for.
void TestTiaoJiaBiao::linesNotReadPrintNothing()
{
    run(QStringLiteral("ALTER TABLE G_KC_T2 ALTER COLUMN BZXX TO BZXX_ALT"));
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    bool ok = true;
    QCOMPARE(printed([&] { ok = daYin(7701); }), QString());
    QVERIFY(!ok);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("读取单据失败。\n")), qPrintable(clinictest::nth(boxes.texts, 0)));
    QCOMPARE(choice.count(), 0);
}

void TestTiaoJiaBiao::designOffersBothModels()
{
    QStringList models;
    QStringList fields;
    shelltest::JianShi<TDaYinMuBanXuanZe> cancel([](TDaYinMuBanXuanZe* d) { d->reject(); });
    shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* model = tree->topLevelItem(i);
            models << QStringLiteral("%1:%2").arg(model->text(0)).arg(model->childCount());
            for (int c = 0; c < model->childCount(); ++c)
                fields << model->child(c)->text(0);
        }
        d->done(QDialog::Rejected);
    });
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, &m_login));
    frame->SheJiMuBan();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(models, (QStringList{QStringLiteral("f_a:7"), QStringLiteral("f_b:10")}));
    QVERIFY(fields.contains(QStringLiteral("调价操作员")) && fields.contains(QStringLiteral("生产单位地址")));
}

void TestTiaoJiaBiao::windowsPrintTheirDocument()
{
    // The entry window prints the document it saved.
    auto* entry = new TWuPinShouJiaTiaoZheng(Glo_DangQianHuiHua, nullptr);
    std::unique_ptr<QWidget> entryOwner(entry);
    entry->setAttribute(Qt::WA_DeleteOnClose, false);
    entry->show();
    auto* box = entry->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    box->setFocus();
    for (int i = 0; i < 2; ++i) { // the first edit only creates the panel
        box->setText(QStringLiteral("诊查费"));
        emit box->textEdited(box->text());
    }
    QTest::keyClick(box, Qt::Key_Return);
    entry->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DJ2"))->setValue(9.5);
    entry->findChild<QPushButton*>(QStringLiteral("pushButton_TiaoJiaDengJi"))->click();
    {
        shelltest::XiaoXi yes;
        entry->findChild<QPushButton*>(QStringLiteral("pushButton_CunPan"))->click();
    }
    QVERIFY(entry->CunPanDanJuHao() > 0);
    QString layout = printed([&] { entry->findChild<QAction*>(QStringLiteral("action_DaYinTiaoJiaDan"))->trigger(); });
    QVERIFY2(layout.contains(QRegularExpression(QStringLiteral("1 +503 +诊疗 +诊查费 .* 0\\.000 +9\\.500"))),
             qPrintable(layout));
    QVERIFY(reporttest::squeezed(layout).contains(QStringLiteral("调价单据号:%1").arg(entry->CunPanDanJuHao())));

    // The query window reprints the whole document of its current row.
    auto* query = new TWuPinJiaGeTiaoZhengChaXun(Glo_DangQianHuiHua, nullptr);
    std::unique_ptr<QWidget> queryOwner(query);
    query->setAttribute(Qt::WA_DeleteOnClose, false);
    query->show();
    query->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2024, 3, 5));
    query->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2024, 3, 5));
    query->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    auto* result = query->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    QCOMPARE(result->model()->rowCount(), 3);
    result->selectRow(2);
    layout = printed([&] { query->findChild<QAction*>(QStringLiteral("action_ChongXinDaYinTiaoJiaDan"))->trigger(); });
    const QString flat = reporttest::squeezed(layout);
    QVERIFY2(flat.contains(QStringLiteral("调价单据号:7701")) && flat.contains(QStringLiteral("一次性输液器"))
                 && flat.contains(QStringLiteral("停用药")) && flat.contains(QStringLiteral("阿莫西林(旧名)")),
             qPrintable(layout));
}

QTEST_MAIN(TestTiaoJiaBiao)
#include "tst_tiaojiabiao.moc"
