#include "VisitLogTest.h"
#include "print/PrintTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TLiuLanJiWangJiuZhen.h"
#include "TMenZhenRiZhiShuXie.h"
#include "Glo_ZhuanHuan.h"
#include "MiYaoCunChu.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNeng_FuZhuQi.h"
#include "TTuPianChaKan.h"
#include "TYiZhuXuanZe.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QScreen>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QMenu>
#include <QMutexLocker>
#include <QThreadPool>
#include <QInputMethodEvent>
#include <QTest>

using namespace visitlogtest;
using clinictest::exec;
using clinictest::scalar;

// The visit-log writer: what a save, a push to the to-do list and a print
// store, what is refused and why, and the quick picks beside its fields.
class TestMenZhenRiZhiShuXie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newLogIsStoredAndReadBack_data();
    void newLogIsStoredAndReadBack();
    void signCopyParkAndRevoke_data();
    void signCopyParkAndRevoke();
    void vitalSignsAreCheckedOnSaveOnly_data();
    void vitalSignsAreCheckedOnSaveOnly();
    void chiefComplaintAndVisitTimeAreCheckedOnSaveOnly();
    void saveRefusedForALogSignedMeanwhile();
    void newLogTakesTheServersTime();
    void parkedLogAndItsToDoCommitTogether();
    void longChiefComplaintIsParkedWithItsSummaryCut();
    void longSectionIsStoredWhole();
    void printStoresTheLogFirst();
    void quickPickInsertsAtTheCursor_data();
    void quickPickInsertsAtTheCursor();
    void quickPickMenuOffersOwnPresetsOfItsSubject();
    void sideActionsOpenTheirWindows();
    void assistantAsksAboutWhatIsWritten_data();
    void assistantAsksAboutWhatIsWritten();
    void sectionRowGrowsWithItsText();
    void takePrescriptionInsertsTheOrder_data();
    void takePrescriptionInsertsTheOrder();
    void closingWithTypingAsks_data();
    void closingWithTypingAsks();
    void growsWithItsFontUpToTheScreen();
    void fitsEveryScreen();

private:
    TMenZhenRiZhiShuXie* open(int sn, bool zhongYi, const TBingRenDangAn& patient = riZhiBingRen());
    template <class T>
    static T* w(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    static void click(QWidget* window, const char* button) { w<QPushButton>(window, button)->click(); }
    // Closes a writer without the question: what the case typed is dropped.
    static void closeDropping(TMenZhenRiZhiShuXie* window)
    {
        window->SheZhiYouXiuGai(false);
        window->close();
    }
    // Fills the sections of the layout: complaint and six or seven texts.
    static void fill(QWidget* window, bool zhongYi, const QString& tag);
    static QVariant logValue(int sn, const QString& name)
    {
        return scalar(QStringLiteral("SELECT %1 FROM G_MR_A1 WHERE MENZHENJILUSN = %2").arg(name).arg(sn));
    }
    static int latestLog()
    {
        return scalar(QStringLiteral("SELECT MAX(MENZHENJILUSN) FROM G_MR_A1")).toInt();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    RiZhiHuanJing* m_env = nullptr;
};

void TestMenZhenRiZhiShuXie::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestMenZhenRiZhiShuXie::init()
{
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
}

void TestMenZhenRiZhiShuXie::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

TMenZhenRiZhiShuXie* TestMenZhenRiZhiShuXie::open(int sn, bool zhongYi, const TBingRenDangAn& patient)
{
    auto* window = new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, patient, sn, zhongYi, nullptr);
    window->show();
    settle();
    return window;
}

void TestMenZhenRiZhiShuXie::fill(QWidget* window, bool zhongYi, const QString& tag)
{
    if (zhongYi) {
        w<QLineEdit>(window, "lineEdit_ZhongYi_ZhuShu")->setText(tag + QStringLiteral("主诉"));
        w<QTextEdit>(window, "textEdit_ZhongYi_XianBingShi")->setPlainText(tag + QStringLiteral("病史"));
        w<QTextEdit>(window, "textEdit_ZhongYi_WangWenZhenQie")->setPlainText(tag + QStringLiteral("望闻诊切"));
        w<QTextEdit>(window, "textEdit_ZhongYi_FuZhuJianCha")->setPlainText(tag + QStringLiteral("辅助"));
        w<QTextEdit>(window, "textEdit_ZhongYi_ZhongYiZhenDuan")->setPlainText(tag + QStringLiteral("诊断"));
        w<QTextEdit>(window, "textEdit_ZhongYi_ZhongYiZhiFa")->setPlainText(tag + QStringLiteral("治法"));
        w<QTextEdit>(window, "textEdit_ZhongYi_MenZhenYiZhu")->setPlainText(tag + QStringLiteral("医嘱"));
        w<QTextEdit>(window, "textEdit_ZhongYi_BianZhengFenXi")->setPlainText(tag + QStringLiteral("辨证"));
    } else {
        w<QLineEdit>(window, "lineEdit_XiYi_ZhuShu")->setText(tag + QStringLiteral("主诉"));
        w<QTextEdit>(window, "textEdit_XiYi_XianBingShi")->setPlainText(tag + QStringLiteral("病史"));
        w<QTextEdit>(window, "textEdit_XiYi_TiGeJianCha")->setPlainText(tag + QStringLiteral("体格"));
        w<QTextEdit>(window, "textEdit_XiYi_FuZhuJianCha")->setPlainText(tag + QStringLiteral("辅助"));
        w<QTextEdit>(window, "textEdit_XiYi_MenZhenZhenDuan")->setPlainText(tag + QStringLiteral("诊断"));
        w<QTextEdit>(window, "textEdit_XiYi_MenZhenChuLi")->setPlainText(tag + QStringLiteral("处理"));
        w<QTextEdit>(window, "textEdit_XiYi_MenZhenYiZhu")->setPlainText(tag + QStringLiteral("医嘱"));
        // A Western window never stores the TCM page's text.
        w<QTextEdit>(window, "textEdit_ZhongYi_BianZhengFenXi")->setPlainText(QStringLiteral("不该存"));
    }
}

