#pragma once

#include "GLO_ChuangKou.h"
#include "Glo_JinJia.h"
#include "KuCunChaXunShuJu.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TKuCunChaXun;
}

// The stock on hand by batch and by item, of one item or category and one
// supplier. Purchase prices show only with right 10372. Reads only.
class TKuCunChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // Shows purchase prices and values.
    static constexpr int QuanXian_JinJia = Glo_QuanXian_JinJia;

    TKuCunChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TKuCunChaXun() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_MingXi_XuanZePinMu_clicked();
    void on_pushButton_ZongLiang_XuanZePinMu_clicked();
    void on_comboBox_MingXi_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_comboBox_ZongLiang_ZhiDingPinMuLeiXing_currentIndexChanged(int index);
    void on_pushButton_MingXi_XuanZeGongHuoShang_clicked();
    void on_pushButton_ZongLiang_XuanZeGongHuoShang_clicked();
    void on_pushButton_MingXiChaXun_clicked();
    void on_pushButton_ZongLiangChaXun_clicked();
    void on_pushButton_MingXi_DaoChuDianZiBiao_clicked();
    void on_pushButton_ZongLiang_DaoChuDianZiBiao_clicked();

private:
    void SheZhiMingXiLie();
    void SheZhiZongLiangLie();
    void xuanZePinMu(QLineEdit* item, QComboBox* category);
    // The summary line of a tab (heJi null: its read failed, which it says)
    // and the first row selected.
    void xianShi(TJinCouMoXing* model, QTableView* view, QLabel* summary, bool piCi, const kucunchaxun::KuCunHeJi* heJi);

    Ui::TKuCunChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJinCouMoXing* m_MingXiMoXing = nullptr;
    TJinCouMoXing* m_ZongLiangMoXing = nullptr;
};

extern TKuCunChaXun* Glo_KuCunChaXun_ShiLi;
