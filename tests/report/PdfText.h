#pragma once

// Reads a PDF back with poppler's pdftotext, an independent reader.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace reporttest {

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
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (pages)
        *pages = text.count(QLatin1Char('\f'));
    return text;
}

// The text with all white space removed, for checks that do not care where lines break.
inline QString squeezed(const QString& text)
{
    QString out = text;
    out.remove(QRegularExpression(QStringLiteral("\\s+")));
    return out;
}

} // namespace reporttest
