#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "DuoJiaAnLi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "Glo_QuanXian.h"
#include "Glo_XinHaoWeiTuo.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace clinictest;
using namespace shelltest;

// One case's world: a database copy the data module is connected to, a
// settings file and a login record holding every right.
class YjsfEnv
{
public:
    YjsfEnv()
    {
        TIniCfgDataModule::ShiLi()->DaKai(m_dir.filePath(QStringLiteral("zel_dovrak.db3")));
        Glo_DangQianHuiHua = new TDengLuHuiHua;
        Glo_DangQianHuiHua->USERSN = 1;
        Glo_DangQianHuiHua->XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    }
    ~YjsfEnv()
    {
        delete Glo_DangQianHuiHua;
        Glo_DangQianHuiHua = nullptr;
        TIniCfgDataModule::ShiLi()->GuanBi();
    }
    bool ok() const { return m_db.isConnected() && m_dir.isValid(); }
    QString path() const { return m_db.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir{TestDatabase::scratchDir() + QStringLiteral("/yijianshoufei-XXXXXX")};
    ModuleDatabase m_db;
};

namespace {

// Records and answers message boxes like XiaoXi; runs meanwhile once, just
// before the first question is answered.
class YjsfBoxes : public JianShi<QMessageBox>
{
public:
    YjsfBoxes(QMessageBox::StandardButton answer, std::function<void()> meanwhile)
        : JianShi<QMessageBox>([this, answer](QMessageBox* box) {
            texts << box->text();
            QAbstractButton* b = box->button(answer);
            if (b && m_meanwhile) {
                m_meanwhile();
                m_meanwhile = nullptr;
            }
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            if (b)
                b->click();
        })
        , m_meanwhile(std::move(meanwhile))
    {
    }
    QStringList texts;

private:
    std::function<void()> m_meanwhile;
};

// Writes the PDF of the next print preview and closes it.
class YjsfPdf : public JianShi<report::PreviewDialog>
{
public:
    explicit YjsfPdf(const QString& path)
        : JianShi<report::PreviewDialog>([this, path](report::PreviewDialog* d) {
            written = d->exportPdf(path);
            d->reject();
        })
    {
    }
    bool written = false;
};

// Everything a charge touches, for "as before" after a revocation.
const QStringList yjsfTables{QStringLiteral("G_AE23_A1"), QStringLiteral("G_AE23_A2"), QStringLiteral("G_YIZHU_A1"),
                             QStringLiteral("G_YIZHU_A2"), QStringLiteral("G_KC_R2"),  QStringLiteral("G_KC_C1"),
                             QStringLiteral("G_KC_C2"),   QStringLiteral("G_AE22_A1"), QStringLiteral("G_AE22_A3"),
                             QStringLiteral("G_JCXXB_A3")};

QStringList yjsfState()
{
    QStringList state = tablesOf(yjsfTables);
    state << rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY MLSN"));
    // R_LASTMODIFYTIME changes with every write, whatever it writes.
    state.replaceInStrings(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[.\\d]*")),
                           QStringLiteral("T"));
    return state;
}

QString yjsfSlip(const QString& columns, int order = 7001)
{
    return rowsOf(QStringLiteral("SELECT %1 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = (SELECT SHOUFEIDANJUHAO FROM "
                                 "G_YIZHU_A1 WHERE YIZHUJILUSN = %2)")
                      .arg(columns)
                      .arg(order))
        .join(QLatin1Char('\n'));
}

} // namespace

// The order's print-and-charge panel: one-click charge with and without
// stock, supplementary stock-out and revocation against a real database (two
// workstations), refusals, printing read back, its two owners and the fit check.
class TestYiZhuDaYinJiShouFei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chargeThenRevoke_data();
    void chargeThenRevoke();
    void zeroTotalOrder();
    void partDosesAreChargedAsIssued_data();
    void partDosesAreChargedAsIssued();
    void chargedFirstIssuedLater_data();
    void chargedFirstIssuedLater();
    void orderChangedBeforeTheClaim_data();
    void orderChangedBeforeTheClaim();
    void refusals_data();
    void refusals();
    void itemHeldAtAnotherDeskIsNoShortage_data();
    void itemHeldAtAnotherDeskIsNoShortage();
    void withoutOrderNothingHappens();
    void printsReadBack();
    void shownFromItsOwners();
    void fitsTheScreen();

private:
    TYiZhuDaYinJiShouFei* open(int order);
    // Clicks the button, answering inputs in turn and questions with answer;
    // the boxes' texts.
    QStringList click(const char* button, const QVariantList& inputs = {},
                      QMessageBox::StandardButton answer = QMessageBox::Yes, QStringList* prompts = nullptr,
                      const std::function<void()>& meanwhile = {});
    void checkInvariants();
    // An order of a table row of duojia charged with its stock, or without
    // it and its stock issued later: the slip, its stock-out and the
    // invariants.
    void chargedAsIssued(bool issueLater);

