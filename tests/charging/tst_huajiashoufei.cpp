#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "DuoJiaAnLi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "ReportPreview.h"
#include "RivaZedIre.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDaYinMuBanXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "THuaJiaShouFei.h"
#include "TMemTable.h"
#include "TTiaoMaSaoMiao.h"
#include "TZhuChuangKou.h"
#include "TYongHuDengLu.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

using namespace clinictest;
using namespace shelltest;

namespace {

// One case's world: a database copy the data module is connected to (its path
// for a second workstation), a settings file and a login record.
class Env
{
public:
    Env()
    {
        TIniCfgDataModule::ShiLi()->DaKai(m_dir.filePath(QStringLiteral("zel_dovrak.db3")));
        Glo_DangQianHuiHua = new TDengLuHuiHua;
        Glo_DangQianHuiHua->USERSN = 1;
    }
    ~Env()
    {
        delete Glo_DangQianHuiHua;
        Glo_DangQianHuiHua = nullptr;
        TIniCfgDataModule::ShiLi()->GuanBi();
    }
    bool ok() const { return m_db.isConnected() && m_dir.isValid(); }
    QString path() const { return m_db.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir{TestDatabase::scratchDir() + QStringLiteral("/charging-XXXXXX")};
    ModuleDatabase m_db;
};

QString money(double v)
{
    return QString::asprintf("%0.2f", v);
}

} // namespace

// The charging desk: item entry, price adjustments to the cent, the charge
// transaction against a real database (two workstations), printing, the
// menu action and the fit check.
class TestHuaJiaShouFei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void adHocChargeThenRevoke();
    void orderChargeClaimsWhatWasPriced_data();
    void orderChargeClaimsWhatWasPriced();
    void partDosesAreChargedAsIssued_data();
    void partDosesAreChargedAsIssued();
    void orderUnderOneUnitIsNotLoaded();
    void deskAgainstDesk_data();
    void deskAgainstDesk();
    void priceAdjustments_data();
    void priceAdjustments();
    void lineMenuShowsMoneyByTheRule();
    void adjustmentGuards();
    void memberPrice();
    void saveChecks_data();
    void saveChecks();
    void prepaidAndZeroTotal();
    void prepaidBalanceIsShown();
    void stockShortageKeepsTheSlip();
    void itemHeldAtAnotherDeskIsNoShortage();
    void stockRefusedByTheDatabaseIsNoShortage();
    void searchTextsAreBound_data();
    void searchTextsAreBound();
    void itemEntry();
    void scanExchange();
    void modesPatientAndClosing();
    void closingAsksToChargeOrDrop_data();
    void closingAsksToChargeOrDrop();
    void receiptPrintsToPdf();
    void menuActionNeedsItsRight();
    void fitsTheScreen();

private:
    template <class T>
    T* w(const char* name) const
    {
        return m_desk->findChild<T*>(QLatin1String(name));
    }
    THuaJiaShouFei* open();
    void type(const QString& text);
    // Picks the item the text finds and charges qty of it.
    void add(const QString& text, int qty);
    // MLSN|SL|DJ_K2|XJ_K2|SHIFOUTEJIA of every line, in line order.
    QStringList lines() const;
    QStringList amounts() const;
    void selectLine(int mlsn);
    // Presses save, answering questions with the answer; the boxes' texts.
    QStringList save(QMessageBox::StandardButton answer = QMessageBox::Yes);
    void choosePatient(int patient);
    void installOrderPicker(int order);
    // The saved slip's receipt as printed from its template: its text.
    QString receipt();

    std::unique_ptr<Env> m_env;
    QPointer<THuaJiaShouFei> m_desk;
};

void TestHuaJiaShouFei::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
}

void TestHuaJiaShouFei::init()
{
    m_env = std::make_unique<Env>();
    QVERIFY(m_env->ok());
    QVERIFY(addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(addItem(802, QStringLiteral("卫材"), QStringLiteral("一次性输液器"), QStringLiteral("套"), 3.5, 2));
    QVERIFY(addItem(803, QStringLiteral("诊疗"), QStringLiteral("诊查费"), QStringLiteral("次"), 8, 0));
    QVERIFY(addItem(804, QStringLiteral("诊疗"), QStringLiteral("O'Neil_换药 50%"), QStringLiteral("次"), 5, 0));
    QVERIFY(addItem(805, QStringLiteral("服务"), QStringLiteral("SELECT 护理 DROP"), QStringLiteral("次"), 6, 0));
    QVERIFY(addItem(806, QStringLiteral("诊疗"), QStringLiteral("特价理疗"), QStringLiteral("次"), 40, 0));
    QVERIFY(addItem(807, QStringLiteral("诊疗"), QStringLiteral("针灸"), QStringLiteral("次"), 100, 0));
    QVERIFY(addItem(808, QStringLiteral("服务"), QStringLiteral("义诊"), QStringLiteral("次"), 0, 0));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, TEJIA) "
                                "VALUES (1, 806, '2000-01-01 00:00:00', '2099-12-31 23:59:59', 30)")));
    QVERIFY(addBatch(9001, 9101, 801, 100));
    QVERIFY(addBatch(9002, 9102, 802, 50));
    QVERIFY(addPatient(501, QStringLiteral("张三")));
    QVERIFY(openAccount(501, QStringLiteral("100")));
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
}

void TestHuaJiaShouFei::cleanup()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    if (m_desk) {
        m_desk->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_desk;
    }
    qiPaoWenBen();
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    // A case that closed the main window closed the database too, and
    // checked before.
    const QStringList violations = dm()->ShiFouYiLianJie() ? afterCase() : QStringList();
    m_env.reset();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
}

THuaJiaShouFei* TestHuaJiaShouFei::open()
{
    m_desk = new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr);
    m_desk->show();
    return m_desk;
}

void TestHuaJiaShouFei::type(const QString& text)
{
    auto* box = w<QLineEdit>("lineEdit_3MLJianSuo");
    box->setFocus();
    // The first edit only creates the panel.
    if (!m_desk->JianSuoMianBan())
        emit box->textEdited(text.left(1));
    box->setText(text);
    emit box->textEdited(text);
}

void TestHuaJiaShouFei::add(const QString& text, int qty)
{
    type(text);
    ShuRuZhiDaAn input({qty});
    QTest::keyClick(w<QLineEdit>("lineEdit_3MLJianSuo"), Qt::Key_Return);
    QCOMPARE(input.count(), 1);
}

QStringList TestHuaJiaShouFei::lines() const
{
    QStringList out;
    QSqlQuery q(m_desk->MingXiBiao()->ShuJuKu());
    q.exec(QStringLiteral("SELECT MLSN, SL, DJ_K2, XJ_K2, SHIFOUTEJIA FROM MEM_TB ORDER BY MINGXIJILUSN"));
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(q.value(0).toInt())
                   .arg(q.value(1).toInt())
                   .arg(QString::asprintf("%0.3f", q.value(2).toDouble()), money(q.value(3).toDouble()))
                   .arg(q.value(4).toInt());
    return out;
}

