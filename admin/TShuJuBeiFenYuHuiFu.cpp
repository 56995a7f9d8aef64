#include "TShuJuBeiFenYuHuiFu.h"
#include "ui_TShuJuBeiFenYuHuiFu.h"

#include "Glo_ChangLiang.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBeiFenWenJian.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TShuJuKuTingJi.h"
#include "TShuRu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QUuid>

namespace {

enum Lie {
    Lie_ShiJian,
    Lie_BanBen,
    Lie_CaoZuoYuanSN,
    Lie_CaoZuoYuan,
    Lie_MiMa,
    Lie_WenJian,
    Lie_DaXiao,
    Lie_YinQing,
    Lie_OdsZhu,
    Lie_OdsCi,
    Lie_PingTai,
    LieShu
};

const QString ShiJianGeShi = QStringLiteral("yyyy-MM-dd HH:mm");

QString danZhi(const QString& sql)
{
    return dm()->ChaXunDanZhi(sql, QStringLiteral("VARCHAR")).toString().trimmed();
}

QString shuJuKuWenJian()
{
    return danZhi(QStringLiteral("SELECT MON$DATABASE_NAME AS DBFULLNAME FROM MON$DATABASE"));
}

QString yuanYin(const QString& message, const QString& reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}

// Why a backup or restore did not shut the database: its record could not be stored.
QString tingJiWeiJiLu()
{
    return QCoreApplication::translate("TShuJuBeiFenYuHuiFu",
                                       "本机记不下数据库停机的记录(程序意外中断时,下次启动靠它让数据库重新上线),"
                                       "所以数据库没有停机,其他电脑也没有断开。")
           + QLatin1Char('\n') + TIniCfgDataModule::ShiLi()->XieRuShiBaiYuanYin();
}

} // namespace

TShuJuBeiFenYuHuiFu::TShuJuBeiFenYuHuiFu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TShuJuBeiFenYuHuiFu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    TIniCfgDataModule* settings = TIniCfgDataModule::ShiLi();
    QString folder = settings->DuWenBen(Jian_BeiFenWenJianJia).toString();
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath();
        settings->XieWenBen(Jian_BeiFenWenJianJia, folder);
    }
    ui->lineEdit_BeiFenWenJianJia->setText(folder);
    ui->tableWidget->setColumnCount(LieShu);
    ui->tableWidget->setHorizontalHeaderLabels({tr("备份时间"), tr("备份版本"), tr("备份者ID"), tr("备份者"), tr("密码"),
                                                tr("备份文件名"), tr("文件大小(MB)"), tr("FireBird引擎版本"),
                                                tr("ODSv1"), tr("ODSv2"), tr("备份平台")});
    ShuaXinBeiFenLieBiao();
}

TShuJuBeiFenYuHuiFu::~TShuJuBeiFenYuHuiFu()
{
    delete ui;
}

bool TShuJuBeiFenYuHuiFu::WenJianMingKeYong(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return false;
    }
    return true;
}

void TShuJuBeiFenYuHuiFu::ShuaXinBeiFenLieBiao()
{
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(0);
    table->clearContents();
    table->resizeColumnsToContents();

    const QDir folder(ui->lineEdit_BeiFenWenJianJia->text());
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.") + Glo_BeiFenKuoZhanMing}, QDir::Files, QDir::NoSort);
    if (files.isEmpty())
        return;
    table->blockSignals(true);
    table->setUpdatesEnabled(false);
    for (const QFileInfo& file : files) {
        TBeiFenWenJianTou tou;
        if (!DuQuBeiFenWenJianTou(file.absoluteFilePath(), tou))
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            table->setItem(row, column, item);
            return item;
        };
        cell(Lie_ShiJian, tou.ShiJian.toString(ShiJianGeShi));
        QTableWidgetItem* version = cell(Lie_BanBen, QStringLiteral("%1.%2").arg(tou.BanBenZhu).arg(tou.BanBenCi));
        version->setData(Qt::UserRole, tou.BanBenZhu);
        version->setData(Qt::UserRole + 1, tou.BanBenCi);
        cell(Lie_CaoZuoYuanSN, QString::number(tou.CaoZuoYuanSN));
        cell(Lie_CaoZuoYuan, tou.CaoZuoYuan);
        // Only whether there is a password: the restore reads it from the file.
        cell(Lie_MiMa, tou.MiMa.isEmpty() ? RivaZedIre::XuanZe_Fou : RivaZedIre::XuanZe_Shi);
        cell(Lie_WenJian, file.fileName())->setData(Qt::UserRole, file.absoluteFilePath());
        cell(Lie_DaXiao, QString::number(Glo_SiSheWuRu(tou.WenJianDaXiao / 1024.0 / 1024.0, 2), 'g', 6));
        cell(Lie_YinQing, tou.YinQingBanBen);
        cell(Lie_OdsZhu, tou.OdsZhu);
        cell(Lie_OdsCi, tou.OdsCi);
        cell(Lie_PingTai, tou.PingTai);
    }
    table->sortItems(Lie_ShiJian, Qt::DescendingOrder);
    table->resizeColumnsToContents();
    table->setUpdatesEnabled(true);
    table->blockSignals(false);
}