    std::unique_ptr<YjsfEnv> m_env;
    std::unique_ptr<QWidget> m_host;
    TYiZhuDaYinJiShouFei* m_panel = nullptr;
};

void TestYiZhuDaYinJiShouFei::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
}

void TestYiZhuDaYinJiShouFei::init()
{
    m_env = std::make_unique<YjsfEnv>();
    QVERIFY(m_env->ok());
    QVERIFY(addChargeItems());
    QVERIFY(openAccount(501, QStringLiteral("100")));
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    for (const char* table : {"G_JCXXB_A3", "G_AE22_A1"})
        QVERIFY(exec(QStringLiteral("UPDATE %1 SET R_LASTMODIFYTIME = '2024-01-01 00:00:00'").arg(QLatin1String(table))));
    // 7001: the drug twice (1 + 1.6 = 2.6 boxes, charged as 3), the
    // material, a treatment and a self-supplied line that is not charged.
    QVERIFY(addOrder(7001, 501,
                     {{1, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                      {2, 801, QStringLiteral("1.6"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                      {3, 802, QStringLiteral("2"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")},
                      {4, 803, QStringLiteral("1"), 1, 1, QStringLiteral("10"), QStringLiteral("8")},
                      {5, 802, QStringLiteral("5"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5"), true}}));
    QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET FENLEI = '诊疗' WHERE MLSN = 803")));
}

void TestYiZhuDaYinJiShouFei::cleanup()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    m_host.reset();
    m_panel = nullptr;
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    const QStringList failures = afterCase();
    m_env.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

TYiZhuDaYinJiShouFei* TestYiZhuDaYinJiShouFei::open(int order)
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 420);
    m_panel = new TYiZhuDaYinJiShouFei(m_host.get());
    m_panel->SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), order);
    m_host->show();
    m_panel->show();
    return m_panel;
}

QStringList TestYiZhuDaYinJiShouFei::click(const char* button, const QVariantList& inputs,
                                           QMessageBox::StandardButton answer, QStringList* prompts,
                                           const std::function<void()>& meanwhile)
{
    ShuRuZhiDaAn answers(inputs);
    YjsfBoxes boxes(answer, meanwhile);
    m_panel->findChild<QPushButton*>(QLatin1String(button))->click();
    if (prompts)
        *prompts = answers.prompts;
    return boxes.texts;
}

void TestYiZhuDaYinJiShouFei::checkInvariants()
{
    const QStringList violations = invariantViolations();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
}

// ---- the one-click charge, the later stock-out and the revocation ----

void TestYiZhuDaYinJiShouFei::chargeThenRevoke_data()
{
    QTest::addColumn<bool>("issue");
    QTest::addColumn<QVariantList>("inputs"); // method index, then the amount paid when asked
    QTest::addColumn<QString>("slip");        // FUKUAN_A2|XJ_A2K1|XJ_A2K2|XJ_A2K3|YAOPINCAILIAOCHUKU
    QTest::addColumn<qint64>("balance");      // prepaid balance after the charge, cents

    // T = 3 x 12.50 + 2 x 3.50 + 8 = 52.50; L = 54.50.
    QTest::newRow("cash, part paid, stock issued")
        << true << QVariantList{0, 40.0} << "现金|54.5|52.5|40|同步出库" << qint64(10000);
    QTest::newRow("prepaid, stock issued later") << false << QVariantList{5} << "预付费抵扣|54.5|52.5|52.5|仅收费不出库"
                                                 << qint64(10000 - 5250);
}

void TestYiZhuDaYinJiShouFei::chargeThenRevoke()
{
    QFETCH(bool, issue);
    QFETCH(QVariantList, inputs);
    QFETCH(QString, slip);
    QFETCH(qint64, balance);
    const QStringList before = yjsfState();
    open(7001);
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_LinChuangZhenDuan"))->text(), QStringLiteral("上呼吸道感染"));
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_YiZhuShiJian"))->text(), QStringLiteral("2024-05-06 09:00"));
    QSignalSpy changed(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_YiZhu_XiuGai);

    QStringList prompts;
    const QStringList boxes = click(issue ? "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                          : "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu",
                                    inputs, QMessageBox::Yes, &prompts);
    const QString paid = inputs.size() > 1 ? QString::asprintf("%0.2f", inputs.at(1).toDouble()) : QStringLiteral("52.50");
    const QString owed = QString::asprintf("%0.2f", 52.5 - paid.toDouble());
    QCOMPARE(boxes, (QStringList{RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("3"), QStringLiteral("52.50"), QStringLiteral("52.50"), owed,
                                                                       issue ? QStringLiteral("同步出库") : QStringLiteral("仅收费不出库")),
                                 RivaZedIre::T046_CaoZuoChengGong}));
    QCOMPARE(prompts.first(), RivaZedIre::T157_XuanZeZheGeYiZhu);
    if (inputs.size() > 1)
        QCOMPARE(prompts.last(), RivaZedIre::T158_ShuRuGeRenShiJiao.arg(QStringLiteral("52.50")));
    QCOMPARE(yjsfSlip("FUKUAN_A2, XJ_A2K1, XJ_A2K2, XJ_A2K3, YAOPINCAILIAOCHUKU"), slip);
    QCOMPARE(yjsfSlip("FUKUAN_A1, XJ_A1K1, XJ_A1K2, SHOUFEIFANGSHI, MENZHENZHENDUAN, ICDBIANMA, YISHENGSN, BINGRENSN, XM"),
             QStringLiteral("无第三方支付|0|0|医嘱收费|上呼吸道感染|J06.9|1|501|张三"));
    // One line per item, quantities whole, the self-supplied line left out.
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, SL, DJ_K1, DJ_K2 FROM G_AE23_A2 ORDER BY MLSN")),
             (QStringList{"801|3|12.5|12.5", "802|2|3.5|3.5", "803|1|10|8"}));
    QCOMPARE(balanceCents(501), balance);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{501, 7001}));
    const QString stockAfterIssue = QStringLiteral("97|48");
    const auto stock = [] {
        return rowsOf(QStringLiteral("SELECT (SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101), "
                                     "(SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9102) FROM RDB$DATABASE"))
            .join(QString());
    };
    QCOMPARE(stock(), issue ? stockAfterIssue : QStringLiteral("100|50"));
    checkInvariants();

    // A second click is refused before anything is asked.
    QCOMPARE(click("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"), QStringList{RivaZedIre::T155_ZheGeYiZhuYiShou});

    // The stock of a charge made without it, once.
    const QStringList later = click("pushButton_YiZhu_DanJuBuChuKu");
    if (issue) {
        QCOMPARE(later, (QStringList{RivaZedIre::T378_QueRenDuiGaiDanJu,
                                     QStringLiteral("收费单 %1 的药材已经出库,不能再次出库").arg(yjsfSlip("SHOUFEIDANJUHAO"))}));
    } else {
        QCOMPARE(later, (QStringList{RivaZedIre::T378_QueRenDuiGaiDanJu, RivaZedIre::T046_CaoZuoChengGong}));
        QCOMPARE(yjsfSlip("YAOPINCAILIAOCHUKU"), QStringLiteral("同步出库"));
        QCOMPARE(stock(), stockAfterIssue);
        QCOMPARE(changed.size(), 2);
        checkInvariants();
    }

    // Revoked: the note first, then the question; everything as before.
    const QString slipNumber = yjsfSlip("SHOUFEIDANJUHAO");
    QStringList revokePrompts;
    const QStringList revoked = click("pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei", {QStringLiteral("  写错了 ")},
                                      QMessageBox::Yes, &revokePrompts);
    QCOMPARE(revokePrompts, QStringList{RivaZedIre::T375_QingShuRuDanJuChe});
    QCOMPARE(revoked.size(), 2);
    QVERIFY2(revoked.first().contains(QStringLiteral("总金额: 52.50\n客户名:张三")), qPrintable(revoked.first()));
    QCOMPARE(revoked.last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHEXIAOBEIZHUXINXI FROM G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = ") + slipNumber),
             QStringList{QStringLiteral("写错了")});
    checkInvariants();
    QCOMPARE(yjsfState(), before);

    // Uncharged again: it can be charged once more.
    QCOMPARE(click("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu", {0, 52.5}).last(),
             RivaZedIre::T046_CaoZuoChengGong);
    checkInvariants();
}

void TestYiZhuDaYinJiShouFei::zeroTotalOrder()
{
    // Every line free of charge, its list price not: the whole list amount
    // is the patient's, and nothing divides by the zero total.
    QVERIFY(addOrder(7002, 501, {{11, 803, QStringLiteral("2"), 1, 1, QStringLiteral("10"), QStringLiteral("0")}}));
    open(7002);
    QCOMPARE(click("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu", {0, 0.0}),
             (QStringList{RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("1"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("同步出库")),
                          RivaZedIre::T046_CaoZuoChengGong}));
    QCOMPARE(yjsfSlip("XJ_A1K1, XJ_A2K1, XJ_A2K2, XJ_A2K3", 7002), QStringLiteral("0|20|0|0"));
    checkInvariants();
}

void TestYiZhuDaYinJiShouFei::partDosesAreChargedAsIssued_data()
{
    duojia::anLiBiao();
}

void TestYiZhuDaYinJiShouFei::partDosesAreChargedAsIssued()
{
    chargedAsIssued(false);
}

void TestYiZhuDaYinJiShouFei::chargedFirstIssuedLater_data()
{
    duojia::anLiBiao();
}

void TestYiZhuDaYinJiShouFei::chargedFirstIssuedLater()
{
    chargedAsIssued(true);
}

void TestYiZhuDaYinJiShouFei::chargedAsIssued(const bool issueLater)
{
    QFETCH(QStringList, order);
    QFETCH(int, issued);
    QFETCH(QString, price);
    QFETCH(QString, charged);
    QFETCH(QString, other);
    QVERIFY(addOrder(7003, 501, duojia::dingDanHang(order, 31)));
    open(7003);
    QStringList prompts;
    const char* button = issueLater ? "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu"
                                    : "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu";
    QCOMPARE(click(button, {0, charged.toDouble()}, QMessageBox::Yes, &prompts),
             (QStringList{RivaZedIre::T358_CunPanHouBuYunXu.arg(QStringLiteral("1"), charged, charged,
                                                                QStringLiteral("0.00"),
                                                                issueLater ? QStringLiteral("仅收费不出库")
                                                                           : QStringLiteral("同步出库")),
                          RivaZedIre::T046_CaoZuoChengGong}));
    QCOMPARE(prompts.last(), RivaZedIre::T158_ShuRuGeRenShiJiao.arg(charged));
    if (issueLater)
        QCOMPARE(click("pushButton_YiZhu_DanJuBuChuKu").last(), RivaZedIre::T046_CaoZuoChengGong);
    duojia::jianCha(yjsfSlip(QStringLiteral("SHOUFEIDANJUHAO"), 7003).toInt(), issued, price, charged, other);
}

void TestYiZhuDaYinJiShouFei::orderChangedBeforeTheClaim_data()
{
    QTest::addColumn<bool>("otherDesk"); // else the doctor saves a changed line
    QTest::newRow("another desk charged it") << true;
    QTest::newRow("the doctor changed a line") << false;
}

void TestYiZhuDaYinJiShouFei::orderChangedBeforeTheClaim()
{
    QFETCH(bool, otherDesk);
    Desk other(m_env->path());
    QVERIFY(other.isConnected());
    open(7001);
    // Between the question and the charge, on the other workstation.
    bool acted = false;
    QString otherError;
    int otherSlip = -1;
    const auto meanwhile = [&] {
        acted = true;
        other.run([&](TFireBirdDataModule* m) {
            if (!otherDesk) {
                QSqlDatabase db = m->LianJie();
                db.transaction();
                QSqlQuery q(db);
                q.exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YONGLIANG = 4 WHERE YIZHUJILUSN = 7001 AND MINGXIJILUSN = 3"));
                q.clear();
                db.commit();
                return;
            }
            Charge c;
            c.patient = 501;
            c.order = 7001;
            c.lines = {{801, QStringLiteral("西药"), 3, 12.5, 12.5},
                       {802, QStringLiteral("卫材"), 2, 3.5, 3.5},
                       {803, QStringLiteral("诊疗"), 1, 10, 8}};
            TDengLuHuiHua login;
            login.USERSN = 1;
            otherSlip = charge(login, c, &otherError, m);
        });
    };
    const QStringList boxes = click("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu", {5}, QMessageBox::Yes, nullptr,
                                    meanwhile);
    QVERIFY(acted);
    QVERIFY2(!otherDesk || otherSlip > 0, qPrintable(otherError));
    QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T356_ZheGeYiZhuYiBei));
    // The deduction made before the claim is gone with the rest.
    QCOMPARE(balanceCents(501), qint64(10000));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), otherDesk ? 1 : 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A3")).toInt(), 0);
    checkInvariants();
}

