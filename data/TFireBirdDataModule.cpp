#include "TFireBirdDataModule.h"

#include "DengDaiXianShi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TShiWuShouWei.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {
TFireBirdDataModule* shiLi = nullptr;
// Why the last write of this thread failed, for the window's message.
thread_local TShuJuCuoWu shangCiCuoWu;
// That failure's technical text went to the log already.
thread_local bool shangCiYiJiRiZhi = false;
// Writes running on this thread: inside one, a failed read throws.
thread_local int xieRuShenDu = 0;
// The tests' function, set on one thread while writes on others reach their
// points: each call runs a copy taken under the lock, so replacing the
// function never frees one that is running.
std::mutex ceShiGouZiSuo;
std::shared_ptr<const std::function<void(TFireBirdDataModule::CeShiDian)>> ceShiGouZi;

// Unique keys and what a duplicate of each means to the operator.
QString chongFuYuanYin(const QString& errorText)
{
    struct WeiYi
    {
        const char* mingCheng;
        const char* yuanYin;
    };
    static const WeiYi weiYi[] = {
        {"UQ_G_JT_A1_JIATINGBIANHAO", QT_TRANSLATE_NOOP("TFireBirdDataModule", "这个家庭编号已被其他家庭使用,请换一个编号")},
        {"UQ_G_JCXXB_A3C1_MINGCHENG",
         QT_TRANSLATE_NOOP("TFireBirdDataModule", "这个会员类型名称已被其他会员类型使用,请换一个名称")},
    };
    for (const WeiYi& w : weiYi) {
        if (errorText.contains(QLatin1String(w.mingCheng)))
            return QCoreApplication::translate("TFireBirdDataModule", w.yuanYin);
    }
    // A patient another desk put in a family meanwhile.
    if (errorText.contains(QLatin1String("PK_G_JT_A2")))
        return TFireBirdDataModule::BingFaChongTuWenBen();
    return QString();
}

// Whether the engine's or the driver's words of the error contain one of these.
bool yinQingShuo(const QSqlError& error, std::initializer_list<const char*> words)
{
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    return std::any_of(words.begin(), words.end(), [&text](const char* w) {
        return text.contains(QLatin1String(w), Qt::CaseInsensitive);
    });
}

// The operator's reason for a failed statement, empty when it has none.
QString yuanYinFor(const QSqlError& error)
{
    if (TFireBirdDataModule::ShiLianJieDuanKai(error))
        return TFireBirdDataModule::LianJieDuanKaiWenBen();
    if (TFireBirdDataModule::ShiBingFaChongTu(error))
        return TFireBirdDataModule::BingFaChongTuWenBen();
    if (TFireBirdDataModule::ShiCiPanYiMan(error))
        return TFireBirdDataModule::CiPanYiManWenBen();
    const QString text = error.text();
    const QString duplicate = chongFuYuanYin(text);
    if (!duplicate.isEmpty())
        return duplicate;
    if (text.contains(QLatin1String("string right truncation")))
        return QCoreApplication::translate("TFireBirdDataModule", "输入的文字超出了允许的长度,本次操作未保存");
    return QString();
}

// A failed statement: the operator's reason when there is one, else `text`.
TShuJuCuoWu yuJuCuoWu(const QString& sql, const QSqlError& error, const QString& text)
{
    const QString reason = yuanYinFor(error);
    if (!reason.isEmpty()) {
        const TShuJuCuoWu said(reason, true, error, sql);
        // Not a conflict, a duplicate or the lost connection, which the
        // operator's words tell whole: the engine's own words for the log.
        if (reason == TFireBirdDataModule::CiPanYiManWenBen())
            TFireBirdDataModule::JiRuRiZhi(said);
        return said;
    }
    // "Changed meanwhile" stands for a row count; a statement the engine
    // refused for another reason says so, with the engine's words.
    if (text == TFireBirdDataModule::BingFaChongTuWenBen())
        return TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "数据库出现错误,本次操作没有保存:\n%1")
                               .arg(error.text()),
                           false, error, sql);
    return TShuJuCuoWu(text, false, error, sql);
}

// The error a failed statement is passed on with.
TShuJuCuoWu cuoWu(const QString& sql, const QSqlError& error)
{
    return yuJuCuoWu(sql, error, RivaZedIre::T373_ZhiXingBaoCuoYuJu.arg(sql, error.text()));
}

// The error of a failed read: a label; the statement and the engine's error
// are kept beside it for the log. Given the module of a read that may run
// outside any write: such a read that met the lost connection says that it
// did not complete, and nothing of what was saved (inside a write the write's
// words stand).
TShuJuCuoWu duQuCuoWu(const QString& sql, const QSqlError& error, const TFireBirdDataModule* dm = nullptr)
{
    if (dm && xieRuShenDu == 0 && DengDaiXianShi::shiWu(dm->LianJie()) == 0
        && (dm->LianJieYiDuanKai() || TFireBirdDataModule::ShiLianJieDuanKai(error)))
        return TShuJuCuoWu(TFireBirdDataModule::LianJieDuanKaiDuQuWenBen(), true, error, sql);
    return yuJuCuoWu(sql, error, QStringLiteral("read failed"));
}

// The Chinese names of the text columns the operator types into.
QString ziDuanMing(const QString& column)
{
    static const QHash<QString, const char*> names{
        {QStringLiteral("AAC002"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "身份证号")},
        {QStringLiteral("AAC003"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "姓名")},
        {QStringLiteral("XB"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "性别")},
        {QStringLiteral("LXDZ_TXDZ"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "通讯地址")},
        {QStringLiteral("LXDZ_HJDZ"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "户籍地址")},
        {QStringLiteral("LXDH"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "联系电话")},
        {QStringLiteral("BM1"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "自定义编码1")},
        {QStringLiteral("BM2"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "自定义编码2")},
        {QStringLiteral("JSM"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "检索码")},
        {QStringLiteral("CARD_SBK"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "社保卡号")},
        {QStringLiteral("CARD_HYK"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "会员卡号")},
        {QStringLiteral("CARD_QT"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "其他卡号")},
        {QStringLiteral("PROFESSIONAL"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "职业")},
        {QStringLiteral("WORKPLACE"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "工作单位")},
        {QStringLiteral("CONTACTPERSON"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "联系人")},
        {QStringLiteral("CONTACTPERSONRELATION"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "联系人关系")},
        {QStringLiteral("CONTACTPERSONTEL"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "联系人电话")},
        {QStringLiteral("ALLERGYDRUG"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "过敏药物")},
        {QStringLiteral("PASTILLNESS"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "既往病史")},
        {QStringLiteral("MINZU"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "民族")},
        {QStringLiteral("ABOXUEXING"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "ABO血型")},
        {QStringLiteral("RHXUEXING"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "Rh血型")},
        {QStringLiteral("JIANKANGWENTI"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "健康问题")},
        {QStringLiteral("JIATINGBIANHAO"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "家庭编号")},
        {QStringLiteral("ZHAIYAO"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "摘要")},
        {QStringLiteral("YUANSHIWENJIANMING"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "原文件名")},
        {QStringLiteral("JIANCEBEIZHU"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "监测备注")},
        {QStringLiteral("HUIYUANLEIXINGMINGCHENG"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "会员类型名称")},
        {QStringLiteral("DEPTNAME"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "科室名称")},
        {QStringLiteral("DEPTKIND"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "科室类别")},
        {QStringLiteral("GUAHAODANQIANZHUI"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "挂号单前缀")},
        {QStringLiteral("MC"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "名称")},
        {QStringLiteral("MC_K1"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "别名")},
        {QStringLiteral("GG"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "规格")},
        {QStringLiteral("DW"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "单位")},
        {QStringLiteral("JX"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "剂型")},
        {QStringLiteral("SCDWDZ"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "产地厂家")},
        {QStringLiteral("PZWH"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "批准文号")},
        {QStringLiteral("YPCFYF1"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "处方用法1")},
        {QStringLiteral("YPCFYF2"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "处方用法2")},
        {QStringLiteral("BZXX"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "备注信息")},
        {QStringLiteral("BEIZHUXINXI"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "备注信息")},
        {QStringLiteral("WENSHUBIAOTI"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "文书标题")},
        {QStringLiteral("BAIFANGWEIZHI"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "摆放位置")},
        {QStringLiteral("LB_3MDLB"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "大类别")},
        {QStringLiteral("YBLB"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "医保类别")},
        {QStringLiteral("LBMC"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "小类别名称")},
        {QStringLiteral("TIAOXINGMA"), QT_TRANSLATE_NOOP("TFireBirdDataModule", "条形码")},
    };
    const auto name = names.constFind(column);
    return name == names.cend() ? column : QCoreApplication::translate("TFireBirdDataModule", *name);
}

