#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class QLineEdit;
class TJinCouMoXing;
class QTableView;
class TDengLuHuiHua;

namespace Ui {
class TJiBingICDShouShuCaoZuoBianMaFrm;
}

// Read-only browser of the five reference code tables (ICD-10 diseases,
// procedures, Chinese-medicine diseases, syndromes and treatment methods),
// one tab each; Enter in a tab's search box narrows that tab to the first 300
// rows, in code order, whose code, name or pinyin code contains the text.
class TJiBingICDShouShuCaoZuoBianMaFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TJiBingICDShouShuCaoZuoBianMaFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TJiBingICDShouShuCaoZuoBianMaFrm() override;

    static constexpr int QuanXian = 10363;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_TuiChu_clicked();

private:
    struct YeMian
    {
        QString BiaoMing;
        QString BianMaLie;
        QString MingChengLie;
        QString BianMaBiaoTi;
        QString MingChengBiaoTi;
        QString JiChuChaXun;
        QLineEdit* JianSuoKuang = nullptr;
        QTableView* BiaoGe = nullptr;
        TJinCouMoXing* MoXing = nullptr;
    };

    void sheZhiLie(const YeMian& yeMian);
    void jianSuo(YeMian& yeMian);

    Ui::TJiBingICDShouShuCaoZuoBianMaFrm* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    YeMian m_YeMian[5];
};

// The open browser, null while none is.
extern TJiBingICDShouShuCaoZuoBianMaFrm* Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi;
