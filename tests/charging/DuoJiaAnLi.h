#pragma once

#include "support/Fixtures.h"

#include <QList>
#include <QString>
#include <QStringList>

// One drug (801, batch 9101 of 100) ordered at part doses, at one price or
// at several: what the charging windows issue, put on the slip and charge.
// Both windows issue whole units, at one price or several, and charge them
// at the quantity-weighted price itself; the slip's line keeps that price to
// three decimals, and the receipt shows what the slip charged.
namespace duojia {

// The columns of a table of cases, and its rows:
//   order      dose|times a day|price of 801, one order line each
//   issued     the whole units issued and charged
//   price      the slip line's unit price, three decimals
//   charged    the slip's total
//   other      what another rule would charge (the order lines' part doses,
//              or the line's three-decimal price), which the checker flags
void anLiBiao();

// The order lines of a case, numbered from firstLine (all of them 801, the
// list price the executed one).
QList<clinictest::OrderLine> dingDanHang(const QStringList& order, int firstLine);

// The slip as stored after a charge with its stock issued: its total, its one
// line, the goods-out lines issued for it and batch 9101; the invariants hold,
// and flag the slip once its total is set to the other charge.
void jianCha(int slip, int issued, const QString& price, const QString& charged, const QString& other);

} // namespace duojia
