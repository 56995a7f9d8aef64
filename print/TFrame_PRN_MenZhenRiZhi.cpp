#include "TFrame_PRN_MenZhenRiZhi.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QSqlRecord>

const QStringList& TFrame_PRN_MenZhenRiZhi::RiZhiLieMing()
{
    static const QStringList names{
        QStringLiteral("病人姓名"),   QStringLiteral("病人性别"),   QStringLiteral("病人年龄"),
        QStringLiteral("病人编号"),   QStringLiteral("病人地址"),   QStringLiteral("病人职业"),
        QStringLiteral("病人电话"),   QStringLiteral("自定码1"),    QStringLiteral("自定码2"),
        QStringLiteral("医生姓名"),   QStringLiteral("门诊登记号"), QStringLiteral("发病时间"),
        QStringLiteral("门诊时间"),   QStringLiteral("门诊类型"),   QStringLiteral("初诊复诊"),
        QStringLiteral("治疗效果"),   QStringLiteral("主诉"),       QStringLiteral("病史"),
        QStringLiteral("体格检查_望闻诊切"), QStringLiteral("辅助检查"), QStringLiteral("门诊诊断"),
        QStringLiteral("门诊处理_中医治法"), QStringLiteral("辩证分析"), QStringLiteral("门诊医嘱"),
        QStringLiteral("收缩压"),     QStringLiteral("舒张压"),     QStringLiteral("体温"),
        QStringLiteral("血糖"),       QStringLiteral("体重"),
    };
    return names;
}

const QStringList TFrame_PRN_MenZhenRiZhi::LieMing =
    QStringList{QStringLiteral("机构名称"), QStringLiteral("机构电话"), QStringLiteral("机构地址"),
                QStringLiteral("机构咨询服务二维码图片")}
    + RiZhiLieMing()
    + QStringList{QStringLiteral("打印日期"), QStringLiteral("微信支付二维码图片"),
                  QStringLiteral("支付宝支付二维码图片"), QStringLiteral("其他支付二维码图片"),
                  QStringLiteral("医生签名图片")};

TFrame_PRN_MenZhenRiZhi::TFrame_PRN_MenZhenRiZhi(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, parent)
{
}

QString TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(const QVariant& value, const char* format, const QString& unit)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const double v = value.toDouble();
    if (Glo_BiJiaoShuZhi(v, 0.0) == 2)
        return QString();
    return QString::asprintf(format, v) + unit;
}

QVariantList TFrame_PRN_MenZhenRiZhi::RiZhiZhi(const std::function<QVariant(const char*)>& v, const char* shuXieZhe)
{
    return {
        v("AAC003"),
        v("XB"),
        Glo_NianLingWenBen(v("CSRQ"), QDate::currentDate()),
        v("BINGRENSN"),
        v("LXDZ_TXDZ"),
        v("PROFESSIONAL"),
        v("LXDH"),
        v("BM1"),
        v("BM2"),
        v(shuXieZhe),
        v("MENZHENJILUSN"),
        v("FABINGSHIJIAN"),
        v("MENZHENSHIJIAN"),
        v("MENZHENLEIXING"),
        v("CHUZHENFUZHEN"),
        v("ZHILIAOXIAOGUO"),
        WenBen(v("ZHUSHU")),
        WenBen(v("BINGSHI")),
        WenBen(v("TIGEJIANCHA")),
        WenBen(v("FUZHUJIANCHA")),
        WenBen(v("MENZHENZHENDUAN")),
        WenBen(v("MENZHENCHULI")),
        WenBen(v("BIANZHENGFENXI")),
        WenBen(v("MENZHENYIZHU")),
        TiZhengWenBen(v("XUEYA1"), "%0.0f", QStringLiteral(" mmHg")),
        TiZhengWenBen(v("XUEYA2"), "%0.0f", QStringLiteral(" mmHg")),
        TiZhengWenBen(v("TIWEN"), "%0.1f", QStringLiteral(" C")),
        TiZhengWenBen(v("XUETANG"), "%0.2f", QStringLiteral(" mmol/L")),
        TiZhengWenBen(v("TIZHONG"), "%0.2f", QStringLiteral(" Kg")),
    };
}

bool TFrame_PRN_MenZhenRiZhi::DaYin(const int& danJuHao, const QVariant&)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    TDuQu riZhi(QStringLiteral(
                      "  SELECT             A.MENZHENJILUSN,  A.SHUXIEZHESN,  A.MENZHENSHIJIAN,             "
                      "A.BINGRENSN,  A.MENZHENLEIXING,  A.CHUZHENFUZHEN,  A.FABINGSHIJIAN,             "
                      "A.ZHILIAOXIAOGUO,  A.ZHUSHU,  A.BINGSHI,  A.TIGEJIANCHA,             A.FUZHUJIANCHA,  "
                      "A.MENZHENZHENDUAN,  A.MENZHENCHULI,  A.TIWEN,             A.XUEYA1,  A.XUEYA2,  "
                      "A.XUETANG,  A.TIZHONG,A.MENZHENYIZHU,             A.SHUXIESHIJIAN,  A.SHENQIANZHESN,  "
                      "A.SHENQIANSHIJIAN,  A.BIANZHENGFENXI,             B.USERNAME,C.AAC002,C.AAC003,C.XB,"
                      "C.CSRQ,C.LXDZ_TXDZ,C.PROFESSIONAL,C.LXDH,C.BM1,C.BM2             FROM G_MR_A1 A     "
                      "         LEFT JOIN G_AE01_A1 B  ON A.SHUXIEZHESN=B.USERSN             LEFT JOIN G_JCXXB C "
                      " ON A.BINGRENSN=C.AAC001  WHERE A.MENZHENJILUSN = :SN"));
    if (!DuQuTouHang(riZhi, {{QStringLiteral(":SN"), danJuHao}}))
        return false;
    const QSqlRecord r = riZhi.record();
    riZhi.finish();
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();
    QByteArray qianMing;
    dm->DuQuErJinZhiShuJu(QStringLiteral("SELECT A.QIANMINGTUPIAN FROM G_AE01_A1 A LEFT JOIN G_MR_A1 B ON "
                                         "B.SHUXIEZHESN=A.USERSN WHERE B.MENZHENJILUSN  = :SN"),
                          {{QStringLiteral(":SN"), danJuHao}}, qianMing);
    return DaYinWenDang([&] {
        auto v = [&r](const char* column) { return r.value(QLatin1String(column)); };
        const QVariantList values = JiGouXinXi() + QVariantList{tuPian.FuWu} + RiZhiZhi(v, "USERNAME")
                                    + QVariantList{dm->HuoQuFuWuQiShiJian(), tuPian.WeiXin, tuPian.ZhiFuBao,
                                                   tuPian.QiTa, qianMing};
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}

void TFrame_PRN_MenZhenRiZhi::SheJiMuBan()
{
    SheJi([this] {
        // Typed empty values; the four pictures and the signature null images.
        QVariantList values = JiGouXinXi();
        values << KongTuPian();
        for (int c = 4; c <= 32; ++c) {
            if (c == 7 || c == 14)
                values << KongZhengShu();
            else if (c == 15 || c == 16)
                values << KongRiQiShiJian();
            else
                values << KongWenBen();
        }
        values << KongRiQiShiJian() << KongTuPian() << KongTuPian() << KongTuPian() << KongTuPian();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}
