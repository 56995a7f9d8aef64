// Drug-maintenance documents and the sterilisation, storeroom-climate and
// damaged-supplies registers. None of them touches stock.
#include "TFireBirdDataModule.h"

#include "TChangDiWenShiDuJiLu.h"
#include "TDengLuHuiHua.h"
#include "TXiaoDuMieJunJiLu.h"
#include "TYaoPinYangHuMingXi.h"
#include "TYiLiaoYongPinHuiSunJiLu.h"

#include <cmath>


namespace {

// A reading that was not taken (NaN) is stored as NULL; a cold room's
// reading below zero is a reading.
QVariant duShu(const double value)
{
    return std::isnan(value) ? QVariant(QMetaType::fromType<double>()) : QVariant(value);
}

// Inserts one row per record through the module's statement runner, with the
// values `bind` gives it; each must add one row.
template <typename Record, typename Bind>
void chaRuMeiTiao(TFireBirdDataModule* dm, const QString& sql, const QList<Record>& records, const QString& failure,
                  Bind bind)
{
    for (const Record& record : records)
        dm->ZhiXingBangDing(sql, bind(record), 1, failure);
}

} // namespace

// ---- drug maintenance ----

bool TFireBirdDataModule::BaoCunYaoPinYangHuDan(const TDengLuHuiHua& login, const int& danJuHao,
                                                const QList<TYaoPinYangHuMingXi>& lines)
{
    if (lines.isEmpty())
        return false;
    return XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN,"
                                       " YANGHUSHIJIAN) VALUES (:YANGHUDANJUHAO, FUN_GENUUID_D(), FUN_NOW(),"
                                       " :CAOZUOYUANSN, FUN_NOW())"),
                        {{QStringLiteral(":YANGHUDANJUHAO"), danJuHao},
                         {QStringLiteral(":CAOZUOYUANSN"), login.USERSN}},
                        1, QStringLiteral("INSERT INTO G_KCYH_A1 ERROR"));
        chaRuMeiTiao(this,
                     QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, GG, DW,"
                                    " CUNFANGWEIZHI, WAIGUAN, BAOZHUANG, CHUCUNQINGKUANG, YANGHUJIELUN, WENDU, SHIDU)"
                                    " VALUES (:YANGHUDANJUHAO, :MINGXIJILUHAO, :MLSN, :MC, :GG, :DW, :CUNFANGWEIZHI,"
                                    " :WAIGUAN, :BAOZHUANG, :CHUCUNQINGKUANG, :YANGHUJIELUN, :WENDU, :SHIDU)"),
                     lines, QStringLiteral("INSERT INTO G_KCYH_A2 ERROR"), [&](const TYaoPinYangHuMingXi& line) {
                         return QVariantMap{
                             {QStringLiteral(":YANGHUDANJUHAO"), danJuHao},
                             {QStringLiteral(":MINGXIJILUHAO"), line.MINGXIJILUHAO},
                             {QStringLiteral(":MLSN"), line.MLSN},
                             {QStringLiteral(":MC"), line.MC},
                             {QStringLiteral(":GG"), line.GG},
                             {QStringLiteral(":DW"), line.DW},
                             {QStringLiteral(":CUNFANGWEIZHI"), line.CUNFANGWEIZHI},
                             {QStringLiteral(":WAIGUAN"), line.WAIGUAN},
                             {QStringLiteral(":BAOZHUANG"), line.BAOZHUANG},
                             {QStringLiteral(":CHUCUNQINGKUANG"), line.CHUCUNQINGKUANG},
                             {QStringLiteral(":YANGHUJIELUN"), line.YANGHUJIELUN},
                             {QStringLiteral(":WENDU"), line.WENDU},
                             {QStringLiteral(":SHIDU"), line.SHIDU},
                         };
                     });
    });
}

