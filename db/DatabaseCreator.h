#pragma once

#include <QString>

namespace clinicdb {

// Creates the clinic database file from the schema and seed scripts and fills
// the pinyin dictionary. Never overwrites an existing file; on any failure the
// half-made file is removed and errorText() says which statement failed where.
class DatabaseCreator
{
public:
    // scriptsDir: folder of *.sql scripts run in file-name order; empty = built in.
    // readingsFile: Unihan kMandarin readings; empty = built in.
    bool create(const QString& databasePath, const QString& scriptsDir = QString(),
                const QString& readingsFile = QString());

    // The sample print templates (*.lrxml, each naming its category and name
    // on its root element) go into G_AC02 as built-in preferred templates,
    // so a new clinic prints at once; the seed's sample registration fee
    // stays, so it registers at once. On by default; the test database
    // leaves both out.
    void setSampleTemplates(bool on) { m_sampleTemplates = on; }
    // Item number of the seed's sample registration fee (90_seed.sql).
    static constexpr int SampleRegistrationFee = 1000;
    // Folder of the templates; empty = built in.
    void setTemplatesDir(const QString& dir) { m_templatesDir = dir; }

    QString errorText() const { return m_error; }
    int statementsRun() const { return m_statements; }
    int pinyinRows() const { return m_pinyinRows; }
    int templatesSeeded() const { return m_templates; }

    static QString builtInScriptsDir();
    static QString builtInReadingsFile();
    static QString builtInTemplatesDir();

private:
    bool run(const QString& databasePath, const QString& scriptsDir, const QString& readingsFile);

    QString m_error;
    int m_statements = 0;
    int m_pinyinRows = 0;
    int m_templates = 0;
    bool m_sampleTemplates = true;
    QString m_templatesDir;
};

} // namespace clinicdb