// The on-disk structure's major version of the open database (12 for
// Firebird 3, 13 from Firebird 4), asked of the attachment without a
// statement; 0 when it cannot be read.
int odsBanBen(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)) || !handle.constData())
        return 0;
    isc_db_handle attachment = *static_cast<const isc_db_handle*>(handle.constData());
    ISC_STATUS_ARRAY status;
    char items[] = {isc_info_ods_version};
    char buffer[16] = {};
    if (!attachment || isc_database_info(status, &attachment, short(sizeof items), items, short(sizeof buffer), buffer)
        || buffer[0] != isc_info_ods_version)
        return 0;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return length > 0 && length <= 4 ? int(isc_vax_integer(buffer + 3, length)) : 0;
}

// The number of columns of an executed statement. Asked of the statement
// itself: the driver's record() may look columns up in the catalogue, with a
// statement of its own each.
int lieShu(const QSqlQuery& q)
{
    const QVariant handle = q.result() ? q.result()->handle() : QVariant();
    if (handle.isValid() && handle.metaType().sizeOf() == int(sizeof(isc_stmt_handle)) && handle.constData()) {
        isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
        ISC_STATUS_ARRAY status;
        char items[] = {isc_info_sql_select, isc_info_sql_num_variables};
        char buffer[16] = {};
        if (statement && !isc_dsql_sql_info(status, &statement, short(sizeof items), items, short(sizeof buffer), buffer)
            && buffer[0] == isc_info_sql_select && buffer[1] == isc_info_sql_num_variables) {
            const short length = short(isc_vax_integer(buffer + 2, 2));
            if (length > 0 && length <= 4)
                return int(isc_vax_integer(buffer + 4, length));
        }
    }
    return q.record().count();
}

// A read failed: inside a write that fails the write; outside one it is
// the last failure, which the caller may report.
void duQuShiBai(TFireBirdDataModule& dm, QSqlQuery& q, const QString& sql)
{
    const QSqlError error = q.lastError();
    q.clear();
    if (xieRuShenDu > 0)
        throw duQuCuoWu(sql, error);
    dm.DuQuShiBai(error, sql);
}

// Runs a forward-only statement, its values bound (":NAME" -> value); a
// statement without values runs as its text.
bool zhiXingYuJu(QSqlQuery& q, const QString& sql, const QVariantMap& values)
{
    q.setForwardOnly(true);
    if (values.isEmpty())
        return q.exec(sql);
    if (!q.prepare(sql))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    return q.exec();
}
}

const QString TFireBirdDataModule::QuDongMing = QStringLiteral("QIBASE");
const QString TFireBirdDataModule::LianJieMing = QStringLiteral("__kwzconnection_firebird__");
const QString TFireBirdDataModule::MoRenLianJieXuanXiang =
    QStringLiteral("ISC_DPB_SQL_DIALECT=3;ISC_DPB_REMOTE_PROTOCOL=Default;ISC_DPB_SET_DB_CHARSET=UTF8;");

TFireBirdDataModule::TFireBirdDataModule(QObject* parent)
    : GLO_Object(parent), m_lianJieMing(LianJieMing)
{
    // Search codes look characters outside GBK's ordered range up here.
    Glo_SheZhiPinYinZiDian([this](const QString& zi) { return HanZiZhuanPinYin(zi); });
}

TFireBirdDataModule::TFireBirdDataModule(const QString& lianJieMing, QObject* parent)
    : GLO_Object(parent), m_lianJieMing(lianJieMing)
{
}

TFireBirdDataModule::~TFireBirdDataModule()
{
    if (m_lianJieMing == LianJieMing)
        Glo_SheZhiPinYinZiDian({});
    GuanBiShuJuKu();
    // Only now the connection goes with its driver: the program's windows
    // are gone by then. A connect still waiting for its server keeps it.
    if (QSqlDatabase::contains(m_lianJieMing) && !m_daKai.zhanYong())
        QSqlDatabase::removeDatabase(m_lianJieMing);
    if (shiLi == this)
        shiLi = nullptr;
}

TFireBirdDataModule* TFireBirdDataModule::ShiLi()
{
    if (!shiLi)
        shiLi = new TFireBirdDataModule(QCoreApplication::instance());
    return shiLi;
}

QSqlDatabase TFireBirdDataModule::LianJie() const
{
    return QSqlDatabase::database(m_lianJieMing, false);
}

bool TFireBirdDataModule::ShiFouYiLianJie() const
{
    return !m_duanKai && QSqlDatabase::contains(m_lianJieMing) && LianJie().isOpen();
}

bool TFireBirdDataModule::ShiLianJieDuanKai(const QSqlError& error)
{
    // SQLCODE -902 covers these and other faults (a wrong password, a
    // damaged file): the engine's words tell the lost connection apart.
    if (!error.isValid() || error.nativeErrorCode() != QStringLiteral("-902"))
        return false;
    return yinQingShuo(error, {"connection shutdown", // the server ended the attachment
                               "shutdown",            // database shut down (gfix -shut)
                               "Error reading data from the connection", "Error writing data to the connection",
                               "Connection lost to database",
                               "Unable to complete network request", // server stopped or unreachable
                               "connection rejected by remote interface"});
}

QString TFireBirdDataModule::LianJieDuanKaiWenBen()
{
    return RivaZedIre::LianJieDuanKai;
}

QString TFireBirdDataModule::LianJieDuanKaiDuQuWenBen()
{
    return QCoreApplication::translate("TFireBirdDataModule",
                                       "与数据库服务器的连接已断开(服务器可能已重新启动或网络中断),本次读取没有完成。");
}

QString TFireBirdDataModule::DuanKaiXunWenWenBen() const
{
    // A save of unknown outcome is told whatever met the loss.
    const QString words = DuanKaiTiShiWenBen();
    if (words == LianJieDuanKaiWenBen() && ShangCiCuoWu().WenBen() == LianJieDuanKaiDuQuWenBen())
        return LianJieDuanKaiDuQuWenBen();
    return words;
}

bool TFireBirdDataModule::ShiCiPanYiMan(const QSqlError& error)
{
    // The system's words for ENOSPC (POSIX) and ERROR_DISK_FULL (Windows),
    // which the engine passes on with its I/O error.
    return error.isValid() && yinQingShuo(error, {"No space left on device", "not enough space on the disk"});
}

QString TFireBirdDataModule::CiPanYiManWenBen()
{
    return QCoreApplication::translate("TFireBirdDataModule",
                                       "数据库服务器的磁盘空间已满,本次操作没有保存;请系统管理员腾出磁盘空间后再试。");
}

