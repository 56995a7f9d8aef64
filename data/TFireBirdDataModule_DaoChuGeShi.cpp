// Export layouts: named column choices of a table, per operator, window class and table.
#include "TFireBirdDataModule.h"

#include "TDaoChuGeShiLie.h"
#include "TDengLuHuiHua.h"

#include <QSqlQuery>

int TFireBirdDataModule::BaoCunDaoChuGeShi(const TDengLuHuiHua& login, const QString& geShiMingCheng,
                                           const QString& rongQiLeiXingMing, const QString& biaoGeMingCheng,
                                           const QList<TDaoChuGeShiLie>& lieBiao)
{
    if (lieBiao.isEmpty() || geShiMingCheng.isEmpty() || rongQiLeiXingMing.isEmpty() || biaoGeMingCheng.isEmpty())
        return -1;
    // Drawn outside the transaction: a failed save leaves a gap. No number, no layout.
    const int geShiHao = int(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
    if (geShiHao < 1)
        return -1;

    const bool ok = XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral(" DELETE FROM G_GERENDINGZHI_A5 WHERE KAIFABAO=2 AND GESHIMINGCHENG = "
                                       ":GESHIMINGCHENG AND RONGQILEIXINGMING = :RONGQILEIXINGMING AND "
                                       "BIAOGEMINGCHENG = :BIAOGEMINGCHENG AND USERSN = :USERSN "),
                        {{QStringLiteral(":GESHIMINGCHENG"), geShiMingCheng},
                         {QStringLiteral(":RONGQILEIXINGMING"), rongQiLeiXingMing},
                         {QStringLiteral(":BIAOGEMINGCHENG"), biaoGeMingCheng},
                         {QStringLiteral(":USERSN"), login.USERSN}},
                        -1, QStringLiteral("DELETE G_GERENDINGZHI_A5 error!"));

        const QString failure = QStringLiteral("INSERT G_GERENDINGZHI_A5 error!");
        const QString insert = QStringLiteral(
            " INSERT INTO G_GERENDINGZHI_A5  (DANJUHAO ,MINGXIJILUSN,USERSN , GESHIMINGCHENG, "
            "RONGQILEIXINGMING,BIAOGEMINGCHENG,YUANXUHAO,XINXUHAO,SHIFOUXUANZE,KAIFABAO ) VALUES (:DANJUHAO, "
            "NEXT VALUE FOR SEQ_KB02, :USERSN, :GESHIMINGCHENG, :RONGQILEIXINGMING, :BIAOGEMINGCHENG, "
            ":YUANXUHAO, :XINXUHAO, :SHIFOUXUANZE, 2)");
        for (const TDaoChuGeShiLie& lie : lieBiao) {
            ZhiXingBangDing(insert,
                            {{QStringLiteral(":DANJUHAO"), geShiHao},
                             {QStringLiteral(":USERSN"), login.USERSN},
                             {QStringLiteral(":GESHIMINGCHENG"), geShiMingCheng},
                             {QStringLiteral(":RONGQILEIXINGMING"), rongQiLeiXingMing},
                             {QStringLiteral(":BIAOGEMINGCHENG"), biaoGeMingCheng},
                             {QStringLiteral(":YUANXUHAO"), lie.YuanXuHao},
                             {QStringLiteral(":XINXUHAO"), lie.XinXuHao},
                             {QStringLiteral(":SHIFOUXUANZE"), lie.ShiFouXuanZe}},
                            1, failure);
        }
    });
    return ok ? geShiHao : -1;
}

bool TFireBirdDataModule::ShanChuDaoChuGeShi(const TDengLuHuiHua& /*login*/, const int& geShiHao)
{
    return XieRu(true, [&] {
        const int rows =
            ZhiXingSQL(QStringLiteral(" DELETE FROM G_GERENDINGZHI_A5  WHERE KAIFABAO=2 AND DANJUHAO  = :DANJUHAO"),
                       {{QStringLiteral(":DANJUHAO"), geShiHao}});
        if (rows < 1)
            throw TShuJuCuoWu(QStringLiteral("DELETE G_GERENDINGZHI_A5 error!"));
    });
}
