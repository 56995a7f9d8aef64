// Goods-out document heads, the receipt-correction log and trace codes.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "TDengLuHuiHua.h"
#include "TRuKuMingXi.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

QVariant kong(const QMetaType type)
{
    return QVariant(type);
}

// Runs a trace-code write as a whole. Joined to the caller's transaction, it
// runs as a write too (its reads throw), and a failure goes back to a
// savepoint: this write's own statements are undone, the caller's work and
// transaction stay, and the result is false. A savepoint that cannot be
// rolled back to fails the caller's work.
bool zhuiSuMaXieRu(TFireBirdDataModule* dm, const bool ownTransaction, const std::function<void()>& body)
{
    return dm->XieRu(ownTransaction, body, TFireBirdDataModule::JiaRuShiBai::CheHui);
}

} // namespace

// ---- goods-out document heads ----

const QString TFireBirdDataModule::ChuKuDanTouSQL = QStringLiteral(
    "INSERT INTO G_KC_C1 (CHUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, "
    "SHIFOUPEISONG, PEISONGSHIJIAN, PEISONGYUANSN, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, CHUKUPICIHAO) VALUES "
    "(:CHUKUDANJUHAO, FUN_GENUUID_D(), FUN_NOW(), :CAOZUOYUANSN, FUN_NOW(), :CHUKUDANLEIXING, :SHIFOUPEISONG, "
    ":PEISONGSHIJIAN, :PEISONGYUANSN, :SHOUFEIDANJUHAO, :BINGRENSN, :XM, :XB, :CHUKUPICIHAO)");

void TFireBirdDataModule::ChaRuChuKuDanTou(QSqlQuery& query, const QString& insertSql, const int& batchSN,
                                       const int& documentSN, const TDengLuHuiHua& login,
                                       const QString& issueType, const QVariant& patientSN,
                                       const QVariant& name, const QVariant& sex,
                                       const QVariant& deliveryUserSN, const QVariant& deliveryTime)
{
    const QString failure = QStringLiteral("insert error！");
    // Inside a write the statement prepared for the transaction serves every
    // head; `query` only outside one.
    QSqlQuery* prepared = yuBeiYuJu(insertSql, 11);
    QSqlQuery& q = prepared ? *prepared : query;
    if (!prepared && !q.prepare(insertSql))
        throw TShuJuCuoWu(failure);
    q.bindValue(QStringLiteral(":CHUKUPICIHAO"), batchSN);
    q.bindValue(QStringLiteral(":CHUKUDANJUHAO"), documentSN);
    q.bindValue(QStringLiteral(":CAOZUOYUANSN"), login.USERSN);
    q.bindValue(QStringLiteral(":CHUKUDANLEIXING"), issueType);
    q.bindValue(QStringLiteral(":BINGRENSN"),
                patientSN.isValid() ? QVariant(patientSN.toInt()) : kong(QMetaType::fromType<int>()));
    q.bindValue(QStringLiteral(":XM"),
                name.isValid() ? QVariant(name.toString()) : kong(QMetaType::fromType<QString>()));
    q.bindValue(QStringLiteral(":XB"),
                sex.isValid() ? QVariant(sex.toString()) : kong(QMetaType::fromType<QString>()));
    q.bindValue(QStringLiteral(":SHIFOUPEISONG"), deliveryUserSN.isValid());
    q.bindValue(QStringLiteral(":PEISONGYUANSN"), deliveryUserSN.isValid() ? QVariant(deliveryUserSN.toInt())
                                                                           : kong(QMetaType::fromType<int>()));
    q.bindValue(QStringLiteral(":PEISONGSHIJIAN"), deliveryTime.isValid()
                                                       ? QVariant(deliveryTime.toDateTime())
                                                       : kong(QMetaType::fromType<QDateTime>()));
    q.bindValue(QStringLiteral(":SHOUFEIDANJUHAO"), -1);
    const bool ok = q.exec() && q.numRowsAffected() == 1;
    if (!prepared)
        q.clear();
    else if (!ok)
        yuBeiShiBai(insertSql);
    if (!ok)
        throw TShuJuCuoWu(failure);
}

// ---- receipt-correction log ----

