#include "support/ModuleDatabase.h"

#include "TFireBirdDataModule.h"

namespace clinictest {

ModuleDatabase::ModuleDatabase()
{
    if (!isValid())
        return;
    m_connected = TFireBirdDataModule::ShiLi()->LianJieShuJuKu(
        false, path(), QString(), 0, QStringLiteral("sysdba"), QString(),
        TFireBirdDataModule::MoRenLianJieXuanXiang, &m_error);
}

ModuleDatabase::~ModuleDatabase()
{
    TFireBirdDataModule::ShiLi()->GuanBiShuJuKu();
}

} // namespace clinictest
