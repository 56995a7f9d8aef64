#include "TBuMingBaoCun.h"

#include "Glo_XiaoXi.h"
#include "ShiBaiTiShi.h"
#include "TFireBirdDataModule.h"
#include "TShuJuCuoWu.h"

TBuMingBaoCun::TBuMingBaoCun(QWidget* window)
    : QObject(window), m_window(window)
{
    connect(dm(), &TFireBirdDataModule::TiJiaoJieGuoYiZhi, this, &TBuMingBaoCun::jieGuo);
}

bool TBuMingBaoCun::JieGuoBuMing()
{
    if (!TFireBirdDataModule::ShangCiJieGuoBuMing())
        return false;
    const TShuJuCuoWu error = TFireBirdDataModule::ShangCiCuoWu();
    m_chiYou = true;
    m_biaoJi = error.BiaoJi();
    m_wenBen = error.WenBen();
    Glo_TiShi_JieGuoBuMing(m_window);
    return true;
}

QString TBuMingBaoCun::JuJueWenBen() const
{
    return tr("上次保存时与数据库服务器的连接断开了,至今无法确定它是否已经保存,所以现在不能再次保存,以免重复。"
              "重新连接数据库后本程序会自动查明。")
           + QStringLiteral("\n\n") + m_wenBen;
}

bool TBuMingBaoCun::KeYiZaiBaoCun()
{
    if (!m_chiYou)
        return true;
    const auto own = [this](const bool yiBaoCun) {
        m_ziJiChaMing = true;
        jieGuo(m_biaoJi, yiBaoCun);
        m_ziJiChaMing = false;
    };
    switch (dm()->ChaMingTiJiao(m_biaoJi)) {
    case TFireBirdDataModule::TiJiaoJieGuo::YiBaoCun:
        own(true);
        return false;
    case TFireBirdDataModule::TiJiaoJieGuo::WeiBaoCun:
        own(false);
        return true;
    case TFireBirdDataModule::TiJiaoJieGuo::BuMing:
        break;
    }
    Glo_TiShi_CuoWu(JuJueWenBen(), m_window);
    return false;
}

void TBuMingBaoCun::FangQi()
{
    m_chiYou = false;
    m_biaoJi = 0;
    m_wenBen.clear();
}

void TBuMingBaoCun::jieGuo(const qint64 biaoJi, const bool yiBaoCun)
{
    if (!m_chiYou || biaoJi == 0 || biaoJi != m_biaoJi)
        return;
    FangQi();
    if (yiBaoCun)
        emit YiBaoCun();
    else
        emit WeiBaoCun();
}
