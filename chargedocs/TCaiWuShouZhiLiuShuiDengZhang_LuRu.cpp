#include "TCaiWuShouZhiLiuShuiDengZhang_LuRu.h"
#include "ui_TCaiWuShouZhiLiuShuiDengZhang_LuRu.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"

TCaiWuShouZhiLiuShuiDengZhang_LuRu::TCaiWuShouZhiLiuShuiDengZhang_LuRu(bool shouRu, QDateTime* caiWuShiJian,
                                                                       QString* mingCheng, double* jinE,
                                                                       QString* beiZhu, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TCaiWuShouZhiLiuShuiDengZhang_LuRu)
    , m_ShouRu(shouRu)
    , m_CaiWuShiJian(caiWuShiJian)
    , m_MingCheng(mingCheng)
    , m_JinE(jinE)
    , m_BeiZhu(beiZhu)
{
    ui->setupUi(this);
    ui->dateEdit_ShouRuRiQi->setDate(QDate::currentDate());
    ui->dateEdit_ZhiChuRiQi->setDate(QDate::currentDate());
    ui->comboBox_ShouRuKeMu->addItems(QStringList{QString()} + ShouRuKeMu());
    ui->comboBox_ZhiChuKeMu->addItems(QStringList{QString()} + ZhiChuKeMu());
    if (m_ShouRu) {
        ui->stackedWidget->setCurrentWidget(ui->page_ShouRu);
        ui->dateEdit_ShouRuRiQi->setFocus();
    } else {
        ui->stackedWidget->setCurrentWidget(ui->page_ZhiChu);
        ui->dateEdit_ZhiChuRiQi->setFocus();
    }
}

TCaiWuShouZhiLiuShuiDengZhang_LuRu::~TCaiWuShouZhiLiuShuiDengZhang_LuRu()
{
    delete ui;
}

QStringList TCaiWuShouZhiLiuShuiDengZhang_LuRu::ShouRuKeMu()
{
    return {tr("门诊收费"), tr("供货商退款"), tr("上级拨付收入"), tr("其他收入")};
}

QStringList TCaiWuShouZhiLiuShuiDengZhang_LuRu::ZhiChuKeMu()
{
    return {tr("纳税"),       tr("物业管理费"), tr("医疗管理费"),   tr("消杀检测费"), tr("医疗废弃物处置费"),
            tr("工资福利"),   tr("缴纳罚款"),   tr("水费"),         tr("电费"),       tr("房租"),
            tr("网络通讯费"), tr("购入药品"),   tr("购入材料"),     tr("购入设施设备"), tr("学习培训费"),
            tr("资料费"),     tr("宣传费"),     tr("维保费"),       tr("接待费"),     tr("其他支出")};
}

void TCaiWuShouZhiLiuShuiDengZhang_LuRu::accept()
{
    QDateEdit* date = m_ShouRu ? ui->dateEdit_ShouRuRiQi : ui->dateEdit_ZhiChuRiQi;
    QComboBox* item = m_ShouRu ? ui->comboBox_ShouRuKeMu : ui->comboBox_ZhiChuKeMu;
    QDoubleSpinBox* amount = m_ShouRu ? ui->doubleSpinBox_ShouRuJinE : ui->doubleSpinBox_ZhiChuJinE;
    QLineEdit* note = m_ShouRu ? ui->lineEdit_ShouRuBeiZhu : ui->lineEdit_ZhiChuBeiZhu;
    const QString name = item->currentText().trimmed();
    if (name.isEmpty()) {
        Glo_QiPaoTiShi(item, m_ShouRu ? RivaZedIre::T501_BiXuLuRuShouRu : RivaZedIre::T506_BiXuLuRuZhiChu, 8, false);
        item->setFocus();
        return;
    }
    *m_CaiWuShiJian = QDateTime(date->date(), QTime::currentTime());
    *m_MingCheng = name;
    *m_JinE = amount->value();
    *m_BeiZhu = note->text().trimmed();
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TCaiWuShouZhiLiuShuiDengZhang_LuRu::on_pushButton_QueDing_clicked()
{
    accept();
}

void TCaiWuShouZhiLiuShuiDengZhang_LuRu::on_pushButton_QuXiao_clicked()
{
    reject();
}
