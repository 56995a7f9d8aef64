#include "Glo_JianFan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <opencc.h>

namespace {

// The clinic's own configuration towards Traditional (with its phrase list):
// beside the program, else in the source tree the build came from.
QString jfFanTiPeiZhi()
{
    const QString name = QStringLiteral("s2tw_zhensuo.json");
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/fanyi"),
                              QStringLiteral(CLINIC_FANYI_SOURCE_DIR)};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// One converter per direction, opened on first use; the results are kept,
// since the same words are shown over and over.
struct JfZhuanHuanQi
{
    opencc_t handle = reinterpret_cast<opencc_t>(-1);
    bool tried = false;
    QHash<QString, QString> kept;
};

QMutex& jfSuo()
{
    static QMutex lock;
    return lock;
}

JfZhuanHuanQi& jfZhuanHuanQi(bool toTraditional)
{
    static JfZhuanHuanQi toTraditionalOne;
    static JfZhuanHuanQi toSimplifiedOne;
    return toTraditional ? toTraditionalOne : toSimplifiedOne;
}

bool jfYouHanZi(const QString& text)
{
    for (const QChar c : text) {
        // CJK radicals and up (surrogates included: rare Han characters).
        if (c.unicode() >= 0x2E80)
            return true;
    }
    return false;
}

} // namespace

bool Glo_FanTiJieMian()
{
    // A vocabulary word the Traditional translation always renders.
    static const char* const biaoJi = QT_TRANSLATE_NOOP("CiHui", "(无)");
    return QCoreApplication::translate("CiHui", biaoJi) != QString::fromUtf8(biaoJi);
}

QString Glo_JianFanZhuanHuan(const QString& text, bool toTraditional)
{
    if (!jfYouHanZi(text))
        return text;
    QMutexLocker locker(&jfSuo());
    JfZhuanHuanQi& converter = jfZhuanHuanQi(toTraditional);
    const auto found = converter.kept.constFind(text);
    if (found != converter.kept.cend())
        return found.value();
    if (!converter.tried) {
        converter.tried = true;
        // Towards Simplified: OpenCC's own Taiwan-to-Simplified configuration.
        const QString config = toTraditional ? jfFanTiPeiZhi() : QStringLiteral("tw2s.json");
        if (!config.isEmpty())
            converter.handle = opencc_open(QFile::encodeName(config).constData());
        if (converter.handle == reinterpret_cast<opencc_t>(-1))
            qWarning("texts are shown as stored: the script conversion %s cannot be loaded (%s)",
                     config.isEmpty() ? "s2tw_zhensuo.json" : qPrintable(config),
                     config.isEmpty() ? "not found" : opencc_error());
    }
    if (converter.handle == reinterpret_cast<opencc_t>(-1))
        return text;
    const QByteArray bytes = text.toUtf8();
    char* converted = opencc_convert_utf8(converter.handle, bytes.constData(), size_t(bytes.size()));
    if (!converted)
        return text;
    const QString result = QString::fromUtf8(converted);
    opencc_convert_utf8_free(converted);
    // A bound on what is kept: the same words come back, any text may pass once.
    if (converter.kept.size() >= 20000)
        converter.kept.clear();
    converter.kept.insert(text, result);
    return result;
}
