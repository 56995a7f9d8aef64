#pragma once

#include <QList>
#include <QString>

// One entry of a chart series.
struct TKeShiHuaShuJuXiang
{
    double HengZhou = 0; // position on the horizontal axis of a line chart
    double ShuZhi = 0;   // the value
    QString BiaoQian;    // the entry's name, shown by the pie chart
};

using TKeShiHuaShuJuLieBiao = QList<TKeShiHuaShuJuXiang>;
