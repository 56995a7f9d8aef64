// Charging: prepaid deductions and their reversal, arrears repayment, the
// order claim, charge slips, special prices and the revocation of a slip.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShouFeiSuoDing.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TShouFeiDanJiLu.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The account's total used, recomputed from its live deductions. Given the
// lowest balance the deduction may leave (0 without overdraft), only while the
// account still leaves that much after all of them, so two desks deducting at
// once never take it further whatever each read before.
// values: the patient bound to each of its placeholders.
QString kouKuanHeJiSQL(const int& patientSN, const std::optional<qint64>& floorCents, QVariantMap& values)
{
    const QString used = QStringLiteral("(SELECT COALESCE(SUM(B.JINE_K2), 0) FROM G_AE22_A3 B WHERE B.BINGRENSN = %1 "
                                        "AND (NOT B.ZUOFEIBIAOZHI))");
    QString sql = QStringLiteral("UPDATE G_AE22_A1 A SET A.R_LASTMODIFYTIME = FUN_NOW(), A.XJ_K2 = %1 "
                                 "WHERE A.BINGRENSN = :BINGRENSN")
                      .arg(used.arg(QStringLiteral(":BINGRENSN1")));
    values = {{QStringLiteral(":BINGRENSN"), patientSN}, {QStringLiteral(":BINGRENSN1"), patientSN}};
    if (floorCents) {
        sql += QStringLiteral(" AND (NOT A.ISLOCKED) AND COALESCE(A.XJ_K1, 0) - ")
               + used.arg(QStringLiteral(":BINGRENSN2")) + QStringLiteral(" >= CAST(:ZUIDI AS NUMERIC(18,2))");
        values.insert(QStringLiteral(":BINGRENSN2"), patientSN);
        values.insert(QStringLiteral(":ZUIDI"), jine::yuan(*floorCents));
    }
    return sql;
}

// A deduction refused because the balance moved since the operator was asked:
// the balance now and how far the deduction would take it.
QString yuEBianDongWenBen(const qint64& balanceCents, const qint64& amountCents)
{
    return QCoreApplication::translate("TFireBirdDataModule", "账户余额已经变动,本次扣款没有保存。\n%1\n请核对后重新扣款")
        .arg(TFireBirdDataModule::TouZhiShuoMing(balanceCents, amountCents));
}

// A money amount bound to a NUMERIC(18,2) column: whole cents.
QVariant qian(const double& amount)
{
    return jine::yuan(jine::fen(amount));
}

} // namespace

// ---- prepaid deductions ----

int TFireBirdDataModule::YuFuFeiKouKuan(const bool& ownTransaction, const int& patientSN, const int& userSN,
                                        const double& amount, const QString& kind, const QString& remark,
                                        const bool& overdraft, const std::optional<qint64>& zuiDiYuEFen)
{
    const qint64 cents = jine::fen(amount);
    // The lowest balance it may leave: 0 without overdraft; with it, what the
    // operator was shown, or nothing for an overdraft without a question.
    const std::optional<qint64> floor =
        !overdraft ? std::optional<qint64>(0)
                   : zuiDiYuEFen ? std::optional<qint64>(qMin<qint64>(*zuiDiYuEFen, 0)) : std::nullopt;
    // A refusal writes nothing; the caller hears it as the result, and its
    // reason is kept for the window.
    QString refused;
    bool shortBalance = false;
    auto refuse = [&](const QString& reason) { refused = reason; };
    if (Glo_BiJiaoShuZhi(amount, 0.0) != 1 || cents <= 0) {
        jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(RivaZedIre::T396_KouFeiDeJinEBi));
        return -1;
    }
    qint64 sn = -1;
    const bool ok = XieRu(ownTransaction, [&] {
        SheZhiTiJiaoShuoMing(tr("预付费扣款 %1 元(病人编号 %2)").arg(jine::wenBen(cents)).arg(patientSN),
                             tr("该人员预付费账户的扣款记录"));
        // The account before anything it guards is read: a payment or
        // deduction of another desk under way is waited for, and this one
        // goes on with the balance it left.
        if (!shoufei::suoDingZhangHu(*this, patientSN))
            return refuse(shoufei::meiYouZhangHuWenBen());
        const QList<QVariantList> account = DuQu(QStringLiteral("SELECT ISLOCKED, COALESCE(XJ_K1 - XJ_K2, 0) FROM "
                                                                "G_AE22_A1 WHERE BINGRENSN = :BINGRENSN"),
                                                 {{QStringLiteral(":BINGRENSN"), patientSN}});
        if (account.isEmpty())
            return refuse(shoufei::meiYouZhangHuWenBen());
        if (account.first()[0].toBool())
            return refuse(RivaZedIre::T388_ZheGeYuFuFeiZhang);
        // The balance as it is now, another desk's write included: never
        // further below zero than the operator was told.
        const qint64 balance = jine::fen(account.first()[1].toDouble());
        const QString shortReason =
            overdraft ? yuEBianDongWenBen(balance, cents) : RivaZedIre::T359_NiXuanZeBingRenYu;
        if (floor && balance - cents < *floor) {
            shortBalance = true;
            return refuse(shortReason);
        }
        sn = HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
        if (sn < 1)
            throw TShuJuCuoWu(QStringLiteral("SEQ_KB02 ERROR"));
        ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, "
                           "KOUFEIBEIZHU, ZUOFEIBIAOZHI, KOUFEIFANGSHI, ZUOFEIZHESN, ZUOFEISHIJIAN, GUANLIANDANJUHAO, "
                           "R_GUID, R_LASTMODIFYTIME) VALUES (:MINGXIJILUHAO, :BINGRENSN, :USERSN, FUN_NOW(), "
                           ":JINE_K2, :KOUFEIBEIZHU, FALSE, :KOUFEIFANGSHI, -1, NULL, -1, FUN_GENUUID_D(), FUN_NOW())"),
            {{QStringLiteral(":MINGXIJILUHAO"), sn},
             {QStringLiteral(":BINGRENSN"), patientSN},
             {QStringLiteral(":USERSN"), userSN},
             {QStringLiteral(":JINE_K2"), jine::yuan(cents)},
             {QStringLiteral(":KOUFEIBEIZHU"), sql::text(remark)},
             {QStringLiteral(":KOUFEIFANGSHI"), kind}},
            1, QStringLiteral("INSERT INTO G_AE22_A3 ERROR"));
        // Only while the account still leaves that much after all its live
        // deductions, whatever its stored total said.
        QVariantMap total;
        const QString totalSql = kouKuanHeJiSQL(patientSN, floor, total);
        if (ZhiXingBangDing(totalSql, total, -1, QStringLiteral("UPDATE G_AE22_A1 ERROR")) != 1) {
            shortBalance = true;
            JuJue(shortReason);
        }
    });
    if (!ok)
        return shortBalance ? 0 : -1;
    if (!refused.isEmpty()) {
        jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(refused));
        return shortBalance ? 0 : -1;
    }
    return static_cast<int>(sn);
}

