#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/Invariants.h"
#include "support/Snapshot.h"

#include "ReportPreview.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "THuaJiaShouFei.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_JieGuaHaoDan.h"
#include "TMenZhenJiuZhen_MenZhenRiZhi.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TShuJuDaoChu.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXieTiao.h"
#include "TYiZhuXuanZe.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "YanFangGongYong.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace clinictest;
using namespace shelltest;

namespace {

// Runs the pop-up menu's entry of that object name and closes the menu.
class LinZhenMenu : public JianShi<QMenu>
{
public:
    explicit LinZhenMenu(const QString& actionName)
        : JianShi<QMenu>([actionName](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->objectName() == actionName) {
                    menu->close();
                    a->trigger();
                    return;
                }
            }
            menu->close();
        })
    {
    }
};

// Answers every input dialog with its text or number and keeps the prompts.
class LinZhenInput : public JianShi<QInputDialog>
{
public:
    explicit LinZhenInput(const QVariant& answer)
        : JianShi<QInputDialog>([this, answer](QInputDialog* d) {
            prompts << d->labelText();
            if (d->inputMode() == QInputDialog::IntInput)
                d->setIntValue(answer.toInt());
            else if (d->inputMode() == QInputDialog::DoubleInput)
                d->setDoubleValue(answer.toDouble());
            else
                d->setTextValue(answer.toString());
            d->accept();
        })
    {
    }
    QStringList prompts;
};

template <class T>
T* linZhenTop()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (T* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

template <class T>
T* linZhenChild(QObject* parent, const char* name)
{
    T* child = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!child)
        qFatal("no %s", name);
    return child;
}

// A catalogue item as the clinic keeps it: search code, unit, prices.
bool linZhenItem(int mlsn, const QString& category, const QString& name, const QString& code, const QString& unit,
                 double price, double purchase)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB, "
                             "ISLOCKED) VALUES (:MLSN, :LB, :MC, :JSM, '', :DW, :JJ, :SJ, 0, FALSE, '甲', FALSE)"));
    q.bindValue(QStringLiteral(":MLSN"), mlsn);
    q.bindValue(QStringLiteral(":LB"), category);
    q.bindValue(QStringLiteral(":MC"), name);
    q.bindValue(QStringLiteral(":JSM"), code);
    q.bindValue(QStringLiteral(":DW"), unit);
    q.bindValue(QStringLiteral(":JJ"), purchase);
    q.bindValue(QStringLiteral(":SJ"), price);
    return q.exec();
}

// Types text as an input method commits it (QTest's key clicks take Latin-1 only).
void linZhenType(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
}

void linZhenSettle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The rights the README's list names for the role ("doctor", "cashier"): the
// quoted names of its item, one right each.
QStringList linZhenReadmeRights(const QString& role)
{
    QFile readme(QStringLiteral(CLINIC_README));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const QRegularExpression item(QStringLiteral("\\n- %1: (.*?)\\n(?:- |\\n)").arg(role),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = item.match(text);
    QStringList names;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (auto it = quoted.globalMatch(found.captured(1)); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

} // namespace

// One clinic day through the real windows, each opened from the main
// window's menu by the operator whose work it is: a new doctor and a new
// cashier, each logged in with exactly the rights the README names for the
// role. The cashier registers a new patient and takes prepaid money; the
// doctor takes the slip in the visit window, writes and signs the visit log,
// plans the follow-up, writes an order of a Western drug, herbs and a
// treatment and prints the prescription; the cashier charges the order from
// the account without stock-out, prints the receipt, dispenses by scanning
// (automatic batches), looks the goods-out up in the ledger and the movement
// summary, exports the ledger and revokes the slip in the charge-document
// query. The stock and money invariants hold after every step, and after the
// revocation the database equals its state before the charge but for the
// archive rows.
class TestLinZhenYiTian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clinicDayEndToEnd();

private:
    void step(const char* name)
    {
        const QStringList failures = afterCase();
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1:\n%2").arg(QLatin1String(name), failures.join('\n'))));
    }
    // A new operator of the department holding exactly the rights named.
    int addOperator(const QString& name, bool doctor, const QStringList& rights);
    // Closes the working windows and logs the operator in from the main window.
    void logIn(int user, const QString& name);
    // The window the main window's menu entry opens; null (and the test
    // failed) when the entry refused.
    template <class T>
    T* viaMenu(const char* action);
    // Each step leaves what it made in the members below.
    void registerAtTheDesk();
    void openPrepaidAccount(int patient);
    void takeTheSlip(int patient);
    void writeAndSignTheLog(int patient);
    void planTheFollowUp(int patient);
    void writeTheOrder(int patient);
    void chargeAtTheDesk(int order);
    void dispenseByScanning(int slip);
    void lookUpTheGoodsOut(int slip);
    QString printedPdf(const QString& name, const std::function<void()>& print);
    void revokeInTheChargeDocuments(int slip);

    std::unique_ptr<HuanJing> m_env;
    QPointer<TZhuChuangKou> m_main;
    QPointer<TMenZhenJiuZhen> m_visit;
    QPointer<THuaJiaShouFei> m_desk;
    QString m_patientName = QStringLiteral("林晓'雨");
    QString m_doctorName = QStringLiteral("周医生");
    QString m_cashierName = QStringLiteral("吴收费");
    int m_doctor = -1;
    int m_cashier = -1;
    int m_patient = -1;
    int m_log = -1;
    int m_order = -1;
    int m_slip = -1;
};

void TestLinZhenYiTian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    YiZhuTiao_ZhuCeLeiXing();
    Glo_MoRenZiTi = QApplication::font();
}