bool TFireBirdDataModule::CheXiaoYaoPinYangHuMingXi(const TDengLuHuiHua& /*login*/, const int& danJuHao,
                                                    const int& mingXiHao)
{
    const QVariantMap document{{QStringLiteral(":YANGHUDANJUHAO"), danJuHao}};
    return XieRu(true, [&] {
        // Touch the head first: two workstations revoking the last two lines
        // of a document at once would otherwise each still count the other's
        // line and leave the head behind without lines. With the head changed
        // by both, the later one fails on the update conflict. (A mere
        // SELECT ... WITH LOCK does not conflict once the holder committed.)
        ZhiXingSQL(QStringLiteral("UPDATE G_KCYH_A1 SET R_LASTMODIFYTIME = FUN_NOW() WHERE YANGHUDANJUHAO = "
                                  ":YANGHUDANJUHAO"),
                   document);
        const QVariant count = ChaXunDanZhi(
            QStringLiteral("SELECT COUNT(*) AS SL FROM G_KCYH_A2 WHERE YANGHUDANJUHAO = :YANGHUDANJUHAO"),
            {{QStringLiteral(":YANGHUDANJUHAO"), danJuHao}}, QStringLiteral("INTEGER"));
        if (!count.isValid())
            throw TShuJuCuoWu(QStringLiteral("SELECT G_KCYH_A2 ERROR"));
        // Only a line of this document.
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_KCYH_A2 WHERE MINGXIJILUHAO = :MINGXIJILUHAO AND YANGHUDANJUHAO = "
                                      ":YANGHUDANJUHAO"),
                       {{QStringLiteral(":MINGXIJILUHAO"), mingXiHao}, {QStringLiteral(":YANGHUDANJUHAO"), danJuHao}},
                       1, QStringLiteral("DELETE G_KCYH_A2 ERROR"));
        if (count.toInt() == 1)
            ZhiXingJianCha(QStringLiteral("DELETE FROM G_KCYH_A1 WHERE YANGHUDANJUHAO = :YANGHUDANJUHAO"), document, 1,
                           QStringLiteral("DELETE G_KCYH_A1 ERROR"));
    });
}

// ---- damaged supplies ----

bool TFireBirdDataModule::BaoCunYiLiaoYongPinHuiSun(const TDengLuHuiHua& /*login*/,
                                                    const QList<TYiLiaoYongPinHuiSunJiLu>& records)
{
    if (records.isEmpty())
        return false;
    return XieRu(true, [&] {
        chaRuMeiTiao(this,
                     QStringLiteral("INSERT INTO G_YLYP_HSDJ (MINGXIJILUHAO, R_GUID, R_LASMODIFYTIME, HUISUNRIQI,"
                                    " YOUXIAORIQI, CAOZUOYUANSN, JIANDUYUANSN, MLSN, MC, GG, DW, HUISUNSHULIANG, SCDWDZ,"
                                    " CHANPINPIHAO, GONGHUOSHANGSN, XIAODUFANGSHI, HUISUNFANGSHI, ZHONGMOCHULI,"
                                    " BEIZHUXINXI) VALUES (:MINGXIJILUHAO, FUN_GENUUID_D(), FUN_NOW(), :HUISUNRIQI,"
                                    " :YOUXIAORIQI, :CAOZUOYUANSN, :JIANDUYUANSN, :MLSN, :MC, :GG, :DW, :HUISUNSHULIANG,"
                                    " :SCDWDZ, :CHANPINPIHAO, :GONGHUOSHANGSN, :XIAODUFANGSHI, :HUISUNFANGSHI,"
                                    " :ZHONGMOCHULI, :BEIZHUXINXI)"),
                     records, QStringLiteral("INSERT INTO G_YLYP_HSDJ ERROR"), [&](const TYiLiaoYongPinHuiSunJiLu& r) {
                         return QVariantMap{
                             {QStringLiteral(":MINGXIJILUHAO"), r.MINGXIJILUHAO},
                             {QStringLiteral(":HUISUNRIQI"), r.HUISUNRIQI},
                             {QStringLiteral(":YOUXIAORIQI"), r.YOUXIAORIQI},
                             {QStringLiteral(":CAOZUOYUANSN"), r.CAOZUOYUANSN},
                             {QStringLiteral(":JIANDUYUANSN"), r.JIANDUYUANSN},
                             {QStringLiteral(":MLSN"), r.MLSN},
                             {QStringLiteral(":MC"), r.MC},
                             {QStringLiteral(":GG"), r.GG},
                             {QStringLiteral(":DW"), r.DW},
                             {QStringLiteral(":HUISUNSHULIANG"), r.HUISUNSHULIANG},
                             {QStringLiteral(":SCDWDZ"), r.SCDWDZ},
                             {QStringLiteral(":CHANPINPIHAO"), r.CHANPINPIHAO},
                             {QStringLiteral(":GONGHUOSHANGSN"), r.GONGHUOSHANGSN},
                             {QStringLiteral(":XIAODUFANGSHI"), r.XIAODUFANGSHI},
                             {QStringLiteral(":HUISUNFANGSHI"), r.HUISUNFANGSHI},
                             {QStringLiteral(":ZHONGMOCHULI"), r.ZHONGMOCHULI},
                             {QStringLiteral(":BEIZHUXINXI"), r.BEIZHUXINXI},
                         };
                     });
    });
}

