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

    QString errorText() const { return m_error; }
    int statementsRun() const { return m_statements; }
    int pinyinRows() const { return m_pinyinRows; }

    static QString builtInScriptsDir();
    static QString builtInReadingsFile();

private:
    bool run(const QString& databasePath, const QString& scriptsDir, const QString& readingsFile);

    QString m_error;
    int m_statements = 0;
    int m_pinyinRows = 0;
};

} // namespace clinicdb