void TFireBirdDataModule::JiLuRuKuJiuCuoRiZhi(const int& lineSN, const TDengLuHuiHua& login, const QString& note,
                                              const QVariant& purchasePrice, const QVariant& productBatch,
                                              const QVariant& productionDate, const QVariant& expiryDate,
                                              const bool& revoke, const QVariant& quantity,
                                              const QVariant& receiptTime)
{
    const QString sql = QStringLiteral(
        "INSERT INTO G_KC_R2_A2 (MINGXIJILUSN, CAOZUOYUANSN, XIUGAISHIJIAN, R_GUID, R_LASTMODIFYTIME, "
        "XIUGAIBEIZHUXINXI, MLSN, MC, GG, DW, RUKUDANJUHAO_1, CAOZUOYUANSN_1, RUKUSHIJIAN_1, GONGHUOSHANGSN_1, "
        "MINGXIJILUSN_1, RUKUSHULIANG_1, JJ_1, CHANPINPIHAO_1, SHENGCHANRIQI_1, YOUXIAORIQI_1, RUKUSHULIANG_2, "
        "JJ_2, CHANPINPIHAO_2, SHENGCHANRIQI_2, YOUXIAORIQI_2, RUKUSHIJIAN_2, YBJK_KUCUN_SHIFOUSHANGCHUAN, "
        "YBJK_KUCUN_FIXMEDINS_BCHNO) "
        "SELECT NEXT VALUE FOR SEQ_KB02, CAST(:CAOZUOYUANSN AS INTEGER), FUN_NOW(), FUN_GENUUID_D(), FUN_NOW(), "
        "CAST(:XIUGAIBEIZHUXINXI AS VARCHAR(200)), B.MLSN, B.MC, B.GG, B.DW, A.RUKUDANJUHAO, A.CAOZUOYUANSN, "
        "A.RUKUSHIJIAN, A.GONGHUOSHANGSN, B.MINGXIJILUSN, B.RUKUSHULIANG, B.JJ, B.CHANPINPIHAO, B.SHENGCHANRIQI, "
        "B.YOUXIAORIQI, CAST(:RUKUSHULIANG_2 AS INTEGER), CAST(:JJ_2 AS NUMERIC(18,3)), "
        "CAST(:CHANPINPIHAO_2 AS VARCHAR(100)), CAST(:SHENGCHANRIQI_2 AS DATE), CAST(:YOUXIAORIQI_2 AS DATE), "
        "CAST(:RUKUSHIJIAN_2 AS TIMESTAMP), B.YBJK_KUCUN_SHIFOUSHANGCHUAN, B.YBJK_KUCUN_FIXMEDINS_BCHNO "
        "FROM G_KC_R1 A RIGHT JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE B.MINGXIJILUSN = "
        ":MINGXIJILUSN");

    QVariant quantityAfter;
    if (revoke)
        quantityAfter = 0;
    else if (quantity.isValid())
        quantityAfter = quantity.toInt();
    else
        quantityAfter = kong(QMetaType::fromType<int>());

    // The log is part of the correction: a row that cannot be written fails it.
    ZhiXingBangDing(
        sql,
        {{QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
         {QStringLiteral(":MINGXIJILUSN"), lineSN},
         {QStringLiteral(":XIUGAIBEIZHUXINXI"), note},
         {QStringLiteral(":RUKUSHULIANG_2"), quantityAfter},
         {QStringLiteral(":JJ_2"),
          purchasePrice.isValid() ? QVariant(purchasePrice.toDouble()) : kong(QMetaType::fromType<double>())},
         {QStringLiteral(":CHANPINPIHAO_2"),
          productBatch.isValid() ? QVariant(productBatch.toString()) : kong(QMetaType::fromType<QString>())},
         {QStringLiteral(":SHENGCHANRIQI_2"),
          productionDate.isValid() ? QVariant(productionDate.toDate()) : kong(QMetaType::fromType<QDate>())},
         {QStringLiteral(":YOUXIAORIQI_2"),
          expiryDate.isValid() ? QVariant(expiryDate.toDate()) : kong(QMetaType::fromType<QDate>())},
         {QStringLiteral(":RUKUSHIJIAN_2"),
          receiptTime.isValid() ? QVariant(receiptTime.toDateTime()) : kong(QMetaType::fromType<QDateTime>())}},
        1, QStringLiteral("insert G_KC_R2_A2 error！"));
}

// ---- trace codes ----

bool TFireBirdDataModule::ShanChuRuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                                              const QList<int>& lineSNs)
{
    Q_UNUSED(login);
    if (lineSNs.isEmpty())
        return false;
    QList<int> batches = lineSNs;
    std::sort(batches.begin(), batches.end());
    batches.erase(std::unique(batches.begin(), batches.end()), batches.end());
    return zhuiSuMaXieRu(this, ownTransaction, [&] {
        // The batches' items first (the lock order), then the batches' codes
        // in ascending order.
        QList<int> items;
        for (const int line : std::as_const(batches)) {
            for (const QVariantList& row : DuQu(QStringLiteral("SELECT MLSN FROM G_KC_R2 WHERE MINGXIJILUSN = :B UNION "
                                                               "SELECT MLSN FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = :B2"),
                                                {{QStringLiteral(":B"), line}, {QStringLiteral(":B2"), line}}))
                items << row[0].toInt();
        }
        SuoDingPinMu(items);
        for (const int line : std::as_const(batches)) {
            // Any number of codes, used or not.
            ZhiXingBangDing(QStringLiteral("delete from G_KC_R3 where RUKU_MINGXIJILUSN = :RUKU_MINGXIJILUSN "),
                            {{QStringLiteral(":RUKU_MINGXIJILUSN"), line}}, -1,
                            QStringLiteral("delete G_KC_R3 error!"));
        }
    });
}