QString TFireBirdDataModule::TouZhiShuoMing(const qint64& yuEFen, const qint64& kouKuanFen)
{
    const qint64 after = yuEFen - kouKuanFen;
    return QCoreApplication::translate("TFireBirdDataModule", "账户余额: %1,扣款后为 %2 (透支 %3)")
        .arg(jine::wenBen(yuEFen), jine::wenBen(after), jine::wenBen(-qMin<qint64>(after, 0)));
}

bool TFireBirdDataModule::ZuoFeiYuFuFeiKouKuan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                               const int& deductionSN, const bool& shanChu)
{
    // A row found other than it was read: changed meanwhile.
    const QString failure = BingFaChongTuWenBen();
    // A deduction that paid a live charge slip or a live arrears repayment:
    // its money comes back only with the revocation of that slip.
    const QString paidSomething = QStringLiteral(
        "((A.KOUFEIFANGSHI = :SHOUFEI AND EXISTS (SELECT 1 FROM G_AE23_A1 S WHERE S.SHOUFEIDANJUHAO = "
        "A.GUANLIANDANJUHAO)) OR (A.KOUFEIFANGSHI = :HUIKUAN AND EXISTS (SELECT 1 FROM G_AE23_GR_HK H WHERE "
        "H.MINGXIJILUSN = A.GUANLIANDANJUHAO)))");
    const QVariantMap values{{QStringLiteral(":MINGXIJILUHAO"), deductionSN},
                             {QStringLiteral(":SHOUFEI"), RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou},
                             {QStringLiteral(":HUIKUAN"), RivaZedIre::KouFeiFangShi_QianFeiHuiKuanDiKou}};
    const QVariantMap deduction{{QStringLiteral(":MINGXIJILUHAO"), deductionSN}};
    return XieRu(ownTransaction, [&] {
        // The account before the deduction is read, as every write on them.
        const QVariant patient = DuQuZhi(
            QStringLiteral("SELECT BINGRENSN FROM G_AE22_A3 WHERE MINGXIJILUHAO = :MINGXIJILUHAO"), deduction);
        // A revocation that removes its deductions names itself.
        if (!shanChu)
            SheZhiTiJiaoShuoMing(tr("预付费扣款记录的作废(病人编号 %1)").arg(patient.toInt()),
                                 tr("该人员预付费账户的扣款记录"));
        if (patient.isValid())
            shoufei::suoDingZhangHu(*this, patient.toInt());
        const QList<QVariantList> row = DuQu(QStringLiteral("SELECT COALESCE(A.BINGRENSN, -1), CASE WHEN ") + paidSomething
                                              + QStringLiteral(" THEN 1 ELSE 0 END FROM G_AE22_A3 A WHERE "
                                                               "A.MINGXIJILUHAO = :MINGXIJILUHAO"),
                                          values);
        // Deleted by another desk since it was listed.
        if (row.isEmpty())
            throw TShuJuCuoWu::GeiCaoZuoYuan(BingFaChongTuWenBen());
        if (shanChu) {
            ZhiXingJianCha(QStringLiteral("DELETE FROM G_AE22_A3 WHERE MINGXIJILUHAO = :MINGXIJILUHAO"), deduction, 1,
                           failure);
        } else {
            if (row.first()[1].toInt() == 1)
                JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                                  "这笔预付费扣款已用于收费单或欠费回款,只能随收费单撤销退回"));
            // A void deduction stays void with its first voider and time.
            if (DuQuZhi(QStringLiteral("SELECT 1 FROM G_AE22_A3 WHERE MINGXIJILUHAO = :MINGXIJILUHAO AND "
                                       "ZUOFEIBIAOZHI"),
                        values)
                    .isValid())
                JuJue(QCoreApplication::translate("TFireBirdDataModule", "这笔预付费扣款已经作废,不能再次作废"));
            // Voided only by the operator who entered it.
            JianChaXieZhe(QStringLiteral("SELECT A.USERSN, B.USERNAME FROM G_AE22_A3 A LEFT JOIN G_AE01_A1 B ON "
                                         "A.USERSN = B.USERSN WHERE A.MINGXIJILUHAO = :MINGXIJILUHAO"),
                          deduction, login.USERSN, RivaZedIre::T398_GaiBiKouFeiShiLu);
            QVariantMap voidValues = values;
            voidValues.insert(QStringLiteral(":ZUOFEIZHESN"), login.USERSN);
            ZhiXingBangDing(QStringLiteral("UPDATE G_AE22_A3 A SET A.ZUOFEIBIAOZHI = TRUE, A.ZUOFEISHIJIAN = FUN_NOW(), "
                                           "A.ZUOFEIZHESN = :ZUOFEIZHESN, A.R_LASTMODIFYTIME = FUN_NOW() WHERE "
                                           "A.MINGXIJILUHAO = :MINGXIJILUHAO AND (NOT A.ZUOFEIBIAOZHI) AND NOT ")
                                + paidSomething,
                            voidValues, 1, failure);
        }
        QVariantMap total;
        const QString totalSql = kouKuanHeJiSQL(row.first()[0].toInt(), std::nullopt, total);
        ZhiXingBangDing(totalSql, total, 1, failure);
    });
}

