// Catalogue items, small categories, barcodes, special prices and sale-price changes.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "JinE.h"
#include "SqlWenBen.h"
#include "T3MLPinMuXinXi.h"
#include "TDengLuHuiHua.h"
#include "TTiaoJiaMingXi.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Unit prices are kept to three decimals, rounded like money.
double danJia(const double value)
{
    return double(jine::suoFang(value, 3)) / 1000.0;
}

// Every place that refers to a catalogue item, with what a row there is for
// the operator: an item is deleted only while none of them does.
struct YinYong
{
    const char* table;
    const char* column;
    const char* what;
};

const QList<YinYong>& pinMuYinYong()
{
    static const QList<YinYong> references{
        {"G_3MMX_A2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "条形码")},
        {"G_GERENDINGZHI_A2_B2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "验方或常用医嘱")},
        {"G_GERENDINGZHI_A4_B2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "收藏处方")},
        {"G_KCYH_A2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "药品养护记录")},
        {"G_KC_C2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库单")},
        {"G_KC_C2T2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库单")},
        {"G_KC_C3", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "追溯码")},
        {"G_KC_R3", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "追溯码")},
        {"G_KC_P3", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "追溯码")},
        {"G_KC_P2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "盘点单")},
        {"G_KC_R2_A2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "入库纠错记录")},
        {"G_KC_R2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "入库单")},
        {"G_KC_T2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "调价单")},
        {"G_YIZHU_A2T2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱")},
        {"G_YIZHU_A2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱")},
        {"G_AE23_A2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单")},
        {"G_AE23_A2T2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单")},
        {"G_3MMX_A3", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "医保编码")},
        {"G_3MMX_A4B1", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "特价记录")},
        {"G_3MMX_A4B2", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "特价记录")},
        {"G_YLYP_HSDJ", "MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "医疗用品毁损登记")},
        {"G_AE01_A1", "GUAHAOFEISN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "操作员的挂号费")},
        {"G_GUAHAO_A1", "SHOUFEIXIANGMU_3MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "挂号单")},
        {"G_GUAHAO_A2", "SHOUFEIXIANGMU_3MLSN", QT_TRANSLATE_NOOP("TFireBirdDataModule", "挂号单")},
    };
    return references;
}

// INSERT ... SELECT of special-price rows into the history, changed by the operator.
QString teJiaLiShiSQL(const QString& where)
{
    return QStringLiteral("INSERT INTO G_3MMX_A4B2 (MINGXIJILUSN, MLSN, R_GUID, R_LASTMODIFYTIME, KAISHISHIJIAN,"
                          " JIEZHISHIJIAN, DENGJIRENSN, BEIZHUXINXI, DENGJISHIJIAN, YUANJIA, TEJIA, BIANGENGRENSN,"
                          " BIANGENGSHIJIAN) SELECT MINGXIJILUSN, MLSN, R_GUID, FUN_NOW(), KAISHISHIJIAN,"
                          " JIEZHISHIJIAN, DENGJIRENSN, BEIZHUXINXI, DENGJISHIJIAN, YUANJIA, TEJIA,"
                          " CAST(:BIANGENGRENSN AS INTEGER), FUN_NOW() FROM G_3MMX_A4B1")
           + where;
}

// Tells the in-memory copies of the catalogue after a successful write.
bool tongZhi(TFireBirdDataModule* dm, const bool ok)
{
    if (ok)
        emit dm->PinMuBianGeng();
    return ok;
}

} // namespace

// ---- catalogue items ----

