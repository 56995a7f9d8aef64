#include "AiTest.h"
#include "shell/ShellTest.h"
#include "support/LiaoTianFuWuQi.h"
#include "support/FitCheck.h"
#include "support/TestMain.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNengJieKouSheZhi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

using namespace aitest;

// The chat window: opening, sending, the poll, clearing, closing with a typed
// question, and the questions the visit windows build.
class TestHuiHuaChuangKou : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutTheRightNothingOpens();
    void menuActionsCheckTheirRights();
    void oneWindowRaisedAgain();
    void providerPreselection_data();
    void providerPreselection();
    void sendingAndShowingAnswers();
    void refusedSendsSayWhyAndKeepTheText_data();
    void refusedSendsSayWhyAndKeepTheText();
    void saysWhenNoServiceIsSetUp();
    void visitQuestionsAreQueuedOrSayWhy();
    void clearing();
    void clearingKeepsAnswersOnTheirWay();
    void clearingSaysWhichQuestionsGoUnsent();
    void answersShownOnceAcrossWindows();
    void closingWithATypedQuestionAsks_data();
    void closingWithATypedQuestionAsks();
    void visitQuestions();
    void fitsEveryScreen();

private:
    TRenGongZhiNengHuiHuaFrm* window() const { return Glo_RenGongZhiNengHuiHuaFrm_ShiLi; }
    template <class T>
    T* w(const char* name) const
    {
        return window()->findChild<T*>(QLatin1String(name));
    }
    void poll() { QMetaObject::invokeMethod(window(), "XianShiXinHuiDa"); }
    QString status() const { return w<QLabel>("label_ZhuangTai")->text(); }
    QString transcript() const { return w<QPlainTextEdit>("plainTextEdit_NeiRong")->toPlainText(); }
    void type(const QString& text)
    {
        auto* input = w<QPlainTextEdit>("plainTextEdit_FaSong");
        input->setFocus();
        // As an input method commits Chinese text.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(input, &commit);
    }
    void choose(const QString& provider)
    {
        auto* box = w<QComboBox>("comboBox_MoRenFuWuShang");
        box->setCurrentIndex(box->findData(provider));
    }
    // The server answers every provider, each with a key.
    void pointAt(const LiaoTianFuWuQi& server)
    {
        for (quint32 key : {610u, 630u, 650u, 670u}) {
            HuanJing::xie(key, server.url());
            miyao::XieRu(QStringLiteral("setting-%1").arg(key + 1), QStringLiteral("sk-test"));
        }
    }

    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestHuiHuaChuangKou::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestHuiHuaChuangKou::init()
{
    m_env = std::make_unique<HuanJing>();
}

void TestHuiHuaChuangKou::cleanup()
{
    if (window())
        window()->SheZhiYouXiuGai(false);
    delete window();
    QVERIFY(!window());
    m_env.reset();
}

void TestHuiHuaChuangKou::withoutTheRightNothingOpens()
{
    TDengLuHuiHua nurse;
    nurse.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    HuanJing::xie(600, QStringLiteral("DeepSeek"));
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen(&nurse, QString(), QStringLiteral("问")));
    QVERIFY(!window());
    // Nor a visit window's question that is not asked.
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&nurse, TBingRenDangAn(), QStringLiteral("请问?"),
                                                   QStringLiteral("感冒"), QStringLiteral("  ")));
    QVERIFY(!window());
    QVERIFY(HuanJing::duiLie().isEmpty());
}

