#include "TRenGongZhiNeng_FuZhuQi.h"

#include "JinE.h"
#include "MiYaoCunChu.h"
#include "TIniCfgDataModule.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <mutex>

QList<TRenGongZhiNengHuiHuaJiLu> Glo_RenGongZhiNengHuiHuaDuiLie;
QMutex Glo_RenGongZhiNengHuiHuaSuo;

namespace {

const QString DeepSeekJian = QStringLiteral("DeepSeek");
const QString OpenAIJian = QStringLiteral("OpenAI");
const QString DoubaoJian = QStringLiteral("Doubao");
const QString TongYongJian = QStringLiteral("TongYong");

std::atomic<int> g_kongXianHaoMiao{50000};
std::atomic<quint64> g_xiaYiGeBiaoShi{1};

// The replies under way on any thread, so that the program's end can cut them.
QMutex g_zaiTuSuo;
QSet<QNetworkReply*> g_zaiTu;
bool g_jieShuLe = false; // under g_zaiTuSuo: the program is ending

QString chengXuJieShuWenBen()
{
    return QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "程序正在退出,没有发送。");
}

// Registers a reply just made; false when the program is ending (it is then cut).
bool dengJiZaiTu(QNetworkReply* reply)
{
    QMutexLocker lock(&g_zaiTuSuo);
    if (g_jieShuLe) {
        reply->abort();
        return false;
    }
    g_zaiTu.insert(reply);
    return true;
}

// Unregisters a reply that has ended; false when the program is ending.
bool quXiaoZaiTu(QNetworkReply* reply)
{
    QMutexLocker lock(&g_zaiTuSuo);
    g_zaiTu.remove(reply);
    return !g_jieShuLe;
}

void chengXuJieShu()
{
    rengongzhineng::JieShuJiaoHuan(3000);
}

// Before Qt waits for the thread pool at the application object's end.
void dengJiJieShu()
{
    static std::once_flag once;
    std::call_once(once, [] { qAddPostRoutine(chengXuJieShu); });
}

QString duSheZhi(quint32 key)
{
    return TIniCfgDataModule::ShiLi()->DuWenBen(key).toString().trimmed();
}

// What an exchange takes from the settings store; read on the thread that owns the store.
struct JiaoHuanSheZhi
{
    QString certPath;
    int limitS;
};

JiaoHuanSheZhi jiaoHuanSheZhi()
{
    return {duSheZhi(rengongzhineng::Jian_BenDiZhengShu), rengongzhineng::ZongShiXianMiao()};
}

// The certificates a request trusts: the system's and the clinic's own file.
bool zhengShuPeiZhi(const QString& path, QSslConfiguration& ssl, QString& reason)
{
    ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ssl.setProtocol(QSsl::SecureProtocols);
    if (path.isEmpty())
        return true;
    const QList<QSslCertificate> own = QSslCertificate::fromPath(path, QSsl::Pem);
    if (own.isEmpty()) {
        reason = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "设置里指定的服务证书文件“%1”不存在或不是PEM格式的证书,没有发送。").arg(path);
        return false;
    }
    ssl.addCaCertificates(own);
    return true;
}

// Scheme, host and port of an address, the scheme's own port where none is written.
QString yuanDian(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    QUrl origin;
    origin.setScheme(scheme);
    origin.setHost(url.host().toLower());
    origin.setPort(url.port(scheme == QLatin1String("https") ? 443 : 80));
    return origin.toString();
}

// Whether a redirect may be followed: every hop carries the key and the
// question, so only within the service the request was addressed to (its
// scheme, host and port).
bool zhuanXiangKeYong(const QUrl& target, const QUrl& original, QString& reason)
{
    const QString service = yuanDian(original);
    if (yuanDian(target) == service)
        return true;
    reason = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "AI服务要求把请求转到另一个地址,已拒绝,没有向那里发送:%1")
                 .arg(QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi",
                                                  "“%1”不在设置的服务(%2)上,调用密匙和提问只发给设置的服务。")
                          .arg(target.toString(), service));
    return false;
}