bool TFireBirdDataModule::CheXiaoYiLiaoYongPinHuiSun(const TDengLuHuiHua& /*login*/, const int& jiLuHao)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_YLYP_HSDJ WHERE MINGXIJILUHAO = :MINGXIJILUHAO"),
                       {{QStringLiteral(":MINGXIJILUHAO"), jiLuHao}}, 1, QStringLiteral("Delete G_YLYP_HSDJ error"));
    });
}

// ---- sterilisation ----

bool TFireBirdDataModule::BaoCunXiaoDuMieJunDengJi(const TDengLuHuiHua& /*login*/,
                                                   const QList<TXiaoDuMieJunJiLu>& records)
{
    if (records.isEmpty())
        return false;
    return XieRu(true, [&] {
        chaRuMeiTiao(this,
                     QStringLiteral("INSERT INTO G_XDMJDJ (MINGXIJILUHAO, R_GUID, R_LASMODIFYTIME, CAOZUOSHIJIAN,"
                                    " CAOZUOYUANSN, XIAODUFANGSHI, XIAODUDUIXIANG, XIAODUYINZI, YINZINONGDU, BEIZHUXINXI,"
                                    " CHIXUSHIJIAN) VALUES (:MINGXIJILUHAO, FUN_GENUUID_D(), FUN_NOW(), :CAOZUOSHIJIAN,"
                                    " :CAOZUOYUANSN, :XIAODUFANGSHI, :XIAODUDUIXIANG, :XIAODUYINZI, :YINZINONGDU,"
                                    " :BEIZHUXINXI, :CHIXUSHIJIAN)"),
                     records, QStringLiteral("INSERT INTO G_XDMJDJ ERROR"), [&](const TXiaoDuMieJunJiLu& r) {
                         return QVariantMap{
                             {QStringLiteral(":MINGXIJILUHAO"), r.MINGXIJILUHAO},
                             {QStringLiteral(":CAOZUOSHIJIAN"), r.CAOZUOSHIJIAN},
                             {QStringLiteral(":CAOZUOYUANSN"), r.CAOZUOYUANSN},
                             {QStringLiteral(":XIAODUFANGSHI"), r.XIAODUFANGSHI},
                             {QStringLiteral(":XIAODUDUIXIANG"), r.XIAODUDUIXIANG},
                             {QStringLiteral(":XIAODUYINZI"), r.XIAODUYINZI},
                             {QStringLiteral(":YINZINONGDU"), r.YINZINONGDU},
                             {QStringLiteral(":BEIZHUXINXI"), r.BEIZHUXINXI},
                             {QStringLiteral(":CHIXUSHIJIAN"), r.CHIXUSHIJIAN},
                         };
                     });
    });
}

bool TFireBirdDataModule::CheXiaoXiaoDuMieJunDengJi(const TDengLuHuiHua& /*login*/, const int& jiLuHao)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_XDMJDJ WHERE MINGXIJILUHAO = :MINGXIJILUHAO"),
                       {{QStringLiteral(":MINGXIJILUHAO"), jiLuHao}}, 1, QStringLiteral("Delete error"));
    });
}

// ---- storeroom climate ----

