// Staff: operators, departments, rights grants, member types and membership.
#include "TFireBirdDataModule.h"

#include "Glo_QuanXian.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// Operator columns in the order of the operations' arguments.
const QStringList& caoZuoYuanLie()
{
    static const QStringList columns{
        QStringLiteral("USERNAME"),       QStringLiteral("USERSEX"),        QStringLiteral("USERPASSWORD"),
        QStringLiteral("DEPTSN"),         QStringLiteral("TELNO"),          QStringLiteral("IDNO"),
        QStringLiteral("ISLOCKED"),       QStringLiteral("ISNURSEROLE"),    QStringLiteral("ISDOCTORROLE"),
        QStringLiteral("ISOPERATORROLE"), QStringLiteral("ISYAOFANGROLE"),  QStringLiteral("ISSHOUFEIROLE"),
        QStringLiteral("ISJIANCHAROLE"),  QStringLiteral("ISJIANYANROLE"),  QStringLiteral("ISHOUQINROLE"),
        QStringLiteral("USERPICTURE"),    QStringLiteral("ZHIWU"),          QStringLiteral("ZHICHENG"),
        QStringLiteral("ZHENDUANSHI"),    QStringLiteral("GUAHAOFEISN"),    QStringLiteral("GUAHAODANQIANZHUI"),
        QStringLiteral("QIANMINGTUPIAN"),
    };
    return columns;
}

// Pictures: empty bytes are NULL. Slip prefix: an empty text is NULL.
QVariant bangDingZhi(const QString& column, const QVariant& value)
{
    if (column == QLatin1String("USERPICTURE") || column == QLatin1String("QIANMINGTUPIAN")) {
        const QByteArray bytes = value.toByteArray();
        return bytes.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(bytes);
    }
    if (column == QLatin1String("GUAHAODANQIANZHUI")) {
        const QString text = value.toString();
        return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
    }
    return value;
}

// The stored form of a typed password: a salted hash, or the empty text.
QString cunChuMiMa(const QString& typed)
{
    return typed.isEmpty() ? QString(QLatin1String("")) : Glo_HunXiaoBianMa(typed);
}

// Operators who can administer operators: open, allowed to log in, holding 10020.
const QString& guanLiYuanShuSQL()
{
    static const QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM G_AE01_A1 A WHERE NOT COALESCE(A.ISLOCKED, FALSE) AND COALESCE(A.ISOPERATORROLE, "
        "FALSE) AND EXISTS (SELECT 1 FROM G_AC03_A2 G WHERE G.USERSN = A.USERSN AND G.QUANXIANSN = 10020 AND "
        "G.SHIFOUSHOUQUAN)");
    return sql;
}

} // namespace

// Locks the rules row, so that writes which may take away the right to
// administer operators pass this point one at a time, then counts who holds it.
int TFireBirdDataModule::SuoDingGuanLiYuan()
{
    DuQu(QStringLiteral("SELECT LIUSHUISN FROM G_AC01 WITH LOCK"));
    return DuQuZhi(guanLiYuanShuSQL()).toInt();
}

// After the write: refuses when it took the right away from the last holder.
void TFireBirdDataModule::JianChaGuanLiYuan(const int qianShu)
{
    const int houShu = DuQuZhi(guanLiYuanShuSQL()).toInt();
    CeShiGouZi(CeShiDian::GuanLiYuanYiJianCha);
    if (qianShu > 0 && houShu < 1)
        JuJue(ZuiHouGuanLiYuanWenBen());
}

QString TFireBirdDataModule::ZuiHouGuanLiYuanWenBen()
{
    return tr("必须至少保留一个未关闭、许可登录并拥有“操作员及授权管护”权限的操作员,本次操作未保存");
}

QString TFireBirdDataModule::QuanXianKongZhiWuGuanLiYuanWenBen()
{
    return tr("没有未关闭、许可登录并拥有“操作员及授权管护”权限的操作员,打开权限控制后将无人能管理操作员,本次操作未保存");
}

// ---- operators ----

