#include "MiYaoCunChu.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>

#include <sys/stat.h>

namespace {

const QString FuWuMing = QStringLiteral("clinic-ai-assistant");

std::atomic<int> g_yaoShiChuanXianShi{5000};
// Keyring requests given up on that have not ended yet.
std::atomic<int> g_weiDaFu{0};

enum class YaoShiChuanJieGuo { Hao, MeiYou, CuoWu, MeiDaFu };

QMutex& wenJianSuo()
{
    static QMutex suo;
    return suo;
}

QString& wenJianLuJing()
{
    static QString path;
    return path;
}

QJsonObject duWenJian(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool xieWenJian(const QString& path, const QJsonObject& values)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The temporary file becomes the file: restrict it before a byte is written.
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        file.cancelWriting();
        return false;
    }
    file.write(QJsonDocument(values).toJson(QJsonDocument::Compact));
    return file.commit();
}

// Keeps the secret in the file, an empty one as an empty entry. An entry of
// the file is newer than the keyring's (a secret the keyring takes leaves
// the file), so an older keyring entry never comes back over it.
bool xieRuHouBei(const QString& name, const QString& value)
{
    QMutexLocker lock(&wenJianSuo());
    const QString path = miyao::HouBeiWenJian();
    QJsonObject values = duWenJian(path);
    if (values.value(name) == QJsonValue(value))
        return true;
    values.insert(name, value);
    return xieWenJian(path, values);
}

// The keyring holds the secret now: the file keeps nothing of it.
bool quChuHouBei(const QString& name)
{
    QMutexLocker lock(&wenJianSuo());
    const QString path = miyao::HouBeiWenJian();
    QJsonObject values = duWenJian(path);
    if (!values.contains(name))
        return true;
    values.remove(name);
    return xieWenJian(path, values);
}

// Whether the file has an entry of that name (an empty one included).
bool duHouBei(const QString& name, QString& value)
{
    QMutexLocker lock(&wenJianSuo());
    const QJsonValue entry = duWenJian(miyao::HouBeiWenJian()).value(name);
    value = entry.toString();
    return entry.isString();
}

// Runs a keyring job (made with new), waiting for it at most the limit; a
// job given up on deletes itself when it ends. A read's text goes to text.
YaoShiChuanJieGuo yunXing(QKeychain::Job* job, QString* text = nullptr)
{
    // An earlier request still unanswered: this one would wait as long.
    if (g_weiDaFu.load() > 0) {
        delete job;
        return YaoShiChuanJieGuo::MeiDaFu;
    }
    job->setAutoDelete(false);
    QEventLoop loop;
    bool ended = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&ended, &loop] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(g_yaoShiChuanXianShi.load(), &loop, &QEventLoop::quit);
    job->start();
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ended) {
        ++g_weiDaFu;
        QObject::connect(job, &QKeychain::Job::finished, job, [job] {
            --g_weiDaFu;
            job->deleteLater();
        });
        return YaoShiChuanJieGuo::MeiDaFu;
    }
    const QKeychain::Error error = job->error();
    auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
    if (text && read)
        *text = read->textData();
    delete job;
    if (error == QKeychain::EntryNotFound)
        return YaoShiChuanJieGuo::MeiYou;
    return error == QKeychain::NoError ? YaoShiChuanJieGuo::Hao : YaoShiChuanJieGuo::CuoWu;
}

} // namespace

namespace miyao {

bool YouYaoShiChuan()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
#else
    return true;
#endif
}

QString HouBeiWenJian()
{
    if (!wenJianLuJing().isEmpty())
        return wenJianLuJing();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("ai-miyao.json"));
}

void SheZhiHouBeiWenJian(const QString& path)
{
    QMutexLocker lock(&wenJianSuo());
    wenJianLuJing() = path;
}

QString DuQu(const QString& name, bool* noAnswer)
{
    if (noAnswer)
        *noAnswer = false;
    // Kept in the file while no keyring ran or took it: newer than any keyring entry.
    QString kept;
    if (duHouBei(name, kept) || !YouYaoShiChuan())
        return kept;
    auto* job = new QKeychain::ReadPasswordJob(FuWuMing);
    job->setKey(name);
    QString text;
    const YaoShiChuanJieGuo result = yunXing(job, &text);
    if (result == YaoShiChuanJieGuo::Hao)
        return text;
    if (noAnswer && result == YaoShiChuanJieGuo::MeiDaFu)
        *noAnswer = true;
    return QString();
}

int YaoShiChuanXianShiHaoMiao()
{
    return g_yaoShiChuanXianShi.load();
}

void SheZhiYaoShiChuanXianShiHaoMiao(int ms)
{
    g_yaoShiChuanXianShi = ms;
}

QString MeiDaFuWenBen()
{
    return QCoreApplication::translate("MiYaoCunChu", "系统密钥环%1秒内没有响应,读不到调用密匙,没有发送")
        .arg(g_yaoShiChuanXianShi.load() / 1000.0);
}

bool XieRu(const QString& name, const QString& value)
{
    if (YouYaoShiChuan()) {
        bool stored = false;
        if (value.isEmpty()) {
            auto* job = new QKeychain::DeletePasswordJob(FuWuMing);
            job->setKey(name);
            const YaoShiChuanJieGuo result = yunXing(job);
            stored = result == YaoShiChuanJieGuo::Hao || result == YaoShiChuanJieGuo::MeiYou;
        } else {
            auto* job = new QKeychain::WritePasswordJob(FuWuMing);
            job->setKey(name);
            job->setTextData(value);
            stored = yunXing(job) == YaoShiChuanJieGuo::Hao;
        }
        // In the keyring now: no copy stays behind in the file.
        if (stored)
            return quChuHouBei(name);
    }
    // The keyring may still hold an older entry (also where none is tried
    // now: a later start in the desktop asks it): the file's wins over it,
    // an empty one too.
    return xieRuHouBei(name, value);
}

} // namespace miyao
