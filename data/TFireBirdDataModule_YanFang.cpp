// Recipes, common order items and favourite prescriptions: personal presets
// that only their owner changes or deletes.
#include "TFireBirdDataModule.h"

#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"

#include <QSqlQuery>

namespace {

// A recipe or common item of the operator's own.
QVariantMap benRenYanFang(const int liuShuiSN, const int userSN)
{
    return {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":USERSN"), userSN}};
}

// A given text value as bound: NULL stays NULL, anything else is its text.
QVariant zhiWenBen(const QVariant& value)
{
    return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value.toString());
}

// " ,COLUMN = :COLUMN" for each given value, in order, with its bound value.
struct GengXinLie
{
    QString set;
    QVariantMap values;

    void text(const char* column, const QVariant& value)
    {
        if (!value.isValid())
            return;
        const QString name = QString::fromLatin1(column);
        set += QStringLiteral(" ,%1 = :%1").arg(name);
        values.insert(QLatin1Char(':') + name, zhiWenBen(value));
    }
    void flag(const char* column, const QVariant& value)
    {
        if (!value.isValid())
            return;
        const QString name = QString::fromLatin1(column);
        set += QStringLiteral(" ,%1 = :%1").arg(name);
        values.insert(QLatin1Char(':') + name, value.toBool());
    }

    // The operator's own row of the table: the UPDATE of the columns given
    // and the SELECT of the row's stamp, with their keys bound.
    struct Hang
    {
        QString update;
        QString cunZai;
        QVariantMap key;
    };
    Hang geRenHang(const QString& table, const QString& keyColumn, const int key, const int userSN)
    {
        const QString where = QStringLiteral(" WHERE %1 = :%1 AND USERSN = :USERSN").arg(keyColumn);
        Hang hang;
        hang.key = {{QLatin1Char(':') + keyColumn, key}, {QStringLiteral(":USERSN"), userSN}};
        hang.update = QStringLiteral("UPDATE %1 SET R_LASTMODIFYTIME = FUN_NOW()").arg(table) + set + where;
        hang.cunZai = QStringLiteral("SELECT R_LASTMODIFYTIME FROM ") + table + where;
        values.insert(hang.key);
        return hang;
    }
};

} // namespace

// ---- recipes ----

int TFireBirdDataModule::ChuangJianYanFang(const TDengLuHuiHua& login, const QString& DALEI, const QString& ZHONGLEI,
                                           const QString& XIAOLEI, const QString& MINGCHENG, const QString& JSM)
{
    // Drawn before the transaction: a failed save leaves a gap.
    const int head = int(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
    if (head < 1)
        return -1;
    const bool ok = XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, USERSN,"
                                       " GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, YONGFA, SHIFOUZHONGYAO,"
                                       " JIANLIRIQI, JSM, YIZHUFENLEI, BZXX) VALUES (:LIUSHUISN, FUN_GENUUID_D(),"
                                       " FUN_NOW(), :USERSN, FALSE, :DALEI, :ZHONGLEI, :XIAOLEI, :MINGCHENG, NULL,"
                                       " TRUE, FUN_NOW(), :JSM, :YIZHUFENLEI, NULL)"),
                        {{QStringLiteral(":LIUSHUISN"), head},
                         {QStringLiteral(":USERSN"), login.USERSN},
                         {QStringLiteral(":DALEI"), DALEI},
                         {QStringLiteral(":ZHONGLEI"), ZHONGLEI},
                         {QStringLiteral(":XIAOLEI"), XIAOLEI},
                         {QStringLiteral(":MINGCHENG"), MINGCHENG},
                         {QStringLiteral(":JSM"), JSM},
                         {QStringLiteral(":YIZHUFENLEI"), RivaZedIre::YiZhuFenLei_CaoYao}},
                        1, QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 ERROR "));
    });
    return ok ? head : -1;
}