bool TFireBirdDataModule::BaoCunChuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                                              const QList<TChuKuZhuiSuMa>& codes)
{
    Q_UNUSED(login);
    if (codes.isEmpty())
        return false;
    const QString failure = QStringLiteral("update G_KC_R3 error!");
    return zhuiSuMaXieRu(this, ownTransaction, [&] {
        // The items first (the lock order): two desks issuing codes of one
        // item do so one after the other, each seeing what the other issued.
        QList<int> items;
        for (const TChuKuZhuiSuMa& code : codes)
            items << code.MLSN;
        ShuoMingShiBai(QCoreApplication::translate("TFireBirdDataModule",
                                                   "追溯码的出库没有记录成功(数据库拒绝了这次写入),请稍后重试"),
                       [&] { SuoDingPinMu(items); });
        for (const TChuKuZhuiSuMa& code : codes) {
            const QString refused = QCoreApplication::translate("TFireBirdDataModule",
                                                                "追溯码 %1 的出库没有记录成功"
                                                                "(数据库拒绝了这次写入),请稍后重试")
                                        .arg(code.ZHUISUMA);
            ShuoMingShiBai(refused, [&] {
                // A code leaves once; only an opened package leaves again, and
                // then only as opened.
                const QList<QVariantList> before = DuQu(
                    QStringLiteral("SELECT COUNT(*), SUM(IIF(SHIFOUCHAILING, 0, 1)) FROM G_KC_C3 WHERE MLSN = :MLSN AND "
                                   "ZHUISUMA = :ZHUISUMA"),
                    {{QStringLiteral(":MLSN"), code.MLSN}, {QStringLiteral(":ZHUISUMA"), code.ZHUISUMA}});
                if (!before.isEmpty() && before.first().value(0).toInt() > 0
                    && (!code.SHIFOUCHAILING || before.first().value(1).toInt() > 0))
                    JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                                      "追溯码 %1 已经出库,一物一码只有拆零的包装才能再次(拆零)出库")
                              .arg(code.ZHUISUMA));
                ZhiXingBangDing(
                    QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, SHIFOUCHUKUDAN, "
                                   "CHUKU_MINGXIJILUSN, CHUKU_DANJUHAO, SHOUFEI_MINGXIJILUSN, SHOUFEI_DANJUHAO, MLSN, "
                                   "ZHUISUMA, SHIFOUCHAILING) VALUES (NEXT VALUE FOR SEQ_KB02, FUN_GENUUID_D(), "
                                   "FUN_NOW(), :SHIFOUCHUKUDAN, :CHUKU_MINGXIJILUSN, :CHUKU_DANJUHAO, "
                                   ":SHOUFEI_MINGXIJILUSN, :SHOUFEI_DANJUHAO, :MLSN, :ZHUISUMA, :SHIFOUCHAILING)"),
                    {{QStringLiteral(":SHIFOUCHUKUDAN"), code.SHIFOUCHUKUDAN},
                     {QStringLiteral(":CHUKU_MINGXIJILUSN"), code.CHUKU_MINGXIJILUSN},
                     {QStringLiteral(":CHUKU_DANJUHAO"), code.CHUKU_DANJUHAO},
                     {QStringLiteral(":SHOUFEI_MINGXIJILUSN"), code.SHOUFEI_MINGXIJILUSN},
                     {QStringLiteral(":SHOUFEI_DANJUHAO"), code.SHOUFEI_DANJUHAO},
                     {QStringLiteral(":MLSN"), code.MLSN},
                     {QStringLiteral(":ZHUISUMA"), code.ZHUISUMA},
                     {QStringLiteral(":SHIFOUCHAILING"), code.SHIFOUCHAILING}},
                    1, QStringLiteral("insert G_KC_C3 error!"));
                const QVariantMap match{{QStringLiteral(":ZHUISUMA"), code.ZHUISUMA},
                                        {QStringLiteral(":MLSN"), code.MLSN}};
                // Issued before: now opened. Otherwise this is its first issue.
                const int opened = ZhiXingBangDing(
                    QStringLiteral("UPDATE G_KC_R3 SET R_LASTMODIFYTIME = FUN_NOW(), SHIFOUCHAILING = TRUE "
                                   "WHERE SHIFOUSHIYONG AND ZHUISUMA = :ZHUISUMA AND MLSN = :MLSN"),
                    match, -1, failure);
                if (opened == 0) {
                    QVariantMap first = match;
                    first.insert(QStringLiteral(":SHIFOUCHAILING"), code.SHIFOUCHAILING);
                    ZhiXingBangDing(QStringLiteral("UPDATE G_KC_R3 SET R_LASTMODIFYTIME = FUN_NOW(), SHIFOUSHIYONG = TRUE, "
                                                   "SHIFOUCHAILING = :SHIFOUCHAILING WHERE (NOT SHIFOUSHIYONG) AND "
                                                   "ZHUISUMA = :ZHUISUMA AND MLSN = :MLSN"),
                                    first, -1, failure);
                }
            });
        }
    });
}

