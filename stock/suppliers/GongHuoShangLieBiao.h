#pragma once

#include "TBiaoGeLie.h"
#include "TGongHuoShang.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class QTableView;
class TJinCouMoXing;

// The supplier list both supplier windows show: one SELECT of the fifteen
// columns of G_GONGHUOSHANG and the row's stamp (hidden), a search clause
// whose typed text is bound, and the column captions.
namespace gonghuoshang {

// The twelve texts of a supplier: column and field, in the record's order
// (the order of the edit dialog's fields).
struct WenBenZiDuan
{
    const char* lie;
    QString TGongHuoShang::*ziDuan;
};
const QList<WenBenZiDuan>& WenBenZiDuanBiao();

// The list's SELECT without condition.
QString JiChuChaXun();
// Search clause for what was typed, prefixed with `lianJie` (" WHERE " or
// " AND "); empty for blank text. The name matches the text as typed, the
// search code in any case, the contact person the upper-cased text; %, _
// and \ match themselves.
QString JianSuoTiaoJian(const QString& typed, const QString& lianJie, QVariantMap& values);
// Runs base + clause + order into the model and shows the columns
// (the search code hidden in the picker).
void ZhuangZai(QTableView* view, TJinCouMoXing* model, const QString& sql, const QVariantMap& values,
               bool showSearchCode);

} // namespace gonghuoshang
