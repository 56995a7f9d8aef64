// To-dos, work notes, medical certificates and follow-ups.
#include "TFireBirdDataModule.h"

#include "SqlWenBen.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TYiXueZhengMingWenShu.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

QString biJiBuCunZai()
{
    return QCoreApplication::translate("TFireBirdDataModule", "这条笔记已不存在,可能已在其他工作站删除");
}

// A to-do's summary cut to what its column holds (counted in characters, as
// Firebird counts them): a long chief complaint still parks its document.
QString zhaiYaoJieDuan(TFireBirdDataModule* dm, const QString& summary)
{
    const int limit = dm->LieChangDu(QStringLiteral("G_DAIBAN_A1"), QStringLiteral("ZHAIYAO"));
    const QList<uint> chars = summary.toUcs4();
    if (limit <= 0 || chars.size() <= limit)
        return summary;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), limit);
}

// Runs a to-do write. Joined to the caller's transaction, a failure goes back
// to a savepoint: this write's own statements are undone, the caller's work
// and transaction stay, and the result is false.
bool daiBanXieRu(TFireBirdDataModule* dm, const bool ownTransaction, const std::function<void()>& body)
{
    if (ownTransaction)
        return dm->XieRu(true, body);
    // A savepoint that cannot be set or rolled back to fails the caller's work.
    dm->ZhiXingSQL(QStringLiteral("SAVEPOINT DAIBAN_XIERU"));
    if (!dm->XieRu(false, body, TFireBirdDataModule::JiaRuShiBai::FanHui)) {
        dm->ZhiXingSQL(QStringLiteral("ROLLBACK TO SAVEPOINT DAIBAN_XIERU"));
        return false;
    }
    dm->ZhiXingSQL(QStringLiteral("RELEASE SAVEPOINT DAIBAN_XIERU ONLY"));
    return true;
}

// Moves an open to-do into G_DAIBAN_A2, deleted or handled, and clears the
// to-do flag of the log or order it links.
void banJieDaiBan(TFireBirdDataModule* dm, const int daiBanSN, const TDengLuHuiHua& login, const bool deleted)
{
    // A to-do found other than it was read: handled by another desk meanwhile.
    const QString failure = TFireBirdDataModule::BingFaChongTuWenBen();
    const QVariantMap key{{QStringLiteral(":DANJUHAO"), daiBanSN}};
    // Gone from the open to-dos: handled or deleted at another desk.
    auto gone = [&] {
        const QVariant wasDeleted =
            dm->DuQuZhi(QStringLiteral("SELECT SHIFOUSHANCHU FROM G_DAIBAN_A2 WHERE DANJUHAO = :DANJUHAO"), key);
        TFireBirdDataModule::JuJue(
            !wasDeleted.isValid() ? QCoreApplication::translate("TFireBirdDataModule", "这条待办已不存在")
            : wasDeleted.toBool()
                ? QCoreApplication::translate("TFireBirdDataModule", "这条待办已在其他工作站删除,请刷新待办列表")
                : QCoreApplication::translate("TFireBirdDataModule", "这条待办已在其他工作站办理,请刷新待办列表"));
    };
    const QList<QVariantList> rows =
        dm->DuQu(QStringLiteral("SELECT LEIXING, GUANLIANDANJUHAO FROM G_DAIBAN_A1 WHERE DANJUHAO = :DANJUHAO"), key);
    if (rows.isEmpty())
        gone();
    const QVariant kind = rows.first().at(0);
    const QVariant linked = rows.first().at(1);
    if (linked.isNull() && !deleted)
        TFireBirdDataModule::JuJue(
            QCoreApplication::translate("TFireBirdDataModule", "这条待办没有关联的单据,不能办理,只能删除"));
    const int linkedSN = linked.isNull() ? 0 : linked.toInt();

    const QString closing = deleted ? QStringLiteral("TRUE, FUN_NOW(), CAST(:USERSN AS INTEGER), NULL, NULL")
                                    : QStringLiteral("FALSE, NULL, NULL, FUN_NOW(), CAST(:USERSN AS INTEGER)");
    // Closed at another desk since the read: its row is gone.
    const int moved = dm->ZhiXingBangDing(
        QStringLiteral("INSERT INTO G_DAIBAN_A2 (DANJUHAO, DANJUSHIJIAN, LEIXING, GUANLIANDANJUHAO, FASONGZHESN,"
                       " JIESHOUZHESN, ZHAIYAO, MINGXI, SHIFOUSHANCHU, SHANCHUSHIJIAN, SHANCHUZHESN, BANLISHIJIAN,"
                       " BANLIZHESN) SELECT DANJUHAO, DANJUSHIJIAN, LEIXING, GUANLIANDANJUHAO, FASONGZHESN,"
                       " JIESHOUZHESN, ZHAIYAO, MINGXI, %1 FROM G_DAIBAN_A1 WHERE G_DAIBAN_A1.DANJUHAO = :DANJUHAO")
            .arg(closing),
        {{QStringLiteral(":USERSN"), login.USERSN}, {QStringLiteral(":DANJUHAO"), daiBanSN}}, -1, failure);
    if (moved != 1
        || dm->ZhiXingBangDing(QStringLiteral("DELETE FROM G_DAIBAN_A1 WHERE DANJUHAO = :DANJUHAO"), key, -1, failure)
               != 1)
        gone();

    // The linked document may be gone meanwhile: the flag reset is not counted.
    const QString leiXing = kind.toString();
    if (leiXing == RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi
        || leiXing == RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi)
        dm->ZhiXingSQL(QStringLiteral("UPDATE G_MR_A1 SET SHIFOUDAIBAN = FALSE WHERE  MENZHENJILUSN = :SN"),
                       {{QStringLiteral(":SN"), linkedSN}});
    else if (leiXing == RivaZedIre::DaiBanLeiXing_MenZhenYiZhu)
        dm->ZhiXingSQL(QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = FALSE WHERE  YIZHUJILUSN = :SN"),
                       {{QStringLiteral(":SN"), linkedSN}});
}

} // namespace

