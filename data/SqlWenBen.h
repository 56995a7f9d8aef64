#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Values written into SQL texts that carry no bound parameters (the typed
// scalar query). Everything else binds its values.
namespace sql {

// A text as an SQL string literal: 'O''Brien'.
QString quoted(const QString& text);

// A LIKE pattern that finds text anywhere, with % and _ taken literally;
// use with ESCAPE '\'. Returns the quoted literal: '%50\%%'.
QString likeContains(const QString& text);

// A text to bind: an empty text is stored as '', never as NULL (Qt binds a
// null QString as NULL).
QVariant text(const QString& value);

// Placeholders ":NAME0, :NAME1, ..." for an IN list, one per number, each
// bound in `values`.
QString inList(const QString& name, const QList<int>& numbers, QVariantMap& values);

// A condition that a row's modification stamp `column` is still the one a
// window read, bound at `placeholder` (":NAME"): the same to the millisecond
// (the driver reads no finer), or NULL when NULL was read.
QString unchangedSince(const QString& column, const QString& placeholder);

} // namespace sql
