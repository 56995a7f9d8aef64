#include "TFrame_PRN_ChuKuDan.h"

#include "ChuKuJiaoZheng.h"
#include "Glo_JinJia.h"
#include "Glo_ShenFenZheng.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TLieWeiZhi.h"

#include <QDateTime>

const QStringList TFrame_PRN_ChuKuDan::TouLieMing{
    QStringLiteral("机构名称"),     QStringLiteral("机构电话"),         QStringLiteral("机构地址"),
    QStringLiteral("出库单据号"),   QStringLiteral("出库单类型"),       QStringLiteral("出库时间"),
    QStringLiteral("出库操作员"),   QStringLiteral("出库单总金额"),     QStringLiteral("出库单总金额_大写"),
    QStringLiteral("客户ID"),       QStringLiteral("客户姓名"),         QStringLiteral("客户性别"),
};

const QStringList TFrame_PRN_ChuKuDan::MingXiLieMing{
    QStringLiteral("目录ID"),       QStringLiteral("大类别"),   QStringLiteral("名称"),     QStringLiteral("规格"),
    QStringLiteral("单位"),         QStringLiteral("进价"),     QStringLiteral("售价"),     QStringLiteral("数量"),
    QStringLiteral("小计金额"),     QStringLiteral("药品是否基药"), QStringLiteral("医保类别"), QStringLiteral("生产单位地址"),
    QStringLiteral("剂型"),         QStringLiteral("批准文号"), QStringLiteral("批号"),     QStringLiteral("生产日期"),
    QStringLiteral("有效日期"),     QStringLiteral("国家医保码"), QStringLiteral("省医保码"), QStringLiteral("市州医保码"),
};

TFrame_PRN_ChuKuDan::TFrame_PRN_ChuKuDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_ChuKuDan, parent)
{
    m_JinJiaZiDuan = {QStringLiteral("进价")};
    m_JinEZiDuan = {QStringLiteral("出库单总金额"), QStringLiteral("小计金额")};
    m_DanJiaZiDuan = {QStringLiteral("进价"), QStringLiteral("售价")};
}

bool TFrame_PRN_ChuKuDan::DaYin(const int& danJuHao, const QVariant&)
{
    TDuQu q(QStringLiteral("SELECT B.USERNAME AS CAOZUOYUANXINGMING, A.CHUKUDANJUHAO, A.CAOZUOYUANSN,"
                           " A.HUAJIASHIJIAN, A.CHUKUDANLEIXING, A.BINGRENSN, A.XM, A.XB"
                           " FROM G_KC_C1 A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
                           " WHERE A.CHUKUDANJUHAO = :DANJUHAO"));
    if (!DuQuTou(q, danJuHao))
        return false;
    const TLieWeiZhi lie(q.ChaXun());
    // A stock-taking loss goes out at its purchase price: its prices and
    // amounts are purchase figures as well.
    m_JinJiaZiDuan = {QStringLiteral("进价")};
    if (Glo_ChuKuJiaShiJinJia(lie.value(QStringLiteral("CHUKUDANLEIXING")).toString()))
        m_JinJiaZiDuan << QStringLiteral("售价") << QStringLiteral("小计金额") << QStringLiteral("出库单总金额")
                       << QStringLiteral("出库单总金额_大写");
    // The total in figures and in words from the same whole cents. Issued for
    // a slip charged other than its lines' rounded sum, it is what the slip
    // charged for them, as the receipt prints it.
    qint64 fen = 0;
    if (!HeJiFen(QStringLiteral("SELECT SL, SJ FROM G_KC_C2 WHERE CHUKUDANJUHAO = :DANJUHAO"), danJuHao, &fen))
        return false;
    QList<qint64> jiaoZheng;
    if (!chukujiaozheng::DanJu(danJuHao, false, &jiaoZheng)) {
        Glo_TiShi_ShangCiShiBai(tr("读取单据失败。"), nullptr);
        return false;
    }
    for (const qint64 change : std::as_const(jiaoZheng))
        fen += change;
    const QVariantList tou =
        JiGouXinXi()
        + QVariantList{danJuHao,
                       WenBen(lie.value(QStringLiteral("CHUKUDANLEIXING"))).toString(),
                       lie.value(QStringLiteral("HUAJIASHIJIAN")).toDateTime(),
                       WenBen(lie.value(QStringLiteral("CAOZUOYUANXINGMING"))).toString(),
                       jine::yuan(fen),
                       Glo_JinEDaXieFen(fen),
                       lie.value(QStringLiteral("BINGRENSN")).toInt(),
                       WenBen(lie.value(QStringLiteral("XM"))).toString(),
                       WenBen(lie.value(QStringLiteral("XB"))).toString()};
    q.finish();
    // The lines' amounts in cents that add up to the total above.
    return DaYinTouMingXiHeJi(
        TouLieMing, tou,
        QStringLiteral(
            "SELECT A.MLSN, B.LB_3MDLB, A.MC, A.GG, A.DW, A.JJ, A.SJ, A.SL, A.SL * A.SJ AS XJ,"
            " CAST(CASE A.YPSFJY WHEN TRUE THEN 'V' ELSE '' END AS VARCHAR(1)) AS YPSFJY,"
            " A.YBLB, B.SCDWDZ, B.JX, B.PZWH, D.CHANPINPIHAO, D.SHENGCHANRIQI, D.YOUXIAORIQI,"
            " C.GUOJIA_FUMA, C.SHENGJI_FUMA, C.SHIZHOU_FUMA"
            " FROM G_KC_C2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
            " LEFT JOIN G_3MMX_A3 C ON A.MLSN = C.MLSN"
            " LEFT JOIN G_KC_R2 D ON A.RUKU_MINGXIJILUSN = D.MINGXIJILUSN"
            " WHERE A.CHUKUDANJUHAO = :DANJUHAO ORDER BY A.MINGXIJILUSN ASC"),
        MingXiLieMing, danJuHao, 8, jiaoZheng);
}

void TFrame_PRN_ChuKuDan::SheJiMuBan()
{
    SheJiTouMingXi(TouLieMing,
                   JiGouXinXi()
                       + QVariantList{KongZhengShu(), KongWenBen(), KongRiQiShiJian(), KongWenBen(), KongXiaoShu(),
                                      KongWenBen(), KongZhengShu(), KongWenBen(), KongWenBen()},
                   MingXiLieMing);
}
