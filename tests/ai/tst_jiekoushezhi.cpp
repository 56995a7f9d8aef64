#include "AiTest.h"
#include "support/LiaoTianFuWuQi.h"
#include "support/FitCheck.h"
#include "support/TestMain.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TRenGongZhiNengJieKouSheZhi.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace aitest;

// The service settings dialog and the account queries it runs.
class TestJieKouSheZhi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsAndSavesEveryPage();
    void escapeAsksBeforeDroppingEdits_data();
    void escapeAsksBeforeDroppingEdits();
    void testButtonUsesTheTypedValues();
    void plainHttpAddressesAreRefusedOnSaving();
    void failedKeySaveKeepsTheDialogAndTheKey();
    void settingsNotStoredKeepTheDialog();
    void keyLeftInTheClearIsSaidOnItsPage();
    void overallLimitTakesOnlyWhatWorks();
    void notesSayWhereQuestionsGoAndWhatTheyCarry();
    void balanceText_data();
    void balanceText();
    void modelListText_data();
    void modelListText();
    void queriesGoToTheirAddress();
    void fitsEveryScreen();

private:
    TRenGongZhiNengJieKouSheZhi* open();
    QLineEdit* field(const char* name) { return m_dialog->findChild<QLineEdit*>(QLatin1String(name)); }
    QString result(const char* provider)
    {
        return m_dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_CeShi_") + QLatin1String(provider))
            ->toPlainText();
    }
    void click(const char* name) { m_dialog->findChild<QPushButton*>(QLatin1String(name))->click(); }

    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
    QPointer<TRenGongZhiNengJieKouSheZhi> m_dialog;
};

void TestJieKouSheZhi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestJieKouSheZhi::init()
{
    m_env = std::make_unique<HuanJing>();
}

void TestJieKouSheZhi::cleanup()
{
    delete m_dialog.data();
    m_env.reset();
}

TRenGongZhiNengJieKouSheZhi* TestJieKouSheZhi::open()
{
    delete m_dialog.data();
    m_dialog = new TRenGongZhiNengJieKouSheZhi(&m_login);
    m_dialog->show();
    return m_dialog;
}

void TestJieKouSheZhi::loadsAndSavesEveryPage()
{
    open();
    auto* box = m_dialog->findChild<QComboBox*>(QStringLiteral("comboBox_MoRenFuWuShang"));
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(m_dialog->findChild<QTabWidget*>()->currentIndex(), 0);
    // Keys and organisations are typed blind.
    for (const char* name : {"lineEdit_DeepSeek_APIKey", "lineEdit_OpenAI_APIKey", "lineEdit_OpenAI_OrganID",
                             "lineEdit_Doubao_APIKey", "lineEdit_TongYong_APIKey"})
        QCOMPARE(field(name)->echoMode(), QLineEdit::Password);

    box->setCurrentIndex(box->findData(QStringLiteral("Doubao")));
    field("lineEdit_DeepSeek_MaxToken")->setText(QStringLiteral(" 9000 "));
    field("lineEdit_DeepSeek_BalanceQueryURL")->setText(QStringLiteral("http://127.0.0.1:1/b"));
    field("lineEdit_OpenAI_OrganID")->setText(QStringLiteral("org-typed"));
    field("lineEdit_Doubao_APIKey")->setText(QStringLiteral("sk-typed"));
    field("lineEdit_TongYong_Temperature")->setText(QStringLiteral("5"));
    field("lineEdit_ZongShiXian")->setText(QStringLiteral("60"));
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));

    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    QCOMPARE(store->DuWenBen(600).toString(), QStringLiteral("Doubao"));
    QCOMPARE(store->DuWenBen(614).toString(), QStringLiteral("9000"));
    QCOMPARE(store->DuWenBen(616).toString(), QStringLiteral("http://127.0.0.1:1/b"));
    QCOMPARE(store->DuWenBen(675).toString(), QStringLiteral("5"));
    QCOMPARE(store->DuWenBen(601).toString(), QStringLiteral("60"));
    // Every provider key is written, empty where nothing was typed; secrets never.
    for (quint32 key : {610u, 612u, 615u, 617u, 630u, 632u, 634u, 635u, 637u, 650u, 652u, 654u, 655u, 670u, 672u, 674u})
        QVERIFY2(store->DuWenBen(key).isValid() && store->DuWenBen(key).toString().isEmpty(), qPrintable(QString::number(key)));
    for (quint32 key : {611u, 631u, 636u, 651u, 671u})
        QCOMPARE(store->DuWenBen(key).toString(), QString());
    QCOMPARE(miyao::DuQu(QStringLiteral("setting-651")), QStringLiteral("sk-typed"));

    // Opened again: what was saved, the secrets masked in their fields.
    open();
    QCOMPARE(m_dialog->findChild<QComboBox*>(QStringLiteral("comboBox_MoRenFuWuShang"))->currentData().toString(),
             QStringLiteral("Doubao"));
    QCOMPARE(field("lineEdit_DeepSeek_MaxToken")->text(), QStringLiteral("9000"));
    QCOMPARE(field("lineEdit_OpenAI_OrganID")->text(), QStringLiteral("org-typed"));
    QCOMPARE(field("lineEdit_Doubao_APIKey")->text(), QStringLiteral("sk-typed"));
    QCOMPARE(field("lineEdit_ZongShiXian")->text(), QStringLiteral("60"));
}

