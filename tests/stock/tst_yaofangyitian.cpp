#include "KuCunCeShi.h"
#include "RuKuCeShi.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShangXuanZe.h"
#include "TKuCunChaXun.h"
#include "TKuCunPanDianChaXun.h"
#include "TKuCunPanDianDengJi.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TWuPinChuKu.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TWuPinRuKuDengJi.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "trukumingxixuanzedlg.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace shelltest;
using namespace kucunceshi;

// A day of the pharmacy on one database, every step through its window as
// the staff work: two deliveries with codes in the goods-in window, an order
// charged in one click without stock-out and dispensed by scanning, a
// write-off in the goods-out window, a stock-taking with a gain and a loss
// in its entry window; then each is revoked, last first, from its query
// window (stock-taking query, goods-out ledger, charge documents, goods-in
// ledger), and the stock is what it was in the morning. After every step the
// invariants hold and the current stock, the movement summary (quantities
// and values), each item's movements and the code trail agree.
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
    struct Delivered
    {
        QString search;
        int quantity;
        double cost;
        QDate expiry;
        QStringList codes;
    };
    // A delivery through the goods-in window; its document number.
    int receive(const QList<Delivered>& lines);
    int charge(int order);
    int dispense(int slip);
    int writeOff(int batch, int quantity);
    // Counts a batch in the stock-taking window: the count, a code scanned in
    // and one taken out in the collection dialog; the bubble, if any.
    QString count(TKuCunPanDianDengJi* sheet, int batch, int counted, const QString& added, const QString& removed);

    std::unique_ptr<HuanJing> m_env;
    QPointer<TKuCunChaXun> m_stock;
    QPointer<TPinMuZhuiSuMaHenJiChaXunFrm> m_trail;
    QDate m_today;
};

namespace {

// The items of the day: a drug and a material (both in the fixture's stock
// already) and a service.
const QList<int> kItems{801, 802};
const QDate kLongAgo(2000, 1, 1);

template <class T>
void yftGuanBi(QPointer<T>& window)
{
    if (window) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window;
    }
}

// Makes the row of a view whose column holds the value current; false when
// none does.
bool yftXuanHang(QTableView* view, const QString& column, int value)
{
    return Glo_DingWeiHang(view, column, value, true) >= 0;
}

} // namespace

void TestYaoFangYiTian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    TDengLuHuiHua& login = *Glo_DangQianHuiHua;
    login.USERSN = 1;
    grantAll(login);
    // Today's documents may be revoked.
    login.XiTongCanShu.TS_CHEXIAOCHUKUDAN = 1;
    login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    login.XiTongCanShu.TS_CHEXIAORUKUDAN = 1;
    login.XiTongCanShu.TS_CHEXIAOPANDIAN = 1;
    QVERIFY(clinictest::addChargeItems());
    // The fixture's drug batch holds two codes already.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) "
        "SELECT 88001, 9101, 801, CAST('AM-1' AS VARCHAR(100)), FALSE, FALSE FROM RDB$DATABASE UNION ALL "
        "SELECT 88002, 9101, 801, 'AM-2', FALSE, FALSE FROM RDB$DATABASE")));
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 510100001;
        (*holder)[1] = QStringLiteral("供货商");
        return 1;
    });
    m_today = QDate::currentDate();
    m_stock = new TKuCunChaXun(Glo_DangQianHuiHua, nullptr);
    m_stock->show();
    m_trail = new TPinMuZhuiSuMaHenJiChaXunFrm(Glo_DangQianHuiHua, nullptr);
    m_trail->show();
}