bool TFireBirdDataModule::XiuGaiCaoZuoYuan(
    const int& userSN, const QVariant& USERNAME, const QVariant& USERSEX, const QVariant& USERPASSWORD,
    const QVariant& DEPTSN, const QVariant& TELNO, const QVariant& IDNO, const QVariant& ISLOCKED,
    const QVariant& ISNURSEROLE, const QVariant& ISDOCTORROLE, const QVariant& ISOPERATORROLE,
    const QVariant& ISYAOFANGROLE, const QVariant& ISSHOUFEIROLE, const QVariant& ISJIANCHAROLE,
    const QVariant& ISJIANYANROLE, const QVariant& ISHOUQINROLE, const QVariant& USERPICTURE, const QVariant& ZHIWU,
    const QVariant& ZHICHENG, const QVariant& ZHENDUANSHI, const QVariant& GUAHAOFEISN,
    const QVariant& GUAHAODANQIANZHUI, const QVariant& QIANMINGTUPIAN, const bool& qingKongMiMa,
    const QVariant& duQuShiJian)
{
    if (!xieRuYiLianJie())
        return false;
    const QVariantList values{USERNAME,       USERSEX,       USERPASSWORD,  DEPTSN,        TELNO,
                              IDNO,           ISLOCKED,      ISNURSEROLE,   ISDOCTORROLE,  ISOPERATORROLE,
                              ISYAOFANGROLE,  ISSHOUFEIROLE, ISJIANCHAROLE, ISJIANYANROLE, ISHOUQINROLE,
                              USERPICTURE,    ZHIWU,         ZHICHENG,      ZHENDUANSHI,   GUAHAOFEISN,
                              GUAHAODANQIANZHUI, QIANMINGTUPIAN};
    QString sql = QStringLiteral("UPDATE G_AE01_A1 SET R_LASTMODIFYTIME = FUN_NOW()");
    QVariantMap binds;
    const QStringList& columns = caoZuoYuanLie();
    for (int i = 0; i < columns.size(); ++i) {
        const QString& column = columns.at(i);
        QVariant value;
        if (column == QLatin1String("USERPASSWORD")) {
            // The stored hash cannot be shown, so an empty field means "unchanged".
            if (qingKongMiMa)
                value = QString(QLatin1String(""));
            else if (!values.at(i).toString().isEmpty())
                value = Glo_HunXiaoBianMa(values.at(i).toString());
            else
                continue;
        } else if (values.at(i).isValid()) {
            value = bangDingZhi(column, values.at(i));
        } else {
            continue;
        }
        sql += QStringLiteral(", %1 = :%1").arg(column);
        binds.insert(QLatin1Char(':') + column, value);
    }
    sql += QStringLiteral(" WHERE USERSN = :USERSN");
    binds.insert(QStringLiteral(":USERSN"), userSN);
    return XieRu(true, [&] {
        const int holders = SuoDingGuanLiYuan();
        xieHuiDuQuHang(sql, binds, duQuShiJian,
                       QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AE01_A1 WHERE USERSN = :USERSN"),
                       {{QStringLiteral(":USERSN"), userSN}}, QStringLiteral("update G_AE01_A1 error！"));
        JianChaGuanLiYuan(holders);
    });
}

int TFireBirdDataModule::ZengJiaCaoZuoYuan(
    const QVariant& USERNAME, const QVariant& USERSEX, const QVariant& USERPASSWORD, const QVariant& DEPTSN,
    const QVariant& TELNO, const QVariant& IDNO, const QVariant& ISLOCKED, const QVariant& ISNURSEROLE,
    const QVariant& ISDOCTORROLE, const QVariant& ISOPERATORROLE, const QVariant& ISYAOFANGROLE,
    const QVariant& ISSHOUFEIROLE, const QVariant& ISJIANCHAROLE, const QVariant& ISJIANYANROLE,
    const QVariant& ISHOUQINROLE, const QVariant& USERPICTURE, const QVariant& ZHIWU, const QVariant& ZHICHENG,
    const QVariant& ZHENDUANSHI, const QVariant& GUAHAOFEISN, const QVariant& GUAHAODANQIANZHUI,
    const QVariant& QIANMINGTUPIAN)
{
    if (!xieRuYiLianJie())
        return -1;
    const int userSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE01_A1_USERSN")));
    if (userSN < 1)
        return -1;
    const QVariantList values{USERNAME,       USERSEX,       USERPASSWORD,  DEPTSN,        TELNO,
                              IDNO,           ISLOCKED,      ISNURSEROLE,   ISDOCTORROLE,  ISOPERATORROLE,
                              ISYAOFANGROLE,  ISSHOUFEIROLE, ISJIANCHAROLE, ISJIANYANROLE, ISHOUQINROLE,
                              USERPICTURE,    ZHIWU,         ZHICHENG,      ZHENDUANSHI,   GUAHAOFEISN,
                              GUAHAODANQIANZHUI, QIANMINGTUPIAN};
    const QStringList& columns = caoZuoYuanLie();
    QVariantMap binds{{QStringLiteral(":USERSN"), userSN}};
    for (int i = 0; i < columns.size(); ++i) {
        const QString& column = columns.at(i);
        const QVariant value = column == QLatin1String("USERPASSWORD")
                                   ? QVariant(cunChuMiMa(values.at(i).toString()))
                                   : bangDingZhi(column, values.at(i));
        binds.insert(QLatin1Char(':') + column, value);
    }
    const QString sql = QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, %1, R_GUID, R_LASTMODIFYTIME) "
                                       "VALUES (:USERSN, :%2, FUN_GENUUID_D(), FUN_NOW())")
                            .arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :")));
    const bool ok =
        XieRu(true, [&] { ZhiXingBangDing(sql, binds, 1, QStringLiteral("insert G_AE01_A1 error！")); });
    return ok ? userSN : -1;
}