bool TFireBirdDataModule::BaoCun3MLPinMu(const TDengLuHuiHua& login, const T3MLPinMuXinXi& item,
                                         QVariant* xinShiJian)
{
    if (!xieRuYiLianJie())
        return false;
    const QVariantMap values{
        {QStringLiteral(":MLSN"), item.MLSN},
        {QStringLiteral(":LB_3MDLB"), sql::text(item.LB_3MDLB)},
        {QStringLiteral(":LBSN"), item.LBSN},
        {QStringLiteral(":MC"), sql::text(item.MC)},
        {QStringLiteral(":MC_K1"), sql::text(item.MC_K1)},
        {QStringLiteral(":GG"), sql::text(item.GG)},
        {QStringLiteral(":DW"), sql::text(item.DW)},
        {QStringLiteral(":DJ_JJ"), danJia(item.DJ_JJ)},
        {QStringLiteral(":DJ_SJ"), danJia(item.DJ_SJ)},
        {QStringLiteral(":YBLB"), sql::text(item.YBLB)},
        {QStringLiteral(":YBJKBM"), sql::text(item.YBJKBM)},
        {QStringLiteral(":JSM"), sql::text(item.JSM)},
        {QStringLiteral(":SCDWDZ"), sql::text(item.SCDWDZ)},
        {QStringLiteral(":PZWH"), sql::text(item.PZWH)},
        {QStringLiteral(":YPCFYF1"), sql::text(item.YPCFYF1)},
        {QStringLiteral(":YPCFYF2"), sql::text(item.YPCFYF2)},
        {QStringLiteral(":YPSLBJ"), item.YPSLBJ},
        {QStringLiteral(":BZXX"), sql::text(item.BZXX)},
        {QStringLiteral(":ISLOCKED"), item.ISLOCKED},
        {QStringLiteral(":YPSFCFY"), item.YPSFCFY},
        {QStringLiteral(":YPSFJY"), item.YPSFJY},
        {QStringLiteral(":SHIFOUXITONGGUANLI"), item.SHIFOUXITONGGUANLI},
        {QStringLiteral(":JX"), sql::text(item.JX)},
        {QStringLiteral(":BAIFANGWEIZHI"), sql::text(item.BAIFANGWEIZHI)},
        {QStringLiteral(":MRYL"), item.MRYL},
        {QStringLiteral(":YPSFJK"), item.YPSFJK},
    };
    QStringList columns;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key() != QLatin1String(":MLSN"))
            columns << it.key().mid(1);
    QVariant stamp;
    const bool ok = XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_3MMX"), values);
        const int count = ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_3MMX WHERE MLSN = :MLSN"),
                                       {{QStringLiteral(":MLSN"), item.MLSN}}, QStringLiteral("INTEGER"))
                              .toInt();
        if (count < 1) {
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_3MMX (MLSN, %1, KCSL, R_GUID, R_LASTMODIFYTIME) VALUES"
                                           " (:MLSN, :%2, 0, FUN_GENUUID_D(), FUN_NOW())")
                                .arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :"))),
                            values, 1, QStringLiteral("insert G_3MMX error！"));
        } else {
            QStringList set;
            for (const QString& column : std::as_const(columns))
                set << QStringLiteral("%1 = :%1").arg(column);
            // Never a built-in item, and only the row as the window read it:
            // a price or name another workstation changed meanwhile stays.
            QString sql = QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW(), %1 WHERE MLSN = :MLSN"
                                         " AND SHIFOUXITONGGUANLI IS NOT TRUE")
                              .arg(set.join(QStringLiteral(", ")));
            QVariantMap bound = values;
            if (item.R_LASTMODIFYTIME.isValid()) {
                sql += QStringLiteral(" AND ") + sql::unchangedSince(QStringLiteral("R_LASTMODIFYTIME"),
                                                                     QStringLiteral(":DUQUSHIJIAN"));
                bound.insert(QStringLiteral(":DUQUSHIJIAN"), item.R_LASTMODIFYTIME);
            }
            if (ZhiXingBangDing(sql, bound, -1, QStringLiteral("update G_3MMX error！")) != 1) {
                const QList<QVariantList> stored =
                    DuQu(QStringLiteral("SELECT MC, SHIFOUXITONGGUANLI FROM G_3MMX WHERE MLSN = :MLSN"),
                         {{QStringLiteral(":MLSN"), item.MLSN}});
                if (stored.isEmpty())
                    JuJue(QCoreApplication::translate("TFireBirdDataModule", "该项目已不存在,请刷新列表"));
                if (stored.first().value(1).toBool())
                    JuJue(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(stored.first().value(0).toString().trimmed()));
                JuJue(BingFaChongTuWenBen());
            }
        }
        // Our own row until the commit: what this save left is what a
        // window that stays open on the item read last.
        if (xinShiJian)
            stamp = DuQuZhi(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_3MMX WHERE MLSN = :MLSN"),
                            {{QStringLiteral(":MLSN"), item.MLSN}});
    });
    if (ok && xinShiJian)
        *xinShiJian = stamp;
    return tongZhi(this, ok);
}

