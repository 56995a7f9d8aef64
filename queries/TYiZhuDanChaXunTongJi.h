#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class QComboBox;
class QLineEdit;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TYiZhuDanChaXunTongJi;
}

// Order statistics over a range of order days: the orders with their amounts
// before and after discount, their lines, and the totals per catalogue item
// with a bar chart. Parked orders are never counted. Writes nothing.
class TYiZhuDanChaXunTongJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiZhuDanChaXunTongJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiZhuDanChaXunTongJi() override;

    // A picker field as its picker leaves it (patient or catalogue item).
    static void XuanDing(QLineEdit* edit, bool xuanDing, int sn, const QString& mingCheng);

    // The most items a chart takes.
    static constexpr int ZuiDuoTuBiaoXiang = 200;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_YiZhuDan_ChaXun_clicked();
    void on_pushButton_MingXi_ChaXun_clicked();
    void on_pushButton_XiangMuHuiZong_ChaXun_clicked();
    void on_pushButton_ShuJuKeShiHua_clicked();
    void on_pushButton_YiZhuDanJu_XuanZeBingRen_clicked();
    void on_pushButton_MingXi_XuanZeBingRen_clicked();
    void on_pushButton_XiangMuHuiZong_XuanZeBingRen_clicked();
    void on_pushButton_MingXi_XuanZeXiangMu_clicked();
    void on_pushButton_XiangMuHuiZong_XuanZeXiangMu_clicked();
    void on_pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao_clicked();
    void on_pushButton_MingXi_DaoChuDianZiBiao_clicked();
    void on_pushButton_MingXiHuiZong_DaoChuDianZiBiao_clicked();

private:
    void SheZhiBiaoGe_YiZhuDan();
    void SheZhiBiaoGe_MingXi();
    void SheZhiBiaoGe_XiangMuHuiZong();
    void XuanZeBingRen(QLineEdit* edit);
    void XuanZeXiangMu(QLineEdit* edit);
    // The filters of one tab as bound conditions on alias `a` (orders) and N (lines).
    QString TiaoJian(const QString& a, const QString& suffix, QLineEdit* bingRen, QComboBox* yiSheng,
                     QLineEdit* xiangMu, QComboBox* shouFei, QComboBox* jiYao, QVariantMap* zhi) const;

    Ui::TYiZhuDanChaXunTongJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;

public:
    QString JiChuSQL_YiZhuDan;
    QString JiChuSQL_MingXi;
    QString JiChuSQL_XiangMuHuiZong;
    TJinCouMoXing* MoXing_YiZhuDan;
    TJinCouMoXing* MoXing_MingXi;
    TJinCouMoXing* MoXing_XiangMuHuiZong;
};

extern TYiZhuDanChaXunTongJi* Glo_YiZhuDanChaXunTongJi_ShiLi;
