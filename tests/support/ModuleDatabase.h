#pragma once

#include "support/TestDatabase.h"

#include <QStringList>

namespace clinictest {

// A fresh database that the data module is connected to, as start-up does;
// the module's connection is closed again before the file goes.
class ModuleDatabase : public TestDatabase
{
public:
    ModuleDatabase();
    ~ModuleDatabase();

    bool isConnected() const { return m_connected; }
    QString connectError() const { return m_error; }

private:
    bool m_connected = false;
    QString m_error;
};

// The rows of a query on the data module's connection, one "a|b|NULL" text
// per row (doubles at 12 significant digits); a failing query gives one
// "ERROR ..." row. For comparing table contents before and after a write.
QStringList rowsOf(const QString& sql);

// Each table's name followed by its rows (rowsOf), in the order given.
QStringList tablesOf(const QStringList& tables, const QString& orderBy = QStringLiteral("1"));

// The rows of a query as one text: each value as the driver's variant prints
// it ("NULL" for null), "|" between values, a line break between rows;
// "(error)" when the query fails.
QString rowsText(const QString& sql);

} // namespace clinictest
