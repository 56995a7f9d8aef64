#include "Glo_FanYi.h"

#include "Glo_ChangLiang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

// 2052 and 1028: the Windows language identifiers of Simplified and
// Traditional Chinese. Files the build does not ship are skipped like any
// other missing file.
QList<QTranslator*> Glo_ZhuangZaiFanYi(bool simplified)
{
    const QStringList files = simplified
        ? QStringList{QStringLiteral("qt_zh_2052.qm"), QStringLiteral("limereport_zh_2052.qm")}
        : QStringList{QStringLiteral("qtbase_zh_1028.qm"), QStringLiteral("qt_zh_1028.qm"),
                      QStringLiteral("qtmultimedia_zh_1028.qm"),
                      QStringLiteral("qtxmlpatterns_zh_1028.qm"), QStringLiteral("app_zh_1028.qm"),
                      QStringLiteral("limereport_zh_1028.qm")};
    return Glo_ZhuangZaiFanYiWenJian(Glo_ZiYuanGen + Glo_ZiYuanMuLu_YuYan, files);
}

QList<QTranslator*> Glo_ZhuangZaiFanYiWenJian(const QString& folder, const QStringList& files)
{
    QList<QTranslator*> installed;
    const QDir dir(folder);
    for (const QString& name : files) {
        const QString path = dir.filePath(name);
        // QTranslator::load would also try shortened names ("qt_zh.qm", "qt.qm").
        if (!QFileInfo(path).isFile())
            continue;
        auto* translator = new QTranslator;
        if (translator->load(path) && QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    }
    return installed;
}
