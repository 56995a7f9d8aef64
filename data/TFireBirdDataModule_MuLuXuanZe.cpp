// The catalogue item and ICD-10 code picker launchers.
#include "TFireBirdDataModule.h"

namespace {

TFireBirdDataModule::T8LieXuanZeQi& pinMuXuanZeQi()
{
    static TFireBirdDataModule::T8LieXuanZeQi picker;
    return picker;
}

TFireBirdDataModule::T8LieXuanZeQi& icdXuanZeQi()
{
    static TFireBirdDataModule::T8LieXuanZeQi picker;
    return picker;
}

int qiDong(const TFireBirdDataModule::T8LieXuanZeQi& picker, QWidget* parent, TDengLuHuiHua* login,
           TJiLu8Lie* holder)
{
    if (!picker || !holder)
        return 0;
    return picker(parent, login, holder) == 1 ? 1 : 0;
}

} // namespace

void TFireBirdDataModule::SheZhi3MLPinMuXuanZeQi(const T8LieXuanZeQi& picker)
{
    pinMuXuanZeQi() = picker;
}

void TFireBirdDataModule::SheZhiICDBianMaXuanZeQi(const T8LieXuanZeQi& picker)
{
    icdXuanZeQi() = picker;
}

int TFireBirdDataModule::XuanZe3MLPinMu(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    return qiDong(pinMuXuanZeQi(), parent, login, holder);
}

int TFireBirdDataModule::XuanZeICDBianMa(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    return qiDong(icdXuanZeQi(), parent, login, holder);
}
