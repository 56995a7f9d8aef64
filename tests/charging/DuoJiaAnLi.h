#pragma once

#include "support/Fixtures.h"

#include <QList>
#include <QString>
#include <QStringList>

// One drug (801, batch 9101 of 100) ordered at part doses, at one price or
// at several: what the charging windows issue, put on the slip and charge.
// Both windows count whole units, at one price or several: the issued
// quantity at the quantity-weighted price, rounded to three decimals, so the
// slip's line, its total, the receipt and the stock-out agree.
namespace duojia {

// The columns of a table of cases, and its rows:
//   order      dose|times a day|price of 801, one order line each
//   issued     the whole units issued and charged
//   price      the slip line's unit price, three decimals
//   charged    the slip's total
//   fractional what charging the order lines' part doses would come to
void anLiBiao();

// The order lines of a case, numbered from firstLine (all of them 801, the
// list price the executed one).
QList<clinictest::OrderLine> dingDanHang(const QStringList& order, int firstLine);

// The slip as stored after a charge with its stock issued: its total, its one
// line, the goods-out lines issued for it and batch 9101; the invariants hold,
// and flag the slip once its total is set to the fractional charge.
void jianCha(int slip, int issued, const QString& price, const QString& charged, const QString& fractional);

} // namespace duojia