bool TFireBirdDataModule::zhuYiDuanKai(const QSqlError& error)
{
    if (!ShiLianJieDuanKai(error))
        return false;
    biaoJiDuanKai();
    return true;
}

void TFireBirdDataModule::biaoJiDuanKai()
{
    // Notices are sent from the event loop: the operation that met the loss
    // ends first. Met again while known lost, one notice at a time.
    if (m_duanKai) {
        if (m_duanKaiTongZhiDaiFa)
            return;
        m_duanKaiTongZhiDaiFa = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_duanKaiTongZhiDaiFa = false;
                if (m_duanKai)
                    emit LianJieRengDuanKai();
            },
            Qt::QueuedConnection);
        return;
    }
    m_duanKai = true;
    // Also the reason of an operation that refuses at once while it is gone.
    jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(LianJieDuanKaiWenBen()));
    qWarning("the connection to the clinic database was lost");
    m_duanKaiTongZhiDaiFa = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_duanKaiTongZhiDaiFa = false;
            emit LianJieDuanKai();
        },
        Qt::QueuedConnection);
}

bool TFireBirdDataModule::jianChaLianJie()
{
    if (m_duanKai)
        return false;
    if (!QSqlDatabase::contains(m_lianJieMing) || !LianJie().isOpen())
        return true;
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")))
        return !zhuYiDuanKai(q.lastError());
    return true;
}

bool TFireBirdDataModule::HuiFuLianJie()
{
    if (!m_duanKai)
        return true;
    // A write under way ends with the attachment it began on.
    if (!ZaiXieRuZhong() && ChongXinLianJie())
        return true;
    jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(LianJieDuanKaiWenBen()));
    return false;
}

namespace {
std::atomic<int> lianJieXianShiMs{15000};
}

void TFireBirdDataModule::SheZhiLianJieXianShi(const int ms)
{
    lianJieXianShiMs = std::max(1, ms);
}

int TFireBirdDataModule::LianJieXianShiHaoMiao()
{
    return lianJieXianShiMs.load();
}

bool TFireBirdDataModule::ChongXinLianJie(QString* error)
{
    if (!m_lianJieCanShu) {
        if (error)
            *error = QString();
        return false;
    }
    const LianJieCanShu c = *m_lianJieCanShu;
    const bool ok = LianJieShuJuKu(c.remote, c.databaseFile, c.host, c.port, c.user, c.password, c.connectOptions,
                                   error);
    if (!ok) {
        m_duanKai = true; // still gone; the parameters stay for the next try
        return false;
    }
    // Commits whose outcome was not known can be looked up now.
    heDuiDaiDing(true);
    return true;
}

void TFireBirdDataModule::GuanBiShuJuKu()
{
    // A transaction KaiShiShiWu began ends with the connection.
    m_shiWu.reset();
    qingKongYuBei();
    jieShuDuShiWu();
    m_lieChangDu.clear();
    m_xuLie.clear();
    // A connect still waiting for its server has the driver.
    if (!QSqlDatabase::contains(m_lianJieMing) || m_daKai.zhanYong())
        return;
    QSqlDatabase db = LianJie();
    if (!db.isOpen())
        return;
    // A transaction still open (a console's, or a write cut short) is undone, not kept.
    if (db.driver()->hasFeature(QSqlDriver::Transactions))
        db.rollback();
    db.close();
    // The connection stays registered with its driver until the module goes.
    // Lists and statements that open windows still hold were made on that
    // driver: removed, it would be deleted under them and the next use of
    // one (a list cleared for a reload) would crash. Kept, they stay on a
    // live driver and merely fail once it is open on a new attachment, and
    // a window that reads again gets new statements. The driver's own
    // rollback above emptied its transaction place (DengDaiXianShi), so the
    // next attachment starts with none.
}

bool TFireBirdDataModule::LianJieShuJuKu(const bool& remote, const QString& databaseFile, const QString& host,
                                         const int& port, const QString& user, const QString& password,
                                         const QString& connectOptions, QString* error)
{
    const int xianShiMs = LianJieXianShiHaoMiao();
    // A connect the server left unanswered has the driver until the client
    // gives it up: nothing touches the driver before.
    if (!m_daKai.dengDaiShangCi(xianShiMs)) {
        if (error)
            *error = XianShiDaKai::chaoShiWenBen(xianShiMs);
        return false;
    }
    GuanBiShuJuKu();
    m_duanKai = false;
    // Commits of unknown outcome belong to the database they were sent to.
    if (!m_lianJieCanShu || m_lianJieCanShu->remote != remote || m_lianJieCanShu->databaseFile != databaseFile
        || m_lianJieCanShu->host != host || m_lianJieCanShu->port != port)
        m_daiHeDui.clear();
    m_lianJieCanShu = LianJieCanShu{remote, databaseFile, host, user, password, connectOptions, port};
    // The same connection object again (see GuanBiShuJuKu), with this call's
    // entries, also for another database. One of another thread cannot be
    // used here: it is replaced.
    QSqlDatabase db = QSqlDatabase::contains(m_lianJieMing) ? LianJie() : QSqlDatabase();
    if (!db.isValid())
        db = QSqlDatabase::addDatabase(QuDongMing, m_lianJieMing);
    db.setHostName(remote ? host : QString());
    db.setPort(remote ? port : -1);
    db.setUserName(user);
    db.setPassword(password);
    db.setDatabaseName(databaseFile);
    db.setConnectOptions(connectOptions);
    // A server's answer is waited for no longer than the limit; the embedded
    // engine has none to wait for.
    QString openError;
    const bool remoteServer = remote && !host.isEmpty();
    if (remoteServer ? m_daKai.daKai(db, xianShiMs, &openError) : db.open()) {
        ++m_lianJieCiShu;
        // Firebird 4 syntax, sent only to a server that has it: a refused
        // statement would still cost a transaction.
        if (odsBanBen(db) >= 13)
            QSqlQuery(db).exec(QStringLiteral("SET BIND OF INT128 TO BIGINT "));
        QMetaObject::invokeMethod(this, &TFireBirdDataModule::YiLianJie, Qt::QueuedConnection);
        return true;
    }
    // A connect left waiting keeps the module disconnected, should the
    // client's attach still succeed later: the next connect makes it anew.
    if (m_daKai.zhanYong())
        m_duanKai = true;
    if (error)
        *error = remoteServer ? openError : db.lastError().text();
    return false;
}

qint64 TFireBirdDataModule::HuoQuXuLieZhi(const QString& sequenceName)
{
    return HuoQuXuLieZhi(sequenceName, 1);
}

