#pragma once

#include <QList>
#include <QStringList>

class QTranslator;

// Loads and installs the translation files of one script from ":/languagefile"
// (Simplified: Qt's own texts only; Traditional: Qt's and the program's).
// Returns the installed translators in the order of installation; the caller
// owns them. A file that is missing or cannot be installed is skipped.
QList<QTranslator*> Glo_ZhuangZaiFanYi(bool simplified);

// The same for any folder and list of file names. Only the exact file is
// taken: a missing one never falls back to a file of a similar name.
QList<QTranslator*> Glo_ZhuangZaiFanYiWenJian(const QString& folder, const QStringList& files);
