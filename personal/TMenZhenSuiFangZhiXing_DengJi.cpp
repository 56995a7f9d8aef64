#include "TMenZhenSuiFangZhiXing_DengJi.h"
#include "ui_TMenZhenSuiFangZhiXing_DengJi.h"

#include "Glo_XiaoXi.h"
#include "TFireBirdDataModule.h"
#include "TJiLu8Lie.h"

#include <QLineEdit>

TMenZhenSuiFangZhiXing_DengJi::TMenZhenSuiFangZhiXing_DengJi(const QString& xingMing, const QString& xingBie,
                                                             const QString& yuanYin, int* yiShengSN,
                                                             QDate* suiFangRiQi, QString* jieGuo, QString* fangShi,
                                                             QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TMenZhenSuiFangZhiXing_DengJi)
    , m_YiShengSN(yiShengSN)
    , m_SuiFangRiQi(suiFangRiQi)
    , m_JieGuo(jieGuo)
    , m_FangShi(fangShi)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    Glo_XiaLaLieBiaoShiPei(this);
    ui->lineEdit_PD_XingMing->setText(xingMing);
    ui->lineEdit_PD_XingBie->setText(xingBie);
    ui->lineEdit_YuYueSuiFangYuanYin->setText(yuanYin);

    // Doctors who may log in, by department and name; one without a
    // department still shows its name.
    const QList<TJiLu8Lie> doctors = TFireBirdDataModule::ShiLi()->ChaXunDuoHangJiLu(QStringLiteral(
        "SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DEPTNAME,"
        " A.USERNAME || ' (' || CAST(A.USERSN AS VARCHAR(10)) || ')  [' || COALESCE(B.DEPTNAME, '') || ']' AS MC_A0"
        " FROM G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN"
        " WHERE A.ISDOCTORROLE AND NOT A.ISLOCKED ORDER BY B.DEPTNAME, A.USERNAME"));
    ui->comboBox_YiShengXinXi->setUpdatesEnabled(false);
    ui->comboBox_YiShengXinXi->blockSignals(true);
    ui->comboBox_YiShengXinXi->clear();
    for (const TJiLu8Lie& row : doctors)
        ui->comboBox_YiShengXinXi->addItem(row[5].toString(), row[0].toInt());
    ui->comboBox_YiShengXinXi->setCurrentIndex(0);
    ui->comboBox_YiShengXinXi->blockSignals(false);
    ui->comboBox_YiShengXinXi->setUpdatesEnabled(true);
    ui->comboBox_YiShengXinXi->setFocus();

    // The typed result and way hold at most what their columns hold.
    auto changDu = [](const char* column, int fallback) {
        const int n = TFireBirdDataModule::ShiLi()->LieChangDu(QStringLiteral("G_SF_A2"), QLatin1String(column));
        return n > 0 ? n : fallback;
    };
    ui->comboBox_SuiFangJieGuo->lineEdit()->setMaxLength(changDu("SUIFANGCHULIJIEGUO", 100));
    ui->comboBox_YuYueSuiFangFangShi_K2->lineEdit()->setMaxLength(changDu("SUIFANGFANGSHI_K2", 50));

    ui->dateEdit_SuiFangRiQi->setDateRange(QDate(1990, 1, 1), QDate(2100, 12, 31));
    ui->dateEdit_SuiFangRiQi->setDate(QDate::currentDate());
}

TMenZhenSuiFangZhiXing_DengJi::~TMenZhenSuiFangZhiXing_DengJi()
{
    delete ui;
}

void TMenZhenSuiFangZhiXing_DengJi::accept()
{
    *m_YiShengSN = ui->comboBox_YiShengXinXi->currentData().toInt();
    *m_SuiFangRiQi = ui->dateEdit_SuiFangRiQi->date();
    *m_JieGuo = ui->comboBox_SuiFangJieGuo->currentText().trimmed();
    *m_FangShi = ui->comboBox_YuYueSuiFangFangShi_K2->currentText().trimmed();
    QDialog::accept();
}

void TMenZhenSuiFangZhiXing_DengJi::on_pushButton_QuXiao_clicked()
{
    reject();
}

void TMenZhenSuiFangZhiXing_DengJi::on_pushButton_QueDing_clicked()
{
    accept();
}
