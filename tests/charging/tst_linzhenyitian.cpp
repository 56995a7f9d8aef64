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
#include "TDaYinMuBanXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "THuaJiaShouFei.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "TMenZhenJiuZhen_JieGuaHaoDan.h"
#include "TMenZhenJiuZhen_MenZhenRiZhi.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXieTiao.h"
#include "TYiZhuXuanZe.h"
#include "YanFangGongYong.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTest>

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

} // namespace

// One clinic day through the real windows: a new patient registered at the
// desk and given a prepaid account, the slip taken in the visit window, a
// visit log written and signed, an order of a Western drug, herbs and a
// treatment, its charge at the desk (prepaid deduction, automatic batches),
// the receipt and the prescription read back from their PDFs, and the charge
// revoked in the visit window's account panel. The stock and money
// invariants hold after every step, and after the revocation the database
// equals its state before the charge but for the archive rows.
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
    // Each step leaves what it made in the members below.
    void registerAtTheDesk();
    void openPrepaidAccount(int patient);
    void takeTheSlip(int patient);
    void writeAndSignTheLog(int patient);
    void writeTheOrder(int patient);
    void chargeAtTheDesk(int order);
    QString printedPdf(const QString& name, const std::function<void()>& print);
    void revokeInTheAccountPanel(int slip);

    std::unique_ptr<HuanJing> m_env;
    QPointer<TMenZhenJiuZhen> m_visit;
    QPointer<THuaJiaShouFei> m_desk;
    QString m_patientName = QStringLiteral("林晓'雨");
    int m_patient = -1;
    int m_log = -1;
    int m_order = -1;
    int m_slip = -1;
};

void TestLinZhenYiTian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    YiZhuTiao_ZhuCeLeiXing();
}

void TestLinZhenYiTian::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    TDengLuHuiHua* login = Glo_DangQianHuiHua;
    login->USERSN = 1;
    login->DEPTSN = 1;
    login->USERNAME = QStringLiteral("管理员");
    login->XiTongCanShu.DaYinYuLan = true;
    login->XiTongCanShu.TS_CHEXIAOSHOUFEIDAN = 3;
    // The pickers the main window installs.
    TBingRenXuanZe::AnZhuangXuanZeQi();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    AnZhuangYanFangXuanZeQi();
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi([](QWidget* parent, TDengLuHuiHua* who, QVariant* holder) {
        return TYiZhuXuanZe::XuanZeYiZhu(who, -1, holder, true, parent);
    });
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });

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
}

void TestLinZhenYiTian::cleanup()
{
    // Writers the panels opened are windows of their own.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TMenZhenRiZhiShuXie*>(w) || qobject_cast<TYiZhuShuXie*>(w))
            windows << w;
    }
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    delete m_visit.data();
    delete m_desk.data();
    linZhenSettle();
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    m_env.reset();
}

void TestLinZhenYiTian::registerAtTheDesk()
{
    auto* desk = new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua);
    desk->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<TGuaHaoDengJiGuanLi> owner(desk);
    desk->show();
    auto* name = linZhenChild<QLineEdit>(desk, "lineEdit_PD_XingMing");
    name->setFocus();
    linZhenType(name, m_patientName);
    auto* birth = linZhenChild<QLineEdit>(desk, "lineEdit_PD_ChuShengRiQi");
    QTest::keyClicks(birth, QStringLiteral("19850412"));
    auto* sex = linZhenChild<QComboBox>(desk, "comboBox_PD_XingBie");
    sex->setCurrentIndex(sex->findText(QStringLiteral("女")));
    linZhenChild<QCheckBox>(desk, "checkBox_GuaHao_TongBuGuaHao")->setChecked(true);
    auto* doctor = linZhenChild<QComboBox>(desk, "comboBox_GuaHao_YiShengKeShi");
    doctor->setCurrentIndex(doctor->findText(QStringLiteral("(1)  管理员")));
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
    auto* window = new TGeRenYuFuFeiGuanLi(Glo_DangQianHuiHua);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<TGeRenYuFuFeiGuanLi> owner(window);
    window->show();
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
    QCOMPARE(yes.texts.last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(balanceCents(patient), 10000);
}

void TestLinZhenYiTian::takeTheSlip(int patient)
{
    m_visit = new TMenZhenJiuZhen(Glo_DangQianHuiHua, -1, nullptr);
    m_visit->show();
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
             QStringList{QStringLiteral("%1|1|%2").arg(slip).arg(patient)});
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
        QVERIFY2(yes.texts.first().startsWith(QStringLiteral("确认审签该门诊日志吗")), qPrintable(yes.texts.join('\n')));
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHUXIEZHESN, ZHUSHU, MENZHENZHENDUAN, SHENQIANZHESN, SHIFOUDAIBAN FROM "
                                   "G_MR_A1 WHERE MENZHENJILUSN = %1")
                        .arg(log)),
             QStringList{QStringLiteral("1|咳嗽三天|急性支气管炎|1|false")});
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

