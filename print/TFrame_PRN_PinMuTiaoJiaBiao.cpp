#include "TFrame_PRN_PinMuTiaoJiaBiao.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QDateTime>

const QStringList TFrame_PRN_PinMuTiaoJiaBiao::TouLieMing{
    QStringLiteral("机构名称"),   QStringLiteral("机构电话"),   QStringLiteral("机构地址"),  QStringLiteral("调价单据号"),
    QStringLiteral("调价时间"),   QStringLiteral("调价操作员"), QStringLiteral("调价单备注"),
};

const QStringList TFrame_PRN_PinMuTiaoJiaBiao::MingXiLieMing{
    QStringLiteral("目录ID"),       QStringLiteral("大类别"),     QStringLiteral("名称"),
    QStringLiteral("规格"),         QStringLiteral("单位"),       QStringLiteral("剂型"),
    QStringLiteral("生产单位地址"), QStringLiteral("调价前单价"), QStringLiteral("调价后单价"),
    QStringLiteral("项目备注"),
};

TFrame_PRN_PinMuTiaoJiaBiao::TFrame_PRN_PinMuTiaoJiaBiao(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, parent)
{
    m_DanJiaZiDuan = {QStringLiteral("调价前单价"), QStringLiteral("调价后单价")};
}

bool TFrame_PRN_PinMuTiaoJiaBiao::DaYin(const int& danJuHao, const QVariant&)
{
    // A head without lines is no document.
    TDuQu q(QStringLiteral("SELECT A.TIAOJIADANJUHAO, C.USERNAME, A.TIAOJIASHIJIAN, A.BEIZHUXINXI AS DANJUBEIZHU"
                             " FROM G_KC_T1 A INNER JOIN G_KC_T2 B ON A.TIAOJIADANJUHAO = B.TIAOJIADANJUHAO"
                             " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
                             " WHERE A.TIAOJIADANJUHAO = :TIAOJIADANJUHAO"));
    if (!DuQuTouHang(q, {{QStringLiteral(":TIAOJIADANJUHAO"), danJuHao}}))
        return false;
    const QVariantList tou = JiGouXinXi()
                             + QVariantList{danJuHao, q.value(2), WenBen(q.value(1)), WenBen(q.value(3))};
    q.finish();
    // Lines that cannot be read print nothing: the read says why.
    return DaYinTouMingXi(TouLieMing, tou,
                          QStringLiteral("SELECT B.MLSN, D.LB_3MDLB, B.MC, B.GG, B.DW, D.JX, D.SCDWDZ, B.DJ1, B.DJ2,"
                                         " B.BZXX AS XIANGMUBEIZHU FROM G_KC_T1 A"
                                         " INNER JOIN G_KC_T2 B ON A.TIAOJIADANJUHAO = B.TIAOJIADANJUHAO"
                                         " LEFT JOIN G_3MMX D ON B.MLSN = D.MLSN"
                                         " WHERE A.TIAOJIADANJUHAO = :DANJUHAO ORDER BY B.MINGXIJILUSN ASC"),
                          MingXiLieMing, danJuHao);
}

void TFrame_PRN_PinMuTiaoJiaBiao::SheJiMuBan()
{
    SheJi([this] {
        const QString caoZuoYuan = m_DengLuHuiHua ? m_DengLuHuiHua->USERNAME : QString();
        const QVariantList tou = JiGouXinXi()
                                 + QVariantList{KongZhengShu(), QDateTime::currentDateTime(), caoZuoYuan, KongWenBen()};
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, tou)},
                       {QStringLiteral("f_b"), KongHangMoXing(MingXiLieMing)}};
    });
}