void TestJieKouSheZhi::escapeAsksBeforeDroppingEdits_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::newRow("nothing changed: no question") << false << int(QMessageBox::Cancel);
    QTest::newRow("cancel keeps the dialog") << true << int(QMessageBox::Cancel);
    QTest::newRow("discard keeps the store") << true << int(QMessageBox::Discard);
    QTest::newRow("save stores") << true << int(QMessageBox::Save);
}

void TestJieKouSheZhi::escapeAsksBeforeDroppingEdits()
{
    QFETCH(bool, edit);
    QFETCH(int, answer);
    HuanJing::xie(600, QStringLiteral("Unknown"));
    HuanJing::xie(612, QStringLiteral("deepseek-chat"));
    open();
    QCOMPARE(m_dialog->findChild<QComboBox*>(QStringLiteral("comboBox_MoRenFuWuShang"))->currentIndex(), -1);
    QCOMPARE(field("lineEdit_DeepSeek_Model")->text(), QStringLiteral("deepseek-chat"));
    if (edit) {
        field("lineEdit_DeepSeek_Model")->clear();
        QTest::keyClicks(field("lineEdit_DeepSeek_Model"), QStringLiteral("changed"));
    }
    DaFu answerer(answer);
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    QCOMPARE(answerer.texts.size(), edit ? 1 : 0);
    QCOMPARE(m_dialog->isVisible(), answer == QMessageBox::Cancel && edit);
    const bool saved = edit && answer == QMessageBox::Save;
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(612).toString(),
             saved ? QStringLiteral("changed") : QStringLiteral("deepseek-chat"));
    // Saving without a provider chosen stores none.
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(600).toString(), saved ? QString() : QStringLiteral("Unknown"));
}

void TestJieKouSheZhi::testButtonUsesTheTypedValues()
{
    LiaoTianFuWuQi server;
    server.answer = QStringLiteral("你好!");
    HuanJing::xie(670, QStringLiteral("http://127.0.0.1:1/stored"));
    open();
    field("lineEdit_TongYong_BaseURL")->setText(QStringLiteral("  ") + server.url() + QStringLiteral(" "));
    field("lineEdit_TongYong_APIKey")->setText(QStringLiteral("sk-page"));
    click("pushButton_CeShi_TongYong");
    QVERIFY2(result("TongYong").endsWith(QStringLiteral("\n你好!\n")), qPrintable(result("TongYong")));
    QVERIFY(result("TongYong").startsWith(QStringLiteral("你好,我是")));
    QCOMPARE(server.requests().first().headers.value("authorization"), QByteArray("Bearer sk-page"));
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(670).toString(), QStringLiteral("http://127.0.0.1:1/stored"));

    // A failed test says so before the reason.
    server.mode = LiaoTianFuWuQi::DaFu::Refused401;
    click("pushButton_CeShi_TongYong");
    QVERIFY(result("TongYong").startsWith(QStringLiteral("操作失败!\n你好,我是")));
    QVERIFY(result("TongYong").contains(QStringLiteral("Authentication Fails")));
    field("lineEdit_TongYong_BaseURL")->clear();
    click("pushButton_CeShi_TongYong");
    QVERIFY(result("TongYong").startsWith(QStringLiteral("操作失败!\n")));

    // Every field empty, no key: says so, and nothing goes to the provider's
    // public address (nor anywhere else).
    click("pushButton_CeShi_DeepSeek");
    QCOMPARE(result("DeepSeek"), QStringLiteral("操作失败!\n你好,我是门诊管理系统\n")
                                     + rengongzhineng::MeiYouMiYaoWenBen(QStringLiteral("DeepSeek-深度求索")));
    click("pushButton_YuEChaXun_DeepSeek");
    QCOMPARE(result("DeepSeek"), rengongzhineng::MeiYouMiYaoWenBen(QStringLiteral("DeepSeek-深度求索")));
    QCOMPARE(server.count(), 2);
    QCOMPARE(m_env->waiWang().count(), 0);
}

