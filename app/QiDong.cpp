#include "QiDong.h"

#include "Glo_ChangLiang.h"
#include "TDBServerConnectConfig.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TQiDongDengDai.h"
#include "TShuJuKuTingJi.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>

#include <chrono>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString besideProgram(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

QString settingOr(quint32 key, const QString& fallback)
{
    const QVariant value = TIniCfgDataModule::ShiLi()->DuWenBen(key);
    return value.isValid() && !value.toString().isEmpty() ? value.toString() : fallback;
}

// A file told apart from every other by its device and inode.
struct OpenFileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const OpenFileId& o) const { return device == o.device && inode == o.inode; }
};

bool openFileIdOf(const QByteArray& path, OpenFileId& id)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

QByteArray procPath(qint64 pid, const char* entry)
{
    return "/proc/" + QByteArray::number(pid) + '/' + entry;
}

qint64 parentOf(qint64 pid)
{
    QFile status(QString::fromLatin1(procPath(pid, "stat")));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": the name may hold spaces and brackets.
    const QByteArray line = status.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// Whether the process was forked from this one (directly or not) and has the
// file open. Its image is not asked: an ending process lets go of its image
// before its files (a loaded machine stretches that), and one that executed
// another program keeps none of this program's files (they close on exec).
bool heldByOwnFork(qint64 pid, const OpenFileId& file)
{
    const qint64 self = ::getpid();
    qint64 ancestor = pid;
    for (int depth = 0;; ++depth) {
        ancestor = parentOf(ancestor);
        if (ancestor == self)
            break;
        if (ancestor <= 1 || depth > 64)
            return false;
    }
    const QByteArray fds = procPath(pid, "fd");
    DIR* dir = ::opendir(fds.constData());
    if (!dir)
        return false;
    bool holds = false;
    while (const dirent* entry = ::readdir(dir)) {
        OpenFileId opened;
        if (entry->d_name[0] != '.' && openFileIdOf(fds + '/' + entry->d_name, opened) && opened == file) {
            holds = true;
            break;
        }
    }
    ::closedir(dir);
    return holds;
}

// A process forked from this one that still holds the file open, or 0.
qint64 forkedHolderOf(const OpenFileId& file)
{
    DIR* dir = ::opendir("/proc");
    if (!dir)
        return 0;
    qint64 holder = 0;
    while (const dirent* entry = ::readdir(dir)) {
        bool number = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&number);
        if (number && pid != ::getpid() && heldByOwnFork(pid, file)) {
            holder = pid;
            break;
        }
    }
    ::closedir(dir);
    return holder;
}

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long the attach waits in all for processes forked from this program
// to let the file go: a minute, or what the tests set.
qint64 childWaitLimit()
{
    bool ok = false;
    const qint64 ms = qEnvironmentVariable("CLINIC_TEST_CHILD_WAIT_MS").toLongLong(&ok);
    return ok && ms > 0 ? ms : 60000;
}

// The name a process runs under: for a fork that has not executed, the
// thread of this program that forked it.
QString processName(qint64 pid)
{
    QFile comm(QString::fromLatin1(procPath(pid, "comm")));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

} // namespace

void Glo_SheZhiChaJianLuJing()
{
    QStringList paths = QCoreApplication::libraryPaths();
    paths.clear();
    paths << besideProgram(Glo_ChaJianMuLu) << QCoreApplication::applicationDirPath();
    QCoreApplication::setLibraryPaths(paths);
}

void Glo_DaKaiBenDiSheZhi()
{
    TIniCfgDataModule::ShiLi()->DaKai(besideProgram(Glo_BenDiSheZhiWenJian));
}

TQiDongMuBiao Glo_QiDongMuBiao()
{
    TQiDongMuBiao target;
    // A workstation pointed at a database server connects there.
    const TDBServerConnectConfig::TFuWuQiSheZhi server = TDBServerConnectConfig::DuQuFuWuQiSheZhi();
    target.YuanCheng = !server.ZhuJi.trimmed().isEmpty();
    if (target.YuanCheng) {
        target.ZhuJi = server.ZhuJi.trimmed();
        target.WenJian = server.WenJian.trimmed();
        target.DuanKou = server.DuanKou.trimmed();
        target.YongHu = server.YongHu.trimmed();
        target.MiMa = server.MiMa.trimmed();
        return target;
    }
    target.WenJian = QDir::toNativeSeparators(besideProgram(Glo_ShuJuKuWenJian));
    target.YongHu = settingOr(Glo_SheZhi_QiDongYongHu, QStringLiteral("sysdba"));
    target.MiMa = settingOr(Glo_SheZhi_QiDongMiMa, QStringLiteral("970358"));
    return target;
}

