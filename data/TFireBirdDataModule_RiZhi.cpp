// Visit logs: save, revocation, copy, signing, the to-do mark; and the
// operators' visit-log templates.
#include "TFireBirdDataModule.h"

#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TMenZhenRiZhiJiLu.h"
#include "TMenZhenRiZhiMuBan.h"

namespace {

QVariant shiJian(const QDateTime& value)
{
    return value.isValid() ? QVariant(value) : QVariant(QMetaType::fromType<QDateTime>());
}

// A log is unsigned while no signer above 0 is stored.
const QString weiShenQian = QStringLiteral("(SHENQIANZHESN IS NULL OR SHENQIANZHESN <= 0 )");

} // namespace

namespace {

// Inside a log's save: a parked log has exactly one open to-do of its kind
// (created here when missing, so the mark and the to-do commit together); a
// plain save finishes the log, and its open to-dos are handled.
void riZhiDaiBan(TFireBirdDataModule* dm, const TDengLuHuiHua& login, const TMenZhenRiZhiJiLu& log,
                 const QString& zhaiYao)
{
    const QString kind = log.SHIFOUZHONGYI ? RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi
                                           : RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi;
    const QString failure = QStringLiteral("G_DAIBAN_A1 error");
    if (log.SHIFOUDAIBAN) {
        const QVariant open = dm->DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1 WHERE GUANLIANDANJUHAO = :SN"
                                                         " AND LEIXING = :LEIXING"),
                                          {{QStringLiteral(":SN"), log.MENZHENJILUSN},
                                           {QStringLiteral(":LEIXING"), kind}});
        if (open.toInt() == 0
            && !dm->ChuangJianDaiBan(false, log.MENZHENJILUSN, login.USERSN, login.USERSN, kind, zhaiYao, QString()))
            throw TShuJuCuoWu(failure);
        return;
    }
    const QList<QVariantList> open = dm->DuQu(
        QStringLiteral("SELECT DANJUHAO FROM G_DAIBAN_A1 WHERE GUANLIANDANJUHAO = :SN AND LEIXING IN (:XIYI, :ZHONGYI)"),
        {{QStringLiteral(":SN"), log.MENZHENJILUSN},
         {QStringLiteral(":XIYI"), RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi},
         {QStringLiteral(":ZHONGYI"), RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi}});
    for (const QVariantList& row : open) {
        if (!dm->ChuLiDaiBan(false, row.at(0).toInt(), login))
            throw TShuJuCuoWu(failure);
    }
}

} // namespace