qint64 TFireBirdDataModule::HuoQuXuLieZhi(const QString& sequenceName, const int shuLiang)
{
    if (!ShiFouYiLianJie() || shuLiang < 1)
        return 0;
    // The clinic's own sequences, read once per connection. A name the
    // catalogue knows is drawn from directly, in the catalogue's spelling, as
    // PROCE01 would; any other goes to PROCE01, which refuses it.
    if (m_xuLie.isEmpty()) {
        QSqlQuery names(LianJie());
        names.setForwardOnly(true);
        if (names.exec(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))) {
            while (names.next())
                m_xuLie.insert(names.value(0).toString(), names.value(0).toString());
        }
    }
    QString name = m_xuLie.value(sequenceName.trimmed().toUpper());
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    if (!name.isEmpty()) {
        name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // Several at once: the sequence moved on by as many, its last value
        // given (one statement, where each draw is a transaction of its own).
        const QString sql = shuLiang == 1
                                ? QStringLiteral("SELECT NEXT VALUE FOR \"%1\" FROM RDB$DATABASE").arg(name)
                                : QStringLiteral("SELECT GEN_ID(\"%1\", %2) FROM RDB$DATABASE").arg(name).arg(shuLiang);
        if (QSqlQuery* prepared = yuBeiYuJu(sql, 0)) {
            if (prepared->exec() && prepared->next()) {
                const qint64 value = prepared->value(0).toLongLong();
                prepared->finish();
                return value - shuLiang + 1;
            }
            zhuYiDuanKai(prepared->lastError());
            yuBeiShiBai(sql);
            return 0;
        }
        if (q.exec(sql) && q.next())
            return q.value(0).toLongLong() - shuLiang + 1;
        zhuYiDuanKai(q.lastError());
        return 0;
    }
    if (shuLiang != 1)
        return 0;
    q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE01(:SEQNAME) "));
    q.bindValue(QStringLiteral(":SEQNAME"), sequenceName);
    if (q.exec() && q.next())
        return q.value(QStringLiteral("NEXTVALUE")).toLongLong();
    zhuYiDuanKai(q.lastError());
    return 0;
}

QDateTime TFireBirdDataModule::HuoQuFuWuQiShiJian()
{
    QDateTime result = QDateTime::currentDateTime();
    if (!ShiFouYiLianJie())
        return result;
    const QString sql = QStringLiteral("EXECUTE PROCEDURE PROCE03 ");
    QSqlQuery own(LianJie());
    // Prepared once: in the read transaction outside a write, else in the write's.
    QSqlQuery* q = duQuYuJu(sql, 0);
    if (!q)
        q = yuBeiYuJu(sql, 0);
    bool ok = q;
    if (!q) {
        q = &own;
        q->setForwardOnly(true);
        ok = q->prepare(sql);
    }
    if (ok && q->exec() && q->next()) {
        result = q->value(0).toDateTime();
        q->finish();
    } else {
        const QSqlError error = q->lastError();
        zhuYiDuanKai(error);
        if (q != &own)
            yuBeiShiBai(sql);
        // Inside a write this clock would be stored as the server's.
        if (xieRuShenDu > 0)
            throw duQuCuoWu(sql, error);
    }
    return result;
}

bool TFireBirdDataModule::ZhiXingPROCE04()
{
    return XieRu(true, [this] { ZhiXingSQL(QStringLiteral("EXECUTE PROCEDURE PROCE04")); });
}

QSqlRecord TFireBirdDataModule::ChaXunDanTiaoJiLu(const QString& sql)
{
    return ChaXunDanTiaoJiLu(sql, {});
}

QSqlRecord TFireBirdDataModule::ChaXunDanTiaoJiLu(const QString& sql, const QVariantMap& values)
{
    QSqlQuery q(LianJie());
    if (!zhiXingYuJu(q, sql, values)) {
        zhuYiDuanKai(q.lastError());
        duQuShiBai(*this, q, sql);
        return QSqlRecord();
    }
    if (q.next())
        return q.record();
    return QSqlRecord();
}

int TFireBirdDataModule::ZhiXingSQL(const QString& sql)
{
    return ZhiXingSQL(sql, {});
}

int TFireBirdDataModule::ZhiXingSQL(const QString& sql, const QVariantMap& values)
{
    QSqlQuery q(LianJie());
    std::optional<DengDaiQiXian::DengDai> waiting;
    if (dengDaiYuJu(sql))
        waiting.emplace(&m_dengDaiQiXian, LianJie());
    const bool ran = zhiXingYuJu(q, sql, values);
    waiting.reset();
    if (!ran) {
        const QSqlError error = q.lastError();
        q.clear();
        zhuYiDuanKai(error);
        throw cuoWu(sql, error);
    }
    const int rows = q.numRowsAffected();
    q.clear();
    return rows;
}

int TFireBirdDataModule::ZhiXingPiLiangSQL(const QString& sql)
{
    const bool was = std::exchange(m_piLiang, true);
    const auto restore = qScopeGuard([&] { m_piLiang = was; });
    return ZhiXingSQL(sql);
}

void TFireBirdDataModule::zhiXingBaoCunDian(const QString& sql)
{
    // A savepoint's statements repeat within a transaction: prepared once.
    QSqlQuery own(LianJie());
    QSqlQuery* prepared = yuBeiYuJu(sql, 0);
    own.setForwardOnly(true);
    if (!(prepared ? prepared->exec() : own.exec(sql))) {
        const QSqlError error = prepared ? prepared->lastError() : own.lastError();
        if (prepared)
            yuBeiShiBai(sql);
        zhuYiDuanKai(error);
        throw cuoWu(sql, error);
    }
}