// ---- to-dos ----

bool TFireBirdDataModule::ChuangJianDaiBan(const bool& ownTransaction, const int& linkedSN, const int& senderSN,
                                           const int& receiverSN, const QString& kind, const QString& summary,
                                           const QString& detail)
{
    return XieRu(
        ownTransaction,
        [&] {
            ZhiXingBangDing(
                QStringLiteral("INSERT INTO G_DAIBAN_A1 (DANJUHAO, DANJUSHIJIAN, LEIXING, GUANLIANDANJUHAO,"
                               " FASONGZHESN, JIESHOUZHESN, ZHAIYAO, MINGXI) VALUES (NEXT VALUE FOR SEQ_KB01,"
                               " FUN_NOW(), :LEIXING, :GUANLIANDANJUHAO, :FASONGZHESN, :JIESHOUZHESN,"
                               " :ZHAIYAO, :MINGXI)"),
                {{QStringLiteral(":LEIXING"), sql::text(kind)},
                 {QStringLiteral(":GUANLIANDANJUHAO"), linkedSN},
                 {QStringLiteral(":FASONGZHESN"), senderSN},
                 {QStringLiteral(":JIESHOUZHESN"), receiverSN},
                 {QStringLiteral(":ZHAIYAO"), sql::text(zhaiYaoJieDuan(this, summary))},
                 {QStringLiteral(":MINGXI"), sql::text(detail)}},
                1, QStringLiteral("INSERT INTO G_DAIBAN_A1 ERROR"));
        },
        JiaRuShiBai::FanHui);
}

bool TFireBirdDataModule::ShanChuDaiBan(const bool& ownTransaction, const int& daiBanSN, const TDengLuHuiHua& login)
{
    return daiBanXieRu(this, ownTransaction, [&] { banJieDaiBan(this, daiBanSN, login, true); });
}

bool TFireBirdDataModule::ChuLiDaiBan(const bool& ownTransaction, const int& daiBanSN, const TDengLuHuiHua& login)
{
    return daiBanXieRu(this, ownTransaction, [&] { banJieDaiBan(this, daiBanSN, login, false); });
}

void TFireBirdDataModule::ShanChuWenDangDaiBan(const TDengLuHuiHua& login, const QStringList& kinds,
                                               const int& linkedSN)
{
    QStringList placeholders;
    for (int i = 0; i < kinds.size(); ++i)
        placeholders << QStringLiteral(":LEIXING%1").arg(i);
    QVariantMap bound{{QStringLiteral(":GUANLIANDANJUHAO"), linkedSN}};
    for (int i = 0; i < kinds.size(); ++i)
        bound.insert(placeholders.at(i), kinds.at(i));
    QList<int> open;
    const QList<QVariantList> rows =
        DuQu(QStringLiteral("SELECT DANJUHAO FROM G_DAIBAN_A1 WHERE GUANLIANDANJUHAO = :GUANLIANDANJUHAO"
                            " AND LEIXING IN (%1)")
                 .arg(placeholders.join(QStringLiteral(", "))),
             bound);
    for (const QVariantList& row : rows)
        open.append(row.at(0).toInt());
    // Every one of them, so that no open to-do points at a revoked document.
    for (const int daiBanSN : open) {
        if (!ShanChuDaiBan(false, daiBanSN, login))
            throw ShangCiCuoWu(); // its own reason
    }
}

