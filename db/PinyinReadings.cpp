#include "PinyinReadings.h"

#include <QMap>

namespace clinicdb {

QList<PinyinEntry> parseMandarinReadings(const QByteArray& unihanText)
{
    QMap<uint, QString> byCode;
    const QList<QByteArray> lines = unihanText.split('\n');
    for (const QByteArray& raw : lines) {
        if (!raw.startsWith("U+"))
            continue;
        const QList<QByteArray> fields = raw.trimmed().split('\t');
        if (fields.size() < 3 || fields.at(1) != "kMandarin")
            continue;
        bool ok = false;
        const uint code = fields.at(0).mid(2).toUInt(&ok, 16);
        if (!ok || code > 0xFFFF)
            continue;
        const QString reading = QString::fromUtf8(fields.at(2)).section(QLatin1Char(' '), 0, 0);
        // The base letter of the first character, without its tone mark.
        const QString base = reading.left(1).normalized(QString::NormalizationForm_D).left(1).toUpper();
        if (base.isEmpty() || base.at(0) < QLatin1Char('A') || base.at(0) > QLatin1Char('Z'))
            continue;
        byCode.insert(code, base);
    }
    QList<PinyinEntry> out;
    out.reserve(byCode.size());
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
        out.append({QChar(static_cast<char16_t>(it.key())), it.value()});
    return out;
}

} // namespace clinicdb