namespace {

// The outputs of PROCE02 by type name, in their order.
int danZhiShuChu(const QString& typeName)
{
    static const QHash<QString, int> outputs{
        {QStringLiteral("INTEGER"), 0},   {QStringLiteral("DECIMAL"), 1}, {QStringLiteral("VARCHAR"), 2},
        {QStringLiteral("TIMESTAMP"), 3}, {QStringLiteral("BOOLEAN"), 4},
    };
    return outputs.value(typeName, -1);
}

// Whether the text begins with the word SELECT or WITH, as PROCE02 requires.
bool shiChaXunYuJu(const QString& sql)
{
    const QString head = sql.left(7).toUpper();
    QString after;
    if (head.startsWith(QLatin1String("SELECT")))
        after = head.mid(6, 1);
    else if (head.startsWith(QLatin1String("WITH")))
        after = head.mid(4, 1);
    else
        return false;
    if (after.isEmpty())
        return true;
    const char16_t c = after.at(0).unicode();
    return !((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$');
}

// A column's value as PROCE02 gives it for the output, where that needs no
// conversion through the value's text: the same number, text, time or truth.
// Nothing where only the procedure's text conversion gives the same (a
// fraction read as a whole number, a number read as text, ...).
std::optional<QVariant> danZhiZhiJie(const QVariant& v, int output)
{
    if (v.isNull())
        return QVariant();
    const int type = v.typeId();
    const bool whole = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short
                       || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::UShort;
    switch (output) {
    case 0:
        if (type == QMetaType::Bool)
            return QVariant(qlonglong(v.toBool() ? 1 : 0));
        if (whole)
            return QVariant(v.toLongLong());
        break;
    case 1:
        if (type == QMetaType::Bool)
            return QVariant(v.toBool() ? 1.0 : 0.0);
        if (whole)
            return QVariant(double(v.toLongLong()));
        break;
    case 2:
        // A fixed-length text comes padded to its length in bytes, not in
        // characters: one that ends in a blank goes through the procedure.
        if (type == QMetaType::QString && !v.toString().endsWith(QLatin1Char(' ')))
            return v;
        // A text blob comes as bytes.
        if (type == QMetaType::QByteArray)
            return QVariant(QString::fromUtf8(v.toByteArray()));
        break;
    case 3:
        if (type == QMetaType::QDateTime)
            return v;
        if (type == QMetaType::QDate)
            return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        break;
    case 4:
        if (type == QMetaType::Bool)
            return v;
        if (whole)
            return QVariant(v.toLongLong() != 0);
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

QVariant TFireBirdDataModule::ChaXunDanZhi(QString sql, QString typeName)
{
    return ChaXunDanZhi(sql, QVariantMap(), typeName);
}

QVariant TFireBirdDataModule::ChaXunDanZhi(QString sql, const QVariantMap& values, QString typeName)
{
    sql = sql.trimmed();
    typeName = typeName.trimmed().toUpper();
    const int output = danZhiShuChu(typeName);
    if (output < 0)
        return QVariant();
    // The statement runs as it is; only what PROCE02 refuses, or a value it
    // would convert through its text, goes through the procedure, which has
    // the last word on both.
    // (The procedure refuses a text that is not a SELECT without running it.)
    if (!shiChaXunYuJu(sql))
        return guoChengDanZhi(sql, typeName, output);
    QSqlQuery own(LianJie());
    // Outside a write: prepared once in the read transaction; inside one: in
    // the write's transaction (with values).
    QSqlQuery* prepared = duQuYuJu(sql, values.size());
    if (!prepared && !values.isEmpty())
        prepared = yuBeiYuJu(sql, values.size());
    QSqlQuery& q = prepared ? *prepared : own;
    bool ok = prepared;
    if (!prepared) {
        q.setForwardOnly(true);
        ok = q.prepare(sql);
    }
    for (auto it = values.cbegin(); ok && it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    if (!ok || !q.exec()) {
        zhuYiDuanKai(q.lastError());
        if (prepared) {
            const QSqlError error = q.lastError();
            yuBeiShiBai(sql);
            if (ZaiXieRuZhong())
                throw duQuCuoWu(sql, error);
            DuQuShiBai(error, sql);
            return QVariant();
        }
        duQuShiBai(*this, q, sql);
        return QVariant();
    }
    const bool found = q.next();
    const QVariant first = found ? q.value(0) : QVariant();
    const std::optional<QVariant> direct = found ? danZhiZhiJie(first, output) : std::nullopt;
    const int columns = found && !direct ? lieShu(q) : 0;
    q.finish();
    if (!found)
        return QVariant();
    if (direct)
        return *direct;
    if (values.isEmpty())
        return guoChengDanZhi(sql, typeName, output);
    // Bound values cannot reach the procedure's text: the engine converts
    // the value through its text the way the procedure does.
    return zhuanHuanDanZhi(sql, values, columns, output);
}

QVariant TFireBirdDataModule::zhuanHuanDanZhi(const QString& sql, const QVariantMap& values, int columns, int output)
{
    QStringList names;
    for (int i = 1; i <= columns; ++i)
        names << QStringLiteral("C%1").arg(i);
    // X: the first column's text as the procedure fetches it; then the
    // procedure's conversion of that text to the asked type.
    const QString text = QStringLiteral("UPPER(TRIM(X))");
    QString value;
    switch (output) {
    case 0:
    case 1:
        value = QStringLiteral("CASE WHEN %1 = 'TRUE' THEN 1 WHEN %1 = 'FALSE' THEN 0 ELSE CAST(%1 AS %2) END")
                    .arg(text, output == 0 ? QStringLiteral("BIGINT") : QStringLiteral("NUMERIC(18,4)"));
        break;
    case 3:
        value = QStringLiteral("CAST(TRIM(X) AS TIMESTAMP)");
        break;
    case 4:
        value = QStringLiteral("CASE WHEN %1 = 'TRUE' THEN TRUE WHEN %1 = 'FALSE' THEN FALSE"
                               " ELSE CAST(%1 AS DOUBLE PRECISION) <> 0 END")
                    .arg(text);
        break;
    default:
        value = QStringLiteral("X");
        break;
    }
    const QString first = output == 2 ? QStringLiteral("CAST(T.C1 AS BLOB SUB_TYPE TEXT)")
                                      : QStringLiteral("CAST(T.C1 AS VARCHAR(8191))");
    const QString wrapped = QStringLiteral("SELECT %1 FROM (SELECT FIRST 1 %2 AS X FROM (%3) T (%4)) U")
                                .arg(value, first, sql, names.join(QStringLiteral(", ")));
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    bool ok = q.prepare(wrapped);
    for (auto it = values.cbegin(); ok && it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    if (!ok || !q.exec() || !q.next()) {
        zhuYiDuanKai(q.lastError());
        duQuShiBai(*this, q, sql);
        return QVariant();
    }
    const QVariant v = q.value(0);
    if (v.isNull())
        return QVariant();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v;
}

QVariant TFireBirdDataModule::guoChengDanZhi(const QString& sql, const QString& typeName, int output)
{
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) "));
    q.bindValue(QStringLiteral(":SQLSTR"), sql);
    q.bindValue(QStringLiteral(":OUTFIELDTYPE"), typeName);
    if (!q.exec() || !q.next()) {
        zhuYiDuanKai(q.lastError());
        duQuShiBai(*this, q, sql);
        return QVariant();
    }
    // The procedure leaves every output NULL when the query found no row.
    // Its outputs are read by position: reading one by name makes the driver
    // describe the row, which for the scaled decimal output costs a query of
    // the catalogue each time.
    const QVariant value = q.value(output);
    if (value.isNull())
        return QVariant();
    // The text output is a text blob, which the driver hands over as bytes.
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value;
}

bool TFireBirdDataModule::DuQuErJinZhiShuJu(const QString& sql, QByteArray& bytes)
{
    return DuQuErJinZhiShuJu(sql, {}, bytes);
}

bool TFireBirdDataModule::DuQuErJinZhiShuJu(const QString& sql, const QVariantMap& values, QByteArray& bytes)
{
    QSqlQuery q(LianJie());
    if (!zhiXingYuJu(q, sql, values) || !q.next())
        return false;
    bytes = q.value(0).toByteArray();
    return !bytes.isEmpty();
}

bool TFireBirdDataModule::XieRuErJinZhiShuJu(const QString& sql, const QByteArray& bytes)
{
    QSqlQuery q(LianJie());
    if (!q.prepare(sql))
        return false;
    q.bindValue(0, bytes);
    std::optional<DengDaiQiXian::DengDai> waiting;
    if (dengDaiYuJu(sql))
        waiting.emplace(&m_dengDaiQiXian, LianJie());
    return q.exec() && q.numRowsAffected() > 0;
}

QList<TJiLu8Lie> TFireBirdDataModule::ChaXunDuoHangJiLu(const QString& sql)
{
    return ChaXunDuoHangJiLu(sql, {});
}

QList<TJiLu8Lie> TFireBirdDataModule::ChaXunDuoHangJiLu(const QString& sql, const QVariantMap& values)
{
    QList<TJiLu8Lie> rows;
    QSqlQuery q(LianJie());
    if (!zhiXingYuJu(q, sql, values)) {
        zhuYiDuanKai(q.lastError());
        duQuShiBai(*this, q, sql);
        q.clear();
        return rows;
    }
    const int columns = lieShu(q);
    while (q.next())
        rows.append(TJiLu8Lie::CongChaXun(q, columns));
    return rows;
}

QList<QVariantList> TFireBirdDataModule::DuQu(const QString& sql, const QVariantMap& values)
{
    QList<QVariantList> rows;
    QSqlQuery own(LianJie());
    QSqlQuery* prepared = yuBeiYuJu(sql, values.size());
    QSqlQuery& q = prepared ? *prepared : own;
    bool ok = prepared;
    if (!prepared) {
        q.setForwardOnly(true);
        ok = q.prepare(sql);
    }
    for (auto it = values.cbegin(); ok && it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    // Rows are locked as they are fetched: each row timed as it comes (a
    // cursor over many rows takes long without waiting), until the last.
    const bool timed = dengDaiYuJu(sql);
    std::optional<DengDaiQiXian::DengDai> waiting;
    if (timed)
        waiting.emplace(&m_dengDaiQiXian, LianJie());
    ok = ok && q.exec();
    if (ok) {
        const int columns = lieShu(q);
        // The driver hands a procedure's one output row back on every next().
        const bool oneRow = sql.trimmed().startsWith(QLatin1String("EXECUTE PROCEDURE"), Qt::CaseInsensitive);
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row << q.value(i);
            rows << row;
            if (oneRow)
                break;
            if (timed) {
                waiting.reset();
                waiting.emplace(&m_dengDaiQiXian, LianJie());
            }
        }
        // A fetch that failed ends the rows early.
        ok = !q.lastError().isValid();
    }
    waiting.reset();
    if (!ok) {
        const QSqlError error = q.lastError();
        if (prepared)
            yuBeiShiBai(sql);
        else
            q.clear();
        zhuYiDuanKai(error);
        throw duQuCuoWu(sql, error, this);
    }
    if (prepared)
        q.finish();
    return rows;
}

QVariant TFireBirdDataModule::DuQuZhi(const QString& sql, const QVariantMap& values)
{
    const QList<QVariantList> rows = DuQu(sql, values);
    return rows.isEmpty() ? QVariant() : rows.first().value(0);
}

int TFireBirdDataModule::LieChangDu(const QString& table, const QString& column)
{
    if (m_lieChangDu.isEmpty() && ShiFouYiLianJie()) {
        QSqlQuery q(LianJie());
        q.setForwardOnly(true);
        // Text columns of the clinic's tables, length in characters.
        if (q.exec(QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH "
                                  "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                                  "RF.RDB$FIELD_SOURCE WHERE F.RDB$FIELD_TYPE IN (14, 37) AND "
                                  "COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"))) {
            while (q.next())
                m_lieChangDu.insert(q.value(0).toString() + QLatin1Char('.') + q.value(1).toString(),
                                    q.value(2).toInt());
        }
    }
    return m_lieChangDu.value(table.toUpper() + QLatin1Char('.') + column.toUpper(), 0);
}

void TFireBirdDataModule::JianChaWenBenChangDu(const QString& table, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            continue;
        const QString text = it.value().toString();
        if (text.isEmpty())
            continue;
        auto column = [&it] { return it.key().mid(it.key().startsWith(QLatin1Char(':')) ? 1 : 0).trimmed().toUpper(); };
        // The limit is kept under the table and the value's own name too
        // (a name no column has): rows of one table repeat the same names.
        const QString boundKey = table + QLatin1Char('|') + it.key();
        auto known = m_lieChangDu.constFind(boundKey);
        int limit = 0;
        if (known != m_lieChangDu.cend()) {
            limit = known.value();
        } else {
            limit = LieChangDu(table, column());
            if (!m_lieChangDu.isEmpty())
                m_lieChangDu.insert(boundKey, limit);
        }
        // Firebird counts characters, not UTF-16 units (never more of them).
        if (limit > 0 && text.size() > limit && text.toUcs4().size() > limit)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "「%1」最多只能填写%2个字,请缩短后再保存")
                      .arg(ziDuanMing(column()))
                      .arg(limit));
    }
}

bool TFireBirdDataModule::JianChaXieZhe(const QString& sql, const QVariantMap& values, int operatorSN,
                                        const QString& refusal)
{
    const QList<QVariantList> rows = DuQu(sql, values);
    if (rows.isEmpty())
        return false;
    if (rows.first().value(0).toInt() != operatorSN)
        JuJue(refusal.arg(rows.first().value(1).toString()));
    return true;
}

void TFireBirdDataModule::JuJue(const QString& reason)
{
    throw TShuJuCuoWu::GeiCaoZuoYuan(reason);
}

QString TFireBirdDataModule::HanZiZhuanPinYin(const QString& text)
{
    if (text.isEmpty())
        return text;
    if (m_pinYin.isEmpty()) {
        QSqlQuery q(LianJie());
        q.setForwardOnly(true);
        // Descending, so the smallest row number of a character wins.
        if (q.exec(QStringLiteral("SELECT MINGXIJILUSN, PINYIN, HANZI  FROM  G_AC04_A4 ORDER BY MINGXIJILUSN DESC"))) {
            while (q.next())
                m_pinYin.insert(q.value(2).toString(), q.value(1).toString());
        }
    }
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const QString value = m_pinYin.value(QString(c));
        if (value.isEmpty())
            out += c;
        else
            out += value;
    }
    return out;
}

// ---- the shape of a write operation ----

bool TFireBirdDataModule::XieRu(bool ownTransaction, const std::function<void()>& body,
                                JiaRuShiBai onJoinedFailure)
{
    // Runs body; a failure (or a general one) is kept for the window.
    auto run = [&] {
        struct ShenDu {
            ShenDu() { ++xieRuShenDu; }
            ~ShenDu() { --xieRuShenDu; }
        } shenDu;
        try {
            body();
        } catch (const TShuJuCuoWu& error) {
            jiLuCuoWu(error);
            throw;
        } catch (...) {
            jiLuCuoWu(TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "程序内部出现错误,本次操作没有保存")));
            throw;
        }
    };
    if (ownTransaction)
        CeShiGouZi(CeShiDian::ShiWuKaiShiQian);
    TShiWuShouWei shiWu(*this, ownTransaction, onJoinedFailure);
    if (!shiWu)
        return false;
    try {
        run();
        if (ownTransaction)
            CeShiGouZi(CeShiDian::TiJiaoQian);
    } catch (...) {
        if (!ownTransaction && onJoinedFailure == JiaRuShiBai::ChuanDi)
            throw;
        // A savepoint that cannot be rolled back to fails the caller's work too.
        if (!shiWu.HuiGun())
            throw shiWu.CuoWu();
        if (ownTransaction)
            yuanYinDuanKai();
        return false;
    }
    return shiWu.TiJiao();
}

