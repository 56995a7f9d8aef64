#include "AiTest.h"
#include "support/LiaoTianFuWuQi.h"
#include "support/TestMain.h"
#include "support/WarningLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

#include <memory>

using namespace aitest;

// The chat adapters: the factory, the settings and their secrets, the
// request, the answer, the exchange over HTTP and HTTPS, and the chat queue.
class TestRenGongZhiNeng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void factory_data();
    void factory();
    void providerNames();
    void settingsLoadTrimmedAndKeysStayOutOfTheStore();
    void keyLeftInTheClearIsSaidAndBlankedLater();
    void requestBody_data();
    void requestBody();
    void answerParsing_data();
    void answerParsing();
    void blockingAskSendsWhatTheServiceExpects_data();
    void blockingAskSendsWhatTheServiceExpects();
    void failedExchanges_data();
    void failedExchanges();
    void httpsVerifiesThePeer();
    void tricklingServerIsCutAtTheOverallLimit();
    void silentServerIsCutAtTheIdleLimit();
    void overallLimitOnlyWhatTheTimerHolds_data();
    void overallLimitOnlyWhatTheTimerHolds();
    void plainHttpOnlyToThisMachine_data();
    void plainHttpOnlyToThisMachine();
    void redirectsAreCheckedAtEveryHop_data();
    void redirectsAreCheckedAtEveryHop();
    void withoutAKeyNothingIsSent();
    void eachAnswerLandsOnItsOwnQuestion();
    void clearedQuestionsGetNoAnswer();
    void questionsWaitForAQueueHeldBriefly();

private:
    std::unique_ptr<HuanJing> m_env;
};

void TestRenGongZhiNeng::initTestCase()
{
    m_env = std::make_unique<HuanJing>();
}

void TestRenGongZhiNeng::cleanupTestCase()
{
    m_env.reset();
}

void TestRenGongZhiNeng::cleanup()
{
    rengongzhineng::SheZhiKongXianChaoShiHaoMiao(50000);
    m_env->juJueXieRu(false);
    m_env->chongZhi();
}

void TestRenGongZhiNeng::factory_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("className");
    QTest::newRow("DeepSeek") << "DeepSeek" << "TDeepSeek_FuZhuQi";
    QTest::newRow("OpenAI") << "OpenAI" << "TOpenAI_FuZhuQi";
    QTest::newRow("Doubao") << "Doubao" << "TDoubao_FuZhuQi";
    QTest::newRow("TongYong") << "TongYong" << "TTongYong_FuZhuQi";
    QTest::newRow("other case") << "deepseek" << "";
    QTest::newRow("leading blank") << " DeepSeek" << "";
    QTest::newRow("empty") << "" << "";
}

void TestRenGongZhiNeng::factory()
{
    QFETCH(QString, key);
    QFETCH(QString, className);
    std::unique_ptr<TRenGongZhiNeng_FuZhuQi> a(TRenGongZhiNeng_FuZhuQi::ChuangJian(key));
    QCOMPARE(a ? QString::fromLatin1(a->metaObject()->className()) : QString(), className);
    if (a)
        QCOMPARE(a->PeiZhi().JianMing, key);
}

void TestRenGongZhiNeng::providerNames()
{
    QHash<QString, QString> names{{QStringLiteral("old"), QStringLiteral("stale")}};
    TRenGongZhiNeng_FuZhuQi::FuWuShangMingCheng(names);
    const QHash<QString, QString> expected{{QStringLiteral("DeepSeek"), QStringLiteral("DeepSeek-深度求索")},
                                           {QStringLiteral("OpenAI"), QStringLiteral("OpenAI")},
                                           {QStringLiteral("Doubao"), QStringLiteral("豆包-火山方舟")},
                                           {QStringLiteral("TongYong"), QStringLiteral("通用-AI兼容大模型")}};
    QCOMPARE(names, expected);
}