// ---- arrears repayment ----

bool TFireBirdDataModule::QianFeiHuiKuan(const TDengLuHuiHua& login, const int& patientSN, const int& slipSN,
                                         const double& outstanding, const double& amount, const QString& method)
{
    const qint64 cents = jine::fen(amount);
    const qint64 owed = jine::fen(outstanding);
    if (Glo_BiJiaoShuZhi(amount, 0.0) != 1 || cents <= 0 || cents > owed)
        return false;
    const qint64 repaymentSN = HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    if (repaymentSN < 1)
        return false;
    const bool prepaid = method == RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    // A row found other than it was read: changed meanwhile.
    const QString failure = BingFaChongTuWenBen();

    // The deduction belongs to the repayment's transaction: a failed
    // repayment takes it back with everything else. The account (the
    // deduction's) comes before the slip, as in every write; a slip revoked
    // meanwhile, also while this desk waited for that revocation, is refused
    // as revoked.
    return XieRu(true, [&] {
        SheZhiTiJiaoShuoMing(tr("收费单 %1 的欠费回款 %2 元").arg(slipSN).arg(jine::wenBen(cents)),
                             tr("收费单 %1 的回款记录").arg(slipSN));
        shoufei::buZaiJiuShuoMing(*this, slipSN, [&] {
            int deductionSN = -1;
            if (prepaid) {
                deductionSN = YuFuFeiKouKuan(false, patientSN, login.USERSN, jine::yuan(cents),
                                             RivaZedIre::KouFeiFangShi_QianFeiHuiKuanDiKou, QString(), false);
                if (deductionSN < 1)
                    JuJue(RivaZedIre::T359_NiXuanZeBingRenYu);
            }
            // Only while the arrears are still what the caller read, compared
            // as exact NUMERIC amounts, and only a slip of this patient.
            if (ZhiXingSQL(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K3 = XJ_A2K3 + CAST(:A2K3 AS NUMERIC(18,2)), "
                                          "R_LASTMODIFYTIME = FUN_NOW() WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO AND "
                                          "BINGRENSN = :BINGRENSN AND XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) = "
                                          "CAST(:QIANFEI AS NUMERIC(18,2))"),
                           {{QStringLiteral(":A2K3"), jine::yuan(cents)},
                            {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
                            {QStringLiteral(":BINGRENSN"), patientSN},
                            {QStringLiteral(":QIANFEI"), jine::yuan(owed)}})
                != 1)
            {
                // The slip is there: its arrears changed since they were read.
                const QVariant there = DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = "
                                                              ":SHOUFEIDANJUHAO AND BINGRENSN = :BINGRENSN"),
                                               {{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
                                                {QStringLiteral(":BINGRENSN"), patientSN}});
                if (there.toInt() > 0)
                    JuJue(BingFaChongTuWenBen());
                JuJue(QCoreApplication::translate("TFireBirdDataModule", "这张收费单已经不存在,可能已被撤销"));
            }
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, R_GUID, "
                                           "R_LASTMODIFYTIME, CAOZUOYUANSN, HUIKUANSHIJIAN, FUKUAN_A2) VALUES "
                                           "(:MINGXIJILUSN, :SHOUFEIDANJUHAO, :A2K3, FUN_GENUUID_D(), FUN_NOW(), "
                                           ":CAOZUOYUANSN, FUN_NOW(), :FUKUAN_A2)"),
                            {{QStringLiteral(":MINGXIJILUSN"), repaymentSN},
                             {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
                             {QStringLiteral(":A2K3"), jine::yuan(cents)},
                             {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
                             {QStringLiteral(":FUKUAN_A2"), method}},
                            1, QStringLiteral("INSERT G_AE23_GR_HK ERROR"));
            if (deductionSN > 0)
                ZhiXingJianCha(QStringLiteral("UPDATE G_AE22_A3 SET GUANLIANDANJUHAO = :GUANLIANDANJUHAO WHERE "
                                              "MINGXIJILUHAO = :MINGXIJILUHAO"),
                               {{QStringLiteral(":GUANLIANDANJUHAO"), repaymentSN},
                                {QStringLiteral(":MINGXIJILUHAO"), deductionSN}},
                               1, failure);
        });
    });
}

