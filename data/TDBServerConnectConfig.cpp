#include "TDBServerConnectConfig.h"
#include "ui_TDBServerConnectConfig.h"

#include "Glo_ChangLiang.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TIniCfgDataModule.h"
#include "TNetServiceDataModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>

namespace {

// Settings keys of the server entries (202 is not used).
const quint32 JianZhuJi = 200;
const quint32 JianDuanKou = 201;
const quint32 JianWenJian = 203;
const quint32 JianYongHu = 204;
const quint32 JianMiMa = 205;

const char* const ZhuJiShuXing = "_kwz_dynamicproperty1";

QString duOr(const quint32 key, const QString& fallback)
{
    const QString value = TIniCfgDataModule::ShiLi()->DuWenBen(key).toString();
    return value.trimmed().isEmpty() ? fallback : value;
}

} // namespace

const QString TDBServerConnectConfig::CeShiLianJieMing = QStringLiteral("__KWZ_FOR_TESTSERVERCONNECTION_ONLY__");

TDBServerConnectConfig::TDBServerConnectConfig(QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TDBServerConnectConfig)
    , m_zhuJi(std::make_shared<TZhuJiLieBiao>())
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    const TFuWuQiSheZhi entries = DuQuFuWuQiSheZhi();
    ui->comboBox_ServerIP->setCurrentText(entries.ZhuJi);
    ui->lineEdit_ServerPort->setText(entries.DuanKou);
    ui->lineEdit_DBUser->setText(entries.YongHu);
    ui->lineEdit_DBPassword->setText(entries.MiMa);
    ui->lineEdit_DBFullPathName->setText(entries.WenJian);

    m_zhuJiCaiDan = new QMenu(this);
}

TDBServerConnectConfig::~TDBServerConnectConfig()
{
    // Probes still queued return at once; the running ones finish against the
    // list, which they own with us.
    m_zhuJi->YiQuXiao.store(true);
    delete ui;
}

TDBServerConnectConfig::TFuWuQiSheZhi TDBServerConnectConfig::DuQuFuWuQiSheZhi()
{
    TIniCfgDataModule* settings = TIniCfgDataModule::ShiLi();
    TFuWuQiSheZhi entries;
    entries.ZhuJi = settings->DuWenBen(JianZhuJi).toString();
    entries.DuanKou = duOr(JianDuanKou, QStringLiteral("3050"));
    entries.YongHu = duOr(JianYongHu, QStringLiteral("SYSDBA"));
    entries.MiMa = duOr(JianMiMa, QStringLiteral("970358"));
    entries.WenJian = settings->DuWenBen(JianWenJian).toString();
    return entries;
}

TSouSuoFanWei TDBServerConnectConfig::BenJiSouSuoFanWei(const QString& ownAddress)
{
    TSouSuoFanWei scope;
    const quint32 address = TNetServiceDataModule::IPv4WenBenZhuanShuZhi(ownAddress);
    if (address == 0 || (address >> 24) == 127)
        return scope;
    scope.A = quint8(address >> 24);
    scope.B = quint8(address >> 16);
    scope.C = quint8(address >> 8);
    scope.ZhuJi = TDBStartSnifferRunnable::QuanBuZhuJi();
    return scope;
}

void TDBServerConnectConfig::SheZhiSouSuoFanWei(const TSouSuoFanWei& scope)
{
    m_youGuDingFanWei = true;
    m_guDingFanWei = scope;
}

void TDBServerConnectConfig::on_pushButton_TuiChu_clicked()
{
    TIniCfgDataModule* settings = TIniCfgDataModule::ShiLi();
    // The host goes last: it is what points the next start at a server, so a
    // save cut short never leaves it beside entries of another server.
    const bool stored = settings->XieWenBen(JianDuanKou, ui->lineEdit_ServerPort->text().trimmed())
                        && settings->XieWenBen(JianYongHu, ui->lineEdit_DBUser->text().trimmed())
                        && settings->XieWenBen(JianMiMa, ui->lineEdit_DBPassword->text().trimmed())
                        && settings->XieWenBen(JianWenJian, ui->lineEdit_DBFullPathName->text().trimmed())
                        && settings->XieWenBen(JianZhuJi, ui->comboBox_ServerIP->currentText().trimmed());
    if (!stored) {
        // The dialog stays open with the entries: nothing ends as if saved.
        Glo_TiShi_SheZhiWeiBaoCun(tr("到服务器主机的连接设置没有保存。"), this);
        return;
    }
    settings->GuanBi();
    // The entries take effect at the next start.
    accept();
    QCoreApplication::exit(0);
}

void TDBServerConnectConfig::on_pushButton_ChaZhaoZhuJi_2_clicked()
{
    const QString path = Glo_XuanZeWenJian(this, true, QStringLiteral("*.FDB *.fdb"), QString());
    if (!path.isEmpty())
        ui->lineEdit_DBFullPathName->setText(path);
}