void TestRenGongZhiNeng::settingsLoadTrimmedAndKeysStayOutOfTheStore()
{
    HuanJing::xie(614, QStringLiteral(" 4096 "));
    TDeepSeek_FuZhuQi fresh;
    fresh.DuQuSheZhi();
    QCOMPARE(fresh.MaxToken, QStringLiteral("4096"));
    QCOMPARE(fresh.Model, QString());
    QCOMPARE(fresh.APIKey, QString());

    // A key kept in the clear by an older version moves out of the store on loading.
    HuanJing::xie(651, QStringLiteral("sk-doubao-old"));
    TDoubao_FuZhuQi doubao;
    doubao.DuQuSheZhi();
    QCOMPARE(doubao.APIKey, QStringLiteral("sk-doubao-old"));

    TOpenAI_FuZhuQi openAI;
    openAI.APIKey = QStringLiteral("sk-proj-SECRET-1234");
    openAI.OrganID = QStringLiteral("org-SECRET-5678");
    openAI.Model = QStringLiteral("gpt-x");
    openAI.BaoCunSheZhi();

    TOpenAI_FuZhuQi loaded;
    loaded.DuQuSheZhi();
    QCOMPARE(loaded.APIKey, openAI.APIKey);
    QCOMPARE(loaded.OrganID, openAI.OrganID);
    QCOMPARE(loaded.Model, QStringLiteral("gpt-x"));

    // Not in the settings store, not even in its file's bytes.
    for (quint32 key : {631u, 636u, 651u})
        QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(key).toString(), QString());
    TIniCfgDataModule::ShiLi()->GuanBi();
    QFile store(m_env->settingsPath());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray bytes = store.readAll();
    for (const char* secret : {"SECRET", "sk-doubao-old"})
        QVERIFY2(!bytes.contains(secret), secret);
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_env->settingsPath()));

    // The fallback file holds them, readable by its owner only.
    QFile keys(m_env->keyPath());
    QVERIFY(keys.exists());
    QCOMPARE(keys.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
             QFileDevice::Permissions());
    QVERIFY(keys.open(QIODevice::ReadOnly));
    QVERIFY(keys.readAll().contains("sk-proj-SECRET-1234"));
    keys.close();

    // An emptied key is cleared, not kept.
    loaded.APIKey.clear();
    loaded.BaoCunSheZhi();
    QVERIFY(keys.open(QIODevice::ReadOnly));
    QVERIFY(!keys.readAll().contains("sk-proj-SECRET-1234"));
}

void TestRenGongZhiNeng::keyLeftInTheClearIsSaidAndBlankedLater()
{
    // A key kept in the clear by an older version, in a settings file that
    // takes no write: the key moves to the secret store and works, the file
    // still holds it, and the adapter says so, naming the file and why,
    // never the key.
    HuanJing::xie(651, QStringLiteral("sk-doubao-old"));
    m_env->juJueXieRu(true);
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    clinictest::WarningLog log;
    TDoubao_FuZhuQi doubao;
    doubao.DuQuSheZhi();
    QCOMPARE(doubao.APIKey, QStringLiteral("sk-doubao-old"));
    QCOMPARE(store->DuWenBen(651).toString(), QStringLiteral("sk-doubao-old"));
    const QString said = doubao.MingWenCuoWu;
    for (const QString& part : {doubao.PeiZhi().XianShiMing, QStringLiteral("明文"), QStringLiteral("本机的设置文件不能写入"),
                                QDir::toNativeSeparators(m_env->settingsPath())})
        QVERIFY2(said.contains(part), qPrintable(QStringLiteral("%1 not in: %2").arg(part, said)));
    QVERIFY2(!said.contains(QLatin1String("sk-doubao-old")), qPrintable(said));
    QVERIFY(!log.warnings().join(QLatin1Char('\n')).contains(QLatin1String("sk-doubao-old")));
    // Saving says so too.
    QVERIFY(doubao.BaoCunSheZhi());
    QVERIFY(!doubao.SheZhiYiBaoCun);
    QVERIFY2(doubao.MingWenCuoWu.contains(QStringLiteral("明文")), qPrintable(doubao.MingWenCuoWu));

    // The file takes writes again: the next loading blanks it, and says nothing.
    m_env->juJueXieRu(false);
    TDoubao_FuZhuQi later;
    later.DuQuSheZhi();
    QCOMPARE(later.APIKey, QStringLiteral("sk-doubao-old"));
    QCOMPARE(later.MingWenCuoWu, QString());
    QCOMPARE(store->DuWenBen(651).toString(), QString());

    // A save blanks the key whatever else the file refused.
    HuanJing::xie(651, QStringLiteral("sk-doubao-old"));
    m_env->juJueXieRu(true, 651);
    later.Model = QStringLiteral("doubao-pro");
    QVERIFY(later.BaoCunSheZhi());
    QVERIFY(!later.SheZhiYiBaoCun);
    QCOMPARE(store->DuWenBen(651).toString(), QString());
    QCOMPARE(later.MingWenCuoWu, QString());
}

