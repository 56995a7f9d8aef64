#pragma once

#include <QFunctionPointer>
#include <QString>

// Libraries beside the program that are loaded the first time one of their
// services is used, so that the Qt modules behind them cost the start-up
// nothing: "clinicmedia" (voice calling, camera capture, charts), "clinicai"
// (the chat assistant) and "clinicnet" (the connection dialog's network
// probes). Each service's own entry point loads its library through these.

// The entry named ruKou of library ku; nullptr when the library cannot be
// loaded or lacks it. Callable from any thread.
QFunctionPointer Glo_YanChiKuRuKou(const char* ku, const char* ruKou);
// The loader's last complaint about library ku (the system's words).
QString Glo_YanChiKuCuoWu(const char* ku);

// The entry as a function of type F.
template <typename F>
F Glo_YanChiKuHanShu(const char* ku, const char* ruKou)
{
    return reinterpret_cast<F>(Glo_YanChiKuRuKou(ku, ruKou));
}