// ---- rights grants ----

bool TFireBirdDataModule::ShouQuan(const int& userSN, const QVariantList& quanXianSN,
                                   const QVariantList& shiFouShouQuan)
{
    if (quanXianSN.size() != shiFouShouQuan.size() || !xieRuYiLianJie())
        return false;
    const QString failure = QStringLiteral("UPDATE G_AC03_A2 error！");
    const QString sql = QStringLiteral("UPDATE G_AC03_A2 SET SHIFOUSHOUQUAN = :SHIFOUSHOUQUAN WHERE USERSN = "
                                       ":USERSN AND QUANXIANSN = :QUANXIANSN");
    return XieRu(true, [&] {
        const int holders = SuoDingGuanLiYuan();
        // Every right needs its grant row: one that is missing fails the batch.
        for (int i = 0; i < quanXianSN.size(); ++i) {
            bool isNumber = false;
            const int code = quanXianSN.at(i).toInt(&isNumber);
            if (!isNumber)
                throw TShuJuCuoWu(failure);
            ZhiXingBangDing(sql,
                            {{QStringLiteral(":SHIFOUSHOUQUAN"), shiFouShouQuan.at(i).toBool()},
                             {QStringLiteral(":USERSN"), userSN},
                             {QStringLiteral(":QUANXIANSN"), code}},
                            1, failure);
        }
        JianChaGuanLiYuan(holders);
    });
}

// ---- departments ----

// A department's slip prefix names its slips: no other department (open or
// closed) may carry the same one. No prefix is always allowed.
void TFireBirdDataModule::jianChaKeShiQianZhui(const int deptSN, const QVariant& prefix)
{
    if (prefix.isNull() || prefix.toString().isEmpty())
        return;
    const QVariant other = DuQuZhi(QStringLiteral("SELECT FIRST 1 COALESCE(DEPTNAME, '') FROM G_AE02_A1 WHERE GUAHAODANQIANZHUI = "
                                                  ":GUAHAODANQIANZHUI AND DEPTSN <> :DEPTSN"),
                                   {{QStringLiteral(":GUAHAODANQIANZHUI"), prefix.toString()},
                                    {QStringLiteral(":DEPTSN"), deptSN}});
    if (other.isValid())
        JuJue(tr("挂号单前缀“%1”已被科室“%2”使用,请换一个前缀").arg(prefix.toString(), other.toString()));
}