void TestYaoFangYiTian::cleanupTestCase()
{
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi({});
    yftGuanBi(m_stock);
    yftGuanBi(m_trail);
    const QStringList broken = clinictest::afterCase();
    m_env.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

int TestYaoFangYiTian::receive(const QList<Delivered>& lines)
{
    QPointer<TWuPinRuKuDengJi> entry = new TWuPinRuKuDengJi(Glo_DangQianHuiHua, nullptr);
    entry->show();
    auto w = [&entry](const char* name) { return entry->findChild<QWidget*>(QLatin1String(name)); };
    auto* search = static_cast<QLineEdit*>(w("lineEdit_JianSuo"));
    for (const Delivered& line : lines) {
        search->setFocus();
        // The first edit only creates the catalogue panel.
        if (!entry->JianSuoMianBan())
            emit search->textEdited(line.search);
        search->setText(line.search);
        emit search->textEdited(line.search);
        QTest::keyClick(search, Qt::Key_Return);
        static_cast<QDoubleSpinBox*>(w("doubleSpinBox_DJ_JJ"))->setValue(line.cost);
        // The sale price stays the item's.
        static_cast<QSpinBox*>(w("spinBox_SL"))->setValue(line.quantity);
        static_cast<QLineEdit*>(w("lineEdit_SCRQ"))->setText(line.expiry.addYears(-3).toString(QStringLiteral("yyyyMMdd")));
        static_cast<QLineEdit*>(w("lineEdit_YXRQ"))->setText(line.expiry.toString(QStringLiteral("yyyyMMdd")));
        static_cast<QLineEdit*>(w("lineEdit_ChanPinPiHao"))->setText(QStringLiteral("L-%1").arg(line.cost));
        if (!line.codes.isEmpty()) {
            JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([&line](TYaoPinZhuiSuMaCaiJiDlg* d) {
                auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
                for (const QString& code : line.codes) {
                    box->setText(code);
                    QTest::keyClick(box, Qt::Key_Return);
                }
                d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
            });
            static_cast<QPushButton*>(w("pushButton_CaiJiZhuiSuMa"))->click();
        }
        qiPaoWenBen();
        static_cast<QPushButton*>(w("pushButton_NaRuDengJi"))->click();
        const QString bubble = qiPaoWenBen();
        if (!bubble.isEmpty() && !bubble.startsWith(QStringLiteral("入库表已经有"))) {
            qWarning() << "goods-in line:" << bubble;
            return -1;
        }
    }
    static_cast<QPushButton*>(w("pushButton_XuanGongHuoShang"))->click();
    XiaoXi yes;
    static_cast<QPushButton*>(w("pushButton_CunPan"))->click();
    const int document = yes.texts.value(1) == RivaZedIre::T046_CaoZuoChengGong ? entry->RuKuDanJuHao() : -1;
    if (document < 1)
        qWarning() << "goods-in:" << yes.texts;
    yftGuanBi(entry);
    return document;
}

int TestYaoFangYiTian::charge(int order)
{
    // The order's print-and-charge panel, as the visit window shows it.
    QWidget host;
    host.resize(400, 420);
    auto* panel = new TYiZhuDaYinJiShouFei(&host);
    panel->SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), order);
    host.show();
    // Cash, all of it paid; the stock is left for the pharmacy.
    ShuRuZhiDaAn inputs({0, 49.0});
    XiaoXi yes;
    panel->findChild<QPushButton*>(QStringLiteral("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu"))->click();
    if (yes.texts.value(1) != RivaZedIre::T046_CaoZuoChengGong) {
        qWarning() << "charge:" << inputs.prompts << yes.texts;
        return -1;
    }
    return clinictest::scalar(QStringLiteral("SELECT SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1").arg(order))
        .toInt();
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
    const bool ok = !yes.texts.isEmpty() && clinictest::nth(yes.texts, -1) == RivaZedIre::T046_CaoZuoChengGong;
    if (!ok)
        qWarning() << yes.texts;
    yftGuanBi(window);
    return ok ? clinictest::scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1")
                                       .arg(slip))
                    .toInt()
              : -1;
}

