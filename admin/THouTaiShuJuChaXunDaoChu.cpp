#include "THouTaiShuJuChaXunDaoChu.h"
#include "ui_THouTaiShuJuChaXunDaoChu.h"

#include "GuanLiGongYong.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TShuJuDaoChu.h"
#include "TZhiDuChaXun.h"

THouTaiShuJuChaXunDaoChu* Glo_HouTaiShuJuChaXunDaoChu_ShiLi = nullptr;

THouTaiShuJuChaXunDaoChu::THouTaiShuJuChaXunDaoChu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::THouTaiShuJuChaXunDaoChu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_MoXing = new TZhiDuChaXunMoXing(this);
}

THouTaiShuJuChaXunDaoChu::~THouTaiShuJuChaXunDaoChu()
{
    if (Glo_HouTaiShuJuChaXunDaoChu_ShiLi == this)
        Glo_HouTaiShuJuChaXunDaoChu_ShiLi = nullptr;
    delete ui;
}

QString THouTaiShuJuChaXunDaoChu::QuChuXieRuGuanJianZi(const QString& text)
{
    static const QStringList keywords{
        QStringLiteral("DELETE"), QStringLiteral("UPDATE"), QStringLiteral("INSERT"),
        QStringLiteral("ALTER"),  QStringLiteral("DROP"),   QStringLiteral("CREATE"),
    };
    QString statement = text.trimmed();
    if (statement.isEmpty())
        return statement;
    for (const QString& keyword : keywords)
        statement.remove(keyword, Qt::CaseInsensitive);
    return statement.trimmed();
}

QString THouTaiShuJuChaXunDaoChu::CuoWuShuoMing(const QString& engineText)
{
    static const struct
    {
        const char* engine;
        const char* reason;
    } known[] = {
        {"read-only transaction", QT_TR_NOOP("这里只能查询数据,SQL命令不能修改数据库")},
        {"Unexpected end of command", QT_TR_NOOP("SQL命令不完整")},
        {"Token unknown", QT_TR_NOOP("SQL命令有语法错误,含有无法识别的词")},
        {"Table unknown", QT_TR_NOOP("SQL命令里的数据表或视图不存在")},
        {"Column unknown", QT_TR_NOOP("SQL命令里的字段不存在")},
        {"Function unknown", QT_TR_NOOP("SQL命令里的函数不存在")},
        {"Procedure unknown", QT_TR_NOOP("SQL命令里的存储过程不存在")},
        {"ambiguous field name", QT_TR_NOOP("SQL命令里的字段名不明确,需要写明所属的表")},
        {"no permission", QT_TR_NOOP("没有执行这条SQL命令的权限")},
        {"conversion error", QT_TR_NOOP("数据类型转换出错")},
        {"arithmetic exception", QT_TR_NOOP("数值计算出错或超出范围")},
        {"lock conflict", QT_TR_NOOP("数据正被其他工作站使用,请稍后再试")},
        {"Unable to complete network request", QT_TR_NOOP("与数据库的连接中断")},
    };
    for (const auto& k : known) {
        if (engineText.contains(QLatin1String(k.engine), Qt::CaseInsensitive))
            return tr(k.reason);
    }
    return tr("数据库执行SQL命令时出错");
}

void THouTaiShuJuChaXunDaoChu::XianShiCuoWu(const QString& engineText)
{
    const QString reason = CuoWuShuoMing(engineText);
    ui->label_SQL_Result->setText(reason);
    ui->label_SQL_Result->setToolTip(engineText);
    Glo_TiShi_CuoWu(tr("SQL命令执行失败:%1。\n\n数据库返回的错误信息见“详细信息”。").arg(reason), engineText, this);
}

void THouTaiShuJuChaXunDaoChu::on_pushButton_TuiChu_clicked()
{
    close();
}

void THouTaiShuJuChaXunDaoChu::on_pushButton_ClearSQL_clicked()
{
    ui->plainTextEdit_SQL->clear();
}

void THouTaiShuJuChaXunDaoChu::on_pushButton_PasteSQL_clicked()
{
    ui->plainTextEdit_SQL->clear();
    ui->plainTextEdit_SQL->paste();
}

void THouTaiShuJuChaXunDaoChu::on_pushButton_RunSQL_clicked()
{
    ui->label_SQL_Result->setText(QString());
    ui->label_SQL_Result->setToolTip(QString());
    ui->tableView_ChaXunJieGuo->setModel(nullptr);
    ui->tableView_ChaXunJieGuo->reset();

    const QString text = ui->plainTextEdit_SQL->toPlainText();
    if (text.isEmpty())
        return;
    const QString statement = QuChuXieRuGuanJianZi(text);

    auto chaXun = std::make_unique<TZhiDuChaXun>();
    if (!chaXun->DaKai(TFireBirdDataModule::ShiLi()->LianJie()) || !chaXun->ZhiXing(statement)) {
        XianShiCuoWu(chaXun->CuoWu());
        return;
    }
    TZhiDuChaXun* reader = chaXun.get();
    m_MoXing->SheZhiChaXun(std::move(chaXun));
    // A procedure selected from runs as its rows are fetched: a write there
    // fails on the first fetch, and fails the run.
    if (!reader->CuoWu().isEmpty()) {
        XianShiCuoWu(reader->CuoWu());
        return;
    }
    // Counted in the same read-only transaction, so the label shows every
    // row however few are fetched.
    const qint64 count = reader->JiShu(statement);
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    ui->tableView_ChaXunJieGuo->resizeRowsToContents();
    // Columns as wide as the rows on screen need: a result is read, never cut.
    Glo_LieKuanShiPei(ui->tableView_ChaXunJieGuo);
    ui->label_SQL_Result->setText(QString::number(qMax<qint64>(count, 0)));
}

void THouTaiShuJuChaXunDaoChu::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}
