#pragma once

#include <QString>

// Money inside the data module. Amounts are NUMERIC(18,2): a double from the
// caller is rounded half away from zero to whole cents once, here, and then
// compared and written as cents or as an exact decimal literal, never as a
// double or a "%0.2f" text.
namespace jine {

qint64 fen(const double& amount);
double yuan(qint64 cents);
// An exact decimal literal of whole cents for a statement text: 40.00, -0.05.
QString wenBen(qint64 cents);

} // namespace jine
