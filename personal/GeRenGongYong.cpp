#include "GeRenGongYong.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

QString GeRen_ShiBaiWenBen(const QString& text)
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

void GeRen_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantMap& values)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!dm->ShiFouYiLianJie()) {
        model->clear();
        return;
    }
    model->setQuery(sql, values, dm->LianJie());
}

QString GeRen_MoShiCanShu(const QString& name)
{
    return QStringLiteral("CAST(%1 AS VARCHAR(8000)) ESCAPE '\\'").arg(name);
}
