#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QPointer>
#include <QSqlRecord>
#include <QString>

class T3MLZhiNengJianSuoMianBan;
class TDanJuBuMing;
class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TWuPinRuKuDengJi;
}

// Goods-in: the pharmacist receives a delivery line by line (the item found
// with the catalogue search panel; prices, quantity, dates, batch number and
// trace codes) and saves it once. The save writes the document, one new batch
// per line, the stock, changed prices and the lines' trace codes in one
// transaction. A saved document takes no further lines. A save whose outcome
// the lost connection left unknown is held, the lines unchanged, until it is
// found out: then the document shows as saved (printable) or may be saved
// again.
class TWuPinRuKuDengJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinRuKuDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinRuKuDengJi() override;

    // The search panel under the search box; null before the first edit.
    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const;
    // The saved document's number; -1 while it is not saved.
    int RuKuDanJuHao() const { return m_RuKuDanJuHao; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_NaRuDengJi_clicked();
    void on_pushButton_TiChuPinMu_clicked();
    void on_tableView_RuKuLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_CaiJiZhuiSuMa_clicked();
    void on_pushButton_XuanGongHuoShang_clicked();
    void on_pushButton_CunPan_clicked();
    void on_pushButton_DaYin_clicked();
    void on_action_DaYinRuKuDan_triggered();
    void on_action_SheJiDaYinMuBan_triggered();
    void on_pushButton_JiWangRuKu_clicked();
    void on_pushButton_3ML_GuanLi_clicked();
    // Copies the panel's current item into the entry fields.
    void Cao_XianShiXuanZhongPinMu();
    // The held save was found stored: the document shows as saved.
    void XianShiBuMingRuKuDan(int document);

private:
    void ChuangJianJianSuoMianBan();
    void XianShiZongJi();
    bool yiCunPan() const { return m_RuKuDanJuHao > 0; }
    void shuaXinLieBiao();
    // Clears the codes collected for the line being entered.
    void qingKongDaiCaiJi();
    // The panel's current item, empty without a panel or a row.
    QSqlRecord dangQianPinMu() const;
    // The item a line is entered for; empty (the reason shown) without one
    // or once the document is saved.
    QSqlRecord luRuPinMu();

    Ui::TWuPinRuKuDengJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    int m_RuKuDanJuHao = -1;
    TMemTable* m_HangBiao = nullptr;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
    QString m_LieBiaoChaXun;
    QPointer<T3MLZhiNengJianSuoMianBan> m_MianBan;
    TDanJuBuMing* m_BuMing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TWuPinRuKuDengJi* Glo_WuPinRuKuDengJi_ShiLi;