TQiDongLianJie::TQiDongLianJie()
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (dm->ShiFouYiLianJie()) {
        m_jieGuo = true;
        return;
    }
    m_muBiao = Glo_QiDongMuBiao();
    if (m_muBiao.YuanCheng) {
        m_meiYouWenJian = m_muBiao.WenJian.isEmpty();
        return;
    }
    m_meiYouWenJian = !QFileInfo(m_muBiao.WenJian).isFile();
    if (m_meiYouWenJian)
        return;
    // A backup or restore of this workstation that never finished left the database shut.
    QString engineError;
    if (!HuiFuTingJiShuJuKu(m_muBiao.YongHu, m_muBiao.MiMa, &engineError))
        qWarning("the database left shut by an unfinished backup or restore stays shut: %s", qPrintable(engineError));
}

TQiDongLianJie::~TQiDongLianJie()
{
    JieShou();
}

bool TQiDongLianJie::keLianJie() const
{
    return !m_jieGuo && !m_meiYouWenJian;
}

void TQiDongLianJie::KaiShi(std::function<void(const QSqlDatabase&)> yuRe)
{
    if (!keLianJie() || m_yiChangShi)
        return;
    m_yiChangShi = true;
    m_lianShangJieGuo = m_lianShang.get_future();
    m_xianCheng = std::thread([this, yuRe = std::move(yuRe)] {
        const bool ok = lianJie();
        m_lianShang.set_value(ok);
        TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
        if (ok && yuRe && !m_quXiao)
            yuRe(dm->LianJie());
        // The connection is the data module's thread's from here on.
        if (QSqlDatabase::contains(TFireBirdDataModule::LianJieMing)) {
            QSqlDatabase db = dm->LianJie();
            if (db.driver() && db.driver()->thread() != dm->thread())
                db.driver()->moveToThread(dm->thread());
        }
    });
}

bool TQiDongLianJie::DengDai(QString& error)
{
    if (m_lianShangJieGuo.valid()) {
        m_jieGuo = m_lianShangJieGuo.get();
    } else if (keLianJie() && !m_yiChangShi) {
        m_yiChangShi = true;
        m_jieGuo = lianJie();
    }
    error = m_jieGuo ? QString() : shiBai();
    return m_jieGuo;
}

bool TQiDongLianJie::YiJieShu(int haoMiao)
{
    if (!m_lianShangJieGuo.valid())
        return true;
    return m_lianShangJieGuo.wait_for(std::chrono::milliseconds(haoMiao)) == std::future_status::ready;
}

TZiJinChengZhanYong TQiDongLianJie::ZhanYong() const
{
    const std::lock_guard<std::mutex> lock(m_zhanYongSuo);
    TZiJinChengZhanYong zhanYong = m_zhanYong;
    if (zhanYong.JinCheng != 0)
        zhanYong.YiDengHaoMiao = steadyMs() - m_zhanYongKaiShi;
    return zhanYong;
}

void TQiDongLianJie::sheZhiZhanYong(const TZiJinChengZhanYong& zhanYong)
{
    const std::lock_guard<std::mutex> lock(m_zhanYongSuo);
    if (zhanYong.JinCheng != 0 && m_zhanYongKaiShi == 0)
        m_zhanYongKaiShi = steadyMs();
    m_zhanYong = zhanYong;
}

void TQiDongLianJie::QuXiao()
{
    m_quXiao = true;
}

void TQiDongLianJie::JieShou()
{
    if (m_xianCheng.joinable())
        m_xianCheng.join();
}

