#include "TBeiFenWenJian.h"

#include "TShuJuKuTingJi.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

const QString Glo_BeiFenKuoZhanMing = QStringLiteral("qelvbx");

namespace {

constexpr quint32 MoShu = 0x0DB3F9D1;
constexpr int JiLuZuiDaChangDu = Glo_BeiFenWenJianTouChangDu - 8;
constexpr int LiuBanBen = 19;
constexpr qint64 KuaiDaXiao = 65536;

// Scrambling constants of the header; every writer and reader uses the same.
constexpr int HunXiaoMo = 251;
constexpr quint8 HunXiaoOu = 0x5A;
constexpr quint8 HunXiaoJi = 0xA7;

// Firebird's on-disk layout as far as the checks need it.
constexpr quint8 YeLeiXing_TouYe = 1;       // header page
constexpr quint8 YeLeiXing_KongXianYe = 2;  // page inventory page
constexpr int TouYe_YeDaXiao = 16;          // page size (16 bits)
constexpr int TouYe_OdsBanBen = 18;         // ODS version (16 bits), Firebird flag 0x8000
constexpr int KongXianYe_YiYong = 24;       // pages allocated from the first inventory page (32 bits)
constexpr int KongXianYe_WeiTu = 28;        // start of the inventory bitmap

QString fanYi(const char* text)
{
    return QCoreApplication::translate("TBeiFenWenJian", text);
}

void shuiBian(QString* cuoWu, const QString& text)
{
    if (cuoWu)
        *cuoWu = text;
}

void hunXiao(QByteArray& tou)
{
    for (int i = 0; i < tou.size(); ++i) {
        const quint8 mask = (i % 2 == 0) ? HunXiaoOu : HunXiaoJi;
        tou[i] = static_cast<char>(static_cast<quint8>(tou.at(i)) ^ static_cast<quint8>(i % HunXiaoMo) ^ mask);
    }
}

// Writes the whole buffer; false on any short or failed write.
bool xieQuanBu(QIODevice& out, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = out.write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Copies from the source's current position to its end; the number of bytes
// copied, -1 on a read or write failure.
qint64 fuZhi(QIODevice& in, QIODevice& out)
{
    QByteArray buffer(KuaiDaXiao, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return -1;
        if (n == 0)
            return total;
        if (!xieQuanBu(out, buffer.constData(), n))
            return -1;
        total += n;
    }
}

// Flushes the file to the disk itself, not just to the system.
bool tongBu(QFileDevice& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

void tongBuMuLu(const QString& dir)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dir);
#endif
}

qint64 keYongKongJian(const QString& dir)
{
    const QStorageInfo info(dir);
    return info.isValid() ? info.bytesAvailable() : -1;
}

QByteArray duQu(QFile& file, qint64 offset, qint64 size)
{
    if (!file.seek(offset))
        return QByteArray();
    return file.read(size);
}

} // namespace

bool DuQuBeiFenWenJianTou(const QString& path, TBeiFenWenJianTou& tou)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray buffer = file.read(Glo_BeiFenWenJianTouChangDu);
    if (buffer.size() < Glo_BeiFenWenJianTouChangDu)
        return false;
    hunXiao(buffer);
    if (qFromLittleEndian<quint32>(buffer.constData()) != MoShu)
        return false;
    const qint32 length = qFromLittleEndian<qint32>(buffer.constData() + 4);
    if (length < 0 || length > JiLuZuiDaChangDu)
        return false;

    QDataStream in(buffer.mid(8, length));
    in.setVersion(LiuBanBen);
    TBeiFenWenJianTou read;
    qint64 userSN = 0;
    qint8 hasPassword = 0;
    in >> read.CaoZuoYuan >> userSN >> read.BanBenZhu >> read.BanBenCi >> hasPassword >> read.MiMa >> read.ShiJian
        >> read.PingTai >> read.YinQingBanBen >> read.OdsZhu >> read.OdsCi;
    if (in.status() != QDataStream::Ok)
        return false;
    read.CaoZuoYuanSN = static_cast<qint32>(userSN);
    read.YouMiMa = hasPassword != 0;
    read.WenJianDaXiao = info.size();
    tou = read;
    return true;
}