bool TFireBirdDataModule::BaoCunMenZhenRiZhi(const TDengLuHuiHua& login, const TMenZhenRiZhiJiLu& log,
                                             const QString& daiBanZhaiYao)
{
    // A revoked log number stays revoked.
    const QVariant revoked = ChaXunDanZhi(
        QStringLiteral("SELECT COUNT(*) AS SL FROM G_MR_A1T2 WHERE MENZHENJILUSN = :MENZHENJILUSN"),
        {{QStringLiteral(":MENZHENJILUSN"), log.MENZHENJILUSN}}, QStringLiteral("INTEGER"));
    if (!revoked.isValid() || revoked.toInt() > 0)
        return false;

    const QVariantMap row{
        {QStringLiteral(":MENZHENJILUSN"), log.MENZHENJILUSN},
        {QStringLiteral(":SHUXIEZHESN"), log.SHUXIEZHESN},
        {QStringLiteral(":MENZHENSHIJIAN"), shiJian(log.MENZHENSHIJIAN)},
        {QStringLiteral(":BINGRENSN"), log.BINGRENSN},
        {QStringLiteral(":MENZHENLEIXING"), sql::text(log.MENZHENLEIXING)},
        {QStringLiteral(":CHUZHENFUZHEN"), sql::text(log.CHUZHENFUZHEN)},
        {QStringLiteral(":FABINGSHIJIAN"), shiJian(log.FABINGSHIJIAN)},
        {QStringLiteral(":ZHILIAOXIAOGUO"), sql::text(log.ZHILIAOXIAOGUO)},
        {QStringLiteral(":ZHUSHU"), sql::text(log.ZHUSHU)},
        {QStringLiteral(":BINGSHI"), sql::text(log.BINGSHI)},
        {QStringLiteral(":TIGEJIANCHA"), sql::text(log.TIGEJIANCHA)},
        {QStringLiteral(":FUZHUJIANCHA"), sql::text(log.FUZHUJIANCHA)},
        {QStringLiteral(":MENZHENZHENDUAN"), sql::text(log.MENZHENZHENDUAN)},
        {QStringLiteral(":MENZHENCHULI"), sql::text(log.MENZHENCHULI)},
        {QStringLiteral(":TIWEN"), log.TIWEN},
        {QStringLiteral(":XUEYA1"), log.XUEYA1},
        {QStringLiteral(":XUEYA2"), log.XUEYA2},
        {QStringLiteral(":XUETANG"), log.XUETANG},
        {QStringLiteral(":TIZHONG"), log.TIZHONG},
        {QStringLiteral(":SHUXIESHIJIAN"), shiJian(log.SHUXIESHIJIAN)},
        {QStringLiteral(":SHIFOUDAIBAN"), log.SHIFOUDAIBAN},
        {QStringLiteral(":MENZHENYIZHU"), sql::text(log.MENZHENYIZHU)},
        {QStringLiteral(":BIANZHENGFENXI"), sql::text(log.BIANZHENGFENXI)},
        {QStringLiteral(":SHIFOUZHONGYI"), log.SHIFOUZHONGYI},
        {QStringLiteral(":ICDBIANMA"), sql::text(log.ICDBIANMA)},
        {QStringLiteral(":SHUXIEZHEKESHISN"), login.DEPTSN},
    };

    return XieRu(true, [&] {
        // The stored row as it is now: another desk may have signed it since
        // the writer opened it.
        const QList<QVariantList> stored
            = DuQu(QStringLiteral("SELECT COALESCE(SHENQIANZHESN, -1) FROM G_MR_A1 WHERE MENZHENJILUSN = :SN"),
                   {{QStringLiteral(":SN"), log.MENZHENJILUSN}});
        if (!stored.isEmpty()) {
            if (stored.first().at(0).toInt() > 0)
                JuJue(RivaZedIre::T246_GaiMenZhenRiZhiYi);
            // A signed log is final, and a log stays with its patient.
            ZhiXingBangDing(
                QStringLiteral("UPDATE G_MR_A1 SET R_LASTMODIFYTIME = FUN_NOW(), SHUXIEZHESN = :SHUXIEZHESN,"
                               " MENZHENSHIJIAN = :MENZHENSHIJIAN, MENZHENLEIXING = :MENZHENLEIXING,"
                               " CHUZHENFUZHEN = :CHUZHENFUZHEN, FABINGSHIJIAN = :FABINGSHIJIAN,"
                               " ZHILIAOXIAOGUO = :ZHILIAOXIAOGUO, ZHUSHU = :ZHUSHU, BINGSHI = :BINGSHI,"
                               " TIGEJIANCHA = :TIGEJIANCHA, FUZHUJIANCHA = :FUZHUJIANCHA,"
                               " MENZHENZHENDUAN = :MENZHENZHENDUAN, MENZHENCHULI = :MENZHENCHULI, TIWEN = :TIWEN,"
                               " XUEYA1 = :XUEYA1, XUEYA2 = :XUEYA2, XUETANG = :XUETANG, TIZHONG = :TIZHONG,"
                               " SHUXIESHIJIAN = :SHUXIESHIJIAN, SHIFOUDAIBAN = :SHIFOUDAIBAN,"
                               " MENZHENYIZHU = :MENZHENYIZHU, BIANZHENGFENXI = :BIANZHENGFENXI,"
                               " SHIFOUZHONGYI = :SHIFOUZHONGYI, ICDBIANMA = :ICDBIANMA,"
                               " SHUXIEZHEKESHISN = :SHUXIEZHEKESHISN WHERE MENZHENJILUSN = :MENZHENJILUSN"
                               " AND BINGRENSN = :BINGRENSN AND ")
                    + weiShenQian,
                row, 1, QStringLiteral("UPDATE G_MR_A1 error!"));
        } else {
            ZhiXingBangDing(
                QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN,"
                               " MENZHENLEIXING, CHUZHENFUZHEN, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI,"
                               " TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI, TIWEN, XUEYA1, XUEYA2,"
                               " XUETANG, TIZHONG, SHUXIESHIJIAN, SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUDAIBAN, R_GUID,"
                               " R_LASTMODIFYTIME, MENZHENYIZHU, BIANZHENGFENXI, SHIFOUZHONGYI, ICDBIANMA,"
                               " SHUXIEZHEKESHISN) VALUES (:MENZHENJILUSN, :SHUXIEZHESN, :MENZHENSHIJIAN, :BINGRENSN,"
                               " :MENZHENLEIXING, :CHUZHENFUZHEN, :FABINGSHIJIAN, :ZHILIAOXIAOGUO, :ZHUSHU, :BINGSHI,"
                               " :TIGEJIANCHA, :FUZHUJIANCHA, :MENZHENZHENDUAN, :MENZHENCHULI, :TIWEN, :XUEYA1,"
                               " :XUEYA2, :XUETANG, :TIZHONG, :SHUXIESHIJIAN, NULL, NULL, :SHIFOUDAIBAN,"
                               " FUN_GENUUID_D(), FUN_NOW(), :MENZHENYIZHU, :BIANZHENGFENXI, :SHIFOUZHONGYI,"
                               " :ICDBIANMA, :SHUXIEZHEKESHISN)"),
                row, 1, QStringLiteral("INSERT G_MR_A1 error!"));
        }
        ZhiXingJianCha(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = FUN_NOW() WHERE AAC001 = :AAC001"),
                       {{QStringLiteral(":AAC001"), log.BINGRENSN}}, 1, QStringLiteral("UPDATE G_JCXXB error!"));
        riZhiDaiBan(this, login, log, daiBanZhaiYao);
    });
}