void TestJieKouSheZhi::plainHttpAddressesAreRefusedOnSaving()
{
    open();
    field("lineEdit_DeepSeek_BaseURL")->setText(QStringLiteral("http://127.0.0.1:8080/chat/completions"));
    field("lineEdit_OpenAI_ModelsQueryURL")->setText(QStringLiteral("http://ai.clinic.example/v1/models"));
    {
        DaFu answerer(QMessageBox::Ok);
        click("pushButton_BaoCunBingTuiChu");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(clinictest::nth(answerer.texts, 0).contains(QStringLiteral("https://")), qPrintable(clinictest::nth(answerer.texts, 0)));
    }
    // Not saved; the field that may not be used is shown.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->findChild<QTabWidget*>()->currentIndex(), 1);
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(610).toString(), QString());
    field("lineEdit_OpenAI_ModelsQueryURL")->setText(QStringLiteral("https://ai.clinic.example/v1/models"));
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(610).toString(), QStringLiteral("http://127.0.0.1:8080/chat/completions"));
}

void TestJieKouSheZhi::failedKeySaveKeepsTheDialogAndTheKey()
{
    // The fallback file cannot be made: its folder would be inside a file.
    QFile blocker(m_env->path() + QStringLiteral("/not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    miyao::SheZhiHouBeiWenJian(blocker.fileName() + QStringLiteral("/ai-miyao.json"));
    open();
    field("lineEdit_Doubao_APIKey")->setText(QStringLiteral("sk-doubao"));
    field("lineEdit_Doubao_Model")->setText(QStringLiteral("doubao-pro"));
    {
        DaFu answerer(QMessageBox::Ok);
        click("pushButton_BaoCunBingTuiChu");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(clinictest::nth(answerer.texts, 0).contains(QStringLiteral("豆包-火山方舟的调用密匙无法保存")),
                 qPrintable(clinictest::nth(answerer.texts, 0)));
    }
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(field("lineEdit_Doubao_APIKey")->text(), QStringLiteral("sk-doubao"));
    // Once the file can be written, saving again keeps the key.
    miyao::SheZhiHouBeiWenJian(m_env->keyPath());
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(miyao::DuQu(QStringLiteral("setting-651")), QStringLiteral("sk-doubao"));
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(652).toString(), QStringLiteral("doubao-pro"));
}

// A settings store that does not take the settings: said so and why, and the
// dialog stays open with what was typed; saved again once the store takes it.
void TestJieKouSheZhi::settingsNotStoredKeepTheDialog()
{
    open();
    field("lineEdit_Doubao_Model")->setText(QStringLiteral("doubao-pro"));
    TIniCfgDataModule::ShiLi()->GuanBi();
    {
        DaFu answerer(QMessageBox::Ok);
        click("pushButton_BaoCunBingTuiChu");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(clinictest::nth(answerer.texts, 0).startsWith(QStringLiteral("人工智能接口的设置没有全部保存"))
                     && clinictest::nth(answerer.texts, 0).contains(QStringLiteral("本机的设置文件没有打开")),
                 qPrintable(clinictest::nth(answerer.texts, 0)));
    }
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(field("lineEdit_Doubao_Model")->text(), QStringLiteral("doubao-pro"));
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_env->settingsPath()));
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(652).toString(), QStringLiteral("doubao-pro"));
}