bool jiaoHuan(const JiaoHuanSheZhi& settings, const QByteArray& verb, const QString& url, const QString& key,
              const QString& organisation, const QByteArray& body, QString& text)
{
    if (!rengongzhineng::DiZhiKeYong(url, &text))
        return false;
    QSslConfiguration ssl;
    if (!zhengShuPeiZhi(settings.certPath, ssl, text))
        return false;
    const QUrl address(url, QUrl::TolerantMode);
    QNetworkRequest request(address);
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json;charset=UTF-8"));
    request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    if (!organisation.isEmpty())
        request.setRawHeader("OpenAI-Organization", organisation.toUtf8());
    const int idleMs = g_kongXianHaoMiao.load();
    request.setTransferTimeout(idleMs);
    // A redirect is followed only within the service addressed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkAccessManager manager;
    QNetworkReply* reply = verb == "POST" ? manager.post(request, body) : manager.get(request);
    if (!dengJiZaiTu(reply)) {
        reply->deleteLater();
        text = chengXuJieShuWenBen();
        return false;
    }
    QString redirectRefused;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&redirectRefused, &address, reply](const QUrl& to) {
        if (zhuanXiangKeYong(reply->url().resolved(to), address, redirectRefused))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QStringList sslErrors;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&sslErrors](const QList<QSslError>& errors) {
        for (const QSslError& e : errors)
            sslErrors << e.errorString();
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    const int limitS = settings.limitS;
    bool cut = false;
    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&overall, &QTimer::timeout, reply, [&cut, reply] {
        cut = true;
        reply->abort();
    });
    overall.start(limitS * 1000);
    if (!reply->isFinished())
        loop.exec();
    overall.stop();
    // The loop left before the reply ended (the program is ending): cut it.
    const bool cutShort = !reply->isFinished();
    if (cutShort)
        reply->abort();
    const bool ending = !quXiaoZaiTu(reply);

    // An aborted reply is closed: nothing to read.
    const QString received = reply->isOpen() ? QString::fromUtf8(reply->readAll()) : QString();
    const QNetworkReply::NetworkError error = reply->error();
    bool ok = error == QNetworkReply::NoError;
    if (cut) {
        text = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "AI服务在总时限%1秒内没有答完,已中断。").arg(limitS);
        ok = false;
    } else if (!redirectRefused.isEmpty()) {
        text = redirectRefused;
        ok = false;
    } else if (!sslErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
        text = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "AI服务的证书不受信任,已拒绝连接:%1\n如是本诊所自己的服务,请在AI服务接口设置里指定它的证书文件。")
                   .arg(sslErrors.isEmpty() ? reply->errorString() : sslErrors.join(QStringLiteral("; ")));
        ok = false;
    } else if (error == QNetworkReply::OperationCanceledError && (cutShort || ending)) {
        text = chengXuJieShuWenBen();
    } else if (ok) {
        text = received;
    } else if (!received.isEmpty()) {
        text = received;
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        text = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "AI服务在%1秒内没有传来任何数据,已中断。").arg(idleMs / 1000.0);
    } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        // The service answered with an error status and no body.
        text = reply->errorString();
    } else {
        text = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "无法连接AI服务:%1").arg(reply->errorString());
    }
    reply->deleteLater();
    return ok;
}

// The worker: runs on a pool thread without the queue's mutex while it talks to the service.
void houTaiTiWen(JiaoHuanSheZhi settings, quint64 id, QString url, QString key, QString organisation, QString body)
{
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        bool there = false;
        for (TRenGongZhiNengHuiHuaJiLu& r : Glo_RenGongZhiNengHuiHuaDuiLie) {
            if (r.BiaoShi == id) {
                r.YiKaiShi = true;
                there = true;
            }
        }
        // Cleared before it was taken: never sent.
        if (!there)
            return;
    }
    QString text;
    jiaoHuan(settings, "POST", url, key, organisation, body.toUtf8(), text);
    const QString answer = TRenGongZhiNeng_FuZhuQi::JieXiHuiDa(text);
    QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
    for (TRenGongZhiNengHuiHuaJiLu& r : Glo_RenGongZhiNengHuiHuaDuiLie) {
        if (r.BiaoShi == id) {
            r.YiHuiDa = true;
            r.HuiDaShiJian = QDateTime::currentDateTime();
            r.HuiDa = answer;
            return;
        }
    }
    // Cleared meanwhile: the answer belongs to no question any more.
}

