#pragma once

#include <QString>

// Voice calling (TMediaDataModule), camera capture (TShiPinCaiJi) and charts
// (TShuJuKeShiHua) live in "clinicmedia", loaded on first use (Glo_YanChiKu).
// Their entry points (TMediaDataModule::ShiLi, TShiPinCaiJi::PaiZhao,
// TShuJuKeShiHua::XianShiShuJuKeShiHua) are defined with the loader.

// Why that library could not be loaded, in the interface language.
QString Glo_MeiTiKuCuoWu();