QStringList TestHuaJiaShouFei::amounts() const
{
    return {w<QLineEdit>("lineEdit_JinE_ZongJinE")->text(), w<QLineEdit>("lineEdit_JinE_SanFangYingFu")->text(),
            w<QLineEdit>("lineEdit_JinE_GeRenYingFu")->text(), w<QLineEdit>("lineEdit_JinE_GeRenShiFu")->text()};
}

void TestHuaJiaShouFei::selectLine(int mlsn)
{
    auto* view = w<QTableView>("tableView_ShouFeiMingXiLieBiao");
    QVERIFY(Glo_DingWeiHang(view, QStringLiteral("MLSN"), mlsn, true) >= 0);
}

QStringList TestHuaJiaShouFei::save(QMessageBox::StandardButton answer)
{
    XiaoXi boxes(answer);
    w<QPushButton>("pushButton_CunPan")->click();
    return boxes.texts;
}

void TestHuaJiaShouFei::choosePatient(int patient)
{
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([patient](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        QSqlQuery q(dm()->LianJie());
        q.exec(QStringLiteral("SELECT AAC001, AAC003, CSRQ, XB, LXDZ_TXDZ FROM G_JCXXB WHERE AAC001 = %1").arg(patient));
        if (!q.next())
            return 0;
        for (int i = 0; i < 5; ++i)
            holder[i] = q.value(i);
        return 1;
    });
    w<QPushButton>("pushButton_XuanZeRenYuan")->click();
}

QString TestHuaJiaShouFei::receipt()
{
    QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/shoufeidan.lrxml"));
    if (!sample.open(QIODevice::ReadOnly)
        || dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, QString(),
                                 sample.readAll(), true, false)
               < 1)
        return QString();
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinJiXuanZe = true;
    const QString pdf = m_env->filePath(QStringLiteral("receipt.pdf"));
    QFile::remove(pdf);
    bool written = false;
    JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        written = d->exportPdf(pdf);
        d->reject();
    });
    m_desk->findChild<QAction*>(QStringLiteral("action_DaYin_GeShiMuBanDaYin"))->trigger();
    if (!QTest::qWaitFor([&] { return preview.count() == 1; }) || !written)
        return QString();
    return reporttest::squeezed(reporttest::pdfText(pdf));
}

void TestHuaJiaShouFei::installOrderPicker(int order)
{
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi([order](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        if (order < 1)
            return 0;
        holder[0] = order;
        holder[1] = 1;
        holder[2] = 501;
        holder[3] = QDateTime::currentDateTime();
        return 1;
    });
}

// ---- the charge transaction ----

void TestHuaJiaShouFei::adHocChargeThenRevoke()
{
    const QStringList stockBefore = stockRows();
    open();
    choosePatient(501);
    QCOMPARE(w<QLineEdit>("lineEdit_XingMing")->text(), QStringLiteral("张三"));
    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("诊查费"), 1);
    QCOMPARE(amounts(), (QStringList{"33.00", "0.00", "33.00", "33.00"}));
    w<QComboBox>("comboBox_JinE_GeRenFuKuanFangShi")->setCurrentText(RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_TongBuChuKu);

    const QStringList boxes = save();
    QCOMPARE(boxes, (QStringList{RivaZedIre::T358_CunPanHouBuYunXu.arg("2", "33.00", "33.00", "0.00",
                                                                       RivaZedIre::ChuKuFangShi_TongBuChuKu),
                                 RivaZedIre::T046_CaoZuoChengGong}));
    const int slip = m_desk->ShouFeiDanJuHao;
    QVERIFY(slip > 0);
    QCOMPARE(rowsOf(QStringLiteral("SELECT BINGRENSN, XM, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, "
                                   "XJ_A2K3, XJ_A2K3_INIT, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, YISHENGSN, KESHISN "
                                   "FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("501|张三|无第三方支付|预付费抵扣|0|0|33|33|33|33|同步出库|机动收费|1|1")});
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, SL, DJ_K1, DJ_K2 FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = %1 "
                                   "ORDER BY MINGXIJILUSN")
                        .arg(slip)),
             (QStringList{"801|2|12.5|12.5", "803|1|8|8"}));
    QCOMPARE(balanceCents(501), 6700);
    QCOMPARE(scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")).toInt(), 98);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)).toInt(), 1);
    QStringList violations = afterCase();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join('\n')));

    // The slip is frozen: no second save, no more items.
    QCOMPARE(save(), QStringList{RivaZedIre::T354_ZheGeDanJuYiCun});
    {
        XiaoXi boxes2;
        m_desk->TianJiaJianSuoXiangMu();
        QCOMPARE(boxes2.texts, QStringList{RivaZedIre::T353_ZheGeDanJuYiCun});
    }

    // Revoked (on the day of the charge), everything is back.
    Glo_DangQianHuiHua->XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 1;
    QVERIFY(dm()->CheXiaoShouFeiDan(true, *Glo_DangQianHuiHua, slip, QString(), true));
    QCOMPARE(stockRows(), stockBefore);
    QCOMPARE(balanceCents(501), 10000);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), 0);
    violations = afterCase();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join('\n')));
}

void TestHuaJiaShouFei::orderChargeClaimsWhatWasPriced_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("charged");
    QTest::newRow("unchanged") << "" << true;
    QTest::newRow("discounted at the desk") << "discount" << true;
    QTest::newRow("doctor changed a quantity") << "quantity" << false;
    QTest::newRow("doctor changed a price") << "price" << false;
    QTest::newRow("doctor added a line") << "added" << false;
    QTest::newRow("parked as a to-do") << "parked" << false;
}

