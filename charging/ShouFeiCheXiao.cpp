#include "ShouFeiCheXiao.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShuRu.h"

#include <QDateTime>

bool ShouFei_CheXiaoXunWen(const TDengLuHuiHua& login, const QDateTime& chargedAt, const qint64 totalFen,
                           const QString& name, QString* note, QWidget* parent)
{
    const uint limit = login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN;
    if (limit < static_cast<uint>(Glo_KuaDuTianShu(chargedAt, dm()->HuoQuFuWuQiShiJian()))) {
        Glo_TiShi_CuoWu(RivaZedIre::T374_ShouFeiDanYiJingChao.arg(limit), parent);
        return false;
    }
    QVariant typed;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T375_QingShuRuDanJuChe, &typed, parent))
        return false;
    if (!Glo_TiShi_XunWen(RivaZedIre::T376_QueRenCheXiaoGaiShou.arg(chargedAt.toString(QStringLiteral("yyyy-MM-dd")),
                                                                      jine::wenBen(totalFen), name),
                          parent))
        return false;
    *note = typed.toString();
    return true;
}

void ShouFei_CheXiaoShiBai(QWidget* parent)
{
    if (Glo_TiShi_JieGuoBuMing(parent))
        return;
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason,
                    parent);
}

QString ShouFei_BuChongChuKuYuanYin(const int slipSN, const QString& shortage)
{
    if (!shortage.isEmpty())
        return shortage;
    // Nothing short: the slip is gone or its items were issued already, or
    // the write failed.
    const QVariant handling = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
        {{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}}, QStringLiteral("VARCHAR"));
    if (!handling.isValid() || handling.toString() == RivaZedIre::ChuKuFangShi_TongBuChuKu)
        return RivaZedIre::T184_NiXuanZeDeShouFei;
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason;
}