bool TFireBirdDataModule::BaoCunRuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                                             const bool& includeUsed, const QList<TRuKuZhuiSuMa>& codes)
{
    Q_UNUSED(login);
    if (codes.isEmpty())
        return false;
    const QString failure = QStringLiteral("update G_KC_R3 error!");
    // The lines' items first, then their batches (the lock order).
    QList<TRuKuZhuiSuMa> lines = codes;
    std::stable_sort(lines.begin(), lines.end(), [](const TRuKuZhuiSuMa& a, const TRuKuZhuiSuMa& b) {
        return a.MLSN != b.MLSN ? a.MLSN < b.MLSN : a.MINGXIJILUSN < b.MINGXIJILUSN;
    });
    return zhuiSuMaXieRu(this, ownTransaction, [&] {
        QList<int> items;
        for (const TRuKuZhuiSuMa& line : std::as_const(lines))
            items << line.MLSN;
        SuoDingPinMu(items);
        for (const TRuKuZhuiSuMa& line : std::as_const(lines)) {
            QStringList given;
            Glo_Base64JieMaLieBiao(line.ZHUISUMA_BASE64, given);
            QStringList wanted;
            for (const QString& code : std::as_const(given)) {
                if (!code.isEmpty() && !wanted.contains(code))
                    wanted << code;
            }
            // Its codes change at one desk at a time, and against the packs
            // the batch holds now.
            const QList<QVariantList> batch = DuQu(QStringLiteral("SELECT SHENGYUSHULIANG, MC, CHANPINPIHAO FROM G_KC_R2 "
                                                                  "WHERE MINGXIJILUSN = :B AND MLSN = :MLSN WITH LOCK"),
                                                   {{QStringLiteral(":B"), line.MINGXIJILUSN},
                                                    {QStringLiteral(":MLSN"), line.MLSN}});
            if (batch.isEmpty())
                JuJueRuKuHangBuCunZai(line.MLSN, line.MINGXIJILUSN);
            // The line's codes as they are; compared and written as bound
            // values, so no character of a code reaches the statement text.
            QStringList present;
            QList<int> dropped;
            QSet<QString> unused;
            int unusedAfter = 0;
            for (const QVariantList& row : DuQu(QStringLiteral("SELECT MINGXIJILUSN, ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3 "
                                                            "WHERE RUKU_MINGXIJILUSN = :RUKU_MINGXIJILUSN"),
                                             {{QStringLiteral(":RUKU_MINGXIJILUSN"), line.MINGXIJILUSN}})) {
                const QString code = row[1].toString();
                if (!row[2].toBool())
                    unused.insert(code);
                // A code already issued stays unless includeUsed.
                if (!wanted.contains(code) && (includeUsed || !row[2].toBool()))
                    dropped << row[0].toInt();
                else
                    present << code;
                if (wanted.contains(code) && !row[2].toBool())
                    ++unusedAfter;
            }
            // The codes the window started from: another desk's codes since
            // are not dropped unseen.
            if (line.ZHUISUMA_BASE64_DuQu.isValid()) {
                QStringList read;
                Glo_Base64JieMaLieBiao(line.ZHUISUMA_BASE64_DuQu.toString(), read);
                read.removeAll(QString());
                if (QSet<QString>(read.cbegin(), read.cend()) != unused)
                    JuJue(BingFaChongTuWenBen());
            }
            for (const QString& code : std::as_const(wanted)) {
                if (!present.contains(code))
                    ++unusedAfter;
            }
            // No more codes than packs: a pack's code is collected while the
            // pack is in the batch. Packs that left without their codes may
            // have left more unused codes than packs already: only codes this
            // save adds beyond the packs are refused.
            const int holds = batch.first().value(0).toInt();
            const int before = int(unused.size());
            if (unusedAfter > holds && unusedAfter > before)
                JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                                  "%1 批号 %2 现存 %3,保存后未出库的追溯码有 %4 个,多于现存数量;"
                                                  "请删去其中 %5 个追溯码后再保存,追溯码未保存")
                          .arg(batch.first().value(1).toString(), batch.first().value(2).toString())
                          .arg(holds)
                          .arg(unusedAfter)
                          .arg(unusedAfter - qMax(holds, before)));
            for (const int row : std::as_const(dropped))
                ZhiXingBangDing(QStringLiteral("DELETE FROM G_KC_R3 WHERE MINGXIJILUSN = :MINGXIJILUSN"),
                                {{QStringLiteral(":MINGXIJILUSN"), row}}, 1, failure);
            const QString target = QCoreApplication::translate("TFireBirdDataModule", "<%1> 批号 %2")
                                       .arg(batch.first().value(1).toString(), batch.first().value(2).toString());
            for (const QString& code : std::as_const(wanted)) {
                if (present.contains(code))
                    continue;
                JianChaXinZhuiSuMa(line.MLSN, line.MINGXIJILUSN, code, target);
                ZhiXingBangDing(
                    QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, RUKU_MINGXIJILUSN, "
                                   "MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) values (NEXT VALUE FOR SEQ_KB02 , "
                                   "FUN_GENUUID_D(), FUN_NOW() , :RUKU_MINGXIJILUSN, :MLSN, :ZHUISUMA, FALSE,FALSE )"),
                    {{QStringLiteral(":RUKU_MINGXIJILUSN"), line.MINGXIJILUSN},
                     {QStringLiteral(":MLSN"), line.MLSN},
                     {QStringLiteral(":ZHUISUMA"), code}},
                    1, failure);
            }
        }
    });
}