void TestHuaJiaShouFei::orderChargeClaimsWhatWasPriced()
{
    QFETCH(QString, change);
    QFETCH(bool, charged);
    // 6 x 12.5 (1 a dose, 2 a day, 3 days), 1 x 8, and a self-supplied line
    // that is never charged.
    QVERIFY(addOrder(6001, 501,
                     {{1, 801, QStringLiteral("1"), 2, 3, QStringLiteral("12.5"), QStringLiteral("12.5")},
                      {2, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")},
                      {3, 802, QStringLiteral("1"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5"), true}}));
    const QStringList stockBefore = stockRows();
    installOrderPicker(6001);
    open();
    QVERIFY(w<QRadioButton>("radioButton_YiZhuShouFei")->isVisible());
    w<QRadioButton>("radioButton_YiZhuShouFei")->click();
    QCOMPARE(m_desk->ShouFeiMoShi, 1);
    QCOMPARE(lines(), (QStringList{"801|6|12.500|75.00|0", "803|1|8.000|8.00|0"}));
    QCOMPARE(w<QLineEdit>("lineEdit_XingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(w<QLineEdit>("lineEdit_MenZhenZhenDuan")->text(), QStringLiteral("上呼吸道感染"));
    QVERIFY(!w<QWidget>("frame_BingRenXinXi")->isEnabled());

    if (change == QLatin1String("discount")) {
        ShuRuZhiDaAn input({90.0});
        m_desk->findChild<QAction*>(QStringLiteral("action_SuoYouXiangMu_TiaoZhengBiLi"))->trigger();
    } else if (change == QLatin1String("quantity")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET TIANSHU = 4 WHERE MINGXIJILUSN = 1")));
    } else if (change == QLatin1String("price")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET DANJIA_K2 = 10 WHERE MINGXIJILUSN = 2")));
    } else if (change == QLatin1String("added")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A2 SET SHIFOUZIBEI = FALSE WHERE MINGXIJILUSN = 3")));
    } else if (change == QLatin1String("parked")) {
        QVERIFY(exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE WHERE YIZHUJILUSN = 6001")));
    }
    const QStringList boxes = save();
    if (!charged) {
        QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T356_ZheGeYiZhuYiBei));
        QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
        QCOMPARE(stockRows(), stockBefore);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), 0);
        QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
                 QStringList{QStringLiteral("false|-1")});
        return;
    }
    QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T046_CaoZuoChengGong);
    const int slip = m_desk->ShouFeiDanJuHao;
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
             QStringList{QStringLiteral("true|%1").arg(slip)});
    const QString total = change.isEmpty() ? QStringLiteral("83") : QStringLiteral("74.7");
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIFANGSHI, XJ_A2K2, XJ_A2K1, MENZHENZHENDUAN, ICDBIANMA FROM G_AE23_A1")),
             QStringList{QStringLiteral("医嘱收费|%1|83|上呼吸道感染|J06.9").arg(total)});
    QCOMPARE(rowsOf(QStringLiteral("SELECT CHUKUDANLEIXING FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)),
             QStringList{RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu});
}

void TestHuaJiaShouFei::partDosesAreChargedAsIssued_data()
{
    duojia::anLiBiao();
}

void TestHuaJiaShouFei::partDosesAreChargedAsIssued()
{
    QFETCH(QStringList, order);
    QFETCH(int, issued);
    QFETCH(QString, price);
    QFETCH(QString, charged);
    QFETCH(QString, other);
    QVERIFY(addOrder(6002, 501, duojia::dingDanHang(order, 1)));
    installOrderPicker(6002);
    open();
    w<QRadioButton>("radioButton_YiZhuShouFei")->click();
    QCOMPARE(lines(), QStringList{QStringLiteral("801|%1|%2|%3|0").arg(issued).arg(price, charged)});
    QCOMPARE(amounts(), (QStringList{charged, "0.00", charged, charged}));
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_TongBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    duojia::jianCha(m_desk->ShouFeiDanJuHao, issued, price, charged, other);
    if (QTest::currentTestFailed())
        return;

    // The receipt prints the line's price and amount, and the total.
    const QString text = receipt();
    for (const QString& expected : {price + charged, QStringLiteral("合计:%1元").arg(charged)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
}

void TestHuaJiaShouFei::orderUnderOneUnitIsNotLoaded()
{
    // 0.2 x 2 boxes of 801 beside a whole set: the order is refused by the
    // item's name, and the slip on screen stays as it was.
    QVERIFY(addOrder(6003, 501,
                     {{1, 801, QStringLiteral("0.2"), 2, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                      {2, 802, QStringLiteral("1"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")}}));
    installOrderPicker(6003);
    open();
    add(QStringLiteral("诊查费"), 1);
    {
        XiaoXi yes;
        w<QRadioButton>("radioButton_YiZhuShouFei")->click();
        QCOMPARE(yes.texts, (QStringList{RivaZedIre::T365_BenDanYiYouShouFei,
                                         RivaZedIre::ShouFei_YongLiangBuZuYiGe.arg(QStringLiteral("阿莫西林胶囊"),
                                                                                   QStringLiteral("0.4"),
                                                                                   QStringLiteral("盒"))}));
    }
    QCOMPARE(m_desk->ShouFeiMoShi, 0);
    QVERIFY(w<QRadioButton>("radioButton_JiDongShouFei")->isChecked());
    QCOMPARE(lines(), QStringList{"803|1|8.000|8.00|0"});
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), 0);
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI FROM G_YIZHU_A1")), QStringList{QStringLiteral("false")});
}

void TestHuaJiaShouFei::deskAgainstDesk_data()
{
    QTest::addColumn<bool>("otherFirst");
    QTest::newRow("the other desk charges first") << true;
    QTest::newRow("this desk charges first") << false;
}

void TestHuaJiaShouFei::deskAgainstDesk()
{
    QFETCH(bool, otherFirst);
    QVERIFY(addOrder(6001, 501,
                     {{1, 801, QStringLiteral("1"), 2, 3, QStringLiteral("12.5"), QStringLiteral("12.5")},
                      {2, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}}));
    installOrderPicker(6001);
    open();
    w<QRadioButton>("radioButton_YiZhuShouFei")->click();
    QCOMPARE(lines().size(), 2);

    Desk other(m_env->path());
    QVERIFY(other.isConnected());
    Charge c;
    c.patient = 501;
    c.order = 6001;
    c.lines = {{801, QStringLiteral("西药"), 6, 12.5, 12.5}, {803, QStringLiteral("诊疗"), 1, 8.0, 8.0}};
    TDengLuHuiHua otherLogin;
    otherLogin.USERSN = 1;
    auto otherCharges = [&](QString* error) {
        int slip = -1;
        other.run([&](TFireBirdDataModule* m) { slip = charge(otherLogin, c, error, m); });
        return slip;
    };

    if (otherFirst) {
        QString error;
        QVERIFY2(otherCharges(&error) > 0, qPrintable(error));
        const QStringList boxes = save();
        QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T356_ZheGeYiZhuYiBei));
        QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
    } else {
        QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
        QString error;
        QCOMPARE(otherCharges(&error), -1);
        QCOMPARE(error, RivaZedIre::T356_ZheGeYiZhuYiBei);
    }
    // One slip, one stock-out.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")).toInt(), 94);
}

// ---- price adjustments ----

void TestHuaJiaShouFei::priceAdjustments_data()
{
    QTest::addColumn<QList<int>>("items");     // MLSN, quantity pairs
    QTest::addColumn<int>("line");             // the current line
    QTest::addColumn<QStringList>("actions");  // one input value each (empty: none)
    QTest::addColumn<QVariantList>("inputs");
    QTest::addColumn<QStringList>("expected"); // lines afterwards
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("message");      // an error box

    const QList<int> two{801, 2, 803, 1};
    const QString single = QStringLiteral("action_DanGeXiangMu_TiaoZhengShouFeiBiLi");
    const QString all = QStringLiteral("action_SuoYouXiangMu_TiaoZhengBiLi");
    const QString typed = QStringLiteral("action_DanGeXiangMu_ShuRuZhiXingJia");
    const QString restore = QStringLiteral("action_DanGeXiangMu_HuiFuYuanJia");
    const QString restoreAll = QStringLiteral("action_SuoYouXiangMu_HuiFuYuanJi");
    const QString discounted = QStringLiteral("action_SuoYouXiangMu_ShuRuYouHuiHouZongJinE");
    const QStringList untouched{"801|2|12.500|25.00|0", "803|1|8.000|8.00|0"};
    const QString amox = QStringLiteral("阿莫西林胶囊");

    QTest::newRow("95.567 % enters as 95.57 %") << two << 801 << QStringList{single} << QVariantList{95.567}
                                                << QStringList{"801|2|11.946|23.89|0", "803|1|8.000|8.00|0"}
                                                << "31.89" << "";
    QTest::newRow("2000 % accepted") << two << 801 << QStringList{single} << QVariantList{2000.0}
                                     << QStringList{"801|2|250.000|500.00|0", "803|1|8.000|8.00|0"} << "508.00" << "";
    QTest::newRow("2000.01 % refused") << two << 801 << QStringList{single} << QVariantList{2000.01} << untouched
                                       << "33.00" << RivaZedIre::T351_ShuRuZhiXingYuanJia.arg(amox);
    QTest::newRow("0.01 % accepted") << two << 801 << QStringList{single} << QVariantList{0.01}
                                     << QStringList{"801|2|0.001|0.00|0", "803|1|8.000|8.00|0"} << "8.00" << "";
    QTest::newRow("0.005 % refused") << two << 801 << QStringList{single} << QVariantList{0.005} << untouched
                                     << "33.00" << RivaZedIre::T351_ShuRuZhiXingYuanJia.arg(amox);
    QTest::newRow("all 90 % twice is 90 %, not 81 %")
        << two << 801 << QStringList{all, all} << QVariantList{90.0, 90.0}
        << QStringList{"801|2|11.250|22.50|0", "803|1|7.200|7.20|0"} << "29.70" << "";
    QTest::newRow("all percentage refused names no item") << two << 801 << QStringList{all} << QVariantList{0.0}
                                                          << untouched << "33.00"
                                                          << RivaZedIre::T351_ShuRuZhiXingYuanJia.arg("--");
    QTest::newRow("typed price 0 accepted") << two << 801 << QStringList{typed} << QVariantList{0.0}
                                            << QStringList{"801|2|0.000|0.00|0", "803|1|8.000|8.00|0"} << "8.00" << "";
    QTest::newRow("typed price -0.01 refused") << two << 801 << QStringList{typed} << QVariantList{-0.01} << untouched
                                               << "33.00" << RivaZedIre::T349_ShuRuJiaGeCuoWu.arg(amox);
    QTest::newRow("typed 3.333 x 3 is 10.00") << QList<int>{801, 3} << 801 << QStringList{typed} << QVariantList{3.333}
                                              << QStringList{"801|3|3.333|10.00|0"} << "10.00" << "";
    QTest::newRow("restore after a typed price") << two << 801 << QStringList{typed, restore}
                                                 << QVariantList{1.0, QVariant()} << untouched << "33.00" << "";
    QTest::newRow("restore all after a percentage") << two << 801 << QStringList{all, restoreAll}
                                                    << QVariantList{50.0, QVariant()} << untouched << "33.00" << "";
    QTest::newRow("typed price on a special line refused")
        << QList<int>{806, 1} << 806 << QStringList{typed} << QVariantList{1.0} << QStringList{"806|1|30.000|30.00|1"}
        << "30.00" << RivaZedIre::T163_DangQianShuYuTeJia.arg(QStringLiteral("特价理疗"));
    QTest::newRow("percentage leaves a special line alone")
        << QList<int>{806, 1, 807, 1} << 806 << QStringList{all} << QVariantList{50.0}
        << QStringList{"806|1|30.000|30.00|1", "807|1|50.000|50.00|0"} << "80.00" << "";
    QTest::newRow("discounted total 100 of 100 + special 30")
        << QList<int>{807, 1, 806, 1} << 807 << QStringList{discounted} << QVariantList{100.0}
        << QStringList{"807|1|70.000|70.00|0", "806|1|30.000|30.00|1"} << "100.00" << "";
    QTest::newRow("discounted total equal to the special lines")
        << QList<int>{807, 1, 806, 1} << 807 << QStringList{discounted} << QVariantList{30.0}
        << QStringList{"807|1|0.000|0.00|0", "806|1|30.000|30.00|1"} << "30.00" << "";
    QTest::newRow("discounted total below the special lines")
        << QList<int>{807, 1, 806, 1} << 807 << QStringList{discounted} << QVariantList{20.0}
        << QStringList{"807|1|100.000|100.00|0", "806|1|30.000|30.00|1"} << "130.00"
        << RivaZedIre::T370_ShuRuCuoWuYinBen.arg("30.00");
    QTest::newRow("discounted total below 0") << two << 801 << QStringList{discounted} << QVariantList{-1.0}
                                              << untouched << "33.00" << RivaZedIre::T369_ShuRuCuoWuYouHui;
    QTest::newRow("discounted total 33.33: factor 1.010")
        << two << 801 << QStringList{discounted} << QVariantList{33.33}
        << QStringList{"801|2|12.625|25.25|0", "803|1|8.080|8.08|0"} << "33.33" << "";
    QTest::newRow("discounted total of free lines never divides")
        << QList<int>{808, 1, 806, 1} << 808 << QStringList{discounted} << QVariantList{}
        << QStringList{"808|1|0.000|0.00|0", "806|1|30.000|30.00|1"} << "30.00"
        << RivaZedIre::T368_BenZhangShouFeiDanXiang;
}

void TestHuaJiaShouFei::priceAdjustments()
{
    QFETCH(QList<int>, items);
    QFETCH(int, line);
    QFETCH(QStringList, actions);
    QFETCH(QVariantList, inputs);
    QFETCH(QStringList, expected);
    QFETCH(QString, total);
    QFETCH(QString, message);

    open();
    const QHash<int, QString> names{{801, "阿莫西林"}, {803, "诊查费"}, {806, "特价理疗"}, {807, "针灸"}, {808, "义诊"}};
    for (int i = 0; i + 1 < items.size(); i += 2)
        add(names.value(items.at(i)), items.at(i + 1));
    selectLine(line);
    XiaoXi boxes;
    for (int i = 0; i < actions.size(); ++i) {
        ShuRuZhiDaAn input(i < inputs.size() && inputs.at(i).isValid() ? QVariantList{inputs.at(i)} : QVariantList{});
        m_desk->findChild<QAction*>(actions.at(i))->trigger();
    }
    QCOMPARE(lines(), expected);
    // The split starts again from the new total.
    QCOMPARE(amounts(), (QStringList{total, "0.00", total, total}));
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestHuaJiaShouFei::lineMenuShowsMoneyByTheRule()
{
    // The line's unit price with its three decimals, its amount rounded once.
    open();
    add(QStringLiteral("阿莫西林"), 3);
    selectLine(801);
    {
        ShuRuZhiDaAn input({1.005});
        m_desk->findChild<QAction*>(QStringLiteral("action_DanGeXiangMu_ShuRuZhiXingJia"))->trigger();
    }
    JianShi<QMenu> menu([](QMenu* m) { m->close(); });
    auto* view = w<QTableView>("tableView_ShouFeiMingXiLieBiao");
    emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
    QCOMPARE(m_desk->findChild<QAction*>(QStringLiteral("action_DangQianXiangMuMingCheng"))->text(),
             QStringLiteral("阿莫西林胶囊<0.25g*24> 单价1.005元 (共3 盒 小计3.02元)"));
    QCOMPARE(amounts(), (QStringList{"3.02", "0.00", "3.02", "3.02"}));
    // The list shows the executed price as the receipt prints it.
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    QStringList shown;
    for (const char* column : {"DJ_K2", "XJ_K2"}) {
        const int c = model->record().indexOf(QLatin1String(column));
        shown << qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(c))->GeShiHuaWenBen(model->index(0, c));
    }
    QCOMPARE(shown, (QStringList{"1.005", "3.02"}));
}

void TestHuaJiaShouFei::adjustmentGuards()
{
    // Without right 10613 the price actions say so; removal needs no right.
    Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    Glo_DangQianHuiHua->TianJiaQuanXian({10613, QStringLiteral("前台收费时调整价格"), false});
    Glo_DangQianHuiHua->TianJiaQuanXian({10614, QStringLiteral("前台收费时选择会员价"), false});
    open();
    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("诊查费"), 1);
    selectLine(801);
    {
        XiaoXi boxes;
        m_desk->findChild<QAction*>(QStringLiteral("action_DanGeXiangMu_TiaoZhengShouFeiBiLi"))->trigger();
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("你没有执行 < 前台收费时调整价格 > 的授权,请联系管理员获取该操作权限")});
    }
    {
        // Quantity: a new whole number; 0 refused.
        ShuRuZhiDaAn input({0, 5});
        XiaoXi boxes;
        m_desk->findChild<QAction*>(QStringLiteral("action_JiDongShouFei_TiaoZhengShuLiang"))->trigger();
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T347_ShuRuShuLiangCuoWu.arg("阿莫西林胶囊")});
        m_desk->findChild<QAction*>(QStringLiteral("action_JiDongShouFei_TiaoZhengShuLiang"))->trigger();
        QCOMPARE(input.prompts.last(), RivaZedIre::T346_ShuRuDeShouFeiShu.arg("阿莫西林胶囊", "盒"));
    }
    QCOMPARE(lines(), (QStringList{"801|5|12.500|62.50|0", "803|1|8.000|8.00|0"}));
    {
        // Removal asks; No keeps the line.
        XiaoXi no(QMessageBox::No);
        w<QPushButton>("pushButton_JiDongShouFei_TiChuXiangMu")->click();
        QCOMPARE(no.texts, QStringList{RivaZedIre::T352_QueRenTiChuGaiShou.arg("阿莫西林胶囊", "0.25g*24", "盒", "5",
                                                                                 "62.50")});
    }
    QCOMPARE(lines().size(), 2);
    {
        XiaoXi yes;
        w<QPushButton>("pushButton_JiDongShouFei_TiChuXiangMu")->click();
    }
    QCOMPARE(lines(), QStringList{"803|1|8.000|8.00|0"});

    // A saved slip: price and quantity actions say nothing, removal says it is
    // saved, and the member price without its right still names the right.
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    selectLine(803);
    XiaoXi boxes;
    ShuRuZhiDaAn none({});
    for (const char* name : {"action_DanGeXiangMu_TiaoZhengShouFeiBiLi", "action_SuoYouXiangMu_HuiFuYuanJi",
                             "action_JiDongShouFei_TiaoZhengShuLiang", "action_SuoYouXiangMu_ShuRuYouHuiHouZongJinE"})
        m_desk->findChild<QAction*>(QLatin1String(name))->trigger();
    QCOMPARE(none.count(), 0);
    QVERIFY(boxes.texts.isEmpty());
    m_desk->findChild<QAction*>(QStringLiteral("action_JiDongShouFei_TiChuXiangMu"))->trigger();
    m_desk->findChild<QAction*>(QStringLiteral("action_ZhiXingHuiYuanJia"))->trigger();
    QCOMPARE(boxes.texts,
             (QStringList{RivaZedIre::T353_ZheGeDanJuYiCun,
                          QStringLiteral("你没有执行 < 前台收费时选择会员价 > 的授权,请联系管理员获取该操作权限")}));
    QCOMPARE(lines(), QStringList{"803|1|8.000|8.00|0"});
}

void TestHuaJiaShouFei::memberPrice()
{
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    QVERIFY(exec(QStringLiteral("UPDATE G_JCXXB_A3 SET HUIYUANLEIXINGHAO = '3' WHERE AAC001 = 501")));
    QVERIFY(addPatient(502, QStringLiteral("李四")));
    open();
    choosePatient(502);
    auto* action = m_desk->findChild<QAction*>(QStringLiteral("action_ZhiXingHuiYuanJia"));
    const QString plain = action->text();
    QVERIFY(!w<QLabel>("label_HuiYuan")->isVisible());
    add(QStringLiteral("阿莫西林"), 2);
    // A non-member: nothing happens.
    action->trigger();
    QCOMPARE(lines(), QStringList{"801|2|12.500|25.00|0"});

    choosePatient(501);
    QVERIFY(w<QLabel>("label_HuiYuan")->isVisible());
    QVERIFY(w<QLabel>("label_HuiYuan")->text().contains(QStringLiteral("&lt;金卡会员&gt;")));
    QCOMPARE(action->text(), plain + QStringLiteral(" --90.00 %"));
    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("特价理疗"), 1);
    action->trigger();
    action->trigger();
    QCOMPARE(lines(), (QStringList{"801|2|11.250|22.50|0", "806|1|30.000|30.00|1"}));
    QCOMPARE(amounts().first(), QStringLiteral("52.50"));
}

// ---- the save's checks ----

void TestHuaJiaShouFei::saveChecks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("personal");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("bubble");
    QTest::addColumn<QString>("stored"); // XJ_A1K1|XJ_A1K2|XJ_A2K1|XJ_A2K2|XJ_A2K3 when saved

    const QString none = RivaZedIre::FuKuanA1_WuDiSanFangZhiFu;
    const QString insurance = RivaZedIre::FuKuanA1_ShangYeBaoXian;
    QTest::newRow("no third party: typed amounts replaced") << none << "10" << "5" << "33.00" << "" << "0|0|33|33|33";
    QTest::newRow("everything owed") << none << "" << "" << "0" << "" << "0|0|33|33|0";
    QTest::newRow("empty paid counts as 0") << none << "" << "" << "" << "" << "0|0|33|33|0";
    QTest::newRow("split with an insurer") << insurance << "13.20" << "19.80" << "19.80" << ""
                                           << "13.2|13.2|19.8|19.8|19.8";
    QTest::newRow("parts not adding up") << insurance << "10" << "20" << "20" << RivaZedIre::T363_DiSanFangYingFuJin
                                         << "";
    QTest::newRow("paid above payable") << none << "" << "" << "33.01" << RivaZedIre::T364_GeRenShiJiZhiFu << "";
    QTest::newRow("paid not a number") << none << "" << "" << "abc" << RivaZedIre::T364_GeRenShiJiZhiFu << "";
    QTest::newRow("third party not a number") << insurance << "abc" << "33" << "33"
                                              << RivaZedIre::T361_DiSanFangYingZhiFu << "";
    QTest::newRow("negative personal part") << insurance << "34" << "-1" << "0" << RivaZedIre::T362_GeRenYingZhiFuE
                                            << "";
}