void TestRenGongZhiNeng::requestBody_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("maxToken");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<int>("sentTokens");
    QTest::addColumn<double>("sentTemperature");
    QTest::newRow("empty") << "DeepSeek" << "" << "" << 2048 << 1.0;
    QTest::newRow("word and comma") << "Doubao" << "many" << "0,7" << 2048 << 1.0;
    QTest::newRow("fraction") << "TongYong" << "12.5" << "0.7" << 2048 << 0.7;
    QTest::newRow("zero, negative") << "OpenAI" << "0" << "-5" << 0 << -5.0;
    QTest::newRow("as written") << "OpenAI" << "9000" << "1.3" << 9000 << 1.3;
}

void TestRenGongZhiNeng::requestBody()
{
    QFETCH(QString, provider);
    QFETCH(QString, maxToken);
    QFETCH(QString, temperature);
    std::unique_ptr<TRenGongZhiNeng_FuZhuQi> a(TRenGongZhiNeng_FuZhuQi::ChuangJian(provider));
    a->MaxToken = maxToken;
    a->Temperature = temperature;
    a->Model = QStringLiteral("m1");
    const QString question = QStringLiteral("头痛 \"3天\"\n%1");
    const QJsonObject body = QJsonDocument::fromJson(a->ShengChengQingQiuTi(question).toUtf8()).object();
    QFETCH(int, sentTokens);
    QFETCH(double, sentTemperature);
    QCOMPARE(body.value(QStringLiteral("max_tokens")).toInt(-1), sentTokens);
    QCOMPARE(body.value(QStringLiteral("temperature")).toDouble(), sentTemperature);
    QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("m1"));
    QCOMPARE(body.value(QStringLiteral("stream")), QJsonValue(false));
    QVERIFY(body.value(QStringLiteral("stop")).isNull());
    const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    QCOMPARE(messages.at(1).toObject().value(QStringLiteral("content")).toString(), question);
    const bool openAI = provider == QLatin1String("OpenAI");
    QCOMPARE(body.contains(QStringLiteral("logit_bias")), openAI);
    for (const char* member : {"stream_options", "tools", "tool_choice", "logprobs", "top_logprobs", "response_format"})
        QVERIFY2(body.contains(QLatin1String(member)) == !openAI, member);
}

void TestRenGongZhiNeng::answerParsing_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("answer");
    const QString second = QStringLiteral(R"({"choices":[{"message":{"role":"user","content":"x"}},)"
                                          R"({"message":{"role":"assistant","content":"好的"}}]})");
    QTest::newRow("second element") << second << QStringLiteral("好的\n");
    const QString capital = QStringLiteral(R"({"choices":[{"message":{"role":"Assistant","content":"x"}}]})");
    QTest::newRow("capital role") << capital << capital;
    QTest::newRow("null content") << QStringLiteral(R"({"choices":[{"message":{"role":"assistant","content":null}}]})")
                                  << QStringLiteral("\n");
    const QString error = QStringLiteral(R"({"error":{"message":"bad"}})");
    QTest::newRow("error object") << error << error;
    QTest::newRow("html") << QStringLiteral("<html>502</html>") << QStringLiteral("<html>502</html>");
    QTest::newRow("array") << QStringLiteral("[1,2]") << QStringLiteral("[1,2]");
}

void TestRenGongZhiNeng::answerParsing()
{
    QFETCH(QString, reply);
    QFETCH(QString, answer);
    QCOMPARE(TRenGongZhiNeng_FuZhuQi::JieXiHuiDa(reply), answer);
}

void TestRenGongZhiNeng::blockingAskSendsWhatTheServiceExpects_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("organisation");
    QTest::newRow("DeepSeek") << "DeepSeek" << "";
    QTest::newRow("Doubao") << "Doubao" << "";
    QTest::newRow("TongYong") << "TongYong" << "";
    QTest::newRow("OpenAI") << "OpenAI" << "org-42";
    QTest::newRow("OpenAI, no organisation") << "OpenAI" << "";
}

