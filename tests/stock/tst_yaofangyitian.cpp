#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TChuKuMingXi.h"
#include "TFireBirdDataModule.h"
#include "TKuCunChaXun.h"
#include "TPanDianMingXi.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "TRuKuMingXi.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace shelltest;
using namespace kucunceshi;

// A day of the pharmacy on one database: two deliveries with codes, a slip
// charged without stock-out and dispensed by scanning, a write-off and a
// stock-taking with a gain and a loss. After every step the stock queries,
// the movements, the summary and the code trail agree with the stock and
// with the invariants; then every step is revoked, last first, and the
// stock is what it was in the morning.
class TestYaoFangYiTian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void theWholeDay();

private:
    // Where the stock queries, the movements, the summary, the code trail,
    // the stock itself and the invariants disagree; empty when they agree.
    QStringList disagreements();
    // True when all agree after the step; else the step and what disagrees
    // in m_why.
    bool agree(const QString& step)
    {
        const QStringList differ = disagreements();
        m_why = step + QStringLiteral(":\n") + differ.join(QLatin1Char('\n'));
        return differ.isEmpty();
    }
    QString m_why;
    // What the revocations must bring back.
    static QStringList morning()
    {
        const clinictest::ReadTogether together;
        return clinictest::rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1"))
               + clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, MLSN, RUKUSHULIANG, SHENGYUSHULIANG FROM "
                                                   "G_KC_R2 ORDER BY 1"))
               // A code a stock-taking took out comes back as a new row: the
               // codes' states, not their row ids.
               + clinictest::rowsOf(QStringLiteral("SELECT ZHUISUMA, RUKU_MINGXIJILUSN, MLSN, SHIFOUSHIYONG, "
                                                   "SHIFOUCHAILING FROM G_KC_R3 ORDER BY 1, 2"))
               + clinictest::tablesOf({QStringLiteral("G_KC_C3")});
    }
    static int remaining(int batch)
    {
        return clinictest::scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = %1")
                                      .arg(batch))
            .toInt();
    }
    int receive(const QList<TRuKuMingXi>& lines, const QList<QStringList>& codes);
    int dispense(int slip);

    HuanJing* m_env = nullptr;
    QPointer<TKuCunChaXun> m_stock;
    QPointer<TPinMuZhuiSuMaHenJiChaXunFrm> m_trail;
    QDate m_today;
};

namespace {

// The items of the day: a drug and a material (both in the fixture's stock
// already) and a service.
const QList<int> kItems{801, 802};
const QDate kLongAgo(2000, 1, 1);

TRuKuMingXi delivered(int mlsn, int quantity, double cost, const QDate& expiry)
{
    TRuKuMingXi line;
    line.MINGXIJILUSN = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    line.MLSN = mlsn;
    line.MC = clinictest::scalar(QStringLiteral("SELECT MC FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toString();
    line.DW = clinictest::scalar(QStringLiteral("SELECT DW FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toString();
    line.RUKUSHULIANG = quantity;
    line.SHENGYUSHULIANG = quantity;
    line.DJ_JJ_before = clinictest::scalar(QStringLiteral("SELECT DJ_JJ FROM G_3MMX WHERE MLSN = %1").arg(mlsn))
                            .toDouble();
    line.JJ = cost;
    line.DJ_SJ_before = clinictest::scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = %1").arg(mlsn))
                            .toDouble();
    line.SJ = line.DJ_SJ_before;
    line.CHANPINPIHAO = QStringLiteral("L%1").arg(line.MINGXIJILUSN);
    line.SHENGCHANRIQI = expiry.addYears(-3);
    line.YOUXIAORIQI = expiry;
    return line;
}

} // namespace

void TestYaoFangYiTian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    grantAll(*Glo_DangQianHuiHua);
    QVERIFY(clinictest::addChargeItems());
    // The fixture's drug batch holds two codes already.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) "
        "SELECT 88001, 9101, 801, CAST('AM-1' AS VARCHAR(100)), FALSE, FALSE FROM RDB$DATABASE UNION ALL "
        "SELECT 88002, 9101, 801, 'AM-2', FALSE, FALSE FROM RDB$DATABASE")));
    m_today = QDate::currentDate();
    m_stock = new TKuCunChaXun(Glo_DangQianHuiHua, nullptr);
    m_stock->show();
    m_trail = new TPinMuZhuiSuMaHenJiChaXunFrm(Glo_DangQianHuiHua, nullptr);
    m_trail->show();
}

