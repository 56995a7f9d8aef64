#pragma once

#include <QString>

#include <functional>

class TFireBirdDataModule;

// Inside a money write of the data module: the rows that guard what the write
// reads and then acts on, taken in the one lock order (docs/concurrency.md):
// the patient's prepaid account before its payments or deductions, the charge
// slip before its arrears, repayments, write-offs or head. Each throws on a
// failure, as the write's own reads do.
namespace shoufei {

// Takes the patient's prepaid account row; a patient without one takes none
// (false).
bool suoDingZhangHu(TFireBirdDataModule& dm, int patientSN);
// Why a write on a patient's prepaid account found none.
QString meiYouZhangHuWenBen();
// Takes the charge slip's row; a slip that is gone is refused with buZaiWenBen().
void suoDingShouFeiDan(TFireBirdDataModule& dm, int slipSN);
// Empty while the charge slip exists; else why it is gone, for the operator:
// revoked (its archived copy is there) or not found.
QString buZaiWenBen(TFireBirdDataModule& dm, int slipSN);
// Runs `step`, a part of a write on the slip; a failure of it while the slip
// is gone now (another desk revoked it, also while this write waited for that
// desk) is refused with buZaiWenBen() instead.
void buZaiJiuShuoMing(TFireBirdDataModule& dm, int slipSN, const std::function<void()>& step);

} // namespace shoufei
