#include "TWuPinRuKuDengJi_XiuGai.h"
#include "ui_TWuPinRuKuDengJi_XiuGai.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RuKuHangJianCha.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"

namespace {

const char* const kCodesProperty = "_kwz_dynamicproperty1";

} // namespace

TWuPinRuKuDengJi_XiuGai::TWuPinRuKuDengJi_XiuGai(TDengLuHuiHua* dengLuHuiHua, TWuPinRuKuDengJi_XiuGaiShuJu* shuJu,
                                                 QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TWuPinRuKuDengJi_XiuGai)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_ShuJu(shuJu)
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    Glo_ZhengShuShuRu(ui->spinBox_SL);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ZhuiSuMa, ui->pushButton_CaiJiZhuiSuMa);
    if (m_ShuJu) {
        ui->lineEdit_MC->setText(m_ShuJu->MC);
        ui->lineEdit_GG->setText(m_ShuJu->GG);
        ui->lineEdit_DW->setText(m_ShuJu->DW);
        ui->doubleSpinBox_DJ_JJ->setValue(m_ShuJu->DJ_JJ);
        ui->doubleSpinBox_DJ_SJ->setValue(m_ShuJu->DJ_SJ);
        ui->spinBox_SL->setValue(m_ShuJu->SL);
        ui->lineEdit_SCRQ->setText(m_ShuJu->SHENGCHANRIQI.toString(QStringLiteral("yyyyMMdd")));
        ui->lineEdit_YXRQ->setText(m_ShuJu->YOUXIAORIQI.toString(QStringLiteral("yyyyMMdd")));
        ui->lineEdit_ChanPinPiHao->setText(m_ShuJu->CHANPINPIHAO);
        ui->lineEdit_ZhuiSuMa->setText(QString::number(m_ShuJu->ZHUISUMA_SL));
        ui->lineEdit_ZhuiSuMa->setProperty(kCodesProperty, m_ShuJu->ZHUISUMA_BASE64);
    }
    Glo_FuJiaHuiCheTiaoZhuan({ui->doubleSpinBox_DJ_JJ, ui->doubleSpinBox_DJ_SJ, ui->spinBox_SL, ui->lineEdit_SCRQ,
                              ui->lineEdit_YXRQ, ui->lineEdit_ChanPinPiHao},
                             ui->pushButton_QueDing, this);
}

TWuPinRuKuDengJi_XiuGai::~TWuPinRuKuDengJi_XiuGai()
{
    delete ui;
}

void TWuPinRuKuDengJi_XiuGai::accept()
{
    if (!m_ShuJu)
        return;
    const int codes = ui->lineEdit_ZhuiSuMa->text().toInt();
    QDate made;
    QDate expires;
    if (!rukuhang::JianCha({ui->doubleSpinBox_DJ_JJ, ui->doubleSpinBox_DJ_SJ, ui->spinBox_SL, ui->lineEdit_SCRQ,
                            ui->lineEdit_YXRQ, m_ShuJu->MC, codes},
                           made, expires))
        return;
    m_ShuJu->SL = ui->spinBox_SL->value();
    m_ShuJu->DJ_JJ = ui->doubleSpinBox_DJ_JJ->value();
    m_ShuJu->DJ_SJ = ui->doubleSpinBox_DJ_SJ->value();
    m_ShuJu->SHENGCHANRIQI = made;
    m_ShuJu->YOUXIAORIQI = expires;
    m_ShuJu->CHANPINPIHAO = ui->lineEdit_ChanPinPiHao->text().trimmed();
    m_ShuJu->ZHUISUMA_BASE64 = ui->lineEdit_ZhuiSuMa->property(kCodesProperty).toString();
    m_ShuJu->ZHUISUMA_SL = codes;
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TWuPinRuKuDengJi_XiuGai::on_pushButton_QueDing_clicked()
{
    accept();
}

void TWuPinRuKuDengJi_XiuGai::on_pushButton_QuXiao_clicked()
{
    reject();
}

void TWuPinRuKuDengJi_XiuGai::on_pushButton_CaiJiZhuiSuMa_clicked()
{
    if (!m_ShuJu)
        return;
    TZhuiSuMaPinMu item;
    item.WeiYiJiLuHao = QStringLiteral("-1");
    item.MLSN = -1;
    item.MC = m_ShuJu->MC;
    item.GG = m_ShuJu->GG;
    item.DW = m_ShuJu->DW;
    item.SL = ui->spinBox_SL->value();
    item.ChanPinPiHao = m_ShuJu->CHANPINPIHAO;
    item.ZhuiSuMa = ui->lineEdit_ZhuiSuMa->property(kCodesProperty).toString();
    rukuhang::CaiJiZhuiSuMa(this, m_DengLuHuiHua, item, ui->lineEdit_ZhuiSuMa);
}
