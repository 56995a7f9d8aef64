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

// Validates every page of a database file that nobody has attached, through
// the embedded engine's own validation: false (with the engine's reason) for
// a cut-off or damaged file.
bool YanZhengShuJuKu(const QString& wenJian, QString* cuoWu = nullptr);

// Settings key of this workstation: the database it shut down and has not yet
// brought back online ("host\nport\nfile"). A crash during a backup copy or a
// restore swap leaves it set, and the next start brings that database online.
constexpr quint32 Glo_SheZhi_TingJiShuJuKu = 209;

// Records the database as shut by this workstation; call before TingJiShuJuKu,
// and shut nothing when the settings store did not take the record (false).
bool JiLuTingJi(const TShuJuKuDiZhi& diZhi);
// Forgets the record, once the database is online again.
void QingChuTingJiJiLu();
// At start: brings the recorded database back online as yongHu and forgets the
// record. True when nothing was recorded or the database is online again.
bool HuiFuTingJiShuJuKu(const QString& yongHu, const QString& miMa, QString* cuoWu = nullptr);
