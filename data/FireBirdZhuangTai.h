#pragma once

#include <QString>

#include <ibase.h>

// The Firebird client's words for a status vector, its messages in order
// joined by the separator; empty when the vector holds none.
QString Glo_FireBirdZhuangTaiWenBen(const ISC_STATUS* status, const QString& separator);