bool TFireBirdDataModule::ShiFangChuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                                               const int& documentSN)
{
    Q_UNUSED(login);
    const QString failure = QStringLiteral("update G_KC_R3 error!");
    return zhuiSuMaXieRu(this, ownTransaction, [&] {
        QList<QPair<int, QString>> issued;
        ShuoMingShiBai(QCoreApplication::translate("TFireBirdDataModule", "出库单 %1 的追溯码未能恢复为未出库"
                                                                          "(数据库拒绝了这次写入),请稍后重试")
                           .arg(documentSN),
                       [&] {
                           // The codes' items first (the lock order; held
                           // already inside the document's revocation), then
                           // the codes by item.
                           QList<int> items;
                           for (const QVariantList& row :
                                DuQu(QStringLiteral(" select MINGXIJILUSN, MLSN,ZHUISUMA         from G_KC_C3 WHERE  "
                                                    "CHUKU_DANJUHAO = :CHUKU_DANJUHAO ORDER BY MLSN, MINGXIJILUSN"),
                                     {{QStringLiteral(":CHUKU_DANJUHAO"), documentSN}})) {
                               issued.append({row[1].toInt(), row[2].toString()});
                               items << row[1].toInt();
                           }
                           SuoDingPinMu(items);
                           ZhiXingSQL(QStringLiteral("delete from G_KC_C3 where CHUKU_DANJUHAO = :CHUKU_DANJUHAO"),
                                      {{QStringLiteral(":CHUKU_DANJUHAO"), documentSN}});
                       });
        // Free again only where no other goods-out still holds the code.
        for (const auto& code : std::as_const(issued)) {
            const QString refused = QCoreApplication::translate("TFireBirdDataModule",
                                                                "追溯码 %1 未能恢复为未出库(数据库拒绝了这次写入),请稍后重试")
                                        .arg(code.second);
            ShuoMingShiBai(refused, [&] {
                ZhiXingBangDing(QStringLiteral("update G_KC_R3 A set A.SHIFOUSHIYONG = FALSE ,A.SHIFOUCHAILING=FALSE, "
                                               "A.R_LASTMODIFYTIME = FUN_NOW() "
                                               "WHERE A.MLSN = :MLSN1 AND A.ZHUISUMA = :ZHUISUMA1 AND NOT EXISTS(select 1 "
                                               "FROM G_KC_C3 B WHERE B.MLSN =:MLSN2 AND B.ZHUISUMA = :ZHUISUMA2)"),
                                {{QStringLiteral(":MLSN1"), code.first},
                                 {QStringLiteral(":ZHUISUMA1"), code.second},
                                 {QStringLiteral(":MLSN2"), code.first},
                                 {QStringLiteral(":ZHUISUMA2"), code.second}},
                                -1, failure);
            });
        }
    });
}

