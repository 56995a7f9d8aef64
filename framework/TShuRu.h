#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariant>

namespace Ui {
class TGloInputDlg;
}

// Input types of Glo_ShuRu.
enum TShuRuLeiXing {
    ShuRu_WenBen = 0,
    ShuRu_RiQi = 1,
    ShuRu_ShiJian = 2,
    ShuRu_RiQiShiJian = 3,
    ShuRu_ZhengShu = 4,
    ShuRu_XiaoShu = 5,
    ShuRu_LieBiao = 6,   // value handed back: the index of the chosen item
    ShuRu_ShiFou = 7
};

// Asks for one value of the given type; true when the operator confirmed.
// extra: the item selected at first (list choice only).
bool Glo_ShuRu(int type, const QVariant& initial, const QVariant& extra, const QString& prompt,
               QVariant* result, QWidget* parent = nullptr);

// Date, time and date-time input, limited to the years 1900 to 2100.
class TGloInputDlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TGloInputDlg(int type, const QVariant& initial, const QString& prompt, QVariant* result,
                 QWidget* parent = nullptr);
    ~TGloInputDlg() override;

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_QuXiao_clicked();

private:
    Ui::TGloInputDlg* ui;
    int m_leiXing;
    QVariant* m_jieGuo;
};