// ---- work notes ----

int TFireBirdDataModule::ZengJiaGongZuoBiJi(const TDengLuHuiHua& login, const QString& title, const QString& text)
{
    const int noteSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    if (noteSN < 1)
        return -1;
    const bool ok = XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_GERENDINGZHI_BIJI"), {{QStringLiteral(":ZHAIYAO"), title}});
        ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_GERENDINGZHI_BIJI (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, USERSN,"
                           " ZHAIYAO, TIANJIASHIJIAN, NEIRONG) VALUES (:LIUSHUISN, FUN_GENUUID_D(), FUN_NOW(),"
                           " :USERSN, :ZHAIYAO, FUN_NOW(), :NEIRONG)"),
            {{QStringLiteral(":LIUSHUISN"), noteSN},
             {QStringLiteral(":USERSN"), login.USERSN},
             {QStringLiteral(":ZHAIYAO"), sql::text(title)},
             {QStringLiteral(":NEIRONG"), sql::text(text)}},
            1, QStringLiteral("insert into G_GERENDINGZHI_BIJI error"));
    });
    return ok ? noteSN : -1;
}

bool TFireBirdDataModule::XiuGaiGongZuoBiJi(const TDengLuHuiHua& login, const int& noteSN, const QString& title,
                                            const QString& text, const QVariant& duQuShiJian)
{
    const QVariantMap note{{QStringLiteral(":LIUSHUISN"), noteSN}, {QStringLiteral(":USERSN"), login.USERSN}};
    return XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_GERENDINGZHI_BIJI"), {{QStringLiteral(":ZHAIYAO"), title}});
        QString update = QStringLiteral("UPDATE G_GERENDINGZHI_BIJI SET R_LASTMODIFYTIME = FUN_NOW(), ZHAIYAO = :ZHAIYAO,"
                                        " NEIRONG = :NEIRONG WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN");
        QVariantMap binds = note;
        binds.insert(QStringLiteral(":ZHAIYAO"), sql::text(title));
        binds.insert(QStringLiteral(":NEIRONG"), sql::text(text));
        // Saved at another desk after this one read it: refused.
        if (duQuShiJian.isValid()) {
            update += QStringLiteral(" AND ")
                      + sql::unchangedSince(QStringLiteral("R_LASTMODIFYTIME"), QStringLiteral(":DUQUSHIJIAN"));
            binds.insert(QStringLiteral(":DUQUSHIJIAN"), duQuShiJian);
        }
        if (ZhiXingBangDing(update, binds, -1, QStringLiteral("UPDATE G_GERENDINGZHI_BIJI ERROR ")) != 1) {
            if (DuQu(QStringLiteral("SELECT 1 FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                     note)
                    .isEmpty())
                JuJue(biJiBuCunZai());
            JuJue(BingFaChongTuWenBen());
        }
    });
}