void TestHuaJiaShouFei::saveChecks()
{
    QFETCH(QString, kind);
    QFETCH(QString, other);
    QFETCH(QString, personal);
    QFETCH(QString, paid);
    QFETCH(QString, bubble);
    QFETCH(QString, stored);
    open();
    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("诊查费"), 1);
    w<QComboBox>("comboBox_JinE_SanFangLeiXing")->setCurrentText(kind);
    w<QLineEdit>("lineEdit_JinE_SanFangYingFu")->setText(other);
    w<QLineEdit>("lineEdit_JinE_GeRenYingFu")->setText(personal);
    w<QLineEdit>("lineEdit_JinE_GeRenShiFu")->setText(paid);
    const QStringList boxes = save();
    QCOMPARE(qiPaoWenBen(), bubble);
    if (!bubble.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), 0);
        return;
    }
    QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(rowsOf(QStringLiteral("SELECT XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3 FROM G_AE23_A1")),
             QStringList{stored});
}

void TestHuaJiaShouFei::prepaidAndZeroTotal()
{
    open();
    choosePatient(501);
    add(QStringLiteral("义诊"), 1);
    QCOMPARE(amounts().first(), QStringLiteral("0.00"));
    // Nothing to deduct from the account: refused, the account untouched.
    w<QComboBox>("comboBox_JinE_GeRenFuKuanFangShi")->setCurrentText(RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    QCOMPARE(save().last(), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T359_NiXuanZeBingRenYu));
    QCOMPARE(balanceCents(501), 10000);
    QCOMPARE(m_desk->ShouFeiDanJuHao, -1);

    // A free slip paid in cash is written; the list total never divides by it.
    add(QStringLiteral("阿莫西林"), 1);
    selectLine(801);
    {
        ShuRuZhiDaAn input({0.0});
        m_desk->findChild<QAction*>(QStringLiteral("action_DanGeXiangMu_ShuRuZhiXingJia"))->trigger();
    }
    w<QComboBox>("comboBox_JinE_GeRenFuKuanFangShi")->setCurrentText(RivaZedIre::FuKuanA2_XianJin);
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(rowsOf(QStringLiteral("SELECT XJ_A1K1, XJ_A2K1, XJ_A2K2, YAOPINCAILIAOCHUKU FROM G_AE23_A1")),
             QStringList{QStringLiteral("0|12.5|0|仅收费不出库")});

    // A balance too small.
    m_desk->findChild<QRadioButton*>(QStringLiteral("radioButton_JiDongShouFei"))->click();
    choosePatient(501);
    add(QStringLiteral("阿莫西林"), 9);
    w<QComboBox>("comboBox_JinE_GeRenFuKuanFangShi")->setCurrentText(RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    QCOMPARE(save().last(), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T359_NiXuanZeBingRenYu));
    QCOMPARE(balanceCents(501), 10000);
}