// ---- refusals ----

void TestYiZhuDaYinJiShouFei::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<int>>("withheld"); // rights withheld (permission control on)
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVariantList>("inputs");
    QTest::addColumn<QString>("expected"); // the last box; empty: none

    const QString charged = QStringLiteral("charged");
    const QString parked = QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE WHERE YIZHUJILUSN = 7001");
    const QString allSelf = QStringLiteral("UPDATE G_YIZHU_A2 SET SHIFOUZIBEI = TRUE WHERE YIZHUJILUSN = 7001");
    const QString noRight = QStringLiteral("right:");
    QTest::newRow("charge without 10610") << QString() << QList<int>{10610}
                                          << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu" << QVariantList{}
                                          << noRight + "10610";
    QTest::newRow("charge only without 10610") << QString() << QList<int>{10610}
                                               << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu"
                                               << QVariantList{} << noRight + "10610";
    QTest::newRow("later stock-out without 10610") << QString() << QList<int>{10610}
                                                   << "pushButton_YiZhu_DanJuBuChuKu" << QVariantList{}
                                                   << noRight + "10610";
    QTest::newRow("revoke without 10611") << QString() << QList<int>{10611}
                                          << "pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei" << QVariantList{}
                                          << noRight + "10611";
    QTest::newRow("charged already") << charged << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                     << QVariantList{} << RivaZedIre::T155_ZheGeYiZhuYiShou;
    QTest::newRow("parked: no charge") << parked << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                       << QVariantList{} << RivaZedIre::T155_ZheGeYiZhuYiShou;
    QTest::newRow("parked: no prescription") << parked << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang"
                                             << QVariantList{} << RivaZedIre::T154_GaiYiZhuYiTuiSong;
    QTest::newRow("parked: no decoction card") << parked << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa"
                                               << QVariantList{} << RivaZedIre::T154_GaiYiZhuYiTuiSong;
    QTest::newRow("all self-supplied") << allSelf << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                       << QVariantList{0} << RivaZedIre::T156_ZheGeYiZhuMeiYou;
    QTest::newRow("paid above the total") << QString() << QList<int>{}
                                          << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu" << QVariantList{0, 52.51}
                                          << RivaZedIre::T159_ShuRuGeRenShiJiao.arg(QStringLiteral("52.50"));
    QTest::newRow("method cancelled") << QString() << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                      << QVariantList{} << QString();
    QTest::newRow("no decoction bags") << QString() << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa"
                                       << QVariantList{0} << RivaZedIre::T161_JianYaoKaDeZongYao;
    QTest::newRow("not charged: no revocation") << QString() << QList<int>{}
                                                << "pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei" << QVariantList{}
                                                << QString();
    QTest::newRow("not charged: no later stock-out") << QString() << QList<int>{} << "pushButton_YiZhu_DanJuBuChuKu"
                                                     << QVariantList{} << QString();
    QTest::newRow("prepaid, account locked") << QStringLiteral("UPDATE G_AE22_A1 SET ISLOCKED = TRUE") << QList<int>{}
                                             << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu" << QVariantList{5}
                                             << RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T359_NiXuanZeBingRenYu);
    // 0.2 x 2 sets: less than one, neither issued nor charged; named, with
    // or without the stock.
    const QString underOne = QStringLiteral("UPDATE G_YIZHU_A2 SET YONGLIANG = 0.2, PINDU = 2 WHERE MINGXIJILUSN = 3");
    const QString underOneText =
        RivaZedIre::ShouFei_YongLiangBuZuYiGe.arg(QStringLiteral("一次性输液器"), QStringLiteral("0.4"), QStringLiteral("套"));
    QTest::newRow("doses under one unit") << underOne << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                          << QVariantList{0} << underOneText;
    QTest::newRow("doses under one unit, charge only") << underOne << QList<int>{}
                                                       << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu"
                                                       << QVariantList{0} << underOneText;
    QTest::newRow("stock short") << QStringLiteral("UPDATE G_YIZHU_A2 SET YONGLIANG = 60 WHERE MINGXIJILUSN = 3")
                                 << QList<int>{} << "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"
                                 << QVariantList{0, 0.0} << "short:";
}

