#include "KuCunChaXunShuJu.h"

#include "JinE.h"
#include "TFireBirdDataModule.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

namespace kucunchaxun {

namespace {

// A read-only statement on the module's connection; false when it fails
// (the caller then counts nothing).
bool yunXing(QSqlQuery& q, const QString& sql, const QVariantMap& values)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    return q.exec();
}

const char* const kPinMuYuJu = "SELECT MC, GG, JX, DW, LB_3MDLB, SCDWDZ, YBLB, YPSFJY, YPSFCFY FROM G_3MMX "
                               "WHERE MLSN = :SQLMLSN";
const char* const kQiChuRuKu = "SELECT SUM(B.RUKUSHULIANG) AS R_SL FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON "
                               "A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE A.RUKUSHIJIAN < :SQLDt AND B.MLSN = :SQLMLSN";
const char* const kQiJianRuKu =
    "SELECT A.RUKUDANJUHAO, A.RUKUSHIJIAN, A.RUKUDANLEIXING, B.MLSN, B.RUKUSHULIANG, B.JJ, B.YOUXIAORIQI, "
    "C.USERNAME, D.MINGCHENG FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO "
    "LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = "
    "D.GONGHUOSHANGSN WHERE A.RUKUSHIJIAN >= :SQLDt1 AND A.RUKUSHIJIAN <= :SQLDt2 AND B.MLSN = :SQLMLSN";
const char* const kQiChuChuKu = "SELECT SUM(B.SL) AS C_SL FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = "
                                "B.CHUKUDANJUHAO WHERE A.HUAJIASHIJIAN < :SQLDt AND B.MLSN = :SQLMLSN";
const char* const kQiJianChuKu =
    "SELECT A.CHUKUDANJUHAO, A.CHUKUDANLEIXING, A.XM, A.HUAJIASHIJIAN, B.MLSN, (-B.SL) AS SL, B.SJ, C.USERNAME, "
    "D.YOUXIAORIQI, F.MINGCHENG FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO "
    "LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_KC_R2 D ON B.RUKU_MINGXIJILUSN = "
    "D.MINGXIJILUSN LEFT JOIN G_KC_R1 E ON D.RUKUDANJUHAO = E.RUKUDANJUHAO LEFT JOIN G_GONGHUOSHANG F ON "
    "E.GONGHUOSHANGSN = F.GONGHUOSHANGSN WHERE A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2 AND "
    "B.MLSN = :SQLMLSN";

// The summary's statements: items, then receipts and issues before and in
// the period, grouped by item (quantities and amounts; prices are derived).
const char* const kZongHe[5] = {
    "SELECT MLSN, MC, JX, GG, DW, YBLB, JSM, LB_3MDLB, SCDWDZ, YPSFCFY, YPSFJY FROM G_3MMX WHERE NOT ISLOCKED",
    "SELECT B.MLSN, SUM(B.RUKUSHULIANG) AS R_SL, SUM(B.RUKUSHULIANG * B.JJ) AS R_JINE FROM G_KC_R1 A INNER JOIN "
    "G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE A.RUKUSHIJIAN < :SQLDt GROUP BY B.MLSN",
    "SELECT B.MLSN, SUM(B.RUKUSHULIANG) AS R_SL, SUM(B.RUKUSHULIANG * B.JJ) AS R_JINE FROM G_KC_R1 A INNER JOIN "
    "G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE A.RUKUSHIJIAN >= :SQLDt1 AND A.RUKUSHIJIAN <= :SQLDt2 "
    "GROUP BY B.MLSN",
    "SELECT B.MLSN, SUM(B.SL) AS C_SL, SUM(B.SL * B.SJ) AS C_JINE FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON "
    "A.CHUKUDANJUHAO = B.CHUKUDANJUHAO WHERE A.HUAJIASHIJIAN < :SQLDt GROUP BY B.MLSN",
    "SELECT B.MLSN, SUM(B.SL) AS C_SL, SUM(B.SL * B.SJ) AS C_JINE FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON "
    "A.CHUKUDANJUHAO = B.CHUKUDANJUHAO WHERE A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2 "
    "GROUP BY B.MLSN",
};

struct ShuLiangJinE
{
    qint64 shuLiang = 0;
    double jinE = 0.0;
};

// Item -> quantity and amount of one grouped statement; empty when it fails.
QHash<int, ShuLiangJinE> fenZu(const QString& sql, const QVariantMap& values)
{
    QHash<int, ShuLiangJinE> out;
    QSqlQuery q(dm()->LianJie());
    if (!yunXing(q, sql, values))
        return out;
    while (q.next())
        out.insert(q.value(0).toInt(), {q.value(1).toLongLong(), q.value(2).toDouble()});
    return out;
}

} // namespace