bool TFireBirdDataModule::XiuGaiYanFang(const TDengLuHuiHua& login, const int& liuShuiSN, const QVariant& MINGCHENG,
                                        const QVariant& DALEI, const QVariant& ZHONGLEI, const QVariant& XIAOLEI,
                                        const QVariant& YONGFA, const QVariant& GONGXIANG, const QVariant& BZXX,
                                        const QVariant& SHIYONGZHENDUAN, const QVariant& ZHUYISHIXIANG,
                                        const QVariant& JSM, const QVariant& duQuShiJian)
{
    GengXinLie lie;
    lie.text("MINGCHENG", MINGCHENG);
    lie.text("DALEI", DALEI);
    lie.text("ZHONGLEI", ZHONGLEI);
    lie.text("XIAOLEI", XIAOLEI);
    lie.text("YONGFA", YONGFA);
    lie.flag("GONGXIANG", GONGXIANG);
    lie.text("BZXX", BZXX);
    lie.text("SHIYONGZHENDUAN", SHIYONGZHENDUAN);
    lie.text("ZHUYISHIXIANG", ZHUYISHIXIANG);
    lie.text("JSM", JSM);
    const GengXinLie::Hang hang =
        lie.geRenHang(QStringLiteral("G_GERENDINGZHI_A2_B1"), QStringLiteral("LIUSHUISN"), liuShuiSN, login.USERSN);
    return XieRu(true, [&] {
        xieHuiDuQuHang(hang.update, lie.values, duQuShiJian, hang.cunZai, hang.key,
                       QStringLiteral(" UPDATE G_GERENDINGZHI_A2_B1 ERROR "));
    });
}

bool TFireBirdDataModule::ShanChuYanFang(const TDengLuHuiHua& login, const int& liuShuiSN)
{
    return XieRu(true, [&] {
        ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = :LIUSHUISN"),
                   {{QStringLiteral(":LIUSHUISN"), liuShuiSN}});
        // Another operator's head matches no row, which also undoes the lines.
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                       benRenYanFang(liuShuiSN, login.USERSN), 1,
                       QStringLiteral("delete from G_GERENDINGZHI_A2_B1 error"));
    });
}

namespace {

// Refreshes the change time of the operator's own recipe; a common order item
// keeps its single line, so it is no recipe here. With a window's stamp, the
// stamp left is handed back only while the head still had that one.
void touchRecipe(TFireBirdDataModule* dm, const int liuShuiSN, const int userSN, const QVariant& duQuShiJian,
                 QVariant* xinShiJian)
{
    const QString touch = QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 SET R_LASTMODIFYTIME = FUN_NOW()"
                                         " WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN AND SHIFOUZHONGYAO");
    const QString failure = QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 ERROR ");
    const QVariantMap key{{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":USERSN"), userSN}};
    if (!xinShiJian) {
        dm->ZhiXingBangDing(touch, key, 1, failure);
        return;
    }
    QVariantMap guarded = key;
    guarded.insert(QStringLiteral(":DUQUSHIJIAN"), duQuShiJian);
    const bool asHeld = duQuShiJian.isValid()
                        && dm->ZhiXingBangDing(touch + QStringLiteral(" AND ")
                                                   + sql::unchangedSince(QStringLiteral("R_LASTMODIFYTIME"),
                                                                         QStringLiteral(":DUQUSHIJIAN")),
                                               guarded, -1, failure)
                               == 1;
    if (!asHeld) {
        dm->ZhiXingBangDing(touch, key, 1, failure);
        *xinShiJian = duQuShiJian;
        return;
    }
    // Our own row until the commit.
    *xinShiJian = dm->DuQuZhi(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GERENDINGZHI_A2_B1"
                                             " WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                              key);
}

} // namespace

bool TFireBirdDataModule::YanFangJiaYaoPin(const TDengLuHuiHua& login, const int& liuShuiSN, const int& MLSN,
                                           const int& YONGLIANG, const QString& CAOYAOPAOZHI,
                                           const QVariant& duQuShiJian, QVariant* xinShiJian)
{
    QVariant stamp;
    const bool ok = XieRu(true, [&] {
        // The recipe's earlier line of the item is replaced.
        ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B2 WHERE MLSN = :MLSN AND LIUSHUISN = :LIUSHUISN"),
                   {{QStringLiteral(":MLSN"), MLSN}, {QStringLiteral(":LIUSHUISN"), liuShuiSN}});
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, MC, GG, DW,"
                                       " YONGLIANG, ZUNEIPAIXUHAO, CAOYAOPAOZHI) SELECT CAST(:LIUSHUISN AS INTEGER),"
                                       " NEXT VALUE FOR SEQ_KB02, MLSN, MC, GG, DW, CAST(:YONGLIANG AS INTEGER),"
                                       " NEXT VALUE FOR SEQ_KB02, CAST(:CAOYAOPAOZHI AS VARCHAR(20)) FROM G_3MMX"
                                       " WHERE (NOT ISLOCKED) AND MLSN = :MLSN"),
                        {{QStringLiteral(":LIUSHUISN"), liuShuiSN},
                         {QStringLiteral(":YONGLIANG"), YONGLIANG},
                         {QStringLiteral(":CAOYAOPAOZHI"), CAOYAOPAOZHI},
                         {QStringLiteral(":MLSN"), MLSN}},
                        1, QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 ERROR "));
        touchRecipe(this, liuShuiSN, login.USERSN, duQuShiJian, xinShiJian ? &stamp : nullptr);
    });
    if (ok && xinShiJian)
        *xinShiJian = stamp;
    return ok;
}

