// Phrase presets.
#include "TFireBirdDataModule.h"

#include "TDengLuHuiHua.h"

// ---- presets ----

bool TFireBirdDataModule::BaoCunBingLiYuShe(const TDengLuHuiHua& login, const bool& isNew, const int& liuShuiSN,
                                            const QString& DINGZHIKEMU, const QString& DALEI,
                                            const QString& ZHONGLEI, const QString& XIAOLEI,
                                            const QString& NEIRONG, const bool& GONGXIANG,
                                            const QVariantMap& duQuZhi)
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
        // Subject, owner, search code and stamps stay; another operator's
        // preset matches no row. Only the row as read: each written column
        // given as read is compared.
        const QString where = QStringLiteral(" WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN");
        QString update = QStringLiteral("UPDATE G_GERENDINGZHI_A1 SET GONGXIANG = :GONGXIANG, DALEI = :DALEI,"
                                        " ZHONGLEI = :ZHONGLEI, XIAOLEI = :XIAOLEI, NEIRONG = :NEIRONG")
                         + where;
        for (const char* column : {"GONGXIANG", "DALEI", "ZHONGLEI", "XIAOLEI", "NEIRONG"}) {
            const QString name = QString::fromLatin1(column);
            if (!duQuZhi.contains(name))
                continue;
            update += QStringLiteral(" AND %1 IS NOT DISTINCT FROM :DUQU_%1").arg(name);
            values.insert(QStringLiteral(":DUQU_") + name, duQuZhi.value(name));
        }
        const QString failure = QStringLiteral("update G_GERENDINGZHI_A1 error!");
        if (ZhiXingBangDing(update, values, -1, failure) == 1)
            return;
        if (DuQu(QStringLiteral("SELECT LIUSHUISN FROM G_GERENDINGZHI_A1") + where,
                 {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":USERSN"), login.USERSN}})
                .isEmpty())
            throw failure;
        JuJue(BingFaChongTuWenBen());
    });
}

bool TFireBirdDataModule::ShanChuBingLiYuShe(const TDengLuHuiHua& login, const int& liuShuiSN)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                       {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":USERSN"), login.USERSN}}, 1,
                       QStringLiteral("DELETE G_GERENDINGZHI_A1 error!"));
    });
}
