// Registration slips: saving with a queue number, withdrawing, returning,
// counting prints, and taking a slip into the visit.
#include "TFireBirdDataModule.h"

#include "DanJuHao.h"
#include "GuaHaoJiSuan.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TGuaHaoDanJiLu.h"

#include <QCoreApplication>

namespace {

// The columns an open slip has; a processed slip adds the processing columns.
const QString guaHaoLie = QStringLiteral(
    "DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN,"
    " YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, DAYINCISHU, ZUIHOUDAYINSHIJIAN, SHOUFEIXIANGMU_3MLSN, R_GUID,"
    " R_LASTMODIFYTIME, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE");
// The same with the modification stamp renewed.
const QString guaHaoLieXinChuo = QString(guaHaoLie).replace(QStringLiteral(" R_LASTMODIFYTIME,"),
                                                            QStringLiteral(" FUN_NOW(),"));

} // namespace

void TFireBirdDataModule::baoCunGuaHaoDanTi(const int& slipSN, const TDengLuHuiHua& login,
                                           const TGuaHaoDanJiLu& slip)
{
    // A slip without a day would be in no day's queue.
    if (!slip.YUYUESHIJIAN.isValid())
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "挂号单没有预约日期"));

    GuaHaoFeiXiangMu item;
    if (slip.SHOUFEIXIANGMU_3MLSN > 0) {
        const QList<QVariantList> rows =
            DuQu(QStringLiteral("SELECT DJ_SJ, ISLOCKED, MC FROM G_3MMX WHERE MLSN = :MLSN"),
                 {{QStringLiteral(":MLSN"), slip.SHOUFEIXIANGMU_3MLSN}});
        item.cunZai = !rows.isEmpty();
        if (item.cunZai) {
            item.danJia = rows.first().value(0);
            item.xiaJia = rows.first().value(1).toBool();
            item.mingCheng = rows.first().value(2).toString();
        }
    }
    const GuaHaoYingShou due = GuaHaoYingShouJinE(slip.SHOUFEIXIANGMU_3MLSN, slip.YINGSHOUJINE, item);
    if (!due.juJue.isEmpty())
        JuJue(due.juJue);
    const QVariant fee = due.jinE;

    const QVariantMap row{
        {QStringLiteral(":DANJUHAO"), slipSN},
        {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
        {QStringLiteral(":SHOUFEIBIAOZHI"), slip.SHOUFEIBIAOZHI},
        {QStringLiteral(":YUYUESHIJIAN"), slip.YUYUESHIJIAN},
        {QStringLiteral(":YUYUEYISHENGSN"), slip.YUYUEYISHENGSN},
        {QStringLiteral(":YUYUEKESHISN"), slip.YUYUEKESHISN},
        {QStringLiteral(":YUYUEBEIZHU"), slip.YUYUEBEIZHU.trimmed()},
        {QStringLiteral(":BINGRENSN"), slip.BINGRENSN},
        {QStringLiteral(":SHOUFEIXIANGMU_3MLSN"), slip.SHOUFEIXIANGMU_3MLSN},
        {QStringLiteral(":JIUZHENYOUXIANJIBIE"), slip.JIUZHENYOUXIANJIBIE},
        {QStringLiteral(":JIUZHENSHIJIANDUAN"), slip.JIUZHENSHIJIANDUAN},
        {QStringLiteral(":YINGSHOUJINE"), fee},
    };
    JianChaWenBenChangDu(QStringLiteral("G_GUAHAO_A1"), row);
    // The row first: a slip that cannot be written takes no queue number.
    ZhiXingBangDing(QStringLiteral(
                        "INSERT INTO G_GUAHAO_A1 (%1) VALUES (:DANJUHAO, :CAOZUOYUANSN, FUN_NOW(), :SHOUFEIBIAOZHI, -1,"
                        " :YUYUESHIJIAN, :YUYUEYISHENGSN, :YUYUEKESHISN, :YUYUEBEIZHU, :BINGRENSN, 0, NULL,"
                        " :SHOUFEIXIANGMU_3MLSN, FUN_GENUUID_D(), FUN_NOW(), :JIUZHENYOUXIANJIBIE, :JIUZHENSHIJIANDUAN,"
                        " -1, :YINGSHOUJINE)")
                        .arg(guaHaoLie),
                    row, 1, QStringLiteral("INSERT G_GUAHAO_A1 ERROR"));

    // The group's counter (priority, department, day, doctor) gives the next
    // number in a short transaction of its own; a number once given is not
    // given again, also when this registration fails later.
    // A failed call throws (a conflict with the operator's reason).
    const QVariant queueNumber = DuQuZhi(QStringLiteral("EXECUTE PROCEDURE PROC_GUAHAO_SHUNXUHAO(:YUYUESHIJIAN, "
                                                       ":YUYUEKESHISN, :YUYUEYISHENGSN, :JIUZHENYOUXIANJIBIE)"),
                                        {{QStringLiteral(":YUYUESHIJIAN"), slip.YUYUESHIJIAN},
                                         {QStringLiteral(":YUYUEKESHISN"), slip.YUYUEKESHISN},
                                         {QStringLiteral(":YUYUEYISHENGSN"), slip.YUYUEYISHENGSN},
                                         {QStringLiteral(":JIUZHENYOUXIANJIBIE"), slip.JIUZHENYOUXIANJIBIE}});
    const int queue = DanJuHao(queueNumber.toLongLong());
    if (queue < 1)
        throw TShuJuCuoWu(QStringLiteral("PROC_GUAHAO_SHUNXUHAO ERROR"));
    ZhiXingJianCha(QStringLiteral("UPDATE G_GUAHAO_A1 SET JIUZHENSHUNXUHAO= :JIUZHENSHUNXUHAO WHERE DANJUHAO = "
                                  ":DANJUHAO"),
                   {{QStringLiteral(":JIUZHENSHUNXUHAO"), queue}, {QStringLiteral(":DANJUHAO"), slipSN}},
                   1, QStringLiteral("UPDATE G_GUAHAO_A1 ERROR"));
}