bool TFireBirdDataModule::ShanChu3MLPinMu(const TDengLuHuiHua& login, const int& MLSN)
{
    const QVariantMap key{{QStringLiteral(":MLSN"), MLSN}};
    QString sql = QStringLiteral("DELETE FROM G_3MMX A WHERE A.SHIFOUXITONGGUANLI IS NOT TRUE AND A.MLSN = :MLSN");
    for (const YinYong& ref : pinMuYinYong())
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = :MLSN)")
                   .arg(QLatin1String(ref.table), QLatin1String(ref.column));
    return tongZhi(this, XieRu(true, [&] {
        // The reason of a refusal first, for the operator; the one conditional
        // statement still decides, so a use that begins meanwhile keeps the item.
        const QList<QVariantList> item =
            DuQu(QStringLiteral("SELECT MC, SHIFOUXITONGGUANLI FROM G_3MMX WHERE MLSN = :MLSN"), key);
        if (item.isEmpty())
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "该项目已不存在,请刷新列表"));
        const QString name = item.first().value(0).toString().trimmed();
        if (item.first().value(1).toBool())
            JuJue(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(name));
        for (const YinYong& ref : pinMuYinYong()) {
            const QVariant used = DuQuZhi(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :MLSN")
                                              .arg(QLatin1String(ref.table), QLatin1String(ref.column)),
                                          key);
            if (!used.isValid())
                continue;
            if (QLatin1String(ref.table) == QLatin1String("G_3MMX_A2"))
                JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                                  "<%1> 配置了条形码,请先清空它的条形码并保存,再删除")
                          .arg(name));
            JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                              "<%1> 已有%2使用记录,不能删除。不再使用的项目请设为下架")
                      .arg(name, QCoreApplication::translate("TFireBirdDataModule", ref.what)));
        }
        if (ZhiXingSQL(sql, key) != 1)
            JuJue(BingFaChongTuWenBen());
    }));
}

// ---- small categories ----

int TFireBirdDataModule::ZengJia3MLLeiBie(const TDengLuHuiHua& login, const QString& LBMC,
                                          const bool& SHIFOUXITONGGUANLI)
{
    if (!xieRuYiLianJie())
        return -1;
    const int lbsn = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_G_3MLBSN")));
    if (lbsn < 1)
        return -1;
    const bool ok = XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_3MLB"), {{QStringLiteral(":LBMC"), LBMC}});
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC, R_GUID, R_LASTMODIFYTIME, SHIFOUXITONGGUANLI)"
                                       " VALUES (:LBSN, :LBMC, FUN_GENUUID_D(), FUN_NOW(), :SHIFOUXITONGGUANLI)"),
                        {{QStringLiteral(":LBSN"), lbsn},
                         {QStringLiteral(":LBMC"), sql::text(LBMC)},
                         {QStringLiteral(":SHIFOUXITONGGUANLI"), SHIFOUXITONGGUANLI}},
                        1, QStringLiteral("insert G_3MLB error！"));
    });
    return tongZhi(this, ok) ? lbsn : -1;
}

bool TFireBirdDataModule::XiuGai3MLLeiBie(const TDengLuHuiHua& login, const int& LBSN, const QString& LBMC,
                                          const bool& SHIFOUXITONGGUANLI, const QVariant& duQuShiJian)
{
    if (!xieRuYiLianJie())
        return false;
    return tongZhi(this, XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_3MLB"), {{QStringLiteral(":LBMC"), LBMC}});
        xieHuiDuQuHang(QStringLiteral("UPDATE G_3MLB SET R_LASTMODIFYTIME =FUN_NOW(), LBMC = :LBMC,"
                                      " SHIFOUXITONGGUANLI = :SHIFOUXITONGGUANLI WHERE LBSN = :LBSN"),
                       {{QStringLiteral(":LBMC"), sql::text(LBMC)},
                        {QStringLiteral(":SHIFOUXITONGGUANLI"), SHIFOUXITONGGUANLI},
                        {QStringLiteral(":LBSN"), LBSN}},
                       duQuShiJian, QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_3MLB WHERE LBSN = :LBSN"),
                       {{QStringLiteral(":LBSN"), LBSN}}, QStringLiteral("update G_3MLB error！"));
    }));
}