QString PiCiMingXiYuJu(const GuoLv& guoLv, QVariantMap* values)
{
    QString sql = QStringLiteral(
        "SELECT A.RUKUDANJUHAO, A.RUKUSHIJIAN, A.RUKUDANLEIXING, E.LB_3MDLB, E.SCDWDZ, B.MLSN, B.MC, B.GG, E.JX, "
        "B.SHENGYUSHULIANG, B.DW, B.JJ, B.SJ, B.CHANPINPIHAO, B.SHENGCHANRIQI, B.YOUXIAORIQI, C.USERNAME AS "
        "RUKUZHE_MC, D.MINGCHENG AS GONGHUOSHANG_MC, B.MINGXIJILUSN, A.CAOZUOYUANSN, A.GONGHUOSHANGSN "
        "FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO LEFT JOIN G_AE01_A1 C ON "
        "A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN "
        "LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN WHERE B.SHENGYUSHULIANG > 0");
    if (guoLv.mlsn >= 1) {
        sql += QStringLiteral(" AND B.MLSN = :MLSN");
        values->insert(QStringLiteral(":MLSN"), guoLv.mlsn);
    }
    if (!guoLv.leiBie.isEmpty()) {
        sql += QStringLiteral(" AND E.LB_3MDLB = :LB_3MDLB");
        values->insert(QStringLiteral(":LB_3MDLB"), guoLv.leiBie);
    }
    if (guoLv.gongHuoShang >= 1) {
        sql += QStringLiteral(" AND A.GONGHUOSHANGSN = :GONGHUOSHANGSN");
        values->insert(QStringLiteral(":GONGHUOSHANGSN"), guoLv.gongHuoShang);
    }
    return sql;
}

