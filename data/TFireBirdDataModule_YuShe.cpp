// Phrase presets.
#include "TFireBirdDataModule.h"

#include "TDengLuHuiHua.h"

// ---- presets ----

bool TFireBirdDataModule::BaoCunBingLiYuShe(const TDengLuHuiHua& login, const bool& isNew, const int& liuShuiSN,
                                            const QString& DINGZHIKEMU, const QString& DALEI,
                                            const QString& ZHONGLEI, const QString& XIAOLEI,
                                            const QString& NEIRONG, const bool& GONGXIANG,
                                            const QVariant& duQuShiJian)
{
    QVariantMap values{
        {QStringLiteral(":LIUSHUISN"), liuShuiSN},     {QStringLiteral(":USERSN"), login.USERSN},
        {QStringLiteral(":GONGXIANG"), GONGXIANG},     {QStringLiteral(":DALEI"), DALEI},
        {QStringLiteral(":ZHONGLEI"), ZHONGLEI},       {QStringLiteral(":XIAOLEI"), XIAOLEI},
        {QStringLiteral(":NEIRONG"), NEIRONG},
    };
    return XieRu(true, [&] {
        if (isNew) {
            values.insert(QStringLiteral(":DINGZHIKEMU"), DINGZHIKEMU);
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A1 (LIUSHUISN, USERSN, GONGXIANG, JSM, DALEI,"
                                           " ZHONGLEI, XIAOLEI, R_GUID, R_LASTMODIFYTIME, DINGZHIKEMU, NEIRONG)"
                                           " VALUES (:LIUSHUISN, :USERSN, :GONGXIANG, NULL, :DALEI, :ZHONGLEI,"
                                           " :XIAOLEI, FUN_GENUUID_D(), FUN_NOW(), :DINGZHIKEMU, :NEIRONG)"),
                            values, 1, QStringLiteral("insert G_GERENDINGZHI_A1 error!"));
            return;
        }
        // Subject, owner and search code stay; another operator's
        // preset matches no row.
        xieHuiDuQuHang(QStringLiteral("UPDATE G_GERENDINGZHI_A1 SET R_LASTMODIFYTIME = FUN_NOW(), GONGXIANG = "
                                      ":GONGXIANG, DALEI = :DALEI, ZHONGLEI = :ZHONGLEI, XIAOLEI = :XIAOLEI,"
                                      " NEIRONG = :NEIRONG WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                       values, duQuShiJian,
                       QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = :LIUSHUISN"
                                      " AND USERSN = :USERSN"),
                       {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":USERSN"), login.USERSN}},
                       QStringLiteral("update G_GERENDINGZHI_A1 error!"));
    });
}

bool TFireBirdDataModule::ShanChuBingLiYuShe(const TDengLuHuiHua& login, const int& liuShuiSN)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = %1 AND USERSN = %2")
                           .arg(QString::number(liuShuiSN), QString::number(login.USERSN)),
                       1, QStringLiteral("DELETE G_GERENDINGZHI_A1 error!"));
    });
}