// A balance the service gives as decimal text, as money text; anything else
// reads 0.00. Rounded once from the text, never through a double.
QString jinE(const QJsonValue& v)
{
    return jine::wenBen(v.isString() ? jine::fen(QVariant(v.toString().trimmed()), -1) : 0);
}

} // namespace

namespace rengongzhineng {

int ZongShiXianMiao()
{
    bool ok = false;
    const int s = duSheZhi(Jian_ZongShiXian).toInt(&ok);
    return ok && s > 0 && s <= ZuiDaZongShiXianMiao ? s : MoRenZongShiXianMiao;
}

bool DiZhiKeYong(const QString& url, QString* reason)
{
    const QUrl address(url, QUrl::TolerantMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        if (reason)
            *reason = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi",
                                                  "AI服务地址“%1”无法使用,请在AI服务接口设置里填写以https://开头的完整地址。")
                          .arg(url);
        return false;
    }
    const QString host = address.host();
    const bool thisMachine = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                             || QHostAddress(host).isLoopback();
    if (scheme == QLatin1String("http") && !thisMachine) {
        if (reason)
            *reason = QCoreApplication::translate(
                          "TRenGongZhiNeng_FuZhuQi",
                          "AI服务地址“%1”以http://开头,不加密:调用密匙和病历内容会以明文经过网络,没有发送。"
                          "除本机(127.0.0.1、localhost)上的服务外,请使用以https://开头的地址。")
                          .arg(url);
        return false;
    }
    return true;
}

QString MeiYouMiYaoWenBen(const QString& providerName)
{
    return QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "没有设置%1的调用密匙,没有发送").arg(providerName);
}

void JieShuJiaoHuan(int waitMs)
{
    {
        QMutexLocker lock(&g_zaiTuSuo);
        g_jieShuLe = true;
        // Each reply is cut on its own thread, by that thread's event loop.
        for (QNetworkReply* reply : std::as_const(g_zaiTu))
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
    QThreadPool::globalInstance()->waitForDone(waitMs);
}

int KongXianChaoShiHaoMiao()
{
    return g_kongXianHaoMiao.load();
}

void SheZhiKongXianChaoShiHaoMiao(int ms)
{
    g_kongXianHaoMiao = ms;
}

QString YuEWenBen(const QString& answer)
{
    const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8());
    if (!doc.isObject())
        return answer;
    const QJsonObject o = doc.object();
    QString text = QStringLiteral("以下信息由DeepSeek官方按照你的APIKey返回的余额查询结果");
    text += o.value(QStringLiteral("is_available")).toBool(false) ? QStringLiteral("\n\n当前账户是否有余额可供 API 调用:是")
                                                                  : QStringLiteral("\n\n当前账户是否有余额可供 API 调用:否");
    const QJsonArray infos = o.value(QStringLiteral("balance_infos")).toArray();
    for (int i = 0; i < infos.size(); ++i) {
        const QJsonObject e = infos.at(i).toObject();
        text += QStringLiteral("\n\n----%1----").arg(i + 1);
        text += QStringLiteral("\n币种:") + e.value(QStringLiteral("currency")).toString();
        text += QStringLiteral("\n总的可用余额:") + jinE(e.value(QStringLiteral("total_balance")));
        text += QStringLiteral("\n未过期的赠送金额:") + jinE(e.value(QStringLiteral("granted_balance")));
        text += QStringLiteral("\n充值余额:") + jinE(e.value(QStringLiteral("topped_up_balance")));
    }
    return text;
}

