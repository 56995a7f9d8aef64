#include "TFrame_PRN_RuKuDan.h"

#include "JinE.h"
#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TLieWeiZhi.h"

#include <QDateTime>

const QStringList TFrame_PRN_RuKuDan::TouLieMing{
    QStringLiteral("机构名称"),   QStringLiteral("机构电话"),   QStringLiteral("机构地址"), QStringLiteral("进货单据号"),
    QStringLiteral("进货类型"),   QStringLiteral("进货时间"),   QStringLiteral("进货操作员"), QStringLiteral("进货总金额"),
    QStringLiteral("供货商名称"), QStringLiteral("登记时间"),
};

const QStringList TFrame_PRN_RuKuDan::MingXiLieMing{
    QStringLiteral("目录ID"),   QStringLiteral("大类别"),   QStringLiteral("名称"),   QStringLiteral("规格"),
    QStringLiteral("单位"),     QStringLiteral("剂型"),     QStringLiteral("进货数量"), QStringLiteral("进货价"),
    QStringLiteral("销售价"),   QStringLiteral("批号"),     QStringLiteral("生产日期"), QStringLiteral("有效期"),
    QStringLiteral("生产单位地址"),
};

TFrame_PRN_RuKuDan::TFrame_PRN_RuKuDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_JinHuoRuKuDan, parent)
{
    m_JinJiaZiDuan = {QStringLiteral("进货总金额"), QStringLiteral("进货价")};
    m_JinEZiDuan = {QStringLiteral("进货总金额")};
    m_DanJiaZiDuan = {QStringLiteral("进货价"), QStringLiteral("销售价")};
}

bool TFrame_PRN_RuKuDan::DaYin(const int& danJuHao, const QVariant&)
{
    TDuQu q(QStringLiteral("SELECT A.RUKUDANJUHAO, A.CAOZUOYUANSN, A.RUKUSHIJIAN, A.GONGHUOSHANGSN,"
                           " A.RUKUDANLEIXING, A.DENGJISHIJIAN, B.USERNAME AS CAOZUOYUANXINGMING,"
                           " C.MINGCHENG AS GONGHUOSHANGMINGCHENG"
                           " FROM G_KC_R1 A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
                           " LEFT JOIN G_GONGHUOSHANG C ON A.GONGHUOSHANGSN = C.GONGHUOSHANGSN"
                           " WHERE A.RUKUDANJUHAO = :DANJUHAO"));
    if (!DuQuTou(q, danJuHao))
        return false;
    const TLieWeiZhi lie(q.ChaXun());
    // Every batch at its received quantity, whatever has been issued since.
    qint64 fen = 0;
    if (!HeJiFen(QStringLiteral("SELECT RUKUSHULIANG, JJ FROM G_KC_R2 WHERE RUKUDANJUHAO = :DANJUHAO"), danJuHao, &fen))
        return false;
    const QVariantList tou = JiGouXinXi()
                             + QVariantList{danJuHao,
                                            WenBen(lie.value(QStringLiteral("RUKUDANLEIXING"))).toString(),
                                            lie.value(QStringLiteral("RUKUSHIJIAN")).toDateTime(),
                                            WenBen(lie.value(QStringLiteral("CAOZUOYUANXINGMING"))).toString(),
                                            jine::yuan(fen),
                                            WenBen(lie.value(QStringLiteral("GONGHUOSHANGMINGCHENG"))).toString(),
                                            lie.value(QStringLiteral("DENGJISHIJIAN")).toDateTime()};
    q.finish();
    return DaYinTouMingXi(TouLieMing, tou,
                          QStringLiteral("SELECT A.MLSN, B.LB_3MDLB, A.MC, A.GG, A.DW, B.JX, A.RUKUSHULIANG, A.JJ, A.SJ,"
                                         " A.CHANPINPIHAO, A.SHENGCHANRIQI, A.YOUXIAORIQI, B.SCDWDZ"
                                         " FROM G_KC_R2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
                                         " WHERE A.RUKUDANJUHAO = :DANJUHAO ORDER BY A.MINGXIJILUSN ASC"),
                          MingXiLieMing, danJuHao);
}

void TFrame_PRN_RuKuDan::SheJiMuBan()
{
    SheJiTouMingXi(TouLieMing,
                   JiGouXinXi()
                       + QVariantList{KongZhengShu(), KongWenBen(), KongRiQiShiJian(), KongWenBen(), KongXiaoShu(),
                                      KongWenBen(), KongRiQiShiJian()},
                   MingXiLieMing);
}
