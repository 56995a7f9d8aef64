#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Values written into SQL texts that carry no bound parameters (the typed
// scalar query). Everything else binds its values. And the SQL of a
// document's line amounts as the lines' shares of the document's total.
namespace sql {

// A text as an SQL string literal: 'O''Brien'.
QString quoted(const QString& text);

// A LIKE pattern that finds text anywhere, with % and _ taken literally;
// use with ESCAPE '\'. Returns the quoted literal: '%50\%%'.
QString likeContains(const QString& text);

// A text to bind: an empty text is stored as '', never as NULL (Qt binds a
// null QString as NULL).
QVariant text(const QString& value);

// Placeholders ":NAME0, :NAME1, ..." for an IN list, one per number, each
// bound in `values`.
QString inList(const QString& name, const QList<int>& numbers, QVariantMap& values);

// A condition that a row's modification stamp `column` is still the one a
// window read, bound at `placeholder` (":NAME"): the same to the millisecond
// (the driver reads no finer), or NULL when NULL was read.
QString unchangedSince(const QString& column, const QString& placeholder);

// A document's line amount as the line's share in cents of the document's
// total (docs/money.md): the lines added up exactly in the document's line
// order, each line the rounded running sum less the rounded sum before it,
// half away from zero, so the lines add up to their total rounded once and the
// same line shows the same cents wherever it is listed or printed. An
// expression of NUMERIC(18,2), without a name.
// `alias` is the line table's alias in the statement, `amount` the line's
// amount over the alias %1 (as "%1.SL * %1.SJ"); `less`, when given, an
// amount whose share is taken off (the list less the executed price: the
// line's discount, which adds up to the document's). `lines` is the table of
// the lines, `document` the column naming their document, `order` the one
// ordering its lines; `together`, when given, narrows the lines that share
// one total (over %1, another line, and %2, this one).
// A line of whole cents needs no sum: cents added to a running sum that is
// never negative move its rounding by exactly those cents. Only a line with
// thousandths reads the lines before it, through the document's key and line
// order: no window function (Firebird 3 sorts the whole stream for one).
QString lineShare(const QString& alias, const QString& amount, const QString& lines, const QString& document,
                  const QString& order, const QString& less = QString(), const QString& together = QString());

// The same for the documents of the program, in their line order
// (MINGXIJILUSN ascending):
// a charge slip's lines (G_AE23_A2);
QString chargeLineShare(const QString& alias, const QString& amount, const QString& less = QString());
// a charge slip's lines as the receipt prints them: `total` is what the slip
// charged (over the statement's head alias, never NULL; `lessTotal` the
// total of `less`). A slip charged other than its lines' rounded sum gives
// the difference to the line with the largest share, the first of them
// (jine::hangFen with the total), so the lines add up to what was charged.
// Every line adds up its slip's lines once, through the slip's key; only the
// lines of a slip that differs read further.
QString chargedLineShare(const QString& alias, const QString& amount, const QString& total,
                         const QString& less = QString(), const QString& lessTotal = QString());
// an order's lines (G_YIZHU_A2): its self-supplied lines share a total of
// their own, the others the order's amount;
QString orderLineShare(const QString& alias, const QString& amount);
// a goods-out document's lines (G_KC_C2, or G_KC_C2T2 for a revoked one);
QString goodsOutLineShare(const QString& alias, const QString& amount, bool revoked = false);
// a goods-out line (G_KC_C2, its head G_KC_C1 at `head`) as the document
// issued for a slip shows it: each item's goods-out lines add up to what the
// slip's receipt charged for that item (its lines' shares of the slip's total,
// the difference of a slip charged other than its lines' rounded sum on its
// largest line). The change, what the receipt charged for the item less the
// shares of its goods-out lines over the slip's documents, goes to the item's
// goods-out line of the largest amount (the first of them, in document and line
// order), on top of its share, as chukujiaozheng does. Every line of a slip
// reads the slip's lines once (goodsOutSlipDiffers); only a document that may
// differ reads further.
QString goodsOutChargedLineShare(const QString& alias, const QString& head);
// The condition, in a read of one slip's lines (`slipLine`, G_AE23_A2) grouped
// by its head (`slipHead`, grouped by XJ_A1K2 and XJ_A2K2), that the goods-out
// document `head` (the alias of its G_KC_C1 row) issued for it may show other
// cents than its lines' own shares: the slip charged other than its lines'
// rounded sum, holds an item on two lines or a negative line, or has a line of
// thousandths that the document does not hold (a treatment between two
// drugs). Otherwise every item's goods-out lines already add up to what the
// receipt charged for it. `revoked`: the slip's lines are in G_AE23_A2T2 and
// the document's in G_KC_C2T2.
QString goodsOutSlipDiffers(const QString& slipHead, const QString& slipLine, const QString& head,
                            bool revoked = false);
// The same as a condition on the goods-out head `head` (G_KC_C1, or G_KC_C1T2
// with its slip in G_AE23_A1T2 when `revoked`): issued for a slip, and
// goodsOutSlipDiffers.
QString goodsOutSlipCheck(const QString& head, bool revoked = false);
// a goods-in document's lines (G_KC_R2).
QString goodsInLineShare(const QString& alias, const QString& amount);

} // namespace sql
