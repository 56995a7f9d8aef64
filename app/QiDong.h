#pragma once

#include <QString>

// Single steps of the start-up sequence, called only from main.

// Plug-ins come only from "plugins4qt" beside the program and the program's folder.
void Glo_SheZhiChaJianLuJing();
// Opens the settings store beside the program (its result is not needed).
void Glo_DaKaiBenDiSheZhi();
// Connects the data module to the clinic database beside the program, first
// bringing online a database that this workstation left shut. On failure
// error says, in the interface language, where the file is expected and what
// to do; the engine's own text goes to the log.
// A workstation whose connection dialog recorded a server host connects to
// the database file there instead, with the user and password recorded.
bool Glo_MoRenLianJieShuJuKu(QString& error);

// Settings keys of the start-up connection's user and password; missing keys
// give the built-in defaults.
constexpr quint32 Glo_SheZhi_QiDongYongHu = 206;
constexpr quint32 Glo_SheZhi_QiDongMiMa = 207;
