#include "TBingLiNeiRongYuShe_BianJi.h"
#include "ui_TBingLiNeiRongYuShe_BianJi.h"

#include "Glo_XiaoXi.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"


TBingLiNeiRongYuShe_BianJi::TBingLiNeiRongYuShe_BianJi(QString& daLei, const QList<TJiLu8Lie>& daLeiItems,
                                                       QString& zhongLei, const QList<TJiLu8Lie>& zhongLeiItems,
                                                       QString& xiaoLei, const QList<TJiLu8Lie>& xiaoLeiItems,
                                                       QString& neiRong, bool& gongXiang, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TBingLiNeiRongYuShe_BianJi)
    , m_DaLei(daLei)
    , m_ZhongLei(zhongLei)
    , m_XiaoLei(xiaoLei)
    , m_NeiRong(neiRong)
    , m_GongXiang(gongXiang)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    const auto tianChong = [](QComboBox* box, const QList<TJiLu8Lie>& items, const QString& text) {
        for (const TJiLu8Lie& row : items)
            box->addItem(row[0].toString());
        box->setCurrentText(text);
    };
    tianChong(ui->comboBox_DaLei, daLeiItems, daLei);
    tianChong(ui->comboBox_ZhongLei, zhongLeiItems, zhongLei);
    tianChong(ui->comboBox_XiaoLei, xiaoLeiItems, xiaoLei);
    ui->lineEdit_NeiRong->setText(neiRong);
    ui->checkBox_GongXiang->setChecked(gongXiang);
    Glo_FuJiaHuiCheTiaoZhuan({ui->comboBox_DaLei, ui->comboBox_ZhongLei, ui->comboBox_XiaoLei, ui->lineEdit_NeiRong},
                             ui->pushButton_QueDing, this);
    ui->comboBox_DaLei->setFocus();
}

TBingLiNeiRongYuShe_BianJi::~TBingLiNeiRongYuShe_BianJi()
{
    delete ui;
}

void TBingLiNeiRongYuShe_BianJi::accept()
{
    m_DaLei = ui->comboBox_DaLei->currentText();
    m_ZhongLei = ui->comboBox_ZhongLei->currentText();
    m_XiaoLei = ui->comboBox_XiaoLei->currentText();
    m_NeiRong = ui->lineEdit_NeiRong->text();
    m_GongXiang = ui->checkBox_GongXiang->isChecked();
    GLO_ChuangKou_DuiHuaKuang::accept();
}

bool TBingLiNeiRongYuShe_BianJi::YouWeiBaoCunXiuGai() const
{
    // The caller's values stay as they came until the dialog is accepted.
    return ui->comboBox_DaLei->currentText() != m_DaLei || ui->comboBox_ZhongLei->currentText() != m_ZhongLei
           || ui->comboBox_XiaoLei->currentText() != m_XiaoLei || ui->lineEdit_NeiRong->text() != m_NeiRong
           || ui->checkBox_GongXiang->isChecked() != m_GongXiang;
}

void TBingLiNeiRongYuShe_BianJi::on_pushButton_QuXiao_clicked()
{
    reject();
}

void TBingLiNeiRongYuShe_BianJi::on_pushButton_QueDing_clicked()
{
    accept();
}