int TestLinZhenYiTian::addOperator(const QString& name, bool doctor, const QStringList& rights)
{
    const int user = dm()->ZengJiaCaoZuoYuan(name, QStringLiteral("女"), QString(), 1, QString(), QString(), false,
                                             false, doctor, true, false, !doctor, false, false, false, QByteArray(),
                                             QString(), QString(), QString(), -1, QString(), QByteArray());
    if (user < 1)
        return -1;
    dm()->ZhiXingPROCE04();
    QVariantList codes;
    QVariantList granted;
    for (const QString& right : rights) {
        const QVariant code = scalar(QStringLiteral("SELECT QUANXIANSN FROM G_AC03_A1 WHERE QUANXIANMINGCHENG = '%1'")
                                         .arg(right));
        if (!code.isValid() || code.isNull()) {
            qWarning() << "the README names no right" << right;
            return -1;
        }
        codes << code;
        granted << true;
    }
    return dm()->ShouQuan(user, codes, granted) ? user : -1;
}

void TestLinZhenYiTian::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
    QVERIFY(scalar(QStringLiteral("SELECT QIYONGQUANXIANKONGZHI FROM G_AC01")).toBool());

    const QStringList doctorRights = linZhenReadmeRights(QStringLiteral("doctor"));
    const QStringList cashierRights = linZhenReadmeRights(QStringLiteral("cashier"));
    QVERIFY2(doctorRights.contains(QStringLiteral("医嘱书写")), qPrintable(doctorRights.join(',')));
    QVERIFY2(cashierRights.contains(QStringLiteral("划价收费")), qPrintable(cashierRights.join(',')));
    m_doctor = addOperator(m_doctorName, true, doctorRights);
    m_cashier = addOperator(m_cashierName, false, cashierRights);
    QVERIFY(m_doctor > 0 && m_cashier > 0);

    // The catalogue and the stock: the Western drug in an expired batch
    // (never issued), a small batch expiring first and a large one.
    QVERIFY(linZhenItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("AMXL"),
                        QStringLiteral("盒"), 12.5, 8));
    QVERIFY(linZhenItem(802, QStringLiteral("草药"), QStringLiteral("甘草"), QStringLiteral("GC"), QStringLiteral("克"),
                        0.05, 0.02));
    QVERIFY(linZhenItem(803, QStringLiteral("草药"), QStringLiteral("黄芪"), QStringLiteral("HQ"), QStringLiteral("克"),
                        0.12, 0.06));
    QVERIFY(linZhenItem(804, QStringLiteral("诊疗"), QStringLiteral("针灸治疗"), QStringLiteral("ZJZL"),
                        QStringLiteral("次"), 30, 0));
    QVERIFY(linZhenItem(805, QStringLiteral("挂号"), QStringLiteral("普通挂号费"), QStringLiteral("PTGHF"),
                        QStringLiteral("次"), 10, 0));
    QVERIFY(addBatch(9001, 9100, 801, 5, QDate(2020, 1, 1)));
    QVERIFY(addBatch(9001, 9101, 801, 1, QDate(2098, 6, 30)));
    QVERIFY(addBatch(9001, 9102, 801, 50, QDate(2099, 1, 1)));
    QVERIFY(addBatch(9002, 9103, 802, 500, QDate(2099, 1, 1), 0.02));
    QVERIFY(addBatch(9002, 9104, 803, 40, QDate(2098, 1, 1), 0.06));
    QVERIFY(addBatch(9002, 9105, 803, 500, QDate(2099, 1, 1), 0.06));

    // Sample templates of the receipt and the prescription.
    for (const auto& [file, category] :
         {std::pair{QStringLiteral("shoufeidan.lrxml"), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan},
          std::pair{QStringLiteral("chufangdan.lrxml"), RivaZedIre::DaYinFenLei_ChuFangDan}}) {
        QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/") + file);
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), category, QString(), sample.readAll(), true,
                                      false)
                > 0);
    }
    step("fixture");

    m_main = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_main;
    m_main->show();
}

