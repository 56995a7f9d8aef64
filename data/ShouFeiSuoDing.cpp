#include "ShouFeiSuoDing.h"

#include "TFireBirdDataModule.h"
#include "TShuJuCuoWu.h"

#include <QCoreApplication>
#include <QVariant>

namespace shoufei {

bool suoDingZhangHu(TFireBirdDataModule& dm, const int patientSN)
{
    const bool held = !dm.DuQu(QStringLiteral("SELECT BINGRENSN FROM G_AE22_A1 WHERE BINGRENSN = :BINGRENSN WITH LOCK"),
                               {{QStringLiteral(":BINGRENSN"), patientSN}})
                           .isEmpty();
    if (held)
        dm.ZhanYouJinQianHang();
    return held;
}

QString meiYouZhangHuWenBen()
{
    return QCoreApplication::translate("TFireBirdDataModule", "这个病人还没有开设预付费账户");
}

void suoDingShouFeiDan(TFireBirdDataModule& dm, const int slipSN)
{
    if (dm.DuQu(QStringLiteral("SELECT SHOUFEIDANJUHAO FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO "
                               "WITH LOCK"),
                {{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}})
            .isEmpty())
        TFireBirdDataModule::JuJue(buZaiWenBen(dm, slipSN));
    dm.ZhanYouJinQianHang();
}

QString buZaiWenBen(TFireBirdDataModule& dm, const int slipSN)
{
    const QVariantMap slip{{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    const QVariant live = dm.ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = "
                                                         ":SHOUFEIDANJUHAO"),
                                          slip, QStringLiteral("INTEGER"));
    if (live.isValid() && live.toInt() > 0)
        return QString();
    const QVariant revoked = dm.ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_AE23_A1T2 WHERE "
                                                            "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                                             slip, QStringLiteral("INTEGER"));
    return revoked.toInt() > 0
               ? QCoreApplication::translate("TFireBirdDataModule", "这张收费单已在其他工作站撤销,请重新查询")
               : QCoreApplication::translate("TFireBirdDataModule", "这张收费单已经不存在,可能已被撤销");
}

void buZaiJiuShuoMing(TFireBirdDataModule& dm, const int slipSN, const std::function<void()>& step)
{
    QString gone;
    try {
        step();
        return;
    } catch (const TShuJuCuoWu& error) {
        // Read inside the same transaction: a statement that failed undid
        // only itself. A read that fails keeps the first failure.
        try {
            gone = buZaiWenBen(dm, slipSN);
        } catch (const TShuJuCuoWu&) {
            throw error;
        }
        if (gone.isEmpty())
            throw;
    }
    TFireBirdDataModule::JuJue(gone);
}

} // namespace shoufei