void TestHuaJiaShouFei::prepaidBalanceIsShown()
{
    QVERIFY(addPatient(502, QStringLiteral("李四")));
    open();
    auto* balance = w<QLineEdit>("lineEdit_YuFuFeiYuE");
    QVERIFY(balance->isReadOnly());
    QCOMPARE(balance->text(), QString());
    choosePatient(501);
    QCOMPARE(balance->text(), QStringLiteral("100.00"));
    // Paid from the account: the figure follows the charge.
    add(QStringLiteral("阿莫西林"), 2);
    w<QComboBox>("comboBox_JinE_GeRenFuKuanFangShi")->setCurrentText(RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(balanceCents(501), 7500);
    QCOMPARE(balance->text(), QStringLiteral("75.00"));
    // A patient without an account shows none.
    m_desk->findChild<QRadioButton*>(QStringLiteral("radioButton_JiDongShouFei"))->click();
    choosePatient(502);
    QCOMPARE(balance->text(), QString());
    QCOMPARE(balance->placeholderText(), QStringLiteral("无预付费账户"));
    // A locked account cannot pay, and says so.
    QVERIFY(exec(QStringLiteral("UPDATE G_AE22_A1 SET ISLOCKED = TRUE WHERE BINGRENSN = 501")));
    choosePatient(501);
    QCOMPARE(balance->text(), QStringLiteral("75.00 (账户已锁定)"));
}

void TestHuaJiaShouFei::stockShortageKeepsTheSlip()
{
    const QStringList stockBefore = stockRows();
    open();
    add(QStringLiteral("阿莫西林"), 120);
    add(QStringLiteral("输液器"), 1);
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_TongBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T357_YouXiangMuKuCunBu));
    QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
    QCOMPARE(stockRows(), stockBefore);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt(), 0);
    // The failing line says why; the other does not.
    QSqlQuery q(m_desk->MingXiBiao()->ShuJuKu());
    q.exec(QStringLiteral("SELECT MLSN, RE_CHUKUSHIBAIYUANYIN FROM MEM_TB ORDER BY MINGXIJILUSN"));
    QVERIFY(q.next());
    QVERIFY(!q.value(1).toString().isEmpty());
    QVERIFY(q.next());
    QVERIFY(q.value(1).isNull() || q.value(1).toString().isEmpty() || q.value(1).toString() == QLatin1String("OK"));
    q.finish();

    // Charged only, issued later: the slip goes through.
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(stockRows(), stockBefore);
}