void TestMenZhenRiZhiShuXie::newLogIsStoredAndReadBack_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::newRow("Western") << false;
    QTest::newRow("Chinese medicine") << true;
}

void TestMenZhenRiZhiShuXie::newLogIsStoredAndReadBack()
{
    QFETCH(bool, zhongYi);
    QSignalSpy saved(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_MenZhenRiZhi_CunPan);
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, zhongYi);
    QCOMPARE(w<QComboBox>(window, "comboBox_MenZhenLeiXing")->currentText(), QStringLiteral("普通门诊"));
    QCOMPARE(w<QComboBox>(window, "comboBox_ChuZhenFuZhen")->currentText(), QStringLiteral("初诊"));
    QCOMPARE(w<QDateEdit>(window, "dateEdit_FABINGSHIJIAN")->date(), QDate::currentDate());
    QVERIFY(window->windowTitle().contains(QStringLiteral("张三(男)")));
    // One layout only.
    QCOMPARE(w<QWidget>(window, "page_ZhongYi")->isVisible(), zhongYi);
    QCOMPARE(w<QWidget>(window, "page_XiYi")->isVisible(), !zhongYi);

    fill(window, zhongYi, QStringLiteral("甲"));
    w<QDateTimeEdit>(window, "dateTimeEdit_JiuZhenShiJian")->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    w<QComboBox>(window, "comboBox_MenZhenLeiXing")->setCurrentText(QStringLiteral("慢病门诊"));
    w<QComboBox>(window, "comboBox_ChuZhenFuZhen")->setCurrentText(QStringLiteral("复诊"));
    w<QComboBox>(window, "comboBox_ZhiLiaoXiaoGuo")->setCurrentText(QStringLiteral("自述好转"));
    w<QLineEdit>(window, "lineEdit_TiWen")->setText(QStringLiteral("36.5"));
    w<QLineEdit>(window, "lineEdit_XueYa1")->setText(QStringLiteral("120"));
    w<QLineEdit>(window, "lineEdit_XueYa2")->setText(QStringLiteral(" "));
    w<QLineEdit>(window, "lineEdit_XueTang")->setText(QStringLiteral("5.6"));
    w<QLineEdit>(window, "lineEdit_TiZhong")->setText(QStringLiteral("70"));
    click(window, "pushButton_CunPan");
    settle();

    QVERIFY(!window);
    const int sn = latestLog();
    QVERIFY(sn > 0);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first(), (QVariantList{1001, sn}));
    const QString prefix = QStringLiteral("甲");
    QCOMPARE(clinictest::rowsOf(QStringLiteral(
                 "SELECT SHUXIEZHESN, SHUXIEZHEKESHISN, BINGRENSN, MENZHENSHIJIAN, MENZHENLEIXING, CHUZHENFUZHEN,"
                 " ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI,"
                 " MENZHENYIZHU, BIANZHENGFENXI, SHIFOUZHONGYI, SHIFOUDAIBAN, SHENQIANZHESN, SHENQIANSHIJIAN,"
                 " TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG FROM G_MR_A1")),
             QStringList{QStringLiteral("1|1|1001|2024-03-05T09:30:00.000|慢病门诊|复诊|自述好转|甲主诉|甲病史|%1|甲辅助|"
                                        "甲诊断|%2|甲医嘱|%3|%4|false|NULL|NULL|36.5|120|-1|5.6|70")
                             .arg(zhongYi ? QStringLiteral("甲望闻诊切") : QStringLiteral("甲体格"),
                                  zhongYi ? QStringLiteral("甲治法") : QStringLiteral("甲处理"),
                                  zhongYi ? QStringLiteral("甲辨证") : QString(),
                                  zhongYi ? QStringLiteral("true") : QStringLiteral("false"))});
    QVERIFY(!scalar(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 1001")).isNull());

    // Reopened: the stored values, the vital signs in their formats, the
    // unmeasured one empty.
    QPointer<TMenZhenRiZhiShuXie> again = open(sn, zhongYi);
    QCOMPARE(again->RiZhiSN(), sn);
    QCOMPARE(w<QLineEdit>(again, zhongYi ? "lineEdit_ZhongYi_ZhuShu" : "lineEdit_XiYi_ZhuShu")->text(),
             QStringLiteral("甲主诉"));
    QCOMPARE(w<QTextEdit>(again, zhongYi ? "textEdit_ZhongYi_ZhongYiZhiFa" : "textEdit_XiYi_MenZhenChuLi")
                 ->toPlainText(),
             zhongYi ? QStringLiteral("甲治法") : QStringLiteral("甲处理"));
    QCOMPARE(w<QComboBox>(again, "comboBox_ZhiLiaoXiaoGuo")->currentText(), QStringLiteral("自述好转"));
    QCOMPARE(w<QLineEdit>(again, "lineEdit_TiWen")->text(), QStringLiteral("36.5"));
    QCOMPARE(w<QLineEdit>(again, "lineEdit_XueYa1")->text(), QStringLiteral("120"));
    QCOMPARE(w<QLineEdit>(again, "lineEdit_XueYa2")->text(), QString());
    QCOMPARE(w<QLineEdit>(again, "lineEdit_XueTang")->text(), QStringLiteral("5.60"));
    QCOMPARE(w<QLineEdit>(again, "lineEdit_TiZhong")->text(), QStringLiteral("70.0"));
    click(again, "pushButton_QuXiao");
    settle();
    QVERIFY(!again);
}

void TestMenZhenRiZhiShuXie::signCopyParkAndRevoke_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Western") << false << RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi;
    QTest::newRow("Chinese medicine") << true << RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi;
}

