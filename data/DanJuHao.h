#pragma once

#include <QtGlobal>

#include <limits>

// A number drawn from a sequence (slip and batch numbers) or given by a
// counter (queue numbers), as the INTEGER column that keeps it: -1 when it is
// not one, below 1 or beyond the column, so it is never cut to another
// number.
inline int DanJuHao(const qint64 value)
{
    return value >= 1 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : -1;
}