bool TFireBirdDataModule::YanFangShanYaoPin(const TDengLuHuiHua& login, const int& liuShuiSN, const int& mingXiSN,
                                            const QVariant& duQuShiJian, QVariant* xinShiJian)
{
    QVariant stamp;
    const bool ok = XieRu(true, [&] {
        // Only a line of this recipe.
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B2 WHERE MINGXIJILUSN = :MINGXIJILUSN AND "
                                      "LIUSHUISN = :LIUSHUISN"),
                       {{QStringLiteral(":MINGXIJILUSN"), mingXiSN}, {QStringLiteral(":LIUSHUISN"), liuShuiSN}}, 1,
                       QStringLiteral("DELETE G_GERENDINGZHI_A2_B2 ERROR "));
        touchRecipe(this, liuShuiSN, login.USERSN, duQuShiJian, xinShiJian ? &stamp : nullptr);
    });
    if (ok && xinShiJian)
        *xinShiJian = stamp;
    return ok;
}

// ---- common order items ----

int TFireBirdDataModule::ZengJiaChangYongYao(const TDengLuHuiHua& login, const QString& MINGCHENG,
                                             const QString& DALEI, const QString& YIZHUFENLEI, const QString& YONGFA,
                                             const QString& JSM, const QString& MC, const QString& GG,
                                             const QString& DW, const int& MLSN, const int& YONGLIANG)
{
    int line = -1;
    const bool ok = XieRu(true, [&] {
        const int head = int(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
        line = int(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
        if (head < 1 || line < 1)
            throw TShuJuCuoWu(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 ERROR "));
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, USERSN,"
                                       " GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, YONGFA, SHIFOUZHONGYAO,"
                                       " JIANLIRIQI, JSM, YIZHUFENLEI, BZXX) VALUES (:LIUSHUISN, FUN_GENUUID_D(),"
                                       " FUN_NOW(), :USERSN, FALSE, :DALEI, NULL, NULL, :MINGCHENG, :YONGFA, FALSE,"
                                       " FUN_NOW(), :JSM, :YIZHUFENLEI, NULL)"),
                        {{QStringLiteral(":LIUSHUISN"), head},
                         {QStringLiteral(":USERSN"), login.USERSN},
                         {QStringLiteral(":DALEI"), DALEI},
                         {QStringLiteral(":MINGCHENG"), MINGCHENG},
                         {QStringLiteral(":YONGFA"), YONGFA},
                         {QStringLiteral(":JSM"), JSM},
                         {QStringLiteral(":YIZHUFENLEI"), YIZHUFENLEI}},
                        1, QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 ERROR "));
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, MC, GG, DW,"
                                       " YONGLIANG, ZUNEIPAIXUHAO, CAOYAOPAOZHI) VALUES (:LIUSHUISN, :MINGXIJILUSN,"
                                       " :MLSN, :MC, :GG, :DW, :YONGLIANG, NEXT VALUE FOR SEQ_KB02, NULL)"),
                        {{QStringLiteral(":LIUSHUISN"), head},
                         {QStringLiteral(":MINGXIJILUSN"), line},
                         {QStringLiteral(":MLSN"), MLSN},
                         {QStringLiteral(":MC"), MC},
                         {QStringLiteral(":GG"), GG},
                         {QStringLiteral(":DW"), DW},
                         {QStringLiteral(":YONGLIANG"), YONGLIANG}},
                        1, QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 ERROR "));
    });
    return ok ? line : -1;
}

bool TFireBirdDataModule::ShanChuChangYongYao(const TDengLuHuiHua& login, const int& liuShuiSN)
{
    const QString failure = QStringLiteral("DELETE G_GERENDINGZHI_A2_B2 ERROR ");
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = :LIUSHUISN"),
                       {{QStringLiteral(":LIUSHUISN"), liuShuiSN}}, 1, failure);
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                       benRenYanFang(liuShuiSN, login.USERSN), 1, failure);
    });
}

// ---- favourite prescriptions ----

