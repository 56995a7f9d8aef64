#include "ChuKuJiaoZheng.h"

#include "JinE.h"
#include "ShouFeiFenE.h"
#include "SqlWenBen.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace chukujiaozheng {

namespace {

struct CkjzBiaoMing
{
    QString tou, hang, shouFeiTou, shouFeiHang;
};

CkjzBiaoMing ckjzBiao(bool cheXiao)
{
    if (cheXiao)
        return {QStringLiteral("G_KC_C1T2"), QStringLiteral("G_KC_C2T2"), QStringLiteral("G_AE23_A1T2"),
                QStringLiteral("G_AE23_A2T2")};
    return {QStringLiteral("G_KC_C1"), QStringLiteral("G_KC_C2"), QStringLiteral("G_AE23_A1"),
            QStringLiteral("G_AE23_A2")};
}

TDuQu ckjzZhiXing(const QString& sql, const QVariantMap& values)
{
    // Only the placeholders the statement holds: a list's values may serve
    // conditions that are not here.
    QVariantMap own;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        for (qsizetype at = sql.indexOf(it.key()); at >= 0; at = sql.indexOf(it.key(), at + 1)) {
            const qsizetype end = at + it.key().size();
            if (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                continue;
            own.insert(it.key(), it.value());
            break;
        }
    }
    TDuQu q(sql);
    q.YunXing(own);
    return q;
}

// A read that failed (kept as the last failure, the statement in the log),
// told in words: false.
bool ckjzShiBai(QString* cuoWu)
{
    if (cuoWu)
        *cuoWu = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    return false;
}

// Quantity x price in thousandths, the price read exactly at its column's scale.
qint64 ckjzHao(const QSqlQuery& q, int sl, int jia, int scale)
{
    jine::XiaoShu d;
    const qint64 price = jine::duQu(q.value(jia), scale, &d) ? jine::quZheng(d, 3) : 0;
    return q.value(sl).toLongLong() * price;
}

struct CkjzShouFeiHang
{
    int danJu;
    int mingXi;
    int mlsn;
    qint64 hao;
    bool you; // has an amount
};

} // namespace

