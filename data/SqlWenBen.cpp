#include "SqlWenBen.h"

#include <QStringList>

namespace sql {

QString quoted(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString likeContains(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return quoted(QLatin1Char('%') + escaped + QLatin1Char('%'));
}

QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QString inList(const QString& name, const QList<int>& numbers, QVariantMap& values)
{
    QStringList placeholders;
    for (int i = 0; i < numbers.size(); ++i) {
        placeholders << QStringLiteral(":%1%2").arg(name).arg(i);
        values.insert(placeholders.last(), numbers.at(i));
    }
    return placeholders.join(QStringLiteral(", "));
}

QString unchangedSince(const QString& column, const QString& placeholder)
{
    const QString read = QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(placeholder);
    return QStringLiteral("((%1 IS NULL AND %2 IS NULL) OR (%1 >= %2 AND %1 < DATEADD(1 MILLISECOND TO %2)))")
        .arg(column, read);
}

QString lineShare(const QString& alias, const QString& amount, const QString& lines, const QString& document,
                  const QString& order, const QString& less, const QString& together)
{
    const QString other = QStringLiteral("SHARE_X");
    QStringList amounts{amount};
    if (!less.isEmpty())
        amounts << less;
    QStringList whole, direct, share;
    for (const QString& a : std::as_const(amounts)) {
        const QString own = QLatin1Char('(') + a.arg(alias) + QLatin1Char(')');
        const QString before = QStringLiteral("COALESCE(SUM(%1), 0)").arg(a.arg(other));
        whole << QStringLiteral("%1 = ROUND(%1, 2) AND %1 >= 0").arg(own);
        direct << own;
        share << QStringLiteral("ROUND(%1 + %2, 2) - ROUND(%1, 2)").arg(before, own);
    }
    QString where = QStringLiteral("%1.%3 = %2.%3 AND %1.%4 < %2.%4").arg(other, alias, document, order);
    if (!together.isEmpty())
        where += QStringLiteral(" AND ") + together.arg(other, alias);
    const QString shares =
        share.size() > 1 ? share.at(0) + QStringLiteral(" - (") + share.at(1) + QLatin1Char(')') : share.at(0);
    return QStringLiteral("CAST(CASE WHEN %1 THEN %2 ELSE (SELECT %3 FROM %4 %5 WHERE %6) END AS NUMERIC(18,2))")
        .arg(whole.join(QStringLiteral(" AND ")), direct.join(QStringLiteral(" - ")), shares, lines, other, where);
}

QString chargeLineShare(const QString& alias, const QString& amount, const QString& less)
{
    return lineShare(alias, amount, QStringLiteral("G_AE23_A2"), QStringLiteral("SHOUFEIDANJUHAO"),
                     QStringLiteral("MINGXIJILUSN"), less);
}

namespace {

// What the receipt adds to the line `alias` of one amount: the document's
// total less its lines' rounded sum, on the first line of the largest share
// (a line without an amount takes none).
QString sqlShareCorrection(const QString& alias, const QString& amount, const QString& total)
{
    const QString lines = QStringLiteral("G_AE23_A2");
    const QString document = QStringLiteral("SHOUFEIDANJUHAO");
    const QString order = QStringLiteral("MINGXIJILUSN");
    const QString own = QStringLiteral("ABS(%1)").arg(lineShare(alias, amount, lines, document, order));
    const QString other = QStringLiteral("ABS(%1)").arg(lineShare(QStringLiteral("SHARE_Y"), amount, lines, document, order));
    const QString rounded = QStringLiteral("ROUND(SUM(%1), 2)").arg(amount.arg(QStringLiteral("SHARE_S")));
    return QStringLiteral("CASE WHEN %1 <> %2 AND %3 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %4 SHARE_Y WHERE "
                          "SHARE_Y.%5 = %6.%5 AND SHARE_Y.%7 <> %6.%7 AND (%8 > %9 OR (%8 = %9 AND SHARE_Y.%7 < "
                          "%6.%7))) THEN %2 - %1 ELSE 0 END")
        .arg(rounded, QLatin1Char('(') + total + QLatin1Char(')'), amount.arg(alias), lines, document, alias, order,
             other, own);
}

} // namespace

QString chargedLineShare(const QString& alias, const QString& amount, const QString& total, const QString& less,
                         const QString& lessTotal)
{
    const QString plain = chargeLineShare(alias, amount, less);
    QString correction = sqlShareCorrection(alias, amount, total);
    if (!less.isEmpty())
        correction += QStringLiteral(" - (") + sqlShareCorrection(alias, less, lessTotal) + QLatin1Char(')');
    // One read of the slip's lines finds whether it differs.
    return QStringLiteral("CAST(%1 + COALESCE((SELECT %2 FROM G_AE23_A2 SHARE_S WHERE SHARE_S.SHOUFEIDANJUHAO = "
                          "%3.SHOUFEIDANJUHAO), 0) AS NUMERIC(18,2))")
        .arg(plain, correction, alias);
}

QString orderLineShare(const QString& alias, const QString& amount)
{
    return lineShare(alias, amount, QStringLiteral("G_YIZHU_A2"), QStringLiteral("YIZHUJILUSN"),
                     QStringLiteral("MINGXIJILUSN"), QString(),
                     QStringLiteral("(%1.SHIFOUZIBEI IS FALSE) = (%2.SHIFOUZIBEI IS FALSE)"));
}

QString goodsOutLineShare(const QString& alias, const QString& amount, bool revoked)
{
    return lineShare(alias, amount, revoked ? QStringLiteral("G_KC_C2T2") : QStringLiteral("G_KC_C2"),
                     QStringLiteral("CHUKUDANJUHAO"), QStringLiteral("MINGXIJILUSN"));
}

QString goodsOutSlipDiffers(const QString& slipHead, const QString& slipLine, const QString& head, bool revoked)
{
    const QString amount = QStringLiteral("%1.DJ_K2 * %1.SL");
    const QString own = amount.arg(slipLine);
    const QString other = amount.arg(QStringLiteral("SHARE_P"));
    // A line of thousandths that the document does not hold (a treatment, an
    // examination) moves the cents of the lines after it; a line of whole
    // cents does not. Looked for only on a slip with a line of thousandths.
    const QString notHeld =
        QStringLiteral("EXISTS (SELECT 1 FROM %1 SHARE_P WHERE SHARE_P.SHOUFEIDANJUHAO = %2.SHOUFEIDANJUHAO AND %3 <> "
                       "ROUND(%3, 2) AND NOT EXISTS (SELECT 1 FROM %4 SHARE_O WHERE SHARE_O.CHUKUDANJUHAO = "
                       "%2.CHUKUDANJUHAO AND SHARE_O.MLSN = SHARE_P.MLSN))")
            .arg(revoked ? QStringLiteral("G_AE23_A2T2") : QStringLiteral("G_AE23_A2"), head, other,
                 revoked ? QStringLiteral("G_KC_C2T2") : QStringLiteral("G_KC_C2"));
    return QStringLiteral("(ROUND(SUM(%1), 2) <> COALESCE(%2.XJ_A1K2, 0) + COALESCE(%2.XJ_A2K2, 0) OR COUNT(%3.MLSN) <> "
                          "COUNT(DISTINCT %3.MLSN) OR MIN(%1) < 0 OR (MAX(CASE WHEN %1 <> ROUND(%1, 2) THEN 1 ELSE 0 "
                          "END) = 1 AND %4))")
        .arg(own, slipHead, slipLine, notHeld);
}

QString goodsOutSlipCheck(const QString& head, bool revoked)
{
    return QStringLiteral("%1.SHOUFEIDANJUHAO > 0 AND EXISTS (SELECT 1 FROM %2 SHARE_H INNER JOIN %3 SHARE_S ON "
                          "SHARE_S.SHOUFEIDANJUHAO = SHARE_H.SHOUFEIDANJUHAO WHERE SHARE_H.SHOUFEIDANJUHAO = "
                          "%1.SHOUFEIDANJUHAO GROUP BY SHARE_H.XJ_A1K2, SHARE_H.XJ_A2K2 HAVING %4)")
        .arg(head, revoked ? QStringLiteral("G_AE23_A1T2") : QStringLiteral("G_AE23_A1"),
             revoked ? QStringLiteral("G_AE23_A2T2") : QStringLiteral("G_AE23_A2"),
             goodsOutSlipDiffers(QStringLiteral("SHARE_H"), QStringLiteral("SHARE_S"), head, revoked));
}

QString goodsOutChargedLineShare(const QString& alias, const QString& head)
{
    const QString amount = QStringLiteral("%1.SL * %1.SJ");
    const QString slipAmount = QStringLiteral("%1.DJ_K2 * %1.SL");
    const QString rounded = QStringLiteral("ROUND(SUM(%1), 2)").arg(slipAmount.arg(QStringLiteral("SHARE_S")));
    const QString total = QStringLiteral("(COALESCE(SHARE_H.XJ_A1K2, 0) + COALESCE(SHARE_H.XJ_A2K2, 0))");
    // What the receipt charged for this line's item: its lines' shares of
    // the lines' rounded sum (none when the slip has no line of it) ...
    const QString charged =
        QStringLiteral("(SELECT SUM(%1) FROM G_AE23_A2 SHARE_C WHERE SHARE_C.SHOUFEIDANJUHAO = %2.SHOUFEIDANJUHAO AND "
                       "SHARE_C.MLSN = %3.MLSN)")
            .arg(chargeLineShare(QStringLiteral("SHARE_C"), slipAmount), head, alias);
    // ... with the difference to what the slip charged when its line that
    // takes it (its largest share, the first of them: each share read once)
    // is of this item ...
    const QString item =
        QStringLiteral("(SELECT FIRST 1 SHARE_T.MLSN FROM G_AE23_A2 SHARE_T WHERE SHARE_T.SHOUFEIDANJUHAO = "
                       "%1.SHOUFEIDANJUHAO AND SHARE_T.DJ_K2 * SHARE_T.SL IS NOT NULL ORDER BY ABS(%3) DESC, "
                       "SHARE_T.MINGXIJILUSN) = %2.MLSN")
            .arg(head, alias, chargeLineShare(QStringLiteral("SHARE_T"), slipAmount));
    // ... less the shares of the item's goods-out lines over the slip's
    // documents; all of it on the item's goods-out line of the largest
    // amount, the first of them in document and line order.
    const QString issued =
        QStringLiteral("(SELECT SUM(%1) FROM G_KC_C1 SHARE_F INNER JOIN G_KC_C2 SHARE_G ON SHARE_F.CHUKUDANJUHAO = "
                       "SHARE_G.CHUKUDANJUHAO WHERE SHARE_F.SHOUFEIDANJUHAO = %2.SHOUFEIDANJUHAO AND SHARE_G.MLSN = "
                       "%3.MLSN)")
            .arg(goodsOutLineShare(QStringLiteral("SHARE_G"), amount), head, alias);
    const QString own = QStringLiteral("ABS(%1)").arg(amount.arg(alias));
    const QString other = QStringLiteral("ABS(%1)").arg(amount.arg(QStringLiteral("SHARE_B")));
    const QString largest =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM G_KC_C1 SHARE_A INNER JOIN G_KC_C2 SHARE_B ON SHARE_A.CHUKUDANJUHAO = "
                       "SHARE_B.CHUKUDANJUHAO WHERE SHARE_A.SHOUFEIDANJUHAO = %1.SHOUFEIDANJUHAO AND SHARE_B.MLSN = "
                       "%2.MLSN AND (%3 > %4 OR (%3 = %4 AND (SHARE_B.CHUKUDANJUHAO < %2.CHUKUDANJUHAO OR "
                       "(SHARE_B.CHUKUDANJUHAO = %2.CHUKUDANJUHAO AND SHARE_B.MINGXIJILUSN < %2.MINGXIJILUSN)))))")
            .arg(head, alias, other, own);
    // One read of the slip's lines finds whether its document may differ;
    // only then the rest.
    const QString correction =
        QStringLiteral("CASE WHEN %1.SHOUFEIDANJUHAO > 0 THEN COALESCE((SELECT CASE WHEN %2 AND %3 THEN %4 + CASE WHEN "
                       "%5 <> %6 AND %7 THEN %6 - %5 ELSE 0 END - %8 ELSE 0 END FROM G_AE23_A1 SHARE_H INNER JOIN "
                       "G_AE23_A2 SHARE_S ON SHARE_S.SHOUFEIDANJUHAO = SHARE_H.SHOUFEIDANJUHAO WHERE "
                       "SHARE_H.SHOUFEIDANJUHAO = %1.SHOUFEIDANJUHAO GROUP BY SHARE_H.XJ_A1K2, SHARE_H.XJ_A2K2), 0) "
                       "ELSE 0 END")
            .arg(head,
                 goodsOutSlipDiffers(QStringLiteral("SHARE_H"), QStringLiteral("SHARE_S"), head),
                 largest, charged, rounded, total, item, issued);
    return QStringLiteral("CAST(%1 + %2 AS NUMERIC(18,2))").arg(goodsOutLineShare(alias, amount), correction);
}

QString goodsInLineShare(const QString& alias, const QString& amount)
{
    return lineShare(alias, amount, QStringLiteral("G_KC_R2"), QStringLiteral("RUKUDANJUHAO"),
                     QStringLiteral("MINGXIJILUSN"));
}

} // namespace sql
