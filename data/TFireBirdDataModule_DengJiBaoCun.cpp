// The registration desk's save: person, membership, photo and slip at once.
#include "TFireBirdDataModule.h"

#include "DanJuHao.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>

int TFireBirdDataModule::BaoCunDengJi(const TDengLuHuiHua& login, const TDengJiBaoCunJiLu& save, int* slipSN)
{
    if (slipSN)
        *slipSN = -1;
    const bool loaded = save.BingRen.AAC001.isValid() && save.BingRen.AAC001.toInt() >= 1;
    int patientSN = loaded ? save.BingRen.AAC001.toInt() : -1;
    int newSlip = -1;
    const bool ok = XieRu(true, [&] {
        // The birth date is asked for, never taken as today.
        const QVariant& birth = save.BingRen.CSRQ;
        if (!birth.isValid() || birth.isNull() || !birth.toDateTime().isValid())
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "出生日期无效,请输入8位日期,如20060317"));

        if (loaded) {
            // Sealed after the desk picked the person: no registration.
            xiuGaiBingRenTi(save.BingRen, true, true);
        } else {
            TBingRenDangAn record = save.BingRen;
            record.AAC001 = QVariant();
            patientSN = zengJiaBingRenTi(record, login);
        }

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

        if (save.GuaHao) {
            newSlip = DanJuHao(HuoQuXuLieZhi(QStringLiteral("SEQ_G_GUAHAO_A1_DANJUHAO")));
            if (newSlip < 1)
                throw TShuJuCuoWu(QStringLiteral("SEQ_G_GUAHAO_A1_DANJUHAO ERROR"));
            TGuaHaoDanJiLu slip = save.GuaHaoDan;
            slip.BINGRENSN = patientSN;
            baoCunGuaHaoDanTi(newSlip, login, slip);
        }
    });
    if (!ok)
        return -1;
    if (slipSN)
        *slipSN = newSlip;
    return patientSN;
}
