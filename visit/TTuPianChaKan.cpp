#include "TTuPianChaKan.h"
#include "ui_TTuPianChaKan.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"

#include <QPixmap>
#include <QTransform>
#include <QWheelEvent>

TTuPianChaKan::TTuPianChaKan(TDengLuHuiHua* dengLuHuiHua, const QByteArray& tuPian, const QString& biaoTi,
                             const int& bingRenSN, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TTuPianChaKan)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_BingRenSN(bingRenSN)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this);
    ui->label_MiaoShu->setText(biaoTi);

    static const int leiXing = qRegisterMetaType<_TuPianXinXi>("_TuPianXinXi");
    Q_UNUSED(leiXing)
    connect(this, &TTuPianChaKan::XinHao_XianShiTuPian, this, &TTuPianChaKan::Cao_XianShiTuPian,
            Qt::QueuedConnection);

    if (m_BingRenSN > 0) {
        const QList<TJiLu8Lie> rows = dm()->ChaXunDuoHangJiLu(
            QStringLiteral("SELECT A.LIUSHUISN, A.DAORUSHIJIAN, A.ZHAIYAO, A.BYTESIZE /1024.0 /1024.0 AS MEGASIZE "
                           "FROM G_FJ_A1 A WHERE A.BINGRENSN = :BINGRENSN ORDER BY A.DAORUSHIJIAN ASC, A.LIUSHUISN ASC"),
            {{QStringLiteral(":BINGRENSN"), m_BingRenSN}});
        for (const TJiLu8Lie& row : rows) {
            _TuPianXinXi xinXi;
            xinXi.LIUSHUISN = row[0].toInt();
            xinXi.DAORUSHIJIAN = row[1].toDateTime();
            xinXi.ZHAIYAO = row[2].toString();
            xinXi.MEGASIZE = row[3].toDouble();
            m_LieBiao.append(xinXi);
        }
        if (!m_LieBiao.isEmpty()) {
            m_SuoYin = 0;
            emit XinHao_XianShiTuPian(m_LieBiao.first());
        }
    } else {
        m_YuanTu = tuPian;
        if (!m_YuanTu.isEmpty())
            HuiFuYuanTu();
        ui->label_MiaoShu->setText(biaoTi);
        ui->pushButton_XiaYiZhang->hide();
        ui->pushButton_XiaYiZhang->setEnabled(false);
        ui->pushButton_ShangYiZhang->hide();
        ui->pushButton_ShangYiZhang->setEnabled(false);
    }
    ui->label_TuPian->installEventFilter(this);
}

TTuPianChaKan::~TTuPianChaKan()
{
    ui->label_TuPian->removeEventFilter(this);
    delete ui;
}