bool JianChaShuJuKuWenJian(const QString& path, qint64 offset, const QString& odsZhu, QString* cuoWu)
{
    const QString broken = fanYi("数据库文件不完整或不是数据库文件");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        shuiBian(cuoWu, file.errorString());
        return false;
    }
    const qint64 size = file.size() - offset;
    const QByteArray head = duQu(file, offset, TouYe_OdsBanBen + 2);
    if (size <= 0 || head.size() < TouYe_OdsBanBen + 2 || static_cast<quint8>(head.at(0)) != YeLeiXing_TouYe) {
        shuiBian(cuoWu, broken);
        return false;
    }
    const int pageSize = qFromUnaligned<quint16>(head.constData() + TouYe_YeDaXiao);
    const quint16 ods = qFromUnaligned<quint16>(head.constData() + TouYe_OdsBanBen);
    const bool pageSizeOk = pageSize == 4096 || pageSize == 8192 || pageSize == 16384 || pageSize == 32768;
    if (!pageSizeOk || !(ods & 0x8000) || size % pageSize != 0 || size / pageSize < 2) {
        shuiBian(cuoWu, broken);
        return false;
    }
    if (!odsZhu.trimmed().isEmpty() && QString::number(ods & 0x7FFF) != odsZhu.trimmed()) {
        shuiBian(cuoWu, broken);
        return false;
    }
    // The first page inventory page counts the pages handed out from it: a
    // copy that stops short of them lost part of the database.
    const QByteArray inventory = duQu(file, offset + pageSize, KongXianYe_YiYong + 4);
    if (inventory.size() < KongXianYe_YiYong + 4 || static_cast<quint8>(inventory.at(0)) != YeLeiXing_KongXianYe) {
        shuiBian(cuoWu, broken);
        return false;
    }
    const qint64 pagesPerInventory = qint64(pageSize - KongXianYe_WeiTu) * 8;
    const qint64 used = qMin<qint64>(qFromUnaligned<quint32>(inventory.constData() + KongXianYe_YiYong),
                                     pagesPerInventory);
    if (size / pageSize < used) {
        shuiBian(cuoWu, broken);
        return false;
    }
    return true;
}

bool JianChaBeiFenWenJian(const QString& path, TBeiFenWenJianTou& tou, QString* cuoWu)
{
    if (!DuQuBeiFenWenJianTou(path, tou)) {
        shuiBian(cuoWu, fanYi("不是备份文件"));
        return false;
    }
    return JianChaShuJuKuWenJian(path, Glo_BeiFenWenJianTouChangDu, tou.OdsZhu, cuoWu);
}

bool FuZhiWenJian(const QString& from, const QString& to, QString* cuoWu)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        shuiBian(cuoWu, in.errorString());
        return false;
    }
    const qint64 size = in.size();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        shuiBian(cuoWu, out.errorString());
        return false;
    }
    if (fuZhi(in, out) != size || !tongBu(out)) {
        shuiBian(cuoWu, out.error() != QFileDevice::NoError ? out.errorString() : fanYi("文件复制不完整"));
        return false;
    }
    return true;
}

bool ShengChengBeiFenWenJian(const QString& caoZuoYuan, const QString& shuJuKuWenJian, const QString& beiFenWenJian,
                            const QString& miMa, const QString& pingTai, const QString& yinQingBanBen,
                            const QString& odsZhu, const QString& odsCi, const int& caoZuoYuanSN,
                            const qint16& banBenZhu, const qint16& banBenCi, QString* cuoWu)
{
    const QFileInfo source(shuJuKuWenJian);
    if (!source.isFile()) {
        shuiBian(cuoWu, fanYi("找不到数据库文件: %1").arg(shuJuKuWenJian));
        return false;
    }
    if (!JianChaShuJuKuWenJian(shuJuKuWenJian, 0, odsZhu, cuoWu))
        return false;
    const qint64 dataSize = source.size();
    const QString folder = QFileInfo(beiFenWenJian).absolutePath();
    // The new file is written beside the old one before it replaces it.
    const qint64 available = keYongKongJian(folder);
    if (available >= 0 && available < dataSize + Glo_BeiFenWenJianTouChangDu) {
        shuiBian(cuoWu, fanYi("备份文件夹所在磁盘空间不足"));
        return false;
    }

    QFile in(shuJuKuWenJian);
    if (!in.open(QIODevice::ReadOnly)) {
        shuiBian(cuoWu, in.errorString());
        return false;
    }
    QSaveFile out(beiFenWenJian);
    if (!out.open(QIODevice::WriteOnly)) {
        shuiBian(cuoWu, out.errorString());
        return false;
    }
    // A backup holds the whole database: for its owner's eyes only, like the database.
    if (!out.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        shuiBian(cuoWu, out.errorString());
        out.cancelWriting();
        return false;
    }

    const QString password = miMa.trimmed();
    QByteArray record;
    {
        QDataStream stream(&record, QIODevice::WriteOnly);
        stream.setVersion(LiuBanBen);
        stream << caoZuoYuan << static_cast<qint64>(caoZuoYuanSN) << banBenZhu << banBenCi
               << static_cast<qint8>(password.isEmpty() ? 0 : 1) << password
               << QDateTime::currentDateTime() << pingTai << yinQingBanBen << odsZhu << odsCi;
    }
    if (record.size() > JiLuZuiDaChangDu) {
        shuiBian(cuoWu, fanYi("备份文件头信息过长"));
        out.cancelWriting();
        return false;
    }
    QByteArray header(Glo_BeiFenWenJianTouChangDu, Qt::Uninitialized);
    for (char& c : header)
        c = static_cast<char>(QRandomGenerator::global()->generate() % 255);
    qToLittleEndian<quint32>(MoShu, header.data());
    qToLittleEndian<qint32>(static_cast<qint32>(record.size()), header.data() + 4);
    std::copy(record.cbegin(), record.cend(), header.begin() + 8);
    hunXiao(header);

    const bool written = xieQuanBu(out, header.constData(), header.size()) && fuZhi(in, out) == dataSize &&
                         in.atEnd() && tongBu(out);
    if (!written) {
        shuiBian(cuoWu, out.error() != QFileDevice::NoError ? out.errorString() : fanYi("备份文件写入不完整"));
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        shuiBian(cuoWu, out.errorString());
        return false;
    }
    tongBuMuLu(folder);

    // Read back what landed on the disk.
    TBeiFenWenJianTou check;
    if (!JianChaBeiFenWenJian(beiFenWenJian, check, cuoWu) ||
        check.WenJianDaXiao != dataSize + Glo_BeiFenWenJianTouChangDu) {
        if (cuoWu && cuoWu->isEmpty())
            *cuoWu = fanYi("备份文件写入不完整");
        return false;
    }
    return true;
}

