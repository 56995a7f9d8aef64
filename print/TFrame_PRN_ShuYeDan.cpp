#include "TFrame_PRN_ShuYeDan.h"

#include "RivaZedIre.h"

const QStringList TFrame_PRN_ShuYeDan::TouLieMing
    = TFrame_PRN_YiZhuDanTou::YiZhuTouLieMing(QStringLiteral("处方医嘱日期"), QStringLiteral("处方医嘱号"))
      + QStringList{QStringLiteral("所有液体组内容"), QStringLiteral("用药类型"), QStringLiteral("用药医嘱")}
      + TFrame_PRN_YiZhuDanTou::WeiLieMing();

const QStringList TFrame_PRN_ShuYeDan::FenZuLieMing{QStringLiteral("分组内容"), QStringLiteral("组顺序号"),
                                                     QStringLiteral("组用法"), QStringLiteral("组使用天数")};

TFrame_PRN_ShuYeDan::TFrame_PRN_ShuYeDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN_YiZhuDanTou(dengLuHuiHua, RivaZedIre::DaYinFenLei_ShuYeDan, parent)
{
    ZhuCeFuJiaShuJu();
}

int TFrame_PRN_ShuYeDan::ZhuCeFuJiaShuJu()
{
    static const int id = qRegisterMetaType<_TShuYeDanDaYin_FuJiaShuJu>("_TShuYeDanDaYin_FuJiaShuJu");
    return id;
}

bool TFrame_PRN_ShuYeDan::DaYin(const int& danJuHao, const QVariant& fuJia)
{
    if (!DuQuYiZhuTou(danJuHao))
        return false;
    const auto shuJu = QuChuFuJia<_TShuYeDanDaYin_FuJiaShuJu>(fuJia, ZhuCeFuJiaShuJu());
    return DaYinWenDang([&] {
        const QVariantList values = TouZhi()
                                    + QVariantList{shuJu.NeiRong, TouWenBen("YONGYAOLEIXING"), TouWenBen("YONGYAOYIZHU")}
                                    + WeiZhi();
        auto* fenZu = new QStandardItemModel(this);
        fenZu->setHorizontalHeaderLabels(FenZuLieMing);
        for (const _TShuYeDanDaYin_FenZuShuJu& zu : shuJu.FenZuLieBiao) {
            QList<QStandardItem*> row;
            for (const QVariant& value : QVariantList{zu.NeiRong, zu.ZuShunXuHao, zu.YongFa, zu.TianShu}) {
                auto* item = new QStandardItem;
                item->setData(value, Qt::DisplayRole);
                row << item;
            }
            fenZu->appendRow(row);
        }
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)}, {QStringLiteral("f_b"), fenZu}};
    });
}

void TFrame_PRN_ShuYeDan::SheJiMuBan()
{
    SheJi([this] {
        const QVariantList values = TouYangBen() + QVariantList{KongWenBen(), KongWenBen(), KongWenBen()} + WeiYangBen();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)},
                       {QStringLiteral("f_b"), KongHangMoXing(FenZuLieMing)}};
    });
}
