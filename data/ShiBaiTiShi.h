#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QObject;
class QWidget;
class TJinCouMoXing;
class TShuJuCuoWu;

// The error box after a data-module operation failed: `what` (the operation
// that failed), then why, as TFireBirdDataModule::ShangCiShiBaiYuanYin() says
// it; the box's details hold the engine's error code
// (TFireBirdDataModule::ShangCiShiBaiXiJie()). Call it right after the failure.
void Glo_TiShi_ShangCiShiBai(const QString& what, QWidget* parent);
// The same for a failure caught as it was thrown (a read of the data module
// that failed), kept as the last failure first.
void Glo_TiShi_ShangCiShiBai(const QString& what, const TShuJuCuoWu& error, QWidget* parent);

// After a failed save: when its commit lost its answer and whether it was
// stored is not known, shows those words (what to look up before entering it
// again) without the window's own failure title, which would say "not
// saved", and gives true; otherwise shows nothing and gives false.
bool Glo_TiShi_JieGuoBuMing(QWidget* parent);

// A query window's read failed: the error box saying the query failed, then
// why; call it right after the failure.
void Glo_TiShi_ChaXunShiBai(QWidget* parent);
// The same for a read of the data module that threw.
void Glo_TiShi_ChaXunShiBai(const TShuJuCuoWu& error, QWidget* parent);
// What a summary or a total shows instead of figures that could not be read.
QString Glo_ChaXunShiBaiWenBen();

// A window that could not read what it shows (weiDuQu) offers nothing of it:
// the buttons and actions that would charge, print, save or check it are
// disabled, and its summary line, if any, says the read failed instead of
// showing figures. Read again (weiDuQu false), they are enabled and the
// caller shows the figures.
void Glo_WeiDuQuJinYong(bool weiDuQu, std::initializer_list<QObject*> actions, QLabel* summary = nullptr);

// A window's list read in parts (TJinCouMoXing) whose later part could not
// be fetched: the summary line (if any) says at once that the list stopped,
// and the error box, why, once the view is done asking for rows. Connected
// once, when the list is made; each read of the list starts it afresh.
void Glo_FenPiDuQuShiBaiTiShi(TJinCouMoXing* model, QWidget* parent, QLabel* summary = nullptr);

// A save refused because its window could not read what it shows (its load
// failed, or was skipped while the connection was gone): the refusal is kept
// as the last failure, for the operator, so that the save's failure box says
// it. Always false.
bool Glo_JuJueWeiDuQuBaoCun();
