#include "Glo_MeiTiKu.h"

#include "Glo_XiaoXi.h"
#include "Glo_YanChiKu.h"
#include "TMediaDataModule.h"
#include "TShiPinCaiJi.h"
#include "TShuJuKeShiHua.h"

#include <QCoreApplication>
#include <QDialog>

TMediaDataModule* Glo_YuYin_ShiLi = nullptr;

namespace {

const char* const MeiTiKu = "clinicmedia";

} // namespace

QString Glo_MeiTiKuCuoWu()
{
    return QCoreApplication::translate("Glo_MeiTiKu", "语音呼叫、摄像头拍照和图表所需的程序库 clinicmedia 无法加载,"
                                                      "请确认它在本程序的文件夹里,并已安装 Qt 的多媒体、语音和图表组件。\n%1")
        .arg(Glo_YanChiKuCuoWu(MeiTiKu));
}

TMediaDataModule* TMediaDataModule::ShiLi()
{
    if (!Glo_YuYin_ShiLi) {
        using ChuangJian = TMediaDataModule* (*)(QObject*);
        if (const auto chuangJian = Glo_YanChiKuHanShu<ChuangJian>(MeiTiKu, "clinicmedia_YuYin"))
            Glo_YuYin_ShiLi = chuangJian(QCoreApplication::instance());
    }
    return Glo_YuYin_ShiLi;
}

int TShiPinCaiJi::PaiZhao(const TDengLuHuiHua* dengLuHuiHua, QByteArray* tuPian, QWidget* parent)
{
    using PaiZhaoRuKou = int (*)(const TDengLuHuiHua*, QByteArray*, QWidget*);
    if (const auto paiZhao = Glo_YanChiKuHanShu<PaiZhaoRuKou>(MeiTiKu, "clinicmedia_PaiZhao"))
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
    if (const auto xianShi = Glo_YanChiKuHanShu<XianShi>(MeiTiKu, "clinicmedia_XianShiShuJuKeShiHua"))
        xianShi(login, leiXing, biaoTi, xuLie1, xuLie2, parent, shiJianGeShi);
    else
        Glo_TiShi_CuoWu(Glo_MeiTiKuCuoWu(), parent);
}