void TestMenZhenRiZhiShuXie::signCopyParkAndRevoke()
{
    QFETCH(bool, zhongYi);
    QFETCH(QString, kind);
    shelltest::XiaoXi boxes;
    TMenZhenRiZhiShuXie* window = open(-1, zhongYi);
    fill(window, zhongYi, QStringLiteral("原"));
    click(window, "pushButton_CunPan");
    settle();
    const int source = latestLog();

    // Signed, then copied as a new unsigned repeat visit that the writer opens.
    QVERIFY(dm()->ShenQianMenZhenRiZhi(*Glo_DangQianHuiHua, source, true));
    const int copy = dm()->FuZhiMenZhenRiZhi(*Glo_DangQianHuiHua, source);
    QVERIFY(copy > source);
    QPointer<TMenZhenRiZhiShuXie> copied = open(copy, zhongYi);
    QCOMPARE(w<QLineEdit>(copied, zhongYi ? "lineEdit_ZhongYi_ZhuShu" : "lineEdit_XiYi_ZhuShu")->text(),
             QStringLiteral("原主诉"));
    QCOMPARE(w<QComboBox>(copied, "comboBox_ChuZhenFuZhen")->currentText(), QStringLiteral("复诊"));

    // Parked twice: one to-do of the layout's kind.
    w<QLineEdit>(copied, zhongYi ? "lineEdit_ZhongYi_ZhuShu" : "lineEdit_XiYi_ZhuShu")->setText(QStringLiteral("  复诊主诉 "));
    click(copied, "pushButton_TuiSongDaiBan");
    settle();
    QVERIFY(!copied);
    QCOMPARE(logValue(copy, QStringLiteral("SHIFOUDAIBAN")).toBool(), true);
    copied = open(copy, zhongYi);
    click(copied, "pushButton_TuiSongDaiBan");
    settle();
    const QString toDos = QStringLiteral("SELECT LEIXING, GUANLIANDANJUHAO, FASONGZHESN, JIESHOUZHESN, ZHAIYAO"
                                         " FROM G_DAIBAN_A1");
    QCOMPARE(clinictest::rowsOf(toDos),
             QStringList{QStringLiteral("%1|%2|1|1|姓名:张三  性别:男  【主诉】:复诊主诉").arg(kind).arg(copy)});

    // A plain save finishes the log: its to-do is handled.
    copied = open(copy, zhongYi);
    click(copied, "pushButton_CunPan");
    settle();
    QCOMPARE(logValue(copy, QStringLiteral("SHIFOUDAIBAN")).toBool(), false);
    QCOMPARE(clinictest::rowsOf(toDos), QStringList());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LEIXING, GUANLIANDANJUHAO, SHIFOUSHANCHU, BANLIZHESN"
                                               " FROM G_DAIBAN_A2")),
             QStringList{QStringLiteral("%1|%2|false|1").arg(kind).arg(copy)});

    // Parked again and revoked: archived with its to-do gone.
    copied = open(copy, zhongYi);
    click(copied, "pushButton_TuiSongDaiBan");
    settle();
    QCOMPARE(clinictest::rowsOf(toDos).size(), 1);
    QVERIFY(dm()->ShanChuMenZhenRiZhi(*Glo_DangQianHuiHua, copy, QStringLiteral("重复")));
    QCOMPARE(clinictest::rowsOf(toDos), QStringList());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1T2 WHERE MENZHENJILUSN = %1").arg(copy)).toInt(), 1);
    // A signed log is not revoked.
    QVERIFY(!dm()->ShanChuMenZhenRiZhi(*Glo_DangQianHuiHua, source, QString()));

    // A writer opened on the revoked number starts a new log.
    QPointer<TMenZhenRiZhiShuXie> fresh = open(copy, zhongYi);
    QCOMPARE(fresh->RiZhiSN(), -1);
    fresh->close();
    QVERIFY(boxes.texts.isEmpty());
}

void TestMenZhenRiZhiShuXie::vitalSignsAreCheckedOnSaveOnly_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("push");
    QTest::addColumn<QString>("bubble"); // empty: no hint
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("value");

    QTest::newRow("temperature 42") << "lineEdit_TiWen" << "42" << false << "" << true << "TIWEN" << 42.0;
    QTest::newRow("temperature 35") << "lineEdit_TiWen" << "35" << false << "" << true << "TIWEN" << 35.0;
    QTest::newRow("temperature 42.1") << "lineEdit_TiWen" << "42.1" << false << "体温录入不正确!" << false << "" << 0.0;
    QTest::newRow("pressure 0") << "lineEdit_XueYa1" << "0" << false << "" << true << "XUEYA1" << 0.0;
    QTest::newRow("pressure 301") << "lineEdit_XueYa2" << "301" << false << "血压录入不正确!" << false << "" << 0.0;
    QTest::newRow("sugar 35.1") << "lineEdit_XueTang" << "35.1" << false << "血糖录入不正确!" << false << "" << 0.0;
    QTest::newRow("weight 0.5") << "lineEdit_TiZhong" << "0.5" << false << "体重录入不正确!" << false << "" << 0.0;
    QTest::newRow("weight 1") << "lineEdit_TiZhong" << "1" << false << "" << true << "TIZHONG" << 1.0;
    QTest::newRow("letters on save") << "lineEdit_TiWen" << "abc" << false << "体温录入不正确!" << false << "" << 0.0;
    QTest::newRow("letters when parking") << "lineEdit_TiWen" << "abc" << true << "" << true << "TIWEN" << -1.0;
    QTest::newRow("out of range when parking") << "lineEdit_TiWen" << "50" << true << "" << true << "TIWEN" << 50.0;
}