bool HuanYuanShuJuKuWenJian(const QString& shuJuKuWenJian, const QString& beiFenWenJian, const QString& miMa,
                            const qint16& banBenZhu, const qint16& banBenCi,
                            const std::function<bool()>& tiHuanQian, QString* cuoWu)
{
    TBeiFenWenJianTou tou;
    if (!JianChaBeiFenWenJian(beiFenWenJian, tou, cuoWu))
        return false;
    if (tou.BanBenZhu != banBenZhu || tou.BanBenCi != banBenCi) {
        shuiBian(cuoWu, fanYi("备份数据版本不一致"));
        return false;
    }
    if (tou.YouMiMa && tou.MiMa.trimmed() != miMa) {
        shuiBian(cuoWu, fanYi("密码错误"));
        return false;
    }
    const QFileInfo target(shuJuKuWenJian);
    if (!target.isFile()) {
        shuiBian(cuoWu, fanYi("找不到数据库文件: %1").arg(shuJuKuWenJian));
        return false;
    }
    const QString folder = target.absolutePath();
    const qint64 dataSize = tou.WenJianDaXiao - Glo_BeiFenWenJianTouChangDu;
    const qint64 available = keYongKongJian(folder);
    if (available >= 0 && available < dataSize) {
        shuiBian(cuoWu, fanYi("数据库文件夹所在磁盘空间不足"));
        return false;
    }

    QFile in(beiFenWenJian);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(Glo_BeiFenWenJianTouChangDu)) {
        shuiBian(cuoWu, in.errorString());
        return false;
    }
    // Beside the database, so the final rename stays on one file system.
    QTemporaryFile temp(folder + QLatin1Char('/') + target.fileName() + QStringLiteral(".huanyuan-XXXXXX"));
    if (!temp.open()) {
        shuiBian(cuoWu, temp.errorString());
        return false;
    }
    const bool copied = fuZhi(in, temp) == dataSize && tongBu(temp);
    temp.close();
    if (!copied) {
        shuiBian(cuoWu, fanYi("临时数据库文件写入失败"));
        return false;
    }
    if (!JianChaShuJuKuWenJian(temp.fileName(), 0, tou.OdsZhu, cuoWu))
        return false;
    // Every page, by the engine: a cut-off or damaged copy never replaces the
    // database. The engine's check writes to the file it checks, so it checks
    // a copy and the restored file stays the backup's bytes.
    QString reason;
    QTemporaryFile checked(folder + QLatin1Char('/') + target.fileName() + QStringLiteral(".jiancha-XXXXXX"));
    if (!checked.open()) {
        shuiBian(cuoWu, checked.errorString());
        return false;
    }
    checked.close();
    if (!FuZhiWenJian(temp.fileName(), checked.fileName(), &reason) || !YanZhengShuJuKu(checked.fileName(), &reason)) {
        shuiBian(cuoWu, fanYi("备份中的数据库没有通过完整性检查") + QLatin1Char('\n') + reason);
        return false;
    }
    QFile::setPermissions(temp.fileName(), QFile::permissions(shuJuKuWenJian));

    if (tiHuanQian && !tiHuanQian())
        return false;

    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(shuJuKuWenJian).toStdString()), error);
    if (error) {
        shuiBian(cuoWu, QString::fromStdString(error.message()));
        return false;
    }
    temp.setAutoRemove(false);
    tongBuMuLu(folder);
    return true;
}
