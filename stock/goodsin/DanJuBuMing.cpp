#include "DanJuBuMing.h"

#include "Glo_XiaoXi.h"
#include "TBuMingBaoCun.h"

TDanJuBuMing::TDanJuBuMing(QWidget* window, const QString& danJu)
    : QObject(window), m_window(window), m_buMing(new TBuMingBaoCun(window)), m_danJu(danJu)
{
    connect(m_buMing, &TBuMingBaoCun::YiBaoCun, this, &TDanJuBuMing::yiBaoCun);
    connect(m_buMing, &TBuMingBaoCun::WeiBaoCun, this, [this] { m_number = -1; });
}

bool TDanJuBuMing::JieGuoBuMing(const int number)
{
    if (!m_buMing->JieGuoBuMing())
        return false;
    m_number = number;
    return true;
}

bool TDanJuBuMing::KeYiZaiBaoCun()
{
    return m_buMing->KeYiZaiBaoCun();
}

bool TDanJuBuMing::JuJueChiYou(QWidget* at)
{
    if (!m_buMing->ChiYou())
        return false;
    Glo_QiPaoTiShi(at, tr("本单上次存盘时与数据库服务器的连接断开了,还不知道是否已经保存;查明之前本单不能修改,也不能打印。"),
                   QiPao_XiaFang);
    return true;
}

void TDanJuBuMing::FangQi()
{
    m_buMing->FangQi();
    m_number = -1;
}

void TDanJuBuMing::yiBaoCun()
{
    const int number = m_number;
    m_number = -1;
    const bool ziJi = m_buMing->ZiJiChaMing();
    emit YiBaoCun(number);
    // Nobody else tells what the window's own look found.
    if (ziJi && m_window)
        Glo_TiShi_XinXi(tr("连接断开时结果不明的%1已经保存,不要重新录入。").arg(m_danJu.arg(number)), m_window);
}
