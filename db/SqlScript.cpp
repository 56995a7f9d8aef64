#include "SqlScript.h"

#include <QRegularExpression>

namespace clinicdb {

namespace {

bool isBlank(const QString& s)
{
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

bool splitScript(const QString& script, QList<ScriptStatement>& out, QString& error,
                 int& errorLine)
{
    static const QRegularExpression setTerm(
        QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(
        QStringLiteral("^\\s*COMMIT(\\s+WORK)?\\s*$"), QRegularExpression::CaseInsensitiveOption);

    QString term = QStringLiteral(";");
    QString current;
    int line = 1;
    int startLine = 0; // line of the first significant character of `current`
    const int n = script.size();
    int i = 0;

    auto mark = [&] {
        if (startLine == 0)
            startLine = line;
    };

    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\n')) {
            ++line;
            current += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            while (i < n && script.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const int begin = line;
            const int end = script.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0) {
                error = QStringLiteral("unterminated comment");
                errorLine = begin;
                return false;
            }
            line += script.mid(i, end + 2 - i).count(QLatin1Char('\n'));
            current += QLatin1Char(' ');
            i = end + 2;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            mark();
            const int begin = line;
            int j = i + 1;
            for (;;) {
                if (j >= n) {
                    error = QStringLiteral("unterminated quoted text");
                    errorLine = begin;
                    return false;
                }
                if (script.at(j) == c) {
                    if (j + 1 < n && script.at(j + 1) == c) { // doubled quote
                        j += 2;
                        continue;
                    }
                    break;
                }
                if (script.at(j) == QLatin1Char('\n'))
                    ++line;
                ++j;
            }
            current += script.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (script.mid(i, term.size()) == term) {
            i += term.size();
            const QString text = current.trimmed();
            current.clear();
            const int stmtLine = startLine;
            startLine = 0;
            if (text.isEmpty())
                continue;
            const auto m = setTerm.match(text);
            if (m.hasMatch()) {
                term = m.captured(1);
                continue;
            }
            if (commit.match(text).hasMatch())
                continue;
            out.append({text, stmtLine});
            continue;
        }
        if (!c.isSpace())
            mark();
        current += c;
        ++i;
    }
    if (!isBlank(current)) {
        error = QStringLiteral("statement without terminator \"%1\"").arg(term);
        errorLine = startLine;
        return false;
    }
    return true;
}

} // namespace clinicdb
