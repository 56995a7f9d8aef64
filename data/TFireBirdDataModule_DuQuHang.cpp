// Writing back a row that a window read earlier.
#include "TFireBirdDataModule.h"

#include "SqlWenBen.h"

void TFireBirdDataModule::xieHuiDuQuHang(QString update, QVariantMap binds, const QVariant& duQuShiJian,
                                         const QString& cunZai, const QVariantMap& key, const QString& text,
                                         QVariant* xinShiJian)
{
    if (duQuShiJian.isValid()) {
        update += QStringLiteral(" AND ")
                  + sql::unchangedSince(QStringLiteral("R_LASTMODIFYTIME"), QStringLiteral(":DUQUSHIJIAN"));
        binds.insert(QStringLiteral(":DUQUSHIJIAN"), duQuShiJian);
    }
    if (ZhiXingBangDing(update, binds, -1, text) != 1) {
        if (DuQu(cunZai, key).isEmpty())
            throw TShuJuCuoWu(text);
        JuJue(BingFaChongTuWenBen());
    }
    // Our own row until the commit.
    if (xinShiJian) {
        const QList<QVariantList> row = DuQu(cunZai, key);
        *xinShiJian = row.isEmpty() ? QVariant() : row.first().value(0);
    }
}
