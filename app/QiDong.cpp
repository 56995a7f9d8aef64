#include "QiDong.h"

#include "Glo_ChangLiang.h"
#include "TDBServerConnectConfig.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TShuJuKuTingJi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

namespace {

// The clinic database on the server that the connection dialog recorded.
bool connectToServer(const TDBServerConnectConfig::TFuWuQiSheZhi& server, QString& error)
{
    const QString host = server.ZhuJi.trimmed();
    const QString file = server.WenJian.trimmed();
    const QString port = server.DuanKou.trimmed();
    QString engineError;
    if (file.isEmpty()) {
        engineError = QCoreApplication::translate("QiDong", "没有设置数据库文件在服务器主机上的位置。");
    } else {
        TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
        if (dm->LianJieShuJuKu(true, file, host, port.toInt(), server.YongHu.trimmed(), server.MiMa.trimmed(),
                               TFireBirdDataModule::MoRenLianJieXuanXiang, &engineError)
            && dm->ShiFouYiLianJie())
            return true;
        qWarning("connecting to the clinic database on %s failed: %s", qPrintable(host), qPrintable(engineError));
    }
    error = QCoreApplication::translate(
                "QiDong", "无法连接到数据库服务器上的诊所数据库:\n服务器主机: %1  端口: %2\n数据库文件: %3\n\n%4\n\n"
                          "请确认数据库服务器已启动、本机能连通服务器(服务器的防火墙允许该端口),并且数据库文件位置、"
                          "登录名和密码正确;然后重新启动本程序。")
                .arg(host, port, file, engineError);
    return false;
}

} // namespace

bool Glo_MoRenLianJieShuJuKu(QString& error)
{
    error.clear();
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (dm->ShiFouYiLianJie())
        return true;
    // A workstation pointed at a database server connects there.
    const TDBServerConnectConfig::TFuWuQiSheZhi server = TDBServerConnectConfig::DuQuFuWuQiSheZhi();
    if (!server.ZhuJi.trimmed().isEmpty())
        return connectToServer(server, error);
    const QString file = QDir::toNativeSeparators(besideProgram(Glo_ShuJuKuWenJian));
    const QString user = settingOr(Glo_SheZhi_QiDongYongHu, QStringLiteral("sysdba"));
    const QString password = settingOr(Glo_SheZhi_QiDongMiMa, QStringLiteral("970358"));
    if (!QFileInfo(file).isFile()) {
        error = QCoreApplication::translate(
                    "QiDong", "找不到诊所数据库文件:\n%1\n\n请把数据库文件放到程序所在的文件夹。没有数据库时,可以用程序文件夹里的 "
                              "clinic-createdb 创建演示数据库:\n    clinic-createdb \"%1\"\n"
                              "(在源代码目录运行 bash scripts/run.sh 也会自动创建。)")
                    .arg(file);
        return false;
    }
    // A backup or restore of this workstation that never finished left the database shut.
    QString engineError;
    if (!HuiFuTingJiShuJuKu(user, password, &engineError))
        qWarning("the database left shut by an unfinished backup or restore stays shut: %s", qPrintable(engineError));
    const bool ok = dm->LianJieShuJuKu(false, file, QString(), 0, user, password,
                                       TFireBirdDataModule::MoRenLianJieXuanXiang, &engineError);
    if (ok && dm->ShiFouYiLianJie())
        return true;
    // The engine's own text goes to the log; the operator reads what to do.
    qWarning("connecting to the clinic database failed: %s", qPrintable(engineError));
    error = QCoreApplication::translate(
                "QiDong", "无法打开诊所数据库:\n%1\n\n请确认该文件是完好的诊所数据库、本程序对它及其所在文件夹有读写权限,"
                          "并且没有被其他程序(例如数据库服务器或另一个已运行的本程序)占用;然后重新启动本程序。"
                          "如果文件已损坏,请从备份恢复,或用 clinic-createdb 创建新的演示数据库。")
                .arg(file);
    return false;
}