void TestHuiHuaChuangKou::menuActionsCheckTheirRights()
{
    shelltest::HuanJing db;
    QVERIFY(db.ok());
    QVERIFY(dm()->ShouQuan(1, {13010, 13020}, {false, false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    shelltest::dengLu<TYongHuDengLu>();
    auto action = [main](const char* name) { return main->findChild<QAction*>(QLatin1String(name)); };

    {
        shelltest::XiaoXi messages;
        action("action_DiaoYongRenGongZhiNengHuiHua")->trigger();
        action("action_RenGongZhiNengJieKouSheZhi")->trigger();
        QTRY_COMPARE(messages.texts.size(), 2);
        QVERIFY2(clinictest::nth(messages.texts, 0).contains(QStringLiteral("调用人工智能(AI)助手会话")), qPrintable(clinictest::nth(messages.texts, 0)));
        QVERIFY2(clinictest::nth(messages.texts, 1).contains(QStringLiteral("人工智能服务接口设置")), qPrintable(clinictest::nth(messages.texts, 1)));
        QVERIFY(!window());
    }

    // Granted (read at login): the chat window opens once, and the dialog runs modally.
    QVERIFY(dm()->ShouQuan(1, {13010, 13020}, {true, true}));
    action("action_ChongXinDengLuRuanJian")->trigger();
    shelltest::dengLu<TYongHuDengLu>();
    action("action_DiaoYongRenGongZhiNengHuiHua")->trigger();
    TRenGongZhiNengHuiHuaFrm* chat = window();
    QVERIFY(chat && chat->isVisible());
    QCOMPARE(chat->parentWidget(), main);
    action("action_DiaoYongRenGongZhiNengHuiHua")->trigger();
    QCOMPARE(window(), chat);
    QVERIFY(HuanJing::duiLie().isEmpty());
    shelltest::JianShi<TRenGongZhiNengJieKouSheZhi> settings([](TRenGongZhiNengJieKouSheZhi* d) { d->reject(); });
    action("action_RenGongZhiNengJieKouSheZhi")->trigger();
    QCOMPARE(settings.count(), 1);

    delete main;
    Glo_ZhuChuangKou = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window());
}

void TestHuiHuaChuangKou::oneWindowRaisedAgain()
{
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString()));
    TRenGongZhiNengHuiHuaFrm* first = window();
    QVERIFY(first && first->isVisible());
    first->showMinimized();
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("   ")));
    QCOMPARE(window(), first);
    QVERIFY(!first->isMinimized());
    QVERIFY(HuanJing::duiLie().isEmpty());
    // Closing deletes it; the next question opens a new one.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window());
}

void TestHuiHuaChuangKou::providerPreselection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("DeepSeek") << "DeepSeek" << "DeepSeek";
    QTest::newRow("with blanks") << " DeepSeek " << "";
    QTest::newRow("unknown") << "Gemini" << "";
}

void TestHuiHuaChuangKou::providerPreselection()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    LiaoTianFuWuQi server;
    pointAt(server);
    HuanJing::xie(600, stored);
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    QCOMPARE(window()->DangQianFuWuShang(), shown);
    // A visit window's question goes to the stored provider, trimmed.
    const bool queued = TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("问"));
    QCOMPARE(queued, stored.trimmed() == QLatin1String("DeepSeek"));
    if (queued) {
        QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
        QCOMPARE(HuanJing::duiLie().first().FuWuShang, QStringLiteral("DeepSeek"));
    } else {
        QVERIFY(HuanJing::duiLie().isEmpty());
    }
}

void TestHuiHuaChuangKou::sendingAndShowingAnswers()
{
    LiaoTianFuWuQi server;
    pointAt(server);
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    choose(QStringLiteral("Doubao"));
    type(QStringLiteral("  第一问 %1 %2  "));
    w<QPushButton>("pushButton_FaSong")->click();
    QCOMPARE(w<QPlainTextEdit>("plainTextEdit_FaSong")->toPlainText(), QString());
    QCOMPARE(status(), QStringLiteral("..."));
    QVERIFY(!window()->YouWeiBaoCunXiuGai());
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    choose(QStringLiteral("OpenAI"));
    type(QStringLiteral("第二问"));
    w<QPushButton>("pushButton_FaSong")->click();
    QTRY_VERIFY(HuanJing::duiLie().value(1).YiHuiDa);
    QCOMPARE(yongHuXiaoXi(server.requests().first().body), QStringLiteral("第一问 %1 %2"));

    // Both answers at the next tick, in queue order, the "%1" as typed.
    QCOMPARE(transcript(), QString());
    poll();
    const QList<TRenGongZhiNengHuiHuaJiLu> records = HuanJing::duiLie();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QString expected;
    for (const TRenGongZhiNengHuiHuaJiLu& r : records) {
        QVERIFY(r.YiXianShi);
        expected += QStringLiteral("^^^^[用户]^^^^\n发送:") + r.FaSongShiJian.toString(format) + QLatin1Char('\n') + r.WenTi
                    + QStringLiteral("\n\n====[") + r.FuWuShangXianShiMing + QStringLiteral("]====\n接收:")
                    + r.HuiDaShiJian.toString(format) + QLatin1Char('\n') + r.HuiDa + QLatin1Char('\n');
    }
    QCOMPARE(transcript() + QLatin1Char('\n'), expected);
    QVERIFY(transcript().contains(QStringLiteral("第一问 %1 %2\n\n====[豆包-火山方舟]====")));
    QVERIFY(transcript().contains(QStringLiteral("答:第二问")));
    // Shown once only.
    poll();
    QCOMPARE(transcript() + QLatin1Char('\n'), expected);
}