bool TFireBirdDataModule::KaiShiShiWu()
{
    auto shiWu = std::make_unique<TShiWuShouWei>(*this, true);
    if (!*shiWu)
        return false;
    // One began: an earlier one was ended on the connection itself.
    if (m_shiWu)
        m_shiWu->fangQi();
    m_shiWu = std::move(shiWu);
    return true;
}

bool TFireBirdDataModule::TiJiaoShiWu()
{
    if (!m_shiWu) {
        // A transaction begun on the connection itself is committed all the same.
        m_shiWu = std::make_unique<TShiWuShouWei>(*this, false);
        m_shiWu->m_ziJi = true;
    }
    const std::unique_ptr<TShiWuShouWei> shiWu = std::move(m_shiWu);
    return shiWu->TiJiao();
}

void TFireBirdDataModule::HuiGunShiWu()
{
    const std::unique_ptr<TShiWuShouWei> shiWu = std::move(m_shiWu);
    if (shiWu) {
        shiWu->HuiGun();
    } else {
        LianJie().rollback();
        m_pinMuBianGengDaiFa = false;
    }
}

QString TFireBirdDataModule::HuiGunShiWu(const QString& reason)
{
    HuiGunShiWu();
    // The failure kept since the begin keeps its kind when its text comes
    // back; another text is the caller's reason.
    return ShiBaiYuanYin(reason == shangCiCuoWu.WenBen() ? TShuJuCuoWu() : TShuJuCuoWu::GeiCaoZuoYuan(reason));
}

QString TFireBirdDataModule::ShiBaiYuanYin(const TShuJuCuoWu& error)
{
    if (!error.KongBai())
        jiLuCuoWu(error);
    // A step that met the lost connection may have reported something else
    // (a stock line "short", a general failure): the connection decides.
    yuanYinDuanKai();
    // The operator's words (the lost connection) name no statement: the log
    // keeps the one that met it.
    if (!error.YuJu().isEmpty() && !CaoZuoYuanYuanYin().isEmpty())
        JiRuRiZhi(error);
    return ShangCiShiBaiYuanYin();
}

