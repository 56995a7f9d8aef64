#pragma once

#include "TBiaoGeLie.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class QLabel;
class QSqlQueryModel;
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
bool QianTai_ZhiXing(QSqlQueryModel* model, const TQianTaiChaXun& chaXun);

// Gives the view the model, applies the columns and fits them to their contents.
void QianTai_SheZhiLie(QTableView* view, QSqlQueryModel* model, const QList<TBiaoGeLieShuXing>& columns);

// A search box's text cleaned for the list windows: trimmed, SQL command
// words dropped. Empty: no condition.
QString QianTai_JianSuoCi(const QString& typed);

// The bound form of a pattern parameter: "CAST(:NAME AS VARCHAR(400)) ESCAPE '\'",
// so a pattern is not cut to the length of the column it is compared with.
QString QianTai_MoShiCanShu(const QString& name);

// The message of a failed write: the data module's reason for the operator
// when it gave one, after the window's own text.
QString QianTai_ShiBaiWenBen(const QString& text);
