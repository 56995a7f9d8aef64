#include "THouTaiShuJuGuanHu.h"
#include "ui_THouTaiShuJuGuanHu.h"

#include "Glo_QuanXian.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TJinCouMoXing.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace {

QSqlDatabase lianJie()
{
    return TFireBirdDataModule::ShiLi()->LianJie();
}

QString cuoWuWenBen(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text() : text;
}

} // namespace

THouTaiShuJuGuanHu::THouTaiShuJuGuanHu(QWidget* parent)
    : GLO_ChuangKou_JiLei(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowCloseButtonHint)
    , ui(new Ui::THouTaiShuJuGuanHu)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, true);
    ui->tabWidget->setTabText(0, QStringLiteral("SQL Code"));
    ui->tabWidget->setTabText(1, QStringLiteral("SQL History"));
    ui->tabWidget->setTabText(2, QStringLiteral("Other Tools"));
    m_MoXing = new TJinCouMoXing(this);
}

THouTaiShuJuGuanHu::~THouTaiShuJuGuanHu()
{
    huiGunShiWu();
    delete m_MoXing;
    delete ui;
}

void THouTaiShuJuGuanHu::closeEvent(QCloseEvent* event)
{
    GLO_ChuangKou_JiLei::closeEvent(event);
    if (event->isAccepted())
        huiGunShiWu();
}

// The shared connection must not keep our transaction: whatever was not
// committed is undone when the console goes.
void THouTaiShuJuGuanHu::huiGunShiWu()
{
    if (!m_ShiWuKaiQi)
        return;
    // The result may read inside that transaction; let it go first.
    ui->tableView_CommonUse->setModel(nullptr);
    m_MoXing->clear();
    lianJie().rollback();
    m_ShiWuKaiQi = false;
}

void THouTaiShuJuGuanHu::on_pushButton_Exit_clicked()
{
    close();
}

void THouTaiShuJuGuanHu::on_pushButton_SQL_Clear_clicked()
{
    ui->plainTextEdit_SQL->clear();
}

void THouTaiShuJuGuanHu::on_pushButton_SQL_Paste_clicked()
{
    ui->plainTextEdit_SQL->paste();
}

void THouTaiShuJuGuanHu::on_pushButton_HistorySQL_Copy_clicked()
{
    ui->plainTextEdit_HistorySQL->copy();
}

void THouTaiShuJuGuanHu::on_pushButton_RUN_clicked()
{
    ui->label_SQL_Result->setText(QString());
    ui->tableView_CommonUse->setModel(nullptr);
    ui->tableView_CommonUse->reset();

    QString statement = ui->plainTextEdit_SQL->textCursor().selectedText();
    // A selection separates its lines with Unicode paragraph separators.
    statement.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    statement.replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (statement.isEmpty())
        statement = ui->plainTextEdit_SQL->toPlainText();
    if (statement.isEmpty())
        return;

    // Executed as typed: exec() leaves the text alone, where prepare() would
    // take PSQL variables such as :X for placeholders.
    QSqlQuery q(lianJie());
    if (!q.exec(statement)) {
        ui->label_SQL_Result->setText(cuoWuWenBen(q.lastError()));
        return;
    }
    const int rows = q.numRowsAffected();
    ui->plainTextEdit_HistorySQL->appendPlainText(statement);
    if (q.isSelect()) {
        m_MoXing->tianChong(q, -1, {});
        ui->tableView_CommonUse->setModel(m_MoXing);
        ui->tableView_CommonUse->resizeRowsToContents();
        // Columns as wide as the rows on screen need: a result is read, never cut.
        Glo_LieKuanShiPei(ui->tableView_CommonUse);
        ui->label_SQL_Result->setText(QStringLiteral("SQL CMD: ") + statement);
    } else {
        ui->label_SQL_Result->setText(QString::number(rows) + QStringLiteral(" rows affected!"));
    }
}

void THouTaiShuJuGuanHu::on_pushButton_BEGINTRANS_clicked()
{
    QSqlDatabase db = lianJie();
    if (db.transaction()) {
        m_ShiWuKaiQi = true;
        ui->label_SQL_Result->setText(QStringLiteral("trans started succesfully"));
    } else {
        ui->label_SQL_Result->setText(QStringLiteral("trans started failed!    ") + db.lastError().text());
    }
}

void THouTaiShuJuGuanHu::on_pushButton_COMMIT_clicked()
{
    QSqlDatabase db = lianJie();
    if (db.commit()) {
        m_ShiWuKaiQi = false;
        ui->label_SQL_Result->setText(QStringLiteral("trans commit succesfully"));
    } else {
        ui->label_SQL_Result->setText(QStringLiteral("trans commit failed    ") + db.lastError().text());
    }
}

