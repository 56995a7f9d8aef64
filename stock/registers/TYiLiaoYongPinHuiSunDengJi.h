#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class T3MLZhiNengJianSuoMianBan;
class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TYiLiaoYongPinHuiSunDengJi;
}

// Damaged medical supplies: entries collected in a list and stored at once,
// found again by damage date and item, exported and revoked (deleted) one by
// one. Touches no stock.
class TYiLiaoYongPinHuiSunDengJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYiLiaoYongPinHuiSunDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiLiaoYongPinHuiSunDengJi() override;

    static constexpr int QuanXian = 12010;

    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const { return m_MianBan; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_DanGeCheXiao_clicked();
    void on_pushButton_XuanGongHuoShang_clicked();
    void on_pushButton_NaRuDengJi_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_TiChuXiangMu_clicked();
    void on_pushButton_CunPan_clicked();

private:
    void XianShiXuanZhongPinMu();
    void SheZhiLuRuLieBiaoLie();
    void SheZhiChaXunJieGuoLie();
    // Stores the list; true when it was stored.
    bool cunPan();

    Ui::TYiLiaoYongPinHuiSunDengJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TMemTable* m_MemTable = nullptr;
    T3MLZhiNengJianSuoMianBan* m_MianBan = nullptr;
    QString m_LuRuSQL;
    TJinCouMoXing* m_LuRuMoXing = nullptr;
    QString m_ChaXunSQL;
    TJinCouMoXing* m_ChaXunMoXing = nullptr;
};

extern TYiLiaoYongPinHuiSunDengJi* Glo_YiLiaoYongPinHuiSunDengJi_ShiLi;
