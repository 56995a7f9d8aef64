#pragma once

#include <QString>
#include <QVariantMap>

class TJinCouMoXing;

// A failed write's message: the window's own text, then the data module's
// reason when it has one meant for the operator.
QString GeRen_ShiBaiWenBen(const QString& text);

// Reads the statement into the list's model on the data module's connection;
// an empty list when it fails or the connection is closed.
void GeRen_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantMap& values = {});

// A bound LIKE operand for a search text: "CAST(:NAME AS VARCHAR(n)) ESCAPE '\'",
// wide enough for any column it is compared with (blob texts included).
QString GeRen_MoShiCanShu(const QString& name);