void TestYiZhuDaYinJiShouFei::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QList<int>, withheld);
    QFETCH(QString, button);
    QFETCH(QVariantList, inputs);
    QFETCH(QString, expected);
    if (setup == QLatin1String("charged")) {
        Charge c;
        c.patient = 501;
        c.order = 7001;
        c.issue = false;
        c.lines = {{801, QStringLiteral("西药"), 3, 12.5, 12.5},
                   {802, QStringLiteral("卫材"), 2, 3.5, 3.5},
                   {803, QStringLiteral("诊疗"), 1, 10, 8}};
        QString error;
        QVERIFY2(charge(*Glo_DangQianHuiHua, c, &error) > 0, qPrintable(error));
    } else if (!setup.isEmpty()) {
        QVERIFY(exec(setup));
    }
    if (!withheld.isEmpty()) {
        TDengLuHuiHua* login = Glo_DangQianHuiHua;
        login->XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
        login->QingKongQuanXian();
        for (const auto& [code, name] : TFireBirdDataModule::QuanXianMuLu())
            login->TianJiaQuanXian(TQuanXianXiang{code, name, !withheld.contains(code)});
    }
    const QStringList before = yjsfState();
    open(7001);
    const QStringList boxes = click(button.toLatin1().constData(), inputs);
    if (expected.startsWith(QLatin1String("right:"))) {
        const int code = expected.mid(6).toInt();
        QCOMPARE(boxes, QStringList{Glo_WuQuanXianTiShi(Glo_DangQianHuiHua, code)});
        QVERIFY(clinictest::nth(boxes, 0).contains(Glo_DangQianHuiHua->YongHuQuanXian->value(code).QUANXIANMINGCHENG));
    } else if (expected == QLatin1String("short:")) {
        // One line per item short: category, name, pack size, quantity, unit, reason.
        const QString head = RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T357_YouXiangMuKuCunBu
                                                                     + QStringLiteral("\n\n[卫材]  一次性输液器("));
        QVERIFY2(clinictest::nth(boxes, -1).startsWith(head) && clinictest::nth(boxes, -1).contains(QStringLiteral(")    60  套    ")),
                 qPrintable(clinictest::nth(boxes, -1)));
    } else if (expected.isEmpty()) {
        QCOMPARE(boxes, QStringList{});
    } else {
        QCOMPARE(clinictest::nth(boxes, -1), expected);
    }
    QCOMPARE(yjsfState(), before);
}