void TestRenGongZhiNeng::blockingAskSendsWhatTheServiceExpects()
{
    QFETCH(QString, provider);
    QFETCH(QString, organisation);
    LiaoTianFuWuQi server;
    QVERIFY(server.isListening());
    std::unique_ptr<TRenGongZhiNeng_FuZhuQi> a(TRenGongZhiNeng_FuZhuQi::ChuangJian(provider));
    a->BaseURL = server.url(QStringLiteral("/api/chat"));
    a->APIKey = QStringLiteral("sk-test");
    a->OrganID = organisation;
    a->Model = QStringLiteral("chat-1");
    QString text;
    QVERIFY(a->TiWen_TongBu(QStringLiteral("你好"), text));
    QCOMPARE(text, QStringLiteral("你好\n答:你好\n"));

    QCOMPARE(server.count(), 1);
    const QingQiu r = server.requests().first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QByteArray("/api/chat"));
    QCOMPARE(r.headers.value("authorization"), QByteArray("Bearer sk-test"));
    QCOMPARE(r.headers.value("content-type"), QByteArray("application/json;charset=UTF-8"));
    QCOMPARE(r.headers.contains("openai-organization"), !organisation.isEmpty());
    if (!organisation.isEmpty())
        QCOMPARE(r.headers.value("openai-organization"), organisation.toUtf8());
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("chat-1"));
    QCOMPARE(yongHuXiaoXi(r.body), QStringLiteral("你好"));
}

void TestRenGongZhiNeng::failedExchanges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected"); // what the text after the question holds
    QTest::newRow("401 with its JSON body") << int(LiaoTianFuWuQi::DaFu::Refused401) << "Authentication Fails";
    QTest::newRow("HTML page of a proxy") << int(LiaoTianFuWuQi::DaFu::Html) << "<html><body><h1>502 Bad Gateway";
    QTest::newRow("closed port") << -1 << "无法连接AI服务";
    QTest::newRow("no address") << -2 << "无法使用";
}