void TShuJuBeiFenYuHuiFu::on_pushButton_TuiChu_clicked()
{
    accept();
}

void TShuJuBeiFenYuHuiFu::on_pushButton_XuanZeWenJianJia_clicked()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QString(), QDir::currentPath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    const QString probe = QDir(folder).filePath(QStringLiteral("nullfile.tag"));
    QFile::remove(probe);
    QFile file(probe);
    const bool writable = file.open(QIODevice::WriteOnly);
    file.close();
    QFile::remove(probe);
    if (!writable) {
        Glo_TiShi_CuoWu(RivaZedIre::T456_BeiFenLuJingCuoWu, this);
        return;
    }
    ui->lineEdit_BeiFenWenJianJia->setText(folder);
    if (!TIniCfgDataModule::ShiLi()->XieWenBen(Jian_BeiFenWenJianJia, folder))
        Glo_TiShi_SheZhiWeiBaoCun(tr("备份文件夹的选择只在这次有效,没有保存。"), this);
    ShuaXinBeiFenLieBiao();
}

// ---- connection ----

void TShuJuBeiFenYuHuiFu::JiZhuLianJie()
{
    const QSqlDatabase db = dm()->LianJie();
    m_ShuJuKu = db.databaseName();
    m_ZhuJi = db.hostName();
    m_DuanKou = db.port();
    m_YongHu = db.userName();
    m_MiMa = db.password();
    m_XuanXiang = db.connectOptions();
}

