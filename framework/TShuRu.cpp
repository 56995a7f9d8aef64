#include "TShuRu.h"
#include "ui_TShuRu.h"

#include "RivaZedIre.h"
#include "TFuZhuQi_ZhengShuShuRu.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QPointer>
#include <QSpinBox>

bool Glo_ShuRu(int type, const QVariant& initial, const QVariant& extra, const QString& prompt,
               QVariant* result, QWidget* parent)
{
    QVariant unused;
    if (!result)
        result = &unused;
    if (!parent)
        parent = QApplication::activeWindow();
    const QString title = RivaZedIre::T009_ShuRu;
    bool ok = false;

    switch (type) {
    case ShuRu_WenBen: {
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial.toString(), &ok);
        *result = text;
        return ok;
    }
    case ShuRu_RiQi:
    case ShuRu_ShiJian:
    case ShuRu_RiQiShiJian: {
        QPointer<TGloInputDlg> dialog = new TGloInputDlg(type, initial, prompt, result, QApplication::activeWindow());
        ok = dialog->exec() == QDialog::Accepted;
        delete dialog;
        return ok;
    }
    case ShuRu_ZhengShu: {
        // As QInputDialog::getInt, with its spin box saying where a point is
        // typed that it takes whole numbers only.
        QPointer<QInputDialog> dialog = new QInputDialog(parent);
        dialog->setWindowTitle(title);
        dialog->setLabelText(prompt);
        dialog->setInputMode(QInputDialog::IntInput);
        dialog->setIntRange(-2147483647, 2147483647);
        dialog->setIntStep(1);
        dialog->setIntValue(initial.toInt());
        if (auto* box = dialog->findChild<QSpinBox*>())
            Glo_ZhengShuShuRu(box);
        ok = dialog->exec() == QDialog::Accepted && dialog;
        *result = ok ? dialog->intValue() : initial.toInt();
        delete dialog;
        return ok;
    }
    case ShuRu_XiaoShu:
        *result = QInputDialog::getDouble(parent, title, prompt, initial.toDouble(), -2147483647, 2147483647, 3, &ok);
        return ok;
    case ShuRu_LieBiao: {
        const QStringList items = initial.toStringList();
        if (items.isEmpty()) {
            // Nothing to choose: confirming would hand back no index.
            *result = -1;
            return false;
        }
        const QString chosen = QInputDialog::getItem(parent, title, prompt, items, extra.toInt(), false, &ok);
        *result = items.indexOf(chosen);
        return ok;
    }
    case ShuRu_ShiFou: {
        const QStringList items{RivaZedIre::XuanZe_Shi, RivaZedIre::XuanZe_Fou};
        const QString chosen = QInputDialog::getItem(parent, title, prompt, items, initial.toBool() ? 0 : 1, false, &ok);
        *result = chosen == items.at(0);
        return ok;
    }
    default:
        return false;
    }
}

TGloInputDlg::TGloInputDlg(int type, const QVariant& initial, const QString& prompt, QVariant* result,
                           QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TGloInputDlg)
    , m_leiXing(type)
    , m_jieGuo(result)
{
    ui->setupUi(this);
    ui->label->setText(prompt);

    switch (type) {
    case ShuRu_RiQi:
        ui->stackedWidget_MianBan->setCurrentWidget(ui->page_RiQi);
        if (initial.typeId() == QMetaType::QDate)
            ui->dateEdit_RiQi->setDate(initial.toDate());
        break;
    case ShuRu_ShiJian:
        ui->stackedWidget_MianBan->setCurrentWidget(ui->page_ShiJian);
        if (initial.typeId() == QMetaType::QTime)
            ui->timeEdit_ShiJian->setTime(initial.toTime());
        break;
    case ShuRu_RiQiShiJian:
        ui->stackedWidget_MianBan->setCurrentWidget(ui->page_RiQiShiJian);
        if (initial.typeId() == QMetaType::QDateTime) {
            const QDateTime value = initial.toDateTime();
            ui->dateEdit_RiQiShiJian_RiQi->setDate(value.date());
            ui->timeEdit_RiQiShiJian_ShiJian->setTime(value.time());
        }
        break;
    default:
        ui->stackedWidget_MianBan->hide();
        break;
    }
}

TGloInputDlg::~TGloInputDlg()
{
    delete ui;
}

void TGloInputDlg::accept()
{
    if (m_jieGuo) {
        switch (m_leiXing) {
        case ShuRu_RiQi:
            *m_jieGuo = ui->dateEdit_RiQi->date();
            break;
        case ShuRu_ShiJian:
            *m_jieGuo = ui->timeEdit_ShiJian->time();
            break;
        case ShuRu_RiQiShiJian:
            *m_jieGuo = QDateTime(ui->dateEdit_RiQiShiJian_RiQi->date(), ui->timeEdit_RiQiShiJian_ShiJian->time(),
                                  Qt::LocalTime);
            break;
        default:
            break;
        }
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TGloInputDlg::on_pushButton_QueDing_clicked()
{
    accept();
}

void TGloInputDlg::on_pushButton_QuXiao_clicked()
{
    reject();
}
