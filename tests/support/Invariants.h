#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The note (G_AE23_A1.BZXX) of a slip a fixture stores as an older rule
// charged it, which the slip total check leaves out.
#define OLDER_RULE_SLIP_NOTE "charged by an older rule"

namespace clinictest {

inline constexpr const char* kOlderRuleSlipNote = OLDER_RULE_SLIP_NOTE;

// The stock and money invariants of the clinic database, as SQL checks: one
// text per violated check with the offending rows, empty when all hold. Run
// after every stock or charging test, committed or failed.
//  - batches: 0 <= remaining <= received, received - remaining = the live
//    goods-out lines drawn on it; an item's KCSL = its batches' remaining;
//  - goods-in trace codes: each belongs to a batch of its item, a batch holds
//    a code once and no more codes than it received, and no more unused codes
//    than its remaining packs plus the packs that left it without a code;
//  - documents: goods-in, goods-out, charge slips and orders: every line has
//    its head and every stock head its lines, live and archived alike; no
//    document is both live and archived;
//  - stock-taking: heads and lines go together, counted codes belong to a
//    line, a gain or loss line's posting document is live (of its type) and
//    an equal line posts none;
//  - goods-in corrections: trace codes belong to a live goods-in line, a line
//    logged as revoked is gone, and a line's newest logged quantity is its
//    received quantity;
//  - prepaid: XJ_K1 and XJ_K2 are the sums of the live payments and deductions;
//    charge and repayment deductions belong to a live slip or repayment, and
//    each slip or repayment paid from the account has exactly its amount in
//    live deductions (others none);
//  - slips: payable parts are what their lines charge (exactly, rounded once;
//    an order's item at the order's weighted price), paid and
//    written off never exceed payable, repayments and write-offs are on the
//    slip; charged orders and goods-out documents point at live slips;
//  - issued trace codes belong to a live goods-out line of their item and
//    document, and a code issued more than once left only as an opened
//    package each time; a goods-in code is marked issued exactly while an
//    issue of it is live, and no code is received in two batches of an item; a slip issued with its stock has goods-out lines of each
//    stock item that add up to its charged quantity and amount;
//  - members: current points = whole yuan payable since the period start.
QStringList invariantViolations(const QSqlDatabase& db);
// The same on the data module's connection.
QStringList invariantViolations();

} // namespace clinictest
