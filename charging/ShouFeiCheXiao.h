#pragma once

#include <QtGlobal>

class QDateTime;
class QString;
class QWidget;
class TBuMingBaoCun;
class TDengLuHuiHua;

// Before a charge slip is revoked: refused, saying why, once the slip is
// older than the system's day limit; otherwise asks for the revocation note
// and for a confirmation naming the day, the total and the patient. True,
// with the note as typed, when the operator went on.
bool ShouFei_CheXiaoXunWen(const TDengLuHuiHua& login, const QDateTime& chargedAt, qint64 totalFen,
                           const QString& name, QString* note, QWidget* parent);
// After a revocation the data module refused or failed: held by the window
// (true) when whether it was stored is not known, which the words say with
// where to look; else the error box with its reason where it gave one for
// the operator.
bool ShouFei_CheXiaoShiBai(TBuMingBaoCun& hold, QWidget* parent);
// What a window says once a save of a slip it held was found stored (the
// slip's number, and what now holds for the slip).
enum class ShouFei_XieRu { ShouFei, BuChuKu, CheXiao };
QString ShouFei_YiBaoCunWenBen(ShouFei_XieRu xieRu, int slipSN);
// Why a supplementary stock-out of the slip was refused: the items short, the
// slip gone or issued already, or the data module's reason.
QString ShouFei_BuChongChuKuYuanYin(int slipSN, const QString& shortage);
