#include "ShouFeiCheXiao.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TBuMingBaoCun.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShuRu.h"

#include <QCoreApplication>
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

bool ShouFei_CheXiaoShiBai(TBuMingBaoCun& hold, QWidget* parent)
{
    if (hold.JieGuoBuMing())
        return true;
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason,
                    parent);
    return false;
}

QString ShouFei_YiBaoCunWenBen(const ShouFei_XieRu xieRu, const int slipSN)
{
    switch (xieRu) {
    case ShouFei_XieRu::BuChuKu:
        return QCoreApplication::translate("ShouFeiCheXiao",
                                           "连接断开时结果不明的收费单 %1 的补出库已经保存:药材已经出库,不要重新出库。")
            .arg(slipSN);
    case ShouFei_XieRu::CheXiao:
        return QCoreApplication::translate("ShouFeiCheXiao", "连接断开时结果不明的收费单 %1 的撤销已经保存:这张收费单已经撤销,"
                                                             "可以在已撤销收费单据查询中查看。")
            .arg(slipSN);
    case ShouFei_XieRu::ShouFei:
        break;
    }
    return QCoreApplication::translate("ShouFeiCheXiao",
                                       "连接断开时结果不明的收费单 %1 已经保存,不要重新收费;这张收费单可以打印。")
        .arg(slipSN);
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