void TestRenGongZhiNeng::failedExchanges()
{
    QFETCH(int, mode);
    QFETCH(QString, expected);
    LiaoTianFuWuQi server;
    TTongYong_FuZhuQi a;
    a.APIKey = QStringLiteral("sk-test");
    if (mode >= 0) {
        server.mode = LiaoTianFuWuQi::DaFu(mode);
        a.BaseURL = server.url();
    } else if (mode == -1) {
        const QString url = server.url();
        server.close();
        a.BaseURL = url;
    }
    QString text;
    QVERIFY(!a.TiWen_TongBu(QStringLiteral("问"), text));
    QVERIFY2(text.startsWith(QStringLiteral("问\n")), qPrintable(text));
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void TestRenGongZhiNeng::httpsVerifiesThePeer()
{
    const ZhengShu cert = zuoZhengShu(m_env->path());
    QVERIFY(cert.ok);
    LiaoTianFuWuQi server(&cert);
    TTongYong_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");

    // Not trusted: refused before anything is sent, and the operator is told why.
    QString text;
    QVERIFY(!a.TiWen_TongBu(QStringLiteral("问"), text));
    QVERIFY2(text.contains(QStringLiteral("证书不受信任")), qPrintable(text));
    QCOMPARE(server.count(), 0);

    // The clinic names the certificate of its local service: trusted, verified.
    HuanJing::xie(rengongzhineng::Jian_BenDiZhengShu, cert.certPath);
    QVERIFY2(a.TiWen_TongBu(QStringLiteral("问"), text), qPrintable(text));
    QCOMPARE(text, QStringLiteral("问\n答:问\n"));
    QCOMPARE(server.count(), 1);

    // A named file that is not there sends nothing and says so.
    HuanJing::xie(rengongzhineng::Jian_BenDiZhengShu, m_env->path() + QStringLiteral("/missing.pem"));
    QVERIFY(!a.TiWen_TongBu(QStringLiteral("问"), text));
    QVERIFY2(text.contains(QStringLiteral("missing.pem")), qPrintable(text));
    QCOMPARE(server.count(), 1);
}

void TestRenGongZhiNeng::tricklingServerIsCutAtTheOverallLimit()
{
    LiaoTianFuWuQi server;
    server.mode = LiaoTianFuWuQi::DaFu::Trickle;
    HuanJing::xie(rengongzhineng::Jian_ZongShiXian, QStringLiteral("1"));
    TTongYong_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");

    // The waiting thread keeps handling its events all along.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    QString text;
    QVERIFY(!a.TiWen_TongBu(QStringLiteral("问"), text));
    QVERIFY2(clock.elapsed() < 5000, "cut near the limit, not at the idle time-out");
    QVERIFY2(clock.elapsed() >= 900, "not before the limit");
    QVERIFY2(text.contains(QStringLiteral("总时限1秒")), qPrintable(text));
    QVERIFY(ticks >= 10);

    // The queued ask is cut the same way and still ends answered.
    TTongYong_FuZhuQi queued;
    queued.BaseURL = server.url();
    queued.APIKey = QStringLiteral("sk-test");
    QVERIFY(queued.TiWen_YiBu(QStringLiteral("慢慢答")));
    QTRY_VERIFY_WITH_TIMEOUT(HuanJing::duiLie().value(0).YiHuiDa, 10000);
    QVERIFY(HuanJing::duiLie().first().HuiDa.contains(QStringLiteral("总时限1秒")));
}

void TestRenGongZhiNeng::silentServerIsCutAtTheIdleLimit()
{
    // 50 seconds out of the box; shortened here, as the limit is settable.
    QCOMPARE(rengongzhineng::KongXianChaoShiHaoMiao(), 50000);
    rengongzhineng::SheZhiKongXianChaoShiHaoMiao(300);
    LiaoTianFuWuQi server;
    server.mode = LiaoTianFuWuQi::DaFu::Silent;
    TTongYong_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");
    QElapsedTimer clock;
    clock.start();
    QString text;
    QVERIFY(!a.TiWen_TongBu(QStringLiteral("问"), text));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(text.contains(QStringLiteral("在0.3秒内没有传来任何数据")), qPrintable(text));
    QCOMPARE(server.count(), 1);

    // Data that keeps moving is not idle: a trickle runs on to the overall
    // limit (2 s), past an idle limit it would reach if data did not put it
    // off (1 s). The server's gaps (100 ms) are a tenth of that idle limit,
    // so a loaded machine does not stretch one past it.
    const int trickleGapMs = 100;
    rengongzhineng::SheZhiKongXianChaoShiHaoMiao(10 * trickleGapMs);
    server.mode = LiaoTianFuWuQi::DaFu::Trickle;
    HuanJing::xie(rengongzhineng::Jian_ZongShiXian, QStringLiteral("2"));
    QVERIFY(!a.TiWen_TongBu(QStringLiteral("问"), text));
    QVERIFY2(text.contains(QStringLiteral("总时限2秒")), qPrintable(text));
}

void TestRenGongZhiNeng::overallLimitOnlyWhatTheTimerHolds_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("seconds");
    QTest::newRow("empty") << "" << 180;
    QTest::newRow("word") << "long" << 180;
    QTest::newRow("zero") << "0" << 180;
    QTest::newRow("as stored") << "600" << 600;
    QTest::newRow("the most") << "3600" << 3600;
    QTest::newRow("beyond the timer") << "3000000" << 180;
}

void TestRenGongZhiNeng::overallLimitOnlyWhatTheTimerHolds()
{
    QFETCH(QString, stored);
    QFETCH(int, seconds);
    HuanJing::xie(rengongzhineng::Jian_ZongShiXian, stored);
    QCOMPARE(rengongzhineng::ZongShiXianMiao(), seconds);
}

void TestRenGongZhiNeng::plainHttpOnlyToThisMachine_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("listen"); // where the service listens; empty: none is reached
    QTest::addColumn<QString>("expected"); // in the text after the question
    // This machine: answered by the service there, not through the proxy.
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:%1/v1/chat/completions" << "127.0.0.1" << "答:问";
    QTest::newRow("localhost") << "http://LocalHost:%1/v1/chat/completions" << "localhost" << "答:问";
    QTest::newRow("::1") << "http://[::1]:%1/v1/chat/completions" << "::1" << "答:问";
    // Elsewhere: refused, where the proxy would have answered.
    QTest::newRow("another host") << "http://192.0.2.7:%1/v1/chat/completions" << "" << "https://";
    QTest::newRow("a name") << "HTTP://ai.clinic.example:%1/v1" << "" << "https://";
    QTest::newRow("a name beginning with localhost") << "http://localhost.clinic.example:%1/v1" << "" << "https://";
    QTest::newRow("another scheme") << "ftp://127.0.0.1:%1/v1" << "127.0.0.1" << "无法使用";
}