void TestJieKouSheZhi::keyLeftInTheClearIsSaidOnItsPage()
{
    // An older version's key in the clear, in a settings file that takes no
    // write: the page of its provider says that it is still there.
    HuanJing::xie(651, QStringLiteral("sk-doubao-old"));
    m_env->juJueXieRu(true);
    open();
    m_env->juJueXieRu(false);
    QVERIFY2(result("Doubao").contains(QStringLiteral("仍以明文留在本机的设置文件里")), qPrintable(result("Doubao")));
    QCOMPARE(result("DeepSeek"), QString());
    QCOMPARE(field("lineEdit_Doubao_APIKey")->text(), QStringLiteral("sk-doubao-old"));
}

void TestJieKouSheZhi::overallLimitTakesOnlyWhatWorks()
{
    open();
    QLineEdit* limit = field("lineEdit_ZongShiXian");
    QTest::keyClicks(limit, QStringLiteral("99999999"));
    QVERIFY2(limit->text().toInt() <= rengongzhineng::ZuiDaZongShiXianMiao, qPrintable(limit->text()));
    limit->clear();
    // Signs, letters and a leading zero are not taken.
    QTest::keyClicks(limit, QStringLiteral("-0x5"));
    QCOMPARE(limit->text(), QStringLiteral("5"));
    limit->clear();
    QTest::keyClicks(limit, QStringLiteral("600"));
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(rengongzhineng::ZongShiXianMiao(), 600);
}

void TestJieKouSheZhi::notesSayWhereQuestionsGoAndWhatTheyCarry()
{
    open();
    const QString notes = m_dialog->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->toPlainText();
    for (const char* text : {"https://api.deepseek.com/chat/completions", "https://api.openai.com/v1/chat/completions",
                             "https://ark.cn-beijing.volces.com/api/v3/chat/completions", "性别、年龄", "病历内容",
                             "8.将这些值填写到配置空格里面"})
        QVERIFY2(notes.contains(QString::fromUtf8(text)), text);
}

void TestJieKouSheZhi::balanceText_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("以下信息由DeepSeek官方按照你的APIKey返回的余额查询结果\n\n当前账户是否有余额可供 API 调用:");
    QTest::newRow("one block")
        << QStringLiteral(R"({"is_available":true,"balance_infos":[{"currency":"CNY","total_balance":"110.00",)"
                          R"("granted_balance":"10.00","topped_up_balance":"100.00"}]})")
        << head + QStringLiteral("是\n\n----1----\n币种:CNY\n总的可用余额:110.00\n未过期的赠送金额:10.00\n充值余额:100.00");
    QTest::newRow("number amount, no availability")
        << QStringLiteral(R"({"balance_infos":[{"currency":"USD","total_balance":5,"granted_balance":"x"}, 3]})")
        << head + QStringLiteral("否\n\n----1----\n币种:USD\n总的可用余额:0.00\n未过期的赠送金额:0.00\n充值余额:0.00"
                                  "\n\n----2----\n币种:\n总的可用余额:0.00\n未过期的赠送金额:0.00\n充值余额:0.00");
    // Half cents round away from zero on the decimal text, never through a double.
    QTest::newRow("half cents")
        << QStringLiteral(R"({"is_available":true,"balance_infos":[{"currency":"CNY","total_balance":"1.005",)"
                          R"("granted_balance":"0.285","topped_up_balance":"12345678.125"}]})")
        << head + QStringLiteral("是\n\n----1----\n币种:CNY\n总的可用余额:1.01\n未过期的赠送金额:0.29\n充值余额:12345678.13");
    QTest::newRow("html") << QStringLiteral("<html>bad gateway</html>") << QStringLiteral("<html>bad gateway</html>");
    QTest::newRow("array") << QStringLiteral("[]") << QStringLiteral("[]");
}

void TestJieKouSheZhi::balanceText()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QCOMPARE(rengongzhineng::YuEWenBen(answer), text);
}

