#pragma once

#include <QList>
#include <QString>

namespace clinicdb {

// One statement of an isql-style script, with the line it starts on.
struct ScriptStatement {
    QString text;
    int line = 0;
};

// Splits a script the way isql reads it: statements end with the current
// terminator, which "SET TERM x y" changes; comments and quoted text are
// respected. "SET TERM" and "COMMIT" lines are consumed, not returned.
// On an unterminated string, identifier, comment or last statement, returns
// false and sets error and errorLine to what and where it began.
bool splitScript(const QString& script, QList<ScriptStatement>& out, QString& error,
                 int& errorLine);

} // namespace clinicdb