void TFireBirdDataModule::DuQuShiBai(const QSqlError& error, const QString& sql)
{
    zhuYiDuanKai(error);
    ShiBaiYuanYin(duQuCuoWu(sql, error, this));
}

void TFireBirdDataModule::chuangKouDuQuShiBai(const QSqlError& error, const QString& sql)
{
    if (ZaiXieRuZhong()) {
        zhuYiDuanKai(error);
        throw duQuCuoWu(sql, error);
    }
    DuQuShiBai(error, sql);
}

void TFireBirdDataModule::DuQuShiBai(const QSqlQuery& failed)
{
    DuQuShiBai(failed.lastError(), failed.lastQuery());
}

bool TFireBirdDataModule::huanChongShiBai(const QSqlError& error, const QString& sql)
{
    chuangKouDuQuShiBai(error, sql);
    return false;
}

void TFireBirdDataModule::yuanYinDuanKai()
{
    // A commit of unknown outcome says more than that the connection went;
    // a read outside any write, that it did not complete.
    if (shangCiCuoWu.BuMing() || shangCiCuoWu.WenBen() == LianJieDuanKaiDuQuWenBen()) {
        if (m_duanKai)
            biaoJiDuanKai();
        return;
    }
    const QString lost = LianJieDuanKaiWenBen();
    if (m_duanKai || (!lost.isEmpty() && shangCiCuoWu.WenBen() == lost)) {
        biaoJiDuanKai();
    } else {
        // A refusal, a conflict or a duplicate has its reason: the connection was there.
        if (shangCiCuoWu.ShiGeiCaoZuoYuan())
            return;
        if (jianChaLianJie())
            return;
    }
    jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(lost));
}

bool TFireBirdDataModule::xieRuYiLianJie()
{
    if (ShiFouYiLianJie())
        return true;
    jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(LianJieDuanKaiWenBen()));
    return false;
}

void TFireBirdDataModule::faChuDaiFaTongZhi()
{
    // A notice left by a transaction that ended without us (the caller
    // committed or rolled back itself) goes out at the latest here: the data
    // is no longer uncommitted, and a needless re-read costs nothing.
    if (!m_pinMuBianGengDaiFa)
        return;
    m_pinMuBianGengDaiFa = false;
    emit PinMuBianGeng();
}

void TFireBirdDataModule::SheZhiCeShiGouZi(const std::function<void(CeShiDian)>& gouZi)
{
    auto xin = gouZi ? std::make_shared<const std::function<void(CeShiDian)>>(gouZi) : nullptr;
    const std::lock_guard<std::mutex> suo(ceShiGouZiSuo);
    // The one replaced goes when its last running call ends.
    ceShiGouZi.swap(xin);
}

bool TFireBirdDataModule::ZaiXieRuZhong()
{
    return xieRuShenDu > 0;
}

void TFireBirdDataModule::CeShiGouZi(const CeShiDian dian)
{
    std::shared_ptr<const std::function<void(CeShiDian)>> gouZi;
    {
        const std::lock_guard<std::mutex> suo(ceShiGouZiSuo);
        gouZi = ceShiGouZi;
    }
    if (gouZi)
        (*gouZi)(dian);
}

QString TFireBirdDataModule::ShangCiShiBaiYuanYin()
{
    const QString reason = CaoZuoYuanYuanYin();
    if (!reason.isEmpty())
        return reason;
    // The technical text for whoever reads the log; the operator gets words.
    if (!shangCiYiJiRiZhi && !shangCiCuoWu.KongBai()) {
        shangCiYiJiRiZhi = true;
        JiRuRiZhi(shangCiCuoWu);
    }
    return ShuJuKuWeiWanChengWenBen();
}

void TFireBirdDataModule::JiRuRiZhi(const TShuJuCuoWu& error)
{
    QString technical = error.WenBen();
    if (error.YinQingCuoWu().isValid())
        technical += QStringLiteral("; engine: ") + error.YinQingCuoWu().text();
    if (!error.YuJu().isEmpty())
        technical += QStringLiteral("; statement: ") + error.YuJu();
    qWarning("a database operation failed: %s", qPrintable(technical));
}

QString TFireBirdDataModule::ShangCiShiBaiXiJie()
{
    const QString code = shangCiCuoWu.YinQingCuoWu().nativeErrorCode();
    if (code.isEmpty() || !CaoZuoYuanYuanYin().isEmpty())
        return QString();
    return QCoreApplication::translate("TFireBirdDataModule", "数据库的错误代码:%1").arg(code);
}

QString TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()
{
    return QCoreApplication::translate("TFireBirdDataModule", "数据库没有完成这次操作,请稍后再试;仍然不成功时请联系系统管理员。");
}

TShuJuCuoWu TFireBirdDataModule::ShangCiCuoWu()
{
    return shangCiCuoWu;
}

void TFireBirdDataModule::jiLuCuoWu(const TShuJuCuoWu& error)
{
    shangCiCuoWu = error;
    shangCiYiJiRiZhi = false;
}

TShuJuCuoWu TFireBirdDataModule::tiJiaoCuoWu(const QSqlError& error)
{
    return yuJuCuoWu(QStringLiteral("COMMIT"), error, error.text());
}

QString TFireBirdDataModule::CaoZuoYuanYuanYin()
{
    return ShiCaoZuoYuanYuanYin(shangCiCuoWu) ? shangCiCuoWu.WenBen() : QString();
}

bool TFireBirdDataModule::ShiCaoZuoYuanYuanYin(const TShuJuCuoWu& error)
{
    return !error.KongBai() && (error.ShiGeiCaoZuoYuan() || error.WenBen() == BingFaChongTuWenBen());
}

void TFireBirdDataModule::ShuoMingShiBai(const QString& reason, const std::function<void()>& step)
{
    try {
        step();
    } catch (const TShuJuCuoWu& error) {
        if (ShiCaoZuoYuanYuanYin(error))
            throw;
        throw TShuJuCuoWu(reason, true, error.YinQingCuoWu());
    }
}

bool TFireBirdDataModule::ShiBingFaChongTu(const QSqlError& error)
{
    // -913: update conflict, deadlock, or a wait ended by the lock timeout;
    // -901 with these texts: a lock that could not be had; a row that another
    // desk deleted after this transaction read it.
    if (error.nativeErrorCode() == QStringLiteral("-913"))
        return true;
    const QString text = error.text();
    // A statement that waited what its write had left is cancelled
    // (DengDaiQiXian); the program cancels for nothing else.
    return text.contains(QStringLiteral("operation was cancelled"))
           || text.contains(QStringLiteral("update conflicts with concurrent update"))
           || text.contains(QStringLiteral("cannot update erased record"), Qt::CaseInsensitive)
           || text.contains(QStringLiteral("lock conflict")) || text.contains(QStringLiteral("lock time-out"))
           || text.contains(QStringLiteral("deadlock"));
}

QString TFireBirdDataModule::BingFaChongTuWenBen()
{
    return QCoreApplication::translate("TFireBirdDataModule",
                                       "数据已被其他工作站修改或正在修改,本次操作未保存,请重新读取后再试");
}

void TFireBirdDataModule::SheZhiDengDaiXianShi(const int& ms)
{
    DengDaiXianShi::sheZhi(ms);
}

int TFireBirdDataModule::DengDaiXianShiHaoMiao()
{
    return DengDaiXianShi::xianShi();
}

void TFireBirdDataModule::ZhanYouJinQianHang()
{
    m_dengDaiQiXian.zhanYouJinQianHang();
}