void TestMenZhenRiZhiShuXie::vitalSignsAreCheckedOnSaveOnly()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, push);
    QFETCH(QString, bubble);
    QFETCH(bool, stored);
    QFETCH(QString, column);
    QFETCH(double, value);

    shelltest::XiaoXi boxes;
    QiPaoJiLu bubbles;
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, false);
    fill(window, false, QString());
    window->findChild<QLineEdit*>(box)->setText(text);
    click(window, push ? "pushButton_TuiSongDaiBan" : "pushButton_CunPan");
    settle();
    if (!stored) {
        QCOMPARE(bubbles.texts, QStringList{bubble});
        QTRY_COMPARE(boxes.texts, QStringList{RivaZedIre::T047_CaoZuoShiBai});
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 0);
        QVERIFY(window);
        QCOMPARE(window->findChild<QLineEdit*>(box)->text(), text);
        closeDropping(window);
        return;
    }
    QVERIFY(!window);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(logValue(latestLog(), column).toDouble(), value);
}

void TestMenZhenRiZhiShuXie::chiefComplaintAndVisitTimeAreCheckedOnSaveOnly()
{
    shelltest::XiaoXi boxes;
    QiPaoJiLu bubbles;
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, true);
    w<QLineEdit>(window, "lineEdit_ZhongYi_ZhuShu")->setText(QStringLiteral("   "));
    click(window, "pushButton_CunPan");
    QTRY_COMPARE(boxes.texts, (QStringList{RivaZedIre::T236_ZhiShaoXuYaoLuRu, RivaZedIre::T047_CaoZuoShiBai}));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 0);

    // A visit later than the server's clock: refused on save, not on a push.
    boxes.texts.clear();
    w<QLineEdit>(window, "lineEdit_ZhongYi_ZhuShu")->setText(QStringLiteral("咳嗽"));
    w<QDateTimeEdit>(window, "dateTimeEdit_JiuZhenShiJian")
        ->setDateTime(dm()->HuoQuFuWuQiShiJian().addSecs(600));
    click(window, "pushButton_CunPan");
    QTRY_COMPARE(boxes.texts, QStringList{RivaZedIre::T047_CaoZuoShiBai});
    QCOMPARE(bubbles.texts, QStringList{RivaZedIre::T231_JiuZhenRiQiBuNeng});

    // Pushed with an empty complaint: stored, the summary ends with the label.
    w<QLineEdit>(window, "lineEdit_ZhongYi_ZhuShu")->clear();
    click(window, "pushButton_TuiSongDaiBan");
    settle();
    QVERIFY(!window);
    QCOMPARE(scalar(QStringLiteral("SELECT ZHAIYAO FROM G_DAIBAN_A1")).toString(),
             QStringLiteral("姓名:张三  性别:男  【主诉】:"));
}

void TestMenZhenRiZhiShuXie::saveRefusedForALogSignedMeanwhile()
{
    shelltest::XiaoXi boxes;
    TMenZhenRiZhiShuXie* first = open(-1, false);
    fill(first, false, QStringLiteral("初"));
    click(first, "pushButton_CunPan");
    settle();
    const int sn = latestLog();

    QPointer<TMenZhenRiZhiShuXie> window = open(sn, false);
    // Another workstation signs the log while it is open here.
    clinictest::Desk other(m_env->databasePath());
    QVERIFY(other.isConnected());
    bool signedThere = false;
    TDengLuHuiHua doctor2;
    doctor2.USERSN = 2;
    other.run([&](TFireBirdDataModule* module) { signedThere = module->ShenQianMenZhenRiZhi(doctor2, sn, true); });
    QVERIFY(signedThere);

    const QStringList before = clinictest::rowsOf(QStringLiteral("SELECT * FROM G_MR_A1"));
    w<QLineEdit>(window, "lineEdit_XiYi_ZhuShu")->setText(QStringLiteral("改写"));
    click(window, "pushButton_CunPan");
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(clinictest::nth(boxes.texts, 0), RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + RivaZedIre::T246_GaiMenZhenRiZhiYi);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_MR_A1")), before);
    // Neither a push rewrites it.
    click(window, "pushButton_TuiSongDaiBan");
    QTRY_COMPARE(boxes.texts.size(), 2);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_MR_A1")), before);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")).toInt(), 0);
    QVERIFY(window);
    closeDropping(window);
}

void TestMenZhenRiZhiShuXie::newLogTakesTheServersTime()
{
    // The server's clock runs two hours behind this workstation's.
    QVERIFY(exec(QStringLiteral("ALTER PROCEDURE PROCE03 RETURNS (DBDATETIME TIMESTAMP) AS BEGIN "
                                "DBDATETIME = DATEADD(-2 HOUR TO CURRENT_TIMESTAMP); END")));
    const QDateTime server = dm()->HuoQuFuWuQiShiJian();
    QVERIFY(server.secsTo(QDateTime::currentDateTime()) > 3600);

    shelltest::XiaoXi boxes;
    QiPaoJiLu bubbles;
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, false);
    const QDateTime shown = w<QDateTimeEdit>(window, "dateTimeEdit_JiuZhenShiJian")->dateTime();
    QVERIFY2(qAbs(server.secsTo(shown)) < 120, qPrintable(shown.toString(Qt::ISODate)));
    fill(window, false, QString());
    click(window, "pushButton_CunPan");
    settle();
    QVERIFY(!window);
    QVERIFY(bubbles.texts.isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 1);
}