void THouTaiShuJuGuanHu::on_pushButton_ROLLBACK_clicked()
{
    QSqlDatabase db = lianJie();
    if (db.rollback()) {
        m_ShiWuKaiQi = false;
        ui->label_SQL_Result->setText(QStringLiteral("trans rollback succesfully"));
    } else {
        ui->label_SQL_Result->setText(QStringLiteral("trans rollback failed    ") + db.lastError().text());
    }
}

void THouTaiShuJuGuanHu::on_pushButton_ActiveIdx_clicked()
{
    qieHuanSuoYin(true);
}

void THouTaiShuJuGuanHu::on_pushButton_InactiveIdx_clicked()
{
    qieHuanSuoYin(false);
}

// Ordinary user indexes only: unique ones and those the database made for
// keys (named RDB...) stay as they are.
void THouTaiShuJuGuanHu::qieHuanSuoYin(bool active)
{
    QSqlDatabase db = lianJie();
    // Inside the console's own transaction the switch joins it and leaves
    // COMMIT or ROLLBACK to the operator, instead of committing that work.
    const bool ownTransaction = !m_ShiWuKaiQi;
    if (ownTransaction)
        db.transaction();
    QStringList names;
    bool ok = false;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        ok = q.exec(QStringLiteral("select rdb$index_name as idxname,RDB$INDEX_INACTIVE as idxstatus from RDB$INDICES "
                                   " where RDB$SYSTEM_FLAG=0 and RDB$UNIQUE_FLAG = 0 and RDB$INDEX_NAME NOT LIKE 'RDB%' "));
        while (ok && q.next()) {
            // NULL, as on a new index, counts as active.
            const int inactive = q.value(1).toInt();
            if ((active && inactive == 1) || (!active && inactive == 0))
                names << q.value(0).toString().trimmed();
        }
    }
    for (QString name : std::as_const(names)) {
        name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        QSqlQuery(db).exec(QStringLiteral(" ALTER INDEX \"%1\" %2 ")
                               .arg(name, active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
    }
    if (!ownTransaction)
        return;
    if (!ok || !db.commit())
        db.rollback();
}

void THouTaiShuJuGuanHu::on_pushButton_GenUUID_clicked()
{
    ui->lineEdit_UUID->setText(QUuid::createUuid().toString());
}

void THouTaiShuJuGuanHu::on_pushButton_GetDBServerDateTime_clicked()
{
    ui->lineEdit_DB_NOW->setText(
        TFireBirdDataModule::ShiLi()->HuoQuFuWuQiShiJian().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void THouTaiShuJuGuanHu::on_pushButton_PinYinCode_clicked()
{
    TFireBirdDataModule::ShiLi()->ShengChengPinYinJianSuoMa(nullptr, ui->checkBox_Include_G_JCXXB->isChecked(),
                                                           ui->checkBox_Include_G_3MMX->isChecked(),
                                                           ui->checkBox_IgnoreExists->isChecked());
}

// ---- access code ----

namespace {

// Monotonic times of the recent wrong codes.
QList<qint64>& cuoWuShiJian()
{
    static QList<qint64> times;
    return times;
}

qint64 xianZai()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

bool THouTaiShuJuGuanHu::SheZhiFangWenMa(const QString& code)
{
    return TIniCfgDataModule::ShiLi()->XieWenBen(Glo_SheZhi_HouTaiFangWenMa,
                                          code.isEmpty() ? QString() : Glo_HunXiaoBianMa(code));
}

void THouTaiShuJuGuanHu::WangJiCuoWuFangWenMa()
{
    cuoWuShiJian().clear();
}

bool THouTaiShuJuGuanHu::YouFangWenMa()
{
    return !TIniCfgDataModule::ShiLi()->DuWenBen(Glo_SheZhi_HouTaiFangWenMa).toString().isEmpty();
}

bool THouTaiShuJuGuanHu::HeDuiFangWenMa(const QString& code, QString* why)
{
    auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    const QString stored = TIniCfgDataModule::ShiLi()->DuWenBen(Glo_SheZhi_HouTaiFangWenMa).toString();
    if (stored.isEmpty())
        return refuse(tr("本机尚未设置后台维护访问码,请由拥有“操作员及授权管护”权限的管理员在“业务规则及参数配置”中设置"));
    QList<qint64>& failures = cuoWuShiJian();
    const qint64 now = xianZai();
    failures.erase(std::remove_if(failures.begin(), failures.end(), [now](qint64 t) { return now - t >= 60000; }),
                   failures.end());
    if (failures.size() >= 3)
        return refuse(tr("访问码错误次数过多,请一分钟后再试"));
    if (code.isEmpty() || !Glo_HunXiaoYanZheng(code, stored)) {
        failures << now;
        return refuse(tr("访问码错误"));
    }
    return true;
}