bool TFireBirdDataModule::BaoCunGuaHaoDan(const int& slipSN, const TDengLuHuiHua& login, const TGuaHaoDanJiLu& slip)
{
    return XieRu(true, [&] { baoCunGuaHaoDanTi(slipSN, login, slip); });
}

bool TFireBirdDataModule::TuiGuaHaoDan(const int& slipSN, const TDengLuHuiHua& login, const QString& note)
{
    const QVariantMap slip{{QStringLiteral(":DANJUHAO"), slipSN}};
    const QString transfer =
        QStringLiteral("INSERT INTO G_GUAHAO_A2 (%1, JIEZHENYISHENGSN, JIEZHENSHIJIAN, SHIFOUTUIHAO, TUIHAOZHESN,"
                       " TUIHAOSHIJIAN, TUIHAOBEIZHUXINXI, JIEZHENKESHISN) SELECT %2, NULL, NULL, TRUE,"
                       " CAST(:TUIHAOZHESN AS INTEGER), FUN_NOW(), :TUIHAOBEIZHUXINXI, -1 FROM G_GUAHAO_A1 WHERE"
                       " DANJUHAO = :DANJUHAO")
            .arg(guaHaoLie, guaHaoLieXinChuo);
    const QVariantMap bound{{QStringLiteral(":TUIHAOBEIZHUXINXI"), sql::text(note)}};
    QVariantMap transferValues = bound;
    transferValues.insert(slip);
    transferValues.insert(QStringLiteral(":TUIHAOZHESN"), login.USERSN);
    return XieRu(true, [&] {
        // A note longer than its column is refused with the reason.
        JianChaWenBenChangDu(QStringLiteral("G_GUAHAO_A2"), bound);
        ZhiXingBangDing(transfer, transferValues, 1,
                        QStringLiteral("transfer to G_GUAHAO_A2 Error"));
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GUAHAO_A1 WHERE DANJUHAO = :DANJUHAO"), slip, 1,
                       BingFaChongTuWenBen());
    });
}

bool TFireBirdDataModule::HuiTuiJieZhen(const int& slipSN)
{
    const QVariantMap slip{{QStringLiteral(":DANJUHAO"), slipSN}};
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("INSERT INTO G_GUAHAO_A1 (%1) SELECT %2 FROM G_GUAHAO_A2 WHERE DANJUHAO = "
                                      ":DANJUHAO")
                           .arg(guaHaoLie, guaHaoLieXinChuo),
                       slip, 1, QStringLiteral("tranfer to G_GUAHAO_A1 error"));
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GUAHAO_A2 WHERE DANJUHAO = :DANJUHAO"), slip, 1,
                       QStringLiteral("Record Is Empty"));
    });
}

