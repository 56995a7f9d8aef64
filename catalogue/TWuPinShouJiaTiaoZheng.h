#pragma once

#include "GLO_ChuangKou.h"

#include <QPointer>
#include <QString>

class TJinCouMoXing;
class T3MLZhiNengJianSuoMianBan;
class TDengLuHuiHua;
class TMemTable;

namespace Ui {
class TWuPinShouJiaTiaoZheng;
}

// Sale-price changes: items found with the search panel are collected with
// their new prices and saved as one price-change document, which sets each
// item's sale price in the same transaction. A saved document can be
// printed; the window then takes no further lines.
class TWuPinShouJiaTiaoZheng : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinShouJiaTiaoZheng(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinShouJiaTiaoZheng() override;

    // The search panel under the search box; null before the first edit.
    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const;
    // The saved document's number; -1 while the batch is not saved.
    int CunPanDanJuHao() const { return m_CunPanDanJuHao; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Saves the pending document; true once it is stored.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_TiaoJiaDengJi_clicked();
    void on_pushButton_TiChuPinMu_clicked();
    void on_pushButton_CunPan_clicked();
    void on_pushButton_DaYin_clicked();
    void on_action_DaYinTiaoJiaDan_triggered();
    void on_action_SheJiTiaoJiaDanDaYinMuBan_triggered();
    void Cao_XianShiXuanZhongPinMu();

private:
    bool yiCunPan() const { return m_CunPanDanJuHao > 0; }
    void shuaXinLieBiao();

    Ui::TWuPinShouJiaTiaoZheng* ui;
    int m_CunPanDanJuHao = -1;
    TMemTable* m_PiCi = nullptr;
    TDengLuHuiHua* m_DengLuHuiHua;
    QPointer<T3MLZhiNengJianSuoMianBan> m_MianBan;
    QString m_LieBiaoChaXun;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TWuPinShouJiaTiaoZheng* Glo_WuPinShouJiaTiaoZheng_ShiLi;
