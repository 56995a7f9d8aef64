#pragma once

#include "GLO_ChuangKou.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

class TDengLuHuiHua;

namespace Ui {
class TTuPianChaKan;
}

// One attachment of the browsing mode, as G_FJ_A1 lists it.
struct _TuPianXinXi
{
    int LIUSHUISN = -1;
    QDateTime DAORUSHIJIAN;
    QString ZHAIYAO;
    double MEGASIZE = 0; // BYTESIZE in megabytes
};
Q_DECLARE_METATYPE(_TuPianXinXi)

// The picture viewer: one picture large (single mode, patient number -1) or
// a patient's attachments stepped through (browsing, patient number > 0).
// Rotation, greyscale and inversion accumulate on the shown picture; the
// wheel zooms it, keeping what was done to it; restoring decodes the stored
// bytes again.
class TTuPianChaKan : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TTuPianChaKan(TDengLuHuiHua* dengLuHuiHua, const QByteArray& tuPian, const QString& biaoTi,
                  const int& bingRenSN, QWidget* parent = nullptr);
    ~TTuPianChaKan() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void XinHao_XianShiTuPian(const _TuPianXinXi& _xinxi);

private slots:
    void Cao_XianShiTuPian(const _TuPianXinXi& _xinxi);
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ShangYiZhang_clicked();
    void on_pushButton_XiaYiZhang_clicked();
    void on_pushButton_XuanZhuan_NiShiZhen_clicked();
    void on_pushButton_XuanZhuan_ShunShiZhen_clicked();
    void on_pushButton_XuanZhuan_HuiSe_clicked();
    void on_pushButton_XuanZhuan_HuiFuYuanTu_clicked();
    void on_pushButton_XuanZhuan_FanSe_clicked();

private:
    // Shows the worked picture at the shown size; a null picture clears.
    void XianShi();
    // Decodes the stored bytes afresh and shows them at their own size;
    // false when they do not decode (nothing changes then).
    bool HuiFuYuanTu();
    void XuanZhuan(qreal jiaoDu);

    Ui::TTuPianChaKan* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    int m_BingRenSN = -1;
    QList<_TuPianXinXi> m_LieBiao;
    int m_SuoYin = -1;
    QByteArray m_YuanTu;   // the stored bytes, never changed
    QImage m_GongZuoTu;    // the picture as rotated, greyed and inverted, at full size
    QSize m_XianShiChiCun; // the size it is shown at (the wheel zoom)
};