int TestYaoFangYiTian::writeOff(int batch, int quantity)
{
    QPointer<TWuPinChuKu> window = new TWuPinChuKu(Glo_DangQianHuiHua, nullptr);
    window->show();
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    search->setFocus();
    // The first edit only builds the batch list.
    emit search->textEdited(QStringLiteral("阿莫"));
    search->setText(QStringLiteral("阿莫"));
    emit search->textEdited(search->text());
    if (!window->PiCiLieBiao() || !yftXuanHang(window->PiCiLieBiao(), QStringLiteral("RUKU_MINGXIJILUSN"), batch))
        return -1;
    window->findChild<QSpinBox*>(QStringLiteral("spinBox_ChuKuLiang"))->setValue(quantity);
    window->findChild<QPushButton*>(QStringLiteral("pushButton_NaRuDengJi"))->click();
    if (const QString bubble = qiPaoWenBen(); !bubble.isEmpty()) {
        qWarning() << "write-off line:" << bubble;
        return -1;
    }
    window->findChild<QComboBox*>(QStringLiteral("comboBox_ChuKuLeiXing"))
        ->setCurrentIndex(1); // 实物报损
    XiaoXi yes;
    window->findChild<QPushButton*>(QStringLiteral("pushButton_CunPan"))->click();
    const int document = yes.texts.value(1) == RivaZedIre::T046_CaoZuoChengGong ? window->DangQianDanJuHao() : -1;
    if (document < 1)
        qWarning() << "write-off:" << yes.texts;
    yftGuanBi(window);
    return document;
}

