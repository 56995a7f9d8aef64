#include "GeRenGongYong.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>

QString GeRen_ShiBaiWenBen(const QString& text)
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

void GeRen_ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantMap& values)
{
    TDuQu::DuRuMoXing(model, sql, values);
}

QString GeRen_SuiFangJianSuo(const QString& text, QVariantMap& values)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QString upper = Glo_BaoHanMoShi(trimmed.toUpper());
    const QString asTyped = Glo_BaoHanMoShi(trimmed);
    values.insert(QStringLiteral(":JSM"), upper);
    values.insert(QStringLiteral(":AAC003"), asTyped);
    return QStringLiteral("( UPPER(B.JSM) LIKE %1 OR B.AAC003 LIKE %2 )")
        .arg(Glo_MoShiCanShu(QStringLiteral(":JSM"), upper), Glo_MoShiCanShu(QStringLiteral(":AAC003"), asTyped));
}

QList<TBiaoGeLieShuXing> GeRen_SuiFangJiHuaLie()
{
    auto lie = [](const char* caption, int kind = 0, const QString& format = QString()) {
        return Glo_BiaoGeLie(QCoreApplication::translate("GeRenGongYong", caption), kind, format);
    };
    return {lie(QT_TRANSLATE_NOOP("GeRenGongYong", "随访ID")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "人员ID")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "身份证号")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "姓名")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "性别"), TBiaoGeLieDaiLi::CiHui),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "年龄"), TBiaoGeLieDaiLi::NianLing),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "通讯地址")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "联系电话")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "预约日期"), TBiaoGeLieDaiLi::RiQiShiJian, QStringLiteral("yyyy-MM-dd")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "预约随访方式")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "随访原因")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "预约备注")),
            lie(QT_TRANSLATE_NOOP("GeRenGongYong", "随访拟定人")),
            Glo_YinCangLie(QStringLiteral("BINGRENSN"))};
}