bool TShuJuBeiFenYuHuiFu::DuanKaiQiTaLianJie(QString* reason)
{
    try {
        dm()->ZhiXingSQL(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG<>1 AND "
                                        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
        return true;
    } catch (const TShuJuCuoWu& error) {
        *reason = dm()->ShiBaiYuanYin(error);
    } catch (...) {
        reason->clear();
    }
    return false;
}

bool TShuJuBeiFenYuHuiFu::ChongXinLianJie()
{
    return dm()->LianJieShuJuKu(false, m_ShuJuKu, m_ZhuJi, m_DuanKou, m_YongHu, m_MiMa, m_XuanXiang);
}

// ---- backup ----

void TShuJuBeiFenYuHuiFu::on_pushButton_KaiShiBeiFen_clicked()
{
    const QString folder = ui->lineEdit_BeiFenWenJianJia->text();
    if (!QFileInfo(folder).isDir()) {
        Glo_TiShi_CuoWu(RivaZedIre::T456_BeiFenLuJingCuoWu, this);
        return;
    }
    if (!dm()->ShiFouYiLianJie() || !m_DengLuHuiHua)
        return;
    const QString database = shuJuKuWenJian();
    const QString odsMajor = danZhi(QStringLiteral("SELECT MON$ODS_MAJOR AS ODS_V1 FROM MON$DATABASE"));
    const QString odsMinor = danZhi(QStringLiteral("SELECT MON$ODS_MINOR AS ODS_V2 FROM MON$DATABASE"));
    const QString engine = danZhi(
        QStringLiteral("SELECT rdb$get_context('SYSTEM', 'ENGINE_VERSION') AS EngineVersion from RDB$DATABASE"));
    const QString platform = RivaZedIre::T070_YunXingPingTai.arg(
        QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::prettyProductName(), QSysInfo::buildAbi(),
        QSysInfo::currentCpuArchitecture());

    // Every question before anybody is cut off.
    QVariant answer;
    const QString proposal = RivaZedIre::T457_BeiFenBao + QUuid::createUuid().toString().mid(1, 7);
    if (!Glo_ShuRu(ShuRu_WenBen, proposal, QVariant(), RivaZedIre::T458_ShuRuBeiFenWenJian, &answer, this))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty())
        return;
    if (!WenJianMingKeYong(name)) {
        Glo_TiShi_CuoWu(tr("备份文件名不能包含路径分隔符 / \\ 或 :"), this);
        return;
    }
    bool ok = false;
    const QString password = QInputDialog::getText(this, RivaZedIre::T009_ShuRu, RivaZedIre::T459_BaoHuMiMaRuShe,
                                                    QLineEdit::Password, QString(), &ok)
                                 .trimmed();
    if (!ok)
        return;

    const QFileInfo source(database);
    if (!source.isFile()) {
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T461_ShuJuBeiFenShiBai, tr("找不到数据库文件: %1").arg(database)), this);
        return;
    }
    // Room for the snapshot and the backup beside it.
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() < 2 * source.size() + Glo_BeiFenWenJianTouChangDu) {
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T461_ShuJuBeiFenShiBai, tr("备份文件夹所在磁盘空间不足")), this);
        return;
    }
    QTemporaryFile snapshot(QDir(folder).filePath(QStringLiteral("kwzbacktemp-XXXXXX.tmp")));
    if (!snapshot.open()) {
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T461_ShuJuBeiFenShiBai, snapshot.errorString()), this);
        return;
    }
    snapshot.close();

    // Shut while copying: nobody writes to the file meanwhile. The record lets
    // the next start bring it online should this program not live to do it:
    // without it nothing is shut and nobody is cut off.
    JiZhuLianJie();
    const TShuJuKuDiZhi address{m_ZhuJi, m_DuanKou, m_ShuJuKu, m_YongHu, m_MiMa};
    if (!JiLuTingJi(address)) {
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T461_ShuJuBeiFenShiBai, tingJiWeiJiLu()), this);
        return;
    }
    QString reason;
    if (!DuanKaiQiTaLianJie(&reason)) {
        QingChuTingJiJiLu();
        Glo_TiShi_CuoWu(yuanYin(tr("断开其他电脑的数据库连接失败,备份没有进行"), reason), this);
        return;
    }
    dm()->GuanBiShuJuKu();
    bool done = TingJiShuJuKu(address, &reason);
    if (done)
        done = FuZhiWenJian(database, snapshot.fileName(), &reason);
    QString onlineReason;
    if (KaiJiShuJuKu(address, &onlineReason))
        QingChuTingJiJiLu();
    else
        Glo_TiShi_CuoWu(tr("数据库不能重新上线:\n%1").arg(onlineReason), this);
    // The snapshot was taken shut: it becomes an ordinary database file.
    if (done)
        done = KaiJiShuJuKu(TShuJuKuDiZhi{QString(), 0, snapshot.fileName(), m_YongHu, m_MiMa}, &reason);
    const QString backup = QDir(folder).filePath(name + QLatin1Char('.') + Glo_BeiFenKuoZhanMing);
    if (done)
        done = ShengChengBeiFenWenJian(m_DengLuHuiHua->USERNAME, snapshot.fileName(), backup, password, platform,
                                       engine, odsMajor, odsMinor, m_DengLuHuiHua->USERSN, Glo_BanBen_Zhu,
                                       Glo_BanBen_Ci, &reason);
    snapshot.remove();

    if (done) {
        Glo_TiShi_XinXi(RivaZedIre::T460_BenCiBeiFenChengGong.arg(backup), this);
        ShuaXinBeiFenLieBiao();
    } else {
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T461_ShuJuBeiFenShiBai, reason), this);
    }
    if (!ChongXinLianJie())
        QCoreApplication::exit(-1);
}

// ---- restore ----