// ---- the order claim ----

bool TFireBirdDataModule::ZhanYongYiZhu(const bool& ownTransaction, const int& yiZhuSN,
                                        const QList<TShouFeiDanMingXiJiLu*>& jiJiaMingXi)
{
    const QString refused = RivaZedIre::T356_ZheGeYiZhuYiBei;
    return XieRu(ownTransaction, [&] {
        if (ZhiXingBangDing(QStringLiteral(" UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI =TRUE,SHOUFEIDANJUHAO =-1 WHERE "
                                           "(NOT SHIFOUDAIBAN) AND (NOT SHOUFEIBIAOZHI) AND YIZHUJILUSN = :YIZHUJILUSN"),
                            {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, -1, refused)
            != 1)
            JuJue(refused);

        // What was priced: per item (the charging windows price one line per
        // item) its whole quantity and its list and executed amounts; the
        // executed amount carries every discount and special price.
        struct Line {
            qint64 quantity = 0;
            TShouFeiDanMingXiJiLu::NaYuan listAmount = 0;
            TShouFeiDanMingXiJiLu::NaYuan amount = 0;
            bool operator!=(const Line& o) const
            {
                return quantity != o.quantity || listAmount != o.listAmount || amount != o.amount;
            }
        };
        QHash<int, Line> priced;
        for (const TShouFeiDanMingXiJiLu* line : jiJiaMingXi) {
            if (!line || priced.contains(line->MLSN))
                JuJue(refused);
            priced.insert(line->MLSN, {line->SL, line->NaJinE_K1(), line->NaJinE_K2()});
        }
        // The order's chargeable lines as they are now, priced the same way: a
        // doctor's save after the pricing changed them (a save still running
        // conflicts with the claim above instead). Grouped by an expression, so
        // the order's own index is used rather than a walk along the item
        // index of all orders.
        const QList<QVariantList> rows = DuQu(
            QStringLiteral("SELECT A.MLSN + 0, SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), SUM(A.YONGLIANG * A.PINDU * "
                           "A.TIANSHU * A.DANJIA_K1), SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2), MAX(A.MC), "
                           "MAX(A.DW) FROM G_YIZHU_A2 A WHERE (NOT A.SHIFOUZIBEI) AND A.YIZHUJILUSN = :YIZHUJILUSN "
                           "GROUP BY A.MLSN + 0"),
            {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}});
        if (rows.size() != priced.size())
            JuJue(refused);
        for (const QVariantList& row : rows) {
            TShouFeiDanMingXiJiLu now;
            now.SheZhiDingDanHeJi(row[1].toDouble(), row[2].toDouble(), row[3].toDouble());
            now.MC = row[4].toString();
            now.DW = row[5].toString();
            // Less than one unit is neither issued nor charged.
            const QString tooLittle = now.BuZuYiGeDanWei();
            if (!tooLittle.isEmpty())
                JuJue(tooLittle);
            const auto p = priced.constFind(row[0].toInt());
            if (p == priced.cend() || *p != Line{now.SL, now.NaJinE_K1(), now.NaJinE_K2()})
                JuJue(refused);
        }
    });
}

// ---- charge slips ----