QString MoXingLieBiaoWenBen(const QString& answer, bool openAI)
{
    const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8());
    if (!doc.isObject())
        return answer;
    const QJsonObject o = doc.object();
    QString text = openAI ? QStringLiteral("以下信息由OpenAI官方按照你的APIKey返回的可用模型列表")
                          : QStringLiteral("以下信息由DeepSeek官方按照你的APIKey返回的可用模型列表");
    text += QStringLiteral("\n\nobject:") + o.value(QStringLiteral("object")).toString();
    const QJsonArray data = o.value(QStringLiteral("data")).toArray();
    for (int i = 0; i < data.size(); ++i) {
        const QJsonObject e = data.at(i).toObject();
        text += QStringLiteral("\n\n----%1----").arg(i + 1);
        text += QStringLiteral("\n模型的标识符:") + e.value(QStringLiteral("id")).toString();
        text += QStringLiteral("\n对象的类型:") + e.value(QStringLiteral("object")).toString();
        text += QStringLiteral("\n拥有该模型的组织:") + e.value(QStringLiteral("owned_by")).toString();
        if (openAI)
            text += QStringLiteral("\n许可信息:") + e.value(QStringLiteral("permission")).toString();
    }
    return text;
}

} // namespace rengongzhineng

TRenGongZhiNeng_FuZhuQi::TRenGongZhiNeng_FuZhuQi(QObject* parent)
    : GLO_Object(parent)
{
}

TRenGongZhiNeng_FuZhuQi* TRenGongZhiNeng_FuZhuQi::ChuangJian(const QString& providerKey)
{
    if (providerKey == DoubaoJian)
        return new TDoubao_FuZhuQi;
    if (providerKey == DeepSeekJian)
        return new TDeepSeek_FuZhuQi;
    if (providerKey == OpenAIJian)
        return new TOpenAI_FuZhuQi;
    if (providerKey == TongYongJian)
        return new TTongYong_FuZhuQi;
    return nullptr;
}

void TRenGongZhiNeng_FuZhuQi::FuWuShangMingCheng(QHash<QString, QString>& names)
{
    names.clear();
    for (const TFuWuShangPeiZhi* p : {&TDeepSeek_FuZhuQi().PeiZhi(), &TOpenAI_FuZhuQi().PeiZhi(),
                                      &TDoubao_FuZhuQi().PeiZhi(), &TTongYong_FuZhuQi().PeiZhi()})
        names.insert(p->JianMing, p->XianShiMing);
}

QString TRenGongZhiNeng_FuZhuQi::miYaoMing(quint32 key)
{
    return QStringLiteral("setting-%1").arg(key);
}

QString TRenGongZhiNeng_FuZhuQi::zuZhi() const
{
    return PeiZhi().OpenAI ? OrganID : QString();
}

QString TRenGongZhiNeng_FuZhuQi::MiYaoQueShi() const
{
    if (!APIKey.isEmpty())
        return QString();
    return MiYaoCuoWu.isEmpty() ? rengongzhineng::MeiYouMiYaoWenBen(PeiZhi().XianShiMing) : MiYaoCuoWu;
}

QString TRenGongZhiNeng_FuZhuQi::LiaoTianDiZhi() const
{
    return BaseURL.isEmpty() ? PeiZhi().MoRen_BaseURL : BaseURL;
}

bool TRenGongZhiNeng_FuZhuQi::mingWenQingChu(quint32 key)
{
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    if (duSheZhi(key).isEmpty() || store->XieWenBen(key, QString()))
        return true;
    // Tried again at every loading and saving while the file holds it.
    const QString what = key == PeiZhi().Jian_OrganID
                             ? QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "组织ID")
                             : QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "调用密匙");
    if (!MingWenCuoWu.isEmpty())
        MingWenCuoWu += QLatin1Char('\n');
    MingWenCuoWu += QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi",
                                               "%1的%2仍以明文留在本机的设置文件里,没能清除:%3\n"
                                               "请让设置文件可以写入,程序下次读取或保存AI服务接口设置时会再清除。")
                       .arg(PeiZhi().XianShiMing, what, store->XieRuShiBaiYuanYin());
    return false;
}