bool TFireBirdDataModule::DengJiChangDiWenShiDu(const TDengLuHuiHua& /*login*/, const TChangDiWenShiDuJiLu& r)
{
    return XieRu(true, [&] {
        ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_KC_KFJC (MINGXIJILUHAO, R_GUID, R_LASMODIFYTIME, DENGJISHIJIAN, JIANCESHIJIAN,"
                           " CAOZUOYUANSN, CHANGDI, WENSHIDUBIAOBIANHAO, SHANGWU_WENDU_1, SHANGWU_SHIDU_1,"
                           " SHANGWU_CHULICUOSHI, SHANGWU_WENDU_2, SHANGWU_SHIDU_2, XIAWU_WENDU_1, XIAWU_SHIDU_1,"
                           " XIAWU_CHULICUOSHI, XIAWU_WENDU_2, XIAWU_SHIDU_2, BZXX, SHIFOUCHEXIAO, CHEXIAOSHIJIAN,"
                           " CHEXIAOZHESN, CHEXIAO_BZXX) VALUES (:MINGXIJILUHAO, FUN_GENUUID_D(), FUN_NOW(), FUN_NOW(),"
                           " :JIANCESHIJIAN, :CAOZUOYUANSN, :CHANGDI, :WENSHIDUBIAOBIANHAO, :SHANGWU_WENDU_1,"
                           " :SHANGWU_SHIDU_1, :SHANGWU_CHULICUOSHI, :SHANGWU_WENDU_2, :SHANGWU_SHIDU_2, :XIAWU_WENDU_1,"
                           " :XIAWU_SHIDU_1, :XIAWU_CHULICUOSHI, :XIAWU_WENDU_2, :XIAWU_SHIDU_2, :BZXX, FALSE, NULL, -1,"
                           " NULL)"),
            {{QStringLiteral(":MINGXIJILUHAO"), r.MINGXIJILUHAO},
             {QStringLiteral(":JIANCESHIJIAN"), r.JIANCESHIJIAN},
             {QStringLiteral(":CAOZUOYUANSN"), r.CAOZUOYUANSN},
             {QStringLiteral(":CHANGDI"), r.CHANGDI.trimmed()},
             {QStringLiteral(":WENSHIDUBIAOBIANHAO"), r.WENSHIDUBIAOBIANHAO.trimmed()},
             {QStringLiteral(":SHANGWU_WENDU_1"), duShu(r.SHANGWU_WENDU_1)},
             {QStringLiteral(":SHANGWU_SHIDU_1"), duShu(r.SHANGWU_SHIDU_1)},
             {QStringLiteral(":SHANGWU_CHULICUOSHI"), r.SHANGWU_CHULICUOSHI.trimmed()},
             {QStringLiteral(":SHANGWU_WENDU_2"), duShu(r.SHANGWU_WENDU_2)},
             {QStringLiteral(":SHANGWU_SHIDU_2"), duShu(r.SHANGWU_SHIDU_2)},
             {QStringLiteral(":XIAWU_WENDU_1"), duShu(r.XIAWU_WENDU_1)},
             {QStringLiteral(":XIAWU_SHIDU_1"), duShu(r.XIAWU_SHIDU_1)},
             {QStringLiteral(":XIAWU_CHULICUOSHI"), r.XIAWU_CHULICUOSHI.trimmed()},
             {QStringLiteral(":XIAWU_WENDU_2"), duShu(r.XIAWU_WENDU_2)},
             {QStringLiteral(":XIAWU_SHIDU_2"), duShu(r.XIAWU_SHIDU_2)},
             {QStringLiteral(":BZXX"), r.BZXX.trimmed()}},
            1, QStringLiteral("INSERT INTO G_KC_KFJC ERROR"));
    });
}

bool TFireBirdDataModule::CheXiaoChangDiWenShiDu(const TDengLuHuiHua& login, const QString& reason,
                                                 const int& jiLuHao)
{
    return XieRu(true, [&] {
        // Revoked once: a revoked or missing record matches no row.
        ZhiXingBangDing(QStringLiteral("UPDATE G_KC_KFJC SET R_LASMODIFYTIME=FUN_NOW(),SHIFOUCHEXIAO =TRUE,"
                                       "CHEXIAOSHIJIAN = FUN_NOW(), CHEXIAOZHESN = :CHEXIAOZHESN, CHEXIAO_BZXX"
                                       " =:CHEXIAO_BZXX  WHERE (NOT SHIFOUCHEXIAO) AND MINGXIJILUHAO = :MINGXIJILUHAO"),
                        {{QStringLiteral(":MINGXIJILUHAO"), jiLuHao},
                         {QStringLiteral(":CHEXIAOZHESN"), login.USERSN},
                         {QStringLiteral(":CHEXIAO_BZXX"), reason.trimmed()}},
                        1, QStringLiteral("UPDATE G_KC_KFJC ERROR"));
    });
}
