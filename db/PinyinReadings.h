#pragma once

#include <QList>
#include <QString>

namespace clinicdb {

struct PinyinEntry {
    QChar hanzi;
    QString initial; // upper-case initial of the first Mandarin reading
};

// Reads Unihan "kMandarin" lines ("U+6C34<TAB>kMandarin<TAB>shuǐ") and keeps the
// characters of the Basic Multilingual Plane, in code-point order.
QList<PinyinEntry> parseMandarinReadings(const QByteArray& unihanText);

} // namespace clinicdb
