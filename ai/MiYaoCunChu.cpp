#include "MiYaoCunChu.h"

#include <qt6keychain/keychain.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

const QString FuWuMing = QStringLiteral("clinic-ai-assistant");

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

bool xieRuHouBei(const QString& name, const QString& value)
{
    QMutexLocker lock(&wenJianSuo());
    const QString path = miyao::HouBeiWenJian();
    QJsonObject values = duWenJian(path);
    if (value.isEmpty()) {
        if (!values.contains(name))
            return true;
        values.remove(name);
    } else {
        values.insert(name, value);
    }
    return xieWenJian(path, values);
}

QString duHouBei(const QString& name)
{
    QMutexLocker lock(&wenJianSuo());
    return duWenJian(miyao::HouBeiWenJian()).value(name).toString();
}

// Runs a keyring job to its end; true when it finished without an error
// (or, for a read or delete, found no entry: outNotFound).
bool yunXing(QKeychain::Job& job, bool* notFound = nullptr)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (notFound)
        *notFound = job.error() == QKeychain::EntryNotFound;
    return job.error() == QKeychain::NoError;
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

QString DuQu(const QString& name)
{
    if (YouYaoShiChuan()) {
        QKeychain::ReadPasswordJob job(FuWuMing);
        job.setKey(name);
        bool notFound = false;
        if (yunXing(job, &notFound))
            return job.textData();
    }
    // No keyring, or the secret was kept in the file while none ran.
    return duHouBei(name);
}

bool XieRu(const QString& name, const QString& value)
{
    if (YouYaoShiChuan()) {
        bool stored = false;
        if (value.isEmpty()) {
            QKeychain::DeletePasswordJob job(FuWuMing);
            job.setKey(name);
            bool notFound = false;
            stored = yunXing(job, &notFound) || notFound;
        } else {
            QKeychain::WritePasswordJob job(FuWuMing);
            job.setKey(name);
            job.setTextData(value);
            stored = yunXing(job);
        }
        // In the keyring now: no copy stays behind in the file.
        if (stored)
            return xieRuHouBei(name, QString());
    }
    return xieRuHouBei(name, value);
}

} // namespace miyao
