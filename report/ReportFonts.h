#pragma once

#include <QByteArray>
#include <QStringList>

namespace report {

// The families a report draws with, each CJK face replaced by a copy whose
// character map gives every glyph one character. Qt's PDF writer names a
// glyph by the lowest code point mapped to it, so with the system faces 示
// would copy out of a PDF as the Kangxi radical ⽰. Copies are made once per
// process, on first use.
QStringList textFamilies(const QStringList& families);

// A copy of an sfnt font (tables as read from the face) with the given family
// name and a character map that keeps, for each glyph, only the code points
// of the most common kind: unified ideographs before extensions,
// compatibility ideographs and radicals. Empty when the tables are unusable.
QByteArray oneToOneFont(const QList<QPair<QByteArray, QByteArray>>& tables, const QString& family,
                        const QString& style);

} // namespace report
