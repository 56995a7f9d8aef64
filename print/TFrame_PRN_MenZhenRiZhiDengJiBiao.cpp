#include "TFrame_PRN_MenZhenRiZhiDengJiBiao.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN_MenZhenRiZhi.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>

const QStringList TFrame_PRN_MenZhenRiZhiDengJiBiao::TouLieMing{
    QStringLiteral("机构名称"),           QStringLiteral("机构电话"),           QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("打印日期"),           QStringLiteral("微信支付二维码图片"),
    QStringLiteral("支付宝支付二维码图片"), QStringLiteral("其他支付二维码图片"),
};

const QStringList TFrame_PRN_MenZhenRiZhiDengJiBiao::HangLieMing{
    QStringLiteral("病人姓名"),   QStringLiteral("病人性别"),   QStringLiteral("病人年龄"),
    QStringLiteral("病人编号"),   QStringLiteral("病人地址"),   QStringLiteral("病人职业"),
    QStringLiteral("病人电话"),   QStringLiteral("自定码1"),    QStringLiteral("自定码2"),
    QStringLiteral("医生姓名"),   QStringLiteral("门诊登记号"), QStringLiteral("发病时间"),
    QStringLiteral("门诊时间"),   QStringLiteral("门诊类型"),   QStringLiteral("初诊复诊"),
    QStringLiteral("治疗效果"),   QStringLiteral("主诉"),       QStringLiteral("病史"),
    QStringLiteral("体格检查_望闻诊切"), QStringLiteral("辅助检查"), QStringLiteral("门诊诊断"),
    QStringLiteral("门诊处理_中医治法"), QStringLiteral("辩证分析"), QStringLiteral("门诊医嘱"),
    QStringLiteral("收缩压"),     QStringLiteral("舒张压"),     QStringLiteral("体温"),
    QStringLiteral("血糖"),       QStringLiteral("体重"),       QStringLiteral("诊断ICD编码"),
    QStringLiteral("是否中医"),
};

TFrame_PRN_MenZhenRiZhiDengJiBiao::TFrame_PRN_MenZhenRiZhiDengJiBiao(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao, parent)
{
}

bool TFrame_PRN_MenZhenRiZhiDengJiBiao::DaYin(const int&, const QVariant& fuJia)
{
    if (!YouDaYinJi())
        return false;
    auto* laiYuan = qobject_cast<QSqlQueryModel*>(qvariant_cast<QObject*>(fuJia));
    if (!laiYuan)
        return false;
    while (laiYuan->canFetchMore())
        laiYuan->fetchMore();
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();
    return DaYinWenDang([&] {
        const QVariantList tou = JiGouXinXi() + QVariantList{tuPian.FuWu,
                                                               TFireBirdDataModule::ShiLi()->HuoQuFuWuQiShiJian(),
                                                               tuPian.WeiXin, tuPian.ZhiFuBao, tuPian.QiTa};
        auto* f_b = new QStandardItemModel(this);
        f_b->setHorizontalHeaderLabels(HangLieMing);
        for (int row = 0; row < laiYuan->rowCount(); ++row) {
            const QSqlRecord r = laiYuan->record(row);
            // A column the caller's statement does not select reads as empty.
            auto v = [&r](const char* column) {
                const int i = r.indexOf(QLatin1String(column));
                return i < 0 ? QVariant() : r.value(i);
            };
            const QVariantList values{
                v("AAC003"),
                v("XB"),
                Glo_NianLingWenBen(v("CSRQ"), QDate::currentDate()),
                v("BINGRENSN"),
                v("LXDZ_TXDZ"),
                v("PROFESSIONAL"),
                v("LXDH"),
                v("BM1"),
                v("BM2"),
                v("SHUXIEZHE"),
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
                TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(v("XUEYA1"), "%0.0f", QStringLiteral(" mmHg")),
                TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(v("XUEYA2"), "%0.0f", QStringLiteral(" mmHg")),
                TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(v("TIWEN"), "%0.1f", QStringLiteral(" C")),
                TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(v("XUETANG"), "%0.2f", QStringLiteral(" mmol/L")),
                TFrame_PRN_MenZhenRiZhi::TiZhengWenBen(v("TIZHONG"), "%0.2f", QStringLiteral(" Kg")),
                v("ICDBIANMA"),
                v("SHIFOUZHONGYI").toBool() ? QStringLiteral("v") : QString(),
            };
            QList<QStandardItem*> items;
            for (const QVariant& value : values) {
                auto* item = new QStandardItem;
                item->setData(value, Qt::DisplayRole);
                items << item;
            }
            f_b->appendRow(items);
        }
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, tou)}, {QStringLiteral("f_b"), f_b}};
    });
}

void TFrame_PRN_MenZhenRiZhiDengJiBiao::SheJiMuBan()
{
    SheJi([this] {
        const QVariantList tou = JiGouXinXi() + QVariantList{KongTuPian(), KongRiQiShiJian(), KongTuPian(),
                                                               KongTuPian(), KongTuPian()};
        auto* f_b = KongHangMoXing(HangLieMing);
        // The sample row's first nineteen cells are typed; the rest stay empty.
        for (int c = 0; c <= 18; ++c) {
            QVariant value = KongWenBen();
            if (c == 3 || c == 10)
                value = KongZhengShu();
            else if (c == 11 || c == 12)
                value = KongRiQiShiJian();
            f_b->setData(f_b->index(0, c), value, Qt::DisplayRole);
        }
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, tou)}, {QStringLiteral("f_b"), f_b}};
    });
}
