// Prepaid accounts, charge-slip corrections and the arrears write-off.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShouFeiSuoDing.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>

namespace {

using jine::fen;
using jine::yuan;

// The patient is bound at :BINGRENSN.
const QString zhangHuHeJiSQL = QStringLiteral(
    "UPDATE G_AE22_A1 A SET A.R_LASTMODIFYTIME = FUN_NOW(), A.XJ_K1 = (SELECT COALESCE(SUM(B.JINE_K1), 0) FROM "
    "G_AE22_A2 B WHERE A.BINGRENSN = B.BINGRENSN AND (NOT B.ZUOFEIBIAOZHI) AND B.BINGRENSN = :BINGRENSN) WHERE "
    "A.BINGRENSN = :BINGRENSN");

} // namespace

// ---- prepaid accounts ----

bool TFireBirdDataModule::GeRenKaiHu(const int& patientSN, const int& userSN)
{
    return XieRu(true, [&] {
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE22_A1 (BINGRENSN, R_GUID, R_LASTMODIFYTIME, XJ_K1, XJ_K2, "
                                       "CHUANGJIANSHIJIAN, ISLOCKED, USERSN) VALUES (:BINGRENSN, FUN_GENUUID_D(), "
                                       "FUN_NOW(), 0.0, 0.0, FUN_NOW(), FALSE, :USERSN)"),
                        {{QStringLiteral(":BINGRENSN"), patientSN}, {QStringLiteral(":USERSN"), userSN}}, 1,
                        QStringLiteral("INSERT INTO G_AE22_A1 ERROR!"));
    });
}

bool TFireBirdDataModule::SuoDingJieSuoGeRenZhangHu(const int& patientSN, const bool& lock)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("UPDATE G_AE22_A1 SET R_LASTMODIFYTIME = FUN_NOW(), ISLOCKED = :ISLOCKED "
                                      "WHERE BINGRENSN = :BINGRENSN"),
                       {{QStringLiteral(":ISLOCKED"), lock}, {QStringLiteral(":BINGRENSN"), patientSN}}, 1,
                       QStringLiteral("UPDATE G_AE22_A1 Error!"));
    });
}

bool TFireBirdDataModule::YuFuFeiJiaoNa(const int& patientSN, const int& userSN, const double& amount,
                                        const QString& method, const QString& note)
{
    return XieRu(true, [&] {
        SheZhiTiJiaoShuoMing(tr("预付费缴费 %1 元(病人编号 %2)").arg(jine::wenBen(fen(amount))).arg(patientSN),
                             tr("该人员预付费账户的缴费记录"));
        // The account first, as every write on it: a payment or deduction of
        // another desk under way is waited for, then the totals are taken
        // from every entry as it stands.
        if (!shoufei::suoDingZhangHu(*this, patientSN))
            JuJue(shoufei::meiYouZhangHuWenBen());
        ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, JIAOFEIBEIZHU, "
                           "ZUOFEIBIAOZHI, JIAOFEIFANGSHI, ZUOFEIZHESN, ZUOFEISHIJIAN) VALUES (:BINGRENSN, :USERSN, "
                           "FUN_NOW(), :JINE_K1, :JIAOFEIBEIZHU, FALSE, :JIAOFEIFANGSHI, -1, NULL)"),
            {{QStringLiteral(":BINGRENSN"), patientSN},
             {QStringLiteral(":USERSN"), userSN},
             {QStringLiteral(":JINE_K1"), yuan(fen(amount))},
             {QStringLiteral(":JIAOFEIBEIZHU"), note},
             {QStringLiteral(":JIAOFEIFANGSHI"), method}},
            1, QStringLiteral("INSERT INTO G_AE22_A2 ERROR"));
        ZhiXingJianCha(zhangHuHeJiSQL, {{QStringLiteral(":BINGRENSN"), patientSN}}, 1, QStringLiteral("UPDATE INTO G_AE22_A1 ERROR"));
    });
}

