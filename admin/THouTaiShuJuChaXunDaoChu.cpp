#include "THouTaiShuJuChaXunDaoChu.h"
#include "ui_THouTaiShuJuChaXunDaoChu.h"

#include "GuanLiGongYong.h"
#include "Glo_XiaoXi.h"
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
    GuanLi_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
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
    ui->tableView_ChaXunJieGuo->setModel(nullptr);
    ui->tableView_ChaXunJieGuo->reset();

    const QString text = ui->plainTextEdit_SQL->toPlainText();
    if (text.isEmpty())
        return;
    const QString statement = QuChuXieRuGuanJianZi(text);

    auto chaXun = std::make_unique<TZhiDuChaXun>();
    if (!chaXun->DaKai(TFireBirdDataModule::ShiLi()->LianJie()) || !chaXun->ZhiXing(statement)) {
        ui->label_SQL_Result->setText(chaXun->CuoWu());
        return;
    }
    TZhiDuChaXun* reader = chaXun.get();
    m_MoXing->SheZhiChaXun(std::move(chaXun));
    // A procedure selected from runs as its rows are fetched: a write there
    // fails on the first fetch, and fails the run.
    if (!reader->CuoWu().isEmpty()) {
        ui->label_SQL_Result->setText(reader->CuoWu());
        return;
    }
    // Counted in the same read-only transaction, so the label shows every
    // row however few are fetched.
    const qint64 count = reader->JiShu(statement);
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    ui->tableView_ChaXunJieGuo->resizeRowsToContents();
    ui->label_SQL_Result->setText(QString::number(qMax<qint64>(count, 0)));
}

void THouTaiShuJuChaXunDaoChu::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}
