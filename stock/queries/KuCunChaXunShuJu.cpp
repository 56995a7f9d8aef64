#include "KuCunChaXunShuJu.h"

#include "Glo_JinJia.h"
#include "JinE.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "THuanChongHang.h"
#include "TJinCouMoXing.h"
#include "TKuaiZhaoDuQu.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QTableView>

namespace kucunchaxun {

namespace {

// A statement run with its values (in the snapshot, when given). Its
// failure, or a row that cannot be fetched (ShiBai), is the data module's
// last, so that what was read is not taken for all there is.
TDuQu yunXing(const QString& sql, const QVariantMap& values, TKuaiZhaoDuQu* snapshot = nullptr)
{
    TDuQu q = snapshot ? TDuQu(*snapshot, sql) : TDuQu(sql);
    q.YunXing(values);
    return q;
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

// The summary's statements: the items; what every batch holds now; and the
// receipts and issues since the start of the period, those up to its end
// apart (quantities and amounts: receipts at their batch's purchase price,
// issues at their sale price and at the purchase price of the batch they
// left). What was held at a moment is what is held now plus what left since
// minus what came since, so no statement reads the history before the
// period. The movements are read from their document heads by date (a
// heads-first join), never every line in item order.
const char* const kZongHe[4] = {
    "SELECT MLSN, MC, JX, GG, DW, YBLB, JSM, LB_3MDLB, SCDWDZ, YPSFCFY, YPSFJY FROM G_3MMX WHERE NOT ISLOCKED",
    "SELECT MLSN + 0 AS MLSN, SUM(SHENGYUSHULIANG) AS SL, SUM(SHENGYUSHULIANG * JJ) AS JINE FROM G_KC_R2 WHERE "
    "SHENGYUSHULIANG <> 0 GROUP BY 1",
    "SELECT B.MLSN, SUM(IIF(A.RUKUSHIJIAN <= :SQLDt2, B.RUKUSHULIANG, 0)) AS R_SL, SUM(IIF(A.RUKUSHIJIAN <= "
    ":SQLDt2_1, B.RUKUSHULIANG * B.JJ, 0)) AS R_JINE, SUM(B.RUKUSHULIANG) AS R_SL_ZHIHOU, SUM(B.RUKUSHULIANG * "
    "B.JJ) AS R_JINE_ZHIHOU FROM G_KC_R1 A LEFT JOIN G_KC_R2 B ON B.RUKUDANJUHAO = A.RUKUDANJUHAO WHERE "
    "A.RUKUSHIJIAN >= :SQLDt1 GROUP BY B.MLSN",
    // Issues summed per item and batch first, so that each batch's price is
    // looked up once, not once per line (a line of no batch keeps its own).
    // %1: the line is priced at purchase price (a stock-taking loss); the
    // period's quantity of such lines comes last.
    "SELECT X.MLSN, SUM(X.P_SL) AS C_SL, SUM(X.P_SJ) AS C_JINE, SUM(COALESCE(X.P_SL * D.JJ, X.P_JJ)) AS C_JJ_JINE, "
    "SUM(X.SL) AS C_SL_ZHIHOU, SUM(COALESCE(X.SL * D.JJ, X.JJ)) AS C_JJ_JINE_ZHIHOU, SUM(X.P_JJ_SL) AS C_SL_JINJIA "
    "FROM (SELECT B.MLSN, B.RUKU_MINGXIJILUSN AS PICI, SUM(IIF(A.HUAJIASHIJIAN <= :SQLDt2, B.SL, 0)) AS P_SL, "
    "SUM(IIF(A.HUAJIASHIJIAN <= :SQLDt2_1, B.SL * B.SJ, 0)) AS P_SJ, SUM(IIF(A.HUAJIASHIJIAN <= :SQLDt2_2, B.SL * B.JJ, "
    "0)) AS P_JJ, SUM(IIF(A.HUAJIASHIJIAN <= :SQLDt2_3 AND %1, B.SL, 0)) AS P_JJ_SL, SUM(B.SL) AS SL, "
    "SUM(B.SL * B.JJ) AS JJ FROM G_KC_C1 A LEFT JOIN G_KC_C2 B ON B.CHUKUDANJUHAO = A.CHUKUDANJUHAO WHERE "
    "A.HUAJIASHIJIAN >= :SQLDt1 GROUP BY B.MLSN, B.RUKU_MINGXIJILUSN) X LEFT JOIN G_KC_R2 D ON D.MINGXIJILUSN = "
    "X.PICI GROUP BY X.MLSN",
};

// One item's sums of a grouped statement: quantities and amounts in
// thousandths of a yuan (quantity x price, exact), in the period and since
// its start.
struct ShuLiangJinE
{
    qint64 shuLiang = 0;
    qint64 jinE = 0;       // receipts: purchase value; issues: sale value
    qint64 jinJiaJinE = 0; // issues: at their batches' purchase prices
    qint64 shuLiangZhiHou = 0;
    qint64 jinJiaJinEZhiHou = 0;
    qint64 jinJiaShuLiang = 0; // issues in the period priced at purchase price
};

// Item -> its sums of the grouped statement `statement` (kZongHe 1 to 3),
// read in the snapshot from the client's buffers; false when it fails. A
// head without lines (a null item) counts nowhere.
bool fenZu(TKuaiZhaoDuQu& snapshot, const QList<QPair<QString, QVariantMap>>& yuJu, int statement,
           QHash<int, ShuLiangJinE>* out)
{
    const int columns = statement == 2 ? 5 : statement == 3 ? 7 : 3;
    return dm()->HuanChongDuQu(
        yuJu[statement].first, yuJu[statement].second,
        [&](const THuanChongHang& r) {
            if (r.KongZhi(0))
                return;
            ShuLiangJinE s;
            s.shuLiang = r.ZhengShu(1);
            s.jinE = r.DanWei(2, 3);
            if (columns == 5) { // receipts
                s.shuLiangZhiHou = r.ZhengShu(3);
                s.jinJiaJinEZhiHou = r.DanWei(4, 3);
            } else if (columns == 7) { // issues
                s.jinJiaJinE = r.DanWei(3, 3);
                s.shuLiangZhiHou = r.ZhengShu(4);
                s.jinJiaJinEZhiHou = r.DanWei(5, 3);
                s.jinJiaShuLiang = r.ZhengShu(6);
            }
            out->insert(int(r.ZhengShu(0)), s);
        },
        &snapshot);
}

double haoYuan(qint64 thousandths)
{
    return double(thousandths) / 1000.0;
}

std::function<void(int)>& zongHeCeShiGouZi()
{
    static std::function<void(int)> gouZi;
    return gouZi;
}

void zongHeYiDu(int statement)
{
    if (zongHeCeShiGouZi())
        zongHeCeShiGouZi()(statement);
}

} // namespace

namespace {

// The conditions of the batch list on its batches (B), their heads (A) and,
// for a category, their items (E).
QString piCiTiaoJian(const GuoLv& guoLv, QVariantMap* values)
{
    QString sql = QStringLiteral(" WHERE B.SHENGYUSHULIANG > 0");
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

} // namespace

QString PiCiMingXiYuJu(const GuoLv& guoLv, QVariantMap* values)
{
    return QStringLiteral(
               "SELECT A.RUKUDANJUHAO, A.RUKUSHIJIAN, A.RUKUDANLEIXING, E.LB_3MDLB, E.SCDWDZ, B.MLSN, B.MC, B.GG, "
               "E.JX, B.SHENGYUSHULIANG, B.DW, B.JJ, B.SJ, B.CHANPINPIHAO, B.SHENGCHANRIQI, B.YOUXIAORIQI, C.USERNAME "
               "AS RUKUZHE_MC, D.MINGCHENG AS GONGHUOSHANG_MC, B.MINGXIJILUSN, A.CAOZUOYUANSN, A.GONGHUOSHANGSN "
               "FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO LEFT JOIN G_AE01_A1 C ON "
               "A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN "
               "LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN")
           + piCiTiaoJian(guoLv, values);
}

QString PiCiMingXiHeJiYuJu(const GuoLv& guoLv, QVariantMap* values)
{
    // The batches of the list: the operator and supplier joins, on their
    // primary keys, add no row and drop none; the item is joined only for
    // its category. Each item's values are exact (quantity x price in
    // thousandths) and rounded to cents once, half away from zero, as
    // jine::haoFen and the item tab's row round them.
    const QString item = guoLv.leiBie.isEmpty() ? QString() : QStringLiteral(" LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN");
    return QStringLiteral(
               "SELECT COALESCE(SUM(N), 0) AS PICISHU, CAST(COALESCE(SUM(ROUND(SHOUJIA, 2)), 0) * 100 AS BIGINT) "
               "AS SHOUJIA_FEN, CAST(COALESCE(SUM(ROUND(JINJIA, 2)), 0) * 100 AS BIGINT) AS JINJIA_FEN FROM "
               "(SELECT COUNT(*) AS N, SUM(B.SHENGYUSHULIANG * B.SJ) AS SHOUJIA, SUM(B.SHENGYUSHULIANG * B.JJ) AS "
               "JINJIA FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO%1%2 GROUP BY B.MLSN)")
        .arg(item, piCiTiaoJian(guoLv, values));
}

bool PiCiMingXiHeJi(const GuoLv& guoLv, KuCunHeJi* heJi)
{
    *heJi = KuCunHeJi();
    QVariantMap values;
    const QString sql = PiCiMingXiHeJiYuJu(guoLv, &values);
    TDuQu q(sql, TDuQu::ShiWu::DuShiWu);
    if (!q.YunXing(values) || !q.ShouHang())
        return false;
    heJi->shu = q.value(0).toLongLong();
    heJi->shouJiaFen = q.value(1).toLongLong();
    heJi->jinJiaFen = q.value(2).toLongLong();
    return true;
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
    // Sized to the rows on screen: measuring a long list costs more than reading it.
    Glo_LieKuanShiPei(view);
}

bool DanPinRuChuKu(int mlsn, const QDateTime& start, const QDateTime& end, DanPinYunDong* out)
{
    *out = DanPinYunDong();
    DanPinYunDong d;
    const QVariantMap item{{QStringLiteral(":SQLMLSN"), mlsn}};
    QVariantMap before = item;
    before.insert(QStringLiteral(":SQLDt"), start);
    QVariantMap period = item;
    period.insert(QStringLiteral(":SQLDt1"), start);
    period.insert(QStringLiteral(":SQLDt2"), end);

    TDuQu q = yunXing(QLatin1String(kPinMuYuJu), item);
    if (!q.next())
        return !q.ShiBai();
    d.youPinMu = true;
    // Quantity x price added up exactly in thousandths.
    qint64 ruHao = 0;
    qint64 chuHao = 0;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        d.pinMu.insert(r.fieldName(i), q.value(i));
    q = yunXing(QLatin1String(kQiJianRuKu), period);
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
        d.ruShuLiang += m.shuLiang;
        ruHao += m.shuLiang * jine::hao(m.danJia.toDouble());
        d.hang << m;
    }
    if (q.ShiBai())
        return false;
    q = yunXing(QLatin1String(kQiJianChuKu), period);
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
        d.chuShuLiang -= m.shuLiang;
        chuHao -= m.shuLiang * jine::hao(m.danJia.toDouble());
        d.hang << m;
    }
    if (q.ShiBai())
        return false;
    d.ruJinE = double(ruHao) / 1000.0;
    d.chuJinE = double(chuHao) / 1000.0;
    q = yunXing(QLatin1String(kQiChuRuKu), before);
    if (q.next())
        d.qiChuRu = q.value(0).toLongLong();
    if (q.ShiBai())
        return false;
    q = yunXing(QLatin1String(kQiChuChuKu), before);
    if (q.next())
        d.qiChuChu = q.value(0).toLongLong();
    if (q.ShiBai())
        return false;
    *out = d;
    return true;
}

QList<QPair<QString, QVariantMap>> ZongHeYuJu(const QDateTime& start, const QDateTime& end)
{
    const QVariantMap since{{QStringLiteral(":SQLDt1"), start},
                            {QStringLiteral(":SQLDt2"), end},
                            {QStringLiteral(":SQLDt2_1"), end},
                            {QStringLiteral(":SQLDt2_2"), end},
                            {QStringLiteral(":SQLDt2_3"), end}};
    QList<QPair<QString, QVariantMap>> out;
    for (const char* text : kZongHe) {
        QString sql = QLatin1String(text);
        QVariantMap values;
        if (sql.contains(QLatin1String("%1")))
            sql = sql.arg(Glo_ChuKuJinJiaTiaoJian(QStringLiteral("A.CHUKUDANLEIXING"), &values));
        for (auto it = since.cbegin(); it != since.cend(); ++it) {
            if (QRegularExpression(it.key() + QStringLiteral("\\b")).match(sql).hasMatch())
                values.insert(it.key(), it.value());
        }
        out.append({sql, values});
    }
    return out;
}

void SheZhiZongHeCeShiGouZi(const std::function<void(int)>& gouZi)
{
    zongHeCeShiGouZi() = gouZi;
}

bool RuChuKuZongHe(const QDateTime& start, const QDateTime& end, QList<ZongHeHang>* out)
{
    out->clear();
    const QList<QPair<QString, QVariantMap>> yuJu = ZongHeYuJu(start, end);
    // What the batches hold now and what moved since are read at one moment:
    // an issue committed between two of the reads would move the opening.
    TKuaiZhaoDuQu snapshot(dm()->LianJie());
    QHash<int, ShuLiangJinE> xianCun;
    QHash<int, ShuLiangJinE> ruKu;
    QHash<int, ShuLiangJinE> chuKu;
    QHash<int, ShuLiangJinE>* sums[] = {nullptr, &xianCun, &ruKu, &chuKu};
    for (int statement = 1; statement <= 3; ++statement) {
        if (!fenZu(snapshot, yuJu, statement, sums[statement]))
            return false;
        zongHeYiDu(statement);
    }

    QList<ZongHeHang> rows;
    TDuQu q = yunXing(yuJu[0].first, yuJu[0].second, &snapshot);
    if (q.ShiBai())
        return false;
    const QSqlRecord r = q.record();
    while (q.next()) {
        const int mlsn = q.value(0).toInt();
        const ShuLiangJinE now = xianCun.value(mlsn);
        const ShuLiangJinE in = ruKu.value(mlsn);
        const ShuLiangJinE out_ = chuKu.value(mlsn);
        // What the batches held at the start, each at its own purchase
        // price: what they hold now, plus what left since, minus what came.
        const qint64 qiChuShuLiang = now.shuLiang + out_.shuLiangZhiHou - in.shuLiangZhiHou;
        const qint64 qiChu = now.jinE + out_.jinJiaJinEZhiHou - in.jinJiaJinEZhiHou;
        if (in.shuLiang == 0 && out_.shuLiang == 0 && qiChuShuLiang == 0)
            continue;
        ZongHeHang h;
        for (int i = 0; i < r.count(); ++i)
            h.pinMu.insert(r.fieldName(i), q.value(i));
        // At the end: the start plus the period's receipts less its issues,
        // so for a period that ends now the closing value is the current
        // stock's.
        const qint64 qiMo = qiChu + in.jinE - out_.jinJiaJinE;
        h.qiChuShuLiang = qiChuShuLiang;
        h.qiChuJinE = haoYuan(qiChu);
        h.qiChuJunJia = h.qiChuShuLiang != 0 ? h.qiChuJinE / double(h.qiChuShuLiang) : 0.0;
        h.ruShuLiang = in.shuLiang;
        h.ruJinE = haoYuan(in.jinE);
        h.ruJunJia = JiaQuanJunJia(h.ruJinE, in.shuLiang);
        h.chuShuLiang = out_.shuLiang;
        h.chuJinE = haoYuan(out_.jinE);
        h.chuJunJia = JiaQuanJunJia(h.chuJinE, out_.shuLiang);
        h.chuJinJiaShuLiang = out_.jinJiaShuLiang;
        h.qiMoShuLiang = h.qiChuShuLiang + h.ruShuLiang - h.chuShuLiang;
        h.qiMoJinE = haoYuan(qiMo);
        // Nothing left: the price of the period's receipts, else the opening one.
        h.qiMoJunJia = h.qiMoShuLiang != 0                    ? h.qiMoJinE / double(h.qiMoShuLiang)
                       : h.ruShuLiang != 0 && h.ruJunJia != 0.0 ? h.ruJunJia
                                                              : h.qiChuJunJia;
        rows << h;
    }
    if (q.ShiBai())
        return false;
    *out = rows;
    return true;
}

} // namespace kucunchaxun
