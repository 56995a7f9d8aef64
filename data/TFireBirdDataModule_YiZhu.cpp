// Orders: save, revocation, clone, the to-do mark, the request summary, the
// granule numbering of herbal lines and the herb copy into a recipe.
#include "TFireBirdDataModule.h"

#include "JinE.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TYiZhuMingXiJiLu.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cmath>

namespace {

QVariant yiZhuKong(const QMetaType type)
{
    return QVariant(type);
}

// The line columns that an archive copy carries over unchanged.
const QString yiZhuMingXiLie = QStringLiteral(
    "YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU, LINCHUANGYONGLIANG, YONGFA,"
    " FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB,"
    " DANJIA_K1, DANJIA_K2, PEIYAO_KELI_XUHAO");

// Granule numbering of one order inside the open transaction; throws on a
// database error so that a save never commits a stale summary.
void keLiPeiYao(TFireBirdDataModule* dm, const int yiZhuSN)
{
    const QString failure = QStringLiteral("update PEIYAO_KELI error");
    const QString caoYao = RivaZedIre::YiZhuFenLei_CaoYao;
    dm->ZhiXingBangDing(QStringLiteral("UPDATE G_YIZHU_A2 SET PEIYAO_KELI_XUHAO = NULL WHERE FENLEI = :FENLEI AND"
                                       " YIZHUJILUSN = :YIZHUJILUSN"),
                        {{QStringLiteral(":FENLEI"), caoYao}, {QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, -1, failure);

    struct Hang {
        int mingXi;
        double yongLiang;
        double pinDu;
        int tianShu;
        QString yongFa;
        double danJia;
    };
    QList<Hang> hang;
    for (const QVariantList& row :
         dm->DuQu(QStringLiteral("SELECT MINGXIJILUSN, YONGLIANG, PINDU, TIANSHU, YONGFA, DANJIA_K2 FROM G_YIZHU_A2"
                                 " WHERE (NOT SHIFOUZIBEI) AND FENLEI = :FENLEI AND YIZHUJILUSN = :YIZHUJILUSN"
                                 " ORDER BY ZUNEIPAIXUHAO ASC"),
                  {{QStringLiteral(":FENLEI"), caoYao}, {QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}))
        hang.append({row[0].toInt(), row[1].toDouble(), row[2].toDouble(), row[3].toInt(),
                     row[4].toString().trimmed(), row[5].toDouble()});

    int k = 0;
    // In thousandths, the scale of the prices and of the dose price.
    qint64 danJiJiaGe = 0;
    for (const Hang& h : hang) {
        // The dose price counts whole doses and whole administrations.
        danJiJiaGe += std::llround(h.yongLiang) * std::llround(h.pinDu) * jine::suoFang(h.danJia, 3);
        ++k;
        dm->ZhiXingBangDing(QStringLiteral("UPDATE G_YIZHU_A2 SET PEIYAO_KELI_XUHAO = :PEIYAO_KELI_XUHAO WHERE"
                                           " (NOT SHIFOUZIBEI) AND MINGXIJILUSN = :MINGXIJILUSN"),
                            {{QStringLiteral(":PEIYAO_KELI_XUHAO"), k}, {QStringLiteral(":MINGXIJILUSN"), h.mingXi}},
                            -1, failure);
    }

    const bool you = k > 0;
    const QVariantMap zhaiYao{
        {QStringLiteral(":PEIYAO_KELI_YONGFA"),
         you ? sql::text(hang.last().yongFa) : yiZhuKong(QMetaType::fromType<QString>())},
        {QStringLiteral(":PEIYAO_KELI_FUSHU"), you ? QVariant(hang.last().tianShu) : yiZhuKong(QMetaType::fromType<int>())},
        {QStringLiteral(":PEIYAO_KELI_DAISHU"), you ? QVariant(1) : yiZhuKong(QMetaType::fromType<int>())},
        {QStringLiteral(":PEIYAO_KELI_DANJIJIAGE"), you ? QVariant(double(danJiJiaGe) / 1000.0) : yiZhuKong(QMetaType::fromType<double>())},
        {QStringLiteral(":PEIYAO_KELI_XIANGMUSHULIANG"), you ? QVariant(k) : yiZhuKong(QMetaType::fromType<int>())},
        {QStringLiteral(":YIZHUJILUSN"), yiZhuSN},
    };
    dm->ZhiXingBangDing(
        QStringLiteral("UPDATE G_YIZHU_A1 SET PEIYAO_KELI_YONGFA = :PEIYAO_KELI_YONGFA,"
                       " PEIYAO_KELI_FUSHU = :PEIYAO_KELI_FUSHU, PEIYAO_KELI_DAISHU = :PEIYAO_KELI_DAISHU,"
                       " PEIYAO_KELI_DANJIJIAGE = :PEIYAO_KELI_DANJIJIAGE,"
                       " PEIYAO_KELI_XIANGMUSHULIANG = :PEIYAO_KELI_XIANGMUSHULIANG"
                       " WHERE YIZHUJILUSN = :YIZHUJILUSN"),
        zhaiYao, -1, failure);
}

} // namespace

void TFireBirdDataModule::ShengChengKeLiPeiYao(const TDengLuHuiHua& /*login*/, const int& yiZhuSN)
{
    // Inside the order save a failure fails the save: no stale summary is
    // committed.
    if (ZaiXieRuZhong()) {
        keLiPeiYao(this, yiZhuSN);
        return;
    }
    try {
        keLiPeiYao(this, yiZhuSN);
    } catch (...) {
        // The caller's own checks decide the fate of its transaction.
    }
}

bool TFireBirdDataModule::BaoCunYiZhu(const TDengLuHuiHua& login, const int& yiZhuSN, const int& yiZhuZheSN,
                                      const int& patientSN, const QDateTime& YIZHUSHIJIAN, const QString& YONGYAOYIZHU,
                                      const QString& LINCHUANGZHENDUAN, const QString& ICDBIANMA,
                                      const QString& YONGYAOLEIXING, const bool& SHIFOUDAIBAN,
                                      const QList<TYiZhuMingXiJiLu*>& lines)
{
    const QVariantMap sn{{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}};
    // A revoked order number stays revoked.
    const QVariant revoked = ChaXunDanZhi(
        QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A1T2 WHERE YIZHUJILUSN = :YIZHUJILUSN"),
        {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, QStringLiteral("INTEGER"));
    if (!revoked.isValid() || revoked.toInt() > 0)
        return false;

    const QString headFailure = QStringLiteral("update G_YIZHU_A1 error!");
    const QString lineFailure = QStringLiteral("update G_YIZHU_A2 error!");
    const QVariantMap head{
        {QStringLiteral(":YIZHUJILUSN"), yiZhuSN},
        {QStringLiteral(":BINGRENSN"), patientSN},
        {QStringLiteral(":YIZHUZHESN"), yiZhuZheSN},
        {QStringLiteral(":YIZHUSHIJIAN"), YIZHUSHIJIAN},
        {QStringLiteral(":YONGYAOYIZHU"), sql::text(YONGYAOYIZHU)},
        {QStringLiteral(":LINCHUANGZHENDUAN"), sql::text(LINCHUANGZHENDUAN)},
        {QStringLiteral(":YONGYAOLEIXING"), sql::text(YONGYAOLEIXING)},
        {QStringLiteral(":SHIFOUDAIBAN"), SHIFOUDAIBAN},
        {QStringLiteral(":ICDBIANMA"), sql::text(ICDBIANMA)},
        {QStringLiteral(":KESHISN"), login.DEPTSN},
    };

    return XieRu(true, [&] {
        const QVariant exists
            = ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :YIZHUJILUSN"),
                           {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, QStringLiteral("INTEGER"));
        if (!exists.isValid())
            throw TShuJuCuoWu(headFailure);
        if (exists.toInt() > 0) {
            // Only its writer changes an order.
            JianChaXieZhe(QStringLiteral("SELECT A.YIZHUZHESN, B.USERNAME FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B ON "
                                         "A.YIZHUZHESN = B.USERSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN"),
                          {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, login.USERSN, RivaZedIre::T146_GaiYiZhuShiTaRen);
            // Only while uncharged, and never for another patient's order.
            ZhiXingBangDing(
                QStringLiteral("UPDATE G_YIZHU_A1 SET R_LASTMODIFYTIME = FUN_NOW(), YIZHUZHESN = :YIZHUZHESN,"
                               " YIZHUSHIJIAN = :YIZHUSHIJIAN, YONGYAOYIZHU = :YONGYAOYIZHU,"
                               " LINCHUANGZHENDUAN = :LINCHUANGZHENDUAN, YONGYAOLEIXING = :YONGYAOLEIXING,"
                               " SHIFOUDAIBAN = :SHIFOUDAIBAN, ICDBIANMA = :ICDBIANMA, KESHISN = :KESHISN"
                               " WHERE (NOT SHOUFEIBIAOZHI) AND YIZHUJILUSN = :YIZHUJILUSN"
                               " AND BINGRENSN = :BINGRENSN"),
                head, 1, headFailure);
            ZhiXingBangDing(QStringLiteral("DELETE FROM G_YIZHU_A2 WHERE YIZHUJILUSN = :YIZHUJILUSN"),
                            {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, -1, lineFailure);
        } else {
            ZhiXingBangDing(
                QStringLiteral("INSERT INTO G_YIZHU_A1 (BINGRENSN, R_GUID, R_LASTMODIFYTIME, YIZHUZHESN,"
                               " YIZHUSHIJIAN, YONGYAOYIZHU, LINCHUANGZHENDUAN, YIZHUJILUSN, YONGYAOLEIXING,"
                               " SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, SHIFOUDAIBAN, ICDBIANMA,"
                               " JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN) VALUES (:BINGRENSN, FUN_GENUUID_D(),"
                               " FUN_NOW(), :YIZHUZHESN, :YIZHUSHIJIAN, :YONGYAOYIZHU, :LINCHUANGZHENDUAN,"
                               " :YIZHUJILUSN, :YONGYAOLEIXING, FALSE, -1, :SHIFOUDAIBAN, :ICDBIANMA, NULL,"
                               " :KESHISN)"),
                head, 1, headFailure);
        }

        for (const TYiZhuMingXiJiLu* line : lines) {
            if (!line)
                throw TShuJuCuoWu(lineFailure);
            ZhiXingBangDing(
                QStringLiteral(
                    "INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
                    " LINCHUANGYONGLIANG, YONGFA, DANJIA_K1, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI,"
                    " CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, SHIFOUTEJIA) VALUES (:YIZHUJILUSN,"
                    " :MINGXIJILUSN, :MLSN, :MC, :GG, :DW, :FENLEI, :YONGLIANG, :PINDU, :TIANSHU, :LINCHUANGYONGLIANG,"
                    " :YONGFA, :DANJIA_K1, :DANJIA_K2, :FENZUDADANHAO, :ZUNEIPAIXUHAO, :SHIFOUZIBEI, :CAOYAOPAOZHI,"
                    " :SHIFOUZHENGDAN, :ZHENGDANLEIXINGSN, :YPSFJY, :YBLB, :SHIFOUTEJIA)"),
                {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN},
                 {QStringLiteral(":MINGXIJILUSN"), line->MINGXIJILUSN},
                 {QStringLiteral(":MLSN"), line->MLSN},
                 {QStringLiteral(":MC"), sql::text(line->MC)},
                 {QStringLiteral(":GG"), sql::text(line->GG)},
                 {QStringLiteral(":DW"), sql::text(line->DW)},
                 {QStringLiteral(":FENLEI"), sql::text(line->FENLEI)},
                 {QStringLiteral(":YONGLIANG"), line->YONGLIANG},
                 {QStringLiteral(":PINDU"), line->PINDU},
                 {QStringLiteral(":TIANSHU"), line->TIANSHU},
                 {QStringLiteral(":LINCHUANGYONGLIANG"), sql::text(line->LINCHUANGYONGLIANG)},
                 {QStringLiteral(":YONGFA"), sql::text(line->YONGFA)},
                 {QStringLiteral(":DANJIA_K1"), line->DANJIA_K1},
                 {QStringLiteral(":DANJIA_K2"), line->DANJIA_K2},
                 {QStringLiteral(":FENZUDADANHAO"), line->FENZUDADANHAO},
                 {QStringLiteral(":ZUNEIPAIXUHAO"), line->ZUNEIPAIXUHAO},
                 {QStringLiteral(":SHIFOUZIBEI"), line->SHIFOUZIBEI},
                 {QStringLiteral(":CAOYAOPAOZHI"), sql::text(line->CAOYAOPAOZHI)},
                 {QStringLiteral(":SHIFOUZHENGDAN"), line->SHIFOUZHENGDAN},
                 {QStringLiteral(":ZHENGDANLEIXINGSN"), line->ZHENGDANLEIXINGSN},
                 {QStringLiteral(":YPSFJY"), line->YPSFJY},
                 {QStringLiteral(":YBLB"), sql::text(line->YBLB)},
                 {QStringLiteral(":SHIFOUTEJIA"), line->SHIFOUTEJIA}},
                1, lineFailure);
        }

        ShengChengKeLiPeiYao(login, yiZhuSN);
        ZhiXingJianCha(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = FUN_NOW() WHERE AAC001 = :AAC001"),
                       {{QStringLiteral(":AAC001"), patientSN}}, 1, QStringLiteral("update G_JCXXB error!"));
    });
}

bool TFireBirdDataModule::ShanChuYiZhu(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& remark)
{
    const QVariantMap sn{{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}};
    const QString headCopy
        = QStringLiteral(
              "INSERT INTO G_YIZHU_A1T2 (BINGRENSN, R_GUID, R_LASTMODIFYTIME, YIZHUZHESN, YIZHUSHIJIAN,"
              " YONGYAOYIZHU, LINCHUANGZHENDUAN, YIZHUJILUSN, YONGYAOLEIXING, SHOUFEIBIAOZHI, SHIFOUDAIBAN,"
              " SHOUFEIDANJUHAO, ICDBIANMA, CHEXIAOSHIJIAN, CHEXIAOZHESN, CHEXIAOBEIZHUXINXI,"
              " JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN, PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU,"
              " PEIYAO_KELI_DAISHU, PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG)"
              " SELECT BINGRENSN, R_GUID, FUN_NOW(), YIZHUZHESN, YIZHUSHIJIAN, YONGYAOYIZHU,"
              " LINCHUANGZHENDUAN, YIZHUJILUSN, YONGYAOLEIXING, SHOUFEIBIAOZHI, SHIFOUDAIBAN, SHOUFEIDANJUHAO,"
              " ICDBIANMA, FUN_NOW(), CAST(:CHEXIAOZHESN AS INTEGER), CAST(:CHEXIAOBEIZHUXINXI AS VARCHAR(200)),"
              " JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN, PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU,"
              " PEIYAO_KELI_DAISHU, PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG"
              " FROM G_YIZHU_A1 WHERE (NOT SHOUFEIBIAOZHI) AND YIZHUJILUSN = :YIZHUJILUSN");

    return XieRu(true, [&] {
        const QString failure = RivaZedIre::T153_DangQianMenZhenYiZhu;
        try {
            ZhiXingBangDing(headCopy,
                            {{QStringLiteral(":CHEXIAOZHESN"), login.USERSN},
                             {QStringLiteral(":CHEXIAOBEIZHUXINXI"), sql::text(remark)},
                             {QStringLiteral(":YIZHUJILUSN"), yiZhuSN}},
                            1, failure);
            ZhiXingSQL(QStringLiteral("INSERT INTO G_YIZHU_A2T2 (%1) SELECT %1 FROM G_YIZHU_A2 WHERE YIZHUJILUSN = "
                                      ":YIZHUJILUSN")
                           .arg(yiZhuMingXiLie),
                       sn);
            ZhiXingJianCha(QStringLiteral("DELETE FROM G_YIZHU_A1 WHERE (NOT SHOUFEIBIAOZHI) AND YIZHUJILUSN = "
                                          ":YIZHUJILUSN"),
                           sn, 1, failure);
            ZhiXingSQL(QStringLiteral("DELETE FROM G_YIZHU_A2 WHERE YIZHUJILUSN = :YIZHUJILUSN"), sn);
        } catch (const TShuJuCuoWu& error) {
            // A reason for the operator (a conflict, a lost connection) stays.
            throw error.ShiGeiCaoZuoYuan() ? error : TShuJuCuoWu(failure);
        }
        ShanChuWenDangDaiBan(login, {RivaZedIre::DaiBanLeiXing_MenZhenYiZhu}, yiZhuSN);
    });
}

bool TFireBirdDataModule::KeLongYiZhu(const TDengLuHuiHua& login, const int& sourceSN, const int& newSN,
                                      const int& patientSN, const bool& keepSourcePrices)
{
    const QString prices
        = keepSourcePrices ? QStringLiteral("A.DANJIA_K1, A.DANJIA_K2") : QStringLiteral("B.DJ_SJ, B.DJ_SJ");
    const QString lines
        = QStringLiteral("INSERT INTO G_YIZHU_A2 (%1) SELECT CAST(:XIN AS INTEGER), NEXT VALUE FOR SEQ_KB02, A.MLSN,"
                         " A.MC, A.GG, A.DW,"
                         " A.FENLEI, A.YONGLIANG, A.PINDU, A.TIANSHU, A.LINCHUANGYONGLIANG, A.YONGFA, A.FENZUDADANHAO,"
                         " NEXT VALUE FOR SEQ_KB02, A.SHIFOUZIBEI, A.CAOYAOPAOZHI, A.SHIFOUZHENGDAN,"
                         " A.ZHENGDANLEIXINGSN, B.YPSFJY, B.YBLB, %2, A.PEIYAO_KELI_XUHAO FROM G_YIZHU_A2 A"
                         " INNER JOIN G_3MMX B ON A.MLSN = B.MLSN WHERE (NOT B.ISLOCKED) AND A.YIZHUJILUSN = :YUAN"
                         " ORDER BY A.FENLEI, A.FENZUDADANHAO, A.ZUNEIPAIXUHAO")
              .arg(yiZhuMingXiLie, prices);
    const QString head
        = QStringLiteral(
              "INSERT INTO G_YIZHU_A1 (BINGRENSN, R_GUID, R_LASTMODIFYTIME, YIZHUZHESN, YIZHUSHIJIAN,"
              " YONGYAOYIZHU, LINCHUANGZHENDUAN, YIZHUJILUSN, YONGYAOLEIXING, SHOUFEIBIAOZHI, SHIFOUDAIBAN,"
              " SHOUFEIDANJUHAO, ICDBIANMA, JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN, PEIYAO_KELI_YONGFA,"
              " PEIYAO_KELI_FUSHU, PEIYAO_KELI_DAISHU, PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG)"
              " SELECT BINGRENSN, FUN_GENUUID_D(), FUN_NOW(), CAST(:USERSN AS INTEGER), FUN_NOW(), YONGYAOYIZHU,"
              " LINCHUANGZHENDUAN, CAST(:XIN AS INTEGER), YONGYAOLEIXING, FALSE, FALSE, -1, ICDBIANMA,"
              " JC_SHENQINGDAN_BINGSHIZHAIYAO, KESHISN, PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU, PEIYAO_KELI_DAISHU,"
              " PEIYAO_KELI_DANJIJIAGE, PEIYAO_KELI_XIANGMUSHULIANG FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :YUAN");
    const QVariantMap numbers{{QStringLiteral(":XIN"), newSN}, {QStringLiteral(":YUAN"), sourceSN}};
    QVariantMap headValues = numbers;
    headValues.insert(QStringLiteral(":USERSN"), login.USERSN);

    return XieRu(true, [&] {
        try {
            ZhiXingSQL(lines, numbers);
        } catch (const TShuJuCuoWu& error) {
            throw error.ShiGeiCaoZuoYuan() ? error : TShuJuCuoWu(QStringLiteral("insert into G_YIZHU_A2 error"));
        }
        ZhiXingJianCha(head, headValues, 1, QStringLiteral("insert into G_YIZHU_A1 error"));
        ZhiXingJianCha(QStringLiteral("UPDATE G_JCXXB SET ZUIJINJIUZHENSHIJIAN = FUN_NOW() WHERE AAC001 = :AAC001"),
                       {{QStringLiteral(":AAC001"), patientSN}}, 1, QStringLiteral("update G_JCXXB error!"));
    });
}

bool TFireBirdDataModule::BiaoJiYiZhuDaiBan(const TDengLuHuiHua& login, const int& yiZhuSN)
{
    int rows = 0;
    const bool ok = XieRu(true, [&] {
        rows = ZhiXingSQL(QStringLiteral("UPDATE G_YIZHU_A1 SET SHIFOUDAIBAN = TRUE,R_LASTMODIFYTIME = FUN_NOW() WHERE"
                                         " (NOT SHOUFEIBIAOZHI) AND (NOT SHIFOUDAIBAN) AND  YIZHUJILUSN = :YIZHUJILUSN"
                                         " AND YIZHUZHESN = :USERSN"),
                          {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}, {QStringLiteral(":USERSN"), login.USERSN}});
    });
    return ok && rows == 1;
}

bool TFireBirdDataModule::BaoCunShenQingDanBingShiZhaiYao(const TDengLuHuiHua&, const int& yiZhuSN,
                                                          const QString& summary)
{
    return XieRu(true, [&] {
        if (ZhiXingBangDing(QStringLiteral("UPDATE G_YIZHU_A1 SET R_LASTMODIFYTIME = FUN_NOW(),"
                                           " JC_SHENQINGDAN_BINGSHIZHAIYAO = :JC_SHENQINGDAN_BINGSHIZHAIYAO"
                                           " WHERE YIZHUJILUSN = :YIZHUJILUSN"),
                            {{QStringLiteral(":JC_SHENQINGDAN_BINGSHIZHAIYAO"), sql::text(summary)},
                             {QStringLiteral(":YIZHUJILUSN"), yiZhuSN}},
                            -1, QCoreApplication::translate("TFireBirdDataModule", "数据库没有保存病史摘要"))
            != 1)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "这张医嘱单已经不存在,可能已被撤销,病史摘要无法保存"));
    });
}

int TFireBirdDataModule::YanFangFuZhiChuFang(const TDengLuHuiHua& login, const int& recipeSN, const int& yiZhuSN)
{
    // Bound with the values below.
    const QString herbal = QStringLiteral("FENLEI = :FENLEI AND YIZHUJILUSN = :YIZHUJILUSN");
    const QVariantMap herbalValues{{QStringLiteral(":FENLEI"), RivaZedIre::YiZhuFenLei_CaoYao},
                                   {QStringLiteral(":YIZHUJILUSN"), yiZhuSN}};
    QVariantMap recipeValues = herbalValues;
    recipeValues.insert(QStringLiteral(":LIUSHUISN"), recipeSN);
    int written = -1;
    const bool ok = XieRu(true, [&] {
        const QVariant count = ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A2 WHERE ") + herbal,
                                            herbalValues, QStringLiteral("INTEGER"));
        if (!count.isValid())
            throw TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "读不到医嘱单的草药明细,处方没有复制"));
        if (count.toInt() <= 0) {
            written = count.toInt();
            return;
        }
        // Only into the operator's own recipe that is still there (a common
        // order item keeps its single line).
        if (ZhiXingSQL(QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 SET R_LASTMODIFYTIME = FUN_NOW() WHERE LIUSHUISN = "
                                      ":LIUSHUISN AND USERSN = :USERSN AND SHIFOUZHONGYAO"),
                       {{QStringLiteral(":LIUSHUISN"), recipeSN}, {QStringLiteral(":USERSN"), login.USERSN}})
            != 1)
            JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                              "只能复制到自己的中药验方,不能复制到别人的验方或常用医嘱条目"));
        ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = :LIUSHUISN AND MLSN IN"
                                  " (SELECT MLSN FROM G_YIZHU_A2 WHERE %1)")
                       .arg(herbal),
                   recipeValues);
        written
            = ZhiXingSQL(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, MC, GG, DW,"
                                        " YONGLIANG, ZUNEIPAIXUHAO, CAOYAOPAOZHI) SELECT CAST(:LIUSHUISN AS INTEGER),"
                                        " NEXT VALUE FOR SEQ_KB02, MLSN, MC, GG, DW, YONGLIANG, NEXT VALUE FOR SEQ_KB02,"
                                        " CAOYAOPAOZHI FROM G_YIZHU_A2 WHERE %1 ORDER BY ZUNEIPAIXUHAO ASC")
                             .arg(herbal),
                         recipeValues);
    });
    return ok ? written : -1;
}
