#pragma once

#include <QString>
#include <QtGlobal>

// One row of a read taken straight from the Firebird client's buffers
// (TFireBirdDataModule::HuanChongDuQu): each value as the client holds it,
// with no QVariant made of it. Valid only inside the call it is given to.
class THuanChongHang
{
public:
    int LieShu() const;
    // The value is empty (NULL).
    bool KongZhi(int lie) const;
    // A whole number; a decimal as its stored integer (12.34 at scale 2:
    // 1234); yes/no as 1 or 0; 0 when empty.
    qint64 ZhengShu(int lie) const;
    // A number in units of 10^-xiaoShu (cents: 2), rounded once, half away
    // from zero; a floating one by its value; 0 when empty.
    qint64 DanWei(int lie, int xiaoShu) const;
    // A text as the driver gives it (a fixed-length one with its padding); a
    // whole number as its digits; empty when empty.
    QString WenBen(int lie) const;

private:
    friend class TFireBirdDataModule;
    explicit THuanChongHang(const void* miaoShu) : m_MiaoShu(miaoShu) {}
    const void* m_MiaoShu; // the statement's output descriptor (XSQLDA)
};