void TestJieKouSheZhi::modelListText_data()
{
    QTest::addColumn<bool>("openAI");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    const QString two = QStringLiteral(R"({"object":"list","data":[{"id":"a","object":"model","owned_by":"x",)"
                                       R"("permission":[1]},{"id":"b","object":"model","owned_by":"y"}]})");
    QTest::newRow("DeepSeek") << false << two
                              << QStringLiteral("以下信息由DeepSeek官方按照你的APIKey返回的可用模型列表\n\nobject:list"
                                                "\n\n----1----\n模型的标识符:a\n对象的类型:model\n拥有该模型的组织:x"
                                                "\n\n----2----\n模型的标识符:b\n对象的类型:model\n拥有该模型的组织:y");
    QTest::newRow("OpenAI, permission an array") << true << two
                              << QStringLiteral("以下信息由OpenAI官方按照你的APIKey返回的可用模型列表\n\nobject:list"
                                                "\n\n----1----\n模型的标识符:a\n对象的类型:model\n拥有该模型的组织:x\n许可信息:"
                                                "\n\n----2----\n模型的标识符:b\n对象的类型:model\n拥有该模型的组织:y\n许可信息:");
    QTest::newRow("error object") << true << QStringLiteral(R"({"error":"no"})")
                                  << QStringLiteral("以下信息由OpenAI官方按照你的APIKey返回的可用模型列表\n\nobject:");
}

void TestJieKouSheZhi::modelListText()
{
    QFETCH(bool, openAI);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QCOMPARE(rengongzhineng::MoXingLieBiaoWenBen(answer, openAI), text);
}

void TestJieKouSheZhi::queriesGoToTheirAddress()
{
    LiaoTianFuWuQi server;
    server.okBody = R"({"is_available":true,"balance_infos":[]})";
    open();
    field("lineEdit_DeepSeek_APIKey")->setText(QStringLiteral("sk-ds"));
    field("lineEdit_DeepSeek_BalanceQueryURL")->setText(server.url(QStringLiteral("/my/balance?x=1")));
    click("pushButton_YuEChaXun_DeepSeek");
    QVERIFY(result("DeepSeek").endsWith(QStringLiteral("调用:是")));
    field("lineEdit_OpenAI_APIKey")->setText(QStringLiteral("sk-oa"));
    field("lineEdit_OpenAI_OrganID")->setText(QStringLiteral("org-1"));
    field("lineEdit_OpenAI_ModelsQueryURL")->setText(server.url(QStringLiteral("/v1/models")));
    server.okBody = R"({"object":"list","data":[]})";
    click("pushButton_KeYongMoXingLieBiao_OpenAI");
    QCOMPARE(result("OpenAI"), QStringLiteral("以下信息由OpenAI官方按照你的APIKey返回的可用模型列表\n\nobject:list"));
    // An error page is shown as it came, without a prefix.
    server.mode = LiaoTianFuWuQi::DaFu::Html;
    field("lineEdit_DeepSeek_ModelsQueryURL")->setText(server.url(QStringLiteral("/models")));
    click("pushButton_KeYongMoXingLieBiao_DeepSeek");
    QVERIFY(result("DeepSeek").startsWith(QStringLiteral("<html>")));

    const QList<QingQiu> requests = server.requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).method, QByteArray("GET"));
    QCOMPARE(requests.at(0).path, QByteArray("/my/balance?x=1"));
    QCOMPARE(requests.at(0).headers.value("authorization"), QByteArray("Bearer sk-ds"));
    QVERIFY(!requests.at(0).headers.contains("openai-organization"));
    QCOMPARE(requests.at(1).path, QByteArray("/v1/models"));
    QCOMPARE(requests.at(1).headers.value("openai-organization"), QByteArray("org-1"));
    QCOMPARE(requests.at(2).path, QByteArray("/models"));
}

void TestJieKouSheZhi::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TRenGongZhiNengJieKouSheZhi"),
                     [this] { return new TRenGongZhiNengJieKouSheZhi(&m_login); });
}

QTEST_MAIN(TestJieKouSheZhi)
#include "tst_jiekoushezhi.moc"