void TDBServerConnectConfig::on_pushButton_CeShiLianJie_clicked()
{
    const int port = ui->lineEdit_ServerPort->text().trimmed().toInt();
    const QString host = ui->comboBox_ServerIP->currentText().trimmed();

    // Without a host the file is opened through the local engine: no network to check.
    if (!host.isEmpty() && !TNetServiceDataModule::TanCeZhuJiDuanKou(host, quint16(port), 3000)) {
        Glo_TiShi_CuoWu(RivaZedIre::T041_DaoZhuJiWangLuoWu, this);
        return;
    }

    const QString path = ui->lineEdit_DBFullPathName->text().trimmed();
    if (path.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T040_BiXuSheZhiHeXin, this);
        ui->lineEdit_DBFullPathName->setFocus();
        return;
    }

    bool opened = false;
    QString message;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), CeShiLianJieMing);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(ui->lineEdit_DBUser->text().trimmed());
        db.setPassword(ui->lineEdit_DBPassword->text().trimmed());
        db.setDatabaseName(QDir::toNativeSeparators(path));
        opened = db.open();
        if (opened) {
            QString engineVersion;
            QString dataVersion;
            {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT rdb$get_context('SYSTEM','ENGINE_VERSION') AS EngineVersion "
                                          "from RDB$DATABASE "))
                    && q.next())
                    engineVersion = q.value(0).toString();
                q.finish();
                if (q.exec(QStringLiteral("SELECT CAST(V1 AS VARCHAR(10)) || '.' || CAST(V2 AS VARCHAR(10)) "
                                          "FROM G_AC01 FETCH FIRST 1 ROWS ONLY "))
                    && q.next())
                    dataVersion = q.value(0).toString();
                else
                    dataVersion = QStringLiteral(" -the database file is a firebrid format,but not for this software- ");
            }
            db.close();
            message = RivaZedIre::T043_ChengGongLianJieDaoFu.arg(engineVersion, dataVersion, Glo_RuanJianBiaoTi());
        } else {
            message = RivaZedIre::T042_LianJieDaoZhuJiShu.arg(db.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(CeShiLianJieMing);

    if (opened)
        Glo_TiShi_XinXi(message, this);
    else
        Glo_TiShi_CuoWu(message, this);
}

void TDBServerConnectConfig::on_pushButton_ChaZhaoZhuJi_clicked()
{
    const TSouSuoFanWei scope =
        m_youGuDingFanWei ? m_guDingFanWei : BenJiSouSuoFanWei(TNetServiceDataModule::BenJiIPv4DiZhi());
    if (!scope.isValid())
        return;
    const quint16 port = quint16(ui->lineEdit_ServerPort->text().trimmed().toUInt());

    QThreadPool::globalInstance()->start(
        new TDBStartSnifferRunnable(m_zhuJi, scope.A, scope.B, scope.C, port, scope.ZhuJi));

    // List what earlier searches (and the probes of this one that already
    // answered) have found.
    m_zhuJiCaiDan->clear();
    const QString current = ui->comboBox_ServerIP->currentText();
    ui->comboBox_ServerIP->setUpdatesEnabled(false);
    ui->comboBox_ServerIP->clear();

    QList<int> found;
    {
        QMutexLocker lock(&m_zhuJi->SuoDing);
        found = m_zhuJi->ZhuJi;
    }
    for (const int d : std::as_const(found)) {
        const QString address = QStringLiteral("%1.%2.%3.%4").arg(scope.A).arg(scope.B).arg(scope.C).arg(d);
        const QString name = TNetServiceDataModule::ZhuJiMingCheng(address);
        ui->comboBox_ServerIP->addItem(name);
        ui->comboBox_ServerIP->addItem(address);

        QAction* byName = m_zhuJiCaiDan->addAction(QStringLiteral("%1(%2)").arg(name, address));
        byName->setProperty(ZhuJiShuXing, name);
        connect(byName, &QAction::triggered, this, &TDBServerConnectConfig::Cao_XuanZeZhuJi);
        QAction* byAddress = m_zhuJiCaiDan->addAction(address);
        byAddress->setProperty(ZhuJiShuXing, address);
        connect(byAddress, &QAction::triggered, this, &TDBServerConnectConfig::Cao_XuanZeZhuJi);
    }

    ui->comboBox_ServerIP->setCurrentText(current);
    ui->comboBox_ServerIP->setUpdatesEnabled(true);
    ui->comboBox_ServerIP->showPopup();
    m_zhuJiCaiDan->popup(Glo_TanChuWeiZhi(ui->pushButton_ChaZhaoZhuJi));
}

void TDBServerConnectConfig::Cao_XuanZeZhuJi()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        ui->comboBox_ServerIP->setCurrentText(action->property(ZhuJiShuXing).toString());
}
