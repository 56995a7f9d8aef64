#include "TFrame_PRN_ShouFeiDan.h"

#include "Glo_ShenFenZheng.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QDate>
#include <QSqlField>
#include <QSqlRecord>

const QStringList TFrame_PRN_ShouFeiDan::TouLieMing{
    QStringLiteral("机构名称"),       QStringLiteral("机构电话"),       QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("病人姓名"), QStringLiteral("病人性别"),
    QStringLiteral("病人年龄"),       QStringLiteral("病人编号"),       QStringLiteral("自定码1"),
    QStringLiteral("自定码2"),        QStringLiteral("第三方付款方式"), QStringLiteral("第三方付款金额"),
    QStringLiteral("个人付款方式"),   QStringLiteral("个人付款金额"),   QStringLiteral("总金额_小写"),
    QStringLiteral("总金额_大写"),    QStringLiteral("社保卡号"),       QStringLiteral("收费日期"),
    QStringLiteral("收费员"),         QStringLiteral("开单医生"),       QStringLiteral("开单科室"),
    QStringLiteral("收费单据号"),     QStringLiteral("打印日期"),       QStringLiteral("基药药品小计"),
    QStringLiteral("非基药药品小计"), QStringLiteral("医保甲类小计"),   QStringLiteral("医保乙类小计"),
    QStringLiteral("医保非甲乙类小计"), QStringLiteral("微信支付二维码图片"), QStringLiteral("支付宝支付二维码图片"),
    QStringLiteral("其他支付二维码图片"), QStringLiteral("病人会员卡号"), QStringLiteral("病人民族"),
    QStringLiteral("病人通讯地址"),   QStringLiteral("病人联系电话"),   QStringLiteral("病人身份证号"),
};

const QStringList TFrame_PRN_ShouFeiDan::XiaoJiLieMing{QStringLiteral("大类别名称"), QStringLiteral("大类别小计")};

const QStringList TFrame_PRN_ShouFeiDan::MingXiLieMing{
    QStringLiteral("大类别名称"), QStringLiteral("小类别名称"), QStringLiteral("目录ID"),
    QStringLiteral("明细项目名称"), QStringLiteral("规格"),     QStringLiteral("单位"),
    QStringLiteral("数量"),       QStringLiteral("单价"),       QStringLiteral("明细项目小计"),
    QStringLiteral("药品基药标志"), QStringLiteral("医保类别"), QStringLiteral("生产单位地址"),
    QStringLiteral("剂型"),
};

namespace {

QString hao(int danJuHao)
{
    return QString::number(danJuHao);
}

// The lines of the receipt, in line order (statement of DaYin).
const char* const sfdMingXiSql =
    "SELECT B.LB_3MDLB,C.LBMC,A.MLSN,A.MC,A.GG,A.DW,A.SL,A.DJ_K2,    (A.SL * A.DJ_K2) AS "
    "XJ_K2,A.YPSFJY, A.YBLB,B.SCDWDZ, B.JX    FROM G_AE23_A2 A LEFT JOIN G_3MMX B ON A.MLSN = "
    "B.MLSN  LEFT JOIN G_3MLB C ON B.LBSN = C.LBSN  WHERE A.SHOUFEIDANJUHAO = ";

} // namespace

TFrame_PRN_ShouFeiDan::TFrame_PRN_ShouFeiDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, parent)
{
    m_JinEZiDuan = {QStringLiteral("第三方付款金额"), QStringLiteral("个人付款金额"), QStringLiteral("总金额_小写"),
                    QStringLiteral("基药药品小计"), QStringLiteral("非基药药品小计"), QStringLiteral("医保甲类小计"),
                    QStringLiteral("医保乙类小计"), QStringLiteral("医保非甲乙类小计"), QStringLiteral("大类别小计"),
                    QStringLiteral("明细项目小计")};
    m_DanJiaZiDuan = {QStringLiteral("单价")};
}