int TFireBirdDataModule::ZengJiaKeShi(const QString& DEPTNAME, const QString& DEPTKIND, const bool& ISLOCKED,
                                      const QString& GUAHAODANQIANZHUI)
{
    if (!xieRuYiLianJie())
        return -1;
    const int deptSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE02_A1_DEPTSN")));
    if (deptSN < 1)
        return -1;
    const QVariant prefix = GUAHAODANQIANZHUI.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                                  : QVariant(GUAHAODANQIANZHUI);
    const QVariantMap binds{{QStringLiteral(":DEPTSN"), deptSN},
                            {QStringLiteral(":DEPTNAME"), DEPTNAME},
                            {QStringLiteral(":DEPTKIND"), DEPTKIND},
                            {QStringLiteral(":ISLOCKED"), ISLOCKED},
                            {QStringLiteral(":GUAHAODANQIANZHUI"), prefix}};
    const bool ok = XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_AE02_A1"), binds);
        jianChaKeShiQianZhui(deptSN, prefix);
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, R_GUID, R_LASTMODIFYTIME, "
                                       "ISLOCKED, GUAHAODANQIANZHUI, YBJK_SHIFOUSHANGCHUAN) VALUES (:DEPTSN, "
                                       ":DEPTNAME, :DEPTKIND, FUN_GENUUID_D(), FUN_NOW(), :ISLOCKED, "
                                       ":GUAHAODANQIANZHUI, FALSE)"),
                        binds, 1, QStringLiteral("insert G_AE02_A1 error！"));
    });
    return ok ? deptSN : -1;
}

bool TFireBirdDataModule::XiuGaiKeShi(const int& deptSN, const QVariant& DEPTNAME, const QVariant& DEPTKIND,
                                      const QVariant& ISLOCKED, const QVariant& GUAHAODANQIANZHUI,
                                      const QVariant& duQuShiJian)
{
    if (!xieRuYiLianJie())
        return false;
    QString sql = QStringLiteral("UPDATE G_AE02_A1 SET R_LASTMODIFYTIME = FUN_NOW()");
    QVariantMap binds;
    const QList<QPair<QString, QVariant>> values{{QStringLiteral("DEPTNAME"), DEPTNAME},
                                                 {QStringLiteral("DEPTKIND"), DEPTKIND},
                                                 {QStringLiteral("ISLOCKED"), ISLOCKED},
                                                 {QStringLiteral("GUAHAODANQIANZHUI"), GUAHAODANQIANZHUI}};
    for (const auto& [column, value] : values) {
        if (!value.isValid())
            continue;
        sql += QStringLiteral(", %1 = :%1").arg(column);
        binds.insert(QLatin1Char(':') + column, bangDingZhi(column, value));
    }
    sql += QStringLiteral(" WHERE DEPTSN = :DEPTSN");
    binds.insert(QStringLiteral(":DEPTSN"), deptSN);
    return XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_AE02_A1"), binds);
        if (GUAHAODANQIANZHUI.isValid())
            jianChaKeShiQianZhui(deptSN, bangDingZhi(QStringLiteral("GUAHAODANQIANZHUI"), GUAHAODANQIANZHUI));
        xieHuiDuQuHang(sql, binds, duQuShiJian,
                       QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AE02_A1 WHERE DEPTSN = :DEPTSN"),
                       {{QStringLiteral(":DEPTSN"), deptSN}}, QStringLiteral("update G_AE02_A1 error！"));
    });
}

// ---- member types ----

bool TFireBirdDataModule::XiuGaiHuiYuanLeiXing(const QString& huiYuanLeiXingHao, const QVariant& SHIYONGBIAOZHI,
                                               const QVariant& HUIYUANLEIXINGMINGCHENG, const QVariant& SHOUFEIBILI,
                                               const QVariant& duQuShiJian)
{
    if (!xieRuYiLianJie())
        return false;
    const QString failure = QStringLiteral("update G_JCXXB_A3C1 error！");
    QString sql = QStringLiteral("UPDATE G_JCXXB_A3C1 SET R_LASTMODIFYTIME = FUN_NOW()");
    QVariantMap binds{{QStringLiteral(":HUIYUANLEIXINGHAO"), huiYuanLeiXingHao}};
    if (SHIYONGBIAOZHI.isValid()) {
        sql += QStringLiteral(", SHIYONGBIAOZHI = :SHIYONGBIAOZHI");
        binds.insert(QStringLiteral(":SHIYONGBIAOZHI"), SHIYONGBIAOZHI);
    }
    if (HUIYUANLEIXINGMINGCHENG.isValid()) {
        sql += QStringLiteral(", HUIYUANLEIXINGMINGCHENG = :HUIYUANLEIXINGMINGCHENG");
        binds.insert(QStringLiteral(":HUIYUANLEIXINGMINGCHENG"), HUIYUANLEIXINGMINGCHENG);
    }
    if (SHOUFEIBILI.isValid()) {
        sql += QStringLiteral(", SHOUFEIBILI = :SHOUFEIBILI");
        binds.insert(QStringLiteral(":SHOUFEIBILI"), SHOUFEIBILI);
    }
    sql += QStringLiteral(" WHERE HUIYUANLEIXINGHAO = :HUIYUANLEIXINGHAO");
    return XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_JCXXB_A3C1"), binds);
        // Types are looked up by name, so a name stays unique (the unique key
        // decides when two desks rename at once).
        if (HUIYUANLEIXINGMINGCHENG.isValid()
            && DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGMINGCHENG = "
                                      ":HUIYUANLEIXINGMINGCHENG AND HUIYUANLEIXINGHAO <> :HUIYUANLEIXINGHAO"),
                       {{QStringLiteral(":HUIYUANLEIXINGMINGCHENG"), HUIYUANLEIXINGMINGCHENG.toString()},
                        {QStringLiteral(":HUIYUANLEIXINGHAO"), huiYuanLeiXingHao}})
                       .toInt()
                   != 0)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "这个会员类型名称已被其他会员类型使用,请换一个名称"));
        xieHuiDuQuHang(sql, binds, duQuShiJian,
                       QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = "
                                      ":HUIYUANLEIXINGHAO"),
                       {{QStringLiteral(":HUIYUANLEIXINGHAO"), huiYuanLeiXingHao}}, failure);
    });
}

