#pragma once

// A charge slip's lines' shares worked out in memory, as the receipt prints
// them (docs/money.md): the lines in line order (MINGXIJILUSN), each the
// rounded running sum less the rounded sum before it, and what the slip
// charged beyond its lines' rounded sum on its line of the largest share,
// the first of them (jine::hangFen with the slip's total).

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace shoufeifene {

// Sorts lines read in any order by slip and line (members danJu and mingXi)
// and calls each(start, end) for every slip's lines [start, end).
template <class Hang, class Each>
void MeiZhangDan(std::vector<Hang>& hang, const Each& each)
{
    const auto before = [](const Hang& a, const Hang& b) {
        return a.danJu != b.danJu ? a.danJu < b.danJu : a.mingXi < b.mingXi;
    };
    // Lines are mostly read in that order already.
    if (!std::is_sorted(hang.begin(), hang.end(), before))
        std::sort(hang.begin(), hang.end(), before);
    for (std::size_t start = 0; start < hang.size();) {
        std::size_t end = start;
        while (end < hang.size() && hang[end].danJu == hang[start].danJu)
            ++end;
        each(start, end);
        start = end;
    }
}

// What the receipt changes in each of a slip's lines (amounts in thousandths,
// in line order), in cents: its share of the slip's total less its share of
// the lines' rounded sum. All zero when the slip charged that sum.
QList<qint64> JiaoZheng(const QList<qint64>& thousandths, qint64 totalCents);

// A slip's lines' shares of its total as the statements of sql::chargedLineShare
// give them: a line without an amount (`you` false) has no share and takes no
// part, neither added up nor given the difference; its place holds 0.
QList<qint64> ShouJuFenE(const QList<qint64>& thousandths, const QList<bool>& you, qint64 totalCents);

} // namespace shoufeifene
