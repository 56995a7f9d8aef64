#include "ShiBaiTiShi.h"

#include "Glo_XiaoXi.h"
#include "TFireBirdDataModule.h"

#include <QLatin1Char>

void Glo_TiShi_ShangCiShiBai(const QString& what, QWidget* parent)
{
    Glo_TiShi_CuoWu(what + QLatin1Char('\n') + TFireBirdDataModule::ShangCiShiBaiYuanYin(),
                    TFireBirdDataModule::ShangCiShiBaiXiJie(), parent);
}
