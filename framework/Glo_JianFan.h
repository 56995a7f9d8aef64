#pragma once

#include <QString>

// Whether the interface shows Traditional Chinese: the program's Traditional
// translation is installed.
bool Glo_FanTiJieMian();

// Any text in the given script, converted by OpenCC (Taiwan standard forms
// with the clinic's own phrases towards Traditional, as the translation is
// made). Text without Han characters, and any text while the converter cannot
// be loaded, comes back as it is.
QString Glo_JianFanZhuanHuan(const QString& text, bool toTraditional);
