// Goods-out entered by hand: its revocation with the system's rules.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"

bool TFireBirdDataModule::CheXiaoWuPinChuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                               const int& documentSN, const QString& remark)
{
    return XieRu(ownTransaction, [&] {
        // The rules are checked against the document as stored and the
        // server's date, whichever window asks.
        const QList<QVariantList> head = DuQu(QStringLiteral("SELECT HUAJIASHIJIAN, CHUKUDANLEIXING, FUN_NOW() FROM "
                                                             "G_KC_C1 WHERE CHUKUDANJUHAO = :CHUKUDANJUHAO"),
                                              {{QStringLiteral(":CHUKUDANJUHAO"), documentSN}});
        if (!head.isEmpty()) {
            const uint limit = login.XiTongCanShu.TS_CHEXIAOCHUKUDAN;
            const int days = Glo_KuaDuTianShu(head.first()[0].toDateTime(), head.first()[2].toDateTime());
            if (limit < static_cast<uint>(days))
                JuJue(RivaZedIre::T335_ZheZhangChuKuDanYi.arg(limit));
            if (!ShouGongChuKuLeiXing().contains(head.first()[1].toString()))
                JuJue(RivaZedIre::T336_ZhiYunXuGongHuoShang);
        }
        // A missing document is refused there with its reason (revoked
        // already, or none such).
        if (!CheXiaoChuKuDan(false, login, documentSN, remark)) {
            const QString reason = CaoZuoYuanYuanYin();
            throw reason.isEmpty() ? TShuJuCuoWu(ShangCiShiBaiYuanYin()) : TShuJuCuoWu::GeiCaoZuoYuan(reason);
        }
    });
}

const QStringList& TFireBirdDataModule::ShouGongChuKuLeiXing()
{
    static const QStringList types{RivaZedIre::ChuKuLeiXing_GongHuoShangTuiHuo, RivaZedIre::ChuKuLeiXing_ShiWuBaoSun,
                                   RivaZedIre::ChuKuLeiXing_DiaoBoChuKu};
    return types;
}