void TestMenZhenRiZhiShuXie::parkedLogAndItsToDoCommitTogether()
{
    // A to-do that cannot be written: the log is then not stored as parked
    // either.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER TST_DAIBAN_SHIBAI FOR G_DAIBAN_A1 BEFORE INSERT AS BEGIN "
                                "NEW.DANJUHAO = NULL; END")));
    shelltest::XiaoXi boxes;
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, false);
    fill(window, false, QString());
    click(window, "pushButton_TuiSongDaiBan");
    QTRY_COMPARE(boxes.texts, QStringList{RivaZedIre::T047_CaoZuoShiBai});
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")).toInt(), 0);
    // The plain save of the same log needs no to-do and goes through.
    click(window, "pushButton_CunPan");
    settle();
    QVERIFY(!window);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1 WHERE NOT SHIFOUDAIBAN")).toInt(), 1);
}

void TestMenZhenRiZhiShuXie::longChiefComplaintIsParkedWithItsSummaryCut()
{
    // Longer than the to-do's summary column, with characters outside the
    // basic plane, which the database counts as one each.
    const QString rare = QString::fromUcs4(U"\U00020000", 1);
    const QString complaint = rare + QString(2100, QChar(0x54B3));
    shelltest::XiaoXi boxes;
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, false);
    fill(window, false, QString());
    w<QLineEdit>(window, "lineEdit_XiYi_ZhuShu")->setText(complaint);
    click(window, "pushButton_TuiSongDaiBan");
    settle();
    QVERIFY(!window);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1 WHERE SHIFOUDAIBAN")).toInt(), 1);
    // The log keeps the whole complaint; the summary is its column's length.
    QCOMPARE(scalar(QStringLiteral("SELECT ZHUSHU FROM G_MR_A1")).toString(), complaint);
    const int limit = dm()->LieChangDu(QStringLiteral("G_DAIBAN_A1"), QStringLiteral("ZHAIYAO"));
    QVERIFY(limit > 0);
    const QString summary = scalar(QStringLiteral("SELECT ZHAIYAO FROM G_DAIBAN_A1")).toString();
    QCOMPARE(summary.toUcs4().size(), limit);
    QVERIFY(summary.startsWith(QStringLiteral("姓名:张三  性别:男  【主诉】:") + rare + QStringLiteral("咳咳")));
}

void TestMenZhenRiZhiShuXie::longSectionIsStoredWhole()
{
    QString text;
    for (int i = 0; text.size() < 20000; ++i)
        text += QStringLiteral("第%1行病史记录，咳嗽发热。\n").arg(i);
    text = text.left(19999) + QStringLiteral("尾");
    QCOMPARE(text.size(), 20000);

    TMenZhenRiZhiShuXie* window = open(-1, false);
    fill(window, false, QString());
    w<QTextEdit>(window, "textEdit_XiYi_XianBingShi")->setPlainText(text);
    click(window, "pushButton_CunPan");
    settle();
    const int sn = latestLog();
    QCOMPARE(logValue(sn, QStringLiteral("CHAR_LENGTH(BINGSHI)")).toInt(), 20000);
    // Read back whole by the typed single-value read, which once stopped at 8191.
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT BINGSHI FROM G_MR_A1 WHERE MENZHENJILUSN = %1").arg(sn),
                                QStringLiteral("VARCHAR"))
                 .toString(),
             text);
    TMenZhenRiZhiShuXie* again = open(sn, false);
    QCOMPARE(w<QTextEdit>(again, "textEdit_XiYi_XianBingShi")->toPlainText(), text);
    again->close();
}

void TestMenZhenRiZhiShuXie::printStoresTheLogFirst()
{
    printtest::printers({QStringLiteral("测试打印机")});
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("menzhenrizhi.lrxml")),
                                      RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi)
            > 0);
    QSignalSpy saved(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_MenZhenRiZhi_CunPan);
    const QString pdf = m_env->filePath(QStringLiteral("log.pdf"));
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, true);
    fill(window, true, QStringLiteral("印"));
    {
        printtest::PreviewToPdf preview(pdf);
        click(window, "pushButton_DaYin");
        QVERIFY(preview.written);
    }
    const int sn = latestLog();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(window->RiZhiSN(), sn);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    QVERIFY2(text.contains(QStringLiteral("印主诉")) && text.contains(QStringLiteral("张三")), qPrintable(text));

    // Printed again after a change: the same row, updated.
    w<QLineEdit>(window, "lineEdit_ZhongYi_ZhuShu")->setText(QStringLiteral("再印主诉"));
    {
        printtest::PreviewToPdf preview(pdf);
        click(window, "pushButton_DaYin");
        QVERIFY(preview.written);
    }
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 1);
    QCOMPARE(logValue(sn, QStringLiteral("ZHUSHU")).toString(), QStringLiteral("再印主诉"));
    QVERIFY(reporttest::squeezed(reporttest::pdfText(pdf)).contains(QStringLiteral("再印主诉")));
    QVERIFY(window);
    window->close();
    printtest::printers({});
}

void TestMenZhenRiZhiShuXie::quickPickInsertsAtTheCursor_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected");

    QTest::newRow("complaint replaced") << false << "pushButton_XiYiKuaiXuan_ZhuShu" << "lineEdit_XiYi_ZhuShu"
                                        << "旧的主诉" << 0 << 0 << 1 << "PICK" << "PICK";
    QTest::newRow("TCM complaint replaced") << true << "pushButton_ZhongYiKuaiXuan_ZhuShu" << "lineEdit_ZhongYi_ZhuShu"
                                            << "旧的" << 1 << 1 << 1 << "PICK" << "PICK";
    QTest::newRow("at the cursor") << false << "pushButton_XiYiKuaiXuan_XianBingShi" << "textEdit_XiYi_XianBingShi"
                                   << "ABCD" << 2 << 2 << 1 << "ABPICKCD" << "PICK";
    QTest::newRow("selection kept, at its cursor end")
        << false << "pushButton_XiYiKuaiXuan_MenZhenChuLi" << "textEdit_XiYi_MenZhenChuLi" << "ABCD" << 1 << 3 << 1
        << "ABCPICKD" << "PICK";
    QTest::newRow("selection made backwards")
        << true << "pushButton_ZhongYiKuaiXuan_BianZhengFenXi" << "textEdit_ZhongYi_BianZhengFenXi" << "ABCD" << 3
        << 1 << 1 << "APICKBCD" << "PICK";
    QTest::newRow("two picks joined") << true << "pushButton_ZhongYiKuaiXuan_MenZhenYiZhu"
                                      << "textEdit_ZhongYi_MenZhenYiZhu" << "" << 0 << 0 << 2 << "PICKPICK" << "PICK";
}

