#pragma once

#include "TBiaoGeLie.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the recipe window and the three pickers share.

// " AND ( A LIKE ? OR B LIKE ? ... OR UPPER(C) LIKE ? ) " for a cleaned,
// non-empty search term: the columns in ruTyped contain the term as typed,
// the upper-cased code column contains the upper-cased term. The term is
// bound (values appended in order) with %, _ and \ taken literally, so quotes
// and SQL words are searched for as they are and never change the statement.
QString YanFang_JianSuoTiaoJian(const QStringList& ruTyped, const QString& daXieLie, const QString& term,
                                QVariantList& values);

// An ORDER BY key that sorts order lines by their category number (1 single
// drug, 3 grouped drugs, 5 herbal, 7 treatment, 9 examination, 11 laboratory
// test), not by the category word the column stores.
QString YanFang_FenLeiXuHao(const QString& column);

// The lines of one favourite order (18 columns, one bound value: its number),
// and their column settings; the favourites tab and the favourite
// picker show them alike.
QString YanFang_ZhengDanMingXiSQL();
QList<TBiaoGeLieShuXing> YanFang_ZhengDanMingXiLie();

// Installs the order, recipe and favourite-order pickers behind their
// launchers.
void AnZhuangYanFangXuanZeQi();

// The order category of a common order item from its catalogue item's main
// category: Western and proprietary drugs are single drugs, examinations and
// laboratory tests keep their word, anything else is a treatment.
QString YanFang_ChangYongYaoFenLei(const QString& kuCunLeiBie);