void TestLinZhenYiTian::cleanup()
{
    {
        XiaoXi discard(QMessageBox::Discard);
        // Writers the panels opened are windows of their own.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TMenZhenRiZhiShuXie*>(w) || qobject_cast<TYiZhuShuXie*>(w))
                windows << w;
        }
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        delete m_main.data();
        Glo_ZhuChuangKou = nullptr;
        linZhenSettle();
    }
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    m_env.reset();
}

void TestLinZhenYiTian::logIn(int user, const QString& name)
{
    // The first login comes up by itself when the main window starts.
    if (Glo_DangQianHuiHua->USERSN > 0) {
        XiaoXi discard(QMessageBox::Discard);
        for (GLO_ChuangKou_DuoKaiChuangKou* w : m_main->YiKaiChuangKou())
            w->close();
        linZhenSettle();
        QTRY_VERIFY(m_main->YiKaiChuangKou().isEmpty());
        linZhenChild<QAction>(m_main, "action_ChongXinDengLuRuanJian")->trigger();
    }
    dengLu<TYongHuDengLu>(QStringLiteral("(%1)%2").arg(user).arg(name));
    QCOMPARE(Glo_DangQianHuiHua->USERSN, user);
    QVERIFY(Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI);
}

template <class T>
T* TestLinZhenYiTian::viaMenu(const char* action)
{
    XiaoXi refusals;
    linZhenChild<QAction>(m_main, action)->trigger();
    linZhenSettle();
    [&] { QVERIFY2(refusals.texts.isEmpty(), qPrintable(action + QLatin1Char('\n') + refusals.texts.join('\n'))); }();
    T* window = linZhenTop<T>();
    if (!window && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("%1 opened no window").arg(QLatin1String(action))), __FILE__, __LINE__);
    return window;
}

void TestLinZhenYiTian::registerAtTheDesk()
{
    auto* desk = viaMenu<TGuaHaoDengJiGuanLi>("action_MenZhenGuanLi_GuaHaoDengJi");
    QVERIFY(desk);
    auto* name = linZhenChild<QLineEdit>(desk, "lineEdit_PD_XingMing");
    name->setFocus();
    linZhenType(name, m_patientName);
    auto* birth = linZhenChild<QLineEdit>(desk, "lineEdit_PD_ChuShengRiQi");
    QTest::keyClicks(birth, QStringLiteral("19850412"));
    auto* sex = linZhenChild<QComboBox>(desk, "comboBox_PD_XingBie");
    sex->setCurrentIndex(sex->findText(QStringLiteral("女")));
    linZhenChild<QCheckBox>(desk, "checkBox_GuaHao_TongBuGuaHao")->setChecked(true);
    auto* doctor = linZhenChild<QComboBox>(desk, "comboBox_GuaHao_YiShengKeShi");
    doctor->setCurrentIndex(doctor->findText(QStringLiteral("(%1)  %2").arg(m_doctor).arg(m_doctorName)));
    // The cashier holds no doctor's post: not a doctor to register with.
    QCOMPARE(doctor->findText(QStringLiteral("(%1)  %2").arg(m_cashier).arg(m_cashierName)), -1);
    auto* fee = linZhenChild<QComboBox>(desk, "comboBox_GuaHao_GuaHaoLeiXing");
    fee->setCurrentIndex(fee->findText(QStringLiteral("(10.00) 普通挂号费")));
    QVERIFY(doctor->currentIndex() > 0 && fee->currentIndex() > 0);
    linZhenChild<QCheckBox>(desk, "checkBox_GuaHao_ShiFouFuKuan")->setChecked(true);
    XiaoXi boxes;
    QTest::mouseClick(linZhenChild<QPushButton>(desk, "pushButton_CunPan"), Qt::LeftButton);
    QCOMPARE(boxes.texts, (QStringList{QStringLiteral("确认要创建新人员档案吗?\n姓名: %1\n性别: 女").arg(m_patientName),
                                       RivaZedIre::T046_CaoZuoChengGong}));
    m_patient = scalar(QStringLiteral("SELECT MAX(AAC001) FROM G_JCXXB")).toInt();
}