void TestYiZhuDaYinJiShouFei::itemHeldAtAnotherDeskIsNoShortage_data()
{
    QTest::addColumn<bool>("later"); // the later stock-out of a slip charged without it
    QTest::newRow("one-click charge with stock-out") << false;
    QTest::newRow("later stock-out") << true;
}

void TestYiZhuDaYinJiShouFei::itemHeldAtAnotherDeskIsNoShortage()
{
    // Another desk is issuing the material and holds it beyond the wait
    // limit: the stock-out is refused as that desk's change, never as short
    // stock, and nothing is written.
    QFETCH(bool, later);
    if (later) {
        Charge c;
        c.patient = 501;
        c.order = 7001;
        c.issue = false;
        c.lines = {{801, QStringLiteral("西药"), 3, 12.5, 12.5},
                   {802, QStringLiteral("卫材"), 2, 3.5, 3.5, QStringLiteral("一次性输液器"), QStringLiteral("套")},
                   {803, QStringLiteral("诊疗"), 1, 10, 8}};
        QString error;
        QVERIFY2(charge(*Glo_DangQianHuiHua, c, &error) > 0, qPrintable(error));
    }
    Desk other(m_env->path());
    QVERIFY(other.isConnected());
    QVERIFY(issueHeld(other, 9102, 802, QStringLiteral("卫材")));
    const QStringList before = yjsfState();
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    open(7001);
    const QStringList boxes = later ? click("pushButton_YiZhu_DanJuBuChuKu")
                                    : click("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu", {0, 0.0});
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    other.run([](TFireBirdDataModule* m) { m->HuiGunShiWu(); });
    const QString head = TFireBirdDataModule::BingFaChongTuWenBen() + QLatin1Char('\n');
    const QString& shown = clinictest::nth(boxes, -1);
    QVERIFY2(shown.startsWith(later ? head : RivaZedIre::T360_CunPanShiBaiFanHui.arg(head)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("一次性输液器")) && !shown.contains(QStringLiteral("库存少"))
                 && !shown.contains(RivaZedIre::T357_YouXiangMuKuCunBu),
             qPrintable(shown));
    QCOMPARE(yjsfState(), before);
}

