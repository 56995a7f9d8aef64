#pragma once

#include "TBiaoGeLie.h"

#include <QString>
#include <QVariantMap>

class QSqlQuery;

// What the visit-log windows and pickers share.

// One column of a picker's list: caption, display kind and format, width
// (0 leaves it alone), hidden.
inline TBiaoGeLieShuXing RiZhiXuanZe_Lie(const QString& caption, int kind = 0, const QString& format = {},
                                         int width = 0, bool hidden = false)
{
    TBiaoGeLieShuXing column;
    column.BiaoTi = caption;
    column.XianShiLeiXing = kind;
    column.GeShi = format;
    column.KuanDu = width;
    column.YinCang = hidden;
    return column;
}

// "column LIKE <bound pattern> ESCAPE '\'": bind Glo_BaoHanMoShi(text), so
// quotes, %, _ and SQL words are searched for as they are.
QString RiZhiXuanZe_Like(const QString& column);

// Prepares the statement, binds the named values and runs it.
bool RiZhi_ZhiXing(QSqlQuery& q, const QString& sql, const QVariantMap& values);

// Installs the visit-log template picker and the visit-log picker behind
// their launchers.
void AnZhuangMenZhenRiZhiXuanZeQi();