void TestHuaJiaShouFei::itemHeldAtAnotherDeskIsNoShortage()
{
    // Another desk is issuing the drug and holds it beyond the wait limit:
    // the charge is refused as that desk's change, not as short stock.
    Desk other(m_env->path());
    QVERIFY(other.isConnected());
    QVERIFY(issueHeld(other, 9101, 801, QStringLiteral("西药")));
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    const QStringList stockBefore = stockRows();
    open();
    add(QStringLiteral("阿莫西林"), 2);
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_TongBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T360_CunPanShiBaiFanHui.arg(TFireBirdDataModule::BingFaChongTuWenBen()));
    QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
    QCOMPARE(stockRows(), stockBefore);
    QSqlQuery q(m_desk->MingXiBiao()->ShuJuKu());
    QVERIFY(q.exec(QStringLiteral("SELECT RE_CHUKUSHIBAIYUANYIN FROM MEM_TB")) && q.next());
    QCOMPARE(q.value(0).toString(), TFireBirdDataModule::BingFaChongTuWenBen());
    q.finish();
    // Once the other desk is done, saved again it issues from what is left.
    other.run([](TFireBirdDataModule* m) { QVERIFY(m->TiJiaoShiWu()); });
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")).toInt(), 97);
}

void TestHuaJiaShouFei::stockRefusedByTheDatabaseIsNoShortage()
{
    // The database refuses the drug's goods-out line; its stock covers it.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_KC_C2 ADD CONSTRAINT CK_TEST_REFUSED CHECK (MLSN <> 801)")));
    const QString refused = QStringLiteral("数据库没有接受这一行的出库,本次出库没有保存,请稍后重试");
    const QStringList stockBefore = stockRows();
    open();
    add(QStringLiteral("阿莫西林"), 2);
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_TongBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T360_CunPanShiBaiFanHui.arg(refused));
    QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
    QCOMPARE(stockRows(), stockBefore);
    QSqlQuery q(m_desk->MingXiBiao()->ShuJuKu());
    QVERIFY(q.exec(QStringLiteral("SELECT RE_CHUKUSHIBAIYUANYIN FROM MEM_TB")) && q.next());
    QCOMPARE(q.value(0).toString(), refused);
    q.finish();
}

