// The visit window's writes: giving a taken slip back and saving the archive.
#include "TFireBirdDataModule.h"

#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>

namespace {

// The columns a waiting slip has, in G_GUAHAO_A1 order.
const QString menZhenGuaHaoLie = QStringLiteral(
    "DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN,"
    " YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, DAYINCISHU, ZUIHOUDAYINSHIJIAN, SHOUFEIXIANGMU_3MLSN, R_GUID,"
    " R_LASTMODIFYTIME, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE");

QString menZhenWenBen(const char* text)
{
    return QCoreApplication::translate("TFireBirdDataModule", text);
}

} // namespace

bool TFireBirdDataModule::HuiTuiBenRenJieZhen(const int& slipSN, const TDengLuHuiHua& login)
{
    const QVariantMap bound{{QStringLiteral(":DANJUHAO"), slipSN}, {QStringLiteral(":USERSN"), login.USERSN}};
    // Only the doctor's own live take moves; the same condition on both
    // statements, so a change by another desk in between moves nothing.
    const QString mine = QStringLiteral(" WHERE DANJUHAO = :DANJUHAO AND (NOT SHIFOUTUIHAO) AND JIEZHENYISHENGSN = :USERSN");
    return XieRu(true, [&] {
        const QString values = QString(menZhenGuaHaoLie).replace(QStringLiteral(" R_LASTMODIFYTIME,"),
                                                                QStringLiteral(" FUN_NOW(),"));
        const int rows = ZhiXingBangDing(
            QStringLiteral("INSERT INTO G_GUAHAO_A1 (%1) SELECT %2 FROM G_GUAHAO_A2").arg(menZhenGuaHaoLie, values)
                + mine,
            bound, -1, QStringLiteral("tranfer to G_GUAHAO_A1 error"));
        if (rows != 1) {
            const QList<QVariantList> taken = DuQu(
                QStringLiteral("SELECT SHIFOUTUIHAO, JIEZHENYISHENGSN FROM G_GUAHAO_A2 WHERE DANJUHAO = :DANJUHAO"),
                {{QStringLiteral(":DANJUHAO"), slipSN}});
            if (taken.isEmpty())
                JuJue(menZhenWenBen("这个挂号单已不在已接诊列表中,可能已被退回候诊"));
            if (taken.first().value(0).toBool())
                JuJue(menZhenWenBen("这个挂号单已经退号,不能退回候诊"));
            JuJue(menZhenWenBen("这个挂号单不是你接诊的,不能退号"));
        }
        ZhiXingBangDing(QStringLiteral("DELETE FROM G_GUAHAO_A2") + mine, bound, 1,
                        QStringLiteral("Record Is Empty"));
    });
}

bool TFireBirdDataModule::BaoCunBingRenDangAn(const TDengLuHuiHua& login, const TDengJiBaoCunJiLu& save)
{
    bool isNumber = false;
    const int patientSN = save.BingRen.AAC001.toInt(&isNumber);
    return XieRu(true, [&] {
        if (!save.BingRen.AAC001.isValid() || !isNumber || patientSN < 1)
            JuJue(menZhenWenBen("当前没有打开的病人病案,请先调取老病人档案或者新建病案再操作!"));
        xiuGaiBingRenTi(save.BingRen, false);

        switch (save.HuiYuanCaoZuo) {
        case TDengJiBaoCunJiLu::HuiYuan::BuBian:
            break;
        case TDengJiBaoCunJiLu::HuiYuan::KaiQi:
            kaiQiHuiYuanTi(login.USERSN, patientSN, save.HuiYuanLeiXingHao, QString());
            break;
        case TDengJiBaoCunJiLu::HuiYuan::GengHuan:
            xiuGaiHuiYuanXinXiTi(patientSN, save.HuiYuanLeiXingHao, QVariant(), save.HuiYuanDuQuLeiXingHao,
                                 save.HuiYuanDuQuLeiXingHao.isValid() ? QVariant(true) : QVariant());
            break;
        case TDengJiBaoCunJiLu::HuiYuan::TingZhi:
            tingZhiHuiYuanTi(patientSN, save.HuiYuanDuQuLeiXingHao);
            break;
        }

        if (save.TouXiangYiGai)
            baoCunTouXiangTi(patientSN, save.TouXiang);
    });
}