bool TFireBirdDataModule::ZuoFeiYuFuFeiJiaoNa(const int& patientSN, const int& userSN, const int& paymentSN)
{
    return XieRu(true, [&] {
        SheZhiTiJiaoShuoMing(tr("预付费缴费记录的作废(病人编号 %1)").arg(patientSN), tr("该人员预付费账户的缴费记录"));
        // The account before its payment, as every write on them.
        shoufei::suoDingZhangHu(*this, patientSN);
        const QVariantMap values{{QStringLiteral(":ZUOFEIZHESN"), userSN},
                                 {QStringLiteral(":MINGXIJILUHAO"), paymentSN},
                                 {QStringLiteral(":BINGRENSN"), patientSN}};
        // Only the operator who entered a live payment voids it.
        JianChaXieZhe(QStringLiteral("SELECT A.USERSN, B.USERNAME FROM G_AE22_A2 A LEFT JOIN G_AE01_A1 B ON "
                                     "A.USERSN = B.USERSN WHERE A.MINGXIJILUHAO = :MINGXIJILUHAO AND A.BINGRENSN = "
                                     ":BINGRENSN AND (NOT A.ZUOFEIBIAOZHI)"),
                      values, userSN, RivaZedIre::T394_GaiBiJiaoFeiShiLu);
        // Only a live payment of this patient's own account: a second void
        // keeps who voided it first and when.
        ZhiXingJianCha(QStringLiteral("UPDATE G_AE22_A2 SET ZUOFEIBIAOZHI = TRUE, ZUOFEIZHESN = :ZUOFEIZHESN, "
                                      "ZUOFEISHIJIAN = FUN_NOW() WHERE MINGXIJILUHAO = :MINGXIJILUHAO AND BINGRENSN = "
                                      ":BINGRENSN AND (NOT ZUOFEIBIAOZHI)"),
                       values, 1, QStringLiteral("UPDATE INTO G_AE22_A2 ERROR"));
        ZhiXingJianCha(zhangHuHeJiSQL, {{QStringLiteral(":BINGRENSN"), patientSN}}, 1, QStringLiteral("UPDATE INTO G_AE22_A2 ERROR"));
    });
}

// ---- charge-slip corrections and arrears write-off ----