bool TFrame_PRN_ShouFeiDan::DaYin(const int& danJuHao, const QVariant&)
{
    // The birth date stays NULL for a slip without an archive: no age is printed.
    TDuQu tou(QStringLiteral("SELECT A.XM, A.XB, A.SHOUFEISHIJIAN, A.BINGRENSN, A.FUKUAN_A1, A.FUKUAN_A2,   "
                             " A.XJ_A1K2,A.XJ_A2K2,(A.XJ_A1K2+A.XJ_A2K2) AS ZJE,   "
                             " B.CSRQ,B.CARD_SBK,B.CARD_HYK,B.BM1, B.BM2 ,B.MINZU,B.LXDZ_TXDZ, B.LXDH,B.AAC002 ,  "
                             " C.USERNAME AS YISHENGMINGCHENG,D.DEPTNAME,E.USERNAME AS SHOUFEIYUANMINGCHENG  "
                             " FROM G_AE23_A1 A   LEFT JOIN G_JCXXB B ON A.BINGRENSN=B.AAC001  "
                             " LEFT JOIN G_AE01_A1  C ON A.YISHENGSN=C.USERSN   LEFT JOIN G_AE02_A1  D ON "
                             "A.KESHISN=D.DEPTSN   LEFT JOIN G_AE01_A1  E ON A.SHOUFEIYUANSN = E.USERSN  "
                             " WHERE A.SHOUFEIDANJUHAO =  ")
                  + hao(danJuHao));
    if (!DuQuTouHang(tou))
        return false;
    const QSqlRecord r = tou.record();
    tou.finish();

    // The lines in cents that add up to the slip's total; every subtotal is
    // summed from them, so lines, subtotals and total agree on paper.
    auto* f_c = new TJinCouMoXing(this);
    const QString mingXi = QLatin1String(sfdMingXiSql) + hao(danJuHao) + QStringLiteral(" ORDER BY A.MINGXIJILUSN ASC");
    if (!TDuQu::DuRuMoXing(f_c, mingXi)) {
        XianShiDuQuCuoWu();
        delete f_c;
        return false;
    }
    const qint64 zongFen = jine::fen(r.value(QStringLiteral("ZJE")), r.field(QStringLiteral("ZJE")).precision());
    const QList<qint64> hangFen = ShouFeiDanHangFen(f_c, 8, zongFen);
    const QStringList yaoPin{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                             RivaZedIre::KuCunLeiBie_ChengYao};
    qint64 xiaoJiJiYao = 0;
    qint64 xiaoJiFeiJiYao = 0;
    qint64 xiaoJiJia = 0;
    qint64 xiaoJiYi = 0;
    qint64 xiaoJiQiTa = 0;
    for (int row = 0; row < f_c->rowCount(); ++row) {
        const qint64 fen = hangFen.value(row);
        const QVariant jiYao = f_c->index(row, 9).data();
        if (yaoPin.contains(f_c->index(row, 0).data().toString()) && !jiYao.isNull())
            (jiYao.toBool() ? xiaoJiJiYao : xiaoJiFeiJiYao) += fen;
        const QVariant yiBao = f_c->index(row, 10).data();
        if (yiBao.isNull())
            continue;
        if (yiBao.toString() == RivaZedIre::YiBaoLeiBie_JiaLei)
            xiaoJiJia += fen;
        else if (yiBao.toString() == RivaZedIre::YiBaoLeiBie_YiLei)
            xiaoJiYi += fen;
        else
            xiaoJiQiTa += fen;
    }
    const QHash<QString, qint64> leiBieFen = ShouFeiDanLeiBieFen(f_c, hangFen);
    auto* leiBie = new TJinCouMoXing(this);
    if (!TDuQu::DuRuMoXing(leiBie, TaoDaLeiBieSql(danJuHao))) {
        XianShiDuQuCuoWu();
        delete f_c;
        delete leiBie;
        return false;
    }
    QList<QVariant> leiBieZhi;
    for (int row = 0; row < leiBie->rowCount(); ++row)
        leiBieZhi << jine::yuan(leiBieFen.value(leiBie->index(row, 0).data().toString()));
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();

    return DaYinWenDang([&] {
        auto v = [&r](const char* column) { return r.value(QLatin1String(column)); };
        const double zongJinE = jine::yuan(zongFen);
        const QVariantList values = JiGouXinXi() + QVariantList{
            tuPian.FuWu,
            v("XM").toString(),
            v("XB").toString(),
            Glo_NianLingWenBen(v("CSRQ"), QDate::currentDate()),
            v("BINGRENSN").isNull() ? QVariant() : QVariant(v("BINGRENSN").toInt()),
            v("BM1").toString(),
            v("BM2").toString(),
            v("FUKUAN_A1").toString(),
            v("XJ_A1K2").toDouble(),
            v("FUKUAN_A2").toString(),
            v("XJ_A2K2").toDouble(),
            zongJinE,
            Glo_JinEDaXieFen(zongFen),
            v("CARD_SBK").toString(),
            v("SHOUFEISHIJIAN").toDateTime(),
            v("SHOUFEIYUANMINGCHENG").toString(),
            v("YISHENGMINGCHENG").toString(),
            v("DEPTNAME").toString(),
            danJuHao,
            QDate::currentDate(),
            jine::yuan(xiaoJiJiYao),
            jine::yuan(xiaoJiFeiJiYao),
            jine::yuan(xiaoJiJia),
            jine::yuan(xiaoJiYi),
            jine::yuan(xiaoJiQiTa),
            tuPian.WeiXin,
            tuPian.ZhiFuBao,
            tuPian.QiTa,
            v("CARD_HYK").toString(),
            v("MINZU").toString(),
            v("LXDZ_TXDZ").toString(),
            v("LXDH").toString(),
            v("AAC002").toString(),
        };
        // Named on the models themselves: the proxies pass header data on.
        SheZhiLieMing(leiBie, XiaoJiLieMing);
        SheZhiLieMing(f_c, MingXiLieMing);
        QAbstractItemModel* f_b = TiHuanLie(leiBie, 1, leiBieZhi);
        QAbstractItemModel* mingXi = TiHuanLie(f_c, 8, YuanZhi(hangFen));
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)},
                       {QStringLiteral("f_b"), f_b},
                       {QStringLiteral("f_c"), mingXi}};
    });
}

