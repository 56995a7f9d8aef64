#include "Glo_YanChiKu.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <dlfcn.h>

namespace {

struct YanChiKu
{
    QLibrary ku;
    QString cuoWu;
};

QMutex& suo()
{
    static QMutex mutex;
    return mutex;
}

// Loaded libraries stay loaded for the rest of the run.
QHash<QByteArray, YanChiKu*>& kuBiao()
{
    static QHash<QByteArray, YanChiKu*> libraries;
    return libraries;
}

} // namespace

QFunctionPointer Glo_YanChiKuRuKou(const char* ku, const char* ruKou)
{
    // Linked in already (the tests): that copy.
    if (void* entry = dlsym(RTLD_DEFAULT, ruKou))
        return reinterpret_cast<QFunctionPointer>(entry);
    QMutexLocker locker(&suo());
    YanChiKu*& library = kuBiao()[QByteArray(ku)];
    if (!library)
        library = new YanChiKu;
    if (!library->ku.isLoaded()) {
        library->ku.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Beside the program; in the build tree, where it was built.
        QStringList reasons;
        for (const QString& folder : {QCoreApplication::applicationDirPath(), QStringLiteral(CLINIC_LAZY_DIR)}) {
            library->ku.setFileName(QDir(folder).filePath(QString::fromLatin1(ku)));
            if (library->ku.load())
                break;
            reasons << library->ku.errorString();
        }
        if (!library->ku.isLoaded()) {
            library->cuoWu = reasons.join(QLatin1Char('\n'));
            qWarning("the library %s cannot be loaded: %s", ku, qPrintable(library->cuoWu));
            return nullptr;
        }
    }
    const QFunctionPointer entry = library->ku.resolve(ruKou);
    if (!entry)
        library->cuoWu = library->ku.errorString();
    return entry;
}

QString Glo_YanChiKuCuoWu(const char* ku)
{
    QMutexLocker locker(&suo());
    const YanChiKu* library = kuBiao().value(QByteArray(ku));
    return library ? library->cuoWu : QString();
}
