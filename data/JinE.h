#pragma once

#include <QString>

// Money inside the data module. Amounts are NUMERIC(18,2): a double from the
// caller is rounded once, here, half away from zero on its decimal value (the
// shortest text that gives the double back, so 1.005 is 1.01 although the
// double lies just below it), and then kept, compared and written as whole
// cents or as an exact decimal literal, never as a double or a "%0.2f" text.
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

} // namespace jine
