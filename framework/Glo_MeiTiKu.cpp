#include "Glo_MeiTiKu.h"

#include "Glo_XiaoXi.h"
#include "TMediaDataModule.h"
#include "TShiPinCaiJi.h"
#include "TShuJuKeShiHua.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>

#include <dlfcn.h>

TMediaDataModule* Glo_YuYin_ShiLi = nullptr;

namespace {

QString& cuoWu()
{
    static QString text;
    return text;
}

} // namespace

QFunctionPointer Glo_MeiTiKuRuKou(const char* name)
{
    // Linked in already (the tests): the same copy.
    if (void* entry = dlsym(RTLD_DEFAULT, name))
        return reinterpret_cast<QFunctionPointer>(entry);
    // Kept loaded for the rest of the run.
    static QLibrary ku;
    if (!ku.isLoaded()) {
        ku.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Beside the program; in the build tree, where it was built.
        const QStringList folders{QCoreApplication::applicationDirPath(), QStringLiteral(CLINIC_MEDIA_DIR)};
        QStringList reasons;
        for (const QString& folder : folders) {
            ku.setFileName(QDir(folder).filePath(QStringLiteral("clinicmedia")));
            if (ku.load())
                break;
            reasons << ku.errorString();
        }
        if (!ku.isLoaded()) {
            cuoWu() = reasons.join(QLatin1Char('\n'));
            qWarning("the voice, camera and charts library cannot be loaded: %s", qPrintable(cuoWu()));
            return nullptr;
        }
    }
    const QFunctionPointer entry = ku.resolve(name);
    if (!entry)
        cuoWu() = ku.errorString();
    return entry;
}

QString Glo_MeiTiKuCuoWu()
{
    return QCoreApplication::translate("Glo_MeiTiKu", "语音呼叫、摄像头拍照和图表所需的程序库 clinicmedia 无法加载,"
                                                      "请确认它在本程序的文件夹里,并已安装 Qt 的多媒体、语音和图表组件。\n%1")
        .arg(cuoWu());
}

TMediaDataModule* TMediaDataModule::ShiLi()
{
    if (!Glo_YuYin_ShiLi) {
        using ChuangJian = TMediaDataModule* (*)(QObject*);
        if (const auto chuangJian = reinterpret_cast<ChuangJian>(Glo_MeiTiKuRuKou("clinicmedia_YuYin")))
            Glo_YuYin_ShiLi = chuangJian(QCoreApplication::instance());
    }
    return Glo_YuYin_ShiLi;
}

int TShiPinCaiJi::PaiZhao(const TDengLuHuiHua* dengLuHuiHua, QByteArray* tuPian, QWidget* parent)
{
    using PaiZhaoRuKou = int (*)(const TDengLuHuiHua*, QByteArray*, QWidget*);
    if (const auto paiZhao = reinterpret_cast<PaiZhaoRuKou>(Glo_MeiTiKuRuKou("clinicmedia_PaiZhao")))
        return paiZhao(dengLuHuiHua, tuPian, parent);
    Glo_TiShi_CuoWu(Glo_MeiTiKuCuoWu(), parent);
    return QDialog::Rejected;
}

void TShuJuKeShiHua::XianShiShuJuKeShiHua(const TDengLuHuiHua* login, const QString& leiXing, const QString& biaoTi,
                                          const TKeShiHuaShuJuLieBiao& xuLie1, const TKeShiHuaShuJuLieBiao* xuLie2,
                                          QWidget* parent, const QString& shiJianGeShi)
{
    using XianShi = void (*)(const TDengLuHuiHua*, const QString&, const QString&, const TKeShiHuaShuJuLieBiao&,
                             const TKeShiHuaShuJuLieBiao*, QWidget*, const QString&);
    if (const auto xianShi = reinterpret_cast<XianShi>(Glo_MeiTiKuRuKou("clinicmedia_XianShiShuJuKeShiHua")))
        xianShi(login, leiXing, biaoTi, xuLie1, xuLie2, parent, shiJianGeShi);
    else
        Glo_TiShi_CuoWu(Glo_MeiTiKuCuoWu(), parent);
}