void TShuJuBeiFenYuHuiFu::on_pushButton_HuanYuanBeiFen_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0 || !ui->tableWidget->item(row, Lie_WenJian))
        return;
    const QString path = ui->tableWidget->item(row, Lie_WenJian)->data(Qt::UserRole).toString();
    const QString database = shuJuKuWenJian();
    if (!QFileInfo(path).isFile()) {
        Glo_TiShi_CuoWu(RivaZedIre::T462_ShuJuBeiFenWenJian, this);
        return;
    }
    const QString programVersion = QStringLiteral("%1.%2").arg(Glo_BanBen_Zhu).arg(Glo_BanBen_Ci);
    const QTableWidgetItem* version = ui->tableWidget->item(row, Lie_BanBen);
    const int major = version->data(Qt::UserRole).toInt();
    const int minor = version->data(Qt::UserRole + 1).toInt();
    if (major != Glo_BanBen_Zhu || minor != Glo_BanBen_Ci) {
        Glo_TiShi_CuoWu(
            RivaZedIre::T464_ShuJuBeiFenWenJian.arg(QStringLiteral("%1.%2").arg(major).arg(minor), programVersion),
            this);
        return;
    }
    // The file as it is now, not as it was listed: whole, same version.
    TBeiFenWenJianTou tou;
    QString reason;
    if (!JianChaBeiFenWenJian(path, tou, &reason)) {
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T462_ShuJuBeiFenWenJian, reason), this);
        return;
    }
    if (tou.BanBenZhu != Glo_BanBen_Zhu || tou.BanBenCi != Glo_BanBen_Ci) {
        Glo_TiShi_CuoWu(RivaZedIre::T464_ShuJuBeiFenWenJian.arg(
                            QStringLiteral("%1.%2").arg(tou.BanBenZhu).arg(tou.BanBenCi), programVersion),
                        this);
        return;
    }
    QString password;
    if (!tou.MiMa.trimmed().isEmpty()) {
        bool ok = false;
        password = QInputDialog::getText(this, RivaZedIre::T009_ShuRu,
                                         RivaZedIre::T459_BaoHuMiMaRuShe, QLineEdit::Password, QString(), &ok)
                       .trimmed();
        if (!ok)
            return;
        if (password != tou.MiMa.trimmed()) {
            Glo_TiShi_CuoWu(RivaZedIre::T463_ShuRuMiMaCuoWu, this);
            return;
        }
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T465_HaiYuanQianQiTaDian.arg(ui->tableWidget->item(row, Lie_ShiJian)->text()),
                          this))
        return;

    JiZhuLianJie();
    const TShuJuKuDiZhi address{m_ZhuJi, m_DuanKou, m_ShuJuKu, m_YongHu, m_MiMa};
    bool cutOff = false;
    bool shut = false;
    // Runs once the backup's database is complete and checked beside the old one.
    auto cutEverybodyOff = [&]() -> bool {
        if (!JiLuTingJi(address)) {
            reason = tingJiWeiJiLu();
            return false;
        }
        if (!DuanKaiQiTaLianJie(&reason)) {
            reason = yuanYin(tr("断开其他电脑的数据库连接失败"), reason);
            return false;
        }
        cutOff = true;
        dm()->GuanBiShuJuKu();
        shut = TingJiShuJuKu(address, &reason);
        return shut;
    };
    const bool restored = HuanYuanShuJuKuWenJian(database, path, password, Glo_BanBen_Zhu, Glo_BanBen_Ci,
                                                 cutEverybodyOff, &reason);
    // A restored file is the backup's online copy; only the old one, kept
    // after a failure, is still shut.
    QString onlineReason;
    const bool online = !shut || restored || KaiJiShuJuKu(address, &onlineReason);
    if (online)
        QingChuTingJiJiLu();
    if (!cutOff) {
        // Nothing was disturbed: the program carries on with its connection.
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T467_RuanJianShuJuHaiYuan, reason), this);
        return;
    }
    if (restored && online)
        Glo_TiShi_XinXi(RivaZedIre::T466_RuanJianShuJuHaiYuan, this);
    else
        Glo_TiShi_CuoWu(yuanYin(RivaZedIre::T467_RuanJianShuJuHaiYuan, online ? reason : onlineReason), this);
    QCoreApplication::exit(-1);
}
