#pragma once

#include <QString>

// Values written into SQL texts that carry no bound parameters (the typed
// scalar query). Everything else binds its values.
namespace sql {

// A text as an SQL string literal: 'O''Brien'.
QString quoted(const QString& text);

// A LIKE pattern that finds text anywhere, with % and _ taken literally;
// use with ESCAPE '\'. Returns the quoted literal: '%50\%%'.
QString likeContains(const QString& text);

} // namespace sql