// ---- membership ----

namespace {

// The membership as a window read it, appended to the WHERE of a change (a
// value not given is not compared).
QString huiYuanDuQuTiaoJian(const QVariant& duQuLeiXingHao, const QVariant& duQuZhuangTai, QVariantMap& binds)
{
    QString where;
    if (duQuLeiXingHao.isValid()) {
        where += QStringLiteral(" AND HUIYUANLEIXINGHAO IS NOT DISTINCT FROM :DUQULEIXINGHAO");
        binds.insert(QStringLiteral(":DUQULEIXINGHAO"), duQuLeiXingHao.isNull()
                                                            ? QVariant(QMetaType::fromType<QString>())
                                                            : QVariant(duQuLeiXingHao.toString()));
    }
    if (duQuZhuangTai.isValid()) {
        where += QStringLiteral(" AND HUIYUANZHUANGTAI IS NOT DISTINCT FROM :DUQUZHUANGTAI");
        binds.insert(QStringLiteral(":DUQUZHUANGTAI"), duQuZhuangTai.isNull() ? QVariant(QMetaType::fromType<bool>())
                                                                              : QVariant(duQuZhuangTai.toBool()));
    }
    return where;
}

} // namespace

void TFireBirdDataModule::kaiQiHuiYuanTi(const int& userSN, const int& aac001, const QString& huiYuanLeiXingHao,
                                        const QString& beiZhu, const QVariant& duQuLeiXingHao)
{
    // A membership found other than it was read: changed meanwhile.
    const QString failure = BingFaChongTuWenBen();
    jianChaHuiYuanLeiXing(huiYuanLeiXingHao);
    const int rows = DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3 WHERE AAC001 = :AAC001"),
                             {{QStringLiteral(":AAC001"), aac001}})
                         .toInt();
    if (rows == 1) {
        // Only an ended membership comes back; the carried points stay.
        QVariantMap binds{{QStringLiteral(":AAC001"), aac001},
                          {QStringLiteral(":HUIYUANLEIXINGHAO"), huiYuanLeiXingHao},
                          {QStringLiteral(":BEIZHUXINXI"), beiZhu}};
        const QString read = huiYuanDuQuTiaoJian(duQuLeiXingHao, QVariant(), binds);
        if (ZhiXingBangDing(QStringLiteral("UPDATE G_JCXXB_A3 SET R_LASTMODIFYTIME = FUN_NOW(), DANGQIANJIFEN = 0, "
                                           "DANGQIANJIFENKAISHISHIJIAN = FUN_NOW(), HUIYUANLEIXINGHAO = "
                                           ":HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI = TRUE, BEIZHUXINXI = :BEIZHUXINXI "
                                           "WHERE (NOT HUIYUANZHUANGTAI) AND AAC001 = :AAC001")
                                + read,
                            binds, -1, failure)
            != 1) {
            const bool active = DuQuZhi(QStringLiteral("SELECT HUIYUANZHUANGTAI FROM G_JCXXB_A3 WHERE AAC001 = :AAC001"),
                                        {{QStringLiteral(":AAC001"), aac001}})
                                    .toBool();
            if (active || read.isEmpty())
                JuJue(QCoreApplication::translate("TFireBirdDataModule", "该病人已经是会员"));
            JuJue(BingFaChongTuWenBen());
        }
    } else {
        ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_JCXXB_A3 (R_GUID, R_LASTMODIFYTIME, AAC001, DENGJISHIJIAN, DENGJIRENSN, "
                           "HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, DANGQIANJIFENKAISHISHIJIAN, "
                           "BEIZHUXINXI, SHANGCILEIJIJIFEN) VALUES (FUN_GENUUID_D(), FUN_NOW(), :AAC001, "
                           "FUN_NOW(), :DENGJIRENSN, TRUE, :HUIYUANLEIXINGHAO, 0, FUN_NOW(), :BEIZHUXINXI, 0)"),
            {{QStringLiteral(":AAC001"), aac001},
             {QStringLiteral(":DENGJIRENSN"), userSN},
             {QStringLiteral(":HUIYUANLEIXINGHAO"), huiYuanLeiXingHao},
             {QStringLiteral(":BEIZHUXINXI"), beiZhu}},
            1, failure);
    }
}