void TRenGongZhiNeng_FuZhuQi::DuQuSheZhi()
{
    const TFuWuShangPeiZhi& p = PeiZhi();
    MiYaoCuoWu.clear();
    MingWenCuoWu.clear();
    // A secret still in the settings store from before moves to the secret
    // store, and leaves the settings store once the secret store holds it.
    auto secret = [this](quint32 key) {
        const QString old = duSheZhi(key);
        if (!old.isEmpty() && miyao::XieRu(miYaoMing(key), old))
            mingWenQingChu(key);
        bool noAnswer = false;
        const QString value = miyao::DuQu(miYaoMing(key), &noAnswer).trimmed();
        if (noAnswer)
            MiYaoCuoWu = miyao::MeiDaFuWenBen();
        return value;
    };
    BaseURL = duSheZhi(p.Jian_BaseURL);
    APIKey = secret(p.Jian_APIKey);
    MaxToken = duSheZhi(p.Jian_MaxToken);
    Model = duSheZhi(p.Jian_Model);
    Temperature = duSheZhi(p.Jian_Temperature);
    OrganID = p.Jian_OrganID ? secret(p.Jian_OrganID) : QString();
    BalanceQueryURL = p.Jian_BalanceQueryURL ? duSheZhi(p.Jian_BalanceQueryURL) : QString();
    ModelsQueryURL = p.Jian_ModelsQueryURL ? duSheZhi(p.Jian_ModelsQueryURL) : QString();
}

bool TRenGongZhiNeng_FuZhuQi::BaoCunSheZhi()
{
    const TFuWuShangPeiZhi& p = PeiZhi();
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    bool stored = true;
    SheZhiYiBaoCun = true;
    MingWenCuoWu.clear();
    auto setting = [this, store](quint32 key, const QString& value) {
        if (SheZhiYiBaoCun)
            SheZhiYiBaoCun = store->XieWenBen(key, value);
    };
    // A secret's place in the settings file is blanked whatever else the
    // file refused: never left there in the clear.
    auto noSecret = [this](quint32 key) {
        if (!mingWenQingChu(key))
            SheZhiYiBaoCun = false;
    };
    setting(p.Jian_BaseURL, BaseURL);
    if (!BaoLiuMiYao)
        stored = miyao::XieRu(miYaoMing(p.Jian_APIKey), APIKey) && stored;
    noSecret(p.Jian_APIKey);
    setting(p.Jian_MaxToken, MaxToken);
    setting(p.Jian_Model, Model);
    setting(p.Jian_Temperature, Temperature);
    if (p.Jian_OrganID) {
        if (!BaoLiuMiYao)
            stored = miyao::XieRu(miYaoMing(p.Jian_OrganID), OrganID) && stored;
        noSecret(p.Jian_OrganID);
    }
    if (p.Jian_BalanceQueryURL)
        setting(p.Jian_BalanceQueryURL, BalanceQueryURL);
    if (p.Jian_ModelsQueryURL)
        setting(p.Jian_ModelsQueryURL, ModelsQueryURL);
    return stored;
}

