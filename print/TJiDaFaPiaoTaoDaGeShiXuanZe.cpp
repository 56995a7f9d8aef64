#include "TJiDaFaPiaoTaoDaGeShiXuanZe.h"
#include "ui_TJiDaFaPiaoTaoDaGeShiXuanZe.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TIniCfgDataModule.h"

#include <QColorDialog>

#include <algorithm>

TJiDaFaPiaoTaoDaGeShiXuanZe::TJiDaFaPiaoTaoDaGeShiXuanZe(QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TJiDaFaPiaoTaoDaGeShiXuanZe)
    , m_YanSeYangShi(QStringLiteral("color: rgb(%1, %2, %3);"))
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    TIniCfgDataModule* sheZhi = TIniCfgDataModule::ShiLi();
    ui->checkBox_Paper_NoScale->setChecked(sheZhi->DuZhengShu(401).toInt() == 0);
    ui->spinBox_Paper_Width->setValue(sheZhi->DuZhengShu(402).toInt());
    ui->spinBox_Paper_Height->setValue(sheZhi->DuZhengShu(403).toInt());
    ui->spinBox_X_offset->setValue(sheZhi->DuZhengShu(404).toInt());
    ui->spinBox_Y_offset->setValue(sheZhi->DuZhengShu(405).toInt());
    ui->spinBox_DPI->setValue(sheZhi->DuZhengShu(406).toInt());
    ui->spinBox_Font_Height->setValue(qRound(sheZhi->DuXiaoShu(408).toDouble()));
    ui->spinBox_MemoLineHeight->setValue(sheZhi->DuZhengShu(420).toInt());
    ui->doubleSpinBox_X_Zoom_Percent->setValue(sheZhi->DuXiaoShu(421).toDouble());
    ui->doubleSpinBox_Y_Zoom_Percent->setValue(sheZhi->DuXiaoShu(422).toDouble());
    XianShiYanSe(static_cast<quint32>(sheZhi->DuZhengShu(410).toInt()));
    ui->checkBox_Font_Bold->setChecked(sheZhi->DuZhengShu(409).toInt() == 1);
    const QString geShi = sheZhi->DuWenBen(400).toString().trimmed();

    QList<_TaoDaFaPiaoYangShi> list = TFrame_PRN_ShouFeiDan::FaPiaoTaoDaGeShiLieBiao();
    std::stable_sort(list.begin(), list.end(), [](const _TaoDaFaPiaoYangShi& a, const _TaoDaFaPiaoYangShi& b) {
        return a.MingCheng < b.MingCheng;
    });
    // Signals held back: the stored paper size shows, not the chosen form's.
    const QSignalBlocker blocker(ui->comboBox_YangShiJiHe);
    ui->comboBox_YangShiJiHe->setUpdatesEnabled(false);
    for (const _TaoDaFaPiaoYangShi& g : std::as_const(list)) {
        if (!g.LieChu)
            continue;
        ui->comboBox_YangShiJiHe->addItem(QStringLiteral("%1( %2 x %3)").arg(g.MingCheng).arg(g.KuanDu).arg(g.GaoDu));
        const int i = ui->comboBox_YangShiJiHe->count() - 1;
        ui->comboBox_YangShiJiHe->setItemData(i, g.ID, Qt::UserRole);
        ui->comboBox_YangShiJiHe->setItemData(i, QVariant::fromValue(g), Qt::UserRole + 1);
    }
    const int stored = ui->comboBox_YangShiJiHe->findData(geShi, Qt::UserRole);
    if (stored >= 0)
        ui->comboBox_YangShiJiHe->setCurrentIndex(stored);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_YangShiJiHe, 50);
    ui->comboBox_YangShiJiHe->setUpdatesEnabled(true);
}

TJiDaFaPiaoTaoDaGeShiXuanZe::~TJiDaFaPiaoTaoDaGeShiXuanZe()
{
    delete ui;
}

void TJiDaFaPiaoTaoDaGeShiXuanZe::XianShiYanSe(quint32 argb)
{
    ui->pushButton_FontColor->setProperty(RivaZedIre::DongTaiShuXing1, argb);
    const QColor c = QColor::fromRgba(argb);
    ui->pushButton_FontColor->setStyleSheet(m_YanSeYangShi.arg(c.red()).arg(c.green()).arg(c.blue()));
}

void TJiDaFaPiaoTaoDaGeShiXuanZe::accept()
{
    TIniCfgDataModule* sheZhi = TIniCfgDataModule::ShiLi();
    bool stored = sheZhi->XieZhengShu(401, ui->checkBox_Paper_NoScale->isChecked() ? 0 : 1)
                  && sheZhi->XieZhengShu(402, ui->spinBox_Paper_Width->value())
                  && sheZhi->XieZhengShu(403, ui->spinBox_Paper_Height->value())
                  && sheZhi->XieZhengShu(404, ui->spinBox_X_offset->value())
                  && sheZhi->XieZhengShu(405, ui->spinBox_Y_offset->value())
                  && sheZhi->XieZhengShu(406, ui->spinBox_DPI->value())
                  && sheZhi->XieXiaoShu(408, ui->spinBox_Font_Height->value())
                  && sheZhi->XieZhengShu(420, ui->spinBox_MemoLineHeight->value())
                  && sheZhi->XieXiaoShu(421, ui->doubleSpinBox_X_Zoom_Percent->value())
                  && sheZhi->XieXiaoShu(422, ui->doubleSpinBox_Y_Zoom_Percent->value())
                  && sheZhi->XieZhengShu(
                      410, static_cast<int>(ui->pushButton_FontColor->property(RivaZedIre::DongTaiShuXing1).toUInt()))
                  && sheZhi->XieZhengShu(409, ui->checkBox_Font_Bold->isChecked() ? 1 : 0);
    if (stored && ui->comboBox_YangShiJiHe->currentIndex() >= 0)
        stored = sheZhi->XieWenBen(400, ui->comboBox_YangShiJiHe->currentData(Qt::UserRole).toString());
    if (!stored) {
        // The dialog stays open with what was chosen.
        Glo_TiShi_SheZhiWeiBaoCun(tr("套打格式的设置没有保存。"), this);
        return;
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TJiDaFaPiaoTaoDaGeShiXuanZe::on_pushButton_BaoCun_clicked()
{
    accept();
}

void TJiDaFaPiaoTaoDaGeShiXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TJiDaFaPiaoTaoDaGeShiXuanZe::on_comboBox_YangShiJiHe_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const auto g = ui->comboBox_YangShiJiHe->itemData(index, Qt::UserRole + 1).value<_TaoDaFaPiaoYangShi>();
    ui->spinBox_Paper_Width->setValue(g.KuanDu);
    ui->spinBox_Paper_Height->setValue(g.GaoDu);
}

void TJiDaFaPiaoTaoDaGeShiXuanZe::on_pushButton_FontColor_clicked()
{
    const QColor start = QColor::fromRgba(ui->pushButton_FontColor->property(RivaZedIre::DongTaiShuXing1).toUInt());
    const QColor chosen = QColorDialog::getColor(start, this);
    if (chosen.isValid())
        XianShiYanSe(chosen.rgba());
}
