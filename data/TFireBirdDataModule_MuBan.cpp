// Print templates: import, settings, delete, and the choice of a template.
#include "TFireBirdDataModule.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

TFireBirdDataModule::TMuBanXuanZeQi& muBanXuanZeQi()
{
    static TFireBirdDataModule::TMuBanXuanZeQi picker;
    return picker;
}

// Clears the preferred flag of the category's other templates.
void qingChuQiTaShouXuan(TFireBirdDataModule* dm, int liuShuiSN, const QString& fenLei)
{
    dm->ZhiXingBangDing(QStringLiteral("UPDATE G_AC02 SET R_LASTMODIFYTIME = FUN_NOW(), SHIFOUSHOUXUAN = FALSE "
                                       "WHERE KAIFABAO = 2 AND LIUSHUISN <> :LIUSHUISN AND SHIFOUSHOUXUAN = TRUE "
                                       "AND MUBANFENLEI = :MUBANFENLEI"),
                        {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":MUBANFENLEI"), fenLei}}, -1, QStringLiteral("update G_AC02 error！"));
}

// A template of this program, with its stamp.
QString muBanCunZai()
{
    return QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AC02 WHERE KAIFABAO = 2 AND LIUSHUISN = :LIUSHUISN");
}

} // namespace

int TFireBirdDataModule::DaoRuDaYinMuBan(TDengLuHuiHua* /*login*/, const QString& mingCheng, const QString& fenLei,
                                         const QString& daYinJi, const QByteArray& neiRong, const bool& shouXuan,
                                         const bool& neiZhi)
{
    const int liuShuiSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    if (liuShuiSN < 1)
        return -1;
    const bool ok = XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_AC02 (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, MUBANFENLEI, "
                                       "MUBANMINGCHENG, MUBANNEIRONG, SHIFOUNEIZHI, SHIFOUSHOUXUAN, ZHIDINGDAYINJI, "
                                       "KAIFABAO, ISLOCKED) VALUES (:LIUSHUISN, FUN_GENUUID_D(), FUN_NOW(), "
                                       ":MUBANFENLEI, :MUBANMINGCHENG, :MUBANNEIRONG, :SHIFOUNEIZHI, :SHIFOUSHOUXUAN, "
                                       ":ZHIDINGDAYINJI, 2, FALSE)"),
                        {{QStringLiteral(":LIUSHUISN"), liuShuiSN},
                         {QStringLiteral(":MUBANFENLEI"), fenLei},
                         {QStringLiteral(":MUBANMINGCHENG"), mingCheng},
                         {QStringLiteral(":MUBANNEIRONG"), neiRong},
                         {QStringLiteral(":SHIFOUNEIZHI"), neiZhi},
                         {QStringLiteral(":SHIFOUSHOUXUAN"), shouXuan},
                         {QStringLiteral(":ZHIDINGDAYINJI"), daYinJi}},
                        1, QStringLiteral("insert G_AC02 error！"));
        if (shouXuan)
            qingChuQiTaShouXuan(this, liuShuiSN, fenLei);
    });
    return ok ? liuShuiSN : -1;
}

bool TFireBirdDataModule::XiuGaiDaYinMuBan(TDengLuHuiHua* /*login*/, const int& liuShuiSN, const QString& mingCheng,
                                           const QString& fenLei, const QString& daYinJi, const bool& shouXuan,
                                           const bool& neiZhi, const bool& jinYong, const QVariant& duQuShiJian)
{
    return XieRu(true, [&] {
        // The category is not written: it names which category's flag to clear.
        xieHuiDuQuHang(QStringLiteral("UPDATE G_AC02 SET R_LASTMODIFYTIME = FUN_NOW(), MUBANMINGCHENG = "
                                      ":MUBANMINGCHENG, SHIFOUNEIZHI = :SHIFOUNEIZHI, SHIFOUSHOUXUAN = "
                                      ":SHIFOUSHOUXUAN, ZHIDINGDAYINJI = :ZHIDINGDAYINJI, ISLOCKED = :ISLOCKED "
                                      "WHERE KAIFABAO = 2 AND LIUSHUISN = :LIUSHUISN"),
                       {{QStringLiteral(":LIUSHUISN"), liuShuiSN},
                        {QStringLiteral(":MUBANMINGCHENG"), mingCheng},
                        {QStringLiteral(":SHIFOUNEIZHI"), neiZhi},
                        {QStringLiteral(":SHIFOUSHOUXUAN"), shouXuan},
                        {QStringLiteral(":ZHIDINGDAYINJI"), daYinJi},
                        {QStringLiteral(":ISLOCKED"), jinYong}},
                       duQuShiJian, muBanCunZai(), {{QStringLiteral(":LIUSHUISN"), liuShuiSN}},
                       QStringLiteral("update G_AC02 error！"));
        if (shouXuan)
            qingChuQiTaShouXuan(this, liuShuiSN, fenLei);
    });
}

