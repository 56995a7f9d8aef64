#include "TShiPinCaiJi.h"
#include "ui_TShiPinCaiJi.h"

#include "Glo_XiaoXi.h"

#include <QBuffer>
#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoWidget>

TShiPinCaiJi::TShiPinCaiJi(const TDengLuHuiHua* dengLuHuiHua, QByteArray* tuPian, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TShiPinCaiJi)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_TuPian(tuPian)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    QComboBox* sheXiangTou = ui->comboBox_SheXiangTouLieBiao;
    sheXiangTou->setUpdatesEnabled(false);
    bool wasBlocked = sheXiangTou->blockSignals(true);
    sheXiangTou->clear();
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (const QCameraDevice& device : devices)
        sheXiangTou->addItem(device.description(), device.id());
    if (sheXiangTou->count() > 0)
        sheXiangTou->setCurrentIndex(0);
    sheXiangTou->blockSignals(wasBlocked);
    sheXiangTou->setUpdatesEnabled(true);
    Glo_KuoKuanXiaLaLieBiao(sheXiangTou, 50);

    // Chosen here only: the list has no handler.
    const QByteArray id = sheXiangTou->currentData().toByteArray();
    QCameraDevice chosen;
    for (const QCameraDevice& device : devices) {
        if (!id.isEmpty() && device.id() == id) {
            chosen = device;
            break;
        }
    }
    // Without a camera the frame says so instead of staying blank, and no
    // capture pipeline is built: tearing down an empty one can stall the
    // media backend.
    const bool youSheXiangTou = !devices.isEmpty();
    m_QuJingQi = new QVideoWidget(ui->frame);
    ui->verticalLayout_QuJing->addWidget(m_QuJingQi);
    ui->label_MeiYouSheXiangTou->setVisible(!youSheXiangTou);
    m_QuJingQi->setVisible(youSheXiangTou);
    ui->pushButton_PaiYiZhang->setEnabled(youSheXiangTou);
    if (youSheXiangTou) {
        m_SheXiangTou = new QCamera(chosen, this);
        m_HuiHua = new QMediaCaptureSession(this);
        m_HuiHua->setCamera(m_SheXiangTou);
        m_HuiHua->setVideoOutput(m_QuJingQi);
        if (m_SheXiangTou->isAvailable())
            m_SheXiangTou->start();
    }

    QComboBox* canShu = ui->comboBox_SheXiangTouCanShu;
    canShu->setUpdatesEnabled(false);
    wasBlocked = canShu->blockSignals(true);
    canShu->clear();
    for (const QCameraFormat& format : chosen.videoFormats()) {
        canShu->addItem(QStringLiteral("%1 x %2 @ %3 FPS")
                            .arg(format.resolution().width())
                            .arg(format.resolution().height())
                            .arg(QString::number(format.minFrameRate(), 'g', 6)),
                        QVariant::fromValue(format));
    }
    const QCameraFormat current = m_SheXiangTou ? m_SheXiangTou->cameraFormat() : QCameraFormat();
    if (!current.isNull()) {
        for (int i = 0; i < canShu->count(); ++i) {
            if (canShu->itemData(i).value<QCameraFormat>() == current) {
                canShu->setCurrentIndex(i);
                break;
            }
        }
    }
    canShu->blockSignals(wasBlocked);
    canShu->setUpdatesEnabled(true);
    Glo_KuoKuanXiaLaLieBiao(canShu, 30);

    // Without a file name the capture only hands the picture over.
    if (m_HuiHua) {
        m_ZhuaPai = new QImageCapture(this);
        m_HuiHua->setImageCapture(m_ZhuaPai);
        connect(m_ZhuaPai, &QImageCapture::imageCaptured, this, &TShiPinCaiJi::Cao_ZhuaQuTuPian);
    }
}

TShiPinCaiJi::~TShiPinCaiJi()
{
    if (m_SheXiangTou)
        m_SheXiangTou->stop();
    delete m_HuiHua;
    delete ui;
}

void TShiPinCaiJi::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TShiPinCaiJi::on_pushButton_PaiYiZhang_clicked()
{
    if (m_ZhuaPai && m_ZhuaPai->isReadyForCapture())
        m_ZhuaPai->capture();
}

void TShiPinCaiJi::Cao_ZhuaQuTuPian(int id, const QImage& preview)
{
    Q_UNUSED(id)
    if (m_SheXiangTou)
        m_SheXiangTou->stop();

    // PNG is lossless: the quality only trades size against compression effort.
    int quality = -1;
    if (ui->comboBox_ZhuaPaiSheZhi->currentIndex() == 0)
        quality = 100;
    else if (ui->comboBox_ZhuaPaiSheZhi->currentIndex() == 2)
        quality = 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    preview.save(&buffer, "PNG", quality);
    buffer.close();

    if (m_TuPian)
        *m_TuPian = bytes;
    accept();
}

void TShiPinCaiJi::on_comboBox_SheXiangTouCanShu_currentIndexChanged(int index)
{
    if (!m_SheXiangTou)
        return;
    const QVariant data = ui->comboBox_SheXiangTouCanShu->itemData(index);
    m_SheXiangTou->setCameraFormat(data.canConvert<QCameraFormat>() ? data.value<QCameraFormat>() : QCameraFormat());
}

// What TShiPinCaiJi::PaiZhao calls once it has loaded this library.
extern "C" Q_DECL_EXPORT int clinicmedia_PaiZhao(const TDengLuHuiHua* dengLuHuiHua, QByteArray* tuPian,
                                                 QWidget* parent)
{
    QPointer<TShiPinCaiJi> camera = new TShiPinCaiJi(dengLuHuiHua, tuPian, parent);
    const int result = camera->exec();
    delete camera;
    return result;
}
