#include "TZhuChuangKou_SuoLueTuBiao.h"
#include "ui_TZhuChuangKou_SuoLueTuBiao.h"

#include <QMouseEvent>
#include <QPixmap>

TZhuChuangKou_SuoLueTuBiao::TZhuChuangKou_SuoLueTuBiao(GLO_ChuangKou_DuoKaiChuangKou* window, QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TZhuChuangKou_SuoLueTuBiao)
    , m_ChuangKou(window)
{
    ui->setupUi(this);
    if (m_ChuangKou) {
        ui->label_Caption->setText(m_ChuangKou->windowTitle());
        // Stretched to the label whatever the window's proportions.
        const QPixmap snapshot = m_ChuangKou->grab();
        if (!snapshot.isNull())
            ui->label_SnapShot->setPixmap(
                snapshot.scaled(ui->label_SnapShot->minimumSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    ui->label_Caption->installEventFilter(this);
    ui->label_SnapShot->installEventFilter(this);
    ui->label_Close->installEventFilter(this);
}

TZhuChuangKou_SuoLueTuBiao::~TZhuChuangKou_SuoLueTuBiao()
{
    ui->label_Caption->removeEventFilter(this);
    ui->label_SnapShot->removeEventFilter(this);
    ui->label_Close->removeEventFilter(this);
    delete ui;
}

bool TZhuChuangKou_SuoLueTuBiao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && m_ChuangKou
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->label_Caption || watched == ui->label_SnapShot) {
            m_ChuangKou->JiHuoXianShi();
            return true;
        }
        if (watched == ui->label_Close) {
            m_ChuangKou->close();
            return true;
        }
    }
    return GLO_ChuangKou_KongJian::eventFilter(watched, event);
}
