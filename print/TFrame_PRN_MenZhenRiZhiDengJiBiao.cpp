#include "TFrame_PRN_MenZhenRiZhiDengJiBiao.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN_MenZhenRiZhi.h"
#include "TJinCouMoXing.h"

#include <QSqlRecord>
#include <QStandardItemModel>

const QStringList TFrame_PRN_MenZhenRiZhiDengJiBiao::TouLieMing{
    QStringLiteral("机构名称"),           QStringLiteral("机构电话"),           QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("打印日期"),           QStringLiteral("微信支付二维码图片"),
    QStringLiteral("支付宝支付二维码图片"), QStringLiteral("其他支付二维码图片"),
};

const QStringList TFrame_PRN_MenZhenRiZhiDengJiBiao::HangLieMing =
    TFrame_PRN_MenZhenRiZhi::RiZhiLieMing() + QStringList{QStringLiteral("诊断ICD编码"), QStringLiteral("是否中医")};

TFrame_PRN_MenZhenRiZhiDengJiBiao::TFrame_PRN_MenZhenRiZhiDengJiBiao(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao, parent)
{
}

bool TFrame_PRN_MenZhenRiZhiDengJiBiao::DaYin(const int&, const QVariant& fuJia)
{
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
            const QVariantList values =
                TFrame_PRN_MenZhenRiZhi::RiZhiZhi(v, "SHUXIEZHE")
                + QVariantList{v("ICDBIANMA"), v("SHIFOUZHONGYI").toBool() ? QStringLiteral("v") : QString()};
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
