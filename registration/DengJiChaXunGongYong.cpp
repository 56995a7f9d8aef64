#include "DengJiChaXunGongYong.h"

#include "Glo_XiaoXi.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

bool DengJiChaXun_KeRongNa(const QString& text, const QString& table, const QString& column)
{
    const int length = TFireBirdDataModule::ShiLi()->LieChangDu(table, column);
    // Counted in code points, as the column counts its characters.
    return length <= 0 || text.toUcs4().size() <= length;
}

bool DengJiChaXun_ZhiXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values, QWidget* parent)
{
    if (TDuQu::DuRuMoXing(model, sql, values))
        return true;
    Glo_TiShi_ChaXunShiBai(parent);
    return false;
}