QString TRenGongZhiNeng_FuZhuQi::ShengChengQingQiuTi(const QString& question) const
{
    bool ok = false;
    int maxTokens = MaxToken.toInt(&ok, 10);
    if (!ok)
        maxTokens = 2048;
    double temperature = Temperature.toDouble(&ok);
    if (!ok)
        temperature = 1;
    QJsonObject body{
        {QStringLiteral("model"), Model},
        {QStringLiteral("frequency_penalty"), 0},
        {QStringLiteral("max_tokens"), maxTokens},
        {QStringLiteral("presence_penalty"), 0},
        {QStringLiteral("stop"), QJsonValue::Null},
        {QStringLiteral("stream"), false},
        {QStringLiteral("temperature"), temperature},
        {QStringLiteral("top_p"), 1},
        {QStringLiteral("messages"),
         QJsonArray{QJsonObject{{QStringLiteral("content"), QStringLiteral("You are a helpful assistant")},
                                {QStringLiteral("role"), QStringLiteral("system")}},
                    QJsonObject{{QStringLiteral("content"), question}, {QStringLiteral("role"), QStringLiteral("user")}}}}};
    if (PeiZhi().OpenAI) {
        body.insert(QStringLiteral("logit_bias"), QJsonValue::Null);
    } else {
        body.insert(QStringLiteral("stream_options"), QJsonValue::Null);
        body.insert(QStringLiteral("tools"), QJsonValue::Null);
        body.insert(QStringLiteral("tool_choice"), QStringLiteral("none"));
        body.insert(QStringLiteral("logprobs"), false);
        body.insert(QStringLiteral("top_logprobs"), QJsonValue::Null);
        body.insert(QStringLiteral("response_format"), QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}});
    }
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

QString TRenGongZhiNeng_FuZhuQi::JieXiHuiDa(const QString& reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    if (!doc.isObject() || !doc.object().contains(QStringLiteral("choices")))
        return reply;
    const QJsonArray choices = doc.object().value(QStringLiteral("choices")).toArray();
    for (const QJsonValue& choice : choices) {
        const QJsonObject message = choice.toObject().value(QStringLiteral("message")).toObject();
        if (message.value(QStringLiteral("role")).toString() == QLatin1String("assistant"))
            return message.value(QStringLiteral("content")).toString() + QLatin1Char('\n');
    }
    return reply;
}

bool TRenGongZhiNeng_FuZhuQi::FaSong_POST(const QString& url, const QString& key, const QString& organisation,
                                          const QString& body, QString& text)
{
    return jiaoHuan(jiaoHuanSheZhi(), "POST", url, key, organisation, body.toUtf8(), text);
}

bool TRenGongZhiNeng_FuZhuQi::FaSong_GET(const QString& url, const QString& key, const QString& organisation,
                                         QString& text)
{
    return jiaoHuan(jiaoHuanSheZhi(), "GET", url, key, organisation, QByteArray(), text);
}

bool TRenGongZhiNeng_FuZhuQi::TiWen_TongBu(const QString& question, QString& text)
{
    if (const QString why = MiYaoQueShi(); !why.isEmpty()) {
        text = question + QLatin1Char('\n') + why;
        return false;
    }
    QString reply;
    const bool ok = FaSong_POST(LiaoTianDiZhi(), APIKey, zuZhi(), ShengChengQingQiuTi(question), reply);
    text = question + QLatin1Char('\n') + JieXiHuiDa(reply);
    return ok;
}

bool TRenGongZhiNeng_FuZhuQi::TiWen_YiBu(const QString& question)
{
    const TFuWuShangPeiZhi& p = PeiZhi();
    JuJueYuanYin = MiYaoQueShi();
    if (!JuJueYuanYin.isEmpty())
        return false;
    {
        QMutexLocker lock(&g_zaiTuSuo);
        if (g_jieShuLe) {
            JuJueYuanYin = chengXuJieShuWenBen();
            return false;
        }
    }
    TRenGongZhiNengHuiHuaJiLu record;
    record.FuWuShang = p.JianMing;
    record.FuWuShangXianShiMing = p.XianShiMing;
    record.FaSongShiJian = QDateTime::currentDateTime();
    record.HuiDaShiJian = QDateTime(QDate(), QTime(0, 0));
    record.WenTi = question;
    record.BiaoShi = g_xiaYiGeBiaoShi.fetch_add(1);
    // Held by another thread only for a list operation: wait for it.
    if (!Glo_RenGongZhiNengHuiHuaSuo.tryLock(rengongzhineng::DuiLieDengDaiHaoMiao)) {
        JuJueYuanYin = QCoreApplication::translate("TRenGongZhiNeng_FuZhuQi", "正在等待上一条信息响应,现在不能再次发送...");
        return false;
    }
    Glo_RenGongZhiNengHuiHuaDuiLie.append(record);
    Glo_RenGongZhiNengHuiHuaSuo.unlock();
    dengJiJieShu();
    QThreadPool::globalInstance()->start(
        [settings = jiaoHuanSheZhi(), id = record.BiaoShi, url = LiaoTianDiZhi(), key = APIKey, org = zuZhi(),
         body = ShengChengQingQiuTi(question)] { houTaiTiWen(settings, id, url, key, org, body);
        });
    return true;
}