bool TFireBirdDataModule::dengDaiYuJu(const QString& sql) const
{
    if (!m_dengDaiQiXian.youXiao() || !ZaiXieRuZhong() || m_piLiang)
        return false;
    return DengDaiQiXian::qiangHang(sql);
}

void TFireBirdDataModule::JianChaHangShu(int rows, int expected, const QString& text)
{
    if (rows != expected)
        throw TShuJuCuoWu(text);
}

void TFireBirdDataModule::ZhiXingJianCha(const QString& sql, int expected, const QString& text)
{
    JianChaHangShu(ZhiXingSQL(sql), expected, text);
}

void TFireBirdDataModule::ZhiXingJianCha(const QString& sql, const QVariantMap& values, int expected,
                                         const QString& text)
{
    JianChaHangShu(ZhiXingSQL(sql, values), expected, text);
}

int TFireBirdDataModule::ZhiXingBangDing(const QString& sql, const QVariantMap& values, int expected,
                                         const QString& text)
{
    QSqlQuery own(LianJie());
    QSqlQuery* prepared = yuBeiYuJu(sql, values.size());
    QSqlQuery& q = prepared ? *prepared : own;
    if (!prepared) {
        q.setForwardOnly(true);
        // Also where the connection went: told so, not as a refused statement.
        if (!q.prepare(sql)) {
            const QSqlError error = q.lastError();
            zhuYiDuanKai(error);
            throw yuJuCuoWu(sql, error, text);
        }
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    std::optional<DengDaiQiXian::DengDai> waiting;
    if (dengDaiYuJu(sql))
        waiting.emplace(&m_dengDaiQiXian, LianJie());
    const bool ran = q.exec();
    waiting.reset();
    if (!ran) {
        const QSqlError error = q.lastError();
        if (prepared)
            yuBeiShiBai(sql);
        else
            q.clear();
        zhuYiDuanKai(error);
        throw yuJuCuoWu(sql, error, text);
    }
    const int rows = q.numRowsAffected();
    // Only a cursor needs closing; closing a statement without one costs
    // the engine an error of its own.
    if (!prepared)
        q.clear();
    else if (q.isSelect())
        q.finish();
    if (expected >= 0 && rows != expected)
        throw TShuJuCuoWu(text, false, QSqlError(), sql);
    return rows;
}

QSqlQuery* TFireBirdDataModule::yuBeiYuJu(const QString& sql, int valueCount)
{
    const quint64 shiWu = DengDaiXianShi::shiWu(LianJie());
    if (shiWu != m_yuBeiShiWu) {
        qingKongYuBei();
        m_yuBeiShiWu = shiWu;
    }
    if (shiWu == 0)
        return nullptr;
    auto it = m_yuBei.find(sql);
    if (it == m_yuBei.end()) {
        auto q = std::make_unique<QSqlQuery>(LianJie());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            return nullptr;
        it = m_yuBei.emplace(sql, std::move(q)).first;
    }
    return it->second->boundValues().size() == valueCount ? it->second.get() : nullptr;
}

void TFireBirdDataModule::yuBeiShiBai(const QString& sql)
{
    m_yuBei.erase(sql);
    m_duYuBei.erase(sql);
}

bool TFireBirdDataModule::ZhunBeiDuQu(QSqlQuery& q, const QString& sql, bool* zaiDuShiWu)
{
    if (zaiDuShiWu)
        *zaiDuShiWu = false;
    if (!ZaiXieRuZhong() && !m_duanKai) {
        const QSqlDatabase db = LianJie();
        if (!m_duShiWu)
            m_duShiWu = DengDaiXianShi::kaiShiDuQu(db, nullptr);
        bool prepared = false;
        if (m_duShiWu && DengDaiXianShi::zaiDuQuZhongZhunBei(db, m_duShiWu, q, sql, &prepared)) {
            if (zaiDuShiWu)
                *zaiDuShiWu = prepared;
            return prepared;
        }
    }
    return q.prepare(sql);
}

QSqlQuery* TFireBirdDataModule::duQuYuJu(const QString& sql, int valueCount)
{
    if (ZaiXieRuZhong() || m_duanKai)
        return nullptr;
    auto it = m_duYuBei.find(sql);
    if (it == m_duYuBei.end()) {
        const QSqlDatabase db = LianJie();
        if (!m_duShiWu)
            m_duShiWu = DengDaiXianShi::kaiShiDuQu(db, nullptr);
        auto q = std::make_unique<QSqlQuery>(db);
        q->setForwardOnly(true);
        bool prepared = false;
        if (!m_duShiWu || !DengDaiXianShi::zaiDuQuZhongZhunBei(db, m_duShiWu, *q, sql, &prepared) || !prepared)
            return nullptr;
        it = m_duYuBei.emplace(sql, std::move(q)).first;
    } else if (DengDaiXianShi::shiWu(LianJie()) != 0) {
        // A transaction of a window is open: its own changes are to be seen.
        return nullptr;
    }
    return it->second->boundValues().size() == valueCount ? it->second.get() : nullptr;
}

void TFireBirdDataModule::jieShuDuShiWu()
{
    // The statements first: they hold the transaction.
    m_duYuBei.clear();
    m_hcYuBei.reset();
    DengDaiXianShi::jieShuDuQu(m_duShiWu);
    m_duShiWu = 0;
}

QList<int> TFireBirdDataModule::WenBenDaDuiXiangLie(const QSqlQuery& q)
{
    QList<int> columns;
    const QVariant handle = q.result() ? q.result()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_stmt_handle)) || !handle.constData())
        return columns;
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!statement)
        return columns;
    ISC_STATUS_ARRAY status;
    std::vector<char> buffer(XSQLDA_LENGTH(1));
    auto* da = reinterpret_cast<XSQLDA*>(buffer.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 1;
    if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, da))
        return columns;
    if (da->sqld > da->sqln) {
        const short n = da->sqld;
        buffer.assign(XSQLDA_LENGTH(n), 0);
        da = reinterpret_cast<XSQLDA*>(buffer.data());
        da->version = SQLDA_VERSION1;
        da->sqln = n;
        if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, da))
            return columns;
    }
    for (int i = 0; i < da->sqld; ++i) {
        if ((da->sqlvar[i].sqltype & ~1) == SQL_BLOB && da->sqlvar[i].sqlsubtype == isc_blob_text)
            columns << i;
    }
    return columns;
}

void TFireBirdDataModule::qingKongYuBei()
{
    m_yuBei.clear();
    m_yuBeiShiWu = 0;
}

// ---- right catalogue ----

bool TFireBirdDataModule::ChongJianQuanXianMuLu()
{
    if (!xieRuYiLianJie())
        return false;
    return XieRu(true, [this] {
        try {
            ZhiXingSQL(QStringLiteral("DELETE FROM G_AC03_A1 "));
        } catch (const TShuJuCuoWu&) {
            // The insert below decides the outcome.
        }
        // One row per right; any row that fails fails the rebuild, and the
        // old catalogue stays.
        for (const auto& right : QuanXianMuLu())
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_AC03_A1(QUANXIANSN,QUANXIANMINGCHENG,XIANSHISHUNXU,R_GUID,"
                                           "R_LASTMODIFYTIME)             VALUES             ( :QUANXIANSN , "
                                           ":QUANXIANMINGCHENG , :XIANSHISHUNXU ,FUN_GENUUID_D(),FUN_NOW() ) "),
                            {{QStringLiteral(":QUANXIANSN"), right.first},
                             {QStringLiteral(":QUANXIANMINGCHENG"), right.second},
                             {QStringLiteral(":XIANSHISHUNXU"), right.first}},
                            1, QStringLiteral("batch insert into G_AC03_A1 error!"));
    });
}