QString PinMuZongLiangYuJu(const GuoLv& guoLv, QVariantMap* values)
{
    QString inner;
    if (guoLv.gongHuoShang >= 1) {
        inner += QStringLiteral(" AND B.GONGHUOSHANGSN = :GONGHUOSHANGSN");
        values->insert(QStringLiteral(":GONGHUOSHANGSN"), guoLv.gongHuoShang);
    }
    if (guoLv.mlsn >= 1) {
        inner += QStringLiteral(" AND A.MLSN = :MLSN");
        values->insert(QStringLiteral(":MLSN"), guoLv.mlsn);
    }
    QString outer;
    if (!guoLv.leiBie.isEmpty()) {
        outer = QStringLiteral(" AND B.LB_3MDLB = :LB_3MDLB");
        values->insert(QStringLiteral(":LB_3MDLB"), guoLv.leiBie);
    }
    // Prices weighted by the remaining quantities (never a plain mean of
    // the batch prices).
    return QStringLiteral(
               "SELECT B.LB_3MDLB, B.SCDWDZ, TEMPLIB.MLSN, TEMPLIB.MC, TEMPLIB.GG, B.JX, TEMPLIB.SHENGYUSHULIANG, "
               "TEMPLIB.DW, B.DJ_SJ, TEMPLIB.SHENGYUSHOUJIAJINE, TEMPLIB.PINGJUNSHOUJIA, TEMPLIB.SHENGYUJINJIAJINE, "
               "TEMPLIB.PINGJUNJINJIA FROM (SELECT A.MLSN, MAX(A.MC) AS MC, MAX(A.GG) AS GG, MAX(A.DW) AS DW, "
               "SUM(A.SHENGYUSHULIANG) AS SHENGYUSHULIANG, SUM(A.SJ * A.SHENGYUSHULIANG) AS SHENGYUSHOUJIAJINE, "
               "CAST(SUM(A.SJ * A.SHENGYUSHULIANG) AS DOUBLE PRECISION) / SUM(A.SHENGYUSHULIANG) AS PINGJUNSHOUJIA, "
               "SUM(A.JJ * A.SHENGYUSHULIANG) AS SHENGYUJINJIAJINE, "
               "CAST(SUM(A.JJ * A.SHENGYUSHULIANG) AS DOUBLE PRECISION) / SUM(A.SHENGYUSHULIANG) AS PINGJUNJINJIA "
               "FROM G_KC_R2 A INNER JOIN G_KC_R1 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE A.SHENGYUSHULIANG > 0%1 "
               "GROUP BY A.MLSN) AS TEMPLIB LEFT JOIN G_3MMX B ON TEMPLIB.MLSN = B.MLSN WHERE TRUE%2")
        .arg(inner, outer);
}

double JiaQuanJunJia(double jinE, qint64 shuLiang)
{
    return shuLiang == 0 ? 0.0 : jinE / double(shuLiang);
}

QString JinEWenBen(double amount)
{
    return jine::wenBen(jine::fen(amount));
}

void SheZhiLie(QTableView* view, QAbstractItemModel* model, const QList<TBiaoGeLieShuXing>& columns)
{
    view->reset();
    view->setModel(model);
    for (int c = 0; c < model->columnCount(); ++c)
        view->setColumnHidden(c, false);
    Glo_SheZhiBiaoGeLie(view, columns);
    view->resizeColumnsToContents();
}

DanPinYunDong DanPinRuChuKu(int mlsn, const QDateTime& start, const QDateTime& end)
{
    DanPinYunDong out;
    const QSqlDatabase db = dm()->LianJie();
    const QVariantMap item{{QStringLiteral(":SQLMLSN"), mlsn}};
    QVariantMap before = item;
    before.insert(QStringLiteral(":SQLDt"), start);
    QVariantMap period = item;
    period.insert(QStringLiteral(":SQLDt1"), start);
    period.insert(QStringLiteral(":SQLDt2"), end);

    QSqlQuery q(db);
    if (!yunXing(q, QLatin1String(kPinMuYuJu), item) || !q.next())
        return out;
    out.youPinMu = true;
    // Quantity x price added up exactly in thousandths.
    qint64 ruHao = 0;
    qint64 chuHao = 0;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        out.pinMu.insert(r.fieldName(i), q.value(i));
    q.finish();

    if (yunXing(q, QLatin1String(kQiJianRuKu), period))
        while (q.next()) {
            YunDong m;
            m.ruKu = true;
            m.danJuHao = q.value(0).toInt();
            m.riQi = q.value(1).toDateTime();
            m.leiXing = q.value(2).toString();
            m.shuLiang = q.value(4).toLongLong();
            m.danJia = q.value(5);
            m.youXiaoRiQi = q.value(6);
            m.caoZuoYuan = q.value(7).toString();
            m.gongHuoShang = q.value(8).toString();
            out.ruShuLiang += m.shuLiang;
            ruHao += m.shuLiang * jine::hao(m.danJia.toDouble());
            out.hang << m;
        }
    q.finish();
    if (yunXing(q, QLatin1String(kQiJianChuKu), period))
        while (q.next()) {
            YunDong m;
            m.danJuHao = q.value(0).toInt();
            m.leiXing = q.value(1).toString();
            m.keHu = q.value(2).toString();
            m.riQi = q.value(3).toDateTime();
            m.shuLiang = q.value(5).toLongLong();
            m.danJia = q.value(6);
            m.caoZuoYuan = q.value(7).toString();
            m.youXiaoRiQi = q.value(8);
            m.gongHuoShang = q.value(9).toString();
            out.chuShuLiang -= m.shuLiang;
            chuHao -= m.shuLiang * jine::hao(m.danJia.toDouble());
            out.hang << m;
        }
    q.finish();
    out.ruJinE = double(ruHao) / 1000.0;
    out.chuJinE = double(chuHao) / 1000.0;
    if (yunXing(q, QLatin1String(kQiChuRuKu), before) && q.next())
        out.qiChuRu = q.value(0).toLongLong();
    q.finish();
    if (yunXing(q, QLatin1String(kQiChuChuKu), before) && q.next())
        out.qiChuChu = q.value(0).toLongLong();
    return out;
}