void TestYiZhuDaYinJiShouFei::withoutOrderNothingHappens()
{
    open(-1);
    for (const char* name : {"label_YiZhuZhe", "label_YiZhuShiJian", "label_LinChuangZhenDuan"})
        QVERIFY(m_panel->findChild<QLabel*>(QLatin1String(name))->text().isEmpty());
    const QStringList before = yjsfState();
    for (const char* name :
         {"pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu", "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu",
          "pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei", "pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan",
          "pushButton_YiZhu_DanJuBuChuKu", "pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang",
          "pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa"}) {
        QStringList prompts;
        QCOMPARE(click(name, {}, QMessageBox::Yes, &prompts), QStringList{});
        QCOMPARE(prompts, QStringList{});
    }
    QCOMPARE(yjsfState(), before);
    // The slips' buttons are shown; without an order they open no window.
    for (const char* name : {"pushButton_YiZhu_GuanLiYiZhu_DaYinZhiLiaoDan", "pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan",
                             "pushButton_YiZhu_GuanLiYiZhu_DaYinJianChaJianYanDan"}) {
        const int windows = QApplication::topLevelWidgets().size();
        auto* button = m_panel->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button->isVisible());
        button->click();
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
    // The designers need no order: each opens on its own category.
    {
        JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
        QStringList titles;
        JianShi<report::Designer> designer([&](report::Designer* d) {
            titles << d->windowTitle();
            d->done(QDialog::Rejected);
        });
        click("pushButton_YiZhu_GuanLiYiZhu_SheJiChuFang");
        click("pushButton_YiZhu_GuanLiYiZhu_SheJiJianYaoKa");
        QCOMPARE(titles.size(), 2);
        QVERIFY2(clinictest::nth(titles, 0).contains(RivaZedIre::DaYinFenLei_ChuFangDan), qPrintable(clinictest::nth(titles, 0)));
        QVERIFY2(clinictest::nth(titles, -1).contains(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa), qPrintable(clinictest::nth(titles, -1)));
    }
    m_panel->findChild<QPushButton*>(QStringLiteral("pushButton_YiZhu_GuanLiYiZhu_GuanBiMianBan"))->click();
    QVERIFY(!m_panel->isVisible());
}