// ---- barcodes ----

// A built-in item is neither changed nor deleted, its barcode included. The
// item row is locked, so that it cannot become built in before the commit.
void TFireBirdDataModule::juJueNeiZhiTiaoXingMa(const int& MLSN)
{
    const QList<QVariantList> item = DuQu(
        QStringLiteral("SELECT MC, SHIFOUXITONGGUANLI FROM G_3MMX WHERE MLSN = :MLSN WITH LOCK"),
        {{QStringLiteral(":MLSN"), MLSN}});
    if (!item.isEmpty() && item.first().value(1).toBool())
        JuJue(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(item.first().value(0).toString().trimmed()));
}

bool TFireBirdDataModule::BaoCun3MLTiaoXingMa(const TDengLuHuiHua& login, const int& MLSN, const int& SHULIANG,
                                              const QString& TIAOXINGMA)
{
    const QVariantMap values{{QStringLiteral(":MLSN"), MLSN},
                             {QStringLiteral(":TIAOXINGMA"), TIAOXINGMA},
                             {QStringLiteral(":SHULIANG"), SHULIANG}};
    return tongZhi(this, XieRu(true, [&] {
        // Nothing is written for these; the refusal says why.
        if (TIAOXINGMA.size() < 2)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "条形码至少要有2个字符"));
        if (SHULIANG < 1)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "每次扫码表示的数量至少是1"));
        JianChaWenBenChangDu(QStringLiteral("G_3MMX_A2"), values);
        juJueNeiZhiTiaoXingMa(MLSN);
        const int count = ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_3MMX_A2 WHERE MLSN = :MLSN"),
                                       {{QStringLiteral(":MLSN"), MLSN}}, QStringLiteral("INTEGER"))
                              .toInt();
        if (count < 1)
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG, R_LASTMODIFYTIME)"
                                           " VALUES (:MLSN, :TIAOXINGMA, :SHULIANG, FUN_NOW())"),
                            values, 1, QStringLiteral("INSERT G_3MMX_A2 error"));
        else
            ZhiXingBangDing(QStringLiteral("UPDATE G_3MMX_A2 SET R_LASTMODIFYTIME =FUN_NOW(),TIAOXINGMA = :TIAOXINGMA,"
                                           "SHULIANG = :SHULIANG WHERE MLSN = :MLSN"),
                            values, 1, QStringLiteral("UPDATE G_3MMX_A2 error"));
    }));
}

bool TFireBirdDataModule::ShanChu3MLTiaoXingMa(const TDengLuHuiHua& login, const int& MLSN)
{
    return tongZhi(this, XieRu(true, [&] {
        juJueNeiZhiTiaoXingMa(MLSN);
        ZhiXingJianCha(QStringLiteral("DELETE FROM  G_3MMX_A2  WHERE MLSN = :MLSN"), {{QStringLiteral(":MLSN"), MLSN}}, 1,
                       QStringLiteral("Delete from G_3MMX_A2 error"));
    }));
}

// ---- special prices ----