void TestMenZhenRiZhiShuXie::quickPickInsertsAtTheCursor()
{
    QFETCH(bool, zhongYi);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, picks);
    QFETCH(QString, after);
    QFETCH(QString, selected);

    // One phrase of every subject, so each button finds "PICK".
    int sn = 10;
    for (const QString& subject :
         {RivaZedIre::YuSheKeMu_BingShiZhuSu, RivaZedIre::YuSheKeMu_BingShiJiLu, RivaZedIre::YuSheKeMu_MenZhenChuLi,
          RivaZedIre::YuSheKeMu_BianZhengFenXi, RivaZedIre::YuSheKeMu_MenZhenYiZhu})
        QVERIFY(dm()->BaoCunBingLiYuShe(*Glo_DangQianHuiHua, true, ++sn, subject, QString(), QString(), QString(),
                                        QStringLiteral("PICK"), false));

    TMenZhenRiZhiShuXie* window = open(-1, zhongYi);
    QWidget* box = window->findChild<QWidget*>(field);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(before);
        line->setCursorPosition(position);
    } else {
        auto* edit = qobject_cast<QTextEdit*>(box);
        edit->setPlainText(before);
        QTextCursor c = edit->textCursor();
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
    for (int i = 0; i < picks; ++i) {
        CaiDanXuanZe menu(QStringLiteral("PICK"));
        window->findChild<QPushButton*>(button)->click();
        QCOMPARE(menu.count(), 1);
    }
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        QCOMPARE(line->text(), after);
        QCOMPARE(line->selectedText(), selected);
    } else {
        auto* edit = qobject_cast<QTextEdit*>(box);
        QCOMPARE(edit->toPlainText(), after);
        QCOMPARE(edit->textCursor().selectedText(), selected);
    }
    closeDropping(window);
}

void TestMenZhenRiZhiShuXie::quickPickMenuOffersOwnPresetsOfItsSubject()
{
    const QString diagnosis = RivaZedIre::YuSheKeMu_XiYiZhenDuan;
    TDengLuHuiHua doctor2;
    doctor2.USERSN = 2;
    QVERIFY(dm()->BaoCunBingLiYuShe(*Glo_DangQianHuiHua, true, 1, diagnosis, QStringLiteral("呼吸"),
                                    QStringLiteral("上感"), QString(), QStringLiteral("急性上呼吸道感染"), false));
    QVERIFY(dm()->BaoCunBingLiYuShe(*Glo_DangQianHuiHua, true, 2, diagnosis, QStringLiteral("呼吸"),
                                    QStringLiteral("肺炎"), QString(), QStringLiteral("社区获得性肺炎"), false));
    QVERIFY(dm()->BaoCunBingLiYuShe(*Glo_DangQianHuiHua, true, 3, diagnosis, QString(), QString(), QString(),
                                    QStringLiteral("高血压"), false));
    // Another doctor's shared preset and this doctor's TCM diagnosis are not offered here.
    QVERIFY(dm()->BaoCunBingLiYuShe(doctor2, true, 4, diagnosis, QString(), QString(), QString(),
                                    QStringLiteral("他人共享"), true));
    QVERIFY(dm()->BaoCunBingLiYuShe(*Glo_DangQianHuiHua, true, 5, RivaZedIre::YuSheKeMu_ZhongYiZhenDuan, QString(),
                                    QString(), QString(), QStringLiteral("风热犯肺"), false));

    TMenZhenRiZhiShuXie* window = open(-1, false);
    {
        CaiDanXuanZe menu;
        w<QPushButton>(window, "pushButton_XiYiKuaiXuan_MenZhenZhenDuan")->click();
        QCOMPARE(menu.entries, (QStringList{RivaZedIre::T170_XiuGaiWoDeYuShe.arg(diagnosis), QStringLiteral("-"),
                                            QStringLiteral("呼吸/肺炎/社区获得性肺炎"),
                                            QStringLiteral("呼吸/上感/急性上呼吸道感染"), QStringLiteral("高血压")}));
    }
    QCOMPARE(w<QTextEdit>(window, "textEdit_XiYi_MenZhenZhenDuan")->toPlainText(), QString());

    // Without presets of the subject: only the entry that opens the presets window.
    CaiDanXuanZe empty;
    w<QPushButton>(window, "pushButton_XiYiKuaiXuan_TiGeJianCha")->click();
    QCOMPARE(empty.entries, (QStringList{RivaZedIre::T170_XiuGaiWoDeYuShe.arg(RivaZedIre::YuSheKeMu_TiGeJianCha),
                                         QStringLiteral("-")}));
    window->close();
}