void TestHuiHuaChuangKou::refusedSendsSayWhyAndKeepTheText_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("message");
    QTest::newRow("no provider") << "" << "问" << true << false << "需要先选择一个AI服务商...";
    QTest::newRow("blank input") << "DeepSeek" << "   " << true << false << "需要先输入发送信息,才能发送...";
    QTest::newRow("no key") << "Doubao" << "问" << false << false
                            << rengongzhineng::MeiYouMiYaoWenBen(QStringLiteral("豆包-火山方舟"));
    // Held past the wait (here by this very thread): really busy.
    QTest::newRow("queue busy") << "DeepSeek" << "问" << true << true << "正在等待上一条信息响应,现在不能再次发送...";
}

void TestHuiHuaChuangKou::refusedSendsSayWhyAndKeepTheText()
{
    QFETCH(QString, provider);
    QFETCH(QString, typed);
    QFETCH(bool, key);
    QFETCH(bool, busy);
    QFETCH(QString, message);
    LiaoTianFuWuQi server;
    if (key)
        pointAt(server);
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    choose(provider);
    type(typed);
    if (busy)
        Glo_RenGongZhiNengHuiHuaSuo.lock();
    w<QPushButton>("pushButton_FaSong")->click();
    if (busy)
        Glo_RenGongZhiNengHuiHuaSuo.unlock();
    QCOMPARE(status(), message);
    QCOMPARE(w<QPlainTextEdit>("plainTextEdit_FaSong")->toPlainText(), typed);
    QVERIFY(HuanJing::duiLie().isEmpty());
    QCOMPARE(server.count(), 0);
}

void TestHuiHuaChuangKou::saysWhenNoServiceIsSetUp()
{
    // Nothing set up: said as the window opens.
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    QVERIFY2(status().startsWith(QStringLiteral("还没有设置AI服务")), qPrintable(status()));
    delete window();
    // A provider without its key.
    HuanJing::xie(600, QStringLiteral("OpenAI"));
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    QCOMPARE(status(), rengongzhineng::MeiYouMiYaoWenBen(QStringLiteral("OpenAI")));
    delete window();
    // Set up: nothing to say.
    LiaoTianFuWuQi server;
    pointAt(server);
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    QCOMPARE(status(), QStringLiteral("..."));
    delete window();
    // Set up, but an older version's key still in the clear in a settings
    // file that takes no write: said.
    HuanJing::xie(631, QStringLiteral("sk-old"));
    m_env->juJueXieRu(true);
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    m_env->juJueXieRu(false);
    QVERIFY2(status().contains(QStringLiteral("仍以明文留在本机的设置文件里")), qPrintable(status()));
}

void TestHuiHuaChuangKou::visitQuestionsAreQueuedOrSayWhy()
{
    TBingRenDangAn patient;
    patient.XB = QStringLiteral("男");
    // No provider chosen anywhere: nothing sent, and the chat window says why.
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&m_login, patient, QStringLiteral("请问?"), QStringLiteral("感冒"),
                                                   QStringLiteral("麻黄 10g")));
    QVERIFY2(status() == QStringLiteral("没有发送:请先在上面选择AI服务商"), qPrintable(status()));
    // A provider without its key: the same.
    HuanJing::xie(600, QStringLiteral("DeepSeek"));
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&m_login, patient, QStringLiteral("请问?"), QStringLiteral("感冒"),
                                                   QStringLiteral("麻黄 10g")));
    QCOMPARE(status(), rengongzhineng::MeiYouMiYaoWenBen(QStringLiteral("DeepSeek-深度求索")));
    QVERIFY(HuanJing::duiLie().isEmpty());

    // An order without prescription text: nothing asked, and said.
    LiaoTianFuWuQi server;
    pointAt(server);
    window()->SheZhiZhuangTai(QStringLiteral("..."));
    QVERIFY(!TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&m_login, patient, QStringLiteral("请问?"), QStringLiteral("感冒"),
                                                   QStringLiteral(" \n ")));
    QCOMPARE(status(), QStringLiteral("这张医嘱没有处方内容,没有向AI助手提问"));
    QVERIFY(HuanJing::duiLie().isEmpty());

    // The queue held for a moment by another thread (the poll, a worker
    // storing an answer): the question waits and is queued, not dropped.
    std::thread other = HuanJing::chiYouDuiLie(std::chrono::milliseconds(300));
    const bool queued = TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&m_login, patient, QStringLiteral("请问?"),
                                                              QStringLiteral("感冒"), QStringLiteral("麻黄 10g"));
    other.join();
    QVERIFY(queued);
    QCOMPARE(HuanJing::duiLie().size(), 1);
    QTRY_COMPARE(server.count(), 1);
}