bool TFireBirdDataModule::DengJiTeJia(const TDengLuHuiHua& login, const int& MINGXIJILUSN, const int& MLSN,
                                      const QDateTime& KAISHISHIJIAN, const QDateTime& JIEZHISHIJIAN,
                                      const double& YUANJIA, const double& TEJIA, const QString& BEIZHUXINXI,
                                      const QVariant& duQuTeJiaSN)
{
    if (JIEZHISHIJIAN < KAISHISHIJIAN || Glo_BiJiaoShuZhi(TEJIA, 0.0) == 2) // 2: less than
        return false;
    return XieRu(true, [&] {
        // The item first (the lock order): two desks registering for it, or a
        // registration and the stop of the item's special price, take it one
        // after the other.
        SuoDingPinMu({MLSN});
        // Only the special price the window read is replaced.
        if (duQuTeJiaSN.isValid()) {
            const QVariantMap key{{QStringLiteral(":MLSN"), MLSN}};
            QList<int> stored;
            for (const QVariantList& row :
                 DuQu(QStringLiteral("SELECT MINGXIJILUSN FROM G_3MMX_A4B1 WHERE MLSN = :MLSN"), key))
                stored << row.value(0).toInt();
            const int read = duQuTeJiaSN.toInt();
            if (stored != (read > 0 ? QList<int>{read} : QList<int>{}))
                JuJue(BingFaChongTuWenBen());
        }
        ZhiXingBangDing(teJiaLiShiSQL(QStringLiteral(" WHERE MLSN = :MLSN")),
                        {{QStringLiteral(":BIANGENGRENSN"), login.USERSN}, {QStringLiteral(":MLSN"), MLSN}}, -1,
                        QStringLiteral("INSERT INTO G_3MMX_A4B2 ERROR!"));
        ZhiXingSQL(QStringLiteral("DELETE FROM G_3MMX_A4B1 WHERE MLSN = :MLSN"), {{QStringLiteral(":MLSN"), MLSN}});
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, R_GUID, R_LASTMODIFYTIME,"
                                       " KAISHISHIJIAN, JIEZHISHIJIAN, DENGJIRENSN, BEIZHUXINXI, DENGJISHIJIAN,"
                                       " YUANJIA, TEJIA) VALUES (:MINGXIJILUSN, :MLSN, FUN_GENUUID_D(), FUN_NOW(),"
                                       " :KAISHISHIJIAN, :JIEZHISHIJIAN, :DENGJIRENSN, :BEIZHUXINXI, FUN_NOW(),"
                                       " :YUANJIA, :TEJIA)"),
                        {{QStringLiteral(":MINGXIJILUSN"), MINGXIJILUSN},
                         {QStringLiteral(":MLSN"), MLSN},
                         {QStringLiteral(":KAISHISHIJIAN"), KAISHISHIJIAN},
                         {QStringLiteral(":JIEZHISHIJIAN"), JIEZHISHIJIAN},
                         {QStringLiteral(":DENGJIRENSN"), login.USERSN},
                         {QStringLiteral(":BEIZHUXINXI"), sql::text(BEIZHUXINXI)},
                         {QStringLiteral(":YUANJIA"), danJia(YUANJIA)},
                         {QStringLiteral(":TEJIA"), danJia(TEJIA)}},
                        1, QStringLiteral("INSERT INTO G_3MMX_A4B1 ERROR!"));
    });
}

bool TFireBirdDataModule::TingZhiTeJia(const TDengLuHuiHua& login, const int& MINGXIJILUSN)
{
    // The sweep ends only periods that are over (one that has not begun yet is
    // kept), judged at one server time for the copy and the delete alike.
    QVariantMap values;
    QString where;
    if (MINGXIJILUSN >= 1) {
        where = QStringLiteral(" WHERE MINGXIJILUSN = :MINGXIJILUSN");
        values.insert(QStringLiteral(":MINGXIJILUSN"), MINGXIJILUSN);
    } else {
        const QDateTime now = HuoQuFuWuQiShiJian();
        if (!now.isValid())
            return false;
        where = QStringLiteral(" WHERE JIEZHISHIJIAN < :SQLDt1");
        values.insert(QStringLiteral(":SQLDt1"), now);
    }
    return XieRu(true, [&] {
        // The rows' items first, ascending (the lock order), as a registration
        // takes its item before it replaces the item's special price; then
        // the chosen rows of those items go.
        QList<int> items;
        for (const QVariantList& row : DuQu(QStringLiteral("SELECT DISTINCT MLSN FROM G_3MMX_A4B1") + where, values))
            items << row.value(0).toInt();
        if (items.isEmpty())
            throw TShuJuCuoWu(QStringLiteral("INSERT INTO G_3MMX_A4B2 ERROR!"));
        SuoDingPinMu(items);
        QVariantMap chosen = values;
        const QString ofHeld
            = where + QStringLiteral(" AND MLSN IN ( %1 )").arg(sql::inList(QStringLiteral("MLSN"), items, chosen));
        QVariantMap copy = chosen;
        copy.insert(QStringLiteral(":BIANGENGRENSN"), login.USERSN);
        const int copied = ZhiXingBangDing(teJiaLiShiSQL(ofHeld), copy, -1,
                                           QStringLiteral("INSERT INTO G_3MMX_A4B2 ERROR!"));
        if (copied < 1)
            throw TShuJuCuoWu(QStringLiteral("INSERT INTO G_3MMX_A4B2 ERROR!"));
        // Exactly the rows copied: a row deleted without its history entry is lost.
        ZhiXingBangDing(QStringLiteral("DELETE FROM G_3MMX_A4B1") + ofHeld, chosen, copied,
                        QStringLiteral("DELETE FROM G_3MMX_A4B1 ERROR!"));
    });
}

