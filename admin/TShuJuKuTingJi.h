#pragma once

#include <QString>

// Where and as whom the database file is reached, as the data module's
// connection has it (an empty host: the embedded engine of this process).
struct TShuJuKuDiZhi
{
    QString ZhuJi;
    int DuanKou = 0;
    QString WenJian;
    QString YongHu;
    QString MiMa;
};

// Full shutdown: every attachment is cut off at once and none is let in until
// the database is brought online again, so the file stays still while it is
// copied or replaced. False (with the engine's reason) when the database is
// not shut down.
bool TingJiShuJuKu(const TShuJuKuDiZhi& diZhi, QString* cuoWu = nullptr);

// Brings a shut-down database back online; true also when it already is.
bool KaiJiShuJuKu(const TShuJuKuDiZhi& diZhi, QString* cuoWu = nullptr);
