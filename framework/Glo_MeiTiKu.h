#pragma once

#include <QFunctionPointer>
#include <QString>

// Voice calling (TMediaDataModule), camera capture (TShiPinCaiJi) and charts
// (TShuJuKeShiHua) are built into a library of their own, "clinicmedia" beside
// the program, loaded the first time one of them is used: Qt Multimedia, Text
// to Speech and Charts then cost the start-up nothing. Their entry points
// (TMediaDataModule::ShiLi, TShiPinCaiJi::PaiZhao,
// TShuJuKeShiHua::XianShiShuJuKeShiHua) are defined with this loader.

// An entry of that library; nullptr when it cannot be loaded.
QFunctionPointer Glo_MeiTiKuRuKou(const char* name);
// Why the library could not be loaded, in the interface language.
QString Glo_MeiTiKuCuoWu();