bool TFireBirdDataModule::ShanChuMenZhenRiZhi(const TDengLuHuiHua& login, const int& logSN, const QString& remark)
{
    const QString copy
        = QStringLiteral(
              "INSERT INTO G_MR_A1T2 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING,"
              " CHUZHENFUZHEN, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA,"
              " MENZHENZHENDUAN, MENZHENCHULI, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG, SHUXIESHIJIAN,"
              " SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUDAIBAN, R_GUID, R_LASTMODIFYTIME, MENZHENYIZHU,"
              " BIANZHENGFENXI, SHIFOUZHONGYI, ICDBIANMA, SHUXIEZHEKESHISN, CHEXIAOSHIJIAN, CHEXIAOZHESN,"
              " CHEXIAOBEIZHUXINXI, ZHENGHOUBIANMA, ZHENGHOUMINGCHENG, ZHIFAMINGCHENG, ZHIFABIANMA)"
              " SELECT MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, CHUZHENFUZHEN,"
              " FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN,"
              " MENZHENCHULI, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG, SHUXIESHIJIAN, SHENQIANZHESN,"
              " SHENQIANSHIJIAN, SHIFOUDAIBAN, R_GUID, FUN_NOW(), MENZHENYIZHU, BIANZHENGFENXI, SHIFOUZHONGYI,"
              " ICDBIANMA, SHUXIEZHEKESHISN, FUN_NOW(), CAST(:CHEXIAOZHESN AS INTEGER),"
              " CAST(:CHEXIAOBEIZHUXINXI AS VARCHAR(200)), ZHENGHOUBIANMA, ZHENGHOUMINGCHENG, ZHIFAMINGCHENG,"
              " ZHIFABIANMA FROM G_MR_A1 WHERE MENZHENJILUSN = :SN");

    return XieRu(true, [&] {
        ZhiXingBangDing(copy,
                        {{QStringLiteral(":CHEXIAOZHESN"), login.USERSN},
                         {QStringLiteral(":CHEXIAOBEIZHUXINXI"), sql::text(remark)},
                         {QStringLiteral(":SN"), logSN}},
                        1, QStringLiteral("INSERT INTO G_MR_A1T2 error"));
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_MR_A1 WHERE %1 AND MENZHENJILUSN = :SN").arg(weiShenQian),
                       {{QStringLiteral(":SN"), logSN}}, 1, QStringLiteral("DELETE G_MR_A1 error"));
        ShanChuWenDangDaiBan(
            login, {RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi, RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi}, logSN);
    });
}