// ---- sale-price changes ----

bool TFireBirdDataModule::BaoCunTiaoJiaDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                           const int& TIAOJIADANJUHAO, const QString& BEIZHUXINXI,
                                           const QList<TTiaoJiaMingXi>& lines)
{
    if (lines.isEmpty())
        return false;
    const bool ok = XieRu(ownTransaction, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_KC_T1 (TIAOJIADANJUHAO, CAOZUOYUANSN, TIAOJIASHIJIAN, R_GUID,"
                                       " R_LASTMODIFYTIME, BEIZHUXINXI) VALUES (:TIAOJIADANJUHAO, :CAOZUOYUANSN,"
                                       " FUN_NOW(), FUN_GENUUID_D(), FUN_NOW(), :BEIZHUXINXI)"),
                        {{QStringLiteral(":TIAOJIADANJUHAO"), TIAOJIADANJUHAO},
                         {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
                         {QStringLiteral(":BEIZHUXINXI"), sql::text(BEIZHUXINXI)}},
                        1, QStringLiteral("INSERT G_KC_T1 error!"));
        for (const TTiaoJiaMingXi& line : lines)
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_KC_T2 (TIAOJIADANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW,"
                                           " DJ1, DJ2, BZXX) VALUES (:TIAOJIADANJUHAO, :MINGXIJILUSN, :MLSN, :MC,"
                                           " :GG, :DW, :DJ1, :DJ2, :BZXX)"),
                            {{QStringLiteral(":TIAOJIADANJUHAO"), TIAOJIADANJUHAO},
                             {QStringLiteral(":MINGXIJILUSN"), line.MINGXIJILUSN},
                             {QStringLiteral(":MLSN"), line.MLSN},
                             {QStringLiteral(":MC"), sql::text(line.MC)},
                             {QStringLiteral(":GG"), sql::text(line.GG)},
                             {QStringLiteral(":DW"), sql::text(line.DW)},
                             {QStringLiteral(":DJ1"), danJia(line.DJ1)},
                             {QStringLiteral(":DJ2"), danJia(line.DJ2)},
                             {QStringLiteral(":BZXX"), sql::text(line.BZXX)}},
                            1, QStringLiteral("INSERT G_KC_T2 error!"));
        // The items in ascending order (the lock order), whatever order the
        // lines were entered in.
        QList<const TTiaoJiaMingXi*> byItem;
        for (const TTiaoJiaMingXi& line : lines)
            byItem << &line;
        std::stable_sort(byItem.begin(), byItem.end(),
                         [](const TTiaoJiaMingXi* a, const TTiaoJiaMingXi* b) { return a->MLSN < b->MLSN; });
        for (const TTiaoJiaMingXi* line : std::as_const(byItem)) {
            // Only while the price is still the one the line starts from:
            // another workstation's change in between is not overwritten.
            const int rows = ZhiXingBangDing(
                QStringLiteral(" UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW() , DJ_SJ = :DJ_SJ "
                               " WHERE MLSN = :MLSN AND COALESCE(DJ_SJ, 0) = :DJ1"),
                {{QStringLiteral(":DJ_SJ"), danJia(line->DJ2)},
                 {QStringLiteral(":MLSN"), line->MLSN},
                 {QStringLiteral(":DJ1"), danJia(line->DJ1)}},
                -1, QStringLiteral("UPDATE G_3MMX error!"));
            if (rows != 1) {
                const bool exists =
                    DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE MLSN = :MLSN"),
                            {{QStringLiteral(":MLSN"), line->MLSN}})
                        .toInt()
                    == 1;
                throw TShuJuCuoWu(exists ? BingFaChongTuWenBen() : QStringLiteral("UPDATE G_3MMX error!"));
            }
        }
    });
    // Joined, the copies hear of it once the caller's transaction commits.
    if (ok && !ownTransaction) {
        m_pinMuBianGengDaiFa = true;
        return true;
    }
    return tongZhi(this, ok);
}