void TestYaoFangYiTian::cleanupTestCase()
{
    for (QWidget* w : {static_cast<QWidget*>(m_stock.data()), static_cast<QWidget*>(m_trail.data())}) {
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w;
        }
    }
    const QStringList broken = clinictest::afterCase();
    delete m_env;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

int TestYaoFangYiTian::receive(const QList<TRuKuMingXi>& lines, const QList<QStringList>& codes)
{
    const int document = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
    QList<TRuKuMingXi> copies = lines;
    QList<TRuKuMingXi*> pointers;
    QList<TRuKuZhuiSuMa> codeLists;
    for (int i = 0; i < copies.size(); ++i) {
        pointers << &copies[i];
        if (!codes.value(i).isEmpty())
            codeLists.append({copies[i].MINGXIJILUSN, copies[i].MLSN, Glo_Base64BianMaLieBiao(codes.value(i))});
    }
    if (!dm()->BaoCunRuKuDan(true, *Glo_DangQianHuiHua, document, 510100001,
                             RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu, QDateTime::currentDateTime().addSecs(-60),
                             pointers, codeLists)) {
        qWarning() << TFireBirdDataModule::ShangCiShiBaiYuanYin();
        return -1;
    }
    return document;
}

QStringList TestYaoFangYiTian::disagreements()
{
    QStringList out = clinictest::invariantViolations();

    // Current stock, both tabs, every item.
    m_stock->findChild<QPushButton*>(QStringLiteral("pushButton_ZongLiangChaXun"))->click();
    m_stock->findChild<QPushButton*>(QStringLiteral("pushButton_MingXiChaXun"))->click();
    auto* totals = m_stock->findChild<QTableView*>(QStringLiteral("tableView_ZongLiangJieGuo"));
    auto* batches = m_stock->findChild<QTableView*>(QStringLiteral("tableView_MingXiJieGuo"));
    const QStringList batchItems = rukuceshi::column(batches, QStringLiteral("MLSN"));
    const QStringList batchQuantities = rukuceshi::column(batches, QStringLiteral("SHENGYUSHULIANG"));
    const QStringList totalItems = rukuceshi::column(totals, QStringLiteral("MLSN"));
    const QStringList totalQuantities = rukuceshi::column(totals, QStringLiteral("SHENGYUSHULIANG"));

    // The summary of everything up to today.
    TYaoCaiRuKuChuKuZongHeChaXun summary(Glo_DangQianHuiHua, nullptr);
    summary.show();
    summary.findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(kLongAgo);
    summary.findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(m_today);
    summary.findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    auto* summaryView = summary.findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));

    static const QRegularExpression figures(QStringLiteral("期初数量 (-?\\d+) .*期末余量(-?\\d+)\\("));
    for (int mlsn : kItems) {
        const int book
            = clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toInt();
        int batchSum = 0;
        for (int i = 0; i < batchItems.size(); ++i)
            if (batchItems.at(i).toInt() == mlsn)
                batchSum += batchQuantities.at(i).toInt();
        const int t = totalItems.indexOf(QString::number(mlsn));
        const int total = t < 0 ? 0 : totalQuantities.at(t).toInt();
        const int s = rowWith(summaryView, 0, mlsn);
        const int summaryClosing = s < 0 ? 0 : shownRow(summaryView, s).section(QLatin1Char('|'), 15, 15).toInt();

        // The item's movements: the closing figure, and the opening plus
        // every listed movement.
        TYaoCaiRuKuChuKuMingXiChaXun movements(mlsn, QStringLiteral("x"), kLongAgo, m_today, Glo_DangQianHuiHua,
                                               nullptr);
        movements.show();
        const QRegularExpressionMatch m
            = figures.match(movements.findChild<QLabel*>(QStringLiteral("label_HuiZongJieGuo"))->text());
        int net = 0;
        auto* list = movements.findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
        for (const QString& q : rukuceshi::column(list, QStringLiteral("SL")))
            net += q.toInt();
        const int opening = m.captured(1).toInt(), closing = m.captured(2).toInt();
        if (!m.hasMatch() || batchSum != book || total != book || summaryClosing != book || closing != book
            || opening + net != book) {
            out << QStringLiteral("item %1: book %2, batches %3, current stock %4, summary %5, movements %6 (%7 + %8)")
                       .arg(mlsn)
                       .arg(book)
                       .arg(batchSum)
                       .arg(total)
                       .arg(summaryClosing)
                       .arg(closing)
                       .arg(opening)
                       .arg(net);
        }
    }

    // The trail lists exactly the codes received, and the codes issued that
    // are linked to live goods-out lines.
    const auto trail = [this](const char* tab) {
        const QString p = QLatin1String(tab);
        m_trail->findChild<QDateEdit*>(QStringLiteral("dateEdit_%1_Dt1").arg(p))->setDate(kLongAgo);
        m_trail->findChild<QDateEdit*>(QStringLiteral("dateEdit_%1_Dt2").arg(p))->setDate(m_today);
        m_trail->findChild<QPushButton*>(QStringLiteral("pushButton_%1_ZhiXingChaXun").arg(p))->click();
        QStringList codes = rukuceshi::column(
            m_trail->findChild<QTableView*>(QStringLiteral("tableView_%1_ChaXunJieGuo").arg(p)),
            QStringLiteral("ZHUISUMA"));
        codes.sort();
        return codes;
    };
    const QStringList received = clinictest::rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3 ORDER BY 1"));
    const QStringList issued = clinictest::rowsOf(
        QStringLiteral("SELECT C.ZHUISUMA FROM G_KC_C3 C JOIN G_KC_C2 B ON B.MINGXIJILUSN = C.CHUKU_MINGXIJILUSN "
                       "WHERE C.SHIFOUCHUKUDAN ORDER BY 1"));
    if (trail("RuKu") != received)
        out << QStringLiteral("trail of receipts: %1, goods-in codes: %2")
                   .arg(trail("RuKu").join(QLatin1Char(' ')), received.join(QLatin1Char(' ')));
    if (trail("ChuKu") != issued)
        out << QStringLiteral("trail of issues: %1, goods-out codes: %2")
                   .arg(trail("ChuKu").join(QLatin1Char(' ')), issued.join(QLatin1Char(' ')));
    return out;
}