int TFireBirdDataModule::FuZhiMenZhenRiZhi(const TDengLuHuiHua& login, const int& sourceSN)
{
    const int logSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_G_MZRZ_SN")));
    if (logSN < 1)
        return -1;
    const QString copy
        = QStringLiteral(
              "INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING,"
              " CHUZHENFUZHEN, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA,"
              " MENZHENZHENDUAN, MENZHENCHULI, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG, SHUXIESHIJIAN,"
              " SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUDAIBAN, R_GUID, R_LASTMODIFYTIME, MENZHENYIZHU,"
              " BIANZHENGFENXI, SHIFOUZHONGYI, SHUXIEZHEKESHISN) SELECT CAST(:MENZHENJILUSN AS INTEGER),"
              " CAST(:SHUXIEZHESN AS INTEGER), FUN_NOW(), BINGRENSN, MENZHENLEIXING, CAST(:CHUZHENFUZHEN AS"
              " VARCHAR(10)), FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA,"
              " MENZHENZHENDUAN, MENZHENCHULI, -1.0, -1.0, -1.0, -1.0, -1.0, FUN_NOW(), NULL, NULL, FALSE,"
              " FUN_GENUUID_D(), FUN_NOW(), MENZHENYIZHU, BIANZHENGFENXI, SHIFOUZHONGYI,"
              " CAST(:SHUXIEZHEKESHISN AS INTEGER) FROM G_MR_A1 WHERE MENZHENJILUSN = :SN");
    const QVariantMap values{{QStringLiteral(":MENZHENJILUSN"), logSN},
                             {QStringLiteral(":SHUXIEZHESN"), login.USERSN},
                             {QStringLiteral(":CHUZHENFUZHEN"), RivaZedIre::ChuFuZhen_FuZhen},
                             {QStringLiteral(":SHUXIEZHEKESHISN"), login.DEPTSN},
                             {QStringLiteral(":SN"), sourceSN}};
    const bool ok = XieRu(true, [&] { ZhiXingJianCha(copy, values, 1, QStringLiteral("INSERT INTO G_MR_A1 ERROR")); });
    return ok ? logSN : -1;
}

bool TFireBirdDataModule::ShenQianMenZhenRiZhi(const TDengLuHuiHua& login, const int& logSN, const bool& sign)
{
    // A parked log is not signed: checked in the write itself, so a log
    // parked after the window read it stays unsigned.
    const QString sql = sign
        ? QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = :SHENQIANZHESN , SHENQIANSHIJIAN = FUN_NOW() WHERE %1"
                         " AND SHIFOUDAIBAN IS NOT TRUE AND MENZHENJILUSN = :SN")
              .arg(weiShenQian)
        : QStringLiteral("UPDATE G_MR_A1 SET SHENQIANZHESN = NULL, SHENQIANSHIJIAN = NULL WHERE  MENZHENJILUSN = :SN");
    QVariantMap values{{QStringLiteral(":SN"), logSN}};
    if (sign)
        values.insert(QStringLiteral(":SHENQIANZHESN"), login.USERSN);
    return XieRu(true, [&] {
        if (ZhiXingSQL(sql, values) == 1)
            return;
        if (sign
            && DuQuZhi(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_MR_A1 WHERE %1 AND MENZHENJILUSN = :SN").arg(weiShenQian),
                       {{QStringLiteral(":SN"), logSN}})
                   .toBool())
            JuJue(RivaZedIre::T237_GaiMenZhenRiZhiZheng);
        throw TShuJuCuoWu(QStringLiteral("UPDATE G_MR_A1 Error "));
    });
}

bool TFireBirdDataModule::BiaoJiMenZhenRiZhiDaiBan(const TDengLuHuiHua& login, const int& logSN)
{
    int rows = 0;
    const bool ok = XieRu(true, [&] {
        rows = ZhiXingSQL(QStringLiteral("UPDATE G_MR_A1 SET SHIFOUDAIBAN = TRUE,R_LASTMODIFYTIME = FUN_NOW() WHERE"
                                         " (NOT SHIFOUDAIBAN) AND %1 AND MENZHENJILUSN = :SN AND SHUXIEZHESN = :USERSN")
                              .arg(weiShenQian),
                          {{QStringLiteral(":SN"), logSN}, {QStringLiteral(":USERSN"), login.USERSN}});
    });
    return ok && rows == 1;
}

// ---- templates ----

namespace {

QVariantMap muBanZhi(const TMenZhenRiZhiMuBan& muBan)
{
    return {
        {QStringLiteral(":LIUSHUISN"), muBan.LIUSHUISN},
        {QStringLiteral(":GONGXIANG"), muBan.GONGXIANG},
        {QStringLiteral(":ZHUSHU"), sql::text(muBan.ZHUSHU)},
        {QStringLiteral(":BINGSHI"), sql::text(muBan.BINGSHI)},
        {QStringLiteral(":TIGEJIANCHA"), sql::text(muBan.TIGEJIANCHA)},
        {QStringLiteral(":FUZHUJIANCHA"), sql::text(muBan.FUZHUJIANCHA)},
        {QStringLiteral(":BIANZHENGFENXI"), sql::text(muBan.BIANZHENGFENXI)},
        {QStringLiteral(":MENZHENZHENDUAN"), sql::text(muBan.MENZHENZHENDUAN)},
        {QStringLiteral(":MENZHENCHULI"), sql::text(muBan.MENZHENCHULI)},
        {QStringLiteral(":MENZHENYIZHU"), sql::text(muBan.MENZHENYIZHU)},
        {QStringLiteral(":MINGCHENG"), sql::text(muBan.MINGCHENG)},
        {QStringLiteral(":DALEI"), sql::text(muBan.DALEI)},
        {QStringLiteral(":ZHONGLEI"), sql::text(muBan.ZHONGLEI)},
        {QStringLiteral(":XIAOLEI"), sql::text(muBan.XIAOLEI)},
    };
}

} // namespace