// ---- printing ----

void TestYiZhuDaYinJiShouFei::printsReadBack()
{
    for (const auto& [category, file] :
         {std::pair{RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, QStringLiteral("shoufeidan")},
          std::pair{RivaZedIre::DaYinFenLei_ChuFangDan, QStringLiteral("chufangdan")},
          std::pair{RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, QStringLiteral("zhongyaojianyaoka")}}) {
        QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/") + file + QStringLiteral(".lrxml"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), category, QString(), sample.readAll(), true,
                                      false)
                > 0);
    }
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinJiXuanZe = true;
    open(7001);
    const QString pdf = m_env->filePath(QStringLiteral("out.pdf"));
    auto printed = [&](const char* button, const QVariantList& inputs, const QString& menuEntry = QString()) {
        QFile::remove(pdf);
        YjsfPdf preview(pdf);
        QStringList menu;
        JianShi<QMenu> chooser([&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (!a->isSeparator())
                    menu << a->text();
            }
            for (QAction* a : m->actions()) {
                if (a->text() == menuEntry)
                    a->trigger();
            }
            m->close();
        });
        click(button, inputs);
        return std::pair{menu, preview.written ? reporttest::squeezed(reporttest::pdfText(pdf)) : QString()};
    };

    // Drugs and a treatment: the menu, in its order; "only treatments" prints the treatment alone.
    auto [menu, text] = printed("pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang", {}, QStringLiteral("只打印  诊疗"));
    QCOMPARE(menu, (QStringList{"----选择处方的打印内容----", "只打印  单项药和液体组", "只打印  草药",
                                "打印所有药品 (包括单项药,液体组,草药)", "只打印  诊疗", "打印所有药品和诊疗(不含检查检验)"}));
    QVERIFY2(text.contains(QStringLiteral("诊查费")) && !text.contains(QStringLiteral("阿莫西林")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("张三")), qPrintable(text));
    // Leaving the menu prints nothing.
    QCOMPARE(printed("pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang", {}, QStringLiteral("-")).second, QString());
    // Drugs only: at once, everything.
    QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET FENLEI = '组药' WHERE MLSN = 803")));
    auto [none, drugs] = printed("pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang", {});
    QCOMPARE(none, QStringList{});
    QVERIFY2(drugs.contains(QStringLiteral("阿莫西林")) && drugs.contains(QStringLiteral("诊查费")), qPrintable(drugs));

    const QString card = printed("pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa", {3}).second;
    QVERIFY2(card.contains(QStringLiteral("煎药袋数:3袋")), qPrintable(card));

    QCOMPARE(click("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu", {0, 52.5}).last(),
             RivaZedIre::T046_CaoZuoChengGong);
    const QString receipt = printed("pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan", {}).second;
    for (const QString& expected : {QStringLiteral("单据号:") + yjsfSlip("SHOUFEIDANJUHAO"), QStringLiteral("姓名:张三"),
                                    QStringLiteral("阿莫西林胶囊"), QStringLiteral("合计:52.50元")})
        QVERIFY2(receipt.contains(expected), qPrintable(expected + QLatin1Char('\n') + receipt));
}

