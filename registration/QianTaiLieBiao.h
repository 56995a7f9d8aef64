#pragma once

#include "TBiaoGeLie.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class QLabel;
class TJinCouMoXing;
class QTableView;
class QWidget;

// Small things the front-desk list windows share.

// A list's statement with its bound values, so a run can be repeated as it was.
struct TQianTaiChaXun
{
    QString SQL;
    QVariantMap BangDing;
};

// Runs the statement, its values bound, into the model on the data module's
// connection. A failing statement leaves the model empty; false then.
bool QianTai_ZhiXing(TJinCouMoXing* model, const TQianTaiChaXun& chaXun);

// Gives the view the model, applies the columns and fits them to their contents.
void QianTai_SheZhiLie(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns);

// A search box's text for the list windows: trimmed, searched for as typed.
// Empty: no condition.
QString QianTai_JianSuoCi(const QString& typed);

// The bound form of a pattern parameter: "CAST(:NAME AS VARCHAR(400)) ESCAPE '\'",
// so a pattern is not cut to the length of the column it is compared with.
QString QianTai_MoShiCanShu(const QString& name);

// The message of a failed write: the data module's reason for the operator
// when it gave one, after the window's own text.
QString QianTai_ShiBaiWenBen(const QString& text);
