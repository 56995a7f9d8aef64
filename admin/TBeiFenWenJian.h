#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Backup files "*.qelvbx": an 8192-byte scrambled header, then the bytes of the
// database file unchanged. None of these functions shows a message; they
// report failure as false and, when asked, a short reason in cuoWu.

constexpr qint64 Glo_BeiFenWenJianTouChangDu = 8192;
extern const QString Glo_BeiFenKuoZhanMing; // "qelvbx"

// The facts a backup header records, and the backup file's size in bytes.
struct TBeiFenWenJianTou
{
    QString CaoZuoYuan;
    int CaoZuoYuanSN = 0;
    qint16 BanBenZhu = 0;
    qint16 BanBenCi = 0;
    bool YouMiMa = false;
    QString MiMa;
    QDateTime ShiJian;
    QString PingTai;
    QString YinQingBanBen;
    QString OdsZhu;
    QString OdsCi;
    qint64 WenJianDaXiao = 0;
};

// Reads and checks a backup file's header: false for anything that is not a
// readable regular file beginning with a backup header.
bool DuQuBeiFenWenJianTou(const QString& path, TBeiFenWenJianTou& tou);

// Checks that the bytes of path from offset on are a whole Firebird database
// file: its header page, a whole number of pages, and every page that the
// database has in use present (a cut-off copy fails). odsZhu, when not empty,
// is the on-disk-structure major version the header page must carry.
bool JianChaShuJuKuWenJian(const QString& path, qint64 offset, const QString& odsZhu, QString* cuoWu = nullptr);

// DuQuBeiFenWenJianTou plus the check of the database part.
bool JianChaBeiFenWenJian(const QString& path, TBeiFenWenJianTou& tou, QString* cuoWu = nullptr);

// Copies a file whole, checking every write, and flushes the copy to the disk.
bool FuZhiWenJian(const QString& from, const QString& to, QString* cuoWu = nullptr);

// Writes a backup of the database file shuJuKuWenJian (a consistent copy the
// caller made) to beiFenWenJian. An earlier file of that name is replaced only
// when the new one is complete; every write, the free space and the finished
// file are checked. A password of blanks counts as none.
bool ShengChengBeiFenWenJian(const QString& caoZuoYuan, const QString& shuJuKuWenJian, const QString& beiFenWenJian,
                            const QString& miMa, const QString& pingTai, const QString& yinQingBanBen,
                            const QString& odsZhu, const QString& odsCi, const int& caoZuoYuanSN,
                            const qint16& banBenZhu, const qint16& banBenCi, QString* cuoWu = nullptr);

// Writes the database file back from a backup. The backup must carry the
// expected version and, when it has one, the given password; its database
// part is copied into a temporary file beside the database and checked, and
// only then tiHuanQian runs (it cuts the users off; false stops the restore)
// and the temporary file replaces the database file in one step. Any failure
// leaves the old database file as it was.
bool HuanYuanShuJuKuWenJian(const QString& shuJuKuWenJian, const QString& beiFenWenJian, const QString& miMa,
                            const qint16& banBenZhu, const qint16& banBenCi,
                            const std::function<bool()>& tiHuanQian = {}, QString* cuoWu = nullptr);
