#include "TFrame_PRN_JianYaoKa.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QSqlRecord>

const QStringList TFrame_PRN_JianYaoKa::LieMing{
    QStringLiteral("机构名称"),     QStringLiteral("机构电话"),     QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("病人姓名"), QStringLiteral("病人性别"),
    QStringLiteral("病人年龄"),     QStringLiteral("病人编号"),     QStringLiteral("病人地址"),
    QStringLiteral("病人电话"),     QStringLiteral("病人职业"),     QStringLiteral("过敏史"),
    QStringLiteral("既往病史"),     QStringLiteral("社保卡号"),     QStringLiteral("临床诊断"),
    QStringLiteral("医生"),         QStringLiteral("科室"),         QStringLiteral("处方医嘱日期"),
    QStringLiteral("处方医嘱号"),   QStringLiteral("打印日期"),     QStringLiteral("中药天数"),
    QStringLiteral("煎药袋数"),     QStringLiteral("微信支付二维码图片"), QStringLiteral("支付宝支付二维码图片"),
    QStringLiteral("其他支付二维码图片"),
};

TFrame_PRN_JianYaoKa::TFrame_PRN_JianYaoKa(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, parent)
{
    ZhuCeFuJiaShuJu();
}

int TFrame_PRN_JianYaoKa::ZhuCeFuJiaShuJu()
{
    static const int id = qRegisterMetaType<_TFrame_PRN_JianYaoKa_FuJiaShuJu>("_TFrame_PRN_JianYaoKa_FuJiaShuJu");
    return id;
}

bool TFrame_PRN_JianYaoKa::DaYin(const int& danJuHao, const QVariant& fuJia)
{
    TDuQu q(QStringLiteral(
        "SELECT B.AAC001, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, "
        "B.PROFESSIONAL, B.CARD_SBK, B.ALLERGYDRUG, B.PASTILLNESS, A.YIZHUSHIJIAN, A.LINCHUANGZHENDUAN, "
        "A.YIZHUJILUSN, C.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME FROM G_YIZHU_A1 A "
        "INNER JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 LEFT JOIN G_AE01_A1 C ON A.YIZHUZHESN = C.USERSN "
        "LEFT JOIN G_AE02_A1 D ON C.DEPTSN = D.DEPTSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN"));
    if (!DuQuTouHang(q, {{QStringLiteral(":YIZHUJILUSN"), danJuHao}}))
        return false;
    const QSqlRecord r = q.record();
    q.finish();
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();

    _TFrame_PRN_JianYaoKa_FuJiaShuJu shuJu;
    const int id = ZhuCeFuJiaShuJu();
    if (fuJia.metaType().id() == id)
        shuJu = fuJia.value<_TFrame_PRN_JianYaoKa_FuJiaShuJu>();
    else if (QVariant converted = fuJia; converted.isValid() && converted.convert(QMetaType(id)))
        shuJu = converted.value<_TFrame_PRN_JianYaoKa_FuJiaShuJu>();
    if (shuJu.ZhongYaoTianShu <= 0) {
        // The caller knows no days (the order panel passes 0): the doses of
        // the order's herbal lines are the days the decoction lasts.
        TDuQu days(QStringLiteral("SELECT COALESCE(MAX(TIANSHU), 0) FROM G_YIZHU_A2 WHERE YIZHUJILUSN = "
                                    ":YIZHUJILUSN AND FENLEI = :FENLEI"));
        const bool read = days.YunXing({{QStringLiteral(":YIZHUJILUSN"), danJuHao},
                                        {QStringLiteral(":FENLEI"), RivaZedIre::YiZhuFenLei_CaoYao}})
                          && days.next();
        shuJu.ZhongYaoTianShu = read ? days.value(0).toInt() : 0;
    }

    return DaYinWenDang([&] {
        auto v = [&r](const char* column) { return WenBen(r.value(QLatin1String(column))).toString(); };
        const QVariantList values =
            JiGouXinXi()
            + QVariantList{tuPian.FuWu,
                           v("AAC003"),
                           v("XB"),
                           Glo_NianLingWenBen(r.value(QStringLiteral("CSRQ"))),
                           r.value(QStringLiteral("AAC001")).toInt(),
                           v("LXDZ_TXDZ"),
                           v("LXDH"),
                           v("PROFESSIONAL"),
                           v("ALLERGYDRUG"),
                           v("PASTILLNESS"),
                           v("CARD_SBK"),
                           v("LINCHUANGZHENDUAN"),
                           v("YISHENGMINGCHENG"),
                           v("DEPTNAME"),
                           r.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime(),
                           r.value(QStringLiteral("YIZHUJILUSN")).toInt(),
                           dm()->HuoQuFuWuQiShiJian(),
                           shuJu.ZhongYaoTianShu,
                           shuJu.JianYaoDaiShu,
                           tuPian.WeiXin,
                           tuPian.ZhiFuBao,
                           tuPian.QiTa};
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}

void TFrame_PRN_JianYaoKa::SheJiMuBan()
{
    SheJi([this] {
        QVariantList values = JiGouXinXi();
        values << KongTuPian();
        for (int c = 4; c <= 21; ++c) {
            if (c == 7 || c == 18 || c == 20 || c == 21)
                values << KongZhengShu();
            else if (c == 17 || c == 19)
                values << KongRiQiShiJian();
            else
                values << KongWenBen();
        }
        values << KongTuPian() << KongTuPian() << KongTuPian();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}
