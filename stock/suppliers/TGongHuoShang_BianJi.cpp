#include "TGongHuoShang_BianJi.h"
#include "ui_TGongHuoShang_BianJi.h"

#include "GongHuoShangLieBiao.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"

#include <QLineEdit>


TGongHuoShang_BianJi::TGongHuoShang_BianJi(TGongHuoShangXinXi* jiLu, const bool& mingChengKeBian, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TGongHuoShang_BianJi)
    , m_JiLu(jiLu)
    , m_MingChengKeBian(mingChengKeBian)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    const QList<QLineEdit*> edits = wenBenKuang();
    const auto& fields = gonghuoshang::WenBenZiDuanBiao();
    QList<QPointer<QWidget>> chain;
    if (m_JiLu) {
        ui->checkBox_IsLocked->setChecked(m_JiLu->ISLOCKED);
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(m_JiLu->*fields[i].ziDuan);
    }
    for (QLineEdit* e : edits)
        chain << e;
    Glo_FuJiaHuiCheTiaoZhuan(chain, ui->pushButton_QueDing, this);
    if (!m_MingChengKeBian) {
        ui->lineEdit_MingCheng->setEnabled(false);
        ui->lineEdit_DiZhi->setFocus(Qt::OtherFocusReason);
    } else {
        ui->lineEdit_MingCheng->setFocus(Qt::OtherFocusReason);
    }
    m_KaiShiZhi = xianShiZhi();
}

QList<QLineEdit*> TGongHuoShang_BianJi::wenBenKuang() const
{
    return {ui->lineEdit_MingCheng,      ui->lineEdit_DiZhi,         ui->lineEdit_DianHua,
            ui->lineEdit_JSM,            ui->lineEdit_LianXiRen,     ui->lineEdit_LianXiRenDianHua,
            ui->lineEdit_ChuanZhenHaoMa, ui->lineEdit_DianZiYouJian, ui->lineEdit_KaiHuYinHang,
            ui->lineEdit_KaiHuMingCheng, ui->lineEdit_KaiHuZhangHao, ui->lineEdit_BeiZhuXinXi};
}

QStringList TGongHuoShang_BianJi::xianShiZhi() const
{
    QStringList values;
    for (const QLineEdit* e : wenBenKuang())
        values << e->text();
    values << QString::number(ui->checkBox_IsLocked->isChecked());
    return values;
}

bool TGongHuoShang_BianJi::YouWeiBaoCunXiuGai() const
{
    return xianShiZhi() != m_KaiShiZhi;
}

TGongHuoShang_BianJi::~TGongHuoShang_BianJi()
{
    delete ui;
}

void TGongHuoShang_BianJi::on_lineEdit_MingCheng_textEdited(const QString& text)
{
    // The field keeps at most 10 characters.
    ui->lineEdit_JSM->setText(Glo_PinYinJianSuoMa(text).left(ui->lineEdit_JSM->maxLength()));
}

void TGongHuoShang_BianJi::accept()
{
    if (m_JiLu) {
        const QList<QLineEdit*> edits = wenBenKuang();
        const auto& fields = gonghuoshang::WenBenZiDuanBiao();
        m_JiLu->ISLOCKED = ui->checkBox_IsLocked->isChecked();
        for (int i = m_MingChengKeBian ? 0 : 1; i < edits.size(); ++i)
            m_JiLu->*fields[i].ziDuan = edits[i]->text();
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TGongHuoShang_BianJi::on_pushButton_QueDing_clicked()
{
    accept();
}

void TGongHuoShang_BianJi::on_pushButton_QuXiao_clicked()
{
    reject();
}
