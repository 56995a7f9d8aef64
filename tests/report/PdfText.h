#pragma once

// Reads a PDF back with poppler's pdftotext, an independent reader.

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace reporttest {

// Qt's PDF writer names some ideographs by the CJK radical that shares their
// glyph (金 comes back as ⾦); Unicode's table of equivalents maps them back.
inline const QHash<uint, uint>& radicalEquivalents()
{
    static const QHash<uint, uint> table = [] {
        QHash<uint, uint> t;
        QFile f(QStringLiteral("/usr/share/unicode/EquivalentUnifiedIdeograph.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return t;
        static const QRegularExpression line(
            QStringLiteral("^([0-9A-F]{4,5})(?:\\.\\.([0-9A-F]{4,5}))?\\s*;\\s*([0-9A-F]{4,5})"));
        while (!f.atEnd()) {
            const auto m = line.match(QString::fromLatin1(f.readLine()));
            if (!m.hasMatch())
                continue;
            const uint first = m.captured(1).toUInt(nullptr, 16);
            const uint last = m.captured(2).isEmpty() ? first : m.captured(2).toUInt(nullptr, 16);
            for (uint c = first; c <= last; ++c)
                t.insert(c, m.captured(3).toUInt(nullptr, 16));
        }
        return t;
    }();
    return table;
}

// The document's text (empty when the file cannot be read); pages receives
// the page count. With layout the text keeps its place on the page, so a
// table row reads as one line.
inline QString pdfText(const QString& path, int* pages = nullptr, bool layout = false)
{
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    const QString raw = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    if (pages)
        *pages = raw.count(QLatin1Char('\f'));
    QList<uint> chars = raw.toUcs4();
    for (uint& c : chars)
        c = radicalEquivalents().value(c, c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

// The text with all white space removed, for checks that do not care where lines break.
inline QString squeezed(const QString& text)
{
    QString out = text;
    out.remove(QRegularExpression(QStringLiteral("\\s+")));
    return out;
}

} // namespace reporttest