bool TFireBirdDataModule::JiuCuoShouFeiDan(const TDengLuHuiHua& login, const int& slipSN, const QVariant& chargeTime,
                                           const QVariant& cashierSN, const QVariant& doctorSN,
                                           const QVariant& departmentSN, const QVariant& personalMethod,
                                           const QVariant& otherMethod)
{
    struct Field {
        QString column;
        const QVariant& value;
        QMetaType type; // of the NULL logged when the field is not corrected
    };
    const Field fields[] = {
        {QStringLiteral("SHOUFEISHIJIAN"), chargeTime, QMetaType::fromType<QDateTime>()},
        {QStringLiteral("SHOUFEIYUANSN"), cashierSN, QMetaType::fromType<int>()},
        {QStringLiteral("YISHENGSN"), doctorSN, QMetaType::fromType<int>()},
        {QStringLiteral("KESHISN"), departmentSN, QMetaType::fromType<int>()},
        {QStringLiteral("FUKUAN_A2"), personalMethod, QMetaType::fromType<QString>()},
        {QStringLiteral("FUKUAN_A1"), otherMethod, QMetaType::fromType<QString>()},
    };
    QString update = QStringLiteral("UPDATE G_AE23_A1 SET R_LASTMODIFYTIME = FUN_NOW()");
    QVariantMap updateValues;
    QVariantMap logValues{{QStringLiteral(":CAOZUOYUANSN"), login.USERSN}};
    for (const Field& f : fields) {
        const QString after = QLatin1Char(':') + f.column + QStringLiteral("_2");
        if (f.value.isValid()) {
            update += QStringLiteral(", %1 = :%1").arg(f.column);
            updateValues.insert(QLatin1Char(':') + f.column, f.value);
            logValues.insert(after, f.value);
        } else {
            logValues.insert(after, QVariant(f.type));
        }
    }
    update += QStringLiteral(" WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO");
    updateValues.insert(QStringLiteral(":SHOUFEIDANJUHAO"), slipSN);
    logValues.insert(QStringLiteral(":SHOUFEIDANJUHAO"), slipSN);

    // The before-values are read by the insert itself, inside the transaction
    // that then changes the slip.
    const QString log = QStringLiteral(
        "INSERT INTO G_AE23_A1_A1 (MINGXIJILUSN, CAOZUOYUANSN, XIUGAISHIJIAN, R_GUID, R_LASTMODIFYTIME, "
        "XIUGAIBEIZHUXINXI, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, FUKUAN_A1_1, FUKUAN_A2_1, SHOUFEIYUANSN_1, "
        "SHOUFEISHIJIAN_1, YISHENGSN_1, KESHISN_1, FUKUAN_A1_2, FUKUAN_A2_2, SHOUFEIYUANSN_2, SHOUFEISHIJIAN_2, "
        "YISHENGSN_2, KESHISN_2) "
        "SELECT NEXT VALUE FOR SEQ_KB02, CAST(:CAOZUOYUANSN AS INTEGER), FUN_NOW(), FUN_GENUUID_D(), FUN_NOW(), "
        "NULL, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, SHOUFEIYUANSN, SHOUFEISHIJIAN, "
        "YISHENGSN, KESHISN, CAST(:FUKUAN_A1_2 AS VARCHAR(20)), CAST(:FUKUAN_A2_2 AS VARCHAR(20)), "
        "CAST(:SHOUFEIYUANSN_2 AS INTEGER), CAST(:SHOUFEISHIJIAN_2 AS TIMESTAMP), CAST(:YISHENGSN_2 AS INTEGER), "
        "CAST(:KESHISN_2 AS INTEGER) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO");

    const QVariantMap slip{{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    return XieRu(true, [&] {
        // The slip before it is read: the values logged as before are the
        // ones this correction changes. A slip revoked meanwhile, also while
        // this desk waited for that revocation, is refused as revoked.
        shoufei::buZaiJiuShuoMing(*this, slipSN, [&] { shoufei::suoDingShouFeiDan(*this, slipSN); });
        const QList<QVariantList> head = DuQu(QStringLiteral("SELECT FUKUAN_A2, BINGRENSN FROM G_AE23_A1 WHERE "
                                                             "SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                                              slip);
        // A slip paid from the prepaid account may be given another word for
        // its personal method (the deduction itself stays with the slip and
        // goes back when it is revoked); no slip becomes "prepaid" without a
        // deduction behind it.
        const QString prepaid = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
        if (personalMethod.isValid() && personalMethod.toString() == prepaid && head.first()[0].toString() != prepaid)
            JuJue(QCoreApplication::translate("TFireBirdDataModule",
                                              "这张收费单没有用预付费账户扣款,个人支付方式不能纠错为预付费抵扣"));
        ZhiXingBangDing(log, logValues, 1, BingFaChongTuWenBen());
        ZhiXingBangDing(update, updateValues, 1, BingFaChongTuWenBen());
        // A new charge time can move the slip into or out of the member's
        // points period: the points are counted again, as charging does.
        const int patient = head.first()[1].toInt();
        if (chargeTime.isValid() && patient > 0)
            ChongSuanHuiYuanJiFen(false, patient);
    });
}

bool TFireBirdDataModule::HeXiaoQianFei(const TDengLuHuiHua& login, const int& slipSN, const double& amount)
{
    if (Glo_BiJiaoShuZhi(amount, 0.0) != 1)
        return false;
    const qint64 cents = fen(amount);
    if (cents <= 0)
        return false;
    const QVariantMap values{{QStringLiteral(":A2K4"), yuan(cents)}, {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    // A slip revoked meanwhile, also while this desk waited for that
    // revocation, is refused as revoked.
    return XieRu(true, [&] {
        shoufei::buZaiJiuShuoMing(*this, slipSN, [&] {
            // Adds to what was written off before, and only while the arrears
            // are still exactly the amount the caller read (NUMERIC comparison).
            if (ZhiXingSQL(QStringLiteral("UPDATE G_AE23_A1 SET R_LASTMODIFYTIME = FUN_NOW(), XJ_A2K4 = XJ_A2K4 + "
                                          "CAST(:A2K4 AS NUMERIC(18,2)) WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO AND "
                                          "0 < XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) AND XJ_A2K2 - (XJ_A2K3 + XJ_A2K4) = "
                                          "CAST(:A2K4 AS NUMERIC(18,2))"),
                           values)
                != 1) {
                // The slip is there: its arrears changed since they were read.
                const QVariant there = DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = "
                                                              ":SHOUFEIDANJUHAO"),
                                               values);
                if (there.toInt() > 0)
                    JuJue(BingFaChongTuWenBen());
                JuJue(QCoreApplication::translate("TFireBirdDataModule", "这张收费单已经不存在,可能已被撤销"));
            }
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE23_GR_HX (SHOUFEIDANJUHAO, A2K4, R_GUID, R_LASTMODIFYTIME, "
                                           "CAOZUOYUANSN, HEXIAOSHIJIAN) VALUES (:SHOUFEIDANJUHAO, :A2K4, "
                                           "FUN_GENUUID_D(), FUN_NOW(), :CAOZUOYUANSN, FUN_NOW())"),
                            {{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
                             {QStringLiteral(":A2K4"), yuan(cents)},
                             {QStringLiteral(":CAOZUOYUANSN"), login.USERSN}},
                            1, QStringLiteral("INSERT G_AE23_GR_HX ERROR"));
        });
    });
}