bool TFireBirdDataModule::ShengChengShouFeiDan(const bool& ownTransaction, const TShouFeiDanJiLu& head,
                                               const QList<TShouFeiDanMingXiJiLu*>& lines, const int& chuKuDanSN,
                                               const int& yiZhuSN, const int& kouKuanSN)
{
    const QString headFailure = QStringLiteral("INSERT G_AE23_A1 ERROR");
    const QString lineFailure = QStringLiteral("INSERT G_AE23_A2 ERROR");
    return XieRu(ownTransaction, [&] {
        SheZhiTiJiaoShuoMing(tr("收费单 %1").arg(head.SHOUFEIDANJUHAO),
                             tr("收费单查询中的收费单 %1").arg(head.SHOUFEIDANJUHAO));
        // Payable parts and paid amounts are whole cents; nothing is paid
        // beyond what is payable, so the arrears are never below 0.
        const qint64 a1k2 = jine::fen(head.XJ_A1K2), a1k3 = jine::fen(head.XJ_A1K3);
        const qint64 a2k2 = jine::fen(head.XJ_A2K2), a2k3 = jine::fen(head.XJ_A2K3);
        if (a1k2 < 0 || a2k2 < 0 || a1k3 < 0 || a2k3 < 0 || a1k3 > a1k2 || a2k3 > a2k2)
            throw TShuJuCuoWu(headFailure);
        ZhiXingBangDing(
            QStringLiteral(
                "INSERT INTO G_AE23_A1 (SHOUFEIDANPICIHAO, SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, R_GUID, "
                "R_LASTMODIFYTIME, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A1K3, XJ_A1K4, "
                "XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K3_Init, XJ_A2K4, YISHENGSN, KESHISN, BZXX, YAOPINCAILIAOCHUKU, "
                "SHOUFEIFANGSHI, MENZHENZHENDUAN, ICDBIANMA) VALUES (:SHOUFEIDANPICIHAO, :SHOUFEIDANJUHAO, "
                ":SHOUFEIYUANSN, FUN_NOW(), FUN_GENUUID_D(), FUN_NOW(), :BINGRENSN, :XM, :XB, :FUKUAN_A1, "
                ":FUKUAN_A2, :XJ_A1K1, :XJ_A1K2, :XJ_A1K3, 0, :XJ_A2K1, :XJ_A2K2, :XJ_A2K3, :XJ_A2K3_Init, 0, "
                ":YISHENGSN, :KESHISN, :BZXX, :YAOPINCAILIAOCHUKU, :SHOUFEIFANGSHI, :MENZHENZHENDUAN, :ICDBIANMA)"),
            {{QStringLiteral(":SHOUFEIDANPICIHAO"), head.SHOUFEIDANPICIHAO},
             {QStringLiteral(":SHOUFEIDANJUHAO"), head.SHOUFEIDANJUHAO},
             {QStringLiteral(":SHOUFEIYUANSN"), head.SHOUFEIYUANSN},
             {QStringLiteral(":BINGRENSN"), head.BINGRENSN},
             {QStringLiteral(":XM"), sql::text(head.XM)},
             {QStringLiteral(":XB"), sql::text(head.XB)},
             {QStringLiteral(":FUKUAN_A1"), sql::text(head.FUKUAN_A1)},
             {QStringLiteral(":FUKUAN_A2"), sql::text(head.FUKUAN_A2)},
             {QStringLiteral(":XJ_A1K1"), qian(head.XJ_A1K1)},
             {QStringLiteral(":XJ_A1K2"), jine::yuan(a1k2)},
             {QStringLiteral(":XJ_A1K3"), jine::yuan(a1k3)},
             {QStringLiteral(":XJ_A2K1"), qian(head.XJ_A2K1)},
             {QStringLiteral(":XJ_A2K2"), jine::yuan(a2k2)},
             {QStringLiteral(":XJ_A2K3"), jine::yuan(a2k3)},
             {QStringLiteral(":XJ_A2K3_Init"), jine::yuan(a2k3)},
             {QStringLiteral(":YISHENGSN"), head.YISHENGSN},
             {QStringLiteral(":KESHISN"), head.KESHISN},
             {QStringLiteral(":BZXX"), sql::text(head.BZXX)},
             {QStringLiteral(":YAOPINCAILIAOCHUKU"), sql::text(head.YAOPINCAILIAOCHUKU)},
             {QStringLiteral(":SHOUFEIFANGSHI"), sql::text(head.SHOUFEIFANGSHI)},
             {QStringLiteral(":MENZHENZHENDUAN"), sql::text(head.MENZHENZHENDUAN)},
             {QStringLiteral(":ICDBIANMA"), sql::text(head.ICDBIANMA)}},
            1, headFailure);

        for (const TShouFeiDanMingXiJiLu* line : lines) {
            // A line of another slip would be left without its head.
            if (!line || line->SHOUFEIDANJUHAO != head.SHOUFEIDANJUHAO)
                throw TShuJuCuoWu(lineFailure);
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, "
                                           "DJ_K1, DJ_K2, YPSFJY, YBLB) VALUES (:SHOUFEIDANJUHAO, :MINGXIJILUSN, :MLSN, "
                                           ":MC, :GG, :DW, :SL, :DJ_K1, :DJ_K2, :YPSFJY, :YBLB)"),
                            {{QStringLiteral(":SHOUFEIDANJUHAO"), line->SHOUFEIDANJUHAO},
                             {QStringLiteral(":MINGXIJILUSN"), line->MINGXIJILUSN},
                             {QStringLiteral(":MLSN"), line->MLSN},
                             {QStringLiteral(":MC"), sql::text(line->MC)},
                             {QStringLiteral(":GG"), sql::text(line->GG)},
                             {QStringLiteral(":DW"), sql::text(line->DW)},
                             {QStringLiteral(":SL"), line->SL},
                             {QStringLiteral(":DJ_K1"), line->DJ_K1},
                             {QStringLiteral(":DJ_K2"), line->DJ_K2},
                             {QStringLiteral(":YPSFJY"), line->YPSFJY},
                             {QStringLiteral(":YBLB"), sql::text(line->YBLB)}},
                            1, lineFailure);
        }

        // Each link takes only what is still free, so nothing is tied to two slips.
        if (chuKuDanSN > 0)
            ZhiXingBangDing(QStringLiteral("UPDATE G_KC_C1 SET SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO, R_LASTMODIFYTIME = "
                                           "FUN_NOW() WHERE CHUKUDANJUHAO = :CHUKUDANJUHAO AND "
                                           "COALESCE(SHOUFEIDANJUHAO, -1) < 1"),
                            {{QStringLiteral(":SHOUFEIDANJUHAO"), head.SHOUFEIDANJUHAO},
                             {QStringLiteral(":CHUKUDANJUHAO"), chuKuDanSN}},
                            1, QStringLiteral("UPDATE G_KC_C1 ERROR"));
        if (yiZhuSN > 0)
            ZhiXingBangDing(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, R_LASTMODIFYTIME = FUN_NOW(), "
                                           "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO WHERE YIZHUJILUSN = :YIZHUJILUSN AND "
                                           "SHOUFEIBIAOZHI AND SHOUFEIDANJUHAO = -1 AND BINGRENSN = :BINGRENSN"),
                            {{QStringLiteral(":SHOUFEIDANJUHAO"), head.SHOUFEIDANJUHAO},
                             {QStringLiteral(":YIZHUJILUSN"), yiZhuSN},
                             {QStringLiteral(":BINGRENSN"), head.BINGRENSN}},
                            1, QStringLiteral("UPDATE G_YIZHU_A1 ERROR"));
        // The personal part paid from the prepaid account is exactly the
        // charge deduction that paid it, and only such a slip has one.
        const QString deductionFailure = QStringLiteral("UPDATE G_AE22_A3 ERROR");
        if ((head.FUKUAN_A2 == RivaZedIre::FuKuanA2_YuFuFeiDiKou) != (kouKuanSN > 0))
            throw TShuJuCuoWu(deductionFailure);
        if (kouKuanSN > 0)
            ZhiXingBangDing(QStringLiteral("UPDATE G_AE22_A3 SET GUANLIANDANJUHAO = :SHOUFEIDANJUHAO, R_LASTMODIFYTIME "
                                           "= FUN_NOW() WHERE MINGXIJILUHAO = :MINGXIJILUHAO AND BINGRENSN = "
                                           ":BINGRENSN AND GUANLIANDANJUHAO = -1 AND (NOT ZUOFEIBIAOZHI) AND "
                                           "KOUFEIFANGSHI = :KOUFEIFANGSHI AND JINE_K2 = :JINE_K2"),
                            {{QStringLiteral(":SHOUFEIDANJUHAO"), head.SHOUFEIDANJUHAO},
                             {QStringLiteral(":JINE_K2"), jine::yuan(a2k3)},
                             {QStringLiteral(":MINGXIJILUHAO"), kouKuanSN},
                             {QStringLiteral(":BINGRENSN"), head.BINGRENSN},
                             {QStringLiteral(":KOUFEIFANGSHI"), RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou}},
                            1, deductionFailure);

        // No active membership is no failure.
        ChongSuanHuiYuanJiFen(false, head.BINGRENSN);
    });
}