bool DuQu(const QString& tiaoJian, const QVariantMap& values, bool cheXiao, QList<Hang>* hang, QString* cuoWu)
{
    hang->clear();
    const CkjzBiaoMing b = ckjzBiao(cheXiao);
    const QString join = QStringLiteral(" FROM %1 A INNER JOIN %2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO ")
                             .arg(b.tou, b.hang);
    // The slips of those documents whose lines may show other cents than
    // their own shares.
    const QString slips = QStringLiteral("SELECT DISTINCT A.SHOUFEIDANJUHAO %1 WHERE (%2) AND %3")
                              .arg(join, tiaoJian, sql::goodsOutSlipCheck(QStringLiteral("A"), cheXiao));
    TDuQu q = ckjzZhiXing(slips, values);
    QList<int> danHao;
    while (q.next())
        danHao << q.value(0).toInt();
    if (q.ShiBai())
        return ckjzShiBai(cuoWu);
    q.finish();
    if (danHao.isEmpty())
        return true;
    std::sort(danHao.begin(), danHao.end());

    // Their lines, and every line of their goods-out documents; a few slips
    // at a time, each number bound.
    std::vector<CkjzShouFeiHang> shouFei;
    QHash<int, qint64> zongFen;
    QList<Hang> chuKu;
    QHash<int, int> chuKuDan;    // goods-out line -> its slip
    QHash<int, qint64> chuKuHao; // goods-out line -> its amount in thousandths
    constexpr qsizetype kPi = 200;
    for (qsizetype start = 0; start < danHao.size(); start += kPi) {
        QVariantMap own;
        const QString in = sql::inList(QStringLiteral("CKJZ"), danHao.mid(start, kPi), own);
        QVariantMap bound = values;
        bound.insert(own);
        q = ckjzZhiXing(QStringLiteral("SELECT X.SHOUFEIDANJUHAO, X.MINGXIJILUSN, X.MLSN, X.SL, X.DJ_K2, "
                                       "COALESCE(H.XJ_A1K2, 0) + COALESCE(H.XJ_A2K2, 0) AS ZJE FROM %1 H INNER JOIN %2 "
                                       "X ON H.SHOUFEIDANJUHAO = X.SHOUFEIDANJUHAO WHERE H.SHOUFEIDANJUHAO IN (%3)")
                            .arg(b.shouFeiTou, b.shouFeiHang, in),
                        own);
        if (q.ShiBai())
            return ckjzShiBai(cuoWu);
        const QSqlRecord lie = q.record();
        const int djScale = lie.field(4).precision();
        const int zjeScale = lie.field(5).precision();
        while (q.next()) {
            const int dan = q.value(0).toInt();
            shouFei.push_back({dan, q.value(1).toInt(), q.value(2).toInt(), ckjzHao(q.ChaXun(), 3, 4, djScale),
                               !q.value(3).isNull() && !q.value(4).isNull()});
            zongFen.insert(dan, jine::fen(q.value(5), zjeScale));
        }
        // A change from part of the lines is none.
        if (q.ShiBai())
            return ckjzShiBai(cuoWu);
        q.finish();
        q = ckjzZhiXing(QStringLiteral("SELECT A.SHOUFEIDANJUHAO, B.CHUKUDANJUHAO, B.MINGXIJILUSN, B.MLSN, B.SL, B.SJ, "
                                       "CASE WHEN %1 THEN 1 ELSE 0 END AS XUAN %2 WHERE A.SHOUFEIDANJUHAO IN (%3)")
                            .arg(tiaoJian, join, in),
                        bound);
        if (q.ShiBai())
            return ckjzShiBai(cuoWu);
        const int sjScale = q.record().field(5).precision();
        while (q.next()) {
            Hang h;
            h.danJu = q.value(1).toInt();
            h.mingXi = q.value(2).toInt();
            h.mlsn = q.value(3).toInt();
            h.xuan = q.value(6).toInt() == 1;
            chuKuHao.insert(h.mingXi, ckjzHao(q.ChaXun(), 4, 5, sjScale));
            chuKuDan.insert(h.mingXi, q.value(0).toInt());
            chuKu << h;
        }
        if (q.ShiBai())
            return ckjzShiBai(cuoWu);
        q.finish();
    }
    std::sort(chuKu.begin(), chuKu.end(), [](const Hang& x, const Hang& y) {
        return x.danJu != y.danJu ? x.danJu < y.danJu : x.mingXi < y.mingXi;
    });

    // What each slip's receipt charged for each item.
    QHash<int, QHash<int, qint64>> shouJu;
    QList<qint64> hao;
    QList<bool> you;
    shoufeifene::MeiZhangDan(shouFei, [&](std::size_t start, std::size_t end) {
        hao.clear();
        you.clear();
        for (std::size_t i = start; i < end; ++i) {
            hao << shouFei[i].hao;
            you << shouFei[i].you;
        }
        const int dan = shouFei[start].danJu;
        const QList<qint64> fen = shoufeifene::ShouJuFenE(hao, you, zongFen.value(dan));
        for (std::size_t i = start; i < end; ++i)
            shouJu[dan][shouFei[i].mlsn] += fen.at(qsizetype(i - start));
    });
    // What the item's goods-out lines add up to as their documents' shares,
    // over the slip's documents.
    QHash<QPair<int, int>, qint64> chuKuFen;
    for (qsizetype start = 0; start < chuKu.size();) {
        qsizetype end = start;
        hao.clear();
        for (; end < chuKu.size() && chuKu.at(end).danJu == chuKu.at(start).danJu; ++end)
            hao << chuKuHao.value(chuKu.at(end).mingXi);
        const QList<qint64> fen = jine::hangFen(hao);
        for (qsizetype i = start; i < end; ++i)
            chuKuFen[{chuKuDan.value(chuKu.at(i).mingXi), chuKu.at(i).mlsn}] += fen.at(i - start);
        start = end;
    }
    // The item's largest goods-out line of the slip, the first of them, takes
    // the difference, for an item the slip has.
    QHash<QPair<int, int>, qsizetype> target;
    for (qsizetype i = 0; i < chuKu.size(); ++i) {
        const QPair<int, int> key{chuKuDan.value(chuKu.at(i).mingXi), chuKu.at(i).mlsn};
        const auto found = target.constFind(key);
        if (found == target.cend()
            || std::llabs(chuKuHao.value(chuKu.at(i).mingXi)) > std::llabs(chuKuHao.value(chuKu.at(*found).mingXi)))
            target.insert(key, i);
    }
    for (auto it = target.cbegin(); it != target.cend(); ++it) {
        const QHash<int, qint64> items = shouJu.value(it.key().first);
        const auto charged = items.constFind(it.key().second);
        if (charged != items.cend())
            chuKu[*it].fen = *charged - chuKuFen.value(it.key());
    }
    *hang = chuKu;
    return true;
}

QHash<QString, qint64> HeJi(const QList<Hang>& hang, bool anPinMu)
{
    QHash<QString, qint64> out;
    for (const Hang& h : hang) {
        if (h.xuan && h.fen != 0)
            out[QString::number(anPinMu ? h.mlsn : h.mingXi)] += h.fen;
    }
    return out;
}

bool DanJu(int chuKuDanJuHao, bool cheXiao, QList<qint64>* fen, QString* cuoWu)
{
    fen->clear();
    QList<Hang> hang;
    if (!DuQu(QStringLiteral("A.CHUKUDANJUHAO = :CKJZ_DANJU"), {{QStringLiteral(":CKJZ_DANJU"), chuKuDanJuHao}},
              cheXiao, &hang, cuoWu))
        return false;
    // Every line of the document is there when its slip needs the change.
    for (const Hang& h : std::as_const(hang)) {
        if (h.danJu == chuKuDanJuHao)
            fen->append(h.fen);
    }
    return true;
}

} // namespace chukujiaozheng