void TFireBirdDataModule::JianChaXinZhuiSuMa(const int mlsn, const int batch, const QString& code,
                                             const QString& target)
{
    const QVariantMap match{{QStringLiteral(":MLSN"), mlsn}, {QStringLiteral(":ZHUISUMA"), code}};
    // A pack that went out (also one dispensed as a code collected nowhere)
    // is not in stock again until its issue is revoked.
    const QVariant issue = DuQuZhi(QStringLiteral("SELECT FIRST 1 CHUKU_DANJUHAO FROM G_KC_C3 WHERE MLSN = :MLSN AND "
                                                  "ZHUISUMA = :ZHUISUMA ORDER BY MINGXIJILUSN"),
                                   match);
    if (issue.isValid())
        JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                          "追溯码 %1 已经出库(出库单 %2),不能再采集为 %3 未出库的追溯码,追溯码没有保存")
                  .arg(code, issue.toString(), target));
    QVariantMap other = match;
    other.insert(QStringLiteral(":B"), batch);
    const QList<QVariantList> held = DuQu(QStringLiteral("SELECT FIRST 1 B.MC, B.CHANPINPIHAO FROM G_KC_R3 C JOIN G_KC_R2 "
                                                         "B ON B.MINGXIJILUSN = C.RUKU_MINGXIJILUSN WHERE C.MLSN = :MLSN "
                                                         "AND C.ZHUISUMA = :ZHUISUMA AND C.RUKU_MINGXIJILUSN <> :B "
                                                         "ORDER BY C.RUKU_MINGXIJILUSN"),
                                          other);
    if (!held.isEmpty())
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "追溯码 %1 已采集在 <%2> 批号 %3 的入库记录中,"
                                                                 "一物一码,不能再采集到 %4,追溯码没有保存")
                  .arg(code, held.first().value(0).toString().trimmed(), held.first().value(1).toString().trimmed(),
                       target));
}

void TFireBirdDataModule::JuJueRuKuHangBuCunZai(const int mlsn, const int lineSN)
{
    // The revocation logged the line with its item's name and batch number;
    // a line never logged is named by its number.
    const QList<QVariantList> logged = DuQu(QStringLiteral("SELECT FIRST 1 MC, CHANPINPIHAO_1 FROM G_KC_R2_A2 WHERE MLSN = "
                                                           ":MLSN AND MINGXIJILUSN_1 = :B ORDER BY MINGXIJILUSN DESC"),
                                            {{QStringLiteral(":MLSN"), mlsn}, {QStringLiteral(":B"), lineSN}});
    QString name = logged.isEmpty() ? QString() : logged.first().value(0).toString().trimmed();
    if (name.isEmpty())
        name = DuQuZhi(QStringLiteral("SELECT MC FROM G_3MMX WHERE MLSN = :MLSN"), {{QStringLiteral(":MLSN"), mlsn}})
                   .toString()
                   .trimmed();
    if (name.isEmpty())
        name = QString::number(mlsn);
    const QString batchNumber = logged.isEmpty() ? QString() : logged.first().value(1).toString().trimmed();
    const QString batch
        = batchNumber.isEmpty()
              ? QCoreApplication::translate("TFireBirdDataModule", "入库明细 %1").arg(lineSN)
              : QCoreApplication::translate("TFireBirdDataModule", "批号 %1").arg(batchNumber);
    JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                      "<%1> %2 的入库记录已不存在,可能已在其他工作站撤销,追溯码没有保存")
              .arg(name, batch));
}