bool TFireBirdDataModule::ChuangJianMenZhenRiZhiMuBan(const TDengLuHuiHua& login, const TMenZhenRiZhiMuBan& muBan)
{
    // Operators keep their own templates only; a template has a name.
    if (muBan.USERSN != login.USERSN || muBan.MINGCHENG.trimmed().isEmpty())
        return false;
    QVariantMap values = muBanZhi(muBan);
    values.insert(QStringLiteral(":USERSN"), muBan.USERSN);
    values.insert(QStringLiteral(":SHIFOUZHONGYI"), muBan.SHIFOUZHONGYI);
    return XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A3 (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, USERSN,"
                                       " GONGXIANG, SHIFOUZHONGYI, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA,"
                                       " BIANZHENGFENXI, MENZHENZHENDUAN, MENZHENCHULI, MENZHENYIZHU, MINGCHENG, DALEI,"
                                       " ZHONGLEI, XIAOLEI) VALUES (:LIUSHUISN, FUN_GENUUID_D(), FUN_NOW(), :USERSN,"
                                       " :GONGXIANG, :SHIFOUZHONGYI, :ZHUSHU, :BINGSHI, :TIGEJIANCHA, :FUZHUJIANCHA,"
                                       " :BIANZHENGFENXI, :MENZHENZHENDUAN, :MENZHENCHULI, :MENZHENYIZHU, :MINGCHENG,"
                                       " :DALEI, :ZHONGLEI, :XIAOLEI)"),
                        values, 1, QStringLiteral("INSERT G_GERENDINGZHI_A3 error"));
    });
}

bool TFireBirdDataModule::XiuGaiMenZhenRiZhiMuBan(const TDengLuHuiHua& login, const TMenZhenRiZhiMuBan& muBan)
{
    if (muBan.MINGCHENG.trimmed().isEmpty())
        return false;
    QVariantMap values = muBanZhi(muBan);
    values.insert(QStringLiteral(":USERSN"), login.USERSN);
    return XieRu(true, [&] {
        xieHuiDuQuHang(
            QStringLiteral("UPDATE G_GERENDINGZHI_A3 SET R_LASTMODIFYTIME = FUN_NOW(), GONGXIANG = :GONGXIANG,"
                           " ZHUSHU = :ZHUSHU, BINGSHI = :BINGSHI, TIGEJIANCHA = :TIGEJIANCHA,"
                           " FUZHUJIANCHA = :FUZHUJIANCHA, BIANZHENGFENXI = :BIANZHENGFENXI,"
                           " MENZHENZHENDUAN = :MENZHENZHENDUAN, MENZHENCHULI = :MENZHENCHULI,"
                           " MENZHENYIZHU = :MENZHENYIZHU, MINGCHENG = :MINGCHENG, DALEI = :DALEI,"
                           " ZHONGLEI = :ZHONGLEI, XIAOLEI = :XIAOLEI"
                           " WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
            values, muBan.R_LASTMODIFYTIME,
            QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = :LIUSHUISN"
                           " AND USERSN = :USERSN"),
            {{QStringLiteral(":LIUSHUISN"), muBan.LIUSHUISN}, {QStringLiteral(":USERSN"), login.USERSN}},
            QStringLiteral("UPDATE G_GERENDINGZHI_A3 error"));
    });
}

bool TFireBirdDataModule::ShanChuMenZhenRiZhiMuBan(const TDengLuHuiHua& login, const int& muBanSN)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                       {{QStringLiteral(":LIUSHUISN"), muBanSN}, {QStringLiteral(":USERSN"), login.USERSN}}, 1,
                       QStringLiteral("DELETE G_GERENDINGZHI_A3 error"));
    });
}
