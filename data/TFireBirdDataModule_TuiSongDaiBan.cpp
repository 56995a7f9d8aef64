// Parking a visit log or an order in the operator's to-do list: the mark on
// the document and the to-do are written together or not at all.
#include "TFireBirdDataModule.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"

namespace {

// Runs mark (the conditional update, the document bound at :SN) and, when it
// marked the one row, the to-do, in one write; only the document's writer
// (read by `writer`) parks it, others are refused with `refusal`. 1 done,
// 0 nothing marked, -1 failed.
int tuiSongDaiBanXieRu(TFireBirdDataModule* dm, const TDengLuHuiHua& login, const QString& writer,
                       const QString& refusal, const QString& mark, const int& linkedSN, const QString& kind,
                       const QString& summary)
{
    int rows = 0;
    const QVariantMap values{{QStringLiteral(":SN"), linkedSN}, {QStringLiteral(":USERSN"), login.USERSN}};
    const bool ok = dm->XieRu(true, [&] {
        dm->JianChaXieZhe(writer, {{QStringLiteral(":SN"), linkedSN}}, login.USERSN, refusal);
        rows = dm->ZhiXingSQL(mark, values);
        if (rows == 0)
            return;
        if (rows != 1)
            throw TShuJuCuoWu(QStringLiteral("UPDATE SHIFOUDAIBAN error"));
        if (!dm->ChuangJianDaiBan(false, linkedSN, login.USERSN, login.USERSN, kind, summary, QString()))
            throw TFireBirdDataModule::ShangCiCuoWu();
    });
    if (!ok)
        return -1;
    return rows == 1 ? 1 : 0;
}

} // namespace

int TFireBirdDataModule::TuiSongMenZhenRiZhiDaiBan(const TDengLuHuiHua& login, const int& logSN, const QString& kind,
                                                   const QString& summary)
{
    const QString mark
        = QStringLiteral("UPDATE G_MR_A1 SET SHIFOUDAIBAN = TRUE,R_LASTMODIFYTIME = FUN_NOW() WHERE (NOT SHIFOUDAIBAN)"
                         " AND (SHENQIANZHESN IS NULL OR SHENQIANZHESN <= 0 ) AND MENZHENJILUSN = :SN"
                         " AND SHUXIEZHESN = :USERSN");
    return tuiSongDaiBanXieRu(this, login,
                              QStringLiteral("SELECT A.SHUXIEZHESN, B.USERNAME FROM G_MR_A1 A LEFT JOIN G_AE01_A1 B ON "
                                             "A.SHUXIEZHESN = B.USERSN WHERE A.MENZHENJILUSN = :SN"),
                              RivaZedIre::T251_JinZhiJiangTaRenXie, mark, logSN, kind, summary);
}

int TFireBirdDataModule::TuiSongYiZhuDaiBan(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& summary)
{
    const QString mark
        = QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE,R_LASTMODIFYTIME = FUN_NOW() WHERE"
                         " (NOT SHOUFEIBIAOZHI) AND (NOT SHIFOUDAIBAN) AND  YIZHUJILUSN = :SN AND YIZHUZHESN = :USERSN");
    return tuiSongDaiBanXieRu(this, login,
                              QStringLiteral("SELECT A.YIZHUZHESN, B.USERNAME FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B "
                                             "ON A.YIZHUZHESN = B.USERSN WHERE A.YIZHUJILUSN = :SN"),
                              RivaZedIre::T148_JinZhiJiangTaRenXie, mark, yiZhuSN,
                              RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, summary);
}