void TestLinZhenYiTian::openPrepaidAccount(int patient)
{
    auto* window = viaMenu<TGeRenYuFuFeiGuanLi>("action_CaiWuShouFei_GeRenYuFuFeiGuanHu");
    QVERIFY(window);
    JianShi<TBingRenXuanZe> picker([this](TBingRenXuanZe* d) {
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        linZhenType(box, m_patientName);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    {
        XiaoXi yes;
        linZhenChild<QPushButton>(window, "pushButton_GeRenKaiHu")->click();
        QCOMPARE(picker.count(), 1);
        QCOMPARE(yes.texts.size(), 1);
    }
    auto* accounts = linZhenChild<QTableView>(window, "tableView_RenYuanKaiHuLieBiao");
    QTRY_VERIFY(Glo_DingWeiHang(accounts, QStringLiteral("BINGRENSN"), patient, true) >= 0);
    linZhenChild<QDoubleSpinBox>(window, "doubleSpinBox_JiaoNa_JinE")->setValue(100);
    XiaoXi yes;
    linZhenChild<QPushButton>(window, "pushButton_JiaoNa_QueRen")->click();
    QCOMPARE(clinictest::nth(yes.texts, -1), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(balanceCents(patient), 10000);
}

void TestLinZhenYiTian::takeTheSlip(int patient)
{
    m_visit = viaMenu<TMenZhenJiuZhen>("action_MenZhenGuanLi_MenZhenJiuZhenChuLi");
    QVERIFY(m_visit);
    auto* queue = linZhenChild<TMenZhenJiuZhen_JieGuaHaoDan>(m_visit, "widget_JieGuaHaoDan");
    QTest::mouseClick(linZhenChild<QPushButton>(m_visit, "pushButton_JieGuaHaoDan"), Qt::LeftButton);
    finishAnimations(m_visit);
    QTRY_VERIFY(queue->width() >= queue->layout()->minimumSize().width() && queue->width() > 0);
    const int slip
        = scalar(QStringLiteral("SELECT DANJUHAO FROM G_GUAHAO_A1 WHERE BINGRENSN = %1").arg(patient)).toInt();
    QVERIFY(slip > 0);
    auto* slips = linZhenChild<QTableView>(queue, "tableView_GuaHaoDan");
    QVERIFY(Glo_DingWeiHang(slips, QStringLiteral("DANJUHAO"), slip, true) >= 0);
    {
        XiaoXi yes;
        linZhenChild<QAction>(queue, "action_GuaHao_QueRenJieZhen")->trigger();
        QCOMPARE(yes.texts.size(), 1);
    }
    QTRY_COMPARE(m_visit->DangQianBingRen().AAC001.toInt(), patient);
    QCOMPARE(linZhenChild<QLineEdit>(m_visit, "lineEdit_PD_XingMing")->text(), m_patientName);
    QCOMPARE(rowsOf(QStringLiteral("SELECT DANJUHAO, JIEZHENYISHENGSN, BINGRENSN FROM G_GUAHAO_A2")),
             QStringList{QStringLiteral("%1|%2|%3").arg(slip).arg(m_doctor).arg(patient)});
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 0);
}

void TestLinZhenYiTian::writeAndSignTheLog(int patient)
{
    auto* panel = linZhenChild<TMenZhenJiuZhen_MenZhenRiZhi>(m_visit, "widget_MenZhenRiZhi");
    {
        LinZhenMenu menu(QStringLiteral("action_MenZhenRiZhi_ShuXieXiYiMenZhenRiZhi"));
        QTest::mouseClick(linZhenChild<QPushButton>(panel, "pushButton_MenZhenRiZhi_XieRiZhi"), Qt::LeftButton);
        QTRY_VERIFY(linZhenTop<TMenZhenRiZhiShuXie>());
    }
    QPointer<TMenZhenRiZhiShuXie> writer = linZhenTop<TMenZhenRiZhiShuXie>();
    auto* complaint = linZhenChild<QLineEdit>(writer, "lineEdit_XiYi_ZhuShu");
    linZhenType(complaint, QStringLiteral("咳嗽三天"));
    linZhenChild<QTextEdit>(writer, "textEdit_XiYi_XianBingShi")->setPlainText(QStringLiteral("受凉后咳嗽"));
    linZhenChild<QTextEdit>(writer, "textEdit_XiYi_MenZhenZhenDuan")->setPlainText(QStringLiteral("急性支气管炎"));
    linZhenChild<QTextEdit>(writer, "textEdit_XiYi_MenZhenChuLi")->setPlainText(QStringLiteral("抗感染,中药,针灸"));
    {
        XiaoXi boxes;
        QTest::mouseClick(linZhenChild<QPushButton>(writer, "pushButton_CunPan"), Qt::LeftButton);
        linZhenSettle();
        QCOMPARE(boxes.texts, QStringList());
    }
    QTRY_VERIFY(!writer);
    const int log
        = scalar(QStringLiteral("SELECT MAX(MENZHENJILUSN) FROM G_MR_A1 WHERE BINGRENSN = %1").arg(patient)).toInt();
    QVERIFY(log > 0);

    auto* list = linZhenChild<QTableView>(panel, "tableView_MenZhenRiZhiLieBiao");
    QTRY_VERIFY(Glo_DingWeiHang(list, QStringLiteral("MENZHENJILUSN"), log, true) >= 0);
    {
        XiaoXi yes;
        LinZhenMenu menu(QStringLiteral("action_MenZhenRiZhi_ShenQianRiZhi"));
        QTest::mouseClick(linZhenChild<QPushButton>(panel, "pushButton_MenZhenRiZhi_GuanLi"), Qt::LeftButton);
        QTRY_VERIFY(!yes.texts.isEmpty());
        QVERIFY2(clinictest::nth(yes.texts, 0).startsWith(QStringLiteral("确认审签该门诊日志吗")), qPrintable(yes.texts.join('\n')));
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHUXIEZHESN, ZHUSHU, MENZHENZHENDUAN, SHENQIANZHESN, SHIFOUDAIBAN FROM "
                                   "G_MR_A1 WHERE MENZHENJILUSN = %1")
                        .arg(log)),
             QStringList{QStringLiteral("%1|咳嗽三天|急性支气管炎|%1|false").arg(m_doctor)});
    m_log = log;
}

