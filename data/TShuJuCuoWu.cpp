#include "TShuJuCuoWu.h"

TShuJuCuoWu::TShuJuCuoWu(const QString& wenBen, bool geiCaoZuoYuan, const QSqlError& yinQing, const QString& yuJu)
    : m_wenBen(wenBen), m_geiCaoZuoYuan(geiCaoZuoYuan), m_yinQing(yinQing), m_yuJu(yuJu), m_what(wenBen.toUtf8())
{
}

TShuJuCuoWu TShuJuCuoWu::JieGuoBuMing(const QString& wenBen, const qint64 biaoJi)
{
    TShuJuCuoWu error(wenBen, true);
    error.m_buMing = true;
    error.m_biaoJi = biaoJi;
    return error;
}

const char* TShuJuCuoWu::what() const noexcept
{
    return m_what.constData();
}