// ---- the owners ----

void TestYiZhuDaYinJiShouFei::shownFromItsOwners()
{
    const TBingRenDangAn patient = dm()->DuQuBingRenDangAn(501);
    {
        // The order window saves a new order first, then shows the panel on it.
        auto* window = new TYiZhuShuXie(Glo_DangQianHuiHua, patient, -1, false, RivaZedIre::XuanZe_FeiHuiYuan);
        std::unique_ptr<TYiZhuShuXie> owner(window);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        auto* toggle = window->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_ShouFeiJiDaYin"));
        QVERIFY(toggle->isVisible());
        QSignalSpy saved(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_YiZhu_CunPan);
        toggle->click();
        QVERIFY(window->ShouFeiDaYinMianBan->isVisible());
        QCOMPARE(window->ShouFeiDaYinMianBan->YiZhuJiLuSN(), window->YiZhuJiLuSN);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1").arg(window->YiZhuJiLuSN))
                     .toInt(),
                 1);
        QCOMPARE(saved.size(), 1);
        QVERIFY(window->ZhiDu);
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("pushButton_KaiChuFang_CunPan"))->isEnabled());
        QVERIFY(window->rect().contains(window->ShouFeiDaYinMianBan->geometry()));
        toggle->click();
        QVERIFY(!window->ShouFeiDaYinMianBan->isVisible());
        toggle->click();
        QVERIFY(window->ShouFeiDaYinMianBan->isVisible());
        QCOMPARE(saved.size(), 1);
    }
    {
        // The visit window's order panel: the action and a double click show it
        // on the current order; a second double click, or another row, hides it.
        QVERIFY(addOrder(7003, 501, {{21, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}}));
        QWidget host;
        host.resize(900, 520);
        auto* orders = new TMenZhenJiuZhen_YiZhu(&host);
        orders->resize(host.size());
        orders->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
        orders->JiaZaiBingRenShuJu(patient);
        host.show();
        auto* list = orders->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
        QVERIFY(Glo_DingWeiHang(list, QStringLiteral("YIZHUJILUSN"), 7001, true) >= 0);
        TYiZhuDaYinJiShouFei* panel = orders->DaYinJiShouFeiMianBan();
        QVERIFY(!panel->isVisible());
        QAction* action = orders->findChild<QAction*>(QStringLiteral("action_YiZhu_DaYinJiShouFei"));
        QVERIFY(action->isVisible());
        action->trigger();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->YiZhuJiLuSN(), 7001);
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("label_LinChuangZhenDuan"))->text(), QStringLiteral("上呼吸道感染"));
        QVERIFY(orders->rect().contains(panel->geometry()));
        QMetaObject::invokeMethod(orders, "on_tableView_YiZhuLieBiao_doubleClicked", Q_ARG(QModelIndex, list->currentIndex()));
        QVERIFY(!panel->isVisible());
        QMetaObject::invokeMethod(orders, "on_tableView_YiZhuLieBiao_doubleClicked", Q_ARG(QModelIndex, list->currentIndex()));
        QVERIFY(panel->isVisible());
        QVERIFY(Glo_DingWeiHang(list, QStringLiteral("YIZHUJILUSN"), 7003, true) >= 0);
        QVERIFY(!panel->isVisible());
        action->trigger();
        QCOMPARE(panel->YiZhuJiLuSN(), 7003);
    }
}

void TestYiZhuDaYinJiShouFei::fitsTheScreen()
{
    CLINIC_FIT_CHECK("TYiZhuDaYinJiShouFei", [] {
        auto* panel = new TYiZhuDaYinJiShouFei;
        panel->SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(501), 7001);
        return panel;
    });
}

QTEST_MAIN(TestYiZhuDaYinJiShouFei)
#include "tst_yizhudayinjishoufei.moc"
