#include "YiZhuJiSuan.h"

#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"

#include <algorithm>
#include <cmath>

namespace {

int yiZhuJiSuanXuHao(int fenLei)
{
    switch (fenLei) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 5:
        return 2;
    case 7:
        return 3;
    case 9:
        return 4;
    case 11:
        return 5;
    default:
        return -1;
    }
}

} // namespace

QString YiZhuHuiZongWenBen(const QList<YiZhuHeJiHang>& hang)
{
    // Amounts in thousandths, added up exactly and rounded once for the
    // total as the charge takes it; each line's share of it in cents goes to
    // its category's subtotal.
    int shu[6] = {0, 0, 0, 0, 0, 0};
    qint64 xiaoJi[6] = {0, 0, 0, 0, 0, 0};
    int zongShu = 0;
    QList<int> leiBie;
    QList<qint64> hao;
    for (const YiZhuHeJiHang& h : hang) {
        const int i = yiZhuJiSuanXuHao(h.fenLei);
        if (i < 0)
            continue;
        ++shu[i];
        ++zongShu;
        if (h.ziBei)
            continue;
        leiBie << i;
        hao << qint64(h.yongLiang) * h.pinDu * h.tianShu * jine::hao(h.danJia);
    }
    const QList<qint64> fen = jine::hangFen(hao);
    qint64 heJi = 0;
    for (qsizetype k = 0; k < fen.size(); ++k) {
        xiaoJi[leiBie.at(k)] += fen.at(k);
        heJi += fen.at(k);
    }
    // Wrapped in its box, the summary breaks between its parts only.
    using jine::wenBen;
    return Glo_BuChaiCi(RivaZedIre::T141_DanYaoXiangXiaoJiYuan.arg(shu[0])
                            .arg(wenBen(xiaoJi[0]))
                            .arg(shu[1])
                            .arg(wenBen(xiaoJi[1]))
                            .arg(shu[2])
                            .arg(wenBen(xiaoJi[2]))
                            .arg(shu[3])
                            .arg(wenBen(xiaoJi[3]))
                            .arg(shu[4])
                            .arg(wenBen(xiaoJi[4]))
                            .arg(shu[5])
                            .arg(wenBen(xiaoJi[5]))
                            .arg(zongShu)
                            .arg(wenBen(heJi)));
}

qint64 YiZhuLieBiaoHeJi(const QList<YiZhuJiaGeHang>& hang, bool teJia)
{
    qint64 he = 0;
    for (const YiZhuJiaGeHang& h : hang) {
        if (h.ziBei || h.teJia != teJia)
            continue;
        he += jine::suoFang(teJia ? h.k2 : h.k1, 3) * h.shuLiang;
    }
    return he;
}

qint64 YiZhuZhiXingHeJi(const QList<YiZhuJiaGeHang>& hang, const QHash<int, qint64>& jiaGe)
{
    qint64 he = 0;
    for (const YiZhuJiaGeHang& h : hang) {
        if (h.ziBei)
            continue;
        const qint64 p = jiaGe.contains(h.mingXi) ? jiaGe.value(h.mingXi) : jine::suoFang(h.k2, 3);
        he += p * h.shuLiang;
    }
    return he;
}

QHash<int, qint64> YiZhuMuBiaoJiaGe(const QList<YiZhuJiaGeHang>& hang, qint64 muBiaoFen)
{
    QHash<int, qint64> jiaGe;
    const qint64 muBiao = muBiaoFen * 10;
    const qint64 teJia = YiZhuLieBiaoHeJi(hang, true);
    const qint64 lieBiao = YiZhuLieBiaoHeJi(hang, false);
    if (lieBiao == 0)
        return jiaGe;
    const double biLi = double(muBiao - teJia) / double(lieBiao);
    QList<YiZhuJiaGeHang> tiaoZheng;
    for (const YiZhuJiaGeHang& h : hang) {
        if (h.teJia)
            continue;
        jiaGe.insert(h.mingXi, std::max<qint64>(0, std::llround(double(jine::suoFang(h.k1, 3)) * biLi)));
        if (!h.ziBei && h.shuLiang > 0)
            tiaoZheng.append(h);
    }
    // The remainder goes first to the lines whose price moves the total least.
    std::stable_sort(tiaoZheng.begin(), tiaoZheng.end(),
                     [](const YiZhuJiaGeHang& a, const YiZhuJiaGeHang& b) { return a.shuLiang < b.shuLiang; });
    qint64 cha = muBiao - YiZhuZhiXingHeJi(hang, jiaGe);
    for (const YiZhuJiaGeHang& h : tiaoZheng) {
        if (cha == 0)
            break;
        const qint64 p = jiaGe.value(h.mingXi);
        const qint64 xin = std::max<qint64>(0, p + std::llround(double(cha) / double(h.shuLiang)));
        cha -= (xin - p) * h.shuLiang;
        jiaGe[h.mingXi] = xin;
    }
    return jiaGe;
}