// ---- item entry ----

void TestHuaJiaShouFei::searchTextsAreBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("quote") << "O'Neil" << QList<int>{804};
    QTest::newRow("percent sign") << "50%" << QList<int>{804};
    QTest::newRow("underscore") << "_换" << QList<int>{804};
    QTest::newRow("SQL words are searched as text") << "select 护理" << QList<int>{805};
    QTest::newRow("injection") << "' OR '1'='1" << QList<int>{};
    QTest::newRow("comment") << "诊查费'--" << QList<int>{};
    QTest::newRow("very long") << QString(400, QLatin1Char('x')) << QList<int>{};
}

void TestHuaJiaShouFei::searchTextsAreBound()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    const QStringList catalogue = rowsOf(QStringLiteral("SELECT MLSN, MC, DJ_SJ, KCSL FROM G_3MMX ORDER BY 1"));
    open();
    type(text);
    T3MLZhiNengJianSuoMianBan* panel = m_desk->JianSuoMianBan();
    QVERIFY(panel && panel->isVisible());
    QList<int> rows;
    auto* model = panel->PinMuLieBiao()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        rows << model->index(r, 1).data().toInt();
    QCOMPARE(rows, found);
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, MC, DJ_SJ, KCSL FROM G_3MMX ORDER BY 1")), catalogue);
}

void TestHuaJiaShouFei::itemEntry()
{
    open();
    auto* box = w<QLineEdit>("lineEdit_3MLJianSuo");
    // The first character only makes the (hidden) panel.
    box->setText(QStringLiteral("阿"));
    emit box->textEdited(box->text());
    QVERIFY(m_desk->JianSuoMianBan() && !m_desk->JianSuoMianBan()->isVisible());
    box->setText(QStringLiteral("诊"));
    emit box->textEdited(box->text());
    QVERIFY(m_desk->JianSuoMianBan()->isVisible());
    box->clear();
    emit box->textEdited(QString());
    QVERIFY(!m_desk->JianSuoMianBan()->isVisible());

    // Quantity 0 refused; cancelled changes nothing.
    type(QStringLiteral("阿莫西林"));
    {
        ShuRuZhiDaAn input({0});
        XiaoXi boxes;
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T347_ShuRuShuLiangCuoWu.arg("阿莫西林胶囊")});
        QCOMPARE(input.prompts, QStringList{RivaZedIre::T346_ShuRuDeShouFeiShu.arg("阿莫西林胶囊", "盒")});
    }
    type(QStringLiteral("阿莫西林"));
    {
        ShuRuZhiDaAn cancel({QVariant()});
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(lines().isEmpty());

    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("特价理疗"), 1);
    // Picked again: one line with the new quantity, now last.
    add(QStringLiteral("阿莫西林"), 3);
    QCOMPARE(lines(), (QStringList{"806|1|30.000|30.00|1", "801|3|12.500|37.50|0"}));

    // A special price of exactly 0 is a special price.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, TEJIA) "
                                "VALUES (2, 803, '2000-01-01 00:00:00', '2099-12-31 23:59:59', 0)")));
    add(QStringLiteral("诊查费"), 1);
    QCOMPARE(lines().last(), QStringLiteral("803|1|0.000|0.00|1"));

    // Down moves the panel's selection while the cursor stays in the box.
    type(QStringLiteral("诊"));
    QTableView* list = m_desk->JianSuoMianBan()->PinMuLieBiao();
    QVERIFY(list->model()->rowCount() >= 2);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QTRY_COMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!m_desk->JianSuoMianBan()->isVisible());
}

void TestHuaJiaShouFei::scanExchange()
{
    open();
    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("特价理疗"), 1);
    selectLine(801);
    {
        ShuRuZhiDaAn input({80.0});
        m_desk->findChild<QAction*>(QStringLiteral("action_DanGeXiangMu_TiaoZhengShouFeiBiLi"))->trigger();
    }
    const QStringList before = lines();
    const QVariant firstId = m_desk->MingXiBiao()->ShouZhi(QStringLiteral("SELECT MIN(MINGXIJILUSN) FROM MEM_TB"));
    int seen = -1;
    {
        JianShi<TTiaoMaSaoMiao> cancel([](TTiaoMaSaoMiao* d) { d->reject(); });
        w<QPushButton>("pushButton_SaoMiao")->click();
        QCOMPARE(cancel.count(), 1);
    }
    QCOMPARE(lines(), before);
    {
        JianShi<TTiaoMaSaoMiao> ok([&seen](TTiaoMaSaoMiao* d) {
            seen = d->findChild<QTableView*>()->model()->rowCount();
            d->accept();
        });
        w<QPushButton>("pushButton_SaoMiao")->click();
        QCOMPARE(ok.count(), 1);
    }
    QCOMPARE(seen, 2);
    // The same lines, executed prices kept, numbered afresh.
    QCOMPARE(lines(), before);
    QVERIFY(m_desk->MingXiBiao()->ShouZhi(QStringLiteral("SELECT MIN(MINGXIJILUSN) FROM MEM_TB")).toInt()
            > firstId.toInt());
}

// ---- modes, patient, closing ----

void TestHuaJiaShouFei::closingAsksToChargeOrDrop_data()
{
    guanBiHang();
}

