// The chat assistant's entry points for other windows. The assistant itself
// (Qt Network and the key store behind it) lives in "clinicai", loaded the
// first time it is used (Glo_YanChiKu); the question builders are here.
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNengJieKouSheZhi.h"

#include "Glo_XiaoXi.h"
#include "Glo_YanChiKu.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "TBingRenDangAn.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>

namespace {

const char* const RenGongZhiNengKu = "clinicai";

QString xingBieNianLing(const TBingRenDangAn& patient)
{
    return patient.XB.toString() + QLatin1Char(',') + Glo_NianLingWenBen(patient.CSRQ, QVariant());
}

void shuoMingWeiHeBuNeng(QWidget* parent)
{
    Glo_TiShi_CuoWu(QCoreApplication::translate("TRenGongZhiNengRuKou",
                                                "智能助手所需的程序库 clinicai 无法加载,请确认它在本程序的文件夹里,"
                                                "并已安装 Qt 的网络组件和密钥存储库(qt6keychain)。\n%1")
                        .arg(Glo_YanChiKuCuoWu(RenGongZhiNengKu)),
                    parent);
}

} // namespace

bool TRenGongZhiNengHuiHuaFrm::TiWen(TDengLuHuiHua* login, const QString& providerKey, const QString& question)
{
    using TiWenRuKou = bool (*)(TDengLuHuiHua*, const QString&, const QString&);
    if (const auto tiWen = Glo_YanChiKuHanShu<TiWenRuKou>(RenGongZhiNengKu, "clinicai_TiWen"))
        return tiWen(login, providerKey, question);
    shuoMingWeiHeBuNeng(Glo_ZhuChuangKou);
    return false;
}

bool TRenGongZhiNengHuiHuaFrm::JuJue(TDengLuHuiHua* login, const QString& reason)
{
    using JuJueRuKou = bool (*)(TDengLuHuiHua*, const QString&);
    if (const auto juJue = Glo_YanChiKuHanShu<JuJueRuKou>(RenGongZhiNengKu, "clinicai_JuJue"))
        return juJue(login, reason);
    shuoMingWeiHeBuNeng(Glo_ZhuChuangKou);
    return false;
}

bool TRenGongZhiNengHuiHuaFrm::TiWen_MenZhenRiZhi(TDengLuHuiHua* login, const TBingRenDangAn& patient,
                                                  const bool& withSyndrome, const QString& prompt,
                                                  const QString& chiefComplaint, const QString& history,
                                                  const QString& examination, const QString& auxiliary,
                                                  const QString& syndrome, const QString& lastSection)
{
    return TiWen(login, QString(),
                 MenZhenRiZhiWenTi(patient, withSyndrome, prompt,
                                   {chiefComplaint, history, examination, auxiliary, lastSection}, syndrome));
}

bool TRenGongZhiNengHuiHuaFrm::TiWen_YiZhu(TDengLuHuiHua* login, const TBingRenDangAn& patient,
                                           const QString& prompt, const QString& diagnosis,
                                           const QString& prescription)
{
    if (prescription.trimmed().isEmpty())
        return JuJue(login, QCoreApplication::translate("TRenGongZhiNengRuKou",
                                                        "这张医嘱没有处方内容,没有向AI助手提问"));
    return TiWen(login, QString(), YiZhuWenTi(patient, prompt, diagnosis, prescription));
}

QString TRenGongZhiNengHuiHuaFrm::MenZhenRiZhiWenTi(const TBingRenDangAn& patient, bool withSyndrome,
                                                    const QString& prompt, const QStringList& sections,
                                                    const QString& syndrome)
{
    // sections: chief complaint, history, examination, auxiliary examination, last section.
    QStringList lines{xingBieNianLing(patient)};
    for (int i = 0; i < 4; ++i)
        lines << sections.value(i).trimmed();
    if (withSyndrome)
        lines << syndrome.trimmed();
    lines << sections.value(4).trimmed() << prompt;
    return lines.join(QLatin1Char('\n'));
}

QString TRenGongZhiNengHuiHuaFrm::YiZhuWenTi(const TBingRenDangAn& patient, const QString& prompt,
                                             const QString& diagnosis, const QString& prescription)
{
    return QStringList{xingBieNianLing(patient), diagnosis.trimmed(), prescription.trimmed(), prompt}.join(
        QLatin1Char('\n'));
}

int TRenGongZhiNengJieKouSheZhi::SheZhi(TDengLuHuiHua* login, QWidget* parent)
{
    using SheZhiRuKou = int (*)(TDengLuHuiHua*, QWidget*);
    if (const auto sheZhi = Glo_YanChiKuHanShu<SheZhiRuKou>(RenGongZhiNengKu, "clinicai_SheZhi"))
        return sheZhi(login, parent);
    shuoMingWeiHeBuNeng(parent);
    return QDialog::Rejected;
}
