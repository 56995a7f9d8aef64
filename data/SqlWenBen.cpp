#include "SqlWenBen.h"

#include <QStringList>

namespace sql {

QString quoted(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString likeContains(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return quoted(QLatin1Char('%') + escaped + QLatin1Char('%'));
}

QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QString inList(const QString& name, const QList<int>& numbers, QVariantMap& values)
{
    QStringList placeholders;
    for (int i = 0; i < numbers.size(); ++i) {
        placeholders << QStringLiteral(":%1%2").arg(name).arg(i);
        values.insert(placeholders.last(), numbers.at(i));
    }
    return placeholders.join(QStringLiteral(", "));
}

QString unchangedSince(const QString& column, const QString& placeholder)
{
    const QString read = QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(placeholder);
    return QStringLiteral("((%1 IS NULL AND %2 IS NULL) OR (%1 >= %2 AND %1 < DATEADD(1 MILLISECOND TO %2)))")
        .arg(column, read);
}

} // namespace sql
