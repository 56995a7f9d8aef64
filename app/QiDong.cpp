#include "QiDong.h"

#include "Glo_ChangLiang.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString besideProgram(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

QString settingOr(quint32 key, const QString& fallback)
{
    const QVariant value = TIniCfgDataModule::ShiLi()->DuWenBen(key);
    return value.isValid() && !value.toString().isEmpty() ? value.toString() : fallback;
}

} // namespace

void Glo_SheZhiChaJianLuJing()
{
    QStringList paths = QCoreApplication::libraryPaths();
    paths.clear();
    paths << besideProgram(Glo_ChaJianMuLu) << QCoreApplication::applicationDirPath();
    QCoreApplication::setLibraryPaths(paths);
}

void Glo_DaKaiBenDiSheZhi()
{
    TIniCfgDataModule::ShiLi()->DaKai(besideProgram(Glo_BenDiSheZhiWenJian));
}

bool Glo_MoRenLianJieShuJuKu(QString& error)
{
    error.clear();
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (dm->ShiFouYiLianJie())
        return true;
    const bool ok = dm->LianJieShuJuKu(false, QDir::toNativeSeparators(besideProgram(Glo_ShuJuKuWenJian)), QString(),
                                       0, settingOr(Glo_SheZhi_QiDongYongHu, QStringLiteral("sysdba")),
                                       settingOr(Glo_SheZhi_QiDongMiMa, QStringLiteral("970358")),
                                       TFireBirdDataModule::MoRenLianJieXuanXiang, &error);
    return ok && dm->ShiFouYiLianJie();
}