void TestMenZhenRiZhiShuXie::sideActionsOpenTheirWindows()
{
    TMenZhenRiZhiShuXie* window = open(-1, false);
    QVERIFY(w<QPushButton>(window, "pushButton_MuBan")->isVisible());
    QVERIFY(w<QPushButton>(window, "pushButton_AI")->isVisible());

    click(window, "pushButton_JiWangZhenLiao");
    auto* popUp = shelltest::dingCengChuangKou<TLiuLanJiWangJiuZhen>();
    QVERIFY(popUp);
    QCOMPARE(popUp->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 1);
    const QPoint under = w<QPushButton>(window, "pushButton_JiWangZhenLiao")
                             ->mapToGlobal(QPoint(0, w<QPushButton>(window, "pushButton_JiWangZhenLiao")->height()));
    QCOMPARE(popUp->geometry().topLeft(), under + QPoint(0, 1));
    popUp->close();

    click(window, "pushButton_KanFuJianTu");
    auto* viewer = shelltest::dingCengChuangKou<TTuPianChaKan>();
    QVERIFY(viewer);
    viewer->close();
    window->close();
}

void TestMenZhenRiZhiShuXie::assistantAsksAboutWhatIsWritten_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Western: no syndrome line")
        << false << QStringList{QStringLiteral("甲主诉"), QStringLiteral("甲病史"), QStringLiteral("甲体格"),
                                QStringLiteral("甲辅助"), QStringLiteral("甲诊断")};
    QTest::newRow("Chinese medicine")
        << true << QStringList{QStringLiteral("甲主诉"), QStringLiteral("甲病史"), QStringLiteral("甲望闻诊切"),
                               QStringLiteral("甲辅助"), QStringLiteral("甲辨证"), QStringLiteral("甲诊断")};
}

void TestMenZhenRiZhiShuXie::assistantAsksAboutWhatIsWritten()
{
    QFETCH(bool, zhongYi);
    QFETCH(QStringList, lines);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The service is a closed port of this machine: the question is queued all the same.
    // Its key is in a key file of the test's own (no keyring runs here).
    QTemporaryDir keys;
    miyao::SheZhiHouBeiWenJian(keys.filePath(QStringLiteral("ai-miyao.json")));
    miyao::XieRu(QStringLiteral("setting-611"), QStringLiteral("sk-test"));
    TIniCfgDataModule::ShiLi()->XieWenBen(600, QStringLiteral("DeepSeek"));
    TIniCfgDataModule::ShiLi()->XieWenBen(610, QStringLiteral("http://127.0.0.1:9/chat"));
    TMenZhenRiZhiShuXie* window = open(-1, zhongYi);
    fill(window, zhongYi, QStringLiteral("甲"));
    QMenu* menu = w<QPushButton>(window, "pushButton_AI")->menu();
    QVERIFY(menu);
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(entries, (QStringList{QStringLiteral("根据当前录入病历内容,自动同AI助手交互"), QStringLiteral("-"),
                                   QStringLiteral("征询这个病情如何"), QStringLiteral("-"),
                                   QStringLiteral("征询这个病情考虑什么诊断"), QStringLiteral("-"),
                                   QStringLiteral("征询这个疾病主流治疗方案病怎样的"), QStringLiteral("-"),
                                   QStringLiteral("征询这个疾病养生保健注意什么")}));
    QVERIFY(!menu->actions().first()->isEnabled());

    menu->actions().at(4)->trigger();
    QVERIFY(Glo_RenGongZhiNengHuiHuaFrm_ShiLi);
    QString asked;
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        QCOMPARE(Glo_RenGongZhiNengHuiHuaDuiLie.size(), 1);
        asked = Glo_RenGongZhiNengHuiHuaDuiLie.first().WenTi;
    }
    const QStringList expected = QStringList{QStringLiteral("男,") + Glo_NianLingWenBen(riZhiBingRen().CSRQ)} + lines
                                 + QStringList{QStringLiteral("请问这个病情考虑什么诊断?")};
    QCOMPARE(asked.split(QLatin1Char('\n')), expected);

    QThreadPool::globalInstance()->waitForDone(30000);
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        Glo_RenGongZhiNengHuiHuaDuiLie.clear();
    }
    delete Glo_RenGongZhiNengHuiHuaFrm_ShiLi;
    miyao::SheZhiHouBeiWenJian(QString());
    closeDropping(window);
    settle();
}

void TestMenZhenRiZhiShuXie::sectionRowGrowsWithItsText()
{
    TMenZhenRiZhiShuXie* window = open(-1, false);
    auto* row = w<QWidget>(window, "widget_XiYi_FuZhuJianCha");
    QCOMPARE(row->height(), 60);
    w<QTextEdit>(window, "textEdit_XiYi_FuZhuJianCha")->setPlainText(QStringLiteral("一行\n").repeated(30));
    QTRY_VERIFY(row->height() > 300);
    w<QTextEdit>(window, "textEdit_XiYi_FuZhuJianCha")->setPlainText(QStringLiteral("短"));
    QTRY_COMPARE(row->height(), 60);
    closeDropping(window);
}

void TestMenZhenRiZhiShuXie::takePrescriptionInsertsTheOrder_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("western") << false << true;
    QTest::newRow("chinese medicine") << true << true;
    QTest::newRow("picker cancelled") << false << false;
}