int TFireBirdDataModule::ShouCangZhengDanYiZhu(const TDengLuHuiHua& login, const int& yiZhuSN,
                                               const QString& MINGCHENG, const QString& DALEI,
                                               const QString& ZHONGLEI, const QString& XIAOLEI, const QString& JSM)
{
    int favourite = -1;
    const bool ok = XieRu(true, [&] {
        favourite = int(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
        if (favourite < 1)
            throw TShuJuCuoWu(QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B1 ERROR "));
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B1 (YIZHUJILUSN, R_GUID, R_LASTMODIFYTIME, USERSN,"
                                       " GONGXIANG, MINGCHENG, JIANLIRIQI, JSM, DALEI, ZHONGLEI, XIAOLEI, BZXX) VALUES"
                                       " (:YIZHUJILUSN, FUN_GENUUID_D(), FUN_NOW(), :USERSN, FALSE, :MINGCHENG,"
                                       " FUN_NOW(), :JSM, :DALEI, :ZHONGLEI, :XIAOLEI, NULL)"),
                        {{QStringLiteral(":YIZHUJILUSN"), favourite},
                         {QStringLiteral(":USERSN"), login.USERSN},
                         {QStringLiteral(":MINGCHENG"), MINGCHENG},
                         {QStringLiteral(":JSM"), JSM},
                         {QStringLiteral(":DALEI"), DALEI},
                         {QStringLiteral(":ZHONGLEI"), ZHONGLEI},
                         {QStringLiteral(":XIAOLEI"), XIAOLEI}},
                        1, QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B1 ERROR "));
        // Every line of the order, none included.
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW,"
                                       " FENLEI, YONGLIANG, PINDU, TIANSHU, LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO,"
                                       " ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN,"
                                       " YPSFJY, YBLB, DANJIA_K1, DANJIA_K2) SELECT CAST(:SHOUCANG AS INTEGER), NEXT"
                                       " VALUE FOR SEQ_KB02, MLSN,"
                                       " MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU, LINCHUANGYONGLIANG, YONGFA,"
                                       " FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN,"
                                       " ZHENGDANLEIXINGSN, YPSFJY, YBLB, DANJIA_K1, DANJIA_K2 FROM G_YIZHU_A2"
                                       " WHERE YIZHUJILUSN = :YIZHUJILUSN"),
                        {{QStringLiteral(":SHOUCANG"), favourite}, {QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, -1,
                        QStringLiteral("inert into G_GERENDINGZHI_A4_B2 error "));
    });
    return ok ? favourite : -1;
}

bool TFireBirdDataModule::XiuGaiZhengDanYiZhu(const TDengLuHuiHua& login, const int& shouCangSN,
                                              const QVariant& MINGCHENG, const QVariant& DALEI,
                                              const QVariant& ZHONGLEI, const QVariant& XIAOLEI,
                                              const QVariant& GONGXIANG, const QVariant& BZXX,
                                              const QVariant& duQuShiJian)
{
    GengXinLie lie;
    lie.text("MINGCHENG", MINGCHENG);
    lie.text("DALEI", DALEI);
    lie.text("ZHONGLEI", ZHONGLEI);
    lie.text("XIAOLEI", XIAOLEI);
    lie.flag("GONGXIANG", GONGXIANG);
    lie.text("BZXX", BZXX);
    const GengXinLie::Hang hang =
        lie.geRenHang(QStringLiteral("G_GERENDINGZHI_A4_B1"), QStringLiteral("YIZHUJILUSN"), shouCangSN, login.USERSN);
    return XieRu(true, [&] {
        xieHuiDuQuHang(hang.update, lie.values, duQuShiJian, hang.cunZai, hang.key,
                       QStringLiteral("DELETE G_GERENDINGZHI_A4_B1 ERROR "));
    });
}

bool TFireBirdDataModule::ShanChuZhengDanYiZhu(const TDengLuHuiHua& login, const int& shouCangSN)
{
    const QVariantMap favourite{{QStringLiteral(":YIZHUJILUSN"), shouCangSN}};
    return XieRu(true, [&] {
        const int heads = ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A4_B1 WHERE YIZHUJILUSN = :YIZHUJILUSN"
                                                    " AND USERSN = :USERSN"),
                                     {{QStringLiteral(":YIZHUJILUSN"), shouCangSN},
                                      {QStringLiteral(":USERSN"), login.USERSN}});
        // A favourite that is gone is fine; one that another operator owns is not.
        if (heads == 0) {
            const QVariant others = ChaXunDanZhi(
                QStringLiteral("SELECT COUNT(*) AS SL FROM G_GERENDINGZHI_A4_B1 WHERE YIZHUJILUSN = :YIZHUJILUSN"),
                {{QStringLiteral(":YIZHUJILUSN"), shouCangSN}}, QStringLiteral("INTEGER"));
            if (!others.isValid() || others.toInt() != 0)
                throw TShuJuCuoWu(QStringLiteral("DELETE G_GERENDINGZHI_A4_B1 ERROR "));
        }
        ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A4_B2 WHERE YIZHUJILUSN = :YIZHUJILUSN"), favourite);
    });
}