void TestLinZhenYiTian::chargeAtTheDesk(int order)
{
    m_desk = new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr);
    m_desk->setAttribute(Qt::WA_DeleteOnClose, false);
    m_desk->show();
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
    auto* stock = linZhenChild<QComboBox>(m_desk, "comboBox_YaoPinWeiCaiChuKu");
    stock->setCurrentIndex(stock->findText(RivaZedIre::ChuKuFangShi_TongBuChuKu));
    QCOMPARE(method->currentText(), RivaZedIre::FuKuanA2_YuFuFeiDiKou);
    QCOMPARE(stock->currentText(), RivaZedIre::ChuKuFangShi_TongBuChuKu);
    XiaoXi yes;
    QTest::mouseClick(linZhenChild<QPushButton>(m_desk, "pushButton_CunPan"), Qt::LeftButton);
    QCOMPARE(yes.texts, (QStringList{RivaZedIre::T358_CunPanHouBuYunXu.arg("4", "61.90", "61.90", "0.00",
                                                                           RivaZedIre::ChuKuFangShi_TongBuChuKu),
                                     RivaZedIre::T046_CaoZuoChengGong}));
    m_slip = m_desk->ShouFeiDanJuHao;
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

void TestLinZhenYiTian::revokeInTheAccountPanel(int slip)
{
    auto* tabs = linZhenChild<QTabWidget>(m_visit, "tabWidget");
    tabs->setCurrentWidget(linZhenChild<QWidget>(m_visit, "tab_GeRenZhangWu"));
    auto* panel = linZhenChild<TMenZhenJiuZhen_GeRenZhangWu>(m_visit, "widget_GeRenZhangWu");
    QTest::mouseClick(linZhenChild<QPushButton>(panel, "pushButton_ChaXun"), Qt::LeftButton);
    auto* slips = linZhenChild<QTableView>(panel, "tableView_ShouFeiDanChaXun");
    QVERIFY(Glo_DingWeiHang(slips, QStringLiteral("SHOUFEIDANJUHAO"), slip, true) >= 0);
    LinZhenInput remark(QStringLiteral("患者要求退费"));
    XiaoXi yes;
    LinZhenMenu menu(QStringLiteral("action_GeRenZhangWu_CheXiaoShouFeiDan"));
    QTest::mouseClick(linZhenChild<QPushButton>(panel, "pushButton_DanJuGuanHu"), Qt::LeftButton);
    QTRY_COMPARE(yes.texts.size(), 2);
    QCOMPARE(remark.prompts, QStringList{RivaZedIre::T375_QingShuRuDanJuChe});
    QVERIFY2(yes.texts.first().contains(QStringLiteral("总金额: 61.90")), qPrintable(yes.texts.first()));
    QCOMPARE(yes.texts.last(), RivaZedIre::T046_CaoZuoChengGong);
}

void TestLinZhenYiTian::clinicDayEndToEnd()
{
    registerAtTheDesk();
    QVERIFY(m_patient > 0);
    step("registration");
    const int patient = m_patient;
    openPrepaidAccount(patient);
    QVERIFY(!QTest::currentTestFailed());
    step("prepaid account");
    takeTheSlip(patient);
    QVERIFY(!QTest::currentTestFailed());
    step("slip taken");
    writeAndSignTheLog(patient);
    QVERIFY(m_log > 0);
    step("visit log");
    writeTheOrder(patient);
    QVERIFY(m_order > 0);
    step("order");
    const int order = m_order;

    const QStringList stockBefore = stockRows();
    const DatabaseSnapshot before = takeSnapshot();
    chargeAtTheDesk(order);
    QVERIFY(m_slip > 0);
    const int slip = m_slip;
    step("charge");
    // Paid from the account; the order claimed; the drug from the batch that
    // expires first, then the next, never the expired one; herbs alike.
    QCOMPARE(balanceCents(patient), 10000 - 6190);
    QCOMPARE(rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1")
                        .arg(order)),
             QStringList{QStringLiteral("true|%1").arg(slip)});
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{"9100|5", "9101|0", "9102|49", "9103|470", "9104|0", "9105|495"}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX WHERE MLSN BETWEEN 801 AND 804 ORDER BY 1")),
             (QStringList{"801|54", "802|470", "803|495", "804|0"}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT BINGRENSN, FUKUAN_A2, XJ_A2K2, XJ_A2K3, YAOPINCAILIAOCHUKU FROM G_AE23_A1 "
                                   "WHERE SHOUFEIDANJUHAO = %1")
                        .arg(slip)),
             QStringList{QStringLiteral("%1|%2|61.9|61.9|%3")
                             .arg(patient)
                             .arg(RivaZedIre::FuKuanA2_YuFuFeiDiKou, RivaZedIre::ChuKuFangShi_TongBuChuKu)});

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

    revokeInTheAccountPanel(slip);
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
