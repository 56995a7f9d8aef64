#include "HuaJiaJiSuan.h"

#include "DanJuHao.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"

#include <cmath>

namespace {

double haoYuan(const qint64 hao)
{
    return static_cast<double>(hao) / 1000.0;
}

} // namespace

double HuaJiaJinEShuZhi(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? value : -1.0;
}

HuaJiaHeJi HuaJiaJiSuanHeJi(const QList<TShouFeiDanMingXiJiLu>& hang)
{
    TShouFeiDanMingXiJiLu::NaYuan lieBiao = 0, zhiXing = 0;
    for (const TShouFeiDanMingXiJiLu& line : hang) {
        lieBiao += line.NaJinE_K1();
        zhiXing += line.NaJinE_K2();
    }
    return {TShouFeiDanMingXiJiLu::NaFen(lieBiao), TShouFeiDanMingXiJiLu::NaFen(zhiXing)};
}

QList<qint64> HuaJiaHangFen(const QList<TShouFeiDanMingXiJiLu>& hang)
{
    QList<qint64> hao;
    hao.reserve(hang.size());
    for (const TShouFeiDanMingXiJiLu& line : hang)
        hao << line.HaoJinE_K2();
    return jine::hangFen(hao, HuaJiaJiSuanHeJi(hang).zhiXingFen);
}

void HuaJiaDingDanJia(QList<TShouFeiDanMingXiJiLu>& hang, const QList<TShouFeiDanMingXiJiLu>& yiZhu)
{
    for (TShouFeiDanMingXiJiLu& line : hang) {
        for (const TShouFeiDanMingXiJiLu& loaded : yiZhu) {
            if (loaded.MINGXIJILUSN != line.MINGXIJILUSN)
                continue;
            line.DingDanJia_K1 = loaded.DingDanJia_K1;
            line.DingDanJia_K2 = loaded.DingDanJia_K2;
        }
    }
}

HuaJiaCunPanJieGuo HuaJiaCunPanJianCha(const HuaJiaCunPanShuRu& shuRu)
{
    HuaJiaCunPanJieGuo r;
    r.sanFangWenBen = shuRu.sanFangYingFu;
    r.geRenYingFuWenBen = shuRu.geRenYingFu;
    r.geRenShiFuWenBen = shuRu.geRenShiFu;
    if (shuRu.yiCunPan) {
        r.juJue = RivaZedIre::T354_ZheGeDanJuYiCun;
        return r;
    }
    if (shuRu.hangShu < 1 || !shuRu.youYiSheng)
        return r;

    r.lieBiaoFen = shuRu.heJi.lieBiaoFen;
    r.zongFen = shuRu.heJi.zhiXingFen;
    if (shuRu.wuDiSanFang) {
        r.sanFangWenBen = QStringLiteral("0.00");
        r.geRenYingFuWenBen = shuRu.zongJinE;
    }
    // Each field is read, and an empty one filled, only after the one before passed.
    auto read = [](QString& text) {
        if (text.trimmed().isEmpty())
            text = QStringLiteral("0.00");
        return HuaJiaJinEShuZhi(text);
    };
    auto refuse = [&r](HuaJiaZiDuan field, const QString& text) {
        r.ziDuan = field;
        r.juJue = text;
        return r;
    };
    const double g = read(r.sanFangWenBen);
    if (g < 0)
        return refuse(HuaJiaZiDuan::SanFangYingFu, RivaZedIre::T361_DiSanFangYingZhiFu);
    const double k = read(r.geRenYingFuWenBen);
    if (k < 0)
        return refuse(HuaJiaZiDuan::GeRenYingFu, RivaZedIre::T362_GeRenYingZhiFuE);
    const double p = read(r.geRenShiFuWenBen);
    r.sanFangFen = jine::fen(g);
    r.geRenYingFuFen = jine::fen(k);
    r.geRenShiFuFen = jine::fen(p);
    if (p < 0 || r.geRenShiFuFen > r.geRenYingFuFen)
        return refuse(HuaJiaZiDuan::GeRenShiFu, RivaZedIre::T364_GeRenShiJiZhiFu);
    if (r.geRenYingFuFen + r.sanFangFen != r.zongFen)
        return refuse(HuaJiaZiDuan::GeRenYingFu, RivaZedIre::T363_DiSanFangYingFuJin);

    double personalList = 0.0, otherList = 0.0;
    TFireBirdDataModule::FenTanLieBiaoJinE(jine::yuan(r.lieBiaoFen), jine::yuan(r.zongFen),
                                           jine::yuan(r.geRenYingFuFen), jine::yuan(r.sanFangFen), personalList,
                                           otherList);
    r.geRenLieBiaoFen = jine::fen(personalList);
    r.sanFangLieBiaoFen = jine::fen(otherList);
    r.keCunPan = true;
    return r;
}

std::optional<TShouFeiDanJiLu> HuaJiaShouFeiDanTou(const qint64 piCiHao, const qint64 danJuHao, const int shouFeiYuan,
                                                   const HuaJiaBiaoDan& biaoDan, const HuaJiaShouHang& shouHang,
                                                   const HuaJiaCunPanJieGuo& jinE)
{
    const int batch = DanJuHao(piCiHao);
    const int slip = DanJuHao(danJuHao);
    if (batch < 1 || slip < 1)
        return std::nullopt;
    const bool orderSlip = shouHang.yiZhu > 0;
    TShouFeiDanJiLu head;
    head.SHOUFEIDANJUHAO = slip;
    head.SHOUFEIDANPICIHAO = batch;
    head.SHOUFEIYUANSN = shouFeiYuan;
    head.BINGRENSN = biaoDan.bingRen;
    head.XM = biaoDan.xingMing;
    head.XB = biaoDan.xingBie;
    head.FUKUAN_A1 = biaoDan.sanFangLeiXing;
    head.FUKUAN_A2 = biaoDan.fuKuanFangShi;
    head.XJ_A1K1 = jine::yuan(jinE.sanFangLieBiaoFen);
    head.XJ_A1K2 = jine::yuan(jinE.sanFangFen);
    head.XJ_A1K3 = 0.0;
    head.XJ_A2K1 = jine::yuan(jinE.geRenLieBiaoFen);
    head.XJ_A2K2 = jine::yuan(jinE.geRenYingFuFen);
    head.XJ_A2K3 = jine::yuan(jinE.geRenShiFuFen);
    head.YISHENGSN = orderSlip ? shouHang.yiSheng : biaoDan.yiSheng;
    head.KESHISN = orderSlip ? shouHang.keShi : biaoDan.keShi;
    head.YAOPINCAILIAOCHUKU = biaoDan.chuKu;
    head.SHOUFEIFANGSHI = orderSlip ? RivaZedIre::ShouFeiFangShi_YiZhuShouFei : RivaZedIre::ShouFeiFangShi_JiDongShouFei;
    head.MENZHENZHENDUAN = biaoDan.zhenDuan;
    head.ICDBIANMA = biaoDan.icd;
    return head;
}

QList<TShouFeiDanMingXiJiLu> HuaJiaShouFeiDanMingXi(QList<TShouFeiDanMingXiJiLu> hang, const int danJuHao)
{
    for (TShouFeiDanMingXiJiLu& line : hang) {
        line.SHOUFEIDANJUHAO = danJuHao;
        line.DJ_K1 = haoYuan(jine::hao(line.DJ_K1));
        line.DJ_K2 = haoYuan(jine::hao(line.DJ_K2));
    }
    return hang;
}
