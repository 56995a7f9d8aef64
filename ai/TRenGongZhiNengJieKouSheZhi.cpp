#include "TRenGongZhiNengJieKouSheZhi.h"
#include "ui_TRenGongZhiNengJieKouSheZhi.h"

#include "Glo_XiaoXi.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace {

// A page's field of an adapter value, or null where the page has none.
QLineEdit* ziDuan(const QObject* dialog, const QString& provider, const char* field)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_%1_%2").arg(provider, QLatin1String(field)));
}

const char* const ZiDuanMing[] = {"BaseURL", "APIKey",  "Model",           "MaxToken",
                                  "Temperature", "OrganID", "BalanceQueryURL", "ModelsQueryURL"};

QString* zhi(TRenGongZhiNeng_FuZhuQi& a, int i)
{
    QString* values[] = {&a.BaseURL,     &a.APIKey,  &a.Model,           &a.MaxToken,
                         &a.Temperature, &a.OrganID, &a.BalanceQueryURL, &a.ModelsQueryURL};
    return values[i];
}

} // namespace

TRenGongZhiNengJieKouSheZhi::TRenGongZhiNengJieKouSheZhi(TDengLuHuiHua* login, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TRenGongZhiNengJieKouSheZhi)
{
    Q_UNUSED(login);
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    ui->tabWidget->setTabText(0, tr("DeepSeek深度求索"));
    ui->tabWidget->setTabText(1, tr("OpenAI"));
    ui->tabWidget->setTabText(2, tr("豆包-火山方舟"));
    ui->tabWidget->setTabText(3, tr("通用-AI兼容大模型"));
    ui->tabWidget->setTabText(4, tr("配置说明"));
    ui->tabWidget->setCurrentIndex(0);
    JiaZaiSheZhi();
    // What the operator types or picks, not what loading filled in.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textEdited, this, [this] { m_YouXiuGai = true; });
    connect(ui->comboBox_MoRenFuWuShang, qOverload<int>(&QComboBox::activated), this, [this] { m_YouXiuGai = true; });
}

void TRenGongZhiNengJieKouSheZhi::reject()
{
    if (m_YouXiuGai) {
        switch (Glo_TiShi_BaoCunXunWen(tr("“%1”里有尚未保存的修改,关闭前要保存吗?").arg(windowTitle()), this)) {
        case QMessageBox::Save:
            accept();
            return;
        case QMessageBox::Discard:
            break;
        default:
            return;
        }
    }
    GLO_ChuangKou_DuiHuaKuang::reject();
}

TRenGongZhiNengJieKouSheZhi::~TRenGongZhiNengJieKouSheZhi()
{
    delete ui;
}

void TRenGongZhiNengJieKouSheZhi::tianChong(TRenGongZhiNeng_FuZhuQi& adapter) const
{
    const QString provider = adapter.PeiZhi().JianMing;
    for (int i = 0; i < 8; ++i) {
        if (QLineEdit* field = ziDuan(this, provider, ZiDuanMing[i]))
            *zhi(adapter, i) = field->text().trimmed();
    }
}

void TRenGongZhiNengJieKouSheZhi::xianShi(TRenGongZhiNeng_FuZhuQi& adapter)
{
    const QString provider = adapter.PeiZhi().JianMing;
    for (int i = 0; i < 8; ++i) {
        if (QLineEdit* field = ziDuan(this, provider, ZiDuanMing[i]))
            field->setText(*zhi(adapter, i));
    }
}

void TRenGongZhiNengJieKouSheZhi::JiaZaiSheZhi()
{
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    Glo_TianChongFuWuShangXiaLa(ui->comboBox_MoRenFuWuShang,
                                store->DuWenBen(rengongzhineng::Jian_MoRenFuWuShang).toString(), 50);

    TDeepSeek_FuZhuQi deepSeek;
    TOpenAI_FuZhuQi openAI;
    TDoubao_FuZhuQi doubao;
    TTongYong_FuZhuQi tongYong;
    for (TRenGongZhiNeng_FuZhuQi* a : std::initializer_list<TRenGongZhiNeng_FuZhuQi*>{&deepSeek, &openAI, &doubao, &tongYong}) {
        a->DuQuSheZhi();
        xianShi(*a);
    }
    ui->lineEdit_BenDiZhengShu->setText(store->DuWenBen(rengongzhineng::Jian_BenDiZhengShu).toString());
    ui->lineEdit_ZongShiXian->setText(store->DuWenBen(rengongzhineng::Jian_ZongShiXian).toString());
}