void TestLinZhenYiTian::writeTheOrder(int patient)
{
    auto* panel = linZhenChild<TMenZhenJiuZhen_YiZhu>(m_visit, "widget_YiZhu");
    {
        LinZhenMenu menu(QStringLiteral("action_YiZhu_XinKaiYiZhu"));
        QTest::mouseClick(linZhenChild<QPushButton>(panel, "pushButton_YiZhu_KaiYiZhu"), Qt::LeftButton);
        QTRY_VERIFY(linZhenTop<TYiZhuShuXie>());
    }
    QPointer<TYiZhuShuXie> writer = linZhenTop<TYiZhuShuXie>();
    auto add = [&](const char* kind, const QString& code, int quantity) {
        XiaoXi boxes;
        LinZhenInput input(quantity);
        QTest::mouseClick(linZhenChild<QRadioButton>(writer, kind), Qt::LeftButton);
        auto* box = linZhenChild<QLineEdit>(writer, "lineEdit_JianSuo");
        box->clear();
        QTest::keyClicks(box, code);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QCOMPARE(input.count(), 1);
    };
    add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 2);
    add("radioButton_FenLei_CaoYao", QStringLiteral("GC"), 10);
    add("radioButton_FenLei_CaoYao", QStringLiteral("HQ"), 15);
    add("radioButton_FenLei_ZhenLiao", QStringLiteral("ZJZL"), 1);
    // Three doses of the herbal prescription.
    QLayout* layout = linZhenChild<QScrollArea>(writer, "scrollArea_YiZhuQuYu")->widget()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* row = qobject_cast<TYiZhuShuXieTiao*>(layout->itemAt(i)->widget());
        if (row && row->HuoQuHangLeiXing() == 4)
            linZhenChild<QSpinBox>(row, "spinBox_3ML_TianShu")->setValue(3);
    }
    auto* diagnosis = linZhenChild<QLineEdit>(writer, "lineEdit_LinChuangZhenDuan");
    diagnosis->clear();
    linZhenType(diagnosis, QStringLiteral("急性支气管炎"));
    {
        XiaoXi boxes;
        QTest::mouseClick(linZhenChild<QPushButton>(writer, "pushButton_KaiChuFang_CunPan"), Qt::LeftButton);
        linZhenSettle();
        QCOMPARE(boxes.texts, QStringList());
    }
    QTRY_VERIFY(!writer || !writer->isVisible());
    const int order
        = scalar(QStringLiteral("SELECT MAX(YIZHUJILUSN) FROM G_YIZHU_A1 WHERE BINGRENSN = %1").arg(patient)).toInt();
    QVERIFY(order > 0);
    QCOMPARE(rowsOf(QStringLiteral("SELECT FENLEI, MLSN, YONGLIANG, PINDU, TIANSHU, DANJIA_K2 FROM G_YIZHU_A2 WHERE "
                                   "YIZHUJILUSN = %1 ORDER BY MLSN")
                        .arg(order)),
             (QStringList{"单药|801|2|1|1|12.5", "草药|802|10|1|3|0.05", "草药|803|15|1|3|0.12",
                          "诊疗|804|1|1|1|30"}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT LINCHUANGZHENDUAN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE "
                                   "YIZHUJILUSN = %1")
                        .arg(order)),
             QStringList{QStringLiteral("急性支气管炎|false|-1")});
    m_order = order;
}

