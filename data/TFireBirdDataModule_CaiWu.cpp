// Finance ledger: income (G_AE30) and expense (G_AE31) entries, booked and voided.
#include "TFireBirdDataModule.h"

#include "JinE.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>

namespace {

const QString ShouRu = QStringLiteral("G_AE30");
const QString ZhiChu = QStringLiteral("G_AE31");

int dengZhang(TFireBirdDataModule* dm, const QString& table, const TDengLuHuiHua& login, const double& amount,
              const QDateTime& financeTime, const QString& name, const QString& note)
{
    // Drawn before the transaction: a failed booking leaves a gap.
    const qint64 number = dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    if (number < 1)
        return -1;
    const bool ok = dm->XieRu(true, [&] {
        dm->ZhiXingBangDing(
            QStringLiteral("INSERT INTO %1 (R_GUID, R_LASTMODIFYTIME, MINGXIJILUSN, CAOZUOYUANSN, DENGZHANGSHIJIAN, "
                           "CAIWUSHIJIAN, JINE, MINGCHENG, BZXX, YOUXIAOBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN) VALUES "
                           "(FUN_GENUUID_D(), FUN_NOW(), :MINGXIJILUSN, :CAOZUOYUANSN, FUN_NOW(), :CAIWUSHIJIAN, :JINE, "
                           ":MINGCHENG, :BZXX, TRUE, NULL, NULL)")
                .arg(table),
            {{QStringLiteral(":MINGXIJILUSN"), number},
             {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
             {QStringLiteral(":CAIWUSHIJIAN"), financeTime},
             // Whole cents, rounded half away from zero; the driver scales them exactly.
             {QStringLiteral(":JINE"), jine::yuan(jine::fen(amount))},
             {QStringLiteral(":MINGCHENG"), name},
             {QStringLiteral(":BZXX"), note}},
            1, QCoreApplication::translate("TFireBirdDataModule", "财务流水没有登记,数据库没有完成这次写入"));
    });
    return ok ? static_cast<int>(number) : -1;
}

bool zuoFei(TFireBirdDataModule* dm, const QString& table, const TDengLuHuiHua& login, const int& entrySN)
{
    return dm->XieRu(true, [&] {
        // Only a valid entry: the first void wins, a second finds no row.
        if (dm->ZhiXingSQL(QStringLiteral(" UPDATE %1 SET R_LASTMODIFYTIME =FUN_NOW(), YOUXIAOBIAOZHI=False , "
                                          " ZUOFEIZHESN = :ZUOFEIZHESN ,ZUOFEISHIJIAN = FUN_NOW()  WHERE "
                                          "YOUXIAOBIAOZHI AND MINGXIJILUSN = :MINGXIJILUSN")
                               .arg(table),
                           {{QStringLiteral(":ZUOFEIZHESN"), login.USERSN},
                            {QStringLiteral(":MINGXIJILUSN"), entrySN}})
            != 1)
            TFireBirdDataModule::JuJue(QCoreApplication::translate("TFireBirdDataModule", "这条流水已经作废或已不存在"));
    });
}

} // namespace

int TFireBirdDataModule::ShouRuDengZhang(const TDengLuHuiHua& login, const double& amount,
                                         const QDateTime& financeTime, const QString& name, const QString& note)
{
    return dengZhang(this, ShouRu, login, amount, financeTime, name, note);
}

bool TFireBirdDataModule::ShouRuZuoFei(const TDengLuHuiHua& login, const int& entrySN)
{
    return zuoFei(this, ShouRu, login, entrySN);
}

int TFireBirdDataModule::ZhiChuDengZhang(const TDengLuHuiHua& login, const double& amount,
                                         const QDateTime& financeTime, const QString& name, const QString& note)
{
    return dengZhang(this, ZhiChu, login, amount, financeTime, name, note);
}

bool TFireBirdDataModule::ZhiChuZuoFei(const TDengLuHuiHua& login, const int& entrySN)
{
    return zuoFei(this, ZhiChu, login, entrySN);
}