double TFireBirdDataModule::HuoQuTeJia(const int& MLSN)
{
    // A read that fails throws: a price charged in full for want of a
    // special price is not "no special price".
    if (!ShiFouYiLianJie())
        throw TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "数据库没有连接,无法读取特价"));
    const QVariant price = DuQuZhi(QStringLiteral("SELECT TEJIA FROM G_3MMX_A4B1 WHERE MLSN = :MLSN AND FUN_NOW() >= "
                                                  "KAISHISHIJIAN AND FUN_NOW() <= JIEZHISHIJIAN"),
                                   {{QStringLiteral(":MLSN"), MLSN}});
    return price.isValid() && !price.isNull() ? price.toDouble() : -1.0;
}

QHash<int, double> TFireBirdDataModule::HuoQuTeJia(const QList<int>& MLSN)
{
    if (!ShiFouYiLianJie())
        throw TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "数据库没有连接,无法读取特价"));
    QList<int> items = MLSN;
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    QHash<int, double> prices;
    // A member list of the engine holds at most 1 500 values.
    for (qsizetype from = 0; from < items.size(); from += 500) {
        const QList<int> part = items.mid(from, 500);
        QStringList marks;
        QVariantMap values;
        for (int i = 0; i < part.size(); ++i) {
            marks << QStringLiteral(":MLSN%1").arg(i);
            values.insert(marks.last(), part.at(i));
        }
        const QList<QVariantList> rows =
            DuQu(QStringLiteral("SELECT MLSN, TEJIA FROM G_3MMX_A4B1 WHERE MLSN IN (%1) AND FUN_NOW() >= KAISHISHIJIAN "
                                "AND FUN_NOW() <= JIEZHISHIJIAN")
                     .arg(marks.join(QStringLiteral(", "))),
                 values);
        // An item's first row counts (an empty price is none).
        QSet<int> seen;
        for (const QVariantList& row : rows) {
            const int item = row.value(0).toInt();
            if (!seen.contains(item) && !row.value(1).isNull())
                prices.insert(item, row.value(1).toDouble());
            seen.insert(item);
        }
    }
    return prices;
}

void TFireBirdDataModule::FenTanLieBiaoJinE(const double& listTotal, const double& payableTotal,
                                            const double& personalPayable, const double& otherPayable,
                                            double& personalList, double& otherList)
{
    // In whole cents: the other payer's share, and the personal part as the
    // rest, so the two always add up to the list total.
    const qint64 total = jine::fen(listTotal);
    const qint64 payable = jine::fen(payableTotal);
    Q_UNUSED(personalPayable);
    const qint64 other = payable == 0 ? 0 : jine::fenTan(total, jine::fen(otherPayable), payable);
    personalList = jine::yuan(total - other);
    otherList = jine::yuan(other);
}

