#pragma once

#include "TBiaoGeLie.h"

#include <QString>
#include <QVariantMap>

class QSqlRecord;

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


// A text column's value; a text blob comes back as UTF-8 bytes.
QString RiZhi_WenBen(const QVariant& value);

// The text of one visit log (a row of G_MR_A1 with the writer's name as
// SHUXIEZHE), as the visit window's panel and the past-visits pop-up show it:
// the clinic kind and first or repeat visit in the interface's script, the
// vital signs measured (above 0), then the sections of a western or a
// Chinese-medicine log.
QString RiZhi_NeiRongWenBen(const QSqlRecord& record);

// Installs the visit-log template picker and the visit-log picker behind
// their launchers.
void AnZhuangMenZhenRiZhiXuanZeQi();
