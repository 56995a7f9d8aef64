#pragma once

#include <QtGlobal>

class QDateTime;
class QString;
class QWidget;
class TDengLuHuiHua;

// Before a charge slip is revoked: refused, saying why, once the slip is
// older than the system's day limit; otherwise asks for the revocation note
// and for a confirmation naming the day, the total and the patient. True,
// with the note as typed, when the operator went on.
bool ShouFei_CheXiaoXunWen(const TDengLuHuiHua& login, const QDateTime& chargedAt, qint64 totalFen,
                           const QString& name, QString* note, QWidget* parent);
// After a revocation the data module refused or failed: the error box with
// its reason where it gave one for the operator.
void ShouFei_CheXiaoShiBai(QWidget* parent);
// Why a supplementary stock-out of the slip was refused: the items short, the
// slip gone or issued already, or the data module's reason.
QString ShouFei_BuChongChuKuYuanYin(int slipSN, const QString& shortage);