void TRenGongZhiNengJieKouSheZhi::accept()
{
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    QComboBox* box = ui->comboBox_MoRenFuWuShang;
    store->XieWenBen(rengongzhineng::Jian_MoRenFuWuShang,
                     box->currentIndex() < 0 ? QString() : box->currentData().toString());
    TDeepSeek_FuZhuQi deepSeek;
    TOpenAI_FuZhuQi openAI;
    TDoubao_FuZhuQi doubao;
    TTongYong_FuZhuQi tongYong;
    for (TRenGongZhiNeng_FuZhuQi* a : std::initializer_list<TRenGongZhiNeng_FuZhuQi*>{&deepSeek, &openAI, &doubao, &tongYong}) {
        tianChong(*a);
        a->BaoCunSheZhi();
    }
    store->XieWenBen(rengongzhineng::Jian_BenDiZhengShu, ui->lineEdit_BenDiZhengShu->text().trimmed());
    store->XieWenBen(rengongzhineng::Jian_ZongShiXian, ui->lineEdit_ZongShiXian->text().trimmed());
    QDialog::accept();
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_BaoCunBingTuiChu_clicked()
{
    accept();
}

void TRenGongZhiNengJieKouSheZhi::ceShi(TRenGongZhiNeng_FuZhuQi& adapter)
{
    tianChong(adapter);
    const QString question = tr("你好,我是%1").arg(tr("门诊管理系统"));
    QString text;
    const bool ok = adapter.TiWen_TongBu(question, text);
    auto* box = findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_CeShi_") + adapter.PeiZhi().JianMing);
    box->setPlainText(ok ? text : tr("操作失败!") + QLatin1Char('\n') + text);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_CeShi_DeepSeek_clicked()
{
    TDeepSeek_FuZhuQi a;
    ceShi(a);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_YuEChaXun_DeepSeek_clicked()
{
    TDeepSeek_FuZhuQi a;
    tianChong(a);
    QString text;
    a.YuEChaXun(text);
    ui->plainTextEdit_CeShi_DeepSeek->setPlainText(text);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_KeYongMoXingLieBiao_DeepSeek_clicked()
{
    TDeepSeek_FuZhuQi a;
    tianChong(a);
    QString text;
    a.KeYongMoXingLieBiao(text);
    ui->plainTextEdit_CeShi_DeepSeek->setPlainText(text);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_CeShi_OpenAI_clicked()
{
    TOpenAI_FuZhuQi a;
    ceShi(a);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_KeYongMoXingLieBiao_OpenAI_clicked()
{
    TOpenAI_FuZhuQi a;
    tianChong(a);
    QString text;
    a.KeYongMoXingLieBiao(text);
    ui->plainTextEdit_CeShi_OpenAI->setPlainText(text);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_CeShi_Doubao_clicked()
{
    TDoubao_FuZhuQi a;
    ceShi(a);
}

void TRenGongZhiNengJieKouSheZhi::on_pushButton_CeShi_TongYong_clicked()
{
    TTongYong_FuZhuQi a;
    ceShi(a);
}

// What TRenGongZhiNengJieKouSheZhi::SheZhi calls once it has loaded this library.
extern "C" Q_DECL_EXPORT int clinicai_SheZhi(TDengLuHuiHua* login, QWidget* parent)
{
    QPointer<TRenGongZhiNengJieKouSheZhi> dialog = new TRenGongZhiNengJieKouSheZhi(login, parent);
    const int result = dialog->exec();
    delete dialog;
    return result;
}