void TestMenZhenRiZhiShuXie::takePrescriptionInsertsTheOrder()
{
    QFETCH(bool, zhongYi);
    QFETCH(bool, accepted);
    QVERIFY(clinictest::addItem(960001, QStringLiteral("西药"), QStringLiteral("头孢克肟")));
    QVERIFY(clinictest::addOrder(7001, 1001, {{1, 960001, QStringLiteral("1"), 3, 2, QStringLiteral("12.5"),
                                               QStringLiteral("12.5")}}));
    int askedPatient = 0;
    bool askedUncharged = true;
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi(
        [&](TDengLuHuiHua*, const int& patient, QVariant* holder, const bool& uncharged, QWidget*) {
            askedPatient = patient;
            askedUncharged = uncharged;
            if (!accepted)
                return 0;
            holder[0] = 7001;
            return 1;
        });

    TMenZhenRiZhiShuXie* window = open(-1, zhongYi);
    auto* box = w<QTextEdit>(window, zhongYi ? "textEdit_ZhongYi_ZhongYiZhiFa" : "textEdit_XiYi_MenZhenChuLi");
    box->setPlainText(QStringLiteral("前文"));
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    click(window, zhongYi ? "pushButton_ZhongYiKuaiXuan_ZhongYiZhiFa_TiChuFang"
                          : "pushButton_XiYiKuaiXuan_MenZhenChuLi_TiChuFang_2");
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});

    // Every order of the patient is offered, charged or not.
    QCOMPARE(askedPatient, 1001);
    QVERIFY(!askedUncharged);
    if (accepted) {
        QVERIFY2(box->toPlainText().startsWith(QStringLiteral("前文")), qPrintable(box->toPlainText()));
        QVERIFY2(box->toPlainText().contains(QStringLiteral("头孢克肟")), qPrintable(box->toPlainText()));
        // The inserted text stays selected for the doctor to edit or remove.
        QVERIFY(box->textCursor().selectedText().contains(QStringLiteral("头孢克肟")));
        QVERIFY(box->hasFocus());
    } else {
        QCOMPARE(box->toPlainText(), QStringLiteral("前文"));
    }
    closeDropping(window);
}

void TestMenZhenRiZhiShuXie::closingWithTypingAsks_data()
{
    shelltest::guanBiHang();
}

void TestMenZhenRiZhiShuXie::closingWithTypingAsks()
{
    QFETCH(bool, titleBar);
    QFETCH(int, answer);
    QPointer<TMenZhenRiZhiShuXie> window = open(-1, false);
    auto closeWindow = [&] {
        if (titleBar)
            window->close();
        else
            click(window, "pushButton_QuXiao");
        settle();
    };
    // Opened and left: no question.
    {
        shelltest::XiaoXi none;
        closeWindow();
        QVERIFY(none.texts.isEmpty());
        QVERIFY(!window);
    }

    window = open(-1, false);
    auto* complaint = w<QLineEdit>(window, "lineEdit_XiYi_ZhuShu");
    complaint->setFocus();
    // Typed through the input method, as Chinese is.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("咳嗽三天"));
    QCoreApplication::sendEvent(complaint, &typed);
    const QString title = window->windowTitle();
    {
        // Esc drops nothing: the window stays with what was typed.
        shelltest::XiaoXi none;
        QTest::keyClick(complaint, Qt::Key_Escape);
        settle();
        QVERIFY(none.texts.isEmpty());
        QVERIFY(window && window->isVisible());
        QCOMPARE(complaint->text(), QStringLiteral("咳嗽三天"));
    }
    {
        shelltest::XiaoXi asked{QMessageBox::StandardButton(answer)};
        closeWindow();
        QCOMPARE(asked.texts.value(0), shelltest::baoCunXunWen(title));
    }
    const int logs = scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt();
    if (answer == QMessageBox::Cancel) {
        QVERIFY(window && window->isVisible());
        QCOMPARE(complaint->text(), QStringLiteral("咳嗽三天"));
        QCOMPARE(logs, 0);
        closeDropping(window);
        return;
    }
    QVERIFY(!window);
    QCOMPARE(logs, answer == QMessageBox::Save ? 1 : 0);
    if (answer == QMessageBox::Save)
        QCOMPARE(logValue(latestLog(), QStringLiteral("ZHUSHU")).toString(), QStringLiteral("咳嗽三天"));
}

void TestMenZhenRiZhiShuXie::growsWithItsFontUpToTheScreen()
{
    // At the largest font of the menu the TCM form is taller than the form's
    // size: on the larger screen the window shows it whole, the order's field
    // (门诊医嘱) in view; on the smaller one it is as high as the screen lets
    // it and scrolls the rest.
    const QFont font = QApplication::font();
    const auto keptFont = qScopeGuard([&font] { QApplication::setFont(font); });
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 16));
    for (const QSize& size : {QSize(1600, 1000), QSize(1366, 768)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->name() == name)
                screen = s;
        }
        QVERIFY2(screen, "the tests' offscreen platform has both screens");
        const QRect room = screen->availableGeometry();
        auto* window = new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, riZhiBingRen(), -1, true, nullptr);
        // Centred on that screen, as over a main window filling it.
        window->move(room.center() - QPoint(window->width() / 2, window->height() / 2));
        window->setScreen(screen);
        window->show();
        settle();
        const QString where = QStringLiteral("%1: window %2x%3 at %4,%5")
                                  .arg(name)
                                  .arg(window->width())
                                  .arg(window->height())
                                  .arg(window->x() - room.x())
                                  .arg(window->y() - room.y());
        auto* area = w<QScrollArea>(window, "scrollArea_ZhongYi");
        QVERIFY2(room.contains(QRect(window->pos(), window->size() + QSize(0, 30))), qPrintable(where));
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        if (size.height() == 1000) {
            QVERIFY2(area->verticalScrollBar()->maximum() == 0, qPrintable(where));
            auto* order = w<QWidget>(window, "widget_ZhongYi_MenZhenYiZhu");
            const QRect shown(order->mapTo(area->viewport(), QPoint(0, 0)), order->size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(where));
        } else {
            QVERIFY2(window->height() + 30 + 4 >= room.height() - 1, qPrintable(where));
        }
        closeDropping(window);
        settle();
    }
}

void TestMenZhenRiZhiShuXie::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenRiZhiShuXie"),
                     [] { return new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, riZhiBingRen(), -1, false, nullptr); });
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenRiZhiShuXie-ZhongYi"),
                     [] { return new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, riZhiBingRen(), -1, true, nullptr); });
}

QTEST_MAIN(TestMenZhenRiZhiShuXie)
#include "tst_menzhenrizhishuxie.moc"
