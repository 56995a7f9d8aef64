#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <array>

// One result row of eight values: columns 0 to 7 of a query row; columns the
// row does not have stay invalid, columns past the eighth are dropped. Also
// the in/out holder of the pickers.
struct TJiLu8Lie
{
    static constexpr int LieShu = 8;

    std::array<QVariant, LieShu> Zhi;

    QVariant& operator[](int i) { return Zhi[i]; }
    const QVariant& operator[](int i) const { return Zhi[i]; }

    // The current row of an executed query positioned on a record; callers
    // reading many rows pass the column count once taken from query.record().
    static TJiLu8Lie CongChaXun(const QSqlQuery& query, int columns = -1)
    {
        TJiLu8Lie row;
        const int n = qMin(columns < 0 ? query.record().count() : columns, LieShu);
        for (int i = 0; i < n; ++i)
            row.Zhi[i] = query.value(i);
        return row;
    }
};