bool TFireBirdDataModule::ShanChuGongZuoBiJi(const TDengLuHuiHua& login, const int& noteSN)
{
    return XieRu(true, [&] {
        const int rows = ZhiXingBangDing(
            QStringLiteral("DELETE FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
            {{QStringLiteral(":LIUSHUISN"), noteSN}, {QStringLiteral(":USERSN"), login.USERSN}}, -1,
            QStringLiteral("DELETE FROM G_GERENDINGZHI_BIJI ERROR "));
        if (rows == 0)
            JuJue(biJiBuCunZai());
        JianChaHangShu(rows, 1, QStringLiteral("DELETE FROM G_GERENDINGZHI_BIJI ERROR "));
    });
}

// ---- medical certificates ----

int TFireBirdDataModule::BaoCunYiXueZhengMingWenShu(const TDengLuHuiHua&, const TYiXueZhengMingWenShu& wenShu)
{
    int wenShuSN = -1;
    const bool ok = XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_YXZMWS"), {{QStringLiteral(":WENSHUBIAOTI"), wenShu.WENSHUBIAOTI},
                                                           {QStringLiteral(":BEIZHUXINXI"), wenShu.BEIZHUXINXI}});
        // A number drawn for a save that fails is not used again.
        wenShuSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_G_YIXUEZHENGMINGWENSHU_SN")));
        if (wenShuSN < 1)
            throw TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "数据库没有给出新的文书记录号"));
        ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_YXZMWS (WENSHUJILUHAO, R_GUID, R_LASTMODIFYTIME, BINGRENSN,"
                           " SHUXIEZHESN, SHUXIESHIJIAN, WENSHUBIAOTI, BINGQING, ZHENDUANJICHULI, BEIZHUXINXI)"
                           " VALUES (:WENSHUJILUHAO, FUN_GENUUID_D(), FUN_NOW(), :BINGRENSN, :SHUXIEZHESN,"
                           " FUN_NOW(), :WENSHUBIAOTI, :BINGQING, :ZHENDUANJICHULI, :BEIZHUXINXI)"),
            {{QStringLiteral(":WENSHUJILUHAO"), wenShuSN},
             {QStringLiteral(":BINGRENSN"), wenShu.BINGRENSN},
             {QStringLiteral(":SHUXIEZHESN"), wenShu.SHUXIEZHESN},
             {QStringLiteral(":WENSHUBIAOTI"), sql::text(wenShu.WENSHUBIAOTI)},
             {QStringLiteral(":BINGQING"), sql::text(wenShu.BINGQING)},
             {QStringLiteral(":ZHENDUANJICHULI"), sql::text(wenShu.ZHENDUANJICHULI)},
             {QStringLiteral(":BEIZHUXINXI"), sql::text(wenShu.BEIZHUXINXI)}},
            1, QCoreApplication::translate("TFireBirdDataModule", "数据库没有保存这个文书"));
    });
    return ok ? wenShuSN : -1;
}

bool TFireBirdDataModule::CheXiaoYiXueZhengMingWenShu(const TDengLuHuiHua& login, const int& wenShuSN)
{
    const QVariantMap number{{QStringLiteral(":WENSHUJILUHAO"), wenShuSN}};
    return XieRu(true, [&] {
        // Only the writer revokes a certificate; rows are never updated, so
        // a row not deleted is gone or another writer's.
        QVariantMap own = number;
        own.insert(QStringLiteral(":SHUXIEZHESN"), login.USERSN);
        if (ZhiXingBangDing(QStringLiteral("DELETE FROM G_YXZMWS WHERE WENSHUJILUHAO = :WENSHUJILUHAO"
                                           " AND SHUXIEZHESN = :SHUXIEZHESN"),
                            own, -1, QCoreApplication::translate("TFireBirdDataModule", "数据库没有撤销这个文书"))
            == 1)
            return;
        if (!JianChaXieZhe(QStringLiteral("SELECT A.SHUXIEZHESN, C.USERNAME FROM G_YXZMWS A LEFT JOIN G_AE01_A1 C"
                                          " ON A.SHUXIEZHESN = C.USERSN WHERE A.WENSHUJILUHAO = :WENSHUJILUHAO"),
                           number, login.USERSN,
                           QCoreApplication::translate("TFireBirdDataModule", "这个文书是 < %1 > 出具，你不能撤销!")))
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "这个文书已不存在,可能已在其他工作站撤销"));
        throw TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "数据库没有撤销这个文书"));
    });
}

// ---- follow-ups ----

namespace {

const QString suiFangJiHuaLie
    = QStringLiteral("SUIFANGJILUHAO, BINGRENSN, R_GUID, R_LASTMODIFYTIME, ZHIZUOSHIJIAN, YUYUERIQI, SUIFANGFANGSHI_K1,"
                     " SIUFANGYUANYIN, YUYUEBEIZHU, USERSN_K1");
// The same with the modification stamp renewed.
const QString suiFangJiHuaLieXinChuo
    = QString(suiFangJiHuaLie).replace(QStringLiteral(" R_LASTMODIFYTIME,"), QStringLiteral(" FUN_NOW(),"));

} // namespace

int TFireBirdDataModule::DengJiSuiFangYuYue(const TDengLuHuiHua&, const int& patientSN, const int& plannerSN,
                                            const QDate& YUYUERIQI, const QString& way, const QString& reason,
                                            const QString& note)
{
    const int suiFangSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    if (suiFangSN < 1)
        return -1;
    const bool ok = XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_SF_A1 (%1) VALUES (:SUIFANGJILUHAO, :BINGRENSN, FUN_GENUUID_D(),"
                                       " FUN_NOW(), FUN_NOW(), :YUYUERIQI, :SUIFANGFANGSHI_K1, :SIUFANGYUANYIN,"
                                       " :YUYUEBEIZHU, :USERSN_K1)")
                            .arg(suiFangJiHuaLie),
                        {{QStringLiteral(":SUIFANGJILUHAO"), suiFangSN},
                         {QStringLiteral(":BINGRENSN"), patientSN},
                         {QStringLiteral(":YUYUERIQI"), YUYUERIQI},
                         {QStringLiteral(":SUIFANGFANGSHI_K1"), sql::text(way)},
                         {QStringLiteral(":SIUFANGYUANYIN"), sql::text(reason)},
                         {QStringLiteral(":YUYUEBEIZHU"), sql::text(note)},
                         {QStringLiteral(":USERSN_K1"), plannerSN}},
                        1, QStringLiteral("insert G_SF_A1 into error"));
    });
    return ok ? suiFangSN : -1;
}