bool TFireBirdDataModule::KaiQiHuiYuan(TDengLuHuiHua* login, const int& aac001, const QString& huiYuanLeiXingHao,
                                       const QString& beiZhu, const QVariant& duQuLeiXingHao)
{
    if (!login)
        return false;
    return XieRu(true, [&] { kaiQiHuiYuanTi(login->USERSN, aac001, huiYuanLeiXingHao, beiZhu, duQuLeiXingHao); });
}

void TFireBirdDataModule::jianChaHuiYuanLeiXing(const QString& huiYuanLeiXingHao)
{
    // By number: names may repeat over time, the number is the key.
    if (DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = :HUIYUANLEIXINGHAO"),
                {{QStringLiteral(":HUIYUANLEIXINGHAO"), huiYuanLeiXingHao}})
            .toInt()
        != 1)
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "会员类型不存在: %1").arg(huiYuanLeiXingHao));
}

void TFireBirdDataModule::xiuGaiHuiYuanXinXiTi(const int& aac001, const QVariant& HUIYUANLEIXINGHAO,
                                              const QVariant& BEIZHUXINXI, const QVariant& duQuLeiXingHao,
                                              const QVariant& duQuZhuangTai)
{
    QString sql = QStringLiteral("UPDATE G_JCXXB_A3 SET R_LASTMODIFYTIME = FUN_NOW()");
    QVariantMap binds{{QStringLiteral(":AAC001"), aac001}};
    if (HUIYUANLEIXINGHAO.isValid()) {
        jianChaHuiYuanLeiXing(HUIYUANLEIXINGHAO.toString());
        sql += QStringLiteral(", HUIYUANLEIXINGHAO = :HUIYUANLEIXINGHAO");
        binds.insert(QStringLiteral(":HUIYUANLEIXINGHAO"), HUIYUANLEIXINGHAO.toString());
    }
    if (BEIZHUXINXI.isValid()) {
        sql += QStringLiteral(", BEIZHUXINXI = :BEIZHUXINXI");
        binds.insert(QStringLiteral(":BEIZHUXINXI"), BEIZHUXINXI.toString());
    }
    sql += QStringLiteral(" WHERE AAC001 = :AAC001");
    JianChaWenBenChangDu(QStringLiteral("G_JCXXB_A3"), binds);
    // Only the membership as it was read: another desk's change stays.
    const QString read = huiYuanDuQuTiaoJian(duQuLeiXingHao, duQuZhuangTai, binds);
    if (ZhiXingBangDing(sql + read, binds, -1, BingFaChongTuWenBen()) == 1)
        return;
    const bool exists = DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3 WHERE AAC001 = :AAC001"),
                                {{QStringLiteral(":AAC001"), aac001}})
                            .toInt()
                        > 0;
    if (!exists || read.isEmpty())
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "该病人没有会员档案"));
    JuJue(BingFaChongTuWenBen());
}