QString TestYaoFangYiTian::count(TKuCunPanDianDengJi* sheet, int batch, int counted, const QString& added,
                                 const QString& removed)
{
    JianShi<trukumingxixuanzedlg> chooser([batch](trukumingxixuanzedlg* d) {
        if (yftXuanHang(d->findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao")),
                        QStringLiteral("RUKU_MINGXIJILUSN"), batch))
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        else
            d->reject();
    });
    sheet->findChild<QPushButton*>(QStringLiteral("pushButton_XuanZeKuCunPiCi"))->click();
    if (chooser.count() != 1)
        return QStringLiteral("no chooser");
    sheet->findChild<QSpinBox*>(QStringLiteral("spinBox_SL_ShiWu"))->setValue(counted);
    // The batch's codes come up in the collection dialog; one is scanned in,
    // one taken out (after its question).
    XiaoXi yes;
    JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([&](TYaoPinZhuiSuMaCaiJiDlg* d) {
        if (!added.isEmpty()) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
            box->setText(added);
            QTest::keyClick(box, Qt::Key_Return);
        }
        auto* codes = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZhuiSuMaLieBiao"));
        for (int i = 0; !removed.isEmpty() && i < codes->topLevelItemCount(); ++i) {
            if (codes->topLevelItem(i)->text(0) == removed) {
                emit codes->itemDoubleClicked(codes->topLevelItem(i), 0);
                break;
            }
        }
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    sheet->findChild<QPushButton*>(QStringLiteral("pushButton_CaiJiZhuiSuMa"))->click();
    if (collect.count() != 1)
        return QStringLiteral("no code dialog");
    sheet->findChild<QPushButton*>(QStringLiteral("pushButton_NaRuDengJi"))->click();
    return qiPaoWenBen();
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
        // Quantity and value at purchase price: the totals tab against the
        // summary's closing figures.
        const int t = rowWith(totals, 2, mlsn);
        const QString total = t < 0 ? QStringLiteral("0") : shownRow(totals, t).section(QLatin1Char('|'), 6, 6);
        const QString totalValue
            = t < 0 ? QStringLiteral("0.00") : shownRow(totals, t).section(QLatin1Char('|'), 11, 11);
        const int s = rowWith(summaryView, 0, mlsn);
        const QString closing = s < 0 ? QStringLiteral("0") : shownRow(summaryView, s).section(QLatin1Char('|'), 15, 15);
        const QString closingValue
            = s < 0 ? QStringLiteral("0.00") : shownRow(summaryView, s).section(QLatin1Char('|'), 17, 17);

        // The item's movements: the closing figure, and the opening plus
        // every listed movement.
        TYaoCaiRuKuChuKuMingXiChaXun movements(mlsn, QStringLiteral("x"), kLongAgo, m_today, Glo_DangQianHuiHua,
                                               nullptr);
        movements.show();
        const QRegularExpressionMatch m
            = figures.match(movements.findChild<QLabel*>(QStringLiteral("label_HuiZongJieGuo"))->text().remove(QChar(0x2060)));
        int net = 0;
        auto* list = movements.findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
        for (const QString& q : rukuceshi::column(list, QStringLiteral("SL")))
            net += q.toInt();
        const int opening = m.captured(1).toInt(), moved = m.captured(2).toInt();
        if (!m.hasMatch() || batchSum != book || total.toInt() != book || closing.toInt() != book || moved != book
            || opening + net != book || closingValue != totalValue) {
            out << QStringLiteral("item %1: book %2, batches %3, current stock %4 (%5), summary %6 (%7), movements %8 "
                                  "(%9 + %10)")
                       .arg(mlsn)
                       .arg(book)
                       .arg(batchSum)
                       .arg(total, totalValue, closing, closingValue)
                       .arg(moved)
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

void TestYaoFangYiTian::theWholeDay()
{
    const QStringList dawn = morning();
    QVERIFY2(agree(QStringLiteral("morning")), qPrintable(m_why));

    // ---- goods-in: two deliveries, the drug's packs with codes ----
    const int firstDoc = receive({{QStringLiteral("阿莫西林"), 10, 7.5, m_today.addYears(2),
                                   {QStringLiteral("YT'A1"), QStringLiteral("YT-A2"), QStringLiteral("YT-A3")}},
                                  {QStringLiteral("输液器"), 5, 1.8, m_today.addYears(2), {}}});
    QVERIFY(firstDoc > 0);
    const int secondDoc = receive(
        {{QStringLiteral("阿莫西林"), 6, 8.5, m_today.addYears(3), {QStringLiteral("YT-B1"), QStringLiteral("YT-B2")}}});
    QVERIFY(secondDoc > 0);
    const auto batchOf = [](int document, int mlsn) {
        return clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_R2 WHERE RUKUDANJUHAO = %1 AND MLSN = %2")
                                      .arg(document)
                                      .arg(mlsn))
            .toInt();
    };
    const int batchA = batchOf(firstDoc, 801), batchM = batchOf(firstDoc, 802), batchB = batchOf(secondDoc, 801);
    QCOMPARE(QList<int>({remaining(batchA), remaining(batchM), remaining(batchB)}), QList<int>({10, 5, 6}));
    QVERIFY2(agree(QStringLiteral("goods-in")), qPrintable(m_why));
    const QStringList afterGoodsIn = morning();

    // ---- an order charged in one click, its stock left for the pharmacy ----
    QVERIFY(clinictest::addOrder(7301, 501,
                                 {{1, 801, QStringLiteral("1"), 1, 3, QStringLiteral("12.5"), QStringLiteral("12.5")},
                                  {2, 802, QStringLiteral("1"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")},
                                  {3, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}}));
    const int slip = charge(7301);
    QVERIFY(slip > 0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                                    .arg(slip))
                 .toString(),
             RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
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
    const int writeOffDoc = writeOff(batchB, 2);
    QVERIFY(writeOffDoc > 0);
    QCOMPARE(remaining(batchB), 3);
    QVERIFY2(agree(QStringLiteral("write-off")), qPrintable(m_why));

    // ---- stock-taking: the fixture's drug batch counts 3 more and a pack
    // with a new code, the first delivery's one less, a coded pack lost ----
    QPointer<TKuCunPanDianDengJi> sheet = new TKuCunPanDianDengJi(Glo_DangQianHuiHua, nullptr);
    sheet->show();
    {
        XiaoXi yes;
        sheet->findChild<QPushButton*>(QStringLiteral("pushButton_PiLiangShengCheng"))->click();
        QCOMPARE(yes.texts, QStringList{RivaZedIre::T476_JiangYaoPiLiangShengCheng});
    }
    QCOMPARE(count(sheet, 9101, 103, QStringLiteral("AM-3"), QString()), QString());
    QCOMPARE(count(sheet, batchA, 7, QString(), QStringLiteral("YT-A3")), QString());
    {
        XiaoXi yes;
        sheet->findChild<QPushButton*>(QStringLiteral("pushButton_CunPan"))->click();
        QCOMPARE(yes.texts, (QStringList{RivaZedIre::T484_QueRenCunPanMaBen.arg(5).arg(3).arg(1).arg(1),
                                         RivaZedIre::T488_PanDianCunPanChengGong}));
    }
    const int countDoc = sheet->DangQianDanJuHao();
    QVERIFY(countDoc > 0);
    yftGuanBi(sheet);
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

    // ---- revocations, last first, each from its query window ----
    // The stock-taking query: every line of the sheet.
    QPointer<TKuCunPanDianChaXun> counts = new TKuCunPanDianChaXun(Glo_DangQianHuiHua, nullptr);
    counts->show();
    counts->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(m_today.addDays(-1));
    counts->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    const QStringList lines = clinictest::rowsOf(
        QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2 WHERE PANDIANDANJUHAO = %1 ORDER BY 1 DESC").arg(countDoc));
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines) {
        QVERIFY(yftXuanHang(counts->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo")),
                            QStringLiteral("MINGXIJILUSN"), line.toInt()));
        XiaoXi yes;
        counts->findChild<QAction*>(QStringLiteral("action_CheXiaoPanDianTiaoMu"))->trigger();
        QCOMPARE(yes.texts.value(1), RivaZedIre::T524_PanDianShuJuCheXiao);
        QVERIFY2(agree(QStringLiteral("stock-taking line %1 revoked").arg(line)), qPrintable(m_why));
    }
    yftGuanBi(counts);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")).toInt(), 0);

    // The goods-out ledger: the write-off goes back; the dispensing's
    // goods-out belongs to the live slip and is refused there, unchanged.
    QPointer<TWuPinChuKuMingXiChaXun> ledger = new TWuPinChuKuMingXiChaXun(Glo_DangQianHuiHua, nullptr);
    ledger->show();
    ledger->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
    auto* issues = ledger->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    QVERIFY(yftXuanHang(issues, QStringLiteral("CHUKUDANJUHAO"), writeOffDoc));
    {
        XiaoXi yes;
        ledger->findChild<QAction*>(QStringLiteral("action_DanJuGuanHu_CheXiaoDangQianChuKuDan"))->trigger();
        QCOMPARE(yes.texts.value(1), RivaZedIre::T338_ChuKuDanCheXiaoCheng);
    }
    QVERIFY2(agree(QStringLiteral("write-off revoked")), qPrintable(m_why));
    const QStringList beforeTry = morning();
    QVERIFY(yftXuanHang(issues, QStringLiteral("CHUKUDANJUHAO"), dispensed));
    {
        XiaoXi yes;
        ledger->findChild<QAction*>(QStringLiteral("action_DanJuGuanHu_CheXiaoDangQianChuKuDan"))->trigger();
        QCOMPARE(yes.texts, QStringList{RivaZedIre::T336_ZhiYunXuGongHuoShang});
    }
    QCOMPARE(morning(), beforeTry);
    yftGuanBi(ledger);

    // The charge documents: the slip with its dispensed stock.
    QPointer<TShouFeiDanJuChaXun> slips = new TShouFeiDanJuChaXun(Glo_DangQianHuiHua, nullptr);
    slips->show();
    slips->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun"))->click();
    QVERIFY(yftXuanHang(slips->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo_ShouFeiDanChaXun")),
                        QStringLiteral("SHOUFEIDANJUHAO"), slip));
    {
        ShuRuZhiDaAn remark({QStringLiteral("退药")});
        XiaoXi yes;
        slips->findChild<QAction*>(QStringLiteral("action_CheXiaoDangQianShouFeiDan"))->trigger();
        QCOMPARE(yes.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
    }
    yftGuanBi(slips);
    QVERIFY2(agree(QStringLiteral("charge revoked")), qPrintable(m_why));
    // Back to the stock and codes the deliveries left.
    QCOMPARE(morning(), afterGoodsIn);

    // The goods-in ledger: each delivered line.
    QPointer<TWuPinRuKuMingXiChaXun> receipts = new TWuPinRuKuMingXiChaXun(Glo_DangQianHuiHua, nullptr);
    receipts->show();
    for (int line : {batchB, batchM, batchA}) {
        receipts->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
        QVERIFY(yftXuanHang(receipts->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo")),
                            QStringLiteral("MINGXIJILUSN"), line));
        XiaoXi yes;
        receipts->findChild<QAction*>(QStringLiteral("action_9"))->trigger();
        QCOMPARE(yes.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
        QVERIFY2(agree(QStringLiteral("goods-in line %1 revoked").arg(line)), qPrintable(m_why));
    }
    yftGuanBi(receipts);
    QCOMPARE(morning(), dawn);
}

QTEST_MAIN(TestYaoFangYiTian)
#include "tst_yaofangyitian.moc"