bool TFireBirdDataModule::TiChuSuiFangYuYue(const TDengLuHuiHua&, const int& suiFangSN)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_SF_A1 WHERE SUIFANGJILUHAO = :SUIFANGJILUHAO"),
                       {{QStringLiteral(":SUIFANGJILUHAO"), suiFangSN}}, 1, QStringLiteral("Delete G_SF_A1 error"));
    });
}

bool TFireBirdDataModule::DengJiSuiFangZhiXing(const TDengLuHuiHua&, const int& suiFangSN, const int& followerSN,
                                               const int& recorderSN, const QDate& SUIFANGRIQI, const QString& result,
                                               const QString& wayUsed)
{
    const QVariantMap sn{{QStringLiteral(":SUIFANGJILUHAO"), suiFangSN}};
    return XieRu(true, [&] {
        const int rows = ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_SF_A2 (%1, SUIFANGRIQI, SUIFANGCHULIJIEGUO, SUIFANGZHESN,"
                           " SUIFANGFANGSHI_K2, USERSN_K2) SELECT %2, CAST(:SUIFANGRIQI AS DATE),"
                           " CAST(:SUIFANGCHULIJIEGUO AS VARCHAR(100)), CAST(:SUIFANGZHESN AS INTEGER),"
                           " CAST(:SUIFANGFANGSHI_K2 AS VARCHAR(50)), CAST(:USERSN_K2 AS INTEGER)"
                           " FROM G_SF_A1 WHERE SUIFANGJILUHAO = :SUIFANGJILUHAO")
                .arg(suiFangJiHuaLie, suiFangJiHuaLieXinChuo),
            {{QStringLiteral(":SUIFANGJILUHAO"), suiFangSN},
             {QStringLiteral(":SUIFANGRIQI"), SUIFANGRIQI},
             {QStringLiteral(":SUIFANGCHULIJIEGUO"), sql::text(result)},
             {QStringLiteral(":SUIFANGZHESN"), followerSN},
             {QStringLiteral(":SUIFANGFANGSHI_K2"), sql::text(wayUsed)},
             {QStringLiteral(":USERSN_K2"), recorderSN}},
            -1, QStringLiteral("INSERT INTO G_SF_A2 ERROR"));
        // Executed or withdrawn at another desk after the list was read.
        if (rows == 0)
            JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                              "这个随访预约已不在预约表中,可能已在其他工作站执行或剔除,请重新提取预约表"));
        JianChaHangShu(rows, 1, QStringLiteral("INSERT INTO G_SF_A2 ERROR"));
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_SF_A1 WHERE SUIFANGJILUHAO = :SUIFANGJILUHAO"), sn, 1,
                       QStringLiteral("DELETE FROM G_SF_A1 ERROR"));
    });
}

bool TFireBirdDataModule::CheXiaoSuiFangZhiXing(const TDengLuHuiHua&, const int& suiFangSN)
{
    const QVariantMap sn{{QStringLiteral(":SUIFANGJILUHAO"), suiFangSN}};
    return XieRu(true, [&] {
        const int rows = ZhiXingBangDing(QStringLiteral("INSERT INTO G_SF_A1 (%1) SELECT %2 FROM G_SF_A2 WHERE "
                                                        "SUIFANGJILUHAO = :SUIFANGJILUHAO")
                                             .arg(suiFangJiHuaLie, suiFangJiHuaLieXinChuo),
                                         sn, -1, QStringLiteral("INSERT INTO G_SF_A1 ERROR"));
        // Revoked at another desk after the list was read.
        if (rows == 0)
            JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                              "这条随访执行登记已不存在,可能已在其他工作站撤销,请重新查询"));
        JianChaHangShu(rows, 1, QStringLiteral("INSERT INTO G_SF_A1 ERROR"));
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_SF_A2 WHERE SUIFANGJILUHAO = :SUIFANGJILUHAO"), sn, 1,
                       QStringLiteral("DELETE FROM G_SF_A2 ERROR"));
    });
}