void TestHuaJiaShouFei::closingAsksToChargeOrDrop()
{
    QFETCH(bool, titleBar);
    QFETCH(int, answer);
    open();
    choosePatient(501);
    add(QStringLiteral("诊查费"), 1);
    QPointer<THuaJiaShouFei> desk(m_desk);
    const QString title = m_desk->windowTitle();
    QStringList texts;
    {
        // The question is answered, the charge's own confirmation accepted.
        JianShi<QMessageBox> boxes([&](QMessageBox* box) {
            texts << box->text();
            QAbstractButton* b = box->button(QMessageBox::Save) ? box->button(QMessageBox::StandardButton(answer))
                                                                 : box->button(QMessageBox::Yes);
            (b ? b : box->buttons().first())->click();
        });
        if (titleBar)
            m_desk->close();
        else
            w<QPushButton>("pushButton_TuiChu")->click();
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(texts.value(0), baoCunXunWen(title));
    const int slips = scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1")).toInt();
    QCOMPARE(slips, answer == QMessageBox::Save ? 1 : 0);
    QCOMPARE(desk.isNull(), answer != QMessageBox::Cancel);
    if (desk)
        QCOMPARE(lines(), QStringList{"803|1|8.000|8.00|0"});
    else
        m_desk = nullptr;
}

void TestHuaJiaShouFei::modesPatientAndClosing()
{
    // Without an order picker the order mode is not offered.
    open();
    QVERIFY(!w<QRadioButton>("radioButton_YiZhuShouFei")->isVisible());
    add(QStringLiteral("阿莫西林"), 1);
    // A chosen patient starts a new slip without asking; a cancelled picker
    // keeps the lines and leaves no patient.
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant*) { return 0; });
    w<QLineEdit>("lineEdit_XingMing")->setText(QStringLiteral("路人"));
    w<QPushButton>("pushButton_XuanZeRenYuan")->click();
    QCOMPARE(lines().size(), 1);
    QCOMPARE(w<QLineEdit>("lineEdit_XingMing")->property("_kwz_dynamicproperty1").toInt(), -1);
    choosePatient(501);
    QVERIFY(lines().isEmpty());
    QCOMPARE(amounts(), (QStringList{"", "", "", ""}));

    // Ad-hoc again with unsaved lines asks; No keeps them.
    add(QStringLiteral("阿莫西林"), 1);
    {
        XiaoXi no(QMessageBox::No);
        w<QRadioButton>("radioButton_JiDongShouFei")->click();
        QCOMPARE(no.texts, QStringList{RivaZedIre::T345_DangQianYouShouFeiXiang});
    }
    QCOMPARE(lines().size(), 1);
    QVERIFY(w<QRadioButton>("radioButton_JiDongShouFei")->isChecked());

    // Closing with unsaved lines asks; cancel keeps the window and the lines.
    {
        XiaoXi cancel(QMessageBox::Cancel);
        m_desk->close();
        QCOMPARE(cancel.texts, QStringList{baoCunXunWen(m_desk->windowTitle())});
    }
    QVERIFY(m_desk && m_desk->isVisible());
    QCOMPARE(lines().size(), 1);
    {
        XiaoXi yes;
        w<QRadioButton>("radioButton_JiDongShouFei")->click();
    }
    QVERIFY(lines().isEmpty());
    QCOMPARE(w<QLineEdit>("lineEdit_XingMing")->text(), QString());

    // An order whose lines are all self-supplied leaves the slip as it was.
    QVERIFY(addOrder(6002, 501, {{1, 802, QStringLiteral("1"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5"), true}}));
    delete m_desk;
    installOrderPicker(6002);
    open();
    add(QStringLiteral("阿莫西林"), 1);
    {
        XiaoXi yes;
        w<QRadioButton>("radioButton_YiZhuShouFei")->click();
        QCOMPARE(yes.texts, (QStringList{RivaZedIre::T365_BenDanYiYouShouFei, RivaZedIre::T366_NiXuanZeDeYiZhu}));
    }
    QCOMPARE(m_desk->ShouFeiMoShi, 0);
    QVERIFY(w<QRadioButton>("radioButton_JiDongShouFei")->isChecked());
    QCOMPARE(lines(), QStringList{"801|1|12.500|12.50|0"});
    QCOMPARE(w<QStackedWidget>("stackedWidget_JianSuo")->currentWidget()->objectName(), QStringLiteral("page_3MLJianSuo"));
}

// ---- printing ----

void TestHuaJiaShouFei::receiptPrintsToPdf()
{
    open();
    choosePatient(501);
    add(QStringLiteral("阿莫西林"), 2);
    add(QStringLiteral("诊查费"), 1);
    {
        XiaoXi boxes;
        m_desk->findChild<QAction*>(QStringLiteral("action_DaYin_GeShiMuBanDaYin"))->trigger();
        m_desk->findChild<QAction*>(QStringLiteral("action_DaYin_TaoDa"))->trigger();
        QCOMPARE(boxes.texts, (QStringList{RivaZedIre::T371_DanJuWeiCunPanBu, RivaZedIre::T371_DanJuWeiCunPanBu}));
    }
    w<QComboBox>("comboBox_YaoPinWeiCaiChuKu")->setCurrentText(RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);

    const QString text = receipt();
    for (const QString& expected :
         {QStringLiteral("单据号:%1").arg(m_desk->ShouFeiDanJuHao), QStringLiteral("姓名:张三"),
          QStringLiteral("阿莫西林胶囊"), QStringLiteral("诊查费"), QStringLiteral("合计:33.00元"),
          QStringLiteral("合计(大写):叁拾叁圆整")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
}

// ---- the menu action and the fit check ----

void TestHuaJiaShouFei::menuActionNeedsItsRight()
{
    QVERIFY(dm()->ShouQuan(1, {10610}, {false}));
    QVERIFY(exec(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = TRUE")));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    auto logIn = [] {
        JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
            list->setCurrentIndex(list->findText(QStringLiteral("(1)管理员")));
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        QTRY_COMPARE(login.count(), 1);
        QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    };
    logIn();
    QAction* action = main->findChild<QAction*>(QStringLiteral("action_CaiWuShouFei_HuaJiaShouFei"));
    QVERIFY(action);
    {
        XiaoXi boxes;
        action->trigger();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("你没有执行 < 划价收费 > 的授权,请联系管理员获取该操作权限")});
    }
    QVERIFY(!Glo_HuaJiaShouFei_ShiLi);
    QVERIFY(dm()->ShouQuan(1, {10610}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    action->trigger();
    THuaJiaShouFei* first = Glo_HuaJiaShouFei_ShiLi;
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), main);
    action->trigger();
    QCOMPARE(Glo_HuaJiaShouFei_ShiLi, first);
    // Checked here: closing the main window closes the clinic database.
    const QStringList violations = afterCase();
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    delete main;
    Glo_ZhuChuangKou = nullptr;
    QVERIFY(!Glo_HuaJiaShouFei_ShiLi);

}

void TestHuaJiaShouFei::fitsTheScreen()
{
    installOrderPicker(6001);
    // A patient of a long name and two lines on the desk: an item of a long
    // name at the widest price an item has, on a line of seven figures.
    QVERIFY(addLongItem(809));
    QVERIFY(addBatch(9003, 9103, 809, 99));
    QVERIFY(exec(QStringLiteral("UPDATE G_JCXXB SET AAC003 = '%1' WHERE AAC001 = 501").arg(LongPatientName)));
    clinictest::FitOptions options;
    options.prepare = [this](QWidget* window) {
        m_desk = static_cast<THuaJiaShouFei*>(window);
        choosePatient(501);
        for (const auto& [item, quantity] : {std::pair{QStringLiteral("ZSYTBHTNSBTN"), 99}, std::pair{QStringLiteral("诊查费"), 2}}) {
            type(item);
            ShuRuZhiDaAn input({quantity});
            QTest::keyClick(w<QLineEdit>("lineEdit_3MLJianSuo"), Qt::Key_Return);
            if (input.count() != 1)
                return false;
        }
        return lines() == QStringList{"809|99|99999.999|9899999.90|0", "803|2|8.000|16.00|0"} &&
               amounts() == QStringList{"9900015.90", "0.00", "9900015.90", "9900015.90"};
    };
    CLINIC_FIT_CHECK(QStringLiteral("THuaJiaShouFei"), [] { return new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr); },
                     options);
}

QTEST_MAIN(TestHuaJiaShouFei)
#include "tst_huajiashoufei.moc"