bool TFireBirdDataModule::ShanChuDaYinMuBan(TDengLuHuiHua* /*login*/, const int& liuShuiSN,
                                            const bool& yunXuShanChuNeiZhi)
{
    const QString sql = yunXuShanChuNeiZhi
                            ? QStringLiteral("DELETE FROM G_AC02 WHERE KAIFABAO = 2 AND LIUSHUISN = :LIUSHUISN")
                            : QStringLiteral("DELETE FROM G_AC02 WHERE (NOT SHIFOUNEIZHI) AND KAIFABAO = 2 "
                                             "AND LIUSHUISN = :LIUSHUISN");
    return XieRu(true, [&] {
        ZhiXingJianCha(sql, {{QStringLiteral(":LIUSHUISN"), liuShuiSN}}, 1, QStringLiteral("update G_AC02 error！"));
    });
}

bool TFireBirdDataModule::BaoCunDaYinMuBanNeiRong(TDengLuHuiHua* /*login*/, const int& liuShuiSN,
                                                  const QByteArray& neiRong, const QVariant& duQuShiJian,
                                                  QVariant* xinShiJian)
{
    QVariant stamp;
    const bool ok = XieRu(true, [&] {
        const QVariantMap key{{QStringLiteral(":LIUSHUISN"), liuShuiSN}};
        if (DuQu(muBanCunZai(), key).isEmpty())
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "这个打印样式模板已被删除,不能保存"));
        xieHuiDuQuHang(QStringLiteral("UPDATE G_AC02 SET R_LASTMODIFYTIME = FUN_NOW(), MUBANNEIRONG = :MUBANNEIRONG "
                                      "WHERE KAIFABAO = 2 AND LIUSHUISN = :LIUSHUISN"),
                       {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":MUBANNEIRONG"), neiRong}},
                       duQuShiJian, muBanCunZai(), key, QStringLiteral("update G_AC02 error！"), &stamp);
    });
    if (ok && xinShiJian)
        *xinShiJian = stamp;
    return ok;
}

// ---- template choice ----

void TFireBirdDataModule::SheZhiMuBanXuanZeQi(const TMuBanXuanZeQi& picker)
{
    muBanXuanZeQi() = picker;
}

bool TFireBirdDataModule::DuQuShouXuanMuBan(const QString& fenLei, QByteArray* neiRong, QVariant* daYinJi,
                                            int* liuShuiSN)
{
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(" SELECT MUBANNEIRONG,ZHIDINGDAYINJI,LIUSHUISN FROM  G_AC02 WHERE (NOT ISLOCKED) AND KAIFABAO =2 "
                             "AND MUBANFENLEI = :SQLMUBANFENLEI AND SHIFOUSHOUXUAN "));
    q.bindValue(QStringLiteral(":SQLMUBANFENLEI"), fenLei);
    if (!q.exec() || !q.next())
        return false;
    if (daYinJi)
        *daYinJi = q.value(1).toString();
    if (neiRong)
        *neiRong = q.value(0).toByteArray();
    if (liuShuiSN)
        *liuShuiSN = q.value(2).toInt();
    return true;
}

bool TFireBirdDataModule::XuanZeDaYinMuBan(TDengLuHuiHua* login, const QString& fenLei, QByteArray* neiRong,
                                           const bool& shiYongShouXuan, QVariant* daYinJi, int* liuShuiSN)
{
    if (shiYongShouXuan && DuQuShouXuanMuBan(fenLei, neiRong, daYinJi, liuShuiSN))
        return true;
    // Designing, or no enabled preferred template: the operator picks one.
    const TMuBanXuanZeQi& picker = muBanXuanZeQi();
    return picker ? picker(login, fenLei, neiRong, daYinJi, liuShuiSN) : false;
}