void TestRenGongZhiNeng::plainHttpOnlyToThisMachine()
{
    QFETCH(QString, address);
    QFETCH(QString, listen);
    QFETCH(QString, expected);
    LiaoTianFuWuQi server(nullptr, listen == QLatin1String("::1") ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
    QVERIFY(server.isListening());
    // "localhost" may name either loopback address: the service listens on both.
    std::unique_ptr<LiaoTianFuWuQi> twin;
    if (listen == QLatin1String("localhost"))
        twin = std::make_unique<LiaoTianFuWuQi>(nullptr, QHostAddress::LocalHostIPv6, server.serverPort());
    auto reached = [&] { return server.count() + (twin ? twin->count() : 0); };
    TTongYong_FuZhuQi a;
    a.BaseURL = address.arg(server.serverPort());
    a.APIKey = QStringLiteral("sk-test");
    QString text;
    const bool ok = a.TiWen_TongBu(QStringLiteral("问"), text);
    QVERIFY2(text.contains(expected), qPrintable(text));
    QCOMPARE(ok, expected.startsWith(QStringLiteral("答")));
    QCOMPARE(reached(), ok ? 1 : 0);
    // The key and the question never crossed the network.
    QCOMPARE(m_env->waiWang().count(), 0);
    if (!ok) {
        TTongYong_FuZhuQi queued;
        queued.BaseURL = a.BaseURL;
        queued.APIKey = a.APIKey;
        QVERIFY(queued.TiWen_YiBu(QStringLiteral("问")));
        QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
        QVERIFY2(HuanJing::duiLie().first().HuiDa.contains(expected), qPrintable(HuanJing::duiLie().first().HuiDa));
        QCOMPARE(reached(), 0);
        QCOMPARE(m_env->waiWang().count(), 0);
    }
}

void TestRenGongZhiNeng::redirectsAreCheckedAtEveryHop_data()
{
    QTest::addColumn<bool>("https");       // the service the address names
    QTest::addColumn<QString>("to");       // where it redirects (see below)
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("followed");
    // "same": another path of the same service; "port": a second service on
    // 127.0.0.1; "::1": a second service on [::1]; "http": a plain second
    // service on 127.0.0.1; "same>port": the same service, which sends on to
    // the second one; anything else: an address elsewhere.
    QTest::newRow("https 127.0.0.1 to https [::1]") << true << "::1" << QByteArray("307 Temporary Redirect") << false;
    QTest::newRow("https to another port") << true << "port" << QByteArray("308 Permanent Redirect") << false;
    QTest::newRow("https to plain http on this machine") << true << "http" << QByteArray("307 Temporary Redirect") << false;
    QTest::newRow("http 127.0.0.1 to http [::1]") << false << "::1" << QByteArray("302 Found") << false;
    QTest::newRow("http to another host") << false << "http://ai.clinic.example/elsewhere"
                                          << QByteArray("307 Temporary Redirect") << false;
    QTest::newRow("same service, then another port") << true << "same>port" << QByteArray("308 Permanent Redirect")
                                                     << false;
    QTest::newRow("same service, another path: followed") << true << "same" << QByteArray("307 Temporary Redirect")
                                                          << true;
}

// Every request the assistant makes (the blocking and the queued question,
// the balance query, both model lists) follows a redirect only within the
// service it was addressed to; a hop to another scheme, host or port is
// refused, and nothing, the key least of all, is sent there.
void TestRenGongZhiNeng::redirectsAreCheckedAtEveryHop()
{
    QFETCH(bool, https);
    QFETCH(QString, to);
    QFETCH(QByteArray, status);
    QFETCH(bool, followed);
    ZhengShu cert;
    if (https) {
        cert = zuoZhengShu(m_env->path());
        QVERIFY(cert.ok);
        HuanJing::xie(rengongzhineng::Jian_BenDiZhengShu, cert.certPath);
    }
    const bool secondTls = https && to != QLatin1String("http");
    LiaoTianFuWuQi first(https ? &cert : nullptr);
    LiaoTianFuWuQi second(secondTls ? &cert : nullptr,
                          to == QLatin1String("::1") ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
    QVERIFY(first.isListening() && second.isListening());
    first.redirectStatus = status;
    QString target; // the first address refused
    if (to == QLatin1String("same")) {
        first.redirectTo = {first.url(QStringLiteral("/second")).toUtf8()};
    } else if (to == QLatin1String("same>port")) {
        target = second.url(QStringLiteral("/third"));
        first.redirectTo = {first.url(QStringLiteral("/second")).toUtf8(), target.toUtf8()};
    } else if (to.contains(QLatin1String("://"))) {
        target = to;
        first.redirectTo = {target.toUtf8()};
    } else {
        target = second.url(QStringLiteral("/second"));
        first.redirectTo = {target.toUtf8()};
    }

    struct Asked
    {
        const char* what;
        bool ok;
        QString text;
    };
    QList<Asked> asked;
    TTongYong_FuZhuQi chat;
    chat.BaseURL = first.url();
    chat.APIKey = QStringLiteral("sk-test");
    QString text;
    bool ok = chat.TiWen_TongBu(QStringLiteral("问"), text);
    asked << Asked{"blocking question", ok, text};
    QVERIFY(chat.TiWen_YiBu(QStringLiteral("问")));
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    const QString answer = HuanJing::duiLie().first().HuiDa;
    asked << Asked{"queued question", answer.startsWith(QStringLiteral("答:")), answer};
    TDeepSeek_FuZhuQi deepSeek;
    deepSeek.APIKey = QStringLiteral("sk-test");
    deepSeek.BalanceQueryURL = first.url(QStringLiteral("/user/balance"));
    deepSeek.ModelsQueryURL = first.url(QStringLiteral("/models"));
    ok = deepSeek.YuEChaXun(text);
    asked << Asked{"balance", ok, text};
    ok = deepSeek.KeYongMoXingLieBiao(text);
    asked << Asked{"DeepSeek models", ok, text};
    TOpenAI_FuZhuQi openAI;
    openAI.APIKey = QStringLiteral("sk-test");
    openAI.OrganID = QStringLiteral("org-1");
    openAI.ModelsQueryURL = first.url(QStringLiteral("/v1/models"));
    ok = openAI.KeYongMoXingLieBiao(text);
    asked << Asked{"OpenAI models", ok, text};

    for (const Asked& a : std::as_const(asked)) {
        const QByteArray what = QByteArray(a.what) + ": " + a.text.toUtf8();
        QVERIFY2(a.ok == followed, what.constData());
        if (!followed) {
            QVERIFY2(a.text.contains(QStringLiteral("AI服务要求把请求转到另一个地址,已拒绝,没有向那里发送")), what.constData());
            QVERIFY2(a.text.contains(target), what.constData());
        }
    }
    // Nothing reached another service, nor the world outside.
    QCOMPARE(second.count(), 0);
    QCOMPARE(m_env->waiWang().count(), 0);
    const QList<QingQiu> requests = first.requests();
    QCOMPARE(requests.size(), to.startsWith(QLatin1String("same")) ? 10 : 5);
    if (followed) {
        QCOMPARE(clinictest::nth(asked, 0).text, QStringLiteral("问\n答:问\n"));
        for (const QingQiu& r : requests)
            QCOMPARE(r.headers.value("authorization"), QByteArray("Bearer sk-test"));
        QCOMPARE(requests.at(1).path, QByteArray("/second"));
    }
}

void TestRenGongZhiNeng::withoutAKeyNothingIsSent()
{
    LiaoTianFuWuQi server;
    server.okBody = R"({"object":"list","data":[]})";
    // Every field empty: not even the provider's public address is tried.
    for (const QString& provider : {QStringLiteral("DeepSeek"), QStringLiteral("OpenAI"), QStringLiteral("Doubao"),
                                    QStringLiteral("TongYong")}) {
        std::unique_ptr<TRenGongZhiNeng_FuZhuQi> a(TRenGongZhiNeng_FuZhuQi::ChuangJian(provider));
        QString text;
        QVERIFY(!a->TiWen_TongBu(QStringLiteral("问"), text));
        QVERIFY2(text == QStringLiteral("问\n") + rengongzhineng::MeiYouMiYaoWenBen(a->PeiZhi().XianShiMing),
                 qPrintable(text));
        a->BaseURL = server.url();
        QVERIFY(!a->TiWen_TongBu(QStringLiteral("问"), text));
        QVERIFY(!a->TiWen_YiBu(QStringLiteral("问")));
        QCOMPARE(a->JuJueYuanYin, rengongzhineng::MeiYouMiYaoWenBen(a->PeiZhi().XianShiMing));
    }
    TDeepSeek_FuZhuQi deepSeek;
    deepSeek.BalanceQueryURL = server.url(QStringLiteral("/user/balance"));
    deepSeek.ModelsQueryURL = server.url(QStringLiteral("/models"));
    QString text;
    QVERIFY(!deepSeek.YuEChaXun(text));
    QCOMPARE(text, rengongzhineng::MeiYouMiYaoWenBen(deepSeek.PeiZhi().XianShiMing));
    QVERIFY(!deepSeek.KeYongMoXingLieBiao(text));
    TOpenAI_FuZhuQi openAI;
    openAI.ModelsQueryURL = server.url(QStringLiteral("/v1/models"));
    QVERIFY(!openAI.KeYongMoXingLieBiao(text));
    // Each refusal is said before anything could be sent, and nothing was queued.
    QCOMPARE(server.count(), 0);
    QCOMPARE(m_env->waiWang().count(), 0);
    QVERIFY(HuanJing::duiLie().isEmpty());
}

void TestRenGongZhiNeng::eachAnswerLandsOnItsOwnQuestion()
{
    LiaoTianFuWuQi server;
    server.delayMs = 800;
    TDeepSeek_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");
    QVERIFY(a.TiWen_YiBu(QStringLiteral("慢问题")));
    QTRY_COMPARE(server.count(), 1);
    // The slow exchange is running: the queue is free for the next question.
    QVERIFY(Glo_RenGongZhiNengHuiHuaSuo.tryLock());
    Glo_RenGongZhiNengHuiHuaSuo.unlock();
    QVERIFY(a.TiWen_YiBu(QStringLiteral("快问题")));
    QTRY_VERIFY(HuanJing::duiLie().value(1).YiHuiDa);
    QVERIFY(!HuanJing::duiLie().value(0).YiHuiDa);
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);

    const QList<TRenGongZhiNengHuiHuaJiLu> records = HuanJing::duiLie();
    QCOMPARE(records.size(), 2);
    for (const TRenGongZhiNengHuiHuaJiLu& r : records) {
        QCOMPARE(r.HuiDa, QStringLiteral("答:") + r.WenTi + QLatin1Char('\n'));
        QCOMPARE(r.FuWuShang, QStringLiteral("DeepSeek"));
        QCOMPARE(r.FuWuShangXianShiMing, QStringLiteral("DeepSeek-深度求索"));
        QVERIFY(r.HuiDaShiJian.isValid());
        QVERIFY(!r.YiXianShi);
    }
    QVERIFY(records.at(0).BiaoShi != records.at(1).BiaoShi);
}

void TestRenGongZhiNeng::clearedQuestionsGetNoAnswer()
{
    LiaoTianFuWuQi server;
    server.delayMs = 600;
    TDeepSeek_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");
    QVERIFY(a.TiWen_YiBu(QStringLiteral("慢问题")));
    QTRY_COMPARE(server.count(), 1);
    HuanJing::qingKong();
    QVERIFY(a.TiWen_YiBu(QStringLiteral("新问题")));
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    // The slow answer comes back to a queue that no longer holds its question
    // (the server answers from this thread: wait with its events flowing).
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    const QList<TRenGongZhiNengHuiHuaJiLu> records = HuanJing::duiLie();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().WenTi, QStringLiteral("新问题"));
    QCOMPARE(records.first().HuiDa, QStringLiteral("答:新问题\n"));
}

void TestRenGongZhiNeng::questionsWaitForAQueueHeldBriefly()
{
    LiaoTianFuWuQi server;
    TDeepSeek_FuZhuQi a;
    a.BaseURL = server.url();
    a.APIKey = QStringLiteral("sk-test");
    // Another thread holds the queue for a moment (a worker storing its
    // answer, the poll): the question waits for it and is queued.
    std::thread other = HuanJing::chiYouDuiLie(std::chrono::milliseconds(300));
    const bool queued = a.TiWen_YiBu(QStringLiteral("问"));
    other.join();
    QVERIFY(queued);
    QTRY_VERIFY(HuanJing::duiLie().value(0).YiHuiDa);
    QCOMPARE(HuanJing::duiLie().first().HuiDa, QStringLiteral("答:问\n"));

    // Held on and on: refused, and said why.
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        QVERIFY(!a.TiWen_YiBu(QStringLiteral("问")));
        QCOMPARE(Glo_RenGongZhiNengHuiHuaDuiLie.size(), 1);
    }
    QVERIFY(!a.JuJueYuanYin.isEmpty());
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    QCOMPARE(server.count(), 1);
}

QTEST_MAIN(TestRenGongZhiNeng)
#include "tst_rengongzhineng.moc"
