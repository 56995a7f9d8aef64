#pragma once

#include <QString>
#include <QVariantMap>

class QLabel;
class TJinCouMoXing;
class QWidget;

// Small things the front desk's query windows share.

// Whether a bound text can stand in the text column at all: a text longer
// than the column can neither equal nor lie inside a value of it, and the
// engine refuses to bind it there.
bool DengJiChaXun_KeRongNa(const QString& text, const QString& table, const QString& column);

// Runs the statement with its bound values into the model. A failure clears
// the model and says so; returns whether the statement ran.
bool DengJiChaXun_ZhiXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values, QWidget* parent);
