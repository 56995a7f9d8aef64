#include "TIniCfgDataModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TIniCfgDataModule* Glo_BenDiSheZhi_ShiLi = nullptr;

namespace {
const auto onlyOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

TIniCfgDataModule::TIniCfgDataModule(QObject* parent)
    : GLO_Object(parent)
    , m_driverName(QStringLiteral("QSQLITE"))
    , m_connectionName(QStringLiteral("__kwzconnection_sqlite_ini___"))
{
}

TIniCfgDataModule::~TIniCfgDataModule()
{
    GuanBi();
    if (Glo_BenDiSheZhi_ShiLi == this)
        Glo_BenDiSheZhi_ShiLi = nullptr;
}

TIniCfgDataModule* TIniCfgDataModule::ShiLi()
{
    if (!Glo_BenDiSheZhi_ShiLi)
        Glo_BenDiSheZhi_ShiLi = new TIniCfgDataModule(QCoreApplication::instance());
    return Glo_BenDiSheZhi_ShiLi;
}

bool TIniCfgDataModule::DaKai(const QString& path)
{
    GuanBi();
    m_path = path;
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);

    // Create a missing file ourselves so it never exists with wider rights.
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, onlyOwner);
    }

    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_driverName, m_connectionName);
        db.setDatabaseName(path);
        if (db.open()) {
            QFile::setPermissions(path, onlyOwner);
            m_query = std::make_unique<QSqlQuery>(db);
            QSqlQuery& q = *m_query;
            ok = q.exec(QStringLiteral("SELECT count(*) AS SL FROM sqlite_master "
                                       "WHERE upper([type]) = 'TABLE' AND upper([name]) = 'AA10A1'"))
                && q.next();
            const bool missing = ok && q.value(0).toInt() == 0;
            q.finish();
            if (missing) {
                ok = q.exec(QStringLiteral("CREATE TABLE AA10A1 ("
                                           "[AAA102] INTEGER PRIMARY KEY NOT NULL, "
                                           "[AAE100] INTEGER, "
                                           "[AAE036] DATETIME, "
                                           "[AAA103] NVARCHAR(250), "
                                           "[AKC264] DECIMAL(12,4), "
                                           "[AAE103] BLOB)"))
                    && q.exec(QStringLiteral("INSERT INTO AA10A1 ([AAA102],[AAE100],[AAE036]) "
                                             "VALUES (1, 1, datetime('now','localtime'))"));
                q.finish();
            }
        }
    }
    if (!ok) {
        // Not a usable settings file: stay closed, so reads give no value and writes are dropped.
        GuanBi();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    return ok;
}

void TIniCfgDataModule::GuanBi()
{
    if (!shiFouDaKai())
        return;
    m_query->finish();
    m_query.reset();
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool TIniCfgDataModule::shiFouDaKai() const
{
    return m_query && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QVariant TIniCfgDataModule::duLie(const quint32& key, const char* column)
{
    if (!shiFouDaKai())
        return {};
    QSqlQuery& q = *m_query;
    bool found = false;
    QVariant value;
    if (q.prepare(QStringLiteral("SELECT [%1] FROM AA10A1 WHERE [AAA102] = :PK").arg(QLatin1String(column)))) {
        q.bindValue(QStringLiteral(":PK"), key);
        found = q.exec() && q.next();
        if (found)
            value = q.value(0);
    }
    q.finish();
    if (!found)
        return {};
    // A row without this column's value still counts: the caller gets an
    // empty value of the reader's type, not an invalid one.
    return value.isValid() ? value : QVariant(QString());
}

bool TIniCfgDataModule::xieLie(const quint32& key, const char* column, const QVariant& value)
{
    QString error;
    if (shiFouDaKai()) {
        QSqlQuery& q = *m_query;
        const QString sql = QStringLiteral("INSERT INTO AA10A1 ([AAA102],[%1]) VALUES (:PK,:VAL) "
                                           "ON CONFLICT([AAA102]) DO UPDATE SET [%1] = excluded.[%1]")
                                .arg(QLatin1String(column));
        if (q.prepare(sql)) {
            q.bindValue(QStringLiteral(":PK"), key);
            q.bindValue(QStringLiteral(":VAL"), value);
            if (!q.exec())
                error = q.lastError().text();
        } else {
            error = q.lastError().text();
        }
        q.finish();
        if (error.isEmpty()) {
            m_xieRuShiBai.clear();
            return true;
        }
        m_xieRuShiBai = QCoreApplication::translate(
            "TIniCfgDataModule", "本机的设置文件不能写入(文件可能是只读的、已损坏,或磁盘已满)。");
    } else {
        error = QStringLiteral("the settings file is not open");
        m_xieRuShiBai = QCoreApplication::translate("TIniCfgDataModule", "本机的设置文件没有打开。");
    }
    qWarning("workstation setting %u not stored in %s: %s", key, qPrintable(m_path), qPrintable(error));
    if (!m_path.isEmpty())
        m_xieRuShiBai += QLatin1Char('\n')
                         + QCoreApplication::translate("TIniCfgDataModule", "设置文件: %1").arg(QDir::toNativeSeparators(m_path));
    return false;
}

QVariant TIniCfgDataModule::DuWenBen(const quint32& key)
{
    const QVariant v = duLie(key, "AAA103");
    return v.isValid() ? QVariant(v.toString()) : QVariant();
}

QVariant TIniCfgDataModule::DuZhengShu(const quint32& key)
{
    const QVariant v = duLie(key, "AAE100");
    return v.isValid() ? QVariant(static_cast<uint>(v.toLongLong())) : QVariant();
}

QVariant TIniCfgDataModule::DuRiQiShiJian(const quint32& key)
{
    const QVariant v = duLie(key, "AAE036");
    if (!v.isValid())
        return {};
    // Written by us in ISO form; the first row carries SQLite's "yyyy-MM-dd HH:mm:ss".
    const QString text = v.toString();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QVariant(dt);
}

QVariant TIniCfgDataModule::DuXiaoShu(const quint32& key)
{
    const QVariant v = duLie(key, "AKC264");
    return v.isValid() ? QVariant(v.toDouble()) : QVariant();
}

QVariant TIniCfgDataModule::DuErJinZhi(const quint32& key)
{
    const QVariant v = duLie(key, "AAE103");
    return v.isValid() ? QVariant(v.toByteArray()) : QVariant();
}

bool TIniCfgDataModule::XieWenBen(const quint32& key, const QString& value)
{
    return xieLie(key, "AAA103", value);
}

bool TIniCfgDataModule::XieZhengShu(const quint32& key, const int& value)
{
    return xieLie(key, "AAE100", value);
}

bool TIniCfgDataModule::XieRiQiShiJian(const quint32& key, const QDateTime& value)
{
    return xieLie(key, "AAE036", value);
}

bool TIniCfgDataModule::XieXiaoShu(const quint32& key, const double& value)
{
    return xieLie(key, "AKC264", value);
}

bool TIniCfgDataModule::XieErJinZhi(const quint32& key, const QByteArray& value)
{
    return xieLie(key, "AAE103", value);
}