void TestHuiHuaChuangKou::clearing()
{
    LiaoTianFuWuQi server;
    pointAt(server);
    HuanJing::xie(600, QStringLiteral("TongYong"));
    QVERIFY(TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("问")));
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    poll();
    QVERIFY(!transcript().isEmpty());

    // Busy for an instant: the transcript is emptied, the queue kept, and the status says so.
    Glo_RenGongZhiNengHuiHuaSuo.lock();
    w<QPushButton>("pushButton_QingKong")->click();
    Glo_RenGongZhiNengHuiHuaSuo.unlock();
    QCOMPARE(transcript(), QString());
    QCOMPARE(status(), QStringLiteral("清空失败，当前正在处理会话消息..."));
    QCOMPARE(HuanJing::duiLie().size(), 1);

    w<QPushButton>("pushButton_QingKong")->click();
    QVERIFY(HuanJing::duiLie().isEmpty());
}

void TestHuiHuaChuangKou::clearingKeepsAnswersOnTheirWay()
{
    LiaoTianFuWuQi server;
    server.delayMs = 600;
    pointAt(server);
    HuanJing::xie(600, QStringLiteral("TongYong"));
    QVERIFY(TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("先问")));
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    poll();
    QVERIFY(TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("慢问题")));
    QTRY_COMPARE(server.count(), 2);

    // Cleared while the second is being answered: the first goes, the second
    // stays, and the status says its answer will still come.
    w<QPushButton>("pushButton_QingKong")->click();
    QCOMPARE(transcript(), QString());
    QCOMPARE(status(), QStringLiteral("已清空;1个问题仍在回答,答案到达后会显示"));
    QCOMPARE(HuanJing::duiLie().size(), 1);
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    poll();
    QVERIFY2(transcript().contains(QStringLiteral("答:慢问题")), qPrintable(transcript()));
    QVERIFY(!transcript().contains(QStringLiteral("答:先问")));
}

void TestHuiHuaChuangKou::clearingSaysWhichQuestionsGoUnsent()
{
    LiaoTianFuWuQi server;
    pointAt(server);
    HuanJing::xie(600, QStringLiteral("TongYong"));
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    // Every thread of the pool busy: the question is queued, its worker not begun.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore started;
    QSemaphore release;
    pool->start([&] {
        started.release();
        release.acquire();
    });
    started.acquire();
    const bool queued = TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("没发出的问题"));
    w<QPushButton>("pushButton_QingKong")->click();
    const QString said = status();
    const QList<TRenGongZhiNengHuiHuaJiLu> left = HuanJing::duiLie();
    release.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    QVERIFY(queued);
    QCOMPARE(said, QStringLiteral("已清空;1个问题还没有发出,已取消,不会发送"));
    QVERIFY(left.isEmpty());
    // Its worker found it gone: never sent.
    QCOMPARE(server.count(), 0);
    QVERIFY(HuanJing::duiLie().isEmpty());
}

void TestHuiHuaChuangKou::answersShownOnceAcrossWindows()
{
    LiaoTianFuWuQi server;
    pointAt(server);
    HuanJing::xie(600, QStringLiteral("DeepSeek"));
    QVERIFY(TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QStringLiteral("甲")));
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    poll();
    QVERIFY(transcript().contains(QStringLiteral("答:甲")));
    window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Answered while no window was open: shown by the next window, the earlier one not again.
    TDeepSeek_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");
    QVERIFY(a.TiWen_YiBu(QStringLiteral("乙")));
    QTRY_VERIFY(HuanJing::duiLie().value(1).YiHuiDa);
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    poll();
    QVERIFY(transcript().contains(QStringLiteral("答:乙")));
    QVERIFY(!transcript().contains(QStringLiteral("答:甲")));
}

