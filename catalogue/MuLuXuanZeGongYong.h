#pragma once

#include "TBiaoGeLie.h"

#include <QString>
#include <QVariantList>

class QEvent;
class TJinCouMoXing;
class QTableView;

// What the catalogue's pickers and browser share.

// A bound LIKE operand: the column's declared length would otherwise cut
// (and so refuse) a long pattern.
inline QString MuLu_LikeCanShu()
{
    return QStringLiteral("CAST(? AS VARCHAR(400))");
}

// Runs the statement with its values bound in order on the data module's
// connection and hands the rows to the model (emptied on failure); false
// when the statement failed.
bool MuLu_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantList& values = {});

// A picker's search box: Return, Enter, Up, Down, PageUp and PageDown are
// posted unchanged to the table (which moves its current row, and leaves
// Return and Enter to the dialog's default button); true when it was one of them.
bool MuLu_ZhuanJiaoBiaoGe(QEvent* event, QTableView* table);