bool TFireBirdDataModule::GengXinGuaHaoDanDaYin(const int& slipSN, const TDengLuHuiHua&)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("UPDATE G_GUAHAO_A1  SET R_LASTMODIFYTIME = FUN_NOW(), DAYINCISHU = DAYINCISHU +1 ,"
                                      " ZUIHOUDAYINSHIJIAN = FUN_NOW() WHERE DANJUHAO = :DANJUHAO"),
                       {{QStringLiteral(":DANJUHAO"), slipSN}}, 1, QStringLiteral("UPDATE G_GUAHAO_A1 ERROR"));
    });
}

bool TFireBirdDataModule::QueRenJieZhen(const int& slipSN, const TDengLuHuiHua& login)
{
    const QVariantMap slip{{QStringLiteral(":DANJUHAO"), slipSN}};
    // Only a slip booked for nobody in particular or for this operator, as
    // the queue panel asks; checked in the move itself, so a slip read
    // before the write is judged as it is now. The desk saves "none booked"
    // as -1, older slips carry 0: both mean none.
    const QString move =
        QStringLiteral("INSERT INTO G_GUAHAO_A2 "
                       " (  DANJUHAO,CAOZUOYUANSN,  CAOZUOSHIJIAN,  SHOUFEIBIAOZHI,  SHOUFEIDANJUHAO,"
                       "   YUYUESHIJIAN,  YUYUEYISHENGSN,  YUYUEKESHISN,  YUYUEBEIZHU,  BINGRENSN,"
                       "   DAYINCISHU,  ZUIHOUDAYINSHIJIAN,SHOUFEIXIANGMU_3MLSN,R_GUID, R_LASTMODIFYTIME,"
                       "   JIUZHENYOUXIANJIBIE,JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO,"
                       "   JIEZHENYISHENGSN,JIEZHENSHIJIAN, SHIFOUTUIHAO,TUIHAOZHESN,TUIHAOSHIJIAN,TUIHAOBEIZHUXINXI,"
                       "YINGSHOUJINE ,JIEZHENKESHISN  )"
                       "   SELECT "
                       "   DANJUHAO,CAOZUOYUANSN,  CAOZUOSHIJIAN,  SHOUFEIBIAOZHI,  SHOUFEIDANJUHAO,"
                       "   YUYUESHIJIAN,  YUYUEYISHENGSN,  YUYUEKESHISN,  YUYUEBEIZHU,  BINGRENSN,"
                       "   DAYINCISHU,  ZUIHOUDAYINSHIJIAN,SHOUFEIXIANGMU_3MLSN,R_GUID, FUN_NOW(),"
                       "   JIUZHENYOUXIANJIBIE,JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, CAST(:USERSN AS INTEGER) , FUN_NOW(),"
                       " FALSE,-1,NULL,NULL,YINGSHOUJINE, CAST(:DEPTSN AS INTEGER)   FROM  G_GUAHAO_A1 WHERE DANJUHAO ="
                       " :DANJUHAO AND (COALESCE(YUYUEYISHENGSN, 0) <= 0 OR YUYUEYISHENGSN = :USERSN)");
    QVariantMap moveValues = slip;
    moveValues.insert(QStringLiteral(":USERSN"), login.USERSN);
    moveValues.insert(QStringLiteral(":DEPTSN"), login.DEPTSN);
    return XieRu(true, [&] {
        if (ZhiXingSQL(move, moveValues) != 1) {
            const QVariant doctor = DuQuZhi(QStringLiteral("SELECT YUYUEYISHENGSN FROM G_GUAHAO_A1 WHERE DANJUHAO = :SN"),
                                            {{QStringLiteral(":SN"), slipSN}});
            if (doctor.isValid())
                JuJue(RivaZedIre::T101_ZheGeGuaHaoDanYu);
            throw TShuJuCuoWu(QStringLiteral("Transfer to G_GUAHAO_A2 error"));
        }
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GUAHAO_A1 WHERE DANJUHAO = :DANJUHAO"), slip, 1,
                       BingFaChongTuWenBen());
    });
}