bool TFireBirdDataModule::XiuGaiHuiYuanXinXi(TDengLuHuiHua* /*login*/, const int& aac001,
                                             const QVariant& HUIYUANLEIXINGHAO, const QVariant& BEIZHUXINXI,
                                             const QVariant& duQuLeiXingHao, const QVariant& duQuZhuangTai)
{
    return XieRu(true, [&] {
        xiuGaiHuiYuanXinXiTi(aac001, HUIYUANLEIXINGHAO, BEIZHUXINXI, duQuLeiXingHao, duQuZhuangTai);
    });
}

void TFireBirdDataModule::tingZhiHuiYuanTi(const int& aac001, const QVariant& duQuLeiXingHao)
{
    QVariantMap binds{{QStringLiteral(":AAC001"), aac001}};
    const QString read = huiYuanDuQuTiaoJian(duQuLeiXingHao, QVariant(), binds);
    if (ZhiXingBangDing(QStringLiteral("UPDATE G_JCXXB_A3 SET R_LASTMODIFYTIME = FUN_NOW(), SHANGCILEIJIJIFEN = "
                                       "COALESCE(SHANGCILEIJIJIFEN, 0) + COALESCE(DANGQIANJIFEN, 0), DANGQIANJIFEN = 0, "
                                       "HUIYUANZHUANGTAI = FALSE WHERE HUIYUANZHUANGTAI AND AAC001 = :AAC001")
                            + read,
                        binds, -1, BingFaChongTuWenBen())
        == 1)
        return;
    // Still active, of another type than was read: changed meanwhile.
    const bool active = DuQuZhi(QStringLiteral("SELECT HUIYUANZHUANGTAI FROM G_JCXXB_A3 WHERE AAC001 = :AAC001"),
                                {{QStringLiteral(":AAC001"), aac001}})
                            .toBool();
    if (active && !read.isEmpty())
        JuJue(BingFaChongTuWenBen());
    JuJue(QCoreApplication::translate("TFireBirdDataModule", "该病人不是会员,无需停止"));
}

bool TFireBirdDataModule::TingZhiHuiYuan(TDengLuHuiHua* /*login*/, const int& aac001)
{
    return XieRu(true, [&] { tingZhiHuiYuanTi(aac001); });
}

bool TFireBirdDataModule::ChongSuanHuiYuanJiFen(const bool& ownTransaction, const int& aac001)
{
    if (aac001 <= 0)
        return false;
    int rows = 0;
    // One statement, so the period start and the slips are read in the same
    // snapshot as the write.
    const bool ok = XieRu(ownTransaction, [&] {
        rows = ZhiXingBangDing(
            QStringLiteral("UPDATE G_JCXXB_A3 M SET R_LASTMODIFYTIME = FUN_NOW(), DANGQIANJIFEN = "
                           "(SELECT COALESCE(CAST(SUM(A.XJ_A1K2 + A.XJ_A2K2) AS INTEGER), 0) FROM G_AE23_A1 A "
                           "WHERE A.BINGRENSN = M.AAC001 AND A.SHOUFEISHIJIAN >= M.DANGQIANJIFENKAISHISHIJIAN) "
                           "WHERE M.HUIYUANZHUANGTAI AND M.AAC001 = :AAC001"),
            {{QStringLiteral(":AAC001"), aac001}}, -1, BingFaChongTuWenBen());
    });
    return ok && rows == 1;
}

void TFireBirdDataModule::HuoQuHuiYuanLeiXing(const int& aac001, QString& mingCheng, QString& leiXingHao,
                                              double& shouFeiBiLi)
{
    mingCheng = RivaZedIre::XuanZe_FeiHuiYuan;
    leiXingHao = RivaZedIre::XuanZe_FeiHuiYuan;
    shouFeiBiLi = 100.0;
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT A.HUIYUANLEIXINGHAO, B.SHOUFEIBILI, B.HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3 A "
                             "INNER JOIN G_JCXXB_A3C1 B ON A.HUIYUANLEIXINGHAO = B.HUIYUANLEIXINGHAO "
                             "WHERE A.HUIYUANZHUANGTAI AND A.AAC001 = :AAC001"));
    q.bindValue(QStringLiteral(":AAC001"), aac001);
    if (q.exec() && q.next()) {
        leiXingHao = q.value(0).toString();
        shouFeiBiLi = q.value(1).toDouble();
        mingCheng = q.value(2).toString();
    }
}
