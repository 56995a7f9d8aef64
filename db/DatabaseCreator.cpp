#include "DatabaseCreator.h"

#include "PinyinReadings.h"
#include "SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// One embedded attachment. Statements run in one open transaction that the
// caller commits; the file's forced writes are switched with the attachment.
class Attachment
{
public:
    ~Attachment() { detach(); }

    // Creates the file, attached with a UTF8 connection (so Chinese literals
    // reach the columns intact) and forced writes as given.
    bool createFile(const QString& path, bool forcedWrites, QString& error)
    {
        QByteArray dpb = parameters(forcedWrites);
        const char pageSize[] = {char(isc_dpb_page_size), 4, 0, 0x40, 0, 0}; // 16384, little-endian
        dpb.append(pageSize, sizeof pageSize);
        const char dialect[] = {char(isc_dpb_sql_dialect), 4, SQL_DIALECT_V6, 0, 0, 0};
        dpb.append(dialect, sizeof dialect);
        dpb.append(char(isc_dpb_set_db_charset));
        dpb.append(char(4));
        dpb.append("UTF8");
        const QByteArray file = QFile::encodeName(path);
        ISC_STATUS_ARRAY status;
        if (isc_create_database(status, short(file.size()), file.constData(), &m_db, short(dpb.size()),
                                dpb.constData(), 0)) {
            error = statusText(status);
            m_db = 0;
            return false;
        }
        return true;
    }

    // Attaching with the flag writes it into the database header.
    bool attach(const QString& path, bool forcedWrites, QString& error)
    {
        const QByteArray dpb = parameters(forcedWrites);
        const QByteArray file = QFile::encodeName(path);
        ISC_STATUS_ARRAY status;
        if (isc_attach_database(status, short(file.size()), file.constData(), &m_db, short(dpb.size()),
                                dpb.constData())) {
            error = statusText(status);
            m_db = 0;
            return false;
        }
        return true;
    }

    // Runs one statement in the open transaction, starting one when needed.
    bool execute(const QByteArray& sql, QString& error)
    {
        ISC_STATUS_ARRAY status;
        if (!m_tr && isc_start_transaction(status, &m_tr, 1, &m_db, 0, nullptr)) {
            error = statusText(status);
            m_tr = 0;
            return false;
        }
        if (isc_dsql_execute_immediate(status, &m_db, &m_tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
            error = statusText(status);
            rollback();
            return false;
        }
        return true;
    }

    bool commit(QString& error)
    {
        if (!m_tr)
            return true;
        ISC_STATUS_ARRAY status;
        if (isc_commit_transaction(status, &m_tr)) {
            error = statusText(status);
            rollback();
            return false;
        }
        m_tr = 0;
        return true;
    }

    void detach()
    {
        rollback();
        if (m_db) {
            ISC_STATUS_ARRAY status;
            isc_detach_database(status, &m_db);
            m_db = 0;
        }
    }

private:
    static QByteArray parameters(bool forcedWrites)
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
        add(isc_dpb_force_write, QByteArray(1, forcedWrites ? 1 : 0));
        return dpb;
    }

    void rollback()
    {
        if (m_tr) {
            ISC_STATUS_ARRAY ignored;
            isc_rollback_transaction(ignored, &m_tr);
            m_tr = 0;
        }
    }

    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
};

// Metadata changes take effect at commit, so each is committed before the
// next statement; rows are written in one transaction per script.
bool changesMetadata(const QString& statement)
{
    static const QRegularExpression rowStatement(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE|EXECUTE\\s+(BLOCK|PROCEDURE)|SELECT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !rowStatement.match(statement).hasMatch();
}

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

    // Forced writes stay off while the scripts run (no disk flush per commit)
    // and are switched on before the file is handed over.
    Attachment db;
    QString error;
    if (!db.createFile(path, false, error)) {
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
            if (!db.execute(s.text.toUtf8(), error)
                || (changesMetadata(s.text) && !db.commit(error))) {
                m_error = QStringLiteral("%1, line %2: statement failed\n%3\n%4")
                              .arg(name)
                              .arg(s.line)
                              .arg(s.text, error);
                return false;
            }
            ++m_statements;
        }
        if (!db.commit(error)) {
            m_error = QStringLiteral("%1: commit failed\n%2").arg(name, error);
            return false;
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
    if (!db.commit(error)) {
        m_error = QStringLiteral("filling the pinyin dictionary failed:\n%1").arg(error);
        return false;
    }
    m_pinyinRows = entries.size();

    if (!m_sampleTemplates) {
        // Only where the scripts made the catalogue.
        const QString sql = QStringLiteral("EXECUTE BLOCK AS BEGIN IF (EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE "
                                           "RDB$RELATION_NAME = 'G_3MMX')) THEN EXECUTE STATEMENT 'DELETE FROM "
                                           "G_3MMX WHERE MLSN = %1'; END")
                                .arg(SampleRegistrationFee);
        if (!db.execute(sql.toUtf8(), error) || !db.commit(error)) {
            m_error = QStringLiteral("leaving out the sample registration fee failed:\n%1").arg(error);
            return false;
        }
    }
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
        if (!db.commit(error)) {
            m_error = QStringLiteral("seeding the templates failed:\n%1").arg(error);
            return false;
        }
    }
    db.detach();
    if (!db.attach(path, true, error)) {
        m_error = QStringLiteral("cannot switch forced writes on in %1:\n%2").arg(path, error);
        return false;
    }
    db.detach();
    return true;
}

} // namespace clinicdb