void TestHuiHuaChuangKou::closingWithATypedQuestionAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // 0: nothing is asked
    QTest::newRow("no: kept") << "没发出去的问题" << int(QMessageBox::No);
    QTest::newRow("yes: dropped") << "没发出去的问题" << int(QMessageBox::Yes);
    QTest::newRow("only blanks") << " \n " << 0;
}

// A typed question is kept nowhere: closing asks whether to drop it, never
// offers to save it, and sends nothing.
void TestHuiHuaChuangKou::closingWithATypedQuestionAsks()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    LiaoTianFuWuQi server;
    pointAt(server);
    HuanJing::xie(600, QStringLiteral("DeepSeek"));
    TRenGongZhiNengHuiHuaFrm::TiWen(&m_login, QString(), QString());
    QPointer<TRenGongZhiNengHuiHuaFrm> opened = window();
    type(typed);
    DaFu answerer(answer ? answer : int(QMessageBox::Yes));
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(answerer.texts.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(clinictest::nth(answerer.texts, 0),
                 QStringLiteral("“人工智能(AI)助手对话”里输入的问题还没有发送,关闭后它将丢失,确认关闭吗?"));
        QCOMPARE(answerer.buttons.first(), QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(opened.isNull(), answer != QMessageBox::No);
    if (answer == QMessageBox::No)
        QCOMPARE(w<QPlainTextEdit>("plainTextEdit_FaSong")->toPlainText(), typed);
    QVERIFY(HuanJing::duiLie().isEmpty());
    QCOMPARE(server.count(), 0);
}

void TestHuiHuaChuangKou::visitQuestions()
{
    TBingRenDangAn patient;
    patient.XB = QStringLiteral("女");
    patient.CSRQ = QDateTime(QDate::currentDate().addYears(-40).addDays(-3), QTime(8, 0));
    const QString who = QStringLiteral("女,") + Glo_NianLingWenBen(patient.CSRQ);
    const QStringList sections{QStringLiteral(" 头痛3天 "), QString(), QStringLiteral("T 37.5"), QString(),
                               QStringLiteral("感冒 ")};
    QCOMPARE(TRenGongZhiNengHuiHuaFrm::MenZhenRiZhiWenTi(patient, false, QStringLiteral(" 请问? "), sections,
                                                         QStringLiteral("风寒")),
             who + QStringLiteral("\n头痛3天\n\nT 37.5\n\n感冒\n 请问? "));
    QCOMPARE(TRenGongZhiNengHuiHuaFrm::MenZhenRiZhiWenTi(patient, true, QStringLiteral("请问?"), sections,
                                                         QStringLiteral(" 风寒 "))
                 .split(QLatin1Char('\n')),
             (QStringList{who, QStringLiteral("头痛3天"), QString(), QStringLiteral("T 37.5"), QString(),
                          QStringLiteral("风寒"), QStringLiteral("感冒"), QStringLiteral("请问?")}));
    QCOMPARE(TRenGongZhiNengHuiHuaFrm::YiZhuWenTi(patient, QStringLiteral("请问?"), QStringLiteral(" 感冒 "),
                                                  QStringLiteral("\n麻黄 10g\n")),
             who + QStringLiteral("\n感冒\n麻黄 10g\n请问?"));

    // Through the chat window into the queue.
    LiaoTianFuWuQi server;
    pointAt(server);
    HuanJing::xie(600, QStringLiteral("OpenAI"));
    QVERIFY(TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(&m_login, patient, QStringLiteral("请问?"), QStringLiteral("感冒"),
                                                  QStringLiteral("麻黄 10g")));
    QTRY_COMPARE(server.count(), 1);
    QCOMPARE(yongHuXiaoXi(server.requests().first().body), who + QStringLiteral("\n感冒\n麻黄 10g\n请问?"));
}

void TestHuiHuaChuangKou::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TRenGongZhiNengHuiHuaFrm"),
                     [this] { return new TRenGongZhiNengHuiHuaFrm(&m_login); });
}

QTEST_MAIN(TestHuiHuaChuangKou)
#include "tst_huihuachuangkou.moc"
