#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_ShenFenZheng.h"
#include "JinE.h"
#include "ReportPreview.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace clinictest;
using namespace shelltest;

Q_DECLARE_METATYPE(QList<clinictest::OrderLine>)

// Money shown, printed and charged agree to the cent: for one order, the
// order window's summary, the prescription read back from its PDF (amount in
// figures and in capital words) and the one-click charge's question and slip.
class TestJinE : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void summaryPrintAndChargeAgree_data();
    void summaryPrintAndChargeAgree();

private:
    QString summary(int order);
    QString printed(int order);
    // The one-click charge without stock, nothing paid: its question's text.
    QString charged(int order);

    std::unique_ptr<HuanJing> m_env;
};

void TestJinE::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
}

void TestJinE::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinJiXuanZe = true;
    QVERIFY(addItem(803, QStringLiteral("诊疗"), QStringLiteral("诊查费"), QStringLiteral("次"), 0, 0));
    QVERIFY(addPatient(501, QStringLiteral("张三")));
    QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/chufangdan.lrxml"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), RivaZedIre::DaYinFenLei_ChuFangDan, QString(),
                                  sample.readAll(), true, false)
            > 0);
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
}

void TestJinE::cleanup()
{
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    const QStringList failures = afterCase();
    m_env.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QString TestJinE::summary(int order)
{
    std::unique_ptr<TYiZhuShuXie> window(new TYiZhuShuXie(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), order,
                                                          true, RivaZedIre::XuanZe_FeiHuiYuan, nullptr));
    // Without the word joiners that keep each figure with its words.
    return window->findChild<QLabel*>(QStringLiteral("label_YiZhu_JieGuo"))->text().remove(QChar(0x2060));
}

QString TestJinE::printed(int order)
{
    const QString pdf = m_env->filePath(QStringLiteral("chufang.pdf"));
    bool written = false;
    JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        written = d->exportPdf(pdf);
        d->reject();
    });
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ChuFangDan, Glo_DangQianHuiHua));
    frame->DaYin(order, 7);
    return written ? reporttest::pdfText(pdf, nullptr, true) : QString();
}

QString TestJinE::charged(int order)
{
    QWidget host;
    auto* panel = new TYiZhuDaYinJiShouFei(&host);
    panel->SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), order);
    host.show();
    QVariantList answers{0, 0.0}; // cash, nothing paid
    JianShi<QInputDialog> inputs([&](QInputDialog* d) {
        if (d->inputMode() == QInputDialog::DoubleInput)
            d->setDoubleValue(answers.takeLast().toDouble());
        else
            d->setTextValue(d->comboBoxItems().value(answers.takeFirst().toInt()));
        d->accept();
    });
    XiaoXi boxes(QMessageBox::Yes);
    panel->findChild<QPushButton*>(QStringLiteral("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu"))->click();
    return boxes.texts.value(0);
}

void TestJinE::summaryPrintAndChargeAgree_data()
{
    QTest::addColumn<QList<OrderLine>>("lines");
    QTest::addColumn<QString>("total"); // the order's, shown and printed
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("charge"); // the slip's, when not the total

    auto line = [](int n, const char* quantity, const char* price) {
        return OrderLine{n, 803, QLatin1String(quantity), 1, 1, QLatin1String(price), QLatin1String(price)};
    };
    // Binary doubles hold 1.005, 0.285 and 7 x 0.145 just below the half cent.
    QTest::newRow("1 x 1.005") << QList<OrderLine>{line(1, "1", "1.005")} << "1.01" << "壹圆零壹分" << "";
    QTest::newRow("1 x 0.285") << QList<OrderLine>{line(1, "1", "0.285")} << "0.29" << "贰角玖分" << "";
    QTest::newRow("7 x 0.145") << QList<OrderLine>{line(1, "7", "0.145")} << "1.02" << "壹圆零贰分" << "";
    QTest::newRow("large total") << QList<OrderLine>{line(1, "4999", "9999999.995")} << "49989999975.01"
                                 << "肆佰玖拾玖亿捌仟玖佰玖拾玖万玖仟玖佰柒拾伍圆零壹分" << "";
    // Lines add up exactly and round once: 3 x 1.005 is 3.015, not 3 x 1.01.
    QTest::newRow("three lines of 1.005") << QList<OrderLine>{line(1, "1", "1.005"), line(2, "1", "0.005"),
                                                              line(3, "1", "2.005")}
                                          << "3.02" << "叁圆零贰分" << "";
    // One item at two prices: the order's 2.000 + 2 x 1.002 = 4.004 is 4.00,
    // and so is the charge of the three units at their weighted price, not
    // at their slip line's 1.335.
    QTest::newRow("one item at two prices") << QList<OrderLine>{line(1, "1", "2"), line(2, "2", "1.002")} << "4.00"
                                            << "肆圆整" << "";
}

void TestJinE::summaryPrintAndChargeAgree()
{
    QFETCH(QList<OrderLine>, lines);
    QFETCH(QString, total);
    QFETCH(QString, words);
    QFETCH(QString, charge);
    QVERIFY(addOrder(7001, 501, lines));

    const QString shown = summary(7001);
    QVERIFY2(shown.endsWith(QStringLiteral("共%1元(不计自备)").arg(total)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("单药%1项,小计%2元").arg(lines.size()).arg(total)), qPrintable(shown));

    const QString paper = printed(7001);
    const QString flat = reporttest::squeezed(paper);
    QVERIFY2(flat.contains(QStringLiteral("合计:%1元").arg(total)), qPrintable(paper));
    QVERIFY2(flat.contains(QStringLiteral("合计(大写):%1").arg(words)), qPrintable(paper));
    QVERIFY2(flat.contains(QStringLiteral("诊疗%1").arg(total)) && flat.contains(QStringLiteral("总计%1").arg(total)),
             qPrintable(paper));

    const QString slipTotal = charge.isEmpty() ? total : charge;
    QCOMPARE(charged(7001), RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("1"), slipTotal, slipTotal, slipTotal,
                                                                  RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu));
    const QVariant slip = scalar(QStringLiteral("SELECT XJ_A2K2 FROM G_AE23_A1"));
    QVERIFY(slip.isValid());
    QCOMPARE(jine::wenBen(jine::fen(slip.toDouble())), slipTotal);
    if (charge.isEmpty())
        QCOMPARE(Glo_JinEDaXieFen(jine::fen(slip.toDouble())), words);
}

QTEST_MAIN(TestJinE)
#include "tst_jine.moc"
