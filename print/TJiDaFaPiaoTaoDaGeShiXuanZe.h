#pragma once

#include "GLO_ChuangKou.h"

namespace Ui {
class TJiDaFaPiaoTaoDaGeShiXuanZe;
}

// This workstation's invoice overprint: the form, shift, scale, text and
// paper (settings keys 400 to 422).
class TJiDaFaPiaoTaoDaGeShiXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    explicit TJiDaFaPiaoTaoDaGeShiXuanZe(QWidget* parent = nullptr);
    ~TJiDaFaPiaoTaoDaGeShiXuanZe() override;

public slots:
    void accept() override;

private slots:
    void on_pushButton_BaoCun_clicked();
    void on_pushButton_TuiChu_clicked();
    void on_comboBox_YangShiJiHe_currentIndexChanged(int index);
    void on_pushButton_FontColor_clicked();

private:
    void XianShiYanSe(quint32 argb);

    Ui::TJiDaFaPiaoTaoDaGeShiXuanZe* ui;
    QString m_YanSeYangShi;
};
