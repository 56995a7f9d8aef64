#include "DatabaseCreator.h"

#include "PinyinReadings.h"
#include "SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <ibase.h>

namespace clinicdb {

namespace {

QString statusText(const ISC_STATUS* status)
{
    QStringList parts;
    const ISC_STATUS* vector = status;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts << QString::fromUtf8(buffer);
    return parts.join(QLatin1Char('\n'));
}

QString sqlQuoted(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// One embedded attachment; each statement runs in its own committed transaction.
class Attachment
{
public:
    ~Attachment()
    {
        if (m_db) {
            ISC_STATUS_ARRAY status;
            isc_detach_database(status, &m_db);
        }
    }

    bool createFile(const QString& path, QString& error)
    {
        const QByteArray sql = QStringLiteral(
            "CREATE DATABASE %1 USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8")
                                   .arg(sqlQuoted(path))
                                   .toUtf8();
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = 0;
        if (isc_dsql_execute_immediate(status, &m_db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
            error = statusText(status);
            return false;
        }
        // Attach again with a UTF8 connection, so Chinese literals reach the columns intact.
        isc_detach_database(status, &m_db);
        m_db = 0;
        return attach(path, error);
    }

    bool execute(const QByteArray& sql, QString& error)
    {
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = 0;
        if (isc_start_transaction(status, &tr, 1, &m_db, 0, nullptr)) {
            error = statusText(status);
            return false;
        }
        if (isc_dsql_execute_immediate(status, &m_db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
            error = statusText(status);
            ISC_STATUS_ARRAY ignored;
            isc_rollback_transaction(ignored, &tr);
            return false;
        }
        if (isc_commit_transaction(status, &tr)) {
            error = statusText(status);
            ISC_STATUS_ARRAY ignored;
            isc_rollback_transaction(ignored, &tr);
            return false;
        }
        return true;
    }

    void detach()
    {
        if (m_db) {
            ISC_STATUS_ARRAY status;
            isc_detach_database(status, &m_db);
            m_db = 0;
        }
    }

private:
    bool attach(const QString& path, QString& error)
    {
        QByteArray dpb;
        dpb.append(char(isc_dpb_version1));
        auto add = [&dpb](char tag, const QByteArray& value) {
            dpb.append(tag);
            dpb.append(char(value.size()));
            dpb.append(value);
        };
        add(isc_dpb_user_name, "SYSDBA");
        add(isc_dpb_lc_ctype, "UTF8");
        const QByteArray file = QFile::encodeName(path);
        ISC_STATUS_ARRAY status;
        if (isc_attach_database(status, short(file.size()), file.constData(), &m_db, short(dpb.size()),
                                dpb.constData())) {
            error = statusText(status);
            return false;
        }
        return true;
    }

    isc_db_handle m_db = 0;
};

bool readFile(const QString& path, QByteArray& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = f.readAll();
    return true;
}

// Category and name from a template's root element.
bool templateHeader(const QByteArray& bytes, QString& category, QString& name)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("report"))
        return false;
    category = xml.attributes().value(QLatin1String("category")).toString();
    name = xml.attributes().value(QLatin1String("name")).toString();
    return !category.isEmpty() && !name.isEmpty();
}

// One statement's text may hold a literal of this many bytes (a character
// takes up to 4 of them, a quote 2).
constexpr int MaxLiteralBytes = 32000;

} // namespace

QString DatabaseCreator::builtInScriptsDir()
{
    return QStringLiteral(":/clinicdb/sql");
}

QString DatabaseCreator::builtInReadingsFile()
{
    return QStringLiteral(":/clinicdb/unihan_mandarin.txt");
}

QString DatabaseCreator::builtInTemplatesDir()
{
    return QStringLiteral(":/clinicdb/templates");
}

bool DatabaseCreator::create(const QString& databasePath, const QString& scriptsDir,
                             const QString& readingsFile)
{
    m_error.clear();
    m_statements = 0;
    m_pinyinRows = 0;
    m_templates = 0;
    const QString path = QFileInfo(databasePath).absoluteFilePath();
    if (QFileInfo::exists(path)) {
        m_error = QStringLiteral("%1 already exists; it is left as it is.").arg(path);
        return false;
    }
    const bool ok = run(path, scriptsDir.isEmpty() ? builtInScriptsDir() : scriptsDir,
                        readingsFile.isEmpty() ? builtInReadingsFile() : readingsFile);
    if (!ok)
        QFile::remove(path);
    return ok;
}

bool DatabaseCreator::run(const QString& path, const QString& scriptsDir, const QString& readingsFile)
{
    const QDir dir(scriptsDir);
    const QStringList scripts = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (scripts.isEmpty()) {
        m_error = QStringLiteral("no *.sql scripts in %1").arg(scriptsDir);
        return false;
    }
    QByteArray readings;
    if (!readFile(readingsFile, readings)) {
        m_error = QStringLiteral("cannot read the pinyin readings %1").arg(readingsFile);
        return false;
    }

    Attachment db;
    QString error;
    if (!db.createFile(path, error)) {
        m_error = QStringLiteral("cannot create %1:\n%2").arg(path, error);
        return false;
    }

    for (const QString& name : scripts) {
        QByteArray bytes;
        if (!readFile(dir.filePath(name), bytes)) {
            m_error = QStringLiteral("cannot read %1").arg(dir.filePath(name));
            return false;
        }
        QList<ScriptStatement> statements;
        int errorLine = 0;
        if (!splitScript(QString::fromUtf8(bytes), statements, error, errorLine)) {
            m_error = QStringLiteral("%1, line %2: %3").arg(name).arg(errorLine).arg(error);
            return false;
        }
        for (const ScriptStatement& s : statements) {
            if (!db.execute(s.text.toUtf8(), error)) {
                m_error = QStringLiteral("%1, line %2: statement failed\n%3\n%4")
                              .arg(name)
                              .arg(s.line)
                              .arg(s.text, error);
                return false;
            }
            ++m_statements;
        }
    }

    // The pinyin dictionary, in blocks small enough for one statement text.
    const QList<PinyinEntry> entries = parseMandarinReadings(readings);
    constexpr int block = 200; // one statement may name a table at most 256 times
    for (int first = 0; first < entries.size(); first += block) {
        QString sql = QStringLiteral("EXECUTE BLOCK AS BEGIN\n");
        const int last = qMin(first + block, int(entries.size()));
        for (int i = first; i < last; ++i) {
            sql += QStringLiteral("INSERT INTO G_AC04_A4 (MINGXIJILUSN, PINYIN, HANZI) VALUES (%1, %2, %3);\n")
                       .arg(i + 1)
                       .arg(sqlQuoted(entries.at(i).initial), sqlQuoted(QString(entries.at(i).hanzi)));
        }
        sql += QStringLiteral("END");
        if (!db.execute(sql.toUtf8(), error)) {
            m_error = QStringLiteral("filling the pinyin dictionary failed:\n%1").arg(error);
            return false;
        }
    }
    m_pinyinRows = entries.size();

    if (m_sampleTemplates) {
        const QDir templates(m_templatesDir.isEmpty() ? builtInTemplatesDir() : m_templatesDir);
        const QStringList files = templates.entryList({QStringLiteral("*.lrxml")}, QDir::Files, QDir::Name);
        for (const QString& name : files) {
            QByteArray bytes;
            QString category, title;
            if (!readFile(templates.filePath(name), bytes) || !templateHeader(bytes, category, title)) {
                m_error = QStringLiteral("%1 is no report template with a category and a name")
                              .arg(templates.filePath(name));
                return false;
            }
            // A literal holds at most MaxLiteralBytes: longer templates are
            // written in pieces appended to the row just inserted.
            const QString text = QString::fromUtf8(bytes);
            QStringList pieces;
            for (int at = 0; at < text.size();) {
                int end = qMin<int>(text.size(), at + MaxLiteralBytes / 8);
                if (end < text.size() && text.at(end).isLowSurrogate())
                    --end;
                pieces << text.mid(at, end - at);
                at = end;
            }
            QStringList statements{
                QStringLiteral("INSERT INTO G_AC02 (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, MUBANFENLEI, MUBANMINGCHENG, "
                               "MUBANNEIRONG, SHIFOUNEIZHI, SHIFOUSHOUXUAN, ZHIDINGDAYINJI, ISLOCKED, KAIFABAO) "
                               "VALUES (NEXT VALUE FOR SEQ_KB02, FUN_GENUUID_D(), FUN_NOW(), %1, %2, %3, TRUE, TRUE, "
                               "'', FALSE, 2)")
                    .arg(sqlQuoted(category), sqlQuoted(title), sqlQuoted(pieces.value(0)))};
            for (int i = 1; i < pieces.size(); ++i)
                statements << QStringLiteral("UPDATE G_AC02 SET MUBANNEIRONG = MUBANNEIRONG || %1 WHERE KAIFABAO = 2 "
                                             "AND LIUSHUISN = (SELECT MAX(LIUSHUISN) FROM G_AC02 WHERE KAIFABAO = 2)")
                                  .arg(sqlQuoted(pieces.at(i)));
            for (const QString& sql : std::as_const(statements)) {
                if (!db.execute(sql.toUtf8(), error)) {
                    m_error = QStringLiteral("seeding the template %1 failed:\n%2").arg(name, error);
                    return false;
                }
            }
            ++m_templates;
        }
    }
    db.detach();
    return true;
}

} // namespace clinicdb
