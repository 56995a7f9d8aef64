#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class TJinCouMoXing;
struct TBiaoGeLieShuXing;

// A failed write's message: the window's own text, then the data module's
// reason when it has one meant for the operator.
QString GeRen_ShiBaiWenBen(const QString& text);

// Reads the statement into the list's model on the data module's connection;
// an empty list when it fails or the connection is closed.
void GeRen_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantMap& values = {});

// The search of a follow-up list: the patient's search code in any case, the
// name as typed, the text bound. Empty for a blank text; otherwise
// "( UPPER(B.JSM) LIKE ... OR B.AAC003 LIKE ... )", its values added.
QString GeRen_SuiFangJianSuo(const QString& text, QVariantMap& values);

// The columns of a list of pending follow-up plans (planning and execution).
QList<TBiaoGeLieShuXing> GeRen_SuiFangJiHuaLie();
