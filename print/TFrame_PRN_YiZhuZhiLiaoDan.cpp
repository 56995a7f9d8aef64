#include "TFrame_PRN_YiZhuZhiLiaoDan.h"

#include "Glo_ShenFenZheng.h"
#include "JinE.h"
#include "RivaZedIre.h"

const QStringList TFrame_PRN_YiZhuZhiLiaoDan::LieMing
    = TFrame_PRN_YiZhuDanTou::YiZhuTouLieMing(QStringLiteral("处方医嘱日期"), QStringLiteral("处方医嘱号"))
      + QStringList{QStringLiteral("治疗内容"), QStringLiteral("治疗单大写金额"), QStringLiteral("治疗单小写金额")}
      + TFrame_PRN_YiZhuDanTou::WeiLieMing();

TFrame_PRN_YiZhuZhiLiaoDan::TFrame_PRN_YiZhuZhiLiaoDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN_YiZhuDanTou(dengLuHuiHua, RivaZedIre::DaYinFenLei_ZhiLiaoDan, parent)
{
    ZhuCeFuJiaShuJu();
    m_JinEZiDuan = {QStringLiteral("治疗单小写金额")};
}

int TFrame_PRN_YiZhuZhiLiaoDan::ZhuCeFuJiaShuJu()
{
    static const int id = qRegisterMetaType<_TZhiLiaoDanDaYin_FuJiaShuJu>("_TZhiLiaoDanDaYin_FuJiaShuJu");
    return id;
}

bool TFrame_PRN_YiZhuZhiLiaoDan::DaYin(const int& danJuHao, const QVariant& fuJia)
{
    if (!DuQuYiZhuTou(danJuHao))
        return false;
    const auto shuJu = QuChuFuJia<_TZhiLiaoDanDaYin_FuJiaShuJu>(fuJia, ZhuCeFuJiaShuJu());
    // Words and figures from the same whole cents.
    const qint64 fen = jine::fen(shuJu.HeJiJinE);
    return DaYinWenDang([&] {
        const QVariantList values
            = TouZhi() + QVariantList{shuJu.NeiRong, Glo_JinEDaXieFen(fen), jine::yuan(fen)} + WeiZhi();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}

void TFrame_PRN_YiZhuZhiLiaoDan::SheJiMuBan()
{
    SheJi([this] {
        const QVariantList values = TouYangBen() + QVariantList{KongWenBen(), KongWenBen(), KongXiaoShu()} + WeiYangBen();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}
