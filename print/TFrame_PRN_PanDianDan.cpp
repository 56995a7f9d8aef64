#include "TFrame_PRN_PanDianDan.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QDateTime>

const QStringList TFrame_PRN_PanDianDan::TouLieMing{
    QStringLiteral("机构名称"),   QStringLiteral("机构电话"),   QStringLiteral("机构地址"), QStringLiteral("盘点单据号"),
    QStringLiteral("盘点时间"),   QStringLiteral("盘点操作员"), QStringLiteral("单据备注"),
};

const QStringList TFrame_PRN_PanDianDan::MingXiLieMing{
    QStringLiteral("盘点单据号"),     QStringLiteral("流水号"),         QStringLiteral("进价"),
    QStringLiteral("售价"),           QStringLiteral("目录ID"),         QStringLiteral("名称"),
    QStringLiteral("规格"),           QStringLiteral("单位"),           QStringLiteral("药品是否基药"),
    QStringLiteral("医保类别"),       QStringLiteral("账面数量"),       QStringLiteral("实际数量"),
    QStringLiteral("盈亏"),           QStringLiteral("盈亏数量"),       QStringLiteral("盈亏原因"),
    QStringLiteral("按进价盈亏金额"), QStringLiteral("按售价盈亏金额"), QStringLiteral("品目备注"),
    QStringLiteral("生产单位地址"),   QStringLiteral("剂型"),           QStringLiteral("产品批号"),
    QStringLiteral("生产日期"),       QStringLiteral("有效日期"),       QStringLiteral("供货商名称"),
};

TFrame_PRN_PanDianDan::TFrame_PRN_PanDianDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_KuCunPanDianBiao, parent)
{
    m_JinJiaZiDuan = {QStringLiteral("进价"), QStringLiteral("按进价盈亏金额")};
    m_JinEZiDuan = {QStringLiteral("按进价盈亏金额"), QStringLiteral("按售价盈亏金额")};
    m_DanJiaZiDuan = {QStringLiteral("进价"), QStringLiteral("售价")};
}

bool TFrame_PRN_PanDianDan::DaYin(const int& danJuHao, const QVariant&)
{
    // The head on its own: a head without lines prints with an empty table.
    TDuQu q(QStringLiteral("SELECT B.PANDIANSHIJIAN, D.USERNAME, B.BEIZHUXINXI AS DANJUBEIZHUXINXI"
                           " FROM G_KC_P1 B LEFT JOIN G_AE01_A1 D ON B.CAOZUOYUANSN = D.USERSN"
                           " WHERE B.PANDIANDANJUHAO = :DANJUHAO"));
    if (!DuQuTou(q, danJuHao))
        return false;
    const QVariantList tou = JiGouXinXi()
                             + QVariantList{danJuHao, q.value(0), WenBen(q.value(1)), WenBen(q.value(2))};
    q.finish();
    // Values of gains and losses rounded to cents in the database, on the exact product.
    return DaYinTouMingXi(
        TouLieMing, tou,
        QStringLiteral(
            "SELECT A.PANDIANDANJUHAO, A.MINGXIJILUSN, A.DJ_JJ, A.DJ_SJ, A.MLSN, A.MC, A.GG, A.DW,"
            " CAST(CASE C.YPSFJY WHEN TRUE THEN 'V' ELSE '' END AS VARCHAR(1)) AS YPSFJY,"
            " C.YBLB, A.SL_ZHANGMIAN, A.SL_SHIJI, A.YINGKUILEIXING, (A.SL_SHIJI - A.SL_ZHANGMIAN) AS YINGKUISHULIANG,"
            " A.YINGKUIYUANYIN, ROUND((A.SL_SHIJI - A.SL_ZHANGMIAN) * A.DJ_JJ, 2) AS JINJIA_YINGKUIJINE,"
            " ROUND((A.SL_SHIJI - A.SL_ZHANGMIAN) * A.DJ_SJ, 2) AS SHOUJIA_YINGKUIJINE,"
            " A.BEIZHUXINXI, C.SCDWDZ, C.JX, A.CHANPINPIHAO, A.SHENGCHANRIQI, A.YOUXIAORIQI,"
            " E.MINGCHENG AS GONGHUOSHANGMINGCHENG,"
            " C.LB_3MDLB, A.YINGKUI_GUANLIANDANJUHAO, D.USERNAME, B.PANDIANSHIJIAN, B.BEIZHUXINXI AS DANJUBEIZHUXINXI"
            " FROM G_KC_P2 A INNER JOIN G_KC_P1 B ON A.PANDIANDANJUHAO = B.PANDIANDANJUHAO"
            " LEFT JOIN G_3MMX C ON A.MLSN = C.MLSN"
            " LEFT JOIN G_AE01_A1 D ON B.CAOZUOYUANSN = D.USERSN"
            " LEFT JOIN G_GONGHUOSHANG E ON A.RUKU_GONGHUOSHANGSN = E.GONGHUOSHANGSN"
            " WHERE A.PANDIANDANJUHAO = :DANJUHAO ORDER BY A.MINGXIJILUSN ASC"),
        MingXiLieMing, danJuHao);
}

void TFrame_PRN_PanDianDan::SheJiMuBan()
{
    const QString caoZuoYuan = m_DengLuHuiHua ? m_DengLuHuiHua->USERNAME : QString();
    SheJiTouMingXi(TouLieMing,
                   JiGouXinXi() + QVariantList{KongZhengShu(), QDateTime::currentDateTime(), caoZuoYuan, KongWenBen()},
                   MingXiLieMing);
}