// ---- revocation of a charge slip ----

bool TFireBirdDataModule::CheXiaoShouFeiDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                            const int& slipSN, const QString& remark, const bool& archive)
{
    const QVariantMap slipValue{{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    const QVariant exists = ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = "
                                                        ":SHOUFEIDANJUHAO"),
                                         slipValue, QStringLiteral("INTEGER"));
    if (!exists.isValid())
        return false;
    if (exists.toInt() < 1) {
        // Told why: revoked at another desk, or no such slip.
        jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(shoufei::buZaiWenBen(*this, slipSN)));
        return false;
    }
    auto numbers = [&](const QString& sql, const QVariantMap& values) {
        QList<int> out;
        for (const QVariantList& row : DuQu(sql, values))
            out << row[0].toInt();
        return out;
    };
    // The system's day limit holds here too, whichever window asked.
    auto withinLimit = [&] {
        const QList<QVariantList> head = DuQu(QStringLiteral("SELECT SHOUFEISHIJIAN, FUN_NOW() FROM G_AE23_A1 WHERE "
                                                             "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                                              slipValue);
        if (head.isEmpty())
            JuJue(shoufei::buZaiWenBen(*this, slipSN));
        const uint limit = login.XiTongCanShu.TS_CHEXIAOSHOUFEIDAN;
        if (limit < static_cast<uint>(Glo_KuaDuTianShu(head.first()[0].toDateTime(), head.first()[1].toDateTime())))
            JuJue(RivaZedIre::T374_ShouFeiDanYiJingChao.arg(limit));
    };

    // The rows go in the module's lock order: prepaid account, order, items,
    // goods-out documents, slip, membership. What the account and the slip
    // guard (the deductions, repayments and write-offs) is read once both are
    // held: a repayment another desk commits before is revoked with the slip,
    // one that comes later waits and then finds the slip revoked.
    return XieRu(ownTransaction, [&] {
        // A stored revocation shows in the revoked slips, not as a slip gone.
        SheZhiTiJiaoShuoMing(tr("收费单 %1 的撤销").arg(slipSN), tr("已撤销收费单据查询中的收费单 %1").arg(slipSN));
        int patient = -1;
        // Until the slip is held, another desk may revoke it: a failure then
        // says so.
        shoufei::buZaiJiuShuoMing(*this, slipSN, [&] {
            patient = DuQuZhi(QStringLiteral("SELECT BINGRENSN FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = "
                                             ":SHOUFEIDANJUHAO"),
                              slipValue)
                          .toInt();
            withinLimit();
            shoufei::suoDingZhangHu(*this, patient);
            for (const int order : numbers(QStringLiteral("SELECT YIZHUJILUSN FROM G_YIZHU_A1 WHERE SHOUFEIDANJUHAO = "
                                                          ":SHOUFEIDANJUHAO ORDER BY YIZHUJILUSN"),
                                           slipValue)) {
                ZhiXingJianCha(QStringLiteral("UPDATE G_YIZHU_A1 SET R_LASTMODIFYTIME = FUN_NOW(), SHOUFEIBIAOZHI = "
                                              "FALSE, SHOUFEIDANJUHAO = -1 WHERE YIZHUJILUSN = :YIZHUJILUSN AND "
                                              "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                               {{QStringLiteral(":YIZHUJILUSN"), order}, {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}},
                               1, QStringLiteral("UPDATE G_YIZHU_A1 ERROR"));
            }
            // The items of the slip's lines before any of their batches: a
            // dispense or later stock-out of the slip at another desk takes
            // them first too, so it comes wholly before this revocation (its
            // document is read next) or waits and then finds the slip gone.
            SuoDingPinMu(numbers(QStringLiteral("SELECT DISTINCT MLSN FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = "
                                                ":SHOUFEIDANJUHAO AND MLSN IS NOT NULL"),
                                 slipValue));
            // Every goods-out document issued for the slip (a slip has at most one).
            for (const int document : numbers(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE "
                                                             "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO ORDER BY CHUKUDANJUHAO"),
                                              slipValue)) {
                if (!CheXiaoChuKuDan(false, login, document, RivaZedIre::T340_CheXiaoShouFeiDanJu, slipSN))
                    throw ShangCiCuoWu(); // its own reason
            }
            CeShiGouZi(CeShiDian::ChuKuDanYiCheXiao);
            shoufei::suoDingShouFeiDan(*this, slipSN);
        });
        // Read again now that it is held: a correction may have moved it.
        withinLimit();

        // The deduction that paid the slip, and the live ones that paid its
        // repayments.
        QVariantMap kinds = slipValue;
        kinds.insert(QStringLiteral(":SHOUFEI"), RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou);
        kinds.insert(QStringLiteral(":HUIKUAN"), RivaZedIre::KouFeiFangShi_QianFeiHuiKuanDiKou);
        const QList<int> deductions
            = numbers(QStringLiteral("SELECT MINGXIJILUHAO FROM G_AE22_A3 WHERE KOUFEIFANGSHI = :SHOUFEI AND "
                                     "GUANLIANDANJUHAO = :SHOUFEIDANJUHAO UNION ALL SELECT A.MINGXIJILUHAO FROM "
                                     "G_AE22_A3 A INNER JOIN G_AE23_GR_HK B ON A.GUANLIANDANJUHAO = B.MINGXIJILUSN "
                                     "WHERE (NOT A.ZUOFEIBIAOZHI) AND A.KOUFEIFANGSHI = :HUIKUAN AND "
                                     "B.SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO ORDER BY 1"),
                      kinds);
        for (const int deduction : deductions) {
            if (!ZuoFeiYuFuFeiKouKuan(false, login, deduction, true))
                throw ShangCiCuoWu(); // its own reason
        }
        // Repayments and write-offs go with the slip into the archive, so the
        // cash once received keeps its trail.
        if (archive) {
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE23_GR_HKT2 (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, R_GUID, "
                                           "R_LASTMODIFYTIME, CAOZUOYUANSN, HUIKUANSHIJIAN, FUKUAN_A2) SELECT "
                                           "MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, "
                                           "HUIKUANSHIJIAN, FUKUAN_A2 FROM G_AE23_GR_HK WHERE SHOUFEIDANJUHAO = "
                                           ":SHOUFEIDANJUHAO"),
                            slipValue, -1, QStringLiteral("INSERT G_AE23_GR_HKT2 ERROR"));
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE23_GR_HXT2 (SHOUFEIDANJUHAO, A2K4, R_GUID, R_LASTMODIFYTIME, "
                                           "CAOZUOYUANSN, HEXIAOSHIJIAN) SELECT SHOUFEIDANJUHAO, A2K4, R_GUID, "
                                           "R_LASTMODIFYTIME, CAOZUOYUANSN, HEXIAOSHIJIAN FROM G_AE23_GR_HX WHERE "
                                           "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                            slipValue, -1, QStringLiteral("INSERT G_AE23_GR_HXT2 ERROR"));
        }
        ZhiXingSQL(QStringLiteral("DELETE FROM G_AE23_GR_HK WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"), slipValue);
        ZhiXingSQL(QStringLiteral("DELETE FROM G_AE23_GR_HX WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"), slipValue);

        const int lineCount = DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = "
                                                     ":SHOUFEIDANJUHAO"),
                                      slipValue)
                                  .toInt();
        if (archive) {
            ZhiXingBangDing(
                QStringLiteral(
                    "INSERT INTO G_AE23_A1T2 (SHOUFEIDANPICIHAO, SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, "
                    "R_GUID, R_LASTMODIFYTIME, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A1K3, "
                    "XJ_A1K4, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K3_Init, XJ_A2K4, YISHENGSN, KESHISN, BZXX, "
                    "YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, MENZHENZHENDUAN, ICDBIANMA, CHEXIAOSHIJIAN, CHEXIAOZHESN, "
                    "CHEXIAOBEIZHUXINXI, ZHENGHOUBIANMA, ZHENGHOUMINGCHENG) SELECT SHOUFEIDANPICIHAO, "
                    "SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, R_GUID, FUN_NOW(), BINGRENSN, XM, XB, FUKUAN_A1, "
                    "FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A1K3, XJ_A1K4, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K3_Init, XJ_A2K4, "
                    "YISHENGSN, KESHISN, BZXX, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, MENZHENZHENDUAN, ICDBIANMA, "
                    "FUN_NOW(), CAST(:CHEXIAOZHESN AS INTEGER), CAST(:CHEXIAOBEIZHUXINXI AS VARCHAR(200)), "
                    "ZHENGHOUBIANMA, ZHENGHOUMINGCHENG FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                {{QStringLiteral(":CHEXIAOZHESN"), login.USERSN},
                 {QStringLiteral(":CHEXIAOBEIZHUXINXI"), sql::text(remark.trimmed())},
                 {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}},
                1, QStringLiteral("INSERT G_AE23_A1T2 ERROR"));
            // A slip without lines archives its head alone.
            ZhiXingJianCha(QStringLiteral("INSERT INTO G_AE23_A2T2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, "
                                          "DJ_K1, DJ_K2, YPSFJY, YBLB) SELECT SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, "
                                          "GG, DW, SL, DJ_K1, DJ_K2, YPSFJY, YBLB FROM G_AE23_A2 WHERE "
                                          "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                           slipValue, lineCount, QStringLiteral("INSERT G_AE23_A2T2 ERROR"));
        }
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"), slipValue,
                       lineCount, QStringLiteral("DELETE G_AE23_A2 ERROR"));
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"), slipValue, 1,
                       QStringLiteral("DELETE G_AE23_A1 ERROR"));
        // Deleted, the slip takes no stock-out any more: a dispense or later
        // stock-out of it marks the slip last, finds it gone and rolls its
        // document back. A document that another desk linked to the slip and
        // committed after the read above all the same goes with the slip; its
        // items are held already, and the batches and documents of an item are
        // written only by a desk holding the item, so going back to them
        // waits for nobody.
        for (const int document : numbers(QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = "
                                                         ":SHOUFEIDANJUHAO ORDER BY CHUKUDANJUHAO"),
                                          slipValue)) {
            if (!CheXiaoChuKuDan(false, login, document, RivaZedIre::T340_CheXiaoShouFeiDanJu, slipSN))
                throw ShangCiCuoWu();
        }
        if (patient > 0)
            ChongSuanHuiYuanJiFen(false, patient);
    });
}
