#pragma once

#include "GLO_ChuangKou.h"

#include <QByteArray>

class QCamera;
class QImage;
class QImageCapture;
class QMediaCaptureSession;
class QVideoWidget;
class TDengLuHuiHua;

namespace Ui {
class TShiPinCaiJi;
}

// Takes one still picture from a camera and hands it back as PNG bytes: the
// dialog is accepted with the bytes in the caller's array, or rejected with
// the array untouched. Without a usable camera nothing can be taken.
class TShiPinCaiJi : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TShiPinCaiJi(const TDengLuHuiHua* dengLuHuiHua, QByteArray* tuPian, QWidget* parent = nullptr);
    ~TShiPinCaiJi() override;

    // Runs the dialog modally and returns its result; when its library
    // cannot be loaded, says why and returns Rejected.
    static int PaiZhao(const TDengLuHuiHua* dengLuHuiHua, QByteArray* tuPian, QWidget* parent);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_PaiYiZhang_clicked();
    void Cao_ZhuaQuTuPian(int id, const QImage& preview);
    void on_comboBox_SheXiangTouCanShu_currentIndexChanged(int index);

private:
    Ui::TShiPinCaiJi* ui;
    const TDengLuHuiHua* m_DengLuHuiHua;
    QByteArray* m_TuPian;
    QCamera* m_SheXiangTou = nullptr;
    QVideoWidget* m_QuJingQi = nullptr;
    QImageCapture* m_ZhuaPai = nullptr;
    QMediaCaptureSession* m_HuiHua = nullptr;
};
