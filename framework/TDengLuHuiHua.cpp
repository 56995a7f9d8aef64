#include "TDengLuHuiHua.h"

#include "TIniCfgDataModule.h"

TDengLuHuiHua* Glo_DangQianHuiHua = nullptr;

namespace {
enum BenDiJian : quint32 {
    JianBeiJingTuPian = 10,
    JianBuYuLan = 30,
    JianBuXuanZeDaYinJi = 31,
    JianChuKuFangShi = 32,
};
}

void TXiTongCanShu::SheZhiDanWeiKuoHao(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.size() < 2) {
        DanWeiKuoHaoQian.clear();
        DanWeiKuoHaoHou.clear();
        return;
    }
    DanWeiKuoHaoQian = text.at(0);
    DanWeiKuoHaoHou = text.at(1);
}

QString TXiTongCanShu::DanWeiKuoHao() const
{
    return DanWeiKuoHaoQian.trimmed() + DanWeiKuoHaoHou.trimmed();
}

void TXiTongCanShu::DuQuBenDiSheZhi(TIniCfgDataModule& store)
{
    ZhuJieMianBeiJingTuPian = store.DuWenBen(JianBeiJingTuPian).toString();
    DaYinYuLan = store.DuZhengShu(JianBuYuLan).toUInt() == 0;
    DaYinJiXuanZe = store.DuZhengShu(JianBuXuanZeDaYinJi).toUInt() == 0;
    ShouFeiMoRenChuKuFangShi = store.DuWenBen(JianChuKuFangShi).toString();
}

bool TXiTongCanShu::BaoCunBenDiSheZhi(TIniCfgDataModule& store) const
{
    return store.XieWenBen(JianBeiJingTuPian, ZhuJieMianBeiJingTuPian)
           && store.XieZhengShu(JianBuYuLan, DaYinYuLan ? 0 : 1)
           && store.XieZhengShu(JianBuXuanZeDaYinJi, DaYinJiXuanZe ? 0 : 1)
           && store.XieWenBen(JianChuKuFangShi, ShouFeiMoRenChuKuFangShi);
}

TDengLuHuiHua::TDengLuHuiHua()
    : YongHuQuanXian(std::make_unique<QMap<int, TQuanXianXiang>>())
{
}

TDengLuHuiHua::~TDengLuHuiHua()
{
    QingKongQuanXian();
}

void TDengLuHuiHua::QingKongQuanXian()
{
    YongHuQuanXian->clear();
}

void TDengLuHuiHua::TianJiaQuanXian(const TQuanXianXiang& item)
{
    YongHuQuanXian->insert(item.QUANXIANSN, item);
}