QList<qint64> TFrame_PRN_ShouFeiDan::ShouFeiDanHangFen(const QAbstractItemModel* lines, int column, qint64 zongFen)
{
    return jine::hangFen(HangHao(lines, column), zongFen);
}

QHash<QString, qint64> TFrame_PRN_ShouFeiDan::ShouFeiDanLeiBieFen(const QAbstractItemModel* lines,
                                                                 const QList<qint64>& hangFen)
{
    QHash<QString, qint64> fen;
    for (int row = 0; row < lines->rowCount(); ++row)
        fen[lines->index(row, 0).data().toString()] += hangFen.value(row);
    return fen;
}

void TFrame_PRN_ShouFeiDan::SheJiMuBan()
{
    SheJi([this] {
        QVariantList values = JiGouXinXi();
        values << KongTuPian();
        for (int c = 4; c < TouLieMing.size(); ++c) {
            if (c >= 28 && c <= 30)
                values << KongTuPian();
            else if (c == 7 || c == 21)
                values << KongZhengShu();
            else if (c == 11 || c == 13 || c == 14 || (c >= 23 && c <= 27))
                values << KongXiaoShu();
            else if (c == 17)
                values << KongRiQiShiJian();
            else if (c == 22)
                values << QVariant(QMetaType::fromType<QDate>());
            else
                values << KongWenBen();
        }
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)},
                       {QStringLiteral("f_b"), KongHangMoXing(XiaoJiLieMing)},
                       {QStringLiteral("f_c"), KongHangMoXing(MingXiLieMing)}};
    });
}

QString TFrame_PRN_ShouFeiDan::TaoDaTouSql(int danJuHao)
{
    return QStringLiteral("SELECT A.XM, A.XB, A.SHOUFEISHIJIAN, A.BINGRENSN, A.FUKUAN_A1, A.FUKUAN_A2,  "
                          " A.XJ_A1K2,A.XJ_A2K2,(A.XJ_A1K2+A.XJ_A2K2) AS ZJE,  "
                          " COALESCE(B.CSRQ,FUN_NOW()) AS CSRQ,B.CARD_SBK,B.BM1, B.BM2 ,  "
                          " C.USERNAME AS YISHENGMINGCHENG,D.DEPTNAME,E.USERNAME AS SHOUFEIYUANMINGCHENG  "
                          " FROM G_AE23_A1 A   LEFT JOIN G_JCXXB B ON A.BINGRENSN=B.AAC001  "
                          " LEFT JOIN G_AE01_A1  C ON A.YISHENGSN=C.USERSN   LEFT JOIN G_AE02_A1  D ON "
                          "A.KESHISN=D.DEPTSN   LEFT JOIN G_AE01_A1  E ON A.SHOUFEIYUANSN = E.USERSN  "
                          " WHERE A.SHOUFEIDANJUHAO =  ")
           + hao(danJuHao);
}

QString TFrame_PRN_ShouFeiDan::TaoDaLeiBieSql(int danJuHao)
{
    return QStringLiteral("SELECT B.LB_3MDLB,SUM((A.SL * A.DJ_K2)) AS LB_3MDLB_XJ_K2   FROM G_AE23_A2 A LEFT JOIN "
                          "G_3MMX B ON A.MLSN = B.MLSN  WHERE A.SHOUFEIDANJUHAO = ")
           + hao(danJuHao) + QStringLiteral("  GROUP BY B.LB_3MDLB  ");
}

QString TFrame_PRN_ShouFeiDan::TaoDaMingXiSql(int danJuHao)
{
    return QStringLiteral("SELECT B.LB_3MDLB,A.MLSN,A.MC,A.GG,A.DW,A.SL,C.LBMC,B.SCDWDZ, B.JX ,  A.DJ_K2, (A.SL * "
                          "A.DJ_K2) AS XJ_K2, A.YBLB, A.YPSFJY  FROM G_AE23_A2 A LEFT JOIN G_3MMX B ON A.MLSN = "
                          "B.MLSN  LEFT JOIN G_3MLB C ON B.LBSN = C.LBSN  WHERE A.SHOUFEIDANJUHAO = ")
           + hao(danJuHao) + QStringLiteral(" ORDER BY A.MINGXIJILUSN ASC ");
}