QStringList ZongHeYuJu()
{
    QStringList out;
    for (const char* sql : kZongHe)
        out << QLatin1String(sql);
    return out;
}

QList<ZongHeHang> RuChuKuZongHe(const QDateTime& start, const QDateTime& end)
{
    const QVariantMap before{{QStringLiteral(":SQLDt"), start}};
    const QVariantMap period{{QStringLiteral(":SQLDt1"), start}, {QStringLiteral(":SQLDt2"), end}};
    const QHash<int, ShuLiangJinE> ruQian = fenZu(QLatin1String(kZongHe[1]), before);
    const QHash<int, ShuLiangJinE> ruQiJian = fenZu(QLatin1String(kZongHe[2]), period);
    const QHash<int, ShuLiangJinE> chuQian = fenZu(QLatin1String(kZongHe[3]), before);
    const QHash<int, ShuLiangJinE> chuQiJian = fenZu(QLatin1String(kZongHe[4]), period);

    QList<ZongHeHang> out;
    QSqlQuery q(dm()->LianJie());
    if (!yunXing(q, QLatin1String(kZongHe[0]), {}))
        return out;
    const QSqlRecord r = q.record();
    while (q.next()) {
        const int mlsn = q.value(0).toInt();
        const ShuLiangJinE rq = ruQian.value(mlsn);
        const ShuLiangJinE rj = ruQiJian.value(mlsn);
        const ShuLiangJinE cq = chuQian.value(mlsn);
        const ShuLiangJinE cj = chuQiJian.value(mlsn);
        if (rj.shuLiang == 0 && cj.shuLiang == 0 && rq.shuLiang == cq.shuLiang)
            continue;
        ZongHeHang h;
        for (int i = 0; i < r.count(); ++i)
            h.pinMu.insert(r.fieldName(i), q.value(i));
        h.qiChuShuLiang = rq.shuLiang - cq.shuLiang;
        h.qiChuJunJia = JiaQuanJunJia(rq.jinE, rq.shuLiang);
        h.qiChuJinE = double(h.qiChuShuLiang) * h.qiChuJunJia;
        h.ruShuLiang = rj.shuLiang;
        h.ruJinE = rj.jinE;
        h.ruJunJia = JiaQuanJunJia(rj.jinE, rj.shuLiang);
        h.chuShuLiang = cj.shuLiang;
        h.chuJinE = cj.jinE;
        h.chuJunJia = JiaQuanJunJia(cj.jinE, cj.shuLiang);
        h.qiMoShuLiang = h.qiChuShuLiang + h.ruShuLiang - h.chuShuLiang;
        h.qiMoJunJia = h.ruShuLiang != 0 && h.ruJunJia != 0.0 ? h.ruJunJia : h.qiChuJunJia;
        h.qiMoJinE = double(h.qiMoShuLiang) * h.qiMoJunJia;
        out << h;
    }
    return out;
}

} // namespace kucunchaxun
