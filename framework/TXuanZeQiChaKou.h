#pragma once

#include <functional>

// Where a picker dialog's launcher finds the dialog: the dialog's library
// installs the function that runs it (SheZhi), a test may install its own.
// QiDong returns 1 when the picker confirmed and 0 otherwise; with nothing
// installed or no holder for the result it runs nothing, returns 0 and leaves
// the holder alone.
template <class... Args>
class TXuanZeQiChaKou
{
public:
    using TXuanZeQi = std::function<int(Args...)>;

    void SheZhi(const TXuanZeQi& picker) { m_XuanZeQi = picker; }
    bool YiAnZhuang() const { return static_cast<bool>(m_XuanZeQi); }
    int QiDong(const void* holder, Args... args) const
    {
        if (!m_XuanZeQi || !holder)
            return 0;
        return m_XuanZeQi(args...) == 1 ? 1 : 0;
    }

private:
    TXuanZeQi m_XuanZeQi;
};
