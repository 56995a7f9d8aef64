#include "TFrame_PRN_JianChaJianYanDan.h"

#include "Glo_ShenFenZheng.h"
#include "JinE.h"
#include "RivaZedIre.h"

const QStringList TFrame_PRN_JianChaJianYanDan::LieMing
    = TFrame_PRN_YiZhuDanTou::YiZhuTouLieMing(QStringLiteral("医嘱日期"), QStringLiteral("医嘱号"))
      + QStringList{QStringLiteral("病史摘要"), QStringLiteral("申请检查项目"), QStringLiteral("检查费大写金额"),
                    QStringLiteral("检查费小写金额")}
      + TFrame_PRN_YiZhuDanTou::WeiLieMing();

TFrame_PRN_JianChaJianYanDan::TFrame_PRN_JianChaJianYanDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN_YiZhuDanTou(dengLuHuiHua, RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan, parent)
{
    ZhuCeFuJiaShuJu();
    m_JinEZiDuan = {QStringLiteral("检查费小写金额")};
}

int TFrame_PRN_JianChaJianYanDan::ZhuCeFuJiaShuJu()
{
    static const int id = qRegisterMetaType<_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu>(
        "_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu");
    return id;
}

bool TFrame_PRN_JianChaJianYanDan::DaYin(const int& danJuHao, const QVariant& fuJia)
{
    if (!DuQuYiZhuTou(danJuHao))
        return false;
    const auto shuJu = QuChuFuJia<_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu>(fuJia, ZhuCeFuJiaShuJu());
    const qint64 fen = jine::fen(shuJu.HeJiJinE);
    return DaYinWenDang([&] {
        const QVariantList values = TouZhi()
                                    + QVariantList{TouWenBen("JC_SHENQINGDAN_BINGSHIZHAIYAO"), shuJu.NeiRong,
                                                   Glo_JinEDaXieFen(fen), jine::yuan(fen)}
                                    + WeiZhi();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}

void TFrame_PRN_JianChaJianYanDan::SheJiMuBan()
{
    SheJi([this] {
        const QVariantList values
            = TouYangBen() + QVariantList{KongWenBen(), KongWenBen(), KongWenBen(), KongXiaoShu()} + WeiYangBen();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}