TDeepSeek_FuZhuQi::TDeepSeek_FuZhuQi() = default;
TOpenAI_FuZhuQi::TOpenAI_FuZhuQi() = default;
TDoubao_FuZhuQi::TDoubao_FuZhuQi() = default;
TTongYong_FuZhuQi::TTongYong_FuZhuQi() = default;

const TFuWuShangPeiZhi& TDeepSeek_FuZhuQi::PeiZhi() const
{
    static const TFuWuShangPeiZhi p{DeepSeekJian, QStringLiteral("DeepSeek-深度求索"), 610, 611, 614, 612, 615, 0, 616, 617,
                                    QStringLiteral("https://api.deepseek.com/chat/completions"),
                                    QStringLiteral("https://api.deepseek.com/user/balance"),
                                    QStringLiteral("https://api.deepseek.com/models"), false};
    return p;
}

const TFuWuShangPeiZhi& TOpenAI_FuZhuQi::PeiZhi() const
{
    static const TFuWuShangPeiZhi p{OpenAIJian, QStringLiteral("OpenAI"), 630, 631, 634, 632, 635, 636, 0, 637,
                                    QStringLiteral("https://api.openai.com/v1/chat/completions"), QString(),
                                    QStringLiteral("https://api.openai.com/v1/models"), true};
    return p;
}

const TFuWuShangPeiZhi& TDoubao_FuZhuQi::PeiZhi() const
{
    static const TFuWuShangPeiZhi p{DoubaoJian, QStringLiteral("豆包-火山方舟"), 650, 651, 654, 652, 655, 0, 0, 0,
                                    QStringLiteral("https://ark.cn-beijing.volces.com/api/v3/chat/completions"),
                                    QString(), QString(), false};
    return p;
}

const TFuWuShangPeiZhi& TTongYong_FuZhuQi::PeiZhi() const
{
    static const TFuWuShangPeiZhi p{TongYongJian, QStringLiteral("通用-AI兼容大模型"), 670, 671, 674, 672, 675, 0, 0, 0,
                                    QString(), QString(), QString(), false};
    return p;
}

bool TDeepSeek_FuZhuQi::YuEChaXun(QString& result)
{
    result = MiYaoQueShi();
    if (!result.isEmpty())
        return false;
    const QString url = BalanceQueryURL.isEmpty() ? PeiZhi().MoRen_BalanceQueryURL : BalanceQueryURL;
    QString answer;
    const bool ok = FaSong_GET(url, APIKey, QString(), answer);
    result = rengongzhineng::YuEWenBen(answer);
    return ok;
}

bool TDeepSeek_FuZhuQi::KeYongMoXingLieBiao(QString& result)
{
    result = MiYaoQueShi();
    if (!result.isEmpty())
        return false;
    const QString url = ModelsQueryURL.isEmpty() ? PeiZhi().MoRen_ModelsQueryURL : ModelsQueryURL;
    QString answer;
    const bool ok = FaSong_GET(url, APIKey, QString(), answer);
    result = rengongzhineng::MoXingLieBiaoWenBen(answer, false);
    return ok;
}

bool TOpenAI_FuZhuQi::KeYongMoXingLieBiao(QString& result)
{
    result = MiYaoQueShi();
    if (!result.isEmpty())
        return false;
    const QString url = ModelsQueryURL.isEmpty() ? PeiZhi().MoRen_ModelsQueryURL : ModelsQueryURL;
    QString answer;
    const bool ok = FaSong_GET(url, APIKey, OrganID, answer);
    result = rengongzhineng::MoXingLieBiaoWenBen(answer, true);
    return ok;
}
