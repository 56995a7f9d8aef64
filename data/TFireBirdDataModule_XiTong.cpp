// System administration: the operator and department picker launchers and
// the clinic's QR pictures.
#include "TFireBirdDataModule.h"

#include <QSqlQuery>

namespace {

TFireBirdDataModule::TXuanZeQi& caoZuoYuanXuanZeQi()
{
    static TFireBirdDataModule::TXuanZeQi picker;
    return picker;
}

TFireBirdDataModule::TXuanZeQi& keShiXuanZeQi()
{
    static TFireBirdDataModule::TXuanZeQi picker;
    return picker;
}

int qiDongXuanZeQi(const TFireBirdDataModule::TXuanZeQi& picker, QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    if (!picker || !holder)
        return 0;
    return picker(parent, login, holder) == 1 ? 1 : 0;
}

} // namespace

// ---- picker launchers ----

void TFireBirdDataModule::SheZhiCaoZuoYuanXuanZeQi(const TXuanZeQi& picker)
{
    caoZuoYuanXuanZeQi() = picker;
}

void TFireBirdDataModule::SheZhiKeShiXuanZeQi(const TXuanZeQi& picker)
{
    keShiXuanZeQi() = picker;
}

int TFireBirdDataModule::XuanZeCaoZuoYuan(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return qiDongXuanZeQi(caoZuoYuanXuanZeQi(), parent, login, holder);
}

int TFireBirdDataModule::XuanZeKeShi(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return qiDongXuanZeQi(keShiXuanZeQi(), parent, login, holder);
}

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
    if (!ShiFouYiLianJie() || bytes.size() > ErWeiMaZuiDaZiJie)
        return false;
    // The column comes from the fixed list above, never from input.
    const QString sql = QStringLiteral("UPDATE G_AC01_A1 SET R_LASTMODIFYTIME = FUN_NOW(), %1 = :TUPIAN "
                                       "WHERE LIUSHUISN = 1")
                            .arg(ErWeiMaLie(which));
    return XieRu(true, [&] {
        ZhiXingBangDing(sql, {{QStringLiteral(":TUPIAN"), bytes}}, 1, QStringLiteral("update G_AC01_A1 error！"));
    });
}
