#include "TRenGongZhiNengJieKouSheZhi.h"
#include "ui_TRenGongZhiNengJieKouSheZhi.h"

#include "Glo_XiaoXi.h"
#include "MiYaoCunChu.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QValidator>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

namespace {

// The overall limit: empty (the default) or whole seconds from 1 to the most
// the exchange takes; anything else is not typed at all.
class ZongShiXianJiaoYanQi : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Acceptable;
        for (const QChar c : std::as_const(input)) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        const int seconds = input.toInt();
        return input.startsWith(QLatin1Char('0')) || seconds > rengongzhineng::ZuiDaZongShiXianMiao ? Invalid
                                                                                                    : Acceptable;
    }
};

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
    ui->lineEdit_ZongShiXian->setValidator(new ZongShiXianJiaoYanQi(this));
    // Where the requests go when no address is given, and what they carry.
    QStringList defaults;
    for (const TFuWuShangPeiZhi* p : {&TDeepSeek_FuZhuQi().PeiZhi(), &TOpenAI_FuZhuQi().PeiZhi(),
                                      &TDoubao_FuZhuQi().PeiZhi()})
        defaults << p->XianShiMing + QLatin1Char(' ') + p->MoRen_BaseURL;
    ui->plainTextEdit->appendPlainText(
        tr("9.服务地址不填写时使用各服务商的默认地址:%1;%2没有默认地址,必须填写。")
            .arg(defaults.join(QStringLiteral("; ")), TTongYong_FuZhuQi().PeiZhi().XianShiMing));
    ui->plainTextEdit->appendPlainText(
        tr("10.发起提问时,病人的性别、年龄和病历内容(主诉、病史、检查、辨证、诊断或医嘱)或处方的诊断和内容,"
           "连同调用密匙,会发送到所选服务商的服务器;姓名、身份证号、地址和电话不发送。没有填写调用密匙时不发送任何内容。"));
    ui->plainTextEdit->appendPlainText(
        tr("11.服务地址须以https://开头(加密传输);只有本机上的服务(127.0.0.1、localhost)可以使用http://。"));
    JiaZaiSheZhi();
    // What the operator types or picks, not what loading filled in.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textEdited, this, [this] { m_YouXiuGai = true; });
    connect(ui->comboBox_MoRenFuWuShang, qOverload<int>(&QComboBox::activated), this, [this] { m_YouXiuGai = true; });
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
        m_JiaZaiMiYao.insert(a->PeiZhi().JianMing, a->APIKey + QLatin1Char('\n') + a->OrganID);
        // Said on the page; saving leaves those secrets alone unless typed
        // anew. So is a secret the settings file still holds in the clear.
        QStringList said;
        if (!a->MiYaoCuoWu.isEmpty()) {
            m_WeiDuDaoMiYao << a->PeiZhi().JianMing;
            said << a->MiYaoCuoWu;
        }
        if (!a->MingWenCuoWu.isEmpty())
            said << a->MingWenCuoWu;
        if (!said.isEmpty()) {
            if (auto* box = findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_CeShi_") + a->PeiZhi().JianMing))
                box->setPlainText(said.join(QLatin1Char('\n')));
        }
    }
    ui->lineEdit_BenDiZhengShu->setText(store->DuWenBen(rengongzhineng::Jian_BenDiZhengShu).toString());
    ui->lineEdit_ZongShiXian->setText(store->DuWenBen(rengongzhineng::Jian_ZongShiXian).toString());
}

bool TRenGongZhiNengJieKouSheZhi::jianChaDiZhi()
{
    for (int page = 0; page < 4; ++page) {
        for (QLineEdit* field : ui->tabWidget->widget(page)->findChildren<QLineEdit*>()) {
            const QString name = field->objectName();
            if (!name.endsWith(QLatin1String("URL")) || field->text().trimmed().isEmpty())
                continue;
            QString reason;
            if (!rengongzhineng::DiZhiKeYong(field->text().trimmed(), &reason)) {
                ui->tabWidget->setCurrentIndex(page);
                field->setFocus();
                Glo_TiShi_CuoWu(reason + QStringLiteral("\n\n") + tr("设置没有保存。"), this);
                return false;
            }
        }
    }
    return true;
}

void TRenGongZhiNengJieKouSheZhi::accept()
{
    if (!jianChaDiZhi())
        return;
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    QComboBox* box = ui->comboBox_MoRenFuWuShang;
    bool settingsStored = store->XieWenBen(rengongzhineng::Jian_MoRenFuWuShang,
                                           box->currentIndex() < 0 ? QString() : box->currentData().toString());
    TDeepSeek_FuZhuQi deepSeek;
    TOpenAI_FuZhuQi openAI;
    TDoubao_FuZhuQi doubao;
    TTongYong_FuZhuQi tongYong;
    QStringList notStored;
    for (TRenGongZhiNeng_FuZhuQi* a : std::initializer_list<TRenGongZhiNeng_FuZhuQi*>{&deepSeek, &openAI, &doubao, &tongYong}) {
        tianChong(*a);
        // A secret that could not be read is not wiped by its empty field;
        // secrets left as loaded are not written again.
        const QString provider = a->PeiZhi().JianMing;
        a->BaoLiuMiYao = m_WeiDuDaoMiYao.contains(provider) ? a->APIKey.isEmpty() && a->OrganID.isEmpty()
                                                            : m_JiaZaiMiYao.value(provider) == a->APIKey + QLatin1Char('\n') + a->OrganID;
        if (!a->BaoCunSheZhi())
            notStored << a->PeiZhi().XianShiMing;
        settingsStored = a->SheZhiYiBaoCun && settingsStored;
    }
    settingsStored = store->XieWenBen(rengongzhineng::Jian_BenDiZhengShu, ui->lineEdit_BenDiZhengShu->text().trimmed())
                     && store->XieWenBen(rengongzhineng::Jian_ZongShiXian, ui->lineEdit_ZongShiXian->text().trimmed())
                     && settingsStored;
    if (!settingsStored) {
        // What was typed stays in the fields: the operator may try again.
        Glo_TiShi_SheZhiWeiBaoCun(tr("人工智能接口的设置没有全部保存;输入的内容仍在窗口里。"), this);
        m_YouXiuGai = true;
        return;
    }
    if (!notStored.isEmpty()) {
        // The typed keys stay in their fields: the operator may try again.
        Glo_TiShi_CuoWu(tr("%1的调用密匙无法保存:系统的密钥环和本机的密匙文件(%2)都没有接受。"
                           "其他设置已保存;密匙仍在输入框里,请检查后再按“退出”保存。")
                            .arg(notStored.join(QStringLiteral("、")), miyao::HouBeiWenJian()),
                        this);
        m_YouXiuGai = true;
        return;
    }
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
