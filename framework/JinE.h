#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Money. Amounts are NUMERIC(18,2): a double from the caller is rounded once,
// here, half away from zero on its decimal value (the shortest text that gives
// the double back, so 1.005 is 1.01 although the double lies just below it),
// and then kept, compared and written as whole cents or as an exact decimal
// literal, never as a double or a "%0.2f" text.
namespace jine {

// value x 10^decimals as a whole number, rounded as above.
qint64 suoFang(const double& value, int decimals);
qint64 fen(const double& amount);
double yuan(qint64 cents);
// Money as text, always from whole cents: 40.00, -0.05. Every amount the
// program shows or prints goes through it, so what is shown, printed and
// charged agree to the cent; it is also an exact decimal literal for a
// statement text.
QString wenBen(qint64 cents);
// A unit price in thousandths of a yuan, the scale prices are stored with.
qint64 hao(const double& price);
// Thousandths of a yuan to whole cents, half away from zero: the charge's
// rounding. Line amounts are added up exactly in thousandths (quantity x
// price) and rounded once, here.
qint64 haoFen(qint64 thousandths);
// The share of `total` that `part` is of `whole`, rounded half away from zero
// without any intermediate rounding; `whole` must not be 0.
qint64 fenTan(qint64 total, qint64 part, qint64 whole);
// The cents of each line of a document whose total is the exact sum of its
// lines (thousandths) rounded once: each line gets the rounded running total
// less the rounded total before it, so the lines add up to the total and none
// is more than a cent off its own rounding.
QList<qint64> hangFen(const QList<qint64>& thousandths);
// The same for a document whose total in cents was fixed elsewhere (a charge
// slip's payable total): a difference to the rounded sum of the lines goes to
// the largest line, so the lines still add up to that total.
QList<qint64> hangFen(const QList<qint64>& thousandths, qint64 totalCents);

// A figure exactly: units x 10^-scale.
struct XiaoShu
{
    qint64 units = 0;
    int scale = 0;
};

// A figure as the database or a window hands it over, read exactly. The
// Firebird driver hands NUMERIC/DECIMAL values over as doubles computed from
// the stored integer (even in its high-precision mode, whose texts are made
// from that double); with the column's scale (QSqlField::precision(), 1 to 9)
// the double is turned back into the stored integer. Without a scale a double
// counts by its shortest decimal text. A text reads as the decimal it spells,
// an integer as whole units. False for NULL, invalid values and non-numbers.
bool duQu(const QVariant& value, int scale, XiaoShu* out);
// Rounded once to `decimals` places, half away from zero: units of 10^-decimals.
qint64 quZheng(const XiaoShu& value, int decimals);
// The text of a figure with `decimals` places (2 for amounts, 3 for unit
// prices), rounded once as above: the one figure text of every money column,
// summary and export. Empty for NULL and for what is not a number.
QString xianShi(const QVariant& value, int decimals, int scale = -1);
// The cents of an amount as xianShi shows it; 0 for NULL.
qint64 fen(const QVariant& value, int scale);
// A figure with `decimals` places as text: 12.50, -0.005.
QString wenBen(qint64 units, int decimals);

} // namespace jine
