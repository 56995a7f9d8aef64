// System administration: the clinic's QR pictures.
#include "TFireBirdDataModule.h"

#include <QSqlQuery>

// ---- QR pictures ----

QString TFireBirdDataModule::ErWeiMaLie(ErWeiMa which)
{
    switch (which) {
    case ErWeiMa::FuWu:
        return QStringLiteral("FUWUERWEIMA");
    case ErWeiMa::WeiXin:
        return QStringLiteral("SHOUKUANERWEIMA_WEIXIN");
    case ErWeiMa::ZhiFuBao:
        return QStringLiteral("SHOUKUANERWEIMA_ZHIFUBAO");
    case ErWeiMa::QiTa:
        return QStringLiteral("SHOUKUANERWEIMA_QITA");
    }
    return QString();
}

bool TFireBirdDataModule::BaoCunErWeiMa(ErWeiMa which, const QByteArray& bytes)
{
    if (bytes.size() > ErWeiMaZuiDaZiJie || !xieRuYiLianJie())
        return false;
    // The column comes from the fixed list above, never from input.
    const QString sql = QStringLiteral("UPDATE G_AC01_A1 SET R_LASTMODIFYTIME = FUN_NOW(), %1 = :TUPIAN "
                                       "WHERE LIUSHUISN = 1")
                            .arg(ErWeiMaLie(which));
    return XieRu(true, [&] {
        ZhiXingBangDing(sql, {{QStringLiteral(":TUPIAN"), bytes}}, 1, QStringLiteral("update G_AC01_A1 error！"));
    });
}