bool TQiDongLianJie::lianJie()
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    // With forced writes the engine opens the file, locks it, then closes it
    // and opens and locks it again for synchronous writes. A process forked
    // meanwhile by another thread of the program keeps the first open file,
    // and its lock, until it has executed or ended: the engine then finds the
    // file locked by another engine. That lock passes, however long the
    // forked process takes on a busy machine; the lock of another program or
    // a server stays.
    const qint64 limit = childWaitLimit();
    QElapsedTimer childWait;
    // As if one had been seen: the first failure is tried once more too.
    bool holderSeen = true;
    for (;;) {
        QString engineError;
        if (dm->LianJieShuJuKu(m_muBiao.YuanCheng, m_muBiao.WenJian, m_muBiao.ZhuJi, m_muBiao.DuanKou.toInt(),
                               m_muBiao.YongHu, m_muBiao.MiMa, TFireBirdDataModule::MoRenLianJieXuanXiang, &engineError)
            && dm->ShiFouYiLianJie()) {
            sheZhiZhanYong({});
            return true;
        }
        m_yinQingCuoWu = engineError;
        if (m_muBiao.YuanCheng || !engineError.contains(QLatin1String("already opened")) || m_quXiao)
            return false;
        OpenFileId file;
        const qint64 holder = openFileIdOf(QFile::encodeName(m_muBiao.WenJian), file) ? forkedHolderOf(file) : 0;
        if (holder == 0) {
            // None of ours holds it: a real lock, or ours let go just now;
            // one more try tells which.
            if (!holderSeen)
                return false;
            holderSeen = false;
            sheZhiZhanYong({});
            continue;
        }
        holderSeen = true;
        if (!childWait.isValid())
            childWait.start();
        sheZhiZhanYong({holder, processName(holder)});
        // One that never lets go (hung before it executed) is given up on.
        if (childWait.elapsed() >= limit) {
            m_ziJinChengBuFang = true;
            return false;
        }
        qWarning("the database file is held by process %lld, forked from this program: "
                 "waiting until it lets go",
                 holder);
        while (heldByOwnFork(holder, file) && childWait.elapsed() < limit && !m_quXiao)
            QThread::msleep(10);
        if (m_quXiao)
            return false;
    }
}

// The operator's text for a failed connection, in the interface language
// (composed on the GUI thread, once the translations are installed); the
// engine's own text goes to the log.
QString TQiDongLianJie::shiBai() const
{
    if (m_muBiao.YuanCheng) {
        const QString reason = m_meiYouWenJian
                                   ? QCoreApplication::translate("QiDong", "没有设置数据库文件在服务器主机上的位置。")
                                   : m_yinQingCuoWu;
        if (!m_meiYouWenJian)
            qWarning("connecting to the clinic database on %s failed: %s", qPrintable(m_muBiao.ZhuJi), qPrintable(reason));
        return QCoreApplication::translate(
                   "QiDong", "无法连接到数据库服务器上的诊所数据库:\n服务器主机: %1  端口: %2\n数据库文件: %3\n\n%4\n\n"
                             "请确认数据库服务器已启动、本机能连通服务器(服务器的防火墙允许该端口),并且数据库文件位置、"
                             "登录名和密码正确;然后重新启动本程序。")
            .arg(m_muBiao.ZhuJi, m_muBiao.DuanKou, m_muBiao.WenJian, reason);
    }
    if (m_meiYouWenJian)
        return QCoreApplication::translate(
                   "QiDong", "找不到诊所数据库文件:\n%1\n\n请把数据库文件放到程序所在的文件夹。没有数据库时,可以用程序文件夹里的 "
                             "clinic-createdb 创建演示数据库:\n    clinic-createdb \"%1\"\n"
                             "(在源代码目录运行 bash scripts/run.sh 也会自动创建。)")
            .arg(m_muBiao.WenJian);
    qWarning("connecting to the clinic database failed: %s", qPrintable(m_yinQingCuoWu));
    if (m_ziJinChengBuFang) {
        const TZiJinChengZhanYong zhanYong = ZhanYong();
        return QCoreApplication::translate(
                   "QiDong", "无法打开诊所数据库:\n%1\n\n数据库文件被本程序启动时派生出的子进程(%2)占用,等了 %3 秒它仍没有"
                             "释放。占用它的是本程序自己的子进程,不是其他程序或数据库服务器;这个子进程通常片刻之后就会结束。"
                             "请结束这个进程,或稍后重新启动本程序。")
            .arg(m_muBiao.WenJian, TQiDongDengDai::ZiJinChengMiaoShu(zhanYong),
                 QString::number(zhanYong.YiDengHaoMiao / 1000));
    }
    return QCoreApplication::translate(
               "QiDong", "无法打开诊所数据库:\n%1\n\n请确认该文件是完好的诊所数据库、本程序对它及其所在文件夹有读写权限,"
                         "并且没有被其他程序(例如数据库服务器或另一个已运行的本程序)占用;然后重新启动本程序。"
                         "如果文件已损坏,请从备份恢复,或用 clinic-createdb 创建新的演示数据库。")
        .arg(m_muBiao.WenJian);
}

bool Glo_MoRenLianJieShuJuKu(QString& error)
{
    TQiDongLianJie lianJie;
    return lianJie.DengDai(error);
}
