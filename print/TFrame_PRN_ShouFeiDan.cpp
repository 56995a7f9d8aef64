#include "TFrame_PRN_ShouFeiDan.h"

#include "Glo_ShenFenZheng.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QDate>
#include <QSqlQuery>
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

// The first row's XJ_K2 of a subtotal statement; 0 when it fails.
double xiaoJi(const QString& sql, const QVariantMap& values)
{
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return 0;
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    return q.exec() && q.next() ? q.value(0).toDouble() : 0;
}

// A query model over a statement; empty when it fails.
TJinCouMoXing* chaXunMoXing(const QString& sql, QObject* parent)
{
    auto* model = new TJinCouMoXing(parent);
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    if (q.prepare(sql) && q.exec())
        model->setQuery(std::move(q));
    return model;
}

} // namespace

TFrame_PRN_ShouFeiDan::TFrame_PRN_ShouFeiDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, parent)
{
}

bool TFrame_PRN_ShouFeiDan::DaYin(const int& danJuHao, const QVariant&)
{
    // The birth date stays NULL for a slip without an archive: no age is printed.
    QSqlQuery tou(TFireBirdDataModule::ShiLi()->LianJie());
    tou.setForwardOnly(true);
    if (!tou.exec(QStringLiteral("SELECT A.XM, A.XB, A.SHOUFEISHIJIAN, A.BINGRENSN, A.FUKUAN_A1, A.FUKUAN_A2,   "
                                 " A.XJ_A1K2,A.XJ_A2K2,(A.XJ_A1K2+A.XJ_A2K2) AS ZJE,   "
                                 " B.CSRQ,B.CARD_SBK,B.CARD_HYK,B.BM1, B.BM2 ,B.MINZU,B.LXDZ_TXDZ, B.LXDH,B.AAC002 ,  "
                                 " C.USERNAME AS YISHENGMINGCHENG,D.DEPTNAME,E.USERNAME AS SHOUFEIYUANMINGCHENG  "
                                 " FROM G_AE23_A1 A   LEFT JOIN G_JCXXB B ON A.BINGRENSN=B.AAC001  "
                                 " LEFT JOIN G_AE01_A1  C ON A.YISHENGSN=C.USERSN   LEFT JOIN G_AE02_A1  D ON "
                                 "A.KESHISN=D.DEPTSN   LEFT JOIN G_AE01_A1  E ON A.SHOUFEIYUANSN = E.USERSN  "
                                 " WHERE A.SHOUFEIDANJUHAO =  ")
                  + hao(danJuHao))
        || !tou.next())
        return false;
    const QSqlRecord r = tou.record();
    tou.finish();

    const QString yaoPin = QStringLiteral("SELECT COALESCE(SUM(A.SL * A.DJ_K2),0) AS XJ_K2   FROM G_AE23_A2 A "
                                          "INNER JOIN G_3MMX B ON A.MLSN=B.MLSN  WHERE B.LB_3MDLB IN ( :SQL1 , :SQL2 , "
                                          ":SQL3 )  AND A.YPSFJY = :SQLLogical AND A.SHOUFEIDANJUHAO = ")
                           + hao(danJuHao);
    const QVariantMap yaoPinLeiBie{{QStringLiteral(":SQL1"), RivaZedIre::KuCunLeiBie_XiYao},
                                   {QStringLiteral(":SQL2"), RivaZedIre::KuCunLeiBie_CaoYao},
                                   {QStringLiteral(":SQL3"), RivaZedIre::KuCunLeiBie_ChengYao}};
    QVariantMap jiYao = yaoPinLeiBie;
    jiYao.insert(QStringLiteral(":SQLLogical"), true);
    QVariantMap feiJiYao = yaoPinLeiBie;
    feiJiYao.insert(QStringLiteral(":SQLLogical"), false);
    const QString yiBao = QStringLiteral("SELECT COALESCE(SUM(A.SL * A.DJ_K2),0) AS XJ_K2     FROM G_AE23_A2 A  "
                                         "WHERE A.YBLB = :SQL1  AND  A.SHOUFEIDANJUHAO = ")
                          + hao(danJuHao);
    const double xiaoJiJiYao = xiaoJi(yaoPin, jiYao);
    const double xiaoJiFeiJiYao = xiaoJi(yaoPin, feiJiYao);
    const double xiaoJiJia = xiaoJi(yiBao, {{QStringLiteral(":SQL1"), RivaZedIre::YiBaoLeiBie_JiaLei}});
    const double xiaoJiYi = xiaoJi(yiBao, {{QStringLiteral(":SQL1"), RivaZedIre::YiBaoLeiBie_YiLei}});
    const double xiaoJiQiTa = xiaoJi(QStringLiteral("SELECT COALESCE(SUM(A.SL * A.DJ_K2),0) AS XJ_K2     FROM "
                                                    "G_AE23_A2 A  WHERE (A.YBLB NOT IN ( :SQL1, :SQL2 ) )   AND "
                                                    "A.SHOUFEIDANJUHAO = ")
                                         + hao(danJuHao),
                                     {{QStringLiteral(":SQL1"), RivaZedIre::YiBaoLeiBie_JiaLei},
                                      {QStringLiteral(":SQL2"), RivaZedIre::YiBaoLeiBie_YiLei}});
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();

    return DaYinWenDang([&] {
        auto v = [&r](const char* column) { return r.value(QLatin1String(column)); };
        const double zongJinE = v("ZJE").toDouble();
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
            Glo_JinEDaXie(zongJinE),
            v("CARD_SBK").toString(),
            v("SHOUFEISHIJIAN").toDateTime(),
            v("SHOUFEIYUANMINGCHENG").toString(),
            v("YISHENGMINGCHENG").toString(),
            v("DEPTNAME").toString(),
            danJuHao,
            QDate::currentDate(),
            xiaoJiJiYao,
            xiaoJiFeiJiYao,
            xiaoJiJia,
            xiaoJiYi,
            xiaoJiQiTa,
            tuPian.WeiXin,
            tuPian.ZhiFuBao,
            tuPian.QiTa,
            v("CARD_HYK").toString(),
            v("MINZU").toString(),
            v("LXDZ_TXDZ").toString(),
            v("LXDH").toString(),
            v("AAC002").toString(),
        };
        TJinCouMoXing* f_b = chaXunMoXing(TaoDaLeiBieSql(danJuHao), this);
        SheZhiLieMing(f_b, XiaoJiLieMing);
        TJinCouMoXing* f_c = chaXunMoXing(
            QStringLiteral("SELECT B.LB_3MDLB,C.LBMC,A.MLSN,A.MC,A.GG,A.DW,A.SL,A.DJ_K2,    (A.SL * A.DJ_K2) AS "
                           "XJ_K2,A.YPSFJY, A.YBLB,B.SCDWDZ, B.JX    FROM G_AE23_A2 A LEFT JOIN G_3MMX B ON A.MLSN = "
                           "B.MLSN  LEFT JOIN G_3MLB C ON B.LBSN = C.LBSN  WHERE A.SHOUFEIDANJUHAO = ")
                + hao(danJuHao),
            this);
        SheZhiLieMing(f_c, MingXiLieMing);
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)},
                       {QStringLiteral("f_b"), f_b},
                       {QStringLiteral("f_c"), f_c}};
    });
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