void TestLinZhenYiTian::planTheFollowUp(int patient)
{
    auto* window = viaMenu<TMenZhenSuiFangYuYue>("action_MenZhenGuanLi_SuiFangYuYue");
    QVERIFY(window);
    JianShi<TBingRenXuanZe> picker([this](TBingRenXuanZe* d) {
        linZhenType(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")), m_patientName);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    linZhenChild<QPushButton>(window, "pushButton_XuanZeBingRen")->click();
    QCOMPARE(picker.count(), 1);
    // The note comes from today's visit log.
    QCOMPARE(linZhenChild<QLineEdit>(window, "lineEdit_YuYueBeiZhuXinXi")->text(), QStringLiteral("咳嗽三天"));
    const QDate day = QDate::currentDate().addDays(7);
    linZhenChild<QDateEdit>(window, "dateEdit_YuYueRiQi")->setDate(day);
    XiaoXi yes;
    linZhenChild<QPushButton>(window, "pushButton_DengJi")->click();
    QTRY_COMPARE(yes.texts.size(), 2);
    QCOMPARE(clinictest::nth(yes.texts, -1), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(rowsOf(QStringLiteral("SELECT BINGRENSN, YUYUERIQI FROM G_SF_A1")),
             QStringList{QStringLiteral("%1|%2").arg(patient).arg(day.toString(Qt::ISODate))});
}

void TestLinZhenYiTian::chargeAtTheDesk(int order)
{
    m_desk = viaMenu<THuaJiaShouFei>("action_CaiWuShouFei_HuaJiaShouFei");
    QVERIFY(m_desk);
    JianShi<TYiZhuXuanZe> picker([order](TYiZhuXuanZe* d) {
        auto* list = d->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
        if (Glo_DingWeiHang(list, QStringLiteral("YIZHUJILUSN"), order, true) >= 0)
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        else
            d->reject();
    });
    QTest::mouseClick(linZhenChild<QRadioButton>(m_desk, "radioButton_YiZhuShouFei"), Qt::LeftButton);
    QCOMPARE(picker.count(), 1);
    QCOMPARE(linZhenChild<QLineEdit>(m_desk, "lineEdit_XingMing")->text(), m_patientName);
    // 2 x 12.50 + 30 g x 0.05 + 45 g x 0.12 + 30.00
    QCOMPARE(linZhenChild<QLineEdit>(m_desk, "lineEdit_JinE_ZongJinE")->text(), QStringLiteral("61.90"));
    auto* method = linZhenChild<QComboBox>(m_desk, "comboBox_JinE_GeRenFuKuanFangShi");
    method->setCurrentIndex(method->findText(RivaZedIre::FuKuanA2_YuFuFeiDiKou));
    // The pharmacy dispenses it by scanning.
    auto* stock = linZhenChild<QComboBox>(m_desk, "comboBox_YaoPinWeiCaiChuKu");
    stock->setCurrentIndex(stock->findText(RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu));
    QCOMPARE(method->currentText(), RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    QCOMPARE(stock->currentText(), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    XiaoXi yes;
    QTest::mouseClick(linZhenChild<QPushButton>(m_desk, "pushButton_CunPan"), Qt::LeftButton);
    QCOMPARE(yes.texts, (QStringList{RivaZedIre::T358_CunPanHouBuYunXu.arg("4", "61.90", "61.90", "0.00",
                                                                           RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu),
                                     RivaZedIre::T046_CaoZuoChengGong}));
    m_slip = m_desk->ShouFeiDanJuHao;
}

void TestLinZhenYiTian::dispenseByScanning(int slip)
{
    auto* window = viaMenu<TShouFeiDanSaoMaFaYaoFrm>("action_ShouFeiDanSaoMaChuKu");
    QVERIFY(window);
    JianShi<TMenZhenShouFeiDanXuanZeDlg> pick([slip](TMenZhenShouFeiDanXuanZeDlg* d) {
        if (Glo_DingWeiHang(d->findChild<QTableView*>(QStringLiteral("tableView_ShouFeiDan")),
                            QStringLiteral("SHOUFEIDANJUHAO"), slip, true)
            >= 0)
            d->accept();
        else
            d->reject();
    });
    linZhenChild<QPushButton>(window, "pushButton_XuanShouFeiDan")->click();
    QCOMPARE(pick.count(), 1);
    QCOMPARE(window->DangQianShouFeiDan(), slip);
    // Every line of the slip; none of them carries trace codes.
    QCOMPARE(linZhenChild<QTreeWidget>(window, "treeWidget_XiangMuLieBiao")->topLevelItemCount(), 4);
    XiaoXi yes;
    linZhenChild<QPushButton>(window, "pushButton_FaYaoChuKu")->click();
    QTRY_VERIFY(!yes.texts.isEmpty());
    QCOMPARE(clinictest::nth(yes.texts, -1), RivaZedIre::T046_CaoZuoChengGong);
}

void TestLinZhenYiTian::lookUpTheGoodsOut(int slip)
{
    const int document
        = scalar(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(slip)).toInt();
    QVERIFY(document > 0);
    auto* ledger = viaMenu<TWuPinChuKuMingXiChaXun>("action_KuCunGuanLi_ChuKuMingXiZhangChaXun");
    QVERIFY(ledger);
    linZhenChild<QPushButton>(ledger, "pushButton_ChaXun_ZhiXing")->click();
    auto* issues = linZhenChild<QTableView>(ledger, "tableView_ChaXunJieGuo");
    QTRY_VERIFY(Glo_DingWeiHang(issues, QStringLiteral("CHUKUDANJUHAO"), document, true) >= 0);

    // The ledger as a spreadsheet, every column ticked.
    const QString sheet = m_env->filePath(QStringLiteral("goods-out.xls"));
    JianShi<QFileDialog> file([&sheet](QFileDialog* d) { xuanZeWenJian(d, sheet); });
    {
        XiaoXi refusals;
        linZhenChild<QPushButton>(ledger, "pushButton_ChaXun_DaoChuDianZiBiao")->click();
        QPointer<TShuJuDaoChu> popup = linZhenTop<TShuJuDaoChu>();
        QVERIFY(popup);
        linZhenChild<QPushButton>(popup, "pushButton_DaoChu")->click();
        QCOMPARE(file.count(), 1);
        QVERIFY2(refusals.texts.isEmpty(), qPrintable(refusals.texts.join('\n')));
        if (popup)
            popup->close();
    }
    QVERIFY(QFileInfo(sheet).size() > 0);

    // The movement summary lists the drug with what is left of it.
    auto* summary = viaMenu<TYaoCaiRuKuChuKuZongHeChaXun>("action_ChaXunTongJi_YaoCaiRuKuChuKuZongHeChaXun");
    QVERIFY(summary);
    linZhenChild<QPushButton>(summary, "pushButton_ChaXun_ZhiXing")->click();
    auto* rows = linZhenChild<QTableView>(summary, "tableView_ChaXunJieGuo");
    QTRY_VERIFY(Glo_DingWeiHang(rows, QStringLiteral("MLSN"), 801, true) >= 0);
}

QString TestLinZhenYiTian::printedPdf(const QString& name, const std::function<void()>& print)
{
    const QString pdf = m_env->filePath(name);
    QFile::remove(pdf);
    bool written = false;
    JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        written = d->exportPdf(pdf);
        d->reject();
    });
    print();
    if (!QTest::qWaitFor([&] { return preview.count() > 0; }, 30000) || !written)
        return QString();
    return reporttest::pdfText(pdf, nullptr, true);
}

void TestLinZhenYiTian::revokeInTheChargeDocuments(int slip)
{
    auto* query = viaMenu<TShouFeiDanJuChaXun>("action_ChaXunTongJi_ShouFeiDanJuChaXun");
    QVERIFY(query);
    linZhenChild<QPushButton>(query, "pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
    auto* slips = linZhenChild<QTableView>(query, "tableView_ChaXunJieGuo_ShouFeiDanChaXun");
    QTRY_VERIFY(Glo_DingWeiHang(slips, QStringLiteral("SHOUFEIDANJUHAO"), slip, true) >= 0);
    LinZhenInput remark(QStringLiteral("患者要求退费"));
    XiaoXi yes;
    linZhenChild<QAction>(query, "action_CheXiaoDangQianShouFeiDan")->trigger();
    QTRY_COMPARE(yes.texts.size(), 2);
    QCOMPARE(remark.prompts.size(), 1);
    QVERIFY2(clinictest::nth(yes.texts, 0).contains(QStringLiteral("总金额: 61.90")), qPrintable(clinictest::nth(yes.texts, 0)));
    QCOMPARE(clinictest::nth(yes.texts, -1), RivaZedIre::T046_CaoZuoChengGong);
}

void TestLinZhenYiTian::clinicDayEndToEnd()
{
    // The front desk.
    logIn(m_cashier, m_cashierName);
    registerAtTheDesk();
    QVERIFY(m_patient > 0);
    step("registration");
    const int patient = m_patient;
    openPrepaidAccount(patient);
    QVERIFY(!QTest::currentTestFailed());
    step("prepaid account");

    // The doctor.
    logIn(m_doctor, m_doctorName);
    takeTheSlip(patient);
    QVERIFY(!QTest::currentTestFailed());
    step("slip taken");
    writeAndSignTheLog(patient);
    QVERIFY(m_log > 0);
    step("visit log");
    planTheFollowUp(patient);
    QVERIFY(!QTest::currentTestFailed());
    step("follow-up");
    writeTheOrder(patient);
    QVERIFY(m_order > 0);
    step("order");
    const int order = m_order;

    // The prescription from the print-and-charge panel of the visit
    // window's order list, every kind of line at once.
    auto* orders = linZhenChild<TMenZhenJiuZhen_YiZhu>(m_visit, "widget_YiZhu");
    linZhenChild<QAction>(orders, "action_YiZhu_ShuaXinLieBiao")->trigger();
    QVERIFY(Glo_DingWeiHang(linZhenChild<QTableView>(orders, "tableView_YiZhuLieBiao"), QStringLiteral("YIZHUJILUSN"),
                            order, true)
            >= 0);
    linZhenChild<QAction>(orders, "action_YiZhu_DaYinJiShouFei")->trigger();
    TYiZhuDaYinJiShouFei* printPanel = orders->DaYinJiShouFeiMianBan();
    QVERIFY(printPanel->isVisible());
    QCOMPARE(printPanel->YiZhuJiLuSN(), order);
    const QString prescription = printedPdf(QStringLiteral("prescription.pdf"), [printPanel] {
        LinZhenMenu menu(QStringLiteral("action_ChuFangDaYin_DanYao_ZuYao_CaoYao_ZhenLiao"));
        QTest::mouseClick(linZhenChild<QPushButton>(printPanel, "pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang"),
                          Qt::LeftButton);
    });
    const QString prescriptionFlat = reporttest::squeezed(prescription);
    for (const QString& expected :
         {QStringLiteral("姓名:") + m_patientName, QStringLiteral("处方号:%1").arg(order),
          QStringLiteral("临床诊断:急性支气管炎"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("甘草"),
          QStringLiteral("黄芪"), QStringLiteral("针灸治疗"), QStringLiteral("合计:61.90元"),
          QStringLiteral("药品费:61.90元"), QStringLiteral("草药6.90"), QStringLiteral("西药25.00"),
          QStringLiteral("诊疗30.00"), QStringLiteral("总计61.90")})
        QVERIFY2(prescriptionFlat.contains(expected), qPrintable(expected + QLatin1Char('\n') + prescription));
    step("prescription");

    // The cashier.
    logIn(m_cashier, m_cashierName);
    const QStringList stockBefore = stockRows();
    const DatabaseSnapshot before = takeSnapshot();
    chargeAtTheDesk(order);
    QVERIFY(m_slip > 0);
    const int slip = m_slip;
    step("charge");
    // Paid from the account; the order claimed; the stock left for the pharmacy.
    QCOMPARE(balanceCents(patient), 10000 - 6190);
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1")
                        .arg(order)),
             QStringList{QStringLiteral("true|%1").arg(slip)});
    QCOMPARE(stockRows(), stockBefore);
    QCOMPARE(rowsOf(QStringLiteral("SELECT BINGRENSN, SHOUFEIYUANSN, FUKUAN_A2, XJ_A2K2, XJ_A2K3, YAOPINCAILIAOCHUKU "
                                   "FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("%1|%2|%3|61.9|61.9|%4")
                             .arg(patient)
                             .arg(m_cashier)
                             .arg(RivaZedIre::FuKuanA2_YuFuFeiDiKou, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu)});

    // The receipt from the desk's print menu.
    const QString receipt = printedPdf(QStringLiteral("receipt.pdf"), [this] {
        LinZhenMenu menu(QStringLiteral("action_DaYin_GeShiMuBanDaYin"));
        QTest::mouseClick(linZhenChild<QPushButton>(m_desk, "pushButton_DaYin"), Qt::LeftButton);
    });
    const QString receiptFlat = reporttest::squeezed(receipt);
    for (const QString& expected :
         {QStringLiteral("单据号:%1").arg(slip), QStringLiteral("姓名:") + m_patientName, QStringLiteral("阿莫西林胶囊"),
          QStringLiteral("甘草"), QStringLiteral("黄芪"), QStringLiteral("针灸治疗"), QStringLiteral("合计:61.90元")})
        QVERIFY2(receiptFlat.contains(expected), qPrintable(expected + QLatin1Char('\n') + receipt));
    step("receipt");

    dispenseByScanning(slip);
    QVERIFY(!QTest::currentTestFailed());
    step("dispensing");
    // The drug from the batch that expires first, then the next, never the
    // expired one; herbs alike.
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{"9100|5", "9101|0", "9102|49", "9103|470", "9104|0", "9105|495"}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX WHERE MLSN BETWEEN 801 AND 804 ORDER BY 1")),
             (QStringList{"801|54", "802|470", "803|495", "804|0"}));

    lookUpTheGoodsOut(slip);
    QVERIFY(!QTest::currentTestFailed());
    step("ledgers");

    revokeInTheChargeDocuments(slip);
    QVERIFY(!QTest::currentTestFailed());
    step("revocation");
    QCOMPARE(stockRows(), stockBefore);
    QCOMPARE(balanceCents(patient), 10000);

    // Table by table as before the charge, but for the archived slip and
    // goods-out document the revocation keeps.
    const QMap<QString, TableChange> changes = snapshotChanges(before, takeSnapshot());
    const QString text = snapshotChangesText(changes);
    QCOMPARE(changes.keys(), (QStringList{"G_AE23_A1T2", "G_AE23_A2T2", "G_KC_C1T2", "G_KC_C2T2"}));
    for (const TableChange& change : changes)
        QVERIFY2(change.removed.isEmpty(), qPrintable(text));
    QCOMPARE(changes.value("G_AE23_A1T2").added.size(), 1);
    QVERIFY2(changes.value("G_AE23_A1T2").added.first().contains(QStringLiteral("患者要求退费")), qPrintable(text));
    QCOMPARE(changes.value("G_AE23_A2T2").added.size(), 4);
    QCOMPARE(changes.value("G_KC_C1T2").added.size(), 1);
    // The drug and 黄芪 from two batches each, 甘草 from one.
    QCOMPARE(changes.value("G_KC_C2T2").added.size(), 5);
}

QTEST_MAIN(TestLinZhenYiTian)
#include "tst_linzhenyitian.moc"
