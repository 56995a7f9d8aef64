// Parking a visit log or an order in the operator's to-do list: the mark on
// the document and the to-do are written together or not at all.
#include "TFireBirdDataModule.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"

namespace {

// Runs mark (the conditional update) and, when it marked the one row, the
// to-do, in one write. 1 done, 0 nothing marked, -1 failed.
int tuiSongDaiBanXieRu(TFireBirdDataModule* dm, const TDengLuHuiHua& login, const QString& mark,
                       const int& linkedSN, const QString& kind, const QString& summary)
{
    int rows = 0;
    const bool ok = dm->XieRu(true, [&] {
        rows = dm->ZhiXingSQL(mark);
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
                         " AND (SHENQIANZHESN IS NULL OR SHENQIANZHESN <= 0 ) AND MENZHENJILUSN = %1"
                         " AND SHUXIEZHESN = %2")
              .arg(QString::number(logSN), QString::number(login.USERSN));
    return tuiSongDaiBanXieRu(this, login, mark, logSN, kind, summary);
}

int TFireBirdDataModule::TuiSongYiZhuDaiBan(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& summary)
{
    const QString mark
        = QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE,R_LASTMODIFYTIME = FUN_NOW() WHERE"
                         " (NOT SHOUFEIBIAOZHI) AND (NOT SHIFOUDAIBAN) AND  YIZHUJILUSN = %1 AND YIZHUZHESN = %2")
              .arg(QString::number(yiZhuSN), QString::number(login.USERSN));
    return tuiSongDaiBanXieRu(this, login, mark, yiZhuSN, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, summary);
}