int TestYaoFangYiTian::dispense(int slip)
{
    QPointer<TShouFeiDanSaoMaFaYaoFrm> window = new TShouFeiDanSaoMaFaYaoFrm(Glo_DangQianHuiHua, nullptr);
    window->show();
    window->ZaiRuShouFeiDan(slip);
    if (window->DangQianShouFeiDan() != slip)
        return -1;
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("treeWidget_XiangMuLieBiao"));
    tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
    // Codes of both deliveries, each landing on the drug's line.
    for (const QString& code : {QStringLiteral("YT-B1"), QStringLiteral("YT'A1")}) {
        XiaoXi none;
        box->setText(code);
        QTest::keyClick(box, Qt::Key_Return);
        if (!none.texts.isEmpty()) {
            qWarning() << none.texts;
            return -1;
        }
    }
    XiaoXi yes;
    window->findChild<QPushButton*>(QStringLiteral("pushButton_FaYaoChuKu"))->click();
    const bool ok = !yes.texts.isEmpty() && yes.texts.last() == QStringLiteral("操作成功!");
    if (!ok)
        qWarning() << yes.texts;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
    return ok ? clinictest::scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1")
                                       .arg(slip))
                    .toInt()
              : -1;
}

void TestYaoFangYiTian::theWholeDay()
{
    TDengLuHuiHua& login = *Glo_DangQianHuiHua;
    const QStringList dawn = morning();
    QVERIFY2(agree(QStringLiteral("morning")), qPrintable(m_why));

    // ---- goods-in: two deliveries, the drug's packs with codes ----
    const QList<TRuKuMingXi> first{delivered(801, 10, 7.5, m_today.addYears(2)),
                                   delivered(802, 5, 1.8, m_today.addYears(2))};
    const int firstDoc
        = receive(first, {{QStringLiteral("YT'A1"), QStringLiteral("YT-A2"), QStringLiteral("YT-A3")}, {}});
    QVERIFY(firstDoc > 0);
    const QList<TRuKuMingXi> second{delivered(801, 6, 8.5, m_today.addYears(3))};
    const int secondDoc = receive(second, {{QStringLiteral("YT-B1"), QStringLiteral("YT-B2")}});
    QVERIFY(secondDoc > 0);
    const int batchA = first[0].MINGXIJILUSN, batchM = first[1].MINGXIJILUSN, batchB = second[0].MINGXIJILUSN;
    QVERIFY2(agree(QStringLiteral("goods-in")), qPrintable(m_why));
    const QStringList afterGoodsIn = morning();

    // ---- an order charged in one click, its stock left for the pharmacy ----
    QVERIFY(clinictest::addOrder(7301, 501,
                                 {{1, 801, QStringLiteral("1"), 1, 3, QStringLiteral("12.5"), QStringLiteral("12.5")},
                                  {2, 802, QStringLiteral("1"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")},
                                  {3, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}}));
    clinictest::Charge c;
    c.patient = 501;
    c.order = 7301;
    c.issue = false;
    c.lines = {{801, QStringLiteral("西药"), 3, 12.5, 12.5},
               {802, QStringLiteral("卫材"), 1, 3.5, 3.5, QStringLiteral("一次性输液器"), QStringLiteral("套")},
               {803, QStringLiteral("诊疗"), 1, 8, 8, QStringLiteral("诊查费"), QStringLiteral("次")}};
    QString error;
    const int slip = clinictest::charge(login, c, &error);
    QVERIFY2(slip > 0, qPrintable(error));
    QCOMPARE(morning(), afterGoodsIn);
    QVERIFY2(agree(QStringLiteral("charge")), qPrintable(m_why));

    // ---- scan-to-dispense: each code from its own batch, the unscanned
    // unit and the material earliest expiry first ----
    const int dispensed = dispense(slip);
    QVERIFY(dispensed > 0);
    QCOMPARE(QList<int>({remaining(batchA), remaining(batchB), remaining(batchM), remaining(9101), remaining(9102)}),
             QList<int>({8, 5, 4, 100, 50}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                                    .arg(slip))
                 .toString(),
             RivaZedIre::ChuKuFangShi_TongBuChuKu);
    QVERIFY2(agree(QStringLiteral("dispense")), qPrintable(m_why));

    // ---- a write-off from the second delivery ----
    TChuKuMingXi broken;
    broken.MLSN = 801;
    broken.SL = 2;
    broken.DW = QStringLiteral("盒");
    broken.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
    TChuKuMingXiBiao writeOff{{batchB, broken}};
    QVERIFY2(dm()->ZhiDingPiCiChuKu(true, login, writeOff, RivaZedIre::ChuKuLeiXing_ShiWuBaoSun, QVariant(), QVariant(),
                                    QVariant(), QVariant(), QVariant(), true),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    const int writeOffDoc = writeOff.isEmpty() ? -1 : writeOff.cbegin()->CHUKUDANJUHAO;
    QVERIFY(writeOffDoc > 0);
    QCOMPARE(remaining(batchB), 3);
    QVERIFY2(agree(QStringLiteral("write-off")), qPrintable(m_why));

    // ---- stock-taking: the fixture's drug batch counts 3 more and a pack
    // with a new code, the first delivery's one less, a coded pack lost ----
    QList<TPanDianMingXi> sheet;
    QVERIFY2(dm()->PanDianPiCi(sheet), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QList<int> lineIds;
    for (TPanDianMingXi& line : sheet) {
        lineIds << line.MINGXIJILUSN;
        QStringList codes;
        Glo_Base64JieMaLieBiao(line.ZHUISUMA_BASE64_Before, codes);
        codes.sort();
        if (line.RUKU_MINGXIJILUSN == 9101) {
            QCOMPARE(codes, (QStringList{QStringLiteral("AM-1"), QStringLiteral("AM-2")}));
            line.SL_SHIJI = line.SL_ZHANGMIAN + 3;
            line.ZHUISUMA_BASE64_After = Glo_Base64BianMaLieBiao(codes << QStringLiteral("AM-3"));
        }
        if (line.RUKU_MINGXIJILUSN == batchA) {
            QCOMPARE(codes, (QStringList{QStringLiteral("YT-A2"), QStringLiteral("YT-A3")}));
            line.SL_SHIJI = line.SL_ZHANGMIAN - 1;
            line.ZHUISUMA_BASE64_After = Glo_Base64BianMaLieBiao({QStringLiteral("YT-A2")});
        }
    }
    const int count = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO")));
    QVERIFY2(dm()->BaoCunPanDian(true, login, count, QStringLiteral("日终盘点"), sheet),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(remaining(batchA), 7);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 801")).toInt(), 100 + 7 + 3 + 3);
    // The new code went with the gain to the batch it made; the lost one is gone.
    const int gainBatch
        = clinictest::scalar(QStringLiteral("SELECT B.MINGXIJILUSN FROM G_KC_R2 B JOIN G_KC_R1 A ON A.RUKUDANJUHAO = "
                                            "B.RUKUDANJUHAO WHERE A.RUKUDANLEIXING = '实物盘盈补上账'"))
              .toInt();
    QCOMPARE(remaining(gainBatch), 3);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ZHUISUMA, RUKU_MINGXIJILUSN FROM G_KC_R3 WHERE NOT "
                                               "SHIFOUSHIYONG ORDER BY 1")),
             (QStringList{QStringLiteral("AM-1|9101"), QStringLiteral("AM-2|9101"),
                          QStringLiteral("AM-3|%1").arg(gainBatch), QStringLiteral("YT-A2|%1").arg(batchA),
                          QStringLiteral("YT-B2|%1").arg(batchB)}));
    QVERIFY2(agree(QStringLiteral("stock-taking")), qPrintable(m_why));

    // ---- revocations, last first; today's documents may be revoked ----
    login.XiTongCanShu.TS_CHEXIAOCHUKUDAN = 1;
    login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    login.XiTongCanShu.TS_CHEXIAORUKUDAN = 1;
    login.XiTongCanShu.TS_CHEXIAOPANDIAN = 1;
    for (auto it = lineIds.crbegin(); it != lineIds.crend(); ++it) {
        QVERIFY2(dm()->CheXiaoPanDianMingXi(true, login, *it), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        QVERIFY2(agree(QStringLiteral("stock-taking line %1 revoked").arg(*it)), qPrintable(m_why));
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")).toInt(), 0);

    QVERIFY2(dm()->CheXiaoWuPinChuKuDan(true, login, writeOffDoc, QStringLiteral("报损有误")),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY2(agree(QStringLiteral("write-off revoked")), qPrintable(m_why));

    // The dispensing's goods-out belongs to the live slip: it goes back only
    // with the slip, and a try on its own changes nothing.
    const QStringList beforeTry = morning();
    QVERIFY(!dm()->CheXiaoWuPinChuKuDan(true, login, dispensed, QString()));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T336_ZhiYunXuGongHuoShang);
    QVERIFY(!dm()->CheXiaoChuKuDan(true, login, dispensed, QString()));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(),
             QStringLiteral("这张出库单属于收费单 %1,只能随该收费单一起撤销").arg(slip));
    QCOMPARE(morning(), beforeTry);
    QVERIFY2(dm()->CheXiaoShouFeiDan(true, login, slip, QStringLiteral("退药"), true),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY2(agree(QStringLiteral("charge revoked")), qPrintable(m_why));
    // Back to the stock and codes the deliveries left.
    QCOMPARE(morning(), afterGoodsIn);

    for (const auto& [document, line] : {std::pair{secondDoc, batchB}, std::pair{firstDoc, batchM},
                                         std::pair{firstDoc, batchA}}) {
        QVERIFY2(dm()->JiuCuoRuKuMingXi(true, login, document, line, true, {}, {}, {}, {}, {}, {},
                                        QStringLiteral("送错货")),
                 qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        QVERIFY2(agree(QStringLiteral("goods-in line %1 revoked").arg(line)), qPrintable(m_why));
    }
    QCOMPARE(morning(), dawn);
}

QTEST_MAIN(TestYaoFangYiTian)
#include "tst_yaofangyitian.moc"