void TTuPianChaKan::XianShi()
{
    if (m_GongZuoTu.isNull()) {
        ui->label_TuPian->setPixmap(QPixmap());
        return;
    }
    QImage shown = m_GongZuoTu;
    if (m_XianShiChiCun.isValid() && m_XianShiChiCun != m_GongZuoTu.size())
        shown = m_GongZuoTu.scaled(m_XianShiChiCun, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ui->label_TuPian->setPixmap(QPixmap::fromImage(shown));
}

bool TTuPianChaKan::HuiFuYuanTu()
{
    QImage decoded;
    if (m_YuanTu.isEmpty() || !decoded.loadFromData(m_YuanTu))
        return false;
    m_GongZuoTu = decoded;
    m_XianShiChiCun = decoded.size();
    XianShi();
    return true;
}

void TTuPianChaKan::Cao_XianShiTuPian(const _TuPianXinXi& _xinxi)
{
    m_YuanTu.clear();
    dm()->DuQuErJinZhiShuJu(QStringLiteral("SELECT FUJIANNEIRONG FROM G_FJ_A1 WHERE LIUSHUISN = :LIUSHUISN"),
                            {{QStringLiteral(":LIUSHUISN"), _xinxi.LIUSHUISN}}, m_YuanTu);
    if (!HuiFuYuanTu()) {
        // The caption of the former picture stays.
        m_GongZuoTu = QImage();
        m_XianShiChiCun = QSize();
        XianShi();
        return;
    }
    ui->label_MiaoShu->setText(RivaZedIre::T283_DaoRuShiJianChiCun.arg(
        _xinxi.DAORUSHIJIAN.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QString::number(m_GongZuoTu.width()),
        QString::number(m_GongZuoTu.height()), QString::number(_xinxi.MEGASIZE, 'g', 6), _xinxi.ZHAIYAO));
}

void TTuPianChaKan::on_pushButton_TuiChu_clicked()
{
    close();
}

void TTuPianChaKan::on_pushButton_ShangYiZhang_clicked()
{
    if (m_SuoYin < 1)
        return;
    --m_SuoYin;
    emit XinHao_XianShiTuPian(m_LieBiao.at(m_SuoYin));
}

void TTuPianChaKan::on_pushButton_XiaYiZhang_clicked()
{
    if (m_SuoYin < 0 || m_SuoYin >= m_LieBiao.size() - 1)
        return;
    ++m_SuoYin;
    emit XinHao_XianShiTuPian(m_LieBiao.at(m_SuoYin));
}

void TTuPianChaKan::XuanZhuan(qreal jiaoDu)
{
    if (m_GongZuoTu.isNull() || ui->label_TuPian->pixmap().isNull())
        return;
    m_GongZuoTu = m_GongZuoTu.transformed(QTransform().rotate(jiaoDu), Qt::SmoothTransformation);
    m_XianShiChiCun.transpose();
    XianShi();
}

void TTuPianChaKan::on_pushButton_XuanZhuan_NiShiZhen_clicked()
{
    XuanZhuan(-90);
}

void TTuPianChaKan::on_pushButton_XuanZhuan_ShunShiZhen_clicked()
{
    XuanZhuan(90);
}

void TTuPianChaKan::on_pushButton_XuanZhuan_HuiSe_clicked()
{
    if (m_GongZuoTu.isNull() || ui->label_TuPian->pixmap().isNull())
        return;
    m_GongZuoTu = m_GongZuoTu.convertToFormat(QImage::Format_Grayscale16);
    XianShi();
}

void TTuPianChaKan::on_pushButton_XuanZhuan_FanSe_clicked()
{
    if (m_GongZuoTu.isNull() || ui->label_TuPian->pixmap().isNull())
        return;
    QImage image = m_GongZuoTu.format() == QImage::Format_RGB888 ? m_GongZuoTu
                                                                  : m_GongZuoTu.convertToFormat(QImage::Format_RGB888);
    // Row by row: a line may carry padding past its last pixel.
    const int bytesPerLine = image.width() * 3;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < bytesPerLine; ++x)
            line[x] = uchar(255 - line[x]);
    }
    m_GongZuoTu = image;
    XianShi();
}

void TTuPianChaKan::on_pushButton_XuanZhuan_HuiFuYuanTu_clicked()
{
    HuiFuYuanTu();
}

bool TTuPianChaKan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->label_TuPian || event->type() != QEvent::Wheel)
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (ui->label_TuPian->pixmap().isNull() || m_YuanTu.isEmpty() || m_GongZuoTu.isNull()) {
        // The scroll area scrolls as usual.
        wheel->ignore();
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    }
    const int w = m_XianShiChiCun.width();
    const int h = m_XianShiChiCun.height();
    if (wheel->angleDelta().y() < 0) {
        if (w > 100 && h > 100) {
            m_XianShiChiCun = QSize(w * 90 / 100, h * 90 / 100);
            XianShi();
        }
    } else {
        m_XianShiChiCun = QSize(w * 110 / 100, h * 110 / 100);
        XianShi();
    }
    wheel->accept();
    return true;
}
